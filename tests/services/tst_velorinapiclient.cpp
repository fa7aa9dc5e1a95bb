#include "core/buildversion.h"
#include "core/compression.h"
#include "core/velorinsettings.h"
#include "services/velorinapiclient.h"
#include "tests/support/logintokens.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include "buildsettings.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace velorin::network;
using velorin::model::Course;
using velorin::model::DownloadRegion;
using velorin::services::ApiUserProfile;
using velorin::services::FullUserProfile;
using velorin::services::SavedUserProfile;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::test::loginTokenWithClaims;

namespace {

const QString dummyKey = QStringLiteral("K3yForTest5Only9");

// A token that ran out in 2001: the client sends it all the same.
const QString expiredToken = loginTokenWithClaims(R"({"exp":1000000000,"sub":"rider"})");

FullUserProfile signedInRider()
{
    ApiUserProfile api(42, QStringLiteral("Rider"), velorin::services::parseLoginToken(expiredToken), true, false, {},
                       1, 250, 1, false, 3, false);
    return FullUserProfile(api, SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {},
                                                 {}, {}));
}

RealLifeVideo route(int id, double length = 5000.0)
{
    RideInformation info("web.vlrt", "Web route", "", RideTypeWeb);
    info.id = id;
    return RealLifeVideo(info, {}, {}, {},
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(length, 0.0, 100.0)}), {}, {}, {});
}

