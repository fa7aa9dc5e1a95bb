#pragma once

#include <QString>

class QVideoFrame;

namespace velorin::test {

// Videos whose every frame shows its own number as 16 black-and-white bars (bit 0 on
// the left), 320x32 at 25 frames per second, so a reader of the picture knows which
// frame is on screen.
bool makeNumberedVideo(const QString& path, int seconds);
// The number a picture of such a video shows; -1 when the frame cannot be read.
int numberShownBy(const QVideoFrame& frame);

struct VideoSyncOptions {
    QString videoPath;        // a numbered video long enough for the ride
    int videoSeconds = 0;     // its length
    int rideSeconds = 1200;
    bool streamed = false;    // through the streaming device from a loopback server
    int stepMs = 50;          // how often the ride view steps the player
    int sampleMs = 100;       // how often the shown frame is read
};

struct VideoSyncResult {
    int samples = 0;          // readings outside warm-up and rebuffering
    double meanLagSeconds = 0;
    double maxLagSeconds = 0;
    double growthPerTenMinutes = 0; // least-squares slope of the lag
    int stops = 0;
    QString error;            // empty when the ride ran
};

// Rides a simulated route against the real media back end, in real time: the power
// varies, the rider stops now and then, and the route's metres per frame change along
// the way. The player is driven as the ride view drives it; every sample compares the
// frame on screen with the route's frame for the rider's distance.
VideoSyncResult runVideoSyncRide(const VideoSyncOptions& options);

} // namespace velorin::test
