#include "ride/racerelay.h"

#include "model/cyclist.h"
#include "model/simulation.h"
#include "ride/race.h"
#include "tests/ride/racefixture.h"
#include "tests/support/generatedroute.h"
#include "tests/support/manualclock.h"

#include <QTest>
#include <QThread>

#include <memory>

using namespace racefixture;
using velorin::model::Simulation;
using velorin::ride::Race;
using velorin::ride::RaceRelay;
using velorin::test::ManualClock;

namespace {

// Counts the deliveries posted to the relay.
class DeliveryCounter : public QObject {
public:
    int deliveries = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        deliveries += event->type() == QEvent::MetaCall;
        return false;
    }
};

// A race on its own thread whose clock never runs, so it tells only what a test makes it tell,
// and a relay on the test's thread that writes down what reaches it and where; with a ride's
// simulation stepping on the test's thread on a clock of its own, when asked for.
class RelayRig {
public:
    enum Steps { WithoutSimulation, WithSimulation };

    explicit RelayRig(Steps steps = WithoutSimulation)
        : race(new Race("Me", startModel, {}, nullptr, clock)), thread(velorin::ride::moveRaceToOwnThread(race)),
          simulation(steps == WithSimulation ? Simulation::createSimulationWithTimer(
                                                   cyclist, Simulation::SimulationConfig(), startModel, nullptr, stepClock)
                                             : nullptr),
          relay(race, simulation.get())
    {
        relay.installEventFilter(&counter);
        QThread* gui = QThread::currentThread();
        QObject::connect(&relay, &RaceRelay::competitorUpdated, &relay,
                         [this, gui](const Competitor& c, const RacePosition& position, const RacePosition& next) {
                             elsewhere += QThread::currentThread() != gui;
                             told << QStringLiteral("%1@%2-%3").arg(c.id()).arg(position.distance()).arg(next.distance());
                         });
        QObject::connect(&relay, &RaceRelay::rankingUpdated, &relay, [this, gui](const Ranking& ranking) {
            elsewhere += QThread::currentThread() != gui;
            told << QStringLiteral("ranking %1").arg(ranking.entries().size());
        });
        QObject::connect(&relay, &RaceRelay::competitorRemoved, &relay, [this, gui](const Competitor& c) {
            elsewhere += QThread::currentThread() != gui;
            told << QStringLiteral("removed %1").arg(c.id());
        });
        thread->start();
    }

    ~RelayRig()
    {
        thread->quit();
        thread->wait();
        // The race and its thread free themselves once the thread has finished.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Has the race tell a burst on its own thread, as its timers do; the test's thread waits
    // meanwhile, so nothing is handed over before the burst is complete.
    void tell(int firstId, int competitors, bool withRanking, int removedId = 0)
    {
        Race* told = race;
        QMetaObject::invokeMethod(
            race,
            [told, firstId, competitors, withRanking, removedId] {
                velorin::ride::CompetitorPositionList positions;
                for (int id = firstId; id < firstId + competitors; ++id)
                    positions.push_back({recorded(id), position(0, id * 10.0), position(250, id * 10.0 + 2.0)});
                emit told->positionsDetermined(positions);
                // Heard by the relay in the list alone.
                for (const auto& [competitor, current, next] : positions)
                    emit told->competitorUpdated(competitor, current, next);
                if (withRanking)
                    emit told->rankingUpdated(Ranking());
                if (removedId)
                    emit told->competitorRemoved(recorded(removedId));
            },
            Qt::BlockingQueuedConnection);
    }

    // A route the simulation steps on.
    const RideStartModel startModel{velorin::test::generatedRollingRoute(2000.0), {}, {}, false, 0, false};
    ManualClock clock;
    ManualClock stepClock;
    Cyclist cyclist{75.0, 9.0};
    Race* race;
    QThread* thread;
    std::unique_ptr<Simulation> simulation;
    DeliveryCounter counter;
    RaceRelay relay;
    QStringList told;
    int elsewhere = 0;
};

QStringList updates(int firstId, int competitors)
{
    QStringList expected;
    for (int id = firstId; id < firstId + competitors; ++id)
        expected << QStringLiteral("%1@%2-%3").arg(id).arg(id * 10.0).arg(id * 10.0 + 2.0);
    return expected;
}

} // namespace

class RaceRelayTest : public QObject {
    Q_OBJECT

private slots:
    void aBurstArrivesWholeInOrderInOneDelivery();
    void laterBurstsFollowTheEarlierOnes();
    void whileTheRideStepsTheNewsComesWithTheNextStep();
    void newsWaitingWhenTheSimulationGoesIsStillDelivered();
    void aReceiverThatDeliversAgainLosesAndRepeatsNothing();
};

