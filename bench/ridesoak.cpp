// What a ride with its video costs the machine, in real time: a generated 1080p route video
// through the real FFmpeg back end in the ride view (offscreen), the whole ride session
// behind it (simulation, race on its thread, sensors at a fixed power, recording and its
// crash-safe copy), against the same video decoded by Qt Multimedia alone in the same run.
//   bench_ridesoak [--minutes N]   (10 by default)
// Prints, for every minute of each, the CPU time of all threads per second of ride (or of
// playback) and the resident memory, then the two side by side and the verdicts. Targets:
// the ride's CPU at most 1.3 times the bare decode's; its resident memory under 400 MB and
// flat after the first minute (growing no more than 1 MB a minute, at least 8 MB allowed for
// a short ride). Exits non-zero when a target is missed, or when the ride or the decode
// showed too few frames or the ride did not ride. MB are 10^6 bytes.
#include "bench/processcpu.h"
#include "bench/realtimeride.h"
#include "core/clock.h"
#include "core/velorinsettings.h"
#include "dadozarev/rideviewbackendfactory.h"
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
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoSink>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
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

using velorin::bench::processCpuSeconds;

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields.at(1).toLongLong()) * 4096.0 / 1e6 : -1.0;
}

// Waits in the event loop, really.
void waitMs(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// One figure a minute: CPU milliseconds per second of ride or playback, and resident MB.
struct Minute {
    double cpuMsPerSecond = 0.0;
    double residentMb = 0.0;
};

// Follows the CPU and memory of what runs, every ten seconds, and prints each minute.
struct Meter {
    const char* what = "";
    std::function<double()> secondsDone;   // of ride, or of playback
    std::vector<Minute> minutes;
    std::vector<double> residents;         // every ten seconds
    double cpuAtMinute = 0.0;
    double doneAtMinute = 0.0;
    double cpuAfterWarmUp = -1.0;
    double doneAfterWarmUp = 0.0;
    double cpuSeconds = 0.0;
    double doneSeconds = 0.0;

    void start()
    {
        cpuAtMinute = processCpuSeconds();
        doneAtMinute = secondsDone();
    }

    void sample(int elapsedSeconds)
    {
        residents.push_back(residentMb());
        if (elapsedSeconds == warmUpSeconds) {
            cpuAfterWarmUp = processCpuSeconds();
            doneAfterWarmUp = secondsDone();
        }
        if (elapsedSeconds % 60 != 0)
            return;
        const double cpu = processCpuSeconds();
        const double done = secondsDone();
        const double cpuMsPerSecond = done > doneAtMinute ? (cpu - cpuAtMinute) * 1000.0 / (done - doneAtMinute) : 0.0;
        minutes.push_back({ cpuMsPerSecond, residents.back() });
        std::fprintf(stderr, "%s, minute %d: %.1f ms CPU per second, %.1f MB resident\n", what, elapsedSeconds / 60,
            cpuMsPerSecond, residents.back());
        cpuAtMinute = cpu;
        doneAtMinute = done;
    }

    void finish()
    {
        cpuSeconds = processCpuSeconds() - cpuAfterWarmUp;
        doneSeconds = secondsDone() - doneAfterWarmUp;
    }

    double cpuMsPerSecond() const { return doneSeconds > 0 ? cpuSeconds * 1000.0 / doneSeconds : 0.0; }
};

// Runs the meter for the given seconds, sampling every ten.
void measure(Meter& meter, int seconds)
{
    meter.start();
    for (int elapsed = sampleSeconds; elapsed <= seconds; elapsed += sampleSeconds) {
        waitMs(sampleSeconds * 1000);
        meter.sample(elapsed);
    }
    meter.finish();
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

struct RideResult {
    Meter meter;
    int frames = 0;
    double rideSeconds = 0.0;
    QString error;
};

RideResult ride(const QString& videoPath, int videoSeconds, int seconds)
{
    RideResult result;
    result.meter.what = "ride";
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
        {} };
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
        delete context;
        return result;
    }
    QObject counter;
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &counter, [&result] { ++result.frames; });
    result.meter.secondsDone = [simulation] { return double(ut::toMilliseconds(simulation->rideTime())) / 1000.0; };
    const double rideStart = result.meter.secondsDone();
    measure(result.meter, seconds);
    result.rideSeconds = result.meter.secondsDone() - rideStart;
    context->run()->stop();
    delete context;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

