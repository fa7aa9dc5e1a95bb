/*
 * Checks the lookup and interpolation of recorded race positions by time and by distance, and the
 * identity rules of RacePosition and Competitor. The position tests build short histories from the
 * helpers atMs() and position(), search or interpolate in them, and compare the resulting stamp
 * and distance. The time search is also compared with a plain bisection over uneven histories. The
 * distance search is run on whole lists and on iterator ranges, because a history of laps is
 * ordered by distance only within one lap.
 */
#include "model/competitor.h"
#include "model/raceposition.h"
#include "tests/support/manualclock.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using velorin::model::RacePosition;
using velorin::model::RacePositions;
using velorin::util::time::TimestampType;
using velorin::util::time::fromMilliseconds;
using velorin::util::time::timestampFromTicks;

namespace {

// Counts milliseconds from tick zero, so expected stamps can be compared for exact equality.
// Negative values give times before the first entry of a history.
TimestampType atMs(std::int64_t ms)
{
    return timestampFromTicks(0) + fromMilliseconds(ms);
}

// The longitude follows from the distance: 100 m lies at 6.001 degrees. An interpolated position
// can thus be checked against its own distance without a real track.
RacePosition position(std::int64_t ms, double distance, double altitude = 0.0, int power = 200, double speed = 8.0)
{
    return RacePosition(atMs(ms), distance, altitude, power, speed,
                        GeoPosition(distance, GeoPosition::noBearing, QGeoCoordinate(50.0, 6.0 + distance * 1e-5)));
}

} // namespace

class RacePositionTest : public QObject {
    Q_OBJECT

private slots:
    void findsPositionAtOrBeforeTime_data();
    void findsPositionAtOrBeforeTime();
    void findOnEmptyListIsEnd();
    void findsWhatABisectionFinds_data();
    void findsWhatABisectionFinds();

    void interpolatesByTime_data();
    void interpolatesByTime();
    void interpolationByDistanceMovesTimeInWholeMilliseconds();
    void interpolationByDistanceOutsideTheSpan_data();
    void interpolationByDistanceOutsideTheSpan();
    void interpolationBetweenEqualStampsStaysFinite();

    void positionAtDistance_data();
    void positionAtDistance();
    void positionAtDistanceOverARange();

    void equalityIgnoresValidFlag();
    void defaultPositionIsInvalid();

    void competitorsAreTheSameByIdAlone();
    void defaultCompetitorIsUnsetToday();
};

void RacePositionTest::findsPositionAtOrBeforeTime_data()
{
    // The expected value is the stamp of the entry found, not its index.
    QTest::addColumn<std::int64_t>("t");
    QTest::addColumn<std::int64_t>("expected");
    QTest::newRow("exact") << std::int64_t(1000) << std::int64_t(1000);
    QTest::newRow("between") << std::int64_t(1500) << std::int64_t(1000);
    // A time before the list gives the first entry, not end(), although that entry is later than
    // the time asked for.
    QTest::newRow("before the list") << std::int64_t(-1000) << std::int64_t(0);
    QTest::newRow("after the list") << std::int64_t(5000) << std::int64_t(2000);
    QTest::newRow("first exactly") << std::int64_t(0) << std::int64_t(0);
    QTest::newRow("last exactly") << std::int64_t(2000) << std::int64_t(2000);
}

void RacePositionTest::findsPositionAtOrBeforeTime()
{
    QFETCH(std::int64_t, t);
    QFETCH(std::int64_t, expected);
    const RacePositions positions{position(0, 10), position(1000, 20), position(2000, 30)};
    const auto found = velorin::model::findRacePositionAtOrBefore(positions, atMs(t));
    // Checked before the iterator is dereferenced below; QVERIFY leaves the function if it fails.
    QVERIFY(found != positions.end());
    QCOMPARE(found->timestamp(), atMs(expected));
}

void RacePositionTest::findOnEmptyListIsEnd()
{
    const RacePositions none;
    // An empty list has no first entry to fall back on, so the result is end() and must not be
    // dereferenced.
    QVERIFY(velorin::model::findRacePositionAtOrBefore(none, atMs(0)) == none.end());
}

