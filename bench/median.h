#pragma once

#include <algorithm>
#include <vector>

namespace velorin::bench {

// The middle of the figures of a program's rounds (the upper of the two middle ones for an
// even count); -1 when there are none.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values[values.size() / 2];
}

} // namespace velorin::bench
