/*
 * Checks the live ride figures against a simulation that runs on a manual clock, so times,
 * distances, averages and climbing can be worked out in advance. A tick moves the clock and steps
 * the simulation; the measures follow and announce their changes, which the tests count with
 * signal spies. A ride begins in a fixed order: markInterval, setVideoReady, then a power reading.
 * The queue tests add the figures of earlier segments to those of the running ride.
 */
#include "model/activitymetrics.h"

#include "core/velorinsettings.h"
#include "model/simulation.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velorin::model;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
namespace ut = velorin::util::time;

namespace {

// A route of the given length whose profile climbs 50 m over its first 800 m.
RealLifeVideo route(double length = 5000.0, bool loop = false)
{
    RideInformation info("test.rlv", "Test route", "", RideTypeTacx);
    info.isLoop = loop;
    // The profile entries agree with one another: 6.25 % over 800 m is 50 m, from 100 to 150, and
    // flat after that. The length has to be above 800 m to keep the entries in order.
    return RealLifeVideo(info, {VideoInformation::fromUrl(QUrl::fromLocalFile("/videos/test.avi"))}, {},
                         {DistanceMappingEntry(0.0, 0, 0.2)},
                         Profile(1, {ProfileEntry(0.0, 6.25, 100.0), ProfileEntry(800.0, 0.0, 150.0),
                                     ProfileEntry(length, 0.0, 150.0)}),
                         {},
                         {GeoPosition(0.0, -1.0, QGeoCoordinate(47.0, 8.0)),
                          GeoPosition(length, -1.0, QGeoCoordinate(47.045, 8.0))},
                         {});
}

RideStartModel startOn(const RealLifeVideo& r, const Course& course, bool lapRide = false)
{
    return RideStartModel(r, course, {}, false, 0, lapRide);
}

// One ride on a manual clock that both the simulation and the measures read.
struct Ride {
    // The simulation gets its time through a lambda that captures this object, so a Ride must stay
    // where it was built.
    explicit Ride(const RideStartModel& model, Simulation::SimulationConfig config = {}, double ftp = 200.0)
        : override(clock),
          rider(75.0, 8.0),
          simulation(rider, config, model, [this] { return clock.now(); }),
          metrics(model, &simulation, &settings, ftp)
    {
    }

    // The clock moves first, so the step finds the time that has passed. One call is one step,
    // however long, which lets a test jump by hours.
    void tick(std::int64_t ms)
    {
        clock.advanceMs(ms);
        simulation.simulationStep();
    }
    // Rides for whole seconds at a steady power, one power reading a second.
    void rideSeconds(int seconds, int power)
    {
        for (int i = 0; i < seconds; ++i) {
            // Set before the tick, so the coming second is ridden at this power.
            simulation.setPower(power);
            tick(1000);
        }
    }
    // From the start screen straight to riding, without a warm-up.
    void startRiding(int power)
    {
        // The order matters: markInterval passes over the warm-up, setVideoReady makes the
        // simulation wait for the start, and the power reading sets it riding. A failing QVERIFY
        // returns from this helper alone; the calling test runs on, already marked as failed.
        simulation.markInterval();
        simulation.setVideoReady();
        simulation.setPower(power);
        QVERIFY(simulation.isRiding());
    }

    // Members are built in this order and destroyed in reverse. The clock exists before the
    // override and the simulation use it, and the metrics go before the simulation and the
    // settings they were given pointers to.
    TempEnvironment environment;
    ManualClock clock;
    ut::ClockOverride override;
    VelorinSettings settings;
    Cyclist rider;
    Simulation simulation;
    ActivityMetrics metrics;
};

} // namespace

