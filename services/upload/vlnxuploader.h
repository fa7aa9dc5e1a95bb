#pragma once

#include "model/activityfile.h"
#include "model/activitysummary.h"
#include "services/storage/activitymetadata.h"
#include "services/storage/uploadstate.h"

#include <QByteArray>
#include <QObject>

namespace velorin::ride {
class ActivityDatabase;
}

namespace velorin::network {

class VelorinApiClient;
struct ActivityUploadMetaData;

// Sends one finished activity to the maker's service: its figures as a record (which
// gives the service's activity id), the FIT file of its riding samples to that id, and
// the service's statistics of it back for the Strava description. Each step is tried
// three times in a run; the third failed run gives the upload up for good.
class VlNxUploader : public QObject {
    Q_OBJECT
public:
    static constexpr int triesPerRun = 3;
    static constexpr int failedRunsBeforeGivingUp = 3;
    static constexpr int statsTimeoutMs = 5000;

    VlNxUploader(ride::ActivityDatabase* database, VelorinApiClient* apiClient, QObject* parent = nullptr);

    static QByteArray saveFitToBytes(const ActivityFile& activityFile);
    static ActivityUploadMetaData uploadRecord(const model::ActivityMetaData& metaData);

signals:
    void metaDataUploadFinished(const ActivitySummary& summary);
    void metaDataUploadFailed(const ActivitySummary& summary);
    // uploadPerformed is false when the ride was not one to send (a local route, or too short).
    void activityUploadFinished(const ActivitySummary& summary, bool uploadPerformed);
    void activityUploadFailed(const ActivitySummary& summary);
    void activityUploadGivenUp(const ActivitySummary& summary, const QString& targetName, bool hasFile);
    void uploadProgress(int percentage);

public slots:
    void uploadActivity(velorin::model::ActivityMetaData activityMetaData, ActivitySummary activitySummary,
                        ActivityFile activityFile);

private:
    // rider is the account signed in when the upload began: each try goes out only for them.
    void uploadMetaData(const model::ActivityMetaData& metaData, const ActivitySummary& summary,
                        const ActivityFile& riding, int attempt, int rider);
    void onMetaDataSaved(int serverId, const ActivitySummary& summary, const ActivityFile& riding, int rider);
    void requestStats(const ActivitySummary& summary);
    void uploadContentForSummary(const ActivitySummary& summary, const ActivityFile& riding, int rider);
    void uploadContent(const ActivitySummary& summary, const QByteArray& fitBytes, int attempt, int rider);
    void onContentUploaded(const ActivitySummary& summary);
    void onMetaDataUploadFailed(const ActivitySummary& summary);
    void onContentUploadFailed(const ActivitySummary& summary);
    bool recordFailedAttempt(const ActivitySummary& summary);
    // A request without a rider goes out without a token and can only be refused: the
    // step fails without counting against the ride, whose row stays pending.
    bool nobodySignedIn() const;
    // The client sends with the token of whoever is signed in now: another rider's would put
    // the ride into their account, or have it refused and counted against it. The step fails
    // the same way, and the ride waits for its own rider.
    bool anotherRiderSignedIn(const ActivitySummary& summary, int rider) const;
    // An activity that was never stored (id 0) has no row to keep.
    void writeStatus(const ActivitySummary& summary, UploadStatus status);

    ride::ActivityDatabase* m_database;
    VelorinApiClient* m_apiClient;
};

} // namespace velorin::network
