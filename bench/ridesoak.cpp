// What a ride with its video costs the machine, in real time: a generated 1080p route video
// through the real FFmpeg back end on the program's own ride page in the ride view
// (offscreen), the whole ride session behind it (simulation, race on its thread, sensors at a
// fixed power, recording and its crash-safe copy), against the same video decoded by Qt
// Multimedia alone in a second process of this program that plays it at the same time, so
// that both share the machine's load alike.
//   bench_ridesoak [--minutes N]   (10 by default)
// Prints, for every minute of each, the CPU time of all threads per second of ride (or of
// playback) and the resident memory, then the two side by side and the verdicts. Targets:
// the ride's CPU at most 1.3 times the bare decode's, judged on the median of the ratios of
// the ten-second stretches after the first minute, each stretch's ride beside the decode of
// the same ten seconds; its resident memory under 400 MB and flat after the first minute
// (growing no more than 1 MB a minute, at least 8 MB allowed for a short ride). Exits non-zero
// when a target is missed, or when the ride or the decode showed too few frames or the ride
// did not ride. MB are 10^6 bytes.
#include "app/frameworksetup.h"
#include "app/uiregistrations.h"
#include "bench/median.h"
#include "bench/processcpu.h"
#include "bench/realtimeride.h"
#include "core/clock.h"
#include "core/velorinsettings.h"
#include "dadozarev/ridescreen/rideviewbackendfactory.h"
#include "model/activitymetrics.h"
#include "model/reallifevideo.h"
#include "model/ridestartmodel.h"
#include "model/simulation.h"
#include "ride/endrundialog.h"
#include "ride/quickvideowidget.h"
#include "ride/ridecontext.h"
#include "ride/run.h"
#include "sensors/sensorconfiguration.h"
#include "services/storage/activityautosavemanager.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/accountfixture.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"
#include "video/videoplayer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoSink>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace ut = velorin::util::time;

constexpr int riderWatts = 200;
constexpr double videoFps = 30.0;
// The route's metres per video frame: at the rider's speed on the flat the video plays at
// about its own pace.
constexpr double metresPerFrame = 0.32;
constexpr int sampleSeconds = 10;
constexpr int warmUpSeconds = 60;
constexpr double cpuRatioTarget = 1.3;
constexpr double memoryTargetMb = 400.0;
constexpr double flatGrowthMbPerMinute = 1.0;
constexpr double flatGrowthLeastMb = 8.0;
constexpr char bareDecodeMode[] = "--bare-decode";

using velorin::bench::processCpuSeconds;

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields.at(1).toLongLong()) * 4096.0 / 1e6 : -1.0;
}

// The CPU time of all threads of another process, from the kernel's account of it; negative
// once it has gone.
double processCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which sits in parentheses and may hold spaces.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1.0;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / ticks;
}

// Waits in the event loop, really.
void waitMs(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// One reading of a side: its CPU seconds, its seconds of ride or playback, its resident MB.
struct Reading {
    double cpuSeconds = 0.0;
    double doneSeconds = 0.0;
    double residentMb = 0.0;
};

// CPU milliseconds per second of ride or playback between two readings.
double cpuMsPerSecond(const Reading& from, const Reading& to)
{
    const double done = to.doneSeconds - from.doneSeconds;
    return done > 0.0 ? (to.cpuSeconds - from.cpuSeconds) * 1000.0 / done : 0.0;
}

// A flat road as long as the video, one frame every 0.32 m.
RealLifeVideo flatRoute(const QString& videoPath, int videoSeconds)
{
    const double length = videoSeconds * videoFps * metresPerFrame;
    RideInformation information(QStringLiteral("soak.gpx"), QStringLiteral("Soak"), QString(), RideTypeGpx);
    const VideoInformation video
        = VideoInformation::fromUrlRateAndSize(QUrl::fromLocalFile(videoPath), videoFps, QFileInfo(videoPath).size());
    return RealLifeVideo(information, { video }, {}, { DistanceMappingEntry(0.0, 0, metresPerFrame) },
        Profile(1, { ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(length, 0.0, 100.0) }), {}, {}, {});
}

// The ride never ends before the program does.
class UnusedEndRunDialog : public velorin::ride::EndRunDialog {
public:
    Result runEndRunDialogQml(const Inputs&, QWidget*, std::function<void()>, int) override { return Result::CANCEL; }
    velorin::model::ActivityMetaData activityMetaData(const Inputs&, bool) override { return {}; }
};

// The frames a video output of the ride scene shows.
QVideoSink* sceneVideoSink()
{
    for (QWindow* window : QGuiApplication::allWindows()) {
        auto* view = qobject_cast<QQuickWindow*>(window);
        if (!view)
            continue;
        if (auto* output = view->contentItem()->findChild<QQuickItem*>(QStringLiteral("videoOutput")))
            return output->property("videoSink").value<QVideoSink*>();
    }
    return nullptr;
}

// The same video through Qt Multimedia alone, in a process of its own: a player and a sink
// that takes the frames. It says "playing" when it starts and "frames <n>" when it ends.
int bareDecode(const QString& videoPath, int seconds)
{
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    int frames = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&frames] { ++frames; });
    player.setSource(QUrl::fromLocalFile(videoPath));
    player.play();
    std::printf("playing\n");
    std::fflush(stdout);
    waitMs(seconds * 1000);
    const bool failed = player.error() != QMediaPlayer::NoError;
    if (failed)
        std::fprintf(stderr, "decode failed: %s\n", qPrintable(player.errorString()));
    player.stop();
    std::printf("frames %d\n", frames);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

