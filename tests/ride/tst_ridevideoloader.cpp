/*
 * Checks how RideVideoLoader gets from a loaded scene to an opening video, and what the rider sees
 * when that takes too long or fails. init() puts a real loader, player set and buffer watch around
 * a scripted URL chooser, a fake media player and a view control that records its calls as
 * strings. Tests set m_state, which the loader reads through a callback, then load the scene and
 * let the event loop deliver the chooser's answer. Time comes from a manual clock, so the stall
 * limit can be hit to the millisecond.
 */
#include "ride/ridevideoloader.h"

#include "ride/ridermessages.h"
#include "ride/ridevideoplayers.h"
#include "ride/videobufferwatch.h"
#include "tests/ride/fakerideviewcontrol.h"
#include "tests/support/fakemediaplayer.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "video/videoplayer.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::model::Course;
using velorin::model::SimulationState;
using velorin::network::ResolutionMismatch;
using velorin::ride::RiderMessages;
using velorin::ride::RideVideoLoader;
using velorin::ride::RideVideoPlayers;
using velorin::ride::VideoBufferWatch;
using velorin::test::FakeMediaPlayer;
using velorin::test::FakeVideoUrlChooser;
using velorin::test::LogCapture;
using velorin::test::ManualClock;

namespace {

// Tests look for this URL in the fake player's "source" call to tell whether the video was handed
// over.
const QUrl videoUrl = QUrl::fromLocalFile(QStringLiteral("/videos/col.mp4"));
// Compared as a prefix only, since the recorded call goes on after it.
const QString problem = QStringLiteral("The video is taking longer than usual to load.");

// Route and course share the name "Col", which the tests expect in the chooser's request and in
// the failure warning. Each call builds a separate but equal model.
RideStartModel startModel()
{
    const RealLifeVideo route(RideInformation(QStringLiteral("col.rlv"), QStringLiteral("Col"), QString(), RideTypeTacx),
                              {}, {}, {DistanceMappingEntry(0.0, 0, 0.25)},
                              Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(8000.0, 0.0, 100.0)}), {}, {},
                              {});
    return RideStartModel(route, Course::named(QStringLiteral("Col"), 8000.0), {}, false, 0, false);
}

// Only the location varies between tests. The 77 is the file id that videoFileId() later returns.
VideoInformation videoOf(const QString& location)
{
    return VideoInformation(videoUrl, QUrl(), 3, location, 25.0, QStringLiteral("h264"), 77, 1000, 4000, 50 * 1048576,
                            100, QByteArray(), false, 1920);
}

} // namespace

class RideVideoLoaderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no
    // state carries over.
    void init();
    void cleanup();

    void sceneLoadedAsksForTheVideo();
    void informationWhileWarmingUpLoadsAndPromptsTheWarmUp();
    void informationWhileWaitingShowsTheBuffering();
    void noInformationShowsTheProblem();
    void stallWatch_data();
    void stallWatch();
    void progressGrantsAnotherStallTime();
    void resolutionNoticeWaitsInTheBufferWatch();
    void readyVideoStopsTheWatch();

private:
    void loadScene();

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<velorin::test::RiderMessagesRig> m_rig;
    std::unique_ptr<VideoBufferWatch> m_watch;
    std::unique_ptr<RideVideoPlayers> m_players;
    std::unique_ptr<FakeVideoUrlChooser> m_chooser;
    std::unique_ptr<RideVideoLoader> m_loader;
    // Not deleted here: the pointer is passed on to the VideoPlayer, and this is only a view of
    // the latest one made.
    FakeMediaPlayer* m_media = nullptr;
    // An empty value stands for no simulation at all.
    std::optional<SimulationState> m_state;
};

void RideVideoLoaderTest::init()
{
    // The rig and the clock come first because the objects below are built with references to
    // them.
    m_rig = std::make_unique<velorin::test::RiderMessagesRig>();
    m_clock = std::make_unique<ManualClock>();
    m_watch = std::make_unique<VideoBufferWatch>(m_rig->messages, m_rig->control, startModel().realLifeVideo(), nullptr,
                                                 nullptr, *m_clock);
    // m_media is set when the players run this factory, so it may be read only after that has
    // happened.
    m_players = std::make_unique<RideVideoPlayers>(startModel(), nullptr, nullptr, [this](bool loop, QObject* parent) {
        m_media = new FakeMediaPlayer(*m_clock);
        return new velorin::video::VideoPlayer(loop, parent, m_media, *m_clock);
    });
    m_chooser = std::make_unique<FakeVideoUrlChooser>(
        [](const FakeVideoUrlChooser::Request&) { return FakeVideoUrlChooser::Answer{videoOf(QStringLiteral("eu-west")), {}, {}, false}; });
    m_state = SimulationState::WARMING_UP;
    // The callback reads m_state at the moment of asking, so a test can change the state midway
    // without rebuilding the loader.
    m_loader = std::make_unique<RideVideoLoader>(*m_chooser, *m_players, m_rig->messages, m_rig->control.debug, *m_watch,
                                                 startModel(), QStringLiteral("/downloads"),
                                                 [this] { return m_state; }, nullptr, *m_clock);
}

