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
#include "dadozarev/onboarding/firstrunwizardbackend.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"
#include "ride/quickvideowidget.h"
#include "services/googleoauthhandler.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/app/runlog.h"
#include "tests/app/signedinrider.h"
#include "tests/support/accountfixture.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakeliveserver.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tools/demo-service/demoservice.h"
#include "video/videoplayer.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using velorin::appstate::ApplicationState;
using velorin::demo::DemoService;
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

// The shown window whose page has that backend on its context (the terms: "tac", the
// sign-in: "loginDialog").
QQuickView* stepWindow(const char* backend)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* view = qobject_cast<QQuickView*>(window);
        if (view && view->isVisible() && view->rootContext()->contextProperty(QLatin1String(backend)).isValid())
            return view;
    }
    return nullptr;
}

QObject* backendOf(QQuickView& view, const char* backend)
{
    return view.rootContext()->contextProperty(QLatin1String(backend)).value<QObject*>();
}

// Clicks a page's button the way the rider's click does; false when it is missing or off.
bool click(QObject* button)
{
    return button && button->property("enabled").toBool() && button->property("visible").toBool()
        && QMetaObject::invokeMethod(button, "clicked");
}

bool click(QQuickItem* page, const char* objectName)
{
    return page && click(page->findChild<QObject*>(QLatin1String(objectName)));
}

// The card of that page over the shell, if one is open.
QQuickItem* shellCard(MainWindow& window, const QString& page)
{
    auto* overlay = window.shellRoot() ? window.shellRoot()->findChild<QQuickItem*>(QStringLiteral("overlayContent"))
                                       : nullptr;
    if (!overlay)
        return nullptr;
    for (QQuickItem* card : overlay->childItems()) {
        if (card->objectName() == page)
            return card;
    }
    return nullptr;
}

// What the rider does, looked at every few milliseconds: on the shown terms window, on the
// shown sign-in window, and on the main window once it is open, which says when the run may
// end.
struct Rider {
    std::function<void(QQuickView&)> terms = [](QQuickView& window) { window.close(); };
    std::function<void(QQuickView&)> signIn;
    std::function<bool(MainWindow&)> shell = [](MainWindow&) { return true; };
    // A home whose rider went through the first-run wizard before: its card would hold the
    // shell.
    bool onboarded = true;
};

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
    void firstStartGoesFromTheTermsThroughTheSignInToTheWizard();

private:
    // Runs the program's loop with a watcher that plays the rider, lets the start-up's last
    // delay pass, and quits once the rider is done with the main window.
    int run(const QStringList& arguments, const Rider& rider = Rider());
    // From the event loop, not from inside the watcher: what the time lets happen (the main
    // window and the wizard's card in its own loop) must not hold the watcher up.
    void advanceClock(std::int64_t milliseconds)
    {
        QMetaObject::invokeMethod(
            this, [this, milliseconds] { m_clock->advanceMs(milliseconds); }, Qt::QueuedConnection);
    }

    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    std::unique_ptr<velorin::test::FakeHttpServer> m_api;
    std::unique_ptr<velorin::test::FakeLiveServer> m_live;
    std::unique_ptr<velorin::test::ManualClock> m_clock;
    QStringList m_events;
    QStringList m_boxes;
    // The account's sign-in flows: none unless the test gives them.
    velorin::services::SignInHandlerFactory m_signInHandlers;
    // The state of the run, while it lives.
    QPointer<ApplicationState> m_state;
    bool m_splashShownWithMainWindow = true;
    bool m_windowedInShell = false;
    bool m_shellLoaded = false;
    // The engine made as the start-up began, seen while the sequence holds after "Startup OK".
    QPointer<QQmlApplicationEngine> m_startEngine;
    bool m_shellInStartEngine = false;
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
    m_signInHandlers = {};
    m_splashShownWithMainWindow = true;
    m_windowedInShell = false;
    m_shellLoaded = false;
    m_startEngine = nullptr;
    m_shellInStartEngine = false;
}

