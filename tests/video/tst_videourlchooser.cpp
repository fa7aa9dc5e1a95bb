/*
 * Runs VideoUrlChooser against a local fake web server, a hand-moved clock and a scripted
 * pre-download registry, and checks which video file it asks for, how often, and what its reply
 * carries. The route handler set up in init() numbers its answers and writes the number into the
 * URL, so a test can tell from a URL which request produced it. A typical test sets the registry,
 * the settings or the failure mode, asks for a ride, lets the event loop deliver the reply, and
 * then compares it with the server's request log. Those knobs have to be set before the ask,
 * because the answer is worked out from them while the event loop runs.
 */
#include "video/videourlchooser.h"

#include "core/errorreporting.h"
#include "core/velorinsettings.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "video/predownloadlookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::model::PreDownload;
using velorin::network::ResolutionMismatch;
using velorin::network::VelorinApiClient;
using velorin::network::VideoUrlChooser;
using velorin::network::VideoUrlChooserReply;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;

namespace {

// Shared by webRide() and preDownloadOf(), so a record made here matches a web ride made here.
constexpr int rideId = 77;

// An aggregate, so a data row can write {11, 1920} and get the rate 8000, or {12, 1920, 6000} to
// set its own.
struct Variant {
    int videoFileId;
    int resolution;
    qint64 bitRate = 8000;
};

// Apart from the id, resolution and bit rate everything is the same for each variant, so a choice
// between two of them can rest only on these three or on their order.
VideoInformation variant(const Variant& v)
{
    return VideoInformation::fromVideoFile(v.videoFileId, v.resolution, QStringLiteral("h264"), 30.0, v.bitRate,
                                           100'000'000, 100);
}

RealLifeVideo webRide(const std::vector<Variant>& variants)
{
    RideInformation information(QStringLiteral("https://control.example/77.vlrt"), QStringLiteral("Passo Giau"), {},
                                RideTypeWeb);
    // Set by hand because the constructor above is not given an id. hasPreDownload() compares this
    // value with the ride id in the record.
    information.id = rideId;
    std::vector<VideoInformation> videos;
    for (const Variant& v : variants)
        videos.push_back(variant(v));
    return RealLifeVideo(information, std::move(videos), {}, {DistanceMappingEntry(0.0, 0, 0.1)}, Profile(), {}, {},
                         {});
}

// Takes finished VideoInformation objects, so a row can pass a file URL, a variant or an empty
// list. Unlike webRide() it sets no id.
RealLifeVideo localRide(std::vector<VideoInformation> videos)
{
    const RideInformation information(QStringLiteral("Colours.gpx"), QStringLiteral("Colours"), {}, RideTypeGpx);
    return RealLifeVideo(information, std::move(videos), {}, {DistanceMappingEntry(0.0, 0, 0.1)}, Profile(), {}, {},
                         {});
}

// Only the video file id varies. preDownloadOf(99) is therefore a record for the right ride that
// names a file the ride may not offer.
PreDownload preDownloadOf(int videoFileId)
{
    return PreDownload(5, rideId, QStringLiteral("Passo Giau"), videoFileId, false, QStringLiteral("this-computer"));
}

// The pre-download registry as the test sets it.
class ScriptedPreDownloads final : public velorin::video::PreDownloadLookup {
public:
    bool hasPreDownload(int id) const override { return record.isValid() && record.rideId() == id; }
    bool isPreDownloadPlayable(const RealLifeVideo& rlv) const override
    {
        // The flag alone is not enough: without a matching record the answer is false even when
        // complete is true.
        return complete && hasPreDownload(rlv.id());
    }
    PreDownload preDownloadFor(const RealLifeVideo& rlv) const override
    {
        // With no match the caller gets a default-constructed record, not an error.
        return hasPreDownload(rlv.id()) ? record : PreDownload();
    }

