#pragma once

#include <algorithm>
#include <chrono>

namespace velorin::network {

// Delays between reconnection attempts: doubling from the initial delay up to the
// maximum, and back to the initial one once a connection held.
class ReconnectBackoff {
public:
    ReconnectBackoff(std::chrono::milliseconds initial, std::chrono::milliseconds maximum)
        : m_initial(initial), m_maximum(std::max(initial, maximum)), m_current(initial)
    {
    }

    // The delay before the next attempt.
    std::chrono::milliseconds next()
    {
        const auto delay = m_current;
        m_current = std::min(m_current * 2, m_maximum);
        return delay;
    }

    std::chrono::milliseconds reset()
    {
        m_current = m_initial;
        return m_current;
    }

private:
    std::chrono::milliseconds m_initial;
    std::chrono::milliseconds m_maximum;
    std::chrono::milliseconds m_current;
};

} // namespace velorin::network
