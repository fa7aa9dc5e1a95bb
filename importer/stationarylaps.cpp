#include "importer/stationarylaps.h"

namespace velorin::importer {

using model::ActivitySample;

namespace {

// The files keep distances to the centimetre.
constexpr double distanceResolution = 0.01; // m

void setType(ActivitySegment& segment, int type)
{
    for (ActivitySample& sample : segment.samples)
        sample.setType(type);
}

} // namespace

bool isStationarySegment(const ActivitySegment& segment)
{
    if (segment.samples.size() <= 1)
        return false;
    const ActivitySample& first = segment.samples.front();
    for (const ActivitySample& sample : segment.samples) {
        if (sample.geoPosition() != first.geoPosition())
            return false;
    }
    // On a route without coordinates every sample has the same empty position, standing
    // or riding: there only a distance that does not grow tells a stop.
    if (first.geoPosition().isValid())
        return true;
    for (const ActivitySample& sample : segment.samples) {
        if (sample.distanceTravelled() > first.distanceTravelled() + distanceResolution)
            return false;
    }
    return true;
}

void classifyStationaryLaps(std::vector<ActivitySegment>& segments)
{
    if (segments.empty())
        return;
    if (isStationarySegment(segments.front()))
        setType(segments.front(), ActivitySample::WARMING_UP);
    for (std::size_t i = segments.size() - 1; i >= 1; --i) {
        if (!isStationarySegment(segments[i]))
            break;
        setType(segments[i], ActivitySample::COOLING_DOWN);
    }
}

ActivityFile classifyStationaryLaps(const ActivityFile& activity)
{
    if (activity.segments().empty())
        return activity;
    std::vector<ActivitySegment> segments = activity.segments();
    classifyStationaryLaps(segments);
    ActivityFile classified = activity;
    classified.setSegments(std::move(segments));
    return classified;
}

} // namespace velorin::importer
