/*
 * Counts refusals in a row and times them on the steady clock. The three mutators return true only
 * when the problem flag changes, so a caller can act once per change.
 */
#include "sensors/ble/refusaltracker.h"

namespace velorin::ble {

bool RefusalTracker::accept()
{
    m_refusals = 0;
    m_streakStart.reset();
    if (!m_problem)
        return false;
    m_problem = false;
    return true;
}

bool RefusalTracker::refuse()
{
    ++m_refusals;
    startStreak();
    // Both limits must be met: a third refusal after 4 s stays quiet.
    if (m_problem || m_refusals < streakRefusals || streakElapsedMs() < streakMs)
        return false;
    m_problem = true;
    return true;
}

bool RefusalTracker::raise()
{
    startStreak();
    if (m_problem)
        return false;
    m_problem = true;
    return true;
}

std::int64_t RefusalTracker::streakElapsedMs() const
{
    return m_streakStart ? util::time::toMilliseconds(m_clock.steadyNow() - *m_streakStart) : 0;
}

void RefusalTracker::startStreak()
{
    if (!m_streakStart)
        m_streakStart = m_clock.steadyNow();
}

} // namespace velorin::ble
