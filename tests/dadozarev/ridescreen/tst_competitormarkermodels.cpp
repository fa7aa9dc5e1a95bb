/*
 * Checks what two list models of competitor markers, one for a map and one for a profile, tell
 * their views when a new field is set. Helpers build rows from bare ids, a test hands them to
 * setCompetitorPositions, and ModelSignals then gives the insertions, removals and changes as
 * short texts. Taking the texts empties the log, so a check sees just what happened since the one
 * before, and the order of the steps matters. A QAbstractItemModelTester watches each model and
 * fails the test when signals and contents disagree.
 */
#include "dadozarev/ridescreen/competitorpositionmodel.h"
#include "dadozarev/ridescreen/competitorsonprofilemodel.h"
#include "tests/support/modelsignals.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>


using velorin::dadozarev::CompetitorOnProfile;
using velorin::dadozarev::CompetitorPositionModel;
using velorin::dadozarev::CompetitorsOnProfileModel;
using velorin::model::CompetitorRacePosition;
using velorin::model::RacePosition;
using velorin::test::ModelSignals;

namespace {

// Ids that differ modulo 12 get different colours, as the value runs from 7 (Qt::red) to 18
// (Qt::darkYellow): id 2 gives 9, Qt::blue, and id 9 gives 16, Qt::darkCyan. That lets a colour
// check tell which competitor a row holds.
Competitor competitor(int id, int type = Competitor::Recorded)
{
    return Competitor(id, QStringLiteral("Rider %1").arg(id), 70.0, QDate(2026, 4, 1), QColor(Qt::GlobalColor(7 + id % 12)),
                      type);
}

CompetitorRacePosition onMap(int id, double distance)
{
    // The point lies the given distance due east of one fixed origin, so a new distance also means
    // a new coordinate.
    const QGeoCoordinate coordinate = QGeoCoordinate(46.0, 7.0).atDistanceAndAzimuth(distance, 90.0);
    return {competitor(id), RacePosition(velorin::util::time::timestampFromTicks(0), distance, 0.0, 200, 8.0,
                                         GeoPosition(distance, 90.0, coordinate))};
}

// The id is added to the distance: ids 1, 2 and 3 at 100.0 stand at 101, 102 and 103. The same
// arguments give equal rows again, which the tests use as a field that has not moved.
std::vector<CompetitorRacePosition> field(std::initializer_list<int> ids, double distance)
{
    std::vector<CompetitorRacePosition> rows;
    for (int id : ids)
        rows.push_back(onMap(id, distance + id));
    return rows;
}

// Pairs ids and points in order. The caller must pass at least as many points as ids, because the
// loop counts the ids only and steps through the points alongside.
std::vector<CompetitorOnProfile> onProfile(std::initializer_list<int> ids, std::initializer_list<QPointF> points)
{
    std::vector<CompetitorOnProfile> rows;
    auto point = points.begin();
    for (int id : ids)
        rows.push_back({competitor(id), *point++});
    return rows;
}

} // namespace

class CompetitorMarkerModelsTest : public QObject {
    Q_OBJECT

private slots:
    void mapUpdatesTheSameFieldInPlace();
    void mapReplacesAnotherField();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void opacityFollowsTheType_data();
    void opacityFollowsTheType();
    void mapRolesOnlyOnRows();

    void profileSignalsOnlyWhatMoved();
    void profileReplacesAnotherField();
    void profileRolesOnlyOnRows();
};

void CompetitorMarkerModelsTest::mapUpdatesTheSameFieldInPlace()
{
    CompetitorPositionModel model;
    // Declared after the model, so it is destroyed first and never watches a dead model. In QtTest
    // mode an inconsistency it finds counts as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCompetitorPositions(field({1, 2, 3}, 100.0));
    // Starts listening after the first fill, so the insertion of rows 0 to 2 is not part of the
    // first take().
    ModelSignals seen(model);

    // Moved or not, every row names only its coordinate, the whole field in one range.
    auto moved = field({1, 2, 3}, 100.0);
    // Only row 1 leaves its place, from 102 to 250, while rows 0 and 2 get the coordinates they
    // had.
    moved[1] = onMap(2, 250.0);
    model.setCompetitorPositions(moved);
    QCOMPARE(seen.take(), (QStringList{"changed 0-2 [258]"}));
    QCOMPARE(model.index(1).data(CompetitorPositionModel::CoordinateRole).value<QGeoCoordinate>(),
             moved[1].racePosition.geoPosition().coordinate());

    // Another competitor in a row changes every role of it; the rows around it keep their own range.
    model.setCompetitorPositions(field({1, 9, 3}, 100.0));
    // In Qt an empty role list means that all roles may have changed. Row 1 goes from id 2 to id
    // 9, which splits the coordinate-only range around it in two.
    QCOMPARE(seen.take(), (QStringList{"changed 0-0 [258]", "changed 1-1 []", "changed 2-2 [258]"}));
    QCOMPARE(model.index(1).data(CompetitorPositionModel::ColorRole).value<QColor>(), competitor(9).colour());
    model.setCompetitorPositions(field({1, 9, 4}, 100.0));
    // With the replaced row at the end, the two rows before it are neighbours again and share one
    // range.
    QCOMPARE(seen.take(), (QStringList{"changed 0-1 [258]", "changed 2-2 []"}));
}

