/*
 * Puts Qt's low-energy controller, service and discovery agent behind the program's own GATT and
 * scanner interfaces. The factory hands out a controller or a scanner, the controller opens
 * services by UUID, and each wrapper forwards calls down to its Qt object and relays that object's
 * signals up. Qt's characteristic and descriptor objects stay on this side: they leave as UUIDs
 * and plain records, and a write looks its target up again by UUID. Each wrapper is the QObject
 * parent of the Qt object it wraps, so deleting the wrapper deletes both.
 */
#include "sensors/ble/blefactory.h"

#include "sensors/ble/devicescanner.h"
#include "sensors/ble/gatt.h"

#include <QBluetoothLocalDevice>
#include <QLowEnergyDescriptor>

namespace velorin::ble {

namespace {

// Copies a characteristic into a plain record that can be read without the Qt service. Of the
// descriptors only the UUIDs are kept, not their values.
GattCharacteristic recordOf(const QLowEnergyCharacteristic& characteristic)
{
    GattCharacteristic record;
    record.uuid = characteristic.uuid();
    record.properties = characteristic.properties();
    // Looping over a const list keeps Qt's implicitly shared data from being detached and copied.
    const QList<QLowEnergyDescriptor> descriptors = characteristic.descriptors();
    for (const QLowEnergyDescriptor& descriptor : descriptors)
        record.descriptors.append(descriptor.uuid());
    return record;
}

class QtGattService final : public GattService {
public:
    QtGattService(QLowEnergyService* service, QObject* parent)
        : GattService(parent)
        , m_service(service)
    {
        // Qt creates the service object without a parent and leaves it to the caller, so the
        // wrapper adopts it here.
        m_service->setParent(this);
        connect(m_service, &QLowEnergyService::stateChanged, this, &GattService::stateChanged);
        connect(m_service, &QLowEnergyService::errorOccurred, this, &GattService::errorOccurred);
        // The signals above have matching arguments and are chained directly. This one and the two
        // below carry Qt objects, which are reduced to UUIDs before they are passed on.
        connect(m_service, &QLowEnergyService::characteristicChanged, this,
                [this](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                    emit characteristicChanged(characteristic.uuid(), value);
                });
        connect(m_service, &QLowEnergyService::characteristicWritten, this,
                [this](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                    emit characteristicWritten(characteristic.uuid(), value);
                });
        connect(m_service, &QLowEnergyService::descriptorWritten, this,
                [this](const QLowEnergyDescriptor& descriptor, const QByteArray& value) {
                    emit descriptorWritten(owningCharacteristic(descriptor), descriptor.uuid(), value);
                });
    }

    QBluetoothUuid serviceUuid() const override { return m_service->serviceUuid(); }
    QLowEnergyService::ServiceState state() const override { return m_service->state(); }
    void discoverDetails(QLowEnergyService::DiscoveryMode mode) override { m_service->discoverDetails(mode); }

    // Builds the records afresh on every call. Qt knows no characteristics until the details of
    // the service have been discovered, so the list is empty before that.
    QList<GattCharacteristic> characteristics() const override
    {
        QList<GattCharacteristic> records;
        const QList<QLowEnergyCharacteristic> all = m_service->characteristics();
        for (const QLowEnergyCharacteristic& characteristic : all)
            records.append(recordOf(characteristic));
        return records;
    }

    void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value,
                             QLowEnergyService::WriteMode mode) override
    {
        // Qt reports an unknown characteristic as an operation error of the service.
        m_service->writeCharacteristic(m_service->characteristic(characteristic), value, mode);
    }

    void writeDescriptor(const QBluetoothUuid& characteristic, const QBluetoothUuid& descriptor,
                         const QByteArray& value) override
    {
        // An unknown UUID makes either lookup return an invalid object rather than fail, so the
        // chain needs no check in between; Qt answers the write with an operation error.
        m_service->writeDescriptor(m_service->characteristic(characteristic).descriptor(descriptor), value);
    }

private:
    // Qt's descriptor knows its handle but not its characteristic.
    QBluetoothUuid owningCharacteristic(const QLowEnergyDescriptor& descriptor) const
    {
        const QList<QLowEnergyCharacteristic> all = m_service->characteristics();
        for (const QLowEnergyCharacteristic& characteristic : all) {
            const QList<QLowEnergyDescriptor> descriptors = characteristic.descriptors();
            for (const QLowEnergyDescriptor& candidate : descriptors) {
                // Compares the descriptors themselves, not their UUIDs: several characteristics
                // can each have a client configuration descriptor with the same UUID, and only the
                // object tells whose it is.
                if (candidate == descriptor)
                    return characteristic.uuid();
            }
        }
        // A descriptor that is not found is reported with a null characteristic UUID.
        return {};
    }

