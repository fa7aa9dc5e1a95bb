/*
 * Drives timers through simulated time and checks when, in what order and on which thread they
 * fire, with one last test on the platform's clock. Tests on simulated time each make their own
 * clock, so no timer carries over between them. The usual path is to create a timer, attach a spy
 * or a recording slot, start it and call advance(), which runs the timeouts that fall due before
 * it returns. The results can therefore be compared on the next line without an event loop.
 */
#include "tests/support/manualclock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using velorin::test::ManualClock;
namespace ut = velorin::util::time;
using namespace std::chrono_literals;

class ManualClockTest : public QObject {
    Q_OBJECT

private slots:
    void timersFireInDueOrder();
    void repeatingTimerFiresOncePerPeriod();
    void repeatingTimersKeepTheirOrderAmongTies();
    void runningTimersAreListed();
    void stoppedTimerNeverFires();
    void jumpFiresNothingUntilTheNextAdvance();
    void restartedTimerCountsFromTheRestart();
    void tenMinuteRuleRunsInMilliseconds();
    void timeStandsAtTheDueMomentWhileFiring();
    void zeroIntervalTimerFiresOncePerAdvance();
    void singleShotFollowsItsContext();
    void queuedSignalsArriveBetweenTimeouts();
    void timerOnAnotherThreadFiresThere();
    void timerOutlivingItsClockIsHarmless();
    void systemClockTimerFires();
};

void ManualClockTest::timersFireInDueOrder()
{
    ManualClock clock;
    QObject owner;
    QStringList fired;
    // Each timer is a child of owner, which is declared after the clock and so is destroyed,
    // timers included, while the clock still exists.
    auto add = [&](const QString& name, ut::DurationType after) {
        ut::Timer* timer = clock.createTimer(&owner);
        timer->setSingleShot(true);
        connect(timer, &ut::Timer::timeout, &owner, [&fired, name] { fired << name; });
        timer->start(after);
    };
    add("c", 3s);
    add("a", 1s);
    add("b1", 2s);
    add("b2", 2s); // same moment: in the order they were started
    add("late", 10s);

    clock.advance(5s);
    QCOMPARE(fired, (QStringList{"a", "b1", "b2", "c"}));
    QCOMPARE(clock.activeTimerCount(), 1);
    // The "late" timer was due at 10 s and the clock now stands at 5 s, so 5 s are left.
    QCOMPARE(clock.timeToNextTimer(), ut::DurationType(5s));
}

void ManualClockTest::repeatingTimerFiresOncePerPeriod()
{
    ManualClock clock;
    std::unique_ptr<ut::Timer> timer(clock.createTimer());
    QSignalSpy spy(timer.get(), &ut::Timer::timeout);
    timer->start(250ms);

    clock.advance(1h);
    // An hour holds 3600 / 0.25 = 14400 periods. The last one ends exactly at the hour and has
    // fired, so the timer has a full 250 ms ahead of it again.
    QCOMPARE(spy.count(), 4 * 3600);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->remainingTime(), ut::DurationType(250ms));

    clock.advance(249ms);
    QCOMPARE(spy.count(), 4 * 3600);
    clock.advance(1ms);
    QCOMPARE(spy.count(), 4 * 3600 + 1);
}

void ManualClockTest::repeatingTimersKeepTheirOrderAmongTies()
{
    // A fast rule and a slow one started at the same moment, like a physics step and a
    // recorder: whenever both fall due, the one started first runs first.
    ManualClock clock;
    QObject owner;
    QStringList fired;
    std::unique_ptr<ut::Timer> step(clock.createTimer(nullptr, ut::TimerPrecision::Precise));
    std::unique_ptr<ut::Timer> sample(clock.createTimer());
    connect(step.get(), &ut::Timer::timeout, &owner, [&fired] { fired << "step"; });
    connect(sample.get(), &ut::Timer::timeout, &owner, [&fired] { fired << "sample"; });
    step->start(20ms);
    sample->start(40ms);

    // The step timer fires at 20, 40, 60, 80, 100 and 120 ms, the sample timer at 40, 80 and 120
    // ms. At the three shared moments step comes first.
    clock.advance(120ms);
    QCOMPARE(fired, (QStringList{"step", "step", "sample", "step", "step", "sample", "step", "step", "sample"}));

    // Started again, a timer takes its place behind the others due with it.
    fired.clear();
    // Restarted at 120 ms, step is due at 140 and 160 ms and sample at 160 ms. Sample took its
    // place for 160 ms before step did, so it now runs first there.
    step->start();
    clock.advance(40ms);
    QCOMPARE(fired, (QStringList{"step", "sample", "step"}));
}

