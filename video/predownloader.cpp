/*
 * Downloads one video as numbered segment files, several at a time. The steps follow one another
 * through signals: definitive location, size probe, space check, hash list, folder scan, and then
 * fillDownloadSlots, which keeps requests and saves going until the folder is complete. A segment
 * is either missing, listed in m_activeRequests, listed in m_pendingSaves or marked in
 * m_segmentsOnDisk, and moving it between these correctly is what prevents double or lost
 * downloads. Checking and writing a segment run on a thread pool with copies of the data; the
 * bookkeeping stays outside those jobs.
 */
#include "video/predownloader.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/urlfilename.h"
#include "services/abstractvideourlchooser.h"
#include "services/videourlchooserreply.h"
#include "video/cryptfileiodevice.h"
#include "video/videosegmenthashchecker.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

namespace velorin::video {

namespace {

// These open the warning in registerFailure and so must read on from there, as in "Unable to
// download segment 7 for".
constexpr char abandonedFailure[] = "Abandoned (reply destroyed) download of";
constexpr char downloadFailure[] = "Unable to download";
constexpr char hashMismatchFailure[] = "Hash mismatch on";
constexpr char writeFailure[] = "Could not write";

// These statuses lead to a request for a new URL instead of costing the segment an attempt, as
// long as handleFailedReply still has refreshes left.
bool isRefusal(int status)
{
    return status == 401 || status == 403;
}

} // namespace

PreDownloader::PreDownloader(RealLifeVideo rlv, const VideoUrlChooserFactory& chooserFactory,
                             network::NetworkAccessManager* network, QString downloadRoot, QObject* parent,
                             const util::VolumeInformation& volumes, const util::time::Clock& clock)
    : QObject(parent)
    , m_rlv(std::move(rlv))
    , m_volumes(volumes)
    , m_clock(clock)
    , m_videoUrlChooser(chooserFactory())
    , m_segmentDownloader(new VideoSegmentDownloader(network, this))
    , m_hashChecker(new VideoSegmentHashChecker(network, this, clock))
    , m_downloadRoot(std::move(downloadRoot))
{
    // The hash list is the last step of the preparation, and its arrival is what starts the
    // segment requests.
    connect(m_hashChecker, &VideoSegmentHashChecker::segmentHashesDownloaded, this,
            &PreDownloader::onVideoSegmentHashesReceived);
    m_savePool.setMaxThreadCount(savingThreads);
    m_savePool.setObjectName(QStringLiteral("predownload-save"));
}

PreDownloader::~PreDownloader()
{
    // The jobs work on copies; their completions are not delivered any more.
    m_savePool.waitForDone();
}

// Before the folder scan the bit array is empty, and the start segment stands in for the count,
// because the segments below it are taken as present.
int PreDownloader::segmentsDownloaded() const
{
    return m_segmentsOnDisk.isEmpty() ? m_startSegment : m_segmentsOnDiskCount;
}

// Empty until the definitive location is known. The folder carries the video file id, the same
// name the folder mover gives to old downloads.
QString PreDownloader::segmentFolder() const
{
    if (!m_videoInformation.isValid())
        return {};
    return QDir(m_downloadRoot).absolutePath() + QLatin1Char('/') + QString::number(m_videoInformation.videoFileId());
}

// The ending, "_7.dat" for segment 7, must keep matching the pattern in segmentsPresent, or saved
// segments would not be recognised on the next start.
QString PreDownloader::segmentFilePath(int segment) const
{
    return util::urlFilePathInFolder(segmentFolder(), m_videoInformation.url(),
                                     QStringLiteral("_%1.dat").arg(segment));
}

// The last segment may be shorter. With segments of 10 bytes and a file of 25, segment 2 starts at
// 20 and is 5 bytes long. The segment must lie inside the file, otherwise the result is zero or
// negative.
qint64 PreDownloader::expectedSegmentLength(int segment) const
{
    const qint64 first = qint64(segment) * VideoSegmentDownloader::segmentSize();
    return std::min(VideoSegmentDownloader::segmentSize(), m_remoteVideoInformation.size - first);
}

// The format has to hold %1 for the ride id and %2 for the video file id.
void PreDownloader::logEvent(const char* format) const
{
    util::logEntry(QString::fromLatin1(format).arg(m_rlv.id()).arg(m_videoInformation.videoFileId()), 0, m_rlv.id(),
                   m_videoInformation.videoFileId());
}

// Segments below this number count as present without a look at the disk. It is read when the size
// probe ends and again at the folder scan, so it has to be set before them.
void PreDownloader::setStartSegment(int segmentNumber)
{
    m_startSegment = segmentNumber;
}

// Holds until the size probe answers, which replaces the whole remote information. The slots are
// filled by the size of m_segmentsOnDisk, not by this number, which goes out with
// downloadProgress.
void PreDownloader::setTotalNumberOfSegments(int nrOfSegments)
{
    m_remoteVideoInformation.segmentCount = nrOfSegments;
}

void PreDownloader::startDownloadFromSegment(int startSegment)
{
    setStartSegment(startSegment);
    startDownload();
}

// Resumes a paused download, starts an idle one and does nothing in the other states.
void PreDownloader::startDownload()
{
    if (m_state == DownloadState::Paused) {
        qCDebug(lcVideo) << "Resuming pre-download for" << m_rlv.name();
        // The scan result is kept over a pause, so the folder is not read again. If the pause fell
        // into the preparation, fillDownloadSlots returns at once and the running preparation
        // calls it later.
        m_state = DownloadState::Downloading;
        fillDownloadSlots();
        return;
    }
    if (m_state != DownloadState::Idle)
        return;
    qCDebug(lcVideo) << "Starting pre-download for" << m_rlv.name();
    network::VideoUrlChooserReply* reply = m_videoUrlChooser->retrieveDefinitiveVideoInformation(m_rlv, 1, false, false);
    reply->setParent(this);
    // Set while the answer is still outstanding, so a second call does not start another download
    // and a pause is already possible.
    m_state = DownloadState::Downloading;
    connect(reply, &network::VideoUrlChooserReply::finished, this,
            [this, reply] { onDefinitiveVideoInformationReply(reply); });
}

void PreDownloader::onDefinitiveVideoInformationReply(network::VideoUrlChooserReply* reply)
{
    reply->deleteLater();
    if (!reply->hasVideoInformation()) {
        qCWarning(lcVideo, "No video location for %s: %s", qUtf8Printable(m_rlv.name()),
                  qUtf8Printable(reply->errorString()));
        fail(tr("The download location for this video could not be obtained from the server."));
        return;
    }
    onDefinitiveVideoInformationReceived(reply->rlv(), reply->videoInformation());
}

void PreDownloader::onDefinitiveVideoInformationReceived(const RealLifeVideo& rlv,
                                                         const VideoInformation& completeVideoInformation)
{
    if (rlv != m_rlv) {
        qCWarning(lcVideo, "Received video information for wrong RLV %s", qUtf8Printable(rlv.name()));
        fail(tr("Unexpected video information was received from the server."));
        return;
    }
    // The segment files are named after the URL's file name; a name that could reach
    // outside the segment folder is no location we can download to.
    if (util::fileNameOfUrl(completeVideoInformation.url()).isEmpty()) {
        qCWarning(lcVideo, "No usable file name in the video location for %s (%s)", qUtf8Printable(m_rlv.name()),
                  qUtf8Printable(network::urlForLog(completeVideoInformation.url())));
        fail(tr("The download location for this video could not be obtained from the server."));
        return;
    }
    // Has to be stored before the next two calls: a listener may ask for the folder, and
    // segmentFolder gives an empty path without it.
    m_videoInformation = completeVideoInformation;
    emit videoInformationReceived();
    createSegmentFolder();

    RemoteVideoInformationReply* probe = m_segmentDownloader->requestRemoteVideoInformation(m_videoInformation.url());
    connect(probe, &RemoteVideoInformationReply::finished, this, [this, probe] { onSizeProbeFinished(probe); });
    // An abandoned probe brings no answer; without this handler the download would wait for one
    // without end.
    connect(probe, &RemoteVideoInformationReply::abandoned, this, [this, probe] {
        probe->deleteLater();
        fail(tr("The connection was lost while checking the video file."));
    });
}

void PreDownloader::createSegmentFolder()
{
    const QString folder = segmentFolder();
    if (QDir(folder).exists())
        return;
    qCDebug(lcVideo) << "Creating directory for download" << folder;
    // A folder that cannot be made shows in the segment writes, which are counted as failures.
    if (!QDir().mkpath(folder))
        qCWarning(lcVideo, "Unable to create directory %s", qUtf8Printable(folder));
}

void PreDownloader::onSizeProbeFinished(RemoteVideoInformationReply* reply)
{
    reply->deleteLater();
    m_remoteVideoInformation = reply->remoteVideoInformation();
    if (!m_remoteVideoInformation.sizeKnown) {
        fail(tr("The video file could not be read from the server."));
        return;
    }
    const QString root = QDir(m_downloadRoot).absolutePath();
    if (!QDir(root).exists() && !QDir().mkpath(root))
        qCDebug(lcVideo) << "Unable to create download directory" << root;
    const std::optional<qint64> available = m_volumes.bytesAvailable(root);
    if (!available)
        qCDebug(lcVideo) << "Free space at" << root << "unknown, downloading anyway";
    // The segments already on disk took their room when they were written: a download
    // that filled the disk as it went must still be able to carry on.
    const qint64 needed = bytesStillMissing();
    // Only the missing bytes must fit: for a video of 1000 bytes with 700 on disk, 400 free bytes
    // are enough for the remaining 300. An unknown free space does not stop the download.
    if (available && *available < needed) {
        qCDebug(lcVideo) << "Size of video too big, cannot store on disk. Video size is"
                         << m_remoteVideoInformation.size << "bytes, still to download" << needed
                         << "bytes, available space" << *available;
        emit videoSizeTooBig(needed, *available);
        return;
    }
    m_hashChecker->downloadSegmentHashes(m_videoInformation.url(), m_videoInformation.hashFileUrl(), segmentFolder());
}

// A pause during the preparation does not hold this step back: downloadStarted is still emitted,
// and fillDownloadSlots then waits for the resume.
void PreDownloader::onVideoSegmentHashesReceived()
{
    scanSegmentFolder();
    logEvent(m_startSegment != 0 ? "Download resumed, %1/%2" : "Download started, %1/%2");
    emit downloadStarted();
    fillDownloadSlots();
}

// Gives one bit per segment of the video. With 10 segments, a start segment of 3 and files for
// segments 5 and 12, bits 0 to 2 and bit 5 are set, and 12 is ignored as out of range. The folder
// is read afresh at each call, so it can be used before scanSegmentFolder has run.
QBitArray PreDownloader::segmentsPresent() const
{
    const int end = std::max(0, VideoSegmentDownloader::segmentCount(m_remoteVideoInformation.size));
    const int first = std::clamp(m_startSegment, 0, end);
    QBitArray present(end);
    present.fill(true, 0, first);

    // The file name is escaped so that its dots match only dots, and the anchors keep out files
    // whose names merely contain it.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(util::fileNameOfUrl(m_videoInformation.url())) + QStringLiteral("_(\\d+)\\.dat")));
    const QStringList names = QDir(segmentFolder()).entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        // A run of digits too large for an int clears ok and the file is passed over.
        const int segment = match.captured(1).toInt(&ok);
        if (ok && segment >= first && segment < end)
            present.setBit(segment);
    }
    return present;
}

