/*
 * Builds one ride from its services and start model and ties the parts together by signals. Sensor
 * readings flow into the simulation; the trainer follows either the route, through the simulation,
 * or the workout's intervals; the sampler's recording feeds the auto save and the end-of-ride
 * dialog. A ride ends through handleStopRun(), or is saved without a dialog by
 * saveActivityInBackground(). A record shared with the savers outlives the run and settles what
 * becomes of the crash-safe copy.
 */
#include "ride/run.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/numbertext.h"
#include "core/velorinsettings.h"
#include "model/cyclist.h"
#include "model/readingbounds.h"
#include "model/ridesampler.h"
#include "ride/actuators.h"
#include "ride/pointofinterestmanager.h"
#include "ride/ridesensors.h"
#include "ride/workoutautopausehandler.h"
#include "ride/workoutplayer.h"
#include "sensors/ble/blefitnessmachinesensor.h"
#include "sensors/ble/bletacxfecsensor.h"
#include "sensors/trainercontrol.h"
#include "services/storage/activityautosavemanager.h"
#include "services/upload/ridesaver.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QPointer>
#include <QTime>

#include <algorithm>

namespace ut = velorin::util::time;
using velorin::model::Simulation;
using velorin::ride::ActivityAutoSaveManager;
using velorin::ride::EndRunDialog;
using velorin::util::RideSaver;

namespace {

// The empty profile is static because a reference to it is returned; without an account handler
// the ride runs on its default values.
const velorin::services::FullUserProfile& riderProfile(const velorin::ride::RideServices& services)
{
    static const velorin::services::FullUserProfile nobody;
    return services.accountHandler ? services.accountHandler->userProfile() : nobody;
}

const velorin::config::UserSimulationSettings& riderSimulationSettings(const velorin::ride::RideServices& services)
{
    return riderProfile(services).savedUserProfile().userSimulationSettings();
}

std::int64_t millisecondsSince(const ut::Clock& clock, ut::DurationType start)
{
    return ut::toMilliseconds(clock.steadyNow() - start);
}

} // namespace

// Whether the ride has been saved or discarded, which decides if its crash-safe copy may
// go. The savers of the ride report to it, also once the run is gone.
struct Run::AutoSaveRecord {
    // Becomes null by itself if the manager is destroyed before the last save reports.
    QPointer<ActivityAutoSaveManager> manager;
    // Set by a successful save or by discard(), and not taken back by a save that fails
    // afterwards.
    bool settled = false;
    bool runGone = false;
    // Saves started and not ended yet.
    int savesUnderWay = 0;
    // The copy the run handed to the saves still under way when it went.
    quint64 copy = 0;

    // While the run lives, this only remembers a success and leaves the rest to the run's
    // destructor. Afterwards it acts on the copy itself: the first success releases it, but a
    // failure counts only when no other save is left. With two saves under way, a first failure
    // leaves the count at 1 and the copy alone; if the second then succeeds, the manager hears of
    // a success.
    void onSaveEnded(bool saved)
    {
        --savesUnderWay;
        if (!runGone) {
            settled = settled || saved;
            return;
        }
        if (!manager || copy == 0)
            return;
        if (saved)
            manager->onSaveSucceeded(copy);
        else if (savesUnderWay == 0)
            manager->onSaveFailed(copy);
        else
            return;
        // The copy has been answered for, so a save that ends later must not report it again.
        copy = 0;
    }

    // Has to be called before the save starts, or its end could be missed. The connected functions
    // share ownership of the record, which keeps it alive for a saver that outlasts the run.
    static void watch(const std::shared_ptr<AutoSaveRecord>& record, RideSaver* saver)
    {
        ++record->savesUnderWay;
        QObject::connect(saver, &RideSaver::localSaveFinished, saver, [record]() { record->onSaveEnded(true); });
        QObject::connect(saver, &RideSaver::localSaveFailed, saver, [record]() { record->onSaveEnded(false); });
    }
};

