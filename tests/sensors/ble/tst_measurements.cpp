/*
 * Feeds hand-written notification payloads to the heart rate, cycling power and speed-and-cadence
 * parsers, then checks the arithmetic that turns two samples into a step and a rate, and last the
 * stateful CrankCadence, which takes samples with their arrival times. Most tests come as pairs: a
 * _data method fills a table and its partner fetches one row per run by column name. Sentinels
 * such as -1 or "-" stand for a value the parser must leave out. The tests share no state, so rows
 * can be added or reordered freely.
 */
#include "sensors/ble/crankcadence.h"
#include "sensors/ble/measurements.h"
#include "sensors/rollingcounter.h"

#include <QTest>

#include <limits>

using namespace velorin::ble;

namespace {

using Sample = std::optional<RevolutionSample>;

// Rows may split the digits into several literals; the compiler joins them before this call, so
// the gaps only mark field borders.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// Folds presence and both values into one string, so a single column covers them: {10, 1024}
// becomes "10@1024" and a missing sample "-".
QString describe(const Sample& sample)
{
    return sample ? QStringLiteral("%1@%2").arg(sample->revolutions).arg(sample->eventTime) : QStringLiteral("-");
}

} // namespace

class MeasurementsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows through the _data suffix, so renaming a test means
    // renaming its partner too.
    void heartRate_data();
    void heartRate();
    void cyclingPower_data();
    void cyclingPower();
    void cscMeasurement_data();
    void cscMeasurement();
    void counterStepsRollOver();
    void revolutionsPerMinute_data();
    void revolutionsPerMinute();
    void crankCoastsOncePerStandstill();
    void crankStepTooFastForAnIntGivesNoCadence();
};

void MeasurementsTest::heartRate_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("heartRate"); // -1: ignored
    QTest::addColumn<QList<int>>("rrMs");

    QTest::newRow("8-bit rate") << hex("0048") << 72 << QList<int>{};
    // Bit 0 of the flags byte widens the rate to 16 bits, low byte first: 2c 01 is 0x012c = 300.
    QTest::newRow("16-bit rate") << hex("012c01") << 300 << QList<int>{};
    QTest::newRow("0 bpm is a reading") << hex("0000") << 0 << QList<int>{};
    QTest::newRow("contact bits ignored") << hex("0648") << 72 << QList<int>{};
    QTest::newRow("flags only") << hex("00") << -1 << QList<int>{};
    QTest::newRow("16-bit rate cut short") << hex("012c") << -1 << QList<int>{};
    QTest::newRow("empty") << QByteArray() << -1 << QList<int>{};
    QTest::newRow("RR 1024/1024 s") << hex("103c0004") << 60 << QList<int>{1000};
    // 1 × 1000 / 1024 is 0.98 ms, so the conversion has to round; truncation would give 0, which
    // reads like the left-out value of the next row.
    QTest::newRow("RR raw 1 rounds to 1 ms") << hex("103c0100") << 60 << QList<int>{1};
    QTest::newRow("RR raw 0 is left out") << hex("103c0000") << 60 << QList<int>{};
    QTest::newRow("RR largest") << hex("103cffff") << 60 << QList<int>{63999};
    // Flag 0x08 puts a two-byte energy field (e8 03) before the RR values, and the parser must
    // step over it to find 00 04 = 1024.
    QTest::newRow("RR after energy") << hex("183ce8030004") << 60 << QList<int>{1000};
    QTest::newRow("RR after 16-bit rate") << hex("113c000004") << 60 << QList<int>{1000};
    QTest::newRow("RR after 16-bit rate and energy") << hex("193c00e80300040002") << 60 << QList<int>{1000, 500};
    QTest::newRow("odd trailing byte dropped") << hex("103c000401") << 60 << QList<int>{1000};
    // Just one of the two energy bytes is there, so no RR value can be located, yet the rate read
    // before it still counts.
    QTest::newRow("energy announced, missing") << hex("183c00") << 60 << QList<int>{};
    QTest::newRow("RR flag without RR") << hex("103c") << 60 << QList<int>{};
}

void MeasurementsTest::heartRate()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, heartRate);
    QFETCH(QList<int>, rrMs);

    const std::optional<HeartRateMeasurement> measurement = parseHeartRateMeasurement(payload);
    // The bound is >= 0 because 0 bpm is a real reading; only -1 marks a payload that must be
    // refused.
    QCOMPARE(measurement.has_value(), heartRate >= 0);
    if (!measurement)
        return;
    QCOMPARE(measurement->heartRate, heartRate);
    QCOMPARE(QList<int>(measurement->rrIntervalsMs.cbegin(), measurement->rrIntervalsMs.cend()), rrMs);
}