qint64 PreDownloader::bytesStillMissing() const
{
    const QBitArray present = segmentsPresent();
    qint64 missing = 0;
    for (int segment = 0; segment < present.size(); ++segment) {
        if (!present.testBit(segment))
            missing += expectedSegmentLength(segment);
    }
    return missing;
}

// From here on a non-empty m_segmentsOnDisk tells the other methods that the scan has taken place.
void PreDownloader::scanSegmentFolder()
{
    const int end = std::max(0, VideoSegmentDownloader::segmentCount(m_remoteVideoInformation.size));
    const int first = std::clamp(m_startSegment, 0, end);
    m_segmentsOnDisk = segmentsPresent();
    m_segmentsOnDiskCount = int(m_segmentsOnDisk.count(true));
    // Everything below m_nextMissingSegment is on disk, so searches can begin there. With segments
    // 0, 1, 2 and 5 present it stops at 3.
    m_nextMissingSegment = first;
    while (m_nextMissingSegment < end && m_segmentsOnDisk.testBit(m_nextMissingSegment))
        ++m_nextMissingSegment;
    if (m_segmentsOnDiskCount > first) {
        qCDebug(lcVideo) << "Pre-download for" << m_rlv.name() << "resumes from segment" << first << "with"
                         << (m_segmentsOnDiskCount - first) << "later segments already on disk";
    }
}

