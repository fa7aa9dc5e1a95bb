#include "sensors/ble/measurements.h"

#include <limits>

namespace velorin::ble {

namespace {

constexpr std::int64_t eventTicksPerMinute = 1024 * 60;

std::uint8_t byteAt(QByteArrayView bytes, qsizetype offset)
{
    return std::uint8_t(bytes[offset]);
}

std::uint16_t uint16At(QByteArrayView bytes, qsizetype offset)
{
    return std::uint16_t(byteAt(bytes, offset) | (byteAt(bytes, offset + 1) << 8));
}

std::uint32_t uint32At(QByteArrayView bytes, qsizetype offset)
{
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
    for (; offset + 2 <= payload.size(); offset += 2) {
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
    measurement.powerWatts = std::int16_t(uint16At(payload, 2));

    qsizetype offset = 4;
    if (flags & 0x01) {
        if (payload.size() >= 5) {
            // Half a percent per unit, rounded half up.
            const int leftPercent = (byteAt(payload, 4) + 1) / 2;
            if (leftPercent <= 100)
                measurement.pedalBalanceLeftPercent = leftPercent;
        }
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
        if (payload.size() < 7)
            return std::nullopt;
        measurement.wheel = RevolutionSample{uint32At(payload, 1), uint16At(payload, 5)};
        offset = 7;
    }
    if ((flags & 0x02) && payload.size() >= offset + 4)
        measurement.crank = RevolutionSample{uint16At(payload, offset), uint16At(payload, offset + 2)};
    return measurement;
}

std::optional<int> revolutionsPerMinute(std::uint32_t revolutionStep, std::uint16_t eventTimeStep)
{
    if (eventTimeStep == 0)
        return std::nullopt;
    // revolutions / (time / 1024 / 60) + 0.5, in integers so that halves round
    // exactly; the product stays far below 2^63 for any 32-bit step.
    const std::int64_t doubled = std::int64_t(revolutionStep) * eventTicksPerMinute * 2 + eventTimeStep;
    const std::int64_t rpm = doubled / (std::int64_t(eventTimeStep) * 2);
    if (rpm > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(rpm);
}

} // namespace velorin::ble
