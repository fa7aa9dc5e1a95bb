#pragma once

#include <concepts>

namespace velorin::sensor {

// How far a rolling counter moved from older to newer, modulo the counter's width:
// an 8-bit event count going from 250 to 4 moved by 10. Sensors of both radios
// send counters that roll over at the width of their field.
template<std::unsigned_integral Counter>
constexpr Counter rollingDifference(Counter newer, Counter older)
{
    return Counter(newer - older);
}

} // namespace velorin::sensor
