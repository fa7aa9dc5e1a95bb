#pragma once

#include "core/clock.h"
#include "sensors/ant/antframedecoder.h"
#include "sensors/ant/antlibrary.h"
#include "sensors/ant/antusblibrary.h"
#include "sensors/ant/antusbtransport.h"
#include "sensors/antmessages.h"

#include <QByteArray>
#include <QList>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace velorin::test {

// An ANT USB stick (0fcf:1008) on the other side of the USB link, speaking the
// stick's serial protocol byte by byte: it answers a reset with its start-up
// message, takes the network key, assigns and sets up channels, opens the scanning
// channel, and hands acknowledged pages to their targets. A page's outcome comes
// with the target's next broadcast, as on the air. Devices in range are heard
// through broadcast(). The stick can be pulled out and plugged in again (then it has
// forgotten everything and the handle opened before is dead), and can freeze: it
// takes bytes and answers nothing until a USB reset.
//
// The driver's reader thread reads it. A write that makes the stick answer returns
// once the reader has taken the answer and come back for more, as a real stick
// answers well within the time the next request takes; settle() waits likewise and
// delivers what the reader posted.
class SimulatedAntStick final : public ant::AntUsbTransport {
public:
    explicit SimulatedAntStick(const util::time::Clock& clock);
    ~SimulatedAntStick() override;

    // The link.
    bool open(std::span<const UsbId> ids, bool resetFirst) override;
    Status write(QByteArrayView bytes, std::chrono::milliseconds timeout) override;
    Status read(QByteArray& bytes, std::chrono::milliseconds timeout) override;
    bool clearStall(Direction direction) override;
    QByteArray productString() const override;
    QByteArray serialString() const override;
    void close() override;

    // The script.
    void unplug();
    void replug();
    void freeze();
    // Targets acknowledge pages (the default) or let them fail.
    void setAcknowledging(bool acknowledging);
    // At most this many bytes per read, so messages arrive split; 0 for all waiting
    // bytes at once, several messages in one read.
    void setReadChunkSize(int bytes);
    // Raw bytes towards the program, such as garbage on the line.
    void injectBytes(const QByteArray& bytes);
    // The next reads fail with this status (a stall stays until cleared).
    void failReads(int count, Status status);
    // A device in range sends a page: the outcome of a page waiting for it goes
    // first, then the scanning channel hears the page.
    void broadcast(const ant::AntBroadcastMessage& message);

    // What the stick saw.
    struct Page {
        int span = 0;
        std::uint8_t channelNumber = 0;
        ant::ChannelId target;
        QByteArray page;
        util::time::DurationType writtenAt{};
        std::optional<util::time::DurationType> acknowledgedAt;
        bool failed = false;
    };
    // Acknowledged pages the stick accepted, in the order written, from the given one on.
    std::vector<Page> pages(std::size_t from = 0) const;
    // Pages refused: their channel was not assigned, or a page was still in flight.
    std::vector<Page> refusedPages() const;
    // Each write as it came over the link.
    QList<QByteArray> writes() const;
    void clearWrites();
    // The plugged-in span, counted from 0 and moved on by every replug.
    int span() const;
    // When the stick took the network key: the span and the steady time.
    std::vector<std::pair<int, util::time::DurationType>> keyAcceptedTimes() const;
    std::optional<ant::AntNetworkKey> networkKey() const;
    int opens() const;
    int usbResets() const;
    int clearedStalls() const;
    bool isScanning() const;

    // Lets the reader take every waiting byte and delivers what it posted, until
    // nothing moves any more. False when the reader did not come for the bytes
    // within a few seconds.
    [[nodiscard]] bool settle();
    // The reader's reads failed so often in a row on the open handle that the
    // driver gives up on the stick. settle() no longer waits for the reader then,
    // and cannot see when the driver has acted on the last failure: a test waits
    // for that on the driver before it moves the clock on.
    bool readerFailedOut() const;

private:
    struct Channel {
        bool assigned = false;
        bool open = false;
        ant::ChannelId id;
        // The page waiting for its target, an index into m_pages.
        std::optional<std::size_t> inFlight;
    };

    void handleLocked(const ant::protocol::SerialFrame& frame);
    void sendLocked(std::uint8_t messageId, const QByteArray& content);
    void respondLocked(std::uint8_t channelNumber, std::uint8_t messageId, std::uint8_t code);
    void forgetLocked();
    bool linkAliveLocked() const { return m_plugged && m_handleOpen && m_handleSpan == m_span; }
    // The driver's reader gives up after so many failed reads in a row.
    bool failedOutLocked() const { return m_failuresInARow >= ant::AntUsbLibrary::ioErrorLimit; }
    bool idleLocked() const
    {
        // A reader that gave up is not waited for.
        return !linkAliveLocked() || failedOutLocked() || (m_toHost.isEmpty() && m_readerWaiting);
    }

    const util::time::Clock& m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;

    bool m_plugged = true;
    bool m_frozen = false;
    bool m_handleOpen = false;
    int m_handleSpan = 0;
    int m_span = 0;
    bool m_readerWaiting = false;
    int m_failuresInARow = 0;
    std::uint64_t m_reads = 0;
    int m_failingReads = 0;
    Status m_readFailure = Status::Failed;
    bool m_inStalled = false;
    int m_readChunkSize = 0;
    bool m_acknowledging = true;
    int m_opens = 0;
    int m_usbResets = 0;
    int m_clearedStalls = 0;

    QByteArray m_toHost;
    ant::protocol::SerialFrameDecoder m_fromHost;
    QList<QByteArray> m_writes;

    std::map<std::uint8_t, Channel> m_channels;
    bool m_extendedMessages = false;
    std::optional<ant::AntNetworkKey> m_networkKey;
    std::vector<Page> m_pages;
    std::vector<Page> m_refusedPages;
    std::vector<std::pair<int, util::time::DurationType>> m_keyAcceptedTimes;
};

} // namespace velorin::test
