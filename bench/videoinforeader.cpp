#include "bench/benchmain.h"
#include "video/unreadablevideolist.h"
#include "video/videoinforeader.h"

#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

QStringList picture(const char* size, const char* codec)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=%1:rate=25").arg(QLatin1String(size)), QStringLiteral("-t"),
            QStringLiteral("2"), QStringLiteral("-c:v"), QLatin1String(codec), QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p")};
}

// Two seconds of video each, in a private home so the rider's unreadable-video list stays
// untouched: the small Motion-JPEG clip of the import benchmark, and H.264 as riders' route
// videos mostly are, small and in full HD.
struct Videos {
    Videos()
    {
        valid = velorin::test::makeTestVideo(mjpegAvi, picture("64x36", "mjpeg"))
            && velorin::test::makeTestVideo(h264Mp4, picture("320x180", "libx264"))
            && velorin::test::makeTestVideo(
                fullHdMp4, picture("1920x1080", "libx264") + QStringList{QStringLiteral("-preset"), QStringLiteral("ultrafast")});
    }

    velorin::test::TempEnvironment home;
    const QString mjpegAvi = home.filePath(QStringLiteral("videos/clip.avi"));
    const QString h264Mp4 = home.filePath(QStringLiteral("videos/clip.mp4"));
    const QString fullHdMp4 = home.filePath(QStringLiteral("videos/fullhd.mp4"));
    UnreadableVideoList list{home.filePath(QStringLiteral("unreadable_videos.json"))};
    bool valid = false;
};

Videos& videos()
{
    static Videos made;
    return made;
}

void readVideo(benchmark::State& state, const QString& path)
{
    Videos& all = videos();
    if (!all.valid) {
        state.SkipWithError("cannot make the videos (is ffmpeg installed?)");
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    for (auto _ : state) {
        VideoInfoReader reader(all.list);
        const VideoInformation information = reader.readVideoInformation(url);
        if (information.frameCount() != 50) {
            state.SkipWithError("the video's 50 frames were not read");
            return;
        }
    }
    state.counters["videos/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// One reader per video, as the route readers of the local import make them; several threads
// at once, as on the importer's pool.
static void readMjpegAvi(benchmark::State& state)
{
    readVideo(state, videos().mjpegAvi);
}
BENCHMARK(readMjpegAvi)->Threads(1)->Threads(4)->UseRealTime()->Unit(benchmark::kMicrosecond);

static void readH264Mp4(benchmark::State& state)
{
    readVideo(state, videos().h264Mp4);
}
BENCHMARK(readH264Mp4)->Threads(1)->Threads(4)->UseRealTime()->Unit(benchmark::kMicrosecond);

static void readFullHdH264Mp4(benchmark::State& state)
{
    readVideo(state, videos().fullHdMp4);
}
BENCHMARK(readFullHdH264Mp4)->Threads(1)->Threads(4)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "velorinox.*.debug=false;velorinox.*.info=false");
    QCoreApplication app(argc, argv);
    videos();
    return velorin::bench::runBenchmarks(argc, argv);
}
