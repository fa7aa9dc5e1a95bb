/*
 * Drives DialBackend through its setters and checks its names, texts and units, and the order of
 * its signals. A quantity decides a line's name and how its next value is written; only a new
 * value writes the number and the unit. Texts set directly last until that line's next value.
 * Tests that write values make a UnitHome first, which settles metric or imperial units, and
 * SignalLog turns the signals into a list of names that can be compared.
 */
#include "dadozarev/dials/dialbackend.h"

#include "tests/support/unithome.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using velorin::dadozarev::DialBackend;
using velorin::model::quantities::Quantity;
using velorin::test::UnitHome;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Two numbers as the secondary line shows them, three characters longer than the numbers alone.
// pair("120", "5") has seven characters.
QString pair(const char* first, const char* second)
{
    const QChar hairSpace(0x200A);
    return QString::fromLatin1(first) + hairSpace + QLatin1Char('/') + hairSpace + QString::fromLatin1(second);
}

// The dial's signals in the order they came.
class SignalLog {
public:
    // The connections last as long as the dial and write into this log, so the dial must send
    // nothing once the log is gone.
    explicit SignalLog(DialBackend& dial)
    {
        // The lambdas take no arguments, which Qt allows for any signal, so one helper serves them
        // all.
        const auto log = [this](const char* name) { return [this, name] { m_names << QString::fromLatin1(name); }; };
        QObject::connect(&dial, &DialBackend::primaryQuantityChanged, &dial, log("primaryQuantity"));
        QObject::connect(&dial, &DialBackend::secondaryQuantityChanged, &dial, log("secondaryQuantity"));
        QObject::connect(&dial, &DialBackend::primaryNameChanged, &dial, log("primaryName"));
        QObject::connect(&dial, &DialBackend::primaryValueChanged, &dial, log("primaryValue"));
        QObject::connect(&dial, &DialBackend::primaryValueStringChanged, &dial, log("primaryValueString"));
        QObject::connect(&dial, &DialBackend::primaryUnitChanged, &dial, log("primaryUnit"));
        QObject::connect(&dial, &DialBackend::secondaryNameChanged, &dial, log("secondaryName"));
        QObject::connect(&dial, &DialBackend::secondaryValueChanged, &dial, log("secondaryValue"));
        QObject::connect(&dial, &DialBackend::secondaryValueStringChanged, &dial, log("secondaryValueString"));
        QObject::connect(&dial, &DialBackend::secondaryUnitChanged, &dial, log("secondaryUnit"));
    }

    // What came since the last call.
    QStringList take() { return std::exchange(m_names, {}); }

private:
    QStringList m_names;
};

} // namespace

class DialBackendTest : public QObject {
    Q_OBJECT

private slots:
    void namesFromTheQuantities();
    void paddedTexts_data();
    void paddedTexts();
    void distanceCountingDownSwitchesFromKmToM();
    void secondaryTextWithATertiaryValue_data();
    void secondaryTextWithATertiaryValue();
    void tertiaryValueTakenOnlyWhenItChanges();
    void sameValueTwiceChangesTheTextsOnce();
    void textSetBySlotLastsUntilTheNextValue();
    void secondaryNameGivenByThePage();
    void quantityChangeKeepsTheTextsUntilAValueComes();
};

void DialBackendTest::namesFromTheQuantities()
{
    const DialBackend speed(Quantity::Speed, Quantity::Distance);
    QCOMPARE(speed.primaryName(), "SPD");
    QCOMPARE(speed.secondaryName(), "DST");
    // -1 is what the tertiary value starts with and stands for having none. The texts stay empty
    // until a first value comes.
    QCOMPARE(speed.tertiaryValue(), -1.0);
    QCOMPARE(speed.primaryValueString(), QString());
    QCOMPARE(speed.secondaryUnit(), QString());

    const DialBackend page;
    QCOMPARE(page.primaryQuantity(), Quantity::None);
    QCOMPARE(page.primaryName(), QString());
    QCOMPARE(page.secondaryName(), QString());
}

