/*
 * Runs a Race on its own thread and checks what it publishes, with a manual clock in place of real
 * time. RaceRun builds the race, passes it simulation times, rider positions and competitors, and
 * records the signals that come back on the test's thread. Two times are at work: clock time,
 * moved by tick(), decides when the race publishes, while the simulation time sent to the race
 * decides where and when its competitors are. A test therefore sends its input first, ticks next
 * and only then reads the recorded lists. The clock is shared by the test functions, so each takes
 * its start time from the clock.
 */
#include "ride/race.h"

#include "importer/fitfilewriter.h"
#include "importer/ridefilewriter.h"
#include "tests/ride/racefixture.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <optional>

using velorin::config::UserSimulationSettings;
using velorin::model::ActivitySample;
using velorin::model::Course;
using velorin::model::LiveCompetitorServerSample;
using velorin::model::LiveServerSample;
using velorin::model::RacePosition;
using velorin::ride::Race;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::util::time::fromMilliseconds;
using velorin::util::time::TimestampType;

namespace {

// A route whose slope is 4 % over the first kilometre, -3 % over the second and flat after.
RealLifeVideo hillyRoute()
{
    // Each entry holds where a stretch starts, its slope and the altitude there, and these must
    // agree: 1000 m at 4 % climbs 40 m, from 100 to 140, and 1000 m at -3 % drops 30 m, to 110.
    // Change one and the others have to follow.
    const Profile profile(1, {ProfileEntry(0.0, 4.0, 100.0), ProfileEntry(1000.0, -3.0, 140.0),
                              ProfileEntry(2000.0, 0.0, 110.0), ProfileEntry(5000.0, 0.0, 110.0)});
    // At 50 degrees north, 0.07 degrees of longitude is about 5 km, so the track is as long as the
    // profile and runs due east, which is the bearing of 90.
    const std::vector<GeoPosition> track{GeoPosition(0.0, 90.0, QGeoCoordinate(50.0, 6.0)),
                                         GeoPosition(5000.0, 90.0, QGeoCoordinate(50.0, 6.07))};
    return RealLifeVideo(RideInformation("hilly.rlv", "Hilly", "", RideTypeTacx), {}, {}, {}, profile, {}, track, {});
}

RideStartModel rideOn(const RealLifeVideo& route, const Course& course = Course(), bool lapRide = false)
{
    return RideStartModel(route, course, {}, false, 0, lapRide);
}

// Altitude and geo position are looked up on the route at the same distance, so a rider position
// built here agrees with the route it is ridden on.
RacePosition on(const RealLifeVideo& route, TimestampType t, double distance, double speed = 8.0, int power = 200)
{
    return RacePosition(t, distance, route.altitudeAt(distance), power, speed, route.geoPositionAt(distance));
}

// The time is counted in milliseconds from the start of the ride. Both distances get the same
// value, so it makes no difference to a test which of the two is read back.
ActivitySample sampleAt(std::int64_t ms, double distance, int power = 180, double speed = 7.5)
{
    return ActivitySample::atTime(ms).setDistanceTravelled(distance).setDistanceOnTrack(distance).setPower(power).setSpeed(
        speed);
}

// One competitor's entry as both position signals carry it. Keeping the same shape for the two
// lets listedAsUpdated() compare them entry by entry.
struct Update {
    Competitor competitor;
    RacePosition position;
    RacePosition next;
};

// Stands for the simulation and the live-session manager: the race hears them through
// queued connections, as in a ride.
class Feed : public QObject {
    Q_OBJECT
signals:
    void rideStarted();
    void rideFinished();
    void competitorAdded(const Competitor& competitor, const std::vector<velorin::model::LiveServerSample>& history);
    void competitorRemoved(const Competitor& competitor);
};

// One race on its own "RaceRankingThread", fed from the test's (GUI) thread, with every
// signal it emits recorded on the GUI thread.
class RaceRun {
public:
    // The settings default to an unchanged UserSimulationSettings; tests pass their own when a
    // rider weight or the slope factor of the pacer matters.
    RaceRun(ManualClock& clock, const RideStartModel& model, const UserSimulationSettings& settings = {})
        : m_clock(clock), route(model.realLifeVideo()), race(new Race("Me", model, settings, nullptr, clock)),
          thread(velorin::ride::moveRaceToOwnThread(race))
    {
        // The feed lives on the test's thread and the race on another, so these automatic
        // connections turn into queued calls: an emit returns at once and the slot runs later, in
        // the order of sending.
        QObject::connect(&feed, &Feed::rideStarted, race, &Race::setRaceStarted);
        QObject::connect(&feed, &Feed::rideFinished, race, &Race::setRaceFinished);
        QObject::connect(&feed, &Feed::competitorAdded, race, &Race::addLiveCompetitor);
        QObject::connect(&feed, &Feed::competitorRemoved, race, &Race::removeLiveCompetitor);

        QThread* raceThread = thread;
        // Connected directly, this runs on whichever thread emits the signal, so comparing the
        // current thread with the race's tells where the emit took place. A queued connection
        // would only show the receiver's thread.
        const auto onRaceThread = [this, raceThread] {
            if (QThread::currentThread() != raceThread)
                ++emittedElsewhere;
        };
        QObject::connect(race, &Race::positionsDetermined, race, onRaceThread, Qt::DirectConnection);
        QObject::connect(race, &Race::competitorUpdated, race, onRaceThread, Qt::DirectConnection);
        QObject::connect(race, &Race::rankingUpdated, race, onRaceThread, Qt::DirectConnection);
        QObject::connect(race, &Race::competitorRemoved, race, onRaceThread, Qt::DirectConnection);

        QThread* gui = QThread::currentThread();
        // With m_receiver as context the lambda is queued to the test's thread. The recorded lists
        // are therefore filled and read on one thread and need no lock.
        QObject::connect(race, &Race::competitorUpdated, &m_receiver,
                         [this, gui](const Competitor& c, const RacePosition& position, const RacePosition& next) {
                             receivedElsewhere += QThread::currentThread() != gui;
                             updates.push_back({c, position, next});
                         });
        // The same positions arrive a second time as a whole list per round. They are appended
        // flat, so several rounds in one tick end up one after the other, as in updates.
        QObject::connect(race, &Race::positionsDetermined, &m_receiver,
                         [this, gui](const velorin::ride::CompetitorPositionList& positions) {
                             receivedElsewhere += QThread::currentThread() != gui;
                             for (const auto& [c, position, next] : positions)
                                 listed.push_back({c, position, next});
                         });
        QObject::connect(race, &Race::rankingUpdated, &m_receiver, [this, gui](const Ranking& ranking) {
            receivedElsewhere += QThread::currentThread() != gui;
            rankings.push_back(ranking);
        });
        QObject::connect(race, &Race::competitorRemoved, &m_receiver, [this, gui](const Competitor& c) {
            receivedElsewhere += QThread::currentThread() != gui;
            removed.push_back(c);
        });
        // Started last, once the connections stand, so that no signal of the race can go by
        // unrecorded.
        thread->start(QThread::LowPriority);
    }

