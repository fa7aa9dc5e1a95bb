#pragma once

#include "core/clock.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velorin::test {

// A clock that moves only when a test moves it. Install it with
// util::time::ClockOverride for code that reads the current clock, or hand it
// to a component that takes a clock.
//
// Its timers fire only inside advance(): every timer that falls due within the
// span fires in due order (ties in the order they were started, which a repeating
// timer keeps in every period), with the clock
// standing at the moment it fell due, on the thread the timer belongs to. A
// repeating timer fires once per period over a long span. Between two timeouts the
// calling thread's posted events (queued signals, not deferred deletes) are
// delivered, as an event loop would between two timer events. A timer on another
// thread is fired through that thread's event loop and advance() waits until it
// has run, so that thread must be running its event loop.
class ManualClock final : public util::time::Clock {
public:
    // Starts at 2026-01-01T00:00:00Z wall time and 1000 s of steady time, so a
    // component that subtracts a few seconds never sees a negative reading.
    ManualClock();
    explicit ManualClock(util::time::TimestampType start);
    // A steady clock that starts elsewhere, such as at 0 just after boot.
    ManualClock(util::time::TimestampType start, util::time::DurationType steadyStart);
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    util::time::TimestampType now() const override;
    util::time::DurationType steadyNow() const override;
    util::time::Timer* createTimer(QObject* parent = nullptr,
                                   util::time::TimerPrecision precision
                                   = util::time::TimerPrecision::Coarse) const override;

    // Moves wall and steady time forward together, firing the timers that fall due.
    void advance(util::time::DurationType duration);
    void advanceMs(std::int64_t milliseconds) { advance(util::time::fromMilliseconds(milliseconds)); }
    // Moves time forward without firing anything, as a thread that was blocked sees
    // it: the timers that fell due meanwhile fire, late, at the next advance.
    void jump(util::time::DurationType duration);
    // Fires the timers due now (zero-interval ones included) without moving time.
    void fireDueTimers() { advance(util::time::DurationType::zero()); }
    // Sets the wall time alone, like a user changing the system clock. Timers
    // follow steady time and are not affected.
    void setNow(util::time::TimestampType now);

    // Number of timers that are running on this clock.
    int activeTimerCount() const;
    // Number of timers made by this clock that still exist, running or not.
    int timerCount() const;

    // What a running timer is set to, as a component's rule would read it.
    struct RunningTimer {
        util::time::DurationType interval;
        util::time::DurationType remaining;
        util::time::TimerPrecision precision;
        bool singleShot;
    };
    // The running timers, the next one due first.
    std::vector<RunningTimer> runningTimers() const;
    // Steady time until the earliest running timer falls due; negative when none runs.
    util::time::DurationType timeToNextTimer() const;

    // Shared with the clock's timers; opaque outside the clock.
    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace velorin::test
