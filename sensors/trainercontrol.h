#pragma once

#include "core/sensortables.h"
#include "model/cyclingphysics.h"
#include "sensors/isensorhub.h"

#include <QObject>
#include <QString>

namespace velorin::sensor {

// The ANT+ side as a ride's trainer resistance sees it: the hub's readings, the
// devices heard, and the commands for an FE-C trainer named by its device number.
class AntTrainerControl : public ISensorHub {
    Q_OBJECT

public:
    explicit AntTrainerControl(QObject* parent = nullptr);

    // The device number has been heard as an FE-C trainer during this session.
    virtual bool hasFeCDevice(int deviceNumber) const = 0;

signals:
    // A device was heard, for the first time or again after a dropout.
    void sensorFound(int deviceNumber, velorin::ant::AntSensorType sensorType);

public slots:
    virtual void pairWithDevice(int deviceNumber) = 0;
    virtual void unpairFromDevice(int deviceNumber) = 0;
    virtual void setWeight(int deviceNumber, double cyclistWeightInKilograms, double bikeWeightInKilograms) = 0;
    virtual void setSlope(int deviceNumber, double slopeInPercent, velorin::model::crr rollingResistanceCoefficient,
                          double frontalArea) = 0;
    virtual void setRoadSurface(int deviceNumber, velorin::model::RoadSurface roadSurface) = 0;
    virtual void setTargetPower(int deviceNumber, double powerInWatts) = 0;
};

// A Bluetooth smart trainer as a ride's resistance sees it: control is asked for and
// answered, commands follow, and a control problem is kept for a late reader.
class BleTrainerControl : public QObject {
    Q_OBJECT

public:
    explicit BleTrainerControl(QObject* parent = nullptr);

    // The state the last controlProblemChanged carried.
    virtual bool controlProblem() const = 0;
    virtual void requestControl() = 0;
    virtual void setSimulationParameters(double gradePercent) = 0;
    virtual void setTargetPower(int watts) = 0;
    virtual void stop() = 0;

signals:
    void controlGranted();
    void controlDenied(const QString& reason);
    void controlProblemChanged(bool problem);
};

// What only an FE-C trainer over Bluetooth takes beside the common commands.
class FecTrainerSettings {
public:
    virtual void setUserConfiguration(double userWeightKg, double bikeWeightKg) = 0;
    virtual void setRoadSurface(model::RoadSurface surface) = 0;

protected:
    ~FecTrainerSettings() = default;
};

} // namespace velorin::sensor