    // Stopping first ends the race's thread before the members it reports to are destroyed. After
    // an explicit stop() this second call does nothing more.
    ~RaceRun() { stop(); }

    // Lets the clock run, then takes what the race sent in that time.
    void tick(std::int64_t ms = 250)
    {
        updates.clear();
        listed.clear();
        rankings.clear();
        m_clock.advanceMs(ms);
        // No event loop runs on the test's thread while a test function executes, so the signals
        // queued for m_receiver have to be delivered by hand.
        QCoreApplication::sendPostedEvents();
    }

    // Waits until the race has handled everything posted to it so far, then takes what it sent.
    void sync()
    {
        // The empty call queues up behind earlier calls to the race and blocks until it has run,
        // so by then their signals are already posted to this thread. It needs the race's thread
        // to be running, and called from that thread itself it would deadlock. The clock does not
        // move, and the recorded lists are not cleared.
        QMetaObject::invokeMethod(race, [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::sendPostedEvents();
    }

    // A simulation step as the ride context hands it over: the time, then the rider there.
    void ride(TimestampType t, double distance, double speed = 8.0)
    {
        // The time goes first, so the race already stands at t when the position for t arrives.
        race->setSimulationTime(t);
        race->setRiderUpdate(on(route, t, distance, speed));
    }

    // The start signal carries no time. The race takes the last simulation time it was given as
    // its start, so that time must be sent before the signal.
    void start(TimestampType t)
    {
        race->setSimulationTime(t);
        emit feed.rideStarted();
    }

    // The last update of the competitor in the last tick.
    std::optional<Update> updateOf(int id) const
    {
        for (auto it = updates.rbegin(); it != updates.rend(); ++it) {
            if (it->competitor.id() == id)
                return *it;
        }
        return std::nullopt;
    }

    // Whether the lists of the last tick told what the competitors' own updates told, in order.
    bool listedAsUpdated() const
    {
        // Passing both end iterators makes a difference in length count as unequal, so a missing
        // or doubled entry is noticed. Two empty lists compare equal, which is why the tests also
        // check that updates came at all.
        return std::equal(listed.begin(), listed.end(), updates.begin(), updates.end(),
                          [](const Update& a, const Update& b) {
                              return a.competitor.id() == b.competitor.id() && a.competitor.name() == b.competitor.name()
                                  && a.position == b.position && a.next == b.next;
                          });
    }

    // Ids in order of arrival, with repeats when the tick spans several rounds.
    std::vector<int> updatedIds() const
    {
        std::vector<int> ids;
        for (const auto& update : updates)
            ids.push_back(update.competitor.id());
        return ids;
    }

    // Quits the thread as the ride context does; true when the race and the thread are gone.
    bool stop()
    {
        if (!m_threadGuard)
            return m_racePointer.isNull();
        thread->quit();
        if (!thread->wait(10'000))
            return false;
        QCoreApplication::sendPostedEvents();
        // A plain sendPostedEvents() holds back deletions requested with deleteLater() at the
        // current event loop level, so they are asked for by type. Without this an object waiting
        // on this thread for its deletion would still count as alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_racePointer.isNull() && m_threadGuard.isNull();
    }

    ManualClock& m_clock;
    const RealLifeVideo route;
    // Raw pointers, as race and thread are not deleted here but go away when the thread ends. race
    // must stay declared ahead of thread, whose initialiser uses it, and both ahead of the guards
    // made from them.
    Race* race;
    QThread* thread;
    Feed feed;
    std::vector<Update> updates;
    // The same ticks as the race's whole lists told them.
    std::vector<Update> listed;
    std::vector<Ranking> rankings;
    std::vector<Competitor> removed;
    // Atomic because it is raised on the thread that emits and read on the test's thread.
    std::atomic<int> emittedElsewhere{0};
    int receivedElsewhere = 0;

private:
    // Lives on the test's thread and so decides where the recording lambdas run. Being declared
    // after the lists, it is destroyed before them, and its connections end while the lists still
    // exist.
    QObject m_receiver;
    // The guards turn null when the objects are deleted, which lets stop() tell whether they are
    // gone without following a dangling pointer.
    QPointer<Race> m_racePointer{race};
    QPointer<QThread> m_threadGuard{thread};
};

// Takes fractions and negative values too: 0.2 gives 200 ms later, -3.0 gives three seconds
// earlier, as used for live history from before the start.
TimestampType secondsAfter(TimestampType t, double seconds)
{
    return t + racefixture::seconds(seconds);
}

} // namespace

class RaceTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnItsOwnThreadAndDeletesItself();
    void publishesPositionsFourTimesAndRankingOnceASecond();
    void riderPositionFollowsEachSimulationTime();
    void recordedCompetitorsAreTimedFromTheStart();
    void recordedCompetitorFromFile_data();
    void recordedCompetitorFromFile();
    void liveCompetitorsJoinWithHistoryAndLeave();
    void pacerWaitsAtTheCourseStartBeforeTheRide();
    void pacerAddedMidRideStartsWhereTheRiderIs();
    void pacerPowerChangeRenamesAndKeepsItsPlace();
    void pacerPowerFollowsTheSlope_data();
    void pacerPowerFollowsTheSlope();
    void pacerRemoval();
    void pacerAtTheRouteEnd_data();
    void pacerAtTheRouteEnd();
    void lapRideRacesAgainstTheFastestLap();

private:
    // Declared before the override, which refers to it, so the clock is built first and destroyed
    // last. It is not set back between test functions and keeps running from one to the next.
    ManualClock m_clock;
    velorin::util::time::ClockOverride m_override{m_clock};
};

void RaceTest::runsOnItsOwnThreadAndDeletesItself()
{
    auto run = std::make_unique<RaceRun>(m_clock, rideOn(racefixture::straightRoute(5000.0)));
    QCOMPARE(run->thread->objectName(), QString("RaceRankingThread"));
    QCOMPARE(run->race->thread(), run->thread);
    QVERIFY(run->thread->isRunning());
    // A lookup by name succeeds only for a type registered under exactly that spelling, so these
    // strings have to match the registered names to the letter.
    for (const char* name : {"Competitor", "Ranking", "model::RacePosition", "model::LiveServerSample",
                             "std::vector<model::LiveServerSample>"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);

    // True only if both the race and its thread object have been deleted, which covers the second
    // half of the test's name.
    QVERIFY(run->stop());
}

void RaceTest::publishesPositionsFourTimesAndRankingOnceASecond()
{
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0)));
    const TimestampType t0 = m_clock.now();
    run.start(t0);
    run.ride(t0, 10.0);
    // Competitor 2 is handed over before 1, yet 1 is expected first below, so the published order
    // does not depend on the order of arrival.
    run.race->addCompetitorSamples(racefixture::recorded(2), {sampleAt(0, 5.0), sampleAt(1000, 12.0)});
    run.race->addCompetitorSamples(racefixture::recorded(1), {sampleAt(0, 3.0), sampleAt(1000, 11.0)});
    emit run.feed.competitorAdded(racefixture::live(7), {LiveServerSample(t0, 7, 20.0, 8.0, 210)});

