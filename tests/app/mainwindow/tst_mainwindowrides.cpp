#include "app/mainwindow.h"

#include "core/feedautoupdater.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/ridestart/ridedetailsbackend.h"
#include "dadozarev/shell/shellstatusbackend.h"
#include "ride/ridecontext.h"
#include "services/storage/activityautosavemanager.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/upload/uploadmanager.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/logcapture.h"
#include "tests/support/shownitems.h"

#include <QFileInfo>
#include <optional>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

using velorin::maingui::MainWindow;
using velorin::ride::EndRunDialog;
using velorin::model::Course;
using velorin::ride::RideContext;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::pressStart;
using velorin::test::RideRig;

namespace {

const QString gui = QStringLiteral("velorinox.gui");
const QString rideCategory = QStringLiteral("velorinox.ride");

bool rideFlag(RideRig& rig)
{
    auto* updater = qobject_cast<velorin::util::FeedAutoUpdater*>(rig.state->autoUpdater());
    return updater && updater->isRideInProgress();
}

int reloads(const LogCapture& logs)
{
    return logs.count(QtWarningMsg, rideCategory, QStringLiteral("BleLiveSensorHub: STALE SENSOR --"));
}

// Lets the uploads run, with the clock moving on for their retries; false when the
// condition does not come true within the bound.
bool settleUploads(RideRig& rig, const std::function<bool()>& condition)
{
    for (int step = 0; step < 300 && !condition(); ++step) {
        QTest::qWait(10);
        rig.clock.advanceMs(1000);
    }
    return condition();
}

// Rides the local route for a few seconds and saves it; true once the ride has ended.
bool rideAndSave(RideRig& rig, MainWindow& window)
{
    pressStart(window, RideRig::localRide());
    QPointer<RideContext> context = window.rideContext();
    if (!context)
        return false;
    rig.pedal(5);
    rig.dialog.result = EndRunDialog::Result::SAVE;
    context->askStopQueue();
    return QTest::qWaitFor([&context] { return context.isNull(); }, 5000);
}

void changeSensorProfile(RideRig& rig)
{
    velorin::services::VelorinAccountHandler* account = rig.state->accountHandler();
    emit account->userAntProfileChanged(account->userProfile());
}

Course climbCourse()
{
    return Course::part(QStringLiteral("Climb"), 2000.0, 6000.0);
}

// The local route with a whole course and a climb, on the details pane with the climb chosen.
RealLifeVideo showRouteWithClimb(MainWindow& window)
{
    RealLifeVideo route = RideRig::localRide().realLifeVideo();
    route.addCourse(Course::named(QStringLiteral("Local"), 10000.0));
    route.addCourse(climbCourse());
    velorin::dadozarev::VideoDetailsBackend* pane = window.detailsBackend();
    pane->setRlv(route);
    pane->setCurrentCourseIndex(1);
    return route;
}

// One of two rides of the catalogue that share their title and have no description, as
// one climb filmed from its two sides; each of its own length, with a preview of its own.
RealLifeVideo namesake(int id, double length)
{
    velorin::test::CatalogueRouteSpec spec = velorin::test::catalogueSpec(id, QStringLiteral("Col du Mollard"));
    spec.length = length;
    const RealLifeVideo route = velorin::test::catalogueRoute(spec);
    RideInformation information = route.information();
    information.demoVideoUrl = QUrl(QStringLiteral("https://videos.example.org/preview/%1.mp4").arg(id));
    RealLifeVideo ride = route.withInformation(information);
    ride.addCourse(Course::named(spec.name, length));
    return ride;
}

void clickInTheMiddle(QQuickItem* item)
{
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

} // namespace

class MainWindowRidesTest : public QObject {
    Q_OBJECT

private slots:
    void aRetryOfTheUploadsReportsItsOutcome();
    void theStartPageTakesThePaneChoiceAndStartsWithIt();
    void theRiderPicksARideAndStartsItOnThePage();
    void ridesOfOneTitleStayTwoRidesToTheStart();
    void startTwiceGivesOneRide();
    void aStopReturnsToTheOriginPage();
    void theRideViewTogglesFullScreen();
    void aRefusedStartLeavesTheShell();
    void aSensorProfileChangeWaitsForTheRideToEnd();
    void aSensorProfileChangeWithoutARideReloadsAtOnce();
    void aQuitDuringARideAsksToStopIt();
    void aSettingsLinkDuringARideOpensAfterIt();
    void aQuitRightAfterARideWaitsForItsSave();
};

void MainWindowRidesTest::theStartPageTakesThePaneChoiceAndStartsWithIt()
{
    RideRig rig;
    std::optional<RideStartModel> started;
    MainWindow& window = rig.openWindow(false, rig.recordingRideParts(started));
    velorin::dadozarev::RideDetailsBackend* page = window.rideDetails();
    QVERIFY(page);
    QCOMPARE(window.engine()->rootContext()->contextProperty(QStringLiteral("backend")).value<QObject*>(), page);

    // The pane's route with its second course chosen becomes the start page's.
    const RealLifeVideo route = showRouteWithClimb(window);
    const Course climb = climbCourse();
    window.detailsBackend()->selectRide();
    QCOMPARE(page->rlv(), route);
    QCOMPARE(page->course(), climb);
    QCOMPARE(page->courseName(), QStringLiteral("Climb"));

    // Start reaches the ride with the page's choices.
    page->setUsePacer(true);
    page->setPacerPower(180);
    page->requestStart();
    QVERIFY(window.rideContext());
    QVERIFY(started);
    QCOMPARE(started->realLifeVideo(), route);
    QCOMPARE(started->course(), climb);
    QVERIFY(started->usePacer());
    QCOMPARE(started->pacerPower(), 180);
}

// The rider's own clicks on the shell: Select ride on the details pane opens the start page
// on the pane's ride and course, Back returns to the rides, and the page's Start Ride starts
// the ride with the course the pane had chosen.
void MainWindowRidesTest::theRiderPicksARideAndStartsItOnThePage()
{
    RideRig rig;
    std::optional<RideStartModel> started;
    MainWindow& window = rig.openWindow(false, rig.recordingRideParts(started));
    QObject* root = rig.root();
    auto* shell = root->findChild<QQuickItem*>(QStringLiteral("contentColumn"));
    QVERIFY(shell);
    const RealLifeVideo route = showRouteWithClimb(window);
    const Course climb = climbCourse();
    QCOMPARE(root->property("normalPage").toInt(), 0);

    const auto click = [shell](const QString& name) {
        const QList<QQuickItem*> shown = velorin::test::shownItems(shell, name);
        QVERIFY2(shown.size() == 1, qPrintable(name));
        QVERIFY2(shown.front()->isEnabled(), qPrintable(name));
        QVERIFY(QMetaObject::invokeMethod(shown.front(), "clicked"));
    };
    const auto text = [shell](const QString& name) {
        const QList<QQuickItem*> shown = velorin::test::shownItems(shell, name);
        return shown.isEmpty() ? QString() : shown.front()->property("text").toString();
    };
    click(QStringLiteral("selectRideButton"));
    QCOMPARE(root->property("normalPage").toInt(), 1);
    QCOMPARE(root->property("originPage").toInt(), 0);
    QCOMPARE(text(QStringLiteral("rideNameLabel")), route.name());
    QCOMPARE(text(QStringLiteral("courseNameLabel")), QStringLiteral("Climb"));
    QCOMPARE(text(QStringLiteral("backButton")), QStringLiteral("\u25C0  Back to Rides"));
    click(QStringLiteral("backButton"));
    QCOMPARE(root->property("normalPage").toInt(), 0);
    QVERIFY(!started);

    click(QStringLiteral("selectRideButton"));
    QCOMPARE(root->property("normalPage").toInt(), 1);
    click(QStringLiteral("startButton"));
    QVERIFY(window.rideContext());
    QVERIFY(started);
    QCOMPARE(started->realLifeVideo(), route);
    QCOMPARE(started->course(), climb);
    QCOMPARE(root->property("rideActive").toBool(), true);
}

// Two rides of one title and no description in the catalogue: the rider picks the second
// card, and the details pane, its preview, Select ride and Start all take the second ride.
void MainWindowRidesTest::ridesOfOneTitleStayTwoRidesToTheStart()
{
    RideRig rig;
    std::optional<RideStartModel> started;
    QList<QUrl> opened;
    velorin::maingui::MainWindowParts parts = rig.recordingRideParts(started);
    parts.openBrowser = [&opened](const QUrl& url) {
        opened.append(url);
        return true;
    };
    MainWindow& window = rig.openWindow(false, parts);
    rig.signInWithIntervalsIcu();
    const RealLifeVideo north = namesake(41, 6000.0);
    const RealLifeVideo south = namesake(42, 9000.0);
    emit rig.state->webRideImporter()->allRlvsImported({north, south});
    QObject* root = rig.root();
    auto* shell = root->findChild<QQuickItem*>(QStringLiteral("contentColumn"));
    QVERIFY(shell);

    QList<QQuickItem*> cards;
    QTRY_VERIFY_WITH_TIMEOUT((cards = velorin::test::shownItems(shell, QStringLiteral("cardArea"))).size() == 2, 10000);
    QQuickItem* southCard = nullptr;
    for (QQuickItem* card : cards) {
        if (card->parentItem()->property("rlv").value<RealLifeVideo>().id() == 42)
            southCard = card;
    }
    QVERIFY(southCard);
    QVERIFY(QTest::qWaitForWindowExposed(southCard->window()));
    velorin::dadozarev::VideoDetailsBackend* pane = window.detailsBackend();
    // The first row is shown on its own; then the rider picks the other ride, either one.
    for (int round = 0; round < 2; ++round) {
        clickInTheMiddle(southCard);
        QCOMPARE(pane->rlv().id(), 42);
        QCOMPARE(pane->distanceText(), QStringLiteral(" 9.00 km"));
    }

    const auto shown = [shell](const char* name) {
        const QList<QQuickItem*> found = velorin::test::shownItems(shell, QString::fromLatin1(name));
        return found.size() == 1 && found.front()->isEnabled() ? found.front() : nullptr;
    };
    QQuickItem* preview = shown("previewLink");
    QVERIFY(preview);
    QVERIFY(QMetaObject::invokeMethod(preview, "clicked"));
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://videos.example.org/preview/42.mp4"))});

    QQuickItem* select = shown("selectRideButton");
    QVERIFY(select);
    QVERIFY(QMetaObject::invokeMethod(select, "clicked"));
    QCOMPARE(root->property("normalPage").toInt(), 1);
    QCOMPARE(window.rideDetails()->rlv().id(), 42);
    QCOMPARE(window.rideDetails()->courseDistanceText(), QStringLiteral(" 9.00 km"));
    QQuickItem* start = shown("startButton");
    QVERIFY(start);
    QVERIFY(QMetaObject::invokeMethod(start, "clicked"));
    QVERIFY(started);
    QCOMPARE(started->realLifeVideo().id(), 42);
    QCOMPARE(started->course().endDistance(), 9000.0);
}

void MainWindowRidesTest::startTwiceGivesOneRide()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    pressStart(window, RideRig::localRide());
    pressStart(window, RideRig::localRide());