    // Open to the tests because the chooser is given a pointer to this object: a change made
    // between two asks is visible to the second.
    PreDownload record;
    bool complete = false;
};

// Makes each answer distinguishable: streamUrl(11, 2) ends in 11.mp4?answer=2, the second answer,
// given for file 11.
QString streamUrl(int videoFileId, int answerNumber)
{
    return QStringLiteral("https://cdn.example/v/%1.mp4?answer=%2").arg(videoFileId).arg(answerNumber);
}

} // namespace

// Lets the vector serve as a test data column for addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Variant>)

class VideoUrlChooserTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds init() and cleanup() by name and runs them around each test function, and
    // around each row of a data-driven one.
    void init();
    void cleanup();

    void localRideIsAnsweredOnTheNextTurnWithoutRequest_data();
    void localRideIsAnsweredOnTheNextTurnWithoutRequest();
    void answerIsReusedWithinTheHourOnly();
    void ignoreCacheAsksAgainAndReplacesTheEntry();
    void triesLimitTheRequests_data();
    void triesLimitTheRequests();
    void requestWithoutAnswerCountsAsAFailedTry();
    void abandonedRequestEndsWithAnError();
    void lowestResolutionVariant_data();
    void lowestResolutionVariant();
    void chosenVariantIsTheOneRequested_data();
    void chosenVariantIsTheOneRequested();
    void staleRecordFallsBackToTheSettingsChoice();
    void preDownloadedFlagOnlyWhenComplete_data();
    void preDownloadedFlagOnlyWhenComplete();
    void resolutionMismatch_data();
    void resolutionMismatch();
    void resolutionLabel_data();
    void resolutionLabel();
    void destroyedChooserDropsItsPendingWork();

private:
    VideoUrlChooserReply* ask(const RealLifeVideo& rlv, int tries = 1, bool lowest = false, bool ignoreCache = false);
    static bool waitFor(VideoUrlChooserReply* reply);
    QList<int> requestedFileIds() const;

    // The chooser works with the client, the settings and the clock, and the client with the
    // settings and the clock, so these are built from the top down and released users first.
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<VelorinSettings> m_settings;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<VelorinApiClient> m_client;
    std::unique_ptr<VideoUrlChooser> m_chooser;
    ScriptedPreDownloads m_preDownloads;
    velorin::services::FullUserProfile m_profile;
    QList<QJsonObject> m_events;
    // Counts the requests handled by the route from init(), failed and hanging ones included.
    int m_answers = 0;
    // Answers before this one fail in the way named by m_failure.
    int m_firstGoodAnswer = 1;
    // "hang" leaves the request open, "no file" answers with an empty file list, and any other
    // text, such as "status", gives status 500. It has no effect while m_firstGoodAnswer is 1 or
    // less.
    QString m_failure;
};

void VideoUrlChooserTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    // A failed check leaves init() at once and Qt Test then skips the test function, so the lines
    // below can rely on it.
    QVERIFY(m_environment->isValid());
    m_settings = std::make_unique<VelorinSettings>();
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    // One test object serves the whole run, so its plain members keep their values from the
    // previous test until they are set back here.
    m_answers = 0;
    m_firstGoodAnswer = 1;
    m_failure.clear();
    // The handler reads m_failure and m_firstGoodAnswer when a request arrives, not when the route
    // is added, so a test can still change them after init().
    m_server->route("POST", QStringLiteral("/api/videofile"), [this](const HttpRequestRecord& request) {
        // Counted before the failure check. With m_firstGoodAnswer at 2, request 1 fails and
        // request 2 is answered with a URL that carries answer=2.
        const int number = ++m_answers;
        // The requested id is put into the answer's URL. A body without the id would give 0.
        const int id = QJsonDocument::fromJson(request.body).object().value("videofileID").toInt();
        if (number < m_firstGoodAnswer) {
            if (m_failure == "hang") {
                HttpReply hanging;
                hanging.hang = true;
                return hanging;
            }
            if (m_failure == "no file")
                return HttpReply::json(QJsonDocument(QJsonObject{{"videoFile", QJsonArray{}}}));
            return HttpReply::withStatus(500, "busy");
        }
        // The answer says resolution 0 while the ride's variant says 1920;
        // answerIsReusedWithinTheHourOnly() expects the reply to keep 1920.
        const QJsonObject file{{"fileName", streamUrl(id, number)},
                               {"resolution", 0},
                               {"LocationName", QStringLiteral("Location %1").arg(number)}};
        return HttpReply::json(QJsonDocument(QJsonObject{{"videoFile", QJsonArray{file}}}));
    });
    // No constructor argument carries the server's address; the client gets it through this
    // variable. The server has to be listening by now, and the client is built afterwards.
    qputenv(VelorinApiClient::overrideVariable, m_server->url(QStringLiteral("/")).toString().toUtf8());
    velorin::network::detail::resetApiBaseOverride();
    m_clock = std::make_unique<ManualClock>();
    // The profile is handed over as a function. Without the written return type the lambda would
    // return a copy instead of a reference to m_profile.
    m_client = std::make_unique<VelorinApiClient>(
        false, *m_settings, [this]() -> const velorin::services::FullUserProfile& { return m_profile; }, nullptr,
        *m_clock, QStringLiteral("test-key"));
    // Assigning a fresh value clears the record and the flag of the previous test while the object
    // keeps its address, which the chooser receives next.
    m_preDownloads = ScriptedPreDownloads();
    m_chooser = std::make_unique<VideoUrlChooser>(m_client.get(), &m_preDownloads, m_settings.get(), nullptr, *m_clock);
    m_events.clear();
    // Collects log entries for the tests that expect exactly one event after a failure, or none
    // after a success.
    velorin::util::addLogEntrySink(0, [this](const QJsonObject& event) { m_events.append(event); });
}

// Users go before what they use: the chooser before the client, and both before the clock and the
// settings. If init() stopped early some pointers are still null, and reset() accepts that.
void VideoUrlChooserTest::cleanup()
{
    m_chooser.reset();
    m_client.reset();
    m_server.reset();
    m_clock.reset();
    m_settings.reset();
    m_environment.reset();
    velorin::util::detail::resetErrorPipeline();
    // The environment belongs to the whole process, so the variable would otherwise go on naming a
    // server that is gone.
    qunsetenv(VelorinApiClient::overrideVariable);
    velorin::network::detail::resetApiBaseOverride();
}

// The reply becomes a child of the test object, so it is not deleted together with the chooser.
// destroyedChooserDropsItsPendingWork() needs that to read its replies afterwards.
VideoUrlChooserReply* VideoUrlChooserTest::ask(const RealLifeVideo& rlv, int tries, bool lowest, bool ignoreCache)
{
    VideoUrlChooserReply* reply = m_chooser->retrieveDefinitiveVideoInformation(rlv, tries, lowest, ignoreCache);
    reply->setParent(this);
    return reply;
}

// A signal sent before the spy exists is not recorded, so a finished reply has to be recognised
// first or the wait would run its full ten seconds. Returns false when the time runs out.
bool VideoUrlChooserTest::waitFor(VideoUrlChooserReply* reply)
{
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &VideoUrlChooserReply::finished);
    return finished.wait(10000);
}

// Repeats are kept: three tries for file 501 give 501 three times.
QList<int> VideoUrlChooserTest::requestedFileIds() const
{
    QList<int> ids;
    for (const HttpRequestRecord& request : m_server->requests("POST", QStringLiteral("/api/videofile")))
        ids.append(QJsonDocument::fromJson(request.body).object().value("videofileID").toInt());
    return ids;
}