struct DecodeResult {
    Meter meter;
    int frames = 0;
    QString error;
};

// The same video through Qt Multimedia alone: a player and a sink that takes the frames.
DecodeResult bareDecode(const QString& videoPath, int seconds)
{
    DecodeResult result;
    result.meter.what = "bare decode";
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&result] { ++result.frames; });
    player.setSource(QUrl::fromLocalFile(videoPath));
    player.play();
    QElapsedTimer playing;
    playing.start();
    result.meter.secondsDone = [&playing] { return double(playing.elapsed()) / 1000.0; };
    measure(result.meter, seconds);
    if (player.error() != QMediaPlayer::NoError)
        result.error = player.errorString();
    player.stop();
    return result;
}

// Growth of the resident memory after the first minute: the most it rose above what it held then.
double growthAfterWarmUp(const std::vector<double>& residents)
{
    const std::size_t warm = warmUpSeconds / sampleSeconds - 1;
    if (residents.size() <= warm)
        return 0.0;
    double most = residents[warm];
    for (std::size_t i = warm; i < residents.size(); ++i)
        most = std::max(most, residents[i]);
    return most - residents[warm];
}

} // namespace

int main(int argc, char** argv)
{
    velorin::bench::setUpRealTimeRide("*.debug=false;*.info=false;velorinox.*=false");
    QApplication app(argc, argv);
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

    const RideResult ridden = ride(videoPath, videoSeconds, seconds);
    if (!ridden.error.isEmpty()) {
        std::fprintf(stderr, "ride failed: %s\n", qPrintable(ridden.error));
        return EXIT_FAILURE;
    }
    const DecodeResult decoded = bareDecode(videoPath, seconds);
    if (!decoded.error.isEmpty()) {
        std::fprintf(stderr, "decode failed: %s\n", qPrintable(decoded.error));
        return EXIT_FAILURE;
    }

    std::printf("%-8s %-22s %-22s %-18s %s\n", "minute", "ride CPU ms/s", "bare decode CPU ms/s", "ride MB",
        "bare decode MB");
    for (std::size_t i = 0; i < ridden.meter.minutes.size() && i < decoded.meter.minutes.size(); ++i)
        std::printf("%-8zu %-22.1f %-22.1f %-18.1f %.1f\n", i + 1, ridden.meter.minutes[i].cpuMsPerSecond,
            decoded.meter.minutes[i].cpuMsPerSecond, ridden.meter.minutes[i].residentMb,
            decoded.meter.minutes[i].residentMb);
    const double rideCpu = ridden.meter.cpuMsPerSecond();
    const double decodeCpu = decoded.meter.cpuMsPerSecond();
    const double ratio = decodeCpu > 0 ? rideCpu / decodeCpu : 0.0;
    double peak = 0.0;
    for (const double resident : ridden.meter.residents)
        peak = std::max(peak, resident);
    const double growth = growthAfterWarmUp(ridden.meter.residents);
    const double allowedGrowth = std::max(flatGrowthLeastMb, flatGrowthMbPerMinute * (seconds - warmUpSeconds) / 60.0);
    std::printf("ride %.0f s, %d frames shown; bare decode %.0f s, %d frames\n", ridden.rideSeconds, ridden.frames,
        decoded.meter.doneSeconds + warmUpSeconds, decoded.frames);
    // Both must have shown the video: most of its frames at its own pace.
    const bool showed = ridden.frames > ridden.rideSeconds * videoFps / 2 && decoded.frames > seconds * videoFps / 2
        && ridden.rideSeconds > seconds * 0.9;
    const bool cpuMet = showed && ratio > 0 && ratio <= cpuRatioTarget;
    const bool memoryMet = showed && peak < memoryTargetMb && growth <= allowedGrowth;
    std::printf("CPU after the first minute: ride %.1f ms per second, bare decode %.1f ms per second, ratio %.2f: %s "
                "(target at most %.1f)\n",
        rideCpu, decodeCpu, ratio, cpuMet ? "met" : "MISSED", cpuRatioTarget);
    std::printf("memory: peak %.1f MB resident, %.1f MB growth after the first minute: %s (targets under %.0f MB, "
                "growth at most %.1f MB)\n",
        peak, growth, memoryMet ? "met" : "MISSED", memoryTargetMb, allowedGrowth);
    if (!showed)
        std::printf("the ride or the decode showed too few frames, or the ride did not ride: MISSED\n");
    return cpuMet && memoryMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
