// The training pages in the program: the backend on the shell, the plan view on the shell's
// engine with the demo's plan, a plan session's workout carried to the ride with its
// session, a queue that drops the waiting workout, and the links the training pages may open.
#include "app/mainwindow.h"

#include "core/webendpoints.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "dadozarev/ridestart/ridedetailsbackend.h"
#include "dadozarev/training/trainingbackend.h"
#include "services/velorinapiclient.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/dadozarev/makersitelinks.h"
#include "tools/demo-service/demotraining.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <optional>

using velorin::dadozarev::TrainingBackend;
using velorin::maingui::MainWindow;
using velorin::test::HttpReply;
using velorin::test::RideRig;
using velorin::test::shownItems;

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
    void theTrainingSectionShowsTheRidersPlanAndStartsItsRide();
    void thePlanViewShowsTheDemoPlanWeekByWeek();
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

// The Training section is the training page on the program's backend: the rider's plan with
// today's session, the plan view over it, and "Choose a Ride" sending the rider to pick a road
// with the session's workout waiting.
void MainWindowTrainingTest::theTrainingSectionShowsTheRidersPlanAndStartsItsRide()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    TrainingBackend* training = loadRiderPlan(rig, window);
    QVERIFY(training);
    auto* shell = qobject_cast<QQuickWindow*>(rig.root());
    QVERIFY(shell);
    rig.root()->setProperty("normalPage", rig.root()->property("pageTraining"));
    QTRY_COMPARE_WITH_TIMEOUT(shownItems(shell->contentItem(), QStringLiteral("trainingPage")).size(), 1, waitMs);
    QQuickItem* page = shownItems(shell->contentItem(), QStringLiteral("trainingPage")).first();
    QCOMPARE(page->property("t").value<QObject*>(), training);
    QCOMPARE(page->property("shown").toString(), QStringLiteral("mine"));

    QTRY_COMPARE_WITH_TIMEOUT(shownItems(page, QStringLiteral("todayName")).size(), 1, waitMs);
    QCOMPARE(shownItems(page, QStringLiteral("todayName")).first()->property("text").toString(),
             QStringLiteral("Sweet spot"));
    QCOMPARE(shownItems(page, QStringLiteral("planName")).first()->property("text").toString(),
             QStringLiteral("Base builder"));

    // An open plan lays the plan view over the page.
    training->openPlan(QStringLiteral("base-builder"));
    QCOMPARE(shownItems(page, QStringLiteral("planView")).size(), 1);
    QCOMPARE(shownItems(page, QStringLiteral("headerPane")).size(), 0);
    training->closePlan();
    QCOMPARE(shownItems(page, QStringLiteral("headerPane")).size(), 1);

    QQuickItem* ride = shownItems(page, QStringLiteral("todayRide")).first();
    QVERIFY(ride->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(ride, "clicked"));
    QCOMPARE(training->pendingTitle(), QStringLiteral("Sweet spot"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.root()->property("trainingPick").toBool(), waitMs);
    QCOMPARE(rig.root()->property("normalPage"), rig.root()->property("pageRides"));
}

// Until the training page hosts it, the view is made on the shell's engine as the page will
// make it, over the program's own backend, which fetches the demo service's plan.
void MainWindowTrainingTest::thePlanViewShowsTheDemoPlanWeekByWeek()
{
    RideRig rig;
    const velorin::demo::DemoTraining demo;
    const QString slug = QString::fromLatin1(velorin::demo::DemoTraining::defaultPlan);
    rig.api.route("GET", QString::fromLatin1(velorin::network::apipath::trainingPlan).arg(slug),
                  HttpReply::json(QJsonDocument(demo.planDetail(slug)).toJson()));
    MainWindow& window = rig.openRideWindow();
    TrainingBackend* training = window.trainingBackend();
    auto* shell = qobject_cast<QQuickWindow*>(rig.root());
    QVERIFY(shell);

    QQmlComponent component(window.engine(), QUrl(QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/TrainingPlanView.qml")));
    std::unique_ptr<QObject> made(component.beginCreate(window.engine()->rootContext()));
    QVERIFY2(made, qPrintable(component.errorString()));
    auto* view = qobject_cast<QQuickItem*>(made.get());
    QVERIFY(view);
    view->setParentItem(shell->contentItem());
    view->setSize(QSizeF(1464, 900));
    view->setProperty("t", QVariant::fromValue<QObject*>(training));
    component.completeCreate();

    training->openPlan(slug);
    QCOMPARE(shownItems(view, QStringLiteral("planBusy")).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!training->planLoading(), waitMs);
    QVERIFY(!training->planFailed());
    QTRY_COMPARE_WITH_TIMEOUT(shownItems(view, QStringLiteral("weekCard")).size(), 6, waitMs);
    const QList<QQuickItem*> firstWeek = shownItems(shownItems(view, QStringLiteral("weekCard")).first(),
                                                    QStringLiteral("sessionName"));
    QStringList names;
    for (QQuickItem* name : firstWeek)
        names.append(name->property("text").toString());
    QCOMPARE(names, (QStringList{"Endurance hour", "Sweet spot 3x10", "Recovery spin"}));
    QCOMPARE(shownItems(view, QStringLiteral("planTitle")).first()->property("text").toString(),
             QStringLiteral("Base builder"));
    // A rider on no plan: the side card offers the start with the plan's default days.
    QCOMPARE(view->property("days").toList(), (QVariantList{2, 4, 6}));
    const QList<QQuickItem*> side = shownItems(view, QStringLiteral("sideStart"));
    QCOMPARE(side.size(), 1);
    QVERIFY(shownItems(side.first(), QStringLiteral("startDateLabel")).first()->property("text").toString().startsWith(
        QStringLiteral("Today, ")));
    QVERIFY(shownItems(side.first(), QStringLiteral("startButton")).first()->isEnabled());

    // Closed, the view empties and its choices go back to none.
    training->closePlan();
    QCOMPARE(shownItems(view, QStringLiteral("weekCard")).size(), 0);
    QCOMPARE(view->property("days").toList(), QVariantList());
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