    QCOMPARE(window.findChildren<RideContext*>().size(), 1);
    QCOMPARE(rig.widgetsMade, 1);
    QObject* root = rig.root();
    QCOMPARE(root->property("rideActive").toBool(), true);
    QCOMPARE(root->property("queueAdvancing").toBool(), false);
    QCOMPARE(root->property("rideFullScreen").toBool(), true);
    QCOMPARE(root->property("rideSceneSource").toString(), velorin::ride::QuickVideoWidget::rideSceneUrl().toString());
    QVERIFY(rideFlag(rig));
    // The ride's objects are the shell's now.
    QQmlContext* context = window.engine()->rootContext();
    for (const char* name : { "metrics", "rideGuiControl", "rideWrapper", "raceCompetitors", "userWrapper",
             "workoutPlayerProperty", "videoPlayer" })
        QVERIFY2(context->contextProperty(QString::fromLatin1(name)).isValid(), name);
}

void MainWindowRidesTest::aStopReturnsToTheOriginPage()
{
    RideRig rig;
    LogCapture logs;
    MainWindow& window = rig.openRideWindow();
    QObject* root = rig.root();
    root->setProperty("originPage", 3);
    root->setProperty("normalPage", 1);
    pressStart(window, RideRig::localRide());
    QPointer<RideContext> context = window.rideContext();
    QVERIFY(context);

    rig.dialog.result = EndRunDialog::Result::DISCARD;
    context->askStopQueue();
    QCOMPARE(root->property("rideActive").toBool(), false);
    QCOMPARE(root->property("queueAdvancing").toBool(), false);
    QCOMPARE(root->property("rideSceneSource").toString(), QString());
    QCOMPARE(root->property("normalPage").toInt(), 3);
    // Never deleted inside its own signal: it goes on the next turn of the event loop.
    QVERIFY(context);
    QVERIFY(rideFlag(rig));
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
    QTRY_VERIFY(context.isNull());
    QVERIFY(!window.rideContext());
    QVERIFY(!rideFlag(rig));
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("RIDE TEARDOWN: deferred RideContext.reset() begin")), 1);
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("RIDE TEARDOWN: deferred RideContext.reset() done in")), 1);

    // A new ride can start afterwards.
    pressStart(window, RideRig::localRide());
    QVERIFY(window.rideContext());
    QCOMPARE(rig.widgetsMade, 2);
}

