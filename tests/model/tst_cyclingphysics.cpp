/*
 * Pins the numbers of the cycling simulation: single time steps, the speed a steady effort settles
 * on, rolling resistance and speed limits by surface, surface names and the equality of road
 * sections. The steady speed test joins the parts, as it looks up the resistance and the limit for
 * a surface and feeds them into the step function again and again. Speeds are in metres per
 * second, gradients in percent and step lengths in milliseconds. The expected figures are exact
 * enough that a small change in the model will show.
 */
#include "model/cyclingphysics.h"

#include <QTest>

using namespace velorin::model;

namespace {

// 64 km/h in metres per second, 64 / 3.6, written out. The speed limit test checks the literal
// against the division.
constexpr double cap64 = 17.77777777777778;

// The tolerance is absolute, so it also works where 0 is expected, as in the stopped row; a
// relative one shrinks to nothing there. A NaN result fails because its comparison is false.
bool near(double actual, double expected, double tolerance = 1e-12)
{
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

class CyclingPhysicsTest : public QObject {
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void steadySpeed_data();
    void steadySpeed();
    void rollingResistanceTable_data();
    void rollingResistanceTable();
    void surfaceSpeedLimits();
    void surfaceNames_data();
    void surfaceNames();
    void sectionEquality();
};

void CyclingPhysicsTest::step_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("gradient");
    QTest::addColumn<int>("bikeKind");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("newSpeed");
    QTest::addColumn<double>("distance");

    // The distance is taken with the new speed, not the old one: 8.00089 m/s over 0.01 s is
    // 0.0800089 m, where the starting speed would give 0.08.
    QTest::newRow("cruising") << qint64(10) << 8.0 << 200.0 << 0.0 << 0 << cap64 << true << 8.000892494843374
                              << 0.08000892494843374;
    // The start-up push gives 0.0096 m/s; the floor of a valid step lifts it to 0.4.
    QTest::newRow("from standstill") << qint64(10) << 0.0 << 200.0 << 0.0 << 0 << cap64 << true << 0.4 << 0.004;
    // A step is invalid when speed and power are both too low, and then speed and distance are 0.
    // Low speed alone is not enough, since the row above starts at 0 with 200 W and is valid.
    QTest::newRow("stopped") << qint64(10) << 0.49 << 0.5 << 0.0 << 0 << cap64 << false << 0.0 << 0.0;
    // Validity is judged on the speed going in. 0.5 m/s without any power passes, even though the
    // step itself ends slightly below 0.5.
    QTest::newRow("coasting at 0.5 is valid") << qint64(10) << 0.5 << 0.0 << 0.0 << 0 << cap64 << true
                                              << 0.4996008533072289 << 0.004996008533072289;
    // A limit below 64 km/h does not lower the cap: 15.0 is passed and the result is still 17.78
    // m/s. The step lasts one second, so distance and speed are the same number.
    QTest::newRow("descent hits the 64 km/h cap") << qint64(1000) << 17.7 << 300.0 << -20.0 << 0 << 15.0 << true
                                                  << cap64 << cap64;
    QTest::newRow("a higher limit raises the cap") << qint64(1000) << 24.9 << 300.0 << -30.0 << 0 << 25.0 << true
                                                   << 25.0 << 25.0;
    // A step of no length covers no distance, but the floor and the cap still apply: 0.2 becomes
    // 0.4 here, and 30 becomes 25 in the last row.
    QTest::newRow("zero-length step clamps to the floor") << qint64(0) << 0.2 << 100.0 << 0.0 << 0 << cap64 << true
                                                          << 0.4 << 0.0;
    QTest::newRow("zero-length step keeps the speed") << qint64(0) << 9.0 << 100.0 << 0.0 << 0 << cap64 << true
                                                      << 9.0 << 0.0;
    QTest::newRow("zero-length step caps") << qint64(0) << 30.0 << 100.0 << 0.0 << 0 << 25.0 << true << 25.0
                                           << 0.0;
}

void CyclingPhysicsTest::step()
{
    QFETCH(qint64, milliseconds);
    QFETCH(double, speed);
    QFETCH(double, power);
    QFETCH(double, gradient);
    QFETCH(int, bikeKind);
    QFETCH(double, limit);
    QFETCH(bool, valid);
    QFETCH(double, newSpeed);
    QFETCH(double, distance);

    const CyclingStepResult result =
        cyclingPhysicsStep(milliseconds, speed, 83.0, power, gradient, crr(0.004), bikeKind, limit);
    QCOMPARE(result.valid, valid);
    // On failure the value is printed with 17 significant digits, enough to identify the double
    // exactly, because a miss may lie far beyond the digits shown by default.
    QVERIFY2(near(result.speed, newSpeed), qPrintable(QString::number(result.speed, 'g', 17)));
    QVERIFY2(near(result.distance, distance), qPrintable(QString::number(result.distance, 'g', 17)));
}

void CyclingPhysicsTest::steadySpeed_data()
{
    QTest::addColumn<int>("bikeKind");
    QTest::addColumn<RoadSurface>("surface");
    QTest::addColumn<double>("gradient");
    QTest::addColumn<double>("speed");

    // 200 W, 83 kg: where the rider's push balances air, gradient and rolling resistance.
    const struct {
        const char* name;
        int kind;
        RoadSurface surface;
        double flat;
        double climb;
    } rows[] = {
        {"road, asphalt", 0, RoadSurface::ASPHALT, 9.126572369267, 4.177360282022},
        {"road, cobbles", 0, RoadSurface::COBBLESTONES_HARD, 8.813638501862, 4.029008276190},
        {"road, gravel", 0, RoadSurface::GRAVEL, 6.625247108006, 3.159403802795},
        {"mountain bike, asphalt", 1, RoadSurface::ASPHALT, 8.051386201903, 3.803684418584},
        {"mountain bike, gravel", 1, RoadSurface::GRAVEL, 7.605184330248, 3.606168813495},
        {"gravel bike, asphalt", 2, RoadSurface::ASPHALT, 8.503416336880, 3.932215098490},
        {"gravel bike, gravel", 2, RoadSurface::GRAVEL, 7.328954780704, 3.439392825583},
        {"kind 3, asphalt", 3, RoadSurface::ASPHALT, 9.214533576022, 4.186207489130},
    };
    // Each entry yields two rows, one on the flat and one at 5 %. addRow takes a printf format,
    // hence the doubled percent sign.
    for (const auto& row : rows) {
        QTest::addRow("%s, flat", row.name) << row.kind << row.surface << 0.0 << row.flat;
        QTest::addRow("%s, 5 %%", row.name) << row.kind << row.surface << 5.0 << row.climb;
    }
}

void CyclingPhysicsTest::steadySpeed()
{
    QFETCH(int, bikeKind);
    QFETCH(RoadSurface, surface);
    QFETCH(double, gradient);
    QFETCH(double, speed);

    // Twenty minutes of 10 ms steps from standstill settle on the steady speed.
    double v = 0.0;
    const crr rolling = rollingResistanceFor(bikeKind, surface);
    // Each step starts from the speed the last one returned, and 120000 steps of 10 ms make 1200
    // s. The surface limit never decides the result, as the highest expected speed is about 9.2
    // m/s and the lowest limit is 15.
    for (int i = 0; i < 120000; ++i)
        v = cyclingPhysicsStep(10, v, 83.0, 200.0, gradient, rolling, bikeKind, maxSpeedForSurface(surface)).speed;
    // The tolerance is wider than the default because the table gives its speeds to twelve
    // decimals only.
    QVERIFY2(near(v, speed, 1e-9), qPrintable(QString::number(v, 'g', 17)));
}

void CyclingPhysicsTest::rollingResistanceTable_data()
{
    QTest::addColumn<int>("bikeKind");
    QTest::addColumn<RoadSurface>("surface");
    QTest::addColumn<double>("coefficient");
    QTest::newRow("road asphalt") << 0 << RoadSurface::ASPHALT << 0.004;
    QTest::newRow("road brick") << 0 << RoadSurface::BRICK_ROAD << 0.0055;
    QTest::newRow("road gravel") << 0 << RoadSurface::GRAVEL << 0.025;
    QTest::newRow("road ice") << 0 << RoadSurface::ICE << 0.0075;
    QTest::newRow("road wooden boards") << 0 << RoadSurface::WOODEN_BOARDS << 0.0065;
    QTest::newRow("kind 3 uses the road table") << 3 << RoadSurface::COBBLESTONES_SOFT << 0.0065;
    QTest::newRow("gravel bike asphalt") << 2 << RoadSurface::ASPHALT << 0.008;
    QTest::newRow("gravel bike brick") << 2 << RoadSurface::BRICK_ROAD << 0.0008;
    QTest::newRow("gravel bike ice") << 2 << RoadSurface::ICE << 0.018;
    QTest::newRow("mountain bike asphalt") << 1 << RoadSurface::ASPHALT << 0.01;
    QTest::newRow("mountain bike gravel") << 1 << RoadSurface::GRAVEL << 0.014;
    // Kinds without a table of their own do not share one fallback: kind 3 takes the road values
    // and kind 7 the mountain bike values.
    QTest::newRow("kind 7 uses the mountain-bike table") << 7 << RoadSurface::OFF_ROAD_TRAILS << 0.01;
    // A surface outside the table gets the asphalt value of the same bike, so 0.004, 0.008 and
    // 0.01 in these three rows, and not one common default.
    QTest::newRow("unknown surface, road") << 0 << RoadSurface(12) << 0.004;
    QTest::newRow("unknown surface, gravel bike") << 2 << RoadSurface(200) << 0.008;
    QTest::newRow("unknown surface, mountain bike") << 1 << RoadSurface(10) << 0.01;
}

void CyclingPhysicsTest::rollingResistanceTable()
{
    QFETCH(int, bikeKind);
    QFETCH(RoadSurface, surface);
    QFETCH(double, coefficient);
    QCOMPARE(rollingResistanceFor(bikeKind, surface).value(), coefficient);
    QCOMPARE(defaultCrr().value(), 0.004);
}

void CyclingPhysicsTest::surfaceSpeedLimits()
{
    // The three surfaces with a limit of their own get 15 m/s. The other values tried below,
    // including the undefined 42, get the 64 km/h cap.
    QCOMPARE(maxSpeedForSurface(RoadSurface::GRAVEL), 15.0);
    QCOMPARE(maxSpeedForSurface(RoadSurface::COBBLESTONES_HARD), 15.0);
    QCOMPARE(maxSpeedForSurface(RoadSurface::COBBLESTONES_SOFT), 15.0);
    QCOMPARE(maxSpeedForSurface(RoadSurface::ASPHALT), cap64);
    QCOMPARE(maxSpeedForSurface(RoadSurface::ICE), cap64);
    QCOMPARE(maxSpeedForSurface(RoadSurface(42)), cap64);
    QCOMPARE(cap64, 64 / 3.6);

    // The drag factor follows the bike kind while kind 7 takes the mountain-bike rolling
    // table: from the same start, kind 7 and kind 0 differ only by rolling resistance.
    const auto kind7 = cyclingPhysicsStep(1000, 10.0, 80.0, 200.0, 0.0, rollingResistanceFor(7, RoadSurface::ASPHALT), 7, cap64);
    // 0.01 is what the mountain bike table holds for asphalt, the value kind 7 looks up in the
    // line above. With rolling resistance made equal, the speeds agree only if both kinds have the
    // same drag.
    const auto kind0 = cyclingPhysicsStep(1000, 10.0, 80.0, 200.0, 0.0, crr(0.01), 0, cap64);
    QVERIFY(near(kind7.speed, kind0.speed));
}

void CyclingPhysicsTest::surfaceNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RoadSurface>("surface");
    QTest::newRow("lower case") << "gravel" << RoadSurface::GRAVEL;
    QTest::newRow("mixed case") << "Wooden_Boards" << RoadSurface::WOODEN_BOARDS;
    QTest::newRow("exact") << "CATTLE_GRID" << RoadSurface::CATTLE_GRID;
    // Text that names no surface reads as asphalt, with nothing in the result to tell it from a
    // real "ASPHALT".
    QTest::newRow("unknown") << "sand" << RoadSurface::ASPHALT;
    QTest::newRow("empty") << "" << RoadSurface::ASPHALT;
}

