#include "dadozarev/common/dialogplacement.h"

#include <QMetaType>

#include <limits>

namespace velorin::dadozarev {

std::optional<QRect> usableStoredGeometry(const QVariant& stored, QSize bounds, const QList<QRect>& availableAreas)
{
    // Only what the closing window wrote: a rectangle, not some text that converts to one.
    if (stored.metaType() != QMetaType::fromType<QRect>())
        return std::nullopt;
    const QRect rectangle = stored.toRect();
    if (!rectangle.isValid() || rectangle.width() < bounds.width() || rectangle.height() < bounds.height())
        return std::nullopt;
    for (const QRect& area : availableAreas) {
        const QRect visible = area.intersected(rectangle);
        if (visible.width() >= minimumVisibleWidth && visible.height() >= minimumVisibleHeight)
            return rectangle;
    }
    return std::nullopt;
}

QPoint centredTopLeft(const QRect& area, QSize windowSize)
{
    return area.center() - QPoint(windowSize.width() / 2, windowSize.height() / 2);
}

DialogPlacement placeDialog(const DialogPlacementInput& input)
{
    DialogPlacement placement;
    if (input.stored.isValid()) {
        placement.geometry = usableStoredGeometry(input.stored, input.bounds, input.availableAreas);
        if (placement.geometry)
            return placement;
    }
    if (input.hostGeometry)
        placement.topLeft = centredTopLeft(*input.hostGeometry, input.windowSize);
    else if (input.primaryArea)
        placement.topLeft = centredTopLeft(*input.primaryArea, input.windowSize);
    return placement;
}

QSize roomFor(const QRect& available, const std::optional<QSize>& ownerSize)
{
    constexpr int unbounded = std::numeric_limits<int>::max();
    QSize room = available.isEmpty() ? QSize(unbounded, unbounded) : available.size();
    if (ownerSize && !ownerSize->isEmpty())
        room = room.boundedTo(*ownerSize);
    return room;
}

} // namespace velorin::dadozarev
