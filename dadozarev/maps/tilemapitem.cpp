/*
 * Shows a tiled map in Qt Quick and keeps its tiles, markers, layers and polylines in step with
 * one camera made of centre, zoom, bearing and tilt. The setters store a value and ask for a
 * polish; the layout that follows picks the visible tiles, asks the engine's loader for the
 * missing ones and places what lies on the map. Answers come back into slots keyed by placed tile,
 * and the paint step turns loaded pictures into textures. Layout and painting share the slots, the
 * placed list and its level, and a stale flag tells the paint step when its tile nodes need work.
 */
#include "dadozarev/maps/tilemapitem.h"

#include "core/logging.h"
#include "dadozarev/maps/tilemaplayer.h"
#include "dadozarev/maps/tilemapmarker.h"
#include "dadozarev/maps/tilemappolyline.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velorin::dadozarev {

namespace {

// Stands for "no such point". NaN compares unequal even to itself, so a caller has to test it with
// std::isnan, not with ==.
QPointF invalidPoint()
{
    return QPointF(std::numeric_limits<qreal>::quiet_NaN(), std::numeric_limits<qreal>::quiet_NaN());
}

// The scene of a map: its ground colour and, in the camera's perspective, one picture per
// loaded tile. It keeps the tiles' textures from frame to frame.
class TileMapNode : public QSGNode {
public:
    // First child of the node, so it is drawn beneath the tiles and shows wherever a picture is
    // not there yet.
    QSGRectangleNode* ground = nullptr;
    // Carries the camera's matrix; the pictures below it are laid out flat, in the pixels of the
    // placed tile level.
    QSGTransformNode* tiles = nullptr;
    // The nodes are children of `tiles`, which deletes them with itself. A node deleted earlier
    // must leave this table too, or the next frame would use a dangling pointer.
    QHash<PlacedTile, QSGImageNode*> pictures;
};

} // namespace

TileMapItem::TileMapItem(QQuickItem* parent)
    : QQuickItem(parent)
    , m_clock(util::time::currentClock())
{
    // Without this flag Qt Quick never calls updatePaintNode().
    setFlag(ItemHasContents);
    // Tiles at the rim and markers reach past the item's edges and would be drawn over its
    // neighbours.
    setClip(true);
}

TileMapItem::~TileMapItem()
{
    // Outstanding requests belong to the map; deleting them here withdraws them from the loader.
    for (Slot& slot : m_slots)
        withdraw(slot);
    // The base class unparents the children after this: they must not call back.
    for (const QPointer<TileMapMarker>& marker : m_markers + m_layered) {
        if (marker)
            marker->forgetMap();
    }
    for (const QPointer<TileMapPolyline>& line : std::as_const(m_lines)) {
        if (line)
            line->forgetMap();
    }
    for (const QPointer<TileMapLayer>& layer : std::as_const(m_layers)) {
        if (layer)
            layer->forgetMap();
    }
}

void TileMapItem::setCenter(const QGeoCoordinate& center)
{
    // An unknown position leaves the camera where it is.
    if (!center.isValid() || center == m_center)
        return;
    // Rebuilt from latitude and longitude alone, so an altitude is dropped.
    m_center = QGeoCoordinate(center.latitude(), center.longitude());
    emit centerChanged();
    cameraChanged();
}

void TileMapItem::setZoomLevel(qreal zoomLevel)
{
    if (!std::isfinite(zoomLevel))
        return;
    const qreal clamped = std::clamp(zoomLevel, m_minimumZoomLevel, m_maximumZoomLevel);
    // qFuzzyCompare does not work against 0, which is a valid zoom level; adding 1 to both sides
    // avoids that.
    if (qFuzzyCompare(clamped + 1.0, m_zoomLevel + 1.0))
        return;
    m_zoomLevel = clamped;
    emit zoomLevelChanged();
    cameraChanged();
}

