/*
 * Cuts an activity into laps that borrow its samples, and measures each lap up to the point where
 * the next begins. activityLaps links the laps first; distance and work then read through those
 * links, so the activity must stay unchanged meanwhile.
 */
#include "importer/activitylaps.h"

#include <algorithm>
#include <cstdint>

namespace velorin::importer {

using model::ActivitySample;

double ActivityLap::distance() const
{
    return std::max(0.0, end().distanceTravelled() - first().distanceTravelled());
}

double ActivityLap::workJoules() const
{
    // For example, 200 W at 1000 ms followed by a sample at 3000 ms adds 200 * 2 = 400 J.
    double joules = 0.0;
    for (std::size_t i = 0; i < samples->size(); ++i) {
        const ActivitySample& sample = (*samples)[i];
        const ActivitySample& following = i + 1 < samples->size() ? (*samples)[i + 1] : end();
        const std::int64_t heldMs = following.timeMs() - sample.timeMs();
        if (sample.power() > 0 && heldMs > 0)
            joules += sample.power() * (static_cast<double>(heldMs) / 1000.0);
    }
    return joules;
}

std::vector<ActivityLap> activityLaps(const ActivityFile& activity)
{
    std::vector<ActivityLap> laps;
    const std::vector<ActivitySegment>& segments = activity.segments();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].samples.empty())
            continue;
        // Linking only on reaching a segment with samples lets a lap run across empty segments in
        // between.
        if (!laps.empty())
            laps.back().next = &segments[i].samples.front();
        laps.push_back(ActivityLap{static_cast<int>(i), &segments[i].samples, nullptr});
    }
    return laps;
}

} // namespace velorin::importer
