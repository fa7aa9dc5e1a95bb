/*
 * Checks how a video is fetched in pieces of 1 MiB: the byte range asked for, the size read from
 * Content-Range, the body handed over, and the errors, time-outs and speeds reported. A test sets
 * a route on the shared local server, calls the downloader and waits for the reply to finish
 * before looking at it. The server lives as long as the test object, while the network manager,
 * the downloader and the log capture are rebuilt around each data row. The video URL carries a
 * signature in its query, and cleanup() looks for it in the row's warnings.
 */
#include "core/networkaccessmanager.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/video/segmentfixtures.h"
#include "video/videosegmentdownloader.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using velorin::network::NetworkAccessManager;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::video::RemoteVideoInformation;
using velorin::video::VideoSegmentDownloader;
using velorin::video::VideoSegmentDownloadReply;

namespace {

// Segment n covers the bytes from n * 1048576 up to, but not including, (n + 1) * 1048576. Being a
// qint64, it makes products with an int segment number 64 bits wide.
constexpr qint64 mebibyte = 1048576;

QByteArray videoBytes(qint64 size)
{
    return velorin::test::videoBytes(size, 17);
}

// Waits in real time, at most timeoutMs, and returns false if the reply has not finished by then.
// Advancing a ManualClock does not shorten this wait.
bool waitFor(velorin::network::NetworkReply* reply, int timeoutMs = 10000)
{
    // The signal may already have been emitted, and a spy created now would miss it and sit out
    // the whole time limit.
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &velorin::network::NetworkReply::finished);
    return finished.wait(timeoutMs);
}

} // namespace

// Qt Test finds the private slots by name: initTestCase() runs once, init() and cleanup() run
// around each data row, and a slot ending in _data fills the table that its namesake reads with
// QFETCH. Renaming one of such a pair without the other separates a test from its rows.
class VideoSegmentDownloaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void segmentRequestsAskForTheirByteRange_data();
    void segmentRequestsAskForTheirByteRange();
    void sizeProbeReadsContentRange_data();
    void sizeProbeReadsContentRange();
    void failedSizeProbeKeepsItsInitialRecord();
    void downloadsSegmentBodies_data();
    void downloadsSegmentBodies();
    void segmentErrorsSayWhatWentWrong_data();
    void segmentErrorsSayWhatWentWrong();
    void stalledSegmentEndsAfterItsTimeout_data();
    void stalledSegmentEndsAfterItsTimeout();
    void speedIsKbitPerSecond_data();
    void speedIsKbitPerSecond();
    void repliesDieWithTheDownloader();

private:
    // Routes are set on the bare path, so the query does not affect which route answers; it is
    // there to be forwarded to the server and kept out of the log.
    QUrl videoUrl(const QString& path = QStringLiteral("/videos/ride.mp4")) const
    {
        return m_server.url(path + QStringLiteral("?Signature=s3cr3t&Expires=1"));
    }

    // The warnings of "velorinox.video" since the test began.
    QStringList videoWarnings() const { return m_log->messages(QtWarningMsg, QStringLiteral("velorinox.video")); }

    FakeHttpServer m_server;
    // Declared before the downloader, which receives a plain pointer to it, so that implicit
    // destruction also takes the downloader first.
    std::unique_ptr<NetworkAccessManager> m_manager;
    std::unique_ptr<VideoSegmentDownloader> m_downloader;
    std::optional<LogCapture> m_log;
};

void VideoSegmentDownloaderTest::initTestCase()
{
    QVERIFY(m_server.listen());
}

void VideoSegmentDownloaderTest::init()
{
    // Routes outlive the function that set them, and some handlers refer to its local variables,
    // so they must be gone before the next row sends anything.
    m_server.clearRoutes();
    m_server.clearRequests();
    m_manager = std::make_unique<NetworkAccessManager>();
    m_downloader = std::make_unique<VideoSegmentDownloader>(m_manager.get());
    // Capturing starts after both objects are built, so a row's warning count begins at zero.
    m_log.emplace();
}

void VideoSegmentDownloaderTest::cleanup()
{
    // The signature in the query never reaches the log.
    for (const QString& line : videoWarnings())
        QVERIFY2(!line.contains(QStringLiteral("s3cr3t")), qPrintable(line));
    m_log.reset();
    // The downloader goes before the manager whose pointer it was given.
    m_downloader.reset();
    m_manager.reset();
}

