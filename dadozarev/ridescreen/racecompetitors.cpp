#include "dadozarev/ridescreen/racecompetitors.h"

#include "core/ridetables.h"

namespace velorin::dadozarev {

RaceCompetitors::RaceCompetitors(QObject* parent)
    : RideViewRace(parent), m_positionModel(new CompetitorPositionModel(this)),
      m_rankingModel(new RankingListModel(this))
{
}

QColor RaceCompetitors::competitorColor(int n)
{
    return config::liveCompetitorColour(n);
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
    if (!made)
        entry->second = {position, nextPosition};
}

void RaceCompetitors::setCompetitorRemoved(const Competitor& competitor)
{
    m_positions.erase(competitor);
}

void RaceCompetitors::setRanking(const Ranking& ranking)
{
    const int rowsBefore = m_rankingModel->rowCount();
    m_rankingModel->setRanking(ranking);
    if (m_rankingModel->rowCount() != rowsBefore)
        emit rankingAvailableChanged(rankingAvailable());
}

void RaceCompetitors::setCurrentRaceTime(util::time::TimestampType raceTime)
{
    m_raceTime = raceTime;
    std::vector<model::CompetitorRacePosition> positions = currentCompetitorPositions();
    m_positionModel->setCompetitorPositions(positions);
    emit currentCompetitorPositionsUpdated(std::move(positions));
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
