#pragma once

#include <QObject>
#include "video/videoplayer.h"

#include <QPointer>

namespace velorin::video {


// What the ride screen's page talks to. A loop ride swaps the player underneath; the
// wrapper keeps the page's video item and hands it to whichever player is current, so
// the page never sees the swap. It owns neither.
class VideoPlayerWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(velorin::video::VideoPlayer* videoPlayer READ videoPlayer NOTIFY videoPlayerChanged)
public:
    explicit VideoPlayerWrapper(QObject* parent = nullptr);

    VideoPlayer* videoPlayer() const { return m_videoPlayer; }
    QObject* videoOutput() const { return m_videoOutput; }
    qlonglong currentFrame() const { return m_currentFrame; }

    Q_INVOKABLE void setVideoOutput(QObject* videoOutput);

public slots:
    void setVideoPlayer(velorin::video::VideoPlayer* videoPlayer);
    void setCurrentFrame(qlonglong frameNumber);

signals:
    void videoPlayerChanged();

private:
    QPointer<VideoPlayer> m_videoPlayer;
    QPointer<QObject> m_videoOutput;
    qlonglong m_currentFrame = 0;
};

} // namespace velorin::video
