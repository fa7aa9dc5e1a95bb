/*
 * Keeps the rider's latest values and announces them by signal. A setter writes its field before
 * emitting that field's signal, so a directly connected slot that reads the value back gets the
 * new one. The lap signal is different: it leaves before the new position is stored. Clearing a
 * reading or setting the timestamp emits nothing.
 */
#include "model/cyclist.h"

Cyclist::Cyclist(double userWeight, double bikeWeight, QObject* parent)
    : QObject(parent), m_userWeight(userWeight), m_bikeWeight(bikeWeight),
      m_lastUpdateTimestamp(velorin::util::time::now())
{
}

void Cyclist::setHeartRate(int heartRate)
{
    m_heartRate = heartRate;
    emit heartRateChanged(heartRate);
}

void Cyclist::setCadence(int cadence)
{
    m_cadence = cadence;
    m_cadenceRead = true;
    emit cadenceChanged(cadence);
}

void Cyclist::setPower(int power)
{
    m_power = power;
    m_powerRead = true;
    emit powerChanged(power);
}

void Cyclist::clearPowerReading()
{
    m_powerRead = false;
}

void Cyclist::clearCadenceReading()
{
    m_cadenceRead = false;
}

void Cyclist::setBalance(int leftPercent)
{
    m_pedalBalance = leftPercent;
    emit pedalBalanceChanged(leftPercent);
}

void Cyclist::setLastUpdateTimestamp(velorin::util::time::TimestampType timestamp)
{
    m_lastUpdateTimestamp = timestamp;
}

void Cyclist::setDistanceOnTrack(double distanceOnTrack)
{
    if (distanceOnTrack < m_distanceOnTrack) {
        ++m_lapsDone;
        // Sent while distanceOnTrack() still returns the old position: going from 4990 to 5, a
        // direct listener sees one more lap but still 4990.
        emit startFinishPassed(m_lapsDone);
    }
    m_distanceOnTrack = distanceOnTrack;
    emit distanceOnTrackChanged(distanceOnTrack);
}

void Cyclist::resetDistanceOnTrack(double startDistance)
{
    // Goes through the setter, so a reset from 300 to 0 also counts a lap; one to the current
    // position or ahead does not.
    setDistanceOnTrack(startDistance);
}

void Cyclist::increaseDistanceTravelled(double deltaMeters)
{
    m_distanceTravelled = deltaMeters + m_distanceTravelled;
    emit distanceTravelledChanged(m_distanceTravelled);
    m_distanceInRide = deltaMeters + m_distanceInRide;
    emit distanceInRideChanged(m_distanceInRide);
}

void Cyclist::resetDistanceInRideToZero()
{
    m_distanceInRide = 0.0;
    emit distanceInRideChanged(0.0);
}

void Cyclist::setAltitude(double altitude)
{
    m_altitude = altitude;
    emit altitudeChanged(altitude);
}

void Cyclist::setSpeed(double speed)
{
    m_speed = speed;
    emit speedChanged(speed);
}

void Cyclist::setGeoPosition(const GeoPosition& position)
{
    m_geoPosition = position;
    emit geoPositionChanged(m_geoPosition);
}

#include "moc_cyclist.cpp"
