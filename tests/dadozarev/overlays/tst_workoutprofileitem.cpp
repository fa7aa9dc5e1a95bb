/*
 * Compares the triangles and colours that the workout strip builds with values worked out by hand,
 * reading them straight from the item without rendering a scene. The x axis spreads the whole
 * workout over the width; the y axis runs downwards, with watts on a scale of 1.1 times the FTP or
 * the highest target, whichever is greater. A Strip joins a sized item to a player it owns, and
 * changes made to that player have to come back through the item's signals, queries and vertices.
 */
#include "dadozarev/overlays/workoutprofilequickitem.h"
#include "model/workout.h"
#include "ride/workoutplayer.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using velorin::dadozarev::WorkoutProfileQuickItem;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::ride::WorkoutPlayer;
using Vertex = WorkoutProfileQuickItem::Vertex;

namespace {

constexpr double stripWidth = 600.0;
constexpr double stripHeight = 100.0;

std::unique_ptr<WorkoutPlayer> playerOf(const QList<Interval>& intervals, int ftp = 200)
{
    return std::make_unique<WorkoutPlayer>(Workout::ownWorkout(QStringLiteral("Strip"), {}, {}, {}, intervals), ftp);
}

// A strip of 600 x 100 pixels showing the player's workout.
struct Strip {
    explicit Strip(const QList<Interval>& intervals, int ftp = 200)
        : player(playerOf(intervals, ftp))
    {
        item.setSize({stripWidth, stripHeight});
        item.setWorkoutPlayer(player.get());
    }

    // Declared before the item, so it is built first and destroyed last: the item never outlives
    // its player unless a test resets it on purpose.
    std::unique_ptr<WorkoutPlayer> player;
    WorkoutProfileQuickItem item;
};

// A vertex's colour as it was given before premultiplication would have made it.
struct Colour {
    int red, green, blue, alpha;
    friend bool operator==(const Colour&, const Colour&) = default;
};

Colour colourOf(const Vertex& v)
{
    return {v.r, v.g, v.b, v.a};
}

Colour opaque(const QColor& c)
{
    return {c.red(), c.green(), c.blue(), 255};
}

// QCOMPARE finds this overload by its argument's namespace and uses it to print both colours on a
// failure. Qt frees the result with delete[], which is why it comes from qstrdup.
char* toString(const Colour& c)
{
    return qstrdup(QStringLiteral("(%1, %2, %3, %4)").arg(c.red).arg(c.green).arg(c.blue).arg(c.alpha).toLatin1());
}

QPointF at(const Vertex& v)
{
    return {v.x, v.y};
}

// A place as a vertex holds it, in single precision.
QPointF point(double x, double y)
{
    return {float(x), float(y)};
}

} // namespace

class WorkoutProfileItemTest : public QObject {
    Q_OBJECT

private slots:
    void verticesPerInterval_data();
    void verticesPerInterval();
    void blocksStandOnTheirTargets();
    void zonesAgainstThePlainFtp();
    void rampsRiseInSteps();
    void edgesAndDarkerBottoms();
    void riddenIntervalsFade();
    void queries();
    void wattsOnTheScale();
    void withoutPlayerOrLength();
};

// A block is two triangles, six vertices, and its edge adds six more. A ramp is cut into 24
// slices, each built like a block.
void WorkoutProfileItemTest::verticesPerInterval_data()
{
    QTest::addColumn<Interval>("interval");
    QTest::addColumn<double>("edge");
    QTest::addColumn<int>("vertices");

    QTest::newRow("steady") << Interval::steadyPower(60, 200, 0, 0) << 0.0 << 6;
    QTest::newRow("steady, edged") << Interval::steadyPower(60, 200, 0, 0) << 2.0 << 12;
    QTest::newRow("ramp") << Interval::ramp(60, 150, 250, 0, 0) << 0.0 << 24 * 6;
    QTest::newRow("ramp, edged") << Interval::ramp(60, 0.75, 1.25, 1, 0) << 2.0 << 24 * 12;
    // A ramp that ends where it starts needs no slices and comes out as a single edged block.
    QTest::newRow("even ramp") << Interval::ramp(60, 200, 200, 0, 0) << 2.0 << 12;
    QTest::newRow("free ride, edged") << Interval::slopeInterval(60, 3.0, 0) << 2.0 << 6;
}

void WorkoutProfileItemTest::verticesPerInterval()
{
    QFETCH(Interval, interval);
    QFETCH(double, edge);
    Strip strip({interval});
    strip.item.setEdgeWidth(edge);
    // QTEST wants the same type as the column, hence the cast from the vector's size type.
    QTEST(int(strip.item.buildVertices().size()), "vertices");
}

