#pragma once

#include <QDateTime>

#include <chrono>
#include <cstdint>

// The program counts time in 100 ns ticks of the system clock. On Linux the system
// clock itself counts nanoseconds, so the tick is spelled out here rather than
// borrowed from std::chrono::system_clock::duration.
namespace velorin::util::time {

using Ticks = std::ratio<1, 10'000'000>;
using DurationType = std::chrono::duration<std::int64_t, Ticks>;
using TimestampType = std::chrono::time_point<std::chrono::system_clock, DurationType>;

inline constexpr std::int64_t ticksPerMillisecond = 10'000;
inline constexpr std::int64_t ticksPerSecond = 10'000'000;

constexpr std::int64_t toTicks(DurationType duration) { return duration.count(); }
constexpr std::int64_t toTicks(TimestampType timestamp) { return timestamp.time_since_epoch().count(); }
constexpr DurationType durationFromTicks(std::int64_t ticks) { return DurationType{ticks}; }
constexpr TimestampType timestampFromTicks(std::int64_t ticks) { return TimestampType{DurationType{ticks}}; }
// Whole milliseconds, truncated toward zero.
constexpr std::int64_t toMilliseconds(DurationType duration) { return duration.count() / ticksPerMillisecond; }
constexpr DurationType fromMilliseconds(std::int64_t ms) { return DurationType{ms * ticksPerMillisecond}; }

// UTC date-time of a time stamp, to the millisecond (sub-millisecond ticks are dropped).
QDateTime toDateTime(TimestampType timestamp);
// Time stamp of a date-time; an invalid date-time gives the epoch (0).
TimestampType fromDateTime(const QDateTime& dateTime);

// Where the program reads the time. Logic never calls a clock of the platform
// directly: it asks a Clock, so tests can run a ten-minute rule in no time.
class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time, for time stamps that are stored or shown.
    virtual TimestampType now() const = 0;
    // Monotonic time from an arbitrary origin, for windows, throttles and time-outs;
    // it never jumps when the wall clock is set.
    virtual DurationType steadyNow() const = 0;
};

// The platform's clocks.
const Clock& systemClock();

// The clock for code that was not handed one: the system clock unless a test has
// installed another through ClockOverride.
const Clock& currentClock();
inline TimestampType now() { return currentClock().now(); }
inline DurationType steadyNow() { return currentClock().steadyNow(); }

// Installs a clock as the current one for the lifetime of this object and puts the
// previous one back afterwards. Meant for tests; not for use while other threads
// are reading the clock.
class ClockOverride {
public:
    explicit ClockOverride(const Clock& clock);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

private:
    const Clock* m_previous;
};

} // namespace velorin::util::time
