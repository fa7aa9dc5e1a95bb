#pragma once

#include "core/clock.h"

#include <QAudio>
#include <QObject>

#include <cstdint>
#include <memory>

namespace velorin::ride {

class AudioOutput;
class AudioOutputProvider;
class WorkoutBeepFeed;

// Keeps one audio output open on the beep thread for the whole ride, playing the feed:
// opening an output for every beep holds the calling thread for about a tenth of a
// second, long enough to make the video jerk. An output that fails is opened again a
// second later, a few times, and then the beeps are off for the ride.
class WorkoutBeepSinkWorker : public QObject {
    Q_OBJECT

public:
    WorkoutBeepSinkWorker(std::shared_ptr<WorkoutBeepFeed> feed, const AudioOutputProvider& outputs,
                          QObject* parent = nullptr,
                          const util::time::Clock& clock = util::time::currentClock());
    ~WorkoutBeepSinkWorker() override;

    // The output should be open from now on: open it, with a fresh count of reopens.
    void activate();
    // The output should be closed from now on.
    void deactivate();

    bool isOpen() const { return m_output != nullptr; }

private:
    void open();
    void close();
    void handleOutputStateChanged(QAudio::State state);

    std::shared_ptr<WorkoutBeepFeed> m_feed;
    AudioOutput* m_output = nullptr;
    bool m_wanted = false;
    std::int32_t m_reopenAttempts = 0;
    bool m_stateReported = false;
    const AudioOutputProvider& m_outputs;
    const util::time::Clock& m_clock;
    util::time::Timer* m_reopenTimer;
};

} // namespace velorin::ride
