/*
 * Drives RideDetailsBackend through its setters, signals and models, with a fake HTTP service, a
 * scripted live link and a clock that the tests move by hand. A new rig is built before each test
 * run: it makes the services, hands their raw pointers to the backend and creates the backend
 * last. A typical test scripts a reply, shows a route and a course, waits for the answer and then
 * compares texts, table rows and signal counts. The expected figures come from the small builders
 * at the top. Signals are counted exactly, so an extra setter call in a test shifts the counts
 * after it.
 */
#include "dadozarev/ridestart/ridedetailsbackend.h"

#include "core/databasemanager.h"
#include "core/networkaccessmanager.h"
#include "core/timeformat.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "dadozarev/ridestart/previousactivitiestablemodel.h"
#include "importer/rideetaestimator.h"
#include "importer/workoutapi.h"
#include "importer/workoutmanager.h"
#include "model/activityfile.h"
#include "model/unitconverter.h"
#include "services/credentialstore.h"
#include "services/livesessionmanager.h"
#include "services/profilesettings.h"
#include "services/storage/activitydatabase.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/picturefixtures.h"
#include "tests/support/predownloadmanagerrig.h"
#include "tests/support/scriptedliveclient.h"
#include "video/thumbnailer.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <memory>
#include <optional>

using velorin::dadozarev::BackendServices;
using velorin::dadozarev::HeroImageQmlProvider;
using velorin::dadozarev::RideDetailsBackend;
using velorin::dadozarev::WorkoutChoice;
using velorin::model::ActivitySample;
using velorin::model::Course;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::test::FakePreDownloadJob;
using velorin::test::HttpReply;
using velorin::test::PreDownloadManagerRig;

namespace {

// Upper limit for waits on asynchronous answers. The waits end as soon as their condition holds,
// so the full ten seconds are spent just when something fails.
constexpr int waitMs = 10000;
// The same 31 is written out in activitiesPath and in the live-session messages further down, so a
// change here has to be made there too.
constexpr int webRideId = 31;
const QString activitiesPath = QStringLiteral("/api/ride/31/activities");
const QString libraryPath = QStringLiteral("/api/training/workouts");

// A route of 2 km climbing 30 m on its second kilometre (15 m up to 1500 m), with one video of ten segments;
// its courses are the whole route and a part from 500 m to 1500 m.
RealLifeVideo makeRoute(int rideType, const QString& name, int id, bool loop = false, bool withCourses = true)
{
    // The ride type decides much of what the tests see: a web route asks the service for its
    // recorded rides, while a local one reads the activity database and has no title picture.
    RideInformation information(QStringLiteral("route.vlrt"), name, QString(), rideType);
    // The id passed in counts for web routes alone; a local route gets 0 whatever the caller
    // gives.
    information.id = rideType == RideTypeWeb ? id : 0;
    information.isLoop = loop;
    std::vector<Course> courses;
    // Without courses the route leaves the backend with no course at all, which tests use when
    // showing a route must start no estimate and no load of rides.
    if (withCourses)
        courses = {Course::named(name, 2000.0), Course::part(QStringLiteral("Climb"), 500.0, 1500.0)};
    // The video id is the ride id times 100, so ride 31 has video 3100. The download test builds
    // its list row and its segment files with the same formula.
    const VideoInformation video = VideoInformation::fromVideoFile(rideType == RideTypeWeb ? id * 100 : 0, 1280, "h264",
                                                                   30.0, 4000, 10 * 1048576, 100);
    // The entries hold distance, slope in percent and altitude. 500 m at 3 % climb 15 m, so the
    // altitude goes from 100 to 115 at 1500 m and to 130 at 2000 m. The elevation texts are
    // checked against these sums, so slope and altitude must be changed together.
    return RealLifeVideo(information, {video}, std::move(courses), {DistanceMappingEntry(0.0, 0, 0.1)},
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(500.0, 0.0, 100.0),
                                     ProfileEntry(1000.0, 3.0, 100.0), ProfileEntry(1500.0, 3.0, 115.0),
                                     ProfileEntry(2000.0, 0.0, 130.0)}),
                         {}, {}, {});
}

// Builds a new object at each call. Tests compare a route held by the backend with the result of
// another call, so both must come out equal by their content.
RealLifeVideo webRoute()
{
    return makeRoute(RideTypeWeb, QStringLiteral("Passo Giau"), webRideId);
}

// A loop of a local type, used where laps, the TCX button, the database or the lack of live riders
// matter.
RealLifeVideo localLoop()
{
    return makeRoute(RideTypeGpx, QStringLiteral("Harbour loop"), 0, true);
}

// By default the ride covers the whole route, 0 to 2000 m; other limits make it a ride of another
// course. The user id is id + 100, which for the ids used here is not the account's 42, so a row
// becomes the rider's own by its name and not by this number.
QJsonObject webActivity(int id, const QString& rider, int seconds, double start = 0.0, double end = 2000.0)
{
    return QJsonObject{{QStringLiteral("ActivityID"), id},
                       {QStringLiteral("userName"), rider},
                       {QStringLiteral("userID"), id + 100},
                       {QStringLiteral("activityLocalTime"), QStringLiteral("2026-05-01T10:00:00")},
                       {QStringLiteral("rideTimeSec"), seconds},
                       {QStringLiteral("startDistance"), start},
                       {QStringLiteral("rideDistance"), end},
                       {QStringLiteral("avgPwr"), 200},
                       {QStringLiteral("weight"), 70.0}};
}

// Wraps the list in the object the service answers with. An empty list is a valid answer and gives
// an empty table.
HttpReply activities(const QJsonArray& list)
{
    return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("Activities"), list}}));
}

// Riders named "Rider 1", "Rider 2", ... with one second more for each.
QJsonArray riders(int count, int firstSeconds = 600)
{
    // With the default start Rider 1 takes 601 s, Rider 2 602 s and so on, so the order by finish
    // time is the order of the numbers and a test can tell the rider from the row.
    QJsonArray list;
    for (int n = 1; n <= count; ++n)
        list.append(webActivity(n, QStringLiteral("Rider %1").arg(n), firstSeconds + n));
    return list;
}

// The ride consists of two samples, the start and the end, and the end carries the whole distance.
// recording(2000.0, 600000) is therefore the full route in ten minutes.
ActivityFile recording(double ridden, qint64 durationMs)
{
    ActivityFile file(QStringLiteral("ride"), QString(), QDateTime(QDate(2026, 4, 1), QTime(9, 0)), true);
    file.addSample(ActivitySample::atTime(0).setType(ActivitySample::RIDING).setPower(180));
    file.addSample(ActivitySample::atTime(durationMs).setType(ActivitySample::RIDING).setDistanceOnTrack(ridden)
                       .setDistanceTravelled(ridden).setPower(240));
    return file;
}

// One interval at a constant share of the FTP: with the rig's FTP of 250 W the default 0.5 gives
// 125 W. The default name is also the name of the library entry that the workout tests serve.
Workout steadyWorkout(std::int64_t seconds, double fraction = 0.5, const QString& name = QStringLiteral("Hour"),
                      const QStringList& tags = {})
{
    return Workout::ownWorkout(name, QStringLiteral("Own words"), QStringLiteral("Coach"), tags,
                               {Interval::steadyPower(seconds, fraction, 1, 0)});
}

// Reads column 1, the rider's name, row by row, so the result shows the order and the filter as
// the page has them.
QStringList proxyRiders(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 1).data().toString());
    return names;
}

// The riders whose rows the table marks as the signed-in rider's own, bold on a highlight.
QStringList ownRiders(const QAbstractItemModel& model)
{
    // Collects names in row order. An empty list means that no row is marked.
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex rider = model.index(row, 1);
        const bool own = rider.data(PreviousActivitiesTableModel::IsOwnRiderRole).toBool();
        // The role, the bold font and the background must agree in each row. If one differs, a
        // text that no test expects is returned, so the caller's comparison fails and its message
        // says why.
        if (own != rider.data(Qt::FontRole).value<QFont>().bold() || own != rider.data(Qt::BackgroundRole).isValid())
            return {QStringLiteral("rows that say both")};
        if (own)
            names.append(rider.data().toString());
    }
    return names;
}

} // namespace

// The start page on the real services: the pre-download manager with scripted downloads and
// the web-API client on the fake service, an account handler holding the rider, the ride-time
// estimator, the workout library, an activity database in a private home, the live-session
// manager on a scripted link and the thumbnailer.
class StartPageRig {
public:
    // Each service is built after those it takes by reference or pointer, and the backend last of
    // all, once the services structure is filled. A new service belongs before the first one that
    // uses it.
    StartPageRig()
    {
        rig.makeManager();
        // Gives the web route an empty list of rides from the start, so a test that shows it
        // without caring about recorded rides still gets a proper answer.
        rig.api.route("GET", activitiesPath, activities({}));
        credentials = std::make_unique<velorin::services::CredentialStore>(
            velorin::services::CredentialStore::defaultFolder());
        profiles = std::make_unique<velorin::services::ProfileSettings>(*credentials);
        account = std::make_unique<velorin::services::VelorinAccountHandler>(
            *rig.client, *profiles, *rig.settings, velorin::services::SignInHandlerFactory{}, nullptr, rig.clock);
        // The name is the second one made by riders(), so a list of two or more holds exactly one
        // ride of the signed-in rider. The FTP of 250 W and the weight of 72 kg are the base of
        // the expected pacer and workout figures.
        setRider(QStringLiteral("Rider 2"), 250, 72.0);
        estimator = std::make_unique<velorin::util::RideEtaEstimator>(account.get());
        network = std::make_unique<velorin::network::NetworkAccessManager>(nullptr, rig.clock);
        // The function passed last returns an empty map, so there are no workouts to choose from;
        // the chooser test relies on this when it expects 0 rows.
        workouts = std::make_unique<velorin::util::WorkoutManager>(
            QFileInfo(rig.environment->documents() + QStringLiteral("/Velo-Rin")), rig.environment->cacheHome(),
            std::make_unique<velorin::network::WorkoutApiImpl>(*network, *rig.client), nullptr, rig.clock,
            [](const QString&) { return velorin::util::WorkoutManager::WorkoutMap(); });
        databaseManager = std::make_unique<velorin::util::DatabaseManager>();
        database = std::make_unique<velorin::ride::ActivityDatabase>(
            databaseManager.get(), rig.environment->documents() + QStringLiteral("/Velo-Rin"));
        live = std::make_unique<velorin::network::LiveSessionManager>(&liveClient, nullptr, rig.clock);
        thumbnailer = std::make_unique<Thumbnailer>(network.get(), &chooser,
                                                    rig.environment->filePath(QStringLiteral("thumbnails")), nullptr,
                                                    rig.clock);

        // These are plain pointers that own nothing. The rig keeps the objects and has to keep
        // them for as long as the backend exists.
        services.settings = rig.settings.get();
        services.apiClient = rig.client.get();
        services.accountHandler = account.get();
        services.liveSessions = live.get();
        services.preDownloads = rig.manager.get();
        services.estimator = estimator.get();
        services.thumbnailer = thumbnailer.get();
        services.workoutManager = workouts.get();
        services.activityDatabase = database.get();
        services.clock = &rig.clock;
        // Takes the place of the chooser dialog: it notes what it was given and returns at once.
        // The rows are counted during the call, as the test looks at them after chooseWorkout()
        // has returned.
        services.runWorkoutChooser = [this](const WorkoutChoice& choice) -> std::optional<Workout> {
            choices.append(choice);
            if (choice.workouts)
                chooserRows.append(choice.workouts->rowCount());
            return chosenWorkout;
        };
        // Takes the place of the file import. Besides noting its arguments it cuts the service's
        // list to one ride, so a reload afterwards shows as a change in the number of rows.
        services.runCompetitorFile = [this](const RealLifeVideo& rlv, const Course& course) {
            competitorFileRoutes.append(rlv);
            competitorFileCourses.append(course);
            rig.api.route("GET", activitiesPath, activities(riders(1)));
        };
        backend = std::make_unique<RideDetailsBackend>(services);
    }

