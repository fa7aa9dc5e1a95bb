// Where the video player takes its bytes from, how it falls back and how it is torn
// down: first on the fake media player, then on the real FFmpeg back end with
// generated videos.
#include "core/errorreporting.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/testvideos.h"
#include "tests/video/segmentfixtures.h"
#include "tests/video/videoplayerrig.h"
#include "video/cryptfileiodevice.h"
#include "video/predownloadiodevice.h"
#include "video/progressivedownloadiodevice.h"
#include "video/videosegmentcache.h"

#include <QImage>
#include <QJsonObject>
#include <QVideoSink>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::VideoPlayerRig;
using velorin::test::localVideo;
using velorin::test::routeWithMapping;
using velorin::video::PreDownloadIODevice;
using velorin::video::ProgressiveDownloadIODevice;
using velorin::video::VideoPlayer;
using velorin::video::VideoSegmentCache;

namespace {

// Used to cut the pre-downloaded and the cached files alike; it has to match the segment size the
// player reads with, or the offsets would point into the wrong file.
constexpr qint64 segmentSize = 1048576;
constexpr int videoFileId = 77;
// The same key encrypts the files written here and travels in the video information, which is how
// the player can read them back.
const QByteArray videoKey(32, 'k');
const QString category = QStringLiteral("velorinox.video");
// An upper limit for the real back end and not a delay: the waiting macros go on as soon as their
// condition holds.
constexpr int realWaitMs = 20000;

// Writes a video's encrypted segment files as the pre-downloader leaves them.
bool writePreDownload(const QString& root, const QString& fileName, const QByteArray& video)
{
    // The folder is named after the video file's number and the files after the video's name and
    // segment, as in 77/clip.mp4_0.dat.
    const QString folder = root + QLatin1Char('/') + QString::number(videoFileId);
    if (!QDir().mkpath(folder))
        return false;
    // The last segment may be shorter: a video of 2.5 MiB gives files at offsets 0, 1 MiB and 2
    // MiB, the third with half a MiB, since mid() stops at the end of the data.
    for (qint64 offset = 0, segment = 0; offset < video.size(); offset += segmentSize, ++segment) {
        CryptFileIODevice file(QStringLiteral("%1/%2_%3.dat").arg(folder, fileName).arg(segment), videoKey);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(video.mid(offset, segmentSize));
        file.close();
        // Asked after close(), so that a failure while the file is being finished is noticed as
        // well.
        if (!file.lastWriteSucceeded())
            return false;
    }
    return true;
}

VideoInformation remoteVideo(const QString& baseUrl, qint64 size, bool preDownloaded,
                             const QString& path = QStringLiteral("/videos/clip.mp4?Signature=secret"))
{
    // The default address carries a signature, which lets the tests search the log for it. Its
    // file name, clip.mp4, is also the name under which the tests write the segments.
    return VideoInformation(QUrl(baseUrl + path),
                            QUrl(baseUrl + QStringLiteral("/hashes/clip.json")), 1, QStringLiteral("loopback"),
                            25.0, QStringLiteral("h264"), videoFileId, -1, 3000, size, 100, videoKey,
                            preDownloaded, 320);
}

} // namespace

// The first group drives the player through the fake media player and raises statuses, progress
// and errors by hand, with addresses that are not meant to answer. The second group plays
// generated clips on FFmpeg, from disk, from segment files or from a loopback server. The clips
// and the server are made once in initTestCase() and used by the second group and, for the bytes
// of pre-downloads, by the first; each test has a player of its own.
class VideoPlayerSourcesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // On the fake media player.
    void localFileOpensPausedBehindTheGate();
    void courseStartSeeksBeforeReadiness();
    void unusableFrameRateFallsBackTo5994_data();
    void unusableFrameRateFallsBackTo5994();
    void unusablePreDownloadIsStreamedDirectly_data();
    void unusablePreDownloadIsStreamedDirectly();
    void preDownloadReadFailureFallsBackOnce();
    void staleReadFailureIsOnlyLogged();
    void playerErrors_data();
    void playerErrors();
    void streamingReadFailureDegradesToRawStreaming();
    void teardownDeletesThePlayerBeforeTheDevice();
    void hostPausesOnce();
    // On the FFmpeg back end.
    void realSourcesBecomeReady_data();
    void realSourcesBecomeReady();
    void theFirstPictureStandsBeforeTheRide_data();
    void theFirstPictureStandsBeforeTheRide();
    void aVideoChangedOnTheServerStartsAgainFromItsNewCopy();

