#include "model/ridesampler.h"
#include "tests/support/manualclock.h"

#include <QTest>

using namespace velorin::model;
namespace ut = velorin::util::time;
using namespace std::chrono_literals;

namespace {

RealLifeVideo route(double length = 5000.0)
{
    return RealLifeVideo(RideInformation("loop.rlv", "Harbour loop", "", RideTypeTacx),
                         {VideoInformation::fromUrl(QUrl::fromLocalFile("/videos/loop.avi"))}, {},
                         {DistanceMappingEntry(0.0, 0, 0.2)},
                         Profile(1, {ProfileEntry(0.0, 0.0, 10.0), ProfileEntry(length, 0.0, 10.0)}), {}, {}, {});
}

RideStartModel startOn(const Course& course, bool lapRide = false, double length = 5000.0)
{
    return RideStartModel(route(length), course, {}, false, 0, lapRide);
}

// A ride on a manual clock with its sampler, both ticking on it as the ride session runs
// them: the simulation every 20 ms, the sampler every second. The simulation starts first,
// so in each second its step comes before the sample. The clock is also the program's
// current one.
struct Recording {
    explicit Recording(const RideStartModel& model, bool real = true)
        : clockOverride(clock), rider(70.0, 9.0),
          simulation(Simulation::createSimulationWithTimer(rider, {}, model, &owner, clock)),
          sampler(model, simulation, real, nullptr, clock)
    {
        QObject::connect(&sampler, &RideSampler::sampleTaken,
                         [this](const ActivitySample& sample) { taken.push_back(sample); });
    }

    // One second of ride: 50 steps of the simulation, then the sampler's tick.
    void second() { clock.advance(1s); }
    void startRidingWithoutWarmUp(int power)
    {
        simulation->markInterval();
        simulation->setVideoReady();
        simulation->setPower(power);
    }
    std::vector<int> segmentSizes() const
    {
        std::vector<int> sizes;
        for (const auto& segment : sampler.activityFile().segments())
            sizes.push_back(static_cast<int>(segment.samples.size()));
        return sizes;
    }
    std::vector<int> triggers() const
    {
        std::vector<int> result;
        for (const auto& segment : sampler.activityFile().segments())
            result.push_back(segment.trigger);
        return result;
    }

    velorin::test::ManualClock clock;
    ut::ClockOverride clockOverride;
    Cyclist rider;
    QObject owner;
    Simulation* simulation;
    RideSampler sampler;
    std::vector<ActivitySample> taken;
};

} // namespace

class RideSamplerTest : public QObject {
    Q_OBJECT

private slots:
    void samplesOnceASecondFromConstruction();
    void samplesBeforeTheWarmUpAreNotRecorded();
    void sampleCopiesTheRider();
    void readingsWithoutASensorAreGaps();
    void rideWithoutWarmUpReusesTheFirstSegment_data();
    void rideWithoutWarmUpReusesTheFirstSegment();
    void wholeRideIsCutIntoSegments();
    void lapsStartLocationSegments();
    void finishAndTimerInTheSameMillisecond();
    void rrIntervalsOnlyWhileTimeRuns();
    void stopsAfterTheActivityFinished();
};

void RideSamplerTest::samplesOnceASecondFromConstruction()
{
    Recording r(startOn(Course::named("Whole", 5000.0)), false);
    const ut::TimestampType start = r.clock.now();
    r.clock.advance(999ms);
    QVERIFY(r.taken.empty());
    r.clock.advance(1ms);
    QCOMPARE(r.taken.size(), std::size_t(1));
    r.clock.advance(1min);
    QCOMPARE(r.taken.size(), std::size_t(61));

    const ActivityFile& file = r.sampler.activityFile();
    QCOMPARE(file.name(), QStringLiteral("Harbour loop"));
    QCOMPARE(file.description(), QStringLiteral("Whole"));
    QCOMPARE(file.startTime(), ut::toDateTime(start));
    QCOMPARE(file.startTime().timeSpec(), Qt::UTC);
    QVERIFY(!file.real());
    QCOMPARE(r.triggers(), std::vector<int>{ActivitySegment::LOCATION});
}

void RideSamplerTest::samplesBeforeTheWarmUpAreNotRecorded()
{
    Recording r(startOn(Course::named("Whole", 5000.0)));
    r.second();
    r.second();
    QCOMPARE(r.taken.size(), std::size_t(2));
    QCOMPARE(r.taken[0].type(), int(ActivitySample::OTHER));
    QVERIFY(r.sampler.activityFile().isEmpty());

    r.simulation->setPower(180);
    r.second();
    r.second();
    QCOMPARE(r.taken.back().type(), int(ActivitySample::WARMING_UP));
    QCOMPARE(r.taken.back().timeMs(), qint64(2000));
    QCOMPARE(r.segmentSizes(), std::vector<int>{2});
}

