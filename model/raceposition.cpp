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
    const auto begin = positions.begin();
    const auto n = static_cast<std::ptrdiff_t>(positions.size());
    const TimestampType first = positions.front().timestamp();
    const TimestampType last = positions.back().timestamp();
    if (!(first < t))
        return begin;
    if (last < t)
        return begin + (n - 1);

    // A race asks four times a second of an hour-long history sampled at a nearly even pace,
    // on a thread that slept in between: a bisection touches a dozen entries spread over the
    // history, each a miss of the cache. The entry the times at both ends point to lies on or
    // beside the answer, so the search starts there and widens only as far as it must.
    const double fraction = double((t - first).count()) / double((last - first).count());
    const auto guess = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(fraction * double(n - 1)), 0, n - 1);
    // The answer is the first entry not earlier than t; front is earlier and back is not.
    std::ptrdiff_t low = 0;      // earlier than t
    std::ptrdiff_t high = n - 1; // not earlier than t
    std::ptrdiff_t step = 1;
    if (begin[guess].timestamp() < t) {
        low = guess;
        while (low + step < high && begin[low + step].timestamp() < t) {
            low += step;
            step *= 2;
        }
        high = std::min(high, low + step);
    } else {
        high = guess;
        while (high - step > low && !(begin[high - step].timestamp() < t)) {
            high -= step;
            step *= 2;
        }
        low = std::max(low, high - step);
    }
    const auto notEarlier = std::lower_bound(begin + low + 1, begin + high, t,
                                             [](const RacePosition& p, TimestampType value) {
                                                 return p.timestamp() < value;
                                             });
    return notEarlier->timestamp() == t ? notEarlier : notEarlier - 1;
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
