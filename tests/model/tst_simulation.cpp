/*
 * Drives the ride simulation on a hand-advanced clock and checks its states, signal order, times
 * and distances. Most tests build a Ride, which joins clock, rider, simulation and event log, then
 * feed it sensor values and ticks. The log turns the signals of simulation and rider into one
 * ordered list of texts; tests empty it before the step under test and compare what that step
 * adds. Expected speeds and distances come from fixed numbers or from referenceRide, which calls
 * the physics function without the simulation. Two tests create the simulation with its own timer
 * on the manual clock instead.
 */
#include "model/simulation.h"
#include "tests/support/manualclock.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velorin::model;
namespace ut = velorin::util::time;
using namespace std::chrono_literals;

namespace {

// Shared by the simulated rider and referenceRide, which adds both to 83 kg. The fixed distances
// and speeds in flatRideAtConstantPower_data hold only for these two weights.
constexpr double userWeight = 75.0;
constexpr double bikeWeight = 8.0;

// A valid route: 5000 m with the given profile and sections.
RealLifeVideo route(std::vector<ProfileEntry> profile = {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(5000.0, 0.0, 100.0)},
                    std::vector<RoadSurfaceSection> sections = {}, bool loop = false)
{
    RideInformation info("test.rlv", "Test route", "", RideTypeTacx);
    info.isLoop = loop;
    // The track runs from latitude 47.0 to 47.045 over 5000 m, so a place halfway along is
    // expected at 47.0225. courseStartPlacesTheRider relies on this.
    return RealLifeVideo(info, {VideoInformation::fromUrl(QUrl::fromLocalFile("/videos/test.avi"))}, {},
                         {DistanceMappingEntry(0.0, 0, 0.2)}, Profile(1, std::move(profile)), {},
                         {GeoPosition(0.0, -1.0, QGeoCoordinate(47.0, 8.0)),
                          GeoPosition(5000.0, -1.0, QGeoCoordinate(47.045, 8.0))},
                         std::move(sections));
}

// The default Course() stands for no course at all: the ride then starts at 0 m and ends past the
// end of the route. With lapRide set, passing the end counts a lap instead of finishing the ride.
RideStartModel startOn(const RealLifeVideo& r, const Course& course = Course(), bool lapRide = false)
{
    return RideStartModel(r, course, {}, false, 0, lapRide);
}

// Everything the simulation and its rider announce, in order, as short texts.
class EventLog {
public:
    // The lambdas capture this and the connections have no context object, so the log must stay
    // alive and at the same address while the simulation or rider can still emit. They run
    // directly inside the emit, which is why the texts of both senders appear in true emission
    // order.
    EventLog(Simulation& s, Cyclist& rider)
    {
        // Logged without its value, as are the time stamps below, so that expected lists need not
        // change with the time of the tick. The lap time does carry its milliseconds, because
        // tests check when that clock stands still or restarts.
        QObject::connect(&s, &Simulation::rideTimeChanged, [this](QTime) { add("rideTime"); });
        QObject::connect(&s, &Simulation::currentLapTimeChanged,
                         [this](std::chrono::milliseconds ms) { add(QStringLiteral("lapTime %1").arg(ms.count())); });
        QObject::connect(&s, &Simulation::simulationTimeChanged, [this](ut::TimestampType) { add("simTime"); });
        QObject::connect(&s, &Simulation::remainingIdleDurationSecondsChanged,
                         [this](std::chrono::seconds left, SimulationState state) {
                             add(QStringLiteral("idle %1 %2").arg(left.count()).arg(simulationStateName(state)));
                         });
        QObject::connect(&s, &Simulation::simulationStateChanged,
                         [this](SimulationState state) { add("state " + simulationStateName(state)); });
        QObject::connect(&s, &Simulation::currentRoadSurfaceChanged,
                         [this](RoadSurface surface) { add("surface " + roadSurfaceToString(surface)); });
        QObject::connect(&s, &Simulation::currentSlopeChanged,
                         [this](double slope) { add(QStringLiteral("slope %1").arg(slope)); });
        QObject::connect(&s, &Simulation::currentCrrChanged,
                         [this](crr c) { add(QStringLiteral("crr %1").arg(c.value())); });
        // A bool is formatted as a number, so on reads "virtualSpeed 1". In the same way a ride
        // finished at the end of its course reads "rideFinished 1" and one stopped from outside
        // "rideFinished 0".
        QObject::connect(&s, &Simulation::usingVirtualSpeedChanged,
                         [this](bool on) { add(QStringLiteral("virtualSpeed %1").arg(on)); });
        QObject::connect(&s, &Simulation::warmUpStarted, [this] { add("warmUpStarted"); });
        QObject::connect(&s, &Simulation::warmUpFinished, [this] { add("warmUpFinished"); });
        QObject::connect(&s, &Simulation::waitingForVideo, [this] { add("waitingForVideo"); });
        QObject::connect(&s, &Simulation::waitingForStart, [this] { add("waitingForStart"); });
        QObject::connect(&s, &Simulation::rideStarted, [this] { add("rideStarted"); });
        QObject::connect(&s, &Simulation::rideFinished,
                         [this](bool toEnd) { add(QStringLiteral("rideFinished %1").arg(toEnd)); });
        QObject::connect(&s, &Simulation::coolingDownStarted, [this] { add("coolingDownStarted"); });
        QObject::connect(&s, &Simulation::activityFinished, [this] { add("activityFinished"); });
        QObject::connect(&s, &Simulation::intervalMarked, [this] { add("intervalMarked"); });
        QObject::connect(&s, &Simulation::startFinishPassed, [this] { add("startFinishPassed"); });

        // The prefix "r." keeps rider events apart from simulation events of similar meaning, such
        // as "r.lap 1" next to "startFinishPassed".
        QObject::connect(&rider, &Cyclist::powerChanged, [this](int p) { add(QStringLiteral("r.power %1").arg(p)); });
        QObject::connect(&rider, &Cyclist::cadenceChanged, [this](int c) { add(QStringLiteral("r.cadence %1").arg(c)); });
        // Only a reset to exactly zero is told apart from other values. Expected lists can
        // therefore show that the rider was stopped without containing physics results.
        QObject::connect(&rider, &Cyclist::speedChanged, [this](double v) { add(v == 0.0 ? "r.speed 0" : "r.speed"); });
        QObject::connect(&rider, &Cyclist::distanceOnTrackChanged, [this](double) { add("r.onTrack"); });
        QObject::connect(&rider, &Cyclist::distanceTravelledChanged, [this](double) { add("r.travelled"); });
        QObject::connect(&rider, &Cyclist::distanceInRideChanged, [this](double d) { add(d == 0.0 ? "r.inRide 0" : "r.inRide"); });
        QObject::connect(&rider, &Cyclist::altitudeChanged, [this](double) { add("r.altitude"); });
        QObject::connect(&rider, &Cyclist::geoPositionChanged, [this](const GeoPosition&) { add("r.geo"); });
        QObject::connect(&rider, &Cyclist::startFinishPassed, [this](int laps) { add(QStringLiteral("r.lap %1").arg(laps)); });
    }

