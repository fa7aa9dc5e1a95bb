/*
 * Compares single pixels of a drawn map with the colours that belong there. Each test makes its
 * own TileMapFixture, shows a map from QML text, lets it finish and grabs the window. The map
 * itself says where a coordinate lies, through fromCoordinate, so a check fails when drawing and
 * projection disagree. Those points are in item units and are multiplied by the device pixel ratio
 * before the picture is read.
 */
#include "dadozarev/maps/tilemapitem.h"
#include "tests/dadozarev/maps/tilemapfixture.h"

#include <QImage>
#include <QTest>

using velorin::dadozarev::PlacedTile;
using velorin::dadozarev::TileMapItem;
using velorin::test::generatedTileColor;
using velorin::test::mapDocument;
using velorin::test::TileMapFixture;

namespace {

// The tolerance is inclusive and applies to red, green and blue separately; alpha is ignored. With
// 8, a channel of 120 matches an expected 128 and 119 does not. Negated with a large tolerance it
// means clearly another colour: one channel has to be off by more than that.
bool near(const QColor& seen, const QColor& expected, int tolerance = 8)
{
    return std::abs(seen.red() - expected.red()) <= tolerance && std::abs(seen.green() - expected.green()) <= tolerance
        && std::abs(seen.blue() - expected.blue()) <= tolerance;
}

QString text(const QColor& colour)
{
    return colour.name(QColor::HexArgb);
}

// The middle of a tile of the view as a coordinate.
QGeoCoordinate middleOf(const PlacedTile& tile)
{
    // A level has 2^z tiles along each side, and fromMercator takes fractions of the whole map: at
    // z = 1, column 0 has its middle at 0.5 / 2 = 0.25. The column comes from the placement in the
    // view, while the expected colour is looked up by id.x.
    const double count = std::exp2(tile.id.z);
    return velorin::dadozarev::fromMercator({(tile.column + 0.5) / count, (tile.id.y + 0.5) / count});
}

} // namespace

// What the map draws, on a real OpenGL surface: its tiles in place flat and in perspective,
// markers and lines on their coordinates, and a translucent line as one shape.
class TileMapPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void tilesLandOnTheirGround_data();
    void tilesLandOnTheirGround();
    void markersAndLinesStandOnTheirPixels();
    void translucentLineIsOneShape();
};

void TileMapPixelsTest::tilesLandOnTheirGround_data()
{
    // QFETCH finds these columns by name and type at run time, so both must stay the same as in
    // the test function.
    QTest::addColumn<double>("bearing");
    QTest::addColumn<double>("tilt");

    QTest::newRow("flat") << 0.0 << 0.0;
    QTest::newRow("tilted, turned") << 30.0 << 60.0;
}

void TileMapPixelsTest::tilesLandOnTheirGround()
{
    QFETCH(double, bearing);
    QFETCH(double, tilt);
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(480, 360, 46.52, 7.45, 14.5, bearing, tilt));
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));
    const QImage picture = fixture.window.grabWindow();
    // The pixel lookups below rely on this size. At a ratio of 2 the picture is 960 by 720, and
    // the item point (100, 50) is read at (200, 100).
    QCOMPARE(picture.size(), QSize(480, 360) * fixture.window.devicePixelRatio());

    int checked = 0;
    for (const PlacedTile& tile : map->placedTiles()) {
        const QPointF middle = map->fromCoordinate(middleOf(tile));
        // A placed tile can have its middle outside the window, or at no screen point at all,
        // which shows as NaN. The 4 unit margin keeps the sample off the window's edge, where
        // rounding could leave the picture.
        if (std::isnan(middle.x()) || !QRectF(4.0, 4.0, 472.0, 352.0).contains(middle))
            continue;
        const QColor seen = picture.pixelColor((middle * fixture.window.devicePixelRatio()).toPoint());
        const QColor expected = generatedTileColor(tile.id.z, tile.id.x, tile.id.y);
        QVERIFY2(near(seen, expected), qPrintable(QStringLiteral("%1/%2/%3: %4, not %5")
                                                      .arg(tile.id.z)
                                                      .arg(tile.id.x)
                                                      .arg(tile.id.y)
                                                      .arg(text(seen), text(expected))));
        ++checked;
    }
    // Without this the test would also pass if the loop had skipped all the tiles.
    QVERIFY(checked >= 2);
}

