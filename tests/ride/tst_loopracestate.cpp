/*
 * Drives a LoopRaceState over a 1000 m loop with hand-written positions and checks the histories,
 * lap starts and lap times that come out. Updates enter through addRacePosition one at a time, or
 * through setRacePositions as a whole ride. A drop in distance near the line marks a new lap,
 * whose crossing time is interpolated between the two updates around it. The rider's laps feed the
 * fastest lap, which the state stores as the history of the pacer given to its constructor. The
 * query tests then ask for positions at race times, which for the pacer and for recorded rides
 * have to be folded back onto one stored lap. Tests that time the rider's laps or replay a ride
 * set the start time before adding positions.
 */
#include "ride/loopracestate.h"
#include "tests/ride/racefixture.h"
#include "tests/support/logcapture.h"

#include <QLoggingCategory>
#include <QTest>

using namespace racefixture;
using velorin::model::CompetitorRacePosition;
using velorin::model::RacePositions;
using velorin::ride::LoopRaceState;
using velorin::util::time::DurationType;

namespace {

// Reduces a history to its distances so that one QCOMPARE checks the number, order and values of
// its entries against a literal list. The comparison is exact, so expected distances have to be
// values the state stores unchanged, such as the updates themselves or the 0.0 of a crossing.
std::vector<double> distancesOf(const RacePositions& positions)
{
    std::vector<double> result;
    for (const auto& p : positions)
        result.push_back(p.distance());
    return result;
}

// Has to stay in step with the text the state logs: recordedLapTime looks it up in the captured
// log and expects it in the rows without a lap time, and not in the others.
const auto lapTimeWarning = "Unable to determine lap time for recorded competitor, defaulting to MAX_VALUE";

using Points = std::vector<std::pair<std::int64_t, double>>;

} // namespace

// Lets QTest keep Points values in its data tables, which go through QVariant. The macro has to
// stand at global scope, outside the unnamed namespace, and the alias also hides the comma in
// std::pair, which the preprocessor would take for a second macro argument.
Q_DECLARE_METATYPE(Points)

class LoopRaceStateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void secondPositionBehindTheFirstStartsALapWithoutACrossing();
    void crossingIsInsertedAndKeptBetweenSparseUpdates();
    void crossingCloseToTheLastUpdateIsOverwritten();
    void fastestLapPacerReplaysTheRidersFastestLap();
    void lapsAreTimedFromTheFirstCrossing_data();
    void lapsAreTimedFromTheFirstCrossing();

    void recordedRideIsReplayedLapAfterLap();
    void recordedLapTime_data();
    void recordedLapTime();

    void positionsAtMovesOwnClocksOntoRaceTime();
    void aListFilledAgainTellsWhatAFreshOneTells();
    void passageAtDistance();
    void competitorsComeAndGo();
};

void LoopRaceStateTest::initTestCase()
{
    // QTest calls this slot once, before the first test. fastestLapPacerReplaysTheRidersFastestLap
    // counts debug messages of this category, so its debug output has to be switched on by then.
    QLoggingCategory::setFilterRules("velorinox.ride.debug=true");
}

// With a single position before the line, no 0.0 entry is inserted between 990 and 10. The lap
// still starts, but its index 1 names the update at 10 m itself, so such a lap counts from that
// update's time and not from an interpolated crossing.
void LoopRaceStateTest::secondPositionBehindTheFirstStartsALapWithoutACrossing()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.addRacePosition(live(1), position(0, 990.0));
    state.addRacePosition(live(1), position(1000, 10.0));
    QCOMPARE(distancesOf(state.racePositions(live(1))), (std::vector<double>{990.0, 10.0}));
    QCOMPARE(state.lapStartIndexes(live(1)), (std::vector<std::uint64_t>{1}));
}

