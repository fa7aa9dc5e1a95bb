#include "core/clock.h"

#include <atomic>

namespace velorin::util::time {

namespace {

class SystemClock final : public Clock {
public:
    TimestampType now() const override
    {
        return std::chrono::time_point_cast<DurationType>(std::chrono::system_clock::now());
    }
    DurationType steadyNow() const override
    {
        return std::chrono::duration_cast<DurationType>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

const SystemClock theSystemClock;
std::atomic<const Clock*> installedClock{&theSystemClock};

} // namespace

QDateTime toDateTime(TimestampType timestamp)
{
    return QDateTime::fromMSecsSinceEpoch(toMilliseconds(timestamp.time_since_epoch()), Qt::UTC);
}

TimestampType fromDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return TimestampType{};
    return timestampFromTicks(dateTime.toMSecsSinceEpoch() * ticksPerMillisecond);
}

const Clock& systemClock()
{
    return theSystemClock;
}

const Clock& currentClock()
{
    return *installedClock.load(std::memory_order_acquire);
}

ClockOverride::ClockOverride(const Clock& clock)
    : m_previous(installedClock.exchange(&clock, std::memory_order_acq_rel))
{
}

ClockOverride::~ClockOverride()
{
    installedClock.store(m_previous, std::memory_order_release);
}

} // namespace velorin::util::time
