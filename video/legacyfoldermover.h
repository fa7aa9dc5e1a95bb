#pragma once

#include "core/downloadregion.h"
#include "model/predownload.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"

#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>

class PreDownloadSettings;

namespace velorin::network {
class VelorinApiClient;
}

namespace velorin::video {

// Gives the download folders of older installations, named after the content server's
// folder of the video file, the video file id as their name, so the segments already
// downloaded are found again. Records are handled one at a time, each with at most
// one request to the service; a record that fails ends alone and the rest go on.
// The mover never deletes a folder.
class PredownloadToVideoFileIdMover : public QObject {
    Q_OBJECT
public:
    // The ride of the web-ride list with the id; an invalid ride when there is none.
    using FindWebRide = std::function<RealLifeVideo(int rideId)>;

    // The settings are read at every step, so they must outlive the mover.
    PredownloadToVideoFileIdMover(model::DownloadRegion downloadRegion, const PreDownloadSettings& settings,
                                  network::VelorinApiClient& apiClient, FindWebRide findWebRide,
                                  QObject* parent = nullptr);

    // Starts the migration of the records. When the root holds no old-style folder,
    // finished is emitted before this returns and no request is sent.
    void run(const QList<model::PreDownload>& preDownloads);

signals:
    // Every record has been handled.
    void finished();

private:
    void processNext();
    void migrateOne(const model::PreDownload& preDownload);

    std::deque<model::PreDownload> _preDownloads;
    model::DownloadRegion m_downloadRegion;
    const PreDownloadSettings& m_settings;
    network::VelorinApiClient& m_apiClient;
    FindWebRide m_findWebRide;
};

// Renames the record's old-style folder under the root, the one named after the last
// folder of the video's URL on the content server, to the video file id. A name that
// is not a plain folder name (empty, ".", ".." or holding a separator) is never used.
// False when nothing was renamed.
bool renameLegacyFolder(const QString& root, const model::PreDownload& preDownload,
                        const VideoInformation& videoInformation);

} // namespace velorin::video
