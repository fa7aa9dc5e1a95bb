/*
 * Checks how the reply classes turn the service's JSON into values, above all when the answer is
 * malformed, incomplete or of the wrong type. Most tests hand a body straight to a static parse
 * function and compare the result, with rows supplied by the matching _data function. The last
 * three test functions instead fetch from a local FakeHttpServer through NetworkAccessManager, and
 * wait in an event loop until the reply objects have finished. They show that values appear only
 * after a successful transfer, that a failed one leaves the initial values, and that an oversized
 * answer is not read.
 */
#include "core/networkaccessmanager.h"
#include "core/refusedvalues.h"
#include "core/webendpoints.h"
#include "services/activitiesforridereply.h"
#include "services/activityreplies.h"
#include "services/cataloguereplies.h"
#include "services/customcoursereplies.h"
#include "services/jsonreplies.h"
#include "services/userreply.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velorin::network;
using velorin::model::Course;
using velorin::model::DownloadRegion;
using velorin::model::DownloadTestServer;
using velorin::model::PointOfInterest;
using velorin::model::PreDownload;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::LogCapture;

namespace {

// Only the second profile entry depends on the length, so it is what sets how long the route is.
// The id 12 and the title come back in activitiesOfTheCourse(), which compares against them.
RealLifeVideo route(double length)
{
    RideInformation info("web.vlrt", "Web route", "", RideTypeWeb);
    info.id = 12;
    return RealLifeVideo(info, {}, {}, {},
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(length, 0.0, 100.0)}), {}, {}, {});
}

// The logging category of the replies, under which the captured messages are looked up.
const QString network = QStringLiteral("velorinox.network");

} // namespace

// Has no members: each test builds its own server, manager and log capture. Two things live longer
// than a test function, the environment variable set in refusesAddressesOffTheWeb() and the record
// of refusals cleared in the last test, and both are reset where they are used.
class RepliesTest : public QObject {
    Q_OBJECT

private slots:
    void genericReplies_data();
    void genericReplies();
    void controlFiles_data();
    void controlFiles();
    void downloadServers();
    void refusesAddressesOffTheWeb_data();
    void refusesAddressesOffTheWeb();
    void preDownloads_data();
    void preDownloads();
    void videoFile_data();
    void videoFile();
    void resumableRide_data();
    void resumableRide();
    void pointsOfInterest();
    void customCourses_data();
    void customCourses();
    void userReply_data();
    void userReply();
    void activityTrace_data();
    void activityTrace();
    void activitiesOfTheCourse();
    void savedActivityId_data();
    void savedActivityId();
    void replyObjectsReadTheirTransfer();
    void failedTransferLeavesInitialValues();
    void anAnswerBeyondAnyTheServiceGivesIsNone_data();
    void anAnswerBeyondAnyTheServiceGivesIsNone();
};

// The column "whole" is what JsonReply gives, and "home" is what both HomeReply and PostReply
// give. One column can serve the two because each row has equal content under both keys, or no
// object under either. A warning is due only if the body as a whole is no JSON object; a missing
// key or one of the wrong type quietly gives an empty object.
void RepliesTest::genericReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QJsonObject>("whole");
    QTest::addColumn<QJsonObject>("home");
    QTest::addColumn<bool>("warned");
    const QJsonObject feed{{"items", QJsonArray{1, 2}}};
    QTest::newRow("object with home and post")
        << QByteArray(R"({"home":{"items":[1,2]},"post":{"items":[1,2]}})")
        << QJsonObject{{"home", feed}, {"post", feed}} << feed << false;
    QTest::newRow("object without the key") << QByteArray(R"({"other":1})") << QJsonObject{{"other", 1}} << QJsonObject()
                                            << false;
    QTest::newRow("home not an object") << QByteArray(R"({"home":[1],"post":3})")
                                        << QJsonObject{{"home", QJsonArray{1}}, {"post", 3}} << QJsonObject() << false;
    QTest::newRow("array") << QByteArray("[1,2]") << QJsonObject() << QJsonObject() << true;
    QTest::newRow("not json") << QByteArray("<html>") << QJsonObject() << QJsonObject() << true;
    QTest::newRow("empty") << QByteArray() << QJsonObject() << QJsonObject() << true;
}

