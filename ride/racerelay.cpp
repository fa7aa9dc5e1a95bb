#include "ride/racerelay.h"

#include "model/simulation.h"
#include "ride/race.h"

#include <QAbstractEventDispatcher>
#include <QMutexLocker>

#include <utility>

namespace velorin::ride {


RaceRelay::RaceRelay(Race* race, model::Simulation* steps, QObject* parent) : QObject(parent)
{
    connect(race, &Race::positionsDetermined, this, &RaceRelay::enqueuePositions, Qt::DirectConnection);
    connect(
        race, &Race::rankingUpdated, this,
        [this](const Ranking& ranking) { enqueue<RankingNews>(ranking); },
        Qt::DirectConnection);
    connect(
        race, &Race::competitorRemoved, this,
        [this](const Competitor& competitor) { enqueue<RemovalNews>(competitor); },
        Qt::DirectConnection);
    if (steps) {
        m_deliveredAtWakes = true;
        connect(steps, &model::Simulation::simulationTimeChanged, this, &RaceRelay::deliver);
        // A wake-up for anything else, such as a frame of the ride's video, comes no later.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread()))
            m_atWakes = connect(dispatcher, &QAbstractEventDispatcher::awake, this, &RaceRelay::deliver);
        connect(steps, &QObject::destroyed, this, &RaceRelay::onStepsGone);
    }
}

template <typename Kind, typename... Parts>
void RaceRelay::enqueue(const Parts&... parts)
{
    bool post = false;
    {
        const QMutexLocker lock(&m_mutex);
        m_pending.emplace_back(std::in_place_type<Kind>, parts...);
        post = deliveryNeeded();
    }
    if (post)
        postDelivery();
}

void RaceRelay::enqueuePositions(const CompetitorPositionList& positions)
{
    if (positions.empty())
        return;
    bool post = false;
    {
        const QMutexLocker lock(&m_mutex);
        for (const auto& [competitor, position, next] : positions)
            m_pending.emplace_back(std::in_place_type<PositionNews>, competitor, position, next);
        post = deliveryNeeded();
    }
    if (post)
        postDelivery();
}

bool RaceRelay::deliveryNeeded()
{
    m_newsWaiting.store(true, std::memory_order_release);
    // The next wake-up of the relay's thread, or a delivery still waiting, takes this along.
    if (m_deliveredAtWakes || m_deliveryPosted)
        return false;
    m_deliveryPosted = true;
    return true;
}

void RaceRelay::postDelivery()
{
    QMetaObject::invokeMethod(this, &RaceRelay::deliver, Qt::QueuedConnection);
}

void RaceRelay::deliver()
{
    // News told just after this look waits for the next wake-up, as news told just after the
    // delivery would.
    if (!m_newsWaiting.load(std::memory_order_acquire))
        return;
    std::vector<News> news;
    {
        const QMutexLocker lock(&m_mutex);
        if (m_pending.empty())
            return;
        news.swap(m_pending);
        m_newsWaiting.store(false, std::memory_order_relaxed);
        // The race tells the next news into the room of the last delivery. A receiver may run
        // an event loop of its own, which delivers again: that delivery finds no room and the
        // race's queue takes new.
        m_pending.swap(m_spare);
        m_deliveryPosted = false;
    }
    for (const News& item : news)
        tell(item);
    news.clear();
    m_spare = std::move(news);
}

void RaceRelay::tell(const News& news)
{
    if (const auto* moved = std::get_if<PositionNews>(&news))
        emit competitorUpdated(moved->competitor, moved->position, moved->next);
    else if (const auto* ranked = std::get_if<RankingNews>(&news))
        emit rankingUpdated(ranked->ranking);
    else if (const auto* removed = std::get_if<RemovalNews>(&news))
        emit competitorRemoved(removed->competitor);
}

void RaceRelay::onStepsGone()
{
    disconnect(m_atWakes);
    {
        const QMutexLocker lock(&m_mutex);
        m_deliveredAtWakes = false;
        // What came in since the last step would wait for a step that never comes.
        if (m_pending.empty() || m_deliveryPosted)
            return;
        m_deliveryPosted = true;
    }
    postDelivery();
}

} // namespace velorin::ride

#include "moc_racerelay.cpp"
