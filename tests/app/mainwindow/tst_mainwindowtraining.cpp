// The training pages in the program: the backend on the shell, a plan session's workout
// carried to the ride with its session, a queue that drops the waiting workout, and the
// links the training pages may open.
#include "app/mainwindow.h"

#include "core/webendpoints.h"
#include "dadozarev/queuebuilderbackend.h"
#include "dadozarev/ridedetailsbackend.h"
#include "dadozarev/trainingbackend.h"
#include "dadozarev/videodetailsbackend.h"
#include "services/velorinapiclient.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/dadozarev/makersitelinks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTest>

#include <optional>

using velorin::dadozarev::TrainingBackend;
using velorin::maingui::MainWindow;
using velorin::test::HttpReply;
using velorin::test::RideRig;

namespace {

constexpr int waitMs = 5000;

// Session 21 is planned for today with a workout of two intervals.
QByteArray riderPlan()
{
    return R"({"training": {"userPlanID": 3, "planID": 31, "name": "Base builder", "category": 2,
        "sessions": [{"userSessionID": 21, "workoutID": 4, "week": 1, "status": "planned", "date": "2026-01-01"}]},
      "workouts": [{"workoutID": 4, "name": "Sweet spot", "steps": [
        {"type": "warmup", "durationSec": 300, "powerLow": 0.5, "powerHigh": 0.75},
        {"type": "steady", "durationSec": 600, "power": 0.9}]}]})";
}

// A rider signed in whose plan the training page has loaded; null when it did not load.
TrainingBackend* loadRiderPlan(RideRig& rig, MainWindow& window)
{
    rig.api.route("GET", QString::fromLatin1(velorin::network::apipath::training), HttpReply::json(riderPlan()));
    rig.signInWithIntervalsIcu();
    TrainingBackend* training = window.trainingBackend();
    if (!training)
        return nullptr;
    training->setHomeActive(true);
    const bool loaded = QTest::qWaitFor([training] { return training->loaded() && !training->loading(); }, waitMs);
    return loaded ? training : nullptr;
}

} // namespace

class MainWindowTrainingTest : public QObject {
    Q_OBJECT

private slots:
    void theShellHasTheTrainingBackend();
    void aRoadPickedAfterASessionsRideReachesTheRideStart();
    void aQueueStartDropsTheWaitingWorkout();
    void linksOnlyToTheMakersSite_data();
    void linksOnlyToTheMakersSite();
};

void MainWindowTrainingTest::theShellHasTheTrainingBackend()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    QVERIFY(window.trainingBackend());
    QCOMPARE(window.engine()->rootContext()->contextProperty(QStringLiteral("trainingBackend")).value<QObject*>(),
             window.trainingBackend());
    // It lives with the window, not with the engine.
    QCOMPARE(window.trainingBackend()->parent(), &window);
}

void MainWindowTrainingTest::aRoadPickedAfterASessionsRideReachesTheRideStart()
{
    RideRig rig;
    std::optional<RideStartModel> started;
    MainWindow& window = rig.openWindow(false, rig.recordingRideParts(started));
    TrainingBackend* training = loadRiderPlan(rig, window);
    QVERIFY(training);
    QVERIFY(training->rideSession(21));

    // The rider picks a road in the catalogue and selects it.
    const RealLifeVideo route = RideRig::localRide().realLifeVideo();
    velorin::dadozarev::VideoDetailsBackend* pane = window.detailsBackend();
    pane->setRlv(route);
    pane->selectRide();
    velorin::dadozarev::RideDetailsBackend* page = window.rideDetails();
    QCOMPARE(page->rlv(), route);
    QCOMPARE(page->workoutName(), QStringLiteral("Sweet spot"));
    QCOMPARE(page->trainingSessionId(), 21);
    QVERIFY(training->pendingTitle().isEmpty());

    page->requestStart();
    QVERIFY(window.rideContext());
    QVERIFY(started);
    QCOMPARE(started->trainingSessionId(), 21);
    QCOMPARE(started->workout().name(), QStringLiteral("Sweet spot"));
    QCOMPARE(started->workout().duration(), std::int64_t(900));

    // The next road picked without a workout waiting starts without one.
    rig.dialog.result = velorin::ride::EndRunDialog::Result::DISCARD;
    QPointer<velorin::ride::RideContext> context = window.rideContext();
    context->askStopQueue();
    QVERIFY(QTest::qWaitFor([&context] { return context.isNull(); }, waitMs));
    pane->selectRide();
    QCOMPARE(page->trainingSessionId(), 0);
    QCOMPARE(page->workoutName(), QStringLiteral("No workout selected"));
}

void MainWindowTrainingTest::aQueueStartDropsTheWaitingWorkout()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    TrainingBackend* training = loadRiderPlan(rig, window);
    QVERIFY(training);
    QVERIFY(training->rideSession(21));
    QCOMPARE(training->pendingTitle(), QStringLiteral("Sweet spot"));
    rig.root()->setProperty("trainingPick", true);

    velorin::dadozarev::QueueBuilderBackend* builder = window.queueBuilder();
    builder->addRide(RideRig::localRide().realLifeVideo());
    builder->addRide(RideRig::webRide().realLifeVideo());
    builder->startQueue();
    QVERIFY(window.rideContext());
    QVERIFY(training->pendingTitle().isEmpty());
    QVERIFY(!training->takePendingWorkout());
    QCOMPARE(rig.root()->property("trainingPick").toBool(), false);
}

void MainWindowTrainingTest::linksOnlyToTheMakersSite_data()
{
    makerSiteLinks();
}

void MainWindowTrainingTest::linksOnlyToTheMakersSite()
{
    RideRig rig;
    QList<QUrl> browser;
    velorin::maingui::MainWindowParts parts = rig.rideParts();
    parts.openBrowser = [&browser](const QUrl& url) {
        browser.append(url);
        return true;
    };
    MainWindow& window = rig.openWindow(false, parts);
    checkMakerSiteLink(*window.trainingBackend(), browser);
}

QTEST_MAIN(MainWindowTrainingTest)
#include "tst_mainwindowtraining.moc"