QJsonObject bodyObject(const HttpRequestRecord& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// One endpoint slot: how to call it and what must reach the service.
struct SlotCase {
    std::function<QObject*(VelorinApiClient&)> call;
    QByteArray method;
    QString path;
    bool appended = false;   // appended to the base (a base's path stays) or set (it goes)
    QString query;
    QJsonObject body;        // compared whole; empty: no JSON body
    int timeoutMs = 0;
};

ActivitySummary uploadedActivity()
{
    ActivitySummary summary;
    summary.setVelorinoxActivityId(999)
        .setVelorinoxRideId(123)
        .setRideName(QStringLiteral("Web route"))
        .setStartTime(QDateTime(QDate(2026, 5, 4), QTime(7, 8, 9), Qt::UTC))
        .setRideDuration(119)
        .setStartDistance(100.0)
        .setDistanceRidden(900.5)
        .setCompletionType(ActivitySummary::FULL_RIDE)
        .setMetrics(ActivitySummaryMetrics(200, 85, 140, 400, 110, 170, 55.5, 40.25, 72.5));
    return summary;
}

ActivityUploadMetaData uploadMetaData()
{
    ActivityUploadMetaData metaData;
    metaData.riderId = 42;
    metaData.courseId = -1;
    metaData.favorite = true;
    metaData.rating = 4;
    metaData.elevationCorrectionPercentage = 50;
    metaData.trainerManufacturerId = 89;
    metaData.trainerModelNumber = 2875;
    metaData.resolution = 1920;
    metaData.serverId = 3;
    metaData.workoutSeconds = 600;
    return metaData;
}

QJsonObject uploadBody()
{
    return QJsonObject{{"userID", 42}, {"rideID", 123}, {"customCourseID", 0},
                       {"activityLocalTime", QDateTime(QDate(2026, 5, 4), QTime(7, 8, 9), Qt::UTC).toLocalTime().toString(Qt::ISODate)},
                       {"rideRating", 4}, {"favoriteFlag", 1}, {"eleCorrection", 50}, {"realPower", 1},
                       {"rideTime", 1}, {"rideTimeSec", 119}, {"startDistance", 100.0}, {"rideDistance", 1000.5},
                       {"fullRide", 1}, {"manufacturerID", 89}, {"productID", 2875}, {"avgHR", 140}, {"avgPwr", 200},
                       {"avgCad", 85}, {"maxHR", 170}, {"maxPwr", 400}, {"maxCad", 110}, {"eleGain", 55.5},
                       {"eleLoss", 40.25}, {"weight", 72.5}, {"videoCodec", "1920"}, {"serverID", 3}};
}

QHash<QString, SlotCase> slotCases(const QString& clientId)
{
    const QString key = dummyKey;
    QHash<QString, SlotCase> cases;
    cases[QStringLiteral("login")] = {
        [](VelorinApiClient& c) { return c.login(QStringLiteral("rider@example.org"), QStringLiteral("sub-1")); },
        "POST", QStringLiteral("/api/user"), false, {}, {}, 10000};
    cases[QStringLiteral("saveUserInformation")] = {
        [](VelorinApiClient& c) { return c.saveUserInformation(42, true); }, "POST", QStringLiteral("/api/user/save"),
        false, {}, QJsonObject{{"userID", 42}, {"activity_sharing", 1}}, 2000};
    cases[QStringLiteral("requestWebRides")] = {
        [](VelorinApiClient& c) { return c.requestWebRides(QNetworkRequest::User, 7, 25000); }, "POST",
        QStringLiteral("/api/ride/search"), false, {},
        QJsonObject{{"userID", 42}, {"resolution", QJsonObject{{"min", 1280}, {"max", 3840}}}}, 25000};
    cases[QStringLiteral("requestPreDownloads")] = {
        [](VelorinApiClient& c) { return c.requestPreDownloads(); }, "GET", QStringLiteral("/api/download/42"), true,
        {}, {}, 10000};
    cases[QStringLiteral("addDownload")] = {
        [](VelorinApiClient& c) { return c.addDownload(555); }, "POST", QStringLiteral("/api/download"), false, {},
        QJsonObject{{"userID", 42}, {"computerID", clientId}, {"videoFileID", 555}, {"videFileID", 555}}, 0};
    cases[QStringLiteral("removeDownload")] = {
        [](VelorinApiClient& c) { return c.removeDownload(31); }, "POST", QStringLiteral("/api/download/31/delete"),
        true, {}, {}, 0};
    cases[QStringLiteral("saveActivityMetaData")] = {
        [](VelorinApiClient& c) { return c.saveActivityMetaData(uploadMetaData(), uploadedActivity()); }, "POST",
        QStringLiteral("/api/user/ride/save"), false, {}, uploadBody(), 5000};
    cases[QStringLiteral("retrieveActivitiesForRide")] = {
        [](VelorinApiClient& c) {
            return c.retrieveActivitiesForRide(route(123), Course::webCustom(7, QStringLiteral("C"), 0, 10, true), 42);
        },
        "GET", QStringLiteral("/api/customcourse/7/activities"), true, QStringLiteral("userID=42"), {}, 10000};
    cases[QStringLiteral("retrieveActivitiesForRide of the route")] = {
        [](VelorinApiClient& c) { return c.retrieveActivitiesForRide(route(123), Course::part(0, 10), 5); }, "GET",
        QStringLiteral("/api/ride/123/activities"), true, QStringLiteral("userID=5"), {}, 10000};
    // A course the service has not numbered yet is asked as the route's stretch, by the route.
    cases[QStringLiteral("retrieveActivitiesForRide of a course not yet numbered")] = {
        [](VelorinApiClient& c) {
            return c.retrieveActivitiesForRide(route(123), Course::webCustom(QStringLiteral("C"), 0, 10), 42);
        },
        "GET", QStringLiteral("/api/ride/123/activities"), true, QStringLiteral("userID=42"), {}, 10000};
    cases[QStringLiteral("retrieveActivity")] = {
        [](VelorinApiClient& c) { return c.retrieveActivity(uploadedActivity()); }, "POST",
        QStringLiteral("/api/activity"), true, {},
        QJsonObject{{"activityID", 999}, {"time_Data", 1}, {"dist_Data", 1}, {"pwr_Data", 1}}, 25000};
    cases[QStringLiteral("saveActivityFile")] = {
        [](VelorinApiClient& c) { return c.saveActivityFile(77, QStringLiteral("ride"), "<tcx/>"); }, "POST",
        QStringLiteral("/api/activity/save"), false, {}, {}, 0};
    cases[QStringLiteral("saveActivityFileFit")] = {
        [](VelorinApiClient& c) { return c.saveActivityFileFit(77, "FIT-bytes"); }, "POST",
        QStringLiteral("/api/activity/77/fit"), false, {}, {}, 0};
    cases[QStringLiteral("retrieveDownloadServers")] = {
        [](VelorinApiClient& c) { return c.retrieveDownloadServers(); }, "GET", QStringLiteral("/api/ride/servers"),
        true, {}, {}, 10000};
    cases[QStringLiteral("retrieveControlFileUrls")] = {
        [](VelorinApiClient& c) { return c.retrieveControlFileUrls(DownloadRegion::NorthAmerica); }, "POST",
        QStringLiteral("/api/ride/controlfiles"), true, {}, QJsonObject{{"regionID", 2}, {"api_key", key}}, 10000};
    cases[QStringLiteral("retrieveVideoFilesForVideo")] = {
        [](VelorinApiClient& c) {
            return c.retrieveVideoFilesForVideo(VideoInformation::fromVideoFile(901, 1920, "h264", 30.0, 8000, 1, 100),
                                                DownloadRegion::AustraliaNewZealand);
        },
        "POST", QStringLiteral("/api/videofile"), true, {},
        QJsonObject{{"videofileID", 901}, {"regionID", 3}, {"userID", 42}, {"S3support", 1}, {"api_key", key}},
        10000};
    cases[QStringLiteral("logEvent")] = {
        [](VelorinApiClient& c) {
            c.logEvent(QJsonObject{{"logEntry", "started"}, {"rideID", 12}});
            return nullptr;
        },
        "POST", QStringLiteral("/api/user/log/save"), true, {},
        QJsonObject{{"logEntry", "started"}, {"rideID", 12}, {"videoFileID", 0}, {"logSource", 0}}, 10000};
    cases[QStringLiteral("logError")] = {
        [](VelorinApiClient& c) {
            c.logError(QJsonObject{{"errorNumber", 4}, {"message", "broken"}});
            return nullptr;
        },
        "POST", QStringLiteral("/API/error/save"), true, {}, QJsonObject{{"errorNumber", 4}, {"message", "broken"}},
        10000};
    cases[QStringLiteral("requestCustomCourses")] = {
        [](VelorinApiClient& c) { return c.requestCustomCourses(route(123)); }, "GET",
        QStringLiteral("/api/customcourse/123"), true, QStringLiteral("userID=42"), {}, 10000};
    cases[QStringLiteral("saveCustomCourse")] = {
        [](VelorinApiClient& c) {
            return c.saveCustomCourse(route(123), Course::webCustom(QStringLiteral("Col"), 100.0, 2500.5));
        },
        "POST", QStringLiteral("/api/customcourse"), true, {},
        QJsonObject{{"courseName", "Col"}, {"startDistance", 100.0}, {"endDistance", 2500.5}, {"privateCourse", 1},
                    {"rideID", 123}, {"userID", 42}},
        10000};
    cases[QStringLiteral("deleteCustomCourse")] = {
        [](VelorinApiClient& c) {
            return c.deleteCustomCourse(Course::webCustom(88, QStringLiteral("Col"), 0.0, 10.0, true));
        },
        "POST", QStringLiteral("/api/customcourse/88/delete"), true, {}, {}, 10000};
    cases[QStringLiteral("requestResumableRide")] = {
        [](VelorinApiClient& c) { return c.requestResumableRide(route(123)); }, "GET",
        QStringLiteral("/api/user/checkride/123/42"), true, {}, {}, 10000};
    cases[QStringLiteral("requestPoisForRide")] = {
        [](VelorinApiClient& c) { return c.requestPoisForRide(route(123)); }, "GET",
        QStringLiteral("/api/ride/123/poi"), true, {}, {}, 10000};
    return cases;
}

int indexOfHeader(const HttpRequestRecord& request, const QByteArray& name)
{
    for (int i = 0; i < request.headers.size(); ++i) {
        if (request.headers.at(i).first == name)
            return i;
    }
    return -1;
}

} // namespace

class VelorinApiClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void slotsSendWhatTheServiceExpects_data();
    void slotsSendWhatTheServiceExpects();
    void signedOutRequestsCarryOnlyTheKey();
    void aRoutesVideoFilesNameNoRiderOfNobody_data();
    void aRoutesVideoFilesNameNoRiderOfNobody();
    void unauthorizedOncePerRefusedRequest();
    void hangingRideSearchFailsAtItsTimeout();
    void overrideBase_data();
    void overrideBase();
    void builtInBaseWithoutOverride();
    void logErrorWarnsWhenThePostFails();
    void failedLogEventIsNotLogged();
    void activitySavedOnlyForSuccess_data();
    void activitySavedOnlyForSuccess();
    void emptyUploadsSendNothing_data();
    void emptyUploadsSendNothing();
    void activityFileGoesAsGzipMultipart();
    void loginBodyDescribesTheInstallation();
    void operatingSystemText_data();
    void operatingSystemText();
    void siteUrlFollowsTheWebsite();
    void activityBodyOptionalKeys_data();
    void activityBodyOptionalKeys();

private:
    std::unique_ptr<VelorinApiClient> makeClient();
    void useOverride(const QString& value);

    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<VelorinSettings> m_settings;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<ManualClock> m_clock;
    FullUserProfile m_profile;
};

