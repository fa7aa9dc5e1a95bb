#pragma once

#include "model/cyclingphysics.h"
#include "sensors/antmessages.h"

#include <QByteArray>

#include <cstdint>

// The fitness-equipment control (FE-C) pages a smart trainer is commanded with and
// reports in. Both radios use them: ANT+ sends the pages as acknowledged data, the
// trainer makers' Bluetooth service carries the same bytes.
//
// Every command is sent whatever the ride computed, so the encoders never wrap: a
// value beyond a field is sent as the field's top (or 0 below it), and a value that
// is not a number is sent as 0 of its quantity (0 W, 0 % grade, 0 kg, no rolling
// resistance).
namespace velorin::ant {

inline constexpr std::uint8_t feGeneralDataPage = 16;
inline constexpr std::uint8_t feTrainerDataPage = 25;
inline constexpr std::uint8_t feTargetPowerPage = 49;
inline constexpr std::uint8_t feWindResistancePage = 50;
inline constexpr std::uint8_t feTrackResistancePage = 51;
inline constexpr std::uint8_t feCapabilitiesPage = 54;
inline constexpr std::uint8_t feUserConfigurationPage = 55;
inline constexpr std::uint8_t feRoadSurfacePage = 252;

// The equipment type of a stationary bike trainer in the general data page.
inline constexpr std::uint8_t feTrainerEquipmentType = 25;
// The steepest grade either way the track resistance page can carry, in %.
inline constexpr double feMaximumGrade = 200.0;

// Target power in W, in 0.25 W steps.
QByteArray buildTargetPowerPage(double watts);
// Wind resistance of a rider with this frontal area in m², still air, no drafting.
QByteArray buildWindResistancePage(double frontalArea);
// Grade in % (held to ±200 %) and rolling resistance (at most 0.01275, the field's top).
QByteArray buildTrackResistancePage(double slope, model::crr rollingResistanceCoefficient);
// Rider and bicycle weight in kg; the wheel is 0.70 m and the gear ratio not given.
QByteArray buildUserConfigurationPage(double riderKilograms, double bicycleKilograms);
QByteArray buildRoadSurfacePage(model::RoadSurface roadSurface);

struct FeCGeneralData {
    std::uint8_t equipmentType = 0;

    bool isTrainer() const { return equipmentType == feTrainerEquipmentType; }
};

struct FeCTrainerData {
    static constexpr std::uint8_t cadenceNotAvailable = 0xff;
    static constexpr std::uint16_t powerNotAvailable = 0xfff;

    std::uint8_t eventCount = 0;
    // rpm
    std::uint8_t cadence = cadenceNotAvailable;
    // W, 12 bits
    std::uint16_t power = powerNotAvailable;
    bool powerCalibrationRequired = false;
    bool resistanceCalibrationRequired = false;
    bool userConfigurationRequired = false;

    bool hasCadence() const { return cadence != cadenceNotAvailable; }
    bool hasPower() const { return power != powerNotAvailable; }

    friend bool operator==(const FeCTrainerData&, const FeCTrainerData&) = default;
};

struct FeCCapabilities {
    // N
    std::uint16_t maximumResistance = 0;
    bool simulationModeSupported = false;

    friend bool operator==(const FeCCapabilities&, const FeCCapabilities&) = default;
};

// Page 16; equipment that is not a trainer is logged.
FeCGeneralData decodeGeneralFeData(const AntBroadcastMessage& message);
// Page 25.
FeCTrainerData decodeTrainerData(const AntBroadcastMessage& message);
// Page 54.
FeCCapabilities decodeCapabilities(const AntBroadcastMessage& message);

} // namespace velorin::ant
