#pragma once

#include "core/clock.h"
#include "sensors/ant/antlibrary.h"
#include "sensors/antmessages.h"
#include "sensors/sensorlogger.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>

namespace velorin::ant {

// The one component that talks to the ANT USB stick. It opens and resets the stick,
// sets the ANT+ network key, makes the channel requests the channel classes need,
// and turns everything the stick reports into signals on the thread it lives on
// (the GUI thread). While the stick is open it watches it and falls back to
// NotInitialized when it disappears or does not confirm the key, so that its owner
// starts over. Every frame received or sent goes to the sensor frame log.
class AntSdkWrapper : public QObject {
    Q_OBJECT

public:
    enum class State {
        NotInitialized = 0,
        WaitingForNetworkKey = 1,
        Ready = 2,
        Finished = 3,
    };
    Q_ENUM(State)

    static constexpr std::uint8_t usbDeviceNumber = 0;
    static constexpr std::uint32_t baudRate = 57600;
    static constexpr std::uint8_t networkNumber = 1;
    static constexpr int channelCount = 8;
    // RF channel 57: 2457 MHz, the ANT+ frequency.
    static constexpr std::uint8_t rfFrequency = 57;
    static constexpr std::int64_t resetDelayMs = 1500;
    static constexpr std::int64_t networkKeyTimeoutMs = 2000;
    static constexpr std::int64_t dongleRefreshIntervalMs = 2000;

    // Without a key the stick is never opened: an ANT+ stick is of no use without
    // the network's key, and a warning says which setting is missing.
    AntSdkWrapper(AntLibrary& library, std::optional<AntNetworkKey> networkKey,
                  sensor::SensorLogger& sensorLog = sensor::SensorLogger::instance(),
                  const util::time::Clock& clock = util::time::currentClock(), QObject* parent = nullptr);
    // Closes the library first, so no report can arrive for a wrapper that is gone.
    ~AntSdkWrapper() override;

    // The live wrapper, for the library's callbacks; null while none exists.
    static AntSdkWrapper* instance() { return s_instance.load(); }

    // Opens and resets the stick; the key follows after the reset delay. False
    // when no stick was opened, and nothing changes then.
    bool initialize();
    State state() const { return m_state; }
    bool isClosed() const { return m_state == State::NotInitialized || m_state == State::Finished; }

signals:
    void stateChanged(velorin::ant::AntSdkWrapper::State state);
    void channelClosed(int channelNumber);
    void channelAssigned(int channelNumber);
    void channelIdSet(int channelNumber);
    void channelFrequencySet(int channelNumber);
    void extendedMessagesEnabled();
    void continuousScanningChannelOpened();
    void broadcastMessageReceived(const velorin::ant::AntBroadcastMessage& broadcastMessage);
    void transmissionCompleted(int channelNumber);
    void transmissionFailed(int channelNumber);

public slots:
    void closeAndFinish();
    void closeAndReinitialize();
    void closeChannel(std::uint8_t channelNumber);
    void assignChannel(std::uint8_t channelNumber, std::uint8_t channelType);
    void setChannelId(std::uint8_t channelNumber, const velorin::ant::ChannelId& channelId);
    void setChannelFrequency(std::uint8_t channelNumber);
    void setExtendedMessagesEnabled();
    void openRxScanMode();
    void sendAcknowledgedMessage(std::uint8_t channelNumber, const velorin::ant::ChannelId& channelId,
                                 const QByteArray& data);
    void onNetworkKeySetTimeout();
    void refreshDongleInformation();

protected:
    bool event(QEvent* event) override;

private:
    void setNetworkKey();
    void handleResponse(std::uint8_t channelNumber, std::uint8_t messageId, const QByteArray& buffer);
    void handleChannelEvent(std::uint8_t channelNumber, std::uint8_t eventCode, const QByteArray& buffer);
    void handleBroadcast(std::uint8_t channelNumber, const QByteArray& buffer);
    void closeLibrary();
    void setState(State state);
    // "product serial" while the stick answers; a null text when it does not.
    QString dongleInformation();

    static std::atomic<AntSdkWrapper*> s_instance;

    AntLibrary& m_library;
    const std::optional<AntNetworkKey> m_networkKey;
    sensor::SensorLogger& m_sensorLog;
    State m_state = State::NotInitialized;
    util::time::Timer* m_resetTimer;
    util::time::Timer* m_networkKeyTimer;
    util::time::Timer* m_dongleRefreshTimer;
    bool m_missingKeyWarned = false;
};

} // namespace velorin::ant
