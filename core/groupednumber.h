#pragma once

#include <QLocale>
#include <QString>

namespace velorin::util {

// A whole number the rider reads, its digits grouped in threes as the language writes them:
// "3,855,058" in English, "3.855.058" in Spanish and German. A language that leaves four
// digits together (Spanish: "3855") groups every number of five digits or more throughout;
// the framework's own text leaves such a number's leading group of one digit unseparated
// ("3855.058"), which reads as another number.
QString groupedNumber(qint64 value, const QLocale& locale = QLocale());

} // namespace velorin::util