    // Takes the services down by hand, users before what they use, starting with the backend that
    // points to nearly all of them. The members not reset here, such as the profile settings and
    // credentials, go afterwards in reverse order of declaration.
    ~StartPageRig()
    {
        backend.reset();
        thumbnailer.reset();
        live.reset();
        database.reset();
        databaseManager.reset();
        // The connection is removed between the resets because the activity database and its
        // manager have to be gone first; leaving the order to the members' own destruction would
        // give no place for this call.
        velorin::util::DatabaseManager::removeConnection();
        workouts.reset();
        network.reset();
        estimator.reset();
        account.reset();
    }

    // Replaces the stored profile without playing a sign-in. Tests that want the page to react
    // emit userLoginCompleted() themselves afterwards; the others call this before they show a
    // route.
    void setRider(const QString& name, int accountFtp, double weight, std::optional<int> ownFtp = std::nullopt,
                  int accountId = PreDownloadManagerRig::accountId)
    {
        velorin::config::UserSimulationSettings simulation = velorin::config::UserSimulationSettings().withUserWeight(weight);
        // The rider's own FTP needs both the switch and the value. Without ownFtp neither is set
        // and the account's FTP counts.
        if (ownFtp)
            simulation = simulation.withUseUserSuppliedFtp(true).withUserSuppliedFtp(*ownFtp);
        account->replaceUserProfile(velorin::services::FullUserProfile(
            velorin::services::ApiUserProfile(accountId, name, {}, true, false, {}, 1, accountFtp,
                                              0, false, 5, false),
            velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("subject"), {}, {},
                                                simulation)));
    }

    // Shows the web route with its first course and waits for its recorded rides, as many
    // as the list holds unless fewer are expected.
    bool showWebRoute(const QJsonArray& list, int expectedRows = -1)
    {
        // The reply is scripted before the route is shown, because a load may start as soon as the
        // backend has a course.
        rig.api.route("GET", activitiesPath, activities(list));
        const RealLifeVideo route = webRoute();
        backend->setRlv(route);
        // The number of loads so far is noted because the row count alone proves nothing on a
        // second showing: a table that already has three rows would satisfy a wait for three.
        const int before = answeredLoads();
        backend->setCourse(route.courses().front());
        // A list may hold rides of another course, which the backend leaves out, so such callers
        // pass the smaller number of rows themselves.
        const int rows = expectedRows < 0 ? int(list.size()) : expectedRows;
        return QTest::qWaitFor([this, rows, before] { return answeredLoads() > before
                                                          && backend->recordedCompetitorsModel()->rowCount() == rows; },
                               waitMs);
    }

    // Counts the requests that reached the fake service for the web route's rides. A request whose
    // reply is held back counts as well, which the test of stale answers uses to know that the
    // load is under way. Requests for a custom course go to another path and are not counted.
    int answeredLoads() const { return int(rig.api.requests("GET", activitiesPath).size()); }

    // The training library as the service sends it: one entry of the given figures, whose
    // steps are an hour at half the FTP.
    void serveLibrary(QJsonObject entry)
    {
        // The entry is taken by value, so the steps are added to a copy and callers pass just the
        // figures they want to test.
        entry.insert("steps", QJsonArray{QJsonObject{{"type", "steady"}, {"durationSec", 3600}, {"power", 0.5}}});
        rig.api.route("GET", libraryPath, HttpReply::json(QJsonDocument(QJsonObject{{"workouts", QJsonArray{entry}}})));
    }

    // Loads the training library: whether it loaded, none when the load did not end in time.
    std::optional<bool> loadLibrary()
    {
        // The spy is made before the fetch so that the end of the load cannot be missed.
        QSignalSpy finished(workouts.get(), &velorin::util::WorkoutManager::trainingLibraryFinished);
        workouts->fetchTrainingLibrary(false);
        // A load that does not end gives an empty optional, which callers can tell from a load
        // that ended in failure (false).
        if (!finished.wait(waitMs))
            return std::nullopt;
        return finished.first().first().toBool();
    }

    // The live link up with Anna riding the web route and Bo another.
    void bringLiveSessionsUp()
    {
        // Session 9 rides the shown web route, session 10 another one. The later messages of the
        // live tests use these session numbers.
        liveClient.bringUp();
        liveClient.receive(QJsonDocument::fromJson(
            R"({"type":"allSessions","sessions":[{"sid":9,"uid":7,"name":"Anna","rideId":31},{"sid":10,"uid":8,"name":"Bo","rideId":32}]})")
                               .object());
        // Forgets what was sent while the link came up, so positionRequests() starts at 0.
        liveClient.clearSent();
    }
    void receive(const QString& message) { liveClient.receive(QJsonDocument::fromJson(message.toUtf8()).object()); }
    // Delivers an answer with a single rider. It needs no request before it, so a test can also
    // check what the page does with positions it did not ask for.
    void receivePositions(int rideId, int sid)
    {
        liveClient.receive(QJsonDocument::fromJson(
            QStringLiteral(R"({"type":"currentPositionsReply","rideId":%1,"positions":[{"sid":%2,"dtrCm":12345}]})")
                .arg(rideId)
                .arg(sid)
                .toUtf8())
                               .object());
    }
    // Counts since the last clearSent(), and so since bringLiveSessionsUp() in the tests here.
    int positionRequests() const { return int(liveClient.sentTypes().count(QStringLiteral("currentPositionsRequest"))); }

    // Declared first and therefore destroyed last: the clock, the settings and the API client
    // inside it are used by the services below.
    PreDownloadManagerRig rig;
    velorin::test::ScriptedLiveClient liveClient;
    // Answers each request with an error text and no video. Frames in the hero tests therefore
    // come from the tests' own calls of onThumbnailFrameReady(), at a moment they choose.
    velorin::test::FakeVideoUrlChooser chooser{[](const velorin::test::FakeVideoUrlChooser::Request&) {
        return velorin::test::FakeVideoUrlChooser::Answer{VideoInformation(), QStringLiteral("no video here"), {}, false};
    }};
    std::unique_ptr<velorin::services::CredentialStore> credentials;
    std::unique_ptr<velorin::services::ProfileSettings> profiles;
    std::unique_ptr<velorin::services::VelorinAccountHandler> account;
    std::unique_ptr<velorin::util::RideEtaEstimator> estimator;
    std::unique_ptr<velorin::network::NetworkAccessManager> network;
    std::unique_ptr<velorin::util::WorkoutManager> workouts;
    std::unique_ptr<velorin::util::DatabaseManager> databaseManager;
    std::unique_ptr<velorin::ride::ActivityDatabase> database;
    std::unique_ptr<velorin::network::LiveSessionManager> live;
    std::unique_ptr<Thumbnailer> thumbnailer;
    BackendServices services;
    // What the chooser returns. Empty, as it is at first, means that the rider cancelled.
    std::optional<Workout> chosenWorkout;
    QList<WorkoutChoice> choices;
    // One entry for each call of the chooser that was given a workout model.
    QList<int> chooserRows;
    QList<RealLifeVideo> competitorFileRoutes;
    QList<Course> competitorFileCourses;
    std::unique_ptr<RideDetailsBackend> backend;
};

// Qt Test runs the private slots in the order they are declared. The ones ending in _data fill the
// table for the slot of the same name, and init() and cleanup() run around each of its rows, so
// each row starts with its own rig.
class RideDetailsBackendTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void routeAndCourseTexts_data();
    void routeAndCourseTexts();
    void lapsFollowTheStoredChoiceOnLoops();
    void heroShowsTheTitlePictureOrTheCourseStart();
    void aLocalRoutesHeroIsItsPreviewAtTheStart();

    void pacerStartsAtTheRidersFtpAndWeight_data();
    void pacerStartsAtTheRidersFtpAndWeight();
    void estimatesArriveForWhatIsStillShown();

    void workoutPowerGraph_data();
    void workoutPowerGraph();
    void workoutFactsWithAndWithoutALibraryEntry();
    void libraryFiguresNoWorkoutHasAreNone();
    void workoutTagsAreCleaned();
    void workoutSessionIdsAndTheCoach();
    void chooserAcceptedAndCancelled();

    void startButtonWaitsForTheDownload();
    void startModelCarriesTheChoices();

    void recordedCompetitorsFromTheServiceAndTheDatabase();
    void staleAnswersAreDropped();
    void recordedProxyPassesTheModelTester();
    void ownRidesFilterIsExactAndForcedOff();
    void ownRowsFollowTheSignedInRider();
    void aChangeOfRiderShowsTheRouteAgainForTheNext_data();
    void aChangeOfRiderShowsTheRouteAgainForTheNext();
    void sortToggleSequence();
    void selectionFollowsSortAndFilterAndStopsAtFifteen();
    void competitorFileReloadsTheTable();
    void anUploadedRideJoinsTheTable();

    void liveRidersAreAskedEveryThreeSeconds();
    void liveTableFillsWhileInactiveAndAsksForItsTab();
    void liveRidersWhoLeaveLeaveTheTable_data();
    void liveRidersWhoLeaveLeaveTheTable();

private:
    // Exists from init() to cleanup(). References that a test takes to the backend or its models
    // end with it.
    std::unique_ptr<StartPageRig> m_rig;
};

void RideDetailsBackendTest::initTestCase()
{
    // The route is an argument of signals that the tests spy on, and QSignalSpy can record just
    // types that the meta-type system knows.
    qRegisterMetaType<RealLifeVideo>();
}

void RideDetailsBackendTest::init()
{
    m_rig = std::make_unique<StartPageRig>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a rig that
    // could not be set up.
    QVERIFY(m_rig->rig.isValid());
}

void RideDetailsBackendTest::cleanup()
{
    m_rig.reset();
    // The chosen unit system outlives the rig, so without this the imperial row would leave its
    // units to the tests after it.
    UnitConverter::resetUnitSystem();
}

