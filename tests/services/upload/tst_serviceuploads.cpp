/*
 * Runs the Strava and TrainingPeaks upload clients against a scripted local HTTP server and checks
 * the texts they build and the requests they send. Before each test a fresh rig, a fake OAuth
 * server on that rig's server and a signed-in rider are set up; a test that uploads then calls
 * makeClient(), which adds the upload route and stores the client that uploadAndWait() sends
 * through. The tests of Strava's texts call static functions and need no client. Teardown runs
 * from the client back to the rig and also fails a test whose dummy secrets turn up in the rig's
 * leak check.
 */
#include "services/upload/stravaapiclient.h"
#include "services/upload/trainingpeaksclient.h"
#include "tests/services/upload/uploadrig.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

using velorin::network::OAuthClientConfig;
using velorin::network::StravaApiClient;
using velorin::network::ThirdPartyActivityUploadReply;
using velorin::network::ThirdPartyUploadClient;
using velorin::network::TrainingPeaksClient;
using namespace velorin::test;

namespace {

const QString website = QStringLiteral("https://www.velorin.invalid");

// The arguments are easy to mix up, as most are plain numbers: level(3, 2, 5, 12, 2.5) is level
// index 3 with 2 of 5 stars, 12 rings and 2.5 to the next star. toNextStar is a QJsonValue so that
// a row can also put in a value of the wrong type.
QJsonObject level(int index, int stars, int perLevel, int rings, const QJsonValue& toNextStar = QJsonValue())
{
    QJsonObject object{{QStringLiteral("index"), index},
                       {QStringLiteral("stars"), stars},
                       {QStringLiteral("starsPerLevel"), perLevel},
                       {QStringLiteral("rings"), rings}};
    if (!toNextStar.isUndefined())
        object.insert(QStringLiteral("toNextStar"), toNextStar);
    return object;
}

// An empty tier or an empty level leaves its key out, so stats(3) gives an object with "rings"
// alone. "rings" itself is always set, which is why the row without rings builds its object by
// hand.
QJsonObject stats(int rings, const QString& tier = {}, const QJsonObject& riderLevel = {})
{
    QJsonObject object{{QStringLiteral("rings"), rings}};
    if (!tier.isEmpty())
        object.insert(QStringLiteral("ringsTier"), tier);
    if (!riderLevel.isEmpty())
        object.insert(QStringLiteral("level"), riderLevel);
    return object;
}

} // namespace

class ServiceUploadsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stravaDescription_data();
    void stravaDescription();
    void stravaLinks_data();
    void stravaLinks();
    void stravaSendsGzippedFitInFiveParts_data();
    void stravaSendsGzippedFitInFiveParts();
    void stravaWithoutFileBytesSendsNothing();
    void trainingPeaksSendsOneJsonDocument();

private:
    template <typename Client, typename... Rest>
    Client& makeClient(const QString& uploadPath, Rest&&... rest);
    // Sends through m_client, so makeClient() must have run earlier in the same test. The fixed
    // route text appears in neither Strava description expected below, so a client that passed it
    // on would fail there.
    std::unique_ptr<ThirdPartyActivityUploadReply> uploadAndWait(const ActivitySummary& summary,
                                                                 const QByteArray& bytes = sampleFitBytes)
    {
        return velorin::test::uploadAndWait(*m_client, summary, QStringLiteral("The route's own text"), bytes);
    }

    // Declared in order of dependency: the OAuth server is built on the rig's server and the
    // client is given raw pointers into the rig, so the rig must be destroyed last.
    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<FakeOAuthServer> m_oauth;
    std::unique_ptr<ThirdPartyUploadClient> m_client;
};

void ServiceUploadsTest::initTestCase()
{
    // Five hours west of UTC all year, so a late evening ride is the next day in UTC.
    qputenv("TZ", "EST5");
    // Without this call the C library may go on using a zone it read earlier in the process.
    tzset();
}

// Qt Test calls this before each data row too, not just before each test function, so the requests
// recorded for one row are not counted in the next.
void ServiceUploadsTest::init()
{
    m_rig = std::make_unique<UploadRig>();
    m_oauth = std::make_unique<FakeOAuthServer>(m_rig->server);
    m_rig->signIn(UploadRig::rider(dummyRefreshToken, dummyRefreshToken));
    // The access token given here is the one the upload tests look for in the Authorization
    // header. expires_at is built as a qint64 because its value is beyond the range of a 32-bit
    // int.
    m_oauth->setTokenReply(FakeOAuthServer::tokenAnswer({{QStringLiteral("refresh_token"), dummyRefreshToken},
                                                         {QStringLiteral("access_token"), dummyAccessToken},
                                                         {QStringLiteral("expires_at"), qint64(4102444800)},
                                                         {QStringLiteral("expires_in"), 21600}}));
}