    // Hands over the events since the last call and empties the log. A call whose result is
    // dropped serves to forget the events of the preparation, so that the next comparison sees
    // only the step under test.
    QStringList take()
    {
        QStringList events = m_events;
        m_events.clear();
        return events;
    }

private:
    void add(const QString& event) { m_events << event; }
    QStringList m_events;
};

// One ride: a rider, a simulation on a manual clock, and its event log.
struct Ride {
    // The log is connected after the simulation has been constructed, so signals sent by the
    // constructor are not recorded.
    explicit Ride(const RideStartModel& model, Simulation::SimulationConfig config = {})
        : rider(userWeight, bikeWeight),
          simulation(rider, config, model, [this] { return clock.now(); }),
          log(simulation, rider)
    {
    }

    void tick(std::int64_t ms)
    {
        // The clock has to move first, because the simulation reads it through the function passed
        // to its constructor and derives the elapsed time from it.
        clock.advanceMs(ms);
        simulation.simulationStep();
    }
    // The default of 20 ms equals the interval of the simulation's own timer, so 50 ticks make one
    // second of riding.
    void ticks(int count, std::int64_t ms = 20)
    {
        for (int i = 0; i < count; ++i)
            tick(ms);
    }
    // Skips the warm-up and starts riding with the given power.
    void startRiding(int power)
    {
        // The order matters: marking an interval in INITIAL skips to WAITING_FOR_VIDEO, the ready
        // video leads to WAITING_FOR_START, and the power reading then starts the ride. The power
        // should be above zero, since a zero reading is no pedal stroke. No clock time passes
        // here, so ride time and distance start from zero.
        simulation.markInterval();
        simulation.setVideoReady();
        simulation.setPower(power);
    }

    // Members are constructed in this order. The simulation is given the rider and a function
    // reading the clock, and the log connects to both simulation and rider, so each must be
    // declared after what it uses. Destruction runs the other way round.
    velorin::test::ManualClock clock;
    Cyclist rider;
    Simulation simulation;
    EventLog log;
};

struct Reference {
    double speed = 0.0;
    double distance = 0.0;
};

// The physics on its own, grouped in 20 ms ticks of two steps like the simulation.
Reference referenceRide(int ticks, double power, double gradient = 0.0)
{
    // Starts from standstill, as a ride does after startRiding. The result matches the simulation
    // only for a flat or constant gradient, since the same gradient goes into each step.
    Reference r;
    for (int i = 0; i < ticks; ++i) {
        // Distance is summed per tick first and then added to the total. Floating-point sums
        // depend on their grouping, so adding each step straight to the total could differ from
        // the simulation in the last digits.
        double tickDistance = 0.0;
        for (int s = 0; s < 2; ++s) {
            const CyclingStepResult step = cyclingPhysicsStep(10, r.speed, userWeight + bikeWeight, power, gradient,
                                                              defaultCrr(), 0, defaultSpeedLimit);
            // The speed reached in one 10 ms step is the starting speed of the next, also across
            // ticks.
            r.speed = step.speed;
            tickDistance += step.distance;
        }
        r.distance += tickDistance;
    }
    return r;
}

} // namespace

// QTest runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test but fills the table for the slot of the same name, which then runs once per row.
class SimulationTest : public QObject {
    Q_OBJECT

private slots:
    void stateMachineScript();
    void idleCountdownEndsTheWarmUp();
    void stoppingEndsTheWarmUp();
    void coolDownEndsWhenTheRiderStops();
    void coolDownWithWorkoutWaitsForTheWorkout();
    void lapsOnALoop();
    void finishOnlyStrictlyPastTheCourseEnd();
    void noCourseRidesTheWholeRoute();
    void flatRideAtConstantPower_data();
    void flatRideAtConstantPower();
    void subStepsCarryTheRemainder();
    void shortTickLeavesTheRiderAlone();
    void startTrigger();
    void markIntervalByState();
    void finishRideFromOutsideBeforeTheRide();
    void invalidRouteNeverTicks();
    void wallClockSetBackTakesNoTimeAway();
    void wallClockSetForwardAddsNoTime_data();
    void wallClockSetForwardAddsNoTime();
    void lapRideWithoutProfileKeepsADistance();
    void roadSectionFollowsTheRider();
    void courseStartPlacesTheRider();
    void aRouteWithoutCoordinatesLeavesTheRiderNowhere();
    void elevationCorrectionAddsPower();
    void configText();
    void createdWithPreciseTimer();
    void rideTimeStaysValidPastADay();
};

