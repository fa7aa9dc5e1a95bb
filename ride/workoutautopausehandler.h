#pragma once

#include "core/clock.h"

#include <QObject>

namespace velorin::ride {

class WorkoutPlayer;

// Holds the workout while the rider does not pedal: when neither power nor cadence has
// come in for the inactivity limit the player is paused, and the next simulation time
// after pedalling resumes it. The first seconds of a workout are left alone, so a rider
// still clipping in is not paused at once, and so is a finished workout.
class WorkoutAutoPauseHandler : public QObject {
    Q_OBJECT

public:
    WorkoutAutoPauseHandler(WorkoutPlayer* workoutPlayer, util::time::DurationType inactivityLimit,
                            QObject* parent = nullptr);

public slots:
    void setPowerMeasured(int power);
    void setCadenceMeasured(int cadence);
    void setSimulationTime(velorin::util::time::TimestampType simulationTime);

private:
    void noteActivity(int value);

    WorkoutPlayer* m_workoutPlayer;
    util::time::DurationType m_inactivityLimit;
    util::time::TimestampType m_lastSimulationTime{};
    util::time::TimestampType m_lastActivityTime{};
};

} // namespace velorin::ride
