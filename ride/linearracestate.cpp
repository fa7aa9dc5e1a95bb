/*
 * Holds the race state of a point-to-point course: one map keeps the histories, a second the
 * moment each competitor passed the course end. Incoming positions extend or thin a history and
 * set the finish time on the way, while a whole history set at once has its finish worked out
 * afresh. Reads at a time t go through the ranker, which walks both maps in place and calls back
 * into calculateCurrentPosition; that interpolates between stored samples or, for live competitors
 * beyond their newest one, extrapolates. The two maps are keyed alike, so adding, rekeying and
 * removing have to touch both.
 */
#include "ride/linearracestate.h"

#include "core/logging.h"
#include "core/timeformat.h"
#include "model/fuzzycompare.h"

namespace velorin::ride {

using model::RacePosition;
using model::RacePositions;
using util::time::TimestampType;
using util::time::formatDurationTicks;

// The ranker keeps this object's address and those of its two maps, so the object must stay where
// it was built for as long as rankings are asked of it.
LinearRaceState::LinearRaceState(const RealLifeVideo& route, const model::Course& course)
    : m_route(route),
      // Without a chosen course the whole route is ridden; its end of 0 would finish every
      // competitor on its first metre.
      m_finishDistance(course.type() == model::Course::NoCourse ? route.totalDistance() : course.endDistance()),
      m_ranker([this](const Competitor& c, const RacePositions& positions,
                      TimestampType t) { return calculateCurrentPosition(c, positions, t); },
               &m_positions, &m_finishTimes)
{
}

LinearRaceState::~LinearRaceState() = default;

void LinearRaceState::addRacePosition(const Competitor& competitor, const RacePosition& position)
{
    // A lookup that succeeds although the power differs shows that power does not count in the
    // key's order. m_positions[competitor] would therefore keep the old key with its old power, so
    // the key is rewritten first.
    if (competitor.isCoach()) {
        const auto held = m_positions.find(competitor);
        if (held != m_positions.end() && held->first.power() != competitor.power())
            replaceCompetitor(held->first, competitor);
    }

    RacePositions& positions = m_positions[competitor];
    // try_emplace leaves an existing finish time alone: the first position beyond the end sets it
    // and later ones do not move it. A position exactly at the end does not count yet.
    auto finish = m_finishTimes.try_emplace(competitor, notFinished).first;
    if (position.distance() > m_finishDistance && finish->second == notFinished)
        finish->second = position.timestamp();

    // The last slot is provisional: a new position overwrites it unless more than thinningInterval
    // has passed since the slot before it and the distance has changed. With an interval of 10,
    // samples at 0 and 4 followed by one at 9 become 0 and 9; one at 12 is then 12 past the first
    // and is appended. Either way the history ends with the newest position.
    const std::size_t n = positions.size();
    bool append = true;
    if (n >= 2) {
        append = position.timestamp() - positions[n - 2].timestamp() > thinningInterval
            && !model::fuzzyEqual(position.distance(), positions[n - 1].distance());
    } else if (n == 1) {
        append = position.timestamp() != positions[0].timestamp();
    }
    // An empty history leaves append true, which matters because back() needs an element.
    if (append)
        positions.push_back(position);
    else
        positions.back() = position;
}

void LinearRaceState::setRacePositions(const Competitor& competitor, const RacePositions& positions)
{
    m_positions[competitor] = positions;
    TimestampType& finish = m_finishTimes[competitor];
    // Cleared first, so that a new history stopping short of the end does not inherit the former
    // finish time.
    finish = notFinished;
    // A whole history crosses the end between two samples; the crossing is interpolated.
    const RacePosition atEnd = model::positionAtDistance(positions, m_finishDistance);
    if (atEnd.distance() >= m_finishDistance)
        finish = atEnd.timestamp();
}

std::vector<Competitor> LinearRaceState::competitors() const
{
    std::vector<Competitor> result;
    result.reserve(m_positions.size());
    for (const auto& entry : m_positions)
        result.push_back(entry.first);
    return result;
}

bool LinearRaceState::hasCompetitor(const Competitor& competitor) const
{
    return m_positions.find(competitor) != m_positions.end();
}

void LinearRaceState::removeCompetitor(const Competitor& competitor)
{
    m_positions.erase(competitor);
    // addRacePosition keeps a finish time it finds, so one left behind here would still count if
    // the competitor came back.
    m_finishTimes.erase(competitor);
}

const RacePositions& LinearRaceState::racePositions(const Competitor& competitor) const
{
    // The reference points into the map: it survives other competitors coming and going, but not
    // the removal of this one.
    const auto found = m_positions.find(competitor);
    return found == m_positions.end() ? emptyPositions() : found->second;
}

void LinearRaceState::fillPositionsAt(TimestampType t, CompetitorPositionList& into) const
{
    // Counts the entries written, not the competitors visited, so those skipped leave no gap in
    // the list.
    std::size_t told = 0;
    for (const auto& [competitor, positions] : m_positions) {
        if (positions.empty())
            continue;
        // The coach has done its job once it is past the finish.
        if (competitor.isCoach() && positions.back().distance() > m_finishDistance)
            continue;
        // A live competitor whose newest sample is not later than t stands at that sample, and the
        // search is skipped.
        auto current = std::prev(positions.end());
        if (!(arrivesLive(competitor) && t >= positions.back().timestamp()))
            current = model::findRacePositionAtOrBefore(positions, t);
        putEntry(into, told++, competitor, *current, nextRacePosition(competitor, current, positions));
    }
    endFill(into, told);
}

Ranking LinearRaceState::ranking(const Competitor& rider, TimestampType t) const
{
    return m_ranker.ranking(rider, t);
}

std::optional<RacePosition> LinearRaceState::currentPosition(const Competitor& competitor, TimestampType t) const
{
    // An unknown competitor gives nullopt, a known one with an empty history a default-constructed
    // position.
    if (!hasCompetitor(competitor))
        return std::nullopt;
    return calculateCurrentPosition(competitor, t);
}

void LinearRaceState::replaceCompetitor(const Competitor& held, const Competitor& updated)
{
    // A node keeps its list while its key is rewritten; when the new id is already taken the
    // node is dropped rather than overwriting the other competitor's data. The key is copied
    // first because callers may pass the map's own key, which is rewritten here.
    const Competitor old = held;
    if (auto node = m_positions.extract(old)) {
        node.key() = updated;
        m_positions.insert(std::move(node));
    }
    if (auto node = m_finishTimes.extract(old)) {
        node.key() = updated;
        m_finishTimes.insert(std::move(node));
    }
}

TimestampType LinearRaceState::finishTime(const Competitor& competitor) const
{
    // An unknown competitor reads the same as one still riding.
    const auto found = m_finishTimes.find(competitor);
    return found == m_finishTimes.end() ? notFinished : found->second;
}

RacePosition LinearRaceState::calculateCurrentPosition(const Competitor& competitor, TimestampType t) const
{
    const auto found = m_positions.find(competitor);
    if (found == m_positions.end())
        return RacePosition();
    return calculateCurrentPosition(competitor, found->second, t);
}

RacePosition LinearRaceState::calculateCurrentPosition(const Competitor& competitor, const RacePositions& positions,
                                                       TimestampType t) const
{
    if (positions.empty())
        return RacePosition();
    const RacePosition& last = positions.back();

    // Applies strictly after the newest sample; up to and including it, live competitors are read
    // from the stored history like the others.
    if (arrivesLive(competitor) && t > last.timestamp()) {
        qCDebug(lcRide) << "calculateCurrentPosition" << competitor.name() << last.distance()
                        << formatDurationTicks(t - last.timestamp());
        // The rider's own position is never guessed: the simulation sends it every tick.
        if (competitor.isSelf())
            return last;
        return extrapolateRacePosition(last, t);
    }

    const auto current = model::findRacePositionAtOrBefore(positions, t);
    // With no later sample to interpolate towards, the last position is returned as stored, with
    // its own timestamp rather than t.
    if (std::next(current) == positions.end())
        return *current;
    return RacePosition::interpolateAtTime(*current, *std::next(current), t);
}

RacePosition LinearRaceState::extrapolateRacePosition(const RacePosition& last, TimestampType t) const
{
    const auto gap = t - last.timestamp();
    const auto carriedOn = extrapolate(last, t, m_route);
    if (!carriedOn) {
        // A live rider whose data stopped freezes at the last known point instead of riding on.
        qCDebug(lcRide) << "extrapolateRacePosition skipped -> gap too large" << formatDurationTicks(gap);
        return last;
    }
    qCDebug(lcRide) << "extrapolateRacePosition" << last.distance() << "gap:" << formatDurationTicks(gap);
    return *carriedOn;
}

RacePosition LinearRaceState::nextRacePosition(const Competitor& competitor, RacePositions::const_iterator current,
                                               const RacePositions& positions) const
{
    // These get a point extrapolationLimit ahead of current instead of the next stored sample. If
    // extrapolation is refused, current itself comes back.
    if (competitor.isLive() || competitor.isCoach())
        return extrapolateRacePosition(*current, current->timestamp() + extrapolationLimit);
    return storedPositionAfter(current, positions);
}

} // namespace velorin::ride