private:
    // Runs the event loop that answers requests. The server lives here from its creation to its
    // deletion.
    QThread m_serverThread;
    // An object living in the server thread, used as the target for calls that have to run there.
    QObject* m_serverContext = nullptr;
    FakeHttpServer* m_server = nullptr;
    // Written in the server thread while initTestCase() waits, and only read afterwards, so it
    // needs no lock.
    QString m_baseUrl;
    QTemporaryDir m_clips;
    // Read by the request handlers in the server thread; it must not change once the server is
    // listening.
    QByteArray m_clip;
    // Its index at the end, as a file written without a second pass has it.
    QByteArray m_indexLastClip;
    QByteArray m_hashDocument;
    // The clip as the server has it since it changed at the same address, in another size.
    QByteArray m_changedClip;
    // The server's hash list of the changed clip is held until the test lets it go.
    bool m_holdChangedHashes = true;
};

// Makes the clips first and starts the server last, because the routes hand out the clips' bytes
// and hashes from the server thread as soon as a request comes in.
void VideoPlayerSourcesTest::initTestCase()
{
    QVERIFY(m_clips.isValid());
    const QString path = m_clips.filePath(QStringLiteral("clip.mp4"));
    // With faststart the index is moved to the front of the file, so a player can begin without
    // reading its end.
    QVERIFY(velorin::test::makeTestVideo(path, velorin::test::h264TestVideoArguments()
                                                   << QStringLiteral("-movflags") << QStringLiteral("+faststart")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_clip = file.readAll();
    const QString indexLast = m_clips.filePath(QStringLiteral("indexlast.mp4"));
    // Without faststart the index stays at the end: a player has to reach the last bytes before it
    // can show anything, which makes a wrong file size matter.
    QVERIFY(velorin::test::makeTestVideo(indexLast, velorin::test::h264TestVideoArguments()));
    QFile indexLastFile(indexLast);
    QVERIFY(indexLastFile.open(QIODevice::ReadOnly));
    m_indexLastClip = indexLastFile.readAll();
    m_hashDocument = velorin::test::hashDocument(velorin::test::segmentHashes(m_clip));
    const QString changed = m_clips.filePath(QStringLiteral("changed.mp4"));
    QStringList changedArguments = velorin::test::h264TestVideoArguments();
    // A different picture size tells the two copies apart: 320x180 means the old bytes are
    // playing, 256x144 the new ones.
    changedArguments.replaceInStrings(QStringLiteral("size=320x180"), QStringLiteral("size=256x144"));
    QVERIFY(velorin::test::makeTestVideo(changed, changedArguments << QStringLiteral("-movflags")
                                                                   << QStringLiteral("+faststart")));
    QFile changedFile(changed);
    QVERIFY(changedFile.open(QIODevice::ReadOnly));
    m_changedClip = changedFile.readAll();

    // The content server answers from a thread of its own: the media framework's reads
    // must not depend on what the GUI thread is doing.
    m_serverContext = new QObject;
    m_serverContext->moveToThread(&m_serverThread);
    m_serverThread.start();
    bool listening = false;
    // The call blocks until the server thread has run it. The function captures local variables by
    // reference, and the base address has to be set before the first test reads it.
    QMetaObject::invokeMethod(
        m_serverContext,
        [&] {
            // Created inside the server thread so that its sockets belong to that thread's event
            // loop.
            m_server = new FakeHttpServer;
            listening = m_server->listen();
            m_baseUrl = m_server->url(QString()).toString();
            m_server->route("GET", QStringLiteral("/videos/clip.mp4"),
                            [this](const HttpRequestRecord&) { return HttpReply::file(m_clip, "video/mp4"); });
            // Its size probe gets no usable answer, so the device has only the catalogue's size.
            m_server->route("GET", QStringLiteral("/videos/indexlast.mp4"), [this](const HttpRequestRecord& request) {
                // The probe asks for a single byte and expects a partial answer that names the
                // whole size. A plain 200 with one byte tells it nothing.
                if (request.header("range") == "bytes=0-0")
                    return HttpReply::withStatus(200, "x");
                return HttpReply::file(m_indexLastClip, "video/mp4");
            });
            m_server->route("GET", QStringLiteral("/hashes/clip.json"),
                            [this](const HttpRequestRecord&) { return HttpReply::json(m_hashDocument); });
            m_server->route("GET", QStringLiteral("/videos/changed.mp4"),
                            [this](const HttpRequestRecord&) { return HttpReply::file(m_changedClip, "video/mp4"); });
            m_server->route("GET", QStringLiteral("/hashes/changed.json"), [this](const HttpRequestRecord&) {
                HttpReply reply = HttpReply::json(velorin::test::hashDocument(velorin::test::segmentHashes(m_changedClip)));
                // A held reply stays open until the server is told to release it, so the test
                // decides when the player learns of the change.
                reply.held = m_holdChangedHashes;
                return reply;
            });
        },
        Qt::BlockingQueuedConnection);
    QVERIFY(listening);
}

// The order matters: the server is deleted in its own thread while that thread still handles
// calls, then the thread ends, and only then may this thread delete the context object.
void VideoPlayerSourcesTest::cleanupTestCase()
{
    QMetaObject::invokeMethod(m_serverContext, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_serverThread.quit();
    m_serverThread.wait();
    delete m_serverContext;
}

void VideoPlayerSourcesTest::localFileOpensPausedBehindTheGate()
{
    VideoPlayerRig rig;
    QSignalSpy ready(rig.player.get(), &VideoPlayer::readyToPlayChanged);
    QSignalSpy complete(rig.player.get(), &VideoPlayer::initialBufferingComplete);
    rig.player->loadVideo(routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)}), {}, localVideo());
    // A local file is started and paused at once, so the back end opens it without letting it run
    // before the ride.
    QCOMPARE(rig.media->calls(),
             (QStringList{QStringLiteral("source file:///videos/rig.mp4"), QStringLiteral("play"), QStringLiteral("pause")}));
    QVERIFY(!rig.player->healthMonitor()->isSourceStreamed());
    rig.media->setMediaStatus(QMediaPlayer::LoadedMedia);
    // For a local file even 99 % keeps the gate shut; it opens at full progress.
    rig.media->setBufferProgress(0.99f);
    QVERIFY(!rig.player->readyToPlay());
    // FFmpeg reports full progress without a signal: buffered media still opens the gate.
    rig.media->setBufferProgress(1.0f, false);
    rig.media->setMediaStatus(QMediaPlayer::BufferedMedia);
    QVERIFY(rig.player->readyToPlay());
    // A second report of full progress must not announce readiness again, so both signals stay at
    // one.
    rig.media->setBufferProgress(1.0f);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(complete.size(), 1);
}

