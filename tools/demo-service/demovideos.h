#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QTextStream;

namespace velorin::demo {

// One demo ride's video: a generated picture of the moving route whose frames show their
// frame number and the distance along the route, so a rider (or a reviewer of a screenshot)
// sees the video follow the simulated speed. The ride's control file has one track point per
// second of video, so the distance in a frame is the video time times the metres per second.
struct DemoVideo {
    int rideId = 0;
    // As the catalogue names the file.
    QString fileName;
    int seconds = 0;
    double metresPerSecond = 0.0;
};

inline constexpr int demoVideoFrameRate = 25;
inline constexpr int demoVideoWidth = 1280;
inline constexpr int demoVideoHeight = 720;

// The videos of the demo catalogue's rides.
std::vector<DemoVideo> demoRideVideos();

// The ffmpeg arguments (inputs, filters, codec) that make the video, without the output
// file; a length in seconds makes a shorter clip of the same picture, for the tests.
QStringList demoVideoArguments(const DemoVideo& video, std::optional<int> seconds = std::nullopt);

// Makes each video that the folder lacks, or that was made with other arguments than these,
// running up to the given number of ffmpeg commands at once. A video is written under a
// temporary name first, so an interrupted run leaves no half file that looks made. False
// when the folder cannot be made or a command failed; every failure is written to the log.
bool makeDemoVideos(const std::vector<DemoVideo>& videos, const QString& folder, int jobs, QTextStream& log);

} // namespace velorin::demo
