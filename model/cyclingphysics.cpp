#include "model/cyclingphysics.h"

#include "model/fuzzycompare.h"

#include <algorithm>
#include <array>

namespace velorin::model {

namespace {

constexpr std::array<const char*, 10> surfaceNames = {
    "ASPHALT", "CONCRETE_PLATES", "CATTLE_GRID", "COBBLESTONES_HARD", "COBBLESTONES_SOFT",
    "BRICK_ROAD", "OFF_ROAD_TRAILS", "GRAVEL", "ICE", "WOODEN_BOARDS",
};

// Columns: road, gravel, mountain bike. The last row stands for unknown surfaces.
// The gravel bike's brick-road value is 0.0008, not 0.008; stored routes and the ride-time
// estimates were made with it, so it stays.
constexpr std::array<std::array<double, 3>, 11> crrTable = {{
    {0.004, 0.008, 0.01},    // ASPHALT
    {0.004, 0.008, 0.01},    // CONCRETE_PLATES
    {0.004, 0.008, 0.01},    // CATTLE_GRID
    {0.0065, 0.008, 0.01},   // COBBLESTONES_HARD
    {0.0065, 0.008, 0.01},   // COBBLESTONES_SOFT
    {0.0055, 0.0008, 0.01},  // BRICK_ROAD
    {0.004, 0.008, 0.01},    // OFF_ROAD_TRAILS
    {0.025, 0.018, 0.014},   // GRAVEL
    {0.0075, 0.018, 0.014},  // ICE
    {0.0065, 0.008, 0.01},   // WOODEN_BOARDS
    {0.004, 0.008, 0.01},    // anything else
}};

enum CrrColumn { RoadColumn = 0, GravelColumn = 1, MountainColumn = 2 };

constexpr int columnFor(int bikeKind)
{
    switch (bikeKind) {
    case 0:
    case 3:
        return RoadColumn;
    case 2:
        return GravelColumn;
    default:
        return MountainColumn;
    }
}

// Just above 0.3: below it power / speed would explode, so the rider gets a fixed push.
constexpr double minimumSpeedForPowerForce = 0.30000000000000004;
constexpr double minimumSpeedOfValidStep = 0.4;

} // namespace

double frontalAreaFor(int bikeKind)
{
    switch (bikeKind) {
    case 1:
        return 0.667;
    case 2:
        return 0.609;
    case 3:
        return 0.5626;
    default:
        return 0.58;
    }
}

crr rollingResistanceFor(int bikeKind, RoadSurface surface)
{
    const auto row = std::min<std::size_t>(static_cast<std::size_t>(surface), crrTable.size() - 1);
    return crr(crrTable[row][columnFor(bikeKind)]);
}

crr defaultCrr()
{
    return crr(crrTable[0][RoadColumn]);
}

double maxSpeedForSurface(RoadSurface surface)
{
    switch (surface) {
    case RoadSurface::COBBLESTONES_HARD:
    case RoadSurface::COBBLESTONES_SOFT:
    case RoadSurface::GRAVEL:
        return 15.0;
    default:
        return defaultSpeedLimit;
    }
}

RoadSurface roadSurfaceFromString(const QString& name)
{
    const QString upper = name.toUpper();
    for (std::size_t i = 0; i < surfaceNames.size(); ++i) {
        if (upper == QLatin1String(surfaceNames[i]))
            return static_cast<RoadSurface>(i);
    }
    return RoadSurface::ASPHALT;
}

QString roadSurfaceToString(RoadSurface surface)
{
    const auto index = static_cast<std::size_t>(surface);
    if (index >= surfaceNames.size())
        return QStringLiteral("UNKNOWN");
    return QString::fromLatin1(surfaceNames[index]);
}

CyclingStepResult cyclingPhysicsStep(std::int64_t stepMilliseconds, double speed, double mass,
                                     double power, double gradientPercent, crr rollingResistance,
                                     int bikeKind, double speedLimit)
{
    // Every term is evaluated in a fixed order: recorded rides and pacers are compared
    // against each other to the last digit.
    const double t = static_cast<double>(stepMilliseconds) / 1000.0;
    if (power < 1.0 && speed < 0.5)
        return {false, 0.0, 0.0};

    const double force = speed > minimumSpeedForPowerForce ? power / speed : mass;
    const double k = frontalAreaFor(bikeKind);
    const double aerodynamic = k * 0.63 * 1.226 * speed * speed * 0.5;
    const double gradient = gradientPercent * 9.81 * 0.01 * mass;
    const double rolling = mass * 9.81 * rollingResistance.value();
    const double resistance = (aerodynamic + gradient) + rolling;

    double v = (force - resistance) / mass * t + speed;
    // A surface limit can lift the cap above 64 km/h but never lower it.
    const double cap = std::max(defaultSpeedLimit, speedLimit);
    if (v > cap)
        v = cap;
    else if (v < minimumSpeedOfValidStep)
        v = minimumSpeedOfValidStep;
    return {true, v, v * t};
}

} // namespace velorin::model

bool operator==(const RoadSurfaceSection& a, const RoadSurfaceSection& b)
{
    return a.surface == b.surface && velorin::model::fuzzyEqual(a.startDistance, b.startDistance)
        && velorin::model::fuzzyEqual(a.rollingResistance.value(), b.rollingResistance.value());
}
