/*
 * Joins the parts of a video ride into one widget: the scene and its control, the video players
 * with their loader and buffer watch, the trainer, the metrics and the rider messages. The
 * constructor builds and wires these in dependency order and loads the scene last; setSimulation
 * comes later and connects the running ride. From then on signals drive the work: distance goes to
 * the players and the buffer watch, simulation time to the race display, and ride events to
 * m_messages. At the finish the ride is ranked against earlier activities where that is possible.
 * The destructor takes the scene down before the objects it shows.
 */
#include "ride/quickvideowidget.h"

#include "core/logging.h"
#include "core/velorinsettings.h"
#include "model/activitymetrics.h"
#include "model/activitysummary.h"
#include "ride/ridevideoloader.h"
#include "ride/rideviewbackends.h"
#include "ride/rideviewkeys.h"
#include "ride/rideviewsettings.h"
#include "ride/screensaverblocker.h"
#include "ride/trainercontrolwarning.h"
#include "ride/videobufferwatch.h"
#include "ride/workoutplayer.h"
#include "services/activitiesforridereply.h"
#include "services/storage/activitydatabase.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "video/predownloadmanager.h"
#include "video/videoplayer.h"
#include "video/videoplayerwrapper.h"
#include "video/videourlchooser.h"

#include <QHBoxLayout>
#include <QQmlContext>
#include <QQuickView>
#include <QSurfaceFormat>

