/*
 * Plays an ANT stick behind the USB transport interface, with one mutex over its state and one
 * condition variable to wake waiting threads. Written bytes are recorded, cut into frames and
 * handled at once; the answers gather in m_toHost, from which read() takes them. write() and
 * settle() wait until that buffer is empty and the reader is blocked in read() again, so a second
 * thread has to keep reading. Functions ending in Locked expect the caller to hold the mutex.
 */
#include "tests/support/simulatedantstick.h"

#include "sensors/ant/antprotocol.h"
#include "sensors/ant/antserialmessage.h"
#include "sensors/ant/antusblibrary.h"

#include <QCoreApplication>

#include <algorithm>

namespace velorin::test {

namespace {

using namespace ant::protocol;
using Status = ant::AntUsbTransport::Status;

constexpr std::uint16_t vendorId = 0x0fcf;
constexpr std::uint16_t productId = 0x1008;
constexpr int channelCount = 8;
// What a stick reports after a reset it was asked for.
constexpr std::uint8_t commandResetReason = 0x20;
constexpr std::uint8_t transferInProgress = 0x1f;
// Eight channels, three networks, and option bytes a stick of this kind reports.
const QByteArray capabilities = QByteArray::fromHex("080300ba3600");
// These limits do not follow the stick's clock: a wait for a reader that hangs ends after five
// real seconds, and a settle() that keeps finding new reads ends after 1000 rounds.
constexpr auto readerWait = std::chrono::seconds(5);
constexpr int settleRounds = 1000;

QByteArray bytesOf(std::initializer_list<std::uint8_t> bytes)
{
    QByteArray array;
    for (const std::uint8_t byte : bytes)
        array.append(char(byte));
    return array;
}

std::uint8_t byteAt(const QByteArray& content, int index)
{
    return index < content.size() ? std::uint8_t(content[index]) : 0;
}

} // namespace

SimulatedAntStick::SimulatedAntStick(const util::time::Clock& clock)
    : m_clock(clock)
{
}

SimulatedAntStick::~SimulatedAntStick() = default;

bool SimulatedAntStick::open(std::span<const UsbId> ids, bool resetFirst)
{
    std::lock_guard lock(m_mutex);
    ++m_opens;
    const bool asked = std::any_of(ids.begin(), ids.end(), [](const UsbId& id) {
        return id.vendorId == vendorId && id.productId == productId;
    });
    if (!asked || !m_plugged)
        return false;
    if (resetFirst) {
        // A USB reset brings a frozen stick back; what it knew is gone with it.
        ++m_usbResets;
        m_frozen = false;
        forgetLocked();
        m_toHost.clear();
    }
    m_handleOpen = true;
    // Ties the handle to the present span: opened in span 0, it is dead once replug() has moved
    // the span to 1, although m_handleOpen is still true.
    m_handleSpan = m_span;
    m_inStalled = false;
    m_failuresInARow = 0;
    m_fromHost.clear();
    m_changed.notify_all();
    return true;
}

void SimulatedAntStick::close()
{
    std::lock_guard lock(m_mutex);
    m_handleOpen = false;
    // Lets a read() blocked on another thread return Gone, and ends a wait in write() or settle(),
    // since a dead link counts as idle.
    m_changed.notify_all();
}

Status SimulatedAntStick::write(QByteArrayView bytes, std::chrono::milliseconds)
{
    std::unique_lock lock(m_mutex);
    if (!linkAliveLocked())
        return Status::Gone;
    m_writes.append(bytes.toByteArray());
    if (m_frozen)
        return Status::Ok;
    const bool answered = [&] {
        // Handling a frame only appends to this buffer, so a changed size means an answer. An
        // accepted page adds nothing, and its write returns without waiting.
        const qsizetype waitingBefore = m_toHost.size();
        m_fromHost.append(bytes);
        while (const std::optional<SerialFrame> frame = m_fromHost.next())
            handleLocked(*frame);
        return m_toHost.size() != waitingBefore;
    }();
    if (answered) {
        m_changed.notify_all();
        // The wait releases the mutex, without which the reader could not fetch the answer. The
        // write reports Ok even when the time runs out.
        m_changed.wait_for(lock, readerWait, [this] { return idleLocked(); });
    }
    return Status::Ok;
}

Status SimulatedAntStick::read(QByteArray& bytes, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    bytes.clear();
    if (!linkAliveLocked())
        return Status::Gone;
    if (m_inStalled || m_failingReads > 0) {
        // After failReads(2, Stalled) the first read lowers the count to 1 and sets the stall.
        // Later reads return Stalled without counting down until clearStall(In) or open(), and the
        // read after that uses up the last failure.
        if (!m_inStalled)
            --m_failingReads;
        m_inStalled = m_inStalled || m_readFailure == Status::Stalled;
        ++m_failuresInARow;
        m_changed.notify_all();
        return m_inStalled ? Status::Stalled : m_readFailure;
    }
    m_failuresInARow = 0;
    // Together with an empty m_toHost this shows that the reader has dealt with the earlier bytes
    // and come back, so the waiters are woken before this thread sleeps.
    m_readerWaiting = true;
    m_changed.notify_all();
    // failReads() ends the wait too: with no bytes there, this read returns TimedOut and the next
    // one takes the failure.
    m_changed.wait_for(lock, timeout, [this] { return !linkAliveLocked() || !m_toHost.isEmpty() || m_failingReads > 0; });
    m_readerWaiting = false;
    if (!linkAliveLocked())
        return Status::Gone;
    if (m_toHost.isEmpty())
        return Status::TimedOut;
    // With 9 bytes waiting and a chunk size of 4, three reads return 4, 4 and 1 bytes.
    const qsizetype size = m_readChunkSize > 0 ? std::min<qsizetype>(m_readChunkSize, m_toHost.size()) : m_toHost.size();
    bytes = m_toHost.left(size);
    m_toHost.remove(0, size);
    // Timeouts are not counted, so an idle reader does not keep settle() going.
    ++m_reads;
    return Status::Ok;
}

bool SimulatedAntStick::clearStall(Direction direction)
{
    std::lock_guard lock(m_mutex);
    if (!linkAliveLocked())
        return false;
    ++m_clearedStalls;
    if (direction == Direction::In)
        m_inStalled = false;
    return true;
}

QByteArray SimulatedAntStick::productString() const
{
    return "ANT USBStick2";
}

QByteArray SimulatedAntStick::serialString() const
{
    return "123456";
}

void SimulatedAntStick::unplug()
{
    std::lock_guard lock(m_mutex);
    m_plugged = false;
    m_frozen = false;
    m_toHost.clear();
    forgetLocked();
    m_changed.notify_all();
}

void SimulatedAntStick::replug()
{
    std::lock_guard lock(m_mutex);
    m_plugged = true;
    ++m_span;
    forgetLocked();
    m_changed.notify_all();
}

void SimulatedAntStick::freeze()
{
    std::lock_guard lock(m_mutex);
    m_frozen = true;
}

void SimulatedAntStick::setAcknowledging(bool acknowledging)
{
    std::lock_guard lock(m_mutex);
    m_acknowledging = acknowledging;
}

void SimulatedAntStick::setReadChunkSize(int bytes)
{
    std::lock_guard lock(m_mutex);
    m_readChunkSize = bytes;
}

void SimulatedAntStick::injectBytes(const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    if (!linkAliveLocked())
        return;
    // A freeze does not hold these bytes back, unlike those of broadcast().
    m_toHost.append(bytes);
    m_changed.notify_all();
}

void SimulatedAntStick::failReads(int count, Status status)
{
    std::lock_guard lock(m_mutex);
    m_failingReads = count;
    m_readFailure = status;
    m_changed.notify_all();
}

void SimulatedAntStick::broadcast(const ant::AntBroadcastMessage& message)
{
    const ant::ChannelId sender = message.channelId();
    std::lock_guard lock(m_mutex);
    if (!linkAliveLocked() || m_frozen)
        return;
    for (auto& [number, channel] : m_channels) {
        if (!channel.inFlight || m_pages[*channel.inFlight].target != sender)
            continue;
        // m_pages only grows, so the index in inFlight stays valid. Clearing it frees the channel
        // for the next page.
        Page& page = m_pages[*channel.inFlight];
        channel.inFlight.reset();
        if (m_acknowledging)
            page.acknowledgedAt = m_clock.steadyNow();
        else
            page.failed = true;
        sendLocked(channelResponseMessage,
                   bytesOf({number, channelEventId, m_acknowledging ? eventTransferTxCompleted : eventTransferTxFailed}));
    }
    const auto scanner = m_channels.find(0);
    if (scanner == m_channels.end() || !scanner->second.open)
        return;
    // The content is channel number 0 and the payload, followed, when extended messages are on, by
    // the flag byte and the sender's id.
    QByteArray content(1, '\0');
    content.append(message.payloadBytes());
    if (m_extendedMessages) {
        content.append(char(channelIdFlag));
        content.append(sender.toBytes());
    }
    sendLocked(broadcastDataMessage, content);
}

void SimulatedAntStick::handleLocked(const SerialFrame& frame)
{
    const QByteArray content = frame.content.view().toByteArray();
    const std::uint8_t channelNumber = byteAt(content, 0);
    const bool validChannel = channelNumber < channelCount;
    // The lookup creates a blank entry for a channel not seen before. It is unassigned, so
    // commands that need an assigned channel are still refused; numbers from 8 up get no entry.
    Channel* channel = validChannel ? &m_channels[channelNumber] : nullptr;
    const auto answer = [&](bool allowed) {
        respondLocked(channelNumber, frame.messageId, allowed ? responseNoError : channelInWrongState);
    };

    switch (frame.messageId) {
    case resetSystemMessage:
        forgetLocked();
        sendLocked(startupMessage, bytesOf({commandResetReason}));
        break;
    case networkKeyMessage:
        if (content.size() != 9) {
            respondLocked(channelNumber, frame.messageId, invalidMessage);
            break;
        }
        m_networkKey.emplace();
        std::copy(content.begin() + 1, content.end(), m_networkKey->begin());
        m_keyAcceptedTimes.emplace_back(m_span, m_clock.steadyNow());
        respondLocked(channelNumber, frame.messageId, responseNoError);
        break;
    case assignChannelMessage:
        // Answered before the flag changes: the first assignment gets responseNoError and a second
        // one channelInWrongState. With the flag set first, both would be refused.
        answer(channel && !channel->assigned);
        if (channel)
            channel->assigned = true;
        break;
    case channelIdMessage:
        if (channel && channel->assigned && content.size() >= 5)
            channel->id = ant::ChannelId::fromBytes(content.mid(1, ant::ChannelId::byteSize));
        answer(channel && channel->assigned);
        break;
    case channelRfFrequencyMessage:
        answer(channel && channel->assigned);
        break;
    case extendedMessagesMessage:
        m_extendedMessages = byteAt(content, 1) != 0;
        answer(true);
        break;
    case openRxScanModeMessage: {
        // Scanning uses channel 0 whatever number the message carries.
        Channel& scanner = m_channels[0];
        answer(scanner.assigned && !scanner.open);
        scanner.open = scanner.assigned;
        break;
    }
    case closeChannelMessage:
        answer(channel && channel->open);
        if (channel && channel->open) {
            channel->open = false;
            // An accepted close gives two messages, the response and then this event. The channel
            // stays assigned, so a new scan needs no new assignment.
            sendLocked(channelResponseMessage, bytesOf({channelNumber, channelEventId, eventChannelClosed}));
        }
        break;
    case extendedAcknowledgedDataMessage: {
        // Built before the check so that a refused page is kept with its target and time as well.
        // An accepted page gets no answer here, as its outcome waits for broadcast(). A second
        // page on a busy channel gets transferInProgress, one on an unassigned channel
        // channelInWrongState.
        const Page page{m_span, channelNumber, ant::ChannelId::fromBytes(content.mid(1, ant::ChannelId::byteSize)),
                        content.mid(1 + ant::ChannelId::byteSize), m_clock.steadyNow(), std::nullopt, false};
        if (!channel || !channel->assigned || channel->inFlight) {
            m_refusedPages.push_back(page);
            respondLocked(channelNumber, frame.messageId,
                          channel && channel->inFlight ? transferInProgress : channelInWrongState);
            break;
        }
        // Taken before the page is added: with 3 pages stored, the new one lands at index 3.
        channel->inFlight = m_pages.size();
        m_pages.push_back(page);
        break;
    }
    case requestMessage:
        if (byteAt(content, 1) == capabilitiesMessage)
            sendLocked(capabilitiesMessage, capabilities);
        else
            respondLocked(channelNumber, frame.messageId, invalidMessage);
        break;
    default:
        respondLocked(channelNumber, frame.messageId, invalidMessage);
        break;
    }
}

void SimulatedAntStick::sendLocked(std::uint8_t messageId, const QByteArray& content)
{
    m_toHost.append(serialMessage(messageId, content));
    m_changed.notify_all();
}

void SimulatedAntStick::respondLocked(std::uint8_t channelNumber, std::uint8_t messageId, std::uint8_t code)
{
    sendLocked(channelResponseMessage, bytesOf({channelNumber, messageId, code}));
}

// Shared by the reset command, the USB reset, unplug() and replug(). The recorded pages, writes
// and key times stay, so a test can still read them afterwards.
void SimulatedAntStick::forgetLocked()
{
    // Pages still waiting for their target never get an outcome: they were in flight.
    m_channels.clear();
    m_extendedMessages = false;
}

std::vector<SimulatedAntStick::Page> SimulatedAntStick::pages(std::size_t from) const
{
    std::lock_guard lock(m_mutex);
    // The cap turns a start past the end into an empty list. The result is a copy, which later
    // writes do not change.
    return {m_pages.begin() + qsizetype(std::min(from, m_pages.size())), m_pages.end()};
}

std::vector<SimulatedAntStick::Page> SimulatedAntStick::refusedPages() const
{
    std::lock_guard lock(m_mutex);
    return m_refusedPages;
}

QList<QByteArray> SimulatedAntStick::writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

void SimulatedAntStick::clearWrites()
{
    std::lock_guard lock(m_mutex);
    m_writes.clear();
}

int SimulatedAntStick::span() const
{
    std::lock_guard lock(m_mutex);
    return m_span;
}

std::vector<std::pair<int, util::time::DurationType>> SimulatedAntStick::keyAcceptedTimes() const
{
    std::lock_guard lock(m_mutex);
    return m_keyAcceptedTimes;
}

std::optional<ant::AntNetworkKey> SimulatedAntStick::networkKey() const
{
    std::lock_guard lock(m_mutex);
    return m_networkKey;
}

int SimulatedAntStick::opens() const
{
    std::lock_guard lock(m_mutex);
    return m_opens;
}

int SimulatedAntStick::usbResets() const
{
    std::lock_guard lock(m_mutex);
    return m_usbResets;
}

int SimulatedAntStick::clearedStalls() const
{
    std::lock_guard lock(m_mutex);
    return m_clearedStalls;
}

bool SimulatedAntStick::isScanning() const
{
    std::lock_guard lock(m_mutex);
    const auto scanner = m_channels.find(0);
    return scanner != m_channels.end() && scanner->second.open;
}

bool SimulatedAntStick::readerFailedOut() const
{
    std::lock_guard lock(m_mutex);
    return linkAliveLocked() && failedOutLocked();
}

// Repeats until delivering the posted events leads to no further read with bytes. Say m_reads is 7
// and a delivered event makes the driver write a request: the answer is read, the count becomes 8,
// and another round delivers that too. Events are sent for the calling thread only, so this
// belongs on the thread of the objects that receive them.
bool SimulatedAntStick::settle()
{
    for (int round = 0; round < settleRounds; ++round) {
        std::uint64_t readsBefore = 0;
        {
            std::unique_lock lock(m_mutex);
            if (!m_changed.wait_for(lock, readerWait, [this] { return idleLocked(); }))
                return false;
            readsBefore = m_reads;
        }
        // Runs without the mutex, since a handler may call write(), which locks it, and one thread
        // cannot lock a std::mutex twice.
        QCoreApplication::sendPostedEvents();
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, readerWait, [this] { return idleLocked(); }))
            return false;
        if (m_reads == readsBefore)
            return true;
    }
    return false;
}

} // namespace velorin::test
