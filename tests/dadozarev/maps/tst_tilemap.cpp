#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/maps/tilemapmarker.h"
#include "dadozarev/maps/tilemappolyline.h"
#include "tests/dadozarev/maps/tilemapfixture.h"

#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using velorin::dadozarev::MapCamera;
using velorin::dadozarev::TileMapItem;
using velorin::dadozarev::TileMapMarker;
using velorin::dadozarev::TileMapPolyline;
using velorin::test::mapDocument;
using velorin::test::TileMapFixture;

namespace {

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

bool isInvalid(const QPointF& point)
{
    return std::isnan(point.x()) && std::isnan(point.y());
}

} // namespace

// The camera of the tile map: where coordinates land, the way back, the horizon of a tilted
// view, zoom limits, and the rider's opt-in wheel and drag.
class TileMapTest : public QObject {
    Q_OBJECT

private slots:
    void flatViewIsWebMercator_data();
    void flatViewIsWebMercator();
    void tiltedViewFollowsThePerspective();
    void projectionsUndoEachOther_data();
    void projectionsUndoEachOther();
    void nothingIsSeenAboveTheHorizonOrBehindTheCamera();
    void aCameraOfNoNumbersShowsNoTiles_data();
    void aCameraOfNoNumbersShowsNoTiles();
    void alignCoordinateToPoint_data();
    void alignCoordinateToPoint();
    void zoomStaysWithinItsLimits();
    void wheelZoomsOnlyWhenEnabled();
    void dragPansOnlyWhenEnabled();
    void markersStandOnTheirCoordinates();
    void markersStayOnTheirCoordinatesAsTheCameraMoves_data();
    void markersStayOnTheirCoordinatesAsTheCameraMoves();
    void markersShowWithinTheirRangeOnly();
    void aHiddenMapPlacesNoMarker();
    void lineProjectsTheSegmentsInSight();
    void lineLeavesOutWhatATurnedViewCannotReach_data();
    void lineLeavesOutWhatATurnedViewCannotReach();
};

void TileMapTest::flatViewIsWebMercator_data()
{
    QTest::addColumn<double>("bearing");
    QTest::addColumn<QGeoCoordinate>("coordinate");
    QTest::addColumn<QPointF>("expected");

    // A 512-pixel view of the whole world at zoom 1 (512 pixels wide), centred on 0°, 0°: a
    // quarter of the world east is a quarter of the view right; 66.5133° N is a quarter of
    // the Mercator plane up.
    QTest::newRow("east") << 0.0 << QGeoCoordinate(0.0, 90.0) << QPointF(384.0, 256.0);
    QTest::newRow("north") << 0.0 << QGeoCoordinate(66.513260, 0.0) << QPointF(256.0, 128.0);
    QTest::newRow("south-west") << 0.0 << QGeoCoordinate(-66.513260, -45.0) << QPointF(192.0, 384.0);
    // Heading east: east points up the view.
    QTest::newRow("east, bearing 90") << 90.0 << QGeoCoordinate(0.0, 90.0) << QPointF(256.0, 128.0);
    QTest::newRow("north, bearing 90") << 90.0 << QGeoCoordinate(66.513260, 0.0) << QPointF(128.0, 256.0);
    QTest::newRow("east, bearing 180") << 180.0 << QGeoCoordinate(0.0, 90.0) << QPointF(128.0, 256.0);
}

void TileMapTest::flatViewIsWebMercator()
{
    QFETCH(double, bearing);
    QFETCH(QGeoCoordinate, coordinate);
    QFETCH(QPointF, expected);
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(512, 512, 0.0, 0.0, 1.0, bearing, 0.0));
    QVERIFY(map);
    const QPointF seen = map->fromCoordinate(coordinate);
    QVERIFY2(distance(seen, expected) < 1e-3, qPrintable(QDebug::toString(seen)));
}

