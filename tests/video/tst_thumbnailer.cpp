/*
 * Follows a picture from the request to the screen and the cache folder. A request returns at
 * once, with a picture already at hand or the loading picture, and a signal brings the finished
 * one later. Title images come from a fake HTTP server, previews from a generated clip that a
 * scripted chooser hands out. The tests tell what happened from pixmap cache keys, picture sizes,
 * files on disk and the requests counted by server and chooser. Server, clock, network, chooser,
 * thumbnailer and cache folder are built anew for each test, so nothing remembered carries over.
 */
#include "video/thumbnailer.h"

#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"
#include "services/videourlchooserreply.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/picturefixtures.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using velorin::network::NetworkAccessManager;
using velorin::test::FakeHttpServer;
using velorin::test::FakeVideoUrlChooser;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;

namespace {

constexpr int framesPerMetre = 1;

// The id goes into the names of the preview files, as in 1234_1500.jpg, while the title image is
// named after imageUrl. The two can therefore be varied independently.
RealLifeVideo webRide(int id, const QUrl& imageUrl)
{
    RideInformation information(QStringLiteral("https://control.example/%1.vlrt").arg(id),
                                QStringLiteral("Passo Giau"), {}, RideTypeWeb);
    information.id = id;
    information.imageUrl = imageUrl;
    return RealLifeVideo(information, {VideoInformation::fromVideoFile(501, 1280, "h264", 25.0, 4000, 1000, 100)}, {},
                         {DistanceMappingEntry(0.0, 0, 1.0)}, Profile(), {}, {}, {});
}

// 25 frames per second and one metre per frame: distance d shows frame d.
RealLifeVideo localRide(const QString& name, const QUrl& video)
{
    const RideInformation information(name + QStringLiteral(".gpx"), name, {}, RideTypeGpx);
    return RealLifeVideo(information, {VideoInformation::fromUrlRateAndSize(video, 25.0, 0)}, {},
                         {DistanceMappingEntry(0.0, 0, 1.0 / framesPerMetre)},
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(70.0, 0.0, 100.0)}), {}, {}, {});
}

// Encodes in memory; the size is what the tests recognise the picture by later, so each caller
// picks one that differs from the 1920 × 1080 of the loading and failure pictures.
QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Noise packs badly, so even a small picture's file is long enough for a full disk to cut
// it well past its headers.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each run, and with them the same file length.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    }
    return image;
}

// The bounds are wide because a preview goes through lossy video coding and may also have been
// saved as JPEG.
bool isGreen(const QImage& image)
{
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return c.green() > 150 && c.red() < 100 && c.blue() < 100;
}

// Lists paths relative to the folder, hidden files included, so that a temporary file left behind
// shows up too. A folder that does not exist gives an empty list.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order; sorting lets the result be compared with a fixed list.
    files.sort();
    return files;
}

// Answers every preview with the ride's own first video file, on the next turn.
FakeVideoUrlChooser::Answer firstVideoOfTheRide(const FakeVideoUrlChooser::Request& request)
{
    // Takes the front of the list unchecked, so a ride used with this script needs at least one
    // video.
    return {request.rlv.videoInformations().front(), {}, {}, false};
}

} // namespace

class ThumbnailerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void invalidRideGetsTheLoadingPictureOnly();
    void titleImageIsDownloadedOnceStoredAndReread();
    void failedTitleImageIsRememberedForTheRun_data();
    void failedTitleImageIsRememberedForTheRun();
    void titleImageIsFetchedOnlyOverHttp();
    void titleImageOverPlainHttpOnlyFromTheServicesHost();
    void previewFileNames_data();
    void previewFileNames();
    void localPreviewsOfOneNameInTwoFoldersApart();
    void requestPicksTitleImageOrPreview_data();
    void requestPicksTitleImageOrPreview();
    void previewIsGrabbedFromTheVideoStoredAndReread();
    void unreadableVideoStoresTheFailurePicture();
    void aPreviewIsMadeOnceEvenWhereNoFileCanHoldIt();
    void aPictureCutShortOnSavingIsMadeAgain_data();
    void aPictureCutShortOnSavingIsMadeAgain();
    void previewWithoutVideoInformationEndsSilently();
    void namesFromOutsideStayInTheirFolders_data();
    void namesFromOutsideStayInTheirFolders();
    void titleImagesOfAddressesThatEndAlikeStayApart_data();
    void titleImagesOfAddressesThatEndAlikeStayApart();
    void destructorWaitsForTheWorkerAtMostASecond_data();
    void destructorWaitsForTheWorkerAtMostASecond();

