/*
 * Works through the signed-in rider's unfinished uploads, one activity and one service at a time.
 * An account change starts a run, and retryUpload begins with the activity's first pending
 * service. Uploader signals then arrive in onTargetFinished or onTargetFailed, whose follow-up
 * step moves on in the fixed order Velorinox, Strava, TrainingPeaks, Intervals.icu. finishActivity
 * queues the next activity, and finishRecovery reports once no untried one is left. A run belongs
 * to the account it began for and is dropped between steps when somebody else is signed in.
 */
#include "services/upload/uploadmanager.h"

#include "core/logging.h"
#include "importer/fitfilereader.h"
#include "importer/tcxfilereader.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/vlnxuploader.h"

#include <QFile>
#include <QMetaObject>

#include <utility>

namespace velorin::util {

UploadManager::UploadManager(ride::ActivityDatabase* activityDatabase,
                             std::unique_ptr<network::VlNxUploader> velorinoxUploader,
                             std::unique_ptr<network::ThirdPartyUploader> stravaUploader,
                             std::unique_ptr<network::ThirdPartyUploader> trainingPeaksUploader,
                             std::unique_ptr<network::ThirdPartyUploader> intervalsIcuUploader, QObject* parent,
                             std::function<int()> signedInAccountId)
    : QObject(parent), m_activityDatabase(activityDatabase), m_velorinoxUploader(std::move(velorinoxUploader)),
      m_stravaUploader(std::move(stravaUploader)), m_trainingPeaksUploader(std::move(trainingPeaksUploader)),
      m_intervalsIcuUploader(std::move(intervalsIcuUploader)), m_signedInAccountId(std::move(signedInAccountId))
{
    using network::ThirdPartyUploader;
    using network::VlNxUploader;
    connect(m_velorinoxUploader.get(), &VlNxUploader::activityUploadFinished, this,
            &UploadManager::onVelorinVrUploadFinished);
    connect(m_velorinoxUploader.get(), &VlNxUploader::activityUploadFailed, this,
            &UploadManager::onVelorinVrUploadFailed);
    // Failed metadata ends the Velorinox step just as failed content does, so the run moves on
    // after either signal.
    connect(m_velorinoxUploader.get(), &VlNxUploader::metaDataUploadFailed, this,
            &UploadManager::onVelorinVrUploadFailed);
    connect(m_stravaUploader.get(), &ThirdPartyUploader::activityUploadFinished, this,
            &UploadManager::onStravaUploadFinished);
    connect(m_stravaUploader.get(), &ThirdPartyUploader::activityUploadFailed, this,
            &UploadManager::onStravaUploadFailed);
    connect(m_trainingPeaksUploader.get(), &ThirdPartyUploader::activityUploadFinished, this,
            &UploadManager::onTrainingPeaksUploadFinished);
    connect(m_trainingPeaksUploader.get(), &ThirdPartyUploader::activityUploadFailed, this,
            &UploadManager::onTrainingPeaksUploadFailed);
    connect(m_intervalsIcuUploader.get(), &ThirdPartyUploader::activityUploadFinished, this,
            &UploadManager::onIntervalsIcuUploadFinished);
    connect(m_intervalsIcuUploader.get(), &ThirdPartyUploader::activityUploadFailed, this,
            &UploadManager::onIntervalsIcuUploadFailed);
    for (ThirdPartyUploader* uploader :
         {m_stravaUploader.get(), m_trainingPeaksUploader.get(), m_intervalsIcuUploader.get()})
        connect(uploader, &ThirdPartyUploader::activityUploadGivenUp, this, &UploadManager::collectGivenUp);
    connect(m_velorinoxUploader.get(), &VlNxUploader::activityUploadGivenUp, this, &UploadManager::collectGivenUp);
}

// The uploaders go before the manager's own parts; what they still report then is not heard.
UploadManager::~UploadManager()
{
    for (QObject* uploader : {static_cast<QObject*>(m_velorinoxUploader.get()),
                              static_cast<QObject*>(m_stravaUploader.get()),
                              static_cast<QObject*>(m_trainingPeaksUploader.get()),
                              static_cast<QObject*>(m_intervalsIcuUploader.get())})
        disconnect(uploader, nullptr, this, nullptr);
}

bool UploadManager::hasUnfinishedUploads() const
{
    // An account id of 0 or less means nobody is signed in. Held activities count here, although
    // retriableUploads leaves them out.
    return m_accountId > 0 && !m_activityDatabase->findUnfinishedUploads(m_accountId).empty();
}

void UploadManager::holdActivity(int activityId)
{
    m_heldActivityIds.insert(activityId);
}

void UploadManager::releaseActivity(int activityId)
{
    // Erasing through the iterator takes out a single entry, and an id that is not held is
    // ignored.
    const auto held = m_heldActivityIds.find(activityId);
    if (held != m_heldActivityIds.end())
        m_heldActivityIds.erase(held);
}

void UploadManager::holdWhileSaving(RideSaver* saver)
{
    // The manager is the connections' context, so none of them runs once it is gone.
    auto heldActivity = std::make_shared<int>(0);
    // The id is shared by the connections below and set back to 0 once released, so a second call
    // does nothing. If the saver stored activity 7, finished releases 7 and the later destroyed
    // finds 0.
    const auto release = [this, heldActivity]() {
        if (*heldActivity > 0)
            releaseActivity(*heldActivity);
        *heldActivity = 0;
    };
    connect(saver, &RideSaver::activityStored, this, [this, heldActivity](int activityId) {
        *heldActivity = activityId;
        holdActivity(activityId);
    });
    connect(saver, &RideSaver::finished, this, release);
    // Covers a saver deleted before it reported finished; its activity would otherwise stay held
    // and be left out of later retries.
    connect(saver, &QObject::destroyed, this, release);
}

std::vector<ride::ActivityDatabase::UnfinishedUpload> UploadManager::retriableUploads() const
{
    std::vector<ride::ActivityDatabase::UnfinishedUpload> uploads =
        m_activityDatabase->findUnfinishedUploads(m_accountId);
    // A held activity is still being worked on by its ride saver, so retrying it here could send
    // the same ride twice.
    std::erase_if(uploads, [this](const ride::ActivityDatabase::UnfinishedUpload& upload) {
        return m_heldActivityIds.contains(upload.activityId);
    });
    return uploads;
}

void UploadManager::onUserAccountChanged(const services::FullUserProfile& userProfile)
{
    // The id is taken over even while a run is active. finishFailedUploads then returns early, and
    // the running recovery notices the change in endRunOfAnotherRider at its next step.
    m_accountId = userProfile.userId();
    finishFailedUploads();
}

void UploadManager::setUploadFailed()
{
    emit uploadFailed();
}

void UploadManager::finishFailedUploads()
{
    if (m_accountId <= 0) {
        qCDebug(lcUtil) << "No user logged in, not retrying uploads";
        return;
    }
    if (m_recoveryActive) {
        qCDebug(lcUtil) << "Upload recovery already active.";
        return;
    }
    if (!m_heldActivityIds.empty())
        qCInfo(lcUtil) << "Upload retries leave the activities a ride saver is still at work on to it";
    const std::vector<ride::ActivityDatabase::UnfinishedUpload> unfinished = retriableUploads();
    if (unfinished.empty()) {
        qCDebug(lcUtil) << "No unfinished uploads";
        // Called although no run was started, so listeners still get uploadsFinished, and any
        // given-up uploads collected earlier are reported now.
        finishRecovery();
        return;
    }
    // Set before the first retry, because an uploader may report at once and isCurrentActivity
    // drops results that arrive while no run is active.
    m_recoveryActive = true;
    m_runAccountId = m_accountId;
    emit recoveryActiveChanged(true);
    m_triedActivityIds.clear();
    retryUpload(unfinished.front());
}

void UploadManager::retryUpload(const ride::ActivityDatabase::UnfinishedUpload& upload)
{
    // Recorded before the record is looked up, so an activity whose record is missing also counts
    // as tried and retryNext cannot pick it again.
    m_triedActivityIds.insert(upload.activityId);
    m_currentActivityFailed = false;
    m_currentActivitySent = false;
    const ActivitySummary summary = m_activityDatabase->findById(upload.activityId);
    if (!summary.isDurationValid()) {
        qCWarning(lcUtil, "Unable to find record for unfinished upload with id %d", upload.activityId);
        retryNext();
        return;
    }
    m_currentSummary = summary;
    qCDebug(lcUtil) << "Retrying upload for" << summary.riderName() << "with start time"
                    << summary.startTime().toString(Qt::ISODate);
    // Only the starting service is chosen from these flags; continueWith asks the database about
    // the later ones. The last branch has no check of its own and relies on a listed activity
    // having at least one pending upload.
    if (!upload.noPendingVelorinox)
        recoverVelorinVrUpload(summary);
    else if (!upload.noPendingStrava)
        recoverStravaUpload(summary);
    else if (!upload.noPendingTrainingPeaks)
        recoverTrainingPeaksUpload(summary);
    else
        recoverIntervalsIcuUpload(summary);
}

void UploadManager::retryNext()
{
    if (endRunOfAnotherRider())
        return;
    // The list is read anew after each activity, so uploads that became pending or were released
    // during the run are picked up as well. The set of tried ids limits an activity to one attempt
    // per run, which is what lets the run end while failed rows are still pending.
    for (const ride::ActivityDatabase::UnfinishedUpload& upload : retriableUploads()) {
        if (!m_triedActivityIds.contains(upload.activityId)) {
            retryUpload(upload);
            return;
        }
    }
    finishRecovery();
}

// Returns true when it has ended the run, and the caller must then stop, because a run for the new
// account may already have begun. With the run started for account 5 and account 8 signed in, the
// results for 5 are dropped and the retries for 8 start.
bool UploadManager::endRunOfAnotherRider()
{
    // Without a callback the last account reported through onUserAccountChanged is used.
    const int signedIn = m_signedInAccountId ? m_signedInAccountId() : m_accountId;
    if (!m_recoveryActive || signedIn == m_runAccountId)
        return false;
    qCInfo(lcUtil) << "Upload recovery stopped: the rider it ran for is no longer signed in";
    // finishFailedUploads below reads this id, so it has to be the new one first; an id of 0 makes
    // that call return without a run.
    m_accountId = signedIn;
    // What the run did is the rider's who left: the one signed in now is told none of it.
    m_completedSummaries.clear();
    m_givenUpDescriptions.clear();
    m_anyThirdParty = false;
    m_anyHasFile = false;
    m_anyVelorinVr = false;
    // Clears the active flag, without which finishFailedUploads would take the old run for one
    // still going. As the lists are empty by now, uploadsFinished goes out with no rides and
    // uploadsGivenUp not at all.
    finishRecovery();
    finishFailedUploads();
    return true;
}

void UploadManager::finishRecovery()
{
    // The run's state is cleared before the first signal, so a listener that starts a new run from
    // it is not turned away as "already active".
    const bool wasActive = m_recoveryActive;
    m_recoveryActive = false;
    m_triedActivityIds.clear();
    if (wasActive)
        emit recoveryActiveChanged(false);

    // The list is emptied before the signal goes out, so a ride is reported once even if a
    // listener causes another recovery to finish.
    const std::vector<ActivitySummary> completed = std::exchange(m_completedSummaries, {});
    emit uploadsFinished(completed);

    if (m_givenUpDescriptions.isEmpty())
        return;
    const QStringList descriptions = std::exchange(m_givenUpDescriptions, {});
    qCWarning(lcUtil) << "Upload recovery gave up on" << descriptions.size()
                      << "upload(s):" << descriptions.join(QStringLiteral("; "));
    // The three flags describe the same uploads as the descriptions and are reset with them, so
    // the next report starts from false.
    const bool anyThirdParty = std::exchange(m_anyThirdParty, false);
    const bool anyHasFile = std::exchange(m_anyHasFile, false);
    const bool anyVelorinVr = std::exchange(m_anyVelorinVr, false);
    emit uploadsGivenUp(descriptions, anyThirdParty, anyHasFile, anyVelorinVr);
}

// Unlike finished and failed results, these are not compared with the current activity. An upload
// given up outside a run is kept too and reported when finishRecovery next runs, unless a change
// of rider clears the list first.
void UploadManager::collectGivenUp(const ActivitySummary& summary, const QString& targetName, bool hasFile)
{
    m_givenUpDescriptions.append(QStringLiteral("%1 (%2)").arg(summary.rideName(), targetName));
    // The name decides which flag is set. For Velorinox hasFile is ignored, so the file flag
    // speaks for outside services only.
    if (targetName == QLatin1String("Velorinox")) {
        m_anyVelorinVr = true;
        return;
    }
    m_anyThirdParty = true;
    m_anyHasFile = m_anyHasFile || hasFile;
}

UploadManager::StoredActivity UploadManager::readActivityFile(const ActivitySummary& summary)
{
    // The FIT file is the one the ride's own save sent; only a ride without one is encoded
    // anew, from its TCX file.
    const QString fitPath = RideSaver::fitPathFor(summary.activityFilePath());
    // The bytes stay empty on this path, which makes ThirdPartyUploader encode the activity
    // itself.
    if (!QFile::exists(fitPath))
        return {importer::readTcxActivity(summary), {}};
    QFile file(fitPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUtil, "Cannot open FIT file [%s] for reading.", fitPath.toLocal8Bit().constData());
        // A FIT file that exists but cannot be opened does not fall back to the TCX file. The
        // empty result makes storedActivityOrFail end the upload as FAIL.
        return {};
    }
    StoredActivity stored;
    // The raw bytes are kept beside the parsed activity: the outside services are sent the bytes,
    // Velorinox gets the activity.
    stored.fitBytes = file.readAll();
    stored.activityFile = importer::fitActivityFromBytes(stored.fitBytes, fitPath, summary.startDistance(),
                                                         summary.rideName(), summary.courseName());
    return stored;
}

