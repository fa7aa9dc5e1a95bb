#include "model/livecompetitorserversample.h"
#include "model/liveserversample.h"

#include <QTest>

using velorin::model::LiveCompetitorServerSample;
using velorin::model::LiveServerSample;
using velorin::util::time::timestampFromTicks;

namespace {

const auto noon = timestampFromTicks(17'700'000'000'000'000);

LiveServerSample sample(double distance, double speed = 9.87, int power = 250)
{
    return LiveServerSample(noon, 12, distance, speed, power);
}

} // namespace

class LiveServerSampleTest : public QObject {
    Q_OBJECT

private slots:
    void validNeedsSessionAndTime_data();
    void validNeedsSessionAndTime();
    void equalityIsFuzzyOnMeasuredValues_data();
    void equalityIsFuzzyOnMeasuredValues();
    void competitorSamplesCompareCompetitorIdAndSample();
};

void LiveServerSampleTest::validNeedsSessionAndTime_data()
{
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<qint64>("sessionId");
    QTest::addColumn<bool>("valid");
    QTest::newRow("placed") << qint64(1) << qint64(1) << true;
    QTest::newRow("no session") << qint64(17'700'000'000'000'000) << qint64(0) << false;
    QTest::newRow("negative session") << qint64(17'700'000'000'000'000) << qint64(-4) << false;
    QTest::newRow("at the epoch") << qint64(0) << qint64(12) << false;
    QTest::newRow("before the epoch") << qint64(-400'000) << qint64(12) << false;
}

void LiveServerSampleTest::validNeedsSessionAndTime()
{
    QFETCH(qint64, ticks);
    QFETCH(qint64, sessionId);
    QFETCH(bool, valid);
    QCOMPARE(LiveServerSample(timestampFromTicks(ticks), sessionId, 10.0, 1.0, 100).isValid(), valid);
    QVERIFY(!LiveServerSample().isValid());
}

void LiveServerSampleTest::equalityIsFuzzyOnMeasuredValues_data()
{
    QTest::addColumn<LiveServerSample>("a");
    QTest::addColumn<LiveServerSample>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << sample(1234.56) << sample(1234.56) << true;
    QTest::newRow("one part in 1e13") << sample(1234.56) << sample(1234.56 * (1.0 + 1e-13)) << true;
    QTest::newRow("one part in 1e11") << sample(1234.56) << sample(1234.56 * (1.0 + 1e-11)) << false;
    QTest::newRow("0 and 1e-20") << sample(0.0) << sample(1e-20) << false;
    QTest::newRow("speed") << sample(10.0, 9.87) << sample(10.0, 9.88) << false;
    QTest::newRow("power") << sample(10.0, 9.87, 250) << sample(10.0, 9.87, 251) << false;
    QTest::newRow("session") << sample(10.0) << LiveServerSample(noon, 13, 10.0, 9.87, 250) << false;
    QTest::newRow("one tick later") << sample(10.0)
                                    << LiveServerSample(noon + velorin::util::time::DurationType{1}, 12, 10.0, 9.87,
                                                        250)
                                    << false;
}

void LiveServerSampleTest::equalityIsFuzzyOnMeasuredValues()
{
    QFETCH(LiveServerSample, a);
    QFETCH(LiveServerSample, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void LiveServerSampleTest::competitorSamplesCompareCompetitorIdAndSample()
{
    const Competitor anna(10012, "Anna", 60.0, QDate(2026, 1, 1), Qt::red, Competitor::Live);
    const Competitor renamed(10012, "Anna M", 61.0, QDate(2026, 1, 2), Qt::blue, Competitor::Live);
    const Competitor other(10013, "Anna", 60.0, QDate(2026, 1, 1), Qt::red, Competitor::Live);

    const LiveCompetitorServerSample held(anna, sample(100.0));
    QCOMPARE(held.competitor().name(), QString("Anna"));
    QCOMPARE(held.sample(), sample(100.0));
    QVERIFY(held == LiveCompetitorServerSample(renamed, sample(100.0)));
    QVERIFY(held != LiveCompetitorServerSample(other, sample(100.0)));
    QVERIFY(held != LiveCompetitorServerSample(anna, sample(100.5)));
}

QTEST_GUILESS_MAIN(LiveServerSampleTest)
#include "tst_liveserversample.moc"
