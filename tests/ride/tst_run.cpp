/*
 * Takes a Run through start, riding, workout, stop and save, and checks what reaches the trainer,
 * the log and the stored rides. RunRig supplies the clock, the trainer link, the account and the
 * end dialog, and its journal collects the commands sent to the trainer. A typical test makes the
 * run, brings it to RIDING, lets the rig ride some seconds and empties the journal before the step
 * under test. To stop a run, a test first sets the dialog's result and then calls handleStopRun.
 * The run works on objects of the rig, so it has to be destroyed before the rig.
 */
#include "ride/run.h"

#include "core/errorreporting.h"
#include "model/ridesampler.h"
#include "ride/actuators.h"
#include "ride/pointofinterestmanager.h"
#include "ride/workoutplayer.h"
#include "tests/ride/runrig.h"
#include "tests/support/generatedroute.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using velorin::model::Interval;
using velorin::model::PointOfInterest;
using velorin::model::SimulationState;
using velorin::ride::ActuatorMode;
using velorin::ride::EndRunDialog;
using velorin::test::RunRig;
using Result = EndRunDialog::Result;

namespace {

// The log events written, each with the number of log lines written before it.
struct LoggedEvent {
    QJsonObject event;
    qsizetype linesBefore;
};
// Global because the sink that fills it is added once for the whole test program, while the rig is
// new for each test.
std::vector<LoggedEvent> loggedEvents;
// Points into the rig of the running test. It is null between tests, and the sink then notes 0
// lines.
velorin::test::LogCapture* currentLog = nullptr;

const QString rideCategory = QStringLiteral("velorinox.ride");

RideStartModel plainRide(const RealLifeVideo& route = velorin::test::generatedRollingRoute(10000))
{
    return RideStartModel(route, {}, {}, false, 0, false);
}

// 10 s at 215.9 W, then 10 s on a 3.5 % slope.
velorin::model::Workout twoStepWorkout()
{
    // The two steps last 20 s together. The tests on the end of the workout and on the capped
    // seconds count on that length.
    return velorin::model::Workout::ownWorkout(QStringLiteral("Two steps"), {}, {}, {},
        { Interval::steadyPower(10, 215.9, 0, 0), Interval::slopeInterval(10, 3.5, 0) });
}

RideStartModel workoutRide()
{
    return RideStartModel(velorin::test::generatedRollingRoute(10000), {}, {}, false, twoStepWorkout());
}

// Keeps the order of the journal, so last() on the result is the latest command of its kind.
QStringList linesStartingWith(const QStringList& journal, const QString& start)
{
    QStringList lines;
    for (const QString& line : journal) {
        if (line.startsWith(start))
            lines.append(line);
    }
    return lines;
}

} // namespace

class RunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void partsAreMadeInTeardownOrder_data();
    void partsAreMadeInTeardownOrder();
    void routeDrivesTheTrainerWithoutWorkout();
    void workoutDrivesTheTrainer();
    void workoutTargetsBeyondAnyRiderAreHeld_data();
    void workoutTargetsBeyondAnyRiderAreHeld();
    void workoutEndRebuildsTheConfigurationOnce();
    void pointsOfInterestOnlyWhenEnabled_data();
    void pointsOfInterestOnlyWhenEnabled();
    void autoSaveGoesOnlyWithTheSavedOrDiscardedRide_data();
    void autoSaveGoesOnlyWithTheSavedOrDiscardedRide();
    void stopRunActsOnTheRidersChoice_data();
    void stopRunActsOnTheRidersChoice();
    void workoutSecondsAreCapped_data();
    void workoutSecondsAreCapped();
    void rideEndedEventNamesTheRide_data();
    void rideEndedEventNamesTheRide();
    void backgroundSaveOutlivesTheRun();
    void ridePartStartsWithTheRide();
    void aSilentPowerMeterIsAGapInTheRecording();