// The rows end in the same way, without a request and without an error text; they differ only in
// whether there is a video to hand out.
void VideoUrlChooserTest::localRideIsAnsweredOnTheNextTurnWithoutRequest_data()
{
    QTest::addColumn<RealLifeVideo>("ride");
    QTest::addColumn<bool>("valid");
    const VideoInformation file = VideoInformation::fromUrlRateAndSize(QUrl::fromLocalFile("/videos/colours.mp4"),
                                                                        25.0, 1000);
    QTest::newRow("its file") << localRide({file}) << true;
    QTest::newRow("no variant") << localRide({}) << false;
    // 4K is off by default, so nothing is left to choose.
    QTest::newRow("none allowed") << localRide({variant({3, 3840})}) << false;
}

void VideoUrlChooserTest::localRideIsAnsweredOnTheNextTurnWithoutRequest()
{
    QFETCH(RealLifeVideo, ride);
    QFETCH(bool, valid);
    // A local route never asks about a pre-download, even when the registry has one.
    m_preDownloads.record = preDownloadOf(9);
    m_preDownloads.complete = true;

    // Three tries and ignoreCache are passed on purpose: neither may send a local ride to the
    // service.
    VideoUrlChooserReply* reply = ask(ride, 3, false, true);
    // The answer must not be there when ask() returns, so a caller still has time to connect to
    // finished.
    QVERIFY(!reply->isFinished());
    QCoreApplication::processEvents();

    QVERIFY(reply->isFinished());
    QCOMPARE(reply->hasVideoInformation(), valid);
    // The guard also keeps front() away from the empty list of the "no variant" row.
    if (valid)
        QCOMPARE(reply->videoInformation().url(), ride.videoInformations().front().url());
    QVERIFY(!reply->videoInformation().preDownloaded());
    // Having nothing to choose is no error for a local ride, so the text stays empty in the two
    // rows without a video as well.
    QVERIFY(reply->errorString().isEmpty());
    QCOMPARE(m_server->requestCount(), 0);
}

