/*
 * Compares each crank sample with the one before it to get a cadence, and measures standstills
 * with the steady time the caller passes in.
 */
#include "sensors/ble/crankcadence.h"

#include "sensors/rollingcounter.h"

#include <utility>

namespace velorin::ble {

CrankCadence::Update CrankCadence::add(const RevolutionSample& crank, util::time::DurationType steadyNow)
{
    Update update;
    // The new sample is stored before the early return, so the next call has a pair to compare.
    const std::optional<RevolutionSample> previous = std::exchange(m_previous, crank);
    if (!previous)
        return update;

    const std::uint16_t revolutionStep
        = sensor::rollingDifference<std::uint16_t>(crank.revolutions, previous->revolutions);
    const std::uint16_t timeStep = sensor::rollingDifference(crank.eventTime, previous->eventTime);
    // 0 when the event time moved without a revolution.
    update.cadence = revolutionsPerMinute(revolutionStep, timeStep);
    if (revolutionStep != 0) {
        restartCoasting(steadyNow);
        return update;
    }

    // With the last revolution at 10000 ms, an unchanged sample at 12000 reports nothing, one at
    // 13000 sets coasting, and one at 14000 is silent because m_coastLogged holds until the crank
    // turns again.
    if (!m_coastStart) {
        restartCoasting(steadyNow);
    } else if (!m_coastLogged && steadyNow - *m_coastStart >= util::time::fromMilliseconds(coastingMs)) {
        m_coastLogged = true;
        update.coasting = true;
    }
    return update;
}

void CrankCadence::reset()
{
    m_previous.reset();
    m_coastStart.reset();
    m_coastLogged = false;
}

void CrankCadence::restartCoasting(util::time::DurationType steadyNow)
{
    m_coastStart = steadyNow;
    m_coastLogged = false;
}

} // namespace velorin::ble
