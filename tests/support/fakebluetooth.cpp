/*
 * Simulates a Bluetooth LE radio in memory: scripted peripherals on one side, and the controllers,
 * services and scanners the program uses on the other. The radio creates the controllers and
 * scanners and keeps watch on them, while a controller finds its peripheral when it is created and
 * reads its script from there. Delayed answers go through the radio's clock. Each controller has a
 * generation number that changes when a connection starts or ends; an answer remembers the number
 * it was scheduled under and is dropped if it no longer matches. Signals are emitted directly, so
 * a slot may change the state in the middle of a step, and several steps check for that
 * afterwards.
 */
#include "tests/support/fakebluetooth.h"

#include "sensors/ble/gattuuids.h"

#include <QBluetoothAddress>

#include <algorithm>

namespace velorin::test {

namespace {

QBluetoothHostInfo defaultAdapter()
{
    QBluetoothHostInfo adapter;
    adapter.setAddress(QBluetoothAddress(QStringLiteral("00:1A:7D:DA:71:13")));
    adapter.setName(QStringLiteral("hci0"));
    return adapter;
}

const QString adapterMissingText = QStringLiteral("Cannot find local Bluetooth adapter");

} // namespace

// ---------------------------------------------------------------------------
// FakePeripheral

FakePeripheral::FakePeripheral(FakeBluetooth& radio, QBluetoothDeviceInfo info)
    : m_radio(radio)
    , m_info(std::move(info))
{
}

// The order of the calls is the order in which discoverServices announces the services. Returning
// the peripheral lets calls be chained.
FakePeripheral& FakePeripheral::addService(const QBluetoothUuid& service,
                                           const QList<ble::GattCharacteristic>& characteristics)
{
    m_services.push_back({service, characteristics});
    return *this;
}

ble::GattCharacteristic FakePeripheral::characteristic(const QBluetoothUuid& uuid,
                                                       QLowEnergyCharacteristic::PropertyTypes properties,
                                                       const QList<QBluetoothUuid>& descriptors)
{
    return {uuid, properties, descriptors};
}

// The configuration descriptor has to be listed, because writeDescriptor answers a write to an
// unlisted descriptor with OperationError and the subscription would not be made.
ble::GattCharacteristic FakePeripheral::notifying(const QBluetoothUuid& uuid)
{
    return characteristic(uuid, QLowEnergyCharacteristic::Read | QLowEnergyCharacteristic::Notify,
                          {ble::uuids::clientCharacteristicConfiguration});
}

void FakePeripheral::acceptConnections(std::int64_t delayMs)
{
    m_connectBehaviour = ConnectBehaviour::Accept;
    m_connectDelayMs = delayMs;
}

void FakePeripheral::ignoreConnections()
{
    // An attempt then stays in ConnectingState until the program gives up or the adapter is lost;
    // the delay plays no part.
    m_connectBehaviour = ConnectBehaviour::Never;
}

void FakePeripheral::failConnections(QLowEnergyController::Error error, const QString& errorText,
                                     std::int64_t delayMs)
{
    // connectToDevice copies these values when it starts, so a change here affects later attempts
    // and not one already waiting for its answer.
    m_connectBehaviour = ConnectBehaviour::Fail;
    m_connectError = error;
    m_connectErrorText = errorText;
    m_connectDelayMs = delayMs;
}

// Applies to descriptor writes on the characteristic as well as to value writes, so refusing it
// also keeps the program from subscribing. Refused writes are still logged.
void FakePeripheral::refuseWrites(const QBluetoothUuid& characteristic, bool refuse)
{
    if (refuse)
        m_refusedWrites.insert(characteristic);
    else
        m_refusedWrites.remove(characteristic);
}

const FakePeripheral::Service* FakePeripheral::findService(const QBluetoothUuid& uuid) const
{
    const auto found = std::find_if(m_services.cbegin(), m_services.cend(),
                                    [&uuid](const Service& service) { return service.uuid == uuid; });
    return found == m_services.cend() ? nullptr : &*found;
}

const FakePeripheral::Service* FakePeripheral::serviceOf(const QBluetoothUuid& characteristic) const
{
    // If two services list the same characteristic, the one added first wins, and notify then
    // reaches only service objects of that one.
    for (const Service& service : m_services) {
        for (const ble::GattCharacteristic& candidate : service.characteristics) {
            if (candidate.uuid == characteristic)
                return &service;
        }
    }
    return nullptr;
}

QList<FakeGattController*> FakePeripheral::liveControllers() const
{
    QList<FakeGattController*> live;
    // The radio's list holds null for controllers already destroyed. A controller created for an
    // unknown device has no peripheral and so matches none here.
    for (FakeGattController* controller : m_radio.controllers()) {
        if (controller && controller->m_peripheral == this)
            live.append(controller);
    }
    return live;
}

bool FakePeripheral::isConnected() const
{
    const QList<FakeGattController*> live = liveControllers();
    return std::any_of(live.cbegin(), live.cend(), [](const FakeGattController* c) { return c->isLinked(); });
}

bool FakePeripheral::isSubscribed(const QBluetoothUuid& characteristic) const
{
    const QList<FakeGattController*> live = liveControllers();
    return std::any_of(live.cbegin(), live.cend(), [&characteristic](const FakeGattController* c) {
        return c->isLinked() && c->isSubscribed(characteristic);
    });
}

// Returns how many service objects were reached, not how many controllers: two discovered objects
// for the same service on one link give 2. A characteristic that no service lists gives 0, as does
// a device without a link.
int FakePeripheral::notify(const QBluetoothUuid& characteristic, const QByteArray& value, Delivery delivery)
{
    const Service* service = serviceOf(characteristic);
    if (!service)
        return 0;
    int delivered = 0;
    for (FakeGattController* controller : liveControllers()) {
        if (!controller->isLinked()
            || (delivery == Delivery::Subscribed && !controller->isSubscribed(characteristic)))
            continue;
        // Works on a copy, because a slot may create another service object while the loop runs,
        // which appends to the controller's own list. Objects deleted meanwhile show up as null.
        const QList<QPointer<FakeGattService>> objects = controller->m_serviceObjects;
        for (const QPointer<FakeGattService>& object : objects) {
            if (object && object->serviceUuid() == service->uuid
                && object->state() == QLowEnergyService::RemoteServiceDiscovered) {
                emit object->characteristicChanged(characteristic, value);
                ++delivered;
            }
        }
    }
    return delivered;
}

void FakePeripheral::dropLink()
{
    for (FakeGattController* controller : liveControllers())
        controller->dropLink();
}

// ---------------------------------------------------------------------------
// FakeGattController

FakeGattController::FakeGattController(FakeBluetooth& radio, FakePeripheral* peripheral, QObject* parent)
    : ble::GattController(parent)
    , m_radio(radio)
    , m_peripheral(peripheral)
{
}

FakeGattController::~FakeGattController() = default;

bool FakeGattController::isLinked() const
{
    return m_state == QLowEnergyController::ConnectedState || m_state == QLowEnergyController::DiscoveringState
        || m_state == QLowEnergyController::DiscoveredState;
}

void FakeGattController::setState(QLowEnergyController::ControllerState state)
{
    // Setting the same state again emits nothing. The new state is stored before the signal, so a
    // slot that asks for it sees the new one.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void FakeGattController::setError(QLowEnergyController::Error error, const QString& errorText)
{
    // Leaves the connection state alone; callers that need the link to end do so themselves
    // afterwards.
    m_error = error;
    m_errorText = errorText;
    emit errorOccurred(error);
}

void FakeGattController::goUnconnected()
{
    // The generation changes first, so answers still waiting on the clock are void before any slot
    // runs. Subscriptions and discovered services belong to one link and have to be made again
    // after a reconnect.
    ++m_generation;
    m_subscriptions.clear();
    m_discovered.clear();
    // The service objects turn invalid while the controller still reports its previous state; its
    // own change to UnconnectedState is signalled last.
    const QList<QPointer<FakeGattService>> objects = m_serviceObjects;
    for (const QPointer<FakeGattService>& object : objects) {
        if (object)
            object->setState(QLowEnergyService::InvalidService);
    }
    setState(QLowEnergyController::UnconnectedState);
}

void FakeGattController::connectToDevice()
{
    if (m_state != QLowEnergyController::UnconnectedState)
        return;
    // Counts attempts made without an adapter too, but not calls ignored because the controller
    // was already busy or connected.
    if (m_peripheral)
        ++m_peripheral->m_connectAttempts;
    // This error is emitted inside the call itself, and the controller does not leave
    // UnconnectedState.
    if (!m_radio.adapterPresent()) {
        setError(QLowEnergyController::InvalidBluetoothAdapterError, adapterMissingText);
        return;
    }
    setState(QLowEnergyController::ConnectingState);
    const std::uint64_t generation = ++m_generation;
    // A device out of range never answers.
    if (!m_peripheral || m_peripheral->m_connectBehaviour == FakePeripheral::ConnectBehaviour::Never)
        return;

    const bool accept = m_peripheral->m_connectBehaviour == FakePeripheral::ConnectBehaviour::Accept;
    const QLowEnergyController::Error error = m_peripheral->m_connectError;
    const QString errorText = m_peripheral->m_connectErrorText;
    m_radio.later(this, m_peripheral->m_connectDelayMs, [this, generation, accept, error, errorText] {
        // The state alone would not do. If the first attempt has generation 1, disconnecting makes
        // it 2 and connecting again 3; the old answer finds ConnectingState again, but its 1 does
        // not match and it is dropped.
        if (generation != m_generation || m_state != QLowEnergyController::ConnectingState)
            return;
        if (accept) {
            setState(QLowEnergyController::ConnectedState);
            emit connected();
            return;
        }
        setError(error, errorText);
        // A slot on the error may have disconnected or started a new attempt already. In that case
        // the state belongs to the slot's action and is left alone.
        if (generation == m_generation && m_state != QLowEnergyController::UnconnectedState)
            goUnconnected();
    });
}

void FakeGattController::disconnectFromDevice()
{
    // Counted even when there is nothing to disconnect, so a test sees each request.
    ++m_disconnectRequests;
    if (m_state == QLowEnergyController::UnconnectedState)
        return;
    // Giving up an attempt that is still connecting goes straight to UnconnectedState: no
    // ClosingState and no disconnected signal, since there was no link.
    const bool wasLinked = isLinked();
    if (wasLinked)
        setState(QLowEnergyController::ClosingState);
    goUnconnected();
    if (wasLinked)
        emit disconnected();
}

void FakeGattController::discoverServices()
{
    if (m_state != QLowEnergyController::ConnectedState || !m_peripheral)
        return;
    setState(QLowEnergyController::DiscoveringState);
    const std::uint64_t generation = m_generation;
    // A negative delay means discovery does not end: the controller stays in DiscoveringState
    // until the link goes.
    if (m_peripheral->m_serviceDiscoveryDelayMs < 0)
        return;
    m_radio.later(this, m_peripheral->m_serviceDiscoveryDelayMs, [this, generation] {
        if (generation != m_generation || m_state != QLowEnergyController::DiscoveringState)
            return;
        for (const FakePeripheral::Service& service : m_peripheral->m_services) {
            // Added before the signal, so a slot can create the service object at once.
            m_discovered.append(service.uuid);
            emit serviceDiscovered(service.uuid);
            // A slot may have ended the link, which also clears the discovered list. Going on
            // would announce services and a finished discovery on a dead link.
            if (generation != m_generation)
                return;
        }
        setState(QLowEnergyController::DiscoveredState);
        emit discoveryFinished();
    });
}

ble::GattService* FakeGattController::createServiceObject(const QBluetoothUuid& service, QObject* parent)
{
    // Services have to be discovered anew on each link before they can be opened. The peripheral
    // can be dereferenced in the second test because only a controller that has one discovers
    // anything.
    if (!m_discovered.contains(service) || m_peripheral->m_unopenable.contains(service))
        return nullptr;
    auto* object = new FakeGattService(*this, service, parent);
    // Ownership goes to the parent; this list just tracks the object so that notifications and the
    // loss of the link reach it.
    m_serviceObjects.append(object);
    return object;
}

void FakeGattController::raiseError(QLowEnergyController::Error error, const QString& errorText)
{
    setError(error, errorText);
}

void FakeGattController::dropLink()
{
    // The device's side of losing a link: no ClosingState and no counted disconnect request,
    // unlike disconnectFromDevice. An attempt still connecting is not affected.
    if (!isLinked())
        return;
    goUnconnected();
    emit disconnected();
}

void FakeGattController::loseAdapter()
{
    if (m_state == QLowEnergyController::UnconnectedState)
        return;
    // Voids a waiting connection or discovery answer before the error is emitted. The new number
    // also shows afterwards whether a slot started or ended something itself.
    const std::uint64_t generation = ++m_generation;
    setError(QLowEnergyController::InvalidBluetoothAdapterError, adapterMissingText);
    if (generation != m_generation || m_state == QLowEnergyController::UnconnectedState)
        return; // the owner let go of it meanwhile
    // Has to be read before goUnconnected, which changes the state it is derived from.
    const bool wasLinked = isLinked();
    goUnconnected();
    if (wasLinked)
        emit disconnected();
}

// ---------------------------------------------------------------------------
// FakeGattService

FakeGattService::FakeGattService(FakeGattController& controller, const QBluetoothUuid& uuid, QObject* parent)
    : ble::GattService(parent)
    , m_controller(&controller)
    , m_radio(controller.m_radio)
    , m_uuid(uuid)
{
}

void FakeGattService::setState(QLowEnergyService::ServiceState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void FakeGattService::discoverDetails(QLowEnergyService::DiscoveryMode mode)
{
    // Recorded even if the call is then ignored. Details are discovered once per object: only one
    // still in RemoteService state starts.
    m_discoveryMode = mode;
    if (m_state != QLowEnergyService::RemoteService || !m_controller)
        return;
    setState(QLowEnergyService::RemoteServiceDiscovering);
    const std::uint64_t generation = m_controller->m_generation;
    const std::int64_t delayMs = m_controller->m_peripheral->m_detailsDiscoveryDelayMs;
    // As with service discovery, a negative delay leaves the object discovering until the link
    // ends and makes it invalid.
    if (delayMs < 0)
        return;
    m_radio.later(this, delayMs, [this, generation] {
        // By now the controller may be gone or on another link, so both are checked before the
        // state moves on.
        if (m_controller && m_controller->m_generation == generation
            && m_state == QLowEnergyService::RemoteServiceDiscovering)
            setState(QLowEnergyService::RemoteServiceDiscovered);
    });
}

QList<ble::GattCharacteristic> FakeGattService::characteristics() const
{
    // Empty until the details are discovered, and empty again once the link is lost, because the
    // object is then in InvalidService state.
    if (m_state != QLowEnergyService::RemoteServiceDiscovered || !m_controller)
        return {};
    const FakePeripheral::Service* service = m_controller->m_peripheral->findService(m_uuid);
    return service ? service->characteristics : QList<ble::GattCharacteristic>();
}

void FakeGattService::answerWrite(std::function<void()> answer)
{
    // Callers must have checked the controller, as it is used here without a test. A write whose
    // link ends before the delay is over gets no answer at all, neither success nor error.
    const std::uint64_t generation = m_controller->m_generation;
    m_radio.later(this, m_controller->m_peripheral->m_writeAnswerDelayMs,
                  [this, generation, answer = std::move(answer)] {
                      if (m_controller && m_controller->m_generation == generation)
                          answer();
                  });
}

void FakeGattService::writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value,
                                          QLowEnergyService::WriteMode mode)
{
    // The parameter hides the method of the same name, hence "this->". A write that fails here is
    // reported at once and does not appear in the peripheral's log.
    if (!m_controller || !m_controller->isLinked() || !this->characteristic(characteristic).isValid()) {
        emit errorOccurred(QLowEnergyService::OperationError);
        return;
    }
    FakePeripheral& peripheral = *m_controller->m_peripheral;
    // Decided when the write is made, so calling refuseWrites before the answer arrives does not
    // change its outcome.
    const bool accepted = !peripheral.m_refusedWrites.contains(characteristic);
    peripheral.m_writes.append({m_uuid, characteristic, {}, value, mode, accepted, m_radio.clock().steadyNow()});
    // A write without response is answered by nobody, whatever the device made of it.
    if (mode == QLowEnergyService::WriteWithoutResponse)
        return;
    answerWrite([this, characteristic, value, accepted] {
        if (accepted)
            emit characteristicWritten(characteristic, value);
        else
            emit errorOccurred(QLowEnergyService::CharacteristicWriteError);
    });
}

void FakeGattService::writeDescriptor(const QBluetoothUuid& characteristic, const QBluetoothUuid& descriptor,
                                      const QByteArray& value)
{
    if (!m_controller || !m_controller->isLinked() || !this->characteristic(characteristic).hasDescriptor(descriptor)) {
        emit errorOccurred(QLowEnergyService::OperationError);
        return;
    }
    FakePeripheral& peripheral = *m_controller->m_peripheral;
    const bool accepted = !peripheral.m_refusedWrites.contains(characteristic);
    peripheral.m_writes.append({m_uuid, characteristic, descriptor, value, QLowEnergyService::WriteWithResponse,
                                accepted, m_radio.clock().steadyNow()});
    // The subscription changes with the write, not with its answer, so a notification can arrive
    // before descriptorWritten. A value other than the two enabling ones ends the subscription.
    if (accepted && descriptor == ble::uuids::clientCharacteristicConfiguration) {
        if (value == ble::uuids::enableNotifications() || value == ble::uuids::enableIndications())
            m_controller->m_subscriptions.insert(characteristic);
        else
            m_controller->m_subscriptions.remove(characteristic);
    }
    answerWrite([this, characteristic, descriptor, value, accepted] {
        if (accepted)
            emit descriptorWritten(characteristic, descriptor, value);
        else
            emit errorOccurred(QLowEnergyService::DescriptorWriteError);
    });
}

// ---------------------------------------------------------------------------
// FakeDeviceScanner

FakeDeviceScanner::FakeDeviceScanner(FakeBluetooth& radio, QObject* parent)
    : ble::DeviceScanner(parent)
    , m_radio(radio)
    , m_timer(radio.clock().createTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &util::time::Timer::timeout, this, [this] {
        // Cleared before the signal, so a slot that starts the next scan from finished is not
        // overridden afterwards.
        m_active = false;
        emit finished();
    });
}

FakeDeviceScanner::~FakeDeviceScanner() = default;

void FakeDeviceScanner::start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods)
{
    // Counted, with its methods and timeout, even when the start fails for want of an adapter.
    ++m_startCount;
    m_lastMethods = methods;
    m_lastStartTimeoutMs = m_timeoutMs;
    if (!m_radio.adapterPresent()) {
        fail(QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError, adapterMissingText);
        return;
    }
    m_error = QBluetoothDeviceDiscoveryAgent::NoError;
    m_errorText.clear();
    m_active = true;
    // Without a positive timeout the scan runs until it is stopped or fails. Stopping the timer
    // matters on a restart: one left from an earlier timed scan would end this one.
    if (m_timeoutMs > 0)
        m_timer->start(util::time::fromMilliseconds(m_timeoutMs));
    else
        m_timer->stop();
}