void TileMapItem::setMinimumZoomLevel(qreal level)
{
    if (!std::isfinite(level))
        return;
    // Held at or below the maximum, so the range cannot turn inside out; std::clamp in
    // setZoomLevel() requires that.
    level = std::clamp(level, 0.0, m_maximumZoomLevel);
    if (level == m_minimumZoomLevel)
        return;
    m_minimumZoomLevel = level;
    emit minimumZoomLevelChanged();
    // The new limit is already stored, so the zoom setter clamps to it and moves the camera.
    if (m_zoomLevel < level)
        setZoomLevel(level);
}

void TileMapItem::setMaximumZoomLevel(qreal level)
{
    if (!std::isfinite(level))
        return;
    // The upper bound is 30 levels; the lower one is the current minimum, for the same reason as
    // in setMinimumZoomLevel().
    level = std::clamp(level, m_minimumZoomLevel, 30.0);
    if (level == m_maximumZoomLevel)
        return;
    m_maximumZoomLevel = level;
    emit maximumZoomLevelChanged();
    if (m_zoomLevel > level)
        setZoomLevel(level);
}

void TileMapItem::setBearing(qreal bearing)
{
    if (!std::isfinite(bearing))
        return;
    // Brought into 0 up to 360: 450 becomes 90, and -90 stays -90 here, then becomes 270 below,
    // because fmod keeps the sign.
    bearing = std::fmod(bearing, 360.0);
    if (bearing < 0.0)
        bearing += 360.0;
    if (bearing == m_bearing)
        return;
    m_bearing = bearing;
    emit bearingChanged();
    cameraChanged();
}

void TileMapItem::setTilt(qreal tilt)
{
    if (!std::isfinite(tilt))
        return;
    tilt = std::clamp(tilt, 0.0, tiltLimit);
    if (tilt == m_tilt)
        return;
    m_tilt = tilt;
    emit tiltChanged();
    cameraChanged();
}

void TileMapItem::setTileSource(const QString& source)
{
    if (source == m_tileSource)
        return;
    m_tileSource = source;
    emit tileSourceChanged();
    emit supportsMappingChanged();
    sourceChanged();
}

void TileMapItem::setCacheFolder(const QString& folder)
{
    if (folder == m_cacheFolder)
        return;
    m_cacheFolder = folder;
    emit cacheFolderChanged();
    sourceChanged();
}

// Loaded tiles stay as they are: the new size goes out with the next tile request, through
// source().
void TileMapItem::setCacheSize(int bytes)
{
    if (bytes == m_cacheSize)
        return;
    m_cacheSize = bytes;
    emit cacheSizeChanged();
}

void TileMapItem::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    // A repaint is enough, with no layout: the paint step sets the colour before it looks at the
    // stale flag.
    update();
}

void TileMapItem::setPanEnabled(bool enabled)
{
    if (enabled == m_panEnabled)
        return;
    m_panEnabled = enabled;
    // With no accepted button, presses pass to the items beneath the map instead of arriving here.
    setAcceptedMouseButtons(enabled ? Qt::LeftButton : Qt::NoButton);
    emit panEnabledChanged();
}

void TileMapItem::setWheelZoomEnabled(bool enabled)
{
    if (enabled == m_wheelZoomEnabled)
        return;
    m_wheelZoomEnabled = enabled;
    emit wheelZoomEnabledChanged();
}

// Looked up afresh on each call, so a loader installed on the engine later is found. The result
// can be null and callers must check it.
TileLoader* TileMapItem::loader() const
{
    return TileLoader::of(qmlEngine(this));
}

bool TileMapItem::supportsMapping() const
{
    const TileLoader* tiles = loader();
    return tiles && tiles->canFetch() && TileLoader::isAddressTemplate(m_tileSource);
}

TileSource TileMapItem::source() const
{
    return {m_tileSource, m_cacheFolder, m_cacheSize};
}

