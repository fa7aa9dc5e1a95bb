/*
 * Drives the page on which a ride is set up: route, course, workout, pacer and competitors, which
 * rideStartModel gathers for the start. setRlv resets the choices for a new route and takes its
 * first course; setCourse then loads the recorded rides, so it has to follow. Estimates, recorded
 * rides of web routes and live positions arrive later by signal, and each handler checks or
 * rereads what the page shows by then. Ticked competitors are kept as row numbers of the source
 * table, so sorting or filtering the proxy leaves them alone, while a reset of the table clears
 * them.
 */
#include "dadozarev/ridestart/ridedetailsbackend.h"

#include "core/clock.h"
#include "core/numbertext.h"
#include "core/timeformat.h"
#include "core/velorinsettings.h"
#include "dadozarev/pictures/heropicture.h"
#include "dadozarev/ridestart/livecompetitorstablemodel.h"
#include "dadozarev/ridestart/previousactivitiestablemodel.h"
#include "dadozarev/shell/shellpages.h"
#include "dadozarev/workouts/workoutfacts.h"
#include "importer/rideetaestimator.h"
#include "importer/workoutmanager.h"
#include "model/quantities.h"
#include "model/quantityprinter.h"
#include "services/activitiesforridereply.h"
#include "services/livesessionmanager.h"
#include "services/storage/activitydatabase.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "video/predownloadmanager.h"
#include "video/thumbnailer.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

namespace velorin::dadozarev {

using model::Course;
using model::quantities::Quantity;

namespace {

// The rider's name is matched whole and as written, never as a pattern of its own.
QRegularExpression ownRiderPattern(const QString& name)
{
    // The anchors keep Sam from matching Sammy, and the escaping keeps the dot in A.B from
    // matching AxB.
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$'));
}

} // namespace

RideDetailsBackend::RideDetailsBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_printer(new QuantityPrinter(this))
    , m_recordedModel(nullptr)
    , m_recordedProxy(new QSortFilterProxyModel(this))
    , m_liveModel(new maingui::LiveCompetitorsTableModel(m_printer, this))
    , m_liveTimer(services.clockOrCurrent().createTimer(this))
{
    // The own rows follow the rider signed in now (followSignedInRider), as the own-rides
    // flag and filter do.
    m_recordedModel = new PreviousActivitiesTableModel(userName(), this);
    // Remembered from the start, so that followSignedInRider does not take a later login of the
    // same rider for a change of rider.
    if (m_services.accountHandler)
        m_riderId = signedInRiderId(m_services.accountHandler->userProfile());
    m_recordedProxy->setSourceModel(m_recordedModel);
    // Column 1 is the table's rider column, the text that ownRiderPattern is matched against.
    m_recordedProxy->setFilterKeyColumn(1);
    m_recordedProxy->setSortRole(PreviousActivitiesTableModel::SortValueRole);
    m_recordedProxy->sort(0, Qt::AscendingOrder);
    // The ticks are source row numbers. The table resets when its rows are replaced or sorted, and
    // the old numbers would then point at other rides.
    connect(m_recordedModel, &QAbstractItemModel::modelReset, this, &RideDetailsBackend::clearCompetitorSelection);

    // Set up here but not started: showLiveCompetitorsOfRoute and setScreenActive start it once a
    // web ride is shown on the active screen.
    m_liveTimer->setInterval(util::time::fromMilliseconds(livePositionsIntervalMs));
    connect(m_liveTimer, &util::time::Timer::timeout, this, &RideDetailsBackend::requestLiveCompetitors);
    if (network::LiveSessionManager* live = m_services.liveSessions)
        connect(live, &network::LiveSessionManager::currentPositionsReceived, this,
                &RideDetailsBackend::fillLiveCompetitors);

    if (Thumbnailer* thumbnailer = m_services.thumbnailer) {
        connect(thumbnailer, &Thumbnailer::previewPixmapUpdated, this, &RideDetailsBackend::onThumbnailerPreviewReady);
        connect(thumbnailer, &Thumbnailer::titleImagePixmapUpdated, this,
                &RideDetailsBackend::onThumbnailerTitleImageReady);
    }
    if (services::VelorinAccountHandler* account = m_services.accountHandler) {
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this,
                &RideDetailsBackend::updateStartButton);
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this,
                &RideDetailsBackend::followSignedInRider);
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this,
                &RideDetailsBackend::followSignedInRider);
    }
    // The ride the rider has just uploaded is one to race against next time, the rider's own.
    // It may land while the rider is choosing on this page: what they chose stays.
    if (network::VelorinApiClient* api = m_services.apiClient) {
        // This fetches and does not call loadRecordedCompetitors, which would also put back the
        // sort order, the filter and the ticks.
        connect(api, &network::VelorinApiClient::activitySaved, this, [this] {
            if (hasCourse())
                fetchRecordedCompetitors();
        });
    }
    if (video::PreDownloadManager* downloads = m_services.preDownloads) {
        connect(downloads, &video::PreDownloadManager::finished, this, [this](const RealLifeVideo& rlv, bool) {
            if (rlv == m_rlv)
                updateStartButton();
        });
    }
    // workoutInfo is built from the workout and the library's entry for it, so it is announced
    // anew when either changes: here for the workout, below for a library that finished loading.
    connect(this, &RideDetailsBackend::workoutChanged, this, &RideDetailsBackend::workoutInfoChanged);
    if (util::WorkoutManager* workouts = m_services.workoutManager) {
        connect(workouts, &util::WorkoutManager::trainingLibraryFinished, this, [this](bool ok) {
            if (ok)
                emit workoutInfoChanged();
        });
    }
    // Gives the button its first text, before a route has been set.
    updateStartButton();
}

