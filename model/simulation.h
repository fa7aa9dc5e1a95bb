#pragma once

#include "core/clock.h"
#include "model/cyclingphysics.h"
#include "model/cyclist.h"
#include "model/ridestartmodel.h"
#include "model/roadsurfacesections.h"

#include <QObject>
#include <QString>
#include <QTime>

#include <chrono>
#include <cstdint>
#include <functional>

namespace velorin::model {

enum class SimulationState : int {
    INITIAL = 0,
    WARMING_UP = 1,
    WAITING_FOR_VIDEO = 2,
    WAITING_FOR_START = 3,
    RIDING = 4,
    WAITING_FOR_COOLING_DOWN = 5,
    COOLING_DOWN = 6,
    FINISHED = 7,
};

// The state's name as the log shows it.
QString simulationStateName(SimulationState state);

// One ride in simulated time: the state machine from warm-up to the end of the cool-down, the
// ride clocks, and the physics advanced in exact 10 ms steps from a 20 ms timer. It is the
// only writer of the rider's state during a ride.
class Simulation : public QObject {
    Q_OBJECT
    Q_PROPERTY(velorin::model::SimulationState simulationState READ simulationState NOTIFY simulationStateChanged)
    Q_PROPERTY(velorin::model::RoadSurface currentRoadSurface READ currentRoadSurface NOTIFY currentRoadSurfaceChanged)
    Q_PROPERTY(velorin::model::crr currentCrr READ currentCrr NOTIFY currentCrrChanged)

public:
    struct SimulationConfig {
        bool virtualPower = false;        // power derived from wheel speed, not measured
        bool cadenceSensor = false;
        double elevationCorrection = 0.0; // fraction added to the rider's power
        bool skipWarmingUp = false;
        bool hasWorkout = false;          // while set, the cool-down never ends by itself

        // With virtual power the trainer reports power even while the wheel spins down, so
        // only a cadence sensor tells that the rider pedals.
        bool startsOnCadence() const { return virtualPower && cadenceSensor; }
        QString toString() const;
    };

    using ClockFunction = std::function<util::time::TimestampType()>;
    using SteadyClockFunction = std::function<util::time::DurationType()>;

    // Without a steady clock, time is measured on the wall clock alone.
    Simulation(Cyclist& cyclist, const SimulationConfig& config, const RideStartModel& startModel,
               ClockFunction clock, QObject* parent = nullptr, SteadyClockFunction steadyClock = {});

    // The ride session's way in: reads the time from the clock and ticks every 20 ms on a
    // precise timer of it. The clock must outlive the simulation.
    static Simulation* createSimulationWithTimer(Cyclist& cyclist, const SimulationConfig& config,
                                                 const RideStartModel& startModel, QObject* parent,
                                                 const util::time::Clock& clock = util::time::currentClock());

    Cyclist& cyclist() const { return m_cyclist; }
    SimulationState simulationState() const { return m_state; }
    RoadSurface currentRoadSurface() const { return m_currentSection.surface; }
    crr currentCrr() const { return m_currentSection.rollingResistance; }
    const SimulationConfig& config() const { return m_config; }

    QTime totalRideTime() const;
    util::time::DurationType rideTime() const { return m_totalRideTime; }
    // Ride and cool-down, without the warm-up.
    std::int64_t activityDurationMs() const;
    // Null until the ride has finished.
    QTime finishTime() const;
    std::chrono::milliseconds currentLapTime() const;
    util::time::TimestampType simulationTime() const { return m_simulationTime; }
    // The wall clock's reading at the last step. It differs from the simulation time by what
    // the wall clock was set by during the ride.
    util::time::TimestampType wallTime() const { return m_wallTime; }
    std::int64_t remainingIdleSeconds() const;
    bool isIdleTimeoutReached() const { return m_idleDurationMs > idleTimeoutMs; }
    RoadSurfaceSection currentRoadSection() const;

