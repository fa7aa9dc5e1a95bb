/*
 * Checks what a RideStartModel holds after each way of building it, what its session setter keeps,
 * and that a copy survives a queued signal. Small helpers build the route, rides and workout the
 * tests share. Qt Test calls a _data slot first, then runs the slot of the same name once per row,
 * so QFETCH has to use the column names and types declared there.
 */
#include "model/ridestartmodel.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using velorin::model::Course;
using velorin::model::Interval;
using velorin::model::Workout;

namespace {

// Names the route as the file name plus .rlv and as the plain name, which the tests use to
// recognise it.
RealLifeVideo route(const QString& name)
{
    return RealLifeVideo(RideInformation(name + ".rlv", name, "", RideTypeTacx), {}, {}, {},
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(4000.0, 0.0, 100.0)}), {}, {},
                         {});
}

// Both rides share one name, so only the file path tells them apart and shows whether their order
// is kept.
std::vector<ActivitySummary> twoRides()
{
    return {ActivitySummary().setRideName("Col").setActivityFilePath("/rides/a.tcx"),
            ActivitySummary().setRideName("Col").setActivityFilePath("/rides/b.tcx")};
}

Workout sweetSpot()
{
    return Workout::ownWorkout("Sweet spot", "", "", {}, {Interval::steadyPower(600, 0.9, 90, 0)});
}

// Hands a start model over a queued connection, as the ride saver receives it.
class Sender : public QObject {
    Q_OBJECT
signals:
    // Queued delivery stores a copy of the argument in the posted event, so the type must be
    // copyable and known to Qt's meta-type system, although the signature takes a reference.
    void handedOver(const RideStartModel& model);
};

} // namespace

class RideStartModelTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsAreNoRide();
    void constructorsFillTheirFields_data();
    void constructorsFillTheirFields();
    void negativeTrainingSessionIsNone_data();
    void negativeTrainingSessionIsNone();
    void namedWorkoutWithoutIntervalsIsNoWorkout();
    void copiesTravelThroughQueuedConnections();
};

void RideStartModelTest::defaultsAreNoRide()
{
    const RideStartModel model;
    QVERIFY(!model.realLifeVideo().isValid());
    QCOMPARE(model.course().id(), -1);
    QCOMPARE(model.course().type(), int(Course::NoCourse));
    QVERIFY(model.course().name().isEmpty());
    QCOMPARE(model.course().startDistance(), 0.0);
    QCOMPARE(model.course().endDistance(), 0.0);
    QVERIFY(model.course().isPrivate());
    QVERIFY(model.competitors().empty());
    QVERIFY(!model.usePacer());
    QCOMPARE(model.pacerPower(), 0);
    QVERIFY(!model.isLapRide());
    QVERIFY(!model.hasWorkout());
    QCOMPARE(model.trainingSessionId(), 0);
}

void RideStartModelTest::constructorsFillTheirFields_data()
{
    QTest::addColumn<RideStartModel>("model");
    QTest::addColumn<bool>("usePacer");
    QTest::addColumn<int>("pacerPower");
    QTest::addColumn<bool>("lapRide");
    QTest::addColumn<bool>("hasWorkout");

    const Course climb = Course::part("Climb", 1000.0, 3000.0);
    // Pacer and workout are both given here, and the longest constructor must keep the two: 180
    // stays beside the workout.
    QTest::newRow("full") << RideStartModel(route("Col"), climb, twoRides(), true, 180, true, sweetSpot()) << true
                          << 180 << true << true;
    // The start screen may still show a pacer when a workout is chosen; the ride has none.
    QTest::newRow("workout never has a pacer")
        << RideStartModel(route("Col"), climb, twoRides(), false, sweetSpot()) << false << 0 << false << true;
    QTest::newRow("pacer without workout")
        << RideStartModel(route("Col"), climb, twoRides(), true, 220, false) << true << 220 << false << false;
}

