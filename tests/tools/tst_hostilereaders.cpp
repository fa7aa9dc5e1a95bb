/*
 * Checks that the readers of the service's JSON answers cut overlong lists at their bounds, drop
 * records with unusable ids or distances, and pass on picture and download addresses only where
 * they may be followed. The first tests need no network: they build JSON in memory, and a table of
 * small lambdas lets one test drive many different readers through the same count-in, count-out
 * shape. The last test starts a demo service in hostile mode, fetches its answers over HTTP and
 * feeds them to the same readers. Tests that judge addresses set the API base override in the
 * environment before reading and clear it again through a scope guard, so no setting leaks into
 * the next test.
 */
#include "tools/demo-service/demoservice.h"
#include "tools/demo-service/hostileanswers.h"

#include "core/webendpoints.h"
#include "dadozarev/challenges/challengerecords.h"
#include "dadozarev/home/homerecords.h"
#include "dadozarev/training/trainingbackend.h"
#include "importer/webrideimporter.h"
#include "services/activitiesforridereply.h"
#include "services/cataloguereplies.h"
#include "services/customcoursereplies.h"
#include "services/userreply.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using velorin::demo::DemoService;
namespace apipath = velorin::network::apipath;
namespace network = velorin::network;
using velorin::dadozarev::TrainingBackend;

