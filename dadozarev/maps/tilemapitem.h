#pragma once

#include "core/clock.h"
#include "dadozarev/maps/mapcamera.h"
#include "dadozarev/maps/tileloader.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QQuickItem>
#include <QString>

namespace velorin::dadozarev {

class TileMapLayer;
class TileMapMarker;
class TileMapPolyline;

// A map of 256-pixel Web-Mercator raster tiles, as the UI module's "TileMap": the camera
// (centre, fractional zoom, bearing, tilt), the projections between coordinates and the item's
// pixels, and its tiles from the tile loader of its engine. The tiles of the visible ground only
// are asked for (none while the map has no size or is hidden), nearest the middle first;
// tiles that leave the view before they come are withdrawn. A tile that fails is asked for
// again at a camera change after `retryDelayMs`, without a word; the map reports an error when
// the service refuses its key (401 or 403), and when every tile of a view has failed.
// Markers (TileMapMarker) and lines (TileMapPolyline) among its children stand on their
// coordinates, also within a TileMapLayer among its children: while the camera only pans a
// flat map, a layer moves by the pan and its markers are not placed again; a zoom, turn, tilt,
// resize, a change of one of them, or a pan far enough that one could stand nearer on another
// copy of the world places each again. Panning with the mouse and zooming with the wheel are each switched on by the
// document.
class TileMapItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(qreal minimumZoomLevel READ minimumZoomLevel WRITE setMinimumZoomLevel NOTIFY minimumZoomLevelChanged)
    Q_PROPERTY(qreal maximumZoomLevel READ maximumZoomLevel WRITE setMaximumZoomLevel NOTIFY maximumZoomLevelChanged)
    Q_PROPERTY(qreal bearing READ bearing WRITE setBearing NOTIFY bearingChanged)
    Q_PROPERTY(qreal tilt READ tilt WRITE setTilt NOTIFY tiltChanged)
    Q_PROPERTY(qreal maximumTilt READ maximumTilt CONSTANT)
    Q_PROPERTY(QString tileSource READ tileSource WRITE setTileSource NOTIFY tileSourceChanged)
    Q_PROPERTY(QString cacheFolder READ cacheFolder WRITE setCacheFolder NOTIFY cacheFolderChanged)
    Q_PROPERTY(int cacheSize READ cacheSize WRITE setCacheSize NOTIFY cacheSizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool panEnabled READ panEnabled WRITE setPanEnabled NOTIFY panEnabledChanged)
    Q_PROPERTY(bool wheelZoomEnabled READ wheelZoomEnabled WRITE setWheelZoomEnabled NOTIFY wheelZoomEnabledChanged)
    Q_PROPERTY(bool supportsMapping READ supportsMapping NOTIFY supportsMappingChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(Error error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorChanged)

public:
    enum Error {
        NoError = 0,
        // The service refused the tiles (HTTP 401 or 403): its key is wrong or spent.
        AccessDeniedError = 1,
        // No tile of the view could be loaded.
        ConnectionError = 2,
    };
    Q_ENUM(Error)

    static constexpr qreal defaultMaximumZoomLevel = 20.0;
    static constexpr qreal tiltLimit = 80.0;
    // The service's deepest tile level; deeper zooms enlarge its tiles.
    static constexpr int deepestTileLevel = 20;
    // Bytes of the disk cache folder.
    static constexpr int defaultCacheSize = 50 * 1024 * 1024;
    // A failed tile is asked for again at the first camera change this long after it failed.
    static constexpr qint64 retryDelayMs = 5000;

    explicit TileMapItem(QQuickItem* parent = nullptr);
    ~TileMapItem() override;

    QGeoCoordinate center() const { return m_center; }
    void setCenter(const QGeoCoordinate& center);
    qreal zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(qreal zoomLevel);
    qreal minimumZoomLevel() const { return m_minimumZoomLevel; }
    void setMinimumZoomLevel(qreal level);
    qreal maximumZoomLevel() const { return m_maximumZoomLevel; }
    void setMaximumZoomLevel(qreal level);
    qreal bearing() const { return m_bearing; }
    void setBearing(qreal bearing);
    qreal tilt() const { return m_tilt; }
    void setTilt(qreal tilt);
    qreal maximumTilt() const { return tiltLimit; }
    QString tileSource() const { return m_tileSource; }
    void setTileSource(const QString& source);
    QString cacheFolder() const { return m_cacheFolder; }
    void setCacheFolder(const QString& folder);
    int cacheSize() const { return m_cacheSize; }
    void setCacheSize(int bytes);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool panEnabled() const { return m_panEnabled; }
    void setPanEnabled(bool enabled);
    bool wheelZoomEnabled() const { return m_wheelZoomEnabled; }
    void setWheelZoomEnabled(bool enabled);
    bool supportsMapping() const;
    bool isLoading() const { return m_loading; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }

    // The item's point of a coordinate. Clipped, a point outside the item (or one the camera
    // cannot see) is invalid (NaN); unclipped, points outside come back as they fall, and only
    // a point beside or behind the camera is invalid.
    Q_INVOKABLE QPointF fromCoordinate(const QGeoCoordinate& coordinate, bool clipToViewport = true) const;
    // The coordinate seen at a point of the item; invalid above the horizon and, clipped,
    // outside the item.
    Q_INVOKABLE QGeoCoordinate toCoordinate(const QPointF& position, bool clipToViewport = true) const;
    // Moves the centre so that the coordinate is seen at the point; nothing happens when the
    // point lies above the horizon.
    Q_INVOKABLE void alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point);

