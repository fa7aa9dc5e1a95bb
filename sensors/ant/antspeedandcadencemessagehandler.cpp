/*
 * Turns the event times and revolution counts in a bike sensor's broadcasts into crank and wheel
 * revolutions per minute. A broadcast is decoded by the sensor's type and compared with the stored
 * one before it; revolutionsPerMinute() gives the rate, and a signal goes out when the value is
 * usable. The stored message and its receive time are the state kept here, so the first broadcast,
 * or one after a long silence, gives no value and becomes the base for the next.
 */
#include "sensors/ant/antspeedandcadencemessagehandler.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "sensors/ant/antarithmetic.h"
#include "sensors/ant/antcommonpages.h"

#include <chrono>

namespace velorin::ant {

namespace {

using namespace std::chrono_literals;

// A sensor silent for longer than this starts afresh: its counters may have rolled
// over more than once meanwhile.
constexpr util::time::DurationType silenceLimit = 64s;
// Event times count 1/1024 s.
constexpr float eventTicksPerMinute = 60.0f * 1024.0f;

} // namespace

CombinedSpeedCadenceData CombinedSpeedCadenceData::fromMessage(const AntBroadcastMessage& message)
{
    return {{message.ushortAt(0), message.ushortAt(2)}, {message.ushortAt(4), message.ushortAt(6)}};
}

RevolutionData RevolutionData::fromMessage(const AntBroadcastMessage& message)
{
    return {{message.ushortAt(4), message.ushortAt(6)}};
}

std::optional<float> revolutionsPerMinute(const RevolutionEvent& previous, const RevolutionEvent& current)
{
    // Sensors repeat an event until the next revolution; this also keeps the division below from
    // having zero ticks.
    if (previous.eventTime == current.eventTime)
        return std::nullopt;
    const std::uint16_t revolutions = rollingDifference(current.revolutions, previous.revolutions);
    // Both differences wrap at 16 bits: from time 65000 to 488 is 1024 ticks, one second. With 2
    // revolutions in it the result is 2 * 61440 / 1024 = 120 rpm.
    const std::uint16_t ticks = rollingDifference(current.eventTime, previous.eventTime);
    return float(revolutions) * eventTicksPerMinute / float(ticks);
}

AntSpeedAndCadenceMessageHandler::AntSpeedAndCadenceMessageHandler(const ChannelId& channelId, QObject* parent,
                                                                   const util::time::Clock& clock)
    : AntMessageHandler(channelId, parent, clock)
{
}

void AntSpeedAndCadenceMessageHandler::handleBroadcastMessage(const AntBroadcastMessage& message,
                                                              util::time::TimestampType receiveTime)
{
    const auto type = AntSensorType(message.channelId().deviceType());
    // A combined sensor's byte 0 is part of its cadence event time, never a page number.
    const bool paged = type != AntSensorType::SpeedAndCadence;
    if (paged) {
        requestDataPage(legacyManufacturerPage);
        // A common page carries no revolutions: the next measurement is compared
        // with the one before it.
        if (handleCommonPage(message))
            return;
    }
    // 65536 ticks of 1/1024 s are 64 s, so beyond that age a time difference is ambiguous. Exactly
    // 64 s still passes.
    if (m_lastMessage.isValid() && m_lastMessageTime + silenceLimit >= receiveTime) {
        switch (type) {
        case AntSensorType::SpeedAndCadence: {
            const auto previous = CombinedSpeedCadenceData::fromMessage(m_lastMessage);
            const auto current = CombinedSpeedCadenceData::fromMessage(message);
            emitCadence(previous.cadence, current.cadence);
            emitWheelSpeed(previous.speed, current.speed);
            break;
        }
        case AntSensorType::Cadence:
            emitCadence(RevolutionData::fromMessage(m_lastMessage).event, RevolutionData::fromMessage(message).event);
            break;
        case AntSensorType::Speed:
            emitWheelSpeed(RevolutionData::fromMessage(m_lastMessage).event, RevolutionData::fromMessage(message).event);
            break;
        default:
            qCWarning(lcAnt) << "Wrong sensor type. Only Speed&Cadence, Cadence or Speed is possible!";
            break;
        }
    }
    // Stored even when no value went out. A repeated event carries the same counters, so the next
    // change is still measured from the right point.
    m_lastMessage = message;
    m_lastMessageTime = receiveTime;
    if (paged)
        handleBackgroundPage(message);
}

void AntSpeedAndCadenceMessageHandler::emitCadence(const RevolutionEvent& previous, const RevolutionEvent& current)
{
    const std::optional<float> rpm = revolutionsPerMinute(previous, current);
    if (!rpm)
        return;
    // Checked before the conversion, so the value fits an int; 256 itself is dropped, and 89.9
    // goes out as 89.
    if (*rpm >= cadenceLimit) {
        qCDebug(lcAnt) << "Cadence value is too high, ignoring. Received value:" << *rpm;
        return;
    }
    emit cadenceReceived(deviceNumber(), AntSensorType::Cadence, int(*rpm));
}

void AntSpeedAndCadenceMessageHandler::emitWheelSpeed(const RevolutionEvent& previous, const RevolutionEvent& current)
{
    // The extreme case is 65535 * 61440 / 1, about 4.03 billion, while an int ends near 2.15
    // billion.
    const std::optional<float> rpm = revolutionsPerMinute(previous, current);
    if (!rpm)
        return;
    // Wheel speed has no limit of its own, but 65535 revolutions in one tick do not
    // fit an int.
    if (const auto wheelRpm = util::wholeNumber<int>(*rpm))
        emit wheelSpeedReceived(deviceNumber(), AntSensorType::Speed, *wheelRpm);
}

} // namespace velorin::ant

#include "moc_antspeedandcadencemessagehandler.cpp"
