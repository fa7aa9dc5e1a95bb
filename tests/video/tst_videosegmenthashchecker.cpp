/*
 * Checks how the list of segment hashes is fetched, retried, stored, reloaded and used to verify
 * segments. Network traffic goes through a local server in real time, whereas the pause between
 * attempts runs on a manual clock, so tests wait for the retry timer to be armed and then advance
 * the clock themselves. A run ends with one segmentHashesDownloaded signal, whether it found
 * hashes or gave up after three attempts. Log lines and error reports are collected per test, and
 * cleanup() searches both for the signature from the URLs.
 */
#include "core/errorreporting.h"
#include "core/networkaccessmanager.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/video/segmentfixtures.h"
#include "video/videosegmenthashchecker.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using velorin::network::NetworkAccessManager;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::hashDocument;
using velorin::video::VideoSegmentHashChecker;
namespace util = velorin::util;

namespace {

const QString videoCategory = QStringLiteral("velorinox.video");

// Hashes the decimal texts "0", "1" and so on, so a shorter list equals the start of a longer one
// and tests tell them apart by length.
QStringList someHashes(int count)
{
    QStringList hashes;
    for (int i = 0; i < count; ++i)
        hashes.append(VideoSegmentHashChecker::sha1Hex(QByteArray::number(i)));
    return hashes;
}

} // namespace

// The fixture joins a real local server to a manual clock. Anything the server does needs the
// event loop, and anything the checker delays needs advanceMs(); a test that forgets one of them
// hangs until its wait runs out.
class VideoSegmentHashCheckerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void goodDocumentFillsTheListAndKeepsACopy();
    void failedAttemptsAreRetriedThenReportedOnce_data();
    void failedAttemptsAreRetriedThenReportedOnce();
    void emptyAnswerThenGoodDocument();
    void reportingOffGivesUpSilently();
    void newRunForgetsTheOldOne();
    void lookupsTellMissingFromEmptyEntries();
    void loadsStoredCopies_data();
    void loadsStoredCopies();
    void copyIsNeverWrittenOutsideItsFolder();
    void unwritableFolderOnlyWarns();

private:
    QUrl videoUrl(const QString& path = QStringLiteral("/videos/ride.mp4")) const
    {
        return m_server.url(path + QStringLiteral("?Signature=s3cr3t&Expires=1"));
    }
    // Signed as well, so the search in cleanup() covers the hash URL along with the video URL.
    QUrl hashesUrl() const { return m_server.url(QStringLiteral("/hashes/ride.json?Signature=s3cr3t")); }
    // The transfer the client has running, if any.
    QNetworkReply* runningReply() const
    {
        // Replies are children of the QNetworkAccessManager that made them, and finished ones can
        // still be waiting there for deletion, hence the isRunning() test.
        for (QNetworkReply* reply : m_network->currentManager()->findChildren<QNetworkReply*>()) {
            if (reply->isRunning())
                return reply;
        }
        return nullptr;
    }
    QStringList reportMessages() const
    {
        QStringList messages;
        for (const QJsonObject& report : m_reports)
            messages.append(report.value(QStringLiteral("errorMessage")).toString());
        return messages;
    }

    FakeHttpServer m_server;
    // The clock is declared ahead of the override and the checker, which both refer to it, so
    // implicit destruction removes it after them.
    std::unique_ptr<ManualClock> m_clock;
    std::optional<util::time::ClockOverride> m_clockOverride;
    std::unique_ptr<NetworkAccessManager> m_network;
    std::unique_ptr<VideoSegmentHashChecker> m_checker;
    std::unique_ptr<LogCapture> m_log;
    QList<QJsonObject> m_reports;
};

void VideoSegmentHashCheckerTest::initTestCase()
{
    QVERIFY(m_server.listen());
}

void VideoSegmentHashCheckerTest::init()
{
    m_server.clearRoutes();
    m_server.clearRequests();
    // The pipeline thins out repeated reports, so without a reset a message reported in one test
    // could be missing from the next.
    util::detail::resetErrorPipeline();
    m_reports.clear();
    util::setErrorReportSink([this](const QJsonObject& report) { m_reports.append(report); });
    m_clock = std::make_unique<ManualClock>();
    // The manual clock is installed twice: as the override for code that asks the util time
    // functions, and directly in the checker's constructor below. The override must exist before
    // the objects that may read the time.
    m_clockOverride.emplace(*m_clock);
    m_log = std::make_unique<LogCapture>();
    m_network = std::make_unique<NetworkAccessManager>();
    m_checker = std::make_unique<VideoSegmentHashChecker>(m_network.get(), nullptr, *m_clock);
}