MapCamera TileMapItem::camera() const
{
    // A snapshot of the current properties; it does not follow later changes, so each layout,
    // paint or conversion builds its own.
    return MapCamera(toMercator(m_center), m_zoomLevel, m_bearing, m_tilt, size());
}

// Gives the NaN point for an invalid coordinate, for one the camera cannot project and, when
// clipping, for one outside the item.
QPointF TileMapItem::fromCoordinate(const QGeoCoordinate& coordinate, bool clipToViewport) const
{
    if (!coordinate.isValid())
        return invalidPoint();
    const std::optional<QPointF> point = camera().toView(toMercator(coordinate));
    if (!point)
        return invalidPoint();
    if (clipToViewport && !QRectF(QPointF(0.0, 0.0), size()).contains(*point))
        return invalidPoint();
    return *point;
}

QGeoCoordinate TileMapItem::toCoordinate(const QPointF& position, bool clipToViewport) const
{
    if (clipToViewport && !QRectF(QPointF(0.0, 0.0), size()).contains(position))
        return {};
    const std::optional<MercatorPoint> point = camera().toMercator(position);
    return point ? fromMercator(*point) : QGeoCoordinate();
}

// Moves the centre so that `coordinate` comes to lie under `point`. Nothing happens if the camera
// finds no ground at that point.
void TileMapItem::alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point)
{
    if (!coordinate.isValid())
        return;
    const MapCamera view = camera();
    const std::optional<MercatorPoint> seen = view.toMercator(point);
    if (!seen)
        return;
    const MercatorPoint target = toMercator(coordinate);
    // The ground under the point keeps its offset from the centre during a pan, so the centre is
    // the target less that offset. With the centre at x 0.50, 0.52 seen under the point and a
    // target of 0.55, the new centre is 0.53. Only y is clamped, as the map ends at its top and
    // bottom edges while the world repeats sideways.
    const MercatorPoint center{target.x - (seen->x - view.center().x),
                               std::clamp(target.y - (seen->y - view.center().y), 0.0, 1.0)};
    setCenter(fromMercator(center));
}

void TileMapItem::cameraChanged()
{
    // Stays set until the next layout, where it allows failed tiles to be tried again; until then
    // markerMoved() leaves placing to that layout. Several changes before it share one polish.
    m_cameraMovedSinceLayout = true;
    polish();
}

// Starts over with empty slots, as the old pictures and requests belong to another source or
// folder.
void TileMapItem::sourceChanged()
{
    for (Slot& slot : m_slots)
        withdraw(slot);
    m_slots.clear();
    // A refusal applied to the old address, so the new one may be asked.
    m_accessDenied = false;
    m_nodesStale = true;
    setError(NoError, QString());
    polish();
    update();
}

void TileMapItem::componentComplete()
{
    QQuickItem::componentComplete();
    if (!loader())
        qCInfo(lcGui) << "TileMap: no tile loader on this engine; the map shows no tiles";
    // The answer depends on the engine's loader, so bindings evaluated earlier need to read it
    // again.
    emit supportsMappingChanged();
    polish();
}

void TileMapItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move within the parent leaves the camera as it was.
    if (newGeometry.size() != oldGeometry.size()) {
        for (const QPointer<TileMapPolyline>& line : std::as_const(m_lines)) {
            if (line)
                line->setSize(newGeometry.size());
        }
        cameraChanged();
    }
}

void TileMapItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Tiles are asked for only while the map is visible and in a window, so a layout must run when
    // either changes.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        polish();
}

bool TileMapItem::fetching() const
{
    return isVisible() && window() && !m_accessDenied && supportsMapping();
}

qint64 TileMapItem::steadyMs() const
{
    // Steady time, so setting the system clock does not shorten or stretch the wait before a
    // retry.
    return util::time::toMilliseconds(m_clock.steadyNow());
}

void TileMapItem::updatePolish()
{
    updateLayout();
}