// Walks one ride through the states from INITIAL to FINISHED and compares the exact signal order
// at each change. Listeners may depend on that order, so a failure here can mean a reordered emit
// rather than a wrong value.
void SimulationTest::stateMachineScript()
{
    Ride ride(startOn(route()));
    auto& s = ride.simulation;
    QCOMPARE(s.simulationState(), SimulationState::INITIAL);
    QCOMPARE(s.ridePhase(), 0);
    ride.log.take();

    // The state changes before the rider gets the reading, so whoever hears "r.power" already
    // finds the simulation warming up.
    s.setPower(200);
    QCOMPARE(ride.log.take(), QStringList({"state WARMING_UP", "simTime", "warmUpStarted", "r.power 200"}));
    QVERIFY(s.isWarmingUp());
    QVERIFY(s.isTimeRunning());

    ride.tick(20);
    // Warming up counts ride time and distance, but the lap clock stands at 0 and there is no
    // "r.onTrack", "r.altitude" or "r.geo", because the rider stays at the start of the course.
    QCOMPARE(ride.log.take(), QStringList({"rideTime", "lapTime 0", "r.speed", "r.travelled", "r.inRide", "slope 0",
                                           "simTime"}));
    ride.ticks(49);
    ride.log.take();
    QVERIFY(ride.rider.distanceInRide() > 0.0);
    QCOMPARE(ride.rider.distanceOnTrack(), 0.0);  // the warm-up rides on the spot

    // Ending the warm-up stops the rider and clears the distance in the ride before the state
    // changes. A listener to the new state thus finds a rider who is already reset.
    s.markInterval();
    QCOMPARE(ride.log.take(), QStringList({"r.speed 0", "r.inRide 0", "warmUpFinished", "state WAITING_FOR_VIDEO",
                                           "waitingForVideo"}));
    ride.tick(20);
    QCOMPARE(ride.log.take(), QStringList({"simTime"}));
    // 1 + 49 ticks of 20 ms make the full second. The tick just made while waiting for the video
    // sent only a time stamp and added nothing.
    QCOMPARE(s.totalRideTime(), QTime(0, 0, 1));

    s.setVideoReady();
    QCOMPARE(ride.log.take(), QStringList({"state WAITING_FOR_START", "waitingForStart"}));
    s.markInterval();  // nothing while waiting for the start
    QCOMPARE(ride.log.take(), QStringList());

    s.setPower(220);
    QCOMPARE(ride.log.take(), QStringList({"state RIDING", "simTime", "slope 0", "rideStarted", "r.power 220"}));
    QCOMPARE(s.ridePhase(), 1);
    ride.tick(20);
    // The slope is announced after the rider has moved, so it belongs to the new position. The
    // time stamp closes the tick.
    QCOMPARE(ride.log.take(), QStringList({"rideTime", "lapTime 20", "r.speed", "r.onTrack", "r.altitude", "r.geo",
                                           "r.travelled", "r.inRide", "slope 0", "simTime"}));
    s.markInterval();
    QCOMPARE(ride.log.take(), QStringList({"intervalMarked"}));
    ride.ticks(99);
    ride.log.take();
    // 1 + 99 riding ticks of 20 ms give 2000 ms. The second spent warming up is left out of the
    // activity duration.
    QCOMPARE(s.activityDurationMs(), qint64(2000));

    s.finishRide(false);
    // The slope falls back to 0 after the state change but before "rideFinished", so listeners to
    // the finish already see the flat road of the cool-down.
    QCOMPARE(ride.log.take(), QStringList({"state WAITING_FOR_COOLING_DOWN", "slope 0", "rideFinished 0"}));
    QVERIFY(s.isRideOver());
    QCOMPARE(s.ridePhase(), 2);
    QCOMPARE(s.finishTime(), QTime(0, 0, 2));
    const double onTrackAtFinish = ride.rider.distanceOnTrack();

    s.setPower(150);
    QCOMPARE(ride.log.take(), QStringList({"state COOLING_DOWN", "simTime", "coolingDownStarted", "r.power 150"}));
    ride.ticks(50);
    QCOMPARE(ride.rider.distanceOnTrack(), onTrackAtFinish);  // the cool-down rides on the spot
    // 2000 ms of riding plus 50 ticks of cooling down. The finish time above stays at 2 s, while
    // the activity goes on until the cool-down ends.
    QCOMPARE(s.activityDurationMs(), qint64(3000));
    // The lap clock also runs on through the cool-down. That it shows the full 3000 ms proves that
    // markInterval during the ride only announced the interval and did not restart the lap.
    QCOMPARE(s.currentLapTime(), std::chrono::milliseconds(3000));

    // Without power the rider rolls out and the activity ends once below 0.5 m/s.
    s.setPower(0);
    ride.log.take();
    int guard = 0;
    // The ride already counts as over since the finish, so in effect this waits for FINISHED. The
    // guard turns a cool-down that never ends into a failure instead of a hanging test.
    while (!s.isRideOver() || s.simulationState() != SimulationState::FINISHED) {
        ride.tick(20);
        QVERIFY(++guard < 100000);
    }
    QStringList last = ride.log.take();
    // "rideTime" opens a tick in which time runs, so cutting at its last occurrence leaves just
    // the tick that ended the activity. Lap time and idle seconds depend on how long the rider
    // rolled, so only their fixed parts are compared.
    last = last.mid(last.lastIndexOf("rideTime"));
    QCOMPARE(last.size(), 7);
    QVERIFY(last[1].startsWith("lapTime"));
    QVERIFY(last[2].startsWith("idle ") && last[2].endsWith("COOLING_DOWN"));
    QCOMPARE(last.mid(3), QStringList({"r.speed 0", "state FINISHED", "activityFinished", "simTime"}));

    // Finished: only time stamps from now on; sensor values still reach the rider.
    ride.tick(20);
    s.setHeartRate(120);
    QCOMPARE(ride.log.take(), QStringList({"simTime"}));
    QCOMPARE(ride.rider.heartRate(), 120);
}

