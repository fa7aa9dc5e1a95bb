// Bluetooth radio decoding: what one measurement notification costs on the way from
// the radio to the signals the ride listens to. A strap, a power meter and a
// speed-cadence sensor each notify one to four times a second, and every notification
// is decoded on the GUI thread. Each figure is set beside a copy of the same payload,
// measured in the same run; the table at the end gives the ratio.
#include "sensors/ble/blecyclingpowersensor.h"
#include "sensors/ble/blecyclingspeedcadencesensor.h"
#include "sensors/ble/blefitnessmachinesensor.h"
#include "sensors/ble/bleheartratesensor.h"
#include "sensors/ble/bletacxfecsensor.h"
#include "sensors/ble/measurements.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QObject>

#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace ble = velorin::ble;

namespace {

constexpr std::size_t payloadCount = 256;
constexpr const char* anchorName = "anchor/memcpy";
// Pure decoders against the copy; sensor paths in absolute time.
constexpr double decoderRatioTarget = 25.0;
constexpr double sensorTargetNs = 1000.0;

using Payloads = std::vector<QByteArray>;

void appendUint16(QByteArray& bytes, unsigned value)
{
    bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

// A ride's worth of notifications of one device, with the counters moving as a steady
// rider makes them.
Payloads makePayloads(const std::function<QByteArray(unsigned)>& payload)
{
    Payloads payloads;
    payloads.reserve(payloadCount);
    for (unsigned i = 0; i < payloadCount; ++i)
        payloads.push_back(payload(i));
    return payloads;
}

// A strap with RR intervals, 16-bit heart rate every other time.
const Payloads heartRatePayloads = makePayloads([](unsigned i) {
    QByteArray bytes;
    if (i % 2) {
        bytes.append(char(0x11));
        appendUint16(bytes, 140 + i % 20);
    } else {
        bytes.append(char(0x10)).append(char(140 + i % 20));
    }
    appendUint16(bytes, 440 + i % 16);
    appendUint16(bytes, 436 + i % 16);
    return bytes;
});

// A power meter with balance and crank data, 90 rpm.
const Payloads powerPayloads = makePayloads([](unsigned i) {
    QByteArray bytes;
    appendUint16(bytes, 0x21);
    appendUint16(bytes, 200 + i % 50);
    bytes.append(char(100));
    appendUint16(bytes, i);
    appendUint16(bytes, i * 683);
    return bytes;
});

// A combined speed and cadence sensor.
const Payloads cscPayloads = makePayloads([](unsigned i) {
    QByteArray bytes(1, char(0x03));
    appendUint16(bytes, i * 3);
    appendUint16(bytes, 0);
    appendUint16(bytes, i * 1024);
    appendUint16(bytes, i);
    appendUint16(bytes, i * 683);
    return bytes;
});

// A fitness-machine trainer: speed, cadence, distance, power and elapsed time, as
// most trainers send them.
const Payloads indoorBikeDataPayloads = makePayloads([](unsigned i) {
    QByteArray bytes;
    appendUint16(bytes, 0x0854);
    appendUint16(bytes, 3000 + i % 100);
    appendUint16(bytes, 180 + i % 4);
    appendUint16(bytes, i * 8);
    bytes.append(char(0));
    appendUint16(bytes, 200 + i % 50);
    appendUint16(bytes, i);
    return bytes;
});

void anchorCopy(benchmark::State& state)
{
    char copy[32] = {};
    std::size_t index = 0;
    std::size_t copied = 0;
    for (auto _ : state) {
        const QByteArray& payload = powerPayloads[index++ % payloadCount];
        std::memcpy(copy, payload.constData(), std::size_t(payload.size()));
        benchmark::DoNotOptimize(copy);
        copied += std::size_t(payload.size());
    }
    if (copied == 0)
        state.SkipWithError("the copy moved nothing");
}

template <typename Measurement, std::optional<Measurement> (*parse)(QByteArrayView), const Payloads& payloads>
void decode(benchmark::State& state)
{
    std::size_t index = 0;
    std::size_t decoded = 0;
    for (auto _ : state) {
        std::optional<Measurement> measurement = parse(payloads[index++ % payloadCount]);
        benchmark::DoNotOptimize(measurement);
        decoded += measurement.has_value();
    }
    if (decoded == 0)
        state.SkipWithError("the decoder produced nothing");
}

// The sensor's whole path for one notification, with a receiver on the signal the
// ride listens to.
template <typename Sensor, typename Signal>
void sensorPath(benchmark::State& state, const Payloads& payloads, Signal signal,
                void (Sensor::*parse)(const QByteArray&) = &Sensor::parseMeasurement)
{
    Sensor sensor;
    int received = 0;
    QObject::connect(&sensor, signal, [&received](auto value) { received += value != 0 ? 1 : 0; });
    // The first sample of a link only sets the counters' starting point.
    (sensor.*parse)(payloads[0]);
    std::size_t index = 1;
    for (auto _ : state)
        (sensor.*parse)(payloads[index++ % payloadCount]);
    if (received == 0)
        state.SkipWithError("the sensor signalled no value");
}

void sensorHeartRate(benchmark::State& state)
{
    sensorPath<ble::BleHeartRateSensor>(state, heartRatePayloads, &ble::BleHeartRateSensor::heartRateUpdated);
}

void sensorPower(benchmark::State& state)
{
    sensorPath<ble::BleCyclingPowerSensor>(state, powerPayloads, &ble::BleCyclingPowerSensor::cadenceRpmUpdated);
}

void sensorSpeedCadence(benchmark::State& state)
{
    sensorPath<ble::BleCyclingSpeedCadenceSensor>(state, cscPayloads,
                                                  &ble::BleCyclingSpeedCadenceSensor::cadenceRpmUpdated);
}

void trainerIndoorBikeData(benchmark::State& state)
{
    sensorPath<ble::BleFitnessMachineSensor>(state, indoorBikeDataPayloads,
                                             &ble::BleFitnessMachineSensor::instantaneousPowerUpdated,
                                             &ble::BleFitnessMachineSensor::parseIndoorBikeData);
}

void trainerFecCyclingPower(benchmark::State& state)
{
    sensorPath<ble::BleTacxFecSensor>(state, powerPayloads, &ble::BleTacxFecSensor::cadenceRpmUpdated,
                                      &ble::BleTacxFecSensor::parseCyclingPowerMeasurement);
}

// The Indoor Bike Data decoder; it always yields a record, so one with a power counts.
void decodeIndoorBikeData(benchmark::State& state)
{
    std::size_t index = 0;
    std::size_t decoded = 0;
    for (auto _ : state) {
        ble::IndoorBikeData data = ble::parseIndoorBikeData(indoorBikeDataPayloads[index++ % payloadCount]);
        benchmark::DoNotOptimize(data);
        decoded += data.powerWatts.has_value();
    }
    if (decoded == 0)
        state.SkipWithError("the decoder produced nothing");
}

} // namespace

BENCHMARK(anchorCopy)->Name(anchorName);
BENCHMARK(decode<ble::HeartRateMeasurement, ble::parseHeartRateMeasurement, heartRatePayloads>)
    ->Name("decoder/heartRateMeasurement");
BENCHMARK(decode<ble::CyclingPowerMeasurement, ble::parseCyclingPowerMeasurement, powerPayloads>)
    ->Name("decoder/cyclingPowerMeasurement");
BENCHMARK(decode<ble::CscMeasurement, ble::parseCscMeasurement, cscPayloads>)->Name("decoder/cscMeasurement");
BENCHMARK(decodeIndoorBikeData)->Name("decoder/indoorBikeData");
BENCHMARK(sensorHeartRate)->Name("sensor/heartRate");
BENCHMARK(sensorPower)->Name("sensor/cyclingPower");
BENCHMARK(sensorSpeedCadence)->Name("sensor/speedCadence");
BENCHMARK(trainerIndoorBikeData)->Name("sensor/fitnessMachineIndoorBikeData");
BENCHMARK(trainerFecCyclingPower)->Name("sensor/fecTrainerCyclingPower");

int main(int argc, char** argv)
{
    // The speed-cadence sensor's coasting timer needs the application's event dispatcher.
    QCoreApplication application(argc, argv);
    // The sensors' debug lines would measure the log, not the decoding.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.ble.debug=false"));
    velorin::bench::RatioReporter reporter(anchorName, "per notification", [](const std::string& name, double nanoseconds, double ratio) {
        if (name.rfind("decoder/", 0) == 0)
            return std::string(ratio <= decoderRatioTarget ? "met" : "MISSED") + " (<= 25x)";
        if (name.rfind("sensor/", 0) == 0)
            return std::string(nanoseconds <= sensorTargetNs ? "met" : "MISSED") + " (<= 1000 ns)";
        return std::string();
    });
    return velorin::bench::runRounds(argc, argv, reporter);
}
