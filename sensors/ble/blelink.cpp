/*
 * Keeps one device linked: it connects, discovers services, and after a loss or time-out tries
 * again at growing intervals until told to stop. Each attempt tears down the previous one and uses
 * a fresh controller, while the owner opens services as they are reported and calls markSubscribed
 * once data can flow. Losses and time-outs meet in scheduleReconnect, whose timer leads back to
 * startAttempt. Signals from a controller that is no longer the current one are ignored. Listeners
 * may call back into the link, so its state is checked again after signals that could change it.
 */
#include "sensors/ble/blelink.h"

#include "core/logging.h"
#include "sensors/ble/blefactory.h"
#include "sensors/ble/bletext.h"

#include <algorithm>
#include <utility>

namespace velorin::ble {

namespace {

// True for every state after connecting, including discovery and closing. It separates a link that
// came about from an attempt still waiting for an answer.
bool isPastConnecting(QLowEnergyController::ControllerState state)
{
    return state != QLowEnergyController::UnconnectedState && state != QLowEnergyController::ConnectingState;
}

} // namespace

BleLink::BleLink(BleLinkSettings settings, BleFactory& factory, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_factory(factory)
    , m_clock(clock)
    , m_connectTimer(clock.createTimer(this))
    , m_reconnectTimer(clock.createTimer(this))
{
    // Both timers fire once per start, so each attempt and each retry has to arm its own.
    m_connectTimer->setSingleShot(true);
    m_reconnectTimer->setSingleShot(true);
    connect(m_connectTimer, &util::time::Timer::timeout, this, &BleLink::onConnectTimeout);
    connect(m_reconnectTimer, &util::time::Timer::timeout, this, [this] {
        if (m_active)
            startAttempt();
    });
}

QString BleLink::logPrefix() const
{
    // Without a tag function the prefix is simply BLE-: and nothing is called.
    return QStringLiteral("BLE-%1:").arg(m_settings.tag ? m_settings.tag() : QString());
}

void BleLink::logCharacteristics(const GattService& service) const
{
    const QList<GattCharacteristic> characteristics = service.characteristics();
    qCDebug(lcBle).noquote() << QStringLiteral("%1 service has %2 characteristic(s):")
                                    .arg(logPrefix(), QString::number(characteristics.size()));
    for (const GattCharacteristic& characteristic : characteristics) {
        // The property flags are padded to two hex digits, so a read-only characteristic shows as
        // 0x02.
        qCDebug(lcBle).noquote() << QStringLiteral("%1   char uuid=%2 props=0x%3")
                                        .arg(logPrefix(), text::uuid(characteristic.uuid),
                                             QStringLiteral("%1").arg(int(characteristic.properties.toInt()), 2, 16,
                                                                      QLatin1Char('0')));
    }
}

void BleLink::logDescriptorWrites(GattService& service)
{
    // The connection needs no undoing by the caller: tearDown disconnects everything from the
    // service.
    connect(&service, &GattService::descriptorWritten, this,
            [this](const QBluetoothUuid&, const QBluetoothUuid& descriptor, const QByteArray& value) {
                qCDebug(lcBle).noquote() << QStringLiteral("%1 descriptor written uuid=%2 value=0x%3")
                                                .arg(logPrefix(), text::uuid(descriptor), text::hexDigits(value));
            });
}

// Starts from a clean count, so a device that had been given up as not responding gets its full
// run of quick attempts again.
void BleLink::connectToDevice(const QBluetoothDeviceInfo& device)
{
    m_device = device;
    m_active = true;
    m_attempts = 0;
    m_notResponding = false;
    startAttempt();
}

void BleLink::disconnectFromDevice()
{
    // Cleared first, because tearDown emits a signal and a listener should already find the link
    // switched off. Here linkReleased is emitted but not linkLost.
    m_active = false;
    m_connectTimer->stop();
    m_reconnectTimer->stop();
    tearDown();
}

// Uses a fresh sighting of the device to connect now instead of waiting for the retry timer.
// Returns true only if an attempt was started. A device marked as not responding is left to its
// slow retries when there is an attempt limit.
bool BleLink::tryRescue(const QBluetoothDeviceInfo& device)
{
    if (!m_active || isLinkUp() || (m_settings.attemptLimit > 0 && m_notResponding))
        return false;
    // Stored even when an attempt is already running, so the next attempt uses the newer device
    // data.
    m_device = device;
    if (isConnectingOrConnected())
        return false;
    m_reconnectTimer->stop();
    startAttempt();
    return true;
}

// A connection alone is not enough: service discovery must have finished, and the wanted service
// must be open with its details known.
bool BleLink::isLinkUp() const
{
    const GattService* target = service(m_settings.service);
    return m_controller && m_controller->state() == QLowEnergyController::DiscoveredState && target
        && target->state() == QLowEnergyService::RemoteServiceDiscovered;
}

bool BleLink::isConnectingOrConnected() const
{
    // A controller can report unconnected while its attempt is still counting, for instance after
    // an error that is left to the time-out. The running timer marks such an attempt as busy.
    return m_controller
        && (m_controller->state() != QLowEnergyController::UnconnectedState || m_connectTimer->isActive());
}

GattService* BleLink::openService(const QBluetoothUuid& uuid)
{
    if (!m_controller)
        return nullptr;
    GattService* opened = m_controller->createServiceObject(uuid, this);
    // The list is what tearDown releases, so the link keeps ownership and callers must not delete
    // the service.
    if (opened)
        m_services.append(opened);
    return opened;
}

// Returns the first open service with this UUID, or null. After tearDown the list is empty and
// nothing is found.
GattService* BleLink::service(const QBluetoothUuid& uuid) const
{
    const auto found = std::find_if(m_services.cbegin(), m_services.cend(),
                                    [&uuid](const GattService* service) { return service->serviceUuid() == uuid; });
    return found == m_services.cend() ? nullptr : *found;
}

void BleLink::discoverDetails(GattService* service) const
{
    service->discoverDetails(m_settings.discoveryMode);
}

// Has the owner's word that data can flow. It lets later retries treat the device as one that has
// linked before. The attempt count stays as it is; scheduleReconnect clears it only after a link
// that lasted long enough.
void BleLink::markSubscribed()
{
    m_linkedOnce = true;
    if (m_notResponding) {
        m_notResponding = false;
        qCInfo(lcBle).noquote() << logPrefix() << "responding again";
    }
}

void BleLink::startAttempt()
{
    // Clears away the previous controller and services first, so there is only one current
    // attempt. The start time is reset too, or an attempt that never connects would be credited
    // with an earlier link's duration.
    tearDown();
    m_linkStart.reset();
    emit attemptStarting();

    qCDebug(lcBle).noquote() << QStringLiteral("%1 connecting (attempt %2) name=%3 address=%4%5")
                                    .arg(logPrefix(), QString::number(m_attempts), m_device.name(),
                                         m_device.address().toString(), m_settings.connectingDetail);

    m_controller = m_factory.createCentral(m_device, this);
    // Handlers and time-out are both in place before connecting, so an immediate answer is not
    // lost and a missing one is noticed.
    connectHandlers(m_controller);
    m_connectTimer->start(util::time::fromMilliseconds(connectTimeoutMs));
    m_controller->connectToDevice();
}

void BleLink::connectHandlers(GattController* controller)
{
    // Each handler remembers its own controller and compares it with the current one, since an old
    // controller can still deliver signals. This one only logs and needs no comparison.
    connect(controller, &GattController::stateChanged, this, [this](QLowEnergyController::ControllerState state) {
        qCDebug(lcBle).noquote() << logPrefix() << "controller state ->" << text::enumName(state);
    });
    connect(controller, &GattController::connected, this, [this, controller] {
        if (controller == m_controller)
            onConnected();
    });
    connect(controller, &GattController::disconnected, this, [this, controller] {
        if (controller == m_controller)
            onDisconnected(controller);
    });
    connect(controller, &GattController::serviceDiscovered, this, [this, controller](const QBluetoothUuid& uuid) {
        if (controller != m_controller)
            return;
        qCDebug(lcBle).noquote() << logPrefix() << "service discovered uuid=" + text::uuid(uuid);
        emit serviceDiscovered(uuid);
    });
    connect(controller, &GattController::discoveryFinished, this, [this, controller] {
        if (controller != m_controller)
            return;
        qCDebug(lcBle).noquote() << logPrefix() << "service discovery finished";
        // The owner opened what it needs as each service was reported.
        m_lacksService = !service(m_settings.service);
        emit serviceDiscoveryFinished();
    });
    connect(controller, &GattController::errorOccurred, this,
            [this, controller](QLowEnergyController::Error error) { onControllerError(controller, error); });
}

// Releases the services and the controller of the current attempt. The members are emptied before
// the objects are touched, so code called back meanwhile finds no current link. Deletion is
// deferred because this often runs inside a signal of the very object being released.
void BleLink::tearDown()
{
    m_lacksService = false;
    for (GattService* service : std::exchange(m_services, {})) {
        service->disconnect();
        service->deleteLater();
    }
    if (GattController* controller = std::exchange(m_controller, nullptr)) {
        controller->disconnect(this);
        // The stack may still report the failure of an attempt given up on; such a
        // report is only logged, never taken for the current link's.
        connect(controller, &GattController::errorOccurred, this,
                [this, controller](QLowEnergyController::Error error) { onControllerError(controller, error); });
        if (controller->state() != QLowEnergyController::UnconnectedState)
            controller->disconnectFromDevice();
        controller->deleteLater();
    }
    // Emitted even when there was nothing to release, as on the very first attempt.
    emit linkReleased();
}

void BleLink::onConnected()
{
    // The time limit covers connecting only, not the service discovery that follows. The link's
    // duration is taken from the steady clock, which changes to the system time do not affect.
    m_connectTimer->stop();
    m_linkStart = m_clock.steadyNow();
    qCDebug(lcBle).noquote() << logPrefix() << "connected, discovering services";
    m_controller->discoverServices();
}

void BleLink::onDisconnected(GattController* controller)
{
    qCWarning(lcBle).noquote() << logPrefix() << "disconnected";
    dropLinkAndRetry(controller);
}

void BleLink::dropLinkAndRetry(GattController* controller)
{
    // Sent before the teardown, while the services can still be looked up.
    emit linkLost();
    // A listener may already have dropped the link or started another one.
    if (controller != m_controller)
        return;
    tearDown();
    if (m_active)
        scheduleReconnect();
}

void BleLink::onControllerError(GattController* controller, QLowEnergyController::Error error)
{
    // An abandoned controller lives until its deferred deletion, so its error text can still be
    // read here.
    if (controller != m_controller) {
        qCWarning(lcBle).noquote() << QStringLiteral("%1 late error from an abandoned connect %2 (%3) -- ignored")
                                          .arg(logPrefix(), text::enumName(error), controller->errorString());
        return;
    }
    qCWarning(lcBle).noquote() << QStringLiteral("%1 controller error %2 (%3)")
                                      .arg(logPrefix(), text::enumName(error), controller->errorString());
    emit controllerErrorOccurred(controller->errorString());
    // A listener to the error may have ended this attempt, in which case the controller is no
    // longer the link's to handle.
    if (controller != m_controller)
        return;
    // Losing the adapter ends an established link here. During connecting the same error is left
    // to the time-out, which tears down and retries anyway.
    if (error == QLowEnergyController::InvalidBluetoothAdapterError && isPastConnecting(controller->state())) {
        qCWarning(lcBle).noquote() << logPrefix() << "Bluetooth adapter lost -- dropping the link, will reconnect";
        dropLinkAndRetry(controller);
    }
    // Any other error leaves the attempt to its time-out.
}

void BleLink::onConnectTimeout()
{
    // If the connection came through just as the time ran out, the link is kept.
    if (!m_active || (m_controller && isPastConnecting(m_controller->state())))
        return;
    qCWarning(lcBle).noquote() << QStringLiteral("%1 connect timed out after %2 ms \u2014 aborting and retrying")
                                      .arg(logPrefix(), QString::number(connectTimeoutMs));
    tearDown();
    scheduleReconnect();
}

void BleLink::scheduleReconnect()
{
    m_connectTimer->stop();

    std::optional<std::int64_t> linkMs;
    if (m_linkStart) {
        linkMs = util::time::toMilliseconds(m_clock.steadyNow() - *m_linkStart);
        m_linkStart.reset();
        // A link that lasted long enough starts the delays over from the shortest. A device that
        // keeps dropping soon after connecting does not earn this, so its delays go on growing.
        if (*linkMs >= healthyLinkMs)
            m_attempts = 0;
    }

    const int earlier = m_attempts;
    m_attempts = earlier + 1;
    // The delay doubles with each failure up to the cap: the first waits firstBackoffMs, the
    // second twice and the third four times that. Limiting the shift keeps a large count from
    // overflowing it.
    std::int64_t delayMs = std::min(firstBackoffMs << std::min(earlier, maxBackoffDoublings), backoffCapMs);

    // A limit of 0 means the normal delays go on for good. With a limit of 5, failures one to five
    // use them and the sixth switches to the slow pace.
    if (m_settings.attemptLimit > 0 && m_attempts > m_settings.attemptLimit) {
        delayMs = m_linkedOnce ? slowRetryLinkedBeforeMs : slowRetryNeverLinkedMs;
        // Reported once per silence: the flag holds until markSubscribed or a new connectToDevice
        // clears it, while slow retries continue.
        if (!m_notResponding) {
            m_notResponding = true;
            qCWarning(lcBle).noquote()
                << QStringLiteral("%1 %2 has %3 in %4 attempts -- not responding; retrying every %5 s, "
                                  "no more rescue scans for it")
                       .arg(logPrefix(), m_device.name(),
                            m_linkedOnce ? QStringLiteral("not reconnected since its last link")
                                         : QStringLiteral("not connected once"),
                            QString::number(m_settings.attemptLimit), QString::number(delayMs / 1000));
            emit notResponding();
            // A listener may have disconnected in response, and then no further retry may be
            // armed.
            if (!m_active)
                return;
        }
    }

    const QString lasted = linkMs ? QStringLiteral(" (link lasted %1 ms)").arg(*linkMs) : QString();
    qCInfo(lcBle).noquote() << QStringLiteral("%1 auto-reconnect attempt %2 in %3 ms%4")
                                   .arg(logPrefix(), QString::number(m_attempts), QString::number(delayMs), lasted);
    m_reconnectTimer->start(util::time::fromMilliseconds(delayMs));
}

} // namespace velorin::ble

#include "moc_blelink.cpp"