namespace velorin::ride {

namespace {

// Null without an account handler, which later code takes as no weight and no sharing. Otherwise
// it points at the handler's own profile, so the handler must outlive the widget's use of it.
const services::FullUserProfile* profileOf(const RideServices& services)
{
    return services.accountHandler ? &services.accountHandler->userProfile() : nullptr;
}

QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Builds the video URL chooser from the services and delegates the rest to the constructor below,
// with an empty player maker.
QuickVideoWidget::QuickVideoWidget(const RideServices& services, const RideViewBackends& backends,
                                   video::PreDownloadManager* preDownloadManager, ActivityDatabase* activityDatabase,
                                   Actuators& actuators, model::ActivityMetrics& metrics,
                                   const RideStartModel& startModel, WorkoutPlayer* workoutPlayer,
                                   bool embeddedInShell, QWidget* parent, const util::time::Clock& clock)
    : QuickVideoWidget(services, backends,
                       std::make_unique<network::VideoUrlChooser>(services.apiClient, preDownloadManager,
                                                                  services.settings, nullptr, clock),
                       activityDatabase, actuators, metrics, startModel, workoutPlayer, embeddedInShell, parent,
                       clock, {})
{
}

// services.settings is dereferenced here and must not be null; the account handler, API client,
// activity database and workout player are checked before use and may be. m_messages is built on
// *m_rideGuiControl, so the control has to be initialised before it.
QuickVideoWidget::QuickVideoWidget(const RideServices& services, const RideViewBackends& backends,
                                   std::unique_ptr<network::AbstractVideoUrlChooser> videoUrlChooser,
                                   ActivityDatabase* activityDatabase, Actuators& actuators,
                                   model::ActivityMetrics& metrics, const RideStartModel& startModel,
                                   WorkoutPlayer* workoutPlayer, bool embeddedInShell, QWidget* parent,
                                   const util::time::Clock& clock, RideVideoPlayers::PlayerMaker playerMaker)
    : QWidget(parent), m_settings(*services.settings), m_apiClient(services.apiClient),
      m_userProfile(profileOf(services)), m_activityDatabase(activityDatabase),
      m_videoUrlChooser(std::move(videoUrlChooser)), m_startModel(startModel), m_actuators(actuators),
      m_metrics(metrics), m_embeddedInShell(embeddedInShell), m_noPowerDataTimer(clock.createTimer(this)),
      m_rideWrapper(backends.createRoute()), m_rideGuiControl(backends.createControl(*services.settings)),
      m_raceCompetitors(backends.createRace()), m_workoutPlayer(workoutPlayer),
      m_messages(*m_rideGuiControl, *services.settings, workoutPlayer != nullptr)
{
    // From here on the display and the computer stay awake, until the widget goes.
    new ScreenSaverBlocker(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Embedded in the shell, the widget makes no view of its own; bindRideContext and rideSceneUrl
    // supply what a scene needs. The surface format has to be set before the native window is
    // created, because later changes have no effect on it. The window container takes ownership of
    // the view.
    if (!m_embeddedInShell) {
        m_quickView = new QQuickView;
        QSurfaceFormat format = m_quickView->format();
        format.setSamples(4);
        m_quickView->setFormat(format);
        layout->addWidget(QWidget::createWindowContainer(m_quickView, this));
    }
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);

    // The order of the next three matters: wirePlayer connects players to the buffer watch, and
    // the loader holds on to both the players and the watch.
    m_bufferWatch = std::make_unique<VideoBufferWatch>(
        m_messages, *m_rideGuiControl, m_startModel.realLifeVideo(),
        // The pre-download manager removes the copy after the ride, so it can be downloaded again.
        &video::PreDownloadManager::reportUnreadable, nullptr, clock);
    m_players = std::make_unique<RideVideoPlayers>(
        m_startModel, [this](video::VideoPlayer* player) { wirePlayer(player); }, nullptr, std::move(playerMaker));
    // The simulation state is handed over as a function because no simulation exists yet; the
    // loader gets nullopt until setSimulation has run.
    m_loader = std::make_unique<RideVideoLoader>(
        *m_videoUrlChooser, *m_players, m_messages, *m_rideGuiControl->debugValues(), *m_bufferWatch, m_startModel,
        m_settings.preDownload().downloadFolder(), [this] { return simulationState(); }, nullptr, clock);
    connect(m_loader.get(), &RideVideoLoader::openingVideo, this, &QuickVideoWidget::openingVideo);
    connect(m_loader.get(), &RideVideoLoader::warmUpPromptDue, this, &QuickVideoWidget::showStartWarmUpMessage);

    m_userWrapper = backends.createUser(m_userProfile, this);

    connect(&m_actuators, &Actuators::modeChanged, this, &QuickVideoWidget::showActuatorModeChange);
    connect(&m_actuators, &Actuators::targetPowerChanged, this, &QuickVideoWidget::showActuatorTargetPowerChange);
    m_trainerWarning = std::make_unique<TrainerControlWarning>(m_messages, m_actuators, nullptr, clock);
    connect(&m_actuators, &Actuators::trainerControlProblemChanged, m_trainerWarning.get(),
            &TrainerControlWarning::onTrainerControlProblemChanged);
    // The signal tells of changes only, so a problem that already stands when the ride view opens
    // has to be passed on by hand.
    if (m_actuators.hasTrainerControlProblem())
        m_trainerWarning->onTrainerControlProblemChanged(true);

    // Started by the warm-up and start-riding prompts, and stopped as soon as the warm-up or the
    // ride begins.
    m_noPowerDataTimer->setSingleShot(true);
    m_noPowerDataTimer->setInterval(util::time::fromMilliseconds(noPowerDataMs));
    connect(m_noPowerDataTimer, &util::time::Timer::timeout, this, &QuickVideoWidget::onNoPowerData);

    // The route, course and loop flag are set before the scene is loaded, so its first bindings
    // already see them.
    m_rideWrapper->setRlv(m_startModel.realLifeVideo());
    m_rideWrapper->setCourse(m_startModel.course());
    m_rideWrapper->setLoopRide(m_startModel.isLapRide());

    // Must come before setSource: the control's guiLoadingCompleted is what the loader waits on,
    // and it could go unheard if the scene loaded first.
    wireControl();

    if (!m_embeddedInShell) {
        m_quickView->setResizeMode(QQuickView::SizeRootObjectToView);
        // Names are bound before the source is set, or the scene's first evaluation would find
        // them undefined.
        bindRideContext(m_quickView->rootContext());
        m_quickView->setSource(rideSceneUrl());
    }

    // In a workout ride marked laps bring up no lap summary.
    if (!isWorkoutRide())
        connect(&m_metrics, &model::ActivityMetrics::lapMarked, this, &QuickVideoWidget::onLapMarked);
    // The lambda reads the distance from the metrics again, so players and buffer watch work from
    // the value held there at that moment.
    connect(&m_metrics, &model::ActivityMetrics::distanceOnTrackChanged, this,
            [this] { setDistanceOnTrack(m_metrics.distanceOnTrack()); });
}

QuickVideoWidget::~QuickVideoWidget()
{
    // The scene goes before the objects it shows.
    if (m_quickView)
        m_quickView->setSource(QUrl());
    // The loader uses the players by reference, so it goes first. From here m_loader is null,
    // which the buffering handler in wirePlayer checks in case a player still reports while being
    // destroyed.
    m_loader.reset();
    m_players.reset();
}

// Handed to m_players as the callback for a new player. It needs m_rideGuiControl and
// m_bufferWatch to exist, but not m_loader, which is created after the players.
void QuickVideoWidget::wirePlayer(video::VideoPlayer* player)
{
    RideViewDebugValues* debug = m_rideGuiControl->debugValues();
    connect(player, &video::VideoPlayer::videoLoaded, debug, &RideViewDebugValues::setCodec);
    connect(player, &video::VideoPlayer::downloadBufferFilledPercentageChanged, debug,
            &RideViewDebugValues::setDownloadBuffer);
    connect(player, &video::VideoPlayer::frameBufferFilledPercentageChanged, debug,
            &RideViewDebugValues::setFrameBuffer);
    connect(player, &video::VideoPlayer::averagePlayingBitRateChanged, debug, &RideViewDebugValues::setPlayingKbps);
    connect(player, &video::VideoPlayer::currentFrameRateChanged, debug, &RideViewDebugValues::setFrameRate);
    connect(player, &video::VideoPlayer::streamingBitRateChanged, debug, &RideViewDebugValues::setDownloadKbps);

    VideoBufferWatch* watch = m_bufferWatch.get();
    connect(player, &video::VideoPlayer::downloadBufferIsLow, watch, &VideoBufferWatch::onDownloadBufferLow);
    connect(player, &video::VideoPlayer::downloadBufferIsOk, watch, &VideoBufferWatch::onDownloadBufferOk);
    // The signal carries only the state and its dwell time; the buffer condition and frame rate
    // are read from the player as the state change is handled. With the watch as context object,
    // the lambda is not called once the watch is gone.
    connect(player, &video::VideoPlayer::playbackHealthStateChanged, watch,
            [watch, player](video::PlaybackHealthMonitor::State state, qlonglong dwellMs) {
                watch->onPlaybackHealthStateChanged(state, dwellMs, player->isDownloadBufferLow(),
                                                    player->currentFrameRate());
            });
    connect(player, &video::VideoPlayer::playbackHealthRecovered, watch, &VideoBufferWatch::onPlaybackHealthRecovered);
    connect(player, &video::VideoPlayer::preDownloadFellBackToStreaming, watch,
            &VideoBufferWatch::onPreDownloadFellBackToStreaming);
    // The loader is looked up on each call instead of being captured, since it may not exist yet
    // or may already be gone.
    connect(player, &video::VideoPlayer::initialBufferingPercentageChanged, this, [this](int percentage) {
        if (m_loader)
            m_loader->onInitialBufferingPercentageChanged(percentage);
    });
}

// Needs m_loader to be in place, as it connects to it directly. Requests that concern more than
// this view, such as stopping the activity or answering a queue boundary, are passed on through
// the widget and not carried out here.
void QuickVideoWidget::wireControl()
{
    RideViewControl* control = m_rideGuiControl.get();
    connect(control, &RideViewControl::guiLoadingCompleted, m_loader.get(), &RideVideoLoader::onGuiLoadingCompleted);
    connect(control, &RideViewControl::increaseFixedPowerRequested, this, &QuickVideoWidget::increaseFixedPower);
    connect(control, &RideViewControl::queueTotalsShownChanged, this, &QuickVideoWidget::queueTotalsShownChanged);
    connect(control, &RideViewControl::decreaseFixedPowerRequested, this, &QuickVideoWidget::decreaseFixedPower);
    // Space does nothing until a simulation has been set.
    connect(control, &RideViewControl::spacePressed, this, [this] {
        if (m_simulation)
            m_simulation->markInterval();
    });
    connect(control, &RideViewControl::escapePressed, this, &QuickVideoWidget::activityStopRequested);
    connect(control, &RideViewControl::boundaryContinueRequested, this, &QuickVideoWidget::queueBoundaryContinue);
    connect(control, &RideViewControl::boundaryEndRequested, this, &QuickVideoWidget::queueBoundaryEnd);
    connect(control, &RideViewControl::boundarySkipRequested, this, &QuickVideoWidget::queueBoundarySkip);
    connect(control, &RideViewControl::fullscreenToggle, this, &QuickVideoWidget::toggleFullscreen);

    // The key handler acts on the trainer by itself; coach and pacer keys come back as its own
    // signals and are passed on.
    m_keys = std::make_unique<RideViewKeys>(m_actuators);
    connect(control, &RideViewControl::keyPressed, m_keys.get(), &RideViewKeys::handleKey);
    connect(m_keys.get(), &RideViewKeys::coachToggled, this, &QuickVideoWidget::coachToggled);
    connect(m_keys.get(), &RideViewKeys::increasePacerPower, this, &QuickVideoWidget::increasePacerPower);
    connect(m_keys.get(), &RideViewKeys::decreasePacerPower, this, &QuickVideoWidget::decreasePacerPower);

    // The control is the context object for both lambdas: the workout player is not owned here,
    // and these connections have to end with the view even if the player lives on.
    if (m_workoutPlayer) {
        connect(m_workoutPlayer, &WorkoutPlayer::finishedChanged, control, [this](bool finished) {
            if (finished)
                m_messages.showWorkoutFinished();
        });
        connect(m_workoutPlayer, &WorkoutPlayer::ftpMultiplierChanged, control,
                [this](double multiplier) { m_messages.showWorkoutDifficulty(multiplier); });
        control->setWorkoutActive(true);
    }
}

// The property names are the ones the scene's QML looks up, so a rename here needs one there. The
// context does not own these objects; they have to outlive the scene. workoutPlayerProperty is
// null in a ride without a workout.
void QuickVideoWidget::bindRideContext(QQmlContext* context) const
{
    context->setContextProperty(QStringLiteral("metrics"), &m_metrics);
    context->setContextProperty(QStringLiteral("rideGuiControl"), m_rideGuiControl.get());
    context->setContextProperty(QStringLiteral("rideWrapper"), m_rideWrapper.get());
    context->setContextProperty(QStringLiteral("raceCompetitors"), m_raceCompetitors.get());
    context->setContextProperty(QStringLiteral("userWrapper"), m_userWrapper);
    context->setContextProperty(QStringLiteral("workoutPlayerProperty"), m_workoutPlayer);
    // The scene is given the wrapper and not a single player, because the current player can be
    // replaced by its successor.
    context->setContextProperty(QStringLiteral("videoPlayer"), m_players->wrapper());
}

QUrl QuickVideoWidget::rideSceneUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/RideGuiMain.qml"));
}

// May be null, so callers check it as pauseVideo does.
video::VideoPlayer* QuickVideoWidget::currentVideoPlayer() const
{
    return m_players->current();
}

video::VideoPlayer* QuickVideoWidget::nextVideoPlayer() const
{
    return m_players->successor();
}

std::optional<model::SimulationState> QuickVideoWidget::simulationState() const
{
    if (!m_simulation)
        return std::nullopt;
    return m_simulation->simulationState();
}

// Before a simulation is set this is 00:00:00, a valid QTime of zero and not a null one.
QTime QuickVideoWidget::finishTime() const
{
    return m_simulation ? m_simulation->finishTime() : QTime(0, 0);
}

// Expects one call per widget, after construction, since nothing here disconnects a former
// simulation. The simulation is not owned. Most of its events lead to a message, a timer stop or
// the race clock.
void QuickVideoWidget::setSimulation(model::Simulation& simulation)
{
    m_simulation = &simulation;
    if (video::VideoPlayer* player = m_players->current()) {
        // Only the first player: a lap successor takes over a video that is ready already.
        connect(player, &video::VideoPlayer::readyToPlayChanged, m_simulation, [this](bool ready) {
            if (ready && m_simulation)
                m_simulation->setVideoReady();
        });
    }
    // Once the simulation waits for the rider, the video has done its part, so the loader's stall
    // watch ends before the start prompt is shown.
    connect(m_simulation, &model::Simulation::waitingForStart, m_loader.get(), &RideVideoLoader::stopStallWatch);
    connect(m_simulation, &model::Simulation::warmUpStarted, this, &QuickVideoWidget::onWarmupStarted);
    connect(m_simulation, &model::Simulation::remainingIdleDurationSecondsChanged, this,
            &QuickVideoWidget::onRiderIdle);
    connect(m_simulation, &model::Simulation::waitingForStart, this, &QuickVideoWidget::showStartRiding);
    connect(m_simulation, &model::Simulation::rideStarted, this, [this] { m_rideGuiControl->clearMessageText(); });
    // Without these stops, a timer started by an earlier prompt could run out during the warm-up
    // or the ride.
    connect(m_simulation, &model::Simulation::rideStarted, m_noPowerDataTimer, &util::time::Timer::stop);
    connect(m_simulation, &model::Simulation::warmUpStarted, m_noPowerDataTimer, &util::time::Timer::stop);
    connect(m_simulation, &model::Simulation::simulationTimeChanged, this, &QuickVideoWidget::onSimulationTimeChanged);
    // Brings the race display to the present simulation time at once; the signal would report only
    // the next change.
    onSimulationTimeChanged(m_simulation->simulationTime());
    connect(m_simulation, &model::Simulation::rideFinished, this, &QuickVideoWidget::showFinishedRide);
    connect(m_simulation, &model::Simulation::usingVirtualSpeedChanged, this,
            [this](bool usingVirtualSpeed) { m_rideGuiControl->setUsingVirtualSpeed(usingVirtualSpeed); });
}

// Expected in metres along the track, and called for each distance change the metrics report. The
// telemetry is taken from the metrics at the same moment, so the players get a distance and
// figures that belong together.
void QuickVideoWidget::setDistanceOnTrack(double distance)
{
    m_players->setDistanceOnTrack(distance, VideoTelemetry::of(m_metrics));
    m_bufferWatch->setDistanceOnTrack(distance);
}

void QuickVideoWidget::displayPointOfInterest(const model::PointOfInterest& poi)
{
    m_messages.showPointOfInterest(poi);
}

void QuickVideoWidget::showSensorNotResponding(const QString& sensorName)
{
    m_messages.showSensorNotResponding(sensorName);
}

void QuickVideoWidget::showTrainerNotSetUp(const QString& deviceName)
{
    m_messages.showTrainerNotSetUp(deviceName);
}

// Reaches the debug values only; the ride itself is not affected from here.
void QuickVideoWidget::setRoadSurface(model::RoadSurface roadSurface)
{
    m_rideGuiControl->debugValues()->setRoadSurface(model::roadSurfaceToString(roadSurface));
}

void QuickVideoWidget::setPositionForCompetitor(const Competitor& competitor, const model::RacePosition& position,
                                                const model::RacePosition& nextPosition)
{
    m_raceCompetitors->setPositionForCompetitor(competitor, position, nextPosition);
}

void QuickVideoWidget::setCompetitorRemoved(const Competitor& competitor)
{
    m_raceCompetitors->setCompetitorRemoved(competitor);
}

void QuickVideoWidget::setRanking(const Ranking& ranking)
{
    m_raceCompetitors->setRanking(ranking);
}

void QuickVideoWidget::showStartWarmUpMessage()
{
    m_messages.showStartWarmUp();
    // If this timer runs out before the warm-up or ride begins, onNoPowerData decides whether to
    // tell the rider.
    m_noPowerDataTimer->start();
}

// Stays silent when power data has come in meanwhile or no simulation is set, so a rider who is
// merely slow to start is not told of a missing sensor.
void QuickVideoWidget::onNoPowerData()
{
    if (m_simulation && !m_simulation->hasReceivedPowerData())
        m_messages.showNoPowerData();
}

void QuickVideoWidget::onWarmupStarted()
{
    m_messages.showWarmUpStarted();
}

// The finish time and position text go along so that the message can fit the simulation state. The
// position text is empty unless showFinishedRideWithPosition has set it.
void QuickVideoWidget::onRiderIdle(std::chrono::seconds remainingIdleSeconds, model::SimulationState simulationState)
{
    m_messages.showRiderIdle(remainingIdleSeconds, simulationState, finishTime(), m_finishPositionText);
}

void QuickVideoWidget::showPacerActivated(int powerWatts)
{
    m_messages.showPacerActivated(powerWatts);
}

void QuickVideoWidget::showPacerDeactivated()
{
    m_messages.showPacerDeactivated();
}

void QuickVideoWidget::showPacerPowerChanged(int powerWatts)
{
    m_messages.showPacerPowerChanged(powerWatts);
}

// The no-power timer runs for this prompt too, as a ride may wait for its start without a warm-up
// prompt before it.
void QuickVideoWidget::showStartRiding()
{
    m_messages.showStartRiding();
    m_noPowerDataTimer->start();
}

void QuickVideoWidget::onSimulationTimeChanged(util::time::TimestampType simulationTime)
{
    m_raceCompetitors->setCurrentRaceTime(simulationTime);
}

// The signal carries only the mode, so the target power is read from the trainer side for the
// message.
void QuickVideoWidget::showActuatorModeChange(ActuatorMode mode)
{
    m_messages.showActuatorModeChange(mode, m_actuators.targetPower());
}

void QuickVideoWidget::showActuatorTargetPowerChange(int targetPower)
{
    m_messages.showActuatorTargetPowerChange(targetPower);
}

void QuickVideoWidget::showVideoLoadProblemMessage()
{
    m_messages.showVideoLoadProblem();
}

// Number and duration come from the signal, the other figures from completedLap(), which must
// already describe the lap just ended when lapMarked is emitted. Without a profile the rider's
// weight is given as 0.0.
void QuickVideoWidget::onLapMarked(int lapNumber, QTime lapDuration)
{
    const model::CompletedLap& lap = m_metrics.completedLap();
    LapFigures figures;
    figures.lapNumber = lapNumber;
    figures.lapTime = lapDuration;
    figures.distanceMetres = lap.distance;
    figures.averagePower = lap.averagePower;
    figures.averageCadence = lap.averageCadence;
    figures.averageHeartRate = lap.averageHeartRate;
    figures.riderWeight =
        m_userProfile ? m_userProfile->savedUserProfile().userSimulationSettings().userWeight() : 0.0;
    m_messages.showLapSummary(figures, PrintedLapQuantities());
}

// Chooses what the finish shows. An unfinished workout gets its own message; otherwise a ride to
// the end with sharing on is ranked, against the service's activities for a web ride or the local
// database for a local route. In the remaining cases only the finish time appears. For example, a
// local route ridden to the end with sharing off shows just the time, even with a database at
// hand.
void QuickVideoWidget::showFinishedRide(bool riddenToEnd)
{
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    const bool sharing = m_userProfile && m_userProfile->activitySharing();
    qCInfo(lcQml).noquote().nospace() << "RIDE FINISH: showFinishedRide begin (riddenToEnd=" << trueOrFalse(riddenToEnd)
                                      << ", webRide=" << trueOrFalse(route.isWebRide())
                                      << ", sharing=" << trueOrFalse(sharing) << ")";
    if (!m_workoutPlayer || m_workoutPlayer->finished()) {
        // Drops the text of an earlier finish, so an idle message shown before the ranking is
        // known does not repeat an old position.
        m_finishPositionText.clear();
        // A ride left before the end covered less than the rides that reached it: its time
        // ranks against none of them.
        if (!sharing || !riddenToEnd) {
            m_messages.showFinished(finishTime());
        } else if (route.isWebRide() && m_apiClient) {
            // The finish message waits for the reply on this path; nothing is shown at this point.
            // The user id can be read without a check because sharing is true only with a profile.
            network::ActivitiesForRideReply* reply =
                m_apiClient->retrieveActivitiesForRide(route, m_startModel.course(), m_userProfile->userId());
            connect(reply, &network::NetworkReply::finished, this,
                    [this, reply] { onActivitiesForRideReceived(reply); });
        } else if (!route.isWebRide() && m_activityDatabase) {
            showFinishedRideWithPosition(
                finishTime(), m_activityDatabase->findActivitySummariesForCourse(route, m_startModel.course()));
        } else {
            // Without the service or the database there is no one to rank against.
            m_messages.showFinished(finishTime());
        }
    } else {
        m_messages.showWorkoutNotFinished();
    }
    // Runs on every path, including the one still waiting for the service's answer, so the race
    // display does not depend on the network.
    m_raceCompetitors->setRaceFinished(riddenToEnd);
}

void QuickVideoWidget::onActivitiesForRideReceived(network::ActivitiesForRideReply* reply)
{
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    const std::vector<ActivitySummary> activities = reply->activities();
    qCInfo(lcQml).noquote().nospace() << "RIDE FINISH: activities-for-ride reply received (" << activities.size()
                                      << " summaries, web ride) — computing finish position";
    // An answer for a different route is ignored. The finish time is read now and not when the
    // request was sent.
    if (reply->realLifeVideo() == m_startModel.realLifeVideo())
        showFinishedRideWithPosition(finishTime(), activities);
}

// Shared by the database and service paths. The position text is stored as well as shown, because
// onRiderIdle needs it again after the finish message.
void QuickVideoWidget::showFinishedRideWithPosition(QTime finishTime,
                                                    const std::vector<ActivitySummary>& previousActivities)
{
    qCInfo(lcQml).noquote() << "RIDE FINISH: showFinishedRideWithPosition begin —" << previousActivities.size()
                            << "activities";
    const FinishPosition finish = FinishPosition::of(finishTime, previousActivities);
    m_finishPositionText = RiderMessages::positionText(finish);
    m_messages.showFinishedWithPosition(finishTime, m_finishPositionText);
    qCInfo(lcQml).noquote() << "RIDE FINISH: finish position displayed (position" << finish.position << "of"
                            << finish.total << ")";
}

// Pauses the current player only; a successor being prepared is left as it is.
void QuickVideoWidget::pauseVideo()
{
    if (video::VideoPlayer* player = m_players->current())
        player->pause();
}

void QuickVideoWidget::saveRideViewSettings()
{
    // The ride:: prefix is needed: inside the class the plain name finds this method, which hides
    // the free function.
    ride::saveRideViewSettings(m_settings, *m_rideGuiControl);
}

// The rider's answer comes back through the boundary signals connected in wireControl. The widget
// runs no countdown itself: seconds is the first value shown, and the caller sends later ones
// through setQueueBoundaryCountdown.
void QuickVideoWidget::showQueueBoundary(const QString& title, const QString& summary, const QString& nextText,
                                         int seconds, bool canSkip)
{
    m_rideGuiControl->showQueueBoundary(title, summary, nextText, seconds, canSkip);
}

void QuickVideoWidget::setQueueBoundaryCountdown(int seconds)
{
    m_rideGuiControl->setQueueBoundaryCountdown(seconds);
}

void QuickVideoWidget::hideQueueBoundary()
{
    m_rideGuiControl->hideQueueBoundary();
}

void QuickVideoWidget::setQueueBadgeText(const QString& text)
{
    m_rideGuiControl->setQueueBadgeText(text);
}

void QuickVideoWidget::setQueueSegment(int segmentNumber, int segmentCount)
{
    m_rideGuiControl->setQueuePosition(segmentNumber, segmentCount);
}

// Changes made on the control's side travel the other way, through queueTotalsShownChanged.
void QuickVideoWidget::setQueueTotalsShown(bool shown)
{
    m_rideGuiControl->setQueueTotalsShown(shown);
}

void QuickVideoWidget::requestRefocus()
{
    m_rideGuiControl->requestRefocus();
}

} // namespace velorin::ride

#include "moc_quickvideowidget.cpp"
