/*
 * Checks the texts that QuantityPrinter makes for values, units, names and altitude pairs,
 * comparing them character for character, padding included. Qt Test calls a function ending in
 * _data first and then runs the test of the same name once per row. The unit system is shared
 * state that the printer reads through UnitConverter, so a test whose texts depend on it builds a
 * UnitHome before its first printer call and keeps it to the end. The last two tests cover the
 * other shared inputs: a setting changed while the program runs, and an installed translator.
 */
#include "model/quantityprinter.h"
#include "model/unitconverter.h"

#include "tests/support/markingtranslator.h"
#include "tests/support/unithome.h"

#include <QLocale>
#include <QSettings>
#include <QTest>

using velorin::model::quantities::Quantity;
using velorin::test::MarkingTranslator;
using velorin::test::UnitHome;

namespace {

// Two altitude texts as the pair shows them, hair spaces around the slash.
QString pair(const char* first, const char* second)
{
    // The hair space is U+200A, which Latin-1 cannot hold, so it is added as a QChar and not
    // written into the strings. pair("120", "36") gives 120, hair space, slash, hair space, 36.
    const QChar hairSpace(0x200A);
    return QString::fromLatin1(first) + hairSpace + QLatin1Char('/') + hairSpace + QString::fromLatin1(second);
}
// Any number that is no quantity of the enumeration.
const Quantity notAQuantity = Quantity(42);

} // namespace

class QuantityPrinterTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name through the meta-object. A test gets its rows only while
    // the name of its table function is its own name plus _data, so both must be renamed together.
    void valueAndUnitTexts_data();
    void valueAndUnitTexts();
    void weightTexts_data();
    void weightTexts();
    void namesAndAbbreviations_data();
    void namesAndAbbreviations();
    void altitudePairs_data();
    void altitudePairs();
    void textsFollowANewSettingOnlyAfterReset();
    void onlyPowerHeartRateAndCadenceUnitsAreTranslated_data();
    void onlyPowerHeartRateAndCadenceUnitsAreTranslated();
};

