#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace velorin::ant {

// The ANT+ device types of the profiles the program handles. Every byte travels as
// this type, also one that names no profile here.
enum class AntSensorType : std::uint8_t {
    Power = 11,
    SmartTrainer = 17,
    HeartRate = 120,
    SpeedAndCadence = 121,
    Cadence = 122,
    Speed = 123,
};

// Display names by device-type byte, in byte order.
const QMap<std::uint8_t, QString>& antSensorTypeNames();
// The empty text for a type without a name.
QString antSensorTypeName(AntSensorType type);

} // namespace velorin::ant

namespace velorin::model {

// Classic trainers whose resistance curve turns wheel speed into "virtual power".
// The numbers are stored in the sensor configurations.
enum class VirtualPowerTrainer : std::int32_t {
    KurtKineticRoadMachine = 1,
    KurtKineticCyclone = 2,
    SarisCycleopsFluid2 = 100,
    SarisCycleopsJetFluidPro = 101,
    EliteQuboPowerFluid = 200,
    EliteTurboMuin2013 = 201,
    TacxSatoriLevel4 = 300,
    TacxSatoriLevel6 = 301,
    GenericFluidTrainer = 99998,
    GenericMagneticTrainerMedium = 99999,
};

// The speed unit of a trainer curve; any other number means metres per second.
inline constexpr std::int32_t curveUnitKilometresPerHour = 1;
inline constexpr std::int32_t curveUnitMilesPerHour = 2;

// A trainer's power as a polynomial in its wheel speed, the speed taken in the unit
// the maker published the curve in.
struct TrainerPowerCurve {
    std::int32_t speedUnit = 0;
    std::vector<double> coefficients;

    // The speed in the curve's unit.
    double convertedSpeed(double metresPerSecond) const;
    // Watts at a wheel speed; never below 0 (a negative constant term would give
    // negative power at low speed), and 0 for a curve without coefficients.
    double powerAt(double metresPerSecond) const;
};

// Built once; every known trainer with its curve, in number order.
const std::map<VirtualPowerTrainer, TrainerPowerCurve>& trainerPowerCurves();
// The curve of a trainer; a number without one gets a curve without coefficients.
TrainerPowerCurve trainerPowerCurve(VirtualPowerTrainer trainer);
// Display names in number order, as the sensor configuration dialog offers them.
const QMap<VirtualPowerTrainer, QString>& virtualPowerTrainerNames();
// The empty text for a number that is not in the table.
QString virtualPowerTrainerName(VirtualPowerTrainer trainer);

} // namespace velorin::model

namespace velorin::sensor {

struct WheelSize {
    QString label;
    int circumferenceMillimetres = 0;

    friend bool operator==(const WheelSize&, const WheelSize&) = default;
};

// The wheel sizes offered for speed sensors and virtual power, in offer order.
const QList<WheelSize>& wheelCircumferenceTable();

} // namespace velorin::sensor

namespace velorin::ble {

// FE-C over Bluetooth: the trainer maker's service and its two characteristics. The
// command characteristic is the first of fec2, fec3 that can be written, the data
// characteristic the first of fec3, fec2 that notifies or indicates.
inline constexpr char fecServiceUuid[] = "{6e40fec1-b5a3-f393-e0a9-e50e24dcca9e}";
inline constexpr char fec2CharacteristicUuid[] = "{6e40fec2-b5a3-f393-e0a9-e50e24dcca9e}";
inline constexpr char fec3CharacteristicUuid[] = "{6e40fec3-b5a3-f393-e0a9-e50e24dcca9e}";

} // namespace velorin::ble