void TileMapTest::tiltedViewFollowsThePerspective()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(512, 512, 0.0, 0.0, 1.0, 0.0, 60.0));
    QVERIFY(map);
    // The camera stands D = 256 / tan(22.5°) = 618.04 px from the middle. Along the middle row
    // nothing changes; 128 px north lies 128 × sin 60° = 110.85 px farther, so it shows at
    // 128 × cos 60° × 618.04 / 728.89 = 54.27 px above the middle; as far south lies nearer
    // and shows lower, 64 × 618.04 / 507.19 = 77.99 px below.
    QVERIFY(distance(map->fromCoordinate(QGeoCoordinate(0.0, 90.0)), QPointF(384.0, 256.0)) < 1e-3);
    QVERIFY(distance(map->fromCoordinate(QGeoCoordinate(66.513260, 0.0)), QPointF(256.0, 256.0 - 54.27)) < 0.01);
    QVERIFY(distance(map->fromCoordinate(QGeoCoordinate(-66.513260, 0.0)), QPointF(256.0, 256.0 + 77.99)) < 0.01);
    // Farther ground is smaller: a quarter of the world east, 128 px north, is nearer the middle
    // column than the same distance east on the middle row.
    const QPointF northEast = map->fromCoordinate(QGeoCoordinate(66.513260, 90.0));
    QVERIFY(northEast.x() > 256.0 && northEast.x() < 384.0);
}

void TileMapTest::projectionsUndoEachOther_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("bearing");

    for (double tilt : {0.0, 60.0}) {
        for (double bearing : {0.0, 45.0, 200.0, 315.0})
            QTest::addRow("tilt %g, bearing %g", tilt, bearing) << tilt << bearing;
    }
}

void TileMapTest::projectionsUndoEachOther()
{
    QFETCH(double, tilt);
    QFETCH(double, bearing);
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, 46.52, 7.45, 15.4, bearing, tilt));
    QVERIFY(map);
    const MapCamera camera = map->camera();
    for (int x = 0; x <= 400; x += 50) {
        for (int y = 0; y <= 300; y += 50) {
            const QPointF point(x, y);
            const QGeoCoordinate coordinate = map->toCoordinate(point);
            QVERIFY2(coordinate.isValid(), qPrintable(QDebug::toString(point)));
            // The coordinate seen at a pixel lands on that pixel again (the edges, rounded, may
            // fall just outside)...
            QVERIFY2(distance(map->fromCoordinate(coordinate, false), point) < 0.5, qPrintable(QDebug::toString(point)));
            // ... and a coordinate goes out and back within half a pixel of the ground.
            const QGeoCoordinate back = map->toCoordinate(map->fromCoordinate(coordinate, false), false);
            const auto a = velorin::dadozarev::toMercator(coordinate);
            const auto b = velorin::dadozarev::toMercator(back);
            QVERIFY(std::hypot(a.x - b.x, a.y - b.y) * camera.worldSize() < 0.5);
        }
    }
}

void TileMapTest::nothingIsSeenAboveTheHorizonOrBehindTheCamera()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(512, 512, 46.0, 8.0, 14.0, 30.0, 80.0));
    QVERIFY(map);
    QCOMPARE(map->tilt(), 80.0);
    // The horizon lies 618.04 × cot 80° = 108.98 px above the middle.
    QVERIFY(!map->toCoordinate(QPointF(256.0, 0.0)).isValid());
    QVERIFY(!map->toCoordinate(QPointF(256.0, 256.0 - 110.0)).isValid());
    QVERIFY(map->toCoordinate(QPointF(256.0, 256.0 - 105.0)).isValid());
    QVERIFY(map->toCoordinate(QPointF(0.0, 511.0)).isValid());
    // Outside the item only when asked not to clip.
    QVERIFY(!map->toCoordinate(QPointF(-10.0, 400.0)).isValid());
    QVERIFY(map->toCoordinate(QPointF(-10.0, 400.0), false).isValid());

    // Ground far behind the camera cannot be seen at all; ground beside the view only unclipped.
    const QGeoCoordinate behind = map->toCoordinate(QPointF(256.0, 511.0), false);
    const QGeoCoordinate farBehind(behind.latitude() - 0.5 * std::cos(30.0 * std::numbers::pi / 180.0),
                                   behind.longitude() - 0.5 * std::sin(30.0 * std::numbers::pi / 180.0));
    QVERIFY(isInvalid(map->fromCoordinate(farBehind, false)));
    const QGeoCoordinate beside = map->toCoordinate(QPointF(-200.0, 400.0), false);
    QVERIFY(isInvalid(map->fromCoordinate(beside)));
    QVERIFY(distance(map->fromCoordinate(beside, false), QPointF(-200.0, 400.0)) < 0.5);
}

