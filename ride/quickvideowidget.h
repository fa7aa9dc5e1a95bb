#pragma once

#include "core/clock.h"
#include "model/competitor.h"
#include "model/pointofinterest.h"
#include "model/raceposition.h"
#include "model/ranking.h"
#include "model/ridestartmodel.h"
#include "model/cyclingphysics.h"
#include "model/simulation.h"
#include "model/videoinformation.h"
#include "ride/actuators.h"
#include "ride/ridermessages.h"
#include "ride/rideservices.h"
#include "ride/ridevideoplayers.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class ActivitySummary;
class QQmlContext;
class QQuickView;
class VelorinSettings;

namespace velorin::model {
class ActivityMetrics;
}
namespace velorin::network {
class AbstractVideoUrlChooser;
class ActivitiesForRideReply;
class VelorinApiClient;
}
namespace velorin::services {
class FullUserProfile;
}
namespace velorin::video {
class PreDownloadManager;
class VideoPlayer;
class VideoPlayerWrapper;
}

namespace velorin::ride {

class ActivityDatabase;
class RideVideoLoader;
class RideViewBackends;
class RideViewControl;
class RideViewKeys;
class RideViewRace;
class RideViewRoute;
class TrainerControlWarning;
class VideoBufferWatch;
class WorkoutPlayer;

// The ride view of one ride: it owns the objects behind the ride scene and the route video
// players, feeds the rider's distance to the video, and turns the ride's events into the
// texts the scene shows the rider. The display stays awake while it lives. In the shell the
// main window binds the scene's objects into its own engine and loads the scene; on its own
// the view shows the scene itself.
class QuickVideoWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr std::int64_t noPowerDataMs = 20000;

    // The pre-download manager only serves the video source chooser (it may be null), and the
    // activity database the finishing position of local rides. None of the services, the
    // actuators, the metrics or the workout player (null without a workout) is owned.
    QuickVideoWidget(const RideServices& services, const RideViewBackends& backends,
                     video::PreDownloadManager* preDownloadManager, ActivityDatabase* activityDatabase,
                     Actuators& actuators, model::ActivityMetrics& metrics, const RideStartModel& startModel,
                     WorkoutPlayer* workoutPlayer, bool embeddedInShell, QWidget* parent = nullptr,
                     const util::time::Clock& clock = util::time::currentClock());
    // With a video source chooser and video players of the caller's making.
    QuickVideoWidget(const RideServices& services, const RideViewBackends& backends,
                     std::unique_ptr<network::AbstractVideoUrlChooser> videoUrlChooser,
                     ActivityDatabase* activityDatabase, Actuators& actuators, model::ActivityMetrics& metrics,
                     const RideStartModel& startModel, WorkoutPlayer* workoutPlayer, bool embeddedInShell,
                     QWidget* parent, const util::time::Clock& clock, RideVideoPlayers::PlayerMaker playerMaker);
    ~QuickVideoWidget() override;

    // The scene's objects under their names: "metrics", "rideGuiControl", "rideWrapper",
    // "raceCompetitors", "userWrapper", "workoutPlayerProperty", "videoPlayer".
    void bindRideContext(QQmlContext* context) const;
    static QUrl rideSceneUrl();

    void pauseVideo();
    void saveRideViewSettings();
    void showQueueBoundary(const QString& title, const QString& summary, const QString& nextText, int seconds,
                           bool canSkip);
    void setQueueBoundaryCountdown(int seconds);
    void hideQueueBoundary();
    void setQueueBadgeText(const QString& text);
    void setQueueSegment(int segmentNumber, int segmentCount);
    void setQueueTotalsShown(bool shown);
    void requestRefocus();

