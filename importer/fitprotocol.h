#pragma once

#include <QDateTime>

#include <cmath>
#include <cstdint>

// Numbers of the public FIT protocol that both the activity writer and the reader
// depend on. Kept in one place so that a file we write always reads back with the
// same scales, offsets and invalid values.
namespace velorin::importer::fit {

// FIT time stamps count whole seconds from 1989-12-31T00:00:00 UTC.
inline constexpr std::int64_t epochOffsetSeconds = 631065600;

inline constexpr std::uint8_t protocolVersion = 0x20; // 2.0
inline constexpr std::uint16_t profileVersion = 2140; // 21.40
inline constexpr int headerSize = 14;
inline constexpr int shortHeaderSize = 12;
inline constexpr int crcSize = 2;

// Record header bits.
inline constexpr std::uint8_t compressedTimestampHeader = 0x80;
inline constexpr std::uint8_t definitionHeader = 0x40;
inline constexpr std::uint8_t developerDataFlag = 0x20;
inline constexpr std::uint8_t localTypeMask = 0x0F;

// Base types.
inline constexpr std::uint8_t baseEnum = 0x00;
inline constexpr std::uint8_t baseUint8 = 0x02;
inline constexpr std::uint8_t baseUint16 = 0x84;
inline constexpr std::uint8_t baseSint32 = 0x85;
inline constexpr std::uint8_t baseUint32 = 0x86;
inline constexpr std::uint8_t baseUint32z = 0x8C;

// Invalid ("no value") patterns of those base types.
inline constexpr std::uint8_t invalidUint8 = 0xFF;
inline constexpr std::uint16_t invalidUint16 = 0xFFFF;
inline constexpr std::int32_t invalidSint32 = 0x7FFFFFFF;
inline constexpr std::uint32_t invalidUint32 = 0xFFFFFFFF;
// The largest real value of a uint16 field; 0xFFFF would read as "no value".
inline constexpr std::uint16_t maximumUint16 = 0xFFFE;
inline constexpr std::uint8_t maximumUint8 = 0xFE;

// Global message numbers.
inline constexpr std::uint16_t fileIdMessage = 0;
inline constexpr std::uint16_t sessionMessage = 18;
inline constexpr std::uint16_t lapMessage = 19;
inline constexpr std::uint16_t recordMessage = 20;
inline constexpr std::uint16_t eventMessage = 21;
inline constexpr std::uint16_t activityMessage = 34;
inline constexpr std::uint16_t hrvMessage = 78;

// Field numbers of the messages, as the public FIT profile numbers them. The time stamp
// has the same number in every message.
inline constexpr std::uint8_t timestampField = 253;

namespace fileIdField {
inline constexpr std::uint8_t type = 0;
inline constexpr std::uint8_t manufacturer = 1;
inline constexpr std::uint8_t product = 2;
inline constexpr std::uint8_t serialNumber = 3;
inline constexpr std::uint8_t timeCreated = 4;
} // namespace fileIdField

namespace eventField {
inline constexpr std::uint8_t event = 0;
inline constexpr std::uint8_t eventType = 1;
} // namespace eventField

namespace recordField {
inline constexpr std::uint8_t positionLatitude = 0;
inline constexpr std::uint8_t positionLongitude = 1;
inline constexpr std::uint8_t altitude = 2;
inline constexpr std::uint8_t heartRate = 3;
inline constexpr std::uint8_t cadence = 4;
inline constexpr std::uint8_t distance = 5;
inline constexpr std::uint8_t speed = 6;
inline constexpr std::uint8_t power = 7;
inline constexpr std::uint8_t leftRightBalance = 30;
} // namespace recordField

namespace lapField {
inline constexpr std::uint8_t startTime = 2;
inline constexpr std::uint8_t totalElapsedTime = 7;
inline constexpr std::uint8_t totalTimerTime = 8;
inline constexpr std::uint8_t totalDistance = 9;
inline constexpr std::uint8_t averageSpeed = 13;
inline constexpr std::uint8_t maximumSpeed = 14;
inline constexpr std::uint8_t averageHeartRate = 15;
inline constexpr std::uint8_t maximumHeartRate = 16;
inline constexpr std::uint8_t averageCadence = 17;
inline constexpr std::uint8_t maximumCadence = 18;
inline constexpr std::uint8_t averagePower = 19;
inline constexpr std::uint8_t maximumPower = 20;
inline constexpr std::uint8_t totalAscent = 21;
inline constexpr std::uint8_t totalDescent = 22;
} // namespace lapField

namespace sessionField {
inline constexpr std::uint8_t startTime = 2;
inline constexpr std::uint8_t sport = 5;
inline constexpr std::uint8_t subSport = 6;
inline constexpr std::uint8_t totalElapsedTime = 7;
inline constexpr std::uint8_t totalTimerTime = 8;
inline constexpr std::uint8_t totalDistance = 9;
inline constexpr std::uint8_t averageSpeed = 14;
inline constexpr std::uint8_t maximumSpeed = 15;
inline constexpr std::uint8_t averageHeartRate = 16;
inline constexpr std::uint8_t maximumHeartRate = 17;
inline constexpr std::uint8_t averageCadence = 18;
inline constexpr std::uint8_t maximumCadence = 19;
inline constexpr std::uint8_t averagePower = 20;
inline constexpr std::uint8_t maximumPower = 21;
inline constexpr std::uint8_t totalAscent = 22;
inline constexpr std::uint8_t totalDescent = 23;
inline constexpr std::uint8_t firstLapIndex = 25;
inline constexpr std::uint8_t numberOfLaps = 26;
// Field 30 of a session is the longitude of its bounding box, not its balance.
inline constexpr std::uint8_t leftRightBalance = 37;
} // namespace sessionField

namespace activityField {
inline constexpr std::uint8_t totalTimerTime = 0;
inline constexpr std::uint8_t numberOfSessions = 1;
inline constexpr std::uint8_t type = 2;
inline constexpr std::uint8_t event = 3;
inline constexpr std::uint8_t eventType = 4;
} // namespace activityField

namespace hrvField {
inline constexpr std::uint8_t time = 0;
} // namespace hrvField

// Coordinates are stored as semicircles: 2^31 of them make 180 degrees.
inline constexpr double semicirclesPerDegree = 2147483648.0 / 180.0;
// Altitude is stored as (metres + 500) * 5.
inline constexpr double altitudeScale = 5.0;
inline constexpr double altitudeOffset = 500.0;
inline constexpr double distanceScale = 100.0; // 1/100 m
inline constexpr double speedScale = 1000.0; // 1/1000 m/s

// Left/right balance of a record: the low seven bits are a share in percent, bit 7
// says the share is the right leg's.
inline constexpr std::uint8_t balanceRightFlag = 0x80;
inline constexpr std::uint8_t balancePercentMask = 0x7F;
// The same in 1/100 % for a session, with the share in the low 14 bits.
inline constexpr std::uint16_t balance100RightFlag = 0x8000;
inline constexpr std::uint16_t balance100Mask = 0x3FFF;

// Seconds since the FIT epoch of a date-time, the fraction of a second dropped.
inline std::uint32_t toTimestamp(std::int64_t msecsSinceUnixEpoch)
{
    return static_cast<std::uint32_t>(msecsSinceUnixEpoch / 1000 - epochOffsetSeconds);
}

inline QDateTime fromTimestamp(std::int64_t fitSeconds)
{
    return QDateTime::fromSecsSinceEpoch(fitSeconds + epochOffsetSeconds, Qt::UTC);
}

inline std::int32_t toSemicircles(double degrees)
{
    // +180 degrees is 2^31, one past the sint32 range; it wraps to -180, which is the same
    // meridian.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llround(degrees * semicirclesPerDegree)));
}

inline double fromSemicircles(std::int32_t semicircles)
{
    return semicircles / semicirclesPerDegree;
}

// A real value limited to what a uint16 field can carry, truncated toward zero; NaN
// and negative values give 0.
inline std::uint16_t clampToUint16(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= maximumUint16)
        return maximumUint16;
    return static_cast<std::uint16_t>(value);
}

inline std::uint16_t encodeAltitude(double metres)
{
    const double scaled = (metres + altitudeOffset) * altitudeScale;
    if (!(scaled > 0.0))
        return 0;
    if (scaled >= maximumUint16)
        return maximumUint16;
    return static_cast<std::uint16_t>(std::llround(scaled));
}

inline double decodeAltitude(std::uint64_t stored)
{
    return static_cast<double>(stored) / altitudeScale - altitudeOffset;
}

} // namespace velorin::importer::fit