// ---- the route and course

QString RideDetailsBackend::userName() const
{
    return m_services.accountHandler ? m_services.accountHandler->userProfile().userName() : QString();
}

int RideDetailsBackend::ftp() const
{
    return m_services.accountHandler ? m_services.accountHandler->userProfile().ftp() : 0;
}

QString RideDetailsBackend::rideName() const
{
    return m_rlv.isValid() ? m_rlv.name() : QString();
}

QString RideDetailsBackend::courseName() const
{
    return m_course.type() == Course::NoCourse ? QString() : m_course.shownName();
}

QString RideDetailsBackend::courseDistanceText() const
{
    if (!hasCourse())
        return {};
    // A course may begin partway along the route, so its length is the difference of the two
    // distances: from 2,000 to 12,500 it is 10,500.
    const double length = m_course.endDistance() - m_course.startDistance();
    return QStringLiteral("%1 %2").arg(QuantityPrinter::distanceValueString(length, QuantityPrinter::LargeUnit, 5),
                                       QuantityPrinter::unitString(Quantity::Distance, QuantityPrinter::LargeUnit));
}

QString RideDetailsBackend::courseElevationText() const
{
    if (!hasCourse())
        return {};
    const double gain = m_rlv.profile().elevationGainBetween(m_course.startDistance(), m_course.endDistance());
    return QStringLiteral("%1 %2").arg(
        QuantityPrinter::valueString(gain, Quantity::Altitude, QuantityPrinter::LargeUnit, 5),
        QuantityPrinter::altitudeUnitString());
}

QString RideDetailsBackend::multipleLapsTooltip() const
{
    return isValidLoop() ? tr("Select to ride multiple laps of the course") : tr("Ride is not a loop");
}

QString RideDetailsBackend::chooseWorkoutTooltip() const
{
    return tr("Select ERG mode workout");
}

// Shows another route and puts laps, pacer and workout back to their starting values. The recorded
// rides are not loaded here; setCourse does that.
void RideDetailsBackend::setRlv(const RealLifeVideo& rlv)
{
    m_rlv = rlv;
    // A loop offers the rider's last choice; the setting changes only when the rider
    // changes the choice.
    const bool laps = isValidLoop() && m_services.settings && m_services.settings->rideLapsOnLoopRides();
    if (laps != m_multipleLapsChecked) {
        m_multipleLapsChecked = laps;
        emit multipleLapsCheckedChanged();
    }
    const std::vector<Course> courses = m_rlv.isValid() ? m_rlv.courses() : std::vector<Course>();
    // The first course is the default, and a route without courses gets an empty one. It is set
    // before rlvChanged goes out, so a listener that reads route and course finds a matching pair.
    m_course = courses.empty() ? Course() : courses.front();
    emit rlvChanged();
    emit courseChanged();
    updateHeroImage();
    requestRideTimeEstimate();
    setUsePacer(false);

    m_pacerUserWeightKg = m_services.accountHandler
        ? m_services.accountHandler->userProfile().savedUserProfile().userSimulationSettings().userWeight()
        : 0.0;
    emit pacerUserWeightKgChanged();
    // Set directly and not through setPacerPower, which returns early when the watts are unchanged
    // and would then request no pacer estimate for the new route.
    m_pacerPower = ftp();
    emit pacerPowerChanged();
    requestPacerRideTimeEstimate();
    clearWorkout();
    showLiveCompetitorsOfRoute();
    updateStartButton();
}

