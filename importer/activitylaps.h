#pragma once

#include "model/activityfile.h"
#include "model/activitysample.h"

#include <vector>

namespace velorin::importer {

// A lap as the activity files write it: a segment that holds samples, running from its
// first sample to the first sample of the next lap; the last lap ends with the ride's last
// sample. Reaching across the lap change is what makes the laps' times and distances add
// up to the ride's: cut at each lap's own last sample, every change would drop a second
// and the metres ridden in it.
struct ActivityLap {
    int segment = 0; // index of the segment in the activity
    const std::vector<model::ActivitySample>* samples = nullptr;
    // The next lap's first sample, where this lap ends; none for the last lap.
    const model::ActivitySample* next = nullptr;

    const model::ActivitySample& first() const { return samples->front(); }
    // The sample the lap runs to.
    const model::ActivitySample& end() const { return next ? *next : samples->back(); }
    // In metres, never below 0.
    double distance() const;
    // The work done in the lap, each sample's power held until the following sample (the
    // lap's end for its last one); samples without a power reading add nothing.
    double workJoules() const;
};

// The laps of an activity in segment order, empty segments left out. The laps point into
// the activity, which must outlive them.
std::vector<ActivityLap> activityLaps(const ActivityFile& activity);

} // namespace velorin::importer