// Segments being fetched or saved are not on disk yet, so they are left out explicitly, or they
// would be requested twice. The result is -1 when all the missing ones are already under way.
int PreDownloader::nextSegmentToRequest() const
{
    for (int segment = m_nextMissingSegment; segment < m_segmentsOnDisk.size(); ++segment) {
        if (!m_segmentsOnDisk.testBit(segment) && !m_activeRequests.count(segment) && !m_pendingSaves.count(segment))
            return segment;
    }
    return -1;
}

void PreDownloader::fillDownloadSlots()
{
    // Nothing is requested while paused or ended, before the scan, or while a new URL is awaited;
    // each of these calls this method again when it is over and the download goes on.
    if (m_state != DownloadState::Downloading || m_segmentsOnDisk.isEmpty() || m_refreshingUrl)
        return;
    if (m_segmentsOnDiskCount < m_segmentsOnDisk.size()) {
        // Saves occupy slots as well, so bodies cannot pile up in memory when the disk is slower
        // than the network. With a limit of 4, two requests and one save leave room for one more
        // request.
        while (int(m_activeRequests.size() + m_pendingSaves.size()) < m_maxConcurrentSegments) {
            const int segment = nextSegmentToRequest();
            if (segment < 0)
                break;
            requestSegment(segment);
        }
    } else if (m_activeRequests.empty() && m_pendingSaves.empty()) {
        finish();
    }
}