    run.tick(1000);
    const int self = Competitor::selfId;
    const int live = Competitor::firstLiveId + 7;
    // Four rounds in 1000 ms, one every 250 ms, each with the recorded competitors, then the
    // rider, then the live one.
    QCOMPARE(run.updatedIds(), (std::vector<int>{1, 2, self, live, 1, 2, self, live, 1, 2, self, live, 1, 2, self, live}));
    QVERIFY(run.listedAsUpdated());
    QCOMPARE(run.rankings.size(), std::size_t(1));
    QCOMPARE(run.rankings[0].rider().id(), Competitor::selfId);
    QCOMPARE(run.rankings[0].rider().name(), QString("Me"));
    QCOMPARE(run.rankings[0].entries().size(), std::size_t(4));

    run.tick(750);
    // 750 ms are three rounds of four competitors, so 12 updates, and the second is not yet full,
    // so no ranking. The next 250 ms complete it.
    QCOMPARE(run.updates.size(), std::size_t(12));
    QCOMPARE(run.rankings.size(), std::size_t(0));
    run.tick(250);
    QCOMPARE(run.rankings.size(), std::size_t(1));

    // After the finish the race goes on telling what it shows.
    emit run.feed.rideFinished();
    run.tick(1000);
    QCOMPARE(run.updates.size(), std::size_t(16));
    QVERIFY(run.listedAsUpdated());
    QCOMPARE(run.rankings.size(), std::size_t(1));

