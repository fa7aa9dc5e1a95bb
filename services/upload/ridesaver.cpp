/*
 * Takes one ended ride through storage, local files and uploads, and emits finished() once every
 * part has reported success, failure or a hand-over. saveRide stores the ride in the database,
 * then starts a background TCX encoding and the velorinox upload. The outside uploads wait for
 * both the encoding and the velorinox metadata answer; whichever arrives second starts them. File
 * encoding and writing run on the global thread pool, while their results come back through
 * QFutureWatcher to this object's thread, where the started and done flags are changed. Uploader
 * signals are matched by activity, since an uploader may report on other rides too.
 */
#include "services/upload/ridesaver.h"

#include "core/logging.h"
#include "core/usersimulationsettings.h"
#include "core/velorinsettings.h"
#include "importer/ridefilewriter.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/vlnxuploader.h"
#include "services/velorinaccounthandler.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace velorin::util {

namespace {

// Makes the parent folder of a file path, with any missing levels above it, so path names the file
// and not the folder.
bool ensureFolder(const QString& path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    return folder.exists() || QDir().mkpath(folder.absolutePath());
}

// Written aside and renamed into place, so a crash or a full disk never leaves half a
// file that a later retry would read, and what a kill leaves aside the next start removes.
bool writeWhole(const QString& path, const QByteArray& bytes, const char* openError, const char* writeError)
{
    // Both messages are printf formats and must hold exactly one %s, which receives the path. An
    // outcome other than NotOpened and NotWritten counts as success.
    const SaveOutcome result = importer::RideFileWriter::saveWhole(path, bytes);
    if (result == SaveOutcome::NotOpened) {
        qCCritical(lcUtil, openError, qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    if (result == SaveOutcome::NotWritten) {
        qCCritical(lcUtil, writeError, qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

} // namespace

RideSaver::RideSaver(services::VelorinAccountHandler* accountHandler, ride::ActivityDatabase* activityDatabase,
                     network::VlNxUploader* velorinoxUploader, network::ThirdPartyUploader* stravaUploader,
                     network::ThirdPartyUploader* trainingPeaksUploader,
                     network::ThirdPartyUploader* intervalsIcuUploader, config::UserSimulationSettings* riderSettings,
                     bool includeWarmingUpAndCoolingDown, QObject* parent, TcxEncoder encodeTcx)
    : QObject(parent), m_accountHandler(accountHandler), m_activityDatabase(activityDatabase),
      m_velorinoxUploader(velorinoxUploader), m_stravaUploader(stravaUploader),
      m_trainingPeaksUploader(trainingPeaksUploader), m_intervalsIcuUploader(intervalsIcuUploader),
      m_riderSettings(riderSettings), m_includeWarmingUpAndCoolingDown(includeWarmingUpAndCoolingDown),
      m_encodeTcx(encodeTcx)
{
    using network::ThirdPartyUploader;
    using network::VlNxUploader;
    // The finish and failure slots filter by activity before they touch a flag. The uploadProgress
    // signals are linked signal to signal, with no slot between.
    connect(m_velorinoxUploader, &VlNxUploader::metaDataUploadFinished, this,
            &RideSaver::onVelorinoxMetaDataFinished);
    connect(m_velorinoxUploader, &VlNxUploader::metaDataUploadFailed, this, &RideSaver::onVelorinoxMetaDataFailed);
    connect(m_velorinoxUploader, &VlNxUploader::activityUploadFinished, this, &RideSaver::onVelorinoxUploadFinished);
    connect(m_velorinoxUploader, &VlNxUploader::activityUploadFailed, this, &RideSaver::onVelorinoxUploadFailed);
    connect(m_velorinoxUploader, &VlNxUploader::uploadProgress, this, &RideSaver::velorinUploadProgress);

    connect(m_stravaUploader, &ThirdPartyUploader::activityUploadFinished, this, &RideSaver::onStravaUploadFinished);
    connect(m_stravaUploader, &ThirdPartyUploader::activityUploadFailed, this, &RideSaver::onStravaUploadFailed);
    connect(m_stravaUploader, &ThirdPartyUploader::uploadProgress, this, &RideSaver::stravaUploadProgress);
    connect(m_trainingPeaksUploader, &ThirdPartyUploader::activityUploadFinished, this,
            &RideSaver::onTrainingPeaksUploadFinished);
    connect(m_trainingPeaksUploader, &ThirdPartyUploader::activityUploadFailed, this,
            &RideSaver::onTrainingPeaksUploadFailed);
    connect(m_trainingPeaksUploader, &ThirdPartyUploader::uploadProgress, this,
            &RideSaver::trainingPeaksUploadProgress);
    connect(m_intervalsIcuUploader, &ThirdPartyUploader::activityUploadFinished, this,
            &RideSaver::onIntervalsIcuUploadFinished);
    connect(m_intervalsIcuUploader, &ThirdPartyUploader::activityUploadFailed, this,
            &RideSaver::onIntervalsIcuUploadFailed);
    connect(m_intervalsIcuUploader, &ThirdPartyUploader::uploadProgress, this, &RideSaver::intervalsIcuUploadProgress);
}

// The flag is read when startThirdPartyUploads runs, so it has to be set before the TCX encoding
// and the metadata answer are both in.
void RideSaver::setDeferThirdPartyUploads(bool defer)
{
    m_deferThirdPartyUploads = defer;
}

// Hands over each outside upload that has neither been started nor settled. It needs a stored
// ride: without a positive id it does nothing.
void RideSaver::leaveUnsentUploadsToRetries()
{
    if (m_activitySummary.id() <= 0)
        return;
    // Both flags count, because deferThirdPartyUploads sets only the done flag. Testing started
    // alone would hand a deferred upload to the retries while the merged queue also has it.
    const std::pair<bool, network::ThirdPartyUploader*> targets[] = {
        {m_stravaUploadStarted || m_stravaUploadDone, m_stravaUploader},
        {m_trainingPeaksUploadStarted || m_trainingPeaksUploadDone, m_trainingPeaksUploader},
        {m_intervalsIcuUploadStarted || m_intervalsIcuUploadDone, m_intervalsIcuUploader}};
    const bool ofTheSignedInRider = !riderHasLeft();
    for (const auto& [started, uploader] : targets) {
        if (!started)
            uploader->leaveForRetry(m_activitySummary, ofTheSignedInRider);
    }
}

// Looks at the copy kept by saveRide, after any reduction by ridingSamplesRebased, so a recording
// that had samples can still count as empty.
bool RideSaver::hasNoSamples() const
{
    return m_activityFile.isEmpty();
}

// Only the last suffix is replaced: "rides/a.b.tcx" gives "rides/a.b.fit". With baseName() it
// would be "rides/a.fit", and two rides could share one file.
QString RideSaver::fitPathFor(const QString& activityFilePath)
{
    const QFileInfo tcx(activityFilePath);
    return tcx.dir().filePath(tcx.completeBaseName() + QStringLiteral(".fit"));
}

// Failure is returned as an empty array, which saveLocalFile takes as "no TCX document" and skips
// the TCX job.
QByteArray RideSaver::activityToTcxBytes(const ActivityFile& activityFile)
{
    std::optional<QByteArray> bytes = importer::RideFileWriter::tcxBytes(activityFile);
    if (!bytes) {
        qCDebug(lcUtil) << "Error converting activity to tcx";
        return {};
    }
    return *std::move(bytes);
}

QByteArray RideSaver::activityToFitBytes(const ActivityFile& activityFile)
{
    // The encoding the outside uploads use: the stored file and the uploaded one agree byte for byte.
    return network::ThirdPartyUploader::activityToFitBytes(activityFile);
}

// Static and free of member access, so a pool thread can run it while the saver goes on working.
// It returns true only when the whole file is in place.
bool RideSaver::writeFitFile(const QString& path, const QByteArray& bytes)
{
    if (!ensureFolder(path)) {
        qCCritical(lcUtil) << "Unable to create rides folder. FIT cannot be saved";
        return false;
    }
    if (!writeWhole(path, bytes, "Unable to open file %s for writing. FIT not saved",
                     "Error writing fit to file %s. FIT not saved"))
        return false;
    qCDebug(lcUtil) << "Saved FIT to" << path;
    return true;
}

bool RideSaver::writeTcxFile(const QString& path, const QByteArray& bytes)
{
    if (!QFileInfo(path).absoluteDir().exists()) {
        qCDebug(lcUtil) << "Rides folder does not exist. Creating it";
        if (!ensureFolder(path)) {
            qCCritical(lcUtil) << "Unable to create rides folder. TCX cannot be saved";
            return false;
        }
    }
    return writeWhole(path, bytes, "Unable to open file %s for writing. TCX not saved",
                       "Error writing tcx to file %s. TCX not saved");
}

// The order matters: the database save fills m_activitySummary, which the signals, the file paths
// and the velorinox upload below all read. None of the done flags is cleared here, so one saver
// serves one ride.
void RideSaver::saveRide(const ActivityFile& activityFile, const RideStartModel& rideStartModel,
                         const model::ActivityMetaData& activityMetaData)
{
    m_rideStartModel = rideStartModel;
    m_activityMetaData = activityMetaData;
    // This copy feeds the database, the TCX, the FIT and the outside uploads, so all of them agree
    // on which samples belong to the ride.
    m_activityFile = m_includeWarmingUpAndCoolingDown ? activityFile : activityFile.ridingSamplesRebased();
    saveToDatabase();
    if (m_activitySummary.id() > 0)
        emit activityStored(m_activitySummary.id());
    // The completion type is read from the summary the database save returned, so this test cannot
    // move above saveToDatabase.
    if (m_rideStartModel.course().type() == 1 && m_activitySummary.completionType() == ActivitySummary::FULL_RIDE)
        emit rideCompleted(m_rideStartModel.realLifeVideo().id());
    createTcxInBackground();
    // The maker's uploader makes its own riding copy of the file as recorded.
    m_velorinoxUploader->uploadActivity(m_activityMetaData, m_activitySummary, activityFile);
}

// Notes the rider from the same profile that supplies the user id and name. riderHasLeft later
// compares the current sign-in with this value.
void RideSaver::saveToDatabase()
{
    const services::FullUserProfile& profile = m_accountHandler->userProfile();
    m_rider = riderOf(profile);
    m_activitySummary = m_activityDatabase->saveActivity(
        m_rideStartModel.realLifeVideo(), m_rideStartModel.course(), m_activityFile,
        m_rideStartModel.workout().name(), m_activityMetaData, profile.userId(), profile.userName(),
        m_riderSettings->userWeight());
}

// The encoding runs whether or not a TCX file is wanted, because onTcxCreated is also what starts
// the local save and opens the way for the outside uploads.
void RideSaver::createTcxInBackground()
{
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher]() {
        // deleteLater acts only when control is back in the event loop, so result() can still be
        // read on the next line.
        watcher->deleteLater();
        onTcxCreated(watcher->result());
    });
    // The watcher is connected before it gets the future, so even a very quick encoding is
    // reported. QtConcurrent copies the activity file for the worker, which therefore never reads
    // the member.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), m_encodeTcx, m_activityFile));
}

void RideSaver::onTcxCreated(const QByteArray& tcxBytes)
{
    m_tcxBytes = tcxBytes;
    // Set for an empty result as well: the outside uploads send m_activityFile, not these bytes,
    // so a failed encoding must not hold them up.
    m_tcxJobDone = true;
    // The FIT job first: starting the outside uploads takes the GUI thread a while, and the
    // local save need not wait for it.
    saveLocalFile(m_activitySummary);
    // If velorinox has not answered yet, nothing starts here; its metadata slot sees m_tcxJobDone
    // set and starts the uploads instead.
    if (m_velorinoxMetaDataDone || m_velorinoxUploadDone)
        startThirdPartyUploads();
}

// Deferral is tested first, so a deferred ride goes to the merged queue without this rider check.
// Otherwise the uploads go out only while the ride's own rider is signed in.
void RideSaver::startThirdPartyUploads()
{
    if (m_deferThirdPartyUploads) {
        deferThirdPartyUploads();
        return;
    }
    if (riderHasLeft()) {
        leaveUploadsOfARiderWhoLeft();
        return;
    }
    startExternalUpload(m_stravaUploadStarted, m_stravaUploader);
    startExternalUpload(m_trainingPeaksUploadStarted, m_trainingPeaksUploader);
    startExternalUpload(m_intervalsIcuUploadStarted, m_intervalsIcuUploader);
}

QString RideSaver::riderOf(const services::FullUserProfile& profile)
{
    // The saved sign-in names the rider also while the service cannot be reached.
    const services::SavedUserProfile& saved = profile.savedUserProfile();
    // The line break keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise
    // both give "abc".
    return saved.email() + QLatin1Char('\n') + saved.subject();
}

// Compares with the live profile at each call. Before saveRide m_rider is empty, which never
// equals the result of riderOf because that holds at least the line break, so the answer is then
// true.
bool RideSaver::riderHasLeft() const
{
    return riderOf(m_accountHandler->userProfile()) != m_rider;
}

// Settles all three outside uploads without sending any, so that the ride can still reach
// finished().
void RideSaver::leaveUploadsOfARiderWhoLeft()
{
    qCInfo(lcUtil) << "The ride's rider is no longer signed in -- its outside uploads are left to their next sign-in";
    const std::pair<bool*, network::ThirdPartyUploader*> targets[] = {
        {&m_stravaUploadStarted, m_stravaUploader},
        {&m_trainingPeaksUploadStarted, m_trainingPeaksUploader},
        {&m_intervalsIcuUploadStarted, m_intervalsIcuUploader}};
    for (const auto& [started, uploader] : targets) {
        // An upload already started is not handed over, since a retry would send it a second time.
        // The false says that the ride does not belong to the signed-in rider.
        if (!*started)
            uploader->leaveForRetry(m_activitySummary, false);
        *started = true;
    }
    m_stravaUploadDone = m_trainingPeaksUploadDone = m_intervalsIcuUploadDone = true;
    emit stravaUploadProgress(100);
    emit trainingPeaksUploadProgress(100);
    emit intervalsIcuUploadProgress(100);
    checkAllDone();
}

// Called with a service's own flag by reference, so a repeated startThirdPartyUploads sends
// nothing twice.
void RideSaver::startExternalUpload(bool& started, network::ThirdPartyUploader* uploader)
{
    if (started)
        return;
    // Set before the call, so that a signal emitted from within upload() and leading back here
    // finds the upload already started.
    started = true;
    uploader->upload(m_activitySummary, m_rideStartModel.realLifeVideo().description(), m_activityFile);
}

void RideSaver::deferThirdPartyUploads()
{
    // A second call after a deferral ends here; otherwise thirdPartyUploadsDeferred would hand
    // over the same segment twice.
    if (m_stravaUploadDone && m_trainingPeaksUploadDone && m_intervalsIcuUploadDone)
        return;
    m_stravaUploader->deferToMergedQueue(m_activitySummary);
    m_trainingPeaksUploader->deferToMergedQueue(m_activitySummary);
    m_intervalsIcuUploader->deferToMergedQueue(m_activitySummary);
    emit thirdPartyUploadsDeferred(m_activitySummary, m_rideStartModel.realLifeVideo().description(),
                                   m_activityFile);
    // Set only after the signal, so finished() cannot come before the segment has been handed
    // over. The started flags stay false, as nothing was sent.
    m_stravaUploadDone = true;
    m_trainingPeaksUploadDone = true;
    m_intervalsIcuUploadDone = true;
    qCInfo(lcUtil) << "Third-party uploads deferred into the merged queue activity for"
                   << m_rideStartModel.realLifeVideo().name();
    checkAllDone();
}

// Writes the FIT, and the TCX too if the setting asks for it, as separate pool jobs. The summary's
// path is that of the TCX; the FIT goes beside it.
void RideSaver::saveLocalFile(const ActivitySummary& summary)
{
    const QString tcxPath = summary.activityFilePath();
    const QString fitPath = fitPathFor(tcxPath);
    const bool withTcx = VelorinSettings().saveTcxAlongsideFit();
    qCDebug(lcUtil) << "Saving ride file locally:" << fitPath << (withTcx ? "(+TCX)" : "(FIT only)");

    const bool writeTcx = withTcx && !m_tcxBytes.isEmpty();
    if (withTcx && !writeTcx)
        qCWarning(lcUtil) << "No TCX document for this ride. TCX not saved";
    // Both jobs are counted before either starts, so the first to end never finds itself the last.
    m_localJobsRunning = writeTcx ? 2 : 1;

    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher]() {
        watcher->deleteLater();
        onFitJobDone(watcher->result());
    });
    // The worker holds its own copies of the path and the activity file. An empty encoding ends as
    // a failed save before any file is touched.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [fitPath, file = m_activityFile]() {
        const QByteArray bytes = activityToFitBytes(file);
        return !bytes.isEmpty() && writeFitFile(fitPath, bytes);
    }));
    if (!writeTcx)
        return;
    // The save is told done only once the TCX file is known to be there, or not.
    auto* tcxWatcher = new QFutureWatcher<bool>(this);
    connect(tcxWatcher, &QFutureWatcher<bool>::finished, this, [this, tcxWatcher]() {
        tcxWatcher->deleteLater();
        onTcxJobDone(tcxWatcher->result());
    });
    tcxWatcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                            [tcxPath, bytes = m_tcxBytes]() { return writeTcxFile(tcxPath, bytes); }));
}

