/*
 * Drives the workout player by hand with ride times and checks what it derives from them: the
 * interval, target, remaining times, messages and signals. No real clock is involved;
 * setActivityDuration() moves the player, which takes over a time when a new whole second is
 * reached and subtracts paused spans. The player also passes its interval number and scaled FTP on
 * to its list model. The auto-pause tests add a handler with a second clock of its own, fed by
 * setSimulationTime(), and there the order in which the two clocks are moved decides which seconds
 * count as paused.
 */
#include "model/workout.h"
#include "ride/workoutautopausehandler.h"
#include "ride/workoutintervallistmodel.h"
#include "ride/workoutplayer.h"

#include <QSignalSpy>
#include <QTest>

#include <utility>

using velorin::model::Interval;
using velorin::model::Workout;
using velorin::model::WorkoutMessage;
using velorin::ride::WorkoutAutoPauseHandler;
using velorin::ride::WorkoutPlayer;
using velorin::util::time::DurationType;
using velorin::util::time::TimestampType;

namespace {

DurationType ms(qint64 milliseconds)
{
    return velorin::util::time::fromMilliseconds(milliseconds);
}

DurationType seconds(qint64 s)
{
    return ms(s * 1000);
}

// Turns durations into plain integers, so that expected values can be written as numbers and
// failures are readable.
qint64 toMs(DurationType duration)
{
    return velorin::util::time::toMilliseconds(duration);
}

Workout workoutOf(QList<Interval> intervals, QList<WorkoutMessage> messages = {})
{
    return Workout::ownWorkout(QStringLiteral("Test workout"), {}, {}, {}, std::move(intervals),
                               std::move(messages));
}

// Passes 0 as the third argument, so the watts are absolute and do not scale with the FTP or its
// multiplier.
Interval steady(qint64 durationS, double watts, int cadence = 0)
{
    return Interval::steadyPower(durationS, watts, 0, cadence);
}

// Whole values print without decimals, so 200.0 becomes "200 W" and the closing entry "slope 0".
QString effortText(const Interval::Effort& effort)
{
    return effort.isSlope ? QStringLiteral("slope %1").arg(effort.value)
                          : QStringLiteral("%1 W").arg(effort.value);
}

// Every signal of the player, in the order it came, with its value.
class SignalLog {
public:
    // The connections have no receiver object and therefore last as long as the player. The
    // lambdas point to this log, so it must exist whenever the player emits, and a copy of it
    // would receive nothing.
    explicit SignalLog(WorkoutPlayer& player)
    {
        auto add = [this](const QString& event) { events.append(event); };
        // Reads the progress from the player when the signal arrives, so the logged value is right
        // only if the player stores it before emitting.
        QObject::connect(&player, &WorkoutPlayer::workoutProgressChanged, [add, &player] {
            add(QStringLiteral("progress=%1").arg(player.workoutProgress()));
        });
        QObject::connect(&player, &WorkoutPlayer::currentMessageChanged,
                         [add](const QString& text) { add(QStringLiteral("message=") + text); });
        QObject::connect(&player, &WorkoutPlayer::ratioOfCurrentIntervalChanged,
                         [add](double ratio) { add(QStringLiteral("ratio=%1").arg(ratio)); });
        QObject::connect(&player, &WorkoutPlayer::currentIntervalNrChanged,
                         [add](int nr) { add(QStringLiteral("nr=%1").arg(nr)); });
        QObject::connect(&player, &WorkoutPlayer::targetEffortChanged,
                         [add](Interval::Effort effort) { add(QStringLiteral("target=") + effortText(effort)); });
        QObject::connect(&player, &WorkoutPlayer::currentTimeChanged,
                         [add](DurationType time) { add(QStringLiteral("time=%1").arg(toMs(time))); });
        QObject::connect(&player, &WorkoutPlayer::totalTimeToGoChanged,
                         [add](DurationType toGo) { add(QStringLiteral("total=%1").arg(toMs(toGo))); });
        QObject::connect(&player, &WorkoutPlayer::intervalTimeToGoChanged,
                         [add](DurationType toGo) { add(QStringLiteral("interval=%1").arg(toMs(toGo))); });
        // Booleans are logged as 1 or 0, hence texts such as "finished=1".
        QObject::connect(&player, &WorkoutPlayer::finishedChanged,
                         [add](bool finished) { add(QStringLiteral("finished=%1").arg(finished)); });
        QObject::connect(&player, &WorkoutPlayer::intervalChangeImminentChanged,
                         [add](bool imminent) { add(QStringLiteral("imminent=%1").arg(imminent)); });
        QObject::connect(&player, &WorkoutPlayer::pausedChanged,
                         [add](bool paused) { add(QStringLiteral("paused=%1").arg(paused)); });
        QObject::connect(&player, &WorkoutPlayer::ftpMultiplierChanged,
                         [add](double multiplier) { add(QStringLiteral("multiplier=%1").arg(multiplier)); });
    }