std::optional<UploadManager::StoredActivity> UploadManager::storedActivityOrFail(const ActivitySummary& summary,
                                                                                 UploadTarget target, Step failed)
{
    StoredActivity stored = readActivityFile(summary);
    if (stored.activityFile.isEmpty()) {
        qCWarning(lcUtil, "Unable to upload activity [%d, %s]. File cannot be read.", summary.id(),
                  summary.rideName().toLocal8Bit().constData());
        // The row is closed before the failure handler runs, so this target is no longer INITIAL
        // when the run goes on. The handler only queues the next step, so the caller sees the
        // empty result and returns before another upload begins.
        m_activityDatabase->saveActivityUploadStatus(summary.id(), target, UploadStatus::FAIL);
        (this->*failed)(summary);
        return std::nullopt;
    }
    return stored;
}

void UploadManager::recoverVelorinVrUpload(const ActivitySummary& summary)
{
    const std::optional<StoredActivity> stored =
        storedActivityOrFail(summary, UploadTarget::VELORINOX, &UploadManager::onVelorinVrUploadFailed);
    // With the service's id already stored only the content goes out.
    if (stored)
        m_velorinoxUploader->uploadActivity(m_activityDatabase->fetchMetaDataForActivity(summary.id()), summary,
                                            stored->activityFile);
}