// Pins the edge of the one-hour limit. The clock moves only when the test moves it, so the age of
// the stored answer is exact.
void VideoUrlChooserTest::answerIsReusedWithinTheHourOnly()
{
    const RealLifeVideo ride = webRide({{11, 1920}});
    VideoUrlChooserReply* first = ask(ride);
    QVERIFY(waitFor(first));
    QVERIFY(first->hasVideoInformation());
    QCOMPARE(first->videoInformation().url(), QUrl(streamUrl(11, 1)));
    QCOMPARE(first->videoInformation().locationName(), QStringLiteral("Location 1"));
    QCOMPARE(first->videoInformation().resolution(), 1920);

    // The pre-download completes meanwhile; a stored answer is handed out as it was stored.
    m_preDownloads.record = preDownloadOf(11);
    // The record names file 11, the one already stored, so the choice of file stays the same and
    // only the pre-downloaded flag could differ.
    m_preDownloads.complete = true;
    // One millisecond short of 3,600,000, so the stored answer still counts.
    m_clock->advanceMs(3599'999);
    VideoUrlChooserReply* second = ask(ride);
    // A stored answer also arrives on the next turn of the event loop, not inside the call.
    QVERIFY(!second->isFinished());
    QCoreApplication::processEvents();
    QVERIFY(second->isFinished());
    QCOMPARE(second->videoInformation().url(), QUrl(streamUrl(11, 1)));
    QVERIFY(!second->videoInformation().preDownloaded());
    QCOMPARE(m_server->requestCount(), 1);

    // The age is now exactly one hour, which is too old. The third ask causes request 2, and the
    // flag is worked out anew from the registry.
    m_clock->advanceMs(1);
    VideoUrlChooserReply* third = ask(ride);
    QVERIFY(waitFor(third));
    QCOMPARE(m_server->requestCount(), 2);
    QCOMPARE(third->videoInformation().url(), QUrl(streamUrl(11, 2)));
    QVERIFY(third->videoInformation().preDownloaded());
}

// ignoreCache skips reading the store but not writing to it. The last ask uses the store again and
// must get answer 2 without a third request; an entry left in place would give answer 1.
void VideoUrlChooserTest::ignoreCacheAsksAgainAndReplacesTheEntry()
{
    const RealLifeVideo ride = webRide({{11, 1920}});
    QVERIFY(waitFor(ask(ride)));
    VideoUrlChooserReply* fresh = ask(ride, 1, false, true);
    QVERIFY(waitFor(fresh));
    QCOMPARE(m_server->requestCount(), 2);
    QCOMPARE(fresh->videoInformation().url(), QUrl(streamUrl(11, 2)));

    VideoUrlChooserReply* cached = ask(ride);
    QVERIFY(waitFor(cached));
    QCOMPARE(m_server->requestCount(), 2);
    QCOMPARE(cached->videoInformation().url(), QUrl(streamUrl(11, 2)));
}

// A first good answer of 99 lies beyond any number of tries used here, so those rows fail
// throughout. In "second of three works" request 1 gets status 500, request 2 succeeds and the
// third try is not used.
void VideoUrlChooserTest::triesLimitTheRequests_data()
{
    QTest::addColumn<int>("tries");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("firstGoodAnswer");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("answered");
    QTest::newRow("no try is one") << 0 << "status" << 99 << 1 << false;
    QTest::newRow("one try") << 1 << "status" << 99 << 1 << false;
    QTest::newRow("negative is one") << -4 << "status" << 99 << 1 << false;
    QTest::newRow("three failing") << 3 << "status" << 99 << 3 << false;
    QTest::newRow("second of three works") << 3 << "status" << 2 << 2 << true;
    // A 2xx answer is final even when it names no file.
    QTest::newRow("answer without file") << 3 << "no file" << 99 << 1 << false;
}

void VideoUrlChooserTest::triesLimitTheRequests()
{
    QFETCH(int, tries);
    QFETCH(QString, failure);
    QFETCH(int, firstGoodAnswer);
    QFETCH(int, requests);
    QFETCH(bool, answered);
    m_failure = failure;
    m_firstGoodAnswer = firstGoodAnswer;

    // The clock never moves: the attempts follow one another without a pause.
    VideoUrlChooserReply* reply = ask(webRide({{501, 1920}}), tries);
    QVERIFY(waitFor(reply));
    // Gives a surplus request time to reach the server before the requests are counted.
    QTest::qWait(100);

    QCOMPARE(m_server->requestCount(), requests);
    // The round brackets matter: they build a list of that many entries, each 501, whereas braces
    // would build a list of the two numbers.
    QCOMPARE(requestedFileIds(), QList<int>(requests, 501));
    QCOMPARE(reply->hasVideoInformation(), answered);
    if (answered) {
        QVERIFY(reply->errorString().isEmpty());
        // A failed attempt followed by a good one leaves no event, although the first request got
        // status 500.
        QVERIFY(m_events.isEmpty());
        return;
    }
    QCOMPARE(reply->errorString(), QStringLiteral("No valid video information found"));
    // There is one event for the whole ask, not one per attempt: three failed requests still give
    // one.
    QCOMPARE(m_events.size(), 1);
    QCOMPARE(m_events.front().value("logEntry").toString(), QStringLiteral("Unable to obtain full video url"));
    QCOMPARE(m_events.front().value("rideID").toInt(), rideId);
    QCOMPARE(m_events.front().value("videoFileID").toInt(), 501);

    // A failure is not stored: the next ask goes to the service again.
    m_firstGoodAnswer = 0;
    // With the limit at 0 each further request succeeds. After three failed requests the total
    // must be four; a stored failure would leave it at three.
    QVERIFY(waitFor(ask(webRide({{501, 1920}}))));
    QCOMPARE(m_server->requestCount(), requests + 1);
}

// Two tries, each ended by moving the clock ten seconds: request 1, time-out, request 2, time-out,
// then the error.
void VideoUrlChooserTest::requestWithoutAnswerCountsAsAFailedTry()
{
    m_failure = "hang";
    m_firstGoodAnswer = 99;
    VideoUrlChooserReply* reply = ask(webRide({{501, 1920}}), 2);
    // The request has to be out before the clock moves, or the ten seconds would not count against
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
    // The web API's time-out ends the attempt without a status.
    m_clock->advanceMs(10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 2, 10000);
    // The first time-out must not end the reply while a try is left.
    QVERIFY(!reply->isFinished());
    m_clock->advanceMs(10000);
    QVERIFY(waitFor(reply));
    QCOMPARE(reply->errorString(), QStringLiteral("No valid video information found"));
    QCOMPARE(m_server->requestCount(), 2);
}

void VideoUrlChooserTest::abandonedRequestEndsWithAnError()
{
    LogCapture log;
    // Replaces the numbered route from init(), so neither m_failure nor m_answers plays a part in
    // this test.
    m_server->clearRoutes();
    HttpReply hang;
    hang.hang = true;
    m_server->route("POST", QStringLiteral("/api/videofile"), hang);

    // Three tries leave room for a retry, so the final count of one shows that none was made.
    VideoUrlChooserReply* reply = ask(webRide({{11, 1920}}), 3);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
    // The running transfer is found among the client's child objects. There must be exactly one,
    // or front() could pick the wrong one.
    const QList<QNetworkReply*> transfers = m_client->findChildren<QNetworkReply*>();
    QCOMPARE(transfers.size(), 1);
    // Deleting the transfer makes it disappear without finishing, which is a different end from a
    // time-out or an error status.
    delete transfers.front();

    QVERIFY(waitFor(reply));
    QVERIFY(!reply->hasVideoInformation());
    QCOMPARE(reply->errorString(), QStringLiteral("Video file request was abandoned"));
    QVERIFY(log.contains(QtWarningMsg, "velorinox.network", "\"Passo Giau\" was abandoned (reply destroyed)"));
    // Abandoned is final: no further try goes out.
    QTest::qWait(100);
    QCOMPARE(m_server->requestCount(), 1);
}

void VideoUrlChooserTest::lowestResolutionVariant_data()
{
    QTest::addColumn<std::vector<Variant>>("variants");
    QTest::addColumn<int>("videoFileId");
    // Files 2 and 3 tie at 1280, and the earlier one wins.
    QTest::newRow("first of equals") << std::vector<Variant>{{1, 1920}, {2, 1280}, {3, 1280}} << 2;
    // An unknown width is -1 and sorts below any real width, so it counts as the lowest.
    QTest::newRow("unknown is smallest") << std::vector<Variant>{{1, 1920}, {2, -1}, {3, 1280}} << 2;
    QTest::newRow("one") << std::vector<Variant>{{4, 3840}} << 4;
    // An empty list is allowed and gives a result whose file id is -1.
    QTest::newRow("none") << std::vector<Variant>{} << -1;
}

void VideoUrlChooserTest::lowestResolutionVariant()
{
    QFETCH(std::vector<Variant>, variants);
    QFETCH(int, videoFileId);
    std::vector<VideoInformation> videos;
    for (const Variant& v : variants)
        videos.push_back(variant(v));
    QCOMPARE(VideoUrlChooser::lowestResolutionVariant(videos).videoFileId(), videoFileId);
}

void VideoUrlChooserTest::chosenVariantIsTheOneRequested_data()
{
    QTest::addColumn<std::vector<Variant>>("variants");
    QTest::addColumn<bool>("lowest");
    QTest::addColumn<bool>("hd");
    QTest::addColumn<bool>("uhd");
    QTest::addColumn<int>("recordFileId");
    QTest::addColumn<int>("requested");
    // Files 12 and 13 share a width and differ in rate, which tests the tie-break; the others
    // differ in width.
    const std::vector<Variant> three{{11, 1280}, {12, 1920, 6000}, {13, 1920, 9000}, {14, 3840}};
    // With 4K off, file 14 drops out. Files 12 and 13 tie at 1920, and 9000 beats 6000, so 13 is
    // requested.
    QTest::newRow("settings: widest, then higher rate") << three << false << true << false << -1 << 13;
    QTest::newRow("settings: 4K on") << three << false << true << true << -1 << 14;
    QTest::newRow("settings: HD off") << three << false << false << false << -1 << 11;
    QTest::newRow("lowest") << three << true << true << false << -1 << 11;
    // The record wins even over a switched-off setting: file 14 is 3840 wide and 4K is off in this
    // row.
    QTest::newRow("record beats lowest") << three << true << true << false << 14 << 14;
    QTest::newRow("record beats settings") << three << false << true << false << 12 << 12;
}

void VideoUrlChooserTest::chosenVariantIsTheOneRequested()
{
    QFETCH(std::vector<Variant>, variants);
    QFETCH(bool, lowest);
    QFETCH(bool, hd);
    QFETCH(bool, uhd);
    QFETCH(int, recordFileId);
    QFETCH(int, requested);
    m_settings->setHdVideoEnabled(hd);
    m_settings->set4kVideoEnabled(uhd);
    // In these rows -1 means no record. The complete flag stays false throughout, so a record
    // steers the choice even before its download is complete.
    if (recordFileId != -1)
        m_preDownloads.record = preDownloadOf(recordFileId);

    VideoUrlChooserReply* reply = ask(webRide(variants), 1, lowest);
    QVERIFY(waitFor(reply));
    QCOMPARE(requestedFileIds(), QList<int>{requested});
    QCOMPARE(reply->videoInformation().videoFileId(), requested);
}

void VideoUrlChooserTest::staleRecordFallsBackToTheSettingsChoice()
{
    LogCapture log;
    // The ride no longer offers the downloaded file 99.
    m_preDownloads.record = preDownloadOf(99);
    // The lowest resolution is asked for, yet 12 and not 11 is expected: a record that no longer
    // fits leads to the settings choice, not to the lowest variant.
    VideoUrlChooserReply* reply = ask(webRide({{11, 1280}, {12, 1920}}), 1, true);
    QVERIFY(waitFor(reply));
    QCOMPARE(requestedFileIds(), QList<int>{12});
    QVERIFY(reply->hasVideoInformation());
    QVERIFY(log.contains(QtWarningMsg, "velorinox.network", "Pre-downloaded video file 99"));
}

void VideoUrlChooserTest::preDownloadedFlagOnlyWhenComplete_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("complete");
    QTest::newRow("none") << false << false;
    QTest::newRow("registered, incomplete") << true << false;
    QTest::newRow("complete") << true << true;
}

