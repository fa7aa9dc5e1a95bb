/*
 * Checks how the linear and the loop race state turn recorded positions into a ranking around the
 * rider. Each test builds a state on a straight route, gives it histories through setRacePositions
 * or addRacePosition, asks for a ranking at one moment and compares order, rank and gaps. A linear
 * ranking numbers its rows, while a loop ranking gives rank -1 and orders by who is ahead or
 * behind around the lap. Gaps come from one reference competitor's history and are then expressed
 * relative to the rider, negative for those ahead. The tests share no state, so each one can be
 * run or changed alone.
 */
#include "model/course.h"
#include "ride/linearracestate.h"
#include "ride/loopracestate.h"
#include "tests/ride/racefixture.h"

#include <QTest>

#include <cmath>

using namespace racefixture;
using velorin::model::Course;
using velorin::ride::LinearRaceState;
using velorin::ride::LoopRaceState;
using velorin::util::time::DurationType;

namespace {

// Returns a reference into the ranking, so the ranking has to outlive it. A competitor who is not
// listed yields a default entry instead of a failure; the static keeps that reference valid after
// the return.
const RankingEntry& entryOf(const Ranking& ranking, const Competitor& c)
{
    for (const auto& entry : ranking.entries()) {
        if (entry.competitor() == c)
            return entry;
    }
    static const RankingEntry none;
    return none;
}

} // namespace

class RaceRankerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for
    // the test it is named after. Renaming one of such a pair means renaming the other.
    void linearWindowAroundTheRider_data();
    void linearWindowAroundTheRider();
    void linearGapsAreReadFromTheReferenceHistory();
    void finishedCompetitorsRankFirstByFinishTime();
    void entriesBeyondTheReferenceHaveNoGaps();
    void finishersAreTimedByTheFinishWhereverTheyRodeOn_data();
    void finishersAreTimedByTheFinishWhereverTheyRodeOn();
    void noRankingWithoutTheRider();

    void loopOrdersAroundTheRider();
    void loopReferenceNeedsAKnownPassage();
    void loopWindowKeepsTheRiderInTheMiddle();
    void loopRankerSetFollowsTheState();
};

// The window is at most eleven rows, five either side of the rider, and shifts instead of
// shrinking at the ends of the field. Place 18 of 20 would reach to 23, so the window moves up to
// 10 to 20; place 3 gives 1 to 11. Place 15 of 20 and place 6 of 12 are the limits where the
// centred window just fits. A field of eight is shown whole.
void RaceRankerTest::linearWindowAroundTheRider_data()
{
    QTest::addColumn<int>("fieldSize");
    QTest::addColumn<int>("riderPlace");
    QTest::addColumn<int>("firstRank");
    QTest::addColumn<int>("lastRank");
    QTest::newRow("rider in the middle") << 20 << 10 << 5 << 15;
    QTest::newRow("rider near the end") << 20 << 18 << 10 << 20;
    QTest::newRow("rider sixth from last") << 20 << 15 << 10 << 20;
    QTest::newRow("rider near the front") << 20 << 3 << 1 << 11;
    QTest::newRow("rider sixth") << 12 << 6 << 1 << 11;
    QTest::newRow("few riders") << 8 << 5 << 1 << 8;
    QTest::newRow("rider alone") << 1 << 1 << 1 << 1;
}

void RaceRankerTest::linearWindowAroundTheRider()
{
    QFETCH(int, fieldSize);
    QFETCH(int, riderPlace);
    QFETCH(int, firstRank);
    QFETCH(int, lastRank);

    // The route is longer than the course, and every distance in the test stays below the 40000 m
    // finish, so nobody is ranked by finish time here.
    const RealLifeVideo route = straightRoute(50000.0);
    LinearRaceState state(route, Course::part(0.0, 40000.0));
    const std::int64_t now = 1000'000;
    // Place p is 10000 - 100 p metres along; everyone started at 0 m.
    for (int place = 1; place <= fieldSize; ++place) {
        const double distance = 10000.0 - 100.0 * place;
        // The rider takes one of the places himself, so the field keeps exactly fieldSize
        // competitors and the recorded one of that number is left out.
        const Competitor c = place == riderPlace ? rider() : recorded(place);
        state.setRacePositions(c, {position(0, 0.0), position(now, distance)});
    }

    const Ranking ranking = state.ranking(rider(), atMs(now));
    QCOMPARE(ranking.rider(), rider());
    const auto& entries = ranking.entries();
    // QCOMPARE leaves the test when it fails, so a window of the wrong size never gets as far as
    // the indexing below.
    QCOMPARE(int(entries.size()), lastRank - firstRank + 1);
    for (int i = 0; i < int(entries.size()); ++i) {
        QCOMPARE(entries[i].rank(), firstRank + i);
        // Distance follows from rank by the rule that placed the field: rank 5 must be at 9500 m.
        // This catches rows that are numbered correctly but hold the wrong competitor.
        QCOMPARE(entries[i].distance(), 10000.0 - 100.0 * (firstRank + i));
    }
    const RankingEntry& self = entryOf(ranking, rider());
    QCOMPARE(self.rank(), riderPlace);
    // The rider is zero from himself in each row of the data, even when he is alone. Comparing
    // with an optional makes a missing value fail the test instead of being dereferenced.
    QCOMPARE(self.timeDifference(), std::optional<DurationType>(DurationType::zero()));
}

