#pragma once

#include "dadozarev/ridescreen/competitormarkers.h"

#include <QPointF>

namespace velorin::dadozarev {

// A competitor's marker on the route profile: the point in the profile item's own pixels.
struct CompetitorOnProfile {
    Competitor competitor;
    QPointF pos;
};

// The competitors' markers on the ride screen's route profile, one row per competitor in
// the order given (ascending id, the rider left out). The profile item refills it at the
// simulation rate; the roles the page does not bind give nothing.
class CompetitorsOnProfileModel : public CompetitorMarkerRows<CompetitorOnProfile> {
    Q_OBJECT

public:
    enum Role { PosRole = Qt::UserRole + 1, ColorRole, OpacityRole };

    explicit CompetitorsOnProfileModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A marker that did not move is not signalled at all and a moved one names only its
    // point, so competitors standing still (not started, finished) cost nothing per tick;
    // a larger or smaller field adds or removes rows at the end.
    void setCompetitorPositions(const std::vector<CompetitorOnProfile>& positions);
};

} // namespace velorin::dadozarev
