/*
 * Checks the functions that estimate power in watts from wheel speed for a given trainer number.
 * Each function takes metres per second plus a second argument that must not affect the result;
 * conversion to the unit a curve expects happens inside.
 */
#include "model/virtualpower.h"

#include <QTest>

#include <cmath>
#include <functional>

using velorin::model::VirtualPowerTrainer;
using velorin::model::virtualPowerFunctionForTrainer;

class VirtualPowerTest : public QObject {
    Q_OBJECT

private slots:
    void powerFromWheelSpeed_data();
    void powerFromWheelSpeed();
    void functionKeepsItsOwnCurve();
};

void VirtualPowerTest::powerFromWheelSpeed_data()
{
    QTest::addColumn<int>("trainer");
    QTest::addColumn<double>("metresPerSecond");
    QTest::addColumn<double>("watts");

    QTest::newRow("road machine at 10 m/s, miles per hour") << 1 << 10.0 << 331.8777917574336;
    QTest::newRow("road machine standing") << 1 << 0.0 << 0.0;
    // 5 m/s is 18 km/h. At 1 m/s, in the next row, the result is held at 0 rather than going
    // negative.
    QTest::newRow("Satori 4 at 18 km/h") << 300 << 5.0 << 101.53;
    QTest::newRow("Satori 4 below zero gives 0") << 300 << 1.0 << 0.0;
    QTest::newRow("Jet Fluid Pro standing gives 0") << 101 << 0.0 << 0.0;
    QTest::newRow("Jet Fluid Pro at 10 m/s uses c4") << 101 << 10.0 << 373.19270314436704;
    // Standing still does not always mean 0 W: this curve keeps its constant term.
    QTest::newRow("generic fluid standing keeps c0") << 99998 << 0.0 << 0.6489789;
    QTest::newRow("Turbo Muin at 36 km/h") << 201 << 10.0 << 525.35931552;
    QTest::newRow("no curve: 1 W standing") << 0 << 0.0 << 1.0;
    QTest::newRow("no curve: 1 W at speed") << 0 << 15.0 << 1.0;
    // A number without a curve still yields a callable function, one that returns 1 W at any
    // speed.
    QTest::newRow("unlisted number: 1 W") << 150 << 8.0 << 1.0;
}

void VirtualPowerTest::powerFromWheelSpeed()
{
    QFETCH(int, trainer);
    QFETCH(double, metresPerSecond);
    QFETCH(double, watts);

    const std::function<double(double, double)> power = virtualPowerFunctionForTrainer(VirtualPowerTrainer(trainer));
    // Calling an empty std::function would throw, so this is checked first.
    QVERIFY(power);
    for (const double ignored : {0.0, 250.0, -40.0}) {
        const double result = power(metresPerSecond, ignored);
        // An absolute tolerance also works for the rows that expect 0.
        QVERIFY2(std::abs(result - watts) < 1e-6, qPrintable(QString::number(result, 'g', 12)));
    }
}

void VirtualPowerTest::functionKeepsItsOwnCurve()
{
    // Functions of different trainers made one after another do not share state, and a
    // copy outlives the function it was copied from.
    std::function<double(double, double)> kept;
    {
        const auto cyclone = virtualPowerFunctionForTrainer(VirtualPowerTrainer::KurtKineticCyclone);
        kept = cyclone;
    }
    // These are made before kept is called, so shared curve data would already be overwritten by
    // then.
    const auto satori = virtualPowerFunctionForTrainer(VirtualPowerTrainer::TacxSatoriLevel6);
    const auto unknown = virtualPowerFunctionForTrainer(VirtualPowerTrainer(7));
    const double mph = 10.0 * 2.236936292054402;
    // 10 m/s is about 22.37 mph, which gives roughly 370 W.
    QVERIFY(std::abs(kept(10.0, 0) - (6.48109 * mph + 0.020106 * mph * mph * mph)) < 1e-9);
    QVERIFY(std::abs(satori(10.0, 0) - 343.4) < 1e-9);
    QCOMPARE(unknown(10.0, 0), 1.0);
}

QTEST_APPLESS_MAIN(VirtualPowerTest)
#include "tst_virtualpower.moc"
