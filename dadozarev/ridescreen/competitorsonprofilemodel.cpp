#include "dadozarev/ridescreen/competitorsonprofilemodel.h"

namespace velorin::dadozarev {

CompetitorsOnProfileModel::CompetitorsOnProfileModel(QObject* parent)
    : CompetitorMarkerRows(parent)
{
}

QVariant CompetitorsOnProfileModel::data(const QModelIndex& index, int role) const
{
    const CompetitorOnProfile* shown = row(index);
    if (!shown)
        return {};
    switch (role) {
    case PosRole:
        return shown->pos;
    case ColorRole:
        return shown->competitor.colour();
    case OpacityRole:
        return competitorMarkerOpacity(shown->competitor);
    default:
        return {};
    }
}

QHash<int, QByteArray> CompetitorsOnProfileModel::roleNames() const
{
    return {{PosRole, "pos"}, {ColorRole, "color"}, {OpacityRole, "opacity"}};
}

void CompetitorsOnProfileModel::setCompetitorPositions(const std::vector<CompetitorOnProfile>& positions)
{
    // Fuzzy: a point that moved by rounding alone has not moved.
    setRows(positions, PosRole,
            [](const CompetitorOnProfile& shown, const CompetitorOnProfile& next) { return shown.pos == next.pos; });
}

} // namespace velorin::dadozarev

#include "moc_competitorsonprofilemodel.cpp"
