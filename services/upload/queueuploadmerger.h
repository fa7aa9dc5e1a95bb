#pragma once

#include "model/activityfile.h"
#include "model/activitysummary.h"
#include "services/storage/uploadstate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velorin::network {
class ThirdPartyUploader;
}

namespace velorin::util {

class UploadManager;

// Collects the saved segments of a ride queue whose outside uploads were held back,
// regroups them by where they were really ridden (a segment joins the one before when it
// starts within 50 m of that one's end) and uploads each group to Strava, TrainingPeaks
// and intervals.icu as one activity under its first segment. When a service accepts a
// merged activity, the other segments' rows for that service become MERGED.
//
// While a segment is collected or carried in a merged upload that waits for an answer, the
// upload retries leave it alone: a retry beside the merger would send it a second time. Its
// rows stay pending, so after a crash the next start's retries still send it on its own.
class QueueUploadMerger : public QObject {
    Q_OBJECT
public:
    static constexpr double joinDistanceMetres = 50.0;

    // The retries are told which activities the merger holds; without them nobody is.
    // The outside services' credentials are those of whoever is signed in when an upload
    // goes out; signedInRider names who that is (without it, nobody is checked).
    QueueUploadMerger(network::ThirdPartyUploader* strava, network::ThirdPartyUploader* trainingPeaks,
                      network::ThirdPartyUploader* intervalsIcu, UploadManager* uploadRetries = nullptr,
                      QObject* parent = nullptr, std::function<QString()> signedInRider = {});
    ~QueueUploadMerger() override;

    // The runs of a new queue (consecutive queue indices; runs of one entry merge nothing).
    // Segments collected for the previous queue are dropped and left to the retries; merged
    // uploads waiting for a service's answer are kept.
    void arm(const std::vector<std::vector<int>>& runs);
    // Counts up at every arm: a segment is handed over with the arming it was deferred for,
    // and one of an earlier queue is never collected into the next.
    int arming() const { return m_arming; }
    bool isMergeCandidate(int queueIndex) const;
    // The segment's outside uploads were held back and its save is under way.
    void markInFlight(int queueIndex);
    void onSegmentSaved(int arming, int queueIndex, const ActivitySummary& summary, const QString& rlvDescription,
                        const ActivityFile& activityFile);
    void onQueueFinished();

    // Merged uploads still waiting for the service of that target to accept them (a
    // segment that goes alone is not counted).
    int pendingCount(UploadTarget target) const;
    // A segment's save, a merge or a merged upload is still under way.
    bool isBusy() const;
    // The program ends now: the segments held back or still on their way to a merged
    // upload keep their pending rows, which the next start's upload retries send one by one.
    void leaveHeldUploadsToRetries();

signals:
    // Nothing is under way any more.
    void settled();

private:
    struct CollectedSegment {
        int queueIndex = 0;
        ActivitySummary summary;
        QString rlvDescription;
        ActivityFile activityFile;
    };
    struct PendingMergedUpload {
        int carrierActivityId = 0;
        std::vector<ActivitySummary> carried;
    };

    int lastIndexOfRun(int queueIndex) const;
    void flushCollected();
    // The queue's rider signed out or another signed in: the collected segments keep
    // their pending rows for that rider's own sign-in.
    bool leaveCollectedOfARiderWhoLeft();
    bool areJoined(const CollectedSegment& earlier, const CollectedSegment& later) const;
    void uploadMerged(const std::vector<CollectedSegment>& group);
    void onMergedAccepted(network::ThirdPartyUploader* uploader, int target, const ActivitySummary& summary);
    void onMergedFailed(int target, const ActivitySummary& summary);
    // Takes the pending entry of that carrier off the target's list; empty when none.
    std::optional<PendingMergedUpload> takePending(int target, int carrierActivityId);
    void reportIfSettled();
    void hold(const ActivitySummary& summary);
    void release(const ActivitySummary& summary);
    void releasePending(const PendingMergedUpload& pending);
    // Every hold of the collected segments and of the unanswered merged uploads.
    void releaseAll();

    network::ThirdPartyUploader* m_strava;
    network::ThirdPartyUploader* m_trainingPeaks;
    network::ThirdPartyUploader* m_intervalsIcu;
    QPointer<UploadManager> m_uploadRetries;
    int m_arming = 0;
    std::function<QString()> m_signedInRider;
    // The rider the queue was armed for: its segments are that rider's rides.
    QString m_queueRider;
    std::vector<std::vector<int>> m_runs;
    std::vector<CollectedSegment> m_collected;
    bool m_queueFinished = false;
    std::set<int> m_inFlight;
    std::map<int, std::vector<PendingMergedUpload>> m_pendingByTarget;
};

} // namespace velorin::util