void RepliesTest::genericReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(QJsonObject, whole);
    QFETCH(QJsonObject, home);
    QFETCH(bool, warned);
    LogCapture logs;
    QCOMPARE(JsonReply::parse(body), whole);
    QCOMPARE(HomeReply::parse(body), home);
    QCOMPARE(PostReply::parse(body), home);
    // Counted rather than searched for, so a message logged twice fails too. Each class has to
    // warn under its own name.
    QCOMPARE(logs.count(QtWarningMsg, network, QStringLiteral("JsonReply: unexpected response:")), warned ? 1 : 0);
    QCOMPARE(logs.count(QtWarningMsg, network, QStringLiteral("HomeReply: unexpected response:")), warned ? 1 : 0);
    QCOMPARE(logs.count(QtWarningMsg, network, QStringLiteral("PostReply: unexpected response:")), warned ? 1 : 0);
}

// The expected address is the location, one question mark and the key. One leading question mark
// of the key is dropped first, so both "?sv=1" and "sv=2" join cleanly.
void RepliesTest::controlFiles_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("urls");
    QTest::newRow("query with and without ?")
        << QByteArray(R"({"ControlFiles":[{"LocationURL":"https://store.example/eu/cf","SASKey":"?sv=1&sig=a%2Bb"},
                                          {},
                                          {"LocationURL":"https://store.example/us/cf","SASKey":"sv=2&sig=c"}]})")
        << QStringList{"https://store.example/eu/cf?sv=1&sig=a%2Bb", "https://store.example/us/cf?sv=2&sig=c"};
    QTest::newRow("only one ? goes") << QByteArray(R"({"ControlFiles":[{"LocationURL":"https://s.example/a","SASKey":"??x=1"}]})")
                                    << QStringList{"https://s.example/a??x=1"};
    QTest::newRow("no array") << QByteArray(R"({"Files":[]})") << QStringList();
    // Text after the closing brace makes the whole document invalid, so even the entry that is
    // complete is not used.
    QTest::newRow("trailing garbage") << QByteArray(R"({"ControlFiles":[{"LocationURL":"https://s.example/a"}]} x)")
                                      << QStringList();
    QTest::newRow("not an object") << QByteArray(R"([{"LocationURL":"https://s.example/a"}])") << QStringList();
}

void RepliesTest::controlFiles()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, urls);
    QStringList parsed;
    // The fully encoded form keeps %2B as it is. A signature in which it became a plus sign would
    // be a different one.
    for (const QUrl& url : ControlFilesReply::parse(body))
        parsed.append(url.toString(QUrl::FullyEncoded));
    QCOMPARE(parsed, urls);
}

// An empty object is left out, but one with only a RegionID stays, so three of the four entries
// remain. Of an address just scheme, host and port are kept: path and query of the Frankfurt entry
// are gone. The region has to be a number, though 3.7 still names one.
void RepliesTest::downloadServers()
{
    const QByteArray body = R"({"servers":[
        {"RegionID":1,"LocationName":"Frankfurt","LocationURL":"https://eu.cdn.example:8443/base/x?sig=1"},
        {},
        {"RegionID":"2","LocationName":"Virginia","LocationURL":"https://us.cdn.example"},
        {"RegionID":3.7}]})";
    const std::vector<DownloadTestServer> servers = DownloadsServerReply::parse(body);
    QCOMPARE(servers.size(), std::size_t(3));
    QCOMPARE(servers[0], DownloadTestServer(1, QStringLiteral("Frankfurt"), QStringLiteral("https://eu.cdn.example:8443")));
    QCOMPARE(servers[1].region(), DownloadRegion::None);   // a text is no number
    QCOMPARE(servers[1].baseUrl(), QUrl(QStringLiteral("https://us.cdn.example")));
    QCOMPARE(servers[2].region(), DownloadRegion::AustraliaNewZealand);
    QVERIFY(DownloadsServerReply::parse("[]").empty());
}

void RepliesTest::refusesAddressesOffTheWeb_data()
{
    // An address each reply hands the program to fetch from: the control files, the speed
    // test's download, a video and its hash list.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("kept");
    QTest::newRow("https") << QStringLiteral("https://cdn.example:8443/v") << true;
    // Plain http is accepted here only because the test makes this very host and port the address
    // of the service.
    QTest::newRow("http to the service") << QStringLiteral("http://127.0.0.1:47800/v") << true;
    QTest::newRow("http elsewhere") << QStringLiteral("http://other-host.invalid/v") << false;
    QTest::newRow("file") << QStringLiteral("file:///tmp/velorinox-hostile/v") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://other-host.invalid/v") << false;
    QTest::newRow("data") << QStringLiteral("data:text/html;base64,PHA+") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("relative") << QStringLiteral("../hostile/relative") << false;
}

