/*
 * Drives the ride screen's route profile item without a window and checks the ranges, pixels,
 * ruler rows and signals it gives. A Ride fills the ride object from one generated route; an Item
 * holds the profile at a known size and has its three models watched. The tests set the ride
 * first, then rider distance, altitude, race or size, and read the outcome straight away, with no
 * event loop turning in between. Expected values follow from the route's simple altitudes, a
 * moving window of 1 km and a band that starts a quarter of the way down.
 */
#include "dadozarev/profile/scenegraphprofileitem.h"
#include "dadozarev/ridescreen/combinedprofileitem.h"
#include "tests/support/generatedroute.h"
#include "tests/support/modelsignals.h"
#include "tests/support/unithome.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using velorin::dadozarev::CombinedProfileQuickItem;
using velorin::dadozarev::CompetitorsOnProfileModel;
using velorin::dadozarev::ProfileRulerTextModel;
using velorin::dadozarev::RaceCompetitors;
using velorin::dadozarev::RideWrapper;
using velorin::dadozarev::SceneGraphProfileItem;
using velorin::model::Course;
using velorin::model::RacePosition;
using velorin::test::UnitHome;
using velorin::util::time::fromMilliseconds;
using velorin::util::time::TimestampType;

namespace {

// In metres, like the distances here. The imperial window is half of it, 804.672 m, and its ruler
// step a tenth, 160.9344 m.
constexpr double mile = 1609.344;

// An 8 km route: 10 m to 14 m over its first kilometre, then climbing 1 m every 10 m to 714 m.
RealLifeVideo route()
{
    std::vector<ProfileEntry> entries;
    // An entry's slope belongs to the stretch after it, so the one at 1000 m already carries the
    // climb's 10 %. Altitudes join without a jump: 14 m at 1000 m, then 24 m at 1100 m.
    for (int metre = 0; metre <= 1000; metre += 100)
        entries.emplace_back(double(metre), metre < 1000 ? 0.4 : 10.0, 10.0 + metre / 250.0);
    for (int metre = 1100; metre <= 8000; metre += 100)
        entries.emplace_back(double(metre), 10.0, 14.0 + (metre - 1000) / 10.0);
    return velorin::test::routeWithProfile(std::move(entries));
}

// The ride object as the ride view fills it.
struct Ride {
    // The course and the loop flag have to be complete before the item gets the ride, because the
    // item takes them once, in setRide().
    Ride(const Course& course, bool loop = false)
    {
        ride.setRlv(route());
        ride.setCourse(course);
        ride.setLoopRide(loop);
    }
    RideWrapper ride;
};

// A profile item of 400 x 100 px, its silhouette in the lower 75 px, its models watched by
// the tester through every update.
struct Item {
    explicit Item(bool moving = false)
    {
        item.setSize(QSizeF(400.0, 100.0));
        item.setMoving(moving);
    }
    // Declared before the testers, whose initialisers take its models. Members are destroyed in
    // reverse order, so the testers also go before the models they watch.
    CombinedProfileQuickItem item;
    // In QtTest mode a breach of the model rules fails the running test function instead of only
    // being logged.
    QAbstractItemModelTester distanceTester{item.distanceTextModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester altitudeTester{item.altitudeTextModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester competitorsTester{item.competitorsModel(),
                                               QAbstractItemModelTester::FailureReportingMode::QtTest};
    SceneGraphProfileItem& silhouette() { return *item.sceneGraphItem(); }
};

// An absolute tolerance of a thousandth of a metre, for bounds that come out of floating-point
// sums such as the imperial windows. A NaN bound makes the comparison false, so it never passes as
// near.
bool near(const Range& a, const Range& b)
{
    return qAbs(a.minimum() - b.minimum()) < 1e-3 && qAbs(a.maximum() - b.maximum()) < 1e-3;
}

// Four decimals, one more than the tolerance of near(), so that a failing difference can be seen
// in the message.
QString text(const Range& range)
{
    return QStringLiteral("(%1, %2)").arg(range.minimum(), 0, 'f', 4).arg(range.maximum(), 0, 'f', 4);
}

// Serves both rulers: the altitude model hands out its altitudes in metres under DistanceRole too.
QList<double> values(const ProfileRulerTextModel& model)
{
    QList<double> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(ProfileRulerTextModel::DistanceRole).toDouble();
    return list;
}

// A variant that holds no point converts to (0, 0), which could pass for a real position. The
// tests therefore compare the row count or the values before they ask for a position.
QPointF pos(const QAbstractItemModel& model, int row, int role)
{
    return model.index(row, 0).data(role).toPointF();
}

// 1000 s after tick zero, so none of the race times used here is the zero timestamp.
const TimestampType t0 = velorin::util::time::timestampFromTicks(0) + fromMilliseconds(1'000'000);

Competitor recorded(int id)
{
    return Competitor(id, QStringLiteral("Rider %1").arg(id), 70.0, QDate(2026, 4, 1), Qt::red, Competitor::Recorded);
}

// The distance goes in twice so that both parts of the position agree. The coordinate is the same
// for each position, so markers can differ by nothing but distance and altitude.
RacePosition at(std::int64_t ms, double distance, double altitude)
{
    return RacePosition(t0 + fromMilliseconds(ms), distance, altitude, 200, 8.0,
                        GeoPosition(distance, 90.0, QGeoCoordinate(46.0, 7.0)));
}

} // namespace

// The ride screen's route profile: what stretch and altitudes it shows, where the rider and
// the competitors stand on it, and what it hands its rulers and its silhouette.
class CombinedProfileItemTest : public QObject {
    Q_OBJECT

private slots:
    void withoutRide();
    // QTest calls a slot ending in _data first, then the slot without that ending once for each
    // row it added.
    void rideRange_data();
    void rideRange();
    void movingWindow_data();
    void movingWindow();
    void altitudeRange_data();
    void altitudeRange();
    void riderPointOnEveryUpdate();
    void competitorMarkersFromTheRace();
    void replacedRaceNoLongerDrivesIt();
    void rulersFollowSizeMovingAndFullWidth();
    void riderDistanceRebuildsNoVertices();
    void mappingsOfRangesWithoutLength();
};

void CombinedProfileItemTest::withoutRide()
{
    // The flag chooses imperial units. Declared first, it outlives the item and the ride.
    const UnitHome home(false);
    Item made(true);
    // Values set with no ride must not yield a point in mid-band. A range without length maps to
    // the left edge and to the bottom of the band, 25 + 75 = 100 px down.
    made.item.setRiderDistance(500.0);
    made.item.setRiderAltitude(120.0);
    QVERIFY(made.item.profile().entries().isEmpty());
    QCOMPARE(made.item.distanceRange(), Range());
    QCOMPARE(made.item.altitudeRange(), Range());
    // The left end of the band's bottom edge.
    QCOMPARE(made.item.riderPosition(), QPointF(0.0, 100.0));
    QCOMPARE(made.item.distanceTextModel()->rowCount(), 0);
    QCOMPARE(made.item.altitudeTextModel()->rowCount(), 0);

    // A ride taken away again leaves nothing of it behind.
    Ride ride(Course::part(2000.0, 7000.0));
    made.item.setRide(&ride.ride);
    // Guards the checks below: had the silhouette never been built, finding it empty afterwards
    // would prove nothing.
    QVERIFY(!made.silhouette().vertices().empty());
    made.item.setRide(nullptr);
    QVERIFY(made.item.profile().entries().isEmpty());
    QVERIFY(made.silhouette().vertices().empty());
    QCOMPARE(made.silhouette().distanceRange(), Range());
    QCOMPARE(made.silhouette().altitudeRange(), Range());
    // 3000 m lies inside the ride just taken away. A window left over from it, (2800, 3800), would
    // put the rider at x 80 instead of 0.
    made.item.setRiderDistance(3000.0);
    QCOMPARE(made.item.riderPosition(), QPointF(0.0, 100.0));
}

void CombinedProfileItemTest::rideRange_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<Range>("expected");
    // Marker values count from the ride's start, so 0 stands at 2000 m of the route for the
    // course. A sixth of 5000 m is 833 m, which gives steps of 1000; a sixth of 8000 m is 1333 m,
    // which gives 2000. The line that would fall on the end of the range, 5000 or 8000, is left
    // out.
    QTest::addColumn<QList<double>>("markers");