void RideSamplerTest::sampleCopiesTheRider()
{
    Recording r(startOn(Course::named("Whole", 5000.0)));
    r.startRidingWithoutWarmUp(250);
    r.simulation->setHeartRate(151);
    r.simulation->setCadence(88);
    r.simulation->setBalance(49);
    r.second();
    r.second();
    const ActivitySample& s = r.taken.back();
    QCOMPARE(s.type(), int(ActivitySample::RIDING));
    QCOMPARE(s.timeMs(), qint64(2000));
    QCOMPARE(s.timestamp(), r.clock.now());
    QCOMPARE(s.power(), 250);
    QCOMPARE(s.heartRate(), 151);
    QCOMPARE(s.cadence(), 88);
    QCOMPARE(s.pedalBalance(), 49);
    QCOMPARE(s.speed(), r.rider.speed());
    QCOMPARE(s.distanceOnTrack(), r.rider.distanceOnTrack());
    QCOMPARE(s.distanceTravelled(), r.rider.distanceTravelled());
    QCOMPARE(s.altitude(), 10.0);
    QCOMPARE(s.geoPosition(), r.rider.geoPosition());
    QCOMPARE(s.lapsDone(), 0);
}

// The ride goes on with what the sensors last set, zeroes from a sensor that fell silent
// among them; the recording shows no reading (-1) until its sensor reports.
void RideSamplerTest::readingsWithoutASensorAreGaps()
{
    Recording r(startOn(Course::named("Whole", 5000.0)));
    r.startRidingWithoutWarmUp(250);
    // Taken as the first stroke starts the ride, before its reading reaches the rider: no
    // reading yet, rather than a power of 0.
    QCOMPARE(r.taken.back().power(), -1);
    QCOMPARE(r.taken.back().cadence(), -1);

    r.simulation->setCadence(88);
    r.second();
    QCOMPARE(r.taken.back().power(), 250);
    QCOMPARE(r.taken.back().cadence(), 88);

    r.simulation->setPower(0);
    r.simulation->setCadence(0);
    r.simulation->onPowerLost();
    r.simulation->onCadenceLost();
    r.second();
    QCOMPARE(r.rider.power(), 0);
    QCOMPARE(r.rider.cadence(), 0);
    QCOMPARE(r.taken.back().power(), -1);
    QCOMPARE(r.taken.back().cadence(), -1);

    // A rider coasting with the sensors there reads 0, a reading of its own.
    r.simulation->setPower(0);
    r.second();
    QCOMPARE(r.taken.back().power(), 0);
    QCOMPARE(r.taken.back().cadence(), -1);
}

void RideSamplerTest::rideWithoutWarmUpReusesTheFirstSegment_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<int>("trigger");
    QTest::newRow("course from the start") << Course::named("Whole", 5000.0) << int(ActivitySegment::LOCATION);
    QTest::newRow("course from 3000 m") << Course::part("End", 3000.0, 5000.0) << int(ActivitySegment::MANUAL);
}

void RideSamplerTest::rideWithoutWarmUpReusesTheFirstSegment()
{
    QFETCH(Course, course);
    QFETCH(int, trigger);
    Recording r(startOn(course));
    r.startRidingWithoutWarmUp(200);
    QCOMPARE(r.segmentSizes(), std::vector<int>{1});
    QCOMPARE(r.triggers(), std::vector<int>{trigger});
    QCOMPARE(r.taken.back().type(), int(ActivitySample::RIDING));
    QCOMPARE(r.taken.back().timeMs(), qint64(0));
    r.second();
    QCOMPARE(r.segmentSizes(), std::vector<int>{2});
}

void RideSamplerTest::wholeRideIsCutIntoSegments()
{
    Recording r(startOn(Course::named("Whole", 5000.0)));
    r.second();  // waiting: not recorded
    r.simulation->setPower(150);
    for (int i = 0; i < 3; ++i)
        r.second();
    r.simulation->markInterval();  // ends the warm-up; no interval cut outside the ride
    r.simulation->setVideoReady();
    r.sampler.onIntervalMarked();
    QCOMPARE(r.segmentSizes(), std::vector<int>{3});

    r.simulation->setPower(220);  // the ride starts in a segment of its own
    QCOMPARE(r.segmentSizes(), (std::vector<int>{3, 1}));
    r.second();
    r.second();
    r.simulation->markInterval();  // the interval closes with the sample of that moment
    QCOMPARE(r.segmentSizes(), (std::vector<int>{3, 3, 0}));
    r.second();
    r.clock.advance(20ms);  // one step more
    r.simulation->finishRide(true);
    QCOMPARE(r.segmentSizes(), (std::vector<int>{3, 3, 2, 0}));
    QCOMPARE(r.triggers(), (std::vector<int>{ActivitySegment::LOCATION, ActivitySegment::LOCATION,
                                             ActivitySegment::MANUAL, ActivitySegment::MANUAL}));
    // The finish sample counts as riding, whatever the state has become.
    QCOMPARE(r.taken.back().type(), int(ActivitySample::RIDING));

    r.simulation->setPower(100);
    r.second();
    r.second();
    QCOMPARE(r.segmentSizes(), (std::vector<int>{3, 3, 2, 2}));
    QCOMPARE(r.sampler.activityFile().lastSample()->type(), int(ActivitySample::COOLING_DOWN));

    // What is saved: the riding samples, counted from the ride's start.
    const ActivityFile riding = r.sampler.activityFile().ridingSamplesRebased();
    QCOMPARE(riding.segmentCount(), 2);
    QCOMPARE(riding.firstSegment().samples.front().timeMs(), qint64(0));
    QCOMPARE(riding.firstSegment().samples.front().distanceTravelled(), 0.0);
    QCOMPARE(riding.duration(), qint64(3020));
    QCOMPARE(riding.startTime(), r.sampler.activityFile().startTime().addSecs(3));
}

