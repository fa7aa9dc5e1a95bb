/*
 * Drives the workout message item, the overview dial and the targets dial from a real
 * WorkoutPlayer whose ride time is set by hand. A test builds a player from a list of intervals,
 * gives it to a backend, steps the ride's duration and compares properties and emitted signals
 * with exact expectations. Two times run side by side: workout time moves through rideTo and
 * rideToSecond, beep lengths through ManualClock, so a test that needs both has to advance both.
 * Since the backends do not own their player, several tests also replace it, set it to null or
 * destroy it.
 */
#include "dadozarev/dials/workoutoverviewdialitembackend.h"
#include "dadozarev/dials/workouttargetsdialitembackend.h"
#include "dadozarev/overlays/workoutmessageitembackend.h"
#include "model/workout.h"
#include "ride/workoutplayer.h"
#include "tests/support/manualclock.h"
#include "tests/support/unithome.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::WorkoutMessageItemBackend;
using velorin::dadozarev::WorkoutOverviewDialItemBackend;
using velorin::dadozarev::WorkoutTargetsDialItemBackend;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::model::quantities::Quantity;
using velorin::ride::WorkoutPlayer;
using velorin::test::ManualClock;
using velorin::util::time::DurationType;
using velorin::util::time::ticksPerMillisecond;
using velorin::util::time::ticksPerSecond;

namespace {

Workout workoutOf(const QList<Interval>& intervals)
{
    return Workout::ownWorkout(QStringLiteral("Test workout"), {}, {}, {}, intervals);
}

// Targets given as a fraction resolve against ftp, so 0.9 with the default of 200 makes 180 W. The
// caller owns the player and can destroy it in mid-ride with reset().
std::unique_ptr<WorkoutPlayer> playerOf(const QList<Interval>& intervals, int ftp = 200)
{
    return std::make_unique<WorkoutPlayer>(workoutOf(intervals), ftp);
}

// The ride's duration reaching a moment; the player reads it once per whole second.
void rideTo(WorkoutPlayer& player, std::int64_t ticks)
{
    player.setActivityDuration(DurationType{ticks});
}

void rideToSecond(WorkoutPlayer& player, int second)
{
    rideTo(player, second * ticksPerSecond);
}

// What the message item shows and sounds, each with the manual clock's time since the start.
class MessageLog : public QObject {
public:
    // The start is taken here, so the log has to be made before the clock is advanced for its
    // stamps to count from zero. The clock is held by reference and must outlive the log.
    MessageLog(const WorkoutMessageItemBackend& backend, const ManualClock& clock)
        : m_clock(clock)
        , m_start(clock.steadyNow())
    {
        connect(&backend, &WorkoutMessageItemBackend::intervalTimeToGoChanged, this,
                [this](const QString& text) { note(QStringLiteral("text '%1'").arg(text)); });
        // Both beep entries read the property back instead of assuming a direction, so they record
        // the state the backend holds at the moment it signals.
        connect(&backend, &WorkoutMessageItemBackend::playLowBeepChanged, this,
                [this, &backend] { note(backend.playLowBeep() ? "low on" : "low off"); });
        connect(&backend, &WorkoutMessageItemBackend::playHighBeepChanged, this,
                [this, &backend] { note(backend.playHighBeep() ? "high on" : "high off"); });
    }

    // Leaves the log empty, so each comparison covers just what came since the last call.
    QStringList take() { return std::exchange(m_seen, {}); }

private:
    void note(const QString& what)
    {
        // Ticks become milliseconds, so a low beep that starts at 7 s and lasts 200 ms ends with a
        // stamp of 7200.
        const auto ms = (m_clock.steadyNow() - m_start).count() / ticksPerMillisecond;
        m_seen << QStringLiteral("%1 %2").arg(ms).arg(what);
    }

    const ManualClock& m_clock;
    DurationType m_start;
    QStringList m_seen;
};

} // namespace

