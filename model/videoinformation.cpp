/*
 * Builds and copies the records that describe a video file, and answers where a video plays from
 * and whether the quality settings allow it. The factories start from a default record and fill in
 * what their source knows, leaving the other fields at their defaults. The with-methods change a
 * copy and leave the original as it was.
 */
#include "model/videoinformation.h"

VideoInformation::VideoInformation(QUrl url, QUrl hashFileUrl, std::int32_t serverId, QString locationName,
                                   double frameRate, QString codecName, std::int32_t videoFileId,
                                   std::int64_t frameCount, std::int64_t bitRateKbps, std::int64_t fileSize,
                                   std::int32_t saturation, QByteArray encryptionKey, bool preDownloaded,
                                   std::int32_t resolution)
    : m_url(std::move(url)), m_hashFileUrl(std::move(hashFileUrl)), m_serverId(serverId),
      m_locationName(std::move(locationName)), m_codecName(std::move(codecName)),
      m_videoFileId(videoFileId), m_frameRate(frameRate), m_frameCount(frameCount),
      m_bitRateKbps(bitRateKbps), m_fileSize(fileSize), m_saturation(saturation),
      m_encryptionKey(std::move(encryptionKey)), m_preDownloaded(preDownloaded), m_resolution(resolution)
{
}

// The file id stays -1, so the record is valid only through a non-empty URL. The width stays -1
// too, which counts as below full HD.
VideoInformation VideoInformation::fromUrl(const QUrl& url)
{
    VideoInformation info;
    info.m_url = url;
    return info;
}

VideoInformation VideoInformation::fromUrlRateAndSize(const QUrl& url, double frameRate, std::int64_t fileSize)
{
    VideoInformation info;
    info.m_url = url;
    info.m_frameRate = frameRate;
    info.m_fileSize = fileSize;
    return info;
}

VideoInformation VideoInformation::fromUrlAndDetails(const QUrl& url, double frameRate, const QString& codecName,
                                                     std::int64_t frameCount, std::int64_t fileSize)
{
    VideoInformation info;
    info.m_url = url;
    info.m_frameRate = frameRate;
    info.m_codecName = codecName;
    info.m_frameCount = frameCount;
    info.m_fileSize = fileSize;
    return info;
}

// Sets no URL: the record is valid through its file id, unless that is -1, and gets an address
// later from withSource.
VideoInformation VideoInformation::fromVideoFile(std::int32_t videoFileId, std::int32_t resolution,
                                                 const QString& codecName, double frameRate,
                                                 std::int64_t bitRateKbps, std::int64_t fileSize,
                                                 std::int32_t saturation)
{
    VideoInformation info;
    info.m_videoFileId = videoFileId;
    info.m_resolution = resolution;
    info.m_codecName = codecName;
    info.m_frameRate = frameRate;
    info.m_bitRateKbps = bitRateKbps;
    info.m_fileSize = fileSize;
    info.m_saturation = saturation;
    return info;
}

VideoInformation VideoInformation::withPreDownloaded() const
{
    VideoInformation copy = *this;
    copy.m_preDownloaded = true;
    return copy;
}

VideoInformation VideoInformation::withSource(const QUrl& url, std::int32_t resolution, const QUrl& hashFileUrl,
                                              std::int32_t serverId, const QString& locationName,
                                              const QByteArray& encryptionKey) const
{
    VideoInformation copy = *this;
    copy.m_url = url;
    copy.m_resolution = resolution;
    copy.m_hashFileUrl = hashFileUrl;
    copy.m_serverId = serverId;
    copy.m_locationName = locationName;
    copy.m_encryptionKey = encryptionKey;
    // The flag spoke of the earlier source, so it is cleared with it. A caller that wants it set
    // must call withPreDownloaded after withSource, not before.
    copy.m_preDownloaded = false;
    return copy;
}

VideoInformation::SourceKind VideoInformation::sourceKind() const
{
    // Tested first, so a local URL counts as Local even when the pre-downloaded flag is set.
    if (m_url.isLocalFile())
        return Local;
    return m_preDownloaded ? PreDownloaded : Streaming;
}

bool VideoInformation::matchesResolutionSettings(bool fullHdAllowed, bool uhdAllowed) const
{
    // The three ranges meet without a gap: 1919 is below full HD, 1920 to 3839 is full HD, 3840
    // and up is 4K. The switches are independent: with only uhdAllowed set, 3840 passes and 1920
    // does not.
    return isBelowFullHd() || (fullHdAllowed && isFullHd()) || (uhdAllowed && is4k());
}

bool operator==(const VideoInformation& a, const VideoInformation& b)
{
    // File id, file size, server, key and the pre-downloaded flag are left out, so a record equals
    // its withPreDownloaded copy. Frame rates are compared exactly, without a tolerance.
    return a.m_url == b.m_url && a.m_frameRate == b.m_frameRate && a.m_codecName == b.m_codecName
        && a.m_frameCount == b.m_frameCount && a.m_resolution == b.m_resolution
        && a.m_bitRateKbps == b.m_bitRateKbps && a.m_saturation == b.m_saturation;
}
