#include "ride/linearraceranker.h"

#include "ride/rankingwindow.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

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

    // The order is sorted by what decides it, each competitor's finish time and distance looked
    // up once, rather than the competitors and their positions moved about and their finish
    // times looked up at every comparison. The same comparisons in the same sort give the same
    // order, ties among them.
    struct Place {
        TimestampType finish;
        double distance;
    };
    std::vector<CompetitorRacePosition> unordered;
    std::vector<Place> places;
    unordered.reserve(m_racePositions->size());
    places.reserve(m_racePositions->size());
    for (const auto& [competitor, positions] : *m_racePositions) {
        unordered.push_back({competitor, m_positionOf(competitor, positions, t)});
        places.push_back({finishTimeOf(competitor), unordered.back().racePosition.distance()});
    }
    std::vector<std::size_t> order(unordered.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool aFinished = places[a].finish < t;
        const bool bFinished = places[b].finish < t;
        if (aFinished && bFinished)
            return places[a].finish < places[b].finish;
        if (aFinished != bFinished)
            return aFinished;
        return places[a].distance > places[b].distance;
    });
    std::vector<CompetitorRacePosition> field;
    field.reserve(unordered.size());
    for (const std::size_t i : order)
        field.push_back(std::move(unordered[i]));

    const auto hasFinished = [&](const Competitor& c) { return finishTimeOf(c) < t; };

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
        // Past the line a finisher may ride on (the coach goes on to the route's end): between
        // two finishers only the finish times count, however far each went on.
        const bool bothFinished = hasFinished(e->competitor) && referenceFinished;
        if (!position.isValid() || (!bothFinished && position.distance() > reference->racePosition.distance())) {
            toReference.push_back(plain);
            continue;
        }
        DurationType timeGap{};
        double distanceGap = 0.0;
        if (e->competitor == reference->competitor) {
            // The reference itself: no gap.
        } else if (bothFinished) {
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
    const bool riderFinished = hasFinished(rider);
    std::vector<RankingEntry> entries;
    entries.reserve(toReference.size());
    for (const RankingEntry& q : toReference) {
        if (q.hasTimeDifference() && self.hasTimeDifference()) {
            // Two finishers both rode the whole course: no distance lies between them.
            const double distanceGap
                = riderFinished && hasFinished(q.competitor()) ? 0.0 : self.distance() - q.distance();
            entries.push_back(RankingEntry(q.rank(), q.competitor(), *q.timeDifference() - *self.timeDifference(),
                                           distanceGap, q.distance(), q.speed(), q.power()));
        } else {
            entries.push_back(RankingEntry(q.rank(), q.competitor(), q.distance(), q.speed(), q.power()));
        }
    }
    return Ranking(rider, std::move(entries));
}

} // namespace velorin::ride
