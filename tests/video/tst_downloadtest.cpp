/*
 * Checks DownloadTest, which measures the speed of a download from one server and reports progress
 * and a final result by signal. The speed and percentage formulas are tested directly, then whole
 * runs against a fake HTTP server. In the timed runs the server holds its reply back while a
 * manual clock is moved, so the elapsed time is exact and the expected numbers can be worked out.
 * A run may end with the complete file, with the 15 second window, with an error or after 20
 * seconds without an end; runOut() then confirms that nothing finished twice.
 */
#include "video/downloadtest.h"

#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using velorin::model::DownloadRegion;
using velorin::model::DownloadTestServer;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::video::DownloadTest;

class DownloadTestTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void speedInKbPerSecond_data();
    void speedInKbPerSecond();
    void progressPercent_data();
    void progressPercent();
    void wholeFileEndsTheTestWithItsSpeed();
    void progressIsReportedUntilTheGiveUp_data();
    void progressIsReportedUntilTheGiveUp();
    void windowEndingDuringAReportEndsTheTest();
    void endsEarlyWithAWarning_data();
    void endsEarlyWithAWarning();

private:
    void route(const HttpReply& reply);
    // Moves far past every rule and lets the network settle: nothing more may be reported.
    void runOut();

    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<DownloadTest> m_test;
    std::unique_ptr<QSignalSpy> m_progress;
    std::unique_ptr<QSignalSpy> m_finished;
};

void DownloadTestTest::initTestCase()
{
    // The spies store signal arguments as QVariant. The region has to be a known meta type for
    // value<DownloadRegion>() to give it back.
    qRegisterMetaType<DownloadRegion>();
}

void DownloadTestTest::init()
{
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    m_clock = std::make_unique<ManualClock>();
    // The service lists the server with a path and a query; only the origin counts.
    const DownloadTestServer server(2, QStringLiteral("Ashburn"),
                                    m_server->url(QStringLiteral("/listing/path?sig=x")).toString());
    m_test = std::make_unique<DownloadTest>(server, nullptr, *m_clock);
    m_progress = std::make_unique<QSignalSpy>(m_test.get(), &DownloadTest::progress);
    m_finished = std::make_unique<QSignalSpy>(m_test.get(), &DownloadTest::finished);
}

void DownloadTestTest::cleanup()
{
    // The spies watch the test, and the test works with the clock and the server, so each goes
    // before what it depends on.
    m_progress.reset();
    m_finished.reset();
    m_test.reset();
    m_clock.reset();
    m_server.reset();
}

void DownloadTestTest::route(const HttpReply& reply)
{
    // The path the test asks for itself; the one in the listed address is dropped.
    m_server->route("GET", QStringLiteral("/downloadvideotest/100MB.bin"), reply);
}

void DownloadTestTest::runOut()
{
    // Far beyond both the 15 second window and the 20 second limit, so a timer left running would
    // fire here. The short real wait then lets pending network events through.
    m_clock->advanceMs(60000);
    QTest::qWait(100);
    // Expects the run to have finished already: exactly one result before the call, and none added
    // by it.
    QCOMPARE(m_finished->size(), 1);
}

void DownloadTestTest::speedInKbPerSecond_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("speed");
    // 1310720 bytes * 8 / 1024 is 10240 kilobits, over one second.
    QTest::newRow("1.25 MiB in a second") << qint64(1310720) << qint64(1000) << 10240;
    // 8000 bits are 7.8 kilobits of 1024 bits; the fraction is dropped.
    QTest::newRow("kilobits truncated") << qint64(1000) << qint64(1000) << 7;
    QTest::newRow("under a kilobit") << qint64(100) << qint64(1000) << 0;
    // The seconds are narrowed to single precision: 0.001 s is a hair above a millisecond.
    QTest::newRow("no time counts as 1 ms") << qint64(1024) << qint64(0) << 7999;
    QTest::newRow("1 ms") << qint64(1024) << qint64(1) << 7999;
    // 8 kilobits in 0.002 s would be 4000, but the narrowed value is slightly larger than 0.002,
    // so the quotient falls just short and truncates to 3999.
    QTest::newRow("2 ms") << qint64(1024) << qint64(2) << 3999;
    // 0.5 is exact in single precision, so nothing is lost here: 8 / 0.5 is 16.
    QTest::newRow("half a second") << qint64(1024) << qint64(500) << 16;
    // 20 MiB are 163840 kilobits, and over 15.02 s that makes 10908.1.
    QTest::newRow("window") << qint64(20 * 1024 * 1024) << qint64(15020) << 10908;
    // A sixteenth of the largest value can still be multiplied by 8 without overflow, but the
    // speed is far too large for an int and is held at the largest one.
    QTest::newRow("absurd report") << std::numeric_limits<qint64>::max() / 16 << qint64(1)
                                   << std::numeric_limits<int>::max();
}

