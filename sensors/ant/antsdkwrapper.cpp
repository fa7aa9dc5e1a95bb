/*
 * Opens an ANT stick through the library, sets its network key, passes channel commands down and
 * turns the library's reports into signals. Reports arrive on the library's thread, are copied
 * into events and posted, so state and signals are handled on the wrapper's own thread. Opening
 * runs in steps: initialize() resets the stick, the reset timer then calls setNetworkKey(), and a
 * good answer makes the state Ready. If the answer stays away, the stick is closed and the state
 * falls back to NotInitialized. While the stick is open, a repeating timer asks for its USB
 * description to notice when it is unplugged.
 */
#include "sensors/ant/antsdkwrapper.h"

#include "core/logging.h"
#include "sensors/ant/antprotocol.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cstring>

namespace velorin::ant {

namespace {

using namespace protocol;

// The ANT+ common pages on manufacturer, product and battery: rare and always worth
// keeping in the frame log.
constexpr std::uint8_t firstManufacturerPage = 80;
constexpr std::uint8_t lastManufacturerPage = 82;
// Channel number, 8 payload bytes, flag byte, channel id.
constexpr int loggedBroadcastBytes = 14;

// QEvent::User is 1000, so these numbers stay clear of Qt's own events. event() tells the two
// kinds of report apart by them.
constexpr QEvent::Type responseEventType = QEvent::Type(1001);
constexpr QEvent::Type channelEventType = QEvent::Type(1002);

// One report of the library, copied on its thread and carried to the wrapper's.
class AntReportEvent final : public QEvent {
public:
    AntReportEvent(QEvent::Type type, std::uint8_t channelNumber, std::uint8_t code, QByteArray buffer)
        : QEvent(type)
        , channelNumber(channelNumber)
        , code(code)
        , buffer(std::move(buffer))
    {
    }

