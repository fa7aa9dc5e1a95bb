#pragma once

#include "sensors/ant/antmessagehandler.h"

#include <cstdint>
#include <optional>

namespace velorin::ant {

// One pair of an event time (1/1024 s) and a revolution count, both rolling over at
// 16 bits: when the last crank or wheel revolution happened, and how many there were.
struct RevolutionEvent {
    std::uint16_t eventTime = 0;
    std::uint16_t revolutions = 0;

    friend bool operator==(const RevolutionEvent&, const RevolutionEvent&) = default;
};

// Combined speed and cadence (device type 121): cadence in bytes 0-3, speed in bytes
// 4-7; the page has no page number.
struct CombinedSpeedCadenceData {
    RevolutionEvent cadence;
    RevolutionEvent speed;

    static CombinedSpeedCadenceData fromMessage(const AntBroadcastMessage& message);
};

// Cadence-only (122) and speed-only (123) pages: page number and background data
// first, then the event in bytes 4-7.
struct RevolutionData {
    RevolutionEvent event;

    static RevolutionData fromMessage(const AntBroadcastMessage& message);
};

// Revolutions per minute between two events, in single precision; nothing when the
// event times are equal (no new revolution).
std::optional<float> revolutionsPerMinute(const RevolutionEvent& previous, const RevolutionEvent& current);

// A bike speed sensor, cadence sensor or combined sensor: crank cadence and wheel
// revolutions per minute from the change between two broadcasts. The values go out
// as cadence (122) and speed (123) whatever kind of sensor sent them.
class AntSpeedAndCadenceMessageHandler : public AntMessageHandler {
    Q_OBJECT

public:
    // A crank turning this fast is a faulty reading.
    static constexpr float cadenceLimit = 256.0f;

    explicit AntSpeedAndCadenceMessageHandler(const ChannelId& channelId, QObject* parent = nullptr,
                                              const util::time::Clock& clock = util::time::currentClock());

    using AntMessageHandler::handleBroadcastMessage;
    void handleBroadcastMessage(const AntBroadcastMessage& message, util::time::TimestampType receiveTime) override;

signals:
    void cadenceReceived(int deviceNumber, velorin::ant::AntSensorType antSensorType, int cadenceRpm);
    void wheelSpeedReceived(int deviceNumber, velorin::ant::AntSensorType antSensorType, int wheelSpeedRpm);

private:
    void emitCadence(const RevolutionEvent& previous, const RevolutionEvent& current);
    void emitWheelSpeed(const RevolutionEvent& previous, const RevolutionEvent& current);

    util::time::TimestampType m_lastMessageTime{};
    AntBroadcastMessage m_lastMessage;
};

} // namespace velorin::ant
