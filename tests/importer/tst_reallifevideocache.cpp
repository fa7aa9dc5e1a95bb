/*
 * Saves routes to the route cache in a temporary folder, loads them again and checks what comes
 * back and what is refused. A case saves under a route URL, may then damage the cache file or
 * change the route file or video behind it, and loads by the same URL; a refusal shows as an
 * invalid route, with the reason in the log. The cases share one cache folder, apart from the
 * clearing test, so each uses route paths of its own. Log capture starts only right before the
 * load under test, so messages from the preparation do not count.
 */
#include "importer/reallifevideocache.h"

#include "core/buildversion.h"

#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace velorin::importer;
using velorin::model::Course;
using velorin::model::PointOfInterest;
using velorin::model::RoadSurface;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;

namespace {

// The logging category that the captured messages must carry; a matching text under another
// category does not count.
const QString importerCategory = QStringLiteral("velorinox.importer");

// The first video is built with all its details, the second through the shorter factory. The
// number of videos (2) and the first one's id (11) are also searched for as raw bytes in
// unusableFilesAreRejected, so changing either means changing that pattern too.
std::vector<VideoInformation> twoVideos()
{
    return {VideoInformation(QUrl::fromLocalFile(QStringLiteral("/v/col.mp4")), QUrl(), 0, QString(), 29.97,
                             QStringLiteral("H264"), 11, 5000, 8000, 123456789, 90, QByteArray(), false, 1920),
            VideoInformation::fromUrlAndDetails(QUrl::fromLocalFile(QStringLiteral("/v/col 2.avi")), 25.0,
                                                QStringLiteral("MotionJPEG"), 40, 77)};
}

// Fills each part of a route, mostly with values that differ from one another, so that a lost or
// swapped field shows up. The videos can be replaced because the default ones point to paths that
// are not created here, while the staleness test needs one that exists on disk.
RealLifeVideo fullRoute(const std::vector<VideoInformation>& videos = twoVideos())
{
    const RideInformation information(7, QStringLiteral("Col.gpx"), QStringLiteral("Col du Test"),
                                      QStringLiteral("Up and down"), QStringLiteral("FR"), QDate(2024, 5, 17),
                                      QUrl(QStringLiteral("https://img.example.org/col.jpg")), 3, 3600, true, 42, 4.5f,
                                      true, true, RideTypeGpx, QUrl(QStringLiteral("https://img.example.org/demo.mp4")),
                                      true, true, 2, 12.5);
    const std::vector<Course> courses{Course::named(QStringLiteral("Whole"), 1000.0),
                                      Course::part(QStringLiteral("Ramp"), 123.25, 123456.789)};
    const std::vector<DistanceMappingEntry> mapping{{0.0, 0, 0.5}, {50.0, 100, 0.25}, {75.0, 200, 0.125}};
    const Profile profile(1, {ProfileEntry(0.0, 2.0, 100.0), ProfileEntry(500.0, -1.5, 110.0),
                              ProfileEntry(1000.0, 0.0, 102.5)});
    // The last number of the second point is close to the top of a 32-bit int, so storing it in a
    // narrower type would show.
    const std::vector<PointOfInterest> points{PointOfInterest(0, 10.0, QStringLiteral("Climb"), QStringLiteral("steep"), 8),
                                              PointOfInterest(4, 600.0, QString(), QStringLiteral("note"), 2000000000)};
    // The bearings are all set to zero or more, so loading must return them as they are;
    // unsetBearingsAreFilledFromTheTrack covers the -1 case.
    const std::vector<GeoPosition> track{GeoPosition(0.0, 12.5, QGeoCoordinate(45.1, 6.1)),
                                         GeoPosition(500.0, 90.0, QGeoCoordinate(45.2, 6.2)),
                                         GeoPosition(1000.0, 180.0, QGeoCoordinate(-45.3, -6.3))};
    const std::vector<RoadSurfaceSection> surfaces{
        RoadSurfaceSection(0.0, RoadSurface::ASPHALT, velorin::model::crr(0.004), 17.5),
        RoadSurfaceSection(400.0, RoadSurface::GRAVEL, velorin::model::crr(0.025), 15.0)};
    return RealLifeVideo(information, videos, courses, mapping, profile, points, track, surfaces);
}

// A file of the cache's layout up to the version text, for the rejection cases.
QByteArray headerOnly(qint32 magic, const QString& version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_13);
    out << magic << version;
    return bytes;
}

