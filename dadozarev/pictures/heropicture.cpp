/*
 * Chooses a route's hero picture and gives the page an address for it. The distance from
 * heroPictureDistance decides between preview and title picture; showHeroPicture gets the picture
 * from the thumbnailer, stores it in the provider and builds the address from its cache key.
 */
#include "dadozarev/pictures/heropicture.h"

#include "dadozarev/pictures/catalogimageproviders.h"
#include "video/thumbnailer.h"

#include <QPixmap>

namespace velorin::dadozarev {

std::optional<double> heroPictureDistance(const velorin::model::Course& course)
{
    // Relies on the order of the enumerators: a type placed before RoutePart is treated as the
    // whole route.
    if (course.type() < velorin::model::Course::RoutePart)
        return std::nullopt;
    return course.startDistance();
}

bool isHeroPreview(const RealLifeVideo& rlv, const velorin::model::Course& course, double distance)
{
    std::optional<double> start = heroPictureDistance(course);
    if (!start && !rlv.isWebRide())
        start = 0.0;
    // qFuzzyCompare never finds 0 equal to 0: shifted by one, a course from the start is matched too.
    return start && qFuzzyCompare(*start + 1.0, distance + 1.0);
}

QString showHeroPicture(Thumbnailer* thumbnailer, HeroImageQmlProvider* provider, const RealLifeVideo& rlv,
                        std::optional<double> distance)
{
    QPixmap pixmap;
    if (rlv.isValid() && thumbnailer)
        pixmap = distance ? thumbnailer->requestImage(rlv, *distance) : thumbnailer->requestImage(rlv);
    if (!provider)
        return {};
    if (pixmap.isNull()) {
        provider->setPixmap(QPixmap());
        return {};
    }
    // Stored before the address is returned, so the provider already knows the key when the page
    // asks.
    provider->setPixmap(pixmap);
    return QStringLiteral("image://hero/%1").arg(pixmap.cacheKey());
}

} // namespace velorin::dadozarev
