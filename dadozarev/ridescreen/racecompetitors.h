#pragma once

#include "dadozarev/ridescreen/competitorpositionmodel.h"
#include "dadozarev/ridescreen/rankinglistmodel.h"
#include "model/competitor.h"
#include "model/raceposition.h"
#include "model/ranking.h"
#include "ride/rideviewbackends.h"

#include <QColor>

#include <map>
#include <utility>
#include <vector>

namespace velorin::dadozarev {

// The competitors of a race for the ride scene. The race reports, now and then, each
// competitor's known position and the next one; the ride view hands in the race time on
// every simulation step, and the competitors are placed at that time between their two
// positions, so their markers move smoothly between the race's reports. Pages that declare
// one as a default value get an empty instance: no rows, no ranking, not finished.
class RaceCompetitors : public ride::RideViewRace {
    Q_OBJECT
    Q_PROPERTY(velorin::dadozarev::CompetitorPositionModel* competitorPositionModel READ competitorPositionModel
                   CONSTANT)
    Q_PROPERTY(velorin::dadozarev::RankingListModel* rankingListModel READ rankingListModel CONSTANT)
    Q_PROPERTY(bool rankingAvailable READ rankingAvailable NOTIFY rankingAvailableChanged)
    Q_PROPERTY(bool raceFinished READ raceFinished NOTIFY raceFinishedChanged)

public:
    explicit RaceCompetitors(QObject* parent = nullptr);

    // Colour n of the palette the recorded competitors of a ride get in turn; it repeats
    // after twelve.
    static QColor competitorColor(int n);

    // The other competitors (the rider left out) at the current race time, by id.
    std::vector<model::CompetitorRacePosition> currentCompetitorPositions() const;
    CompetitorPositionModel* competitorPositionModel() const { return m_positionModel; }
    RankingListModel* rankingListModel() const { return m_rankingModel; }
    // More than the rider's own row.
    bool rankingAvailable() const { return m_rankingModel->rowCount() > 1; }
    bool raceFinished() const { return m_raceFinished; }

signals:
    void currentCompetitorPositionsUpdated(std::vector<velorin::model::CompetitorRacePosition> currentCompetitorPositions);
    // Follows every change in the number of ranking rows.
    void rankingAvailableChanged(bool available);
    void raceFinishedChanged(bool raceFinished);

public slots:
    // Shown from the next race time on.
    void setPositionForCompetitor(const Competitor& competitor, const velorin::model::RacePosition& position,
                                  const velorin::model::RacePosition& nextPosition) override;
    void setCompetitorRemoved(const Competitor& competitor) override;
    void setRanking(const Ranking& ranking) override;
    void setCurrentRaceTime(velorin::util::time::TimestampType raceTime) override;
    void setRaceFinished(bool finished) override;

private:
    // Keyed by the competitor's id; the competitor of the first report stays.
    std::map<Competitor, std::pair<model::RacePosition, model::RacePosition>> m_positions;
    util::time::TimestampType m_raceTime{};
    bool m_raceFinished = false;
    CompetitorPositionModel* m_positionModel;
    RankingListModel* m_rankingModel;
};

} // namespace velorin::dadozarev