void VideoPlayerSourcesTest::courseStartSeeksBeforeReadiness()
{
    VideoPlayerRig rig;
    const RealLifeVideo route = routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)});
    // The start at 50 m is frame 50 / 0.25 = 200, which at 25 frames a second is the 8000 ms
    // expected below.
    rig.player->loadVideo(route, velorin::model::Course::part(50.0, 400.0), localVideo());
    QVERIFY(rig.player->isCustomCourseStart());
    rig.media->setBufferProgress(1.0f);
    QVERIFY(!rig.player->readyToPlay()); // the start seek is still pending
    // Only loaded media can take a seek, so the start position is applied here. Progress reported
    // before it belonged to the beginning of the file.
    rig.media->setMediaStatus(QMediaPlayer::LoadedMedia);
    QVERIFY(rig.media->calls().contains(QStringLiteral("seek 8000")));
    // The gate opens now that the seek is done and the media is buffered.
    rig.media->setMediaStatus(QMediaPlayer::BufferedMedia);
    QVERIFY(rig.player->readyToPlay());
}

// Both 0 and 1 count as no usable frame rate. The conversion between frames and milliseconds
// depends on this number, so the player replaces it with 59.94.
void VideoPlayerSourcesTest::unusableFrameRateFallsBackTo5994_data()
{
    QTest::addColumn<double>("frameRate");
    QTest::newRow("none") << 0.0;
    QTest::newRow("one") << 1.0;
}

void VideoPlayerSourcesTest::unusableFrameRateFallsBackTo5994()
{
    QFETCH(double, frameRate);
    VideoPlayerRig rig;
    rig.loadReady(localVideo(frameRate));
    QCOMPARE(rig.player->framesPerSecond(), 59.94);
}

void VideoPlayerSourcesTest::unusablePreDownloadIsStreamedDirectly_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("writeSegments");
    // The video is marked as pre-downloaded, but there are no files on disk.
    QTest::newRow("segments missing") << QStringLiteral("/videos/clip.mp4") << false;
    // Decoded, the name would climb out of the video's folder. The segments of clip.mp4 are
    // written all the same, so the row would also notice a player that cut the name down to its
    // last part and opened them.
    QTest::newRow("file name refused") << QStringLiteral("/videos/..%2F..%2Fclip.mp4") << true;
}