void RideDetailsBackend::setCourse(const Course& course)
{
    // An equal course is not turned away: followSignedInRider sets the current course again to
    // have its rides loaded for the new rider.
    m_course = course;
    emit courseChanged();
    // Without a valid route the course is kept, but there is no picture, estimate or ride to look
    // up for it.
    if (!m_rlv.isValid())
        return;
    updateHeroImage();
    requestRideTimeEstimate();
    requestPacerRideTimeEstimate();
    loadRecordedCompetitors();
}

void RideDetailsBackend::setMultipleLapsChecked(bool checked)
{
    if (checked == m_multipleLapsChecked)
        return;
    m_multipleLapsChecked = checked;
    if (m_services.settings)
        m_services.settings->setRideLapsOnLoopRides(checked);
    emit multipleLapsCheckedChanged();
}

void RideDetailsBackend::setUsePacer(bool usePacer)
{
    if (usePacer == m_usePacer)
        return;
    m_usePacer = usePacer;
    emit usePacerChanged();
}

void RideDetailsBackend::setPacerPower(int watts)
{
    if (watts == m_pacerPower)
        return;
    m_pacerPower = watts;
    emit pacerPowerChanged();
    requestPacerRideTimeEstimate();
}

// ---- estimates

void RideDetailsBackend::setEstimateText(QString& text, const QString& value, void (RideDetailsBackend::*changed)())
{
    if (text == value)
        return;
    text = value;
    emit(this->*changed)();
}

void RideDetailsBackend::requestRideTimeEstimate()
{
    requestEstimate(&RideDetailsBackend::m_estimatedRideTimeText, &RideDetailsBackend::estimatedRideTimeChanged,
                    std::nullopt);
}

void RideDetailsBackend::requestPacerRideTimeEstimate()
{
    requestEstimate(&RideDetailsBackend::m_pacerEstimatedRideTimeText,
                    &RideDetailsBackend::pacerEstimatedRideTimeChanged, m_pacerPower);
}

// Serves both estimates: the member pointers say which text and which signal are meant, and a
// power is passed for the pacer only. The old text is emptied first, so the time for an earlier
// choice does not stand there while the new one is worked out.
void RideDetailsBackend::requestEstimate(QString RideDetailsBackend::*text, void (RideDetailsBackend::*changed)(),
                                         std::optional<int> power)
{
    setEstimateText(this->*text, QString(), changed);
    if (!hasCourse() || !m_services.estimator)
        return;
    util::RideEtaEstimationReply* reply = power ? m_services.estimator->estimateAsync(m_rlv, m_course, *power)
                                                : m_services.estimator->estimateAsync(m_rlv, m_course);
    // Route, course and power are copied into the lambda to be compared when the answer comes. If
    // the pacer went from 200 to 210 watts meanwhile, the answer for 200 is dropped and the one
    // for 210 fills the text. With this page as the context object, the lambda is not called once
    // the page is gone.
    connect(reply, &util::RideEtaEstimationReply::finished, this,
            [this, reply, text, changed, power, route = m_rlv, course = m_course](std::chrono::seconds seconds) {
                // Comes before the check, so the reply of a dropped answer is released too.
                reply->deleteLater();
                // The rider may have moved on while the estimate ran.
                if (route != m_rlv || course != m_course || (power && *power != m_pacerPower))
                    return;
                this->*text = util::time::formatDurationTicks(
                    util::time::DurationType(seconds.count() * util::time::ticksPerSecond));
                emit(this->*changed)();
            });
}

// ---- the hero picture