// Queued, so that new requests start after the current signal handler has returned. The state is
// tested when the call runs, so a pause or failure in between is respected.
void PreDownloader::fillDownloadSlotsLater()
{
    QMetaObject::invokeMethod(this, &PreDownloader::fillDownloadSlots, Qt::QueuedConnection);
}

void PreDownloader::requestSegment(int segment)
{
    qCDebug(lcVideo) << "Pre-downloading segment" << segment << "of" << m_segmentsOnDisk.size() << "for rlv"
                     << m_rlv.name();
    VideoSegmentDownloadReply* reply = m_segmentDownloader->downloadSegment(m_videoInformation.url(), segment);
    // Listed before the signals are connected, because the handlers look the reply up here. The
    // zero first-byte time means that no data has arrived.
    m_activeRequests[segment] = SegmentRequest{reply, m_clock.steadyNow(), {}};
    connect(reply, &VideoSegmentDownloadReply::bytesReceived, this, [this, reply, segment](qlonglong bytesSoFar) {
        // The segment may have been requested again since, so the entry must belong to this very
        // reply; a late signal of a cancelled one must not set the time.
        const auto entry = m_activeRequests.find(segment);
        if (bytesSoFar > 0 && entry != m_activeRequests.end() && entry->second.reply == reply
            && entry->second.firstByteTime.count() == 0)
            entry->second.firstByteTime = m_clock.steadyNow();
    });
    connect(reply, &VideoSegmentDownloadReply::finished, this, [this, reply] { onSegmentReplyFinished(reply); });
    connect(reply, &VideoSegmentDownloadReply::abandoned, this, [this, reply] { onSegmentReplyAbandoned(reply); });
}