void ServiceUploadsTest::cleanup()
{
    // The client goes first because it still holds pointers to the rig's network manager and
    // accounts.
    m_client.reset();
    m_oauth.reset();
    // The list is taken while the rig still exists but judged only after the reset: QVERIFY2
    // returns from the function on failure, and checking earlier would skip the teardown.
    const QStringList leaked = m_rig->leakedSecrets({dummyClientSecret, dummyRefreshToken, dummyAccessToken});
    m_rig.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
}

// rest carries the constructor arguments that differ between clients and sit between the upload
// URL and the shared last ones: the website for Strava, nothing for TrainingPeaks. The returned
// reference is valid until m_client is reset or replaced.
template <typename Client, typename... Rest>
Client& ServiceUploadsTest::makeClient(const QString& uploadPath, Rest&&... rest)
{
    OAuthClientConfig config;
    config.clientId = QStringLiteral("12345");
    config.clientSecret = dummyClientSecret;
    config.authorizeUrl = m_oauth->authorizeUrl();
    config.tokenUrl = m_oauth->tokenUrl();
    // The route uses the same path as the URL given to the client below, so an upload is answered
    // with 201 and recorded under that path.
    m_rig->server.route("POST", uploadPath, HttpReply::withStatus(201));
    auto client = std::make_unique<Client>(m_rig->networkAccessManager.get(), m_rig->accounts.get(), config,
                                           m_rig->server.url(uploadPath), std::forward<Rest>(rest)..., nullptr,
                                           ScriptedBrowser().opener(), m_rig->clock);
    // Taken before the move: moving the unique_ptr changes the owner but not the object's address.
    // m_client knows only the base type, while the caller gets the concrete one.
    Client& made = *client;
    m_client = std::move(client);
    return made;
}

void ServiceUploadsTest::stravaDescription_data()
{
    QTest::addColumn<QJsonObject>("statistics");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QJsonObject() << QString();
    // The ring count decides whether there is any text: a tier without it gives an empty string.
    QTest::newRow("no rings") << QJsonObject{{QStringLiteral("ringsTier"), QStringLiteral("Big")}} << QString();
    // The singular is for exactly one ring; the rows with 0 and 40 take the plural.
    QTest::newRow("one ring, big") << stats(1, QStringLiteral("Big")) << QStringLiteral("+1 Ring · Big ride\n\n");
    QTest::newRow("no ring, tier in lower case") << stats(0, QStringLiteral("big")) << QStringLiteral("+0 Rings\n\n");
    QTest::newRow("epic") << stats(40, QStringLiteral("Epic")) << QStringLiteral("+40 Rings · Epic ride\n\n");
    // Two of five stars print as two filled and three empty ones, and the fraction 2.5 is shown as
    // the whole number 3.
    QTest::newRow("level with next star")
        << stats(3, {}, level(3, 2, 5, 12, 2.5))
        << QStringLiteral("+3 Rings\nRider level: Gold ★★☆☆☆ · 12 Rings · 3 to the next star\n\n");
    // With all five stars filled, the remainder counts towards the next level and names it: index
    // 2 is Silver, so the text says "7 to Gold", the name of index 3.
    QTest::newRow("full level, next level")
        << stats(3, QStringLiteral("Short"), level(2, 5, 5, 1, 7))
        << QStringLiteral("+3 Rings · Short ride\nRider level: Silver ★★★★★ · 1 Ring · 7 to Gold\n\n");
    // Index 9 is the last one with a name, so a full level here has no following level to name and
    // falls back to "to the next star".
    QTest::newRow("last level full") << stats(2, {}, level(9, 5, 5, 30, 4))
                                     << QStringLiteral("+2 Rings\nRider level: Eternal ★★★★★ · 30 Rings · 4 to the next star\n\n");
    // With no stars the whole star row is left out, rather than printed as five empty ones.
    QTest::newRow("no stars") << stats(2, {}, level(0, 0, 5, 0))
                              << QStringLiteral("+2 Rings\nRider level: Grey · 0 Rings\n\n");
    // Seven stars on a level of five print as seven filled ones; the number of empty stars must
    // not go below zero.
    QTest::newRow("more stars than a level holds") << stats(2, {}, level(4, 7, 5, 3))
                                                   << QStringLiteral("+2 Rings\nRider level: Diamond ★★★★★★★ · 3 Rings\n\n");
    // The star row is cut at 50, so a huge number in the statistics cannot build a huge string.
    QTest::newRow("absurd star count") << stats(1, {}, level(1, 2000000000, 5, 3))
                                       << QStringLiteral("+1 Ring\nRider level: Bronze ") + QString(50, QChar(0x2605))
                                              + QStringLiteral(" · 3 Rings\n\n");
    // Only a JSON number counts as a remainder: the text "4" is treated like no value, and so is
    // zero in the next row.
    QTest::newRow("toNextStar as text") << stats(1, {}, level(1, 1, 5, 3, QStringLiteral("4")))
                                        << QStringLiteral("+1 Ring\nRider level: Bronze ★☆☆☆☆ · 3 Rings\n\n");
    QTest::newRow("toNextStar zero") << stats(1, {}, level(1, 1, 5, 3, 0))
                                     << QStringLiteral("+1 Ring\nRider level: Bronze ★☆☆☆☆ · 3 Rings\n\n");
    // Level indexes run from 0 to 9. On either side of that range the level line is dropped while
    // the ring line stays.
    QTest::newRow("level index 10") << stats(1, {}, level(10, 1, 5, 3, 2)) << QStringLiteral("+1 Ring\n\n");
    QTest::newRow("level index -1") << stats(1, {}, level(-1, 1, 5, 3, 2)) << QStringLiteral("+1 Ring\n\n");
}

