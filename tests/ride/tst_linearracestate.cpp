/*
 * Checks how LinearRaceState stores the positions of a race, finds finish times and answers where
 * a competitor is at a given moment. Positions enter one by one, where they are thinned out, or as
 * a complete list that replaces the history. Lookups then return stored, interpolated or
 * carried-on positions depending on the type of competitor. The tests use straight routes and
 * explicit millisecond stamps, so expected distances can be worked out by hand.
 */
#include "core/logging.h"
#include "model/course.h"
#include "ride/linearracestate.h"
#include "tests/ride/racefixture.h"
#include "tests/support/logcapture.h"

#include <QTest>

using namespace racefixture;
using velorin::model::Course;
using velorin::ride::LinearRaceState;

namespace {

// Ends well before the 20 km routes used with it, so a finish at 10000 m shows that the course
// decides and not the route's length.
const Course tenKilometres = Course::part(0.0, 10000.0);

using Points = std::vector<std::pair<std::int64_t, double>>;

// What changes in the field between two fills of one list.
enum class FieldChange { Nothing, CompetitorsLeft, CompetitorsCame, CoachRenamed, CoachPastTheFinish };

} // namespace

// Lets QTest::addColumn and QFETCH carry these types. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(FieldChange)

class LinearRaceStateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void thinsToAboutOnePositionASecond();
    void riderStandingStillKeepsOnePositionThatMovesOn();

    void finishTimes_data();
    void finishTimes();
    void finishTimeStaysAtTheFirstCrossing();
    void withoutACourseTheRouteEndIsTheFinish();

    void currentPosition_data();
    void currentPosition();
    void liveRiderIsCarriedOnForThreeSecondsThenFrozen();

    void positionsAtGivesTheNextPositionForTheDisplay();
    void aListFilledAgainTellsWhatAFreshOneTells_data();
    void aListFilledAgainTellsWhatAFreshOneTells();
    void coachVanishesPastTheFinishButStaysHeld();
    void competitorNotHeldHasNothing();
    void changedCoachPowerRenamesTheHeldCoach();
    void replacingKeepsHistoryAndNeverClobbersAnotherCompetitor();
    void startTimeSetsTheRaceRunning();
};

void LinearRaceStateTest::initTestCase()
{
    // The extrapolation's debug lines are part of the behaviour checked below.
    QLoggingCategory::setFilterRules("velorinox.ride.debug=true");
}

void LinearRaceStateTest::thinsToAboutOnePositionASecond()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    const Competitor someone = live(1);
    // The newest entry is overwritten as long as the new position comes less than a second after
    // the entry before it. At 750 ms that entry is 0, so 500 gives way; at 1000 ms the gap is a
    // full second, so 750 stays and 1000 is appended.
    const std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> steps{
        {0, {0}},
        {250, {0, 250}},
        {500, {0, 500}},
        {750, {0, 750}},
        {1000, {0, 750, 1000}},
        {1250, {0, 750, 1250}},
    };
    double distance = 100.0;
    for (const auto& [ms, expected] : steps) {
        state.addRacePosition(someone, position(ms, distance));
        distance += 2.0;
        QCOMPARE(millisecondsOf(state.racePositions(someone)), expected);
    }
    // The last entry is always the newest position.
    QCOMPARE(state.racePositions(someone).back().distance(), distance - 2.0);
}

void LinearRaceStateTest::riderStandingStillKeepsOnePositionThatMovesOn()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    const Competitor me = rider();
    state.addRacePosition(me, position(0, 50.0));
    state.addRacePosition(me, position(1000, 60.0));
    // These positions are over a second after the entry at 0, so thinning alone would keep more of
    // them. As the distance stays at 60 m, the last entry just takes the newer time stamp.
    for (std::int64_t ms = 2000; ms <= 10000; ms += 1000)
        state.addRacePosition(me, position(ms, 60.0));
    QCOMPARE(millisecondsOf(state.racePositions(me)), (std::vector<std::int64_t>{0, 10000}));

    // A single stored position is replaced only by one with the same time stamp.
    LinearRaceState single(route, tenKilometres);
    single.addRacePosition(me, position(0, 50.0));
    single.addRacePosition(me, position(0, 51.0));
    QCOMPARE(single.racePositions(me).size(), std::size_t(1));
    QCOMPARE(single.racePositions(me).front().distance(), 51.0);
}

