#pragma once

#include "sensors/ble/bletrainer.h"

#include <QByteArray>
#include <QLowEnergyService>

namespace velorin::ble {

// A smart trainer that offers the standard Fitness Machine service: power, cadence,
// speed, heart rate, distance and elapsed time from its Indoor Bike Data, and
// resistance commands (target power, simulated gradient, stop) through its control
// point once the trainer has granted control.
class BleFitnessMachineSensor : public BleTrainer {
    Q_OBJECT

public:
    static constexpr double rollingResistanceUnits = 50; // 0.0050
    static constexpr double windResistanceUnits = 51;    // 0.51 kg/m

    explicit BleFitnessMachineSensor(QObject* parent = nullptr, BleFactory& factory = BleFactory::platform(),
                                     sensor::SensorLogger& frameLog = sensor::SensorLogger::instance(),
                                     const util::time::Clock& clock = util::time::currentClock());

    // Asks the trainer for control, now and every time its service becomes ready
    // again, until stop.
    void requestControl() override;
    // Callers keep the values in range: the trainer gets the low 16 bits.
    void setTargetPower(int watts) override;
    void setSimulationParameters(double gradePercent) override;
    // The ride's end: the trainer is stopped, and a link that returns afterwards is no
    // longer asked for control.
    void stop() override;

    bool isControlGranted() const { return m_controlGranted; }
    // The trainer's service is open with a Control Point, so commands have somewhere to go.
    bool takesCommands() const;

    // One Indoor Bike Data notification; every field it holds is signalled.
    void parseIndoorBikeData(const QByteArray& value);
    // One indication of the control point; anything but a response is ignored.
    void handleControlPointResponse(const QByteArray& value);

    // The rider-facing text of a control point result code.
    static QString resultText(int resultCode);

signals:
    // The trainer confirmed every subscription of the service's current link.
    void subscribed();
    // The trainer refused a subscription, or its Indoor Bike Data has none to take.
    void subscriptionFailed();

protected:
    void releaseControl() override;

private:
    void onServiceDiscovered(const QBluetoothUuid& uuid);
    void onServiceDiscoveryFinished();
    void onServiceStateChanged(QLowEnergyService::ServiceState state);
    void onCharacteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value);
    void onServiceError(QLowEnergyService::ServiceError error);
    void onDescriptorWritten(GattService* written, const QBluetoothUuid& descriptor);
    GattService* service() const;
    void writeControlPoint(const QByteArray& request);
    void recordCommandResult(bool accepted, const QString& label);

    bool m_controlGranted = false;
    bool m_controlWanted = false;
    // Subscriptions of the current link written but not yet confirmed.
    int m_subscriptionsPending = 0;
};

} // namespace velorin::ble
