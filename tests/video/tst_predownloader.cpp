/*
 * Runs a PreDownloader against a local HTTP server, a scripted url chooser, simulated volumes and
 * a hand-driven clock, and checks the files, signals, log lines and requests that result. init
 * builds a new set of helpers and default answers for a test. The test then changes the scripts it
 * needs, calls makePreDownloader, attaches its spies and starts the download. The server handler
 * records segment requests before it chooses a reply, so scripts and checks share the same lists.
 * cleanup tears the helpers down and searches the captured logs for secrets. One test has main run
 * this program again as a child process, which the system kills in the middle of a write.
 */
#include "core/errorreporting.h"
#include "core/networkaccessmanager.h"
#include "services/videourlchooserreply.h"
#include "tests/support/childprocess.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/fakevolumes.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/video/segmentfixtures.h"
#include "video/cryptfileiodevice.h"
#include "video/predownloader.h"
#include "video/predownloadiodevice.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>

#include <sys/resource.h>

using velorin::network::NetworkAccessManager;
using velorin::test::ChildProcess;
using velorin::test::FakeHttpServer;
using velorin::test::FakeVideoUrlChooser;
using velorin::test::FakeVolumes;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::test::hashDocument;
using velorin::test::requestedSegment;
using velorin::test::segmentHashes;
using velorin::test::videoBytes;
using velorin::video::PreDownloader;
using velorin::video::PreDownloadIODevice;
using velorin::video::VideoSegmentDownloadReply;
namespace util = velorin::util;

namespace {

// The size of a whole segment. Segment n starts at byte n * mebibyte, so segment 3 starts at
// 3145728.
constexpr qint64 mebibyte = 1048576;
constexpr int videoFileId = 4711;
constexpr int rideId = 321;
// Must agree with the content that init makes: four whole segments plus a short tail make five.
// The timing test swaps the content for a longer one and does not use this number.
constexpr int segmentCount = 5;
// cleanup searches the logs for the hex form of this key, so it has to be a pattern that would not
// turn up in a log by chance.
const QByteArray videoKey = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f00112233445566778899aabbccddeeff");
const QString videoCategory = QStringLiteral("velorinox.video");
const QString rideName = QStringLiteral("Harbour ride");
const QString fileName = QStringLiteral("harbour.mp4");

// Builds a ride with a single video and no source url or key; located() adds those. A different
// name gives a ride with the same id 321, which is how a test produces an answer for the wrong
// ride.
RealLifeVideo route(const QString& name = rideName)
{
    RideInformation information(QStringLiteral("harbour.rlv"), name, QStringLiteral("Along the quay"), RideTypeWeb);
    // The expected event texts such as "Download started, 321/4711" begin with this id, followed
    // by the video file id.
    information.id = rideId;
    return RealLifeVideo(information, {VideoInformation::fromVideoFile(videoFileId, 1920, "h264", 30.0, 8000, 0, 100)},
                         {}, {DistanceMappingEntry(0.0, 0, 0.1)}, Profile(), {}, {}, {});
}

// What the server does with one segment request: nothing (the file's range) or a reply
// of the test's own.
using SegmentScript = std::function<std::optional<HttpReply>(int segment, int attempt)>;

// What interrupts the running requests in the data-driven tests about cancelled replies and about
// saves that end late.
enum class Trigger { None, Pause, Abort, Renewal };

} // namespace

// QTest columns and QFETCH carry values through QVariant, which needs the type declared as a
// metatype. The macro specialises a Qt template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(Trigger)

class PreDownloaderTest : public QObject {
    Q_OBJECT

public:
    // Static and public because main calls it directly, without QTest. It creates its own test
    // object and returns the exit code of the child process.
    static int runCutWriteChild(const QString& downloadRoot);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadsEverySegmentIntoItsFolder();
    void savesUncheckedWithoutAHashList();
    void resumesFromTheStartSegmentAndTheFolder_data();
    void resumesFromTheStartSegmentAndTheFolder();
    void keepsItsParallelismWithinBounds();
    void givesASegmentUpAfterFiveFailures_data();
    void givesASegmentUpAfterFiveFailures();
    void countsFailuresPerSegment();
    void retriesAnAbandonedRequest();
    void removesAFileWhoseWriteFailed();
    void fetchesASegmentAgainWhoseWriteWasCutShort();
    void renewsExpiredUrlsWithinTheLimit_data();
    void renewsExpiredUrlsWithinTheLimit();
    void refusesAnUnusableFreshUrl_data();
    void refusesAnUnusableFreshUrl();
    void dropsARenewalAnsweredAfterAPause();
    void ignoresCancelledRepliesWithData_data();
    void ignoresCancelledRepliesWithData();
    void countsSavesEndingWhilePausedButNotAborted_data();
    void countsSavesEndingWhilePausedButNotAborted();
    void abortsInEveryState_data();
    void abortsInEveryState();
    void failsBeforeTheFirstSegment_data();
    void failsBeforeTheFirstSegment();
    void onlyReportsTooLittleFreeSpace_data();
    void onlyReportsTooLittleFreeSpace();
    void writesTimingLinesEveryHundredRequestsAndAtTheEnd();

private:
    // The number after "s3cr3t-" tells the urls apart: signature 2 gives "Signature=s3cr3t-2", and
    // the server handler reads the 2 back. The fixed word in front of it is what cleanup looks for
    // in the logs.
    QUrl videoUrl(int signature = 0, const QString& name = fileName) const
    {
        return m_server.url(QStringLiteral("/videos/%1?Signature=s3cr3t-%2").arg(name).arg(signature));
    }
    // Carries the same marker word as the video url, so the log check in cleanup covers this url
    // too.
    QUrl hashesUrl() const { return m_server.url(QStringLiteral("/hashes/harbour.json?Signature=s3cr3t")); }
    // The ride's video as the chooser would deliver it, with url, hash list and key. The signature
    // also appears in the location name, so a log line that mentions "Rotterdam 1" shows that the
    // url with signature 1 was taken.
    VideoInformation located(int signature = 0) const
    {
        return route().videoInformations().front().withSource(videoUrl(signature), 1920, hashesUrl(), 7,
                                                             QStringLiteral("Rotterdam %1").arg(signature), videoKey);
    }
    QString root() const { return m_root; }
    QString folder() const { return root() + QStringLiteral("/%1").arg(videoFileId); }
    // Segment 2 is stored as 4711/harbour.mp4_2.dat below the download root. The resume scan
    // recognises files by this name pattern.
    QString segmentPath(int segment) const { return folder() + QStringLiteral("/%1_%2.dat").arg(fileName).arg(segment); }
    // Where a segment is written until it is whole.
    QString temporaryPath(int segment) const
    {
        return folder() + QStringLiteral("/%1_%2.tmp").arg(fileName).arg(segment);
    }
    // mid() stops at the end of the content, so the last segment comes out short: segment 4 starts
    // at 4194304 and has 12345 bytes.
    QByteArray segmentOfContent(int segment) const { return m_content.mid(segment * mebibyte, mebibyte); }
    static QByteArray decrypted(const QString& path);

    PreDownloader* makePreDownloader();
    // Waits for downloadFinished; the spy must exist.
    bool waitForFinish(QSignalSpy& finished, int timeoutMs = 60000);
    // Calls the function with every segment reply as the pre-downloader makes it, after its own connections.
    void onEverySegmentReply(std::function<void(VideoSegmentDownloadReply*)> function);
    // Counts log lines, not arrivals at the server. The line is there as soon as the
    // pre-downloader sends a request, while the server sees it after the event loop has run, so
    // tests can check this number directly after a call.
    int requestLines() const { return m_log->count(QtDebugMsg, videoCategory, QStringLiteral("Pre-downloading segment")); }
    QStringList events() const;
    QList<int> segmentsRequested() const { return m_segmentRequests; }

    // Shared by all tests of a run and started once. init clears its routes and recorded requests,
    // cleanup its held replies and connections.
    FakeHttpServer m_server;
    std::unique_ptr<TempEnvironment> m_environment;
    QString m_root;
    // Waits that run on this clock end when a test advances it, so a 30 second timeout costs the
    // test no real time.
    std::unique_ptr<ManualClock> m_clock;
    // Built from m_clock and declared after it, so it is destroyed first. cleanup keeps the same
    // order.
    std::optional<util::time::ClockOverride> m_clockOverride;
    std::unique_ptr<NetworkAccessManager> m_network;
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<LogCapture> m_log;
    // Declared after the network, the volumes and the clock it is given, so it is destroyed before
    // them.
    std::unique_ptr<PreDownloader> m_preDownloader;
    // Does not own the chooser, which is handed to the pre-downloader. Null until the
    // pre-downloader has asked the factory for one.
    FakeVideoUrlChooser* m_chooser = nullptr;
    FakeVideoUrlChooser::Script m_chooserScript;

