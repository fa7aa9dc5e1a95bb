#pragma once

#include "ride/workoutplayer.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace velorin::dadozarev {

// The workout overview dial of the ride screen: interval n of m, the time to go in the
// interval and in the whole workout.
class WorkoutOverviewDialItemBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int intervalNr READ intervalNr NOTIFY intervalNrChanged)
    Q_PROPERTY(int intervalCount READ intervalCount NOTIFY workoutPlayerChanged)
    Q_PROPERTY(QString intervalTimeToGo READ intervalTimeToGo NOTIFY intervalTimeToGoChanged)
    Q_PROPERTY(QString totalTimeToGo READ totalTimeToGo NOTIFY totalTimeToGoChanged)
    Q_PROPERTY(velorin::ride::WorkoutPlayer* workoutPlayer READ workoutPlayer WRITE setWorkoutPlayer
                   NOTIFY workoutPlayerChanged)

public:
    explicit WorkoutOverviewDialItemBackend(QObject* parent = nullptr);

    // Counting from 1, at most the number of intervals; 0 without a player.
    int intervalNr() const;
    int intervalCount() const;
    QString intervalTimeToGo() const;
    QString totalTimeToGo() const;
    ride::WorkoutPlayer* workoutPlayer() const { return m_player; }

    // The time as the dial shows it: rounded up to whole seconds, a remainder under a
    // millisecond dropped, and never under one second; "00:00" without a player or once
    // the workout is finished.
    static QString timeToGoText(const ride::WorkoutPlayer* player, util::time::DurationType toGo);

public slots:
    void setWorkoutPlayer(velorin::ride::WorkoutPlayer* player);

signals:
    void intervalNrChanged(int intervalNr);
    void intervalTimeToGoChanged(const QString& intervalTimeToGo);
    void totalTimeToGoChanged(const QString& totalTimeToGo);
    void workoutPlayerChanged(velorin::ride::WorkoutPlayer* workoutPlayer);

private:
    int shownIntervalNr(int playerNr) const;
    void announceAll();

    QPointer<ride::WorkoutPlayer> m_player;
};

} // namespace velorin::dadozarev
