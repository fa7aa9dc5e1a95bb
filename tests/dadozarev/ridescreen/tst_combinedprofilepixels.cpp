#include "dadozarev/profile/scenegraphprofileitem.h"
#include "dadozarev/ridescreen/combinedprofileitem.h"
#include "tests/support/generatedroute.h"
#include "tests/support/unithome.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

using velorin::dadozarev::CombinedProfileQuickItem;
using velorin::dadozarev::RideWrapper;
using velorin::dadozarev::SceneGraphProfileItem;
using velorin::model::Course;

namespace {

// 2 km, a point every 10 m: flat at 204 m for 400 m, a 12 % climb to 300 m, flat for
// 400 m, then a 12 % descent to 252 m. The slope colours: green on the flat, red at +12 %,
// blue at -12 %.
Profile hillProfile()
{
    std::vector<ProfileEntry> entries;
    for (int metre = 0; metre <= 2000; metre += 10) {
        double altitude = 204.0;
        double slope = 0.0;
        if (metre >= 1600) {
            altitude = 300.0 - (metre - 1600) * 0.12;
            slope = -12.0;
        } else if (metre >= 1200) {
            altitude = 300.0;
        } else if (metre >= 400) {
            altitude = 204.0 + (metre - 400) * 0.12;
            slope = 12.0;
        }
        entries.emplace_back(double(metre), metre == 2000 ? 0.0 : slope, altitude);
    }
    return Profile(1, std::move(entries));
}

enum class Shade { White, Red, Green, Blue, Other };

Shade shadeOf(const QColor& colour)
{
    const auto high = [](int value) { return value > 200; };
    const auto low = [](int value) { return value < 80; };
    if (high(colour.red()) && high(colour.green()) && high(colour.blue()))
        return Shade::White;
    if (high(colour.red()) && low(colour.green()) && low(colour.blue()))
        return Shade::Red;
    if (low(colour.red()) && high(colour.green()) && low(colour.blue()))
        return Shade::Green;
    if (low(colour.red()) && low(colour.green()) && high(colour.blue()))
        return Shade::Blue;
    return Shade::Other;
}

const char* nameOf(Shade shade)
{
    switch (shade) {
    case Shade::White: return "white";
    case Shade::Red: return "red";
    case Shade::Green: return "green";
    case Shade::Blue: return "blue";
    case Shade::Other: return "other";
    }
    return "";
}

// A white window with the item in it, grabbed as the screen shows it.
struct Scene {
    Scene(QQuickItem* item, QSize size)
    {
        window.setColor(Qt::white);
        window.resize(size);
        item->setParentItem(window.contentItem());
        window.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    QImage grab()
    {
        QImage picture = window.grabWindow();
        ratio = window.devicePixelRatio();
        return picture;
    }

    Shade at(const QImage& picture, double x, double y) const
    {
        return shadeOf(picture.pixelColor(QPointF(x * ratio, y * ratio).toPoint()));
    }

    QQuickWindow window;
    qreal ratio = 1.0;
};

// The hill ridden whole, start to end, on a combined profile of 400 x 200 px.
struct HillRide {
    explicit HillRide(bool moving)
    {
        ride.setRlv(velorin::test::routeWithProfile(hillProfile().entries().entries()));
        ride.setCourse(Course::part(0.0, 2000.0));
        item.setSize(QSizeF(400.0, 200.0));
        item.setMoving(moving);
        item.setRide(&ride);
    }

