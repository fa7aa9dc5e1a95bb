#pragma once

#include "core/clock.h"
#include "model/competitor.h"
#include "model/raceposition.h"
#include "model/ranking.h"

#include <functional>
#include <map>

namespace velorin::ride {

using RacePositionsByCompetitor = std::map<Competitor, model::RacePositions>;
using FinishTimes = std::map<Competitor, util::time::TimestampType>;

// Ranks the field of a point-to-point race: finished competitors first by finish time, the
// others by distance. Time gaps are read from the history of a reference competitor who has
// passed every ranked distance: the time it passed a competitor's distance is how far that
// competitor trails it.
class LinearRaceRanker {
public:
    // A competitor's position at a time, from its history as the ranker walks it, so that it is
    // not looked up again.
    using PositionFunction = std::function<model::RacePosition(const Competitor&, const model::RacePositions&,
                                                               util::time::TimestampType)>;

    // The maps belong to the race state that owns this ranker; they are only read.
    LinearRaceRanker(PositionFunction positionOf, const RacePositionsByCompetitor* racePositions,
                     const FinishTimes* finishTimes);

    Ranking ranking(const Competitor& rider, util::time::TimestampType t) const;

private:
    util::time::TimestampType finishTimeOf(const Competitor& competitor) const;

    PositionFunction m_positionOf;
    const RacePositionsByCompetitor* m_racePositions;
    const FinishTimes* m_finishTimes;
};

} // namespace velorin::ride
