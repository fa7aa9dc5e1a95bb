/*
 * Keeps the service's list of a rider's downloaded videos in step with the folders on this
 * computer, and runs the downloads themselves one after another. A sign-in leads to a delayed list
 * request; its reply replaces the rows, then deals with unreadable videos and, once the legacy
 * migration is done, with leftover folders. Starting a download picks the first segment to fetch,
 * queues a job and registers the video with the service. Requests carry the sign-in generation and
 * account they were sent under, and late answers for another sign-in are dropped. Flags for a
 * ride, a folder move and a running cleanup keep work on the folders apart.
 */
#include "video/predownloadmanager.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/networkreply.h"
#include "core/refusedvalues.h"
#include "core/velorinsettings.h"
#include "model/videochoice.h"
#include "services/cataloguereplies.h"
#include "services/userprofile.h"
#include "services/velorinapiclient.h"
#include "video/downloadfolders.h"
#include "video/foldermove.h"
#include "video/legacyfoldermover.h"

#include <QBitArray>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>
#include <optional>

namespace velorin::video {

namespace {

// Bytes in one segment. Segment totals are derived from it, so changing it changes how many files
// a folder must hold to count as complete.
constexpr qint64 segmentSize = 1048576;
// Waits before each retry of a failed list request. The number of entries is also the limit: after
// the 5, 15 and 30 second retries have failed, no further one is scheduled.
constexpr std::array<int, 3> listRetryDelaysSeconds{5, 15, 30};
constexpr int listRequestDelayAfterLoginMs = 100;
// Length and number of the waits in abortAllDownloads: 20 periods of 250 ms bound it at about 5
// seconds.
constexpr int abortWaitPeriodMs = 250;
constexpr int abortWaitPeriods = 20;
// Segments one job may fetch at a time outside and during a ride. New jobs get the value for the
// current state, and setRideActive changes it on the jobs already listed.
constexpr int segmentsInParallel = 4;
constexpr int segmentsInParallelDuringRide = 1;

// Runs the handler once the service's reply has ended, answered or abandoned, and lets
// the reply go; the owner holds it until then.
template <typename Reply, typename Handler>
void whenReplyEnds(QObject* owner, Reply* reply, Handler handle)
{
    // The owner is both parent and connection context: when it is destroyed, outstanding replies
    // go with it and no handler runs on a dead object.
    reply->setParent(owner);
    const auto ended = [reply, handle] {
        // Deferred, because this runs inside the reply's own signal and the handler on the next
        // line still reads the reply.
        reply->deleteLater();
        handle(reply);
    };
    QObject::connect(reply, &network::NetworkReply::finished, owner, ended);
    QObject::connect(reply, &network::NetworkReply::abandoned, owner, ended);
}

// Removes a download folder; true when it is gone afterwards (also when it never was).
bool removeFolder(const QString& folder)
{
    if (QDir(folder).removeRecursively())
        return true;
    qCWarning(lcUtil) << "Could not remove the download folder" << folder;
    return false;
}

} // namespace

// An empty journal argument selects the default path. The same journal is later handed to the
// folder move, which is how a move cut short can be found here at the next start. No list is
// requested yet.
PreDownloadManager::PreDownloadManager(network::VelorinApiClient& apiClient, UserProfileProvider userProfile,
                                       WebRides webRides, VelorinSettings& settings,
                                       PreDownloadJobFactory downloaderFactory, QObject* parent,
                                       const util::time::Clock& clock, const util::VolumeInformation& volumes,
                                       QString folderMoveJournal)
    : QObject(parent)
    , m_apiClient(apiClient)
    , m_userProfile(std::move(userProfile))
    , m_webRides(std::move(webRides))
    , m_settings(settings)
    , m_preDownloadSettings(settings.preDownload())
    , m_downloaderFactory(std::move(downloaderFactory))
    , m_clock(clock)
    , m_volumes(volumes)
    , m_folderMoveJournal(folderMoveJournal.isEmpty() ? folderMoveJournalPath() : std::move(folderMoveJournal))
{
    // A move that a crash cut short is settled before anything looks into the folders.
    recoverFolderMove(m_folderMoveJournal, m_preDownloadSettings);
}

PreDownloadManager::~PreDownloadManager() = default;

// ---------------------------------------------------------------------------------------
// The registry

int PreDownloadManager::accountId() const
{
    return profile().userId();
}

// Tells whether a reply still belongs to the rider who asked. The generation rises at each change
// of rider and at sign-out; the account is read from the profile at the moment of the check, so a
// profile that has already changed is caught too.
bool PreDownloadManager::isCurrentRider(int generation, int account) const
{
    return generation == m_signInGeneration && account == accountId();
}

QString PreDownloadManager::clientId() const
{
    return m_settings.clientId();
}

QString PreDownloadManager::downloadRoot() const
{
    return m_preDownloadSettings.downloadFolder();
}

VideoInformation PreDownloadManager::chosenVideo(const RealLifeVideo& rlv) const
{
    return model::videoInformationFor(m_settings.customCourses(), rlv);
}

// A limit of 0 or a disabled profile turns downloading off. That also empties the two row lists
// below and suppresses the list request.
bool PreDownloadManager::isDownloadingAllowed() const
{
    return profile().downloadLimit() > 0 && profile().isEnabled();
}

int PreDownloadManager::downloadLimit() const
{
    return profile().downloadLimit();
}

// Rows that count towards the account's limit: a ride counts once however many computers hold it,
// and shared rows do not count. Ride 7 on two computers plus a shared row for ride 9 give one
// entry, the first row found for ride 7.
std::vector<model::PreDownload> PreDownloadManager::accountPreDownloads() const
{
    std::vector<model::PreDownload> counted;
    if (!isDownloadingAllowed())
        return counted;
    QSet<int> rides;
    for (const model::PreDownload& row : m_preDownloads) {
        if (row.isShared() || rides.contains(row.rideId()))
            continue;
        rides.insert(row.rideId());
        counted.push_back(row);
    }
    return counted;
}

// Without a current list the limit counts as reached, since the number already used is unknown. A
// failed refresh brings this back even though the old rows are still held. With a limit of 3, the
// third counted download makes it true.
bool PreDownloadManager::isAccountDownloadLimitReached() const
{
    if (!m_preDownloadListReceived)
        return true;
    return accountPreDownloadCount() >= downloadLimit();
}

// Unlike accountPreDownloads, this includes shared rows and leaves out those of other computers.
std::vector<model::PreDownload> PreDownloadManager::preDownloadsOnThisComputer() const
{
    std::vector<model::PreDownload> rows;
    if (!isDownloadingAllowed())
        return rows;
    const QString client = clientId();
    std::copy_if(m_preDownloads.begin(), m_preDownloads.end(), std::back_inserter(rows),
                 [&client](const model::PreDownload& row) { return row.computerId() == client; });
    return rows;
}

// Finds the first row for the ride that carries this computer's client id. The iterator lasts only
// until the next list replaces m_preDownloads, so anything that outlives the current call must
// copy the row.
std::vector<model::PreDownload>::const_iterator PreDownloadManager::findPreDownload(int rideId) const
{
    const QString client = clientId();
    return std::find_if(m_preDownloads.begin(), m_preDownloads.end(), [&](const model::PreDownload& row) {
        return row.rideId() == rideId && row.computerId() == client;
    });
}

// Answers from the last list received, which stays in place when a later request fails. A row just
// removed at the service therefore still counts until the new list arrives.
bool PreDownloadManager::hasPreDownload(int rideId) const
{
    return findPreDownload(rideId) != m_preDownloads.end();
}

model::PreDownload PreDownloadManager::preDownloadFor(const RealLifeVideo& rlv) const
{
    const auto found = findPreDownload(rlv.id());
    return found == m_preDownloads.end() ? model::PreDownload() : *found;
}

// A ride without a row yields an invalid record, which isRecordComplete answers with false.
bool PreDownloadManager::isPreDownloadPlayable(const RealLifeVideo& rlv) const
{
    return isRecordComplete(rlv, preDownloadFor(rlv));
}

bool PreDownloadManager::isPreDownloadShared(const RealLifeVideo& rlv) const
{
    const model::PreDownload record = preDownloadFor(rlv);
    return record.isValid() && record.isShared();
}

// When downloading is not allowed nothing is sent, so m_listReceivedSinceLogin stays false after a
// sign-in, and with it the rule-based removals and the cleanup stay off.
void PreDownloadManager::requestCurrentDownloadsFromApi()
{
    if (!isDownloadingAllowed())
        return;
    qCDebug(lcUtil) << "Requesting current Predownloads from API";
    const int generation = m_signInGeneration;
    const int account = accountId();
    whenReplyEnds(this, m_apiClient.requestPreDownloads(),
                  [this, generation, account](const network::DownloadsReply* reply) {
        // The list of a rider who has signed out or been followed by another would have
        // the cleanup delete this rider's downloads and claim the other's folders.
        if (!isCurrentRider(generation, account)) {
            qCDebug(lcUtil) << "Download list of an earlier sign-in ignored";
            return;
        }
        // Only an object holding the list counts: a portal's page or a truncated answer
        // must not look like an account without downloads to the cleanup.
        const bool received = reply->isFinished() && reply->isSuccessStatus() && reply->hasPreDownloadList();
        // Rows are read only from an accepted answer. The empty vector passed otherwise is never
        // stored, as the failure branch leaves the registry alone.
        onPreDownloadsReply(received, received ? reply->preDownloads() : std::vector<model::PreDownload>());
    });
}

// Success replaces the whole list and resets the retries. Failure keeps the old rows but withdraws
// m_preDownloadListReceived, which blocks the download limit. The change is announced either way,
// because the limit's answer can differ even when the rows do not.
void PreDownloadManager::onPreDownloadsReply(bool received, std::vector<model::PreDownload> rows)
{
    if (received) {
        qCDebug(lcUtil) << "Predownloads received from API";
        m_preDownloads = std::move(rows);
        m_preDownloadListReceived = true;
        m_listReceivedSinceLogin = true;
        m_listRetryCount = 0;
        // Rows and flags must be in place first: this call returns early without
        // m_listReceivedSinceLogin and looks each ride up in the new rows.
        processUnreadableDownloads();
        // If the migration is still to finish, onLegacyMigrationFinished starts the cleanup
        // instead.
        if (m_legacyMigrationDone)
            cleanupDownloadFolders();
    } else {
        qCDebug(lcUtil) << "Error receiving Predownloads from API. Not allowing downloading.";
        m_preDownloadListReceived = false;
        // Only one retry is outstanding at a time, so several requests failing together use up one
        // delay, not several. The first failure finds a count of 0 and waits 5 s, the next finds 1
        // and waits 15 s.
        if (m_listRetryCount < int(listRetryDelaysSeconds.size()) && !m_listRetryPending) {
            const int delaySeconds = listRetryDelaysSeconds[std::size_t(m_listRetryCount)];
            ++m_listRetryCount;
            m_listRetryPending = true;
            qCInfo(lcUtil) << "Download list: retry" << m_listRetryCount << "in" << delaySeconds << "s";
            const int generation = m_signInGeneration;
            m_clock.singleShot(util::time::fromMilliseconds(delaySeconds * 1000LL), this, [this, generation] {
                // A sign-in since has asked for its own list and keeps its own retries.
                if (generation != m_signInGeneration)
                    return;
                // Cleared before asking again; otherwise the next failure would find a retry
                // pending and schedule none.
                m_listRetryPending = false;
                requestCurrentDownloadsFromApi();
            });
        }
    }
    emit preDownloadsChanged(m_preDownloads);
}

// The new row is not added locally: whatever the service answers, the list is fetched again and
// shows the result. A ride that already has a row here, as when a download is resumed, sends
// nothing.
void PreDownloadManager::registerPreDownload(int rideId, int videoFileId)
{
    if (hasPreDownload(rideId))
        return;
    qCDebug(lcUtil) << "Sending new PreDownload request to server for rlv" << rideId;
    const int generation = m_signInGeneration;
    const int account = accountId();
    whenReplyEnds(this, m_apiClient.addDownload(videoFileId), [this, rideId, generation,
                                                                account](const network::NetworkReply* reply) {
        // A sign-in since has ended the downloads of the rider who asked.
        if (!isCurrentRider(generation, account))
            return;
        if (!reply->isFinished() || !reply->isSuccessStatus())
            onRegistrationRefused(rideId, reply->statusCode());
        requestCurrentDownloadsFromApi();
    });
}

void PreDownloadManager::onRegistrationRefused(int rideId, int status)
{
    // Without its row the download would never count as played from disk, and the next
    // start or sign-in would take it for a leftover: the rider hears of it and it stops.
    const auto running = findDownload(rideId);
    // Looked up before the abort, which takes the job off the list. If the download has ended by
    // now, the ride comes from the catalogue.
    const RealLifeVideo rlv = running != m_currentDownloads.end() ? running->second->rlv() : m_webRides.find(rideId);
    qCWarning(lcUtil) << "Download of ride" << rideId << "was not registered by the service (status" << status
                      << ") -- it is stopped";
    abortDownload(rideId);
    emit downloadFailed(rlv, tr("The video service did not register this download, so it was stopped. "
                                "Try to download it again later."));
}

void PreDownloadManager::registerPreDownloadForRlv(const RealLifeVideo& rlv)
{
    const VideoInformation video = chosenVideo(rlv);
    // Without a video file the service would get a row that names none.
    if (!video.hasVideoFileId()) {
        qCWarning(lcUtil) << "Download of" << rlv.name() << "not registered: the ride offers no video file to download";
        return;
    }
    registerPreDownload(rlv.id(), video.videoFileId());
}

// Asks the service to remove the ride's row and runs onRemoved only once it has agreed. A refusal
// emits unableToRemoveDownload instead. With no row for the ride, or an answer for an earlier
// sign-in, neither happens, so callers must not wait for one of the two.
void PreDownloadManager::unregisterPreDownload(int rideId, std::function<void()> onRemoved)
{
    const auto found = findPreDownload(rideId);
    if (found == m_preDownloads.end())
        return;
    // A row without an id of its own (0 or below) names none of the service's rows: a
    // removal by it would remove another's or nothing, so the rider hears it cannot be done.
    if (found->downloadedRideId() <= 0) {
        util::logRefusedOnce(lcUtil(), "pre-download row id", QString::number(found->downloadedRideId()));
        // Queued, so listeners hear it after the calling code has returned and not, for example,
        // in the middle of the loop in removeOwnDownloadsWhere.
        QMetaObject::invokeMethod(this, [this, rideId] { emit unableToRemoveDownload(rideId); }, Qt::QueuedConnection);
        return;
    }
    qCDebug(lcUtil) << "Sending remove PreDownload request to server";
    const int generation = m_signInGeneration;
    const int account = accountId();
    // The row's id is read now and the closure holds values only: by the time the reply comes a
    // new list may have replaced the rows and left the iterator dangling.
    whenReplyEnds(this, m_apiClient.removeDownload(found->downloadedRideId()),
                  [this, rideId, generation, account,
                   onRemoved = std::move(onRemoved)](const network::NetworkReply* reply) {
                      // The completions delete folders, which the rider now signed in may own.
                      if (!isCurrentRider(generation, account)) {
                          qCDebug(lcUtil) << "Removal answered for an earlier sign-in ignored";
                          return;
                      }
                      if (reply->isFinished() && reply->isSuccessStatus())
                          onRemoved();
                      else
                          emit unableToRemoveDownload(rideId);
                      // The row is not erased locally; it disappears with this new list. After a
                      // refusal the list is fetched too, so the registry shows what the service
                      // really holds.
                      requestCurrentDownloadsFromApi();
                  });
}

// ---------------------------------------------------------------------------------------
// Downloads

PreDownloadManager::Downloads::const_iterator PreDownloadManager::findDownload(int rideId) const
{
    // A linear search, since the list is kept in the order the rides were started and
    // startNextDownload serves them in that order.
    return std::find_if(m_currentDownloads.begin(), m_currentDownloads.end(),
                        [rideId](const auto& entry) { return entry.first == rideId; });
}

// Null when the ride is neither downloading nor waiting. The job belongs to the manager and goes
// away after its end, so the pointer should not be kept.
PreDownloadJob* PreDownloadManager::downloaderFor(const RealLifeVideo& rlv) const
{
    const auto found = findDownload(rlv.id());
    return found == m_currentDownloads.end() ? nullptr : found->second;
}

// Tries three ways to begin: resume this computer's own unfinished row, carry on in a folder worth
// keeping, or clear the folder and fetch from segment 0 with an unknown total (-1). The job is
// then queued, marked, started if it is its turn, and registered.
void PreDownloadManager::startPreDownload(const RealLifeVideo& rlv)
{
    if (!isDownloadingAllowed())
        qCWarning(lcUtil) << "Downloading not allowed";
    if (m_folderMoveInProgress) {
        qCWarning(lcUtil) << "Download of" << rlv.name() << "not started: the download folder is being moved";
        return;
    }
    // A second downloader would write into the same folder as the first.
    if (findDownload(rlv.id()) != m_currentDownloads.end()) {
        qCWarning(lcUtil) << "Download of" << rlv.name() << "not started: it is already downloading or waiting";
        return;
    }

    PreDownloadJob* downloader = createResumingPreDownloader(rlv);
    if (!downloader)
        downloader = createKeepingPreDownloader(rlv);
    if (!downloader) {
        // Reached only when createKeepingPreDownloader declined: a folder of the chosen video
        // still lying there has no other owner and is not known to be complete.
        if (removeCurrentDownloadFolder(rlv))
            qCDebug(lcUtil) << "Removed existing files for predownload rlv" << rlv.name();
        downloader = createPreDownloader(rlv, 0, -1);
    }
    // Listed before it starts, because a job that ends at once is looked up in this list by
    // onDownloaderFinished. A refused registration also needs the entry to find and stop the job.
    m_currentDownloads.emplace_back(rlv.id(), downloader);

    const VideoInformation video = chosenVideo(rlv);
    // The mark is set before fetching begins, so another account's cleanup on this computer finds
    // this claim and keeps the folder.
    if (video.hasVideoFileId())
        addFolderOwner(model::pathWithNumber(downloadRoot(), video.videoFileId()), accountId());

    // The only entry starts right away; otherwise the job stays idle until startNextDownload
    // reaches it.
    if (m_currentDownloads.size() == 1)
        downloader->startDownload();
    registerPreDownloadForRlv(rlv);

    emit downloadStarted(rlv);
    // The job object still exists even if it ended during its start, as onDownloaderFinished only
    // schedules its deletion. The -1 says that the remaining time is not known yet.
    emit progress(rlv, downloader->currentSegment(), downloader->totalNumberOfSegments(), -1);
}

// Gives a job only for a valid, unshared row that is not complete on disk. The start is the first
// gap counted against the video file named by the row. Null sends startPreDownload on to its next
// way.
PreDownloadJob* PreDownloadManager::createResumingPreDownloader(const RealLifeVideo& rlv)
{
    const model::PreDownload record = preDownloadFor(rlv);
    if (!record.isValid() || record.isShared() || isRecordComplete(rlv, record))
        return nullptr;
    const VideoInformation video = recordedVideo(rlv, record.videoFileId());
    if (!video.isValid()) {
        qCWarning(lcUtil, "No video information is present for pre-download for %s", qPrintable(rlv.name()));
        return nullptr;
    }
    return createPreDownloader(rlv, firstMissingSegment(record, video), numberOfSegments(video));
}

PreDownloadJob* PreDownloadManager::createKeepingPreDownloader(const RealLifeVideo& rlv)
{
    const VideoInformation chosen = chosenVideo(rlv);
    if (!chosen.hasVideoFileId())
        return nullptr;
    const QString folder = model::pathWithNumber(downloadRoot(), chosen.videoFileId());
    if (!QFileInfo(folder).isDir())
        return nullptr;
    // Another account's copy, finished or not, is theirs as much as ours, and a finished
    // copy is all a new download would fetch again: both are kept and carried on.
    QSet<int> otherOwners = readFolderOwners(folder);
    otherOwners.remove(accountId());
    const VideoInformation video = recordedVideo(rlv, chosen.videoFileId());
    // An unknown size must give -1 here: numberOfSegments never returns less than 1, so with a
    // size of 0 a folder holding just segment 0 would pass as complete.
    const int total = video.isValid() && video.fileSize() > 0 ? numberOfSegments(video) : -1;
    const int firstMissing = total > 0 ? firstMissingSegmentIn(folder, total) : 0;
    // With 10 segments and no other owner, a first gap at 4 gives null and the folder is cleared,
    // while 10 means complete and is kept. With another owner, a gap at 4 continues from there,
    // and an unknown total starts at segment 0 without clearing anything.
    if (otherOwners.isEmpty() && (total <= 0 || firstMissing < total))
        return nullptr;
    qCInfo(lcUtil) << "Download of" << rlv.name() << "continues in the folder already there from segment"
                   << firstMissing << (otherOwners.isEmpty() ? "(complete)" : "(another account's)");
    return createPreDownloader(rlv, firstMissing, total);
}

// Makes and wires a job without listing or starting it. The ride is copied into the closures, so
// that signals can still name it after the job has left the list.
PreDownloadJob* PreDownloadManager::createPreDownloader(const RealLifeVideo& rlv, int startSegment, int totalSegments)
{
    qCDebug(lcUtil) << "Creating predownloader for" << rlv.name() << "start segment is" << startSegment;
    PreDownloadJob* downloader = m_downloaderFactory(rlv, downloadRoot(), this);
    downloader->setStartSegment(startSegment);
    downloader->setTotalNumberOfSegments(totalSegments);
    downloader->setMaxConcurrentSegments(m_rideActive ? segmentsInParallelDuringRide : segmentsInParallel);

    connect(downloader, &PreDownloadJob::downloadFinished, this,
            [this, downloader, rlv](bool completed) { onDownloaderFinished(downloader, rlv, completed); });
    connect(downloader, &PreDownloadJob::downloadProgress, this, [this, rlv](int segment, int total, int speedKbps) {
        emit progress(rlv, segment, total, secondsRemaining(segment, total, speedKbps));
    });
    connect(downloader, &PreDownloadJob::videoSizeTooBig, this,
            [this, rlv](qlonglong videoSize, qlonglong remaining) { emit sizeTooBig(rlv, videoSize, remaining); });
    // The one queued connection here. The failure is announced on a later turn, so if the job also
    // reports its end in the same turn, finished is emitted before downloadFailed.
    connect(
        downloader, &PreDownloadJob::error, this,
        [this, rlv](const QString& message) {
            qCWarning(lcUtil, "Download for %s failed: %s", qPrintable(rlv.name()), qPrintable(message));
            emit downloadFailed(rlv, message);
        },
        Qt::QueuedConnection);
    return downloader;
}

void PreDownloadManager::onDownloaderFinished(PreDownloadJob* downloader, const RealLifeVideo& rlv, bool completed)
{
    // Matched by the downloader, not the ride: an aborted download reports its end after
    // the ride may have been started again with a new one.
    const auto found = std::find_if(m_currentDownloads.begin(), m_currentDownloads.end(),
                                    [downloader](const auto& entry) { return entry.second == downloader; });
    // The entry may already be gone when abortDownload took it off. The job is still deleted and
    // finished still emitted, so an aborted download reports its end as well.
    if (found != m_currentDownloads.end())
        m_currentDownloads.erase(found);
    // Deferred, as this runs inside the job's own signal.
    downloader->deleteLater();
    emit finished(rlv, completed);
    // Comes after the erase, or the ended job could still be asked about its state when the next
    // one is chosen.
    startNextDownload();
}

// Estimates the seconds left from the segments after the current one. One kbps is 128 bytes per
// second: segment 9 of 100 at 1024 kbps leaves 90 segments of 8 seconds each, so 720. Without a
// speed the answer is -1.
qint64 PreDownloadManager::secondsRemaining(int segment, int totalSegments, int speedKbps)
{
    if (speedKbps <= 0)
        return -1;
    // The clamp turns an unknown total of -1 into 0 seconds instead of a negative time; 64-bit
    // arithmetic keeps the later product from overflowing.
    const qint64 segmentsLeft = std::max(qint64(totalSegments) - segment - 1, qint64(0));
    return segmentsLeft * segmentSize / (qint64(speedKbps) * 128);
}

// A paused download counts as running: it keeps its turn, and pausing it does not let the next one
// start.
bool PreDownloadManager::isAnyDownloadRunning() const
{
    return std::any_of(m_currentDownloads.begin(), m_currentDownloads.end(), [](const auto& entry) {
        return entry.second->isDownloading() || entry.second->isPaused();
    });
}

// Starts the earliest idle job, and only if none is running or paused, so it can be called after
// any change to the list without risk of a second one starting.
void PreDownloadManager::startNextDownload()
{
    if (m_currentDownloads.empty() || isAnyDownloadRunning())
        return;
    for (const auto& [rideId, downloader] : m_currentDownloads) {
        if (downloader->isIdle()) {
            downloader->startDownload();
            // The loop must end here: a job that finishes during its start erases its entry from
            // the list being walked, and onDownloaderFinished then calls this method again by
            // itself.
            return;
        }
    }
}

void PreDownloadManager::abortDownload(int rideId)
{
    const auto found = findDownload(rideId);
    if (found == m_currentDownloads.end())
        return;
    PreDownloadJob* downloader = found->second;
    const QString name = downloader->rlv().name();
    // The downloader may report its end at once, which takes it off the list.
    downloader->abort();
    qCDebug(lcUtil) << "Aborted download for rlv" << rideId << name;
    // Searched afresh, because abort() may have run onDownloaderFinished and invalidated the first
    // iterator. If the end is still to come, erasing the entry now lets the same ride be started
    // again at once.
    const auto stillThere = std::find_if(m_currentDownloads.begin(), m_currentDownloads.end(),
                                         [downloader](const auto& entry) { return entry.second == downloader; });
    if (stillThere != m_currentDownloads.end())
        m_currentDownloads.erase(stillThere);
    // If the end was reported inside abort(), the next job may be running already, and this call
    // then does nothing.
    startNextDownload();
}

// Aborts the listed jobs and waits for the list to empty while events keep being processed.
// Replies, timers and user actions can therefore run inside this call, and callers must have their
// state settled first.
void PreDownloadManager::abortAllDownloads()
{
    for (const auto& entry : m_currentDownloads) {
        QPointer<PreDownloadJob> downloader = entry.second;
        // Posted instead of called, since a job that ends at once would erase its entry from the
        // list being walked. An end may start the next waiting job, but that job's own abort is
        // posted too. The QPointer covers a job deleted before its turn.
        QMetaObject::invokeMethod(
            this,
            [downloader] {
                if (downloader)
                    downloader->abort();
            },
            Qt::QueuedConnection);
    }
    // The list is checked once per period, so even quick aborts take up to 250 ms. Jobs that have
    // not ended after the last period stay listed, and the call returns all the same.
    for (int period = 0; !m_currentDownloads.empty() && period < abortWaitPeriods; ++period) {
        QEventLoop loop;
        util::time::Timer* timer = m_clock.createTimer(nullptr);
        timer->setSingleShot(true);
        connect(timer, &util::time::Timer::timeout, &loop, &QEventLoop::quit);
        timer->start(util::time::fromMilliseconds(abortWaitPeriodMs));
        loop.exec();
        // The timer was created without a parent, so it has to be deleted here.
        delete timer;
        qCDebug(lcUtil) << "wait finished" << period << "_currentDownloadMap size:" << m_currentDownloads.size();
    }
    qCDebug(lcUtil) << "Aborted for all current downloads done..." << m_currentDownloads.size();
}

void PreDownloadManager::setRideActive(bool active)
{
    if (active == m_rideActive)
        return;
    // Stored before the jobs are told, as createPreDownloader reads it to set the limit of later
    // jobs.
    m_rideActive = active;
    const int segments = active ? segmentsInParallelDuringRide : segmentsInParallel;
    qCInfo(lcUtil) << "PreDownloadManager: ride" << (active ? "started" : "ended") << "-- pre-downloads fetch"
                   << segments << "segment(s) at a time";
    for (const auto& entry : m_currentDownloads)
        entry.second->setMaxConcurrentSegments(segments);
    // Videos reported unreadable during the ride were left on disk until now.
    if (!active)
        processUnreadableDownloads();
}

void PreDownloadManager::onUserLoggedIn()
{
    // A refreshed token completes a sign-in of the rider already signed in: their downloads,
    // and the answers still on their way for them, carry on.
    const int account = accountId();
    if (account > 0 && account == m_signedInAccount) {
        qCDebug(lcUtil) << "Sign-in of the rider already signed in: the downloads carry on";
        return;
    }
    // Account and generation change before abortAllDownloads runs its event loop: a reply to a
    // request sent under generation 4 that arrives during the wait already finds 5 and is dropped.
    m_signedInAccount = account;
    ++m_signInGeneration;
    abortAllDownloads();
    m_listRetryCount = 0;
    m_listRetryPending = false;
    // The previous rider's rows stay in the registry until the new list comes. This flag is what
    // keeps removals and cleanup from acting on them.
    m_listReceivedSinceLogin = false;
    // Allows one cleanup pass for the new sign-in.
    m_cleanupDone = false;
    m_clock.singleShot(util::time::fromMilliseconds(listRequestDelayAfterLoginMs), this,
                       [this] { requestCurrentDownloadsFromApi(); });
}

void PreDownloadManager::onUserLoggedOut()
{
    // Whoever signs in next starts afresh, the same rider too. The rider's downloads end as
    // another rider's sign-in ends them, and their list goes with them: what is on the disk
    // stays, and the answers and retries still due for them change nothing.
    m_signedInAccount = 0;
    ++m_signInGeneration;
    abortAllDownloads();
    m_listRetryCount = 0;
    m_listRetryPending = false;
    m_listReceivedSinceLogin = false;
    m_preDownloadListReceived = false;
    // Emptied only after the downloads have been told to end, and announced so that views drop the
    // rows too.
    m_preDownloads.clear();
    emit preDownloadsChanged(m_preDownloads);
}

// Lists running and waiting rides in queue order, as comma-separated text or as an HTML list.
// Names are escaped for HTML, because a ride name may contain characters that would be read as
// markup.
QString PreDownloadManager::downloadingRideNames(bool html) const
{
    if (m_currentDownloads.empty())
        return {};
    QStringList names;
    for (const auto& entry : m_currentDownloads)
        names.append(entry.second->rlv().name());
    if (!html)
        return names.join(QStringLiteral(", "));
    QString list = QStringLiteral("<ul>");
    for (const QString& name : names)
        list += QStringLiteral("<li>") + name.toHtmlEscaped() + QStringLiteral("</li>");
    return list + QStringLiteral("</ul>");
}

// Returns at most three of this computer's own unfinished downloads, the first three in list order
// turned round: with unfinished rows A, B, C and D the result is C, B, A. Rides missing from the
// catalogue are left out, as their completeness cannot be judged.
std::vector<model::PreDownload> PreDownloadManager::incompletePreDownloads() const
{
    std::vector<model::PreDownload> kept;
    const QString client = clientId();
    for (const model::PreDownload& row : m_preDownloads) {
        if (row.computerId() != client || row.isShared())
            continue;
        const RealLifeVideo ride = m_webRides.find(row.rideId());
        if (ride.isValid() && !isRecordComplete(ride, row))
            kept.push_back(row);
        // Stopping here also spares the folder scan that isRecordComplete does for every further
        // row.
        if (kept.size() == 3)
            break;
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

bool PreDownloadManager::isDownloadActive(const RealLifeVideo& rlv) const
{
    const PreDownloadJob* downloader = downloaderFor(rlv);
    return downloader && downloader->isDownloading();
}

bool PreDownloadManager::isDownloadIdle(const RealLifeVideo& rlv) const
{
    const PreDownloadJob* downloader = downloaderFor(rlv);
    return downloader && downloader->isIdle();
}

// A listed job answers for itself; otherwise the folder is scanned. Then -1 means no usable row
// for the ride, while 0 means a row whose first segment is missing.
int PreDownloadManager::currentSegment(const RealLifeVideo& rlv) const
{
    if (const PreDownloadJob* downloader = downloaderFor(rlv))
        return downloader->currentSegment();
    return firstMissingSegmentOnDisk(rlv);
}

int PreDownloadManager::totalSegments(const RealLifeVideo& rlv) const
{
    if (const PreDownloadJob* downloader = downloaderFor(rlv))
        return downloader->totalNumberOfSegments();
    return totalSegmentsOnRecord(rlv);
}

// Rounds up and never gives less than 1: 1048576 bytes make one segment, 1048577 make two, and a
// size of 0 still makes one.
int PreDownloadManager::numberOfSegments(const VideoInformation& videoInformation)
{
    const qint64 segments = (videoInformation.fileSize() + segmentSize - 1) / segmentSize;
    return int(std::max(qint64(1), segments));
}

int PreDownloadManager::firstMissingSegment(const model::PreDownload& record, const VideoInformation& video) const
{
    return firstMissingSegmentIn(record.folderPath(downloadRoot()), numberOfSegments(video));
}

// Returns the first gap, not the number of files: segments 0, 1 and 3 of 4 give 2, so a download
// resumed there fetches the hole. A missing folder gives 0 and a folder without gaps gives the
// total, which callers compare against to detect completeness. The total must not be negative.
int PreDownloadManager::firstMissingSegmentIn(const QString& path, int total)
{
    const QDir folder(path);
    if (!folder.exists())
        return 0;
    // Not anchored: "x_3.dat.part" holds segment 3 as well, and the last underscore-led
    // number before "dat" is the one taken.
    static const QRegularExpression segmentName(QStringLiteral(".*_(\\d+).dat"));
    // One bit per segment makes the result independent of the listing order, where 10 sorts before
    // 2, and of two files naming the same segment.
    QBitArray present(total);
    for (const QString& name : folder.entryList()) {
        const QRegularExpressionMatch match = segmentName.match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const int segment = match.captured(1).toInt(&ok);
        // Numbers past the total, such as segment 12 of 10, are ignored, as are those too large
        // for an int.
        if (ok && segment >= 0 && segment < total)
            present.setBit(segment);
    }
    for (int segment = 0; segment < total; ++segment) {
        if (!present.testBit(segment))
            return segment;
    }
    return total;
}

// Pairs the ride's row with the size information of the video file it names. When either is
// missing it logs which one and returns nothing, and the two callers turn that into -1.
std::optional<std::pair<model::PreDownload, VideoInformation>>
PreDownloadManager::recordedDownload(const RealLifeVideo& rlv) const
{
    const model::PreDownload record = preDownloadFor(rlv);
    if (!record.isValid()) {
        qCWarning(lcUtil, "No predownload is present for %s", qPrintable(rlv.name()));
        return std::nullopt;
    }
    const VideoInformation video = recordedVideo(rlv, record.videoFileId());
    if (!video.isValid()) {
        qCWarning(lcUtil, "No video information is present for pre-download for %s", qPrintable(rlv.name()));
        return std::nullopt;
    }
    return std::make_pair(record, video);
}

VideoInformation PreDownloadManager::recordedVideo(const RealLifeVideo& rlv, int videoFileId) const
{
    // A route handed in may be a copy taken from the cached catalogue before the live one
    // came, with the size of a video the service has since made again: the segments a
    // download must have are counted from the size the catalogue lists now.
    if (rlv.isWebRide() && m_webRides.find) {
        // A ride or video file unknown to the catalogue gives an invalid entry, and the route that
        // was handed in is used instead.
        const VideoInformation listed = m_webRides.find(rlv.id()).videoInformationFor(videoFileId);
        if (listed.isValid())
            return listed;
    }
    return rlv.videoInformationFor(videoFileId);
}

int PreDownloadManager::firstMissingSegmentOnDisk(const RealLifeVideo& rlv) const
{
    const auto recorded = recordedDownload(rlv);
    return recorded ? firstMissingSegment(recorded->first, recorded->second) : -1;
}

int PreDownloadManager::totalSegmentsOnRecord(const RealLifeVideo& rlv) const
{
    const auto recorded = recordedDownload(rlv);
    return recorded ? numberOfSegments(recorded->second) : -1;
}

// Complete means that the folder exists and has a file name for every segment. Contents and file
// sizes are not looked at, so a damaged file still counts; such videos come in through
// reportUnreadable.
bool PreDownloadManager::isRecordComplete(const RealLifeVideo& rlv, const model::PreDownload& record) const
{
    if (!rlv.isValid() || !record.isValid())
        return false;
    const VideoInformation video = recordedVideo(rlv, record.videoFileId());
    if (!video.isValid()) {
        qCWarning(lcUtil, "No videoInformation for predownload is present for '%s' (videoFileId: %d)",
                  qPrintable(rlv.name()), record.videoFileId());
        return false;
    }
    return QFileInfo(record.folderPath(downloadRoot())).isDir()
        && firstMissingSegment(record, video) >= numberOfSegments(video);
}

// Deletes without asking who owns the folder. That holds only because startPreDownload calls it
// after createKeepingPreDownloader has kept any folder with another owner.
bool PreDownloadManager::removeCurrentDownloadFolder(const RealLifeVideo& rlv) const
{
    const VideoInformation video = chosenVideo(rlv);
    if (!video.hasVideoFileId())
        return false;
    QDir folder(model::pathWithNumber(downloadRoot(), video.videoFileId()));
    return folder.exists() && folder.removeRecursively();
}

// Gives up this account's claim and deletes the folder only if no other account has one: with
// owners 5 and 8, account 5 is taken out and the files stay for 8. True covers both outcomes, so
// callers report the download as removed in either case.
bool PreDownloadManager::releaseDownloadFolder(const QString& folder) const
{
    const int account = accountId();
    QSet<int> otherOwners = readFolderOwners(folder);
    otherOwners.remove(account);
    if (otherOwners.isEmpty())
        return removeFolder(folder);
    if (!removeFolderOwner(folder, account))
        qCWarning(lcUtil) << "Could not take account" << account << "out of the owners of" << folder;
    qCInfo(lcUtil) << "Download folder" << folder << "kept: another account of this computer uses it";
    return true;
}

void PreDownloadManager::removePreDownloadForRlv(const RealLifeVideo& rlv)
{
    // Comes before the row is looked up, so a download that has no row yet is stopped as well, and
    // nothing writes into the folder while it is being deleted.
    abortDownload(rlv.id());
    const auto found = findPreDownload(rlv.id());
    if (found == m_preDownloads.end()) {
        qCDebug(lcUtil) << "Download for rlv" << rlv.name() << "with id" << rlv.id() << "could not be found";
        return;
    }
    // A copy, because the row in the registry may be gone before the reply arrives.
    const model::PreDownload record = *found;
    const int rideId = rlv.id();
    // Files go only after the service has dropped the row. If it refuses, row and folder both
    // remain and still match.
    unregisterPreDownload(rideId, [this, rideId, record] {
        if (!releaseDownloadFolder(record.folderPath(downloadRoot())))
            return;
        logDownloadRemoved(rideId, record.videoFileId());
        emit preDownloadRemoved(rideId);
    });
}

// Here the download is aborted only once the service has agreed, so a refused removal leaves it
// running, unlike removePreDownloadForRlv, which stops it first.
void PreDownloadManager::removeByRule(const model::PreDownload& record)
{
    unregisterPreDownload(record.rideId(), [this, record] {
        abortDownload(record.rideId());
        if (!releaseDownloadFolder(record.folderPath(downloadRoot())))
            return;
        logDownloadRemoved(record.rideId(), record.videoFileId());
        emit preDownloadRemoved(record.rideId());
    });
}

void PreDownloadManager::removeOwnDownloadsWhere(const std::function<bool(const model::PreDownload&)>& shouldGo)
{
    // Until the list of the rider signed in now has come, the rows are the previous
    // rider's: their removal would go out with this rider's sign-in.
    if (!m_listReceivedSinceLogin)
        return;
    const QString client = clientId();
    // A copy: the removals' replies change the registry.
    const std::vector<model::PreDownload> rows = m_preDownloads;
    for (const model::PreDownload& row : rows) {
        // Shared rows and rows of other computers are never offered to the rule. Each match sends
        // a removal of its own, and each answer fetches the list again.
        if (row.computerId() == client && !row.isShared() && shouldGo(row))
            removeByRule(row);
    }
}

// Removes downloads whose video file the catalogue no longer offers for the ride. A ride missing
// from the catalogue counts as a mismatch, so an empty catalogue would condemn every row;
// onWebRidesChanged holds back until it is filled.
void PreDownloadManager::removeAllNoneVideoSettingsMatchingPreDownloads()
{
    removeOwnDownloadsWhere([this](const model::PreDownload& row) {
        const RealLifeVideo ride = m_webRides.find(row.rideId());
        if (ride.isValid() && ride.videoInformationFor(row.videoFileId()).isValid())
            return false;
        qCDebug(lcUtil) << "Removing downloaded segments because video settings does not match anylonger"
                        << row.rideName() << row.rideId();
        return true;
    });
}

// A ride that is not in the catalogue counts as unfinished here, since there is no size to check
// its folder against.
void PreDownloadManager::removeAllUnfinishedPreDownloads()
{
    removeOwnDownloadsWhere([this](const model::PreDownload& row) {
        const RealLifeVideo ride = m_webRides.find(row.rideId());
        if (ride.isValid() && isRecordComplete(ride, row))
            return false;
        qCDebug(lcUtil) << "Removing downloaded segments for incomplete download" << row.rideId();
        return true;
    });
}

// ---------------------------------------------------------------------------------------
// Cleanup and unreadable downloads

void PreDownloadManager::logDownloadRemoved(int rideId, int videoFileId)
{
    util::logEntry(QStringLiteral("Download removed, %1/%2").arg(rideId).arg(videoFileId), 0, rideId, videoFileId);
}

// Sorts the folders under the root by the service's list and their owner marks. Say 120 is listed
// but unmarked: it is claimed. 121 is unlisted and marked by this account alone: it is removed.
// 122 is unlisted and also marked by another account, 123 has no mark: both are kept.
void PreDownloadManager::cleanupDownloadFolders()
{
    if (m_cleanupDone || m_cleanupRunning || !m_listReceivedSinceLogin || !m_legacyMigrationDone)
        return;
    if (m_rideActive || m_folderMoveInProgress || !m_currentDownloads.empty()) {
        qCInfo(lcUtil) << "Download cleanup: postponed (ride, download or folder move in progress)";
        return;
    }
    const int account = accountId();
    const QString root = downloadRoot();
    if (account <= 0 || !QFileInfo(root).isDir())
        return;
    // Set only after the checks above, so a postponed pass leaves it false and the next list tries
    // again.
    m_cleanupDone = true;

    const QString client = clientId();
    QSet<int> listed;
    for (const model::PreDownload& row : m_preDownloads) {
        // Shared rows are included, so their folders are claimed and kept like the rider's own.
        if (row.computerId() == client)
            listed.insert(row.videoFileId());
    }

    // Only names made entirely of digits are considered; a folder called "backup" or "120_old" is
    // never touched.
    static const QRegularExpression rideFolderName(QStringLiteral("^\\d+$"));
    const QDir rootDir(root);
    QStringList toRemove;
    int claimed = 0;
    int ofOthers = 0;
    int unknown = 0;
    for (const QString& name : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!rideFolderName.match(name).hasMatch())
            continue;
        const QString path = rootDir.absoluteFilePath(name);
        const QSet<int> owners = readFolderOwners(path);
        if (listed.contains(name.toInt())) {
            if (!owners.contains(account)) {
                // The claim keeps other accounts' cleanups away, and it is what later lets this
                // account remove the folder once the row has gone from the list.
                addFolderOwner(path, account);
                ++claimed;
            }
        } else if (owners.isEmpty()) {
            ++unknown;
        } else if (owners == QSet<int>{account}) {
            toRemove.append(path);
        } else {
            ++ofOthers;
        }
    }
    qCInfo(lcUtil).noquote().nospace() << "Download cleanup: " << listed.size() << " listed for this computer, "
                                       << claimed << " folder(s) marked as ours, " << toRemove.size()
                                       << " to remove, " << ofOthers << " of other accounts kept, " << unknown
                                       << " unknown kept";
    if (toRemove.isEmpty())
        return;
    // An empty list together with this many folders is treated as doubtful, not as an order to
    // delete. As m_cleanupDone is already set, the pass is not repeated during this sign-in. A
    // single listed row, or fewer folders, lets the removal proceed.
    if (listed.isEmpty() && toRemove.size() >= cleanupSafetyThreshold) {
        qCWarning(lcUtil) << "Download cleanup: SKIPPED -- the server lists nothing for this computer but"
                          << toRemove.size() << "folders would go (clientId" << client << ")";
        util::logEntry(QStringLiteral("Download cleanup skipped: server lists no downloads for this computer, "
                                      "%1 folders kept")
                           .arg(toRemove.size()),
                       0, 0, 0);
        return;
    }

    // Needed besides m_cleanupDone, which a new sign-in resets while the worker may still be
    // deleting.
    m_cleanupRunning = true;
    auto* watcher = new QFutureWatcher<qint64>(this);
    const int count = int(toRemove.size());
    // Connected before setFuture, so that even a worker that finishes at once is noticed.
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher, count] {
        watcher->deleteLater();
        onCleanupFinished(watcher->result(), count);
    });
    // The worker gets its own copy of the paths and uses no member of the manager, which may
    // change on its own thread meanwhile.
    watcher->setFuture(QtConcurrent::run([toRemove] { return removeDownloadFolders(toRemove).bytesFreed; }));
}