    QCOMPARE(run.emittedElsewhere.load(), 0);
    QCOMPARE(run.receivedElsewhere, 0);
}

void RaceTest::riderPositionFollowsEachSimulationTime()
{
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0)));
    const TimestampType t0 = m_clock.now();
    run.start(t0);
    for (int step = 1; step <= 40; ++step) {
        // Several simulation steps between two outputs; the last one counts.
        for (int sub = 1; sub <= 3; ++sub) {
            // Numbers the steps without a gap: step 1 sends 4, 5 and 6, step 2 sends 7, 8 and 9.
            // Steps lie 20 ms and 0.16 m apart, which is the default 8 m/s of ride().
            const int n = step * 3 + sub;
            run.ride(t0 + fromMilliseconds(20 * n), 0.16 * n);
        }
        run.tick();
        const auto rider = run.updateOf(Competitor::selfId);
        QVERIFY(rider);
        // The third sub-step is the one expected: after step 1 that is n = 6, so 120 ms and 0.96
        // m.
        QCOMPARE(rider->position.timestamp(), t0 + fromMilliseconds(20 * (step * 3 + 3)));
        QCOMPARE(rider->position.distance(), 0.16 * (step * 3 + 3));
    }
}

void RaceTest::recordedCompetitorsAreTimedFromTheStart()
{
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0)));
    const TimestampType t0 = m_clock.now();
    run.ride(t0, 0.0);
    // Handed over before the start; the second list for the same id replaces the first.
    run.race->addCompetitorSamples(racefixture::recorded(1), {sampleAt(0, 1.0), sampleAt(1000, 9.0)});
    run.race->addCompetitorSamples(racefixture::recorded(1),
                                   {sampleAt(500, 4.0), sampleAt(1500, 12.0), sampleAt(2500, 20.0)});
    run.tick();
    // Samples alone do not place a recorded competitor. Their times are offsets from the race
    // start, and there is none yet.
    QVERIFY(!run.updateOf(1));

    // Times and queued calls are handled in the order they were sent: the race starts at
    // the time before the start call, not at the one after it.
    const TimestampType start = secondsAfter(t0, 10.0);
    run.start(start);
    run.race->setSimulationTime(secondsAfter(start, 0.2));
    run.tick();
    auto first = run.updateOf(1);
    QVERIFY(first);
    // The race time is only 200 ms after the start, ahead of the first sample at 500 ms, so the
    // competitor stands at that first sample. A race started at the later time would give 700 ms
    // here, and the replaced list would give 1 m instead of 4 m.
    QCOMPARE(first->position.timestamp(), start + fromMilliseconds(500));
    QCOMPARE(first->position.distance(), 4.0);
    // The route's altitude and track, not the ride file's.
    QCOMPARE(first->position.altitude(), run.route.altitudeAt(4.0));
    QCOMPARE(first->position.geoPosition(), run.route.geoPositionAt(4.0));
    QCOMPARE(first->position.power(), 180);
    QCOMPARE(first->position.speed(), 7.5);

    // One that arrives later is placed at once, still timed from the race start; a stretch
    // of its ride without a power reading shows none.
    run.race->addCompetitorSamples(racefixture::recorded(2), {sampleAt(3000, 30.0, -1), sampleAt(4000, 38.0)});
    run.tick();
    const auto second = run.updateOf(2);
    QVERIFY(second);
    QCOMPARE(second->position.timestamp(), start + fromMilliseconds(3000));
    QCOMPARE(second->position.distance(), 30.0);
    // The sample at 3000 ms has a power of -1, the mark for no reading, and it must come out as 0
    // and not as a negative power.
    QCOMPARE(second->position.power(), 0);

    // After the finish a newcomer waits for a start that never comes.
    emit run.feed.rideFinished();
    run.race->addCompetitorSamples(racefixture::recorded(3), {sampleAt(0, 30.0)});
    run.tick();
    QVERIFY(!run.updateOf(3));
    // The competitor placed before the finish stays in the race, so the missing newcomer is not
    // due to the race having gone quiet.
    QVERIFY(run.updateOf(1));
}

