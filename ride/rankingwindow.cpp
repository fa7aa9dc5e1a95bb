/*
 * Picks which stretch of a sorted ranking to show, keeping the rider's row central and moving the
 * window back inside the list near either end.
 */
#include "ride/rankingwindow.h"

#include <algorithm>

namespace velorin::ride {

RankingWindow rankingWindow(const std::vector<model::CompetitorRacePosition>& sorted)
{
    const std::size_t n = sorted.size();
    if (n <= rankingWindowSize)
        return {0, n};

    constexpr std::size_t before = rankingWindowSize / 2;
    const auto rider = std::find_if(sorted.begin(), sorted.end(),
                                    [](const model::CompetitorRacePosition& entry) { return entry.competitor.isSelf(); });
    const auto i = static_cast<std::size_t>(rider - sorted.begin());
    if (i < before)
        return {0, rankingWindowSize};
    if (n - i > before)
        return {i - before, rankingWindowSize};
    // Without a self entry i equals n, which also ends here with the last rows.
    return {n - rankingWindowSize, rankingWindowSize};
}

} // namespace velorin::ride