void RideSaver::onFitJobDone(bool saved)
{
    m_fitSaved = saved;
    finishLocalSave();
}

void RideSaver::onTcxJobDone(bool saved)
{
    m_tcxSaved = saved;
    finishLocalSave();
}

// Ends the save when the last job reports: with two jobs the counter goes from 2 to 1 and returns,
// then from 1 to 0 and goes on. Both calls come on the saver's thread, so a plain int is enough.
void RideSaver::finishLocalSave()
{
    if (--m_localJobsRunning > 0)
        return;
    m_localSaveDone = true;
    // The FIT alone decides between success and failure. A TCX that failed or was not written
    // shows only in the argument of localSaveFinished.
    if (m_fitSaved) {
        qCDebug(lcUtil) << "Local FIT successfully saved";
        emit localSaveFinished(m_tcxSaved);
    } else {
        qCWarning(lcUtil) << "Local save of FIT file failed";
        emit localSaveFailed();
    }
    checkAllDone();
}

// Runs after each part settles. Done means settled, not successful, so a failed upload or local
// save does not keep the ride from finishing.
void RideSaver::checkAllDone()
{
    if (m_localSaveDone && m_stravaUploadDone && m_velorinoxUploadDone && m_trainingPeaksUploadDone
        && m_intervalsIcuUploadDone) {
        qCDebug(lcUtil) << "File saving & uploading finished";
        emit finished();
    }
}

