#pragma once

#include "model/reallifevideo.h"
#include "ride/abstractracestate.h"
#include "ride/loopraceranker.h"

#include <cstdint>
#include <map>
#include <vector>

namespace velorin::ride {

// The race state of a loop ridden lap after lap. Distances run from 0 to the lap length and
// start again at every lap; a recorded activity is replayed lap after lap from the race start,
// and the rider's fastest lap so far is replayed as the fastest-lap pacer, restarting each
// time the rider starts a lap.
class LoopRaceState : public AbstractRaceState {
public:
    LoopRaceState(const RealLifeVideo& route, const Competitor& fastestLapPacer);
    ~LoopRaceState() override;

    void setStartTime(util::time::TimestampType startTime) override;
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

    // Where the competitor is at race time t; the invalid position without history.
    model::RacePosition positionOf(const Competitor& competitor, util::time::TimestampType t) const;
    // Where and when the competitor of ref, now at ref's position, last passed the distance.
    model::RacePosition passageAtDistance(const model::CompetitorRacePosition& ref, double distance,
                                          util::time::TimestampType t) const;

    // A recorded competitor's lap time; the largest duration when it cannot be told.
    util::time::DurationType lapTime(const Competitor& competitor) const;
    util::time::DurationType fastestLapTime() const { return m_fastestLapTime; }
    const std::vector<std::uint64_t>& lapStartIndexes(const Competitor& competitor) const;

private:
    // A rider whose first position lies this close past the line started there: the first
    // lap is timed from the start. Any farther, the first stretch is no lap.
    static constexpr double startLineTolerance = 5.0; // metres

    struct LoopCompetitorData {
        model::RacePositions positions;
        util::time::DurationType lapTime = noLapTime;
        // Where each lap after the first starts in positions, in lap order.
        std::vector<std::uint64_t> lapStartIndexes;
    };

    void completeLap(const Competitor& competitor, LoopCompetitorData& data, const model::RacePosition& position);
    model::RacePosition lapCrossing(const model::RacePosition& last, const model::RacePosition& next) const;
    util::time::DurationType recordedLapTime(const model::RacePositions& positions) const;
    util::time::TimestampType localTimeOf(const Competitor& competitor, const LoopCompetitorData& data,
                                          util::time::TimestampType t) const;
    model::RacePosition nextPosition(const Competitor& competitor, model::RacePositions::const_iterator current,
                                     const model::RacePositions& positions) const;

    // The map's nodes stay in place while another entry is inserted: the fastest-lap pacer's
    // entry is written while the rider's entry is being updated.
    std::map<Competitor, LoopCompetitorData> m_data;
    RealLifeVideo m_route;
    double m_lapLength;
    Competitor m_fastestLapPacer;
    LoopRaceRanker m_ranker;
    util::time::DurationType m_fastestLapTime = noLapTime;
    util::time::TimestampType m_riderLapStart{};
};

} // namespace velorin::ride