Run::Run(velorin::sensor::AntTrainerControl* antDispatch, velorin::ble::BleLiveSensorHub* bleHub,
    const velorin::ride::RideServices& services, const RideStartModel& rideStartModel, EndRunDialog& endRunDialog,
    QObject* parent, const ut::Clock& clock)
    : QObject(parent)
    , m_services(services)
    , m_rideStartModel(rideStartModel)
    , m_endRunDialog(endRunDialog)
    , m_clock(clock)
    , m_autoSave(std::make_shared<AutoSaveRecord>())
{
    const RealLifeVideo& route = m_rideStartModel.realLifeVideo();
    const velorin::services::FullUserProfile& profile = riderProfile(m_services);
    const velorin::config::UserSimulationSettings& simulationSettings = riderSimulationSettings(m_services);

    m_pointOfInterestManager = new velorin::ride::PointOfInterestManager(route, this);
    auto* cyclist = new Cyclist(simulationSettings.userWeight(), simulationSettings.bikeWeight(route.bikeKind()), this);
    if (m_services.settings && m_services.settings->poiEnabled()) {
        if (m_services.apiClient)
            m_pointOfInterestManager->loadPoi(*m_services.apiClient);
        connect(cyclist, &Cyclist::distanceOnTrackChanged, m_pointOfInterestManager,
            &velorin::ride::PointOfInterestManager::setDistance);
        connect(m_pointOfInterestManager, &velorin::ride::PointOfInterestManager::showPoiMessage, this,
            &Run::newPoiMessage);
    }

    // Loaded before the simulation is created, because buildSimulationConfig() reads the group.
    m_group = velorin::sensor::loadSelectedSensorConfigurationGroup(profile.fixedPowerAllowed());
    m_simulation = Simulation::createSimulationWithTimer(
        *cyclist, buildSimulationConfig(m_rideStartModel.hasWorkout()), m_rideStartModel, this, m_clock);

    m_sensors = new velorin::ride::Sensors(antDispatch, bleHub, m_group, this, m_clock);
    connect(m_sensors, &velorin::ride::Sensors::heartRateBpmMeasured, m_simulation, &Simulation::setHeartRate);
    connect(m_sensors, &velorin::ride::Sensors::cadenceRpmMeasured, m_simulation, &Simulation::setCadence);
    connect(m_sensors, &velorin::ride::Sensors::powerWattsMeasured, m_simulation, &Simulation::setPower);
    connect(m_sensors, &velorin::ride::Sensors::pedalBalanceMeasured, m_simulation, &Simulation::setBalance);
    connect(m_sensors, &velorin::ride::Sensors::powerLost, m_simulation, &Simulation::onPowerLost);
    connect(m_sensors, &velorin::ride::Sensors::cadenceLost, m_simulation, &Simulation::onCadenceLost);
    // Comes after the connections above, so that nothing the sensors report from here on misses
    // the simulation.
    m_sensors->initialize();

    // Either Bluetooth trainer may be null here, when there is no hub or the hub has no such
    // trainer.
    m_actuators = new velorin::ride::Actuators(simulationSettings, antDispatch, m_sensors->bleFitnessMachineSensor(),
        m_sensors->bleTacxFecSensor(), m_group, profile.defaultTargetPower(), route.bikeKind(), this);
    connect(m_actuators, &velorin::ride::Actuators::usingVirtualSpeed, m_simulation, &Simulation::setUsingVirtualSpeed);
    m_actuators->initialize();
    // The change signals tell only of later changes, so the starting values are set by hand. On a
    // workout ride they are not followed by others from the route, as those signals are connected
    // only in the branch without a workout.
    m_actuators->setRoadSurface(m_simulation->currentRoadSurface());
    m_actuators->setCrr(m_simulation->currentCrr());

    // Of the simulation settings, only fixed power makes the recording count as not real.
    const bool real = m_group.simulationSetting() != std::int32_t(velorin::sensor::SimulationSetting::FixedPower);
    m_rideSampler = new velorin::model::RideSampler(m_rideStartModel, m_simulation, real, this, m_clock);

    m_autoSave->manager = m_services.autoSaveManager;
    if (ActivityAutoSaveManager* autoSave = m_services.autoSaveManager) {
        autoSave->onActivityStarted(route, m_rideStartModel.course());
        connect(m_rideSampler, &velorin::model::RideSampler::sampleTaken, autoSave,
            &ActivityAutoSaveManager::onSampleTaken);
    }
    connect(m_rideSampler, &velorin::model::RideSampler::sampleTaken, this, &Run::activitySampleTaken);
    connect(m_sensors, &velorin::ride::Sensors::rrIntervalMeasured, m_rideSampler,
        &velorin::model::RideSampler::onRrIntervalMeasured);

    // The trainer has one source of resistance. With a workout the intervals set it, and a
    // connected route slope would overwrite an interval's slope.
    if (m_rideStartModel.hasWorkout()) {
        createWorkoutPlayer();
        connect(m_workoutPlayer, &velorin::ride::WorkoutPlayer::currentIntervalNrChanged, m_rideSampler,
            &velorin::model::RideSampler::onIntervalMarked);
    } else {
        connect(m_simulation, &Simulation::currentSlopeChanged, m_actuators, &velorin::ride::Actuators::setSlope);
        connect(m_simulation, &Simulation::currentCrrChanged, m_actuators, &velorin::ride::Actuators::setCrr);
        connect(m_simulation, &Simulation::currentRoadSurfaceChanged, m_actuators,
            &velorin::ride::Actuators::setRoadSurface);
    }
}

