/*
 * Drives CustomCourseManager through the real VelorinApiClient against a local HTTP server whose
 * fallback is answer(), so the fixture's fields decide how the service behaves. A test sets those
 * fields, calls the manager, and then compares the requests the server recorded, the courses on
 * the route and the local store. RealLifeVideo is a shared handle, so what the manager changes on
 * its copy shows on the test's copy too. The manager works asynchronously, and settle() waits for
 * an exact number of change signals: one for each answer handled and one for each direct addition
 * or removal.
 */
#include "importer/customcoursemanager.h"

#include "core/networkreply.h"
#include "core/velorinsettings.h"
#include "importer/localcustomcourses.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using velorin::importer::addLocalCustomCourse;
using velorin::importer::localCustomCoursesFor;
using velorin::model::Course;
using velorin::network::VelorinApiClient;
using velorin::services::ApiUserProfile;
using velorin::services::FullUserProfile;
using velorin::services::SavedUserProfile;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::util::CustomCourseManager;

namespace {

constexpr int routeId = 31;
constexpr int riderId = 42;
constexpr int waitMs = 10000;
const QString coursesPath = QStringLiteral("/api/customcourse");
const QString fetchPath = QStringLiteral("/api/customcourse/%1").arg(routeId);

// A valid route, with a video and a distance mapping: the changes the manager announces
// name it, and only a valid route equals its own handle.
RealLifeVideo makeRoute(int rideType, const QString& name, double length = 8000.0)
{
    RideInformation info(QStringLiteral("route.vlrt"), name, QString(), rideType);
    // Web routes carry the number that fetchPath and the rideID of a save are built from; other
    // kinds get 0, and localCoursesAreAddedAndDeleted() expects no request for such a route.
    info.id = rideType == RideTypeWeb ? routeId : 0;
    return RealLifeVideo(info, {VideoInformation::fromUrl(QUrl(QStringLiteral("https://cdn.invalid/route.mp4")))},
                         {Course::named(name, length)}, {DistanceMappingEntry(0.0, 0, 0.5)},
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(length, 0.0, 100.0)}), {}, {}, {});
}

// One course as the service lists it. A list names the flag private, while a save sends it as
// privateCourse, so this object cannot serve as an expected request body.
QJsonObject serviceCourse(int id, const QString& name, double start, double end, const QJsonValue& isPrivate)
{
    return QJsonObject{{QStringLiteral("customCourseID"), id}, {QStringLiteral("courseName"), name},
                       {QStringLiteral("startDistance"), start}, {QStringLiteral("endDistance"), end},
                       {QStringLiteral("private"), isPrivate}};
}

QByteArray courseList(const QJsonArray& courses)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("Customcourses"), courses}}).toJson();
}

// One ride stopped at endDistance, which becomes the start of the resume course: 1200.0 on a route
// of 8000.0 gives a course from 1200.0 to 8000.0.
QByteArray resumeBody(double endDistance)
{
    return QJsonDocument(QJsonObject{
                             {QStringLiteral("Ride"),
                              QJsonArray{QJsonObject{{QStringLiteral("fullride"), 0},
                                                     {QStringLiteral("EndDistance"), endDistance}}}}})
        .toJson();
}

std::vector<Course> coursesOfType(const RealLifeVideo& route, int type)
{
    std::vector<Course> found;
    for (const Course& course : route.courses()) {
        if (course.type() == type)
            found.push_back(course);
    }
    return found;
}

// Sorted by code unit, capitals before small letters, whatever order the route keeps; expected
// lists have to be written the same way, such as A, a, b.
QStringList namesOf(const std::vector<Course>& courses)
{
    QStringList names;
    for (const Course& course : courses)
        names.append(course.name());
    names.sort();
    return names;
}

} // namespace

class CustomCourseManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fetchReplacesWebCoursesAndFollowsTheResumeAnswer_data();
    void fetchReplacesWebCoursesAndFollowsTheResumeAnswer();
    void failedFetchKeepsCoursesAndOffersNothing();
    void localCoursesMoveToTheServiceOnce();
    void aCourseBeingCopiedIsNotOfferedAgain_data();
    void aCourseBeingCopiedIsNotOfferedAgain();
    void aCopyWhoseTransferWentAwayIsOfferedAgain();
    void webCoursesAreAddedAndDeleted();
    void aRemovalWaitsForTheServicesNumber_data();
    void aRemovalWaitsForTheServicesNumber();
    void answersStillOutGoWithTheManager();
    void answersForAnotherRiderChangeNothing_data();
    void answersForAnotherRiderChangeNothing();
    void nothingIsAskedForNobody_data();
    void nothingIsAskedForNobody();
    void localCoursesAreAddedAndDeleted();
    void otherCoursesAreNotDeleted_data();
    void otherCoursesAreNotDeleted();
    void namesRoundTripThroughTheStore_data();
    void namesRoundTripThroughTheStore();

