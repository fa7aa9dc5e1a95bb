/*
 * Checks the importer by running it on small route and video files written to temporary folders.
 * The first three tests share one library, which initTestCase fills once, and keep apart by using
 * a cache folder each; the later ones make an environment of their own. Except in the overlap
 * test, which needs several imports at once and so holds its own spies, an import goes through
 * runImport, which starts it, waits for its end signal and returns the list. The data-driven tests
 * take functions as row data; these write a route of a given length into a folder or change the
 * files there between two imports.
 */
#include "importer/reallifevideoimporter.h"

#include "core/velorinsettings.h"
#include "importer/reallifevideocache.h"
#include "video/videoprober.h"

#include "tests/importer/blockfilewriter.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using velorin::test::TempEnvironment;

namespace {

QByteArray gpxTrack(int points)
{
    QByteArray body;
    for (int i = 0; i < points; ++i) {
        const QByteArray time =
            QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC).addSecs(i).toString(Qt::ISODate).toLatin1();
        body += "<trkpt lat=\"" + QByteArray::number(45.0 + i * 0.0001, 'f', 7) + "\" lon=\"6.0\"><ele>"
            + QByteArray::number(100 + i) + "</ele><time>" + time + "</time></trkpt>";
    }
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>" + body + "</trkseg></trk></gpx>\n";
}

// The text starts right after the opening bracket because an XML declaration has to be the first
// thing in a document. Both point lists span the same 20 m, and the video takes 2 seconds for
// them. The video is given by file name alone, without a folder.
const QByteArray courseFile = R"(<?xml version="1.0" encoding="utf-8"?>
<RouvyCourse>
  <Info><Name>alpha</Name></Info>
  <Description>Up and down</Description>
  <Video>alpha.mp4</Video>
  <AltitudePoints>
    <AltitudePoint Distance="0" Alt="100" Lat="45.1" Lng="6.1"/>
    <AltitudePoint Distance="20" Alt="101" Lat="45.2" Lng="6.2"/>
  </AltitudePoints>
  <VideoPoints>
    <VideoPoint Distance="0" VideoTime="0"/>
    <VideoPoint Distance="20" VideoTime="2"/>
  </VideoPoints>
</RouvyCourse>
)";

// Counts the videos opened, and opens them with the program's prober.
struct CountingVideoReader {
    // The counter sits behind a shared pointer, so copies of the reader add to the same number and
    // the test can read it from its own object. It is atomic because the importer works with a
    // pool of threads.
    std::shared_ptr<std::atomic<int>> opened = std::make_shared<std::atomic<int>>(0);

    VideoInformation operator()(const QUrl& url) const
    {
        ++*opened;
        return velorin::video::probeVideoFile(url);
    }
};

// Keeps the order of the list, so comparing the names checks the sorting as well as the content.
QStringList namesOf(const RealLifeVideoList& routes)
{
    QStringList names;
    for (const RealLifeVideo& route : routes)
        names.append(route.name());
    return names;
}

} // namespace

// The environment is a member because the first three tests read the files that initTestCase put
// there. A test that changes this library has to leave the same three valid routes behind, as
// others count them and pick them by position.
class RealLifeVideoImporterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void importsValidRoutesSortedByName();
    void secondImportComesFromTheCacheWithNewCustomCourses();
    void overlappingImportsEndWithTheNewestList();
    void emptyFoldersGiveAnEmptyList();
    void routesOfOneNameTakeTheFilesOfTheirOwnFolder_data();
    void routesOfOneNameTakeTheFilesOfTheirOwnFolder();
    void nextImportSeesTheFilesBesideTheRouteChanged_data();
    void nextImportSeesTheFilesBesideTheRouteChanged();

