#pragma once

#include "dadozarev/maps/mapcamera.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantList>

#include <vector>

namespace velorin::dadozarev {

class TileMapItem;

// A line through coordinates on the map it is a child of, as the UI module's
// "TileMapPolyline". It covers the map and is painted in one stroke, so where the line crosses
// or doubles back on itself it is no darker than elsewhere: the line's colour and the item's
// opacity apply once to every pixel. Only the segments within a line's width of the view are
// projected; a segment that reaches behind the camera is cut where it leaves the camera's
// sight.
class TileMapPolyline : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit TileMapPolyline(QQuickItem* parent = nullptr);
    ~TileMapPolyline() override;

    // Coordinates; entries that are not valid coordinates are skipped.
    QVariantList path() const { return m_path; }
    void setPath(const QVariantList& path);
    void setCoordinates(const QList<QGeoCoordinate>& coordinates);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // Projects the segments the camera sees.
    void applyCamera(const MapCamera& camera);
    // What the last projection made: one subpath per run of visible segments.
    const QPainterPath& projected() const { return m_projected; }

    void paint(QPainter* painter) override;

    // The map is going: no more calls to it.
    void forgetMap() { m_map = nullptr; }

signals:
    void pathChanged();
    void lineWidthChanged();
    void colorChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void setPoints(std::vector<MercatorPoint> points);
    void reproject();

    QVariantList m_path;
    std::vector<MercatorPoint> m_points;
    qreal m_lineWidth = 3.0;
    QColor m_color{Qt::red};
    QPainterPath m_projected;
    QPointer<TileMapItem> m_map;
};

} // namespace velorin::dadozarev
