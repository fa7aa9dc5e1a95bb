#pragma once

#include "core/clock.h"
#include "model/reallifevideo.h"
#include "video/playbackhealthmonitor.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace velorin::ride {

class RideViewControl;
class RiderMessages;

// Watches the current video player's download and playback buffers during a ride: the
// rider sees a banner while a buffer runs low, and the service gets one event per low spell
// and one for its recovery (on web rides), with the rider's distance. A download low shorter
// than 3 s shows its banner and logs nothing. It also holds the notice that waits for the
// first healthy playback, and reports a pre-downloaded video that could not be read.
class VideoBufferWatch : public QObject {
    Q_OBJECT

public:
    // Called with the route's id and the video file id when a pre-downloaded video gave no
    // data, so it is removed after the ride and can be downloaded again.
    using UnreadablePreDownloadHandler = std::function<void(int rideId, int videoFileId)>;

    static constexpr std::int64_t downloadLowDebounceMs = 3000;
    static constexpr qlonglong decodeLagDwellMs = 2000;

    VideoBufferWatch(RiderMessages& messages, RideViewControl& control, RealLifeVideo route,
                     UnreadablePreDownloadHandler unreadablePreDownload, QObject* parent = nullptr,
                     const util::time::Clock& clock = util::time::currentClock());

    // The video file of the definitive video information, for the events.
    void setVideoFileId(int videoFileId) { m_videoFileId = videoFileId; }
    // The rider's last distance on the track, in metres.
    void setDistanceOnTrack(double distance) { m_lastDistanceOnTrack = distance; }
    // Shown for 10 s at the first healthy playback, once.
    void setPendingNotice(const QString& notice) { m_pendingNotice = notice; }
    QString pendingNotice() const { return m_pendingNotice; }

    void onDownloadBufferLow();
    void onDownloadBufferOk();
    // downloadBufferLow and frameRate: the current player's state when the report came.
    void onPlaybackHealthStateChanged(video::PlaybackHealthMonitor::State state, qlonglong dwellMs,
                                      bool downloadBufferLow, int frameRate);
    void onPlaybackHealthRecovered(video::PlaybackHealthMonitor::State priorState, qlonglong totalDurationMs);
    void onPreDownloadFellBackToStreaming(const QString& reason);

private:
    void onDownloadLowLasted();
    void logEvent(const QString& message) const;
    QString distanceText() const;
    bool beforeTheRoutesEnd() const { return m_route.totalDistance() > m_lastDistanceOnTrack; }

    RiderMessages& m_messages;
    RideViewControl& m_control;
    const util::time::Clock& m_clock;
    const RealLifeVideo m_route;
    const UnreadablePreDownloadHandler m_unreadablePreDownload;
    int m_videoFileId = -1;
    double m_lastDistanceOnTrack = 0.0;
    QString m_pendingNotice;
    int m_playbackLowLogged = 0;
    util::time::Timer* m_downloadLowTimer;
    bool m_downloadLowLogged = false;
    std::optional<util::time::DurationType> m_downloadLowSince;
};

} // namespace velorin::ride
