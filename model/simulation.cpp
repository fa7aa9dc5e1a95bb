/*
 * Turns passing time and sensor readings into the rider's speed, position and phase of the ride.
 * Each simulationStep() measures the time since the last one, adds it to the ride clocks and
 * integrates the physics, then writes the outcome to the shared Cyclist. Power and cadence
 * readings set the rider's input and, through onPedalStroke(), also start the warm-up, the ride
 * and the cool-down. Between those phases the state machine waits and the clocks stand still.
 * Listeners follow by signals, many of them sent in the middle of an update, so the order of the
 * statements matters to them.
 */
#include "model/simulation.h"

#include "core/logging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace velorin::model {

namespace {

namespace ut = util::time;

constexpr ut::DurationType stepInterval = ut::fromMilliseconds(20);
constexpr ut::DurationType subStep = ut::fromMilliseconds(10);
// The same length as subStep, as the plain number the physics takes. The two must change together,
// or each sub-step would use up one length of time and move the rider by another.
constexpr std::int64_t subStepMilliseconds = 10;
// After this long without a pedal stroke the warm-up or cool-down counts down aloud.
constexpr std::int64_t idleAnnouncementMs = 3000;

// A ride time as a time of day. A ride of a day or more wraps round past midnight like
// every clock text of the ride, rather than turning into an invalid time whose texts are
// empty.
QTime asTime(ut::DurationType duration)
{
    constexpr std::int64_t millisecondsPerDay = 86'400'000;
    const std::int64_t milliseconds = ut::toMilliseconds(duration) % millisecondsPerDay;
    // The remainder keeps the sign of the duration, so a negative one is lifted by a day: 25 hours
    // give 01:00:00, and minus one second gives 23:59:59.
    return QTime::fromMSecsSinceStartOfDay(
        static_cast<int>(milliseconds < 0 ? milliseconds + millisecondsPerDay : milliseconds));
}

RoadSurfaceSection defaultSection()
{
    return RoadSurfaceSection(0.0, RoadSurface::ASPHALT, rollingResistanceFor(0, RoadSurface::ASPHALT),
                              maxSpeedForSurface(RoadSurface::ASPHALT));
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

QString simulationStateName(SimulationState state)
{
    // Indexed by the enum's value, so the order must match SimulationState. A value outside the
    // table is shown as its number.
    static constexpr std::array<const char*, 8> names = {
        "INITIAL", "WARMING_UP", "WAITING_FOR_VIDEO", "WAITING_FOR_START",
        "RIDING", "WAITING_FOR_COOLING_DOWN", "COOLING_DOWN", "FINISHED",
    };
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? QString::fromLatin1(names[index]) : QString::number(int(state));
}

QString Simulation::SimulationConfig::toString() const
{
    // Qt hands the arguments to the markers in ascending order of their numbers, so the gap at %3
    // does no harm: the third argument fills %4.
    return QStringLiteral("virtual power: %1, cadence sensor: %2, elevationCorrection: %4, skipWarmingUp: %5")
        .arg(yesNo(virtualPower), yesNo(cadenceSensor), QString::number(elevationCorrection, 'f', 1),
             yesNo(skipWarmingUp));
}

// The start mode is fixed here from the configuration. Nobody can be connected to the signals yet,
// so after a skipped warm-up the owner learns of the waiting state by reading simulationState().
Simulation::Simulation(Cyclist& cyclist, const SimulationConfig& config, const RideStartModel& startModel,
                       ClockFunction clock, QObject* parent, SteadyClockFunction steadyClock)
    : QObject(parent), m_config(config),
      m_startMode(config.startsOnCadence() ? StartMode::Cadence : StartMode::Power), m_cyclist(cyclist),
      m_startModel(startModel), m_clock(std::move(clock)),
      m_steadyClock(steadyClock ? std::move(steadyClock)
                                : SteadyClockFunction([this] { return m_clock().time_since_epoch(); })),
      m_route(startModel.realLifeVideo()),
      m_course(startModel.course()), m_sections(startModel.realLifeVideo().roadSurfaceSections()),
      m_currentSection(defaultSection())
{
    qCDebug(lcUtil).noquote() << "Simulation started with config:" << m_config.toString();
    if (m_config.skipWarmingUp)
        finishWarmingUp();
    resetToCourseStart();
}

// The parent owns the simulation; with a null parent the caller has to delete it. The timer sets
// only how often a step is taken, not how long it counts: after a timeout that comes 50 ms late in
// all, the step makes up for it with five sub-steps.
Simulation* Simulation::createSimulationWithTimer(Cyclist& cyclist, const SimulationConfig& config,
                                                  const RideStartModel& startModel, QObject* parent,
                                                  const ut::Clock& clock)
{
    auto* simulation = new Simulation(cyclist, config, startModel, [&clock] { return clock.now(); }, parent,
                                      [&clock] { return clock.steadyNow(); });
    ut::Timer* timer = clock.createTimer(simulation, ut::TimerPrecision::Precise);
    timer->setInterval(stepInterval);
    connect(timer, &ut::Timer::timeout, simulation, &Simulation::simulationStep);
    timer->start();
    return simulation;
}

QTime Simulation::totalRideTime() const
{
    return asTime(m_totalRideTime);
}

std::int64_t Simulation::activityDurationMs() const
{
    // The total runs through warm-up, ride and cool-down, so the warm-up is taken off: 900 s in
    // total with 300 s of warm-up give 600,000 ms.
    return ut::toMilliseconds(m_totalRideTime - m_warmUpTime);
}

QTime Simulation::finishTime() const
{
    if (m_finishTime.count() <= 0)
        return QTime();
    return asTime(m_finishTime);
}

std::chrono::milliseconds Simulation::currentLapTime() const
{
    return std::chrono::milliseconds(ut::toMilliseconds(m_lapTime));
}

std::int64_t Simulation::remainingIdleSeconds() const
{
    // Rounded down to whole seconds: after 3,400 ms without a stroke 16 are left. Past the timeout
    // it stays at 0.
    return std::max<std::int64_t>(0, (idleTimeoutMs - m_idleDurationMs) / 1000);
}

RoadSurfaceSection Simulation::currentRoadSection() const
{
    // Looked up by position whatever the state, unlike currentRoadSurface(), which
    // updateRoadSection() sets to plain asphalt outside the ride.
    return sectionAt(m_cyclist.distanceOnTrack());
}

bool Simulation::isTimeRunning() const
{
    return m_state == SimulationState::WARMING_UP || m_state == SimulationState::RIDING
        || m_state == SimulationState::COOLING_DOWN;
}

int Simulation::ridePhase() const
{
    // Compares by the order of the enum's values, as isRideOver() does, so a new state has to be
    // put in its place in the sequence.
    if (m_state < SimulationState::RIDING)
        return 0;
    return m_state == SimulationState::RIDING ? 1 : 2;
}

void Simulation::setConfig(const SimulationConfig& config)
{
    qCDebug(lcUtil).noquote() << "New simulation configuration set" << config.toString();
    // The correction and the workout flag count from the next step on. The start mode and the
    // skipped warm-up were settled in the constructor and do not change here.
    m_config = config;
}

void Simulation::simulationStep()
{
    if (!m_route.isValid())
        return;
    // Taken in the waiting states too, so that time spent waiting is used up and not credited to
    // the phase that follows. The clocks advance before the physics, because a ride that ends in
    // this step takes its finish time from them.
    const ut::DurationType dt = takeTimePassed();
    if (isTimeRunning()) {
        advanceTimes(dt);
        advance(dt);
    }
    emit simulationTimeChanged(m_simulationTime);
}

// Returns the time since the previous call and moves both reference readings on. With 20 ms on the
// steady clock, a wall clock set an hour ahead still gives 20 ms, and one set back gives 0. The
// first call has no earlier reading to measure from, so its result is no ride time;
// resetSimulationTime() discards it when a phase starts.
ut::DurationType Simulation::takeTimePassed()
{
    const ut::TimestampType now = m_clock();
    const ut::DurationType steadyNow = m_steadyClock();
    // A wall clock set back must not take ride time away or run the physics backwards,
    // and one set forward must not add the jump as time ridden: a tick counts no more
    // than the steady clock saw pass.
    const ut::DurationType passed = std::clamp(now - m_wallTime, ut::DurationType{0},
                                               std::max(steadyNow - m_steadyTime, ut::DurationType{0}));
    // The race places the earlier rides and the coach by this time, so it follows the time
    // that passed rather than the wall clock: a clock set during the ride moves none of them.
    m_simulationTime = m_wallTime == ut::TimestampType{} ? now : m_simulationTime + passed;
    m_wallTime = now;
    m_steadyTime = steadyNow;
    return passed;
}

void Simulation::setVideoReady()
{
    qCDebug(lcUtil) << "Video ready. Ride can begin when warming up is complete.";
    // Remembered, since the video may be ready before the warm-up ends; finishWarmingUp() then
    // skips the wait for it.
    m_videoReady = true;
    if (m_state == SimulationState::WAITING_FOR_VIDEO) {
        goToState(SimulationState::WAITING_FOR_START);
        emit waitingForStart();
    }
}

// The state changes first, so that updateRoadSection() picks the flat asphalt of the time after
// the ride. The finish time is stored after simulationStateChanged but before rideFinished, so a
// directly connected listener that needs it has to use the latter.
void Simulation::finishRide(bool riddenToEnd)
{
    goToState(SimulationState::WAITING_FOR_COOLING_DOWN);
    m_finishTime = m_totalRideTime - m_warmUpTime;
    updateRoadSection();
    emit currentSlopeChanged(0.0);
    emit rideFinished(riddenToEnd);
}

// Only a reading above 0 counts as a pedal stroke, and only when power is the start mode; the
// rider gets the value either way, zero included.
void Simulation::setPower(int power)
{
    m_hasReceivedPowerData = true;
    if (power > 0 && m_startMode == StartMode::Power)
        onPedalStroke();
    m_cyclist.setPower(power);
}

void Simulation::setCadence(int cadenceRpm)
{
    if (cadenceRpm > 0 && m_startMode == StartMode::Cadence)
        onPedalStroke();
    m_cyclist.setCadence(cadenceRpm);
}

void Simulation::onPowerLost()
{
    m_cyclist.clearPowerReading();
}

void Simulation::onCadenceLost()
{
    m_cyclist.clearCadenceReading();
}

void Simulation::setHeartRate(int heartRate)
{
    m_cyclist.setHeartRate(heartRate);
}

void Simulation::setBalance(int leftPercent)
{
    m_cyclist.setBalance(leftPercent);
}

void Simulation::setUsingVirtualSpeed(bool usingVirtualSpeed)
{
    m_usingVirtualSpeed = usingVirtualSpeed;
    emit usingVirtualSpeedChanged(usingVirtualSpeed);
}

// Before the ride the same command ends the warm-up, even one that has not begun. In the waiting
// states and after the ride it does nothing.
void Simulation::markInterval()
{
    if (m_state == SimulationState::INITIAL || m_state == SimulationState::WARMING_UP)
        finishWarmingUp();
    else if (m_state == SimulationState::RIDING)
        emit intervalMarked();
}

// Does not check whether the step from one state to the next makes sense; that is up to the
// callers. The new state is stored before the signal, so listeners already read it, and going to
// the current state sends nothing.
void Simulation::goToState(SimulationState state)
{
    if (state == m_state)
        return;
    qCDebug(lcUtil).noquote() << "Simulation going to state" << simulationStateName(state);
    m_state = state;
    emit simulationStateChanged(state);
}

// Moves the time references to now and drops the time passed, so a new phase does not start with
// the rest of the wait before it.
void Simulation::resetSimulationTime()
{
    takeTimePassed();
    emit simulationTimeChanged(m_simulationTime);
}

void Simulation::onPedalStroke()
{
    // Noted before the state changes, so a warm-up or cool-down begins with a fresh idle time.
    // While riding, a stroke does nothing but this.
    m_lastPedalTime = m_steadyClock();
    switch (m_state) {
    case SimulationState::INITIAL:
        startWarmingUp();
        break;
    case SimulationState::WAITING_FOR_START:
        startRiding();
        break;
    case SimulationState::WAITING_FOR_COOLING_DOWN:
        startCoolingDown();
        break;
    default:
        break;
    }
}

void Simulation::startWarmingUp()
{
    qCDebug(lcUtil) << "Initiating warm up";
    goToState(SimulationState::WARMING_UP);
    resetSimulationTime();
    emit warmUpStarted();
}

// Clears the speed and the distance in the ride, so the ride starts from a standstill. It does not
// start by itself: from WAITING_FOR_START it takes another pedal stroke.
void Simulation::finishWarmingUp()
{
    qCDebug(lcUtil) << "Warming up finished";
    m_cyclist.setSpeed(0.0);
    m_cyclist.resetDistanceInRideToZero();
    emit warmUpFinished();
    if (m_videoReady) {
        goToState(SimulationState::WAITING_FOR_START);
        emit waitingForStart();
    } else {
        goToState(SimulationState::WAITING_FOR_VIDEO);
        emit waitingForVideo();
    }
}

void Simulation::startRiding()
{
    goToState(SimulationState::RIDING);
    resetSimulationTime();
    // Sent at once, so listeners have the slope at the start before the first physics step reports
    // one.
    emit currentSlopeChanged(m_route.slopeAt(m_cyclist.distanceOnTrack()));
    emit rideStarted();
}

void Simulation::startCoolingDown()
{
    goToState(SimulationState::COOLING_DOWN);
    resetSimulationTime();
    emit coolingDownStarted();
}

void Simulation::resetToCourseStart()
{
    m_totalRideTime = ut::DurationType{0};
    emit rideTimeChanged(asTime(m_totalRideTime));
    m_warmUpTime = ut::DurationType{0};
    m_accumulator = ut::DurationType{0};
    m_lapTime = ut::DurationType{0};
    emit currentLapTimeChanged(std::chrono::milliseconds(0));
    m_idleDurationMs = 0;
    m_cyclist.setSpeed(0.0);
    m_cyclist.resetDistanceOnTrack(0.0);
    // Without a valid route there is no altitude or position to look up, and the rider stays at
    // distance 0.
    if (!m_route.isValid())
        return;
    const bool courseChosen = m_course.type() != Course::NoCourse;
    const double start = courseChosen ? m_course.startDistance() : 0.0;
    if (courseChosen)
        m_cyclist.resetDistanceOnTrack(start);
    // Without a chosen course the rider still stands on the route: left at altitude 0, the
    // first step would lift him to the route's start and count that as climb.
    const double altitude = m_route.altitudeAt(start);
    m_cyclist.setAltitude(altitude);
    m_cyclist.setGeoPosition(riderPositionAt(start, altitude));
    if (courseChosen)
        m_currentSection = sectionAt(start);
}

// Warm-up time goes into the total and the warm-up clock, later time into the total and the lap:
// 300 s of warm-up and 60 s of riding give a total of 360 s and a lap of 60 s.
void Simulation::advanceTimes(ut::DurationType dt)
{
    m_totalRideTime += dt;
    emit rideTimeChanged(asTime(m_totalRideTime));
    if (m_state == SimulationState::WARMING_UP)
        m_warmUpTime += dt;
    else
        m_lapTime += dt;
    emit currentLapTimeChanged(currentLapTime());
}

void Simulation::advance(ut::DurationType dt)
{
    // Measured on the steady clock, so that a wall clock set forward does not end the warm-up
    // or the cool-down of a rider who is pedalling.
    updateIdleDuration(ut::toMilliseconds(m_steadyClock() - m_lastPedalTime));

    const Integration result = integrate(dt);
    // Less than one sub-step has gathered, and it stays in the accumulator for the next call.
    // Going on would report a gradient of 0 that was never looked up.
    if (result.steps == 0)
        return;

    const bool restingPhase = m_state == SimulationState::WARMING_UP || m_state == SimulationState::COOLING_DOWN;
    // An invalid result or a rider idle for more than 20 s stops the rider and ends the warm-up
    // or, without a workout, the cool-down. While riding, idling has no effect and an invalid
    // result only sets the speed to 0.
    if (!result.valid || (restingPhase && m_idleDurationMs > idleTimeoutMs)) {
        m_cyclist.setSpeed(0.0);
        if (m_state == SimulationState::WARMING_UP) {
            finishWarmingUp();
        } else if (m_state == SimulationState::COOLING_DOWN && !m_config.hasWorkout) {
            goToState(SimulationState::FINISHED);
            emit activityFinished();
        }
    } else {
        m_cyclist.setSpeed(result.speed);
        // Warm-up and cool-down add to the distance travelled but leave the rider where he is on
        // the route.
        if (m_state == SimulationState::RIDING) {
            advanceDistanceOnTrack(result.distance);
            const double position = m_cyclist.distanceOnTrack();
            const double altitude = m_route.altitudeAt(position);
            m_cyclist.setAltitude(altitude);
            m_cyclist.setGeoPosition(riderPositionAt(position, altitude));
        }
        m_cyclist.increaseDistanceTravelled(result.distance);
        // The end has to be passed, not just reached. finishRide() announces a slope of 0 itself,
        // so this step's gradient must not be sent after it.
        if (m_state == SimulationState::RIDING && m_cyclist.distanceOnTrack() > courseEndDistance()
            && !m_startModel.isLapRide()) {
            finishRide(true);
        } else {
            emit currentSlopeChanged(result.gradient);
            updateRoadSection();
        }
    }
    m_cyclist.setLastUpdateTimestamp(m_clock());
}

GeoPosition Simulation::riderPositionAt(double distance, double altitude) const
{
    GeoPosition placed = m_route.geoPositionAt(distance);
    // On a route without coordinates the rider is nowhere: a height there means nothing (Qt
    // drops it too from a coordinate without a place), and left out, every step shares the
    // one empty position instead of making a coordinate of its own.
    if (!placed.isValid())
        return placed;
    return std::move(placed).withAltitude(altitude);
}

// Splits the time into sub-steps and keeps the rest: 25 ms give two and leave 5 ms, and another 25
// ms then give three. The rider is only read here; advance() writes the result. Distance adds up
// over the sub-steps, while speed, validity and gradient are those of the last one.
Simulation::Integration Simulation::integrate(ut::DurationType dt)
{
    Integration result;
    result.speed = m_cyclist.speed();
    // A correction of 0.1 turns 200 W into 220 W.
    const double power = m_cyclist.power() * (1.0 + m_config.elevationCorrection);
    const bool riding = m_state == SimulationState::RIDING;
    m_accumulator += dt;
    while (m_accumulator >= subStep) {
        m_accumulator -= subStep;
        // Includes the distance covered so far in this call, so a change of slope or surface takes
        // effect at the right sub-step.
        const double position = m_cyclist.distanceOnTrack() + result.distance;
        const RoadSurfaceSection section = sectionAt(position);
        // Warm-up and cool-down are ridden on the flat.
        const double gradient = riding ? m_route.slopeAt(position) : 0.0;
        const CyclingStepResult step =
            cyclingPhysicsStep(subStepMilliseconds, result.speed, m_cyclist.totalMass(), power, gradient,
                               section.rollingResistance, m_route.bikeKind(), section.speedLimit);
        ++result.steps;
        result.speed = step.speed;
        result.valid = step.valid;
        result.distance += step.distance;
        result.gradient = gradient;
        result.rollingResistance = section.rollingResistance;
    }
    return result;
}

void Simulation::advanceDistanceOnTrack(double distance)
{
    const double previous = m_cyclist.distanceOnTrack();
    double next = previous + distance;
    const double total = m_route.totalDistance();
    // On a loop of 5000 m, 4999.9 m plus 0.3 m wraps to 0.2 m. Being less than before, that marks
    // the line as passed and starts a new lap. The check on the total keeps fmod from dividing by
    // zero.
    if (m_startModel.isLapRide() && total > 0.0) {
        next = std::fmod(next, total);
        if (next < previous) {
            m_lapTime = ut::DurationType{0};
            emit currentLapTimeChanged(std::chrono::milliseconds(0));
            emit startFinishPassed();
        }
    }
    // Set after the signals, so a directly connected listener to startFinishPassed still reads the
    // position before the line.
    m_cyclist.setDistanceOnTrack(next);
}

void Simulation::updateRoadSection()
{
    const RoadSurfaceSection candidate =
        m_state == SimulationState::RIDING ? sectionAt(m_cyclist.distanceOnTrack()) : defaultSection();
    // This runs after nearly every step, so the signals go out only when the section differs.
    if (candidate == m_currentSection)
        return;
    qCDebug(lcUtil) << "Updating current road section" << candidate.rollingResistance.value()
                    << int(candidate.surface);
    m_currentSection = candidate;
    emit currentCrrChanged(m_currentSection.rollingResistance);
    emit currentRoadSurfaceChanged(m_currentSection.surface);
}

void Simulation::updateIdleDuration(std::int64_t milliseconds)
{
    const bool restingPhase = m_state == SimulationState::WARMING_UP || m_state == SimulationState::COOLING_DOWN;
    // The old idle time is checked too, so that a rider who pedals again gets one last
    // announcement with the count restored: from 5,000 ms back to 100 ms it reports 19 s. It
    // therefore has to be worked out before the member is overwritten.
    const bool announce = restingPhase && (milliseconds > idleAnnouncementMs || m_idleDurationMs > idleAnnouncementMs);
    m_idleDurationMs = milliseconds;
    if (announce)
        emit remainingIdleDurationSecondsChanged(
            std::chrono::seconds(std::max<std::int64_t>(0, (idleTimeoutMs - milliseconds) / 1000)), m_state);
}

RoadSurfaceSection Simulation::sectionAt(double distance) const
{
    return m_sections.sectionAt(distance);
}

double Simulation::courseEndDistance() const
{
    // Without a chosen course the rider rides the whole route; a course end of 0 would end
    // the ride on its first metre.
    return m_course.type() == Course::NoCourse ? m_route.totalDistance() : m_course.endDistance();
}

} // namespace velorin::model

#include "moc_simulation.cpp"
