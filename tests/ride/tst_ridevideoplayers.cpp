/*
 * Checks how a lap ride swaps video players at the end of a lap, and how ride metrics become the
 * telemetry for the video. The lap tests feed distances on a 10 km loop to RideVideoPlayers and
 * watch its current player and its waiting successor. The factory in makePlayers puts VideoPlayers
 * on fake media, and the two lists in the fixture record what was made and what was wired. A
 * replaced player goes through deferred deletion, so a test has to flush those events before it
 * can see the player gone.
 */
#include "ride/ridevideoplayers.h"

#include "model/activitymetrics.h"
#include "model/measure.h"
#include "tests/support/fakemediaplayer.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "video/videoplayer.h"
#include "video/videoplayerwrapper.h"

#include <QPointer>
#include <QTest>
#include <QVideoSink>

#include <memory>

using velorin::model::ActivityMetrics;
using velorin::model::Course;
using velorin::ride::RideVideoPlayers;
using velorin::ride::VideoTelemetry;
using velorin::test::FakeMediaPlayer;
using velorin::test::ManualClock;
using velorin::video::VideoPlayer;

namespace {

// The last entry of the profile and the length of the course both use this value. The distances in
// the tests depend on it: 9750.0 leaves exactly 250 m of the lap.
constexpr double lapLength = 10000.0;
const QUrl videoUrl = QUrl::fromLocalFile(QStringLiteral("/videos/loop.mp4"));

RideStartModel startModel(bool lapRide)
{
    const RealLifeVideo route(RideInformation(QStringLiteral("loop.rlv"), QStringLiteral("Loop"), QString(), RideTypeTacx),
                              {}, {}, {DistanceMappingEntry(0.0, 0, 0.25)},
                              Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(lapLength, 0.0, 100.0)}), {},
                              {}, {});
    return RideStartModel(route, Course::named(QStringLiteral("Loop"), lapLength), {}, false, 0, lapRide);
}

} // namespace

class RideVideoPlayersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void telemetry_data();
    void telemetry();
    void successorMadeOnceInTheLastMetresAndSwappedAtTheWrap();
    void smallerDropDoesNotSwap();
    void noSuccessorOnOtherRides();
    void swapWithoutSuccessorIsRefused();

private:
    std::unique_ptr<RideVideoPlayers> makePlayers(bool lapRide);
    // Delivers pending deleteLater() calls at once. Without this, an object released that way
    // would stay alive for the rest of the test function, since no event loop runs there.
    void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    // Players and fake media are built on this clock, so it has to outlive them.
    std::unique_ptr<ManualClock> m_clock;
    // Plain pointers that the test does not delete. The size of the list tells how many players
    // the factory has made.
    QList<FakeMediaPlayer*> m_media;
    // Players in the order in which the wiring callback got them.
    QList<VideoPlayer*> m_wired;
};

void RideVideoPlayersTest::init()
{
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    m_clock = std::make_unique<ManualClock>();
    m_media.clear();
    m_wired.clear();
}

void RideVideoPlayersTest::cleanup()
{
    // Players still waiting for deletion were built on *m_clock, so they are flushed before the
    // clock goes.
    processDeferredDeletes();
    m_clock.reset();
    m_environment.reset();
}

std::unique_ptr<RideVideoPlayers> RideVideoPlayersTest::makePlayers(bool lapRide)
{
    // Both lambdas capture the fixture and are called again when a successor is made, so the
    // fixture has to outlive the returned object. The first player is made and wired by the time
    // makePlayers returns.
    auto players = std::make_unique<RideVideoPlayers>(
        startModel(lapRide), [this](VideoPlayer* player) { m_wired << player; }, nullptr,
        [this](bool loopRide, QObject* parent) {
            auto* media = new FakeMediaPlayer(*m_clock);
            m_media << media;
            return new VideoPlayer(loopRide, parent, media, *m_clock);
        });
    // The video is given once, here. A successor made much later has to load the same url without
    // being told again.
    players->setVideoInformation(VideoInformation::fromUrlRateAndSize(videoUrl, 25.0, 50 * 1048576), QString());
    return players;
}

void RideVideoPlayersTest::telemetry_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("cadence");
    QTest::addColumn<double>("speedKmh");
    QTest::addColumn<int>("powerWatts");
    QTest::addColumn<int>("cadenceRpm");
    // 5.0 m/s * 3.6 gives 18.0 km/h. Power and cadence are cut to whole numbers, not rounded:
    // 250.7 becomes 250 and 89.9 becomes 89.
    QTest::newRow("riding") << 5.0 << 250.7 << 89.9 << 18.0 << 250 << 89;
    QTest::newRow("standing") << 0.0 << 0.0 << 0.0 << 0.0 << 0 << 0;
    // -1 stands for a missing value and has to come out as 0. A plain conversion would give -3.6
    // km/h.
    QTest::newRow("no values yet") << -1.0 << -1.0 << -1.0 << 0.0 << 0 << 0;
}