class ActivityMetricsTest : public QObject {
    Q_OBJECT

private slots:
    void placeholderShowsItsFixedValues();
    void distanceToGoStartsFromTheCourse_data();
    void distanceToGoStartsFromTheCourse();
    void elevationGainCountsOnlyRises();
    void elevationGainStartsAtTheRouteWithoutACourse();
    void clocksRestartWhenTheWarmUpEnds();
    void lapRestartsTheLapClockAndDistance();
    void distancesFollowTheRider();
    void lapRideCountsDownToTheEndOfTheLap();
    void heartRateCountsBeforeTheRideCadenceDoesNot();
    void speedReadsZeroWhileWaitingForTheStart();
    void relativePowerIsCappedAtTwice();
    void powerWindowFollowsTheDisplaySetting();
    void warmUpAndRideStartResetTheAverages();
    void queueCombinesTheSegments();
    void segmentFiguresCarryTimeWeightedAverages();
    void queueSignalsOnlyWhenActive();
    void clocksRunOnPastADayOfRiding();
};

void ActivityMetricsTest::placeholderShowsItsFixedValues()
{
    const TempEnvironment environment;
    // Without a model or simulation the metrics show fixed figures, so these numbers are constants
    // and not the result of a ride.
    const ActivityMetrics placeholder;
    QCOMPARE(placeholder.distanceTravelled(), 10.0);
    QCOMPARE(placeholder.lapDistanceTravelled(), 5.0);
    QCOMPARE(placeholder.rideDurationString(), "00:00:00");
    QCOMPARE(placeholder.lapDurationString(), "00:00:00");
    QCOMPARE(placeholder.rideTime(), QTime(0, 0));
    // -1 stands for no reading yet, as opposed to a measured 0.
    QCOMPARE(placeholder.powerMeasure()->currentValue(), -1.0);
    QCOMPARE(placeholder.numberOfActiveDials(), 5);
    QCOMPARE(placeholder.showElevationGain(), true);
    QCOMPARE(placeholder.queueActive(), false);
    QCOMPARE(placeholder.queueRideDurationString(), "00:00:00");
}

void ActivityMetricsTest::distanceToGoStartsFromTheCourse_data()
{
    QTest::addColumn<RideStartModel>("model");
    QTest::addColumn<double>("distanceOnTrack");
    QTest::addColumn<double>("distanceToGo");
    QTest::addColumn<double>("elevationToGo");
    // The course starts at 1000 m, past the end of the climb at 800 m: 4000 m remain and nothing
    // to climb.
    QTest::newRow("course past the climb") << startOn(route(), Course::part(1000.0, 5000.0)) << 1000.0 << 4000.0
                                           << 0.0;
    QTest::newRow("whole route") << startOn(route(), Course::named("All", 5000.0)) << 0.0 << 5000.0 << 50.0;
    // A lap ride counts the whole 8000 m loop, not the 2000 m of the course.
    QTest::newRow("lap ride") << startOn(route(8000.0, true), Course::part(0.0, 2000.0), true) << 0.0 << 8000.0
                              << 50.0;
    // An empty course falls back to the whole route, with the same figures as the named course of
    // 5000 m.
    QTest::newRow("no course rides the route") << startOn(route(), Course()) << 0.0 << 5000.0 << 50.0;
}

void ActivityMetricsTest::distanceToGoStartsFromTheCourse()
{
    QFETCH(RideStartModel, model);
    QFETCH(double, distanceOnTrack);
    QFETCH(double, distanceToGo);
    QFETCH(double, elevationToGo);
    Ride ride(model);
    // Read before any tick, so the figures have to be right from the start model alone.
    QCOMPARE(ride.metrics.distanceOnTrack(), distanceOnTrack);
    QCOMPARE(ride.metrics.distanceToGo(), distanceToGo);
    QCOMPARE(ride.metrics.elevationToGo(), elevationToGo);
}