void QuantityPrinterTest::valueAndUnitTexts_data()
{
    // The values streamed into a row are matched to the columns by position, and Qt Test asserts
    // that the types agree. A new column therefore needs a value at the same place in every row
    // below.
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");

    // The choices are copied into ints because the column is declared as int; streaming the
    // enumerators themselves would not match its type.
    const int large = QuantityPrinter::LargeUnit;
    const int automatic = QuantityPrinter::Automatic;
    const int small = QuantityPrinter::SmallUnit;
    const bool metric = false;
    const bool imperial = true;

    QTest::newRow("altitude rounds up") << metric << Quantity::Altitude << 245.5 << automatic << 0 << "246" << "m";
    QTest::newRow("altitude ignores the width") << metric << Quantity::Altitude << 245.4 << automatic << 6 << "245" << "m";
    // Halves go away from zero, so -0.5 gives -1 where rounding upwards would give 0.
    QTest::newRow("altitude half below zero") << metric << Quantity::Altitude << -0.5 << automatic << 0 << "-1" << "m";
    QTest::newRow("altitude in feet") << imperial << Quantity::Altitude << 100.0 << automatic << 0 << "328" << "ft";
    // The conversion comes before the rounding: -0.5 m is about -1.64 ft, which gives -2. Rounding
    // to -1 m first would give -3.
    QTest::newRow("feet below zero") << imperial << Quantity::Altitude << -0.5 << automatic << 0 << "-2" << "ft";
    // Rounding -0.4 yields a floating-point negative zero, which must not show up as "-0".
    QTest::newRow("a little below zero is 0") << metric << Quantity::Altitude << -0.4 << automatic << 0 << "0" << "m";

    // The automatic choice compares the unrounded value with one large unit: 999.4 stays in
    // metres, and exactly 1000.0 already counts as a kilometre.
    QTest::newRow("metres below one km") << metric << Quantity::Distance << 999.4 << automatic << 0 << "999" << "m";
    QTest::newRow("one km") << metric << Quantity::Distance << 1000.0 << automatic << 0 << "1.00" << "km";
    // The magnitude decides, not the signed value. Otherwise -1200.0, being less than 1000, would
    // be shown in metres.
    QTest::newRow("metres below minus one km") << metric << Quantity::Distance << -999.4 << automatic << 0 << "-999" << "m";
    QTest::newRow("minus 1.2 km") << metric << Quantity::Distance << -1200.0 << automatic << 0 << "-1.20" << "km";
    // 1609.0 m is about 1759.6 yards, shown as 1760. That is the number of yards in a mile, yet
    // the unit stays yards because the value is below 1609.344 m.
    QTest::newRow("yards below one mile") << imperial << Quantity::Distance << 1609.0 << automatic << 0 << "1760" << "y";
    QTest::newRow("one mile") << imperial << Quantity::Distance << 1609.344 << automatic << 0 << "1.00" << "mi";
    QTest::newRow("yards below minus one mile") << imperial << Quantity::Distance << -1609.0 << automatic << 0 << "-1760" << "y";
    QTest::newRow("minus one mile") << imperial << Quantity::Distance << -1609.344 << automatic << 0 << "-1.00" << "mi";
    QTest::newRow("large unit below one km") << metric << Quantity::Distance << 250.0 << large << 0 << "0.25" << "km";
    QTest::newRow("large unit padded") << metric << Quantity::Distance << 4200.0 << large << 5 << " 4.20" << "km";
    // The width is a minimum. 123.46 takes six characters in a field of five and is printed whole,
    // not cut.
    QTest::newRow("wider than the field") << metric << Quantity::Distance << 123456.0 << large << 5 << "123.46" << "km";
    QTest::newRow("miles padded") << imperial << Quantity::Distance << 1609.344 * 3.5 << large << 6 << "  3.50" << "mi";
    QTest::newRow("small unit above one km") << metric << Quantity::Distance << 4200.4 << small << 5 << " 4200" << "m";
    // 3218.688 m is exactly two miles, or 3520 yards. An explicit small unit wins over the
    // magnitude, where the automatic choice would switch to miles.
    QTest::newRow("small unit above one mile") << imperial << Quantity::Distance << 3218.688 << small << 0 << "3520" << "y";
    // Rounding halves to even would give 10 here, so this row tells the two rules apart.
    QTest::newRow("metres round half away") << metric << Quantity::Distance << 10.5 << automatic << 0 << "11" << "m";

    // Speeds come in as metres per second: 3.0 times 3.6 is 10.8 km/h, and 10.0 in the next row is
    // about 22.37 mph, shown with one decimal.
    QTest::newRow("km/h") << metric << Quantity::Speed << 3.0 << automatic << 0 << "10.8" << "km/h";
    QTest::newRow("mph padded") << imperial << Quantity::Speed << 10.0 << automatic << 5 << " 22.4" << "mph";
    QTest::newRow("standing") << metric << Quantity::Speed << 0.0 << automatic << 5 << "  0.0" << "km/h";

    QTest::newRow("power rounds half away") << metric << Quantity::Power << 250.5 << automatic << 0 << "251" << "W";
    QTest::newRow("power below zero") << imperial << Quantity::Power << -250.5 << automatic << 0 << "-251" << "W";
    QTest::newRow("power padded") << metric << Quantity::Power << 250.0 << automatic << 5 << "  250" << "W";
    QTest::newRow("power just below zero") << metric << Quantity::Power << -0.4 << automatic << 0 << "0" << "W";
    QTest::newRow("heart rate") << imperial << Quantity::HeartRate << 142.5 << automatic << 0 << "143" << "bpm";
    QTest::newRow("cadence") << metric << Quantity::Cadence << 89.49 << automatic << 4 << "  89" << "rpm";
    QTest::newRow("frames per second") << metric << Quantity::FramesPerSecond << 29.97 << automatic << 0 << "30" << "FPS";

    // Grade keeps one decimal and does honour the width, so 12.345 becomes 12.3 with one space
    // before it.
    QTest::newRow("grade padded") << metric << Quantity::Grade << 12.345 << automatic << 5 << " 12.3" << "%";
    QTest::newRow("grade downhill") << imperial << Quantity::Grade << -3.04 << automatic << 0 << "-3.0" << "%";

    // The requested width of 9 has no effect: the text is padded to four characters. The generic
    // unit function answers "#" for a weight, while weightUnitString() gives the real unit.
    QTest::newRow("weight has its own width") << metric << Quantity::Weight << 5.0 << automatic << 9 << " 5.0" << "#";
    QTest::newRow("weight in pounds") << imperial << Quantity::Weight << 70.0 << automatic << 0 << "154.3" << "#";

    // Six significant digits are kept, not six decimals. A number too large for that switches to
    // an exponent, as 1234567.0 does two rows below.
    QTest::newRow("float, six digits") << metric << Quantity::Float << 3.14159265 << automatic << 0 << "3.14159" << "#";
    QTest::newRow("float padded") << metric << Quantity::Float << 2.5 << automatic << 5 << "  2.5" << "#";
    QTest::newRow("float, large") << imperial << Quantity::Float << 1234567.0 << automatic << 0 << "1.23457e+06" << "#";

    // A value without a printable quantity gives an empty text even with a width of 5; no padding
    // is added.
    QTest::newRow("none") << metric << Quantity::None << 12.0 << automatic << 5 << "" << "#";
    QTest::newRow("no quantity") << imperial << notAQuantity << 12.0 << automatic << 5 << "" << "#";
}

