#pragma once

#include "core/clock.h"
#include "core/volumeinformation.h"
#include "model/predownload.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"
#include "video/predownloadjob.h"
#include "video/predownloadlookup.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class PreDownloadSettings;
class VelorinSettings;

namespace velorin::network {
class VelorinApiClient;
}

namespace velorin::services {
class FullUserProfile;
}

namespace velorin::video {

// Downloads whole route videos ahead of a ride, one at a time, and keeps the service's
// registry of the account's downloads (one row per ride and computer) in step with the
// download folders of this computer. It also keeps those folders tidy: the cleanup of
// folders the service no longer lists, the removal of downloads found unreadable, the
// move to another root and the renaming of folders of older installations.
//
// Everything runs on the GUI thread; only the file-system sweeps run on the global
// pool, kept apart from rides, downloads and each other by flags tested here.
class PreDownloadManager : public QObject, public PreDownloadLookup {
    Q_OBJECT
public:
    using UserProfileProvider = std::function<const services::FullUserProfile&()>;

    // The ride manager's web rides: the video room cannot see the importer, so its owner
    // hands the list in and connects the list's change to onWebRidesChanged.
    struct WebRides {
        // The web ride with the id; an invalid ride when there is none.
        std::function<RealLifeVideo(int rideId)> find;
        std::function<std::vector<RealLifeVideo>()> list;
    };

    // The unreadable-download list in the per-user settings.
    static constexpr char unreadableKey[] = "PreDownloads/unreadable";
    static constexpr int maximumParallelDownloads = 3;
    // A cleanup that would delete this many folders while the service lists none of this
    // computer's is taken for a mistake of the service and deletes nothing.
    static constexpr int cleanupSafetyThreshold = 5;

    // Settles a folder move that a crash interrupted before anything reads the folders.
    PreDownloadManager(network::VelorinApiClient& apiClient, UserProfileProvider userProfile, WebRides webRides,
                       VelorinSettings& settings, PreDownloadJobFactory downloaderFactory,
                       QObject* parent = nullptr, const util::time::Clock& clock = util::time::currentClock(),
                       const util::VolumeInformation& volumes = util::systemVolumes(),
                       QString folderMoveJournal = {});
    ~PreDownloadManager() override;

    // The registry.
    bool isDownloadingAllowed() const;
    bool isPreDownloadListReceived() const { return m_preDownloadListReceived; }
    int downloadLimit() const;
    // The downloads that count against the limit: the first unshared row of each ride.
    std::vector<model::PreDownload> accountPreDownloads() const;
    int accountPreDownloadCount() const { return int(accountPreDownloads().size()); }
    bool isAccountDownloadLimitReached() const;
    std::vector<model::PreDownload> preDownloadsOnThisComputer() const;
    const std::vector<model::PreDownload>& preDownloads() const { return m_preDownloads; }

    bool hasPreDownload(int rideId) const override;
    bool hasPreDownload(const RealLifeVideo& rlv) const { return hasPreDownload(rlv.id()); }
    model::PreDownload preDownloadFor(const RealLifeVideo& rlv) const override;
    bool isPreDownloadPlayable(const RealLifeVideo& rlv) const override;
    bool isPreDownloadShared(const RealLifeVideo& rlv) const;

    void registerPreDownload(int rideId, int videoFileId);
    void registerPreDownloadForRlv(const RealLifeVideo& rlv);
    // Calls onRemoved once the service has confirmed the removal of this computer's row.
    void unregisterPreDownload(int rideId, std::function<void()> onRemoved);

    // Downloads.
    void startPreDownload(const RealLifeVideo& rlv);
    void abortDownload(int rideId);
    // Aborts every download and waits (at most 5 s) for their ends.
    void abortAllDownloads();
    void setRideActive(bool active);
    void removePreDownloadForRlv(const RealLifeVideo& rlv);
    void removeAllNoneVideoSettingsMatchingPreDownloads();
    void removeAllUnfinishedPreDownloads();

    // The names of the rides downloading or waiting: comma-separated, or as an HTML list
    // whose items are the names escaped (a local ride's name comes from its file).
    QString downloadingRideNames(bool html) const;
    // At most three unfinished downloads of this computer, the last first.
    std::vector<model::PreDownload> incompletePreDownloads() const;
    PreDownloadJob* downloaderFor(const RealLifeVideo& rlv) const;
    bool isDownloadActive(const RealLifeVideo& rlv) const;
    bool isDownloadIdle(const RealLifeVideo& rlv) const;
    int currentSegment(const RealLifeVideo& rlv) const;
    int totalSegments(const RealLifeVideo& rlv) const;
    bool isDownloadLimitReached() const { return int(m_currentDownloads.size()) >= maximumParallelDownloads; }
    bool hasDownloadsInProgress() const { return !m_currentDownloads.empty(); }

    // Moves this computer's download folders under the new root on the pool. False, with
    // nothing done, while a move, a download or a ride runs. On success the new root is
    // stored before downloadsMoveFinished, and the old copies are gone.
    bool moveDownloadsTo(const QString& newRoot);

    // The ride view found the downloaded video unreadable; it is removed after the ride.
    static void reportUnreadable(int rideId, int videoFileId);
    static void logDownloadRemoved(int rideId, int videoFileId);

