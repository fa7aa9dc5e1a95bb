/*
 * Describes one moment of a ride as a plain value that can be copied and carried in a QVariant. It
 * holds two times: the timestamp, read from the clock at construction, and the time in the ride,
 * which starts at 0 and alone decides equality. The remaining fields keep their defaults until a
 * setter changes them.
 */
#pragma once

#include "core/clock.h"
#include "model/geoposition.h"

#include <QMetaType>

#include <cstdint>

namespace velorin::model {

// A snapshot of the rider, one a second.
class ActivitySample {
public:
    // Unscoped, so a value passes to setType(int) without a cast. The field is a plain int and
    // setType checks nothing, so type() may return a number outside this list.
    enum Type {
        WARMING_UP = 0,
        RIDING = 1,
        COOLING_DOWN = 2,
        // Taken while the ride stands still; shown to listeners, never recorded.
        OTHER = 3,
    };

    ActivitySample();
    static ActivitySample atTime(std::int64_t milliseconds);

    util::time::TimestampType timestamp() const { return m_timestamp; }
    std::int64_t timeMs() const { return m_timeMs; }
    int type() const { return m_type; }
    int cadence() const { return m_cadence; }
    int heartRate() const { return m_heartRate; }
    int power() const { return m_power; }
    int pedalBalance() const { return m_pedalBalance; }
    double altitude() const { return m_altitude; }
    double distanceTravelled() const { return m_distanceTravelled; }
    double distanceOnTrack() const { return m_distanceOnTrack; }
    double speed() const { return m_speed; }
    // The reference points into the sample; copy the position if it must outlive it.
    const GeoPosition& geoPosition() const { return m_geoPosition; }
    int lapsDone() const { return m_lapsDone; }

    ActivitySample& setTimestamp(util::time::TimestampType timestamp);
    ActivitySample& setTimeMs(std::int64_t timeMs);
    ActivitySample& setType(int type);
    ActivitySample& setCadence(int cadence);
    ActivitySample& setHeartRate(int heartRate);
    ActivitySample& setPower(int power);
    ActivitySample& setPedalBalance(int pedalBalance);
    ActivitySample& setAltitude(double altitude);
    ActivitySample& setDistanceTravelled(double distanceTravelled);
    ActivitySample& setDistanceOnTrack(double distanceOnTrack);
    ActivitySample& setSpeed(double speed);
    ActivitySample& setGeoPosition(const GeoPosition& geoPosition);
    ActivitySample& setLapsDone(int lapsDone);

    // Samples are the same when they were taken at the same moment of the ride; the file
    // relies on this to drop a repeated sample.
    friend bool operator==(const ActivitySample& a, const ActivitySample& b) { return a.m_timeMs == b.m_timeMs; }
    friend bool operator!=(const ActivitySample& a, const ActivitySample& b) { return !(a == b); }

private:
    util::time::TimestampType m_timestamp;
    std::int64_t m_timeMs = 0;
    int m_type = RIDING;
    int m_cadence = 0;
    int m_heartRate = 0;
    int m_power = 0;
    // Starts at -1, not 0, so an unset balance can be told from a stored 0.
    int m_pedalBalance = -1;
    double m_altitude = 0.0;
    double m_distanceTravelled = 0.0;
    double m_distanceOnTrack = 0.0;
    double m_speed = 0.0;
    GeoPosition m_geoPosition;
    int m_lapsDone = 0;
};

} // namespace velorin::model

// Must stand outside the namespace with the full type name, and needs the public default
// constructor.
Q_DECLARE_METATYPE(velorin::model::ActivitySample)