// Brings slots, markers and lines in line with the camera. The slots of tiles still in view are
// carried over, so their pictures and running requests survive a pan.
void TileMapItem::updateLayout()
{
    const MapCamera view = camera();
    const bool shown = isVisible() && !view.isEmpty();
    const int level = view.tileLevel(deepestTileLevel);
    const QList<PlacedTile> placed = shown ? view.visibleTiles(level) : QList<PlacedTile>();

    // Tiles that left the view are not waited for; their pictures go.
    QHash<PlacedTile, Slot> kept;
    kept.reserve(placed.size());
    for (const PlacedTile& tile : placed) {
        auto slot = m_slots.find(tile);
        if (slot != m_slots.end()) {
            kept.insert(tile, *slot);
            // Taken out of the old table because the loop below withdraws whatever is left there;
            // a slot in both would lose its request.
            m_slots.erase(slot);
        }
    }
    for (Slot& stale : m_slots)
        withdraw(stale);
    m_slots = std::move(kept);

    const bool ask = fetching();
    const qint64 now = steadyMs();
    // A failed tile is asked for again only if the camera has moved and the retry delay has
    // passed, so a still map does not keep calling a failing service.
    for (const PlacedTile& tile : placed) {
        auto slot = m_slots.find(tile);
        if (slot == m_slots.end()) {
            // The slot is created only when asking. A tile skipped while the map cannot fetch has
            // none, so a later layout treats it as new and asks then.
            if (ask)
                request(tile, m_slots[tile]);
        } else if (ask && slot->state == TileState::Failed && m_cameraMovedSinceLayout
                   && now - slot->failedAt >= retryDelayMs) {
            request(tile, *slot);
        }
    }
    // List and level are stored together: the paint step reads both and must not mix tiles of one
    // level with the matrix of another.
    m_placed = placed;
    m_placedLevel = level;
    // Cleared only after the retry test above has read it.
    m_cameraMovedSinceLayout = false;

    // A hidden map moves nothing on it: it places all again as soon as it shows.
    if (shown) {
        placeMarkers(view);
        for (const QPointer<TileMapPolyline>& line : std::as_const(m_lines)) {
            if (line)
                line->applyCamera(view);
        }
    }
    // The ground matrix depends on the camera, so the nodes need work even if the same tiles stay
    // in view.
    m_nodesStale = true;
    update();
    updateStatus();
}

// After a plain pan the layers are shifted as a whole and their markers keep their positions;
// otherwise each layered marker is placed anew. Markers outside that scheme are placed on every
// layout.
void TileMapItem::placeMarkers(const MapCamera& view)
{
    QPointF shift;
    if (onlyPannedSinceMarkersPlaced(view, shift)) {
        for (const QPointer<TileMapLayer>& layer : std::as_const(m_layers)) {
            if (layer)
                layer->setPosition(shift);
        }
    } else {
        // Must come before the loops over m_layered. The code that sets this flag sets
        // m_markersStale with it, which rules out the pan branch until the sorting is done.
        if (m_markersUnsorted)
            sortMarkers();
        for (const QPointer<TileMapLayer>& layer : std::as_const(m_layers)) {
            // The layered markers are placed below without an origin, so their layers must first
            // be back at zero.
            if (layer)
                layer->setPosition(QPointF());
        }
        qreal extent = 0.0;
        for (const QPointer<TileMapMarker>& marker : std::as_const(m_layered)) {
            if (!marker)
                continue;
            marker->place(view, m_center);
            extent = std::max(extent, std::hypot(marker->width(), marker->height()));
        }
        // What follows records the camera of this placement, against which later pans are
        // measured.
        m_layerPlaced = true;
        m_markersStale = false;
        m_layerCenter = view.center();
        m_layerZoom = m_zoomLevel;
        m_layerBearing = m_bearing;
        m_layerTilt = m_tilt;
        m_layerSize = size();
        // Each marker stands on the copy of the world nearest the middle of the view. Moved
        // with its layer, one about half a world from the middle keeps the copy it stood on
        // when the middle has moved on and another copy is nearer; the pan stays short of
        // where such a one could come into sight (half that, for a marker placed on its own
        // since, at another centre). Twice the largest marker allows for its growing.
        const qreal halfDiagonal = 0.5 * std::hypot(width(), height());
        // With a world of 4096 pixels, a map of 800 by 600 (half diagonal 500) and a largest
        // marker of 40 by 30 (extent 50), the reach is 0.5 * (2048 - 500 - 100) = 724 pixels. With
        // a world of 512 it is negative, so no pan qualifies and the markers are placed at each
        // layout.
        m_layerReach = 0.5 * (0.5 * view.worldSize() - halfDiagonal - 2.0 * extent);
    }
    for (const QPointer<TileMapMarker>& marker : std::as_const(m_markers)) {
        // A marker's position is relative to its parent, so the shift of a layer it sits in is
        // passed along.
        if (marker)
            marker->place(view, m_center, originOf(marker));
    }
}

