/*
 * Checks the two timing helpers by arithmetic alone, with no network and no real clock.
 * DownloadSpeedWindow is fed request start, save end and byte count, and answers in kbit/s for the
 * segments still inside its window. SegmentTimingStatistics is tested twice: its static line()
 * formats given samples, and an instance gathers samples through add() until takeLine() turns them
 * into a line and empties it. The _data functions hold the expected figures, worked out by hand.
 */
#include "video/predownloadtiming.h"

#include <QTest>

using velorin::video::DownloadSpeedWindow;
using velorin::video::SegmentTimingStatistics;
namespace ticks = velorin::util::time;

namespace {

ticks::DurationType ms(qint64 milliseconds)
{
    return ticks::fromMilliseconds(milliseconds);
}

// {request start, save end, bytes}, times in ms.
using Segments = QList<QList<qint64>>;

} // namespace

class PreDownloadTimingTest : public QObject {
    Q_OBJECT

private slots:
    void measuresSpeedOverItsWindow_data();
    void measuresSpeedOverItsWindow();
    void summarisesTheTimings_data();
    void summarisesTheTimings();
    void writesALineEveryHundredSamples();
};

void PreDownloadTimingTest::measuresSpeedOverItsWindow_data()
{
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<int>("kbps");

    QTest::newRow("nothing saved") << Segments{} << 0;
    // 1 MiB is 8192 kbit.
    QTest::newRow("one segment in a second") << Segments{{0, 1000, 1048576}} << 8192;
    // Start and end are equal, and the time counts as 1 ms instead of dividing by zero: 8192 kbit
    // in 1 ms is 8192000 kbit/s.
    QTest::newRow("within one millisecond") << Segments{{5000, 5000, 1048576}} << 8192000;
    QTest::newRow("overlapping requests count once") << Segments{{0, 1000, 1048576}, {0, 1000, 1048576}} << 16384;
    // The span runs from the earliest start, 0, to the latest end, 2000, although the request that
    // started first is added last: 16384 kbit in 2 s is 8192.
    QTest::newRow("the earliest start counts") << Segments{{500, 1500, 1048576}, {0, 2000, 1048576}} << 8192;
    // 1000 bytes are 7.8 kbit, cut to 7; 7 * 1000 / 3 is 2333.3, cut to 2333. Rounding only once,
    // at the end, would give 2604.
    QTest::newRow("truncated to whole kbit and ms") << Segments{{0, 3, 1000}} << 2333;
    // Saved more than 30 s before the newest: forgotten; exactly 30 s: kept.
    QTest::newRow("old segments leave the window")
        << Segments{{0, 1000, 1048576}, {40000, 41000, 1048576}, {41000, 42000, 1048576}} << 8192;
    // Saved at 1000 and 31000, the two lie exactly 30 s apart, so both count: 16384 kbit over 31 s
    // is 528.5, cut to 528.
    QTest::newRow("the window's edge stays") << Segments{{0, 1000, 1048576}, {30000, 31000, 1048576}} << 528;
    // Only the second segment is left, and its own 10 s are the span: 8192 / 10 is 819.2, cut to
    // 819.
    QTest::newRow("the newest always stays") << Segments{{0, 1000, 1048576}, {90000, 100000, 1048576}} << 819;
}

void PreDownloadTimingTest::measuresSpeedOverItsWindow()
{
    QFETCH(Segments, segments);
    QFETCH(int, kbps);
    DownloadSpeedWindow window;
    for (const QList<qint64>& segment : segments)
        window.add(ms(segment.at(0)), ms(segment.at(1)), segment.at(2));
    QCOMPARE(window.kbps(), kbps);
}