void LinearRaceStateTest::finishTimes_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<Points>("positions");
    QTest::addColumn<std::int64_t>("finishMs");

    // Stands for TimestampType::max(), which finishTime() gives for a competitor who hasn't
    // finished.
    constexpr std::int64_t notFinished = -1;
    // Positions added singly are not interpolated: the finish is the time stamp of the first one
    // beyond 10000 m.
    QTest::newRow("one by one: first beyond the end") << false << Points{{100000, 9990.0}, {102000, 10010.0}}
                                                     << std::int64_t(102000);
    // In a list the crossing is interpolated: 10000 m lies 10 of 20 m into a step of 2000 ms,
    // which gives 101000.
    QTest::newRow("as a list: interpolated crossing") << true << Points{{100000, 9990.0}, {102000, 10010.0}}
                                                     << std::int64_t(101000);
    // Added singly, a position must lie beyond the finish to count. The next row shows that a list
    // ending exactly on the finish does count.
    QTest::newRow("one by one: reaching the end is not passing it")
        << false << Points{{100000, 9990.0}, {102000, 10000.0}} << notFinished;
    QTest::newRow("as a list: ends exactly at the end") << true << Points{{100000, 9990.0}, {102000, 10000.0}}
                                                       << std::int64_t(102000);
    // With no position before the finish there is nothing to interpolate from, so the first time
    // stamp is taken.
    QTest::newRow("as a list: wholly beyond the end") << true << Points{{5000, 10100.0}, {6000, 10200.0}}
                                                     << std::int64_t(5000);
    QTest::newRow("as a list: short of the end") << true << Points{{5000, 100.0}, {6000, 200.0}} << notFinished;
    QTest::newRow("as a list: empty") << true << Points{} << notFinished;
}

void LinearRaceStateTest::finishTimes()
{
    QFETCH(bool, asList);
    QFETCH(Points, positions);
    QFETCH(std::int64_t, finishMs);

    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    // Each way of adding is tried with the kind of competitor that goes with it: recorded
    // activities arrive as lists, live riders one position at a time.
    const Competitor c = asList ? recorded(1) : live(1);
    velorin::model::RacePositions list;
    for (const auto& [ms, distance] : positions)
        list.push_back(position(ms, distance));
    if (asList) {
        state.setRacePositions(c, list);
    } else {
        for (const auto& p : list)
            state.addRacePosition(c, p);
    }
    // Holds for the empty list too: setting it still registers the competitor, though without a
    // position or a finish time.
    QVERIFY(state.hasCompetitor(c));
    if (finishMs < 0)
        QCOMPARE(state.finishTime(c), TimestampType::max());
    else
        QCOMPARE(state.finishTime(c), atMs(finishMs));
}

void LinearRaceStateTest::finishTimeStaysAtTheFirstCrossing()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    const Competitor me = rider();
    state.addRacePosition(me, position(0, 9995.0));
    state.addRacePosition(me, position(1000, 10005.0));
    state.addRacePosition(me, position(2000, 10015.0));
    // The position at 2000 ms lies beyond the finish as well but must not move the time already
    // recorded.
    QCOMPARE(state.finishTime(me), atMs(1000));

    // A new history starts the competitor unfinished again.
    state.setRacePositions(me, {position(0, 10.0)});
    QCOMPARE(state.finishTime(me), TimestampType::max());
}