void ActivityMetricsTest::elevationGainCountsOnlyRises()
{
    Ride ride(startOn(route(), Course::part(0.0, 5000.0)));
    QCOMPARE(ride.metrics.elevation(), 100.0);
    QCOMPARE(ride.metrics.elevationGain(), 0.0);
    QCOMPARE(ride.metrics.elevationToGo(), 50.0);

    // The spies are attached after construction, so the initial values are not counted.
    QSignalSpy gain(&ride.metrics, &ActivityMetrics::elevationGainChanged);
    QSignalSpy toGo(&ride.metrics, &ActivityMetrics::elevationToGoChanged);
    QSignalSpy elevation(&ride.metrics, &ActivityMetrics::elevationChanged);
    // From 100 m this is 5 up, 2 down and 7 up: 12 gained and 50 - 12 = 38 to go. The drop changes
    // the elevation but not the gain, hence three signals for one and two for each of the others.
    for (const double altitude : {105.0, 103.0, 110.0})
        ride.rider.setAltitude(altitude);
    QCOMPARE(ride.metrics.elevationGain(), 12.0);
    QCOMPARE(ride.metrics.elevationToGo(), 38.0);
    QCOMPARE(ride.metrics.elevation(), 110.0);
    QCOMPARE(gain.count(), 2);
    QCOMPARE(toGo.count(), 2);
    QCOMPARE(elevation.count(), 3);

    // The same altitude again changes nothing, so nothing is announced.
    ride.rider.setAltitude(110.0);
    QCOMPARE(elevation.count(), 3);
    QCOMPARE(gain.count(), 2);

    // Climbing past the course's climb leaves nothing to go, never less.
    ride.rider.setAltitude(200.0);
    // From 110 to 200 adds 90 to the 12. The remainder, 50 - 102, would be negative and is held at
    // 0.
    QCOMPARE(ride.metrics.elevationGain(), 102.0);
    QCOMPARE(ride.metrics.elevationToGo(), 0.0);
}

void ActivityMetricsTest::elevationGainStartsAtTheRouteWithoutACourse()
{
    // The route starts at 100 m: riding its climb for a while must count only the metres
    // climbed, not the height of the start above sea level.
    Ride ride(startOn(route(), Course()));
    QCOMPARE(ride.rider.altitude(), 100.0);
    QCOMPARE(ride.metrics.elevation(), 100.0);
    QCOMPARE(ride.metrics.elevationGain(), 0.0);

    ride.startRiding(250);
    ride.rideSeconds(20, 250);
    // Between 0 and 800 m the road just climbs, so the gain must equal the altitude above 100 m
    // and the rest is what is missing to 150 m. Beyond 800 m or with a descent this simple sum
    // would not hold.
    QVERIFY(ride.rider.distanceOnTrack() > 0.0);
    QVERIFY(ride.rider.distanceOnTrack() < 800.0);
    QVERIFY(ride.rider.altitude() > 100.0);
    // The gain is added up from many small rises, so it is compared with a tolerance and not
    // exactly.
    QVERIFY(qAbs(ride.metrics.elevationGain() - (ride.rider.altitude() - 100.0)) < 1e-9);
    QVERIFY(qAbs(ride.metrics.elevationToGo() - (150.0 - ride.rider.altitude())) < 1e-9);
}

