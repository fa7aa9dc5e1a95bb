#include "dadozarev/profile/profilepainter.h"
#include "dadozarev/profile/scenegraphprofileitem.h"
#include "tests/support/logcapture.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using velorin::dadozarev::ProfilePainter;
using velorin::dadozarev::SceneGraphProfileItem;
using Vertex = QSGGeometry::ColoredPoint2D;

namespace {

// A profile point every metre, flat at 100 m.
Profile flatProfile(std::size_t entries)
{
    std::vector<ProfileEntry> points;
    points.reserve(entries);
    for (std::size_t i = 0; i < entries; ++i)
        points.emplace_back(double(i), 0.0, 100.0);
    return Profile(1, std::move(points));
}

// Colours as 8-bit RGBA text, however they were given (named, hex, HSV).
QString colourOf(const Vertex& vertex)
{
    return QColor(vertex.r, vertex.g, vertex.b, vertex.a).name(QColor::HexArgb);
}

QString rgb(const QColor& colour)
{
    return QColor(colour.rgba()).name(QColor::HexArgb);
}

QString mean(const QColor& a, const QColor& b)
{
    return rgb(QColor::fromRgbF(float((a.redF() + b.redF()) / 2.0), float((a.greenF() + b.greenF()) / 2.0),
                                float((a.blueF() + b.blueF()) / 2.0)));
}

// Where the matrix puts a route point, to a thousandth of a pixel.
QPointF mapped(const QMatrix4x4& matrix, double x, double y)
{
    const QPointF point = matrix.map(QPointF(x, y));
    return QPointF(std::round(point.x() * 1000.0) / 1000.0, std::round(point.y() * 1000.0) / 1000.0);
}

} // namespace

// The silhouette's triangles, built once per profile in route coordinates, and the one
// transform that places them in the item.
class SceneGraphProfileItemTest : public QObject {
    Q_OBJECT

private slots:
    void fewerThanTwoEntriesDrawNothing_data();
    void fewerThanTwoEntriesDrawNothing();
    void longRoutesThinnedToSixteenBitVertices_data();
    void longRoutesThinnedToSixteenBitVertices();
    void bandsReachDownToTheFloor();
    void silhouetteLiesUnderItsRoad_data();
    void silhouetteLiesUnderItsRoad();
    void slopeMeasuredOverFiftyMetresWithinTheProfile();
    void neighbouringBandsMeetAtTheirMeanColour();
    void rangeSignals();
    void transform_data();
    void transform();
    void geometryLoggedOnlyWhenAskedFor();
};

void SceneGraphProfileItemTest::fewerThanTwoEntriesDrawNothing_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
}

void SceneGraphProfileItemTest::fewerThanTwoEntriesDrawNothing()
{
    QFETCH(int, entries);
    SceneGraphProfileItem item;
    // What a longer profile left behind goes too.
    item.setProfile(flatProfile(10));
    QVERIFY(!item.vertices().empty());
    QSignalSpy profiles(&item, &SceneGraphProfileItem::profileChanged);
    item.setProfile(flatProfile(std::size_t(entries)));
    QVERIFY(item.vertices().empty());
    QCOMPARE(profiles.size(), 1);
    QCOMPARE(profiles.first().first().value<Profile>().entries().size(), std::size_t(entries));
}

void SceneGraphProfileItemTest::longRoutesThinnedToSixteenBitVertices_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("vertices");

    QTest::newRow("at the limit") << 10922 << 1 << 10921 * 6;
    QTest::newRow("one past it") << 10923 << 2 << 5461 * 6;
    QTest::newRow("three times it") << 3 * 10922 + 5 << 4 << 8193 * 6;
}