// With an id of 7, only reports for activity 7 pass. Without an id the file path identifies the
// ride, and the report must have no id either, so a stored activity never matches.
bool RideSaver::isOwnActivity(const ActivitySummary& summary) const
{
    if (m_activitySummary.id() != 0)
        return summary.id() == m_activitySummary.id();
    return summary.id() == 0 && summary.activityFilePath() == m_activitySummary.activityFilePath();
}

void RideSaver::onVelorinoxMetaDataFinished(const ActivitySummary& summary)
{
    if (!isOwnActivity(summary))
        return;
    m_velorinoxMetaDataDone = true;
    // Only the velorinox id and the stats are taken over; the rest of the own summary stays. This
    // has to precede the start below, because the outside uploads are given this summary.
    m_activitySummary =
        m_activitySummary.withVelorinoxActivityId(summary.velorinoxActivityId()).withStats(summary.stats());
    if (m_tcxJobDone)
        startThirdPartyUploads();
}

// A metadata failure also settles the velorinox upload as failed. The outside uploads still go
// ahead, with a summary that lacks the velorinox id and the returned stats.
void RideSaver::onVelorinoxMetaDataFailed(const ActivitySummary& summary)
{
    if (!isOwnActivity(summary))
        return;
    m_velorinoxMetaDataDone = true;
    onVelorinoxUploadFailed(summary);
    if (m_tcxJobDone)
        startThirdPartyUploads();
}

