// A sign-out through the whole program: the application state, the shell's page backends and
// the settings panes as the program makes them, on the fake web and live services. A rider
// signs in and has every page of theirs loaded, leaves while an answer of each kind is still on
// its way, and another rider sits down: nothing of the first shows anywhere or goes out for
// them. The check walks every object the main window owns, so a page added later is in it.
#include "app/mainwindow.h"

#include "core/networkreply.h"
#include "core/webendpoints.h"
#include "dadozarev/catalogue/catalogbackends.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/challenges/challengesbackend.h"
#include "dadozarev/home/homebackend.h"
#include "dadozarev/ridestart/ridedetailsbackend.h"
#include "dadozarev/shell/shellstatusbackend.h"
#include "dadozarev/training/trainingbackend.h"
#include "importer/ridemanager.h"
#include "importer/webrideimporter.h"
#include "importer/workoutmanager.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "tests/app/mainwindow/mainwindowrig.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/heldtexts.h"
#include "video/predownloadmanager.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>

using velorin::maingui::MainWindow;
using velorin::model::Course;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::MainWindowRig;
namespace apipath = velorin::network::apipath;

namespace {

constexpr int waitMs = 10000;

// A rider as the service knows them. Every text of theirs the service sends holds their
// marker, and their ids are numbers nobody else's are.
struct Rider {
    int id = 0;
    QString name;
    QString marker;
    QString token;
    QString intervalsKey;
    double weight = 0.0;
    int session = 0;
    int challenge = 0;
    int course = 0;
    int download = 0;
    int legacyWorkout = 0;

    QList<int> ids() const { return {id, session, challenge, course, download, legacyWorkout, legacyWorkout + 1}; }
    QString email() const { return marker.toLower() + QStringLiteral("@example.org"); }