    // The whole ride at 400 px: a step of a sixth of its length or more, counted from its start.
    QTest::newRow("course") << false << Range(2000.0, 7000.0) << QList<double>{0, 1000, 2000, 3000, 4000};
    // The course is still 2000 m to 7000 m in this row; the loop flag overrides it.
    QTest::newRow("loop ride: the whole route") << true << Range(0.0, 8000.0)
                                                << QList<double>{0, 2000, 4000, 6000};
}

void CombinedProfileItemTest::rideRange()
{
    QFETCH(bool, loop);
    QFETCH(Range, expected);
    QFETCH(QList<double>, markers);
    const UnitHome home(false);
    Ride ride(Course::part(2000.0, 7000.0), loop);
    Item made;
    made.item.setRide(&ride.ride);
    QCOMPARE(made.item.rideRange(), expected);
    QCOMPARE(made.item.distanceRange(), expected);
    QCOMPARE(made.silhouette().distanceRange(), expected);
    // The silhouette receives the route's full profile even when a part is ridden. What shows of
    // it is selected by the ranges alone.
    QCOMPARE(made.silhouette().profile().entries().size(), ride.ride.rlv().profile().entries().size());
    QCOMPARE(values(*made.item.distanceTextModel()), markers);
    // For the course 400 * 1000 / 5000 = 80 px, for the loop ride 400 * 2000 / 8000 = 100 px.
    QCOMPARE(pos(*made.item.distanceTextModel(), 1, ProfileRulerTextModel::PosRole).x(),
             400.0 * markers[1] / expected.length());

    // Taken once: a later change of the ride object's course does not reach it.
    ride.ride.setCourse(Course::part(100.0, 200.0));
    // Gives the item an occasion to look at the ride again; without an update the unchanged range
    // would say little.
    made.item.setRiderDistance(2500.0);
    QCOMPARE(made.item.distanceRange(), expected);
}

void CombinedProfileItemTest::movingWindow_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<Course>("course");
    QTest::addColumn<double>("riderDistance");
    QTest::addColumn<Range>("expected");