void RideVideoPlayersTest::telemetry()
{
    QFETCH(double, speed);
    QFETCH(double, power);
    QFETCH(double, cadence);
    ActivityMetrics metrics;
    metrics.speedMeasure()->setCurrentValue(speed);
    metrics.powerMeasure()->setCurrentValue(power);
    metrics.cadenceMeasure()->setCurrentValue(cadence);
    metrics.setSlope(-4.5);
    const VideoTelemetry telemetry = VideoTelemetry::of(metrics);
    QTEST(telemetry.speedKmh, "speedKmh");
    QTEST(telemetry.powerWatts, "powerWatts");
    QTEST(telemetry.cadenceRpm, "cadenceRpm");
    // A descent is no missing value.
    QCOMPARE(telemetry.slopePercent, -4.5);
}

void RideVideoPlayersTest::successorMadeOnceInTheLastMetresAndSwappedAtTheWrap()
{
    const auto players = makePlayers(true);
    QVideoSink sink;
    players->wrapper()->setVideoOutput(&sink);
    // A QPointer turns null when its object is destroyed, which lets the end of the test see the
    // old player go.
    const QPointer<VideoPlayer> first = players->current();
    QCOMPARE(m_wired, QList<VideoPlayer*>{first.data()});
    QCOMPARE(players->wrapper()->videoPlayer(), first.data());

    // The last value is the edge: with exactly 250 m left there is no successor yet.
    for (const double x : {100.0, 9000.0, 9750.0}) {
        players->setDistanceOnTrack(x, {});
        QVERIFY(!players->successor());
    }
    // 249.5 m are left now, which is enough for the successor to be made.
    players->setDistanceOnTrack(9750.5, {});
    const QPointer<VideoPlayer> second = players->successor();
    QVERIFY(second);
    QCOMPARE(m_media.size(), 2);
    // Loaded with the definitive video while it waits.
    QVERIFY(m_media.at(1)->calls().contains(QStringLiteral("source ") + videoUrl.toString()));
    // More updates within the last metres must keep the waiting player and not make a third one.
    for (const double x : {9800.0, 9990.0})
        players->setDistanceOnTrack(x, {});
    QCOMPARE(m_media.size(), 2);

    velorin::test::LogCapture capture;
    // Falling from 9990 to 5 is a drop of 9985 m, nearly a whole lap, and counts as the wrap.
    players->setDistanceOnTrack(5.0, {});
    QCOMPARE(players->current(), second.data());
    QVERIFY(!players->successor());
    QCOMPARE(players->wrapper()->videoPlayer(), second.data());
    // The sink was set on the wrapper while the first player was current, so the swap has to carry
    // it over to the new one.
    QCOMPARE(m_media.at(1)->videoSink(), &sink);
    QCOMPARE(m_wired, (QList<VideoPlayer*>{first.data(), second.data()}));
    QCOMPARE(capture.count(QtDebugMsg, QStringLiteral("velorinox.qml"), QStringLiteral("switch video players (loop wrap)")),
             1);
    QVERIFY(first);   // deleted later, not under its own signals
    processDeferredDeletes();
    QVERIFY(!first);

    // The next lap gets its own successor.
    players->setDistanceOnTrack(9800.0, {});
    QVERIFY(players->successor());
    QCOMPARE(m_media.size(), 3);
}

// A drop that is no wrap must leave both players as they are. The steps here are 3800 m (9800 to
// 6000) and 3000 m (6000 to 3000). The successor is kept although the rider is no longer in the
// last 250 m, and the last distance still follows the rider.
void RideVideoPlayersTest::smallerDropDoesNotSwap()
{
    const auto players = makePlayers(true);
    VideoPlayer* first = players->current();
    players->setDistanceOnTrack(9800.0, {});
    VideoPlayer* waiting = players->successor();
    QVERIFY(waiting);
    players->setDistanceOnTrack(6000.0, {});
    players->setDistanceOnTrack(3000.0, {});
    QCOMPARE(players->current(), first);
    QCOMPARE(players->successor(), waiting);
    QCOMPARE(players->lastDistanceOnTrack(), 3000.0);
}

void RideVideoPlayersTest::noSuccessorOnOtherRides()
{
    const auto players = makePlayers(false);
    VideoPlayer* only = players->current();
    // The sequence passes the 250 m mark, drops from 9999 to 5 like a wrap and nears the end
    // again. On a lap ride this would make successors and swap them.
    for (const double x : {9000.0, 9800.0, 9999.0, 5.0, 9900.0})
        players->setDistanceOnTrack(x, {});
    QVERIFY(!players->successor());
    QCOMPARE(players->current(), only);
    QCOMPARE(m_media.size(), 1);
}

void RideVideoPlayersTest::swapWithoutSuccessorIsRefused()
{
    // Capturing starts before the players are made, so a further warning in this category during
    // their set-up would also fail the comparison.
    velorin::test::LogCapture capture;
    const auto players = makePlayers(true);
    VideoPlayer* only = players->current();
    players->switchVideoPlayer();
    QCOMPARE(players->current(), only);
    QCOMPARE(players->wrapper()->videoPlayer(), only);
    QCOMPARE(capture.messages(QtWarningMsg, QStringLiteral("velorinox.qml")),
             QStringList{"switchVideoPlayer called with no prepared successor -- ignoring (loop-swap guard)"});
}

QTEST_MAIN(RideVideoPlayersTest)
#include "tst_ridevideoplayers.moc"
