/*
 * Advances a pacer by repeated fixed physics steps, feeding the speed and distance of each step
 * into the next. Power and slope stay the same for the whole span, while the rolling resistance is
 * looked up again at every step.
 */
#include "model/pacercreator.h"

#include "model/cyclingphysics.h"
#include "model/reallifevideo.h"
#include "model/roadsurfacesections.h"

#include <algorithm>

namespace velorin::util {

PacerCreator::PacerCreator(double totalMass, double powerForElevationCorrection, QObject* parent)
    : QObject(parent), m_totalMass(totalMass), m_powerForElevationCorrection(powerForElevationCorrection)
{
}

PacerCreator::AdvanceResult PacerCreator::advance(int power, const model::RacePosition& from, double slope,
                                                  time::DurationType span, const RealLifeVideo& route) const
{
    // Must stay the same length as stepLength, which counts 100 ns ticks: 500,000 of them are 50
    // ms.
    constexpr std::int64_t stepMilliseconds = 50;
    const double physicsPower = std::max(power, powerFloorWatts);
    const RoadSurfaceSections sections(route.roadSurfaceSections());

    double distance = from.distance();
    double speed = from.speed();
    time::DurationType remaining = span;
    while (remaining >= stepLength) {
        const auto step = model::cyclingPhysicsStep(stepMilliseconds, speed, m_totalMass, physicsPower, slope,
                                                    sections.sectionAt(distance).rollingResistance,
                                                    route.bikeKind(), route.maxSpeed());
        // A step that fails or does not move ends the loop with its time still in remaining.
        if (!step.valid || step.distance == 0.0)
            break;
        remaining -= stepLength;
        distance += step.distance;
        speed = step.speed;
    }

    // Only ridden time moves the timestamp: a span of 120 ms makes two steps, stamps the position
    // 100 ms later and hands back 20 ms.
    const model::RacePosition position(from.timestamp() + (span - remaining), distance, route.altitudeAt(distance),
                                       power, speed, route.geoPositionAt(distance));
    return {position, remaining};
}

} // namespace velorin::util

#include "moc_pacercreator.cpp"
