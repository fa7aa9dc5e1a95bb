/*
 * Opens a real main window on a rig of fake services and checks what its launch publishes to the
 * QML shell, how the running shell reacts, and what is left once the window closes. Tests that
 * need settings in place at launch call buildState, write them, then call openWindow; the others
 * call openWindow alone. Pages that block in a nested event loop are driven by steps queued
 * beforehand on timers. The rigs belong to one test, but the application object and its pending
 * quits, the desktop link handlers and the registered singletons are shared by the whole process,
 * so tests that touch them check or clear what they leave.
 */
#include "app/mainwindow.h"
#include "app/uiregistrations.h"

#include "core/buildversion.h"
#include "core/networkaccessmanager.h"
#include "core/shelloverlay.h"
#include "core/velorinsettings.h"
#include "dadozarev/catalogue/catalogbackend.h"
#include "dadozarev/catalogue/catalogbackends.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/maps/tileloader.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "dadozarev/settings/accountpanebackend.h"
#include "dadozarev/settings/generalpanebackend.h"
#include "dadozarev/settings/integrationspanebackend.h"
#include "dadozarev/settings/rideexperiencepanebackend.h"
#include "dadozarev/settings/riderprofilepanebackend.h"
#include "dadozarev/settings/sensorspanebackend.h"
#include "dadozarev/settings/trainerpanebackend.h"
#include "dadozarev/settings/videospanebackend.h"
#include "dadozarev/settingshost/preferencesqmlwindow.h"
#include "dadozarev/shell/shelloverlayhost.h"
#include "dadozarev/shell/shellstatusbackend.h"
#include "importer/workoutitemmodel.h"
#include "model/interval.h"
#include "model/workout.h"
#include "ride/quickvideowidget.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ble/blelivesensorhub.h"
#include "services/upload/ridesaver.h"
#include "services/userloginresult.h"
#include "services/velorinaccounthandler.h"
#include "tests/app/mainwindow/mainwindowrig.h"
#include "tests/support/generatedroute.h"
#include "tests/support/logcapture.h"
#include "tests/support/riderscript.h"
#include "video/videoplayer.h"

#include <QDesktopServices>
#include <QQmlExpression>
#include <QPointer>
#include <QDir>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTimer>

#include <functional>

using velorin::maingui::MainWindow;
using velorin::test::LogCapture;
using velorin::test::MainWindowRig;

namespace {

// Runs step on the window of that title once it shows, trying every 10 ms while its page
// loads (slowly under the sanitizers); after about ten seconds it gives up, and the step's
// missing effects fail the test.
void whenWindowShows(const QString& title, const std::function<void(QQuickView*)>& step, int tries = 1000)
{
    // Only arms a timer, so it has to be called before the blocking call that opens the window:
    // the step then runs inside that window's own event loop. Title and step are copied into the
    // timer, but what the step captured by reference must still live when it runs.
    QTimer::singleShot(10, [title, step, tries] {
        if (QQuickView* view = velorin::test::openQuickWindow(title))
            step(view);
        else if (tries > 0)
            whenWindowShows(title, step, tries - 1);
    });
}

// Counts the quit events the application receives.
class QuitCounter : public QObject {
public:
    // A filter on the application object sees the events of objects in the main thread, quits
    // included. The filter installed last is asked first, so a window's filter that swallows a
    // quit keeps it from a counter made earlier. QObject's destructor takes the filter out again.
    QuitCounter() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Quit)
            ++quits;
        // The event goes on to the application. Returning true would swallow the quit, and the
        // loop that the test waits on would not end by it.
        return false;
    }
    int quits = 0;
};

// A quit that reached the application while no loop ran makes every nested loop after it
// return at once, until the application's own loop has had a turn.
void clearPendingQuit()
{
    // The exit is queued before the loop starts, because exec blocks and nothing after it could
    // end it. One turn of the loop is enough to drop the pending quit.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// The settings pane the shell shows.
QString settingsPane(QObject* root)
{
    // Without a settings page the key is an empty string, so a comparison with a pane's name fails
    // instead of the test crashing on a null page.
    auto* page = root->findChild<QObject*>(QStringLiteral("settingsPage"));
    return page ? page->property("currentKey").toString() : QString();
}

} // namespace

// Qt Test runs the private slots in the order declared here, with a slot ending in _data run first
// to fill the rows of its namesake. That order matters for quits: one sent outside a loop by an
// earlier slot would still be pending in a later one.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void publishesTheStartScreenOnce_data();
    void publishesTheStartScreenOnce();
    void publishesTheWindowedStart();
    void namesTheRiderInTheTitleWithTheOverlayLayer();
    void theShellsHandlesAreTheProgramsBackends_data();
    void theShellsHandlesAreTheProgramsBackends();
    void theShellKeepsItsWritesWhenTheContextGrows();
    void handlesItsOwnLinksUntilItIsGone();
    void aShellThatFailsToLoadQuitsWithTheLogPath();
    void tearsTheShellDownFirst();
    void offlineFollowsTheReachability_data();
    void offlineFollowsTheReachability();
    void staysOnlineWithoutReachability();
    void shellEngineHasItsTileLoaderAndTimedNetwork();
    void putsThePageImageProvidersOnTheEngine();
    void publishesTheCatalogueWithTheHeroPicture();
    void publishesTheShellStatusAndTheAboutInformation();
    void showsCardsOverTheShellAndAQuitClosesTheInnermostFirst();
    void publishesTheSettingsPanesAndTheirHost();
    void opensTheFirstRunWizardOnceOverTheShellBeforeTheNotices();
    void opensTheRideStartWindows();
    void workoutChooserPicksThroughItsPane();
};