// A leads and is the reference. The time gap of a row is how long ago A was at that row's
// distance, less the same figure for the rider.
void RaceRankerTest::linearGapsAreReadFromTheReferenceHistory()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, Course::part(0.0, 10000.0));
    const Competitor a = recorded(1);
    const Competitor b = recorded(2);
    state.setRacePositions(a, {position(0, 0.0), position(60000, 600.0), position(80000, 800.0),
                               position(100000, 1000.0)});
    // B's single stretch passes 800 m at no time, so only A's history can time both the rider and
    // B.
    state.setRacePositions(b, {position(0, 0.0), position(100000, 600.0)});
    state.setRacePositions(rider(), {position(0, 0.0), position(100000, 800.0, 8.0, 250)});

    const Ranking ranking = state.ranking(rider(), atMs(100000));
    const auto& entries = ranking.entries();
    QCOMPARE(entries.size(), std::size_t(3));
    QCOMPARE(entries[0].competitor(), a);
    QCOMPARE(entries[1].competitor(), rider());
    QCOMPARE(entries[2].competitor(), b);

    // A passed the rider's 800 m 20 s ago and B's 600 m 40 s ago.
    QCOMPARE(*entries[0].timeDifference(), -seconds(20));
    // Differences are the rider's value minus the other's: 800 - 1000 = -200 for A ahead, 800 -
    // 600 = 200 for B behind.
    QCOMPARE(*entries[0].distanceDifference(), -200.0);
    QCOMPARE(*entries[1].timeDifference(), DurationType::zero());
    QCOMPARE(*entries[1].distanceDifference(), 0.0);
    QCOMPARE(entries[1].power(), 250);
    // B is 40 s behind A and the rider 20 s, which leaves 40 - 20 = 20 s between them.
    QCOMPARE(*entries[2].timeDifference(), seconds(20));
    QCOMPARE(*entries[2].distanceDifference(), 200.0);
    QCOMPARE(entries[2].timeGapSeconds(), std::optional<std::int64_t>(20));
}