    const Course fiveKilometres = Course::part(2000.0, 7000.0);
    // The window starts 200 m behind the rider and is then pushed back inside the ride. Here 2100
    // - 200 = 1900 lies before the course, so it starts at 2000.
    QTest::newRow("near the start") << false << false << fiveKilometres << 2100.0 << Range(2000.0, 3000.0);
    QTest::newRow("in the middle") << false << false << fiveKilometres << 4000.0 << Range(3800.0, 4800.0);
    // Unlimited, the window would be (6700, 7700). It slides back to end at 7000 and keeps its
    // full kilometre, rather than being cut short.
    QTest::newRow("near the end") << false << false << fiveKilometres << 6900.0 << Range(6000.0, 7000.0);
    QTest::newRow("before the course") << false << false << fiveKilometres << -50.0 << Range(2000.0, 3000.0);
    // A ride of 600 m cannot fill a window of 1000 m, so the whole of it is shown and the window
    // does not move.
    QTest::newRow("shorter than the window") << false << false << Course::part(1000.0, 1600.0) << 1500.0
                                             << Range(1000.0, 1600.0);
    QTest::newRow("loop ride") << false << true << fiveKilometres << 500.0 << Range(300.0, 1300.0);
    QTest::newRow("loop ride at its end") << false << true << fiveKilometres << 7950.0 << Range(7000.0, 8000.0);
    QTest::newRow("no course") << false << false << Course() << 4000.0 << Range(0.0, 0.0);
    // A tenth of a mile behind the rider and half a mile long: about (3839.07, 4643.74).
    QTest::newRow("imperial, in the middle") << true << false << fiveKilometres << 4000.0
                                             << Range(4000.0 - 0.1 * mile, 4000.0 - 0.1 * mile + 0.5 * mile);
    QTest::newRow("imperial, near the end") << true << false << fiveKilometres << 6900.0
                                            << Range(7000.0 - 0.5 * mile, 7000.0);
}