void RepliesTest::refusesAddressesOffTheWeb()
{
    QFETCH(QString, address);
    QFETCH(bool, kept);
    // The service's own host, which plain http may go to.
    qputenv(apiBaseOverrideVariable, "http://127.0.0.1:47800");
    // A failing QCOMPARE or QVERIFY returns at once. The guard unsets the variable on that way out
    // too, so later tests do not run with it.
    const auto unset = qScopeGuard([] { qunsetenv(apiBaseOverrideVariable); });
    const QJsonValue text(address);

    const QJsonObject location{{"LocationURL", text}, {"SASKey", "sv=1"}};
    const auto roots = ControlFilesReply::parse(QJsonDocument(QJsonObject{{"ControlFiles", QJsonArray{location}}}).toJson());
    QCOMPARE(roots.size(), std::size_t(kept ? 1 : 0));

    const QJsonObject server{{"RegionID", 1}, {"LocationName", "Frankfurt"}, {"LocationURL", text}};
    const auto servers = DownloadsServerReply::parse(QJsonDocument(QJsonObject{{"servers", QJsonArray{server}}}).toJson());
    QCOMPARE(servers.size(), std::size_t(kept ? 1 : 0));

    const VideoInformation requested = VideoInformation::fromVideoFile(901, 1280, QStringLiteral("h264"), 30, 8000, 0, 80);
    // Takes both addresses of a video as parameters. The tested one is put in one place at a time
    // with a good one in the other, so a refusal can only be due to the tested one.
    const auto videoFile = [](const QJsonValue& video, const QJsonValue& hashes) {
        const QJsonObject file{{"fileName", video}, {"HashFileURL", hashes}, {"resolution", 1280}, {"serverID", 4}};
        return QJsonDocument(QJsonObject{{"videoFile", QJsonArray{file}}}).toJson();
    };
    const QJsonValue good(QStringLiteral("https://cdn.example/v/1.mp4"));
    QCOMPARE(VideoFileReply::parse(videoFile(text, good), requested).isValid(), kept);
    QCOMPARE(VideoFileReply::parse(videoFile(good, text), requested).isValid(), kept);
}

// The flag tells an empty list from no list at all: both have 0 rows, but only the first is an
// answer about the downloads.
void RepliesTest::preDownloads_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hasList");
    QTest::addColumn<int>("rows");
    QTest::newRow("rows") << QByteArray(R"({"downloadedRides":[
        {"downloadedRideID":31,"rideID":123,"rideName":"Alpe","videoFileID":1234,"computerID":"abc","shared":1},
        7,
        {"rideName":5,"shared":0}]})") << true << 3;
    QTest::newRow("empty list") << QByteArray(R"({"downloadedRides":[]})") << true << 0;
    QTest::newRow("no list") << QByteArray(R"({"error":"busy"})") << false << 0;
    QTest::newRow("list not an array") << QByteArray(R"({"downloadedRides":{}})") << false << 0;
    QTest::newRow("not json") << QByteArray("busy") << false << 0;
}

void RepliesTest::preDownloads()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, hasList);
    QFETCH(int, rows);
    const DownloadsReply::Result result = DownloadsReply::parse(body);
    QCOMPARE(result.hasList, hasList);
    QCOMPARE(int(result.preDownloads.size()), rows);
    // Only the first data row has elements to look at; in the others indexing would go past the
    // end.
    if (rows == 3) {
        // The number 1 under "shared" becomes true.
        QCOMPARE(result.preDownloads[0], PreDownload(31, 123, QStringLiteral("Alpe"), 1234, true, QStringLiteral("abc")));
        // Not an object: a row of zeros.
        QCOMPARE(result.preDownloads[1], PreDownload(0, 0, {}, 0, false, {}));
        QVERIFY(result.preDownloads[1].isValid());
        // A ride name that is a number is no text and reads as empty.
        QCOMPARE(result.preDownloads[2], PreDownload(0, 0, {}, 0, false, {}));
    }
}

