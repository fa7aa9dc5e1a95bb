// How closely the route video follows a rider: a simulated ride against a generated
// video whose frames show their number, on the real media back end, in real time.
//   bench_videosync [--minutes N] [--streamed]
// Prints the mean and largest lag and the lag's growth per ten minutes, and fails
// when the ride produced no readings or misses the targets (mean < 0.5 s, max < 2 s,
// growth within 0.1 s per 10 min).
#include "bench/realtimeride.h"
#include "tests/support/videosync.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    velorin::bench::setUpRealTimeRide("*.debug=false;*.info=false");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("minutes"), QStringLiteral("Ride length."), QStringLiteral("minutes"),
                      QStringLiteral("20")});
    parser.addOption({QStringLiteral("streamed"), QStringLiteral("Stream through the device from a loopback server.")});
    parser.process(app);

    QTemporaryDir dir;
    velorin::test::VideoSyncOptions options;
    options.rideSeconds = parser.value(QStringLiteral("minutes")).toInt() * 60;
    options.videoSeconds = options.rideSeconds * 6 / 5 + 30;
    options.streamed = parser.isSet(QStringLiteral("streamed"));
    options.videoPath = dir.filePath(QStringLiteral("numbered.mp4"));
    if (options.rideSeconds <= 0 || !velorin::test::makeNumberedVideo(options.videoPath, options.videoSeconds)) {
        std::fprintf(stderr, "cannot make the numbered video\n");
        return EXIT_FAILURE;
    }
    const velorin::test::VideoSyncResult result = velorin::test::runVideoSyncRide(options);
    if (!result.error.isEmpty()) {
        std::fprintf(stderr, "ride failed: %s\n", qPrintable(result.error));
        return EXIT_FAILURE;
    }
    std::printf("ride %d s%s, %d stops, %d samples: mean lag %.3f s, max lag %.3f s, growth %+.3f s per 10 min\n",
                options.rideSeconds, options.streamed ? " (streamed)" : "", result.stops, result.samples,
                result.meanLagSeconds, result.maxLagSeconds, result.growthPerTenMinutes);
    const bool met = result.samples > 0 && result.meanLagSeconds < 0.5 && result.maxLagSeconds < 2.0
                     && std::abs(result.growthPerTenMinutes) <= 0.1;
    std::printf("targets %s\n", met ? "met" : "MISSED");
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
