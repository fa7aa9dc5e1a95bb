#pragma once

#include "core/clock.h"
#include "sensors/ble/measurements.h"

#include <cstdint>
#include <optional>

namespace velorin::ble {

// Cadence from the crank samples that a power meter sends with every notification.
// A meter repeats its last crank event while the rider coasts, so a standstill
// shows as samples that do not change; after three seconds of them the cadence is
// declared 0, once per standstill. When the notifications stop, nothing is declared.
class CrankCadence {
public:
    static constexpr std::int64_t coastingMs = 3000;

    struct Update {
        // A cadence computed from this sample: 0 when the event time moved
        // without a revolution.
        std::optional<int> cadence;
        // The crank has stood still for coastingMs: cadence 0, with a log line.
        bool coasting = false;
    };

    // The first sample after construction or reset only sets the starting point.
    Update add(const RevolutionSample& crank, util::time::DurationType steadyNow);
    void reset();

private:
    void restartCoasting(util::time::DurationType steadyNow);

    std::optional<RevolutionSample> m_previous;
    // Steady time of the last crank movement seen, or of the first unchanged sample.
    std::optional<util::time::DurationType> m_coastStart;
    bool m_coastLogged = false;
};

} // namespace velorin::ble
