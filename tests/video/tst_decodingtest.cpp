/*
 * Runs DecodingTest whole against a local fake HTTP server, with small videos encoded once at the
 * start and shared by the tests. Each test gets a fresh temporary environment, log capture and
 * empty route table, so it begins with no local copy of the video and a request count of zero. A
 * test then either serves a reply, so that the video is fetched and saved first, or puts the copy
 * in place itself and needs no server. Results come back as signals, so spies and connections are
 * set up before startTest(); log messages show which way a run began or ended.
 */
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"
#include "video/decodingtest.h"
#include "video/decodingtestvideoreader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::video::DecodingTest;
using velorin::video::DecodingTestVideoReader;

namespace {

const QString videoCategory = QStringLiteral("velorinox.video");
const QString testVideoPath = QStringLiteral("/downloadvideotest/decodingtest.mp4");
// Real decoding on a loaded machine: generous, and a failure says so.
constexpr int decodingTimeoutMs = 60000;

// Encodes a test pattern to the given path and returns the bytes of the file. Empty bytes stand
// for failure, whether the encoding or the reading back went wrong, so callers need just one
// isEmpty() check.
QByteArray makeVideo(const QString& path, int seconds)
{
    // The picture is generated, so no input file is needed: 25 frames a second, hence 150 frames
    // for 6 seconds and 3000 for 120. Small frames and the ultrafast preset keep the encoding of
    // the long video short. With -g 25 a key frame comes at least once a second.
    const QStringList arguments{"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-t", QString::number(seconds),
                                "-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-pix_fmt", "yuv420p"};
    if (!velorin::test::makeTestVideo(path, arguments))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DecodingTestTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void computesResultAndPercentage_data();
    void computesResultAndPercentage();
    void fetchesTheVideoOnceThenReusesIt();
    void reportsFetchAndSaveFailures_data();
    void reportsFetchAndSaveFailures();
    void removesAVideoThatDoesNotPlay();
    void concludesTenSecondsAfterTheStart();
    void endsARunningTestWhenDestroyed();

private:
    QUrl serverUrl() const { return m_server.url(QStringLiteral("/")); }
    // May be called again within a test: removesAVideoThatDoesNotPlay relies on the later reply
    // being the one that is sent.
    void serve(const HttpReply& reply) { m_server.route("GET", testVideoPath, reply); }
    // Stands in for an earlier download. With the copy in place startTest() goes straight to
    // decoding, which is why the tests using this serve no reply. A failed check returns from this
    // helper only; the calling test is then marked as failed but runs on.
    void placeLocalCopy(const QByteArray& bytes) const
    {
        QVERIFY(QDir().mkpath(DecodingTest::localCopyFolder()));
        QFile file(DecodingTest::localCopyPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    FakeHttpServer m_server;
    QTemporaryDir m_videos;
    QByteArray m_shortVideo;
    QByteArray m_longVideo;
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<LogCapture> m_log;
};

void DecodingTestTest::initTestCase()
{
    QVERIFY(m_server.listen());
    QVERIFY(m_videos.isValid());
    // 6 seconds of video stay below the ten second cap, so a run with it ends at the end of the
    // media.
    m_shortVideo = makeVideo(m_videos.filePath(QStringLiteral("short.mp4")), 6);
    // 120 seconds outlast the cap by far, so that a run is still decoding when the clock or the
    // destructor ends it.
    m_longVideo = makeVideo(m_videos.filePath(QStringLiteral("long.mp4")), 120);
    QVERIFY(!m_shortVideo.isEmpty());
    QVERIFY(!m_longVideo.isEmpty());
}

void DecodingTestTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_log = std::make_unique<LogCapture>();
    // The server outlives the single test. Without this, a reply from the test or data row before
    // would still be served, and its requests would add to requestCount().
    m_server.clearRoutes();
    m_server.clearRequests();
}

void DecodingTestTest::cleanup()
{
    // Taken down in the reverse order of init().
    m_log.reset();
    m_environment.reset();
}

void DecodingTestTest::computesResultAndPercentage_data()
{
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("framesPerSecond");
    QTest::addColumn<qint64>("positionMs");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("percentage");

    // 300 frames * 1000 / 2000 ms gives 150 a second, and position 500 of 1000 gives 50 percent.
    QTest::newRow("300 frames in 2 s, half way") << qint64(300) << qint64(2000) << 150 << qint64(500) << qint64(1000) << 50;
    QTest::newRow("no frames, at the start") << qint64(0) << qint64(2000) << 0 << qint64(0) << qint64(1000) << 0;
    // Zero elapsed time yields 0 instead of a division by zero. 1500 of 1000 ms would be 150
    // percent and is held at 100.
    QTest::newRow("no time, past the end") << qint64(10) << qint64(0) << 0 << qint64(1500) << qint64(1000) << 100;
    // 7 * 1000 / 3 is 2333.3, and the fraction is dropped, not rounded. A negative position is
    // held at 0 percent.
    QTest::newRow("truncated, before the start") << qint64(7) << qint64(3) << 2333 << qint64(-5) << qint64(1000) << 0;
    // A duration of 0 gives 0 percent whatever the position is, so the percentage does not divide
    // by it either.
    QTest::newRow("unknown duration") << qint64(90) << qint64(1000) << 90 << qint64(500) << qint64(0) << 0;
}

void DecodingTestTest::computesResultAndPercentage()
{
    QFETCH(qint64, frames);
    QFETCH(qint64, elapsedMs);
    QFETCH(int, framesPerSecond);
    QFETCH(qint64, positionMs);
    QFETCH(qint64, durationMs);
    QFETCH(int, percentage);
    QCOMPARE(DecodingTestVideoReader::framesPerSecond(frames, elapsedMs), framesPerSecond);
    QCOMPARE(DecodingTestVideoReader::percentage(positionMs, durationMs), percentage);
}

void DecodingTestTest::fetchesTheVideoOnceThenReusesIt()
{
    serve(HttpReply::file(m_shortVideo, "video/mp4"));
    // Each round has its own DecodingTest, so only the file on disk can tell the second round that
    // the video is there already.
    for (int round = 0; round < 2; ++round) {
        DecodingTest test(serverUrl());
        QStringList order;
        QList<int> percentages;
        connect(&test, &DecodingTest::downloadingTestFile, this, [&] { order.append(QStringLiteral("downloading")); });
        connect(&test, &DecodingTest::testBusy, this, [&](int, int percentage) {
            // Successive busy reports collapse into one entry, since their number depends on the
            // speed of the machine. A busy report that came before the download would still show
            // up as an entry of its own.
            if (order.isEmpty() || order.last() != QLatin1String("busy"))
                order.append(QStringLiteral("busy"));
            percentages.append(percentage);
        });
        // A failure text lands in the same list, where it cannot match the expected order.
        connect(&test, &DecodingTest::testFailed, this, [&](const QString& text) { order.append(text); });
        QSignalSpy ready(&test, &DecodingTest::testReady);
        test.startTest();
        QVERIFY2(ready.wait(decodingTimeoutMs), "no result from decoding the test video");
        QVERIFY2(ready.first().first().toInt() > 0, "no frame was decoded");
        const QStringList expected = round == 0 ? QStringList{"downloading", "busy"} : QStringList{"busy"};
        QCOMPARE(order, expected);
        // Equal neighbours pass, so a percentage may repeat but not fall. Calling last() below is
        // fine because the comparison of the order has already proved that at least one busy
        // report came.
        QVERIFY(std::is_sorted(percentages.begin(), percentages.end()));
        QVERIFY(percentages.last() <= 100);
        // Holds in both rounds: the first makes the one request, the second must add none.
        QCOMPARE(m_server.requestCount(), 1);
        QFile copy(DecodingTest::localCopyPath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), m_shortVideo);
    }
    QCOMPARE(m_server.requests().first().path, testVideoPath);
    // The capture spans both rounds, so these messages may come from either of them.
    QVERIFY(m_log->contains(QtDebugMsg, videoCategory, QStringLiteral("[decoding-test] measurement window opened")));
    QVERIFY(m_log->contains(QtDebugMsg, videoCategory, QStringLiteral("[decoding-test] end of media -- concluding")));
}

void DecodingTestTest::reportsFetchAndSaveFailures_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<QString>("failure");