// Qt Test calls the slot ending in _data first and then runs the test of the same name once for
// each row it added, with a fresh backend and player each time.
class WorkoutHudBackendsTest : public QObject {
    Q_OBJECT

private slots:
    void countdownRoundsToWholeSeconds_data();
    void countdownRoundsToWholeSeconds();
    void countdownBeepsThroughAWorkout();
    void countdownFollowsOnlyItsPlayer();
    void messageKeepsOnlyItsStyling();

    void overviewCountsIntervals();
    void overviewTimes_data();
    void overviewTimes();
    void overviewWithoutTimeToGo();

    void targetsOfTheMoment_data();
    void targetsOfTheMoment();
    void targetWattsSignalledOnChange();
    void cadenceWarning_data();
    void cadenceWarning();
};

// The column holds the time ridden, not the time left: 6.5 s into the first interval leaves 3.5 s,
// which is shown as 4.
void WorkoutHudBackendsTest::countdownRoundsToWholeSeconds_data()
{
    QTest::addColumn<qint64>("elapsedTicks");
    QTest::addColumn<QString>("text");

    // The first interval lasts 10 s, the change is imminent from 6 s to go.
    QTest::newRow("3.5 s up to 4") << qint64(65 * ticksPerSecond / 10) << "4";
    QTest::newRow("exactly 3 s") << qint64(7 * ticksPerSecond) << "3";
    QTest::newRow("2.999 s up to 3") << qint64(7 * ticksPerSecond + ticksPerMillisecond) << "3";
    // Half a millisecond short of 7 s leaves 3.0005 s. What is below a millisecond is dropped
    // before rounding up, so the text stays 3; in the next row a full millisecond is left over and
    // tips it to 4.
    QTest::newRow("under 1 ms past 3 s dropped") << qint64(7 * ticksPerSecond - ticksPerMillisecond / 2) << "3";
    QTest::newRow("1 ms past 3 s") << qint64(7 * ticksPerSecond - ticksPerMillisecond) << "4";
    // The edge belongs to the window: with exactly 6 s to go the text is there, with 7 s it is
    // empty.
    QTest::newRow("6 s, the window's edge") << qint64(4 * ticksPerSecond) << "6";
    QTest::newRow("7 s, outside the window") << qint64(3 * ticksPerSecond) << "";
}

void WorkoutHudBackendsTest::countdownRoundsToWholeSeconds()
{
    QFETCH(qint64, elapsedTicks);
    ManualClock clock;
    // A second interval follows, so the end of the first is a change of interval and not the end
    // of the workout.
    const auto player = playerOf({Interval::steadyPower(10, 200, 0, 0), Interval::steadyPower(30, 150, 0, 0)});
    WorkoutMessageItemBackend backend(nullptr, clock);
    backend.setWorkoutPlayer(player.get());
    rideTo(*player, elapsedTicks);
    QTEST(backend.intervalTimeToGo(), "text");
}