void MainWindowTest::initTestCase()
{
    // What the program's entry registers before the first page.
    velorin::maingui::registerUiSingletons();
}

void MainWindowTest::publishesTheStartScreenOnce_data()
{
    QTest::addColumn<bool>("onboarded");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("page");
    QTest::newRow("first run") << false << QString() << QStringLiteral("home") << 3;
    QTest::newRow("onboarded") << true << QString() << QStringLiteral("rides") << 0;
    // A stored screen wins over the default: an onboarded rider with nothing stored starts on
    // rides, page 0, while the same rider with challenges stored starts on page 4.
    QTest::newRow("stored") << true << QStringLiteral("challenges") << QStringLiteral("challenges") << 4;
}

void MainWindowTest::publishesTheStartScreenOnce()
{
    QFETCH(bool, onboarded);
    QFETCH(QString, stored);
    QFETCH(QString, screen);
    QFETCH(int, page);
    MainWindowRig rig;
    // The state is built ahead of the window so that the settings can be written before the launch
    // reads them; written after openWindow they would come too late for the start screen.
    rig.buildState();
    rig.settings().setOnboardingCompleted(onboarded);
    // An empty column means that nothing is stored. Writing the empty string instead would test a
    // stored value and not the default of a fresh profile.
    if (!stored.isEmpty())
        rig.settings().setStartScreen(stored);

    MainWindow& window = rig.openWindow();
    QVERIFY(rig.root());
    QCOMPARE(window.engine()->rootContext()->contextProperty(QStringLiteral("shellStartScreen")).toString(), screen);
    QCOMPARE(rig.root()->property("normalPage").toInt(), page);

    // Written once: a later change of the onboarding state does not move the rider's page.
    rig.closeWindow();
    rig.settings().setOnboardingCompleted(!onboarded);
    MainWindow& again = rig.openWindow();
    // In the first run row the flag is now true, which on a fresh profile would give rides as in
    // the second row; home must come back all the same. The onboarded row goes the other way and
    // must stay on rides.
    QCOMPARE(again.engine()->rootContext()->contextProperty(QStringLiteral("shellStartScreen")).toString(), screen);
}

void MainWindowTest::publishesTheWindowedStart()
{
    MainWindowRig rig;
    // One rig opens two windows in turn, so the first has to be closed before the second opens.
    for (bool windowed : { false, true }) {
        MainWindow& window = rig.openWindow(windowed);
        QCOMPARE(window.engine()->rootContext()->contextProperty(QStringLiteral("shellStartWindowed")).toBool(),
            windowed);
        auto* shell = qobject_cast<QWindow*>(rig.root());
        QVERIFY(shell);
        // The context property only shows what was published. The visibility of the actual window
        // shows that the shell document also acts on it.
        QCOMPARE(shell->visibility(), windowed ? QWindow::Windowed : QWindow::Maximized);
        rig.closeWindow();
    }
}

void MainWindowTest::namesTheRiderInTheTitleWithTheOverlayLayer()
{
    // The version belongs to the application object and the title shows it, so it is set before
    // the window opens.
    QCoreApplication::setApplicationVersion(QStringLiteral("8.0.1"));
    MainWindowRig rig;
    // The capture starts before the launch, because the line checked below is logged while the
    // window opens and has to be counted exactly once.
    LogCapture logs;
    rig.openWindow();
    QObject* root = rig.root();
    QCOMPARE(root->property("title").toString(), QStringLiteral("Velorinox 8.0.1"));
    QObject* rail = root->findChild<QObject*>(QStringLiteral("navRail"));
    QVERIFY(rail);
    QCOMPARE(rail->property("userSignedIn").toBool(), false);

    // A sign-in names the rider, as written: a window title is plain text.
    QJsonObject body = QJsonDocument::fromJson(velorin::test::AccountFixture::userBody(7)).object();
    QJsonArray users = body.value(QStringLiteral("user")).toArray();
    QJsonObject user = users.first().toObject();
    user.insert(QStringLiteral("userName"), QStringLiteral("<b>Ann</b>"));
    // Qt's JSON values are copies: changing the user object leaves the array as it was, and
    // changing the array leaves the body as it was. So each level is put back into the one above
    // it, or the server would answer with the old name.
    users.replace(0, user);
    body.insert(QStringLiteral("user"), users);
    rig.api.route("POST", QString::fromLatin1(velorin::test::AccountFixture::userPath),
        velorin::test::HttpReply::json(QJsonDocument(body)));
    // The spy listens before the request goes out, so an answer that lands early is still
    // recorded. The result returned by the login call is owned here and lives to the end of the
    // test.
    QSignalSpy completed(rig.state->accountHandler(), &velorin::services::VelorinAccountHandler::userLoginCompleted);
    std::unique_ptr<velorin::services::UserLoginResult> login(rig.state->accountHandler()->verifyUserProfile(
        QStringLiteral("ann@example.org"), QStringLiteral("subject-7")));
    QVERIFY(completed.wait(5000));
    // Polled, as the title need not have changed by the time the signal arrives. The markup in the
    // name must come through letter for letter, neither rendered nor escaped.
    QTRY_COMPARE(root->property("title").toString(), QStringLiteral("Velorinox 8.0.1 \u00B7 <b>Ann</b>"));
    QCOMPARE(rail->property("userSignedIn").toBool(), true);
    QCOMPARE(rail->property("userName").toString(), QStringLiteral("<b>Ann</b>"));
    QVERIFY(root->findChild<QQuickItem*>(QStringLiteral("overlayContent")));
    // Finding the layer from the test does not prove that the window found it too, so no warning
    // may name it either.
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.gui"), QStringLiteral("overlayContent")), 0);
    QCOMPARE(logs.count(QtInfoMsg, QStringLiteral("velorinox.gui"),
                 QStringLiteral("[shell] Launching the QML ApplicationWindow shell as the app window")),
        1);
    // The root has the properties the main window writes and reads, at their start values.
    QCOMPARE(root->property("rideActive").toBool(), false);
    QCOMPARE(root->property("queueAdvancing").toBool(), false);
    QCOMPARE(root->property("rideSceneSource").toString(), QString());
    QCOMPARE(root->property("rideFullScreen").toBool(), true);
    QCOMPARE(root->property("trainingPick").toBool(), false);
    QCOMPARE(root->property("offline").toBool(), false);
    QCOMPARE(root->property("originPage").toInt(), 0);
}

