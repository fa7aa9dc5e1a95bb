/*
 * Drives the stick through a transport with two threads beside the caller's: one reads and runs
 * the callbacks, the other sends a periodic liveness request. Requests are framed and written by
 * send(), and their success means just that the write went through; the stick's answer comes back
 * through the reader and deliver(). Either thread or a failed write can set the gone flag, which
 * ends the reader and makes further requests fail, but the transport stays open until close().
 * Since init() begins with close(), which clears the callbacks, they have to be assigned after
 * init().
 */
#include "sensors/ant/antusblibrary.h"

#include "core/logging.h"
#include "sensors/ant/antprotocol.h"
#include "sensors/ant/antserialmessage.h"
#include "sensors/ant/antstickreport.h"

#include <QObject>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace velorin::ant {

namespace {

using namespace protocol;
using Status = AntUsbTransport::Status;
using Direction = AntUsbTransport::Direction;

QByteArray bytesOf(std::initializer_list<std::uint8_t> bytes)
{
    QByteArray array;
    array.reserve(qsizetype(bytes.size()));
    for (const std::uint8_t byte : bytes)
        array.append(char(byte));
    return array;
}

// Longer text is cut to fit, and filling with zeros first leaves no remains of an earlier string
// behind a shorter one.
void copyUsbString(const QByteArray& text, AntLibrary::UsbString& target)
{
    target.fill('\0');
    // Always room for the terminating zero.
    std::memcpy(target.data(), text.constData(), std::min<std::size_t>(std::size_t(text.size()), target.size() - 1));
}

const char* statusText(Status status)
{
    switch (status) {
    case Status::Ok:
        return "ok";
    case Status::TimedOut:
        return "timed out";
    case Status::Stalled:
        return "stalled";
    case Status::Gone:
        return "device gone";
    case Status::Failed:
        return "failed";
    }
    return "failed";
}

} // namespace

AntUsbLibrary::AntUsbLibrary(AntUsbTransport& transport, const util::time::Clock& clock)
    : m_transport(transport)
    , m_clock(clock)
{
}

AntUsbLibrary::~AntUsbLibrary()
{
    // Destroying a std::thread that is still joinable terminates the program, so the reader has to
    // be joined here at the latest.
    close();
}

bool AntUsbLibrary::init(std::uint8_t, std::uint32_t)
{
    // The first stick found is used whatever the device number; the baud rate is
    // the serial link's, which USB does not have.
    close();
    // On failure the reset request stays set, so the next attempt still resets a stick that froze.
    if (!m_transport.open(stickIds, m_resetOnOpen))
        return false;
    m_resetOnOpen = false;
    m_product = m_transport.productString();
    m_serial = m_transport.serialString();
    // close() has ended both threads, so the decoder and counters can be reset here without a
    // lock.
    m_decoder.clear();
    m_gone = false;
    m_froze = false;
    m_stopping = false;
    m_readFailures = 0;
    m_writeFailures = 0;
    m_livenessSent = 0;
    m_livenessAnswered = 0;
    // Set before the threads start, because send() refuses to write while this is false.
    m_open = true;
    qCDebug(lcAnt).noquote() << "ANT: USB stick opened:" << QString::fromLatin1(m_product)
                             << QString::fromLatin1(m_serial);

    m_reader = std::thread([this] { readLoop(); });

    // The liveness request goes out from a thread of its own: a write to a frozen
    // stick waits for its time-out, which must not hold up the GUI thread.
    m_livenessThread = new QThread;
    m_livenessThread->setObjectName(QStringLiteral("AntStickLiveness"));
    m_livenessWorker = new QObject;
    util::time::Timer* timer = m_clock.createTimer(m_livenessWorker);
    timer->setInterval(util::time::fromMilliseconds(livenessIntervalMs));
    QObject::connect(timer, &util::time::Timer::timeout, m_livenessWorker, [this] { checkLiveness(); });
    m_livenessWorker->moveToThread(m_livenessThread);
    m_livenessThread->start();
    // A timer has to be started on the thread it lives on. The blocking call returns once that
    // thread's event loop has done so, which is why the thread is started first.
    QMetaObject::invokeMethod(m_livenessWorker, [timer] { timer->start(); }, Qt::BlockingQueuedConnection);
    return true;
}

// The blocking delete waits for a liveness check in progress, so this can take as long as its
// write. The reader notices the stop flag after its current read, which waits up to 100 ms. Must
// not run on either of the two threads: the reader cannot join itself, and a blocking call to
// one's own thread deadlocks. A callback therefore must not call close().
void AntUsbLibrary::stopThreads()
{
    if (m_livenessThread) {
        QObject* worker = m_livenessWorker;
        // The worker and its timer end on their own thread.
        QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
        m_livenessWorker = nullptr;
        m_livenessThread->quit();
        m_livenessThread->wait();
        delete m_livenessThread;
        m_livenessThread = nullptr;
    }
    m_stopping = true;
    if (m_reader.joinable())
        m_reader.join();
}