// Here two updates precede the line, so the crossing becomes an entry of its own. It lies 500 ms
// after the update before it and 1500 ms ahead of the next, and it is still there once the update
// at 12 m has been added.
void LoopRaceStateTest::crossingIsInsertedAndKeptBetweenSparseUpdates()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    const Competitor someone = live(1);
    state.addRacePosition(someone, position(0, 980.0));
    state.addRacePosition(someone, position(2000, 996.0));
    state.addRacePosition(someone, position(4000, 12.0));
    const RacePositions& positions = state.racePositions(someone);
    QCOMPARE(distancesOf(positions), (std::vector<double>{980.0, 996.0, 0.0, 12.0}));
    // 4 of the 16 m between the updates lie before the line: a quarter of the 2 s.
    QCOMPARE(millisecondsOf(positions, raceStart), (std::vector<std::int64_t>{0, 2000, 2500, 4000}));
    // Index 2 is the inserted crossing at 2500 ms, not the update at 12 m, which has moved on to
    // index 3.
    QCOMPARE(state.lapStartIndexes(someone), (std::vector<std::uint64_t>{2}));
    // Only the rider's laps are timed.
    QVERIFY(!state.hasCompetitor(fastestLapPacer()));
}

// The line is reached 10 of 11 m into a 250 ms step: 60000 + 250 * 10 / 11 = 60227 in whole
// milliseconds. That is 23 ms before the update at 60250, which takes over the crossing's place in
// the history.
void LoopRaceStateTest::crossingCloseToTheLastUpdateIsOverwritten()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    state.addRacePosition(rider(), position(0, 0.0));
    state.addRacePosition(rider(), position(60000, 990.0));
    state.addRacePosition(rider(), position(60250, 1.0));

    // The crossing (at 60.227 s) was timed, then replaced by the update 0.25 s later.
    QCOMPARE(distancesOf(state.racePositions(rider())), (std::vector<double>{0.0, 990.0, 1.0}));
    // The index stays valid after the replacement: entry 2 was the crossing and is now the update
    // at 1 m.
    QCOMPARE(state.lapStartIndexes(rider()), (std::vector<std::uint64_t>{2}));
    // The lap is 60.227 s and not 60.250 s, so it has to be timed before the update overwrites the
    // crossing. The pacer's copy keeps the crossing too and ends at 60227 although the rider's own
    // history no longer holds that entry.
    QCOMPARE(state.fastestLapTime(), seconds(60.227));
    const RacePositions& pacer = state.racePositions(fastestLapPacer());
    QCOMPARE(millisecondsOf(pacer, velorin::util::time::timestampFromTicks(0)),
             (std::vector<std::int64_t>{0, 60000, 60227}));
}

