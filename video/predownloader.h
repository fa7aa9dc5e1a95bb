#pragma once

#include "core/clock.h"
#include "core/volumeinformation.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"
#include "video/predownloadtiming.h"
#include "video/videosegmentdownloader.h"

#include <QBitArray>
#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace velorin::network {
class AbstractVideoUrlChooser;
class NetworkAccessManager;
class VideoUrlChooserReply;
} // namespace velorin::network

namespace velorin::video {

class VideoSegmentHashChecker;

// Downloads the whole video of one route into its pre-download folder, one encrypted
// file per 1 MiB segment, so the route can be ridden without streaming. The location
// is a signed URL that expires during a long download; a refused request asks for a
// fresh one. Segments are checked against the video's hash list and written on a small
// pool of its own; failed segments are tried again, five times at most.
//
// The folder is "<root>/<video file id>", a segment is "<file name of the URL>_<n>.dat",
// and the hash list is kept beside them as "<file name of the URL>.sha1.json".
class PreDownloader : public QObject {
    Q_OBJECT
public:
    enum class DownloadState { Idle = 0, Downloading = 1, Paused = 2, Stopping = 3, Finished = 4, Aborted = 5 };
    Q_ENUM(DownloadState)

    static constexpr int maximumAttempts = 5;
    static constexpr int maximumUrlRefreshes = 3;
    static constexpr int maximumConcurrentSegments = 4;
    static constexpr int savingThreads = 2;

    // Makes the chooser that finds the video's location; the pre-downloader owns it.
    using VideoUrlChooserFactory = std::function<std::unique_ptr<network::AbstractVideoUrlChooser>()>;

    // The network client is not owned; the download root is the pre-download folder of
    // the settings, read once by the caller.
    PreDownloader(RealLifeVideo rlv, const VideoUrlChooserFactory& chooserFactory,
                  network::NetworkAccessManager* network, QString downloadRoot, QObject* parent = nullptr,
                  const util::VolumeInformation& volumes = util::systemVolumes(),
                  const util::time::Clock& clock = util::time::currentClock());
    // Waits for the segment files still being written.
    ~PreDownloader() override;

    bool isIdle() const { return m_state == DownloadState::Idle; }
    bool isDownloading() const { return m_state == DownloadState::Downloading; }
    bool isPaused() const { return m_state == DownloadState::Paused; }
    DownloadState state() const { return m_state; }
    RealLifeVideo rlv() const { return m_rlv; }
    // Segments on disk once the folder has been looked at; the start segment before.
    int segmentsDownloaded() const;
    int totalNumberOfSegments() const { return m_remoteVideoInformation.segmentCount; }
    int maxConcurrentSegments() const { return m_maxConcurrentSegments; }
    // "<root>/<video file id>" of the video information received; empty before.
    QString segmentFolder() const;

public slots:
    void setStartSegment(int segmentNumber);
    void setTotalNumberOfSegments(int nrOfSegments);
    // Starts an idle download, resumes a paused one, and does nothing otherwise.
    void startDownload();
    void startDownloadFromSegment(int startSegment);
    void abort();
    void pause();
    void setMaxConcurrentSegments(int maxConcurrent);
    void onDefinitiveVideoInformationReceived(const RealLifeVideo& rlv, const VideoInformation& completeVideoInformation);
    void onVideoSegmentHashesReceived();
    void fillDownloadSlots();

signals:
    // A translated text for the rider; downloadFinished(false) follows at once.
    void error(const QString& errorMessage);
    void videoInformationReceived();
    void videoSizeTooBig(qlonglong videoSize, qlonglong remainingSize);
    void downloadStarted();
    void downloadProgress(int segment, int totalNrOfSegments, int speedKbps);
    void downloadFinished(bool downloadCompleted);
    void paused();

private:
    enum class SaveResult { Saved = 0, HashMismatch = 1, WriteFailed = 2 };

    struct SegmentRequest {
        VideoSegmentDownloadReply* reply = nullptr;
        util::time::DurationType startTime{};
        util::time::DurationType firstByteTime{};
    };

    void onDefinitiveVideoInformationReply(network::VideoUrlChooserReply* reply);
    void createSegmentFolder();
    void onSizeProbeFinished(RemoteVideoInformationReply* reply);
    void scanSegmentFolder();
    // Bit n set: segment n lies below the start segment or its file is in the folder.
    QBitArray segmentsPresent() const;
    qint64 bytesStillMissing() const;
    int nextSegmentToRequest() const;
    void requestSegment(int segment);
    // The request a reply belongs to, taken off the list; nothing for a cancelled or
    // superseded reply, whose end is ignored. The reply is deleted later either way.
    std::optional<SegmentRequest> takeRequest(VideoSegmentDownloadReply* reply);
    void onSegmentReplyFinished(VideoSegmentDownloadReply* reply);
    void onSegmentReplyAbandoned(VideoSegmentDownloadReply* reply);
    void handleFailedReply(VideoSegmentDownloadReply* reply, int segment);
    bool registerFailure(int segment, const char* what);
    void requestFreshUrl();
    void onFreshUrlReply(network::VideoUrlChooserReply* reply);
    void cancelRequests();
    void finish();
    void fail(const QString& message);
    void endAsAborted();
    void fillDownloadSlotsLater();

    void saveSegmentInBackground(int segment, const QByteArray& data, util::time::DurationType startTime);
    void onSaveFinished(SaveResult result, int segment, util::time::DurationType startTime, const QString& path,
                        qint64 size);
    void onSegmentSaved(int segment, util::time::DurationType requestStart, qint64 bytes);
    static SaveResult writeSegmentFile(const QByteArray& data, const QString& expectedHash, const QString& path,
                                       const QByteArray& key);
    // The name a segment file is written under until it is whole: one that neither this
    // downloader's scan nor the manager's counts as a segment.
    static QString temporarySegmentPath(const QString& path);
    void logTimingStatistics();

    QString segmentFilePath(int segment) const;
    qint64 expectedSegmentLength(int segment) const;
    void logEvent(const char* format) const;

    RealLifeVideo m_rlv;
    VideoInformation m_videoInformation;
    RemoteVideoInformation m_remoteVideoInformation;
    DownloadState m_state = DownloadState::Idle;
    int m_startSegment = 0;
    std::map<int, SegmentRequest> m_activeRequests;
    std::set<int> m_pendingSaves;
    // Ends of cancelled requests are recognised by their reply and ignored.
    QSet<VideoSegmentDownloadReply*> m_cancelledReplies;
    int m_maxConcurrentSegments = maximumConcurrentSegments;
    QBitArray m_segmentsOnDisk;
    int m_segmentsOnDiskCount = 0;
    int m_nextMissingSegment = 0;
    std::map<int, int> m_failureCounts;
    bool m_refreshingUrl = false;
    int m_urlRefreshCount = 0;
    DownloadSpeedWindow m_speed;
    SegmentTimingStatistics m_timing;

    const util::VolumeInformation& m_volumes;
    const util::time::Clock& m_clock;
    std::unique_ptr<network::AbstractVideoUrlChooser> m_videoUrlChooser;
    VideoSegmentDownloader* m_segmentDownloader;
    VideoSegmentHashChecker* m_hashChecker;
    QString m_downloadRoot;
    // Declared last so it is destroyed first: its destructor waits for the running saves.
    QThreadPool m_savePool;
};

} // namespace velorin::video
