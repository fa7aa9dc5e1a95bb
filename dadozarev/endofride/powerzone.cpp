/*
 * Turns a threshold power into its zone table and finds a power's zone by scanning the upper
 * bounds in table order.
 */
#include "dadozarev/endofride/powerzone.h"

namespace velorin::dadozarev {

std::vector<PowerZone> trainingZones(int thresholdWatts)
{
    const QList<config::TrainingZoneRange> ranges = config::trainingZoneRanges(thresholdWatts);
    return {ranges.cbegin(), ranges.cend()};
}

int zoneOfPower(const std::vector<PowerZone>& zones, int watts)
{
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (watts <= zones[i].upperWatts)
            return int(i);
    }
    // An empty table gives -1.
    return int(zones.size()) - 1;
}

} // namespace velorin::dadozarev
