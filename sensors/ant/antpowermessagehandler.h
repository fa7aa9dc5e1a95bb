#pragma once

#include "sensors/ant/antmessagehandler.h"

#include <QQueue>

#include <cstdint>

namespace velorin::ant {

// The last page of one kind a power meter sent, and when it was heard. A record
// without a sender is empty.
struct PowerPageRecord {
    AntBroadcastMessage message;
    util::time::TimestampType receiveTime{};

    bool isHeld() const { return message.isValid(); }
};

// A bicycle power meter: power, cadence and pedal balance from the power-only page,
// the wheel and crank torque pages and the crank torque frequency (CTF) page, and
// the CTF zero offset from its calibration messages. A meter that sends torque pages
// also sends power-only pages; while torque pages arrive they give power and
// cadence, and the power-only page gives only the balance.
class AntPowerMessageHandler : public AntMessageHandler {
    Q_OBJECT

public:
    static constexpr std::uint8_t powerOnlyPage = 0x10;
    static constexpr std::uint8_t wheelTorquePage = 0x11;
    static constexpr std::uint8_t crankTorquePage = 0x12;
    static constexpr std::uint8_t crankTorqueFrequencyPage = 0x20;
    static constexpr std::uint8_t calibrationPage = 0x01;
    static constexpr std::uint8_t ctfDefinedCalibration = 0x10;
    static constexpr std::uint8_t ctfZeroOffset = 0x01;
    // The offset a CTF meter reports before its first zero-offset calibration.
    static constexpr std::uint16_t defaultCtfOffset = 500;
    static constexpr int ctfOffsetSampleCount = 5;

    explicit AntPowerMessageHandler(const ChannelId& channelId, QObject* parent = nullptr,
                                    const util::time::Clock& clock = util::time::currentClock());

    std::uint16_t ctfOffset() const { return m_ctfOffset; }

    using AntMessageHandler::handleBroadcastMessage;
    void handleBroadcastMessage(const AntBroadcastMessage& message, util::time::TimestampType receiveTime) override;

signals:
    void powerReceived(int deviceNumber, velorin::ant::AntSensorType antSensorType, int powerWatts);
    void cadenceReceived(int deviceNumber, velorin::ant::AntSensorType antSensorType, int cadence);
    void pedalBalanceReceived(int deviceNumber, velorin::ant::AntSensorType antSensorType, int leftPercent);
    void ctfOffsetChanged(ushort offset);

private:
    void forgetStalePages(util::time::TimestampType receiveTime);
    bool hasTorquePages() const;
    void handlePowerOnlyPage(const AntBroadcastMessage& message, util::time::TimestampType receiveTime);
    // A wheel or crank torque page, differenced with the last page of its kind.
    void handleTorquePage(PowerPageRecord& lastPage, const AntBroadcastMessage& message,
                          util::time::TimestampType receiveTime);
    void handleCtfPage(const AntBroadcastMessage& message, util::time::TimestampType receiveTime);
    void handleCtfCalibration(std::uint16_t offset, util::time::TimestampType receiveTime);
    void evaluateCtfOffsetSamples(util::time::TimestampType receiveTime);

    PowerPageRecord m_lastPowerOnlyPage;
    PowerPageRecord m_lastWheelTorquePage;
    PowerPageRecord m_lastCrankTorquePage;
    PowerPageRecord m_lastCtfPage;
    std::uint16_t m_ctfOffset = defaultCtfOffset;
    QQueue<std::uint16_t> m_ctfOffsetSamples;
    util::time::TimestampType m_lastCtfCalibrationTime{};
    util::time::TimestampType m_ctfOffsetAcceptedTime{};
};

} // namespace velorin::ant
