#pragma once

#include "dadozarev/mapcamera.h"

#include <QGeoCoordinate>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

namespace velorin::dadozarev {

class TileMapItem;

// Something standing on a coordinate of the map it is a child of, as the UI module's
// "TileMapMarker": its children draw it, and its anchor point (in its own pixels; the
// bottom middle of a pin, say) is kept on the coordinate's point of the map. It keeps its size
// and stays upright whatever the zoom, bearing and tilt. A coordinate the camera cannot see
// (beside or behind it), or none, puts it far out of sight; `visible` stays the document's.
class TileMapMarker : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(QPointF anchorPoint READ anchorPoint WRITE setAnchorPoint NOTIFY anchorPointChanged)

public:
    // Where a marker without a place is put.
    static constexpr qreal outOfSight = -100000.0;

    explicit TileMapMarker(QQuickItem* parent = nullptr);
    ~TileMapMarker() override;

    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate& coordinate);
    QPointF anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const QPointF& point);

    // Puts the anchor point on the coordinate's point of the view.
    void place(const MapCamera& camera);

    // The map is going: no more calls to it.
    void forgetMap() { m_map = nullptr; }

signals:
    void coordinateChanged();
    void anchorPointChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void moved();

    QGeoCoordinate m_coordinate;
    MercatorPoint m_mercator;
    QPointF m_anchorPoint;
    QPointer<TileMapItem> m_map;
};

} // namespace velorin::dadozarev
