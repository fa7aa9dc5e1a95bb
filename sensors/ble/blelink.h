#pragma once

#include "core/clock.h"
#include "sensors/ble/gatt.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace velorin::ble {

class BleFactory;

// What sets one user of a link apart from another.
struct BleLinkSettings {
    // The tag after "BLE-" in every log line ("HR", "FTMS"); asked for each line,
    // so that a sensor can answer from a virtual function.
    std::function<QString()> tag;
    // Added to the "connecting" line, e.g. " expecting service={...}".
    QString connectingDetail;
    // The service whose discovered details make the link count as up.
    QBluetoothUuid service;
    QLowEnergyService::DiscoveryMode discoveryMode = QLowEnergyService::FullDiscovery;
    // More failed attempts in a row than this make the device not responding: it is
    // retried slowly and offered no rescue. Zero retries with the back-off for ever.
    int attemptLimit = 0;
};

// Keeps one central link to one remote device alive for as long as its owner wants
// it: each attempt has a time-out, a lost link or a failed attempt is tried again
// after a back-off, an adapter that disappears drops the link, and anything a
// replaced controller still reports is only logged. The owner opens the services it
// needs through the link and hears about the link's turns through its signals.
class BleLink : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t connectTimeoutMs = 12000;
    static constexpr std::int64_t firstBackoffMs = 2000;
    static constexpr int maxBackoffDoublings = 4;
    static constexpr std::int64_t backoffCapMs = 30000;
    static constexpr std::int64_t healthyLinkMs = 10000;
    static constexpr std::int64_t slowRetryNeverLinkedMs = 300000;
    static constexpr std::int64_t slowRetryLinkedBeforeMs = 120000;

    BleLink(BleLinkSettings settings, BleFactory& factory, QObject* parent,
            const util::time::Clock& clock = util::time::currentClock());

    // Starts over with this device: a fresh attempt count, no verdict, an attempt at once.
    void connectToDevice(const QBluetoothDeviceInfo& device);
    // Drops the link and stops retrying, without a signal.
    void disconnectFromDevice();
    // A device found again by a scan. True when an attempt with it started now; false
    // when the link is up or unwanted, the device is not responding, or an attempt is
    // under way (which then uses the offered device next time).
    bool tryRescue(const QBluetoothDeviceInfo& device);

    bool isLinkUp() const;
    bool isConnectingOrConnected() const;
    // Linked, and its services discovered, but the link's service is not among them (or
    // could not be opened): no amount of waiting makes the link come up. The link is kept;
    // a new attempt looks again.
    bool lacksService() const { return m_lacksService; }
    bool isActive() const { return m_active; }
    bool isNotResponding() const { return m_notResponding; }
    bool hasLinkedOnce() const { return m_linkedOnce; }
    int attempts() const { return m_attempts; }
    const QBluetoothDeviceInfo& device() const { return m_device; }

    // Opens a service of the connected device; null when it cannot be opened. The
    // link owns it and drops it with the link.
    GattService* openService(const QBluetoothUuid& uuid);
    // A service opened on the current link; null when there is none.
    GattService* service(const QBluetoothUuid& uuid) const;
    void discoverDetails(GattService* service) const;
    // The subscription is written: the device has linked at least once, and a
    // not-responding device answers again.
    void markSubscribed();

    // "BLE-<tag>:"
    QString logPrefix() const;
    // The discovered service's characteristics with their properties, one debug line each.
    void logCharacteristics(const GattService& service) const;
    // A debug line for every descriptor write the service confirms.
    void logDescriptorWrites(GattService& service);

signals:
    // A new attempt is about to connect; per-attempt state is reset here.
    void attemptStarting();
    // The controller and services of the link were let go.
    void linkReleased();
    void serviceDiscovered(const QBluetoothUuid& service);
    void serviceDiscoveryFinished();
    // The current controller reported an error; its own text.
    void controllerErrorOccurred(const QString& errorText);
    // An established link was lost or dropped; a reconnection follows.
    void linkLost();
    void notResponding();

private:
    void startAttempt();
    void tearDown();
    void scheduleReconnect();
    void onConnected();
    void onDisconnected(GattController* controller);
    // Says the link is gone, then lets it go and schedules the next attempt.
    void dropLinkAndRetry(GattController* controller);
    void onControllerError(GattController* controller, QLowEnergyController::Error error);
    void onConnectTimeout();
    void connectHandlers(GattController* controller);

    BleLinkSettings m_settings;
    BleFactory& m_factory;
    const util::time::Clock& m_clock;
    GattController* m_controller = nullptr;
    QList<GattService*> m_services;
    QBluetoothDeviceInfo m_device;
    bool m_active = false;
    int m_attempts = 0;
    // Steady time at which the controller connected; empty without a link.
    std::optional<util::time::DurationType> m_linkStart;
    util::time::Timer* m_connectTimer;
    util::time::Timer* m_reconnectTimer;
    bool m_linkedOnce = false;
    bool m_notResponding = false;
    bool m_lacksService = false;
};

} // namespace velorin::ble
