// The controller that keeps the video on the rider, run on the fake media player.
#include "tests/support/logcapture.h"
#include "tests/video/videoplayerrig.h"
#include "video/progressivedownloadiodevice.h"

#include <QDateTime>
#include <QTest>

using velorin::test::LogCapture;
using velorin::test::VideoPlayerRig;
using velorin::test::routeWithMapping;
using velorin::video::ProgressiveDownloadIODevice;
using velorin::video::VideoPlayer;

namespace {

// At 0.25 m a frame, 6.25 / 0.25 gives 25 frames a second, as many as a 25 fps video plays, so a
// ride at this speed settles at a base ratio of 1.0.
constexpr double rateOne = 6.25; // m/s at which the target moves 25 frames a second

} // namespace

// Each test builds its own rig, loads a video up to the gate and then rides in the rig's own time,
// so the tests share no state. The checks read the calls recorded by the fake media player, the
// controller's state, the captured log and the trace. Recorded calls are cleared, and a log
// capture begun, just before the part under test, because loading and starting leave calls and
// messages of their own.
class VideoPlayerControlTest : public QObject {
    Q_OBJECT

private slots:
    void warmUpWaitsForMotion();
    void knownBaseRatioStartsAtOnce();
    void correctsTheDrift_data();
    void correctsTheDrift();
    void steersOutTheBackEndsSlowness();
    void smallRateChangesAreNotApplied();
    void saturationWarnsOncePerEpisode();
    void rejectedSpansKeepTheBaseRatio_data();
    void rejectedSpansKeepTheBaseRatio();
    void retimesAtAMappingSeam();
    void stopPausesAndResumes();
    void stepGapReanchors();
    void rebufferCycle();
    void resumeProbeReportsAStuckPipeline();
    void traceHeaderOnceRowsOncePerSecond();
};

// Playback starts once the rider has moved for some time: 160 ms of riding are too few, 240 ms are
// enough. The load state goes from 3, ready, to 4 with that start.
void VideoPlayerControlTest::warmUpWaitsForMotion()
{
    VideoPlayerRig rig;
    rig.loadReady();
    QCOMPARE(rig.player->loadState(), 3);
    // Loading records a play and a pause of its own, which would spoil the count of zero below.
    rig.media->clearCalls();
    rig.ride(160, rateOne);
    QCOMPARE(rig.media->callCount(QStringLiteral("play")), 0);
    QCOMPARE(rig.player->controllerState(), QStringLiteral("WARMUP"));
    // Rides add up, so this makes 240 ms, or 1.5 m and 6 frames, since the first movement.
    rig.ride(80, rateOne);
    QCOMPARE(rig.media->callCount(QStringLiteral("play")), 1);
    QCOMPARE(rig.player->loadState(), 4);
    QVERIFY(qAbs(rig.player->baseRatio() - 1.0) < 0.01);
    QCOMPARE(rig.player->controllerState(), QStringLiteral("PLAYING"));
}

// After a fallback the base ratio is already known; the first advancing target starts.
void VideoPlayerControlTest::knownBaseRatioStartsAtOnce()
{
    // The first ride gives the player its base ratio, and the fallback then brings in a new source
    // without forgetting it.
    VideoPlayerRig rig;
    rig.loadReady();
    rig.ride(2000, rateOne);
    rig.player->fallBackToStreamingFromPreDownload(QStringLiteral("test"));
    rig.media->setMediaStatus(QMediaPlayer::LoadedMedia);
    // A local file has to be buffered in full, so 0.3 opens the gate only because the player now
    // streams.
    rig.media->setBufferProgress(0.3f);
    QCOMPARE(rig.player->loadState(), 3); // the gate is 25 % once the ride had started
    rig.media->clearCalls();
    LogCapture log;
    rig.ride(40, rateOne);
    QCOMPARE(rig.media->callCount(QStringLiteral("play")), 1);
    // The start message names the length of the warm-up. The capture began after the fallback, so
    // this cannot be the message of the first start.
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("velorinox.video"), QStringLiteral("after 0ms of motion")));
}