private:
    // Follows the environment of the current test, so it may be called only between init and
    // cleanup.
    QString cacheFolder() const { return m_environment->cacheHome() + QStringLiteral("/Velorinox"); }
    QString titleFolder() const { return cacheFolder() + QStringLiteral("/thumbnails/vlnx"); }
    QString previewFolder() const { return cacheFolder() + QStringLiteral("/thumbnails/previews"); }
    // An invalid ride gets the shared loading picture and starts no work. Copies of one pixmap
    // have the same cacheKey, so comparing keys tells the loading picture from the failure
    // picture, which has the same size.
    QPixmap loadingPicture() { return m_thumbnailer->requestImage(RealLifeVideo()); }

    // Kept for the whole run, unlike m_environment: the clip is encoded once and used by many
    // tests.
    TempEnvironment m_videos;
    QUrl m_colours;
    QUrl m_unreadable;
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<ManualClock> m_networkClock;
    std::unique_ptr<NetworkAccessManager> m_network;
    std::unique_ptr<FakeVideoUrlChooser> m_chooser;
    // Declared last because it works with the network and the chooser through plain pointers:
    // members are destroyed in reverse order, so it would go first even without cleanup.
    std::unique_ptr<Thumbnailer> m_thumbnailer;
};

void ThumbnailerTest::initTestCase()
{
    qRegisterMetaType<RealLifeVideo>();
    // One second each of red, green and blue, with a key frame every second.
    const QString path = m_videos.filePath(QStringLiteral("colours.mp4"));
    // At 25 fps and one metre per frame, 0 to 24 m are red, 25 to 49 m green and 50 to 74 m blue,
    // so a preview at 30 m has to be green.
    QVERIFY(velorin::test::makeTestVideo(
        path, {"-f", "lavfi", "-i", "color=c=red:size=64x48:rate=25:duration=1", "-f", "lavfi", "-i",
               "color=c=lime:size=64x48:rate=25:duration=1", "-f", "lavfi", "-i",
               "color=c=blue:size=64x48:rate=25:duration=1", "-filter_complex", "[0:v][1:v][2:v]concat=n=3:v=1[out]",
               "-map", "[out]", "-c:v", "libx264", "-g", "25", "-pix_fmt", "yuv420p"}));
    m_colours = QUrl::fromLocalFile(path);
    // It has a video's file name and some length, but nothing a decoder could read, so opening it
    // fails rather than finding the file missing.
    m_unreadable = QUrl::fromLocalFile(m_videos.writeFile(QStringLiteral("broken.mp4"), QByteArray(4096, 'x')));
}

void ThumbnailerTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    // The image host is the service's own, the one plain http may go to.
    qputenv(velorin::network::apiBaseOverrideVariable, m_server->url().toString().toUtf8());
    m_networkClock = std::make_unique<ManualClock>();
    // Timeouts of the network run on this clock, so a test can step through ten seconds without
    // waiting for them.
    m_network = std::make_unique<NetworkAccessManager>(nullptr, *m_networkClock);
    m_chooser = std::make_unique<FakeVideoUrlChooser>(firstVideoOfTheRide);
    m_thumbnailer = std::make_unique<Thumbnailer>(m_network.get(), m_chooser.get(), cacheFolder());
}

void ThumbnailerTest::cleanup()
{
    // The variable belongs to the process, not to the test, and names a server that is about to
    // go.
    qunsetenv(velorin::network::apiBaseOverrideVariable);
    // Taken down in reverse order of building: the thumbnailer was given pointers to the chooser
    // and the network, and the network a reference to the clock.
    m_thumbnailer.reset();
    m_chooser.reset();
    m_network.reset();
    m_networkClock.reset();
    m_server.reset();
    m_environment.reset();
}

void ThumbnailerTest::invalidRideGetsTheLoadingPictureOnly()
{
    QSignalSpy titles(m_thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);
    QSignalSpy previews(m_thumbnailer.get(), &Thumbnailer::previewPixmapUpdated);
    // The distance makes no difference for an invalid ride: it gets the same pixmap as a request
    // without one.
    const QPixmap picture = m_thumbnailer->requestImage(RealLifeVideo(), 100.0);
    QCOMPARE(picture.size(), QSize(1920, 1080));
    QCOMPARE(picture.cacheKey(), loadingPicture().cacheKey());
    // Signals and requests may come from a later turn of the event loop, so it runs for a moment
    // before the checks that nothing happened.
    QTest::qWait(50);
    QVERIFY(titles.isEmpty());
    QVERIFY(previews.isEmpty());
    QVERIFY(m_chooser->requests().isEmpty());
}