void QuantityPrinterTest::valueAndUnitTexts()
{
    QFETCH(bool, imperial);
    QFETCH(Quantity, quantity);
    QFETCH(double, value);
    QFETCH(int, choice);
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    // This has to be a named object. A temporary would be destroyed at the semicolon, before the
    // printer is called.
    const UnitHome home(imperial);

    QCOMPARE(QuantityPrinter::valueString(value, quantity, choice, width), text);
    QCOMPARE(QuantityPrinter::unitString(quantity, choice, value), unit);
    // Distances can also be asked for through functions of their own, which must agree with the
    // generic ones for every choice and width in the table.
    if (quantity == Quantity::Distance) {
        QCOMPARE(QuantityPrinter::distanceValueString(value, choice, width), text);
        QCOMPARE(QuantityPrinter::distanceUnitString(choice, value), unit);
    }

    // A rider's own locale changes neither the decimal point nor the grouping.
    const QLocale before;
    // German writes a decimal comma and groups with points, so a text made with the default locale
    // would read "1,00" instead of "1.00".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = QuantityPrinter::valueString(value, quantity, choice, width);
    // The old locale is put back before the comparison. QCOMPARE returns from the function when it
    // fails, and a restore placed after it would be skipped, leaving later rows with the German
    // locale.
    QLocale::setDefault(before);
    QCOMPARE(german, text);
}

void QuantityPrinterTest::weightTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("kilograms");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::newRow("kilograms") << false << 70.0 << "70.0" << "kg";
    QTest::newRow("pounds") << true << 70.0 << "154.3" << "lbs";
    // 5.04 is cut to one decimal, "5.0", and then gets one space to reach four characters. 70.0
    // fills the field already.
    QTest::newRow("padded to four") << false << 5.04 << " 5.0" << "kg";
}

void QuantityPrinterTest::weightTexts()
{
    QFETCH(bool, imperial);
    QFETCH(double, kilograms);
    const UnitHome home(imperial);
    // QTEST compares with the column of the given name in the current row, so the expected text
    // needs no QFETCH.
    QTEST(QuantityPrinter::weightValueString(kilograms), "text");
    QTEST(QuantityPrinter::weightUnitString(), "unit");
}

void QuantityPrinterTest::namesAndAbbreviations_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("abbreviation");
    QTest::newRow("heart rate") << Quantity::HeartRate << "Heart rate" << "HR";
    // The shown name differs from the enumerator: Grade reads "Slope", abbreviated SLP.
    QTest::newRow("grade") << Quantity::Grade << "Slope" << "SLP";
    QTest::newRow("weight has none") << Quantity::Weight << "" << "";
    QTest::newRow("none") << Quantity::None << "" << "";
}

void QuantityPrinterTest::namesAndAbbreviations()
{
    QFETCH(Quantity, quantity);
    QTEST(QuantityPrinter::nameString(quantity), "name");
    QTEST(QuantityPrinter::abbreviationString(quantity), "abbreviation");
}

void QuantityPrinterTest::altitudePairs_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<QString>("pair");
    QTest::newRow("metres") << false << 120.4 << 35.5 << pair("120", "36");
    // Both altitudes are converted and rounded on their own: 100.0 m is about 328.08 ft and -0.5 m
    // about -1.64 ft.
    QTest::newRow("feet") << true << 100.0 << -0.5 << pair("328", "-2");
}