void CombinedProfileItemTest::movingWindow()
{
    QFETCH(bool, imperial);
    QFETCH(bool, loop);
    QFETCH(Course, course);
    QFETCH(double, riderDistance);
    QFETCH(Range, expected);
    const UnitHome home(imperial);
    Ride ride(course, loop);
    Item made(true);
    made.item.setRide(&ride.ride);
    made.item.setRiderDistance(riderDistance);
    QVERIFY2(near(made.item.distanceRange(), expected), qPrintable(text(made.item.distanceRange())));
    // Compared exactly, unlike the line above: the silhouette must get the item's own range, not
    // one worked out a second time.
    QCOMPARE(made.silhouette().distanceRange(), made.item.distanceRange());

    if (expected.length() > 0.0) {
        // The rulers count from where the ride begins, in steps of the moving profile.
        const QList<double> markers = values(*made.item.distanceTextModel());
        const double step = imperial ? 0.1 * mile : 200.0;
        const double rideStart = loop ? 0.0 : course.startDistance();
        QVERIFY(!markers.isEmpty());
        // Rounding can leave a marker a hair below a multiple of the step, and then the remainder
        // is almost a whole step instead of 0. Hence the distance to the nearer multiple is what
        // counts.
        const double remainder = std::fmod(markers.first(), step);
        QVERIFY(qMin(remainder, step - remainder) < 1e-3);
        // The first marker is the last multiple at or before the window's left edge, so it may lie
        // outside the view. For the loop ride at 500 m the window starts at 300 and the first
        // marker is 200: not above 300, and above 300 - 200 = 100.
        QVERIFY(markers.first() <= expected.minimum() - rideStart + 1e-6);
        QVERIFY(markers.first() > expected.minimum() - rideStart - step);
    } else {
        // Nothing to show: the rider sits at the left edge.
        QCOMPARE(made.item.riderPosition().x(), 0.0);
    }
}

void CombinedProfileItemTest::altitudeRange_data()
{
    QTest::addColumn<bool>("moving");
    QTest::addColumn<Course>("course");
    QTest::addColumn<Range>("expected");

    // 10 m to 14 m in view: a metre below the floor, 20 m tall.
    QTest::newRow("flat stretch in the window") << true << Course::part(0.0, 8000.0) << Range(9.0, 29.0);
    // The metre is taken off at the bottom only. The top stays at the highest point, as 705 m is
    // well over the least height of 20 m.
    QTest::newRow("the whole climb") << false << Course::part(0.0, 8000.0) << Range(9.0, 714.0);
    // The road runs from 114 m to 129 m here, so 113 + 20 = 133 sets the top. The end altitude
    // lies between two entries; taking the next entry, 134 m at 2200 m, would give (113, 134)
    // instead.
    QTest::newRow("a short stretch of the climb") << false << Course::part(2000.0, 2150.0) << Range(113.0, 133.0);
}

void CombinedProfileItemTest::altitudeRange()
{
    QFETCH(bool, moving);
    QFETCH(Course, course);
    QFETCH(Range, expected);
    const UnitHome home(false);
    Ride ride(course);
    Item made(moving);
    made.item.setRide(&ride.ride);
    // Puts the moving window at (0, 1000), whose end is the last point before the climb. For the
    // rows that do not move, the rider's place has no effect on the range.
    made.item.setRiderDistance(course.startDistance() + 100.0);
    QVERIFY2(near(made.item.altitudeRange(), expected), qPrintable(text(made.item.altitudeRange())));
    QCOMPARE(made.silhouette().altitudeRange(), made.item.altitudeRange());
    // The altitude rulers span it.
    const QList<double> lines = values(*made.item.altitudeTextModel());
    QVERIFY(!lines.isEmpty());
    // The lowest line may lie under the range, as 0 does for (9, 714), but no line lies on or
    // above its top.
    QVERIFY(lines.first() <= expected.minimum() && lines.last() < expected.maximum());
}