void RideStartModelTest::constructorsFillTheirFields()
{
    QFETCH(RideStartModel, model);
    QFETCH(bool, usePacer);
    QFETCH(int, pacerPower);
    QFETCH(bool, lapRide);
    QFETCH(bool, hasWorkout);

    QCOMPARE(model.realLifeVideo().name(), QString("Col"));
    QCOMPARE(model.course(), Course::part("Climb", 1000.0, 3000.0));
    // The size comes first because a failed QCOMPARE leaves the function, which keeps the two
    // index accesses below within bounds.
    QCOMPARE(model.competitors().size(), std::size_t(2));
    QCOMPARE(model.competitors()[0].activityFilePath(), QString("/rides/a.tcx"));
    QCOMPARE(model.competitors()[1].activityFilePath(), QString("/rides/b.tcx"));
    QCOMPARE(model.usePacer(), usePacer);
    QCOMPARE(model.pacerPower(), pacerPower);
    QCOMPARE(model.isLapRide(), lapRide);
    QCOMPARE(model.hasWorkout(), hasWorkout);
    QCOMPARE(model.workout().name(), hasWorkout ? QString("Sweet spot") : QString());
    QCOMPARE(model.trainingSessionId(), 0);
}

void RideStartModelTest::negativeTrainingSessionIsNone_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::newRow("session") << 4711 << 4711;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative") << -3 << 0;
    // The lowest int has no positive counterpart, so a rule that negates the value would overflow
    // here; it must end as 0, like -3.
    QTest::newRow("lowest") << std::numeric_limits<int>::min() << 0;
}

void RideStartModelTest::negativeTrainingSessionIsNone()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    RideStartModel model(route("Col"), Course(), {}, false, 0, false);
    model.setTrainingSessionId(given);
    QCOMPARE(model.trainingSessionId(), stored);
}

void RideStartModelTest::namedWorkoutWithoutIntervalsIsNoWorkout()
{
    // The intervals decide, not the name: hasWorkout() is false, yet the name can still be read.
    const RideStartModel model(route("Col"), Course(), {}, false, Workout::ownWorkout("Rest day", "", "", {}, {}));
    QVERIFY(!model.hasWorkout());
    QCOMPARE(model.workout().name(), QString("Rest day"));
}

void RideStartModelTest::copiesTravelThroughQueuedConnections()
{
    RideStartModel model(route("Col"), Course::part("Climb", 1000.0, 3000.0), twoRides(), true, 250, true);
    model.setTrainingSessionId(12);

    Sender sender;
    RideStartModel received;
    QObject receiver;
    // received is declared before receiver, so the receiver and with it the connection are
    // destroyed first, and the lambda cannot write to a dead object.
    QObject::connect(&sender, &Sender::handedOver, &receiver,
                     [&received](const RideStartModel& copy) { received = copy; }, Qt::QueuedConnection);
    emit sender.handedOver(model);
    // The sender's copy is gone before delivery: the receiver holds its own.
    model = RideStartModel();
    // Still empty at this point, which shows the delivery is really queued; a direct call would
    // have filled received during the emit.
    QVERIFY(!received.realLifeVideo().isValid() && received.realLifeVideo().name().isEmpty());
    QCoreApplication::sendPostedEvents();

    QCOMPARE(received.realLifeVideo().name(), QString("Col"));
    QCOMPARE(received.course(), Course::part("Climb", 1000.0, 3000.0));
    QCOMPARE(received.competitors().size(), std::size_t(2));
    QVERIFY(received.usePacer());
    QCOMPARE(received.pacerPower(), 250);
    QVERIFY(received.isLapRide());
    QCOMPARE(received.trainingSessionId(), 12);
}

// Posted events need an application object; this main creates a QCoreApplication without any GUI.
QTEST_GUILESS_MAIN(RideStartModelTest)
#include "tst_ridestartmodel.moc"
