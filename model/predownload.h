#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace velorin::model {

// One row of the service's list of pre-downloaded rides: which ride and which video
// file an installation of the account keeps on its disk.
class PreDownload {
public:
    PreDownload() = default;
    PreDownload(std::int32_t downloadedRideId, std::int32_t rideId, QString rideName, std::int32_t videoFileId,
                bool shared, QString computerId);

    // The service's id of the row; removing the download names it.
    std::int32_t downloadedRideId() const { return m_downloadedRideId; }
    std::int32_t rideId() const { return m_rideId; }
    const QString& rideName() const { return m_rideName; }
    // Names the download's folder.
    std::int32_t videoFileId() const { return m_videoFileId; }
    // The download lies on another account's computer and is shared with this one.
    bool isShared() const { return m_shared; }
    // The client id of the installation that holds the download.
    const QString& computerId() const { return m_computerId; }

    // A row the service sent without a ride id reads as ride 0 and still counts.
    bool isValid() const { return m_rideId != -1; }
    // The row's download folder under the root.
    QString folderPath(const QString& root) const;

    friend bool operator==(const PreDownload&, const PreDownload&) = default;

private:
    std::int32_t m_downloadedRideId = -1;
    std::int32_t m_rideId = -1;
    QString m_rideName;
    std::int32_t m_videoFileId = -1;
    bool m_shared = false;
    QString m_computerId;
};

// "<base>/<number>": every download folder is named by its video file id this way.
QString pathWithNumber(const QString& base, std::int64_t number);

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::PreDownload)
