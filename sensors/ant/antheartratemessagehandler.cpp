#include "sensors/ant/antheartratemessagehandler.h"

#include "sensors/ant/antarithmetic.h"

#include <chrono>

namespace velorin::ant {

namespace {

using namespace std::chrono_literals;

// An interval fits the 16-bit field the consumers keep it in; 0 is no interval.
constexpr int longestRrInterval = 65534;
// The beat count rolls over at 256: after a silence (the strap out of range, the link
// lost and found again) a count one on may be 257 beats on, one time in 256, and the beat
// times then give an interval of anything up to 64 s. The slowest heart a rider rides with
// beats every 2 s or so, and one beat between two broadcasts leaves them less than two
// beats apart: broadcasts further apart than that had more beats between them.
constexpr util::time::DurationType longestSingleBeatGap = 4s;

} // namespace

HeartRateReading HeartRateReading::fromMessage(const AntBroadcastMessage& message)
{
    if (!message.isValid())
        return {};
    return {message.ushortAt(4), message.byteAt(6), message.byteAt(7)};
}

AntHeartRateMessageHandler::AntHeartRateMessageHandler(const ChannelId& channelId, QObject* parent,
                                                       const util::time::Clock& clock)
    : AntMessageHandler(channelId, parent, clock)
{
}

void AntHeartRateMessageHandler::handleBroadcastMessage(const AntBroadcastMessage& message,
                                                        util::time::TimestampType receiveTime)
{
    // A broadcast without a sender would read as an empty reading, which counts as
    // a new beat and would report 0 bpm; it carries nothing about this heart.
    if (!message.isValid())
        return;
    const HeartRateReading reading = HeartRateReading::fromMessage(message);
    // The monitor repeats its last page between beats: only a new beat time counts.
    if (m_lastReading.isEmpty() || m_lastReading.beatEventTime != reading.beatEventTime) {
        emit heartRateReceived(deviceNumber(), AntSensorType::HeartRate, reading.computedHeartRate);
        // With two beats since the last page the time between them is not known.
        if (!m_lastReading.isEmpty() && rollingDifference(reading.beatCount, m_lastReading.beatCount) == 1
            && receiveTime - m_lastReadingTime <= longestSingleBeatGap) {
            const int ticks = rollingDifference(reading.beatEventTime, m_lastReading.beatEventTime);
            // 1/1024 s to ms, rounded to the nearest.
            const int rrMs = (ticks * 1000 + 512) >> 10;
            if (rrMs >= 1 && rrMs <= longestRrInterval)
                emit rrIntervalReceived(deviceNumber(), AntSensorType::HeartRate, rrMs);
        }
    }
    m_lastReading = reading;
    m_lastReadingTime = receiveTime;
    handleBackgroundPage(message);
}

} // namespace velorin::ant

#include "moc_antheartratemessagehandler.cpp"