private:
    HttpReply answer(const HttpRequestRecord& request);
    // Puts a course into the store without going through the manager, as if it were left from an
    // earlier run: the start goes under the course's key and the end under a second key, like
    // Climb and Climb_end.
    void storeLocal(const QString& routeName, const QString& course, double start, double end)
    {
        QSettings store;
        store.beginGroup(CustomCourseSettings::routeGroup(routeName));
        store.setValue(CustomCourseSettings::courseKey(course), start);
        store.setValue(CustomCourseSettings::endKey(CustomCourseSettings::courseKey(course)), end);
    }
    QList<HttpRequestRecord> requests(const QByteArray& method, const QString& path) const
    {
        return m_server->requests(method, path);
    }
    // Every reply has been handled: the expected signals are in and nothing else follows.
    void settle(int changes)
    {
        // The count runs from the last clear() of the spy, so it is a running total over the test.
        // The second look after 50 ms catches a surplus signal. A failed check returns from
        // settle() alone, and the test goes on.
        QTRY_COMPARE_WITH_TIMEOUT(m_changed->size(), changes, waitMs);
        QTest::qWait(50);
        QCOMPARE(m_changed->size(), changes);
    }

    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<VelorinSettings> m_settings;
    std::unique_ptr<VelorinApiClient> m_client;
    std::unique_ptr<CustomCourseManager> m_manager;
    std::unique_ptr<QSignalSpy> m_changed;
    // The client reaches this through a callback, so assigning to it in the middle of a test
    // switches the rider while requests are out.
    FullUserProfile m_profile;

    HttpReply m_fetchReply;
    // When set, the fetch lists these, and each course the service took joins them.
    std::optional<QJsonArray> m_serviceList;
    HttpReply m_resumeReply;
    QStringList m_failingSaves;
    // Leaves each POST unanswered for good, deletes included; m_savesHeld only delays the answers
    // to saves until releaseHeldReplies().
    bool m_writesHang = false;
    bool m_savesHeld = false;
};

// Plays the service for each request without a route of its own; the first branch that matches
// wins. A path not known here gets 404.
HttpReply CustomCourseManagerTest::answer(const HttpRequestRecord& request)
{
    if (request.method == "GET" && request.path == fetchPath)
        return m_serviceList ? HttpReply::json(courseList(*m_serviceList)) : m_fetchReply;
    if (request.method == "GET" && request.path.startsWith(QStringLiteral("/api/user/checkride/")))
        return m_resumeReply;
    if (request.method == "POST" && m_writesHang) {
        HttpReply never;
        never.hang = true;
        return never;
    }
    if (request.method == "POST" && request.path == coursesPath) {
        const QString name = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("courseName")).toString();
        HttpReply saved = m_failingSaves.contains(name) ? HttpReply::withStatus(500) : HttpReply::json(QByteArray("{}"));
        saved.held = m_savesHeld;
        // The course joins the list when the request arrives, even if its answer is held, so a
        // later fetch may already list it. The id follows the size: with one course listed, the
        // next becomes 101.
        if (m_serviceList && !m_failingSaves.contains(name)) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            m_serviceList->append(serviceCourse(100 + int(m_serviceList->size()), name,
                                                body.value(QStringLiteral("startDistance")).toDouble(),
                                                body.value(QStringLiteral("endDistance")).toDouble(), 1));
        }
        return saved;
    }
    // Matches any course number, -1 included, so a test that forbids a removal without a number
    // has to look at the recorded paths.
    if (request.method == "POST" && request.path.endsWith(QStringLiteral("/delete")))
        return HttpReply::json(QByteArray("{}"));
    return HttpReply::withStatus(404);
}

void CustomCourseManagerTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_clock = std::make_unique<ManualClock>();
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    m_server->setFallback([this](const HttpRequestRecord& request) { return answer(request); });
    // The variable is set before the reset and before the client exists, since the server's
    // address can differ from test to test; cleanup() takes it away with the same pair of steps.
    qputenv(VelorinApiClient::overrideVariable, m_server->url(QStringLiteral("/")).toString().toUtf8());
    velorin::network::detail::resetApiBaseOverride();
    m_settings = std::make_unique<VelorinSettings>();
    m_profile = FullUserProfile(ApiUserProfile(riderId, QStringLiteral("Rider"), {}, true, false, {}, 1, 250, 1,
                                               false, 3, false),
                                SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {},
                                                 {}));
    m_client = std::make_unique<VelorinApiClient>(
        false, *m_settings, [this]() -> const FullUserProfile& { return m_profile; }, nullptr, *m_clock,
        QStringLiteral("K3yForTest5Only9"));
    m_manager = std::make_unique<CustomCourseManager>(m_settings.get(), m_client.get());
    m_changed = std::make_unique<QSignalSpy>(m_manager.get(), &CustomCourseManager::customCoursesForRlvChanged);
    // The defaults describe a service with no courses and no unfinished ride; a test has to set
    // its own replies before the request they are meant for.
    m_fetchReply = HttpReply::json(courseList({}));
    m_serviceList.reset();
    m_resumeReply = HttpReply::json(QByteArray("{\"Ride\":[]}"));
    m_failingSaves.clear();
    m_writesHang = false;
    m_savesHeld = false;
}

