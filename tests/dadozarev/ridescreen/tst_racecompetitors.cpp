/*
 * Checks how RaceCompetitors turns reported positions and a race clock into what is shown of the
 * other competitors, and when it announces ranking and finish. A test reports a pair of positions
 * for a competitor, and nothing is shown until setCurrentRaceTime computes the place for that
 * moment, emits it and updates the map model. The helpers tie the two outputs together by checking
 * the coordinates in the map model against the positions last emitted. Ranking and finish are set
 * directly and need no race time.
 */
#include "dadozarev/ridescreen/racecompetitors.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using velorin::dadozarev::CompetitorPositionModel;
using velorin::dadozarev::RaceCompetitors;
using velorin::model::CompetitorRacePosition;
using velorin::model::RacePosition;
using velorin::util::time::fromMilliseconds;
using velorin::util::time::TimestampType;

namespace {

// A thousand seconds past tick 0, so that a race time before the first position, such as 500 ms
// earlier, is still a positive time stamp.
const TimestampType t0 = velorin::util::time::timestampFromTicks(0) + fromMilliseconds(1'000'000);
const QGeoCoordinate start(46.0, 7.0);

// Every recorded competitor is red, so a different colour in the map model shows that another
// competitor value got in.
Competitor recorded(int id)
{
    return Competitor(id, QStringLiteral("Rider %1").arg(id), 70.0, QDate(2026, 4, 1), Qt::red, Competitor::Recorded);
}

const Competitor self(Competitor::selfId, QStringLiteral("Me"), 72.0, QDate(2026, 4, 1), Qt::blue, Competitor::Self);

RacePosition at(std::int64_t ms, double distance, double altitude, int power)
{
    return RacePosition(t0 + fromMilliseconds(ms), distance, altitude, power, distance / 100.0,
                        GeoPosition(distance, 90.0, start.atDistanceAndAzimuth(distance, 90.0)));
}

// Reads the argument of the latest emission. The signal must have been emitted at least once,
// since last() needs a non-empty list.
std::vector<CompetitorRacePosition> shown(const QSignalSpy& spy)
{
    return spy.last().at(0).value<std::vector<CompetitorRacePosition>>();
}

// The rider counts as the first of the rows: 3 gives the rider at 100 m and ids 1 and 2 at 99 and
// 98 m, ranked 1 to 3. With 0 the ranking has no entries at all, not even the rider.
Ranking rankingOf(int rows)
{
    std::vector<RankingEntry> entries;
    if (rows > 0)
        entries.emplace_back(1, self, 100.0, 8.0, 200);
    for (int id = 1; id < rows; ++id)
        entries.emplace_back(id + 1, recorded(id), 100.0 - id, 8.0, 200);
    return Ranking(self, entries);
}

// The ids and distances the map model shows, row by row.
QList<QPair<int, double>> mapRows(const CompetitorPositionModel& model, const std::vector<CompetitorRacePosition>& shown)
{
    // Ids and distances are taken from the announced positions, once the coordinate of the row
    // agrees. A single mismatch returns an empty list, so the caller's comparison with the
    // expected rows or their number fails.
    QList<QPair<int, double>> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto coordinate = model.index(row).data(CompetitorPositionModel::CoordinateRole).value<QGeoCoordinate>();
        // The coordinate of the row is the one announced for the same competitor.
        const auto& position = shown.at(std::size_t(row));
        if (coordinate != position.racePosition.geoPosition().coordinate())
            return {};
        rows.append({position.competitor.id(), position.racePosition.distance()});
    }
    return rows;
}

} // namespace

class RaceCompetitorsTest : public QObject {
    Q_OBJECT

private slots:
    void positionsFollowTheRaceTime_data();
    void positionsFollowTheRaceTime();
    void halfwayIsTheAverageWithTheFirstPositionsEffort();
    void riderLeftOutAndRemovedCompetitorsGone();
    void mapFollowsEveryRaceTimeInPlace();
    void rankingAvailableFollowsTheRowCount();
    void raceFinishedOnChangeOnly();
    void competitorColours();
};

