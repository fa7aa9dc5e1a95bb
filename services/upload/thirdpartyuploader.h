#pragma once

#include "core/clock.h"
#include "model/activityfile.h"
#include "model/activitysummary.h"
#include "services/storage/uploadstate.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace velorin::ride {
class ActivityDatabase;
}

namespace velorin::network {

class UploadClient;

// Uploads the FIT file of one activity to one outside service through that service's
// upload client, and keeps the activity's upload row for the service. Each try is
// guarded by a watchdog, whose give-up ends the try's transfer; three failed tries make a
// failed run, and the third failed run (or an activity that yields no FIT data) gives the
// upload up for good. A disconnect of the service ends the upload before its next request.
// Every upload ends with the row OK, FAIL or left INITIAL for the retry at the next sign-in.
class ThirdPartyUploader : public QObject {
    Q_OBJECT
public:
    static constexpr int watchdogMs = 60000;
    static constexpr int triesPerRun = 3;
    static constexpr int failedRunsBeforeGivingUp = 3;

    ThirdPartyUploader(UploadClient* client, ride::ActivityDatabase* database, QObject* parent = nullptr,
                       const util::time::Clock& clock = util::time::currentClock());

    const QString& name() const { return m_name; }

    // The FIT encoding the uploads use; empty when the activity cannot be written.
    static QByteArray activityToFitBytes(const ActivityFile& activityFile);

signals:
    void activityUploadFinished(const ActivitySummary& summary, bool uploadPerformed);
    void activityUploadFailed(const ActivitySummary& summary);
    void activityUploadGivenUp(const ActivitySummary& summary, const QString& targetName, bool hasFile);
    void uploadProgress(int percentage);

public slots:
    // With the stored FIT file's bytes those exact bytes go out and nothing is encoded,
    // so a retry sends the file the rider has on disk.
    void upload(ActivitySummary activitySummary, QString rlvDescription, ActivityFile activityFile,
                QByteArray storedFitBytes = {});
    // A ride-queue segment whose upload waits for the merged activity: its row stays pending.
    void deferToMergedQueue(const ActivitySummary& summary);
    // An upload that will not be started in this run: its row stays pending, so the next
    // start's retries send it. The client's state says whether the service is connected
    // only for the rider signed in now; for a ride of someone else the row is kept.
    void leaveForRetry(const ActivitySummary& summary, bool ofTheSignedInRider = true);
    // A ride-queue segment delivered inside another activity's merged upload.
    void markMerged(const ActivitySummary& summary);

private:
    void createFitAndUpload(const ActivitySummary& summary, const QString& rlvDescription,
                            const ActivityFile& activityFile, const QString& rider);
    // Each try goes out only for the rider the upload was started for.
    void attemptUpload(const ActivitySummary& summary, const QString& rlvDescription, const QByteArray& fitBytes,
                       int attempt, const QString& rider);
    void onUploadSucceeded(const ActivitySummary& summary);
    // The rider disconnected the service while the upload was under way: as after a sign-out,
    // nothing more goes out for it and the row stays as it is; nothing was uploaded.
    void endForDisconnect(const ActivitySummary& summary);
    void onUploadFailed(const ActivitySummary& summary);
    void recordFailedAttempt(const ActivitySummary& summary, bool noFitData);
    // The service asked to be left alone for longer than a try may take: the run ends
    // without counting against the activity.
    void onUploadPostponed(const ActivitySummary& summary, int seconds);
    // Only then is there nothing to keep: with nobody signed in the ride's own rider may
    // well have connected the service.
    bool signedInRiderHasNotConnected() const;
    // An activity that was never stored (id 0) has no row to keep.
    void writeStatus(const ActivitySummary& summary, UploadStatus status);

    UploadClient* m_client;
    ride::ActivityDatabase* m_database;
    const util::time::Clock& m_clock;
    QString m_name;
};

} // namespace velorin::network
