/*
 * Checks the conversions between tick counts and text in both directions. Durations start as
 * seconds, become ticks in a small helper and go through one of two formatters. Timestamps count
 * ticks from the start of 1970 in UTC, at 10,000 ticks to a millisecond, as 1.5 s equals 15000000.
 * Clock or ISO text that can't be read gives 0, which callers can't tell from a real zero.
 */
#include "core/timeformat.h"

#include <QTest>

namespace ut = velorin::util::time;

namespace {
// The cast drops any part of a tick, towards zero for negative values too.
ut::DurationType seconds(double s)
{
    return ut::durationFromTicks(std::int64_t(s * ut::ticksPerSecond));
}
} // namespace

class TimeFormatTest : public QObject {
    Q_OBJECT

private slots:
    void durationWords_data();
    void durationWords();
    void durationClock_data();
    void durationClock();
    void clockTextToSeconds_data();
    void clockTextToSeconds();
    void isoTextToTicks_data();
    void isoTextToTicks();
    void ticksToIsoText();
};

void TimeFormatTest::durationWords_data()
{
    QTest::addColumn<double>("secondsValue");
    QTest::addColumn<QString>("text");
    // The sign, if there is one, comes before the blank; zero has no sign but keeps the blank.
    QTest::newRow("zero keeps the blank") << 0.0 << " 0m00s";
    QTest::newRow("ahead") << 65.0 << "+ 1m05s";
    QTest::newRow("behind") << -65.0 << "- 1m05s";
    // 3725 s is 1 h, 2 min and 5 s. Minutes get a leading zero only when hours stand in front of
    // them.
    QTest::newRow("hours pad minutes") << 3725.0 << "+ 1h02m05s";
    QTest::newRow("fraction dropped") << 1.9 << "+ 0m01s";
    // The sign follows the whole seconds: -0.4 s is cut to 0, so no minus is shown.
    QTest::newRow("small negative is zero") << -0.4 << " 0m00s";
    QTest::newRow("ten hours") << 36000.0 << "+ 10h00m00s";
}

void TimeFormatTest::durationWords()
{
    QFETCH(double, secondsValue);
    QFETCH(QString, text);
    QCOMPARE(ut::formatDurationWords(seconds(secondsValue)), text);
}

void TimeFormatTest::durationClock_data()
{
    QTest::addColumn<double>("secondsValue");
    QTest::addColumn<QString>("text");
    // Without hours, minutes are padded to two places with a blank; after hours they are padded
    // with a zero, as in "1:02:03".
    QTest::newRow("minutes padded with a blank") << 65.0 << " 1:05";
    QTest::newRow("two-digit minutes") << 754.0 << "12:34";
    QTest::newRow("hours") << 3723.0 << "1:02:03";
    QTest::newRow("fraction dropped") << 59.99 << " 0:59";
    QTest::newRow("ten hours") << 36000.0 << "10:00:00";
    QTest::newRow("zero") << 0.0 << " 0:00";
    // Division towards zero splits -3723 into -1, -2 and -3. "-2" already fills two places, so no
    // zero is added.
    QTest::newRow("negative parts keep their signs") << -3723.0 << "-1:-2:-3";
}

void TimeFormatTest::durationClock()
{
    QFETCH(double, secondsValue);
    QFETCH(QString, text);
    QCOMPARE(ut::formatDurationTicks(seconds(secondsValue)), text);
}

void TimeFormatTest::clockTextToSeconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("secondsValue");
    QTest::newRow("hours") << "01:02:03" << qint64(3723);
    // Two fields are minutes and seconds, not hours and minutes: 2 * 60 + 3 = 123.
    QTest::newRow("minutes only") << "02:03" << qint64(123);
    // An hour of 25 is no time of day, so it counts as unreadable instead of giving 90000.
    QTest::newRow("past a day") << "25:00:00" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("words") << "soon" << qint64(0);
}

void TimeFormatTest::clockTextToSeconds()
{
    QFETCH(QString, text);
    QFETCH(qint64, secondsValue);
    QCOMPARE(qint64(ut::parseClockTime(text)), secondsValue);
}

void TimeFormatTest::isoTextToTicks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ticks");
    QTest::newRow("utc") << "1970-01-01T00:00:01.500Z" << qint64(15000000);
    // 01:00:01.5 at one hour ahead of UTC is 00:00:01.5 in UTC, the same instant as the row above.
    QTest::newRow("offset honoured") << "1970-01-01T01:00:01.500+01:00" << qint64(15000000);
    QTest::newRow("no date") << "yesterday" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    // Milliseconds since 1970 times 10,000 ticks each; the LL suffix keeps the product in 64 bits.
    QTest::newRow("a ride") << "2026-11-18T10:26:05.123Z" << qint64(1794997565123LL * 10000);
}

void TimeFormatTest::isoTextToTicks()
{
    QFETCH(QString, text);
    QFETCH(qint64, ticks);
    QCOMPARE(qint64(ut::toTicks(ut::isoDateTimeStringToTicks(text))), ticks);
}

void TimeFormatTest::ticksToIsoText()
{
    const QString text = ut::ticksToIsoDateTimeString(ut::timestampFromTicks(15000000));
    QCOMPARE(text, QStringLiteral("1970-01-01T00:00:01.500Z"));
    QCOMPARE(ut::toTicks(ut::isoDateTimeStringToTicks(text)), 15000000);
    // Below a whole millisecond nothing survives.
    QCOMPARE(ut::ticksToIsoDateTimeString(ut::timestampFromTicks(15009999)), text);
}

QTEST_GUILESS_MAIN(TimeFormatTest)
#include "tst_timeformat.moc"
