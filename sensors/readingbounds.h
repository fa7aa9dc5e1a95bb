#pragma once

#include <QLoggingCategory>

#include <array>

namespace velorin::sensor {

// The readings a sensor hub passes on, one rule for every radio: each from 0 to its bound.
// A device may send whatever its field holds (an ANT+ power meter up to 65,535 W, a trainer
// 4,095 W); no rider, crank or heart goes beyond these.
enum class Reading { HeartRate, Power, Cadence, PedalBalance };

// The highest reading of the kind that is passed on: 256 bpm, 2048 W, 256 rpm, 100 %.
int readingBound(Reading reading);

// Refuses the readings outside their bounds. A device that sends a wild value sends it
// several times a second: the first refusal of each kind is logged, the later ones not.
class ReadingGate {
public:
    using Category = const QLoggingCategory& (*)();

    explicit ReadingGate(Category category) : m_category(category) {}

    bool admits(Reading reading, int value);

private:
    Category m_category;
    std::array<bool, 4> m_refusalLogged{};
};

} // namespace velorin::sensor