void CustomCourseManagerTest::cleanup()
{
    // Reverse order of init(): the manager was given plain pointers to the settings and the
    // client, and the client was given the settings and the clock, so each goes before what it
    // uses.
    m_changed.reset();
    m_manager.reset();
    m_client.reset();
    m_settings.reset();
    m_server.reset();
    m_clock.reset();
    qunsetenv(VelorinApiClient::overrideVariable);
    velorin::network::detail::resetApiBaseOverride();
    m_environment.reset();
}

// A resumeStart of -1.0 stands for no resume course at all, and an empty body makes the test
// answer the resume request with status 500.
void CustomCourseManagerTest::fetchReplacesWebCoursesAndFollowsTheResumeAnswer_data()
{
    QTest::addColumn<QByteArray>("resume");
    QTest::addColumn<double>("resumeStart");

    QTest::newRow("unfinished ride") << resumeBody(1200.0) << 1200.0;
    QTest::newRow("none") << QByteArray("{\"Ride\":[]}") << -1.0;
    QTest::newRow("request fails") << QByteArray() << -1.0;
}

void CustomCourseManagerTest::fetchReplacesWebCoursesAndFollowsTheResumeAnswer()
{
    QFETCH(QByteArray, resume);
    QFETCH(double, resumeStart);

    // a and A differ only in case and are both kept, so names are told apart by case.
    m_fetchReply = HttpReply::json(courseList({serviceCourse(9, QStringLiteral("b"), 100, 200, 1),
                                               serviceCourse(8, QStringLiteral("a"), 300, 400, 0),
                                               serviceCourse(7, QStringLiteral("A"), 500, 600, 1)}));
    m_resumeReply = resume.isEmpty() ? HttpReply::withStatus(500) : HttpReply::json(resume);
    RealLifeVideo route = makeRoute(RideTypeWeb, QStringLiteral("Web route"));
    // Neither of these two may outlive the request: id 1 is not in the answer, and the old resume
    // course from 900.0 is replaced by the one from 1200.0, or dropped when there is no ride or
    // the request fails.
    route.addCourse(Course::webCustom(1, QStringLiteral("gone"), 10, 20, true));
    route.addCourse(Course::resumeUnfinishedRide(900.0, 8000.0));
    // Copied before the request; the checks read this copy to show that changes reach another
    // holder of the route.
    const RealLifeVideo holder = route;

    m_manager->requestCustomCoursesForRlv(route);
    settle(2);   // the fetch, then the resume answer

    const QList<HttpRequestRecord> fetches = requests("GET", fetchPath);
    QCOMPARE(fetches.size(), 1);
    QCOMPARE(fetches.first().query.queryItemValue(QStringLiteral("userID")), QString::number(riderId));
    const std::vector<Course> web = coursesOfType(holder, Course::WebCustom);
    QCOMPARE(namesOf(web), (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(std::none_of(web.begin(), web.end(), [](const Course& c) { return c.id() == 1; }));
    const std::vector<Course> resumes = coursesOfType(holder, Course::ResumeUnfinishedRide);
    if (resumeStart < 0) {
        QVERIFY(resumes.empty());
    } else {
        QCOMPARE(resumes.size(), std::size_t(1));
        QCOMPARE(resumes.front().startDistance(), resumeStart);
        QCOMPARE(resumes.front().endDistance(), 8000.0);
    }
    QCOMPARE(m_changed->first().first().value<RealLifeVideo>(), holder);
    // The service had no local courses to take.
    QVERIFY(requests("POST", coursesPath).isEmpty());
}

// Without a list the manager cannot tell which local courses the service already has, so a failed
// fetch must lead to no save. The web course and the stored course both stay.
void CustomCourseManagerTest::failedFetchKeepsCoursesAndOffersNothing()
{
    m_fetchReply = HttpReply::withStatus(503);
    RealLifeVideo route = makeRoute(RideTypeWeb, QStringLiteral("Web route"));
    route.addCourse(Course::webCustom(4, QStringLiteral("kept"), 10, 20, true));
    storeLocal(QStringLiteral("Web route"), QStringLiteral("Climb"), 1200, 5400);

    m_manager->requestCustomCoursesForRlv(route);
    settle(2);
    QCOMPARE(namesOf(coursesOfType(route, Course::WebCustom)), QStringList{QStringLiteral("kept")});
    QVERIFY(requests("POST", coursesPath).isEmpty());
    QCOMPARE(localCustomCoursesFor(route).size(), std::size_t(1));
    // The resume course is asked for all the same.
    QCOMPARE(m_server->requestCount(), 2);
}

// Three stored courses meet a service that knows one. Climb with the same distances is not offered
// and stays in the store; climb differs in case and is taken; Sprint is refused with 500. So two
// saves go out, and the route ends with Climb under id 5 and climb under id 101.
void CustomCourseManagerTest::localCoursesMoveToTheServiceOnce()
{
    const QString name = QStringLiteral("Web route");
    storeLocal(name, QStringLiteral("Climb"), 1200, 5400);
    storeLocal(name, QStringLiteral("climb"), 100, 900);
    storeLocal(name, QStringLiteral("Sprint"), 7000, 7500);
    m_serviceList = QJsonArray{serviceCourse(5, QStringLiteral("Climb"), 1200, 5400, 1)};
    m_failingSaves = {QStringLiteral("Sprint")};
    RealLifeVideo route = makeRoute(RideTypeWeb, name);

    m_manager->requestCustomCoursesForRlv(route);
    // The fetch, the two saves, the resume answer; then, once both saves are in, the list
    // that numbers the moved course.
    settle(5);
    QCOMPARE(requests("GET", fetchPath).size(), 2);

    QList<QJsonObject> saved;
    // The two saves may arrive in either order, so they are sorted before the comparison; by code
    // unit Sprint comes before climb.
    for (const HttpRequestRecord& request : requests("POST", coursesPath))
        saved.append(QJsonDocument::fromJson(request.body).object());
    std::sort(saved.begin(), saved.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a[QStringLiteral("courseName")].toString() < b[QStringLiteral("courseName")].toString();
    });
    const QJsonObject expectedSprint{{"courseName", "Sprint"}, {"startDistance", 7000}, {"endDistance", 7500},
                                     {"privateCourse", 1}, {"rideID", routeId}, {"userID", riderId}};
    const QJsonObject expectedClimb{{"courseName", "climb"}, {"startDistance", 100}, {"endDistance", 900},
                                    {"privateCourse", 1}, {"rideID", routeId}, {"userID", riderId}};
    QCOMPARE(saved, (QList<QJsonObject>{expectedSprint, expectedClimb}));

    // The one the service took left the store for the route; the failed one waits for the next fetch.
    QCOMPARE(namesOf(localCustomCoursesFor(route)), (QStringList{QStringLiteral("Climb"), QStringLiteral("Sprint")}));
    const std::vector<Course> web = coursesOfType(route, Course::WebCustom);
    QCOMPARE(namesOf(web), (QStringList{QStringLiteral("Climb"), QStringLiteral("climb")}));
    QVERIFY(std::all_of(web.begin(), web.end(), [](const Course& course) { return course.id() > 0; }));
}

void CustomCourseManagerTest::aCourseBeingCopiedIsNotOfferedAgain_data()
{
    QTest::addColumn<int>("fetches");
    QTest::addColumn<bool>("saveFails");
    // The total of saves since the start of the test, not those added by the last fetch.
    QTest::addColumn<int>("savesAfterNextFetch");

    QTest::newRow("one fetch") << 1 << false << 1;
    QTest::newRow("two fetches in flight") << 2 << false << 1;
    // The course stays in the store and is offered at the next fetch, once.
    QTest::newRow("two fetches in flight, the save fails") << 2 << true << 2;
}

void CustomCourseManagerTest::aCourseBeingCopiedIsNotOfferedAgain()
{
    QFETCH(int, fetches);
    QFETCH(bool, saveFails);
    QFETCH(int, savesAfterNextFetch);

    const QString name = QStringLiteral("Web route");
    storeLocal(name, QStringLiteral("Climb"), 1200, 5400);
    if (saveFails)
        m_failingSaves = {QStringLiteral("Climb")};
    // Holding the save keeps the course in its in-between state, sent but not confirmed, while
    // further fetches are answered with a list that lacks it.
    m_savesHeld = true;
    RealLifeVideo route = makeRoute(RideTypeWeb, name);

    // The rider shows the route again before the service answered the first copy.
    for (int i = 0; i < fetches; ++i)
        m_manager->requestCustomCoursesForRlv(route);
    settle(2 * fetches);   // each fetch and its resume answer
    QTRY_COMPARE_WITH_TIMEOUT(m_server->heldReplyCount(), 1, waitMs);
    QTest::qWait(50);
    // Each answered fetch finds Climb in the store and not in the list, yet only one save may be
    // out for it.
    QCOMPARE(requests("POST", coursesPath).size(), 1);
    // Set before the release, because the manager asks for the numbering list once it has handled
    // the save.
    if (!saveFails)
        m_fetchReply = HttpReply::json(courseList({serviceCourse(5, QStringLiteral("Climb"), 1200, 5400, 1)}));
    m_server->releaseHeldReplies();
    // A course the service took is numbered by the list asked for after it.
    const int numbering = saveFails ? 0 : 1;
    // For two fetches: 4 signals so far and 1 for the save make 5, and a save that succeeds adds
    // the numbering list for 6.
    settle(2 * fetches + 1 + numbering);

    m_savesHeld = false;
    m_manager->requestCustomCoursesForRlv(route);
    // The last fetch and its resume answer add 2, and a course whose save failed is offered again
    // and adds 1 more. Two fetches end at 6 + 2 = 8 when the save succeeds and at 5 + 2 + 1 = 8
    // when it fails.
    settle(2 * fetches + 3 + numbering + (saveFails ? 1 : 0));
    QCOMPARE(requests("POST", coursesPath).size(), savesAfterNextFetch);
    QCOMPARE(localCustomCoursesFor(route).size(), std::size_t(saveFails ? 1 : 0));
}

void CustomCourseManagerTest::aCopyWhoseTransferWentAwayIsOfferedAgain()
{
    const QString name = QStringLiteral("Web route");
    storeLocal(name, QStringLiteral("Climb"), 1200, 5400);
    m_savesHeld = true;
    RealLifeVideo route = makeRoute(RideTypeWeb, name);
    m_manager->requestCustomCoursesForRlv(route);
    settle(2);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->heldReplyCount(), 1, waitMs);
    // Finished replies can linger until their deferred deletion, so they are filtered out; the one
    // left is the held save.
    QList<QNetworkReply*> transfers = m_client->findChildren<QNetworkReply*>();
    transfers.removeIf([](const QNetworkReply* transfer) { return transfer->isFinished(); });
    QCOMPARE(transfers.size(), 1);
    // The transfer disappears without ever finishing. The manager must then stop treating Climb as
    // being copied, or the next fetch would not offer it and it would stay in the store.
    delete transfers.first();

    m_savesHeld = false;
    m_manager->requestCustomCoursesForRlv(route);
    settle(6);   // the fetch, the save, the resume answer and the list that numbers the course
    QCOMPARE(requests("POST", coursesPath).size(), 2);
    QVERIFY(localCustomCoursesFor(route).empty());
}