    // Hands over the events so far and leaves the list empty, so consecutive calls see separate
    // steps.
    QStringList take() { return std::exchange(events, {}); }

    QStringList events;
};

} // namespace

class WorkoutPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheClockOncePerWholeSecond_data();
    void readsTheClockOncePerWholeSecond();
    void followsTheIntervals_data();
    void followsTheIntervals();
    void signalsOfEachStepInOrder();
    void passesOverAFirstIntervalOfNoLength();
    void workoutWithoutLengthIsFinishedAtOnce();
    void showsMessagesWithinTheirBounds();
    void ftpMultiplierRoundsForTheListAndTruncatesForTheTarget_data();
    void ftpMultiplierRoundsForTheListAndTruncatesForTheTarget();
    void ftpMultiplierStepsStopAtZeroOnly();
    void pausedSpanDoesNotCount();
    void skippingWhilePausedMovesTheClockAtOnce_data();
    void skippingWhilePausedMovesTheClockAtOnce();
    void autoPauseLeavesTheFirstSecondsAndTheFinishAlone();
    void autoPausePausesWithoutPedallingAndResumesOnTheNextTime();
};

void WorkoutPlayerTest::readsTheClockOncePerWholeSecond_data()
{
    QTest::addColumn<QList<qint64>>("stepsMs");
    QTest::addColumn<QList<qint64>>("readMs");
    // The first time is taken over even in the middle of a second; there is no earlier one to
    // compare it with.
    QTest::newRow("first step always taken") << QList<qint64>{300} << QList<qint64>{300};
    QTest::newRow("held within a second")
        << QList<qint64>{0, 500, 999, 1000, 1700, 2000, 2999} << QList<qint64>{0, 1000, 2000};
    // Whole seconds are compared, not the time since the last reading: 2100 is read just 600 ms
    // after 1500 because second 2 has begun, while 2600 is held.
    QTest::newRow("keeps the moment the second was crossed")
        << QList<qint64>{0, 1500, 2100, 2600, 3050} << QList<qint64>{0, 1500, 2100, 3050};
    // A jump gives a single reading at 5300; the skipped seconds are not replayed.
    QTest::newRow("several seconds at once") << QList<qint64>{0, 5300, 5900} << QList<qint64>{0, 5300};
}

void WorkoutPlayerTest::readsTheClockOncePerWholeSecond()
{
    QFETCH(QList<qint64>, stepsMs);
    QFETCH(QList<qint64>, readMs);
    WorkoutPlayer player(workoutOf({steady(60, 200)}), 250);
    QList<qint64> read;
    connect(&player, &WorkoutPlayer::currentTimeChanged, this, [&read](DurationType time) { read.append(toMs(time)); });

    for (qint64 step : stepsMs)
        player.setActivityDuration(ms(step));

    QCOMPARE(read, readMs);
    // Between readings the workout time stands at the last value taken, not at the last value
    // passed in.
    QCOMPARE(toMs(player.workoutTime()), readMs.last());
}

void WorkoutPlayerTest::followsTheIntervals_data()
{
    QTest::addColumn<qint64>("atMs");
    QTest::addColumn<int>("intervalNr");
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("totalToGoMs");
    QTest::addColumn<qint64>("intervalToGoMs");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("finished");

    // 10 s at 200 W, nothing for 0 s, a 10 s ramp from 100 to 200 W at 90 rpm, 5 s at 3 %.
    QTest::newRow("start") << 0LL << 0 << "200 W" << 25000LL << 10000LL << 0.0 << false;
    QTest::newRow("inside the first") << 4000LL << 0 << "200 W" << 21000LL << 6000LL << 0.4 << false;
    // Intervals 0 and 1 both end at 10 s, so 2 is current, at the start of its ramp. An interval's
    // end already belongs to the next one.
    QTest::newRow("interval of no length passed over") << 10000LL << 2 << "100 W" << 15000LL << 10000LL << 0.0 << false;
    // 5 of 10 s are done: 100 + 0.5 * (200 - 100) = 150 W, and 25 - 15 = 10 s of the workout
    // remain.
    QTest::newRow("ramp halfway") << 15000LL << 2 << "150 W" << 10000LL << 5000LL << 0.5 << false;
    // The slope starts at 20 s, so 2 of its 5 s are done: ratio 0.4 with 3 s to go.
    QTest::newRow("slope") << 22000LL << 3 << "slope 3" << 3000LL << 3000LL << 0.4 << false;
    // The closing entry is numbered one past the last interval, here 4 for four intervals, and
    // asks for a slope of 0.
    QTest::newRow("closing entry at the end") << 25000LL << 4 << "slope 0" << 0LL << 0LL << 1.0 << true;
    QTest::newRow("closing entry long after") << 40000LL << 4 << "slope 0" << 0LL << 0LL << 1.0 << true;
}

