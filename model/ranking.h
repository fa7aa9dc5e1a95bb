#pragma once

#include "core/clock.h"
#include "model/competitor.h"

#include <QMetaType>

#include <cstdint>
#include <optional>
#include <vector>

// One row of a race ranking. The race states fill both gaps or neither; a positive gap means
// the competitor is behind the rider, a negative one that it is ahead.
class RankingEntry {
public:
    RankingEntry() = default;
    RankingEntry(std::int32_t rank, const Competitor& competitor, velorin::util::time::DurationType timeDifference,
                 double distanceDifference, double distance, double speed, std::int32_t power);
    RankingEntry(const Competitor& competitor, velorin::util::time::DurationType timeDifference,
                 double distanceDifference, double distance, double speed, std::int32_t power);
    RankingEntry(std::int32_t rank, const Competitor& competitor, double distance, double speed, std::int32_t power);
    RankingEntry(const Competitor& competitor, double distance, double speed, std::int32_t power);

    // Place in the whole field, from 1; -1 when the race gives none (every lap-race entry).
    std::int32_t rank() const { return m_rank; }
    double distance() const { return m_distance; }
    double speed() const { return m_speed; }
    const Competitor& competitor() const { return m_competitor; }
    std::int32_t power() const { return m_power; }
    bool hasTimeDifference() const { return m_timeDifference.has_value(); }
    const std::optional<velorin::util::time::DurationType>& timeDifference() const { return m_timeDifference; }
    const std::optional<double>& distanceDifference() const { return m_distanceDifference; }
    // Whole seconds, halves to the even second.
    std::optional<std::int64_t> timeGapSeconds() const;
    bool hasCompetitorType() const { return m_competitor.hasType(); }
    // -1 for a competitor without a usable weight.
    double wattsPerKilogram() const;

    friend bool operator==(const RankingEntry& a, const RankingEntry& b);
    friend bool operator!=(const RankingEntry& a, const RankingEntry& b) { return !(a == b); }

private:
    std::int32_t m_rank = -1;
    double m_distance = 0.0;
    double m_speed = 0.0;
    Competitor m_competitor;
    std::int32_t m_power = 0;
    std::optional<double> m_distanceDifference;
    std::optional<velorin::util::time::DurationType> m_timeDifference;
};

// The ranking of one moment for the riding user, in display order.
class Ranking {
public:
    Ranking() = default;
    Ranking(Competitor rider, std::vector<RankingEntry> entries);

    const Competitor& rider() const { return m_rider; }
    const std::vector<RankingEntry>& entries() const { return m_entries; }

private:
    Competitor m_rider;
    std::vector<RankingEntry> m_entries;
};

Q_DECLARE_METATYPE(RankingEntry)
Q_DECLARE_METATYPE(Ranking)
