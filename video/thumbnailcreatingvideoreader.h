#pragma once

#include "core/clock.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVideoFrame>

#include <atomic>
#include <cstdint>
#include <deque>

class QMediaPlayer;
class QVideoSink;

// Grabs single frames of route videos for thumbnails. Requests come from any thread and are
// served one at a time, in order, on the reader's own thread with one player and one video
// sink; every request is answered exactly once through newFrameReady, with a null image
// when the video cannot be read or yields no frame in time.
class ThumbnailCreatingVideoReader : public QObject {
    Q_OBJECT

public:
    // The frame wait is kept on the clock, which must outlive the reader.
    explicit ThumbnailCreatingVideoReader(QObject* parent = nullptr,
                                          const velorin::util::time::Clock& clock = velorin::util::time::currentClock());
    ~ThumbnailCreatingVideoReader() override;

    // Returns at once; the request is queued on the reader's thread.
    void requestFrame(const RealLifeVideo& rlv, const VideoInformation& videoInformation, double distance);

    // How long one request may wait for its frame before it is answered without one.
    void setFrameWaitMs(int milliseconds);
    static constexpr int defaultFrameWaitMs = 10000;

    // The video position of a distance along the route, in ms.
    static std::int64_t positionForDistance(const RealLifeVideo& rlv, const VideoInformation& videoInformation,
                                            double distance);
    // Whether the frame is the one shown at the position (ms) or a later one, so that it may
    // answer a request for it; a frame without times may.
    static bool reachesPosition(const QVideoFrame& frame, std::int64_t positionMs);

signals:
    void newFrameReady(const RealLifeVideo& rlv, double distance, const QImage& frame);

public slots:
    void onMediaStatusChanged(int status);
    void onPlayerError(int error, const QString& msg);
    void onVideoFrameChanged(const QVideoFrame& frame);
    void processNextRequest();

private:
    struct FrameRequest {
        RealLifeVideo rlv;
        VideoInformation videoInformation;
        double distance = 0.0;
        std::int64_t positionMs = 0;
    };

    void enqueue(const FrameRequest& request);
    void createPlayer();
    void seekToCurrentPosition();
    void finishWithoutImage();
    void finishRequest(const QImage& image);
    void handleFrameWaitExpired();

    QPointer<QMediaPlayer> m_player;
    QPointer<QVideoSink> m_sink;
    std::deque<FrameRequest> m_pending;
    bool m_busy = false;
    FrameRequest m_current;
    bool m_seekRequested = false;
    bool m_frameDelivered = false;
    // Frames still on their way from an earlier request carry that request's number and are
    // dropped, so a request never gets the picture of the one before.
    std::atomic<std::uint64_t> m_requestNumber{0};
    velorin::util::time::Timer* const m_frameWait;
};