private:
    RealLifeVideoList runImport(RealLifeVideoImporter& importer, int* found = nullptr, QStringList* imported = nullptr);
    // The path is relative to the root of the environment. Beta is imported from this folder
    // although no code here adds it to the settings, so the text has to match the default video
    // folder.
    QString videos(const QString& relativePath) const
    {
        return QStringLiteral("home/Documents/Velo-Rin/Videos/") + relativePath;
    }

    TempEnvironment m_environment;
    QString m_cacheFolder;
};

// Lays out four route files: Beta beside its video, alpha with its video one folder deeper, Gamma
// with a program file, and Lonely without a video. Qt Test runs this once before the other tests
// and skips them if a check in here fails.
void RealLifeVideoImporterTest::initTestCase()
{
    QVERIFY(m_environment.isValid());
    m_cacheFolder = m_environment.cacheHome();
    const QString mjpeg = m_environment.filePath(videos(QStringLiteral("Beta.avi")));
    QVERIFY(velorin::test::makeTestVideo(mjpeg, velorin::test::mjpegTestVideoArguments()));
    // The video lies in "extra/deep" while the route file lies in "extra", so alpha is complete
    // only if the search goes into subfolders. The route's ending in capitals checks that it is
    // recognised in that form too.
    QVERIFY(velorin::test::makeTestVideo(m_environment.filePath(QStringLiteral("extra/deep/alpha.mp4")),
                                         velorin::test::h264TestVideoArguments()));
    QVERIFY(QFile::copy(mjpeg, m_environment.filePath(videos(QStringLiteral("rlv/Gamma.avi")))));

    m_environment.writeFile(videos(QStringLiteral("Beta.gpx")), gpxTrack(20));
    m_environment.writeFile(QStringLiteral("extra/alpha.XML"), courseFile);
    m_environment.writeFile(videos(QStringLiteral("rlv/Gamma.rlv")),
                            BlockFileWriter::rlv()
                                .rlvGeneral(QStringLiteral("Gamma.avi"), 25.0f)
                                .rlvFrames({{0, 0.5f}, {25, 1.0f}, {40, 0.5f}})
                                .bytes());
    m_environment.writeFile(videos(QStringLiteral("rlv/Gamma.pgmf")),
                            BlockFileWriter::pgmf().pgmfProgram({{30.0f, 2.0f}, {10.0f, 0.0f}}).bytes());
    // No video of that name anywhere: counted, announced without a name, left out.
    m_environment.writeFile(videos(QStringLiteral("Lonely.gpx")), gpxTrack(5));
    m_environment.writeFile(videos(QStringLiteral("notes.txt")), "not a route");

    // This object ends with the function, yet later tests make their own settings and still expect
    // alpha from "extra". The added folders therefore have to come back from the stored settings.
    VelorinSettings settings;
    QVERIFY(settings.addVideoFolder(m_environment.filePath(QStringLiteral("extra"))));
    // A folder inside a listed one: its files are found once.
    QVERIFY(settings.addVideoFolder(m_environment.filePath(videos(QStringLiteral("rlv")))));
}

// Runs one import to its end and returns the list that came with the end signal, or an empty list
// after a timeout. The spies are connected before the import starts, so no signal can slip past
// them. Since they are new for each call, the counts cover this import alone.
RealLifeVideoList RealLifeVideoImporterTest::runImport(RealLifeVideoImporter& importer, int* found,
                                                       QStringList* imported)
{
    QSignalSpy foundSpy(&importer, &RealLifeVideoImporter::rlvFilesFound);
    QSignalSpy importedSpy(&importer, &RealLifeVideoImporter::rlvImported);
    QSignalSpy finishedSpy(&importer, &RealLifeVideoImporter::importFinished);
    importer.importRealLiveVideoFilesFromDir();
    // On failure the macro executes a plain return, which would not compile in a function that
    // returns a list. The lambda takes that return, so the code below still runs after a timeout
    // and has to cope with an empty spy.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(finishedSpy.count(), 1, 60000); }();
    // The number is handed over only if it was announced exactly once. Otherwise the caller's
    // start value of -1 stays and its comparison fails.
    if (found && foundSpy.count() == 1)
        *found = foundSpy.front().front().toInt();
    if (imported) {
        for (const auto& arguments : importedSpy)
            imported->append(arguments.front().toString());
    }
    return finishedSpy.isEmpty() ? RealLifeVideoList() : finishedSpy.front().front().value<RealLifeVideoList>();
}

