#include "ride/race.h"

#include "model/simulation.h"
#include "tests/ride/racefixture.h"
#include "tests/support/generatedroute.h"
#include "tests/support/manualclock.h"

#include <QTest>
#include <QThread>

#include <algorithm>

using namespace racefixture;
using velorin::model::Simulation;
using velorin::ride::Race;
using velorin::test::ManualClock;

namespace {

// What a race told about the rider and the field, in the order it reached the test's thread.
struct Told {
    std::vector<RacePosition> riderPositions;
    std::vector<RankingEntry> rankings;
};

// A race on its own thread, with everything it tells written down on the test's thread.
class RaceOnThread {
public:
    RaceOnThread(ManualClock& clock, const RideStartModel& model)
        : race(new Race("Me", model, {}, nullptr, clock)), thread(velorin::ride::moveRaceToOwnThread(race))
    {
        QObject::connect(race, &Race::competitorUpdated, &receiver,
                         [this](const Competitor& competitor, const RacePosition& position, const RacePosition& next) {
                             if (competitor.id() == Competitor::selfId) {
                                 told.riderPositions.push_back(position);
                                 told.riderPositions.push_back(next);
                             }
                         });
        QObject::connect(race, &Race::rankingUpdated, &receiver, [this](const Ranking& ranking) {
            told.rankings.insert(told.rankings.end(), ranking.entries().begin(), ranking.entries().end());
        });
        thread->start();
    }

    ~RaceOnThread()
    {
        thread->quit();
        thread->wait();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sync()
    {
        QMetaObject::invokeMethod(race, [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::sendPostedEvents();
    }

    Race* race;
    QThread* thread;
    QObject receiver;
    Told told;
};

} // namespace

class RaceFeedTest : public QObject {
    Q_OBJECT

private slots:
    void aRideFeedsTheRaceAsTimeAndPositionOneByOneDid();
};

// The ride hands the race each simulation step as one event. Beside a race fed the time and
// the rider's position as two calls, from the same simulation, it tells the same: the rider
// where the simulation had him, the field ranked from the same start, through to the finish.
void RaceFeedTest::aRideFeedsTheRaceAsTimeAndPositionOneByOneDid()
{
    ManualClock clock;
    const RideStartModel model(velorin::test::generatedRollingRoute(150.0), {}, {}, false, 0, false);
    Cyclist cyclist(75.0, 9.0);
    Simulation::SimulationConfig config;
    config.skipWarmingUp = true;
    Simulation* simulation = Simulation::createSimulationWithTimer(cyclist, config, model, nullptr, clock);
    QObject context;

    RaceOnThread stepped(clock, model);
    velorin::ride::feedRaceFromSimulation(stepped.race, simulation, &context);

    RaceOnThread byTwoCalls(clock, model);
    Race* race = byTwoCalls.race;
    QObject::connect(simulation, &Simulation::simulationTimeChanged, &context,
                     [race, simulation](TimestampType t) {
                         const Cyclist& rider = simulation->cyclist();
                         race->setSimulationTime(t);
                         race->setRiderUpdate(RacePosition(t, rider.distanceOnTrack(), rider.altitude(), rider.power(),
                                                           rider.speed(), rider.geoPosition()));
                     });
    QObject::connect(simulation, &Simulation::rideStarted, race, &Race::setRaceStarted);
    QObject::connect(simulation, &Simulation::rideFinished, race, &Race::setRaceFinished);
    for (RaceOnThread* each : {&stepped, &byTwoCalls}) {
        each->race->addCompetitorSamples(
            recorded(5), {velorin::model::ActivitySample::atTime(0).setDistanceOnTrack(0.0).setSpeed(6.0),
                          velorin::model::ActivitySample::atTime(20'000).setDistanceOnTrack(120.0).setSpeed(6.0)});
    }

    simulation->setVideoReady();
    simulation->setPower(300);
    bool finished = false;
    QObject::connect(simulation, &Simulation::rideFinished, &context, [&finished] { finished = true; });
    for (int second = 0; second < 120 && !finished; ++second) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            clock.advanceMs(250);
            stepped.sync();
            byTwoCalls.sync();
        }
    }
    QVERIFY2(finished, qPrintable(QStringLiteral("at %1 m, %2 m/s, %3 positions").arg(cyclist.distanceOnTrack()).arg(cyclist.speed()).arg(stepped.told.riderPositions.size())));
    // A second after the finish, the finish reached both.
    clock.advanceMs(1000);
    stepped.sync();
    byTwoCalls.sync();

    QVERIFY(stepped.told.riderPositions.size() > 100);
    double furthest = 0.0;
    for (const RacePosition& position : stepped.told.riderPositions)
        furthest = std::max(furthest, position.distance());
    QVERIFY2(furthest > 145.0, qPrintable(QString::number(furthest)));
    QVERIFY(stepped.told.riderPositions == byTwoCalls.told.riderPositions);
    QVERIFY(!stepped.told.rankings.empty());
    QVERIFY(stepped.told.rankings == byTwoCalls.told.rankings);
    delete simulation;
}

QTEST_GUILESS_MAIN(RaceFeedTest)
#include "tst_racefeed.moc"
