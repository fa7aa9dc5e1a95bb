#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QString>

namespace velorin::ble {

// One characteristic of a discovered service, as the sensors read it: what it is,
// what it can do and which descriptors it carries. A characteristic the service
// does not have is the default record, whose UUID is null.
struct GattCharacteristic {
    QBluetoothUuid uuid;
    QLowEnergyCharacteristic::PropertyTypes properties;
    QList<QBluetoothUuid> descriptors;

    bool isValid() const { return !uuid.isNull(); }
    bool hasDescriptor(const QBluetoothUuid& descriptor) const { return descriptors.contains(descriptor); }

    friend bool operator==(const GattCharacteristic&, const GattCharacteristic&) = default;
};

// One service object of a connected peripheral, opened from its controller. The
// signals carry UUIDs rather than Qt's handle objects, so a fake peripheral can
// stand in for the radio.
class GattService : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual QLowEnergyService::ServiceState state() const = 0;
    virtual void discoverDetails(QLowEnergyService::DiscoveryMode mode) = 0;
    // Empty until the details are discovered.
    virtual QList<GattCharacteristic> characteristics() const = 0;
    virtual void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value,
                                     QLowEnergyService::WriteMode mode) = 0;
    virtual void writeDescriptor(const QBluetoothUuid& characteristic, const QBluetoothUuid& descriptor,
                                 const QByteArray& value) = 0;

    // The characteristic with the UUID; the invalid record when the service has none.
    GattCharacteristic characteristic(const QBluetoothUuid& uuid) const;

signals:
    void stateChanged(QLowEnergyService::ServiceState state);
    // A notification or indication.
    void characteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value);
    void characteristicWritten(const QBluetoothUuid& characteristic, const QByteArray& value);
    void descriptorWritten(const QBluetoothUuid& characteristic, const QBluetoothUuid& descriptor,
                           const QByteArray& value);
    void errorOccurred(QLowEnergyService::ServiceError error);
};

// The central side of one link to one remote device.
class GattController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    virtual QLowEnergyController::ControllerState state() const = 0;
    virtual QLowEnergyController::Error error() const = 0;
    virtual QString errorString() const = 0;
    // The services found by the last discovery.
    virtual QList<QBluetoothUuid> services() const = 0;
    // Null when the service was not discovered or cannot be opened.
    virtual GattService* createServiceObject(const QBluetoothUuid& service, QObject* parent) = 0;

signals:
    void stateChanged(QLowEnergyController::ControllerState state);
    void connected();
    void disconnected();
    void serviceDiscovered(const QBluetoothUuid& service);
    void discoveryFinished();
    void errorOccurred(QLowEnergyController::Error error);
};

} // namespace velorin::ble
