#pragma once

#include "core/sensortables.h"

#include <QObject>

namespace velorin::sensor {

// Where live readings reach the rest of the program, whichever radio heard them.
// Every reading names its source by device number (0 for a Bluetooth sensor) and
// device type, so a consumer picks the devices it was configured for.
class ISensorHub : public QObject {
    Q_OBJECT

public:
    explicit ISensorHub(QObject* parent = nullptr);

signals:
    void heartRateReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int bpm);
    void powerReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int watts);
    void cadenceReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int rpm);
    void pedalBalanceReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int leftPercent);
    void wheelSpeedReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int rpm);
    void rrIntervalReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int rrMs);
};

} // namespace velorin::sensor
