/*
 * Regroups the locale's digits only where the locale leaves four-digit numbers unseparated;
 * otherwise its text is returned unchanged.
 */
#include "core/groupednumber.h"

namespace velorin::util {

QString groupedNumber(qint64 value, const QLocale& locale)
{
    const QString text = locale.toString(value);
    const QString separator = locale.groupSeparator();
    if (locale.numberOptions().testFlag(QLocale::OmitGroupSeparator) || separator.isEmpty()
        || locale.toString(1000).contains(separator))
        return text;
    QString digits = text;
    digits.remove(separator);
    const qsizetype signLength = value < 0 ? locale.negativeSign().size() : 0;
    if (digits.size() - signLength < 5)
        return text;
    // Going from the right keeps the remaining positions valid: 3855058 is split at 4, then 1,
    // giving 3.855.058.
    for (qsizetype at = digits.size() - 3; at > signLength; at -= 3)
        digits.insert(at, separator);
    return digits;
}

} // namespace velorin::util
