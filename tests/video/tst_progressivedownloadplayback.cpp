// The media framework itself (FFmpeg back end) playing route videos through the
// streaming device, fed by a content server on the loopback.
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"
#include "tests/video/segmentfixtures.h"
#include "video/progressivedownloadiodevice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::video::ProgressiveDownloadIODevice;

namespace {

constexpr qint64 mebibyte = 1048576;
constexpr qint64 clipMs = 8000;

QStringList clipArguments(bool indexAtStart)
{
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc2=size=640x360:rate=25"), QStringLiteral("-t"),
                          QString::number(clipMs / 1000), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                          QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-b:v"), QStringLiteral("8M"),
                          QStringLiteral("-minrate"), QStringLiteral("8M"), QStringLiteral("-maxrate"),
                          QStringLiteral("8M"), QStringLiteral("-bufsize"), QStringLiteral("2M"),
                          QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                          // Constant bit rate with filler, so the clip spans eight segments.
                          QStringLiteral("-x264-params"), QStringLiteral("nal-hrd=cbr")};
    if (indexAtStart)
        arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    return arguments;
}

// Milliseconds the calling thread spent inside a call. A call that never returns
// (the GUI thread waiting for a demuxer that waits for the GUI thread) ends the test
// with a message instead of hanging it.
template<typename Call>
qint64 heldFor(const char* what, Call call)
{
    std::atomic<bool> returned{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 300 && !returned; ++i)
            QThread::msleep(100);
        if (!returned) {
            std::fprintf(stderr, "FAIL: %s did not return within 30 s\n", what);
            std::abort();
        }
    });
    QElapsedTimer timer;
    timer.start();
    call();
    const qint64 elapsed = timer.elapsed();
    returned = true;
    watchdog.join();
    return elapsed;
}

} // namespace

// The content server runs on a thread of its own, as a real one would: what the GUI
// thread is doing must not decide when a segment arrives.
class ProgressiveDownloadPlaybackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void playsThroughTheDeviceToTheEnd_data();
    void playsThroughTheDeviceToTheEnd();
    void seekWhileTheDemuxerWaitsEndsWhenTheSegmentArrives();

private:
    void serve(const QString& clip);
    VideoInformation video(qint64 bitRateKbps) const
    {
        return VideoInformation(QUrl(m_baseUrl + QStringLiteral("/videos/clip.mp4?Signature=x")),
                                QUrl(m_baseUrl + QStringLiteral("/hashes/clip.json")), 1,
                                QStringLiteral("loopback"), 25.0, QStringLiteral("h264"), 9, 200, bitRateKbps,
                                m_content.size(), 100, QByteArray(32, 'k'), false, 640);
    }

    QThread m_serverThread;
    QObject* m_serverContext = nullptr;
    FakeHttpServer* m_server = nullptr;
    QString m_baseUrl;
    QTemporaryDir m_clips;
    QByteArray m_content;
    QByteArray m_hashDocument;
    std::array<std::atomic<int>, 64> m_segmentRequests{};
    std::atomic<int> m_slowSegment{-1};
};

void ProgressiveDownloadPlaybackTest::initTestCase()
{
    QVERIFY(m_clips.isValid());
    for (const bool atStart : {false, true}) {
        const QString path = m_clips.filePath(atStart ? QStringLiteral("start.mp4") : QStringLiteral("end.mp4"));
        QVERIFY(velorin::test::makeTestVideo(path, clipArguments(atStart)));
    }
    m_serverContext = new QObject;
    m_serverContext->moveToThread(&m_serverThread);
    m_serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(m_serverContext, [&] {
        m_server = new FakeHttpServer;
        listening = m_server->listen();
        m_baseUrl = m_server->url(QString()).toString();
        m_server->route("GET", QStringLiteral("/videos/clip.mp4"), [this](const HttpRequestRecord& request) {
            HttpReply reply = HttpReply::file(m_content);
            const int segment = velorin::test::requestedSegment(request);
            if (segment >= 0 && segment < int(m_segmentRequests.size()))
                ++m_segmentRequests[size_t(segment)];
            if (segment >= 0 && segment == m_slowSegment)
                reply.delayMs = 2500;
            return reply;
        });
        m_server->route("GET", QStringLiteral("/hashes/clip.json"),
                        [this](const HttpRequestRecord&) { return HttpReply::json(m_hashDocument); });
    }, Qt::BlockingQueuedConnection);
    QVERIFY(listening);
}