void VideoPlayerSourcesTest::unusablePreDownloadIsStreamedDirectly()
{
    QFETCH(QString, url);
    QFETCH(bool, writeSegments);
    QTemporaryDir root;
    if (writeSegments)
        QVERIFY(writePreDownload(root.path(), QStringLiteral("clip.mp4"), m_clip));
    VideoPlayerRig rig;
    QSignalSpy fellBack(rig.player.get(), &VideoPlayer::preDownloadFellBackToStreaming);
    const VideoInformation video = remoteVideo(QStringLiteral("http://127.0.0.1:9"), m_clip.size(), true, url);
    rig.player->loadVideo(routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)}), {}, video, root.path());
    // The player gives the address straight to the media player, with no device between them and
    // none left behind as a child.
    QCOMPARE(rig.media->sourceDevice(), nullptr);
    QCOMPARE(rig.media->source(), video.url());
    QVERIFY(rig.player->findChild<PreDownloadIODevice*>() == nullptr);
    // Nothing had been playing from the pre-download, so choosing the stream at load time is not
    // announced as a fallback.
    QCOMPARE(fellBack.size(), 0);
}

// A pre-download that fails in mid-ride is replaced by the stream at the same address. The old
// picture stays up, the rider's position is sought in the new source, and later failures do not
// start another fallback.
void VideoPlayerSourcesTest::preDownloadReadFailureFallsBackOnce()
{
    QTemporaryDir root;
    QVERIFY(writePreDownload(root.path(), QStringLiteral("clip.mp4"), m_clip));
    VideoPlayerRig rig;
    QSignalSpy fellBack(rig.player.get(), &VideoPlayer::preDownloadFellBackToStreaming);
    const VideoInformation video = remoteVideo(QStringLiteral("http://127.0.0.1:9"), m_clip.size(), true);
    rig.route = routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)});
    rig.player->loadVideo(rig.route, {}, video, root.path());
    auto* device = rig.player->findChild<PreDownloadIODevice*>();
    QVERIFY(device);
    QCOMPARE(rig.media->sourceDevice(), device);
    QVERIFY(!rig.player->healthMonitor()->isSourceStreamed());
    rig.media->setMediaStatus(QMediaPlayer::LoadedMedia);
    rig.media->setBufferProgress(1.0f);
    // The ride has to be under way: it provides a position to resume at and lowers the gate for
    // the new source to 25 %.
    rig.ride(2000, 6.25);
    rig.media->deliverFrame();
    const qint64 heldTime = rig.sink.videoFrame().startTime();
    // Taken before the failure; the seek in the new source has to go to this time and not to the
    // start of the route.
    const qint64 resumeMs = rig.targetMs();

    LogCapture log;
    emit device->readFailed(3, QStringLiteral("segment 3 could not be opened"));
    // The player handles the failure in a later turn of the event loop and not inside the emit, so
    // the events have to be processed first.
    QCoreApplication::processEvents();
    QCOMPARE(fellBack.size(), 1);
    QCOMPARE(fellBack.at(0).at(0).toString(),
             QStringLiteral("pre-downloaded segment 3 unreadable (segment 3 could not be opened)"));
    QCOMPARE(rig.media->source(), video.url());
    QCOMPARE(rig.media->sourceDevice(), nullptr);
    QVERIFY(rig.player->healthMonitor()->isSourceStreamed());
    // The sink still shows the picture from before the failure; the change of source must not
    // leave the screen blank.
    QCOMPARE(rig.sink.videoFrame().startTime(), heldTime);
    QCOMPARE(rig.player->controllerState(), QStringLiteral("REBUFFER"));
    const QStringList lines = log.messages(category);
    QVERIFY(!lines.filter(QStringLiteral("P1a FALLBACK")).isEmpty());
    // The address appears in fallback messages, so the signature has to be cut from it before
    // logging.
    QVERIFY(lines.filter(QStringLiteral("Signature")).isEmpty());

    // The new source starts empty. Progress goes back to zero without a signal, so that the full
    // level of the old source cannot open the gate.
    rig.media->setBufferProgress(0.0f, false);
    rig.media->setMediaStatus(QMediaPlayer::LoadedMedia);
    QVERIFY(rig.media->calls().contains(QStringLiteral("seek %1").arg(resumeMs)));
    // 20 % is still too little and 25 % is enough, where a source played from disk has to be full.
    rig.media->setBufferProgress(0.2f);
    QVERIFY(!rig.player->readyToPlay());
    rig.media->setBufferProgress(0.25f);
    QVERIFY(rig.player->readyToPlay());

    // Tries both ways into a fallback, a player error and a direct call. With the pre-download
    // already given up, neither may announce a second one.
    rig.player->onPlayerErrorOccurred(QMediaPlayer::ResourceError, QStringLiteral("again"));
    rig.player->fallBackToStreamingFromPreDownload(QStringLiteral("again"));
    QCOMPARE(fellBack.size(), 1);
}

