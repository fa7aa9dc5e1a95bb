#include "video/videoinforeader.h"

#include "core/logging.h"
#include "video/unreadablevideolist.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>

namespace {

QString withoutQuery(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery).toString();
}

bool endsMetadataWait(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::InvalidMedia:
        return true;
    default:
        return false;
    }
}

} // namespace

VideoInfoReader::VideoInfoReader(QObject* parent)
    : VideoInfoReader(UnreadableVideoList::instance(), defaultMetadataWaitMs, parent)
{
}

VideoInfoReader::VideoInfoReader(UnreadableVideoList& unreadableVideos, int metadataWaitMs, QObject* parent)
    : QObject(parent), m_unreadableVideos(unreadableVideos), m_metadataWaitMs(metadataWaitMs)
{
}

VideoInformation VideoInfoReader::readVideoInformation(const QUrl& videoUrl)
{
    const VideoInformation bare = VideoInformation::fromUrl(videoUrl);
    // Opening a streamed video would download it: only local files are probed.
    if (!videoUrl.isLocalFile())
        return bare;

    const QString path = videoUrl.toLocalFile();
    const QFileInfo info(path);
    const std::int64_t size = info.size();
    const std::int64_t mtime = info.lastModified().toMSecsSinceEpoch();
    if (m_unreadableVideos.isKnownUnreadable(path, size, mtime)) {
        qCDebug(lcImporter) << "VideoInfoReader: skipping known-unreadable" << info.fileName();
        return VideoInformation::fromUrlAndDetails(videoUrl, 0.0, QStringLiteral("UNKNOWN_CODEC"), -1, size);
    }

    QMediaPlayer player;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus status) {
        if (endsMetadataWait(status))
            loop.quit();
    });
    connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    connect(&timeout, &QTimer::timeout, &loop, [&loop, &videoUrl] {
        qCWarning(lcImporter) << "VideoInfoReader: metadata read timed out for" << withoutQuery(videoUrl);
        loop.quit();
    });
    timeout.start(m_metadataWaitMs);
    player.setSource(videoUrl);
    // The player may have settled inside setSource already; then no signal would end the wait.
    if (!endsMetadataWait(player.mediaStatus()) && player.error() == QMediaPlayer::NoError)
        loop.exec();
    timeout.stop();

    if (player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::InvalidMedia) {
        qCWarning(lcImporter) << "VideoInfoReader: could not read" << withoutQuery(videoUrl) << "-"
                              << player.errorString();
        m_unreadableVideos.addUnreadable(path, size, mtime);
        return bare;
    }

    const QMediaMetaData metaData = player.metaData();
    const double frameRate = metaData.value(QMediaMetaData::VideoFrameRate).toDouble();
    const qint64 durationMs = player.duration();
    const QString codec = metaData.value(QMediaMetaData::VideoCodec).toString();
    const std::int64_t frameCount =
        frameRate > 0.0 && durationMs > 0 ? std::int64_t(double(durationMs) / 1000.0 * frameRate) : -1;

    if (frameRate > 0.0 && durationMs > 0) {
        m_unreadableVideos.clearUnreadable(path);
    } else {
        qCWarning(lcImporter).nospace() << "VideoInfoReader: no usable metadata for " << info.fileName()
                                        << " (fps=" << frameRate << " durationMs=" << durationMs
                                        << ") -- marking unreadable";
        m_unreadableVideos.addUnreadable(path, size, mtime);
    }
    qCInfo(lcImporter).nospace() << "VideoInfoReader: " << info.fileName() << " fps=" << frameRate
                                 << " frames=" << frameCount << " durationMs=" << durationMs << " codec=" << codec;

    return VideoInformation::fromUrlAndDetails(videoUrl, frameRate, codec.isEmpty() ? QStringLiteral("UNKNOWN_CODEC") : codec,
                                               frameCount, size);
}
