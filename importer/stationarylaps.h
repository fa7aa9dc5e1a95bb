#pragma once

#include "model/activityfile.h"

#include <vector>

// A rider who warms up or cools down before or after the route stands still on the
// track: such laps hold many samples at one position. Read activities get their
// warm-up and cool-down back from that, as neither FIT records nor TCX trackpoints
// carry the phase of the ride.
namespace velorin::importer {

// More than one sample, all at the first sample's position. Samples without a position
// are at the same place only while their distance does not grow: on a route without
// coordinates a lap ridden has no position either. A lap at a known position counts by
// its position alone, since a rider pedalling through the warm-up covers distance there.
bool isStationarySegment(const ActivitySegment& segment);

// A copy in which a stationary first segment is warming up and the stationary segments
// at the end, back to the first moving one, are cooling down. The first segment never
// counts as cooling down.
ActivityFile classifyStationaryLaps(const ActivityFile& activity);
// The same on the laps of an activity being read, in place.
void classifyStationaryLaps(std::vector<ActivitySegment>& segments);

} // namespace velorin::importer