    QByteArray m_content;
    // While empty, the server answers with a hash list that fits the current content.
    std::optional<HttpReply> m_hashReply;
    SegmentScript m_segmentScript;
    // Decides by signature whether a segment request is refused with status 403. Empty means that
    // no url expires.
    std::function<bool(int signature)> m_expired;
    // Segment numbers in order of arrival, repeats included. The number of entries for a segment
    // is its attempt number, starting at 1.
    QList<int> m_segmentRequests;
    // Runs parallel to m_segmentRequests: the same index in both lists describes the same request.
    QList<int> m_segmentSignatures;
    int m_probeRequests = 0;
    std::optional<HttpReply> m_probeReply;
    // Filled by the sink that init installs. events() reads it, and cleanup searches it for
    // secrets.
    QList<QJsonObject> m_logEntries;
};

// The port stays the same for the whole run, so the urls built from m_server remain valid from
// test to test. The child process calls this by hand.
void PreDownloaderTest::initTestCase()
{
    QVERIFY(m_server.listen());
}

// Rebuilds the state a test can change, so no script, counter or file carries over from the test
// before. It must run before makePreDownloader, which passes these helpers on.
void PreDownloaderTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    // The pre-downloader creates this folder itself. The child process of the cut-write test
    // replaces the path after init.
    m_root = m_environment->root() + QStringLiteral("/Download");
    m_clock = std::make_unique<ManualClock>();
    m_clockOverride.emplace(*m_clock);
    m_network = std::make_unique<NetworkAccessManager>(nullptr, *m_clock);
    m_volumes = std::make_unique<FakeVolumes>();
    m_log = std::make_unique<LogCapture>();
    // Resetting before the sink is added leaves this test's sink in place, and what is logged from
    // here on ends up in m_logEntries.
    util::detail::resetErrorPipeline();
    m_logEntries.clear();
    util::addLogEntrySink(5, [this](const QJsonObject& entry) { m_logEntries.append(entry); });

    // The size is 4206649 bytes: segments 0 to 3 are whole and segment 4 has 12345 bytes. The
    // short tail makes the tests cover the segment whose length differs from the others.
    m_content = videoBytes(4 * mebibyte + 12345, 7);
    m_hashReply.reset();
    // An empty function is false in the handler's check, so requests fall through to the range of
    // the file.
    m_segmentScript = nullptr;
    m_expired = nullptr;
    m_segmentRequests.clear();
    m_segmentSignatures.clear();
    m_probeRequests = 0;
    m_probeReply.reset();
    // The pointer still refers to the chooser of the previous test. Null makes the script below
    // fall back to 1, which gives signature 0.
    m_chooser = nullptr;
    // The first answer is the location of signature 0, every fresh one the next signature.
    m_chooserScript = [this](const FakeVideoUrlChooser::Request&) {
        // The request being answered is already in the list. The first one sees size 1 and gets
        // signature 0, the first renewal sees size 2 and gets signature 1.
        const int asked = m_chooser ? int(m_chooser->requests().size()) : 1;
        return FakeVideoUrlChooser::Answer{located(asked - 1), {}, {}, false};
    };

    m_server.clearRoutes();
    m_server.clearRequests();
    // Serves both the size probe and the segments. For a segment the order is: record, refuse if
    // the signature has expired, ask the test's script, and otherwise send the range from the
    // content.
    m_server.route("GET", QStringLiteral("/videos/") + fileName, [this](const HttpRequestRecord& request) {
        const int segment = requestedSegment(request);
        // section() takes what follows the first dash, so "s3cr3t-2" gives 2.
        const int signature = request.query.queryItemValue(QStringLiteral("Signature")).section('-', 1).toInt();
        // A request that asks for no segment is the probe for the size of the video. It is counted
        // apart, so the segment lists hold segments alone.
        if (segment == -1) {
            ++m_probeRequests;
            if (m_probeReply)
                return *m_probeReply;
        } else {
            // Recorded before the checks below. m_expired therefore sees the current request in
            // m_segmentSignatures, and a script gets attempt 1 for the first request of a segment.
            m_segmentRequests.append(segment);
            m_segmentSignatures.append(signature);
            // Expiry comes before the script, so a refused request does not run it. The request
            // still counts as an attempt, because it is in the list already.
            if (m_expired && m_expired(signature))
                return HttpReply::withStatus(403, "expired");
            if (m_segmentScript) {
                // A script that returns nullopt leaves this request to the normal file reply
                // below, so a test can disturb one segment and let the rest through.
                if (std::optional<HttpReply> reply = m_segmentScript(segment, int(m_segmentRequests.count(segment))))
                    return *reply;
            }
        }
        HttpReply file = HttpReply::file(m_content);
        // Lets the server cut the requested range out of the content, so the handler need not
        // slice it.
        file.servesRanges = true;
        return file;
    });
    m_server.route("GET", QStringLiteral("/hashes/harbour.json"), [this](const HttpRequestRecord&) {
        // The hashes are computed when the request arrives, so a test that replaces m_content
        // before it starts still gets a fitting list.
        return m_hashReply ? *m_hashReply : HttpReply::json(hashDocument(segmentHashes(m_content)));
    });
}

// Takes the helpers down in dependency order and, while the log is still there, checks what was
// logged. Because this runs after each test, the check also covers the failure, abort and renewal
// paths.
void PreDownloaderTest::cleanup()
{
    // Goes first: it uses the network, the volumes and the clock, and once it is gone the
    // connections closed below cannot make it retry or log anything.
    m_preDownloader.reset();
    m_server.releaseHeldReplies();
    m_server.closeAllConnections();
    // Neither a URL's signature nor the video's key reaches a log line or a log event.
    const QString keyText = QString::fromLatin1(videoKey.toHex());
    // Log messages and structured log events are two separate outputs, so both are gathered before
    // the search.
    QStringList everything;
    for (const LogCapture::Entry& entry : m_log->entries())
        everything.append(entry.message);
    for (const QJsonObject& entry : std::as_const(m_logEntries))
        everything.append(QString::fromUtf8(QJsonDocument(entry).toJson()));
    for (const QString& text : std::as_const(everything)) {
        QVERIFY2(!text.contains(QStringLiteral("s3cr3t")), qPrintable(text));
        // toHex() writes lower case; ignoring case also finds a key printed in upper case.
        QVERIFY2(!text.contains(keyText, Qt::CaseInsensitive), qPrintable(text));
    }
    m_log.reset();
    m_network.reset();
    // Must end before the clock it was built from.
    m_clockOverride.reset();
    m_clock.reset();
    util::detail::resetErrorPipeline();
    m_environment.reset();
}