    QLowEnergyService* m_service;
};

class QtGattController final : public GattController {
public:
    QtGattController(const QBluetoothDeviceInfo& device, QObject* parent)
        : GattController(parent)
        , m_controller(QLowEnergyController::createCentral(device, this))
    {
        // These connections last as long as the wrapper and are in place before anyone can call
        // connectToDevice, so no early signal is missed.
        connect(m_controller, &QLowEnergyController::stateChanged, this, &GattController::stateChanged);
        connect(m_controller, &QLowEnergyController::connected, this, &GattController::connected);
        connect(m_controller, &QLowEnergyController::disconnected, this, &GattController::disconnected);
        connect(m_controller, &QLowEnergyController::serviceDiscovered, this, &GattController::serviceDiscovered);
        connect(m_controller, &QLowEnergyController::discoveryFinished, this, &GattController::discoveryFinished);
        connect(m_controller, &QLowEnergyController::errorOccurred, this, &GattController::errorOccurred);
    }

    void connectToDevice() override { m_controller->connectToDevice(); }
    void disconnectFromDevice() override { m_controller->disconnectFromDevice(); }
    void discoverServices() override { m_controller->discoverServices(); }
    QLowEnergyController::ControllerState state() const override { return m_controller->state(); }
    QLowEnergyController::Error error() const override { return m_controller->error(); }
    QString errorString() const override { return m_controller->errorString(); }
    QList<QBluetoothUuid> services() const override { return m_controller->services(); }

    // Qt returns null for a service it cannot open. That null is passed on instead of being
    // wrapped, because the constructor of QtGattService uses the pointer at once. Otherwise the
    // new wrapper belongs to the given parent.
    GattService* createServiceObject(const QBluetoothUuid& service, QObject* parent) override
    {
        QLowEnergyService* opened = m_controller->createServiceObject(service);
        return opened ? new QtGattService(opened, parent) : nullptr;
    }

private:
    QLowEnergyController* m_controller;
};

class QtDeviceScanner final : public DeviceScanner {
public:
    explicit QtDeviceScanner(QObject* parent)
        : DeviceScanner(parent)
        , m_agent(new QBluetoothDeviceDiscoveryAgent(this))
    {
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &DeviceScanner::deviceDiscovered);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &DeviceScanner::finished);
        // Qt ends a scan that ran its time with finished and a stopped one with canceled. Both are
        // relayed, and a listener that waits for the end has to take either.
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &DeviceScanner::canceled);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, &DeviceScanner::errorOccurred);
    }

    void setLowEnergyDiscoveryTimeout(int milliseconds) override
    {
        m_agent->setLowEnergyDiscoveryTimeout(milliseconds);
    }
    int lowEnergyDiscoveryTimeout() const override { return m_agent->lowEnergyDiscoveryTimeout(); }
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override { m_agent->start(methods); }
    void stop() override { m_agent->stop(); }
    bool isActive() const override { return m_agent->isActive(); }
    QBluetoothDeviceDiscoveryAgent::Error error() const override { return m_agent->error(); }
    QString errorString() const override { return m_agent->errorString(); }
    // Asks the system directly, so it works without a scan running.
    QList<QBluetoothHostInfo> localAdapters() const override { return QBluetoothLocalDevice::allDevices(); }
    QBluetoothLocalDevice::HostMode adapterHostMode(const QBluetoothAddress& adapter) const override
    {
        // A short-lived device object is made for each query, so the mode is read anew and not
        // remembered.
        return QBluetoothLocalDevice(adapter).hostMode();
    }

private:
    QBluetoothDeviceDiscoveryAgent* m_agent;
};

// Holds no state of its own: what it creates belongs to the parent passed in, not to the factory.
class QtBleFactory final : public BleFactory {
public:
    GattController* createCentral(const QBluetoothDeviceInfo& device, QObject* parent) override
    {
        return new QtGattController(device, parent);
    }
    DeviceScanner* createScanner(QObject* parent) override { return new QtDeviceScanner(parent); }
};

} // namespace

BleFactory& BleFactory::platform()
{
    // Created on the first call and kept until the program ends, so objects may hold on to the
    // reference. The language makes this first creation thread-safe.
    static QtBleFactory factory;
    return factory;
}

} // namespace velorin::ble