void WorkoutPlayerTest::followsTheIntervals()
{
    QFETCH(qint64, atMs);
    QFETCH(int, intervalNr);
    QFETCH(QString, target);
    QFETCH(qint64, totalToGoMs);
    QFETCH(qint64, intervalToGoMs);
    QFETCH(double, ratio);
    QFETCH(bool, finished);
    WorkoutPlayer player(workoutOf({steady(10, 200), steady(0, 999), Interval::ramp(10, 100, 200, 0, 90),
                                    Interval::slopeInterval(5, 3.0, 0)}),
                         250);

    // The first time is always taken, so starting at 0 makes the time under test an ordinary later
    // step. In the "start" row the second call is held within the same second.
    player.setActivityDuration(ms(0));
    player.setActivityDuration(ms(atMs));

    QCOMPARE(player.currentIntervalNr(), intervalNr);
    QCOMPARE(player.intervalListModel()->currentInterval(), intervalNr);
    QCOMPARE(effortText(player.targetEffort()), target);
    QCOMPARE(player.targetEffort().cadence, intervalNr == 2 ? 90 : 0);
    QCOMPARE(toMs(player.totalDurationToGo()), totalToGoMs);
    QCOMPARE(toMs(player.intervalDurationToGo()), intervalToGoMs);
    QCOMPARE(player.ratioOfCurrentInterval(), ratio);
    QCOMPARE(player.finished(), finished);
}

void WorkoutPlayerTest::signalsOfEachStepInOrder()
{
    WorkoutPlayer player(workoutOf({steady(10, 100), steady(10, 200)}), 250);
    SignalLog log(player);

    player.setActivityDuration(ms(0));
    // Progress and interval number are still 0 and so are not reported. The other five come with
    // every reading in this test, changed or not.
    QCOMPARE(log.take(), (QStringList{"ratio=0", "target=100 W", "time=0", "total=20000", "interval=10000"}));

    player.setActivityDuration(ms(4000));
    // 4 of 20 s give progress 0.2, 4 of 10 s ratio 0.4. With 6 s left the change counts as
    // imminent; with 10 s left it did not.
    QCOMPARE(log.take(), (QStringList{"progress=0.2", "ratio=0.4", "target=100 W", "time=4000", "total=16000",
                                      "interval=6000", "imminent=1"}));

    player.setActivityDuration(ms(10000));
    // The new number comes before the new target, so a listener to the target already finds the
    // right interval.
    QCOMPARE(log.take(), (QStringList{"progress=0.5", "ratio=0", "nr=1", "target=200 W", "time=10000",
                                      "total=10000", "interval=10000", "imminent=0"}));

    player.setActivityDuration(ms(14000));
    // The end of the last interval is announced like a change between two intervals.
    QCOMPARE(log.take().last(), "imminent=1");

    player.setActivityDuration(ms(20000));
    QCOMPARE(log.take(), (QStringList{"progress=1", "ratio=1", "nr=2", "target=slope 0", "time=20000", "total=0",
                                      "interval=0", "finished=1", "imminent=0"}));

    player.setActivityDuration(ms(21000));
    // Progress runs on past the end, 21 / 20 = 1.05, while the ratio stays at 1 and the times to
    // go at 0. The finish is not reported again.
    QCOMPARE(log.take(), (QStringList{"progress=1.05", "ratio=1", "target=slope 0", "time=21000", "total=0",
                                      "interval=0"}));

    // Within a second nothing is read, so nothing is said.
    player.setActivityDuration(ms(21500));
    QCOMPARE(log.take(), QStringList{});
}

