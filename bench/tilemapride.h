#pragma once

// The tilted in-ride map's camera step as the tile map does it alone, and the ride it steps
// along: a 2500-point route (a 42-minute ride, a point a second, about 10 m apart) with 100
// competitor markers on the large card. The tile map's benchmark measures it; the live map's
// compares the whole map document with it.
#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/maps/tilemapmarker.h"
#include "dadozarev/maps/tilemappolyline.h"

#include <QGeoCoordinate>
#include <QList>
#include <QSizeF>

#include <cmath>
#include <numbers>
#include <vector>

namespace velorin::bench {

constexpr int mapRoutePoints = 2500;
constexpr int mapCompetitors = 100;
// Route points the rider moves on at each step.
constexpr int mapPointsPerStep = 7;
// The large card: a sixth of a 1920-pixel video high, 1.3 times as wide, one level out.
constexpr double mapCardWidth = 416.0;
constexpr double mapCardHeight = 320.0;
constexpr double mapZoomLevel = 15.0;

// A climb with switchbacks: 10 m a second, turning back every 40 points.
inline QList<QGeoCoordinate> mapRoute()
{
    QList<QGeoCoordinate> points;
    double latitude = 46.50;
    double longitude = 7.50;
    double heading = 20.0;
    const double metresPerDegree = 111320.0;
    for (int i = 0; i < mapRoutePoints; ++i) {
        if (i % 40 == 20)
            heading += 160.0;
        else if (i % 40 == 0)
            heading -= 160.0;
        heading += 0.5 * std::sin(i / 7.0);
        const double rad = heading * std::numbers::pi / 180.0;
        latitude += 10.0 * std::cos(rad) / metresPerDegree;
        longitude += 10.0 * std::sin(rad) / (metresPerDegree * std::cos(latitude * std::numbers::pi / 180.0));
        points.append(QGeoCoordinate(latitude, longitude));
    }
    return points;
}

// Where competitor n stands on the route: the field spread along it around the rider and beyond.
inline int mapCompetitorPoint(int n)
{
    return (n * 97) % mapRoutePoints;
}

// The route point of the rider at a step, and the heading there.
inline int mapRiderPoint(int step)
{
    return (step * mapPointsPerStep) % (mapRoutePoints - 1);
}

// The tile map alone with the route's line and the competitors' markers, as the live map
// draws them, stepped along the route.
struct TileMapRide {
    QList<QGeoCoordinate> points = mapRoute();
    dadozarev::TileMapItem map;
    dadozarev::TileMapPolyline* line = nullptr;
    std::vector<dadozarev::TileMapMarker*> competitors;

    TileMapRide()
    {
        map.setSize(QSizeF(mapCardWidth, mapCardHeight));
        map.setZoomLevel(mapZoomLevel);
        map.setTilt(60.0);
        line = new dadozarev::TileMapPolyline(&map);
        line->setLineWidth(10.0);
        line->setCoordinates(points);
        for (int i = 0; i < mapCompetitors; ++i) {
            auto* marker = new dadozarev::TileMapMarker(&map);
            marker->setSize(QSizeF(18.0, 30.0));
            marker->setAnchorPoint(QPointF(9.0, 30.0));
            marker->setCoordinate(points[mapCompetitorPoint(i)]);
            competitors.push_back(marker);
        }
    }

    void step(int step)
    {
        const int at = mapRiderPoint(step);
        map.setCenter(points[at]);
        map.setBearing(points[at].azimuthTo(points[at + 1]));
        map.updateLayout();
    }

    // The step drew something: the route near the rider, a few competitors and tiles.
    bool placedSomething() const
    {
        int placed = 0;
        for (const dadozarev::TileMapMarker* marker : competitors)
            placed += marker->x() > dadozarev::TileMapMarker::outOfSight ? 1 : 0;
        return !line->projected().isEmpty() && placed > 0 && !map.placedTiles().isEmpty();
    }
};

} // namespace velorin::bench