void MeasurementsTest::cyclingPower_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("power"); // INT_MIN: ignored
    QTest::addColumn<int>("balance"); // -1: none
    QTest::addColumn<QString>("crank");

    // -1 cannot mark a refused payload here, since -1 W is a legal reading in the signed row
    // below.
    constexpr int ignored = std::numeric_limits<int>::min();
    QTest::newRow("power only") << hex("0000fa00") << 250 << -1 << "-";
    QTest::newRow("too short") << hex("0000fa") << ignored << -1 << "-";
    QTest::newRow("power is signed") << hex("0000ffff") << -1 << -1 << "-";
    // The balance counts in half percents: 0x65 is 101, so 50.5 %, expected as 51.
    QTest::newRow("balance half-percent rounds up") << hex("0100fa0065") << 250 << 51 << "-";
    QTest::newRow("balance 100 %") << hex("0100fa00c8") << 250 << 100 << "-";
    // 0xc9 is 201 half percents, above the 200 that make 100 %. The balance alone is dropped and
    // the power stays.
    QTest::newRow("balance above 100 %") << hex("0100fa00c9") << 250 << -1 << "-";
    QTest::newRow("balance announced, missing") << hex("0100fa00") << 250 << -1 << "-";
    QTest::newRow("crank after power") << hex("2000fa000a000004") << 250 << -1 << "10@1024";
    // 0x25 sets bits 0, 2 and 5: one balance byte (0x64 = 100 halves, 50 %), two torque bytes,
    // then the crank's count and time. Each optional field that is present moves the crank further
    // back.
    QTest::newRow("crank after balance and torque") << hex("2500fa00641027" "0a000004") << 250 << 50 << "10@1024";
    // The wheel block takes six bytes, a 32-bit count and a 16-bit time, before the crank's 05 00
    // and 00 08.
    QTest::newRow("crank after wheel") << hex("3000fa00" "010000000004" "05000008") << 250 << -1 << "5@2048";
    QTest::newRow("crank after everything") << hex("3500fa0064" "1027" "010000000004" "ffff0100") << 250 << 50
                                            << "65535@1";
    QTest::newRow("crank cut short") << hex("2000fa000a0000") << 250 << -1 << "-";
    // The balance uses up 0a (10 halves, 5 %), leaving three bytes where the crank needs four.
    QTest::newRow("balance shifts crank out of reach") << hex("2100fa00" "0a" "000004") << 250 << 5 << "-";
    // Four spare bytes follow the power, but the flag decides and not the length, so they are not
    // read as a crank sample.
    QTest::newRow("crank flag off") << hex("0000fa000a000004") << 250 << -1 << "-";
}

void MeasurementsTest::cyclingPower()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, power);
    QFETCH(int, balance);
    QFETCH(QString, crank);

    const std::optional<CyclingPowerMeasurement> measurement = parseCyclingPowerMeasurement(payload);
    QCOMPARE(measurement.has_value(), power != std::numeric_limits<int>::min());
    if (!measurement)
        return;
    QCOMPARE(measurement->powerWatts, power);
    QCOMPARE(measurement->pedalBalanceLeftPercent.value_or(-1), balance);
    QCOMPARE(describe(measurement->crank), crank);
}

void MeasurementsTest::cscMeasurement_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<QString>("crank");

    QTest::newRow("wheel") << hex("01" "0a000000" "0004") << true << "10@1024" << "-";
    QTest::newRow("wheel 32-bit") << hex("01" "ffffffff" "ffff") << true << "4294967295@65535" << "-";
    QTest::newRow("crank") << hex("02" "0500" "0004") << true << "-" << "5@1024";
    QTest::newRow("both") << hex("03" "0a000000" "0004" "0500" "0008") << true << "10@1024" << "5@2048";
    // The wheel comes first, so when it is cut short nothing behind it can be located and the
    // whole payload is refused. A crank cut short, as in the next rows, costs only the crank.
    QTest::newRow("wheel cut short loses all") << hex("03" "0a000000" "00") << false << "-" << "-";
    QTest::newRow("crank cut short") << hex("02" "0500" "00") << true << "-" << "-";
    QTest::newRow("crank after wheel cut short") << hex("03" "0a000000" "0004" "0500") << true << "10@1024" << "-";
    QTest::newRow("no flags") << hex("00") << true << "-" << "-";
    QTest::newRow("empty") << QByteArray() << false << "-" << "-";
}

void MeasurementsTest::cscMeasurement()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, read);
    QFETCH(QString, wheel);
    QFETCH(QString, crank);

    const std::optional<CscMeasurement> measurement = parseCscMeasurement(payload);
    QCOMPARE(measurement.has_value(), read);
    if (!measurement)
        return;
    QCOMPARE(describe(measurement->wheel), wheel);
    QCOMPARE(describe(measurement->crank), crank);
}

void MeasurementsTest::counterStepsRollOver()
{
    using velorin::sensor::rollingDifference;
    // The crank's 16-bit counter travels in a 32-bit field.
    QCOMPARE(rollingDifference<std::uint16_t>(1u, 65535u), 2);
    // 464 - 65000 is -64536, and wrapping at 65536 gives 1000. The explicit 16-bit type does this;
    // a 32-bit difference would be about four billion.
    QCOMPARE(rollingDifference<std::uint16_t>(464u, 65000u), 1000);
    QCOMPARE(rollingDifference<std::uint16_t>(7u, 7u), 0);
    QCOMPARE(rollingDifference(0u, 0xffffffffu), 1u);
    QCOMPARE(rollingDifference(5u, 3u), 2u);
}

