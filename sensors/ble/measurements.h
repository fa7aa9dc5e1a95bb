#pragma once

#include <QByteArrayView>
#include <QVarLengthArray>

#include <cstdint>
#include <optional>

// Decoders of the standard measurement characteristics: what the program reads of
// Heart Rate Measurement, Cycling Power Measurement and CSC Measurement. They keep
// no state and accept any bytes; multi-byte fields are little-endian.
namespace velorin::ble {

// A cumulative revolution count and the time of its last event in 1/1024 s.
struct RevolutionSample {
    std::uint32_t revolutions = 0;
    std::uint16_t eventTime = 0;

    friend bool operator==(const RevolutionSample&, const RevolutionSample&) = default;
};

struct HeartRateMeasurement {
    int heartRate = 0;
    // RR intervals in milliseconds; intervals that round to 0 ms are left out.
    QVarLengthArray<int, 8> rrIntervalsMs;
};

struct CyclingPowerMeasurement {
    // Signed: some meters report a negative power while back-pedalling.
    int powerWatts = 0;
    // The left leg's share in percent, when the meter sends a balance within 0..100.
    std::optional<int> pedalBalanceLeftPercent;
    // The crank's 16-bit revolutions and event time.
    std::optional<RevolutionSample> crank;
};

struct CscMeasurement {
    // The wheel's 32-bit revolutions and event time.
    std::optional<RevolutionSample> wheel;
    // The crank's 16-bit revolutions and event time.
    std::optional<RevolutionSample> crank;
};

// What a fitness-machine trainer reports in one Indoor Bike Data notification. A
// field the flags leave out, or that the value is cut before, is empty.
struct IndoorBikeData {
    std::optional<double> speedKmh;
    std::optional<int> cadenceRpm;
    std::optional<std::uint32_t> totalDistanceMetres;
    // Signed: a trainer may report braking as negative power.
    std::optional<int> powerWatts;
    std::optional<int> heartRateBpm;
    std::optional<int> elapsedSeconds;

    friend bool operator==(const IndoorBikeData&, const IndoorBikeData&) = default;
};

// Nothing when the payload is too short for its heart rate.
std::optional<HeartRateMeasurement> parseHeartRateMeasurement(QByteArrayView payload);
// Nothing when the payload is shorter than its flags and power.
std::optional<CyclingPowerMeasurement> parseCyclingPowerMeasurement(QByteArrayView payload);
// Nothing when the payload is empty or announces wheel data it does not hold.
std::optional<CscMeasurement> parseCscMeasurement(QByteArrayView payload);

// Reads the fields in the order of their flags and stops at the first one the
// payload does not hold whole; what was read before it stands.
IndoorBikeData parseIndoorBikeData(QByteArrayView payload);

// Revolutions per minute of a revolution step over an event-time step in 1/1024 s,
// rounded half up. Nothing when no time passed, or when the rate does not fit an
// int (a counter that jumped, not a turning wheel).
std::optional<int> revolutionsPerMinute(std::uint32_t revolutionStep, std::uint16_t eventTimeStep);

} // namespace velorin::ble