private:
    // The run belongs to m_run, so the returned pointer is valid until the next call or cleanup().
    Run* makeRun(const RideStartModel& startModel);
    // Video ready and pedalling until the ride runs.
    void startRiding();

    std::unique_ptr<RunRig> m_rig;
    std::unique_ptr<Run> m_run;
};

void RunTest::initTestCase()
{
    // Added once, not in init(), as a second sink would record each event twice.
    velorin::util::addLogEntrySink(1, [](const QJsonObject& event) {
        // Notes how many log lines exist at the moment of the event. A test can then tell which
        // lines came before it, although events and lines are kept in separate lists.
        loggedEvents.push_back({ event, currentLog ? currentLog->entries().size() : 0 });
    });
}

void RunTest::init()
{
    m_rig = std::make_unique<RunRig>();
    currentLog = &m_rig->logs;
    // The list outlives the rig, so events of the test before have to be dropped here.
    loggedEvents.clear();
}

void RunTest::cleanup()
{
    // The run goes first because it was given the rig's link, dialog and clock. The log pointer is
    // still set at that moment, so an event written while the run is destroyed can be counted
    // against the log.
    m_run.reset();
    currentLog = nullptr;
    m_rig.reset();
}

Run* RunTest::makeRun(const RideStartModel& startModel)
{
    m_run = std::make_unique<Run>(
        &m_rig->antLink, nullptr, m_rig->services(), startModel, m_rig->dialog, nullptr, m_rig->clock);
    return m_run.get();
}

void RunTest::startRiding()
{
    // The ride needs both a ready video and a pedalling rider to begin. The two seconds ridden
    // here belong to the ride, so the times in the tests start from 2 s: a further ride(10) ends
    // at about 12 s.
    m_run->simulation()->setVideoReady();
    m_rig->ride(2);
    QCOMPARE(m_run->simulation()->simulationState(), SimulationState::RIDING);
}

void RunTest::partsAreMadeInTeardownOrder_data()
{
    QTest::addColumn<bool>("withWorkout");
    QTest::newRow("plain ride") << false;
    QTest::newRow("workout") << true;
}

void RunTest::partsAreMadeInTeardownOrder()
{
    QFETCH(bool, withWorkout);
    makeRun(withWorkout ? workoutRide() : plainRide());
    // The object tree destroys them in this order once the run itself has gone.
    QStringList made;
    for (const QObject* child : m_run->children())
        made.append(QString::fromLatin1(child->metaObject()->className()));
    QStringList expected { "velorin::ride::PointOfInterestManager", "Cyclist", "velorin::model::Simulation",
        "velorin::ride::Sensors", "velorin::ride::Actuators", "velorin::model::RideSampler" };
    if (withWorkout)
        expected << "velorin::ride::WorkoutPlayer"
                 << "velorin::ride::WorkoutAutoPauseHandler";
    // The whole list is compared, so a child object added to Run makes this fail until its place
    // in the order is decided.
    QCOMPARE(made, expected);
}

void RunTest::routeDrivesTheTrainerWithoutWorkout()
{
    makeRun(plainRide());
    QVERIFY(!m_run->workoutPlayer());
    startRiding();
    // Drops what the start has sent, so the lines found below come from riding the route.
    m_rig->takeJournal();
    // The first kilometre change of the route's slope and the gravel from 2.5 km.
    for (int i = 0; i < 60 && m_rig->journal.filter(QStringLiteral("ant surface")).isEmpty(); ++i)
        m_rig->ride(10, 400);
    // The loop above rides in blocks of 10 s at 400 W, up to 60 of them, and ends with the first
    // block that brings a surface command. It does not empty the journal, so the slope commands on
    // the way to the gravel are still in it.
    const QStringList journal = m_rig->takeJournal();
    QVERIFY2(!linesStartingWith(journal, QStringLiteral("ant slope 1700 ")).isEmpty(), qPrintable(journal.join('\n')));
    QCOMPARE(linesStartingWith(journal, QStringLiteral("ant surface 1700 ")).size(), 1);
    QVERIFY(linesStartingWith(journal, QStringLiteral("ant power")).isEmpty());
    QCOMPARE(m_run->actuators()->mode(), ActuatorMode::SIM);
}