void VideoSegmentHashCheckerTest::cleanup()
{
    // The checker and then the network are destroyed before the log is read, so messages written
    // during their destruction are searched too.
    m_checker.reset();
    m_network.reset();
    // Signed URLs never reach a log line or a report whole.
    for (const LogCapture::Entry& entry : m_log->entries())
        QVERIFY2(!entry.message.contains(QStringLiteral("s3cr3t")), qPrintable(entry.message));
    for (const QString& message : reportMessages())
        QVERIFY2(!message.contains(QStringLiteral("s3cr3t")), qPrintable(message));
    m_log.reset();
    // The override refers to the clock and has to be lifted before the clock is deleted.
    m_clockOverride.reset();
    m_clock.reset();
    util::detail::resetErrorPipeline();
}

void VideoSegmentHashCheckerTest::goodDocumentFillsTheListAndKeepsACopy()
{
    const QStringList hashes = someHashes(5);
    // Members beside "hashes" are ignored, and the copy is kept byte for byte.
    const QByteArray document = "{ \"version\": 2,\n  \"hashes\": " + QJsonDocument(QJsonArray::fromStringList(hashes)).toJson() + "}";
    m_server.route("GET", "/hashes/ride.json", HttpReply::json(document));
    QTemporaryDir folder;
    QSignalSpy done(m_checker.get(), &VideoSegmentHashChecker::segmentHashesDownloaded);

    m_checker->downloadSegmentHashes(videoUrl(), hashesUrl(), folder.path());
    QVERIFY(done.wait());
    QCOMPARE(m_checker->hashes(), hashes);
    QCOMPARE(m_server.requestCount(), 1);
    // The copy is named after the last part of the video URL's path, without the query, plus
    // ".sha1.json".
    QFile copy(folder.filePath(QStringLiteral("ride.mp4.sha1.json")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), document);
    QVERIFY(m_reports.isEmpty());
    QVERIFY(!m_log->contains(QtWarningMsg, videoCategory, QStringLiteral("retrying")));

    // Five times the retry delay passes without a second request or signal, which shows that
    // success leaves no retry pending.
    m_clock->advanceMs(5000);
    QCOMPARE(m_server.requestCount(), 1);
    QCOMPARE(done.size(), 1);
}

void VideoSegmentHashCheckerTest::failedAttemptsAreRetriedThenReportedOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lastFailure");
    QTest::addColumn<int>("parseReports");
    QTest::newRow("404") << "404" << "HTTP 404" << 0;
    QTest::newRow("empty body") << "empty" << "HTTP 200 with an empty body" << 0;
    // The sizes are those of the bodies served: "garbage" has 7 bytes and ["ab"] has 6. The second
    // is valid JSON, but an array at the top level counts as a parse failure.
    QTest::newRow("not JSON") << "garbage" << "the hash file did not parse (7 bytes)" << 1;
    QTest::newRow("JSON array") << "array" << "the hash file did not parse (6 bytes)" << 1;
    // The document parses, so no failure text is stored, yet a list without entries still counts
    // as a failed attempt and is fetched again.
    QTest::newRow("empty list") << "emptylist" << "no reason recorded" << 0;
    // The text after the colon comes from the network layer, so the row holds just the fixed
    // beginning and the test looks for it as a substring.
    QTest::newRow("connection dropped") << "drop" << "network error: " << 0;
    QTest::newRow("cut off mid-body") << "cut" << "HTTP 200 but the transfer did not finish (5 bytes): " << 0;
    QTest::newRow("reply destroyed") << "destroyed"
                                     << "reply destroyed before finishing (QNAM recreated mid-flight)" << 0;
}