void ThumbnailerTest::titleImageIsDownloadedOnceStoredAndReread()
{
    HttpReply image = HttpReply::file(pngOfSize(40, 30), "image/png");
    // The server holds the answer back until it is told to release it, so the second request below
    // surely comes while the first download is under way.
    image.held = true;
    m_server->route("GET", QStringLiteral("/img/giau.png"), image);
    const RealLifeVideo ride = webRide(1234, m_server->url(QStringLiteral("/img/giau.png?token=Secret55")));
    QSignalSpy titles(m_thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);

    const qint64 loading = loadingPicture().cacheKey();
    QCOMPARE(m_thumbnailer->requestImage(ride).cacheKey(), loading);
    // The second request joins the running download: it gets the loading picture again, and the
    // server still counts one request.
    QCOMPARE(m_thumbnailer->requestImage(ride).cacheKey(), loading);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
    m_server->releaseHeldReplies();

    QVERIFY(titles.wait(10000));
    // Gives a second signal the time to arrive; the count of one would otherwise be checked too
    // early.
    QTest::qWait(50);
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.front().at(0).value<RealLifeVideo>().id(), 1234);
    QCOMPARE(titles.front().at(1).value<QPixmap>().size(), QSize(40, 30));
    QCOMPARE(m_server->requestCount(), 1);
    // Compares the whole listing, so a leftover partial or temporary file would fail the test as
    // well.
    QCOMPARE(filesBelow(cacheFolder()), QStringList{"thumbnails/vlnx/" + Thumbnailer::titleImageFileName(ride)});

    // Read back from the file, without asking the host again.
    const QPixmap stored = m_thumbnailer->requestImage(ride);
    QCOMPARE(stored.size(), QSize(40, 30));
    QVERIFY(!stored.toImage().isNull());
    QTest::qWait(50);
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(titles.size(), 1);
}

void ThumbnailerTest::failedTitleImageIsRememberedForTheRun_data()
{
    // The words choose the kind of reply in the test. The garbage case succeeds over HTTP and
    // claims to be a PNG, so it fails only when the picture is decoded.
    QTest::addColumn<QString>("failure");
    QTest::newRow("not found") << "404";
    QTest::newRow("not an image") << "garbage";
    QTest::newRow("no answer within 10 s") << "hang";
}