void RunTest::workoutDrivesTheTrainer()
{
    makeRun(workoutRide());
    QVERIFY(m_run->workoutPlayer());
    // Emptied before the ride starts, not after, so that a route gradient sent during the start
    // would be noticed too.
    m_rig->takeJournal();
    startRiding();
    m_rig->ride(5);
    QStringList journal = m_rig->takeJournal();
    // The workout's power target (the player gives whole watts); no route gradient at all.
    QCOMPARE(linesStartingWith(journal, QStringLiteral("ant power")).last(), QStringLiteral("ant power 1700 216"));
    QVERIFY2(linesStartingWith(journal, QStringLiteral("ant slope")).isEmpty(), qPrintable(journal.join('\n')));
    QCOMPARE(m_run->actuators()->mode(), ActuatorMode::ERG);
    // A target between two watts is cut, not rounded.
    emit m_run->workoutPlayer()->targetEffortChanged(Interval::Effort { 0, 215.9, 0 });
    // The signal was emitted by hand and so went past the player, which had made 216 of the same
    // 215.9. What receives the signal cuts the value to 215.
    QCOMPARE(linesStartingWith(m_rig->takeJournal(), QStringLiteral("ant power")).last(),
        QStringLiteral("ant power 1700 215"));

    // 2 + 5 + 8 s makes about 15 s, which is inside the second step, from 10 s to 20 s.
    m_rig->ride(8);
    journal = m_rig->takeJournal();
    const QStringList slopes = linesStartingWith(journal, QStringLiteral("ant slope"));
    // Switching back to SIM resends the trainer's last slope before the interval's own.
    QVERIFY(!slopes.isEmpty());
    QVERIFY2(slopes.last().startsWith(QStringLiteral("ant slope 1700 3.5 ")), qPrintable(slopes.join('\n')));
    QCOMPARE(m_run->actuators()->mode(), ActuatorMode::SIM);
}

void RunTest::workoutTargetsBeyondAnyRiderAreHeld_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("sent");
    QTest::newRow("a rider's") << 300.0 << QStringLiteral("ant power 1700 300");
    // The limit itself still passes unchanged. The next rows go beyond it and have to end at it.
    QTest::newRow("the highest a power meter is taken at") << 2048.0 << QStringLiteral("ant power 1700 2048");
    // A workout file asks for what it likes: no trainer is asked for more than any rider
    // gives, and a number beyond an int is no number of watts.
    QTest::newRow("more") << 5000.0 << QStringLiteral("ant power 1700 2048");
    // Converting a double that does not fit to int is undefined in C++, so the value has to be
    // limited before it is converted.
    QTest::newRow("beyond an int") << 1e308 << QStringLiteral("ant power 1700 2048");
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QStringLiteral("ant power 1700 2048");
    QTest::newRow("below nothing") << -1e308 << QStringLiteral("ant power 1700 0");
    // Every ordered comparison with NaN is false, so a limit made of two comparisons can let it
    // through. It has to end as 0 W.
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("ant power 1700 0");
}

void RunTest::workoutTargetsBeyondAnyRiderAreHeld()
{
    QFETCH(double, target);
    QFETCH(QString, sent);
    makeRun(workoutRide());
    startRiding();
    // About 7 s into the ride the first step still runs, so the trainer is on a power target when
    // the test value comes.
    m_rig->ride(5);
    m_rig->takeJournal();
    emit m_run->workoutPlayer()->targetEffortChanged(Interval::Effort{0, target, 0});
    const QStringList powers = linesStartingWith(m_rig->takeJournal(), QStringLiteral("ant power"));
    QVERIFY(!powers.isEmpty());
    QCOMPARE(powers.last(), sent);
}