void MainWindowRidesTest::theRideViewTogglesFullScreen()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    pressStart(window, RideRig::localRide());
    auto* view = window.rideContext()->videoWidget();
    QVERIFY(view);
    emit view->toggleFullscreen();
    QCOMPARE(rig.root()->property("rideFullScreen").toBool(), false);
    emit view->toggleFullscreen();
    QCOMPARE(rig.root()->property("rideFullScreen").toBool(), true);
}

void MainWindowRidesTest::aRefusedStartLeavesTheShell()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    QObject* root = rig.root();
    root->setProperty("normalPage", 1);
    root->setProperty("rideFullScreen", false);
    // The start-up notices have had their turn.
    QCoreApplication::processEvents();
    rig.boxes.clear();

    // Nobody is signed in: a web ride is refused with the ride context's own message.
    pressStart(window, RideRig::webRide());
    QCOMPARE(rig.boxTitles(), QStringList { QStringLiteral("Signed out") });
    QVERIFY(!window.rideContext());
    QCOMPARE(window.findChildren<RideContext*>().size(), 0);
    QCOMPARE(rig.widgetsMade, 0);
    QVERIFY(!rideFlag(rig));
    QCOMPARE(root->property("rideActive").toBool(), false);
    QCOMPARE(root->property("rideFullScreen").toBool(), false);
    QCOMPARE(root->property("normalPage").toInt(), 1);
    QCOMPARE(root->property("rideSceneSource").toString(), QString());
}

