#pragma once

#include "sensors/ant/antlibrary.h"
#include "sensors/antmessages.h"

#include <QByteArray>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace velorin::test {

// A scripted ANT stick behind the library seam. Calls are recorded as text
// ("init 0 57600", "setChannelId 0 0 0 0"); the network key is kept apart and
// never appears in that text. Reports reach the assigned callbacks from a worker
// thread of the fake's own, as a stick library's do: answers to the channel
// requests (automatically, or held until released), injected broadcasts and
// channel events, and acknowledgement outcomes. A stick can be unplugged and
// plugged in again.
//
// After a step, settle() lets the worker run dry and delivers the posted reports
// on the calling thread, over and over until the exchange comes to rest.
class FakeAntLibrary final : public ant::AntLibrary {
public:
    enum class KeyAnswer { Accept, Reject, Silent };

    FakeAntLibrary();
    ~FakeAntLibrary() override;

    // The library.
    bool init(std::uint8_t usbDeviceNumber, std::uint32_t baudRate) override;
    void close() override;
    bool resetSystem() override;
    bool setNetworkKey(std::uint8_t networkNumber, const ant::AntNetworkKey& key) override;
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

    // The script.
    // Unplugged: init fails, the USB information is gone and nothing more is reported.
    void unplug();
    void replug();
    void setNetworkKeyAnswer(KeyAnswer answer);
    // Off: answers to channel requests wait until releaseAnswer.
    void setAnswersAutomatically(bool automatic);
    int heldAnswers() const;
    // Sends the oldest held answer; false when none is held.
    bool releaseAnswer();
    void setUsbStrings(const QByteArray& product, const QByteArray& serial);

    // Reports, delivered from the worker thread while a stick is open.
    void injectResponse(std::uint8_t channelNumber, std::uint8_t messageId, const QByteArray& content);
    void injectChannelEvent(std::uint8_t channelNumber, std::uint8_t eventCode, const QByteArray& content = {});
    // Broadcast data with extended data: payload, flag byte, the sender's channel id.
    void injectBroadcast(std::uint8_t channelNumber, ant::ChannelId sender,
                         const ant::AntBroadcastMessage::Payload& payload);
    void completeTransmission(std::uint8_t channelNumber);
    void failTransmission(std::uint8_t channelNumber);
    // On: the target acknowledges every acknowledged page at once, and the page is
    // kept among the acknowledged sends. Off (the default): outcomes are scripted.
    void setAcknowledgeAutomatically(bool automatic);

    // One acknowledged page as the stick sent it: its channel, the target and the page.
    struct AcknowledgedSend {
        std::uint8_t channelNumber = 0;
        ant::ChannelId target;
        QByteArray page;
    };
    std::vector<AcknowledgedSend> acknowledgedSends() const;
    // Pages handed over for a channel the open stick was never asked to assign; a
    // stick refuses them, so none is acknowledged.
    std::vector<AcknowledgedSend> sendsToUnassignedChannels() const;

    // What the program did.
    QStringList calls() const;
    // The calls without the periodic USB information reads.
    QStringList requests() const;
    void clearCalls();
    std::optional<ant::AntNetworkKey> networkKey() const;
    bool isOpen() const;
    // The scanning channel is open (openRxScanMode since the stick was opened, reset or its
    // channel 0 closed): a real stick hears the devices around it only then.
    bool isScanning() const;

    // Runs the worker dry and delivers what it posted, until nothing moves any more.
    // False when the worker did not come to rest within a few seconds.
    [[nodiscard]] bool settle();

private:
    struct Report {
        bool isResponse;
        std::uint8_t channelNumber;
        std::uint8_t code;
        QByteArray content;
    };

    void record(const QString& call);
    void answer(std::uint8_t channelNumber, std::uint8_t answeredMessageId,
                std::uint8_t responseCode = 0);
    void enqueueLocked(Report report);
    void run();
    bool waitUntilIdle();
    std::uint64_t reportCount() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Report> m_queue;
    std::deque<Report> m_held;
    bool m_busy = false;
    std::uint64_t m_reported = 0;
    bool m_stopping = false;

    bool m_plugged = true;
    bool m_open = false;
    bool m_scanning = false;
    bool m_automatic = true;
    bool m_acknowledgeAutomatically = false;
    std::vector<AcknowledgedSend> m_acknowledgedSends;
    std::vector<AcknowledgedSend> m_unassignedSends;
    // Forgotten by the stick whenever it is opened or closed.
    std::set<std::uint8_t> m_assignedChannels;
    KeyAnswer m_keyAnswer = KeyAnswer::Accept;
    QByteArray m_product = "ANT USBStick2";
    QByteArray m_serial = "1234567890";
    ResponseFunction m_responseFunction = nullptr;
    std::uint8_t* m_responseBuffer = nullptr;
    ChannelEventFunction m_channelEventFunction = nullptr;
    std::uint8_t* m_channelEventBuffer = nullptr;
    QStringList m_calls;
    std::optional<ant::AntNetworkKey> m_networkKey;

    std::thread m_worker;
};

} // namespace velorin::test