// The idle time counts from the last pedal stroke, not from the last movement. The countdown stays
// silent for the first 3 s and the time-out is 20 s, which the test hits exactly and then passes
// by 10 ms.
void SimulationTest::idleCountdownEndsTheWarmUp()
{
    Ride ride(startOn(route()));
    auto& s = ride.simulation;
    QList<std::pair<qint64, SimulationState>> countdown;
    connect(&s, &Simulation::remainingIdleDurationSecondsChanged,
            [&](std::chrono::seconds left, SimulationState state) { countdown.append({left.count(), state}); });

    // The power reading sticks at 200 W without new strokes: the rider keeps rolling, but
    // the idle time grows from the last stroke.
    s.setPower(200);
    ride.ticks(6, 500);  // 3 s
    QVERIFY(countdown.isEmpty());
    ride.tick(500);  // 3.5 s
    // 20 s less 3.5 s leaves 16.5 s, which is cut to 16 whole seconds rather than rounded.
    QCOMPARE(countdown, (QList<std::pair<qint64, SimulationState>>{{16, SimulationState::WARMING_UP}}));
    QCOMPARE(s.remainingIdleSeconds(), qint64(16));

    // Pedalling again: one more announcement, then silence.
    s.setPower(200);
    ride.tick(500);
    // The new stroke came 0.5 s ago, so 19.5 s remain and 19 is announced. This last message lets
    // a display drop its countdown; the next five ticks reach 3 s of idling and must stay quiet.
    QCOMPARE(countdown.last().first, qint64(19));
    const auto announcements = countdown.size();
    ride.ticks(5, 500);
    QCOMPARE(countdown.size(), announcements);

    // Exactly 20 s idle still warms up; beyond it the warm-up ends.
    ride.ticks(34, 500);
    // 1 + 5 + 34 ticks of 500 ms since the last stroke are exactly 20 s, and the limit itself
    // still belongs to the warm-up.
    QVERIFY(s.isWarmingUp());
    QVERIFY(!s.isIdleTimeoutReached());
    QCOMPARE(countdown.last().first, qint64(0));
    ride.tick(10);
    QVERIFY(s.isIdleTimeoutReached());
    // The video was never reported ready, so the warm-up leads to WAITING_FOR_VIDEO and not
    // straight to WAITING_FOR_START. The rider is stopped even though the power reading still
    // stands at 200 W.
    QCOMPARE(s.simulationState(), SimulationState::WAITING_FOR_VIDEO);
    QCOMPARE(ride.rider.speed(), 0.0);
}

void SimulationTest::stoppingEndsTheWarmUp()
{
    Ride ride(startOn(route()));
    ride.simulation.setVideoReady();
    ride.simulation.setPower(200);
    ride.ticks(50);
    ride.simulation.setPower(0);
    // Rolling out from walking pace takes a few seconds, well before the idle time-out.
    int ticks = 0;
    // The cap of 1000 ticks is 20 s, the length of the idle time-out. Needing fewer ticks proves
    // that the rider's standstill ended the warm-up and not the time-out.
    while (ride.simulation.isWarmingUp() && ticks < 1000) {
        ride.tick(20);
        ++ticks;
    }
    // The video was reported ready before the warm-up, so WAITING_FOR_VIDEO is passed over.
    QCOMPARE(ride.simulation.simulationState(), SimulationState::WAITING_FOR_START);
    QVERIFY(ticks * 20 < 20000);
    QCOMPARE(ride.rider.speed(), 0.0);
    QCOMPARE(ride.rider.distanceInRide(), 0.0);
}

void SimulationTest::coolDownEndsWhenTheRiderStops()
{
    Ride ride(startOn(route()));
    auto& s = ride.simulation;
    ride.startRiding(200);
    ride.ticks(10);
    s.finishRide(true);
    s.setPower(100);
    // A stuck reading keeps the rider rolling, so it is the idle time-out that ends it.
    ride.ticks(40, 500);
    // 40 ticks of 500 ms are exactly 20 s since the reading of 100 W, which is still within the
    // time-out. The further 10 ms go beyond it.
    QVERIFY(s.isCoolingDown());
    ride.tick(10);
    QCOMPARE(s.simulationState(), SimulationState::FINISHED);
}

void SimulationTest::coolDownWithWorkoutWaitsForTheWorkout()
{
    Simulation::SimulationConfig config;
    config.hasWorkout = true;
    Ride ride(startOn(route()), config);
    auto& s = ride.simulation;
    ride.startRiding(200);
    ride.ticks(10);
    s.finishRide(true);
    s.setPower(100);
    ride.ticks(60, 500);
    // 60 ticks of 500 ms are 30 s, well past the idle time-out. With a workout running the rider
    // is stopped but the cool-down stays open.
    QVERIFY(s.isCoolingDown());
    QCOMPARE(ride.rider.speed(), 0.0);
    ride.log.take();

    // Ride took its config by value, so changing this object has no effect until setConfig hands
    // it over. The next tick then ends the activity, as the rider is already standing still.
    config.hasWorkout = false;
    s.setConfig(config);
    ride.tick(20);
    QVERIFY(ride.log.take().contains("activityFinished"));
    QCOMPARE(s.simulationState(), SimulationState::FINISHED);
}

void SimulationTest::lapsOnALoop()
{
    // The lap starts 10 m before the line of a 5000 m loop, so the crossing comes after a few
    // ticks.
    Ride ride(startOn(route({ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(5000.0, 0.0, 100.0)}, {}, true),
                      Course::part("Last metres", 4990.0, 5000.0), true));
    auto& s = ride.simulation;
    QCOMPARE(ride.rider.distanceOnTrack(), 4990.0);
    QCOMPARE(ride.rider.lapsDone(), 0);
    ride.startRiding(300);
    ride.log.take();

    double before = ride.rider.distanceOnTrack();
    double travelled = ride.rider.distanceTravelled();
    int guard = 0;
    while (ride.rider.lapsDone() == 0 && ++guard < 1000) {
        // Both values are taken before the tick, so after the loop they hold the state just before
        // the tick that crossed the line.
        before = ride.rider.distanceOnTrack();
        travelled = ride.rider.distanceTravelled();
        ride.tick(200);
    }
    const double covered = ride.rider.distanceTravelled() - travelled;
    // The metres past the line carry over into the new lap: from 4999 m, a tick covering 1.5 m
    // would end at 0.5 m and not at 0.
    QCOMPARE(ride.rider.distanceOnTrack(), std::fmod(before + covered, 5000.0));
    QVERIFY(ride.rider.distanceOnTrack() < 10.0);
    QCOMPARE(ride.rider.lapsDone(), 1);
    // The lap clock reads 0 for the whole tick that crosses the line; the part of the tick ridden
    // after the line is not credited to the new lap.
    QCOMPARE(s.currentLapTime(), std::chrono::milliseconds(0));
    QVERIFY(s.isRiding());

    const QStringList events = ride.log.take();
    // The log was emptied after the start and riding ticks are 200 ms long, so "lapTime 0" can
    // only come from the restart at the line.
    const auto wrap = events.indexOf("lapTime 0");
    QVERIFY(wrap > 0);
    // The lap is counted before the new position is announced, so a listener that sees the
    // distance jump back already knows of the new lap.
    QCOMPARE(events.mid(wrap, 4), QStringList({"lapTime 0", "startFinishPassed", "r.lap 1", "r.onTrack"}));
    QVERIFY(!events.join(' ').contains("rideFinished"));

    // The lap clock starts again from the line.
    ride.tick(200);
    QCOMPARE(s.currentLapTime(), std::chrono::milliseconds(200));
}