void VideoSegmentDownloaderTest::segmentRequestsAskForTheirByteRange_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<QByteArray>("range");
    // HTTP ranges include both ends: segment 3 starts at 3 * 1048576 = 3145728 and ends at 4 *
    // 1048576 - 1 = 4194303.
    QTest::newRow("first") << 0 << QByteArray("bytes=0-1048575");
    QTest::newRow("fourth") << 3 << QByteArray("bytes=3145728-4194303");
    // 2048 * 1048576 is 2^31, one more than a signed 32-bit int can hold, so this row fails if the
    // offset is computed in int. The next row does the same for unsigned 32-bit arithmetic.
    QTest::newRow("beyond 2 GiB") << 2048 << QByteArray("bytes=2147483648-2148532223");
    QTest::newRow("beyond 4 GiB") << 5000 << QByteArray("bytes=5242880000-5243928575");
}

void VideoSegmentDownloaderTest::segmentRequestsAskForTheirByteRange()
{
    QFETCH(int, segment);
    QFETCH(QByteArray, range);
    // The file has four segments, so the two largest segment numbers lie past its end. That is
    // fine here, because the checks concern the request that was sent and not whether the download
    // succeeded.
    m_server.route("GET", "/videos/ride.mp4", HttpReply::file(videoBytes(4 * mebibyte)));
    VideoSegmentDownloadReply* reply = m_downloader->downloadSegment(videoUrl(), segment);
    QVERIFY(waitFor(reply));
    QCOMPARE(m_server.requestCount(), 1);
    const HttpRequestRecord request = m_server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.header("range"), range);
    QCOMPARE(request.query.queryItemValue("Signature"), QStringLiteral("s3cr3t"));
    // The segment number also travels on the underlying QNetworkRequest, in its User attribute,
    // and must agree with segmentNumber().
    QCOMPARE(reply->reply()->request().attribute(QNetworkRequest::User).toInt(), segment);
    QCOMPARE(reply->segmentNumber(), segment);
}

void VideoSegmentDownloaderTest::sizeProbeReadsContentRange_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<RemoteVideoInformation>("expected");
    QTest::addColumn<int>("warnings");
    const QString eTag = QStringLiteral("\"5f3a-abc\"");
    // The segment count is the size divided by 1048576, rounded up: 5000000 / 1048576 is about
    // 4.77, which gives 5. The next two rows pin the boundary, where 1048576 bytes make one
    // segment and a single byte more makes two.
    QTest::newRow("five segments") << 206 << QByteArray("bytes 0-0/5000000")
                                   << RemoteVideoInformation{true, 5000000, 5, eTag} << 0;
    QTest::newRow("exactly one segment") << 206 << QByteArray("bytes 0-0/1048576")
                                         << RemoteVideoInformation{true, 1048576, 1, eTag} << 0;
    QTest::newRow("one byte more") << 206 << QByteArray("bytes 0-0/1048577")
                                   << RemoteVideoInformation{true, 1048577, 2, eTag} << 0;
    QTest::newRow("beyond 4 GiB") << 206 << QByteArray("bytes 0-0/6000000000")
                                  << RemoteVideoInformation{true, 6000000000LL, 5723, eTag} << 0;
    // The header is well formed but its total is no usable size, so one warning is expected. The
    // forms that do not match at all, such as a missing header or a capital B in the unit, expect
    // two. In either case the record reads 0 and 0 with no ETag, although the server sent one.
    QTest::newRow("total of 0") << 206 << QByteArray("bytes 0-0/0") << RemoteVideoInformation{false, 0, 0, {}} << 1;
    QTest::newRow("absent: server ignored the range") << 200 << QByteArray()
                                                      << RemoteVideoInformation{false, 0, 0, {}} << 2;
    QTest::newRow("unsatisfied-range form") << 206 << QByteArray("bytes */5000000")
                                            << RemoteVideoInformation{false, 0, 0, {}} << 2;
    QTest::newRow("capitalised unit") << 206 << QByteArray("Bytes 0-0/5000000")
                                      << RemoteVideoInformation{false, 0, 0, {}} << 2;
    QTest::newRow("trailing garbage") << 206 << QByteArray("bytes 0-0/5000000x")
                                      << RemoteVideoInformation{false, 0, 0, {}} << 2;
    // The digits match the expected form, but the number exceeds what a qint64 can hold, so this
    // counts as an unusable total with one warning, like the total of 0.
    QTest::newRow("total too large for 64 bits") << 206 << QByteArray("bytes 0-0/99999999999999999999")
                                                 << RemoteVideoInformation{false, 0, 0, {}} << 1;
}

