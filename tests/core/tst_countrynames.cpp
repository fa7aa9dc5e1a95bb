/*
 * Checks that countryName turns an English country name into the rider's language, and gives the
 * text back as sent when it has no translation to offer. The language is either passed in or, when
 * left out, taken from QLocale's default.
 */
#include "core/countrynames.h"

#include <QLocale>
#include <QTest>

using velorin::util::countryName;

class CountryNamesTest : public QObject {
    Q_OBJECT

private slots:
    void inTheRidersLanguage_data();
    void inTheRidersLanguage();
    void followsTheDefaultLocale();
};

void CountryNamesTest::inTheRidersLanguage_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << "Switzerland" << "de" << "Schweiz";
    QTest::newRow("Spanish") << "Netherlands" << "es" << "Países Bajos";
    // A locale with a region is accepted like a bare language code.
    QTest::newRow("French, with a region") << "Italy" << "fr_CA" << "Italie";
    QTest::newRow("Italian") << "Belgium" << "it" << "Belgio";
    QTest::newRow("Dutch") << "Austria" << "nl" << "Oostenrijk";
    // The service's spelling beside the table's: a straight apostrophe, another case, blanks.
    QTest::newRow("written another way") << "  cÔte d'ivoire " << "de" << QString::fromUtf8("Côte d’Ivoire");
    // The English names of the framework's table where they differ from the platform's.
    QTest::newRow("spelt out") << "Bosnia and Herzegovina" << "de" << "Bosnien und Herzegowina";
    QTest::newRow("another English name") << "Ivory Coast" << "it" << "Costa d’Avorio";
    QTest::newRow("English stays as sent") << "Côte d'Ivoire" << "en_GB" << "Côte d'Ivoire";
    QTest::newRow("the C locale stays as sent") << "Switzerland" << "C" << "Switzerland";
    // Unknown and empty names come back as they were sent, so a caller has text to show in either
    // case.
    QTest::newRow("no such country") << "Atlantis" << "de" << "Atlantis";
    QTest::newRow("empty") << "" << "de" << "";
}

void CountryNamesTest::inTheRidersLanguage()
{
    QFETCH(QString, english);
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QCOMPARE(countryName(english, language), shown);
}

void CountryNamesTest::followsTheDefaultLocale()
{
    // A default-constructed QLocale copies the current default, which is kept here because
    // setDefault changes it for the whole process.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_AT")));
    QCOMPARE(countryName(QStringLiteral("Italy")), QStringLiteral("Italien"));
    // Switching within one test shows that the default is looked up at each call, not remembered
    // from the first.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(countryName(QStringLiteral("Italy")), QStringLiteral("Italy"));
    QLocale::setDefault(before);
}

QTEST_GUILESS_MAIN(CountryNamesTest)
#include "tst_countrynames.moc"
