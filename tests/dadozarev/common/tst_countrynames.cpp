#include "dadozarev/common/countrynames.h"

#include <QLocale>
#include <QTest>

using velorin::dadozarev::CountryNames;

class CountryNamesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void namedInTheLanguageShownNow();
};

// The pages keep one instance while the rider switches languages: a name once found in one
// language never stands in for another.
void CountryNamesTest::namedInTheLanguageShownNow()
{
    const CountryNames names;
    const struct {
        const char* locale;
        const char* country;
        const char* shown;
    } steps[] = {
        {"de_DE", "Switzerland", "Schweiz"},
        {"fr_FR", "Switzerland", "Suisse"},
        {"de_DE", "Switzerland", "Schweiz"},
        {"en_GB", "Switzerland", "Switzerland"},
        {"en_GB", "Austria", "Austria"},
        {"nl_NL", "Austria", "Oostenrijk"},
    };
    for (const auto& step : steps) {
        QLocale::setDefault(QLocale(QString::fromLatin1(step.locale)));
        QCOMPARE(names.of(QString::fromLatin1(step.country)), QString::fromUtf8(step.shown));
    }
}

QTEST_GUILESS_MAIN(CountryNamesTest)
#include "tst_countrynames.moc"
