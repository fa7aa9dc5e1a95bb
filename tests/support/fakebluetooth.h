#pragma once

#include "core/clock.h"
#include "sensors/ble/blefactory.h"
#include "sensors/ble/bluetoothpermission.h"
#include "sensors/ble/devicescanner.h"
#include "sensors/ble/gatt.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothHostInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velorin::test {

class FakeBluetooth;
class FakeGattController;
class FakeGattService;

// One remote device in the fake radio, scripted by a test: its services and
// characteristics, how it answers a connection, how long its discoveries take, and
// which writes it refuses. While linked it sends notifications to the
// characteristics a central subscribed to, and it can drop the link. Every write it
// receives is recorded. All delays run on the radio's clock (a ManualClock in tests),
// so nothing happens until the test advances it; a delay of 0 waits for the next
// advance.
class FakePeripheral {
public:
    enum class ConnectBehaviour { Accept, Never, Fail };

    struct Write {
        QBluetoothUuid service;
        QBluetoothUuid characteristic;
        // Null for a characteristic write.
        QBluetoothUuid descriptor;
        QByteArray value;
        QLowEnergyService::WriteMode mode = QLowEnergyService::WriteWithResponse;
        bool accepted = true;
        // Steady time of the write.
        util::time::DurationType at{};
    };

    FakePeripheral(FakeBluetooth& radio, QBluetoothDeviceInfo info);
    FakePeripheral(const FakePeripheral&) = delete;
    FakePeripheral& operator=(const FakePeripheral&) = delete;

    // As a scan reports it (name, address, low energy, advertised services).
    const QBluetoothDeviceInfo& info() const { return m_info; }

    // A service with its characteristics, in discovery order. A characteristic
    // that notifies or indicates usually carries the configuration descriptor.
    FakePeripheral& addService(const QBluetoothUuid& service, const QList<ble::GattCharacteristic>& characteristics);
    static ble::GattCharacteristic characteristic(const QBluetoothUuid& uuid,
                                                  QLowEnergyCharacteristic::PropertyTypes properties,
                                                  const QList<QBluetoothUuid>& descriptors = {});
    // A characteristic that notifies, with its configuration descriptor.
    static ble::GattCharacteristic notifying(const QBluetoothUuid& uuid);

    // How the next connection attempts end, after how long.
    void acceptConnections(std::int64_t delayMs = 0);
    void ignoreConnections();
    void failConnections(QLowEnergyController::Error error, const QString& errorText, std::int64_t delayMs = 0);
    // A negative delay: the discovery never finishes.
    void setServiceDiscoveryDelay(std::int64_t delayMs) { m_serviceDiscoveryDelayMs = delayMs; }
    void setDetailsDiscoveryDelay(std::int64_t delayMs) { m_detailsDiscoveryDelayMs = delayMs; }
    void setWriteAnswerDelay(std::int64_t delayMs) { m_writeAnswerDelayMs = delayMs; }
    // The service is listed, but the stack cannot open it.
    void refuseServiceObject(const QBluetoothUuid& service) { m_unopenable.insert(service); }
    // Writes to the characteristic (or to its descriptors) are answered with an error.
    void refuseWrites(const QBluetoothUuid& characteristic, bool refuse = true);

    // Connected, possibly still discovering.
    bool isConnected() const;
    // Notifications or indications of the characteristic are on for the current link.
    bool isSubscribed(const QBluetoothUuid& characteristic) const;
    // Whom a notification reaches: the centrals that subscribed to it, or, like some
    // devices do, every central with the service open.
    enum class Delivery { Subscribed, Unsolicited };
    // Sends the value to the centrals that have the service open; returns how many
    // received it.
    int notify(const QBluetoothUuid& characteristic, const QByteArray& value,
               Delivery delivery = Delivery::Subscribed);
    // The device drops the link (walks out of range, switches off).
    void dropLink();

    QList<Write> writes() const { return m_writes; }
    void clearWrites() { m_writes.clear(); }
    // connectToDevice calls made for this device.
    int connectAttempts() const { return m_connectAttempts; }

private:
    friend class FakeGattController;
    friend class FakeGattService;

    struct Service {
        QBluetoothUuid uuid;
        QList<ble::GattCharacteristic> characteristics;
    };

    const Service* findService(const QBluetoothUuid& uuid) const;
    const Service* serviceOf(const QBluetoothUuid& characteristic) const;
    QList<FakeGattController*> liveControllers() const;

    FakeBluetooth& m_radio;
    QBluetoothDeviceInfo m_info;
    std::vector<Service> m_services;
    ConnectBehaviour m_connectBehaviour = ConnectBehaviour::Accept;
    std::int64_t m_connectDelayMs = 0;
    QLowEnergyController::Error m_connectError = QLowEnergyController::NoError;
    QString m_connectErrorText;
    std::int64_t m_serviceDiscoveryDelayMs = 0;
    std::int64_t m_detailsDiscoveryDelayMs = 0;
    std::int64_t m_writeAnswerDelayMs = 0;
    QSet<QBluetoothUuid> m_unopenable;
    QSet<QBluetoothUuid> m_refusedWrites;
    QList<Write> m_writes;
    int m_connectAttempts = 0;
};

