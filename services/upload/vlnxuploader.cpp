#include "services/upload/vlnxuploader.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/refusedvalues.h"
#include "importer/fitfilewriter.h"
#include "services/activityreplies.h"
#include "services/activityuploadmetadata.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/uploadclient.h"
#include "services/velorinapiclient.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace velorin::network {

namespace {

const QString targetName = QStringLiteral("Velorinox");

} // namespace

VlNxUploader::VlNxUploader(ride::ActivityDatabase* database, VelorinApiClient* apiClient, QObject* parent)
    : QObject(parent), m_database(database), m_apiClient(apiClient)
{
}

QByteArray VlNxUploader::saveFitToBytes(const ActivityFile& activityFile)
{
    const QByteArray bytes = importer::FitFileWriter::encode(activityFile);
    if (bytes.isEmpty()) {
        util::reportError(util::ErrorCategory::Logic,
                          QStringLiteral("FitFileWriter::writeFit returned false -- activity data may not upload to "
                                         "Velorin"),
                          Q_FUNC_INFO, __LINE__, 1);
    }
    return bytes;
}

ActivityUploadMetaData VlNxUploader::uploadRecord(const model::ActivityMetaData& metaData)
{
    ActivityUploadMetaData record;
    record.riderId = metaData.riderId();
    record.courseId = metaData.courseId();
    record.favorite = metaData.favorite();
    record.rating = metaData.rating();
    record.virtualPower = metaData.virtualPower();
    record.fixedPower = metaData.fixedPower();
    record.elevationCorrectionPercentage = metaData.elevationCorrectionPercentage();
    record.trainerManufacturerId = metaData.trainer().manufacturerId();
    record.trainerModelNumber = metaData.trainer().modelNumber();
    record.resolution = metaData.resolution();
    record.serverId = metaData.serverId();
    record.trainingSessionId = metaData.trainingSessionId();
    record.workoutSeconds = metaData.workoutSeconds();
    return record;
}

void VlNxUploader::uploadActivity(model::ActivityMetaData activityMetaData, ActivitySummary activitySummary,
                                  ActivityFile activityFile)
{
    const ActivityFile riding = activityFile.ridingSamplesRebased();
    ActivitySummary summary = activitySummary;
    summary.setRideDuration(riding.duration() / 1000);
    summary.setDistanceRidden(riding.totalDistance());
    summary.setMetrics(ActivitySummaryMetrics(riding.averagePower(), riding.averageCadence(),
                                              riding.averageHeartRate(), riding.maximumPower(),
                                              riding.maximumCadence(), riding.maximumHeartRate(),
                                              riding.totalAscent(), riding.totalDescent(),
                                              activitySummary.metrics().riderWeight()));
    const int rider = m_apiClient->riderId();
    if (summary.isUploaded()) {
        uploadContentForSummary(summary, riding, rider);
        return;
    }
    uploadMetaData(activityMetaData, summary, riding, 1, rider);
}

void VlNxUploader::uploadMetaData(const model::ActivityMetaData& metaData, const ActivitySummary& summary,
                                  const ActivityFile& riding, int attempt, int rider)
{
    if (summary.rideKind() != 1 || summary.rideDuration() <= 5) {
        if (summary.id() > 0)
            m_database->updateActivityUploadStatusIfExists(summary.id(), UploadTarget::VELORINOX, UploadStatus::OK);
        emit metaDataUploadFinished(summary);
        emit activityUploadFinished(summary, false);
        return;
    }
    writeStatus(summary, UploadStatus::INITIAL);
    if (nobodySignedIn() || anotherRiderSignedIn(summary, rider)) {
        emit metaDataUploadFailed(summary);
        return;
    }
    qCDebug(lcNetworkUpload) << "Uploading activity metadata to API, attempt nr" << attempt;
    SaveActivityMetaDataReply* reply = m_apiClient->saveActivityMetaData(uploadRecord(metaData), summary);
    connect(reply, &NetworkReply::finished, this, [this, reply, metaData, summary, riding, attempt, rider]() {
        reply->deleteLater();
        // An answer that names no activity of its own (none, 0 or below) saved nothing the
        // file could be sent to: another try, as after a failure.
        const bool saved = reply->isSuccessStatus() && reply->activityId() > 0;
        if (reply->isSuccessStatus() && !saved)
            util::logRefusedOnce(lcNetworkUpload(), "saved activity id", QString::number(reply->activityId()));
        if (saved) {
            qCDebug(lcNetworkUpload) << "Activity meta data saved to API";
            onMetaDataSaved(reply->activityId(), summary, riding, rider);
        } else if (attempt < triesPerRun) {
            uploadMetaData(metaData, summary, riding, attempt + 1, rider);
        } else {
            qCWarning(lcNetworkUpload) << "Unable to save activity meta data, not uploading activity";
            onMetaDataUploadFailed(summary);
        }
    });
}

void VlNxUploader::onMetaDataSaved(int serverId, const ActivitySummary& summary, const ActivityFile& riding,
                                   int rider)
{
    if (summary.id() > 0)
        m_database->saveActivityVelorinVrId(summary.id(), serverId);
    writeStatus(summary, UploadStatus::PREPARED);
    const ActivitySummary uploaded = summary.withVelorinoxActivityId(serverId);
    uploadContentForSummary(uploaded, riding, rider);
    // Another rider's token would ask for statistics of a ride not in their account.
    if (serverId > 0 && rider > 0 && m_apiClient->riderId() == rider)
        requestStats(uploaded);
    else
        emit metaDataUploadFinished(uploaded);
}

