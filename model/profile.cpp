#include "model/profile.h"

#include <algorithm>

namespace {

double altitudeFrom(const ProfileEntry& entry, double distance)
{
    return entry.slope * 0.01 * (distance - entry.distance) + entry.altitude;
}

} // namespace

Profile::Profile(int kind, std::vector<ProfileEntry> entries)
    : m_kind(kind), m_entries(std::move(entries))
{
}

double Profile::totalDistance() const
{
    return m_entries.isEmpty() ? 0.0 : m_entries.entries().back().distance;
}

double Profile::altitudeAt(double distance) const
{
    const auto entry = m_entries.entryAt(distance);
    return entry == m_entries.end() ? 0.0 : altitudeFrom(*entry, distance);
}

double Profile::slopeAt(double distance) const
{
    const auto entry = m_entries.entryAt(distance);
    return entry == m_entries.end() ? 0.0 : entry->slope;
}

double Profile::elevationGainBetween(double a, double b) const
{
    if (m_entries.isEmpty())
        return 0.0;
    // The lookup keeps the cursor's entry when the distance equals the next entry's key
    // exactly. For a climb that tie matters: a course starting on a profile point would
    // count the rise of the stretch before it, or one ending on a point would miss its
    // last rise, depending on where the shared cursor happened to stand. Step onto the
    // tied entry so the answer depends on the distances alone.
    const auto settle = [this](auto it, double distance) {
        if (it != m_entries.end() && it + 1 != m_entries.end() && (it + 1)->distance <= distance)
            ++it;
        return it;
    };
    const auto first = settle(m_entries.entryAt(a), a);
    const auto last = settle(m_entries.entryAt(b), b);
    double gain = 0.0;
    for (auto it = first; it < last; ++it) {
        const double rise = (it + 1)->altitude - it->altitude;
        if (rise > 0.0)
            gain += rise;
    }
    return gain;
}

double Profile::totalElevationGain() const
{
    return elevationGainBetween(0.0, totalDistance());
}

Range Profile::altitudeRange(double a, double b) const
{
    if (m_entries.isEmpty())
        return {0.0, 0.0};
    const double total = totalDistance();
    if (a > total) {
        const double altitude = altitudeAt(total);
        return {altitude, altitude};
    }
    if (b < 0.0) {
        const double altitude = altitudeAt(0.0);
        return {altitude, altitude};
    }
    a = std::clamp(a, 0.0, total);
    b = std::clamp(b, 0.0, total);
    const auto f = m_entries.entryAt(a);
    const auto g = m_entries.entryAt(b);
    const double altA = altitudeFrom(*f, a);
    const double altB = altitudeFrom(*g, b);
    double lowest = std::min(altA, altB);
    double highest = std::max(altA, altB);
    for (auto it = f + 1; it <= g; ++it) {
        lowest = std::min(lowest, it->altitude);
        highest = std::max(highest, it->altitude);
    }
    return {lowest, highest};
}
