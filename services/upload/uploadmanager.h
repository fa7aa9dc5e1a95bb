#pragma once

#include "model/activityfile.h"
#include "model/activitysummary.h"
#include "services/storage/activitydatabase.h"
#include "services/storage/uploadstate.h"
#include "services/userprofile.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velorin::network {
class ThirdPartyUploader;
class VlNxUploader;
}

namespace velorin::util {

class RideSaver;

// Retries, after a sign-in, the uploads that did not reach their target when the ride was
// saved: one activity at a time by ascending id, and within an activity one target at a
// time (maker, Strava, TrainingPeaks, intervals.icu), each from the ride's stored file. The
// uploaders are the manager's own, so every result they report belongs to its retries. A
// run ends with the activities whose retries all went well and the uploads given up.
//
// An activity whose ride saver is still at work is held: a retry beside the saver would
// send the ride a second time, or read its files before they are whole. A sign-in during
// the save (a token refresh) leaves it to its saver; what the saver leaves undone is taken
// up at the next sign-in.
//
// The services' credentials are those of whoever is signed in when a request goes out, so
// a run belongs to the rider it began for: once another rider is signed in, or nobody, it
// stops before its next step and leaves the rest pending for that rider's next sign-in. A
// sign-out is account 0: nothing is retried or counted as unfinished for nobody.
class UploadManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool recoveryActive READ recoveryActive NOTIFY recoveryActiveChanged)
public:
    UploadManager(ride::ActivityDatabase* activityDatabase, std::unique_ptr<network::VlNxUploader> velorinoxUploader,
                  std::unique_ptr<network::ThirdPartyUploader> stravaUploader,
                  std::unique_ptr<network::ThirdPartyUploader> trainingPeaksUploader,
                  std::unique_ptr<network::ThirdPartyUploader> intervalsIcuUploader, QObject* parent = nullptr,
                  std::function<int()> signedInAccountId = {});
    ~UploadManager() override;

    bool hasUnfinishedUploads() const;
    bool recoveryActive() const { return m_recoveryActive; }

    // Holds are counted, so two savers of one activity both have to let go.
    void holdActivity(int activityId);
    void releaseActivity(int activityId);
    // The saver's ride is held from its database row until the saver finishes or goes.
    void holdWhileSaving(RideSaver* saver);

signals:
    void uploadsFinished(const std::vector<ActivitySummary>& summaries);
    void uploadFailed();
    void uploadsGivenUp(const QStringList& descriptions, bool anyThirdParty, bool anyHasFile, bool anyVelorinVr);
    void recoveryActiveChanged(bool active);

public slots:
    void finishFailedUploads();
    void setUploadFailed();
    void onUserAccountChanged(const velorin::services::FullUserProfile& userProfile);

    void onVelorinVrUploadFinished(const ActivitySummary& summary);
    void onVelorinVrUploadFailed(const ActivitySummary& summary);
    // A third-party target's end; uploadPerformed is false when nothing was sent (the
    // service is not connected).
    void onStravaUploadFinished(const ActivitySummary& summary, bool uploadPerformed = true);
    void onStravaUploadFailed(const ActivitySummary& summary);
    void onTrainingPeaksUploadFinished(const ActivitySummary& summary, bool uploadPerformed = true);
    void onTrainingPeaksUploadFailed(const ActivitySummary& summary);
    void onIntervalsIcuUploadFinished(const ActivitySummary& summary, bool uploadPerformed = true);
    void onIntervalsIcuUploadFailed(const ActivitySummary& summary);

private:
    // The ride as stored. With its FIT file on disk, fitBytes are that file and the
    // activity is read from them; without one, the TCX file is read and fitBytes stay empty.
    struct StoredActivity {
        ActivityFile activityFile;
        QByteArray fitBytes;
    };
    using Step = void (UploadManager::*)(const ActivitySummary&);

    // The unfinished uploads of the signed-in rider, held activities left out.
    std::vector<ride::ActivityDatabase::UnfinishedUpload> retriableUploads() const;
    void retryUpload(const ride::ActivityDatabase::UnfinishedUpload& upload);
    void retryNext();
    // Ends a run whose rider is no longer the signed-in one, and starts the signed-in
    // rider's own; true when it did.
    bool endRunOfAnotherRider();
    void finishRecovery();
    void collectGivenUp(const ActivitySummary& summary, const QString& targetName, bool hasFile);

    static StoredActivity readActivityFile(const ActivitySummary& summary);
    // The stored ride to send, or nothing once the target's row is marked FAIL and the
    // target's failure path taken, when the file holds nothing.
    std::optional<StoredActivity> storedActivityOrFail(const ActivitySummary& summary, UploadTarget target,
                                                       Step failed);
    void recoverThirdPartyUpload(const ActivitySummary& summary, UploadTarget target,
                                 network::ThirdPartyUploader& uploader, Step failed);
    void recoverVelorinVrUpload(const ActivitySummary& summary);
    void recoverStravaUpload(const ActivitySummary& summary);
    void recoverTrainingPeaksUpload(const ActivitySummary& summary);
    void recoverIntervalsIcuUpload(const ActivitySummary& summary);

    // A target's result: logged, then the next target. After a failure the next step waits
    // for the next event-loop turn, so an uploader that gives up after reporting the
    // failure is heard before the run can end.
    bool isCurrentActivity(const ActivitySummary& summary) const;
    void onTargetFinished(const ActivitySummary& summary, const char* target, void (UploadManager::*next)(),
                          bool uploadPerformed = true);
    void onTargetFailed(const ActivitySummary& summary, const char* target, const char* rest,
                        void (UploadManager::*next)());
    void continueWith(UploadTarget target, Step step, void (UploadManager::*otherwise)());
    void continueAfterVelorinox();
    void continueAfterStrava();
    void continueAfterTrainingPeaks();
    void finishActivity();

    bool m_currentActivityFailed = false;
    // Something of the current activity went out: only then is it among the completed
    // uploads (a target no longer connected is finished without sending anything).
    bool m_currentActivitySent = false;
    QStringList m_givenUpDescriptions;
    bool m_anyHasFile = false;
    bool m_anyThirdParty = false;
    bool m_anyVelorinVr = false;
    ride::ActivityDatabase* m_activityDatabase;
    std::unique_ptr<network::VlNxUploader> m_velorinoxUploader;
    std::unique_ptr<network::ThirdPartyUploader> m_stravaUploader;
    std::unique_ptr<network::ThirdPartyUploader> m_trainingPeaksUploader;
    std::unique_ptr<network::ThirdPartyUploader> m_intervalsIcuUploader;
    std::vector<ActivitySummary> m_completedSummaries;
    bool m_recoveryActive = false;
    std::set<int> m_triedActivityIds;
    std::multiset<int> m_heldActivityIds;
    int m_accountId = -1;
    // Who is signed in now, sign-outs included (they are not announced); without it, the
    // last sign-in heard of.
    std::function<int()> m_signedInAccountId;
    // The rider the running run retries the uploads of.
    int m_runAccountId = -1;
    // The activity being retried as stored, with the maker's id once the maker has one.
    ActivitySummary m_currentSummary;
    // The summary the last result of the current activity carried.
    ActivitySummary m_lastResultSummary;
};

} // namespace velorin::util