void RideDetailsBackendTest::routeAndCourseTexts_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("elevation");

    // The blank at the start belongs to the expected distance text, as the number is padded;
    // leaving it out makes the comparison fail.
    QTest::newRow("whole route, metric") << "Metric" << int(Course::WholeRoute) << 0.0 << 2000.0 << "Passo Giau"
                                         << " 2.00 km" << "30 m";
    // 2000 m divided by 1609.344 is 1.243, shown as 1.24 mi, and 30 m are 98.4 ft, shown as 98.
    QTest::newRow("whole route, imperial") << "Imperial" << int(Course::WholeRoute) << 0.0 << 2000.0 << "Passo Giau"
                                           << " 1.24 mi" << "98 ft";
    // From 500 m to 1500 m just the last half kilometre climbs, 500 m at 3 %, hence 15 m.
    QTest::newRow("part") << "Metric" << int(Course::RoutePart) << 500.0 << 1500.0 << "Climb" << " 1.00 km" << "15 m";
    QTest::newRow("local custom course") << "Metric" << 3 << 500.0 << 1500.0 << "Mine" << " 1.00 km" << "15 m";
    // This course starts where the climb starts, so its 1 km holds the full 30 m, against 15 m for
    // the part of the same length above.
    QTest::newRow("custom course of the service") << "Metric" << 4 << 1000.0 << 2000.0 << "Shared" << " 1.00 km"
                                                  << "30 m";
    // 2000 - 500 gives 1.50 km, and the whole climb from 1000 m on lies within it.
    QTest::newRow("resume") << "Metric" << 5 << 500.0 << 2000.0 << "Resume unfinished ride" << " 1.50 km" << "30 m";
    // The expected course texts are empty, and the test also builds the route without courses for
    // this row.
    QTest::newRow("no course") << "Metric" << int(Course::NoCourse) << 0.0 << 0.0 << "" << "" << "";
}

void RideDetailsBackendTest::routeAndCourseTexts()
{
    QFETCH(QString, units);
    QFETCH(int, type);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QString, name);
    QFETCH(QString, distance);
    QFETCH(QString, elevation);
    // The units are stored first and then the converter is reset, so that the next text is made
    // with the stored choice. Both happen before a route is shown.
    QSettings().setValue(QStringLiteral("units"), units);
    UnitConverter::resetUnitSystem();
    RideDetailsBackend& backend = *m_rig->backend;

    // Before a route is shown the texts are empty and the TCX button is hidden.
    QCOMPARE(backend.rideName(), QString());
    QVERIFY(backend.courseDistanceText().isEmpty());
    QVERIFY(!backend.tcxButtonVisible());

    QSignalSpy rlvChanged(&backend, &RideDetailsBackend::rlvChanged);
    QSignalSpy courseChanged(&backend, &RideDetailsBackend::courseChanged);
    const bool noCourse = type == Course::NoCourse;
    // For the row without a course the route itself has none; otherwise the backend would take the
    // first course on its own.
    const RealLifeVideo route = makeRoute(RideTypeWeb, QStringLiteral("Passo Giau"), webRideId, false, !noCourse);
    backend.setRlv(route);
    QCOMPARE(rlvChanged.size(), 1);
    // Showing a route brings its course along, so each of the two signals comes once from a single
    // setRlv().
    QCOMPARE(courseChanged.size(), 1);
    if (!noCourse)
        backend.setCourse(Course::ofType(name, type, start, end));
    QCOMPARE(backend.rideName(), QStringLiteral("Passo Giau"));
    QCOMPARE(backend.courseName(), name);
    QCOMPARE(backend.courseDistanceText(), distance);
    QCOMPARE(backend.courseElevationText(), elevation);
    // The button is for local routes; the laps test sees it on the local loop.
    QVERIFY(!backend.tcxButtonVisible());
    QVERIFY(!backend.multipleLapsVisible());
    if (noCourse) {
        // No course: nothing to estimate and no recorded rides asked for.
        QCOMPARE(backend.course(), Course());
        QVERIFY(backend.estimatedRideTimeText().isEmpty());
        backend.reloadRecordedCompetitors();
        // That nothing is asked can be shown just by giving a request time to arrive and then
        // finding none.
        QTest::qWait(50);
        QCOMPARE(m_rig->answeredLoads(), 0);
        QVERIFY(!backend.showOnlyMyActivitiesEnabled());
    } else {
        // The estimate comes asynchronously, so the text is still empty right after the course was
        // set.
        QVERIFY(QTest::qWaitFor([&] { return !backend.estimatedRideTimeText().isEmpty(); }, waitMs));
    }

    // A route that is no route clears everything again.
    backend.setRlv(RealLifeVideo());
    QVERIFY(backend.rideName().isEmpty());
    QVERIFY(backend.courseName().isEmpty());
    QVERIFY(backend.courseElevationText().isEmpty());
}

void RideDetailsBackendTest::lapsFollowTheStoredChoiceOnLoops()
{
    RideDetailsBackend& backend = *m_rig->backend;
    VelorinSettings& settings = *m_rig->rig.settings;
    QSignalSpy checkedChanged(&backend, &RideDetailsBackend::multipleLapsCheckedChanged);

    // Never stored: a loop is ridden lap after lap, and showing it stores nothing.
    backend.setRlv(localLoop());
    QVERIFY(backend.multipleLapsVisible());
    QVERIFY(backend.multipleLapsEnabled());
    QVERIFY(backend.multipleLapsChecked());
    QVERIFY(backend.tcxButtonVisible());
    QCOMPARE(backend.multipleLapsTooltip(), QStringLiteral("Select to ride multiple laps of the course"));
    QCOMPARE(checkedChanged.size(), 1);
    // Looks for the key itself, since the settings getter would answer with a default and could
    // not show whether something was written.
    QVERIFY(!QSettings().contains(QStringLiteral("ride/rideLapsOnLoopRides")));

    // A route that is no loop shows it unchecked, still without a write.
    backend.setRlv(webRoute());
    QVERIFY(!backend.multipleLapsVisible());
    QVERIFY(!backend.multipleLapsChecked());
    QCOMPARE(backend.multipleLapsTooltip(), QStringLiteral("Ride is not a loop"));
    // Loop to no loop takes the check away, which is the second change.
    QCOMPARE(checkedChanged.size(), 2);
    QVERIFY(!QSettings().contains(QStringLiteral("ride/rideLapsOnLoopRides")));

    // The rider's change is stored for the next loop.
    backend.setRlv(localLoop());
    backend.setMultipleLapsChecked(false);
    QVERIFY(!settings.rideLapsOnLoopRides());
    backend.setMultipleLapsChecked(false);
    // The third change is the loop being checked again, the fourth the rider's own choice. Setting
    // false a second time tells nothing.
    QCOMPARE(checkedChanged.size(), 4);
    backend.setRlv(webRoute());
    backend.setRlv(localLoop());
    QVERIFY(!backend.multipleLapsChecked());
    // With false stored, the loop and the other route both show the box unchecked, so going back
    // and forth changes nothing.
    QCOMPARE(checkedChanged.size(), 4);
}

void RideDetailsBackendTest::heroShowsTheTitlePictureOrTheCourseStart()
{
    HttpReply picture = HttpReply::file(velorin::test::encodedPicture(QSize(64, 36), "PNG", Qt::red), "image/png");
    // Holding the reply keeps the page in its loading state until the test has looked at it.
    picture.held = true;
    m_rig->rig.api.route("GET", QStringLiteral("/Images/lowres/giau.png"), picture);
    RideInformation information = webRoute().information();
    // The address points to the fake service, so the picture goes through the thumbnailer's normal
    // download.
    information.imageUrl = m_rig->rig.api.url(QStringLiteral("/Images/lowres/giau.png"));
    const RealLifeVideo route = webRoute().withInformation(information);

    QQmlEngine engine;
    HeroImageQmlProvider* provider = velorin::dadozarev::registerHeroImageProvider(&engine);
    RideDetailsBackend& backend = *m_rig->backend;
    backend.setHeroImageProvider(provider);
    QVERIFY(backend.heroImageSource().isEmpty());
    QSignalSpy sourceChanged(&backend, &RideDetailsBackend::heroImageSourceChanged);
    // Asks for the picture the way QML would. The id does not matter, as the provider hands out
    // the one picture it currently holds.
    const auto shown = [provider]() {
        QSize size;
        return provider->requestPixmap(QStringLiteral("any"), &size, QSize());
    };

    // The whole route shows the title picture: the loading picture until it has come.
    backend.setRlv(route);
    const QPixmap loading = shown();
    QVERIFY(!loading.isNull());
    // The address ends in the pixmap's cache key, so a new picture always has a new address. QML
    // would not load the picture again if the address stayed the same.
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(loading.cacheKey()));
    QSignalSpy titles(m_rig->thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);
    // The request has to have arrived before the held replies are released, or there would be
    // nothing to release and the picture would not come.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.heldReplyCount(), 1, waitMs);
    m_rig->rig.api.releaseHeldReplies();
    QVERIFY(titles.wait(waitMs));
    const QPixmap title = shown();
    QCOMPARE(title.size(), QSize(64, 36));
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(title.cacheKey()));
    // One change for the loading picture and one for the title picture.
    QCOMPARE(sourceChanged.size(), 2);

    // A part of the route shows where it starts, once the frame is grabbed; reports for
    // another distance or the title picture change nothing.
    backend.setCourse(route.courses()[1]);
    // The same cache key shows that the title picture was replaced by the loading picture and not
    // kept until the frame comes.
    QCOMPARE(shown().cacheKey(), loading.cacheKey());
    QCOMPARE(sourceChanged.size(), 3);
    QImage frame(32, 18, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    // The course starts at 500 m, so a frame from 700 m of the same route must not be shown.
    m_rig->thumbnailer->onThumbnailFrameReady(route, 700.0, frame);
    // The title picture belongs to the whole route; while a part is shown, a late report of it
    // must not replace the loading picture.
    emit m_rig->thumbnailer->titleImagePixmapUpdated(route, title);
    QCOMPARE(sourceChanged.size(), 3);
    m_rig->thumbnailer->onThumbnailFrameReady(route, 500.0, frame);
    QCOMPARE(sourceChanged.size(), 4);
    QCOMPARE(shown().size(), QSize(32, 18));
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(shown().cacheKey()));

    // No route: no picture.
    backend.setRlv(RealLifeVideo());
    QVERIFY(backend.heroImageSource().isEmpty());
    QVERIFY(shown().isNull());
    // Loading, title, loading again, the frame at 500 m, and now the empty address make five.
    QCOMPARE(sourceChanged.size(), 5);
}