// Appends to a file or only moves its modification time, as a copy or an unpacked archive
// that keeps the times it came with would.
void changeFile(const QString& path, const QByteArray& appended, int secondsOfTime)
{
    // Read before the file is touched, because appending moves the time. With 0 seconds the old
    // time is put back and only the size differs; with empty bytes and -60 only the time does.
    const QDateTime time = QFileInfo(path).lastModified().addSecs(secondsOfTime);
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(appended);
    // The bytes must reach the file before its time is set; written later, on closing, they would
    // move the time again.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Replaces the whole content. The file is closed when the function returns, so the load that
// follows sees all the bytes. Like changeFile it returns void, which QVERIFY needs because it
// leaves with a plain return.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// The test object, and with it the temporary folder, serves all slots and rows, so cache files of
// earlier cases are still there when later ones run.
class RealLifeVideoCacheTest : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsEveryStoredField();
    void serviceRouteIsStoredWithoutTrack();
    void unsetBearingsAreFilledFromTheTrack();
    void cacheFilesAreNamedPerRouteFile();
    void unusableFilesAreRejected_data();
    void unusableFilesAreRejected();
    void clearRemovesOnlyCacheFiles();
    void changedRouteFileOrVideoMakesItStale_data();
    void changedRouteFileOrVideoMakesItStale();

private:
    QString cacheRoot() const { return m_environment.filePath(QStringLiteral("cache")); }
    // Creates the route file on disk, since the cache compares its size and time on loading. The
    // content is never parsed here: the route that gets saved is built in memory by fullRoute.
    QUrl routeFile(const QString& relativePath) const
    {
        return QUrl::fromLocalFile(m_environment.writeFile(relativePath, "<gpx/>"));
    }

    TempEnvironment m_environment;
};

// Compares field by field, so a failure names the field that was lost. The file must be local,
// because a service URL would drop the track and surfaces.
void RealLifeVideoCacheTest::roundTripKeepsEveryStoredField()
{
    const QUrl url = routeFile(QStringLiteral("routes/Col.gpx"));
    const RealLifeVideo saved = fullRoute();
    QVERIFY(saveRlvCache(cacheRoot(), url, saved));

    const RealLifeVideo loaded = loadRlvCache(cacheRoot(), url);
    QVERIFY(loaded.isValid());

    const RideInformation& a = saved.information();
    const RideInformation& b = loaded.information();
    QCOMPARE(b.id, a.id);
    QCOMPARE(b.sourceFile, a.sourceFile);
    QCOMPARE(b.name, a.name);
    QCOMPARE(b.description, a.description);
    QCOMPARE(b.country, a.country);
    QCOMPARE(b.releaseDate, a.releaseDate);
    QCOMPARE(b.imageUrl, a.imageUrl);
    QCOMPARE(b.difficulty, a.difficulty);
    QCOMPARE(b.estimatedRideTimeSeconds, a.estimatedRideTimeSeconds);
    QCOMPARE(b.isFavorite, a.isFavorite);
    QCOMPARE(b.popularity, a.popularity);
    QCOMPARE(b.rating, a.rating);
    QCOMPARE(b.alreadyCompleted, a.alreadyCompleted);
    QCOMPARE(b.scheduled, a.scheduled);
    QCOMPARE(b.rideType, a.rideType);
    QCOMPARE(b.demoVideoUrl, a.demoVideoUrl);
    QCOMPARE(b.isFreeRide, a.isFreeRide);
    QCOMPARE(b.isLoop, a.isLoop);
    QCOMPARE(b.bikeKind, a.bikeKind);
    QCOMPARE(b.maxSpeed, a.maxSpeed);

    // The size is checked before the loop, which indexes both lists up to 2.
    QCOMPARE(loaded.videoInformations().size(), std::size_t(2));
    for (std::size_t i = 0; i < 2; ++i) {
        const VideoInformation& v = saved.videoInformations()[i];
        const VideoInformation& w = loaded.videoInformations()[i];
        QCOMPARE(w.videoFileId(), v.videoFileId());
        QCOMPARE(w.resolution(), v.resolution());
        QCOMPARE(w.frameRate(), v.frameRate());
        QCOMPARE(w.url(), v.url());
        QCOMPARE(w.codecName(), v.codecName());
        QCOMPARE(w.frameCount(), v.frameCount());
        QCOMPARE(w.bitRateKbps(), v.bitRateKbps());
        QCOMPARE(w.fileSize(), v.fileSize());
        QCOMPARE(w.saturation(), v.saturation());
    }

    QCOMPARE(loaded.courses().size(), saved.courses().size());
    for (std::size_t i = 0; i < saved.courses().size(); ++i) {
        QCOMPARE(loaded.courses()[i].name(), saved.courses()[i].name());
        QCOMPARE(loaded.courses()[i].type(), saved.courses()[i].type());
        QCOMPARE(loaded.courses()[i].startDistance(), saved.courses()[i].startDistance());
        QCOMPARE(loaded.courses()[i].endDistance(), saved.courses()[i].endDistance());
        // Course ids are not kept: a loaded course has -1, so it is compared with that and not
        // with the saved course.
        QCOMPARE(loaded.courses()[i].id(), -1);
    }
    QCOMPARE(loaded.distanceMapping().entries(), saved.distanceMapping().entries());
    QCOMPARE(loaded.profileKind(), 1);
    QCOMPARE(loaded.profile().entries().entries(), saved.profile().entries().entries());
    QCOMPARE(loaded.pointsOfInterest(), saved.pointsOfInterest());
    // Compared with the literal as well, so a value already cut when the route was built could not
    // pass by matching itself.
    QCOMPARE(loaded.pointsOfInterest()[1].extra(), 2000000000);
    QCOMPARE(loaded.track().entries(), saved.track().entries());
    QCOMPARE(loaded.roadSurfaceSections(), saved.roadSurfaceSections());
    // Checked by value too, so the result does not depend on whether the sections' == takes the
    // speed limit into account.
    QCOMPARE(loaded.roadSurfaceSections()[1].speedLimit, 15.0);
}