// The way out for each reply that ends, by finishing or by being abandoned. It gives the request
// back once; a cancelled reply, or a second end signal from the same one, gives nothing, and the
// caller must then leave the segment alone.
std::optional<PreDownloader::SegmentRequest> PreDownloader::takeRequest(VideoSegmentDownloadReply* reply)
{
    reply->deleteLater();
    if (m_cancelledReplies.remove(reply))
        return std::nullopt;
    const auto entry = m_activeRequests.find(reply->segmentNumber());
    if (entry == m_activeRequests.end() || entry->second.reply != reply)
        return std::nullopt;
    const SegmentRequest request = entry->second;
    m_activeRequests.erase(entry);
    return request;
}

void PreDownloader::onSegmentReplyFinished(VideoSegmentDownloadReply* reply)
{
    const std::optional<SegmentRequest> request = takeRequest(reply);
    if (!request)
        return;
    const int segment = reply->segmentNumber();
    if (reply->hasFailed()) {
        handleFailedReply(reply, segment);
        return;
    }
    if (m_timing.add(request->startTime, request->firstByteTime, m_clock.steadyNow()))
        logTimingStatistics();
    const QByteArray body = reply->bytes();
    // Without a hash list nothing else would notice a body cut short or a server that
    // ignored the range and sent the whole file.
    const qint64 expected = expectedSegmentLength(segment);
    if (body.size() != expected) {
        qCWarning(lcVideo, "Segment %d for %s came with %lld bytes instead of %lld", segment,
                  qUtf8Printable(m_rlv.name()), qlonglong(body.size()), qlonglong(expected));
        if (registerFailure(segment, downloadFailure))
            fillDownloadSlotsLater();
        return;
    }
    // The slot is not refilled here, because the save takes it over from the request;
    // onSaveFinished refills it. No other request for the segment can slip in, as it is listed as
    // a pending save before control returns to the event loop.
    saveSegmentInBackground(segment, body, request->startTime);
}

void PreDownloader::onSegmentReplyAbandoned(VideoSegmentDownloadReply* reply)
{
    if (takeRequest(reply) && registerFailure(reply->segmentNumber(), abandonedFailure))
        fillDownloadSlotsLater();
}

// A refusal costs no attempt while refreshes are left. Once they are used up, it counts like any
// other failed download, so a server that keeps refusing still brings the download to an end.
void PreDownloader::handleFailedReply(VideoSegmentDownloadReply* reply, int segment)
{
    const int status = reply->statusCode();
    if (isRefusal(status) && m_urlRefreshCount < maximumUrlRefreshes) {
        qCInfo(lcVideo, "Segment %d for %s was refused (status %d) -- the signed url has expired", segment,
               qUtf8Printable(m_rlv.name()), status);
        requestFreshUrl();
        return;
    }
    if (registerFailure(segment, downloadFailure))
        fillDownloadSlotsLater();
}

// Attempts are counted per segment over all causes together, and a successful save clears them.
// With a limit of 3, the first two failures return true and the third ends the whole download and
// returns false, after which the caller must not ask for more segments.
bool PreDownloader::registerFailure(int segment, const char* what)
{
    const int count = ++m_failureCounts[segment];
    qCWarning(lcVideo, "%s segment %d for %s (attempt %d/%d), retrying", what, segment, qUtf8Printable(m_rlv.name()),
              count, maximumAttempts);
    if (count < maximumAttempts)
        return true;
    qCWarning(lcVideo, "Segment %d failed %d times for %s \u2014 aborting download", segment, count,
              qUtf8Printable(m_rlv.name()));
    fail(tr("Part %1 of the video could not be downloaded after %2 attempts.").arg(segment).arg(count));
    return false;
}