void SimulationTest::finishOnlyStrictlyPastTheCourseEnd()
{
    // A dry run tells where the first riding tick lands; a course ending exactly there must
    // go on, and the next tick ends it.
    double landing = 0.0;
    {
        // Both rides start at 1000 m with the same power and tick, so they compute the same
        // landing point to the last bit. The end at 4000 m is far enough away not to matter here.
        Ride dry(startOn(route(), Course::part("Part", 1000.0, 4000.0)));
        dry.startRiding(250);
        dry.tick(20);
        landing = dry.rider.distanceOnTrack();
    }
    Ride ride(startOn(route(), Course::part("Part", 1000.0, landing)));
    ride.startRiding(250);
    ride.log.take();
    ride.tick(20);
    QCOMPARE(ride.rider.distanceOnTrack(), landing);
    QVERIFY(ride.simulation.isRiding());
    QVERIFY(!ride.log.take().contains("rideFinished 1"));

    // Standing exactly on the end is not past it, so only this second tick finishes the ride.
    ride.tick(20);
    QCOMPARE(ride.simulation.simulationState(), SimulationState::WAITING_FOR_COOLING_DOWN);
    const QStringList events = ride.log.take();
    // The finish follows the rider's movement within the tick and comes before the closing time
    // stamp, so listeners find the final position already set.
    QCOMPARE(events.mid(events.indexOf("r.inRide") + 1),
             QStringList({"state WAITING_FOR_COOLING_DOWN", "slope 0", "rideFinished 1", "simTime"}));
    QVERIFY(ride.simulation.finishTime().isValid());
}

void SimulationTest::noCourseRidesTheWholeRoute()
{
    Ride ride(startOn(route({ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(50.0, 0.0, 100.0)})));
    ride.startRiding(300);
    ride.ticks(50);
    QVERIFY(ride.simulation.isRiding());
    QVERIFY(ride.rider.distanceOnTrack() > 0.0);
    // 40 s are plenty for 50 m. The ticks after the finish must not move the rider along the
    // track, and one tick covers only centimetres at this speed, hence the upper bound of 51 m.
    ride.ticks(2000);
    QCOMPARE(ride.simulation.simulationState(), SimulationState::WAITING_FOR_COOLING_DOWN);
    QVERIFY(ride.rider.distanceOnTrack() > 50.0);
    QVERIFY(ride.rider.distanceOnTrack() < 51.0);
}

void SimulationTest::flatRideAtConstantPower_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("power");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("speed");
    // 200 W, 75 kg rider on an 8 kg road bike, on asphalt.
    QTest::newRow("10 s at 200 W") << 10 << 200 << 43.69126003110283 << 6.254545446106871;
    QTest::newRow("60 s at 200 W") << 60 << 200 << 464.8964403861981 << 9.071277188116364;
    // 500 ticks of 20 ms are 10 s. This row follows any change of the physics function, since it
    // is computed by it; the fixed numbers above are what notice such a change.
    const Reference tenSeconds = referenceRide(500, 350.0);
    QTest::newRow("10 s at 350 W") << 10 << 350 << tenSeconds.distance << tenSeconds.speed;
}

void SimulationTest::flatRideAtConstantPower()
{
    QFETCH(int, seconds);
    QFETCH(int, power);
    QFETCH(double, distance);
    QFETCH(double, speed);
    Ride ride(startOn(route()));
    ride.startRiding(power);
    ride.ticks(seconds * 50);
    // The tolerance leaves room only for rounding in long sums. On failure, 17 significant digits
    // are printed, enough to identify the double exactly.
    QVERIFY2(std::abs(ride.rider.distanceOnTrack() - distance) <= 1e-9,
             qPrintable(QString::number(ride.rider.distanceOnTrack(), 'g', 17)));
    QVERIFY2(std::abs(ride.rider.speed() - speed) <= 1e-12, qPrintable(QString::number(ride.rider.speed(), 'g', 17)));
    // The two distances agree only because startRiding skips the warm-up; ending a ridden warm-up
    // clears the distance in the ride.
    QCOMPARE(ride.rider.distanceInRide(), ride.rider.distanceTravelled());
    QCOMPARE(ride.simulation.totalRideTime(), QTime(0, 0).addSecs(seconds));
}

void SimulationTest::subStepsCarryTheRemainder()
{
    Ride ride(startOn(route()));
    ride.startRiding(200);
    // 25 ms run two steps of 10 ms and keep 5 ms. With the next 15 ms that makes 20 ms and two
    // more steps, four in all, which is what two reference ticks run. Dropping the remainder would
    // give only three.
    ride.tick(25);  // two steps, 5 ms left over
    ride.tick(15);  // two more
    const Reference reference = referenceRide(2, 200.0);
    QCOMPARE(ride.rider.speed(), reference.speed);
    QVERIFY(std::abs(ride.rider.distanceOnTrack() - reference.distance) <= 1e-12);

    // Jittery ticks still run the physics in exact 10 ms steps.
    Ride jittery(startOn(route()));
    jittery.startRiding(200);
    // 17 ms run one step and keep 7 ms; 7 + 23 = 30 ms run three. Each pair thus makes four steps,
    // and 100 ticks make 200 steps like the 100 reference ticks of two.
    for (int i = 0; i < 100; ++i)
        jittery.tick(i % 2 == 0 ? 17 : 23);
    QCOMPARE(jittery.rider.speed(), referenceRide(100, 200.0).speed);
}

