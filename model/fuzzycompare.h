#pragma once

#include <algorithm>
#include <cmath>

namespace velorin::model {

// Equality of measured doubles in value records: equal to twelve significant digits,
// relative to the smaller magnitude, so 0 equals only 0.
inline bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace velorin::model