void WorkoutProfileItemTest::blocksStandOnTheirTargets()
{
    // 60 s at 100 W, then 120 s at 300 W: the scale is 1.1 x 300 W = 330 W over 100 px.
    Strip strip({Interval::steadyPower(60, 100, 0, 0), Interval::steadyPower(120, 300, 0, 0),
                 Interval::slopeInterval(60, 4.0, 0)});
    const std::vector<Vertex> v = strip.item.buildVertices();
    QCOMPARE(v.size(), std::size_t(18));
    // 240 s over 600 px make 2.5 px a second, so the blocks end at 150, 450 and 600. The tops lie
    // near 69.7 for 100 W and 9.1 for 300 W.
    const double y100 = 100.0 - 100.0 * 100.0 / 330.0;
    const double y300 = 100.0 - 100.0 * 300.0 / 330.0;
    // Two triangles: bottom left, top left, bottom right, then top left, top right, bottom right.
    // The tests rely on this order when they take index 1 for the top left and 4 for the top right
    // corner.
    const QList<QPointF> first{point(0, 100), point(0, y100), point(150, 100), point(0, y100), point(150, y100),
                               point(150, 100)};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(at(v[i]), first[i]);
        QCOMPARE(colourOf(v[i]), opaque(QColor(50, 139, 255)));   // 0.5 x FTP
    }
    QCOMPARE(at(v[6 + 4]), point(450, y300));
    QCOMPARE(colourOf(v[6]), opaque(QColor(128, 0, 128)));   // 1.5 x FTP
    // The free ride: a low grey block at four fifths of the height, whatever its slope.
    QCOMPARE(at(v[12 + 1]), QPointF(450, 80));
    QCOMPARE(at(v[12 + 4]), QPointF(600, 80));
    QCOMPARE(colourOf(v[12]), opaque(QColor(Qt::gray)));
}

void WorkoutProfileItemTest::zonesAgainstThePlainFtp()
{
    // 52 % of the effective FTP of 220 W is 114 W: 57 % of the rider's own 200 W.
    Strip strip({Interval::steadyPower(60, 0.52, 1, 0)});
    QSignalSpy multipliers(&strip.item, &WorkoutProfileQuickItem::ftpMultiplierChanged);
    QSignalSpy revisions(&strip.item, &WorkoutProfileQuickItem::revisionChanged);
    // Raises the effective FTP from 200 to 220 W; one such change gives one multiplier signal and
    // one revision.
    strip.player->setFtpMultiplier(1.1);
    QCOMPARE(strip.item.ftpMultiplier(), 1.1);
    QCOMPARE(multipliers.count(), 1);
    QCOMPARE(revisions.count(), 1);
    // 0.52 x 220 is 114.4, and the item reports it rounded to 114.
    QCOMPARE(strip.item.intervalWatts(0, false), 114.0);

    const std::vector<Vertex> v = strip.item.buildVertices();
    QCOMPARE(colourOf(v[1]), opaque(QColor(89, 192, 87)));
    // The scale follows the plain FTP too: 1.1 x 200 W.
    QCOMPARE(v[1].y, float(100.0 - 100.0 * 114.0 / 220.0));
    QCOMPARE(strip.item.yForFtp(), 100.0 - 100.0 * 200.0 / 220.0);
}

void WorkoutProfileItemTest::rampsRiseInSteps()
{
    // From 0.75 to 1.25 of the FTP: yellow at the foot, purple at the top.
    Strip strip({Interval::ramp(240, 150, 250, 0, 0)});
    // Each of the 24 slices is 25 px wide. The first starts at the foot's 150 W, and the last ends
    // at the top's 250 W in its corner 4, two before the end of the list.
    const std::vector<Vertex> v = strip.item.buildVertices();
    QCOMPARE(v.size(), std::size_t(24 * 6));
    const double scale = 1.1 * 250.0;
    QCOMPARE(v.front().x, 0.0f);
    QCOMPARE(v[1].y, float(100.0 - 100.0 * 150.0 / scale));
    QCOMPARE(v[4].x, 25.0f);
    QCOMPARE(v.back().x, 600.0f);
    QCOMPARE(v[v.size() - 2].y, float(100.0 - 100.0 * 250.0 / scale));
    QList<QColor> zones;
    // Takes one vertex from each slice and folds equal neighbours together, which leaves the order
    // of the zones without fixing how many slices each one gets.
    for (std::size_t slice = 0; slice < v.size(); slice += 6) {
        const QColor colour(v[slice].r, v[slice].g, v[slice].b);
        if (zones.isEmpty() || zones.last() != colour)
            zones.append(colour);
    }
    QCOMPARE(zones, (QList<QColor>{QColor(255, 204, 63), QColor(255, 103, 56), QColor(255, 49, 17),
                                   QColor(128, 0, 128)}));
}