void ActivityMetricsTest::clocksRestartWhenTheWarmUpEnds()
{
    Ride ride(startOn(route(), Course::part(0.0, 5000.0)));
    QSignalSpy rideText(&ride.metrics, &ActivityMetrics::rideDurationStringChanged);

    // 300 ticks of one second make five minutes, and each changes the clock text once, which gives
    // the 300 signals below.
    ride.rideSeconds(300, 100);
    QVERIFY(ride.simulation.isWarmingUp());
    // During the warm-up the clocks show the simulation's total time.
    QCOMPARE(ride.metrics.rideDurationString(), "00:05:00");
    QCOMPARE(ride.metrics.lapDurationString(), "00:05:00");
    QCOMPARE(rideText.count(), 300);
    QVERIFY(ride.metrics.distanceTravelled() > 0.0);

    // During the warm-up markInterval ends it and marks no lap. The ride and lap figures go back
    // to zero at once, before the ride itself begins.
    ride.simulation.markInterval();
    QCOMPARE(ride.metrics.rideTime(), QTime(0, 0));
    QCOMPARE(ride.metrics.rideDurationString(), "00:00:00");
    QCOMPARE(ride.metrics.lapDurationString(), "00:00:00");
    QCOMPARE(ride.metrics.distanceTravelled(), 0.0);
    QCOMPARE(ride.metrics.lapDistanceTravelled(), 0.0);

    ride.simulation.setVideoReady();
    ride.simulation.setPower(200);
    QVERIFY(ride.simulation.isRiding());
    QSignalSpy rideTime(&ride.metrics, &ActivityMetrics::rideTimeChanged);
    // The ride clock shows these 90 s alone. The simulation's total still includes the warm-up:
    // 5:00 + 1:30 = 6:30.
    for (int i = 0; i < 90; ++i)
        ride.tick(1000);
    QCOMPARE(ride.simulation.totalRideTime(), QTime(0, 6, 30));
    QCOMPARE(ride.metrics.rideDurationString(), "00:01:30");
    QCOMPARE(ride.metrics.rideTime(), QTime(0, 1, 30));
    QCOMPARE(rideTime.last().at(0).toTime(), QTime(0, 1, 30));
}

void ActivityMetricsTest::lapRestartsTheLapClockAndDistance()
{
    // The route of 50 km is far longer than the rider can cover in the 185 s of this test, so its
    // end does not interfere.
    Ride ride(startOn(route(50000.0), Course::part(0.0, 50000.0)));
    ride.startRiding(200);
    ride.rideSeconds(60, 200);
    QSignalSpy marked(&ride.metrics, &ActivityMetrics::lapMarked);
    QSignalSpy lapTime(&ride.metrics, &ActivityMetrics::lapRunTimeChanged);

    // While riding, markInterval marks a lap. The signal carries the number of the lap and the
    // time it took.
    ride.simulation.markInterval();
    QCOMPARE(marked.count(), 1);
    QCOMPARE(marked.last().at(0).toInt(), 1);
    QCOMPARE(marked.last().at(1).toTime(), QTime(0, 1, 0));
    // The power lap average starts over; the ride average does not.
    QCOMPARE(ride.metrics.powerMeasure()->lapAverageValue(), 0.0);
    QCOMPARE(ride.metrics.powerMeasure()->averageValue(), 200.0);

    const double atLap = ride.rider.distanceTravelled();
    ride.rideSeconds(120, 200);
    // The second lap is timed from the first mark, so it reads 2:00 and not the 3:00 since the
    // start.
    ride.simulation.markInterval();
    QCOMPARE(marked.count(), 2);
    QCOMPARE(marked.last().at(0).toInt(), 2);
    QCOMPARE(marked.last().at(1).toTime(), QTime(0, 2, 0));

    // 60 + 120 + 5 = 185 s, or 3:05 for the ride, while the lap clock starts again at the mark and
    // reads 5 s.
    ride.rideSeconds(5, 200);
    QCOMPARE(ride.metrics.lapDurationString(), "00:00:05");
    QCOMPARE(ride.metrics.rideDurationString(), "00:03:05");
    QCOMPARE(lapTime.last().at(0).toTime(), QTime(0, 0, 5));
    QVERIFY(ride.rider.distanceTravelled() > atLap);
    QCOMPARE(ride.metrics.lapCount(), 2);
}

