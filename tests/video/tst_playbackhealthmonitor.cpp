// The health watch over a playing pipeline, on the fake media player and a manual clock.
#include "tests/support/fakemediaplayer.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "video/playbackhealthmonitor.h"

#include <QSignalSpy>
#include <QTest>
#include <QVideoSink>

using velorin::test::FakeMediaPlayer;
using velorin::test::ManualClock;
using velorin::video::PlaybackHealthMonitor;
using State = PlaybackHealthMonitor::State;

Q_DECLARE_METATYPE(QList<int>)

namespace {

// A playing pipeline in miniature: the fake player and the monitor share one sink, and time moves
// only when a test advances the clock. The spies exist before playback starts, so the first state
// change is recorded too.
struct Rig {
    explicit Rig(double expectedFps = 25.0, bool streamed = true)
        : media(clock)
        , monitor(&media, nullptr, expectedFps, nullptr, clock)
        , changes(&monitor, &PlaybackHealthMonitor::stateChanged)
        , recoveries(&monitor, &PlaybackHealthMonitor::stateRecovered)
    {
        media.setVideoOutput(&sink);
        monitor.attachSink(&sink);
        monitor.setSourceStreamed(streamed);
    }

    // Frames arrive at a steady rate for a while; fps 0 means none at all.
    void frames(double fps, qint64 ms)
    {
        if (fps <= 0) {
            clock.advanceMs(ms);
            return;
        }
        // Whole milliseconds: 25 fps gives 40, and 14 fps gives 71 instead of 71.4. The loop may
        // run past ms by less than one interval, so 250 ms at 25 fps become 7 frames and 280 ms.
        // Rates above 1000 would give an interval of 0 and a loop that does not end.
        const qint64 interval = qint64(1000.0 / fps);
        for (qint64 t = 0; t < ms; t += interval) {
            clock.advanceMs(interval);
            media.deliverFrame();
        }
    }

    // The states as plain numbers, in the order they were reported. The tests below rely on 0 for
    // Idle, 2 for DecodeLag and 3 for StreamingStall.
    QList<int> states() const
    {
        QList<int> states;
        for (const QList<QVariant>& change : changes)
            states << change.at(0).value<State>();
        return states;
    }

    // Members are built in this order: the player needs the clock, the monitor needs both, and the
    // spies need the monitor. Destruction runs the other way round.
    ManualClock clock;
    QVideoSink sink;
    FakeMediaPlayer media;
    PlaybackHealthMonitor monitor;
    QSignalSpy changes;
    QSignalSpy recoveries;
};

} // namespace

class PlaybackHealthMonitorTest : public QObject {
    Q_OBJECT

private slots:
    void expectedFrameRateDefaults();
    void classifies_data();
    void classifies();
    void recoversAfterTwoHealthyTicks();
    void pauseIsSilentlyIdle();
    void sourceKindChangeMovesTheBadState();
};

void PlaybackHealthMonitorTest::expectedFrameRateDefaults()
{
    ManualClock clock;
    FakeMediaPlayer media(clock);
    // An expected rate of 0 is replaced by 30, which keeps the thresholds derived from it above
    // zero.
    QCOMPARE(PlaybackHealthMonitor(&media, nullptr, 0.0, nullptr, clock).expectedFps(), 30.0);
    QCOMPARE(PlaybackHealthMonitor(&media, nullptr, 59.94, nullptr, clock).expectedFps(), 59.94);
}

void PlaybackHealthMonitorTest::classifies_data()
{
    QTest::addColumn<double>("expectedFps");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("streamed");
    QTest::addColumn<double>("framesPerSecond");
    QTest::addColumn<int>("expected");
    QTest::newRow("full rate") << 25.0 << 1.0 << true << 25.0 << int(PlaybackHealthMonitor::Healthy);
    // The limit is half of the expected rate times the playback rate. Here 25 * 1.0 / 2 = 12.5, so
    // 14 passes and 10 fails; at double speed the limit is 25 and even 20 is too few.
    QTest::newRow("just over half") << 25.0 << 1.0 << false << 14.0 << int(PlaybackHealthMonitor::Healthy);
    QTest::newRow("under half, local") << 25.0 << 1.0 << false << 10.0 << int(PlaybackHealthMonitor::DecodeLag);
    QTest::newRow("under half, streamed") << 25.0 << 1.0 << true << 10.0 << int(PlaybackHealthMonitor::StreamingStall);
    QTest::newRow("fast playback wants more") << 25.0 << 2.0 << false << 20.0 << int(PlaybackHealthMonitor::DecodeLag);
    // At the slowest rate the threshold stands on 0.1: 1.5 frames a second at 30 expected.
    QTest::newRow("slowest rate, 2 fps") << 30.0 << 0.05 << false << 2.0 << int(PlaybackHealthMonitor::Healthy);
    // Without the lower bound of 0.1 the limit would be 30 * 0.05 / 2 = 0.75, and 1.25 would count
    // as healthy.
    QTest::newRow("slowest rate, 1.25 fps") << 30.0 << 0.05 << false << 1.25 << int(PlaybackHealthMonitor::DecodeLag);
    QTest::newRow("no frames") << 25.0 << 1.0 << true << 0.0 << int(PlaybackHealthMonitor::StreamingStall);
}