void LinearRaceStateTest::withoutACourseTheRouteEndIsTheFinish()
{
    const RealLifeVideo route = straightRoute(5000.0);
    // A default-constructed course sets no end, so the finish falls back to the route's length.
    LinearRaceState state(route, Course());
    QCOMPARE(state.finishDistance(), 5000.0);
    state.addRacePosition(rider(), position(0, 10.0));
    state.setRacePositions(recorded(1), {position(0, 0.0), position(1000, 10.0)});
    QCOMPARE(state.finishTime(rider()), TimestampType::max());
    QCOMPARE(state.finishTime(recorded(1)), TimestampType::max());
    // One metre past the route's end is enough to finish, just as with a course.
    state.addRacePosition(rider(), position(1000, 5001.0));
    QCOMPARE(state.finishTime(rider()), atMs(1000));

    // The finish is the end of the course on the route, 2000 m, and not its length of 1900 m.
    QCOMPARE(LinearRaceState(route, Course::part(100.0, 2000.0)).finishDistance(), 2000.0);
}

void LinearRaceStateTest::currentPosition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<std::int64_t>("t");
    QTest::addColumn<double>("distance");
    QTest::addColumn<std::int64_t>("timestamp");

    // History: 100 m at 0 s, 116 m at 2 s, at 8 m/s.
    QTest::newRow("recorded before its data") << int(Competitor::Recorded) << std::int64_t(-5000) << 100.0
                                              << std::int64_t(0);
    // A quarter of the 2000 ms step gives a quarter of its 16 m: 100 + 4 = 104.
    QTest::newRow("recorded in between") << int(Competitor::Recorded) << std::int64_t(500) << 104.0
                                         << std::int64_t(500);
    QTest::newRow("recorded after its data") << int(Competitor::Recorded) << std::int64_t(9000) << 116.0
                                             << std::int64_t(2000);
    // Outside its data a competitor of this type stays at the last stored position and keeps that
    // position's time stamp, so the result shows how old it is.
    QTest::newRow("rider is never extrapolated") << int(Competitor::Self) << std::int64_t(3000) << 116.0
                                                 << std::int64_t(2000);
    QTest::newRow("fastest-lap pacer stays at its end") << int(Competitor::FastestLapPacer) << std::int64_t(3000)
                                                        << 116.0 << std::int64_t(2000);
    // Carried on at its last speed: 1 s past the data at 8 m/s gives 116 + 8 = 124, stamped with
    // the time asked for.
    QTest::newRow("coach is carried on") << int(Competitor::CoachPacer) << std::int64_t(3000) << 124.0
                                         << std::int64_t(3000);
}

void LinearRaceStateTest::currentPosition()
{
    QFETCH(int, type);
    QFETCH(std::int64_t, t);
    QFETCH(double, distance);
    QFETCH(std::int64_t, timestamp);

    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    const Competitor c = type == Competitor::Self ? rider() : competitor(7, type);
    state.setRacePositions(c, {position(0, 100.0), position(2000, 116.0)});
    const auto current = state.currentPosition(c, atMs(t));
    QVERIFY(current.has_value());
    QVERIFY(current->isValid());
    QCOMPARE(current->distance(), distance);
    QCOMPARE(current->timestamp(), atMs(timestamp));
}

void LinearRaceStateTest::liveRiderIsCarriedOnForThreeSecondsThenFrozen()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    const Competitor someone = live(3);
    // The speed of 8 m/s drives the distances below; the power of 230 has to come through
    // unchanged.
    state.addRacePosition(someone, position(0, 500.0, 8.0, 230));

    const auto after = [&](std::int64_t ms) { return *state.currentPosition(someone, atMs(ms)); };
    // 500 + 8 × 2.5 = 520. Altitude and geographic position are then looked up on the route at the
    // new distance instead of being kept from the stored position.
    QCOMPARE(after(2500).distance(), 520.0);
    QCOMPARE(after(2500).timestamp(), atMs(2500));
    QCOMPARE(after(2500).altitude(), route.altitudeAt(520.0));
    QCOMPARE(after(2500).geoPosition(), route.geoPositionAt(520.0));
    QCOMPARE(after(2500).power(), 230);
    // A gap of exactly three seconds is still carried on: 500 + 8 × 3 = 524. At 3100 ms the stored
    // position comes back with its old time stamp.
    QCOMPARE(after(3000).distance(), 524.0);
    // Sub-millisecond parts of the gap do not move it.
    QCOMPARE(state.currentPosition(someone, atMs(1000) + velorin::util::time::DurationType(9'999))->distance(), 508.0);

    // Created just before the lookup with the large gap. The debug messages it looks for come
    // through because initTestCase() enabled the category.
    const velorin::test::LogCapture log;
    QCOMPARE(after(3100).distance(), 500.0);
    QCOMPARE(after(3100).timestamp(), atMs(0));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "extrapolateRacePosition skipped -> gap too large"));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "calculateCurrentPosition \"C100003\" 500 \" 0:03\""));
}

