#pragma once

namespace velorin::model {

// The readings the program takes of a rider, one rule for every source (either radio, a
// recorded ride read back): each from 0 to its bound. A device or file may hold whatever its
// field holds (an ANT+ power meter up to 65,535 W, a trainer 4,095 W, a text any number);
// no rider, crank or heart goes beyond these.
enum class Reading { HeartRate, Power, Cadence, PedalBalance };

// The highest reading of the kind that is taken: 256 bpm, 2048 W, 256 rpm, 100 %.
constexpr int readingBound(Reading reading)
{
    switch (reading) {
    case Reading::HeartRate:
    case Reading::Cadence:
        return 256;
    case Reading::Power:
        return 2048;
    case Reading::PedalBalance:
        return 100;
    }
    return 0;
}

constexpr bool withinReadingBound(Reading reading, int value)
{
    return value >= 0 && value <= readingBound(reading);
}

// The FTP a rider can have, in watts, as the rider's own is entered in the settings.
inline constexpr int lowestFtp = 25;
inline constexpr int highestFtp = 700;

} // namespace velorin::model
