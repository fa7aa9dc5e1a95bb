#pragma once

#include <QStringView>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <utility>

// Every number the program takes from text it did not write itself (route, activity and
// workout files, the settings store, replies of the services) is read here, so that no
// reader lets a NaN or an infinity into a route, a workout or a ride, and no double read
// from outside is ever converted to an integer it does not fit.
namespace velorin::util {

// A decimal number in the C locale's form: "." before the fraction, an exponent allowed,
// white space around it ignored. Nothing for text that is not wholly a number ("12abc",
// empty), for "nan" and "inf", for a number beyond a double ("1e999") or so close to 0
// that it cannot be told from 0, and for one outside [lowest, highest]. "-0" reads as 0.
std::optional<double> numberFromText(QStringView text,
                                     double lowest = std::numeric_limits<double>::lowest(),
                                     double highest = std::numeric_limits<double>::max());

// A whole number written in decimal digits, with a sign and white space around it
// allowed; nothing for a fraction or an exponent ("85.0", "1e2"), for other text and for
// a number outside [lowest, highest], by default the range of the type.
template <std::integral Integer>
std::optional<Integer> wholeNumberFromText(QStringView text, Integer lowest = std::numeric_limits<Integer>::lowest(),
                                           Integer highest = std::numeric_limits<Integer>::max())
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || std::cmp_less(value, lowest) || std::cmp_greater(value, highest))
        return std::nullopt;
    return static_cast<Integer>(value);
}

// The value cut toward zero to a whole number; nothing when the value is not finite or
// the whole number lies outside [lowest, highest], by default the range of the type.
// Converting a double outside an integer type's range to that type is undefined, so
// every such conversion of a number that came from outside goes through here.
template <std::integral Integer>
std::optional<Integer> wholeNumber(double value, Integer lowest = std::numeric_limits<Integer>::lowest(),
                                   Integer highest = std::numeric_limits<Integer>::max())
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    // 2^digits is a power of two, so it is exact as a double, and every whole double
    // below it (and at or above its negative for a signed type) fits the type.
    const double typeEnd = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
    const double typeStart = std::numeric_limits<Integer>::is_signed ? -typeEnd : 0.0;
    if (whole < typeStart || whole >= typeEnd)
        return std::nullopt;
    const Integer result = static_cast<Integer>(whole);
    if (result < lowest || result > highest)
        return std::nullopt;
    return result;
}

} // namespace velorin::util