void RideDetailsBackend::setHeroImageProvider(HeroImageQmlProvider* provider)
{
    m_heroProvider = provider;
    // The route may have been set before the provider was, so the picture is worked out again now
    // that there is one.
    updateHeroImage();
}

void RideDetailsBackend::updateHeroImage()
{
    const QString source =
        showHeroPicture(m_services.thumbnailer, m_heroProvider, m_rlv, heroPictureDistance(m_course));
    // Listeners hear of the picture only when its source string differs from the one they have.
    if (source != m_heroImageSource) {
        m_heroImageSource = source;
        emit heroImageSourceChanged();
    }
}

void RideDetailsBackend::onThumbnailerPreviewReady(const RealLifeVideo& rlv, double distance, const QPixmap&)
{
    // A preview for another route, or for a distance other than the course's hero picture, cannot
    // change what is shown.
    if (rlv == m_rlv && isHeroPreview(rlv, m_course, distance))
        updateHeroImage();
}

void RideDetailsBackend::onThumbnailerTitleImageReady(const RealLifeVideo& rlv, const QPixmap&)
{
    // The title picture counts only for a course without a hero picture distance; for the others
    // onThumbnailerPreviewReady does the update.
    if (rlv == m_rlv && !heroPictureDistance(m_course))
        updateHeroImage();
}

// ---- the workout

QString RideDetailsBackend::workoutName() const
{
    return m_workout.isEmpty() ? tr("No workout selected") : m_workout.name();
}

QString RideDetailsBackend::workoutAuthorLine() const
{
    return m_workout.author().isEmpty() ? QString() : tr("Created by %1").arg(m_workout.author());
}

QString RideDetailsBackend::workoutDescription() const
{
    return m_workout.isEmpty() ? QString() : m_workout.description();
}

int RideDetailsBackend::workoutDurationSeconds() const
{
    // Where wholeNumber gives no value for the duration, it counts as 0 seconds.
    return util::wholeNumber<int>(double(m_workout.duration())).value_or(0);
}

void RideDetailsBackend::setWorkout(const model::Workout& workout, int trainingSessionId)
{
    const bool wasEmpty = m_workout.isEmpty();
    m_workout = workout;
    // A plan session needs a workout to belong to: an empty workout, or an id of 0 or less, leaves
    // 0, which stands for no session.
    m_trainingSessionId = workout.isEmpty() || trainingSessionId <= 0 ? 0 : trainingSessionId;
    // Done before the signal, so that a listener to workoutChanged reads the samples of the new
    // workout.
    updateWorkoutPowerSamples();
    emit workoutChanged();
    // Replacing one workout by another leaves this signal out; it is sent only on the step from
    // none to some or back.
    if (wasEmpty != m_workout.isEmpty())
        emit coachEnabledChanged();
}

void RideDetailsBackend::setWorkout(const model::Workout& workout)
{
    setWorkout(workout, 0);
}

void RideDetailsBackend::clearWorkout()
{
    setWorkout(model::Workout(), 0);
}

void RideDetailsBackend::chooseWorkout()
{
    WorkoutChoice choice;
    choice.rlv = m_rlv;
    choice.course = m_course;
    choice.ftp = ftp();
    // The chooser's table belongs to this call and goes when the window has closed.
    std::unique_ptr<QAbstractItemModel> workouts;
    if (util::WorkoutManager* manager = m_services.workoutManager) {
        for (const QString& tag : manager->allTags())
            choice.tags.append(tag);
        workouts = manager->createItemModel();
        // A borrowed pointer. The owner is declared outside this block so that the table still
        // exists while the chooser runs below.
        choice.workouts = workouts.get();
        choice.workoutsFolder = manager->workoutsFolder();
    }
    const std::optional<model::Workout> chosen = runWorkoutChooser(m_services, choice);
    // Without a choice, the workout and its plan session stay as they were.
    if (!chosen)
        return;
    m_workout = *chosen;
    // A workout picked by hand belongs to no plan session, even if the one it replaces did.
    m_trainingSessionId = 0;
    updateWorkoutPowerSamples();
    emit workoutChanged();
    emit coachEnabledChanged();
}