void ThumbnailerTest::failedTitleImageIsRememberedForTheRun()
{
    QFETCH(QString, failure);
    LogCapture log;
    HttpReply reply = HttpReply::withStatus(404, "gone");
    if (failure == "garbage")
        reply = HttpReply::file("<html>maintenance</html>", "image/png");
    reply.hang = failure == "hang";
    m_server->route("GET", QStringLiteral("/img/bad.png"), reply);
    const RealLifeVideo ride = webRide(7, m_server->url(QStringLiteral("/img/bad.png?token=Secret55")));
    QSignalSpy titles(m_thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);

    m_thumbnailer->requestImage(ride);
    if (failure == "hang") {
        // The request has to be at the server before the clock moves, so that its time limit is
        // already running.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
        // Goes to one millisecond before the limit, where nothing may have been given up, and then
        // across it: 9999 + 1 = 10000 ms.
        m_networkClock->advanceMs(9999);
        QTest::qWait(50);
        QVERIFY(titles.isEmpty());
        m_networkClock->advanceMs(1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(titles.size(), 1, 10000);
    // A failure is announced as well, with a null pixmap, so that a listener is not left waiting.
    QVERIFY(titles.front().at(1).value<QPixmap>().isNull());
    // The expected address has no query: what follows the question mark, here a token, must not
    // get into the log.
    const QString warning = "Thumbnailer: title image failed to load, negative-caching for this session: "
        + m_server->url(QStringLiteral("/img/bad.png")).toString();
    QCOMPARE(log.messages(QtWarningMsg, "velorinox.video"), QStringList{warning});
    // Looks through all entries of the log, not just the thumbnailer's own, since other code
    // handles the address too.
    for (const LogCapture::Entry& entry : log.entries())
        QVERIFY2(!entry.message.contains("Secret55"), qPrintable(entry.message));

    const QPixmap later = m_thumbnailer->requestImage(ride);
    QCOMPARE(later.size(), QSize(1920, 1080));
    // Same size as the loading picture but another key: the later request gets the failure picture
    // at once.
    QVERIFY(later.cacheKey() != loadingPicture().cacheKey());
    QTest::qWait(50);
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(titles.size(), 1);
    // A failed title image leaves no file, so the failure is remembered in memory only and a new
    // thumbnailer may try again.
    QVERIFY(filesBelow(cacheFolder()).isEmpty());
}

void ThumbnailerTest::titleImageIsFetchedOnlyOverHttp()
{
    LogCapture log;
    // A readable picture of the right kind, so only the file scheme of its address can keep it
    // from being shown.
    const QString local = m_environment->writeFile(QStringLiteral("private/picture.png"), pngOfSize(8, 8));
    const RealLifeVideo ride = webRide(9, QUrl::fromLocalFile(local));
    QSignalSpy titles(m_thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);

    // The refusal is decided within the call: the failure picture comes back directly, and no
    // signal follows.
    const QPixmap picture = m_thumbnailer->requestImage(ride);
    QCOMPARE(picture.size(), QSize(1920, 1080));
    QVERIFY(picture.cacheKey() != loadingPicture().cacheKey());
    QVERIFY(log.contains(QtWarningMsg, "velorinox.video", "not fetched"));
    QTest::qWait(50);
    QVERIFY(titles.isEmpty());
    QVERIFY(filesBelow(titleFolder()).isEmpty());
}

void ThumbnailerTest::titleImageOverPlainHttpOnlyFromTheServicesHost()
{
    m_server->route("GET", QStringLiteral("/img/giau.png"), HttpReply::file(pngOfSize(40, 30), "image/png"));
    // The same server by another name.
    QUrl elsewhere = m_server->url(QStringLiteral("/img/giau.png"));
    elsewhere.setHost(QStringLiteral("localhost"));
    QSignalSpy titles(m_thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);

    m_thumbnailer->requestImage(webRide(9, elsewhere));
    // Leaves time for a request to reach the server, were one sent.
    QTest::qWait(200);
    QCOMPARE(m_server->requestCount(), 0);
    QVERIFY(titles.isEmpty());
    // The same picture under the permitted host name does arrive, which shows that the host made
    // the difference. The count of one also confirms that the first address was never asked for.
    m_thumbnailer->requestImage(webRide(10, m_server->url(QStringLiteral("/img/giau.png"))));
    QTRY_COMPARE(titles.size(), 1);
    QCOMPARE(m_server->requestCount(), 1);
}

void ThumbnailerTest::previewFileNames_data()
{
    QTest::addColumn<RealLifeVideo>("ride");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("name");
    const RealLifeVideo web = webRide(1234, {});
    QTest::newRow("whole metres") << web << 1500.0 << "1234_1500.jpg";
    QTest::newRow("decimetres") << web << 12345.6 << "1234_12345.6.jpg";
    // Distances are written with six significant digits: 123456.78 becomes 123457, and 1234567
    // turns to the exponent form 1.23457e+06. Stored previews are found again by this name, so
    // another format would leave the existing files unused.
    QTest::newRow("six digits") << web << 123456.78 << "1234_123457.jpg";
    QTest::newRow("exponent") << web << 1234567.0 << "1234_1.23457e+06.jpg";
    QTest::newRow("start") << web << 0.0 << "1234_0.jpg";
    QTest::newRow("local by name") << localRide("Colours", {}) << 30.0 << "Colours_30.jpg";
}

// Two local routes of one name in two folders are two rides: each keeps its own frames.
void ThumbnailerTest::localPreviewsOfOneNameInTwoFoldersApart()
{
    const RealLifeVideo first = localRide("Colours", QUrl::fromLocalFile(QStringLiteral("/rides/a/Colours.mp4")));
    // Built separately from the same values: the name has to depend on the content of the ride,
    // not on the object, or no stored preview would be found again.
    const RealLifeVideo again = localRide("Colours", QUrl::fromLocalFile(QStringLiteral("/rides/a/Colours.mp4")));
    const RealLifeVideo other = localRide("Colours", QUrl::fromLocalFile(QStringLiteral("/rides/b/Colours.mp4")));

    const QString name = Thumbnailer::previewFileName(first, 30.0);
    QVERIFY2(name != Thumbnailer::previewFileName(other, 30.0), qPrintable(name));
    QCOMPARE(Thumbnailer::previewFileName(again, 30.0), name);
    // What tells the folders apart goes between the route's name and the distance, so the name
    // stays readable at the front.
    QVERIFY2(name.startsWith(QStringLiteral("Colours")) && name.endsWith(QStringLiteral("_30.jpg")), qPrintable(name));
}

void ThumbnailerTest::previewFileNames()
{
    QFETCH(RealLifeVideo, ride);
    QFETCH(double, distance);
    QFETCH(QString, name);
    QCOMPARE(Thumbnailer::previewFileName(ride, distance), name);
}

void ThumbnailerTest::requestPicksTitleImageOrPreview_data()
{
    QTest::addColumn<bool>("web");
    QTest::addColumn<bool>("hasDistance");
    QTest::addColumn<QString>("file");
    // "title" is replaced by the real file name inside the test. That name depends on the server's
    // address, and m_server exists only from init to cleanup, while data functions run before
    // init.
    QTest::newRow("web ride without distance") << true << false << "title";
    // Distance 0 is a distance like any other: it asks for the preview at the start, not for the
    // title image.
    QTest::newRow("web ride at 0 m") << true << true << "previews/1234_0.jpg";
    // A local ride has no title image to fetch, so without a distance it gets the preview at 0 m.
    QTest::newRow("local ride without distance")
        << false << false << "previews/" + Thumbnailer::previewFileName(localRide("Colours", m_colours), 0.0);
}

void ThumbnailerTest::requestPicksTitleImageOrPreview()
{
    QFETCH(bool, web);
    QFETCH(bool, hasDistance);
    QFETCH(QString, file);
    const RealLifeVideo webRideOfGiau = webRide(1234, m_server->url(QStringLiteral("/img/giau.png")));
    const RealLifeVideo ride = web ? webRideOfGiau : localRide("Colours", m_colours);
    const QString title = "vlnx/" + Thumbnailer::titleImageFileName(webRideOfGiau);
    if (file == "title")
        file = title;
    // Each candidate file has a size of its own, so the picture tells which one was read.
    const QMap<QString, QSize> sizes{{title, {11, 11}},
                                     {"previews/1234_0.jpg", {22, 22}},
                                     {"previews/" + Thumbnailer::previewFileName(localRide("Colours", m_colours), 0.0),
                                      {33, 33}}};
    // All three files are there in each row, so a wrong choice gives a picture of the wrong size
    // instead of a missing one.
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        QImage image(it.value(), QImage::Format_RGB32);
        image.fill(Qt::gray);
        // Saving an image does not create folders, so they are made first.
        QVERIFY(QDir().mkpath(QFileInfo(cacheFolder() + "/thumbnails/" + it.key()).path()));
        QVERIFY(image.save(cacheFolder() + "/thumbnails/" + it.key()));
    }
    const QPixmap picture = hasDistance ? m_thumbnailer->requestImage(ride, 0.0) : m_thumbnailer->requestImage(ride);
    QCOMPARE(picture.size(), sizes.value(file));
    QTest::qWait(50);
    // A picture found on disk must be enough: neither the chooser nor the server is asked.
    QVERIFY(m_chooser->requests().isEmpty());
    QCOMPARE(m_server->requestCount(), 0);
}

void ThumbnailerTest::previewIsGrabbedFromTheVideoStoredAndReread()
{
    const RealLifeVideo ride = localRide("Colours", m_colours);
    // An empty file is what an interrupted save leaves: it does not count.
    QVERIFY(QDir().mkpath(previewFolder()));
    const QString path = previewFolder() + "/" + Thumbnailer::previewFileName(ride, 30.0);
    QFile empty(path);
    // Opening for writing creates the file with zero bytes. If it counted as a stored preview, the
    // request below would try to show it and never ask for the video.
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QSignalSpy previews(m_thumbnailer.get(), &Thumbnailer::previewPixmapUpdated);

    QCOMPARE(m_thumbnailer->requestImage(ride, 30.0).cacheKey(), loadingPicture().cacheKey());
    // The chooser is asked within requestImage itself, so the request can be checked without
    // waiting.
    QCOMPARE(m_chooser->requests().size(), 1);
    // A preview is content with little: one try, the lowest resolution, and an address from the
    // cache will do.
    QCOMPARE(m_chooser->requests().front().maxNrOfTries, 1);
    QVERIFY(m_chooser->requests().front().preferLowestResolution);
    QVERIFY(!m_chooser->requests().front().ignoreCache);

    QVERIFY(previews.wait(30000));
    // The preview signal carries ride, distance and pixmap, so a listener can match the picture to
    // the place it asked for.
    QCOMPARE(previews.front().at(1).toDouble(), 30.0);
    const QPixmap frame = previews.front().at(2).value<QPixmap>();
    QCOMPARE(frame.size(), QSize(64, 48));
    // 30 m is frame 30, in the green second. A frame from the start of the clip would be red.
    QVERIFY(isGreen(frame.toImage()));

    const QFileInfo stored(path);
    // The picture has replaced the empty file under the same name.
    QVERIFY(stored.size() > 0);
    const QPixmap reread = m_thumbnailer->requestImage(ride, 30.0);
    QCOMPARE(reread.size(), QSize(64, 48));
    QVERIFY(isGreen(reread.toImage()));
    QCOMPARE(m_chooser->requests().size(), 1);
}

// A route's name too long for a file's name leaves its preview without a file: the picture is
// made once all the same, asked for again while it is made, and shown from then on; a page that
// asks again on each new picture does not set off another.
void ThumbnailerTest::aPreviewIsMadeOnceEvenWhereNoFileCanHoldIt()
{
    // 300 letters exceed the 255 bytes that common file systems allow for one name, so saving
    // fails while the video itself is fine.
    const RealLifeVideo ride = localRide(QString(300, QLatin1Char('W')), m_colours);
    QSignalSpy previews(m_thumbnailer.get(), &Thumbnailer::previewPixmapUpdated);
    QCOMPARE(m_thumbnailer->requestImage(ride, 30.0).cacheKey(), loadingPicture().cacheKey());
    // Asked again while the first preview is being made: the chooser must still have just one
    // request.
    QCOMPARE(m_thumbnailer->requestImage(ride, 30.0).cacheKey(), loadingPicture().cacheKey());
    QCOMPARE(m_chooser->requests().size(), 1);

    QVERIFY(previews.wait(30000));
    // Makes sure that the case is the intended one: the picture shown below cannot have come from
    // a file.
    QVERIFY(!QFileInfo::exists(previewFolder() + "/" + Thumbnailer::previewFileName(ride, 30.0)));
    const QPixmap again = m_thumbnailer->requestImage(ride, 30.0);
    QCOMPARE(again.size(), QSize(64, 48));
    QVERIFY(isGreen(again.toImage()));
    QCOMPARE(m_chooser->requests().size(), 1);
    QCOMPARE(previews.size(), 1);
}

// A video that cannot be read is treated unlike a title image that fails: the failure picture is
// sent as an ordinary preview and also saved under the preview's name.
void ThumbnailerTest::unreadableVideoStoresTheFailurePicture()
{
    const RealLifeVideo ride = localRide("Broken", m_unreadable);
    QSignalSpy previews(m_thumbnailer.get(), &Thumbnailer::previewPixmapUpdated);
    m_thumbnailer->requestImage(ride, 10.0);

    QVERIFY(previews.wait(30000));
    const QPixmap failure = previews.front().at(2).value<QPixmap>();
    QCOMPARE(failure.size(), QSize(1920, 1080));
    // Loading and failure picture have the same size, so the key has to tell them apart.
    QVERIFY(failure.cacheKey() != loadingPicture().cacheKey());
    const QImage stored(previewFolder() + "/" + Thumbnailer::previewFileName(ride, 10.0));
    QCOMPARE(stored.size(), QSize(1920, 1080));
    // Black with white writing in the middle band.
    QVERIFY(qGray(stored.pixel(5, 5)) < 40);

    // The failure stays on disk: no second attempt.
    QCOMPARE(m_thumbnailer->requestImage(ride, 10.0).size(), QSize(1920, 1080));
    QCOMPARE(m_chooser->requests().size(), 1);
}

void ThumbnailerTest::aPictureCutShortOnSavingIsMadeAgain_data()
{
    QTest::addColumn<bool>("title");
    QTest::newRow("title image") << true;
    QTest::newRow("preview") << false;
}

void ThumbnailerTest::aPictureCutShortOnSavingIsMadeAgain()
{
    QFETCH(bool, title);
    // Small enough for the whole file to wait in the device's buffer: the disk refuses it
    // only when the file is flushed, as the picture's writer has reported success.
    const QImage picture = noise(64, 48);
    const QByteArray png = velorin::test::encodedImage(picture, "PNG");
    m_server->route("GET", QStringLiteral("/img/noise.png"), HttpReply::file(png, "image/png"));
    // The chooser finds no video here. The preview in this test is handed in directly, and a
    // needless attempt to make it again would show in the count of requests.
    m_chooser->setScript([](const FakeVideoUrlChooser::Request&) {
        return FakeVideoUrlChooser::Answer{{}, QStringLiteral("No valid video information found"), {}, false};
    });
    const RealLifeVideo ride = title ? webRide(5, m_server->url(QStringLiteral("/img/noise.png")))
                                     : localRide("Noise", m_colours);
    QSignalSpy titles(m_thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);
    QSignalSpy previews(m_thumbnailer.get(), &Thumbnailer::previewPixmapUpdated);
    {
        // The disk fills up halfway into the picture's file.
        const qint64 size = title ? png.size() : velorin::test::encodedImage(picture, "JPG").size();
        // The limit holds for the process and ends with the block, so the requests after it can
        // write again.
        velorin::test::FileSizeLimit diskFull(rlim_t(size / 2));
        QVERIFY(diskFull.isValid());
        if (title) {
            m_thumbnailer->requestImage(ride);
            QVERIFY(titles.wait(10000));
        } else {
            // Stands in for the reader's answer by calling the slot directly on the test thread,
            // which is why the signal is already there on the next line.
            m_thumbnailer->onThumbnailFrameReady(ride, 30.0, picture);
            QCOMPARE(previews.size(), 1);
        }
    }
    // What was made is still shown.
    const QVariantList shown = title ? titles.front() : previews.front();
    // The two signals have different numbers of arguments, but the pixmap is the last in both.
    QCOMPARE(shown.last().value<QPixmap>().size(), QSize(64, 48));
    // No cut-off file may remain. It would have a length above zero, so the check that skips empty
    // files would take it for a finished picture.
    QVERIFY2(filesBelow(cacheFolder()).isEmpty(), qPrintable(filesBelow(cacheFolder()).join(", ")));

    // The next request never reads back what the full disk kept of it: a title image is fetched
    // again, a preview shows the picture made, which no file holds, without making it again.
    const QPixmap again = title ? m_thumbnailer->requestImage(ride) : m_thumbnailer->requestImage(ride, 30.0);
    if (title) {
        // The loading picture shows that the title image was not kept, and the server's second
        // request that it is being fetched again.
        QCOMPARE(again.cacheKey(), loadingPicture().cacheKey());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 2, 10000);
    } else {
        // Compares pixel by pixel in one common format. Noise would not survive JPEG unchanged, so
        // equality shows that the picture came from memory.
        QCOMPARE(again.toImage().convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(m_chooser->requests().size(), 0);
    }
}

void ThumbnailerTest::previewWithoutVideoInformationEndsSilently()
{
    m_chooser->setScript([](const FakeVideoUrlChooser::Request&) {
        return FakeVideoUrlChooser::Answer{{}, QStringLiteral("No valid video information found"), {}, false};
    });
    QSignalSpy previews(m_thumbnailer.get(), &Thumbnailer::previewPixmapUpdated);
    // The clip is a good one, so it is only the chooser's answer that ends the preview.
    QCOMPARE(m_thumbnailer->requestImage(localRide("Colours", m_colours), 5.0).cacheKey(),
             loadingPicture().cacheKey());
    // No signal will come to wait for, so the event loop runs for a fixed time before the checks.
    QTest::qWait(300);
    QVERIFY(previews.isEmpty());
    QVERIFY(filesBelow(previewFolder()).isEmpty());
    // Nothing is remembered: the next request asks again.
    m_thumbnailer->requestImage(localRide("Colours", m_colours), 5.0);
    QCOMPARE(m_chooser->requests().size(), 2);
}

void ThumbnailerTest::namesFromOutsideStayInTheirFolders_data()
{
    QTest::addColumn<QString>("imagePath");
    // Decoded, %2F is a slash and the last part of the address reads ../../../escape.png. Used as
    // a file name, that would lead out of the title folder.
    QTest::newRow("encoded parent folders") << "/img/..%2F..%2F..%2Fescape.png";
    QTest::newRow("encoded backslash") << "/img/..%5Cescape.png";
}

void ThumbnailerTest::namesFromOutsideStayInTheirFolders()
{
    QFETCH(QString, imagePath);
    // Answers any path with a picture, so the test does not depend on how the encoded address is
    // matched to a route.
    m_server->setFallback(
        [](const velorin::test::HttpRequestRecord&) { return HttpReply::file(pngOfSize(8, 8), "image/png"); });
    // The address is put together as text to keep the percent codes as written. mid(1) drops the
    // leading slash, since the server's root address already ends in one.
    const RealLifeVideo web = webRide(3, QUrl(m_server->url(QStringLiteral("/")).toString() + imagePath.mid(1)));
    QSignalSpy titles(m_thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);
    m_thumbnailer->requestImage(web);
    QVERIFY(titles.wait(10000));
    QCOMPARE(titles.front().at(1).value<QPixmap>().size(), QSize(8, 8));

    // A local route's name is the rider's (or an imported file's) own text.
    const RealLifeVideo local = localRide("../../../escape", m_colours);
    QSignalSpy previews(m_thumbnailer.get(), &Thumbnailer::previewPixmapUpdated);
    m_thumbnailer->requestImage(local, 30.0);
    QVERIFY(previews.wait(30000));

    // The title image is named after its address as a whole, which holds no name of a folder.
    const QString storedTitle = Thumbnailer::titleImageFileName(web);
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{40}\\.png$")).match(storedTitle).hasMatch(),
             qPrintable(storedTitle));
    // Lists from the cache home, above the thumbnailer's own folder, so a file that landed beside
    // it would be seen.
    QCOMPARE(filesBelow(m_environment->cacheHome()),
             QStringList({"Velorinox/thumbnails/previews/" + Thumbnailer::previewFileName(local, 30.0),
                          "Velorinox/thumbnails/vlnx/" + storedTitle}));
    // The dots and slashes of ../../../ are nine characters, and each becomes an underscore. The
    // dash starts the part that tells folders apart.
    QVERIFY(Thumbnailer::previewFileName(local, 30.0).startsWith(QStringLiteral("_________escape-")));
    // Searches the whole environment. The preview is the only file allowed to carry the word, as
    // the title image's name does not contain it.
    QVERIFY(filesBelow(m_environment->root()).filter("escape").size() == 1);
}