void TileMapTest::aCameraOfNoNumbersShowsNoTiles_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("tilesShown");

    QTest::newRow("an ordinary camera") << 0.5 << 3.0 << 3 << true;
    QTest::newRow("a zoom that is no number") << 0.5 << nan << 0 << false;
    QTest::newRow("an endless zoom") << 0.5 << infinity << 20 << false;
    QTest::newRow("a zoom of 1e308") << 0.5 << 1e308 << 20 << false;
    QTest::newRow("a zoom of -1e308") << 0.5 << -1e308 << 0 << false;
    QTest::newRow("a middle that is no number") << nan << 3.0 << 3 << false;
    QTest::newRow("a middle at 1e300 worlds") << 1e300 << 3.0 << 3 << false;
}

// A camera is a value anyone may make: one of values that are no number, or beyond any map,
// picks a level within the map's and shows no tile, rather than making ints of them.
void TileMapTest::aCameraOfNoNumbersShowsNoTiles()
{
    QFETCH(double, x);
    QFETCH(double, zoom);
    QFETCH(int, level);
    QFETCH(bool, tilesShown);
    const MapCamera camera({x, 0.5}, zoom, 0.0, 30.0, QSizeF(512.0, 512.0));
    QCOMPARE(camera.tileLevel(TileMapItem::deepestTileLevel), level);
    QCOMPARE(!camera.visibleTiles(level).isEmpty(), tilesShown);
}

void TileMapTest::alignCoordinateToPoint_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<QPointF>("point");

    QTest::newRow("flat") << 0.0 << 0.0 << QPointF(30.0, 270.0);
    QTest::newRow("tilted, turned") << 60.0 << 30.0 << QPointF(100.0, 250.0);
    QTest::newRow("tilted, near the top") << 60.0 << 300.0 << QPointF(390.0, 5.0);
}

void TileMapTest::alignCoordinateToPoint()
{
    QFETCH(double, tilt);
    QFETCH(double, bearing);
    QFETCH(QPointF, point);
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, 46.0, 8.0, 13.5, bearing, tilt));
    QVERIFY(map);
    const QGeoCoordinate target(46.01, 8.02);
    map->alignCoordinateToPoint(target, point);
    QVERIFY2(distance(map->fromCoordinate(target), point) < 0.01, qPrintable(QDebug::toString(map->fromCoordinate(target))));
    QCOMPARE(map->zoomLevel(), 13.5);
    QCOMPARE(map->bearing(), bearing);
}

void TileMapTest::zoomStaysWithinItsLimits()
{
    TileMapFixture fixture;
    TileMapItem* map =
        fixture.show(mapDocument(300, 200, 46.5, 10.0, 4.0, 0.0, 0.0, "minimumZoomLevel: 2; maximumZoomLevel: 12"));
    QVERIFY(map);
    QSignalSpy changed(map, &TileMapItem::zoomLevelChanged);
    map->setZoomLevel(12.7);
    QCOMPARE(map->zoomLevel(), 12.0);
    map->setZoomLevel(0.5);
    QCOMPARE(map->zoomLevel(), 2.0);
    map->setZoomLevel(2.0);
    QCOMPARE(changed.size(), 2);
    map->setZoomLevel(9.0);
    map->setMaximumZoomLevel(8.0);
    QCOMPARE(map->zoomLevel(), 8.0);
    map->setMinimumZoomLevel(8.5);
    QCOMPARE(map->zoomLevel(), 8.0);   // a minimum above the maximum is the maximum
    QCOMPARE(map->minimumZoomLevel(), 8.0);
}

void TileMapTest::wheelZoomsOnlyWhenEnabled()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, 46.0, 8.0, 10.0, 20.0, 45.0));
    QVERIFY(map);
    const QPointF pointer(120.0, 200.0);
    const QGeoCoordinate under = map->toCoordinate(pointer);
    const auto turn = [&](int delta) {
        QWheelEvent event(pointer, map->mapToGlobal(pointer), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&fixture.window, &event);
    };
    turn(120);
    QCOMPARE(map->zoomLevel(), 10.0);

    map->setWheelZoomEnabled(true);
    turn(120);
    QCOMPARE(map->zoomLevel(), 11.0);
    QVERIFY(distance(map->fromCoordinate(under), pointer) < 0.01);
    turn(-60);
    QCOMPARE(map->zoomLevel(), 10.5);
    QVERIFY(distance(map->fromCoordinate(under), pointer) < 0.01);
}

