#include "app/logfile.h"
#include "app/mainwindow.h"
#include "app/programentry.h"
#include "app/runend.h"
#include "app/splashscreen.h"
#include "app/uiregistrations.h"

#include "app/crashhandler.h"
#include "core/appstate/applicationstate.h"
#include "core/errorreporting.h"
#include "core/messagedialogs.h"
#include "core/velorinsettings.h"
#include "ride/quickvideowidget.h"
#include "services/velorinapiclient.h"
#include "tests/app/runlog.h"
#include "tests/app/signedinrider.h"
#include "tests/support/accountfixture.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakeliveserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "video/videoplayer.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickView>
#include <QTest>
#include <QTimer>

#include <memory>

using velorin::appstate::ApplicationState;
using velorin::maingui::MainWindow;
using velorin::maingui::SplashScreen;
using velorin::test::AccountFixture;
using velorin::test::HttpReply;
namespace maingui = velorin::maingui;

namespace {

const QString riderEmail = QStringLiteral("rider@example.org");
const QString riderSubject = QStringLiteral("subject-rider");

SplashScreen* openSplash()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* view = qobject_cast<QQuickView*>(window);
        if (view && view->rootContext())
            if (auto* splash = qobject_cast<SplashScreen*>(view->rootContext()->contextProperty(QStringLiteral("splash")).value<QObject*>()))
                return splash;
    }
    return nullptr;
}

MainWindow* openMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget))
            return window;
    }
    return nullptr;
}

QQuickView* termsWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* view = qobject_cast<QQuickView*>(window);
        if (view && view->isVisible() && view->rootContext()->contextProperty(QStringLiteral("tac")).isValid())
            return view;
    }
    return nullptr;
}

} // namespace

// The run from the command line to the end of the event loop, in this process, with the
// services on 127.0.0.1 and the start-up's time on a manual clock.
class ProgramEntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readyOpensTheMainWindowAndClosesTheSplash();
    void abortQuitsWithoutAMainWindow();

private:
    // Runs the program's loop with a watcher that plays the rider: it closes the terms
    // window, lets the start-up's last delay pass, and quits once the main window is open.
    int run(const QStringList& arguments);

    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    std::unique_ptr<velorin::test::FakeHttpServer> m_api;
    std::unique_ptr<velorin::test::FakeLiveServer> m_live;
    std::unique_ptr<velorin::test::ManualClock> m_clock;
    QStringList m_events;
    QStringList m_boxes;
    bool m_splashShownWithMainWindow = true;
    bool m_windowedInShell = false;
    bool m_shellLoaded = false;
};

// What the program's main registers before the application object, for the pages that use
// the program's own QML types.
void ProgramEntryTest::initTestCase()
{
    maingui::registerQuantitiesQmlType();
    maingui::registerUiSingletons();
    maingui::registerRideViewTypes();
}

void ProgramEntryTest::init()
{
    // The UI module's types, as the program's entry registers them (each once a process).
    maingui::registerQuantitiesQmlType();
    maingui::registerUiSingletons();
    maingui::registerRideViewTypes();
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_api = std::make_unique<velorin::test::FakeHttpServer>();
    QVERIFY(m_api->listen());
    m_api->setFallback([](const velorin::test::HttpRequestRecord&) { return HttpReply::withStatus(404); });
    m_live = std::make_unique<velorin::test::FakeLiveServer>();
    QVERIFY(m_live->listen());
    m_clock = std::make_unique<velorin::test::ManualClock>();
    qputenv(velorin::network::VelorinApiClient::overrideVariable, m_api->url(QStringLiteral("/")).toString().toUtf8());
    velorin::network::detail::resetApiBaseOverride();
    MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        m_boxes << box.title;
        return QMessageBox::Cancel;
    });
    maingui::setUpLogging();
}

void ProgramEntryTest::cleanup()
{
    maingui::detail::resetLogging();
    maingui::detail::disarmCrashHandler();
    velorin::util::detail::resetErrorPipeline();
    MessageDialogs::setResponder({});
    qunsetenv(velorin::network::VelorinApiClient::overrideVariable);
    velorin::network::detail::resetApiBaseOverride();
    m_live.reset();
    m_api.reset();
    m_clock.reset();
    m_environment.reset();
    m_events.clear();
    m_boxes.clear();
    m_splashShownWithMainWindow = true;
    m_windowedInShell = false;
    m_shellLoaded = false;
}