// Reads a stored segment back as plain bytes. A file that cannot be opened gives an empty array,
// which differs from any segment of the content, so a comparison then fails instead of passing by
// accident.
QByteArray PreDownloaderTest::decrypted(const QString& path)
{
    CryptFileIODevice file(path, videoKey);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Creates the object under test from what init prepared. Scripts may be set before or after this
// call, but spies and onEverySegmentReply need the object and so come after it. A second call in
// the same test would destroy the first pre-downloader.
PreDownloader* PreDownloaderTest::makePreDownloader()
{
    m_preDownloader = std::make_unique<PreDownloader>(
        route(),
        [this] {
            // The chooser gets a lambda that looks up m_chooserScript at each request, not a copy
            // of the script, so a test can change the answers after the chooser exists.
            auto chooser = std::make_unique<FakeVideoUrlChooser>(
                [this](const FakeVideoUrlChooser::Request& request) { return m_chooserScript(request); });
            // Taken before ownership moves to the caller, so that tests can look at the requests
            // and release held answers.
            m_chooser = chooser.get();
            return chooser;
        },
        m_network.get(), root(), nullptr, *m_volumes, *m_clock);
    return m_preDownloader.get();
}

// Checks the spy first because wait() waits for a further signal: if downloadFinished had already
// arrived, waiting alone would run into the timeout. Returns false on a timeout.
bool PreDownloaderTest::waitForFinish(QSignalSpy& finished, int timeoutMs)
{
    return !finished.isEmpty() || finished.wait(timeoutMs);
}

// Hooks into the server's notice of a request and looks for reply objects among the
// pre-downloader's children. Call it after makePreDownloader and before the download starts.
// Connections made inside the function run after the pre-downloader's own, since Qt calls slots in
// the order they were connected.
void PreDownloaderTest::onEverySegmentReply(std::function<void(VideoSegmentDownloadReply*)> function)
{
    // A reply exists (with the pre-downloader's connections) before its request reaches the server.
    auto seen = std::make_shared<QSet<VideoSegmentDownloadReply*>>();
    // With the pre-downloader as context object, the connection ends when cleanup destroys it.
    connect(&m_server, &FakeHttpServer::requestReceived, m_preDownloader.get(),
            [this, seen, function](const HttpRequestRecord& request) {
                // The size probe belongs to no segment, so it has no segment reply to look for.
                if (requestedSegment(request) < 0)
                    return;
                const auto replies = m_preDownloader->findChildren<VideoSegmentDownloadReply*>();
                for (VideoSegmentDownloadReply* reply : replies) {
                    // With up to four requests in flight, earlier replies are still children when
                    // the next request arrives. The set keeps the function from running on them
                    // again.
                    if (!seen->contains(reply)) {
                        seen->insert(reply);
                        function(reply);
                    }
                }
            });
}

// Returns the texts of the start, resume, finish and abort events in order. The prefix filter
// drops other log events, so tests can compare the whole list.
QStringList PreDownloaderTest::events() const
{
    QStringList texts;
    for (const QJsonObject& entry : m_logEntries) {
        const QString text = entry.value(QStringLiteral("logEntry")).toString();
        if (text.startsWith(QStringLiteral("Download ")))
            texts.append(text);
    }
    return texts;
}

// The undisturbed run: five segments, one probe, one location request. It also fixes the order of
// the events, the exact set of files and the timing line.
void PreDownloaderTest::downloadsEverySegmentIntoItsFolder()
{
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy information(preDownloader, &PreDownloader::videoInformationReceived);
    QSignalSpy started(preDownloader, &PreDownloader::downloadStarted);
    QSignalSpy progress(preDownloader, &PreDownloader::downloadProgress);
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    QSignalSpy error(preDownloader, &PreDownloader::error);
    QCOMPARE(preDownloader->segmentsDownloaded(), 0);

    preDownloader->startDownload();
    QVERIFY(preDownloader->isDownloading());
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(preDownloader->state(), PreDownloader::DownloadState::Finished);
    QVERIFY(error.isEmpty());
    QCOMPARE(information.size(), 1);
    QCOMPARE(started.size(), 1);
    QCOMPARE(preDownloader->totalNumberOfSegments(), segmentCount);
    QCOMPARE(preDownloader->segmentsDownloaded(), segmentCount);

    // One progress report per segment, counting up, each with a speed.
    QCOMPARE(progress.size(), segmentCount);
    for (int i = 0; i < segmentCount; ++i) {
        // The first argument is how many segments were done before this one, not a segment number.
        // With five segments the reports run from 0 to 4, whatever order the parallel requests end
        // in.
        QCOMPARE(progress.at(i).at(0).toInt(), i);
        QCOMPARE(progress.at(i).at(1).toInt(), segmentCount);
        QVERIFY(progress.at(i).at(2).toInt() > 0);
    }

    // The hash list is kept beside the segments. The exact comparison below also fails if a
    // temporary .tmp file is left behind.
    QStringList expectedFiles{fileName + QStringLiteral(".sha1.json")};
    for (int segment = 0; segment < segmentCount; ++segment)
        expectedFiles.append(QStringLiteral("%1_%2.dat").arg(fileName).arg(segment));
    QStringList files = QDir(folder()).entryList(QDir::Files);
    files.sort();
    expectedFiles.sort();
    QCOMPARE(files, expectedFiles);
    for (int segment = 0; segment < segmentCount; ++segment)
        QCOMPARE(decrypted(segmentPath(segment)), segmentOfContent(segment));
    QFile stored(folder() + QStringLiteral("/") + fileName + QStringLiteral(".sha1.json"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // Compared byte for byte: the list is stored as the server sent it.
    QCOMPARE(stored.readAll(), hashDocument(segmentHashes(m_content)));

    // The player's device reads the folder back as the video.
    PreDownloadIODevice device(folder(), fileName, videoKey, m_content.size());
    QVERIFY2(device.open(QIODevice::ReadOnly), qPrintable(device.errorString()));
    QCOMPARE(device.readAll(), m_content);

    QCOMPARE(m_segmentRequests.size(), segmentCount);
    // The size is asked for once, and the probe does not appear among the five requests of the
    // timing line below.
    QCOMPARE(m_probeRequests, 1);
    QCOMPARE(m_chooser->requests().size(), 1);
    // The first location request may use the cache. The renewal tests check that later ones set
    // ignoreCache.
    QCOMPARE(m_chooser->requests().first().maxNrOfTries, 1);
    QVERIFY(!m_chooser->requests().first().preferLowestResolution);
    QVERIFY(!m_chooser->requests().first().ignoreCache);
    QCOMPARE(events(), (QStringList{"Download started, 321/4711", "Download finished, 321/4711"}));
    QCOMPARE(m_logEntries.first().value(QStringLiteral("rideID")).toInt(), rideId);
    QVERIFY(m_log->contains(QtInfoMsg, videoCategory, QStringLiteral("PREDOWNLOAD-TIMING host=127.0.0.1 requests=5 slots=4 |")));

    // Starting a finished download again must do nothing: the chooser still has just the one
    // request.
    preDownloader->startDownload();
    QCOMPARE(m_chooser->requests().size(), 1);
}

// A missing hash list must not stop the download. After three failed tries the segments are saved
// without being checked, and the run still counts as a success.
void PreDownloaderTest::savesUncheckedWithoutAHashList()
{
    m_hashReply = HttpReply::withStatus(404);
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    QSignalSpy started(preDownloader, &PreDownloader::downloadStarted);
    preDownloader->startDownload();
    // The hash list is tried three times, a second apart.
    for (int attempt = 1; attempt < 3; ++attempt) {
        QTRY_COMPARE(m_server.requests("GET", QStringLiteral("/hashes/harbour.json")).size(), attempt);
        // The retry wait runs on the manual clock. Advancing before a timer is active would not
        // shorten the wait that starts afterwards, and the next attempt would not come.
        QTRY_COMPARE(m_clock->activeTimerCount() > 0, true);
        m_clock->advanceMs(1000);
    }
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(started.size(), 1);
    for (int segment = 0; segment < segmentCount; ++segment)
        QCOMPARE(decrypted(segmentPath(segment)), segmentOfContent(segment));
}

// Each row gives a start segment and the files already in the folder, then the segments that must
// still be fetched, the first event and the first progress value. A first progress of -1 means
// that no report is expected.
void PreDownloaderTest::resumesFromTheStartSegmentAndTheFolder_data()
{
    QTest::addColumn<int>("startSegment");
    QTest::addColumn<QStringList>("filesOnDisk");
    QTest::addColumn<QList<int>>("requested");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("firstProgress");

    // Segments below the start count as done, so the first report already says 2.
    QTest::newRow("from a start segment") << 2 << QStringList{} << QList<int>{2, 3, 4} << "Download resumed, 321/4711" << 2;
    // Start 9 lies beyond the five segments. Nothing is left to fetch, and the download ends
    // successfully without a progress report.
    QTest::newRow("start beyond the end") << 9 << QStringList{} << QList<int>{} << "Download resumed, 321/4711" << -1;
    // Files on disk do not make it a resumed download: the event depends on the start segment,
    // which is 0 here. The first report counts the two files found.
    QTest::newRow("files on disk") << 0 << QStringList{"harbour.mp4_1.dat", "harbour.mp4_3.dat"} << QList<int>{0, 2, 4}
                                   << "Download started, 321/4711" << 2;
    // Of the eight names, harbour.mp4_4.dat is the one that adds to the count. Segment 0 lies
    // below the start and is not counted twice, 5 is out of range, and 99999999999 does not fit an
    // int. harbourXmp4_3.dat would match if the dot in the file name were taken as a wildcard. Two
    // segments below the start plus segment 4 make the first progress value 3.
    QTest::newRow("other names, numbers out of range or below the start")
        << 2
        << QStringList{"harbour.mp4_0.dat", "other.mp4_3.dat", "harbour.mp4_5.dat", "harbour.mp4_x.dat",
                       "harbourXmp4_3.dat", "harbour.mp4_3.dat.part", "harbour.mp4_99999999999.dat",
                       "harbour.mp4_4.dat"}
        << QList<int>{2, 3} << "Download resumed, 321/4711" << 3;
}

void PreDownloaderTest::resumesFromTheStartSegmentAndTheFolder()
{
    QFETCH(int, startSegment);
    QFETCH(QStringList, filesOnDisk);
    QFETCH(QList<int>, requested);
    QFETCH(QString, event);
    QFETCH(int, firstProgress);

    // The scan looks at names only: what the files hold does not matter.
    for (const QString& name : std::as_const(filesOnDisk))
        m_environment->writeFile(QStringLiteral("Download/%1/%2").arg(videoFileId).arg(name), "not looked at");

    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy progress(preDownloader, &PreDownloader::downloadProgress);
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    // The total is set before the start, as an owner would do that remembers it from an earlier
    // run.
    preDownloader->setTotalNumberOfSegments(segmentCount);
    preDownloader->startDownloadFromSegment(startSegment);
    // Directly after the call the count is the start segment itself, even 9 of 5. Files in the
    // folder are not counted yet: in the row with two files on disk this is still 0.
    QCOMPARE(preDownloader->segmentsDownloaded(), startSegment);
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);

    QList<int> segments = m_segmentRequests;
    // Up to four requests run at once, so their order of arrival is not fixed.
    std::sort(segments.begin(), segments.end());
    QCOMPARE(segments, requested);
    QCOMPARE(events().first(), event);
    QCOMPARE(progress.size(), requested.size());
    if (firstProgress >= 0)
        QCOMPARE(progress.first().first().toInt(), firstProgress);
    // Checks the fetched segments alone; those found on disk keep the dummy text, which is no
    // encrypted segment.
    for (int segment : std::as_const(requested))
        QCOMPARE(decrypted(segmentPath(segment)), segmentOfContent(segment));
}

// The limit stays between 1 and 4 and can change during a download. Held replies keep the requests
// open, so the test can count the slots in use at each step.
void PreDownloaderTest::keepsItsParallelismWithinBounds()
{
    PreDownloader* preDownloader = makePreDownloader();
    QCOMPARE(preDownloader->maxConcurrentSegments(), 4);
    preDownloader->setMaxConcurrentSegments(9);
    QCOMPARE(preDownloader->maxConcurrentSegments(), 4);
    // Asking for 9 is cut to 4, which is the value already set, so no change is logged.
    QCOMPARE(m_log->count(QtDebugMsg, videoCategory, QStringLiteral("segment(s) at a time")), 0);
    // Zero is raised to 1: with no slot at all the download could not move on.
    preDownloader->setMaxConcurrentSegments(0);
    QCOMPARE(preDownloader->maxConcurrentSegments(), 1);
    QVERIFY(m_log->contains(QtDebugMsg, videoCategory, QStringLiteral("\"Harbour ride\" now fetches 1 segment(s) at a time")));

    // Every segment waits at the server until the test lets it go.
    HttpReply heldFile = HttpReply::file(m_content);
    heldFile.servesRanges = true;
    heldFile.held = true;
    // The held reply is captured by value, so it remains valid for requests that arrive after this
    // block.
    m_segmentScript = [heldFile](int, int) { return std::optional<HttpReply>(heldFile); };

    QSignalSpy started(preDownloader, &PreDownloader::downloadStarted);
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    preDownloader->startDownload();
    QVERIFY(started.wait(20000));
    QCOMPARE(requestLines(), 1);
    // Raising it fills the new slots at once.
    preDownloader->setMaxConcurrentSegments(3);
    // One request was running and two more go out inside the call, before the event loop runs. The
    // next line then waits for them to arrive at the server.
    QCOMPARE(requestLines(), 3);
    QTRY_COMPARE(m_segmentRequests.size(), 3);
    // Lowering it cancels nothing; the lower limit applies as requests end.
    preDownloader->setMaxConcurrentSegments(1);
    QCOMPARE(requestLines(), 3);
    // Requests from here on are served directly. The three that already wait at the server are let
    // go by the next line.
    m_segmentScript = nullptr;
    m_server.releaseHeldReplies();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);
    // Exactly five requests show that lowering the limit did not cancel a running request and
    // fetch it again.
    QCOMPARE(m_segmentRequests.size(), segmentCount);
    QVERIFY(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("retrying")) == 0);

    // With one slot, segment 3 went out only once the three earlier ones were saved.
    const QStringList lines = m_log->messages(QtDebugMsg, videoCategory);
    // The space after the 3 keeps a longer number such as 30 from matching.
    const auto third = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("Pre-downloading segment 3 "));
    });
    QVERIFY(third != lines.end());
    QCOMPARE(std::count_if(lines.begin(), third,
                           [](const QString& line) { return line.startsWith(QStringLiteral("Downloaded segment")); }),
             3);
}