void TileMapTest::dragPansOnlyWhenEnabled()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, 46.0, 8.0, 12.0, 0.0, 0.0));
    QVERIFY(map);
    const QGeoCoordinate start = map->center();
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(&fixture.window, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&fixture.window, (from + to) / 2);
        QTest::mouseMove(&fixture.window, to);
        QTest::mouseRelease(&fixture.window, Qt::LeftButton, Qt::NoModifier, to);
    };
    drag(QPoint(200, 150), QPoint(260, 100));
    QCOMPARE(map->center(), start);

    map->setPanEnabled(true);
    const QGeoCoordinate grabbed = map->toCoordinate(QPointF(200.0, 150.0));
    drag(QPoint(200, 150), QPoint(260, 100));
    QVERIFY(distance(map->fromCoordinate(grabbed), QPointF(260.0, 100.0)) < 0.01);
}

void TileMapTest::markersStandOnTheirCoordinates()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, 46.0, 8.0, 12.0, 0.0, 0.0, R"(
        TileMapMarker {
            objectName: "pin"
            coordinate: QtPositioning.coordinate(46.01, 8.01)
            anchorPoint: Qt.point(11, 34)
            width: 22; height: 34
        })"));
    QVERIFY(map);
    auto* pin = map->findChild<TileMapMarker*>(QStringLiteral("pin"));
    QVERIFY(pin);
    const auto tipOf = [map, pin] { return pin->mapToItem(map, QPointF(11.0, 34.0)); };
    QVERIFY(QQuickTest::qWaitForPolish(map));
    QVERIFY(distance(tipOf(), map->fromCoordinate(pin->coordinate())) < 1e-6);

    // The marker follows the camera and its own coordinate within the frame.
    map->setTilt(60.0);
    map->setBearing(130.0);
    QVERIFY(QQuickTest::qWaitForPolish(map));
    QVERIFY(distance(tipOf(), map->fromCoordinate(pin->coordinate())) < 1e-6);
    pin->setCoordinate(QGeoCoordinate(45.995, 8.004));
    QVERIFY(distance(tipOf(), map->fromCoordinate(pin->coordinate())) < 1e-6);
    // A marker without a place is out of sight; its own visibility stays the document's.
    pin->setCoordinate(QGeoCoordinate());
    QCOMPARE(pin->position(), QPointF(TileMapMarker::outOfSight, TileMapMarker::outOfSight));
    QVERIFY(pin->isVisible());
}

void TileMapTest::markersStayOnTheirCoordinatesAsTheCameraMoves_data()
{
    QTest::addColumn<QGeoCoordinate>("centre");
    QTest::addColumn<QGeoCoordinate>("pinAt");
    QTest::addColumn<QStringList>("steps");

    // A pin and a ranged marker in a layer, and a marker on the map itself.
    // Steps: "pan <east°> <north°>", "zoom <levels>", "turn <°>", "tilt <°>", "pin <lat> <lon>",
    // "hide", "show"; after each the tip must stand on the pin's coordinate.
    const QGeoCoordinate alps(46.0, 8.0);
    const QGeoCoordinate nearAlps(46.01, 8.01);
    QTest::newRow("pan") << alps << nearAlps << QStringList{"pan 0.004 0.002", "pan -0.009 -0.001", "pan 0.005 0"};
    QTest::newRow("zoom") << alps << nearAlps << QStringList{"zoom 1.5", "zoom -2.25"};
    QTest::newRow("pan, then zoom") << alps << nearAlps << QStringList{"pan 0.004 0.002", "zoom 1.5", "pan -0.002 0.001"};
    QTest::newRow("pan, then the pin moves") << alps << nearAlps
                                             << QStringList{"pan 0.004 0.002", "pin 45.995 8.004", "pan -0.003 0"};
    // Far out, a pan soon goes far enough that a marker could stand on another copy of the world.
    QTest::newRow("long pans far out") << alps << nearAlps << QStringList{"zoom -10", "pan 0.4 0", "pan 40 0", "pan -35 10"};
    QTest::newRow("pan on a turned map") << alps << nearAlps << QStringList{"turn 130", "pan 0.004 0.002", "pan 0 -0.006"};
    QTest::newRow("pan on a tilted map") << alps << nearAlps << QStringList{"tilt 50", "pan 0.004 0.002", "tilt 0", "pan 0.001 0"};
    QTest::newRow("pan across the antimeridian")
        << QGeoCoordinate(46.0, 179.995) << QGeoCoordinate(46.002, -179.996)
        << QStringList{"pan 0.006 0", "pan 0.004 0.001", "pan -0.02 0"};
    QTest::newRow("pans and a move while hidden")
        << alps << nearAlps << QStringList{"pan 0.004 0", "hide", "pan 0.003 0.001", "pin 46.005 8.012", "show", "pan -0.002 0"};
}

