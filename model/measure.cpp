/*
 * Smooths a stream of sensor readings into a display value and keeps ride and lap means beside it.
 * Every accepted reading goes into the window and, unless averages are disabled, into both means,
 * but signals go out only when the display interval has passed. Times come from the steady clock
 * in nanoseconds, so a change of the wall clock does not disturb the window.
 */
#include "model/measure.h"

#include "core/clock.h"

#include <cmath>

namespace velorin::model {

namespace {

constexpr std::int64_t nanosecondsPerMillisecond = 1'000'000;
constexpr std::int64_t nanosecondsPerTick = 100;

} // namespace

void RunningMean::add(double value)
{
    ++m_count;
    // Updates the mean without keeping a sum: 100, 200, 300 give 100, then 100 + 100 / 2 = 150,
    // then 150 + 150 / 3 = 200.
    m_mean = m_count == 1 ? value : m_mean + (value - m_mean) / m_count;
}

void RunningMean::reset()
{
    m_mean = 0.0;
    m_count = 0;
}

TimeWindowAverage::TimeWindowAverage(std::int64_t windowMs) : m_windowNs(windowMs * nanosecondsPerMillisecond) {}

void TimeWindowAverage::add(std::int64_t timeNs, double value)
{
    // Only the front is checked, so readings must arrive in time order. One exactly as old as the
    // window still counts.
    while (!m_values.empty() && m_values.front().first < timeNs - m_windowNs) {
        m_sum -= m_values.front().second;
        m_values.pop_front();
    }
    m_values.emplace_back(timeNs, value);
    m_sum += value;
}

double TimeWindowAverage::average() const
{
    if (m_values.empty())
        return 0.0;
    const double average = m_sum / static_cast<double>(m_values.size());
    // Adding and subtracting doubles can leave the sum a hair below zero when the true mean is 0;
    // that shows as 0.
    return average > 0.0 ? average : 0.0;
}

Measure::Measure(QObject* parent) : Measure(quantities::Quantity::None, false, 1000, 1000, parent) {}

Measure::Measure(quantities::Quantity quantity, bool averagesDisabled, std::int64_t windowMs,
                 std::int64_t displayIntervalMs, QObject* parent)
    : QObject(parent), m_quantity(quantity), m_averagesDisabled(averagesDisabled), m_window(windowMs),
      m_displayIntervalNs(displayIntervalMs * nanosecondsPerMillisecond)
{
}

std::int64_t Measure::nowNs() const
{
    return util::time::toTicks(util::time::steadyNow()) * nanosecondsPerTick;
}

void Measure::setCurrentValue(double currentValue)
{
    // An infinite reading would leave the window's sum and the averages infinite or NaN
    // for the rest of the ride; NaN compares false with everything.
    if (!std::isfinite(currentValue) || !(currentValue > noValue))
        return;

    const std::int64_t now = nowNs();
    m_window.add(now, currentValue);
    if (!m_averagesDisabled) {
        m_rideAverage.add(currentValue);
        m_lapAverage.add(currentValue);
    }
    // The interval must be exceeded, not just reached: at 1000 ms, a value shown at 5000 ms holds
    // through a reading at 6000 ms and changes with one at 6001 ms.
    if (m_lastDisplayUpdateNs != 0 && m_lastDisplayUpdateNs + m_displayIntervalNs >= now)
        return;

    m_currentValue = m_window.average();
    m_lastDisplayUpdateNs = now;
    emit currentValueChanged(m_currentValue);
    if (!m_averagesDisabled) {
        emit averageValueChanged(m_rideAverage.mean());
        emit lapAverageValueChanged(m_lapAverage.mean());
    }
}

void Measure::resetAverages()
{
    m_rideAverage.reset();
    m_lapAverage.reset();
    if (!m_averagesDisabled)
        m_lastDisplayUpdateNs = 0;
}

void Measure::resetLapAverage()
{
    m_lapAverage.reset();
    if (!m_averagesDisabled)
        m_lastDisplayUpdateNs = 0;
}

void Measure::setAverageValue(double averageValue)
{
    // The given value then weighs as a single reading: after 200 is set, an averaged reading of
    // 100 makes the mean 150.
    m_rideAverage.reset();
    m_rideAverage.add(averageValue);
    emit averageValueChanged(averageValue);
}

void Measure::setLapAverageValue(double lapAverageValue)
{
    m_lapAverage.reset();
    m_lapAverage.add(lapAverageValue);
    emit lapAverageValueChanged(lapAverageValue);
}

} // namespace velorin::model

#include "moc_measure.cpp"