// Histories whose pace is not even, so that the search starts beside its answer: every time
// from before the first entry to after the last, in steps that fall on, between and among
// equal entries, finds what a plain bisection finds.
void RacePositionTest::findsWhatABisectionFinds_data()
{
    QTest::addColumn<QList<std::int64_t>>("times");
    QTest::newRow("one entry") << QList<std::int64_t>{500};
    QTest::newRow("two entries") << QList<std::int64_t>{0, 3000};
    QTest::newRow("even pace") << QList<std::int64_t>{0, 1000, 2000, 3000, 4000, 5000, 6000};
    QTest::newRow("a pause at the start") << QList<std::int64_t>{0, 60000, 61000, 62000, 63000, 64000, 65000};
    QTest::newRow("a pause at the end") << QList<std::int64_t>{0, 250, 500, 750, 1000, 1250, 90000};
    QTest::newRow("bursts and gaps") << QList<std::int64_t>{0, 20, 40, 60, 5000, 5020, 5040, 30000, 30020, 30040, 30060};
    // Equal stamps have two answers. Asking for 1000 gives the first of the three, index 1, while
    // 1500 gives the last of them, index 3, as the entry just before 2000.
    QTest::newRow("equal stamps") << QList<std::int64_t>{0, 1000, 1000, 1000, 2000, 3000, 3000, 4000};
    QTest::newRow("all equal") << QList<std::int64_t>{700, 700, 700, 700};
    // Long enough for the search to widen over many entries from where it starts: 150
    // entries at one pace, then 150 at another.
    const auto twoPaces = [](std::int64_t firstMs, std::int64_t thenMs) {
        QList<std::int64_t> times;
        // Both formulas meet at entry 149. With 20 and 1000, entry 149 is at 2980 ms, entry 150 at
        // 3980 ms and the last, entry 299, at 152980 ms.
        for (int i = 0; i < 300; ++i)
            times << (i < 150 ? i * firstMs : 149 * firstMs + (i - 149) * thenMs);
        return times;
    };
    QTest::newRow("fast, then slow") << twoPaces(20, 1000);
    QTest::newRow("slow, then fast") << twoPaces(1000, 20);
}

void RacePositionTest::findsWhatABisectionFinds()
{
    QFETCH(QList<std::int64_t>, times);
    // Each entry gets its own index as distance, since size() is read before the entry is added.
    RacePositions positions;
    for (const std::int64_t ms : times)
        positions.push_back(position(ms, double(positions.size())));
    // The reference answer: the first entry with exactly this stamp, otherwise the last entry
    // before it, otherwise the first entry. It needs the stamps in ascending order, as the rows
    // above give them.
    const auto bisection = [&positions](TimestampType t) {
        const auto notEarlier = std::lower_bound(positions.begin(), positions.end(), t,
            [](const RacePosition& p, TimestampType value) { return p.timestamp() < value; });
        if (notEarlier != positions.end() && notEarlier->timestamp() == t)
            return notEarlier;
        // With nothing earlier, stepping back from begin() would leave the list, so the first
        // entry is returned.
        return notEarlier == positions.begin() ? notEarlier : notEarlier - 1;
    };
    // The stamps in the table are multiples of 10 ms and so is the start, so the 10 ms steps hit
    // every stamp exactly as well as times between them. The list must not be empty, because
    // front() and back() are read here.
    for (std::int64_t ms = times.front() - 1500; ms <= times.back() + 1500; ms += 10) {
        const TimestampType t = atMs(ms);
        const auto found = velorin::model::findRacePositionAtOrBefore(positions, t);
        // Tested by hand instead of with QCOMPARE, so that a failure names the time and both
        // indexes.
        if (found != bisection(t))
            QFAIL(qPrintable(QStringLiteral("at %1 ms: entry %2 instead of %3")
                                 .arg(ms)
                                 .arg(found - positions.begin())
                                 .arg(bisection(t) - positions.begin())));
    }
}

