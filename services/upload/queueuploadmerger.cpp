/*
 * Collects the saved segments of a ride queue and uploads those that follow on from each other as
 * one activity. arm() starts a queue, markInFlight() and onSegmentSaved() track its saves, and
 * flushCollected() splits the collected segments into groups that uploadMerged() sends to three
 * uploaders. Their signals come back to onMergedAccepted() or onMergedFailed(), matched by target
 * and by the id of the group's first segment, the carrier. Meanwhile the stored activities are
 * held back from the upload retries, so each hold() needs its matching release.
 */
#include "services/upload/queueuploadmerger.h"

#include "core/logging.h"
#include "services/upload/mergecontiguousactivities.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/uploadmanager.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velorin::util {

namespace {

// Searches from the end, past empty segments and samples without a valid position, so a ride that
// lost its position shortly before the finish still has an end point. No value when no sample has
// a position.
std::optional<QGeoCoordinate> lastPosition(const ActivityFile& file)
{
    const std::vector<ActivitySegment>& segments = file.segments();
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        for (auto sample = segment->samples.rbegin(); sample != segment->samples.rend(); ++sample) {
            if (sample->geoPosition().isValid())
                return sample->geoPosition().coordinate();
        }
    }
    return std::nullopt;
}

// The counterpart for the start of a ride; areJoined() measures from one ride's last position to
// the next one's first.
std::optional<QGeoCoordinate> firstPosition(const ActivityFile& file)
{
    for (const ActivitySegment& segment : file.segments()) {
        for (const model::ActivitySample& sample : segment.samples) {
            if (sample.geoPosition().isValid())
                return sample.geoPosition().coordinate();
        }
    }
    return std::nullopt;
}

} // namespace

// The three uploaders are used without a null check and must exist. uploadRetries may be null,
// which turns holding off, and signedInRider may be empty, which turns the rider check off.
QueueUploadMerger::QueueUploadMerger(network::ThirdPartyUploader* strava, network::ThirdPartyUploader* trainingPeaks,
                                     network::ThirdPartyUploader* intervalsIcu, UploadManager* uploadRetries,
                                     QObject* parent, std::function<QString()> signedInRider)
    : QObject(parent), m_strava(strava), m_trainingPeaks(trainingPeaks), m_intervalsIcu(intervalsIcu),
      m_uploadRetries(uploadRetries), m_signedInRider(std::move(signedInRider))
{
    const std::pair<network::ThirdPartyUploader*, UploadTarget> uploaders[] = {
        {strava, UploadTarget::STRAVA},
        {trainingPeaks, UploadTarget::TRAINING_PEAKS},
        {intervalsIcu, UploadTarget::INTERVALS_ICU}};
    for (const auto& [uploader, target] : uploaders) {
        // The signal's activity need not be one the merger sent; takePending() sorts out those
        // that have no entry. The flag that comes with the signal is not used.
        connect(uploader, &network::ThirdPartyUploader::activityUploadFinished, this,
                [this, uploader = uploader, target = int(target)](const ActivitySummary& summary, bool) {
                    onMergedAccepted(uploader, target, summary);
                });
        connect(uploader, &network::ThirdPartyUploader::activityUploadFailed, this,
                [this, target = int(target)](const ActivitySummary& summary) { onMergedFailed(target, summary); });
    }
}

QueueUploadMerger::~QueueUploadMerger()
{
    // Activities still held would otherwise stay withheld from the retries, so the upload manager
    // must still exist at this point.
    releaseAll();
}

// Starts a new queue and drops what was collected for the one before. Uploads already sent are not
// forgotten: m_pendingByTarget is left as it is, and their answers are still handled.
void QueueUploadMerger::arm(const std::vector<std::vector<int>>& runs)
{
    // A save begun under the old number is recognised by it in onSegmentSaved().
    ++m_arming;
    m_queueRider = m_signedInRider ? m_signedInRider() : QString();
    m_runs = runs;
    // Released before the list is cleared, as the list is the only record of these holds. The
    // segments were not uploaded and are now free for the retries.
    for (const CollectedSegment& segment : m_collected)
        release(segment.summary);
    m_collected.clear();
    m_inFlight.clear();
    m_queueFinished = false;
    QStringList written;
    for (const std::vector<int>& run : runs) {
        QStringList indices;
        for (const int index : run)
            indices.append(QString::number(index));
        written.append(QStringLiteral("[%1]").arg(indices.join(QLatin1Char(','))));
    }
    qCInfo(lcUtil).noquote() << "Queue merge: armed with runs" << written.join(QLatin1Char(' '));
}

