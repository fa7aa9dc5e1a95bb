#include "dadozarev/profile/rideprofileitem.h"

#include "dadozarev/profile/profilepainter.h"
#include "model/fuzzycompare.h"
#include "model/quantityprinter.h"
#include "model/unitconverter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFont>
#include <QGuiApplication>
#include <QMutex>
#include <QPainter>
#include <QPalette>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QVariantMap>

#include <cmath>

namespace velorin::dadozarev {

namespace {

// Local routes have no id, and the readers keep only their file's name, which routes in two
// folders may share: their key also holds a fingerprint of the profile that the picture and
// the tooltips are made from.
QString routeKey(const RealLifeVideo& rlv)
{
    QString key = QString::number(rlv.id()) + QLatin1Char('|') + rlv.sourceFile();
    if (rlv.id() != 0)
        return key;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const Profile& profile = rlv.profile();
    const int kind = profile.kind();
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&kind), sizeof kind));
    for (const ProfileEntry& entry : profile.entries()) {
        const double values[] = {entry.distance, entry.altitude, entry.slope};
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(values), sizeof values));
    }
    return key + QLatin1Char('|') + QString::fromLatin1(hash.result().toHex());
}

// Item sizes are rounded half away from zero; a size that is no number paints nothing.
int roundedSize(double size)
{
    return std::isfinite(size) && size >= 0.5 && size < 1e9 ? static_cast<int>(std::round(size)) : 0;
}

// Items paint while their window's scene is synchronised, on that window's render thread;
// two windows (the shell and a dialog of its own) may synchronise at the same time.
QMutex& imageCacheLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

RideProfileItem::RideProfileItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), m_painter(new ProfilePainter(this))
{
    m_routeKey = routeKey(m_rlv);
    setAntialiasing(true);
    m_painter->setDrawBackground(!m_transparentBackground);
}

QCache<QString, QImage>& RideProfileItem::imageCache()
{
    static QCache<QString, QImage> cache(imageCacheLimit);
    return cache;
}

void RideProfileItem::setRlv(const RealLifeVideo& rlv)
{
    QString key = routeKey(rlv);
    if (key == m_routeKey && rlv.isValid() == m_rlv.isValid())
        return;
    m_rlv = rlv;
    m_routeKey = std::move(key);
    emit rlvChanged();
    update();
}

void RideProfileItem::setShowMarkers(bool showMarkers)
{
    if (showMarkers == m_showMarkers)
        return;
    m_showMarkers = showMarkers;
    emit showMarkersChanged();
    update();
}

void RideProfileItem::setHighlightStartDistance(double distance)
{
    if (model::fuzzyEqual(distance, m_highlightStartDistance))
        return;
    m_highlightStartDistance = distance;
    emit highlightChanged();
    update();
}

void RideProfileItem::setHighlightEndDistance(double distance)
{
    if (model::fuzzyEqual(distance, m_highlightEndDistance))
        return;
    m_highlightEndDistance = distance;
    emit highlightChanged();
    update();
}

void RideProfileItem::setHighlightColor(const QColor& color)
{
    if (color == m_highlightColor)
        return;
    m_highlightColor = color;
    emit highlightChanged();
    update();
}

void RideProfileItem::setThemeColor(const QColor& color)
{
    if (color == m_themeColor)
        return;
    m_themeColor = color;
    emit themeColorChanged();
    update();
}

void RideProfileItem::setTransparentBackground(bool transparent)
{
    if (transparent == m_transparentBackground)
        return;
    m_transparentBackground = transparent;
    m_painter->setDrawBackground(!transparent);
    emit transparentBackgroundChanged();
    update();
}

bool RideProfileItem::highlights() const
{
    return m_highlightStartDistance >= 0.0 && m_highlightStartDistance < m_highlightEndDistance
        && m_highlightColor.isValid();
}

QString RideProfileItem::imageKey() const
{
    const int width = roundedSize(this->width());
    const int height = roundedSize(this->height());
    if (!m_rlv.isValid() || width < 1 || height < 1)
        return {};
    // Joined, not filled into a pattern: a control file's address may hold "%1" of its own.
    const QChar bar = QLatin1Char('|');
    return m_routeKey + bar + QString::number(width) + QLatin1Char('x') + QString::number(height) + bar
        + (m_showMarkers ? QLatin1Char('1') : QLatin1Char('0'))
        + (m_transparentBackground ? QStringLiteral("t") : QString()) + bar
        + QString::number(m_highlightStartDistance, 'f', 1) + bar + QString::number(m_highlightEndDistance, 'f', 1)
        + bar + QString::number(m_highlightColor.isValid() ? m_highlightColor.rgba() : 0u) + bar
        + QString::number(QGuiApplication::palette().cacheKey())
        // The rulers are labelled in the rider's units, which the settings change at once.
        + bar + QString::number(UnitConverter::unitSystem());
}