void RunTest::workoutEndRebuildsTheConfigurationOnce()
{
    makeRun(workoutRide());
    QVERIFY(m_run->simulation()->config().hasWorkout);
    // With a workout the warm-up is skipped at first. This flag later shows whether the
    // configuration was built again.
    QVERIFY(m_run->simulation()->config().skipWarmingUp);
    startRiding();
    // About 12 s have passed: the first step is over but the workout is not, so the configuration
    // must not have changed.
    m_rig->ride(10);
    QVERIFY(m_run->simulation()->config().hasWorkout);
    // The rebuilt configuration reads the settings as they are when the workout ends...
    m_rig->account->settings().setWarmingUpEnabled(true);
    // About 24 s have passed, beyond the 20 s of the workout. The rebuild now reads the warm-up as
    // enabled, which turns skipWarmingUp to false.
    m_rig->ride(12);
    QVERIFY(m_run->workoutPlayer()->finished());
    QVERIFY(!m_run->simulation()->config().hasWorkout);
    QVERIFY(!m_run->simulation()->config().skipWarmingUp);
    // ...and only then.
    m_rig->account->settings().setWarmingUpEnabled(false);
    m_rig->ride(5);
    // Reports the end a second time while the warm-up setting is off. Another rebuild would read
    // that setting and turn skipWarmingUp back to true.
    emit m_run->workoutPlayer()->finishedChanged(true);
    QVERIFY(!m_run->simulation()->config().skipWarmingUp);
}

void RunTest::pointsOfInterestOnlyWhenEnabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void RunTest::pointsOfInterestOnlyWhenEnabled()
{
    QFETCH(bool, enabled);
    const RealLifeVideo route = velorin::test::generatedRollingRoute(10000);
    const QString poiPath = QStringLiteral("/api/ride/%1/poi").arg(route.id());
    // The point lies 20 m into the route, so a ride of about 30 s goes past it.
    const QJsonObject point { { QStringLiteral("type"), QStringLiteral("geographical") },
        { QStringLiteral("meterMarker"), 20 }, { QStringLiteral("name"), QStringLiteral("Old mill") },
        { QStringLiteral("description"), QString() }, { QStringLiteral("duration"), 8 } };
    m_rig->account->api().route("GET", poiPath,
        velorin::test::HttpReply::json(QJsonDocument(QJsonObject { { QStringLiteral("poi"), QJsonArray { point } } })));
    // The reply and the setting are both in place before the run is made, because an enabled run
    // asks for the points on its own.
    m_rig->account->settings().setPoiEnabled(enabled);
    makeRun(plainRide(route));
    QSignalSpy shown(m_run.get(), &Run::newPoiMessage);
    // The reply arrives through the event loop in real time, which the rig's clock does not move.
    // Riding off before it is there could pass the 20 m mark without a message.
    if (enabled)
        QTRY_COMPARE_WITH_TIMEOUT(m_run->pointOfInterestManager()->pointsOfInterest().size(), std::size_t(1), 5000);
    startRiding();
    m_rig->ride(30);
    // Shows that the marker was passed in both rows, so a missing message in the disabled row is
    // not due to a ride that was too short.
    QVERIFY(m_run->simulation()->cyclist().distanceOnTrack() > 100.0);
    QCOMPARE(shown.size(), enabled ? 1 : 0);
    if (enabled)
        QCOMPARE(shown.first().first().value<PointOfInterest>().title(), QStringLiteral("Old mill"));
    // When the points are disabled, not even the request may be sent.
    QCOMPARE(m_rig->account->api().requests().size(), enabled ? 1 : 0);
}

