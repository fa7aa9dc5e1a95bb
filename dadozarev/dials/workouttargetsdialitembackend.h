#pragma once

#include "dadozarev/dials/dialbackend.h"
#include "model/interval.h"
#include "ride/workoutplayer.h"

#include <QPointer>

namespace velorin::dadozarev {

// The workout targets dial of the ride screen: the target of the moment (watts, or
// "FREE RIDE" with the slope), the target cadence, and a warning level when the rider's
// cadence strays from it. The dial's own texts come from the DialBackend it is.
class WorkoutTargetsDialItemBackend : public DialBackend {
    Q_OBJECT
    Q_PROPERTY(velorin::ride::WorkoutPlayer* workoutPlayer READ workoutPlayer WRITE setWorkoutPlayer
                   NOTIFY workoutPlayerChanged)
    Q_PROPERTY(double cadence READ cadence WRITE setCadence NOTIFY cadenceChanged)
    // 0 on target, 1 more than 10 % off, 2 more than 15 % off.
    Q_PROPERTY(int cadenceWarning READ cadenceWarning NOTIFY cadenceWarningChanged)
    Q_PROPERTY(double targetWatts READ targetWatts NOTIFY targetWattsChanged)
    Q_PROPERTY(int targetCadence READ targetCadence NOTIFY targetWattsChanged)

public:
    explicit WorkoutTargetsDialItemBackend(QObject* parent = nullptr);

    ride::WorkoutPlayer* workoutPlayer() const { return m_player; }
    double cadence() const { return m_cadence; }
    int cadenceWarning() const { return m_cadenceWarning; }
    // 0 for a slope target.
    double targetWatts() const { return m_targetWatts; }
    // 0 without a cadence target.
    int targetCadence() const { return m_targetCadence; }

public slots:
    void setWorkoutPlayer(velorin::ride::WorkoutPlayer* player);
    // The rider's cadence in rpm.
    void setCadence(double cadence);

signals:
    void workoutPlayerChanged(velorin::ride::WorkoutPlayer* workoutPlayer);
    void cadenceChanged(double cadence);
    void cadenceWarningChanged(int cadenceWarning);
    void targetWattsChanged();

private:
    void updateTarget();
    void updateCadenceWarning();

    QPointer<ride::WorkoutPlayer> m_player;
    double m_cadence = 0.0;
    model::Interval::Effort m_target;
    int m_cadenceWarning = 0;
    double m_targetWatts = 0.0;
    int m_targetCadence = 0;
};

} // namespace velorin::dadozarev
