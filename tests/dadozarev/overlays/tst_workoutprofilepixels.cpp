/*
 * Draws a strip of four intervals in a real window, grabs the picture and compares one pixel per
 * data row with the colour expected there. The rows pair a place inside each block with one above
 * it, so a wrong height fails as surely as a wrong colour. The helpers give the colour tolerance
 * and the blend for the faded block, and share the window's background colour with the test.
 */
#include "dadozarev/overlays/workoutprofilequickitem.h"
#include "model/workout.h"
#include "ride/workoutplayer.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

using velorin::dadozarev::WorkoutProfileQuickItem;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::ride::WorkoutPlayer;

namespace {

const QColor background(8, 11, 16);

// Compares red, green and blue one by one and leaves alpha out; a difference of exactly 6 still
// passes.
bool near(const QColor& seen, const QColor& expected, int tolerance = 6)
{
    return std::abs(seen.red() - expected.red()) <= tolerance && std::abs(seen.green() - expected.green()) <= tolerance
        && std::abs(seen.blue() - expected.blue()) <= tolerance;
}

// A translucent premultiplied colour drawn over the window's background.
QColor over(const QColor& colour, double alpha)
{
    // For the faded block at 0.4, red 50 over 8 gives 24.8, rounded to 25; green comes to 62 and
    // blue to 112.
    auto blend = [alpha](int top, int bottom) { return int(std::lround(top * alpha + bottom * (1.0 - alpha))); };
    return QColor(blend(colour.red(), background.red()), blend(colour.green(), background.green()),
                  blend(colour.blue(), background.blue()));
}

} // namespace

// The strip as the scene graph draws it on a real OpenGL surface.
class WorkoutProfilePixelsTest : public QObject {
    Q_OBJECT

private slots:
    void blocksInTheirZonesAndHeights_data();
    void blocksInTheirZonesAndHeights();
};

void WorkoutProfilePixelsTest::blocksInTheirZonesAndHeights_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");

    // 400 x 200 pixels, four intervals of 100 pixels each; the scale is 1.1 x 300 W.
    QTest::newRow("ridden block, faded") << QPoint(50, 190) << over(QColor(50, 139, 255), 0.4);
    // 100 W of 330 W fill about 61 of the 200 pixels, so the block's top lies near y = 139.
    QTest::newRow("above the ridden block") << QPoint(50, 125) << background;
    QTest::newRow("hard block, bottom") << QPoint(150, 190) << QColor(128, 0, 128);
    // 300 W fill about 182 pixels, so the top lies near y = 18, between this place and the next.
    QTest::newRow("hard block, near its top") << QPoint(150, 24) << QColor(128, 0, 128);
    QTest::newRow("above the hard block") << QPoint(150, 10) << background;
    QTest::newRow("free ride, grey") << QPoint(250, 175) << QColor(Qt::gray);
    QTest::newRow("above the free ride") << QPoint(250, 150) << background;
    // 170 W fill about 103 pixels, so the top lies near y = 97.
    QTest::newRow("tempo block") << QPoint(350, 110) << QColor(255, 204, 63);
    QTest::newRow("above the tempo block") << QPoint(350, 88) << background;
}

void WorkoutProfilePixelsTest::blocksInTheirZonesAndHeights()
{
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);
    WorkoutPlayer player(Workout::ownWorkout(QStringLiteral("Strip"), {}, {}, {},
                                             {Interval::steadyPower(60, 100, 0, 0), Interval::steadyPower(60, 300, 0, 0),
                                              Interval::slopeInterval(60, 5.0, 0), Interval::steadyPower(60, 170, 0, 0)}),
                         200);
    QQuickWindow window;
    window.setColor(background);
    window.resize(400, 200);
    // Declared after the window and the player, so it is destroyed before both of them.
    WorkoutProfileQuickItem strip(window.contentItem());
    strip.setSize({400, 200});
    strip.setWorkoutPlayer(&player);
    // Intervals count from 0: this makes the second one current and the first one ridden, hence
    // faded.
    strip.setCurrentInterval(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    const QImage picture = window.grabWindow();
    // The grabbed picture is in device pixels while the places are in window units; at a ratio of
    // 2, (50, 190) is read at (100, 380).
    const QColor seen = picture.pixelColor(place * window.devicePixelRatio());
    QVERIFY2(near(seen, colour), qPrintable(QStringLiteral("%1, not %2").arg(seen.name(), colour.name())));
}

QTEST_MAIN(WorkoutProfilePixelsTest)
#include "tst_workoutprofilepixels.moc"
