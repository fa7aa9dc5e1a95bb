/*
 * Answers the engine's picture requests, from three kinds of source. Rides and flags come from
 * objects on the GUI thread: requestPixmap wraps the source's call in a lambda, pictureFrom sends
 * it through fetchOnProviderThread, and the answer is measured and scaled on the requesting
 * thread. Map pins are painted on the spot from the id alone and share no state. Hero pictures are
 * pushed in by setPixmap and looked up later under a mutex, since the two calls may come from
 * different threads.
 */
#include "dadozarev/pictures/catalogimageproviders.h"

#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"

#include <QDeadlineTimer>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace velorin::dadozarev {

namespace {

// What an image thread and the GUI thread share for one request. It outlives whichever of
// the two lets go first, so an answer that comes after the caller gave up lands here
// harmlessly.
struct ThreadHop {
    // Guards the fields below. Under it either done or abandoned is set, whichever side comes
    // first, and never both.
    QMutex mutex;
    QWaitCondition answered;
    bool done = false;
    bool abandoned = false;
    QPixmap picture;
};

QPixmap reportAndScale(const QPixmap& picture, QSize* size, const QSize& requestedSize)
{
    // A null picture, as after a time-out, reports 0 x 0.
    if (size)
        *size = picture.size();
    return scaleToRequested(picture, requestedSize);
}

} // namespace

QPixmap scaleToRequested(const QPixmap& picture, const QSize& requestedSize)
{
    // A box with only one side given, such as 50 x 0, counts as empty and leaves the picture
    // unscaled.
    if (picture.isNull() || requestedSize.isEmpty() || requestedSize == picture.size())
        return picture;
    // A 200 x 100 picture asked for in a 50 x 50 box comes out as 50 x 25.
    return picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap fetchOnProviderThread(QObject* provider, const std::function<QPixmap()>& fetch,
                              std::chrono::milliseconds waitBound, const std::function<void()>& announceLate)
{
    if (!provider)
        return {};
    // Queued from its own thread, the call could not run while that thread waits here, and each
    // request would use up the whole bound.
    if (QThread::currentThread() == provider->thread())
        return fetch();

    auto hop = std::make_shared<ThreadHop>();
    // The call runs even when the caller has given up: it starts the download whose loaded
    // signal makes the page ask again. A picture it finds at hand has no download to
    // announce it, so it is announced here, or the page would never ask again.
    QMetaObject::invokeMethod(
        provider,
        [hop, fetch, announceLate] {
            // Fetched without the lock: the waiting thread needs the mutex to return from its
            // wait, so a slow fetch holding it would stretch the wait past the bound.
            QPixmap picture = fetch();
            {
                QMutexLocker lock(&hop->mutex);
                if (!hop->abandoned) {
                    hop->picture = std::move(picture);
                    hop->done = true;
                    hop->answered.wakeAll();
                    return;
                }
            }
            if (!picture.isNull() && announceLate)
                announceLate();
        },
        Qt::QueuedConnection);

    QMutexLocker lock(&hop->mutex);
    QDeadlineTimer deadline(waitBound);
    // The flag is tested before the first wait, so an answer given before the lock was taken is
    // not missed. A wake-up without an answer waits again, but only for what is left of the same
    // deadline.
    while (!hop->done) {
        if (!hop->answered.wait(&hop->mutex, deadline))
            break;
    }
    // Tested again after a time-out, since the answer may have arrived while the mutex was being
    // taken back.
    if (!hop->done) {
        hop->abandoned = true;
        return {};
    }
    return hop->picture;
}

PictureSourceQmlProvider::PictureSourceQmlProvider(std::chrono::milliseconds waitBound)
    : QQuickImageProvider(QQmlImageProviderBase::Pixmap)
    , m_waitBound(waitBound)
{
}

QPixmap PictureSourceQmlProvider::pictureFrom(QObject* source, const std::function<QPixmap()>& fetch,
                                              const std::function<void()>& announceLate, QSize* size,
                                              const QSize& requestedSize) const
{
    return reportAndScale(fetchOnProviderThread(source, fetch, m_waitBound, announceLate), size, requestedSize);
}

RideImageQmlProvider::RideImageQmlProvider(std::chrono::milliseconds waitBound)
    : PictureSourceQmlProvider(waitBound)
{
}

QPixmap RideImageQmlProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QUrl url(QUrl::fromPercentEncoding(id.toUtf8()), QUrl::TolerantMode);
    util::RideImageProvider* images = util::RideImageProvider::instance();
    // The lambdas hold url by value because the queued call may run after this method has timed
    // out and returned.
    return pictureFrom(
        images, [images, url] { return images->imagePixmap(url); }, [images, url] { emit images->imageLoaded(url); },
        size, requestedSize);
}

FlagQmlProvider::FlagQmlProvider(std::chrono::milliseconds waitBound)
    : PictureSourceQmlProvider(waitBound)
{
}

