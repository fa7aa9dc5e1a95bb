#include "sensors/readingbounds.h"

#include <QDebug>

namespace velorin::sensor {

namespace {

const char* nameOf(Reading reading)
{
    switch (reading) {
    case Reading::HeartRate:
        return "heart rate";
    case Reading::Power:
        return "power";
    case Reading::Cadence:
        return "cadence";
    case Reading::PedalBalance:
        return "pedal balance";
    }
    return "reading";
}

} // namespace

int readingBound(Reading reading)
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

bool ReadingGate::admits(Reading reading, int value)
{
    if (value >= 0 && value <= readingBound(reading))
        return true;
    bool& logged = m_refusalLogged.at(std::size_t(reading));
    if (!logged) {
        logged = true;
        qCWarning(m_category).nospace() << "A " << nameOf(reading) << " reading of " << value
                                        << " refused, beyond 0 to " << readingBound(reading)
                                        << "; later ones of this kind are refused without a word";
    }
    return false;
}

} // namespace velorin::sensor