void TileMapTest::markersStayOnTheirCoordinatesAsTheCameraMoves()
{
    QFETCH(QGeoCoordinate, centre);
    QFETCH(QGeoCoordinate, pinAt);
    QFETCH(QStringList, steps);

    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, centre.latitude(), centre.longitude(), 12.0, 0.0, 0.0, R"(
        TileMapLayer {
            TileMapMarker { objectName: "pin"; anchorPoint: Qt.point(11, 34); width: 22; height: 34 }
            TileMapMarker { objectName: "ranged"; range: 100000; anchorPoint: Qt.point(5, 20); width: 10; height: 20 }
        }
        TileMapMarker { objectName: "loose"; anchorPoint: Qt.point(5, 20); width: 10; height: 20 })"));
    QVERIFY(map);
    auto* pin = map->findChild<TileMapMarker*>(QStringLiteral("pin"));
    auto* ranged = map->findChild<TileMapMarker*>(QStringLiteral("ranged"));
    auto* loose = map->findChild<TileMapMarker*>(QStringLiteral("loose"));
    QVERIFY(pin && ranged && loose);
    pin->setCoordinate(pinAt);
    ranged->setCoordinate(centre.atDistanceAndAzimuth(300.0, 250.0));
    loose->setCoordinate(centre.atDistanceAndAzimuth(250.0, 80.0));
    QVERIFY(QQuickTest::qWaitForPolish(map));

    const auto offCoordinate = [map](const TileMapMarker* marker) {
        return distance(marker->mapToItem(map, marker->anchorPoint()), map->fromCoordinate(marker->coordinate(), false));
    };
    QVERIFY2(offCoordinate(pin) < 1e-6, "at first");
    for (const QString& step : std::as_const(steps)) {
        const QStringList words = step.split(u' ');
        const auto number = [&words](int at) { return words.value(at).toDouble(); };
        if (words[0] == u"pan") {
            const QGeoCoordinate at = map->center();
            const double east = at.longitude() + number(1);
            map->setCenter(QGeoCoordinate(at.latitude() + number(2), east - 360.0 * std::round(east / 360.0)));
        } else if (words[0] == u"zoom") {
            map->setZoomLevel(map->zoomLevel() + number(1));
        } else if (words[0] == u"turn") {
            map->setBearing(number(1));
        } else if (words[0] == u"tilt") {
            map->setTilt(number(1));
        } else if (words[0] == u"pin") {
            pin->setCoordinate(QGeoCoordinate(number(1), number(2)));
        } else {
            map->setVisible(words[0] == u"show");
        }
        QVERIFY(QQuickTest::qWaitForPolish(map));
        if (!map->isVisible())
            continue;
        // The pin stays in sight throughout, where an error would show.
        QVERIFY2(!isInvalid(map->fromCoordinate(pin->coordinate())), qPrintable(step));
        QVERIFY2(offCoordinate(pin) < 1e-6, qPrintable(step + QStringLiteral(": ") + QString::number(offCoordinate(pin))));
        QVERIFY2(!ranged->inRange() || offCoordinate(ranged) < 1e-6, qPrintable(step));
        QVERIFY2(offCoordinate(loose) < 1e-6, qPrintable(step));
    }
}

