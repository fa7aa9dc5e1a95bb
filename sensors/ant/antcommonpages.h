#pragma once

#include "sensors/antmessages.h"

#include <QByteArray>

#include <cstdint>

// The ANT+ common data pages every profile shares: the request that asks a device to
// broadcast a page, and the pages in which it says who made it.
namespace velorin::ant {

inline constexpr std::uint8_t dataPageRequestPage = 70;
inline constexpr std::uint8_t manufacturerInformationPage = 80;
inline constexpr std::uint8_t productInformationPage = 81;
// The legacy background page of the older profiles (heart rate, speed, cadence)
// that carries the manufacturer id in byte 1; bit 7 of byte 0 is the page toggle.
inline constexpr std::uint8_t legacyManufacturerPage = 2;
inline constexpr std::uint8_t pageToggleMask = 0x7f;

// How often the device is asked to broadcast the requested page.
inline constexpr std::uint8_t requestedBroadcastCount = 3;
inline constexpr std::uint8_t requestDataPageCommand = 1;

struct ManufacturerInformation {
    std::uint8_t hardwareRevision = 0;
    std::uint16_t manufacturerId = 0;
    std::uint16_t modelNumber = 0;

    friend bool operator==(const ManufacturerInformation&, const ManufacturerInformation&) = default;
};

// The 8-byte request for one page, to be sent as acknowledged data: no serial number
// and no descriptors, the page broadcast three times.
QByteArray buildDataPageRequest(std::uint8_t pageNumber);
// The fields of page 80, whatever byte 0 says; the caller has checked the page number.
ManufacturerInformation decodeManufacturerInformation(const AntBroadcastMessage& message);

} // namespace velorin::ant
