/*
 * Makes copies of a position with another altitude, compares positions and interpolates between
 * two of them; an interpolated position has no altitude until withAltitude adds one, as its
 * coordinate is built from latitude and longitude alone.
 */
#include "model/geoposition.h"

#include "model/fuzzycompare.h"

#include <utility>

GeoPosition GeoPosition::withAltitude(double altitude) const&
{
    GeoPosition copy = *this;
    copy.m_coordinate.setAltitude(altitude);
    return copy;
}

GeoPosition GeoPosition::withAltitude(double altitude) &&
{
    m_coordinate.setAltitude(altitude);
    return std::move(*this);
}

GeoPosition GeoPosition::interpolate(const GeoPosition& a, const GeoPosition& b, double x,
                                     double bearingA, double bearingB)
{
    // Here a comes back whole, with its own distance and bearing instead of x and bearingA.
    if (a.m_coordinate == b.m_coordinate)
        return a;

    // The share of the way from a to b: 0.25 for x = 125 between 100 and 200. It is not clamped.
    const double g = (x - a.m_distance) / (b.m_distance - a.m_distance);
    double bearing = bearingA;
    if (bearing == noBearing)
        bearing = a.m_coordinate.azimuthTo(b.m_coordinate);
    if (g > 0.0 && bearingB > noBearing) {
        // Turn the short way round: 350 to 10 degrees passes through north.
        double d = bearingB - bearing;
        if (d < -180.0)
            d += 360.0;
        else if (d > 180.0)
            d -= 360.0;
        // From 350 to 10, d is 20; at g = 0.75 the sum 365 is brought back to 5.
        bearing += d * g;
        if (bearing < 0.0)
            bearing += 360.0;
        else if (bearing > 360.0)
            bearing -= 360.0;
    }
    const double latitude = a.latitude() + (b.latitude() - a.latitude()) * g;
    const double longitude = a.longitude() + (b.longitude() - a.longitude()) * g;
    return GeoPosition(x, bearing, QGeoCoordinate(latitude, longitude));
}

bool operator==(const GeoPosition& a, const GeoPosition& b)
{
    return velorin::model::fuzzyEqual(a.m_distance, b.m_distance)
        && velorin::model::fuzzyEqual(a.m_bearing, b.m_bearing) && a.m_coordinate == b.m_coordinate;
}

#include "moc_geoposition.cpp"
