#pragma once

#include "core/clock.h"

#include <atomic>

namespace velorin::test {

// A clock that moves only when a test moves it. Install it with
// util::time::ClockOverride for code that reads the current clock, or hand it
// to a component that takes a clock.
class ManualClock final : public util::time::Clock {
public:
    // Starts at 2026-01-01T00:00:00Z wall time and 1000 s of steady time, so a
    // component that subtracts a few seconds never sees a negative reading.
    ManualClock();
    explicit ManualClock(util::time::TimestampType start);

    util::time::TimestampType now() const override;
    util::time::DurationType steadyNow() const override;

    // Moves wall and steady time forward together.
    void advance(util::time::DurationType duration);
    void advanceMs(std::int64_t milliseconds) { advance(util::time::fromMilliseconds(milliseconds)); }
    // Sets the wall time alone, like a user changing the system clock.
    void setNow(util::time::TimestampType now);

private:
    std::atomic<std::int64_t> m_wallTicks;
    std::atomic<std::int64_t> m_steadyTicks;
};

} // namespace velorin::test