void ActivityMetricsTest::distancesFollowTheRider()
{
    Ride ride(startOn(route(50000.0), Course::part(1000.0, 50000.0)));
    ride.rideSeconds(30, 150);
    QVERIFY(ride.simulation.isWarmingUp());
    // The rider's own distance runs on from the warm-up, but the metrics start again at zero. The
    // offset is kept here so the two can be compared.
    const double warmUpDistance = ride.rider.distanceTravelled();
    QVERIFY(warmUpDistance > 0.0);
    ride.simulation.markInterval();
    ride.simulation.setVideoReady();
    ride.simulation.setPower(250);
    ride.rideSeconds(100, 250);

    const double ridden = ride.rider.distanceTravelled() - warmUpDistance;
    QVERIFY(ridden > 500.0);
    QCOMPARE(ride.metrics.distanceTravelled(), ridden);
    QCOMPARE(ride.metrics.lapDistanceTravelled(), ridden);
    QCOMPARE(ride.metrics.distanceOnTrack(), ride.rider.distanceOnTrack());
    // What is left is measured from the position on the track, which began at 1000 m, and not from
    // the distance ridden.
    QCOMPARE(ride.metrics.distanceToGo(), 50000.0 - ride.rider.distanceOnTrack());
    // The ride average speed is the distance over the ride time, not the mean of readings.
    QCOMPARE(ride.metrics.speedMeasure()->averageValue(), ridden / 100.0);
    QCOMPARE(ride.metrics.speedMeasure()->lapAverageValue(), ridden / 100.0);
    QCOMPARE(ride.metrics.geoPosition(), ride.rider.geoPosition());
    QCOMPARE(ride.metrics.elevation(), ride.rider.altitude());

    // After the mark, the lap average speed uses the lap's own distance and its own 10 s.
    ride.simulation.markInterval();
    ride.rideSeconds(10, 250);
    const double lapRidden = ride.metrics.lapDistanceTravelled();
    QVERIFY(lapRidden > 0.0 && lapRidden < ride.metrics.distanceTravelled());
    QCOMPARE(ride.metrics.speedMeasure()->lapAverageValue(), lapRidden / 10.0);
}

void ActivityMetricsTest::lapRideCountsDownToTheEndOfTheLap()
{
    Ride ride(startOn(route(2000.0, true), Course::part(0.0, 2000.0), true));
    QSignalSpy marked(&ride.metrics, &ActivityMetrics::lapMarked);
    ride.startRiding(300);
    // Long enough to pass the 2000 m line at least once, where a lap is marked without
    // markInterval. The distance travelled goes on beyond 2000, while the position on the track
    // starts over, so the distance to go stays above zero.
    ride.rideSeconds(400, 300);

    QVERIFY(marked.count() >= 1);
    QVERIFY(ride.metrics.distanceTravelled() > 2000.0);
    QCOMPARE(ride.metrics.distanceOnTrack(), ride.rider.distanceOnTrack());
    QVERIFY(ride.metrics.distanceToGo() > 0.0);
    QCOMPARE(ride.metrics.distanceToGo(), 2000.0 - ride.rider.distanceOnTrack());
}

void ActivityMetricsTest::heartRateCountsBeforeTheRideCadenceDoesNot()
{
    Ride ride(startOn(route(), Course::part(0.0, 5000.0)));
    QVERIFY(ride.simulation.isInitial());
    QCOMPARE(ride.metrics.numberOfActiveDials(), 5);
    QSignalSpy dials(&ride.metrics, &ActivityMetrics::numberOfActiveDialsChanged);

    // The first heart rate is taken even on the start screen and adds a dial, 5 to 6.
    ride.simulation.setHeartRate(120);
    QCOMPARE(ride.metrics.heartRateMeasure()->currentValue(), 120.0);
    QCOMPARE(ride.metrics.numberOfActiveDials(), 6);
    QCOMPARE(dials.count(), 1);

    // Before the start the cadence is ignored: it stays at -1 and adds no dial.
    ride.simulation.setCadence(90);
    QCOMPARE(ride.metrics.cadenceMeasure()->currentValue(), -1.0);
    QCOMPARE(ride.metrics.numberOfActiveDials(), 6);

    // Once the clock runs the cadence counts and adds its dial, once.
    ride.startRiding(200);
    ride.simulation.setCadence(90);
    ride.tick(20);
    // A second reading must not add a second dial: the count stays at 7, with one signal more than
    // before.
    ride.simulation.setCadence(92);
    QCOMPARE(ride.metrics.numberOfActiveDials(), 7);
    QCOMPARE(dials.count(), 2);
}

