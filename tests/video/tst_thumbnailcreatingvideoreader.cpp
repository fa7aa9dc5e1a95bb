/*
 * Checks how a distance along a route becomes a frame of its video. The two static steps are
 * tested alone first: distance to milliseconds, and whether a decoded frame lies late enough to
 * answer. Whole requests then run against a generated clip of three plain colours, so the colour
 * of an answer tells which second it came from. Each test gets a fresh reader on its own worker
 * thread; the test thread makes the requests, and a signal spy collects the answers as route,
 * distance and image.
 */
#include "video/thumbnailcreatingvideoreader.h"

#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using velorin::test::TempEnvironment;

namespace {

// 25 frames per second and one metre per frame: distance d shows frame d, at d × 40 ms.
RealLifeVideo routeOverVideo(const QUrl& video, double frameRate, double length = 70.0)
{
    const RideInformation information(QStringLiteral("Colours.gpx"), QStringLiteral("Colours"), QString(), RideTypeGpx);
    // The rate only decides the time of a frame, not which frame belongs to a distance: distance
    // 60 is frame 60, at 2400 ms for 25 fps but at 60 s for 1 fps. The profile ends at 70 m, which
    // is the limit for distances beyond the route.
    return RealLifeVideo(information, {VideoInformation::fromUrlRateAndSize(video, frameRate, 0)}, {},
                         {DistanceMappingEntry(0.0, 0, 1.0)},
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(length, 0.0, 100.0)}), {}, {}, {});
}

enum class Colour { Red, Green, Blue, Other };

// Judges by the pixel in the middle, (32, 24) for the test clip. The bounds leave room for the
// small shifts of lossy video coding; a mixed or dark colour is Other.
Colour colourOf(const QImage& image)
{
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
        return Colour::Red;
    if (c.green() > 180 && c.red() < 80 && c.blue() < 80)
        return Colour::Green;
    if (c.blue() > 180 && c.red() < 80 && c.green() < 80)
        return Colour::Blue;
    return Colour::Other;
}

} // namespace

class ThumbnailCreatingVideoReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void positionFollowsDistance_data();
    void positionFollowsDistance();
    void framesBeforeThePositionDoNotAnswer_data();
    void framesBeforeThePositionDoNotAnswer();
    void requestsAreAnsweredInOrderWithTheirFrames();
    void unreadableVideoGivesNullImageAndNextRequestIsServed();
    void positionBeyondTheVideoGivesNullImage();

private:
    QList<QList<QVariant>> waitForAnswers(QSignalSpy& spy, int count);

    // Lives as long as the test object, so the clip written once in initTestCase stays readable
    // for each test.
    TempEnvironment m_environment;
    QUrl m_colours;
    QThread* m_thread = nullptr;
    // Owned by nobody through a parent: it is deleted when its thread finishes, so after cleanup
    // the pointer must not be used.
    ThumbnailCreatingVideoReader* m_reader = nullptr;
};

