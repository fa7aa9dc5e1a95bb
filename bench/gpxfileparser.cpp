#include "importer/gpxfileparser.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A ride of about 28 hours at one point a second: a winding road climbing and falling, with a
// speed in every point's extensions as bike computers write it.
QByteArray generatedGpx(int points)
{
    QByteArray gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                     "<trk><name>Bench</name><trkseg>\n";
    gpx.reserve(points * 190);
    const QDateTime start(QDate(2024, 6, 1), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < points; ++i) {
        const double t = i;
        const double latitude = 45.0 + t * 0.00008 + 0.0005 * std::sin(t / 120.0);
        const double longitude = 6.0 + t * 0.00003 + 0.0005 * std::cos(t / 90.0);
        const double altitude = 800.0 + 300.0 * std::sin(t / 1500.0) + 2.0 * std::sin(t / 7.0);
        gpx += "<trkpt lat=\"" + QByteArray::number(latitude, 'f', 7) + "\" lon=\"" +
               QByteArray::number(longitude, 'f', 7) + "\"><ele>" + QByteArray::number(altitude, 'f', 1) +
               "</ele><time>" + start.addSecs(i).toString(Qt::ISODate).toLatin1() +
               "</time><extensions><speed>" + QByteArray::number(8.0 + std::sin(t / 60.0), 'f', 2) +
               "</speed></extensions></trkpt>\n";
    }
    gpx += "</trkseg></trk></gpx>\n";
    return gpx;
}

} // namespace

static void parseGpxTrack(benchmark::State& state)
{
    const int points = int(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Bench.gpx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(generatedGpx(points)) < 0) {
        state.SkipWithError("cannot write the GPX file");
        return;
    }
    file.close();

    const QUrl video = QUrl::fromLocalFile(folder.filePath(QStringLiteral("Bench.mp4")));
    for (auto _ : state) {
        velorin::importer::GpxFileParser parser(
            {video}, [](const QUrl& url) { return VideoInformation::fromUrlRateAndSize(url, 30.0, 0); });
        const RealLifeVideo route = parser.parse(QUrl::fromLocalFile(path));
        if (!route.isValid()) {
            state.SkipWithError("the generated track gave no valid route");
            return;
        }
        benchmark::DoNotOptimize(route.totalDistance());
    }
    state.counters["points/s"] = benchmark::Counter(double(points) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(parseGpxTrack)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The build step alone, as the control-file reader runs it on points it has decoded.
static void buildRouteFromPoints(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QDateTime start(QDate(2024, 6, 1), QTime(6, 0), Qt::UTC);
    velorin::importer::track::TrackPoints points;
    points.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double t = i;
        points.emplace_back(QGeoCoordinate(45.0 + t * 0.00008, 6.0 + t * 0.00003, 800.0 + 300.0 * std::sin(t / 1500.0)),
                            start.addSecs(i));
    }
    const RideInformation information(QStringLiteral("bench.vlrt"), QStringLiteral("bench"), QString(), 0);
    const std::vector<VideoInformation> videos{VideoInformation::fromUrlRateAndSize(QUrl(), 30.0, 0)};
    for (auto _ : state) {
        const RealLifeVideo route = velorin::importer::track::buildRealLifeVideo(information, points, {}, videos);
        benchmark::DoNotOptimize(route.totalDistance());
    }
    state.counters["points/s"] = benchmark::Counter(double(count) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(buildRouteFromPoints)->Arg(100'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
