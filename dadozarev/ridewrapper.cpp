/*
 * Holds the route being ridden along with its course, rider position and loop flag, and announces
 * changes through signals. setRlv is the entry point: it takes a route, then derives the start
 * position, the default course and the track flag from it.
 */
#include "dadozarev/ridewrapper.h"

namespace velorin::dadozarev {

RideWrapper::RideWrapper(QObject* parent)
    : RideViewRoute(parent)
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
    // Slots on this signal still read the previous rider position, course and track flag; those
    // follow below, each with its own signal.
    emit rlvChanged(m_rlv);
    emit isWebRideChanged(m_rlv.isWebRide());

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

} // namespace velorin::dadozarev

#include "moc_ridewrapper.cpp"