// One row for each way a segment can fail. waitMs is how far the clock must move before an attempt
// counts as failed, and 0 means it fails by itself. "what" is the start of the warning.
void PreDownloaderTest::givesASegmentUpAfterFiveFailures_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<int>("segment");
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<QString>("what");

    // Accepts the request and sends nothing, so the attempt ends when the timeout on the manual
    // clock runs out.
    HttpReply hang;
    hang.hang = true;
    HttpReply drop;
    drop.drop = true;
    // Announces a whole segment but closes the connection after 5000 bytes.
    HttpReply cut = HttpReply::withStatus(206, QByteArray(mebibyte, 'c'));
    cut.cutAfterBytes = 5000;
    // A complete reply in HTTP terms, but with 1000 bytes where a whole segment was asked for, so
    // the length must be checked as well as the status.
    HttpReply shortBody = HttpReply::withStatus(206, QByteArray(1000, 's'));
    // Has the right length and the wrong bytes. The hash list is what finds this out, hence the
    // different warning.
    HttpReply wrongBody = HttpReply::withStatus(206, QByteArray(mebibyte, 'w'));
    QTest::newRow("not found") << HttpReply::withStatus(404) << 2 << false << 0 << "Unable to download";
    QTest::newRow("server error") << HttpReply::withStatus(503) << 2 << false << 0 << "Unable to download";
    QTest::newRow("dropped") << drop << 2 << false << 0 << "Unable to download";
    QTest::newRow("hangs") << hang << 2 << false << 30000 << "Unable to download";
    QTest::newRow("cut short") << cut << 2 << false << 0 << "Unable to download";
    QTest::newRow("short body") << shortBody << 2 << false << 0 << "Unable to download";
    QTest::newRow("wrong body") << wrongBody << 2 << false << 0 << "Hash mismatch on";
    // Every write fails here, so segment 0, the first one fetched, is the one that reaches the
    // limit.
    QTest::newRow("folder cannot be made") << HttpReply() << 0 << true << 0 << "Could not write";
}

// One segment keeps failing, and the fifth failure must end the whole download with an error that
// names it. The warnings count from 1/5 to 5/5, and no sixth attempt may be logged.
void PreDownloaderTest::givesASegmentUpAfterFiveFailures()
{
    QFETCH(HttpReply, reply);
    QFETCH(int, segment);
    QFETCH(bool, folderBlocked);
    QFETCH(int, waitMs);
    QFETCH(QString, what);

    if (folderBlocked)
        m_environment->writeFile(QStringLiteral("Download/%1").arg(videoFileId), "a file where the folder should be");
    else
        m_segmentScript = [=](int asked, int) { return asked == segment ? std::optional(reply) : std::nullopt; };

    PreDownloader* preDownloader = makePreDownloader();
    // With one slot the segments go out one after the other, so it is certain which of them
    // reaches the limit first.
    preDownloader->setMaxConcurrentSegments(1);
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    QSignalSpy error(preDownloader, &PreDownloader::error);
    // The owner hears of the failure first, then of the end.
    QList<QString> order;
    connect(preDownloader, &PreDownloader::error, this, [&] { order.append(QStringLiteral("error")); });
    connect(preDownloader, &PreDownloader::downloadFinished, this, [&] { order.append(QStringLiteral("finished")); });
    preDownloader->startDownload();
    // Skipped when waitMs is 0. For a hanging reply it waits until attempt n has arrived and then
    // moves the clock by 30 seconds, which ends that attempt and starts the next.
    for (int attempt = 1; waitMs > 0 && attempt <= 5; ++attempt) {
        QTRY_COMPARE_WITH_TIMEOUT(int(m_segmentRequests.count(segment)), attempt, 20000);
        m_clock->advanceMs(waitMs);
    }
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(order, (QList<QString>{"error", "finished"}));
    QCOMPARE(error.first().first().toString(),
             QStringLiteral("Part %1 of the video could not be downloaded after 5 attempts.").arg(segment));
    QCOMPARE(preDownloader->state(), PreDownloader::DownloadState::Aborted);
    // The network layer itself may send a request again on a dropped connection.
    QVERIFY(int(m_segmentRequests.count(segment)) >= (folderBlocked ? 1 : 5));
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("(attempt 6/5)")), 0);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        QVERIFY(m_log->contains(QtWarningMsg, videoCategory,
                                QStringLiteral("%1 segment %2 for Harbour ride (attempt %3/5), retrying")
                                    .arg(what)
                                    .arg(segment)
                                    .arg(attempt)));
    }
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory,
                            QStringLiteral("Segment %1 failed 5 times for Harbour ride \u2014 aborting download").arg(segment)));
    QVERIFY(!QFile::exists(segmentPath(segment)));
    QCOMPARE(events().last(), QStringLiteral("Download aborted, 321/4711"));
    // The timing line at the end belongs to a successful download; an aborted one writes none.
    QCOMPARE(m_log->count(QtInfoMsg, videoCategory, QStringLiteral("PREDOWNLOAD-TIMING")), 0);
}

