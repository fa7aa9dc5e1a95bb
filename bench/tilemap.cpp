// What the tilted in-ride map costs per camera step: the rider moves every 20 ms, so the map's
// centre and bearing change, and it places its tiles, its 100 competitor markers and a
// 2500-point route (a 42-minute ride, a point a second, about 10 m apart). Against the bare
// Web-Mercator conversion of the same 2600 coordinates, the least any projection of them does;
// the camera step should stay within three times that.
#include "bench/ratioreporter.h"
#include "bench/tilemapride.h"
#include "dadozarev/maps/mapcamera.h"

#include <benchmark/benchmark.h>

#include <QGeoCoordinate>
#include <QGuiApplication>
#include <QList>

#include <utility>
#include <vector>

namespace dadozarev = velorin::dadozarev;
using velorin::bench::mapCompetitorPoint;
using velorin::bench::mapCompetitors;
using velorin::bench::mapRoutePoints;

namespace {

constexpr char anchorName[] = "bareWebMercator";
constexpr double ratioTarget = 3.0;

void cameraStep(benchmark::State& state)
{
    velorin::bench::TileMapRide ride;
    int step = 0;
    for (auto _ : state)
        ride.step(step++);
    if (!ride.placedSomething()) {
        state.SkipWithError("the camera step placed no route, marker or tile");
        return;
    }
    state.SetItemsProcessed(state.iterations() * (mapRoutePoints + mapCompetitors));
}
BENCHMARK(cameraStep)->Unit(benchmark::kMicrosecond);

void bareWebMercator(benchmark::State& state)
{
    const QList<QGeoCoordinate> points = velorin::bench::mapRoute();
    std::vector<std::pair<double, double>> coordinates;
    for (const QGeoCoordinate& point : points)
        coordinates.emplace_back(point.latitude(), point.longitude());
    for (int i = 0; i < mapCompetitors; ++i)
        coordinates.emplace_back(points[mapCompetitorPoint(i)].latitude(), points[mapCompetitorPoint(i)].longitude());
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto& [latitude, longitude] : coordinates) {
            const dadozarev::MercatorPoint point = dadozarev::toMercator(latitude, longitude);
            sum += point.x + point.y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (mapRoutePoints + mapCompetitors));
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
