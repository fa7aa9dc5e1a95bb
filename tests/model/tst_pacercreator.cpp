/*
 * Checks PacerCreator::advance(), which moves a simulated rider along a route in fixed steps of 50
 * ms. The expected result comes from walk(), which runs its own loop over the program's
 * cyclingPhysicsStep(), so the tests check the stepping and not the physics formula. Most tests
 * ride the route of cobbledRoute(), whose rolling resistance changes on the way. Times are in
 * ticks of 100 ns, which makes one step 500,000 ticks.
 */
#include "model/cyclingphysics.h"
#include "model/pacercreator.h"
#include "model/reallifevideo.h"
#include "model/roadsurfacesections.h"

#include <QTest>

using velorin::model::RacePosition;
using velorin::model::RoadSurface;
using velorin::util::PacerCreator;
using velorin::util::time::DurationType;
using velorin::util::time::TimestampType;

namespace {

// Used by walk() and passed to the PacerCreator in each test; the two must agree for the distances
// to match.
constexpr double mass = 80.0;
const TimestampType start = velorin::util::time::timestampFromTicks(17'000'000'000'000'000);

// A straight 5 km route climbing 2 % with a cobbled stretch from 1000 m to 1200 m.
RealLifeVideo cobbledRoute()
{
    RideInformation info("test.rlv", "Test", "", RideTypeTacx);
    info.bikeKind = 0;
    info.maxSpeed = 20.0;
    const Profile profile(1, {ProfileEntry(0.0, 2.0, 100.0), ProfileEntry(5000.0, 2.0, 200.0)});
    const std::vector<GeoPosition> track{GeoPosition(0.0, 90.0, QGeoCoordinate(50.0, 6.0, 100.0)),
                                         GeoPosition(5000.0, 90.0, QGeoCoordinate(50.0, 6.07, 200.0))};
    // A section is given no end: it runs to the start of the next one, so the third entry is what
    // ends the cobbles.
    const std::vector<RoadSurfaceSection> sections{
        RoadSurfaceSection(0.0, RoadSurface::ASPHALT, velorin::model::rollingResistanceFor(0, RoadSurface::ASPHALT), 20.0),
        RoadSurfaceSection(1000.0, RoadSurface::COBBLESTONES_HARD,
                           velorin::model::rollingResistanceFor(0, RoadSurface::COBBLESTONES_HARD), 20.0),
        RoadSurfaceSection(1200.0, RoadSurface::ASPHALT, velorin::model::rollingResistanceFor(0, RoadSurface::ASPHALT), 20.0)};
    return RealLifeVideo(info, {}, {}, {}, profile, {}, track, sections);
}

RacePosition at(double distance, double speed)
{
    // Altitude, power and track position are left empty, so what the result holds for them must
    // come from advance().
    return RacePosition(start, distance, 0.0, 0, speed, GeoPosition());
}

struct Walk {
    double distance;
    double speed;
};

// What the pacer must do: one physics step per 50 ms on the surface under it.
Walk walk(double distance, double speed, double power, int steps, const RealLifeVideo& route)
{
    const RoadSurfaceSections sections(route.roadSurfaceSections());
    for (int i = 0; i < steps; ++i) {
        // The surface is looked up at the start of a step, so a step that crosses onto the cobbles
        // still counts as asphalt throughout. The 2.0 must match the gradient the tests pass to
        // advance().
        const auto step = velorin::model::cyclingPhysicsStep(50, speed, mass, power, 2.0,
                                                             sections.sectionAt(distance).rollingResistance,
                                                             route.bikeKind(), route.maxSpeed());
        distance += step.distance;
        speed = step.speed;
    }
    return {distance, speed};
}

} // namespace

class PacerCreatorTest : public QObject {
    Q_OBJECT

private slots:
    void stepsWholeFiftyMillisecondsAndKeepsTheRemainder_data();
    void stepsWholeFiftyMillisecondsAndKeepsTheRemainder();
    void lowPowerIsSimulatedAtTheFloorButRecordedAsGiven();
    void standingPacerMovesOff();
    void rollingResistanceFollowsTheRoadSurface();
    void routeWithoutSectionsRidesOnAsphalt();
};

void PacerCreatorTest::stepsWholeFiftyMillisecondsAndKeepsTheRemainder_data()
{
    QTest::addColumn<std::int64_t>("span");
    QTest::addColumn<int>("steps");
    QTest::addColumn<std::int64_t>("remainder");
    // One tick short of 50 ms: nothing moves and the whole span is handed back.
    QTest::newRow("short of one step") << std::int64_t(499'999) << 0 << std::int64_t(499'999);
    QTest::newRow("exactly one step") << std::int64_t(500'000) << 1 << std::int64_t(0);
    QTest::newRow("two steps and a rest") << std::int64_t(1'230'000) << 2 << std::int64_t(230'000);
    QTest::newRow("a second") << std::int64_t(10'000'000) << 20 << std::int64_t(0);
    QTest::newRow("nothing") << std::int64_t(0) << 0 << std::int64_t(0);
}

void PacerCreatorTest::stepsWholeFiftyMillisecondsAndKeepsTheRemainder()
{
    QFETCH(std::int64_t, span);
    QFETCH(int, steps);
    QFETCH(std::int64_t, remainder);

    const RealLifeVideo route = cobbledRoute();
    // walk() is not given the 50.0, so the expected position does not depend on it.
    const PacerCreator pacer(mass, 50.0);
    const auto result = pacer.advance(200, at(100.0, 8.0), 2.0, DurationType(span), route);
    const Walk expected = walk(100.0, 8.0, 200.0, steps, route);

    QCOMPARE(result.remainder, DurationType(remainder));
    // The time moves by whole steps only. A span of 1,230,000 moves it by 1,000,000 ticks and
    // leaves 230,000; a caller that adds the remainder to its next span loses no time.
    QCOMPARE(result.position.timestamp(), start + DurationType(span - remainder));
    QCOMPARE(result.position.distance(), expected.distance);
    QCOMPARE(result.position.speed(), expected.speed);
    QCOMPARE(result.position.power(), 200);
    QVERIFY(result.position.isValid());
    // Altitude and track position are the route's at the new distance, even without a step.
    QCOMPARE(result.position.altitude(), route.altitudeAt(expected.distance));
    QCOMPARE(result.position.geoPosition(), route.geoPositionAt(expected.distance));
}

void PacerCreatorTest::lowPowerIsSimulatedAtTheFloorButRecordedAsGiven()
{
    const RealLifeVideo route = cobbledRoute();
    const PacerCreator pacer(mass, 0.0);
    // 10 W is ridden as 25 W, the floor, for 1 s or 20 steps. The position still records the 10 W
    // that were passed in.
    const auto result = pacer.advance(10, at(100.0, 5.0), 2.0, DurationType(10'000'000), route);
    const Walk atFloor = walk(100.0, 5.0, 25.0, 20, route);
    QCOMPARE(result.position.distance(), atFloor.distance);
    QCOMPARE(result.position.speed(), atFloor.speed);
    QCOMPARE(result.position.power(), 10);
}

void PacerCreatorTest::standingPacerMovesOff()
{
    const RealLifeVideo route = cobbledRoute();
    const PacerCreator pacer(mass, 0.0);
    // A single step from rest has to bring the speed to at least 0.4, so a pacer with speed 0 does
    // not get stuck at the start.
    const auto result = pacer.advance(200, at(0.0, 0.0), 2.0, DurationType(500'000), route);
    QVERIFY(result.position.speed() >= 0.4);
    QVERIFY(result.position.distance() > 0.0);
    QCOMPARE(result.remainder, DurationType(0));
}

void PacerCreatorTest::rollingResistanceFollowsTheRoadSurface()
{
    // Starting just before the cobbles: stepping on asphalt alone would go further.
    const RealLifeVideo route = cobbledRoute();
    const PacerCreator pacer(mass, 0.0);
    // 5 s, or 100 steps. At 9 m/s a step covers about 0.45 m, so the cobbles at 1000 m are reached
    // after about a dozen steps.
    const auto result = pacer.advance(250, at(995.0, 9.0), 2.0, DurationType(50'000'000), route);
    const Walk expected = walk(995.0, 9.0, 250.0, 100, route);
    QCOMPARE(result.position.distance(), expected.distance);

    // The same track with a single asphalt section. If advance() looked up the surface just once,
    // at 995 m, both rides would go equally far.
    const RealLifeVideo smooth = route.withTrack(
        route.track().entries(),
        {RoadSurfaceSection(0.0, RoadSurface::ASPHALT, velorin::model::rollingResistanceFor(0, RoadSurface::ASPHALT), 20.0)});
    const auto onAsphalt = pacer.advance(250, at(995.0, 9.0), 2.0, DurationType(50'000'000), smooth);
    QVERIFY(onAsphalt.position.distance() > result.position.distance());
}

void PacerCreatorTest::routeWithoutSectionsRidesOnAsphalt()
{
    const RoadSurfaceSections none({});
    // Without sections the lookup still answers, with default values, so a caller needs no check
    // for an empty list.
    QCOMPARE(none.sectionAt(123.0).rollingResistance, velorin::model::defaultCrr());
    QCOMPARE(none.sectionAt(123.0).speedLimit, velorin::model::defaultSpeedLimit);

    const RoadSurfaceSections sections(cobbledRoute().roadSurfaceSections());
    QCOMPARE(sections.sectionAt(1100.0).surface, RoadSurface::COBBLESTONES_HARD);
    QCOMPARE(sections.sectionAt(1201.0).surface, RoadSurface::ASPHALT);
    // A distance before the start of the route falls into the first section.
    QCOMPARE(sections.sectionAt(-5.0).surface, RoadSurface::ASPHALT);
}

QTEST_GUILESS_MAIN(PacerCreatorTest)
#include "tst_pacercreator.moc"
