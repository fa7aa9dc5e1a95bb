/*
 * Orders the competitors of a lap race by where they are around the loop and works out their gaps
 * to one rider. Positions and past passages come from the two functions given at construction; the
 * only race data held here is the set of competitors, which has to be kept in step by whoever owns
 * the histories. A ranking takes two passes: the rows of a window are timed against one reference
 * competitor, then those times are subtracted to give gaps to the rider.
 */
#include "ride/loopraceranker.h"

#include "ride/rankingwindow.h"

#include <algorithm>

namespace velorin::ride {

using model::CompetitorRacePosition;
using util::time::DurationType;
using util::time::TimestampType;

LoopRaceRanker::LoopRaceRanker(double lapLength, PositionFunction positionOf, PassageFunction passageAtDistance)
    : m_lapLength(lapLength), m_positionOf(std::move(positionOf)), m_passageAtDistance(std::move(passageAtDistance))
{
}

void LoopRaceRanker::addCompetitor(const Competitor& competitor)
{
    m_competitors.insert(competitor);
}

std::size_t LoopRaceRanker::removeCompetitor(const Competitor& competitor)
{
    return m_competitors.erase(competitor);
}

Ranking LoopRaceRanker::ranking(const Competitor& rider, TimestampType t) const
{
    if (m_competitors.empty())
        return Ranking(rider, {});

    std::vector<CompetitorRacePosition> field;
    field.reserve(m_competitors.size());
    for (const Competitor& competitor : m_competitors)
        field.push_back({competitor, m_positionOf(competitor, t)});

    // The loop is centred on the competitor whose isSelf() holds, which need not be the rider
    // passed in. Without one it is centred on distance 0.
    const auto self = std::find_if(field.begin(), field.end(),
                                   [](const CompetitorRacePosition& e) { return e.competitor.isSelf(); });
    const double riderDistance = self == field.end() ? 0.0 : self->racePosition.distance();
    const auto aroundRider = [&](const CompetitorRacePosition& e) {
        // Puts the centre at half a lap, so a larger key means further ahead. With a lap of 1000
        // and the centre at 900, a competitor at 100 gets 500 - 900 + 100 = -300, wrapped to 700:
        // 200 ahead, across the line. One wrap is enough while both distances lie within a lap.
        double key = m_lapLength / 2.0 - riderDistance + e.racePosition.distance();
        if (key > m_lapLength)
            key -= m_lapLength;
        else if (key < 0.0)
            key += m_lapLength;
        return key;
    };
    std::sort(field.begin(), field.end(), [&](const CompetitorRacePosition& a, const CompetitorRacePosition& b) {
        return aroundRider(a) > aroundRider(b);
    });

    const RankingWindow window = rankingWindow(field);
    const auto begin = field.begin() + static_cast<std::ptrdiff_t>(window.first);
    const auto end = begin + static_cast<std::ptrdiff_t>(window.count);

    // The reference is the first row that has already passed the distance of the last row,
    // so every row from it on can be timed against its history.
    const double lastDistance = (end - 1)->racePosition.distance();
    auto reference = std::find_if(begin, end, [&](const CompetitorRacePosition& e) {
        return m_passageAtDistance(e, lastDistance, t).isValid();
    });
    // Nobody in the window has passed that distance, so the last row serves as reference and no
    // other row gets a time.
    if (reference == end)
        reference = end - 1;

    std::vector<RankingEntry> toReference;
    toReference.reserve(window.count);
    for (auto e = begin; e != end; ++e) {
        const auto& position = e->racePosition;
        const auto plain = RankingEntry(e->competitor, position.distance(), position.speed(), position.power());
        // Rows before the reference failed the test above. They stay without a time, and the
        // second pass then gives them no gap either.
        if (e < reference || !position.isValid()) {
            toReference.push_back(plain);
            continue;
        }
        DurationType timeGap{};
        if (e != reference) {
            const auto passed = m_passageAtDistance(*reference, position.distance(), t);
            // A reference that has no record of that distance gives no time to compare.
            if (!passed.isValid()) {
                toReference.push_back(plain);
                continue;
            }
            // If the reference passed this distance at 80 s and t is 100 s, the row trails it by
            // 20 s.
            timeGap = t - passed.timestamp();
        }
        toReference.push_back(
            RankingEntry(e->competitor, timeGap, 0.0, position.distance(), position.speed(), position.power()));
    }

    const auto riderEntry = std::find_if(toReference.begin(), toReference.end(),
                                         [&](const RankingEntry& q) { return q.competitor() == rider; });
    // The window may leave the rider out, and then there is nothing to measure gaps from.
    if (riderEntry == toReference.end())
        return Ranking(rider, {});

    const RankingEntry riderRow = *riderEntry;
    const double d = riderRow.distance();
    std::vector<RankingEntry> entries;
    entries.reserve(toReference.size());
    for (auto q = toReference.begin(); q != toReference.end(); ++q) {
        if (!(q->hasTimeDifference() && riderRow.hasTimeDifference())) {
            entries.push_back(RankingEntry(q->competitor(), q->distance(), q->speed(), q->power()));
            continue;
        }
        // Around the loop: rows after the rider are behind it (positive), the others ahead.
        double distanceGap;
        // With a lap of 1000 and the rider at 50, a later row at 950 gives -900, wrapped to 100
        // behind. The rider's own row takes the other branch and comes out as zero.
        if (riderEntry < q) {
            distanceGap = d - q->distance();
            if (distanceGap < 0.0)
                distanceGap += m_lapLength;
        } else {
            double ahead = q->distance() - d;
            if (ahead < 0.0)
                ahead += m_lapLength;
            distanceGap = -ahead;
        }
        // Both times trail the same reference, so it cancels out: a row at 20 s and a rider at 5 s
        // leave 15 s behind the rider.
        entries.push_back(RankingEntry(q->competitor(), *q->timeDifference() - *riderRow.timeDifference(),
                                       distanceGap, q->distance(), q->speed(), q->power()));
    }
    return Ranking(rider, std::move(entries));
}

} // namespace velorin::ride