void RaceTest::recordedCompetitorFromFile_data()
{
    // The files to write, the path given to the race, which need not be among them, and the
    // distance expected at the start. A negative distance means the competitor must not appear.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("firstDistance");

    // A TCX ride starts 50 m into its course, a FIT ride 70 m; the course starts at 1000 m.
    QTest::newRow("tcx") << QStringList{"ride.tcx"} << "ride.tcx" << 1050.0;
    QTest::newRow("tcx before its fit") << QStringList{"ride.tcx", "ride.fit"} << "ride.tcx" << 1050.0;
    QTest::newRow("missing tcx read as fit") << QStringList{"ride.fit"} << "ride.tcx" << 1070.0;
    // Only the lower-case ending leads to the FIT file beside it; with ride.TCX the ride.fit on
    // disk is not tried.
    QTest::newRow("upper-case ending kept") << QStringList{"ride.fit"} << "ride.TCX" << -1.0;
    // A competitor loaded from a FIT file is stored under its own path.
    QTest::newRow("fit path read as fit") << QStringList{"ride.fit"} << "ride.fit" << 1070.0;
    QTest::newRow("fit path in capitals read as fit") << QStringList{"ride.FIT"} << "ride.FIT" << 1070.0;
    QTest::newRow("nothing") << QStringList{} << "ride.tcx" << -1.0;
    QTest::newRow("no samples") << QStringList{"empty.tcx"} << "empty.tcx" << -1.0;
}

void RaceTest::recordedCompetitorFromFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, path);
    QFETCH(double, firstDistance);

    velorin::test::TempEnvironment environment;
    const QDateTime startTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // Five samples, one second and 10 m apart, from the given distance on. The different first
    // distances, 50 m for TCX and 70 m for FIT, show in the result which file was read.
    const auto activity = [&startTime](double firstTravelled) {
        ActivityFile file("Straight", "", startTime, true);
        for (int i = 0; i < 5; ++i)
            file.addSample(sampleAt(1000 * i, firstTravelled + 10.0 * i));
        return file;
    };
    for (const QString& name : files) {
        // The file is closed when the QFile goes out of scope at the end of each pass, so its
        // content is on disk before the race opens it.
        QFile file(environment.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The endings are compared with case, so ride.FIT falls through to the last branch and is
        // written as FIT like ride.fit.
        if (name == "empty.tcx")
            QVERIFY(velorin::importer::RideFileWriter::writeTcx(ActivityFile("Straight", "", startTime, true), &file));
        else if (name.endsWith(".tcx"))
            QVERIFY(velorin::importer::RideFileWriter::writeTcx(activity(50.0), &file));
        else
            QVERIFY(velorin::importer::FitFileWriter::writeFit(activity(70.0), &file));
    }

    // Declared before the run and so destroyed after it; messages logged while the race's thread
    // shuts down still find the capture in place.
    LogCapture log;
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0), Course::part(1000.0, 4000.0)));
    const TimestampType start = m_clock.now();
    run.start(start);
    run.race->addCompetitorUsingActivityFile(racefixture::recorded(1), environment.filePath(path));
    run.tick();

    const auto recorded = run.updateOf(1);
    if (firstDistance < 0.0) {
        QVERIFY(!recorded);
    } else {
        QVERIFY(recorded);
        QCOMPARE(recorded->position.distance(), firstDistance);
        // The calendar time stored in the file plays no part: the first sample is set on the race
        // start.
        QCOMPARE(recorded->position.timestamp(), start);
    }
    // The race itself says nothing about a ride it could not use; only the reader tells of
    // a file without data.
    QVERIFY(run.removed.empty());
    const auto warnings = log.matching(QtWarningMsg, "velorinox.ride", "");
    const bool readerOnly = std::all_of(warnings.begin(), warnings.end(), [](const LogCapture::Entry& entry) {
        return entry.message.contains("does not contain any data");
    });
    QVERIFY(readerOnly);
    QCOMPARE(warnings.size(), qsizetype(path == "empty.tcx" ? 1 : 0));
}

void RaceTest::liveCompetitorsJoinWithHistoryAndLeave()
{
    LogCapture log;
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0)));
    const TimestampType t0 = m_clock.now();
    run.start(t0);
    run.ride(t0, 50.0);

    const Competitor anna = racefixture::live(12);
    emit run.feed.competitorAdded(anna, {LiveServerSample(secondsAfter(t0, -3.0), 12, 100.0, 8.0, 190),
                                         LiveServerSample(secondsAfter(t0, -2.0), 12, 108.0, 8.0, 195),
                                         LiveServerSample(secondsAfter(t0, -1.0), 12, 116.0, 8.2, 205)});
    run.tick();
    auto update = run.updateOf(anna.id());
    QVERIFY(update);
    // The race stands at t0, one second after the newest sample, and still shows that sample's 116
    // m. A live position is taken as received and not carried forward with its speed.
    QCOMPARE(update->position.distance(), 116.0);
    QCOMPARE(update->position.power(), 205);
    QCOMPARE(update->position.speed(), 8.2);
    QCOMPARE(update->position.altitude(), run.route.altitudeAt(116.0));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "Live competitor \"C100012\" added, with 3 historical positions."));

    const Competitor ben = racefixture::live(13);
    const TimestampType t1 = secondsAfter(t0, 1.0);
    // One batch does two things: it moves a competitor already in the race, and it brings in ben,
    // who was never announced through competitorAdded.
    run.race->setLiveSamplesReceived({LiveCompetitorServerSample(anna, LiveServerSample(t1, 12, 124.5, 8.4, 215)),
                                      LiveCompetitorServerSample(ben, LiveServerSample(t1, 13, 300.0, 9.0, 260))});
    run.ride(t1, 58.0);
    run.tick();
    QCOMPARE(run.updateOf(anna.id())->position.distance(), 124.5);
    QCOMPARE(run.updateOf(anna.id())->position.power(), 215);
    QCOMPARE(run.updateOf(ben.id())->position.distance(), 300.0);

    emit run.feed.competitorRemoved(anna);
    // A rider the race never knew is still announced as gone.
    const Competitor stranger = racefixture::live(99);
    emit run.feed.competitorRemoved(stranger);
    run.tick();
    QVERIFY(!run.updateOf(anna.id()));
    QVERIFY(run.updateOf(ben.id()));
    QVERIFY(run.listedAsUpdated());
    // Both removals were handled in this one tick, and their signals come in the order the calls
    // were sent.
    QCOMPARE(run.removed.size(), std::size_t(2));
    QCOMPARE(run.removed[0].id(), anna.id());
    QCOMPARE(run.removed[1].id(), stranger.id());
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "Live competitor removed \"C100012\""));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "Live competitor removed \"C100099\""));
}

