/*
 * Times the import of a folder of 200 generated routes, once with the cache cleared before each
 * pass and once with it filled. Both benchmarks go through importRoutes and share one RouteFolder,
 * which is built on first use and kept until the program ends. runImport turns the importer's
 * finished signal into a blocking call, so that one loop iteration is one whole import. A pass
 * that yields any other number of routes ends the benchmark with an error instead of a figure.
 */
#include "bench/benchmain.h"
#include "core/velorinsettings.h"
#include "importer/reallifevideocache.h"
#include "importer/reallifevideoimporter.h"
#include "video/videoprober.h"

#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int routeCount = 200;

// One point a second from 06:00 UTC, so 300 points end at 06:04:59. The seed shifts both sine
// waves, which gives each route different content. The latitude step of 0.00008 outweighs the
// wave's largest change per point, about 0.000004, so the track never doubles back.
QByteArray generatedGpx(int points, int seed)
{
    QByteArray gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                     "<trk><trkseg>\n";
    const QDateTime start(QDate(2024, 6, 1), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < points; ++i) {
        const double t = i + seed;
        gpx += "<trkpt lat=\"" + QByteArray::number(45.0 + i * 0.00008 + 0.0005 * std::sin(t / 120.0), 'f', 7)
            + "\" lon=\"" + QByteArray::number(6.0 + i * 0.00003, 'f', 7) + "\"><ele>"
            + QByteArray::number(800.0 + 30.0 * std::sin(t / 150.0), 'f', 1) + "</ele><time>"
            + start.addSecs(i).toString(Qt::ISODate).toLatin1() + "</time></trkpt>\n";
    }
    gpx += "</trkseg></trk></gpx>\n";
    return gpx;
}

// 200 GPX routes, each beside its own one-second video, in a private home so the rider's
// own settings and caches stay untouched.
class RouteFolder {
public:
    RouteFolder()
    {
        const QString routes = m_home.filePath(QStringLiteral("routes"));
        QDir().mkpath(routes);
        const QString clip = routes + QStringLiteral("/Route000.avi");
        m_valid = velorin::test::makeTestVideo(
            clip, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("testsrc2=size=64x36:rate=25"), QStringLiteral("-t"), QStringLiteral("1"),
                   QStringLiteral("-c:v"), QStringLiteral("mjpeg")});
        // The first failure ends the loop and leaves m_valid false.
        for (int i = 0; m_valid && i < routeCount; ++i) {
            const QString base = routes + QStringLiteral("/Route%1").arg(i, 3, 10, QLatin1Char('0'));
            // Route000.avi is the clip itself, and QFile::copy refuses a target that exists.
            if (i > 0)
                m_valid = QFile::copy(clip, base + QStringLiteral(".avi"));
            QFile gpx(base + QStringLiteral(".gpx"));
            m_valid = m_valid && gpx.open(QIODevice::WriteOnly) && gpx.write(generatedGpx(300, i)) > 0;
        }
        m_settings = std::make_unique<VelorinSettings>();
        m_settings->addVideoFolder(routes);
    }

    bool isValid() const { return m_valid; }
    VelorinSettings* settings() const { return m_settings.get(); }
    QString cacheFolder() const { return m_home.cacheHome(); }

private:
    velorin::test::TempEnvironment m_home;
    bool m_valid = false;
    // Declared after m_home, so it is destroyed first, while the folder it refers to is still
    // there.
    std::unique_ptr<VelorinSettings> m_settings;
};

RouteFolder& routeFolder()
{
    static RouteFolder folder;
    return folder;
}

std::size_t runImport(RealLifeVideoImporter& importer)
{
    QEventLoop loop;
    std::size_t routes = 0;
    // With the loop as context the connection ends with it, so a later import cannot write to this
    // call's locals.
    QObject::connect(&importer, &RealLifeVideoImporter::importFinished, &loop,
                     [&](const RealLifeVideoList& list) {
                         routes = list.size();
                         loop.quit();
                     });
    // After ten minutes without a result the loop quits and the count stays 0, which importRoutes
    // reports as an error.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    importer.importRealLiveVideoFilesFromDir();
    loop.exec();
    return routes;
}

void importRoutes(benchmark::State& state, bool warm)
{
    RouteFolder& folder = routeFolder();
    if (!folder.isValid()) {
        state.SkipWithError("cannot make the route folder (is ffmpeg installed?)");
        return;
    }
    RealLifeVideoImporter importer(folder.cacheFolder(), folder.settings(), velorin::video::probeVideoFile);
    if (warm)
        runImport(importer);
    for (auto _ : state) {
        if (!warm) {
            // Emptying the cache is needed before every cold pass but is not part of the import,
            // so the clock stops for it.
            state.PauseTiming();
            velorin::importer::clearRlvCache(folder.cacheFolder());
            state.ResumeTiming();
        }
        if (runImport(importer) != std::size_t(routeCount)) {
            state.SkipWithError("not every generated route was imported");
            return;
        }
    }
    // The rate divides by elapsed time: three passes make 600 routes, so 6 seconds would give 100
    // routes/s.
    state.counters["routes/s"] =
        benchmark::Counter(double(routeCount) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// Every route read from its GPX file and every video probed.
static void importLocalRoutesCold(benchmark::State& state)
{
    importRoutes(state, false);
}
BENCHMARK(importLocalRoutesCold)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every route from the parsed-route cache: the folder walk and the cache reads.
static void importLocalRoutesWarm(benchmark::State& state)
{
    importRoutes(state, true);
}
BENCHMARK(importLocalRoutesWarm)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt reads the platform when the application is constructed, so this must come first. A value
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "default.debug=false;velorinox.*.debug=false;velorinox.*.info=false");
    QGuiApplication app(argc, argv);
    return velorin::bench::runBenchmarks(argc, argv);
}