bool TileMapItem::onlyPannedSinceMarkersPlaced(const MapCamera& view, QPointF& shift) const
{
    // Flat, a pan moves all the ground alike; tilted, the perspective changes with it.
    if (!m_layerPlaced || m_markersStale || m_tilt != 0.0 || m_layerTilt != 0.0 || m_zoomLevel != m_layerZoom
        || m_bearing != m_layerBearing || size() != m_layerSize)
        return false;
    const std::optional<QPointF> now = view.toView(m_layerCenter);
    // Projects the recorded centre with the recorded camera as well. If it lay at x 400 then and
    // lies at 370 now, the layers move by -30.
    const std::optional<QPointF> then = MapCamera(m_layerCenter, m_layerZoom, m_layerBearing, 0.0, m_layerSize)
                                            .toView(m_layerCenter);
    if (!now || !then)
        return false;
    shift = *now - *then;
    // Measured from the last full placement, not from the last frame, so many small pans add up
    // until they exceed the reach.
    return std::hypot(shift.x(), shift.y()) <= m_layerReach;
}

void TileMapItem::sortMarkers()
{
    // Joined into a copy first, as both lists are emptied and filled again; markers deleted
    // meanwhile drop out here.
    const QList<QPointer<TileMapMarker>> all = m_markers + m_layered;
    m_markers.clear();
    m_layered.clear();
    for (const QPointer<TileMapMarker>& marker : all) {
        if (!marker)
            continue;
        const bool rides = canRideLayer(marker);
        marker->setRidesLayer(rides);
        (rides ? m_layered : m_markers).append(marker);
    }
    m_markersUnsorted = false;
}

// Both are needed: the marker must allow it, and its direct parent must be a layer that can carry
// it.
bool TileMapItem::canRideLayer(const TileMapMarker* marker)
{
    return marker->canRideLayer() && qobject_cast<const TileMapLayer*>(marker->parentItem());
}

QPointF TileMapItem::originOf(const TileMapMarker* marker)
{
    const auto* layer = qobject_cast<const TileMapLayer*>(marker->parentItem());
    return layer ? layer->position() : QPointF();
}

// Accepts the map itself or a layer on it; for other items, and for null, the result is null.
TileMapItem* TileMapItem::mapOf(QQuickItem* item)
{
    if (auto* map = qobject_cast<TileMapItem*>(item))
        return map;
    const auto* layer = qobject_cast<const TileMapLayer*>(item);
    return layer ? layer->map() : nullptr;
}