void ActivityMetricsTest::speedReadsZeroWhileWaitingForTheStart()
{
    Simulation::SimulationConfig config;
    // Without a warm-up, setVideoReady alone brings the simulation to waiting for the start.
    config.skipWarmingUp = true;
    Ride ride(startOn(route(), Course::part(0.0, 5000.0)), config);
    ride.simulation.setVideoReady();
    QVERIFY(ride.simulation.isWaitingForStart());

    // The speed is set on the rider directly, past the simulation, and the measure still has to
    // show 0 before the ride runs.
    ride.rider.setSpeed(6.0);
    QCOMPARE(ride.metrics.speedMeasure()->currentValue(), 0.0);
}

void ActivityMetricsTest::relativePowerIsCappedAtTwice()
{
    Ride ride(startOn(route(), Course::part(0.0, 5000.0)), {}, 200.0);
    QSignalSpy relative(&ride.metrics, &ActivityMetrics::relativePowerValueChanged);
    // 450 W at an FTP of 200 is 2.25, held at 2.0. The power measure itself is not capped and
    // shows 450.
    ride.startRiding(450);
    QCOMPARE(ride.metrics.powerMeasure()->currentValue(), 450.0);
    QCOMPARE(ride.metrics.relativePowerValue(), 2.0);
    QCOMPARE(relative.count(), 1);

    // Well past the 3 s window, only the new reading is left.
    ride.clock.advanceMs(5000);
    ride.simulation.setPower(150);
    QCOMPARE(ride.metrics.relativePowerValue(), 0.75);
    QCOMPARE(relative.count(), 2);
}

void ActivityMetricsTest::powerWindowFollowsTheDisplaySetting()
{
    const TempEnvironment environment;
    VelorinSettings settings;
    // The parts are wired by hand here because Ride builds its metrics in its constructor, before
    // a test could change its settings.
    settings.setPowerAveragingMilliseconds(0);
    ManualClock clock;
    const ut::ClockOverride override(clock);
    Cyclist rider(75.0, 8.0);
    const RideStartModel model = startOn(route(), Course::part(0.0, 5000.0));
    Simulation simulation(rider, {}, model, [&clock] { return clock.now(); });
    ActivityMetrics metrics(model, &simulation, &settings, 250.0);

    simulation.markInterval();
    simulation.setVideoReady();
    simulation.setPower(300);
    // Without averaging every reading shows as it comes.
    for (const int power : {310, 120, 260}) {
        // Readings 1 ms apart would blend in an averaging window of 3 s; with the window at 0 each
        // one has to show unchanged.
        clock.advanceMs(1);
        simulation.setPower(power);
        QCOMPARE(metrics.powerMeasure()->currentValue(), double(power));
    }
}

void ActivityMetricsTest::warmUpAndRideStartResetTheAverages()
{
    Ride ride(startOn(route(), Course::part(0.0, 5000.0)));
    QSignalSpy resets(&ride.metrics, &ActivityMetrics::metricsReset);
    // The first power reading leaves the start screen for the warm-up, and that is the first
    // reset.
    ride.simulation.setPower(100);
    QCOMPARE(resets.count(), 1);
    ride.rideSeconds(10, 100);
    QCOMPARE(ride.metrics.powerMeasure()->averageValue(), 100.0);

    // The warm-up's end and the ride's start each reset.
    ride.simulation.markInterval();
    QCOMPARE(resets.count(), 2);
    ride.simulation.setVideoReady();
    ride.simulation.setPower(300);
    QCOMPARE(resets.count(), 3);
    ride.rideSeconds(10, 300);
    // The ride average holds none of the 100 W from the warm-up; mixed in, it would fall below
    // 300.
    QCOMPARE(ride.metrics.powerMeasure()->averageValue(), 300.0);
    // The elevation gain survives every reset.
    QVERIFY(ride.metrics.elevationGain() > 0.0);
}

