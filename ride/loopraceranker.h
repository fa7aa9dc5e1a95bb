#pragma once

#include "core/clock.h"
#include "model/competitor.h"
#include "model/raceposition.h"
#include "model/ranking.h"

#include <cstddef>
#include <functional>
#include <set>

namespace velorin::ride {

// Ranks the field of a lap race around the loop: the rider in the middle, those up to half a
// lap ahead before it and those up to half a lap behind after it. There are no places on a
// loop, only gaps, read from when a reference competitor last passed each distance.
class LoopRaceRanker {
public:
    using PositionFunction = std::function<model::RacePosition(const Competitor&, util::time::TimestampType)>;
    using PassageFunction = std::function<model::RacePosition(const model::CompetitorRacePosition&, double,
                                                              util::time::TimestampType)>;

    LoopRaceRanker(double lapLength, PositionFunction positionOf, PassageFunction passageAtDistance);

    void addCompetitor(const Competitor& competitor);
    std::size_t removeCompetitor(const Competitor& competitor);

    Ranking ranking(const Competitor& rider, util::time::TimestampType t) const;

private:
    double m_lapLength;
    PositionFunction m_positionOf;
    PassageFunction m_passageAtDistance;
    std::set<Competitor> m_competitors;
};

} // namespace velorin::ride
