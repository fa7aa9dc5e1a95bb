#pragma once

#include "model/raceposition.h"

#include <cstddef>
#include <vector>

namespace velorin::ride {

// The rows a ranking shows: at most eleven, the rider in the middle where the field allows,
// so the work per ranking and the list on screen stay small however large the field is.
struct RankingWindow {
    std::size_t first = 0;
    std::size_t count = 0;
};

inline constexpr std::size_t rankingWindowSize = 11;

RankingWindow rankingWindow(const std::vector<model::CompetitorRacePosition>& sorted);

} // namespace velorin::ride