void ActivityMetricsTest::queueCombinesTheSegments()
{
    Ride ride(startOn(route(5000.0, true), Course::part(0.0, 5000.0), true));
    ride.startRiding(250);
    // Half an hour at 250 W. The loop is ridden as a lap ride, so 5 km of route are enough for it.
    ride.rideSeconds(1800, 250);
    QCOMPARE(ride.metrics.rideDurationString(), "00:30:00");
    QCOMPARE(ride.metrics.powerMeasure()->averageValue(), 250.0);

    // The sums are value times milliseconds: the earlier hour at 200 W gives 720,000,000, and this
    // half hour at 250 W adds 450,000,000. Together that is 1,170,000,000 over 5,400,000 ms, about
    // 216.7 W. The plain mean of the two averages, 225, would be wrong.
    QueueFigures earlier;
    earlier.distanceTravelled = 30000.0;
    earlier.elevationGain = 400.0;
    earlier.durationMs = 3'600'000;
    earlier.powerSum = 720'000'000.0;
    earlier.powerTimeMs = 3'600'000;
    earlier.distanceToGo = 12000.0;
    earlier.elevationToGo = 90.0;
    ride.metrics.setQueueFigures(earlier);

    QVERIFY(ride.metrics.queueActive());
    QCOMPARE(ride.metrics.queueAveragePower(), 1'170'000'000.0 / 5'400'000.0);
    QCOMPARE(ride.metrics.queueRideDurationString(), "01:30:00");
    QCOMPARE(ride.metrics.queueDistanceTravelled(), 30000.0 + ride.metrics.distanceTravelled());
    QCOMPARE(ride.metrics.queueDistanceToGo(), 12000.0 + ride.metrics.distanceToGo());
    QCOMPARE(ride.metrics.queueElevationGain(), 400.0 + ride.metrics.elevationGain());
    QCOMPARE(ride.metrics.queueElevationToGo(), 90.0 + ride.metrics.elevationToGo());
    QCOMPARE(ride.metrics.queueAverageSpeed(), ride.metrics.queueDistanceTravelled() / 5400.0);
    // No heart rate anywhere in the queue: the measure's own average, 0.
    QCOMPARE(ride.metrics.queueAverageHeartRate(), 0.0);

    // Days of riding wrap the clock text rather than overflow it.
    QueueFigures longDay;
    // 23:45 plus the 0:30 of this ride is 24:15, shown as 00:15. New figures replace the earlier
    // ones; added to the earlier hour, the text would read 01:15.
    longDay.durationMs = (23 * 60 + 45) * 60'000;
    ride.metrics.setQueueFigures(longDay);
    QCOMPARE(ride.metrics.queueRideDurationString(), "00:15:00");
}

void ActivityMetricsTest::segmentFiguresCarryTimeWeightedAverages()
{
    Ride ride(startOn(route(50000.0), Course::part(0.0, 50000.0)));
    QueueFigures none = ride.metrics.segmentQueueFigures();
    QCOMPARE(none.durationMs, 0);
    QCOMPARE(none.powerTimeMs, 0);

    ride.startRiding(200);
    // One reading is enough: it holds for the whole 60 s and is weighted with that time.
    ride.simulation.setHeartRate(140);
    ride.rideSeconds(60, 200);
    const QueueFigures figures = ride.metrics.segmentQueueFigures();
    QCOMPARE(figures.durationMs, 60'000);
    QCOMPARE(figures.distanceTravelled, ride.metrics.distanceTravelled());
    QCOMPARE(figures.elevationGain, ride.metrics.elevationGain());
    QCOMPARE(figures.powerTimeMs, 60'000);
    // The figures hand on sums and times, because two averages cannot be merged without knowing
    // how long each one lasted.
    QCOMPARE(figures.powerSum, 60'000.0 * 200.0);
    QCOMPARE(figures.heartRateTimeMs, 60'000);
    QCOMPARE(figures.heartRateSum, 60'000.0 * 140.0);
    // No cadence was measured, so its time is 0 as well and it will not pull down an average
    // later.
    QCOMPARE(figures.cadenceTimeMs, 0);
    QCOMPARE(figures.cadenceSum, 0.0);
    // The ride still has a way to go, but these figures cover just what was ridden and leave both
    // values at 0.
    QCOMPARE(figures.distanceToGo, 0.0);
    QCOMPARE(figures.elevationToGo, 0.0);

    // Handed to the next segment, the figures average in by time.
    Ride next(startOn(route(50000.0), Course::part(0.0, 50000.0)));
    next.metrics.setQueueFigures(figures);
    next.startRiding(100);
    next.rideSeconds(30, 100);
    // 12000 + 3000 = 15000 over 90 s, about 166.7 W. The second ride has no heart rate and adds no
    // time to it, so the average stays 140.
    QCOMPARE(next.metrics.queueAveragePower(), (60.0 * 200.0 + 30.0 * 100.0) / 90.0);
    QCOMPARE(next.metrics.queueAverageHeartRate(), 140.0);
    QCOMPARE(next.metrics.queueRideDurationString(), "00:01:30");
}

void ActivityMetricsTest::queueSignalsOnlyWhenActive()
{
    Ride ride(startOn(route(), Course::part(0.0, 5000.0)));
    QSignalSpy queue(&ride.metrics, &ActivityMetrics::queueFiguresChanged);
    ride.startRiding(200);
    ride.rideSeconds(3, 200);
    // The ride's own figures changed with each tick, but without a queue nothing is announced.
    QCOMPARE(queue.count(), 0);

    // Even default figures, all empty, turn the queue signals on; from here a tick announces
    // changes too.
    ride.metrics.setQueueFigures(QueueFigures());
    QCOMPARE(queue.count(), 1);
    ride.tick(1000);
    QVERIFY(queue.count() > 1);
}

void ActivityMetricsTest::clocksRunOnPastADayOfRiding()
{
    // A loop ridden as a lap ride has no end, which a ride of more than a day needs.
    Ride ride(startOn(route(5000.0, true), Course(), true));
    ride.rideSeconds(300, 100);
    ride.simulation.markInterval();
    ride.simulation.setVideoReady();
    ride.simulation.setPower(100);
    QVERIFY(ride.simulation.isRiding());

    // The simulation's own clock passes a day (24:02 with the warm-up) before the ride's does.
    ride.tick((23 * 60 + 57) * 60'000);
    QCOMPARE(ride.metrics.rideDurationString(), "23:57:00");
    QCOMPARE(ride.metrics.lapDurationString(), "23:57:00");
    QCOMPARE(ride.metrics.rideTime(), QTime(23, 57));

    // Past a day of riding the ride clock wraps like every clock text of the ride.
    ride.tick(5 * 60'000);
    // 23:57 + 0:05 = 24:02, shown as 00:02.
    QCOMPARE(ride.metrics.rideDurationString(), "00:02:00");
    QCOMPARE(ride.metrics.lapDurationString(), "00:02:00");
    QSignalSpy marked(&ride.metrics, &ActivityMetrics::lapMarked);
    // The finished lap's time wraps in the same way. The next lap counts from zero, so a minute
    // later it reads 00:01:00 while the ride, at 24:03, reads 00:03:00.
    ride.simulation.markInterval();
    QCOMPARE(marked.count(), 1);
    QCOMPARE(marked.last().at(1).toTime(), QTime(0, 2));
    ride.tick(60'000);
    QCOMPARE(ride.metrics.lapDurationString(), "00:01:00");
    QCOMPARE(ride.metrics.rideDurationString(), "00:03:00");
}

QTEST_GUILESS_MAIN(ActivityMetricsTest)
#include "tst_activitymetrics.moc"