void MainWindowRidesTest::aSensorProfileChangeWaitsForTheRideToEnd()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    LogCapture logs;
    pressStart(window, RideRig::localRide());
    changeSensorProfile(rig);
    changeSensorProfile(rig);
    QCOMPARE(logs.count(QtInfoMsg, gui,
                 QStringLiteral("sensor profile changed during a ride -- reloading sensors when the ride ends")),
        1);
    QCOMPARE(reloads(logs), 0);

    rig.dialog.result = EndRunDialog::Result::DISCARD;
    window.rideContext()->askStopQueue();
    QCOMPARE(reloads(logs), 0);
    QTRY_VERIFY(!window.rideContext());
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("ride ended -- applying the sensor profile change made during it")),
        1);
    QCOMPARE(reloads(logs), 1);
    QCoreApplication::processEvents();
    QCOMPARE(reloads(logs), 1);
}

void MainWindowRidesTest::aSensorProfileChangeWithoutARideReloadsAtOnce()
{
    RideRig rig;
    rig.openRideWindow();
    LogCapture logs;
    changeSensorProfile(rig);
    QCOMPARE(reloads(logs), 1);
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("during a ride")), 0);
}

void MainWindowRidesTest::aQuitDuringARideAsksToStopIt()
{
    RideRig rig;
    LogCapture logs;
    MainWindow& window = rig.openRideWindow();
    pressStart(window, RideRig::localRide());
    rig.dialog.result = EndRunDialog::Result::CANCEL;
    const std::size_t shown = rig.dialog.shownInputs.size();

    QEvent quit(QEvent::Quit);
    QVERIFY(window.eventFilter(QCoreApplication::instance(), &quit));
    // The ride's own stop prompt came up; the rider rode on and the program stays.
    QCOMPARE(rig.dialog.shownInputs.size(), shown + 1);
    QVERIFY(window.rideContext());
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("MainWindow: quit guard -- rideActive=true")), 1);
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("MainWindow: app-level quit guard cancelled the quit")), 1);

    // The shell's close button does the same and leaves the ANT+ stick alone.
    window.handleShellCloseRequest();
    QCOMPARE(rig.dialog.shownInputs.size(), shown + 2);
    QVERIFY(window.rideContext());
}