void DownloadTestTest::speedInKbPerSecond()
{
    QFETCH(qint64, bytes);
    QFETCH(qint64, elapsedMs);
    QFETCH(int, speed);
    QCOMPARE(DownloadTest::speedInKbPerSecond(bytes, elapsedMs), speed);
}

void DownloadTestTest::progressPercent_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("percent");
    // The larger share wins: 50 percent of the bytes against 1500 of 15000 ms, which is 10
    // percent.
    QTest::newRow("bytes ahead") << qint64(50) << qint64(100) << qint64(1500) << 50;
    // Here time leads, with 7500 of 15000 ms against 1 percent of the bytes, so the bar moves on
    // even when the download is slow.
    QTest::newRow("time ahead") << qint64(1) << qint64(100) << qint64(7500) << 50;
    // Qt reports a total of -1 when the size is unknown. The bytes are then ignored, and 1500 of
    // 15000 ms gives 10.
    QTest::newRow("no size: time only") << qint64(5000) << qint64(-1) << qint64(1500) << 10;
    QTest::newRow("zero size: time only") << qint64(5000) << qint64(0) << qint64(3000) << 20;
    QTest::newRow("window over") << qint64(1) << qint64(100) << qint64(15000) << 100;
    // 30000 ms would be 200 percent of the window.
    QTest::newRow("capped") << qint64(10) << qint64(100) << qint64(30000) << 100;
}

void DownloadTestTest::progressPercent()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(int, percent);
    QCOMPARE(DownloadTest::progressPercent(received, total, elapsedMs), percent);
}

void DownloadTestTest::wholeFileEndsTheTestWithItsSpeed()
{
    LogCapture log;
    HttpReply file = HttpReply::file(QByteArray(256 * 1024, 'v'));
    // Held until the clock has been moved, so that the transfer takes exactly 2 s by the test's
    // clock however fast the local connection is.
    file.held = true;
    route(file);
    m_test->startTest();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
    QCOMPARE(m_server->requests().front().path, QStringLiteral("/downloadvideotest/100MB.bin"));
    QVERIFY(m_server->requests().front().query.isEmpty());

    m_clock->advanceMs(2000);
    m_server->releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->size(), 1, 10000);
    QCOMPARE(m_finished->front().at(0).value<DownloadRegion>(), DownloadRegion::NorthAmerica);
    // 2048 kilobits in 2 s.
    QCOMPARE(m_finished->front().at(1).toInt(), 1024);
    QVERIFY(!m_progress->isEmpty());
    // All bytes have arrived, so the last report says 100, although 2 of 15 seconds are only 13
    // percent of the time.
    QCOMPARE(m_progress->back().at(2).toInt(), 100);
    QVERIFY(log.messages(QtWarningMsg, "velorinox.network").isEmpty());
    runOut();
}

void DownloadTestTest::progressIsReportedUntilTheGiveUp_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("percent");
    // 4 KiB (32 kilobits) arrive, then the server stalls.
    QTest::newRow("bytes ahead of time") << 40960 << 1000 << 32 << 10;
    // Here 4096 of 4096000 bytes is 0.1 percent, so 3 of 15 seconds sets the 20, and 32 kilobits /
    // 3 s truncates to 10. In the row above, 4096 of 40960 bytes gives 10 percent against 6 for
    // the time, and 32 kilobits in 1 s is 32.
    QTest::newRow("time ahead of bytes") << 4096000 << 3000 << 10 << 20;
}

