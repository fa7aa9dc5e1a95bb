#pragma once

#include "core/ridetables.h"

#include <vector>

namespace velorin::dadozarev {

// One training zone in watts: name, colour, lower and upper bound.
using PowerZone = config::TrainingZoneRange;

// The six zones of a threshold power (the rider's FTP), easiest first.
std::vector<PowerZone> trainingZones(int thresholdWatts);

// The zone (index into the zones) a power belongs to: the first whose upper bound it does
// not exceed, or the last. Lower bounds are not looked at, so a zone table of a threshold
// of 0 puts every power above 0 in the last zone.
int zoneOfPower(const std::vector<PowerZone>& zones, int watts);

} // namespace velorin::dadozarev
