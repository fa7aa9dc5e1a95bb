#pragma once

#include "model/predownload.h"
#include "model/reallifevideo.h"

namespace velorin::video {

// What the video source chooser asks of the pre-download registry: whether a ride's
// video lies on this computer, whether that copy is complete, and which file it is.
// The pre-download manager answers; tests script it.
class PreDownloadLookup {
public:
    virtual ~PreDownloadLookup() = default;

    // This computer holds a registry row for the ride (its own or one shared with it).
    virtual bool hasPreDownload(int rideId) const = 0;
    // The ride's row on this computer is complete on disk.
    virtual bool isPreDownloadPlayable(const RealLifeVideo& rlv) const = 0;
    // The ride's row on this computer, or an invalid record.
    virtual model::PreDownload preDownloadFor(const RealLifeVideo& rlv) const = 0;
};

} // namespace velorin::video
