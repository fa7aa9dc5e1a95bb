/*
 * Plays an ANT stick and its library in memory: requests are logged as text and answered through
 * the callbacks the program registered. Requests and test controls put reports into a queue, and a
 * worker thread delivers them one at a time, as the real library calls back from a thread of its
 * own. One mutex guards the whole state, but it is released while a callback runs. Nothing is
 * reported unless the library is open and the stick plugged in. Tests call settle() to let reports
 * and the Qt events they cause come to rest.
 */
#include "tests/support/fakeantlibrary.h"

#include "sensors/ant/antprotocol.h"

#include <QCoreApplication>

#include <chrono>
#include <cstring>

namespace velorin::test {

namespace {

using namespace ant::protocol;

// Builds from a list and not from a C string, so zero bytes such as channel 0 are kept.
QByteArray bytesOf(std::initializer_list<std::uint8_t> bytes)
{
    QByteArray array;
    for (const std::uint8_t byte : bytes)
        array.append(char(byte));
    return array;
}

// Bounds one wait for the worker, so a callback that never returns fails a test instead of hanging
// it.
constexpr auto restTimeout = std::chrono::seconds(5);
// Bounds settle() when each round of events keeps causing new reports.
constexpr int settleRounds = 1000;

} // namespace

// The worker may enter run() before the constructor is done, so the members it uses must be
// declared before m_worker.
FakeAntLibrary::FakeAntLibrary()
    : m_worker([this] { run(); })
{
}

// Reports still queued are dropped; a callback under way is waited for by the join. The lock is
// given up before that, since the worker needs it to see m_stopping.
FakeAntLibrary::~FakeAntLibrary()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_worker.join();
}

// Takes the lock itself, so it is called before a method takes its own, as is done in
// sendExtendedAcknowledgedData().
void FakeAntLibrary::record(const QString& call)
{
    std::lock_guard lock(m_mutex);
    m_calls.append(call);
}

// Opens for any device number as long as the stick is plugged in; otherwise the library ends
// closed and the result is false. Channels and scanning from an earlier session are forgotten.
bool FakeAntLibrary::init(std::uint8_t usbDeviceNumber, std::uint32_t baudRate)
{
    std::lock_guard lock(m_mutex);
    m_calls.append(QStringLiteral("init %1 %2").arg(usbDeviceNumber).arg(baudRate));
    m_open = m_plugged;
    m_scanning = false;
    m_assignedChannels.clear();
    return m_open;
}

// Must not be called from a callback: m_busy is cleared only after the callback returns, so the
// wait would never end. The wait gives up the mutex meanwhile, which lets the worker take it and
// finish.
void FakeAntLibrary::close()
{
    std::unique_lock lock(m_mutex);
    m_calls.append(QStringLiteral("close"));
    m_open = false;
    m_scanning = false;
    m_assignedChannels.clear();
    m_queue.clear();
    m_held.clear();
    m_responseFunction = nullptr;
    m_channelEventFunction = nullptr;
    // A callback under way finishes before close returns, as the library promises.
    m_idle.wait(lock, [this] { return !m_busy; });
}

// The start-up message goes straight to the queue, so it arrives even while
// setAnswersAutomatically(false) holds other answers back. Assigned channels are left as they are.
bool FakeAntLibrary::resetSystem()
{
    std::lock_guard lock(m_mutex);
    m_calls.append(QStringLiteral("resetSystem"));
    m_scanning = false;
    if (!m_open || !m_plugged)
        return false;
    // A stick announces itself after a reset with a start-up message.
    enqueueLocked({true, 0, startupMessage, QByteArray(1, '\0')});
    return true;
}

bool FakeAntLibrary::setNetworkKey(std::uint8_t networkNumber, const ant::AntNetworkKey& key)
{
    std::lock_guard lock(m_mutex);
    m_calls.append(QStringLiteral("setNetworkKey %1").arg(networkNumber));
    // Kept even when the library is closed, so networkKey() tells what was asked last.
    m_networkKey = key;
    // An open library accepts the request even when no answer will follow, so the caller learns of
    // the silence only by waiting.
    if (!m_open || !m_plugged || m_keyAnswer == KeyAnswer::Silent)
        return m_open;
    const std::uint8_t code = m_keyAnswer == KeyAnswer::Accept ? responseNoError : invalidMessage;
    // Same layout as in answer(): the number, the message answered, the code. This one is not held
    // back by setAnswersAutomatically(false).
    enqueueLocked({true, networkNumber, channelResponseMessage,
                   bytesOf({networkNumber, networkKeyMessage, code})});
    return true;
}