// A local route has no title picture: the whole of it shows the preview at its start, as soon
// as the frame is grabbed, not the loading picture for good.
void RideDetailsBackendTest::aLocalRoutesHeroIsItsPreviewAtTheStart()
{
    QQmlEngine engine;
    HeroImageQmlProvider* provider = velorin::dadozarev::registerHeroImageProvider(&engine);
    RideDetailsBackend& backend = *m_rig->backend;
    backend.setHeroImageProvider(provider);
    const auto shown = [provider]() {
        QSize size;
        return provider->requestPixmap(QStringLiteral("any"), &size, QSize());
    };
    const RealLifeVideo route = localLoop();
    backend.setRlv(route);
    // No course was set here: showing the route selects its first one, the whole route, whose
    // start at 0 m is the frame to wait for.
    QCOMPARE(backend.course().type(), int(Course::WholeRoute));
    const QPixmap loading = shown();
    QVERIFY(!loading.isNull());
    // Made after the route was shown, so the loading picture is not counted and the frame is the
    // first change.
    QSignalSpy sourceChanged(&backend, &RideDetailsBackend::heroImageSourceChanged);
    QImage frame(32, 18, QImage::Format_RGB32);
    frame.fill(Qt::green);
    // A frame further along is not the route's picture.
    m_rig->thumbnailer->onThumbnailFrameReady(route, 500.0, frame);
    QCOMPARE(sourceChanged.size(), 0);
    m_rig->thumbnailer->onThumbnailFrameReady(route, 0.0, frame);
    QCOMPARE(sourceChanged.size(), 1);
    QCOMPARE(shown().size(), QSize(32, 18));
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(shown().cacheKey()));
}

void RideDetailsBackendTest::pacerStartsAtTheRidersFtpAndWeight_data()
{
    QTest::addColumn<std::optional<int>>("ownFtp");
    QTest::addColumn<int>("power");

    // An empty optional leaves the rider without an FTP of their own, so the account's 250 W are
    // used.
    QTest::newRow("the account's FTP") << std::optional<int>() << 250;
    QTest::newRow("the rider's own FTP") << std::optional<int>(180) << 180;
}

void RideDetailsBackendTest::pacerStartsAtTheRidersFtpAndWeight()
{
    QFETCH(std::optional<int>, ownFtp);
    QFETCH(int, power);
    // Set before the route is shown, since showing a route is what gives the pacer its starting
    // values.
    m_rig->setRider(QStringLiteral("Rider 2"), 250, 64.5, ownFtp);
    RideDetailsBackend& backend = *m_rig->backend;
    // Switched on first, so that the check further down shows that a new route switches the pacer
    // off.
    backend.setUsePacer(true);
    QSignalSpy powerChanged(&backend, &RideDetailsBackend::pacerPowerChanged);
    QSignalSpy weightChanged(&backend, &RideDetailsBackend::pacerUserWeightKgChanged);

    backend.setRlv(webRoute());
    QCOMPARE(backend.pacerPower(), power);
    QCOMPARE(backend.ftp(), power);
    QCOMPARE(backend.pacerUserWeightKg(), 64.5);
    QVERIFY(!backend.usePacer());
    // Both are told again for the same figures.
    backend.setRlv(webRoute());
    // Each showing of a route tells both values, even when they are unchanged, so two showings
    // give two signals each.
    QCOMPARE(powerChanged.size(), 2);
    QCOMPARE(weightChanged.size(), 2);
    backend.setPacerPower(power);
    // The setter behaves differently from showing a route: the value it already has is not told
    // again.
    QCOMPARE(powerChanged.size(), 2);
}

void RideDetailsBackendTest::estimatesArriveForWhatIsStillShown()
{
    RideDetailsBackend& backend = *m_rig->backend;
    const RealLifeVideo route = webRoute();
    QSignalSpy riderEstimate(&backend, &RideDetailsBackend::estimatedRideTimeChanged);
    QSignalSpy pacerEstimate(&backend, &RideDetailsBackend::pacerEstimatedRideTimeChanged);

    // Shown with its first course at once: the estimates asked for in between are dropped.
    backend.setRlv(route);
    backend.setCourse(route.courses()[1]);
    // Neither answer can have come yet, as control has not returned to the event loop.
    QVERIFY(backend.estimatedRideTimeText().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return !backend.estimatedRideTimeText().isEmpty()
                                      && !backend.pacerEstimatedRideTimeText().isEmpty(); },
                            waitMs));
    // Leaves time for the dropped answers to turn up; if one were used, the signal counts below
    // would be 2.
    QTest::qWait(100);
    // The course's estimate, not the whole route's.
    const auto estimateText = [this, &route](const Course& course) {
        // Asks the same estimator directly and formats the result, so the test needs no fixed
        // riding time. The reply belongs to the caller, hence the unique_ptr.
        std::unique_ptr<velorin::util::RideEtaEstimationReply> reply(m_rig->estimator->estimateAsync(route, course));
        QSignalSpy finished(reply.get(), &velorin::util::RideEtaEstimationReply::finished);
        finished.wait(waitMs);
        // The formatter takes ticks, of which a second has 10,000,000: an estimate of 300 s
        // becomes 3,000,000,000.
        return velorin::util::time::formatDurationTicks(
            velorin::util::time::DurationType(reply->estimate().count() * 10'000'000));
    };
    QCOMPARE(backend.estimatedRideTimeText(), estimateText(route.courses()[1]));
    // Makes the check above mean something: if both courses had the same time, it could not tell a
    // wrong course's answer from the right one.
    QVERIFY(backend.estimatedRideTimeText() != estimateText(route.courses()[0]));
    // The text was empty when the route was shown and stayed so when the course changed, so the
    // one change is the arrival of the answer.
    QCOMPARE(riderEstimate.size(), 1);
    QCOMPARE(pacerEstimate.size(), 1);

    // Another route shown meanwhile: the answers for the one before are dropped.
    backend.setCourse(route.courses()[0]);
    // The new route has no courses, so it starts no estimate of its own, and a text that appeared
    // could come just from the route before.
    backend.setRlv(makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32, false, false));
    QTest::qWait(300);
    QVERIFY(backend.estimatedRideTimeText().isEmpty());
    QVERIFY(backend.pacerEstimatedRideTimeText().isEmpty());
    // Clearing the texts was told as well; the counting starts again from here.
    riderEstimate.clear();
    pacerEstimate.clear();
    backend.setRlv(route);
    backend.setCourse(route.courses()[1]);
    QVERIFY(QTest::qWaitFor([&] { return !backend.estimatedRideTimeText().isEmpty()
                                      && !backend.pacerEstimatedRideTimeText().isEmpty(); },
                            waitMs));
    QTest::qWait(100);
    QCOMPARE(riderEstimate.size(), 1);
    QCOMPARE(pacerEstimate.size(), 1);

    // A new pacer power clears the pacer's time and asks again; an answer for the old power is dropped.
    const QString atFtp = backend.pacerEstimatedRideTimeText();
    // The second power follows before the first can be answered, so the answer for 100 W arrives
    // when 400 W is already set.
    backend.setPacerPower(100);
    QVERIFY(backend.pacerEstimatedRideTimeText().isEmpty());
    backend.setPacerPower(400);
    QVERIFY(QTest::qWaitFor([&] { return !backend.pacerEstimatedRideTimeText().isEmpty(); }, waitMs));
    QTest::qWait(100);
    // One from before, one for the text being cleared at 100 W and one for the answer at 400 W.
    // Setting 400 W found the text already empty and told nothing.
    QCOMPARE(pacerEstimate.size(), 3);
    QVERIFY(backend.pacerEstimatedRideTimeText() != atFtp);
    // The pacer's power has no part in the rider's own estimate, which is not asked for again.
    QCOMPARE(riderEstimate.size(), 1);
    // Every reply is deleted, used or not.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->estimator->findChildren<velorin::util::RideEtaEstimationReply*>().size(), 0,
                              waitMs);
}

void RideDetailsBackendTest::workoutPowerGraph_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("maximum");

    // There is a sample for each second and both ends count, so 60 s give 61 samples, from 0 to
    // 60. The maximum is 0.5 times the FTP of 250 W.
    QTest::newRow("a minute at half the FTP") << qint64(60) << 61 << 125;
    // The shortest case still has a start and an end and can be drawn as a line.
    QTest::newRow("one second") << qint64(1) << 2 << 125;
}

void RideDetailsBackendTest::workoutPowerGraph()
{
    QFETCH(qint64, seconds);
    QFETCH(int, samples);
    QFETCH(int, maximum);
    RideDetailsBackend& backend = *m_rig->backend;

    backend.setWorkout(steadyWorkout(seconds));
    QCOMPARE(backend.workoutPowerSamples().size(), samples);
    // The time is counted from the start of the workout in seconds, and the power is in watts,
    // already worked out from the rider's FTP.
    QCOMPARE(backend.workoutPowerSamples().first().toMap(), (QVariantMap{{"t", 0}, {"p", 125}}));
    QCOMPARE(backend.workoutPowerSamples().last().toMap().value("t").toInt(), int(seconds));
    QCOMPARE(backend.workoutMaxPowerWatts(), maximum);
    QCOMPARE(backend.workoutDurationSeconds(), int(seconds));

    // A target of 1 W or none still draws a graph of height 1.
    backend.setWorkout(Workout::ownWorkout(QStringLiteral("Flat"), {}, {}, {}, {Interval::steadyPower(10, 1, 0, 0)}));
    QCOMPARE(backend.workoutMaxPowerWatts(), 1);
    backend.clearWorkout();
    QVERIFY(backend.workoutPowerSamples().isEmpty());
    // With no workout the samples are gone, but the maximum stays at 1 and does not fall to 0.
    QCOMPARE(backend.workoutMaxPowerWatts(), 1);
}

void RideDetailsBackendTest::workoutFactsWithAndWithoutALibraryEntry()
{
    RideDetailsBackend& backend = *m_rig->backend;
    QVERIFY(backend.workoutInfo().isEmpty());
    // Without a workout the name is a text for the page, while the author line and the facts are
    // empty.
    QCOMPARE(backend.workoutName(), QStringLiteral("No workout selected"));
    QVERIFY(backend.workoutAuthorLine().isEmpty());

    backend.setWorkout(steadyWorkout(3600));
    QCOMPARE(backend.workoutName(), QStringLiteral("Hour"));
    QCOMPARE(backend.workoutAuthorLine(), QStringLiteral("Created by Coach"));
    QCOMPARE(backend.workoutDescription(), QStringLiteral("Own words"));
    // The whole map is compared, so this also shows that type, TSS and intensity have no keys at
    // all as long as the library is not loaded. The tags are there, as an empty list.
    QCOMPARE(backend.workoutInfo(), (QVariantMap{{"author", "Coach"}, {"description", "Own words"},
                                                 {"durationSec", 3600}, {"tags", QStringList()}}));

    // The library arrives: its facts join in and the page is told.
    QSignalSpy infoChanged(&backend, &RideDetailsBackend::workoutInfoChanged);
    // The entry has the workout's name, a description that differs from the workout's own and a
    // duration that is deliberately not a whole number.
    m_rig->serveLibrary(QJsonObject{{"workoutID", 1}, {"name", "Hour"}, {"durationSec", 3600.5},
                                    {"typeName", "Endurance"}, {"tssAt100", 62.5}, {"intensityFactor", 0.657},
                                    {"description", "Long and steady"}});
    QCOMPARE(m_rig->loadLibrary(), std::optional<bool>(true));
    // The workout was not set again; the end of the library load alone makes the page read its
    // facts once more.
    QCOMPARE(infoChanged.size(), 1);
    const QVariantMap info = backend.workoutInfo();
    QCOMPARE(info.value("typeName").toString(), QStringLiteral("Endurance"));
    QCOMPARE(info.value("tss").toDouble(), 62.5);
    // 0.657 rounded to two places. The page gets this one as finished text, the TSS as a number.
    QCOMPARE(info.value("ifText").toString(), QStringLiteral("0.66"));
    // Not a whole number of seconds: 0, by the whole-number rule.
    QCOMPARE(info.value("durationSec").toInt(), 0);
    // The library's description takes the place of the workout's own words.
    QCOMPARE(info.value("description").toString(), QStringLiteral("Long and steady"));

    // A failed library load tells the page nothing.
    m_rig->rig.api.route("GET", libraryPath, HttpReply::withStatus(500));
    // What matters is that the load ended; the check after it shows that the signal count stayed
    // at 1.
    QVERIFY(m_rig->loadLibrary().has_value());
    QCOMPARE(infoChanged.size(), 1);
}

