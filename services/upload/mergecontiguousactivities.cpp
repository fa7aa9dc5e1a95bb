#include "services/upload/mergecontiguousactivities.h"

#include "core/logging.h"

#include <limits>

namespace velorin::util {

namespace {

// The part's own distance travelled at its last sample; 0 without samples.
double partDistance(const ActivityFile& part)
{
    const std::vector<ActivitySegment>& segments = part.segments();
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        if (!segment->samples.empty())
            return segment->samples.back().distanceTravelled();
    }
    return 0.0;
}

} // namespace

ActivityFile mergeContiguousActivities(const std::vector<ActivityFile>& parts)
{
    if (parts.empty())
        return ActivityFile();
    if (parts.size() == 1)
        return parts.front();

    const QDateTime origin = parts.front().startTime();
    std::int64_t previousTime = std::numeric_limits<std::int64_t>::min();
    double distanceOffset = 0.0;
    std::vector<ActivitySegment> merged;

    for (const ActivityFile& part : parts) {
        std::int64_t partOffset = origin.msecsTo(part.startTime());
        if (partOffset < 0) {
            qCWarning(lcRide).nospace() << "mergeContiguousActivities: part \"" << part.name()
                                        << "\" starts BEFORE the merged origin (" << partOffset
                                        << " ms); clamping. The parts were not handed over in ride order.";
            partOffset = 0;
        }
        for (const ActivitySegment& segment : part.segments()) {
            ActivitySegment joined;
            joined.trigger = segment.trigger;
            joined.samples.reserve(segment.samples.size());
            for (const model::ActivitySample& sample : segment.samples) {
                const std::int64_t time = partOffset + sample.timeMs();
                // Overlapping parts still give strictly rising times.
                previousTime = time > previousTime ? time : previousTime + 1;
                // Rewritten in place: a second copy of each sample costs as much as the merge.
                joined.samples.push_back(sample);
                joined.samples.back().setTimeMs(previousTime).setDistanceTravelled(sample.distanceTravelled()
                                                                                    + distanceOffset);
            }
            if (!joined.samples.empty())
                merged.push_back(std::move(joined));
        }
        distanceOffset += partDistance(part);
    }

    // Built from the first part's fields rather than copied, so its samples are not
    // copied a second time.
    const ActivityFile& first = parts.front();
    ActivityFile result(first.name(), first.description(), first.startTime(), first.real());
    for (const std::uint16_t interval : first.rrIntervals())
        result.addRrInterval(interval);
    // Every file keeps at least one segment, even when no part holds a sample.
    if (!merged.empty())
        result.setSegments(std::move(merged));
    for (std::size_t index = 1; index < parts.size(); ++index) {
        for (const std::uint16_t interval : parts[index].rrIntervals())
            result.addRrInterval(interval);
    }
    return result;
}

} // namespace velorin::util