void WorkoutPlayerTest::passesOverAFirstIntervalOfNoLength()
{
    WorkoutPlayer player(workoutOf({steady(0, 300), steady(10, 200)}), 250);
    // Until the first time arrives the player stays on interval 0, even though that one has no
    // length; the step at 0 then moves it on.
    QCOMPARE(player.currentIntervalNr(), 0);
    QCOMPARE(player.intervalListModel()->currentInterval(), 0);
    QSignalSpy nrChanged(&player, &WorkoutPlayer::currentIntervalNrChanged);

    player.setActivityDuration(ms(0));

    QCOMPARE(player.currentIntervalNr(), 1);
    QCOMPARE(nrChanged.count(), 1);
    QCOMPARE(player.intervalListModel()->currentInterval(), 1);
    QCOMPARE(effortText(player.targetEffort()), "200 W");
}

void WorkoutPlayerTest::workoutWithoutLengthIsFinishedAtOnce()
{
    // One workout has no intervals, the other has two of no length, so the closing entry is 0 in
    // the first and 2 in the second.
    for (const Workout& workout : {workoutOf({}), workoutOf({steady(0, 200), steady(0, 300)})}) {
        WorkoutPlayer player(workout, 250);
        const int closingEntry = int(workout.intervals().size());
        // With a total length of 0 there is no quotient to form; progress is 1 before any time has
        // arrived.
        QCOMPARE(player.workoutProgress(), 1.0);
        QSignalSpy finished(&player, &WorkoutPlayer::finishedChanged);

        player.setActivityDuration(ms(0));
        player.setActivityDuration(ms(1000));
        player.setActivityDuration(ms(2000));

        // Three readings past the end, yet the finish is reported once.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(player.currentIntervalNr(), closingEntry);
        QCOMPARE(effortText(player.targetEffort()), "slope 0");
        QCOMPARE(player.totalDurationToGo(), DurationType::zero());
        QCOMPARE(player.intervalDurationToGo(), DurationType::zero());
        QCOMPARE(player.ratioOfCurrentInterval(), 1.0);
        QCOMPARE(player.workoutProgress(), 1.0);
        QVERIFY(!player.intervalChangeImminent());
    }
}

void WorkoutPlayerTest::showsMessagesWithinTheirBounds()
{
    // A message gives its start, its length in seconds and its text.
    WorkoutPlayer player(workoutOf({steady(30, 200)}, {{5, 5, "Spin up"}, {10, 3, "Hold"}, {20, 4, "Last"}}), 250);
    QStringList shown;
    // Notes the workout time with the text, which also shows that the player's clock has already
    // moved when the message signal comes.
    connect(&player, &WorkoutPlayer::currentMessageChanged, this,
            [&](const QString& text) { shown.append(QStringLiteral("%1:%2").arg(toMs(player.workoutTime())).arg(text)); });

    for (qint64 s = 0; s <= 30; ++s)
        player.setActivityDuration(seconds(s));

    // The start belongs to the message, the end does not: "Hold" runs from 10 to 10 + 3 = 13,
    // where an empty text clears it. "Spin up" ends just as "Hold" starts, so no empty text comes
    // between them.
    QCOMPARE(shown, (QStringList{"5000:Spin up", "10000:Hold", "13000:", "20000:Last", "24000:"}));
}

void WorkoutPlayerTest::ftpMultiplierRoundsForTheListAndTruncatesForTheTarget_data()
{
    QTest::addColumn<int>("ftp");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<int>("listFtp");
    QTest::addColumn<double>("targetWatts");
    // 233 * 1.02 = 237.66, which the list rounds to 238 and the target cuts to 237.
    QTest::newRow("rounds up for the list") << 233 << 1.02 << 238 << 237.0;
    // 201 * 0.5 = 100.5 lies exactly between two watts; the list takes 101, the target 100.
    QTest::newRow("half a watt away from zero") << 201 << 0.5 << 101 << 100.0;
    QTest::newRow("unscaled") << 200 << 1.0 << 200 << 200.0;
    QTest::newRow("zero") << 233 << 0.0 << 0 << 0.0;
}