void RaceCompetitorsTest::positionsFollowTheRaceTime_data()
{
    QTest::addColumn<qint64>("raceTimeMs");
    QTest::addColumn<bool>("validNext");
    QTest::addColumn<qint64>("nextMs");
    QTest::addColumn<double>("distance");
    // Outside the two time stamps the nearer position holds and nothing is extrapolated: at -500
    // ms the competitor waits at 1000, at 5000 ms it stays at 1040.
    QTest::newRow("before the first position") << qint64(-500) << true << qint64(1000) << 1000.0;
    QTest::newRow("after the next position") << qint64(5000) << true << qint64(1000) << 1040.0;
    QTest::newRow("no next position") << qint64(5000) << false << qint64(1000) << 1000.0;
    // 250 of 1000 ms is a quarter, and a quarter of the 40 m between 1000 and 1040 is 10, hence
    // 1010.
    QTest::newRow("a quarter of the way") << qint64(250) << true << qint64(1000) << 1010.0;
    // No time passes between the two: the first stands for that moment, never a NaN.
    QTest::newRow("equal time stamps") << qint64(0) << true << qint64(0) << 1000.0;
}

void RaceCompetitorsTest::positionsFollowTheRaceTime()
{
    QFETCH(qint64, raceTimeMs);
    QFETCH(bool, validNext);
    QFETCH(qint64, nextMs);
    RaceCompetitors race;
    QSignalSpy updated(&race, &RaceCompetitors::currentCompetitorPositionsUpdated);
    // A default-built RacePosition stands for a missing next position. The competitor then stays
    // at the first one, however late the race time is.
    race.setPositionForCompetitor(recorded(3), at(0, 1000.0, 50.0, 210),
                                  validNext ? at(nextMs, 1040.0, 52.0, 230) : RacePosition());
    QCOMPARE(updated.size(), 0);   // shown from the next race time on
    race.setCurrentRaceTime(t0 + fromMilliseconds(raceTimeMs));
    QCOMPARE(updated.size(), 1);
    const auto positions = shown(updated);
    QCOMPARE(positions.size(), std::size_t(1));
    QCOMPARE(positions[0].competitor.id(), 3);
    QTEST(positions[0].racePosition.distance(), "distance");
    QVERIFY(positions[0].racePosition.isValid());
    QVERIFY(positions[0].racePosition.geoPosition().isValid());
}

// Half of the 2000 ms have passed, so distance and altitude are the means, 1020 and 52. Power and
// speed are not averaged: they stay at the 210 and 10.0 of the first position, where means would
// be 235 and 10.2. The time stamp is the race time asked for.
void RaceCompetitorsTest::halfwayIsTheAverageWithTheFirstPositionsEffort()
{
    RaceCompetitors race;
    race.setPositionForCompetitor(recorded(1), at(0, 1000.0, 50.0, 210), at(2000, 1040.0, 54.0, 260));
    race.setCurrentRaceTime(t0 + fromMilliseconds(1000));
    // Read through the accessor here, while the other tests take the positions from the signal.
    const auto positions = race.currentCompetitorPositions();
    QCOMPARE(positions.size(), std::size_t(1));
    const RacePosition& p = positions[0].racePosition;
    QCOMPARE(p.distance(), 1020.0);
    QCOMPARE(p.altitude(), 52.0);
    QCOMPARE(p.power(), 210);
    QCOMPARE(p.speed(), 10.0);
    QCOMPARE(p.timestamp(), t0 + fromMilliseconds(1000));
}