void RideDetailsBackendTest::libraryFiguresNoWorkoutHasAreNone()
{
    RideDetailsBackend& backend = *m_rig->backend;
    backend.setWorkout(steadyWorkout(3600));
    // Both figures are finite doubles, just below the type's limit of about 1.8e308, so a check
    // for infinity alone would let them through.
    m_rig->serveLibrary(QJsonObject{{"workoutID", 1}, {"name", "Hour"}, {"durationSec", 3600},
                                    {"typeName", "Endurance"}, {"tssAt100", 1e308}, {"intensityFactor", -1e308}});
    QVERIFY(m_rig->loadLibrary().has_value());
    const QVariantMap info = backend.workoutInfo();
    QCOMPARE(info.value("typeName").toString(), QStringLiteral("Endurance"));
    // A figure out of range is left out of the map and not set to 0. The other facts of the same
    // entry are kept.
    QVERIFY(!info.contains("tss"));
    QVERIFY(!info.contains("ifText"));
    QCOMPARE(info.value("durationSec").toInt(), 3600);
}

void RideDetailsBackendTest::workoutTagsAreCleaned()
{
    RideDetailsBackend& backend = *m_rig->backend;
    // The first two tags differ in letter case and a leading blank, and the third is nothing but
    // blanks.
    backend.setWorkout(steadyWorkout(60, 0.5, QStringLiteral("Tags"),
                                     {QStringLiteral(" Sweet Spot"), QStringLiteral("sweet spot"), QStringLiteral("  "),
                                      QStringLiteral("FTP")}));
    // Tags are trimmed and put in lower case before they are compared, so the first two become
    // one. Empty ones go, and the order of first appearance stays.
    QCOMPARE(backend.workoutInfo().value("tags").toStringList(), (QStringList{"sweet spot", "ftp"}));
}

void RideDetailsBackendTest::workoutSessionIdsAndTheCoach()
{
    RideDetailsBackend& backend = *m_rig->backend;
    QSignalSpy coachChanged(&backend, &RideDetailsBackend::coachEnabledChanged);
    QSignalSpy workoutChanged(&backend, &RideDetailsBackend::workoutChanged);
    // With no workout set the coach can be used.
    QVERIFY(backend.coachEnabled());

    backend.setWorkout(steadyWorkout(60), -5);
    // A negative id counts as no session.
    QCOMPARE(backend.trainingSessionId(), 0);
    QVERIFY(!backend.coachEnabled());
    QVERIFY(backend.hasWorkout());
    QCOMPARE(coachChanged.size(), 1);
    backend.setWorkout(steadyWorkout(90), 17);
    QCOMPARE(backend.trainingSessionId(), 17);
    // A workout replacing another leaves the coach disabled, so there is no second signal.
    QCOMPARE(coachChanged.size(), 1);
    // An empty workout cannot belong to a session, so the id that comes with it is ignored.
    backend.setWorkout(Workout(), 17);
    QCOMPARE(backend.trainingSessionId(), 0);
    QVERIFY(backend.coachEnabled());
    QCOMPARE(coachChanged.size(), 2);
    // Each of the three calls is told, the one that removed the workout too.
    QCOMPARE(workoutChanged.size(), 3);

    // A new route clears the workout.
    backend.setWorkout(steadyWorkout(60), 4);
    backend.setRlv(webRoute());
    QVERIFY(!backend.hasWorkout());
    QCOMPARE(backend.trainingSessionId(), 0);
    // Setting the workout was the third change, and the new route, which removes it, the fourth.
    QCOMPARE(coachChanged.size(), 4);

    // The session is of the signed-in rider's plan: a sign-in again keeps it, another
    // rider's ride is recorded against none (the workout stays on the page).
    const auto signIn = [this](int accountId) {
        m_rig->setRider(QStringLiteral("Rider %1").arg(accountId), 250, 72.0, std::nullopt, accountId);
        emit m_rig->account->userLoginCompleted(m_rig->account->userProfile());
    };
    backend.setWorkout(steadyWorkout(60), 4);
    signIn(PreDownloadManagerRig::accountId);
    QCOMPARE(backend.rideStartModel().trainingSessionId(), 4);
    signIn(PreDownloadManagerRig::accountId + 1);
    QVERIFY(backend.hasWorkout());
    // What counts is the account id; the session goes while the workout stays.
    QCOMPARE(backend.trainingSessionId(), 0);
    QCOMPARE(backend.rideStartModel().trainingSessionId(), 0);
}

void RideDetailsBackendTest::chooserAcceptedAndCancelled()
{
    RideDetailsBackend& backend = *m_rig->backend;
    const RealLifeVideo route = webRoute();
    backend.setRlv(route);
    backend.setWorkout(steadyWorkout(60), 9);
    QSignalSpy workoutChanged(&backend, &RideDetailsBackend::workoutChanged);
    QSignalSpy coachChanged(&backend, &RideDetailsBackend::coachEnabledChanged);

    // chosenWorkout is still empty, so this first call is a cancelled choice and must leave
    // workout and session as they were.
    backend.chooseWorkout();
    QCOMPARE(m_rig->choices.size(), 1);
    // The reference must not be used after the second chooseWorkout(), as that call appends to the
    // list and may move its elements.
    const WorkoutChoice& choice = m_rig->choices.first();
    QCOMPARE(choice.rlv, route);
    QCOMPARE(choice.course, route.courses().front());
    QCOMPARE(choice.ftp, 250);
    QCOMPARE(choice.workoutsFolder, m_rig->workouts->workoutsFolder());
    QCOMPARE(m_rig->chooserRows, QList<int>{0});
    QCOMPARE(workoutChanged.size(), 0);
    QCOMPARE(backend.trainingSessionId(), 9);

    m_rig->chosenWorkout = steadyWorkout(120, 0.6, QStringLiteral("Chosen"));
    backend.chooseWorkout();
    QCOMPARE(backend.workoutName(), QStringLiteral("Chosen"));
    // The session belonged to the workout before; a workout picked by hand is part of no plan.
    QCOMPARE(backend.trainingSessionId(), 0);
    // 120 s with both ends counted.
    QCOMPARE(backend.workoutPowerSamples().size(), 121);
    QCOMPARE(workoutChanged.size(), 1);
    // The signal comes once although a workout was already set, unlike with setWorkout() putting
    // one workout in place of another.
    QCOMPARE(coachChanged.size(), 1);
}

void RideDetailsBackendTest::startButtonWaitsForTheDownload()
{
    RideDetailsBackend& backend = *m_rig->backend;
    const QString start = QStringLiteral("\u25B6  Start Ride");
    // With no route shown the button already has its normal text and is enabled.
    QCOMPARE(backend.startButtonText(), start);
    QVERIFY(backend.startButtonEnabled());
    QVERIFY(backend.startButtonTooltip().isEmpty());
    QSignalSpy stateChanged(&backend, &RideDetailsBackend::startButtonStateChanged);

    // Streamed: no download row, always startable.
    const RealLifeVideo route = webRoute();
    backend.setRlv(route);
    QCOMPARE(stateChanged.size(), 0);

    // A download of this computer that is not complete holds Start back.
    QVERIFY(m_rig->rig.receiveList({m_rig->rig.row(webRideId, webRideId * 100)}));
    m_rig->rig.webRides[webRideId] = route;
    backend.setRlv(route);
    // One change covers both the row that arrived and the route being shown again.
    QCOMPARE(stateChanged.size(), 1);
    // The second character after the quote is a variation selector that asks for the arrow as
    // plain text and not as an emoji. It is part of the string and easily lost when the text is
    // edited.
    QCOMPARE(backend.startButtonText(), QStringLiteral("\u2B07\uFE0E  Download in progress"));
    QVERIFY(!backend.startButtonEnabled());
    QCOMPARE(backend.startButtonTooltip(),
             QStringLiteral("Passo Giau is still downloading. Wait for it to finish, or go back and pause or delete "
                            "the download."));
    // A sign-in asks again; nothing changed, nothing is told.
    emit m_rig->account->userLoginCompleted(m_rig->account->userProfile());
    QCOMPARE(stateChanged.size(), 1);

    // Another route's download ending changes nothing; this one's, complete, frees Start.
    m_rig->rig.manager->startPreDownload(route);
    FakePreDownloadJob* job = m_rig->rig.jobs.last(webRideId);
    QVERIFY(job);
    // The numbers 0 to 9 of the ten segments that the route's video has.
    QList<int> all;
    for (int segment = 0; segment < 10; ++segment)
        all.append(segment);
    // The files have to be there before the job ends, so that the download is complete by the time
    // its end is reported.
    m_rig->rig.writeSegments(webRideId * 100, all);
    // Ride 32 is not the one shown, so the report of its end must leave the button alone.
    emit m_rig->rig.manager->finished(makeRoute(RideTypeWeb, QStringLiteral("Other"), 32), true);
    QCOMPARE(stateChanged.size(), 1);
    job->complete();
    QCOMPARE(stateChanged.size(), 2);
    QCOMPARE(backend.startButtonText(), start);
    QVERIFY(backend.startButtonEnabled());
    QVERIFY(backend.startButtonTooltip().isEmpty());

    emit m_rig->account->userLoginCompleted(m_rig->account->userProfile());
    // Of all the events here just two changed the button: the download holding Start back and its
    // end.
    QCOMPARE(stateChanged.size(), 2);
}