void TileMapItem::request(const PlacedTile& tile, Slot& slot)
{
    TileLoader* tiles = loader();
    if (!tiles)
        return;
    // A slot holds one request at a time, so an earlier one is withdrawn before its pointer is
    // overwritten.
    withdraw(slot);
    slot.state = TileState::Waiting;
    slot.request = tiles->load(source(), tile.id);
    // Connected after load() has returned, so this relies on the loader answering later and not
    // from within load(). The lambdas capture the tile, not the slot, because the table may change
    // before the answer comes.
    connect(slot.request, &TileRequest::loaded, this, [this, tile](const QImage& image) { onTileLoaded(tile, image); });
    connect(slot.request, &TileRequest::failed, this,
            [this, tile](const TileFailure& failure) { onTileFailed(tile, failure); });
}

void TileMapItem::withdraw(Slot& slot)
{
    // Deleting also cuts the connections, so no late answer reaches the slot; a null pointer does
    // nothing. Not for use inside the request's own signal, where the handlers call deleteLater()
    // instead.
    delete slot.request;
    slot.request = nullptr;
}

void TileMapItem::onTileLoaded(const PlacedTile& tile, const QImage& image)
{
    auto slot = m_slots.find(tile);
    if (slot == m_slots.end())
        return;
    // This runs inside the request's own signal, so the object has to outlive the call.
    slot->request->deleteLater();
    slot->request = nullptr;
    slot->state = TileState::Loaded;
    slot->image = image;
    // Makes the paint step discard a node built from an earlier picture of this tile.
    slot->textureStale = true;
    m_nodesStale = true;
    update();
    // One tile arriving shows that the service can be reached. A refusal stays until the source
    // changes.
    if (m_error == ConnectionError)
        setError(NoError, QString());
    updateStatus();
}

void TileMapItem::onTileFailed(const PlacedTile& tile, const TileFailure& failure)
{
    auto slot = m_slots.find(tile);
    if (slot == m_slots.end())
        return;
    slot->request->deleteLater();
    slot->request = nullptr;
    // Set before the loop below, which withdraws waiting slots only and so passes over this one,
    // whose request is still emitting.
    slot->state = TileState::Failed;
    slot->failedAt = steadyMs();
    if (failure.accessDenied && !m_accessDenied) {
        // Every further tile would be refused too: none is asked for until the source changes.
        m_accessDenied = true;
        for (Slot& other : m_slots) {
            if (other.state == TileState::Waiting) {
                withdraw(other);
                other.state = TileState::Failed;
                other.failedAt = slot->failedAt;
            }
        }
        setError(AccessDeniedError, tr("The map-tile service refused the map (%1)").arg(failure.reason));
    }
    // Kept for updateStatus(), which puts it into the error text if no tile comes at all.
    m_lastFailure = failure.reason;
    updateStatus();
}

void TileMapItem::updateStatus()
{
    bool waiting = false;
    bool anyLoaded = false;
    bool anyFailed = false;
    // Only tiles in the current view count, and those never asked for have no slot and are passed
    // over.
    for (const PlacedTile& tile : std::as_const(m_placed)) {
        const auto slot = m_slots.constFind(tile);
        if (slot == m_slots.cend())
            continue;
        waiting = waiting || slot->state == TileState::Waiting;
        anyLoaded = anyLoaded || slot->state == TileState::Loaded;
        anyFailed = anyFailed || slot->state == TileState::Failed;
    }
    if (waiting != m_loading) {
        m_loading = waiting;
        emit loadingChanged();
    }
    // Waits until no tile is pending. With six tiles in view, five failed and one loaded is no
    // error; six failed is. A refusal set just before is not overwritten, since an error already
    // stands.
    if (!waiting && !anyLoaded && anyFailed && m_error == NoError)
        setError(ConnectionError, tr("No map tile could be loaded (%1)").arg(m_lastFailure));
}

void TileMapItem::setError(Error error, const QString& text)
{
    // The same error with the same text is neither logged nor signalled twice.
    if (error == m_error && text == m_errorString)
        return;
    m_error = error;
    m_errorString = text;
    if (error != NoError)
        qCWarning(lcGui).noquote() << "TileMap:" << text;
    emit errorChanged();
}