void MainWindowTest::theShellsHandlesAreTheProgramsBackends_data()
{
    // The first column is the property on the shell's root object, the second the context name
    // that the main window publishes. The two differ in most rows, so a handle bound to the wrong
    // name shows up here.
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QString>("contextName");
    // Set by the launch as it stands; the other backends come with their pages' services.
    QTest::addColumn<bool>("published");
    QTest::newRow("catalogue details") << "catalogDetails" << "detailsBackend" << true;
    QTest::newRow("ride start") << "rideStart" << "backend" << true;
    QTest::newRow("shell status") << "statusModel" << "shellStatus" << true;
    QTest::newRow("account") << "accountModel" << "account" << true;
    QTest::newRow("general") << "generalModel" << "general" << true;
    QTest::newRow("web rides") << "ridesBackend" << "webBackend" << true;
    QTest::newRow("home") << "home" << "homeBackend" << true;
    QTest::newRow("challenges") << "challenges" << "challengesBackend" << true;
    QTest::newRow("training") << "training" << "trainingBackend" << true;
    QTest::newRow("settings host") << "settingsHostModel" << "settingsHost" << true;
}

void MainWindowTest::theShellsHandlesAreTheProgramsBackends()
{
    QFETCH(QString, handle);
    QFETCH(QString, contextName);
    QFETCH(bool, published);
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    QObject* root = rig.root();
    QVERIFY(root);
    // A handle that is missing or unset gives a null pointer here, and a context name that was not
    // published gives one from its empty variant. The comparison alone would therefore pass on two
    // nulls.
    QObject* shown = root->property(qPrintable(handle)).value<QObject*>();
    const QVariant value = window.engine()->rootContext()->contextProperty(contextName);
    // A handle is exactly what the main window published under its name, or null.
    QCOMPARE(shown, value.value<QObject*>());
    // Closes that gap: a row marked as published must have a real object behind it. A row with
    // false would only ask that both sides agree.
    if (published)
        QVERIFY(shown);
}

void MainWindowTest::theShellKeepsItsWritesWhenTheContextGrows()
{
    MainWindowRig rig;
    rig.buildState();
    rig.settings().setOnboardingCompleted(true);
    rig.settings().setStartScreen(QStringLiteral("training"));
    MainWindow& window = rig.openWindow();
    QObject* root = rig.root();
    QCOMPARE(root->property("normalPage").toInt(), 5);
    // Both values differ from what the launch gave, 0 for originPage and 5 for normalPage. New
    // context properties make the QML engine evaluate bindings in that context again, so a binding
    // that survived these writes would bring the old numbers back.
    root->setProperty("originPage", 3);
    root->setProperty("normalPage", 1);
    // A ride puts its objects on the shell's context: the main window's writes stand.
    window.engine()->rootContext()->setContextProperty(QStringLiteral("rideGuiControl"), &window);
    // Updates that are queued rather than made at once get their turn before the values are read.
    QCoreApplication::processEvents();
    QCOMPARE(root->property("originPage").toInt(), 3);
    QCOMPARE(root->property("normalPage").toInt(), 1);
}

void MainWindowTest::handlesItsOwnLinksUntilItIsGone()
{
    MainWindowRig rig;
    LogCapture logs;
    rig.openWindow();
    // The doubled slash must not hide the pane: the link still leads to page 6 and selects
    // sensors.
    QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("velorinox:settings//sensors"))));
    QCOMPARE(rig.root()->property("normalPage").toInt(), 6);
    QCOMPARE(settingsPane(rig.root()), QStringLiteral("sensors"));
    // openUrl reports true once a registered handler has taken the link, whether or not it knew
    // the target, so only the log tells the two apart. QUrl lowers the case of the scheme but not
    // of the path, which is why the capital S reaches the handler and is not recognised.
    QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("velorinox:Settings/sensors"))));
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.gui"), QStringLiteral("unhandled in-app link")), 1);

    rig.closeWindow();
    // No handler any more: the link goes to the platform, which cannot open it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*velorinox:settings.*")));
    QVERIFY(!QDesktopServices::openUrl(QUrl(QStringLiteral("velorinox:settings/general"))));
    // The count is still 1, from the link opened while the window lived; a handler left behind
    // would not have let openUrl return false.
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.gui"), QStringLiteral("unhandled in-app link")), 1);
}

