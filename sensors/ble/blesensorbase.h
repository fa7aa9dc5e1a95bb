#pragma once

#include "core/clock.h"
#include "sensors/ble/blefactory.h"
#include "sensors/sensorlogger.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QLowEnergyService>
#include <QObject>
#include <QString>

namespace velorin::ble {

class BleLink;
class GattService;

// A Bluetooth LE sensor whose readings arrive as notifications of one measurement
// characteristic of one service. It keeps its device linked by itself: connect,
// open the service, subscribe, hand every measurement to the derived class, and
// reconnect with a back-off whenever the link goes. A device that has failed more
// than ten attempts in a row is declared not responding and retried slowly.
class BleSensorBase : public QObject {
    Q_OBJECT

public:
    static constexpr int attemptLimit = 10;

    void connectToDevice(const QBluetoothDeviceInfo& device);
    // Drops the link and stops retrying; no signal follows.
    void disconnectFromDevice();
    // A device that a scan found again. True when the sensor started connecting
    // with it now.
    bool tryRescue(const QBluetoothDeviceInfo& device);
    // Linked, with the service's details discovered.
    bool isLinkUp() const;
    bool isConnectingOrConnected() const;
    // Linked, but the device does not offer the sensor's service: it stays linked without
    // data and is no longer connecting.
    bool lacksService() const;

    // The device last handed to connectToDevice or tryRescue.
    QBluetoothDeviceInfo device() const;
    bool isNotResponding() const;
    bool hasSeenTrainerControl() const { return m_trainerControlSeen; }
    QBluetoothUuid serviceUuid() const { return m_serviceUuid; }
    QBluetoothUuid measurementUuid() const { return m_measurementUuid; }

    // Decodes one non-empty notification of the measurement characteristic.
    virtual void parseMeasurement(const QByteArray& payload) = 0;
    // The short tag of the sensor's log lines, after "BLE-".
    virtual QString profileTag() const = 0;

signals:
    // The notification subscription was written.
    void connected();
    // An established link was lost or dropped.
    void disconnected();
    void error(const QString& message);
    void notResponding();
    // The device also offers a trainer-control service; said once per sensor.
    void trainerControlServiceSeen();

protected:
    BleSensorBase(const QBluetoothUuid& serviceUuid, const QBluetoothUuid& measurementUuid, QObject* parent,
                  BleFactory& factory, sensor::SensorLogger& frameLog, const util::time::Clock& clock);

    // Clears the decoder's state; runs before every connection attempt, so the
    // first notification of a new link is never set against one of the old link.
    virtual void resetState();

    const util::time::Clock& clock() const { return m_clock; }
    // "BLE-<tag>:"
    QString logPrefix() const;

private:
    void onServiceDiscovered(const QBluetoothUuid& uuid);
    void onServiceDiscoveryFinished();
    void onServiceStateChanged(GattService* service, QLowEnergyService::ServiceState state);
    void onCharacteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value);
    void reportError(const QString& message);

    const QBluetoothUuid m_serviceUuid;
    const QBluetoothUuid m_measurementUuid;
    sensor::SensorLogger& m_frameLog;
    const util::time::Clock& m_clock;
    BleLink* m_link;
    bool m_trainerControlSeen = false;
};

} // namespace velorin::ble