void VelorinApiClientTest::initTestCase()
{
    // Every line of the whole run is kept and scanned for the secrets at the end.
    m_logs = std::make_unique<LogCapture>();
}

void VelorinApiClientTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    m_settings = std::make_unique<VelorinSettings>();
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    m_server->setFallback([](const HttpRequestRecord&) { return HttpReply::json(QByteArray("{}")); });
    m_clock = std::make_unique<ManualClock>();
    m_profile = signedInRider();
    useOverride(m_server->url(QStringLiteral("/")).toString());
}

void VelorinApiClientTest::cleanup()
{
    m_server.reset();
    m_settings.reset();
    m_environment.reset();
    qunsetenv(VelorinApiClient::overrideVariable);
    detail::resetApiBaseOverride();
}

void VelorinApiClientTest::cleanupTestCase()
{
    const QList<LogCapture::Entry> entries = m_logs->entries();
    QVERIFY(!entries.isEmpty());
    for (const LogCapture::Entry& entry : entries) {
        QVERIFY2(!entry.message.contains(dummyKey), qPrintable(entry.message));
        QVERIFY2(!entry.message.contains(expiredToken.section(QLatin1Char('.'), 1, 1)), qPrintable(entry.message));
    }
    m_logs.reset();
}

void VelorinApiClientTest::useOverride(const QString& value)
{
    qputenv(VelorinApiClient::overrideVariable, value.toUtf8());
    detail::resetApiBaseOverride();
}

std::unique_ptr<VelorinApiClient> VelorinApiClientTest::makeClient()
{
    return std::make_unique<VelorinApiClient>(
        false, *m_settings, [this]() -> const FullUserProfile& { return m_profile; }, nullptr, *m_clock, dummyKey);
}

void VelorinApiClientTest::slotsSendWhatTheServiceExpects_data()
{
    QTest::addColumn<QString>("slot");
    const QHash<QString, SlotCase> cases = slotCases({});
    QStringList names = cases.keys();
    names.sort();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void VelorinApiClientTest::slotsSendWhatTheServiceExpects()
{
    QFETCH(QString, slot);
    // A base with a path part tells the appended form from the set one.
    useOverride(m_server->url(QStringLiteral("/stage/")).toString());
    const SlotCase expected = slotCases(m_settings->clientId()).value(slot);
    auto client = makeClient();

    std::unique_ptr<QObject> reply(expected.call(*client));
    const auto timers = m_clock->runningTimers();
    if (expected.timeoutMs > 0) {
        QCOMPARE(int(timers.size()), 1);
        QCOMPARE(velorin::util::time::toMilliseconds(timers.front().interval), qint64(expected.timeoutMs));
    } else {
        QVERIFY(timers.empty());
    }
    if (reply) {
        QSignalSpy finished(reply.get(), SIGNAL(finished()));
        QVERIFY(finished.wait(5000));
        QVERIFY(!static_cast<NetworkReply*>(reply.get())->hasFailed());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 5000);
    }

    QCOMPARE(m_server->requestCount(), 1);
    const HttpRequestRecord request = m_server->requests().constFirst();
    QCOMPARE(request.method, expected.method);
    QCOMPARE(request.path, expected.appended ? QStringLiteral("/stage") + expected.path : expected.path);
    QCOMPARE(request.query.toString(), expected.query);
    if (!expected.body.isEmpty()) {
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(bodyObject(request), expected.body);
    }
    if (expected.method == "POST" && expected.body.isEmpty() && slot.contains(QLatin1String("delete"), Qt::CaseInsensitive))
        QVERIFY(request.body.isEmpty());

    // The key always, then the expired token as it stands, both before the client's own headers.
    QCOMPARE(request.header("x-velorinox-api-key"), dummyKey.toLatin1());
    QCOMPARE(request.header("authorization"), "Bearer " + expiredToken.toLatin1());
    QVERIFY(indexOfHeader(request, "x-velorinox-api-key") < indexOfHeader(request, "authorization"));
    QVERIFY(indexOfHeader(request, "authorization") < indexOfHeader(request, "user-agent"));
}

