/*
 * Records a ride as a series of samples, one each second from a timer and extra ones when the
 * simulation reports an event. Each sample reads the rider's current values, goes into the
 * activity file unless its type is OTHER, and is then emitted. Events also split the file into
 * segments, and the order of sampling and splitting decides which segment a boundary sample falls
 * in. The simulation is read at each sample, so it must stay alive while the timer runs.
 */
#include "model/ridesampler.h"

namespace velorin::model {

namespace {

constexpr util::time::DurationType sampleInterval = util::time::fromMilliseconds(1000);

} // namespace

RideSampler::RideSampler(const RideStartModel& startModel, Simulation* simulation, bool real, QObject* parent,
                         const util::time::Clock& clock)
    : QObject(parent), m_startModel(startModel), m_simulation(simulation), m_clock(clock),
      m_timer(clock.createTimer(this)),
      m_activityFile(startModel.realLifeVideo().name(), startModel.course().name(),
                     util::time::toDateTime(clock.now()), real)
{
    connect(m_timer, &util::time::Timer::timeout, this, &RideSampler::takeSample);
    connect(simulation, &Simulation::intervalMarked, this, &RideSampler::onIntervalMarked);
    connect(simulation, &Simulation::startFinishPassed, this, &RideSampler::onStartFinishPassed);
    connect(simulation, &Simulation::rideStarted, this, &RideSampler::onRideStarted);
    connect(simulation, &Simulation::rideFinished, this, &RideSampler::onRideFinished);
    connect(simulation, &Simulation::activityFinished, this, &RideSampler::onActivityFinished);
    m_timer->start(sampleInterval);
}

ActivitySample::Type RideSampler::sampleTypeForState(SimulationState state)
{
    // States not named here become OTHER, which takeSampleOfType() emits but does not store.
    switch (state) {
    case SimulationState::WARMING_UP:
        return ActivitySample::WARMING_UP;
    case SimulationState::RIDING:
        return ActivitySample::RIDING;
    case SimulationState::COOLING_DOWN:
        return ActivitySample::COOLING_DOWN;
    default:
        return ActivitySample::OTHER;
    }
}

void RideSampler::takeSample()
{
    takeSampleOfType(sampleTypeForState(m_simulation->simulationState()));
}

void RideSampler::takeSampleOfType(ActivitySample::Type type)
{
    const Cyclist& rider = m_simulation->cyclist();
    // A sample carries two times: the simulation's ride time in milliseconds and, as its
    // timestamp, the reading of the injected clock.
    ActivitySample sample = ActivitySample::atTime(util::time::toMilliseconds(m_simulation->rideTime()));
    sample.setTimestamp(m_clock.now())
        .setType(type)
        .setAltitude(rider.altitude())
        .setDistanceTravelled(rider.distanceTravelled())
        .setDistanceOnTrack(rider.distanceOnTrack())
        .setSpeed(rider.speed())
        .setGeoPosition(rider.geoPosition())
        .setCadence(rider.recordedCadence())
        .setHeartRate(rider.heartRate())
        .setPower(rider.recordedPower())
        .setPedalBalance(rider.pedalBalance())
        .setLapsDone(rider.lapsDone());
    if (type != ActivitySample::OTHER)
        m_activityFile.addSample(sample);
    emit sampleTaken(sample);
}

void RideSampler::onIntervalMarked()
{
    // Marks outside the ride proper are ignored, so warming up and cooling down are not split by
    // them.
    if (m_simulation->simulationState() != SimulationState::RIDING)
        return;
    // The sample comes before the split so that the segment being closed reaches up to the mark.
    takeSample();
    m_activityFile.startNewSegment(ActivitySegment::MANUAL);
}

void RideSampler::onStartFinishPassed()
{
    if (m_simulation->simulationState() != SimulationState::RIDING)
        return;
    takeSample();
    m_activityFile.startNewSegment(ActivitySegment::LOCATION);
}

void RideSampler::onRideStarted()
{
    // Here the segment is opened first, so the first riding sample belongs to it and not to the
    // warm-up. A course starting at 0 m opens a LOCATION segment, one starting at 500 m a MANUAL
    // one.
    m_activityFile.startNewSegment(m_startModel.course().startDistance() <= 0.0 ? ActivitySegment::LOCATION
                                                                              : ActivitySegment::MANUAL);
    // The type is given outright so that this sample counts as riding whatever state the
    // simulation reports at this moment.
    takeSampleOfType(ActivitySample::RIDING);
}

void RideSampler::onRideFinished(bool riddenToEnd)
{
    // Taken before the new segment begins, so the ride's last values stay with the ride, again as
    // RIDING regardless of the current state.
    takeSampleOfType(ActivitySample::RIDING);
    m_activityFile.startNewSegment(riddenToEnd ? ActivitySegment::MANUAL : ActivitySegment::LOCATION);
}

void RideSampler::onActivityFinished()
{
    // A last sample catches what happened since the previous tick; after the stop the timer takes
    // no more.
    takeSample();
    m_timer->stop();
}

void RideSampler::onRrIntervalMeasured(int rrMs)
{
    const SimulationState state = m_simulation->simulationState();
    // Heartbeat intervals are kept in the same three states in which samples are stored, and
    // dropped in all others.
    if (state == SimulationState::WARMING_UP || state == SimulationState::RIDING
        || state == SimulationState::COOLING_DOWN)
        m_activityFile.addRrInterval(rrMs);
}

} // namespace velorin::model

#include "moc_ridesampler.cpp"