void LinearRaceStateTest::positionsAtGivesTheNextPositionForTheDisplay()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    const Competitor activity = recorded(1);
    const Competitor someone = live(1);
    const Competitor me = rider();
    state.setRacePositions(activity, {position(0, 0.0), position(1000, 8.0), position(2000, 16.0), position(3000, 24.0)});
    state.addRacePosition(someone, position(0, 200.0, 6.0));
    state.addRacePosition(someone, position(1000, 206.0, 6.0));
    state.addRacePosition(me, position(0, 50.0));
    // Held but without any positions, so positionsAt() must leave it out: three of the four
    // competitors remain.
    state.setRacePositions(recorded(2), {});

    auto at = state.positionsAt(atMs(1500));
    QCOMPARE(at.size(), std::size_t(3)); // nothing for an empty history
    // The current entry is a stored position, not interpolated; the display interpolates.
    QCOMPARE(at[activity].first.timestamp(), atMs(1000));
    // At 1500 ms the second position is two entries past the first, so the 2000 ms entry is
    // skipped.
    QCOMPARE(at[activity].second.timestamp(), atMs(3000));
    QCOMPARE(at[someone].first.distance(), 206.0);
    // For live data the second position is carried on three seconds from the last one: 206 + 6 × 3
    // = 224, stamped 1000 + 3000 = 4000 ms.
    QCOMPARE(at[someone].second.distance(), 224.0);
    QCOMPARE(at[someone].second.timestamp(), atMs(4000));
    // The rider's own position gets no next one; an invalid position says so, and callers have to
    // test for it.
    QVERIFY(!at[me].second.isValid());

    at = state.positionsAt(atMs(2000));
    QCOMPARE(at[activity].second.timestamp(), atMs(3000)); // one on from the second-to-last
    at = state.positionsAt(atMs(3500));
    QCOMPARE(at[activity].first.timestamp(), atMs(3000));
    // Past the end of a recording there is no further entry, so the second position is invalid
    // here as well.
    QVERIFY(!at[activity].second.isValid());

    // Live data ends at its last update, whatever t says.
    at = state.positionsAt(atMs(900));
    QCOMPARE(at[someone].first.timestamp(), atMs(0));
    at = state.positionsAt(atMs(60000));
    QCOMPARE(at[someone].first.timestamp(), atMs(1000));
}

void LinearRaceStateTest::aListFilledAgainTellsWhatAFreshOneTells_data()
{
    QTest::addColumn<FieldChange>("change");
    QTest::addColumn<int>("told");
    // The basic field has four competitors: a recording, a live rider, the rider and a coach.
    QTest::newRow("same field") << FieldChange::Nothing << 4;
    // Starts with six and loses two before the second fill.
    QTest::newRow("two left") << FieldChange::CompetitorsLeft << 4;
    QTest::newRow("two came") << FieldChange::CompetitorsCame << 6;
    QTest::newRow("coach renamed") << FieldChange::CoachRenamed << 4;
    // The coach is left out once past the finish, which takes the four down to three.
    QTest::newRow("coach past the finish") << FieldChange::CoachPastTheFinish << 3;
}