void PreDownloadTimingTest::summarisesTheTimings_data()
{
    QTest::addColumn<QList<qint64>>("waits");
    QTest::addColumn<QList<qint64>>("transfers");
    QTest::addColumn<QString>("line");

    QTest::newRow("nothing") << QList<qint64>{} << QList<qint64>{} << QString();
    // A total of 0 ms counts as 1 ms, so 1 MiB, or 8388608 bits, gives 8388.6 Mbit/s and the 4 MiB
    // range four times that.
    QTest::newRow("all zero") << QList<qint64>{0, 0} << QList<qint64>{0, 0}
                              << "PREDOWNLOAD-TIMING host=cdn.example.org requests=2 slots=4 | wait p50=0ms p90=0ms | "
                                 "transfer p50=0ms p90=0ms | per connection ~8388.6 Mbit/s | est. 4 MiB range 1ms "
                                 "~33554.4 Mbit/s (x4.00)";
    // Sorted copies: p50 is the element at n/2, p90 at 9n/10.
    QTest::newRow("percentiles of unsorted samples")
        << QList<qint64>{90, 10, 50, 70, 30, 20, 40, 60, 80, 100} << QList<qint64>{200, 100, 400, 300, 500, 600, 700, 800, 900, 1000}
        << "PREDOWNLOAD-TIMING host=cdn.example.org requests=10 slots=4 | wait p50=60ms p90=100ms | "
           "transfer p50=600ms p90=1000ms | per connection ~12.7 Mbit/s | est. 4 MiB range 2460ms "
           "~13.6 Mbit/s (x1.07)";
    // With one sample both n/2 and 9n/10 come to index 0, so p50 and p90 are the same element.
    QTest::newRow("one sample") << QList<qint64>{1} << QList<qint64>{0}
                                << "PREDOWNLOAD-TIMING host=cdn.example.org requests=1 slots=4 | wait p50=1ms p90=1ms | "
                                   "transfer p50=0ms p90=0ms | per connection ~8388.6 Mbit/s | est. 4 MiB range 1ms "
                                   "~33554.4 Mbit/s (x4.00)";
}

void PreDownloadTimingTest::summarisesTheTimings()
{
    QFETCH(QList<qint64>, waits);
    QFETCH(QList<qint64>, transfers);
    QFETCH(QString, line);
    QCOMPARE(SegmentTimingStatistics::line(QStringLiteral("cdn.example.org"), waits, transfers, 4), line);
}

void PreDownloadTimingTest::writesALineEveryHundredSamples()
{
    SegmentTimingStatistics statistics;
    QStringList lines;
    // 250 samples give a line after the 100th and the 200th and leave 50 for the last takeLine.
    for (int i = 0; i < 250; ++i) {
        // 20 ms to the first byte, 30 ms of body; a request whose first byte was never
        // seen counts as all waiting.
        const bool firstByteSeen = i % 2 == 0;
        if (statistics.add(ms(1000), firstByteSeen ? ms(1020) : ticks::DurationType{}, ms(1050)))
            lines.append(statistics.takeLine(QStringLiteral("h"), 2));
    }
    lines.append(statistics.takeLine(QStringLiteral("h"), 2));
    QCOMPARE(lines.size(), 3);
    // Sorted, the 100 waits are fifty of 20 ms and then fifty of 50 ms, so index 50 is the first
    // 50; the transfers are fifty zeros and then fifty of 30 ms, so index 50 is 30.
    QVERIFY(lines.at(0).startsWith(QStringLiteral("PREDOWNLOAD-TIMING host=h requests=100 slots=2 | wait p50=50ms p90=50ms | "
                                                  "transfer p50=30ms p90=30ms")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("PREDOWNLOAD-TIMING host=h requests=100 ")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("PREDOWNLOAD-TIMING host=h requests=50 ")));
    QCOMPARE(statistics.sampleCount(), 0);
    // With no samples left the line is empty, so a second call writes nothing twice.
    QCOMPARE(statistics.takeLine(QStringLiteral("h"), 2), QString());
}

QTEST_APPLESS_MAIN(PreDownloadTimingTest)
#include "tst_predownloadtiming.moc"
