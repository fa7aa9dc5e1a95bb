#pragma once

#include "model/course.h"
#include "model/reallifevideo.h"

#include <QString>

#include <optional>

class Thumbnailer;

namespace velorin::dadozarev {

class HeroImageQmlProvider;

// Puts the route's picture into the hero provider: the preview at the distance, or the
// title picture without one. Returns the source the page shows it by ("image://hero/"
// and the picture's cache key), or empty while there is no picture, for an invalid route
// and without a provider; the provider is then emptied, so no earlier route's picture
// lingers.
// Where a course's hero picture is taken: a part of the route shows where it starts, the whole
// route (or none) its title picture.
std::optional<double> heroPictureDistance(const velorin::model::Course& course);

// Whether a preview the thumbnailer made at the distance is the course's hero picture.
bool isHeroPreview(const velorin::model::Course& course, double distance);

QString showHeroPicture(Thumbnailer* thumbnailer, HeroImageQmlProvider* provider, const RealLifeVideo& rlv,
                        std::optional<double> distance);

} // namespace velorin::dadozarev