// The bare decode's process, started beside the ride.
class DecodeBeside {
public:
    bool start(const QString& videoPath, int seconds)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
            { QString::fromLatin1(bareDecodeMode), videoPath, QString::number(seconds) });
        if (!m_process.waitForStarted(10000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!m_output.contains("playing\n") && waited.elapsed() < 30000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            m_output += m_process.readAllStandardOutput();
        }
        m_playing.start();
        return m_output.contains("playing\n");
    }

    Reading read()
    {
        m_output += m_process.readAllStandardOutput();
        return { processCpuSeconds(m_process.processId()), double(m_playing.elapsed()) / 1000.0, 0.0 };
    }

    // The frames it showed, once it has ended; negative when it failed.
    int finish()
    {
        m_process.waitForFinished(60000);
        m_output += m_process.readAllStandardOutput();
        const qsizetype at = m_output.lastIndexOf("frames ");
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0 || at < 0)
            return -1;
        return m_output.mid(at + 7).trimmed().toInt();
    }

private:
    QProcess m_process;
    QByteArray m_output;
    QElapsedTimer m_playing;
};

struct SoakResult {
    // Every ten seconds from the start of the ride and of the decode beside it.
    std::vector<Reading> ride;
    std::vector<Reading> decode;
    int rideFrames = 0;
    int decodeFrames = 0;
    QString error;
};

