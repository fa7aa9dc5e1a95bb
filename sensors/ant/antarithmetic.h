#pragma once

#include "core/numbertext.h"
#include "sensors/rollingcounter.h"

#include <cmath>
#include <cstdint>
#include <optional>

// Arithmetic on the numbers sensors send. Their counters roll over at the width of
// their field, and a sensor may send anything at all, so a value reaches an int only
// by a conversion that cannot be undefined.
namespace velorin::ant {

using sensor::rollingDifference;

// A double as an int, rounded half away from zero; nothing when it is not finite or
// the result lies outside int's range (a huge torque over a period of one tick).
// Truncated, the same conversion is util::wholeNumber<int>.
inline std::optional<int> roundedToInt(double value)
{
    return util::wholeNumber<int>(std::round(value));
}

// A value in a field's units written into an unsigned field of a page: truncated
// toward zero and held to the field's range, so a value above the top (infinity
// included, where a huge quantity overflowed on its way into the field's units) is
// sent as the top and a negative one as 0, never wrapped; not-a-number is sent as 0.
inline std::uint32_t truncatedToField(double value, std::uint32_t fieldMaximum)
{
    if (std::isnan(value) || value <= 0.0)
        return 0;
    if (value >= double(fieldMaximum))
        return fieldMaximum;
    return std::uint32_t(value);
}

// The same, rounded half away from zero.
inline std::uint32_t roundedToField(double value, std::uint32_t fieldMaximum)
{
    return truncatedToField(std::round(value), fieldMaximum);
}

} // namespace velorin::ant