void UploadManager::recoverThirdPartyUpload(const ActivitySummary& summary, UploadTarget target,
                                            network::ThirdPartyUploader& uploader, Step failed)
{
    if (const std::optional<StoredActivity> stored = storedActivityOrFail(summary, target, failed))
        uploader.upload(summary, QString(), stored->activityFile, stored->fitBytes);
}

void UploadManager::recoverStravaUpload(const ActivitySummary& summary)
{
    recoverThirdPartyUpload(summary, UploadTarget::STRAVA, *m_stravaUploader, &UploadManager::onStravaUploadFailed);
}

void UploadManager::recoverTrainingPeaksUpload(const ActivitySummary& summary)
{
    recoverThirdPartyUpload(summary, UploadTarget::TRAINING_PEAKS, *m_trainingPeaksUploader,
                            &UploadManager::onTrainingPeaksUploadFailed);
}

void UploadManager::recoverIntervalsIcuUpload(const ActivitySummary& summary)
{
    recoverThirdPartyUpload(summary, UploadTarget::INTERVALS_ICU, *m_intervalsIcuUploader,
                            &UploadManager::onIntervalsIcuUploadFailed);
}

bool UploadManager::isCurrentActivity(const ActivitySummary& summary) const
{
    // The uploaders' signals also reach the manager for activities outside the run. Without this
    // check such a result would push the run on while its own upload is still under way.
    return m_recoveryActive && summary.id() == m_currentSummary.id();
}

