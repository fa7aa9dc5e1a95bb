/*
 * Keeps an item's anchor point on its coordinate's projected point. A setter that changes a value
 * signals it and then tells the map through moved(); the position itself is worked out in place(),
 * from the camera passed in. The map pointer follows the parent item, and the destructor detaches
 * from that map.
 */
#include "dadozarev/maps/tilemapmarker.h"

#include "dadozarev/maps/tilemapitem.h"

namespace velorin::dadozarev {

TileMapMarker::TileMapMarker(QQuickItem* parent)
    : QQuickItem(parent)
{
    setPosition(QPointF(outOfSight, outOfSight));
    // A parent given here does not reach itemChange().
    TileMapItem::followParent(m_map, parent, this);
}

TileMapMarker::~TileMapMarker()
{
    if (m_map)
        m_map->detach(this);
}

void TileMapMarker::setCoordinate(const QGeoCoordinate& coordinate)
{
    if (coordinate == m_coordinate)
        return;
    m_coordinate = coordinate;
    // An invalid coordinate leaves the old projection behind, so place() must test the coordinate
    // before using it.
    if (coordinate.isValid())
        m_mercator = toMercator(coordinate);
    emit coordinateChanged();
    moved();
}

void TileMapMarker::setAnchorPoint(const QPointF& point)
{
    if (point == m_anchorPoint)
        return;
    m_anchorPoint = point;
    emit anchorPointChanged();
    moved();
}

void TileMapMarker::setRange(qreal metres)
{
    if (metres == m_range)
        return;
    m_range = metres;
    emit rangeChanged();
    moved();
}

void TileMapMarker::setDepthOrdered(bool ordered)
{
    if (ordered == m_depthOrdered)
        return;
    m_depthOrdered = ordered;
    emit depthOrderedChanged();
    if (ordered)
        setZ(y() + m_anchorPoint.y());
    moved();
}

void TileMapMarker::moved()
{
    if (m_map)
        m_map->markerMoved(this);
}

void TileMapMarker::place(const MapCamera& camera, const QGeoCoordinate& centre, const QPointF& origin)
{
    // An infinite range skips the distance test, so such a marker needs no valid centre.
    const bool within = m_coordinate.isValid()
        && (qIsInf(m_range) || (centre.isValid() && m_range >= 0.0 && centre.distanceTo(m_coordinate) <= m_range));
    const std::optional<QPointF> point = within ? camera.toView(m_mercator) : std::nullopt;
    // With the point at (200, 150), anchor (16, 40) and origin (10, 0), the item goes to (174,
    // 110).
    setPosition(point ? *point - m_anchorPoint - origin : QPointF(outOfSight, outOfSight));
    if (m_depthOrdered)
        setZ(y() + m_anchorPoint.y());
    // A marker in range but behind the camera still counts as in range.
    if (within != m_inRange) {
        m_inRange = within;
        emit inRangeChanged();
    }
}

void TileMapMarker::rejoinMap()
{
    TileMapItem::followParent(m_map, parentItem(), this);
}

void TileMapMarker::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        TileMapItem::followParent(m_map, value.item, this);
}

} // namespace velorin::dadozarev

#include "moc_tilemapmarker.cpp"
