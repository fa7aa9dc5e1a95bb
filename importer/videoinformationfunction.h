#pragma once

#include "model/videoinformation.h"

#include <QUrl>

#include <functional>

namespace velorin::importer {

// Reads the frame rate and the other details of one video file. The importer hands the route
// readers one that opens the video; tests hand in their own, so no video file is needed. A
// reader calls it synchronously on its own thread.
using VideoInformationFunction = std::function<VideoInformation(const QUrl& videoFile)>;

} // namespace velorin::importer
