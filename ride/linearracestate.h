#pragma once

#include "model/course.h"
#include "model/reallifevideo.h"
#include "ride/abstractracestate.h"
#include "ride/linearraceranker.h"

namespace velorin::ride {

// The race state of a point-to-point course: every competitor's history, the moment each
// passed the course end, and the ranking built from both.
class LinearRaceState : public AbstractRaceState {
public:
    // Keeps its own handle of the route (copies share the route's data) and the course's end,
    // so nothing here depends on the caller's objects living on.
    LinearRaceState(const RealLifeVideo& route, const model::Course& course);
    ~LinearRaceState() override;

    void addRacePosition(const Competitor& competitor, const model::RacePosition& position) override;
    void setRacePositions(const Competitor& competitor, const model::RacePositions& positions) override;
    std::vector<Competitor> competitors() const override;
    bool hasCompetitor(const Competitor& competitor) const override;
    void removeCompetitor(const Competitor& competitor) override;
    const model::RacePositions& racePositions(const Competitor& competitor) const override;
    Ranking ranking(const Competitor& rider, util::time::TimestampType t) const override;
    std::optional<model::RacePosition> currentPosition(const Competitor& competitor,
                                                       util::time::TimestampType t) const override;
    void replaceCompetitor(const Competitor& held, const Competitor& updated) override;
    void fillPositionsAt(util::time::TimestampType t, CompetitorPositionList& into) const override;

    // Where the course ends: its end distance, or the route's end when no course was chosen.
    double finishDistance() const { return m_finishDistance; }
    // The largest time stamp while the competitor has not passed the course end.
    util::time::TimestampType finishTime(const Competitor& competitor) const;

private:
    model::RacePosition calculateCurrentPosition(const Competitor& competitor, util::time::TimestampType t) const;
    model::RacePosition calculateCurrentPosition(const Competitor& competitor, const model::RacePositions& positions,
                                                 util::time::TimestampType t) const;
    model::RacePosition extrapolateRacePosition(const model::RacePosition& last, util::time::TimestampType t) const;
    model::RacePosition nextRacePosition(const Competitor& competitor, model::RacePositions::const_iterator current,
                                         const model::RacePositions& positions) const;

    RacePositionsByCompetitor m_positions;
    FinishTimes m_finishTimes;
    RealLifeVideo m_route;
    double m_finishDistance;
    LinearRaceRanker m_ranker;
};

} // namespace velorin::ride