void MainWindowTest::aShellThatFailsToLoadQuitsWithTheLogPath()
{
    MainWindowRig rig;
    LogCapture logs;
    // Made before the window, so that a quit sent during the launch itself would be counted too.
    QuitCounter quits;
    // An unknown type makes the whole document fail to load, so the engine ends up with no root
    // object. The other parts stay those of the rig.
    const QString broken = rig.environment.writeFile(QStringLiteral("Broken.qml"), "import QtQuick\nNoSuchType {}\n");
    velorin::maingui::MainWindowParts parts = rig.parts();
    parts.shellDocument = QUrl::fromLocalFile(broken);
    MainWindow& window = rig.openWindow(false, std::move(parts));

    QVERIFY(!window.shellRoot());
    const QString logPath = rig.environment.documents() + QStringLiteral("/Velo-Rin/velorinox.log");
    QCOMPARE(rig.boxes.size(), 1);
    QCOMPARE(rig.boxes.first().icon, velorin::ui::Icon::Critical);
    QCOMPARE(rig.boxes.first().title, QStringLiteral("Velorinox cannot start"));
    QVERIFY(rig.boxes.first().text.endsWith(QStringLiteral("look into it:\n\n") + logPath));
    QCOMPARE(logs.count(QtCriticalMsg, QStringLiteral("velorinox.gui"), QStringLiteral("Log: ") + logPath), 1);
    // The quit is queued: it ends the event loop once that runs (a bounded wait fails the test).
    QCOMPARE(quits.quits, 0);
    // The bound goes with this test: left pending, it would end a later test's loop.
    QObject bound;
    QTimer::singleShot(5000, &bound, [] { QCoreApplication::exit(1); });
    // The exit code names what ended the loop: 0 is the quit queued by the failed launch, 1 is the
    // five-second bound.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(quits.quits, 1);

    // Neither the link handler nor the quit guard was installed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*velorinox:settings.*")));
    QVERIFY(!QDesktopServices::openUrl(QUrl(QStringLiteral("velorinox:settings"))));
    // Sent directly, the event is handled before sendEvent returns, so the log can be read on the
    // next line. A guard would have left its message there.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    QCOMPARE(logs.count(QtInfoMsg, QStringLiteral("velorinox.gui"), QStringLiteral("quit guard")), 0);
    // Nor does the start-up notice task that follows the launch run.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(rig.boxes.size(), 1);
}

void MainWindowTest::tearsTheShellDownFirst()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    QStringList gone;
    // QObject emits destroyed from its destructor, so the order of the names is the order in which
    // the objects went. The list is captured by reference and outlives closeWindow, which destroys
    // them.
    QObject::connect(window.engine(), &QObject::destroyed, [&gone]() { gone.append(QStringLiteral("engine")); });
    QObject::connect(window.antDispatch(), &QObject::destroyed, [&gone]() { gone.append(QStringLiteral("ant")); });
    QObject::connect(window.bleHub(), &QObject::destroyed, [&gone]() { gone.append(QStringLiteral("ble")); });
    rig.closeWindow();
    // The pages hold bindings to the window's objects, so the engine with its pages has to go
    // before what they read. How the sensor objects follow one another is left open; the size only
    // asks that both are gone.
    QCOMPARE(gone.first(), QStringLiteral("engine"));
    QCOMPARE(gone.size(), 3);

    // The quit filter left with the window.
    LogCapture logs;
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    QCOMPARE(logs.count(QtInfoMsg, QStringLiteral("velorinox.gui"), QStringLiteral("quit guard")), 0);
}

void MainWindowTest::offlineFollowsTheReachability_data()
{
    QTest::addColumn<int>("reachability");
    QTest::addColumn<bool>("offline");
    using Reachability = QNetworkInformation::Reachability;
    // A platform that cannot tell reports Unknown, and that counts as online. Local and Site do
    // mean a connection, but not one known to reach the internet, so they count as offline along
    // with Disconnected.
    QTest::newRow("unknown") << int(Reachability::Unknown) << false;
    QTest::newRow("disconnected") << int(Reachability::Disconnected) << true;
    QTest::newRow("local") << int(Reachability::Local) << true;
    QTest::newRow("site") << int(Reachability::Site) << true;
    QTest::newRow("online") << int(Reachability::Online) << false;
}

void MainWindowTest::offlineFollowsTheReachability()
{
    QFETCH(int, reachability);
    QFETCH(bool, offline);
    QCOMPARE(MainWindow::isOffline(QNetworkInformation::Reachability(reachability)), offline);
}

void MainWindowTest::staysOnlineWithoutReachability()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    // Runs the update by hand instead of waiting for a change of the network. Both the root's
    // property and the banner are read, since a banner with a binding of its own could show while
    // the property is false.
    window.updateOfflineState();
    QCOMPARE(rig.root()->property("offline").toBool(), false);
    QCOMPARE(rig.root()->findChild<QObject*>(QStringLiteral("offlineBanner"))->property("visible").toBool(), false);
}