// The ride, with the bare decode of its video playing beside it in its own process.
SoakResult soak(const QString& videoPath, int videoSeconds, int seconds)
{
    SoakResult result;
    velorin::test::TempEnvironment environment;
    const ut::Clock& clock = ut::currentClock();
    velorin::test::AccountFixture account(velorin::services::SignInHandlerFactory {}, clock);
    account.settings().setWarmingUpEnabled(false);
    account.handler().replaceUserProfile(velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 250, 1, true, 0, false),
        velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));
    velorin::sensor::SensorConfigurationGroup group(QStringLiteral("Fixed"), {},
        std::int32_t(velorin::sensor::SimulationSetting::FixedPower));
    group.setFixedPower(riderWatts);
    velorin::sensor::addNamedSensorConfigurationGroup(group);
    velorin::sensor::saveSelectedConfigurationGroup(QStringLiteral("Fixed"));
    const QString dataFolder = environment.filePath(QStringLiteral("data"));
    QDir().mkpath(dataFolder);
    velorin::ride::ActivityAutoSaveManager autoSave { QFileInfo(dataFolder) };
    const velorin::ride::RideServices services { &account.settings(), &account.handler(), &account.client(), &autoSave,
        {}, {} };
    UnusedEndRunDialog dialog;
    velorin::dadozarev::RideViewBackendFactory backends;
    const RideStartModel startModel(flatRoute(videoPath, videoSeconds), {}, {}, false, 0, false);
    const VideoInformation video = startModel.realLifeVideo().videoInformations().front();

    QWidget window;
    auto* context = new velorin::ride::RideContext(startModel, nullptr, nullptr, nullptr, services, dialog,
        [&](Run& run, velorin::model::ActivityMetrics& metrics, const RideStartModel& model, bool embeddedInShell) {
            auto chooser = std::make_unique<velorin::test::FakeVideoUrlChooser>(
                [video](const velorin::test::FakeVideoUrlChooser::Request&) {
                    return velorin::test::FakeVideoUrlChooser::Answer { video, {}, {}, false };
                });
            return new velorin::ride::QuickVideoWidget(services, backends, std::move(chooser), nullptr,
                *run.actuators(), metrics, model, run.workoutPlayer(), embeddedInShell, nullptr, clock,
                [](bool loop, QObject* parent) { return new velorin::video::VideoPlayer(loop, parent); });
        },
        &window, false, clock);
    const auto stop = [&] {
        if (context->run())
            context->run()->stop();
        delete context;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    velorin::ride::QuickVideoWidget* view = context->start();
    if (!view) {
        result.error = QStringLiteral("the ride was refused");
        delete context;
        return result;
    }
    view->resize(1280, 720);
    view->show();
    velorin::model::Simulation* simulation = context->run()->simulation();
    QElapsedTimer waited;
    waited.start();
    while (simulation->simulationState() != velorin::model::SimulationState::RIDING && waited.elapsed() < 60000)
        waitMs(100);
    QVideoSink* sink = sceneVideoSink();
    if (simulation->simulationState() != velorin::model::SimulationState::RIDING || !sink) {
        result.error = QStringLiteral("the ride did not start, or its scene shows no video");
        stop();
        return result;
    }
    QObject counter;
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &counter, [&result] { ++result.rideFrames; });
    const auto rideReading = [simulation] {
        return Reading { processCpuSeconds(), double(ut::toMilliseconds(simulation->rideTime())) / 1000.0,
            residentMb() };
    };
    DecodeBeside decode;
    if (!decode.start(videoPath, seconds + sampleSeconds)) {
        result.error = QStringLiteral("the bare decode beside the ride did not start");
        stop();
        return result;
    }
    result.ride.push_back(rideReading());
    result.decode.push_back(decode.read());
    for (int elapsed = sampleSeconds; elapsed <= seconds; elapsed += sampleSeconds) {
        waitMs(sampleSeconds * 1000);
        result.ride.push_back(rideReading());
        result.decode.push_back(decode.read());
        if (elapsed % 60 == 0) {
            const std::size_t now = result.ride.size() - 1;
            const std::size_t minuteAgo = now - 60 / sampleSeconds;
            std::fprintf(stderr, "minute %d: ride %.1f ms CPU per second, %.1f MB resident; bare decode %.1f ms\n",
                elapsed / 60, cpuMsPerSecond(result.ride[minuteAgo], result.ride[now]), result.ride[now].residentMb,
                cpuMsPerSecond(result.decode[minuteAgo], result.decode[now]));
        }
    }
    stop();
    result.decodeFrames = decode.finish();
    if (result.decodeFrames < 0)
        result.error = QStringLiteral("the bare decode failed");
    return result;
}