    bool isInitial() const { return m_state == SimulationState::INITIAL; }
    bool isWarmingUp() const { return m_state == SimulationState::WARMING_UP; }
    bool isWaitingForStart() const { return m_state == SimulationState::WAITING_FOR_START; }
    bool isWaitingForCoolingDown() const { return m_state == SimulationState::WAITING_FOR_COOLING_DOWN; }
    bool isCoolingDown() const { return m_state == SimulationState::COOLING_DOWN; }
    bool isRiding() const { return m_state == SimulationState::RIDING; }
    bool isTimeRunning() const;
    bool isRideOver() const { return m_state >= SimulationState::WAITING_FOR_COOLING_DOWN; }
    // 0 before the ride, 1 while riding, 2 after it.
    int ridePhase() const;

    static constexpr std::int64_t idleTimeoutMs = 20000;

signals:
    void rideTimeChanged(QTime totalRideTime);
    void currentLapTimeChanged(std::chrono::milliseconds lapTime);
    void simulationTimeChanged(velorin::util::time::TimestampType simulationTime);
    void remainingIdleDurationSecondsChanged(std::chrono::seconds seconds,
                                             velorin::model::SimulationState simulationState);
    void simulationStateChanged(velorin::model::SimulationState newState);
    void currentRoadSurfaceChanged(velorin::model::RoadSurface roadSurface);
    void currentSlopeChanged(double slope);
    void currentCrrChanged(velorin::model::crr crr);
    void usingVirtualSpeedChanged(bool usingVirtualSpeed);
    void warmUpStarted();
    void warmUpFinished();
    void waitingForVideo();
    void waitingForStart();
    void rideStarted();
    void rideFinished(bool riddenToEnd);
    void coolingDownStarted();
    void activityFinished();
    void intervalMarked();
    void startFinishPassed();

public slots:
    void setConfig(const velorin::model::Simulation::SimulationConfig& config);
    void simulationStep();
    void setVideoReady();
    void finishRide(bool riddenToEnd);
    void setPower(int power);
    void setCadence(int cadenceRpm);
    // The sensor of the reading is gone: the ride goes on with what was last set (the
    // sensors set 0, so the rider stops), the recording shows no reading.
    void onPowerLost();
    void onCadenceLost();
    void setHeartRate(int heartRate);
    bool hasReceivedPowerData() const { return m_hasReceivedPowerData; }
    void setBalance(int leftPercent);
    void setUsingVirtualSpeed(bool usingVirtualSpeed);
    void markInterval();

private:
    enum class StartMode { Power, Cadence };

    struct Integration {
        int steps = 0;
        bool valid = true;
        double speed = 0.0;
        double distance = 0.0;
        double gradient = 0.0;
        crr rollingResistance;
    };

    void goToState(SimulationState state);
    void resetSimulationTime();
    util::time::DurationType takeTimePassed();
    void onPedalStroke();
    void startWarmingUp();
    void finishWarmingUp();
    void startRiding();
    void startCoolingDown();
    void resetToCourseStart();
    void advanceTimes(util::time::DurationType dt);
    void advance(util::time::DurationType dt);
    Integration integrate(util::time::DurationType dt);
    GeoPosition riderPositionAt(double distance, double altitude) const;
    void advanceDistanceOnTrack(double distance);
    void updateRoadSection();
    void updateIdleDuration(std::int64_t milliseconds);
    RoadSurfaceSection sectionAt(double distance) const;
    double courseEndDistance() const;

    SimulationConfig m_config;
    SimulationState m_state = SimulationState::INITIAL;
    bool m_videoReady = false;
    const StartMode m_startMode;
    util::time::DurationType m_totalRideTime{0};
    util::time::DurationType m_warmUpTime{0};
    util::time::DurationType m_lapTime{0};
    util::time::DurationType m_finishTime{0};
    util::time::TimestampType m_simulationTime{};
    util::time::TimestampType m_wallTime{};
    util::time::DurationType m_steadyTime{0};
    util::time::DurationType m_accumulator{0};
    std::int64_t m_idleDurationMs = 0;
    util::time::DurationType m_lastPedalTime{0};
    bool m_hasReceivedPowerData = false;
    Cyclist& m_cyclist;
    const RideStartModel m_startModel;
    const ClockFunction m_clock;
    const SteadyClockFunction m_steadyClock;
    const RealLifeVideo m_route;
    const Course m_course;
    const RoadSurfaceSections m_sections;
    RoadSurfaceSection m_currentSection;
    bool m_usingVirtualSpeed = false;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::SimulationState)
Q_DECLARE_METATYPE(velorin::model::Simulation::SimulationConfig)