void WorkoutPlayerTest::ftpMultiplierRoundsForTheListAndTruncatesForTheTarget()
{
    QFETCH(int, ftp);
    QFETCH(double, multiplier);
    QFETCH(int, listFtp);
    QFETCH(double, targetWatts);
    // A whole FTP: the target is the scaled FTP itself.
    WorkoutPlayer player(workoutOf({Interval::steadyPower(60, 1.0, 1, 0)}), ftp);
    QCOMPARE(player.intervalListModel()->referenceFtp(), ftp);
    // Gives the player its first time before the log is attached, so the log holds the effect of
    // the multiplier alone.
    player.setActivityDuration(ms(0));
    SignalLog log(player);

    player.setFtpMultiplier(multiplier);

    QCOMPARE(player.ftpMultiplier(), multiplier);
    QCOMPARE(player.intervalListModel()->referenceFtp(), listFtp);
    QCOMPARE(player.targetEffort().value, targetWatts);
    // The target is renewed at once, without waiting for the next time, and comes before the
    // multiplier. The unscaled row shows that an unchanged target is reported too.
    QCOMPARE(log.take(), (QStringList{QStringLiteral("target=%1 W").arg(targetWatts),
                                      QStringLiteral("multiplier=%1").arg(multiplier)}));
}

void WorkoutPlayerTest::ftpMultiplierStepsStopAtZeroOnly()
{
    WorkoutPlayer player(workoutOf({Interval::steadyPower(60, 1.0, 1, 0)}), 200);
    QSignalSpy changed(&player, &WorkoutPlayer::ftpMultiplierChanged);

    // A step is 0.02, so 200 W become 204. No time has been passed in yet, and the target follows
    // all the same.
    player.increaseFtpMultiplier();
    QCOMPARE(player.ftpMultiplier(), 1.02);
    QCOMPARE(player.targetEffort().value, 204.0);

    // 0.01 is less than one step, so the decrease must stop at 0 instead of reaching -0.01.
    player.setFtpMultiplier(0.01);
    player.decreaseFtpMultiplier();
    QCOMPARE(player.ftpMultiplier(), 0.0);
    player.decreaseFtpMultiplier();
    QCOMPARE(player.ftpMultiplier(), 0.0);
    QCOMPARE(player.targetEffort().value, 0.0);

    // There is no such stop at 5.0: 5.02 * 200 = 1004.
    player.setFtpMultiplier(5.0);
    player.increaseFtpMultiplier();
    QCOMPARE(player.ftpMultiplier(), 5.02);
    QCOMPARE(player.intervalListModel()->referenceFtp(), 1004);

    // Every call is reported, an unchanged value too.
    QCOMPARE(changed.count(), 6);
}

void WorkoutPlayerTest::pausedSpanDoesNotCount()
{
    WorkoutPlayer player(workoutOf({steady(300, 200)}), 250);
    for (qint64 s = 0; s <= 100; ++s)
        player.setActivityDuration(seconds(s));
    SignalLog log(player);

    player.setPaused(true);
    for (qint64 s = 101; s <= 130; ++s)
        player.setActivityDuration(seconds(s));
    // The thirty steps during the pause cause no signal at all.
    QCOMPARE(log.take(), QStringList{"paused=1"});
    QCOMPARE(player.workoutTime(), seconds(100));

    player.setPaused(false);
    // Repeating the state is silent, as the count of one below shows, unlike a repeated
    // multiplier.
    player.setPaused(false);
    player.setActivityDuration(seconds(131));

    QCOMPARE(log.events.first(), "paused=0");
    QCOMPARE(log.events.count(QStringLiteral("paused=0")), 1);
    // The last time before the pause was 100 and the last during it 130, so 30 s are left out: 131
    // - 30 = 101.
    QCOMPARE(player.workoutTime(), seconds(101));
    player.setActivityDuration(seconds(200));
    // The 30 s stay subtracted for the rest of the ride: 200 - 30 = 170.
    QCOMPARE(player.workoutTime(), seconds(170));
}

void WorkoutPlayerTest::skippingWhilePausedMovesTheClockAtOnce_data()
{
    QTest::addColumn<qint64>("pauseS");
    QTest::newRow("skipped at once") << qint64(0);
    // The ride time runs on while the workout stands still: the pause is no part of the skip.
    QTest::newRow("skipped after a long pause") << qint64(30);
}