void PreDownloadManager::onCleanupFinished(qint64 bytesFreed, int count)
{
    m_cleanupRunning = false;
    // Shown in units of 1024 to the third power bytes: 1610612736 bytes become "1.50".
    const QString gigabytes = QString::number(double(bytesFreed) / 1073741824.0, 'f', 2);
    qCInfo(lcUtil) << "Download cleanup: removed" << count << "download(s) no longer on the server,"
                   << qUtf8Printable(gigabytes) << "GB freed";
    util::logEntry(QStringLiteral("Download cleanup: %1 download(s) removed from this device (%2 GB)")
                       .arg(count)
                       .arg(gigabytes),
                   0, 0, 0);
}

// Only notes the video, as "ride:file", for example "12:340"; processUnreadableDownloads deletes
// it later. The note lives in the settings, so it outlasts a restart. Ids of 0 or below are
// ignored and a repeated report is stored once.
void PreDownloadManager::reportUnreadable(int rideId, int videoFileId)
{
    if (rideId <= 0 || videoFileId <= 0)
        return;
    QSettings store;
    QStringList entries = store.value(QLatin1String(unreadableKey)).toStringList();
    const QString entry = QStringLiteral("%1:%2").arg(rideId).arg(videoFileId);
    if (!entries.contains(entry)) {
        entries.append(entry);
        store.setValue(QLatin1String(unreadableKey), entries);
    }
    qCInfo(lcUtil) << "Download cleanup: video" << videoFileId << "of ride" << rideId
                   << "was unreadable -- it is removed after the ride, so it can be downloaded again";
}