void PreDownloader::requestFreshUrl()
{
    // Several running requests are often refused at nearly the same time; the first refusal asks
    // for the new URL and the others must not ask again.
    if (m_refreshingUrl || m_state != DownloadState::Downloading)
        return;
    m_refreshingUrl = true;
    ++m_urlRefreshCount;
    qCInfo(lcVideo, "Requesting a fresh video url for %s (refresh %d of %d), %d of %d segments on disk",
           qUtf8Printable(m_rlv.name()), m_urlRefreshCount, maximumUrlRefreshes, m_segmentsOnDiskCount,
           int(m_segmentsOnDisk.size()));
    // The other requests use the same old URL. Cancelling them costs no attempt, and their
    // segments are simply missing again. Saves go on, and the refresh flag keeps them from
    // starting new requests when they end.
    cancelRequests();
    network::VideoUrlChooserReply* reply = m_videoUrlChooser->retrieveDefinitiveVideoInformation(m_rlv, 1, false, true);
    reply->setParent(this);
    connect(reply, &network::VideoUrlChooserReply::finished, this, [this, reply] { onFreshUrlReply(reply); });
}

void PreDownloader::onFreshUrlReply(network::VideoUrlChooserReply* reply)
{
    reply->deleteLater();
    // Cleared before the state test. If the download was paused meanwhile, this answer is dropped,
    // and after a resume a refusal of the old URL can ask for another one.
    m_refreshingUrl = false;
    if (m_state != DownloadState::Downloading)
        return;
    const VideoInformation& fresh = reply->videoInformation();
    // The folder holds one video file under one name and one key: a location for another
    // file, under another name or with another key would leave segments that cannot be
    // read together.
    const QString currentName = util::fileNameOfUrl(m_videoInformation.url());
    const bool usable = reply->hasVideoInformation() && fresh.videoFileId() == m_videoInformation.videoFileId()
        && !currentName.isEmpty() && util::fileNameOfUrl(fresh.url()) == currentName
        && fresh.encryptionKey() == m_videoInformation.encryptionKey();
    if (!usable) {
        const QString reason = !reply->hasVideoInformation() ? reply->errorString()
                                                             : QStringLiteral("another video file, name or key");
        qCWarning(lcVideo, "No usable fresh url for %s (%s)", qUtf8Printable(m_rlv.name()), qUtf8Printable(reason));
        fail(tr("The download link for this video could not be renewed."));
        return;
    }
    m_videoInformation = fresh;
    qCInfo(lcVideo) << "Pre-download for" << m_rlv.name() << "continues on a fresh url from"
                    << m_videoInformation.locationName();
    fillDownloadSlots();
}

void PreDownloader::cancelRequests()
{
    // Every reply is marked and unlisted before the first abort, because an aborted reply
    // may report its end inside the abort.
    QList<VideoSegmentDownloadReply*> replies;
    for (const auto& [segment, request] : m_activeRequests) {
        // takeRequest removes the mark when the reply reports its end.
        m_cancelledReplies.insert(request.reply);
        replies.append(request.reply);
    }
    m_activeRequests.clear();
    for (VideoSegmentDownloadReply* reply : std::as_const(replies))
        reply->abort();
}

void PreDownloader::pause()
{
    // Only a running download can be paused: a paused one that was never started, or
    // one already ended, would otherwise "resume" into a state it cannot leave.
    if (m_state != DownloadState::Downloading)
        return;
    qCDebug(lcVideo) << "Pausing download of" << m_rlv.name();
    // Saves already handed to the pool still complete and are counted; the cancelled segments are
    // fetched again after the resume.
    m_state = DownloadState::Paused;
    cancelRequests();
}

void PreDownloader::abort()
{
    // A download reports its end once: one that has finished, failed or been aborted
    // already has nothing left to abort.
    if (m_state != DownloadState::Idle && m_state != DownloadState::Downloading && m_state != DownloadState::Paused)
        return;
    qCDebug(lcVideo) << "Aborting download of" << m_rlv.name();
    m_state = DownloadState::Stopping;
    if (m_activeRequests.empty()) {
        emit downloadFinished(false);
        return;
    }
    cancelRequests();
    // Queued, so with requests to cancel, downloadFinished(false) comes only after this method has
    // returned.
    QMetaObject::invokeMethod(this, &PreDownloader::endAsAborted, Qt::QueuedConnection);
}

