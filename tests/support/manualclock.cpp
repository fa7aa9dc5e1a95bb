/*
 * Keeps a wall time and a steady time that move only on request, and fires the timers made on them
 * in due order. Each timer's start adds an entry to a state shared with the clock, and stopping or
 * deleting the timer removes it. advance() repeatedly picks the earliest entry due within its
 * span, moves time to that moment and fires the timer, directly on the calling thread or through a
 * posted event that it waits for. The state's mutex guards the entries and is released before a
 * timer's handler runs, since handlers may start and stop timers themselves.
 */
#include "tests/support/manualclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <vector>

namespace velorin::test {

using namespace util::time;

namespace {

constexpr std::int64_t startOf2026Ticks = 1'767'225'600LL * ticksPerSecond;
// How long advance() waits for a timer on another thread before it gives up on it.
constexpr int crossThreadWaitMs = 10'000;

class ManualTimer;

} // namespace

// Everything the clock's timers share with it. Timers hold it by shared pointer, so
// a timer that outlives its clock (a component deleted later) finds it marked dead
// instead of touching freed memory.
struct ManualClock::State {
    // One running timer. The list is unsorted; a timer has at most one entry, because arm()
    // removes the old one before adding the new.
    struct Entry {
        ManualTimer* timer;
        std::int64_t dueTicks;
        std::int64_t intervalTicks;
        std::uint64_t sequence;
        // The timer's generation when this entry was made. A timeout carrying an older number than
        // the timer now holds is ignored.
        std::uint64_t armGeneration;
        std::uint64_t firedInPass;
        bool singleShot;
    };

    // Atomic because now(), steadyNow() and timerCount() read these without taking the mutex.
    std::atomic<std::int64_t> wallTicks{0};
    std::atomic<std::int64_t> steadyTicks{0};
    std::atomic<int> livingTimers{0};
    QMutex mutex;
    std::vector<Entry> entries;
    std::uint64_t nextSequence = 1;
    // Number of the latest advance(). The first one gets 1, so an entry's initial firedInPass of 0
    // matches no pass.
    std::uint64_t pass = 0;
    bool alive = true;

    // Moves both times by the same amount, so a wall time set apart by setNow() keeps its offset.
    // A target in the past changes nothing: a timer due at 1 s that fires after a jump to 5 s sees
    // the clock at 5 s.
    void moveTo(std::int64_t steady)
    {
        const std::int64_t delta = steady - steadyTicks.load();
        if (delta <= 0)
            return;
        wallTicks += delta;
        steadyTicks += delta;
    }

    // The caller must hold the mutex; it is not recursive, so locking again here would deadlock.
    void removeLocked(ManualTimer* timer)
    {
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [timer](const Entry& entry) { return entry.timer == timer; }),
                      entries.end());
    }
};

namespace {

// Delivers one timeout to a timer on another thread; advance() waits for it. The
// wait ends also when the event is dropped unhandled (its receiver was deleted),
// because the event's destructor releases it.
class FireEvent final : public QEvent {
public:
    static QEvent::Type eventType()
    {
        static const int type = QEvent::registerEventType();
        return QEvent::Type(type);
    }

    FireEvent(std::uint64_t armGeneration, std::shared_ptr<QSemaphore> done)
        : QEvent(eventType())
        , armGeneration(armGeneration)
        , m_done(std::move(done))
    {
    }
    ~FireEvent() override { m_done->release(); }

    const std::uint64_t armGeneration;

private:
    // Shared, because advance() may stop waiting and let go of its reference while the event is
    // still queued; the release must then still find a living semaphore.
    std::shared_ptr<QSemaphore> m_done;
};

class ManualTimer final : public Timer {
public:
    ManualTimer(const ManualClock& clock, std::shared_ptr<ManualClock::State> state,
                TimerPrecision precision, QObject* parent)
        : Timer(clock, precision, parent)
        , m_state(std::move(state))
    {
        ++m_state->livingTimers;
    }

    // Waits for the mutex, so while advance() or runningTimers() holds it, the timer behind each
    // entry can still be used.
    ~ManualTimer() override
    {
        QMutexLocker lock(&m_state->mutex);
        m_state->removeLocked(this);
        --m_state->livingTimers;
    }

    // Runs on this timer's thread.
    void fire(std::uint64_t armGeneration)
    {
        if (armGeneration != m_armGeneration.load())
            return; // restarted or stopped since the clock picked it
        expire();
    }

    std::uint64_t armGeneration() const { return m_armGeneration.load(); }

protected:
    void arm(DurationType interval) override
    {
        QMutexLocker lock(&m_state->mutex);
        // Raised even when the clock is gone, so that a timeout already posted for the previous
        // start is dropped by fire().
        const std::uint64_t generation = ++m_armGeneration;
        m_state->removeLocked(this);
        // A timer started after its clock was destroyed gets no entry and never fires.
        if (!m_state->alive)
            return;
        const std::int64_t intervalTicks = std::max<std::int64_t>(0, interval.count());
        m_state->entries.push_back({this, m_state->steadyTicks.load() + intervalTicks, intervalTicks,
                                    m_state->nextSequence++, generation, 0, isSingleShot()});
    }

    void disarm() override
    {
        QMutexLocker lock(&m_state->mutex);
        // Removing the entry alone would not stop a timeout that is already in the timer's event
        // queue; the new generation does.
        ++m_armGeneration;
        m_state->removeLocked(this);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == FireEvent::eventType()) {
            fire(static_cast<FireEvent*>(event)->armGeneration);
            return true;
        }
        return Timer::event(event);
    }

private:
    std::shared_ptr<ManualClock::State> m_state;
    std::atomic<std::uint64_t> m_armGeneration{0};
};

} // namespace

