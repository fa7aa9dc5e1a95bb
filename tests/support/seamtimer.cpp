/*
 * Wraps a timer of the current clock in properties for QML. Whether it runs is asked of the inner
 * timer and not stored, while the interval and the repeat flag are stored here and passed on.
 */
#include "tests/support/seamtimer.h"

#include "core/clock.h"

namespace velorin::test {

SeamTimer::SeamTimer(QObject* parent)
    : QObject(parent)
    , m_timer(util::time::currentClock().createTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &util::time::Timer::timeout, this, [this] {
        // A single shot ends with its firing, so running changes too; listeners hear of that
        // before triggered().
        if (!m_repeat)
            emit runningChanged();
        emit triggered();
    });
}

void SeamTimer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    m_timer->setInterval(util::time::fromMilliseconds(milliseconds));
    emit intervalChanged();
}

void SeamTimer::setRepeat(bool repeat)
{
    if (repeat == m_repeat)
        return;
    m_repeat = repeat;
    m_timer->setSingleShot(!repeat);
    emit repeatChanged();
}

bool SeamTimer::running() const
{
    return m_timer->isActive();
}

void SeamTimer::setRunning(bool running)
{
    if (running == m_timer->isActive())
        return;
    // The stored interval goes along with the start, as the constructor does not give the default
    // of 1000 to the inner timer.
    if (running)
        m_timer->start(util::time::fromMilliseconds(m_interval));
    else
        m_timer->stop();
    emit runningChanged();
}

} // namespace velorin::test

#include "moc_seamtimer.cpp"