void UploadManager::onTargetFinished(const ActivitySummary& summary, const char* target,
                                     void (UploadManager::*next)(), bool uploadPerformed)
{
    if (!isCurrentActivity(summary))
        return;
    qCDebug(lcUtil) << "Upload to" << target << "finished for activity" << summary.id() << "for ride"
                    << summary.rideName() << (uploadPerformed ? "" : "(nothing sent)");
    // Once set, this stays true for the activity: if Strava took the ride and TrainingPeaks had
    // nothing to send, the activity still counts as sent.
    m_currentActivitySent = m_currentActivitySent || uploadPerformed;
    // Keeps the newest summary the uploaders returned; finishActivity puts this one into the list
    // of completed rides.
    m_lastResultSummary = summary;
    (this->*next)();
}

void UploadManager::onTargetFailed(const ActivitySummary& summary, const char* target, const char* rest,
                                   void (UploadManager::*next)())
{
    if (!isCurrentActivity(summary))
        return;
    qCWarning(lcUtil) << "Upload to" << target << "failed for activity" << summary.id() << "for ride"
                      << summary.rideName() << rest;
    m_currentActivityFailed = true;
    m_lastResultSummary = summary;
    // Queued, because a failure can be reported from inside the call that started the upload, as
    // storedActivityOrFail does. Going on directly would start the next upload before that call
    // has returned.
    QMetaObject::invokeMethod(this, next, Qt::QueuedConnection);
}