// The correction is half a rate unit for each second of drift, against its direction: 1 s behind
// gives 1.0 + 0.5 = 1.5. At 3 s ahead the sum would be 1.0 - 1.5 = -0.5, so the row expects the
// lowest rate, 0.05, and not a stop.
void VideoPlayerControlTest::correctsTheDrift_data()
{
    QTest::addColumn<qint64>("pictureAheadMs");
    QTest::addColumn<double>("expectedRate");
    QTest::newRow("on the target") << qint64(0) << 1.0;
    QTest::newRow("1 s behind") << qint64(-1000) << 1.5;
    QTest::newRow("1 s ahead") << qint64(1000) << 0.5;
    QTest::newRow("3 s ahead") << qint64(3000) << 0.05;
}

void VideoPlayerControlTest::correctsTheDrift()
{
    QFETCH(qint64, pictureAheadMs);
    QFETCH(double, expectedRate);
    VideoPlayerRig rig;
    rig.loadReady();
    // Gets the warm-up over, so that the base ratio is 1.0 and the drift set next is all there is
    // to correct.
    rig.ride(3000, rateOne);
    // The picture is moved and the rider is not; the next step has to find the drift by comparing
    // the position with the target.
    rig.media->setPosition(rig.targetMs() + pictureAheadMs);
    rig.ride(40, rateOne);
    // At half a rate unit per second, the tolerance of 0.03 allows for some 60 ms of drift left
    // from the ride before.
    QVERIFY2(qAbs(rig.player->appliedRate() - expectedRate) < 0.03, qPrintable(QString::number(rig.player->appliedRate())));
    QCOMPARE(rig.media->playbackRate(), rig.player->appliedRate());
}

// The back end plays 1.2 % slow; steering by position keeps the picture on the rider.
void VideoPlayerControlTest::steersOutTheBackEndsSlowness()
{
    VideoPlayerRig rig;
    // Left alone, 1.2 % of the 60 s ride would add up to 720 ms of lag. At half a rate unit per
    // second, a standing lag of about 24 ms already raises the rate by 1.2 %, well inside the 100
    // ms checked.
    rig.media->setSlowness(0.012);
    rig.loadReady();
    rig.ride(60000, rateOne);
    QVERIFY2(qAbs(rig.drift()) < 100, qPrintable(QString::number(rig.drift())));
}

// Every rate handed to the media player differs from the one before by more than the
// threshold, however finely the controller's wish moves.
void VideoPlayerControlTest::smallRateChangesAreNotApplied()
{
    VideoPlayerRig rig;
    rig.media->setSlowness(0.002);
    rig.loadReady();
    rig.ride(3000, rateOne);
    // Taken before the calls are cleared, so the first recorded change is measured against the
    // rate in force at that moment.
    double previous = rig.player->appliedRate();
    rig.media->clearCalls();
    rig.ride(30000, rateOne);
    const QStringList rates = rig.media->calls().filter(QRegularExpression(QStringLiteral("^rate ")));
    // Without a recorded rate the loop would check nothing and the test would pass for the wrong
    // reason.
    QVERIFY(!rates.isEmpty());
    for (const QString& call : rates) {
        // Skips the five characters of "rate " and reads the number after them.
        const double rate = call.mid(5).toDouble();
        QVERIFY2(qAbs(rate - previous) > 0.005, qPrintable(call));
        // Neighbouring rates are compared, not each rate with the first: a slow climb in steps
        // above the threshold is allowed.
        previous = rate;
    }
}

// Triple speed would need a rate of 3.0, but base ratio and applied rate both stop at 2.0. The
// warning comes once when the limit is reached, stays silent while it lasts, and may come again
// only after the rate has dropped below it.
void VideoPlayerControlTest::saturationWarnsOncePerEpisode()
{
    VideoPlayerRig rig;
    rig.loadReady();
    LogCapture log;
    const QString warning = QStringLiteral("rate saturated at MAX_RATE");
    rig.ride(3000, rateOne * 3);
    QCOMPARE(rig.player->baseRatio(), 2.0);
    QCOMPARE(rig.player->appliedRate(), 2.0);
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.video"), warning), 1);
    // Three seconds at triple speed ask for 9 s of video, of which a rate of 2.0 shows at most 6.
    // The slow ride, with a ratio of 1.0 / 6.25 = 0.16, lets the picture catch up.
    rig.ride(3000, 1.0); // the wish drops below the limit: the episode ends
    QVERIFY(rig.player->appliedRate() < 2.0);
    rig.ride(3000, rateOne * 3);
    // The capture covers both episodes, so the second warning brings the count to 2.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.video"), warning), 2);
    QVERIFY(rig.traceEvents().contains(QStringLiteral("RATE_SAT_HIGH")));
}

