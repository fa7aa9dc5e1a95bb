// The page's stable handle on the current video player.
#include "tests/support/fakemediaplayer.h"
#include "tests/support/manualclock.h"
#include "video/videoplayerwrapper.h"

#include <QSignalSpy>
#include <QTest>
#include <QVideoSink>

using velorin::test::FakeMediaPlayer;
using velorin::test::ManualClock;
using velorin::video::VideoPlayer;
using velorin::video::VideoPlayerWrapper;

class VideoPlayerWrapperTest : public QObject {
    Q_OBJECT

private slots:
    void outputReachesThePlayer_data();
    void outputReachesThePlayer();
    void nullPlayer();
    void frameWithoutAPlayerIsKept();
};

void VideoPlayerWrapperTest::outputReachesThePlayer_data()
{
    QTest::addColumn<bool>("outputFirst");
    QTest::newRow("output before the player") << true;
    QTest::newRow("output after the player") << false;
}

void VideoPlayerWrapperTest::outputReachesThePlayer()
{
    // Both rows share one body, so the two call orders must end in the same state.
    QFETCH(bool, outputFirst);
    ManualClock clock;
    QVideoSink sink;
    auto* media = new FakeMediaPlayer(clock);
    VideoPlayer player(false, nullptr, media, clock);
    VideoPlayerWrapper wrapper;
    QSignalSpy changed(&wrapper, &VideoPlayerWrapper::videoPlayerChanged);
    if (outputFirst) {
        wrapper.setVideoOutput(&sink);
        // With no player set, the wrapper can only hold on to the sink; it reaches the media
        // player once setVideoPlayer() runs.
        QCOMPARE(media->videoSink(), nullptr);
        wrapper.setVideoPlayer(&player);
    } else {
        wrapper.setVideoPlayer(&player);
        wrapper.setVideoOutput(&sink);
    }
    QCOMPARE(media->videoSink(), &sink);
    // The spy was in place before either branch ran, so a count of 1 also shows that
    // setVideoOutput() emits nothing here.
    QCOMPARE(changed.size(), 1);

    // The loop successor gets the output the page handed over once.
    auto* nextMedia = new FakeMediaPlayer(clock);
    VideoPlayer next(true, nullptr, nextMedia, clock);
    wrapper.setVideoPlayer(&next);
    QCOMPARE(nextMedia->videoSink(), &sink);
    QCOMPARE(wrapper.videoPlayer(), &next);
}

void VideoPlayerWrapperTest::nullPlayer()
{
    VideoPlayerWrapper wrapper;
    QVideoSink sink;
    wrapper.setVideoOutput(&sink);
    QSignalSpy changed(&wrapper, &VideoPlayerWrapper::videoPlayerChanged);
    wrapper.setVideoPlayer(nullptr);
    // The wrapper was never given a player, yet setting null must still announce a change.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(wrapper.videoPlayer(), nullptr);
    {
        // The clock is declared before the player built on it, so it is destroyed after the player
        // when the block ends.
        ManualClock clock;
        VideoPlayer player(false, nullptr, new FakeMediaPlayer(clock), clock);
        wrapper.setVideoPlayer(&player);
    }
    QCOMPARE(wrapper.videoPlayer(), nullptr); // a deleted player reads as none
    // Nothing is compared after this call: the test passes if setting a frame on a wrapper whose
    // player was deleted does not crash.
    wrapper.setCurrentFrame(5);
}

void VideoPlayerWrapperTest::frameWithoutAPlayerIsKept()
{
    VideoPlayerWrapper wrapper;
    wrapper.setCurrentFrame(1234);
    // With no player to ask, the number has to come from the wrapper itself.
    QCOMPARE(wrapper.currentFrame(), 1234);
}

QTEST_MAIN(VideoPlayerWrapperTest)
#include "tst_videoplayerwrapper.moc"
