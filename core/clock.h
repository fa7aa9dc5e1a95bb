#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>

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
// The calendar date at the time stamp in the machine's time zone.
QDate localDate(TimestampType timestamp);

class Clock;

// How closely a timer keeps its interval. Coarse lets the platform bunch wake-ups
// (a few percent late at most); Precise is for rules that run many times a second,
// such as the simulation step.
enum class TimerPrecision { Coarse, Precise };

// A timer made by a Clock. It behaves like QTimer (start, stop, interval, single
// shot, timeout) but its time comes from the clock that made it, so a test that
// advances a manual clock sees the timer fire at the right moment without waiting.
// Like any QObject it belongs to one thread: start and stop it there, and its
// timeout is emitted there.
class Timer : public QObject {
    Q_OBJECT

public:
    ~Timer() override;

    void setInterval(DurationType interval);
    DurationType interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_active; }
    TimerPrecision precision() const { return m_precision; }
    // Time until the next timeout; zero when inactive or overdue.
    DurationType remainingTime() const;

    // Starts the timer, or starts it over when it is running.
    void start();
    void start(DurationType interval);
    void stop();

signals:
    void timeout();

protected:
    Timer(const Clock& clock, TimerPrecision precision, QObject* parent);

    // The clock's side: schedule the next timeout after the interval, or cancel it.
    virtual void arm(DurationType interval) = 0;
    virtual void disarm() = 0;
    // Called by the clock's side when the interval has passed.
    void expire();

private:
    const Clock* m_clock;
    TimerPrecision m_precision;
    DurationType m_interval{};
    DurationType m_due{};
    bool m_singleShot = false;
    bool m_active = false;
};

// Where the program reads the time and schedules work. Logic never calls a clock
// or a timer of the platform directly: it asks a Clock, so tests can run a
// ten-minute rule in no time.
class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time, for time stamps that are stored or shown.
    virtual TimestampType now() const = 0;
    // Monotonic time from an arbitrary origin, for windows, throttles and time-outs;
    // it never jumps when the wall clock is set.
    virtual DurationType steadyNow() const = 0;
    // A stopped timer owned by the parent (or by the caller without one).
    virtual Timer* createTimer(QObject* parent = nullptr,
                               TimerPrecision precision = TimerPrecision::Coarse) const = 0;

    // Calls the function once after the delay, on the context's thread, unless the
    // context is gone by then. A zero delay still waits for the clock (a manual
    // clock's next advance); for "on the next event-loop turn" post a queued call.
    void singleShot(DurationType delay, QObject* context, std::function<void()> function,
                    TimerPrecision precision = TimerPrecision::Coarse) const;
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