void DialBackendTest::paddedTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    // 8.33 m/s times 3.6 is 29.99, shown as 30.0. Numbers are filled up with blanks on the left to
    // eight characters, units on the right to four.
    QTest::newRow("speed") << false << Quantity::Speed << 8.33 << "    30.0" << "km/h";
    QTest::newRow("speed in mph") << true << Quantity::Speed << 8.33 << "    18.6" << "mph ";
    QTest::newRow("power") << false << Quantity::Power << 250.0 << "     250" << "W   ";
    QTest::newRow("cadence") << true << Quantity::Cadence << 89.5 << "      90" << "rpm ";
    QTest::newRow("heart rate") << false << Quantity::HeartRate << 142.0 << "     142" << "bpm ";
    QTest::newRow("slope") << false << Quantity::Grade << -4.24 << "    -4.2" << "%   ";
    // 1000 m times 3.28084 is 3280.84 ft, rounded to a whole number.
    QTest::newRow("altitude in feet") << true << Quantity::Altitude << 1000.0 << "    3281" << "ft  ";
    // Thirteen characters: the padding only fills up and never cuts a number short.
    QTest::newRow("a long number is kept whole") << false << Quantity::Float << -1.234567e-123 << "-1.23457e-123" << "#   ";
    // Without a quantity the number is eight blanks, but there is still a unit text.
    QTest::newRow("no quantity") << false << Quantity::None << 12.0 << "        " << "#   ";
}

void DialBackendTest::paddedTexts()
{
    QFETCH(bool, imperial);
    QFETCH(Quantity, quantity);
    QFETCH(double, value);
    // Decides the units of the texts below, so it is made before any value is set and stays to the
    // end of the test.
    const UnitHome home(imperial);

    DialBackend primary(quantity, Quantity::None);
    primary.setPrimaryValue(value);
    QTEST(primary.primaryValueString(), "text");
    QTEST(primary.primaryUnit(), "unit");

    // The same value on the other line has to give the same text and unit.
    DialBackend secondary(Quantity::None, quantity);
    secondary.setSecondaryValue(value);
    QTEST(secondary.secondaryValueString(), "text");
    QTEST(secondary.secondaryUnit(), "unit");
}

void DialBackendTest::distanceCountingDownSwitchesFromKmToM()
{
    const UnitHome home(false);
    DialBackend dial(Quantity::Speed, Quantity::Distance);
    QSignalSpy unitChanged(&dial, &DialBackend::secondaryUnitChanged);

    dial.setSecondaryValue(1500.0);
    QCOMPARE(dial.secondaryValueString(), "    1.50");
    QCOMPARE(dial.secondaryUnit(), "km  ");
    // 1000 m is still written in kilometres; 999.4 m below is the first value here in whole
    // metres.
    dial.setSecondaryValue(1000.0);
    QCOMPARE(dial.secondaryValueString(), "    1.00");
    dial.setSecondaryValue(999.4);
    QCOMPARE(dial.secondaryValueString(), "     999");
    QCOMPARE(dial.secondaryUnit(), "m   ");
    dial.setSecondaryValue(950.0);
    QCOMPARE(dial.secondaryValueString(), "     950");
    // Once from no unit to km and once from km to m. The values that stay in the same unit
    // announce nothing.
    QCOMPARE(unitChanged.size(), 2);
}

void DialBackendTest::secondaryTextWithATertiaryValue_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("tertiary");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    // The pair has seven characters, so one blank fills it up to eight.
    QTest::newRow("pair") << false << Quantity::Altitude << 5.0 << " " + pair("120", "5") << "m   ";
    // -0.5 is above -1 and so counts as a value, although rounding then shows it as -1. The pair
    // has exactly eight characters and needs no blank.
    QTest::newRow("pair just above -1") << false << Quantity::Altitude << -0.5 << pair("120", "-1") << "m   ";
    QTest::newRow("-1 is a single value") << false << Quantity::Altitude << -1.0 << "     120" << "m   ";
    QTest::newRow("below -1 too") << false << Quantity::Altitude << -7.0 << "     120" << "m   ";
    QTest::newRow("NaN too") << false << Quantity::Altitude << notANumber << "     120" << "m   ";
    // 120 m is 394 ft and 1000 m is 3281 ft. The pair has ten characters and is not cut to eight.
    QTest::newRow("long pair kept whole") << true << Quantity::Altitude << 1000.0 << pair("394", "3281") << "ft  ";
    // With a tertiary value a distance has no text to show: the number is blank while the unit is
    // still set.
    QTest::newRow("distance has no pair") << false << Quantity::Distance << 35.0 << "        " << "m   ";
}

