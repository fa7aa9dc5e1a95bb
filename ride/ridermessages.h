#pragma once

#include "model/simulation.h"
#include "ride/actuators.h"

#include <QCoreApplication>
#include <QString>
#include <QTime>

#include <chrono>
#include <vector>

class ActivitySummary;
class VelorinSettings;

namespace velorin::model {
class PointOfInterest;
}

namespace velorin::ride {

class RideViewControl;

// The texts of a lap's distance and speed in the rider's unit system.
class LapQuantityTexts {
public:
    virtual ~LapQuantityTexts() = default;
    // The distance with the unit chosen for its size (m or km, yards or miles).
    virtual QString distanceValue(double metres) const = 0;
    virtual QString distanceUnit(double metres) const = 0;
    // One decimal.
    virtual QString speedValue(double metresPerSecond) const = 0;
    virtual QString speedUnit() const = 0;
};

// The lap texts as the ride screen prints its quantities, in the rider's unit system.
class PrintedLapQuantities final : public LapQuantityTexts {
public:
    QString distanceValue(double metres) const override;
    QString distanceUnit(double metres) const override;
    QString speedValue(double metresPerSecond) const override;
    QString speedUnit() const override;
};

// One finished lap as the lap summary tells it. Averages of 0 or below are left out.
struct LapFigures {
    int lapNumber = 0;
    QTime lapTime;
    double distanceMetres = 0.0;
    double averagePower = 0.0;
    double averageCadence = 0.0;
    double averageHeartRate = 0.0;
    // Kilograms; 0 or below: no watts per kilogram.
    double riderWeight = 0.0;
};

// The rider's place among the route's previous activities: an equal time ranks ahead of
// the rider, and activities without a valid duration do not count.
struct FinishPosition {
    int position = 1;
    int total = 1;

    static FinishPosition of(QTime finishTime, const std::vector<ActivitySummary>& previousActivities);
    friend bool operator==(const FinishPosition&, const FinishPosition&) = default;
};

// What the ride view tells the rider: each message's words, its place in the scene (centre
// message, buffering message or top banner) and how long it stays. The texts are rich text
// and go through the ride view's translation context, except those that are fixed; names of
// the rider's devices are shown as plain characters.
class RiderMessages {
    // The messages are the ride window's own texts in the catalogue.
    Q_DECLARE_TR_FUNCTIONS(QuickVideoWidget)

public:
    // The resolution settings choose the advice under the buffer banners. On workout rides the trainer's
    // mode and target power are the workout's business and have no banners.
    RiderMessages(RideViewControl& control, const VelorinSettings& settings, bool workoutRide);

    // Centre messages.
    void showGettingVideoInformation();
    void showLoadingVideo();
    // With the buffering progress under it.
    void showBuffering(bool customCourseStart, int percentage);
    void showStartWarmUp();
    void showWarmUpStarted();
    // The idle countdown while warming up or cooling down (nothing in other states); the
    // number shows from 15 s on. The cool-down message repeats the finish and its position.
    void showRiderIdle(std::chrono::seconds remainingIdle, model::SimulationState state, QTime finishTime,
                       const QString& finishPositionText);
    void showStartRiding();
    void showNoPowerData();
    void showVideoLoadProblem();
    void showLapSummary(const LapFigures& lap, const LapQuantityTexts& quantities);
    void showFinished(QTime finishTime);
    void showFinishedWithPosition(QTime finishTime, const QString& positionText);

    // Top banners.
    void showDownloadBufferLow();
    void showPlaybackBufferLow();
    void showPreDownloadFallback();
    void showNotice(const QString& notice);
    void showPointOfInterest(const model::PointOfInterest& pointOfInterest);
    void showPacerActivated(int powerWatts);
    void showPacerDeactivated();
    void showPacerPowerChanged(int powerWatts);
    void showActuatorModeChange(ActuatorMode mode, int targetPower);
    void showActuatorTargetPowerChange(int targetPower);
    void showWorkoutDifficulty(double ftpMultiplier);
    void showWorkoutFinished();
    void showWorkoutNotFinished();
    void showTrainerControlWarning(ActuatorMode mode);
    void showTrainerWorkingAgain();
    void showSensorNotResponding(const QString& sensorName);
    void showTrainerNotSetUp(const QString& deviceName);

    // The texts the ride view keeps or composes itself.
    static QString positionText(const FinishPosition& finish);
    static QString resolutionNotice(const QString& settingResolution, const QString& downloadedResolution);
    static QString lapSummaryText(const LapFigures& lap, const LapQuantityTexts& quantities);
    static QString idleCountdown(std::chrono::seconds remainingIdle);

private:
    QString downloadSuffix() const;
    QString playbackSuffix() const;

    RideViewControl& m_control;
    const VelorinSettings& m_settings;
    bool m_workoutRide;
};

} // namespace velorin::ride
