/*
 * Goes through the intervals once, with a running total of seconds that decides where the list is
 * cut. The targets of each kept interval pass through small helpers that return the value to use
 * and log any value they had to alter, and an interval is rebuilt only when one of its values came
 * back different.
 */
#include "importer/workoutbounds.h"

#include "core/logging.h"
#include "core/refusedvalues.h"

#include <algorithm>
#include <cmath>

namespace velorin::importer {

namespace {

using model::Interval;

double heldPower(double power, bool shareOfFtp)
{
    const double highest = shareOfFtp ? model::highestTargetShareOfFtp : model::highestTargetWatts;
    // NaN is dealt with first because std::clamp cannot order it and would hand it back. Otherwise
    // -20 W becomes 0 and a power above the bound becomes the bound.
    const double held = std::isnan(power) ? 0.0 : std::clamp(power, 0.0, highest);
    if (!(held == power)) {
        util::logRefusedOnce(lcUtil(), "workout power target",
                             QStringLiteral("%1%2, held at %3")
                                 .arg(power)
                                 .arg(QLatin1String(shareOfFtp ? " times the FTP" : " W"))
                                 .arg(held));
    }
    return held;
}

double heldSlope(double slope)
{
    const double steepest = model::steepestTargetSlope;
    const double held = std::isnan(slope) ? 0.0 : std::clamp(slope, -steepest, steepest);
    if (!(held == slope))
        util::logRefusedOnce(lcUtil(), "workout slope target", QStringLiteral("%1 %, held at %2 %").arg(slope).arg(held));
    return held;
}

std::int32_t cadenceOrNone(std::int32_t cadence)
{
    if (cadence <= model::highestTargetCadence)
        return cadence;
    util::logRefusedOnce(lcUtil(), "workout cadence target", QStringLiteral("%1 rpm, read as none").arg(cadence));
    return 0;
}

} // namespace

QList<Interval> boundedIntervals(QList<Interval> intervals)
{
    std::int64_t seconds = 0;
    for (qsizetype i = 0; i < intervals.size(); ++i) {
        const Interval interval = intervals.at(i);
        // The duration is compared with the room left, so a huge one is turned away before it is
        // added. With a limit of 100 and 90 seconds used, 10 more still fit and 11 end the list.
        if (interval.duration() > model::longestWorkoutSeconds - seconds) {
            util::logRefusedOnce(lcUtil(), "workout length",
                                 QStringLiteral("%1 intervals, of which the first %2 fit %3 hours")
                                     .arg(intervals.size())
                                     .arg(i)
                                     .arg(model::longestWorkoutSeconds / 3600));
            // Cuts this interval and all after it, even a later one short enough to fit; at i = 0
            // the list ends up empty.
            intervals.resize(i);
            break;
        }
        seconds += interval.duration();
        const bool share = interval.powerRelativeToFtp() != 0;
        const double startPower = heldPower(interval.startPower(), share);
        const double endPower = heldPower(interval.endPower(), share);
        const double slope = heldSlope(interval.slope());
        const std::int32_t cadence = cadenceOrNone(interval.cadence());
        // A NaN target also counts as changed, since it is unequal to its replacement.
        if (startPower != interval.startPower() || endPower != interval.endPower() || slope != interval.slope()
            || cadence != interval.cadence()) {
            intervals[i] = Interval(interval.type(), interval.powerRelativeToFtp(), interval.duration(), startPower,
                                    endPower, slope, cadence, interval.messages());
        }
    }
    return intervals;
}

} // namespace velorin::importer