void DialBackendTest::secondaryTextWithATertiaryValue()
{
    QFETCH(bool, imperial);
    QFETCH(Quantity, quantity);
    QFETCH(double, tertiary);
    const UnitHome home(imperial);

    // Either order of the two values gives the same texts.
    DialBackend valueFirst(Quantity::Grade, quantity);
    valueFirst.setSecondaryValue(120.0);
    valueFirst.setTertiaryValue(tertiary);
    QTEST(valueFirst.secondaryValueString(), "text");
    QTEST(valueFirst.secondaryUnit(), "unit");

    DialBackend tertiaryFirst(Quantity::Grade, quantity);
    // The tertiary value comes before there is anything to pair it with, and has to be kept until
    // the value arrives.
    tertiaryFirst.setTertiaryValue(tertiary);
    tertiaryFirst.setSecondaryValue(120.0);
    QTEST(tertiaryFirst.secondaryValueString(), "text");
}

void DialBackendTest::tertiaryValueTakenOnlyWhenItChanges()
{
    const UnitHome home(false);
    DialBackend dial(Quantity::Grade, Quantity::Altitude);
    SignalLog log(dial);

    // The value it starts with changes nothing.
    dial.setTertiaryValue(-1.0);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(dial.secondaryValueString(), QString());

    dial.setSecondaryValue(120.0);
    dial.setTertiaryValue(35.0);
    // The first three come from the value. The tertiary value adds only a new text, as the unit
    // stays in metres.
    QCOMPARE(log.take(), (QStringList{"secondaryValue", "secondaryUnit", "secondaryValueString",
                                      "secondaryValueString"}));
    QCOMPARE(dial.secondaryValueString(), pair("120", "35"));

    // The same value again does not replace a text the page set; a NaN is taken every time.
    dial.setSecondaryValueString(QStringLiteral("set"));
    // The text "set" is a marker: it would be gone if the same value had the text written again.
    dial.setTertiaryValue(35.0);
    QCOMPARE(dial.secondaryValueString(), "set");
    dial.setTertiaryValue(notANumber);
    QCOMPARE(dial.secondaryValueString(), "     120");
    dial.setSecondaryValueString(QStringLiteral("set"));
    // A NaN is not equal to itself, so the second one counts as a change as well and writes over
    // the marker.
    dial.setTertiaryValue(notANumber);
    QCOMPARE(dial.secondaryValueString(), "     120");
    QVERIFY(std::isnan(dial.tertiaryValue()));

    // Back to -1 after a pair: the single value again.
    dial.setTertiaryValue(35.0);
    dial.setTertiaryValue(-1.0);
    QCOMPARE(dial.secondaryValueString(), "     120");
}

void DialBackendTest::sameValueTwiceChangesTheTextsOnce()
{
    const UnitHome home(false);
    DialBackend dial(Quantity::Power, Quantity::Cadence);
    SignalLog log(dial);
    // The log keeps only names; this spy also keeps the value that was sent along.
    QSignalSpy primaryValue(&dial, &DialBackend::primaryValueChanged);

    dial.setPrimaryValue(250.0);
    dial.setPrimaryValue(250.0);
    // The value is announced on every call, its unit and text only when they differ from what is
    // shown. The unit comes before the text.
    QCOMPARE(log.take(), (QStringList{"primaryValue", "primaryUnit", "primaryValueString", "primaryValue"}));
    QCOMPARE(primaryValue.size(), 2);
    QCOMPARE(primaryValue.at(1).at(0).toDouble(), 250.0);

    dial.setSecondaryValue(90.0);
    dial.setSecondaryValue(90.0);
    QCOMPARE(log.take(), (QStringList{"secondaryValue", "secondaryUnit", "secondaryValueString", "secondaryValue"}));

    // A new value in the same unit changes only the number.
    dial.setPrimaryValue(251.0);
    QCOMPARE(log.take(), (QStringList{"primaryValue", "primaryValueString"}));
}

void DialBackendTest::textSetBySlotLastsUntilTheNextValue()
{
    const UnitHome home(false);
    DialBackend dial(Quantity::Power, Quantity::Cadence);
    // Set before the log is made, so its signals are not among those compared.
    dial.setPrimaryValue(250.0);
    SignalLog log(dial);

    dial.setPrimaryUnit(QStringLiteral("FTP"));
    dial.setPrimaryUnit(QStringLiteral("FTP"));
    dial.setPrimaryValueString(QStringLiteral("  85 %"));
    // The second "FTP" is not announced, and both texts are taken as given, without padding.
    QCOMPARE(log.take(), (QStringList{"primaryUnit", "primaryValueString"}));
    QCOMPARE(dial.primaryUnit(), "FTP");
    QCOMPARE(dial.primaryValueString(), "  85 %");

    // The same value as before still replaces the texts set by hand, so a repeated value can't
    // simply be skipped.
    dial.setPrimaryValue(250.0);
    QCOMPARE(dial.primaryUnit(), "W   ");
    QCOMPARE(dial.primaryValueString(), "     250");

    dial.setSecondaryUnit(QStringLiteral("x"));
    dial.setSecondaryValueString(QStringLiteral("y"));
    // A primary value leaves the texts set on the secondary line alone.
    dial.setPrimaryValue(251.0);
    QCOMPARE(dial.secondaryUnit(), "x");
    QCOMPARE(dial.secondaryValueString(), "y");
    dial.setSecondaryValue(90.0);
    QCOMPARE(dial.secondaryUnit(), "rpm ");
    QCOMPARE(dial.secondaryValueString(), "      90");
}