void RealLifeVideoImporterTest::importsValidRoutesSortedByName()
{
    VelorinSettings settings;
    RealLifeVideoImporter importer(m_environment.filePath(QStringLiteral("sorted-cache")), &settings,
                                   velorin::video::probeVideoFile);
    QVERIFY(importer.maxThreadCount() >= 2);
    int found = -1;
    QStringList imported;
    const RealLifeVideoList routes = runImport(importer, &found, &imported);

    // The four are alpha.XML, Beta.gpx, Gamma.rlv and Lonely.gpx. The program file and the text
    // file do not count, and Gamma counts once although two listed folders lead to it.
    QCOMPARE(found, 4);
    // Routes are announced in whatever order the threads finish them, so the names are sorted
    // before the comparison. This sort goes by character code, which puts the empty name of Lonely
    // first and "alpha" after the capitals.
    imported.sort();
    QCOMPARE(imported, (QStringList{QString(), QStringLiteral("Beta"), QStringLiteral("Gamma"), QStringLiteral("alpha")}));
    // Here the order is the importer's own and ignores case: "alpha" comes before "Beta", unlike
    // in the sorted names above.
    QCOMPARE(namesOf(routes), (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    for (const RealLifeVideo& route : routes) {
        QCOMPARE(route.videoInformations().size(), std::size_t(1));
        QCOMPARE(route.videoInformations().front().frameRate(), 25.0);
        QCOMPARE(route.videoInformations().front().frameCount(), 50);
    }
    QCOMPARE(routes[0].rideType(), int(RideTypeRouvy));
    QCOMPARE(routes[1].rideType(), int(RideTypeGpx));
    QCOMPARE(routes[2].rideType(), int(RideTypeTacx));
}

// Imports three times with one cache folder and tells from the count of opened videos what was
// read afresh: all routes at first, none the second time, and Beta alone after its file time has
// changed.
void RealLifeVideoImporterTest::secondImportComesFromTheCacheWithNewCustomCourses()
{
    VelorinSettings settings;
    const QString cache = m_environment.filePath(QStringLiteral("second-cache"));
    CountingVideoReader reader;
    RealLifeVideoImporter importer(cache, &settings, reader);

    const RealLifeVideoList first = runImport(importer);
    QCOMPARE(first.size(), std::size_t(3));
    // Only a lower bound is checked, because the later comparisons need just the difference from
    // this number. Each of the three valid routes has a video that must be opened at least once.
    const int openedFirst = reader.opened->load();
    QVERIFY(openedFirst >= 3);
    QCOMPARE(QDir(cache + QStringLiteral("/rlv")).entryList({QStringLiteral("local-*.rlvdat")}).size(), 3);

    {
        // The block ends the settings object before the next import, so its values are written by
        // then. A custom course is a pair of keys, the start under its name and the end under the
        // name with "_end": here 5 to 12 m.
        QSettings store;
        store.beginGroup(QStringLiteral("Beta.custom_courses"));
        store.setValue(QStringLiteral("Sprint"), 5.0);
        store.setValue(QStringLiteral("Sprint_end"), 12.0);
    }
    const RealLifeVideoList second = runImport(importer);
    // An unchanged count shows that no video was opened again, so the course found below was added
    // to a route that came from the cache. A cache that also froze the courses would fail there.
    QCOMPARE(reader.opened->load(), openedFirst);
    QCOMPARE(namesOf(second), namesOf(first));
    // Index 1 is Beta, since the list is sorted as alpha, Beta, Gamma.
    QCOMPARE(second[1].distanceMapping().entries(), first[1].distanceMapping().entries());
    const auto& courses = second[1].courses();
    const bool hasSprint = std::any_of(courses.begin(), courses.end(), [](const velorin::model::Course& course) {
        return course.name() == QLatin1String("Sprint") && course.isLocalCustom() && course.startDistance() == 5.0
            && course.endDistance() == 12.0;
    });
    QVERIFY(hasSprint);

    // A route file changed since it was cached is read again.
    QFile gpx(m_environment.filePath(videos(QStringLiteral("Beta.gpx"))));
    // The file has to be open for its time to be set. ReadWrite leaves the content in place, where
    // WriteOnly alone would empty it.
    QVERIFY(gpx.open(QIODevice::ReadWrite));
    // A minute ahead of now differs from the time of writing even where the file system keeps
    // coarse times.
    QVERIFY(gpx.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
    gpx.close();
    runImport(importer);
    // Exactly one more video is opened, so the change costs a fresh read of Beta and leaves alpha
    // and Gamma to the cache.
    QCOMPARE(reader.opened->load(), openedFirst + 1);
}

// Starts more imports than there are threads, adds a route, starts one more, and checks that the
// last list to arrive is the one with the new route.
void RealLifeVideoImporterTest::overlappingImportsEndWithTheNewestList()
{
    VelorinSettings settings;
    RealLifeVideoImporter importer(m_environment.filePath(QStringLiteral("overlap-cache")), &settings,
                                   velorin::video::probeVideoFile);
    QSignalSpy foundSpy(&importer, &RealLifeVideoImporter::rlvFilesFound);
    QSignalSpy finishedSpy(&importer, &RealLifeVideoImporter::importFinished);

    // More imports at once than the pool has threads.
    const int imports = importer.maxThreadCount() + 2;
    // The calls follow each other without returning to the event loop, so all of them are
    // requested before this thread handles any result.
    for (int i = 0; i < imports; ++i)
        importer.importRealLiveVideoFilesFromDir();
    QTRY_COMPARE_WITH_TIMEOUT(foundSpy.count(), imports, 60000);

    // The rider adds a route while they run: the newest import has it.
    const QString extra = m_environment.filePath(videos(QStringLiteral("Delta.gpx")));
    // Route and video are both in place before the next import starts. An import that saw only the
    // route file would leave it out, as happens with Lonely.
    QVERIFY(QFile::copy(m_environment.filePath(videos(QStringLiteral("Beta.gpx"))), extra));
    QVERIFY(QFile::copy(m_environment.filePath(videos(QStringLiteral("Beta.avi"))),
                        m_environment.filePath(videos(QStringLiteral("Delta.avi")))));
    importer.importRealLiveVideoFilesFromDir();

    QTRY_COMPARE_WITH_TIMEOUT(foundSpy.count(), imports + 1, 60000);
    // The first end signals may belong to older imports, so the wait looks at the last list until
    // it contains Delta.
    QTRY_VERIFY_WITH_TIMEOUT(!finishedSpy.isEmpty()
                                 && namesOf(finishedSpy.back().front().value<RealLifeVideoList>()).contains(
                                     QStringLiteral("Delta")),
                             60000);
    // Nothing older arrives after the newest list.
    QTest::qWait(200);
    // An overtaken import may end without a list of its own, so the number of end signals has an
    // upper bound but no exact value.
    QVERIFY(finishedSpy.count() <= imports + 1);
    QCOMPARE(namesOf(finishedSpy.back().front().value<RealLifeVideoList>()),
             (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Delta"),
                          QStringLiteral("Gamma")}));
    // Takes Delta out again, which brings the shared library back to the three valid routes that
    // initTestCase made.
    QFile::remove(extra);
    QFile::remove(m_environment.filePath(videos(QStringLiteral("Delta.avi"))));
}

// The found count must be announced as 0 rather than left out: without the signal, found would
// stay at -1. It also shows that the settings made here do not lead to the four route files of the
// shared environment.
void RealLifeVideoImporterTest::emptyFoldersGiveAnEmptyList()
{
    TempEnvironment empty;
    VelorinSettings settings;
    RealLifeVideoImporter importer(empty.cacheHome(), &settings, velorin::video::probeVideoFile);
    int found = -1;
    QVERIFY(runImport(importer, &found).empty());
    QCOMPARE(found, 0);
}

namespace {

// Two routes of one name, each in its own folder beside its own video: the route of folder
// "one" is 30 m long with fewer frame records than the 60 m one of folder "two".
using RouteFolderFiles = std::function<void(const TempEnvironment&, const QString& folder, int metres)>;

// Points are about 11 m apart, so 30 m gives 4 points and about 33 m, and 60 m gives 7 points and
// about 67 m. The two lengths stay on either side of the 45 m the test compares with.
void writeGpxRoute(const TempEnvironment& environment, const QString& folder, int metres)
{
    environment.writeFile(folder + QStringLiteral("/Route.gpx"), gpxTrack(metres / 10 + 1));
}

// Varies both files of the route: the longer one gets a fourth frame record, which tells the
// routes apart, and a longer program. The first values of the program records add up to 40 or 70,
// again either side of 45.
void writeRlvRoute(const TempEnvironment& environment, const QString& folder, int metres)
{
    std::vector<std::pair<quint32, float>> frames{{0, 0.5f}, {25, 1.0f}, {40, 0.5f}};
    if (metres > 30)
        frames.emplace_back(60, 0.5f);
    environment.writeFile(folder + QStringLiteral("/Route.rlv"),
                          BlockFileWriter::rlv()
                              .rlvGeneral(QStringLiteral("Route.mp4"), 25.0f)
                              .rlvFrames(frames)
                              .bytes());
    environment.writeFile(folder + QStringLiteral("/Route.pgmf"),
                          BlockFileWriter::pgmf().pgmfProgram({{float(metres), 2.0f}, {10.0f, 0.0f}}).bytes());
}

// Points every 30 m, so the longer route has more of them.
QByteArray points(const char* element, const char* distanceName, const char* frameName, int metres, int frameStep)
{
    // With 30 m the loop gives points at 0 and 30, with 60 m also one at 60. The second attribute
    // grows by frameStep per point and holds whatever the caller names: a height, a time or a
    // frame number.
    QByteArray text;
    for (int distance = 0, frame = 0; distance <= metres; distance += 30, frame += frameStep) {
        text += QByteArray("<") + element + ' ' + distanceName + "=\"" + QByteArray::number(distance) + "\" "
            + frameName + "=\"" + QByteArray::number(frame) + "\"/>";
    }
    return text;
}

// Heights rise by 1 per point and the video time by 2, so the ride covers 30 m every 2 seconds.
void writeCourseRoute(const TempEnvironment& environment, const QString& folder, int metres)
{
    environment.writeFile(folder + QStringLiteral("/Route.xml"),
                          "<RouvyCourse><Name>Route</Name><Video>Route.mp4</Video><AltitudePoints>"
                              + points("AltitudePoint", "Distance", "Alt", metres, 1)
                              + "</AltitudePoints><VideoPoints>"
                              + points("VideoPoint", "Distance", "VideoTime", metres, 2)
                              + "</VideoPoints></RouvyCourse>");
}

// Uses the same file name as the other XML route, so only the content can tell the two formats
// apart. A step of 50 frames at 25 frames a second is again 2 seconds for 30 m.
void writeVirtualTrainingRoute(const TempEnvironment& environment, const QString& folder, int metres)
{
    environment.writeFile(folder + QStringLiteral("/Route.xml"),
                          "<ride><name>Route</name><video-file-path>Route.mp4</video-file-path><framerate>25"
                          "</framerate><altitudes>"
                              + points("altitude", "distance", "height", metres, 1) + "</altitudes><mappings>"
                              + points("mapping", "distance", "frame", metres, 50) + "</mappings></ride>");
}

} // namespace

// What the rider does in a route's folder between two imports.
using FolderChange = std::function<void(const TempEnvironment&, const QString& folder)>;

// Makes the function types usable as test data columns. The macro has to stand outside any
// namespace, and the two types need different signatures, or the second line would define the same
// specialisation twice.
Q_DECLARE_METATYPE(RouteFolderFiles)
Q_DECLARE_METATYPE(FolderChange)

void RealLifeVideoImporterTest::routesOfOneNameTakeTheFilesOfTheirOwnFolder_data()
{
    QTest::addColumn<RouteFolderFiles>("writeRoute");
    QTest::newRow("gpx") << RouteFolderFiles(writeGpxRoute);
    QTest::newRow("rlv with its program") << RouteFolderFiles(writeRlvRoute);
    QTest::newRow("course xml") << RouteFolderFiles(writeCourseRoute);
    QTest::newRow("virtual training xml") << RouteFolderFiles(writeVirtualTrainingRoute);
}

void RealLifeVideoImporterTest::routesOfOneNameTakeTheFilesOfTheirOwnFolder()
{
    QFETCH(RouteFolderFiles, writeRoute);
    TempEnvironment environment;
    QVERIFY(environment.isValid());
    VelorinSettings settings;
    // The settings give a full path while writeFile is handed paths below the environment's root,
    // so the folder is made relative first.
    const QString videoFolder = QDir(environment.root()).relativeFilePath(settings.defaultVideoFolder());
    for (const auto& [folder, metres] : {std::pair{QStringLiteral("one"), 30}, std::pair{QStringLiteral("two"), 60}}) {
        environment.writeFile(videoFolder + QLatin1Char('/') + folder + QStringLiteral("/Route.mp4"), "video");
        writeRoute(environment, videoFolder + QLatin1Char('/') + folder, metres);
    }
    // Gives the same details for any address without opening the file, which is why the plain text
    // "video" can stand for a video. The address is passed through, as the checks below read the
    // folder from it.
    const auto videoInformation = [](const QUrl& url) {
        return VideoInformation::fromUrlAndDetails(url, 25.0, QStringLiteral("h264"), 1000, 5);
    };
    RealLifeVideoImporter importer(environment.cacheHome(), &settings, videoInformation);

    RealLifeVideoList routes = runImport(importer);
    QCOMPARE(routes.size(), std::size_t(2));
    // The route file's own frame records tell the two apart; its video and its program
    // must be the ones beside it.
    std::sort(routes.begin(), routes.end(), [](const RealLifeVideo& a, const RealLifeVideo& b) {
        // Both routes have the same name, so the order of the imported list says nothing about
        // which is which. The number of mapping entries comes from the route file itself and
        // serves as the key.
        return a.distanceMapping().entries().size() < b.distanceMapping().entries().size();
    });
    // With equal numbers the sort could leave either route first, and the checks below would prove
    // nothing.
    QVERIFY(routes[0].distanceMapping().entries().size() < routes[1].distanceMapping().entries().size());
    const auto folderOfVideo = [](const RealLifeVideo& route) {
        return QFileInfo(route.videoInformations().front().url().toLocalFile()).dir().dirName();
    };
    QCOMPARE(folderOfVideo(routes[0]), QStringLiteral("one"));
    QCOMPARE(folderOfVideo(routes[1]), QStringLiteral("two"));
    QCOMPARE(routes[0].totalDistance() < 45.0, true);
    QCOMPARE(routes[1].totalDistance() > 45.0, true);
}

// Each row says how the route is written, whether its video is there from the start, and what
// changes before the second import. The route file itself stays untouched in all rows, so its own
// time and size cannot reveal the change.
void RealLifeVideoImporterTest::nextImportSeesTheFilesBesideTheRouteChanged_data()
{
    QTest::addColumn<RouteFolderFiles>("writeRoute");
    QTest::addColumn<bool>("videoAtFirst");
    QTest::addColumn<FolderChange>("change");
    // A longer program of one more record, so the file differs in size as well as in time.
    const FolderChange replaceProgram = [](const TempEnvironment& environment, const QString& folder) {
        environment.writeFile(folder + QStringLiteral("/Route.pgmf"),
                              BlockFileWriter::pgmf().pgmfProgram({{60.0f, 2.0f}, {10.0f, 0.0f}, {10.0f, 1.0f}}).bytes());
    };
    const FolderChange copyVideoIn = [](const TempEnvironment& environment, const QString& folder) {
        environment.writeFile(folder + QStringLiteral("/Route.mp4"), "video");
    };
    // The program's first values go from 30 + 10 to 60 + 10 + 10, so the length shows the change.
    // In the rows that copy a video in, the address of the video shows it.
    QTest::newRow("rlv program replaced") << RouteFolderFiles(writeRlvRoute) << true << replaceProgram;
    QTest::newRow("rlv video copied in") << RouteFolderFiles(writeRlvRoute) << false << copyVideoIn;
    QTest::newRow("virtual training video copied in")
        << RouteFolderFiles(writeVirtualTrainingRoute) << false << copyVideoIn;
}

// The cached route must come out as a fresh read of the folder would.
void RealLifeVideoImporterTest::nextImportSeesTheFilesBesideTheRouteChanged()
{
    QFETCH(RouteFolderFiles, writeRoute);
    QFETCH(bool, videoAtFirst);
    QFETCH(FolderChange, change);
    TempEnvironment environment;
    QVERIFY(environment.isValid());
    VelorinSettings settings;
    const QString folder =
        QDir(environment.root()).relativeFilePath(settings.defaultVideoFolder()) + QStringLiteral("/route");
    // Where the video is missing, the first import must still return the one route, as the size
    // check below demands.
    if (videoAtFirst)
        environment.writeFile(folder + QStringLiteral("/Route.mp4"), "video");
    writeRoute(environment, folder, 30);
    const auto videoInformation = [](const QUrl& url) {
        return VideoInformation::fromUrlAndDetails(url, 25.0, QStringLiteral("h264"), 1000, 5);
    };
    RealLifeVideoImporter importer(environment.cacheHome(), &settings, videoInformation);
    const RealLifeVideoList first = runImport(importer);
    QCOMPARE(first.size(), std::size_t(1));

    change(environment, folder);
    const RealLifeVideoList again = runImport(importer);
    // An importer with an empty cache folder has to read everything anew, so its list is the
    // measure for the one that used the old cache.
    RealLifeVideoImporter freshImporter(environment.filePath(QStringLiteral("fresh-cache")), &settings,
                                        videoInformation);
    const RealLifeVideoList fresh = runImport(freshImporter);
    QCOMPARE(again.size(), std::size_t(1));
    QCOMPARE(fresh.size(), std::size_t(1));
    const auto videoOf = [](const RealLifeVideo& route) { return route.videoInformations().front().url(); };
    // The change is one the route shows.
    QVERIFY(first.front().totalDistance() != fresh.front().totalDistance() || videoOf(first.front()) != videoOf(fresh.front()));
    // Without the check before it, a change that makes no difference would let a stale cache entry
    // pass here.
    QCOMPARE(again.front().totalDistance(), fresh.front().totalDistance());
    QCOMPARE(videoOf(again.front()), videoOf(fresh.front()));
}

// The test class is declared in a source file, so the code generated for its Q_OBJECT macro has to
// be included here, after the class.
QTEST_MAIN(RealLifeVideoImporterTest)
#include "tst_reallifevideoimporter.moc"