void WorkoutProfileItemTest::edgesAndDarkerBottoms()
{
    Strip strip({Interval::steadyPower(60, 100, 0, 0), Interval::slopeInterval(60, 2.0, 0)});
    // An edge width also switches on the darker bottoms; without one a block has the same colour
    // at all its corners.
    strip.item.setEdgeWidth(3.0);
    // For the zone colour (50, 139, 255), 70 % is 35, 97.3 and 178.5, rounded to (35, 97, 179).
    // Moving 40 % of the way to 255 gives 132, 185.4 and 255.
    const std::vector<Vertex> v = strip.item.buildVertices();
    QCOMPARE(v.size(), std::size_t(12 + 6));
    const double top = 100.0 - 100.0 * 100.0 / 220.0;
    // The fill fades from the zone colour at the top to 70 % of it at the bottom.
    QCOMPARE(colourOf(v[0]), (Colour{35, 97, 179, 255}));
    QCOMPARE(colourOf(v[1]), opaque(QColor(50, 139, 255)));
    // The edge band: 3 px along the top, lightened 40 % towards white.
    const QList<QPointF> band{point(0, top), point(0, top + 3), point(300, top + 3), point(0, top), point(300, top),
                              point(300, top + 3)};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(at(v[6 + i]), band[i]);
        QCOMPARE(colourOf(v[6 + i]), (Colour{132, 185, 255, 255}));
    }
    // The free ride has no edge, but its bottom darkens as well.
    const QColor grey(Qt::gray);
    QCOMPARE(colourOf(v[12]), (Colour{int(std::lround(grey.red() * 0.7)), int(std::lround(grey.green() * 0.7)),
                                      int(std::lround(grey.blue() * 0.7)), 255}));

    QSignalSpy edges(&strip.item, &WorkoutProfileQuickItem::edgeWidthChanged);
    // The sum differs from 3.0 only in its last bits, so a plain comparison would see a change;
    // widths this close count as equal.
    strip.item.setEdgeWidth(3.0 + 1e-15);
    QCOMPARE(edges.count(), 0);
}

void WorkoutProfileItemTest::riddenIntervalsFade()
{
    Strip strip({Interval::steadyPower(60, 100, 0, 0), Interval::steadyPower(60, 100, 0, 0)});
    strip.item.setEdgeWidth(1.0);
    QSignalSpy current(&strip.item, &WorkoutProfileQuickItem::currentIntervalChanged);
    // Interval 0 now lies behind the rider and fades. The repeated call must not signal again.
    strip.item.setCurrentInterval(1);
    strip.item.setCurrentInterval(1);
    QCOMPARE(current.count(), 1);
    const std::vector<Vertex> v = strip.item.buildVertices();
    // Premultiplied: the fill at 40 %, the lightened edge at 55 %.
    QCOMPARE(colourOf(v[1]), (Colour{20, 56, 102, 102}));
    // Rounding comes once, at the end: the blue is 255 x 0.7 x 0.4 = 71.4 and gives 71, where
    // rounding to 179 first would give 72.
    QCOMPARE(colourOf(v[0]), (Colour{14, 39, 71, 102}));
    // The edge of the first interval: 55 % of 255 is 140.25, so alpha is 140, and the red of 132
    // becomes 72.6, rounded to 73.
    QCOMPARE(colourOf(v[6]), (Colour{73, 102, 140, 140}));
    // The interval being ridden is not faded.
    QCOMPARE(colourOf(v[12 + 1]), opaque(QColor(50, 139, 255)));
}