void RideDetailsBackendTest::startModelCarriesTheChoices()
{
    RideDetailsBackend& backend = *m_rig->backend;
    // The helper sets the first course, so the start model can be compared with the whole route.
    QVERIFY(m_rig->showWebRoute(riders(3)));
    backend.toggleRecordedSort(1);
    backend.toggleRecordedSort(1);   // descending by rider: Rider 3, 2, 1
    // In the descending order row 0 is Rider 3 and row 2 is Rider 1.
    backend.toggleCompetitorSelection(0);
    backend.toggleCompetitorSelection(2);
    backend.setUsePacer(true);
    backend.setPacerPower(210);
    QSignalSpy startRequested(&backend, &RideDetailsBackend::startRequested);
    backend.requestStart();
    QCOMPARE(startRequested.size(), 1);

    RideStartModel model = backend.rideStartModel();
    QCOMPARE(model.realLifeVideo(), webRoute());
    // Compared with a newly built route's first course, so the two have to be equal by content.
    QCOMPARE(model.course(), webRoute().courses().front());
    QVERIFY(model.usePacer());
    QCOMPARE(model.pacerPower(), 210);
    QVERIFY(!model.isLapRide());
    QVERIFY(!model.hasWorkout());
    QCOMPARE(model.trainingSessionId(), 0);
    // In the table model's row order (by finish time), whatever order the page shows.
    QCOMPARE(model.competitors().size(), std::size_t(2));
    // Rider 1 took 601 s and Rider 3 603 s, so they come in this order although Rider 3 was ticked
    // first and stands higher on the page.
    QCOMPARE(model.competitors()[0].riderName(), QStringLiteral("Rider 1"));
    QCOMPARE(model.competitors()[1].riderName(), QStringLiteral("Rider 3"));

    // With a workout: no pacer, and the session goes along.
    backend.setWorkout(steadyWorkout(60), 12);
    // The model is a snapshot, so it has to be fetched again after the workout was set.
    model = backend.rideStartModel();
    QVERIFY(model.hasWorkout());
    QVERIFY(!model.usePacer());
    // The backend still has its pacer switched on at 210 W; the workout overrides that in the
    // model alone.
    QCOMPARE(model.pacerPower(), 0);
    QCOMPARE(model.trainingSessionId(), 12);
    // A workout removes the pacer but not the chosen competitors.
    QCOMPARE(model.competitors().size(), std::size_t(2));

    QSignalSpy backRequested(&backend, &RideDetailsBackend::backRequested);
    backend.requestBack();
    QCOMPARE(backRequested.size(), 1);
}

void RideDetailsBackendTest::recordedCompetitorsFromTheServiceAndTheDatabase()
{
    RideDetailsBackend& backend = *m_rig->backend;
    // Cy rode from 500 m to 1500 m, which is not the course shown, so two of the three rides are
    // expected.
    QVERIFY(m_rig->showWebRoute(QJsonArray{webActivity(1, QStringLiteral("Anna"), 700),
                                           webActivity(2, QStringLiteral("Bo"), 650),
                                           webActivity(3, QStringLiteral("Cy"), 500, 500.0, 1500.0)},
                                2));
    // Asked with the account's id; another course's ride is left out.
    const auto requests = m_rig->rig.api.requests("GET", activitiesPath);
    QCOMPARE(requests.size(), qsizetype(1));
    QCOMPARE(requests.first().query.queryItemValue(QStringLiteral("userID")), QStringLiteral("42"));
    // By finish time, shortest first: Bo with 650 s, then Anna with 700 s.
    QCOMPARE(proxyRiders(*backend.recordedCompetitorsModel()), (QStringList{"Bo", "Anna"}));

    // A local route reads the database.
    const RealLifeVideo loop = localLoop();
    const Course whole = loop.courses().front();
    // An id above 0 shows that the ride was stored; without that the table checks below would fail
    // for another reason.
    QVERIFY(m_rig->database->saveRideSummary(loop, whole, recording(2000.0, 600000), QStringLiteral("Dora"), 60.0,
                                             QStringLiteral("/imports/dora.tcx")).id() > 0);
    QVERIFY(m_rig->database->saveRideSummary(loop, whole, recording(2000.0, 500000), QStringLiteral("Rider 2"), 72.0,
                                             QStringLiteral("/imports/me.tcx")).id() > 0);
    backend.setRlv(loop);
    backend.setCourse(whole);
    // 500 s come before 600 s. There is no wait, as the database is read before setCourse()
    // returns.
    QCOMPARE(proxyRiders(*backend.recordedCompetitorsModel()), (QStringList{"Rider 2", "Dora"}));
    QVERIFY(backend.showOnlyMyActivitiesEnabled());
    // Still the one request from the web route, so the local route asked the service nothing.
    QCOMPARE(m_rig->answeredLoads(), 1);
}

void RideDetailsBackendTest::staleAnswersAreDropped()
{
    RideDetailsBackend& backend = *m_rig->backend;
    const RealLifeVideo route = webRoute();
    // The first load's answer is held until the second load has been answered.
    HttpReply held = activities(riders(4));
    // The flag travels with the reply, which is scripted a second time further down.
    held.held = true;
    m_rig->rig.api.route("GET", activitiesPath, held);
    backend.setRlv(route);
    backend.setCourse(route.courses().front());
    // The request must have taken the held reply before another one is scripted for the same path.
    QVERIFY(QTest::qWaitFor([&] { return m_rig->answeredLoads() == 1; }, waitMs));
    // Changes what the next request gets; the one already waiting keeps its four riders.
    m_rig->rig.api.route("GET", activitiesPath, activities(riders(2)));
    backend.reloadRecordedCompetitors();
    QVERIFY(QTest::qWaitFor([&] { return backend.recordedCompetitorsModel()->rowCount() == 2; }, waitMs));
    // The older answer now arrives after the newer one. If it were used, the table would grow from
    // two rows to four.
    m_rig->rig.api.releaseHeldReplies();
    QTest::qWait(200);
    QCOMPARE(backend.recordedCompetitorsModel()->rowCount(), 2);

    // An answer for a route no longer shown is dropped as well, its reply deleted all the same.
    m_rig->rig.api.route("GET", activitiesPath, held);
    backend.reloadRecordedCompetitors();
    QVERIFY(QTest::qWaitFor([&] { return m_rig->answeredLoads() == 3; }, waitMs));
    // The route has no courses and starts no load, so a row that appeared could come just from the
    // old answer.
    backend.setRlv(makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32, false, false));
    m_rig->rig.api.releaseHeldReplies();
    QTest::qWait(200);
    QCOMPARE(backend.recordedCompetitorsModel()->rowCount(), 0);
    // The replies are children of the backend, so one that was ignored but not deleted would be
    // found here.
    QTRY_COMPARE_WITH_TIMEOUT(backend.findChildren<velorin::network::ActivitiesForRideReply*>().size(), 0, waitMs);
}

void RideDetailsBackendTest::recordedProxyPassesTheModelTester()
{
    RideDetailsBackend& backend = *m_rig->backend;
    // Stays attached to the model and checks its signals and indexes at each change below; an
    // inconsistency fails the test without a check of its own here.
    QAbstractItemModelTester tester(backend.recordedCompetitorsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Makes exactly one of the six riders the signed-in one, so the filter leaves a single row.
    m_rig->setRider(QStringLiteral("Rider 3"), 250, 72.0);
    QVERIFY(m_rig->showWebRoute(riders(6)));
    // Sorts both ways while the tester watches, so that the moves of rows are checked too.
    backend.toggleRecordedSort(2);
    backend.toggleRecordedSort(2);
    backend.setShowOnlyMyActivities(true);
    QCOMPARE(backend.recordedCompetitorsModel()->rowCount(), 1);
    backend.setShowOnlyMyActivities(false);
    QVERIFY(m_rig->showWebRoute(riders(3)));
    backend.setRlv(RealLifeVideo());
    // Asking for a reload with no route shown is allowed and leaves the table empty.
    backend.reloadRecordedCompetitors();
    QCOMPARE(backend.recordedCompetitorsModel()->rowCount(), 0);
}

void RideDetailsBackendTest::ownRidesFilterIsExactAndForcedOff()
{
    RideDetailsBackend& backend = *m_rig->backend;
    // Brackets, dots and a plus have a meaning in regular expressions, so a filter that used the
    // name as a pattern would find the wrong rows.
    m_rig->setRider(QStringLiteral("Anna (a.k.a. A+)"), 250, 72.0);
    QVERIFY(m_rig->showWebRoute(QJsonArray{webActivity(1, QStringLiteral("anna (a.k.a. a+)"), 700),
                                           webActivity(2, QStringLiteral("Bo"), 650)}));
    // Letter case differs: not the rider's own, so the filter cannot go on.
    QVERIFY(!backend.showOnlyMyActivitiesEnabled());

    // The third name begins with the rider's whole name, so a filter for names that start with or
    // contain it would let it through.
    QVERIFY(m_rig->showWebRoute(QJsonArray{webActivity(1, QStringLiteral("Anna (a.k.a. A+)"), 700),
                                           webActivity(2, QStringLiteral("Bo"), 650),
                                           webActivity(3, QStringLiteral("Anna (a.k.a. A+) too"), 600)}));
    QVERIFY(backend.showOnlyMyActivitiesEnabled());
    QSignalSpy filterChanged(&backend, &RideDetailsBackend::showOnlyMyActivitiesChanged);
    // The revision goes up by one with the filter although nothing is selected, since the rows now
    // stand for other rides.
    const int revision = backend.selectionRevision();
    backend.setShowOnlyMyActivities(true);
    QCOMPARE(filterChanged.size(), 1);
    QCOMPARE(backend.selectionRevision(), revision + 1);
    // The name's own brackets and plus are no pattern.
    QCOMPARE(proxyRiders(*backend.recordedCompetitorsModel()), QStringList{"Anna (a.k.a. A+)"});

    // The next load turns it off; the rider's rides gone, it stays off and cannot be had.
    QVERIFY(m_rig->showWebRoute(QJsonArray{webActivity(2, QStringLiteral("Bo"), 650)}));
    QVERIFY(!backend.showOnlyMyActivities());
    QVERIFY(!backend.showOnlyMyActivitiesEnabled());
    // One signal for switching it on, one for the load that switched it off.
    QCOMPARE(filterChanged.size(), 2);
}

void RideDetailsBackendTest::ownRowsFollowTheSignedInRider()
{
    RideDetailsBackend& backend = *m_rig->backend;
    const auto signIn = [this](const QString& name) {
        m_rig->setRider(name, 250, 72.0);
        emit m_rig->account->userLoginCompleted(m_rig->account->userProfile());
    };
    signIn(QStringLiteral("Anna"));
    // Both names take their turn as the signed-in rider below while the list stays the same.
    QVERIFY(m_rig->showWebRoute(QJsonArray{webActivity(1, QStringLiteral("Anna"), 700),
                                           webActivity(2, QStringLiteral("Bo"), 650)}));
    // One reference serves the whole test, as the backend keeps the same model through each
    // sign-in.
    const QAbstractItemModel& table = *backend.recordedCompetitorsModel();
    QCOMPARE(ownRiders(table), QStringList{"Anna"});

    // Another rider signs in on the open page: the table is the same, the own rows are theirs.
    QSignalSpy rowsChanged(&table, &QAbstractItemModel::dataChanged);
    signIn(QStringLiteral("Bo"));
    QCOMPARE(ownRiders(table), QStringList{"Bo"});
    QVERIFY(!rowsChanged.isEmpty());
    QVERIFY(backend.showOnlyMyActivitiesEnabled());
    backend.setShowOnlyMyActivities(true);
    QCOMPARE(proxyRiders(table), QStringList{"Bo"});
    // The filter of own rides follows the next switch too.
    signIn(QStringLiteral("Anna"));
    // The filter stayed on and now compares with the new name, so the visible row changes from Bo
    // to Anna.
    QCOMPARE(proxyRiders(table), QStringList{"Anna"});
    QCOMPARE(ownRiders(table), QStringList{"Anna"});
    // A rider with no rides here: none is own, and the filter cannot stay on.
    signIn(QStringLiteral("Cleo"));
    QCOMPARE(ownRiders(table), QStringList{});
    QVERIFY(!backend.showOnlyMyActivities());
    QVERIFY(!backend.showOnlyMyActivitiesEnabled());
    // With the filter gone both rows are back, by finish time: Bo with 650 s, Anna with 700 s.
    QCOMPARE(proxyRiders(table), (QStringList{"Bo", "Anna"}));
}

void RideDetailsBackendTest::sortToggleSequence()
{
    RideDetailsBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->showWebRoute(riders(3)));
    QSignalSpy sortChanged(&backend, &RideDetailsBackend::recordedSortChanged);
    using Step = QPair<int, bool>;
    QList<Step> seen;
    // Three clicks on one column, two on another and one on a column that does not exist.
    for (int column : {1, 1, 1, 0, 0, -1}) {
        backend.toggleRecordedSort(column);
        seen.append({backend.recordedSortColumn(), backend.recordedSortAscending()});
    }
    // A column clicked for the first time sorts ascending and each further click turns it round.
    // The -1 changes nothing, so the last two steps are equal.
    QCOMPARE(seen, (QList<Step>{{1, true}, {1, false}, {1, true}, {0, true}, {0, false}, {0, false}}));
    // Six calls, but the one with -1 tells nothing.
    QCOMPARE(sortChanged.size(), 5);
    QCOMPARE(proxyRiders(*backend.recordedCompetitorsModel()), (QStringList{"Rider 3", "Rider 2", "Rider 1"}));

    // A reload starts at the first column, ascending.
    QVERIFY(m_rig->showWebRoute(riders(3)));
    // It was column 0 descending before the load, so this shows a reset and not just a kept value.
    QCOMPARE(backend.recordedSortColumn(), 0);
    QVERIFY(backend.recordedSortAscending());
    QCOMPARE(proxyRiders(*backend.recordedCompetitorsModel()), (QStringList{"Rider 1", "Rider 2", "Rider 3"}));
}

