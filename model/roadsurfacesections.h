#pragma once

#include "model/cyclingphysics.h"
#include "model/distanceindexedlist.h"

#include <vector>

// A walker's own lookup of a route's road surfaces. Each walker (the pacer, a ride-time
// estimate) builds its own, so its cursor follows only its own walk along the route.
class RoadSurfaceSections {
public:
    explicit RoadSurfaceSections(std::vector<RoadSurfaceSection> sections);

    // The last section starting at or before the distance, the first for a distance before
    // all of them, and plain asphalt for a route without sections.
    const RoadSurfaceSection& sectionAt(double distance) const;

private:
    DistanceIndexedList<RoadSurfaceSection> m_sections;
    RoadSurfaceSection m_default;
};