// Follows the rider through three laps of 22.5 s, about 30 s and about 18 s. The first and third
// become the pacer's history, while the second just moves the moment from which the pacer is
// replayed.
void LoopRaceStateTest::fastestLapPacerReplaysTheRidersFastestLap()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    const velorin::test::LogCapture log;
    state.setStartTime(atMs(10000));
    const Competitor me = rider();
    state.addRacePosition(me, position(10000, 0.0));
    state.addRacePosition(me, position(20000, 400.0));
    state.addRacePosition(me, position(30000, 800.0));
    // After 20 s of riding there is still no pacer, as it comes into being with the first
    // completed lap.
    QVERIFY(!state.hasCompetitor(fastestLapPacer()));
    state.addRacePosition(me, position(35000, 200.0)); // crossed at 32.5 s: a 22.5 s lap from the start

    QCOMPARE(state.fastestLapTime(), seconds(22.5));
    const auto origin = velorin::util::time::timestampFromTicks(0);
    // The lap is stored relative to tick 0, not in race time. The updates at 10, 20 and 30 s
    // become 0, 10 and 20 s, and the crossing at 32.5 s closes the list at 22.5 s.
    QCOMPARE(millisecondsOf(state.racePositions(fastestLapPacer()), origin),
             (std::vector<std::int64_t>{0, 10000, 20000, 22500}));
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ride", "New fastest lap detected \" 0:22\" 22500"), 1);

    // The pacer restarts with the rider's lap.
    QCOMPARE(state.currentPosition(fastestLapPacer(), atMs(37500))->distance(), 200.0);
    // Race time minus the rider's last crossing gives the place in the stored lap: 42.5 - 32.5 =
    // 10 s, where 400 m is recorded. The 37.5 s before it gives 5 s, halfway to that entry and so
    // 200 m. The returned timestamp is moved back to race time.
    QCOMPARE(state.currentPosition(fastestLapPacer(), atMs(42500))->distance(), 400.0);
    QCOMPARE(state.currentPosition(fastestLapPacer(), atMs(42500))->timestamp(), atMs(42500));
    const auto pacerNow = state.positionsAt(atMs(42500)).at(fastestLapPacer());
    QCOMPARE(pacerNow.first.distance(), 400.0);
    QCOMPARE(pacerNow.first.timestamp(), atMs(42500));
    // The second position of the pair is the stored entry at 22.5 s, shown at 32.5 + 22.5 = 55 s.
    // The entry at 20 s, which would appear at 52.5 s, is passed over.
    QCOMPARE(pacerNow.second.timestamp(), atMs(55000));

    // A slower second lap (30 s) changes nothing.
    state.addRacePosition(me, position(50000, 900.0));
    // One millimetre in 10 s keeps the rider all but still without a backward step. From here
    // 99.999 of the 199.999 m to the next update lie before the line, which puts the crossing a
    // fraction under 62.5 s. The test therefore reads that time from the history instead of
    // writing it down.
    state.addRacePosition(me, position(60000, 900.0 + 1e-3));
    state.addRacePosition(me, position(65000, 100.0));
    QCOMPARE(state.fastestLapTime(), seconds(22.5));
    QCOMPARE(state.racePositions(fastestLapPacer()).size(), std::size_t(4));
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ride", "New fastest lap detected"), 1);
    // ...but the pacer now restarts at the second lap's crossing.
    const auto secondCrossing = state.racePositions(me)[state.lapStartIndexes(me).back()].timestamp();
    QCOMPARE(state.currentPosition(fastestLapPacer(), secondCrossing + seconds(10))->distance(), 400.0);

    // A faster third lap replaces it, counted from the second lap's crossing.
    state.addRacePosition(me, position(70000, 500.0));
    state.addRacePosition(me, position(80000, 950.0));
    state.addRacePosition(me, position(81000, 50.0));
    // 950 m to 50 m is 100 m in 1 s with half of it before the line, hence 80.5 s. Less the
    // crossing near 62.5 s, this lap takes about 18 s and beats 22.5 s.
    const DurationType third = atMs(80500) - secondCrossing;
    QCOMPARE(state.fastestLapTime(), third);
    const RacePositions& replay = state.racePositions(fastestLapPacer());
    // The replay is replaced as a whole: it opens with the second lap's crossing, holds the three
    // updates of the third lap and closes with the crossing that ended it. Both crossings are
    // stored as 0.0, so the last entry does not read 1000.
    QCOMPARE(distancesOf(replay), (std::vector<double>{0.0, 100.0, 500.0, 950.0, 0.0}));
    QCOMPARE(replay.front().timestamp(), origin);
    QCOMPARE(replay.back().timestamp(), origin + third);
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ride", "New fastest lap detected"), 2);
}

