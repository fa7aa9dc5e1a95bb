#pragma once

#include "model/activityfile.h"

#include <vector>

namespace velorin::util {

// Joins the recordings of rides ridden one after another, handed over in ride order, into
// one: the samples lie on one time axis from the first part's start, with strictly rising
// times, and on one distance axis that carries on from part to part. Name, description,
// start time and RR intervals come from the first part; later parts' RR intervals follow.
// The parts are not changed.
ActivityFile mergeContiguousActivities(const std::vector<ActivityFile>& parts);

} // namespace velorin::util
