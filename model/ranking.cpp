/*
 * Builds ranking rows and derives the rounded time gap, the power per kilogram and row equality
 * from them. The constructors without a rank delegate with -1, and those without gaps leave both
 * optionals empty, which timeGapSeconds() passes on as no value. A Ranking takes over the rider
 * and the rows in the order given; it neither sorts nor checks them.
 */
#include "model/ranking.h"

#include "model/fuzzycompare.h"

#include <cmath>

using velorin::util::time::DurationType;

RankingEntry::RankingEntry(std::int32_t rank, const Competitor& competitor, DurationType timeDifference,
                           double distanceDifference, double distance, double speed, std::int32_t power)
    : m_rank(rank), m_distance(distance), m_speed(speed), m_competitor(competitor), m_power(power),
      m_distanceDifference(distanceDifference), m_timeDifference(timeDifference)
{
}

RankingEntry::RankingEntry(const Competitor& competitor, DurationType timeDifference, double distanceDifference,
                           double distance, double speed, std::int32_t power)
    : RankingEntry(-1, competitor, timeDifference, distanceDifference, distance, speed, power)
{
}

RankingEntry::RankingEntry(std::int32_t rank, const Competitor& competitor, double distance, double speed,
                           std::int32_t power)
    : m_rank(rank), m_distance(distance), m_speed(speed), m_competitor(competitor), m_power(power)
{
}

RankingEntry::RankingEntry(const Competitor& competitor, double distance, double speed, std::int32_t power)
    : RankingEntry(-1, competitor, distance, speed, power)
{
}

std::optional<std::int64_t> RankingEntry::timeGapSeconds() const
{
    if (!m_timeDifference)
        return std::nullopt;
    const double seconds = static_cast<double>(m_timeDifference->count())
        / static_cast<double>(velorin::util::time::ticksPerSecond);
    // nearbyint follows the current rounding mode, by default ties to even: a gap of 2.5 s gives
    // 2, one of 3.5 s gives 4.
    return static_cast<std::int64_t>(std::nearbyint(seconds));
}

double RankingEntry::wattsPerKilogram() const
{
    const double weight = m_competitor.weight();
    // The limit also keeps the division away from zero; 250 W at a weight of 80 gives 3.125.
    if (weight < 1.0)
        return -1.0;
    return m_power / weight;
}

bool operator==(const RankingEntry& a, const RankingEntry& b)
{
    // Rank, speed, power and the distance gap take no part, so a row that only moved from rank 3
    // to 2 still compares equal. Two absent time gaps match; an absent and a present one do not.
    return a.m_competitor.id() == b.m_competitor.id() && a.m_timeDifference == b.m_timeDifference
        && velorin::model::fuzzyEqual(a.m_distance, b.m_distance);
}

Ranking::Ranking(Competitor rider, std::vector<RankingEntry> entries)
    : m_rider(std::move(rider)), m_entries(std::move(entries))
{
}