// The message goes out before downloadFinished(false), so a listener knows the reason when the end
// is reported. Both are emitted before this method returns, so callers should do nothing more
// afterwards.
void PreDownloader::fail(const QString& message)
{
    if (m_state == DownloadState::Finished || m_state == DownloadState::Aborted)
        return;
    emit error(message);
    m_state = DownloadState::Stopping;
    cancelRequests();
    endAsAborted();
}

void PreDownloader::endAsAborted()
{
    // An abort queues this call, and a failure may end the download before it runs; the end is
    // then not reported again.
    if (m_state == DownloadState::Aborted)
        return;
    logEvent("Download aborted, %1/%2");
    m_state = DownloadState::Aborted;
    emit downloadFinished(false);
}

void PreDownloader::finish()
{
    // Logs the timings gathered since the last statistics line, which would otherwise be lost.
    logTimingStatistics();
    // Set before the signal, so a listener that calls pause or abort in response changes nothing.
    m_state = DownloadState::Finished;
    logEvent("Download finished, %1/%2");
    emit downloadFinished(true);
}

// The value is brought into the range from 1 to maximumConcurrentSegments. A higher limit is used
// at once, while a lower one cancels nothing: going from 4 to 2 with four segments under way, a
// new request waits until three of them are done.
void PreDownloader::setMaxConcurrentSegments(int maxConcurrent)
{
    const int clamped = std::clamp(maxConcurrent, 1, maximumConcurrentSegments);
    if (clamped == m_maxConcurrentSegments)
        return;
    const bool raised = clamped > m_maxConcurrentSegments;
    m_maxConcurrentSegments = clamped;
    qCDebug(lcVideo) << "Pre-download for" << m_rlv.name() << "now fetches" << clamped << "segment(s) at a time";
    if (raised)
        fillDownloadSlots();
}

void PreDownloader::saveSegmentInBackground(int segment, const QByteArray& data, util::time::DurationType startTime)
{
    // Listed before the job starts, so the segment stays out of nextSegmentToRequest for the whole
    // save.
    m_pendingSaves.insert(segment);
    const QString path = segmentFilePath(segment);
    auto* watcher = new QFutureWatcher<SaveResult>(this);
    const qint64 size = data.size();
    // Connected before setFuture, or the end of a very quick job could be missed. The lambda
    // copies its values because this method has long returned when it runs.
    connect(watcher, &QFutureWatcher<SaveResult>::finished, this, [=, this] {
        watcher->deleteLater();
        onSaveFinished(watcher->result(), segment, startTime, path, size);
    });
    // The hash, path and key are fixed now and copied into the job, so it does not touch this
    // object from its thread.
    watcher->setFuture(QtConcurrent::run(&m_savePool, &PreDownloader::writeSegmentFile, data,
                                         m_hashChecker->hashAt(segment), path, m_videoInformation.encryptionKey()));
}

PreDownloader::SaveResult PreDownloader::writeSegmentFile(const QByteArray& data, const QString& expectedHash,
                                                          const QString& path, const QByteArray& key)
{
    // A null hash means that none is known, and the check is left out. Otherwise the data is
    // checked before a file is created, so a damaged body leaves nothing on disk.
    if (!expectedHash.isNull()
        && VideoSegmentHashChecker::sha1Hex(data) != expectedHash)
        return SaveResult::HashMismatch;
    if (path.isEmpty())
        return SaveResult::WriteFailed;
    // The folder scans count a segment by its name alone, so the file gets that name only
    // once it is whole: a kill or power cut during the write leaves a temporary that no
    // scan counts, and the segment is fetched again.
    const QString temporary = temporarySegmentPath(path);
    CryptFileIODevice file(temporary, key);
    if (!file.open(QIODevice::WriteOnly))
        return SaveResult::WriteFailed;
    const qint64 written = file.write(data);
    // Closed before the rename, because Windows does not rename a file that is open.
    file.close();
    if (written == data.size() && file.lastWriteSucceeded()) {
        // Whatever lies under the final name was not counted as this segment, or it would
        // not have been fetched.
        if (QFile::rename(temporary, path) || (QFile::remove(path) && QFile::rename(temporary, path)))
            return SaveResult::Saved;
    }
    // Reached after a failed write or a failed rename, so that no partial file stays behind.
    QFile::remove(temporary);
    return SaveResult::WriteFailed;
}