void VelorinApiClientTest::signedOutRequestsCarryOnlyTheKey()
{
    // A profile read from disk, the service not yet asked: not signed in.
    m_profile = FullUserProfile(signedInRider().savedUserProfile());
    auto client = makeClient();
    std::unique_ptr<PoiReply> reply(client->requestPoisForRide(route(5)));
    QSignalSpy finished(reply.get(), &NetworkReply::finished);
    QVERIFY(finished.wait(5000));
    const HttpRequestRecord request = m_server->requests().constFirst();
    QCOMPARE(request.header("x-velorinox-api-key"), dummyKey.toLatin1());
    QVERIFY(!request.hasHeader("authorization"));
}

void VelorinApiClientTest::aRoutesVideoFilesNameNoRiderOfNobody_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("a rider") << true;
    QTest::newRow("nobody") << false;
}

// A route's video files are the route's, asked for the pictures of the catalogue and for a
// ride alike: the rider's id goes along when there is one, and none stands in for nobody.
void VelorinApiClientTest::aRoutesVideoFilesNameNoRiderOfNobody()
{
    QFETCH(bool, signedIn);
    if (!signedIn)
        m_profile = FullUserProfile();
    auto client = makeClient();
    std::unique_ptr<VideoFileReply> reply(client->retrieveVideoFilesForVideo(
        VideoInformation::fromVideoFile(901, 1920, "h264", 30.0, 8000, 1, 100), DownloadRegion::Europe));
    QSignalSpy finished(reply.get(), &NetworkReply::finished);
    QVERIFY(finished.wait(5000));
    const QJsonObject body = bodyObject(m_server->requests().constFirst());
    QCOMPARE(body.value("videofileID").toInt(), 901);
    QCOMPARE(body.contains("userID"), signedIn);
    if (signedIn)
        QCOMPARE(body.value("userID").toInt(), 42);
}

void VelorinApiClientTest::unauthorizedOncePerRefusedRequest()
{
    m_server->setFallback([](const HttpRequestRecord&) { return HttpReply::withStatus(401); });
    auto client = makeClient();
    QSignalSpy unauthorized(client.get(), &VelorinApiClient::unauthorized);
    std::unique_ptr<DownloadsReply> first(client->requestPreDownloads());
    std::unique_ptr<DownloadsServerReply> second(client->retrieveDownloadServers());
    QSignalSpy firstDone(first.get(), &NetworkReply::finished);
    QSignalSpy secondDone(second.get(), &NetworkReply::finished);
    QTRY_VERIFY_WITH_TIMEOUT(firstDone.count() == 1 && secondDone.count() == 1, 5000);
    QCOMPARE(unauthorized.count(), 2);
    QVERIFY(first->hasFailed());
    QCOMPARE(first->statusCode(), 401);
    QVERIFY(!first->hasPreDownloadList());
}

void VelorinApiClientTest::hangingRideSearchFailsAtItsTimeout()
{
    HttpReply hang;
    hang.hang = true;
    m_server->route("POST", QStringLiteral("/api/ride/search"), hang);
    auto client = makeClient();
    std::unique_ptr<WebRidesReply> reply(client->requestWebRides(QNetworkRequest::User, 3, 500));
    QSignalSpy finished(reply.get(), &NetworkReply::finished);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 5000);
    m_clock->advanceMs(499);
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    m_clock->advanceMs(1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QVERIFY(reply->hasFailed());
    QVERIFY(reply->json().isNull());
}

void VelorinApiClientTest::overrideBase_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("logged");
    QTest::newRow("slash and blanks") << "  http://127.0.0.1:8080/  " << "http://127.0.0.1:8080" << "http://127.0.0.1:8080";
    QTest::newRow("double slash keeps one") << "http://127.0.0.1:8080//" << "http://127.0.0.1:8080/"
                                            << "http://127.0.0.1:8080/";
    QTest::newRow("with a path") << "\thttp://127.0.0.1:8080/v2/\n" << "http://127.0.0.1:8080/v2"
                                 << "http://127.0.0.1:8080/v2";
    QTest::newRow("credentials stay out of the log") << "http://ops:hunter2@127.0.0.1:8080/v2?token=abc"
                                                     << "http://ops:hunter2@127.0.0.1:8080/v2?token=abc"
                                                     << "http://127.0.0.1:8080/v2";
}