ManualClock::ManualClock()
    : ManualClock(timestampFromTicks(startOf2026Ticks))
{
}

ManualClock::ManualClock(TimestampType start)
    : ManualClock(start, durationFromTicks(1000 * ticksPerSecond))
{
}

ManualClock::ManualClock(TimestampType start, DurationType steadyStart)
    : m_state(std::make_shared<State>())
{
    m_state->wallTicks = toTicks(start);
    m_state->steadyTicks = toTicks(steadyStart);
}

ManualClock::~ManualClock()
{
    // Timers still alive keep the state; with its entries cleared and alive false, they can be
    // stopped, restarted or deleted without effect.
    QMutexLocker lock(&m_state->mutex);
    m_state->alive = false;
    m_state->entries.clear();
}

TimestampType ManualClock::now() const
{
    return timestampFromTicks(m_state->wallTicks.load());
}

DurationType ManualClock::steadyNow() const
{
    return durationFromTicks(m_state->steadyTicks.load());
}

Timer* ManualClock::createTimer(QObject* parent, TimerPrecision precision) const
{
    return new ManualTimer(*this, m_state, precision, parent);
}

void ManualClock::jump(DurationType duration)
{
    State& state = *m_state;
    QMutexLocker lock(&state.mutex);
    state.moveTo(state.steadyTicks.load() + std::max<std::int64_t>(0, duration.count()));
}

void ManualClock::advance(DurationType duration)
{
    State& state = *m_state;
    // Fixed before any handler runs. A timer started by a handler still fires in this call if it
    // falls due by this moment, the moment itself included.
    const std::int64_t target = state.steadyTicks.load() + std::max<std::int64_t>(0, duration.count());
    std::uint64_t pass = 0;
    {
        QMutexLocker lock(&state.mutex);
        pass = ++state.pass;
    }

    for (;;) {
        ManualTimer* timer = nullptr;
        std::uint64_t generation = 0;
        std::shared_ptr<QSemaphore> done;
        bool elsewhere = false;
        {
            QMutexLocker lock(&state.mutex);
            auto next = state.entries.end();
            for (auto it = state.entries.begin(); it != state.entries.end(); ++it) {
                if (it->dueTicks > target)
                    continue;
                // A zero-interval repeating timer fires once per advance, not for ever.
                if (it->intervalTicks == 0 && it->firedInPass == pass)
                    continue;
                if (next == state.entries.end() || it->dueTicks < next->dueTicks
                    || (it->dueTicks == next->dueTicks && it->sequence < next->sequence))
                    next = it;
            }
            if (next == state.entries.end())
                break;

            state.moveTo(next->dueTicks);
            timer = next->timer;
            generation = next->armGeneration;
            if (next->singleShot) {
                state.entries.erase(next);
            } else {
                // It keeps its place among timers due at the same moment: started after
                // another, it stays a hair behind it in every period.
                next->dueTicks += next->intervalTicks;
                next->firedInPass = pass;
            }
            // Posted under the lock: the timer cannot finish its destructor meanwhile,
            // and an event for a receiver that dies later is dropped with it.
            if (timer->thread() != QThread::currentThread()) {
                elsewhere = true;
                done = std::make_shared<QSemaphore>();
                QCoreApplication::postEvent(timer, new FireEvent(generation, done));
            }
        }

        if (elsewhere) {
            // On a timeout the loop goes on with the next timer; the posted event stays queued and
            // can still fire late.
            if (!done->tryAcquire(1, crossThreadWaitMs))
                qWarning("ManualClock: a timer on another thread did not run within %d ms", crossThreadWaitMs);
            continue;
        }
        // Called without the mutex, as the handler may restart or stop timers, which locks it.
        timer->fire(generation);
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents();
    }

    // Covers the rest of the span after the last timeout: advancing 100 ms over a 30 ms timer
    // stops at 30, 60 and 90, then ends at 100.
    QMutexLocker lock(&state.mutex);
    state.moveTo(target);
}

void ManualClock::setNow(TimestampType now)
{
    // Later moves add to this new value; due times are in steady ticks and stay as they are.
    m_state->wallTicks = toTicks(now);
}

int ManualClock::activeTimerCount() const
{
    QMutexLocker lock(&m_state->mutex);
    return int(m_state->entries.size());
}

int ManualClock::timerCount() const
{
    return m_state->livingTimers.load();
}

std::vector<ManualClock::RunningTimer> ManualClock::runningTimers() const
{
    QMutexLocker lock(&m_state->mutex);
    // Sorts a copy, leaving the shared list as it is.
    std::vector<State::Entry> entries = m_state->entries;
    std::sort(entries.begin(), entries.end(), [](const State::Entry& a, const State::Entry& b) {
        return a.dueTicks != b.dueTicks ? a.dueTicks < b.dueTicks : a.sequence < b.sequence;
    });
    const std::int64_t steady = m_state->steadyTicks.load();
    std::vector<RunningTimer> running;
    running.reserve(entries.size());
    for (const auto& entry : entries) {
        running.push_back({durationFromTicks(entry.intervalTicks),
                           durationFromTicks(std::max<std::int64_t>(0, entry.dueTicks - steady)),
                           entry.timer->precision(), entry.singleShot});
    }
    return running;
}

DurationType ManualClock::timeToNextTimer() const
{
    QMutexLocker lock(&m_state->mutex);
    // Minus one tick means no timer is running, as distinct from 0, which means one is due or
    // overdue.
    if (m_state->entries.empty())
        return DurationType{-1};
    std::int64_t earliest = m_state->entries.front().dueTicks;
    for (const auto& entry : m_state->entries)
        earliest = std::min(earliest, entry.dueTicks);
    return durationFromTicks(std::max<std::int64_t>(0, earliest - m_state->steadyTicks.load()));
}

} // namespace velorin::test