void SimulationTest::shortTickLeavesTheRiderAlone()
{
    Ride ride(startOn(route()));
    ride.startRiding(200);
    ride.tick(20);
    const auto lastUpdate = ride.rider.lastUpdateTimestamp();
    QCOMPARE(lastUpdate, ride.clock.now());
    ride.log.take();
    ride.tick(5);
    // 5 ms are too short for a physics step, so the rider announces nothing and keeps his time
    // stamp. The ride and lap clocks advance all the same, to 25 ms.
    QCOMPARE(ride.log.take(), QStringList({"rideTime", "lapTime 25", "simTime"}));
    QCOMPARE(ride.rider.lastUpdateTimestamp(), lastUpdate);
}

void SimulationTest::startTrigger()
{
    // With virtual power and a cadence sensor the ride starts on cadence. Power readings are then
    // passed to the rider but do not start anything, not even 250 W.
    Simulation::SimulationConfig cadenceStart;
    cadenceStart.virtualPower = true;
    cadenceStart.cadenceSensor = true;
    QVERIFY(cadenceStart.startsOnCadence());
    Ride ride(startOn(route()), cadenceStart);
    auto& s = ride.simulation;
    QVERIFY(!s.hasReceivedPowerData());
    // A reading of zero also counts as received power data, but it does not start the warm-up.
    s.setPower(0);
    QVERIFY(s.hasReceivedPowerData());
    s.setPower(250);
    QVERIFY(s.isInitial());
    QCOMPARE(ride.rider.power(), 250);
    s.setCadence(80);
    QVERIFY(s.isWarmingUp());
    QCOMPARE(ride.rider.cadence(), 80);

    // By default it is the other way round: cadence alone and zero watts leave the state at
    // INITIAL, while a single watt is enough.
    Ride powerStart(startOn(route()));
    powerStart.simulation.setCadence(90);
    powerStart.simulation.setPower(0);
    QVERIFY(powerStart.simulation.isInitial());
    powerStart.simulation.setPower(1);
    QVERIFY(powerStart.simulation.isWarmingUp());
    powerStart.simulation.setBalance(48);
    QCOMPARE(powerStart.rider.pedalBalance(), 48);

    // A zero reading is no pedal stroke: the idle time runs from the last real one.
    powerStart.tick(2000);
    powerStart.simulation.setPower(0);
    powerStart.tick(2000);
    // 4 s have passed since the reading of 1 W, so 20 - 4 = 16 s remain. Had the zero reading
    // counted as a stroke, 18 would be left.
    QCOMPARE(powerStart.simulation.remainingIdleSeconds(), qint64(16));
}

void SimulationTest::markIntervalByState()
{
    Ride skipping(startOn(route()));
    skipping.log.take();
    // Skipping a warm-up that never began sends the same signals as ending a ridden one, including
    // the resets of speed and distance, so listeners need no special case.
    skipping.simulation.markInterval();
    QCOMPARE(skipping.log.take(), QStringList({"r.speed 0", "r.inRide 0", "warmUpFinished", "state WAITING_FOR_VIDEO",
                                               "waitingForVideo"}));

    Simulation::SimulationConfig config;
    // With this setting the simulation is past the warm-up as soon as it is constructed and waits
    // for the video.
    config.skipWarmingUp = true;
    Ride skipped(startOn(route()), config);
    QCOMPARE(skipped.simulation.simulationState(), SimulationState::WAITING_FOR_VIDEO);
    skipped.simulation.setVideoReady();
    skipped.log.take();
    skipped.simulation.markInterval();
    QCOMPARE(skipped.log.take(), QStringList());

    // The video may be ready before the warm-up ends.
    Ride early(startOn(route()));
    // The readiness is remembered without leaving INITIAL, and marking the interval then goes
    // directly to WAITING_FOR_START.
    early.simulation.setVideoReady();
    QVERIFY(early.simulation.isInitial());
    early.simulation.markInterval();
    QVERIFY(early.simulation.isWaitingForStart());
}

void SimulationTest::finishRideFromOutsideBeforeTheRide()
{
    Ride ride(startOn(route()));
    ride.simulation.setPower(200);
    ride.ticks(10);
    ride.simulation.finishRide(false);
    QVERIFY(ride.simulation.isWaitingForCoolingDown());
    // The ride itself never started, so there is no time at which it finished, although the state
    // moves on to the cool-down.
    QVERIFY(ride.simulation.finishTime().isNull());
}

void SimulationTest::invalidRouteNeverTicks()
{
    Ride ride(startOn(RealLifeVideo()));
    ride.simulation.setPower(200);
    ride.log.take();
    ride.ticks(10);
    // Not even the time stamp is sent, unlike in FINISHED or while waiting for the video, where a
    // tick still sends it.
    QCOMPARE(ride.log.take(), QStringList());
    QCOMPARE(ride.simulation.rideTime(), ut::DurationType{0});
}

void SimulationTest::wallClockSetBackTakesNoTimeAway()
{
    Ride ride(startOn(route()));
    ride.startRiding(200);
    ride.ticks(50);
    const double distance = ride.rider.distanceOnTrack();
    ride.clock.setNow(ride.clock.now() - ut::fromMilliseconds(60000));
    // The clock now reads almost a minute earlier than at the last step. The negative difference
    // counts as zero, so time and distance stand still, and the new reading becomes the base for
    // the next tick.
    ride.tick(20);
    QCOMPARE(ride.simulation.totalRideTime(), QTime(0, 0, 1));
    QCOMPARE(ride.rider.distanceOnTrack(), distance);
    // From the new reading on, time runs as before.
    ride.tick(20);
    QCOMPARE(ride.simulation.totalRideTime(), QTime(0, 0, 1, 20));
    QVERIFY(ride.rider.distanceOnTrack() > distance);
}