// A failure can still be waiting in the event queue when its device has been replaced. It must be
// recognised as belonging to the old device, or it would throw away the new, working one.
void VideoPlayerSourcesTest::staleReadFailureIsOnlyLogged()
{
    QTemporaryDir root;
    QVERIFY(writePreDownload(root.path(), QStringLiteral("clip.mp4"), m_clip));
    VideoPlayerRig rig;
    QSignalSpy fellBack(rig.player.get(), &VideoPlayer::preDownloadFellBackToStreaming);
    const VideoInformation video = remoteVideo(QStringLiteral("http://127.0.0.1:9"), m_clip.size(), true);
    rig.player->loadVideo(rig.route, {}, video, root.path());
    auto* device = rig.player->findChild<PreDownloadIODevice*>();
    QVERIFY(device);
    emit device->readFailed(0, QStringLiteral("late"));
    rig.player->loadVideo(rig.route, {}, video, root.path()); // the failure is delivered after this
    LogCapture log;
    QCoreApplication::processEvents();
    QCOMPARE(fellBack.size(), 0);
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("ignoring a stale pre-downloadreadFailed")));
    // The device of the second load is still in use.
    QVERIFY(rig.player->findChild<PreDownloadIODevice*>());
}

// The rows differ in where the error hits a video of 60 s. At 58.5 s, so 1.5 s before the end, the
// picture is held, or on a loop ride the error is ignored; at 30 s the video counts as unable to
// play.
void VideoPlayerSourcesTest::playerErrors_data()
{
    QTest::addColumn<bool>("loopRide");
    QTest::addColumn<qint64>("riderMs");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("near the end of a loop") << true << qint64(58500) << QStringLiteral("ignored");
    QTest::newRow("near the end") << false << qint64(58500) << QStringLiteral("held");
    QTest::newRow("in the middle") << false << qint64(30000) << QStringLiteral("unable");
}

void VideoPlayerSourcesTest::playerErrors()
{
    QFETCH(bool, loopRide);
    QFETCH(qint64, riderMs);
    QFETCH(QString, outcome);
    QList<QJsonObject> events;
    // The error pipeline is shared by the whole process, so entries and receivers from earlier
    // tests are cleared before this one adds its own.
    velorin::util::detail::resetErrorPipeline();
    velorin::util::addLogEntrySink(0, [&events](const QJsonObject& event) { events.append(event); });
    VideoPlayerRig rig(loopRide);
    QSignalSpy unable(rig.player.get(), &VideoPlayer::unableToOpenVideo);
    rig.loadReady();
    rig.media->setDuration(60000);
    // At 25 frames a second a frame lasts 40 ms: 30000 / 40 is frame 750. For 58500 the division
    // drops the half and gives frame 1462, which is 58480 ms and still near the end.
    rig.player->stepToFrame(riderMs / 40);
    rig.media->clearCalls();
    rig.media->raiseError(QMediaPlayer::FormatError, QStringLiteral("decoder gave up"));
    QCOMPARE(unable.size(), outcome == QLatin1String("unable") ? 1 : 0);
    // Compares two conditions, so the state must be the held one in the "held" row and must not be
    // it in the others.
    QCOMPARE(rig.player->controllerState() == QLatin1String("EOM_HELD"), outcome == QLatin1String("held"));
    if (outcome == QLatin1String("ignored"))
        QCOMPARE(rig.media->calls(), QStringList());
    if (outcome == QLatin1String("unable")) {
        // One error gives one entry. It states the rider's place in the video: 30 s of 60 s is
        // 0:30 of 1:00, or 50.0 %.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).value(QStringLiteral("logEntry")).toString(),
                 QStringLiteral("Video decode error at 0:30 of 1:00 (50.0 %), local file: decoder gave up"));
    } else {
        QVERIFY(events.isEmpty());
    }
    // The receiver added above refers to the local event list, so it has to be removed before the
    // list goes out of scope.
    velorin::util::detail::resetErrorPipeline();
}

