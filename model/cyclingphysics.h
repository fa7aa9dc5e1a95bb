#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace velorin::model {

// Road surfaces as route files and logs name them; the values are stored in route caches.
enum class RoadSurface : std::uint8_t {
    ASPHALT = 0,
    CONCRETE_PLATES = 1,
    CATTLE_GRID = 2,
    COBBLESTONES_HARD = 3,
    COBBLESTONES_SOFT = 4,
    BRICK_ROAD = 5,
    OFF_ROAD_TRAILS = 6,
    GRAVEL = 7,
    ICE = 8,
    WOODEN_BOARDS = 9,
};

// Rolling-resistance coefficient (dimensionless). A type of its own so it is never
// mixed up with the other doubles of a physics step.
class crr {
public:
    constexpr crr() = default;
    constexpr explicit crr(double coefficient) : m_value(coefficient) {}
    constexpr double value() const { return m_value; }

    friend constexpr bool operator==(crr, crr) = default;

private:
    double m_value = 0.0;
};

crr rollingResistanceFor(int bikeKind, RoadSurface surface);
// The rider and bike facing the wind, in m², by the route's bike kind.
double frontalAreaFor(int bikeKind);
crr defaultCrr();
double maxSpeedForSurface(RoadSurface surface);
RoadSurface roadSurfaceFromString(const QString& name);
QString roadSurfaceToString(RoadSurface surface);
constexpr int roadSurfaceCount() { return 10; }

// 64 km/h, the speed no surface limit may bring the rider below.
inline constexpr double defaultSpeedLimit = 17.77777777777778;
// 130 km/h, about the fastest a rider has come down a mountain road: a file's limit above it
// is held at it, as a limit of 2^31 m/s carries the rider to any route's end in one step.
inline constexpr double highestSpeedLimit = 130.0 / 3.6;

struct CyclingStepResult {
    bool valid = false;
    double speed = 0.0;     // m/s at the end of the step
    double distance = 0.0;  // metres covered in the step

    friend constexpr bool operator==(const CyclingStepResult&, const CyclingStepResult&) = default;
};

// One step of the rider-and-bike model. Pure: the simulation, the pacers and the ride-time
// estimate all call it, from several threads, and must get the same numbers for the same
// inputs.
CyclingStepResult cyclingPhysicsStep(std::int64_t stepMilliseconds, double speed, double mass,
                                     double power, double gradientPercent, crr rollingResistance,
                                     int bikeKind, double speedLimit);

} // namespace velorin::model

// One stretch of road of a route, keyed by where it starts.
struct RoadSurfaceSection {
    RoadSurfaceSection() = default;
    RoadSurfaceSection(double startDistance, velorin::model::RoadSurface surface,
                       velorin::model::crr rollingResistance, double speedLimit)
        : startDistance(startDistance), surface(surface), rollingResistance(rollingResistance),
          speedLimit(speedLimit)
    {
    }

    double startDistance = 0.0;
    velorin::model::RoadSurface surface = velorin::model::RoadSurface::ASPHALT;
    velorin::model::crr rollingResistance = velorin::model::defaultCrr();
    double speedLimit = velorin::model::defaultSpeedLimit;

    // The speed limit is not part of a section's identity.
    friend bool operator==(const RoadSurfaceSection& a, const RoadSurfaceSection& b);
};

inline double distanceKey(const RoadSurfaceSection& section) { return section.startDistance; }

Q_DECLARE_METATYPE(velorin::model::RoadSurface)
Q_DECLARE_METATYPE(velorin::model::crr)
Q_DECLARE_METATYPE(RoadSurfaceSection)
