#pragma once

#include "model/reallifevideo.h"
#include "model/videoinformation.h"

#include <vector>

class CustomCourseSettings;

// Which of a route's videos the rider gets, by the video-quality keys of the store that
// holds the custom-course settings. The web-route import, the route cache and the
// pre-download all ask here, so every one of them picks the same file.
namespace velorin::model {

// The allowed video with the widest picture, then the highest bit rate: below full HD
// always (an unknown width counts as below), full HD only with the HD key on, 4K and above
// only with the 4K key on. A default record, which is not valid, when none is allowed.
VideoInformation videoInformationFor(const CustomCourseSettings& settings,
                                     const std::vector<VideoInformation>& videoInformations);
VideoInformation videoInformationFor(const CustomCourseSettings& settings, const RealLifeVideo& route);

// Whether the chosen video can be played: only the choice is tested, so a route whose best
// allowed video lacks a source has none even when a lesser one has.
bool hasVideo(const CustomCourseSettings& settings, const std::vector<VideoInformation>& videoInformations);
bool hasVideo(const CustomCourseSettings& settings, const RealLifeVideo& route);

} // namespace velorin::model