void RaceCompetitorsTest::riderLeftOutAndRemovedCompetitorsGone()
{
    RaceCompetitors race;
    CompetitorPositionModel& map = *race.competitorPositionModel();
    QAbstractItemModelTester tester(&map, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy updated(&race, &RaceCompetitors::currentCompetitorPositionsUpdated);
    race.setPositionForCompetitor(recorded(7), at(0, 700.0, 0.0, 200), RacePosition());
    // The rider's own position is accepted like the others but must not turn up among the
    // competitors: three ids are reported and two rows are expected.
    race.setPositionForCompetitor(self, at(0, 800.0, 0.0, 200), RacePosition());
    race.setPositionForCompetitor(recorded(2), at(0, 200.0, 0.0, 200), RacePosition());
    // A later report for the same id moves it and keeps the first competitor value.
    race.setPositionForCompetitor(Competitor(2, QStringLiteral("Renamed"), 60.0, QDate(), Qt::green, Competitor::Recorded),
                                  at(0, 250.0, 0.0, 200), RacePosition());
    QCOMPARE(map.rowCount(), 0);   // shown from the next race time on
    race.setCurrentRaceTime(t0);
    auto positions = shown(updated);
    QCOMPARE(positions.size(), std::size_t(2));
    // Id 7 was reported first, so this order comes from the ids and not from the reports.
    QCOMPARE(positions[0].competitor.id(), 2);   // in id order
    QCOMPARE(positions[0].competitor.name(), QStringLiteral("Rider 2"));
    QCOMPARE(positions[0].racePosition.distance(), 250.0);
    QCOMPARE(positions[1].competitor.id(), 7);
    QCOMPARE(mapRows(map, positions), (QList<QPair<int, double>>{{2, 250.0}, {7, 700.0}}));
    // The later report for id 2 carried green. Red shows that the map model, too, has the first
    // competitor value.
    QCOMPARE(map.index(0).data(CompetitorPositionModel::ColorRole).value<QColor>(), QColor(Qt::red));

    race.setCompetitorRemoved(recorded(7));
    race.setCompetitorRemoved(recorded(99));   // never known: nothing
    race.setPositionForCompetitor(recorded(2), at(0, 260.0, 0.0, 200), RacePosition());
    // Neither the removal nor the new position of id 2 takes effect at once. The one emission so
    // far is the earlier one, and the map still has both rows with their old places.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(mapRows(map, positions), (QList<QPair<int, double>>{{2, 250.0}, {7, 700.0}}));
    // The next race time applies both pending changes together: id 7 is gone and id 2 stands at
    // 260.
    race.setCurrentRaceTime(t0 + fromMilliseconds(20));
    positions = shown(updated);
    QCOMPARE(positions.size(), std::size_t(1));
    QCOMPARE(mapRows(map, positions), (QList<QPair<int, double>>{{2, 260.0}}));
}

void RaceCompetitorsTest::mapFollowsEveryRaceTimeInPlace()
{
    RaceCompetitors race;
    CompetitorPositionModel& map = *race.competitorPositionModel();
    QAbstractItemModelTester tester(&map, QAbstractItemModelTester::FailureReportingMode::QtTest);
    race.setPositionForCompetitor(recorded(1), at(0, 100.0, 0.0, 200), at(1000, 110.0, 0.0, 200));
    race.setPositionForCompetitor(recorded(4), at(0, 400.0, 0.0, 200), at(1000, 420.0, 0.0, 200));
    race.setCurrentRaceTime(t0);
    // The spies start after the first race time, which inserted the two rows, so an insertion or
    // removal counted below can only come from the loop.
    QSignalSpy changed(&map, &CompetitorPositionModel::dataChanged);
    QSignalSpy inserted(&map, &CompetitorPositionModel::rowsInserted);
    QSignalSpy removed(&map, &CompetitorPositionModel::rowsRemoved);
    QSignalSpy updated(&race, &RaceCompetitors::currentCompetitorPositionsUpdated);
    // 20 to 1000 ms in steps of 20 makes 50 race times, the number of change signals expected
    // below. The last one falls exactly on the next positions, at 110 and 420.
    for (qint64 ms = 20; ms <= 1000; ms += 20) {
        race.setCurrentRaceTime(t0 + fromMilliseconds(ms));
        // mapRows gives an empty list on a mismatch, so a size of 2 also says that both
        // coordinates agree with the emission of this step.
        QCOMPARE(mapRows(map, shown(updated)).size(), 2);
    }
    QCOMPARE(mapRows(map, shown(updated)), (QList<QPair<int, double>>{{1, 110.0}, {4, 420.0}}));
    // The whole field moves at every race time: one signal over both rows, naming the place.
    QCOMPARE(changed.size(), 50);
    for (const QList<QVariant>& signal : std::as_const(changed)) {
        QCOMPARE(signal.at(0).toModelIndex().row(), 0);
        QCOMPARE(signal.at(1).toModelIndex().row(), 1);
    }
    // Neither count can be negative, so a sum of 0 means that no row came or went.
    QCOMPARE(inserted.size() + removed.size(), 0);
    QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int>{CompetitorPositionModel::CoordinateRole});
}