void RacePositionTest::interpolatesByTime_data()
{
    QTest::addColumn<std::int64_t>("t");
    QTest::addColumn<bool>("validB");
    QTest::addColumn<std::int64_t>("timestamp");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<int>("power");

    // Distance and altitude are interpolated, but power is taken over from a: halfway between 150
    // and 300 W it stays 150, not 225.
    QTest::newRow("halfway") << std::int64_t(1000) << true << std::int64_t(1000) << 110.0 << 11.0 << 150;
    QTest::newRow("quarter") << std::int64_t(500) << true << std::int64_t(500) << 105.0 << 10.5 << 150;
    // Beyond the span nothing is extrapolated. The whole of b is returned, its power and speed
    // included.
    QTest::newRow("after b gives b") << std::int64_t(3000) << true << std::int64_t(2000) << 120.0 << 12.0 << 300;
    QTest::newRow("before a gives a") << std::int64_t(-1000) << true << std::int64_t(0) << 100.0 << 10.0 << 150;
    QTest::newRow("missing b gives a") << std::int64_t(1000) << false << std::int64_t(0) << 100.0 << 10.0 << 150;
}

void RacePositionTest::interpolatesByTime()
{
    QFETCH(std::int64_t, t);
    QFETCH(bool, validB);
    QFETCH(std::int64_t, timestamp);
    QFETCH(double, distance);
    QFETCH(double, altitude);
    QFETCH(int, power);

    const RacePosition a = position(0, 100.0, 10.0, 150, 7.0);
    // A default-constructed position is invalid and stands for a missing neighbour.
    const RacePosition b = validB ? position(2000, 120.0, 12.0, 300, 9.0) : RacePosition();
    const RacePosition result = RacePosition::interpolateAtTime(a, b, atMs(t));
    QVERIFY(result.isValid());
    QCOMPARE(result.timestamp(), atMs(timestamp));
    QCOMPARE(result.distance(), distance);
    QCOMPARE(result.altitude(), altitude);
    QCOMPARE(result.power(), power);
    // Speed must come from the same end as power: 150 W belongs to a with 7.0, and 300 W to b with
    // 9.0.
    QCOMPARE(result.speed(), power == 150 ? 7.0 : 9.0);
}

void RacePositionTest::interpolationByDistanceMovesTimeInWholeMilliseconds()
{
    const RacePosition a = position(0, 100.0);
    const RacePosition b = position(1000, 103.0);
    // 101 lies one third of the way from 100 to 103, so the stamp moves by a third of 1000 ms.
    const RacePosition result = RacePosition::interpolateAtDistance(a, b, 101.0);
    // A third of a second is 333 ms, not 333.33.
    QCOMPARE(result.timestamp(), atMs(333));
    QCOMPARE(result.distance(), 101.0);
    // The geographic position has to move along with the distance. Its longitude is compared with
    // a small tolerance, since interpolating need not give the last bits of the direct formula.
    QCOMPARE(result.geoPosition().distance(), 101.0);
    QVERIFY(std::abs(result.geoPosition().longitude() - (6.0 + 101.0 * 1e-5)) < 1e-9);
}

void RacePositionTest::interpolationByDistanceOutsideTheSpan_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("validB");
    QTest::addColumn<double>("distance");
    // A distance outside the span gives the nearer end: 90 gives a at 100, and 130 gives b at 110.
    QTest::newRow("before a") << 90.0 << true << 100.0;
    QTest::newRow("beyond b") << 130.0 << true << 110.0;
    QTest::newRow("missing b") << 105.0 << false << 100.0;
}

void RacePositionTest::interpolationByDistanceOutsideTheSpan()
{
    QFETCH(double, x);
    QFETCH(bool, validB);
    QFETCH(double, distance);
    const RacePosition b = validB ? position(1000, 110.0) : RacePosition();
    QCOMPARE(RacePosition::interpolateAtDistance(position(0, 100.0), b, x).distance(), distance);
}