void MainWindowRidesTest::aSettingsLinkDuringARideOpensAfterIt()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    QObject* root = rig.root();
    root->setProperty("originPage", 3);
    pressStart(window, RideRig::localRide());
    const int pageInRide = root->property("normalPage").toInt();
    window.handleAppLink(QUrl(QStringLiteral("velorinox:settings/sensors")));
    QCoreApplication::processEvents();
    QCOMPARE(root->property("normalPage").toInt(), pageInRide);

    rig.dialog.result = EndRunDialog::Result::DISCARD;
    window.rideContext()->askStopQueue();
    QTRY_VERIFY(!window.rideContext());
    QTRY_COMPARE(root->property("normalPage").toInt(), 6);
    auto* settings = root->findChild<QObject*>(QStringLiteral("settingsPage"));
    QCOMPARE(settings->property("currentKey").toString(), QStringLiteral("sensors"));
}

void MainWindowRidesTest::aQuitRightAfterARideWaitsForItsSave()
{
    RideRig rig;
    LogCapture logs;
    rig.signInWithIntervalsIcu();
    HttpReply accepted = HttpReply::withStatus(201);
    accepted.held = true;
    rig.api.route("POST", QString::fromLatin1(RideRig::intervalsIcuUploads), accepted);
    MainWindow& window = rig.openRideWindow();
    QVERIFY(rideAndSave(rig, window));
    QVERIFY(rig.state->ridesBeingSaved());

    // The quit comes while the ride is being saved: it waits behind the notice.
    QEvent quit(QEvent::Quit);
    QVERIFY(QCoreApplication::sendEvent(qApp, &quit));
    QTRY_COMPARE(rig.api.heldReplyCount(), 1);
    QVERIFY(rig.state->ridesBeingSaved());
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("MainWindow: a ride is still being saved -- the quit waits")), 1);
    auto* notice = window.findChild<QWidget*>(QStringLiteral("savingRideNotice"));
    QVERIFY(notice && notice->isVisible());

    // The service takes the ride, the save ends and the quit goes on by itself.
    rig.api.releaseHeldReplies();
    QCOMPARE(RideRig::runUntilQuit(), 0);
    QVERIFY(!rig.state->ridesBeingSaved());
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("MainWindow: the ride is saved -- quitting")), 1);

    // The next start finds the ride stored with its file, no crash-safe copy and nothing
    // left to send: the ride went to the service once.
    rig.api.route("POST", QString::fromLatin1(RideRig::intervalsIcuUploads), HttpReply::withStatus(201));
    QVERIFY(rig.startAgain());
    const ActivitySummary stored = rig.state->activityDatabase()->findById(1);
    QVERIFY(stored.isDurationValid());
    QVERIFY(QFileInfo::exists(velorin::util::RideSaver::fitPathFor(stored.activityFilePath())));
    QVERIFY(rig.state->activityAutoSaveManager()->leftOverFiles().isEmpty());
    QVERIFY(!rig.state->uploadManager()->hasUnfinishedUploads());
    QCOMPARE(rig.api.requests("POST", QString::fromLatin1(RideRig::intervalsIcuUploads)).size(), 1);
}

