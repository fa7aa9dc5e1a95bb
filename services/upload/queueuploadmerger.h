#pragma once

#include "model/activityfile.h"
#include "model/activitysummary.h"
#include "services/storage/uploadstate.h"

#include <QObject>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velorin::network {
class ThirdPartyUploader;
}

namespace velorin::util {

// Collects the saved segments of a ride queue whose outside uploads were held back,
// regroups them by where they were really ridden (a segment joins the one before when it
// starts within 50 m of that one's end) and uploads each group to Strava, TrainingPeaks
// and intervals.icu as one activity under its first segment. When a service accepts a
// merged activity, the other segments' rows for that service become MERGED.
class QueueUploadMerger : public QObject {
    Q_OBJECT
public:
    static constexpr double joinDistanceMetres = 50.0;

    QueueUploadMerger(network::ThirdPartyUploader* strava, network::ThirdPartyUploader* trainingPeaks,
                      network::ThirdPartyUploader* intervalsIcu, QObject* parent = nullptr);

    // The runs of a new queue (consecutive queue indices; runs of one entry merge nothing).
    // Segments collected for the previous queue are dropped; merged uploads waiting for a
    // service's answer are kept.
    void arm(const std::vector<std::vector<int>>& runs);
    bool isMergeCandidate(int queueIndex) const;
    // The segment's outside uploads were held back and its save is under way.
    void markInFlight(int queueIndex);
    void onSegmentSaved(int queueIndex, const ActivitySummary& summary, const QString& rlvDescription,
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
    bool areJoined(const CollectedSegment& earlier, const CollectedSegment& later) const;
    void uploadMerged(const std::vector<CollectedSegment>& group);
    void onMergedAccepted(network::ThirdPartyUploader* uploader, int target, const ActivitySummary& summary);
    void onMergedFailed(int target, const ActivitySummary& summary);
    // Takes the pending entry of that carrier off the target's list; empty when none.
    std::optional<PendingMergedUpload> takePending(int target, int carrierActivityId);
    void reportIfSettled();

    network::ThirdPartyUploader* m_strava;
    network::ThirdPartyUploader* m_trainingPeaks;
    network::ThirdPartyUploader* m_intervalsIcu;
    std::vector<std::vector<int>> m_runs;
    std::vector<CollectedSegment> m_collected;
    bool m_queueFinished = false;
    std::set<int> m_inFlight;
    std::map<int, std::vector<PendingMergedUpload>> m_pendingByTarget;
};

} // namespace velorin::util