void LoopRaceStateTest::lapsAreTimedFromTheFirstCrossing_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<std::int64_t>("fastestMs");
    QTest::addColumn<std::int64_t>("firstLapStartMs");

    // Laps of 80 s and 71 s, crossing at 80 s and 151 s.
    QTest::newRow("from the line")
        << Points{{0, 0.0}, {40000, 500.0}, {79000, 990.0}, {81000, 10.0}, {120000, 500.0}, {150000, 990.0},
                  {152000, 10.0}}
        << std::int64_t(71000) << std::int64_t(0);
    // A 40 s stretch from 600 m, then the same two laps.
    QTest::newRow("part-way round")
        << Points{{0, 600.0}, {39000, 990.0}, {41000, 10.0}, {80000, 500.0}, {119000, 990.0}, {121000, 10.0},
                  {150000, 500.0}, {190000, 990.0}, {192000, 10.0}}
        << std::int64_t(71000) << std::int64_t(40000);
    // Just before the line: the second position starts the lap, with no crossing to time from.
    QTest::newRow("part-way, crossing after one position")
        << Points{{0, 990.0}, {2000, 10.0}, {40000, 500.0}, {79000, 990.0}, {81000, 10.0}} << std::int64_t(78000)
        << std::int64_t(2000);
}

// Each row feeds a ride to the rider and checks two things: the fastest lap, and that no pacer
// turned up before a full lap could have been ridden. In the "part-way round" row the 40 s stretch
// from 600 m would otherwise win over both real laps.
void LoopRaceStateTest::lapsAreTimedFromTheFirstCrossing()
{
    QFETCH(Points, points);
    QFETCH(std::int64_t, fastestMs);
    QFETCH(std::int64_t, firstLapStartMs);
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    bool pacerBeforeAFullLap = false;
    for (const auto& [ms, distance] : points) {
        state.addRacePosition(rider(), position(ms, distance));
        // 70 s is less than the shortest lap in the table, 71 s, so a pacer seen this early would
        // come from an incomplete lap. For the row that starts at 600 m the check covers updates
        // before 40 + 70 = 110 s.
        if (ms < firstLapStartMs + 70000)
            pacerBeforeAFullLap = pacerBeforeAFullLap || state.hasCompetitor(fastestLapPacer());
    }

    QCOMPARE(velorin::util::time::toMilliseconds(state.fastestLapTime()), fastestMs);
    QVERIFY(!pacerBeforeAFullLap);
    const RacePositions& replay = state.racePositions(fastestLapPacer());
    // The stored lap has to span exactly the time reported for it, as its last timestamp marks the
    // end of the replay.
    QCOMPARE(velorin::util::time::toMilliseconds(replay.back().timestamp() - replay.front().timestamp()), fastestMs);
}

// A recorded ride repeats with its lap time of 600 s as the period. Race time 700 s falls 100 s
// into the second lap, a third of the way to 500 m and so 166.67 m; 1500 s leaves 300 s, where 500
// m is stored.
void LoopRaceStateTest::recordedRideIsReplayedLapAfterLap()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    const Competitor activity = recorded(1);
    state.setRacePositions(activity, {position(0, 0.0), position(300000, 500.0), position(600000, 1000.0)});
    QCOMPARE(state.lapTime(activity), seconds(600));

    const auto at700 = state.currentPosition(activity, atMs(700000));
    QCOMPARE(at700->distance(), state.currentPosition(activity, atMs(100000))->distance());
    QVERIFY(std::abs(at700->distance() - 1000.0 / 6.0) < 1e-9);
    // The distance comes from the stored lap, but the timestamp stays the race time asked for, not
    // the 100 s within the lap.
    QCOMPARE(at700->timestamp(), atMs(700000));
    QCOMPARE(state.currentPosition(activity, atMs(1500000))->distance(), 500.0);
}

