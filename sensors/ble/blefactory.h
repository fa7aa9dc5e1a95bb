#pragma once

#include <QBluetoothDeviceInfo>

class QObject;

namespace velorin::ble {

class DeviceScanner;
class GattController;

// Makes the radio's objects: a central controller per connection attempt and a
// scanner per discovery. The program uses the platform's Qt Bluetooth; tests hand
// in a fake radio with scripted peripherals.
class BleFactory {
public:
    virtual ~BleFactory() = default;

    virtual GattController* createCentral(const QBluetoothDeviceInfo& device, QObject* parent) = 0;
    virtual DeviceScanner* createScanner(QObject* parent) = 0;

    // Qt Bluetooth over the system's Bluetooth daemon.
    static BleFactory& platform();
};

} // namespace velorin::ble
