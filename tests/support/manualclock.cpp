#include "tests/support/manualclock.h"

namespace velorin::test {

using namespace util::time;

namespace {
constexpr std::int64_t startOf2026Ticks = 1'767'225'600LL * ticksPerSecond;
}

ManualClock::ManualClock()
    : ManualClock(timestampFromTicks(startOf2026Ticks))
{
}

ManualClock::ManualClock(TimestampType start)
    : m_wallTicks(toTicks(start))
    , m_steadyTicks(1000 * ticksPerSecond)
{
}

TimestampType ManualClock::now() const
{
    return timestampFromTicks(m_wallTicks.load());
}

DurationType ManualClock::steadyNow() const
{
    return durationFromTicks(m_steadyTicks.load());
}

void ManualClock::advance(DurationType duration)
{
    m_wallTicks += duration.count();
    m_steadyTicks += duration.count();
}

void ManualClock::setNow(TimestampType now)
{
    m_wallTicks = toTicks(now);
}

} // namespace velorin::test