// At 0.25 m and 40 ms a frame, 250 frames are 62.5 m or 10 s of video, and -50 frames are 12.5 m
// or 2 s back. A row without an event skips the trace check.
void VideoPlayerControlTest::rejectedSpansKeepTheBaseRatio_data()
{
    QTest::addColumn<int>("jumpFrames");
    QTest::addColumn<QString>("event");
    // The jump leaves the picture far behind, so the saturation event takes the row.
    QTest::newRow("10 s forward") << 250 << QString();
    QTest::newRow("2 s backward") << -50 << QStringLiteral("BACKWARD_SPAN");
}

void VideoPlayerControlTest::rejectedSpansKeepTheBaseRatio()
{
    QFETCH(int, jumpFrames);
    QFETCH(QString, event);
    VideoPlayerRig rig;
    rig.loadReady();
    rig.ride(3000, rateOne);
    const double before = rig.player->baseRatio();
    // Distance changes while the clock stands still, so the whole jump falls into the next 40 ms.
    // Taken at face value, 251 frames in the time of one would give a ratio of 251.
    rig.distance += jumpFrames * 0.25;
    rig.ride(40, rateOne);
    // Compared with the value itself and not within a tolerance: a rejected span must not be
    // blended in at all.
    QCOMPARE(rig.player->baseRatio(), before);
    // Trace rows are at least a second apart, so riding on for 1100 ms gets the row with the event
    // written.
    rig.ride(1100, rateOne);
    if (!event.isEmpty())
        QVERIFY(rig.traceEvents().contains(event));
}

void VideoPlayerControlTest::retimesAtAMappingSeam()
{
    VideoPlayerRig rig;
    rig.loadReady(velorin::test::localVideo(),
                  routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25), DistanceMappingEntry(100.1, 401, 0.5)}));
    // 15.96 s at 6.25 m/s end at 99.75 m, just before the seam.
    rig.ride(15960, rateOne);
    QVERIFY(qAbs(rig.player->baseRatio() - 1.0) < 0.01);
    // These 80 ms lead to 100.25 m, across the seam. The new ratio must hold at once; an average
    // over the ride so far would still be close to 1.0.
    rig.ride(80, rateOne);
    QVERIFY2(qAbs(rig.player->baseRatio() - 0.5) < 0.01, qPrintable(QString::number(rig.player->baseRatio())));
    rig.ride(1100, rateOne);
    QVERIFY(rig.traceEvents().contains(QStringLiteral("R")));
}

void VideoPlayerControlTest::stopPausesAndResumes()
{
    VideoPlayerRig rig;
    rig.loadReady();
    rig.ride(3000, rateOne);
    rig.media->clearCalls();
    // The clock runs on without the distance, which is how a stopped rider looks. The pause has to
    // come between 600 and 900 ms after the last movement.
    rig.clock.advanceMs(600); // the watchdog steps on with the same frame
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PlayingState);
    rig.clock.advanceMs(300);
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PausedState);
    QCOMPARE(rig.player->controllerState(), QStringLiteral("STOP_PAUSED"));
    // The recorded calls must stay the same through the whole stop: no repeated pause, seek or
    // rate change.
    const QStringList atStop = rig.media->calls();
    rig.clock.advanceMs(5000); // a stopped rider costs nothing
    QCOMPARE(rig.media->calls(), atStop);
    // One frame of movement is enough to go on; there is no second warm-up, as the base ratio is
    // still known.
    rig.ride(40, rateOne);
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PlayingState);
    // The 5.9 s of standing must not count as a span: 40 ms of video in 5940 ms would pull the
    // ratio down to about 0.007.
    QVERIFY(qAbs(rig.player->baseRatio() - 1.0) < 0.01);
    rig.ride(1100, rateOne);
    QVERIFY(rig.traceEvents().contains(QStringLiteral("RESUMED")));
}