// With five segments this makes 20 failures in one download. A counter shared by the segments
// would reach the limit of 5 early on, while one counter per segment stops at 4.
void PreDownloaderTest::countsFailuresPerSegment()
{
    // Four failures on every segment never add up to the limit of one.
    m_segmentScript = [](int, int attempt) {
        return attempt <= 4 ? std::optional(HttpReply::withStatus(500)) : std::nullopt;
    };
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    preDownloader->startDownload();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);
    // Four refusals and then the attempt that is served.
    for (int segment = 0; segment < segmentCount; ++segment)
        QCOMPARE(int(m_segmentRequests.count(segment)), 5);
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("(attempt 4/5), retrying")), segmentCount);
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("(attempt 5/5)")), 0);
}

// Deletes the network reply under a running request. The pre-downloader must notice that no result
// will come, count it as a failed attempt and fetch the segment again instead of waiting without
// end.
void PreDownloaderTest::retriesAnAbandonedRequest()
{
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    bool destroyed = false;
    onEverySegmentReply([&destroyed](VideoSegmentDownloadReply* reply) {
        // The flag is set before the deletion and limits it to one, so the second request for
        // segment 1 can succeed.
        if (reply->segmentNumber() == 1 && !destroyed) {
            destroyed = true;
            delete reply->reply();
        }
    });
    preDownloader->startDownload();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(destroyed);
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory,
                            QStringLiteral("Abandoned (reply destroyed) download of segment 1 for Harbour ride (attempt 1/5), retrying")));
    QCOMPARE(decrypted(segmentPath(1)), segmentOfContent(1));
}

// A failed write must remove the temporary file and count as one failed attempt, so that the next
// attempt starts with a new file.
void PreDownloaderTest::removesAFileWhoseWriteFailed()
{
    // The first write of segment 2 goes to a device that takes nothing.
    QVERIFY(QDir().mkpath(folder()));
    // On Linux /dev/full can be opened, but each write to it fails for lack of space. The link
    // sits at the temporary path, so opening works and writing fails. The folder has to exist
    // before the link can be made.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), temporaryPath(2)));
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    preDownloader->startDownload();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory, QStringLiteral("Unable to write to cache file ") + segmentPath(2)));
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory,
                            QStringLiteral("Could not write segment 2 for Harbour ride (attempt 1/5), retrying")));
    QCOMPARE(int(m_segmentRequests.count(2)), 2);
    // Had the link stayed, the second attempt would have written to the full device again.
    QVERIFY(!QFileInfo::exists(temporaryPath(2)));
    QCOMPARE(decrypted(segmentPath(2)), segmentOfContent(2));
}

// Runs in the child process and is expected not to return: the system kills it during a segment
// write. The return codes 2 and 3 tell the parent that the limit could not be set or that no write
// was cut.
int PreDownloaderTest::runCutWriteChild(const QString& downloadRoot)
{
    // The process is meant to die from a signal, which could otherwise leave a core file behind.
    ChildProcess::disableCoreDumps();
    PreDownloaderTest test;
    test.initTestCase();
    test.init();
    // Must come after init, which sets its own path, and before makePreDownloader, which passes it
    // on. The folder belongs to the parent, so the files outlive this process.
    test.m_root = downloadRoot;
    // The system ends the process at the write that would take a file past half a
    // segment, as a kill or a power cut in the middle of a segment's write would.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit is 524288 bytes per file. Segments 0 to 3 need 1048576 bytes each and go past
    // it, while the 12345 bytes of segment 4 would fit. The hard limit keeps the value just read.
    limit.rlim_cur = rlim_t(mebibyte / 2);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    PreDownloader* preDownloader = test.makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    preDownloader->startDownload();
    test.waitForFinish(finished);
    // Still alive: no write was cut.
    return 3;
}

// Kills a download in the middle of a write and then downloads into the same folder. Segments are
// written under a temporary name until they are whole, so the resume scan must not take the
// remains for a finished segment.
void PreDownloaderTest::fetchesASegmentAgainWhoseWriteWasCutShort()
{
    // main looks for this same mode name to choose the child's path.
    ChildProcess child(QStringLiteral("cut-write"));
    QVERIFY2(child.run({root()}), qPrintable(child.description()));
    // For a process ended by a signal the exit code holds the signal number. This rules out a
    // crash for some other reason and the child's own codes 2 and 3.
    QVERIFY2(child.crashed() && child.exitCode() == SIGXFSZ, qPrintable(child.description()));

    // The next download into the folder the kill left behind takes nothing cut short for whole.
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    preDownloader->startDownload();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);
    for (int segment = 0; segment < segmentCount; ++segment) {
        const QByteArray stored = decrypted(segmentPath(segment));
        // Comparing the length first makes a cut file show up as two numbers, not as a difference
        // between large byte arrays.
        QCOMPARE(stored.size(), segmentOfContent(segment).size());
        QCOMPARE(stored, segmentOfContent(segment));
    }
}

// "expiry" picks the refusal rule, "freshUrls" is the number of renewals expected, and
// "firstRefusal" holds two log lines separated by a bar.
void PreDownloaderTest::renewsExpiredUrlsWithinTheLimit_data()
{
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<bool>("completes");
    QTest::addColumn<int>("freshUrls");
    QTest::addColumn<QString>("firstRefusal");

    const QString refusedFirst = QStringLiteral("Segment 0 for Harbour ride was refused (status 403) -- the signed url has "
                                                "expired|Requesting a fresh video url for Harbour ride (refresh 1 of 3), 0 "
                                                "of 5 segments on disk");
    QTest::newRow("first url expired") << "first" << true << 1 << refusedFirst;
    // Each url serves one segment: the count of fresh urls starts over at every saved segment.
    QTest::newRow("each url serves one segment")
        << "one segment each" << true << segmentCount - 1
        << "Segment 1 for Harbour ride was refused (status 403) -- the signed url has expired|Requesting a fresh video "
           "url for Harbour ride (refresh 1 of 3), 1 of 5 segments on disk";
    // Three fresh urls in a row, then the refusals count as failures of the segment.
    QTest::newRow("every url expired") << "all" << false << 3 << refusedFirst;
}

