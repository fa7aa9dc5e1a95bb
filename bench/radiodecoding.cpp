// Radio decoding: what one received 8-byte page costs on the way from the radio to
// the signals the ride listens to. Every ANT+ device in range sends four pages a
// second, and a handler runs for each on the GUI thread. Each figure is set beside a
// copy of the same 8 bytes, measured in the same rounds; the table at the end gives the
// ratio. Later radio paths (FE-C, Bluetooth) add their benchmarks here.
#include "sensors/ant/antcommonpages.h"
#include "sensors/ant/antframedecoder.h"
#include "sensors/ant/antprotocol.h"
#include "sensors/ant/antserialmessage.h"
#include "sensors/ant/antstickreport.h"
#include "sensors/ant/antheartratemessagehandler.h"
#include "sensors/ant/antpowermessagehandler.h"
#include "sensors/ant/antspeedandcadencemessagehandler.h"
#include "sensors/ant/fecpages.h"

#include <QLoggingCategory>
#include <QObject>

#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace ant = velorin::ant;
namespace ut = velorin::util::time;

namespace {

using namespace std::chrono_literals;

constexpr std::size_t pageCount = 256;
constexpr const char* anchorName = "anchor/memcpy8";
// Pure decoders against the copy; handler paths in absolute time.
constexpr double decoderRatioTarget = 25.0;
constexpr double handlerTargetNs = 1000.0;
// A message read from the stick, framing and the report for the callbacks, in absolute time:
// a copy of 8 bytes tells nothing of what a whole frame with its checksum must cost.
constexpr double framerTargetNs = 100.0;

using Pages = std::vector<ant::AntBroadcastMessage>;

ant::AntBroadcastMessage makePage(ant::ChannelId channelId, std::initializer_list<unsigned> bytes)
{
    ant::AntBroadcastMessage::Payload payload{};
    std::size_t index = 0;
    for (const unsigned byte : bytes)
        payload[index++] = std::uint8_t(byte);
    return {channelId, payload};
}

// A ride's worth of pages of one device: counters move as a steady rider makes them
// (the steps divide the counters' widths, so the ring of pages rolls over cleanly),
// and every so often a common page comes in between, as the devices send them.
Pages makePages(const std::function<ant::AntBroadcastMessage(unsigned)>& page)
{
    Pages pages;
    pages.reserve(pageCount);
    for (unsigned i = 0; i < pageCount; ++i)
        pages.push_back(page(i));
    return pages;
}

const ant::ChannelId heartRateMonitor(1201, 120, 1);
const ant::ChannelId powerMeter(1101, 11, 5);
const ant::ChannelId combinedSensor(1211, 121, 1);
const ant::ChannelId cadenceSensor(1221, 122, 1);
const ant::ChannelId trainer(1701, 17, 5);

const Pages& heartRatePages()
{
    static const Pages pages = makePages([](unsigned i) {
        // One beat a second (1024 ticks), two pages per beat.
        const unsigned beat = i / 2;
        const unsigned time = beat * 1024;
        return makePage(heartRateMonitor, {0x84, 0xff, 0x12, 0x34, time & 0xff, (time >> 8) & 0xff, beat & 0xff, 60});
    });
    return pages;
}

const Pages& powerOnlyPages()
{
    static const Pages pages = makePages([](unsigned i) {
        const unsigned power = 200 + i % 16;
        return makePage(powerMeter, {0x10, i & 0xff, 0xb4, 90, 0, 0, power & 0xff, power >> 8});
    });
    return pages;
}

const Pages& crankTorquePages()
{
    static const Pages pages = makePages([](unsigned i) {
        // 80 rpm (1536 ticks of 1/2048 s per revolution), 8 N·m per revolution.
        const unsigned period = i * 1536;
        const unsigned torque = i * 256;
        return makePage(powerMeter, {0x12, i & 0xff, i & 0xff, 0xff, period & 0xff, (period >> 8) & 0xff,
                                     torque & 0xff, (torque >> 8) & 0xff});
    });
    return pages;
}

const Pages& ctfPages()
{
    static const Pages pages = makePages([](unsigned i) {
        // 0.75 s per revolution (1500 ticks of 1/2000 s), 600 torque ticks, slope 20.
        const unsigned time = i * 1500;
        const unsigned ticks = i * 600;
        return makePage(powerMeter, {0x20, i & 0xff, 0, 200, (time >> 8) & 0xff, time & 0xff, (ticks >> 8) & 0xff,
                                     ticks & 0xff});
    });
    return pages;
}

const Pages& combinedPages()
{
    static const Pages pages = makePages([](unsigned i) {
        // 80 rpm at the crank (768 ticks of 1/1024 s), 3 wheel revolutions a second.
        const unsigned crankTime = i * 768;
        const unsigned wheelTime = i * 1024;
        const unsigned wheel = i * 3;
        return makePage(combinedSensor, {crankTime & 0xff, (crankTime >> 8) & 0xff, i & 0xff, 0, wheelTime & 0xff,
                                         (wheelTime >> 8) & 0xff, wheel & 0xff, (wheel >> 8) & 0xff});
    });
    return pages;
}

const Pages& cadencePages()
{
    static const Pages pages = makePages([](unsigned i) {
        if (i % 64 == 63)
            return makePage(cadenceSensor, {80, 0xff, 0xff, 1, 89, 0, 0x34, 0x12});
        const unsigned time = i * 768;
        return makePage(cadenceSensor, {0x80, 0xff, 0xff, 0xff, time & 0xff, (time >> 8) & 0xff, i & 0xff, 0});
    });
    return pages;
}

const Pages& trainerDataPages()
{
    static const Pages pages = makePages([](unsigned i) {
        const unsigned power = 150 + i % 64;
        return makePage(trainer, {25, i & 0xff, 85, 0, 0, power & 0xff, ((power >> 8) & 0x0f) | 0x40, 0x30});
    });
    return pages;
}

const Pages& capabilitiesPages()
{
    static const Pages pages = makePages([](unsigned i) {
        return makePage(trainer, {54, 0xff, 0xff, 0xff, 0xff, i & 0xff, 0x07, 0x07});
    });
    return pages;
}

const Pages& generalDataPages()
{
    static const Pages pages = makePages([](unsigned i) {
        return makePage(trainer, {16, 25, i & 0xff, 0, 0, 0, 0xff, 0x24});
    });
    return pages;
}

const Pages& manufacturerPages()
{
    static const Pages pages = makePages([](unsigned i) {
        return makePage(powerMeter, {80, 0xff, 0xff, 1, i & 0xff, 0, 0x34, 0x12});
    });
    return pages;
}

// Stands in for the ride's sensor consumer: it takes every value the handler signals.
class Receiver : public QObject {
    Q_OBJECT

public:
    long long values = 0;
    long long sum = 0;

public slots:
    void onValue(int, velorin::ant::AntSensorType, int value)
    {
        ++values;
        sum += value;
    }
};

template<typename Handler, typename... Signals>
void runHandler(benchmark::State& state, const ant::ChannelId& channelId, const Pages& pages, Signals... valueSignals)
{
    Handler handler(channelId);
    Receiver receiver;
    (QObject::connect(&handler, valueSignals, &receiver, &Receiver::onValue), ...);
    ut::TimestampType receiveTime = ut::timestampFromTicks(17'670'000'000'000'000);
    // The first pages of a device only prime the handler: hand them over before the
    // clock runs, so even the shortest run measures pages that give values.
    constexpr std::size_t primingPages = 2;
    for (std::size_t index = 0; index < primingPages; ++index) {
        handler.handleBroadcastMessage(pages[index], receiveTime);
        receiveTime += 250ms;
    }
    std::size_t index = primingPages;
    for (auto _ : state) {
        handler.handleBroadcastMessage(pages[index++ % pageCount], receiveTime);
        receiveTime += 250ms;
    }
    benchmark::DoNotOptimize(receiver.sum);
    if (receiver.values == 0)
        state.SkipWithError("the handler signalled no value");
    state.SetItemsProcessed(state.iterations());
}

template<typename Decode>
void runDecoder(benchmark::State& state, const Pages& pages, Decode decode)
{
    // The first page of a ring holds zero counters.
    std::size_t index = 1;
    long long sum = 0;
    for (auto _ : state) {
        const auto decoded = decode(pages[index++ % pageCount]);
        benchmark::DoNotOptimize(decoded);
        sum += decoded;
    }
    if (sum == 0)
        state.SkipWithError("the decoder produced nothing");
    state.SetItemsProcessed(state.iterations());
}

void anchorCopy(benchmark::State& state)
{
    const Pages& pages = powerOnlyPages();
    std::uint8_t copy[ant::AntBroadcastMessage::payloadSize];
    std::size_t index = 0;
    long long sum = 0;
    for (auto _ : state) {
        std::memcpy(copy, pages[index++ % pageCount].payload().data(), sizeof copy);
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
        sum += copy[6];
    }
    if (sum == 0)
        state.SkipWithError("the copy moved nothing");
    state.SetItemsProcessed(state.iterations());
}

// The trainer's pages as the stick sends them over USB: flagged broadcasts with the
// sender's channel id, one message per read.
const std::vector<QByteArray>& framedTrainerPages()
{
    static const std::vector<QByteArray> messages = [] {
        std::vector<QByteArray> framed;
        for (const ant::AntBroadcastMessage& page : trainerDataPages()) {
            QByteArray content(1, '\0');
            content.append(page.payloadBytes());
            content.append(char(ant::protocol::channelIdFlag));
            content.append(page.channelId().toBytes());
            framed.push_back(ant::protocol::serialMessage(ant::protocol::broadcastDataMessage, content));
        }
        return framed;
    }();
    return messages;
}

void framerBroadcast(benchmark::State& state)
{
    const std::vector<QByteArray>& messages = framedTrainerPages();
    ant::protocol::SerialFrameDecoder decoder;
    std::size_t index = 0;
    long long reports = 0;
    long long sum = 0;
    for (auto _ : state) {
        decoder.append(messages[index++ % pageCount]);
        while (const auto frame = decoder.next()) {
            const auto report = ant::protocol::stickReportOf(*frame);
            benchmark::DoNotOptimize(report);
            if (report && report->code == ant::protocol::extendedBroadcastData) {
                ++reports;
                sum += report->buffer[6];
            }
        }
    }
    if (reports != state.iterations() || sum == 0)
        state.SkipWithError("the framer lost messages");
    state.SetItemsProcessed(state.iterations());
}

void handlerHeartRate(benchmark::State& state)
{
    runHandler<ant::AntHeartRateMessageHandler>(state, heartRateMonitor, heartRatePages(),
                                                &ant::AntHeartRateMessageHandler::heartRateReceived,
                                                &ant::AntHeartRateMessageHandler::rrIntervalReceived);
}

template<const Pages& (*pages)()>
void handlerPower(benchmark::State& state)
{
    runHandler<ant::AntPowerMessageHandler>(state, powerMeter, pages(), &ant::AntPowerMessageHandler::powerReceived,
                                            &ant::AntPowerMessageHandler::cadenceReceived,
                                            &ant::AntPowerMessageHandler::pedalBalanceReceived);
}

template<const Pages& (*pages)(), const ant::ChannelId& channelId>
void handlerSpeedAndCadence(benchmark::State& state)
{
    runHandler<ant::AntSpeedAndCadenceMessageHandler>(state, channelId, pages(),
                                                      &ant::AntSpeedAndCadenceMessageHandler::cadenceReceived,
                                                      &ant::AntSpeedAndCadenceMessageHandler::wheelSpeedReceived);
}

void decodeHeartRateReading(benchmark::State& state)
{
    runDecoder(state, heartRatePages(), [](const ant::AntBroadcastMessage& message) {
        const auto reading = ant::HeartRateReading::fromMessage(message);
        return reading.beatEventTime + reading.beatCount + reading.computedHeartRate;
    });
}

void decodeCombinedSpeedCadence(benchmark::State& state)
{
    runDecoder(state, combinedPages(), [](const ant::AntBroadcastMessage& message) {
        const auto data = ant::CombinedSpeedCadenceData::fromMessage(message);
        return data.cadence.eventTime + data.cadence.revolutions + data.speed.eventTime + data.speed.revolutions;
    });
}

void decodeRevolutionData(benchmark::State& state)
{
    runDecoder(state, cadencePages(), [](const ant::AntBroadcastMessage& message) {
        const auto data = ant::RevolutionData::fromMessage(message);
        return data.event.eventTime + data.event.revolutions;
    });
}

void decodeTrainerData(benchmark::State& state)
{
    runDecoder(state, trainerDataPages(), [](const ant::AntBroadcastMessage& message) {
        const auto data = ant::decodeTrainerData(message);
        return data.eventCount + data.cadence + data.power + data.powerCalibrationRequired
               + data.resistanceCalibrationRequired + data.userConfigurationRequired;
    });
}

void decodeCapabilities(benchmark::State& state)
{
    runDecoder(state, capabilitiesPages(), [](const ant::AntBroadcastMessage& message) {
        const auto capabilities = ant::decodeCapabilities(message);
        return capabilities.maximumResistance + capabilities.simulationModeSupported;
    });
}

void decodeGeneralData(benchmark::State& state)
{
    runDecoder(state, generalDataPages(), [](const ant::AntBroadcastMessage& message) {
        return int(ant::decodeGeneralFeData(message).equipmentType);
    });
}

void decodeManufacturerInformation(benchmark::State& state)
{
    runDecoder(state, manufacturerPages(), [](const ant::AntBroadcastMessage& message) {
        const auto information = ant::decodeManufacturerInformation(message);
        return information.hardwareRevision + information.manufacturerId + information.modelNumber;
    });
}

} // namespace

BENCHMARK(anchorCopy)->Name(anchorName);
BENCHMARK(handlerHeartRate)->Name("handler/heartRate");
BENCHMARK(handlerPower<powerOnlyPages>)->Name("handler/power/powerOnly");
BENCHMARK(handlerPower<crankTorquePages>)->Name("handler/power/crankTorque");
BENCHMARK(handlerPower<ctfPages>)->Name("handler/power/crankTorqueFrequency");
BENCHMARK(handlerSpeedAndCadence<combinedPages, combinedSensor>)->Name("handler/speedAndCadence/combined");
BENCHMARK(handlerSpeedAndCadence<cadencePages, cadenceSensor>)->Name("handler/speedAndCadence/cadence");
BENCHMARK(decodeHeartRateReading)->Name("decoder/heartRateReading");
BENCHMARK(decodeCombinedSpeedCadence)->Name("decoder/combinedSpeedCadence");
BENCHMARK(decodeRevolutionData)->Name("decoder/revolutionData");
BENCHMARK(decodeTrainerData)->Name("decoder/fecTrainerData");
BENCHMARK(decodeCapabilities)->Name("decoder/fecCapabilities");
BENCHMARK(decodeGeneralData)->Name("decoder/fecGeneralData");
BENCHMARK(decodeManufacturerInformation)->Name("decoder/manufacturerInformation");
BENCHMARK(framerBroadcast)->Name("framer/broadcast");

int main(int argc, char** argv)
{
    // The handlers' debug lines are not part of the path a ride runs with logging off.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.ant.debug=false"));
    velorin::bench::RatioReporter reporter(anchorName, "per message", [](const std::string& name, double nanoseconds, double ratio) {
        if (name.rfind("decoder/", 0) == 0)
            return std::string(ratio <= decoderRatioTarget ? "met" : "MISSED") + " (<= 25x)";
        if (name.rfind("framer/", 0) == 0)
            return std::string(nanoseconds <= framerTargetNs ? "met" : "MISSED") + " (<= 100 ns)";
        if (name.rfind("handler/", 0) == 0)
            return std::string(nanoseconds < handlerTargetNs ? "met" : "MISSED") + " (< 1 us)";
        return std::string();
    });
    return velorin::bench::runRounds(argc, argv, reporter);
}

#include "radiodecoding.moc"
