#pragma once

#include "core/networkreply.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::video {

// What a one-byte probe of a video file told about it.
struct RemoteVideoInformation {
    bool sizeKnown = false;
    qint64 size = -1;          // bytes; 0 when the answer could not be read
    qint32 segmentCount = -1;  // 0 when the size is not known
    QString eTag;              // as received, quotes included

    friend bool operator==(const RemoteVideoInformation&, const RemoteVideoInformation&) = default;
};

// The answer to a size probe: the total size from Content-Range, the number of
// 1 MiB segments and the entity tag.
class RemoteVideoInformationReply : public network::NetworkReply {
    Q_OBJECT
public:
    RemoteVideoInformationReply(const QUrl& videoUrl, QNetworkReply* reply);

    RemoteVideoInformation remoteVideoInformation() const { return m_information; }

    // The total of a "bytes <first>-<last>/<total>" header; 0 (with a warning)
    // for anything else.
    static qint64 parseContentRangeSize(const QString& header);

protected:
    void handleSuccess() override;

private:
    QUrl m_videoUrl;
    RemoteVideoInformation m_information;
};

// One segment's download: its bytes, the speed it came at, and a readable error.
class VideoSegmentDownloadReply : public network::NetworkReply {
    Q_OBJECT
public:
    VideoSegmentDownloadReply(const QUrl& videoUrl, int segmentNumber, QNetworkReply* reply);

    int segmentNumber() const { return m_segmentNumber; }
    int downloadSpeedKbps() const { return m_downloadSpeedKbps; }
    QString errorText() const { return m_errorText; }
    // The body, taken out of the transfer; empty when the download failed.
    QByteArray bytes();

    static int kbitPerSecond(qint64 bytes, qint64 elapsedMs);

signals:
    void bytesReceived(qlonglong bytesSoFar);

protected:
    void handleSuccess() override;
    void handleFailure() override;

private:
    QUrl m_videoUrl;
    int m_segmentNumber;
    QString m_errorText;
    int m_downloadSpeedKbps = -1;
};

// The HTTP requests of the segment pipeline against one video file: the size
// probe and the range request of one 1 MiB segment. It judges nothing: retries,
// verification and caching belong to its callers. Replies are its children.
class VideoSegmentDownloader : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultSegmentTimeoutMs = 30000;

    // The manager is not owned.
    VideoSegmentDownloader(network::NetworkAccessManager* manager, QObject* parent = nullptr);

    RemoteVideoInformationReply* requestRemoteVideoInformation(const QUrl& videoUrl);
    VideoSegmentDownloadReply* downloadSegment(const QUrl& videoUrl, int segmentNumber);

    static constexpr qint64 segmentSize() { return 1048576; }
    // ceil(size / segment size), at most the largest 32-bit count; 0 for a size of 0 or less.
    static qint32 segmentCount(qint64 size);
    // How long a segment request may take in all before it is aborted.
    void setSegmentTimeout(int milliseconds) { m_segmentTimeoutMs = milliseconds; }

private:
    network::NetworkAccessManager* m_manager;
    int m_segmentTimeoutMs = defaultSegmentTimeoutMs;
};

} // namespace velorin::video

Q_DECLARE_METATYPE(velorin::video::RemoteVideoInformation)