namespace {

// Sends one request and blocks in a local event loop until the reply finishes or 60 seconds pass.
// A timeout gives an empty array, which the JSON readers then see as an unparsable answer. The
// HTTP status is not looked at, so the body of an error answer comes back like any other.
QByteArray ask(const QUrl& base, const QByteArray& method, const QString& path, const QByteArray& body = "{}")
{
    // Declared before the reply so that it is destroyed after it; the manager is the reply's
    // parent and would otherwise delete it first, leaving the unique_ptr to delete it again.
    QNetworkAccessManager manager;
    QUrl url = base;
    url.setPath(path);
    QNetworkRequest sent(url);
    sent.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(sent, method, method == "GET" ? QByteArray() : body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so a timer still pending when this function returns
    // is dropped instead of calling into a destroyed loop.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // Entering the loop after finished has already been emitted would wait out the whole timeout.
    if (!reply->isFinished())
        loop.exec();
    return reply->isFinished() ? reply->readAll() : QByteArray();
}

// A list of count entries, each made from its index.
QJsonArray listOf(qsizetype count, const std::function<QJsonObject(int)>& entry)
{
    QJsonArray list;
    // Entries are numbered from 1, not 0, because the readers refuse an id of 0 and would then
    // keep one entry fewer than was put in. A count of 3 gives the ids 1, 2 and 3.
    for (qsizetype i = 0; i < count; ++i)
        list.append(entry(int(i) + 1));
    return list;
}

QByteArray document(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject ride(int id)
{
    return {{"rideID", id}, {"name", QStringLiteral("Ride %1").arg(id)}};
}

const RealLifeVideo& demoRoute()
{
    // Built on the first call and shared by later ones, so that the recorded-rides reader does not
    // make the route anew for each row.
    static const RealLifeVideo route = DemoService::route(DemoService::rideId);
    return route;
}

// How many entries a reader keeps of an answer whose list holds count of them.
using ListReader = std::function<qsizetype(qsizetype count)>;

// One reader under test. The function must return the number of entries kept, and the bound must
// be the most it may keep; the name becomes part of the test row's name.
struct ReaderRow {
    const char* name;
    qsizetype bound;
    ListReader read;
};

// The table is a function-local static, so it is built once and its order stays fixed. That
// matters because the data function passes a row's index and the test looks the row up again by
// it. To cover another list, add a row whose entries are valid and distinct, otherwise the count
// at the bound falls short for the wrong reason.
const std::vector<ReaderRow>& readerRows()
{
    static const std::vector<ReaderRow> rows{
        {"catalogue rides", velorin::importer::WebRideImporter::maximumRides,
         [](qsizetype count) {
             return qsizetype(velorin::importer::WebRideImporter::parseRides(QJsonDocument(listOf(count, &ride))).size());
         }},
        {"video files of a ride", velorin::importer::WebRideImporter::maximumVideoFiles,
         [](qsizetype count) {
             // The list under test sits inside a single ride. That ride needs a valid id, since
             // front() below relies on it being kept.
             QJsonObject record = ride(1);
             record.insert("videoFiles", listOf(count, [](int id) { return QJsonObject{{"fileID", id}}; }));
             return qsizetype(velorin::importer::WebRideImporter::parseRides(QJsonDocument(QJsonArray{record}))
                                  .front()
                                  .videoFiles.size());
         }},
        {"custom courses", network::CustomCourseGetReply::maximumCourses,
         [](qsizetype count) {
             const QJsonArray courses = listOf(count, [](int id) {
                 // The distances must form a real stretch, with the start at 0 or more and the end
                 // beyond it, or the reader drops the course whatever its id.
                 return QJsonObject{{"customCourseID", id}, {"startDistance", 0}, {"endDistance", 500}};
             });
             return qsizetype(network::CustomCourseGetReply::parse(document({{"Customcourses", courses}})).size());
         }},
        {"recorded rides", network::ActivitiesForRideReply::maximumActivities,
         [](qsizetype count) {
             const QJsonArray activities = listOf(count, [](int id) {
                 // Each activity covers the whole route and belongs to a different rider, so the
                 // entries differ in both activity and user id.
                 return QJsonObject{{"ActivityID", id}, {"userID", 2000 + id}, {"startDistance", 0},
                                    {"rideDistance", demoRoute().totalDistance()}, {"rideTimeSec", 600}};
             });
             // The course runs from 0 to the full length of the route, matching the distance the
             // activities above claim.
             const velorin::model::Course whole = velorin::model::Course::part(QString(), 0.0, demoRoute().totalDistance());
             return qsizetype(network::ActivitiesForRideReply::parse(document({{"Activities", activities}}), demoRoute(), whole)
                                  .size());
         }},
        {"points of interest", network::PoiReply::maximumPoints,
         [](qsizetype count) {
             const QJsonArray points = listOf(count, [](int id) {
                 return QJsonObject{{"type", "climb"}, {"meterMarker", id}, {"name", "Top"}};
             });
             return qsizetype(network::PoiReply::parse(document({{"poi", points}})).size());
         }},
        {"home feed rows", velorin::dadozarev::home::maximumFeedRows,
         [](qsizetype count) {
             const QJsonArray rows = listOf(count, [](int id) { return QJsonObject{{"rideID", id}}; });
             const auto feed = velorin::dadozarev::home::feedFrom({{"recentRides", rows}, {"news", rows}, {"challenges", rows}});
             // The same rows go into all three sections and the largest count is returned, so a
             // single section that overran its bound is enough to fail the row.
             return std::max({feed.recentRides.size(), feed.posts.size(), feed.challenges.size()});
         }},
        {"challenge cards", velorin::dadozarev::challenges::maximumBandCards,
         [](qsizetype count) {
             const QJsonArray cards = listOf(count, [](int id) { return QJsonObject{{"id", id}}; });
             const auto bands = velorin::dadozarev::challenges::bandsFrom({{"live", cards}, {"upcoming", cards}, {"past", cards}},
                                                                           QDate(2026, 3, 1));
             return std::max({bands.live.size(), bands.upcoming.size(), bands.past.size()});
         }},
        {"challenge rides and board rows", velorin::dadozarev::challenges::maximumDetailRows,
         [](qsizetype count) {
             const QJsonArray rows = listOf(count, [](int id) { return QJsonObject{{"rideID", id}, {"rank", id}}; });
             // The ride list and both boards get the same rows, so one bound is tried on three
             // lists in one call.
             const QJsonObject boards{{"fastest", QJsonObject{{"entries", rows}}}, {"distance", QJsonObject{{"entries", rows}}}};
             const auto detail = velorin::dadozarev::challenges::detailFrom({{"rides", rows}, {"leaderboards", boards}},
                                                                             QDate(2026, 3, 1), {});
             return std::max({detail.rides.size(), detail.fastest.value("entries").toList().size(),
                              detail.distance.value("entries").toList().size()});
         }},
        {"the rider's sessions", TrainingBackend::maximumListEntries,
         [](qsizetype count) {
             const QJsonArray sessions = listOf(count, [](int id) { return QJsonObject{{"sessionID", id}, {"week", 1}}; });
             TrainingBackend::WorkoutCache cache;
             const auto plan = TrainingBackend::riderPlanFromReply(
                 {{"training", QJsonObject{{"name", "Plan"}, {"sessions", sessions}}}}, {}, QDate(2026, 3, 1), cache, 200);
             // A reply that yields no plan counts as -1, which matches no bound, so it fails the
             // row instead of passing for an empty list.
             return plan ? plan->sessions.size() : -1;
         }},
        {"a plan's weeks", TrainingBackend::maximumListEntries,
         [](qsizetype count) {
             // Each entry carries nothing but its week number, so the count rests on the list's
             // length alone.
             const QJsonArray weeks = listOf(count, [](int id) { return QJsonObject{{"week", id}}; });
             TrainingBackend::WorkoutCache cache;
             const auto view
                 = TrainingBackend::planViewFromReply({{"plan", QJsonObject{{"name", "Plan"}, {"schedule", weeks}}}}, {}, cache, 200);
             return view ? view->weeks.size() : -1;
         }},
        {"a plan's workouts", TrainingBackend::maximumListEntries,
         [](qsizetype count) {
             const QJsonArray workouts = listOf(count, [](int id) {
                 return QJsonObject{{"workoutID", id}, {"name", "W"}, {"steps", QJsonArray{}}};
             });
             TrainingBackend::WorkoutCache cache;
             // The returned view is ignored here: the workouts end up in the cache passed in, and
             // its size is what the bound applies to. Each needs its own workoutID to add an
             // entry.
             TrainingBackend::planViewFromReply({{"plan", QJsonObject{{"name", "Plan"}}}, {"workouts", workouts}}, {}, cache, 200);
             return qsizetype(cache.size());
         }},
    };
    return rows;
}

} // namespace

class HostileReadersTest : public QObject {
    Q_OBJECT

private slots:
    void readsNoMoreOfAListThanItsPageShows_data();
    void readsNoMoreOfAListThanItsPageShows();
    void refusesRecordsWithoutAnIdOfTheirOwn();
    void showsPicturesOnlyFromWebAddresses_data();
    void showsPicturesOnlyFromWebAddresses();
    void hostileAnswersStayInTheirBounds_data();
    void hostileAnswersStayInTheirBounds();
};

// Gives every reader two rows, one with exactly its bound of entries and one with a single entry
// more. The index travels as a plain int, which Qt Test can store without registering a type for
// the table's rows.
void HostileReadersTest::readsNoMoreOfAListThanItsPageShows_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<bool>("beyond");
    for (int i = 0; i < int(readerRows().size()); ++i) {
        QTest::addRow("%s at the bound", readerRows()[size_t(i)].name) << i << false;
        QTest::addRow("%s beyond it", readerRows()[size_t(i)].name) << i << true;
    }
}

void HostileReadersTest::readsNoMoreOfAListThanItsPageShows()
{
    QFETCH(int, reader);
    QFETCH(bool, beyond);
    const ReaderRow& row = readerRows()[size_t(reader)];
    // Both cases expect exactly the bound. With a bound of 50, a list of 50 must be kept whole,
    // which catches a cut made one too early, and a list of 51 must come back as 50, which catches
    // a missing cut as well as a reader that throws the whole list away.
    QCOMPARE(row.read(row.bound + (beyond ? 1 : 0)), row.bound);
}

// Feeds lists that mix good records with bad ones, and checks that the bad ones are dropped singly
// without taking their neighbours along.
void HostileReadersTest::refusesRecordsWithoutAnIdOfTheirOwn()
{
    // Ids of 0 and -1, and one twice: what is kept, kept once.
    const QJsonArray rides{ride(5), ride(0), ride(-1), ride(5), ride(6)};
    std::vector<int> rideIds;
    for (const auto& kept : velorin::importer::WebRideImporter::parseRides(QJsonDocument(rides)))
        rideIds.push_back(kept.rideId);
    // Compared without sorting, so the reader must also keep the order of arrival: 5, 0, -1, 5, 6
    // becomes 5, 6.
    QCOMPARE(rideIds, (std::vector<int>{5, 6}));

    const auto course = [](int id, double start, double end) {
        return QJsonObject{{"customCourseID", id}, {"courseName", "C"}, {"startDistance", start}, {"endDistance", end}};
    };
    // Of these, 0 and -1 fail on the id, the second 7 repeats one already seen, 8 starts below
    // zero, 9 has no length (500 to 500) and 10 ends before it starts (600 to 100). That leaves 7
    // and 11.
    const QJsonArray courses{course(7, 0, 500),  course(0, 0, 500),   course(-1, 0, 500), course(7, 100, 600),
                             course(8, -10, 500), course(9, 500, 500), course(10, 600, 100), course(11, 250, 1000)};
    std::vector<int> courseIds;
    for (const auto& kept : network::CustomCourseGetReply::parse(document({{"Customcourses", courses}})))
        courseIds.push_back(kept.id());
    // Sorted first because the order of the courses is not part of what is checked here.
    std::sort(courseIds.begin(), courseIds.end());
    QCOMPARE(courseIds, (std::vector<int>{7, 11}));
}

// Https is accepted for any host, while plain http passes only for the host that the test sets as
// the API base. Other schemes and relative addresses must come out empty.
void HostileReadersTest::showsPicturesOnlyFromWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    QTest::newRow("https") << QStringLiteral("https://static.example/p.jpg") << true;
    QTest::newRow("http to the service") << QStringLiteral("http://127.0.0.1:47800/p.jpg") << true;
    QTest::newRow("http elsewhere") << QStringLiteral("http://other-host.invalid/p.jpg") << false;
    QTest::newRow("file") << QStringLiteral("file:///tmp/velorinox-hostile/p.jpg") << false;
    QTest::newRow("data") << QStringLiteral("data:image/png;base64,iVBORw0KGgo=") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("relative") << QStringLiteral("../hostile/relative.jpg") << false;
}

