#pragma once

#include "core/clock.h"
#include "model/readingbounds.h"
#include "model/workoutmessage.h"

#include <QList>
#include <QMetaType>

#include <cstdint>

namespace velorin::model {

// What a workout may ask of a rider. A power in watts up to the most the program takes from
// any rider; a share of FTP up to that power at the lowest FTP a rider has (8192 %), far
// beyond any real workout, and still no trainer is asked for more than the watts' bound. A
// slope as steep as a trainer can be told, the 200 % either way of an ANT+ FE-C grade. A
// cadence up to the highest the program takes from a crank. No power lies below 0.
inline constexpr double highestTargetWatts = readingBound(Reading::Power);
inline constexpr double highestTargetShareOfFtp = highestTargetWatts / lowestFtp;
inline constexpr double steepestTargetSlope = 200.0;
inline constexpr int highestTargetCadence = readingBound(Reading::Cadence);

// One interval of a workout: a steady power, a ramp between two powers, or a slope.
// Powers are fractions of FTP (1.0 = FTP) when powerRelativeToFtp() is non-zero,
// watts otherwise.
class Interval {
public:
    enum Type : std::int32_t { STEADY_POWER = 0, RAMP = 1, SLOPE = 2 };

    // The trainer target of one moment: a power in whole watts, or a slope in percent.
    struct Effort {
        std::int32_t isSlope = 0;
        double value = 0.0;
        std::int32_t cadence = 0;

        friend bool operator==(const Effort&, const Effort&) = default;
    };

    Interval() = default;
    Interval(Type type, std::int32_t powerRelativeToFtp, std::int64_t duration, double startPower,
             double endPower, double slope, std::int32_t cadence, QList<WorkoutMessage> messages = {});

    static Interval steadyPower(std::int64_t duration, double power, std::int32_t powerRelativeToFtp,
                                std::int32_t cadence, QList<WorkoutMessage> messages = {});
    static Interval ramp(std::int64_t duration, double startPower, double endPower,
                         std::int32_t powerRelativeToFtp, std::int32_t cadence,
                         QList<WorkoutMessage> messages = {});
    static Interval slopeInterval(std::int64_t duration, double slope, std::int32_t cadence,
                                  QList<WorkoutMessage> messages = {});

    Type type() const { return m_type; }
    std::int32_t powerRelativeToFtp() const { return m_powerRelativeToFtp; }
    std::int64_t duration() const { return m_duration; }
    double startPower() const { return m_startPower; }
    double endPower() const { return m_endPower; }
    double slope() const { return m_slope; }
    std::int32_t cadence() const { return m_cadence; }
    bool hasCadence() const { return m_cadence > 0; }
    const QList<WorkoutMessage>& messages() const { return m_messages; }

    Interval withMessages(QList<WorkoutMessage> messages) const;

    // The target at elapsed time since the start of this interval, for an FTP in watts.
    // A ramp holds its end power once it is over. A power target lies at most at
    // highestTargetWatts whatever the FTP, as the trainer is asked for it.
    Effort effortAt(util::time::DurationType elapsed, int ftp) const;

    // Cadence and messages take no part: a reloaded workout whose texts changed is the
    // same workout to ride.
    friend bool operator==(const Interval& a, const Interval& b);

private:
    Type m_type = STEADY_POWER;
    std::int32_t m_powerRelativeToFtp = 0;
    std::int64_t m_duration = 0;
    double m_startPower = 0.0;
    double m_endPower = 0.0;
    double m_slope = 0.0;
    std::int32_t m_cadence = 0;
    QList<WorkoutMessage> m_messages;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::Interval)
