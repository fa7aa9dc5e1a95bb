#include "importer/gpxfileparser.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include <malloc.h>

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

constexpr int trackPoints = 100'000;

// The generated file, written once for the whole run. Its size is what the peak memory of a
// read is set against.
struct GpxFile {
    GpxFile()
    {
        QFile file(path);
        valid = file.open(QIODevice::WriteOnly) && file.write(generatedGpx(trackPoints)) > 0;
        bytes = file.size();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Bench.gpx"));
    bool valid = false;
    qint64 bytes = 0;
};

const GpxFile& gpxFile()
{
    static const GpxFile file;
    return file;
}

// The anchor: the XML reader over the same file, read from the device, tokens only.
bool scanGpx(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    int points = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"trkpt")
            ++points;
    }
    return !reader.hasError() && points == trackPoints;
}

// What a rider's import does with the file: every point read, the route built. Pruning drops
// no point of this track (they lie metres apart), so every point is on the route's track.
bool parseGpx(const QString& path)
{
    const QUrl video = QUrl::fromLocalFile(QFileInfo(path).absolutePath() + QStringLiteral("/Bench.mp4"));
    velorin::importer::GpxFileParser parser(
        {video}, [](const QUrl& url) { return VideoInformation::fromUrlRateAndSize(url, 30.0, 0); });
    const RealLifeVideo route = parser.parse(QUrl::fromLocalFile(path));
    return route.isValid() && route.track().size() == std::size_t(trackPoints);
}

qint64 statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// "--peak-memory=scan" or "=parse": the most resident memory the one read added, in bytes,
// printed beside the file's size. One read a process, so memory another read left to the
// allocator cannot hide what this one needs.
int printPeakMemory(const QByteArray& which)
{
    const GpxFile& file = gpxFile();
    if (!file.valid) {
        std::fprintf(stderr, "cannot write the GPX file\n");
        return 1;
    }
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
        std::fprintf(stderr, "cannot reset the peak resident size (/proc/self/clear_refs)\n");
        return 1;
    }
    clear.close();
    const qint64 before = statusKilobytes("VmRSS:");
    const bool read = which == "scan" ? scanGpx(file.path) : parseGpx(file.path);
    const qint64 peak = statusKilobytes("VmHWM:");
    if (!read || before < 0 || peak < 0) {
        std::fprintf(stderr, "the %s read did not see every point\n", which.constData());
        return 1;
    }
    std::printf("%lld %lld\n", static_cast<long long>(file.bytes), static_cast<long long>((peak - before) * 1024));
    return 0;
}

} // namespace

static void scanGpxFile(benchmark::State& state)
{
    const GpxFile& file = gpxFile();
    for (auto _ : state) {
        if (!file.valid || !scanGpx(file.path)) {
            state.SkipWithError("the scan did not see every point");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
    state.SetItemsProcessed(state.iterations() * trackPoints);
}
BENCHMARK(scanGpxFile)->Unit(benchmark::kMillisecond);

static void parseGpxTrack(benchmark::State& state)
{
    const GpxFile& file = gpxFile();
    for (auto _ : state) {
        if (!file.valid || !parseGpx(file.path)) {
            state.SkipWithError("the reader did not give a route with every point");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
    state.SetItemsProcessed(state.iterations() * trackPoints);
}
BENCHMARK(parseGpxTrack)->Unit(benchmark::kMillisecond);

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
        if (route.track().size() != std::size_t(count)) {
            state.SkipWithError("the route lost points");
            return;
        }
    }
    state.counters["points/s"] = benchmark::Counter(double(count) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(buildRouteFromPoints)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    constexpr char memoryOption[] = "--peak-memory=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], memoryOption, sizeof(memoryOption) - 1) == 0)
            return printPeakMemory(QByteArray(argv[i] + sizeof(memoryOption) - 1));
    }
    return velorin::bench::runBenchmarks(argc, argv);
}
