// The request watch's storm check: one request asked more than twenty times within ten seconds
// of the machine's time and of the program's is a storm; the same count spread over the
// program's time, or over other addresses or other parts of one file, is none.
#include "tests/support/fakehttpserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/requestwatch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <memory>
#include <vector>

using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::ManualClock;
using velorin::test::RequestWatch;

class RequestWatchTest : public QObject {
    Q_OBJECT

private slots:
    void aRequestAskedOverAndOverIsAStorm_data();
    void aRequestAskedOverAndOverIsAStorm();
};

void RequestWatchTest::aRequestAskedOverAndOverIsAStorm_data()
{
    QTest::addColumn<int>("times");
    // "same", "paths" (one path each), "ranges" (one part of the file each), "spread" (a second
    // of the program's time between each).
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("storm");
    QTest::newRow("twenty times at once") << 20 << "same" << false;
    QTest::newRow("twenty-one times at once") << 21 << "same" << true;
    QTest::newRow("sixty times at once") << 60 << "same" << true;
    QTest::newRow("twenty-one addresses") << 21 << "paths" << false;
    QTest::newRow("twenty-one parts of one file") << 21 << "ranges" << false;
    QTest::newRow("twenty-one times a second apart") << 21 << "spread" << false;
}

void RequestWatchTest::aRequestAskedOverAndOverIsAStorm()
{
    QFETCH(int, times);
    QFETCH(QString, asked);
    QFETCH(bool, storm);
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.setFallback([](const velorin::test::HttpRequestRecord&) { return HttpReply::json(QByteArray("{}")); });
    ManualClock clock;
    RequestWatch watch(&clock);
    watch.setStep(QStringLiteral("details"));
    QNetworkAccessManager network;
    std::vector<std::unique_ptr<QNetworkReply>> replies;
    for (int n = 0; n < times; ++n) {
        QNetworkRequest request(server.url(asked == QLatin1String("paths") ? QStringLiteral("/api/course/%1").arg(n)
                                                                             : QStringLiteral("/api/course/1")));
        if (asked == QLatin1String("ranges"))
            request.setRawHeader("Range", QByteArray("bytes=") + QByteArray::number(n * 100) + '-');
        replies.emplace_back(network.get(request));
        QVERIFY(QTest::qWaitFor([&] { return replies.back()->isFinished(); }, 10000));
        if (asked == QLatin1String("spread"))
            clock.advanceMs(1000);
    }

    const QStringList storms = watch.storms();
    QCOMPARE(storms.isEmpty(), !storm);
    const RequestWatch::Busiest busiest = watch.busiest();
    if (storm) {
        QCOMPARE(storms.size(), 1);
        QVERIFY2(storms.first().startsWith(QStringLiteral("GET %1 asked %2 times within 10 s, at details")
                                               .arg(server.url(QStringLiteral("/api/course/1")).toString())
                                               .arg(times)),
                 qPrintable(storms.first()));
    }
    QCOMPARE(busiest.times, asked == QLatin1String("same") ? times : asked == QLatin1String("spread") ? 11 : 1);
}

QTEST_GUILESS_MAIN(RequestWatchTest)
#include "tst_requestwatch.moc"