void FakeDeviceScanner::stop()
{
    if (!m_active)
        return;
    // The scanner goes deaf immediately, so devices advertised between stop and canceled are
    // refused. Stopping an idle scanner emits no canceled.
    m_active = false;
    m_timer->stop();
    // The stack confirms the stop a moment later.
    m_radio.later(this, 0, [this] { emit canceled(); });
}

QList<QBluetoothHostInfo> FakeDeviceScanner::localAdapters() const
{
    return m_radio.adapterPresent() ? m_radio.adapters() : QList<QBluetoothHostInfo>();
}

QBluetoothLocalDevice::HostMode FakeDeviceScanner::adapterHostMode(const QBluetoothAddress& adapter) const
{
    for (const QBluetoothHostInfo& listed : localAdapters()) {
        if (listed.address() == adapter)
            return m_radio.adapterHostMode();
    }
    // Reached for an unknown address, and for each address while the adapter is removed, since the
    // list is empty then.
    return QBluetoothLocalDevice::HostPoweredOff;
}

bool FakeDeviceScanner::report(const QBluetoothDeviceInfo& device)
{
    // The result tells whether the scanner was listening; advertise counts by it.
    if (!m_active)
        return false;
    emit deviceDiscovered(device);
    return true;
}

void FakeDeviceScanner::fail(QBluetoothDeviceDiscoveryAgent::Error error, const QString& errorText)
{
    // Everything is settled before the signal, so a slot may read the error or start a new scan
    // from it.
    m_active = false;
    m_timer->stop();
    m_error = error;
    m_errorText = errorText;
    emit errorOccurred(error);
}