void PreDownloadManager::processUnreadableDownloads()
{
    // The entries stay in the settings until all three conditions are met; the end of a ride and
    // each new list try again.
    if (m_rideActive || m_folderMoveInProgress || !m_listReceivedSinceLogin)
        return;
    QSettings store;
    const QStringList entries = store.value(QLatin1String(unreadableKey)).toStringList();
    if (entries.isEmpty())
        return;
    // Each entry is handled once, whatever comes of it: a download that stays unreadable
    // is reported again by the ride view.
    store.remove(QLatin1String(unreadableKey));

    const QString root = downloadRoot();
    const int account = accountId();
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        // A missing or malformed part reads as 0 and is skipped by the next check.
        const int rideId = parts.value(0).toInt();
        const int videoFileId = parts.value(1).toInt();
        if (rideId <= 0 || videoFileId <= 0)
            continue;
        const QString folder = model::pathWithNumber(root, videoFileId);
        if (!hasSegmentFiles(folder)) {
            qCInfo(lcUtil) << "Download cleanup: unreadable video" << videoFileId
                           << "-- folder already gone, nothing to do";
            continue;
        }
        QSet<int> otherOwners = readFolderOwners(folder);
        otherOwners.remove(account);
        // One account's report does not take the files away from the others that use them.
        if (!otherOwners.isEmpty()) {
            qCInfo(lcUtil) << "Download cleanup: unreadable video" << videoFileId
                           << "is shared with another account on this computer -- left alone";
            continue;
        }
        // Stops any download of the ride before its folder is deleted, since a running one could
        // go on writing there.
        abortDownload(rideId);
        const auto row = findPreDownload(rideId);
        // Without a matching row of our own there is nothing to remove at the service, and only
        // the folder goes. For entry "12:340" with a row of ride 12 naming file 355, folder 340 is
        // deleted and that row stays.
        if (row == m_preDownloads.end() || row->videoFileId() != videoFileId || row->isShared()) {
            qCInfo(lcUtil) << "Download cleanup: removing unreadable folder of video" << videoFileId
                           << "(no own server row)";
            if (!removeFolder(folder))
                continue;
            util::logEntry(QStringLiteral("Unreadable download folder removed, %1/%2").arg(rideId).arg(videoFileId), 0,
                           rideId, videoFileId);
            emit preDownloadRemoved(rideId);
            continue;
        }
        qCInfo(lcUtil) << "Download cleanup: removing unreadable download of ride" << rideId << "(video"
                       << videoFileId << ") -- server + folder";
        // The row goes first and the folder follows on success. While the row exists,
        // registerPreDownload would send nothing for a new download of the ride.
        unregisterPreDownload(rideId, [this, rideId, videoFileId, folder] {
            if (!removeFolder(folder))
                return;
            logDownloadRemoved(rideId, videoFileId);
            util::logEntry(
                QStringLiteral("Unreadable download removed, %1/%2 -- download it again").arg(rideId).arg(videoFileId),
                0, rideId, videoFileId);
            emit preDownloadRemoved(rideId);
        });
    }
}