void ThumbnailerTest::titleImagesOfAddressesThatEndAlikeStayApart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("names of their own") << "/img/giau.png" << "/img/stelvio.png";
    QTest::newRow("one name in two folders") << "/img/alps/cover.png" << "/img/dolomites/cover.png";
    // The first decodes to a/cover.png. With the slash replaced by an underscore it would equal
    // the second, so names cleaned in that way would share one file.
    QTest::newRow("names made alike to stay in the folder") << "/img/a%2Fcover.png" << "/img/a_cover.png";
}

void ThumbnailerTest::titleImagesOfAddressesThatEndAlikeStayApart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const auto coloured = [](Qt::GlobalColor colour) {
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(colour);
        return velorin::test::encodedImage(image, "PNG");
    };
    const RealLifeVideo firstRide = webRide(1, m_server->url(first));
    const RealLifeVideo secondRide = webRide(2, m_server->url(second));
    m_server->route("GET", firstRide.imageUrl().path(), HttpReply::file(coloured(Qt::red), "image/png"));
    m_server->route("GET", secondRide.imageUrl().path(), HttpReply::file(coloured(Qt::blue), "image/png"));
    QSignalSpy titles(m_thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);
    for (const RealLifeVideo& ride : {firstRide, secondRide}) {
        const QPixmap shown = m_thumbnailer->requestImage(ride);
        // Waits only if the picture is still to come. If the second ride wrongly got the first
        // one's file, no signal would follow, and the count of requests below reports it instead
        // of a timeout.
        if (shown.cacheKey() == loadingPicture().cacheKey())
            QVERIFY(titles.wait(10000));
    }
    QCOMPARE(m_server->requestCount(), 2);

    // A later run reads each from its own file.
    m_thumbnailer = std::make_unique<Thumbnailer>(m_network.get(), m_chooser.get(), cacheFolder());
    // PNG keeps colours exactly, so they can be compared without a tolerance. With one shared
    // file, both rides would show the same colour.
    QCOMPARE(m_thumbnailer->requestImage(firstRide).toImage().pixelColor(6, 6), QColor(Qt::red));
    QCOMPARE(m_thumbnailer->requestImage(secondRide).toImage().pixelColor(6, 6), QColor(Qt::blue));
    QCOMPARE(m_server->requestCount(), 2);
}