void WorkoutProfileItemTest::queries()
{
    Strip strip({Interval::steadyPower(60, 0.5, 1, 0), Interval::ramp(120, 0.6, 0.9, 1, 0),
                 Interval::slopeInterval(30, 3.5, 0)});
    QSignalSpy revisions(&strip.item, &WorkoutProfileQuickItem::revisionChanged);
    QCOMPARE(strip.item.intervalCount(), 3);
    QCOMPARE(strip.item.totalSeconds(), 210.0);
    QCOMPARE(strip.item.intervalStartSeconds(2), 180.0);
    QCOMPARE(strip.item.intervalSeconds(1), 120.0);
    // The flag picks the end of the interval: 0.6 x 200 W at the start, 0.9 x 200 W at the finish.
    QCOMPARE(strip.item.intervalWatts(1, false), 120.0);
    QCOMPARE(strip.item.intervalWatts(1, true), 180.0);
    // For a free ride this query returns the slope, so a caller has to ask intervalIsFree before
    // reading the number as watts.
    QCOMPARE(strip.item.intervalWatts(2, true), 3.5);
    QVERIFY(strip.item.intervalIsFree(2));
    QVERIFY(!strip.item.intervalIsFree(0));
    // Outside the intervals, the end included.
    for (int index : {-1, 3}) {
        QCOMPARE(strip.item.intervalStartSeconds(index), 0.0);
        QCOMPARE(strip.item.intervalSeconds(index), 0.0);
        QCOMPARE(strip.item.intervalWatts(index, true), 0.0);
        QVERIFY(!strip.item.intervalIsFree(index));
    }

    strip.player->setFtpMultiplier(1.5);
    // 0.5 x 200 W x 1.5: the query follows the multiplier at once, without the workout being set
    // again.
    QCOMPARE(strip.item.intervalWatts(0, false), 150.0);
    QCOMPARE(revisions.count(), 1);
    const auto other = playerOf({Interval::steadyPower(10, 100, 0, 0)});
    strip.item.setWorkoutPlayer(other.get());
    QCOMPARE(revisions.count(), 2);
    QCOMPARE(strip.item.intervalCount(), 1);
    // The multiplier stays until the new player tells its own.
    QCOMPARE(strip.item.ftpMultiplier(), 1.5);
    // The replaced player is no longer heard, so its 2.0 does not arrive.
    strip.player->setFtpMultiplier(2.0);
    QCOMPARE(strip.item.ftpMultiplier(), 1.5);
}

void WorkoutProfileItemTest::wattsOnTheScale()
{
    // The scale is 1.1 x the FTP of 200 W.
    Strip strip({Interval::steadyPower(60, 150, 0, 0)});
    const double scale = 220.0;
    QCOMPARE(strip.item.yForWatts(110.0), 50.0);
    // Values above the scale stop at 1.05 times the height: 440 W lands 5 px above the strip and
    // not at -100.
    QCOMPARE(strip.item.yForWatts(2 * scale), 100.0 - 1.05 * 100.0);
    QCOMPARE(strip.item.yForWatts(-50.0), 100.0);
    // Negative watts and a reading that is not a number both rest on the bottom line, so no NaN
    // reaches the drawing.
    QCOMPARE(strip.item.yForWatts(std::nan("")), 100.0);
    QCOMPARE(strip.item.yForFtp(), 100.0 - 100.0 * 200.0 / scale);

    QSignalSpy ftpLine(&strip.item, &WorkoutProfileQuickItem::yForFtpChanged);
    // At 220 px one watt is one pixel, which puts the FTP line at 20 and 110 W at 110. A new
    // height has to signal the line's move, but how often is left open.
    strip.item.setHeight(220.0);
    QVERIFY(ftpLine.count() >= 1);
    QCOMPARE(strip.item.yForFtp(), 20.0);
    QCOMPARE(strip.item.yForWatts(110.0), 110.0);
}

void WorkoutProfileItemTest::withoutPlayerOrLength()
{
    WorkoutProfileQuickItem item;
    item.setSize({stripWidth, stripHeight});
    QCOMPARE(item.workoutPlayer(), nullptr);
    QVERIFY(item.buildVertices().empty());
    QCOMPARE(item.intervalCount(), 0);
    QCOMPARE(item.totalSeconds(), 0.0);
    // Without a player there is no scale: watts lie on the bottom line, while the FTP line reads
    // 0.
    QCOMPARE(item.yForWatts(150.0), stripHeight);
    QCOMPARE(item.yForFtp(), 0.0);

    // A workout of no length has no time axis: nothing to draw, and no query divides by it.
    Strip empty({Interval::steadyPower(0, 200, 0, 0), Interval::ramp(0, 100, 300, 0, 0)});
    QVERIFY(empty.item.buildVertices().empty());
    QCOMPARE(empty.item.intervalStartSeconds(1), 0.0);
    QVERIFY(std::isfinite(empty.item.yForFtp()));
    QVERIFY(std::isfinite(empty.item.yForWatts(300.0)));

    // The player goes with its ride.
    Strip ended({Interval::steadyPower(60, 200, 0, 0)});
    QSignalSpy revisions(&ended.item, &WorkoutProfileQuickItem::revisionChanged);
    // Destroying the player alone has to clear the item's pointer and vertices, with one revision
    // to announce it.
    ended.player.reset();
    QCOMPARE(revisions.count(), 1);
    QCOMPARE(ended.item.workoutPlayer(), nullptr);
    QVERIFY(ended.item.buildVertices().empty());
}

// A Qt Quick item is built here, so the tests run under a GUI application object.
QTEST_MAIN(WorkoutProfileItemTest)
#include "tst_workoutprofileitem.moc"