// The body is a template in which each row fills in resolution and key. A positive resolution of
// the answer wins, with its fraction cut off, so 1920.9 gives 1920. Zero or a negative one falls
// back to the request's: "-1" with 1280 asked for gives 1280. The key is read as pairs of
// hexadecimal digits, other characters are skipped, and a last digit without a partner is dropped,
// so "a" gives no byte.
void RepliesTest::videoFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requestedResolution");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QByteArray>("key");
    const QByteArray file = R"({"videoFile":[{"fileName":"https://cdn.example/v/1.mp4","resolution":%RES%,
        "HashFileURL":"https://cdn.example/v/1.hash","serverID":4,"LocationName":"Frankfurt",
        "encryption_key":"%KEY%"},{"fileName":"ignored"}]})";
    const auto body = [&file](const char* resolution, const char* key) {
        return QByteArray(file).replace("%RES%", resolution).replace("%KEY%", key);
    };
    // The length is given because the key starts with a zero byte, at which a plain C string would
    // end.
    QTest::newRow("answer's resolution") << body("3840", "00ff10") << 1920 << true << 3840 << QByteArray("\x00\xff\x10", 3);
    QTest::newRow("0 takes the request's") << body("0", "ABCDEF") << 1920 << true << 1920 << QByteArray("\xab\xcd\xef");
    QTest::newRow("both 0") << body("0", "") << 0 << true << 0 << QByteArray();
    QTest::newRow("negative takes the request's") << body("-1", "aB:cD") << 1280 << true << 1280 << QByteArray("\xab\xcd");
    QTest::newRow("fraction") << body("1920.9", "a") << 0 << true << 1920 << QByteArray();
    // Digits of other scripts are no hexadecimal digits, whatever their code's low byte.
    QTest::newRow("Arabic-Indic digit skipped") << body("0", "0١ab") << 0 << true << 0 << QByteArray("\x0a");
    // Here "ab1" is left, which gives ab and drops the 1.
    QTest::newRow("Devanagari digit skipped") << body("0", "a०b1") << 0 << true << 0 << QByteArray("\xab");
    // Resolution and key of the invalid rows are fillers: the test returns before it compares
    // them.
    QTest::newRow("empty array") << QByteArray(R"({"videoFile":[]})") << 1920 << false << -1 << QByteArray();
    QTest::newRow("not an object") << QByteArray("[]") << 1920 << false << -1 << QByteArray();
}

void RepliesTest::videoFile()
{
    QFETCH(QByteArray, body);
    QFETCH(int, requestedResolution);
    QFETCH(bool, valid);
    QFETCH(int, resolution);
    QFETCH(QByteArray, key);
    // Differs from the answer in what the answer sets, and carries values the answer lacks. The id
    // 901, frame rate and saturation must pass through to the result, while the mark for a
    // download already present must not, as this video now comes from an address.
    const VideoInformation requested
        = VideoInformation::fromVideoFile(901, requestedResolution, QStringLiteral("h264"), 29.97, 8000, 5000000, 80)
              .withPreDownloaded();
    LogCapture logs;
    const VideoInformation result = VideoFileReply::parse(body, requested);
    QCOMPARE(result.isValid(), valid);
    if (!valid)
        return;
    QCOMPARE(result.url(), QUrl(QStringLiteral("https://cdn.example/v/1.mp4")));
    QCOMPARE(result.hashFileUrl(), QUrl(QStringLiteral("https://cdn.example/v/1.hash")));
    QCOMPARE(result.serverId(), 4);
    QCOMPARE(result.locationName(), QStringLiteral("Frankfurt"));
    QCOMPARE(result.resolution(), resolution);
    QCOMPARE(result.encryptionKey(), key);
    QVERIFY(!result.preDownloaded());
    QCOMPARE(result.videoFileId(), 901);
    QCOMPARE(result.frameRate(), 29.97);
    QCOMPARE(result.saturation(), 80);
    QVERIFY(logs.contains(QtDebugMsg, network, QStringLiteral("VideoFileReply")));
    // The key must not reach the log in hexadecimal, whether in small or capital letters.
    for (const LogCapture::Entry& entry : logs.entries()) {
        // An empty text is contained in every message, so a row without a key would always fail.
        if (!key.isEmpty())
            QVERIFY(!entry.message.contains(QString::fromLatin1(key.toHex()), Qt::CaseInsensitive));
    }
}

// A ride can be resumed if it is not marked as completed and ended at 0 or later, but more than
// 100 m before the end of the route. With 1000 m the bound is 900: 899.5 is resumable, 900 is not.
// A missing "fullride" counts as not completed, whereas a missing or non-numeric end distance
// rules the ride out. Each refusal goes with the distance -1.
void RepliesTest::resumableRide_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<double>("routeLength");
    QTest::addColumn<bool>("resumable");
    QTest::addColumn<double>("endDistance");
    QTest::newRow("at the bound") << QByteArray(R"({"Ride":[{"fullride":0,"EndDistance":950}]})") << 1000.0 << false << -1.0;
    QTest::newRow("just inside") << QByteArray(R"({"Ride":[{"fullride":0,"EndDistance":899.5}]})") << 1000.0 << true << 899.5;
    QTest::newRow("exactly 100 m short") << QByteArray(R"({"Ride":[{"EndDistance":900}]})") << 1000.0 << false << -1.0;
    QTest::newRow("completed") << QByteArray(R"({"Ride":[{"fullride":1,"EndDistance":100}]})") << 1000.0 << false << -1.0;
    QTest::newRow("at the start") << QByteArray(R"({"Ride":[{"EndDistance":0}]})") << 1000.0 << true << 0.0;
    QTest::newRow("no end distance") << QByteArray(R"({"Ride":[{}]})") << 1000.0 << false << -1.0;
    QTest::newRow("negative end distance") << QByteArray(R"({"Ride":[{"EndDistance":-20}]})") << 1000.0 << false << -1.0;
    QTest::newRow("end distance a text") << QByteArray(R"({"Ride":[{"EndDistance":"50"}]})") << 1000.0 << false << -1.0;
    // The second ride would qualify with its 20 m, but a completed first ride settles the matter.
    QTest::newRow("only the first ride counts")
        << QByteArray(R"({"Ride":[{"fullride":1,"EndDistance":10},{"EndDistance":20}]})") << 1000.0 << false << -1.0;
    QTest::newRow("empty array") << QByteArray(R"({"Ride":[]})") << 1000.0 << false << -1.0;
    QTest::newRow("not an object") << QByteArray("null") << 1000.0 << false << -1.0;
}

