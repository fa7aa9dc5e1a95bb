#include "dadozarev/maps/tilemappolyline.h"

#include "dadozarev/maps/tilemapitem.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QVariantMap>

#include <algorithm>
#include <optional>

namespace velorin::dadozarev {

namespace {

GroundPoint between(const GroundPoint& a, const GroundPoint& b, double share)
{
    return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share, a.depth + (b.depth - a.depth) * share};
}

QGeoCoordinate coordinateOf(const QVariant& entry)
{
    if (entry.canConvert<QGeoCoordinate>())
        return entry.value<QGeoCoordinate>();
    // A plain object of the document: { latitude: ..., longitude: ... }.
    const QVariantMap map = entry.toMap();
    bool latitudeOk = false;
    bool longitudeOk = false;
    const double latitude = map.value(QStringLiteral("latitude")).toDouble(&latitudeOk);
    const double longitude = map.value(QStringLiteral("longitude")).toDouble(&longitudeOk);
    return latitudeOk && longitudeOk ? QGeoCoordinate(latitude, longitude) : QGeoCoordinate();
}

} // namespace

TileMapPolyline::TileMapPolyline(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // A parent given here does not reach itemChange().
    TileMapItem::followParent(m_map, parent, this);
}

TileMapPolyline::~TileMapPolyline()
{
    if (m_map)
        m_map->detach(this);
}

void TileMapPolyline::setPath(const QVariantList& path)
{
    std::vector<MercatorPoint> points;
    points.reserve(size_t(path.size()));
    for (const QVariant& entry : path) {
        const QGeoCoordinate coordinate = coordinateOf(entry);
        if (coordinate.isValid())
            points.push_back(toMercator(coordinate));
    }
    m_path = path;
    setPoints(std::move(points));
    emit pathChanged();
}

void TileMapPolyline::setCoordinates(const QList<QGeoCoordinate>& coordinates)
{
    QVariantList path;
    path.reserve(coordinates.size());
    for (const QGeoCoordinate& coordinate : coordinates)
        path.append(QVariant::fromValue(coordinate));
    setPath(path);
}

void TileMapPolyline::setPoints(std::vector<MercatorPoint> points)
{
    m_points = std::move(points);
    reproject();
}

void TileMapPolyline::setLineWidth(qreal width)
{
    width = std::max(0.0, width);
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    emit lineWidthChanged();
    reproject();
}

void TileMapPolyline::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void TileMapPolyline::reproject()
{
    if (m_map)
        applyCamera(m_map->camera());
    else
        update();
}

void TileMapPolyline::applyCamera(const MapCamera& camera)
{
    m_projected.clear();
    update();
    if (m_points.size() < 2 || camera.isEmpty())
        return;
    const QPolygonF ground = camera.visibleGround(0);
    if (ground.isEmpty())
        return;
    // The visible ground in the plane's units, widened so that a wide line whose points lie
    // just outside still reaches in.
    QRectF box = ground.boundingRect();
    box = QRectF(box.topLeft() / MapCamera::tileSize, box.bottomRight() / MapCamera::tileSize);
    const double pixel = 1.0 / camera.worldSize();
    const double marginX = std::max(box.width() * 0.05, 2.0 * m_lineWidth * pixel);
    const double marginY = std::max(box.height() * 0.05, 2.0 * m_lineWidth * pixel);
    const double left = box.left() - marginX;
    const double right = box.right() + marginX;
    const double top = box.top() - marginY;
    const double bottom = box.bottom() + marginY;
    const double near = camera.nearDepth();
    // The ground's box of a turned or tilted view reaches well beyond the view's corners. A
    // segment the view's rectangle does not come within a line's width of draws no pixel in
    // the item, nor do its caps and joins, yet the stroker would outline it at every camera
    // step: it closes the run instead.
    const QRectF reach
        = QRectF(QPointF(0.0, 0.0), camera.viewport()).adjusted(-m_lineWidth, -m_lineWidth, m_lineWidth, m_lineWidth);

    bool open = false;
    bool previousKnown = false;
    GroundPoint previous;
    // Where `previous` landed in the view, when it was projected uncut: the next segment
    // starts there.
    std::optional<QPointF> previousInView;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const MercatorPoint& a = m_points[i - 1];
        const MercatorPoint& b = m_points[i];
        // A segment whose box misses the view's box is not projected at all.
        if (std::max(a.x, b.x) < left || std::min(a.x, b.x) > right || std::max(a.y, b.y) < top
            || std::min(a.y, b.y) > bottom) {
            open = false;
            previousKnown = false;
            continue;
        }
        const std::optional<QPointF> fromSeen = previousKnown ? previousInView : std::nullopt;
        GroundPoint from = previousKnown ? previous : camera.toGround(a);
        GroundPoint to = camera.toGround(b);
        previous = to;
        previousKnown = true;
        previousInView.reset();
        if (from.depth < near && to.depth < near) {
            open = false;
            continue;
        }
        if (from.depth < near) {
            from = between(from, to, (near - from.depth) / (to.depth - from.depth));
            open = false;
        }
        bool leaves = false;
        if (to.depth < near) {
            to = between(from, to, (near - from.depth) / (to.depth - from.depth));
            leaves = true;
        }
        // A start behind the near plane was never kept in view, so its cut point is projected.
        const QPointF fromInView = fromSeen ? *fromSeen : camera.viewOf(from);
        const QPointF toInView = camera.viewOf(to);
        if (!leaves)
            previousInView = toInView;
        if (std::max(fromInView.x(), toInView.x()) < reach.left()
            || std::min(fromInView.x(), toInView.x()) > reach.right()
            || std::max(fromInView.y(), toInView.y()) < reach.top()
            || std::min(fromInView.y(), toInView.y()) > reach.bottom()) {
            open = false;
            continue;
        }
        if (!open) {
            // A run that enters the view starts at the last point outside it.
            m_projected.moveTo(fromInView);
            open = true;
        }
        m_projected.lineTo(toInView);
        if (leaves)
            open = false;
    }
}

void TileMapPolyline::paint(QPainter* painter)
{
    if (m_projected.isEmpty() || m_lineWidth <= 0.0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // One stroke of the whole path: overlapping parts are filled once.
    painter->strokePath(m_projected, QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void TileMapPolyline::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        TileMapItem::followParent(m_map, value.item, this);
}

} // namespace velorin::dadozarev

#include "moc_tilemappolyline.cpp"