void TileMapTest::markersShowWithinTheirRangeOnly()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, 46.0, 8.0, 14.0, 30.0, 60.0, R"(
        TileMapMarker { objectName: "near"; range: 500; depthOrdered: true; anchorPoint: Qt.point(5, 20); width: 10; height: 20 }
        TileMapMarker { objectName: "far"; range: 500; depthOrdered: true; anchorPoint: Qt.point(5, 20); width: 10; height: 20 }
        TileMapMarker { objectName: "unlimited"; anchorPoint: Qt.point(5, 20); width: 10; height: 20 })"));
    QVERIFY(map);
    auto* near = map->findChild<TileMapMarker*>(QStringLiteral("near"));
    auto* far = map->findChild<TileMapMarker*>(QStringLiteral("far"));
    auto* unlimited = map->findChild<TileMapMarker*>(QStringLiteral("unlimited"));
    QVERIFY(near && far && unlimited);
    const QGeoCoordinate centre = map->center();
    near->setCoordinate(centre.atDistanceAndAzimuth(499.9, 10.0));
    far->setCoordinate(centre.atDistanceAndAzimuth(500.5, 200.0));
    unlimited->setCoordinate(centre.atDistanceAndAzimuth(2000.0, 350.0));
    QVERIFY(QQuickTest::qWaitForPolish(map));
    const auto tipOf = [](const TileMapMarker* marker) { return marker->position() + marker->anchorPoint(); };
    const auto standsOnItsCoordinate = [&](const TileMapMarker* marker) {
        return marker->inRange() && distance(tipOf(marker), map->fromCoordinate(marker->coordinate(), false)) < 1e-6;
    };
    QVERIFY(standsOnItsCoordinate(near));
    QCOMPARE(near->z(), tipOf(near).y());
    QVERIFY(standsOnItsCoordinate(unlimited));
    // Beyond its range a marker is out of sight, where no projection put it.
    QVERIFY(!far->inRange());
    QCOMPARE(far->position(), QPointF(TileMapMarker::outOfSight, TileMapMarker::outOfSight));

    // The range is around the centre: moving it brings the far one in and takes the near one out.
    map->setCenter(centre.atDistanceAndAzimuth(300.0, 200.0));
    QVERIFY(QQuickTest::qWaitForPolish(map));
    QVERIFY(standsOnItsCoordinate(far));
    QCOMPARE(far->z(), tipOf(far).y());
    QVERIFY(!near->inRange());

    // A negative range takes in nothing, a wider one more; each applies at once.
    QSignalSpy inRange(far, &TileMapMarker::inRangeChanged);
    far->setRange(-1.0);
    QVERIFY(!far->inRange());
    QCOMPARE(inRange.size(), 1);
    near->setRange(1000.0);
    QVERIFY(standsOnItsCoordinate(near));
    QCOMPARE(near->z(), tipOf(near).y());
}

void TileMapTest::aHiddenMapPlacesNoMarker()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, 46.0, 8.0, 14.0, 0.0, 0.0, R"(
        TileMapMarker { objectName: "pin"; anchorPoint: Qt.point(5, 20); width: 10; height: 20 })"));
    QVERIFY(map);
    auto* pin = map->findChild<TileMapMarker*>(QStringLiteral("pin"));
    QVERIFY(pin);
    pin->setCoordinate(map->center());
    QVERIFY(QQuickTest::qWaitForPolish(map));
    const QPointF shown = pin->position();
    QVERIFY(pin->inRange());

    // Hidden, the map leaves its markers where they stood, whatever they and the camera do ...
    map->setVisible(false);
    pin->setCoordinate(map->center().atDistanceAndAzimuth(300.0, 90.0));
    map->setBearing(45.0);
    QVERIFY(QQuickTest::qWaitForPolish(map));
    QCOMPARE(pin->position(), shown);
    // ... and places them at once when it shows again.
    map->setVisible(true);
    QVERIFY(QQuickTest::qWaitForPolish(map));
    QVERIFY(distance(pin->position() + pin->anchorPoint(), map->fromCoordinate(pin->coordinate(), false)) < 1e-6);
}