void VideoPlayerControlTest::stepGapReanchors()
{
    VideoPlayerRig rig;
    rig.loadReady();
    rig.ride(3000, rateOne);
    LogCapture log;
    rig.clock.jump(velorin::util::time::fromMilliseconds(1500)); // the GUI thread was blocked
    // The rider covered 9.375 m meanwhile, so time and distance still agree and the ratio has no
    // reason to change.
    rig.distance += 1500 * rateOne / 1000;
    rig.step();
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.video"), QStringLiteral("re-anchoring controller")));
    QVERIFY(qAbs(rig.player->baseRatio() - 1.0) < 0.01);
    // The gap is longer than the 900 ms after which a stopped rider is paused, yet it must not be
    // taken for a stop.
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PlayingState);
    rig.ride(1100, rateOne);
    QVERIFY(rig.traceEvents().contains(QStringLiteral("STALL_REANCHOR")));
}

namespace {

// A streamed video whose device reaches no server; the test reports its buffer itself.
void loadStreaming(VideoPlayerRig& rig)
{
    rig.player->loadVideo(routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)}), {},
                          VideoInformation(QUrl(QStringLiteral("http://127.0.0.1:9/v/rig.mp4?Signature=s")),
                                           QUrl(QStringLiteral("http://127.0.0.1:9/h/rig.json")), 1, QString(), 25.0,
                                           QStringLiteral("h264"), 7, -1, 3000, 50 * 1048576, 100,
                                           QByteArray(32, 'k'), false, 1920));
    // The rig works out the ride's frames and target times from its own route, which has to match
    // the one given to the player.
    rig.route = routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)});
    auto* device = rig.player->findChild<ProgressiveDownloadIODevice*>();
    QVERIFY(device);
    // Cuts the device off from the player, so its own failures and progress cannot mix with the
    // reports made by hand below.
    QObject::disconnect(device, nullptr, rig.player.get(), nullptr);
    // The order follows a real download: the device is first handed to the media player, and then
    // the initial data and the fill level open the gate.
    rig.player->onProgressiveSourceReady();
    QCOMPARE(rig.media->sourceDevice(), device);
    rig.media->setDuration(600000);
    rig.player->onProgressiveInitialReady();
    rig.player->onProgressiveBufferPercentage(100);
}

} // namespace

// Follows the buffer through running dry, holding the picture, seeking to the rider and resuming,
// first at the usual 30 %, then at a raised threshold, then back at 30 %.
void VideoPlayerControlTest::rebufferCycle()
{
    VideoPlayerRig rig;
    loadStreaming(rig);
    QCOMPARE(rig.player->loadState(), 3);
    rig.ride(2000, rateOne);
    rig.media->deliverFrame();
    // The start time identifies the picture, so a later comparison shows whether the sink still
    // holds the same one.
    const qint64 heldTime = rig.sink.videoFrame().startTime();

    rig.player->onProgressiveBufferPercentage(5);
    rig.ride(40, rateOne);
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PausedState);
    QCOMPARE(rig.player->controllerState(), QStringLiteral("REBUFFER"));
    rig.clock.advanceMs(1000);
    rig.media->deliverFrame(); // a stray decoded frame does not replace the held picture
    QCOMPARE(rig.sink.videoFrame().startTime(), heldTime);

    rig.media->clearCalls();
    // The first report after the pause leads to one seek to where the rider is now, and not yet to
    // a play.
    rig.player->onProgressiveBufferPercentage(6);
    rig.ride(40, rateOne);
    QCOMPARE(rig.media->calls(), QStringList{QStringLiteral("seek %1").arg(rig.targetMs())});
    // The 6 % was reported before the seek and says nothing about the new position, so the level
    // starts again at 0.
    QCOMPARE(rig.player->downloadBufferPercent(), 0);

    rig.player->onProgressiveBufferPercentage(29);
    rig.ride(200, rateOne);
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PausedState);
    rig.player->onProgressiveBufferPercentage(30);
    LogCapture log;
    rig.ride(40, rateOne);
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PlayingState);
    // Gives the position time to advance, which the player checks before it reports the resume as
    // successful.
    rig.ride(400, rateOne);
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("velorinox.video"), QStringLiteral("rebuffer resume OK")));

    // Dry again within 2 s of the resume: the next resume waits for more.
    rig.player->onProgressiveBufferPercentage(5);
    rig.ride(40, rateOne);
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.video"), QStringLiteral("OVERSHOT")));
    // Only 480 ms of riding lie between the resume and this pause, so the threshold rises from 30
    // to 45; below, 44 must still hold and 45 must play.
    QCOMPARE(rig.player->resumeThresholdPercentNow(), 45);
    rig.player->onProgressiveBufferPercentage(6);
    rig.ride(40, rateOne);
    rig.player->onProgressiveBufferPercentage(44);
    rig.ride(200, rateOne);
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PausedState);
    rig.player->onProgressiveBufferPercentage(45);
    rig.ride(40, rateOne);
    QCOMPARE(rig.media->playbackState(), QMediaPlayer::PlayingState);

    // A later, unrelated stall starts again at 30 %.
    rig.ride(3000, rateOne);
    // The 3 s ridden since the last resume are more than the 2 s that count as dry again.
    rig.player->onProgressiveBufferPercentage(5);
    rig.ride(40, rateOne);
    QCOMPARE(rig.player->resumeThresholdPercentNow(), 30);
    rig.ride(1100, rateOne);
    const QStringList events = rig.traceEvents();
    for (const char* event : {"REBUFFER_PAUSE", "REBUFFER_RESUME"})
        QVERIFY2(events.contains(QLatin1String(event)), event);
}

