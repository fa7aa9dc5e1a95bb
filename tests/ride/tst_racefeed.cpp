#include "ride/race.h"

#include "model/livecompetitorserversample.h"
#include "model/simulation.h"
#include "tests/ride/racefixture.h"
#include "tests/support/generatedroute.h"
#include "tests/support/manualclock.h"

#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>

using namespace racefixture;
using velorin::model::Simulation;
using velorin::ride::Race;
using velorin::test::ManualClock;

namespace {

// What a race told about the rider and the field, in the order it reached the test's thread.
struct Told {
    std::vector<RacePosition> riderPositions;
    std::vector<RankingEntry> rankings;
    std::map<int, RacePosition> lastPositions;
};

// Counts what reaches the race from other threads: posted events and queued calls.
class InputCounter : public QObject {
public:
    std::atomic<int> inputs{0};

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        inputs += event->type() >= QEvent::User || event->type() == QEvent::MetaCall;
        return false;
    }
};

// A race on its own thread, with everything it tells written down on the test's thread.
class RaceOnThread {
public:
    RaceOnThread(ManualClock& clock, const RideStartModel& model)
        : race(new Race("Me", model, {}, nullptr, clock)), thread(velorin::ride::moveRaceToOwnThread(race))
    {
        counter.moveToThread(thread);
        race->installEventFilter(&counter);
        QObject::connect(race, &Race::competitorUpdated, &receiver,
                         [this](const Competitor& competitor, const RacePosition& position, const RacePosition& next) {
                             told.lastPositions[competitor.id()] = position;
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

    InputCounter counter;
    Race* race;
    QThread* thread;
    QObject receiver;
    Told told;
};

// The simulation of a ride over the route, on the clock, started by its first pedal stroke.
class Ride {
public:
    Ride(ManualClock& clock, const RideStartModel& model)
    {
        Simulation::SimulationConfig config;
        config.skipWarmingUp = true;
        simulation.reset(Simulation::createSimulationWithTimer(cyclist, config, model, nullptr, clock));
    }

    void start()
    {
        simulation->setVideoReady();
        simulation->setPower(300);
    }

    Cyclist cyclist{75.0, 9.0};
    std::unique_ptr<Simulation> simulation;
};

} // namespace

class RaceFeedTest : public QObject {
    Q_OBJECT

private slots:
    void aRideFeedsTheRaceAsTimeAndPositionOneByOneDid();
    void theStepsReachTheRaceAtItsTicksWithoutAnEventEach();
    void aTickHandlesWhatWasPostedBeforeTheLaterSteps();
    void theSystemClockSetDuringTheRideMovesNoCompetitor_data();
    void theSystemClockSetDuringTheRideMovesNoCompetitor();
};

// The ride hands the race each simulation step as it comes. Beside a race fed the time and
// the rider's position as two calls, from the same simulation, it tells the same: the rider
// where the simulation had him, the field ranked from the moment he set off, and a coach who
// joined between two ticks setting off from where the rider was then, through to the finish.
void RaceFeedTest::aRideFeedsTheRaceAsTimeAndPositionOneByOneDid()
{
    ManualClock clock;
    const RideStartModel model(velorin::test::generatedRollingRoute(150.0), {}, {}, false, 0, false);
    Ride ride(clock, model);
    Simulation* simulation = ride.simulation.get();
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

    // The rider sets off a while after the ride opened, between two ticks.
    clock.advanceMs(1130);
    ride.start();
    bool finished = false;
    QObject::connect(simulation, &Simulation::rideFinished, &context, [&finished] { finished = true; });
    for (int second = 0; second < 120 && !finished; ++second) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (second == 5 && quarter == 2) {
                // Seven steps after a tick, five before the next.
                clock.advanceMs(130);
                stepped.race->addPacer(250);
                byTwoCalls.race->addPacer(250);
                clock.advanceMs(120);
            } else {
                clock.advanceMs(250);
            }
            stepped.sync();
            byTwoCalls.sync();
        }
    }
    QVERIFY2(finished, qPrintable(QStringLiteral("at %1 m, %2 m/s, %3 positions").arg(ride.cyclist.distanceOnTrack()).arg(ride.cyclist.speed()).arg(stepped.told.riderPositions.size())));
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
    const auto coachEntries = std::count_if(stepped.told.rankings.begin(), stepped.told.rankings.end(),
                                            [](const RankingEntry& entry) { return entry.competitor().isCoach(); });
    QVERIFY(coachEntries > 0);
    QVERIFY(stepped.told.rankings == byTwoCalls.told.rankings);
}

// Fifty steps a second, each posted on its own, would wake the race thread fifty times a
// second. The race takes them in at its ticks instead: while the rider rides, nothing is
// posted to it, and each tick still tells the rider where the simulation has him.
void RaceFeedTest::theStepsReachTheRaceAtItsTicksWithoutAnEventEach()
{
    ManualClock clock;
    const RideStartModel model(velorin::test::generatedRollingRoute(2000.0), {}, {}, false, 0, false);
    Ride ride(clock, model);
    QObject context;
    RaceOnThread race(clock, model);
    velorin::ride::feedRaceFromSimulation(race.race, ride.simulation.get(), &context);
    ride.start();
    clock.advanceMs(1000);
    race.sync();
    const int inputsWhenRiding = race.counter.inputs;

    for (int quarter = 0; quarter < 8; ++quarter) {
        clock.advanceMs(250);
        race.sync();
        QVERIFY(race.told.riderPositions.size() >= 2);
        // Where the last tick had the rider: the simulation's own distance, which has not
        // moved since that tick.
        const RacePosition& told = race.told.riderPositions[race.told.riderPositions.size() - 2];
        QCOMPARE(told.distance(), ride.cyclist.distanceOnTrack());
    }
    QVERIFY(ride.cyclist.distanceOnTrack() > 5.0);
    // The sync calls are the test's own.
    QCOMPARE(race.counter.inputs - inputsWhenRiding, 8);
}