    // The connection ends after 1000 of 200000 bytes. Such a partial body must count as a failed
    // download and not be saved as a video.
    HttpReply cut = HttpReply::file(QByteArray(200000, 'v'));
    cut.cutAfterBytes = 1000;
    const QString download = QStringLiteral("Unable to download test file");
    // An answer without content is a failed download too, not an empty video to save.
    QTest::newRow("empty body") << HttpReply::file(QByteArray()) << false << download;
    QTest::newRow("not found") << HttpReply::withStatus(404, "missing") << false << download;
    QTest::newRow("cut short") << cut << false << download;
    // The body need not be playable: saving fails before anything is decoded.
    QTest::newRow("folder cannot be made") << HttpReply::file(QByteArray(1000, 'v')) << true
                                           << "Unable to save downloaded test file";
}

void DecodingTestTest::reportsFetchAndSaveFailures()
{
    QFETCH(HttpReply, reply);
    QFETCH(bool, folderBlocked);
    QFETCH(QString, failure);
    serve(reply);
    // A plain file now bears the name of the folder, so the folder cannot be made and opening the
    // copy inside it fails. writeFile() is given a path relative to the root of the environment,
    // hence the conversion.
    if (folderBlocked)
        m_environment->writeFile(QDir(m_environment->root()).relativeFilePath(DecodingTest::localCopyFolder()),
                                 "a file where the folder should be");
    DecodingTest test(serverUrl());
    QSignalSpy downloading(&test, &DecodingTest::downloadingTestFile);
    QSignalSpy failed(&test, &DecodingTest::testFailed);
    QSignalSpy ready(&test, &DecodingTest::testReady);
    test.startTest();
    QVERIFY(failed.wait(20000));
    QCOMPARE(failed.first().first().toString(), failure);
    // The download is announced before its outcome is known, so a run that fails has still
    // reported it once.
    QCOMPARE(downloading.size(), 1);
    QVERIFY(!QFileInfo(DecodingTest::localCopyPath()).exists());
    if (folderBlocked)
        QVERIFY(m_log->contains(QtWarningMsg, videoCategory, QStringLiteral("Cannot open decoding test file")));
    // Leaves time for a late result: a run that has failed must not report a speed as well.
    QTest::qWait(100);
    QCOMPARE(ready.size(), 0);
}

