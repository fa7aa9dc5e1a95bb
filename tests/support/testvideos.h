#pragma once

#include <QString>
#include <QStringList>

namespace velorin::test {

// Small videos made with the ffmpeg command for the tests that need the media framework
// to decode a real file. False, with the command's output as a warning, when ffmpeg fails.
bool makeTestVideo(const QString& path, const QStringList& inputAndCodecArguments, int timeoutMs = 60000);

// 2 s of a moving test picture at 25 frames per second, 320x180: Motion-JPEG for an .avi,
// H.264 with a key frame every second for an .mp4.
QStringList mjpegTestVideoArguments();
QStringList h264TestVideoArguments();

} // namespace velorin::test
