/*
 * Turns a route profile into coloured triangles and hands them to the scene graph as one transform
 * node with one geometry node below it. setProfile() rebuilds m_vertices and raises
 * m_geometryDirty; updatePaintNode() copies the vertices into the node while that flag is up, then
 * lowers it. A change of range leaves the vertices alone and reaches the screen through the
 * matrix, which updatePaintNode() sets on every call.
 */
#include "dadozarev/profile/scenegraphprofileitem.h"

#include "core/logging.h"
#include "dadozarev/profile/profilepainter.h"

#include <QSGGeometryNode>
#include <QSGTransformNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velorin::dadozarev {

namespace {

// Half the stretch over which a band's slope is measured: a band of a few metres between two
// close entries takes its colour from the road around it, not from one noisy pair.
constexpr double slopeHalfWindow = 25.0;

// One straight piece of the silhouette's top edge between two sampled entries, x being distance
// and y altitude in metres. The colour is that of the band's own slope, before it is blended with
// its neighbours.
struct Band {
    QPointF start;
    QPointF end;
    QColor colour;
};

QColor meanColour(const QColor& a, const QColor& b)
{
    return QColor::fromRgbF(float((a.redF() + b.redF()) / 2.0), float((a.greenF() + b.greenF()) / 2.0),
                            float((a.blueF() + b.blueF()) / 2.0), 1.0f);
}

// The alpha is fixed at 255: the vertex colour material expects premultiplied colours, and opaque
// ones need no multiplying.
QSGGeometry::ColoredPoint2D vertex(double distance, double altitude, const QColor& colour)
{
    QSGGeometry::ColoredPoint2D point;
    point.set(float(distance), float(altitude), uchar(colour.red()), uchar(colour.green()), uchar(colour.blue()),
              255);
    return point;
}

} // namespace

SceneGraphProfileItem::SceneGraphProfileItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode() and the item stays blank.
    setFlag(ItemHasContents);
}

std::size_t SceneGraphProfileItem::decimationStride(std::size_t entries)
{
    // Rounded up, as rounding down would leave too many bands: 20000 entries give 30921 / 10922 =
    // 2, and so 10000 bands.
    return entries <= maximumBands ? 1 : (entries + maximumBands - 1) / maximumBands;
}

QMatrix4x4 SceneGraphProfileItem::transform(QSizeF size, Range distanceRange, Range altitudeRange)
{
    // A point meets these steps from the last to the first: the ranges' minimum moves to the
    // origin, the scale turns y upwards, and the result moves down to the bottom edge. On a 200 x
    // 100 item showing 1000 to 2000 m and altitudes 0 to 50 m, (1500, 25) becomes (500, 25), then
    // (100, -50), then (100, 50).
    QMatrix4x4 matrix;
    matrix.translate(0.0f, float(size.height()));
    if (!hasPositiveFiniteLength(distanceRange) || !hasPositiveFiniteLength(altitudeRange))
        return matrix;
    matrix.scale(float(size.width() / distanceRange.length()), float(-size.height() / altitudeRange.length()));
    matrix.translate(float(-distanceRange.minimum()), float(-altitudeRange.minimum()));
    return matrix;
}

void SceneGraphProfileItem::setDistanceAndAltitudeRange(Range distanceRange, Range altitudeRange)
{
    if (distanceRange == m_distanceRange && altitudeRange == m_altitudeRange)
        return;
    m_distanceRange = distanceRange;
    m_altitudeRange = altitudeRange;
    // Both fields are set before either signal, so a slot on one already sees the matching other.
    emit distanceRangeChanged(m_distanceRange);
    emit altitudeRangeChanged(m_altitudeRange);
    update();
}

void SceneGraphProfileItem::setProfile(const Profile& profile)
{
    m_profile = profile;
    emit profileChanged(m_profile);
    rebuildVertices();
    // Another route over the same ranges changes no range, and would leave the old route's
    // silhouette on the screen until the window moved.
    update();
}

