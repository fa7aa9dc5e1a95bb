#pragma once

#include "core/clock.h"

#include <cstdint>
#include <optional>

namespace velorin::ble {

// Whether a trainer is really applying the resistance the ride asks for. A single
// refused command is common (a trainer busy with the last one), so the rider is only
// warned once refusals have gone on in a row for a while; one accepted command ends
// the streak and the warning. The state outlives the trainer's links: a trainer that
// refused before a reconnection is still a problem until it accepts a command.
class RefusalTracker {
public:
    static constexpr int streakRefusals = 3;
    static constexpr std::int64_t streakMs = 10000;

    explicit RefusalTracker(const util::time::Clock& clock)
        : m_clock(clock)
    {
    }

    // An accepted command; true when it cleared the problem.
    bool accept();
    // A refused command; true when it raised the problem.
    bool refuse();
    // A refusal that warns the rider at once (the trainer will not be controlled at
    // all); it starts the streak's time but is no command of the count. True when it
    // raised the problem.
    bool raise();

    bool problem() const { return m_problem; }
    int refusals() const { return m_refusals; }
    // Since the first refusal of the streak; 0 without a streak.
    std::int64_t streakElapsedMs() const;

private:
    void startStreak();

    const util::time::Clock& m_clock;
    int m_refusals = 0;
    // Steady time of the first refusal of the streak.
    std::optional<util::time::DurationType> m_streakStart;
    bool m_problem = false;
};

} // namespace velorin::ble