void ManualClockTest::runningTimersAreListed()
{
    ManualClock clock;
    QCOMPARE(clock.timerCount(), 0);
    QVERIFY(clock.runningTimers().empty());
    std::unique_ptr<ut::Timer> slow(clock.createTimer());
    std::unique_ptr<ut::Timer> fast(clock.createTimer(nullptr, ut::TimerPrecision::Precise));
    std::unique_ptr<ut::Timer> idle(clock.createTimer());
    slow->setSingleShot(true);
    slow->start(2min);
    fast->start(20ms);
    QCOMPARE(clock.timerCount(), 3);
    QCOMPARE(clock.activeTimerCount(), 2);

    clock.advance(30ms);
    // The fast timer fired at 20 ms and is due again at 40 ms, which leaves 10 ms at 30 ms. It is
    // expected ahead of the slow one although it was created and started later.
    const auto running = clock.runningTimers();
    QCOMPARE(running.size(), std::size_t(2));
    QCOMPARE(running[0].interval, ut::DurationType(20ms));
    QCOMPARE(running[0].remaining, ut::DurationType(10ms));
    QCOMPARE(running[0].precision, ut::TimerPrecision::Precise);
    QVERIFY(!running[0].singleShot);
    QCOMPARE(running[1].interval, ut::DurationType(2min));
    QCOMPARE(running[1].remaining, ut::DurationType(2min - 30ms));
    QCOMPARE(running[1].precision, ut::TimerPrecision::Coarse);
    QVERIFY(running[1].singleShot);

    // Deleting a timer takes it out of the clock's counts whether it was idle or running.
    idle.reset();
    slow.reset();
    QCOMPARE(clock.timerCount(), 1);
    QCOMPARE(clock.runningTimers().size(), std::size_t(1));
}

void ManualClockTest::stoppedTimerNeverFires()
{
    ManualClock clock;
    std::unique_ptr<ut::Timer> stopped(clock.createTimer());
    std::unique_ptr<ut::Timer> deleted(clock.createTimer());
    QSignalSpy spy(stopped.get(), &ut::Timer::timeout);
    stopped->start(1s);
    deleted->start(1s);

    // Stops 1 ms short of the due time, so both timers are still pending when one is stopped and
    // the other deleted.
    clock.advance(999ms);
    stopped->stop();
    deleted.reset();
    clock.advance(1min);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!stopped->isActive());
    QCOMPARE(clock.activeTimerCount(), 0);
}

// A blocked thread: time passes, the overdue timer fires late, once, at the next advance.
void ManualClockTest::jumpFiresNothingUntilTheNextAdvance()
{
    ManualClock clock;
    std::unique_ptr<ut::Timer> timer(clock.createTimer());
    timer->setSingleShot(true);
    QSignalSpy spy(timer.get(), &ut::Timer::timeout);
    timer->start(150ms);
    const auto before = clock.steadyNow();
    clock.jump(1500ms);
    QCOMPARE(clock.steadyNow() - before, ut::DurationType(1500ms));
    QCOMPARE(spy.count(), 0);
    // Fires what is overdue without moving the time: the timer was due at 150 ms, yet the clock
    // still reads 1500 ms afterwards.
    clock.fireDueTimers();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(clock.steadyNow() - before, ut::DurationType(1500ms));
}

void ManualClockTest::restartedTimerCountsFromTheRestart()
{
    ManualClock clock;
    std::unique_ptr<ut::Timer> timer(clock.createTimer());
    timer->setSingleShot(true);
    QSignalSpy spy(timer.get(), &ut::Timer::timeout);
    timer->start(10s);
    clock.advance(8s);
    timer->start(); // a watchdog kicked before it bites
    clock.advance(8s);
    QCOMPARE(spy.count(), 0);
    // The restart at 8 s moved the due time from 10 s to 18 s. The check at 16 s is past the first
    // due time but not the second; these 2 s reach it.
    clock.advance(2s);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!timer->isActive());

    timer->setInterval(3s); // changing the interval of a stopped timer does not start it
    clock.advance(1min);
    QCOMPARE(spy.count(), 1);
}

void ManualClockTest::tenMinuteRuleRunsInMilliseconds()
{
    ManualClock clock;
    QObject owner;
    bool ruled = false;
    clock.singleShot(10min, &owner, [&ruled] { ruled = true; });

    QElapsedTimer wall;
    wall.start();
    // One step up to the last millisecond before the rule and one onto it pin the due moment from
    // both sides.
    clock.advance(10min - 1ms);
    QVERIFY(!ruled);
    clock.advance(1ms);
    QVERIFY(ruled);
    QVERIFY2(wall.elapsed() < 1000, "a ten-minute rule took real time");
}

void ManualClockTest::timeStandsAtTheDueMomentWhileFiring()
{
    ManualClock clock;
    const ut::DurationType steadyStart = clock.steadyNow();
    const ut::TimestampType wallStart = clock.now();
    QObject owner;
    QList<ut::DurationType> seen;
    QList<ut::TimestampType> seenWall;
    std::unique_ptr<ut::Timer> timer(clock.createTimer(nullptr, ut::TimerPrecision::Precise));
    connect(timer.get(), &ut::Timer::timeout, &owner, [&] {
        seen << clock.steadyNow() - steadyStart;
        seenWall << clock.now();
    });
    timer->start(20ms);

    // The last due moment is 60 ms; the remaining 10 ms pass without a timeout. Slots must see 20,
    // 40 and 60 ms rather than the end of the advance, and the wall clock must move along with the
    // steady one.
    clock.advance(70ms);
    QCOMPARE(seen, (QList<ut::DurationType>{20ms, 40ms, 60ms}));
    QCOMPARE(seenWall.last(), wallStart + 60ms);
    QCOMPARE(clock.steadyNow() - steadyStart, ut::DurationType(70ms));
    QCOMPARE(clock.now(), wallStart + 70ms);
}

