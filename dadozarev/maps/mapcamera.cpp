#include "dadozarev/maps/mapcamera.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velorin::dadozarev {

namespace {

constexpr double degrees = std::numbers::pi / 180.0;

// Whether the polygon (convex, either winding) and the square of side 1 at (column, row)
// share some area: no edge of the polygon has the whole square on its outer side. Its
// bounding box is tested by the caller.
bool touchesTile(const QPolygonF& polygon, double orientation, int column, int row)
{
    const QPointF corners[4] = {{double(column), double(row)},
                                {column + 1.0, double(row)},
                                {column + 1.0, row + 1.0},
                                {double(column), row + 1.0}};
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        bool allOutside = true;
        for (const QPointF& corner : corners) {
            const double side = (b.x() - a.x()) * (corner.y() - a.y()) - (b.y() - a.y()) * (corner.x() - a.x());
            // A square that only touches the edge shows no pixel of the tile.
            if (side * orientation > 1e-9) {
                allOutside = false;
                break;
            }
        }
        if (allOutside)
            return false;
    }
    return true;
}

double signedArea(const QPolygonF& polygon)
{
    double area = 0.0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2.0;
}

} // namespace

MercatorPoint toMercator(double latitude, double longitude)
{
    const double clamped = std::clamp(latitude, -mercatorLatitudeLimit, mercatorLatitudeLimit);
    const double s = std::sin(clamped * degrees);
    return {(longitude + 180.0) / 360.0, 0.5 - std::log((1.0 + s) / (1.0 - s)) / (4.0 * std::numbers::pi)};
}

QGeoCoordinate fromMercator(const MercatorPoint& point)
{
    double longitude = std::fmod(point.x * 360.0 - 180.0, 360.0);
    if (longitude < -180.0)
        longitude += 360.0;
    else if (longitude >= 180.0)
        longitude -= 360.0;
    const double latitude = std::atan(std::sinh(std::numbers::pi * (1.0 - 2.0 * point.y))) / degrees;
    return QGeoCoordinate(latitude, longitude);
}

MapCamera::MapCamera(const MercatorPoint& center, double zoom, double bearing, double tilt, const QSizeF& viewport)
    : m_center(center)
    , m_zoom(zoom)
    , m_viewport(viewport)
{
    m_worldSize = tileSize * std::exp2(zoom);
    m_halfWorld = m_worldSize / 2.0;
    m_centerX = center.x * m_worldSize;
    m_centerY = center.y * m_worldSize;
    m_cosBearing = std::cos(bearing * degrees);
    m_sinBearing = std::sin(bearing * degrees);
    m_cosTilt = std::cos(tilt * degrees);
    m_sinTilt = std::sin(tilt * degrees);
    m_halfWidth = viewport.width() / 2.0;
    m_halfHeight = viewport.height() / 2.0;
    // The distance at which the view's height spans the field of view, so that the ground at
    // the middle keeps the zoom's scale whatever the tilt.
    m_distance = std::max(m_halfHeight, 0.5) / std::tan(fieldOfViewDegrees / 2.0 * degrees);
    m_nearDepth = nearLimit * m_distance;
}

double MapCamera::wrapped(double dx) const
{
    return dx - m_worldSize * std::round(dx / m_worldSize);
}

std::optional<MercatorPoint> MapCamera::toMercator(const QPointF& viewPoint) const
{
    const double a = viewPoint.x() - m_halfWidth;
    const double b = viewPoint.y() - m_halfHeight;
    const double denominator = m_distance * m_cosTilt + b * m_sinTilt;
    // At and above the horizon the line of sight never meets the ground.
    if (denominator <= 1e-9 * m_distance)
        return std::nullopt;
    const double gy = b * m_distance / denominator;
    const double depth = m_distance - gy * m_sinTilt;
    const double gx = a * depth / m_distance;
    const double dx = m_cosBearing * gx - m_sinBearing * gy;
    const double dy = m_sinBearing * gx + m_cosBearing * gy;
    return MercatorPoint{(m_centerX + dx) / m_worldSize, (m_centerY + dy) / m_worldSize};
}

double MapCamera::farEdge() const
{
    if (m_sinTilt < 1e-9)
        return -std::numeric_limits<double>::infinity();
    return m_halfHeight - m_distance * m_cosTilt / m_sinTilt * (1.0 - 1.0 / farLimit);
}