// The race fills one list four times a second in the room of the last: what it held before,
// other competitors or other names among them, never shows through.
void LinearRaceStateTest::aListFilledAgainTellsWhatAFreshOneTells()
{
    QFETCH(FieldChange, change);
    QFETCH(int, told);
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    state.setRacePositions(recorded(1), {position(0, 0.0), position(1000, 8.0), position(2000, 16.0)});
    state.addRacePosition(live(1), position(0, 200.0, 6.0));
    state.addRacePosition(rider(), position(0, 50.0));
    state.addRacePosition(coach(200), position(0, 9990.0));
    // The two who will leave have to be there before the first fill, or the list would hold no old
    // entries for them.
    if (change == FieldChange::CompetitorsLeft) {
        state.setRacePositions(recorded(2), {position(0, 30.0), position(1000, 38.0)});
        state.addRacePosition(live(2), position(0, 300.0));
    }

    velorin::ride::CompetitorPositionList list;
    state.fillPositionsAt(atMs(500), list);
    switch (change) {
    case FieldChange::Nothing:
        break;
    case FieldChange::CompetitorsLeft:
        state.removeCompetitor(recorded(2));
        state.removeCompetitor(live(2));
        break;
    case FieldChange::CompetitorsCame:
        state.setRacePositions(recorded(3), {position(0, 40.0), position(2000, 56.0)});
        state.addRacePosition(live(2), position(1000, 300.0));
        break;
    case FieldChange::CoachRenamed:
        // A different power gives the coach a new name but not a second entry, so the list has to
        // take over the new name in the same number of places.
        state.addRacePosition(coach(240), position(1000, 9998.0));
        break;
    case FieldChange::CoachPastTheFinish:
        state.addRacePosition(coach(200), position(1000, 10010.0));
        break;
    }
    // Moves competitors on between the fills, so positions left over from the first fill would
    // differ from fresh ones even when the field stays the same.
    state.addRacePosition(live(1), position(1000, 206.0, 6.0));
    state.addRacePosition(rider(), position(1000, 58.0));
    state.fillPositionsAt(atMs(1500), list);

    // Compares the reused list with a newly built one; an empty text means they agree.
    QCOMPARE(differenceOf(list, state.positionsAt(atMs(1500))), QString());
    // The count worked out by hand catches the case where both ways of filling are wrong alike.
    QCOMPARE(list.size(), std::size_t(told));
}

void LinearRaceStateTest::coachVanishesPastTheFinishButStaysHeld()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    const Competitor pacer = coach(250);
    state.addRacePosition(pacer, position(0, 9990.0));
    QVERIFY(state.positionsAt(atMs(500)).count(pacer) == 1);
    state.addRacePosition(pacer, position(2000, 10010.0));
    // Hidden from the display once finished, while history and finish time stay available below.
    QVERIFY(state.positionsAt(atMs(2500)).count(pacer) == 0);
    QVERIFY(state.hasCompetitor(pacer));
    QCOMPARE(state.racePositions(pacer).size(), std::size_t(2));
    QCOMPARE(state.finishTime(pacer), atMs(2000));
}

void LinearRaceStateTest::competitorNotHeldHasNothing()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    state.setRacePositions(recorded(1), {position(0, 10.0)});
    const Competitor stranger = recorded(2);
    QVERIFY(!state.hasCompetitor(stranger));
    QVERIFY(state.racePositions(stranger).empty());
    QVERIFY(!state.currentPosition(stranger, atMs(0)).has_value());
    // Removing or replacing a competitor who isn't held changes nothing. The replacement names
    // recorded(1), which is held, so its entry must survive with its history.
    state.removeCompetitor(stranger);
    state.replaceCompetitor(stranger, recorded(1));
    QCOMPARE(state.competitors().size(), std::size_t(1));
    QCOMPARE(state.racePositions(recorded(1)).size(), std::size_t(1));

    // Held with an empty history: present, but no position.
    state.setRacePositions(stranger, {});
    // Tells two cases apart: an unknown competitor gives an empty optional, one without positions
    // gives an optional holding an invalid position.
    const auto none = state.currentPosition(stranger, atMs(0));
    QVERIFY(none.has_value());
    QVERIFY(!none->isValid());

    state.removeCompetitor(recorded(1));
    QVERIFY(!state.hasCompetitor(recorded(1)));
    // After removal the answer is the same as for a competitor who hasn't finished, so the finish
    // time alone doesn't show whether someone is held.
    QCOMPARE(state.finishTime(recorded(1)), TimestampType::max());
}

