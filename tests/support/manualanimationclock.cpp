#include "tests/support/manualanimationclock.h"

#include <QCoreApplication>

#include <algorithm>

namespace velorin::test {

ManualAnimationClock::ManualAnimationClock(ManualClock& clock, QObject* parent)
    : QAnimationDriver(parent)
    , m_clock(clock)
{
    install();
    m_keepAlive.setStartValue(0.0);
    m_keepAlive.setEndValue(1.0);
    m_keepAlive.setDuration(1000);
    m_keepAlive.setLoopCount(-1);
    m_keepAlive.start();
}

ManualAnimationClock::~ManualAnimationClock()
{
    m_keepAlive.stop();
    uninstall();
}

void ManualAnimationClock::advance(qint64 milliseconds)
{
    // Animations and Timers started since the last turn of the event loop begin now, not a
    // frame late: their start is a posted call, and their timer joins at the next tick, which
    // a tick of no time gives them.
    QCoreApplication::sendPostedEvents();
    QAnimationDriver::advance();
    QCoreApplication::sendPostedEvents();
    while (milliseconds > 0) {
        const qint64 step = std::min(milliseconds, frameMs);
        m_clock.advanceMs(step);
        m_elapsed += step;
        QAnimationDriver::advance();
        // A Timer that fired posted its triggered() to the event queue.
        QCoreApplication::sendPostedEvents();
        milliseconds -= step;
    }
}

} // namespace velorin::test