void ProgressiveDownloadPlaybackTest::cleanupTestCase()
{
    QMetaObject::invokeMethod(m_serverContext, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_serverThread.quit();
    m_serverThread.wait();
    delete m_serverContext;
}

void ProgressiveDownloadPlaybackTest::init()
{
    for (std::atomic<int>& count : m_segmentRequests)
        count = 0;
    m_slowSegment = -1;
}

// Called while no request is running: the server thread reads these only then.
void ProgressiveDownloadPlaybackTest::serve(const QString& clip)
{
    QFile file(m_clips.filePath(clip));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_content = file.readAll();
    m_hashDocument = velorin::test::hashDocument(velorin::test::segmentHashes(m_content));
}

void ProgressiveDownloadPlaybackTest::playsThroughTheDeviceToTheEnd_data()
{
    QTest::addColumn<QString>("clip");
    QTest::newRow("index at the end") << "end.mp4";
    QTest::newRow("index at the start") << "start.mp4";
}

void ProgressiveDownloadPlaybackTest::playsThroughTheDeviceToTheEnd()
{
    QFETCH(QString, clip);
    velorin::test::TempEnvironment environment;
    serve(clip);
    QVERIFY2(m_content.size() > 5 * mebibyte, "the clip must span several segments");
    const int segments = int(ProgressiveDownloadIODevice::segmentCountFor(m_content.size()));

    // The player goes first, so its decoding thread has stopped before the device goes.
    auto device = std::make_unique<ProgressiveDownloadIODevice>(video(8000));
    auto player = std::make_unique<QMediaPlayer>();
    QVideoSink sink;
    player->setVideoSink(&sink);
    int frames = 0;
    qint64 lastFrameUs = -1;
    connect(&sink, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& frame) {
        if (frame.isValid()) {
            ++frames;
            lastFrameUs = std::max(lastFrameUs, frame.startTime());
        }
    });
    QSignalSpy readFailed(device.get(), &ProgressiveDownloadIODevice::readFailed);
    QSignalSpy sourceReady(device.get(), &ProgressiveDownloadIODevice::sourceReady);
    QSignalSpy errors(player.get(), &QMediaPlayer::errorOccurred);

    QVERIFY(device->open(QIODevice::ReadOnly));
    QVERIFY(sourceReady.wait(20000));
    const qint64 sourceHold = heldFor("setSourceDevice", [&] {
        player->setSourceDevice(device.get(), QUrl(QStringLiteral("clip.mp4")));
    });
    QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() == QMediaPlayer::LoadedMedia
                                 || player->mediaStatus() == QMediaPlayer::BufferedMedia,
                             20000);
    QVERIFY2(errors.isEmpty(), qPrintable(player->errorString()));
    QVERIFY(qAbs(player->duration() - clipMs) < 200);

    player->setPlaybackRate(2.0);
    player->play();
    QTRY_VERIFY_WITH_TIMEOUT(player->position() > 2000, 20000);
    // A seek back to a point already read, then on towards the end.
    const qint64 backHold = heldFor("a seek back", [&] { player->setPosition(1000); });
    QTRY_VERIFY_WITH_TIMEOUT(player->position() > 5000, 20000);
    const qint64 aheadHold = heldFor("a seek ahead", [&] { player->setPosition(6500); });
    QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() == QMediaPlayer::EndOfMedia, 30000);

    QVERIFY2(errors.isEmpty(), qPrintable(player->errorString()));
    QCOMPARE(readFailed.size(), 0);
    // The last frame shown lies in the last half second: reads that stop at the end of
    // a segment were never taken for the end of the file.
    QVERIFY2(lastFrameUs >= (clipMs - 500) * 1000, qPrintable(QString::number(lastFrameUs)));
    QVERIFY(frames > 25);
    for (int segment = 0; segment < segments; ++segment)
        QCOMPARE(m_segmentRequests[size_t(segment)].load(), 1);
    qInfo("%s: %d segments; GUI thread held %lld ms in setSourceDevice, %lld ms in a seek back, %lld ms in a seek "
          "ahead",
          qPrintable(clip), segments, sourceHold, backHold, aheadHold);
    player.reset();
    device.reset();
}

void ProgressiveDownloadPlaybackTest::seekWhileTheDemuxerWaitsEndsWhenTheSegmentArrives()
{
    velorin::test::TempEnvironment environment;
    velorin::test::LogCapture log;
    serve(QStringLiteral("end.mp4"));
    // A window of one segment and a slow segment 5: the demuxer has to wait for it.
    m_slowSegment = 5;
    auto device = std::make_unique<ProgressiveDownloadIODevice>(video(1));
    auto player = std::make_unique<QMediaPlayer>();
    QVideoSink sink;
    player->setVideoSink(&sink);
    QSignalSpy sourceReady(device.get(), &ProgressiveDownloadIODevice::sourceReady);
    QSignalSpy errors(player.get(), &QMediaPlayer::errorOccurred);
    QVERIFY(device->open(QIODevice::ReadOnly));
    QVERIFY(sourceReady.wait(20000));
    player->setSourceDevice(device.get(), QUrl(QStringLiteral("clip.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() == QMediaPlayer::LoadedMedia
                                 || player->mediaStatus() == QMediaPlayer::BufferedMedia,
                             20000);
    player->setPlaybackRate(2.0);
    player->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QtDebugMsg, QStringLiteral("velorinox.video"),
                                          QStringLiteral("DIAG-READ BLOCKED seg=5 ")),
                             20000);
    // The seek waits for the demuxer, which waits for segment 5; the segment comes
    // without the GUI thread's help.
    const qint64 hold = heldFor("a seek while the demuxer waits", [&] { player->setPosition(500); });
    QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() == QMediaPlayer::EndOfMedia, 30000);
    QVERIFY2(errors.isEmpty(), qPrintable(player->errorString()));
    qInfo("GUI thread held %lld ms in a seek while the demuxer waited for a segment sent 2500 ms after its request", hold);
    player.reset();
    device.reset();
}

QTEST_MAIN(ProgressiveDownloadPlaybackTest)
#include "tst_progressivedownloadplayback.moc"
