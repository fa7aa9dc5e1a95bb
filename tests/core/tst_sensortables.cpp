/*
 * Checks the lookup tables behind the sensors: trainer power curves and their names, ANT sensor
 * type names and wheel circumferences. The power and ANT tests are data driven, so a _data slot
 * fills rows and the slot of the same name runs once per row. The other two tests walk whole
 * tables, where size, order and position count as much as the values.
 */
#include "core/sensortables.h"

#include <QTest>

using velorin::model::VirtualPowerTrainer;

class SensorTablesTest : public QObject {
    Q_OBJECT

private slots:
    void virtualPowerAtWheelSpeeds_data();
    void virtualPowerAtWheelSpeeds();
    void trainerTableHoldsEveryCurve();
    void antSensorTypeNames_data();
    void antSensorTypeNames();
    void wheelSizesInOfferOrder();
};

void SensorTablesTest::virtualPowerAtWheelSpeeds_data()
{
    // The columns are typed and Qt Test stops the run on a mismatch, so a speed or a power must be
    // written 0.0, as a plain 0 would be an int.
    QTest::addColumn<int>("trainer");
    QTest::addColumn<double>("metresPerSecond");
    QTest::addColumn<double>("watts");

    // 20 mph exactly.
    QTest::newRow("Kurt Road Machine at 20 mph") << 1 << 8.9408 << 258.2404;
    QTest::newRow("Kurt Road Machine at 10 m/s") << 1 << 10.0 << 331.8777917574336;
    QTest::newRow("Kurt Road Machine standing") << 1 << 0.0 << 0.0;
    // The two rows below rise by 8.27 W per km/h, from 101.53 at 18 to 118.07 at 20. That line
    // gives about -5.98 W at 5 km/h, and a negative power is expected to come back as 0.
    QTest::newRow("Satori 4 at 5 km/h is negative") << 300 << 5 / 3.6 << 0.0;
    QTest::newRow("Satori 4 at 20 km/h") << 300 << 20 / 3.6 << 118.07;
    QTest::newRow("Satori 4 at 18 km/h") << 300 << 5.0 << 101.53;
    QTest::newRow("Satori 6 at 36 km/h") << 301 << 10.0 << 343.4;
    QTest::newRow("Jet Fluid Pro standing") << 101 << 0.0 << 0.0;
    QTest::newRow("Jet Fluid Pro at 10 m/s uses c4") << 101 << 10.0 << 373.19270314436704;
    QTest::newRow("Qubo at 30 km/h") << 200 << 30 / 3.6 << 360.47622;
    // The constant term survives at zero speed, so standing still does not mean zero watts for
    // this curve.
    QTest::newRow("generic fluid standing keeps c0") << 99998 << 0.0 << 0.6489789;
    QTest::newRow("generic magnetic at 36 km/h") << 99999 << 10.0 << 246.696017748;
    QTest::newRow("unknown trainer") << 3 << 10.0 << 0.0;
    QTest::newRow("no trainer") << 0 << 10.0 << 0.0;
}

void SensorTablesTest::virtualPowerAtWheelSpeeds()
{
    QFETCH(int, trainer);
    QFETCH(double, metresPerSecond);
    QFETCH(double, watts);

    const double power = velorin::model::trainerPowerCurve(VirtualPowerTrainer(trainer)).powerAt(metresPerSecond);
    // An absolute tolerance is used because speeds such as 20 / 3.6 pick up rounding when they are
    // converted back to km/h.
    QVERIFY2(std::abs(power - watts) < 1e-6, qPrintable(QString::number(power, 'g', 12)));
}

