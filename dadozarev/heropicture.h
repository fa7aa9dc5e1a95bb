#pragma once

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
QString showHeroPicture(Thumbnailer* thumbnailer, HeroImageQmlProvider* provider, const RealLifeVideo& rlv,
                        std::optional<double> distance);

} // namespace velorin::dadozarev
