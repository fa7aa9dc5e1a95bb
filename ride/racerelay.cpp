#include "ride/racerelay.h"

#include "ride/race.h"

#include <QMutexLocker>

#include <utility>

namespace velorin::ride {

using model::RacePosition;

RaceRelay::RaceRelay(Race* race, QObject* parent) : QObject(parent)
{
    connect(
        race, &Race::competitorUpdated, this,
        [this](const Competitor& competitor, const RacePosition& position, const RacePosition& next) {
            enqueue([this, competitor, position, next] { emit competitorUpdated(competitor, position, next); });
        },
        Qt::DirectConnection);
    connect(
        race, &Race::rankingUpdated, this,
        [this](const Ranking& ranking) { enqueue([this, ranking] { emit rankingUpdated(ranking); }); },
        Qt::DirectConnection);
    connect(
        race, &Race::competitorRemoved, this,
        [this](const Competitor& competitor) {
            enqueue([this, competitor] { emit competitorRemoved(competitor); });
        },
        Qt::DirectConnection);
}

void RaceRelay::enqueue(std::function<void()> news)
{
    {
        const QMutexLocker lock(&m_mutex);
        m_pending.push_back(std::move(news));
        // A delivery still waiting takes this along.
        if (m_deliveryPosted)
            return;
        m_deliveryPosted = true;
    }
    QMetaObject::invokeMethod(this, &RaceRelay::deliver, Qt::QueuedConnection);
}

void RaceRelay::deliver()
{
    std::vector<std::function<void()>> news;
    {
        const QMutexLocker lock(&m_mutex);
        news.swap(m_pending);
        m_deliveryPosted = false;
    }
    for (const auto& tell : news)
        tell();
}

} // namespace velorin::ride

#include "moc_racerelay.cpp"