void UploadManager::onVelorinVrUploadFinished(const ActivitySummary& summary)
{
    // The id just assigned by the service is copied into the run's summary, since continueWith
    // passes that summary to the remaining uploaders. A result without an id leaves the known one
    // in place.
    if (isCurrentActivity(summary) && summary.velorinoxActivityId() > 0)
        m_currentSummary = m_currentSummary.withVelorinoxActivityId(summary.velorinoxActivityId());
    onTargetFinished(summary, "Velorinox", &UploadManager::continueAfterVelorinox);
}

void UploadManager::onVelorinVrUploadFailed(const ActivitySummary& summary)
{
    onTargetFailed(summary, "Velorinox", "-- continuing with its other uploads and the next ride",
                   &UploadManager::continueAfterVelorinox);
}

void UploadManager::onStravaUploadFinished(const ActivitySummary& summary, bool uploadPerformed)
{
    onTargetFinished(summary, "Strava", &UploadManager::continueAfterStrava, uploadPerformed);
}

void UploadManager::onStravaUploadFailed(const ActivitySummary& summary)
{
    onTargetFailed(summary, "Strava", "-- continuing with its other uploads and the next ride",
                   &UploadManager::continueAfterStrava);
}

void UploadManager::onTrainingPeaksUploadFinished(const ActivitySummary& summary, bool uploadPerformed)
{
    onTargetFinished(summary, "TrainingPeaks", &UploadManager::continueAfterTrainingPeaks, uploadPerformed);
}

void UploadManager::onTrainingPeaksUploadFailed(const ActivitySummary& summary)
{
    onTargetFailed(summary, "TrainingPeaks", "-- continuing with its other uploads and the next ride",
                   &UploadManager::continueAfterTrainingPeaks);
}

void UploadManager::onIntervalsIcuUploadFinished(const ActivitySummary& summary, bool uploadPerformed)
{
    onTargetFinished(summary, "Intervals.icu", &UploadManager::finishActivity, uploadPerformed);
}

void UploadManager::onIntervalsIcuUploadFailed(const ActivitySummary& summary)
{
    onTargetFailed(summary, "Intervals.icu", "-- continuing with the next ride", &UploadManager::finishActivity);
}

// Runs step when the target's row is still INITIAL, and otherwise moves on to the next target at
// once. With Strava already OK and TrainingPeaks INITIAL, continueAfterVelorinox passes straight
// through continueAfterStrava and starts the TrainingPeaks upload. With no row left open the same
// chain ends in finishActivity.
void UploadManager::continueWith(UploadTarget target, Step step, void (UploadManager::*otherwise)())
{
    // Checked before each further service, so a ride of the rider who left is not handed to the
    // next uploader after a change of account.
    if (endRunOfAnotherRider())
        return;
    // The stored row decides, not the list the run began with: a row can have ended meanwhile.
    if (m_activityDatabase->activityUploadStatusForTarget(m_currentSummary.id(), target) == UploadStatus::INITIAL)
        (this->*step)(m_currentSummary);
    else
        (this->*otherwise)();
}

void UploadManager::continueAfterVelorinox()
{
    continueWith(UploadTarget::STRAVA, &UploadManager::recoverStravaUpload, &UploadManager::continueAfterStrava);
}

void UploadManager::continueAfterStrava()
{
    continueWith(UploadTarget::TRAINING_PEAKS, &UploadManager::recoverTrainingPeaksUpload,
                 &UploadManager::continueAfterTrainingPeaks);
}

void UploadManager::continueAfterTrainingPeaks()
{
    continueWith(UploadTarget::INTERVALS_ICU, &UploadManager::recoverIntervalsIcuUpload,
                 &UploadManager::finishActivity);
}

void UploadManager::finishActivity()
{
    // A ride is reported as completed only if no service failed in this run and at least one
    // really sent something. Strava sent and TrainingPeaks failed leaves it out, and so does a run
    // in which each service had nothing to send.
    if (!m_currentActivityFailed && m_currentActivitySent)
        m_completedSummaries.push_back(m_lastResultSummary);
    // The next activity on a fresh turn of the event loop: uploads that report at once
    // (nothing to send) would otherwise nest one activity inside the other.
    QMetaObject::invokeMethod(this, &UploadManager::retryNext, Qt::QueuedConnection);
}

} // namespace velorin::util

#include "moc_uploadmanager.cpp"