// A busy thread may run a due tick before the inputs posted to the race. The tick then handles
// those first, each after the steps handed over before it, and takes in the later steps last:
// a coach added between two steps sets off from where the rider was when it was added.
void RaceFeedTest::aTickHandlesWhatWasPostedBeforeTheLaterSteps()
{
    ManualClock clock(raceStart);
    const RideStartModel model(straightRoute(5000.0), {}, {}, false, 0, false);
    // On the test's thread the clock fires the tick at once, before the posted events.
    Race race("Me", model, {}, nullptr, clock);
    std::map<int, RacePosition> told;
    QObject::connect(&race, &Race::competitorUpdated, &race,
                     [&told](const Competitor& competitor, const RacePosition& position, const RacePosition&) {
                         told[competitor.id()] = position;
                     });

    race.setRiderStep(atMs(100), position(100, 40.0));
    race.addPacer(250);
    race.setRiderStep(atMs(120), position(120, 40.2));
    clock.advanceMs(250);

    QVERIFY(told.count(Competitor::coachPacerId));
    QCOMPARE(told[Competitor::coachPacerId].distance(), 40.0);
    QCOMPARE(told[Competitor::selfId].distance(), 40.2);
    QCOMPARE(told[Competitor::selfId].timestamp(), atMs(120));

    // Nothing of it is handled twice: the next tick tells the same places.
    told.clear();
    clock.advanceMs(250);
    QCOMPARE(told[Competitor::coachPacerId].distance(), 40.0);
    QCOMPARE(told[Competitor::selfId].distance(), 40.2);
}

void RaceFeedTest::theSystemClockSetDuringTheRideMovesNoCompetitor_data()
{
    QTest::addColumn<int>("minutes");
    QTest::newRow("set forward") << 10;
    QTest::newRow("set back") << -10;
}

// A time service correcting the system clock in the middle of a ride moves nobody: the ride
// recorded earlier and the coach go on from where they were, as the rider does, and a live
// rider, whose times the live link reads on the corrected clock, is where he last was.
void RaceFeedTest::theSystemClockSetDuringTheRideMovesNoCompetitor()
{
    QFETCH(int, minutes);
    ManualClock clock(raceStart);
    const RideStartModel model(velorin::test::generatedRollingRoute(5000.0), {}, {}, false, 0, false);
    Ride ride(clock, model);
    QObject context;
    RaceOnThread race(clock, model);
    velorin::ride::feedRaceFromSimulation(race.race, ride.simulation.get(), &context);
    std::vector<velorin::model::ActivitySample> earlierRide;
    for (int second = 0; second <= 900; ++second)
        earlierRide.push_back(
            velorin::model::ActivitySample::atTime(second * 1000).setDistanceOnTrack(5.0 * second).setSpeed(5.0));
    race.race->addCompetitorSamples(recorded(5), earlierRide);
    race.race->addPacer(250);
    const Competitor liveRider = live(12);
    race.race->setLiveSamplesReceived({velorin::model::LiveCompetitorServerSample(
        liveRider, velorin::model::LiveServerSample(clock.now(), 12, 100.0, 8.0, 200))});
    clock.advanceMs(250);
    ride.start();
    for (int quarter = 0; quarter < 20; ++quarter) {
        clock.advanceMs(250);
        race.sync();
    }
    QVERIFY(race.told.lastPositions.count(Competitor::coachPacerId));
    const double recordedBefore = race.told.lastPositions[5].distance();
    const double coachBefore = race.told.lastPositions[Competitor::coachPacerId].distance();
    QVERIFY2(recordedBefore > 15.0, qPrintable(QString::number(recordedBefore)));

    clock.setNow(clock.now() + velorin::util::time::fromMilliseconds(minutes * 60'000));
    for (int quarter = 0; quarter < 4; ++quarter) {
        clock.advanceMs(250);
        race.race->setLiveSamplesReceived({velorin::model::LiveCompetitorServerSample(
            liveRider, velorin::model::LiveServerSample(clock.now(), 12, 130.0 + 2.0 * quarter, 8.0, 200))});
        race.sync();
    }
    clock.advanceMs(250);
    race.sync();
    QCOMPARE(race.told.lastPositions[liveRider.id()].distance(), 136.0);
    // One second on, each has ridden a few metres more.
    const double recordedAfter = race.told.lastPositions[5].distance();
    const double coachAfter = race.told.lastPositions[Competitor::coachPacerId].distance();
    QVERIFY2(recordedAfter > recordedBefore && recordedAfter < recordedBefore + 15.0,
             qPrintable(QStringLiteral("%1 m, then %2 m").arg(recordedBefore).arg(recordedAfter)));
    QVERIFY2(coachAfter > coachBefore && coachAfter < coachBefore + 15.0,
             qPrintable(QStringLiteral("%1 m, then %2 m").arg(coachBefore).arg(coachAfter)));
}

QTEST_GUILESS_MAIN(RaceFeedTest)
#include "tst_racefeed.moc"
