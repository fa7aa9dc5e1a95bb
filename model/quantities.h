#pragma once

#include "model/fuzzycompare.h"

#include <QObject>
#include <QString>

class QDebug;

namespace velorin::model::quantities {
Q_NAMESPACE

// What a figure on the ride screen measures; the unit texts and the dials key off it.
enum class Quantity {
    None = 0,
    Altitude = 1,
    Distance = 2,
    Speed = 3,
    Power = 4,
    HeartRate = 5,
    Cadence = 6,
    Grade = 7,
    Weight = 8,
    FramesPerSecond = 9,
    Float = 10,
};
Q_ENUM_NS(Quantity)

} // namespace velorin::model::quantities

// A closed span of values, lowest first: the distance (metres along the route) and altitude
// (metres) intervals the profile painters scale their drawing by. The default is the invalid
// range (-1, -1). Equality is fuzzy, to twelve significant digits, so a range computed twice
// along different paths still compares equal; 0 equals only 0.
struct Range {
    constexpr Range() = default;
    constexpr Range(double minimum, double maximum) : m_minimum(minimum), m_maximum(maximum) {}

    constexpr double minimum() const { return m_minimum; }
    constexpr double maximum() const { return m_maximum; }
    constexpr double length() const { return m_maximum - m_minimum; }

    constexpr Range extendedBelow(double amount) const { return {m_minimum - amount, m_maximum}; }
    constexpr Range extendedAbove(double amount) const { return {m_minimum, m_maximum + amount}; }

    friend bool operator==(const Range& a, const Range& b)
    {
        return velorin::model::fuzzyEqual(a.m_minimum, b.m_minimum) && velorin::model::fuzzyEqual(a.m_maximum, b.m_maximum);
    }

private:
    double m_minimum = -1.0;
    double m_maximum = -1.0;
};

// Written as [minimum, maximum), as in [0, 1200).
QDebug operator<<(QDebug debug, const Range& range);

// The catalogue's difficulty score in five steps of 360 points each, 0 the easiest.
constexpr int difficultyLevelForScore(int score)
{
    if (score <= 360)
        return 0;
    if (score <= 720)
        return 1;
    if (score <= 1080)
        return 2;
    if (score <= 1440)
        return 3;
    return 4;
}

// The names and colours ("#rrggbb") of the five difficulty levels, for the route lists and
// details; not translated. A level outside 0 to 4 has the empty text.
QString difficultyName(int level);
QString difficultyColor(int level);