// When the streaming device gives up, the player drops it and lets the media player load the
// address directly, resuming where the rider is.
void VideoPlayerSourcesTest::streamingReadFailureDegradesToRawStreaming()
{
    VideoPlayerRig rig;
    const VideoInformation video = remoteVideo(QStringLiteral("http://127.0.0.1:9"), 50 * segmentSize, false);
    rig.route = routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)});
    rig.player->loadVideo(rig.route, {}, video);
    auto* device = rig.player->findChild<ProgressiveDownloadIODevice*>();
    QVERIFY(device);
    // Keeps the device's own signals away from the player, so the only reports are the ones made
    // by hand here.
    QObject::disconnect(device, nullptr, rig.player.get(), nullptr);
    rig.player->onProgressiveSourceReady();
    rig.player->onProgressiveInitialReady();
    rig.player->onProgressiveBufferPercentage(100);
    rig.ride(2000, 6.25);
    const qint64 resumeMs = rig.targetMs();
    QSignalSpy fellBack(rig.player.get(), &VideoPlayer::preDownloadFellBackToStreaming);
    // The failure is given as a byte offset; 5 times the segment size is the start of segment 5.
    rig.player->onProgressiveReadFailed(5 * segmentSize, QStringLiteral("segment 5 failed for good"));
    QVERIFY(rig.player->findChild<ProgressiveDownloadIODevice*>() == nullptr);
    QCOMPARE(rig.media->source(), video.url());
    QCOMPARE(rig.media->sourceDevice(), nullptr);
    // The new source has to load again from the start, so the state falls back to 1 until the gate
    // has been passed once more.
    QCOMPARE(rig.player->loadState(), 1);
    // The signal is about pre-downloads. This video was streamed from the beginning, so it stays
    // silent.
    QCOMPARE(fellBack.size(), 0);
    rig.media->setMediaStatus(QMediaPlayer::LoadedMedia);
    QVERIFY(rig.media->calls().contains(QStringLiteral("seek %1").arg(resumeMs)));
    rig.media->setBufferProgress(0.25f);
    QVERIFY(rig.player->readyToPlay());
}

// The media player reads from the device. If the device were deleted first, the media player would
// be left with a pointer to an object that is gone.
void VideoPlayerSourcesTest::teardownDeletesThePlayerBeforeTheDevice()
{
    QTemporaryDir root;
    QVERIFY(writePreDownload(root.path(), QStringLiteral("clip.mp4"), m_clip));
    VideoPlayerRig rig;
    rig.player->loadVideo(rig.route, {}, remoteVideo(QStringLiteral("http://127.0.0.1:9"), m_clip.size(), true),
                          root.path());
    auto* device = rig.player->findChild<PreDownloadIODevice*>();
    QVERIFY(device);
    QStringList order;
    // Each deletion adds its name to the list, which then shows the order and not just that both
    // are gone.
    connect(rig.media, &QObject::destroyed, this, [&order] { order << QStringLiteral("media player"); });
    connect(device, &QObject::destroyed, this, [&order] { order << QStringLiteral("device"); });
    rig.player.reset();
    QCOMPARE(order, (QStringList{QStringLiteral("media player"), QStringLiteral("device")}));
}

void VideoPlayerSourcesTest::hostPausesOnce()
{
    VideoPlayerRig rig;
    rig.loadReady();
    rig.ride(2000, 6.25);
    LogCapture log;
    rig.media->clearCalls();
    rig.player->pause();
    // The second call finds the player already paused and must neither reach the media player nor
    // be logged.
    rig.player->pause();
    QCOMPARE(rig.media->calls(), QStringList{QStringLiteral("pause")});
    QCOMPARE(log.count(QtInfoMsg, category, QStringLiteral("paused by host")), 1);
    // A moving rider ends a pause caused by stopping, but not one asked for by the host: riding on
    // adds no call.
    rig.ride(2000, 6.25);
    QCOMPARE(rig.media->calls(), QStringList{QStringLiteral("pause")});
    QCOMPARE(rig.player->controllerState(), QStringLiteral("HOST_PAUSED"));
}

// Every source ends up ready, so readiness alone would not show which path was taken. The expected
// log line names it.
void VideoPlayerSourcesTest::realSourcesBecomeReady_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expectedLine");
    QTest::newRow("local file") << QStringLiteral("local") << QStringLiteral("LOCAL file");
    QTest::newRow("pre-download") << QStringLiteral("predownload") << QStringLiteral("PRE_DOWNLOAD");
    // The catalogue's size is in whole kilobytes, rounded down: a few bytes short of the file.
    QTest::newRow("pre-download, index last, catalogue size")
        << QStringLiteral("predownload index last") << QStringLiteral("PRE_DOWNLOAD");
    QTest::newRow("streaming device") << QStringLiteral("streaming") << QStringLiteral("STREAMING via");
    QTest::newRow("streaming device, index last, catalogue size")
        << QStringLiteral("streaming index last") << QStringLiteral("STREAMING via");
    QTest::newRow("raw stream") << QStringLiteral("raw") << QStringLiteral("raw streaming fallback");
}

