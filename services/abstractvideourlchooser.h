#pragma once

#include "model/reallifevideo.h"

#include <QString>

#include <optional>

namespace velorin::network {

class VideoUrlChooserReply;

// The resolution classes ("4K", "1080", "720") of the rider's setting and of the copy
// that lies pre-downloaded, when the two differ.
struct ResolutionMismatch {
    QString setting;
    QString downloaded;

    friend bool operator==(const ResolutionMismatch&, const ResolutionMismatch&) = default;
};

// What the pre-downloader and the ride view ask of the video source chooser: the video
// file of a route with its current location, and whether the rider's pre-download
// belongs to another resolution class than the settings choose.
class AbstractVideoUrlChooser {
public:
    virtual ~AbstractVideoUrlChooser() = default;

    // Returns at once a reply without parent that finishes later, never inside the call,
    // so the asker connects to it afterwards. The asker owns it. A web ride is asked
    // until the tries are used up (at least one); ignoreCache asks the service again,
    // which hands out a fresh signed URL.
    virtual VideoUrlChooserReply* retrieveDefinitiveVideoInformation(const RealLifeVideo& rlv, int maxNrOfTries = 1,
                                                                     bool preferLowestResolution = false,
                                                                     bool ignoreCache = false) = 0;

    virtual std::optional<ResolutionMismatch> preDownloadResolutionMismatch(const RealLifeVideo& rlv) const = 0;
};

} // namespace velorin::network