// The download succeeds here, and only playing the bytes fails. That is reported as a result of 0
// frames a second, and the copy is deleted; if it stayed, later runs would reuse it and get 0
// again.
void DecodingTestTest::removesAVideoThatDoesNotPlay()
{
    serve(HttpReply::file(QByteArray(50000, 'x'), "video/mp4"));
    {
        // Lives in a block of its own, so it is gone before the log and the file are looked at and
        // before the second test starts.
        DecodingTest test(serverUrl());
        QSignalSpy ready(&test, &DecodingTest::testReady);
        QSignalSpy busy(&test, &DecodingTest::testBusy);
        test.startTest();
        QVERIFY(ready.wait(decodingTimeoutMs));
        QCOMPARE(ready.first().first().toInt(), 0);
        QCOMPARE(busy.size(), 0);
    }
    // Unplayable bytes may surface as invalid media or as a player error. The sum of the two
    // counts accepts either, or both.
    QVERIFY(m_log->count(QtWarningMsg, videoCategory, QStringLiteral("[decoding-test] invalid media -- concluding with 0 fps"))
            + m_log->count(QtWarningMsg, videoCategory, QStringLiteral("[decoding-test] player error"))
            > 0);
    QVERIFY(!QFile::exists(DecodingTest::localCopyPath()));
    // The next test fetches it again, and a playable one now.
    serve(HttpReply::file(m_shortVideo, "video/mp4"));
    DecodingTest again(serverUrl());
    QSignalSpy ready(&again, &DecodingTest::testReady);
    again.startTest();
    QVERIFY(ready.wait(decodingTimeoutMs));
    QVERIFY(ready.first().first().toInt() > 0);
    // One request for the bytes that did not play and one for the good video, which shows that the
    // removed copy was not reused.
    QCOMPARE(m_server.requestCount(), 2);
    QVERIFY(QFile::exists(DecodingTest::localCopyPath()));
}

