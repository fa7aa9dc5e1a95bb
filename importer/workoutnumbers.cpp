/*
 * Checks numbers taken from workout files, giving nothing for one that cannot be used.
 */
#include "importer/workoutnumbers.h"

#include <cmath>

namespace velorin::importer {

std::optional<double> finiteNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> wholeSeconds(double seconds)
{
    if (!std::isfinite(seconds) || std::abs(seconds) > maximumWorkoutSeconds)
        return std::nullopt;
    // The range check above keeps this cast defined; 59.9 gives 59, -59.9 gives -59.
    return std::int64_t(std::trunc(seconds));
}

} // namespace velorin::importer