void VideoSegmentDownloaderTest::sizeProbeReadsContentRange()
{
    QFETCH(int, status);
    QFETCH(QByteArray, contentRange);
    QFETCH(RemoteVideoInformation, expected);
    QFETCH(int, warnings);
    m_server.route("GET", "/videos/ride.mp4", [&](const HttpRequestRecord&) {
        HttpReply reply = HttpReply::withStatus(status, "x");
        reply.withHeader("ETag", "\"5f3a-abc\"");
        // An empty value in the table stands for a reply without the header, which is different
        // from sending the header with nothing in it.
        if (!contentRange.isEmpty())
            reply.withHeader("Content-Range", contentRange);
        return reply;
    });
    auto* reply = m_downloader->requestRemoteVideoInformation(videoUrl());
    // Being a child of the downloader is what ties the reply's lifetime to it;
    // repliesDieWithTheDownloader() relies on the same ownership.
    QCOMPARE(reply->parent(), m_downloader.get());
    QVERIFY(waitFor(reply));
    // One byte is enough for the probe, since the total after the slash in Content-Range gives the
    // size of the whole file.
    QCOMPARE(m_server.requests().first().header("range"), QByteArray("bytes=0-0"));
    // An unreadable size is not a failed reply: the request itself succeeded, and callers have to
    // look at sizeKnown.
    QVERIFY(!reply->hasFailed());
    const RemoteVideoInformation information = reply->remoteVideoInformation();
    QCOMPARE(information.sizeKnown, expected.sizeKnown);
    QCOMPARE(information.size, expected.size);
    QCOMPARE(information.segmentCount, expected.segmentCount);
    QCOMPARE(information.eTag, expected.eTag);
    QCOMPARE(videoWarnings().size(), warnings);
    if (warnings > 0) {
        // The message with the header value comes last, after any other warning about the same
        // reply. The URL in it is expected without its query.
        QCOMPARE(videoWarnings().last(),
                 QStringLiteral("Remote video size could not be determined for %1 (Content-Range: '%2')")
                     .arg(m_server.url("/videos/ride.mp4").toString(), QString::fromUtf8(contentRange)));
    }
}

void VideoSegmentDownloaderTest::failedSizeProbeKeepsItsInitialRecord()
{
    // The 403 carries a perfectly readable Content-Range, so the test shows that headers of an
    // error reply are not evaluated.
    m_server.route("GET", "/videos/ride.mp4",
                   HttpReply::withStatus(403).withHeader("Content-Range", "bytes 0-0/5000000"));
    auto* reply = m_downloader->requestRemoteVideoInformation(videoUrl());
    QVERIFY(waitFor(reply));
    QVERIFY(reply->hasFailed());
    QCOMPARE(reply->statusCode(), 403);
    // A size of -1 means that no answer was evaluated, whereas 0 in the rows above means that an
    // answer came but gave no usable size.
    QCOMPARE(reply->remoteVideoInformation(), (RemoteVideoInformation{false, -1, -1, {}}));
    QCOMPARE(videoWarnings().size(), 0);
}

void VideoSegmentDownloaderTest::downloadsSegmentBodies_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<qint64>("expectedSize");
    // 3 * 1048576 + 500000 = 3645728 bytes, so segments 0 to 2 are full and segment 3 holds the
    // remaining 500000.
    const qint64 fileSize = 3 * mebibyte + 500000;
    QTest::newRow("full first segment") << 0 << mebibyte;
    QTest::newRow("full middle segment") << 2 << mebibyte;
    QTest::newRow("short last segment") << 3 << fileSize - 3 * mebibyte;
}

