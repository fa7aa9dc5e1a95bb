// The rail's sensor lights take every reading of every sensor: a million readings of heart
// rate, power and cadence through the shell status (matching the device, keeping the light
// on, the value text and its change signal), against building the same value texts alone,
// in the same run. The backend should stay within three times the texts themselves. Exits
// non-zero on a miss.
#include "core/velorinsettings.h"
#include "dadozarev/shell/sensorlightindicator.h"
#include "dadozarev/shell/shellstatusbackend.h"
#include "model/quantityprinter.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/sensorconfiguration.h"
#include "tests/support/fakeantlibrary.h"
#include "tests/support/tempenvironment.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <array>

using velorin::ant::AntSensorType;
using velorin::dadozarev::ShellStatusBackend;
using velorin::model::quantities::Quantity;

namespace {

constexpr char anchorName[] = "valueTextsAlone";
constexpr double ratioTarget = 3.0;
constexpr int readings = 1'000'000;
constexpr int heartRateDevice = 4242;
constexpr int powerDevice = 11;
constexpr int cadenceDevice = 12;

// One reading: which signal, and its value. Heart rate, power and cadence take turns, and
// every reading of a sensor differs from its last, so each one builds a text.
struct Reading {
    int kind;
    int value;
};

Reading readingAt(std::int64_t index)
{
    const int kind = int(index % 3);
    const int step = int((index / 3) % 40);
    switch (kind) {
    case 0:
        return {0, 120 + step};
    case 1:
        return {1, 150 + 5 * step};
    default:
        return {2, 70 + step};
    }
}

void selectSensors()
{
    using velorin::sensor::SensorConfiguration;
    velorin::sensor::SensorConfigurations sensors;
    sensors.insert(AntSensorType::HeartRate, SensorConfiguration(AntSensorType::HeartRate, heartRateDevice, {}));
    sensors.insert(AntSensorType::Power, SensorConfiguration(AntSensorType::Power, powerDevice, {}));
    sensors.insert(AntSensorType::Cadence, SensorConfiguration(AntSensorType::Cadence, cadenceDevice, {}));
    velorin::sensor::addNamedSensorConfigurationGroup(
        velorin::sensor::SensorConfigurationGroup(QStringLiteral("Bench"), sensors, 1));
    velorin::sensor::saveSelectedConfigurationGroup(QStringLiteral("Bench"));
}

} // namespace

static void readingsThroughTheShellStatus(benchmark::State& state)
{
    velorin::test::TempEnvironment home;
    selectSensors();
    SensorConfigurationSettings settings;
    velorin::test::FakeAntLibrary library;
    velorin::sensor::SensorLogger sensorLog;
    auto dispatch = std::make_unique<velorin::ant::ContinuousScanningAntCentralDispatch>(
        settings, library, std::nullopt, sensorLog);
    velorin::dadozarev::BackendServices services;
    ShellStatusBackend backend(services, dispatch.get(), nullptr);

    std::int64_t index = 0;
    for (auto _ : state) {
        const Reading reading = readingAt(index++);
        switch (reading.kind) {
        case 0:
            emit dispatch->heartRateReceived(heartRateDevice, AntSensorType::HeartRate, reading.value);
            break;
        case 1:
            emit dispatch->powerReceived(powerDevice, AntSensorType::Power, reading.value);
            break;
        default:
            emit dispatch->cadenceReceived(cadenceDevice, AntSensorType::Cadence, reading.value);
            break;
        }
    }
    const Reading last = readingAt(index - 1);
    const QString shown = last.kind == 0 ? backend.hrSensor()->valueText()
        : last.kind == 1                 ? backend.powerSensor()->valueText()
                                         : backend.cadenceSensor()->valueText();
    if (!shown.startsWith(QString::number(last.value) + QLatin1Char(' ')) || !backend.hrSensor()->isActive()) {
        state.SkipWithError("the lights do not show the last readings");
        return;
    }
    dispatch.reset();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(readingsThroughTheShellStatus)->Iterations(readings)->Unit(benchmark::kMillisecond);

// The anchor: the same value texts, each built as the lights show it.
static void valueTextsAlone(benchmark::State& state)
{
    const std::array<QString, 3> units {QuantityPrinter::unitString(Quantity::HeartRate),
                                        QuantityPrinter::unitString(Quantity::Power),
                                        QuantityPrinter::unitString(Quantity::Cadence)};
    std::array<QString, 3> texts;
    std::int64_t index = 0;
    for (auto _ : state) {
        const Reading reading = readingAt(index++);
        texts[std::size_t(reading.kind)] = QString::number(reading.value) + QLatin1Char(' ') + units[std::size_t(reading.kind)];
        benchmark::DoNotOptimize(texts[std::size_t(reading.kind)].constData());
    }
    if (texts[0].isEmpty()) {
        state.SkipWithError("no text was built");
        return;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(valueTextsAlone)->Iterations(readings)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return velorin::bench::runWithVerdict(argc, argv, anchorName, "per million readings",
                                          [](const std::string& name, double, double ratio) {
                                              if (name == anchorName)
                                                  return std::string();
                                              return std::string(ratio <= ratioTarget ? "met" : "MISSED") + " (<= 3x)";
                                          });
}