    static int numberOfSegments(const VideoInformation& videoInformation);
    // The seconds the rest of a download takes at the speed; -1 without a speed.
    static qint64 secondsRemaining(int segment, int totalSegments, int speedKbps);

public slots:
    // Ends every download and asks for the rider's list, unless the account that signed in
    // is the one signed in already, with no sign-out between: a refresh of its token.
    void onUserLoggedIn();
    void onUserLoggedOut();
    void onWebRidesChanged();
    void requestCurrentDownloadsFromApi();

signals:
    void downloadStarted(const RealLifeVideo& rlv);
    void progress(const RealLifeVideo& rlv, int segment, int totalNrOfSegments, qint64 secondsRemaining);
    void finished(const RealLifeVideo& rlv, bool downloadCompleted);
    void sizeTooBig(const RealLifeVideo& rlv, qlonglong videoSizeInBytes, qlonglong sizeAvailable);
    void downloadFailed(const RealLifeVideo& rlv, const QString& errorMessage);
    void preDownloadRemoved(int rlvId);
    void preDownloadsChanged(const std::vector<velorin::model::PreDownload>& preDownloads);
    void unableToRemoveDownload(int rlvId);
    void downloadsMoveFinished(bool ok, int ridesMoved, const QString& error);

private:
    using Downloads = std::vector<std::pair<int, PreDownloadJob*>>;

    const services::FullUserProfile& profile() const { return m_userProfile(); }
    int accountId() const;
    // Whether an answer to a request made at that sign-in for that account still counts:
    // the same rider is signed in and has not signed in again since.
    bool isCurrentRider(int generation, int account) const;
    QString clientId() const;
    QString downloadRoot() const;
    VideoInformation chosenVideo(const RealLifeVideo& rlv) const;
    std::vector<model::PreDownload>::const_iterator findPreDownload(int rideId) const;
    void onPreDownloadsReply(bool received, std::vector<model::PreDownload> rows);
    void onRegistrationRefused(int rideId, int status);

    Downloads::const_iterator findDownload(int rideId) const;
    PreDownloadJob* createPreDownloader(const RealLifeVideo& rlv, int startSegment, int totalSegments);
    PreDownloadJob* createResumingPreDownloader(const RealLifeVideo& rlv);
    // A download that goes on in the folder of the chosen video when another account owns
    // it or its segments are complete; none when the folder is this account's leftover.
    PreDownloadJob* createKeepingPreDownloader(const RealLifeVideo& rlv);
    void onDownloaderFinished(PreDownloadJob* downloader, const RealLifeVideo& rlv, bool completed);
    void startNextDownload();
    bool isAnyDownloadRunning() const;
    bool isRecordComplete(const RealLifeVideo& rlv, const model::PreDownload& record) const;
    int firstMissingSegment(const model::PreDownload& record, const VideoInformation& video) const;
    static int firstMissingSegmentIn(const QString& folder, int totalSegments);
    // The ride's video of that file as the web-ride list holds it now, else as the route has it.
    VideoInformation recordedVideo(const RealLifeVideo& rlv, int videoFileId) const;
    // The ride's row on this computer and the row's video of the ride, each warned about when missing.
    std::optional<std::pair<model::PreDownload, VideoInformation>> recordedDownload(const RealLifeVideo& rlv) const;
    int firstMissingSegmentOnDisk(const RealLifeVideo& rlv) const;
    int totalSegmentsOnRecord(const RealLifeVideo& rlv) const;
    void removeByRule(const model::PreDownload& record);
    // Removes the unshared downloads of this computer that the predicate picks.
    void removeOwnDownloadsWhere(const std::function<bool(const model::PreDownload&)>& shouldGo);
    bool removeCurrentDownloadFolder(const RealLifeVideo& rlv) const;
    // Removes this account's copy of a download: the folder, or only this account's line
    // in its owners file while another account of this computer still uses it. True when
    // the copy is no longer this account's.
    bool releaseDownloadFolder(const QString& folder) const;

    void cleanupDownloadFolders();
    void onCleanupFinished(qint64 bytesFreed, int count);
    void processUnreadableDownloads();
    void onLegacyMigrationFinished();
    void finishFolderMove(const QString& error, int count);

    network::VelorinApiClient& m_apiClient;
    UserProfileProvider m_userProfile;
    WebRides m_webRides;
    VelorinSettings& m_settings;
    PreDownloadSettings& m_preDownloadSettings;
    PreDownloadJobFactory m_downloaderFactory;
    const util::time::Clock& m_clock;
    const util::VolumeInformation& m_volumes;
    QString m_folderMoveJournal;

    // In the order of their start: waiting downloads take their turn in that order.
    Downloads m_currentDownloads;
    bool m_preDownloadListReceived = false;
    // Counted up at every sign-in: the answers to requests of an earlier one count no more.
    int m_signInGeneration = 0;
    // The account the downloads run for; none before the first sign-in and after a sign-out.
    int m_signedInAccount = 0;
    int m_listRetryCount = 0;
    bool m_listRetryPending = false;
    bool m_rideActive = false;
    std::vector<model::PreDownload> m_preDownloads;
    bool m_legacyMoveInProgress = false;
    bool m_folderMoveInProgress = false;
    bool m_listReceivedSinceLogin = false;
    bool m_legacyMigrationDone = false;
    bool m_cleanupDone = false;
    bool m_cleanupRunning = false;
};

} // namespace velorin::video