// ---------------------------------------------------------------------------------------
// Folder move

bool PreDownloadManager::moveDownloadsTo(const QString& newRoot)
{
    // Both paths are normalised, so a trailing slash or a ".." part does not make one folder look
    // like two. False means that nothing was begun; after true the outcome arrives through
    // downloadsMoveFinished.
    const QString oldRoot = QDir::cleanPath(downloadRoot());
    const QString target = QDir::cleanPath(newRoot);
    // An empty path would resolve to the working folder.
    if (target.isEmpty() || m_folderMoveInProgress || !m_currentDownloads.empty() || m_rideActive)
        return false;

    const QString client = clientId();
    QSet<int> seen;
    QList<FolderMove> moves;
    for (const model::PreDownload& row : m_preDownloads) {
        // Rows naming the same video file share one folder, which may be moved only once.
        if (row.computerId() != client || seen.contains(row.videoFileId()))
            continue;
        seen.insert(row.videoFileId());
        const QString source = row.folderPath(oldRoot);
        // Rows without a folder on disk are passed over. The list may end up empty, and the new
        // root is then stored all the same.
        if (QFileInfo(source).isDir())
            moves.append({source, row.folderPath(target)});
    }

    // Until finishFolderMove clears it, this keeps new downloads, the cleanup and the removal of
    // unreadable videos out of both roots.
    m_folderMoveInProgress = true;
    const int count = int(moves.size());
    qCInfo(lcUtil) << "Moving" << count << "downloaded ride folder(s) from" << oldRoot << "to" << target;
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, count, target] {
        watcher->deleteLater();
        const QString error = watcher->result();
        // On an error the stored root is left as it was, so the program goes on using the old
        // folders.
        if (!error.isEmpty()) {
            finishFolderMove(error, count);
            return;
        }
        // Every folder has arrived and been checked: the new root is stored first, and
        // only then are the old copies removed, so a crash in between loses nothing.
        m_preDownloadSettings.setDownloadFolder(target);
        // Written out now, before the removal starts: if the new root were still only in memory at
        // a crash, the old root would be read back with its folders already deleted.
        QSettings().sync();
        auto* removal = new QFutureWatcher<FolderMoveRecovery>(this);
        connect(removal, &QFutureWatcher<FolderMoveRecovery>::finished, this, [this, removal, count] {
            removal->deleteLater();
            const FolderMoveRecovery recovery = removal->result();
            // Leftover old copies do not make the move a failure, because the videos are already
            // in use under the new root.
            if (recovery == FolderMoveRecovery::Refused || recovery == FolderMoveRecovery::Unfinished)
                qCWarning(lcUtil) << "Download folder move: old copies stay under the previous folder";
            finishFolderMove({}, count);
        });
        const QString journal = m_folderMoveJournal;
        removal->setFuture(QtConcurrent::run([journal] {
            // A settings object of the pool thread's own: they all read the one store.
            PreDownloadSettings settings;
            return recoverFolderMove(journal, settings);
        }));
    });
    // The setup carries a pointer to the volume information into the worker thread, so that object
    // must live until the move has ended.
    const FolderMoveSetup setup{m_folderMoveJournal, &m_volumes, {}};
    watcher->setFuture(QtConcurrent::run(
        [oldRoot, moves, target, setup] { return moveDownloadFolders(oldRoot, moves, target, setup); }));
    return true;
}