// checkAllDone comes last, so velorinUploadFinished is emitted before finished().
void RideSaver::onVelorinoxUploadFinished(const ActivitySummary& summary, bool uploadPerformed)
{
    if (!isOwnActivity(summary))
        return;
    m_velorinoxUploadDone = true;
    m_velorinoxUploadOk = true;
    emit velorinUploadProgress(100);
    emit velorinUploadFinished(uploadPerformed);
    checkAllDone();
}

// Failure has no signal of its own here: progress goes to 100 and m_velorinoxUploadOk turns false
// before finished() can be emitted. The metadata failure slot calls this too.
void RideSaver::onVelorinoxUploadFailed(const ActivitySummary& summary)
{
    if (!isOwnActivity(summary))
        return;
    m_velorinoxUploadDone = true;
    emit velorinUploadProgress(100);
    m_velorinoxUploadOk = false;
    checkAllDone();
}

// Shared ending for the three outside services. The caller passes its own flags by reference and
// its signals as member pointers; the flags are set first, so a slot reached by these signals sees
// the final state.
void RideSaver::onExternalUploadFinished(bool& done, bool& ok, void (RideSaver::*progress)(int),
                                         void (RideSaver::*finishedSignal)(bool), bool uploadPerformed)
{
    done = true;
    ok = true;
    emit(this->*progress)(100);
    emit(this->*finishedSignal)(uploadPerformed);
    checkAllDone();
}

