#pragma once

#include "sensors/ble/blesensorbase.h"

namespace velorin::ble {

// A heart-rate strap: the heart rate of every notification and its RR intervals.
class BleHeartRateSensor : public BleSensorBase {
    Q_OBJECT

public:
    explicit BleHeartRateSensor(QObject* parent = nullptr, BleFactory& factory = BleFactory::platform(),
                                sensor::SensorLogger& frameLog = sensor::SensorLogger::instance(),
                                const util::time::Clock& clock = util::time::currentClock());

    void parseMeasurement(const QByteArray& payload) override;
    QString profileTag() const override;

signals:
    void heartRateUpdated(int bpm);
    void rrIntervalUpdated(int rrMs);
};

} // namespace velorin::ble