void RaceTest::pacerWaitsAtTheCourseStartBeforeTheRide()
{
    LogCapture log;
    // Read before the race is built. The manual clock stands still in between, so it is also the
    // time at which the race is made.
    const TimestampType made = m_clock.now();
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0), Course::part(1000.0, 4000.0)),
                UserSimulationSettings().withUserWeight(68.0));
    run.race->addPacer(200);
    run.tick();

    auto pacer = run.updateOf(Competitor::coachPacerId);
    QVERIFY(pacer);
    QCOMPARE(pacer->competitor.name(), QString("Coach 200W"));
    QVERIFY(pacer->competitor.isCoach());
    QCOMPARE(pacer->competitor.colour(), QColor("orange"));
    QCOMPARE(pacer->competitor.weight(), 68.0);
    QCOMPARE(pacer->competitor.power(), 200);
    QCOMPARE(pacer->position.distance(), 1000.0);
    QCOMPARE(pacer->position.speed(), 0.0);
    QCOMPARE(pacer->position.power(), 200);
    QCOMPARE(pacer->position.altitude(), run.route.altitudeAt(1000.0));
    // Before the first simulation time the race's time is the clock's when it was made.
    QCOMPARE(pacer->position.timestamp(), made);
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "Adding pacer to race"));

    // It waits in place while the simulation runs up to the start.
    for (int i = 1; i <= 8; ++i) {
        // The simulation moves one second per tick while the clock moves 250 ms, so the timestamps
        // checked below can only come from the simulation time.
        run.race->setSimulationTime(secondsAfter(made, i));
        run.tick();
        pacer = run.updateOf(Competitor::coachPacerId);
        QCOMPARE(pacer->position.distance(), 1000.0);
        QCOMPARE(pacer->position.timestamp(), secondsAfter(made, i));
    }

    const TimestampType start = secondsAfter(made, 9.0);
    run.start(start);
    for (int i = 1; i <= 8; ++i) {
        run.race->setSimulationTime(secondsAfter(start, i));
        run.tick();
    }
    pacer = run.updateOf(Competitor::coachPacerId);
    QCOMPARE(pacer->position.timestamp(), secondsAfter(start, 8.0));
    // From a standstill at 1000 m, more than 30 m in eight seconds shows that the pacer gathers
    // speed and does not start at full pace or stay put.
    QVERIFY2(pacer->position.distance() > 1030.0, qPrintable(QString::number(pacer->position.distance())));
    QVERIFY(pacer->position.speed() > 4.0);
}

