#pragma once

#include "core/clock.h"
#include "model/activityfile.h"
#include "model/activitysample.h"
#include "model/interval.h"
#include "model/pointofinterest.h"
#include "model/ridestartmodel.h"
#include "model/simulation.h"
#include "model/videoinformation.h"
#include "ride/endrundialog.h"
#include "ride/rideservices.h"
#include "sensors/sensorconfiguration.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace velorin::model {
class RideSampler;
}
namespace velorin::sensor {
class AntTrainerControl;
}
namespace velorin::ble {
class BleLiveSensorHub;
}
namespace velorin::ride {
class Actuators;
class PointOfInterestManager;
class Sensors;
class WorkoutPlayer;
} // namespace velorin::ride

// The objects of one ride run and their wiring: the rider, the simulation, the sensors,
// the trainer's resistance, the recording with its crash-safe copy, the points of interest
// and, on a workout ride, the workout player. It ends the ride through the end-of-ride
// dialog, logs the ride's end, starts the background save of a queue segment and releases
// the trainer before anything else is torn down.
//
// The crash-safe copy of the ride stays on disk until the ride has been saved (its database
// row and file) or discarded; a run that goes without either leaves it for recovery.
class Run : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t autoPauseAfterTicks = 100'000'000;

    // The ANT+ link both reads the sensors and drives an FE-C trainer; the Bluetooth hub
    // is null when Bluetooth LE is not used.
    Run(velorin::sensor::AntTrainerControl* antDispatch, velorin::ble::BleLiveSensorHub* bleHub,
        const velorin::ride::RideServices& services, const RideStartModel& rideStartModel,
        velorin::ride::EndRunDialog& endRunDialog, QObject* parent = nullptr,
        const velorin::util::time::Clock& clock = velorin::util::time::currentClock());
    ~Run() override;

    velorin::model::Simulation* simulation() const { return m_simulation; }
    velorin::ride::Actuators* actuators() const { return m_actuators; }
    // Null without a workout.
    velorin::ride::WorkoutPlayer* workoutPlayer() const { return m_workoutPlayer; }
    velorin::ride::Sensors* sensors() const { return m_sensors; }
    velorin::model::RideSampler* rideSampler() const { return m_rideSampler; }
    velorin::ride::PointOfInterestManager* pointOfInterestManager() const { return m_pointOfInterestManager; }
    const velorin::sensor::SensorConfigurationGroup& sensorConfigurationGroup() const { return m_group; }

signals:
    void stopped();
    void activitySaverCreated(velorin::util::RideSaver* saver);
    void newPoiMessage(const velorin::model::PointOfInterest& poi);
    void activitySampleTaken(const velorin::model::ActivitySample& sample);

public slots:
    void increaseFixedPower();
    void decreaseFixedPower();
    void stop();
    // True when the ride ended, saved or discarded.
    bool handleStopRun(QWidget* parent, std::function<void()> onSaveCommitted);
    bool handleStopRun(QWidget* parent);
    void saveActivityInBackground(QObject* saverOwner);
    // The rider threw the ride away: its crash-safe copy goes with the run.
    void discard();
    ActivityFile activityFileRidePart() const;
    void logRideEnded(bool saved);
    void setVideoInformation(const VideoInformation& videoInformation);

private:
    struct AutoSaveRecord;

    velorin::model::Simulation::SimulationConfig buildSimulationConfig(bool hasWorkout) const;
    void createWorkoutPlayer();
    void applyWorkoutEffort(const velorin::model::Interval::Effort& effort);
    void onWorkoutFinished();
    void forwardActivityDuration();
    velorin::ride::EndRunDialog::Inputs dialogInputs() const;
    std::int64_t totalRideTimeMs() const;

    const velorin::ride::RideServices m_services;
    const RideStartModel m_rideStartModel;
    VideoInformation m_videoInformation;
    velorin::model::Simulation* m_simulation = nullptr;
    velorin::ride::Actuators* m_actuators = nullptr;
    velorin::ride::Sensors* m_sensors = nullptr;
    velorin::model::RideSampler* m_rideSampler = nullptr;
    velorin::sensor::SensorConfigurationGroup m_group;
    velorin::ride::PointOfInterestManager* m_pointOfInterestManager = nullptr;
    velorin::ride::WorkoutPlayer* m_workoutPlayer = nullptr;
    velorin::ride::EndRunDialog& m_endRunDialog;
    const velorin::util::time::Clock& m_clock;
    // Shared with the savers of this ride, which may finish after the run is gone.
    std::shared_ptr<AutoSaveRecord> m_autoSave;
    bool m_workoutConfigReplaced = false;
};