// A 403 on a segment must lead to a fresh url, not to a failed attempt, as long as fewer than
// three renewals have been made since the last saved segment.
void PreDownloaderTest::renewsExpiredUrlsWithinTheLimit()
{
    QFETCH(QString, expiry);
    QFETCH(bool, completes);
    QFETCH(int, freshUrls);
    QFETCH(QString, firstRefusal);

    if (expiry == QLatin1String("first")) {
        m_expired = [](int signature) { return signature == 0; };
    } else if (expiry == QLatin1String("all")) {
        m_expired = [](int) { return true; };
    } else {
        // A signature is refused once a segment went out on it.
        m_expired = [this](int signature) { return m_segmentSignatures.count(signature) > 1; };
    }
    PreDownloader* preDownloader = makePreDownloader();
    // With one slot a single request at a time meets the expired url, so the numbers of refusals
    // and renewals are exact.
    preDownloader->setMaxConcurrentSegments(1);
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    QSignalSpy error(preDownloader, &PreDownloader::error);
    preDownloader->startDownload();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), completes);

    const QList<FakeVideoUrlChooser::Request> asked = m_chooser->requests();
    QCOMPARE(asked.size(), 1 + freshUrls);
    for (int i = 1; i < asked.size(); ++i) {
        // A cached answer could hand back the url that has just been refused.
        QVERIFY(asked.at(i).ignoreCache);
        QCOMPARE(asked.at(i).maxNrOfTries, 1);
    }
    for (const QString& line : firstRefusal.split('|'))
        QVERIFY2(m_log->contains(QtInfoMsg, videoCategory, line), qPrintable(line));
    // Appears once when all urls are expired. With one segment per url it must not appear, because
    // each saved segment sets the count back and every renewal is "1 of 3".
    QCOMPARE(m_log->count(QtInfoMsg, videoCategory, QStringLiteral("(refresh 2 of 3)")), expiry == QLatin1String("all"));
    if (completes) {
        QVERIFY(error.isEmpty());
        QVERIFY(m_log->contains(QtInfoMsg, videoCategory,
                                QStringLiteral("Pre-download for \"Harbour ride\" continues on a fresh url from \"Rotterdam 1\"")));
        // A refusal that a fresh url settles leaves no retry warning behind.
        QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("retrying")), 0);
        PreDownloadIODevice device(folder(), fileName, videoKey, m_content.size());
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(device.readAll(), m_content);
    } else {
        QCOMPARE(error.first().first().toString(), QStringLiteral("Part 0 of the video could not be downloaded after 5 attempts."));
        // Three refusals answered with fresh urls, the fourth counted as the first failed attempt.
        QCOMPARE(int(m_segmentRequests.count(0)), 3 + 5);
        QVERIFY(m_log->contains(QtWarningMsg, videoCategory,
                                QStringLiteral("Unable to download segment 0 for Harbour ride (attempt 1/5), retrying")));
    }
}

// Each row names what is wrong with the answer to the renewal request. The first location is good
// in all of them.
void PreDownloaderTest::refusesAnUnusableFreshUrl_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("no location") << "error";
    QTest::newRow("another video file") << "file id";
    QTest::newRow("another file name") << "name";
    QTest::newRow("a file name that leaves the folder") << "escape";
    QTest::newRow("another key") << "key";
}

// A fresh url must belong to the same video: segments of another file or with another key would
// not fit those already stored. If the answer does not match, the download ends with an error and
// no request goes out on the new url.
void PreDownloaderTest::refusesAnUnusableFreshUrl()
{
    QFETCH(QString, answer);
    m_expired = [](int signature) { return signature == 0; };
    m_chooserScript = [this, answer](const FakeVideoUrlChooser::Request& request) {
        // The first request gets signature 0, which the server refuses. A request that ignores the
        // cache is the renewal and is based on signature 1.
        FakeVideoUrlChooser::Answer reply{located(request.ignoreCache ? 1 : 0), {}, {}, false};
        if (!request.ignoreCache)
            return reply;
        // Refers into the reply itself. The assignments below read it while building the new
        // value, before the old one is replaced.
        const VideoInformation& fresh = reply.videoInformation;
        if (answer == QLatin1String("error")) {
            reply.videoInformation = VideoInformation();
            reply.errorString = QStringLiteral("No valid video information found");
        } else if (answer == QLatin1String("file id")) {
            // Same url and key, but video file 4712 instead of 4711.
            reply.videoInformation = VideoInformation::fromVideoFile(videoFileId + 1, 1920, "h264", 30.0, 8000, 0, 100)
                                         .withSource(fresh.url(), 1920, hashesUrl(), 7, "Rotterdam", videoKey);
        } else if (answer == QLatin1String("name") || answer == QLatin1String("escape")) {
            const QString name = answer == QLatin1String("name") ? QStringLiteral("harbour-hd.mp4") : QStringLiteral("..%2F..%2Fx.mp4");
            reply.videoInformation = fresh.withSource(videoUrl(1, name), 1920, hashesUrl(), 7, "Rotterdam", videoKey);
        } else {
            QByteArray otherKey = videoKey;
            // Changes bits of the first byte alone, so the key keeps its length and differs in
            // value.
            otherKey[0] = char(otherKey[0] ^ 0x55);
            reply.videoInformation = fresh.withSource(fresh.url(), 1920, hashesUrl(), 7, "Rotterdam", otherKey);
        }
        return reply;
    };
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    QSignalSpy error(preDownloader, &PreDownloader::error);
    preDownloader->startDownload();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(error.size(), 1);
    QCOMPARE(error.first().first().toString(), QStringLiteral("The download link for this video could not be renewed."));
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory, QStringLiteral("No usable fresh url for Harbour ride (")));
    // The answer was turned down before a segment was requested with it.
    QVERIFY(!m_segmentSignatures.contains(1));
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.dat")}, QDir::Files), QStringList());
}

// Pausing while a renewal is under way makes its answer obsolete. When the answer arrives during
// the pause it must neither restart the download nor replace the url.
void PreDownloaderTest::dropsARenewalAnsweredAfterAPause()
{
    m_expired = [](int signature) { return signature == 0; };
    m_chooserScript = [this](const FakeVideoUrlChooser::Request& request) {
        const int asked = int(m_chooser->requests().size());
        // The first fresh url is kept back until the download is paused.
        return FakeVideoUrlChooser::Answer{located(asked - 1), {}, {}, request.ignoreCache && asked == 2};
    };
    PreDownloader* preDownloader = makePreDownloader();
    preDownloader->setMaxConcurrentSegments(1);
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    preDownloader->startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(m_chooser->heldCount(), 1, 20000);
    preDownloader->pause();
    QVERIFY(preDownloader->isPaused());
    QVERIFY(m_chooser->answerHeld());
    // Gives anything the late answer may have queued the chance to run while the download is still
    // paused.
    QCoreApplication::processEvents();
    preDownloader->startDownload();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), true);
    // After resuming, the old url went out again; its refusal asked for the next fresh url.
    QCOMPARE(m_segmentSignatures.mid(0, 2), (QList<int>{0, 0}));
    // The first location, the dropped renewal and the one after resuming.
    QCOMPARE(m_chooser->requests().size(), 3);
    // The dropped renewal still uses up one of the three, since no segment was saved in between.
    QVERIFY(m_log->contains(QtInfoMsg, videoCategory, QStringLiteral("(refresh 2 of 3)")));
    QVERIFY(!m_segmentSignatures.contains(1));
    QVERIFY(m_segmentSignatures.contains(2));
}

// Three ways in which running requests get cancelled: by the owner's pause, by an abort, and by
// the pre-downloader itself when a url has expired.
void PreDownloaderTest::ignoresCancelledRepliesWithData_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::newRow("pause") << Trigger::Pause;
    QTest::newRow("abort") << Trigger::Abort;
    QTest::newRow("fresh url") << Trigger::Renewal;
}

// Cancels replies that have already delivered part of their body. The partial data must not be
// saved, and the cancellation must not count as a failed attempt.
void PreDownloaderTest::ignoresCancelledRepliesWithData()
{
    QFETCH(Trigger, trigger);
    // The first request of segments 1 to 3 sends part of its body and then waits; with a
    // renewal, the first request of segment 0 is refused once the others have data.
    m_segmentScript = [trigger, this](int segment, int attempt) -> std::optional<HttpReply> {
        // Segment 4 and any second request are served normally, so the download can finish once
        // the disturbance is over.
        if (attempt > 1 || segment > 3)
            return std::nullopt;
        if (segment == 0) {
            // For a renewal this is the refusal that sets it off. For pause and abort it is an
            // ordinary reply that is released after the request has been cancelled.
            HttpReply refusal = HttpReply::withStatus(trigger == Trigger::Renewal ? 403 : 200, QByteArray(10, 'r'));
            refusal.held = true;
            return refusal;
        }
        HttpReply stalled = HttpReply::withStatus(206, m_content.mid(segment * mebibyte, mebibyte));
        // The first 1000 bytes arrive and the rest does not, so the client holds partial data
        // while the request stays open.
        stalled.stallAfterBytes = 1000;
        return stalled;
    };
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    preDownloader->startDownload();
    // Four slots, so segments 0 to 3 are requested and segment 4 waits for a free slot.
    QTRY_COMPARE_WITH_TIMEOUT(m_segmentRequests.size(), 4, 20000);
    // Long enough for the first bytes of the stalled bodies to reach the client.
    QTest::qWait(100);

    if (trigger == Trigger::Pause)
        preDownloader->pause();
    else if (trigger == Trigger::Abort)
        preDownloader->abort();
    // With pause and abort the requests are cancelled before this line. With a renewal this
    // releases the 403, and the fresh url then replaces the requests still stalled.
    m_server.releaseHeldReplies();
    if (trigger == Trigger::Pause) {
        QCoreApplication::processEvents();
        QVERIFY(preDownloader->isPaused());
        QCOMPARE(m_segmentRequests.size(), 4);
        preDownloader->startDownload();
    }
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), trigger != Trigger::Abort);
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("retrying")), 0);
    if (trigger == Trigger::Abort) {
        QCOMPARE(events().last(), QStringLiteral("Download aborted, 321/4711"));
        // Gives a request that should not be sent time to arrive before the counts are checked.
        QTest::qWait(100);
        QCOMPARE(m_segmentRequests.size(), 4);
        QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.dat")}, QDir::Files), QStringList());
        return;
    }
    // Each cancelled segment was fetched again, the rest once.
    for (int segment = 1; segment <= 3; ++segment)
        QCOMPARE(int(m_segmentRequests.count(segment)), 2);
    QCOMPARE(int(m_segmentRequests.count(4)), 1);
    PreDownloadIODevice device(folder(), fileName, videoKey, m_content.size());
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.readAll(), m_content);
}