// The buffer stays the caller's. run() writes messageBufferSize bytes into it for each response,
// so it must be that large and live until close() or until another is assigned.
void FakeAntLibrary::assignResponseFunction(ResponseFunction function, std::uint8_t* buffer)
{
    std::lock_guard lock(m_mutex);
    m_calls.append(QStringLiteral("assignResponseFunction"));
    m_responseFunction = function;
    m_responseBuffer = buffer;
}

void FakeAntLibrary::assignChannelEventFunction(std::uint8_t channelNumber, ChannelEventFunction function,
                                                std::uint8_t* buffer)
{
    std::lock_guard lock(m_mutex);
    m_calls.append(QStringLiteral("assignChannelEventFunction %1").arg(channelNumber));
    // One buffer and one function serve every channel here, as in the program.
    m_channelEventFunction = function;
    m_channelEventBuffer = buffer;
}

// The result is true even without a stick; the caller notices from the answer that does not come.
// The other channel set-up requests work the same way.
bool FakeAntLibrary::assignChannel(std::uint8_t channelNumber, std::uint8_t channelType, std::uint8_t networkNumber)
{
    record(QStringLiteral("assignChannel %1 %2 %3").arg(channelNumber).arg(channelType).arg(networkNumber));
    {
        // In a scope of its own, so the lock is free again when answer() takes it.
        std::lock_guard lock(m_mutex);
        if (m_open && m_plugged)
            m_assignedChannels.insert(channelNumber);
    }
    answer(channelNumber, assignChannelMessage);
    return true;
}

bool FakeAntLibrary::setChannelId(std::uint8_t channelNumber, std::uint16_t deviceNumber, std::uint8_t deviceType,
                                  std::uint8_t transmissionType)
{
    record(QStringLiteral("setChannelId %1 %2 %3 %4")
               .arg(channelNumber)
               .arg(deviceNumber)
               .arg(deviceType)
               .arg(transmissionType));
    answer(channelNumber, channelIdMessage);
    return true;
}

bool FakeAntLibrary::setChannelRfFrequency(std::uint8_t channelNumber, std::uint8_t rfFrequency)
{
    record(QStringLiteral("setChannelRfFrequency %1 %2").arg(channelNumber).arg(rfFrequency));
    answer(channelNumber, channelRfFrequencyMessage);
    return true;
}

// Concerns no single channel, so the answer names channel 0, as for openRxScanMode().
bool FakeAntLibrary::enableExtendedMessages(bool enable)
{
    record(QStringLiteral("enableExtendedMessages %1").arg(int(enable)));
    answer(0, extendedMessagesMessage);
    return true;
}

bool FakeAntLibrary::openRxScanMode()
{
    record(QStringLiteral("openRxScanMode"));
    {
        std::lock_guard lock(m_mutex);
        // Set before the answer is queued, so code that reacts to the answer already finds
        // isScanning() true.
        m_scanning = m_open && m_plugged;
    }
    answer(0, openRxScanModeMessage);
    return true;
}

// Closing channel 0 ends the scan; other numbers leave it running. The channel stays assigned and
// can still be sent to.
bool FakeAntLibrary::closeChannel(std::uint8_t channelNumber)
{
    record(QStringLiteral("closeChannel %1").arg(channelNumber));
    if (channelNumber == 0) {
        std::lock_guard lock(m_mutex);
        m_scanning = false;
    }
    answer(channelNumber, closeChannelMessage);
    return true;
}

bool FakeAntLibrary::sendExtendedAcknowledgedData(std::uint8_t channelNumber,
                                                  const std::array<std::uint8_t, extendedDataSize>& data)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    record(QStringLiteral("sendExtendedAcknowledgedData %1 %2").arg(channelNumber).arg(QString::fromLatin1(bytes.toHex())));
    std::lock_guard lock(m_mutex);
    if (!m_open || !m_plugged)
        return false;
    // The first ChannelId::byteSize bytes name the device addressed, and the rest is the payload.
    const AcknowledgedSend send{channelNumber, ant::ChannelId::fromBytes(bytes.left(ant::ChannelId::byteSize)),
                                bytes.mid(ant::ChannelId::byteSize)};
    // A send to a channel never assigned is refused and kept apart, so a test can find it with
    // sendsToUnassignedChannels().
    if (!m_assignedChannels.contains(channelNumber)) {
        m_unassignedSends.push_back(send);
        return false;
    }
    // With automatic acknowledgement off the send is accepted but gets no event and is not listed
    // in acknowledgedSends(); the test ends it with completeTransmission() or failTransmission().
    if (!m_acknowledgeAutomatically)
        return true;
    m_acknowledgedSends.push_back(send);
    enqueueLocked({false, channelNumber, eventTransferTxCompleted, QByteArray(1, char(channelNumber))});
    return true;
}