void RepliesTest::resumableRide()
{
    QFETCH(QByteArray, body);
    QFETCH(double, routeLength);
    QFETCH(bool, resumable);
    QFETCH(double, endDistance);
    const ResumeRideReply::Result result = ResumeRideReply::parse(body, routeLength);
    QCOMPARE(result.hasResumableRide, resumable);
    QCOMPARE(result.endDistance, endDistance);
}

// Of four entries two are kept. The empty object and the plain text are dropped, while an unknown
// type stays as a point without a type, keeping its title.
void RepliesTest::pointsOfInterest()
{
    LogCapture logs;
    const std::vector<PointOfInterest> points = PoiReply::parse(R"({"poi":[
        {"type":"climb","meterMarker":1200.5,"name":"Col","description":"Steep","duration":12},
        {},
        {"type":"volcano","meterMarker":300,"name":"Etna"},
        "text"]})");
    QCOMPARE(points.size(), std::size_t(2));
    QCOMPARE(points[0], PointOfInterest(PointOfInterest::Climb, 1200.5, QStringLiteral("Col"), QStringLiteral("Steep"), 12));
    QCOMPARE(points[1].type(), int(PointOfInterest::None));
    QCOMPARE(points[1].title(), QStringLiteral("Etna"));
    // Logged under another category than the replies' own, so the constant above does not fit
    // here.
    QVERIFY(logs.contains(QtWarningMsg, QStringLiteral("velorinox.util"), QStringLiteral("Unknown POI type volcano")));
    QVERIFY(PoiReply::parse(R"({"poi":{}})").empty());
}

// The answer is unsorted on purpose. Public courses come first and private ones after them, each
// part by name, and the entry that is no object is left out. B stands before b although the answer
// lists b first, so the two are not merely left in the order of arrival.
void RepliesTest::customCourses_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("public first, then names")
        << QByteArray(R"({"Customcourses":[
            {"customCourseID":3,"courseName":"b","startDistance":10,"endDistance":20,"private":1},
            {"customCourseID":4,"courseName":"Z","startDistance":0,"endDistance":5,"private":0},
            7,
            {"customCourseID":5,"courseName":"B","startDistance":0,"endDistance":5,"private":1},
            {"customCourseID":6,"courseName":"A","startDistance":0,"endDistance":5,"private":true}]})")
        << QStringList{"A", "Z", "B", "b"};
    QTest::newRow("no array") << QByteArray(R"({"courses":[]})") << QStringList();
    QTest::newRow("not json") << QByteArray("nope") << QStringList();
}

void RepliesTest::customCourses()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, order);
    const std::vector<Course> courses = CustomCourseGetReply::parse(body);
    QStringList names;
    for (const Course& course : courses) {
        names.append(course.name());
        QVERIFY(course.isWebCustom());
    }
    QCOMPARE(names, order);
    // front() and back() need at least one element, and two of the rows expect none.
    if (!courses.empty()) {
        // The last one in the order is the private course b, which was first in the answer.
        const Course& b = courses.back();
        QCOMPARE(b.id(), 3);
        QCOMPARE(b.startDistance(), 10.0);
        QCOMPARE(b.endDistance(), 20.0);
        QVERIFY(b.isPrivate());
        QVERIFY(!courses.front().isPrivate());   // "private": true is not the number 1
    }
}

// The user must come as a list, of which the first entry is taken. A bare object under "user", an
// empty list and a body that is no JSON all give the id -1.
void RepliesTest::userReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("userId");
    QTest::newRow("first user") << QByteArray(R"({"user":[{"userID":8,"userName":"A","jwt_token":""},{"userID":9}]})") << 8;
    QTest::newRow("empty list") << QByteArray(R"({"user":[]})") << -1;
    QTest::newRow("user an object") << QByteArray(R"({"user":{"userID":8}})") << -1;
    QTest::newRow("not json") << QByteArray("<html>") << -1;
}

