#include "model/raceposition.h"

#include "model/fuzzycompare.h"

#include <algorithm>

namespace velorin::model {

using util::time::DurationType;
using util::time::TimestampType;

namespace {

double millisecondsBetween(TimestampType from, TimestampType to)
{
    return static_cast<double>((to - from).count()) / static_cast<double>(util::time::ticksPerMillisecond);
}

} // namespace

RacePosition::RacePosition(TimestampType timestamp, double distance, double altitude, std::int32_t power,
                           double speed, const GeoPosition& geoPosition)
    : m_timestamp(timestamp), m_valid(true), m_distance(distance), m_altitude(altitude), m_power(power),
      m_speed(speed), m_geoPosition(geoPosition)
{
}

RacePosition RacePosition::withDistance(double distance) const
{
    RacePosition copy = *this;
    copy.m_distance = distance;
    return copy;
}

RacePosition RacePosition::withTimestamp(TimestampType timestamp) const
{
    RacePosition copy = *this;
    copy.m_timestamp = timestamp;
    return copy;
}

RacePosition RacePosition::interpolate(const RacePosition& a, const RacePosition& b, double fraction,
                                       DurationType offset)
{
    const double distance = a.m_distance + (b.m_distance - a.m_distance) * fraction;
    const double altitude = a.m_altitude + (b.m_altitude - a.m_altitude) * fraction;
    const GeoPosition geo = GeoPosition::interpolate(a.m_geoPosition, b.m_geoPosition, distance,
                                                     GeoPosition::noBearing, GeoPosition::noBearing);
    return RacePosition(a.m_timestamp + offset, distance, altitude, a.m_power, a.m_speed, geo);
}

RacePosition RacePosition::interpolateAtTime(const RacePosition& a, const RacePosition& b, TimestampType t)
{
    if (t < a.m_timestamp || !b.m_valid)
        return a;
    if (b.m_timestamp < t)
        return b;
    // Two positions with one time stamp (rare, but thinning can leave them) have no
    // fraction between them; the earlier entry stands for that moment.
    const double span = millisecondsBetween(a.m_timestamp, b.m_timestamp);
    const double fraction = span > 0.0 ? millisecondsBetween(a.m_timestamp, t) / span : 0.0;
    return interpolate(a, b, fraction, t - a.m_timestamp);
}

RacePosition RacePosition::interpolateAtDistance(const RacePosition& a, const RacePosition& b, double x)
{
    if (a.m_distance > x || !b.m_valid)
        return a;
    if (x > b.m_distance)
        return b;
    const double span = b.m_distance - a.m_distance;
    const double fraction = span > 0.0 ? (x - a.m_distance) / span : 0.0;
    // The display and the ranking compare these times in whole milliseconds.
    const auto offsetMs = static_cast<std::int64_t>(millisecondsBetween(a.m_timestamp, b.m_timestamp) * fraction);
    return interpolate(a, b, fraction, util::time::fromMilliseconds(offsetMs));
}

bool operator==(const RacePosition& a, const RacePosition& b)
{
    return a.m_timestamp == b.m_timestamp && a.m_power == b.m_power && a.m_geoPosition == b.m_geoPosition
        && fuzzyEqual(a.m_distance, b.m_distance) && fuzzyEqual(a.m_altitude, b.m_altitude)
        && fuzzyEqual(a.m_speed, b.m_speed);
}

RacePositions::const_iterator findRacePositionAtOrBefore(const RacePositions& positions, TimestampType t)
{
    if (positions.empty())
        return positions.end();
    const auto notEarlier = std::lower_bound(positions.begin(), positions.end(), t,
                                             [](const RacePosition& p, TimestampType value) {
                                                 return p.timestamp() < value;
                                             });
    if (notEarlier != positions.end() && notEarlier->timestamp() == t)
        return notEarlier;
    if (notEarlier == positions.begin())
        return notEarlier;
    return notEarlier - 1;
}

RacePosition positionAtDistance(RacePositions::const_iterator first, RacePositions::const_iterator last, double x)
{
    if (first == last)
        return RacePosition();

    // The first position beyond x, by bisection written out: the loop's histories restart
    // at 0 every lap, and a search over a range that is not sorted must still stay in it.
    auto low = first;
    auto count = last - first;
    while (count > 0) {
        const auto half = count / 2;
        const auto middle = low + half;
        if (!(middle->distance() > x)) {
            low = middle + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    if (low == first)
        return *first;
    const auto found = low - 1;
    if (found + 1 == last)
        return *found;
    return RacePosition::interpolateAtDistance(*found, *(found + 1), x);
}

RacePosition positionAtDistance(const RacePositions& positions, double x)
{
    return positionAtDistance(positions.begin(), positions.end(), x);
}

} // namespace velorin::model
