#pragma once

#include "model/activityfile.h"
#include "model/activitysummary.h"
#include "model/ridestartmodel.h"
#include "services/storage/activitymetadata.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace velorin::config {
class UserSimulationSettings;
}
namespace velorin::services {
class FullUserProfile;
class VelorinAccountHandler;
}
namespace velorin::ride {
class ActivityDatabase;
}
namespace velorin::network {
class ThirdPartyUploader;
class VlNxUploader;
}

namespace velorin::util {

// Takes one finished ride through storage and uploads: the database row, the FIT file
// (and the TCX file when the rider wants it) in the rides folder, the maker's service and
// the three outside services. A saver serves one ride; finished follows once the local
// save and all four targets have reported. The uploaders are shared with other savers, so
// every result is checked against this saver's own activity.
class RideSaver : public QObject {
    Q_OBJECT
public:
    // Runs on the pool; empty bytes when the activity cannot be written as TCX.
    using TcxEncoder = QByteArray (*)(const ActivityFile& activityFile);

    RideSaver(services::VelorinAccountHandler* accountHandler, ride::ActivityDatabase* activityDatabase,
              network::VlNxUploader* velorinoxUploader, network::ThirdPartyUploader* stravaUploader,
              network::ThirdPartyUploader* trainingPeaksUploader, network::ThirdPartyUploader* intervalsIcuUploader,
              config::UserSimulationSettings* riderSettings, bool includeWarmingUpAndCoolingDown,
              QObject* parent = nullptr, TcxEncoder encodeTcx = &RideSaver::activityToTcxBytes);

    // Before saveRide: the outside uploads wait for the ride queue's merged activity.
    void setDeferThirdPartyUploads(bool defer);
    // The program ends before this save does: the outside uploads not yet started keep a
    // pending row for the next start's retries (the maker's row is pending from the start).
    void leaveUnsentUploadsToRetries();

    bool velorinoxUploadSucceeded() const { return m_velorinoxUploadOk; }
    bool stravaUploadSucceeded() const { return m_stravaUploadOk; }
    bool trainingPeaksUploadSucceeded() const { return m_trainingPeaksUploadOk; }
    bool intervalsIcuUploadSucceeded() const { return m_intervalsIcuUploadOk; }
    bool hasNoSamples() const;
    // The database took the ride: it has its row in the ride history, and the uploads that
    // fail have a row to be retried from.
    bool hasHistoryEntry() const { return m_activitySummary.id() > 0; }

    // The ride's FIT file next to the TCX path the database names: "N.tcx" gives "N.fit".
    static QString fitPathFor(const QString& activityFilePath);
    // Empty bytes when the activity cannot be written.
    static QByteArray activityToTcxBytes(const ActivityFile& activityFile);
    static QByteArray activityToFitBytes(const ActivityFile& activityFile);
    // The file is there whole or not at all.
    static bool writeFitFile(const QString& path, const QByteArray& bytes);
    static bool writeTcxFile(const QString& path, const QByteArray& bytes);

signals:
    void stravaUploadProgress(int percent);
    void stravaUploadFinished(bool uploadPerformed);
    void trainingPeaksUploadProgress(int percent);
    void trainingPeaksUploadFinished(bool uploadPerformed);
    void intervalsIcuUploadProgress(int percent);
    void intervalsIcuUploadFinished(bool uploadPerformed);
    void velorinUploadProgress(int percent);
    // uploadPerformed is false when nothing was to be sent to the maker's service.
    void velorinUploadFinished(bool uploadPerformed);
    // The ride has its database row; its files and uploads are still to come.
    void activityStored(int activityId);
    // The FIT file is written, and the TCX file has been written (tcxFileSaved) or has not,
    // when the rider keeps one; false also when no TCX file was asked for.
    void localSaveFinished(bool tcxFileSaved);
    void localSaveFailed();
    void thirdPartyUploadsDeferred(const ActivitySummary& summary, const QString& rlvDescription,
                                   const ActivityFile& activityFile);
    void rideCompleted(int rideId);
    void finished();

public slots:
    void saveRide(const ActivityFile& activityFile, const RideStartModel& rideStartModel,
                  const velorin::model::ActivityMetaData& activityMetaData);

private:
    void saveToDatabase();
    void createTcxInBackground();
    void onTcxCreated(const QByteArray& tcxBytes);
    void startThirdPartyUploads();
    // The ride's rider signed out or another signed in before the outside uploads began.
    bool riderHasLeft() const;
    static QString riderOf(const services::FullUserProfile& profile);
    void leaveUploadsOfARiderWhoLeft();
    // Each target is started at most once.
    void startExternalUpload(bool& started, network::ThirdPartyUploader* uploader);
    void deferThirdPartyUploads();
    void saveLocalFile(const ActivitySummary& summary);
    void onFitJobDone(bool saved);
    void onTcxJobDone(bool saved);
    // Once the FIT job and the TCX write have both ended.
    void finishLocalSave();
    void checkAllDone();
    // Uploader results for another saver's ride are not ours. An activity the database
    // could not store has id 0, so there the file path tells the rides apart.
    bool isOwnActivity(const ActivitySummary& summary) const;

