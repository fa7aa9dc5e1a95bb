/*
 * Declares a Bluetooth power meter sensor that emits its decoded values as signals and keeps only
 * cadence state between notifications.
 */
#pragma once

#include "sensors/ble/blesensorbase.h"
#include "sensors/ble/crankcadence.h"

namespace velorin::ble {

// A power meter: power, pedal balance and the cadence from its crank revolutions.
class BleCyclingPowerSensor : public BleSensorBase {
    Q_OBJECT

public:
    // The factory, frame log and clock can be replaced by the caller; the defaults are the shared
    // ones.
    explicit BleCyclingPowerSensor(QObject* parent = nullptr, BleFactory& factory = BleFactory::platform(),
                                   sensor::SensorLogger& frameLog = sensor::SensorLogger::instance(),
                                   const util::time::Clock& clock = util::time::currentClock());

    void parseMeasurement(const QByteArray& payload) override;
    QString profileTag() const override;

signals:
    void powerWattsUpdated(int watts);
    void cadenceRpmUpdated(int rpm);
    void pedalBalanceUpdated(int leftPercent);

protected:
    void resetState() override;

private:
    // Carries crank history across calls of parseMeasurement; resetState empties it.
    CrankCadence m_cadence;
};

} // namespace velorin::ble