void WorkoutPlayerTest::skippingWhilePausedMovesTheClockAtOnce()
{
    QFETCH(qint64, pauseS);
    WorkoutPlayer player(workoutOf({steady(20, 100), steady(20, 200), steady(20, 300)}), 250);
    player.setActivityDuration(seconds(0));
    player.setActivityDuration(seconds(5));
    player.setPaused(true);
    QSignalSpy time(&player, &WorkoutPlayer::currentTimeChanged);
    // Does not run for a pause of 0; the skip then follows directly on the pause at 5 s.
    for (qint64 s = 6; s <= 5 + pauseS; ++s)
        player.setActivityDuration(seconds(s));

    player.skipToNextInterval();
    // The skip goes to the start of the next interval, from 5 to 20 s, and the signal comes once
    // even though the player is paused.
    QCOMPARE(player.workoutTime(), seconds(20));
    QCOMPARE(player.currentIntervalNr(), 1);
    QCOMPARE(time.count(), 1);
    player.skipToNextInterval();
    QCOMPARE(player.workoutTime(), seconds(40));
    QCOMPARE(effortText(player.targetEffort()), "300 W");

    player.setPaused(false);
    // One second of ride time after the last one passed in. The workout continues from 40 to 41
    // whether the pause was 0 or 30 s long.
    player.setActivityDuration(seconds(6 + pauseS));
    QCOMPARE(player.workoutTime(), seconds(41));
}

void WorkoutPlayerTest::autoPauseLeavesTheFirstSecondsAndTheFinishAlone()
{
    const TimestampType start = velorin::util::time::timestampFromTicks(17'000'000'000'000'000);
    WorkoutPlayer player(workoutOf({steady(15, 200)}), 250);
    WorkoutAutoPauseHandler handler(&player, seconds(10));

    // Nobody pedals at all: the first 10 s of workout time are left alone.
    for (qint64 s = 0; s <= 10; ++s) {
        // The player is moved before the handler, so the handler judges the workout time of the
        // same second.
        player.setActivityDuration(seconds(s));
        handler.setSimulationTime(start + seconds(s));
        QVERIFY2(!player.paused(), qPrintable(QStringLiteral("paused at %1 s").arg(s)));
    }
    // At 10 s the player was still running; one second past the limit, without any pedalling, it
    // is paused.
    player.setActivityDuration(seconds(11));
    handler.setSimulationTime(start + seconds(11));
    QVERIFY(player.paused());

    // Pedalling again resumes it; once the workout is over, stopping does not pause it.
    handler.setPowerMeasured(180);
    for (qint64 s = 12; s <= 60; ++s) {
        // Here the handler goes first: it resumes the player before the 12 s step arrives, so that
        // step already counts. The single power reading is enough, as the 15 s workout finishes
        // before another 10 s without pedalling have passed.
        handler.setSimulationTime(start + seconds(s));
        QVERIFY2(!player.paused(), qPrintable(QStringLiteral("paused at %1 s").arg(s)));
        player.setActivityDuration(seconds(s));
    }
    QVERIFY(player.finished());
}

void WorkoutPlayerTest::autoPausePausesWithoutPedallingAndResumesOnTheNextTime()
{
    const TimestampType start = velorin::util::time::timestampFromTicks(17'000'000'000'000'000);
    WorkoutPlayer player(workoutOf({steady(600, 200)}), 250);
    WorkoutAutoPauseHandler handler(&player, seconds(10));
    QSignalSpy paused(&player, &WorkoutPlayer::pausedChanged);
    // Moves the player first, then the handler, so a pause or resume decided at second s applies
    // to the player from the next step on.
    auto at = [&](qint64 s) {
        player.setActivityDuration(seconds(s));
        handler.setSimulationTime(start + seconds(s));
    };

    for (qint64 s = 0; s <= 20; ++s) {
        at(s);
        // Sent after the time, so the last stroke belongs to second 20 and the limit is reached at
        // 20 + 10 = 30.
        handler.setCadenceMeasured(85);
    }
    for (qint64 s = 21; s <= 29; ++s) {
        at(s);
        // A dead sensor keeps sending zeros: that is no pedalling.
        handler.setPowerMeasured(0);
        handler.setCadenceMeasured(0);
    }
    QVERIFY(!player.paused());
    at(30); // the last pedal stroke came exactly the limit ago
    QVERIFY(player.paused());
    // The player had taken second 30 before the handler paused it.
    QCOMPARE(player.workoutTime(), seconds(30));

    at(31);
    handler.setPowerMeasured(150);
    // A power reading alone does not resume; the handler acts on it at its next time.
    QVERIFY(player.paused());
    at(32);
    QVERIFY(!player.paused());
    QCOMPARE(paused.count(), 2);
    at(33);
    // The player was given 31 and 32 while still paused, as the handler resumed it just after 32.
    // Those 2 s are left out: 33 - 2 = 31.
    QCOMPARE(player.workoutTime(), seconds(31));
}

QTEST_GUILESS_MAIN(WorkoutPlayerTest)
#include "tst_workoutplayer.moc"
