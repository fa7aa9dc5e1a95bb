/*
 * Sends a finished activity to one upload service and keeps the activity's status row in step with
 * the result. A run starts in upload(), which looks at the client's sign-in state and then takes
 * stored FIT bytes or has them encoded on a worker thread. Both routes meet in attemptUpload(),
 * which sends, watches for a stalled transfer and calls itself for another try. The rider noted at
 * the start travels through these steps, because sign-in can change while the work waits. The
 * ending helpers settle the row before they emit signals.
 */
#include "services/upload/thirdpartyuploader.h"

#include "core/logging.h"
#include "importer/fitfilewriter.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/thirdpartyactivityuploadreply.h"
#include "services/upload/uploadclient.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace velorin::network {

// The client is dereferenced here to get the name used in logs and in the give-up signal, so it
// must not be null.
ThirdPartyUploader::ThirdPartyUploader(UploadClient* client, ride::ActivityDatabase* database, QObject* parent,
                                       const util::time::Clock& clock)
    : QObject(parent), m_client(client), m_database(database), m_clock(clock),
      m_name(uploadTargetToString(client->target()))
{
}

// Runs on a pool thread, so it must not touch the uploader's members. An empty result is how a
// failed conversion reaches the caller.
QByteArray ThirdPartyUploader::activityToFitBytes(const ActivityFile& activityFile)
{
    const QByteArray bytes = importer::FitFileWriter::encode(activityFile);
    if (bytes.isEmpty())
        qCDebug(lcNetworkUpload) << "Error converting activity to fit";
    return bytes;
}

void ThirdPartyUploader::upload(ActivitySummary activitySummary, QString rlvDescription, ActivityFile activityFile,
                                QByteArray storedFitBytes)
{
    qCDebug(lcNetworkUpload) << m_name << "Uploader::upload called";
    // Nobody is signed in: the row stays pending. A signed-in rider without a connection is the
    // separate case below, which ends as finished with false instead of failed.
    if (!m_client->isConfigured() && !m_client->hasRider()) {
        qCInfo(lcNetworkUpload) << m_name << "Uploader, nobody signed in -- upload left to the rider's next sign-in";
        writeStatus(activitySummary, UploadStatus::INITIAL);
        emit activityUploadFailed(activitySummary);
        return;
    }
    if (!m_client->isConfigured()) {
        qCDebug(lcNetworkUpload) << m_name << "Uploader, no token configured. Not uploading";
        if (activitySummary.id() > 0)
            m_database->updateActivityUploadStatusIfExists(activitySummary.id(), m_client->target(), UploadStatus::OK);
        emit activityUploadFinished(activitySummary, false);
        return;
    }
    // Written before encoding and sending, so a run cut short still leaves a pending row. The
    // endings that write no status rely on this.
    writeStatus(activitySummary, UploadStatus::INITIAL);
    const QString rider = m_client->signedInRider();
    if (!storedFitBytes.isEmpty()) {
        attemptUpload(activitySummary, rlvDescription, storedFitBytes, 1, rider);
        return;
    }
    createFitAndUpload(activitySummary, rlvDescription, activityFile, rider);
}

// The watcher belongs to the uploader, so if the uploader is destroyed during encoding, the
// continuation never runs.
void ThirdPartyUploader::createFitAndUpload(const ActivitySummary& summary, const QString& rlvDescription,
                                            const ActivityFile& activityFile, const QString& rider)
{
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, summary, rlvDescription, rider]() {
        watcher->deleteLater();
        const QByteArray fitBytes = watcher->result();
        if (fitBytes.isEmpty()) {
            qCWarning(lcNetworkUpload) << m_name << "Uploader, activity produced no FIT data -- not uploading";
            // Passing true gives up at once.
            recordFailedAttempt(summary, true);
            return;
        }
        attemptUpload(summary, rlvDescription, fitBytes, 1, rider);
    });
    // The future is set only after finished is connected, so a quick encode cannot be missed. The
    // job holds its own copy of the activity and does not use the uploader.
    watcher->setFuture(QtConcurrent::run([activityFile]() { return activityToFitBytes(activityFile); }));
}

