#pragma once

#include "core/clock.h"

#include <QObject>
#include <QThread>

#include <memory>

namespace velorin::ride {

class AudioOutputProvider;
class WorkoutBeepFeed;
class WorkoutBeepSinkWorker;

// Sounds the workout's beeps: a short low one and a longer high one. While active it
// keeps an audio output open on a thread of its own ("WorkoutBeepAudio"), so asking
// for a beep costs the caller nothing but swapping the sound that plays next.
class WorkoutBeepPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    // Plays through the system's default audio output.
    explicit WorkoutBeepPlayer(QObject* parent = nullptr);
    WorkoutBeepPlayer(const AudioOutputProvider& outputs, QObject* parent,
                      const util::time::Clock& clock = util::time::currentClock());
    ~WorkoutBeepPlayer() override;

    bool active() const { return m_active; }
    void setActive(bool active);

    Q_INVOKABLE void playLow();
    Q_INVOKABLE void playHigh();

signals:
    void activeChanged(bool active);

private:
    std::shared_ptr<WorkoutBeepFeed> m_feed;
    QThread m_thread;
    WorkoutBeepSinkWorker* m_worker;
    bool m_active = false;
};

} // namespace velorin::ride