void WorkoutHudBackendsTest::countdownBeepsThroughAWorkout()
{
    ManualClock clock;
    // The middle interval is short enough to begin within the countdown of the first.
    const auto player = playerOf({Interval::steadyPower(10, 200, 0, 0), Interval::steadyPower(3, 250, 0, 0),
                                  Interval::steadyPower(10, 150, 0, 0)});
    WorkoutMessageItemBackend backend(nullptr, clock);
    // Connected before the player is set, so a signal caused by setting it would show up in the
    // log too.
    MessageLog log(backend, clock);
    backend.setWorkoutPlayer(player.get());
    QCOMPARE(backend.workoutPlayer(), player.get());
    // The ride is told its second first and the clock moves on afterwards, so second n is logged
    // at n x 1000 ms. The 200 ms low beeps and 600 ms high beeps run out inside that advance,
    // before the next second is told.
    for (int second = 0; second <= 15; ++second) {
        rideToSecond(*player, second);
        clock.advanceMs(1000);
    }
    // The player flags the change only after telling the time, so the countdown starts a
    // second late and the new interval's length shows for one second with the high beep.
    QCOMPARE(log.take(), (QStringList{
                             "5000 text '5'", "6000 text '4'",
                             "7000 text '3'", "7000 low on", "7200 low off",
                             "8000 text '2'", "8000 low on", "8200 low off",
                             "9000 text '1'", "9000 low on", "9200 low off",
                             // Up from 1 to the short interval's 3: high beep, no low one.
                             "10000 text '3'", "10000 high on", "10600 high off",
                             "11000 text '2'", "11000 low on", "11200 low off",
                             "12000 text '1'", "12000 low on", "12200 low off",
                             "13000 text '10'", "13000 high on", "13600 high off",
                             "14000 text ''",
                         }));
    // The last beep ended at 13600, so no timer may still be running on the clock.
    QCOMPARE(clock.activeTimerCount(), 0);

    // Within one second of workout time a skip can shorten the count while the high beep
    // still sounds: no low beep over it.
    const auto skipping = playerOf({Interval::steadyPower(8, 200, 0, 0), Interval::steadyPower(2, 250, 0, 0),
                                    Interval::steadyPower(1, 250, 0, 0), Interval::steadyPower(20, 150, 0, 0)});
    // The same backend and log go on with a new player, which starts again at second 0 of its own
    // workout while the clock keeps its time.
    backend.setWorkoutPlayer(skipping.get());
    // Sixteen steps before and eight here bring the clock to 24 s, hence the 24000 stamps below.
    for (int second = 0; second <= 7; ++second) {
        rideToSecond(*skipping, second);
        clock.advanceMs(1000);
    }
    // The countdown to 1 is of no interest here; dropping it leaves the log with just the new
    // interval and the skip.
    log.take();
    rideToSecond(*skipping, 8);   // 1 -> 2: a new interval began
    skipping->skipToNextInterval();   // 2 -> 1 at once
    QCOMPARE(log.take(), (QStringList{"24000 text '2'", "24000 high on", "24000 text '1'"}));
    // The high beep lasts its full 600 ms from 24000; the skip neither cuts it short nor starts it
    // anew.
    clock.advanceMs(600);
    QCOMPARE(log.take(), QStringList{"24600 high off"});
}

// Replaces the player in mid-countdown and then destroys the new one, to show that the text, the
// beeps and the player pointer follow the current player alone.
void WorkoutHudBackendsTest::countdownFollowsOnlyItsPlayer()
{
    ManualClock clock;
    const QList<Interval> intervals{Interval::steadyPower(10, 200, 0, 0), Interval::steadyPower(30, 150, 0, 0)};
    const auto first = playerOf(intervals);
    // Not const, unlike the first, because it is destroyed at the end while the backend still
    // points to it.
    auto second = playerOf(intervals);
    WorkoutMessageItemBackend backend(nullptr, clock);
    QSignalSpy texts(&backend, &WorkoutMessageItemBackend::intervalTimeToGoChanged);

    // No player: nothing to count down.
    backend.setWorkoutPlayer(nullptr);
    QCOMPARE(backend.intervalTimeToGo(), QString());
    QCOMPARE(texts.count(), 0);

    backend.setWorkoutPlayer(first.get());
    for (int second = 0; second <= 9; ++second)
        rideToSecond(*first, second);
    QCOMPARE(texts.last().first().toString(), QStringLiteral("1"));

    // The second player has been told no time yet, so the first one's "1" has to go at once and
    // cannot wait for the next second.
    backend.setWorkoutPlayer(second.get());
    QCOMPARE(backend.intervalTimeToGo(), QString());
    texts.clear();
    // Second 10 takes the old player into its next interval, the step that gives a new text and a
    // high beep when the backend listens.
    rideToSecond(*first, 10);
    rideToSecond(*first, 11);
    QCOMPARE(texts.count(), 0);
    QVERIFY(!backend.playHighBeep());

    rideToSecond(*second, 5);
    rideToSecond(*second, 6);
    QCOMPARE(backend.intervalTimeToGo(), QStringLiteral("4"));
    // The ride ends and takes its player along.
    texts.clear();
    // No one sets the player to null here: its destruction alone has to clear the pointer and the
    // text, with a single signal that carries the empty text.
    second.reset();
    QCOMPARE(backend.workoutPlayer(), nullptr);
    QCOMPARE(backend.intervalTimeToGo(), QString());
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().first().toString(), QString());
}