void RideDetailsBackend::updateWorkoutPowerSamples()
{
    // The samples are worked out with ftp() as it is now; setting the workout again brings them up
    // to date for another rider.
    const WorkoutPowerGraph graph = perSecondPowerGraph(m_workout, ftp());
    m_workoutPowerSamples = graph.samples;
    // The maximum is kept at 1 or more, so a graph without any power can still be scaled by it
    // without dividing by zero.
    m_workoutMaxPowerWatts = graph.maximumPower >= 2 ? graph.maximumPower : 1;
}

QVariantMap RideDetailsBackend::workoutInfo() const
{
    if (m_workout.isEmpty())
        return {};
    // The workout's own details go in first. The library's entry is laid over them afterwards, as
    // insert replaces the value of a key that is already there.
    QVariantMap info{{QStringLiteral("author"), m_workout.author()},
                     {QStringLiteral("description"), m_workout.description()},
                     {QStringLiteral("durationSec"), workoutDurationSeconds()},
                     {QStringLiteral("tags"), cleanedWorkoutTags(m_workout)}};
    if (!m_services.workoutManager)
        return info;
    const QJsonObject entry = m_services.workoutManager->libraryJsonForWorkout(m_workout);
    if (entry.isEmpty())
        return info;
    info.insert(QStringLiteral("typeName"), entry.value(QStringLiteral("typeName")).toString());
    if (const auto tss = libraryFigure(entry.value(QStringLiteral("tssAt100")), LibraryFigure::Tss))
        info.insert(QStringLiteral("tss"), *tss);
    // Shown with two decimals, so 0.854 becomes 0.85.
    if (const auto intensity =
            libraryFigure(entry.value(QStringLiteral("intensityFactor")), LibraryFigure::IntensityFactor))
        info.insert(QStringLiteral("ifText"), QString::number(*intensity, 'f', 2));
    const QJsonValue duration = entry.value(QStringLiteral("durationSec"));
    // The service's figure wins where a workout can last it; one that is no whole number of
    // seconds counts as 0 (toInt checks it and never converts out of range).
    if (libraryFigure(duration, LibraryFigure::Seconds))
        info.insert(QStringLiteral("durationSec"), duration.toInt(0));
    const QJsonValue description = entry.value(QStringLiteral("description"));
    // An empty description, or one that is no text, must not overwrite the workout's own.
    if (description.isString() && !description.toString().isEmpty())
        info.insert(QStringLiteral("description"), description.toString());
    return info;
}

// ---- Start

void RideDetailsBackend::updateStartButton()
{
    video::PreDownloadManager* downloads = m_services.preDownloads;
    // A download holds up the start only while the route cannot be played; one that is playable
    // before its download has finished can be ridden.
    const bool downloading = m_rlv.isValid() && downloads && downloads->hasPreDownload(m_rlv)
        && !downloads->isPreDownloadPlayable(m_rlv);
    QString text;
    bool enabled = true;
    QString tooltip;
    if (downloading) {
        text = QStringLiteral("\u2B07\uFE0E  ") + tr("Download in progress");
        enabled = false;
        tooltip = tr("%1 is still downloading. Wait for it to finish, or go back and pause or delete the download.")
                      .arg(m_rlv.name());
    } else {
        text = QStringLiteral("\u25B6  ") + tr("Start Ride");
    }
    // Login, finished downloads and route changes all lead here, so a state that is the same in
    // all three parts ends without a signal.
    if (text == m_startButtonText && enabled == m_startButtonEnabled && tooltip == m_startButtonTooltip)
        return;
    m_startButtonText = text;
    m_startButtonEnabled = enabled;
    m_startButtonTooltip = tooltip;
    emit startButtonStateChanged();
}

void RideDetailsBackend::requestStart()
{
    emit startRequested();
}

void RideDetailsBackend::requestBack()
{
    emit backRequested();
}

RideStartModel RideDetailsBackend::rideStartModel() const
{
    if (m_workout.isEmpty())
        return RideStartModel(m_rlv, m_course, selectedCompetitors(), m_usePacer, m_pacerPower, m_multipleLapsChecked);
    // With a workout, the pacer switch and its power are not handed on: this constructor takes the
    // workout in their place.
    RideStartModel model(m_rlv, m_course, selectedCompetitors(), m_multipleLapsChecked, m_workout);
    model.setTrainingSessionId(std::max(m_trainingSessionId, 0));
    return model;
}