void RunTest::autoSaveGoesOnlyWithTheSavedOrDiscardedRide_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("saveLandsAfterTheRun");
    QTest::addColumn<bool>("kept");
    QTest::newRow("saved") << int(Result::SAVE) << false << false << false;
    // The run is destroyed while the saver still works, so the auto-save file has to go without
    // the run's help.
    QTest::newRow("saved after the run went") << int(Result::SAVE) << false << true << false;
    QTest::newRow("discarded") << int(Result::DISCARD) << false << false << false;
    QTest::newRow("save failed") << int(Result::SAVE) << true << false << true;
    // -1 is no dialog result. The run is then destroyed without being stopped, and its auto-save
    // file has to stay for recovery.
    QTest::newRow("never ended") << -1 << false << false << true;
}

void RunTest::autoSaveGoesOnlyWithTheSavedOrDiscardedRide()
{
    QFETCH(int, result);
    QFETCH(bool, saveFails);
    QFETCH(bool, saveLandsAfterTheRun);
    QFETCH(bool, kept);
    if (saveFails) {
        // A file where the rides folder should be: the ride's file cannot be written.
        const QString blocked = m_rig->environment.writeFile(QStringLiteral("blocked"), "x");
        // A folder cannot be made below a plain file, so writing the ride fails without any need
        // for special permissions.
        m_rig->account->settings().setTcxSaveFolder(blocked + QStringLiteral("/Rides"));
    }
    makeRun(plainRide());
    startRiding();
    m_rig->ride(10);
    QVERIFY(m_rig->autoSave->hasAutoSaveFile());

    if (result >= 0) {
        m_rig->dialog.result = Result(result);
        QVERIFY(m_run->handleStopRun(nullptr));
    }
    // The saver deletes itself when it is done, so it is watched through a QPointer. The pointer
    // may also be null from the start, as in the row where no dialog is shown.
    QPointer<velorin::util::RideSaver> saver = m_rig->dialog.lastSaver;
    if (saver && !saveLandsAfterTheRun) {
        // Both spies are connected before wait() runs the event loop. Connected later, they could
        // miss a signal that had already come.
        QSignalSpy localSaveFailed(saver, &velorin::util::RideSaver::localSaveFailed);
        QSignalSpy localSaveFinished(saver, &velorin::util::RideSaver::localSaveFinished);
        QVERIFY((saveFails ? localSaveFailed : localSaveFinished).wait(10000));
    }
    m_run.reset();
    // The run is gone here, and the saver still has to finish its work and delete itself before
    // the files are checked.
    if (saver)
        QTRY_VERIFY_WITH_TIMEOUT(saver.isNull(), 10000);

    QCOMPARE(m_rig->autoSave->hasAutoSaveFile(), kept);
    // The next start finds the ride for recovery.
    velorin::ride::ActivityAutoSaveManager nextStart(QFileInfo(m_rig->dataFolder()), nullptr, m_rig->clock);
    QCOMPARE(nextStart.leftOverFiles().size(), kept ? 1 : 0);
    // About 12 s were ridden, so at least 10 samples show that the file holds the ride and not
    // just an empty start.
    if (kept)
        QVERIFY(nextStart.readAutoSaveFile().allSamples().size() >= 10);
}

void RunTest::stopRunActsOnTheRidersChoice_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<SimulationState>("state");
    QTest::newRow("cancel") << int(Result::CANCEL) << false << SimulationState::RIDING;
    QTest::newRow("continue") << int(Result::CONTINUE) << false << SimulationState::RIDING;
    QTest::newRow("skip to the cool-down")
        << int(Result::SKIP_TO_COOLING_DOWN) << false << SimulationState::WAITING_FOR_COOLING_DOWN;
    // Ending the run leaves the simulation in RIDING. Of the five choices, skipping to the
    // cool-down is the one that changes its state.
    QTest::newRow("save") << int(Result::SAVE) << true << SimulationState::RIDING;
    QTest::newRow("discard") << int(Result::DISCARD) << true << SimulationState::RIDING;
}

