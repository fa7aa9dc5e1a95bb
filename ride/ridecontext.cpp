/*
 * Runs one ride from its start to its end: it builds the run, the metrics, the race and the ride
 * view and connects them. Simulation steps go to the race on its own thread, and the race's news
 * comes back through the relay to the view. Nothing rides until start() has passed its checks, and
 * a context starts once. The stop prompts run nested event loops, so an end of the ride that
 * arrives during one is noted in a flag and handled after the answer. In a queue, the boundary
 * buttons, the countdown and the stop prompt end the segment through finishSegment, which takes
 * effect once.
 */
#include "ride/ridecontext.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/ridetables.h"
#include "core/settingslink.h"
#include "core/velorinsettings.h"
#include "model/activitymetrics.h"
#include "model/quantityprinter.h"
#include "ride/quickvideowidget.h"
#include "ride/race.h"
#include "ride/racerelay.h"
#include "ride/run.h"
#include "ride/workoutplayer.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/sensorconfiguration.h"
#include "sensors/trainercontrol.h"
#include "services/activityreplies.h"
#include "services/livesessionmanager.h"
#include "services/upload/ridesaver.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "video/videoplayer.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velorin::ride {

namespace {

// In watts. The limits bound the increase and decrease steps, not the power the ride starts with:
// 998 W goes up to 1000, and 27 W goes down to 25.
constexpr int pacerPowerStep = 5;
constexpr int pacerPowerMinimum = 25;
constexpr int pacerPowerMaximum = 1000;

// Start distances travel through the service's JSON; equal within rounding is equal.
bool sameDistance(double a, double b)
{
    // The tolerance is relative, one part in 10^12 of the smaller value: near 5000 a difference of
    // up to about 5e-9 still counts as equal. When one side is zero the right-hand side is zero
    // too, so then the other must be exactly zero.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

RideContext::RideContext(const RideStartModel& startModel, sensor::AntTrainerControl* antDispatch,
    ble::BleLiveSensorHub* bleHub, network::LiveSessionManager* liveSessionManager, const RideServices& services,
    EndRunDialog& endRunDialog, VideoWidgetMaker makeVideoWidget, QWidget* parentWidget, bool embeddedInShell,
    const util::time::Clock& clock)
    : QObject(parentWidget)
    , m_parentWidget(parentWidget)
    , m_antDispatch(antDispatch)
    , m_bleHub(bleHub)
    , m_liveSessionManager(liveSessionManager)
    , m_services(services)
    , m_endRunDialog(endRunDialog)
    , m_makeVideoWidget(std::move(makeVideoWidget))
    , m_embeddedInShell(embeddedInShell)
    , m_startModel(startModel)
    , m_pacerPower(startModel.pacerPower())
    , m_clock(clock)
{
    // Has to come before the race's types travel in queued signals, and start() makes those
    // connections later. The run, the race and the view do not exist yet after construction, which
    // is why several slots below test for null.
    registerRaceMetaTypes();
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    if (route.isWebRide() && m_liveSessionManager)
        m_liveSessionManager->setActivityStarted(
            route.id(), userProfile().savedUserProfile().userSimulationSettings().userWeight());
}

RideContext::~RideContext()
{
    qCDebug(lcGui) << "destroying ride context";
    if (m_raceThread) {
        // quit() merely asks the thread's event loop to end; the wait below tells whether it has.
        // The relay has no parent and is called from the race thread, so it may be deleted here
        // only after that thread has stopped. Deleting it also drops a deleteLater that the
        // thread's finished signal may have queued for it. After a timeout, that same signal is
        // what frees the relay later.
        m_raceThread->quit();
        // The race deletes itself on its own thread once the thread has finished; freeing it
        // from here while the thread still runs would pull its data from under it.
        if (waitForRaceThread())
            delete m_raceRelay;
        else
            qCWarning(lcGui).noquote()
                << "ride context: race thread did not stop within 2 s -- leaving it running rather than freeing "
                   "data under it";
    }
    // The activity was announced at construction, so a refused ride ends it too.
    if (m_startModel.realLifeVideo().isWebRide() && m_liveSessionManager)
        m_liveSessionManager->setCurrentActivityEnded();
    // The view is a child of the parent widget, not of this context, so it would stay behind
    // without this. If the parent has already freed it, the guarded pointer is null and the delete
    // does nothing.
    delete m_videoWidget.data();
}

bool RideContext::waitForRaceThread() const
{
    // Short waits against the clock's own time, so the bound is the clock's two seconds.
    const util::time::DurationType giveUpAt = m_clock.steadyNow() + util::time::fromMilliseconds(raceThreadStopWaitMs);
    // The limit is looked at after a slice has failed, so there is at least one wait, and the
    // bound can be overrun by about one slice. A thread that has already finished gives true at
    // once.
    while (!m_raceThread->wait(QDeadlineTimer(raceThreadWaitSliceMs))) {
        if (m_clock.steadyNow() >= giveUpAt)
            return false;
    }
    return true;
}

QuickVideoWidget* RideContext::videoWidget() const
{
    return m_videoWidget;
}

const services::FullUserProfile& RideContext::userProfile() const
{
    // Stands in when there is no account handler, so callers get a valid reference either way. It
    // is static because the reference must outlive this call.
    static const services::FullUserProfile signedOut;
    return m_services.accountHandler ? m_services.accountHandler->userProfile() : signedOut;
}

bool RideContext::fixedPowerPermitted() const
{
    return userProfile().fixedPowerAllowed();
}

QuickVideoWidget* RideContext::start()
{
    // A null result does not by itself mean a refusal: when the widget maker gives no view, the
    // ride starts all the same and null is returned at the end.
    if (m_started) {
        qCWarning(lcRide) << "ride context started twice; the second start is ignored";
        return nullptr;
    }
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    if (route.isWebRide() && !userProfile().isLoggedIn()) {
        showNotAuthenticated();
        return nullptr;
    }
    if (sensor::loadSensorConfigurationGroups(fixedPowerPermitted()).isEmpty()) {
        showNoSensorsConfigured();
        return nullptr;
    }
    // Set after the checks, so a start refused for a missing sign-in or missing sensors can be
    // tried again on the same context.
    m_started = true;

    m_run = new Run(m_antDispatch, m_bleHub, m_services, m_startModel, m_endRunDialog, this, m_clock);
    connect(m_run, &Run::activitySaverCreated, this, &RideContext::activitySaverCreated);
    if (route.isWebRide() && m_liveSessionManager)
        connect(m_run, &Run::activitySampleTaken, m_liveSessionManager, &network::LiveSessionManager::setUpdatedSample);

    m_activityMetrics = new model::ActivityMetrics(
        m_startModel, m_run->simulation(), m_services.settings, double(userProfile().ftp()), this);
    // A run need not have a workout player. Where it has one, a change of interval is passed to
    // the metrics as a lap.
    if (WorkoutPlayer* workoutPlayer = m_run->workoutPlayer())
        connect(workoutPlayer, &WorkoutPlayer::currentIntervalNrChanged, m_activityMetrics,
            &model::ActivityMetrics::onLapMarked);
    // The totals ridden so far are read here once, so setQueueSegment must be called before
    // start() for the metrics to carry them on.
    if (m_queueSegment && m_segment.totalsValid)
        m_activityMetrics->setQueueFigures(m_segment.totals);
    m_activityMetrics->setShowElevationGain(!m_services.settings || m_services.settings->elevationDisplay() == 0);

    // The order matters: setUpRace makes the relay that wireUp connects to the view, and the view
    // needs the run and the metrics made above. The race thread starts after that, so its first
    // news finds the receivers connected. What was posted to the race before then waits in its
    // event queue.
    setUpRace();
    createVideoWidget();
    wireUp();
    m_raceThread->start(QThread::LowPriority);
    logRideLoading();
    return m_videoWidget;
}

void RideContext::showNotAuthenticated()
{
    // Without an account left on this PC the rider signed out (or never signed in), and the
    // Account pane signs in without a restart; an account that is there but not signed in
    // is one the service could not be reached for at the start.
    if (!userProfile().hasValidSavedProfile()) {
        MessageDialogs::information(
            m_parentWidget, tr("Signed out"),
            //: %1 is a link to the Account pane of the settings, "Settings → Account"; "Sign In" is its button.
            tr("You signed out of Velorinox. Click <b>Sign In</b> in %1 to start this ride.")
                .arg(util::settingsLinkHtml(QStringLiteral("account"), tr("Settings → Account"))));
        return;
    }
    MessageDialogs::information(
        m_parentWidget, tr("Not authenticated"), tr("Velorin is in offline mode. Please restart and authenticate."));
}

void RideContext::showNoSensorsConfigured()
{
    // The label goes into HTML, so it is escaped: an ampersand or angle bracket in a translation
    // would otherwise be read as markup.
    const QString link
        = QStringLiteral("<a href=\"%1\">%2</a>")
              .arg(QStringLiteral("velorinox:settings/sensors"), tr("Settings → Sensors").toHtmlEscaped());
    MessageDialogs::information(m_parentWidget, tr("No sensors configured"),
        tr("Open %1 and click <b>Create New Configuration (ANT+ / BLE)…</b> to set up your trainer and sensors.")
            .arg(link));
}

void RideContext::setUpRace()
{
    // The race gets no parent, because Qt does not move an object that has one to another thread.
    // The rider's name and weight settings are taken from the profile at this moment.
    m_race = new Race(userProfile().userName(), m_startModel, userProfile().savedUserProfile().userSimulationSettings(),
        nullptr, m_clock);

    model::Simulation* simulation = m_run->simulation();
    Race* race = m_race;
    // This context quits the race thread as it goes, so the race outlives the step feed.
    feedRaceFromSimulation(race, simulation, this);
    connect(simulation, &model::Simulation::activityFinished, this, &RideContext::onActivityFinished);

    // From here on the race belongs to the new thread, which has not started. The competitors and
    // the pacer added below are therefore only posted, and handled once start() starts the thread.
    m_raceThread = moveRaceToOwnThread(m_race);
    // Without a parent: the race calls it from its thread, so it goes once that thread has
    // finished, also when the thread outlives this context. Its news rides along with the
    // simulation's steps while the ride lasts.
    m_raceRelay = new RaceRelay(m_race, simulation);
    connect(m_raceThread, &QThread::finished, m_raceRelay, &QObject::deleteLater);
    connect(this, &QObject::destroyed, m_raceThread, &QThread::quit);

    if (m_liveSessionManager) {
        // With this context as receiver, the lambda runs on the context's thread, where
        // setLiveSamplesReceived must be called so that the samples keep their place among the
        // steps. The two connections after it name the race as receiver, so those slots are queued
        // to the race thread instead.
        connect(m_liveSessionManager, &network::LiveSessionManager::samplesReceived, this,
            [race](const std::vector<model::LiveCompetitorServerSample>& samples) {
                race->setLiveSamplesReceived(samples);
            });
        connect(m_liveSessionManager, &network::LiveSessionManager::competitorAdded, m_race, &Race::addLiveCompetitor);
        connect(
            m_liveSessionManager, &network::LiveSessionManager::competitorRemoved, m_race, &Race::removeLiveCompetitor);
    }

    addCompetitors();
    // The view is not made yet, so the pacerActivated signal sent from here does not reach it.
    if (m_startModel.usePacer())
        activatePacer();
}

void RideContext::addCompetitors()
{
    const services::FullUserProfile& profile = userProfile();
    for (const ActivitySummary& summary : m_startModel.competitors()) {
        // The colour takes the counter before it goes up, the competitor's number takes it after:
        // with the counter at 0, the competitor gets colour 0 and number 1. The counter also moves
        // on for a competitor that is then left out, so colours and numbers follow the place in
        // the list.
        const QColor colour = config::liveCompetitorColour(m_competitorCounter);
        ++m_competitorCounter;
        const Competitor competitor(m_competitorCounter, summary.riderName(), summary.metrics().riderWeight(),
            summary.startTime().date(), colour, Competitor::Recorded);
        // Kind 0 is read from its activity file. Another kind with an activity number is
        // downloaded: the rider's own rides in any case, another rider's when the profile has
        // activity sharing on. Otherwise that competitor is left out without a message.
        if (summary.rideKind() == 0)
            m_race->addCompetitorUsingActivityFile(competitor, summary.activityFilePath());
        else if (summary.velorinoxActivityId() <= 0)
            // Listed without the service's number of it: there is no trace to ask for.
            qCWarning(lcRide).noquote() << "Competitor" << summary.riderName() << "has no activity number -- no trace";
        else if (summary.riderAccountId() == profile.userId() || profile.activitySharing())
            requestCompetitorActivity(summary, competitor, 1);
    }
}

// Each download carries its own competitor: two activities of one rider that started in the
// same second are still two competitors, each with its own trace.
void RideContext::requestCompetitorActivity(const ActivitySummary& summary, const Competitor& competitor, int attempt)
{
    // Without a client the competitor does not take part, and nothing is logged.
    if (!m_services.apiClient)
        return;
    network::ActivityReply* reply = m_services.apiClient->retrieveActivity(summary);
    // A ride that ends before the trace arrives takes its transfer with it.
    reply->setParent(this);
    connect(reply, &network::NetworkReply::finished, this, [this, reply, summary, competitor, attempt]() {
        // The reply is still sending this signal, so it must not be deleted on the spot.
        // deleteLater also keeps its samples and timing text readable for the rest of this lambda.
        reply->deleteLater();
        if (reply->statusCode() != 0) {
            onActivityReceived(summary, competitor, reply->samples());
            return;
        }
        // A status code of 0 counts as a failed transfer. The first failure sends the same request
        // again at once as attempt 2; when that fails as well, the ride goes on without this
        // competitor.
        if (attempt == 1) {
            qCWarning(lcRide).noquote() << "Competitor trace failed for" << summary.riderName() << "("
                                        << reply->timingText() << ") -- retrying";
            requestCompetitorActivity(summary, competitor, 2);
            return;
        }
        velorin::util::logEntry(
            QStringLiteral("Unable to download competitor ride (%1)").arg(reply->timingText()), 0, 0, 0);
        qCWarning(lcRide).noquote() << "Competitor trace GAVE UP for" << summary.riderName() << "("
                                    << reply->timingText() << ")";
    });
}

void RideContext::onActivityReceived(
    const ActivitySummary& summary, const Competitor& competitor, const std::vector<model::ActivitySample>& samples)
{
    // A downloaded trace is used only when its route name and its start distance match this ride;
    // otherwise it is dropped without a message. Competitors read from an activity file go to the
    // race without passing this check.
    if (!m_race || summary.rideName() != m_startModel.realLifeVideo().name()
        || !sameDistance(summary.startDistance(), m_startModel.course().startDistance()))
        return;
    m_race->addCompetitorSamples(competitor, samples);
}

void RideContext::createVideoWidget()
{
    delete m_videoWidget.data();
    m_videoWidget = m_makeVideoWidget(*m_run, *m_activityMetrics, m_startModel, m_embeddedInShell);
    // The ride goes on without a view then, so code that uses m_videoWidget later has to test it,
    // also because the parent widget can free it.
    if (!m_videoWidget)
        return;
    m_videoWidget->setParent(m_parentWidget);
    m_videoWidget->setSimulation(*m_run->simulation());
}

void RideContext::wireUp()
{
    QuickVideoWidget* widget = m_videoWidget;
    model::Simulation* simulation = m_run->simulation();
    if (widget) {
        // The view listens to the relay rather than the race. The relay lives on this thread, so
        // these slots are called directly here and in the order the race told its news.
        connect(m_raceRelay, &RaceRelay::competitorUpdated, widget, &QuickVideoWidget::setPositionForCompetitor);
        connect(m_raceRelay, &RaceRelay::competitorRemoved, widget, &QuickVideoWidget::setCompetitorRemoved);
        connect(m_raceRelay, &RaceRelay::rankingUpdated, widget, &QuickVideoWidget::setRanking);
        // Decided once, as the ride starts: a permission that changes during the ride does not add
        // or remove these connections.
        if (fixedPowerPermitted()) {
            connect(widget, &QuickVideoWidget::increaseFixedPower, m_run, &Run::increaseFixedPower);
            connect(widget, &QuickVideoWidget::decreaseFixedPower, m_run, &Run::decreaseFixedPower);
        }
        connect(this, &RideContext::pacerActivated, widget, &QuickVideoWidget::showPacerActivated);
        connect(this, &RideContext::pacerDeactivated, widget, &QuickVideoWidget::showPacerDeactivated);
        connect(this, &RideContext::pacerPowerChanged, widget, &QuickVideoWidget::showPacerPowerChanged);
        connect(widget, &QuickVideoWidget::coachToggled, this, &RideContext::onPacerToggled);
        connect(widget, &QuickVideoWidget::increasePacerPower, this, &RideContext::increasePacerPower);
        connect(widget, &QuickVideoWidget::decreasePacerPower, this, &RideContext::decreasePacerPower);
        connect(widget, &QuickVideoWidget::openingVideo, this, &RideContext::onCompleteVideoInformationReceived);
        connect(widget, &QuickVideoWidget::activityStopRequested, this, &RideContext::askStopQueue);
        connect(widget, &QuickVideoWidget::queueBoundaryContinue, this, &RideContext::onQueueBoundaryContinue);
        connect(widget, &QuickVideoWidget::queueBoundaryEnd, this, &RideContext::onQueueBoundaryEnd);
        connect(widget, &QuickVideoWidget::queueBoundarySkip, this, &RideContext::onQueueBoundarySkip);
        connect(m_run, &Run::newPoiMessage, widget, &QuickVideoWidget::displayPointOfInterest);
    }
    // The view's settings are saved before rideStopped goes out, since a receiver of that signal
    // may free the view. The member is read again here for the same reason, rather than using the
    // local pointer.
    connect(m_run, &Run::stopped, this, [this]() {
        if (m_videoWidget)
            m_videoWidget->saveRideViewSettings();
        emit rideStopped();
    });
    connect(simulation, &model::Simulation::rideStarted, this, &RideContext::logRideStarted);
    // The two end signals share the work. rideFinished opens the boundary when a next segment
    // follows; activityFinished, connected in setUpRace, ends a single ride or the last segment of
    // a queue. Each handler returns early in the other's cases.
    connect(simulation, &model::Simulation::rideFinished, this, &RideContext::onSegmentFinished);
    if (widget) {
        connect(simulation, &model::Simulation::currentRoadSurfaceChanged, widget, &QuickVideoWidget::setRoadSurface);
        // The signal tells of changes, so the surface the ride begins on is handed over once by
        // hand.
        widget->setRoadSurface(simulation->currentRoadSurface());
        if (m_bleHub)
            connect(m_bleHub, &ble::BleLiveSensorHub::sensorNotResponding, widget,
                &QuickVideoWidget::showSensorNotResponding);
    }
    checkTrainerSetUp();
    reportNotRespondingSensors();
}

// A smart trainer that the rider set up only as a power meter reads watts but never gets
// the road's resistance; the rider is told once per ride (a context starts once).
void RideContext::checkTrainerSetUp()
{
    const sensor::SensorConfigurationGroup group = sensor::loadSelectedSensorConfigurationGroup(fixedPowerPermitted());
    // A configured smart trainer gets no warning here, and neither does a setup without a valid
    // power meter.
    if (group.sensor(ant::AntSensorType::SmartTrainer).isValid())
        return;
    const sensor::SensorConfiguration power = group.sensor(ant::AntSensorType::Power);
    if (!power.isValid())
        return;
    if (power.isBluetooth()) {
        if (!m_bleHub)
            return;
        // The hub may learn that the device is a trainer after this point or may know it already,
        // so the signal is connected and the known name is asked for as well. If both report it,
        // m_powerMeterOnlyWarned lets one through.
        connect(m_bleHub, &ble::BleLiveSensorHub::powerDeviceIsTrainer, this, &RideContext::warnPowerMeterOnly);
        const QString known = m_bleHub->powerDeviceTrainerName();
        if (!known.isEmpty())
            warnPowerMeterOnly(known);
        return;
    }
    if (!m_antDispatch)
        return;
    const int deviceNumber = power.deviceNumber();
    const QString name = tr("Your trainer (ANT+ %1)").arg(deviceNumber);
    connect(m_antDispatch, &sensor::AntTrainerControl::sensorFound, this,
        [this, deviceNumber, name](int foundNumber, ant::AntSensorType sensorType) {
            // The configured power meter and a smart trainer heard under the same device number
            // are taken to be one device. Another trainer nearby has a different number and is
            // ignored.
            if (sensorType == ant::AntSensorType::SmartTrainer && foundNumber == deviceNumber)
                warnPowerMeterOnly(name);
        });
    // The stream may have heard the trainer's FE-C profile before the ride began.
    if (m_antDispatch->hasFeCDevice(deviceNumber))
        warnPowerMeterOnly(name);
}

void RideContext::warnPowerMeterOnly(const QString& name)
{
    if (m_powerMeterOnlyWarned)
        return;
    // Set before the view is looked at: without a view the warning goes to the logs alone and is
    // not tried again.
    m_powerMeterOnlyWarned = true;
    qCInfo(lcRide).noquote() << "Trainer set up as power meter only:" << name
                             << "-- warning the rider (resistance not controlled)";
    velorin::util::logEntry(
        QStringLiteral("Smart trainer set up as power meter only (%1): resistance not controlled").arg(name), 0,
        m_startModel.realLifeVideo().id(), 0);
    if (!m_videoWidget)
        return;
    QuickVideoWidget* widget = m_videoWidget;
    // Dropped when the ride view has gone by then.
    m_clock.singleShot(std::chrono::milliseconds(trainerWarningDelayMs), widget,
        [widget, name]() { widget->showTrainerNotSetUp(name); });
}

void RideContext::reportNotRespondingSensors()
{
    if (!m_bleHub || !m_videoWidget)
        return;
    // The signal connected in wireUp tells of sensors that stop answering from now on; this picks
    // up those the hub already lists. The names are joined now, so the delayed message shows the
    // list as it stands at this moment.
    const QStringList names = m_bleHub->notRespondingSensorNames();
    if (names.isEmpty())
        return;
    QuickVideoWidget* widget = m_videoWidget;
    const QString joined = names.join(QStringLiteral(", "));
    m_clock.singleShot(std::chrono::milliseconds(notRespondingDelayMs), widget,
        [widget, joined]() { widget->showSensorNotResponding(joined); });
}

void RideContext::activatePacer()
{
    // The power is kept in this context and not reset on removal, so a pacer switched off at 215 W
    // comes back at 215 W.
    m_race->addPacer(m_pacerPower);
    m_pacerActive = true;
    emit pacerActivated(m_pacerPower);
    velorin::util::logEntry(QStringLiteral("Coach activated"), 0, 0, 0);
}

void RideContext::onPacerToggled()
{
    if (!m_race)
        return;
    if (!m_pacerActive) {
        activatePacer();
        return;
    }
    m_race->removePacer();
    m_pacerActive = false;
    emit pacerDeactivated();
    velorin::util::logEntry(QStringLiteral("Coach deactivated"), 0, 0, 0);
}

void RideContext::increasePacerPower()
{
    // m_pacerActive is set only after activatePacer has used the race, so it also vouches for
    // m_race being there.
    if (!m_pacerActive)
        return;
    // At the limit the unchanged power is still passed on and signalled: at 1000 W another press
    // sends 1000 again.
    m_pacerPower = std::min(m_pacerPower + pacerPowerStep, pacerPowerMaximum);
    m_race->updatePacerPower(m_pacerPower);
    emit pacerPowerChanged(m_pacerPower);
}

void RideContext::decreasePacerPower()
{
    if (!m_pacerActive)
        return;
    m_pacerPower = std::max(m_pacerPower - pacerPowerStep, pacerPowerMinimum);
    m_race->updatePacerPower(m_pacerPower);
    emit pacerPowerChanged(m_pacerPower);
}

void RideContext::handleStopRideRequest()
{
    // The prompt runs a nested event loop, in which the stop key or the end of the ride can call
    // this again. The flag keeps a second prompt from opening over the first.
    if (m_stopRequestOpen || !m_run)
        return;
    m_stopRequestOpen = true;
    emit rideInterrupted();
    QPointer<QuickVideoWidget> widget = m_videoWidget;
    // The callback holds a guarded copy of the view pointer, since the view may be freed while the
    // prompt is open. The result tells whether the ride has ended; false means that the rider
    // rides on.
    const bool ended = m_run->handleStopRun(m_parentWidget, [widget]() {
        if (widget)
            widget->pauseVideo();
    });
    if (!ended) {
        emit rideResumed();
        if (m_videoWidget)
            m_videoWidget->requestRefocus();
    }
    m_stopRequestOpen = false;
    // The exchange clears the note whatever the answer was. If the ride finished behind the open
    // prompt and the rider chose to go on, the question is put once more; the open flag is already
    // down by then, so the guard at the top lets the call through.
    if (std::exchange(m_finishDeferred, false) && !ended)
        handleStopRideRequest();
}

void RideContext::setQueueSegment(const QueueSegment& segment)
{
    m_queueSegment = true;
    m_segment = segment;
}

void RideContext::onActivityFinished()
{
    if (!m_queueSegment) {
        // The end window runs a nested event loop: a ride that ends while the rider reads it
        // asks again once they ride on, or the finished ride would wait for another Esc.
        if (m_stopRequestOpen)
            m_finishDeferred = true;
        else
            handleStopRideRequest();
        return;
    }
    // A segment with a next one ends at its boundary.
    if (m_segment.hasNextSegment)
        return;
    // The last segment is saved and closed without a question. While the stop prompt is open this
    // is put off, and askStopQueue calls this method again if the rider cancels.
    if (m_stopRequestOpen)
        m_finishDeferred = true;
    else
        finishSegment(false, true);
}

void RideContext::onSegmentFinished(bool /*riddenToEnd*/)
{
    // The timer is made once and kept after it stops, so a timer that exists also means that the
    // boundary has already been opened. A repeated rideFinished therefore cannot start a second
    // countdown.
    if (!m_queueSegment || m_segmentClosed || m_boundaryTimer)
        return;
    // The prompt runs a nested event loop; the boundary waits until the rider answered it.
    if (m_stopRequestOpen) {
        // Taken up again in askStopQueue once the rider cancels. An answer that ends the segment
        // makes the boundary needless.
        m_boundaryDeferred = true;
        return;
    }
    if (!m_segment.hasNextSegment)
        return;
    m_atQueueBoundary = true;
    m_boundaryCountdown = boundarySeconds;
    // Without a positive segment count the title leaves the numbers out.
    const QString title = m_segment.segmentCount <= 0
        ? tr("Segment complete")
        : tr("Segment %1 of %2 complete").arg(m_segment.segmentNumber).arg(m_segment.segmentCount);
    const QString nextText
        = m_segment.nextSegmentName.isEmpty() ? QString() : tr("Next up: %1").arg(m_segment.nextSegmentName);
    if (m_videoWidget)
        m_videoWidget->showQueueBoundary(title, segmentSummaryText(), nextText, boundarySeconds, true);
    m_boundaryTimer = m_clock.createTimer(this);
    m_boundaryTimer->setSingleShot(false);
    connect(m_boundaryTimer, &util::time::Timer::timeout, this, &RideContext::onBoundaryTick);
    m_boundaryTimer->start(std::chrono::milliseconds(1000));
}

void RideContext::onBoundaryTick()
{
    // Starting from 3, the first two ticks show 2 and 1 and the third continues to the next
    // segment, so 0 is not shown.
    --m_boundaryCountdown;
    if (m_boundaryCountdown <= 0)
        onQueueBoundaryContinue();
    else if (m_videoWidget)
        m_videoWidget->setQueueBoundaryCountdown(m_boundaryCountdown);
}

void RideContext::onQueueBoundaryContinue()
{
    if (m_videoWidget)
        m_videoWidget->hideQueueBoundary();
    // Reached from the view's button and from the countdown. finishSegment stops the timer and
    // closes the segment, so whichever comes second has no effect.
    finishSegment(false, true);
}

void RideContext::onQueueBoundaryEnd()
{
    if (m_videoWidget)
        m_videoWidget->hideQueueBoundary();
    finishSegment(true, true);
}

void RideContext::onQueueBoundarySkip()
{
    if (m_videoWidget)
        m_videoWidget->hideQueueBoundary();
    // Sent before finishSegment, so a receiver already knows about the skip when segmentEnded
    // arrives. The segment just ridden is still saved.
    emit skipNextRequested();
    finishSegment(false, true);
}

void RideContext::finishSegment(bool endQueueRequested, bool save)
{
    if (m_segmentClosed || !m_run)
        return;
    // Set before anything else, because the signals and calls below can lead back here. A second
    // call then returns at the guard, and the segment is neither saved nor announced twice.
    m_segmentClosed = true;
    m_atQueueBoundary = false;
    if (m_boundaryTimer)
        m_boundaryTimer->stop();
    emit rideInterrupted();
    if (m_videoWidget)
        m_videoWidget->pauseVideo();
    m_run->logRideEnded(save);
    if (save) {
        m_run->saveActivityInBackground(m_parentWidget);
        // The figures go out before segmentEnded, so a receiver has the totals, the route and the
        // metrics of this segment when it turns to the next one. A discarded segment sends none of
        // them. The duration is divided down to whole seconds: 3,725,400 becomes 3725.
        const ActivityFile file = m_run->activityFileRidePart();
        emit segmentTotals(file.totalDistance(), file.totalAscent(), file.duration() / 1000, file.averagePower());
        const RealLifeVideo& route = m_startModel.realLifeVideo();
        emit segmentRide(route.id(), route.name(), route.isWebRide());
        if (m_activityMetrics)
            emit segmentFigures(m_activityMetrics->segmentQueueFigures());
    } else {
        m_run->discard();
    }
    // Goes out before the run is stopped, so receivers know whether the queue is to end before
    // rideStopped can follow.
    emit segmentEnded(endQueueRequested);
    m_run->stop();
}

void RideContext::askStopQueue()
{
    if (!m_queueSegment) {
        handleStopRideRequest();
        return;
    }
    // At the boundary the segment has been ridden to its end, so there is nothing to ask: stopping
    // here means save it and end the queue.
    if (m_atQueueBoundary) {
        onQueueBoundaryEnd();
        return;
    }
    if (m_segmentClosed || m_stopRequestOpen)
        return;
    m_stopRequestOpen = true;
    emit rideInterrupted();
    // The numbers are the answers that the switch below reads: 1 saves and goes on, 2 saves and
    // ends the queue, 3 discards and ends it, 0 rides on. Answer 1 is offered only when there is a
    // next segment.
    QList<MessageDialogs::CustomButton> buttons;
    QString detail;
    if (m_segment.hasNextSegment) {
        detail = tr("Save this segment and ride the next one, save it and stop the queue, or discard this segment.");
        buttons = { { tr("Save and continue"), 1 }, { tr("Save and end queue"), 2 }, { tr("Discard and end queue"), 3 },
            { tr("Cancel"), 0 } };
    } else {
        detail = tr("This is the last segment in the queue.");
        buttons = { { tr("Save and finish"), 2 }, { tr("Discard and finish"), 3 }, { tr("Cancel"), 0 } };
    }
    // The prompt's nested event loop may see the main window destroy this context.
    QPointer<RideContext> self(this);
    const int choice = MessageDialogs::showCustom(ui::Icon::Question, m_parentWidget, tr("Stop the queue?"),
        tr("You're partway through this segment."), buttons, 0, 0, detail);
    // Once the context is gone no member may be touched, not even to clear the open flag, so this
    // test has to come before the switch.
    if (!self) {
        qCWarning(lcGui) << "queue stop dialog: ride context was destroyed while the dialog was open";
        return;
    }
    // Answers 1 to 3 return with m_stopRequestOpen still set. The segment is closed by then, and a
    // later call to this method would return on that alone.
    switch (choice) {
    case 1:
        finishSegment(false, true);
        return;
    case 2:
        finishSegment(true, true);
        return;
    case 3:
        finishSegment(true, false);
        return;
    default:
        break;
    }
    // Has to be cleared before the deferred ends are taken up: with the flag still set, both
    // handlers would only defer themselves again.
    m_stopRequestOpen = false;
    emit rideResumed();
    if (m_videoWidget)
        m_videoWidget->requestRefocus();
    // If a segment with a successor ran out behind the prompt, Cancel opens its boundary now, with
    // the full countdown. For the last segment it is the finish below that was put off, and it
    // saves and closes the segment.
    if (m_boundaryDeferred) {
        m_boundaryDeferred = false;
        onSegmentFinished(true);
    }
    if (m_finishDeferred) {
        m_finishDeferred = false;
        onActivityFinished();
    }
}

QString RideContext::segmentSummaryText() const
{
    const ActivityFile file = m_run->activityFileRidePart();
    const QString distance = QStringLiteral("%1 %2").arg(
        QuantityPrinter::distanceValueString(file.totalDistance(), QuantityPrinter::LargeUnit, 5).trimmed(),
        QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit));
    // Minutes are not split into hours, and seconds are padded to two digits: 3,725,400 gives 3725
    // seconds and reads 62:05.
    const std::int64_t seconds = file.duration() / 1000;
    const QString duration = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1  ·  %2  ·  %3").arg(distance, duration, tr("%1 W avg").arg(file.averagePower()));
}

void RideContext::onCompleteVideoInformationReceived(const VideoInformation& videoInformation)
{
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    switch (videoInformation.sourceKind()) {
    case VideoInformation::PreDownloaded:
        velorin::util::logEntry(
            QStringLiteral("Playing pre-downloaded video, %1/%2").arg(route.id()).arg(videoInformation.videoFileId()),
            0, route.id(), videoInformation.videoFileId());
        break;
    case VideoInformation::Streaming:
        velorin::util::logEntry(
            QStringLiteral("Playing streaming video, %1/%2").arg(route.id()).arg(videoInformation.videoFileId()), 0,
            route.id(), videoInformation.videoFileId());
        break;
    case VideoInformation::Local:
        // Only the file name is logged, without the folders it lies in, and no route or file
        // number goes with it.
        velorin::util::logEntry(QStringLiteral("Playing local video, %1. Size %2")
                                    .arg(QFileInfo(videoInformation.url().path()).fileName())
                                    .arg(videoInformation.fileSize()),
            0, 0, 0);
        break;
    }
    // Passed on whatever the source is, also for a kind that the switch does not log.
    if (m_run)
        m_run->setVideoInformation(videoInformation);
}

void RideContext::logRideLoading()
{
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    velorin::util::logEntry(route.isWebRide() ? QStringLiteral("Ride loading, id: %1").arg(route.id())
                                              : QStringLiteral("Local ride loading, %1").arg(route.name()),
        0, route.id(), 0);
}

void RideContext::logRideStarted()
{
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    const QString workout = m_startModel.workout().name().isEmpty()
        ? QString()
        : QStringLiteral(", workout: %1").arg(m_startModel.workout().name());
    // The configuration is loaded again here rather than kept from start(), so the entry tells
    // what is selected when the ride really begins.
    const sensor::SensorConfiguration trainer
        = sensor::loadSelectedSensorConfigurationGroup(fixedPowerPermitted()).sensor(ant::AntSensorType::SmartTrainer);
    QString trainerText = QStringLiteral(", no trainer");
    // The radio is told apart first, then the Bluetooth protocol. A Bluetooth trainer with a
    // protocol other than TacxFec is logged as FTMS.
    if (trainer.isValid()) {
        if (!trainer.isBluetooth())
            trainerText = QStringLiteral(", ANT+");
        else if (trainer.bleProtocol() == std::int32_t(sensor::BleTrainerProtocol::TacxFec))
            trainerText = QStringLiteral(", BLE FE-C");
        else
            trainerText = QStringLiteral(", BLE FTMS");
    }
    // Built in one pass so that a name with a place marker of its own comes through as it is.
    const QString what = route.isWebRide() ? QStringLiteral("Ride started, id: ") + QString::number(route.id())
                                           : QStringLiteral("Local ride started, ") + route.name();
    velorin::util::logEntry(what + workout + trainerText, 0, route.id(), 0);
}

} // namespace velorin::ride

#include "moc_ridecontext.cpp"
