/*
 * Fetches a route's picture through the thumbnailer, hands it to the image provider and returns
 * the address QML loads it by.
 */
#include "dadozarev/heropicture.h"

#include "dadozarev/catalogimageproviders.h"
#include "video/thumbnailer.h"

#include <QPixmap>

namespace velorin::dadozarev {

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
    provider->setPixmap(pixmap);
    // Another picture has another cache key, so QML sees a changed address and loads again.
    return QStringLiteral("image://hero/%1").arg(pixmap.cacheKey());
}

} // namespace velorin::dadozarev
