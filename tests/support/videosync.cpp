/*
 * Rides a simulated bike along a video whose frames carry their own number and measures how far
 * the picture lags behind the rider. One timer moves the rider and tells the player which frame to
 * show; a second reads the number off the sink and compares it with the frame for the current
 * distance. Both run on this thread's event loop in real time, so a ride takes as long as it
 * lasts. The video comes from the local file or, when streamed, from a loopback server on its own
 * thread, which has to be shut down before returning.
 */
#include "tests/support/videosync.h"

#include "core/clock.h"
#include "model/reallifevideo.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"
#include "tests/video/segmentfixtures.h"
#include "video/videoplayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>
#include <vector>

namespace velorin::test {

namespace {

// Must match the rate given to the encoder in makeNumberedVideo(), since lags are turned from
// frames into seconds with it.
constexpr double videoFps = 25.0;
// Sixteen bars of 20 pixels fill the 320 pixel width. They can number 65536 frames, about 43
// minutes at 25 fps, before the count starts again at 0.
constexpr int bars = 16;
constexpr int barWidth = 20;
constexpr double sectionMetres = 250.0;

// Alternating scales, so the ride crosses a seam of the mapping every 250 m.
RealLifeVideo syncRoute(int videoFrames)
{
    std::vector<DistanceMappingEntry> mapping;
    double distance = 0;
    std::uint32_t frame = 0;
    // Sections take 250 / 0.35 = 714 frames (rounded down) and 250 / 0.5 = 500 in turn. A 60 s
    // video has 1500 frames, so entries start at frames 0, 714 and 1214, and the road ends at 750
    // m. The last section may reach past the end of the video.
    for (int section = 0; frame < std::uint32_t(videoFrames); ++section) {
        const double metresPerFrame = section % 2 == 0 ? 0.35 : 0.5;
        mapping.emplace_back(distance, frame, metresPerFrame);
        distance += sectionMetres;
        frame += std::uint32_t(sectionMetres / metresPerFrame);
    }
    return RealLifeVideo(RideInformation("sync.rlv", "Sync", "", RideTypeTacx), {}, {}, std::move(mapping),
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(distance, 0.0, 100.0)}), {}, {},
                         {});
}

// Flat road: the speed the power holds against rolling resistance and air.
double steadySpeed(double watts)
{
    const double rolling = 0.004 * 80.0 * 9.81;
    const double air = 0.5 * 1.2 * 0.32;
    double v = 8.0;
    // Newton's method on power = v * (rolling + air * v * v). The slope is at least the rolling
    // term, so the division is never by zero. 200 W settle at about 9.6 m/s.
    for (int i = 0; i < 20; ++i) {
        const double f = v * (rolling + air * v * v) - watts;
        const double df = rolling + 3 * air * v * v;
        v -= f / df;
    }
    return std::max(v, 0.0);
}

// Two waves of unrelated periods keep the speed changing; the power stays between 80 and 320 W.
double powerAt(double seconds)
{
    return 200.0 + 80.0 * std::sin(2 * M_PI * seconds / 180.0) + 40.0 * std::sin(2 * M_PI * seconds / 47.0);
}

// Ten seconds of standing still in every five minutes, the first after 150 s; a short
// ride stops once at 40 % of its length.
bool stoppedAt(double seconds, int rideSeconds)
{
    // A 60 s ride stops from 24 s to 27 s.
    if (rideSeconds < 300)
        return seconds >= 0.4 * rideSeconds && seconds < 0.4 * rideSeconds + 3.0;
    const double inPeriod = std::fmod(seconds, 300.0);
    return inPeriod >= 150.0 && inPeriod < 160.0;
}

} // namespace

// Draws each frame's number in binary as vertical bars, the lowest bit at the left and white for
// 1: frame 5 has the first and third bar white. numberShownBy() reads it back and depends on the
// same layout.
bool makeNumberedVideo(const QString& path, int seconds)
{
    return makeTestVideo(path,
                         {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("color=c=black:size=320x32:rate=25,geq=lum='255*mod(floor(N/pow(2\\,floor(X/"
                                         "%1)))\\,2)':cb=128:cr=128")
                              .arg(barWidth),
                          QStringLiteral("-t"), QString::number(seconds), QStringLiteral("-c:v"),
                          QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                          QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-pix_fmt"),
                          QStringLiteral("yuv420p")},
                         std::max(60000, seconds * 400));
}

