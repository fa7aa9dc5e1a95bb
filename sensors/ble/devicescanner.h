#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothHostInfo>
#include <QBluetoothLocalDevice>
#include <QList>
#include <QObject>
#include <QString>

namespace velorin::ble {

// Scans for advertising devices with the local adapter and lists the adapters.
class DeviceScanner : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setLowEnergyDiscoveryTimeout(int milliseconds) = 0;
    virtual int lowEnergyDiscoveryTimeout() const = 0;
    virtual void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) = 0;
    // Ends a running scan; canceled() follows.
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual QBluetoothDeviceDiscoveryAgent::Error error() const = 0;
    virtual QString errorString() const = 0;
    virtual QList<QBluetoothHostInfo> localAdapters() const = 0;
    // Whether the adapter is on and visible, as the platform reports it.
    virtual QBluetoothLocalDevice::HostMode adapterHostMode(const QBluetoothAddress& adapter) const = 0;

signals:
    void deviceDiscovered(const QBluetoothDeviceInfo& device);
    void finished();
    void canceled();
    void errorOccurred(QBluetoothDeviceDiscoveryAgent::Error error);
};

} // namespace velorin::ble
