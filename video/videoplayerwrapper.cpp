/*
 * Hands the stored video output to the player from whichever setter runs second, so the two may
 * arrive in either order.
 */
#include "video/videoplayerwrapper.h"

namespace velorin::video {

VideoPlayerWrapper::VideoPlayerWrapper(QObject* parent)
    : QObject(parent)
{
}

void VideoPlayerWrapper::setVideoPlayer(VideoPlayer* videoPlayer)
{
    m_videoPlayer = videoPlayer;
    // Both are QPointers, so this test also fails once either object has been destroyed.
    if (m_videoPlayer && m_videoOutput)
        m_videoPlayer->setVideoOutput(m_videoOutput);
    emit videoPlayerChanged();
}

void VideoPlayerWrapper::setVideoOutput(QObject* videoOutput)
{
    m_videoOutput = videoOutput;
    if (m_videoPlayer)
        m_videoPlayer->setVideoOutput(videoOutput);
}

void VideoPlayerWrapper::setCurrentFrame(qlonglong frameNumber)
{
    m_currentFrame = frameNumber;
    if (m_videoPlayer)
        m_videoPlayer->stepToFrame(frameNumber);
}

} // namespace velorin::video

#include "moc_videoplayerwrapper.cpp"