void SceneGraphProfileItemTest::longRoutesThinnedToSixteenBitVertices()
{
    QFETCH(int, entries);
    QFETCH(int, stride);
    QFETCH(int, vertices);
    QCOMPARE(SceneGraphProfileItem::decimationStride(std::size_t(entries)), std::size_t(stride));
    SceneGraphProfileItem item;
    item.setProfile(flatProfile(std::size_t(entries)));
    const std::vector<Vertex>& list = item.vertices();
    QCOMPARE(int(list.size()), vertices);
    QVERIFY(list.size() <= 65535);

    // Bands start on every stride-th entry and the last one ends on the route's last entry,
    // so the samples are 0, stride, 2 x stride, ... and the last entry.
    for (std::size_t band = 0; band < list.size() / 6; ++band)
        QCOMPARE(list[band * 6].x, float(band * std::size_t(stride)));
    QCOMPARE(list.back().x, float(entries - 1));
    QCOMPARE(list[list.size() - 6].x, float((list.size() / 6 - 1) * std::size_t(stride)));
}

void SceneGraphProfileItemTest::bandsReachDownToTheFloor()
{
    SceneGraphProfileItem item;
    item.setProfile(Profile(1, {ProfileEntry(0.0, 5.0, 100.0), ProfileEntry(100.0, -2.0, 105.0),
                                ProfileEntry(300.0, 0.0, 101.0)}));
    const std::vector<Vertex>& list = item.vertices();
    QCOMPARE(list.size(), std::size_t(12));
    // Two triangles a band: the road's edge from start to end point, the rest on the floor.
    const float floor = SceneGraphProfileItem::floorAltitude;
    const QList<QPointF> expected{{0, floor},   {0, 100},   {100, floor}, {0, 100},   {100, 105}, {100, floor},
                                  {100, floor}, {100, 105}, {300, floor}, {100, 105}, {300, 101}, {300, floor}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        QCOMPARE(QPointF(list[i].x, list[i].y), expected[qsizetype(i)]);
        QCOMPARE(list[i].a, uchar(255));
    }
    QCOMPARE(floor, -413.0f);
}

void SceneGraphProfileItemTest::silhouetteLiesUnderItsRoad_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("100 m to 120 m") << 100.0 << 120.0;
    QTest::newRow("the Dead Sea's shore, -430 m to -425 m") << -430.0 << -425.0;
    QTest::newRow("a road at the old floor") << -413.0 << -400.0;
    QTest::newRow("a million metres down") << -1e6 << -999990.0;
}

void SceneGraphProfileItemTest::silhouetteLiesUnderItsRoad()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);
    SceneGraphProfileItem item;
    item.setProfile(Profile(1, {ProfileEntry(0.0, 0.0, highest), ProfileEntry(100.0, 0.0, lowest),
                                ProfileEntry(200.0, 0.0, highest), ProfileEntry(300.0, 0.0, lowest)}));
    const std::vector<Vertex>& list = item.vertices();
    QCOMPARE(list.size(), std::size_t(3 * 6));

    // As the in-ride profile shows the road: its lowest point a metre above the bottom edge,
    // at least 20 m tall.
    const QSizeF size(400.0, 120.0);
    const Range altitudes(lowest - 1.0, std::max(highest, lowest - 1.0 + 20.0));
    const QMatrix4x4 matrix = SceneGraphProfileItem::transform(size, Range(0.0, 300.0), altitudes);
    // Each band's two triangles: the road's points (1, 3, 4) on the picture, the floor's
    // (0, 2, 5) on its bottom edge or below it.
    for (std::size_t band = 0; band < list.size() / 6; ++band) {
        for (const std::size_t road : {1, 3, 4}) {
            const Vertex& point = list[band * 6 + road];
            QVERIFY(mapped(matrix, point.x, point.y).y() < size.height());
        }
        for (const std::size_t floor : {0, 2, 5}) {
            const Vertex& point = list[band * 6 + floor];
            QVERIFY2(mapped(matrix, point.x, point.y).y() >= size.height(),
                     qPrintable(QStringLiteral("band %1: the floor at %2 m").arg(band).arg(point.y)));
        }
    }
}