void PlaybackHealthMonitorTest::classifies()
{
    QFETCH(double, expectedFps);
    QFETCH(double, rate);
    QFETCH(bool, streamed);
    QFETCH(double, framesPerSecond);
    QFETCH(int, expected);
    Rig rig(expectedFps, streamed);
    rig.media.setPlaybackRate(rate);
    rig.media.play();
    // Playback starts out as Healthy, before a single frame has arrived.
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::Healthy);
    rig.frames(framesPerSecond, 3000);
    QCOMPARE(int(rig.monitor.state()), expected);
}

// With only two frames the rate is not judged; the gap alone can make the state bad.
void PlaybackHealthMonitorTest::recoversAfterTwoHealthyTicks()
{
    Rig rig;
    rig.media.play();
    rig.frames(0, 1250);
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::StreamingStall);
    rig.changes.clear();
    // Two reports in 500 ms: the monitor ticks every 250 ms.
    rig.frames(0, 500);
    // A lasting problem is reported every tick with its growing dwell.
    QCOMPARE(rig.states(), (QList<int>{3, 3}));
    QVERIFY(rig.changes.at(1).at(1).toLongLong() > rig.changes.at(0).at(1).toLongLong());
    rig.changes.clear();
    // Runs from 1750 to 2030 ms and so contains one tick, at 2000. The next stretch ends at 2310
    // and contains the one at 2250, which is the second healthy tick in a row.
    rig.frames(25, 250);
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::StreamingStall); // one healthy tick re-reports
    QCOMPARE(rig.states(), QList<int>{3});
    rig.frames(25, 250);
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::Healthy);
    QCOMPARE(rig.recoveries.size(), 1);
    QCOMPARE(rig.recoveries.at(0).at(0).value<State>(), PlaybackHealthMonitor::StreamingStall);
    // The stall was there at 1250 ms at the latest and ends at about 2250, so the reported
    // duration is well above this bound.
    QVERIFY(rig.recoveries.at(0).at(1).toLongLong() >= 750);
}

void PlaybackHealthMonitorTest::pauseIsSilentlyIdle()
{
    Rig rig(25.0, false);
    rig.media.play();
    rig.frames(0, 1500);
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::DecodeLag);
    velorin::test::LogCapture log;
    rig.changes.clear();
    // Pausing ends the bad state without counting as a recovery and without a log line; the change
    // to Idle is the one thing reported.
    rig.media.pause();
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::Idle);
    QCOMPARE(rig.states(), QList<int>{0});
    QCOMPARE(rig.recoveries.size(), 0);
    QVERIFY(log.messages(QStringLiteral("velorinox.video")).isEmpty());
    rig.frames(0, 5000); // no ticks while paused
    QCOMPARE(rig.changes.size(), 1);
    rig.media.play();
    // Resuming starts afresh: the DecodeLag from before the pause is not carried over.
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::Healthy);
}

void PlaybackHealthMonitorTest::sourceKindChangeMovesTheBadState()
{
    Rig rig(25.0, true);
    rig.media.play();
    rig.frames(0, 1250);
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::StreamingStall);
    velorin::test::LogCapture log;
    // Still no frames, but the source is now local, so the same lack is classified as DecodeLag at
    // the next tick, 250 ms later.
    rig.monitor.setSourceStreamed(false);
    rig.frames(0, 250);
    QCOMPARE(rig.monitor.state(), PlaybackHealthMonitor::DecodeLag);
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("velorinox.video"), QStringLiteral("PlaybackHealthMonitor: state 3 -> 2")));
    // Going from one bad state to another is not a recovery.
    QCOMPARE(rig.recoveries.size(), 0);
}

QTEST_MAIN(PlaybackHealthMonitorTest)
#include "tst_playbackhealthmonitor.moc"