void PreDownloaderTest::countsSavesEndingWhilePausedButNotAborted_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::newRow("paused") << Trigger::Pause;
    QTest::newRow("aborted") << Trigger::Abort;
}

// A body that has been received is saved in the background, and the save may end after a pause or
// an abort. During a pause it must be counted, or the segment would be fetched twice; after an
// abort it must not be reported.
void PreDownloaderTest::countsSavesEndingWhilePausedButNotAborted()
{
    QFETCH(Trigger, trigger);
    // Segment 1 stays in flight, so an abort has a request to cancel.
    m_segmentScript = [this](int segment, int attempt) -> std::optional<HttpReply> {
        if (segment != 1 || attempt > 1)
            return std::nullopt;
        HttpReply stalled = HttpReply::withStatus(206, m_content.mid(mebibyte, mebibyte));
        stalled.stallAfterBytes = 10;
        return stalled;
    };
    PreDownloader* preDownloader = makePreDownloader();
    // Segment 0 and the stalled segment 1 take both slots, so the state at the moment of the
    // interruption is known.
    preDownloader->setMaxConcurrentSegments(2);
    QSignalSpy progress(preDownloader, &PreDownloader::downloadProgress);
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    onEverySegmentReply([preDownloader, trigger](VideoSegmentDownloadReply* reply) {
        if (reply->segmentNumber() != 0)
            return;
        // Right after the pre-downloader took the body and started its save.
        QObject::connect(reply, &VideoSegmentDownloadReply::finished, preDownloader, [preDownloader, trigger] {
            if (trigger == Trigger::Pause)
                preDownloader->pause();
            else
                preDownloader->abort();
        });
    });
    preDownloader->startDownload();
    if (trigger == Trigger::Pause) {
        QVERIFY(progress.wait(20000));
        QVERIFY(preDownloader->isPaused());
        // The report gives the 0 segments done before this save, while the counter on the next
        // line already includes it.
        QCOMPARE(progress.first().first().toInt(), 0);
        QCOMPARE(preDownloader->segmentsDownloaded(), 1);
        // The slot that segment 0 left free is not used while the download is paused.
        QCOMPARE(requestLines(), 2);
        preDownloader->startDownload();
        QVERIFY(waitForFinish(finished));
        QCOMPARE(finished.first().first().toBool(), true);
        // The report made during the pause is among the five and is not repeated after resuming.
        QCOMPARE(progress.size(), segmentCount);
        return;
    }
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.first().first().toBool(), false);
    // The running save ends on disk, but an aborted download reports nothing more.
    QTRY_VERIFY(QFile::exists(segmentPath(0)));
    // The file exists a moment before the save could be reported, so the test waits before it
    // checks that no report came.
    QTest::qWait(200);
    QCOMPARE(progress.size(), 0);
    QCOMPARE(preDownloader->state(), PreDownloader::DownloadState::Aborted);
}

// "endsAtOnce" says whether downloadFinished comes inside abort() itself, "ends" how often it
// comes in total, and "abortEvents" how many abort events are logged.
void PreDownloaderTest::abortsInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("endsAtOnce");
    QTest::addColumn<int>("ends");
    QTest::addColumn<int>("abortEvents");

    QTest::newRow("idle") << "idle" << true << 1 << 0;
    QTest::newRow("waiting for the location") << "locating" << true << 1 << 0;
    // With requests in flight the end is reported once the cancelled replies are done, so the spy
    // is still empty directly after the call.
    QTest::newRow("requests in flight") << "downloading" << false << 1 << 1;
    QTest::newRow("paused") << "paused" << true << 1 << 0;
    QTest::newRow("twice") << "twice" << false << 1 << 1;
    // Aborting a finished download changes nothing: no signal, no event, and the state stays
    // Finished.
    QTest::newRow("finished") << "finished" << true << 0 << 0;
}

// Calls abort() in one state after the other. Wherever it still ends something, the owner must
// hear of that exactly once and with the value false.
void PreDownloaderTest::abortsInEveryState()
{
    QFETCH(QString, state);
    QFETCH(bool, endsAtOnce);
    QFETCH(int, ends);
    QFETCH(int, abortEvents);

    HttpReply heldFile = HttpReply::file(m_content);
    heldFile.servesRanges = true;
    heldFile.held = true;
    // The held replies keep a download in flight for as long as the test needs. The finished state
    // has to get its segments, so it goes without them.
    if (state != QLatin1String("finished"))
        m_segmentScript = [heldFile](int, int) { return std::optional<HttpReply>(heldFile); };
    if (state == QLatin1String("locating"))
        m_chooserScript = [this](const FakeVideoUrlChooser::Request&) {
            // Holds the location back, so the download is still waiting for it when abort() is
            // called.
            return FakeVideoUrlChooser::Answer{located(0), {}, {}, true};
        };
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    QSignalSpy started(preDownloader, &PreDownloader::downloadStarted);
    if (state != QLatin1String("idle"))
        preDownloader->startDownload();
    if (state == QLatin1String("downloading") || state == QLatin1String("paused") || state == QLatin1String("twice")) {
        QVERIFY(started.wait(20000));
        QTRY_COMPARE(m_segmentRequests.size(), 4);
    }
    if (state == QLatin1String("paused"))
        preDownloader->pause();
    if (state == QLatin1String("finished")) {
        QVERIFY(waitForFinish(finished));
        // Removes the signal of the successful end, so that the counts below show what abort()
        // adds.
        finished.clear();
    }

    preDownloader->abort();
    if (state == QLatin1String("twice"))
        preDownloader->abort();
    // Checked before the event loop runs, which separates an end reported inside abort() from one
    // reported later.
    QCOMPARE(finished.size(), endsAtOnce ? ends : 0);
    if (state != QLatin1String("finished"))
        QVERIFY(!preDownloader->isDownloading());
    m_server.releaseHeldReplies();
    QTRY_COMPARE(finished.size(), ends);
    QTest::qWait(100);
    // Checked again after a pause to catch a second signal that arrives late.
    QCOMPARE(finished.size(), ends);
    if (ends > 0)
        QCOMPARE(finished.first().first().toBool(), false);
    else
        QCOMPARE(preDownloader->state(), PreDownloader::DownloadState::Finished);
    QCOMPARE(int(events().count(QStringLiteral("Download aborted, 321/4711"))), abortEvents);
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("retrying")), 0);
}

// Each row names a cause, the message for the owner, part of the warning and the event. An empty
// warning is not checked.
void PreDownloaderTest::failsBeforeTheFirstSegment_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("event");

    const QString location = QStringLiteral("The download location for this video could not be obtained from the server.");
    // Before a location has been taken, the event knows no video file.
    const QString early = QStringLiteral("Download aborted, 321/-1");
    const QString late = QStringLiteral("Download aborted, 321/4711");
    QTest::newRow("no location") << "no location" << location
                                 << "No video location for Harbour ride: No valid video information found" << early;
    QTest::newRow("another route") << "another route" << "Unexpected video information was received from the server."
                                   << "Received video information for wrong RLV Coast ride" << early;
    QTest::newRow("file name leaves the folder") << "escape" << location << "No usable file name in the video location"
                                                 << early;
    QTest::newRow("probe without a size") << "no size" << "The video file could not be read from the server."
                                          << "Remote video size could not be determined" << late;
    QTest::newRow("probe abandoned") << "probe abandoned" << "The connection was lost while checking the video file."
                                     << "" << late;
}