void RideDetailsBackendTest::selectionFollowsSortAndFilterAndStopsAtFifteen()
{
    RideDetailsBackend& backend = *m_rig->backend;
    // Two riders more than may be selected, which leaves rows for the refused one and for its
    // replacement.
    QVERIFY(m_rig->showWebRoute(riders(17)));
    QSignalSpy selectionChanged(&backend, &RideDetailsBackend::competitorSelectionChanged);

    backend.toggleCompetitorSelection(1);   // Rider 2, the signed-in rider
    QVERIFY(backend.isCompetitorSelectedAtProxyRow(1));
    backend.toggleRecordedSort(1);
    backend.toggleRecordedSort(1);
    // Finds the new row by name, so the test does not depend on how names such as "Rider 10" and
    // "Rider 2" are ordered.
    const int moved = proxyRiders(*backend.recordedCompetitorsModel()).indexOf(QStringLiteral("Rider 2"));
    // If the sort had not moved the row, the checks after it would prove nothing.
    QVERIFY(moved > 1);
    QVERIFY(backend.isCompetitorSelectedAtProxyRow(moved));
    QVERIFY(!backend.isCompetitorSelectedAtProxyRow(1));
    backend.setShowOnlyMyActivities(true);
    // The filter leaves Rider 2 as the single row, so the selection is now found at row 0. The
    // rows after it and before it, 1 and -1, simply count as not selected.
    QVERIFY(backend.isCompetitorSelectedAtProxyRow(0));
    QVERIFY(!backend.isCompetitorSelectedAtProxyRow(1));
    QVERIFY(!backend.isCompetitorSelectedAtProxyRow(-1));
    backend.setShowOnlyMyActivities(false);
    // One for the tick, two for the sorts and two for the filter going on and off: whatever moves
    // the rows is told, as the page asks by row.
    QCOMPARE(selectionChanged.size(), 5);
    backend.clearCompetitorSelection();
    QCOMPARE(selectionChanged.size(), 6);
    backend.clearCompetitorSelection();
    // Clearing an empty selection tells nothing.
    QCOMPARE(selectionChanged.size(), 6);

    // Fifteen at most: the sixteenth is refused without a word; after one goes, another may come.
    for (int row = 0; row < 15; ++row)
        backend.toggleCompetitorSelection(row);
    QCOMPARE(backend.selectedCompetitorCount(), 15);
    QCOMPARE(selectionChanged.size(), 6 + 15);
    backend.toggleCompetitorSelection(15);
    // A row that does not exist is ignored in the same way as the sixteenth ride.
    backend.toggleCompetitorSelection(99);
    QCOMPARE(selectionChanged.size(), 6 + 15);
    QVERIFY(!backend.isCompetitorSelectedAtProxyRow(15));
    // Takes one of the fifteen away, so the next call has room for row 16.
    backend.toggleCompetitorSelection(0);
    backend.toggleCompetitorSelection(16);
    QVERIFY(backend.isCompetitorSelectedAtProxyRow(16));
    QVERIFY(!backend.isCompetitorSelectedAtProxyRow(0));
    QCOMPARE(backend.selectedCompetitorCount(), 15);
    QCOMPARE(backend.selectedCompetitors().size(), std::size_t(15));

    // A reload empties the selection.
    const int revision = backend.selectionRevision();
    QVERIFY(m_rig->showWebRoute(riders(3)));
    QCOMPARE(backend.selectedCompetitorCount(), 0);
    QVERIFY(backend.selectedCompetitors().empty());
    // The revision goes up when a load empties the selection, so a page that watches it asks again
    // for its rows.
    QVERIFY(backend.selectionRevision() > revision);
}

void RideDetailsBackendTest::competitorFileReloadsTheTable()
{
    RideDetailsBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->showWebRoute(riders(3)));
    // A tick that the reload has to remove.
    backend.toggleCompetitorSelection(0);
    backend.requestLoadCompetitorFromTcx();
    QCOMPARE(m_rig->competitorFileRoutes, QList<RealLifeVideo>{webRoute()});
    QCOMPARE(m_rig->competitorFileCourses, QList<Course>{webRoute().courses().front()});
    // Checked before waiting: the selection is empty at once and not just when the new list has
    // come.
    QCOMPARE(backend.selectedCompetitorCount(), 0);
    // The second load gets the one ride that the rig's import function scripted, so three rows
    // become one.
    QVERIFY(QTest::qWaitFor([&] { return m_rig->answeredLoads() == 2
                                      && backend.recordedCompetitorsModel()->rowCount() == 1; },
                            waitMs));
}

// Back from a ride whose file reached the service, the start page of that route lists the
// ride among the rider's own, and what the rider chose there stays: the ticked rides, the sort
// and the own-rides filter. With no route shown, nothing is asked.
void RideDetailsBackendTest::anUploadedRideJoinsTheTable()
{
    RideDetailsBackend& backend = *m_rig->backend;
    // Emitted by hand with no route shown, so there is nothing to load.
    emit m_rig->rig.client->activitySaved();
    QVERIFY(backend.findChildren<velorin::network::ActivitiesForRideReply*>().isEmpty());

    // The times are 700 s for Anna, 720 s for Bo and 800 s for Rider 2, so by finish time Rider 2
    // comes last.
    const QJsonArray shown{webActivity(1, QStringLiteral("Anna"), 700), webActivity(2, QStringLiteral("Bo"), 720),
                           webActivity(3, QStringLiteral("Rider 2"), 800)};
    QVERIFY(m_rig->showWebRoute(shown));
    const QAbstractItemModel& table = *backend.recordedCompetitorsModel();
    // By rider, Z to A; Bo and Anna ticked; then the rider's own alone.
    backend.toggleRecordedSort(1);
    backend.toggleRecordedSort(1);
    QCOMPARE(proxyRiders(table), QStringList({"Rider 2", "Bo", "Anna"}));
    backend.toggleCompetitorSelection(1);
    backend.toggleCompetitorSelection(2);
    backend.setShowOnlyMyActivities(true);

    QJsonArray uploaded = shown;
    // At 650 s the new ride goes to the front by finish time and moves the others one row down.
    // Ticks kept by row number would then sit on the wrong rides.
    uploaded.append(webActivity(4, QStringLiteral("Rider 2"), 650));
    m_rig->rig.api.route("GET", activitiesPath, activities(uploaded));
    emit m_rig->rig.client->activitySaved();
    // With the filter on, the proxy shows two rows after the load. The model behind it has all
    // four, which is what the wait needs to see.
    const QAbstractItemModel& rows = *static_cast<const QSortFilterProxyModel&>(table).sourceModel();
    QVERIFY(QTest::qWaitFor([&] { return m_rig->answeredLoads() == 2 && rows.rowCount() == 4; }, waitMs));
    QVERIFY(backend.showOnlyMyActivities());
    QCOMPARE(proxyRiders(table), QStringList({"Rider 2", "Rider 2"}));
    QCOMPARE(backend.recordedSortColumn(), 1);
    QVERIFY(!backend.recordedSortAscending());
    QStringList ticked;
    for (const ActivitySummary& activity : backend.selectedCompetitors())
        ticked.append(activity.riderName());
    // Again by finish time, 700 s before 720 s, although the page lists Bo above Anna.
    QCOMPARE(ticked, QStringList({"Anna", "Bo"}));
    backend.setShowOnlyMyActivities(false);
    QCOMPARE(proxyRiders(table), QStringList({"Rider 2", "Rider 2", "Bo", "Anna"}));
    QCOMPARE(backend.selectedCompetitorCount(), 2);
    // The first two rows are the rider's own rides, which were not ticked; the ticks are on Bo and
    // Anna in rows 2 and 3.
    QVERIFY(!backend.isCompetitorSelectedAtProxyRow(0) && !backend.isCompetitorSelectedAtProxyRow(1));
    QVERIFY(backend.isCompetitorSelectedAtProxyRow(2) && backend.isCompetitorSelectedAtProxyRow(3));
}

void RideDetailsBackendTest::aChangeOfRiderShowsTheRouteAgainForTheNext_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("the rider signs out") << "nobody";
    QTest::newRow("another rider signs in") << "another";
    QTest::newRow("the same rider signs in again") << "same";
}

