#pragma once

#include "core/clock.h"
#include "sensors/ble/blefactory.h"
#include "sensors/ble/refusaltracker.h"
#include "sensors/sensorlogger.h"
#include "sensors/trainercontrol.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QObject>
#include <QString>

namespace velorin::ble {

class BleLink;
class GattService;
struct GattCharacteristic;

// What the two kinds of Bluetooth smart trainer share: one link to the trainer kept
// alive without an attempt limit (a trainer is the one device a ride cannot do
// without, so it is never given up on), the signals the hub and the ride's actuators
// listen to, and the control problem that warns the rider when the trainer stops
// applying the resistance the ride asks for.
class BleTrainer : public sensor::BleTrainerControl {
    Q_OBJECT

public:
    // Starts over with this device, dropping any link without a signal.
    void connectToDevice(const QBluetoothDeviceInfo& device);
    // Drops the link, stops retrying and gives up control; no signal follows.
    void disconnectFromDevice();
    // A trainer found again by a rescue scan. True when an attempt with it started
    // now; while an attempt is under way the device is kept for the next one.
    bool tryRescue(const QBluetoothDeviceInfo& device);
    // Linked, with the trainer's control service discovered.
    bool isLinkUp() const;
    bool isConnectingOrConnected() const;
    // Linked, but the trainer does not offer its control service: it stays linked
    // uncontrolled and is no longer connecting.
    bool lacksService() const;

    // The rider is being warned that resistance is not applied.
    bool controlProblem() const override { return m_refusals.problem(); }

signals:
    void connected();
    // An established link was lost or dropped; a reconnection follows.
    void disconnected();
    void error(const QString& message);
    void instantaneousPowerUpdated(int watts);
    void cadenceRpmUpdated(int rpm);
    void speedKmhUpdated(double kmh);
    void heartRateBpmUpdated(int bpm);
    void totalDistanceMetresUpdated(unsigned metres);
    void elapsedTimeUpdated(int seconds);

protected:
    BleTrainer(const QString& tag, const QBluetoothUuid& controlService, QObject* parent, BleFactory& factory,
               sensor::SensorLogger& frameLog, const util::time::Clock& clock);

    // Control is lost with the link: at every new attempt, a lost link and a
    // disconnect.
    virtual void releaseControl() = 0;

    BleLink& link() const { return *m_link; }
    sensor::SensorLogger& frameLog() const { return m_frameLog; }
    const util::time::Clock& clock() const { return m_clock; }
    // A resistance command the trainer accepted; the rider's warning ends with it, and
    // the log line names the command when one is given.
    void commandAccepted(const QString& command = QString());
    // A resistance command refused; the warning is raised once the refusals have gone
    // on for a while. What was refused names them in the log line ("FE-C pages"), the
    // command the last of them.
    void commandRefused(const QString& refused, const QString& command = QString());
    // The trainer will not be controlled at all: the rider is warned at once.
    void controlRefused(const QString& reason);
    // The link found no control service, or none that takes commands: an error, and the
    // rider is warned that the trainer applies no resistance.
    void reportMissingControlService(const QString& message);
    // "BLE-<tag>:"
    QString logPrefix() const;
    // Warns with the message and reports it.
    void reportError(const QString& message);
    // Writes the configuration descriptor; a characteristic without one is left
    // unsubscribed with a warning. False when nothing was written.
    bool enableCccd(GattService& service, const GattCharacteristic& characteristic, const QByteArray& value);
    // The debug line of a characteristic write the trainer confirmed.
    void logCharacteristicWritten(const QBluetoothUuid& characteristic, const QByteArray& value) const;

private:
    sensor::SensorLogger& m_frameLog;
    const util::time::Clock& m_clock;
    BleLink* m_link;
    RefusalTracker m_refusals;
};

} // namespace velorin::ble