// A route from an https address is cached without its track and surfaces, although fullRoute has
// both. The name check at the end shows that the rest was loaded.
void RealLifeVideoCacheTest::serviceRouteIsStoredWithoutTrack()
{
    const QUrl url(QStringLiteral("https://cdn.example.org/control/col.vlrt?sig=abc"));
    QVERIFY(saveRlvCache(cacheRoot(), url, fullRoute()));
    // The file name is "vl-" plus the last part of the URL's path; the query "?sig=abc" does not
    // enter it.
    QCOMPARE(QFileInfo(rlvCacheFilePath(cacheRoot(), url)).fileName(), QStringLiteral("vl-col.vlrt.rlvdat"));

    const RealLifeVideo loaded = loadRlvCache(cacheRoot(), url);
    QVERIFY(loaded.isValid());
    QVERIFY(loaded.track().isEmpty());
    // Compared with a default route and not with an empty list, so the check holds whatever
    // sections a route without stored surfaces reports.
    QCOMPARE(loaded.roadSurfaceSections(), RealLifeVideo().roadSurfaceSections());
    QCOMPARE(loaded.name(), QStringLiteral("Col du Test"));
}

// A bearing of -1 means unset, and loading replaces it with the direction to the next point. The
// two points lie on the same latitude, so the result is just under 90 degrees.
void RealLifeVideoCacheTest::unsetBearingsAreFilledFromTheTrack()
{
    const QUrl url = routeFile(QStringLiteral("bearing/Col.gpx"));
    const RealLifeVideo route = fullRoute().withTrack({GeoPosition(0.0, -1.0, QGeoCoordinate(45.0, 6.0)),
                                                       GeoPosition(100.0, -1.0, QGeoCoordinate(45.0, 6.01))},
                                                      {});
    QVERIFY(saveRlvCache(cacheRoot(), url, route));
    const RealLifeVideo loaded = loadRlvCache(cacheRoot(), url);
    QCOMPARE(loaded.track().size(), std::size_t(2));
    const double east = QGeoCoordinate(45.0, 6.0).azimuthTo(QGeoCoordinate(45.0, 6.01));
    QCOMPARE(loaded.track().entries()[0].bearing(), east);
    // The last point has no next one and takes the bearing of the stretch leading to it.
    QCOMPARE(loaded.track().entries()[1].bearing(), east);
}