// Bold and italic tags pass through to the message, the image tag is cut out together with its
// source.
void WorkoutHudBackendsTest::messageKeepsOnlyItsStyling()
{
    const QList<Interval> intervals{Interval::steadyPower(60, 200, 0, 0)};
    // A message has a start and a length in seconds: the first is gone by second 12, the second is
    // up at 21, and between them the text is empty.
    const QList<velorin::model::WorkoutMessage> messages{
        {0, 10, QStringLiteral("<b>Go</b><img src=\"http://127.0.0.1:9/a.png\">")},
        {20, 10, QStringLiteral("Spin <i>fast</i>")}};
    auto player = std::make_unique<WorkoutPlayer>(
        Workout::ownWorkout(QStringLiteral("Messages"), {}, {}, {}, intervals, messages), 200);
    // The first message is already up before the backend exists, so setting the player has to
    // fetch it.
    rideToSecond(*player, 1);
    WorkoutMessageItemBackend backend;
    QSignalSpy changes(&backend, &WorkoutMessageItemBackend::currentMessageChanged);
    // Taken at once from the player it is given.
    backend.setWorkoutPlayer(player.get());
    QCOMPARE(backend.currentMessage(), QStringLiteral("<b>Go</b>"));
    rideToSecond(*player, 12);
    QCOMPARE(backend.currentMessage(), QString());
    rideToSecond(*player, 21);
    QCOMPARE(backend.currentMessage(), QStringLiteral("Spin <i>fast</i>"));
    // One change for the message found on setting the player, one for its end and one for the
    // second message.
    QCOMPARE(changes.count(), 3);
    player.reset();
    QCOMPARE(backend.currentMessage(), QString());
}