void LinearRaceStateTest::changedCoachPowerRenamesTheHeldCoach()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    state.addRacePosition(coach(200), position(0, 100.0));
    state.addRacePosition(coach(200), position(1000, 108.0));
    // Coaches of different power count as the same competitor. The new position joins the 200 W
    // coach's history, and the stored key takes over power and name.
    state.addRacePosition(coach(240), position(2000, 116.0));

    const auto held = state.competitors();
    QCOMPARE(held.size(), std::size_t(1));
    QCOMPARE(held.front().power(), 240);
    QCOMPARE(held.front().name(), QString("Coach 240W"));
    // The two positions added as 200 W and the one added as 240 W are in one history.
    QCOMPARE(state.racePositions(coach(240)).size(), std::size_t(3));
    QCOMPARE(state.positionsAt(atMs(2000)).begin()->first.name(), QString("Coach 240W"));
}

void LinearRaceStateTest::replacingKeepsHistoryAndNeverClobbersAnotherCompetitor()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    state.setRacePositions(recorded(1), {position(0, 10.0), position(1000, 20.0)});
    state.setRacePositions(recorded(2), {position(0, 30.0)});

    // Same id, new name: recorded(1) still finds the entry afterwards, because the lookup doesn't
    // depend on the name.
    state.replaceCompetitor(recorded(1), competitor(1, Competitor::Recorded, "Renamed"));
    QCOMPARE(state.competitors().front().name(), QString("Renamed"));
    QCOMPARE(state.racePositions(recorded(1)).size(), std::size_t(2));

    // A new id that is taken already: the moved entry is dropped, the other one stays.
    state.replaceCompetitor(recorded(1), recorded(2));
    QVERIFY(!state.hasCompetitor(recorded(1)));
    QCOMPARE(state.racePositions(recorded(2)).size(), std::size_t(1));
    QCOMPARE(state.racePositions(recorded(2)).front().distance(), 30.0);

    // Passing the state's own key in is safe.
    const Competitor key = state.competitors().front();
    // The id stays the same here, so this must rename the entry and not treat it as one that is
    // already taken.
    state.replaceCompetitor(key, competitor(2, Competitor::Recorded, "Again"));
    QCOMPARE(state.competitors().front().name(), QString("Again"));
    QCOMPARE(state.finishTime(recorded(2)), TimestampType::max());
}

void LinearRaceStateTest::startTimeSetsTheRaceRunning()
{
    const RealLifeVideo route = straightRoute(20000.0);
    LinearRaceState state(route, tenKilometres);
    QCOMPARE(state.raceStatus(), velorin::ride::NOT_STARTED);
    // Before the start the time is a default-constructed time stamp, so the status, not the time,
    // tells whether the race has begun.
    QCOMPARE(state.startTime(), TimestampType{});
    // Setting the time also moves the status to RUNNING; FINISHED has to be set explicitly.
    state.setStartTime(atMs(5000));
    QCOMPARE(state.startTime(), atMs(5000));
    QCOMPARE(state.raceStatus(), velorin::ride::RUNNING);
    state.setRaceStatus(velorin::ride::FINISHED);
    QCOMPARE(state.raceStatus(), velorin::ride::FINISHED);
}

QTEST_GUILESS_MAIN(LinearRaceStateTest)
#include "tst_linearracestate.moc"
