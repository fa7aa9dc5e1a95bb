#pragma once

#include "model/videoinformation.h"

#include <QUrl>

namespace velorin::video {

// The route import's video prober for the program, its tests and benchmarks: reads one
// local video with a VideoInfoReader of its own (the process-wide list of unreadable
// videos). Import threads call it side by side.
VideoInformation probeVideoFile(const QUrl& videoFile);

} // namespace velorin::video