void VideoUrlChooserTest::preDownloadedFlagOnlyWhenComplete()
{
    QFETCH(bool, registered);
    QFETCH(bool, complete);
    if (registered)
        m_preDownloads.record = preDownloadOf(11);
    m_preDownloads.complete = complete;

    VideoUrlChooserReply* reply = ask(webRide({{11, 1920}}));
    QVERIFY(waitFor(reply));
    QCOMPARE(reply->videoInformation().preDownloaded(), registered && complete);
    // The address is the service's in each row; a complete pre-download sets the flag but does not
    // change the URL.
    QCOMPARE(reply->videoInformation().url(), QUrl(streamUrl(11, 1)));
}

// An empty setting text marks a row where no mismatch may be reported.
void VideoUrlChooserTest::resolutionMismatch_data()
{
    QTest::addColumn<std::vector<Variant>>("variants");
    QTest::addColumn<bool>("hd");
    QTest::addColumn<bool>("uhd");
    QTest::addColumn<int>("recordFileId");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("downloaded");
    const std::vector<Variant> two{{11, 1920}, {12, 1280}};
    // The ride's widest file is only 1920, yet the label expected for the setting is "4K": it
    // follows the switch, not the variant that would be chosen.
    QTest::newRow("4K setting, 720 copy") << two << true << true << 12 << "4K" << "720";
    QTest::newRow("copy is the choice") << two << true << true << 11 << "" << "";
    // A copy better than the setting is a mismatch too: the settings lead to file 12 at 1280,
    // while the copy is file 11 at 1920.
    QTest::newRow("720 setting, 1080 copy") << two << false << false << 11 << "720" << "1080";
    QTest::newRow("no record") << two << true << true << -1 << "" << "";
    QTest::newRow("copy no longer listed") << two << true << true << 99 << "" << "";
    // resolutionLabel(-1) alone would give "720", but a copy of unknown width must not be reported
    // as a mismatch.
    QTest::newRow("copy of unknown width") << std::vector<Variant>{{11, 1920}, {12, -1}} << true << false << 12 << ""
                                           << "";
    // The only file is 3840 wide and 4K is off, so there is no settings choice to compare the copy
    // with.
    QTest::newRow("settings choose nothing") << std::vector<Variant>{{14, 3840}} << true << false << 14 << "" << "";
}