Run::~Run()
{
    const ut::DurationType start = m_clock.steadyNow();
    qCInfo(lcRide) << "RIDE TEARDOWN: ~Run -- flushing auto-save activity file";
    // A settled ride comes first: once one save has succeeded, another still running no longer
    // matters, and the copy number stays 0 so that its end does nothing. An unsettled ride with
    // saves under way passes its copy on to them, and one with none leaves it as unsaved.
    if (ActivityAutoSaveManager* autoSave = m_autoSave->manager) {
        if (m_autoSave->settled)
            autoSave->onActivityFinished();
        else if (m_autoSave->savesUnderWay > 0)
            m_autoSave->copy = autoSave->onActivityLeftToSave();
        else
            autoSave->onActivityLeftUnsaved();
    }
    // From here on onSaveEnded() deals with the copy itself, so the number has to be stored before
    // this.
    m_autoSave->runGone = true;
    qCInfo(lcRide).noquote() << "RIDE TEARDOWN: ~Run auto-save flush done in" << millisecondsSince(m_clock, start)
                             << "ms";
}

Simulation::SimulationConfig Run::buildSimulationConfig(bool hasWorkout) const
{
    Simulation::SimulationConfig config;
    config.virtualPower = m_group.simulationSetting() == std::int32_t(velorin::sensor::SimulationSetting::VirtualPower);
    config.cadenceSensor = m_group.hasCadenceSensor();
    // From percent to a fraction: 50 becomes 0.5.
    config.elevationCorrection = riderSimulationSettings(m_services).powerForElevationCorrection() * 0.01;
    // Without settings the warm-up is kept.
    config.skipWarmingUp = m_services.settings && !m_services.settings->warmingUpEnabled();
    config.hasWorkout = hasWorkout;
    return config;
}

void Run::createWorkoutPlayer()
{
    m_workoutPlayer
        = new velorin::ride::WorkoutPlayer(m_rideStartModel.workout(), riderProfile(m_services).ftp(), this);
    connect(m_workoutPlayer, &velorin::ride::WorkoutPlayer::targetEffortChanged, this, &Run::applyWorkoutEffort);
    connect(m_workoutPlayer, &velorin::ride::WorkoutPlayer::finishedChanged, this, &Run::onWorkoutFinished);
    // Connected before the auto pause handler below. Qt calls slots in the order of their
    // connection, so the player already has the new duration when the handler gets the new time.
    connect(m_simulation, &Simulation::simulationTimeChanged, this, &Run::forwardActivityDuration);

    auto* autoPause
        = new velorin::ride::WorkoutAutoPauseHandler(m_workoutPlayer, ut::DurationType { autoPauseAfterTicks }, this);
    connect(m_simulation, &Simulation::simulationTimeChanged, autoPause,
        &velorin::ride::WorkoutAutoPauseHandler::setSimulationTime);
    connect(m_sensors, &velorin::ride::Sensors::powerWattsMeasured, autoPause,
        &velorin::ride::WorkoutAutoPauseHandler::setPowerMeasured);
    connect(m_sensors, &velorin::ride::Sensors::cadenceRpmMeasured, autoPause,
        &velorin::ride::WorkoutAutoPauseHandler::setCadenceMeasured);
}