void MainWindowRidesTest::aRetryOfTheUploadsReportsItsOutcome()
{
    RideRig rig;
    rig.signInWithIntervalsIcu();
    const QString uploads = QString::fromLatin1(RideRig::intervalsIcuUploads);
    rig.api.route("POST", uploads, HttpReply::withStatus(503));
    MainWindow& window = rig.openRideWindow();
    velorin::dadozarev::ShellStatusBackend* status = window.shellStatus();
    QVERIFY(rideAndSave(rig, window));
    // The ride's upload to the outside service failed and waits for a retry.
    QVERIFY(settleUploads(rig, [&] { return !rig.state->ridesBeingSaved(); }));
    QVERIFY(rig.state->uploadManager()->hasUnfinishedUploads());
    QVERIFY(status->retryUploadsEnabled());
    rig.boxes.clear();

    // The service still fails: the rider is told where to look.
    status->retryFailedUploads();
    QVERIFY(!status->retryUploadsEnabled());
    QVERIFY(settleUploads(rig, [&] { return status->retryUploadsEnabled(); }));
    QCOMPARE(rig.boxTitles(), QStringList {QStringLiteral("Retry upload")});
    QCOMPARE(rig.boxes.first().icon, velorin::ui::Icon::Warning);
    QVERIFY(rig.boxes.first().text.contains(
        QStringLiteral("<a href=\"velorinox:settings/integrations\">Settings → Integrations</a>")));
    QVERIFY(!rig.boxes.first().window);
    QVERIFY(status->retryUploadsVisible());

    // A failure nobody asked to retry only re-enables the button.
    rig.boxes.clear();
    emit rig.state->uploadManager()->uploadFailed();
    QVERIFY(rig.boxes.isEmpty());
    QVERIFY(status->retryUploadsEnabled());

    // The service takes the ride: the main window lists it, this retry says nothing more.
    rig.api.route("POST", uploads, HttpReply::withStatus(201));
    status->retryFailedUploads();
    QVERIFY(settleUploads(rig, [&] { return status->retryUploadsEnabled(); }));
    QCOMPARE(rig.boxTitles(), QStringList {QStringLiteral("Uploads completed")});
    QVERIFY(!status->retryUploadsVisible());

    // Nothing left to send.
    rig.boxes.clear();
    status->retryFailedUploads();
    QVERIFY(settleUploads(rig, [&] { return status->retryUploadsEnabled(); }));
    QCOMPARE(rig.boxTitles(), QStringList {QStringLiteral("Retry upload")});
    QCOMPARE(rig.boxes.first().icon, velorin::ui::Icon::Information);
    QCOMPARE(rig.boxes.first().text, QStringLiteral("All pending activities have been uploaded successfully."));
}

QTEST_MAIN(MainWindowRidesTest)
#include "tst_mainwindowrides.moc"