void CompetitorMarkerModelsTest::mapReplacesAnotherField()
{
    CompetitorPositionModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ModelSignals seen(model);
    model.setCompetitorPositions({});
    // Going from empty to empty has no rows to name, so there must be no signal at all.
    QCOMPARE(seen.take(), QStringList());
    model.setCompetitorPositions(field({1, 2, 3}, 100.0));
    QCOMPARE(seen.take(), QStringList{"inserted 0-2"});
    // A competitor more: the rows there were keep their delegates, the new one comes at the end.
    model.setCompetitorPositions(field({1, 2, 3, 4}, 100.0));
    // The order counts here: the rows that stay are updated before the extra one is inserted.
    QCOMPARE(seen.take(), (QStringList{"changed 0-2 [258]", "inserted 3-3"}));
    QCOMPARE(model.rowCount(), 4);
    model.setCompetitorPositions({});
    QCOMPARE(seen.take(), QStringList{"removed 0-3"});
    QCOMPARE(model.rowCount(), 0);
}

void CompetitorMarkerModelsTest::opacityFollowsTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("opacity");
    QTest::newRow("recorded") << int(Competitor::Recorded) << 0.9;
    QTest::newRow("coach pacer") << int(Competitor::CoachPacer) << 0.7;
    QTest::newRow("live") << int(Competitor::Live) << 1.0;
    QTest::newRow("fastest-lap pacer") << int(Competitor::FastestLapPacer) << 1.0;
    QTest::newRow("unset") << int(Competitor::Unset) << 1.0;
}