void ThumbnailCreatingVideoReaderTest::initTestCase()
{
    // The route travels as a signal argument between threads and inside the spy's QVariants, which
    // needs its metatype.
    qRegisterMetaType<RealLifeVideo>();
    // One second each of red, green and blue, with a key frame every second.
    const QString path = m_environment.filePath(QStringLiteral("colours.mp4"));
    // Frames 0 to 24 are red, 25 to 49 green and 50 to 74 blue. Lime is the full green (0, 255,
    // 0); ffmpeg's "green" has only 128 and would miss the bound of 180 in colourOf.
    QVERIFY(velorin::test::makeTestVideo(
        path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("color=c=red:size=64x48:rate=25:duration=1"), QStringLiteral("-f"),
               QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("color=c=lime:size=64x48:rate=25:duration=1"),
               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("color=c=blue:size=64x48:rate=25:duration=1"), QStringLiteral("-filter_complex"),
               QStringLiteral("[0:v][1:v][2:v]concat=n=3:v=1[out]"), QStringLiteral("-map"), QStringLiteral("[out]"),
               QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("25"),
               QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")}));
    m_colours = QUrl::fromLocalFile(path);
}

void ThumbnailCreatingVideoReaderTest::init()
{
    // As the thumbnailer runs it: on a worker thread of its own.
    m_thread = new QThread(this);
    // Made without a parent, because an object that has one cannot be moved to another thread.
    m_reader = new ThumbnailCreatingVideoReader();
    m_reader->moveToThread(m_thread);
    // Deletes the reader in the thread it lives in: deferred deletions are still carried out as a
    // QThread finishes.
    connect(m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
    m_thread->start();
}

void ThumbnailCreatingVideoReaderTest::cleanup()
{
    m_thread->quit();
    // A failed QVERIFY leaves the function here, so a thread that is still running is not deleted,
    // which Qt answers by aborting the program.
    QVERIFY(m_thread->wait(20000));
    delete m_thread;
    m_thread = nullptr;
    m_reader = nullptr;
}

// Runs the event loop in steps of 50 ms until enough answers are in or about 30 s have passed. It
// may return fewer than count, so callers compare the size before they index into the list.
QList<QList<QVariant>> ThumbnailCreatingVideoReaderTest::waitForAnswers(QSignalSpy& spy, int count)
{
    for (int waited = 0; spy.count() < count && waited < 30000; waited += 50)
        QTest::qWait(50);
    return QList<QList<QVariant>>(spy.begin(), spy.end());
}

void ThumbnailCreatingVideoReaderTest::positionFollowsDistance_data()
{
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<double>("distance");
    QTest::addColumn<qint64>("position");
    QTest::newRow("frame 30 at 25 fps") << 25.0 << 30.0 << qint64(1200);
    // 60 frames / 59.94 fps = 1.001 s, so 1001 ms.
    QTest::newRow("unknown rate taken as 59.94") << 0.0 << 60.0 << qint64(1001);
    QTest::newRow("before the start") << 25.0 << -15.0 << qint64(0);
    // 500 m is held to the profile's end at 70 m: frame 70 × 40 ms = 2800 ms. Likewise -15 m above
    // is held to 0.
    QTest::newRow("beyond the end") << 25.0 << 500.0 << qint64(2800);
    // 1 / 29.97 s is 33.37 ms, of which 33 remain.
    QTest::newRow("truncated to ms") << 29.97 << 1.0 << qint64(33);
}

void ThumbnailCreatingVideoReaderTest::positionFollowsDistance()
{
    QFETCH(double, frameRate);
    QFETCH(double, distance);
    QFETCH(qint64, position);
    const RealLifeVideo route = routeOverVideo(m_colours, frameRate);
    QCOMPARE(ThumbnailCreatingVideoReader::positionForDistance(route, route.videoInformations().front(), distance),
             position);
}

void ThumbnailCreatingVideoReaderTest::framesBeforeThePositionDoNotAnswer_data()
{
    QTest::addColumn<qint64>("startUs");
    QTest::addColumn<qint64>("endUs");
    QTest::addColumn<qint64>("positionMs");
    QTest::addColumn<bool>("answers");
    // Frames of 40 ms; 2400 ms is frame 60.
    QTest::newRow("the first frame, decoded before the seek") << qint64(0) << qint64(40000) << qint64(2400) << false;
    // The end of a frame is exclusive: one that ends at exactly 2400 ms no longer shows that
    // position, while 2439 ms still falls within the frame from 2400 to 2440 ms.
    QTest::newRow("the frame before the position") << qint64(2360000) << qint64(2400000) << qint64(2400) << false;
    QTest::newRow("the frame at the position") << qint64(2400000) << qint64(2440000) << qint64(2400) << true;
    QTest::newRow("the position inside the frame") << qint64(2400000) << qint64(2440000) << qint64(2439) << true;
    QTest::newRow("a later frame") << qint64(2440000) << qint64(2480000) << qint64(2400) << true;
    // With -1 for both times there is nothing to compare, and the frame is accepted; otherwise a
    // video without time stamps would never get an answer.
    QTest::newRow("a frame without times") << qint64(-1) << qint64(-1) << qint64(2400) << true;
}

void ThumbnailCreatingVideoReaderTest::framesBeforeThePositionDoNotAnswer()
{
    QFETCH(qint64, startUs);
    QFETCH(qint64, endUs);
    QFETCH(qint64, positionMs);
    QFETCH(bool, answers);
    // Only the times matter here, so the picture is tiny and its pixels stay unset. Frame times
    // are in microseconds, the position in milliseconds.
    QVideoFrame frame(QVideoFrameFormat(QSize(2, 2), QVideoFrameFormat::Format_RGBA8888));
    frame.setStartTime(startUs);
    frame.setEndTime(endUs);
    QCOMPARE(ThumbnailCreatingVideoReader::reachesPosition(frame, positionMs), answers);
}

void ThumbnailCreatingVideoReaderTest::requestsAreAnsweredInOrderWithTheirFrames()
{
    QSignalSpy spy(m_reader, &ThumbnailCreatingVideoReader::newFrameReady);
    const RealLifeVideo route = routeOverVideo(m_colours, 25.0);
    const VideoInformation video = route.videoInformations().front();

    // The same video each time, and a later position before an earlier one.
    m_reader->requestFrame(route, video, 60.0);
    m_reader->requestFrame(route, video, 10.0);
    m_reader->requestFrame(route, video, 35.0);

    const auto answers = waitForAnswers(spy, 3);
    QCOMPARE(answers.size(), 3);
    const QList<double> distances{answers[0][1].toDouble(), answers[1][1].toDouble(), answers[2][1].toDouble()};
    QCOMPARE(distances, (QList<double>{60.0, 10.0, 35.0}));
    QCOMPARE(colourOf(answers[0][2].value<QImage>()), Colour::Blue);
    QCOMPARE(colourOf(answers[1][2].value<QImage>()), Colour::Red);
    QCOMPARE(colourOf(answers[2][2].value<QImage>()), Colour::Green);
    QCOMPARE(answers[1][2].value<QImage>().size(), QSize(64, 48));
    QCOMPARE(answers[0][0].value<RealLifeVideo>().name(), QStringLiteral("Colours"));
}

void ThumbnailCreatingVideoReaderTest::unreadableVideoGivesNullImageAndNextRequestIsServed()
{
    QSignalSpy spy(m_reader, &ThumbnailCreatingVideoReader::newFrameReady);
    const QUrl fake = QUrl::fromLocalFile(m_environment.writeFile(QStringLiteral("fake.mp4"), "not a video at all"));
    const RealLifeVideo broken = routeOverVideo(fake, 25.0);
    const RealLifeVideo good = routeOverVideo(m_colours, 25.0);

    // Both requests ask for the same distance, so the image and the order tell the answers apart.
    // The broken video must still be answered, or the second request would wait behind it.
    m_reader->requestFrame(broken, broken.videoInformations().front(), 10.0);
    m_reader->requestFrame(good, good.videoInformations().front(), 10.0);

    const auto answers = waitForAnswers(spy, 2);
    QCOMPARE(answers.size(), 2);
    QVERIFY(answers[0][2].value<QImage>().isNull());
    QCOMPARE(colourOf(answers[1][2].value<QImage>()), Colour::Red);
}

void ThumbnailCreatingVideoReaderTest::positionBeyondTheVideoGivesNullImage()
{
    QSignalSpy spy(m_reader, &ThumbnailCreatingVideoReader::newFrameReady);
    // A route file that states 1 frame per second puts distance 60 at 60 s of a 3 s video.
    const RealLifeVideo wrongRate = routeOverVideo(m_colours, 1.0);
    const RealLifeVideo good = routeOverVideo(m_colours, 25.0);

    // 60 frames at 1 fps make 60000 ms, which no frame of the clip reaches. The next request uses
    // the same file at its true rate and must get frame 60, in the blue second.
    m_reader->requestFrame(wrongRate, wrongRate.videoInformations().front(), 60.0);
    m_reader->requestFrame(good, good.videoInformations().front(), 60.0);

    const auto answers = waitForAnswers(spy, 2);
    QCOMPARE(answers.size(), 2);
    QVERIFY(answers[0][2].value<QImage>().isNull());
    QCOMPARE(colourOf(answers[1][2].value<QImage>()), Colour::Blue);
}

QTEST_MAIN(ThumbnailCreatingVideoReaderTest)
#include "tst_thumbnailcreatingvideoreader.moc"
