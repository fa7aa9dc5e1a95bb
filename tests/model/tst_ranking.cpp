/*
 * Checks the entries of a race ranking and the ranking that holds them. Entries are built through
 * two constructors, one with rank and gaps and one without, and the tests check the rounded time
 * gap, the power per kilogram and which fields decide equality. The last test builds a whole
 * ranking and passes it through a QVariant.
 */
#include "model/ranking.h"

#include <QTest>

using velorin::util::time::DurationType;
using velorin::util::time::fromMilliseconds;

namespace {

// The name is derived from the id, and only the weight varies freely. Two riders with the same id
// count as the same competitor even when their weights differ.
Competitor rider(std::int32_t id, double weight)
{
    return Competitor(id, QStringLiteral("Rider %1").arg(id), weight, QDate(2026, 5, 1), Qt::red, Competitor::Recorded);
}

} // namespace

class RankingTest : public QObject {
    Q_OBJECT

private slots:
    void timeGapIsWholeSecondsHalvesToEven_data();
    void timeGapIsWholeSecondsHalvesToEven();
    void wattsPerKilogram_data();
    void wattsPerKilogram();
    void entriesAreEqualByCompetitorGapAndDistance();
    void rankingKeepsTheRiderAndTheOrder();
};

void RankingTest::timeGapIsWholeSecondsHalvesToEven_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<qint64>("seconds");
    // Halves go to the even second: 2.5 gives 2 and 3.5 gives 4. Rounding halves away from zero
    // would give 3 and 4.
    QTest::newRow("behind 2.5 s") << qint64(2500) << qint64(2);
    QTest::newRow("behind 3.5 s") << qint64(3500) << qint64(4);
    QTest::newRow("ahead 2.5 s") << qint64(-2500) << qint64(-2);
    // Truncation would give -1 here, so this row shows that the gap is really rounded.
    QTest::newRow("ahead 1.6 s") << qint64(-1600) << qint64(-2);
    QTest::newRow("level") << qint64(0) << qint64(0);
}

void RankingTest::timeGapIsWholeSecondsHalvesToEven()
{
    QFETCH(qint64, milliseconds);
    QFETCH(qint64, seconds);
    const RankingEntry entry(3, rider(1, 70.0), fromMilliseconds(milliseconds), 12.0, 1000.0, 9.0, 200);
    QVERIFY(entry.hasTimeDifference());
    // Compared as an optional, so a missing gap fails the comparison instead of being read.
    QCOMPARE(entry.timeGapSeconds(), std::optional<std::int64_t>(seconds));
    QCOMPARE(entry.rank(), 3);

    // This constructor takes no rank and no gaps. Both differences stay empty, distinct from a gap
    // of zero, and the rank reads -1.
    const RankingEntry withoutGap(rider(1, 70.0), 1000.0, 9.0, 200);
    QVERIFY(!withoutGap.timeGapSeconds());
    QVERIFY(!withoutGap.distanceDifference());
    QCOMPARE(withoutGap.rank(), -1);
}

void RankingTest::wattsPerKilogram_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("expected");
    QTest::newRow("70 kg") << 70.0 << 3.0;
    // 1 kg is the smallest weight in the table that gives a ratio, 210 / 1. Below it the answer is
    // -1.0, which also covers a weight that was not given and avoids dividing by zero.
    QTest::newRow("1 kg") << 1.0 << 210.0;
    QTest::newRow("under a kilogram") << 0.99 << -1.0;
    QTest::newRow("not given") << -1.0 << -1.0;
}

void RankingTest::wattsPerKilogram()
{
    QFETCH(double, weight);
    QFETCH(double, expected);
    QCOMPARE(RankingEntry(rider(1, weight), 0.0, 0.0, 210).wattsPerKilogram(), expected);
}

void RankingTest::entriesAreEqualByCompetitorGapAndDistance()
{
    const DurationType gap = fromMilliseconds(4000);
    // The equal entry below also has another rider weight, 60 instead of 70, and another distance
    // difference, 31 instead of 30; neither counts.
    const RankingEntry entry(2, rider(7, 70.0), gap, 30.0, 1500.0, 10.0, 250);
    // Rank, speed and power move every moment; they do not make another entry.
    QCOMPARE(entry, RankingEntry(5, rider(7, 60.0), gap, 31.0, 1500.0, 12.0, 180));
    QVERIFY(entry != RankingEntry(2, rider(8, 70.0), gap, 30.0, 1500.0, 10.0, 250));
    // Equality uses the exact gap, not the shown seconds: 4000 and 4100 ms both round to 4 s but
    // make different entries.
    QVERIFY(entry != RankingEntry(2, rider(7, 70.0), fromMilliseconds(4100), 30.0, 1500.0, 10.0, 250));
    QVERIFY(entry != RankingEntry(2, rider(7, 70.0), 1500.0, 10.0, 250));
    QVERIFY(entry != RankingEntry(2, rider(7, 70.0), gap, 30.0, 1500.5, 10.0, 250));
}

void RankingTest::rankingKeepsTheRiderAndTheOrder()
{
    const Competitor self(Competitor::selfId, QStringLiteral("Me"), 72.0, QDate(2026, 5, 1), Qt::blue, Competitor::Self);
    // The entries are expected back in the order given here; the checks by index below depend on
    // it.
    const Ranking ranking(self, {RankingEntry(1, rider(3, 70.0), 2000.0, 10.0, 300),
                                 RankingEntry(2, self, 1900.0, 9.0, 250), RankingEntry(3, rider(1, 80.0), 1800.0, 8.0, 200)});
    QCOMPARE(ranking.rider().id(), Competitor::selfId);
    QCOMPARE(ranking.entries().size(), std::size_t(3));
    QCOMPARE(ranking.entries()[0].competitor().id(), 3);
    QCOMPARE(ranking.entries()[2].competitor().id(), 1);
    // Carried through queued signals between the race thread and the ride view.
    const QVariant carried = QVariant::fromValue(ranking);
    // value() returns a copy that lives until the end of this statement, long enough for the
    // comparison.
    QCOMPARE(carried.value<Ranking>().entries()[1].competitor().name(), QStringLiteral("Me"));
}

QTEST_GUILESS_MAIN(RankingTest)
#include "tst_ranking.moc"