void ServiceUploadsTest::stravaDescription()
{
    QFETCH(QJsonObject, statistics);
    QFETCH(QString, text);
    QCOMPARE(StravaApiClient::description(statistics), text);
}

void ServiceUploadsTest::stravaLinks_data()
{
    QTest::addColumn<int>("activityId");
    QTest::addColumn<QJsonObject>("statistics");
    QTest::addColumn<QString>("text");
    // The blank line that ends the ring text separates it from the links. In the second row the
    // activity id is 0 and the statistics are empty, so both the ring text and the activity link
    // go and the ride link stands alone.
    QTest::newRow("uploaded") << 77 << stats(1, QStringLiteral("Solid"))
                              << QStringLiteral("+1 Ring · Solid ride\n\nActivity: %1/activity/77\nRide: %1/ride/512")
                                     .arg(website);
    QTest::newRow("not on the maker's service") << 0 << QJsonObject()
                                                << QStringLiteral("Ride: %1/ride/512").arg(website);
}

void ServiceUploadsTest::stravaLinks()
{
    QFETCH(int, activityId);
    QFETCH(QJsonObject, statistics);
    QFETCH(QString, text);
    ActivitySummary summary =
        ActivitySummary().setRideKind(1).setVelorinoxRideId(512).setVelorinoxActivityId(activityId).withStats(statistics);
    QCOMPARE(StravaApiClient::activityLinks(summary, website), text);
}