void TileMapPixelsTest::markersAndLinesStandOnTheirPixels()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(480, 360, 46.52, 7.45, 14.0, 40.0, 60.0, R"(
        TileMapPolyline {
            lineWidth: 8; color: "#0000ff"
            path: [QtPositioning.coordinate(46.515, 7.44), QtPositioning.coordinate(46.525, 7.46)]
        }
        TileMapMarker {
            coordinate: QtPositioning.coordinate(46.522, 7.445)
            anchorPoint: Qt.point(5, 10)
            width: 10; height: 10
            Rectangle { anchors.fill: parent; color: "#ff0000" }
        })"));
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));
    const QImage picture = fixture.window.grabWindow();
    const qreal ratio = fixture.window.devicePixelRatio();
    const auto pixel = [&](const QPointF& point) { return picture.pixelColor((point * ratio).toPoint()); };

    // The marker's bottom middle is its anchor: just above it is the marker, just below the ground.
    const QPointF tip = map->fromCoordinate(QGeoCoordinate(46.522, 7.445));
    QVERIFY(near(pixel(tip + QPointF(0.0, -4.0)), Qt::red));
    // The tolerance of 60 also refuses a reddish blend: (200, 40, 40) differs from red by 55, 40
    // and 40 and would still count as red.
    QVERIFY(!near(pixel(tip + QPointF(0.0, 4.0)), Qt::red, 60));

    // The middle of the line, and the ground a little to its side.
    const QPointF a = map->fromCoordinate(QGeoCoordinate(46.515, 7.44));
    const QPointF b = map->fromCoordinate(QGeoCoordinate(46.525, 7.46));
    // Averaged on the screen, not as coordinates: under a tilt the middle coordinate lands
    // elsewhere along the line, but the midpoint of two projected ends stays on the straight
    // stroke between them.
    const QPointF middle = (a + b) / 2.0;
    QVERIFY2(near(pixel(middle), Qt::blue), qPrintable(text(pixel(middle))));
    QLineF across = QLineF(a, b).normalVector();
    // The normal starts at a, so only its direction and length are used, as an offset from the
    // middle. The line is 8 wide and reaches 4 to each side, so 12 leaves 8 units between the
    // sample and its edge.
    across.setLength(12.0);
    const QPointF beside = middle + (across.p2() - across.p1());
    QVERIFY(!near(pixel(beside), Qt::blue, 60));
}

void TileMapPixelsTest::translucentLineIsOneShape()
{
    TileMapFixture fixture;
    // No tiles: the plain ground colour under a half-transparent line that crosses itself.
    TileMapItem* plain = fixture.show(R"(
        import QtQuick
        import QtPositioning
        import velorinox 1.0
        TileMap {
            width: 300; height: 300
            center: QtPositioning.coordinate(0, 0)
            zoomLevel: 10
            color: "#ffffff"
            TileMapPolyline {
                lineWidth: 10; color: "#000000"; opacity: 0.5
                path: [QtPositioning.coordinate(0.1, -0.1), QtPositioning.coordinate(-0.1, 0.1),
                       QtPositioning.coordinate(-0.1, -0.1), QtPositioning.coordinate(0.1, 0.1)]
            }
        })");
    QVERIFY(plain);
    QVERIFY(QQuickTest::qWaitForPolish(plain));
    // Polishing comes before drawing, so the pause gives the scene time to render the line.
    QTest::qWait(50);
    const QImage picture = fixture.window.grabWindow();
    const qreal ratio = fixture.window.devicePixelRatio();
    const QPointF crossing = plain->fromCoordinate(QGeoCoordinate(0.0, 0.0));
    // This point is on the first leg only, which runs from (0.1, -0.1) to (-0.1, 0.1). The last
    // leg meets that one at (0, 0), where the stroke covers itself.
    const QPointF single = plain->fromCoordinate(QGeoCoordinate(0.05, -0.05));
    const QColor once = picture.pixelColor((single * ratio).toPoint());
    const QColor twice = picture.pixelColor((crossing * ratio).toPoint());
    // Half-transparent black over white gives 255 * 0.5, about 128. Were the legs blended one
    // after the other, the crossing would be near 64 and fail the next check.
    QVERIFY2(near(once, QColor(128, 128, 128), 6), qPrintable(text(once)));
    QVERIFY2(near(twice, once, 2), qPrintable(text(twice) + " " + text(once)));
}

// The class has Q_OBJECT and lives in a source file, so its generated moc code has to be included
// here, after the class definition.
QTEST_MAIN(TileMapPixelsTest)
#include "tst_tilemappixels.moc"