void RunTest::stopRunActsOnTheRidersChoice()
{
    QFETCH(int, result);
    QFETCH(bool, ended);
    QFETCH(SimulationState, state);
    makeRun(plainRide());
    startRiding();
    m_rig->ride(3);
    m_rig->takeJournal();
    // Lines and events from the start are dropped, so the counts below concern the stop alone.
    m_rig->logs.clear();
    loggedEvents.clear();

    QStringList journalWhenStopped;
    // Copies the journal at the moment the signal comes. A look after handleStopRun returned could
    // not tell whether the trainer was released before or after it.
    connect(m_run.get(), &Run::stopped, this, [&]() { journalWhenStopped = m_rig->journal; });
    int committed = 0;
    m_rig->dialog.result = Result(result);
    // The callback belongs to a saved ride: it is counted once for SAVE and not at all for the
    // other choices, including DISCARD. The return value tells whether the run has ended.
    QCOMPARE(m_run->handleStopRun(nullptr, [&committed]() { ++committed; }), ended);

    QCOMPARE(m_run->simulation()->simulationState(), state);
    const EndRunDialog::Inputs& shown = m_rig->dialog.shownInputs.back();
    QCOMPARE(shown.ridePhase, 1);
    QVERIFY(shown.totalRideTimeMs >= 3000);
    QCOMPARE(shown.sensorConfigurationGroup.name(), QStringLiteral("Trainer"));
    QCOMPARE(committed, result == int(Result::SAVE) ? 1 : 0);

    const QStringList teardown = m_rig->logs.messages(rideCategory).filter(QStringLiteral("RIDE TEARDOWN: "));
    // When the rider stays on the ride, nothing may be torn down, no event may be written and
    // stopped must not be emitted.
    if (!ended) {
        QVERIFY(journalWhenStopped.isEmpty());
        QVERIFY(teardown.isEmpty());
        QVERIFY(loggedEvents.empty());
        return;
    }
    // The trainer is let go before anyone hears that the run stopped.
    QVERIFY2(journalWhenStopped.contains(QStringLiteral("ant unpair 1700")), qPrintable(journalWhenStopped.join('\n')));
    QCOMPARE(teardown.size(), 3);
    QVERIFY(teardown[1].contains(QRegularExpression(QStringLiteral("^RIDE TEARDOWN: actuators stopped in \\d+ ms"))));
    QCOMPARE(loggedEvents.size(), std::size_t(1));
    const QString message = loggedEvents.front().event.value(QStringLiteral("logEntry")).toString();
    QVERIFY2(
        message.contains(result == int(Result::SAVE) ? QStringLiteral(", saved, ") : QStringLiteral(", discarded, ")),
        qPrintable(message));
    // The ride's end is told before the teardown starts.
    const QList<velorin::test::LogCapture::Entry> lines = m_rig->logs.entries();
    for (qsizetype i = 0; i < loggedEvents.front().linesBefore; ++i)
        QVERIFY(!lines[i].message.startsWith(QStringLiteral("RIDE TEARDOWN")));
}

void RunTest::workoutSecondsAreCapped_data()
{
    QTest::addColumn<bool>("withWorkout");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("expected");
    QTest::newRow("no workout") << false << 12 << 0;
    QTest::newRow("inside the workout") << true << 12 << 12;
    // 30 s are ridden but the workout ends at 20 s, so the seconds shown stop there.
    QTest::newRow("beyond its end") << true << 30 << 20;
}

void RunTest::workoutSecondsAreCapped()
{
    QFETCH(bool, withWorkout);
    QFETCH(int, seconds);
    QFETCH(int, expected);
    makeRun(withWorkout ? workoutRide() : plainRide());
    // Done by hand with a single second of riding, as startRiding() would use up two seconds of
    // the workout before the count starts.
    m_run->simulation()->setVideoReady();
    m_rig->ride(1);
    QCOMPARE(m_run->simulation()->simulationState(), SimulationState::RIDING);
    m_rig->ride(seconds);
    // The test wants the dialog to be shown, as that is where the seconds appear. CONTINUE leaves
    // the run going. The row with 12 s may be off by one because of the second ridden at the
    // start, while 0 and 20 have to match exactly.
    m_rig->dialog.result = Result::CONTINUE;
    m_run->handleStopRun(nullptr);
    // The workout clock is read in whole seconds as the ride's time passes them.
    QVERIFY2(qAbs(m_rig->dialog.shownWorkoutSeconds.last() - expected) <= (expected == 12 ? 1 : 0),
        qPrintable(QString::number(m_rig->dialog.shownWorkoutSeconds.last())));
}

