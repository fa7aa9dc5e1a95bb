#include "core/clock.h"

#include <QTimer>

#include <atomic>
#include <cmath>
#include <limits>

namespace velorin::util::time {

namespace {

// A clock timer on a QTimer of the platform. QTimer counts whole milliseconds, so
// an interval is rounded up: a rule never fires before its time.
class SystemTimer final : public Timer {
public:
    SystemTimer(const Clock& clock, TimerPrecision precision, QObject* parent)
        : Timer(clock, precision, parent)
        , m_timer(new QTimer(this))
    {
        m_timer->setTimerType(precision == TimerPrecision::Precise ? Qt::PreciseTimer : Qt::CoarseTimer);
        connect(m_timer, &QTimer::timeout, this, [this] {
            if (isSingleShot())
                m_timer->stop();
            expire();
        });
    }

protected:
    void arm(DurationType interval) override
    {
        const std::int64_t ticks = std::max<std::int64_t>(0, interval.count());
        const std::int64_t ms = (ticks + ticksPerMillisecond - 1) / ticksPerMillisecond;
        m_timer->start(int(std::min<std::int64_t>(ms, std::numeric_limits<int>::max())));
    }
    void disarm() override { m_timer->stop(); }

private:
    QTimer* m_timer;
};

class SystemClock final : public Clock {
public:
    Timer* createTimer(QObject* parent, TimerPrecision precision) const override
    {
        return new SystemTimer(*this, precision, parent);
    }
    TimestampType now() const override
    {
        return std::chrono::time_point_cast<DurationType>(std::chrono::system_clock::now());
    }
    DurationType steadyNow() const override
    {
        return std::chrono::duration_cast<DurationType>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

const SystemClock theSystemClock;
std::atomic<const Clock*> installedClock{&theSystemClock};

} // namespace

QDateTime toDateTime(TimestampType timestamp)
{
    return QDateTime::fromMSecsSinceEpoch(toMilliseconds(timestamp.time_since_epoch()), Qt::UTC);
}

QDate localDate(TimestampType timestamp)
{
    return toDateTime(timestamp).toLocalTime().date();
}

TimestampType fromDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return TimestampType{};
    return timestampFromTicks(dateTime.toMSecsSinceEpoch() * ticksPerMillisecond);
}

Timer::Timer(const Clock& clock, TimerPrecision precision, QObject* parent)
    : QObject(parent)
    , m_clock(&clock)
    , m_precision(precision)
{
}

Timer::~Timer() = default;

void Timer::setInterval(DurationType interval)
{
    m_interval = std::max(interval, DurationType::zero());
    if (m_active)
        start();
}

DurationType Timer::remainingTime() const
{
    if (!m_active)
        return DurationType::zero();
    return std::max(m_due - m_clock->steadyNow(), DurationType::zero());
}

void Timer::start()
{
    if (m_active)
        disarm();
    m_active = true;
    m_due = m_clock->steadyNow() + m_interval;
    arm(m_interval);
}

void Timer::start(DurationType interval)
{
    m_interval = std::max(interval, DurationType::zero());
    start();
}

void Timer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    disarm();
}

void Timer::expire()
{
    if (!m_active)
        return;
    if (m_singleShot)
        m_active = false;
    else
        m_due = m_clock->steadyNow() + m_interval;
    emit timeout();
}

void Clock::singleShot(DurationType delay, QObject* context, std::function<void()> function,
                       TimerPrecision precision) const
{
    if (!context || !function)
        return;
    Timer* timer = createTimer(context, precision);
    timer->setSingleShot(true);
    QObject::connect(timer, &Timer::timeout, context, [timer, function = std::move(function)] {
        timer->deleteLater();
        function();
    });
    timer->start(delay);
}

const Clock& systemClock()
{
    return theSystemClock;
}

const Clock& currentClock()
{
    return *installedClock.load(std::memory_order_acquire);
}

ClockOverride::ClockOverride(const Clock& clock)
    : m_previous(installedClock.exchange(&clock, std::memory_order_acq_rel))
{
}

ClockOverride::~ClockOverride()
{
    installedClock.store(m_previous, std::memory_order_release);
}

} // namespace velorin::util::time

#include "moc_clock.cpp"