void AntUsbLibrary::close()
{
    // The threads go first, so neither is inside a transport call when the transport closes.
    stopThreads();
    if (m_open.exchange(false))
        m_transport.close();
    // Remembered across the close, since init() clears the frozen flag but needs to know whether
    // to reset.
    if (m_froze)
        m_resetOnOpen = true;
    std::lock_guard lock(m_callbackMutex);
    m_responseFunction = nullptr;
    m_responseBuffer = nullptr;
    m_channelEventFunctions.fill(nullptr);
    m_channelEventBuffers.fill(nullptr);
}

bool AntUsbLibrary::send(std::uint8_t messageId, QByteArrayView content)
{
    if (!m_open || m_gone)
        return false;
    if (lcAnt().isDebugEnabled()) {
        // The network key is a secret of the network's owner: its bytes stay out of the log.
        if (messageId == networkKeyMessage)
            qCDebug(lcAnt).nospace() << "ANT: to stick " << Qt::hex << int(messageId) << " (network key withheld)";
        else
            qCDebug(lcAnt).nospace().noquote() << "ANT: to stick " << Qt::hex << int(messageId) << " ["
                                               << QString::fromLatin1(content.toByteArray().toHex(' ')) << "]";
    }
    const QByteArray message = serialMessage(messageId, content);
    // The GUI thread and the liveness thread both write; the lock keeps their messages and the
    // failure count apart.
    std::lock_guard lock(m_writeMutex);
    const Status status = m_transport.write(message, writeTimeout);
    if (status == Status::Ok) {
        m_writeFailures = 0;
        return true;
    }
    qCWarning(lcAnt) << "ANT: writing message" << Qt::hex << int(messageId) << "to the stick" << statusText(status);
    if (countFailure(m_writeFailures, status, Direction::Out))
        markGone(status == Status::Gone ? "the device is gone" : "writes keep failing");
    return false;
}

// A vanished device counts at once, other failures on the third in a row, as a success sets the
// counter back to zero. A stall below that limit is forgiven if it can be cleared; one that cannot
// be cleared also ends the stick.
bool AntUsbLibrary::countFailure(std::atomic<int>& failures, Status status, Direction direction)
{
    if (status == Status::Gone || ++failures >= ioErrorLimit)
        return true;
    return status == Status::Stalled && !m_transport.clearStall(direction);
}

void AntUsbLibrary::markGone(const char* reason)
{
    // Several threads may find the loss; the first one logs its reason and the rest return.
    if (m_gone.exchange(true))
        return;
    qCWarning(lcAnt) << "ANT: USB stick lost:" << reason;
}

void AntUsbLibrary::readLoop()
{
    QByteArray bytes;
    while (!m_stopping && !m_gone) {
        const Status status = m_transport.read(bytes, readTimeout);
        // Silence is normal when no sensor is sending, so a read time-out is no failure, unlike
        // one on a write. It also lets the loop look at its stop conditions again.
        if (status == Status::TimedOut)
            continue;
        if (status != Status::Ok) {
            qCWarning(lcAnt) << "ANT: reading from the stick" << statusText(status);
            if (countFailure(m_readFailures, status, Direction::In))
                markGone(status == Status::Gone ? "the device is gone" : "reads keep failing");
            continue;
        }
        m_readFailures = 0;
        m_decoder.append(bytes);
        const std::int64_t discardedBefore = m_decoder.discardedBytes();
        // One transfer can hold several messages, so the decoder is emptied before the next read.
        while (const std::optional<SerialFrame> frame = m_decoder.next()) {
            if (const std::optional<StickReport> report = stickReportOf(*frame))
                deliver(*report);
        }
        if (m_decoder.discardedBytes() != discardedBefore)
            qCDebug(lcAnt) << "ANT: skipped" << m_decoder.discardedBytes() - discardedBefore
                           << "bytes from the stick that were no message";
    }
}

