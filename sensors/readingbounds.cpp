/*
 * Lets a reading through when it lies within the bound of its kind and otherwise refuses it, with
 * a warning for the first refusal of that kind in the gate's lifetime.
 */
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

bool ReadingGate::admits(Reading reading, int value)
{
    if (model::withinReadingBound(reading, value))
        return true;
    // The enum's value is the index into four flags; at() throws for an index beyond them.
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
