#include "dadozarev/maps/tilemaplayer.h"

#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/maps/tilemapmarker.h"

namespace velorin::dadozarev {

TileMapLayer::TileMapLayer(QQuickItem* parent)
    : QQuickItem(parent)
{
    // A parent given here does not reach itemChange().
    followParent(parent);
}

TileMapLayer::~TileMapLayer()
{
    if (m_map)
        m_map->detach(this);
}

void TileMapLayer::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        followParent(value.item);
}

void TileMapLayer::followParent(QQuickItem* parent)
{
    const QPointer<TileMapItem> before = m_map;
    TileMapItem::followParent(m_map, parent, this);
    if (m_map == before)
        return;
    // Markers made inside the layer before it reached a map come along with it.
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children) {
        if (auto* marker = qobject_cast<TileMapMarker*>(child))
            marker->rejoinMap();
    }
}

} // namespace velorin::dadozarev

#include "moc_tilemaplayer.cpp"