void VelorinApiClientTest::overrideBase()
{
    QFETCH(QString, value);
    QFETCH(QString, base);
    QFETCH(QString, logged);
    useOverride(value);
    LogCapture logs;
    auto client = makeClient();
    QCOMPARE(client->baseUrl(), base);
    QVERIFY(logs.contains(QtWarningMsg, QStringLiteral("velorinox.network"),
                          QStringLiteral("API ENDPOINT OVERRIDDEN by VELORINOX_API_URL")));
    QVERIFY(logs.contains(QtInfoMsg, QStringLiteral("velorinox.network"), QStringLiteral("Velorinox API endpoint: ") + logged));
    for (const LogCapture::Entry& entry : logs.entries())
        QVERIFY2(!entry.message.contains(QLatin1String("hunter2")) && !entry.message.contains(QLatin1String("token=")),
                 qPrintable(entry.message));

    // Kept for the run: a later change of the environment is not seen.
    qputenv(VelorinApiClient::overrideVariable, "http://elsewhere.invalid");
    QCOMPARE(client->baseUrl(), base);
}

void VelorinApiClientTest::builtInBaseWithoutOverride()
{
    useOverride(QStringLiteral("   "));
    LogCapture logs;
    auto production = makeClient();
    QCOMPARE(production->baseUrl(), QUrl(QString::fromUtf8(velorin::build::apiHost)).toString().remove(QRegularExpression("/$")));
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.network"), QStringLiteral("OVERRIDDEN")), 0);
    VelorinApiClient staging(true, *m_settings, [this]() -> const FullUserProfile& { return m_profile; });
    QCOMPARE(staging.baseUrl(), stagingApiBaseUrl().toString().remove(QRegularExpression("/$")));
    QVERIFY(production->baseUrl() != staging.baseUrl());
}

void VelorinApiClientTest::logErrorWarnsWhenThePostFails()
{
    m_server->route("POST", QStringLiteral("/API/error/save"), HttpReply::withStatus(500));
    auto client = makeClient();
    LogCapture logs;
    client->logError(QJsonObject{{"message", "broken"}});
    QTRY_VERIFY_WITH_TIMEOUT(logs.contains(QtWarningMsg, QStringLiteral("velorinox.network"),
                                           QStringLiteral("VelorinApiClient::logError -- POST to /API/error/save failed: ")),
                             5000);
}

void VelorinApiClientTest::failedLogEventIsNotLogged()
{
    m_server->route("POST", QStringLiteral("/api/user/log/save"), HttpReply::withStatus(500));
    auto client = makeClient();
    LogCapture logs;
    client->logEvent(QJsonObject{{"logEntry", "x"}});
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 5000);
    // Give the failed answer time to arrive and be dropped.
    m_server->route("GET", QStringLiteral("/ping"), HttpReply::text("pong"));
    std::unique_ptr<NetworkReply> ping(new NetworkReply(client->get(client->createRequest("/ping"), 0)));
    QSignalSpy done(ping.get(), &NetworkReply::finished);
    QVERIFY(done.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.network"), QStringLiteral("logError")), 0);
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.network"), QStringLiteral("log/save")), 0);
}

void VelorinApiClientTest::activitySavedOnlyForSuccess_data()
{
    QTest::addColumn<bool>("fit");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("saved");
    for (bool fit : {false, true}) {
        const char* kind = fit ? "fit" : "tcx";
        QTest::addRow("%s 200", kind) << fit << 200 << true;
        QTest::addRow("%s 201", kind) << fit << 201 << true;
        QTest::addRow("%s 304", kind) << fit << 304 << false;
        QTest::addRow("%s 500", kind) << fit << 500 << false;
    }
}