void SceneGraphProfileItem::rebuildVertices()
{
    m_vertices.clear();
    const std::vector<ProfileEntry>& entries = m_profile.entries().entries();
    if (entries.size() < 2) {
        // One point makes no band; the flag lets updatePaintNode() empty the node, or the former
        // route would stay visible.
        m_geometryDirty = true;
        return;
    }

    const std::size_t stride = decimationStride(entries.size());
    std::vector<std::size_t> samples;
    samples.reserve(entries.size() / stride + 2);
    // The loop stops short of the last entry, which is added afterwards whatever the stride, so
    // the silhouette reaches the route's end.
    for (std::size_t index = 0; index + 1 < entries.size(); index += stride)
        samples.push_back(index);
    if (samples.back() != entries.size() - 1)
        samples.push_back(entries.size() - 1);

    const double first = entries.front().distance;
    const double last = entries.back().distance;
    std::vector<Band> bands;
    bands.reserve(samples.size() - 1);
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const ProfileEntry& a = entries[samples[i]];
        const ProfileEntry& b = entries[samples[i + 1]];
        // The slope is taken over 50 m around the band's middle, cut at the route's ends. A band
        // from 100 to 104 m is measured from 77 to 127 m, where a rise of 3 m is 6 %. A band
        // longer than 50 m is coloured by its middle 50 m.
        const double middle = (a.distance + b.distance) / 2.0;
        const double lo = std::max(middle - slopeHalfWindow, first);
        const double hi = std::min(middle + slopeHalfWindow, last);
        const double slope = lo < hi ? (m_profile.altitudeAt(hi) - m_profile.altitudeAt(lo)) / (hi - lo) * 100.0 : 0.0;
        bands.push_back({QPointF(a.distance, a.altitude), QPointF(b.distance, b.altitude),
                         ProfilePainter::slopeColor(slope)});
    }

    // A fixed floor under a road below it (the shore of the Dead Sea lies near -430 m) would
    // lie above the road, and its fill above the road's edge: the picture upside down. Such
    // a road gets a floor of its own below its lowest point.
    const auto lowestEntry = std::min_element(entries.begin(), entries.end(), [](const ProfileEntry& a,
                                                                                 const ProfileEntry& b) {
        return a.altitude < b.altitude;
    });
    // The road's own floor wins once its lowest point is under -313 m: a lowest point of 0 m keeps
    // -413 m, one of -430 m gives -530 m.
    const double floor = std::min(double(floorAltitude), lowestEntry->altitude - double(floorDepth));

    m_vertices.reserve(bands.size() * 6);
    double narrowest = bands.front().end.x() - bands.front().start.x();
    double widest = narrowest;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        // Neighbouring bands meet at their mean colour, so the silhouette shades from one
        // slope into the next instead of changing in steps.
        const QColor left = i == 0 ? band.colour : meanColour(bands[i - 1].colour, band.colour);
        const QColor right = i + 1 == bands.size() ? band.colour : meanColour(band.colour, bands[i + 1].colour);
        const double x1 = band.start.x();
        const double y1 = band.start.y();
        const double x2 = band.end.x();
        const double y2 = band.end.y();
        // Two triangles share the diagonal from the top left to the bottom right corner. Top and
        // bottom of a side carry the same colour, so the shading runs along the route only.
        m_vertices.push_back(vertex(x1, floor, left));
        m_vertices.push_back(vertex(x1, y1, left));
        m_vertices.push_back(vertex(x2, floor, right));
        m_vertices.push_back(vertex(x1, y1, left));
        m_vertices.push_back(vertex(x2, y2, right));
        m_vertices.push_back(vertex(x2, floor, right));
        narrowest = std::min(narrowest, x2 - x1);
        widest = std::max(widest, x2 - x1);
    }

    if (lcGui().isDebugEnabled()) {
        const double span = bands.back().end.x() - bands.front().start.x();
        qCDebug(lcGui,
                "Profile geometry: %zu entries -> %zu bands over %.0f m (spacing mean %.1f m, min %.1f m, max %.1f "
                "m), step %d, %zu vertices",
                entries.size(), bands.size(), span, span / double(bands.size()), narrowest, widest, int(stride),
                m_vertices.size());
    }
    m_geometryDirty = true;
}

QSGNode* SceneGraphProfileItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* root = static_cast<QSGTransformNode*>(oldNode);
    if (!root) {
        root = new QSGTransformNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                         QSGGeometry::UnsignedShortType);
        geometry->setLineWidth(1.0f);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        auto* node = new QSGGeometryNode;
        node->setGeometry(geometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        root->appendChildNode(node);
    }
    root->setMatrix(transform(size(), m_distanceRange, m_altitudeRange));
    if (m_geometryDirty) {
        auto* node = static_cast<QSGGeometryNode*>(root->firstChild());
        QSGGeometry* geometry = node->geometry();
        // There are no indices: three consecutive vertices make one triangle. A size of zero
        // empties the node.
        geometry->allocate(int(m_vertices.size()), 0);
        // The plain copy relies on ColoredPoint2D being the layout on both sides. Reading the
        // member needs no lock, as the GUI thread waits while this runs.
        if (!m_vertices.empty())
            std::memcpy(geometry->vertexDataAsColoredPoint2D(), m_vertices.data(),
                        m_vertices.size() * sizeof(QSGGeometry::ColoredPoint2D));
        // The scene graph does not notice writes into the vertex data by itself.
        node->markDirty(QSGNode::DirtyGeometry);
        m_geometryDirty = false;
    }
    return root;
}

} // namespace velorin::dadozarev

#include "moc_scenegraphprofileitem.cpp"
