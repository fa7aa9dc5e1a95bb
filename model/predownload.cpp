/*
 * Describes a downloaded ride and derives its folder from the video file id, so records with the
 * same video file and root share one folder.
 */
#include "model/predownload.h"

namespace velorin::model {

PreDownload::PreDownload(std::int32_t downloadedRideId, std::int32_t rideId, QString rideName,
                         std::int32_t videoFileId, bool shared, QString computerId)
    : m_downloadedRideId(downloadedRideId)
    , m_rideId(rideId)
    , m_rideName(std::move(rideName))
    , m_videoFileId(videoFileId)
    , m_shared(shared)
    , m_computerId(std::move(computerId))
{
}

QString PreDownload::folderPath(const QString& root) const
{
    return pathWithNumber(root, m_videoFileId);
}

QString pathWithNumber(const QString& base, std::int64_t number)
{
    // The slash is always added: "/videos" and 42 give "/videos/42", so the base should not end in
    // one.
    return base + QLatin1Char('/') + QString::number(number);
}

} // namespace velorin::model
