// The ANT+ hub over a ride: eight devices in range (two heart-rate monitors, two power
// meters, a combined speed-and-cadence sensor, a speed and a cadence sensor, and an
// FE-C trainer that is paired and commanded every second), each broadcasting four
// times a second for one simulated hour. Every page takes the whole way: the scripted
// stick's callback thread, the wrapper's posted events, the demultiplexer, the
// handlers, the dispatch's signals to connected receivers, and "sensor.log" on disk.
// The Bluetooth hub rides the same hour with its four sensors (heart-rate strap, power
// meter, speed-and-cadence sensor and a fitness-machine trainer) notifying four times a
// second over the fake radio, through the sensors' decoders, the frame log and the hub's
// relays.
// The figure is the process's CPU time per simulated hour and its share of one core;
// the target is under 0.1 % (3.6 s per hour) for each hub.
#include "bench/processcpu.h"
#include "core/appidentity.h"
#include "core/velorinsettings.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ant/antsdkwrapper.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/sensorconfiguration.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/fakeantlibrary.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include "benchmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace ant = velorin::ant;
namespace test = velorin::test;

namespace {

constexpr int broadcastsPerSecond = 4;
constexpr int simulatedSeconds = 3600;
constexpr double targetSharePercent = 0.1;

using velorin::bench::processCpuSeconds;

ant::AntBroadcastMessage::Payload bytesOf(std::initializer_list<unsigned> bytes)
{
    ant::AntBroadcastMessage::Payload payload{};
    std::size_t index = 0;
    for (const unsigned byte : bytes)
        payload[index++] = std::uint8_t(byte);
    return payload;
}

// A private home with a frame log on the manual clock, for one simulated ride.
struct RideHome {
    test::TempEnvironment environment;
    bool documentsReady = QDir().mkpath(velorin::config::documentsFolder());
    test::ManualClock clock;
    velorin::sensor::SensorLogger sensorLog{clock};
};

// Set by any hour over its target or any ride that went wrong: the program then exits
// non-zero.
bool g_targetMissed = false;

void stopWithError(benchmark::State& state, const char* error)
{
    g_targetMissed = true;
    state.SkipWithError(error);
}

// The hour's figures beside the target.
void reportHour(benchmark::State& state, const char* hub, double cpuSeconds, std::uint64_t readings)
{
    const double sharePercent = cpuSeconds / simulatedSeconds * 100.0;
    g_targetMissed = g_targetMissed || sharePercent >= targetSharePercent;
    state.counters["cpu_s_per_hour"] = cpuSeconds;
    state.counters["core_share_percent"] = sharePercent;
    state.counters["readings"] = double(readings);
    std::fprintf(stderr, "%s: %.3f CPU s per simulated hour (%.4f %% of one core, target under %.1f %%: %s)\n", hub,
                 cpuSeconds, sharePercent, targetSharePercent, sharePercent < targetSharePercent ? "met" : "MISSED");
}

// Every reading the hub emits, whatever its kind, adds one to the count.
void countReadings(velorin::sensor::ISensorHub& hub, std::uint64_t& readings)
{
    using Hub = velorin::sensor::ISensorHub;
    const auto count = [&readings](int, ant::AntSensorType, int) { ++readings; };
    for (const auto signal : {&Hub::heartRateReceived, &Hub::powerReceived, &Hub::cadenceReceived,
                              &Hub::wheelSpeedReceived, &Hub::pedalBalanceReceived, &Hub::rrIntervalReceived})
        QObject::connect(&hub, signal, &hub, count);
}

struct Device {
    ant::ChannelId channelId;
    // The page of the n-th broadcast.
    std::function<ant::AntBroadcastMessage::Payload(unsigned)> page;
};

std::vector<Device> devicesInRange()
{
    const auto heartRate = [](unsigned n) {
        const unsigned beat = n / 2;
        const unsigned time = beat * 512;
        return bytesOf({0x04, 0, 0, 0, time & 0xff, (time >> 8) & 0xff, beat & 0xff, 120});
    };
    const auto power = [](unsigned n) {
        const unsigned accumulated = n * 250;
        return bytesOf({0x10, n & 0xff, 0xb2, 90, accumulated & 0xff, (accumulated >> 8) & 0xff, 250, 0});
    };
    // Crank and wheel events moving on at 90 rpm and about 30 km/h.
    const auto combined = [](unsigned n) {
        const unsigned crankTime = n * 171;
        const unsigned crank = (n * 3) / 8;
        const unsigned wheelTime = n * 256;
        const unsigned wheel = n;
        return bytesOf({crankTime & 0xff, (crankTime >> 8) & 0xff, crank & 0xff, (crank >> 8) & 0xff,
                        wheelTime & 0xff, (wheelTime >> 8) & 0xff, wheel & 0xff, (wheel >> 8) & 0xff});
    };
    const auto single = [](unsigned n) {
        const unsigned time = n * 256;
        return bytesOf({0x00, 0xff, 0xff, 0xff, time & 0xff, (time >> 8) & 0xff, n & 0xff, (n >> 8) & 0xff});
    };
    const auto trainer = [](unsigned n) {
        if (n % 64 == 0)
            return bytesOf({80, 0xff, 0xff, 1, 89, 0, 0x3b, 0x0b});
        return bytesOf({25, n & 0xff, 88, 0, 0, 230, 0, 0});
    };
    return {
        {ant::ChannelId(1201, 120, 1), heartRate}, {ant::ChannelId(1202, 120, 1), heartRate},
        {ant::ChannelId(1101, 11, 5), power},      {ant::ChannelId(1102, 11, 5), power},
        {ant::ChannelId(1211, 121, 1), combined},  {ant::ChannelId(1221, 122, 1), single},
        {ant::ChannelId(1231, 123, 1), single},    {ant::ChannelId(1701, 17, 5), trainer},
    };
}

void antHubRideHour(benchmark::State& state)
{
    double cpuSeconds = 0;
    std::uint64_t readings = 0;
    std::size_t acknowledged = 0;
    qint64 logBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RideHome home;
        test::ManualClock& clock = home.clock;
        velorin::sensor::SensorLogger& sensorLog = home.sensorLog;
        test::FakeAntLibrary library;
        library.setAcknowledgeAutomatically(true);
        SensorConfigurationSettings settings;
        ant::ContinuousScanningAntCentralDispatch hub(settings, library, ant::AntNetworkKey{1, 2, 3, 4, 5, 6, 7, 8},
                                                      sensorLog, clock);
        countReadings(hub, readings);
        hub.initialize();
        if (!library.settle())
            stopWithError(state, "the stick did not come to rest");
        clock.advanceMs(ant::AntSdkWrapper::resetDelayMs);
        if (!library.settle())
            stopWithError(state, "the stick did not come to rest");
        const std::vector<Device> devices = devicesInRange();
        state.ResumeTiming();

        const double start = processCpuSeconds();
        for (unsigned tick = 0; tick < unsigned(simulatedSeconds * broadcastsPerSecond); ++tick) {
            for (const Device& device : devices)
                library.injectBroadcast(0, device.channelId, device.page(tick));
            if (tick == 8) {
                hub.pairWithDevice(1701);
                hub.setWeight(1701, 78, 8.5);
            }
            if (tick > 8 && tick % broadcastsPerSecond == 0)
                hub.setSlope(1701, double(tick % 80) / 10.0, velorin::model::defaultCrr(), 0.5);
            if (!library.settle()) {
                stopWithError(state, "the stick did not come to rest");
                break;
            }
            clock.advanceMs(1000 / broadcastsPerSecond);
        }
        cpuSeconds = processCpuSeconds() - start;

        state.PauseTiming();
        acknowledged = library.acknowledgedSends().size();
        hub.closeAllChannels();
        hub.close();
        logBytes = QFileInfo(QDir(velorin::config::documentsFolder()).filePath("sensor.log")).size();
        state.ResumeTiming();
    }
    if (readings == 0 || acknowledged == 0 || logBytes <= 0)
        stopWithError(state, "the ride produced no readings, no acknowledged trainer page or no sensor.log");
    reportHour(state, "ANT+ hub", cpuSeconds, readings);
    state.counters["trainer_pages"] = double(acknowledged);
}