void VideoSegmentDownloaderTest::downloadsSegmentBodies()
{
    QFETCH(int, segment);
    QFETCH(qint64, expectedSize);
    const QByteArray video = videoBytes(3 * mebibyte + 500000);
    m_server.route("GET", "/videos/ride.mp4", HttpReply::file(video));
    VideoSegmentDownloadReply* reply = m_downloader->downloadSegment(videoUrl(), segment);
    QList<qlonglong> progress;
    // Connected before the event loop runs again, so no progress signal can slip by.
    connect(reply, &VideoSegmentDownloadReply::bytesReceived, this,
            [&progress](qlonglong bytesSoFar) { progress.append(bytesSoFar); });
    QVERIFY(waitFor(reply));
    QVERIFY(!reply->hasFailed());
    QCOMPARE(reply->statusCode(), 206);
    QCOMPARE(reply->errorText(), QString());
    // Zero is a valid speed for a finished download; -1 is the value a failed one returns.
    QVERIFY(reply->downloadSpeedKbps() >= 0);
    const QByteArray bytes = reply->bytes();
    QCOMPARE(bytes.size(), expectedSize);
    QVERIFY(bytes == video.mid(segment * mebibyte, expectedSize));
    // bytes() hands the body over once, so a second call returns an empty array. A caller that
    // needs the data twice has to keep the first result.
    QCOMPARE(reply->bytes(), QByteArray());
    // Progress is cumulative and ends at the whole body.
    QVERIFY(!progress.isEmpty());
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    QCOMPARE(progress.last(), expectedSize);
}

void VideoSegmentDownloaderTest::segmentErrorsSayWhatWentWrong_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("not found") << "status" << 404 << "Download error of segment 7, status code 404";
    QTest::newRow("server error") << "status" << 503 << "Download error of segment 7, status code 503";
    // The file is one segment long and segment 7 would start at byte 7340032, so the server itself
    // answers 416 to the range.
    QTest::newRow("beyond the end") << "range" << 416 << "Download error of segment 7, status code 416";
    // Without any HTTP answer the status is 0 and the text ends in the network layer's message, so
    // the row gives just the beginning.
    QTest::newRow("connection dropped") << "drop" << 0 << "Download error: ";
}

void VideoSegmentDownloaderTest::segmentErrorsSayWhatWentWrong()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, text);
    if (kind == "status") {
        m_server.route("GET", "/videos/ride.mp4", HttpReply::withStatus(status, "error page"));
    } else if (kind == "range") {
        m_server.route("GET", "/videos/ride.mp4", HttpReply::file(videoBytes(mebibyte)));
    } else {
        HttpReply dropped;
        dropped.drop = true;
        m_server.route("GET", "/videos/ride.mp4", dropped);
    }
    VideoSegmentDownloadReply* reply = m_downloader->downloadSegment(videoUrl(), 7);
    QVERIFY(waitFor(reply));
    QVERIFY(reply->hasFailed());
    QCOMPARE(reply->statusCode(), status);
    QVERIFY2(reply->errorText().startsWith(text), qPrintable(reply->errorText()));
    if (status == 0) {
        // The network layer's own words follow.
        QVERIFY(reply->errorText().size() > text.size());
        QVERIFY(reply->errorText().endsWith(reply->reply()->errorString()));
    } else {
        QCOMPARE(reply->errorText(), text);
    }
    QCOMPARE(reply->downloadSpeedKbps(), -1);
    // This call is also what triggers the warning counted on the next line, so a further bytes()
    // call before the count would change it.
    QCOMPARE(reply->bytes(), QByteArray());
    QCOMPARE(videoWarnings().filter("bytes() called when error in download").size(), 1);
}

void VideoSegmentDownloaderTest::stalledSegmentEndsAfterItsTimeout_data()
{
    QTest::addColumn<bool>("headersSent");
    QTest::newRow("no answer at all") << false;
    QTest::newRow("stalled mid-body") << true;
}

