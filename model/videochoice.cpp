/*
 * Picks one video from a list in a single pass, filtering by the two quality switches of the
 * settings' owner. The route overloads pass on the route's own list, and hasVideo runs the same
 * choice and tests its result.
 */
#include "model/videochoice.h"

#include "core/customcoursesettings.h"
#include "core/velorinsettings.h"

#include <algorithm>

namespace velorin::model {

VideoInformation videoInformationFor(const CustomCourseSettings& settings,
                                     const std::vector<VideoInformation>& videoInformations)
{
    // Dereferenced right away, so the settings must have an owner.
    const VelorinSettings* owner = settings.owner();
    const bool hd = owner->isHdVideoEnabled();
    const bool uhd = owner->is4kVideoEnabled();
    const VideoInformation* best = nullptr;
    for (const VideoInformation& video : videoInformations) {
        if (!video.matchesResolutionSettings(hd, uhd))
            continue;
        // Both comparisons are strict, so of two videos with equal width and bit rate the earlier
        // in the list stays.
        if (!best || video.resolution() > best->resolution()
            || (video.resolution() == best->resolution() && video.bitRateKbps() > best->bitRateKbps()))
            best = &video;
    }
    return best ? *best : VideoInformation();
}

VideoInformation videoInformationFor(const CustomCourseSettings& settings, const RealLifeVideo& route)
{
    return videoInformationFor(settings, route.videoInformations());
}

bool hasVideo(const CustomCourseSettings& settings, const std::vector<VideoInformation>& videoInformations)
{
    return videoInformationFor(settings, videoInformations).isValid();
}

bool hasVideo(const CustomCourseSettings& settings, const RealLifeVideo& route)
{
    return hasVideo(settings, route.videoInformations());
}

} // namespace velorin::model
