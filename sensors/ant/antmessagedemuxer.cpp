/*
 * Routes what the scanning channel hears to one handler per device and sends the handlers' signals
 * on as its own. A broadcast picks a map by device type and a handler by device number; a miss
 * creates the handler, wires its signals and announces the sensor before the broadcast is passed
 * on. Trainer commands use the trainer map, while outcomes of acknowledged pages are matched on
 * the whole channel id. The maps and the handler list point to the same objects, so they are
 * filled and emptied together.
 */
#include "sensors/ant/antmessagedemuxer.h"

#include "core/logging.h"
#include "sensors/ant/antheartratemessagehandler.h"
#include "sensors/ant/antpowermessagehandler.h"
#include "sensors/ant/antspeedandcadencemessagehandler.h"
#include "sensors/ant/fectrainermessagehandler.h"

namespace velorin::ant {

namespace {

// Callers pass an int, but the maps are keyed by 16 bits. A wider number is reduced to its low
// half: 70000 looks up 4464 (70000 - 65536).
std::uint16_t lowBits(int deviceNumber)
{
    return std::uint16_t(deviceNumber & 0xffff);
}

} // namespace

// The clock is held by reference and handed on to each handler, so it must outlive this object.
AntMessageDemuxer::AntMessageDemuxer(QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_clock(clock)
{
}

template<typename Handler>
Handler* AntMessageDemuxer::handlerFor(QMap<std::uint16_t, Handler*>& family, const AntBroadcastMessage& message,
                                       const char* detectedText)
{
    const ChannelId channelId = message.channelId();
    // The value for a missing key is a null pointer, so one lookup both finds a known device and
    // detects a new one.
    if (Handler* handler = family.value(channelId.deviceNumber()))
        return handler;
    qCDebug(lcAnt) << detectedText << channelId.deviceNumber();
    auto* handler = new Handler(channelId, this, m_clock);
    // Wired and stored before it is announced: a slot that answers sensorFound directly can
    // already command the new trainer or ask for its channel id.
    adopt(handler);
    family.insert(channelId.deviceNumber(), handler);
    m_handlers.append(handler);
    announce(channelId.deviceNumber(), channelId.deviceType());
    return handler;
}

// Connects signal to signal, so whatever a handler emits leaves here unchanged. The first two
// connections hold for every profile; the casts then add those of the handler's own class. A new
// profile needs a branch here, or its readings reach no one.
void AntMessageDemuxer::adopt(AntMessageHandler* handler)
{
    connect(handler, &AntMessageHandler::productInformationReceived, this,
            &AntMessageDemuxer::productInformationReceived);
    connect(handler, &AntMessageHandler::sendAcknowledgedMessage, this, &AntMessageDemuxer::sendAcknowledgedMessage);
    if (auto* heartRate = qobject_cast<AntHeartRateMessageHandler*>(handler)) {
        connect(heartRate, &AntHeartRateMessageHandler::heartRateReceived, this, &AntMessageDemuxer::heartRateReceived);
        connect(heartRate, &AntHeartRateMessageHandler::rrIntervalReceived, this,
                &AntMessageDemuxer::rrIntervalReceived);
    } else if (auto* power = qobject_cast<AntPowerMessageHandler*>(handler)) {
        connect(power, &AntPowerMessageHandler::powerReceived, this, &AntMessageDemuxer::powerReceived);
        connect(power, &AntPowerMessageHandler::cadenceReceived, this, &AntMessageDemuxer::cadenceReceived);
        connect(power, &AntPowerMessageHandler::pedalBalanceReceived, this, &AntMessageDemuxer::pedalBalanceReceived);
    } else if (auto* speedAndCadence = qobject_cast<AntSpeedAndCadenceMessageHandler*>(handler)) {
        connect(speedAndCadence, &AntSpeedAndCadenceMessageHandler::cadenceReceived, this,
                &AntMessageDemuxer::cadenceReceived);
        connect(speedAndCadence, &AntSpeedAndCadenceMessageHandler::wheelSpeedReceived, this,
                &AntMessageDemuxer::wheelSpeedReceived);
    } else if (auto* trainer = qobject_cast<FeCTrainerMessageHandler*>(handler)) {
        connect(trainer, &FeCTrainerMessageHandler::powerReceived, this, &AntMessageDemuxer::powerReceived);
        connect(trainer, &FeCTrainerMessageHandler::cadenceReceived, this, &AntMessageDemuxer::cadenceReceived);
    }
}

// Runs on a device's first broadcast and again for each repeat announcement. Types without a
// handler never get here, as they branch off to onUnknownType.
void AntMessageDemuxer::announce(int deviceNumber, std::uint8_t deviceType)
{
    switch (AntSensorType(deviceType)) {
    case AntSensorType::SpeedAndCadence:
        // A combined sensor is two sensors to the ride: its crank and its wheel.
        emit sensorFound(deviceNumber, AntSensorType::Cadence);
        emit sensorFound(deviceNumber, AntSensorType::Speed);
        break;
    default:
        emit sensorFound(deviceNumber, AntSensorType(deviceType));
        break;
    }
}

void AntMessageDemuxer::onBroadcastMessageReceived(const AntBroadcastMessage& message)
{
    AntMessageHandler* handler = nullptr;
    switch (message.channelId().deviceType()) {
    case std::uint8_t(AntSensorType::Power):
        handler = handlerFor(m_powerHandlers, message, "Detected ANT+ Power meter with device number");
        break;
    case std::uint8_t(AntSensorType::SmartTrainer):
        handler = handlerFor(m_feCHandlers, message, "Detected ANT+ Smart trainer with device number");
        break;
    case std::uint8_t(AntSensorType::HeartRate):
        handler = handlerFor(m_heartRateHandlers, message, "Detected ANT+ HR monitor with device number");
        break;
    // These three types share one handler class and one map; the handler keeps the channel id of
    // the broadcast that created it.
    case std::uint8_t(AntSensorType::SpeedAndCadence):
    case std::uint8_t(AntSensorType::Cadence):
    case std::uint8_t(AntSensorType::Speed):
        handler = handlerFor(m_speedAndCadenceHandlers, message, "Detected ANT+ Speed/Cadence with device number");
        break;
    default:
        onUnknownType(message.channelId());
        return;
    }
    // Read after any creation work, so the announcement comes before the first value.
    handler->handleBroadcastMessage(message, m_clock.now());
}

void AntMessageDemuxer::onUnknownType(const ChannelId& channelId)
{
    // The insert reports whether the id was new, so an unknown sensor is logged and signalled once
    // until reset, however often it broadcasts.
    if (!m_unknownSensors.insert(channelId).second)
        return;
    qCDebug(lcAnt) << "Broadcast message from unknown sensor type" << QString::number(channelId.deviceType())
                   << "sensor id" << channelId.deviceNumber();
    emit sensorOfUnknownTypeFound(channelId.deviceNumber(), channelId.deviceType());
}

// Compares the whole channel id because a device number is unique only within its map: a power
// meter and a heart-rate monitor may both be 1234. Null when no handler matches, as for an outcome
// that arrives after reset.
AntMessageHandler* AntMessageDemuxer::handlerWithChannelId(const ChannelId& channelId) const
{
    for (AntMessageHandler* handler : m_handlers) {
        if (handler->channelId() == channelId)
            return handler;
    }
    return nullptr;
}

void AntMessageDemuxer::onAcknowledgedMessageTransmitted(ChannelId channelId, ExtendedAcknowledgedMessage message)
{
    if (AntMessageHandler* handler = handlerWithChannelId(channelId))
        handler->onAcknowledgedMessageTransmitted(message);
    else
        qCDebug(lcAnt) << "Received acknowledged message transmission confirmation for unknown channel"
                       << channelId.toString();
}

void AntMessageDemuxer::onAcknowledgedMessageFailed(ChannelId channelId, ExtendedAcknowledgedMessage message)
{
    // The handler may answer a failed data page request by emitting a new one at once, which
    // leaves through sendAcknowledgedMessage.
    if (AntMessageHandler* handler = handlerWithChannelId(channelId))
        handler->onAcknowledgedMessageFailed(message);
    else
        qCDebug(lcAnt) << "Received acknowledged message failure for unknown channel" << channelId.toString();
}

// The command runs before this returns, so it may safely refer to the caller's locals. True means
// that the trainer has a handler and the command was called, not that the trainer obeyed.
bool AntMessageDemuxer::withFeCHandler(int deviceNumber,
                                       const std::function<void(FeCTrainerMessageHandler&)>& command)
{
    FeCTrainerMessageHandler* handler = m_feCHandlers.value(lowBits(deviceNumber));
    if (!handler) {
        qCDebug(lcAnt) << "request for non-existing FE-C handler with device number" << deviceNumber;
        return false;
    }
    command(*handler);
    return true;
}

bool AntMessageDemuxer::pairWithFeCDevice(int deviceNumber)
{
    return withFeCHandler(deviceNumber, [](FeCTrainerMessageHandler& handler) { handler.startPairing(); });
}

bool AntMessageDemuxer::unpairFromFeCDevice(int deviceNumber)
{
    return withFeCHandler(deviceNumber, [](FeCTrainerMessageHandler& handler) { handler.unpair(); });
}

// Like the other setters below, this drops the result: a value for a trainer not yet heard is
// logged and lost, not kept until it appears.
void AntMessageDemuxer::setFeCWeight(int deviceNumber, double cyclistWeightInKilograms, double bikeWeightInKilograms)
{
    withFeCHandler(deviceNumber, [=](FeCTrainerMessageHandler& handler) {
        handler.setWeight(cyclistWeightInKilograms, bikeWeightInKilograms);
    });
}

void AntMessageDemuxer::setFeCSlope(int deviceNumber, double slopeInPercent, model::crr rollingResistanceCoefficient,
                                    double frontalArea)
{
    withFeCHandler(deviceNumber, [=](FeCTrainerMessageHandler& handler) {
        handler.setSlope(slopeInPercent, rollingResistanceCoefficient, frontalArea);
    });
}

void AntMessageDemuxer::setFeCTargetPower(int deviceNumber, double targetPower)
{
    withFeCHandler(deviceNumber, [=](FeCTrainerMessageHandler& handler) { handler.setTargetPower(targetPower); });
}

void AntMessageDemuxer::setFeCRoadSurface(int deviceNumber, model::RoadSurface roadSurface)
{
    withFeCHandler(deviceNumber, [=](FeCTrainerMessageHandler& handler) { handler.setRoadSurface(roadSurface); });
}

ChannelId AntMessageDemuxer::feCChannelId(int deviceNumber) const
{
    const FeCTrainerMessageHandler* handler = m_feCHandlers.value(lowBits(deviceNumber));
    return handler ? handler->channelId() : ChannelId();
}

bool AntMessageDemuxer::hasFeCDevice(int deviceNumber) const
{
    return m_feCHandlers.contains(lowBits(deviceNumber));
}

// Repeats the announcements in the order the devices were first heard; sensors of unknown type are
// not repeated.
void AntMessageDemuxer::reannounceKnownSensors()
{
    for (const AntMessageHandler* handler : std::as_const(m_handlers)) {
        announce(handler->deviceNumber(), handler->channelId().deviceType());
        // The product information goes out as it stands, even if no manufacturer page has filled
        // it yet, so receivers have to check that it is valid.
        if (handler->deviceType() != AntSensorType::SpeedAndCadence)
            emit productInformationReceived(handler->channelId(), handler->productInformation());
    }
}

void AntMessageDemuxer::reset()
{
    for (AntMessageHandler* handler : std::as_const(m_handlers)) {
        // Cut off first: whatever the handler still does on its way out reaches no one.
        handler->disconnect();
        if (auto* trainer = qobject_cast<FeCTrainerMessageHandler*>(handler))
            trainer->stop();
        // Deletion waits for the event loop, so a reset triggered from a handler's own signal does
        // not destroy the object still emitting it.
        handler->deleteLater();
    }
    // Every container must be emptied here, since a pointer left in one would dangle once the
    // handlers are deleted. The next broadcast of a device then creates and announces it afresh,
    // and unknown sensors are reported again.
    m_handlers.clear();
    m_heartRateHandlers.clear();
    m_powerHandlers.clear();
    m_speedAndCadenceHandlers.clear();
    m_feCHandlers.clear();
    m_unknownSensors.clear();
}

// Only logs the channel id; the page's bytes are not used.
void AntMessageDemuxer::onSendAcknowledgedMessage(ChannelId channelId, QByteArray)
{
    qCDebug(lcAnt) << "sending acknowledged message from channel id" << channelId.toString();
}

} // namespace velorin::ant

#include "moc_antmessagedemuxer.cpp"
