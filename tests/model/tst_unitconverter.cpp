/*
 * Checks unit conversion and duration text against literal expected values, mostly through data
 * tables. The unit system is read from the "units" setting and then held in state shared by the
 * whole process, so tests that change the setting must write the key, reset, and only then
 * convert. Each of those tests also sets up its own TempEnvironment before touching QSettings.
 */
#include "model/unitconverter.h"

#include "tests/support/tempenvironment.h"

#include <QSettings>
#include <QTest>

using velorin::test::TempEnvironment;

class UnitConverterTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row, so a system cached by one row cannot
    // decide the next.
    void init() { UnitConverter::resetUnitSystem(); }
    void cleanup() { UnitConverter::resetUnitSystem(); }

    void onlyImperialSelectsTheImperialSystem_data();
    void onlyImperialSelectsTheImperialSystem();
    void unitSystemIsKeptUntilReset();
    void displayConversionsFollowTheUnitSystem();
    void distancesConvertBothWays_data();
    void distancesConvertBothWays();
    void durationText_data();
    void durationText();
};

void UnitConverterTest::onlyImperialSelectsTheImperialSystem_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("system");
    // An invalid QVariant stands for a key that is never written, which must give system 0.
    QTest::newRow("no key") << QVariant() << 0;
    QTest::newRow("Imperial") << QVariant("Imperial") << 1;
    // The match is case-sensitive: "imperial" falls back to 0 like any other text tried here.
    QTest::newRow("lower case") << QVariant("imperial") << 0;
    QTest::newRow("Metric") << QVariant("Metric") << 0;
}

void UnitConverterTest::onlyImperialSelectsTheImperialSystem()
{
    QFETCH(QVariant, stored);
    QFETCH(int, system);
    const TempEnvironment environment;
    if (stored.isValid())
        QSettings().setValue("units", stored);
    QCOMPARE(UnitConverter::unitSystem(), system);
    QCOMPARE(UnitConverter::isImperial(), system == 1);
}

void UnitConverterTest::unitSystemIsKeptUntilReset()
{
    const TempEnvironment environment;
    QCOMPARE(UnitConverter::unitSystem(), 0);
    QSettings().setValue("units", "Imperial");
    // Still 0 although the key now says Imperial, because the first call fixed the answer. Only
    // the reset below lets the new value through.
    QCOMPARE(UnitConverter::unitSystem(), 0);
    UnitConverter::resetUnitSystem();
    QCOMPARE(UnitConverter::unitSystem(), 1);
}

void UnitConverterTest::displayConversionsFollowTheUnitSystem()
{
    const TempEnvironment environment;
    // 3 m/s is shown as 10.8 km/h. Qt compares doubles with a small relative tolerance, so
    // rounding in the product does not matter.
    QCOMPARE(UnitConverter::speedToDisplay(3.0), 3.0 * 3.6);
    QCOMPARE(UnitConverter::altitudeToDisplay(100.0), 100.0);
    QCOMPARE(UnitConverter::weightToDisplay(70.0), 70.0);
    // The display unit here is the kilometre and the result is in metres: 2.5 gives 2500.
    QCOMPARE(UnitConverter::distanceFromDisplay(2.5), 2500.0);

    QSettings().setValue("units", "Imperial");
    // Without this reset the metric system cached by the calls above would still apply.
    UnitConverter::resetUnitSystem();
    QCOMPARE(UnitConverter::speedToDisplay(3.0), 3.0 * 2.236936292054402);
    QCOMPARE(UnitConverter::altitudeToDisplay(100.0), 328.08399);
    QCOMPARE(UnitConverter::altitudeFromDisplay(328.08399), 100.0);
    QCOMPARE(UnitConverter::weightToDisplay(70.0), 70.0 * 2.20462262);
    QCOMPARE(UnitConverter::weightFromDisplay(70.0 * 2.20462262), 70.0);
    QCOMPARE(UnitConverter::distanceFromDisplay(1.0), 1609.344);
}

void UnitConverterTest::distancesConvertBothWays_data()
{
    QTest::addColumn<DistanceUnit>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("metres");
    QTest::newRow("metre") << DistanceUnit::Metre << 12.0 << 12.0;
    QTest::newRow("kilometre") << DistanceUnit::Kilometre << 1.5 << 1500.0;
    QTest::newRow("yard") << DistanceUnit::Yard << 1.0936 << 1.0;
    QTest::newRow("mile") << DistanceUnit::Mile << 2.0 << 3218.688;
    QTest::newRow("foot") << DistanceUnit::Foot << 3.2808399 << 1.0;
}

void UnitConverterTest::distancesConvertBothWays()
{
    QFETCH(DistanceUnit, unit);
    QFETCH(double, value);
    QFETCH(double, metres);
    // Both directions are compared with literals rather than chained, so matching errors in the
    // two functions cannot cancel out. For 2 miles: 2 * 1609.344 = 3218.688 metres, and back to 2.
    QCOMPARE(UnitConverter::toMetres(value, unit), metres);
    QCOMPARE(UnitConverter::fromMetres(metres, unit), value);
}

void UnitConverterTest::durationText_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("alwaysLong");
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QTime(0, 5, 7) << false << "05:07";
    QTest::newRow("long asked") << QTime(0, 5, 7) << true << "00:05:07";
    // From one hour on, the hours appear even when the long form was not asked for.
    QTest::newRow("an hour, short") << QTime(1, 0) << false << "01:00:00";
    QTest::newRow("an hour, long") << QTime(1, 0) << true << "01:00:00";
    // QTime() is an invalid time, distinct from QTime(0, 0), so this is not the midnight case.
    QTest::newRow("invalid") << QTime() << true << "";
}

void UnitConverterTest::durationText()
{
    QFETCH(QTime, time);
    QFETCH(bool, alwaysLong);
    QFETCH(QString, text);
    QCOMPARE(UnitConverter::durationString(time, alwaysLong), text);
}

QTEST_GUILESS_MAIN(UnitConverterTest)
#include "tst_unitconverter.moc"