void DecodingTestTest::concludesTenSecondsAfterTheStart()
{
    placeLocalCopy(m_longVideo);
    // Declared before the test that uses it, so it is destroyed after it.
    ManualClock clock;
    DecodingTest test(serverUrl(), nullptr, clock);
    QSignalSpy ready(&test, &DecodingTest::testReady);
    test.startTest();
    // The cap is armed as the run starts, on the test's thread.
    QTRY_VERIFY_WITH_TIMEOUT(clock.timeToNextTimer().count() >= 0, decodingTimeoutMs);
    // The clock must not move until decoding has begun, or the cap could end the run before the
    // measurement opens.
    QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QtDebugMsg, videoCategory, QStringLiteral("[decoding-test] measurement window opened")),
                             decodingTimeoutMs);
    // 9999 ms is one short of the cap, so even with pending events handled there is no result; the
    // one further millisecond makes 10000 and ends the run.
    clock.advanceMs(9999);
    QCoreApplication::processEvents();
    QCOMPARE(ready.size(), 0);
    clock.advanceMs(1);
    // wait() notices only signals emitted after it is called, so the result comes later through
    // the event loop and not from within advanceMs().
    QVERIFY(ready.wait(decodingTimeoutMs));
    QVERIFY(m_log->contains(QtDebugMsg, videoCategory, QStringLiteral("[decoding-test] max duration reached -- concluding")));
    // The frames decoded in real time, counted over ten seconds of the test's clock.
    QVERIFY(ready.first().first().toInt() >= 0);
    QVERIFY(m_log->contains(QtDebugMsg, videoCategory, QStringLiteral("ms -> ")));
    // Reaching the cap is a normal end, so unlike a video that does not play, this one keeps its
    // copy.
    QVERIFY(QFile::exists(DecodingTest::localCopyPath()));
}

void DecodingTestTest::endsARunningTestWhenDestroyed()
{
    placeLocalCopy(m_longVideo);
    // Declared outside the block because the lambdas write to it by reference and it is read after
    // the test is gone.
    int emitted = 0;
    {
        auto test = std::make_unique<DecodingTest>(serverUrl());
        connect(test.get(), &DecodingTest::testReady, this, [&] { ++emitted; });
        connect(test.get(), &DecodingTest::testBusy, this, [&] { ++emitted; });
        test->startTest();
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QtDebugMsg, videoCategory, QStringLiteral("[decoding-test] measurement window opened")),
                                 decodingTimeoutMs);
        // Busy reports up to here are legitimate. From now on the counter holds just what is
        // emitted during or after the destruction.
        emitted = 0;
        QElapsedTimer timer;
        timer.start();
        test.reset();
        // Destroying the test waits for its thread. Staying below the limit shows that the thread
        // stopped when asked, and that the wait did not simply run out.
        QVERIFY(timer.elapsed() < qint64(DecodingTest::threadEndWaitMs));
    }
    QVERIFY(!m_log->contains(QtWarningMsg, videoCategory, QStringLiteral("did not end within")));
    // Gives a straggling signal time to arrive before the counter is read.
    QTest::qWait(700);
    QCOMPARE(emitted, 0);
}

QTEST_MAIN(DecodingTestTest)
#include "tst_decodingtest.moc"
