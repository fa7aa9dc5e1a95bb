#pragma once

#include "core/clock.h"
#include "model/geoposition.h"

#include <QObject>

// The one rider of a ride: the weights that make up the simulated mass, the latest sensor
// values and the simulated movement. The simulation is its only writer during a ride; the
// metrics, the sampler, the race and the ride view follow its signals. Every setter emits,
// also when the value did not change, so listeners see one signal per write.
class Cyclist : public QObject {
    Q_OBJECT

public:
    static constexpr int noValue = -1;

    Cyclist(double userWeight, double bikeWeight, QObject* parent = nullptr);

    double userWeight() const { return m_userWeight; }
    double bikeWeight() const { return m_bikeWeight; }
    double totalMass() const { return m_bikeWeight + m_userWeight; }
    int heartRate() const { return m_heartRate; }
    int cadence() const { return m_cadence; }
    int power() const { return m_power; }
    // What a recording holds: the reading, or noValue while the sensor has given none (before
    // its first reading, and from its loss until it reports again). power() and cadence()
    // meanwhile hold what the ride goes on with.
    int recordedPower() const { return m_powerRead ? m_power : noValue; }
    int recordedCadence() const { return m_cadenceRead ? m_cadence : noValue; }
    int pedalBalance() const { return m_pedalBalance; }
    double speed() const { return m_speed; }
    // Position on the route from its start; wraps back on every lap of a loop.
    double distanceOnTrack() const { return m_distanceOnTrack; }
    // Everything ridden, warm-up and cool-down included; never reset.
    double distanceTravelled() const { return m_distanceTravelled; }
    // Ridden since the warm-up ended.
    double distanceInRide() const { return m_distanceInRide; }
    double altitude() const { return m_altitude; }
    GeoPosition geoPosition() const { return m_geoPosition; }
    int lapsDone() const { return m_lapsDone; }
    velorin::util::time::TimestampType lastUpdateTimestamp() const { return m_lastUpdateTimestamp; }

signals:
    void heartRateChanged(int heartRate);
    void cadenceChanged(int cadence);
    void powerChanged(int power);
    void pedalBalanceChanged(int leftPercent);
    void speedChanged(double speed);
    void distanceOnTrackChanged(double distanceOnTrack);
    void distanceTravelledChanged(double distanceTravelled);
    void distanceInRideChanged(double distanceOnRide);
    void altitudeChanged(double altitude);
    void geoPositionChanged(const GeoPosition& geoPosition);
    void startFinishPassed(int nrOfLapsDone);

public slots:
    void setHeartRate(int heartRate);
    void setCadence(int cadence);
    void setPower(int power);
    void setBalance(int leftPercent);
    // The sensor of the reading is gone; the value last set stays for the ride.
    void clearPowerReading();
    void clearCadenceReading();
    void setLastUpdateTimestamp(velorin::util::time::TimestampType timestamp);
    // A position behind the current one counts a lap, whatever the reason.
    void setDistanceOnTrack(double distanceOnTrack);
    void resetDistanceOnTrack(double startDistance);
    void increaseDistanceTravelled(double deltaMeters);
    void resetDistanceInRideToZero();
    void setAltitude(double altitude);
    void setSpeed(double speed);
    void setGeoPosition(const GeoPosition& position);

private:
    const double m_userWeight;
    const double m_bikeWeight;
    int m_heartRate = noValue;
    int m_cadence = noValue;
    int m_power = 0;
    bool m_powerRead = false;
    bool m_cadenceRead = false;
    int m_pedalBalance = noValue;
    double m_speed = 0.0;
    double m_distanceOnTrack = 0.0;
    double m_distanceTravelled = 0.0;
    double m_distanceInRide = 0.0;
    double m_altitude = 0.0;
    GeoPosition m_geoPosition;
    int m_lapsDone = 0;
    velorin::util::time::TimestampType m_lastUpdateTimestamp;
};
