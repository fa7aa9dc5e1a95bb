// The demultiplexer and every profile handler behind it, the FE-C trainer's
// included: broadcasts from any channel id, outcomes of acknowledged pages, trainer
// commands and resets, with time passing between them. A device's announcement must
// come before its values, values must lie in the range their decoding gives, and every page
// asked to be sent must be an 8-byte page for a trainer or device that was heard.
//
// Input: records of one control byte, a channel id (4 bytes) and 8 page bytes.
// Control bits 0-4: time since the record before in quarter seconds; bits 5-7: what
// the record is (0-3 broadcast, 4 outcome, 5 trainer command, 6 reset, 7 re-announce).
#include "fuzz/antpagesequence.h"
#include "sensors/ant/antmessagedemuxer.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

namespace ant = velorin::ant;
namespace ut = velorin::util::time;
using velorin::fuzz::channelIdAt;
using velorin::fuzz::check;

namespace {

// Timers that never fire: the fuzzer drives the handlers, not the timers; time
// itself moves with the input.
class InertTimer final : public ut::Timer {
public:
    InertTimer(const ut::Clock& clock, QObject* parent)
        : ut::Timer(clock, ut::TimerPrecision::Coarse, parent)
    {
    }

protected:
    void arm(ut::DurationType) override {}
    void disarm() override {}
};

class InputClock final : public ut::Clock {
public:
    ut::TimestampType now() const override { return ut::timestampFromTicks(17'670'000'000'000'000) + m_elapsed; }
    ut::DurationType steadyNow() const override { return m_elapsed; }
    ut::Timer* createTimer(QObject* parent, ut::TimerPrecision) const override { return new InertTimer(*this, parent); }
    void advance(ut::DurationType step) { m_elapsed += step; }

private:
    ut::DurationType m_elapsed{};
};

bool isKnownType(ant::AntSensorType type)
{
    switch (type) {
    case ant::AntSensorType::Power:
    case ant::AntSensorType::SmartTrainer:
    case ant::AntSensorType::HeartRate:
    case ant::AntSensorType::Cadence:
    case ant::AntSensorType::Speed:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t recordSize = 1 + ant::ChannelId::byteSize + ant::AntBroadcastMessage::payloadSize;
    InputClock clock;
    ant::AntMessageDemuxer demuxer(nullptr, clock);
    std::set<int> announced;
    std::set<ant::ChannelId> heard;

    QObject::connect(&demuxer, &ant::AntMessageDemuxer::sensorFound, &demuxer, [&](int device, ant::AntSensorType type) {
        check(device >= 0 && device <= 0xffff && isKnownType(type));
        announced.insert(device);
    });
    const auto value = [&](int low, int high) {
        return [&announced, low, high](int device, ant::AntSensorType type, int reading) {
            check(announced.contains(device) && isKnownType(type));
            check(reading >= low && reading <= high);
        };
    };
    QObject::connect(&demuxer, &ant::AntMessageDemuxer::heartRateReceived, &demuxer, value(0, 255));
    QObject::connect(&demuxer, &ant::AntMessageDemuxer::rrIntervalReceived, &demuxer, value(1, 65534));
    // A power meter's torque pages give power and crank cadence from a period and a
    // torque sum with no upper limit: a period of one tick gives millions. Only what
    // does not fit an int is dropped, and nothing is negative.
    constexpr int anyReading = std::numeric_limits<int>::max();
    QObject::connect(&demuxer, &ant::AntMessageDemuxer::powerReceived, &demuxer, value(0, anyReading));
    QObject::connect(&demuxer, &ant::AntMessageDemuxer::cadenceReceived, &demuxer, value(0, anyReading));
    QObject::connect(&demuxer, &ant::AntMessageDemuxer::pedalBalanceReceived, &demuxer, value(0, 100));
    // Wheel speed has no limit either: a revolution count that jumps within one tick.
    QObject::connect(&demuxer, &ant::AntMessageDemuxer::wheelSpeedReceived, &demuxer, value(0, anyReading));
    QObject::connect(&demuxer, &ant::AntMessageDemuxer::sendAcknowledgedMessage, &demuxer,
                     [&](ant::ChannelId channelId, const QByteArray& bytes) {
                         check(bytes.size() == ant::AntBroadcastMessage::payloadSize);
                         check(heard.contains(channelId));
                     });

    for (; size >= recordSize; data += recordSize, size -= recordSize) {
        const std::uint8_t control = data[0];
        clock.advance(ut::fromMilliseconds(250 * (control & 0x1f)));
        const ant::ChannelId channelId = channelIdAt(data + 1);
        ant::AntBroadcastMessage::Payload payload{};
        std::copy(data + 1 + ant::ChannelId::byteSize, data + recordSize, payload.begin());
        const QByteArray page(reinterpret_cast<const char*>(payload.data()), qsizetype(payload.size()));
        const int deviceNumber = channelId.deviceNumber() | (payload[7] & 0x01) << 16;
        switch (control >> 5) {
        case 4:
            if (payload[7] & 0x02)
                demuxer.onAcknowledgedMessageFailed(channelId, ant::ExtendedAcknowledgedMessage(channelId, page));
            else
                demuxer.onAcknowledgedMessageTransmitted(channelId, ant::ExtendedAcknowledgedMessage(channelId, page));
            break;
        case 5: {
            const double number = std::int16_t(payload[1] | payload[2] << 8) / 10.0;
            switch (payload[0] % 6) {
            case 0: demuxer.pairWithFeCDevice(deviceNumber); break;
            case 1: demuxer.unpairFromFeCDevice(deviceNumber); break;
            case 2: demuxer.setFeCWeight(deviceNumber, number, payload[3]); break;
            case 3: demuxer.setFeCSlope(deviceNumber, number, velorin::model::crr(payload[3] / 10000.0), payload[4] / 100.0); break;
            case 4: demuxer.setFeCTargetPower(deviceNumber, number); break;
            case 5: demuxer.setFeCRoadSurface(deviceNumber, velorin::model::RoadSurface(payload[3] % 10)); break;
            }
            break;
        }
        case 6:
            demuxer.reset();
            announced.clear();
            break;
        case 7:
            demuxer.reannounceKnownSensors();
            break;
        default:
            heard.insert(channelId);
            demuxer.onBroadcastMessageReceived(ant::AntBroadcastMessage(channelId, payload));
            break;
        }
    }
    return 0;
}