void LoopRaceStateTest::recordedLapTime_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<std::int64_t>("lapMs");
    QTest::addColumn<bool>("warns");

    // Marks rows without a lap time. recordedLapTime turns a negative value into
    // DurationType::max(), which is what the state returns for them.
    constexpr std::int64_t never = -1;
    // The line lies halfway between the updates at 500 and 1500 m, so half of those 600 s is added
    // to 300 s. Distances in these rows run on past 1000 instead of wrapping.
    QTest::newRow("crosses the line") << Points{{0, 0.0}, {300000, 500.0}, {900000, 1500.0}} << std::int64_t(600000)
                                      << false;
    // One of the 3 m lies before the line, a third of 3000 ms, giving 1000 + 1000 = 2000 ms. The
    // time counts from the first position although that one is at 100 m.
    QTest::newRow("crossing interpolated in whole ms") << Points{{0, 100.0}, {1000, 999.0}, {4000, 1002.0}}
                                                       << std::int64_t(2000) << false;
    // The ride stops at 500 m after moving at 5 m/s; the missing 500 m add another 100 s. A last
    // stretch that stands still or goes backwards has no pace to extend, which is why those rows
    // below expect no lap time.
    QTest::newRow("extrapolated at its last pace") << Points{{0, 0.0}, {100000, 500.0}} << std::int64_t(200000)
                                                   << false;
    QTest::newRow("one position") << Points{{0, 10.0}} << never << true;
    QTest::newRow("no positions") << Points{} << never << true;
    QTest::newRow("standing still at the end") << Points{{0, 0.0}, {1000, 900.0}, {2000, 900.0}} << never << true;
    QTest::newRow("starts at the line") << Points{{0, 1000.0}, {1000, 1010.0}} << never << true;
    QTest::newRow("starts beyond the line") << Points{{0, 1200.0}, {1000, 1300.0}} << never << true;
    QTest::newRow("riding backwards") << Points{{0, 0.0}, {1000, 500.0}, {2000, 400.0}} << never << true;
}

void LoopRaceStateTest::recordedLapTime()
{
    QFETCH(Points, points);
    QFETCH(std::int64_t, lapMs);
    QFETCH(bool, warns);

    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    RacePositions positions;
    for (const auto& [ms, distance] : points)
        positions.push_back(position(ms, distance));
    // Capturing begins before the positions are handed over, so the warning is found whether
    // setRacePositions or lapTime logs it.
    const velorin::test::LogCapture log;
    state.setRacePositions(recorded(1), positions);

    QCOMPARE(state.lapTime(recorded(1)), lapMs < 0 ? DurationType::max() : seconds(lapMs / 1000.0));
    QCOMPARE(log.contains(QtWarningMsg, "velorinox.ride", lapTimeWarning), warns);
    // Empty histories are left out because back() needs an element.
    if (lapMs < 0 && !positions.empty()) {
        // Never wrapped: replayed once, then it stays at its last position.
        QCOMPARE(state.currentPosition(recorded(1), atMs(10'000'000))->distance(), positions.back().distance());
    }
    // Lap times belong to recorded rides only.
    state.setRacePositions(live(1), positions);
    QCOMPARE(state.lapTime(live(1)), DurationType::max());
}

void LoopRaceStateTest::positionsAtMovesOwnClocksOntoRaceTime()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    const Competitor someone = live(1);
    state.addRacePosition(someone, position(0, 100.0));
    state.addRacePosition(someone, position(2000, 116.0));
    const Competitor activity = recorded(1);
    state.setRacePositions(activity, {position(0, 0.0), position(300000, 500.0), position(600000, 1000.0)});
    // A competitor without positions is known to the state but has nothing to show, so positionsAt
    // leaves it out and the size checked below is 2, not 3.
    state.setRacePositions(recorded(2), {});

    auto at = state.positionsAt(atMs(3000));
    QCOMPARE(at.size(), std::size_t(2));
    // A live rider runs on race time: its last update, and 3 s on at its speed.
    QCOMPARE(at[someone].first.timestamp(), atMs(2000));
    QCOMPARE(at[someone].first.distance(), 116.0);
    // The 3 s count from the last update at 2 s, not from the time asked for. At 16 m in 2 s, or 8
    // m/s, that gives 116 + 24 = 140 m at 5 s.
    QCOMPARE(at[someone].second.timestamp(), atMs(5000));
    QCOMPARE(at[someone].second.distance(), 140.0);

    // In its third lap a recorded ride shows its stored positions two lap times on.
    at = state.positionsAt(atMs(1200000 + 150000));
    QCOMPARE(at[activity].first.distance(), 0.0);
    QCOMPARE(at[activity].first.timestamp(), atMs(1200000));
    // At 150 s into the lap the pair runs from the entry at 0 s to the one at 600 s, leaving out
    // the one at 300 s. Both are shifted by two laps of 600 s.
    QCOMPARE(at[activity].second.distance(), 1000.0);
    QCOMPARE(at[activity].second.timestamp(), atMs(1800000));
    // 1850 s is 50 s into the fourth lap, so the shift grows to three lap times and the first
    // entry moves to 1800 s.
    at = state.positionsAt(atMs(1200000 + 650000));
    QCOMPARE(at[activity].first.timestamp(), atMs(1800000));
    QCOMPARE(at[activity].second.distance(), 1000.0);
}