void ManualClockTest::zeroIntervalTimerFiresOncePerAdvance()
{
    ManualClock clock;
    std::unique_ptr<ut::Timer> timer(clock.createTimer());
    QSignalSpy spy(timer.get(), &ut::Timer::timeout);
    // A repeating timer with no interval is due again as soon as it has fired. One timeout per
    // call keeps advance() from looping forever at the same moment.
    timer->start(0ms);
    clock.fireDueTimers();
    QCOMPARE(spy.count(), 1);
    clock.advance(1s);
    QCOMPARE(spy.count(), 2);
}

void ManualClockTest::singleShotFollowsItsContext()
{
    ManualClock clock;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    clock.singleShot(1s, context.get(), [&calls] { ++calls; });
    clock.singleShot(2s, context.get(), [&calls] { ++calls; });
    // Reaches the first call at 1 s but not the second at 2 s, so one is still pending when the
    // context goes.
    clock.advance(1s);
    QCOMPARE(calls, 1);
    context.reset(); // the second one dies with its context
    clock.advance(1min);
    QCOMPARE(calls, 1);
    QCOMPARE(clock.activeTimerCount(), 0);
}

void ManualClockTest::queuedSignalsArriveBetweenTimeouts()
{
    ManualClock clock;
    QObject owner;
    QStringList order;
    std::unique_ptr<ut::Timer> timer(clock.createTimer());
    connect(timer.get(), &ut::Timer::timeout, &owner, [&] {
        order << "timeout";
        QMetaObject::invokeMethod(&owner, [&order] { order << "queued"; }, Qt::QueuedConnection);
    });
    timer->start(1s);
    clock.advance(2s);
    // Both timeouts fall within one advance. Were posted events held back until its end, the order
    // would be two timeouts followed by two queued calls.
    QCOMPARE(order, (QStringList{"timeout", "queued", "timeout", "queued"}));
}

void ManualClockTest::timerOnAnotherThreadFiresThere()
{
    ManualClock clock;
    QThread worker;
    worker.start();

    QObject* owner = new QObject;
    owner->moveToThread(&worker);
    ut::Timer* timer = nullptr;
    // The timer has to be made on the thread its parent lives on. The blocking call also ensures
    // that the pointer is set before the connect below uses it; no timeout is missed in between,
    // as the clock has not moved yet.
    QMetaObject::invokeMethod(owner, [&] { timer = clock.createTimer(owner); timer->start(100ms); },
                              Qt::BlockingQueuedConnection);

    std::atomic<int> fired{0};
    std::atomic<QThread*> firedOn{nullptr};
    connect(timer, &ut::Timer::timeout, owner, [&] {
        firedOn = QThread::currentThread();
        ++fired;
    });

    clock.advance(1s);
    // advance() returns only after each timeout has run on the worker.
    QCOMPARE(fired.load(), 10);
    QCOMPARE(firedOn.load(), &worker);

    // The owner is deleted on its own thread, and the call returns only once that is done, so the
    // advance after it must find nothing to fire.
    QMetaObject::invokeMethod(owner, [owner] { delete owner; }, Qt::BlockingQueuedConnection);
    clock.advance(1s);
    QCOMPARE(fired.load(), 10);
    // A QThread must have finished before it is destroyed, hence the wait after quit().
    worker.quit();
    worker.wait();
}

void ManualClockTest::timerOutlivingItsClockIsHarmless()
{
    // Declared outside the block so that it outlives the clock it was started on.
    std::unique_ptr<ut::Timer> timer;
    {
        ManualClock clock;
        timer.reset(clock.createTimer());
        timer->start(1s);
    }
    timer->stop();
    timer.reset(); // no touch of the dead clock (ASan would say)
}

void ManualClockTest::systemClockTimerFires()
{
    // The one real wait here: the platform clock's timers work at all.
    const ut::Clock& clock = ut::systemClock();
    std::unique_ptr<ut::Timer> timer(clock.createTimer(nullptr, ut::TimerPrecision::Precise));
    timer->setSingleShot(true);
    QSignalSpy spy(timer.get(), &ut::Timer::timeout);
    timer->start(5ms);
    QVERIFY(timer->isActive());
    // Returns as soon as the timeout arrives; the 5 s are only the limit for a slow machine.
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!timer->isActive());

    QObject context;
    bool called = false;
    clock.singleShot(1ms, &context, [&called] { called = true; });
    QTRY_VERIFY_WITH_TIMEOUT(called, 5000);
}

QTEST_GUILESS_MAIN(ManualClockTest)
#include "tst_manualclock.moc"
