#include "video/thumbnailcreatingvideoreader.h"

#include "core/logging.h"

#include <QMediaPlayer>
#include <QVideoSink>

namespace {

constexpr double unknownFrameRateFallback = 59.94;

QString withoutQuery(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery).toString();
}

} // namespace

ThumbnailCreatingVideoReader::ThumbnailCreatingVideoReader(QObject* parent, const velorin::util::time::Clock& clock)
    : QObject(parent)
    , m_frameWait(clock.createTimer(this))
{
    m_frameWait->setSingleShot(true);
    setFrameWaitMs(defaultFrameWaitMs);
    connect(m_frameWait, &velorin::util::time::Timer::timeout, this,
            &ThumbnailCreatingVideoReader::handleFrameWaitExpired);
}

ThumbnailCreatingVideoReader::~ThumbnailCreatingVideoReader()
{
    // The player goes first, while the frame hand-over it may still call is intact.
    delete m_player.data();
    delete m_sink.data();
}

void ThumbnailCreatingVideoReader::setFrameWaitMs(int milliseconds)
{
    m_frameWait->setInterval(velorin::util::time::fromMilliseconds(milliseconds));
}

std::int64_t ThumbnailCreatingVideoReader::positionForDistance(const RealLifeVideo& rlv,
                                                               const VideoInformation& videoInformation,
                                                               double distance)
{
    const auto frame = std::uint32_t(rlv.frameForDistance(distance));
    const double frameRate = videoInformation.frameRate() < 1.0 ? unknownFrameRateFallback
                                                                : videoInformation.frameRate();
    return std::int64_t(double(frame) * 1000.0 / frameRate);
}

bool ThumbnailCreatingVideoReader::reachesPosition(const QVideoFrame& frame, std::int64_t positionMs)
{
    // A frame's times are in microseconds, its end the next frame's start.
    return frame.endTime() < 0 || frame.endTime() > positionMs * 1000;
}

void ThumbnailCreatingVideoReader::requestFrame(const RealLifeVideo& rlv, const VideoInformation& videoInformation,
                                                double distance)
{
    QMetaObject::invokeMethod(
        this, [this, rlv, videoInformation, distance] {
            enqueue(FrameRequest{rlv, videoInformation, distance, positionForDistance(rlv, videoInformation, distance)});
        },
        Qt::QueuedConnection);
}

void ThumbnailCreatingVideoReader::enqueue(const FrameRequest& request)
{
    m_pending.push_back(request);
    if (!m_busy)
        processNextRequest();
}

void ThumbnailCreatingVideoReader::processNextRequest()
{
    if (m_pending.empty() || m_busy)
        return;
    m_current = m_pending.front();
    m_pending.pop_front();
    m_busy = true;
    m_seekRequested = false;
    m_frameDelivered = false;
    ++m_requestNumber;

    if (!m_player)
        createPlayer();
    m_frameWait->start();
    QMediaPlayer* player = m_player.data();
    const std::uint64_t request = m_requestNumber.load();
    player->stop();
    // The player keeps a source that is set again as it is: the video is loaded afresh for
    // every request, so each one starts from a loaded state and its seek.
    player->setSource(QUrl());
    player->setSource(m_current.videoInformation.url());
    // A file that cannot be opened is answered inside setSource already, and that answer
    // retires the player.
    if (m_busy && request == m_requestNumber.load() && player == m_player.data())
        player->play();
}

void ThumbnailCreatingVideoReader::createPlayer()
{
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(this);
    m_player->setVideoOutput(m_sink.data());
    connect(m_player.data(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { onMediaStatusChanged(int(status)); });
    connect(m_player.data(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& message) { onPlayerError(int(error), message); });
    // The sink reports frames from the decoder's thread: each frame is stamped there with
    // the request it belongs to and handed over to this thread.
    QVideoSink* sink = m_sink.data();
    connect(
        sink, &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            const std::uint64_t number = m_requestNumber.load();
            QMetaObject::invokeMethod(
                this, [this, frame, number] {
                    if (number == m_requestNumber.load())
                        onVideoFrameChanged(frame);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void ThumbnailCreatingVideoReader::seekToCurrentPosition()
{
    m_seekRequested = true;
    m_player->setPosition(m_current.positionMs);
}

void ThumbnailCreatingVideoReader::onMediaStatusChanged(int status)
{
    if (!m_busy)
        return;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (!m_seekRequested)
            seekToCurrentPosition();
        break;
    case QMediaPlayer::InvalidMedia:
        qCWarning(lcVideo) << "ThumbnailCreatingVideoReader: invalid media for"
                           << withoutQuery(m_current.videoInformation.url());
        finishWithoutImage();
        break;
    case QMediaPlayer::EndOfMedia:
        // The position lies beyond the video's last frame: nothing more will come.
        if (m_seekRequested && !m_frameDelivered) {
            qCWarning(lcVideo) << "ThumbnailCreatingVideoReader: end of media before a frame at"
                               << m_current.positionMs << "ms of" << withoutQuery(m_current.videoInformation.url());
            finishWithoutImage();
        }
        break;
    default:
        break;
    }
}

void ThumbnailCreatingVideoReader::onPlayerError(int error, const QString& msg)
{
    Q_UNUSED(error);
    if (!m_busy)
        return;
    qCWarning(lcVideo) << "ThumbnailCreatingVideoReader: player error for" << m_current.distance << "of"
                       << withoutQuery(m_current.videoInformation.url()) << ":" << msg;
    finishWithoutImage();
}

void ThumbnailCreatingVideoReader::onVideoFrameChanged(const QVideoFrame& frame)
{
    if (!m_busy || !m_seekRequested || m_frameDelivered || !frame.isValid())
        return;
    // Playing starts as the video loads, before the seek: a frame decoded from the start
    // can still arrive after the seek was asked for, and would show the route's beginning.
    if (!reachesPosition(frame, m_current.positionMs))
        return;
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    m_frameDelivered = true;
    finishRequest(image);
}

void ThumbnailCreatingVideoReader::handleFrameWaitExpired()
{
    if (!m_busy)
        return;
    qCWarning(lcVideo) << "ThumbnailCreatingVideoReader: no frame within"
                       << velorin::util::time::toMilliseconds(m_frameWait->interval()) << "ms for"
                       << m_current.distance << "of" << withoutQuery(m_current.videoInformation.url());
    finishWithoutImage();
}

void ThumbnailCreatingVideoReader::finishWithoutImage()
{
    // A player that failed, ran to the end or delivered nothing in time does not reliably
    // seek any more (it may start the next video from its beginning): the next request gets
    // a fresh one.
    if (m_player) {
        m_player->disconnect(this);
        m_player->stop();
        m_player->deleteLater();
    }
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->deleteLater();
    }
    m_player.clear();
    m_sink.clear();
    finishRequest(QImage());
}

void ThumbnailCreatingVideoReader::finishRequest(const QImage& image)
{
    m_frameWait->stop();
    ++m_requestNumber;
    m_busy = false;
    const FrameRequest answered = m_current;
    if (m_player)
        m_player->stop();
    emit newFrameReady(answered.rlv, answered.distance, image);
    QMetaObject::invokeMethod(this, &ThumbnailCreatingVideoReader::processNextRequest, Qt::QueuedConnection);
}

#include "moc_thumbnailcreatingvideoreader.cpp"
