/*
 * Maps a workout's intervals to coloured triangles and hands them to Qt Quick's scene graph.
 * Setters store a value and ask for a repaint; a new player or multiplier goes through changed(),
 * which also makes the page read its positions again. On repaint, updatePaintNode() rebuilds the
 * whole list with buildVertices() and copies it into one reused node. Blocks, FTP line and power
 * trace share wattsScale(), so they line up. The plain FTP picks the zones and places the FTP
 * line, while the multiplied one sets the targets.
 */
#include "dadozarev/overlays/workoutprofilequickitem.h"

#include "core/ridetables.h"
#include "dadozarev/ridescreen/workoutplayerlink.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velorin::dadozarev {

namespace {

using util::time::ticksPerSecond;

// Ramps are drawn as steps, each in the zone of its own middle.
constexpr int rampSlices = 24;
// A block takes 6 vertices and its edge band 6 more. A ramp can need 24 times as many, and the
// vector then grows past the reserve.
constexpr int reservedVerticesPerInterval = 12;
// Room above the highest target, so that its block does not touch the strip's top.
constexpr double headroom = 1.1;
// How far above the highest target the page may still place a power.
constexpr double highestFraction = 1.05;
// A free-ride block stands at a fifth of the strip's height.
constexpr double freeRideTop = 0.8;
constexpr double edgeLightening = 0.4;
constexpr double bottomDarkening = 0.7;
constexpr double riddenFillAlpha = 0.4;
constexpr double riddenEdgeAlpha = 0.55;

util::time::DurationType secondsToTicks(std::int64_t seconds)
{
    return util::time::durationFromTicks(seconds * ticksPerSecond);
}

std::uint8_t byteOf(double fraction)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

// The scene graph's vertex colour material expects premultiplied colours: full red at alpha 0.4 is
// stored as red 102, alpha 102.
WorkoutProfileQuickItem::Vertex vertex(double x, double y, const WorkoutProfileQuickItem::Shade& colour)
{
    WorkoutProfileQuickItem::Vertex v;
    v.set(float(x), float(y), byteOf(colour.red * colour.alpha), byteOf(colour.green * colour.alpha),
          byteOf(colour.blue * colour.alpha), byteOf(colour.alpha));
    return v;
}

} // namespace

WorkoutProfileQuickItem::WorkoutProfileQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick never calls updatePaintNode().
    setFlag(ItemHasContents);
}

QColor WorkoutProfileQuickItem::powerZoneColor(double fractionOfFtp)
{
    return config::trainingZoneColour(fractionOfFtp);
}

void WorkoutProfileQuickItem::setWorkoutPlayer(ride::WorkoutPlayer* player)
{
    // The same player again still tells the page and redraws.
    if (replaceWorkoutPlayer(m_player, player, this) && m_player) {
        connect(m_player, &ride::WorkoutPlayer::ftpMultiplierChanged, this, &WorkoutProfileQuickItem::setFtpMultiplier);
        // The ride takes its player along when it ends: the strip empties with it.
        connect(m_player, &QObject::destroyed, this, [this] {
            // The QPointer is already null here, so whatever the page reads in response gets the
            // answers for no player.
            emit workoutPlayerChanged();
            changed();
        });
    }
    emit workoutPlayerChanged();
    changed();
}

void WorkoutProfileQuickItem::setFtpMultiplier(double multiplier)
{
    m_ftpMultiplier = multiplier;
    emit ftpMultiplierChanged();
    changed();
}

void WorkoutProfileQuickItem::changed()
{
    // The FTP line moves with the scale, which depends on both the player and the multiplier.
    emit yForFtpChanged();
    // Invokable queries have no notify signal of their own; a binding that also reads the revision
    // is evaluated again when it rises.
    ++m_revision;
    emit revisionChanged();
    update();
}

void WorkoutProfileQuickItem::setCurrentInterval(int interval)
{
    if (interval == m_currentInterval)
        return;
    m_currentInterval = interval;
    emit currentIntervalChanged();
    // A repaint is enough: the current interval changes only the fading, not the scale or any
    // query's answer.
    update();
}

void WorkoutProfileQuickItem::setBackgroundColor(const QColor& colour)
{
    if (colour == m_backgroundColor)
        return;
    m_backgroundColor = colour;
    emit backgroundColorChanged();
    update();
}

void WorkoutProfileQuickItem::setEdgeWidth(double width)
{
    // qFuzzyCompare is unreliable when one side is 0, which is the default width here, so both
    // sides are shifted by 1.
    if (qFuzzyCompare(width + 1.0, m_edgeWidth + 1.0))
        return;
    m_edgeWidth = width;
    emit edgeWidthChanged();
    update();
}

void WorkoutProfileQuickItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The FTP line's y is a share of the height, so a resize moves it even though the watts stay
    // the same.
    emit yForFtpChanged();
    update();
}

int WorkoutProfileQuickItem::effectiveFtp() const
{
    // An FTP of 250 with a multiplier of 1.1 gives 275.
    return m_player ? int(std::lround(m_player->ftp() * m_ftpMultiplier)) : 0;
}

std::pair<double, double> WorkoutProfileQuickItem::intervalWattsPair(const model::Interval& interval) const
{
    const int ftp = effectiveFtp();
    // Times count from the interval's own start, so its full duration is its end.
    return {interval.effortAt({}, ftp).value, interval.effortAt(secondsToTicks(interval.duration()), ftp).value};
}

double WorkoutProfileQuickItem::wattsScale() const
{
    if (!m_player)
        return 1.0;
    // Including the plain FTP keeps its line inside the strip even for an easy workout: with an
    // FTP of 200 and a top target of 150 the scale is 220, and the line stands at 200/220 of the
    // height.
    const double highest = std::max<double>(m_player->ftp(), m_player->workout().maximumTargetPower(effectiveFtp()));
    const double scale = headroom * highest;
    // The scale is a divisor, so a workout without targets and an FTP of 0 must not make it 0.
    return scale > 0.0 ? scale : 1.0;
}

// A workout without length has no time axis: everything stands at its left edge.
double WorkoutProfileQuickItem::xForMs(double milliseconds) const
{
    const std::int64_t seconds = m_player ? m_player->workout().duration() : 0;
    if (seconds <= 0)
        return 0.0;
    // On a strip 300 wide, 150,000 ms into a 600 s workout lies at x = 75.
    return width() * milliseconds / (double(seconds) * 1000.0);
}

double WorkoutProfileQuickItem::yOfPower(double watts) const
{
    return height() - height() * watts / wattsScale();
}

double WorkoutProfileQuickItem::yForFtp() const
{
    if (!m_player)
        return 0.0;
    return height() - m_player->ftp() / wattsScale() * height();
}

double WorkoutProfileQuickItem::yForWatts(double watts) const
{
    if (!m_player)
        return height();
    const double ratio = watts / wattsScale();
    // With a height of 100 and a scale of 220, 300 W is held at 1.05 and lands at y = -5, just
    // above the strip. NaN would pass through the clamp, so it is sent to the bottom first.
    return height() - height() * (std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, highestFraction));
}

int WorkoutProfileQuickItem::intervalCount() const
{
    return m_player ? int(m_player->workout().intervals().size()) : 0;
}

double WorkoutProfileQuickItem::intervalStartSeconds(int index) const
{
    // The count is 0 without a player, so this check also guards the access to m_player below; the
    // other index queries rely on the same thing.
    if (index < 0 || index >= intervalCount())
        return 0.0;
    double start = 0.0;
    const QList<model::Interval>& intervals = m_player->workout().intervals();
    for (int i = 0; i < index; ++i)
        start += double(intervals.at(i).duration());
    return start;
}

double WorkoutProfileQuickItem::intervalSeconds(int index) const
{
    if (index < 0 || index >= intervalCount())
        return 0.0;
    return double(m_player->workout().intervals().at(index).duration());
}

double WorkoutProfileQuickItem::intervalWatts(int index, bool atEnd) const
{
    if (index < 0 || index >= intervalCount())
        return 0.0;
    const auto [start, end] = intervalWattsPair(m_player->workout().intervals().at(index));
    return atEnd ? end : start;
}

bool WorkoutProfileQuickItem::intervalIsFree(int index) const
{
    if (index < 0 || index >= intervalCount())
        return false;
    return m_player->workout().intervals().at(index).type() == model::Interval::SLOPE;
}

double WorkoutProfileQuickItem::totalSeconds() const
{
    return m_player ? double(m_player->workout().duration()) : 0.0;
}