void RideSamplerTest::lapsStartLocationSegments()
{
    Recording r(startOn(Course::part("Lap", 0.0, 30.0), true, 30.0));
    r.startRidingWithoutWarmUp(300);
    int guard = 0;
    while (r.rider.lapsDone() == 0 && ++guard < 120)
        r.second();
    QCOMPARE(r.rider.lapsDone(), 1);
    const auto sizes = r.segmentSizes();
    QCOMPARE(sizes.size(), std::size_t(2));
    QCOMPARE(sizes.back(), 1);  // the timer's sample after the line
    QCOMPARE(r.triggers().back(), int(ActivitySegment::LOCATION));
    // The lap closes with the sample of the moment the line is reached, taken before the
    // rider's position wraps; the next lap's samples count the lap.
    const ActivityFile& file = r.sampler.activityFile();
    QCOMPARE(file.firstSegment().samples.back().lapsDone(), 0);
    QVERIFY(file.firstSegment().samples.back().distanceOnTrack() > 25.0);
    QCOMPARE(file.lastSegment().samples.front().lapsDone(), 1);
    QVERIFY(r.simulation->isRiding());
}

void RideSamplerTest::finishAndTimerInTheSameMillisecond()
{
    Recording r(startOn(Course::named("Whole", 5000.0)));
    r.startRidingWithoutWarmUp(200);
    r.second();
    const auto emitted = r.taken.size();
    r.simulation->finishRide(false);
    QCOMPARE(r.taken.size(), emitted + 1);
    QCOMPARE(r.taken.back().timeMs(), r.taken[emitted - 1].timeMs());
    QCOMPARE(r.segmentSizes(), (std::vector<int>{2, 0}));
    QCOMPARE(r.triggers().back(), int(ActivitySegment::LOCATION));
}

void RideSamplerTest::rrIntervalsOnlyWhileTimeRuns()
{
    Recording r(startOn(Course::named("Whole", 5000.0)));
    r.sampler.onRrIntervalMeasured(800);  // before the warm-up
    r.simulation->markInterval();          // waiting for the video
    r.sampler.onRrIntervalMeasured(800);
    QVERIFY(r.sampler.activityFile().rrIntervals().empty());

    r.simulation->setVideoReady();
    r.simulation->setPower(200);
    r.sampler.onRrIntervalMeasured(810);
    r.sampler.onRrIntervalMeasured(70000);
    r.simulation->finishRide(true);
    r.sampler.onRrIntervalMeasured(820);  // waiting for the cool-down
    r.simulation->setPower(100);
    r.sampler.onRrIntervalMeasured(830);
    QCOMPARE(r.sampler.activityFile().rrIntervals(), (std::vector<std::uint16_t>{810, 830}));
}

void RideSamplerTest::stopsAfterTheActivityFinished()
{
    Recording r(startOn(Course::named("Whole", 5000.0)));
    r.startRidingWithoutWarmUp(200);
    r.second();
    r.simulation->finishRide(true);
    r.simulation->setPower(100);
    r.second();
    // A stuck power reading: the cool-down ends at the idle time-out.
    for (int i = 0; i < 21; ++i)
        r.second();
    QCOMPARE(r.simulation->simulationState(), SimulationState::FINISHED);
    // Only the simulation's step runs on.
    QCOMPARE(r.clock.activeTimerCount(), 1);
    QCOMPARE(r.clock.runningTimers().front().interval, ut::DurationType(20ms));
    // The last sample is taken at the moment the activity finished, no longer recorded.
    QCOMPARE(r.taken.back().type(), int(ActivitySample::OTHER));
    QCOMPARE(r.taken.back().timeMs(), ut::toMilliseconds(r.simulation->rideTime()));
    QCOMPARE(r.sampler.activityFile().lastSample()->type(), int(ActivitySample::COOLING_DOWN));
    const auto emitted = r.taken.size();
    r.second();
    QCOMPARE(r.taken.size(), emitted);
}

QTEST_GUILESS_MAIN(RideSamplerTest)
#include "tst_ridesampler.moc"