void CompetitorMarkerModelsTest::opacityFollowsTheType()
{
    QFETCH(int, type);
    CompetitorPositionModel map;
    CompetitorsOnProfileModel profile;
    QAbstractItemModelTester mapTester(&map, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester profileTester(&profile, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // onMap builds a Recorded competitor, so the one of the type under test is put in its place on
    // the next line.
    CompetitorRacePosition row = onMap(5, 10.0);
    row.competitor = competitor(5, type);
    map.setCompetitorPositions({row});
    profile.setCompetitorPositions({{competitor(5, type), QPointF(3.0, 4.0)}});
    // QTEST compares with the named column of the current data row. Both models are held to the
    // same opacity, so a change of the rule in one of them alone fails here.
    QTEST(map.index(0).data(CompetitorPositionModel::OpacityRole).toDouble(), "opacity");
    QTEST(profile.index(0).data(CompetitorsOnProfileModel::OpacityRole).toDouble(), "opacity");
}

void CompetitorMarkerModelsTest::mapRolesOnlyOnRows()
{
    CompetitorPositionModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCompetitorPositions(field({1, 2}, 100.0));
    // The numbers start one past Qt::UserRole, which is 256. The order is not that of the profile
    // model: 258 is the coordinate here and the colour there, so the numbers in the signal texts
    // must be read per model.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "color"}, {258, "coordinate"}, {259, "opacity"}}));
    QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
    // With two rows, 2 is the first row past the end; it and -1 must give an invalid value, not a
    // neighbour's colour.
    QVERIFY(!model.index(2).data(CompetitorPositionModel::ColorRole).isValid());
    QVERIFY(!model.index(-1).data(CompetitorPositionModel::ColorRole).isValid());
    // The model is a flat list: a row used as parent has no rows below it.
    QCOMPARE(model.rowCount(model.index(0)), 0);
}

void CompetitorMarkerModelsTest::profileSignalsOnlyWhatMoved()
{
    CompetitorsOnProfileModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCompetitorPositions(onProfile({1, 2, 3}, {{10.0, 50.0}, {20.0, 40.0}, {30.0, 30.0}}));
    ModelSignals seen(model);

    // Standing still, or moved by less than rounding (one part in 10^12), is not moving.
    model.setCompetitorPositions(onProfile({1, 2, 3}, {{10.0, 50.0}, {20.0 * (1.0 + 1e-13), 40.0}, {30.0, 30.0}}));
    // The x of row 1 grew by 2e-12, a tenth of the 2e-11 that one part in 10^12 of 20 allows. An
    // exact comparison would signal the row here.
    QCOMPARE(seen.take(), QStringList());
    model.setCompetitorPositions(onProfile({1, 2, 3}, {{10.0, 50.0}, {20.5, 40.0}, {30.0, 30.0}}));
    QCOMPARE(seen.take(), QStringList{"changed 1-1 [257]"});
    QCOMPARE(model.index(1).data(CompetitorsOnProfileModel::PosRole).toPointF(), QPointF(20.5, 40.0));

    // Another competitor at the same point is another marker: every role of its row.
    model.setCompetitorPositions(onProfile({7, 2, 3}, {{10.0, 50.0}, {20.5, 40.0}, {30.0, 30.0}}));
    // The point of row 0 is unchanged, so a comparison of points alone would miss this and leave
    // the old colour on the marker.
    QCOMPARE(seen.take(), QStringList{"changed 0-0 []"});
    QCOMPARE(model.index(0).data(CompetitorsOnProfileModel::ColorRole).value<QColor>(), competitor(7).colour());

    // Neighbours that move together are one range; a row standing still between them parts it.
    model.setCompetitorPositions(onProfile({7, 2, 3}, {{11.0, 50.0}, {21.0, 40.0}, {30.0, 30.0}}));
    QCOMPARE(seen.take(), QStringList{"changed 0-1 [257]"});
    model.setCompetitorPositions(onProfile({7, 2, 3}, {{12.0, 50.0}, {21.0, 40.0}, {31.0, 30.0}}));
    // Row 0 goes from 11 to 12 and row 2 from 30 to 31, while row 1 stays at 21. One range 0-2
    // would also redraw the marker that stands still.
    QCOMPARE(seen.take(), (QStringList{"changed 0-0 [257]", "changed 2-2 [257]"}));
}

void CompetitorMarkerModelsTest::profileReplacesAnotherField()
{
    CompetitorsOnProfileModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ModelSignals seen(model);
    model.setCompetitorPositions({});
    QCOMPARE(seen.take(), QStringList());
    model.setCompetitorPositions(onProfile({1, 2}, {{1.0, 1.0}, {2.0, 2.0}}));
    QCOMPARE(seen.take(), QStringList{"inserted 0-1"});
    // One fewer: only the last row goes; the first, unmoved, is not signalled.
    model.setCompetitorPositions(onProfile({1}, {{1.0, 1.0}}));
    QCOMPARE(seen.take(), QStringList{"removed 1-1"});
    model.setCompetitorPositions(onProfile({3, 2}, {{3.0, 3.0}, {2.0, 2.0}}));
    // Row 0 now holds id 3 instead of 1 and changes in full. Id 2 counts as a new row, since its
    // earlier one was removed in the step before.
    QCOMPARE(seen.take(), (QStringList{"changed 0-0 []", "inserted 1-1"}));
    model.setCompetitorPositions({});
    QCOMPARE(seen.take(), QStringList{"removed 0-1"});
}

void CompetitorMarkerModelsTest::profileRolesOnlyOnRows()
{
    CompetitorsOnProfileModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCompetitorPositions(onProfile({4}, {{5.0, 6.0}}));
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "pos"}, {258, "color"}, {259, "opacity"}}));
    QCOMPARE(model.index(0).data(CompetitorsOnProfileModel::ColorRole).value<QColor>(), competitor(4).colour());
    QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
    QVERIFY(!model.index(-1).data(CompetitorsOnProfileModel::PosRole).isValid());
    QCOMPARE(model.rowCount(model.index(0)), 0);
}

// Runs on a QCoreApplication, without a GUI. QColor needs none, so the colour checks work here
// too.
QTEST_GUILESS_MAIN(CompetitorMarkerModelsTest)
#include "tst_competitormarkermodels.moc"
