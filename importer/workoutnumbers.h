#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Number conversions shared by the workout file readers.
namespace velorin::importer {

// Longest span a workout file may give for one interval or message, in seconds. Far
// beyond any ride, yet small enough that sums and millisecond or tick conversions of a
// whole workout cannot overflow.
inline constexpr double maximumWorkoutSeconds = 1e9;

// A decimal number with a point (white space around it allowed). "nan", "inf" and
// numbers beyond a double are refused: a target power of NaN must never reach a trainer.
std::optional<double> finiteNumber(const QString& text);

// Seconds cut toward zero to whole seconds; nothing when the value is not finite or
// lies beyond maximumWorkoutSeconds either way.
std::optional<std::int64_t> wholeSeconds(double seconds);

} // namespace velorin::importer
