#pragma once

#include "core/clock.h"
#include "ride/workoutplayer.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

namespace velorin::dadozarev {

// The workout message item of the ride screen: the big countdown of the last seconds
// before the next interval, and two beep pulses the page turns into sounds, a low one for
// each of the last three seconds and a high one when a new interval begins within the
// countdown.
class WorkoutMessageItemBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString intervalTimeToGo READ intervalTimeToGo NOTIFY intervalTimeToGoChanged)
    Q_PROPERTY(velorin::ride::WorkoutPlayer* workoutPlayer READ workoutPlayer WRITE setWorkoutPlayer
                   NOTIFY workoutPlayerChanged)
    Q_PROPERTY(bool playLowBeep READ playLowBeep NOTIFY playLowBeepChanged)
    Q_PROPERTY(bool playHighBeep READ playHighBeep NOTIFY playHighBeepChanged)
    Q_PROPERTY(QString currentMessage READ currentMessage NOTIFY currentMessageChanged)

public:
    explicit WorkoutMessageItemBackend(QObject* parent = nullptr,
                                       const util::time::Clock& clock = util::time::currentClock());

    // The whole seconds to the next interval while the change is imminent, else empty;
    // always read afresh from the player.
    QString intervalTimeToGo() const;
    ride::WorkoutPlayer* workoutPlayer() const { return m_player; }
    bool playLowBeep() const { return m_playLowBeep; }
    bool playHighBeep() const { return m_playHighBeep; }
    // The player's current message as the page may render it: a workout file's rich text
    // with only its styling tags, so that it cannot make the text engine fetch anything.
    QString currentMessage() const { return m_message; }

public slots:
    void setWorkoutPlayer(velorin::ride::WorkoutPlayer* player);

signals:
    void intervalTimeToGoChanged(const QString& intervalTimeToGo);
    void workoutPlayerChanged(velorin::ride::WorkoutPlayer* workoutPlayer);
    void playLowBeepChanged();
    void playHighBeepChanged();
    void currentMessageChanged(const QString& message);

private:
    // -1 outside the imminent window and without a player.
    std::int64_t secondsToGo() const;
    void update();
    void takeMessage();
    void setLowBeep(bool on);
    void setHighBeep(bool on);

    const util::time::Clock& m_clock;
    QPointer<ride::WorkoutPlayer> m_player;
    QString m_timeToGoText;
    QString m_message;
    std::int64_t m_lastSecondsToGo = 0;
    bool m_playLowBeep = false;
    bool m_playHighBeep = false;
};

} // namespace velorin::dadozarev