void QuantityPrinterTest::altitudePairs()
{
    QFETCH(bool, imperial);
    QFETCH(double, first);
    QFETCH(double, second);
    // From here on this local hides the helper function pair(), which can therefore not be called
    // in this test.
    QFETCH(QString, pair);
    const UnitHome home(imperial);
    QCOMPARE(QuantityPrinter::altitudePairString(first, second), pair);
    QCOMPARE(QuantityPrinter::pairValueString(first, second, Quantity::Altitude), pair);
    // Only altitudes come in pairs.
    for (Quantity other : {Quantity::Distance, Quantity::Grade, Quantity::None, notAQuantity})
        QCOMPARE(QuantityPrinter::pairValueString(first, second, other), QString());
}

void QuantityPrinterTest::textsFollowANewSettingOnlyAfterReset()
{
    const UnitHome home(false);
    // Fixes the metric text as the starting point, so that the later change to 1.86 can only come
    // from the new setting.
    QCOMPARE(QuantityPrinter::valueString(3000.0, Quantity::Distance, QuantityPrinter::Automatic, 0), "3.00");

    // Writes the setting directly, without telling the converter. The next comparison still
    // expects km, since a stored change has no effect until the reset.
    QSettings().setValue(QStringLiteral("units"), QStringLiteral("Imperial"));
    QCOMPARE(QuantityPrinter::unitString(Quantity::Distance, QuantityPrinter::Automatic, 3000.0), "km");

    UnitConverter::resetUnitSystem();
    // 3000 m divided by 1609.344 is about 1.864 miles, hence 1.86.
    QCOMPARE(QuantityPrinter::valueString(3000.0, Quantity::Distance, QuantityPrinter::Automatic, 0), "1.86");
    QCOMPARE(QuantityPrinter::unitString(Quantity::Distance, QuantityPrinter::Automatic, 3000.0), "mi");
}

void QuantityPrinterTest::onlyPowerHeartRateAndCadenceUnitsAreTranslated_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("translated");
    QTest::newRow("power") << false << Quantity::Power << 1 << "W" << true;
    QTest::newRow("heart rate") << true << Quantity::HeartRate << 1 << "bpm" << true;
    QTest::newRow("cadence") << false << Quantity::Cadence << 1 << "rpm" << true;
    // At the value 0.0 used by the test, choice 2 gives the small unit and choice 0 the large one.
    // The km and miles rows rely on the explicit choice, since a distance of zero is far below one
    // large unit.
    QTest::newRow("metres") << false << Quantity::Distance << 2 << "m" << false;
    QTest::newRow("km") << false << Quantity::Distance << 0 << "km" << false;
    QTest::newRow("yards") << true << Quantity::Distance << 2 << "y" << false;
    QTest::newRow("miles") << true << Quantity::Distance << 0 << "mi" << false;
    QTest::newRow("feet") << true << Quantity::Altitude << 1 << "ft" << false;
    QTest::newRow("km/h") << false << Quantity::Speed << 1 << "km/h" << false;
    QTest::newRow("mph") << true << Quantity::Speed << 1 << "mph" << false;
    QTest::newRow("percent") << false << Quantity::Grade << 1 << "%" << false;
    QTest::newRow("frames") << false << Quantity::FramesPerSecond << 1 << "FPS" << false;
    QTest::newRow("no unit") << false << Quantity::Weight << 1 << "#" << false;
}

void QuantityPrinterTest::onlyPowerHeartRateAndCadenceUnitsAreTranslated()
{
    QFETCH(bool, imperial);
    QFETCH(Quantity, quantity);
    QFETCH(int, choice);
    QFETCH(QString, unit);
    QFETCH(bool, translated);
    const UnitHome home(imperial);
    // Built after the UnitHome and so destroyed before it. Only the context named here is given to
    // the translator.
    const MarkingTranslator translation({"QuantityPrinter"});
    QCOMPARE(QuantityPrinter::unitString(quantity, choice, 0.0), translated ? MarkingTranslator::marked(unit) : unit);
    // The unit of a weight stays plain while the translator is in place, in every row, whatever
    // quantity the row is about.
    QCOMPARE(QuantityPrinter::weightUnitString(), imperial ? "lbs" : "kg");
}

// Starts a QCoreApplication without any GUI. The .moc include below is needed because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(QuantityPrinterTest)
#include "tst_quantityprinter.moc"
