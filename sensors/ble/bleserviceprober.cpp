#include "sensors/ble/bleserviceprober.h"

#include "core/logging.h"
#include "sensors/ble/bletext.h"
#include "sensors/ble/gatt.h"

#include <utility>

namespace velorin::ble {

BleServiceProber::BleServiceProber(QObject* parent, BleFactory& factory, const util::time::Clock& clock)
    : QObject(parent)
    , m_factory(factory)
    , m_connectTimer(clock.createTimer(this))
{
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &util::time::Timer::timeout, this, &BleServiceProber::onTimeout);
}

BleServiceProber::~BleServiceProber()
{
    releaseController();
}

void BleServiceProber::probe(const QBluetoothDeviceInfo& device)
{
    releaseController();
    m_device = device;
    qCDebug(lcBle).noquote() << QStringLiteral("BLE-probe: connecting to %1 (%2)")
                                    .arg(device.name(), device.address().toString());

    m_controller = m_factory.createCentral(device, this);
    connect(m_controller, &GattController::connected, this, [this] {
        qCDebug(lcBle) << "BLE-probe: connected, discovering services";
        m_controller->discoverServices();
    });
    connect(m_controller, &GattController::discoveryFinished, this, &BleServiceProber::onDiscoveryFinished);
    connect(m_controller, &GattController::errorOccurred, this, &BleServiceProber::onControllerError);
    m_connectTimer->start(util::time::fromMilliseconds(probeTimeoutMs));
    m_controller->connectToDevice();
}

void BleServiceProber::releaseController()
{
    m_connectTimer->stop();
    if (GattController* controller = std::exchange(m_controller, nullptr)) {
        controller->disconnect(this);
        controller->disconnectFromDevice();
        controller->deleteLater();
    }
}

void BleServiceProber::onDiscoveryFinished()
{
    const QList<QBluetoothUuid> services = m_controller ? m_controller->services() : QList<QBluetoothUuid>();
    qCDebug(lcBle).noquote() << "BLE-probe: discovered services for" << m_device.name() << "= ["
                             << text::uuidList(services) << "]";
    const QBluetoothDeviceInfo device = m_device;
    if (finish())
        emit probed(device, services);
}

void BleServiceProber::onControllerError(QLowEnergyController::Error error)
{
    const QString reason = m_controller ? m_controller->errorString() : QStringLiteral("controller error");
    qCWarning(lcBle).noquote() << "BLE-probe: controller error" << text::enumName(error) << "(" << reason << ")";
    const QBluetoothDeviceInfo device = m_device;
    if (finish())
        emit failed(device, reason);
}

void BleServiceProber::onTimeout()
{
    if (!m_controller)
        return;
    qCWarning(lcBle).noquote() << QStringLiteral("BLE-probe: timed out after %1 ms for %2")
                                      .arg(QString::number(probeTimeoutMs), m_device.name());
    const QBluetoothDeviceInfo device = m_device;
    if (finish())
        emit failed(device, QStringLiteral("probe timeout"));
}

bool BleServiceProber::finish()
{
    if (!m_controller)
        return false;
    // Released before the signal, so a receiver may start the next probe at once.
    releaseController();
    return true;
}

} // namespace velorin::ble

#include "moc_bleserviceprober.cpp"
