/*
 * Offers the competitors' race positions as a list model whose rows give a marker its colour,
 * coordinate and opacity; setCompetitorPositions refills the rows in place through
 * CompetitorMarkerRows.
 */
#include "dadozarev/ridescreen/competitorpositionmodel.h"

#include <QGeoCoordinate>

namespace velorin::dadozarev {

CompetitorPositionModel::CompetitorPositionModel(QObject* parent)
    : CompetitorMarkerRows(parent)
{
}

QVariant CompetitorPositionModel::data(const QModelIndex& index, int role) const
{
    const model::CompetitorRacePosition* shown = row(index);
    // An index for which row() finds nothing yields an invalid QVariant.
    if (!shown)
        return {};
    switch (role) {
    case ColorRole:
        return shown->competitor.colour();
    case CoordinateRole:
        return QVariant::fromValue(shown->racePosition.geoPosition().coordinate());
    case OpacityRole:
        return competitorMarkerOpacity(shown->competitor);
    default:
        return {};
    }
}

QHash<int, QByteArray> CompetitorPositionModel::roleNames() const
{
    return {{ColorRole, "color"}, {CoordinateRole, "coordinate"}, {OpacityRole, "opacity"}};
}

// A row that keeps its competitor signals CoordinateRole alone, which relies on colour and opacity
// being derived from the competitor and not from its position.
void CompetitorPositionModel::setCompetitorPositions(const std::vector<model::CompetitorRacePosition>& positions)
{
    // Every row is signalled, moved or not: between two reports every competitor moves.
    setRows(positions, CoordinateRole,
            [](const model::CompetitorRacePosition&, const model::CompetitorRacePosition&) { return false; });
}

} // namespace velorin::dadozarev

#include "moc_competitorpositionmodel.cpp"