void CustomCourseManagerTest::webCoursesAreAddedAndDeleted()
{
    RealLifeVideo route = makeRoute(RideTypeWeb, QStringLiteral("Web route"));
    m_fetchReply = HttpReply::json(courseList({serviceCourse(12, QStringLiteral("Climb"), 1200, 5400, 1)}));

    m_manager->addCustomCourseForRlv(route, QStringLiteral("Climb"), 1200, 5400);
    // Checked before the event loop has run: the course is added and announced within the call
    // itself, with id -1 until the service's list brings 12.
    QCOMPARE(m_changed->size(), 1);
    QVERIFY(route.hasCourse(Course::webCustom(QStringLiteral("Climb"), 1200, 5400)));
    QCOMPARE(coursesOfType(route, Course::WebCustom).front().id(), -1);
    // Saved, then fetched again: the service's course with its id replaces the provisional one.
    settle(3);
    QCOMPARE(requests("POST", coursesPath).size(), 1);
    QCOMPARE(requests("GET", fetchPath).size(), 1);
    const std::vector<Course> web = coursesOfType(route, Course::WebCustom);
    QCOMPARE(web.size(), std::size_t(1));
    QCOMPARE(web.front().id(), 12);
    QVERIFY(localCustomCoursesFor(route).empty());

    m_changed->clear();
    m_manager->deleteCustomCourseForRlv(route, web.front());
    QCOMPARE(m_changed->size(), 1);
    QVERIFY(coursesOfType(route, Course::WebCustom).empty());
    settle(2);
    QCOMPARE(requests("POST", QStringLiteral("/api/customcourse/12/delete")).size(), 1);
    // A removal needs no new list, so the count is still the one fetch made after the addition.
    QCOMPARE(requests("GET", fetchPath).size(), 1);
}