// Progress still goes to 100, as the attempt is over. The ok flag and the log entry are what tell
// it from a success.
void RideSaver::onExternalUploadFailed(bool& done, bool& ok, void (RideSaver::*progress)(int), const char* warning)
{
    qCWarning(lcUtil) << warning;
    done = true;
    ok = false;
    emit(this->*progress)(100);
    checkAllDone();
}

// This slot and the five after it differ only in the flags, signals and texts they pass on. Each
// drops a report on another ride, which would otherwise settle this ride's upload too early.
void RideSaver::onStravaUploadFinished(const ActivitySummary& summary, bool uploadPerformed)
{
    if (isOwnActivity(summary))
        onExternalUploadFinished(m_stravaUploadDone, m_stravaUploadOk, &RideSaver::stravaUploadProgress,
                                 &RideSaver::stravaUploadFinished, uploadPerformed);
}

void RideSaver::onStravaUploadFailed(const ActivitySummary& summary)
{
    if (isOwnActivity(summary))
        onExternalUploadFailed(m_stravaUploadDone, m_stravaUploadOk, &RideSaver::stravaUploadProgress,
                               "Strava upload failed");
}

void RideSaver::onTrainingPeaksUploadFinished(const ActivitySummary& summary, bool uploadPerformed)
{
    if (isOwnActivity(summary))
        onExternalUploadFinished(m_trainingPeaksUploadDone, m_trainingPeaksUploadOk,
                                 &RideSaver::trainingPeaksUploadProgress, &RideSaver::trainingPeaksUploadFinished,
                                 uploadPerformed);
}

void RideSaver::onTrainingPeaksUploadFailed(const ActivitySummary& summary)
{
    if (isOwnActivity(summary))
        onExternalUploadFailed(m_trainingPeaksUploadDone, m_trainingPeaksUploadOk,
                               &RideSaver::trainingPeaksUploadProgress, "TrainingPeaks upload failed");
}

void RideSaver::onIntervalsIcuUploadFinished(const ActivitySummary& summary, bool uploadPerformed)
{
    if (isOwnActivity(summary))
        onExternalUploadFinished(m_intervalsIcuUploadDone, m_intervalsIcuUploadOk,
                                 &RideSaver::intervalsIcuUploadProgress, &RideSaver::intervalsIcuUploadFinished,
                                 uploadPerformed);
}

void RideSaver::onIntervalsIcuUploadFailed(const ActivitySummary& summary)
{
    if (isOwnActivity(summary))
        onExternalUploadFailed(m_intervalsIcuUploadDone, m_intervalsIcuUploadOk,
                               &RideSaver::intervalsIcuUploadProgress, "Intervals.icu upload failed");
}

} // namespace velorin::util

#include "moc_ridesaver.cpp"
