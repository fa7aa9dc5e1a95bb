#pragma once

#include <QGeoCoordinate>
#include <QMetaType>

// A point of a route's track: where along the route, which way the road heads (degrees
// clockwise from north, -1 when unknown) and where on earth.
class GeoPosition {
    Q_GADGET
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate CONSTANT)
    Q_PROPERTY(double bearing READ bearing CONSTANT)

public:
    static constexpr double noBearing = -1.0;

    GeoPosition() = default;
    GeoPosition(double distance, double bearing, const QGeoCoordinate& coordinate)
        : m_distance(distance), m_bearing(bearing), m_coordinate(coordinate)
    {
    }

    double distance() const { return m_distance; }
    double bearing() const { return m_bearing; }
    const QGeoCoordinate& coordinate() const { return m_coordinate; }
    double latitude() const { return m_coordinate.latitude(); }
    double longitude() const { return m_coordinate.longitude(); }
    double altitude() const { return m_coordinate.altitude(); }
    bool isValid() const { return m_coordinate.isValid(); }

    GeoPosition withAltitude(double altitude) const&;
    // The same on a position about to go: its coordinate is set in place when no other
    // position shares it, instead of being copied first.
    GeoPosition withAltitude(double altitude) &&;

    // The position at distance x on the straight line from a to b (in degrees, not along a
    // great circle), its bearing turning from bearingA toward bearingB. Beyond either end
    // the line is extended.
    static GeoPosition interpolate(const GeoPosition& a, const GeoPosition& b, double x,
                                   double bearingA, double bearingB);

    friend bool operator==(const GeoPosition& a, const GeoPosition& b);
    friend bool operator!=(const GeoPosition& a, const GeoPosition& b) { return !(a == b); }

private:
    double m_distance = 0.0;
    double m_bearing = 0.0;
    QGeoCoordinate m_coordinate;
};

inline double distanceKey(const GeoPosition& position) { return position.distance(); }

Q_DECLARE_METATYPE(GeoPosition)
