/*
 * Keeps the route, rider position and workout that the ride scene binds to, and announces changes
 * by signal. setDistance looks positions up in the route stored by setRlv, so the route has to be
 * set first; the workout is independent of both.
 */
#include "dadozarev/ridescreen/ridewrapper.h"

#include "model/fuzzycompare.h"

namespace velorin::dadozarev {

RideWrapper::RideWrapper(QObject* parent)
    : RideViewRoute(parent), m_workoutIntervalModel(new ride::WorkoutIntervalListModel(this))
{
}

QVariantList RideWrapper::getCoordinates() const
{
    QVariantList coordinates;
    coordinates.reserve(qsizetype(m_rlv.track().size()));
    for (const GeoPosition& position : m_rlv.track())
        coordinates << QVariant::fromValue(position.coordinate());
    return coordinates;
}

void RideWrapper::setRlv(const RealLifeVideo& rlv)
{
    m_rlv = rlv;
    emit rlvChanged(m_rlv);
    emit isWebRideChanged(m_rlv.isWebRide());

    // Placed directly and not through setDistance, which ignores 0.0 while m_lastDistance is still
    // -1.0.
    m_riderPosition = m_rlv.geoPositionAt(0.0).coordinate();
    emit riderPositionChanged(m_riderPosition);

    // A route without courses keeps the course it had; the ride view sets its own anyway.
    const std::vector<model::Course> courses = m_rlv.courses();
    if (!courses.empty())
        setCourse(courses.front());

    m_trackAvailable = !m_rlv.track().isEmpty();
    emit trackAvailableChanged(m_trackAvailable);
}

void RideWrapper::setCourse(const model::Course& course)
{
    m_course = course;
    emit courseChanged(m_course);
}

void RideWrapper::setLoopRide(bool loopRide)
{
    m_loopRide = loopRide;
    emit loopRideChanged(m_loopRide);
}

void RideWrapper::setDistance(double distance)
{
    // After 10.0, a distance of 11.0 is ignored and 11.5 is taken. The negated test also drops
    // NaN.
    if (!(distance > m_lastDistance + 1.0))
        return;
    m_lastDistance = distance;
    const GeoPosition position = m_rlv.geoPositionAt(distance);
    m_riderPosition = position.coordinate();
    emit riderPositionChanged(m_riderPosition);
    // Compared with a tolerance, so rounding differences on a straight stretch aren't announced.
    if (!model::fuzzyEqual(position.bearing(), m_riderBearing)) {
        m_riderBearing = position.bearing();
        emit riderBearingChanged(m_riderBearing);
    }
}

void RideWrapper::setWorkout(const model::Workout& workout)
{
    // Deleted only once control is back in the event loop, so the old model still exists while the
    // signals below run.
    m_workoutIntervalModel->deleteLater();
    m_workoutIntervalModel = new ride::WorkoutIntervalListModel(this);
    m_workoutIntervalModel->setWorkout(workout);
    emit workoutAvailableChanged();
    emit workoutIntervalModelChanged();
}

} // namespace velorin::dadozarev

#include "moc_ridewrapper.cpp"