void DialBackendTest::secondaryNameGivenByThePage()
{
    DialBackend dial(Quantity::Grade, Quantity::Altitude);
    SignalLog log(dial);

    dial.setSecondaryName(QStringLiteral("GAIN"));
    dial.setSecondaryName(QStringLiteral("GAIN"));
    // Unlike the texts, a name is announced every time it is set, even when it is the same.
    QCOMPARE(log.take(), (QStringList{"secondaryName", "secondaryName"}));

    // The page's name holds across a change of quantity, which then says nothing.
    dial.setSecondaryQuantity(Quantity::Distance);
    QCOMPARE(dial.secondaryName(), "GAIN");
    QCOMPARE(dial.secondaryQuantity(), Quantity::Distance);
    QCOMPARE(log.take(), QStringList{});

    // An empty name gives the current quantity's name back.
    dial.setSecondaryName(QString());
    QCOMPARE(dial.secondaryName(), "DST");
    QCOMPARE(log.take(), QStringList{"secondaryName"});
    // Without a page's name the name follows the quantity, which alone is announced.
    dial.setSecondaryQuantity(Quantity::Altitude);
    QCOMPARE(dial.secondaryName(), "ALT");
    QCOMPARE(log.take(), QStringList{"secondaryQuantity"});

    // A quantity without a short name leaves the line unnamed.
    dial.setSecondaryQuantity(Quantity::Weight);
    QCOMPARE(dial.secondaryName(), QString());

    dial.setPrimaryName(QStringLiteral("W/KG"));
    dial.setPrimaryName(QStringLiteral("W/KG"));
    // The first entry is left from the change to Weight, as the log was not taken since.
    QCOMPARE(log.take(), (QStringList{"secondaryQuantity", "primaryName", "primaryName"}));
    // On the primary line a new quantity replaces the page's name and announces both, where the
    // secondary line keeps its name.
    dial.setPrimaryQuantity(Quantity::Power);
    QCOMPARE(dial.primaryName(), "PWR");
    QCOMPARE(log.take(), (QStringList{"primaryQuantity", "primaryName"}));
}

void DialBackendTest::quantityChangeKeepsTheTextsUntilAValueComes()
{
    const UnitHome home(false);
    DialBackend dial(Quantity::Speed, Quantity::Distance);
    dial.setPrimaryValue(10.0);
    dial.setSecondaryValue(1500.0);
    SignalLog log(dial);

    dial.setPrimaryQuantity(Quantity::Power);
    dial.setSecondaryQuantity(Quantity::Altitude);
    // The primary line announces its new name along with the quantity, the secondary line only the
    // quantity.
    QCOMPARE(log.take(), (QStringList{"primaryQuantity", "primaryName", "secondaryQuantity"}));
    // Still 10 m/s as 36.0 km/h, though the quantity is now power. The old number and unit stay
    // together until a value replaces both.
    QCOMPARE(dial.primaryValueString(), "    36.0");
    QCOMPARE(dial.primaryUnit(), "km/h");
    QCOMPARE(dial.secondaryValueString(), "    1.50");
    QCOMPARE(dial.secondaryUnit(), "km  ");

    // The same numbers are now read as watts and as metres of altitude, which stay metres at 1500
    // where a distance would turn to km.
    dial.setPrimaryValue(10.0);
    dial.setSecondaryValue(1500.0);
    QCOMPARE(dial.primaryValueString(), "      10");
    QCOMPARE(dial.primaryUnit(), "W   ");
    QCOMPARE(dial.secondaryValueString(), "    1500");
    QCOMPARE(dial.secondaryUnit(), "m   ");
}

// Runs with a QCoreApplication only, so the dial's backend has to work without a GUI.
QTEST_GUILESS_MAIN(DialBackendTest)
#include "tst_dialbackend.moc"
