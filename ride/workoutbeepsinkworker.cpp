/*
 * Holds one audio output open between activation and deactivation and lets it pull from the shared
 * feed. A stop with an error starts a single-shot timer, which closes the failed output and opens
 * a new one. A set output pointer means open, even after a failure, and the wanted flag keeps a
 * late failure from reopening what was switched off.
 */
#include "ride/workoutbeepsinkworker.h"

#include "core/logging.h"
#include "ride/audiooutput.h"
#include "ride/workoutbeepfeed.h"

namespace velorin::ride {

namespace {

// Counted since the last activation; a reopen that succeeds does not reset it, so a fourth failure
// ends the retries.
constexpr std::int32_t maximumReopenAttempts = 3;
constexpr util::time::DurationType reopenDelay = util::time::fromMilliseconds(1000);
// A beep starts at most this long after it is asked for.
constexpr qint64 bufferMicroseconds = 60'000;

} // namespace

WorkoutBeepSinkWorker::WorkoutBeepSinkWorker(std::shared_ptr<WorkoutBeepFeed> feed,
                                             const AudioOutputProvider& outputs, QObject* parent,
                                             const util::time::Clock& clock)
    : QObject(parent)
    , m_feed(std::move(feed))
    , m_outputs(outputs)
    , m_clock(clock)
    , m_reopenTimer(clock.createTimer(this))
{
    m_reopenTimer->setSingleShot(true);
    // The failed output is still held, and open() would return at once if it were not closed
    // first.
    connect(m_reopenTimer, &util::time::Timer::timeout, this, [this] {
        close();
        open();
    });
}

WorkoutBeepSinkWorker::~WorkoutBeepSinkWorker()
{
    m_wanted = false;
    close();
}

void WorkoutBeepSinkWorker::activate()
{
    m_wanted = true;
    m_reopenAttempts = 0;
    m_reopenTimer->stop();
    open();
}

void WorkoutBeepSinkWorker::deactivate()
{
    m_wanted = false;
    // A reopen still pending belongs to the output being closed.
    m_reopenTimer->stop();
    close();
}

void WorkoutBeepSinkWorker::open()
{
    if (m_output || !m_wanted)
        return;
    const util::time::DurationType started = m_clock.steadyNow();
    // Returning here or for a missing device starts no timer; the next attempt comes with the next
    // activation.
    if (!m_feed->ensureLoaded()) {
        qCWarning(lcQml) << "BEEP-SINK beeps not loaded; workout beeps are off this ride";
        return;
    }
    const QAudioFormat format = m_feed->format();
    // For 48000 Hz stereo with 16-bit samples, 60 ms is 2880 frames of 4 bytes, so 11520 bytes.
    const qsizetype bufferSize = format.bytesForDuration(bufferMicroseconds);
    AudioOutput* output = m_outputs.openDefaultOutput(format, bufferSize, this);
    if (!output) {
        qCWarning(lcQml) << "BEEP-SINK no audio output device";
        return;
    }
    if (!output->isFormatSupported())
        qCWarning(lcQml) << "BEEP-SINK" << output->deviceDescription()
                         << "reports format unsupported, trying anyway:" << format;
    // Set before starting, because the state handler reads the error through this pointer.
    m_output = output;
    connect(m_output, &AudioOutput::stateChanged, this, &WorkoutBeepSinkWorker::handleOutputStateChanged);
    // Closing the output closes the feed too, so it is opened anew each time. Unbuffered keeps
    // QIODevice from reading silence ahead, which would delay a beep.
    if (!m_feed->isOpen())
        m_feed->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Tells whether the handler ran during start(), so that one failure does not use up two
    // attempts.
    m_stateReported = false;
    m_output->start(m_feed.get());
    // A device that refuses to open leaves the output stopped, which is no change of
    // state, so nothing reports it: it is handled as the failure it is, or the beeps
    // would stay silent for the ride without a second attempt.
    if (!m_stateReported && m_output->state() == QAudio::StoppedState && m_output->error() != QAudio::NoError)
        handleOutputStateChanged(QAudio::StoppedState);
    const auto elapsedMs = util::time::toMilliseconds(m_clock.steadyNow() - started);
    qCInfo(lcQml) << "BEEP-SINK opened in" << elapsedMs << "ms on" << m_output->deviceDescription() << "|"
                  << format.sampleRate() << "Hz" << format.channelCount() << "ch | buffer"
                  << m_output->bufferSize() << "bytes | state" << m_output->state() << "error"
                  << m_output->error();
}

void WorkoutBeepSinkWorker::close()
{
    if (!m_output)
        return;
    const util::time::DurationType started = m_clock.steadyNow();
    // Disconnected first, so that this deliberate stop does not reach the handler.
    disconnect(m_output, nullptr, this, nullptr);
    m_output->stop();
    delete m_output;
    m_output = nullptr;
    m_feed->close();
    const auto elapsedMs = util::time::toMilliseconds(m_clock.steadyNow() - started);
    qCInfo(lcQml) << "BEEP-SINK closed in" << elapsedMs << "ms";
}

void WorkoutBeepSinkWorker::handleOutputStateChanged(QAudio::State state)
{
    m_stateReported = true;
    const QAudio::Error error = m_output ? m_output->error() : QAudio::NoError;
    qCInfo(lcQml) << "BEEP-SINK state" << state << "error" << error;
    if (state != QAudio::StoppedState || error == QAudio::NoError || !m_wanted)
        return;
    if (m_reopenAttempts < maximumReopenAttempts) {
        ++m_reopenAttempts;
        // The handler can run inside the output's own start(), so the output must not be deleted
        // here; the timer does it later.
        m_reopenTimer->start(reopenDelay);
        return;
    }
    qCWarning(lcQml) << "BEEP-SINK giving up after" << m_reopenAttempts
                     << "reopen attempts; workout beeps are off this ride";
}

} // namespace velorin::ride

#include "moc_workoutbeepsinkworker.cpp"