int ProgramEntryTest::run(const QStringList& arguments)
{
    bool clockAdvanced = false;
    bool mainWindowSeen = false;
    int ticks = 0;
    QTimer watcher;
    watcher.setInterval(10);
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (++ticks > 6000) {
            m_events << QStringLiteral("gave up");
            qApp->quit();
            return;
        }
        if (QQuickView* terms = termsWindow()) {
            m_events << QStringLiteral("terms window");
            terms->close();
        }
        SplashScreen* splash = openSplash();
        const QString message = splash ? splash->message() : QString();
        if (!clockAdvanced && (message == QLatin1String("Startup OK") || message == QLatin1String("Startup aborted"))) {
            clockAdvanced = true;
            m_clock->advanceMs(1000);
        }
        MainWindow* window = openMainWindow();
        if (window && !mainWindowSeen) {
            mainWindowSeen = true;
            m_events << QStringLiteral("main window");
            m_splashShownWithMainWindow = splash && splash->window()->isVisible();
            m_shellLoaded = window->shellRoot() != nullptr;
            m_windowedInShell
                = window->engine()->rootContext()->contextProperty(QStringLiteral("shellStartWindowed")).toBool();
            connect(window, &QObject::destroyed, this, [this] { m_events << QStringLiteral("main window deleted"); });
            qApp->quit();
        }
    });
    watcher.start();

    const auto makeState = [this](bool staging) {
        velorin::appstate::ApplicationStateOptions options;
        options.signInHandlers = velorin::services::SignInHandlerFactory{};
        options.liveEndpoint = m_live->url();
        options.releaseFeed = m_api->url(QStringLiteral("/feed/appcast.xml"));
        options.apiKey = QString::fromLatin1(AccountFixture::apiKey);
        options.clock = m_clock.get();
        auto state = std::make_unique<ApplicationState>(staging, nullptr, options);
        // A rider who went through the first-run wizard before: its card would hold the shell.
        state->settings()->setOnboardingCompleted(true);
        connect(state.get(), &QObject::destroyed, this, [this] { m_events << QStringLiteral("state deleted"); });
        return state;
    };
    const int result = maingui::doRun(*qApp, makeState, *m_clock, QStringList{QStringLiteral("velorinox")} + arguments);
    watcher.stop();
    maingui::finishRun();
    return result;
}

void ProgramEntryTest::readyOpensTheMainWindowAndClosesTheSplash()
{
    velorin::test::rememberSignedInRider(riderEmail, riderSubject);
    m_api->route("POST", QString::fromLatin1(AccountFixture::userPath), HttpReply::json(AccountFixture::userBody(42)));
    // One ride whose control file cannot be had: the catalogue is imported, without it.
    m_api->route("POST", QStringLiteral("/api/ride/search"),
                 HttpReply::json(QJsonDocument(QJsonArray{QJsonObject{
                     {QStringLiteral("rideID"), 1},
                     {QStringLiteral("name"), QStringLiteral("Ride 1")},
                     {QStringLiteral("controlFileUrl"), m_api->url(QStringLiteral("/cf/ride1.vlrt")).toString()}}})));

    QCOMPARE(run({QStringLiteral("--windowed")}), 0);

    QCOMPARE(m_events, (QStringList{QStringLiteral("main window"), QStringLiteral("main window deleted"),
                                    QStringLiteral("state deleted")}));
    QVERIFY(!m_splashShownWithMainWindow);
    QVERIFY(m_shellLoaded);
    QVERIFY(m_windowedInShell);
    QCOMPARE(m_boxes, QStringList());
    const QStringList lines = velorin::test::logLines(*m_environment);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.last(), QStringLiteral("Closing log."));
    // The start-up went the whole way: the account check and the catalogue, no offline detour.
    QVERIFY(!m_api->requests("POST", QString::fromLatin1(AccountFixture::userPath)).isEmpty());
    QVERIFY(!m_api->requests("POST", QStringLiteral("/api/ride/search")).isEmpty());
}

void ProgramEntryTest::abortQuitsWithoutAMainWindow()
{
    // Nobody accepted the terms: the rider closes their window.
    QCOMPARE(run({}), 0);

    QCOMPARE(m_events, (QStringList{QStringLiteral("terms window"), QStringLiteral("state deleted")}));
    QVERIFY(!openMainWindow());
    const QStringList lines = velorin::test::logLines(*m_environment);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.last(), QStringLiteral("Closing log."));
}

QTEST_MAIN(ProgramEntryTest)
#include "tst_programentry.moc"