void RepliesTest::userReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, userId);
    QCOMPARE(UserReply::parse(body).userId(), userId);
}

// A speed is the distance gained divided by the time passed since the sample before: (15 - 5) / (2
// - 1) = 10. The first sample has none and gets 0.
void RepliesTest::activityTrace_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<double>>("speeds");
    // A step that starts at time 0 also gives 0, though 5 m in one second were covered; the same
    // distances starting at time 1 give 5.
    QTest::newRow("first time 0") << QByteArray(R"({"time_Data":[0,1,2],"dist_Data":[0,5,15],"pwr_Data":[100,200,300]})")
                                  << QList<double>{0, 0, 10};
    QTest::newRow("first time 1") << QByteArray(R"({"time_Data":[1,2,3],"dist_Data":[0,5,15],"pwr_Data":[1,2,3]})")
                                  << QList<double>{0, 5, 10};
    // 100 m in one second is more than the maximum, which then stands in its place.
    QTest::newRow("capped") << QByteArray(R"({"time_Data":[1,2],"dist_Data":[0,100],"pwr_Data":[1,2]})")
                            << QList<double>{0, ActivityReply::maximumSpeed};
    // Lengths of 5, 4 and 6 give four samples, as the shortest array decides.
    QTest::newRow("unequal arrays") << QByteArray(R"({"time_Data":[1,2,3,4,5],"dist_Data":[0,1,2,3],"pwr_Data":[1,1,1,1,1,1]})")
                                    << QList<double>{0, 1, 1, 1};
    // No time has passed, so there is nothing to divide by: moving forward gives the maximum, and
    // moving back, in the next row, gives 0.
    QTest::newRow("same time, forward") << QByteArray(R"({"time_Data":[1,2,2],"dist_Data":[0,5,6],"pwr_Data":[1,1,1]})")
                                        << QList<double>{0, 5, ActivityReply::maximumSpeed};
    QTest::newRow("same time, back") << QByteArray(R"({"time_Data":[1,2,2],"dist_Data":[0,5,4],"pwr_Data":[1,1,1]})")
                                     << QList<double>{0, 5, 0};
    // With time passing a step back keeps its sign: (3 - 5) / 1 = -2.
    QTest::newRow("backwards") << QByteArray(R"({"time_Data":[1,2,3],"dist_Data":[0,5,3],"pwr_Data":[1,1,1]})")
                               << QList<double>{0, 5, -2};
    QTest::newRow("not an object") << QByteArray("[1,2]") << QList<double>{};
}

// The second argument is where on the route the activity began. It is added to each travelled
// distance to give the position on the track.
void RepliesTest::activityTrace()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<double>, speeds);
    const std::vector<velorin::model::ActivitySample> samples = ActivityReply::parse(body, 1000.0);
    // Also guards the loop, which indexes the samples by the number of expected speeds.
    QCOMPARE(int(samples.size()), speeds.size());
    for (int i = 0; i < speeds.size(); ++i) {
        QVERIFY2(qAbs(samples[i].speed() - speeds[i]) < 1e-9, qPrintable(QString::number(samples[i].speed())));
        QCOMPARE(samples[i].type(), int(velorin::model::ActivitySample::RIDING));
        QCOMPARE(samples[i].distanceOnTrack(), 1000.0 + samples[i].distanceTravelled());
    }
    // Bound to the row by its name, so renaming that row in the data function must be followed
    // here. The answer's seconds become milliseconds, 2 giving 2000.
    if (QTest::currentDataTag() == QByteArrayLiteral("first time 0")) {
        QCOMPARE(samples[2].timeMs(), 2000);
        QCOMPARE(samples[2].power(), 300);
        QCOMPARE(samples[2].distanceTravelled(), 15.0);
    }
}