// The last queue index of the run that holds this segment, or -1 when there is nothing to merge it
// with. With the runs [0,1,2] and [4], index 1 gives 2 and index 4 gives -1, since a run of one is
// passed over.
int QueueUploadMerger::lastIndexOfRun(int queueIndex) const
{
    for (const std::vector<int>& run : m_runs) {
        if (run.size() < 2)
            continue;
        if (std::find(run.begin(), run.end(), queueIndex) != run.end())
            return run.back();
    }
    return -1;
}

bool QueueUploadMerger::isMergeCandidate(int queueIndex) const
{
    return lastIndexOfRun(queueIndex) >= 0;
}

// To be called after arm(), which empties the set. The entry stays until onSegmentSaved() reports
// the same index, and until then the merger counts as busy.
void QueueUploadMerger::markInFlight(int queueIndex)
{
    m_inFlight.insert(queueIndex);
}

void QueueUploadMerger::onSegmentSaved(int arming, int queueIndex, const ActivitySummary& summary,
                                       const QString& rlvDescription, const ActivityFile& activityFile)
{
    // Deferred for a queue that has been replaced since, where its index names another ride:
    // its pending rows go to the retries.
    if (arming != m_arming) {
        qCInfo(lcUtil).nospace() << "Queue merge: segment " << queueIndex
                                 << " of an earlier queue saved after the next queue began -- left to the upload retries";
        return;
    }
    // This hold lasts until the segment is flushed, left to the retries or dropped by the next
    // arm().
    hold(summary);
    m_collected.push_back({queueIndex, summary, rlvDescription, activityFile});
    m_inFlight.erase(queueIndex);
    qCInfo(lcUtil).nospace() << "Queue merge: collected segment " << queueIndex << " (" << m_collected.size()
                             << " so far, " << m_inFlight.size() << " still in flight)";
    // The run 0,1,2 is flushed when segment 2 is saved. If the queue ended after segment 1, that
    // never happens, so the last save to come in after the end flushes instead.
    if (queueIndex == lastIndexOfRun(queueIndex) || (m_queueFinished && m_inFlight.empty()))
        flushCollected();
    reportIfSettled();
}

void QueueUploadMerger::onQueueFinished()
{
    // Set even when saves are still under way: the last of them then flushes in onSegmentSaved().
    m_queueFinished = true;
    if (!m_collected.empty() && m_inFlight.empty())
        flushCollected();
    reportIfSettled();
}

bool QueueUploadMerger::isBusy() const
{
    // Relies on takePending() removing a target's list once it is empty; an empty list left in the
    // map would keep the merger busy for good.
    return !m_inFlight.empty() || !m_collected.empty() || !m_pendingByTarget.empty();
}

// May emit more than once for one queue: when an uploader answers inside its upload call, the
// answer's handler reports first and the caller that flushed reports again. Receivers must cope
// with a repeat.
void QueueUploadMerger::reportIfSettled()
{
    if (!isBusy())
        emit settled();
}

void QueueUploadMerger::leaveHeldUploadsToRetries()
{
    if (!isBusy())
        return;
    std::size_t pending = 0;
    for (const auto& [target, entries] : m_pendingByTarget)
        pending += entries.size();
    qCInfo(lcUtil).nospace() << "Queue merge: the program ends with " << m_collected.size() << " segment(s) held, "
                             << m_inFlight.size() << " still being saved and " << pending
                             << " upload(s) unanswered -- their rows stay pending for the upload retries";
    // Has to come before the clearing, because it finds the holds through these containers.
    // Answers that arrive later match no entry and are ignored.
    releaseAll();
    m_collected.clear();
    m_inFlight.clear();
    m_pendingByTarget.clear();
}

void QueueUploadMerger::hold(const ActivitySummary& summary)
{
    // Only a stored activity has an id above 0. release() tests the same condition, so the two
    // calls stay in balance.
    if (m_uploadRetries && summary.id() > 0)
        m_uploadRetries->holdActivity(summary.id());
}

void QueueUploadMerger::release(const ActivitySummary& summary)
{
    if (m_uploadRetries && summary.id() > 0)
        m_uploadRetries->releaseActivity(summary.id());
}

// Undoes the holds that uploadMerged() took for one target. The carrier is released by its id, as
// the entry keeps no summary of it.
void QueueUploadMerger::releasePending(const PendingMergedUpload& pending)
{
    if (!m_uploadRetries)
        return;
    if (pending.carrierActivityId > 0)
        m_uploadRetries->releaseActivity(pending.carrierActivityId);
    for (const ActivitySummary& segment : pending.carried)
        release(segment);
}