// The engine's own network manager is checked because pages load addresses through it without
// passing the program's code. A plain QNetworkAccessManager has no transfer time-out at all, so a
// matching value shows that the engine was given the program's kind.
void MainWindowTest::shellEngineHasItsTileLoaderAndTimedNetwork()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    QVERIFY(rig.root());
    // The maps of the shell and of the ride scene in it.
    const velorin::dadozarev::TileLoader* tiles = velorin::dadozarev::TileLoader::of(window.engine());
    QVERIFY(tiles);
    QVERIFY(tiles->canFetch());
    QCOMPARE(tiles->cacheRoot(), QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                     .filePath(QStringLiteral("mapTiles")));
    // What the pages load by address gives up on a server that stops sending.
    QCOMPARE(window.engine()->networkAccessManager()->transferTimeout(),
             velorin::network::NetworkAccessManager::transferTimeoutMs);
}

void MainWindowTest::putsThePageImageProvidersOnTheEngine()
{
    MainWindowRig rig;
    QQmlEngine* engine = rig.openWindow().engine();
    QVERIFY(dynamic_cast<velorin::dadozarev::RideImageQmlProvider*>(engine->imageProvider(QStringLiteral("rides"))));
    QVERIFY(dynamic_cast<velorin::dadozarev::FlagQmlProvider*>(engine->imageProvider(QStringLiteral("flags"))));
    QVERIFY(dynamic_cast<velorin::dadozarev::MapPinQmlProvider*>(engine->imageProvider(QStringLiteral("mappin"))));
}

void MainWindowTest::publishesTheCatalogueWithTheHeroPicture()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    QQmlEngine* engine = window.engine();
    auto* hero = dynamic_cast<velorin::dadozarev::HeroImageQmlProvider*>(engine->imageProvider(QStringLiteral("hero")));
    QVERIFY(hero);
    auto* details = qobject_cast<velorin::dadozarev::VideoDetailsBackend*>(
        engine->rootContext()->contextProperty(QStringLiteral("detailsBackend")).value<QObject*>());
    QVERIFY(details);
    QCOMPARE(details, window.detailsBackend());
    // The catalogue's four objects, all of one owner.
    velorin::dadozarev::CatalogBackends* catalogue = window.catalogBackends();
    QVERIFY(catalogue);
    QCOMPARE(details, catalogue->detailsBackend());
    // A name that was not published comes back as null, and the comparisons below then fail
    // against the real object.
    const auto published = [engine](const char* name) {
        return engine->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>();
    };
    QCOMPARE(published("webBackend"), static_cast<QObject*>(catalogue->webBackend()));
    QCOMPARE(published("localBackend"), static_cast<QObject*>(catalogue->localBackend()));
    QCOMPARE(published("queueBuilderBackend"), static_cast<QObject*>(catalogue->queueBuilderBackend()));
    QCOMPARE(window.queueBuilder(), catalogue->queueBuilderBackend());
    // The web and the local catalogue are told apart by this flag alone here; with the two context
    // names swapped, both checks would fail.
    QVERIFY(catalogue->webBackend()->webRides());
    QVERIFY(!catalogue->localBackend()->webRides());

    // The pane reaches the program's services through the record, its picture through the engine's provider.
    const velorin::dadozarev::BackendServices& services = window.backendServices();
    QCOMPARE(services.preDownloads, rig.state->preDownloadManager());
    QCOMPARE(services.customCourses, rig.state->customCourseManager());
    QCOMPARE(services.thumbnailer, rig.state->thumbnailer());
    QCOMPARE(services.liveSessions, rig.state->liveSessionManager());
    QCOMPARE(services.clock, &rig.clock);
    QVERIFY(services.openBrowser);
    RideInformation information(QStringLiteral("local.vlrt"), QStringLiteral("Local"), {}, RideTypeVirtualTraining);
    details->setRlv(RealLifeVideo(information, {VideoInformation()}, {}, {DistanceMappingEntry(0.0, 0, 0.1)},
                                  Profile(1, {ProfileEntry(0, 0, 0), ProfileEntry(100, 0, 0)}), {}, {}, {}));
    QVERIFY(details->heroImageSource().startsWith(QLatin1String("image://hero/")));
    QSize size;
    // Asks the provider registered as hero directly, with no id and no wanted size; it must still
    // draw a picture for the ride set on the pane above.
    QVERIFY(!hero->requestPixmap(QString(), &size, QSize()).isNull());

    // The shell and dialog backends reach the uploads, the updater and the ride savers too.
    QCOMPARE(services.uploadManager, rig.state->uploadManager());
    QCOMPARE(services.autoUpdater, rig.state->autoUpdater());
    QCOMPARE(services.stravaClient, rig.state->stravaApiClient());
    QCOMPARE(services.trainingPeaksClient, rig.state->trainingPeaksClient());
    QCOMPARE(services.intervalsIcuClient, rig.state->intervalsIcuClient());
    // The first half keeps the second from calling an empty std::function, which would throw
    // instead of failing the check.
    QVERIFY(services.createRideSaver && services.createRideSaver());
    QVERIFY(services.downloadServer);
    QCOMPARE(services.downloadServer(1), rig.state->downloadServer(1));
    // Empty means that no answer has come yet, which a plain bool could not tell from the false
    // that is expected here.
    std::optional<bool> listed;
    services.requestDownloadServers(&window, [&listed](bool found) { listed = found; });
    QTRY_VERIFY_WITH_TIMEOUT(listed.has_value(), 10000);
    // The fake service lists no servers.
    QCOMPARE(*listed, false);
}