void CustomCourseManagerTest::aRemovalWaitsForTheServicesNumber_data()
{
    QTest::addColumn<QString>("origin");

    QTest::newRow("numbered from the start") << "service";
    QTest::newRow("just created") << "created";
    QTest::newRow("just moved from the store") << "moved";
}

void CustomCourseManagerTest::aRemovalWaitsForTheServicesNumber()
{
    QFETCH(QString, origin);

    const QString name = QStringLiteral("Web route");
    const QString unnumberedRemoval = QStringLiteral("/api/customcourse/-1/delete");
    RealLifeVideo route = makeRoute(RideTypeWeb, name);
    // Gives an empty Course unless exactly one web course is listed, so that the polling below can
    // go on while the list is being replaced.
    const auto listedClimb = [&route]() {
        const std::vector<Course> web = coursesOfType(route, Course::WebCustom);
        return web.size() == 1 ? web.front() : Course();
    };
    const HttpReply numbered =
        HttpReply::json(courseList({serviceCourse(12, QStringLiteral("Climb"), 1200, 5400, 1)}));
    if (origin == QLatin1String("service")) {
        route.addCourse(Course::webCustom(12, QStringLiteral("Climb"), 1200, 5400, true));
    } else {
        // Two moments without a number are covered. For created the removal comes while the save
        // is still unanswered; for moved the save is released first and the list is held instead.
        m_savesHeld = true;
        if (origin == QLatin1String("created")) {
            m_manager->addCustomCourseForRlv(route, QStringLiteral("Climb"), 1200, 5400);
        } else {
            storeLocal(name, QStringLiteral("Climb"), 1200, 5400);
            m_manager->requestCustomCoursesForRlv(route);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldReplyCount(), 1, waitMs);
        m_savesHeld = false;
        m_fetchReply = numbered;
        if (origin == QLatin1String("moved")) {
            // The service took the course; the list that numbers it is still on its way.
            m_fetchReply.held = true;
            m_server->releaseHeldReplies();
            QTRY_COMPARE_WITH_TIMEOUT(int(coursesOfType(route, Course::WebCustom).size()), 1, waitMs);
            QVERIFY(localCustomCoursesFor(route).empty());
        }
        // The rider removes the course before the service's number for it is known: nothing
        // goes out for it, and it stays listed until the number comes.
        const Course unnumbered = listedClimb();
        QCOMPARE(unnumbered.id(), -1);
        m_changed->clear();
        m_manager->deleteCustomCourseForRlv(route, unnumbered);
        // The removal is announced although the course stays listed; a listener has to read the
        // list rather than infer from the signal that the course is gone.
        QCOMPARE(m_changed->size(), 1);
        QCOMPARE(listedClimb(), unnumbered);
        QTest::qWait(50);
        QCOMPARE(requests("POST", unnumberedRemoval).size(), 0);
        m_server->releaseHeldReplies();
    }
    // Still listed, now with 12: the removal has to be made again, and only this one can name the
    // course in its path.
    QTRY_COMPARE_WITH_TIMEOUT(listedClimb().id(), 12, waitMs);

    m_manager->deleteCustomCourseForRlv(route, listedClimb());
    QVERIFY(coursesOfType(route, Course::WebCustom).empty());
    QTRY_COMPARE_WITH_TIMEOUT(requests("POST", QStringLiteral("/api/customcourse/12/delete")).size(), 1, waitMs);
    QTest::qWait(50);
    QCOMPARE(requests("POST", unnumberedRemoval).size(), 0);
    QVERIFY(localCustomCoursesFor(route).empty());
}

