/*
 * Checks the names and abbreviations of the quantities, first as source texts and then through a
 * translator. The table test expects the untranslated English, so it relies on no translator being
 * left installed. The last test installs a small translator, reads the names and removes it again,
 * which shows that a text is looked up at each call.
 */
#include "model/quantitytexts.h"

#include <QTest>
#include <QTranslator>

using velorin::model::quantities::Quantity;
namespace q = velorin::model::quantities;

namespace {
// Answers one text of the quantity printer's context, like a loaded translation file.
class GermanQuantities : public QTranslator {
public:
    // A QTranslator without a loaded file reports itself as empty. This one answers from code, so
    // it has to say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Wrapped in QByteArray to compare the characters; comparing the two char pointers would
        // compare addresses.
        if (QByteArray(context) == "QuantityPrinter" && QByteArray(sourceText) == "Heart rate")
            return QStringLiteral("Herzfrequenz");
        // A null string tells Qt that this translator has no answer, and the source text is used
        // in the end. That is why "Power" stays English below.
        return {};
    }
};
} // namespace

class QuantityTextsTest : public QObject {
    Q_OBJECT

private slots:
    void namesAndAbbreviations_data();
    void namesAndAbbreviations();
    void translatedWhenRead();
};

void QuantityTextsTest::namesAndAbbreviations_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("abbreviation");

    QTest::newRow("altitude") << int(Quantity::Altitude) << "Altitude" << "ALT";
    QTest::newRow("distance") << int(Quantity::Distance) << "Distance" << "DST";
    QTest::newRow("speed") << int(Quantity::Speed) << "Speed" << "SPD";
    QTest::newRow("power") << int(Quantity::Power) << "Power" << "PWR";
    QTest::newRow("heart rate") << int(Quantity::HeartRate) << "Heart rate" << "HR";
    QTest::newRow("cadence") << int(Quantity::Cadence) << "Cadence" << "CAD";
    QTest::newRow("grade") << int(Quantity::Grade) << "Slope" << "SLP";
    QTest::newRow("weight has none") << int(Quantity::Weight) << "" << "";
    QTest::newRow("none") << int(Quantity::None) << "" << "";
}

void QuantityTextsTest::namesAndAbbreviations()
{
    QFETCH(int, quantity);
    QFETCH(QString, name);
    QFETCH(QString, abbreviation);
    QCOMPARE(q::quantityName(Quantity(quantity)), name);
    QCOMPARE(q::quantityAbbreviation(Quantity(quantity)), abbreviation);
}

void QuantityTextsTest::translatedWhenRead()
{
    GermanQuantities german;
    QCoreApplication::installTranslator(&german);
    QCOMPARE(q::quantityName(Quantity::HeartRate), QStringLiteral("Herzfrequenz"));
    QCOMPARE(q::quantityName(Quantity::Power), QStringLiteral("Power"));
    QCoreApplication::removeTranslator(&german);
    // Back to the source text after the removal: a name kept from the earlier call would still be
    // German.
    QCOMPARE(q::quantityName(Quantity::HeartRate), QStringLiteral("Heart rate"));
}

QTEST_GUILESS_MAIN(QuantityTextsTest)
#include "tst_quantitytexts.moc"