// The signal follows the number of rows and not the value: going from 2 to 3 rows emits true a
// second time. The ranking is available from two rows on, so one row alone announces false.
void RaceCompetitorsTest::rankingAvailableFollowsTheRowCount()
{
    RaceCompetitors race;
    QAbstractItemModelTester tester(race.rankingListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy available(&race, &RaceCompetitors::rankingAvailableChanged);
    race.setRanking(rankingOf(1));
    QVERIFY(!race.rankingAvailable());
    QCOMPARE(available.size(), 1);
    QCOMPARE(available.last().at(0).toBool(), false);
    race.setRanking(rankingOf(2));
    QCOMPARE(available.last().at(0).toBool(), true);
    race.setRanking(rankingOf(2));
    QCOMPARE(available.size(), 2);   // same count: nothing
    race.setRanking(rankingOf(3));
    QCOMPARE(available.size(), 3);
    QCOMPARE(available.last().at(0).toBool(), true);
    QCOMPARE(race.rankingListModel()->rowCount(), 3);
    race.setRanking(rankingOf(0));
    // Emptying the ranking changes the row count from 3 to 0 and so emits once more, now with
    // false.
    QCOMPARE(available.size(), 4);
    QCOMPARE(available.last().at(0).toBool(), false);
    // Looked up by name through the meta-object, the way QML reaches it, so renaming the property
    // fails here even where the C++ getter still compiles.
    QCOMPARE(race.property("rankingAvailable").toBool(), false);
}

void RaceCompetitorsTest::raceFinishedOnChangeOnly()
{
    RaceCompetitors race;
    QSignalSpy finished(&race, &RaceCompetitors::raceFinishedChanged);
    race.setRaceFinished(false);
    // A race starts out as not finished, so setting false again is no change.
    QCOMPARE(finished.size(), 0);
    race.setRaceFinished(true);
    race.setRaceFinished(true);
    QCOMPARE(finished.size(), 1);
    QVERIFY(race.property("raceFinished").toBool());
}

void RaceCompetitorsTest::competitorColours()
{
    QCOMPARE(RaceCompetitors::competitorColor(0), QColor(Qt::red));
    QCOMPARE(RaceCompetitors::competitorColor(5), QColor(Qt::yellow));
    QCOMPARE(RaceCompetitors::competitorColor(11), QColor(Qt::darkYellow));
    // The twelve colours repeat: 12 is back at the first, and 25 is 1 after two full rounds.
    // Negative values count from the end, -1 giving the colour of 11. The C++ remainder of -1 by
    // 12 is -1, so a plain % would not be enough for an index.
    QCOMPARE(RaceCompetitors::competitorColor(12), QColor(Qt::red));
    QCOMPARE(RaceCompetitors::competitorColor(25), QColor(Qt::green));
    QCOMPARE(RaceCompetitors::competitorColor(-1), QColor(Qt::darkYellow));
    QCOMPARE(RaceCompetitors::competitorColor(-12), QColor(Qt::red));
}

QTEST_GUILESS_MAIN(RaceCompetitorsTest)
#include "tst_racecompetitors.moc"