// Qt runs this while the GUI thread is held, which is why it may read the slots and clear their
// flags. Nodes and textures are made and deleted here, not in the layout.
QSGNode* TileMapItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<TileMapNode*>(oldNode);
    if (!node) {
        node = new TileMapNode;
        node->ground = window()->createRectangleNode();
        node->appendChildNode(node->ground);
        node->tiles = new QSGTransformNode;
        node->appendChildNode(node->tiles);
    }
    // Ground and colour are set on each call, before the early return, as neither marks the tile
    // nodes stale.
    node->ground->setRect(boundingRect());
    node->ground->setColor(m_color);
    if (!m_nodesStale)
        return node;
    m_nodesStale = false;

    const MapCamera view = camera();
    // Uses the level of the last layout, to which the placed tiles belong.
    node->tiles->setMatrix(view.groundMatrix(m_placedLevel));
    // Rectangles are given relative to the middle because the scene graph works in floats. With
    // 256-pixel tiles, level 18 is 67,108,864 pixels wide, beyond the 16,777,216 up to which a
    // float holds every whole number; distances from the middle stay small.
    const QPointF middle = view.centerAt(m_placedLevel);

    // Pictures of tiles no longer shown, or shown with a new picture, go first.
    for (auto picture = node->pictures.begin(); picture != node->pictures.end();) {
        const auto slot = m_slots.constFind(picture.key());
        const bool keep = slot != m_slots.cend() && slot->state == TileState::Loaded && !slot->textureStale
            && picture.key().id.z == m_placedLevel;
        if (keep) {
            ++picture;
            continue;
        }
        // Taken from its parent, deleted, then erased from the table; erase() returns the next
        // entry, so the loop must not advance by itself here.
        node->tiles->removeChildNode(*picture);
        delete *picture;
        picture = node->pictures.erase(picture);
    }
    for (const PlacedTile& tile : std::as_const(m_placed)) {
        auto slot = m_slots.find(tile);
        if (slot == m_slots.end() || slot->state != TileState::Loaded)
            continue;
        // A reference into the table: a missing entry appears as null, and the node made below is
        // stored through it.
        QSGImageNode*& picture = node->pictures[tile];
        if (!picture) {
            picture = window()->createImageNode();
            // Mipmaps keep a tile smooth when it is drawn smaller than its own size, as tilt does
            // to distant ones.
            picture->setTexture(window()->createTextureFromImage(slot->image, QQuickWindow::TextureHasMipmaps));
            // Deleting the node then frees the texture as well.
            picture->setOwnsTexture(true);
            picture->setFiltering(QSGTexture::Linear);
            picture->setMipmapFiltering(QSGTexture::Linear);
            node->tiles->appendChildNode(picture);
            // Cleared once the texture exists; left set, the tile would be thrown away and
            // uploaded again at each stale paint.
            slot->textureStale = false;
        }
        const double size = MapCamera::tileSize;
        // For column 5, a tile size of 256 and a middle at x 1300, the left edge is 1280 - 1300 =
        // -20.
        picture->setRect(QRectF(tile.column * size - middle.x(), tile.id.y * size - middle.y(), size, size));
    }
    return node;
}