    const std::uint8_t channelNumber;
    // The message id for a response, the event code for a channel event; the event's type says
    // which.
    const std::uint8_t code;
    const QByteArray buffer;
};

// Handed to the library once; it writes every report here before its callback.
std::uint8_t responseBuffer[AntLibrary::messageBufferSize];
std::uint8_t channelEventBuffer[AntLibrary::messageBufferSize];

// Runs on the library's thread: copy the report before the library reuses the
// buffer, post it, and touch nothing else.
bool postReport(QEvent::Type type, std::uint8_t channelNumber, std::uint8_t code, const std::uint8_t* buffer)
{
    // Null before a wrapper exists and after it is destroyed; the report is then dropped.
    AntSdkWrapper* wrapper = AntSdkWrapper::instance();
    if (!wrapper)
        return true;
    // The callbacks are given no length, so the whole buffer is copied and the handlers pick their
    // bytes by position.
    QByteArray copy(reinterpret_cast<const char*>(buffer), AntLibrary::messageBufferSize);
    // postEvent() may be called from another thread and takes ownership of the event, which Qt
    // deletes after delivery.
    QCoreApplication::postEvent(wrapper, new AntReportEvent(type, channelNumber, code, std::move(copy)));
    return true;
}

bool onResponse(std::uint8_t channelNumber, std::uint8_t messageId)
{
    return postReport(responseEventType, channelNumber, messageId, responseBuffer);
}

bool onChannelEvent(std::uint8_t channelNumber, std::uint8_t eventCode)
{
    return postReport(channelEventType, channelNumber, eventCode, channelEventBuffer);
}

// A byte past the end reads as 0, so the handlers can ask for fixed positions without checking the
// size first.
std::uint8_t byteOf(const QByteArray& buffer, int index)
{
    return index < buffer.size() ? std::uint8_t(buffer[index]) : 0;
}

// A library string ends at its zero, or at the end of its buffer if it has none.
QString usbText(const AntLibrary::UsbString& text)
{
    const auto end = std::find(text.begin(), text.end(), '\0');
    return QString::fromLatin1(text.data(), end - text.begin());
}

} // namespace

// The library's callbacks are plain functions without a context, so they find the wrapper here. It
// is atomic because the library's thread reads it while another sets or clears it.
std::atomic<AntSdkWrapper*> AntSdkWrapper::s_instance{nullptr};

AntSdkWrapper::AntSdkWrapper(AntLibrary& library, std::optional<AntNetworkKey> networkKey,
                             sensor::SensorLogger& sensorLog, const util::time::Clock& clock, QObject* parent)
    : QObject(parent)
    , m_library(library)
    , m_networkKey(networkKey)
    , m_sensorLog(sensorLog)
    , m_resetTimer(clock.createTimer(this))
    , m_networkKeyTimer(clock.createTimer(this))
    , m_dongleRefreshTimer(clock.createTimer(this))
{
    // Single shot: one reset leads to one key request.
    m_resetTimer->setSingleShot(true);
    m_resetTimer->setInterval(util::time::fromMilliseconds(resetDelayMs));
    connect(m_resetTimer, &util::time::Timer::timeout, this, &AntSdkWrapper::setNetworkKey);

    m_networkKeyTimer->setSingleShot(true);
    m_networkKeyTimer->setInterval(util::time::fromMilliseconds(networkKeyTimeoutMs));
    connect(m_networkKeyTimer, &util::time::Timer::timeout, this, &AntSdkWrapper::onNetworkKeySetTimeout);

    // Repeats for as long as it is active; setState() starts and stops it.
    m_dongleRefreshTimer->setInterval(util::time::fromMilliseconds(dongleRefreshIntervalMs));
    connect(m_dongleRefreshTimer, &util::time::Timer::timeout, this, &AntSdkWrapper::refreshDongleInformation);

    // Set at the end, when the timers exist and are connected, because reports can be posted to
    // this wrapper from here on.
    AntSdkWrapper* previous = s_instance.exchange(this);
    if (previous)
        qCWarning(lcAnt) << "ANT: a second stick wrapper replaces the first; its reports are lost";
}

AntSdkWrapper::~AntSdkWrapper()
{
    // No signal here: the owner is being torn down and must not be called back.
    m_library.close();
    // Cleared only if it still names this wrapper; a newer one that has taken over keeps its
    // reports.
    AntSdkWrapper* self = this;
    s_instance.compare_exchange_strong(self, nullptr);
}

// True means that the stick is open and its reset has been sent, not that it is usable: that is
// the state Ready, which comes later with the answer to the key. It also serves as the retry after
// a refused key, when the state is already WaitingForNetworkKey and no state change is signalled.
bool AntSdkWrapper::initialize()
{
    if (!m_networkKey) {
        if (!m_missingKeyWarned)
            qCWarning(lcAnt) << "ANT: the build setting antNetworkKey is missing or not 16 hexadecimal digits;"
                                " the ANT+ stick is not opened";
        // The warning appears once per wrapper, however often opening is tried again.
        m_missingKeyWarned = true;
        return false;
    }

    // On a retry the stick is still open from the last attempt, so it is closed before it is
    // opened anew.
    m_library.close();
    if (!m_library.init(usbDeviceNumber, baudRate))
        return false;
    qCDebug(lcAnt) << "ANT: ANT dongle found and initialized";

    const QString description = dongleInformation();
    if (description.isNull())
        qCDebug(lcAnt) << "Unable to get ANT dongle information";
    else
        qCDebug(lcAnt).noquote() << "ANT: Dongle detected" << description;

    setState(State::WaitingForNetworkKey);

    // Assigned after each opening and before the reset, so that the answers to all that follows
    // are heard. The channels share one callback and one buffer; the channel number passed to the
    // callback tells them apart.
    m_library.assignResponseFunction(&onResponse, responseBuffer);
    for (int channel = 0; channel < channelCount; ++channel)
        m_library.assignChannelEventFunction(std::uint8_t(channel), &onChannelEvent, channelEventBuffer);

    qCDebug(lcAnt) << "ANT: Resetting ANT system";
    // A time-out still running from an earlier attempt would close the stick in the middle of this
    // one.
    m_networkKeyTimer->stop();
    m_library.resetSystem();
    // The stick needs a moment after its reset before it takes the key.
    m_resetTimer->start();
    return true;
}

void AntSdkWrapper::setNetworkKey()
{
    if (!m_networkKey)
        return;
    qCDebug(lcAnt) << "ANT: Setting network key";
    m_library.setNetworkKey(networkNumber, *m_networkKey);
    // An answer stops this timer in handleResponse(); without one it runs out into
    // onNetworkKeySetTimeout().
    m_networkKeyTimer->start();
}

void AntSdkWrapper::closeAndFinish()
{
    if (isClosed())
        return;
    qCDebug(lcAnt) << "ANT: Closing ANT SDK";
    // The library is closed before the state changes, so whoever hears stateChanged() finds the
    // stick already released.
    closeLibrary();
    qCDebug(lcAnt) << "ANT: Closed ANT SDK";
    setState(State::Finished);
}

// Only closes the stick and leaves the state at NotInitialized; opening it again takes a new call
// of initialize().
void AntSdkWrapper::closeAndReinitialize()
{
    if (isClosed())
        return;
    qCDebug(lcAnt) << "ANT: Closing ANT SDK";
    closeLibrary();
    setState(State::NotInitialized);
}

void AntSdkWrapper::closeLibrary()
{
    // A key request or its time-out still pending belongs to the stick just closed.
    m_resetTimer->stop();
    m_networkKeyTimer->stop();
    m_library.close();
}

// The result comes back as channelClosed(), which both the response to this request and the
// channel's closed event emit, so one closing can be heard twice.
void AntSdkWrapper::closeChannel(std::uint8_t channelNumber)
{
    qCDebug(lcAnt) << "ANT: Closing channel" << int(channelNumber);
    m_library.closeChannel(channelNumber);
}

// The channel joins networkNumber, the number under which setNetworkKey() stores the key, so the
// key has to be set first. The answer arrives as channelAssigned().
void AntSdkWrapper::assignChannel(std::uint8_t channelNumber, std::uint8_t channelType)
{
    qCDebug(lcAnt) << "ANT: Assigning channel" << int(channelNumber) << "channel type" << int(channelType);
    m_library.assignChannel(channelNumber, channelType, networkNumber);
}

void AntSdkWrapper::setChannelId(std::uint8_t channelNumber, const ChannelId& channelId)
{
    qCDebug(lcAnt).noquote() << "ANT: Setting channel id" << int(channelNumber) << channelId.toString();
    m_library.setChannelId(channelNumber, channelId.deviceNumber(), channelId.deviceType(),
                           channelId.transmissionType());
}

// Each channel gets the same rfFrequency; the answer arrives as channelFrequencySet().
void AntSdkWrapper::setChannelFrequency(std::uint8_t channelNumber)
{
    qCDebug(lcAnt) << "ANT: Setting channel frequency for channel" << int(channelNumber);
    m_library.setChannelRfFrequency(channelNumber, rfFrequency);
}

// handleBroadcast() reads the sender's channel id from behind the payload, and the stick adds it
// there only with extended messages enabled.
void AntSdkWrapper::setExtendedMessagesEnabled()
{
    qCDebug(lcAnt) << "ANT: Enabling extended messages";
    m_library.enableExtendedMessages(true);
}

void AntSdkWrapper::openRxScanMode()
{
    qCDebug(lcAnt) << "ANT: Opening continuous scanning channel";
    m_library.openRxScanMode();
}

void AntSdkWrapper::sendAcknowledgedMessage(std::uint8_t channelNumber, const ChannelId& channelId,
                                            const QByteArray& data)
{
    // Pages are 8 bytes; a shorter one goes out padded with zeros rather than with
    // whatever the buffer held.
    std::array<std::uint8_t, AntLibrary::extendedDataSize> content{};
    const QByteArray id = channelId.toBytes();
    std::memcpy(content.data(), id.constData(), ChannelId::byteSize);
    // A page of 3 bytes is followed by 5 zeros; one of 10 bytes is cut to its first 8, which keeps
    // the copy inside content.
    const auto pageBytes = std::min<qsizetype>(data.size(), AntBroadcastMessage::payloadSize);
    std::memcpy(content.data() + ChannelId::byteSize, data.constData(), std::size_t(pageBytes));

    // The log gets the page as it was passed in, before padding or cutting. The first argument is
    // true for a sent frame and false for a received one.
    m_sensorLog.logAntFrame(true, channelNumber, sensor::SensorLogger::FrameKind::COMMAND, id + data);
    m_library.sendExtendedAcknowledgedData(channelNumber, content);
}

void AntSdkWrapper::onNetworkKeySetTimeout()
{
    qCDebug(lcAnt) << "ANT: No response received from setting network key. Resetting ANT.";
    closeAndReinitialize();
}

// A stick that no longer gives its USB description counts as unplugged. The state change that
// follows also stops the timer that called this.
void AntSdkWrapper::refreshDongleInformation()
{
    if (!dongleInformation().isNull())
        return;
    qCWarning(lcAnt) << "ANT Dongle disconnected";
    closeAndReinitialize();
}

QString AntSdkWrapper::dongleInformation()
{
    AntLibrary::UsbString product{};
    AntLibrary::UsbString serial{};
    if (!m_library.getDeviceUsbInfo(usbDeviceNumber, product, serial))
        return {};
    // On success the text is never null, as the space between the two parts remains even if both
    // are empty. Callers rely on this: isNull() means that the stick did not answer.
    return QStringLiteral("%1 %2").arg(usbText(product), usbText(serial));
}

bool AntSdkWrapper::event(QEvent* event)
{
    if (event->type() == responseEventType) {
        // The type justifies the cast, since postReport() creates its events of these two types as
        // AntReportEvent.
        const auto* report = static_cast<AntReportEvent*>(event);
        handleResponse(report->channelNumber, report->code, report->buffer);
        return true;
    }
    if (event->type() == channelEventType) {
        const auto* report = static_cast<AntReportEvent*>(event);
        handleChannelEvent(report->channelNumber, report->code, report->buffer);
    }
    return QObject::event(event);
}

void AntSdkWrapper::handleResponse(std::uint8_t channelNumber, std::uint8_t messageId, const QByteArray& buffer)
{
    if (messageId != channelResponseMessage) {
        qCDebug(lcAnt) << "ANT: Other response";
        return;
    }
    const int channel = channelNumber;
    // Byte 1 names the request being answered and byte 2 its result: 0x46 followed by 0 means that
    // the network key was accepted.
    const std::uint8_t answered = byteOf(buffer, 1);
    const std::uint8_t responseCode = byteOf(buffer, 2);
    switch (answered) {
    case assignChannelMessage:
        qCDebug(lcAnt) << "ANT: Channel" << channel << "assigned.";
        emit channelAssigned(channel);
        break;
    case channelRfFrequencyMessage:
        qCDebug(lcAnt) << "ANT: Channel" << channel << "frequency set";
        emit channelFrequencySet(channel);
        break;
    case networkKeyMessage:
        // Stopped for a refusal too, so that the time-out cannot close the stick while the retry
        // below is under way.
        m_networkKeyTimer->stop();
        if (responseCode != 0) {
            qCDebug(lcAnt) << "ANT: Error setting network key";
            // Starts over from closing and reopening the stick; the key is sent again when the
            // reset timer fires.
            initialize();
        } else {
            qCDebug(lcAnt) << "ANT: Network key set";
            setState(State::Ready);
        }
        break;
    case closeChannelMessage:
        qCDebug(lcAnt) << "ANT: Channel" << channel << "closed.";
        emit channelClosed(channel);
        break;
    case channelIdMessage:
        qCDebug(lcAnt) << "ANT: Channel" << channel << "id set";
        emit channelIdSet(channel);
        break;
    case openRxScanModeMessage:
        qCDebug(lcAnt) << "ANT: Continuous scanning channel opened";
        emit continuousScanningChannelOpened();
        break;
    case extendedMessagesMessage:
        qCDebug(lcAnt) << "ANT: Extended messages are enabled";
        emit extendedMessagesEnabled();
        break;
    default:
        qCDebug(lcAnt).nospace() << "ANT: Response " << Qt::hex << Qt::showbase << int(byteOf(buffer, 0)) << " "
                                 << int(answered);
        break;
    }
}

void AntSdkWrapper::handleChannelEvent(std::uint8_t channelNumber, std::uint8_t eventCode, const QByteArray& buffer)
{
    const int channel = channelNumber;
    switch (eventCode) {
    case eventTx:
        break;
    case eventTransferTxCompleted:
        emit transmissionCompleted(channel);
        break;
    case eventTransferTxFailed:
        emit transmissionFailed(channel);
        break;
    case eventChannelClosed:
        emit channelClosed(channel);
        break;
    case extendedBroadcastData:
        handleBroadcast(channelNumber, buffer);
        break;
    default:
        qCDebug(lcAnt).noquote() << "Other event" << channel << int(eventCode) << QString::fromLatin1(buffer.toHex());
        break;
    }
}

void AntSdkWrapper::handleBroadcast(std::uint8_t channelNumber, const QByteArray& buffer)
{
    // Channel number, payload in bytes 1 to 8, flag byte, then the sender's channel id.
    AntBroadcastMessage::Payload payload{};
    for (int i = 0; i < AntBroadcastMessage::payloadSize; ++i)
        payload[std::size_t(i)] = byteOf(buffer, 1 + i);
    // The device number comes low byte first: 0x34 in byte 10 and 0x12 in byte 11 give 0x1234,
    // which is 4660.
    const ChannelId sender(std::uint16_t(byteOf(buffer, 10) | byteOf(buffer, 11) << 8), byteOf(buffer, 12),
                           byteOf(buffer, 13));
    const AntBroadcastMessage message(sender, payload);
    emit broadcastMessageReceived(message);

    const bool manufacturerPage
        = message.pageNumber() >= firstManufacturerPage && message.pageNumber() <= lastManufacturerPage;
    // The buffer is a copy of the library's full one, so it is cut to the 1 + 8 + 1 + 4 = 14 bytes
    // that belong to this message.
    m_sensorLog.logAntFrame(false, channelNumber,
                            manufacturerPage ? sensor::SensorLogger::FrameKind::MANUFACTURER_INFO
                                             : sensor::SensorLogger::FrameKind::STEADY_STATE,
                            buffer.left(loggedBroadcastBytes));
}

void AntSdkWrapper::setState(State state)
{
    // Setting the same state again is silent and leaves the watch as it is.
    if (state == m_state)
        return;
    m_state = state;
    // The watch follows the state before anyone hears of it: a receiver that reopens
    // the stick from inside the signal must find the watch running afterwards.
    if (isClosed())
        m_dongleRefreshTimer->stop();
    else if (!m_dongleRefreshTimer->isActive())
        m_dongleRefreshTimer->start();
    // Emitted last, since a receiver may call back in and change the state again; nothing after it
    // relies on the old one.
    emit stateChanged(state);
}

} // namespace velorin::ant

#include "moc_antsdkwrapper.cpp"