void Run::applyWorkoutEffort(const velorin::model::Interval::Effort& effort)
{
    if (effort.isSlope != 0) {
        // The mode goes first in both branches: a target power is taken only in ERG mode.
        m_actuators->setMode(velorin::ride::ActuatorMode::SIM);
        m_actuators->setSlope(effort.value);
    } else {
        m_actuators->setMode(velorin::ride::ActuatorMode::ERG);
        // A workout file asks for whatever it likes (1e308 W, a share of the FTP no int
        // holds): the trainer is asked for no more than the program takes from any power
        // meter, and a target that is no number is none.
        const double most = velorin::model::readingBound(velorin::model::Reading::Power);
        // The lower limit turns a negative target, such as -20 W, into 0.
        m_actuators->setTargetPower(
            velorin::util::wholeNumber<int>(std::clamp(effort.value, 0.0, most)).value_or(0));
    }
}

void Run::onWorkoutFinished()
{
    // From here the ride ends its cool-down by itself, as one without a workout does.
    if (m_workoutConfigReplaced)
        return;
    // The configuration is replaced once per ride, however often the player reports a change of
    // its finished state.
    m_workoutConfigReplaced = true;
    m_simulation->setConfig(buildSimulationConfig(false));
}

void Run::forwardActivityDuration()
{
    m_workoutPlayer->setActivityDuration(ut::fromMilliseconds(m_simulation->activityDurationMs()));
}

void Run::increaseFixedPower()
{
    m_sensors->increaseFixedPower();
}

void Run::decreaseFixedPower()
{
    m_sensors->decreaseFixedPower();
}

// The trainer is stopped before anyone hears of it, since handlers of stopped() may start taking
// the ride down. They must not delete the run directly: its clock is still read after the signal,
// so deletion has to be deferred.
void Run::stop()
{
    const ut::DurationType start = m_clock.steadyNow();
    qCInfo(lcRide) << "RIDE TEARDOWN: Run::stop begin -- stopping actuators (trainer)";
    m_actuators->stop();
    qCInfo(lcRide).noquote() << "RIDE TEARDOWN: actuators stopped in" << millisecondsSince(m_clock, start)
                             << "ms -- emitting stopped()";
    emit stopped();
    qCInfo(lcRide).noquote() << "RIDE TEARDOWN: synchronous stop() handlers done in"
                             << millisecondsSince(m_clock, start) << "ms (deferred destruction now queued)";
}

std::int64_t Run::totalRideTimeMs() const
{
    return ut::toMilliseconds(m_simulation->rideTime());
}

EndRunDialog::Inputs Run::dialogInputs() const
{
    EndRunDialog::Inputs inputs { m_rideStartModel, m_rideSampler->activityFile(), m_videoInformation, m_services,
        int(totalRideTimeMs()), m_simulation->ridePhase(), m_group };
    // Whoever saves this ride through these services tells the run when the save is done.
    inputs.services.createRideSaver = [create = m_services.createRideSaver, record = m_autoSave]() -> RideSaver* {
        // The function holds the original maker and the record, not the run, so it still works
        // when the run is gone. If no saver is made, nothing is counted as under way.
        RideSaver* saver = create ? create() : nullptr;
        if (saver)
            AutoSaveRecord::watch(record, saver);
        return saver;
    };
    return inputs;
}

