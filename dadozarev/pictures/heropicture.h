#pragma once

#include "model/course.h"
#include "model/reallifevideo.h"

#include <QString>

#include <optional>

class Thumbnailer;

namespace velorin::dadozarev {

class HeroImageQmlProvider;

// Where a course's hero picture is taken: a part of the route shows where it starts, the whole
// route (or none) its title picture.
std::optional<double> heroPictureDistance(const velorin::model::Course& course);

// Whether a preview the thumbnailer made at the distance is the route's hero picture on that
// course: the course's start, or, for a route with no title picture of the service's (a local
// one), its preview at the start, which the thumbnailer makes in the title picture's place.
bool isHeroPreview(const RealLifeVideo& rlv, const velorin::model::Course& course, double distance);

// Puts the route's picture into the hero provider: the preview at the distance, or the
// title picture without one. Returns the source the page shows it by ("image://hero/"
// and the picture's cache key), or empty while there is no picture, for an invalid route
// and without a provider; the provider is then emptied, so no earlier route's picture
// lingers.
QString showHeroPicture(Thumbnailer* thumbnailer, HeroImageQmlProvider* provider, const RealLifeVideo& rlv,
                        std::optional<double> distance);

} // namespace velorin::dadozarev