// A central controller of the fake radio, as handed to the component under test.
class FakeGattController final : public ble::GattController {
public:
    FakeGattController(FakeBluetooth& radio, FakePeripheral* peripheral, QObject* parent);
    ~FakeGattController() override;

    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    QLowEnergyController::ControllerState state() const override { return m_state; }
    QLowEnergyController::Error error() const override { return m_error; }
    QString errorString() const override { return m_errorText; }
    QList<QBluetoothUuid> services() const override { return m_discovered; }
    ble::GattService* createServiceObject(const QBluetoothUuid& service, QObject* parent) override;

    // Reports an error now, as a stack does for an attempt long given up on.
    void raiseError(QLowEnergyController::Error error, const QString& errorText);
    // The link of this controller goes down from the device's side.
    void dropLink();
    // The adapter disappears under this controller.
    void loseAdapter();

    FakePeripheral* peripheral() const { return m_peripheral; }
    int disconnectRequests() const { return m_disconnectRequests; }
    bool isLinked() const;
    bool isSubscribed(const QBluetoothUuid& characteristic) const { return m_subscriptions.contains(characteristic); }

private:
    friend class FakePeripheral;
    friend class FakeGattService;

    void setState(QLowEnergyController::ControllerState state);
    void setError(QLowEnergyController::Error error, const QString& errorText);
    void goUnconnected();

    FakeBluetooth& m_radio;
    FakePeripheral* m_peripheral;
    QLowEnergyController::ControllerState m_state = QLowEnergyController::UnconnectedState;
    QLowEnergyController::Error m_error = QLowEnergyController::NoError;
    QString m_errorText;
    QList<QBluetoothUuid> m_discovered;
    QList<QPointer<FakeGattService>> m_serviceObjects;
    QSet<QBluetoothUuid> m_subscriptions;
    int m_disconnectRequests = 0;
    // Bumped whenever the link changes, so that a scheduled step of an earlier link
    // does nothing.
    std::uint64_t m_generation = 0;
};

// A service object opened on a fake controller.
class FakeGattService final : public ble::GattService {
public:
    FakeGattService(FakeGattController& controller, const QBluetoothUuid& uuid, QObject* parent);

    QBluetoothUuid serviceUuid() const override { return m_uuid; }
    QLowEnergyService::ServiceState state() const override { return m_state; }
    void discoverDetails(QLowEnergyService::DiscoveryMode mode) override;
    QList<ble::GattCharacteristic> characteristics() const override;
    void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value,
                             QLowEnergyService::WriteMode mode) override;
    void writeDescriptor(const QBluetoothUuid& characteristic, const QBluetoothUuid& descriptor,
                         const QByteArray& value) override;

    // The mode of the last discoverDetails call.
    std::optional<QLowEnergyService::DiscoveryMode> discoveryMode() const { return m_discoveryMode; }

private:
    friend class FakeGattController;
    friend class FakePeripheral;

    void setState(QLowEnergyService::ServiceState state);
    void answerWrite(std::function<void()> answer);

    QPointer<FakeGattController> m_controller;
    FakeBluetooth& m_radio;
    QBluetoothUuid m_uuid;
    QLowEnergyService::ServiceState m_state = QLowEnergyService::RemoteService;
    std::optional<QLowEnergyService::DiscoveryMode> m_discoveryMode;
};

// A scanner of the fake radio. It scans until its time-out or stop(); devices come
// from FakeBluetooth::advertise or report().
class FakeDeviceScanner final : public ble::DeviceScanner {
public:
    FakeDeviceScanner(FakeBluetooth& radio, QObject* parent);
    ~FakeDeviceScanner() override;

    void setLowEnergyDiscoveryTimeout(int milliseconds) override { m_timeoutMs = milliseconds; }
    int lowEnergyDiscoveryTimeout() const override { return m_timeoutMs; }
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override;
    void stop() override;
    bool isActive() const override { return m_active; }
    QBluetoothDeviceDiscoveryAgent::Error error() const override { return m_error; }
    QString errorString() const override { return m_errorText; }
    QList<QBluetoothHostInfo> localAdapters() const override;
    QBluetoothLocalDevice::HostMode adapterHostMode(const QBluetoothAddress& adapter) const override;

    // Reports a device while scanning; false when the scanner is idle.
    bool report(const QBluetoothDeviceInfo& device);
    // The scan fails now.
    void fail(QBluetoothDeviceDiscoveryAgent::Error error, const QString& errorText);