// ---------------------------------------------------------------------------
// FakeBluetooth

FakeBluetooth::FakeBluetooth(const util::time::Clock& clock)
    : m_clock(clock)
    , m_adapters({defaultAdapter()})
{
}

FakeBluetooth::~FakeBluetooth() = default;

QBluetoothDeviceInfo FakeBluetooth::lowEnergyDevice(const QString& name, const QString& address,
                                                    const QList<QBluetoothUuid>& advertisedServices)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    // This is what marks the device as low energy; the device class passed above stays 0.
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setServiceUuids(advertisedServices);
    info.setRssi(-60);
    return info;
}

FakePeripheral& FakeBluetooth::addPeripheral(const QString& name, const QString& address,
                                             const QList<QBluetoothUuid>& advertisedServices)
{
    return addPeripheral(lowEnergyDevice(name, address, advertisedServices));
}

FakePeripheral& FakeBluetooth::addPeripheral(const QBluetoothDeviceInfo& info)
{
    // Each peripheral is allocated on its own, so the returned reference and the pointers held by
    // controllers stay valid as more are added.
    m_peripherals.push_back(std::make_unique<FakePeripheral>(*this, info));
    return *m_peripherals.back();
}

FakePeripheral* FakeBluetooth::findPeripheral(const QBluetoothDeviceInfo& device) const
{
    for (const auto& peripheral : m_peripherals) {
        const QBluetoothDeviceInfo& info = peripheral->info();
        // Null values are ruled out first, or two devices that both lack an address would count as
        // the same one. The device UUID serves platforms such as macOS that hide the address.
        const bool sameAddress = !device.address().isNull() && info.address() == device.address();
        const bool sameUuid = !device.deviceUuid().isNull() && info.deviceUuid() == device.deviceUuid();
        if (sameAddress || sameUuid)
            return peripheral.get();
    }
    return nullptr;
}