    velorin::test::UnitHome home{false};
    RideWrapper ride;
    CombinedProfileQuickItem item;
};

} // namespace

#define QCOMPARE_SHADE(picture, x, y, expected)                                                                        \
    QVERIFY2(scene.at(picture, x, y) == expected,                                                                        \
             qPrintable(QStringLiteral("(%1, %2): %3, not %4")                                                         \
                            .arg(x)                                                                                    \
                            .arg(y)                                                                                    \
                            .arg(QLatin1String(nameOf(scene.at(picture, x, y))), QLatin1String(nameOf(expected)))))

// What the in-ride profile draws on a real OpenGL surface: the silhouette's colours and
// edges, its band in the item, and its picture following the moving window.
class CombinedProfilePixelsTest : public QObject {
    Q_OBJECT

private slots:
    void silhouetteSpansTheRangesEdgeToEdge();
    void combinedItemDrawsInItsLowerThreeQuarters();
    void movedWindowShiftsThePicture();
    void anotherRouteOverTheSameRangesIsDrawn();
};

void CombinedProfilePixelsTest::silhouetteSpansTheRangesEdgeToEdge()
{
    // 400 x 100 px at y 20: a metre across is a fifth of a pixel, 96 m up are 100 px.
    SceneGraphProfileItem item;
    item.setPosition(QPointF(0.0, 20.0));
    item.setSize(QSizeF(400.0, 100.0));
    item.setClip(true);
    item.setProfile(hillProfile());
    item.setDistanceAndAltitudeRange(Range(0.0, 2000.0), Range(204.0, 300.0));
    Scene scene(&item, QSize(400, 150));
    QVERIFY(scene.exposed());
    const QImage picture = scene.grab();

    // The slope colours where the road climbs, runs flat at the top and descends.
    QCOMPARE_SHADE(picture, 160, 110, Shade::Red);
    QCOMPARE_SHADE(picture, 280, 110, Shade::Green);
    QCOMPARE_SHADE(picture, 360, 110, Shade::Blue);
    // The range's maximum on the top edge, its minimum on the bottom edge.
    QCOMPARE_SHADE(picture, 280, 22, Shade::Green);
    QCOMPARE_SHADE(picture, 280, 17, Shade::White);
    QCOMPARE_SHADE(picture, 40, 116, Shade::White);
    // Half way up the climb: 252 m lie half way up the item.
    QCOMPARE_SHADE(picture, 160, 74, Shade::Red);
    QCOMPARE_SHADE(picture, 160, 66, Shade::White);
    // The floor far below is cut off at the bottom edge.
    QCOMPARE_SHADE(picture, 160, 125, Shade::White);
}

void CombinedProfilePixelsTest::combinedItemDrawsInItsLowerThreeQuarters()
{
    HillRide hill(false);
    Scene scene(&hill.item, QSize(400, 240));
    QVERIFY(scene.exposed());
    const QImage picture = scene.grab();

    // The band from y 50 to 200; the top of the road at 300 m reaches its top edge.
    QCOMPARE_SHADE(picture, 160, 190, Shade::Red);
    QCOMPARE_SHADE(picture, 280, 190, Shade::Green);
    QCOMPARE_SHADE(picture, 360, 190, Shade::Blue);
    QCOMPARE_SHADE(picture, 280, 52, Shade::Green);
    // Nothing above the band nor below the item.
    for (int x = 0; x < 400; x += 4) {
        QCOMPARE_SHADE(picture, x, 47, Shade::White);
        QCOMPARE_SHADE(picture, x, 205, Shade::White);
    }
}

void CombinedProfilePixelsTest::movedWindowShiftsThePicture()
{
    HillRide hill(true);
    Scene scene(&hill.item, QSize(400, 200));
    QVERIFY(scene.exposed());

    // Where the climb gives way to the flat top, 1200 m along, in the picture's bottom row
    // of silhouette.
    const auto topOfTheClimb = [&scene](const QImage& picture) {
        for (int x = 60; x < 240; ++x) {
            if (scene.at(picture, x, 190) == Shade::Green)
                return x;
        }
        return -1;
    };
    // The window (800, 1800): 1200 m at 160 px, give or take the colours' blending.
    hill.item.setRiderDistance(1000.0);
    const int before = topOfTheClimb(scene.grab());
    QVERIFY2(before > 150 && before < 185, qPrintable(QString::number(before)));
    // 100 m on, the window (900, 1900): the picture moved 40 px to the left.
    hill.item.setRiderDistance(1100.0);
    const int after = topOfTheClimb(scene.grab());
    QVERIFY2(qAbs(before - after - 40) <= 2, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

void CombinedProfilePixelsTest::anotherRouteOverTheSameRangesIsDrawn()
{
    HillRide hill(false);
    // The same hill ridden the other way: the same distances and altitudes, so the same
    // ranges, but the flat top where the first one climbs.
    const std::vector<ProfileEntry> forward = hillProfile().entries().entries();
    std::vector<ProfileEntry> reversed;
    for (auto entry = forward.rbegin(); entry != forward.rend(); ++entry)
        reversed.emplace_back(2000.0 - entry->distance, 0.0, entry->altitude);
    for (std::size_t i = 0; i + 1 < reversed.size(); ++i)
        reversed[i].slope = (reversed[i + 1].altitude - reversed[i].altitude) / 10.0 * 100.0;
    RideWrapper back;
    back.setRlv(velorin::test::routeWithProfile(reversed, 8));
    back.setCourse(Course::part(0.0, 2000.0));

    Scene scene(&hill.item, QSize(400, 200));
    QVERIFY(scene.exposed());
    QCOMPARE_SHADE(scene.grab(), 120, 190, Shade::Red);
    const Range ranges[] = {hill.item.distanceRange(), hill.item.altitudeRange()};
    hill.item.setRide(&back);
    QCOMPARE(hill.item.distanceRange(), ranges[0]);
    QCOMPARE(hill.item.altitudeRange(), ranges[1]);
    QCOMPARE_SHADE(scene.grab(), 120, 190, Shade::Green);
}

QTEST_MAIN(CombinedProfilePixelsTest)
#include "tst_combinedprofilepixels.moc"