void VideoPlayerSourcesTest::realSourcesBecomeReady()
{
    QFETCH(QString, source);
    QFETCH(QString, expectedLine);
    velorin::test::TempEnvironment environment;
    QTemporaryDir root;
    // Starts from the streamed clip; the branches below replace or prepare what the other sources
    // need.
    VideoInformation video = remoteVideo(m_baseUrl, m_clip.size(), source == QLatin1String("predownload"));
    if (source == QLatin1String("local"))
        video = localVideo().withSource(QUrl::fromLocalFile(m_clips.filePath(QStringLiteral("clip.mp4"))), 320, QUrl(),
                                        0, QString(), QByteArray());
    if (source == QLatin1String("predownload"))
        QVERIFY(writePreDownload(root.path(), QStringLiteral("clip.mp4"), m_clip));
    if (source == QLatin1String("predownload index last")) {
        // If the size were a multiple of 1000, rounding down would change nothing and the case
        // would prove nothing. A file of 123456 bytes, for example, is listed with 123000, and the
        // 456 bytes cut off belong to the index.
        QVERIFY(m_indexLastClip.size() % 1000 != 0);
        video = remoteVideo(m_baseUrl, m_indexLastClip.size() / 1000 * 1000, true);
        QVERIFY(writePreDownload(root.path(), QStringLiteral("clip.mp4"), m_indexLastClip));
    }
    if (source == QLatin1String("streaming index last"))
        video = VideoInformation(QUrl(m_baseUrl + QStringLiteral("/videos/indexlast.mp4")), QUrl(), 1,
                                 QStringLiteral("loopback"), 25.0, QStringLiteral("h264"), videoFileId, -1, 3000,
                                 m_indexLastClip.size() / 1000 * 1000, 100, videoKey, false, 320);
    if (source == QLatin1String("raw")) // a size the device cannot work with
        video = remoteVideo(m_baseUrl, 0, false);

    LogCapture log;
    // Declared before the player, so that it is destroyed after it and the player does not outlive
    // its output.
    QVideoSink sink;
    VideoPlayer player(false);
    player.setVideoOutput(&sink);
    QSignalSpy fellBack(&player, &VideoPlayer::preDownloadFellBackToStreaming);
    QSignalSpy loaded(&player, &VideoPlayer::videoLoaded);
    // The course starts 1 s in: the seek is applied on LoadedMedia, before readiness.
    const RealLifeVideo route = routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)}, 500.0);
    // The course begins at 6.25 m, which is frame 25 and so 1000 ms, the time named in the seek
    // message below.
    player.loadVideo(route, velorin::model::Course::part(6.25, 400.0), video, root.path());
    // The source is chosen inside loadVideo(), so its line is in the log without any waiting.
    QVERIFY(!log.messages(category).filter(expectedLine).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(player.readyToPlay(), realWaitMs);
    // The size is reported when the back end knows it, which may come just after readiness.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, realWaitMs);
    QVERIFY2(loaded.at(0).at(0).toString().endsWith(QStringLiteral(" 320x180")), qPrintable(loaded.at(0).at(0).toString()));
    QVERIFY(log.contains(QtInfoMsg, category, QStringLiteral("applying custom-course / resume seek to 1000 ms")));
    // Without this check a pre-download that failed and was replaced by the stream would pass as
    // well.
    QCOMPARE(fellBack.size(), 0);
    QVERIFY(log.messages(category).filter(QStringLiteral("Signature=secret")).isEmpty());
}

void VideoPlayerSourcesTest::theFirstPictureStandsBeforeTheRide_data()
{
    QTest::addColumn<bool>("outputLate");
    QTest::newRow("output there before the video") << false;
    // The ride screen's output is made while the video loads, and comes up after it.
    QTest::newRow("output after the video is ready") << true;
}