void VideoUrlChooserTest::resolutionMismatch()
{
    QFETCH(std::vector<Variant>, variants);
    QFETCH(bool, hd);
    QFETCH(bool, uhd);
    QFETCH(int, recordFileId);
    QFETCH(QString, setting);
    QFETCH(QString, downloaded);
    m_settings->setHdVideoEnabled(hd);
    m_settings->set4kVideoEnabled(uhd);
    if (recordFileId != -1)
        m_preDownloads.record = preDownloadOf(recordFileId);

    const std::optional<ResolutionMismatch> mismatch = m_chooser->preDownloadResolutionMismatch(webRide(variants));
    if (setting.isEmpty()) {
        QVERIFY(!mismatch);
        return;
    }
    // A failed check returns here, so the lines below do not read an empty optional.
    QVERIFY(mismatch);
    QCOMPARE(mismatch->setting, setting);
    QCOMPARE(mismatch->downloaded, downloaded);
}

// The rows sit on both sides of each limit: 1920 and 3840 already belong to the higher label, and
// an unknown width falls into the lowest.
void VideoUrlChooserTest::resolutionLabel_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("label");
    QTest::newRow("unknown") << -1 << "720";
    QTest::newRow("below full HD") << 1919 << "720";
    QTest::newRow("full HD") << 1920 << "1080";
    QTest::newRow("below 4K") << 3839 << "1080";
    QTest::newRow("4K") << 3840 << "4K";
}

void VideoUrlChooserTest::resolutionLabel()
{
    QFETCH(int, resolution);
    QFETCH(QString, label);
    QCOMPARE(VideoUrlChooser::resolutionLabel(resolution), label);
}

void VideoUrlChooserTest::destroyedChooserDropsItsPendingWork()
{
    // Fills the store first, so that the second web ask below waits for a stored answer and not
    // for the network.
    QVERIFY(waitFor(ask(webRide({{11, 1920}}))));
    VideoUrlChooserReply* local = ask(localRide({variant({1, 1280})}));
    VideoUrlChooserReply* cached = ask(webRide({{11, 1920}}));
    // Both replies are still pending, because the event loop has not run since they were asked
    // for.
    m_chooser.reset();
    // Leaves time for queued work to run. Neither reply may finish, so a caller whose chooser is
    // gone gets no finished signal.
    QTest::qWait(50);
    QVERIFY(!local->isFinished());
    QVERIFY(!cached->isFinished());
}

// Runs with a QCoreApplication, which needs no display but still supplies the event loop that the
// replies, the spies and the fake server depend on.
QTEST_GUILESS_MAIN(VideoUrlChooserTest)

#include "tst_videourlchooser.moc"