void VideoSegmentHashCheckerTest::failedAttemptsAreRetriedThenReportedOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, lastFailure);
    QFETCH(int, parseReports);
    // The 404 serves its own row and is the base for the dropped connection; the other kinds
    // replace it or, for a destroyed reply, keep it from ever being sent.
    HttpReply reply = HttpReply::withStatus(404);
    if (kind == "empty")
        reply = HttpReply::json(QByteArray());
    else if (kind == "garbage")
        reply = HttpReply::text("garbage");
    else if (kind == "array")
        reply = HttpReply::json(QByteArray("[\"ab\"]"));
    else if (kind == "emptylist")
        reply = HttpReply::json(QByteArray("{\"hashes\":[]}"));
    else if (kind == "drop")
        reply.drop = true;
    else if (kind == "cut") {
        reply = HttpReply::json(hashDocument(someHashes(3)));
        // The server sends 5 bytes and then waits, which lets the test choose the moment at which
        // the connection breaks.
        reply.stallAfterBytes = 5;
    } else if (kind == "destroyed") {
        reply.hang = true;
    }
    m_server.route("GET", "/hashes/ride.json", reply);
    QTemporaryDir folder;
    QSignalSpy done(m_checker.get(), &VideoSegmentHashChecker::segmentHashesDownloaded);

    m_checker->downloadSegmentHashes(videoUrl(), hashesUrl(), folder.path());
    // The network layer may send a request again by itself when its connection drops,
    // so the attempts are counted by the checker and the server's count is exact only
    // for the other kinds.
    const bool exactRequests = kind != "drop";
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Network progress takes real time, so the count is polled instead of read once.
        QTRY_COMPARE(m_checker->attempts(), attempt);
        if (exactRequests)
            QTRY_COMPARE(m_server.requestCount(), attempt);
        if (kind == "cut") {
            // Closing the connection before the client holds the 5 bytes could turn this into a
            // plain network error, so the test waits for exactly that amount.
            QTRY_VERIFY(runningReply() && runningReply()->bytesAvailable() == 5);
            m_server.closeAllConnections();
        } else if (kind == "destroyed") {
            QTRY_VERIFY(runningReply());
            // Deleting the reply from outside means the checker never gets a finished signal from
            // it and has to notice the destruction itself.
            delete runningReply();
        }
        // Attempts 1 and 2 are followed by a pause, attempt 3 ends the run. Waiting for the armed
        // timer matters, because clock time advanced before it exists would not count towards the
        // delay.
        if (attempt < 3) {
            // The next attempt waits a full second of clock time.
            QTRY_COMPARE(m_clock->activeTimerCount(), 1);
            // At 999 ms the count must not have moved; the one remaining millisecond starts the
            // next attempt.
            m_clock->advanceMs(999);
            QCOMPARE(m_checker->attempts(), attempt);
            m_clock->advanceMs(1);
        }
    }
    // The signal also comes after giving up, so a listener has to look at isEmpty() to learn
    // whether there is anything to check against.
    QTRY_COMPARE(done.size(), 1);
    QVERIFY(m_checker->isEmpty());
    QCOMPARE(m_checker->attempts(), 3);

    // The retry warning belongs to attempts that are followed by another one, so it appears for
    // 1/3 and 2/3, while the third failure shows up in the give-up report.
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("VideoSegmentHashChecker: no hashes after attempt 1/3 for ")),
             1);
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("no hashes after attempt 2/3")), 1);
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("no hashes after attempt 3/3")), 0);
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory, QStringLiteral("\u2014 retrying in 1000ms")));

    const QStringList reports = reportMessages();
    const QStringList giveUps = reports.filter(QStringLiteral("Segment hash fetch FAILED for "));
    QCOMPARE(giveUps.size(), 1);
    // Qt may finish a reply whose connection drops mid-body as if the body had ended (when it
    // sees the socket closed before the error), so a cut attempt fails either as an unfinished
    // transfer or as a body that does not parse; every attempt must fail one of the two ways.
    const bool cut = kind == "cut";
    const int cutLogs = m_log->count(QtWarningMsg, videoCategory, QStringLiteral("but the transfer did not finish"));
    const int parseLogs =
        m_log->count(QtCriticalMsg, QStringLiteral("velorinox.util"), QStringLiteral("Hash JSON parse failed"));
    if (cut) {
        // If, say, attempts 1 and 2 end as unfinished transfers and attempt 3 as a parse failure,
        // the counts are 2 and 1. One parse failure is then enough for one expected report,
        // whatever the row's table entry says.
        QCOMPARE(cutLogs + parseLogs, 3);
        parseReports = parseLogs > 0 ? 1 : 0;
    }
    // The give-up message quotes the last attempt alone, so a cut run may name either reason; the
    // parse variant speaks of the 5 bytes that arrived.
    const bool lastCutParsed = cut && !giveUps.first().contains(lastFailure);
    QVERIFY2(giveUps.first().contains(QStringLiteral(" after 3 attempts (last: ") +
                                      (lastCutParsed ? QStringLiteral("the hash file did not parse (5 bytes)") : lastFailure)),
             qPrintable(giveUps.first()));
    QVERIFY(giveUps.first().endsWith(QStringLiteral("\u2014 integrity checking is DISABLED for this ride")));
    // This is the first report to arrive. In rows with a parse failure that can be the one from
    // attempt 1 instead of the give-up, so both have to carry these values.
    QCOMPARE(m_reports.first().value(QStringLiteral("errorNumber")).toInt(), 3);
    QCOMPARE(m_reports.first().value(QStringLiteral("errorState")).toInt(), 1);
    // A parse failure is reported on every attempt; the pipeline thins out the repeats.
    const QStringList parseFailures = reports.filter(QStringLiteral("Hash JSON parse failed for "));
    QCOMPARE(parseFailures.size(), parseReports);
    if (parseReports > 0) {
        // The report identifies the video by its own path, not by the address of the hash file.
        QVERIFY(parseFailures.first().contains(QStringLiteral("/videos/ride.mp4")));
        if (!cut)
            QCOMPARE(parseLogs, 3);
    }
    // A list without entries is still kept each time; nothing else is.
    QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("ride.mp4.sha1.json"))), kind == "emptylist");

    // Ten further delays bring no fourth attempt and no second signal.
    m_clock->advanceMs(10000);
    QCOMPARE(m_checker->attempts(), 3);
    if (exactRequests)
        QCOMPARE(m_server.requestCount(), 3);
    QCOMPARE(done.size(), 1);
}

