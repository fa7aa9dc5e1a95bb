#pragma once

#include "model/cyclingphysics.h"
#include "sensors/ble/bletrainer.h"
#include "sensors/ble/crankcadence.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QLowEnergyService>

namespace velorin::ble {

// A smart trainer that takes ANT+ FE-C pages over Bluetooth through the trainer
// maker's FE-C service. Power and cadence come from the trainer's standard Cycling
// Power service; commands (weights, wind, target power, gradient, road surface) go
// out as FE-C pages, and the current command is repeated every second, since such a
// trainer falls back to free resistance when it hears nothing for a while.
class BleTacxFecSensor : public BleTrainer, public sensor::FecTrainerSettings {
    Q_OBJECT

public:
    static constexpr int powerBoundWatts = 4000;
    static constexpr int cadenceBoundRpm = 250;
    static constexpr std::int64_t keepAliveMs = 1000;
    static constexpr double frontalArea = 0.58;
    static constexpr double defaultBikeWeightKg = 8.0;
    static constexpr std::uint8_t fecChannel = 0;

    explicit BleTacxFecSensor(QObject* parent = nullptr, BleFactory& factory = BleFactory::platform(),
                              sensor::SensorLogger& frameLog = sensor::SensorLogger::instance(),
                              const util::time::Clock& clock = util::time::currentClock());

    // Takes control now when the trainer is ready, and again every time its FE-C
    // service becomes ready, until stop.
    void requestControl() override;
    // The values are kept while the trainer is not controlled and sent once it is.
    void setTargetPower(int watts) override;
    void setSimulationParameters(double gradePercent) override;
    void setUserConfiguration(double userWeightKg, double bikeWeightKg) override;
    // Only under control; a surface given before is not kept.
    void setRoadSurface(model::RoadSurface surface) override;
    // The ride's end: a flat road, no more repeats until the next command, and a link that
    // returns afterwards is not taken under control.
    void stop() override;

    bool isControlActive() const { return m_controlActive; }
    // The FE-C characteristic the pages are written to; null until the service was ready.
    QBluetoothUuid writeCharacteristicUuid() const { return m_writeCharacteristicUuid; }

    // One Cycling Power Measurement notification.
    void parseCyclingPowerMeasurement(const QByteArray& value);

    // An FE-C page as the message the FE-C service takes.
    static QByteArray wrapFecPage(const QByteArray& page);

protected:
    void releaseControl() override;

private:
    enum class Command { TrackResistance = 0, TargetPower = 1 };

    void onServiceDiscovered(const QBluetoothUuid& uuid);
    void onServiceDiscoveryFinished();
    void onFecServiceStateChanged(QLowEnergyService::ServiceState state);
    void onPowerServiceStateChanged(QLowEnergyService::ServiceState state);
    void onCharacteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value);
    void onCharacteristicWritten(const QBluetoothUuid& characteristic, const QByteArray& value);
    void onFecServiceError(QLowEnergyService::ServiceError error);
    GattService* fecService() const;
    GattService* powerService() const;
    void takeControl();
    void sendUserConfiguration();
    void resendCurrentCommand();
    // The command just set goes out now and is repeated from now on; before control
    // it is only kept, with a warning naming the setter.
    void sendNewCommand(const QString& setter);
    void writeControlPage(const QByteArray& page);

    QBluetoothUuid m_writeCharacteristicUuid;
    bool m_controlActive = false;
    bool m_controlRequested = false;
    CrankCadence m_cadence;
    util::time::Timer* m_keepAliveTimer;
    Command m_command = Command::TrackResistance;
    double m_gradePercent = 0.0;
    double m_targetPowerWatts = 0.0;
    // 0: not given, and then no user configuration is sent.
    double m_userWeightKg = 0.0;
    double m_bikeWeightKg = defaultBikeWeightKg;
};

} // namespace velorin::ble