void WorkoutHudBackendsTest::overviewCountsIntervals()
{
    const auto player = playerOf({Interval::steadyPower(10, 200, 0, 0), Interval::steadyPower(20, 150, 0, 0),
                                  Interval::slopeInterval(5, 1.0, 0)});
    WorkoutOverviewDialItemBackend dial;
    QCOMPARE(dial.intervalNr(), 0);
    QCOMPARE(dial.intervalCount(), 0);
    // One list takes all four signals, so their order is checked as well as their number. The
    // player's own signal comes last, when the interval number and both times already fit the new
    // player.
    QStringList order;
    connect(&dial, &WorkoutOverviewDialItemBackend::intervalNrChanged, this,
            [&](int nr) { order << QStringLiteral("nr %1").arg(nr); });
    connect(&dial, &WorkoutOverviewDialItemBackend::intervalTimeToGoChanged, this,
            [&](const QString& text) { order << QStringLiteral("interval '%1'").arg(text); });
    connect(&dial, &WorkoutOverviewDialItemBackend::totalTimeToGoChanged, this,
            [&](const QString& text) { order << QStringLiteral("total '%1'").arg(text); });
    connect(&dial, &WorkoutOverviewDialItemBackend::workoutPlayerChanged, this,
            [&](WorkoutPlayer* player) { order << QStringLiteral("player %1").arg(player ? "set" : "none"); });

    dial.setWorkoutPlayer(player.get());
    // The free ride interval counts like the others: 10 + 20 + 5 s make the total of 35 s, and the
    // number starts at 1.
    QCOMPARE(order, (QStringList{"nr 1", "interval ' 0:10'", "total ' 0:35'", "player set"}));
    QCOMPARE(dial.intervalCount(), 3);
    QCOMPARE(dial.property("intervalCount").toInt(), 3);
    // The same player set a second time must not double the entries that the steps below expect
    // once each.
    dial.setWorkoutPlayer(player.get());
    order.clear();

    // After 2.5 s the interval has 7.5 s left and the workout 32.5 s, rounded up to 8 and 33.
    rideTo(*player, 25 * ticksPerSecond / 10);
    QCOMPARE(order, (QStringList{"interval ' 0:08'", "total ' 0:33'"}));
    order.clear();
    // Second 12 lies 2 s into the 20 s interval, which leaves 18 s of it and 23 s of the workout.
    rideToSecond(*player, 12);
    QCOMPARE(order, (QStringList{"nr 2", "interval ' 0:18'", "total ' 0:23'"}));
    QCOMPARE(dial.intervalNr(), 2);
    // The workout is over: the last interval of three, not a fourth.
    order.clear();
    rideToSecond(*player, 36);
    QCOMPARE(order, (QStringList{"nr 3", "interval '00:00'", "total '00:00'"}));
    QCOMPARE(dial.intervalNr(), 3);

    order.clear();
    dial.setWorkoutPlayer(nullptr);
    QCOMPARE(order, (QStringList{"nr 0", "interval '00:00'", "total '00:00'", "player none"}));
    order.clear();
    // The player still exists and rides on after the dial has let go of it; nothing of that may
    // reach the dial.
    rideToSecond(*player, 40);
    QCOMPARE(order, QStringList());

    // The ride ends and takes its player along.
    auto ending = playerOf({Interval::steadyPower(10, 200, 0, 0)});
    dial.setWorkoutPlayer(ending.get());
    order.clear();
    // Destroying the player gives the same four signals in the same order as setting it to null.
    ending.reset();
    QCOMPARE(order, (QStringList{"nr 0", "interval '00:00'", "total '00:00'", "player none"}));
}

// Here the column is the time left. It is rounded as in the countdown, then written with the
// minutes padded by a space, or with hours in front from an hour on.
void WorkoutHudBackendsTest::overviewTimes_data()
{
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole seconds") << qint64(3 * ticksPerSecond) << " 0:03";
    QTest::newRow("under 1 ms past dropped") << qint64(3 * ticksPerSecond + ticksPerMillisecond / 2) << " 0:03";
    QTest::newRow("1 ms past, up") << qint64(3 * ticksPerSecond + ticksPerMillisecond) << " 0:04";
    // 59.9995 s loses its last half millisecond, rounds up from 59.999 to 60 s and has to carry
    // into the minutes, so no " 0:60" appears.
    QTest::newRow("59.9995 s") << qint64(599995 * ticksPerMillisecond / 10) << " 1:00";
    // With an unfinished workout even zero ticks read as one second; "00:00" is the text for a
    // finished workout or no player.
    QTest::newRow("zero counts one second") << qint64(0) << " 0:01";
    QTest::newRow("below one second") << qint64(500 * ticksPerMillisecond) << " 0:01";
    QTest::newRow("1.001 s") << qint64(1001 * ticksPerMillisecond) << " 0:02";
    QTest::newRow("above an hour") << qint64(3725 * ticksPerSecond) << "1:02:05";
}

void WorkoutHudBackendsTest::overviewTimes()
{
    QFETCH(qint64, ticks);
    // The time comes from the argument and not from the player, so the row of 3725 s may exceed
    // this 3600 s workout. The player only has to be there and unfinished.
    const auto player = playerOf({Interval::steadyPower(3600, 200, 0, 0)});
    QTEST(WorkoutOverviewDialItemBackend::timeToGoText(player.get(), DurationType{ticks}), "text");
}