QPixmap FlagQmlProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    util::FlagProvider* flags = util::FlagProvider::instance();
    // The id is used as it comes, without the decoding done for ride pictures: it is the key under
    // which the source remembers the flag, and flagLoaded must carry that same key.
    return pictureFrom(
        flags, [flags, id] { return flags->flagPixmap(id); }, [flags, id] { emit flags->flagLoaded(id); }, size,
        requestedSize);
}

MapPinQmlProvider::MapPinQmlProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image)
{
}

QImage MapPinQmlProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    // The id "ff8800/sel" gives the fill #ff8800 and a selected pin; "ff8800" alone gives the
    // plain one.
    const QColor fill(QLatin1Char('#') + parts.value(0));
    const bool selected = parts.size() > 1 && parts.at(1) == QLatin1String("sel");

    const QSize pinSize = requestedSize.isEmpty() ? defaultSize : requestedSize;
    if (size)
        *size = pinSize;
    QImage image(pinSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show around the pin.
    image.fill(Qt::transparent);

    const double w = image.width();
    const double h = image.height();
    const double cx = 0.5 * w;
    const double stroke = std::max(0.07 * w, 1.5);
    // Leaves half a plain stroke and half a pixel between the circle and the image's edge. At 44 x
    // 68 the stroke is 3.08, r is 19.96, the centre is (22, 22) and the tip lies at y 65.96.
    const double r = cx - 0.5 * stroke - 0.5;
    const double cy = 0.5 * stroke + r + 0.5;
    const double tipY = h - 0.5 * stroke - 0.5;
    const double length = tipY - cy;
    // The angle at the centre between the line to the tip and the radius to a tangent point. At 44
    // x 68 it is acos(19.96 / 43.96), about 63 degrees. In a box so low that the tip falls inside
    // the circle, acos would have no result; 0 makes both tangent points meet at the bottom and
    // leaves the plain disc.
    const double a = r < length ? std::acos(r / length) : 0.0;
    const double halfPi = std::numbers::pi / 2;
    const QPointF tip(cx, tipY);
    // With y growing downwards, 90 degrees points at the tip, so the tangent points lie at 27 and
    // 153 degrees for the default size. The sides leave the circle there without a kink.
    const QPointF first(cx + r * std::cos(halfPi - a), cy + r * std::sin(halfPi - a));
    const QPointF second(cx + r * std::cos(halfPi + a), cy + r * std::sin(halfPi + a));

    QPainterPath head;
    head.addEllipse(QPointF(cx, cy), r, r);
    QPainterPath point;
    point.addPolygon(QPolygonF({tip, first, second, tip}));
    point.closeSubpath();
    // United into one outline, or the pen would also draw the edges where the triangle and the
    // circle overlap.
    const QPainterPath outline = head.united(point);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen = selected ? QPen(QColor(255, 255, 255, 235), 1.4 * stroke, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
                              : QPen(QColor(53, 56, 57, 176), stroke, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    const double dot = 0.36 * r;
    painter.drawEllipse(QPointF(cx, cy), dot, dot);
    // The painter is still in scope at the return, so it is ended by hand to let go of the image
    // first.
    painter.end();
    return image;
}

HeroImageQmlProvider::HeroImageQmlProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Pixmap)
{
}

void HeroImageQmlProvider::setPixmap(const QPixmap& pixmap)
{
    QMutexLocker lock(&m_mutex);
    // A null picture is stored like the others: as the last one, it answers the addresses that
    // match no kept key.
    m_pictures.append(pixmap);
    while (m_pictures.size() > keptPictures)
        m_pictures.removeFirst();
}

QPixmap HeroImageQmlProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    bool isKey = false;
    // An id that is no number leaves isKey false and so gets the last picture.
    const qint64 key = id.toLongLong(&isKey);
    QPixmap picture;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_pictures.isEmpty())
            picture = m_pictures.last();
        for (const QPixmap& kept : std::as_const(m_pictures)) {
            if (isKey && !kept.isNull() && kept.cacheKey() == key)
                picture = kept;
        }
    }
    // Before a picture is set, a null one of size 0 x 0.
    return reportAndScale(picture, size, requestedSize);
}

void registerImageProviders(QQmlEngine* engine)
{
    if (!engine)
        return;
    // The two sources must live on the GUI thread, where their replies arrive; the first
    // request may come from an image thread, so they are made here.
    util::RideImageProvider::instance();
    util::FlagProvider::instance();
    engine->addImageProvider(QStringLiteral("rides"), new RideImageQmlProvider);
    engine->addImageProvider(QStringLiteral("flags"), new FlagQmlProvider);
    engine->addImageProvider(QStringLiteral("mappin"), new MapPinQmlProvider);
}

HeroImageQmlProvider* registerHeroImageProvider(QQmlEngine* engine)
{
    if (!engine)
        return nullptr;
    // The engine deletes its providers, so the returned pointer must not be used after the engine
    // is gone.
    auto* provider = new HeroImageQmlProvider;
    engine->addImageProvider(QStringLiteral("hero"), provider);
    return provider;
}

} // namespace velorin::dadozarev