int ProgramEntryTest::run(const QStringList& arguments, const Rider& rider)
{
    bool clockAdvanced = false;
    bool mainWindowSeen = false;
    bool done = false;
    int ticks = 0;
    QTimer watcher;
    watcher.setInterval(10);
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (++ticks > 6000) {
            m_events << QStringLiteral("gave up");
            qApp->quit();
            return;
        }
        if (QQuickView* terms = stepWindow("tac")) {
            if (!m_events.contains(QStringLiteral("terms window")))
                m_events << QStringLiteral("terms window");
            rider.terms(*terms);
        }
        if (QQuickView* signIn = stepWindow("loginDialog")) {
            if (!m_events.contains(QStringLiteral("sign-in window")))
                m_events << QStringLiteral("sign-in window");
            if (rider.signIn)
                rider.signIn(*signIn);
        }
        SplashScreen* splash = openSplash();
        const QString message = splash ? splash->message() : QString();
        if (!clockAdvanced && (message == QLatin1String("Startup OK") || message == QLatin1String("Startup aborted"))) {
            m_startEngine = splash->findChild<QQmlApplicationEngine*>();
            clockAdvanced = true;
            advanceClock(1000);
        }
        MainWindow* window = openMainWindow();
        if (window && !mainWindowSeen) {
            mainWindowSeen = true;
            m_events << QStringLiteral("main window");
            m_splashShownWithMainWindow = splash && splash->window()->isVisible();
            m_shellLoaded = window->shellRoot() != nullptr;
            m_shellInStartEngine = m_startEngine && window->engine() == m_startEngine;
            m_windowedInShell
                = window->engine()->rootContext()->contextProperty(QStringLiteral("shellStartWindowed")).toBool();
            connect(window, &QObject::destroyed, this, [this] { m_events << QStringLiteral("main window deleted"); });
        }
        if (window && !done && rider.shell(*window)) {
            done = true;
            qApp->quit();
        }
    });
    watcher.start();

    const auto makeState = [this, onboarded = rider.onboarded](bool staging) {
        velorin::appstate::ApplicationStateOptions options;
        options.signInHandlers = m_signInHandlers;
        options.liveEndpoint = m_live->url();
        options.releaseFeed = m_api->url(QStringLiteral("/feed/appcast.xml"));
        options.apiKey = QString::fromLatin1(AccountFixture::apiKey);
        options.clock = m_clock.get();
        auto made = std::make_unique<ApplicationState>(staging, nullptr, options);
        if (onboarded)
            made->settings()->setOnboardingCompleted(true);
        m_state = made.get();
        connect(made.get(), &QObject::destroyed, this, [this] { m_events << QStringLiteral("state deleted"); });
        return made;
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
    // The shell's documents were compiled while the sequence ran and held: the main window
    // created the shell in the engine made as the start-up began.
    QVERIFY(m_shellInStartEngine);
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

// A first start against the demo service, as scripts/start runs the program: the terms
// window, the sign-in through the demo's stand-in of Google in the rider's browser, then
// the shell with the first-run wizard over it as a card, each on the program's own page.
void ProgramEntryTest::firstStartGoesFromTheTermsThroughTheSignInToTheWizard()
{
    DemoService demo;
    QVERIFY(demo.listen());
    QStringList served;
    connect(&demo, &DemoService::requestServed, this, [&served](const QString& line) { served << line; });
    qputenv(velorin::network::VelorinApiClient::overrideVariable, demo.baseUrl().toString().toUtf8());
    velorin::network::detail::resetApiBaseOverride();
    velorin::test::ScriptedBrowser browser;
    m_signInHandlers.google = [this, &demo, &browser](QObject* parent) -> velorin::services::GoogleSignInFlow* {
        velorin::services::GoogleOAuthConfig config;
        config.authorizationUrl = demo.authorizationUrl();
        config.tokenUrl = demo.tokenUrl();
        config.clientId = QStringLiteral("velorinox-demo");
        return new velorin::services::GoogleOAuthHandler(parent, config, browser.opener(), *m_clock);
    };

    Rider rider;
    rider.onboarded = false;
    rider.terms = [this](QQuickView& window) {
        auto* terms = qobject_cast<velorin::dadozarev::TermsAndConditionsDialogBackend*>(backendOf(window, "tac"));
        QQuickItem* page = window.rootObject();
        if (!terms || !page) {
            m_events << QStringLiteral("terms page not loaded");
            window.close();
        } else if (!terms->agreed()) {
            // OK waits for the tick.
            if (click(page, "ok"))
                m_events << QStringLiteral("OK before agreeing");
            QObject* agree = page->findChild<QObject*>(QStringLiteral("agree"));
            agree->setProperty("checked", true);
            QMetaObject::invokeMethod(agree, "toggled");
            m_events << QStringLiteral("terms agreed");
        } else if (click(page, "ok")) {
            m_events << QStringLiteral("terms accepted");
        }
    };
    bool googlePressed = false;
    bool signedIn = false;
    rider.signIn = [&](QQuickView& window) {
        auto* login = qobject_cast<velorin::dadozarev::LoginDialogBackend*>(backendOf(window, "loginDialog"));
        if (!login || !window.rootObject()) {
            m_events << QStringLiteral("sign-in page not loaded");
            window.close();
        } else if (!googlePressed) {
            googlePressed = true;
            m_events << (click(window.rootObject(), "google") ? QStringLiteral("Google pressed")
                                                              : QStringLiteral("no Google button"));
        } else if (login->okButtonEnabled() && !signedIn) {
            // The window closes itself a moment after the sign-in.
            signedIn = true;
            m_events << QStringLiteral("signed in");
            advanceClock(velorin::dadozarev::LoginDialogBackend::closeDelay.count());
        }
    };
    bool wizardSeen = false;
    bool finished = false;
    bool onboardedUnderTheCard = true;
    QString riderUnderTheCard;
    rider.shell = [&](MainWindow& window) {
        QQuickItem* card = shellCard(window, QStringLiteral("FirstRunWizard"));
        if (card && !wizardSeen) {
            wizardSeen = true;
            m_events << QStringLiteral("wizard card");
            onboardedUnderTheCard = m_state->settings()->onboardingCompleted();
            riderUnderTheCard = m_state->accountHandler()->userProfile().savedUserProfile().email();
            auto* wizard = qobject_cast<velorin::dadozarev::FirstRunWizardBackend*>(
                card->property("backend").value<QObject*>());
            if (!wizard || wizard->parent() != window.settingsHost())
                m_events << QStringLiteral("not the settings host's wizard");
            // Over the shell, in its own window.
            if (card->window() != qobject_cast<QQuickWindow*>(window.shellRoot()))
                m_events << QStringLiteral("card outside the shell");
        }
        if (card && !finished) {
            // The rider goes through its steps: Next on each, Finish on the last.
            QObject* next = card->findChild<QObject*>(QStringLiteral("nextButton"));
            const QString text = next ? next->property("text").toString() : QString();
            finished = text == QLatin1String("Finish");
            m_events << (click(next) ? text : QStringLiteral("no Next"));
        }
        return wizardSeen && !card;
    };

    QCOMPARE(run({}, rider), 0);

    QCOMPARE(m_events, (QStringList{"terms window", "terms agreed", "terms accepted", "sign-in window",
                                    "Google pressed", "signed in", "main window", "wizard card", "Next", "Next",
                                    "Next", "Next", "Next", "Finish", "main window deleted", "state deleted"}));
    QVERIFY(!onboardedUnderTheCard);
    QCOMPARE(riderUnderTheCard, QString::fromLatin1(DemoService::riderEmail));
    QCOMPARE(m_boxes, QStringList());
    // What the run left for the next start: the terms accepted, the rider, the wizard done.
    VelorinSettings stored;
    QVERIFY(stored.termsAndConditionsAcceptedDateTime().isValid());
    QVERIFY(stored.onboardingCompleted());
    // The rider's browser went to the demo's consent page once and came back to the program.
    QCOMPARE(browser.opened().size(), 1);
    QCOMPARE(browser.opened().first().adjusted(QUrl::RemoveQuery), demo.authorizationUrl());
    QCOMPARE(browser.visitedUrls().size(), 2);
    QCOMPARE(browser.visitedUrls().at(1).host(), QStringLiteral("127.0.0.1"));
    // Each answered, and none with a failure.
    for (const char* request : {"GET /o/oauth2/v2/auth 302", "POST /token 200", "POST /api/user 200",
                                "POST /api/ride/search 200"})
        QVERIFY2(served.contains(QLatin1String(request)), qPrintable(served.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ProgramEntryTest)
#include "tst_programentry.moc"
