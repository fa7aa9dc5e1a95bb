#pragma once

#include "model/profile.h"
#include "model/quantities.h"

#include <QMatrix4x4>
#include <QQuickItem>
#include <QSGGeometry>

#include <vector>

namespace velorin::dadozarev {

// The route's elevation silhouette during a ride, drawn as scene-graph triangles coloured
// by the slope. The triangles are built once per profile in route coordinates (metres along
// the route, metres of altitude); when the visible stretch moves only one transform changes,
// so the moving profile pans every frame without repainting anything.
//
// The silhouette reaches down to a floor below the road's lowest point, so it always fills
// the item to its bottom edge; the owner clips the item.
class SceneGraphProfileItem : public QQuickItem {
    Q_OBJECT

public:
    // Long routes are thinned to this many bands at most: six vertices a band then still
    // number within 16 bits.
    static constexpr std::size_t maximumBands = 10922;
    // Metres: the floor of every road above it, below the lowest dry land.
    static constexpr float floorAltitude = -413.0f;
    // Metres the floor lies below a road that reaches floorAltitude or lower.
    static constexpr float floorDepth = 100.0f;

    explicit SceneGraphProfileItem(QQuickItem* parent = nullptr);

    Range distanceRange() const { return m_distanceRange; }
    Range altitudeRange() const { return m_altitudeRange; }
    const Profile& profile() const { return m_profile; }
    const std::vector<QSGGeometry::ColoredPoint2D>& vertices() const { return m_vertices; }

    // Every n-th profile entry a band starts at, so that no more than maximumBands remain.
    static std::size_t decimationStride(std::size_t entries);
    // The route coordinates of the ranges onto an item of the size: the distance range across
    // its width, the altitude range from its bottom to its top. With a range that has no
    // positive, finite length only the move to the bottom edge is left.
    static QMatrix4x4 transform(QSizeF size, Range distanceRange, Range altitudeRange);

public slots:
    void setDistanceAndAltitudeRange(Range distanceRange, Range altitudeRange);
    // Always rebuilds the triangles.
    void setProfile(const Profile& profile);

signals:
    void distanceRangeChanged(Range distanceRange);
    void altitudeRangeChanged(Range altitudeRange);
    void profileChanged(Profile profile);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void rebuildVertices();

    Range m_distanceRange;
    Range m_altitudeRange;
    Profile m_profile;
    std::vector<QSGGeometry::ColoredPoint2D> m_vertices;
    bool m_geometryDirty = true;
};

} // namespace velorin::dadozarev