void VideoSegmentHashCheckerTest::emptyAnswerThenGoodDocument()
{
    // The handler changes its answer from the second request on, and the reference captures stay
    // valid because the run finishes inside this function.
    int served = 0;
    const QStringList hashes = someHashes(3);
    m_server.route("GET", "/hashes/ride.json", [&](const velorin::test::HttpRequestRecord&) {
        return ++served == 1 ? HttpReply::json(QByteArray()) : HttpReply::json(hashDocument(hashes));
    });
    QSignalSpy done(m_checker.get(), &VideoSegmentHashChecker::segmentHashesDownloaded);
    m_checker->downloadSegmentHashes(videoUrl(), hashesUrl());
    // An armed timer shows that the empty answer was handled and a retry is scheduled; one full
    // delay then starts attempt 2.
    QTRY_COMPARE(m_clock->activeTimerCount(), 1);
    m_clock->advanceMs(1000);
    QVERIFY(done.wait());
    QCOMPARE(m_server.requestCount(), 2);
    QCOMPARE(m_checker->hashes(), hashes);
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("no hashes after attempt")), 1);
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory,
                            QStringLiteral("VideoSegmentHashChecker: HTTP 200 with an empty body for ")));
    // The run recovered before its last attempt, so the failure leaves a warning and no report.
    QVERIFY(m_reports.isEmpty());
}

void VideoSegmentHashCheckerTest::reportingOffGivesUpSilently()
{
    m_server.route("GET", "/hashes/ride.json", HttpReply::withStatus(503));
    // This silences the report alone: the warnings are still logged, and lastFailure() still gives
    // the reason.
    m_checker->setReportsMissingHashes(false);
    QSignalSpy done(m_checker.get(), &VideoSegmentHashChecker::segmentHashesDownloaded);
    m_checker->downloadSegmentHashes(videoUrl(), hashesUrl());
    // Two passes for the two pauses; the third attempt starts with the last advance and ends the
    // run without another timer.
    for (int attempt = 1; attempt < 3; ++attempt) {
        QTRY_COMPARE(m_clock->activeTimerCount(), 1);
        m_clock->advanceMs(1000);
    }
    QVERIFY(done.wait());
    QCOMPARE(m_server.requestCount(), 3);
    QCOMPARE(m_checker->lastFailure(), QStringLiteral("HTTP 503"));
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory,
                            QStringLiteral("Error downloading hashes for video http://127.0.0.1:%1/videos/ride.mp4, "
                                           "error was 503")
                                .arg(m_server.port())));
    QVERIFY(m_reports.isEmpty());
}

