/*
 * Decodes notification payloads by walking a byte offset: the flags at the front say which
 * optional fields follow, and an absent field takes no bytes, so even the fields nobody reads must
 * be stepped over for the later offsets to be right. The little-endian readers at the top do no
 * length check of their own, so the parsers compare the payload size with the offset before they
 * read. Revolution counts come out raw; revolutionsPerMinute works on the steps between two
 * samples, which its caller forms.
 */
#include "sensors/ble/measurements.h"

#include <limits>

namespace velorin::ble {

namespace {

// 1024 ticks a second for 60 seconds, 61440; the 64-bit type widens the rate product.
constexpr std::int64_t eventTicksPerMinute = 1024 * 60;

std::uint8_t byteAt(QByteArrayView bytes, qsizetype offset)
{
    return std::uint8_t(bytes[offset]);
}

// Low byte first: the bytes 34 12 give 0x1234.
std::uint16_t uint16At(QByteArrayView bytes, qsizetype offset)
{
    return std::uint16_t(byteAt(bytes, offset) | (byteAt(bytes, offset + 1) << 8));
}

std::uint32_t uint32At(QByteArrayView bytes, qsizetype offset)
{
    // The upper half is widened before the shift; as a promoted int, a half of 0x8000 or more
    // would not fit.
    return std::uint32_t(uint16At(bytes, offset)) | (std::uint32_t(uint16At(bytes, offset + 2)) << 16);
}

} // namespace

std::optional<HeartRateMeasurement> parseHeartRateMeasurement(QByteArrayView payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    const std::uint8_t flags = byteAt(payload, 0);
    const bool wideHeartRate = flags & 0x01;
    const bool energyExpended = flags & 0x08;
    const bool rrIntervals = flags & 0x10;

    qsizetype offset = wideHeartRate ? 3 : 2;
    if (payload.size() < offset)
        return std::nullopt;

    HeartRateMeasurement measurement;
    measurement.heartRate = wideHeartRate ? uint16At(payload, 1) : byteAt(payload, 1);
    if (!rrIntervals)
        return measurement;

    if (energyExpended)
        offset += 2;
    // Takes as many whole intervals as are left; an odd last byte is ignored.
    for (; offset + 2 <= payload.size(); offset += 2) {
        // Adding half the divisor rounds to the nearest: 850 ticks give 850512 / 1024 = 830 ms.
        const int ms = (int(uint16At(payload, offset)) * 1000 + 512) / 1024;
        if (ms != 0)
            measurement.rrIntervalsMs.append(ms);
    }
    return measurement;
}

std::optional<CyclingPowerMeasurement> parseCyclingPowerMeasurement(QByteArrayView payload)
{
    if (payload.size() < 4)
        return std::nullopt;
    const std::uint16_t flags = uint16At(payload, 0);

    CyclingPowerMeasurement measurement;
    // Reinterprets the 16 bits as signed: 0xFFF6 is -10 W.
    measurement.powerWatts = std::int16_t(uint16At(payload, 2));

    qsizetype offset = 4;
    if (flags & 0x01) {
        if (payload.size() >= 5) {
            // Half a percent per unit, rounded half up.
            const int leftPercent = (byteAt(payload, 4) + 1) / 2;
            // Raw 200 is 100 percent; 201 rounds to 101 and leaves the balance empty.
            if (leftPercent <= 100)
                measurement.pedalBalanceLeftPercent = leftPercent;
        }
        // Moves on even when the byte is missing, so the crank check below fails as well.
        offset = 5;
    }
    if (flags & 0x04)
        offset += 2; // accumulated torque
    if (flags & 0x10)
        offset += 6; // wheel revolutions and event time
    if ((flags & 0x20) && payload.size() >= offset + 4)
        measurement.crank = RevolutionSample{uint16At(payload, offset), uint16At(payload, offset + 2)};
    return measurement;
}

std::optional<CscMeasurement> parseCscMeasurement(QByteArrayView payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    const std::uint8_t flags = byteAt(payload, 0);

    CscMeasurement measurement;
    qsizetype offset = 1;
    if (flags & 0x01) {
        // Missing wheel data rejects the whole payload, while missing crank data below just leaves
        // the crank empty.
        if (payload.size() < 7)
            return std::nullopt;
        measurement.wheel = RevolutionSample{uint32At(payload, 1), uint16At(payload, 5)};
        offset = 7;
    }
    if ((flags & 0x02) && payload.size() >= offset + 4)
        measurement.crank = RevolutionSample{uint16At(payload, offset), uint16At(payload, offset + 2)};
    return measurement;
}

IndoorBikeData parseIndoorBikeData(QByteArrayView payload)
{
    IndoorBikeData data;
    if (payload.size() < 2)
        return data;
    const std::uint16_t flags = uint16At(payload, 0);

    enum class Field { Skipped, Speed, Cadence, Distance, Power, HeartRate, ElapsedTime };
    struct Layout {
        std::uint16_t flag;
        qsizetype bytes;
        Field field;
    };
    // Speed is present when its bit ("more data") is clear; every other field when
    // its bit is set. Remaining time, the last field, is never needed.
    static constexpr Layout layouts[] = {
        {0x0001, 2, Field::Speed},   {0x0002, 2, Field::Skipped},  {0x0004, 2, Field::Cadence},
        {0x0008, 2, Field::Skipped}, {0x0010, 3, Field::Distance}, {0x0020, 2, Field::Skipped},
        {0x0040, 2, Field::Power},   {0x0080, 2, Field::Skipped},  {0x0100, 5, Field::Skipped},
        {0x0200, 1, Field::HeartRate}, {0x0400, 1, Field::Skipped}, {0x0800, 2, Field::ElapsedTime},
    };

    // Flags 0x0044 mean speed, cadence and power, read at offsets 2, 4 and 6 of an 8-byte payload.
    qsizetype offset = 2;
    for (const Layout& layout : layouts) {
        const bool present = layout.field == Field::Speed ? !(flags & layout.flag) : (flags & layout.flag);
        if (!present)
            continue;
        // This check keeps the reads in the switch inside the payload.
        if (payload.size() < offset + layout.bytes)
            break;
        switch (layout.field) {
        case Field::Skipped:
            break;
        case Field::Speed:
            data.speedKmh = uint16At(payload, offset) * 0.01;
            break;
        case Field::Cadence:
            // Half-rpm steps; half a step rounds up.
            data.cadenceRpm = (int(uint16At(payload, offset)) + 1) / 2;
            break;
        case Field::Distance:
            // Three bytes, low first: E8 03 01 give 66536 m.
            data.totalDistanceMetres = std::uint32_t(uint16At(payload, offset)) | (std::uint32_t(byteAt(payload, offset + 2)) << 16);
            break;
        case Field::Power:
            data.powerWatts = std::int16_t(uint16At(payload, offset));
            break;
        case Field::HeartRate:
            data.heartRateBpm = byteAt(payload, offset);
            break;
        case Field::ElapsedTime:
            data.elapsedSeconds = uint16At(payload, offset);
            break;
        }
        offset += layout.bytes;
    }
    return data;
}

std::optional<int> revolutionsPerMinute(std::uint32_t revolutionStep, std::uint16_t eventTimeStep)
{
    if (eventTimeStep == 0)
        return std::nullopt;
    // revolutions / (time / 1024 / 60) + 0.5, in integers so that halves round
    // exactly; the product stays far below 2^63 for any 32-bit step.
    const std::int64_t doubled = std::int64_t(revolutionStep) * eventTicksPerMinute * 2 + eventTimeStep;
    // One revolution in 40960 ticks is 1.5 rpm: (122880 + 40960) / 81920 gives 2.
    const std::int64_t rpm = doubled / (std::int64_t(eventTimeStep) * 2);
    if (rpm > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(rpm);
}

} // namespace velorin::ble
