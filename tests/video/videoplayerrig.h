#pragma once

// A video player on the fake media player and a manual clock, with a rider who moves
// along a route whose distance mapping the test chooses.
#include "tests/support/fakemediaplayer.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "video/videoplayer.h"

#include <QFile>
#include <QVideoSink>

#include <memory>
#include <vector>

namespace velorin::test {

// 25 frames per second and a quarter metre per frame: 6.25 m/s plays at rate 1.
inline RealLifeVideo routeWithMapping(std::vector<DistanceMappingEntry> mapping, double length = 5000.0)
{
    return RealLifeVideo(RideInformation("rig.rlv", "Rig", "", RideTypeTacx), {}, {}, std::move(mapping),
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(length, 0.0, 100.0)}), {}, {}, {});
}

inline VideoInformation localVideo(double frameRate = 25.0)
{
    return VideoInformation::fromUrlRateAndSize(QUrl::fromLocalFile(QStringLiteral("/videos/rig.mp4")), frameRate,
                                                50 * 1048576);
}

struct VideoPlayerRig {
    explicit VideoPlayerRig(bool loopRide = false)
        : media(new FakeMediaPlayer(clock))
        , player(std::make_unique<video::VideoPlayer>(loopRide, nullptr, media, clock))
    {
        player->setVideoOutput(&sink);
    }

    // Loads the video and lets the fake report it loaded and fully buffered.
    void loadReady(const VideoInformation& video = localVideo(),
                   const RealLifeVideo& rlv = routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)}),
                   const model::Course& course = {})
    {
        route = rlv;
        player->loadVideo(rlv, course, video);
        media->setDuration(600000);
        media->setMediaStatus(QMediaPlayer::LoadedMedia);
        media->setBufferProgress(1.0f);
        media->setMediaStatus(QMediaPlayer::BufferedMedia);
    }

    // The rider moves at a steady speed for a while; the player is stepped as the ride
    // view steps it, every stepMs.
    void ride(qint64 ms, double metresPerSecond, qint64 stepMs = 40)
    {
        for (qint64 t = 0; t < ms; t += stepMs) {
            clock.advanceMs(stepMs);
            elapsedMs += stepMs;
            distance += metresPerSecond * double(stepMs) / 1000.0;
            step(metresPerSecond);
        }
    }

    void step(double metresPerSecond = 6.25)
    {
        player->setRiderTelemetry(distance, metresPerSecond * 3.6, 0.0, 200, 90);
        player->stepToFrame(route.frameForDistance(distance));
    }

    qint64 targetMs() const { return qint64(double(route.frameForDistance(distance)) * 1000.0 / player->framesPerSecond()); }
    qint64 drift() const { return targetMs() - media->position(); }

    QStringList traceLines() const
    {
        QFile file(video::VideoPlayer::rateTrimPath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The event column of every row.
    QStringList traceEvents() const
    {
        QStringList events;
        for (const QString& line : traceLines().mid(1))
            events << line.split(QLatin1Char(',')).value(11);
        return events;
    }

    TempEnvironment environment;
    ManualClock clock;
    QVideoSink sink;
    FakeMediaPlayer* media;
    std::unique_ptr<video::VideoPlayer> player;
    RealLifeVideo route;
    double distance = 0.0;
    qint64 elapsedMs = 0;
};

} // namespace velorin::test
