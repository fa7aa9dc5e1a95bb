#include "sensors/ant/antheartratemessagehandler.h"

#include "sensors/ant/antarithmetic.h"

namespace velorin::ant {

namespace {
// An interval fits the 16-bit field the consumers keep it in; 0 is no interval.
constexpr int longestRrInterval = 65534;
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

void AntHeartRateMessageHandler::handleBroadcastMessage(const AntBroadcastMessage& message, util::time::TimestampType)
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
        if (!m_lastReading.isEmpty() && rollingDifference(reading.beatCount, m_lastReading.beatCount) == 1) {
            const int ticks = rollingDifference(reading.beatEventTime, m_lastReading.beatEventTime);
            // 1/1024 s to ms, rounded to the nearest.
            const int rrMs = (ticks * 1000 + 512) >> 10;
            if (rrMs >= 1 && rrMs <= longestRrInterval)
                emit rrIntervalReceived(deviceNumber(), AntSensorType::HeartRate, rrMs);
        }
    }
    m_lastReading = reading;
    handleBackgroundPage(message);
}

} // namespace velorin::ant

#include "moc_antheartratemessagehandler.cpp"
