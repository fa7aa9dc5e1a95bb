/*
 * Judges playback from the arrival times of video frames. The sink's signal feeds onVideoFrame,
 * which keeps a sliding window of times, and a timer that runs only during playback calls onTick
 * to compare the window with the expected rate. Changes found by a tick go through enter, which
 * logs and emits them, while leaving the playing state resets to Idle directly. A bad state must
 * be followed by several good ticks in a row before it is left for Healthy.
 */
#include "video/playbackhealthmonitor.h"

#include "core/logging.h"
#include "video/mediaplayerbackend.h"

#include <QVideoSink>

#include <algorithm>
#include <limits>

namespace velorin::video {

// An expected rate that is zero, negative or not a number is replaced by 30, since the lag
// threshold is a share of it. The timer is only prepared here; it starts with playback.
PlaybackHealthMonitor::PlaybackHealthMonitor(MediaPlayerBackend* player, QVideoSink* sink, double expectedFps,
                                             QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_clock(clock)
    , m_player(player)
    , m_expectedFps(expectedFps > 0 ? expectedFps : 30.0)
    , m_tickTimer(clock.createTimer(this, util::time::TimerPrecision::Coarse))
{
    // Needed so that State can be carried by queued connections.
    qRegisterMetaType<velorin::video::PlaybackHealthMonitor::State>();
    m_tickTimer->setInterval(util::time::fromMilliseconds(tickMs));
    connect(m_tickTimer, &util::time::Timer::timeout, this, &PlaybackHealthMonitor::onTick);
    if (player)
        connect(player, &MediaPlayerBackend::playbackStateChanged, this,
                &PlaybackHealthMonitor::onPlaybackStateChanged);
    attachSink(sink);
    qCDebug(lcVideo) << "PlaybackHealthMonitor: created, expectedFps=" << m_expectedFps << "sink=" << sink;
}

void PlaybackHealthMonitor::attachSink(QVideoSink* sink)
{
    if (sink == m_sink)
        return;
    // The old sink is disconnected first, or its frames would be counted along with the new one's.
    // A sink destroyed meanwhile has already become null in the QPointer.
    if (m_sink)
        disconnect(m_sink, &QVideoSink::videoFrameChanged, this, &PlaybackHealthMonitor::onVideoFrame);
    m_sink = sink;
    if (sink) {
        connect(sink, &QVideoSink::videoFrameChanged, this, &PlaybackHealthMonitor::onVideoFrame);
        qCDebug(lcVideo) << "PlaybackHealthMonitor: attached to QVideoSink";
    }
}

// Takes effect at the next tick that finds trouble: a DecodeLag that persists then becomes a
// StreamingStall, or the other way round.
void PlaybackHealthMonitor::setSourceStreamed(bool streamed)
{
    if (streamed == m_streamed)
        return;
    m_streamed = streamed;
    qCDebug(lcVideo) << "PlaybackHealthMonitor: source is now" << (streamed ? "STREAMED (CDN)" : "LOCAL (pre-downloaded)");
}

qint64 PlaybackHealthMonitor::nowMs() const { return util::time::toMilliseconds(m_clock.steadyNow()); }

// Counts the intervals between frames, not the frames: 61 frames spanning 2000 ms are 60
// intervals, so 30 fps. The span ends at the newest frame instead of now, so the result does not
// fall when frames stop coming; onTick's gap test covers that.
double PlaybackHealthMonitor::fpsNow() const
{
    if (m_frameTimes.size() < 2)
        return 0;
    const qint64 span = m_frameTimes.back() - m_frameTimes.front();
    // Frames that all carry the same millisecond have no measurable rate, and this avoids dividing
    // by zero.
    if (span <= 0)
        return 0;
    return float(m_frameTimes.size() - 1) * 1000.0f / float(span);
}

// Only a bad state has a dwell time; Idle and Healthy give 0.
qint64 PlaybackHealthMonitor::dwellMs() const
{
    return isBad() && m_dwellStartMs >= 0 ? nowMs() - m_dwellStartMs : 0;
}

void PlaybackHealthMonitor::onVideoFrame()
{
    const qint64 now = nowMs();
    m_frameTimes.push_back(now);
    while (!m_frameTimes.empty() && m_frameTimes.front() < now - frameWindowMs)
        m_frameTimes.pop_front();
    m_lastFrameMs = now;
}

void PlaybackHealthMonitor::onPlaybackStateChanged()
{
    if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState) {
        // Frames from before a pause would stretch the span and look like lag. Setting the last
        // frame to now gives the first new frame a full stallGapMs to arrive.
        m_frameTimes.clear();
        m_lastFrameMs = nowMs();
        m_dwellStartMs = nowMs();
        m_goodTicks = 0;
        if (m_state == Idle)
            enter(Healthy);
        if (!m_tickTimer->isActive())
            m_tickTimer->start();
        return;
    }
    m_tickTimer->stop();
    m_frameTimes.clear();
    if (m_state != Idle) {
        // Pausing is the player's own doing, not a recovery: no log line, no recovered signal.
        m_state = Idle;
        m_dwellStartMs = nowMs();
        m_goodTicks = 0;
        emit stateChanged(Idle, 0);
    }
}

void PlaybackHealthMonitor::onTick()
{
    // With no frame time recorded yet the gap counts as endless, which is a stall.
    const qint64 gap = m_lastFrameMs < 0 ? std::numeric_limits<qint64>::max() : nowMs() - m_lastFrameMs;
    const double rate = m_player ? m_player->playbackRate() : 0.0;
    // Half the expected rate, scaled by the playback speed, is the limit: at 30 fps expected and
    // speed 1.0 it is 15 fps, at speed 0.5 it is 7.5. Fewer than three frames are too few to judge
    // by.
    const bool lagging = m_frameTimes.size() >= 3 && fpsNow() < std::max(0.1, rate) * m_expectedFps * 0.5;
    State candidate;
    if (gap >= stallGapMs || lagging) {
        candidate = m_streamed ? StreamingStall : DecodeLag;
        m_goodTicks = 0;
    } else if (!isBad()) {
        candidate = Healthy;
        m_goodTicks = 0;
    } else {
        // With two ticks required, the first good one only repeats the bad state with its dwell
        // time and the second recovers. One bad tick in between resets the count.
        if (++m_goodTicks < healthyTicksToRecover) {
            emit stateChanged(m_state, dwellMs());
            return;
        }
        candidate = Healthy;
    }
    if (candidate != m_state)
        enter(candidate);
    else if (isBad())
        emit stateChanged(m_state, dwellMs());
}

void PlaybackHealthMonitor::enter(State next)
{
    // Must be read before the state and the start time change, because dwellMs uses both.
    const qint64 priorDwell = dwellMs();
    const State prior = m_state;
    m_state = next;
    m_dwellStartMs = nowMs();
    m_goodTicks = 0;
    const QString line = QStringLiteral("PlaybackHealthMonitor: state %1 -> %2 (priorDwellMs=%3 fpsNow=%4 "
                                        "expectedFps=%5 playbackRate=%6)")
                             .arg(int(prior))
                             .arg(int(next))
                             .arg(priorDwell)
                             .arg(fpsNow())
                             .arg(m_expectedFps)
                             .arg(m_player ? m_player->playbackRate() : 0.0);
    const bool troubled = prior == DecodeLag || prior == StreamingStall || isBad();
    if (troubled)
        qCInfo(lcVideo).noquote() << line;
    else
        qCDebug(lcVideo).noquote() << line;
    // stateChanged comes before stateRecovered, so a listener already knows the new state when it
    // learns how long the trouble lasted.
    emit stateChanged(next, 0);
    if (next == Healthy && (prior == DecodeLag || prior == StreamingStall))
        emit stateRecovered(prior, priorDwell);
}

} // namespace velorin::video

#include "moc_playbackhealthmonitor.cpp"