// The page set up for a rider holds their own course, their weight and power and their rides
// on it: whoever rides next gets the route shown again for them, and the rides still on their
// way for the last rider change nothing. A workout of no plan stays; the same rider keeps all.
void RideDetailsBackendTest::aChangeOfRiderShowsTheRouteAgainForTheNext()
{
    QFETCH(QString, next);
    const bool kept = next == QLatin1String("same");
    RideDetailsBackend& backend = *m_rig->backend;
    RealLifeVideo route = webRoute();
    const Course own = Course::webCustom(71, QStringLiteral("Own climb"), 500.0, 1500.0, true);
    route.setWebCustomCourses({own});
    // A custom course has its own address for rides, so answeredLoads() does not see these
    // requests.
    const QString ownPath = QStringLiteral("/api/customcourse/71/activities");
    m_rig->rig.api.route("GET", ownPath, activities(QJsonArray{webActivity(1, QStringLiteral("Rider 2"), 700, 500.0, 1500.0)}));
    backend.setRlv(route);
    backend.setCourse(own);
    QTRY_COMPARE_WITH_TIMEOUT(backend.recordedCompetitorsModel()->rowCount(), 1, waitMs);
    // Session 0 means that the workout is of no plan, so a change of rider has no reason to take
    // it away.
    backend.setWorkout(steadyWorkout(60), 0);
    HttpReply late = activities(QJsonArray{webActivity(2, QStringLiteral("Rider 2"), 650, 500.0, 1500.0),
                                           webActivity(3, QStringLiteral("Bo"), 640, 500.0, 1500.0)});
    late.held = true;
    m_rig->rig.api.route("GET", ownPath, late);
    // Starts a reload whose answer is held, so the change of rider happens while it is on its way.
    emit m_rig->rig.client->activitySaved();
    // Without this the rider could change before the request was sent, and the late answer would
    // not be tested.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.heldReplyCount(), 1, waitMs);
    // Counts requests to all paths, so whatever comes after this belongs to the change of rider.
    const qsizetype asked = m_rig->rig.api.requests().size();

    double weight = 72.0;
    int riderAfter = 0;
    if (next == QLatin1String("nobody")) {
        // The program takes the rider's marks off the route before the pages hear of it.
        route.setWebCustomCourses({});
        m_rig->account->logout();
        // With nobody signed in the weight is the default of the simulation settings; reading it
        // from there keeps the test right if that default changes.
        weight = velorin::config::UserSimulationSettings().userWeight();
    } else {
        // The id decides between the two sign-in cases: the account's own for the same rider, one
        // higher for another.
        const int id = PreDownloadManagerRig::accountId + (kept ? 0 : 1);
        riderAfter = id;
        weight = kept ? 72.0 : 90.0;
        m_rig->setRider(kept ? QStringLiteral("Rider 2") : QStringLiteral("Rider 9"), 250, weight, std::nullopt, id);
        emit m_rig->account->userLoginCompleted(m_rig->account->userProfile());
    }
    m_rig->rig.api.releaseHeldReplies();
    QTest::qWait(100);

    // The same rider keeps their own course. For the others the page goes back to the first
    // course, the whole route, which has the route's name.
    QCOMPARE(backend.courseName(), kept ? QStringLiteral("Own climb") : QStringLiteral("Passo Giau"));
    QCOMPARE(backend.pacerUserWeightKg(), weight);
    // For the same rider the late answer is still valid and brings its two rides. For the others
    // it is dropped, and the whole route's list is the rig's empty one.
    QCOMPARE(backend.recordedCompetitorsModel()->rowCount(), kept ? 2 : 0);
    QVERIFY(backend.hasWorkout());
    QCOMPARE(backend.rlv(), route);
    // The rides on the route are asked again for the next rider alone, and for nobody not at all.
    const QList<velorin::test::HttpRequestRecord> after = m_rig->rig.api.requests().mid(asked);
    // The same rider needs no new request either, as the one under way is still good.
    QCOMPARE(after.isEmpty(), riderAfter == 0 || kept);
    for (const velorin::test::HttpRequestRecord& request : after)
        QCOMPARE(request.query.queryItemValue(QStringLiteral("userID")), QString::number(riderAfter));
}

void RideDetailsBackendTest::liveRidersAreAskedEveryThreeSeconds()
{
    // The link and its sessions come up before the route is shown, so there is a rider on the
    // route to ask about.
    m_rig->bringLiveSessionsUp();
    RideDetailsBackend& backend = *m_rig->backend;

    // No request at once: the first comes with the timer.
    backend.setRlv(webRoute());
    // One millisecond short of the interval; together with the next step it pins the first request
    // to exactly 3000 ms.
    m_rig->rig.clock.advanceMs(2999);
    QCOMPARE(m_rig->positionRequests(), 0);
    m_rig->rig.clock.advanceMs(1);
    QCOMPARE(m_rig->positionRequests(), 1);
    m_rig->rig.clock.advanceMs(3000);
    QCOMPARE(m_rig->positionRequests(), 2);

    // An inactive screen asks nothing; active again, it asks at once.
    backend.setScreenActive(false);
    m_rig->rig.clock.advanceMs(9000);
    QCOMPARE(m_rig->positionRequests(), 2);
    // Showing a route starts the requests on an active screen alone, as the nine seconds after it
    // show.
    backend.setRlv(webRoute());
    m_rig->rig.clock.advanceMs(9000);
    QCOMPARE(m_rig->positionRequests(), 2);
    backend.setScreenActive(true);
    QCOMPARE(m_rig->positionRequests(), 3);
    m_rig->rig.clock.advanceMs(3000);
    // The interval counts from the moment the screen became active again.
    QCOMPARE(m_rig->positionRequests(), 4);

    // Local routes have nobody riding them live.
    backend.setRlv(localLoop());
    m_rig->rig.clock.advanceMs(9000);
    QCOMPARE(m_rig->positionRequests(), 4);
    backend.setScreenActive(false);
    backend.setScreenActive(true);
    // Becoming active asks at once for a web route, but for a local one there is nothing to ask.
    QCOMPARE(m_rig->positionRequests(), 4);
}

void RideDetailsBackendTest::liveTableFillsWhileInactiveAndAsksForItsTab()
{
    m_rig->bringLiveSessionsUp();
    RideDetailsBackend& backend = *m_rig->backend;
    QAbstractItemModelTester tester(backend.liveCompetitorsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy liveChanged(&backend, &RideDetailsBackend::liveCompetitorsChanged);
    QSignalSpy tabRequested(&backend, &RideDetailsBackend::liveCompetitorsTabRequested);
    // The screen is inactive from the start, so no request is sent and the table can fill just
    // from what arrives by itself.
    backend.setScreenActive(false);
    backend.setRlv(webRoute());
    QVERIFY(!backend.hasLiveCompetitors());
    // The route had no positions yet, so its live tab is not asked for.
    QCOMPARE(tabRequested.size(), 0);

    // Another ride's positions leave the table empty; the route's fill it, asked for or not.
    m_rig->receivePositions(32, 10);
    QVERIFY(!backend.hasLiveCompetitors());
    m_rig->receivePositions(webRideId, 9);
    QVERIFY(backend.hasLiveCompetitors());
    QCOMPARE(liveChanged.size(), 1);
    QCOMPARE(backend.liveCompetitorsModel()->rowCount(), 1);
    QCOMPARE(m_rig->positionRequests(), 0);

    // Shown again with positions cached: the page is asked to show its live tab.
    backend.setRlv(localLoop());
    QVERIFY(!backend.hasLiveCompetitors());
    backend.setRlv(webRoute());
    QVERIFY(backend.hasLiveCompetitors());
    // The first showing had an empty table and rows that arrive later do not ask for the tab, so
    // this is the first request for it.
    QCOMPARE(tabRequested.size(), 1);
    // Filled by the answer, emptied by the local route, filled again from the positions kept for
    // the web route.
    QCOMPARE(liveChanged.size(), 3);
}

void RideDetailsBackendTest::liveRidersWhoLeaveLeaveTheTable_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("the last rider leaves") << R"({"type":"sessionRemoved","sid":9})" << 0;
    // The session stays connected but its ride is no longer the one shown, which has to count as
    // leaving.
    QTest::newRow("the last rider moves to another ride")
        << R"({"type":"sessionUpdated","sid":9,"uid":7,"name":"Anna","rideId":32})" << 0;
    // The same session number is added a second time without having been removed first.
    QTest::newRow("the last rider comes back as on another ride")
        << R"({"type":"sessionAdded","sid":9,"uid":7,"name":"Anna","rideId":32})" << 0;
    // Not a message but a mark for the test, which then brings the link down.
    QTest::newRow("the link drops") << "down" << 0;
    // With a rider left the requests go on, and the next answer replaces the table.
    QTest::newRow("one rider left") << R"({"type":"sessionRemoved","sid":11})" << 1;
}

// What the live table shows is who rides the route now: a rider who left is not kept with
// the distance of the last answer, and the next visit does not ask for the live tab for them.
void RideDetailsBackendTest::liveRidersWhoLeaveLeaveTheTable()
{
    QFETCH(QString, leaving);
    QFETCH(int, rowsLeft);
    m_rig->bringLiveSessionsUp();
    const bool secondRider = rowsLeft > 0;
    // Joins before the route is shown, so that one rider remains when this one leaves.
    if (secondRider)
        m_rig->receive(R"({"type":"sessionAdded","sid":11,"uid":9,"name":"Cy","rideId":31})");
    RideDetailsBackend& backend = *m_rig->backend;
    QAbstractItemModelTester tester(backend.liveCompetitorsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy tabRequested(&backend, &RideDetailsBackend::liveCompetitorsTabRequested);
    backend.setRlv(webRoute());
    // The first request comes after one interval, with the riders already known.
    m_rig->rig.clock.advanceMs(3000);
    QCOMPARE(m_rig->positionRequests(), 1);
    m_rig->receive(secondRider
                       ? QStringLiteral(R"({"type":"currentPositionsReply","rideId":31,"positions":[{"sid":9,"dtrCm":12345},{"sid":11,"dtrCm":500}]})")
                       : QStringLiteral(R"({"type":"currentPositionsReply","rideId":31,"positions":[{"sid":9,"dtrCm":12345}]})"));
    QCOMPARE(backend.liveCompetitorsModel()->rowCount(), secondRider ? 2 : 1);

    if (leaving == QLatin1String("down"))
        m_rig->liveClient.bringDown();
    else
        m_rig->receive(leaving);
    m_rig->rig.clock.advanceMs(3000);
    // With nobody left on the route the timer sends nothing more and the count stays at 1.
    QCOMPARE(m_rig->positionRequests(), secondRider ? 2 : 1);
    if (secondRider)
        m_rig->receive(R"({"type":"currentPositionsReply","rideId":31,"positions":[{"sid":9,"dtrCm":13000}]})");
    QCOMPARE(backend.liveCompetitorsModel()->rowCount(), rowsLeft);
    QCOMPARE(backend.hasLiveCompetitors(), rowsLeft > 0);

    // Leaves the route and comes back, so the table is filled from what was kept. A rider wrongly
    // kept there would show as a row and as a request for the live tab.
    backend.setRlv(localLoop());
    backend.setRlv(webRoute());
    QCOMPARE(tabRequested.size(), rowsLeft > 0 ? 1 : 0);
    QCOMPARE(backend.liveCompetitorsModel()->rowCount(), rowsLeft);
}

// Makes the application object that the event loop and the pixmaps need, then runs the slots. The
// include after it is needed because a class with Q_OBJECT that is defined in a .cpp file has its
// generated code in a .moc file.
QTEST_MAIN(RideDetailsBackendTest)
#include "tst_ridedetailsbackend.moc"