// Turns "ride.mp4_7.dat" into "ride.mp4_7.tmp". The ending has to differ from .dat, which is the
// one the folder scan lists. A path with another ending just gets .tmp added.
QString PreDownloader::temporarySegmentPath(const QString& path)
{
    QString temporary = path;
    if (temporary.endsWith(QLatin1String(".dat")))
        temporary.chop(4);
    return temporary + QStringLiteral(".tmp");
}

void PreDownloader::onSaveFinished(SaveResult result, int segment, util::time::DurationType startTime,
                                   const QString& path, qint64 size)
{
    // Removed whatever the result, or the segment would hold its slot for good and never be
    // requested again.
    m_pendingSaves.erase(segment);
    if (m_state == DownloadState::Aborted)
        return;
    // A finished save counts even while the download is paused, since the file is there.
    if (result == SaveResult::Saved) {
        onSegmentSaved(segment, startTime, size);
    } else {
        if (result == SaveResult::HashMismatch)
            qCWarning(lcVideo, "Predownloaded segment %d not downloaded correctly, will retry", segment);
        else
            qCWarning(lcVideo, "Unable to write to cache file %s", qUtf8Printable(path));
        // Outside a running download the segment just stays missing and is fetched again later.
        if (m_state != DownloadState::Downloading)
            return;
        if (!registerFailure(segment, result == SaveResult::HashMismatch ? hashMismatchFailure : writeFailure))
            return;
    }
    fillDownloadSlotsLater();
}

void PreDownloader::onSegmentSaved(int segment, util::time::DurationType requestStart, qint64 bytes)
{
    m_failureCounts.erase(segment);
    // The limit on refreshes thus applies to those in a row without a saved segment, so a long
    // download may outlive many URLs.
    m_urlRefreshCount = 0;
    // Keeps the count equal to the number of set bits, on which the completion test in
    // fillDownloadSlots relies.
    if (!m_segmentsOnDisk.testBit(segment)) {
        m_segmentsOnDisk.setBit(segment);
        ++m_segmentsOnDiskCount;
    }
    // Segments may be saved out of order: with 3 missing and 4 and 5 on disk, saving 3 moves the
    // mark to 6.
    while (m_nextMissingSegment < m_segmentsOnDisk.size() && m_segmentsOnDisk.testBit(m_nextMissingSegment))
        ++m_nextMissingSegment;
    // The time span runs from the request to the end of the save, so writing is part of the
    // measured speed.
    m_speed.add(requestStart, m_clock.steadyNow(), bytes);
    const int speed = m_speed.kbps();
    qCDebug(lcVideo) << "Downloaded segment" << segment << "for rlv" << m_rlv.name() << "--" << m_segmentsOnDiskCount
                     << "/" << m_segmentsOnDisk.size() << "on disk," << speed << "kbps";
    // The first argument is the count less one: with 8 segments on disk, 7 is sent.
    emit downloadProgress(m_segmentsOnDiskCount - 1, m_remoteVideoInformation.segmentCount, speed);
}

void PreDownloader::logTimingStatistics()
{
    const QString line = m_timing.takeLine(m_videoInformation.url().host(), m_maxConcurrentSegments);
    if (!line.isEmpty())
        qCInfo(lcVideo).noquote() << line;
}

} // namespace velorin::video

#include "moc_predownloader.cpp"