void RacePositionTest::interpolationBetweenEqualStampsStaysFinite()
{
    // Both stamps are equal, so the time span is zero and a plain division would give 0/0, which
    // is not a number. The test leaves open which distance comes out, as long as it lies between
    // the two ends.
    const RacePosition a = position(1000, 100.0);
    const RacePosition b = position(1000, 105.0);
    const RacePosition byTime = RacePosition::interpolateAtTime(a, b, atMs(1000));
    QVERIFY(std::isfinite(byTime.distance()));
    QVERIFY(byTime.distance() >= 100.0 && byTime.distance() <= 105.0);

    // The same case for distances: two seconds pass without movement, so the distance span is
    // zero. Any stamp from 1000 to 3000 ms is accepted.
    const RacePosition still = position(3000, 100.0);
    const RacePosition byDistance = RacePosition::interpolateAtDistance(a, still, 100.0);
    QVERIFY(std::isfinite(byDistance.distance()));
    QVERIFY(byDistance.timestamp() >= atMs(1000) && byDistance.timestamp() <= atMs(3000));
}

void RacePositionTest::positionAtDistance_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<std::int64_t>("timestamp");
    QTest::addColumn<double>("distance");
    // The entries at 1000 and 2000 ms both stand at 110, and the later one is taken.
    QTest::newRow("equal distances take the later") << 110.0 << std::int64_t(2000) << 110.0;
    // 115 is halfway from 110 at 2000 ms to 120 at 3000 ms, hence 2500 ms. The stretch starts at
    // the later of the two equal entries.
    QTest::newRow("interpolated") << 115.0 << std::int64_t(2500) << 115.0;
    QTest::newRow("before the list") << 50.0 << std::int64_t(0) << 100.0;
    QTest::newRow("beyond the list") << 200.0 << std::int64_t(3000) << 120.0;
    QTest::newRow("at the last") << 120.0 << std::int64_t(3000) << 120.0;
}

void RacePositionTest::positionAtDistance()
{
    QFETCH(double, x);
    QFETCH(std::int64_t, timestamp);
    QFETCH(double, distance);
    const RacePositions positions{position(0, 100.0), position(1000, 110.0), position(2000, 110.0),
                                  position(3000, 120.0)};
    const RacePosition result = velorin::model::positionAtDistance(positions, x);
    QVERIFY(result.isValid());
    QCOMPARE(result.timestamp(), atMs(timestamp));
    QCOMPARE(result.distance(), distance);
}

void RacePositionTest::positionAtDistanceOverARange()
{
    // Unlike a distance off either end of a filled list, an empty list gives an invalid position,
    // so callers have to ask isValid().
    QVERIFY(!velorin::model::positionAtDistance(RacePositions{}, 10.0).isValid());

    // A loop history restarts at 0; a search over one lap must stay inside that lap.
    const RacePositions laps{position(0, 900.0), position(1000, 990.0), position(1100, 0.0), position(2000, 80.0),
                             position(3000, 170.0)};
    // 125 is halfway between 80 at 2000 ms and 170 at 3000 ms, which gives 2500 ms.
    const RacePosition secondLap = velorin::model::positionAtDistance(laps.begin() + 2, laps.end(), 125.0);
    QCOMPARE(secondLap.timestamp(), atMs(2500));
    // The end is exclusive, so this range holds only the entries at 900 and 990. 945 is halfway
    // between them, at 500 ms.
    const RacePosition firstLap = velorin::model::positionAtDistance(laps.begin(), laps.begin() + 2, 945.0);
    QCOMPARE(firstLap.timestamp(), atMs(500));
    QVERIFY(!velorin::model::positionAtDistance(laps.begin() + 2, laps.begin() + 2, 10.0).isValid());
}

