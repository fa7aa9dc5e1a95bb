#pragma once

#include "core/clock.h"
#include "model/competitor.h"
#include "model/geoposition.h"

#include <QMetaType>

#include <cstdint>
#include <vector>

namespace velorin::model {

// Where a competitor was on the course at one moment. A default-constructed position is not
// valid and stands for "no position": every lookup that finds nothing returns it.
class RacePosition {
public:
    RacePosition() = default;
    RacePosition(util::time::TimestampType timestamp, double distance, double altitude, std::int32_t power,
                 double speed, const GeoPosition& geoPosition);

    util::time::TimestampType timestamp() const { return m_timestamp; }
    bool isValid() const { return m_valid; }
    double distance() const { return m_distance; }   // metres along the route
    double altitude() const { return m_altitude; }   // metres
    std::int32_t power() const { return m_power; }   // watts
    double speed() const { return m_speed; }         // m/s
    const GeoPosition& geoPosition() const { return m_geoPosition; }

    RacePosition withDistance(double distance) const;
    RacePosition withTimestamp(util::time::TimestampType timestamp) const;

    // Distance, altitude and track position linear between a and b at fraction f; power and
    // speed stay a's, since a rider's effort between two samples is the earlier sample's.
    static RacePosition interpolate(const RacePosition& a, const RacePosition& b, double fraction,
                                    util::time::DurationType offset);
    // a before a's time or when b is missing, b after b's time, else linear with time stamp t.
    static RacePosition interpolateAtTime(const RacePosition& a, const RacePosition& b,
                                          util::time::TimestampType t);
    // a before a's distance or when b is missing, b beyond b's distance, else linear; the
    // time stamp moves in whole milliseconds.
    static RacePosition interpolateAtDistance(const RacePosition& a, const RacePosition& b, double x);

    // Distances, altitude and speed to twelve significant digits; the valid flag is no part
    // of a position's identity.
    friend bool operator==(const RacePosition& a, const RacePosition& b);
    friend bool operator!=(const RacePosition& a, const RacePosition& b) { return !(a == b); }

private:
    util::time::TimestampType m_timestamp{};
    bool m_valid = false;
    double m_distance = 0.0;
    double m_altitude = 0.0;
    std::int32_t m_power = 0;
    double m_speed = 0.0;
    GeoPosition m_geoPosition;
};

// A competitor's history: ordered by time, distances not decreasing within one lap.
using RacePositions = std::vector<RacePosition>;

struct CompetitorRacePosition {
    Competitor competitor;
    RacePosition racePosition;
};

// The last position whose time stamp is not after t; the first when t lies before the whole
// list; end() for an empty list.
RacePositions::const_iterator findRacePositionAtOrBefore(const RacePositions& positions,
                                                         util::time::TimestampType t);

// The position at distance x over [first, last): the first position when x lies before it,
// the last when x lies at or beyond it, else interpolated between the latest position not
// beyond x and the one after it. An empty range gives the invalid position.
RacePosition positionAtDistance(RacePositions::const_iterator first, RacePositions::const_iterator last,
                                double x);
RacePosition positionAtDistance(const RacePositions& positions, double x);

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::RacePosition)
Q_DECLARE_METATYPE(velorin::model::CompetitorRacePosition)
