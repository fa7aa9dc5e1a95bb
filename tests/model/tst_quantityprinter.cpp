#include "model/quantityprinter.h"
#include "model/unitconverter.h"

#include "tests/support/tempenvironment.h"

#include <QSettings>
#include <QTest>

using velorin::model::quantities::Quantity;
using velorin::test::TempEnvironment;

namespace {

// A private home whose settings carry the unit system; the converter reads it afresh.
struct UnitHome {
    explicit UnitHome(bool imperial)
    {
        QSettings().setValue("units", imperial ? "Imperial" : "Metric");
        UnitConverter::resetUnitSystem();
    }
    ~UnitHome() { UnitConverter::resetUnitSystem(); }
    TempEnvironment environment;
};

} // namespace

class QuantityPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void distances_data();
    void distances();
    void altitudes_data();
    void altitudes();
    void speeds_data();
    void speeds();
    void unitTexts_data();
    void unitTexts();
};

void QuantityPrinterTest::distances_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("metres");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::newRow("large unit, padded") << false << 4200.0 << 0 << 5 << " 4.20"
                                        << "km";
    QTest::newRow("large unit, wider than the field") << false << 123456.0 << 0 << 5 << "123.46"
                                                      << "km";
    QTest::newRow("large unit below one") << false << 250.0 << 0 << 0 << "0.25"
                                          << "km";
    QTest::newRow("miles") << true << 1609.344 * 3.5 << 0 << 6 << "  3.50"
                           << "mi";
    QTest::newRow("automatic, short metric") << false << 734.4 << 1 << 4 << " 734"
                                             << "m";
    QTest::newRow("automatic, long metric") << false << 1500.0 << 1 << 0 << "1.50"
                                            << "km";
    QTest::newRow("automatic, short imperial") << true << 100.0 << 1 << 0 << "109"
                                               << "yd";
    QTest::newRow("automatic, long imperial") << true << 3218.688 << 1 << 0 << "2.00"
                                              << "mi";
}

void QuantityPrinterTest::distances()
{
    QFETCH(bool, imperial);
    QFETCH(double, metres);
    QFETCH(int, choice);
    QFETCH(int, width);
    const UnitHome home(imperial);
    QTEST(QuantityPrinter::distanceValueString(metres, choice, width), "value");
    QTEST(QuantityPrinter::distanceUnitString(choice, metres), "unit");
}

void QuantityPrinterTest::altitudes_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::newRow("metres round up") << false << 245.5 << "246"
                                     << "m";
    QTest::newRow("metres round down") << false << 245.4 << "245"
                                       << "m";
    QTest::newRow("feet") << true << 100.0 << "328"
                          << "ft";
    QTest::newRow("below sea level") << false << -12.6 << "-13"
                                     << "m";
}

void QuantityPrinterTest::altitudes()
{
    QFETCH(bool, imperial);
    QFETCH(double, metres);
    const UnitHome home(imperial);
    QTEST(QuantityPrinter::altitudeValueString(metres), "value");
    QTEST(QuantityPrinter::altitudeUnitString(), "unit");
    QTEST(QuantityPrinter::unitString(Quantity::Altitude), "unit");
}

void QuantityPrinterTest::speeds_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("metresPerSecond");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::newRow("km/h") << false << 10.0 << " 36.0"
                          << "km/h";
    QTest::newRow("mph") << true << 10.0 << " 22.4"
                         << "mph";
    QTest::newRow("standing") << false << 0.0 << "  0.0"
                              << "km/h";
}

void QuantityPrinterTest::speeds()
{
    QFETCH(bool, imperial);
    QFETCH(double, metresPerSecond);
    const UnitHome home(imperial);
    QTEST(QuantityPrinter::speedValueString(metresPerSecond, 5), "value");
    QTEST(QuantityPrinter::unitString(Quantity::Speed), "unit");
}

void QuantityPrinterTest::unitTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("unit");
    QTest::newRow("distance, metric") << false << Quantity::Distance << "km";
    QTest::newRow("distance, imperial") << true << Quantity::Distance << "mi";
    QTest::newRow("weight, imperial") << true << Quantity::Weight << "lbs";
    QTest::newRow("power") << false << Quantity::Power << "W";
    QTest::newRow("grade") << true << Quantity::Grade << "%";
    QTest::newRow("a plain number") << false << Quantity::Float << "";
}

void QuantityPrinterTest::unitTexts()
{
    QFETCH(bool, imperial);
    QFETCH(Quantity, quantity);
    const UnitHome home(imperial);
    QTEST(QuantityPrinter::unitString(quantity), "unit");
}

QTEST_GUILESS_MAIN(QuantityPrinterTest)
#include "tst_quantityprinter.moc"