// Runs on the reader thread and holds the callback mutex through the call, so that a callback and
// its buffer cannot be replaced midway. The mutex is not recursive: a callback that assigns
// callbacks would deadlock.
void AntUsbLibrary::deliver(const StickReport& report)
{
    if (report.kind == StickReport::Kind::Capabilities) {
        // One answer settles all requests sent so far, so a late answer does not leave an older
        // request counted as missing.
        m_livenessAnswered = m_livenessSent.load();
        return;
    }
    std::lock_guard lock(m_callbackMutex);
    std::uint8_t* buffer = nullptr;
    if (report.kind == StickReport::Kind::Response) {
        buffer = m_responseBuffer;
        if (!m_responseFunction || !buffer)
            return;
    } else {
        if (report.channelNumber >= channelCount)
            return;
        buffer = m_channelEventBuffers[report.channelNumber];
        if (!m_channelEventFunctions[report.channelNumber] || !buffer)
            return;
    }
    // The callback gets no length, so bytes beyond a short message read as zero instead of as
    // leftovers from the previous one.
    std::memset(buffer, 0, messageBufferSize);
    std::memcpy(buffer, report.buffer.data(), std::min<std::size_t>(std::size_t(report.buffer.size()),
                                                                     messageBufferSize));
    if (report.kind == StickReport::Kind::Response)
        m_responseFunction(report.channelNumber, report.code);
    else
        m_channelEventFunctions[report.channelNumber](report.channelNumber, report.code);
}

void AntUsbLibrary::checkLiveness()
{
    if (m_gone)
        return;
    // With no answers, the first tick sends request 1, the second sends request 2, and the third
    // finds 2 - 0 >= 2 and gives the stick up, about six seconds after the start.
    if (m_livenessSent - m_livenessAnswered >= std::uint64_t(unansweredLivenessLimit)) {
        m_froze = true;
        markGone("it stopped answering");
        return;
    }
    // Asking for the stick's capabilities changes nothing on it.
    ++m_livenessSent;
    // Counted before sending, so an answer that arrives at once already covers this request. A
    // failed write stays counted as unanswered.
    send(requestMessage, bytesOf({0, capabilitiesMessage}));
}

bool AntUsbLibrary::resetSystem()
{
    return send(resetSystemMessage, bytesOf({0}));
}

bool AntUsbLibrary::setNetworkKey(std::uint8_t networkNumber, const AntNetworkKey& key)
{
    QByteArray content(1, char(networkNumber));
    content.append(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
    return send(networkKeyMessage, content);
}

void AntUsbLibrary::assignResponseFunction(ResponseFunction function, std::uint8_t* buffer)
{
    std::lock_guard lock(m_callbackMutex);
    m_responseFunction = function;
    m_responseBuffer = buffer;
}

void AntUsbLibrary::assignChannelEventFunction(std::uint8_t channelNumber, ChannelEventFunction function,
                                               std::uint8_t* buffer)
{
    if (channelNumber >= channelCount)
        return;
    std::lock_guard lock(m_callbackMutex);
    m_channelEventFunctions[channelNumber] = function;
    m_channelEventBuffers[channelNumber] = buffer;
}

bool AntUsbLibrary::assignChannel(std::uint8_t channelNumber, std::uint8_t channelType, std::uint8_t networkNumber)
{
    return send(assignChannelMessage, bytesOf({channelNumber, channelType, networkNumber}));
}

bool AntUsbLibrary::setChannelId(std::uint8_t channelNumber, std::uint16_t deviceNumber, std::uint8_t deviceType,
                                 std::uint8_t transmissionType)
{
    // The device number goes low byte first: 0x1234 is sent as 0x34, 0x12.
    return send(channelIdMessage, bytesOf({channelNumber, std::uint8_t(deviceNumber & 0xff),
                                           std::uint8_t(deviceNumber >> 8), deviceType, transmissionType}));
}

bool AntUsbLibrary::setChannelRfFrequency(std::uint8_t channelNumber, std::uint8_t rfFrequency)
{
    return send(channelRfFrequencyMessage, bytesOf({channelNumber, rfFrequency}));
}

bool AntUsbLibrary::enableExtendedMessages(bool enable)
{
    return send(extendedMessagesMessage, bytesOf({0, std::uint8_t(enable ? 1 : 0)}));
}

bool AntUsbLibrary::openRxScanMode()
{
    return send(openRxScanModeMessage, bytesOf({0}));
}

bool AntUsbLibrary::closeChannel(std::uint8_t channelNumber)
{
    return send(closeChannelMessage, bytesOf({channelNumber}));
}

bool AntUsbLibrary::sendExtendedAcknowledgedData(std::uint8_t channelNumber,
                                                 const std::array<std::uint8_t, extendedDataSize>& data)
{
    QByteArray content(1, char(channelNumber));
    content.append(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    return send(extendedAcknowledgedDataMessage, content);
}

bool AntUsbLibrary::getDeviceUsbInfo(std::uint8_t, UsbString& product, UsbString& serial)
{
    // Answers from the strings read at opening, without asking the stick. The failure once it is
    // gone is how a caller polling this learns of the loss.
    if (!m_open || m_gone)
        return false;
    copyUsbString(m_product, product);
    copyUsbString(m_serial, serial);
    return true;
}

} // namespace velorin::ant
