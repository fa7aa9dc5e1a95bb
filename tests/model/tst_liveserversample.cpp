/*
 * Checks when a live sample counts as valid, how two samples compare, and how one is read from a
 * JSON object. The data functions fill tables, and the test functions they are named after run
 * once per row. The comparison rows build on sample(), which fixes session and time, so that a row
 * can change one value at a time. Times are in ticks of 100 ns, 10,000 to the millisecond.
 */
#include "model/livecompetitorserversample.h"
#include "model/liveserversample.h"

#include <QJsonDocument>
#include <QTest>

#include <chrono>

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
    void readFromUpdateSample_data();
    void readFromUpdateSample();
};

void LiveServerSampleTest::validNeedsSessionAndTime_data()
{
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<qint64>("sessionId");
    QTest::addColumn<bool>("valid");
    // The smallest accepted values: one tick after the epoch and session 1. The rows below show
    // that 0 is refused for either one.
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
    // The tolerance is relative and lies between this row and the next: at 1234.56 a difference of
    // about 1e-10 is still equal, one of about 1e-8 is not.
    QTest::newRow("one part in 1e13") << sample(1234.56) << sample(1234.56 * (1.0 + 1e-13)) << true;
    QTest::newRow("one part in 1e11") << sample(1234.56) << sample(1234.56 * (1.0 + 1e-11)) << false;
    // A relative tolerance shrinks to nothing at 0, so even 1e-20 differs from it.
    QTest::newRow("0 and 1e-20") << sample(0.0) << sample(1e-20) << false;
    QTest::newRow("speed") << sample(10.0, 9.87) << sample(10.0, 9.88) << false;
    QTest::newRow("power") << sample(10.0, 9.87, 250) << sample(10.0, 9.87, 251) << false;
    QTest::newRow("session") << sample(10.0) << LiveServerSample(noon, 13, 10.0, 9.87, 250) << false;
    // Time is compared exactly: a single tick makes the samples differ.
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
    // Same id, but another name, date and colour: it still compares equal. The next one differs
    // from anna in the id alone and does not.
    const Competitor renamed(10012, "Anna M", 61.0, QDate(2026, 1, 2), Qt::blue, Competitor::Live);
    const Competitor other(10013, "Anna", 60.0, QDate(2026, 1, 1), Qt::red, Competitor::Live);

    const LiveCompetitorServerSample held(anna, sample(100.0));
    QCOMPARE(held.competitor().name(), QString("Anna"));
    QCOMPARE(held.sample(), sample(100.0));
    QVERIFY(held == LiveCompetitorServerSample(renamed, sample(100.0)));
    QVERIFY(held != LiveCompetitorServerSample(other, sample(100.0)));
    QVERIFY(held != LiveCompetitorServerSample(anna, sample(100.5)));
}

void LiveServerSampleTest::readFromUpdateSample_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<qint64>("offsetMs");
    QTest::addColumn<LiveServerSample>("expected");
    QTest::addColumn<bool>("valid");
    // Must equal the tick count that readFromUpdateSample() passes to fromJson(), since the
    // expected times are worked out from it.
    const qint64 base = 17'700'000'000'000'000;
    // The time is the base plus off minus the clock offset: 250 - 40 = 210 ms, or 2,100,000 ticks.
    // Distance and speed arrive in centimetres, so 123456 becomes 1234.56.
    QTest::newRow("whole sample") << R"({"sid": 12, "off": 250, "dtrCm": 123456, "spdCm": 987, "pwr": 250})"
                                  << qint64(40)
                                  << LiveServerSample(timestampFromTicks(base + 2'500'000 - 400'000), 12, 1234.56,
                                                      9.87, 250)
                                  << true;
    // A negative offset moves the time forward: 0 - (-1500) = 1500 ms, or 15,000,000 ticks. The
    // absent speed and power read as 0.
    QTest::newRow("server behind") << R"({"sid": 12, "off": 0, "dtrCm": 100})" << qint64(-1500)
                                   << LiveServerSample(timestampFromTicks(base + 15'000'000), 12, 1.0, 0.0, 0)
                                   << true;
    // Numbers with a fraction are not rounded or cut; they read as 0.
    QTest::newRow("fractional centimetres") << R"({"sid": 12, "dtrCm": 12.5, "spdCm": 98.7, "pwr": 250.5})"
                                            << qint64(0)
                                            << LiveServerSample(timestampFromTicks(base), 12, 0.0, 0.0, 0) << true;
    // 3000000000 does not fit a 32-bit int and reads as 0, as does an off of 1e12. A negative
    // power is kept.
    QTest::newRow("beyond int") << R"({"sid": 12, "off": 1e12, "dtrCm": 3000000000, "pwr": -40})" << qint64(0)
                                << LiveServerSample(timestampFromTicks(base), 12, 0.0, 0.0, -40) << true;
    // The session id is accepted as text, the other values are not: "250" adds no time and "100"
    // no distance.
    QTest::newRow("text values") << R"({"sid": "12", "off": "250", "dtrCm": "100"})" << qint64(0)
                                 << LiveServerSample(timestampFromTicks(base), 12, 0.0, 0.0, 0) << true;
    // Without a session the other values are still read, but isValid() refuses the sample.
    QTest::newRow("no session") << R"({"off": 250, "dtrCm": 100})" << qint64(0)
                                << LiveServerSample(timestampFromTicks(base + 2'500'000), 0, 1.0, 0.0, 0) << false;
    // An id too large for 64 bits becomes 0, which makes the sample invalid.
    QTest::newRow("huge session") << R"({"sid": 1e300})" << qint64(0)
                                  << LiveServerSample(timestampFromTicks(base), 0, 0.0, 0.0, 0) << false;
}

void LiveServerSampleTest::readFromUpdateSample()
{
    QFETCH(QString, json);
    QFETCH(qint64, offsetMs);
    QFETCH(LiveServerSample, expected);
    QFETCH(bool, valid);
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    const LiveServerSample read
        = LiveServerSample::fromJson(object, timestampFromTicks(17'700'000'000'000'000),
                                     std::chrono::milliseconds(offsetMs));
    QCOMPARE(read, expected);
    QCOMPARE(read.isValid(), valid);
}

QTEST_GUILESS_MAIN(LiveServerSampleTest)
#include "tst_liveserversample.moc"
