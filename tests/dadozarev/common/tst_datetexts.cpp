/*
 * Checks the text localDateText gives for one date in each of its four forms and eight locales,
 * and that an invalid date gives an empty string. The data function supplies the expected texts
 * per locale, and the test walks them in step with its list of forms, then repeats the first form
 * with the locale left to the default.
 */
#include "dadozarev/common/datetexts.h"

#include <QLocale>
#include <QTest>

using velorin::dadozarev::DateForm;
using velorin::dadozarev::localDateText;

class DateTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row too, so a default locale set by one row does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void writtenAsTheLanguageWritesThem_data();
    void writtenAsTheLanguageWritesThem();
    void anInvalidDateIsNoText();
};

// Each of the six languages the program speaks, in every form: its names, and the marks and
// words it sets between day, month and year.
void DateTextsTest::writtenAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("written");   // DayMonthYear, DayMonth, WeekdayDayMonth, FullWeekdayDayMonth

    const auto row = [](const char* locale, QStringList written) {
        QTest::newRow(locale) << QString::fromLatin1(locale) << written;
    };
    // American English is expected day first as well, "30 Dec" and not "Dec 30", the same as the
    // British row.
    row("en_US", {"30 Dec 2026", "30 Dec", "Wed 30 Dec", "Wednesday 30 December"});
    row("en_GB", {"30 Dec 2026", "30 Dec", "Wed 30 Dec", "Wednesday 30 December"});
    row("de_DE", {"30. Dez. 2026", "30. Dez.", "Mi., 30. Dez.", "Mittwoch, 30. Dezember"});
    row("de_AT", {"30. Dez. 2026", "30. Dez.", "Mi., 30. Dez.", "Mittwoch, 30. Dezember"});
    row("es_ES", {"30 dic 2026", "30 dic", "mié, 30 dic", "miércoles, 30 de diciembre"});
    row("fr_FR", {"30 déc. 2026", "30 déc.", "mer. 30 déc.", "mercredi 30 décembre"});
    row("it_IT", {"30 dic 2026", "30 dic", "mer 30 dic", "mercoledì 30 dicembre"});
    row("nl_NL", {"30 dec. 2026", "30 dec.", "wo 30 dec.", "woensdag 30 december"});
}

void DateTextsTest::writtenAsTheLanguageWritesThem()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, written);
    const QDate date(2026, 12, 30);
    // The order must match the texts in each row, which are paired by index: index 2 is
    // WeekdayDayMonth, "Mi., 30. Dez." in German.
    const QList<DateForm> forms{DateForm::DayMonthYear, DateForm::DayMonth, DateForm::WeekdayDayMonth,
                                DateForm::FullWeekdayDayMonth};
    for (int i = 0; i < forms.size(); ++i)
        QCOMPARE(localDateText(date, forms.at(i), QLocale(locale)), written.at(i));
    // The default locale is the one by default.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(localDateText(date, DateForm::DayMonthYear), written.first());
}

void DateTextsTest::anInvalidDateIsNoText()
{
    QCOMPARE(localDateText(QDate(), DateForm::DayMonth, QLocale(QLocale::German)), QString());
    // February 2026 has 28 days, so QDate holds this as invalid, like the null date above.
    QCOMPARE(localDateText(QDate(2026, 2, 30), DateForm::DayMonthYear, QLocale(QLocale::English)), QString());
}

QTEST_GUILESS_MAIN(DateTextsTest)
#include "tst_datetexts.moc"