// Needs a plugged stick but no open library, so it can be asked before init().
bool FakeAntLibrary::getDeviceUsbInfo(std::uint8_t usbDeviceNumber, UsbString& product, UsbString& serial)
{
    std::lock_guard lock(m_mutex);
    m_calls.append(QStringLiteral("getDeviceUsbInfo %1").arg(usbDeviceNumber));
    if (!m_plugged)
        return false;
    // Zeros first, so a string shorter than its buffer ends in zeros; a longer one is cut to the
    // buffer's size.
    product.fill('\0');
    serial.fill('\0');
    std::memcpy(product.data(), m_product.constData(), std::min<std::size_t>(m_product.size(), product.size()));
    std::memcpy(serial.data(), m_serial.constData(), std::min<std::size_t>(m_serial.size(), serial.size()));
    return true;
}

// Leaves m_open alone: the program is not told, its requests just go unanswered. A callback
// already running still finishes.
void FakeAntLibrary::unplug()
{
    std::lock_guard lock(m_mutex);
    m_plugged = false;
    m_queue.clear();
    m_held.clear();
}

// As unplug() kept the open state, the assigned channels and the scan, a library not closed
// meanwhile goes on from there without a new init().
void FakeAntLibrary::replug()
{
    std::lock_guard lock(m_mutex);
    m_plugged = true;
}

void FakeAntLibrary::setNetworkKeyAnswer(KeyAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_keyAnswer = answer;
}

// Affects later answers only: turning it on again does not send those already held, which still
// wait for releaseAnswer().
void FakeAntLibrary::setAnswersAutomatically(bool automatic)
{
    std::lock_guard lock(m_mutex);
    m_automatic = automatic;
}

int FakeAntLibrary::heldAnswers() const
{
    std::lock_guard lock(m_mutex);
    return int(m_held.size());
}

// Hands over the oldest held answer, keeping the order of the requests. It needs no check for an
// open library, since close() and unplug() empty the held answers.
bool FakeAntLibrary::releaseAnswer()
{
    std::lock_guard lock(m_mutex);
    if (m_held.empty())
        return false;
    Report report = std::move(m_held.front());
    m_held.pop_front();
    m_queue.push_back(std::move(report));
    m_wake.notify_all();
    return true;
}

void FakeAntLibrary::setUsbStrings(const QByteArray& product, const QByteArray& serial)
{
    std::lock_guard lock(m_mutex);
    m_product = product;
    m_serial = serial;
}

// Like the other inject methods, this is dropped silently while the library is closed or the stick
// unplugged.
void FakeAntLibrary::injectResponse(std::uint8_t channelNumber, std::uint8_t messageId, const QByteArray& content)
{
    std::lock_guard lock(m_mutex);
    enqueueLocked({true, channelNumber, messageId, content});
}

void FakeAntLibrary::injectChannelEvent(std::uint8_t channelNumber, std::uint8_t eventCode, const QByteArray& content)
{
    std::lock_guard lock(m_mutex);
    // Empty content stands for an event without data, which still carries its channel number as
    // the first byte.
    enqueueLocked({false, channelNumber, eventCode, content.isEmpty() ? QByteArray(1, char(channelNumber)) : content});
}

void FakeAntLibrary::injectBroadcast(std::uint8_t channelNumber, ant::ChannelId sender,
                                     const ant::AntBroadcastMessage::Payload& payload)
{
    // An extended broadcast is laid out as channel number, payload, flag and sender id. The flag
    // says that an id follows, so it has to stand between the two.
    QByteArray content(1, char(channelNumber));
    content.append(reinterpret_cast<const char*>(payload.data()), qsizetype(payload.size()));
    content.append(char(channelIdFlag));
    content.append(sender.toBytes());
    injectChannelEvent(channelNumber, extendedBroadcastData, content);
}

void FakeAntLibrary::completeTransmission(std::uint8_t channelNumber)
{
    injectChannelEvent(channelNumber, eventTransferTxCompleted);
}

void FakeAntLibrary::failTransmission(std::uint8_t channelNumber)
{
    injectChannelEvent(channelNumber, eventTransferTxFailed);
}

void FakeAntLibrary::setAcknowledgeAutomatically(bool automatic)
{
    std::lock_guard lock(m_mutex);
    m_acknowledgeAutomatically = automatic;
}

std::vector<FakeAntLibrary::AcknowledgedSend> FakeAntLibrary::acknowledgedSends() const
{
    std::lock_guard lock(m_mutex);
    return m_acknowledgedSends;
}

std::vector<FakeAntLibrary::AcknowledgedSend> FakeAntLibrary::sendsToUnassignedChannels() const
{
    std::lock_guard lock(m_mutex);
    return m_unassignedSends;
}