void RaceTest::pacerAddedMidRideStartsWhereTheRiderIs()
{
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0)));
    const TimestampType start = m_clock.now();
    run.start(start);
    // A recorded ride far behind, at 20 m when the ranking is taken at 8 s.
    run.race->addCompetitorSamples(racefixture::recorded(1),
                                   {sampleAt(0, 0.0), sampleAt(8000, 20.0), sampleAt(20000, 21.0)});
    // The last step is at 5 s, 40 m and 8.5 m/s, and the pacer is expected to take over both the
    // place and the speed.
    for (int i = 0; i <= 5; ++i)
        run.ride(secondsAfter(start, i), 8.0 * i, 8.5);
    run.race->addPacer(250);
    run.tick();

    auto pacer = run.updateOf(Competitor::coachPacerId);
    QVERIFY(pacer);
    QCOMPARE(pacer->competitor.name(), QString("Coach 250W"));
    QCOMPARE(pacer->position.distance(), 40.0);
    QCOMPARE(pacer->position.speed(), 8.5);

    // The rider stops while the pacer rides on. The pacer now leads with the rider's road
    // behind it, so it is the one whose history times the field: it passed the rider's 40 m
    // when the rider did, at 5 s, three seconds ago. Without that history it could time nobody.
    for (int i = 1; i <= 12; ++i) {
        run.ride(secondsAfter(start, 5.0 + 0.25 * i), 40.0, 0.0);
        run.tick();
    }
    // The 13 ticks so far make 3250 ms, so this one passes the fourth full second and records
    // exactly one ranking, taken at a simulation time of 8 s.
    run.tick(1000);
    QCOMPARE(run.rankings.size(), std::size_t(1));
    const auto& entries = run.rankings[0].entries();
    QCOMPARE(entries.size(), std::size_t(3));
    QVERIFY(entries[0].competitor().isCoach());
    QVERIFY(entries[0].distance() > 50.0);
    QVERIFY(entries[0].timeDifference().has_value());
    // Differences are relative to the rider, negative for those ahead.
    QCOMPARE(entries[0].timeDifference()->count(), velorin::util::time::fromMilliseconds(-3000).count());
    QCOMPARE(entries[2].competitor().id(), 1);
    // The recorded ride is at 20 m at 8 s. The pacer's history, taken over from the rider, passes
    // 20 m halfway between 16 m at 2 s and 24 m at 3 s, so at 2.5 s. That is 5.5 s behind the
    // pacer and, less the rider's own 3 s, 2.5 s behind the rider.
    QCOMPARE(entries[2].timeDifference()->count(), velorin::util::time::fromMilliseconds(2500).count());

    // A second pacer replaces the first without telling anyone it left, again from the rider.
    run.ride(secondsAfter(start, 9.0), 48.0, 8.5);
    run.race->addPacer(300);
    run.tick();
    pacer = run.updateOf(Competitor::coachPacerId);
    QCOMPARE(pacer->competitor.name(), QString("Coach 300W"));
    QCOMPARE(pacer->competitor.power(), 300);
    QCOMPARE(pacer->position.distance(), 48.0);
    QVERIFY(run.removed.empty());
    const std::vector<int> ids = run.updatedIds();
    // The tick holds a single round, so one entry means the old pacer was replaced and not joined
    // by a second.
    QCOMPARE(std::count(ids.begin(), ids.end(), Competitor::coachPacerId), 1);
}

void RaceTest::pacerPowerChangeRenamesAndKeepsItsPlace()
{
    LogCapture log;
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0)));
    const TimestampType start = m_clock.now();
    run.start(start);
    run.ride(start, 100.0);
    run.race->addPacer(200);
    for (int i = 1; i <= 20; ++i) {
        run.race->setSimulationTime(secondsAfter(start, i * 0.25));
        run.tick();
    }
    const double before = run.updateOf(Competitor::coachPacerId)->position.distance();
    QVERIFY(before > 110.0);

    // No new simulation time is sent with the change, so the pacer has no time to ride in and must
    // be published at exactly the same distance with its new name and power.
    run.race->updatePacerPower(220);
    run.tick();
    const auto pacer = run.updateOf(Competitor::coachPacerId);
    QCOMPARE(pacer->competitor.name(), QString("Coach 220W"));
    QCOMPARE(pacer->competitor.power(), 220);
    QCOMPARE(pacer->position.distance(), before);
    QVERIFY(run.listedAsUpdated());
    QVERIFY(run.removed.empty());
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "Recalculating pacer"));

    // Without a pacer a power change brings none into the race.
    run.race->removePacer();
    run.race->updatePacerPower(225);
    run.tick();
    QVERIFY(!run.updateOf(Competitor::coachPacerId));
    QVERIFY(run.listedAsUpdated());
    // The rider is still published, which proves that a round took place and that the pacer is
    // really absent from it.
    QVERIFY(!run.updates.empty());
}

void RaceTest::pacerPowerFollowsTheSlope_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("power");

    // The base power of 200 W changes by slope times factor in percent: 4 x 5 is 20 %, so 240 W. A
    // factor of 5.9 counts as 5; in full it would give about 247 W. The descent gives -3 x 5, so
    // 170 W, and a factor of -2 uphill gives -8 %, so 184 W.
    QTest::newRow("4 % up, factor 5") << 5.0 << 500.0 << 240;
    QTest::newRow("factor truncated") << 5.9 << 500.0 << 240;
    QTest::newRow("3 % down") << 5.0 << 1500.0 << 170;
    QTest::newRow("flat again") << 5.0 << 2500.0 << 200;
    QTest::newRow("factor 0 rides the base power") << 0.0 << 500.0 << 200;
    QTest::newRow("negative factor") << -2.0 << 500.0 << 184;
}

void RaceTest::pacerPowerFollowsTheSlope()
{
    QFETCH(double, factor);
    QFETCH(double, distance);
    QFETCH(int, power);

    RaceRun run(m_clock, rideOn(hillyRoute()), UserSimulationSettings().withPacerSlopePowerFactor(factor));
    const TimestampType start = m_clock.now();
    run.start(start);
    // The pacer starts where the rider is, so this distance picks the slope: 500 m lies on the
    // climb, 1500 m on the descent and 2500 m on the flat.
    run.ride(start, distance);
    run.race->addPacer(200);
    run.tick();

    const auto pacer = run.updateOf(Competitor::coachPacerId);
    QVERIFY(pacer);
    QCOMPARE(pacer->competitor.power(), power);
    QCOMPARE(pacer->position.power(), power);
    // The name keeps the power the rider chose.
    QCOMPARE(pacer->competitor.name(), QString("Coach 200W"));
}