// Returns true when the ride is over and stop() has run, false when it goes on, which includes
// skipping to the cool-down.
bool Run::handleStopRun(QWidget* parent, std::function<void()> onSaveCommitted)
{
    int workoutSeconds = 0;
    if (m_workoutPlayer) {
        // Ticks become whole seconds, capped at the workout's length: 3,725 s played of a 3,600 s
        // workout count as 3,600. Without a workout it stays 0.
        const std::int64_t played = m_workoutPlayer->workoutTime().count() / ut::ticksPerSecond;
        workoutSeconds = int(std::min(m_workoutPlayer->workout().duration(), played));
    }
    const EndRunDialog::Result result
        = m_endRunDialog.runEndRunDialogQml(dialogInputs(), parent, std::move(onSaveCommitted), workoutSeconds);
    switch (result) {
    case EndRunDialog::Result::SAVE:
        // The ride is not marked as settled here. That waits for the saver's report, so the
        // crash-safe copy outlasts a save that fails.
        logRideEnded(true);
        stop();
        return true;
    case EndRunDialog::Result::DISCARD:
        // Marked before stop(), whose handlers may bring about the end of the run; the destructor
        // then reads the mark.
        discard();
        logRideEnded(false);
        stop();
        return true;
    case EndRunDialog::Result::SKIP_TO_COOLING_DOWN:
        m_simulation->finishRide(false);
        return false;
    case EndRunDialog::Result::CANCEL:
    case EndRunDialog::Result::CONTINUE:
        break;
    }
    return false;
}

bool Run::handleStopRun(QWidget* parent)
{
    return handleStopRun(parent, {});
}

// Saves without asking the rider. The saver belongs to the given owner rather than to the run, so
// the save can go on after the run is destroyed.
void Run::saveActivityInBackground(QObject* saverOwner)
{
    EndRunDialog::Inputs inputs = dialogInputs();
    const velorin::model::ActivityMetaData metaData = m_endRunDialog.activityMetaData(inputs, true);
    // Made by the function from dialogInputs(), so this save is counted and its end reported like
    // one from the dialog.
    RideSaver* saver = inputs.services.createRideSaver();
    if (!saver) {
        qCWarning(lcRide) << "No ride saver available; the ride stays in the auto save file for recovery";
        return;
    }
    saver->setParent(saverOwner);
    connect(saver, &RideSaver::finished, saver, &QObject::deleteLater);
    // Announced before the save begins, so that listeners can connect in time for its first
    // signal.
    emit activitySaverCreated(saver);
    saver->saveRide(inputs.activityFile, m_rideStartModel, metaData);
}

void Run::discard()
{
    // Deletes nothing yet: the manager is told that the activity is finished when the run is
    // destroyed.
    m_autoSave->settled = true;
}

ActivityFile Run::activityFileRidePart() const
{
    return m_rideSampler->activityFile().ridingSamplesRebased();
}

void Run::logRideEnded(bool saved)
{
    const std::int64_t rideTimeMs = totalRideTimeMs();
    constexpr std::int64_t oneDayMs = 24LL * 3600 * 1000;
    // QTime covers a single day, so a negative time or one of 24 hours and more is logged as empty
    // text. A time of 5,025,000 ms reads 1:23:45.
    const QString rideTime = rideTimeMs >= 0 && rideTimeMs < oneDayMs
        ? QTime::fromMSecsSinceStartOfDay(int(rideTimeMs)).toString(QStringLiteral("H:mm:ss"))
        : QString();
    // Metres become kilometres with one decimal: 42,195 m reads 42.2 km.
    const QString summary
        = QStringLiteral("%1, %2 km, %3")
              .arg(saved ? QStringLiteral("saved") : QStringLiteral("discarded"),
                  QString::number(m_rideSampler->activityFile().totalDistance() / 1000.0, 'f', 1), rideTime);
    const RealLifeVideo& route = m_rideStartModel.realLifeVideo();
    // Both texts go into one arg() call, which fills the places in a single pass; a route name
    // that contains %2 is then left as it is.
    const QString message = route.isWebRide()
        ? QStringLiteral("Ride ended, id: %1, %2").arg(QString::number(route.id()), summary)
        : QStringLiteral("Local ride ended, %1, %2").arg(route.name(), summary);
    velorin::util::logEntry(message, 0, route.id(), 0);
}

void Run::setVideoInformation(const VideoInformation& videoInformation)
{
    // Kept for dialogInputs(); a ride that ends before this call passes on an empty, default-made
    // value.
    m_videoInformation = videoInformation;
}

#include "moc_run.cpp"
