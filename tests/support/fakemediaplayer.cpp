/*
 * Works out a playback position from a clock instead of decoding media. The position is a base,
 * m_positionMs, plus the time since an anchor scaled by rate and slowness: position() evaluates
 * that without changing anything, while settle() folds it into the base and moves the anchor. The
 * setters of rate, slowness, state and position settle first, so time already played counts under
 * the old values. Loading a source restarts base and anchor but keeps the playback state.
 */
#include "tests/support/fakemediaplayer.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cstring>

namespace velorin::test {

// The clock is held by reference and must outlive the player. nowMs() already reads it here, so
// m_clock has to stay declared before m_anchorMs.
FakeMediaPlayer::FakeMediaPlayer(const util::time::Clock& clock, QObject* parent)
    : video::MediaPlayerBackend(parent)
    , m_clock(clock)
    , m_anchorMs(nowMs())
{
}

qint64 FakeMediaPlayer::nowMs() const { return util::time::toMilliseconds(m_clock.steadyNow()); }

qint64 FakeMediaPlayer::position() const
{
    double position = m_positionMs;
    // From a base of 1000, 2000 ms at rate 1.5 and slowness 0.012 add 2000 * 1.5 * 0.988 = 2964,
    // giving 3964.
    if (m_state == QMediaPlayer::PlayingState)
        position += double(nowMs() - m_anchorMs) * m_rate * (1.0 - m_slowness);
    // A duration of 0 sets no upper limit.
    if (m_durationMs > 0)
        position = std::min(position, double(m_durationMs));
    return qint64(position);
}

void FakeMediaPlayer::settle()
{
    const qint64 now = nowMs();
    if (m_state == QMediaPlayer::PlayingState) {
        m_positionMs += double(now - m_anchorMs) * m_rate * (1.0 - m_slowness);
        if (m_durationMs > 0)
            m_positionMs = std::min(m_positionMs, double(m_durationMs));
    }
    m_anchorMs = now;
}

void FakeMediaPlayer::setState(QMediaPlayer::PlaybackState state)
{
    // Has to run under the old state: leaving PlayingState adds the stretch just played, while
    // leaving a pause only moves the anchor, so paused time is not counted.
    settle();
    if (state == m_state)
        return;
    m_state = state;
    emit playbackStateChanged(state);
}

void FakeMediaPlayer::setSource(const QUrl& url)
{
    m_calls << QStringLiteral("source %1").arg(url.toString());
    m_source = url;
    m_device = nullptr;
    m_positionMs = 0;
    m_anchorMs = nowMs();
}

void FakeMediaPlayer::setSourceDevice(QIODevice* device, const QUrl& url)
{
    m_calls << QStringLiteral("device %1").arg(url.toString());
    m_source = url;
    m_device = device;
    m_positionMs = 0;
    m_anchorMs = nowMs();
}

void FakeMediaPlayer::play()
{
    m_calls << QStringLiteral("play");
    setState(QMediaPlayer::PlayingState);
}

void FakeMediaPlayer::pause()
{
    m_calls << QStringLiteral("pause");
    setState(QMediaPlayer::PausedState);
}

void FakeMediaPlayer::stop()
{
    m_calls << QStringLiteral("stop");
    setState(QMediaPlayer::StoppedState);
    // Comes after setState(), whose settle() would otherwise add the last stretch on top of the
    // zero.
    m_positionMs = 0;
}

void FakeMediaPlayer::setPosition(qint64 positionMs)
{
    m_calls << QStringLiteral("seek %1").arg(positionMs);
    // Needed for the new anchor; the settled position itself is overwritten next.
    settle();
    m_positionMs = double(positionMs);
}

void FakeMediaPlayer::setPlaybackRate(double rate)
{
    m_calls << QStringLiteral("rate %1").arg(rate, 0, 'g', 12);
    settle();
    m_rate = rate;
}

void FakeMediaPlayer::setSlowness(double slowness)
{
    settle();
    m_slowness = slowness;
}

void FakeMediaPlayer::setVideoOutput(QObject* output)
{
    m_output = output;
}

void FakeMediaPlayer::setMediaStatus(QMediaPlayer::MediaStatus status)
{
    m_status = status;
    emit mediaStatusChanged(status);
}

void FakeMediaPlayer::setBufferProgress(float progress, bool signalled)
{
    m_bufferProgress = progress;
    if (signalled)
        emit bufferProgressChanged(progress);
}

void FakeMediaPlayer::raiseError(QMediaPlayer::Error error, const QString& text)
{
    emit errorOccurred(error, text);
}

void FakeMediaPlayer::deliverFrame()
{
    QVideoSink* sink = videoSink();
    if (!sink)
        return;
    QVideoFrame frame(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_ARGB8888));
    if (frame.map(QVideoFrame::WriteOnly)) {
        std::memset(frame.bits(0), int(m_frameCount % 256), size_t(frame.mappedBytes(0)));
        frame.unmap();
    }
    // Frame times are in microseconds: position 1200 becomes 1200000.
    frame.setStartTime(position() * 1000);
    ++m_frameCount;
    sink->setVideoFrame(frame);
}

} // namespace velorin::test

#include "moc_fakemediaplayer.cpp"