void MainWindowTest::publishesTheShellStatusAndTheAboutInformation()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    QQmlContext* context = window.engine()->rootContext();
    QVERIFY(window.shellStatus());
    QCOMPARE(context->contextProperty(QStringLiteral("shellStatus")).value<QObject*>(), window.shellStatus());
    // As a child of the window the object is deleted with it, so the published pointer must not be
    // used after the window has gone.
    QCOMPARE(window.shellStatus()->parent(), &window);
    // No live sessions known yet: the rider alone is online.
    QCOMPARE(window.shellStatus()->ridersOnline(), 1);
    auto* about = context->contextProperty(QStringLiteral("aboutInfo")).value<QObject*>();
    QVERIFY(about);
    QCOMPARE(about->parent(), &window);
    QCOMPARE(about->property("appVersion").toString(), BuildVersion::current().toString());
}

void MainWindowTest::showsCardsOverTheShellAndAQuitClosesTheInnermostFirst()
{
    // Earlier tests send quits while no loop runs. One left pending would make the card's nested
    // loop return at once, before the queued quit below had its turn.
    clearPendingQuit();
    MainWindowRig rig;
    LogCapture logs;
    MainWindow& window = rig.openWindow();
    QVERIFY(window.overlayHost().isReady());
    QCOMPARE(velorin::ui::shellOverlayHost(), &window.overlayHost());
    auto* overlay = rig.root()->findChild<QQuickItem*>(QStringLiteral("overlayContent"));
    QCOMPARE(window.overlayHost().overlay(), overlay);

    const QString card = QUrl::fromLocalFile(rig.environment.writeFile(QStringLiteral("Card.qml"),
        "import QtQuick\nItem { implicitWidth: 480; implicitHeight: 440 }\n")).toString();
    int cardsWhileOpen = 0;
    // Blocks until the card closes, so what should happen meanwhile is set up in the last
    // callback. The close function handed to it stays unused: the quit must be what closes the
    // card. The timer hangs on the guard object and dies with it.
    const bool shown = velorin::dadozarev::runModalInShell(card, velorin::ui::OverlaySizing::Card, [](QQmlContext*) {},
        [&](QObject* guard, const std::function<void()>&) {
            // Counted while the card is open, because the layer is empty again by the time the
            // call returns.
            cardsWhileOpen = int(overlay->childItems().size());
            // The rider asks to quit while the card is open.
            QTimer::singleShot(0, guard, [] {
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
            });
        });
    QVERIFY(shown);
    QCOMPARE(cardsWhileOpen, 1);
    QVERIFY(overlay->childItems().isEmpty());
    QCOMPARE(logs.count(QtInfoMsg, QStringLiteral("velorinox.gui"),
                 QStringLiteral("MainWindow: quit closed the open in-window dialog first")), 1);
    // The quit was used up by closing the card. Had it gone on to the guard as well, one request
    // would have closed the dialog and asked about leaving.
    QCOMPARE(logs.count(QtInfoMsg, QStringLiteral("velorinox.gui"), QStringLiteral("MainWindow: quit guard --")), 0);

    // A message box is a card over the shell.
    QCOMPARE(MessageDialogs::information(&window, QStringLiteral("Note"), QStringLiteral("Text")), 0);
    QCOMPARE(rig.boxes.size(), 1);
    QVERIFY(!rig.boxes.first().window);

    // With no card open the quit goes to the guard.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    QCOMPARE(logs.count(QtInfoMsg, QStringLiteral("velorinox.gui"), QStringLiteral("MainWindow: quit guard --")), 1);
    // Whether or not the guard let that quit through, none may stay pending for the nested loops
    // of later tests.
    clearPendingQuit();

    // The host leaves with the shell.
    rig.closeWindow();
    QVERIFY(!velorin::ui::shellOverlayHost());
}

void MainWindowTest::publishesTheSettingsPanesAndTheirHost()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    velorin::dadozarev::PreferencesQmlWindow* host = window.settingsHost();
    QVERIFY(host);
    QCOMPARE(host->parent(), &window);
    QQmlContext* context = window.engine()->rootContext();
    // Names and objects are paired by position, so a new pane needs an entry at the same place in
    // both lists.
    const QStringList names{QStringLiteral("rider"),        QStringLiteral("general"), QStringLiteral("account"),
                            QStringLiteral("videos"),       QStringLiteral("trainer"), QStringLiteral("rideExperience"),
                            QStringLiteral("integrations"), QStringLiteral("sensors"), QStringLiteral("settingsHost")};
    const QList<QObject*> objects{host->riderPane(),   host->generalPane(),        host->accountPane(),
                                  host->videosPane(),  host->trainerPane(),        host->rideExperiencePane(),
                                  host->integrationsPane(), host->sensorsPane(),   host};
    for (int i = 0; i < names.size(); ++i) {
        // Checked first, because a pane that was never made would otherwise compare equal to a
        // name that was never published, null against null. The message gives the name of the
        // pane.
        QVERIFY2(objects.at(i), qPrintable(names.at(i)));
        QCOMPARE(context->contextProperty(names.at(i)).value<QObject*>(), objects.at(i));
    }
    // The panes read the program's services.
    QCOMPARE(host->sensorsPane()->antChannelGroup(), rig.settings().sensorConfiguration().antChannelSegment());

    // The host is gone with the window, after the shell that showed its panes.
    QStringList gone;
    QObject::connect(window.engine(), &QObject::destroyed, [&gone]() { gone.append(QStringLiteral("engine")); });
    QObject::connect(host, &QObject::destroyed, [&gone]() { gone.append(QStringLiteral("settings host")); });
    rig.closeWindow();
    // The panes are read by bindings in the shell, so the host may only go once the engine has
    // gone.
    QCOMPARE(gone, (QStringList{QStringLiteral("engine"), QStringLiteral("settings host")}));
}

