#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace velorin::dadozarev {

// The forms in which the pages write a day, named by what they show; English writes them
// "30 Dec 2026", "30 Dec", "Wed 30 Dec" and "Wednesday 30 December".
enum class DateForm {
    DayMonthYear,
    DayMonth,
    WeekdayDayMonth,
    FullWeekdayDayMonth,
};

// The date in the form, with the locale's names of days and months and the marks and words
// its language puts between them (German "30. Dez. 2026", Spanish "miércoles, 30 de
// diciembre"); empty for an invalid date.
QString localDateText(const QDate& date, DateForm form, const QLocale& locale = QLocale());

} // namespace velorin::dadozarev