ble::GattController* FakeBluetooth::createCentral(const QBluetoothDeviceInfo& device, QObject* parent)
{
    // An unknown device still gets a controller, with a null peripheral: connecting then waits
    // without an answer, as for a device out of range.
    auto* controller = new FakeGattController(*this, findPeripheral(device), parent);
    m_controllers.append(controller);
    return controller;
}

ble::DeviceScanner* FakeBluetooth::createScanner(QObject* parent)
{
    auto* scanner = new FakeDeviceScanner(*this, parent);
    m_scanners.append(scanner);
    return scanner;
}

void FakeBluetooth::removeAdapter()
{
    // Cleared before anyone is told, so a slot that reconnects or scans again at once meets the
    // missing adapter too.
    m_adapterPresent = false;
    for (FakeGattController* controller : controllers()) {
        if (controller)
            controller->loseAdapter();
    }
    for (FakeDeviceScanner* scanner : scanners()) {
        if (scanner && scanner->isActive())
            scanner->fail(QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError, adapterMissingText);
    }
}

int FakeBluetooth::advertise(const QBluetoothDeviceInfo& device)
{
    // Counts the scanners that were active; 0 means nobody was scanning and the advertisement is
    // lost.
    int reported = 0;
    for (FakeDeviceScanner* scanner : scanners()) {
        if (scanner && scanner->report(device))
            ++reported;
    }
    return reported;
}