void MainWindowTest::opensTheFirstRunWizardOnceOverTheShellBeforeTheNotices()
{
    MainWindowRig rig;
    rig.firstStart = true;
    rig.buildState();
    // The precondition of the test: on a profile that had finished onboarding no wizard would
    // open.
    QVERIFY(!rig.settings().onboardingCompleted());
    // A download folder the cloud notice warns about.
    PreDownloadSettings downloads;
    downloads.setDownloadFolder(rig.environment.root() + QStringLiteral("/OneDrive/Velo-Rin/Download"));
    QStringList seen;
    // Boxes go into the same list as the wizard's card, so the list shows which came first. The
    // empty result makes no choice of its own.
    rig.answer = [&seen](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        seen.append(QStringLiteral("box: ") + box.title);
        return std::nullopt;
    };
    // The program's own wizard page.
    velorin::maingui::MainWindowParts parts = rig.parts();
    // Context of the connections and timers below. Declared after the rig and the list, it is
    // destroyed before both, so cards that leave while the window is torn down no longer reach the
    // lambda.
    QObject watching;
    const auto watchCards = [&](MainWindow& window) {
        auto* overlay = rig.root()->findChild<QQuickItem*>(QStringLiteral("overlayContent"));
        QObject::connect(overlay, &QQuickItem::childrenChanged, &watching, [&seen, &window, overlay, &watching] {
            for (QQuickItem* card : overlay->childItems()) {
                // The message boxes are cards too; the responder writes them down.
                QObject* wizard = card->property("backend").value<QObject*>();
                // The signal comes when a card is added and again when one is removed, so a card
                // that is still there is met more than once. Writing each name only once keeps the
                // list at one entry per card and queues a single cancel.
                if (!wizard || seen.contains(QStringLiteral("card: ") + card->objectName()))
                    continue;
                seen.append(QStringLiteral("card: ") + card->objectName());
                // The host the shell's launch made.
                QCOMPARE(wizard->parent(), window.settingsHost());
                // The rider cancels on the page.
                QPointer<QQuickItem> page(card);
                // The click waits for the next turn of the loop, since at this moment the card is
                // only just being added to the layer. The guarded pointer shows if the page went
                // away in between.
                QTimer::singleShot(0, &watching, [page] {
                    QVERIFY(page);
                    QCOMPARE(page->property("currentPage").toInt(), 0);
                    QObject* cancel = page->findChild<QObject*>(QStringLiteral("cancelButton"));
                    QVERIFY(cancel);
                    // Invoking the signal by name runs the button's handlers as a click would,
                    // without depending on mouse position or focus.
                    QMetaObject::invokeMethod(cancel, "clicked");
                });
            }
        });
    };

    // The parts are copied and not moved in, because the second start below needs them again.
    MainWindow& window = rig.openWindow(false, parts);
    // The overlay exists only once the window is open, so watching cannot start earlier. That is
    // soon enough because the wizard waits for the event loop, which the next check confirms.
    watchCards(window);
    // Nothing before the event loop's turn.
    QVERIFY(seen.isEmpty());
    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen, (QStringList{QStringLiteral("card: FirstRunWizard"),
                                QStringLiteral("box: Your Velorinox folder is cloud-synced")}));
    // Cancelling counts as done as well: the rider is not asked again at the next start.
    QVERIFY(rig.settings().onboardingCompleted());
    // The wizard borrowed the window's settings host; a second one would mean two sets of panes
    // over the same settings.
    QCOMPARE(window.findChildren<velorin::dadozarev::PreferencesQmlWindow*>().size(), 1);

    // The next start goes straight to the shell.
    rig.closeWindow();
    seen.clear();
    MainWindow& again = rig.openWindow(false, parts);
    watchCards(again);
    // Gives the tasks queued by the launch their turns. The download folder is unchanged, so an
    // empty list shows that the folder notice is not repeated either.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(seen.isEmpty());
}

// Each ride-start runner opens its own window over its page (closed here at once), or says
// plainly that the page could not be loaded.
void MainWindowTest::opensTheRideStartWindows()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    const velorin::dadozarev::BackendServices& services = window.backendServices();
    QVERIFY(services.runCourseWindow);
    QVERIFY(services.runWorkoutChooser);
    QVERIFY(services.runCompetitorFile);
    // Only closing the window lets the blocking runner return. The flag turns true only if the
    // page's backend is in its context under the expected name, so an open but unconnected page
    // does not pass.
    const auto closeOnceOpen = [](const QString& title, const QString& backendName, bool* opened) {
        whenWindowShows(title, [backendName, opened](QQuickView* view) {
            *opened = view->rootContext()->contextProperty(backendName).value<QObject*>() != nullptr;
            view->close();
        });
    };
    const auto pageMissing = [](const LogCapture& logs, const char* page) {
        return logs.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
                             QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/%1 could not be loaded").arg(QLatin1String(page)));
    };
    // The information is taken as a copy, so the change to a loop has to be put on a route with
    // withInformation; the generated route itself stays as it was.
    RideInformation information = velorin::test::generatedRollingRoute(3000.0).information();
    information.isLoop = true;
    const RealLifeVideo route = velorin::test::generatedRollingRoute(3000.0).withInformation(information);
    const velorin::model::Course course = velorin::model::Course::named(route.name(), 3000.0);
    LogCapture logs;

    bool opened = false;
    closeOnceOpen(QStringLiteral("Create new course"), QStringLiteral("cnc"), &opened);
    // Closing the window without a choice must come back as no course.
    QVERIFY(!services.runCourseWindow(route, services.thumbnailer));
    QVERIFY(opened || pageMissing(logs, "CreateNewCourseDialog.qml"));

    // Reset for the next window, or the success of the one before would hide a page that did not
    // open. The log needs no reset, since the page's file name is part of the message looked for.
    opened = false;
    closeOnceOpen(QStringLiteral("Choose Workout"), QStringLiteral("wcd"), &opened);
    velorin::dadozarev::WorkoutChoice choice;
    choice.rlv = route;
    choice.course = course;
    QVERIFY(!services.runWorkoutChooser(choice));
    QVERIFY(opened || pageMissing(logs, "WorkoutChooserDialog.qml"));

    opened = false;
    closeOnceOpen(QStringLiteral("Load competitor file for ride"), QStringLiteral("ltcx"), &opened);
    services.runCompetitorFile(route, course);
    QVERIFY(opened || pageMissing(logs, "LoadCompetitorFromTcxDialog.qml"));
}