// ---- recorded competitors

QAbstractItemModel* RideDetailsBackend::recordedCompetitorsModel() const
{
    // The page is given the proxy, so the row numbers it passes back are proxy rows and go through
    // mapToSource before they are used.
    return m_recordedProxy;
}

void RideDetailsBackend::reloadRecordedCompetitors()
{
    loadRecordedCompetitors();
}

void RideDetailsBackend::loadRecordedCompetitors()
{
    // The table is emptied before the fetch, so no rides of the last course stand there while the
    // service answers. Filter and sort order go back to their defaults as well, which
    // fetchRecordedCompetitors on its own leaves alone.
    m_recordedModel->reset();
    m_recordedModel->setOwnRiderName(userName());
    setShowOnlyMyActivities(false);
    sortRecorded(0, true);
    fetchRecordedCompetitors();
}

void RideDetailsBackend::fetchRecordedCompetitors()
{
    // Counted up before any return. If request 1 is still under way when request 2 begins, its
    // answer carries 1, no longer equals the counter and is dropped, even when request 2 found no
    // course to ask for.
    const int requestId = ++m_recordedRequestId;
    if (!hasCourse()) {
        updateOwnActivitiesFlag();
        return;
    }
    // Rides on a web route come from the service and are shown when its answer arrives; those on
    // any other route are read from the database and shown before this method returns.
    if (m_rlv.isWebRide()) {
        network::VelorinApiClient* api = m_services.apiClient;
        if (!api)
            return;
        // The service lists the rides for the rider who asks: with nobody signed in there is
        // no one to ask for, and the table stays empty until a rider signs in.
        const int userId = m_services.accountHandler ? signedInRiderId(m_services.accountHandler->userProfile()) : 0;
        if (userId <= 0) {
            updateOwnActivitiesFlag();
            return;
        }
        network::ActivitiesForRideReply* reply = api->retrieveActivitiesForRide(m_rlv, m_course, userId);
        // Held by this page, so an answer still on its way when the page goes is no leak.
        reply->setParent(this);
        // A reply reported as abandoned is deleted through this connection, one that finishes in
        // the lambda below.
        connect(reply, &network::NetworkReply::abandoned, reply, &QObject::deleteLater);
        connect(reply, &network::NetworkReply::finished, this, [this, reply, requestId]() {
            reply->deleteLater();
            // An answer for an earlier load or another route is no longer what the page shows.
            if (requestId != m_recordedRequestId || reply->realLifeVideo() != m_rlv)
                return;
            showRecordedCompetitors(reply->activities());
        });
        return;
    }
    if (ride::ActivityDatabase* database = m_services.activityDatabase)
        showRecordedCompetitors(database->findActivitySummariesForCourse(m_rlv, m_course));
    else
        updateOwnActivitiesFlag();
}

void RideDetailsBackend::showRecordedCompetitors(const std::vector<ActivitySummary>& activities)
{
    // Every reset of the table clears the ticks (rows are no rides across a reset), so the
    // ticked rides are found again among the new rows; the proxy keeps its sort and filter.
    // A first load lands on an empty table with nothing ticked.
    const std::vector<ActivitySummary> ticked = selectedCompetitors();
    // reset, addActivities and sort each reset the model, and each reset clears the selection. The
    // ticks are therefore collected before the first and put back only after the last.
    m_recordedModel->reset();
    m_recordedModel->addActivities(activities);
    m_recordedModel->sort(PreviousActivitiesTableModel::finishTimeColumn(), Qt::AscendingOrder);
    QSet<int> rows;
    for (const ActivitySummary& activity : ticked) {
        const int row = m_recordedModel->rowOf(activity);
        // A row of -1 means that the ride is not among the new ones, and its tick goes with it.
        if (row >= 0)
            rows.insert(row);
    }
    if (!rows.isEmpty()) {
        m_selection = rows;
        bumpSelectionRevision();
    }
    updateOwnActivitiesFlag();
}