void SceneGraphProfileItemTest::slopeMeasuredOverFiftyMetresWithinTheProfile()
{
    // Short bands at both ends: 10 % for the first 10 m, then flat, then 10 % again for the
    // last 10 m, and both end slopes would run on beyond the route. Each end band's slope is
    // measured over the 50 m around its middle, cut off at the route's ends: 1 m over 30 m.
    // Reaching beyond the ends would see 3 m (start) or 5 m (end) over 50 m.
    SceneGraphProfileItem item;
    item.setProfile(Profile(1, {ProfileEntry(0.0, 10.0, 100.0), ProfileEntry(10.0, 0.0, 101.0),
                                ProfileEntry(100.0, 0.0, 101.0), ProfileEntry(190.0, 10.0, 101.0),
                                ProfileEntry(200.0, 20.0, 102.0)}));
    const std::vector<Vertex>& list = item.vertices();
    QCOMPARE(list.size(), std::size_t(4 * 6));
    const QString ends = rgb(ProfilePainter::slopeColor(100.0 / 30.0));
    QVERIFY(ends != rgb(ProfilePainter::slopeColor(6.0)) && ends != rgb(ProfilePainter::slopeColor(10.0)));
    // The first band's left edge and the last band's right edge carry their own colour.
    QCOMPARE(colourOf(list[0]), ends);
    QCOMPARE(colourOf(list[1]), ends);
    QCOMPARE(colourOf(list[list.size() - 1]), ends);
    QCOMPARE(colourOf(list[list.size() - 2]), ends);
    // The 50 m of the bands between lie on the flat.
    const QColor flat = ProfilePainter::slopeColor(0.0);
    QCOMPARE(colourOf(list[6 + 2]), rgb(flat));
    QCOMPARE(colourOf(list[6 + 1]), mean(ProfilePainter::slopeColor(100.0 / 30.0), flat));
}

void SceneGraphProfileItemTest::neighbouringBandsMeetAtTheirMeanColour()
{
    // Flat for 100 m, then a 10 % climb: each band's 50 m lie within its own slope.
    SceneGraphProfileItem item;
    item.setProfile(Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(100.0, 10.0, 100.0),
                                ProfileEntry(200.0, 10.0, 110.0)}));
    const std::vector<Vertex>& list = item.vertices();
    QCOMPARE(list.size(), std::size_t(12));
    const QString flat = rgb(ProfilePainter::slopeColor(0.0));
    const QString climb = rgb(ProfilePainter::slopeColor(10.0));
    const QString meeting = mean(ProfilePainter::slopeColor(0.0), ProfilePainter::slopeColor(10.0));
    QVERIFY(meeting != flat && meeting != climb);
    // The first band: its own colour on the left, the mean on the right (vertices 2, 4, 5).
    for (int i : {0, 1, 3})
        QCOMPARE(colourOf(list[std::size_t(i)]), flat);
    for (int i : {2, 4, 5})
        QCOMPARE(colourOf(list[std::size_t(i)]), meeting);
    // The second band: the mean on the left, its own colour on the right.
    for (int i : {6, 7, 9})
        QCOMPARE(colourOf(list[std::size_t(i)]), meeting);
    for (int i : {8, 10, 11})
        QCOMPARE(colourOf(list[std::size_t(i)]), climb);
}

void SceneGraphProfileItemTest::rangeSignals()
{
    SceneGraphProfileItem item;
    QSignalSpy distances(&item, &SceneGraphProfileItem::distanceRangeChanged);
    QSignalSpy altitudes(&item, &SceneGraphProfileItem::altitudeRangeChanged);
    QStringList order;
    connect(&item, &SceneGraphProfileItem::distanceRangeChanged, this, [&order] { order << "distance"; });
    connect(&item, &SceneGraphProfileItem::altitudeRangeChanged, this, [&order] { order << "altitude"; });

    // The defaults again: nothing.
    item.setDistanceAndAltitudeRange(Range(), Range());
    QCOMPARE(order, QStringList());

    item.setDistanceAndAltitudeRange(Range(0.0, 1000.0), Range(9.0, 29.0));
    QCOMPARE(order, QStringList({"distance", "altitude"}));
    // Equal to the last digit that counts.
    item.setDistanceAndAltitudeRange(Range(0.0, 1000.0 * (1.0 + 1e-14)), Range(9.0, 29.0));
    QCOMPARE(order.size(), 2);

    // Only the altitudes change: both are announced, with the new values.
    item.setDistanceAndAltitudeRange(Range(0.0, 1000.0), Range(9.0, 35.0));
    QCOMPARE(order, QStringList({"distance", "altitude", "distance", "altitude"}));
    QCOMPARE(distances.last().first().value<Range>(), Range(0.0, 1000.0));
    QCOMPARE(altitudes.last().first().value<Range>(), Range(9.0, 35.0));
    QCOMPARE(item.altitudeRange(), Range(9.0, 35.0));
}

