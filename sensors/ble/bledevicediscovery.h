#pragma once

#include "sensors/ble/blefactory.h"
#include "sensors/ble/bluetoothpermission.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothHostInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QList>
#include <QObject>
#include <QString>

namespace velorin::ble {

class DeviceScanner;

// Scans for Bluetooth LE devices for a given time, after asking the platform for
// leave where it wants to be asked. Devices that are not low energy or advertise
// none of the wanted services are only logged; every other report of the scan is
// passed on, repeats included.
class BleDeviceDiscovery : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 15000;

    explicit BleDeviceDiscovery(QObject* parent = nullptr, BleFactory& factory = BleFactory::platform(),
                                BluetoothPermission& permission = BluetoothPermission::platform());

    // A device must advertise one of these services; an empty list lets every
    // low-energy device through. Applies from the next report on.
    void setServiceFilter(const QList<QBluetoothUuid>& services);
    void startScan(int timeoutMs);
    void stopScan();
    bool isScanning() const;
    // The local adapters and an adapter's mode, for diagnostics.
    QList<QBluetoothHostInfo> localAdapters() const;
    QBluetoothLocalDevice::HostMode adapterHostMode(const QBluetoothAddress& adapter) const;

    static QString permissionDeniedMessage();

signals:
    void deviceDiscovered(const QBluetoothDeviceInfo& device);
    // The scan ran its time or was stopped. A scan that could not start or failed
    // ends with scanError alone.
    void scanFinished();
    void scanError(const QString& message);

private:
    void startAgent(int timeoutMs, bool justGranted);
    void onDeviceDiscovered(const QBluetoothDeviceInfo& device);
    void onScannerError(QBluetoothDeviceDiscoveryAgent::Error error);
    bool passesFilter(const QBluetoothDeviceInfo& device) const;

    DeviceScanner* m_scanner;
    BluetoothPermission& m_permission;
    QList<QBluetoothUuid> m_serviceFilter;
};

} // namespace velorin::ble