    void onVelorinoxMetaDataFinished(const ActivitySummary& summary);
    void onVelorinoxMetaDataFailed(const ActivitySummary& summary);
    void onVelorinoxUploadFinished(const ActivitySummary& summary, bool uploadPerformed);
    void onVelorinoxUploadFailed(const ActivitySummary& summary);
    void onStravaUploadFinished(const ActivitySummary& summary, bool uploadPerformed);
    void onStravaUploadFailed(const ActivitySummary& summary);
    void onTrainingPeaksUploadFinished(const ActivitySummary& summary, bool uploadPerformed);
    void onTrainingPeaksUploadFailed(const ActivitySummary& summary);
    void onIntervalsIcuUploadFinished(const ActivitySummary& summary, bool uploadPerformed);
    void onIntervalsIcuUploadFailed(const ActivitySummary& summary);
    void onExternalUploadFinished(bool& done, bool& ok, void (RideSaver::*progress)(int),
                                  void (RideSaver::*finishedSignal)(bool), bool uploadPerformed);
    void onExternalUploadFailed(bool& done, bool& ok, void (RideSaver::*progress)(int), const char* warning);

    services::VelorinAccountHandler* m_accountHandler;
    ride::ActivityDatabase* m_activityDatabase;
    network::VlNxUploader* m_velorinoxUploader;
    network::ThirdPartyUploader* m_stravaUploader;
    network::ThirdPartyUploader* m_trainingPeaksUploader;
    network::ThirdPartyUploader* m_intervalsIcuUploader;
    config::UserSimulationSettings* m_riderSettings;
    bool m_includeWarmingUpAndCoolingDown;
    TcxEncoder m_encodeTcx;
    ActivityFile m_activityFile;
    RideStartModel m_rideStartModel;
    ActivitySummary m_activitySummary;
    // The rider the ride was stored for; the outside services' credentials are those of
    // whoever is signed in when their uploads start.
    QString m_rider;
    model::ActivityMetaData m_activityMetaData;
    QByteArray m_tcxBytes;

    bool m_stravaUploadStarted = false;
    bool m_deferThirdPartyUploads = false;
    bool m_stravaUploadDone = false;
    bool m_trainingPeaksUploadStarted = false;
    bool m_trainingPeaksUploadDone = false;
    bool m_intervalsIcuUploadStarted = false;
    bool m_intervalsIcuUploadDone = false;
    bool m_velorinoxMetaDataDone = false;
    bool m_velorinoxUploadDone = false;
    bool m_localSaveDone = false;
    // The local files' jobs still running, and what the ended ones gave.
    int m_localJobsRunning = 0;
    bool m_fitSaved = false;
    bool m_tcxSaved = false;
    bool m_velorinoxUploadOk = false;
    bool m_stravaUploadOk = false;
    bool m_trainingPeaksUploadOk = false;
    bool m_intervalsIcuUploadOk = false;
    // The TCX job has delivered, whether it produced a document or not.
    bool m_tcxJobDone = false;
};

} // namespace velorin::util