// The ride start's workout chooser on its own page: the pane lists the library's workouts
// with their profiles, and Return in its list picks the workout the ride then takes.
void MainWindowTest::workoutChooserPicksThroughItsPane()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    const velorin::dadozarev::BackendServices& services = window.backendServices();
    RideInformation information = velorin::test::generatedRollingRoute(3000.0).information();
    information.isLoop = true;
    const RealLifeVideo route = velorin::test::generatedRollingRoute(3000.0).withInformation(information);
    using velorin::model::Interval;
    using velorin::model::Workout;
    // A workout made here has exactly one interval, and the count of profile points expected
    // further down rests on that.
    const auto own = [](const QString& name, std::int64_t seconds, double share) {
        return Workout::ownWorkout(name, QStringLiteral("Own words"), QStringLiteral("Coach"), {},
                                   {Interval::steadyPower(seconds, share, 1, 0)});
    };
    // Bbb comes first here, yet row 1 of the pane is expected to be Bbb. If the rows simply kept
    // this order, row 1 would be Aaa and the test would fail.
    velorin::util::WorkoutItemModel library(
        {{QStringLiteral("a"), own(QStringLiteral("Bbb"), 1200, 0.9)}, {QStringLiteral("b"), own(QStringLiteral("Aaa"), 600, 0.5)}});
    LogCapture logs;
    // Minus one means that the step never got as far as reading, which differs from a list that is
    // there but empty.
    int rows = -1;
    int samples = -1;
    QString shown;
    // The locals captured by reference stay valid, because this function is still inside the
    // blocking runWorkoutChooser call while the step runs.
    whenWindowShows(QStringLiteral("Choose Workout"), [&](QQuickView* view) {
        QObject* pane = view->rootObject() ? view->rootObject()->findChild<QObject*>(QStringLiteral("workoutsPane")) : nullptr;
        // Without the pane the window is closed at once, so the blocking call returns and the row
        // count, still -1, fails the test.
        if (!pane) {
            view->close();
            return;
        }
        // Lengths of QML lists are read by evaluating an expression in the object's own context,
        // so the test sees what the page's bindings see.
        const auto evaluate = [](QObject* scope, const char* expression) {
            QQmlExpression reading(qmlContext(scope), scope, QString::fromLatin1(expression));
            return reading.evaluate();
        };
        rows = evaluate(pane, "rows.length").toInt();
        QObject* graph = pane->findChild<QObject*>(QStringLiteral("bigGraph"));
        // Read before a row is selected by the test. Both workouts have one interval, so whichever
        // is shown gives two points.
        samples = graph ? evaluate(graph, "powerSamples.length").toInt() : -1;
        QMetaObject::invokeMethod(pane, "selectAt", Q_ARG(QVariant, 1));
        shown = pane->findChild<QObject*>(QStringLiteral("detailName"))->property("text").toString();
        auto* list = pane->findChild<QQuickItem*>(QStringLiteral("workoutList"));
        // Key presses go to the item with active focus; without this line Return might not reach
        // the list and nothing would be picked.
        list->forceActiveFocus();
        QTest::keyClick(view, Qt::Key_Return);
        // A window still open shows as a failure rather than a hang.
        QTimer::singleShot(0, view, [view] { view->close(); });
    });
    velorin::dadozarev::WorkoutChoice choice;
    choice.rlv = route;
    choice.course = velorin::model::Course::named(route.name(), 3000.0);
    choice.workouts = &library;
    choice.ftp = 250;
    // Returns only after the window has closed. The step queued above does its work during this
    // call, so what it read can be checked from here on.
    const std::optional<Workout> chosen = services.runWorkoutChooser(choice);
    QCOMPARE(rows, 2);
    // The profiles come through as the backend gives them: two points per interval.
    QCOMPARE(samples, 2);
    QCOMPARE(shown, QStringLiteral("Bbb"));
    QVERIFY(chosen);
    QCOMPARE(chosen->name(), QStringLiteral("Bbb"));
    // QML reports errors in bindings as warnings, so a page that works but complains still fails
    // here.
    QCOMPARE(logs.warnings(), QStringList());
}

// The generated main creates the one application object that the slots share. The moc output is
// included at the end because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