// The finish is the end of the course at 10000 m, not the end of the 20000 m route. Both finishers
// stand at the same distance, so only their finish times, 3580 s and 3600 s, can order them.
void RaceRankerTest::finishedCompetitorsRankFirstByFinishTime()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, Course::part(0.0, 10000.0));
    const Competitor slower = recorded(1);
    const Competitor faster = recorded(2);
    state.setRacePositions(slower, {position(0, 0.0), position(3600'000, 10000.0)});
    // The sample at 9000 m gives the reference a known time at the rider's distance: 4000 - 3240 =
    // 760 s.
    state.setRacePositions(faster, {position(0, 0.0), position(3240'000, 9000.0), position(3580'000, 10000.0)});
    state.setRacePositions(rider(), {position(0, 0.0), position(4000'000, 9000.0)});

    Ranking ranking = state.ranking(rider(), atMs(4000'000));
    QCOMPARE(ranking.entries().size(), std::size_t(3));
    QCOMPARE(ranking.entries()[0].competitor(), faster);
    QCOMPARE(ranking.entries()[1].competitor(), slower);
    QCOMPARE(ranking.entries()[2].competitor(), rider());
    // The rider is timed against the reference's history; the finishers by finish time.
    QCOMPARE(*entryOf(ranking, faster).timeDifference(), -seconds(760));
    // The slower one finished 20 s after the reference, and the rider is 760 s behind it: 20 - 760
    // = -740.
    QCOMPARE(*entryOf(ranking, slower).timeDifference(), -seconds(740));

    // Everyone through: the window's last has finished, so its first is the reference.
    state.setRacePositions(rider(), {position(0, 0.0), position(3700'000, 10000.0)});
    ranking = state.ranking(rider(), atMs(4000'000));
    QCOMPARE(ranking.entries()[2].competitor(), rider());
    // With all three finished the gaps are plain differences of finish times, 3580 - 3700 and 3600
    // - 3700, although the ranking is asked for 300 s after the rider came in.
    QCOMPARE(*entryOf(ranking, faster).timeDifference(), -seconds(120));
    QCOMPARE(*entryOf(ranking, slower).timeDifference(), -seconds(100));
    QCOMPARE(*entryOf(ranking, slower).distanceDifference(), 0.0);
}

// A reference must have a known time at the distance of the window's last row. The first row that
// has one is used, and rows ahead of it stay in the ranking without a gap.
void RaceRankerTest::entriesBeyondTheReferenceHaveNoGaps()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, Course::part(0.0, 10000.0));
    const Competitor joiner = live(1);
    const Competitor b = recorded(2);
    state.setRacePositions(joiner, {position(0, 5000.0), position(100000, 6000.0)});
    state.setRacePositions(rider(), {position(0, 0.0), position(50000, 3000.0), position(100000, 5500.0)});
    state.setRacePositions(b, {position(0, 0.0), position(100000, 3000.0)});

    Ranking ranking = state.ranking(rider(), atMs(100000));
    // The live rider joined at 5000 m: it never passed B's 3000 m, so the rider is the reference.
    QVERIFY(!entryOf(ranking, joiner).hasTimeDifference());
    QCOMPARE(*entryOf(ranking, rider()).timeDifference(), DurationType::zero());
    // The rider was at B's 3000 m at 50 s, and the ranking is at 100 s.
    QCOMPARE(*entryOf(ranking, b).timeDifference(), seconds(50));
    // Having no gap does not cost the live rider his place, which comes from distance alone.
    QCOMPARE(entryOf(ranking, joiner).rank(), 1);

    // A rider who started further on than the last row cannot be the reference; nobody is
    // then timed relative to the rider.
    state.removeCompetitor(joiner);
    // He starts at 4000 m, beyond B's 3000 m, so his history holds no time for the last row.
    state.setRacePositions(rider(), {position(0, 4000.0), position(100000, 7000.0)});
    ranking = state.ranking(rider(), atMs(100000));
    QCOMPARE(ranking.entries().size(), std::size_t(2));
    for (const auto& entry : ranking.entries()) {
        // Even the rider's own row has no difference here, where it would otherwise be zero.
        QVERIFY(!entry.hasTimeDifference());
        QVERIFY(!entry.distanceDifference().has_value());
    }
}

// The rows vary only where each one is at the time of the ranking, 30 s or more after both have
// crossed the line; the expected result is the same for all of them.
void RaceRankerTest::finishersAreTimedByTheFinishWhereverTheyRodeOn_data()
{
    QTest::addColumn<double>("coachAfterFinish");   // where the coach is at the ranking, metres
    QTest::addColumn<double>("riderAfterFinish");
    QTest::newRow("the coach rides on beyond the rider") << 2300.0 << 2001.0;
    QTest::newRow("the rider rides on beyond the coach") << 2001.0 << 2300.0;
    QTest::newRow("both just over the line") << 2001.0 << 2001.0;
}

// The rider crosses the finish 30 s before the coach. Past the line the coach rides on to the
// route's end, and a rider may roll on too: after the finish the order and the gaps are those
// of the finish times, never of how far each went on.
void RaceRankerTest::finishersAreTimedByTheFinishWhereverTheyRodeOn()
{
    QFETCH(double, coachAfterFinish);
    QFETCH(double, riderAfterFinish);
    const RealLifeVideo route = straightRoute(5000.0);
    LinearRaceState state(route, Course::part(0.0, 2000.0));
    const Competitor pacer = coach(200);
    for (int second = 0; second <= 300; second += 10) {
        // These speeds put the rider at the 2000 m line at 299 s and the coach there at 330 s. At
        // the loop's last sample the rider is already past it, at about 2007 m, and the coach is
        // still at about 1818 m.
        state.addRacePosition(rider(), position(second * 1000, second * 2000.0 / 299.0));
        state.addRacePosition(pacer, position(second * 1000, second * 2000.0 / 330.0));
    }
    // This sample just over the line fixes the coach's finish near 331 s. Without it his next one
    // would be at 360 s, and a crossing read between the two would depend on how far he rode on.
    state.addRacePosition(pacer, position(331'000, 2001.0));
    state.addRacePosition(rider(), position(360'000, riderAfterFinish));
    state.addRacePosition(pacer, position(360'000, coachAfterFinish));

    const Ranking ranking = state.ranking(rider(), atMs(360'000));
    QCOMPARE(ranking.entries().size(), std::size_t(2));
    QCOMPARE(ranking.entries()[0].competitor(), rider());
    QCOMPARE(ranking.entries()[1].competitor(), pacer);
    const RankingEntry& behind = entryOf(ranking, pacer);
    QVERIFY(behind.hasTimeDifference());
    // The duration counts ten million to the second.
    const double gapSeconds = double(behind.timeDifference()->count()) / 1e7;
    // The crossings fall between samples, so the gap is held to a range around 31 s instead of an
    // exact value.
    QVERIFY2(gapSeconds > 29.0 && gapSeconds < 32.0, qPrintable(QString::number(gapSeconds)));
    // Both count as being at the finish, so no distance separates them, even with one at 2300 m
    // and the other at 2001 m.
    QCOMPARE(*behind.distanceDifference(), 0.0);
    QCOMPARE(*entryOf(ranking, rider()).timeDifference(), DurationType::zero());
    QCOMPARE(*entryOf(ranking, rider()).distanceDifference(), 0.0);
}

// An empty state and a state holding only others both give an empty ranking, on a linear course
// and on a loop. An empty linear ranking still names the rider it was asked for.
void RaceRankerTest::noRankingWithoutTheRider()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, Course::part(0.0, 10000.0));
    QVERIFY(state.ranking(rider(), atMs(0)).entries().empty());
    QCOMPARE(state.ranking(rider(), atMs(0)).rider().name(), QString("Me"));

    state.setRacePositions(recorded(1), {position(0, 0.0), position(1000, 10.0)});
    QVERIFY(state.ranking(rider(), atMs(1000)).entries().empty());

    LoopRaceState loop(straightRoute(1000.0), fastestLapPacer());
    QVERIFY(loop.ranking(rider(), atMs(0)).entries().empty());
    loop.addRacePosition(live(1), position(0, 10.0));
    QVERIFY(loop.ranking(rider(), atMs(0)).entries().empty());
}

// On a loop the raw distance does not give the order: A, at 100 m, is ahead of the rider at 900 m
// because the shorter way round the 1000 m lap leads over the line.
void RaceRankerTest::loopOrdersAroundTheRider()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    const Competitor a = live(1);
    const Competitor b = live(2);
    // A crossed the line at 12.5 s and is 100 m into its new lap.
    state.addRacePosition(a, position(0, 500.0, 40.0));
    state.addRacePosition(a, position(10000, 900.0, 40.0));
    // A covers the 200 m from 900 m to 100 m in 5 s, which is 40 m/s and matches the speed given.
    state.addRacePosition(a, position(15000, 100.0, 40.0));
    state.addRacePosition(rider(), position(0, 880.0));
    state.addRacePosition(rider(), position(15000, 900.0));
    state.addRacePosition(b, position(0, 690.0));
    state.addRacePosition(b, position(15000, 700.0));

    const Ranking ranking = state.ranking(rider(), atMs(15000));
    const auto& entries = ranking.entries();
    QCOMPARE(entries.size(), std::size_t(3));
    QCOMPARE(entries[0].competitor(), a);
    QCOMPARE(entries[1].competitor(), rider());
    QCOMPARE(entries[2].competitor(), b);
    for (const auto& entry : entries)
        QCOMPARE(entry.rank(), -1);

    // Across the line A's 100 m counts as 1100 m: 900 - 1100 = -200.
    QCOMPARE(*entries[0].distanceDifference(), -200.0);
    QCOMPARE(*entries[2].distanceDifference(), 200.0);
    // This tests the sign bit, since -0.0 and 0.0 compare equal: a difference of -0.0 passes here
    // and 0.0 would not.
    QVERIFY(std::signbit(*entries[1].distanceDifference()));
    // A was at the rider's 900 m 5 s ago and at B's 700 m 10 s ago.
    QCOMPARE(*entries[0].timeDifference(), -seconds(5));
    QCOMPARE(*entries[1].timeDifference(), DurationType::zero());
    // B is 10 s behind A and the rider 5 s, so B is 5 s behind the rider.
    QCOMPARE(*entries[2].timeDifference(), seconds(5));
}

// The newcomer is ahead across the line but has only been seen between 50 m and 100 m, so it
// cannot time B at 700 m. The rider becomes the reference and the newcomer keeps its row without a
// gap.
void RaceRankerTest::loopReferenceNeedsAKnownPassage()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    const Competitor newcomer = live(1);
    const Competitor b = live(2);
    state.addRacePosition(newcomer, position(0, 50.0));
    state.addRacePosition(newcomer, position(15000, 100.0));
    state.addRacePosition(rider(), position(0, 600.0));
    state.addRacePosition(rider(), position(15000, 900.0));
    state.addRacePosition(b, position(0, 690.0));
    state.addRacePosition(b, position(15000, 700.0));

    const Ranking ranking = state.ranking(rider(), atMs(15000));
    const auto& entries = ranking.entries();
    QCOMPARE(entries.size(), std::size_t(3));
    QCOMPARE(entries[0].competitor(), newcomer);
    QVERIFY(!entries[0].hasTimeDifference());
    QCOMPARE(*entries[1].timeDifference(), DurationType::zero());
    // The rider went from 600 m to 900 m in 15 s, so he was at B's 700 m at 5 s, 10 s before the
    // ranking.
    QCOMPARE(*entries[2].timeDifference(), seconds(10));
    QCOMPARE(*entries[2].distanceDifference(), 200.0);
    for (const auto& entry : entries)
        QCOMPARE(entry.rank(), -1);
}

void RaceRankerTest::loopWindowKeepsTheRiderInTheMiddle()
{
    LoopRaceState state(straightRoute(1500.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    state.addRacePosition(rider(), position(0, 300.0));
    // The others stand 100 m apart, starting 110 m ahead of the rider. Numbers 1 to 7 are less
    // than half a lap ahead; 8 to 14 are nearer from behind, with 12 to 14 wrapped past the line
    // to 10, 110 and 210 m.
    for (int i = 1; i < 15; ++i)
        state.addRacePosition(live(i), position(0, std::fmod(310.0 + 100.0 * i, 1500.0)));

    const Ranking ranking = state.ranking(rider(), atMs(0));
    const auto& entries = ranking.entries();
    // Of the fifteen riders, the four farthest from the rider either way, numbers 6 to 9, are left
    // out.
    QCOMPARE(entries.size(), std::size_t(11));
    QCOMPARE(entries[5].competitor(), rider());
    // Up to half a lap ahead before the rider, nearest last; up to half a lap behind after it,
    // across the line and nearest first.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(entries[i].competitor(), live(5 - i));
    // Row 6 is number 14, 90 m behind at 210 m; row 10 is number 10, at 1310 m and so 490 m
    // behind.
    for (int i = 6; i < 11; ++i)
        QCOMPARE(entries[i].competitor(), live(20 - i));
    for (const auto& entry : entries)
        QCOMPARE(entry.rank(), -1);
}

void RaceRankerTest::loopRankerSetFollowsTheState()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    state.addRacePosition(rider(), position(0, 500.0));
    // The recorded and the live competitor are both made with number 1 and still count as two, so
    // the number alone does not identify a competitor.
    state.setRacePositions(recorded(1), {position(0, 0.0), position(100000, 1000.0)});
    state.addRacePosition(live(1), position(0, 400.0));
    QCOMPARE(state.ranking(rider(), atMs(0)).entries().size(), std::size_t(3));

    state.removeCompetitor(live(1));
    QCOMPARE(state.ranking(rider(), atMs(0)).entries().size(), std::size_t(2));

    // The replacement is still found below through recorded(1), so a new name leaves it equal to
    // the old competitor.
    state.replaceCompetitor(recorded(1), competitor(1, Competitor::Recorded, "Renamed"));
    const Ranking ranking = state.ranking(rider(), atMs(0));
    QCOMPARE(entryOf(ranking, recorded(1)).competitor().name(), QString("Renamed"));
}

// Runs the tests with a core application and no GUI. The moc file has to be included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RaceRankerTest)
#include "tst_raceranker.moc"
