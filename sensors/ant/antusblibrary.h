#pragma once

#include "core/clock.h"
#include "sensors/ant/antframedecoder.h"
#include "sensors/ant/antlibrary.h"
#include "sensors/ant/antusbtransport.h"

#include <QByteArray>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

class QObject;
class QThread;

namespace velorin::ant {

namespace protocol {
struct StickReport;
}

// The stick library over USB: requests go out as serial messages on the bulk OUT
// endpoint; a reader thread cuts what comes in into messages and reports them to
// the callbacks. The stick counts as gone (so the USB information query fails and
// the wrapper opens it anew) when a transfer says the device went away, when I/O
// fails several times in a row, or when it stops answering a harmless request sent
// every few seconds from a thread of its own: a stick that freezes silently is
// treated like one that was pulled out, and is reset when opened again.
class AntUsbLibrary final : public AntLibrary {
public:
    static constexpr std::array<AntUsbTransport::UsbId, 2> stickIds{{{0x0fcf, 0x1008}, {0x0fcf, 0x1009}}};
    static constexpr std::chrono::milliseconds readTimeout{100};
    static constexpr std::chrono::milliseconds writeTimeout{250};
    static constexpr std::int64_t livenessIntervalMs = 2000;
    // Requests left unanswered before the stick counts as frozen.
    static constexpr int unansweredLivenessLimit = 2;
    // Failed transfers in a row before the stick counts as gone.
    static constexpr int ioErrorLimit = 3;

    explicit AntUsbLibrary(AntUsbTransport& transport, const util::time::Clock& clock = util::time::currentClock());
    ~AntUsbLibrary() override;
    AntUsbLibrary(const AntUsbLibrary&) = delete;
    AntUsbLibrary& operator=(const AntUsbLibrary&) = delete;

    bool init(std::uint8_t usbDeviceNumber, std::uint32_t baudRate) override;
    void close() override;
    bool resetSystem() override;
    bool setNetworkKey(std::uint8_t networkNumber, const AntNetworkKey& key) override;
    void assignResponseFunction(ResponseFunction function, std::uint8_t* buffer) override;
    void assignChannelEventFunction(std::uint8_t channelNumber, ChannelEventFunction function,
                                    std::uint8_t* buffer) override;
    bool assignChannel(std::uint8_t channelNumber, std::uint8_t channelType, std::uint8_t networkNumber) override;
    bool setChannelId(std::uint8_t channelNumber, std::uint16_t deviceNumber, std::uint8_t deviceType,
                      std::uint8_t transmissionType) override;
    bool setChannelRfFrequency(std::uint8_t channelNumber, std::uint8_t rfFrequency) override;
    bool enableExtendedMessages(bool enable) override;
    bool openRxScanMode() override;
    bool closeChannel(std::uint8_t channelNumber) override;
    bool sendExtendedAcknowledgedData(std::uint8_t channelNumber,
                                      const std::array<std::uint8_t, extendedDataSize>& data) override;
    bool getDeviceUsbInfo(std::uint8_t usbDeviceNumber, UsbString& product, UsbString& serial) override;

    bool isOpen() const { return m_open.load(); }
    bool isGone() const { return m_gone.load(); }

private:
    static constexpr int channelCount = 8;

    bool send(std::uint8_t messageId, QByteArrayView content);
    // Counts a failed transfer; true when the stick is to be taken for gone.
    bool countFailure(std::atomic<int>& failures, AntUsbTransport::Status status, AntUsbTransport::Direction direction);
    void markGone(const char* reason);
    void readLoop();
    void deliver(const protocol::StickReport& report);
    void checkLiveness();
    void stopThreads();

    AntUsbTransport& m_transport;
    const util::time::Clock& m_clock;

    std::mutex m_writeMutex;
    std::mutex m_callbackMutex;
    ResponseFunction m_responseFunction = nullptr;
    std::uint8_t* m_responseBuffer = nullptr;
    std::array<ChannelEventFunction, channelCount> m_channelEventFunctions{};
    std::array<std::uint8_t*, channelCount> m_channelEventBuffers{};

    std::atomic<bool> m_open{false};
    std::atomic<bool> m_gone{false};
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_readFailures{0};
    std::atomic<int> m_writeFailures{0};
    std::atomic<std::uint64_t> m_livenessSent{0};
    std::atomic<std::uint64_t> m_livenessAnswered{0};
    // A stick that froze is reset when it is opened next.
    bool m_resetOnOpen = false;
    std::atomic<bool> m_froze{false};
    QByteArray m_product;
    QByteArray m_serial;

    protocol::SerialFrameDecoder m_decoder;
    std::thread m_reader;
    QThread* m_livenessThread = nullptr;
    QObject* m_livenessWorker = nullptr;
};

} // namespace velorin::ant
