/*
 * Scans for Bluetooth Low Energy devices and passes on those that match a service filter.
 * startScan sets the timeout, then checks the permission, and the scanner starts only once that is
 * granted, which may be after an asynchronous request. Devices found go through the filter before
 * they are announced. A scan ends for listeners with scanFinished, for a normal end as well as a
 * cancel, or with scanError when the permission is refused or the scanner fails.
 */
#include "sensors/ble/bledevicediscovery.h"

#include "core/logging.h"
#include "sensors/ble/bletext.h"
#include "sensors/ble/devicescanner.h"

#include <QBluetoothHostInfo>

#include <algorithm>

namespace velorin::ble {

BleDeviceDiscovery::BleDeviceDiscovery(QObject* parent, BleFactory& factory, BluetoothPermission& permission)
    : QObject(parent)
    , m_scanner(factory.createScanner(this))
    , m_permission(permission)
{
    // A starting value only; startScan replaces it with its own timeout.
    m_scanner->setLowEnergyDiscoveryTimeout(defaultTimeoutMs);

    const QList<QBluetoothHostInfo> adapters = m_scanner->localAdapters();
    qCDebug(lcBle) << "BLE-scan: local adapters found:" << adapters.size();
    for (const QBluetoothHostInfo& adapter : adapters)
        qCDebug(lcBle) << "BLE-scan:   adapter address=" << adapter.address().toString() << "name=" << adapter.name();

    connect(m_scanner, &DeviceScanner::deviceDiscovered, this, &BleDeviceDiscovery::onDeviceDiscovered);
    connect(m_scanner, &DeviceScanner::finished, this, [this] {
        qCDebug(lcBle) << "BLE-scan: finished normally";
        emit scanFinished();
    });
    // A canceled scan gives the same signal as a completed one, so listeners need one handler for
    // both and cannot tell them apart.
    connect(m_scanner, &DeviceScanner::canceled, this, [this] {
        qCDebug(lcBle) << "BLE-scan: canceled";
        emit scanFinished();
    });
    connect(m_scanner, &DeviceScanner::errorOccurred, this, &BleDeviceDiscovery::onScannerError);
}

QString BleDeviceDiscovery::permissionDeniedMessage()
{
    return tr("Bluetooth permission denied. Open System Settings > Privacy & Security > Bluetooth, "
              "enable Velorinox, then try again.");
}

void BleDeviceDiscovery::setServiceFilter(const QList<QBluetoothUuid>& services)
{
    // The filter is read for each device as it is found, so a change during a scan applies to the
    // devices reported after it.
    m_serviceFilter = services;
    qCDebug(lcBle).noquote() << "BLE-scan: service filter set to [" << text::uuidList(services) << "]";
}

void BleDeviceDiscovery::startScan(int timeoutMs)
{
    // Set before the permission check, so the timeout is already in place if the scan starts later
    // from the permission answer.
    m_scanner->setLowEnergyDiscoveryTimeout(timeoutMs);

    switch (m_permission.status()) {
    case BluetoothPermission::Status::Granted:
        startAgent(timeoutMs, false);
        return;
    case BluetoothPermission::Status::Undetermined:
        qCInfo(lcBle) << "BLE-scan: Bluetooth permission undetermined, requesting...";
        // startScan returns before the scan has begun if the answer comes later, so the timeout is
        // captured by value.
        m_permission.request(this, [this, timeoutMs](BluetoothPermission::Status answer) {
            if (answer == BluetoothPermission::Status::Granted) {
                startAgent(timeoutMs, true);
                return;
            }
            // Any answer other than Granted ends here, including one that is still undetermined.
            qCWarning(lcBle) << "BLE-scan: permission denied by user";
            emit scanError(permissionDeniedMessage());
        });
        return;
    case BluetoothPermission::Status::Denied:
        qCWarning(lcBle) << "BLE-scan: Bluetooth permission denied at OS level";
        emit scanError(permissionDeniedMessage());
        return;
    }
}

// Both arguments only shape the log line: the scanner already has its timeout, and justGranted
// raises the entry from debug to info level.
void BleDeviceDiscovery::startAgent(int timeoutMs, bool justGranted)
{
    if (justGranted)
        qCInfo(lcBle) << "BLE-scan: permission just granted, starting LowEnergyMethod, timeout" << timeoutMs << "ms";
    else
        qCDebug(lcBle) << "BLE-scan: Bluetooth permission granted, starting LowEnergyMethod, timeout" << timeoutMs
                       << "ms";
    m_scanner->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void BleDeviceDiscovery::stopScan()
{
    // No signal is emitted here; listeners hear of the end through the scanner's own signals
    // connected in the constructor.
    m_scanner->stop();
}

bool BleDeviceDiscovery::isScanning() const
{
    return m_scanner->isActive();
}

QList<QBluetoothHostInfo> BleDeviceDiscovery::localAdapters() const
{
    return m_scanner->localAdapters();
}

QBluetoothLocalDevice::HostMode BleDeviceDiscovery::adapterHostMode(const QBluetoothAddress& adapter) const
{
    return m_scanner->adapterHostMode(adapter);
}

bool BleDeviceDiscovery::passesFilter(const QBluetoothDeviceInfo& device) const
{
    // An empty filter lets every device through, even one that advertises no services.
    if (m_serviceFilter.isEmpty())
        return true;
    const QList<QBluetoothUuid> advertised = device.serviceUuids();
    // One common service is enough: with a filter of power and heart rate, a device advertising
    // power and battery passes. With a filter set, a device that advertises no services is left
    // out.
    return std::any_of(advertised.cbegin(), advertised.cend(),
                       [this](const QBluetoothUuid& service) { return m_serviceFilter.contains(service); });
}

void BleDeviceDiscovery::onDeviceDiscovered(const QBluetoothDeviceInfo& device)
{
    // The configurations are flags, so a device that offers classic Bluetooth as well as Low
    // Energy also counts as Low Energy.
    const bool lowEnergy = device.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration;
    const bool passes = passesFilter(device);
    qCDebug(lcBle).noquote() << "BLE-scan: device discovered name=" << device.name()
                             << "address=" << device.address().toString() << "rssi=" << device.rssi()
                             << "LE=" << lowEnergy << "advertisedServices=[" << text::uuidList(device.serviceUuids())
                             << "]"
                             << "passesFilter=" << passes;
    // Rejected devices are still in the debug log above, which shows whether the radio type or the
    // filter kept them out.
    if (lowEnergy && passes)
        emit deviceDiscovered(device);
}

void BleDeviceDiscovery::onScannerError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    const QString errorText = m_scanner->errorString();
    qCWarning(lcBle) << "BLE-scan: error" << text::enumName(error) << ":" << errorText;
    // This handler does not emit scanFinished, so a listener waiting for the end of a scan has to
    // handle scanError too.
    emit scanError(errorText);
}

} // namespace velorin::ble

#include "moc_bledevicediscovery.cpp"