void ServiceUploadsTest::stravaSendsGzippedFitInFiveParts_data()
{
    QTest::addColumn<int>("rideKind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("description");
    // Ride kind 1 gets the prefixed name with ride and workout, and the links. Kind 0 gets the
    // bare ride name and a fixed sentence, although the test sets the same workout, ids and
    // statistics for both.
    QTest::newRow("catalogue ride") << 1 << QByteArray("Velorinox - Stelvio - Tempo")
                                    << ("+2 Rings\n\nActivity: " + website.toUtf8() + "/activity/9\nRide: "
                                        + website.toUtf8() + "/ride/31");
    QTest::newRow("local ride") << 0 << QByteArray("Stelvio") << QByteArray("A Ride on Velorinox");
}

void ServiceUploadsTest::stravaSendsGzippedFitInFiveParts()
{
    QFETCH(int, rideKind);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, description);
    // The website ends in a slash here while the expected links hold a single one, so the client
    // must not simply join the two.
    makeClient<StravaApiClient>(QStringLiteral("/api/v3/uploads"), website + QLatin1Char('/'));
    const ActivitySummary summary = ActivitySummary()
                                        .setRideKind(rideKind)
                                        .setRideName(QStringLiteral("Stelvio"))
                                        .setWorkoutName(QStringLiteral("Tempo"))
                                        .setVelorinoxRideId(31)
                                        .setVelorinoxActivityId(9)
                                        .withStats(stats(2));
    QVERIFY(uploadAndWait(summary)->isSuccess());

    // value(0) gives an empty record if no request arrived, so the checks below fail instead of
    // reading past the end of the list.
    const HttpRequestRecord request = m_rig->server.requests("POST", QStringLiteral("/api/v3/uploads")).value(0);
    QCOMPARE(request.header("authorization"), "Bearer " + dummyAccessToken.toUtf8());
    const QList<FormPart> parts = formParts(request);
    // Must stay ahead of the at() calls: a failed QCOMPARE leaves the test, so no index below can
    // be out of range.
    QCOMPARE(parts.size(), 5);
    const QList<QByteArray> names{"activity_type", "data_type", "name", "description", "file"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(parts.at(i).name(), names.at(i));
    QCOMPARE(parts.at(0).body, "virtualride");
    QCOMPARE(parts.at(1).body, "fit.gz");
    QCOMPARE(parts.at(2).body, name);
    QCOMPARE(parts.at(3).body, description);
    // The four text fields must carry no content type of their own; only the file part has one.
    for (int text = 0; text < 4; ++text)
        QVERIFY(parts.at(text).header("content-type").isEmpty());
    QCOMPARE(parts.at(4).header("content-disposition"), "form-data; name=\"file\"; filename=\"upload.fit.gz\"");
    QCOMPARE(parts.at(4).header("content-type"), "application/octet-stream");
    // These two bytes open every gzip stream, so a body sent uncompressed fails here; unpacking it
    // then shows that the content is unchanged.
    QVERIFY(parts.at(4).body.startsWith("\x1f\x8b"));
    QCOMPARE(gunzip(parts.at(4).body), sampleFitBytes);
}

// With empty bytes no body can be built, so the reply must end by itself: it has an outcome, its
// status is 0 as no HTTP answer came, a warning is logged and the server sees no request.
void ServiceUploadsTest::stravaWithoutFileBytesSendsNothing()
{
    makeClient<StravaApiClient>(QStringLiteral("/api/v3/uploads"), website);
    const std::unique_ptr<ThirdPartyActivityUploadReply> reply =
        uploadAndWait(ActivitySummary().setRideName(QStringLiteral("Stelvio")), QByteArray());
    QVERIFY(reply->hasOutcome());
    QCOMPARE(reply->statusCode(), 0);
    QVERIFY(m_rig->logs.contains(QtWarningMsg, QStringLiteral("velorinox.network.upload"),
                                 QStringLiteral("Unable to create Strava upload body.")));
    QCOMPARE(m_rig->server.requests("POST", QStringLiteral("/api/v3/uploads")).size(), 0);
}

void ServiceUploadsTest::trainingPeaksSendsOneJsonDocument()
{
    makeClient<TrainingPeaksClient>(QStringLiteral("/v3/file"));
    // 23:30 on 14 March in the rider's zone, stored as 04:30 UTC on the 15th.
    const ActivitySummary summary = ActivitySummary()
                                        .setRideKind(1)
                                        .setRideName(QStringLiteral("Stelvio"))
                                        .setStartTime(QDateTime(QDate(2026, 3, 15), QTime(4, 30, 0, 250), Qt::UTC));
    QVERIFY(uploadAndWait(summary)->isSuccess());

    const HttpRequestRecord request = m_rig->server.requests("POST", QStringLiteral("/v3/file")).value(0);
    QCOMPARE(request.header("authorization"), "Bearer " + dummyAccessToken.toUtf8());
    QCOMPARE(request.header("content-type"), "application/json");
    const QJsonObject document = QJsonDocument::fromJson(request.body).object();
    // All six keys are checked below, so an added field fails here and a renamed one at its own
    // check.
    QCOMPARE(document.keys().size(), 6);
    QCOMPARE(document.value(QStringLiteral("UploadClient")).toString(), QStringLiteral("Velorinox"));
    QCOMPARE(document.value(QStringLiteral("Filename")).toString(), QStringLiteral("upload.fit.gz"));
    QCOMPARE(document.value(QStringLiteral("Title")).toString(), QStringLiteral("Velorinox - Stelvio"));
    // Day and time are the rider's local ones: 04:30 UTC less five hours is 23:30 on the day
    // before. The 250 milliseconds are dropped and no offset is written.
    QCOMPARE(document.value(QStringLiteral("WorkoutDay")).toString(), QStringLiteral("2026-03-14"));
    QCOMPARE(document.value(QStringLiteral("StartTime")).toString(), QStringLiteral("2026-03-14T23:30:00"));
    // By default fromBase64() skips invalid characters; with this option damaged text fails the
    // test instead.
    const QByteArray data = QByteArray::fromBase64(document.value(QStringLiteral("Data")).toString().toLatin1(),
                                                   QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(data.startsWith("\x1f\x8b"));
    QCOMPARE(gunzip(data), sampleFitBytes);
}

// Gives the tests a QCoreApplication, whose event loop the network code needs, without requiring a
// display.
QTEST_GUILESS_MAIN(ServiceUploadsTest)
#include "tst_serviceuploads.moc"