namespace {

struct MapWithLine {
    TileMapItem* map = nullptr;
    TileMapPolyline* line = nullptr;
};

// A map of 400 x 300 turned by `bearing` with a line 6 px wide on it; nulls for what did not show.
MapWithLine showLine(TileMapFixture& fixture, double bearing)
{
    TileMapItem* map = fixture.show(mapDocument(400, 300, 46.0, 8.0, 14.0, bearing, 0.0, R"(
        TileMapPolyline { objectName: "line"; lineWidth: 6 })"));
    return { map, map ? map->findChild<TileMapPolyline*>(QStringLiteral("line")) : nullptr };
}

} // namespace

void TileMapTest::lineProjectsTheSegmentsInSight()
{
    TileMapFixture fixture;
    const auto [map, line] = showLine(fixture, 0.0);
    QVERIFY(map && line);
    QCOMPARE(line->size(), map->size());
    const auto at = [map](double x, double y) { return map->toCoordinate(QPointF(x, y), false); };
    const auto elements = [line] {
        QList<QPainterPath::Element> all;
        for (int i = 0; i < line->projected().elementCount(); ++i)
            all.append(line->projected().elementAt(i));
        return all;
    };
    // In through the left edge and out through the right, a long way round outside the view
    // and in from below: two runs, each starting at the last point outside the view; the
    // segments wholly outside are not projected.
    line->setCoordinates({at(-40.0, 150.0), at(200.0, 150.0), at(440.0, 160.0), at(2000.0, 160.0),
                          at(2000.0, 1000.0), at(200.0, 340.0), at(200.0, 200.0)});
    QList<QPainterPath::Element> path = elements();
    const QList<QPointF> expected{{-40.0, 150.0}, {200.0, 150.0}, {440.0, 160.0}, {200.0, 340.0}, {200.0, 200.0}};
    QCOMPARE(path.size(), expected.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        QVERIFY2(distance(path[i], expected[i]) < 0.01, qPrintable(QDebug::toString(QPointF(path[i]))));
        QCOMPARE(path[i].isMoveTo(), i == 0 || i == 3);
    }

    // Tilted, a segment reaching behind the camera is cut where it leaves the camera's sight,
    // never turned inside out.
    map->setTilt(60.0);
    QVERIFY(QQuickTest::qWaitForPolish(map));
    const QGeoCoordinate inside = at(200.0, 200.0);
    const QGeoCoordinate bottom = at(200.0, 299.0);
    line->setCoordinates({inside, QGeoCoordinate(bottom.latitude() - 0.2, bottom.longitude())});
    path = elements();
    QCOMPARE(path.size(), 2);
    QVERIFY(distance(path[0], QPointF(200.0, 200.0)) < 0.01);
    QVERIFY(path[1].y > 300.0);
    QVERIFY(std::abs(path[1].x - 200.0) < 1.0);
}

void TileMapTest::lineLeavesOutWhatATurnedViewCannotReach_data()
{
    // Points of the view, 400 x 300, turned by 45 degrees: its ground's box reaches far beyond
    // the view's sides, where these segments lie, more than a line's width out.
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<QList<int>>("moves");
    QTest::newRow("beyond a side") << QPolygonF({ { -80.0, 150.0 }, { -60.0, 120.0 } }) << QPolygonF() << QList<int>();
    QTest::newRow("in from beyond a side") << QPolygonF({ { -80.0, 150.0 }, { -60.0, 150.0 }, { 100.0, 150.0 } })
                                           << QPolygonF({ { -60.0, 150.0 }, { 100.0, 150.0 } }) << QList<int> { 0 };
    QTest::newRow("out beyond a side and back")
        << QPolygonF({ { 100.0, 150.0 }, { -60.0, 150.0 }, { -80.0, 150.0 }, { -60.0, 140.0 }, { 100.0, 140.0 } })
        << QPolygonF({ { 100.0, 150.0 }, { -60.0, 150.0 }, { -60.0, 140.0 }, { 100.0, 140.0 } }) << QList<int> { 0, 2 };
    QTest::newRow("just outside, its stroke reaching in")
        << QPolygonF({ { 50.0, -4.0 }, { 150.0, -4.0 } }) << QPolygonF({ { 50.0, -4.0 }, { 150.0, -4.0 } })
        << QList<int> { 0 };
}

// The route is outlined anew at every camera step; what lies outside the view draws nothing.
void TileMapTest::lineLeavesOutWhatATurnedViewCannotReach()
{
    QFETCH(QPolygonF, points);
    QFETCH(QPolygonF, expected);
    QFETCH(QList<int>, moves);
    TileMapFixture fixture;
    const auto [map, line] = showLine(fixture, 45.0);
    QVERIFY(map && line);
    QList<QGeoCoordinate> coordinates;
    for (const QPointF& point : points)
        coordinates.append(map->toCoordinate(point, false));
    line->setCoordinates(coordinates);
    const QPainterPath& path = line->projected();
    QCOMPARE(path.elementCount(), expected.size());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF at = path.elementAt(i);
        QVERIFY2(distance(at, expected[i]) < 0.01, qPrintable(QDebug::toString(at)));
        QCOMPARE(path.elementAt(i).isMoveTo(), moves.contains(i));
    }
}

QTEST_MAIN(TileMapTest)
#include "tst_tilemap.moc"
