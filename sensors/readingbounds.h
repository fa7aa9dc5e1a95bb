#pragma once

#include "model/readingbounds.h"

#include <QLoggingCategory>

#include <array>

namespace velorin::sensor {

// What a sensor hub passes on of what its radio hears: the rider's readings within their
// bounds, the same for every radio.
using model::Reading;
using model::readingBound;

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