void RideVideoLoaderTest::cleanup()
{
    // The exact reverse of init(), so nothing outlives an object it refers to.
    m_loader.reset();
    m_chooser.reset();
    m_players.reset();
    m_watch.reset();
    m_clock.reset();
    m_rig.reset();
}

// Afterwards the answer has been handled, so a test must set its state, script and spies before
// calling this.
void RideVideoLoaderTest::loadScene()
{
    m_loader->onGuiLoadingCompleted();
    QCoreApplication::processEvents();   // the chooser answers on the next turn
}

void RideVideoLoaderTest::sceneLoadedAsksForTheVideo()
{
    m_chooser->setScript([](const FakeVideoUrlChooser::Request&) {
        return FakeVideoUrlChooser::Answer{videoOf(QString()), {}, {}, true};
    });
    m_loader->onGuiLoadingCompleted();
    // The player is told to stop before there is any new video to open.
    QVERIFY(m_media->calls().contains(QStringLiteral("stop")));
    QCOMPARE(m_chooser->requests().size(), 1);
    const FakeVideoUrlChooser::Request request = m_chooser->requests().first();
    QCOMPARE(request.rlv.name(), QStringLiteral("Col"));
    QCOMPARE(request.maxNrOfTries, 3);
    QVERIFY(!request.preferLowestResolution);
    QVERIFY(!request.ignoreCache);
    QCOMPARE(m_rig->control.calls, QStringList{"centre|Getting Video Information|0|0"});
    // The watch starts with the request and therefore also covers a slow answer.
    QVERIFY(m_loader->isStallWatchRunning());
}

void RideVideoLoaderTest::informationWhileWarmingUpLoadsAndPromptsTheWarmUp()
{
    // The spies connect before loadScene(), because both signals are emitted during it.
    QSignalSpy opening(m_loader.get(), &RideVideoLoader::openingVideo);
    QSignalSpy prompt(m_loader.get(), &RideVideoLoader::warmUpPromptDue);
    loadScene();
    QVERIFY(m_media->calls().contains(QStringLiteral("source ") + videoUrl.toString()));
    QCOMPARE(m_rig->control.calls,
             (QStringList{"centre|Getting Video Information|0|0", "centre|Loading Video|0|0"}));
    QCOMPARE(m_rig->control.debug.calls, QStringList{"server|eu-west"});
    QCOMPARE(opening.size(), 1);
    QCOMPARE(opening.first().at(0).value<VideoInformation>().videoFileId(), 77);
    QCOMPARE(m_loader->videoInformation().locationName(), QStringLiteral("eu-west"));
    QCOMPARE(prompt.size(), 1);
    // Handing over the source is not the end of the wait, so the watch keeps running.
    QVERIFY(m_loader->isStallWatchRunning());
}

void RideVideoLoaderTest::informationWhileWaitingShowsTheBuffering()
{
    m_state = SimulationState::WAITING_FOR_VIDEO;
    QSignalSpy prompt(m_loader.get(), &RideVideoLoader::warmUpPromptDue);
    loadScene();
    // Skips the "Getting Video Information" call. Buffering is shown at once, starting from 0
    // percent.
    QCOMPARE(m_rig->control.calls.mid(1),
             (QStringList{"centre|Loading Video|0|0", "buffering|Buffering Video", "percentage|0"}));
    QCOMPARE(prompt.size(), 0);
}

void RideVideoLoaderTest::noInformationShowsTheProblem()
{
    LogCapture capture;
    m_chooser->setScript([](const FakeVideoUrlChooser::Request&) {
        return FakeVideoUrlChooser::Answer{VideoInformation(), QStringLiteral("service unavailable"), {}, false};
    });
    QSignalSpy opening(m_loader.get(), &RideVideoLoader::openingVideo);
    loadScene();
    QCOMPARE(capture.messages(QtWarningMsg, QStringLiteral("velorinox.qml")),
             QStringList{"Unable to get video url for Col. Error is: service unavailable"});
    // The problem is already on screen, so there is nothing left to watch for.
    QVERIFY(!m_loader->isStallWatchRunning());
    QVERIFY(m_rig->control.last().startsWith(QStringLiteral("centre|") + problem));
    QCOMPARE(opening.size(), 0);
    QVERIFY(!m_media->calls().contains(QStringLiteral("source ") + videoUrl.toString()));
}

