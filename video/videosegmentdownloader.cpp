#include "video/videosegmentdownloader.h"

#include "core/clock.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace velorin::video {

namespace {

const QNetworkRequest::Attribute segmentNumberAttribute = QNetworkRequest::User;
const QNetworkRequest::Attribute startStampAttribute =
    static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

qint64 nowMs()
{
    return util::time::toMilliseconds(util::time::now().time_since_epoch());
}

} // namespace

RemoteVideoInformationReply::RemoteVideoInformationReply(const QUrl& videoUrl, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_videoUrl(videoUrl)
{
}

qint64 RemoteVideoInformationReply::parseContentRangeSize(const QString& header)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("bytes\\s\\d+-\\d+\\/(\\d+)")));
    const QRegularExpressionMatch match = pattern.match(header);
    if (!match.hasMatch()) {
        qCWarning(lcVideo, "Unable to parse content range header from server: %s", qUtf8Printable(header));
        return 0;
    }
    bool ok = false;
    const qint64 size = match.captured(1).toLongLong(&ok);
    return ok ? size : 0;
}

void RemoteVideoInformationReply::handleSuccess()
{
    const QString header = QString::fromUtf8(reply()->rawHeader("Content-Range"));
    m_information.size = parseContentRangeSize(header);
    if (m_information.size > 0) {
        m_information.sizeKnown = true;
        m_information.segmentCount = VideoSegmentDownloader::segmentCount(m_information.size);
        m_information.eTag = QString::fromUtf8(reply()->rawHeader("ETag"));
        return;
    }
    qCWarning(lcVideo, "Remote video size could not be determined for %s (Content-Range: '%s')",
              qUtf8Printable(network::urlForLog(m_videoUrl)), qUtf8Printable(header));
    m_information.sizeKnown = false;
    m_information.segmentCount = 0;
}

VideoSegmentDownloadReply::VideoSegmentDownloadReply(const QUrl& videoUrl, int segmentNumber, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_videoUrl(videoUrl)
    , m_segmentNumber(segmentNumber)
{
    if (reply) {
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64) { emit bytesReceived(received); });
    }
}

int VideoSegmentDownloadReply::kbitPerSecond(qint64 bytes, qint64 elapsedMs)
{
    const qint64 kbit = (bytes * 8) / 1024;
    const double seconds = double(std::max<qint64>(elapsedMs, 1)) * 0.001;
    return int(double(kbit) / seconds);
}

void VideoSegmentDownloadReply::handleSuccess()
{
    NetworkReply::handleSuccess();
    const qint64 start = reply()->request().attribute(startStampAttribute).toLongLong();
    m_downloadSpeedKbps = kbitPerSecond(reply()->bytesAvailable(), nowMs() - start);
}

void VideoSegmentDownloadReply::handleFailure()
{
    // A status outside the success range says it all. Without one, or when a
    // success status came but the transfer broke off (a stall cut by the time-out),
    // the network layer's own text is the one that explains it.
    if (statusCode() > 0 && !isSuccessStatus()) {
        m_errorText = QStringLiteral("Download error of segment %1, status code %2").arg(m_segmentNumber).arg(statusCode());
    } else {
        m_errorText = QStringLiteral("Download error: ") + (reply() ? reply()->errorString() : QString());
    }
}

QByteArray VideoSegmentDownloadReply::bytes()
{
    if (hasFailed()) {
        qCWarning(lcVideo) << "bytes() called when error in download";
        return {};
    }
    return reply()->readAll();
}

VideoSegmentDownloader::VideoSegmentDownloader(network::NetworkAccessManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

qint32 VideoSegmentDownloader::segmentCount(qint64 size)
{
    if (size <= 0)
        return 0;
    // Written without "size + segmentSize() - 1", which overflows for a size a server
    // may well claim near the largest 64-bit number.
    const qint64 count = size / segmentSize() + (size % segmentSize() != 0 ? 1 : 0);
    return qint32(std::min<qint64>(count, std::numeric_limits<qint32>::max()));
}

RemoteVideoInformationReply* VideoSegmentDownloader::requestRemoteVideoInformation(const QUrl& videoUrl)
{
    QNetworkRequest request(videoUrl);
    request.setRawHeader("Range", "bytes=0-0");
    auto* reply = new RemoteVideoInformationReply(videoUrl, m_manager->get(request, qint64(0)));
    reply->setParent(this);
    return reply;
}

VideoSegmentDownloadReply* VideoSegmentDownloader::downloadSegment(const QUrl& videoUrl, int segmentNumber)
{
    QNetworkRequest request(videoUrl);
    request.setAttribute(segmentNumberAttribute, segmentNumber);
    request.setAttribute(startStampAttribute, nowMs());
    const qint64 first = qint64(segmentNumber) * segmentSize();
    const qint64 last = first + segmentSize() - 1;
    request.setRawHeader("Range", QStringLiteral("bytes=%1-%2").arg(first).arg(last).toUtf8());
    auto* reply = new VideoSegmentDownloadReply(videoUrl, segmentNumber,
                                                m_manager->get(request, qint64(m_segmentTimeoutMs)));
    reply->setParent(this);
    return reply;
}

} // namespace velorin::video

#include "moc_videosegmentdownloader.cpp"
