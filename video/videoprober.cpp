/*
 * Reads a video's information through a reader built afresh for each call.
 */
#include "video/videoprober.h"

#include "video/videoinforeader.h"

namespace velorin::video {

VideoInformation probeVideoFile(const QUrl& videoFile)
{
    VideoInfoReader reader;
    return reader.readVideoInformation(videoFile);
}

} // namespace velorin::video