// What must happen when the limit expires depends on the state: waiting shows the problem and ends
// the watch, warming up shows nothing and keeps watching, and the other two end it silently.
void RideVideoLoaderTest::stallWatch_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("problemShown");
    QTest::addColumn<bool>("stillWatching");
    QTest::newRow("waiting for the video") << int(SimulationState::WAITING_FOR_VIDEO) << true << false;
    QTest::newRow("warming up") << int(SimulationState::WARMING_UP) << false << true;
    QTest::newRow("riding") << int(SimulationState::RIDING) << false << false;
    // The int column cannot hold an empty optional, so -1 stands for it.
    QTest::newRow("no simulation") << -1 << false << false;
}

void RideVideoLoaderTest::stallWatch()
{
    QFETCH(int, state);
    QFETCH(bool, problemShown);
    QFETCH(bool, stillWatching);
    LogCapture capture;
    m_chooser->setScript([](const FakeVideoUrlChooser::Request&) {
        return FakeVideoUrlChooser::Answer{videoOf(QString()), {}, {}, true};
    });
    m_loader->onGuiLoadingCompleted();
    // Set after the request, so the state at expiry decides and not the one at the start.
    m_state = state < 0 ? std::nullopt : std::optional(SimulationState(state));
    // The limit is 30 seconds: at 29999 ms the request message is still the only call, and one
    // millisecond later the watch expires.
    m_clock->advanceMs(29999);
    QCOMPARE(m_rig->control.calls.size(), 1);
    m_clock->advanceMs(1);
    QCOMPARE(m_rig->control.last().startsWith(QStringLiteral("centre|") + problem), problemShown);
    QCOMPARE(capture.count(QtWarningMsg, QStringLiteral("velorinox.qml"),
                           QStringLiteral("Video load stalled in WAITING_FOR_VIDEO -- informing user")),
             problemShown ? 1 : 0);
    QCOMPARE(m_loader->isStallWatchRunning(), stillWatching);
}

void RideVideoLoaderTest::progressGrantsAnotherStallTime()
{
    m_state = SimulationState::WAITING_FOR_VIDEO;
    loadScene();
    // Lets the size checks below count from zero.
    m_rig->control.calls.clear();
    // Progress at 20 s moves the limit from 30 s to 50 s, so nothing more may appear up to 49.999
    // s.
    m_clock->advanceMs(20000);
    m_loader->onInitialBufferingPercentageChanged(40);
    QCOMPARE(m_rig->control.calls, (QStringList{"buffering|Buffering Video", "percentage|40"}));
    m_clock->advanceMs(29999);
    QCOMPARE(m_rig->control.calls.size(), 2);
    m_clock->advanceMs(1);
    QVERIFY(m_rig->control.last().startsWith(QStringLiteral("centre|") + problem));

    // Progress outside the wait for the video shows nothing.
    m_rig->control.calls.clear();
    m_state = SimulationState::WARMING_UP;
    m_loader->onInitialBufferingPercentageChanged(60);
    QVERIFY(m_rig->control.calls.isEmpty());
}

void RideVideoLoaderTest::resolutionNoticeWaitsInTheBufferWatch()
{
    LogCapture capture;
    m_chooser->setResolutionMismatch(ResolutionMismatch{QStringLiteral("4K"), QStringLiteral("1080")});
    loadScene();
    QCOMPARE(capture.messages(QtInfoMsg, QStringLiteral("velorinox.qml")),
             QStringList{"Downloaded video resolution differs from the setting: setting \"4K\", downloaded \"1080\""});
    // The notice is stored in the watch as pending. Its text names the setting first and the
    // downloaded resolution second.
    QCOMPARE(m_watch->pendingNotice(), QStringLiteral("Your settings are 4K but you are running a 1080 downloaded version"));
}

void RideVideoLoaderTest::readyVideoStopsTheWatch()
{
    m_state = SimulationState::WAITING_FOR_VIDEO;
    loadScene();
    m_loader->stopStallWatch();
    // Twice the stall limit, in the very state that would show the problem if the watch were still
    // running.
    m_clock->advanceMs(60000);
    QVERIFY(!m_rig->control.last().startsWith(QStringLiteral("centre|") + problem));
}

QTEST_MAIN(RideVideoLoaderTest)
#include "tst_ridevideoloader.moc"