// Tries count from 1. Each try checks rider and connection afresh, since encoding or a requested
// wait may have passed since the last check.
void ThirdPartyUploader::attemptUpload(const ActivitySummary& summary, const QString& rlvDescription,
                                       const QByteArray& fitBytes, int attempt, const QString& rider)
{
    // The client sends with the credentials of whoever is signed in now: another rider's
    // would put this ride into their account.
    if (m_client->signedInRider() != rider) {
        qCInfo(lcNetworkUpload) << m_name << "Uploader, the ride's rider is no longer signed in -- upload of activity"
                                << summary.id() << "left to their next sign-in";
        emit uploadProgress(100);
        emit activityUploadFailed(summary);
        return;
    }
    if (!m_client->isConfigured()) {
        endForDisconnect(summary);
        return;
    }
    qCDebug(lcNetworkUpload) << m_name << "Uploader, attempting upload";
    // The handlers are connected after this call returns, so the reply has to report its end
    // later, not from inside uploadRide().
    ThirdPartyActivityUploadReply* reply = m_client->uploadRide(summary, rlvDescription, fitBytes);
    // The transfer is the uploader's until it ends: one still open goes with the uploader.
    reply->setParent(this);

    // As a child of the reply, the timer goes away with it, and each try gets a new one.
    util::time::Timer* watchdog = m_clock.createTimer(reply);
    watchdog->setSingleShot(true);
    connect(reply, &ThirdPartyActivityUploadReply::finished, watchdog, &util::time::Timer::stop);
    connect(watchdog, &util::time::Timer::timeout, this, [this, reply, summary]() {
        // The service's answer is in and its end comes on the next turn: a ride it took,
        // counted as not sent, would go to it a second time at the next start.
        if (reply->hasOutcome())
            return;
        qCWarning(lcNetworkUpload) << m_name << "Uploader, upload watchdog timed out (no response) -- failing";
        // A late answer must change nothing, and the reply's end aborts its transfer: one
        // the service took after all would be sent again at the next start.
        disconnect(reply, nullptr, this, nullptr);
        // The deletion is deferred because the timer now emitting timeout is a child of this
        // reply.
        reply->deleteLater();
        // Disconnected meanwhile: as a refusal then, the give-up is none of the ride's.
        if (!m_client->isConfigured()) {
            endForDisconnect(summary);
            return;
        }
        // A timeout ends the run directly, even on the first try, without going through the retry
        // branch below.
        onUploadFailed(summary);
    });
    // Started once and not restarted by progress, so the limit covers the whole try, even one that
    // is still moving slowly.
    watchdog->start(util::time::fromMilliseconds(watchdogMs));

    connect(reply, &ThirdPartyActivityUploadReply::finished, this,
            [this, reply, summary, rlvDescription, fitBytes, attempt, rider]() {
                // Keeps a repeated finished or a late progress signal from acting on a try that
                // has already been settled.
                disconnect(reply, nullptr, this, nullptr);
                reply->deleteLater();
                if (reply->isSuccess()) {
                    onUploadSucceeded(summary);
                    return;
                }
                // Disconnected meanwhile: no further try goes out, and the failure is none
                // of the ride's.
                if (!m_client->isConfigured()) {
                    endForDisconnect(summary);
                    return;
                }
                // A service that throttles us says nothing about this activity: a long
                // wait is not held against it.
                const int wait = reply->retryAfterSeconds();
                // The longest wait served within a run is the watchdog time in whole seconds. Were
                // watchdogMs 60000, a wait of 60 would be served here and 61 postponed.
                if (wait > watchdogMs / 1000) {
                    onUploadPostponed(summary, wait);
                    return;
                }
                // Were triesPerRun 3, failures of tries 1 and 2 would lead to another try and the
                // third would end the run.
                if (attempt >= triesPerRun) {
                    onUploadFailed(summary);
                    return;
                }
                qCDebug(lcNetworkUpload) << m_name << "Uploader, upload failed in attempt nr" << attempt << ", retrying";
                if (wait > 0) {
                    // A wait of 30 becomes 30000 ms. No reply or watchdog exists during the pause;
                    // the captured bytes and rider carry the run on.
                    m_clock.singleShot(util::time::fromMilliseconds(qint64(wait) * 1000), this,
                                       [this, summary, rlvDescription, fitBytes, attempt, rider]() {
                                           attemptUpload(summary, rlvDescription, fitBytes, attempt + 1, rider);
                                       });
                    return;
                }
                attemptUpload(summary, rlvDescription, fitBytes, attempt + 1, rider);
            });
    connect(reply, &ThirdPartyActivityUploadReply::uploadProgress, this,
            [this](qlonglong bytesSent, qlonglong bytesTotal) {
                emit uploadProgress(uploadPercent(bytesSent, bytesTotal));
            });
}

void ThirdPartyUploader::onUploadSucceeded(const ActivitySummary& summary)
{
    qCDebug(lcNetworkUpload) << m_name << "Uploader, upload succeeded";
    writeStatus(summary, UploadStatus::OK);
    emit uploadProgress(100);
    emit activityUploadFinished(summary, true);
}

