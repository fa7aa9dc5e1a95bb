#pragma once

#include "model/competitor.h"
#include "model/raceposition.h"

#include <QAbstractListModel>

#include <vector>

namespace velorin::dadozarev {

// How strongly a competitor's marker shows: recorded rides and the coach pacer a little
// see-through, so live riders stand out among them.
double competitorMarkerOpacity(const Competitor& competitor);

// The competitors' markers on the in-ride live map, one row per competitor at the current
// race time, in the order given (ascending id). The rider's own marker is not among them.
class CompetitorPositionModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { ColorRole = Qt::UserRole + 1, CoordinateRole, OpacityRole };

    explicit CompetitorPositionModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Called many times a second. The same field is updated in place, so the map keeps its
    // marker delegates and, for a competitor that stays in its row, only re-reads the
    // coordinate; a field of another size replaces every row.
    void setCompetitorPositions(const std::vector<model::CompetitorRacePosition>& positions);

private:
    std::vector<model::CompetitorRacePosition> m_rows;
};

} // namespace velorin::dadozarev
