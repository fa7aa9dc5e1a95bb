#include "sensors/ble/blesensorbase.h"

#include "core/logging.h"
#include "sensors/ble/blelink.h"
#include "sensors/ble/bletext.h"
#include "sensors/ble/gatt.h"
#include "sensors/ble/gattuuids.h"

namespace velorin::ble {

BleSensorBase::BleSensorBase(const QBluetoothUuid& serviceUuid, const QBluetoothUuid& measurementUuid,
                             QObject* parent, BleFactory& factory, sensor::SensorLogger& frameLog,
                             const util::time::Clock& clock)
    : QObject(parent)
    , m_serviceUuid(serviceUuid)
    , m_measurementUuid(measurementUuid)
    , m_frameLog(frameLog)
    , m_clock(clock)
{
    BleLinkSettings settings;
    settings.tag = [this] { return profileTag(); };
    settings.connectingDetail = QStringLiteral(" expecting service=") + text::uuid(serviceUuid);
    settings.service = serviceUuid;
    // The sensors only subscribe; reading every value and descriptor first would
    // only slow the link down.
    settings.discoveryMode = QLowEnergyService::SkipValueDiscovery;
    settings.attemptLimit = attemptLimit;
    m_link = new BleLink(std::move(settings), factory, this, clock);

    connect(m_link, &BleLink::attemptStarting, this, [this] { resetState(); });
    connect(m_link, &BleLink::serviceDiscovered, this, &BleSensorBase::onServiceDiscovered);
    connect(m_link, &BleLink::serviceDiscoveryFinished, this, &BleSensorBase::onServiceDiscoveryFinished);
    connect(m_link, &BleLink::controllerErrorOccurred, this, &BleSensorBase::error);
    connect(m_link, &BleLink::linkLost, this, &BleSensorBase::disconnected);
    connect(m_link, &BleLink::notResponding, this, &BleSensorBase::notResponding);
}

void BleSensorBase::connectToDevice(const QBluetoothDeviceInfo& device)
{
    m_link->connectToDevice(device);
}

void BleSensorBase::disconnectFromDevice()
{
    m_link->disconnectFromDevice();
}

bool BleSensorBase::tryRescue(const QBluetoothDeviceInfo& device)
{
    return m_link->tryRescue(device);
}

bool BleSensorBase::isLinkUp() const
{
    return m_link->isLinkUp();
}

bool BleSensorBase::isConnectingOrConnected() const
{
    return m_link->isConnectingOrConnected();
}

bool BleSensorBase::lacksService() const
{
    return m_link->lacksService();
}

QBluetoothDeviceInfo BleSensorBase::device() const
{
    return m_link->device();
}

bool BleSensorBase::isNotResponding() const
{
    return m_link->isNotResponding();
}

void BleSensorBase::resetState()
{
}

QString BleSensorBase::logPrefix() const
{
    return m_link->logPrefix();
}

void BleSensorBase::reportError(const QString& message)
{
    qCWarning(lcBle).noquote() << logPrefix() << message;
    emit error(message);
}

void BleSensorBase::onServiceDiscovered(const QBluetoothUuid& uuid)
{
    if (!m_trainerControlSeen && (uuid == uuids::fitnessMachineService || uuid == uuids::tacxFecService())) {
        m_trainerControlSeen = true;
        qCInfo(lcBle).noquote() << QStringLiteral("%1 %2 also offers trainer control (%3)")
                                       .arg(logPrefix(), m_link->device().name(), text::uuid(uuid));
        emit trainerControlServiceSeen();
    }
    if (uuid != m_serviceUuid)
        return;

    qCDebug(lcBle).noquote() << logPrefix() << "target service matched, opening";
    GattService* service = m_link->openService(uuid);
    if (!service) {
        reportError(tr("Failed to open service."));
        return;
    }
    connect(service, &GattService::stateChanged, this,
            [this, service](QLowEnergyService::ServiceState state) { onServiceStateChanged(service, state); });
    connect(service, &GattService::characteristicChanged, this, &BleSensorBase::onCharacteristicChanged);
    m_link->logDescriptorWrites(*service);
    connect(service, &GattService::errorOccurred, this, [this](QLowEnergyService::ServiceError serviceError) {
        qCWarning(lcBle).noquote() << logPrefix() << "service error" << text::enumName(serviceError);
    });
    m_link->discoverDetails(service);
}

void BleSensorBase::onServiceDiscoveryFinished()
{
    if (!m_link->service(m_serviceUuid))
        reportError(tr("Device does not expose service %1.").arg(text::uuid(m_serviceUuid)));
}

void BleSensorBase::onServiceStateChanged(GattService* service, QLowEnergyService::ServiceState state)
{
    qCDebug(lcBle).noquote() << logPrefix() << "service state ->" << text::enumName(state);
    if (state != QLowEnergyService::RemoteServiceDiscovered)
        return;

    m_link->logCharacteristics(*service);

    const GattCharacteristic measurement = service->characteristic(m_measurementUuid);
    if (!measurement.isValid()) {
        reportError(tr("Measurement characteristic %1 missing.").arg(text::uuid(m_measurementUuid)));
        return;
    }
    if (!measurement.hasDescriptor(uuids::clientCharacteristicConfiguration)) {
        reportError(tr("CCCD descriptor missing."));
        return;
    }

    qCDebug(lcBle).noquote() << logPrefix() << "writing CCCD 0x0100 to enable notifications";
    service->writeDescriptor(m_measurementUuid, uuids::clientCharacteristicConfiguration,
                             uuids::enableNotifications());
    m_link->markSubscribed();
    // connected() does not wait for the write to be confirmed: the first
    // notification shows that the subscription took.
    emit connected();
}

void BleSensorBase::onCharacteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    qCDebug(lcBle).noquote() << QStringLiteral("%1 notify char=%2 payload=%3")
                                    .arg(logPrefix(), text::uuid(characteristic), text::hexPairs(value));
    // Every notification of the service goes to the frame log, not only the measurement.
    m_frameLog.logBleFrame(false, m_serviceUuid, characteristic, sensor::SensorLogger::FrameKind::STEADY_STATE,
                           value);
    if (characteristic == m_measurementUuid && !value.isEmpty())
        parseMeasurement(value);
}

} // namespace velorin::ble

#include "moc_blesensorbase.cpp"