void VelorinApiClientTest::activitySavedOnlyForSuccess()
{
    QFETCH(bool, fit);
    QFETCH(int, status);
    QFETCH(bool, saved);
    m_server->setFallback([status](const HttpRequestRecord&) { return HttpReply::withStatus(status); });
    auto client = makeClient();
    QSignalSpy savedSpy(client.get(), &VelorinApiClient::activitySaved);
    std::unique_ptr<SaveActivityDataReply> reply(fit ? client->saveActivityFileFit(9, "FIT")
                                                     : client->saveActivityFile(9, QStringLiteral("r"), "<tcx/>"));
    QSignalSpy finished(reply.get(), &NetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(savedSpy.count(), saved ? 1 : 0);
}

void VelorinApiClientTest::emptyUploadsSendNothing_data()
{
    QTest::addColumn<bool>("fit");
    QTest::newRow("tcx") << false;
    QTest::newRow("fit") << true;
}

void VelorinApiClientTest::emptyUploadsSendNothing()
{
    QFETCH(bool, fit);
    auto client = makeClient();
    QSignalSpy savedSpy(client.get(), &VelorinApiClient::activitySaved);
    std::unique_ptr<SaveActivityDataReply> reply(fit ? client->saveActivityFileFit(9, {})
                                                     : client->saveActivityFile(9, QStringLiteral("r"), {}));
    QSignalSpy finished(reply.get(), &NetworkReply::finished);
    QSignalSpy progress(reply.get(), &SaveActivityDataReply::uploadProgress);
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(1000));
    QVERIFY(reply->hasFailed());
    QVERIFY(!reply->reply());
    QCOMPARE(savedSpy.count(), 0);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(m_server->requestCount(), 0);
}