// Errors before any segment is requested: in the location, in the file name or in the probe. Each
// must give one error and one end, no downloadStarted and no segment request.
void PreDownloaderTest::failsBeforeTheFirstSegment()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    QFETCH(QString, warning);
    QFETCH(QString, event);

    if (cause == QLatin1String("no location")) {
        m_chooserScript = [](const FakeVideoUrlChooser::Request&) {
            return FakeVideoUrlChooser::Answer{{}, QStringLiteral("No valid video information found"), {}, false};
        };
    } else if (cause == QLatin1String("another route")) {
        m_chooserScript = [this](const FakeVideoUrlChooser::Request&) {
            // The video itself is right, but it comes with a ride called "Coast ride". The id is
            // still 321, so the name alone has to give the mismatch away.
            return FakeVideoUrlChooser::Answer{located(0), {}, route(QStringLiteral("Coast ride")), false};
        };
    } else if (cause == QLatin1String("escape")) {
        m_chooserScript = [this](const FakeVideoUrlChooser::Request&) {
            // Decoded, the last part of the path is ../../escape.mp4. Used as a file name in
            // Download/4711, it would place segments two levels up, in the root of the test
            // environment.
            const QUrl escaping(m_server.url(QStringLiteral("/videos/")).toString() + QStringLiteral("..%2F..%2Fescape.mp4"));
            return FakeVideoUrlChooser::Answer{located(0).withSource(escaping, 1920, hashesUrl(), 7, "Rotterdam", videoKey),
                                               {}, {}, false};
        };
    } else if (cause == QLatin1String("no size")) {
        // Ignores the requested range and so does not tell the total size.
        m_probeReply = HttpReply::text("the whole file, no range");
    }
    PreDownloader* preDownloader = makePreDownloader();
    if (cause == QLatin1String("probe abandoned")) {
        // Deletes the probe's network reply as soon as the request reaches the server. It is
        // connected before the start, so the probe cannot get through before it.
        connect(&m_server, &FakeHttpServer::requestReceived, preDownloader, [preDownloader](const HttpRequestRecord& request) {
            if (requestedSegment(request) == -1) {
                for (auto* probe : preDownloader->findChildren<velorin::video::RemoteVideoInformationReply*>())
                    delete probe->reply();
            }
        });
    }
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    QSignalSpy error(preDownloader, &PreDownloader::error);
    QSignalSpy started(preDownloader, &PreDownloader::downloadStarted);
    preDownloader->startDownload();
    QVERIFY(waitForFinish(finished));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(error.size(), 1);
    QCOMPARE(error.first().first().toString(), message);
    if (!warning.isEmpty())
        QVERIFY(m_log->contains(QtWarningMsg, videoCategory, warning));
    QCOMPARE(started.size(), 0);
    QCOMPARE(m_segmentRequests.size(), 0);
    QCOMPARE(events(), QStringList{event});
    // This is where the escaping file name would have put segment 0.
    QVERIFY(!QFile::exists(m_environment->root() + QStringLiteral("/escape.mp4_0.dat")));
}

// "spare" is the free space beyond what the download still needs, so -1 is one byte short.
// "needed" is the size the signal must report, and -1 stands for enough room.
void PreDownloaderTest::onlyReportsTooLittleFreeSpace_data()
{
    QTest::addColumn<int>("segmentsOnDisk");
    QTest::addColumn<int>("startSegment");
    QTest::addColumn<qint64>("spare");
    QTest::addColumn<qint64>("needed");
    // The content is four whole segments and a short fifth one.
    const qint64 lastLength = 12345;
    // 4206649 bytes are needed and 4206648 are free.
    QTest::newRow("nothing on disk, one byte short") << 0 << 0 << qint64(-1) << 4 * mebibyte + lastLength;
    // A download fills the disk as it goes: what it has written needs no room a second time.
    QTest::newRow("four segments on disk, room for the last") << 4 << 0 << qint64(0) << qint64(-1);
    QTest::newRow("four segments on disk, one byte short") << 4 << 0 << qint64(-1) << lastLength;
    // Segments 3 and 4 are left: 1048576 + 12345 = 1060921 bytes, exactly what is free.
    QTest::newRow("below the start segment, room for the rest") << 0 << 3 << qint64(0) << qint64(-1);
}

// Too little space is reported to the owner and the download then waits: it neither fails nor goes
// on by itself. Enough room to the exact byte must pass without a report.
void PreDownloaderTest::onlyReportsTooLittleFreeSpace()
{
    QFETCH(int, segmentsOnDisk);
    QFETCH(int, startSegment);
    QFETCH(qint64, spare);
    QFETCH(qint64, needed);
    qint64 missing = 0;
    // Works out what is still to be fetched, starting behind the files on disk or at the start
    // segment, whichever is higher. With four files on disk this leaves segment 4 and its 12345
    // bytes.
    for (int segment = std::max(segmentsOnDisk, startSegment); segment < segmentCount; ++segment)
        missing += segmentOfContent(segment).size();
    m_volumes->addVolume(m_environment->root(), missing + spare);
    // One byte per file is enough: a segment found by its name counts with its full size, whatever
    // the file holds.
    for (int segment = 0; segment < segmentsOnDisk; ++segment)
        m_environment->writeFile(QStringLiteral("Download/%1/%2_%3.dat").arg(videoFileId).arg(fileName).arg(segment), "x");
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy tooBig(preDownloader, &PreDownloader::videoSizeTooBig);
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    QSignalSpy error(preDownloader, &PreDownloader::error);
    preDownloader->startDownloadFromSegment(startSegment);
    if (needed < 0) {
        QVERIFY(waitForFinish(finished));
        QVERIFY(tooBig.isEmpty());
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(decrypted(segmentPath(segmentCount - 1)), segmentOfContent(segmentCount - 1));
        return;
    }
    QVERIFY(tooBig.wait(20000));
    QCOMPARE(tooBig.first().at(0).toLongLong(), needed);
    // The second argument is the free space, one byte less than needed in the rows that get here.
    QCOMPARE(tooBig.first().at(1).toLongLong(), needed - 1);
    QTest::qWait(100);
    QVERIFY(finished.isEmpty());
    QVERIFY(error.isEmpty());
    // The download counts as running while it waits for the owner's decision.
    QVERIFY(preDownloader->isDownloading());
    QCOMPARE(m_segmentRequests.size(), 0);
    // The space is checked before the hash list is asked for, so nothing at all has been fetched
    // beyond the probe.
    QCOMPARE(m_server.requests("GET", QStringLiteral("/hashes/harbour.json")).size(), 0);
}

// The timing line covers the requests since the previous one. The second line therefore says
// requests=1, not 101, which shows that the count starts over.
void PreDownloaderTest::writesTimingLinesEveryHundredRequestsAndAtTheEnd()
{
    // 101 segments give one line after the hundredth request and one at the finish.
    m_content = videoBytes(100 * mebibyte + 100, 11);
    PreDownloader* preDownloader = makePreDownloader();
    QSignalSpy finished(preDownloader, &PreDownloader::downloadFinished);
    preDownloader->startDownload();
    // About 100 MiB are fetched, encrypted and written, so this gets four minutes instead of the
    // usual one.
    QVERIFY(waitForFinish(finished, 240000));
    QCOMPARE(finished.first().first().toBool(), true);
    const QList<LogCapture::Entry> lines = m_log->matching(QtInfoMsg, videoCategory, QStringLiteral("PREDOWNLOAD-TIMING"));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).message.startsWith(QStringLiteral("PREDOWNLOAD-TIMING host=127.0.0.1 requests=100 slots=4 | wait p50=")),
             qPrintable(lines.at(0).message));
    QVERIFY2(lines.at(1).message.startsWith(QStringLiteral("PREDOWNLOAD-TIMING host=127.0.0.1 requests=1 slots=4 |")),
             qPrintable(lines.at(1).message));
}

// Serves as the test program and as the child process of the cut-write test. The application
// object comes first because both paths need its event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Must be decided before QTest takes over. The first argument is the download root that the
    // parent passed to run().
    if (ChildProcess::currentMode() == QLatin1String("cut-write"))
        return PreDownloaderTest::runCutWriteChild(app.arguments().value(1));
    PreDownloaderTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_predownloader.moc"