void SimulationTest::wallClockSetForwardAddsNoTime_data()
{
    // The rows are the three phases in which ride time runs.
    QTest::addColumn<SimulationState>("phase");
    QTest::newRow("warming up") << SimulationState::WARMING_UP;
    QTest::newRow("riding") << SimulationState::RIDING;
    QTest::newRow("cooling down") << SimulationState::COOLING_DOWN;
}

// The system clock set ten minutes ahead in the middle of a ride (by the rider, or by a time
// service correcting it) is no ten minutes ridden.
void SimulationTest::wallClockSetForwardAddsNoTime()
{
    QFETCH(SimulationState, phase);
    velorin::test::ManualClock clock;
    Cyclist rider(userWeight, bikeWeight);
    QObject parent;
    // The simulation gets the clock itself here, not just a function giving the wall time as in
    // Ride. That lets it tell time that really passed, made by advance, from a changed wall time,
    // made by setNow.
    Simulation* s = Simulation::createSimulationWithTimer(rider, {}, startOn(route()), &parent, clock);
    s->setVideoReady();
    if (phase != SimulationState::WARMING_UP)
        s->markInterval();
    // One reading serves each phase: it starts the warm-up from INITIAL, or the ride from
    // WAITING_FOR_START. The cool-down needs a finish and a second reading.
    s->setPower(200);
    if (phase == SimulationState::COOLING_DOWN) {
        s->finishRide(false);
        s->setPower(200);
    }
    QCOMPARE(s->simulationState(), phase);
    clock.advance(1s);
    const double travelled = rider.distanceTravelled();
    const ut::DurationType rideTime = s->rideTime();

    clock.setNow(clock.now() + ut::DurationType(10min));
    clock.advance(20ms);
    QCOMPARE(s->simulationState(), phase);
    QCOMPARE(s->rideTime(), rideTime + ut::DurationType(20ms));
    // Distance travelled is used because it grows in all three phases, while the place on the
    // track stands still in warm-up and cool-down. Ten minutes counted by mistake would add far
    // more than a metre.
    QVERIFY2(rider.distanceTravelled() - travelled < 1.0, qPrintable(QString::number(rider.distanceTravelled())));
    // From the new reading on, time runs as before.
    clock.advance(1s);
    QCOMPARE(s->rideTime(), rideTime + ut::DurationType(1020ms));
}

void SimulationTest::lapRideWithoutProfileKeepsADistance()
{
    // The empty list replaces the default profile. The route stays valid, but without a profile
    // its length is 0.
    const RealLifeVideo flatless = route({});
    QVERIFY(flatless.isValid());
    QCOMPARE(flatless.totalDistance(), 0.0);
    Ride ride(startOn(flatless, Course::part("Lap", 0.0, 0.0), true));
    ride.startRiding(200);
    ride.ticks(100);
    QVERIFY(ride.rider.distanceOnTrack() > 0.0);
    // Wrapping a distance by a lap length of 0 with a floating-point remainder would give NaN, and
    // that would then spread through later sums. The rider must instead keep a plain growing
    // distance.
    QVERIFY(!std::isnan(ride.rider.distanceOnTrack()));
    QVERIFY(ride.simulation.isRiding());
}

void SimulationTest::roadSectionFollowsTheRider()
{
    const std::vector<RoadSurfaceSection> sections = {
        RoadSurfaceSection(0.0, RoadSurface::ASPHALT, crr(0.004), defaultSpeedLimit),
        RoadSurfaceSection(1005.0, RoadSurface::GRAVEL, crr(0.025), 15.0)};
    Ride ride(startOn(route({ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(5000.0, 0.0, 100.0)}, sections),
                      Course::part("Part", 1000.0, 5000.0)));
    auto& s = ride.simulation;
    ride.startRiding(300);
    ride.log.take();
    // Stops at the first tick past 1005 m, so the change to gravel is in the log exactly once the
    // rider has reached it.
    while (ride.rider.distanceOnTrack() <= 1005.0)
        ride.tick(20);
    const QStringList events = ride.log.take();
    const auto change = events.indexOf("crr 0.025");
    QVERIFY(change > 0);
    // Slope, rolling resistance and surface are announced in this order, so whoever hears the new
    // surface can already read the matching resistance.
    QCOMPARE(events.mid(change - 1, 3), QStringList({"slope 0", "crr 0.025", "surface GRAVEL"}));
    QCOMPARE(s.currentRoadSurface(), RoadSurface::GRAVEL);
    QCOMPARE(s.currentCrr(), crr(0.025));
    QCOMPARE(s.currentRoadSection().surface, RoadSurface::GRAVEL);

    // Finishing puts the announced road back to default asphalt for the cool-down. Only the lookup
    // by position, currentRoadSection, keeps answering gravel.
    s.finishRide(false);
    QCOMPARE(ride.log.take(), QStringList({"state WAITING_FOR_COOLING_DOWN", "crr 0.004", "surface ASPHALT",
                                           "slope 0", "rideFinished 0"}));
    // The lookup still answers for where the rider stands.
    QCOMPARE(s.currentRoadSection().surface, RoadSurface::GRAVEL);
}