void SensorTablesTest::trainerTableHoldsEveryCurve()
{
    const auto& curves = velorin::model::trainerPowerCurves();
    const auto& names = velorin::model::virtualPowerTrainerNames();
    const QList<int> numbers{1, 2, 100, 101, 200, 201, 300, 301, 99998, 99999};
    QCOMPARE(int(curves.size()), numbers.size());
    QCOMPARE(names.size(), numbers.size());

    // The keys are collected in iteration order, so the comparison checks the ascending order of
    // the names as well as which trainers have one.
    QList<int> nameOrder;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        nameOrder << int(it.key());
    QCOMPARE(nameOrder, numbers);

    for (const auto& [trainer, curve] : curves) {
        QVERIFY(numbers.contains(int(trainer)));
        QCOMPARE(int(curve.coefficients.size()), trainer == VirtualPowerTrainer::SarisCycleopsJetFluidPro ? 5 : 4);
        // Unit 2 goes with curves in miles per hour and unit 1 with km/h; numbers from 200 up, the
        // generic 99998 and 99999 included, use km/h.
        QCOMPARE(curve.speedUnit, int(trainer) < 200 ? 2 : 1);
    }

    QCOMPARE(names.first(), QStringLiteral("Kurt Kinetic Road Machine & Rock 'n' Roll"));
    QCOMPARE(velorin::model::virtualPowerTrainerName(VirtualPowerTrainer(201)),
             QStringLiteral("Elite Turbo Muin 2013 Model"));
    QCOMPARE(velorin::model::virtualPowerTrainerName(VirtualPowerTrainer(300)),
             QStringLiteral("Tacx Satori (Non-Smart) level 4"));
    QCOMPARE(names.last(), QStringLiteral("Generic Magnetic Trainer (Medium resistance)"));
    QCOMPARE(velorin::model::virtualPowerTrainerName(VirtualPowerTrainer(3)), QString());

    // A curve in metres per second takes the speed as it is.
    const velorin::model::TrainerPowerCurve plain{0, {0, 2}};
    // Coefficients run from the constant term upwards: 0 + 2 * 3.0 = 6.0.
    QCOMPARE(plain.powerAt(3.0), 6.0);
}

void SensorTablesTest::antSensorTypeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("power") << 11 << "Power";
    QTest::newRow("smart trainer") << 17 << "ANT+ Smart Trainer";
    QTest::newRow("heart rate") << 120 << "HeartRate";
    QTest::newRow("speed and cadence") << 121 << "Speed And Cadence";
    QTest::newRow("cadence") << 122 << "Cadence";
    QTest::newRow("speed") << 123 << "Speed";
    QTest::newRow("unknown") << 25 << "";
    QTest::newRow("wildcard") << 0 << "";
}

void SensorTablesTest::antSensorTypeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(velorin::ant::antSensorTypeName(velorin::ant::AntSensorType(type)), name);
}

void SensorTablesTest::wheelSizesInOfferOrder()
{
    const auto& sizes = velorin::sensor::wheelCircumferenceTable();
    QCOMPARE(sizes.size(), 9);
    QCOMPARE(sizes.first(), (velorin::sensor::WheelSize{"20-622 (700x20C)", 2086}));
    QCOMPARE(sizes.at(2), (velorin::sensor::WheelSize{"23-622 (700x23C)", 2096}));
    QCOMPARE(sizes.at(4), (velorin::sensor::WheelSize{"25-622 (700x25C)", 2105}));
    QCOMPARE(sizes.at(5), (velorin::sensor::WheelSize{"28-571 (650x28C)", 1970}));
    QCOMPARE(sizes.last(), (velorin::sensor::WheelSize{"32-622 (700x32C)", 2155}));
    // The offer order is not sorted by circumference: 1939 follows 2086. Sorting the table would
    // break this check.
    const QList<int> circumferences{2086, 1939, 2096, 1951, 2105, 1970, 2136, 2146, 2155};
    for (int i = 0; i < sizes.size(); ++i)
        QCOMPARE(sizes.at(i).circumferenceMillimetres, circumferences.at(i));
}

QTEST_GUILESS_MAIN(SensorTablesTest)
#include "tst_sensortables.moc"