void CustomCourseManagerTest::answersStillOutGoWithTheManager()
{
    // A save and a delete the service never answers: the manager leaving (the program
    // quitting, the pane's test ending) must not leave their replies behind.
    m_writesHang = true;
    RealLifeVideo route = makeRoute(RideTypeWeb, QStringLiteral("Web route"));
    m_manager->addCustomCourseForRlv(route, QStringLiteral("Climb"), 1200, 5400);
    m_manager->deleteCustomCourseForRlv(route, Course::webCustom(12, QStringLiteral("Old"), 100, 900, true));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 2, waitMs);

    // The manager owns its open replies as child objects, and that is what ends them with it.
    const QList<velorin::network::NetworkReply*> outstanding =
        m_manager->findChildren<velorin::network::NetworkReply*>();
    QCOMPARE(outstanding.size(), 2);
    // A QPointer turns null when its object is destroyed, so the checks after the reset can see
    // whether the replies are gone without touching freed memory.
    const QPointer<velorin::network::NetworkReply> save = outstanding.at(0);
    const QPointer<velorin::network::NetworkReply> removal = outstanding.at(1);
    m_changed.reset();
    m_manager.reset();
    QVERIFY(save.isNull());
    QVERIFY(removal.isNull());
}

void CustomCourseManagerTest::answersForAnotherRiderChangeNothing_data()
{
    // The counts are what the route holds at the end. A late courses answer is dropped, and no
    // resume course appears either, though that reply is not held. A late resume answer leaves the
    // one web course that had come in before. A late save leaves that course and the resume
    // course, without the moved one.
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("switchRider");
    QTest::addColumn<int>("webCourses");
    QTest::addColumn<int>("resumeCourses");

    // Rider 42's private course and unfinished ride; the route handle is shared by every
    // list and pane, and by the next rider who opens it.
    QTest::newRow("same rider") << "courses" << false << 1 << 1;
    QTest::newRow("courses answered after a switch of rider") << "courses" << true << 0 << 0;
    QTest::newRow("unfinished ride answered after a switch of rider") << "resume" << true << 1 << 0;
    // A local course moved to rider 42's account joins the route for rider 42 alone.
    QTest::newRow("moved course, same rider") << "move" << false << 2 << 1;
    QTest::newRow("moved course answered after a switch of rider") << "move" << true << 1 << 1;
}

void CustomCourseManagerTest::answersForAnotherRiderChangeNothing()
{
    QFETCH(QString, held);
    QFETCH(bool, switchRider);
    QFETCH(int, webCourses);
    QFETCH(int, resumeCourses);

    m_fetchReply = HttpReply::json(courseList({serviceCourse(9, QStringLiteral("Private of 42"), 100, 200, 1)}));
    m_resumeReply = HttpReply::json(resumeBody(1200.0));
    // With m_serviceList set, answer() does not use m_fetchReply; the list starts with one course
    // and takes Climb as id 101 when the save arrives, so a second fetch returns 2.
    if (held == QLatin1String("move")) {
        storeLocal(QStringLiteral("Web route"), QStringLiteral("Climb"), 1200, 5400);
        m_serviceList = QJsonArray{serviceCourse(9, QStringLiteral("Private of 42"), 100, 200, 1)};
        m_savesHeld = true;
    } else {
        (held == QLatin1String("courses") ? m_fetchReply : m_resumeReply).held = true;
    }
    RealLifeVideo route = makeRoute(RideTypeWeb, QStringLiteral("Web route"));
    const RealLifeVideo holder = route;
    // The spy on sent replies tells when the release has gone out; the number of change signals
    // cannot, since a dropped answer need not give one.
    QSignalSpy sent(m_server.get(), &FakeHttpServer::replySent);

    m_manager->requestCustomCoursesForRlv(route);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->heldReplyCount(), 1, waitMs);
    // Changing the profile is the whole switch: the manager is not told, and the answer still has
    // to be recognised as belonging to rider 42.
    if (switchRider)
        m_profile = FullUserProfile(
            ApiUserProfile(8, QStringLiteral("Other"), {}, true, false, {}, 1, 250, 1, false, 3, false),
            SavedUserProfile(QStringLiteral("other@example.org"), QStringLiteral("sub-8"), {}, {}, {}));
    const qsizetype before = sent.size();
    m_server->releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(sent.size() > before, waitMs);
    // The answer released, and whatever it starts, has been handled.
    QTest::qWait(200);

    QCOMPARE(int(coursesOfType(holder, Course::WebCustom).size()), webCourses);
    QCOMPARE(int(coursesOfType(holder, Course::ResumeUnfinishedRide).size()), resumeCourses);
    if (held == QLatin1String("move")) {
        // The service took the course: it leaves the store either way, and only its own
        // rider's list is asked for its number.
        QVERIFY(localCustomCoursesFor(holder).empty());
        QCOMPARE(requests("GET", fetchPath).size(), switchRider ? 1 : 2);
    }
}

