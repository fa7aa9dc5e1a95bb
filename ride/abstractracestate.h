#pragma once

#include "core/clock.h"
#include "model/competitor.h"
#include "model/raceposition.h"
#include "model/ranking.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class RealLifeVideo;

namespace velorin::ride {

enum RaceStatus : std::int32_t {
    NOT_STARTED = 0,
    RUNNING = 1,
    FINISHED = 2,
};

// Per competitor: the position to show now and the next one, between which the display
// animates at its own clock.
using CompetitorPositions = std::map<Competitor, std::pair<model::RacePosition, model::RacePosition>>;

// The same, as a list in competitor id order: what the race fills four times a second, in the
// room of the last time, and hands over whole.
struct CompetitorPosition {
    Competitor competitor;
    model::RacePosition position;
    model::RacePosition next;
};
using CompetitorPositionList = std::vector<CompetitorPosition>;

// The race's store of every competitor's positions. It lives on the race's thread and is
// called only from there, so it has no locks.
class AbstractRaceState {
public:
    AbstractRaceState() = default;
    AbstractRaceState(const AbstractRaceState&) = delete;
    AbstractRaceState& operator=(const AbstractRaceState&) = delete;
    virtual ~AbstractRaceState();

    // Stores the start and marks the race running.
    virtual void setStartTime(util::time::TimestampType startTime);
    virtual void addRacePosition(const Competitor& competitor, const model::RacePosition& position) = 0;
    virtual void setRacePositions(const Competitor& competitor, const model::RacePositions& positions) = 0;
    // Every held competitor in id order.
    virtual std::vector<Competitor> competitors() const = 0;
    virtual bool hasCompetitor(const Competitor& competitor) const = 0;
    virtual void removeCompetitor(const Competitor& competitor) = 0;
    // The stored history; an empty list for a competitor that is not held.
    virtual const model::RacePositions& racePositions(const Competitor& competitor) const = 0;
    // Made from the list by default; kept in its place among the virtual operations.
    virtual CompetitorPositions positionsAt(util::time::TimestampType t) const;
    virtual Ranking ranking(const Competitor& rider, util::time::TimestampType t) const = 0;
    // Empty for a competitor that is not held.
    virtual std::optional<model::RacePosition> currentPosition(const Competitor& competitor,
                                                               util::time::TimestampType t) const = 0;
    // Renames a held competitor (new name, power...) and keeps its history.
    virtual void replaceCompetitor(const Competitor& held, const Competitor& updated) = 0;
    // The positions at t into the list, which keeps the entries and room it had: a competitor
    // rarely comes or goes, so its entry is mostly written over in place.
    virtual void fillPositionsAt(util::time::TimestampType t, CompetitorPositionList& into) const = 0;

    util::time::TimestampType startTime() const { return m_startTime; }
    RaceStatus raceStatus() const { return m_raceStatus; }
    void setRaceStatus(RaceStatus status) { m_raceStatus = status; }

protected:
    // What "not finished" and "no lap time" are stored as.
    static constexpr util::time::TimestampType notFinished = util::time::TimestampType::max();
    static constexpr util::time::DurationType noLapTime = util::time::DurationType::max();
    // Positions closer than this to the one before the last replace the last instead of
    // being appended, so histories keep about one entry a second. Just under a second, so a
    // rider updated exactly once a second is never thinned.
    static constexpr util::time::DurationType thinningInterval{9'990'000};
    // How far a live rider or the coach is carried on beyond its last known position.
    static constexpr util::time::DurationType extrapolationLimit{30'000'000};

    static const model::RacePositions& emptyPositions();
    // The rider, live riders and the coach send their positions while the race runs, so
    // their histories end at the newest update; the other kinds were handed over whole.
    static bool arrivesLive(const Competitor& competitor);
    // Carried on at the last known speed along the route, for at most extrapolationLimit;
    // empty when the gap is larger.
    static std::optional<model::RacePosition> extrapolate(const model::RacePosition& last,
                                                          util::time::TimestampType t, const RealLifeVideo& route);
    // The stored position two entries on (one when current is the second-to-last), for the
    // display to animate towards; the invalid position after the last.
    static model::RacePosition storedPositionAfter(model::RacePositions::const_iterator current,
                                                   const model::RacePositions& positions);
    // A fill of the list: the n-th competitor's entry written over in place, or added after the
    // last; at the end, the entries beyond the last one told are dropped.
    static void putEntry(CompetitorPositionList& into, std::size_t n, const Competitor& competitor,
                         const model::RacePosition& position, model::RacePosition next);
    static void endFill(CompetitorPositionList& into, std::size_t told);

private:
    util::time::TimestampType m_startTime{};
    RaceStatus m_raceStatus = NOT_STARTED;
};

} // namespace velorin::ride