    velorin::services::FullUserProfile profile() const
    {
        const velorin::services::LoginToken login{token, QDateTime::currentDateTimeUtc().addDays(30)};
        const velorin::services::ApiUserProfile account(id, name, login, true, false, {}, 1, 250, 1, false, 5, true);
        const velorin::config::UserSimulationSettings simulation =
            velorin::config::UserSimulationSettings().withUserWeight(weight);
        return velorin::services::FullUserProfile(
            account, velorin::services::SavedUserProfile(email(), QStringLiteral("subject-") + marker, {}, {}, simulation)
                         .withIntervalsIcuApiKey(intervalsKey));
    }
};

const Rider annika{4711, QStringLiteral("Annika Leaver"), QStringLiteral("Annika"), QStringLiteral("token-of-annika"),
                   QStringLiteral("annika-intervals-key"), 73.25, 9301, 9401, 9501, 9601, 9701};
const Rider bruno{4822, QStringLiteral("Bruno Newcomer"), QStringLiteral("Bruno"), QStringLiteral("token-of-bruno"),
                  QStringLiteral("bruno-intervals-key"), 88.75, 9311, 9411, 9511, 9611, 9711};

// Route 5 is a favourite of the rider's, route 6 done and planned; route 7 is untouched.
std::vector<RealLifeVideo> catalogue()
{
    std::vector<RealLifeVideo> routes;
    for (const int id : {5, 6, 7}) {
        velorin::test::CatalogueRouteSpec spec = velorin::test::catalogueSpec(id, QStringLiteral("Route %1").arg(id));
        spec.length = 20000.0;
        spec.favorite = id == 5;
        spec.completed = id == 6;
        spec.scheduled = id == 6;
        spec.videoWidth = 1280;
        RealLifeVideo route = velorin::test::catalogueRoute(spec);
        route.addCourse(Course::named(spec.name, spec.length));
        routes.push_back(route);
    }
    return routes;
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray homeOf(const Rider& rider)
{
    return json(QJsonObject{
        {"home", QJsonObject{
            {"recentRides", QJsonArray{QJsonObject{{"recordID", 1}, {"rideID", 5},
                                                   {"rideName", rider.marker + QStringLiteral("'s morning ride")}}}},
            {"challenges", QJsonArray{QJsonObject{{"challengeID", rider.challenge},
                                                  {"name", rider.marker + QStringLiteral("'s challenge")}}}},
            {"level", QJsonObject{{"name", rider.marker + QStringLiteral("'s level")}}},
            {"explorer", QJsonObject{{"title", rider.marker + QStringLiteral(" explored")}}},
            // Not the rider's: kept whoever signs in.
            {"news", QJsonArray{QJsonObject{{"type", "event"}, {"title", "Open day"}}}}}}});
}

QByteArray challengesOf(const Rider& rider)
{
    return json(QJsonObject{{"challenges", QJsonObject{{"live", QJsonArray{QJsonObject{
        {"challengeID", rider.challenge}, {"name", rider.marker + QStringLiteral("'s challenge")},
        {"startDate", "2020-01-01"}, {"lastDay", "2099-12-31"}, {"totalRides", 2}, {"doneRides", 1}}}}}}});
}

QByteArray challengeOf(const Rider& rider)
{
    const QJsonObject you{{"rank", 4}, {"name", rider.name}, {"rides", 1}, {"timeSeconds", 4000}, {"isYou", true}};
    return json(QJsonObject{{"challenge", QJsonObject{
        {"challengeID", rider.challenge}, {"name", rider.marker + QStringLiteral("'s challenge")}, {"status", "live"},
        {"startDate", "2020-01-01"}, {"lastDay", "2099-12-31"}, {"totalRides", 1}, {"doneRides", 1},
        {"rides", QJsonArray{QJsonObject{{"rideID", 5}, {"rideName", "Route 5"}, {"sortOrder", 1}, {"completed", true}}}},
        {"leaderboards", QJsonObject{{"fastest", QJsonObject{{"riders", 1}, {"entries", QJsonArray{you}}, {"you", you}}}}}}}});
}

QByteArray planOf(const Rider& rider, const QDate& date)
{
    const QString today = date.toString(Qt::ISODate);
    return json(QJsonObject{
        {"training", QJsonObject{{"userPlanID", rider.session + 1}, {"planID", 31},
                                 {"name", rider.marker + QStringLiteral("'s plan")}, {"category", 2},
                                 {"sessions", QJsonArray{QJsonObject{{"userSessionID", rider.session}, {"workoutID", 4},
                                                                     {"week", 1}, {"status", "planned"},
                                                                     {"date", today}, {"isToday", true}}}}}},
        {"workouts", QJsonArray{QJsonObject{{"workoutID", 4}, {"name", "Sweet spot"},
                                            {"steps", QJsonArray{QJsonObject{{"type", "steady"}, {"durationSec", 600},
                                                                             {"power", 0.9}}}}}}}});
}

QByteArray coursesOf(const Rider& rider)
{
    return json(QJsonObject{{"Customcourses", QJsonArray{QJsonObject{
        {"customCourseID", rider.course}, {"courseName", rider.marker + QStringLiteral("'s climb")},
        {"startDistance", 2000}, {"endDistance", 8000}, {"private", 1}}}}});
}

QByteArray activitiesOf(const Rider& rider)
{
    return json(QJsonObject{{"Activities", QJsonArray{QJsonObject{
        {"ActivityID", rider.course + 1}, {"userName", rider.name}, {"userID", rider.id},
        {"activityLocalTime", "2024-05-01T08:00:00"}, {"rideTimeSec", 900}, {"startDistance", 2000},
        {"rideDistance", 8000}, {"avgPwr", 200}, {"weight", rider.weight}}}}});
}

QByteArray downloadsOf(const Rider& rider, const QString& computer)
{
    return json(QJsonObject{{"downloadedRides", QJsonArray{QJsonObject{
        {"downloadedRideID", rider.download}, {"rideID", 5}, {"rideName", "Route 5"}, {"videoFileID", 5},
        {"shared", 0}, {"computerID", computer}}}}});
}

QByteArray legacyListOf(const Rider& rider)
{
    return json(QJsonObject{{"Workouts", QJsonArray{QJsonObject{{"workoutID", rider.legacyWorkout}},
                                                   QJsonObject{{"workoutID", rider.legacyWorkout + 1}}}}});
}

QByteArray legacyWorkout(const QString& name)
{
    return json(QJsonObject{{"name", name},
                            {"workout", QJsonArray{QJsonObject{{"type", "FREE_RIDE"}, {"onDuration", 60}}}}});
}

// The web service as each rider's token finds it; without a rider's token the answer is a
// refusal. While a rider's answers are held, those of the paths served held wait until released.
// The network layer keeps six connections to a host: at most six answers can wait at once, and
// a seventh request would only go out once one of them is answered.
class RiderService {
public:
    using Body = std::function<QByteArray(const Rider&)>;

    explicit RiderService(velorin::test::FakeHttpServer& api)
        : m_api(api)
    { }

    void serve(const QByteArray& method, const QString& path, Body body, bool held = false)
    {
        m_api.route(method, path, [this, body = std::move(body), held](const HttpRequestRecord& request) {
            const Rider* rider = riderOf(request);
            if (!rider)
                return HttpReply::withStatus(401);
            HttpReply reply = HttpReply::json(body(*rider));
            reply.held = held && rider->id == holding;
            return reply;
        });
    }
    // Each rider's own path, answered as above.
    void servePerRider(const QByteArray& method, const std::function<QString(const Rider&)>& path, const Body& body,
                       bool held = false)
    {
        for (const Rider* rider : {&annika, &bruno})
            serve(method, path(*rider), body, held);
    }

    static const Rider* riderOf(const HttpRequestRecord& request)
    {
        const QByteArray authorization = request.header("authorization");
        for (const Rider* rider : {&annika, &bruno}) {
            if (authorization == "Bearer " + rider->token.toLatin1())
                return rider;
        }
        return nullptr;
    }

    // The rider whose answers wait; 0 for none.
    int holding = 0;

private:
    velorin::test::FakeHttpServer& m_api;
};

// What of the rider the objects hold, by object: the texts bearing the rider's marker or their
// weight.
QStringList riderTextsIn(const QList<QObject*>& objects, const Rider& rider)
{
    const QString weight = QString::number(rider.weight);
    QStringList found;
    for (QObject* object : objects) {
        for (const QString& text : velorin::test::heldTexts(*object)) {
            if (text.contains(rider.marker, Qt::CaseInsensitive) || text == weight || text.contains(rider.token)
                || text.contains(rider.intervalsKey))
                found.append(QStringLiteral("%1 \"%2\": %3")
                                 .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName(), text));
        }
    }
    return found;
}

QSet<QString> classesHolding(const QList<QObject*>& objects, const Rider& rider)
{
    QSet<QString> classes;
    for (const QString& line : riderTextsIn(objects, rider))
        classes.insert(line.section(QLatin1Char(' '), 0, 0));
    return classes;
}

// The requests from that one on that carry the rider's token or one of their ids.
QStringList requestsFor(const QList<HttpRequestRecord>& requests, qsizetype from, const Rider& rider)
{
    QStringList ids;
    for (const int id : rider.ids())
        ids.append(QString::number(id));
    const QRegularExpression anyId(QStringLiteral("(?<![0-9])(%1)(?![0-9])").arg(ids.join(QLatin1Char('|'))));
    QStringList found;
    for (qsizetype index = from; index < requests.size(); ++index) {
        const HttpRequestRecord& request = requests.at(index);
        const bool token = request.header("authorization").contains(rider.token.toLatin1());
        const QString seen = QString::fromUtf8(request.target) + QLatin1Char(' ') + QString::fromUtf8(request.body);
        if (token || anyId.match(seen).hasMatch())
            found.append(QString::fromLatin1(request.method) + QLatin1Char(' ') + seen.left(200));
    }
    return found;
}

QStringList liveFramesFor(const QStringList& frames, qsizetype from, const Rider& rider)
{
    QStringList found;
    for (qsizetype index = from; index < frames.size(); ++index) {
        if (frames.at(index).contains(QStringLiteral("\"userId\":%1").arg(rider.id)))
            found.append(frames.at(index));
    }
    return found;
}

// The requests from the given one on that name a rider of nobody: a rider id of 0 or below in
// the query, the body or the path.
QStringList requestsForNobody(const QList<HttpRequestRecord>& requests, qsizetype from)
{
    const QRegularExpression nobody(QStringLiteral("(userID=(-|0(?![0-9]))|\"userID\":(-|0(?![0-9]))|/-[0-9])"),
                                    QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (qsizetype index = from; index < requests.size(); ++index) {
        const HttpRequestRecord& request = requests.at(index);
        const QString seen = QString::fromUtf8(request.target) + QLatin1Char(' ') + QString::fromUtf8(request.body);
        if (nobody.match(seen).hasMatch())
            found.append(QString::fromLatin1(request.method) + QLatin1Char(' ') + seen.left(200));
    }
    return found;
}

// The live frames from the given one on that name a rider of nobody.
QStringList liveFramesForNobody(const QStringList& frames, qsizetype from)
{
    const QRegularExpression nobody(QStringLiteral("\"userId\":(-|0(?![0-9]))"));
    QStringList found;
    for (qsizetype index = from; index < frames.size(); ++index) {
        if (nobody.match(frames.at(index)).hasMatch())
            found.append(frames.at(index));
    }
    return found;
}

// What the catalogue still holds of a rider on its web routes: their marks and their courses.
QStringList riderMarksOn(const std::vector<RealLifeVideo>& routes)
{
    QStringList marks;
    for (const RealLifeVideo& route : routes) {
        if (route.isFavorite() || route.scheduled() || route.alreadyCompleted())
            marks.append(QStringLiteral("flags of %1").arg(route.id()));
        for (const Course& course : route.courses()) {
            if (course.isWebCustom() || course.isResume())
                marks.append(QStringLiteral("course %1 of %2").arg(course.name()).arg(route.id()));
        }
    }
    return marks;
}

// True when nothing was found; what was is told line by line.
bool noneLeft(const QStringList& found)
{
    for (const QString& line : found)
        qWarning().noquote() << "left of the rider:" << line;
    return found.isEmpty();
}

// What the service answers each rider: Home, Challenges and a challenge, Training with today's
// session, route 5's courses and unfinished ride, the recorded rides of each rider's course, the
// downloads, the flags and the legacy workouts. Those marked waits are held while the rider
// they are for is held.
void serveTheRiders(RiderService& service, MainWindowRig& rig)
{
    constexpr bool waits = true;
    service.serve("GET", QString::fromLatin1(apipath::home), &homeOf, waits);
    service.serve("GET", QString::fromLatin1(apipath::challenges), &challengesOf, waits);
    service.servePerRider("GET", [](const Rider& r) { return QString::fromLatin1(apipath::challenge).arg(r.challenge); },
                          &challengeOf);
    const QDate today = velorin::util::time::localDate(rig.clock.now());
    service.serve("GET", QString::fromLatin1(apipath::training), [today](const Rider& r) { return planOf(r, today); },
                  waits);
    service.serve("GET", QStringLiteral("/api/customcourse/5"), &coursesOf, waits);
    service.servePerRider("GET", [](const Rider& r) { return QStringLiteral("/api/user/checkride/5/%1").arg(r.id); },
                          [](const Rider&) { return json(QJsonObject{{"Ride", QJsonArray{QJsonObject{
                                                 {"fullride", 0}, {"EndDistance", 3000}}}}}); });
    service.servePerRider("GET", [](const Rider& r) { return QString::fromLatin1(apipath::customCourseActivities).arg(r.course); },
                          &activitiesOf, waits);
    const QString computer = rig.settings().clientId();
    service.servePerRider("GET", [](const Rider& r) { return QString::fromLatin1(apipath::preDownloads).arg(r.id); },
                          [computer](const Rider& r) { return downloadsOf(r, computer); });
    service.serve("POST", QString::fromLatin1(apipath::saveFavorite), [](const Rider&) { return QByteArray("{}"); },
                  waits);
    service.serve("POST", QString::fromLatin1(apipath::saveScheduled), [](const Rider&) { return QByteArray("{}"); });
    // No training library: the rider's own legacy list stands in.
    service.servePerRider("GET", [](const Rider& r) { return QString::fromLatin1(apipath::workoutList).arg(r.id); },
                          &legacyListOf);
    service.servePerRider("GET", [](const Rider& r) { return QString::fromLatin1(apipath::workoutData).arg(r.legacyWorkout); },
                          [](const Rider& r) { return legacyWorkout(r.marker + QStringLiteral("'s own workout")); });
    service.servePerRider("GET",
                          [](const Rider& r) { return QString::fromLatin1(apipath::workoutData).arg(r.legacyWorkout + 1); },
                          [](const Rider& r) { return legacyWorkout(r.marker + QStringLiteral("'s other workout")); });
}

// The main window on the riders' service, its rider's pages shown and the catalogue loaded.
MainWindow& openTheRidersPages(MainWindowRig& rig, RiderService& service)
{
    serveTheRiders(service, rig);
    MainWindow& window = rig.openWindow();
    window.homeBackend()->setActive(true);
    window.challengesBackend()->setActive(true);
    window.trainingBackend()->setActive(true);
    emit rig.state->webRideImporter()->allRlvsImported(catalogue());
    return window;
}

// The row of the details pane's course of that name; -1 when it lists none.
int courseRow(const velorin::dadozarev::VideoDetailsBackend& details, const QString& name)
{
    const QAbstractItemModel* courses = details.coursesModel();
    const int nameRole = courses->roleNames().key(QByteArrayLiteral("name"));
    for (int row = 0; row < courses->rowCount(); ++row) {
        if (courses->index(row, 0).data(nameRole).toString() == name)
            return row;
    }
    return -1;
}

} // namespace

class MainWindowSignOutTest : public QObject {
    Q_OBJECT

private slots:
    void nothingOfARiderWhoSignedOutStaysOrGoesOut();
    void aRiderWhoSignsInAgainHasHersLoadedOnce();
    void aSignOutEndsTheRidersWaitingUploads();
};

void MainWindowSignOutTest::nothingOfARiderWhoSignedOutStaysOrGoesOut()
{
    MainWindowRig rig;
    rig.buildState();
    RiderService service(rig.api);
    MainWindow& window = openTheRidersPages(rig, service);
    velorin::dadozarev::HomeBackend& home = *window.homeBackend();
    velorin::dadozarev::ChallengesBackend& challenges = *window.challengesBackend();
    velorin::dadozarev::TrainingBackend& training = *window.trainingBackend();
    velorin::dadozarev::VideoDetailsBackend& details = *window.detailsBackend();
    velorin::dadozarev::RideDetailsBackend& startPage = *window.rideDetails();
    velorin::util::RideManager& rides = *rig.state->rideManager();
    velorin::util::WorkoutManager& workouts = *rig.state->workoutManager();

    // Annika signs in and has all of hers loaded: Home, Challenges with one open, Training with
    // today's session waiting for a road, her legacy workouts, her downloads, her courses on a
    // route's details and its start page on her own climb, and the settings panes.
    rig.signIn(annika.profile());
    rig.clock.advanceMs(1000);
    QTRY_VERIFY_WITH_TIMEOUT(home.loaded() && challenges.loaded() && training.loaded(), waitMs);
    challenges.openChallenge(annika.challenge);
    QTRY_VERIFY_WITH_TIMEOUT(!challenges.rides().isEmpty(), waitMs);
    QSignalSpy libraryEnded(&workouts, &velorin::util::WorkoutManager::trainingLibraryFinished);
    workouts.fetchTrainingLibrary(true);
    QVERIFY(libraryEnded.wait(waitMs));
    QTRY_VERIFY_WITH_TIMEOUT(workouts.workouts().contains(QString::number(annika.legacyWorkout)), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(rig.state->preDownloadManager()->hasPreDownload(5), waitMs);
    details.setRlv(rides.findWebRide(5));
    rig.clock.advanceMs(velorin::dadozarev::VideoDetailsBackend::courseRefreshDelayMs);
    QTRY_VERIFY_WITH_TIMEOUT(courseRow(details, QStringLiteral("Annika's climb")) >= 0, waitMs);
    const auto resumable = [&rides] {
        const std::vector<Course> courses = rides.findWebRide(5).courses();
        return std::any_of(courses.begin(), courses.end(), [](const Course& course) { return course.isResume(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(resumable(), waitMs);
    QVERIFY(training.rideSession(annika.session));
    details.setCurrentCourseIndex(courseRow(details, QStringLiteral("Annika's climb")));
    details.selectRide();
    QCOMPARE(startPage.courseName(), QStringLiteral("Annika's climb"));
    QCOMPARE(startPage.trainingSessionId(), annika.session);
    QTRY_VERIFY_WITH_TIMEOUT(!velorin::test::heldTexts(*startPage.recordedCompetitorsModel()).isEmpty(), waitMs);

    // The walk sees what is hers where the pages show it: it could miss nothing there.
    const QSet<QString> holding = classesHolding(rig.programObjects(), annika);
    for (const char* expected : {"velorin::dadozarev::HomeBackend", "velorin::dadozarev::ChallengesBackend",
                                 "velorin::dadozarev::TrainingBackend", "velorin::dadozarev::CourseListModel",
                                 "velorin::dadozarev::RideDetailsBackend", "velorin::dadozarev::AccountPaneBackend",
                                 "velorin::dadozarev::IntegrationsPaneBackend",
                                 "velorin::dadozarev::RiderProfilePaneBackend"})
        QVERIFY2(holding.contains(QString::fromLatin1(expected)), expected);

    // Each page asks again after a saved ride: the answers of Home, Challenges, Training, the
    // route's courses and the start page's rides wait, beside her flag's.
    service.holding = annika.id;
    emit rig.state->apiClient()->activitySaved();
    rig.clock.advanceMs(1000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.api.heldReplyCount(), 5, waitMs);
    // The challenge's own answer came at once; the sixth connection takes the flag.
    const QString challengePath = QString::fromLatin1(apipath::challenge).arg(annika.challenge);
    QTRY_COMPARE_WITH_TIMEOUT(rig.api.requests("GET", challengePath).size(), 2, waitMs);
    QTest::qWait(100);
    window.catalogBackends()->onRideFlagToggleRequested(7, false);
    QTRY_COMPARE_WITH_TIMEOUT(rig.api.heldReplyCount(), 6, waitMs);

    // She signs out; then her answers land.
    const qsizetype requestsBefore = rig.api.requests().size();
    const qsizetype framesBefore = rig.live.textMessages().size();
    QVERIFY(rig.signOutThroughSettings());
    rig.api.releaseHeldReplies();
    QTest::qWait(300);
    rig.clock.advanceMs(120000);
    QTest::qWait(100);

    QVERIFY(noneLeft(riderTextsIn(rig.programObjects(), annika)));
    QVERIFY(noneLeft(riderMarksOn(rides.webRides())));
    QCOMPARE(rides.webRides().size(), std::size_t(3));
    QCOMPARE(home.posts().value(0).toMap().value("title").toString(), QStringLiteral("Open day"));
    QVERIFY(!training.rideSession(annika.session));
    QVERIFY(training.pendingTitle().isEmpty());
    QCOMPARE(startPage.trainingSessionId(), 0);
    QVERIFY(!workouts.workouts().contains(QString::number(annika.legacyWorkout)));
    QVERIFY(!workouts.workouts().contains(QString::number(annika.legacyWorkout + 1)));
    QVERIFY(!rig.state->preDownloadManager()->hasPreDownload(5));
    QVERIFY(noneLeft(requestsFor(rig.api.requests(), requestsBefore, annika)));
    QVERIFY(noneLeft(liveFramesFor(rig.live.textMessages(), framesBefore, annika)));
    // The pages still on screen with nobody signed in: another route's details and start page,
    // and a heart, ask nothing for a rider of nobody.
    details.setRlv(rides.findWebRide(6));
    rig.clock.advanceMs(velorin::dadozarev::VideoDetailsBackend::courseRefreshDelayMs);
    details.selectRide();
    window.catalogBackends()->onRideFlagToggleRequested(7, false);
    QTest::qWait(300);
    QVERIFY(noneLeft(requestsForNobody(rig.api.requests(), requestsBefore)));
    QVERIFY(noneLeft(liveFramesForNobody(rig.live.textMessages(), framesBefore)));

    // Bruno sits down and has his pages loaded: only his shows.
    service.holding = 0;
    rig.signIn(bruno.profile());
    rig.clock.advanceMs(1000);
    QTRY_VERIFY_WITH_TIMEOUT(home.loaded() && challenges.loaded() && training.loaded(), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(rig.state->preDownloadManager()->hasPreDownload(5), waitMs);
    QTest::qWait(100);
    QVERIFY(noneLeft(riderTextsIn(rig.programObjects(), annika)));
    const QSet<QString> his = classesHolding(rig.programObjects(), bruno);
    for (const char* expected : {"velorin::dadozarev::HomeBackend", "velorin::dadozarev::ChallengesBackend",
                                 "velorin::dadozarev::TrainingBackend", "velorin::dadozarev::AccountPaneBackend"})
        QVERIFY2(his.contains(QString::fromLatin1(expected)), expected);
    QVERIFY(noneLeft(requestsFor(rig.api.requests(), requestsBefore, annika)));
    QVERIFY(noneLeft(liveFramesFor(rig.live.textMessages(), framesBefore, annika)));
}

// The requests from that one on, counted by method and path.
QMap<QString, int> requestsByAddress(const QList<HttpRequestRecord>& requests, qsizetype from)
{
    QMap<QString, int> counted;
    for (qsizetype index = from; index < requests.size(); ++index)
        ++counted[QString::fromLatin1(requests.at(index).method) + QLatin1Char(' ') + requests.at(index).path];
    return counted;
}

// Annika marks route 5 with the heart and the bell, has her own course on it and its details
// open, signs out and signs in again. The catalogue is loaded anew for her: its first part
// comes from the stored list with her marks, while the pane still shows the route as the
// sign-out left it, asking for its courses. The pages are hers again, and each address is asked
// about as often as at her first sign-in, once more at most, however long she stays.
void MainWindowSignOutTest::aRiderWhoSignsInAgainHasHersLoadedOnce()
{
    MainWindowRig rig;
    rig.buildState();
    RiderService service(rig.api);
    MainWindow& window = openTheRidersPages(rig, service);
    velorin::dadozarev::HomeBackend& home = *window.homeBackend();
    velorin::dadozarev::ChallengesBackend& challenges = *window.challengesBackend();
    velorin::dadozarev::TrainingBackend& training = *window.trainingBackend();
    velorin::dadozarev::VideoDetailsBackend& details = *window.detailsBackend();
    velorin::util::RideManager& rides = *rig.state->rideManager();
    // The rider's time goes on for a while, a tenth of a second at a time, as a rider's does
    // while she looks at the pages.
    const auto timePasses = [&rig](int ms) {
        for (int passed = 0; passed < ms; passed += 100) {
            rig.clock.advanceMs(100);
            QTest::qWait(20);
        }
    };
    // Everything of hers is shown: her pages, her course and unfinished ride on the route,
    // and its marks.
    const auto allHersShown = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(home.loaded() && challenges.loaded() && training.loaded(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(courseRow(details, QStringLiteral("Annika's climb")) >= 0, waitMs);
        const QSet<QString> holding = classesHolding(rig.programObjects(), annika);
        for (const char* expected : {"velorin::dadozarev::HomeBackend", "velorin::dadozarev::ChallengesBackend",
                                     "velorin::dadozarev::TrainingBackend", "velorin::dadozarev::CourseListModel",
                                     "velorin::dadozarev::AccountPaneBackend",
                                     "velorin::dadozarev::RiderProfilePaneBackend"})
            QVERIFY2(holding.contains(QString::fromLatin1(expected)), expected);
        QVERIFY(training.rideSession(annika.session));
        QCOMPARE(details.rlv().id(), 5);
        QVERIFY(details.isFavorite());
        QVERIFY(details.isScheduled());
        const std::vector<Course> courses = details.rlv().courses();
        QVERIFY(std::any_of(courses.begin(), courses.end(), [](const Course& course) { return course.isResume(); }));
    };

    qsizetype from = rig.api.requests().size();
    rig.signIn(annika.profile());
    details.setRlv(rides.findWebRide(5));
    window.catalogBackends()->onRideFlagToggleRequested(5, true);
    timePasses(3000);
    allHersShown();
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, int> first = requestsByAddress(rig.api.requests(), from);

    QVERIFY(rig.signOutThroughSettings());
    timePasses(1000);
    QVERIFY(!details.isFavorite());

    // She signs in again, and the program loads the catalogue anew: the stored list comes
    // first, from before she rang the bell, and the page shows its route 5, whose courses are
    // asked for. The service's list follows, with the bell, as new routes; before the answer
    // about the first route 5 is in, the page shows the new one.
    from = rig.api.requests().size();
    rig.signIn(annika.profile());
    emit rig.state->webRideImporter()->allRlvsImported(catalogue());
    details.setRlv(rides.findWebRide(5));
    rig.clock.advanceMs(velorin::dadozarev::VideoDetailsBackend::courseRefreshDelayMs);
    std::vector<RealLifeVideo> live = catalogue();
    live.front().setScheduled(true);
    emit rig.state->webRideImporter()->webRidesRevalidated(live);
    details.setRlv(rides.findWebRide(5));
    timePasses(3000);
    allHersShown();
    if (QTest::currentTestFailed())
        return;

    const QMap<QString, int> again = requestsByAddress(rig.api.requests(), from);
    QStringList counts;
    for (auto address = again.cbegin(); address != again.cend(); ++address)
        counts.append(QStringLiteral("%1: %2 (first sign-in %3)").arg(address.key()).arg(address.value())
                          .arg(first.value(address.key())));
    qInfo().noquote() << "after signing in again:" << counts.join(QStringLiteral("; "));
    for (auto address = again.cbegin(); address != again.cend(); ++address)
        QVERIFY2(address.value() <= std::max(first.value(address.key()), 1) + 1,
                 qPrintable(counts.join(QLatin1Char('\n'))));
}

// Annika's ride waits for intervals.icu, which refuses it, and Home offers its retry. She
// signs out: the notice and its retry go with her, a press of it starts nothing for her and
// tells nobody her uploads went out, and her ride still waits for her next sign-in.
void MainWindowSignOutTest::aSignOutEndsTheRidersWaitingUploads()
{
    MainWindowRig rig;
    rig.buildState();
    const QString uploads = QString::fromLatin1(MainWindowRig::intervalsIcuUploads);
    rig.api.route("POST", uploads, HttpReply::withStatus(503));
    velorin::ride::ActivityDatabase& database = *rig.state->activityDatabase();
    RideInformation information(QStringLiteral("route.vlrt"), QStringLiteral("Col du Test"), QString(), RideTypeWeb);
    information.id = 88;
    const RealLifeVideo route(information, {}, {}, {}, Profile(), {}, {}, {});
    const ActivityFile ride = velorin::test::recordedRide(QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC));
    const ActivitySummary stored = database.saveActivity(route, Course::named(QStringLiteral("Summit"), 6200.0), ride,
                                                         QString(), velorin::model::ActivityMetaData(), annika.id,
                                                         annika.name, annika.weight);
    QVERIFY(stored.id() > 0);
    QFile fit(velorin::util::RideSaver::fitPathFor(stored.activityFilePath()));
    QVERIFY(fit.open(QIODevice::WriteOnly));
    fit.write(velorin::network::ThirdPartyUploader::activityToFitBytes(ride));
    fit.close();
    QVERIFY(database.saveActivityUploadStatus(stored.id(), UploadTarget::INTERVALS_ICU, UploadStatus::INITIAL));
    MainWindow& window = rig.openWindow();
    velorin::dadozarev::ShellStatusBackend& status = *window.shellStatus();
    velorin::util::UploadManager& manager = *rig.state->uploadManager();
    rig.root()->setProperty("normalPage", 3);
    auto* home = rig.root()->findChild<QQuickItem*>(QStringLiteral("homePage"));
    QVERIFY(home);
    const auto noticeShown = [home] { return !velorin::test::shownItems(home, QStringLiteral("uploadsNotice")).isEmpty(); };

    // Her sign-in retries the ride, the service refuses it again, and Home offers the retry.
    rig.signIn(annika.profile());
    QTRY_VERIFY_WITH_TIMEOUT(status.retryUploadsVisible(), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.recoveryActive(), waitMs);
    QVERIFY(noticeShown());
    QVERIFY(status.retryUploadsEnabled());
    const qsizetype sent = rig.api.requests("POST", uploads).size();
    QVERIFY(sent > 0);

    QVERIFY(rig.signOutThroughSettings());
    QTRY_VERIFY_WITH_TIMEOUT(!noticeShown(), waitMs);
    QVERIFY(!status.retryUploadsVisible());
    // To the retries a sign-out is account 0: nothing is waiting for nobody.
    QVERIFY(!manager.hasUnfinishedUploads());
    rig.boxes.clear();
    status.retryFailedUploads();
    manager.finishFailedUploads();
    QTest::qWait(300);
    rig.clock.advanceMs(120000);
    QTest::qWait(100);
    QVERIFY(!manager.recoveryActive());
    QCOMPARE(rig.api.requests("POST", uploads).size(), sent);
    QVERIFY2(!rig.boxTitles().contains(QStringLiteral("Retry upload")), qPrintable(rig.boxTitles().join(", ")));
    QVERIFY(!noticeShown());
    // The ride is still hers to send.
    QCOMPARE(database.activityUploadStatusForTarget(stored.id(), UploadTarget::INTERVALS_ICU), UploadStatus::INITIAL);
    QCOMPARE(database.findUnfinishedUploads(annika.id).size(), std::size_t(1));

    // Bruno has nothing waiting: the notice stays away for him.
    rig.signIn(bruno.profile());
    QTRY_VERIFY_WITH_TIMEOUT(!manager.recoveryActive(), waitMs);
    QTest::qWait(100);
    QVERIFY(!status.retryUploadsVisible());
    QVERIFY(!noticeShown());
    QCOMPARE(rig.api.requests("POST", uploads).size(), sent);
}

QTEST_MAIN(MainWindowSignOutTest)
#include "tst_mainwindowsignout.moc"
