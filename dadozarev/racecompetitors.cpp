/*
 * Keeps the race state behind the ride view: a pair of positions per competitor, the ranking, the
 * race time and the finished flag. Storing or removing a competitor emits nothing; positions go
 * out when setCurrentRaceTime is called, so new pairs must be stored before that call to show in
 * its update.
 */
#include "dadozarev/racecompetitors.h"

#include <array>

namespace velorin::dadozarev {

RaceCompetitors::RaceCompetitors(QObject* parent)
    : RideViewRace(parent)
{
}

QColor RaceCompetitors::competitorColor(int n)
{
    static constexpr std::array<Qt::GlobalColor, 12> palette{
        Qt::red,     Qt::green,      Qt::blue,     Qt::cyan,        Qt::magenta,     Qt::yellow,
        Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow};
    const int size = int(palette.size());
    // In C++ the remainder of a negative n is not positive, so the size is added before the second
    // remainder: -1 gives index 11, dark yellow, and 12 gives red again.
    return QColor(palette[std::size_t(((n % size) + size) % size)]);
}

std::vector<model::CompetitorRacePosition> RaceCompetitors::currentCompetitorPositions() const
{
    std::vector<model::CompetitorRacePosition> positions;
    positions.reserve(m_positions.size());
    for (const auto& [competitor, pair] : m_positions) {
        if (competitor.isSelf())
            continue;
        positions.push_back({competitor, model::RacePosition::interpolateAtTime(pair.first, pair.second, m_raceTime)});
    }
    return positions;
}

void RaceCompetitors::setPositionForCompetitor(const Competitor& competitor, const model::RacePosition& position,
                                               const model::RacePosition& nextPosition)
{
    const auto [entry, made] = m_positions.try_emplace(competitor, position, nextPosition);
    // try_emplace leaves an existing pair untouched, so a known competitor is overwritten here.
    if (!made)
        entry->second = {position, nextPosition};
}

void RaceCompetitors::setCompetitorRemoved(const Competitor& competitor)
{
    m_positions.erase(competitor);
}

void RaceCompetitors::setRanking(const Ranking& ranking)
{
    // Taken before the assignment replaces the old rows; a new ranking of equal length signals
    // only rankingChanged.
    const std::size_t rowsBefore = m_ranking.entries().size();
    m_ranking = ranking;
    emit rankingChanged(m_ranking);
    if (m_ranking.entries().size() != rowsBefore)
        emit rankingAvailableChanged(rankingAvailable());
}

void RaceCompetitors::setCurrentRaceTime(util::time::TimestampType raceTime)
{
    // Stored first, because the positions emitted next are interpolated at m_raceTime.
    m_raceTime = raceTime;
    emit currentCompetitorPositionsUpdated(currentCompetitorPositions());
}

void RaceCompetitors::setRaceFinished(bool finished)
{
    if (m_raceFinished == finished)
        return;
    m_raceFinished = finished;
    emit raceFinishedChanged(m_raceFinished);
}

} // namespace velorin::dadozarev

#include "moc_racecompetitors.cpp"
