/*
 * Holds what race states share: starting the race, estimating a competitor's position from the
 * last known one, and handing out positions. fillPositionsAt writes into a list that can be reused
 * between calls, with putEntry and endFill as its tools; positionsAt turns such a list into a map.
 */
#include "ride/abstractracestate.h"

#include "model/reallifevideo.h"

namespace velorin::ride {

AbstractRaceState::~AbstractRaceState() = default;

void AbstractRaceState::setStartTime(util::time::TimestampType startTime)
{
    m_startTime = startTime;
    m_raceStatus = RUNNING;
}

const model::RacePositions& AbstractRaceState::emptyPositions()
{
    // One object for the whole process, so the returned reference stays valid after the call.
    static const model::RacePositions empty;
    return empty;
}

bool AbstractRaceState::arrivesLive(const Competitor& competitor)
{
    return competitor.isSelf() || competitor.isLive() || competitor.isCoach();
}

std::optional<model::RacePosition> AbstractRaceState::extrapolate(const model::RacePosition& last,
                                                                  util::time::TimestampType t,
                                                                  const RealLifeVideo& route)
{
    const auto gap = t - last.timestamp();
    if (gap > extrapolationLimit)
        return std::nullopt;
    // Assumes the last speed was held: at 10 m/s, a gap of 500 ms adds 5 m. Altitude and geo
    // position are then read from the route at the new distance.
    const double distance =
        last.distance() + last.speed() * static_cast<double>(util::time::toMilliseconds(gap)) / 1000.0;
    return model::RacePosition(t, distance, route.altitudeAt(distance), last.power(), last.speed(),
                               route.geoPositionAt(distance));
}

model::RacePosition AbstractRaceState::storedPositionAfter(model::RacePositions::const_iterator current,
                                                           const model::RacePositions& positions)
{
    // Counts current itself: with 3 or more left the result is two ahead, with 2 the last one,
    // otherwise a default position.
    const auto remaining = positions.end() - current;
    if (remaining > 2)
        return *(current + 2);
    if (remaining == 2)
        return *(current + 1);
    return model::RacePosition();
}

CompetitorPositions AbstractRaceState::positionsAt(util::time::TimestampType t) const
{
    CompetitorPositionList list;
    fillPositionsAt(t, list);
    CompetitorPositions result;
    for (auto& [competitor, position, next] : list)
        result.emplace_hint(result.end(), std::move(competitor), std::make_pair(std::move(position), std::move(next)));
    return result;
}

void AbstractRaceState::putEntry(CompetitorPositionList& into, std::size_t n, const Competitor& competitor,
                                 const model::RacePosition& position, model::RacePosition next)
{
    // Entries below the size are overwritten in place and n equal to the size appends, so a fill
    // must number its entries 0, 1, 2 without gaps.
    if (n == into.size()) {
        into.push_back({competitor, position, std::move(next)});
        return;
    }
    CompetitorPosition& entry = into[n];
    entry.competitor = competitor;
    entry.position = position;
    entry.next = std::move(next);
}

void AbstractRaceState::endFill(CompetitorPositionList& into, std::size_t told)
{
    // Drops what an earlier, longer fill left: 12 entries with 9 told loses the last 3. told must
    // not exceed the size.
    into.erase(into.begin() + static_cast<std::ptrdiff_t>(told), into.end());
}

} // namespace velorin::ride