// Both outcomes of the move end here. The flag is cleared before the signal, so a listener may
// start a download or another move straight from its slot. After a failure the count is the number
// of folders that were to move.
void PreDownloadManager::finishFolderMove(const QString& error, int count)
{
    m_folderMoveInProgress = false;
    if (error.isEmpty()) {
        qCInfo(lcUtil) << "Download folder move finished:" << count << "ride(s)";
        util::logEntry(QStringLiteral("Download folder moved, %1 ride(s)").arg(count), 0, 0, 0);
    } else {
        qCWarning(lcUtil) << "Download folder move failed, nothing changed:" << error;
    }
    emit downloadsMoveFinished(error.isEmpty(), count, error);
}

// ---------------------------------------------------------------------------------------
// Legacy folder migration

void PreDownloadManager::onWebRidesChanged()
{
    if (m_webRides.list().empty()) {
        qCDebug(lcUtil)
            << "ignoring event cause current webRides cache is empty (probably it will be just refreshed right now)";
        return;
    }
    // One mover at a time: a catalogue change that arrives while it works only applies the removal
    // rule.
    if (m_legacyMoveInProgress) {
        qCDebug(lcUtil) << "request to clean up all video downloads that will not match current existing webRides cache";
        removeAllNoneVideoSettingsMatchingPreDownloads();
        return;
    }
    m_legacyMoveInProgress = true;
    qCDebug(lcUtil) << "legacyVideoFileIdMover created";
    auto* mover = new PredownloadToVideoFileIdMover(m_settings.downloadRegion(), m_preDownloadSettings, m_apiClient,
                                                    m_webRides.find, this);
    // Both connections are made before run(), so an end reported from within run() is heard too.
    // The mover is deleted later because it is then still sending its signal.
    connect(mover, &PredownloadToVideoFileIdMover::finished, this, &PreDownloadManager::onLegacyMigrationFinished);
    connect(mover, &PredownloadToVideoFileIdMover::finished, mover, &QObject::deleteLater);
    // Copies of this computer's rows, shared ones included, as the registry may be replaced while
    // the mover is working.
    QList<model::PreDownload> records;
    const QString client = clientId();
    for (const model::PreDownload& row : m_preDownloads) {
        if (row.computerId() == client)
            records.append(row);
    }
    mover->run(records);
}

void PreDownloadManager::onLegacyMigrationFinished()
{
    qCDebug(lcUtil) << "legacyVideoFileIdMover finished";
    m_legacyMoveInProgress = false;
    removeAllNoneVideoSettingsMatchingPreDownloads();
    // Must be set before the cleanup, which refuses to run without it. If the list has not come
    // yet, the cleanup returns without effect and onPreDownloadsReply starts it when the list
    // arrives.
    m_legacyMigrationDone = true;
    cleanupDownloadFolders();
}

} // namespace velorin::video

#include "moc_predownloadmanager.cpp"