// The race fills one list four times a second in the room of the last: the entries of
// competitors gone since, and the name of a renamed coach, never show through.
void LoopRaceStateTest::aListFilledAgainTellsWhatAFreshOneTells()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    state.setRacePositions(recorded(1), {position(0, 0.0), position(300000, 500.0), position(600000, 1000.0)});
    state.setRacePositions(recorded(2), {position(0, 10.0), position(300000, 510.0)});
    state.addRacePosition(live(1), position(0, 100.0));
    state.addRacePosition(coach(200), position(0, 50.0));
    velorin::ride::CompetitorPositionList list;
    state.fillPositionsAt(atMs(1000), list);
    QCOMPARE(list.size(), std::size_t(4));

    state.removeCompetitor(recorded(2));
    // A coach with another power is the same competitor under a new name, so this update joins the
    // existing history. The list therefore shrinks from 4 to 3 through the removed ride alone.
    state.addRacePosition(coach(260), position(2000, 66.0));
    state.fillPositionsAt(atMs(700000), list);
    QCOMPARE(differenceOf(list, state.positionsAt(atMs(700000))), QString());
    QCOMPARE(list.size(), std::size_t(3));

    state.removeCompetitor(live(1));
    state.removeCompetitor(coach(0));
    state.addRacePosition(rider(), position(700000, 400.0));
    state.addRacePosition(live(3), position(700000, 900.0));
    state.fillPositionsAt(atMs(700500), list);
    QCOMPARE(differenceOf(list, state.positionsAt(atMs(700500))), QString());
    // Two competitors left and two joined, so the size is again 3 and would not reveal a stale
    // entry; the comparison with a fresh list above does that.
    QCOMPARE(list.size(), std::size_t(3));
}