void CyclingPhysicsTest::surfaceNames()
{
    QFETCH(QString, text);
    QFETCH(RoadSurface, surface);
    QCOMPARE(roadSurfaceFromString(text), surface);
    // Every value from 0 up to the count must survive the trip to text and back, so the surfaces
    // have to be numbered without gaps. A misspelt name would read as asphalt and fail for any
    // other surface.
    for (int value = 0; value < roadSurfaceCount(); ++value) {
        const auto s = static_cast<RoadSurface>(value);
        QCOMPARE(roadSurfaceFromString(roadSurfaceToString(s)), s);
    }
    QCOMPARE(roadSurfaceToString(RoadSurface(12)), QStringLiteral("UNKNOWN"));
    QCOMPARE(roadSurfaceToString(RoadSurface::BRICK_ROAD), QStringLiteral("BRICK_ROAD"));
}

void CyclingPhysicsTest::sectionEquality()
{
    const RoadSurfaceSection a(100.0, RoadSurface::GRAVEL, crr(0.018), 15.0);
    // The speed limit takes no part in equality: 15 and 25 compare equal.
    QVERIFY(a == RoadSurfaceSection(100.0, RoadSurface::GRAVEL, crr(0.018), 25.0));
    // The coefficient is compared with a relative tolerance that lies between 1e-13, still equal,
    // and 1e-11 in the next line, already different.
    QVERIFY(a == RoadSurfaceSection(100.0, RoadSurface::GRAVEL, crr(0.018 * (1 + 1e-13)), 15.0));
    QVERIFY(a != RoadSurfaceSection(100.0, RoadSurface::GRAVEL, crr(0.018 * (1 + 1e-11)), 15.0));
    QVERIFY(a != RoadSurfaceSection(100.0, RoadSurface::ICE, crr(0.018), 15.0));
    QVERIFY(a != RoadSurfaceSection(101.0, RoadSurface::GRAVEL, crr(0.018), 15.0));
    // A relative tolerance leaves no room around zero, so a section starting at 0 equals only one
    // starting at exactly 0, and even 1e-300 m counts as another place.
    QVERIFY(RoadSurfaceSection(0.0, RoadSurface::ASPHALT, crr(0.004), 1.0)
            != RoadSurfaceSection(1e-300, RoadSurface::ASPHALT, crr(0.004), 1.0));
}

// Supplies main() with a QCoreApplication and no GUI. The moc output included after it holds the
// meta-object through which the slots above are found.
QTEST_GUILESS_MAIN(CyclingPhysicsTest)
#include "tst_cyclingphysics.moc"