void VideoSegmentHashCheckerTest::newRunForgetsTheOldOne()
{
    m_server.route("GET", "/hashes/ride.json", HttpReply::withStatus(500));
    QSignalSpy done(m_checker.get(), &VideoSegmentHashChecker::segmentHashesDownloaded);
    m_checker->downloadSegmentHashes(videoUrl(), hashesUrl());
    // The first run has now failed once and is waiting for its retry, the state in which the new
    // run interrupts it.
    QTRY_COMPARE(m_clock->activeTimerCount(), 1);

    const QStringList hashes = someHashes(2);
    m_server.route("GET", "/hashes/other.json", HttpReply::json(hashDocument(hashes)));
    m_checker->downloadSegmentHashes(videoUrl(), m_server.url(QStringLiteral("/hashes/other.json")));
    QVERIFY(done.wait());
    // The count starts again with the new run; carrying on from the old one would give 2 and leave
    // fewer retries.
    QCOMPARE(m_checker->attempts(), 1);
    // The first run's retry comes due and does nothing.
    m_clock->advanceMs(1000);
    // A request sent by mistake needs a moment of real time to reach the server, so checking at
    // once could miss it.
    QTest::qWait(20);
    QCOMPARE(m_server.requests("GET", QStringLiteral("/hashes/ride.json")).size(), 1);
    QCOMPARE(m_checker->hashes(), hashes);
    QCOMPARE(done.size(), 1);
}

void VideoSegmentHashCheckerTest::lookupsTellMissingFromEmptyEntries()
{
    const QByteArray segment("segment bytes");
    const QString digest = VideoSegmentHashChecker::sha1Hex(segment);
    // Four entries: 0 is the digest, 1 a number, 2 an empty string and 3 the digest in upper case.
    // Skipping the number would shift the later hashes onto the wrong segments.
    QVERIFY(m_checker->handleHashDocument(
        QByteArray("{\"hashes\":[\"") + digest.toLatin1() + "\", 5, \"\", \"" + digest.toUpper().toLatin1() + "\"]}",
        videoUrl()));
    QCOMPARE(m_checker->hashCount(), 4);
    QCOMPARE(m_checker->hashAt(0), digest);
    // An element that is not a string is an empty entry, not a missing one.
    QVERIFY(m_checker->hashAt(1).isEmpty() && !m_checker->hashAt(1).isNull());
    QVERIFY(!m_checker->hashAt(2).isNull());
    // A null string means that the list has no such index, which is what separates these two from
    // the empty entries above.
    QVERIFY(m_checker->hashAt(-1).isNull());
    QVERIFY(m_checker->hashAt(4).isNull());

    QVERIFY(m_checker->checkSegment(0, segment));
    QVERIFY(!m_checker->checkSegment(0, segment + "x"));
    // An empty entry fails the check, since the segment has an entry and no digest equals it.
    QVERIFY(!m_checker->checkSegment(1, segment));
    QVERIFY(!m_checker->checkSegment(3, segment));   // upper-case entries never match
    // Without an entry there is nothing to compare with, so the segment is accepted. This also
    // lets playback data through unchecked when no hashes were found.
    QVERIFY(m_checker->checkSegment(-1, segment));
    QVERIFY(m_checker->checkSegment(4, segment));
    // Of the calls above, only the one with the altered bytes is a mismatch for segment 0, hence a
    // count of one.
    QCOMPARE(m_log->count(QtDebugMsg, videoCategory, QStringLiteral("segment hash MISMATCH for segment 0 , will download again")),
             1);

    // A missing or non-array "hashes" parses to an empty list.
    QVERIFY(m_checker->handleHashDocument("{\"hashes\": \"no\"}", videoUrl()));
    // This call replaces the four entries with nothing and still returns true, unlike
    // loadHashes(), which refuses an empty list and keeps the old one.
    QVERIFY(m_checker->isEmpty());
    QVERIFY(m_reports.isEmpty());
}