struct BleDevice {
    QString address;
    test::SensorProfile profile;
    velorin::ant::AntSensorType kind;
    QBluetoothUuid measurement;
    // The notification of the n-th tick.
    std::function<QByteArray(unsigned)> payload;
};

QByteArray littleEndian(std::initializer_list<std::pair<unsigned, int>> fields)
{
    QByteArray bytes;
    for (const auto& [value, size] : fields) {
        for (int byte = 0; byte < size; ++byte)
            bytes.append(char((value >> (8 * byte)) & 0xff));
    }
    return bytes;
}

std::vector<BleDevice> bleDevicesInRange()
{
    namespace uuids = velorin::ble::uuids;
    using velorin::ant::AntSensorType;
    // Crank events at 90 rpm, wheel events at about 30 km/h, in 1/1024 s.
    const auto crank = [](unsigned n) { return (n * 3) / 8; };
    const auto crankTime = [&crank](unsigned n) { return crank(n) * 683; };
    return {
        {"C0:FF:EE:00:01:20", test::SensorProfile::HeartRate, AntSensorType::HeartRate, uuids::heartRateMeasurement,
         [](unsigned) { return littleEndian({{0x10, 1}, {128, 1}, {960, 2}}); }},
        {"C0:FF:EE:00:01:11", test::SensorProfile::CyclingPower, AntSensorType::Power, uuids::cyclingPowerMeasurement,
         [=](unsigned n) { return littleEndian({{0x20, 2}, {250, 2}, {crank(n), 2}, {crankTime(n), 2}}); }},
        {"C0:FF:EE:00:01:22", test::SensorProfile::SpeedCadence, AntSensorType::Cadence, uuids::cscMeasurement,
         [=](unsigned n) {
             return littleEndian({{0x03, 1}, {n, 4}, {n * 256, 2}, {crank(n), 2}, {crankTime(n), 2}});
         }},
        {"C0:FF:EE:00:01:17", test::SensorProfile::FitnessMachine, AntSensorType::SmartTrainer, uuids::indoorBikeData,
         [](unsigned n) { return littleEndian({{0x44, 2}, {3000 + n % 50, 2}, {180, 2}, {240 + n % 20, 2}}); }},
    };
}

