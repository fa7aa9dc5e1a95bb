#pragma once

#include "dadozarev/maps/mapcamera.h"

#include <QGeoCoordinate>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtNumeric>

namespace velorin::dadozarev {

class TileMapItem;

// Something standing on a coordinate of the map it is a child of, as the UI module's
// "TileMapMarker": its children draw it, and its anchor point (in its own pixels; the
// bottom middle of a pin, say) is kept on the coordinate's point of the map. It keeps its size
// and stays upright whatever the zoom, bearing and tilt. A coordinate the camera cannot see
// (beside or behind it), or none, puts it far out of sight; `visible` stays the document's.
// With a range, a marker farther than that from the map's centre is put out of sight too,
// after one distance test and without being projected, and `inRange` says so: a field of
// competitors costs little beyond the few near the rider. In a TileMapLayer of the map, a
// marker with neither a range nor depth order moves with the layer while the camera pans.
class TileMapMarker : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(QPointF anchorPoint READ anchorPoint WRITE setAnchorPoint NOTIFY anchorPointChanged)
    // Metres of ground (great circle) from the map's centre; infinite by default, and none is
    // in a negative range.
    Q_PROPERTY(qreal range READ range WRITE setRange NOTIFY rangeChanged)
    // The marker has a place and, at its last placing, stood within its range of the centre.
    Q_PROPERTY(bool inRange READ inRange NOTIFY inRangeChanged)
    // Stacked by depth: z is the anchor point's height in the view, so that on a tilted map a
    // marker lower down, nearer the camera, draws over one higher up.
    Q_PROPERTY(bool depthOrdered READ depthOrdered WRITE setDepthOrdered NOTIFY depthOrderedChanged)

public:
    // Where a marker without a place is put.
    static constexpr qreal outOfSight = -100000.0;

    explicit TileMapMarker(QQuickItem* parent = nullptr);
    ~TileMapMarker() override;

    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate& coordinate);
    QPointF anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const QPointF& point);
    qreal range() const { return m_range; }
    void setRange(qreal metres);
    bool inRange() const { return m_inRange; }
    bool depthOrdered() const { return m_depthOrdered; }
    void setDepthOrdered(bool ordered);

    // Puts the anchor point on the coordinate's point of the view, when it is within range of
    // the camera's centre on the ground; `origin` is where the marker's parent item stands in
    // the view.
    void place(const MapCamera& camera, const QGeoCoordinate& centre, const QPointF& origin = QPointF());
    // Whether a layer may move the marker with all the others alike: nothing but its
    // coordinate decides where it stands.
    bool canRideLayer() const { return !m_depthOrdered && qIsInf(m_range); }
    // The map's own record: the marker moves with its layer at a pan.
    bool ridesLayer() const { return m_ridesLayer; }
    void setRidesLayer(bool rides) { m_ridesLayer = rides; }

    // Joins the map its parent item stands on, when that changed (its layer's parent did).
    void rejoinMap();

    // The map is going: no more calls to it.
    void forgetMap() { m_map = nullptr; }

signals:
    void coordinateChanged();
    void anchorPointChanged();
    void rangeChanged();
    void inRangeChanged();
    void depthOrderedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void moved();

    QGeoCoordinate m_coordinate;
    MercatorPoint m_mercator;
    QPointF m_anchorPoint;
    qreal m_range = qInf();
    bool m_inRange = false;
    bool m_depthOrdered = false;
    bool m_ridesLayer = false;
    QPointer<TileMapItem> m_map;
};

} // namespace velorin::dadozarev