void ThumbnailerTest::destructorWaitsForTheWorkerAtMostASecond_data()
{
    QTest::addColumn<bool>("stuck");
    QTest::newRow("idle worker") << false;
    QTest::newRow("stuck worker") << true;
}

void ThumbnailerTest::destructorWaitsForTheWorkerAtMostASecond()
{
    QFETCH(bool, stuck);
    LogCapture log;
    // Becomes null by itself when the thread object is deleted, which can be after the thumbnailer
    // that handed it out is gone.
    QPointer<QThread> worker = m_thumbnailer->workerThread();
    if (stuck) {
        // Something on the worker thread that does not return for a while, as a reader
        // caught in a broken video would.
        auto* blocker = new QObject();
        blocker->moveToThread(worker);
        // The blocker lives on the worker thread, so it is deleted there as the thread finishes,
        // not by the test.
        connect(worker, &QThread::finished, blocker, &QObject::deleteLater);
        // Shared with the lambda, which keeps the flag alive even if the test function returns
        // early. It is atomic because two threads use it.
        auto blocked = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(
            blocker,
            [blocked] {
                *blocked = true;
                // Longer than both the one second the destructor may wait and the 2000 ms allowed
                // below, so a destructor that waited for the worker to finish would be caught.
                QThread::msleep(2500);
            },
            Qt::QueuedConnection);
        // Goes on only once the worker is really asleep; otherwise the thread could be told to
        // stop before it ever got stuck.
        QTRY_VERIFY_WITH_TIMEOUT(*blocked, 5000);
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // Runs the destructor here, between the two readings of the timer.
    m_thumbnailer.reset();
    const qint64 took = elapsed.elapsed();

    QVERIFY(log.contains(QtInfoMsg, "velorinox.video", "RIDE TEARDOWN: waiting for Thumbnailer thread (<=1000 ms)"));
    // The logged result is that of the wait: true if the thread ended in time, false if the limit
    // ran out.
    QVERIFY(log.contains(QtInfoMsg, "velorinox.video",
                         QStringLiteral("RIDE TEARDOWN: Thumbnailer thread wait returned %1 in").arg(stuck ? "false" : "true")));
    if (stuck) {
        // The wait of 1000 ms may measure slightly short, hence 990 as the lower bound. An idle
        // worker has to end before that.
        QVERIFY2(took >= 990 && took < 2000, qPrintable(QString::number(took)));
    } else {
        QVERIFY2(took < 990, qPrintable(QString::number(took)));
    }
    // The thread and its reader go once the thread has ended.
    QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 10000);
}

// The tests create QPixmaps, which need a GUI application object; QTEST_GUILESS_MAIN would not
// provide one.
QTEST_MAIN(ThumbnailerTest)

#include "tst_thumbnailer.moc"
