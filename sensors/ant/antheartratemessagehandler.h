#pragma once

#include "sensors/ant/antmessagehandler.h"

#include <cstdint>

namespace velorin::ant {

// The three fields every page of the heart-rate profile carries.
struct HeartRateReading {
    // Time of the last beat in 1/1024 s; rolls over.
    std::uint16_t beatEventTime = 0;
    // Rolls over.
    std::uint8_t beatCount = 0;
    // Beats per minute, as the monitor computed it.
    std::uint8_t computedHeartRate = 0;

    bool isEmpty() const { return beatEventTime == 0 && beatCount == 0 && computedHeartRate == 0; }
    // Empty for a broadcast without a sender.
    static HeartRateReading fromMessage(const AntBroadcastMessage& message);

    friend bool operator==(const HeartRateReading&, const HeartRateReading&) = default;
};

// A heart-rate monitor: the heart rate on every new beat, and the time between two
// beats when the monitor saw exactly one beat since its last broadcast heard, and that
// broadcast came so shortly before that one beat could span the time between.
class AntHeartRateMessageHandler : public AntMessageHandler {
    Q_OBJECT

public:
    explicit AntHeartRateMessageHandler(const ChannelId& channelId, QObject* parent = nullptr,
                                        const util::time::Clock& clock = util::time::currentClock());

    using AntMessageHandler::handleBroadcastMessage;
    void handleBroadcastMessage(const AntBroadcastMessage& message, util::time::TimestampType receiveTime) override;

signals:
    void heartRateReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int heartRate);
    void rrIntervalReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int rrMs);

private:
    HeartRateReading m_lastReading;
    util::time::TimestampType m_lastReadingTime{};
};

} // namespace velorin::ant