void TileMapItem::wheelEvent(QWheelEvent* event)
{
    if (!m_wheelZoomEnabled || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    // One notch (120) zooms by a whole level, about the point under the pointer.
    const QPointF position = event->position();
    // Read before the zoom changes, as afterwards the same position shows other ground.
    const QGeoCoordinate under = toCoordinate(position, false);
    // Finer wheels send parts of a notch: a delta of 30 zooms by a quarter level. The setter
    // clamps the sum to the allowed range.
    setZoomLevel(m_zoomLevel + event->angleDelta().y() / 120.0);
    // Where there is no ground under the pointer, the zoom is about the centre.
    if (under.isValid())
        alignCoordinateToPoint(under, position);
    event->accept();
}

void TileMapItem::mousePressEvent(QMouseEvent* event)
{
    if (!m_panEnabled || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The drag remembers ground, not pixels: each move aligns this coordinate to the pointer, so
    // rounding does not build up.
    m_dragCoordinate = toCoordinate(event->position(), false);
    m_dragging = m_dragCoordinate.isValid();
    // A finger's drag gives way to a pinch a second finger starts; the mouse's keeps its grab.
    const QPointingDevice* device = event->pointingDevice();
    const bool finger = device && device->type() == QInputDevice::DeviceType::TouchScreen;
    setKeepMouseGrab(m_dragging && !finger);
    // A press that finds no ground starts no drag and is left to the items beneath.
    event->setAccepted(m_dragging);
}

// Once the grab is taken away no release arrives here, so the drag has to end now.
void TileMapItem::mouseUngrabEvent()
{
    m_dragging = false;
    setKeepMouseGrab(false);
}

void TileMapItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    // The ground that was under the pointer stays under it.
    alignCoordinateToPoint(m_dragCoordinate, event->position());
    event->accept();
}

void TileMapItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    m_dragging = false;
    setKeepMouseGrab(false);
    event->accept();
}

void TileMapItem::attach(TileMapMarker* marker)
{
    // Starts as a marker placed on its own; the next full placement sorts it into a layer if it
    // can ride one.
    marker->setRidesLayer(false);
    if (!m_markers.contains(marker))
        m_markers.append(marker);
    m_markersUnsorted = true;
    m_markersStale = true;
    polish();
}

void TileMapItem::detach(TileMapMarker* marker)
{
    m_markers.removeAll(marker);
    // Guarded pointers turn null when their marker is deleted; these leftovers are swept out at
    // the same time.
    m_markers.removeAll(nullptr);
    m_layered.removeAll(marker);
    m_layered.removeAll(nullptr);
    marker->setRidesLayer(false);
}

void TileMapItem::attach(TileMapLayer* layer)
{
    if (!m_layers.contains(layer))
        m_layers.append(layer);
    // The layer starts unshifted while others may be shifted, so all layered markers are placed
    // again from one common camera.
    layer->setPosition(QPointF());
    m_markersStale = true;
    polish();
}

void TileMapItem::detach(TileMapLayer* layer)
{
    m_layers.removeAll(layer);
    m_layers.removeAll(nullptr);
}

void TileMapItem::attach(TileMapPolyline* line)
{
    if (!m_lines.contains(line))
        m_lines.append(line);
    line->setPosition(QPointF(0.0, 0.0));
    // A line covers the whole map; its shape follows with the camera at the next layout.
    line->setSize(size());
    polish();
}

void TileMapItem::detach(TileMapPolyline* line)
{
    m_lines.removeAll(line);
    m_lines.removeAll(nullptr);
}

void TileMapItem::markerMoved(TileMapMarker* marker)
{
    // A layout to come places every marker anyway, and one comes as soon as the map shows
    // again: a field that moves with the camera, or on a hidden map, is placed once. The
    // layers' markers it places only when one of them has changed.
    if (canRideLayer(marker) != marker->ridesLayer()) {
        // The marker has changed parent or kind, so it may sit in the wrong list until both are
        // sorted again.
        m_markersUnsorted = true;
        m_markersStale = true;
        polish();
    }
    if (m_cameraMovedSinceLayout || !isVisible() || size().isEmpty()) {
        // Only a layered marker needs the flag, since the coming layout might just shift the
        // layers; the others are placed by it regardless.
        m_markersStale = m_markersStale || marker->ridesLayer();
        return;
    }
    // Nothing else is pending, so this one marker is placed at once, allowing for the shift its
    // layer has now, and the rest stay put.
    marker->place(camera(), m_center, originOf(marker));
}

} // namespace velorin::dadozarev

#include "moc_tilemapitem.cpp"