void CustomCourseManagerTest::nothingIsAskedForNobody_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("signedIn");
    // Each action has a signed-in row as its counterpart: it proves that the same call does send
    // something, so that the count of 0 for nobody carries weight.
    for (const char* action : {"fetch", "add", "resume", "remove"}) {
        QTest::addRow("%s, signed in", action) << QString::fromLatin1(action) << true;
        QTest::addRow("%s, nobody", action) << QString::fromLatin1(action) << false;
    }
}

// The courses of the service and the unfinished ride are a rider's: with nobody signed in
// (after a sign-out) nothing is asked, saved or removed, nor named by a rider id of nobody;
// the route's list stays as it is, which an addition and a removal announce as always.
void CustomCourseManagerTest::nothingIsAskedForNobody()
{
    QFETCH(QString, action);
    QFETCH(bool, signedIn);
    if (!signedIn)
        m_profile = FullUserProfile();
    RealLifeVideo route = makeRoute(RideTypeWeb, QStringLiteral("Web route"));
    const Course numbered = Course::webCustom(12, QStringLiteral("Climb"), 1200, 5400, true);
    route.addCourse(numbered);
    const std::vector<Course> before = route.courses();

    if (action == QLatin1String("fetch"))
        m_manager->requestCustomCoursesForRlv(route);
    else if (action == QLatin1String("add"))
        m_manager->addCustomCourseForRlv(route, QStringLiteral("Summit"), 5400, 8000);
    else if (action == QLatin1String("resume"))
        m_manager->requestResumeCourse(route);
    else
        m_manager->deleteCustomCourseForRlv(route, numbered);

    if (signedIn) {
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount() > 0, waitMs);
        for (const HttpRequestRecord& request : m_server->requests()) {
            // The rider id may travel in the query, in the body or in the path, so a request
            // without it in one of these places passes; one that names another id there fails.
            const QString query = request.query.queryItemValue(QStringLiteral("userID"));
            const QJsonValue body = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("userID"));
            QVERIFY2(query.isEmpty() || query == QString::number(riderId), qPrintable(request.path));
            QVERIFY2(body.isUndefined() || body.toInt() == riderId, qPrintable(request.path));
            QVERIFY2(!request.path.endsWith(QStringLiteral("/-1")), qPrintable(request.path));
        }
        return;
    }
    QTest::qWait(100);
    QCOMPARE(m_server->requestCount(), 0);
    // Adding and removing announce within the call; fetching and asking for the ride stay silent.
    QCOMPARE(m_changed->size(), action == QLatin1String("add") || action == QLatin1String("remove") ? 1 : 0);
    QCOMPARE(route.courses(), before);
}

void CustomCourseManagerTest::localCoursesAreAddedAndDeleted()
{
    RealLifeVideo route = makeRoute(RideTypeRouvy, QStringLiteral("Alpe"));
    // For a route that is not from the web this does nothing: the count below is 1, from the
    // addition alone.
    m_manager->requestCustomCoursesForRlv(route);
    m_manager->addCustomCourseForRlv(route, QStringLiteral("Climb"), 1200, 5400);
    QCOMPARE(m_changed->size(), 1);
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("Alpe.custom_courses/Climb")).toDouble(), 1200.0);
    QCOMPARE(store.value(QStringLiteral("Alpe.custom_courses/Climb_end")).toDouble(), 5400.0);
    const std::vector<Course> local = coursesOfType(route, Course::LocalCustom);
    QCOMPARE(local.size(), std::size_t(1));
    QCOMPARE(local.front().id(), -1);
    QCOMPARE(local.front(), Course::localCustom(QStringLiteral("Climb"), 1200, 5400));
    // Another route of the same name, of another rider, reads the same list.
    QCOMPARE(localCustomCoursesFor(makeRoute(RideTypeRouvy, QStringLiteral("Alpe"))).size(), std::size_t(1));

    m_manager->deleteCustomCourseForRlv(route, local.front());
    QCOMPARE(m_changed->size(), 2);
    QVERIFY(coursesOfType(route, Course::LocalCustom).empty());
    // This QSettings object was created before the removal and still sees it, because objects for
    // the same settings within one process share their data.
    QVERIFY(!store.contains(QStringLiteral("Alpe.custom_courses/Climb")));
    QVERIFY(!store.contains(QStringLiteral("Alpe.custom_courses/Climb_end")));
    QTest::qWait(50);
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(m_changed->size(), 2);
}

