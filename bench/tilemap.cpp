// What the tilted in-ride map costs per camera step: the rider moves every 20 ms, so the map's
// centre and bearing change, and it places its tiles, its 100 competitor markers and a
// 2500-point route (a 42-minute ride, a point a second, about 10 m apart). Against the bare
// Web-Mercator conversion of the same 2600 coordinates, the least any projection of them does;
// the camera step should stay within three times that.
#include "bench/ratioreporter.h"
#include "dadozarev/mapcamera.h"
#include "dadozarev/tilemapitem.h"
#include "dadozarev/tilemapmarker.h"
#include "dadozarev/tilemappolyline.h"

#include <benchmark/benchmark.h>

#include <QGeoCoordinate>
#include <QGuiApplication>
#include <QList>

#include <cmath>
#include <numbers>
#include <vector>

namespace dadozarev = velorin::dadozarev;

namespace {

constexpr char anchorName[] = "bareWebMercator";
constexpr double ratioTarget = 3.0;
constexpr int routePoints = 2500;
constexpr int markers = 100;

// A climb with switchbacks: 10 m a second, turning back every 40 points.
QList<QGeoCoordinate> route()
{
    QList<QGeoCoordinate> points;
    double latitude = 46.50;
    double longitude = 7.50;
    double heading = 20.0;
    const double metresPerDegree = 111320.0;
    for (int i = 0; i < routePoints; ++i) {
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

struct RideMap {
    QList<QGeoCoordinate> points = route();
    dadozarev::TileMapItem map;
    dadozarev::TileMapPolyline* line = nullptr;
    std::vector<dadozarev::TileMapMarker*> competitors;

    RideMap()
    {
        // The large card: a sixth of a 1920-pixel video high, 1.3 times as wide.
        map.setSize(QSizeF(416.0, 320.0));
        map.setZoomLevel(15.0);
        map.setTilt(60.0);
        line = new dadozarev::TileMapPolyline(&map);
        line->setLineWidth(10.0);
        line->setCoordinates(points);
        // The field spread along the route around the rider and beyond.
        for (int i = 0; i < markers; ++i) {
            auto* marker = new dadozarev::TileMapMarker(&map);
            marker->setSize(QSizeF(18.0, 30.0));
            marker->setAnchorPoint(QPointF(9.0, 30.0));
            marker->setCoordinate(points[(i * 97) % routePoints]);
            competitors.push_back(marker);
        }
    }

    void step(int index)
    {
        const int at = index % (routePoints - 1);
        map.setCenter(points[at]);
        map.setBearing(points[at].azimuthTo(points[at + 1]));
        map.updateLayout();
    }
};

void cameraStep(benchmark::State& state)
{
    RideMap ride;
    int index = 0;
    for (auto _ : state) {
        ride.step(index);
        index += 7;
    }
    // The step must have drawn something: the route near the rider and a few competitors.
    int placed = 0;
    for (const dadozarev::TileMapMarker* marker : ride.competitors)
        placed += marker->x() > dadozarev::TileMapMarker::outOfSight ? 1 : 0;
    if (ride.line->projected().isEmpty() || placed == 0 || ride.map.placedTiles().isEmpty()) {
        state.SkipWithError("the camera step placed no route, marker or tile");
        return;
    }
    state.SetItemsProcessed(state.iterations() * (routePoints + markers));
}
BENCHMARK(cameraStep)->Unit(benchmark::kMicrosecond);

void bareWebMercator(benchmark::State& state)
{
    const QList<QGeoCoordinate> points = route();
    std::vector<std::pair<double, double>> coordinates;
    for (const QGeoCoordinate& point : points)
        coordinates.emplace_back(point.latitude(), point.longitude());
    for (int i = 0; i < markers; ++i)
        coordinates.emplace_back(points[(i * 97) % routePoints].latitude(), points[(i * 97) % routePoints].longitude());
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto& [latitude, longitude] : coordinates) {
            const dadozarev::MercatorPoint point = dadozarev::toMercator(latitude, longitude);
            sum += point.x + point.y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (routePoints + markers));
}
BENCHMARK(bareWebMercator)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return velorin::bench::runWithRatioTarget<QGuiApplication>(
        argc, argv, anchorName, "per camera step (2500 points, 100 markers)", ratioTarget);
}