void CombinedProfileItemTest::riderPointOnEveryUpdate()
{
    const UnitHome home(false);
    Ride ride(Course::part(0.0, 1000.0));
    Item made;
    made.item.setRide(&ride.ride);
    // Created after setRide(), so that the count below covers the five setter calls and nothing
    // from the set-up.
    QSignalSpy points(&made.item, &CombinedProfileQuickItem::riderPositionChanged);
    made.item.setRiderDistance(250.0);
    // The profile itself is at 11 m here, 250 m along, so a point at 19 m can come from nothing
    // but this call.
    made.item.setRiderAltitude(19.0);
    // (9, 29) over the 75 px band from y 25: 19 m is its middle.
    QCOMPARE(made.item.riderPosition(), QPointF(100.0, 62.5));
    // The measured elevation counts, not the profile's, and the same value is told again.
    made.item.setRiderAltitude(19.0);
    made.item.setRiderAltitude(29.0);
    QCOMPARE(made.item.riderPosition(), QPointF(100.0, 25.0));
    made.item.setSize(QSizeF(800.0, 200.0));
    QCOMPARE(made.item.riderPosition(), QPointF(200.0, 50.0));
    // One distance, three altitudes and one size. The repeated 19 m counts as well, and a size
    // that changes in both directions counts once.
    QCOMPARE(points.size(), 5);
    QCOMPARE(points.last().first().toPointF(), QPointF(200.0, 50.0));
}

void CombinedProfileItemTest::competitorMarkersFromTheRace()
{
    const UnitHome home(false);
    Ride ride(Course::part(0.0, 3000.0));
    Item made(true);
    made.item.setRide(&ride.ride);
    made.item.setRiderDistance(100.0);
    // Declared after the item and therefore destroyed before it, while still set on it. The item
    // has to cope with that, which replacedRaceNoLongerDrivesIt() checks.
    RaceCompetitors race;
    QSignalSpy changed(&made.item, &CombinedProfileQuickItem::raceCompetitorsChanged);
    made.item.setRaceCompetitors(&race);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().value<RaceCompetitors*>(), &race);
    QCOMPARE(made.item.raceCompetitors(), &race);

    race.setPositionForCompetitor(recorded(1), at(0, 250.0, 19.0), at(1000, 350.0, 29.0));
    race.setPositionForCompetitor(recorded(2), at(0, 500.0, 9.0), at(1000, 500.0, 9.0));
    // Setting the race time is what places the markers. Half way between its two positions rider 1
    // is at 300 m and 24 m: x is 400 * 0.3 = 120, y is 25 + 75 * (29 - 24) / 20 = 43.75.
    race.setCurrentRaceTime(t0 + fromMilliseconds(500));
    // The window (0, 1000) over 400 px, altitudes (9, 29) over the band from y 25 to 100.
    const CompetitorsOnProfileModel& model = *made.item.competitorsModel();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(pos(model, 0, CompetitorsOnProfileModel::PosRole), QPointF(120.0, 43.75));
    QCOMPARE(pos(model, 1, CompetitorsOnProfileModel::PosRole), QPointF(200.0, 100.0));

    // Between two race times the markers keep their pixels, even when the window moves on.
    made.item.setRiderDistance(600.0);
    QCOMPARE(made.item.distanceRange(), Range(400.0, 1400.0));
    QCOMPARE(pos(model, 0, CompetitorsOnProfileModel::PosRole), QPointF(120.0, 43.75));
    // A new size places them again at once, in the window of now.
    made.item.setSize(QSizeF(600.0, 100.0));
    // The window now covers altitudes from 11.6 m to 54 m, so (9, 29) no longer holds. The range
    // is read from the item at each call.
    const auto y = [&made](double altitude) {
        return 25.0 + velorin::dadozarev::profileAltitudeToY(altitude, made.item.altitudeRange(), 75.0);
    };
    // Rider 1 is 100 m behind the window's start: -100 / 1000 * 600 = -60. A competitor out of
    // view keeps its row and gets a position outside the item.
    QCOMPARE(pos(model, 0, CompetitorsOnProfileModel::PosRole), QPointF(-60.0, y(24.0)));
    QCOMPARE(pos(model, 1, CompetitorsOnProfileModel::PosRole), QPointF(60.0, y(9.0)));
}