WorkoutProfileQuickItem::Shade WorkoutProfileQuickItem::shade(const QColor& colour, int interval, Part part) const
{
    Shade result{colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
    if (part == Part::Edge) {
        // Moves each component 40% of the way to white: 0.5 becomes 0.7.
        for (double* component : {&result.red, &result.green, &result.blue})
            *component += (1.0 - *component) * edgeLightening;
        result.alpha = 1.0;
    }
    // With interval 2 current, 0 and 1 are faded. The fixed alpha replaces the one set above,
    // including the edge's full opacity.
    if (m_currentInterval >= 0 && interval < m_currentInterval)
        result.alpha = part == Part::Edge ? riddenEdgeAlpha : riddenFillAlpha;
    return result;
}

// The fill fades from the top colour to a darker bottom when the blocks have edges.
void WorkoutProfileQuickItem::appendBlock(std::vector<Vertex>& vertices, double xa, double xb, double ya, double yb,
                                          const Shade& colour) const
{
    Shade bottom = colour;
    if (m_edgeWidth > 0.0) {
        bottom.red *= bottomDarkening;
        bottom.green *= bottomDarkening;
        bottom.blue *= bottomDarkening;
    }
    const double h = height();
    // Two triangles share the diagonal from top left to bottom right. y grows downwards, so h is
    // the bottom; ya and yb may differ, which gives a slanted top.
    vertices.push_back(vertex(xa, h, bottom));
    vertices.push_back(vertex(xa, ya, colour));
    vertices.push_back(vertex(xb, h, bottom));
    vertices.push_back(vertex(xa, ya, colour));
    vertices.push_back(vertex(xb, yb, colour));
    vertices.push_back(vertex(xb, h, bottom));
}

std::vector<WorkoutProfileQuickItem::Vertex> WorkoutProfileQuickItem::buildVertices() const
{
    std::vector<Vertex> vertices;
    if (!m_player || m_player->workout().duration() <= 0)
        return vertices;
    const QList<model::Interval>& intervals = m_player->workout().intervals();
    vertices.reserve(std::size_t(intervals.size()) * reservedVerticesPerInterval);
    // Zones are the rider's own, against the plain FTP, however the multiplier scales the targets.
    const double ftp = m_player->ftp();
    const double e = m_edgeWidth;
    double start = 0.0;
    for (int i = 0; i < intervals.size(); ++i) {
        const model::Interval& interval = intervals.at(i);
        const double x0 = xForMs(start * 1000.0);
        start += double(interval.duration());
        // The next interval computes its x0 from this same sum, so neighbouring blocks meet
        // without a gap.
        const double x1 = xForMs(start * 1000.0);
        if (interval.type() == model::Interval::SLOPE) {
            const double top = freeRideTop * height();
            // This branch comes before any watts are read, because a slope interval's values are
            // percentages and would be meaningless as heights. Its block gets no edge band.
            appendBlock(vertices, x0, x1, top, top, shade(QColor(Qt::gray), i, Part::Fill));
            continue;
        }
        const auto [w0, w1] = intervalWattsPair(interval);
        // A ramp whose ends are equal is drawn as one block, like a steady interval.
        const int slices = interval.type() == model::Interval::RAMP && !qFuzzyCompare(w0 + 1.0, w1 + 1.0) ? rampSlices : 1;
        for (int k = 0; k < slices; ++k) {
            // For a ramp from 100 to 220 W the first slice runs from 100 to 105 W and takes the
            // zone of 102.5 W. Each slice ends at the power where the next begins, so the tops
            // form one straight slope and only the colour changes in steps.
            const double wa = w0 + (w1 - w0) * k / slices;
            const double wb = w0 + (w1 - w0) * (k + 1) / slices;
            const QColor zone = powerZoneColor((wa + wb) / 2.0 / ftp);
            const double xa = x0 + (x1 - x0) * k / slices;
            const double xb = x0 + (x1 - x0) * (k + 1) / slices;
            const double ya = yOfPower(wa);
            const double yb = yOfPower(wb);
            appendBlock(vertices, xa, xb, ya, yb, shade(zone, i, Part::Fill));
            if (e > 0.0) {
                const Shade edge = shade(zone, i, Part::Edge);
                // The band reaches down from the top line into the block, and comes after the fill
                // in the list so that it is painted over it.
                vertices.push_back(vertex(xa, ya, edge));
                vertices.push_back(vertex(xa, ya + e, edge));
                vertices.push_back(vertex(xb, yb + e, edge));
                vertices.push_back(vertex(xa, ya, edge));
                vertices.push_back(vertex(xb, yb, edge));
                vertices.push_back(vertex(xb, yb + e, edge));
            }
        }
    }
    return vertices;
}

QSGNode* WorkoutProfileQuickItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // Qt calls this while the GUI thread is blocked, so the player and the item's fields can be
    // read here. The old node is null on the first paint, or after the scene graph has dropped it.
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                         QSGGeometry::UnsignedShortType);
        geometry->setLineWidth(1);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // With the two ownership flags the node deletes its geometry and material along with
        // itself.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const std::vector<Vertex> vertices = buildVertices();
    QSGGeometry* geometry = node->geometry();
    // The count can differ on each repaint. Without a player it is 0, and the node stays in place
    // but draws nothing.
    geometry->allocate(int(vertices.size()));
    if (!vertices.empty())
        std::memcpy(geometry->vertexDataAsColoredPoint2D(), vertices.data(), vertices.size() * sizeof(Vertex));
    // The renderer does not notice the copied vertices by itself; without this mark it could keep
    // drawing the old ones.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace velorin::dadozarev

#include "moc_workoutprofilequickitem.cpp"