QList<FakeGattController*> FakeBluetooth::controllers() const
{
    QList<FakeGattController*> all;
    all.reserve(m_controllers.size());
    // Destroyed controllers stay in the list as null, so indexes keep the order of creation and
    // callers must test each entry.
    for (const QPointer<FakeGattController>& controller : m_controllers)
        all.append(controller.data());
    return all;
}

FakeGattController* FakeBluetooth::lastController() const
{
    // Null as well when the newest controller has been destroyed; an older one is not returned in
    // its place.
    return m_controllers.isEmpty() ? nullptr : m_controllers.last().data();
}

QList<FakeDeviceScanner*> FakeBluetooth::scanners() const
{
    QList<FakeDeviceScanner*> all;
    all.reserve(m_scanners.size());
    for (const QPointer<FakeDeviceScanner>& scanner : m_scanners)
        all.append(scanner.data());
    return all;
}

FakeDeviceScanner* FakeBluetooth::lastScanner() const
{
    return m_scanners.isEmpty() ? nullptr : m_scanners.last().data();
}

void FakeBluetooth::later(QObject* context, std::int64_t delayMs, std::function<void()> function) const
{
    // Connection, discovery and write answers pass through here, as does the scanner's canceled.
    // They therefore share one clock with the scan timeout and the time stamps in the write log.
    m_clock.singleShot(util::time::fromMilliseconds(delayMs), context, std::move(function));
}