void VelorinApiClientTest::activityFileGoesAsGzipMultipart()
{
    const QByteArray tcx = "<?xml version=\"1.0\"?><TrainingCenterDatabase>" + QByteArray(4000, 'x')
        + "</TrainingCenterDatabase>";
    auto client = makeClient();
    std::unique_ptr<SaveActivityDataReply> reply(client->saveActivityFile(4711, QStringLiteral("2026-01-01 ride"), tcx));
    QSignalSpy progress(reply.get(), &SaveActivityDataReply::uploadProgress);
    QSignalSpy finished(reply.get(), &NetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QVERIFY(progress.count() > 0);

    const HttpRequestRecord request = m_server->requests().constFirst();
    const QByteArray contentType = request.header("content-type");
    QVERIFY(contentType.startsWith("multipart/form-data; boundary="));
    const QByteArray boundary = "--" + contentType.mid(contentType.indexOf('=') + 1).replace("\"", "");
    QList<QByteArray> parts;
    qsizetype at = request.body.indexOf(boundary);
    while (at >= 0) {
        const qsizetype next = request.body.indexOf(boundary, at + boundary.size());
        if (next < 0)
            break;
        parts.append(request.body.mid(at + boundary.size() + 2, next - at - boundary.size() - 4));
        at = next;
    }
    QCOMPARE(parts.size(), 2);

    const qsizetype fileBodyAt = parts[0].indexOf("\r\n\r\n");
    const QByteArray fileHeaders = parts[0].left(fileBodyAt);
    QVERIFY(fileHeaders.contains("form-data; name=\"file\"; filename=\"2026-01-01 ride.gz\""));
    QVERIFY(fileHeaders.contains("application/x-gzip"));
    const QByteArray gzip = parts[0].mid(fileBodyAt + 4);
    QVERIFY(gzip.startsWith("\x1f\x8b\x08"));
    const auto unpacked = velorin::util::inflateRaw(QByteArrayView(gzip).sliced(10, gzip.size() - 18), 1 << 20);
    QVERIFY(unpacked.has_value());
    QCOMPARE(*unpacked, tcx);

    const qsizetype idBodyAt = parts[1].indexOf("\r\n\r\n");
    QVERIFY(parts[1].left(idBodyAt).contains("form-data; name=\"activityID\""));
    QCOMPARE(parts[1].mid(idBodyAt + 4), QByteArray("\r\n4711"));
}

void VelorinApiClientTest::loginBodyDescribesTheInstallation()
{
    auto client = makeClient();
    LogCapture logs;
    std::unique_ptr<UserReply> reply(client->login(QStringLiteral("rider@example.org"), QStringLiteral("sub-1")));
    QSignalSpy finished(reply.get(), &NetworkReply::finished);
    QVERIFY(finished.wait(5000));
    const QJsonObject body = bodyObject(m_server->requests().constFirst());
    QCOMPARE(body.keys(), (QStringList{"appVersion", "computerID", "email", "op_system", "sub"}));
    QCOMPARE(body.value("email").toString(), QStringLiteral("rider@example.org"));
    QCOMPARE(body.value("sub").toString(), QStringLiteral("sub-1"));
    QCOMPARE(body.value("appVersion").toString(), BuildVersion::current().toString());
    QCOMPARE(body.value("computerID").toString(), m_settings->clientId());
    const QString system = body.value("op_system").toString();
    QVERIFY(system.size() <= 50);
    QVERIFY(system.endsWith(QLatin1Char(' ') + VelorinApiClient::cpuArchitectureName()));
    QVERIFY(logs.contains(QtInfoMsg, QStringLiteral("velorinox.network"), QStringLiteral("Login op_system:")));
    // The answer named no account.
    QVERIFY(!reply->apiUserProfile().isValid());
}

void VelorinApiClientTest::operatingSystemText_data()
{
    QTest::addColumn<QString>("pretty");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("text");
    const QString longName = QStringLiteral("Debian GNU/Linux 12 (bookworm)") + QString(25, QLatin1Char(' '))
        + QStringLiteral("extra");
    QTest::newRow("pretty name") << "Debian GNU/Linux 12 (bookworm)" << "debian" << "12" << "x64"
                                 << "Debian GNU/Linux 12 (bookworm) x64";
    QTest::newRow("cut to fit, blanks trimmed") << longName << "debian" << "12" << "x64"
                                                << "Debian GNU/Linux 12 (bookworm) x64";
    QTest::newRow("60 letters") << QString(60, QLatin1Char('a')) << "" << "" << "x64"
                                << QString(46, QLatin1Char('a')) + " x64";
    QTest::newRow("type and version") << "" << "debian" << "12" << "arm64" << "debian 12 arm64";
    QTest::newRow("unknown version") << "" << "debian" << "UnKnown" << "x64" << "debian x64";
    QTest::newRow("no processor") << "Some OS" << "" << "" << "" << "Some OS";
    QTest::newRow("processor name too long") << "Some OS" << "" << "" << QString(49, QLatin1Char('p')) << "Some OS";
}

void VelorinApiClientTest::operatingSystemText()
{
    QFETCH(QString, pretty);
    QFETCH(QString, type);
    QFETCH(QString, version);
    QFETCH(QString, cpu);
    QFETCH(QString, text);
    QCOMPARE(VelorinApiClient::operatingSystemText(pretty, type, version, cpu), text);
}

void VelorinApiClientTest::siteUrlFollowsTheWebsite()
{
    const QString feedback = siteUrl(QStringLiteral("/feedback"));
    QVERIFY(feedback.endsWith(QLatin1String("/feedback")));
    QVERIFY(!feedback.contains(QLatin1String("//feedback")));
    QVERIFY(feedback.startsWith(QString::fromUtf8(velorin::build::website).remove(QRegularExpression("/+$"))));
}

void VelorinApiClientTest::activityBodyOptionalKeys_data()
{
    QTest::addColumn<int>("courseId");
    QTest::addColumn<int>("session");
    QTest::addColumn<int>("workoutSeconds");
    QTest::addColumn<bool>("virtualPower");
    QTest::addColumn<QJsonObject>("changes");   // keys that differ from the plain body; null: absent
    QTest::newRow("no session hides the workout") << -1 << 0 << 600 << false << QJsonObject();
    QTest::newRow("session and workout") << -1 << 12 << 600 << false
                                         << QJsonObject{{"trainingSessionID", 12}, {"workoutSec", 600}};
    QTest::newRow("session without workout") << -1 << 12 << 0 << false << QJsonObject{{"trainingSessionID", 12}};
    QTest::newRow("custom course") << 7 << 0 << 0 << false << QJsonObject{{"customCourseID", 7}};
    QTest::newRow("virtual power") << 0 << 0 << 0 << true << QJsonObject{{"realPower", 0}};
}

void VelorinApiClientTest::activityBodyOptionalKeys()
{
    QFETCH(int, courseId);
    QFETCH(int, session);
    QFETCH(int, workoutSeconds);
    QFETCH(bool, virtualPower);
    QFETCH(QJsonObject, changes);
    ActivityUploadMetaData metaData = uploadMetaData();
    metaData.courseId = courseId;
    metaData.trainingSessionId = session;
    metaData.workoutSeconds = workoutSeconds;
    metaData.virtualPower = virtualPower;
    QJsonObject expected = uploadBody();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        expected.insert(it.key(), it.value());
    QCOMPARE(VelorinApiClient::activityMetaDataBody(metaData, uploadedActivity()), expected);
}

QTEST_GUILESS_MAIN(VelorinApiClientTest)
#include "tst_velorinapiclient.moc"