void RideDetailsBackend::updateOwnActivitiesFlag()
{
    const QString name = userName();
    const std::vector<ActivitySummary> activities = m_recordedModel->activities();
    const bool own = std::any_of(activities.begin(), activities.end(),
                                 [&name](const ActivitySummary& activity) { return activity.riderName() == name; });
    if (own != m_showOnlyMyActivitiesEnabled) {
        m_showOnlyMyActivitiesEnabled = own;
        emit showOnlyMyActivitiesEnabledChanged();
    }
    // With no own ride left, the filter would leave the table empty, so it is taken off along with
    // the flag.
    if (!own && m_showOnlyMyActivities)
        setShowOnlyMyActivities(false);
}

void RideDetailsBackend::followSignedInRider()
{
    // A plan session waiting on this page is the last rider's: the next rider's ride is
    // not recorded against it.
    const int riderId = m_services.accountHandler ? signedInRiderId(m_services.accountHandler->userProfile()) : 0;
    // The same rider logging in again skips this block and keeps the route's choices and the plan
    // session.
    if (riderId != m_riderId) {
        m_riderId = riderId;
        m_trainingSessionId = 0;
        // So are the route's course of theirs, their weight and power, and their rides on it,
        // still on their way too: the route is shown again for whoever rides now. A workout
        // of no plan is nobody's and stays.
        if (m_rlv.isValid()) {
            // Workout and course are copied first, because setRlv clears the one and replaces the
            // other.
            const model::Workout workout = m_workout;
            const Course shown = m_course;
            // The temporary copy keeps the argument apart from m_rlv, which setRlv assigns to.
            setRlv(RealLifeVideo(m_rlv));
            // A custom or resumed course is not carried over to the next rider, nor is one that
            // the route does not have. The first course, which setRlv has just picked, is then set
            // instead. Either way setCourse runs, as it is what loads the recorded rides.
            if (!shown.isWebCustom() && !shown.isResume() && m_rlv.hasCourse(shown))
                setCourse(shown);
            else
                setCourse(m_course);
            // Going through setWorkout works out the power samples again with the new rider's
            // ftp().
            if (!workout.isEmpty())
                setWorkout(workout, 0);
        }
    }
    m_recordedModel->setOwnRiderName(userName());
    // The pattern contains a name, so a filter that is on has to be built again for the rider
    // signed in now.
    if (m_showOnlyMyActivities)
        m_recordedProxy->setFilterRegularExpression(ownRiderPattern(userName()));
    // Comes last, as it takes the filter off again when the table has no ride under the new name.
    updateOwnActivitiesFlag();
}

void RideDetailsBackend::setShowOnlyMyActivities(bool on)
{
    if (on == m_showOnlyMyActivities)
        return;
    m_showOnlyMyActivities = on;
    // A default regular expression has an empty pattern and matches every row, which takes the
    // filter off.
    m_recordedProxy->setFilterRegularExpression(on ? ownRiderPattern(userName()) : QRegularExpression());
    emit showOnlyMyActivitiesChanged();
    // The ticks stay, even on rows that are now hidden, but the proxy's row numbers stand for
    // other rides and have to be asked about again.
    bumpSelectionRevision();
}

void RideDetailsBackend::sortRecorded(int column, bool ascending)
{
    m_recordedSortColumn = column;
    m_recordedSortAscending = ascending;
    // Only the proxy is sorted. Sorting the source table would reset it and lose the ticks.
    m_recordedProxy->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit recordedSortChanged();
}

void RideDetailsBackend::toggleRecordedSort(int column)
{
    if (column < 0)
        return;
    // The same column turns its direction, another one starts ascending. After a load, which sorts
    // by column 0 ascending, toggling 0 makes it descending, and toggling 4 then sorts by column 4
    // ascending.
    sortRecorded(column, column == m_recordedSortColumn ? !m_recordedSortAscending : true);
    bumpSelectionRevision();
}

// Called when the ticks change and also when rows move under them, because both change what
// isCompetitorSelectedAtProxyRow answers for a row.
void RideDetailsBackend::bumpSelectionRevision()
{
    ++m_selectionRevision;
    emit competitorSelectionChanged();
}

