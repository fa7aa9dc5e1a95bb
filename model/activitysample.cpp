/*
 * Builds and fills ride samples. A new sample takes its timestamp from the clock, and the setters
 * then overwrite one field each and return the sample itself, so a caller can chain them in any
 * order. Values are stored as given, with no range check.
 */
#include "model/activitysample.h"

namespace velorin::model {

ActivitySample::ActivitySample() : m_timestamp(util::time::now()) {}

// The timestamp stays the moment of the call, since the argument goes to the ride time alone. As
// equality looks just at that time, atTime(5000) equals a full sample taken at 5000 ms and can
// serve as a search key.
ActivitySample ActivitySample::atTime(std::int64_t milliseconds)
{
    ActivitySample sample;
    sample.m_timeMs = milliseconds;
    return sample;
}

ActivitySample& ActivitySample::setTimestamp(util::time::TimestampType timestamp)
{
    m_timestamp = timestamp;
    return *this;
}

ActivitySample& ActivitySample::setTimeMs(std::int64_t timeMs)
{
    m_timeMs = timeMs;
    return *this;
}

ActivitySample& ActivitySample::setType(int type)
{
    m_type = type;
    return *this;
}

ActivitySample& ActivitySample::setCadence(int cadence)
{
    m_cadence = cadence;
    return *this;
}

ActivitySample& ActivitySample::setHeartRate(int heartRate)
{
    m_heartRate = heartRate;
    return *this;
}

ActivitySample& ActivitySample::setPower(int power)
{
    m_power = power;
    return *this;
}

ActivitySample& ActivitySample::setPedalBalance(int pedalBalance)
{
    m_pedalBalance = pedalBalance;
    return *this;
}

ActivitySample& ActivitySample::setAltitude(double altitude)
{
    m_altitude = altitude;
    return *this;
}

ActivitySample& ActivitySample::setDistanceTravelled(double distanceTravelled)
{
    m_distanceTravelled = distanceTravelled;
    return *this;
}

ActivitySample& ActivitySample::setDistanceOnTrack(double distanceOnTrack)
{
    m_distanceOnTrack = distanceOnTrack;
    return *this;
}

ActivitySample& ActivitySample::setSpeed(double speed)
{
    m_speed = speed;
    return *this;
}

ActivitySample& ActivitySample::setGeoPosition(const GeoPosition& geoPosition)
{
    m_geoPosition = geoPosition;
    return *this;
}

ActivitySample& ActivitySample::setLapsDone(int lapsDone)
{
    m_lapsDone = lapsDone;
    return *this;
}

} // namespace velorin::model
