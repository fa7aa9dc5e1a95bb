#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <cstdint>

// One video file of a route: a local file, or a file streamed in segments from one of the
// service's content servers. Records are replaced whole, never changed field by field.
//
// The encryption key is secret: it goes to the encrypted segment files only, never into a
// log, a message or the route cache.
class VideoInformation {
public:
    enum SourceKind { Local = 0, Streaming = 1, PreDownloaded = 2 };

    VideoInformation() = default;
    // frameRate comes before codecName and videoFileId here, unlike the field order.
    VideoInformation(QUrl url, QUrl hashFileUrl, std::int32_t serverId, QString locationName,
                     double frameRate, QString codecName, std::int32_t videoFileId, std::int64_t frameCount,
                     std::int64_t bitRateKbps, std::int64_t fileSize, std::int32_t saturation,
                     QByteArray encryptionKey, bool preDownloaded, std::int32_t resolution);

    static VideoInformation fromUrl(const QUrl& url);
    static VideoInformation fromUrlRateAndSize(const QUrl& url, double frameRate, std::int64_t fileSize);
    static VideoInformation fromUrlAndDetails(const QUrl& url, double frameRate, const QString& codecName,
                                              std::int64_t frameCount, std::int64_t fileSize);
    static VideoInformation fromVideoFile(std::int32_t videoFileId, std::int32_t resolution,
                                          const QString& codecName, double frameRate,
                                          std::int64_t bitRateKbps, std::int64_t fileSize,
                                          std::int32_t saturation);

    VideoInformation withPreDownloaded() const;
    // Where the service says this video file lies now; the file's own figures stay.
    VideoInformation withSource(const QUrl& url, std::int32_t resolution, const QUrl& hashFileUrl,
                                std::int32_t serverId, const QString& locationName,
                                const QByteArray& encryptionKey) const;

    const QUrl& url() const { return m_url; }
    const QUrl& hashFileUrl() const { return m_hashFileUrl; }
    std::int32_t serverId() const { return m_serverId; }
    const QString& locationName() const { return m_locationName; }
    const QString& codecName() const { return m_codecName; }
    std::int32_t videoFileId() const { return m_videoFileId; }
    double frameRate() const { return m_frameRate; }
    std::int64_t frameCount() const { return m_frameCount; }
    std::int64_t bitRateKbps() const { return m_bitRateKbps; }
    std::int64_t fileSize() const { return m_fileSize; }
    std::int32_t saturation() const { return m_saturation; }
    const QByteArray& encryptionKey() const { return m_encryptionKey; }
    bool preDownloaded() const { return m_preDownloaded; }
    std::int32_t resolution() const { return m_resolution; }

    bool hasVideoFileId() const { return m_videoFileId != -1; }
    bool isValid() const { return !m_url.isEmpty() || hasVideoFileId(); }
    SourceKind sourceKind() const;

    bool isBelowFullHd() const { return m_resolution < 1920; }
    bool isFullHd() const { return m_resolution >= 1920 && m_resolution <= 3839; }
    bool is4k() const { return m_resolution >= 3840; }
    bool matchesResolutionSettings(bool fullHdAllowed, bool uhdAllowed) const;

    // The same video as far as playback goes; where it is served from does not count.
    friend bool operator==(const VideoInformation& a, const VideoInformation& b);
    friend bool operator!=(const VideoInformation& a, const VideoInformation& b) { return !(a == b); }

private:
    QUrl m_url;
    QUrl m_hashFileUrl;
    std::int32_t m_serverId = 0;
    QString m_locationName;
    QString m_codecName = QStringLiteral("UNKNOWN_CODEC");
    std::int32_t m_videoFileId = -1;
    double m_frameRate = 0.0;
    std::int64_t m_frameCount = -1;
    std::int64_t m_bitRateKbps = 0;
    std::int64_t m_fileSize = 0;
    std::int32_t m_saturation = 100;
    QByteArray m_encryptionKey;
    bool m_preDownloaded = false;
    std::int32_t m_resolution = -1;
};

Q_DECLARE_METATYPE(VideoInformation)