void CombinedProfileItemTest::replacedRaceNoLongerDrivesIt()
{
    const UnitHome home(false);
    Ride ride(Course::part(0.0, 1000.0));
    Item made;
    made.item.setRide(&ride.ride);
    RaceCompetitors first;
    RaceCompetitors second;
    // Both positions are alike, so this competitor stands at 250 m whatever the race time is, and
    // the pixels below identify who is shown.
    first.setPositionForCompetitor(recorded(1), at(0, 250.0, 19.0), at(1000, 250.0, 19.0));
    second.setPositionForCompetitor(recorded(2), at(0, 500.0, 19.0), at(1000, 500.0, 19.0));
    second.setPositionForCompetitor(recorded(3), at(0, 750.0, 19.0), at(1000, 750.0, 19.0));
    made.item.setRaceCompetitors(&first);
    first.setCurrentRaceTime(t0);
    QCOMPARE(made.item.competitorsModel()->rowCount(), 1);

    made.item.setRaceCompetitors(&second);
    first.setCurrentRaceTime(t0 + fromMilliseconds(20));
    // Replacing the race does not touch the rows by itself. The marker at 100 px stays until the
    // second race sets a time of its own.
    QCOMPARE(made.item.competitorsModel()->rowCount(), 1);
    QCOMPARE(pos(*made.item.competitorsModel(), 0, CompetitorsOnProfileModel::PosRole).x(), 100.0);
    second.setCurrentRaceTime(t0 + fromMilliseconds(20));
    QCOMPARE(made.item.competitorsModel()->rowCount(), 2);
    QCOMPARE(pos(*made.item.competitorsModel(), 1, CompetitorsOnProfileModel::PosRole).x(), 300.0);

    // A race that goes away is forgotten with it.
    {
        RaceCompetitors shortLived;
        made.item.setRaceCompetitors(&shortLived);
    }
    QCOMPARE(made.item.raceCompetitors(), nullptr);
    // A new size places the markers again, which is the step that would reach for the destroyed
    // race.
    made.item.setSize(QSizeF(200.0, 100.0));
}

void CombinedProfileItemTest::rulersFollowSizeMovingAndFullWidth()
{
    const UnitHome home(false);
    Ride ride(Course::part(0.0, 8000.0));
    Item made;
    made.item.setRide(&ride.ride);
    const ProfileRulerTextModel& distances = *made.item.distanceTextModel();
    const ProfileRulerTextModel& altitudes = *made.item.altitudeTextModel();
    // The whole ride: lines every 2 km; altitudes (9, 714) in steps of 200 m.
    QCOMPARE(values(distances), QList<double>({0, 2000, 4000, 6000}));
    QCOMPARE(pos(distances, 1, ProfileRulerTextModel::PosRole), QPointF(100.0, 0.0));
    QCOMPARE(values(altitudes), QList<double>({0, 200, 400, 600}));
    // The ruler's y counts from the item's top: the band's top at 25, plus its height, less the
    // share of 200 m in (9, 714), about 79.68 px.
    const double y200 = 25.0 + 75.0 - (200.0 - 9.0) / 705.0 * 75.0;
    QVERIFY(qAbs(pos(altitudes, 1, ProfileRulerTextModel::PosRole).y() - y200) < 1e-3);

    // Twice the size: the same lines at twice the pixels.
    made.item.setSize(QSizeF(800.0, 200.0));
    QCOMPARE(pos(distances, 1, ProfileRulerTextModel::PosRole), QPointF(200.0, 0.0));
    QVERIFY(qAbs(pos(altitudes, 1, ProfileRulerTextModel::PosRole).y() - 2.0 * y200) < 1e-3);

    // Full width: twice as dense.
    QSignalSpy fullWidth(&made.item, &CombinedProfileQuickItem::fullWidthChanged);
    made.item.setFullWidth(true);
    QVERIFY(made.item.fullWidth());
    QCOMPARE(fullWidth.size(), 1);
    QCOMPARE(values(distances), QList<double>({0, 1000, 2000, 3000, 4000, 5000, 6000, 7000}));

    // Moving: the window's fixed steps, halved at full width.
    QSignalSpy moving(&made.item, &CombinedProfileQuickItem::movingChanged);
    made.item.setMoving(true);
    QCOMPARE(moving.size(), 1);
    QVERIFY(moving.first().first().toBool());
    made.item.setRiderDistance(4000.0);
    // The step of 200 m is halved to 100 m while full width is still on.
    QCOMPARE(values(distances).mid(0, 3), QList<double>({3800, 3900, 4000}));
    made.item.setFullWidth(false);
    QCOMPARE(values(distances), QList<double>({3800, 4000, 4200, 4400, 4600}));
    QCOMPARE(pos(distances, 1, ProfileRulerTextModel::PosRole), QPointF(160.0, 0.0));
}

