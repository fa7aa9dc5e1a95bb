#pragma once

#include "dadozarev/ridescreen/competitormarkers.h"
#include "model/raceposition.h"

namespace velorin::dadozarev {

// The competitors' markers on the in-ride live map, one row per competitor at the current
// race time, in the order given (ascending id). The rider's own marker is not among them.
class CompetitorPositionModel : public CompetitorMarkerRows<model::CompetitorRacePosition> {
    Q_OBJECT

public:
    enum Role { ColorRole = Qt::UserRole + 1, CoordinateRole, OpacityRole };

    explicit CompetitorPositionModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Called many times a second. The same field is updated in place, so the map keeps its
    // marker delegates and, for a competitor that stays in its row, only re-reads the
    // coordinate; a larger or smaller field adds or removes rows at the end.
    void setCompetitorPositions(const std::vector<model::CompetitorRacePosition>& positions);
};

} // namespace velorin::dadozarev