void VlNxUploader::requestStats(const ActivitySummary& summary)
{
    QNetworkRequest request = m_apiClient->createRequest(
        QStringLiteral("/api/user/activity/%1/stats").arg(summary.velorinoxActivityId()));
    auto* reply = new ActivityStatsReply(m_apiClient->get(request, statsTimeoutMs));
    // Whichever comes first, the answer or the reply's end without one, delivers.
    auto delivered = std::make_shared<bool>(false);
    connect(reply, &NetworkReply::finished, this, [this, reply, summary, delivered]() {
        reply->deleteLater();
        if (*delivered)
            return;
        *delivered = true;
        QJsonObject stats;
        if (reply->isSuccessStatus()) {
            qCDebug(lcNetworkUpload) << "Activity stats received for the Strava description";
            stats = reply->stats();
        }
        emit metaDataUploadFinished(summary.withStats(stats));
    });
    // The transfer can go without an answer (its access manager went): the reply then
    // only says so and is ours to clear.
    connect(reply, &NetworkReply::abandoned, this, [reply]() { reply->deleteLater(); });
    connect(reply, &QObject::destroyed, this, [this, summary, delivered]() {
        if (*delivered)
            return;
        *delivered = true;
        emit metaDataUploadFinished(summary.withStats(QJsonObject()));
    });
}

void VlNxUploader::uploadContentForSummary(const ActivitySummary& summary, const ActivityFile& riding, int rider)
{
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, summary, rider]() {
        watcher->deleteLater();
        uploadContent(summary, watcher->result(), 1, rider);
    });
    watcher->setFuture(QtConcurrent::run([riding]() { return saveFitToBytes(riding); }));
}

void VlNxUploader::uploadContent(const ActivitySummary& summary, const QByteArray& fitBytes, int attempt, int rider)
{
    if (nobodySignedIn() || anotherRiderSignedIn(summary, rider)) {
        emit activityUploadFailed(summary);
        return;
    }
    qCDebug(lcNetworkUpload) << "Uploading activity content data to API, attempt" << attempt << "(FIT)";
    SaveActivityDataReply* reply = m_apiClient->saveActivityFileFit(summary.velorinoxActivityId(), fitBytes);
    connect(reply, &SaveActivityDataReply::uploadProgress, this, [this](qlonglong bytesSent, qlonglong bytesTotal) {
        emit uploadProgress(uploadPercent(bytesSent, bytesTotal));
    });
    connect(reply, &NetworkReply::finished, this, [this, reply, summary, fitBytes, attempt, rider]() {
        reply->deleteLater();
        if (reply->isSuccessStatus()) {
            qCDebug(lcNetworkUpload) << "Activity uploaded to API";
            onContentUploaded(summary);
        } else if (attempt < triesPerRun) {
            uploadContent(summary, fitBytes, attempt + 1, rider);
        } else {
            qCWarning(lcNetworkUpload) << "Unable to upload activity content to API";
            onContentUploadFailed(summary);
        }
    });
}

void VlNxUploader::onContentUploaded(const ActivitySummary& summary)
{
    writeStatus(summary, UploadStatus::OK);
    emit activityUploadFinished(summary, true);
}

void VlNxUploader::onMetaDataUploadFailed(const ActivitySummary& summary)
{
    const bool givenUp = recordFailedAttempt(summary);
    emit metaDataUploadFailed(summary);
    if (givenUp)
        emit activityUploadGivenUp(summary, targetName, true);
}

void VlNxUploader::onContentUploadFailed(const ActivitySummary& summary)
{
    const bool givenUp = recordFailedAttempt(summary);
    emit activityUploadFailed(summary);
    if (givenUp)
        emit activityUploadGivenUp(summary, targetName, true);
}

bool VlNxUploader::recordFailedAttempt(const ActivitySummary& summary)
{
    const int count = summary.id() > 0 ? m_database->incrementUploadAttempts(summary.id(), UploadTarget::VELORINOX) : 0;
    if (count <= 0) {
        qCWarning(lcNetworkUpload) << "Velorinox upload failed (attempt count unavailable -- will retry)";
        return false;
    }
    if (count < failedRunsBeforeGivingUp) {
        qCWarning(lcNetworkUpload) << "Velorinox upload failed -- attempt" << count << "of" << failedRunsBeforeGivingUp
                                   << "; will retry on a later start";
        return false;
    }
    qCWarning(lcNetworkUpload) << "Velorinox upload: GIVING UP on activity" << summary.id() << "(failed"
                               << failedRunsBeforeGivingUp << "sessions)";
    writeStatus(summary, UploadStatus::FAIL);
    return true;
}

bool VlNxUploader::nobodySignedIn() const
{
    if (m_apiClient->riderId() > 0)
        return false;
    qCInfo(lcNetworkUpload) << "Velorinox upload: nobody signed in -- left to the rider's next sign-in";
    return true;
}

bool VlNxUploader::anotherRiderSignedIn(const ActivitySummary& summary, int rider) const
{
    if (m_apiClient->riderId() == rider)
        return false;
    qCInfo(lcNetworkUpload) << "Velorinox upload: the ride's rider is no longer signed in -- upload of activity"
                            << summary.id() << "left to their next sign-in";
    return true;
}

void VlNxUploader::writeStatus(const ActivitySummary& summary, UploadStatus status)
{
    if (summary.id() > 0)
        m_database->saveActivityUploadStatus(summary.id(), UploadTarget::VELORINOX, status);
}

} // namespace velorin::network

#include "moc_vlnxuploader.cpp"