void WorkoutHudBackendsTest::overviewWithoutTimeToGo()
{
    WorkoutOverviewDialItemBackend dial;
    QCOMPARE(dial.intervalTimeToGo(), QStringLiteral("00:00"));
    QCOMPARE(dial.totalTimeToGo(), QStringLiteral("00:00"));

    const auto player = playerOf({Interval::steadyPower(10, 200, 0, 0)});
    dial.setWorkoutPlayer(player.get());
    rideToSecond(*player, 9);
    QCOMPARE(dial.totalTimeToGo(), QStringLiteral(" 0:01"));
    QSignalSpy totals(&dial, &WorkoutOverviewDialItemBackend::totalTimeToGoChanged);
    // At exactly 10 s the workout counts as finished, so the total goes from " 0:01" to "00:00" in
    // a single change.
    rideToSecond(*player, 10);
    QVERIFY(player->finished());
    QCOMPARE(totals.count(), 1);
    QCOMPARE(totals.first().first().toString(), QStringLiteral("00:00"));
    QCOMPARE(dial.intervalTimeToGo(), QStringLiteral("00:00"));
}

void WorkoutHudBackendsTest::targetsOfTheMoment_data()
{
    QTest::addColumn<Interval>("interval");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("targetWatts");
    QTest::addColumn<int>("targetCadence");
    QTest::addColumn<QString>("secondary");

    // The number after the target tells how to read it: 1 makes it a fraction of the FTP, so 0.9
    // is 180 W of 200, and 0 makes it plain watts, as in the next row. The last number is the
    // cadence, with 0 for a free one.
    QTest::newRow("power with cadence") << Interval::steadyPower(60, 0.9, 1, 90) << "TARGET" << Quantity::Power
                                        << 180.0 << 180.0 << 90 << "90";
    QTest::newRow("power, free cadence") << Interval::steadyPower(60, 210, 0, 0) << "TARGET" << Quantity::Power
                                         << 210.0 << 210.0 << 0 << "FREE";
    // The slope appears as the primary value, while targetWatts stays 0 so that a grade of 2.5 is
    // not taken for watts.
    QTest::newRow("slope, no watts") << Interval::slopeInterval(60, 2.5, 0) << "FREE RIDE" << Quantity::Grade << 2.5
                                     << 0.0 << 0 << "FREE";
}

void WorkoutHudBackendsTest::targetsOfTheMoment()
{
    QFETCH(Interval, interval);
    QFETCH(int, targetCadence);
    const velorin::test::UnitHome home(false);
    const auto player = playerOf({interval});
    WorkoutTargetsDialItemBackend dial;
    QSignalSpy players(&dial, &WorkoutTargetsDialItemBackend::workoutPlayerChanged);
    dial.setWorkoutPlayer(player.get());
    QCOMPARE(players.count(), 1);
    QTEST(dial.primaryName(), "name");
    QTEST(dial.primaryQuantity(), "quantity");
    QTEST(dial.primaryValue(), "value");
    QTEST(dial.targetWatts(), "targetWatts");
    QCOMPARE(dial.targetCadence(), targetCadence);
    // Read by name as QML does, which also covers the property's declaration and not just the
    // getter.
    QCOMPARE(dial.property("targetCadence").toInt(), targetCadence);
    // Padding around the text is not part of the expectation, hence the trimming here and for the
    // unit.
    QTEST(dial.secondaryValueString().trimmed(), "secondary");
    // A free cadence shows the word FREE, which takes no unit.
    if (targetCadence > 0) {
        QCOMPARE(dial.secondaryQuantity(), Quantity::Cadence);
        QCOMPARE(dial.secondaryUnit().trimmed(), QStringLiteral("rpm"));
    } else {
        QCOMPARE(dial.secondaryUnit(), QString());
    }
}