// Two route files with the same name in different folders must not share a cache file, so the name
// carries a further part after "local-Same.gpx-" that differs between them.
void RealLifeVideoCacheTest::cacheFilesAreNamedPerRouteFile()
{
    const QUrl first = routeFile(QStringLiteral("a/Same.gpx"));
    const QUrl second = routeFile(QStringLiteral("b/Same.gpx"));
    const QString firstPath = rlvCacheFilePath(cacheRoot(), first);
    QVERIFY(firstPath.startsWith(cacheRoot() + QStringLiteral("/rlv/local-Same.gpx-")));
    QVERIFY(firstPath.endsWith(QStringLiteral(".rlvdat")));
    QVERIFY(firstPath != rlvCacheFilePath(cacheRoot(), second));

    QVERIFY(saveRlvCache(cacheRoot(), first, fullRoute()));
    // Only the first route was saved; a hit here would mean that the second one is served the
    // other's data.
    QVERIFY(!loadRlvCache(cacheRoot(), second).isValid());
    QVERIFY(loadRlvCache(cacheRoot(), first).isValid());
}

// Status 1 is QDataStream's ReadPastEnd and 2 its ReadCorruptData. A foreign, outdated or stale
// file is logged at debug level, broken content as a warning. The "newer" row expects the "older
// version" text as well, since a different version in either direction gets the same message.
void RealLifeVideoCacheTest::unusableFilesAreRejected_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong magic") << "magic" << int(QtDebugMsg) << "is not a valid Velo-Rin cache file";
    QTest::newRow("older version") << "older" << int(QtDebugMsg) << "is for an older version of Velorinox";
    QTest::newRow("newer version") << "newer" << int(QtDebugMsg) << "is for an older version of Velorinox";
    QTest::newRow("cut after the version") << "cut-header" << int(QtWarningMsg) << "(stream status 1 )";
    QTest::newRow("cut in the profile") << "cut-middle" << int(QtWarningMsg) << "(stream status 1 )";
    QTest::newRow("cut before the surfaces") << "cut-end" << int(QtWarningMsg) << "(stream status 1 )";
    QTest::newRow("count beyond the file") << "huge-count" << int(QtWarningMsg) << "(stream status 1 )";
    QTest::newRow("negative count") << "negative-count" << int(QtWarningMsg) << "(stream status 2 )";
    QTest::newRow("route file newer") << "stale" << int(QtDebugMsg) << "Cache file is stale for";
}

// Saves a good cache file, changes it in one way according to the row, and expects an invalid
// route plus the row's message. Each row has its own route path and therefore its own cache file.
void RealLifeVideoCacheTest::unusableFilesAreRejected()
{
    QFETCH(QString, damage);
    QFETCH(int, level);
    QFETCH(QString, message);
    const QUrl url = routeFile(QStringLiteral("reject/%1/Col.gpx").arg(damage));
    QVERIFY(saveRlvCache(cacheRoot(), url, fullRoute()));
    const QString path = rlvCacheFilePath(cacheRoot(), url);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The magic always takes 4 bytes, so its value does not matter here; the version has to be the
    // running one, as its length decides where the content begins.
    const int headerSize = int(headerOnly(0, BuildVersion::current().toString()).size());

    if (damage == QLatin1String("magic")) {
        // The stream is big-endian, so byte 0 is the magic's highest byte, normally 0xC4.
        bytes[0] = char(0xC5);
    } else if (damage == QLatin1String("older")) {
        // Swaps only the header and keeps the content, so the version is the sole reason to
        // refuse. Cutting at headerSize works even though the new version text has another length.
        bytes = headerOnly(qint32(0xC4C1FA60u), QStringLiteral("0.0.0.1")) + bytes.mid(headerSize);
    } else if (damage == QLatin1String("newer")) {
        bytes = headerOnly(qint32(0xC4C1FA60u), QStringLiteral("999.0.0.0")) + bytes.mid(headerSize);
    } else if (damage == QLatin1String("cut-header")) {
        // Leaves two bytes after the version, so the header passes and reading breaks off at the
        // start of the content.
        bytes.truncate(headerSize + 2);
    } else if (damage == QLatin1String("cut-middle")) {
        bytes.truncate(bytes.size() / 2);
    } else if (damage == QLatin1String("cut-end")) {
        // The surfaces come last in the file, so the missing bytes are theirs and everything
        // before them still reads well.
        bytes.chop(10);
    } else if (damage.endsWith(QLatin1String("-count"))) {
        // The video list's count (2), right before the first video's id (11).
        const int countAt = bytes.indexOf(QByteArray::fromHex("000000020000000b"));
        // Also catches a pattern that was not found, for which indexOf returns -1.
        QVERIFY(countAt > headerSize);
        // 7fffffff is 2147483647, far more entries than the file can hold; ffffff00 read as a
        // signed number is -256. Both keep the four-byte width, so what follows stays in place.
        bytes.replace(countAt, 4, QByteArray::fromHex(damage == QLatin1String("huge-count") ? "7fffffff" : "ffffff00"));
    }
    if (damage != QLatin1String("stale")) {
        writeBytes(path, bytes);
    } else {
        QFile route(url.toLocalFile());
        // ReadWrite does not truncate, so the size stays the same, and setFileTime needs an open
        // file. Only the time changes, to 5 seconds after that of the cache file.
        QVERIFY(route.open(QIODevice::ReadWrite));
        QVERIFY(route.setFileTime(QFileInfo(path).lastModified().addSecs(5), QFileDevice::FileModificationTime));
    }

    LogCapture log;
    QVERIFY(!loadRlvCache(cacheRoot(), url).isValid());
    QVERIFY2(log.contains(QtMsgType(level), importerCategory, message), qPrintable(message));
}

