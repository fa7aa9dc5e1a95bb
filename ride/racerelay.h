#pragma once

#include "model/competitor.h"
#include "model/raceposition.h"
#include "model/ranking.h"
#include "ride/abstractracestate.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <variant>
#include <vector>

namespace velorin::model {
class Simulation;
}

namespace velorin::ride {

class Race;

// Brings what the race tells on its own thread to the thread the relay lives on, in the order
// it was told. Four times a second the race tells where each of its competitors is; handed
// over as queued signals, one for each competitor, each of them woke the receiving thread on its
// own. The relay hears the race's whole list on the race thread, takes it in at once, and hands
// over all that has come in at once, each competitor's position in its own signal as the race
// tells them.
//
// While a simulation steps on the relay's thread, that thread wakes fifty times a second
// anyway: the news is delivered at its next wake-up, a step or anything else, at most one step
// late, so the race never wakes the thread. Without a stepping simulation (none given, or the
// ride's is gone) the race posts one delivery for all that has come in since the last one was
// handed over.
class RaceRelay : public QObject {
    Q_OBJECT

public:
    // The race, or its thread, must have stopped before the relay is freed: the relay is
    // called from the race thread. The simulation, when given, must live on the relay's
    // thread; it may go before the relay does.
    explicit RaceRelay(Race* race, model::Simulation* steps = nullptr, QObject* parent = nullptr);

signals:
    void competitorUpdated(const Competitor& competitor, const velorin::model::RacePosition& racePosition,
                           const velorin::model::RacePosition& nextRacePosition);
    void rankingUpdated(const Ranking& ranking);
    void competitorRemoved(const Competitor& competitor);

private:
    // What the race told, as values: four times a second a dozen of them cross, and a queue
    // of values that keeps its room takes no allocation for each.
    struct PositionNews {
        Competitor competitor;
        model::RacePosition position;
        model::RacePosition next;
    };
    struct RankingNews {
        Ranking ranking;
    };
    struct RemovalNews {
        Competitor competitor;
    };
    using News = std::variant<PositionNews, RankingNews, RemovalNews>;

    // On the race thread: the news made in its place in the queue.
    template <typename Kind, typename... Parts>
    void enqueue(const Parts&... parts);
    void enqueuePositions(const CompetitorPositionList& positions);
    // Under the mutex: whether a delivery must be posted for the news just queued.
    bool deliveryNeeded();
    // On the relay's thread.
    void deliver();
    void tell(const News& news);
    void postDelivery();
    void onStepsGone();

    QMetaObject::Connection m_atWakes;
    QMutex m_mutex;
    // Whether the queue holds news, set under the mutex: most wake-ups of the relay's thread
    // find none, and know so without taking the lock.
    std::atomic<bool> m_newsWaiting = false;
    std::vector<News> m_pending;
    // The relay thread's own: the emptied room of the last delivery, which the queue takes at
    // the next.
    std::vector<News> m_spare;
    bool m_deliveryPosted = false;
    // Guarded by the mutex: a simulation steps on this thread, whose wake-ups take the news
    // along.
    bool m_deliveredAtWakes = false;
};

} // namespace velorin::ride