void HostileReadersTest::showsPicturesOnlyFromWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, shown);
    qputenv(network::apiBaseOverrideVariable, "http://127.0.0.1:47800");
    // A failing QCOMPARE returns from the function at once, so the variable is cleared by a guard
    // rather than by a last statement that might not be reached.
    const auto unset = qScopeGuard([] { qunsetenv(network::apiBaseOverrideVariable); });
    // The pages load what they are given by its address themselves.
    const QJsonObject withPicture{{"imageUrl", address}, {"challengeID", 12}, {"rideID", 1}, {"title", "T"}};
    namespace home = velorin::dadozarev::home;
    // A refused address is expected as an empty string; the row itself is still made, just without
    // a picture.
    const QString expected = shown ? address : QString();
    QCOMPARE(home::recentRideRow(withPicture).value("imageUrl").toString(), expected);
    QCOMPARE(home::challengeRow(withPicture).value("imageUrl").toString(), expected);
    QCOMPARE(home::postRow(withPicture).value("imageUrl").toString(), expected);
    QCOMPARE(home::articleMap(withPicture).value("imageUrl").toString(), expected);
    QCOMPARE(velorin::dadozarev::challenges::challengeCard(withPicture, "live", QDate(2026, 3, 1)).value("imageUrl").toString(),
             expected);
}