QImage RideProfileItem::render(int width, int height) const
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF rect(0.0, 0.0, width, height);
    const Profile& profile = m_rlv.profile();
    if (highlights())
        m_painter->paintFullProfileWithHighlight(&painter, profile, m_highlightStartDistance, m_highlightEndDistance,
                                                 rect, QBrush(m_highlightColor));
    else if (m_showMarkers)
        m_painter->paintFullProfile(&painter, profile, rect);
    else
        m_painter->paintProfileOnly(&painter, profile, rect);
    return image;
}

QImage RideProfileItem::picture(const QString& key) const
{
    QCache<QString, QImage>& cache = imageCache();
    {
        const QMutexLocker locker(&imageCacheLock());
        if (const QImage* cached = cache.object(key))
            return *cached;
    }
    const QImage image = render(roundedSize(width()), roundedSize(height()));
    if (image.isNull())
        return image;
    // The cache refuses (and deletes) a picture that alone exceeds its limit.
    const QMutexLocker locker(&imageCacheLock());
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void RideProfileItem::paint(QPainter* painter)
{
    const QString key = imageKey();
    if (key.isEmpty())
        return;
    const QImage image = picture(key);
    if (!image.isNull())
        painter->drawImage(QPointF(0.0, 0.0), image);
}

// The picture is shown as it is, as a texture of its own: painting it again into the painted
// item's own picture, which is then copied for the texture, cost more than drawing it once
// did, on every card the list brings in.
QSGNode* RideProfileItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(oldNode);
    const QString key = imageKey();
    if (!node || key != m_shownKey) {
        const QImage image = key.isEmpty() || !window() ? QImage() : picture(key);
        QSGTexture* texture = image.isNull() ? nullptr : window()->createTextureFromImage(image);
        if (!texture) {
            delete node;
            m_shownKey.clear();
            return nullptr;
        }
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
        }
        node->setTexture(texture);
        m_shownKey = key;
    }
    node->setRect(boundingRect());
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

QVariantList RideProfileItem::paintedTexts() const
{
    const int width = roundedSize(this->width());
    const int height = roundedSize(this->height());
    if (!m_rlv.isValid() || width < 1 || height < 1 || !(m_showMarkers || highlights()))
        return {};
    // Measured as render draws them: the picture's own font, on a picture.
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    const Profile& profile = m_rlv.profile();
    QVariantList texts;
    for (const ProfilePainter::MarkerLabel& label :
         ProfilePainter::markerLabels(QFont(), &device, QRectF(0.0, 0.0, width, height),
                                      Range(0.0, profile.totalDistance()), 0.0, profile.altitudeRange()))
        texts.append(QVariantMap{{QStringLiteral("text"), label.text},
                                 {QStringLiteral("x"), label.box.x()},
                                 {QStringLiteral("y"), label.box.y()},
                                 {QStringLiteral("width"), label.box.width()},
                                 {QStringLiteral("height"), label.box.height()}});
    return texts;
}

QString RideProfileItem::tooltipForX(double x) const
{
    const double width = this->width();
    if (!m_rlv.isValid() || !(width > 0.0) || !(x >= 0.0 && x <= width))
        return {};
    const double distance = m_rlv.totalDistance() * x / width;
    const Profile& profile = m_rlv.profile();
    using model::quantities::Quantity;
    return QCoreApplication::translate("QObject", "Distance %1%2, Altitude %3%4, Slope %5%")
        .arg(QuantityPrinter::distanceValueString(distance, QuantityPrinter::LargeUnit, 5),
             QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit),
             QuantityPrinter::altitudeValueString(profile.altitudeAt(distance)),
             QuantityPrinter::altitudeUnitString(),
             QuantityPrinter::valueString(profile.slopeAt(distance), Quantity::Grade, QuantityPrinter::LargeUnit, 5));
}

} // namespace velorin::dadozarev

#include "moc_rideprofileitem.cpp"
