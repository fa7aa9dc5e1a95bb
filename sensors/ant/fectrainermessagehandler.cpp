#include "sensors/ant/fectrainermessagehandler.h"

#include "core/logging.h"
#include "model/fuzzycompare.h"
#include "sensors/ant/antcommonpages.h"
#include "sensors/ant/fecpages.h"

#include <chrono>

namespace velorin::ant {

namespace {

using util::time::fromMilliseconds;

constexpr std::uint8_t manufacturerSpecificPage = 17;
constexpr std::uint8_t metabolicDataPage = 26;

QString hexPageNumber(std::uint8_t pageNumber)
{
    return QString::number(pageNumber, 16);
}

} // namespace

FeCTrainerMessageHandler::FeCTrainerMessageHandler(const ChannelId& channelId, QObject* parent,
                                                   const util::time::Clock& clock)
    : AntMessageHandler(channelId, parent, clock)
    , m_resendTimer(clock.createTimer(this))
    , m_lastResistanceTime(clock.steadyNow())
    , m_capabilitiesTimer(clock.createTimer(this))
    , m_lastMessageTime(clock.steadyNow())
{
    m_resendTimer->setInterval(fromMilliseconds(resendIntervalMs));
    connect(m_resendTimer, &util::time::Timer::timeout, this, &FeCTrainerMessageHandler::onResendResistanceTimeout);
    m_capabilitiesTimer->setSingleShot(true);
    m_capabilitiesTimer->setInterval(fromMilliseconds(capabilitiesWaitMs));
    connect(m_capabilitiesTimer, &util::time::Timer::timeout, this,
            &FeCTrainerMessageHandler::onCapabilitiesRequestTimeout);
    connect(this, &AntMessageHandler::productInformationReceived, this,
            &FeCTrainerMessageHandler::onProductInformationReceived);
}

bool FeCTrainerMessageHandler::supportsRoadSurface() const
{
    const int manufacturer = productInformation().manufacturerId();
    return manufacturer == tacxManufacturerId || manufacturer == garminManufacturerId;
}

void FeCTrainerMessageHandler::stop()
{
    m_stopped = true;
    m_resendTimer->stop();
    m_capabilitiesTimer->stop();
}

void FeCTrainerMessageHandler::send(const QByteArray& page)
{
    if (!m_stopped)
        emit sendAcknowledgedMessage(channelId(), page);
}

void FeCTrainerMessageHandler::handleBroadcastMessage(const AntBroadcastMessage& message, util::time::TimestampType)
{
    if (m_stopped)
        return;
    requestDataPage(manufacturerInformationPage);
    switch (message.pageNumber()) {
    case feGeneralDataPage:
        decodeGeneralFeData(message);
        break;
    case manufacturerSpecificPage:
    case metabolicDataPage:
        break;
    case feTrainerDataPage:
        handleTrainerData(message);
        break;
    case feCapabilitiesPage:
        onCapabilitiesReceived(message);
        break;
    default:
        if (!handleCommonPage(message))
            logUnhandledPage(message.pageNumber());
        break;
    }
    onTrainerMessage();
}

void FeCTrainerMessageHandler::handleTrainerData(const AntBroadcastMessage& message)
{
    const FeCTrainerData data = decodeTrainerData(message);
    if (!data.hasPower())
        return;
    emit powerReceived(deviceNumber(), deviceType(), data.power);
    if (data.hasCadence())
        emit cadenceReceived(deviceNumber(), deviceType(), data.cadence);
    if (data.userConfigurationRequired)
        sendUserConfiguration();
}

void FeCTrainerMessageHandler::onCapabilitiesReceived(const AntBroadcastMessage& message)
{
    m_capabilitiesReceived = true;
    m_capabilitiesTimer->stop();
    if (m_lastCapabilitiesTime && *m_lastCapabilitiesTime + fromMilliseconds(capabilitiesRepeatMs) >= now())
        return;
    m_lastCapabilitiesTime = now();
    const FeCCapabilities capabilities = decodeCapabilities(message);
    qCDebug(lcAnt).noquote() << "ANT+ FE-C: max trainer resistance = "
                             << QStringLiteral("%1 N").arg(capabilities.maximumResistance);
    qCDebug(lcAnt) << "ANT+ FE-C: simulation mode supported" << capabilities.simulationModeSupported;
    sendInitialConfiguration();
}

void FeCTrainerMessageHandler::logUnhandledPage(std::uint8_t pageNumber)
{
    if (!m_loggedUnhandledPages.insert(pageNumber).second)
        return;
    qCDebug(lcAnt).noquote() << QStringLiteral("ANT+ FE-C (%1): Unhandled data page 0x%2")
                                    .arg(channelId().toString(), hexPageNumber(pageNumber));
}

void FeCTrainerMessageHandler::onTrainerMessage()
{
    const util::time::DurationType silence = now() - m_lastMessageTime;
    if (silence > fromMilliseconds(silenceMs)) {
        qCDebug(lcAnt) << "ANT+ FE-C: First message received after a silence of"
                       << std::chrono::duration_cast<std::chrono::seconds>(silence).count() << "seconds";
        renewPairing();
    }
    m_lastMessageTime = now();
}

void FeCTrainerMessageHandler::renewPairing()
{
    if (!m_paired)
        return;
    qCDebug(lcAnt).noquote() << "ANT+ FE-C: Renewing pairing status with FE-C trainer" << channelId().toString();
    requestCapabilities();
}

void FeCTrainerMessageHandler::requestCapabilities()
{
    send(buildDataPageRequest(feCapabilitiesPage));
    if (!m_stopped)
        m_capabilitiesTimer->start();
}

void FeCTrainerMessageHandler::sendInitialConfiguration()
{
    // The weights go out in both modes: the ride sends them once, at its start, and
    // a trainer paired in target-power mode would otherwise never hear them.
    if (m_targetPowerMode)
        sendTargetPower();
    sendUserConfiguration();
    if (!m_stopped)
        m_resendTimer->start();
}

void FeCTrainerMessageHandler::sendTargetPower()
{
    if (!m_targetPowerMode)
        return;
    m_lastResistanceTime = now();
    send(buildTargetPowerPage(m_targetPower));
}

void FeCTrainerMessageHandler::sendTrackResistance()
{
    if (m_targetPowerMode)
        return;
    m_lastResistanceTime = now();
    send(buildTrackResistancePage(m_slope, m_rollingResistance));
    if (!m_lastRoadSurfaceTime || *m_lastRoadSurfaceTime + fromMilliseconds(roadSurfaceRefreshMs) < now())
        sendRoadSurface();
}

void FeCTrainerMessageHandler::sendUserConfiguration()
{
    send(buildUserConfigurationPage(m_userWeight, m_bikeWeight));
}

void FeCTrainerMessageHandler::sendRoadSurface()
{
    if (!supportsRoadSurface())
        return;
    send(buildRoadSurfacePage(m_roadSurface));
    m_lastRoadSurfaceTime = now();
}

void FeCTrainerMessageHandler::startPairing()
{
    qCDebug(lcAnt) << "ANT+ FE-C: Start pairing with trainer with device number" << deviceNumber();
    m_paired = true;
    requestCapabilities();
}

void FeCTrainerMessageHandler::unpair()
{
    m_resendTimer->stop();
    qCDebug(lcAnt) << "ANT+ FE-C: Unpairing from trainer. Setting slope to 0%";
    setSlope(0.0, model::defaultCrr(), defaultFrontalArea);
    m_roadSurface = model::RoadSurface::ASPHALT;
    sendRoadSurface();
    m_lastRoadSurfaceTime.reset();
    m_paired = false;
}

void FeCTrainerMessageHandler::setWeight(double cyclistWeightInKilograms, double bikeWeightInKilograms)
{
    m_userWeight = cyclistWeightInKilograms;
    m_bikeWeight = bikeWeightInKilograms;
    if (m_capabilitiesReceived)
        sendUserConfiguration();
}

void FeCTrainerMessageHandler::setSlope(double slope, model::crr rollingResistanceCoefficient, double frontalArea)
{
    const bool wasTargetPowerMode = m_targetPowerMode;
    m_targetPowerMode = false;
    m_slope = slope;
    m_rollingResistance = rollingResistanceCoefficient;
    if (wasTargetPowerMode)
        requestCapabilities();
    if (m_capabilitiesReceived)
        sendTrackResistance();
    if (!model::fuzzyEqual(frontalArea, m_frontalArea)) {
        qCDebug(lcAnt) << "Frontal area changed, sending wind resistance to trainer";
        m_frontalArea = frontalArea;
        send(buildWindResistancePage(m_frontalArea));
    }
}

void FeCTrainerMessageHandler::setRoadSurface(model::RoadSurface roadSurface)
{
    m_roadSurface = roadSurface;
    sendRoadSurface();
}

void FeCTrainerMessageHandler::setTargetPower(double targetPower)
{
    m_targetPower = targetPower;
    m_targetPowerMode = true;
    if (m_capabilitiesReceived)
        sendTargetPower();
}

void FeCTrainerMessageHandler::onResendResistanceTimeout()
{
    if (now() < m_lastResistanceTime + fromMilliseconds(resistanceRefreshMs))
        return;
    sendTargetPower();
    sendTrackResistance();
}

void FeCTrainerMessageHandler::onCapabilitiesRequestTimeout()
{
    qCDebug(lcAnt) << "ANT+ FE-C: No capabilities received from trainer with device number" << deviceNumber()
                   << ", so simply sending user configuration";
    m_capabilitiesReceived = true;
    m_lastCapabilitiesTime = now();
    sendInitialConfiguration();
}

void FeCTrainerMessageHandler::onProductInformationReceived(ChannelId, ProductInformation)
{
    if (m_paired && supportsRoadSurface())
        sendRoadSurface();
}

void FeCTrainerMessageHandler::onAcknowledgedMessageTransmitted(const ExtendedAcknowledgedMessage& msg)
{
    if (m_stopped)
        return;
    m_consecutiveFailures = 0;
    switch (msg.pageNumber()) {
    case feTargetPowerPage:
    case feTrackResistancePage:
        break;
    case feWindResistancePage:
        qCDebug(lcAnt) << "ANT+ FE-C: Wind resistance configuration received by trainer";
        sendTrackResistance();
        break;
    case feUserConfigurationPage:
        qCDebug(lcAnt) << "ANT+ FE-C: User configuration received by trainer";
        if (!m_targetPowerMode)
            send(buildWindResistancePage(m_frontalArea));
        break;
    default:
        AntMessageHandler::onAcknowledgedMessageTransmitted(msg);
        break;
    }
}

void FeCTrainerMessageHandler::onAcknowledgedMessageFailed(const ExtendedAcknowledgedMessage& msg)
{
    if (m_stopped)
        return;
    ++m_consecutiveFailures;
    qCDebug(lcAnt).noquote() << "ANT+ FE-C: Extended message with data page"
                             << QStringLiteral("0x%1").arg(hexPageNumber(msg.pageNumber()))
                             << "failed! Nr of consecutive failures: " << m_consecutiveFailures;
    switch (msg.pageNumber()) {
    case feTargetPowerPage:
        qCDebug(lcAnt) << "ANT+ FE-C: Target power configuration not received by trainer. Sending target power again.";
        sendTargetPower();
        break;
    case feWindResistancePage:
        qCDebug(lcAnt) << "ANT+ FE-C: Wind resistance configuration not received by trainer. Resending.";
        send(msg.bytes());
        break;
    case feTrackResistancePage:
        qCDebug(lcAnt) << "ANT+ FE-C: Track resistance configuration not received by trainer, sending it again.";
        sendTrackResistance();
        break;
    case feUserConfigurationPage:
        qCDebug(lcAnt) << "ANT+ FE-C: User configuration not received by trainer. Resending.";
        send(msg.bytes());
        break;
    case feRoadSurfacePage:
        qCDebug(lcAnt)
            << "ANT+ FE-C: Road surface configuration not received by trainer. Sending road surface again.";
        sendRoadSurface();
        break;
    default:
        AntMessageHandler::onAcknowledgedMessageFailed(msg);
        return;
    }
    onTrainerMessage();
}

} // namespace velorin::ant

#include "moc_fectrainermessagehandler.cpp"