// Writes no status and counts no attempt, so the row keeps the INITIAL set in upload(). It reports
// finished with false, not failed.
void ThirdPartyUploader::endForDisconnect(const ActivitySummary& summary)
{
    qCInfo(lcNetworkUpload) << m_name << "Uploader, the service was disconnected -- upload of activity" << summary.id()
                            << "not sent, its row left pending";
    emit uploadProgress(100);
    emit activityUploadFinished(summary, false);
}

// Called once per run, so several tries within a run add one to the stored count.
void ThirdPartyUploader::onUploadFailed(const ActivitySummary& summary)
{
    recordFailedAttempt(summary, false);
}

void ThirdPartyUploader::onUploadPostponed(const ActivitySummary& summary, int seconds)
{
    qCWarning(lcNetworkUpload) << m_name << "Uploader, service asked to wait" << seconds
                               << "s -- leaving the upload for a later start";
    emit uploadProgress(100);
    emit activityUploadFailed(summary);
}

// Counts failed runs, not tries. Were failedRunsBeforeGivingUp 3, counts 1 and 2 would leave the
// row pending and 3 would mark it FAIL. Missing FIT data skips the counting.
void ThirdPartyUploader::recordFailedAttempt(const ActivitySummary& summary, bool noFitData)
{
    if (!noFitData) {
        // A summary without a positive id has no count, so 0 sends it down the retry path and it
        // is never given up here.
        const int count = summary.id() > 0 ? m_database->incrementUploadAttempts(summary.id(), m_client->target()) : 0;
        if (count < 1) {
            qCWarning(lcNetworkUpload) << m_name << "Uploader, upload failed (attempt count unavailable -- will retry)";
            emit uploadProgress(100);
            emit activityUploadFailed(summary);
            return;
        }
        if (count < failedRunsBeforeGivingUp) {
            qCWarning(lcNetworkUpload) << m_name << "Uploader, upload failed -- attempt" << count << "of"
                                       << failedRunsBeforeGivingUp << "; will retry on a later start";
            emit uploadProgress(100);
            emit activityUploadFailed(summary);
            return;
        }
    }
    qCWarning(lcNetworkUpload) << m_name << "Uploader, GIVING UP on activity" << summary.id()
                               << (noFitData ? "(no FIT data -- permanent)" : "(failed 3 sessions)");
    writeStatus(summary, UploadStatus::FAIL);
    emit uploadProgress(100);
    emit activityUploadFailed(summary);
    // Follows the ordinary failure signal, so listeners to both get two. The last argument is true
    // after failed runs and false when there was no FIT data.
    emit activityUploadGivenUp(summary, m_name, !noFitData);
}

// With nobody signed in the row is still written; only a signed-in rider without a connection is
// skipped.
void ThirdPartyUploader::deferToMergedQueue(const ActivitySummary& summary)
{
    if (signedInRiderHasNotConnected())
        return;
    qCDebug(lcNetworkUpload) << m_name << "upload deferred into a merged queue activity; row kept pending";
    writeStatus(summary, UploadStatus::INITIAL);
}

// When the flag is false, the ride is not the signed-in rider's, so that rider's missing
// connection does not stop the row from being written.
void ThirdPartyUploader::leaveForRetry(const ActivitySummary& summary, bool ofTheSignedInRider)
{
    if (ofTheSignedInRider && signedInRiderHasNotConnected())
        return;
    qCInfo(lcNetworkUpload) << m_name << "upload of activity" << summary.id() << "left to the retries of the next start";
    writeStatus(summary, UploadStatus::INITIAL);
}

// Unlike the two functions above, this also writes nothing when nobody is signed in and the client
// is not configured.
void ThirdPartyUploader::markMerged(const ActivitySummary& summary)
{
    if (!m_client->isConfigured())
        return;
    qCDebug(lcNetworkUpload) << m_name << "activity uploaded as part of a merged queue activity";
    writeStatus(summary, UploadStatus::MERGED);
}

bool ThirdPartyUploader::signedInRiderHasNotConnected() const
{
    return !m_client->isConfigured() && m_client->hasRider();
}

// Summaries with an id of 0 or below are skipped silently, so callers need not check.
void ThirdPartyUploader::writeStatus(const ActivitySummary& summary, UploadStatus status)
{
    if (summary.id() > 0)
        m_database->saveActivityUploadStatus(summary.id(), m_client->target(), status);
}

} // namespace velorin::network

#include "moc_thirdpartyuploader.cpp"