QStringList FakeAntLibrary::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

// Works on a copy, so calls() still holds the getDeviceUsbInfo entries filtered out here.
QStringList FakeAntLibrary::requests() const
{
    QStringList requests = calls();
    requests.removeIf([](const QString& call) { return call.startsWith(QLatin1String("getDeviceUsbInfo")); });
    return requests;
}

void FakeAntLibrary::clearCalls()
{
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

std::optional<ant::AntNetworkKey> FakeAntLibrary::networkKey() const
{
    std::lock_guard lock(m_mutex);
    return m_networkKey;
}

bool FakeAntLibrary::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

bool FakeAntLibrary::isScanning() const
{
    std::lock_guard lock(m_mutex);
    // The flag outlives an unplugging, so the stick's state is asked as well.
    return m_scanning && m_open && m_plugged;
}

// Takes the lock itself, so callers must have released theirs. An answer to setChannelId on
// channel 2 holds 2, channelIdMessage and the code, in that order.
void FakeAntLibrary::answer(std::uint8_t channelNumber, std::uint8_t answeredMessageId, std::uint8_t responseCode)
{
    std::lock_guard lock(m_mutex);
    if (!m_open || !m_plugged)
        return;
    Report report{true, channelNumber, channelResponseMessage,
                  bytesOf({channelNumber, answeredMessageId, responseCode})};
    if (m_automatic)
        enqueueLocked(std::move(report));
    else
        m_held.push_back(std::move(report));
}

// The caller holds m_mutex. The check here covers the inject methods, which do not look at the
// state themselves.
void FakeAntLibrary::enqueueLocked(Report report)
{
    if (!m_open || !m_plugged)
        return;
    m_queue.push_back(std::move(report));
    m_wake.notify_all();
}

void FakeAntLibrary::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Checked before the queue, so stopping wins over reports still waiting.
        if (m_stopping)
            return;
        const Report report = std::move(m_queue.front());
        m_queue.pop_front();
        // Copied under the lock, because close() may clear the members while this report is being
        // delivered.
        const ResponseFunction responseFunction = m_responseFunction;
        const ChannelEventFunction channelEventFunction = m_channelEventFunction;
        std::uint8_t* buffer = report.isResponse ? m_responseBuffer : m_channelEventBuffer;
        // With nobody to call, the report is dropped and not counted. Waiters are still woken, as
        // the queue may have just become empty.
        if ((report.isResponse ? !responseFunction : !channelEventFunction) || !buffer) {
            m_idle.notify_all();
            continue;
        }
        // Set before the lock is released; otherwise a waiter could see an empty queue and take
        // the worker for idle while a callback is about to run.
        m_busy = true;
        // Released so that the callback can make new requests, which take this lock.
        lock.unlock();

        // Cleared whole, so a short report leaves no bytes of the one before. The next report
        // reuses the buffer, so a callback must take what it needs before it returns.
        std::memset(buffer, 0, messageBufferSize);
        std::memcpy(buffer, report.content.constData(), std::min<std::size_t>(report.content.size(), messageBufferSize));
        if (report.isResponse)
            responseFunction(report.channelNumber, report.code);
        else
            channelEventFunction(report.channelNumber, report.code);

        lock.lock();
        // Counted in the same locked stretch that clears m_busy, so whoever sees the worker idle
        // sees this report counted.
        ++m_reported;
        m_busy = false;
        m_idle.notify_all();
    }
}

// Answers held back do not count as work: with some still held this is true once the queue is
// empty and no callback runs.
bool FakeAntLibrary::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, restTimeout, [this] { return m_queue.empty() && !m_busy; });
}

// Call it in the thread where the receivers live, since sendPostedEvents() serves the calling
// thread. If delivering events makes a receiver send a request, the count goes from 3 to 4, say,
// and another round follows; when it stays at 4 all is at rest.
bool FakeAntLibrary::settle()
{
    // At rest when a round of delivery made the worker report nothing new: a report
    // posted while the last round ran would still wait in the event queue.
    for (int round = 0; round < settleRounds; ++round) {
        if (!waitUntilIdle())
            return false;
        const std::uint64_t reportedBefore = reportCount();
        QCoreApplication::sendPostedEvents();
        // The events just delivered may have queued new reports, so the worker has to finish them
        // before the counts are compared.
        if (!waitUntilIdle())
            return false;
        if (reportCount() == reportedBefore)
            return true;
    }
    return false;
}

std::uint64_t FakeAntLibrary::reportCount() const
{
    std::lock_guard lock(m_mutex);
    return m_reported;
}

} // namespace velorin::test
