/*
 * Turns buffer and playback reports into rider banners and logged events. Download shortages pass
 * through a single-shot timer that separates short dips from lasting ones, while playback lag is
 * judged by the dwell time it arrives with. Each path remembers whether its low was logged, so
 * that a recovery event has a matching low event. The route is fixed at construction, but the
 * distance and video file id must be kept current through the setters, as the events quote them.
 */
#include "ride/videobufferwatch.h"

#include "core/errorreporting.h"
#include "ride/ridermessages.h"
#include "ride/rideviewbackends.h"

#include <cmath>

namespace velorin::ride {

using video::PlaybackHealthMonitor;

VideoBufferWatch::VideoBufferWatch(RiderMessages& messages, RideViewControl& control, RealLifeVideo route,
                                   UnreadablePreDownloadHandler unreadablePreDownload, QObject* parent,
                                   const util::time::Clock& clock)
    : QObject(parent), m_messages(messages), m_control(control), m_clock(clock), m_route(std::move(route)),
      m_unreadablePreDownload(std::move(unreadablePreDownload)), m_downloadLowTimer(clock.createTimer(this))
{
    m_downloadLowTimer->setSingleShot(true);
    m_downloadLowTimer->setInterval(util::time::fromMilliseconds(downloadLowDebounceMs));
    connect(m_downloadLowTimer, &util::time::Timer::timeout, this, &VideoBufferWatch::onDownloadLowLasted);
}

QString VideoBufferWatch::distanceText() const
{
    // Cuts off the fraction, so 1234.9 gives "1234".
    return QString::number(static_cast<long long>(std::trunc(m_lastDistanceOnTrack)));
}

void VideoBufferWatch::logEvent(const QString& message) const
{
    util::logEntry(message, 0, m_route.id(), m_videoFileId);
}

void VideoBufferWatch::onDownloadBufferLow()
{
    m_messages.showDownloadBufferLow();
    m_downloadLowTimer->start();
    // Taken when the low begins, so the duration logged later includes the debounce time.
    m_downloadLowSince = m_clock.steadyNow();
}

void VideoBufferWatch::onDownloadLowLasted()
{
    // Set on every kind of ride; the web-ride test applies to the event alone.
    m_downloadLowLogged = true;
    if (m_route.isWebRide())
        logEvent(QStringLiteral("Download buffer low @%1m").arg(distanceText()));
}

void VideoBufferWatch::onDownloadBufferOk()
{
    m_control.clearTopMessage();
    // A timer still running means the low was shorter than the debounce, so there is no low event
    // to pair with.
    if (!m_downloadLowTimer->isActive() && m_downloadLowLogged && m_route.isWebRide()) {
        // Adding 500 rounds to the nearest second: 4400 ms gives 4 and 4600 ms gives 5.
        const std::int64_t seconds =
            m_downloadLowSince ? (util::time::toMilliseconds(m_clock.steadyNow() - *m_downloadLowSince) + 500) / 1000 : 0;
        logEvent(QStringLiteral("Download buffer recovered @%1m, %2 sec").arg(distanceText()).arg(seconds));
    }
    // Stopping the timer keeps a short dip from being logged after it has ended.
    m_downloadLowTimer->stop();
    m_downloadLowLogged = false;
}

void VideoBufferWatch::onPlaybackHealthStateChanged(PlaybackHealthMonitor::State state, qlonglong dwellMs,
                                                    bool downloadBufferLow, int frameRate)
{
    switch (state) {
    case PlaybackHealthMonitor::Idle:
    case PlaybackHealthMonitor::Healthy:
        m_control.clearTopMessage();
        // Idle clears the banner too but leaves the notice waiting for real playback.
        if (state == PlaybackHealthMonitor::Healthy && !m_pendingNotice.isEmpty()) {
            m_messages.showNotice(m_pendingNotice);
            m_pendingNotice.clear();
        }
        break;
    case PlaybackHealthMonitor::DecodeLag:
        // A download shortage has its own banner and events.
        if (dwellMs < decodeLagDwellMs || downloadBufferLow)
            break;
        // The event is logged once per spell, while the banner below is shown on each report that
        // gets this far. A dwell of 1999 ms does neither; 2000 ms is enough.
        if (beforeTheRoutesEnd() && m_playbackLowLogged < 1 && m_route.isWebRide()) {
            logEvent(QStringLiteral("Video playback buffer low @%1m, %2fps").arg(distanceText()).arg(frameRate));
            m_playbackLowLogged = 1;
        }
        m_messages.showPlaybackBufferLow();
        break;
    case PlaybackHealthMonitor::StreamingStall:
        break;
    }
}

void VideoBufferWatch::onPlaybackHealthRecovered(PlaybackHealthMonitor::State priorState, qlonglong totalDurationMs)
{
    m_control.clearTopMessage();
    if (beforeTheRoutesEnd() && priorState != PlaybackHealthMonitor::StreamingStall && m_playbackLowLogged > 0
        && m_route.isWebRide()) {
        // Whole seconds, rounded down: 7900 ms is logged as 7s.
        logEvent(QStringLiteral("Video playback buffer recovered @%1m, total %2s")
                     .arg(distanceText())
                     .arg(totalDurationMs / 1000));
    }
    // Reset on every recovery, logged or not, so the next spell can log its own low.
    m_playbackLowLogged = 0;
}

void VideoBufferWatch::onPreDownloadFellBackToStreaming(const QString& reason)
{
    m_messages.showPreDownloadFallback();
    // Both values go into one arg call, so a percent sign in the reason is not taken for a
    // placeholder.
    logEvent(QStringLiteral("Pre-download unreadable @%1m — falling back to streaming (%2)").arg(distanceText(), reason));
    // The choice rests on the wording of the reason: other read failures still show the message
    // and log the event, but do not call the handler, which may be empty.
    if (reason.contains(QLatin1String("returned no data")) && m_unreadablePreDownload)
        m_unreadablePreDownload(m_route.id(), m_videoFileId);
}

} // namespace velorin::ride

#include "moc_videobufferwatch.cpp"