void bleHubRideHour(benchmark::State& state)
{
    double cpuSeconds = 0;
    std::uint64_t readings = 0;
    qint64 logBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RideHome home;
        test::ManualClock& clock = home.clock;
        velorin::sensor::SensorLogger& sensorLog = home.sensorLog;
        test::FakeBluetooth radio(clock);
        test::FakeBluetoothPermission permission;
        const std::vector<BleDevice> devices = bleDevicesInRange();
        std::vector<test::FakePeripheral*> peripherals;
        velorin::sensor::SensorConfigurations sensors;
        for (const BleDevice& device : devices) {
            peripherals.push_back(&test::addProfileServices(radio.addPeripheral("Bench", device.address), device.profile));
            sensors.insert(device.kind, velorin::sensor::SensorConfiguration(device.kind, device.address, "Bench"));
        }
        velorin::sensor::addNamedSensorConfigurationGroup({QStringLiteral("Bench"), sensors, 1});
        velorin::sensor::saveSelectedConfigurationGroup(QStringLiteral("Bench"));

        velorin::ble::BleLiveSensorHub hub(nullptr, radio, permission, sensorLog, clock);
        countReadings(hub, readings);
        clock.advanceMs(1000);
        if (hub.currentStep() != int(devices.size()))
            stopWithError(state, "the Bluetooth sensors did not link");
        state.ResumeTiming();

        const double start = processCpuSeconds();
        for (unsigned tick = 0; tick < unsigned(simulatedSeconds * broadcastsPerSecond); ++tick) {
            for (std::size_t index = 0; index < devices.size(); ++index) {
                if (peripherals[index]->notify(devices[index].measurement, devices[index].payload(tick)) != 1) {
                    stopWithError(state, "a sensor lost its link");
                    break;
                }
            }
            clock.advanceMs(1000 / broadcastsPerSecond);
        }
        cpuSeconds = processCpuSeconds() - start;

        state.PauseTiming();
        logBytes = QFileInfo(QDir(velorin::config::documentsFolder()).filePath("sensor.log")).size();
        state.ResumeTiming();
    }
    if (readings < std::uint64_t(simulatedSeconds * broadcastsPerSecond) * 4 || logBytes <= 0)
        stopWithError(state, "the ride produced too few readings or no sensor.log");
    reportHour(state, "Bluetooth hub", cpuSeconds, readings);
}

} // namespace

BENCHMARK(antHubRideHour)->Name("antHub/rideHour/8devices4Hz")->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kSecond);
BENCHMARK(bleHubRideHour)->Name("bleHub/rideHour/4sensors4Hz")->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // A ride runs with the ANT+ debug lines off.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.ant.debug=false\nvelorinox.ble.debug=false\nvelorinox.ride.debug=false"));
    const int result = velorin::bench::runBenchmarks(argc, argv);
    return result != 0 ? result : (g_targetMissed ? 1 : 0);
}