// While the rider warms up, before the first step of the ride, the route's first picture
// stands on the screen.
void VideoPlayerSourcesTest::theFirstPictureStandsBeforeTheRide()
{
    QFETCH(bool, outputLate);
    velorin::test::TempEnvironment environment;
    const VideoInformation video = localVideo().withSource(
        QUrl::fromLocalFile(m_clips.filePath(QStringLiteral("clip.mp4"))), 320, QUrl(), 0, QString(), QByteArray());
    QVideoSink sink;
    VideoPlayer player(false);
    if (!outputLate)
        player.setVideoOutput(&sink);
    player.loadVideo(routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)}, 500.0), velorin::model::Course(), video,
                     QString());
    // The player has to become ready without an output too, as in the second row nothing is
    // attached yet.
    QTRY_VERIFY_WITH_TIMEOUT(player.readyToPlay(), realWaitMs);
    if (outputLate)
        player.setVideoOutput(&sink);
    // No frame is ever stepped to here; the picture has to come from loading alone, or from
    // attaching the output later.
    QTRY_VERIFY_WITH_TIMEOUT(sink.videoFrame().isValid(), realWaitMs);
    const QImage picture = sink.videoFrame().toImage();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(320, 180));
}

// The stored copy of a video starts the ride before the server's hash list is in. When the
// list then says the video changed at the same address, the ride does not go on from the old
// bytes into the new ones: its stream starts again from the server's copy, which the rider
// then sees.
void VideoPlayerSourcesTest::aVideoChangedOnTheServerStartsAgainFromItsNewCopy()
{
    velorin::test::TempEnvironment environment;
    // The description still has the old clip's size, while the address already serves the new one,
    // as with a catalogue that has not caught up.
    const VideoInformation video(QUrl(m_baseUrl + QStringLiteral("/videos/changed.mp4?Signature=secret")),
                                 QUrl(m_baseUrl + QStringLiteral("/hashes/changed.json")), 1,
                                 QStringLiteral("loopback"), 25.0, QStringLiteral("h264"), videoFileId, -1, 3000,
                                 m_clip.size(), 100, videoKey, false, 320);
    {
        // What an earlier ride left: the old clip's segments with its size and hashes.
        VideoSegmentCache cache;
        // The cache has to know the video before it is initialised, and both come before storing.
        // The block ends its life before the player opens the same video.
        cache.setVideoInformation(video);
        cache.initialize();
        for (qint64 offset = 0, segment = 0; offset < m_clip.size(); offset += segmentSize, ++segment)
            cache.storeSegment(int(segment), m_clip.mid(offset, segmentSize));
        // The old size and hashes go with the segments, so the stored copy agrees with itself and
        // only the server's list can show that it is out of date.
        cache.storeVideoMetadata(ProgressiveDownloadIODevice::sizeAndHashesDocument(
            m_clip.size(), velorin::test::segmentHashes(m_clip)));
    }
    LogCapture log;
    QVideoSink sink;
    VideoPlayer player(false);
    player.setVideoOutput(&sink);
    QSignalSpy loaded(&player, &VideoPlayer::videoLoaded);
    player.loadVideo(routeWithMapping({DistanceMappingEntry(0.0, 0, 0.25)}, 500.0), velorin::model::Course(), video,
                     QString());
    // The hash list is still held at this point, so readiness has to come from the stored copy.
    QTRY_VERIFY_WITH_TIMEOUT(player.readyToPlay(), realWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, realWaitMs);
    // 320x180 confirms that the old clip is the one that was opened.
    QVERIFY2(loaded.at(0).at(0).toString().endsWith(QStringLiteral(" 320x180")), qPrintable(loaded.at(0).at(0).toString()));

    // Runs in the server thread, where the handler reads the flag. The flag is cleared before the
    // waiting reply is let go, so a request that follows is not held again.
    QMetaObject::invokeMethod(m_serverContext, [this] {
        m_holdChangedHashes = false;
        m_server->releaseHeldReplies();
    }, Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QtWarningMsg, category, QStringLiteral("degrading to raw streaming")),
                             realWaitMs);
    // A second load is reported because the media player opens the address anew; its size of
    // 256x144 belongs to the new copy.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, realWaitMs);
    QVERIFY2(loaded.at(1).at(0).toString().endsWith(QStringLiteral(" 256x144")), qPrintable(loaded.at(1).at(0).toString()));
    QTRY_VERIFY_WITH_TIMEOUT(player.readyToPlay(), realWaitMs);
    // Readiness and the reported size do not yet prove what is on the screen, so the picture in
    // the sink is checked as well.
    QTRY_VERIFY_WITH_TIMEOUT(sink.videoFrame().isValid() && sink.videoFrame().size() == QSize(256, 144), realWaitMs);
    QVERIFY(log.messages(category).filter(QStringLiteral("Signature=secret")).isEmpty());
}

QTEST_MAIN(VideoPlayerSourcesTest)
#include "tst_videoplayersources.moc"