void RacePositionTest::equalityIgnoresValidFlag()
{
    const RacePosition p = position(1000, 100.0, 5.0, 200, 8.0);
    // Interpolating a position with itself must give back an equal one.
    const RacePosition copy = RacePosition::interpolate(p, p, 0.0, {});
    QCOMPARE(copy, p);
    QVERIFY(p != position(1000, 100.0, 5.0, 201, 8.0));
    // Distances are compared with a tolerance: a change of 1e-6 at 100 m counts as different,
    // while the relative 1e-14 in the next check does not.
    QVERIFY(p != position(1000, 100.0 + 1e-6, 5.0, 200, 8.0));
    QVERIFY(p == position(1000, 100.0 * (1.0 + 1e-14), 5.0, 200, 8.0));
    QVERIFY(p != position(1001, 100.0, 5.0, 200, 8.0));

    // Same numbers, one made by the constructor and one not: still equal.
    const RacePosition zero(atMs(0), 0.0, 0.0, 0, 0.0, GeoPosition());
    QVERIFY(zero.isValid());
    // Since an invalid position can equal a valid one, comparing with RacePosition() is no
    // replacement for isValid().
    QCOMPARE(RacePosition(), zero);
}

void RacePositionTest::defaultPositionIsInvalid()
{
    const RacePosition none;
    QVERIFY(!none.isValid());
    QCOMPARE(none.distance(), 0.0);
    QVERIFY(!none.geoPosition().isValid());
    // The with functions return a changed copy, as the constant original shows. Setting a stamp
    // does not make an invalid position valid.
    QVERIFY(none.withDistance(5.0).distance() == 5.0);
    QVERIFY(!none.withTimestamp(atMs(5)).isValid());
}

void RacePositionTest::competitorsAreTheSameByIdAlone()
{
    // The first two share only the id, while the third shares everything but the id with the
    // first. Together they show that no other field takes part in the comparison.
    const Competitor a(1, "Anna", 60.0, QDate(2026, 3, 1), Qt::red, Competitor::Recorded);
    const Competitor b(1, "Bea", 70.0, QDate(2026, 4, 1), Qt::blue, Competitor::Live);
    const Competitor c(2, "Anna", 60.0, QDate(2026, 3, 1), Qt::red, Competitor::Recorded);
    QVERIFY(a == b);
    QVERIFY(a != c);
    QVERIFY(a < c && !(c < a));

    std::map<Competitor, int> byCompetitor;
    byCompetitor[a] = 1;
    // The map finds the existing key because both have id 1. Only the mapped value is replaced;
    // the stored key stays the first competitor, so the name is still Anna.
    byCompetitor[b] = 2;
    QCOMPARE(byCompetitor.size(), std::size_t(1));
    QCOMPARE(byCompetitor.begin()->first.name(), QString("Anna"));

    const Competitor coach = Competitor(Competitor::coachPacerId, "Coach 200W", 70.0, QDate(2026, 1, 1),
                                        QColor("orange"), Competitor::CoachPacer)
                                 .withPower(200);
    QCOMPARE(coach.power(), 200);
    QVERIFY(coach.isCoach());
    // Power is no constructor argument and stays 0 unless withPower() sets it.
    QCOMPARE(a.power(), 0);
}

void RacePositionTest::defaultCompetitorIsUnsetToday()
{
    // Noon UTC makes the date 14 July in UTC and in any zone less than twelve hours away, so the
    // expected date does not hang on the machine's time zone. The clock is declared before the
    // override and so outlives it.
    velorin::test::ManualClock clock(
        velorin::util::time::fromDateTime(QDateTime(QDate(2026, 7, 14), QTime(12, 0), Qt::UTC)));
    const velorin::util::time::ClockOverride override(clock);
    // Must come after the override, because the default date is today's date at construction.
    const Competitor unset;
    QVERIFY(!unset.hasType());
    QCOMPARE(unset.type(), int(Competitor::Unset));
    QCOMPARE(unset.id(), 0);
    // -1.0 means that no weight is known; 0 is not used for that.
    QCOMPARE(unset.weight(), -1.0);
    QCOMPARE(unset.colour(), QColor(Qt::black));
    QCOMPARE(unset.date(), QDate(2026, 7, 14));
}

QTEST_GUILESS_MAIN(RacePositionTest)
#include "tst_raceposition.moc"
