#pragma once

#include "model/quantities.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <utility>

namespace velorin::model {

// The plain mean of every value added, each with weight one.
class RunningMean {
public:
    void add(double value);
    void reset();
    double mean() const { return m_mean; }
    std::int32_t count() const { return m_count; }

private:
    double m_mean = 0.0;
    std::int32_t m_count = 0;
};

// The mean of the values of the last window, counted per reading, not weighted by time:
// a sensor that sends twice as often counts twice as much.
class TimeWindowAverage {
public:
    explicit TimeWindowAverage(std::int64_t windowMs);

    void add(std::int64_t timeNs, double value);
    // Never negative; 0 for an empty window.
    double average() const;

private:
    const std::int64_t m_windowNs;
    double m_sum = 0.0;
    std::deque<std::pair<std::int64_t, double>> m_values;
};

// The live figure of one quantity: the value on display, smoothed over a window and
// changed at most once per display interval so a dial does not flicker with every
// reading, and the ride and lap averages of every reading.
class Measure : public QObject {
    Q_OBJECT
    Q_PROPERTY(velorin::model::quantities::Quantity quantity READ quantity CONSTANT)
    Q_PROPERTY(double currentValue READ currentValue WRITE setCurrentValue NOTIFY currentValueChanged)
    Q_PROPERTY(double averageValue READ averageValue WRITE setAverageValue NOTIFY averageValueChanged)
    Q_PROPERTY(double lapAverageValue READ lapAverageValue WRITE setLapAverageValue NOTIFY lapAverageValueChanged)

public:
    // What a page gets when it declares a measure of its own.
    explicit Measure(QObject* parent = nullptr);
    Measure(quantities::Quantity quantity, bool averagesDisabled, std::int64_t windowMs,
            std::int64_t displayIntervalMs, QObject* parent = nullptr);

    // Shown until the first reading: the pages read it as "no signal yet".
    static constexpr double noValue = -1.0;

    quantities::Quantity quantity() const { return m_quantity; }
    double currentValue() const { return m_currentValue; }
    double averageValue() const { return m_rideAverage.mean(); }
    double lapAverageValue() const { return m_lapAverage.mean(); }

signals:
    void currentValueChanged(double currentValue);
    void averageValueChanged(double averageValue);
    void lapAverageValueChanged(double lapAverageValue);

public slots:
    // One reading. Values of -1 and below are the rider's "missing" and are ignored, and
    // so are NaN and infinite values.
    void setCurrentValue(double currentValue);
    void resetAverages();
    void resetLapAverage();
    // For averages the owner computes itself; works with averages disabled too.
    void setAverageValue(double averageValue);
    void setLapAverageValue(double lapAverageValue);

private:
    std::int64_t nowNs() const;

    const quantities::Quantity m_quantity;
    const bool m_averagesDisabled;
    double m_currentValue = noValue;
    RunningMean m_rideAverage;
    RunningMean m_lapAverage;
    TimeWindowAverage m_window;
    const std::int64_t m_displayIntervalNs;
    // 0 means "never": the next reading shows at once.
    std::int64_t m_lastDisplayUpdateNs = 0;
};

} // namespace velorin::model