// Only activities that cover the given course count. With a course from 0 to 5000, activity 3 (2
// and 4999) is near enough, while 2 starts at 10 and 4 has only 4000, so both are dropped, as is
// the entry that is no object.
void RepliesTest::activitiesOfTheCourse()
{
    const RealLifeVideo ride = route(5000.0);
    const Course whole(-1, QStringLiteral("Whole"), Course::WholeRoute, 0.0, 5000.0, false);
    const QByteArray body = R"({"Activities":[
        {"ActivityID":1,"userName":"Ann","userID":8,"activityLocalTime":"2026-05-04T07:08:09Z","rideTimeSec":-5,
         "startDistance":0,"rideDistance":5000,"avgPwr":250.7,"weight":80},
        {"ActivityID":2,"startDistance":10,"rideDistance":5010},
        {"ActivityID":3,"startDistance":2,"rideDistance":4999,"rideTimeSec":3600},
        {"ActivityID":4,"startDistance":0,"rideDistance":4000},
        17]})";
    const std::vector<ActivitySummary> activities = ActivitiesForRideReply::parse(body, ride, whole);
    QCOMPARE(activities.size(), std::size_t(2));
    const ActivitySummary& ann = activities[0];
    QCOMPARE(ann.velorinoxActivityId(), 1);
    QCOMPARE(ann.riderName(), QStringLiteral("Ann"));
    QCOMPARE(ann.riderAccountId(), 8);
    // Compares the moment and not its notation: the Z marks the time as UTC, and the next check
    // expects the same moment expressed in local time.
    QCOMPARE(ann.startTime(), QDateTime(QDate(2026, 5, 4), QTime(7, 8, 9), Qt::UTC));
    QCOMPARE(ann.startTime().timeSpec(), Qt::LocalTime);
    // The answer gave -5, and a negative duration is raised to 0.
    QCOMPARE(ann.rideDuration(), 0);
    QCOMPARE(ann.endDistance(), 5000.0);
    // The fraction of 250.7 is cut off, and the watts per kilogram below are computed from the
    // whole number: 250 / 80 = 3.125.
    QCOMPARE(ann.metrics().averagePower(), 250);
    QCOMPARE(ann.metrics().averageWattsPerKg(), 250.0 / 80.0);
    // The answer has no cadence, which reads as 0.
    QCOMPARE(ann.metrics().averageCadence(), 0);
    QCOMPARE(ann.velorinoxRideId(), 12);
    QCOMPARE(ann.rideName(), QStringLiteral("Web route"));
    QCOMPARE(ann.rideKind(), 1);
    QCOMPARE(activities[1].velorinoxActivityId(), 3);
    QCOMPARE(activities[1].rideDuration(), 3600);

    // Another course of the same route keeps none of them.
    QVERIFY(ActivitiesForRideReply::parse(body, ride, Course::part(1000.0, 2000.0)).empty());
    QVERIFY(ActivitiesForRideReply::parse("[]", ride, whole).empty());
}

// A number that is missing or given as text reads as 0, whereas -1 is kept for an answer that is
// no object.
void RepliesTest::savedActivityId_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("id");
    QTest::newRow("id") << QByteArray(R"({"ActivityID":4711})") << 4711;
    QTest::newRow("id 0") << QByteArray(R"({"ActivityID":0})") << 0;
    QTest::newRow("missing") << QByteArray(R"({})") << 0;
    QTest::newRow("a text") << QByteArray(R"({"ActivityID":"4711"})") << 0;
    QTest::newRow("not an object") << QByteArray("4711") << -1;
}

void RepliesTest::savedActivityId()
{
    QFETCH(QByteArray, body);
    QFETCH(int, id);
    QCOMPARE(SaveActivityMetaDataReply::parse(body), id);
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the macro's arguments at the comma inside them. This check and the next do not
    // depend on the row.
    QCOMPARE(ActivityStatsReply::parse(R"({"km":12})"), (QJsonObject{{"km", 12}}));
    QVERIFY(ActivityStatsReply::parse("[]").isEmpty());
}

void RepliesTest::replyObjectsReadTheirTransfer()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", QStringLiteral("/rides"), HttpReply::json(QByteArray(R"({"rides":[1]})")));
    server.route("GET", QStringLiteral("/resume"), HttpReply::json(QByteArray(R"({"Ride":[{"EndDistance":1500}]})")));
    server.route("GET", QStringLiteral("/saved"), HttpReply::json(QByteArray(R"({"ActivityID":77})")));
    server.route("GET", QStringLiteral("/empty"), HttpReply::json(QByteArray()));
    NetworkAccessManager manager;

    QNetworkRequest ridesRequest(server.url(QStringLiteral("/rides")));
    // The user attribute of the request is what the reply later reports as its sequence number.
    ridesRequest.setAttribute(QNetworkRequest::User, 17);
    WebRidesReply rides(manager.get(ridesRequest));
    // The route is 2000 m long, so the end distance of 1500 lies well before the bound of 1900 and
    // the ride can be resumed.
    ResumeRideReply resume(route(2000.0), manager.get(QNetworkRequest(server.url(QStringLiteral("/resume")))));
    LogCapture logs;
    SaveActivityMetaDataReply saved(manager.get(QNetworkRequest(server.url(QStringLiteral("/saved")))));
    JsonReply empty(manager.get(QNetworkRequest(server.url(QStringLiteral("/empty")))));
    // No event loop has run since the request was made, so no answer can have been handled and the
    // initial value still stands.
    QCOMPARE(saved.activityId(), -1);
    // Spins the event loop while waiting; without that none of the transfers would make progress.
    QTRY_VERIFY_WITH_TIMEOUT(rides.isFinished() && resume.isFinished() && saved.isFinished() && empty.isFinished(), 5000);

    QCOMPARE(rides.requestSequenceNumber(), 17);
    QCOMPARE(rides.json().object().value("rides").toArray(), QJsonArray{1});
    QVERIFY(resume.hasResumableRide());
    QCOMPARE(resume.endDistance(), 1500.0);
    QCOMPARE(saved.activityId(), 77);
    QVERIFY(logs.contains(QtDebugMsg, network, QStringLiteral("Ride feedback sent successfully, activity id = 77")));
    // An answer without a body is a transfer that worked. It shows up as empty JSON and a warning,
    // not as a failure.
    QVERIFY(!empty.hasFailed());
    QVERIFY(empty.json().isEmpty());
    QVERIFY(logs.contains(QtWarningMsg, network, QStringLiteral("JsonReply: unexpected response:")));
}