void RunTest::rideEndedEventNamesTheRide_data()
{
    QTest::addColumn<int>("rideType");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("web ride, saved") << int(RideTypeWeb) << true
                                     << QStringLiteral("^Ride ended, id: 1010, saved, (\\d+\\.\\d) km, 0:00:(\\d\\d)$");
    QTest::newRow("local ride, discarded")
        << int(RideTypeGpx) << false
        << QStringLiteral("^Local ride ended, Col %1, discarded, (\\d+\\.\\d) km, 0:00:(\\d\\d)$");
}

// The event names a web ride by its id and a local ride by its name. The name "Col %1" looks like
// a place marker of QString::arg: if it were put into the text first, a later arg() would replace
// its %1 with the distance or the time.
void RunTest::rideEndedEventNamesTheRide()
{
    QFETCH(int, rideType);
    QFETCH(bool, saved);
    QFETCH(QString, pattern);
    // A name with a place marker of its own must come through as it is.
    makeRun(plainRide(velorin::test::generatedRollingRoute(10000, QStringLiteral("Col %1"), rideType)));
    startRiding();
    // With the start this makes about 22 s. The patterns fix the hours and minutes at zero, so the
    // ride has to stay below a minute.
    m_rig->ride(20);
    loggedEvents.clear();
    m_run->logRideEnded(saved);
    QCOMPARE(loggedEvents.size(), std::size_t(1));
    const QJsonObject event = loggedEvents.front().event;
    const QRegularExpressionMatch match
        = QRegularExpression(pattern).match(event.value(QStringLiteral("logEntry")).toString());
    QVERIFY2(match.hasMatch(), qPrintable(event.value(QStringLiteral("logEntry")).toString()));
    const double km = m_run->rideSampler()->activityFile().totalDistance() / 1000.0;
    // Makes sure that there is a distance to compare, as a ride of 0.0 km would match without
    // proving anything.
    QVERIFY(km > 0.1);
    // The distance is rounded to one decimal, so 0.16 km is written as 0.2. The time below is cut
    // to whole seconds instead.
    QCOMPARE(match.captured(1).toDouble(), std::round(km * 10.0) / 10.0);
    QCOMPARE(
        match.captured(2).toInt(), int(velorin::util::time::toMilliseconds(m_run->simulation()->rideTime()) / 1000));
    // The id is sent as a field of its own in both rows, although the text for the local ride does
    // not contain it.
    QCOMPARE(event.value(QStringLiteral("rideID")).toInt(), 1010);
}

void RunTest::backgroundSaveOutlivesTheRun()
{
    const RideStartModel startModel = plainRide();
    makeRun(startModel);
    startRiding();
    m_rig->ride(10);

    // Becomes the parent of the saver. With the run as its parent, the saver would be destroyed
    // together with the run before its work was done.
    QObject owner;
    QPointer<velorin::util::RideSaver> saver;
    // -1 means that the signal has not come. The slot puts the number of stored rides here, so 0
    // also proves that it ran.
    int rowsWhenCreated = -1;
    connect(m_run.get(), &Run::activitySaverCreated, this, [&](velorin::util::RideSaver* created) {
        saver = created;
        rowsWhenCreated = m_rig->savedRides(startModel.realLifeVideo());
        QCOMPARE(created->parent(), &owner);
    });
    m_run->saveActivityInBackground(&owner);
    QVERIFY(saver);
    // The signal comes before the ride is stored, while one row exists once the call has returned.
    // A listener can therefore connect to the saver before there is a stored ride.
    QCOMPARE(rowsWhenCreated, 0);
    QCOMPARE(m_rig->savedRides(startModel.realLifeVideo()), 1);
    QCOMPARE(m_rig->dialog.metaDataRequests.size(), std::size_t(1));
    QCOMPARE(m_rig->dialog.metaDataRequests.front(), std::make_pair(1, true));

    // The run goes at once; the saver finishes on its own and removes itself.
    m_run.reset();
    // The auto-save file still exists after the run has gone, since the ride is not safely written
    // yet. It is removed by the time the saver has finished.
    QVERIFY(m_rig->autoSave->hasAutoSaveFile());
    QTRY_VERIFY_WITH_TIMEOUT(saver.isNull(), 10000);
    QCOMPARE(owner.children().size(), 0);
    QVERIFY(!m_rig->autoSave->hasAutoSaveFile());
}