void DownloadTestTest::progressIsReportedUntilTheGiveUp()
{
    QFETCH(int, fileSize);
    QFETCH(int, elapsedMs);
    QFETCH(int, speed);
    QFETCH(int, percent);
    LogCapture log;
    HttpReply slow = HttpReply::file(QByteArray(fileSize, 'v'));
    slow.held = true;
    // The rest of the file does not follow, so there is one report and no end of the transfer;
    // only the time limit can finish this run.
    slow.stallAfterBytes = 4096;
    route(slow);
    m_test->startTest();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
    m_clock->advanceMs(elapsedMs);
    // The network layer swallows progress reports that come within 100 ms of the request.
    QTest::qWait(200);
    m_server->releaseHeldReplies();

    QTRY_VERIFY_WITH_TIMEOUT(!m_progress->isEmpty(), 10000);
    QTest::qWait(100);
    QCOMPARE(m_progress->size(), 1);
    QCOMPARE(m_progress->back().at(0).value<DownloadRegion>(), DownloadRegion::NorthAmerica);
    QCOMPARE(m_progress->back().at(1).toInt(), speed);
    QCOMPARE(m_progress->back().at(2).toInt(), percent);
    QVERIFY(m_finished->isEmpty());

    // Brings the clock to 19999 ms in total, for instance 1000 + 18999. The 15 second window
    // passes on the way without ending the run, because it is looked at when a report arrives and
    // none does.
    m_clock->advanceMs(20000 - elapsedMs - 1);
    QTest::qWait(50);
    QVERIFY(m_finished->isEmpty());
    m_clock->advanceMs(1);
    // Compared without waiting: the limit fires inside advanceMs(), and the result is emitted from
    // there.
    QCOMPARE(m_finished->size(), 1);
    // The give-up carries the last measured speed.
    QCOMPARE(m_finished->front().at(1).toInt(), speed);
    QCOMPARE(log.messages(QtWarningMsg, "velorinox.network"),
             QStringList{"Download test for North America ended early: no answer within 20 s"});
    runOut();
}

void DownloadTestTest::windowEndingDuringAReportEndsTheTest()
{
    LogCapture log;
    HttpReply late = HttpReply::file(QByteArray(4 * 1024 * 1024, 'v'));
    late.held = true;
    late.stallAfterBytes = 4096;
    route(late);
    m_test->startTest();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
    // Already past the window, yet the run goes on, since no bytes have been reported so far. The
    // first report after the release is what ends it.
    m_clock->advanceMs(15020);
    // The network layer swallows progress reports that come within 100 ms of the request.
    QTest::qWait(200);
    m_server->releaseHeldReplies();

    QTRY_COMPARE_WITH_TIMEOUT(m_finished->size(), 1, 10000);
    // The report that finds the window over turns into the final result and is not passed on as
    // progress.
    QVERIFY(m_progress->isEmpty());
    // What the first report had brought, over 15.02 s.
    QCOMPARE(m_finished->front().at(1).toInt(), DownloadTest::speedInKbPerSecond(4096, 15020));
    // Running out the window is a regular end, unlike the 20 second limit, so no warning is
    // logged.
    QVERIFY(log.messages(QtWarningMsg, "velorinox.network").isEmpty());
    // The reply was aborted: its cancellation reports nothing more.
    runOut();
    QVERIFY(m_progress->isEmpty());
}

void DownloadTestTest::endsEarlyWithAWarning_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("warning");
    // The warning is looked up as a part of the message, so the start of Qt's error text is enough
    // and the address after it does not matter.
    QTest::newRow("error status") << "status" << "Download test for North America ended early: Error transferring";
    QTest::newRow("reply destroyed") << "destroyed"
                                     << "Download test for North America ended early: the connection was closed";
    QTest::newRow("no answer") << "hang" << "Download test for North America ended early: no answer within 20 s";
}

void DownloadTestTest::endsEarlyWithAWarning()
{
    QFETCH(QString, failure);
    QFETCH(QString, warning);
    LogCapture log;
    HttpReply reply = HttpReply::withStatus(503, "overloaded");
    // Both other cases need a request that stays open: one has its reply deleted, the other waits
    // for the limit. Only the status case gets the 503.
    reply.hang = failure != "status";
    route(reply);
    m_test->startTest();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);

    if (failure == "destroyed") {
        // The reply is found among the children of the test, so this relies on the test being its
        // parent. Deleting it from outside must end the run with a result, not leave it waiting.
        const QList<QNetworkReply*> transfers = m_test->findChildren<QNetworkReply*>();
        QCOMPARE(transfers.size(), 1);
        delete transfers.front();
    } else if (failure == "hang") {
        // 19999 ms is still within the limit; the next millisecond reaches 20 s.
        m_clock->advanceMs(19999);
        QTest::qWait(50);
        QVERIFY(m_finished->isEmpty());
        m_clock->advanceMs(1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->size(), 1, 10000);
    // No speed was measured, so the result is 0; the body of the error answer does not count as a
    // download.
    QCOMPARE(m_finished->front().at(1).toInt(), 0);
    // Exactly one warning, so that one ending is not logged for two reasons.
    QCOMPARE(log.count(QtWarningMsg, "velorinox.network", "ended early"), 1);
    QVERIFY2(log.contains(QtWarningMsg, "velorinox.network", warning),
             qPrintable(log.messages(QtWarningMsg, "velorinox.network").join('\n')));
    runOut();
}

QTEST_GUILESS_MAIN(DownloadTestTest)

#include "tst_downloadtest.moc"