    int startCount() const { return m_startCount; }
    QBluetoothDeviceDiscoveryAgent::DiscoveryMethods lastMethods() const { return m_lastMethods; }
    // The time-out in force when the last scan started.
    int lastStartTimeoutMs() const { return m_lastStartTimeoutMs; }

private:
    FakeBluetooth& m_radio;
    util::time::Timer* m_timer;
    int m_timeoutMs = 40000;
    bool m_active = false;
    QBluetoothDeviceDiscoveryAgent::Error m_error = QBluetoothDeviceDiscoveryAgent::NoError;
    QString m_errorText;
    int m_startCount = 0;
    int m_lastStartTimeoutMs = -1;
    QBluetoothDeviceDiscoveryAgent::DiscoveryMethods m_lastMethods;
};

// The fake radio: the peripherals in range, the local adapter, and every controller
// and scanner it made for the code under test.
class FakeBluetooth final : public ble::BleFactory {
public:
    explicit FakeBluetooth(const util::time::Clock& clock);
    ~FakeBluetooth() override;
    FakeBluetooth(const FakeBluetooth&) = delete;
    FakeBluetooth& operator=(const FakeBluetooth&) = delete;

    // A low-energy device in range, found by its address.
    FakePeripheral& addPeripheral(const QString& name, const QString& address,
                                  const QList<QBluetoothUuid>& advertisedServices = {});
    // Any device, e.g. one known only by its UUID or a classic-only one.
    FakePeripheral& addPeripheral(const QBluetoothDeviceInfo& info);
    static QBluetoothDeviceInfo lowEnergyDevice(const QString& name, const QString& address,
                                                const QList<QBluetoothUuid>& advertisedServices = {});

    ble::GattController* createCentral(const QBluetoothDeviceInfo& device, QObject* parent) override;
    ble::DeviceScanner* createScanner(QObject* parent) override;

    // The local adapters a scanner lists; one by default.
    void setAdapters(const QList<QBluetoothHostInfo>& adapters) { m_adapters = adapters; }
    QList<QBluetoothHostInfo> adapters() const { return m_adapters; }
    // The mode every listed adapter reports; connectable by default.
    void setAdapterHostMode(QBluetoothLocalDevice::HostMode mode) { m_adapterHostMode = mode; }
    QBluetoothLocalDevice::HostMode adapterHostMode() const { return m_adapterHostMode; }
    // The adapter goes away: linked controllers report InvalidBluetoothAdapterError and
    // drop, running scans fail, and nothing connects until it comes back.
    void removeAdapter();
    void restoreAdapter() { m_adapterPresent = true; }
    bool adapterPresent() const { return m_adapterPresent; }

    // Every active scanner reports the device; returns how many did.
    int advertise(const QBluetoothDeviceInfo& device);

    // Controllers made so far, in order; a deleted one is null.
    QList<FakeGattController*> controllers() const;
    int controllerCount() const { return int(m_controllers.size()); }
    FakeGattController* lastController() const;
    // Scanners made so far; a deleted one is null.
    QList<FakeDeviceScanner*> scanners() const;
    FakeDeviceScanner* lastScanner() const;

    const util::time::Clock& clock() const { return m_clock; }
    // Runs the function after the delay on the clock, unless the context is gone.
    void later(QObject* context, std::int64_t delayMs, std::function<void()> function) const;

private:
    friend class FakePeripheral;
    friend class FakeGattController;

    FakePeripheral* findPeripheral(const QBluetoothDeviceInfo& device) const;

    const util::time::Clock& m_clock;
    std::vector<std::unique_ptr<FakePeripheral>> m_peripherals;
    QList<QPointer<FakeGattController>> m_controllers;
    QList<QPointer<FakeDeviceScanner>> m_scanners;
    QList<QBluetoothHostInfo> m_adapters;
    QBluetoothLocalDevice::HostMode m_adapterHostMode = QBluetoothLocalDevice::HostConnectable;
    bool m_adapterPresent = true;
};

// The services a sensor of each kind offers, with the characteristics the program's
// sensor classes subscribe to or write, so a test of what drives several sensors (the
// live hub) can give each device its profile in one line.
enum class SensorProfile { HeartRate, CyclingPower, SpeedCadence, FitnessMachine, TacxFec };
FakePeripheral& addProfileServices(FakePeripheral& peripheral, SensorProfile profile);

// The platform's Bluetooth permission as a test sets it. Requests wait until the
// test answers them.
class FakeBluetoothPermission final : public ble::BluetoothPermission {
public:
    explicit FakeBluetoothPermission(Status status = Status::Granted)
        : m_status(status)
    {
    }

    Status status() const override { return m_status; }
    void setStatus(Status status) { m_status = status; }
    void request(QObject* context, std::function<void(Status)> answer) override;

    int pendingRequests() const { return int(m_pending.size()); }
    int requestCount() const { return m_requestCount; }
    // The user's answer to every open request; the status becomes the answer.
    void answer(Status status);

private:
    struct Pending {
        QPointer<QObject> context;
        std::function<void(Status)> answer;
    };

    Status m_status;
    QList<Pending> m_pending;
    int m_requestCount = 0;
};

} // namespace velorin::test
