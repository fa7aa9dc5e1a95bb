#pragma once

#include <QPointer>
#include <QQuickItem>

namespace velorin::dadozarev {

class TileMapItem;

// A layer of markers on the map it is a child of, as the UI module's "TileMapLayer": the
// markers among its children that stand only on their coordinates (no range, no depth order)
// move as one while the camera only pans a flat map, the map moving the layer rather than each
// marker, so a map of a thousand pins pans at the cost of one. The map sets the layer's
// position; a marker with a range or depth order in it is placed at every step as on the map.
// Stacking among the map's other children is the layer's own.
class TileMapLayer : public QQuickItem {
    Q_OBJECT

public:
    explicit TileMapLayer(QQuickItem* parent = nullptr);
    ~TileMapLayer() override;

    TileMapItem* map() const { return m_map; }
    // The map is going: no more calls to it.
    void forgetMap() { m_map = nullptr; }

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void followParent(QQuickItem* parent);

    QPointer<TileMapItem> m_map;
};

} // namespace velorin::dadozarev
