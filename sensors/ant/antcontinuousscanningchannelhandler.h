#pragma once

#include "core/clock.h"

#include <QObject>

#include <cstdint>

namespace velorin::ant {

class AntSdkWrapper;

// The one receive channel of the ANT+ stack: continuous scanning with a wildcard
// channel id and extended messages, so that the stick reports every broadcast in
// range with its sender. The set-up is a chain of requests, each made when the
// stick has confirmed the one before. A channel that closes while it should be
// open is reported and set up anew after a second.
class AntContinuousScanningChannelHandler : public QObject {
    Q_OBJECT

public:
    enum class ScanningStep {
        Idle,
        ClosingChannel,
        AssigningChannel,
        SettingChannelId,
        SettingFrequency,
        EnablingExtendedMessages,
        OpeningScanMode,
        Scanning,
        Closed,
    };
    Q_ENUM(ScanningStep)

    // Channel type 0: a bidirectional receive channel.
    static constexpr std::uint8_t receiveChannelType = 0;
    static constexpr std::int64_t reinitializeDelayMs = 1000;

    AntContinuousScanningChannelHandler(std::uint8_t channelNumber, AntSdkWrapper* sdkWrapper,
                                        const util::time::Clock& clock = util::time::currentClock(),
                                        QObject* parent = nullptr);

    ScanningStep step() const { return m_step; }
    bool isClosed() const { return m_step == ScanningStep::Closed; }

signals:
    void scanningStarted();
    void closedPrematurely();

public slots:
    void initialize();
    void close();
    void onChannelClosed(int channelNumber);
    void onChannelAssigned(int channelNumber);
    void onChannelIdSet(int channelNumber);
    void onChannelFrequencySet(int channelNumber);
    void onExtendedMessagesEnabled();

private:
    void advance();

    const std::uint8_t m_channelNumber;
    AntSdkWrapper* m_sdkWrapper;
    ScanningStep m_step = ScanningStep::Idle;
    util::time::Timer* m_reinitializeTimer;
};

} // namespace velorin::ant