void SceneGraphProfileItemTest::transform_data()
{
    QTest::addColumn<Range>("distanceRange");
    QTest::addColumn<Range>("altitudeRange");
    QTest::addColumn<bool>("scaled");

    QTest::newRow("valid") << Range(2000.0, 3000.0) << Range(100.0, 150.0) << true;
    QTest::newRow("no distance") << Range(2000.0, 2000.0) << Range(100.0, 150.0) << false;
    QTest::newRow("invalid ranges") << Range() << Range() << false;
    QTest::newRow("no altitude") << Range(2000.0, 3000.0) << Range(100.0, 100.0) << false;
    QTest::newRow("reversed distance") << Range(3000.0, 2000.0) << Range(100.0, 150.0) << false;
    QTest::newRow("infinite altitude") << Range(2000.0, 3000.0) << Range(100.0, qInf()) << false;
    QTest::newRow("not a number") << Range(qQNaN(), 3000.0) << Range(100.0, 150.0) << false;
}

void SceneGraphProfileItemTest::transform()
{
    QFETCH(Range, distanceRange);
    QFETCH(Range, altitudeRange);
    QFETCH(bool, scaled);
    const QSizeF size(400.0, 120.0);
    const QMatrix4x4 matrix = SceneGraphProfileItem::transform(size, distanceRange, altitudeRange);
    for (int i = 0; i < 16; ++i)
        QVERIFY(std::isfinite(matrix.constData()[i]));
    if (!scaled) {
        QMatrix4x4 bottom;
        bottom.translate(0.0f, 120.0f);
        QCOMPARE(matrix, bottom);
        return;
    }
    // The range's corners on the item's corners: the altitude minimum at the bottom edge,
    // the maximum at the top.
    QCOMPARE(mapped(matrix, 2000.0, 100.0), QPointF(0.0, 120.0));
    QCOMPARE(mapped(matrix, 3000.0, 150.0), QPointF(400.0, 0.0));
    QCOMPARE(mapped(matrix, 2500.0, 125.0), QPointF(200.0, 60.0));
    // The floor lies far below the bottom edge.
    QVERIFY(mapped(matrix, 2500.0, SceneGraphProfileItem::floorAltitude).y() > 120.0);
}

void SceneGraphProfileItemTest::geometryLoggedOnlyWhenAskedFor()
{
    const Profile profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(100.0, 0.0, 100.0),
                              ProfileEntry(400.0, 0.0, 100.0)});
    SceneGraphProfileItem item;
    {
        QLoggingCategory::setFilterRules(QStringLiteral("velorinox.gui.debug=false"));
        const velorin::test::LogCapture log;
        item.setProfile(profile);
        QCOMPARE(log.messages(QStringLiteral("velorinox.gui")), QStringList());
    }
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.gui.debug=true"));
    const velorin::test::LogCapture log;
    item.setProfile(profile);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(log.messages(QtDebugMsg, QStringLiteral("velorinox.gui")),
             QStringList(QStringLiteral("Profile geometry: 3 entries -> 2 bands over 400 m (spacing mean 200.0 m, "
                                        "min 100.0 m, max 300.0 m), step 1, 12 vertices")));
}

QTEST_MAIN(SceneGraphProfileItemTest)
#include "tst_scenegraphprofileitem.moc"