void MeasurementsTest::revolutionsPerMinute_data()
{
    QTest::addColumn<uint>("revolutions");
    QTest::addColumn<int>("eventTicks");
    QTest::addColumn<int>("rpm"); // -1: none

    QTest::newRow("one per second") << 1u << 1024 << 60;
    QTest::newRow("two per second") << 2u << 1024 << 120;
    // The rate is revolutions × 60 × 1024 / ticks, so 2 × 61440 / 1000 = 122.88, rounded to 123.
    QTest::newRow("rollover pair") << 2u << 1000 << 123;
    QTest::newRow("standing") << 0u << 1024 << 0;
    QTest::newRow("7.5 rounds up") << 1u << 8192 << 8;
    // 61440 / 24576 is exactly 2.5. Rounding half to even would give 2, so this row pins halves
    // going up.
    QTest::newRow("2.5 rounds up") << 1u << 24576 << 3;
    QTest::newRow("1 over 200 ticks") << 1u << 200 << 307;
    QTest::newRow("no time passed") << 5u << 0 << -1;
    // 34952 × 61440 = 2147450880 still fits an int; one more revolution would pass 2147483647.
    QTest::newRow("largest that fits") << 34952u << 1 << 2147450880;
    QTest::newRow("crank jump over one tick") << 65535u << 1 << -1;
    QTest::newRow("wheel jump over one tick") << 0xffffffffu << 1 << -1;
    // The result, about 4.03 billion, is too large for an int even over the longest time, and the
    // product before the division needs more than 32 bits.
    QTest::newRow("wheel jump over longest time") << 0xffffffffu << 65535 << -1;
}

void MeasurementsTest::revolutionsPerMinute()
{
    QFETCH(uint, revolutions);
    QFETCH(int, eventTicks);
    QFETCH(int, rpm);

    // The qualified name is needed: inside this slot the plain one finds the slot itself and hides
    // the function under test.
    const std::optional<int> result = velorin::ble::revolutionsPerMinute(revolutions, std::uint16_t(eventTicks));
    QCOMPARE(result.value_or(-1), rpm);
}

void MeasurementsTest::crankCoastsOncePerStandstill()
{
    using velorin::util::time::fromMilliseconds;
    CrankCadence cadence;
    const RevolutionSample still{10, 1024};

    QVERIFY(!cadence.add(still, fromMilliseconds(0)).cadence);
    // Unchanged samples: the first starts the watch, the verdict comes 3 s later, once.
    QCOMPARE(cadence.add(still, fromMilliseconds(1000)).coasting, false);
    // The watch began at 1000 with the first repeat, so 3999 is 2999 ms in, one short of the
    // verdict.
    QCOMPARE(cadence.add(still, fromMilliseconds(3999)).coasting, false);
    QCOMPARE(cadence.add(still, fromMilliseconds(4000)).coasting, true);
    QCOMPARE(cadence.add(still, fromMilliseconds(9000)).coasting, false);

    // The crank turns: cadence again, and a new standstill gets its own verdict.
    const CrankCadence::Update turning = cadence.add({11, 2048}, fromMilliseconds(10000));
    QCOMPARE(turning.cadence.value_or(-1), 60);
    QCOMPARE(turning.coasting, false);
    // After a real step the three seconds run from that step at 10000, not from the first repeat,
    // so 12999 is too early and 13000 is due.
    QCOMPARE(cadence.add({11, 2048}, fromMilliseconds(12999)).coasting, false);
    QCOMPARE(cadence.add({11, 2048}, fromMilliseconds(13000)).coasting, true);

    // The event time moved without a revolution: 0 at once.
    const CrankCadence::Update idle = cadence.add({11, 3072}, fromMilliseconds(14000));
    QCOMPARE(idle.cadence.value_or(-1), 0);
    QCOMPARE(idle.coasting, false);

    // Without the reset, the next sample would be measured against {11, 3072} and give a cadence;
    // after it, the sample counts as the first one again.
    cadence.reset();
    QVERIFY(!cadence.add({50, 100}, fromMilliseconds(15000)).cadence);
}

void MeasurementsTest::crankStepTooFastForAnIntGivesNoCadence()
{
    using velorin::util::time::fromMilliseconds;
    CrankCadence cadence;
    cadence.add({0, 0}, fromMilliseconds(0));
    // 65535 revolutions in one tick come to 4026470400 rpm, more than an int holds, so the update
    // carries no cadence.
    const CrankCadence::Update update = cadence.add({65535, 1}, fromMilliseconds(1000));
    QVERIFY(!update.cadence);
    // It still counts as movement: the standstill is counted from it.
    QCOMPARE(cadence.add({65535, 1}, fromMilliseconds(2000)).coasting, false);
    QCOMPARE(cadence.add({65535, 1}, fromMilliseconds(3999)).coasting, false);
    QCOMPARE(cadence.add({65535, 1}, fromMilliseconds(4000)).coasting, true);
}

// The guiless main needs no display. The moc include below it is required because the Q_OBJECT
// class lives in a .cpp file.
QTEST_GUILESS_MAIN(MeasurementsTest)
#include "tst_measurements.moc"