// Uses a root of its own, as the shared one may hold files of other cases. The result tells
// whether anything was removed: false before the first save, true with one local and one service
// file, and false again when only keep.txt is left.
void RealLifeVideoCacheTest::clearRemovesOnlyCacheFiles()
{
    const QString root = m_environment.filePath(QStringLiteral("clear-cache"));
    QVERIFY(!clearRlvCache(root));
    QVERIFY(saveRlvCache(root, routeFile(QStringLiteral("clear/A.gpx")), fullRoute()));
    QVERIFY(saveRlvCache(root, QUrl(QStringLiteral("https://cdn.example.org/b.vlrt")), fullRoute()));
    m_environment.writeFile(QStringLiteral("clear-cache/rlv/keep.txt"), "other");

    QVERIFY(clearRlvCache(root));
    QCOMPARE(QDir(root + QStringLiteral("/rlv")).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
    QVERIFY(!clearRlvCache(root));
}

// A change in either direction counts, so an older file is as stale as a newer one, and a size
// change is enough when the time stays equal.
void RealLifeVideoCacheTest::changedRouteFileOrVideoMakesItStale_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("stale");
    QTest::newRow("nothing changed") << "none" << false;
    QTest::newRow("route file grown, same time") << "route-size" << true;
    QTest::newRow("route file older") << "route-older" << true;
    QTest::newRow("video grown, same time") << "video-size" << true;
    QTest::newRow("video newer") << "video-newer" << true;
    QTest::newRow("video older") << "video-older" << true;
    QTest::newRow("video removed") << "video-removed" << true;
}

void RealLifeVideoCacheTest::changedRouteFileOrVideoMakesItStale()
{
    QFETCH(QString, change);
    QFETCH(bool, stale);
    const QUrl url = routeFile(QStringLiteral("changed/%1/Col.gpx").arg(change));
    const QString videoPath = m_environment.writeFile(QStringLiteral("changed/%1/Col.mp4").arg(change), "frames");
    // The video's path is real and the size of 6 matches the text "frames" written above, so the
    // details agree with the disk until a row changes the file.
    const RealLifeVideo route = fullRoute({VideoInformation::fromUrlAndDetails(
        QUrl::fromLocalFile(videoPath), 25.0, QStringLiteral("H264"), 250, 6)});
    QVERIFY(saveRlvCache(cacheRoot(), url, route));
    // Proves that the cache file is usable before the change, so a later refusal can only come
    // from the change itself.
    QVERIFY(loadRlvCache(cacheRoot(), url).isValid());

    if (change == QLatin1String("route-size"))
        changeFile(url.toLocalFile(), "<!-- more -->", 0);
    else if (change == QLatin1String("route-older"))
        changeFile(url.toLocalFile(), QByteArray(), -60);
    else if (change == QLatin1String("video-size"))
        changeFile(videoPath, "more frames", 0);
    else if (change == QLatin1String("video-newer"))
        changeFile(videoPath, QByteArray(), 60);
    else if (change == QLatin1String("video-older"))
        changeFile(videoPath, QByteArray(), -60);
    else if (change == QLatin1String("video-removed"))
        QVERIFY(QFile::remove(videoPath));

    LogCapture log;
    QCOMPARE(loadRlvCache(cacheRoot(), url).isValid(), !stale);
    // The message must appear exactly when the cache is stale, so the unchanged row also fails if
    // it is logged without cause.
    QCOMPARE(log.contains(QtDebugMsg, importerCategory, QStringLiteral("Cache file is stale for")), stale);
}

QTEST_GUILESS_MAIN(RealLifeVideoCacheTest)
#include "tst_reallifevideocache.moc"