void RepliesTest::failedTransferLeavesInitialValues()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.setFallback([](const velorin::test::HttpRequestRecord&) {
        // The body would satisfy all three replies: a resumable ride, an activity id and a list of
        // downloads. Only the status 500 speaks against it, so a reply that parses a failed
        // transfer would show 10, 5 or a list below.
        return HttpReply::json(QByteArray(R"({"Ride":[{"EndDistance":10}],"ActivityID":5,"downloadedRides":[{}]})"), 500);
    });
    NetworkAccessManager manager;
    ResumeRideReply resume(route(2000.0), manager.get(QNetworkRequest(server.url(QStringLiteral("/a")))));
    SaveActivityMetaDataReply saved(manager.get(QNetworkRequest(server.url(QStringLiteral("/b")))));
    DownloadsReply downloads(manager.get(QNetworkRequest(server.url(QStringLiteral("/c")))));
    QTRY_VERIFY_WITH_TIMEOUT(resume.isFinished() && saved.isFinished() && downloads.isFinished(), 5000);
    QVERIFY(resume.hasFailed());
    QVERIFY(!resume.hasResumableRide());
    QCOMPARE(resume.endDistance(), -1.0);
    QCOMPARE(saved.activityId(), -1);
    QVERIFY(!downloads.hasPreDownloadList());
    QVERIFY(downloads.preDownloads().empty());
}

// An entry takes about two bytes, a digit and a comma. One million make a body of about 2 MB that
// must be read, six million one of about 12 MB that must be refused, so the limit has to lie
// between the two.
void RepliesTest::anAnswerBeyondAnyTheServiceGivesIsNone_data()
{
    QTest::addColumn<qsizetype>("entries");
    QTest::addColumn<bool>("read");
    // A catalogue of some thousands of rides.
    QTest::newRow("a large catalogue") << qsizetype(1000000) << true;
    // 100,000 rides of the hostile demo service came as 70 MB, which took the GUI thread
    // eleven seconds to parse.
    QTest::newRow("tens of megabytes") << qsizetype(6000000) << false;
}

void RepliesTest::anAnswerBeyondAnyTheServiceGivesIsNone()
{
    QFETCH(qsizetype, entries);
    QFETCH(bool, read);
    // Run for each row, so that what was refused earlier does not influence the log check at the
    // end.
    velorin::util::detail::resetRefusedOnce();
    QByteArray body = "{\"rides\":[";
    for (qsizetype i = 0; i < entries; ++i)
        body += i == 0 ? "1" : ",1";
    body += "]}";
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", QStringLiteral("/rides"), HttpReply::json(body));
    NetworkAccessManager manager;
    LogCapture logs;
    WebRidesReply rides(manager.get(QNetworkRequest(server.url(QStringLiteral("/rides")))));
    // Waits longer than the other tests because the bodies are megabytes in size. A refused answer
    // has to finish the reply as well, or the program would wait for it without end.
    QTRY_VERIFY_WITH_TIMEOUT(rides.isFinished(), 20000);
    // A refused answer leaves no partial list behind: the count is either complete or 0.
    QCOMPARE(rides.json().object().value("rides").toArray().size(), read ? entries : 0);
    QCOMPARE(logs.contains(QtWarningMsg, network, QStringLiteral("Refused answer beyond any the service gives")), !read);
}

// The core application supplies the event loop that the transfers need, without a display.
QTEST_GUILESS_MAIN(RepliesTest)
#include "tst_replies.moc"