void SimulationTest::courseStartPlacesTheRider()
{
    const std::vector<RoadSurfaceSection> sections = {
        RoadSurfaceSection(0.0, RoadSurface::ASPHALT, crr(0.004), defaultSpeedLimit),
        RoadSurfaceSection(2000.0, RoadSurface::COBBLESTONES_HARD, crr(0.0065), 15.0)};
    Ride ride(startOn(route({ProfileEntry(0.0, 4.0, 100.0), ProfileEntry(5000.0, 0.0, 300.0)}, sections),
                      Course::part("Cobbles", 2500.0, 4000.0)));
    QCOMPARE(ride.rider.distanceOnTrack(), 2500.0);
    // The profile climbs 4 % from 100 m, so at 2500 m the height is 100 + 2500 * 0.04 = 200 m. The
    // position carries the same height, and the latitude lies halfway along the track.
    QCOMPARE(ride.rider.altitude(), 200.0);
    QCOMPARE(ride.rider.geoPosition().altitude(), 200.0);
    QCOMPARE(ride.rider.geoPosition().latitude(), 47.0225);
    QCOMPARE(ride.simulation.currentRoadSurface(), RoadSurface::COBBLESTONES_HARD);
    QCOMPARE(ride.rider.lapsDone(), 0);

    // The warm-up is ridden on default asphalt and on the flat; the ride gets the course's road.
    ride.simulation.setPower(200);
    ride.log.take();
    ride.tick(20);
    QCOMPARE(ride.simulation.currentRoadSurface(), RoadSurface::ASPHALT);
    QVERIFY(ride.log.take().contains("slope 0"));
    ride.simulation.markInterval();
    ride.simulation.setVideoReady();
    ride.simulation.setPower(200);
    // The slope of the course is announced at the start itself, before the first riding tick.
    QVERIFY(ride.log.take().contains("slope 4"));
    ride.tick(20);
    QCOMPARE(ride.simulation.currentRoadSurface(), RoadSurface::COBBLESTONES_HARD);
}

void SimulationTest::aRouteWithoutCoordinatesLeavesTheRiderNowhere()
{
    // The rider climbs, but the route has no track: his height is his own, and his position
    // stays the one empty position, so what watches it sees no change at every step.
    const RealLifeVideo climb = route({ProfileEntry(0.0, 4.0, 100.0), ProfileEntry(5000.0, 0.0, 300.0)});
    // Takes away the track but keeps the profile, so height can still be computed while a position
    // cannot.
    Ride ride(startOn(climb.withTrack({}, {})));
    ride.startRiding(300);
    ride.ticks(50);
    const double altitude = ride.rider.altitude();
    const GeoPosition position = ride.rider.geoPosition();
    ride.ticks(50);
    QVERIFY(ride.rider.altitude() > altitude);
    QVERIFY(!ride.rider.geoPosition().isValid());
    // The rider has climbed between the two readings. Equality therefore shows that his height is
    // not written into the empty position, which would make it a new value at each step.
    QCOMPARE(ride.rider.geoPosition(), position);
    QCOMPARE(position, GeoPosition());
}

void SimulationTest::elevationCorrectionAddsPower()
{
    Simulation::SimulationConfig config;
    // The correction is a share added to the power: 200 W * 1.1 = 220 W, the power given to the
    // reference. It applies on the flat too, as this route has no climb.
    config.elevationCorrection = 0.1;
    Ride ride(startOn(route()), config);
    ride.startRiding(200);
    ride.ticks(500);
    const Reference reference = referenceRide(500, 220.0);
    QVERIFY(std::abs(ride.rider.distanceOnTrack() - reference.distance) <= 1e-9);
}

void SimulationTest::configText()
{
    Simulation::SimulationConfig config;
    config.virtualPower = true;
    // The text shows one decimal, so 0.05 appears as 0.1. The workout flag set below is not part
    // of the text.
    config.elevationCorrection = 0.05;
    config.skipWarmingUp = true;
    config.hasWorkout = true;
    QCOMPARE(config.toString(),
             QStringLiteral("virtual power: yes, cadence sensor: no, elevationCorrection: 0.1, skipWarmingUp: yes"));
    // Virtual power alone does not switch the start to cadence; the cadence sensor must be there
    // as well.
    QVERIFY(!config.startsOnCadence());
}

void SimulationTest::createdWithPreciseTimer()
{
    velorin::test::ManualClock clock;
    Cyclist rider(userWeight, bikeWeight);
    // The parent owns the simulation and deletes it. Declared last, it is destroyed first, so the
    // simulation goes while clock and rider still exist.
    QObject parent;
    Simulation* s = Simulation::createSimulationWithTimer(rider, {}, startOn(route()), &parent, clock);
    QCOMPARE(s->parent(), &parent);
    const auto timers = clock.runningTimers();
    QCOMPARE(timers.size(), std::size_t(1));
    QCOMPARE(timers.front().interval, ut::DurationType(20ms));
    QCOMPARE(timers.front().precision, ut::TimerPrecision::Precise);
    QVERIFY(!timers.front().singleShot);

    // Every 20 ms a step at the clock's time.
    QSignalSpy steps(s, &Simulation::simulationTimeChanged);
    // The first step comes a full interval after creation, not at once.
    clock.advance(19ms);
    QCOMPARE(steps.count(), 0);
    clock.advance(1ms);
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.last().first().value<ut::TimestampType>(), clock.now());
    clock.advance(1s);
    // One step so far plus 1000 / 20 = 50 more. The clock must fire the timer for each interval it
    // passes, not once per advance.
    QCOMPARE(steps.count(), 51);
}

void SimulationTest::rideTimeStaysValidPastADay()
{
    // A lap ride on purpose: the route is only 5000 m long, and without laps the ride would finish
    // long before a day is over.
    Ride ride(startOn(route(), Course(), true));
    ride.startRiding(150);
    QSignalSpy rideTime(&ride.simulation, &Simulation::rideTimeChanged);
    const std::int64_t dayAndAHour = 25 * 3'600'000;

    // A single tick of 25 h still runs the physics in 10 ms steps, about nine million of them, so
    // this test takes longer than the others.
    ride.tick(dayAndAHour + 1500);
    QCOMPARE(ride.simulation.rideTime(), ut::fromMilliseconds(dayAndAHour + 1500));
    QCOMPARE(ride.simulation.activityDurationMs(), dayAndAHour + 1500);
    // As a time of day the ride time wraps round past midnight instead of turning invalid.
    QCOMPARE(ride.simulation.totalRideTime(), QTime(1, 0, 1, 500));
    QCOMPARE(rideTime.last().at(0).toTime(), QTime(1, 0, 1, 500));

    ride.simulation.finishRide(false);
    // The finish time wraps in the same way, so it stays valid and cannot be mistaken for the null
    // time of a ride that never started.
    QCOMPARE(ride.simulation.finishTime(), QTime(1, 0, 1, 500));
}

// Runs with a core application and without a display. The moc output has to be included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(SimulationTest)
#include "tst_simulation.moc"