// Leaves the containers filled. A caller that goes on living must clear them afterwards, or the
// same holds would be released a second time.
void QueueUploadMerger::releaseAll()
{
    for (const CollectedSegment& segment : m_collected)
        release(segment.summary);
    for (const auto& [target, entries] : m_pendingByTarget) {
        for (const PendingMergedUpload& pending : entries)
            releasePending(pending);
    }
}

int QueueUploadMerger::pendingCount(UploadTarget target) const
{
    const auto list = m_pendingByTarget.find(int(target));
    if (list == m_pendingByTarget.end())
        return 0;
    // Counts merged uploads only: a target that still owes answers for a group of three and for a
    // segment sent alone gives 1, although both keep the merger busy.
    return int(std::count_if(list->second.begin(), list->second.end(),
                             [](const PendingMergedUpload& pending) { return !pending.carried.empty(); }));
}

// True when the rider has changed since arm() and the collected segments were handed to the
// retries, so flushCollected() must stop. Uploading them now would send one rider's rides while
// another is signed in.
bool QueueUploadMerger::leaveCollectedOfARiderWhoLeft()
{
    if (!m_signedInRider || m_signedInRider() == m_queueRider)
        return false;
    qCInfo(lcUtil).nospace() << "Queue merge: the queue's rider is no longer signed in -- " << m_collected.size()
                             << " segment(s) left to that rider's upload retries";
    // The uploaders are told about a segment before its hold ends, so the retries do not get it
    // first.
    for (const CollectedSegment& segment : m_collected) {
        for (network::ThirdPartyUploader* uploader : {m_strava, m_trainingPeaks, m_intervalsIcu})
            uploader->leaveForRetry(segment.summary, false);
        release(segment.summary);
    }
    m_collected.clear();
    return true;
}

void QueueUploadMerger::flushCollected()
{
    if (m_collected.empty() || leaveCollectedOfARiderWhoLeft())
        return;
    // Moved to a local list so that an uploader answering from inside the upload calls finds
    // nothing left to collect. The clear() gives the moved-from list a defined, empty state.
    std::vector<CollectedSegment> collected = std::move(m_collected);
    m_collected.clear();
    // Saves can end in another order than the rides were ridden, while both the grouping and the
    // merge need ride order.
    std::stable_sort(collected.begin(), collected.end(),
                     [](const CollectedSegment& a, const CollectedSegment& b) { return a.queueIndex < b.queueIndex; });

    // Each segment is compared with the last one of the current group, not with its first. If 0
    // and 1 meet but 2 starts elsewhere, the groups are 0,1 and 2. A segment that was not
    // collected leaves a gap, and its neighbours are then compared directly.
    std::vector<std::vector<CollectedSegment>> groups{{collected.front()}};
    for (std::size_t index = 1; index < collected.size(); ++index) {
        if (areJoined(groups.back().back(), collected[index]))
            groups.back().push_back(collected[index]);
        else
            groups.push_back({collected[index]});
    }
    for (const std::vector<CollectedSegment>& group : groups)
        uploadMerged(group);
    // Each segment is held by its unanswered uploads now.
    for (const CollectedSegment& segment : collected)
        release(segment.summary);
}

// Decides by the recorded positions whether the later ride begins where the earlier one ended.
// Without a valid position on either side the answer is no, so in doubt the rides are uploaded
// apart.
bool QueueUploadMerger::areJoined(const CollectedSegment& earlier, const CollectedSegment& later) const
{
    // A segment that was never stored has no id to key a merged upload on: it goes alone.
    if (earlier.summary.id() <= 0 || later.summary.id() <= 0)
        return false;
    // Read in place: copying every sample of both rides only to find two positions cost
    // more than the check.
    const std::optional<QGeoCoordinate> end = lastPosition(earlier.activityFile);
    const std::optional<QGeoCoordinate> start = firstPosition(later.activityFile);
    if (!end || !start)
        return false;
    const double metres = end->distanceTo(*start);
    // A distance that is not a number never joins.
    const bool joined = metres <= joinDistanceMetres;
    const char* verdict = joined ? "joined" : "NOT joined, splitting here";
    // Rounding is defined for finite numbers only. The decision uses the unrounded distance, so
    // the metres in the log can differ slightly from the value compared.
    if (std::isfinite(metres)) {
        qCInfo(lcUtil).nospace() << "Queue merge: segments " << earlier.queueIndex << " and " << later.queueIndex
                                 << " are " << qint64(std::llround(metres)) << " m apart as ridden -- " << verdict;
    } else {
        qCInfo(lcUtil).nospace() << "Queue merge: segments " << earlier.queueIndex << " and " << later.queueIndex
                                 << " are an unknown distance apart as ridden -- " << verdict;
    }
    return joined;
}