void RaceRelayTest::aBurstArrivesWholeInOrderInOneDelivery()
{
    RelayRig rig;
    rig.tell(1, 11, true, 4);
    QVERIFY(rig.told.isEmpty());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.told, updates(1, 11) << QStringLiteral("ranking 0") << QStringLiteral("removed 4"));
    QCOMPARE(rig.elsewhere, 0);
    // Thirteen pieces of news on the race thread, one wake-up of this one.
    QCOMPARE(rig.counter.deliveries, 1);
}

void RaceRelayTest::laterBurstsFollowTheEarlierOnes()
{
    RelayRig rig;
    rig.tell(1, 3, false);
    QCoreApplication::sendPostedEvents();
    // Told while nothing waits for delivery: a delivery of its own, after the first.
    rig.tell(20, 2, true);
    rig.tell(30, 1, false, 20);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.told, updates(1, 3) << updates(20, 2) << QStringLiteral("ranking 0") << updates(30, 1)
                                     << QStringLiteral("removed 20"));
    QCOMPARE(rig.counter.deliveries, 2);
    QCOMPARE(rig.elsewhere, 0);
}

// The ride's thread wakes at every step of its simulation: the race's news waits for the next
// wake-up and never wakes the thread on its own, whole and in order, however many bursts came.
void RaceRelayTest::whileTheRideStepsTheNewsComesWithTheNextStep()
{
    RelayRig rig(RelayRig::WithSimulation);
    rig.stepClock.advanceMs(20);
    rig.tell(1, 3, false);
    rig.tell(20, 2, true, 2);
    QCoreApplication::sendPostedEvents();
    QVERIFY(rig.told.isEmpty());
    rig.stepClock.advanceMs(19);
    QVERIFY(rig.told.isEmpty());
    rig.stepClock.advanceMs(1);
    QCOMPARE(rig.told, updates(1, 3) << updates(20, 2) << QStringLiteral("ranking 0") << QStringLiteral("removed 2"));
    rig.told.clear();
    rig.stepClock.advanceMs(20);
    QVERIFY(rig.told.isEmpty());
    rig.tell(30, 1, true);
    rig.stepClock.advanceMs(20);
    QCOMPARE(rig.told, updates(30, 1) << QStringLiteral("ranking 0"));
    // A wake-up of the thread for anything else, between two steps, takes the news along too.
    rig.tell(40, 2, false);
    QCoreApplication::processEvents();
    QCOMPARE(rig.told, updates(30, 1) << QStringLiteral("ranking 0") << updates(40, 2));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.counter.deliveries, 0);
    QCOMPARE(rig.elsewhere, 0);
}

// After the ride the race goes on telling until its thread stops: what waited for a step when
// the simulation went, and all that comes later, is posted as without a simulation.
void RaceRelayTest::newsWaitingWhenTheSimulationGoesIsStillDelivered()
{
    RelayRig rig(RelayRig::WithSimulation);
    rig.tell(1, 2, true);
    rig.simulation.reset();
    QVERIFY(rig.told.isEmpty());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.told, updates(1, 2) << QStringLiteral("ranking 0"));
    QCOMPARE(rig.counter.deliveries, 1);
    rig.tell(10, 1, false, 1);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.told, updates(1, 2) << QStringLiteral("ranking 0") << updates(10, 1) << QStringLiteral("removed 1"));
    QCOMPARE(rig.counter.deliveries, 2);
    QCOMPARE(rig.elsewhere, 0);
}

QTEST_GUILESS_MAIN(RaceRelayTest)

// A receiver may run an event loop of its own (a dialog, say) while a delivery is under way:
// what the race told meanwhile comes in that loop, and the rest of the first delivery after it,
// each once.
void RaceRelayTest::aReceiverThatDeliversAgainLosesAndRepeatsNothing()
{
    RelayRig rig;
    bool nested = false;
    QObject::connect(&rig.relay, &RaceRelay::competitorUpdated, &rig.relay, [&](const Competitor& c) {
        if (c.id() != 2 || nested)
            return;
        nested = true;
        rig.tell(20, 2, true);
        QCoreApplication::sendPostedEvents();
    });
    rig.tell(1, 4, false, 3);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.told, updates(1, 2) << updates(20, 2) << QStringLiteral("ranking 0") << updates(3, 2)
                                     << QStringLiteral("removed 3"));
    // Later news still finds its way, through the room the deliveries handed back.
    rig.tell(30, 1, false);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.told.last(), updates(30, 1).first());
    QCOMPARE(rig.told.size(), 9);
    QCOMPARE(rig.counter.deliveries, 3);
}

#include "tst_racerelay.moc"