void CustomCourseManagerTest::otherCoursesAreNotDeleted_data()
{
    QTest::addColumn<Course>("course");

    QTest::newRow("resume") << Course::resumeUnfinishedRide(900.0, 8000.0);
    QTest::newRow("whole route") << Course::named(QStringLiteral("Web route"), 8000.0);
}

void CustomCourseManagerTest::otherCoursesAreNotDeleted()
{
    QFETCH(Course, course);

    RealLifeVideo route = makeRoute(RideTypeWeb, QStringLiteral("Web route"));
    route.addCourse(course);
    // Counted after addCourse(), since makeRoute() has already put a whole-route course of this
    // name and length on the route.
    const std::size_t before = route.courses().size();
    m_manager->deleteCustomCourseForRlv(route, course);
    // The call is announced although it changes nothing, and no request follows.
    QCOMPARE(m_changed->size(), 1);
    QCOMPARE(route.courses().size(), before);
    QVERIFY(route.hasCourse(course));
    QTest::qWait(50);
    QCOMPARE(m_server->requestCount(), 0);
}

void CustomCourseManagerTest::namesRoundTripThroughTheStore_data()
{
    QTest::addColumn<QString>("routeName");
    QTest::addColumn<QString>("courseName");
    QTest::addColumn<QString>("storedKey");   // where a plain name lands; empty for escaped ones

    QTest::newRow("plain") << "Alpe" << "Climb" << "Alpe.custom_courses/Climb";
    // QSettings reads a slash in a key as a group separator, so Col/Pass stored as it is would
    // become a key Pass in a group Col.
    QTest::newRow("slash in the course") << "Alpe" << "Col/Pass" << "";
    QTest::newRow("backslash in the course") << "Alpe" << "Col\\Pass" << "";
    // Unescaped, this name would land on the key that holds the end of the neighbour Sprint, and
    // one would overwrite the other.
    QTest::newRow("ends like an end key") << "Alpe" << "Sprint_end" << "";
    // The name already looks like an escape; it must come back as it is and not as 50% ramp.
    QTest::newRow("percent sign") << "Alpe" << "50%25 ramp" << "";
    QTest::newRow("slash in the route") << "Tour/Stage 3" << "Climb" << "";
    QTest::newRow("backslash in the route") << "C:\\rides\\x" << "Climb" << "";
}

void CustomCourseManagerTest::namesRoundTripThroughTheStore()
{
    QFETCH(QString, routeName);
    QFETCH(QString, courseName);
    QFETCH(QString, storedKey);

    RealLifeVideo route = makeRoute(RideTypeGpx, routeName);
    addLocalCustomCourse(m_settings->customCourses(), route, Course::localCustom(courseName, 300, 900));
    // A neighbour whose name the escaped form must not touch.
    addLocalCustomCourse(m_settings->customCourses(), route, Course::localCustom(QStringLiteral("Sprint"), 10, 20));

    // Read for a new route object, so the courses can only come from the store and not from the
    // list the first route carries.
    const std::vector<Course> read = localCustomCoursesFor(makeRoute(RideTypeGpx, routeName));
    QStringList expected{courseName, QStringLiteral("Sprint")};
    expected.sort();
    QCOMPARE(namesOf(read), expected);
    for (const Course& course : read) {
        QVERIFY(route.hasCourse(course));
        QCOMPARE(course.type(), int(Course::LocalCustom));
    }
    QSettings store;
    if (!storedKey.isEmpty())
        QCOMPARE(store.value(storedKey).toDouble(), 300.0);
    // Only this route's group exists: no name made a group of its own or a stray key.
    const QStringList groups = store.childGroups().filter(QStringLiteral("custom_courses"));
    QCOMPARE(groups, QStringList{CustomCourseSettings::routeGroup(routeName)});
    store.beginGroup(groups.first());
    QVERIFY(store.childGroups().isEmpty());
    // Two courses with a start and an end each make 4 keys; one more would be a leftover, one
    // fewer a collision.
    QCOMPARE(store.childKeys().size(), 4);
    store.endGroup();

    // The removal has to escape the name in the same way as the addition did; otherwise it would
    // miss its keys, or take those of Sprint.
    m_manager->deleteCustomCourseForRlv(route, Course::localCustom(courseName, 300, 900));
    QCOMPARE(namesOf(localCustomCoursesFor(route)), QStringList{QStringLiteral("Sprint")});
}

QTEST_GUILESS_MAIN(CustomCourseManagerTest)
#include "tst_customcoursemanager.moc"
