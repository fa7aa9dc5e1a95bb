#pragma once

#include "core/usersimulationsettings.h"
#include "model/cyclingphysics.h"
#include "sensors/sensorconfiguration.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velorin::sensor {
class AntTrainerControl;
class BleTrainerControl;
class FecTrainerSettings;
} // namespace velorin::sensor

namespace velorin::ride {

// SIM: the trainer simulates the route's gradient. ERG: it holds a target power.
enum class ActuatorMode : int { SIM = 0, ERG = 1 };

// The resistance of the rider's smart trainers during one ride, on whichever of the
// three links exist: an ANT+ FE-C trainer, a Bluetooth fitness machine and an FE-C
// trainer over Bluetooth. Every command goes out at once on the call that caused it;
// repeating them to a trainer is the link's business. The Bluetooth trainers may be
// deleted under it (a link rebuilt mid-ride) and then count as absent.
class Actuators : public QObject {
    Q_OBJECT
    Q_PROPERTY(velorin::ride::ActuatorMode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(int targetPower READ targetPower NOTIFY targetPowerChanged)

public:
    // The FE-C trainer over Bluetooth also takes the rider's weights and the road feel,
    // so it must be a sensor::FecTrainerSettings as well.
    Actuators(const config::UserSimulationSettings& simulationSettings, sensor::AntTrainerControl* antDispatch,
              sensor::BleTrainerControl* bleFitnessMachine, sensor::BleTrainerControl* bleTacxFec,
              const sensor::SensorConfigurationGroup& group, int defaultTargetPower, int bikeKind,
              QObject* parent = nullptr);

    ActuatorMode mode() const { return m_mode; }
    int targetPower() const { return m_targetPower; }
    bool hasTrainerControlProblem() const;

signals:
    void usingVirtualSpeed(bool usingVirtualSpeed);
    void modeChanged(velorin::ride::ActuatorMode mode);
    void targetPowerChanged(int targetPower);
    void trainerControlProblemChanged(bool problem);

public slots:
    void initialize();
    void stop();
    void setSlope(double slopeInPercent);
    void setCrr(velorin::model::crr crr);
    void setRoadSurface(velorin::model::RoadSurface roadSurface);
    void setTargetPower(int powerWatts);
    void setPaused(bool paused);
    void setMode(velorin::ride::ActuatorMode mode);
    void toggleMode();
    void onSensorFound(int deviceNumber, velorin::ant::AntSensorType sensorType);

private:
    void connectBleTrainer(sensor::BleTrainerControl* trainer, bool fecOverBluetooth);
    void onControlGranted(bool fecOverBluetooth);
    bool hasAntTrainer() const;
    sensor::FecTrainerSettings* fecSettings() const;
    void sendSimulation();
    void sendTargetPower();
    void sendRoadFeel();
    void clearRoadFeel();
    void sendRoadSurface(model::RoadSurface roadSurface);

    sensor::AntTrainerControl* m_antDispatch;
    QPointer<sensor::BleTrainerControl> m_bleFitnessMachine;
    QPointer<sensor::BleTrainerControl> m_bleTacxFec;
    config::UserSimulationSettings m_simulationSettings;
    sensor::SensorConfiguration m_feCTrainer;
    int m_bikeKind;
    ActuatorMode m_mode = ActuatorMode::SIM;
    // Below any slope a route can have, so the first slope is always sent.
    double m_slope = -1.0;
    model::RoadSurface m_roadSurface = model::RoadSurface::ASPHALT;
    model::crr m_crr;
    int m_targetPower;
    bool m_paused = false;
};

} // namespace velorin::ride

Q_DECLARE_METATYPE(velorin::ride::ActuatorMode)
