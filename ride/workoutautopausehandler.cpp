#include "ride/workoutautopausehandler.h"

#include "ride/workoutplayer.h"

namespace velorin::ride {

namespace {

// A rider needs a moment to get going after the start.
constexpr util::time::DurationType gracePeriod{10 * util::time::ticksPerSecond};

} // namespace

WorkoutAutoPauseHandler::WorkoutAutoPauseHandler(WorkoutPlayer* workoutPlayer,
                                                 util::time::DurationType inactivityLimit, QObject* parent)
    : QObject(parent)
    , m_workoutPlayer(workoutPlayer)
    , m_inactivityLimit(inactivityLimit)
{
}

void WorkoutAutoPauseHandler::setPowerMeasured(int power)
{
    noteActivity(power);
}

void WorkoutAutoPauseHandler::setCadenceMeasured(int cadence)
{
    noteActivity(cadence);
}

// A dead sensor reports zeros; only a value above 0 says the rider pedals.
void WorkoutAutoPauseHandler::noteActivity(int value)
{
    if (value > 0)
        m_lastActivityTime = m_lastSimulationTime;
}

void WorkoutAutoPauseHandler::setSimulationTime(util::time::TimestampType simulationTime)
{
    m_lastSimulationTime = simulationTime;
    if (m_workoutPlayer->workoutTime() > gracePeriod && !m_workoutPlayer->finished())
        m_workoutPlayer->setPaused(m_lastActivityTime <= simulationTime - m_inactivityLimit);
}

} // namespace velorin::ride

#include "moc_workoutautopausehandler.cpp"