int numberShownBy(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return -1;
    const QImage image = frame.toImage();
    if (image.isNull() || image.width() < bars * barWidth || image.height() < 2)
        return -1;
    int number = 0;
    for (int bit = 0; bit < bars; ++bit) {
        // Samples the middle of each bar, x = 10, 30 and so on up to 310, away from the edges that
        // compression blurs. The threshold at half brightness tolerates shades that are not quite
        // black or white.
        if (qGray(image.pixel(bit * barWidth + barWidth / 2, image.height() / 2)) > 128)
            number |= 1 << bit;
    }
    return number;
}

VideoSyncResult runVideoSyncRide(const VideoSyncOptions& options)
{
    VideoSyncResult result;
    TempEnvironment environment; // the segment cache and the trace stay out of the real home
    QFile file(options.videoPath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot read %1").arg(options.videoPath);
        return result;
    }
    const QByteArray content = file.readAll();
    const RealLifeVideo route = syncRoute(int(options.videoSeconds * videoFps));

    // The content server runs on a thread of its own, as a real one would.
    QThread serverThread;
    QObject* serverContext = nullptr;
    FakeHttpServer* server = nullptr;
    VideoInformation video = VideoInformation::fromUrlRateAndSize(QUrl::fromLocalFile(options.videoPath), videoFps,
                                                                  content.size());
    if (options.streamed) {
        const QByteArray hashes = hashDocument(segmentHashes(content));
        serverContext = new QObject;
        serverContext->moveToThread(&serverThread);
        serverThread.start();
        QString baseUrl;
        // The server is created on the thread it will serve from. Because the call blocks, the
        // captured locals stay valid and baseUrl is filled in before the addresses below are
        // built.
        QMetaObject::invokeMethod(
            serverContext,
            [&] {
                server = new FakeHttpServer;
                if (server->listen())
                    baseUrl = server->url(QString()).toString();
                server->route("GET", QStringLiteral("/videos/sync.mp4"),
                              [&content](const HttpRequestRecord&) { return HttpReply::file(content, "video/mp4"); });
                server->route("GET", QStringLiteral("/hashes/sync.json"),
                              [hashes](const HttpRequestRecord&) { return HttpReply::json(hashes); });
            },
            Qt::BlockingQueuedConnection);
        video = VideoInformation(QUrl(baseUrl + QStringLiteral("/videos/sync.mp4")),
                                 QUrl(baseUrl + QStringLiteral("/hashes/sync.json")), 1, QStringLiteral("loopback"),
                                 videoFps, QStringLiteral("h264"), 1, -1, 0, content.size(), 100, QByteArray(32, 'k'),
                                 false, 320);
    }
    // Has to run on each way out once the server is up: the thread must have finished before its
    // QThread is destroyed, and the route's handler refers to the local content. The server is
    // deleted on its own thread; the context object only after that thread has ended.
    auto stopServer = [&] {
        if (!serverContext)
            return;
        QMetaObject::invokeMethod(serverContext, [&] { delete server; }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
        delete serverContext;
    };

    const util::time::Clock& clock = util::time::systemClock();
    QVideoSink sink;
    video::VideoPlayer player(false, nullptr, nullptr, clock);
    player.setVideoOutput(&sink);
    player.loadVideo(route, {}, video);
    // The player's timers and the ride's time run on the same clock.
    auto msSince = [&clock](util::time::DurationType start) {
        return util::time::toMilliseconds(clock.steadyNow() - start);
    };
    const util::time::DurationType loadStarted = clock.steadyNow();
    // Events have to be processed while waiting, or the player on this thread would make no
    // progress.
    while (!player.readyToPlay() && msSince(loadStarted) < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!player.readyToPlay()) {
        result.error = QStringLiteral("the video did not become ready within 30 s");
        stopServer();
        return result;
    }

    double distance = 0;
    double speed = 0;
    bool wasStopped = false;
    const util::time::DurationType rideStarted = clock.steadyNow();
    qint64 lastStepMs = 0;
    std::vector<std::pair<double, double>> lags; // (ride seconds, lag seconds)

    util::time::Timer* stepTimer = clock.createTimer(nullptr, util::time::TimerPrecision::Precise);
    util::time::Timer* sampleTimer = clock.createTimer(nullptr, util::time::TimerPrecision::Precise);
    QObject::connect(stepTimer, &util::time::Timer::timeout, [&] {
        const qint64 nowMs = msSince(rideStarted);
        // Uses the time that really passed, not the timer's nominal step, so late ticks do not
        // slow the ride down.
        const double dt = double(nowMs - lastStepMs) / 1000.0;
        lastStepMs = nowMs;
        const double seconds = double(nowMs) / 1000.0;
        const bool stopped = stoppedAt(seconds, options.rideSeconds);
        // Counts a stop only on the tick where it begins.
        if (stopped && !wasStopped)
            ++result.stops;
        wasStopped = stopped;
        const double target = stopped ? 0.0 : steadySpeed(powerAt(seconds));
        // Inertia: the bike takes a few seconds to reach the speed the power holds,
        // and brakes harder than it accelerates.
        const double tau = target < speed ? 1.0 : 5.0;
        // Closes the share dt / tau of the gap: a 20 ms tick at tau 5 s covers 0.4 % of it. The
        // cap at 1 keeps a tick longer than tau from overshooting the target.
        speed += (target - speed) * std::min(1.0, dt / tau);
        // The decay alone would only approach zero. With tau 1 s, 9.6 m/s falls below 0.3 after
        // about 3.5 s.
        if (stopped && speed < 0.3)
            speed = 0;
        distance += speed * dt;
        player.setRiderTelemetry(distance, speed * 3.6, 0.0, stopped ? 0 : int(powerAt(seconds)), stopped ? 0 : 90);
        player.stepToFrame(route.frameForDistance(distance));
    });
    QObject::connect(sampleTimer, &util::time::Timer::timeout, [&] {
        // Samples count only while playing or paused for a stop; in other states, or without a
        // readable frame, the tick is dropped.
        const QString state = player.controllerState();
        if (state != QLatin1String("PLAYING") && state != QLatin1String("STOP_PAUSED"))
            return;
        const int shown = numberShownBy(sink.videoFrame());
        if (shown < 0)
            return;
        // Positive when the picture is behind the rider: frame 500 wanted and 495 shown gives 0.2
        // s.
        const double lag = double(route.frameForDistance(distance) - shown) / videoFps;
        lags.emplace_back(double(msSince(rideStarted)) / 1000.0, lag);
    });
    stepTimer->start(util::time::fromMilliseconds(options.stepMs));
    sampleTimer->start(util::time::fromMilliseconds(options.sampleMs));
    while (msSince(rideStarted) < qint64(options.rideSeconds) * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The callbacks use the player and locals by reference, so the timers go before the player is
    // stopped.
    delete stepTimer;
    delete sampleTimer;
    player.stop();
    stopServer();

    result.samples = int(lags.size());
    // Also guards the mean below against dividing by zero.
    if (lags.empty()) {
        result.error = QStringLiteral("no frame could be read");
        return result;
    }
    // The mean and maximum take the lag without its sign; the sums for the trend keep it.
    double sum = 0, sumT = 0, sumL = 0, sumTT = 0, sumTL = 0;
    for (const auto& [t, lag] : lags) {
        sum += std::abs(lag);
        result.maxLagSeconds = std::max(result.maxLagSeconds, std::abs(lag));
        sumT += t;
        sumL += lag;
        sumTT += t * t;
        sumTL += t * lag;
    }
    const double n = double(lags.size());
    result.meanLagSeconds = sum / n;
    // Slope of the least-squares line through the samples, scaled to 600 s. Lags of 0 at 0 s and
    // 0.1 at 60 s give 6 / 3600 * 600 = 1 s per ten minutes. The denominator is zero for a single
    // sample, which has no trend.
    const double denominator = n * sumTT - sumT * sumT;
    result.growthPerTenMinutes = denominator > 0 ? (n * sumTL - sumT * sumL) / denominator * 600.0 : 0.0;
    return result;
}

} // namespace velorin::test