void VideoSegmentDownloaderTest::stalledSegmentEndsAfterItsTimeout()
{
    QFETCH(bool, headersSent);
    HttpReply stalled = HttpReply::file(videoBytes(2 * mebibyte));
    if (headersSent)
        stalled.stallAfterBytes = 1000;
    else
        stalled.hang = true;
    m_server.route("GET", "/videos/ride.mp4", stalled);
    // A manager of its own runs on this clock instead of the fixture's. The clock is declared
    // first, so it outlives the manager and the downloader that depend on it.
    ManualClock clock;
    NetworkAccessManager manager(nullptr, clock);
    VideoSegmentDownloader downloader(&manager);
    VideoSegmentDownloadReply* reply = downloader.downloadSegment(videoUrl(), 1);
    // The clock moves by hand, so time must not be advanced until the request has really reached
    // the server.
    QTRY_COMPARE(m_server.requestCount(), 1);
    // Once body bytes are readable the status line has been processed too, which is what makes the
    // 206 expected below certain.
    if (headersSent)
        QTRY_VERIFY(reply->reply()->bytesAvailable() > 0);
    // The 30 s of a real ride, on the clock.
    clock.advanceMs(VideoSegmentDownloader::defaultSegmentTimeoutMs - 1);
    QCoreApplication::processEvents();
    QVERIFY(!reply->isFinished());
    clock.advanceMs(1);
    QVERIFY(waitFor(reply, 10000));
    QVERIFY(reply->hasFailed());
    // Segment 1 lies inside the 2 MiB file, so a started answer is a 206, and this status survives
    // the abort. Callers therefore cannot take a 206 as proof of a complete segment.
    QCOMPARE(reply->statusCode(), headersSent ? 206 : 0);
    QCOMPARE(reply->reply()->error(), QNetworkReply::OperationCanceledError);
    // Cut off by the time-out: the network layer's words, not a misleading status.
    QCOMPARE(reply->errorText(), QStringLiteral("Download error: ") + reply->reply()->errorString());
    QCOMPARE(reply->downloadSpeedKbps(), -1);
}

void VideoSegmentDownloaderTest::speedIsKbitPerSecond_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("kbps");
    // A kbit is 1024 bits here: 1048576 * 8 / 1024 = 8192.
    QTest::newRow("1 MiB in a second") << mebibyte << qint64(1000) << 8192;
    // Elapsed times below 1 ms, negative ones included, count as 1 ms, which avoids a division by
    // zero and a negative speed: 8192 * 1000 / 1 = 8192000.
    QTest::newRow("1 MiB at once") << mebibyte << qint64(0) << 8192000;
    QTest::newRow("1 MiB in 1 ms") << mebibyte << qint64(1) << 8192000;
    QTest::newRow("clock went backwards") << mebibyte << qint64(-50) << 8192000;
    // The bits are cut to whole kbit before time is applied: 800 / 1024 gives 0, and the speed
    // stays 0 however short the time.
    QTest::newRow("less than a kbit") << qint64(100) << qint64(10) << 0;
    // 8000 / 1024 is cut to 7, then 7 * 1000 / 3 = 2333. Dividing just once at the end would give
    // 2604.
    QTest::newRow("truncated") << qint64(1000) << qint64(3) << 2333;
}

void VideoSegmentDownloaderTest::speedIsKbitPerSecond()
{
    QFETCH(qint64, bytes);
    QFETCH(qint64, elapsedMs);
    QFETCH(int, kbps);
    QCOMPARE(VideoSegmentDownloadReply::kbitPerSecond(bytes, elapsedMs), kbps);
}

void VideoSegmentDownloaderTest::repliesDieWithTheDownloader()
{
    // The server never answers, so both replies are still in flight when the downloader goes away.
    HttpReply hanging;
    hanging.hang = true;
    m_server.route("GET", "/videos/ride.mp4", hanging);
    QPointer<VideoSegmentDownloadReply> segment = m_downloader->downloadSegment(videoUrl(), 1);
    QPointer<velorin::video::RemoteVideoInformationReply> probe = m_downloader->requestRemoteVideoInformation(videoUrl());
    QPointer<QNetworkReply> transfer = segment->reply();
    // No event loop runs between this and the checks, so the objects have to be deleted at once; a
    // deleteLater() would leave the pointers set.
    m_downloader.reset();
    QVERIFY(segment.isNull());
    QVERIFY(probe.isNull());
    QVERIFY(transfer.isNull());
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file; the main
// function creates an application object without a GUI.
QTEST_GUILESS_MAIN(VideoSegmentDownloaderTest)
#include "tst_videosegmentdownloader.moc"