void VideoPlayerControlTest::resumeProbeReportsAStuckPipeline()
{
    VideoPlayerRig rig;
    loadStreaming(rig);
    rig.ride(2000, rateOne);
    rig.player->onProgressiveBufferPercentage(5);
    rig.ride(40, rateOne);
    rig.player->onProgressiveBufferPercentage(60);
    rig.ride(40, rateOne);
    // The first 60 % was used up by the seek, which sets the level back to 0; this second report
    // is the one that lets playback resume.
    rig.player->onProgressiveBufferPercentage(60);
    rig.media->setSlowness(1.0); // playing, but the position never moves
    LogCapture log;
    // The player gives the position a little time after a resume: no warning after 2.4 s, but one
    // by 2.6 s.
    rig.ride(2400, rateOne);
    QVERIFY(!log.contains(QtWarningMsg, QStringLiteral("velorinox.video"), QStringLiteral("did NOT advance")));
    rig.ride(200, rateOne);
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.video"), QStringLiteral("did NOT advance")));
}

void VideoPlayerControlTest::traceHeaderOnceRowsOncePerSecond()
{
    VideoPlayerRig rig;
    rig.loadReady();
    rig.ride(3500, rateOne);
    {
        // A second player of the same ride (the loop successor) appends to the same file.
        auto* media = new velorin::test::FakeMediaPlayer(rig.clock);
        VideoPlayer second(false, nullptr, media, rig.clock);
        second.loadVideo(rig.route, {}, velorin::test::localVideo());
        media->setMediaStatus(QMediaPlayer::LoadedMedia);
        media->setBufferProgress(1.0f);
        // Fifty steps of 40 ms are 2 s, long enough for the second player to write rows too.
        for (int i = 1; i <= 50; ++i) {
            rig.clock.advanceMs(40);
            second.stepToFrame(i);
        }
    }
    const QStringList lines = rig.traceLines();
    QCOMPARE(lines.value(0), QString::fromLatin1(VideoPlayer::rateTrimHeader()));
    QCOMPARE(lines.filter(QStringLiteral("timestamp,")).size(), 1);
    QDateTime previous;
    QStringList states;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        QCOMPARE(fields.size(), 19);
        QCOMPARE(fields[17], QStringLiteral("local"));
        states << fields[9];
        const QDateTime stamp = QDateTime::fromString(fields[0], Qt::ISODateWithMs);
        QVERIFY(stamp.isValid());
        QVERIFY(fields[0].endsWith(QLatin1Char('Z')));
        // Only the first four rows are checked for their distance: 3.5 s of riding give one at the
        // start and one after each full second. The second player keeps its own time, so its first
        // row may follow sooner.
        if (previous.isValid() && states.size() <= 4)
            QVERIFY(previous.msecsTo(stamp) >= 1000);
        previous = stamp;
    }
    QVERIFY(states.contains(QStringLiteral("WARMUP")));
    QVERIFY(states.contains(QStringLiteral("PLAYING")));
}

QTEST_MAIN(VideoPlayerControlTest)
#include "tst_videoplayercontrol.moc"
