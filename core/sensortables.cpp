/*
 * Holds the lookup tables for sensors: ANT+ type names, trainer power curves and names, and wheel
 * sizes. Each table is a static built on first call and handed out by constant reference, while
 * the single-entry lookups return copies and give an empty result for an unknown key. Virtual
 * power takes a wheel speed in metres per second, converts it to the curve's unit and evaluates
 * the polynomial.
 */
#include "core/sensortables.h"

namespace velorin::ant {

const QMap<std::uint8_t, QString>& antSensorTypeNames()
{
    // The keys are plain bytes, not the enum, so a byte that names no profile can be looked up as
    // it came.
    static const QMap<std::uint8_t, QString> names{
        {std::uint8_t(AntSensorType::Power), QStringLiteral("Power")},
        {std::uint8_t(AntSensorType::SmartTrainer), QStringLiteral("ANT+ Smart Trainer")},
        {std::uint8_t(AntSensorType::HeartRate), QStringLiteral("HeartRate")},
        {std::uint8_t(AntSensorType::SpeedAndCadence), QStringLiteral("Speed And Cadence")},
        {std::uint8_t(AntSensorType::Cadence), QStringLiteral("Cadence")},
        {std::uint8_t(AntSensorType::Speed), QStringLiteral("Speed")},
    };
    return names;
}

QString antSensorTypeName(AntSensorType type)
{
    return antSensorTypeNames().value(std::uint8_t(type));
}

} // namespace velorin::ant

namespace velorin::model {

namespace {
// 3600 seconds over 1000 metres; the next factor is 3600 over the 1609.344 metres of a mile.
constexpr double kilometresPerHourPerMetrePerSecond = 3.6;
constexpr double milesPerHourPerMetrePerSecond = 2.236936292054402;
} // namespace

double TrainerPowerCurve::convertedSpeed(double metresPerSecond) const
{
    switch (speedUnit) {
    case curveUnitKilometresPerHour:
        return metresPerSecond * kilometresPerHourPerMetrePerSecond;
    case curveUnitMilesPerHour:
        return metresPerSecond * milesPerHourPerMetrePerSecond;
    default:
        return metresPerSecond;
    }
}

// Tacx Satori level 4 at 10 m/s: 36 km/h, so -47.33 + 8.27 * 36 = 250.39 watts. At 1 m/s the sum
// is -47.33 + 29.772, below zero, and the result is 0.
double TrainerPowerCurve::powerAt(double metresPerSecond) const
{
    const double speed = convertedSpeed(metresPerSecond);
    double power = 0.0;
    double speedToThePower = 1.0;
    for (const double coefficient : coefficients) {
        // The coefficient is used before the speed's power is raised, so the first one is the
        // constant term, the second the linear one and so on, for a list of any length.
        power += coefficient * speedToThePower;
        speedToThePower *= speed;
    }
    // Written as "greater than 0" so that a sum that is not a number also ends as 0.
    return power > 0.0 ? power : 0.0;
}

const std::map<VirtualPowerTrainer, TrainerPowerCurve>& trainerPowerCurves()
{
    using T = VirtualPowerTrainer;
    constexpr auto mph = curveUnitMilesPerHour;
    constexpr auto kmh = curveUnitKilometresPerHour;
    // Each entry is the unit, then the coefficients from the constant term up. The two belong
    // together: another unit needs other coefficients. A zero keeps the place of an absent power,
    // as in the first curve, which at 20 mph gives 5.24482 * 20 + 0.019168 * 8000, about 258
    // watts.
    static const std::map<VirtualPowerTrainer, TrainerPowerCurve> curves{
        {T::KurtKineticRoadMachine, {mph, {0, 5.24482, 0, 0.019168}}},
        {T::KurtKineticCyclone, {mph, {0, 6.48109, 0, 0.020106}}},
        {T::SarisCycleopsFluid2, {mph, {0, 8.9788, 0.0137, 0.0115}}},
        {T::SarisCycleopsJetFluidPro, {mph, {-46.511, 15.468, -1.0988, 0.0736, -0.0008}}},
        {T::EliteQuboPowerFluid, {kmh, {0, 4.31746, -0.0259259, 0.00941799}}},
        {T::EliteTurboMuin2013, {kmh, {0, -0.16669, 0.125, 0.00791667}}},
        {T::TacxSatoriLevel4, {kmh, {-47.33, 8.27, 0, 0}}},
        {T::TacxSatoriLevel6, {kmh, {-67, 11.4, 0, 0}}},
        {T::GenericFluidTrainer, {kmh, {0.6489789, 2.181367, 0.1629162, 0.0009639832}}},
        {T::GenericMagneticTrainerMedium, {kmh, {0.2394933, 5.858337, 0.007419794, 0.0005559915}}},
    };
    return curves;
}

TrainerPowerCurve trainerPowerCurve(VirtualPowerTrainer trainer)
{
    const auto& curves = trainerPowerCurves();
    const auto it = curves.find(trainer);
    // The fallback curve has no coefficients, so its power is 0 at every speed instead of an
    // error.
    return it == curves.end() ? TrainerPowerCurve{} : it->second;
}

const QMap<VirtualPowerTrainer, QString>& virtualPowerTrainerNames()
{
    using T = VirtualPowerTrainer;
    // Keyed like the curve table and kept apart from it: a new trainer needs an entry in both, or
    // it has either no name or no power.
    static const QMap<VirtualPowerTrainer, QString> names{
        {T::KurtKineticRoadMachine, QStringLiteral("Kurt Kinetic Road Machine & Rock 'n' Roll")},
        {T::KurtKineticCyclone, QStringLiteral("Kurt Kinetic Cyclone")},
        {T::SarisCycleopsFluid2, QStringLiteral("Saris Cycleops Fluid2")},
        {T::SarisCycleopsJetFluidPro, QStringLiteral("Saris Cycleops Jet Fluid Pro")},
        {T::EliteQuboPowerFluid, QStringLiteral("Elite Qubo Power Fluid")},
        {T::EliteTurboMuin2013, QStringLiteral("Elite Turbo Muin 2013 Model")},
        {T::TacxSatoriLevel4, QStringLiteral("Tacx Satori (Non-Smart) level 4")},
        {T::TacxSatoriLevel6, QStringLiteral("Tacx Satori (Non-Smart) level 6")},
        {T::GenericFluidTrainer, QStringLiteral("Generic Fluid Trainer")},
        {T::GenericMagneticTrainerMedium, QStringLiteral("Generic Magnetic Trainer (Medium resistance)")},
    };
    return names;
}

QString virtualPowerTrainerName(VirtualPowerTrainer trainer)
{
    return virtualPowerTrainerNames().value(trainer);
}

} // namespace velorin::model

namespace velorin::sensor {

const QList<WheelSize>& wheelCircumferenceTable()
{
    // The circumference is listed, not computed from the label. 2096 millimetres at 5 turns a
    // second is 10.48 m/s.
    static const QList<WheelSize> sizes{
        {QStringLiteral("20-622 (700x20C)"), 2086},
        {QStringLiteral("23-571 (650x23C)"), 1939},
        {QStringLiteral("23-622 (700x23C)"), 2096},
        {QStringLiteral("25-571 (650x25C)"), 1951},
        {QStringLiteral("25-622 (700x25C)"), 2105},
        {QStringLiteral("28-571 (650x28C)"), 1970},
        {QStringLiteral("28-622 (700x28C)"), 2136},
        {QStringLiteral("30-622 (700x30C)"), 2146},
        {QStringLiteral("32-622 (700x32C)"), 2155},
    };
    return sizes;
}

} // namespace velorin::sensor