void CombinedProfileItemTest::riderDistanceRebuildsNoVertices()
{
    const UnitHome home(false);
    Ride ride(Course::part(0.0, 8000.0));
    Item made(true);
    made.item.setRide(&ride.ride);
    // The window (805, 1805) already shows the lines from 800 to 1800, so the first step of the
    // loop adds or removes no row either.
    made.item.setRiderDistance(1005.0);
    // An unchanged address and count show that the vertices were left alone. The altitude range
    // changes along the way too, its top rising from 95 m to 113 m in the loop, so neither range
    // may be worked into the vertices.
    const auto* vertices = made.silhouette().vertices().data();
    const std::size_t count = made.silhouette().vertices().size();
    QVERIFY(count > 0);
    QSignalSpy profiles(&made.silhouette(), &SceneGraphProfileItem::profileChanged);
    QSignalSpy ranges(&made.silhouette(), &SceneGraphProfileItem::distanceRangeChanged);
    velorin::test::ModelSignals rows(*made.item.distanceTextModel());
    // Windows from (810, 1810) to (990, 1990): the same six lines throughout.
    for (double distance = 1010.0; distance < 1195.0; distance += 10.0)
        made.item.setRiderDistance(distance);
    QCOMPARE(profiles.size(), 0);
    QCOMPARE(ranges.size(), 19);
    QCOMPARE(made.silhouette().vertices().data(), vertices);
    QCOMPARE(made.silhouette().vertices().size(), count);
    // The rulers' rows moved in place, all six at each step in one range; none was made anew.
    const QStringList told = rows.take();
    QCOMPARE(told.size(), 19);
    for (const QString& signal : told)
        QCOMPARE(signal, QStringLiteral("changed 0-5 [258]"));
}

void CombinedProfileItemTest::mappingsOfRangesWithoutLength()
{
    using velorin::dadozarev::profileAltitudeToY;
    using velorin::dadozarev::profileDistanceToX;
    // Half way into the range gives half the width. The mappings return float, hence the f
    // suffixes, as QCOMPARE wants the same type on both sides.
    QCOMPARE(profileDistanceToX(1500.0, Range(1000.0, 2000.0), 400.0), 200.0f);
    // With no usable length there is nothing to divide by, so x falls back to the left edge. An
    // infinite range or a NaN width ends the same way.
    QCOMPARE(profileDistanceToX(1500.0, Range(), 400.0), 0.0f);
    QCOMPARE(profileDistanceToX(1500.0, Range(1000.0, qInf()), 400.0), 0.0f);
    QCOMPARE(profileDistanceToX(1500.0, Range(1000.0, 2000.0), qQNaN()), 0.0f);
    // Pixels count downwards: a quarter of the way up leaves 80 - 20 = 60.
    QCOMPARE(profileAltitudeToY(15.0, Range(10.0, 30.0), 80.0), 60.0f);
    // The fallback for altitudes is the bottom edge, which is the full height and not 0.
    QCOMPARE(profileAltitudeToY(15.0, Range(10.0, 10.0), 80.0), 80.0f);
    QCOMPARE(profileAltitudeToY(15.0, Range(qQNaN(), 10.0), 80.0), 80.0f);
    // When the height itself is not finite it cannot serve as the fallback, and the result is 0.
    QCOMPARE(profileAltitudeToY(15.0, Range(10.0, 30.0), qInf()), 0.0f);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here for the test's meta-object to be linked.
QTEST_MAIN(CombinedProfileItemTest)
#include "tst_combinedprofileitem.moc"