void RideDetailsBackend::toggleCompetitorSelection(int proxyRow)
{
    const QModelIndex index = m_recordedProxy->index(proxyRow, 0);
    if (!index.isValid())
        return;
    // The tick is stored by source row, so it stays with its ride through sorting and filtering:
    // ticking proxy row 0 while it shows source row 5 stores 5.
    const int row = m_recordedProxy->mapToSource(index).row();
    if (row < 0)
        return;
    // Unticking is handled before the limit is checked, so a full selection can still be made
    // smaller. A tick beyond the limit is ignored without a signal.
    if (m_selection.contains(row)) {
        m_selection.remove(row);
    } else {
        if (m_selection.size() >= maxSelectedCompetitors)
            return;
        m_selection.insert(row);
    }
    bumpSelectionRevision();
}

bool RideDetailsBackend::isCompetitorSelectedAtProxyRow(int proxyRow) const
{
    const QModelIndex index = m_recordedProxy->index(proxyRow, 0);
    return index.isValid() && m_selection.contains(m_recordedProxy->mapToSource(index).row());
}

void RideDetailsBackend::clearCompetitorSelection()
{
    // Every reset of the table leads here, so only the first of several in a row, with ticks still
    // set, sends a signal.
    if (m_selection.isEmpty())
        return;
    m_selection.clear();
    bumpSelectionRevision();
}

std::vector<ActivitySummary> RideDetailsBackend::selectedCompetitors() const
{
    QList<int> rows = m_selection.values();
    // A set has no fixed order. Sorting the rows gives the competitors in the source table's
    // order, which is by finish time once rides have been loaded.
    std::sort(rows.begin(), rows.end());
    const std::vector<ActivitySummary> activities = m_recordedModel->activities();
    std::vector<ActivitySummary> selected;
    for (int row : rows) {
        if (row >= 0 && row < int(activities.size()))
            selected.push_back(activities[std::size_t(row)]);
    }
    return selected;
}

void RideDetailsBackend::requestLoadCompetitorFromTcx()
{
    runCompetitorFile(m_services, m_rlv, m_course);
    // Loads anew whether or not a ride was added, which also clears the ticks and the filter.
    loadRecordedCompetitors();
}

// ---- live competitors

QAbstractItemModel* RideDetailsBackend::liveCompetitorsModel() const
{
    return m_liveModel;
}

void RideDetailsBackend::showLiveCompetitorsOfRoute()
{
    // Runs for any route, so the positions of the last one are replaced, or the table emptied,
    // before the timer is dealt with.
    fillLiveCompetitors();
    if (!isValidWebRide()) {
        // The timer may still be running for the web ride shown before.
        m_liveTimer->stop();
        return;
    }
    // The first request comes with the timer, not at once.
    if (m_screenActive)
        m_liveTimer->start();
    // Positions already cached for this route are reason enough to bring the live tab forward;
    // otherwise the tab stays as it is.
    if (m_services.liveSessions && !m_services.liveSessions->currentPositionsForRide(m_rlv.id()).empty())
        emit liveCompetitorsTabRequested();
}

void RideDetailsBackend::requestLiveCompetitors()
{
    // The answer is not waited for: it arrives as currentPositionsReceived, and
    // fillLiveCompetitors then reads the positions from the session manager.
    if (isValidWebRide() && m_screenActive && m_services.liveSessions)
        m_services.liveSessions->requestCurrentPositionsOnRide(m_rlv.id());
}

void RideDetailsBackend::fillLiveCompetitors()
{
    // Whatever ride the positions came for, the table shows the cached ones of the shown route.
    std::vector<model::LiveCompetitorServerSample> samples;
    if (m_services.liveSessions && m_rlv.isValid())
        samples = m_services.liveSessions->currentPositionsForRide(m_rlv.id());
    const bool has = !samples.empty();
    // Called with an empty list too, which clears the table when there is no valid route or no
    // position on it.
    m_liveModel->setCompetitors(samples);
    if (has != m_hasLiveCompetitors) {
        m_hasLiveCompetitors = has;
        emit liveCompetitorsChanged();
    }
}

void RideDetailsBackend::setScreenActive(bool active)
{
    if (active == m_screenActive)
        return;
    m_screenActive = active;
    if (!active) {
        // No positions are requested while the page is not on screen.
        m_liveTimer->stop();
        return;
    }
    if (isValidWebRide()) {
        m_liveTimer->start();
        // Asks at once, unlike a change of route, so a page that comes back does not show old
        // positions for a whole interval.
        requestLiveCompetitors();
    }
}

} // namespace velorin::dadozarev

#include "moc_ridedetailsbackend.cpp"