// Each seed is its own row, so a failure names the seed and that one row can be run again alone.
void HostileReadersTest::hostileAnswersStayInTheirBounds_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Runs the readers over whole answers from the demo service. What the answers hold depends on the
// seed, so apart from the rider's id the checks state limits and not exact values.
void HostileReadersTest::hostileAnswersStayInTheirBounds()
{
    QFETCH(quint32, seed);
    DemoService service;
    service.setHostile(seed);
    // The service has to be listening before its base address is read for the override and the
    // requests below.
    QVERIFY(service.listen());
    // The service's own host, the one plain http may go to.
    qputenv(network::apiBaseOverrideVariable, service.baseUrl().toString().toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv(network::apiBaseOverrideVariable); });
    const QUrl base = service.baseUrl();

    const auto profile = network::UserReply::parse(ask(base, "POST", apipath::login));
    QCOMPARE(profile.userId(), DemoService::riderId);
    // An FTP is either 0 or within 25 to 700: 0, 25 and 700 pass, while 24 and 701 fail.
    QVERIFY(profile.ftp() == 0 || (profile.ftp() >= 25 && profile.ftp() <= 700));

    const auto rides = velorin::importer::WebRideImporter::parseRides(
        QJsonDocument::fromJson(ask(base, "POST", apipath::rideSearch)));
    QVERIFY(qsizetype(rides.size()) <= velorin::importer::WebRideImporter::maximumRides);
    QSet<int> rideIds;
    for (const auto& read : rides) {
        QVERIFY(read.rideId > 0);
        // A repeated id must have been dropped by the reader, so seeing one twice across the kept
        // rides is a failure.
        QVERIFY(!rideIds.contains(read.rideId));
        rideIds.insert(read.rideId);
        QVERIFY(qsizetype(read.videoFiles.size()) <= velorin::importer::WebRideImporter::maximumVideoFiles);
    }

    // Every address the program would fetch from.
    for (const QUrl& root : network::ControlFilesReply::parse(ask(base, "POST", apipath::controlFiles)))
        QVERIFY2(network::isFollowableAddress(root), qPrintable(root.toString()));
    for (const auto& server : network::DownloadsServerReply::parse(ask(base, "GET", apipath::downloadServers)))
        QVERIFY(server.baseUrl().isEmpty() || network::isFollowableAddress(server.baseUrl()));
    const VideoInformation requested = VideoInformation::fromVideoFile(10, 1280, QStringLiteral("h264"), 30, 4000, 0, 0);
    // The request body asks for file 10, the same id the requested description above was made
    // with.
    const VideoInformation video
        = network::VideoFileReply::parse(ask(base, "POST", apipath::videoFiles, R"({"videofileID":10})"), requested);
    // An answer that gives no valid video is an accepted outcome; the addresses are checked only
    // when there is one to use.
    if (video.isValid()) {
        QVERIFY(network::isFollowableAddress(video.url()));
        QVERIFY(video.hashFileUrl().isEmpty() || network::isFollowableAddress(video.hashFileUrl()));
    }

    const auto downloads = network::DownloadsReply::parse(ask(base, "GET", QString::fromLatin1(apipath::preDownloads).arg(1001)));
    QVERIFY(qsizetype(downloads.preDownloads.size()) <= network::DownloadsReply::maximumPreDownloads);
    QVERIFY(qsizetype(network::PoiReply::parse(ask(base, "GET", QString::fromLatin1(apipath::ridePois).arg(18))).size())
            <= network::PoiReply::maximumPoints);
    // Goes through several rides, since both courses and activities are asked for per ride, and
    // the activities are read against that ride's own route.
    for (int rideId = 1; rideId <= 6; ++rideId) {
        const auto courses
            = network::CustomCourseGetReply::parse(ask(base, "GET", QStringLiteral("/api/customcourse/%1").arg(rideId)));
        QVERIFY(qsizetype(courses.size()) <= network::CustomCourseGetReply::maximumCourses);
        for (const auto& course : courses)
            QVERIFY(course.id() > 0 && course.startDistance() >= 0.0 && course.endDistance() > course.startDistance());
        const RealLifeVideo route = DemoService::route(rideId);
        const auto activities = network::ActivitiesForRideReply::parse(
            ask(base, "GET", QString::fromLatin1(apipath::rideActivities).arg(rideId)), route,
            velorin::model::Course::part(QString(), 0.0, route.totalDistance()));
        QVERIFY(qsizetype(activities.size()) <= network::ActivitiesForRideReply::maximumActivities);
    }

    // If the answer is not JSON or lacks the "home" object, Qt's accessors give an empty object,
    // so the reader is still called, with nothing in it.
    const auto feed = velorin::dadozarev::home::feedFrom(
        QJsonDocument::fromJson(ask(base, "GET", apipath::home)).object().value("home").toObject());
    // No picture is fine; one that is present must be followable. A row that is not a map reads as
    // having no picture.
    const auto pictureFollowable = [](const QVariant& row) {
        const QString address = row.toMap().value("imageUrl").toString();
        return address.isEmpty() || network::isFollowableAddress(QUrl(address));
    };
    for (const QVariantList& rows : {feed.recentRides, feed.posts, feed.challenges}) {
        QVERIFY(rows.size() <= velorin::dadozarev::home::maximumFeedRows);
        QVERIFY(std::all_of(rows.begin(), rows.end(), pictureFollowable));
    }
    const auto bands = velorin::dadozarev::challenges::bandsFrom(
        QJsonDocument::fromJson(ask(base, "GET", apipath::challenges)).object().value("challenges").toObject(),
        QDate::currentDate());
    for (const QVariantList& cards : {bands.live, bands.upcoming, bands.past}) {
        QVERIFY(cards.size() <= velorin::dadozarev::challenges::maximumBandCards);
        QVERIFY(std::all_of(cards.begin(), cards.end(), pictureFollowable));
    }
    // One challenge from each band, so that live, upcoming and past details all go through the
    // reader.
    for (const int id : {DemoService::liveChallengeId, DemoService::upcomingChallengeId, DemoService::pastChallengeId}) {
        const auto detail = velorin::dadozarev::challenges::detailFrom(
            QJsonDocument::fromJson(ask(base, "GET", QString::fromLatin1(apipath::challenge).arg(id))).object().value("challenge").toObject(),
            QDate::currentDate(), {});
        QVERIFY(detail.rides.size() <= velorin::dadozarev::challenges::maximumDetailRows);
    }
    TrainingBackend::WorkoutCache cache;
    const auto plan = TrainingBackend::riderPlanFromReply(QJsonDocument::fromJson(ask(base, "GET", apipath::training)).object(),
                                                          {}, QDate::currentDate(), cache, 200);
    if (plan)
        QVERIFY(plan->sessions.size() <= TrainingBackend::maximumListEntries);
    // Checked outside the condition above, because the bound on cached workouts has to hold
    // whether or not a plan was read.
    QVERIFY(qsizetype(cache.size()) <= TrainingBackend::maximumListEntries);
}

// Supplies main() with an application object, which the event loops and network requests in these
// tests need.
QTEST_MAIN(HostileReadersTest)
#include "tst_hostilereaders.moc"