// ---------------------------------------------------------------------------
// FakeBluetoothPermission

void FakeBluetoothPermission::request(QObject* context, std::function<void(Status)> answer)
{
    ++m_requestCount;
    // Nothing is answered here; the request waits until the test calls answer.
    m_pending.append({context, std::move(answer)});
}

void FakeBluetoothPermission::answer(Status status)
{
    // Stored first, so a callback that asks for the status sees the new one.
    m_status = status;
    // The list is emptied before the callbacks run. With two requests waiting and the first
    // callback asking again, two are answered now and the new one waits for the next answer.
    const QList<Pending> pending = std::exchange(m_pending, {});
    for (const Pending& request : pending) {
        if (request.context)
            request.answer(status);
    }
}

FakePeripheral& addProfileServices(FakePeripheral& peripheral, SensorProfile profile)
{
    namespace uuids = ble::uuids;
    // Unlike notifying, this does not add Read; further properties come through the second
    // argument, as Write does for the control point.
    const auto indicating = [](const QBluetoothUuid& uuid, QLowEnergyCharacteristic::PropertyTypes more = {}) {
        return FakePeripheral::characteristic(uuid, QLowEnergyCharacteristic::Indicate | more,
                                              {uuids::clientCharacteristicConfiguration});
    };
    switch (profile) {
    case SensorProfile::HeartRate:
        return peripheral.addService(uuids::heartRateService, {FakePeripheral::notifying(uuids::heartRateMeasurement)});
    case SensorProfile::CyclingPower:
        return peripheral.addService(uuids::cyclingPowerService,
                                     {FakePeripheral::notifying(uuids::cyclingPowerMeasurement)});
    case SensorProfile::SpeedCadence:
        return peripheral.addService(uuids::cyclingSpeedCadenceService, {FakePeripheral::notifying(uuids::cscMeasurement)});
    case SensorProfile::FitnessMachine:
        return peripheral.addService(uuids::fitnessMachineService,
                                     {FakePeripheral::notifying(uuids::indoorBikeData),
                                      indicating(uuids::fitnessMachineStatus),
                                      indicating(uuids::fitnessMachineControlPoint, QLowEnergyCharacteristic::Write)});
    case SensorProfile::TacxFec:
        // This profile adds two services: the Tacx one, with one characteristic to write to and
        // one that notifies, and cycling power beside it.
        peripheral.addService(uuids::tacxFecService(),
                              {FakePeripheral::characteristic(uuids::tacxFec2Characteristic(),
                                                              QLowEnergyCharacteristic::Write),
                               FakePeripheral::notifying(uuids::tacxFec3Characteristic())});
        return peripheral.addService(uuids::cyclingPowerService,
                                     {FakePeripheral::notifying(uuids::cyclingPowerMeasurement)});
    }
    // A profile without a case above leaves the peripheral as it was.
    return peripheral;
}

} // namespace velorin::test
