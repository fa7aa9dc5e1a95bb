#pragma once

#include "dadozarev/ridescreen/ridewrapper.h"
#include "model/profile.h"

#include <QObject>
#include <QPointer>

namespace velorin::dadozarev {

// The airbrake position (1 to 10) a Wattbike rider sets for the road ahead: the mean
// grade of the next 100 m in percent, within the lever's range. The page asks for a new
// value every few seconds with the rider's distance.
class WattBikeIndicator : public QObject {
    Q_OBJECT
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(velorin::dadozarev::RideWrapper* ride READ ride WRITE setRide)
    Q_PROPERTY(double riderDistance READ riderDistance WRITE setRiderDistance)

public:
    explicit WattBikeIndicator(QObject* parent = nullptr);

    int value() const { return m_value; }
    RideWrapper* ride() const { return m_ride; }
    double riderDistance() const { return m_riderDistance; }

signals:
    void valueChanged(int value);

public slots:
    // Takes a copy of the ride's profile (none without a ride); the value waits for the
    // next update.
    void setRide(velorin::dadozarev::RideWrapper* ride);
    void setRiderDistance(double distance);
    void updateValue();

private:
    int m_value = 1;
    QPointer<RideWrapper> m_ride;
    Profile m_profile;
    double m_riderDistance = 0.0;
};

} // namespace velorin::dadozarev