void RunTest::ridePartStartsWithTheRide()
{
    m_rig->account->settings().setWarmingUpEnabled(true);
    makeRun(plainRide());
    m_run->simulation()->setVideoReady();
    // The next call rides without power for longer than the idle timeout. The division cuts the
    // timeout to whole seconds, and the 2 s added carry the ride clearly past it.
    m_rig->ride(5);
    // The warm-up ends when the rider stops pedalling for a while.
    m_rig->ride(int(velorin::model::Simulation::idleTimeoutMs / 1000) + 2, 0);
    QCOMPARE(m_run->simulation()->simulationState(), SimulationState::WAITING_FOR_START);
    // Pedalling again is what starts the ride itself, so the samples from here on make up the ride
    // part.
    m_rig->ride(5);
    QCOMPARE(m_run->simulation()->simulationState(), SimulationState::RIDING);
    m_run->simulation()->finishRide(false);
    const ActivityFile whole = m_run->rideSampler()->activityFile();
    const ActivityFile ridePart = m_run->activityFileRidePart();
    QVERIFY(!ridePart.isEmpty());
    // The whole recording also holds the samples from before the start, so the ride part has to be
    // the shorter one.
    QVERIFY(ridePart.allSamples().size() < whole.allSamples().size());
    // The times of the ride part are counted from its own start and not from the start of the
    // recording.
    QCOMPARE(ridePart.allSamples().front().timeMs(), std::int64_t(0));
    for (const velorin::model::ActivitySample& sample : ridePart.allSamples())
        QCOMPARE(sample.type(), velorin::model::ActivitySample::RIDING);
}

// The power meter falls silent: the rider stops, and the ride's record shows no power
// from the moment the meter counts as lost until it reports again.
void RunTest::aSilentPowerMeterIsAGapInTheRecording()
{
    makeRun(plainRide());
    startRiding();
    m_rig->ride(5);
    // The clock moves on without ride(), so no power is reported for 20 s and the meter counts as
    // lost.
    m_rig->clock.advanceMs(20000);
    // For the simulation a lost meter means 0 W, so the rider slows down, while the recording
    // marks the same time with -1.
    QCOMPARE(m_run->simulation()->cyclist().power(), 0);
    m_rig->ride(5, 180);
    // The powers recorded after the ride's first sample, each run of equal ones once.
    QStringList powers;
    const auto samples = m_run->rideSampler()->activityFile().allSamples();
    // Starts at index 1 to leave the first sample out. Equal neighbours are joined, so 250, 250,
    // -1, -1, 180 would become 250, -1, 180, and the test does not depend on the number of
    // samples.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const QString power = QString::number(samples[i].power());
        if (powers.isEmpty() || powers.last() != power)
            powers.append(power);
    }
    // -1 is a gap in the data and not the same as 0 W, which would say that the rider had stopped
    // pedalling.
    QCOMPARE(powers, (QStringList{QStringLiteral("250"), QStringLiteral("-1"), QStringLiteral("180")}));
}

QTEST_GUILESS_MAIN(RunTest)
#include "tst_run.moc"