void WorkoutHudBackendsTest::targetWattsSignalledOnChange()
{
    // The second interval repeats the first and must stay silent. The third keeps 200 W but adds a
    // cadence of 90, which has to signal as well, since the handler reads both targets.
    const auto player = playerOf({Interval::steadyPower(10, 200, 0, 0), Interval::steadyPower(10, 200, 0, 0),
                                  Interval::steadyPower(10, 200, 0, 90), Interval::steadyPower(10, 250, 0, 90)});
    WorkoutTargetsDialItemBackend dial;
    QStringList seen;
    connect(&dial, &WorkoutTargetsDialItemBackend::targetWattsChanged, this,
            [&] { seen << QStringLiteral("%1 W %2 rpm").arg(dial.targetWatts()).arg(dial.targetCadence()); });
    dial.setWorkoutPlayer(player.get());
    for (int second = 0; second <= 35; ++second)
        rideToSecond(*player, second);
    // Same watts, a cadence target added, then more watts; the player tells every second.
    QCOMPARE(seen, (QStringList{"200 W 0 rpm", "200 W 90 rpm", "250 W 90 rpm"}));

    // A replaced player no longer moves the dial.
    const auto other = playerOf({Interval::steadyPower(10, 100, 0, 0)});
    // Taking the new player signals its own 100 W; that entry is cleared so the list shows just
    // what the old player might still cause.
    dial.setWorkoutPlayer(other.get());
    seen.clear();
    player->setFtpMultiplier(1.5);
    rideToSecond(*player, 36);
    QCOMPARE(dial.targetWatts(), 100.0);
    QCOMPARE(seen, QStringList());
}

// The warning is a level by distance from the target, over or under alike: 0 up to 10 %, 1 up to
// 15 %, 2 beyond. With a target of 90, 76.5 rpm is 13.5 below, exactly 15 %, and 104 is 14 above,
// 15.6 %.
void WorkoutHudBackendsTest::cadenceWarning_data()
{
    QTest::addColumn<int>("targetCadence");
    QTest::addColumn<double>("cadence");
    QTest::addColumn<int>("warning");

    QTest::newRow("on target") << 90 << 90.0 << 0;
    QTest::newRow("10 % over, at the threshold") << 90 << 99.0 << 0;
    QTest::newRow("11 % over") << 90 << 100.0 << 1;
    QTest::newRow("15 % under, at the threshold") << 90 << 76.5 << 1;
    QTest::newRow("15.6 % over") << 90 << 104.0 << 2;
    QTest::newRow("far under") << 90 << 40.0 << 2;
    // Standing still is 100 % off the target and yet gives no warning.
    QTest::newRow("no cadence") << 90 << 0.0 << 0;
    QTest::newRow("no target") << 0 << 40.0 << 0;
}

void WorkoutHudBackendsTest::cadenceWarning()
{
    QFETCH(int, targetCadence);
    QFETCH(double, cadence);
    QFETCH(int, warning);
    const auto player = playerOf({Interval::steadyPower(60, 200, 0, targetCadence)});
    WorkoutTargetsDialItemBackend dial;
    QSignalSpy warnings(&dial, &WorkoutTargetsDialItemBackend::cadenceWarningChanged);
    QSignalSpy cadences(&dial, &WorkoutTargetsDialItemBackend::cadenceChanged);
    dial.setCadence(cadence);
    // The warning needs a target to stray from.
    QCOMPARE(dial.cadenceWarning(), 0);
    // The cadence is already known, so setting the player has to work out the warning without
    // waiting for a new reading.
    dial.setWorkoutPlayer(player.get());
    QCOMPARE(dial.cadenceWarning(), warning);
    dial.setCadence(cadence);
    // The same cadence set twice signals twice, while the warning below signals only when its
    // level changes.
    QCOMPARE(cadences.count(), 2);
    QCOMPARE(warnings.count(), warning == 0 ? 0 : 1);
    // The rider stops pedalling: no warning.
    dial.setCadence(0.0);
    QCOMPARE(dial.cadenceWarning(), 0);
}

// Gives the tests a QCoreApplication without a GUI, so the classes tested here must not come to
// need one.
QTEST_GUILESS_MAIN(WorkoutHudBackendsTest)
#include "tst_workouthudbackends.moc"