// Growth of the resident memory after the first minute: the most it rose above what it held then.
double growthAfterWarmUp(const std::vector<Reading>& readings)
{
    const std::size_t warm = warmUpSeconds / sampleSeconds;
    if (readings.size() <= warm)
        return 0.0;
    double most = readings[warm].residentMb;
    for (std::size_t i = warm; i < readings.size(); ++i)
        most = std::max(most, readings[i].residentMb);
    return most - readings[warm].residentMb;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], bareDecodeMode) == 0) {
        velorin::bench::setUpRealTimeRide("*.debug=false;*.info=false");
        velorin::maingui::prepareFramework();
        QGuiApplication app(argc, argv);
        return bareDecode(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    velorin::bench::setUpRealTimeRide("*.debug=false;*.info=false;velorinox.*=false");
    // The program's own ride page, with the types and fonts the program gives it.
    velorin::maingui::prepareFramework();
    velorin::maingui::registerQuantitiesQmlType();
    velorin::maingui::registerUiSingletons();
    velorin::maingui::registerRideViewTypes();
    QApplication app(argc, argv);
    velorin::maingui::registerFonts();
    QCommandLineParser parser;
    parser.addOption({ QStringLiteral("minutes"), QStringLiteral("Ride length."), QStringLiteral("minutes"),
        QStringLiteral("10") });
    parser.process(app);
    const int seconds = parser.value(QStringLiteral("minutes")).toInt() * 60;
    if (seconds < 2 * 60) {
        std::fprintf(stderr, "a ride of at least 2 minutes\n");
        return EXIT_FAILURE;
    }

    QTemporaryDir folder;
    const QString videoPath = folder.filePath(QStringLiteral("route-1080p.mp4"));
    const int videoSeconds = seconds * 3 / 2 + 60;
    std::fprintf(stderr, "making a %d s 1080p video\n", videoSeconds);
    const QStringList arguments { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("testsrc2=size=1920x1080:rate=30"), QStringLiteral("-t"), QString::number(videoSeconds),
        QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
        QStringLiteral("-crf"), QStringLiteral("20"), QStringLiteral("-g"), QStringLiteral("30"),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") };
    if (!folder.isValid() || !velorin::test::makeTestVideo(videoPath, arguments, 60 * 60 * 1000)) {
        std::fprintf(stderr, "cannot make the video\n");
        return EXIT_FAILURE;
    }

    double loadBefore[3] = {};
    getloadavg(loadBefore, 3);
    const SoakResult soaked = soak(videoPath, videoSeconds, seconds);
    double loadAfter[3] = {};
    getloadavg(loadAfter, 3);
    if (!soaked.error.isEmpty()) {
        std::fprintf(stderr, "ride failed: %s\n", qPrintable(soaked.error));
        return EXIT_FAILURE;
    }

    const std::size_t perMinute = 60 / sampleSeconds;
    std::printf("%-8s %-16s %-22s %-8s %-10s\n", "minute", "ride CPU ms/s", "bare decode CPU ms/s", "ratio", "ride MB");
    for (std::size_t end = perMinute; end < soaked.ride.size(); end += perMinute) {
        const double ride = cpuMsPerSecond(soaked.ride[end - perMinute], soaked.ride[end]);
        const double decode = cpuMsPerSecond(soaked.decode[end - perMinute], soaked.decode[end]);
        std::printf("%-8zu %-16.1f %-22.1f %-8.2f %-10.1f\n", end / perMinute, ride, decode,
            decode > 0 ? ride / decode : 0.0, soaked.ride[end].residentMb);
    }
    // After the first minute, each ten seconds of the ride beside the same ten seconds of the decode.
    std::vector<double> ratios;
    for (std::size_t k = perMinute + 1; k < soaked.ride.size(); ++k) {
        const double decode = cpuMsPerSecond(soaked.decode[k - 1], soaked.decode[k]);
        if (decode > 0.0)
            ratios.push_back(cpuMsPerSecond(soaked.ride[k - 1], soaked.ride[k]) / decode);
    }
    const double ratio = velorin::bench::median(ratios);
    const Reading& warm = soaked.ride[std::min(perMinute, soaked.ride.size() - 1)];
    const double rideCpu = cpuMsPerSecond(warm, soaked.ride.back());
    const double decodeCpu = cpuMsPerSecond(soaked.decode[std::min(perMinute, soaked.decode.size() - 1)], soaked.decode.back());
    double peak = 0.0;
    for (const Reading& reading : soaked.ride)
        peak = std::max(peak, reading.residentMb);
    const double growth = growthAfterWarmUp(soaked.ride);
    const double allowedGrowth = std::max(flatGrowthLeastMb, flatGrowthMbPerMinute * (seconds - warmUpSeconds) / 60.0);
    const double rideSeconds = soaked.ride.back().doneSeconds - soaked.ride.front().doneSeconds;
    const double playedSeconds = soaked.decode.back().doneSeconds;
    std::printf("ride %.0f s, %d frames shown; bare decode beside it %.0f s, %d frames\n", rideSeconds,
        soaked.rideFrames, playedSeconds, soaked.decodeFrames);
    // Both must have shown the video: most of its frames at its own pace.
    const bool showed = soaked.rideFrames > rideSeconds * videoFps / 2 && soaked.decodeFrames > seconds * videoFps / 2
        && rideSeconds > seconds * 0.9;
    const bool cpuMet = showed && ratio > 0 && ratio <= cpuRatioTarget;
    const bool memoryMet = showed && peak < memoryTargetMb && growth <= allowedGrowth;
    std::printf("CPU after the first minute: ride %.1f ms per second, bare decode %.1f ms per second; median of the "
                "%zu ten-second stretches' ratios %.2f: %s (target at most %.1f)\n",
        rideCpu, decodeCpu, ratios.size(), ratio, cpuMet ? "met" : "MISSED", cpuRatioTarget);
    std::printf("memory: peak %.1f MB resident, %.1f MB growth after the first minute: %s (targets under %.0f MB, "
                "growth at most %.1f MB)\n",
        peak, growth, memoryMet ? "met" : "MISSED", memoryTargetMb, allowedGrowth);
    std::printf("load average before %.2f %.2f %.2f, after %.2f %.2f %.2f\n", loadBefore[0], loadBefore[1], loadBefore[2],
        loadAfter[0], loadAfter[1], loadAfter[2]);
    if (!showed)
        std::printf("the ride or the decode showed too few frames, or the ride did not ride: MISSED\n");
    return cpuMet && memoryMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
