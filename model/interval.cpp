/*
 * Turns one step of a workout into the target a trainer gets at a given moment. The factories
 * build each kind of step and put zeros, or a repeated power, in the fields that kind has no use
 * for. The target is then worked out in a fixed order: a slope passes straight through, while a
 * power is interpolated, scaled by FTP, capped and rounded.
 */
#include "model/interval.h"

#include "model/fuzzycompare.h"

#include <algorithm>
#include <cmath>

namespace velorin::model {

Interval::Interval(Type type, std::int32_t powerRelativeToFtp, std::int64_t duration, double startPower,
                   double endPower, double slope, std::int32_t cadence, QList<WorkoutMessage> messages)
    : m_type(type)
    , m_powerRelativeToFtp(powerRelativeToFtp)
    , m_duration(duration)
    , m_startPower(startPower)
    , m_endPower(endPower)
    , m_slope(slope)
    , m_cadence(cadence)
    , m_messages(std::move(messages))
{
}

Interval Interval::steadyPower(std::int64_t duration, double power, std::int32_t powerRelativeToFtp,
                               std::int32_t cadence, QList<WorkoutMessage> messages)
{
    // Both ends get the same power, so a reader of endPower() needs no special case for a steady
    // interval.
    return Interval(STEADY_POWER, powerRelativeToFtp, duration, power, power, 0.0, cadence, std::move(messages));
}

Interval Interval::ramp(std::int64_t duration, double startPower, double endPower,
                        std::int32_t powerRelativeToFtp, std::int32_t cadence, QList<WorkoutMessage> messages)
{
    return Interval(RAMP, powerRelativeToFtp, duration, startPower, endPower, 0.0, cadence, std::move(messages));
}

Interval Interval::slopeInterval(std::int64_t duration, double slope, std::int32_t cadence,
                                 QList<WorkoutMessage> messages)
{
    return Interval(SLOPE, 0, duration, 0.0, 0.0, slope, cadence, std::move(messages));
}

Interval Interval::withMessages(QList<WorkoutMessage> messages) const
{
    Interval copy = *this;
    copy.m_messages = std::move(messages);
    return copy;
}

Interval::Effort Interval::effortAt(util::time::DurationType elapsed, int ftp) const
{
    if (m_type == SLOPE)
        return {1, m_slope, m_cadence};

    double power = m_startPower;
    if (m_type == RAMP) {
        // The duration is in seconds and the elapsed time in milliseconds, hence the factor 1000.
        // A 60 s ramp from 0.5 to 1.0 is at fraction 30000 / 60000 = 0.5 after 30 s, so the power
        // is 0.75, or 150 W at an FTP of 200.
        const std::int64_t elapsedMs = util::time::toMilliseconds(elapsed);
        double fraction;
        if (m_duration > 0)
            fraction = std::min(1.0, double(elapsedMs) / (double(m_duration) * 1000.0));
        else
            // A ramp without length is over as soon as it has begun.
            fraction = elapsedMs > 0 ? 1.0 : 0.0;
        power = m_startPower + (m_endPower - m_startPower) * fraction;
    }
    // Scaling must come before the cap, which is in watts and would mean nothing against a share
    // of FTP.
    if (m_powerRelativeToFtp != 0)
        power *= ftp;
    // A share of a high FTP (or of a multiplied one) can ask for more than any rider gives;
    // every page and the trainer then show the same held target.
    power = std::isnan(power) ? 0.0 : std::min(power, highestTargetWatts);
    return {0, std::round(power), m_cadence};
}

bool operator==(const Interval& a, const Interval& b)
{
    return a.m_type == b.m_type && a.m_powerRelativeToFtp == b.m_powerRelativeToFtp
        && a.m_duration == b.m_duration && fuzzyEqual(a.m_startPower, b.m_startPower)
        && fuzzyEqual(a.m_endPower, b.m_endPower) && fuzzyEqual(a.m_slope, b.m_slope);
}

} // namespace velorin::model