void RaceTest::pacerRemoval()
{
    LogCapture log;
    RaceRun run(m_clock, rideOn(racefixture::straightRoute(5000.0)));
    run.start(m_clock.now());

    run.race->removePacer();
    // Nothing here depends on the clock, so waiting for the queued call is enough and no round of
    // positions is needed.
    run.sync();
    QCOMPARE(run.removed.size(), std::size_t(1));
    // Removing a pacer that is not there is still announced, with a competitor that has no type.
    // Receivers of competitorRemoved must be able to take one.
    QVERIFY(!run.removed[0].hasType());

    run.race->addPacer(200);
    run.tick();
    QVERIFY(run.updateOf(Competitor::coachPacerId));
    run.race->removePacer();
    run.tick();
    QVERIFY(!run.updateOf(Competitor::coachPacerId));
    QCOMPARE(run.removed.size(), std::size_t(2));
    QCOMPARE(run.removed[1].name(), QString("Coach 200W"));
    QVERIFY(run.removed[1].isCoach());
    // The message is logged for both calls, including the one that found no pacer.
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ride", "Removing pacer from race"), 2);
}

void RaceTest::pacerAtTheRouteEnd_data()
{
    QTest::addColumn<bool>("lapRide");
    QTest::newRow("point to point stops") << false;
    QTest::newRow("lap ride wraps") << true;
}

void RaceTest::pacerAtTheRouteEnd()
{
    QFETCH(bool, lapRide);

    // The course reaches beyond the route, so the finish never hides the pacer.
    const RealLifeVideo route = racefixture::straightRoute(1000.0);
    RaceRun run(m_clock, rideOn(route, Course::part(0.0, 2000.0), lapRide));
    const TimestampType start = m_clock.now();
    run.start(start);
    // 40 m before the end of the route at 12 m/s, the line is a little over three seconds away,
    // well within the ten simulated seconds of the loop.
    run.ride(start, 960.0, 12.0);
    run.race->addPacer(400);

    std::vector<double> distances;
    for (int i = 1; i <= 40; ++i) {
        run.race->setSimulationTime(secondsAfter(start, i * 0.25));
        run.tick();
        const auto pacer = run.updateOf(Competitor::coachPacerId);
        QVERIFY(pacer);
        distances.push_back(pacer->position.distance());
    }

    if (lapRide) {
        // Over the line it goes on from the start of the next lap.
        const auto wrap = std::adjacent_find(distances.begin(), distances.end(),
                                             [](double a, double b) { return b < a; });
        QVERIFY(wrap != distances.end());
        // At about 12 m/s a step of 0.25 s is some 3 m long, so the last position before the line
        // and the first after it must both lie close to it.
        QVERIFY(*wrap > 990.0);
        QVERIFY(*std::next(wrap) < 20.0);
        QVERIFY(distances.back() > 50.0 && distances.back() < 1000.0);
    } else {
        QVERIFY(std::is_sorted(distances.begin(), distances.end()));
        QVERIFY(distances.back() >= 1000.0);
        // The pacer may pass the end by part of a step before it stops, so a small overshoot is
        // allowed.
        QVERIFY(distances.back() < 1010.0);
        // Ten seconds on it has not moved.
        QCOMPARE(distances[distances.size() - 1], distances[distances.size() - 11]);
    }
}

void RaceTest::lapRideRacesAgainstTheFastestLap()
{
    const RealLifeVideo route = racefixture::straightRoute(1000.0);
    // The point-to-point run is the counter-check: with the same ride it must produce no
    // fastest-lap pacer at all.
    for (bool lapRide : {false, true}) {
        RaceRun run(m_clock, rideOn(route, Course(), lapRide));
        const TimestampType start = m_clock.now();
        run.start(start);
        std::vector<Competitor> pacers;
        // Two laps at 50 m/s, a position every second.
        for (int i = 0; i <= 45; ++i) {
            // A lap of 1000 m takes 20 s, so the distance falls back to 0 at i = 20 and i = 40.
            // The ride ends at 250 m of the third lap, with two laps complete.
            run.ride(secondsAfter(start, i), std::fmod(50.0 * i, 1000.0), 50.0);
            run.tick(1000);
            // Collected after every tick, because the next one empties the list and the pacer need
            // not be there from the beginning.
            for (const auto& update : run.updates) {
                if (update.competitor.id() == Competitor::fastestLapPacerId)
                    pacers.push_back(update.competitor);
            }
        }
        if (!lapRide) {
            QVERIFY(pacers.empty());
            continue;
        }
        QVERIFY(!pacers.empty());
        QCOMPARE(pacers.front().name(), QString("Fastest lap"));
        QVERIFY(pacers.front().isFastestLapPacer());
        QCOMPARE(pacers.front().colour(), QColor("orangered"));
        QCOMPARE(pacers.front().weight(), 75.0);
    }
}

// Needs no display, as it sets up a QCoreApplication only; that is what the posted events rely on.
// The moc output has to be included below because classes with Q_OBJECT are defined in this source
// file.
QTEST_GUILESS_MAIN(RaceTest)
#include "tst_race.moc"