    MapCamera camera() const;

    // What a frame does before it is drawn after a camera change: places the tiles, asks for
    // the missing ones, withdraws the stale ones and moves the markers and lines. Called by the
    // item's polish; public for the benchmark.
    void updateLayout();

    // The tiles the last layout placed, nearest the middle first.
    QList<PlacedTile> placedTiles() const { return m_placed; }

    // For markers and lines among the children: leaves the map the child stood on, if any,
    // and joins its new parent when that is a map.
    template <typename Child>
    static void followParent(QPointer<TileMapItem>& map, QQuickItem* parent, Child* child)
    {
        TileMapItem* next = mapOf(parent);
        if (next == map)
            return;
        if (map)
            map->detach(child);
        map = next;
        if (map)
            map->attach(child);
    }
    void attach(TileMapMarker* marker);
    void detach(TileMapMarker* marker);
    void attach(TileMapPolyline* line);
    void detach(TileMapPolyline* line);
    void attach(TileMapLayer* layer);
    void detach(TileMapLayer* layer);
    void markerMoved(TileMapMarker* marker);
    // The map a child of this item stands on: the item itself, or the map of the layer it is.
    static TileMapItem* mapOf(QQuickItem* item);

signals:
    void centerChanged();
    void zoomLevelChanged();
    void minimumZoomLevelChanged();
    void maximumZoomLevelChanged();
    void bearingChanged();
    void tiltChanged();
    void tileSourceChanged();
    void cacheFolderChanged();
    void cacheSizeChanged();
    void colorChanged();
    void panEnabledChanged();
    void wheelZoomEnabledChanged();
    void supportsMappingChanged();
    void loadingChanged();
    void errorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    enum class TileState { Waiting, Loaded, Failed };
    struct Slot {
        TileState state = TileState::Waiting;
        QImage image;
        TileRequest* request = nullptr;
        qint64 failedAt = 0;   // steady ms
        bool textureStale = true;
    };

    void cameraChanged();
    void sourceChanged();
    TileLoader* loader() const;
    TileSource source() const;
    void request(const PlacedTile& tile, Slot& slot);
    void withdraw(Slot& slot);
    void onTileLoaded(const PlacedTile& tile, const QImage& image);
    void onTileFailed(const PlacedTile& tile, const TileFailure& failure);
    void updateStatus();
    void setError(Error error, const QString& text);
    bool fetching() const;
    qint64 steadyMs() const;
    void placeMarkers(const MapCamera& view);
    bool onlyPannedSinceMarkersPlaced(const MapCamera& view, QPointF& shift) const;
    void sortMarkers();
    static bool canRideLayer(const TileMapMarker* marker);
    static QPointF originOf(const TileMapMarker* marker);

    QGeoCoordinate m_center{0.0, 0.0};
    qreal m_zoomLevel = 0.0;
    qreal m_minimumZoomLevel = 0.0;
    qreal m_maximumZoomLevel = defaultMaximumZoomLevel;
    qreal m_bearing = 0.0;
    qreal m_tilt = 0.0;
    QString m_tileSource;
    QString m_cacheFolder;
    int m_cacheSize = defaultCacheSize;
    QColor m_color{QStringLiteral("#e9e5dc")};
    bool m_panEnabled = false;
    bool m_wheelZoomEnabled = false;
    bool m_loading = false;
    Error m_error = NoError;
    QString m_errorString;
    bool m_accessDenied = false;
    bool m_cameraMovedSinceLayout = true;

    const util::time::Clock& m_clock;
    QHash<PlacedTile, Slot> m_slots;
    QList<PlacedTile> m_placed;
    int m_placedLevel = 0;
    bool m_nodesStale = true;
    // Markers placed at every layout, and those riding their layers.
    QList<QPointer<TileMapMarker>> m_markers;
    QList<QPointer<TileMapMarker>> m_layered;
    QList<QPointer<TileMapLayer>> m_layers;
    // The camera of the layers' last placing, and how far it may pan without placing again.
    bool m_layerPlaced = false;
    bool m_markersStale = true;
    bool m_markersUnsorted = true;
    MercatorPoint m_layerCenter;
    qreal m_layerZoom = 0.0;
    qreal m_layerBearing = 0.0;
    qreal m_layerTilt = 0.0;
    QSizeF m_layerSize;
    qreal m_layerReach = 0.0;
    QList<QPointer<TileMapPolyline>> m_lines;

    QString m_lastFailure;
    QGeoCoordinate m_dragCoordinate;
    bool m_dragging = false;
};

} // namespace velorin::dadozarev
