/*
 * Checks how an upload reply settles on one result and reports it, how a Retry-After header
 * becomes seconds, and which title an uploaded activity gets. The reply tests set results by hand,
 * with no network involved, and then compare the getters and the signals. The first result set is
 * the one that counts, and its finished signal comes in a later turn of the event loop. The header
 * and title tests feed table rows to free functions.
 */
#include "services/upload/thirdpartyactivityuploadreply.h"
#include "services/upload/uploadclient.h"
#include "tests/support/manualclock.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using velorin::network::ThirdPartyActivityUploadReply;

class UploadReplyTest : public QObject {
    Q_OBJECT

private slots:
    void successIsAny2xx_data();
    void successIsAny2xx();
    void finishesOnceFromTheEventLoop();
    void replyDeletedBeforeTheTurnHearsNothing();
    void retryAfterIsKeptOnlyWithTheFailure();
    void retryAfterHeader_data();
    void retryAfterHeader();
    void activityTitle_data();
    void activityTitle();
};

void UploadReplyTest::successIsAny2xx_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("success");
    // 0 is the status of a reply that failed without an HTTP answer; 199 and 300 lie just outside
    // the success range.
    for (const int status : {0, 199, 300, 304, 401})
        QTest::addRow("%d", status) << status << false;
    for (const int status : {200, 201, 299})
        QTest::addRow("%d", status) << status << true;
}

void UploadReplyTest::successIsAny2xx()
{
    QFETCH(int, status);
    QFETCH(bool, success);
    ThirdPartyActivityUploadReply reply;
    reply.setStatusCode(status);
    QCOMPARE(reply.isSuccess(), success);
    QCOMPARE(reply.statusCode(), status);
}

void UploadReplyTest::finishesOnceFromTheEventLoop()
{
    ThirdPartyActivityUploadReply reply;
    QSignalSpy finished(&reply, &ThirdPartyActivityUploadReply::finished);
    QSignalSpy progress(&reply, &ThirdPartyActivityUploadReply::uploadProgress);
    reply.setUploadProgress(10, 100);
    reply.setStatusCode(201);
    // The 201 has settled the reply, so neither this failure nor the 500 may change the status or
    // announce a second finish.
    reply.setFailed();
    reply.setStatusCode(500);
    // No turn of the event loop has run yet, which leaves a caller time to connect after the
    // result is set. Progress is not deferred and has already arrived.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0), (QVariantList{qlonglong(10), qlonglong(100)}));
    QTRY_COMPARE(finished.count(), 1);
    // One more turn, so that a second queued finish would be counted.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(reply.statusCode(), 201);
    QVERIFY(reply.isSuccess());
}

void UploadReplyTest::replyDeletedBeforeTheTurnHearsNothing()
{
    int heard = 0;
    auto* reply = new ThirdPartyActivityUploadReply();
    connect(reply, &ThirdPartyActivityUploadReply::finished, this, [&heard] { ++heard; });
    reply->setStatusCode(200);
    // The finish is still pending here and has to go with the reply.
    delete reply;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(heard, 0);
}

void UploadReplyTest::retryAfterIsKeptOnlyWithTheFailure()
{
    ThirdPartyActivityUploadReply failed;
    failed.setFailedWithRetryAfter(120);
    QCOMPARE(failed.retryAfterSeconds(), 120);
    QCOMPARE(failed.statusCode(), 0);

    ThirdPartyActivityUploadReply settled;
    settled.setStatusCode(200);
    // Ignored as a whole: the reply keeps its 200, and the wait of 120 is not stored either.
    settled.setFailedWithRetryAfter(120);
    QCOMPARE(settled.retryAfterSeconds(), -1);
    QCOMPARE(settled.statusCode(), 200);
}

void UploadReplyTest::retryAfterHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("seconds");   // -1: none
    // The manual clock starts at Thu, 01 Jan 2026 00:00:00 GMT.
    QTest::newRow("seconds") << QByteArray(" 90 ") << 90;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("date ahead") << QByteArray("Thu, 01 Jan 2026 00:02:00 GMT") << 120;
    // A date an hour back gives no wait instead of -3600.
    QTest::newRow("date passed") << QByteArray("Wed, 31 Dec 2025 23:00:00 GMT") << 0;
    // More than an int can hold, so it is capped at the maximum instead of wrapping round.
    QTest::newRow("huge") << QByteArray("99999999999999") << std::numeric_limits<int>::max();
    QTest::newRow("negative") << QByteArray("-5") << -1;
    QTest::newRow("garbage") << QByteArray("soon") << -1;
    QTest::newRow("absent") << QByteArray() << -1;
}

void UploadReplyTest::retryAfterHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(int, seconds);
    const velorin::test::ManualClock clock;
    const std::optional<int> parsed = velorin::network::parseRetryAfter(header, clock.now());
    // An empty optional is turned into -1, so that one column can hold both outcomes.
    QCOMPARE(parsed.value_or(-1), seconds);
}

void UploadReplyTest::activityTitle_data()
{
    QTest::addColumn<int>("rideKind");
    QTest::addColumn<QString>("workout");
    QTest::addColumn<QString>("title");
    // A null workout name leaves out the third part together with its separator.
    QTest::newRow("catalogue") << 1 << QString() << QStringLiteral("Velorinox - Passo Giau");
    QTest::newRow("catalogue with workout") << 1 << QStringLiteral("Sweet spot")
                                            << QStringLiteral("Velorinox - Passo Giau - Sweet spot");
    QTest::newRow("catalogue with empty workout name") << 1 << QStringLiteral("")
                                                       << QStringLiteral("Velorinox - Passo Giau - ");
    // Kind 0 gets the bare ride name: no prefix, and the workout is dropped although one is given.
    QTest::newRow("local with workout") << 0 << QStringLiteral("Sweet spot") << QStringLiteral("Passo Giau");
}

void UploadReplyTest::activityTitle()
{
    QFETCH(int, rideKind);
    QFETCH(QString, workout);
    QFETCH(QString, title);
    ActivitySummary summary;
    summary.setRideKind(rideKind).setRideName(QStringLiteral("Passo Giau")).setWorkoutName(workout);
    QCOMPARE(velorin::network::uploadActivityTitle(summary), title);
}

QTEST_GUILESS_MAIN(UploadReplyTest)
#include "tst_uploadreply.moc"
