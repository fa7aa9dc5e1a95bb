#include "sensors/ant/fecpages.h"

#include "core/logging.h"
#include "sensors/ant/antarithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velorin::ant {

namespace {

using Page = std::array<std::uint8_t, AntBroadcastMessage::payloadSize>;

constexpr std::uint8_t reserved = 0xff;
constexpr std::uint32_t byteMaximum = 0xff;
constexpr std::uint32_t ushortMaximum = 0xffff;
// The bicycle weight field is 12 bits wide.
constexpr std::uint32_t bicycleWeightMaximum = 0xfff;

// Wind resistance coefficient = frontal area × drag coefficient (1/1.45 in the
// trainer makers' model) × air density, in 0.01 kg/m.
constexpr double dragFactor = 0.6896551724137931;
constexpr double airDensity = 1.275;
constexpr std::uint8_t stillAir = 127;
constexpr std::uint8_t noDrafting = 100;

// Wheel diameter in 0.01 m; the low nibble of byte 4 says no diameter offset.
constexpr std::uint8_t wheelDiameter = 70;
constexpr std::uint8_t noDiameterOffset = 0x0f;
constexpr std::uint8_t noGearRatio = 0;

constexpr std::uint8_t surfaceLevelAsphalt = 255;
constexpr std::uint8_t surfaceLevelOther = 99;

constexpr std::uint8_t equipmentTypeMask = 0x1f;
constexpr std::uint16_t powerMask = 0x0fff;
constexpr std::uint8_t powerCalibrationFlag = 0x10;
constexpr std::uint8_t resistanceCalibrationFlag = 0x20;
constexpr std::uint8_t userConfigurationFlag = 0x40;
constexpr std::uint8_t simulationModeFlag = 0x04;

QByteArray toBytes(const Page& page)
{
    return QByteArray(reinterpret_cast<const char*>(page.data()), qsizetype(page.size()));
}

// A quantity the ride could not compute (not a number, infinite) is sent as none of it.
double finiteOrZero(double quantity)
{
    return std::isfinite(quantity) ? quantity : 0.0;
}

void putUshort(Page& page, int index, std::uint32_t value)
{
    page[std::size_t(index)] = std::uint8_t(value & 0xff);
    page[std::size_t(index) + 1] = std::uint8_t((value >> 8) & 0xff);
}

} // namespace

QByteArray buildTargetPowerPage(double watts)
{
    Page page{feTargetPowerPage, reserved, reserved, reserved, reserved, reserved, 0, 0};
    putUshort(page, 6, roundedToField(finiteOrZero(watts) * 4.0, ushortMaximum));
    return toBytes(page);
}

QByteArray buildWindResistancePage(double frontalArea)
{
    const double coefficient = finiteOrZero(frontalArea) * dragFactor * airDensity * 100.0;
    return toBytes({feWindResistancePage, reserved, reserved, reserved, reserved,
                    std::uint8_t(truncatedToField(coefficient, byteMaximum)), stillAir, noDrafting});
}

QByteArray buildTrackResistancePage(double slope, model::crr rollingResistanceCoefficient)
{
    const double grade = std::clamp(finiteOrZero(slope), -feMaximumGrade, feMaximumGrade);
    Page page{feTrackResistancePage, reserved, reserved, reserved, reserved, 0, 0, 0};
    putUshort(page, 5, roundedToField((grade + feMaximumGrade) * 100.0, ushortMaximum));
    page[7] = std::uint8_t(roundedToField(finiteOrZero(rollingResistanceCoefficient.value()) * 20000.0, byteMaximum));
    return toBytes(page);
}

QByteArray buildUserConfigurationPage(double riderKilograms, double bicycleKilograms)
{
    const std::uint32_t bicycle = roundedToField(finiteOrZero(bicycleKilograms) * 20.0, bicycleWeightMaximum);
    Page page{feUserConfigurationPage, 0, 0, reserved, std::uint8_t(noDiameterOffset | ((bicycle & 0x0f) << 4)),
              std::uint8_t(bicycle >> 4), wheelDiameter, noGearRatio};
    putUshort(page, 1, roundedToField(finiteOrZero(riderKilograms) * 100.0, ushortMaximum));
    return toBytes(page);
}

QByteArray buildRoadSurfacePage(model::RoadSurface roadSurface)
{
    const std::uint8_t level = roadSurface == model::RoadSurface::ASPHALT ? surfaceLevelAsphalt : surfaceLevelOther;
    return toBytes({feRoadSurfacePage, 0, 0, 0, 0, std::uint8_t(roadSurface), level, 0});
}

FeCGeneralData decodeGeneralFeData(const AntBroadcastMessage& message)
{
    const FeCGeneralData data{std::uint8_t(message.byteAt(1) & equipmentTypeMask)};
    if (!data.isTrainer())
        qCDebug(lcAnt) << "This is not a stationary bike trainer!" << int(data.equipmentType);
    return data;
}

FeCTrainerData decodeTrainerData(const AntBroadcastMessage& message)
{
    const std::uint8_t status = message.byteAt(6);
    return {
        message.byteAt(1),
        message.byteAt(2),
        std::uint16_t(message.ushortAt(5) & powerMask),
        (status & powerCalibrationFlag) != 0,
        (status & resistanceCalibrationFlag) != 0,
        (status & userConfigurationFlag) != 0,
    };
}

FeCCapabilities decodeCapabilities(const AntBroadcastMessage& message)
{
    return {message.ushortAt(5), (message.byteAt(7) & simulationModeFlag) != 0};
}

} // namespace velorin::ant