void VideoSegmentHashCheckerTest::loadsStoredCopies_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("count");
    const QStringList many = someHashes(300);
    QByteArray withSize = hashDocument(many);
    // Removes the closing brace so that another member can be added before it is put back. The
    // size is 300 * 1048576 = 314572800, matching the 300 hashes.
    withSize.chop(1);
    withSize += ",\"size\":314572800}";
    QTest::newRow("size and 300 hashes") << withSize << true << 300;
    // The count of 2 in this row and the following ones is the list loaded beforehand, which a
    // refused document must leave untouched.
    QTest::newRow("empty hashes keeps the list") << QByteArray("{\"hashes\":[],\"size\":5}") << false << 2;
    QTest::newRow("not JSON keeps the list") << QByteArray("{\"hashes\":[") << false << 2;
    QTest::newRow("array keeps the list") << QByteArray("[]") << false << 2;
}

void VideoSegmentHashCheckerTest::loadsStoredCopies()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, loaded);
    QFETCH(int, count);
    // A known list of two has to be in place first; otherwise a refused document could not be told
    // from one that cleared the list.
    QVERIFY(m_checker->loadHashes(hashDocument(someHashes(2))));
    QCOMPARE(m_checker->loadHashes(document), loaded);
    QCOMPARE(m_checker->hashCount(), count);
    // An unusable stored copy is signalled by the return value alone, whereas a downloaded
    // document that does not parse is also reported.
    QVERIFY(m_reports.isEmpty());
}

void VideoSegmentHashCheckerTest::copyIsNeverWrittenOutsideItsFolder()
{
    const QStringList hashes = someHashes(1);
    m_server.route("GET", "/hashes/ride.json", HttpReply::json(hashDocument(hashes)));
    QTemporaryDir root;
    // Two levels deep on purpose: "../../escape" counted from download/77 leads to the root of the
    // temporary folder, where the test can look for a stray file.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("download/77")));
    const QString folder = root.filePath(QStringLiteral("download/77"));
    QSignalSpy done(m_checker.get(), &VideoSegmentHashChecker::segmentHashesDownloaded);

    // The encoded slashes keep the name in one piece while the path is split; once decoded it
    // climbs two folders up.
    m_checker->downloadSegmentHashes(videoUrl(QStringLiteral("/videos/..%2F..%2Fescape")), hashesUrl(), folder);
    QVERIFY(done.wait());
    // Refusing to store the copy does not spoil the run: the hashes are still taken over and the
    // signal is still sent.
    QCOMPARE(m_checker->hashes(), hashes);
    QVERIFY(QDir(folder).isEmpty());
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("escape.sha1.json"))));
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory, QStringLiteral("not storing the hash file")));
}

void VideoSegmentHashCheckerTest::unwritableFolderOnlyWarns()
{
    const QStringList hashes = someHashes(2);
    m_server.route("GET", "/hashes/ride.json", HttpReply::json(hashDocument(hashes)));
    QTemporaryDir root;
    // The folder is named but not created, so opening the file for writing has to fail.
    const QString missing = root.filePath(QStringLiteral("not-made"));
    QSignalSpy done(m_checker.get(), &VideoSegmentHashChecker::segmentHashesDownloaded);

    m_checker->downloadSegmentHashes(videoUrl(), hashesUrl(), missing);
    QVERIFY(done.wait());
    QCOMPARE(m_checker->hashes(), hashes);
    QVERIFY(m_log->contains(QtWarningMsg, videoCategory,
                            QStringLiteral("Unable to write file containing hashes to %1/ride.mp4.sha1.json").arg(missing)));
    // The checker does not create the folder it was given, so callers must have made it if they
    // want a copy kept.
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(m_reports.isEmpty());
}

// The slots run in their order of declaration on one fixture object, which is why init() and
// cleanup() have to rebuild and clear the shared members.
QTEST_GUILESS_MAIN(VideoSegmentHashCheckerTest)
#include "tst_videosegmenthashchecker.moc"
