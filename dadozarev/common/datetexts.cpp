#include "dadozarev/common/datetexts.h"

namespace velorin::dadozarev {

namespace {

QString patternOf(DateForm form, QLocale::Language language)
{
    // German puts a period after the day as the ordinal mark and a comma after the weekday;
    // Spanish a comma after the weekday and "de" before a month written out. The other
    // languages the program speaks write the day, the month and the year with blanks only.
    switch (form) {
    case DateForm::DayMonthYear:
        return language == QLocale::German ? QStringLiteral("d. MMM yyyy") : QStringLiteral("d MMM yyyy");
    case DateForm::DayMonth:
        return language == QLocale::German ? QStringLiteral("d. MMM") : QStringLiteral("d MMM");
    case DateForm::WeekdayDayMonth:
        if (language == QLocale::German)
            return QStringLiteral("ddd, d. MMM");
        return language == QLocale::Spanish ? QStringLiteral("ddd, d MMM") : QStringLiteral("ddd d MMM");
    case DateForm::FullWeekdayDayMonth:
        if (language == QLocale::German)
            return QStringLiteral("dddd, d. MMMM");
        return language == QLocale::Spanish ? QStringLiteral("dddd, d 'de' MMMM") : QStringLiteral("dddd d MMMM");
    }
    return QStringLiteral("d MMM yyyy");
}

} // namespace

QString localDateText(const QDate& date, DateForm form, const QLocale& locale)
{
    return date.isValid() ? locale.toString(date, patternOf(form, locale.language())) : QString();
}

} // namespace velorin::dadozarev
