#pragma once

#include <QGeoCoordinate>
#include <QHashFunctions>
#include <QList>
#include <QMatrix4x4>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

#include <optional>

namespace velorin::dadozarev {

// A point of the Web-Mercator plane the tiles are cut from, normalised to the world: x runs
// from 0 at 180° W to 1 at 180° E, y from 0 at the north edge (about 85.05° N) to 1 at the
// south edge.
struct MercatorPoint {
    double x = 0.0;
    double y = 0.0;
};

// The latitude the Web-Mercator plane ends at: beyond it the plane would be infinitely tall.
inline constexpr double mercatorLatitudeLimit = 85.0511287798066;

MercatorPoint toMercator(double latitude, double longitude);
inline MercatorPoint toMercator(const QGeoCoordinate& coordinate)
{
    return toMercator(coordinate.latitude(), coordinate.longitude());
}
// Any point of the plane, also beyond its edges; the longitude is brought into -180..180.
QGeoCoordinate fromMercator(const MercatorPoint& point);

// One map tile: level, column and row of the service's 256-pixel grid.
struct TileId {
    int z = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const TileId&, const TileId&) = default;
};

inline size_t qHash(const TileId& id, size_t seed = 0)
{
    return qHashMulti(seed, id.z, id.x, id.y);
}

// A tile as the view places it: its column may lie outside 0..2^z - 1 where the view shows the
// world more than once side by side; `id` is the tile to fetch for it.
struct PlacedTile {
    TileId id;
    int column = 0;

    friend bool operator==(const PlacedTile&, const PlacedTile&) = default;
};

inline size_t qHash(const PlacedTile& tile, size_t seed = 0)
{
    return qHashMulti(seed, tile.id.z, tile.column, tile.id.y);
}

// A point of the ground as the camera sees it, before the perspective: x to the right and y
// down the view from its middle, in pixels of the zoom, and its depth from the camera.
struct GroundPoint {
    double x = 0.0;
    double y = 0.0;
    double depth = 0.0;
};

// How a map of a given size looks at the ground: the point in its middle, the zoom (the world
// is 256 × 2^zoom pixels wide), the bearing that points up the view (degrees clockwise from
// north) and the tilt away from looking straight down (degrees). Tilted, the view is a
// perspective with a vertical field of view of 45°: the ground at the middle keeps the scale of
// the zoom, nearer ground (lower in the view) is larger and farther ground smaller, up to the
// horizon. A value: cheap to make for every camera step, and the projection of one point is a
// few multiplications.
class MapCamera {
public:
    static constexpr double fieldOfViewDegrees = 45.0;
    // Ground farther than this many times the camera's distance to the middle of the view is
    // neither drawn nor fetched: near the horizon a view would otherwise need hundreds of tiles
    // for a few rows of pixels. At a tilt of 60° the whole view stays within it.
    static constexpr double farLimit = 4.0;
    // Nearer than this share of that distance a point counts as beside or behind the camera.
    static constexpr double nearLimit = 0.05;
    static constexpr int tileSize = 256;

    MapCamera() = default;
    MapCamera(const MercatorPoint& center, double zoom, double bearing, double tilt, const QSizeF& viewport);

    const MercatorPoint& center() const { return m_center; }
    double zoom() const { return m_zoom; }
    const QSizeF& viewport() const { return m_viewport; }
    bool isEmpty() const { return m_viewport.width() <= 0.0 || m_viewport.height() <= 0.0; }
    // Width of the world in pixels at this zoom.
    double worldSize() const { return m_worldSize; }

    // The ground point of a point of the plane (the copy of the world nearest the middle).
    GroundPoint toGround(const MercatorPoint& point) const
    {
        double dx = point.x * m_worldSize - m_centerX;
        if (dx > m_halfWorld || dx < -m_halfWorld)
            dx = wrapped(dx);
        const double dy = point.y * m_worldSize - m_centerY;
        const double gy = m_cosBearing * dy - m_sinBearing * dx;
        return {m_cosBearing * dx + m_sinBearing * dy, gy, m_distance - gy * m_sinTilt};
    }
    // Where a ground point lands in the view; only for points at least nearDepth() deep.
    QPointF viewOf(const GroundPoint& ground) const
    {
        const double scale = m_distance / ground.depth;
        return QPointF(m_halfWidth + ground.x * scale, m_halfHeight + ground.y * m_cosTilt * scale);
    }
    double nearDepth() const { return m_nearDepth; }

    // Where a point of the plane lands in the view; nothing when it lies beside or behind the
    // camera.
    std::optional<QPointF> toView(const MercatorPoint& point) const
    {
        const GroundPoint ground = toGround(point);
        if (ground.depth < m_nearDepth)
            return std::nullopt;
        return viewOf(ground);
    }

    // The point of the plane seen at a point of the view; nothing above the horizon.
    std::optional<MercatorPoint> toMercator(const QPointF& viewPoint) const;

    // The view's y at and above which the ground lies beyond the far limit (negative infinity
    // when flat); the horizon lies above it.
    double farEdge() const;

    // The ground the view shows, within the far limit, as a convex polygon of the plane in
    // pixels of tile level `level` (256 × 2^level wide); empty for an empty view.
    QPolygonF visibleGround(int level) const;

    // The tile level the view draws: the zoom's whole part.
    int tileLevel(int maximumLevel) const;

    // The tiles of `level` that touch the visible ground, nearest the middle first.
    QList<PlacedTile> visibleTiles(int level) const;

    // Takes the pixels of `level` (x right, y down, 0 at the view's middle point) to the view:
    // the perspective the tiles are drawn with.
    QMatrix4x4 groundMatrix(int level) const;

    // The middle point of the view in pixels of `level`.
    QPointF centerAt(int level) const;

private:
    double wrapped(double dx) const;

    MercatorPoint m_center;
    double m_zoom = 0.0;
    QSizeF m_viewport;

    double m_worldSize = tileSize;
    double m_halfWorld = tileSize / 2.0;
    double m_centerX = 0.0;
    double m_centerY = 0.0;
    double m_cosBearing = 1.0;
    double m_sinBearing = 0.0;
    double m_cosTilt = 1.0;
    double m_sinTilt = 0.0;
    double m_distance = 1.0;
    double m_nearDepth = 0.0;
    double m_halfWidth = 0.0;
    double m_halfHeight = 0.0;
};

} // namespace velorin::dadozarev