QPolygonF MapCamera::visibleGround(int level) const
{
    if (isEmpty())
        return {};
    const double top = std::max(0.0, farEdge());
    const double bottom = m_viewport.height();
    if (top >= bottom)
        return {};
    const double scale = tileSize * std::exp2(level);
    QPolygonF ground;
    for (const QPointF& corner : {QPointF(0.0, top), QPointF(m_viewport.width(), top),
                                  QPointF(m_viewport.width(), bottom), QPointF(0.0, bottom)}) {
        const std::optional<MercatorPoint> point = toMercator(corner);
        if (!point)
            return {};
        ground.append(QPointF(point->x * scale, point->y * scale));
    }
    return ground;
}

int MapCamera::tileLevel(int maximumLevel) const
{
    // Whole in double first: a camera made of a zoom that is no number (or of 1e308) is no int.
    const double level = std::floor(m_zoom + 1e-9);
    if (level >= double(maximumLevel))
        return maximumLevel;
    return level > 0.0 ? int(level) : 0;
}

QList<PlacedTile> MapCamera::visibleTiles(int level) const
{
    QPolygonF ground = visibleGround(level);
    if (ground.isEmpty())
        return {};
    for (QPointF& point : ground)
        point /= tileSize;
    const double orientation = signedArea(ground) >= 0.0 ? 1.0 : -1.0;
    const QRectF box = ground.boundingRect();
    // A camera of values that are no number, or with its middle more copies of the world away
    // than an int counts columns, sees no tile of any.
    constexpr double reach = double(std::numeric_limits<int>::max() / 2);
    const auto within = [reach](double edge) { return std::abs(edge) < reach; };
    if (!within(box.left()) || !within(box.right()) || !within(box.top()) || !within(box.bottom()))
        return {};
    const int rows = 1 << level;
    const int firstColumn = int(std::floor(box.left()));
    const int lastColumn = int(std::ceil(box.right())) - 1;
    const int firstRow = std::max(0, int(std::floor(box.top())));
    const int lastRow = std::min(rows - 1, int(std::ceil(box.bottom())) - 1);

    struct Candidate {
        PlacedTile tile;
        double distance;
    };
    std::vector<Candidate> found;
    const QPointF middle = centerAt(level) / tileSize;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!touchesTile(ground, orientation, column, row))
                continue;
            const int wrappedColumn = ((column % rows) + rows) % rows;
            const double dx = column + 0.5 - middle.x();
            const double dy = row + 0.5 - middle.y();
            found.push_back({{{level, wrappedColumn, row}, column}, dx * dx + dy * dy});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    QList<PlacedTile> tiles;
    tiles.reserve(qsizetype(found.size()));
    for (const Candidate& candidate : found)
        tiles.append(candidate.tile);
    return tiles;
}

QPointF MapCamera::centerAt(int level) const
{
    const double scale = tileSize * std::exp2(level);
    return QPointF(m_center.x * scale, m_center.y * scale);
}

QMatrix4x4 MapCamera::groundMatrix(int level) const
{
    // A pixel (u, v) of the level is k (u, v) on the ground at this zoom, turned by the
    // bearing to (gx, gy); the camera sees it at depth D - gy sin(tilt), so the view point is
    // the middle plus (gx, gy cos(tilt)) × D / depth. As a projective map of (u, v):
    //   x·w = gx - (w/2 sin(tilt) / D) gy + w/2,  y·w = (cos(tilt) - h/2 sin(tilt) / D) gy + h/2,
    //   w = 1 - sin(tilt) / D gy.
    const double k = std::exp2(m_zoom - level);
    const double a = m_cosBearing * k;
    const double b = m_sinBearing * k;
    const double slope = m_sinTilt / m_distance;
    const double rowScale = m_cosTilt - m_halfHeight * slope;
    return QMatrix4x4(float(a + m_halfWidth * slope * b), float(b - m_halfWidth * slope * a), 0.0f, float(m_halfWidth),
                      float(-b * rowScale), float(a * rowScale), 0.0f, float(m_halfHeight),
                      0.0f, 0.0f, 0.0f, 0.0f,
                      float(b * slope), float(-a * slope), 0.0f, 1.0f);
}

} // namespace velorin::dadozarev