// Sends one group to the three targets under the summary of its first segment, the carrier. The
// other segments are remembered as carried, to be marked or released when the answer comes.
void QueueUploadMerger::uploadMerged(const std::vector<CollectedSegment>& group)
{
    if (group.empty())
        return;
    const CollectedSegment& carrier = group.front();
    std::vector<ActivitySummary> carried;
    ActivityFile merged;
    if (group.size() == 1) {
        qCInfo(lcUtil).nospace() << "Queue merge: segment " << carrier.queueIndex
                                 << " has nothing to merge with; uploading it alone";
    } else {
        std::vector<ActivityFile> files;
        files.reserve(group.size());
        for (const CollectedSegment& segment : group) {
            files.push_back(segment.activityFile);
            // Compares addresses, which works because both are references into the same group; a
            // loop over copies would list the carrier as carried too.
            if (&segment != &carrier)
                carried.push_back(segment.summary);
        }
        merged = mergeContiguousActivities(files);
        qCInfo(lcUtil).nospace() << "Queue merge: uploading " << group.size() << " segments as ONE activity named "
                                 << carrier.summary.rideName() << " (carrier activity " << carrier.summary.id() << ")";
    }
    // Every pending entry exists before the first upload call: an uploader may report the
    // answer from inside that call. A segment that goes alone is kept as an upload that
    // carries nothing, so the merger stays busy until it is answered.
    for (const UploadTarget target : {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS, UploadTarget::INTERVALS_ICU}) {
        // One entry and one set of holds for each target, as the targets answer independently. A
        // group of three segments takes nine holds here, and each answer gives three of them back.
        m_pendingByTarget[int(target)].push_back({carrier.summary.id(), carried});
        hold(carrier.summary);
        for (const ActivitySummary& segment : carried)
            hold(segment);
    }
    // A segment that goes alone is passed on as recorded, without copying its samples.
    const ActivityFile& file = group.size() == 1 ? carrier.activityFile : merged;
    for (network::ThirdPartyUploader* uploader : {m_strava, m_trainingPeaks, m_intervalsIcu})
        uploader->upload(carrier.summary, carrier.rlvDescription, file);
}

void QueueUploadMerger::onMergedAccepted(network::ThirdPartyUploader* uploader, int target,
                                         const ActivitySummary& summary)
{
    const std::optional<PendingMergedUpload> accepted = takePending(target, summary.id());
    if (!accepted)
        return;
    // Marked before the holds are released: in the opposite order the retries could find rows
    // still pending and send the segments once more.
    for (const ActivitySummary& segment : accepted->carried)
        uploader->markMerged(segment);
    releasePending(*accepted);
    if (!accepted->carried.empty())
        qCInfo(lcUtil).nospace() << "Queue merge: " << uploadTargetToString(UploadTarget(target))
                                 << " accepted the merged activity; " << accepted->carried.size()
                                 << " segment(s) marked MERGED";
    reportIfSettled();
}

void QueueUploadMerger::onMergedFailed(int target, const ActivitySummary& summary)
{
    const std::optional<PendingMergedUpload> refused = takePending(target, summary.id());
    if (!refused)
        return;
    // The rows of every segment stay pending: the retries send each segment on its own.
    releasePending(*refused);
    // The extra 1 is the carrier, which is not in the carried list. A segment that went alone is
    // not logged here.
    if (!refused->carried.empty())
        qCWarning(lcUtil).nospace() << "Queue merge: " << uploadTargetToString(UploadTarget(target))
                                    << " did not take the merged activity; its " << refused->carried.size() + 1
                                    << " segment(s) are left to the upload retries";
    reportIfSettled();
}

// Finds the upload an answer belongs to and removes it, so a second report of the same answer has
// no effect. No value means the merger is not waiting for this activity at this target.
std::optional<QueueUploadMerger::PendingMergedUpload> QueueUploadMerger::takePending(int target, int carrierActivityId)
{
    const auto list = m_pendingByTarget.find(target);
    if (list == m_pendingByTarget.end())
        return std::nullopt;
    std::vector<PendingMergedUpload>& entries = list->second;
    const auto entry = std::find_if(entries.begin(), entries.end(), [carrierActivityId](const PendingMergedUpload& pending) {
        return pending.carrierActivityId == carrierActivityId;
    });
    if (entry == entries.end())
        return std::nullopt;
    // Moved out first, since erase() destroys the entry and invalidates references to it.
    PendingMergedUpload taken = std::move(*entry);
    entries.erase(entry);
    // isBusy() looks only at whether the map is empty, so a target without entries must not stay
    // in it.
    if (entries.empty())
        m_pendingByTarget.erase(list);
    return taken;
}

} // namespace velorin::util

#include "moc_queueuploadmerger.cpp"
