#include "ride/linearraceranker.h"

#include "ride/rankingwindow.h"

#include <algorithm>
#include <limits>

namespace velorin::ride {

using model::CompetitorRacePosition;
using util::time::DurationType;
using util::time::TimestampType;

LinearRaceRanker::LinearRaceRanker(PositionFunction positionOf, const RacePositionsByCompetitor* racePositions,
                                   const FinishTimes* finishTimes)
    : m_positionOf(std::move(positionOf)), m_racePositions(racePositions), m_finishTimes(finishTimes)
{
}

TimestampType LinearRaceRanker::finishTimeOf(const Competitor& competitor) const
{
    const auto found = m_finishTimes->find(competitor);
    return found == m_finishTimes->end() ? TimestampType::max() : found->second;
}

Ranking LinearRaceRanker::ranking(const Competitor& rider, TimestampType t) const
{
    if (m_racePositions->empty())
        return Ranking(rider, {});

    std::vector<CompetitorRacePosition> field;
    field.reserve(m_racePositions->size());
    for (const auto& [competitor, positions] : *m_racePositions)
        field.push_back({competitor, m_positionOf(competitor, t)});

    const auto hasFinished = [&](const Competitor& c) { return finishTimeOf(c) < t; };
    std::sort(field.begin(), field.end(), [&](const CompetitorRacePosition& a, const CompetitorRacePosition& b) {
        const bool aFinished = hasFinished(a.competitor);
        const bool bFinished = hasFinished(b.competitor);
        if (aFinished && bFinished)
            return finishTimeOf(a.competitor) < finishTimeOf(b.competitor);
        if (aFinished != bFinished)
            return aFinished;
        return a.racePosition.distance() > b.racePosition.distance();
    });

    const RankingWindow window = rankingWindow(field);
    const auto begin = field.begin() + static_cast<std::ptrdiff_t>(window.first);
    const auto end = begin + static_cast<std::ptrdiff_t>(window.count);
    const CompetitorRacePosition& last = *(end - 1);

    // The reference must have passed every distance it is asked about, so its history has to
    // start no further on than the last row of the window.
    const CompetitorRacePosition* reference = &last;
    if (hasFinished(last.competitor)) {
        reference = &*begin;
    } else {
        const auto firstDistance = [&](const Competitor& c) {
            const auto found = m_racePositions->find(c);
            if (found == m_racePositions->end() || found->second.empty())
                return std::numeric_limits<double>::max();
            return found->second.front().distance();
        };
        const auto qualifying = std::find_if(begin, end, [&](const CompetitorRacePosition& e) {
            return firstDistance(e.competitor) <= last.racePosition.distance();
        });
        if (qualifying != end)
            reference = &*qualifying;
    }
    const auto referenceHistory = m_racePositions->find(reference->competitor);
    const bool referenceFinished = hasFinished(reference->competitor);

    std::vector<RankingEntry> toReference;
    toReference.reserve(window.count);
    auto rank = static_cast<std::int32_t>(window.first) + 1;
    for (auto e = begin; e != end; ++e, ++rank) {
        const auto& position = e->racePosition;
        const auto plain = RankingEntry(rank, e->competitor, position.distance(), position.speed(), position.power());
        if (!position.isValid() || position.distance() > reference->racePosition.distance()) {
            toReference.push_back(plain);
            continue;
        }
        DurationType timeGap{};
        double distanceGap = 0.0;
        if (e->competitor == reference->competitor) {
            // The reference itself: no gap.
        } else if (hasFinished(e->competitor) && referenceFinished) {
            timeGap = finishTimeOf(e->competitor) - finishTimeOf(reference->competitor);
        } else {
            // A finished competitor is only compared by finish time with a finished reference;
            // against a reference still riding, its moment at that distance is what counts.
            const model::RacePosition passed = referenceHistory == m_racePositions->end()
                ? model::RacePosition()
                : model::positionAtDistance(referenceHistory->second, position.distance());
            if (!passed.isValid()) {
                toReference.push_back(plain);
                continue;
            }
            timeGap = t - passed.timestamp();
            distanceGap = passed.distance() - position.distance();
        }
        toReference.push_back(RankingEntry(rank, e->competitor, timeGap, distanceGap, position.distance(),
                                           position.speed(), position.power()));
    }

    const auto riderEntry = std::find_if(toReference.begin(), toReference.end(),
                                         [&](const RankingEntry& q) { return q.competitor() == rider; });
    if (riderEntry == toReference.end())
        return Ranking(rider, {});

    const RankingEntry self = *riderEntry;
    std::vector<RankingEntry> entries;
    entries.reserve(toReference.size());
    for (const RankingEntry& q : toReference) {
        if (q.hasTimeDifference() && self.hasTimeDifference()) {
            entries.push_back(RankingEntry(q.rank(), q.competitor(), *q.timeDifference() - *self.timeDifference(),
                                           self.distance() - q.distance(), q.distance(), q.speed(), q.power()));
        } else {
            entries.push_back(RankingEntry(q.rank(), q.competitor(), q.distance(), q.speed(), q.power()));
        }
    }
    return Ranking(rider, std::move(entries));
}

} // namespace velorin::ride