void LoopRaceStateTest::passageAtDistance()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    state.setStartTime(atMs(0));
    const Competitor activity = recorded(1);
    state.setRacePositions(activity, {position(0, 0.0), position(300000, 500.0), position(600000, 1000.0)});
    // At 700 s the ride is 100 s into its second lap, at about 167 m. That makes 100 m a point
    // behind it, passed at 600 + 60 s, and 500 m a point still ahead, last passed at 300 s in the
    // first lap.
    const CompetitorRacePosition inSecondLap{activity, state.positionOf(activity, atMs(700000))};
    // Behind it in this lap: passed in this lap; ahead of it: passed in the lap before.
    QCOMPARE(state.passageAtDistance(inSecondLap, 100.0, atMs(700000)).timestamp(), atMs(660000));
    QCOMPARE(state.passageAtDistance(inSecondLap, 500.0, atMs(700000)).timestamp(), atMs(300000));

    // A live rider before its first crossing has no record of a distance ahead of it.
    const Competitor newcomer = live(1);
    state.addRacePosition(newcomer, position(0, 50.0));
    state.addRacePosition(newcomer, position(10000, 150.0));
    const CompetitorRacePosition now{newcomer, state.positionOf(newcomer, atMs(10000))};
    QVERIFY(!state.passageAtDistance(now, 700.0, atMs(10000)).isValid());
    // The newcomer covers 50 to 150 m in 10 s, so 100 m is interpolated at half of that.
    QCOMPARE(state.passageAtDistance(now, 100.0, atMs(10000)).timestamp(), atMs(5000));
    QVERIFY(!state.passageAtDistance({live(9), {}}, 100.0, atMs(0)).isValid());

    // The fastest-lap pacer's passages count from the rider's lap start.
    state.addRacePosition(rider(), position(0, 0.0));
    state.addRacePosition(rider(), position(20000, 400.0));
    state.addRacePosition(rider(), position(40000, 800.0));
    state.addRacePosition(rider(), position(45000, 200.0)); // crossed at 42.5 s
    const CompetitorRacePosition pacer{fastestLapPacer(), state.positionOf(fastestLapPacer(), atMs(50000))};
    // At 50 s the pacer is 7.5 s into its lap, at 150 m, so 400 m is still ahead of it. The result
    // is the time it gets there in the current lap, 62.5 s, which is later than the time asked
    // for.
    QCOMPARE(state.passageAtDistance(pacer, 400.0, atMs(50000)).timestamp(), atMs(42500 + 20000));
}

void LoopRaceStateTest::competitorsComeAndGo()
{
    LoopRaceState state(straightRoute(1000.0), fastestLapPacer());
    QCOMPARE(state.raceStatus(), velorin::ride::NOT_STARTED);
    state.setStartTime(atMs(5000));
    QCOMPARE(state.raceStatus(), velorin::ride::RUNNING);

    // None of the calls on an unknown competitor registers it: queries give an empty, absent or
    // invalid result, and removing or replacing does nothing. The empty competitor list at the end
    // of the block confirms it.
    const Competitor stranger = recorded(5);
    QVERIFY(!state.hasCompetitor(stranger));
    QVERIFY(state.racePositions(stranger).empty());
    QVERIFY(!state.currentPosition(stranger, atMs(0)).has_value());
    QVERIFY(!state.positionOf(stranger, atMs(0)).isValid());
    state.removeCompetitor(stranger);
    state.replaceCompetitor(stranger, competitor(5, Competitor::Recorded, "Ghost"));
    QVERIFY(state.competitors().empty());

    // Setting an empty history does register the competitor. currentPosition then tells the two
    // cases apart: no value for an unknown competitor, an invalid position for a known one without
    // entries.
    state.setRacePositions(stranger, {});
    const auto none = state.currentPosition(stranger, atMs(0));
    QVERIFY(none.has_value());
    QVERIFY(!none->isValid());

    // A changed coach power renames the coach and keeps its history.
    state.addRacePosition(coach(200), position(0, 100.0));
    state.addRacePosition(coach(200), position(2000, 116.0));
    state.addRacePosition(coach(260), position(4000, 132.0));
    QCOMPARE(state.racePositions(coach(260)).size(), std::size_t(3));
    const auto held = state.competitors();
    QCOMPARE(held.size(), std::size_t(2));
    // The ride was registered first and stays at the front, the coach at the back. Renaming does
    // not move a competitor within the list.
    QCOMPARE(held.back().power(), 260);
    QCOMPARE(held.back().name(), QString("Coach 260W"));

    // The replacement is matched by identity and not by name, so the entry made for the stranger
    // takes the new name. The coach is removed in the same way below, with a power of 0 that it
    // never had.
    state.replaceCompetitor(stranger, competitor(5, Competitor::Recorded, "Known"));
    QCOMPARE(state.competitors().front().name(), QString("Known"));
    state.removeCompetitor(coach(0));
    QCOMPARE(state.competitors().size(), std::size_t(1));
}

// Supplies a main with a QCoreApplication and no GUI. The moc include after it is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(LoopRaceStateTest)
#include "tst_loopracestate.moc"