    RideViewControl& rideGuiControl() const { return *m_rideGuiControl; }
    video::VideoPlayer* currentVideoPlayer() const;
    video::VideoPlayer* nextVideoPlayer() const;
    // The stand-alone view; null in the shell.
    QQuickView* quickView() const { return m_quickView; }
    QString finishPositionText() const { return m_finishPositionText; }

signals:
    void coachToggled();
    void queueTotalsShownChanged(bool shown);
    void increaseFixedPower();
    void decreaseFixedPower();
    void increasePacerPower();
    void decreasePacerPower();
    void openingVideo(const VideoInformation& videoInformation);
    void toggleFullscreen();
    void activityStopRequested();
    void queueBoundaryContinue();
    void queueBoundaryEnd();
    void queueBoundarySkip();

public slots:
    void setDistanceOnTrack(double distance);
    void displayPointOfInterest(const velorin::model::PointOfInterest& poi);
    void showSensorNotResponding(const QString& sensorName);
    void showTrainerNotSetUp(const QString& deviceName);
    void setSimulation(velorin::model::Simulation& simulation);
    void setRoadSurface(velorin::model::RoadSurface roadSurface);
    void setPositionForCompetitor(const Competitor& competitor, const velorin::model::RacePosition& position,
                                  const velorin::model::RacePosition& nextPosition);
    void setCompetitorRemoved(const Competitor& competitor);
    void setRanking(const Ranking& ranking);
    void showStartWarmUpMessage();
    void onNoPowerData();
    void onWarmupStarted();
    void onRiderIdle(std::chrono::seconds remainingIdleSeconds, velorin::model::SimulationState simulationState);
    void showPacerActivated(int powerWatts);
    void showPacerDeactivated();
    void showPacerPowerChanged(int powerWatts);
    void showStartRiding();
    void showFinishedRide(bool riddenToEnd);
    void onSimulationTimeChanged(velorin::util::time::TimestampType simulationTime);
    void showActuatorModeChange(velorin::ride::ActuatorMode mode);
    void showActuatorTargetPowerChange(int targetPower);
    void showVideoLoadProblemMessage();
    // The service's activities of the route, asked at the finish; a reply about another
    // route is dropped. The reply is deleted later.
    void onActivitiesForRideReceived(velorin::network::ActivitiesForRideReply* reply);

private:
    void wirePlayer(video::VideoPlayer* player);
    void wireControl();
    void onLapMarked(int lapNumber, QTime lapDuration);
    void showFinishedRideWithPosition(QTime finishTime, const std::vector<ActivitySummary>& previousActivities);
    QTime finishTime() const;
    std::optional<model::SimulationState> simulationState() const;
    bool isWorkoutRide() const { return m_workoutPlayer != nullptr; }

    VelorinSettings& m_settings;
    network::VelorinApiClient* m_apiClient;
    const services::FullUserProfile* m_userProfile;
    ActivityDatabase* m_activityDatabase;
    std::unique_ptr<network::AbstractVideoUrlChooser> m_videoUrlChooser;
    const RideStartModel m_startModel;
    model::Simulation* m_simulation = nullptr;
    Actuators& m_actuators;
    model::ActivityMetrics& m_metrics;
    const bool m_embeddedInShell;
    util::time::Timer* m_noPowerDataTimer;
    std::unique_ptr<RideViewRoute> m_rideWrapper;
    std::unique_ptr<RideViewControl> m_rideGuiControl;
    std::unique_ptr<RideViewRace> m_raceCompetitors;
    WorkoutPlayer* m_workoutPlayer;
    RiderMessages m_messages;
    // Each of these speaks through the messages and the control above, so they go first.
    std::unique_ptr<VideoBufferWatch> m_bufferWatch;
    std::unique_ptr<TrainerControlWarning> m_trainerWarning;
    std::unique_ptr<RideViewKeys> m_keys;
    std::unique_ptr<RideVideoPlayers> m_players;
    std::unique_ptr<RideVideoLoader> m_loader;
    QObject* m_userWrapper = nullptr;
    QString m_finishPositionText;
    QQuickView* m_quickView = nullptr;
};

} // namespace velorin::ride
