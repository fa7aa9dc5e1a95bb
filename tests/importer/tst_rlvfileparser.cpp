/*
 * Checks how an RLV route file, its PGMF slope program, a video and a command list become one
 * RealLifeVideo. The early tests take single steps: program to profile, frame records to a mapping
 * scaled to the profile, frame to distance, stored name to video, command line to message. The
 * later ones write files into a TempEnvironment, give RlvFileParser the candidate programs and
 * videos, and inspect the route that readRlvFile returns. FakeVideoReader takes the place of real
 * video decoding, so the frame count is chosen by the test. Routes that cannot be built come back
 * invalid.
 */
#include "importer/rlvfileparser.h"

#include "blockfilewriter.h"
#include "routerows.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

#include <limits>

using namespace velorin::importer;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;

namespace {

using Entries = RouteRows;
// Slope program records: length in metres, slope in percent.
using Program = std::vector<std::pair<float, float>>;

// Each point is a frame number in x and metres per frame in y. The frame is cast to an unsigned
// number, so x must not be negative.
std::vector<RlvFrameDistanceRecord> frameRecords(const QList<QPointF>& framesAndMetres)
{
    std::vector<RlvFrameDistanceRecord> records;
    for (const QPointF& p : framesAndMetres)
        records.push_back({quint32(p.x()), float(p.y())});
    return records;
}

// The profile comes from the bytes alone, with no file name or route involved. An unreadable
// program shows up as a profile without entries, since there is no separate result.
Profile profileOf(const QByteArray& pgmf)
{
    QBuffer buffer;
    buffer.setData(pgmf);
    buffer.open(QIODevice::ReadOnly);
    return readPgmfProfile(buffer);
}

// Stands in for the video information reader: every known video plays at 25 frames per
// second and has the frame count given; an unknown or empty URL gives what the real
// reader gives for a file it cannot read.
struct FakeVideoReader {
    // The default of -1 stands for an unknown frame count.
    qint64 frameCount = -1;
    // Held by a shared pointer so that copies of the reader write to the same list the test looks
    // at. It also lets the const call operator append, as the pointer itself does not change.
    std::shared_ptr<QList<QUrl>> asked = std::make_shared<QList<QUrl>>();

    VideoInformation operator()(const QUrl& url) const
    {
        // Recorded before the check for an empty URL, so a lookup that found no video is visible
        // to the test as well.
        asked->append(url);
        if (url.isEmpty())
            return VideoInformation::fromUrl(url);
        return VideoInformation::fromUrlAndDetails(url, 25.0, QStringLiteral("h264"), frameCount, 1234);
    }
};

// Starts its segments at 0, 100 and 300 m. The last segment's 50 m do not count towards the
// profile's total distance, which is the start of the last entry: 300 m.
QByteArray standardPgmf()
{
    return BlockFileWriter::pgmf().pgmfProgram({{100.0f, 5.0f}, {200.0f, -2.0f}, {50.0f, 0.0f}}).bytes();
}

// The frame records put 50 m on frames 0 to 100 (100 x 0.5) and 200 m on frames 100 to 300 (200 x
// 1.0), so the last record starts at 250 m. Both info boxes, at frames 50 and 200, lie between
// records.
QByteArray standardRlv()
{
    return BlockFileWriter::rlv()
        .rlvGeneral(QStringLiteral("D:\\Rides\\Road.avi"), 25.0f)
        .rlvFrames({{0, 0.5f}, {100, 1.0f}, {300, 0.25f}})
        .rlvInfoBoxes({50, 200})
        .rlvSegments({{0.0f, 120.0f, QStringLiteral("Sprint")}})
        .bytes();
}

// The standard route's slope program under a file of the given course segments, read.
RealLifeVideo routeWithSegments(TempEnvironment& environment, const std::vector<BlockFileWriter::Segment>& segments)
{
    // The files are written into the caller's environment, which must outlive this call only until
    // the route has been read.
    const QString rlv = environment.writeFile(QStringLiteral("Col.rlv"), BlockFileWriter::rlv()
                                                                          .rlvGeneral(QStringLiteral("Col.avi"), 25.0f)
                                                                          .rlvFrames({{0, 0.5f}, {100, 1.0f}, {300, 0.25f}})
                                                                          .rlvSegments(segments)
                                                                          .bytes());
    const QString pgmf = environment.writeFile(QStringLiteral("Col.pgmf"), standardPgmf());
    // With no candidate videos the reader is asked for an empty URL. The route is still valid,
    // which is enough for tests that look at courses.
    const RlvFileParser parser({QUrl::fromLocalFile(pgmf)}, {}, FakeVideoReader{});
    return parser.readRlvFile(QUrl::fromLocalFile(rlv));
}

// Each course as "name start-end".
QStringList coursesOf(const RealLifeVideo& route)
{
    QStringList courses;
    // Distances print in their shortest form, so 120.0 metres reads as 120 in the expected lists.
    for (const velorin::model::Course& course : route.courses())
        courses.append(QStringLiteral("%1 %2-%3").arg(course.name()).arg(course.startDistance()).arg(course.endDistance()));
    return courses;
}

} // namespace

// Has no fields: what a test needs it builds itself, including its own temporary folder. The
// exception to watch is the process-wide working folder, which one test changes and puts back.
class RlvFileParserTest : public QObject {
    Q_OBJECT

private slots:
    void slopeProgramBecomesProfile_data();
    void slopeProgramBecomesProfile();
    void damagedProgramRecordsAreRefused_data();
    void damagedProgramRecordsAreRefused();
    void frameRecordsBecomeScaledMapping_data();
    void frameRecordsBecomeScaledMapping();
    void distanceAtFrameExtrapolates_data();
    void distanceAtFrameExtrapolates();
    void storedVideoNameFindsCandidate_data();
    void storedVideoNameFindsCandidate();
    void commandLineGivesMessage_data();
    void commandLineGivesMessage();
    void readsCompleteRoute();
    void courseSegmentsOfNoNumberAreLeftOut();
    void courseSegmentsKeepToTheRoute();
    void unmatchedVideoKeepsRouteWithoutPointsOfInterest();
    void pgmfIsFoundByExactBaseName();
    void pointsOfInterestNeedFrameRecords();
    void hostileFilesGiveInvalidRoutes_data();
    void hostileFilesGiveInvalidRoutes();
};

void RlvFileParserTest::slopeProgramBecomesProfile_data()
{
    QTest::addColumn<QByteArray>("pgmf");
    QTest::addColumn<int>("kind");
    // Rows are distance, altitude and slope, one for the start of each segment. The second row of
    // the standard program is 100 m along, about 5 m up (100 x 5 %), and goes on at -2 %.
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<double>("totalDistance");

    // Altitudes are the single-precision results of the integration.
    QTest::newRow("three segments") << standardPgmf() << 1
                                    << Entries{{0, 0, 5}, {100, double(4.9999995f), -2}, {300, double(0.9999995f), 0}}
                                    << 300.0;
    // A single entry starts at 0, so the total is 0 although the segment is 500 m long. A program
    // needs a further record to mark where the road ends.
    QTest::newRow("one segment ends at its start")
        << BlockFileWriter::pgmf().pgmfProgram({{500.0f, 3.0f}}).bytes() << 1 << Entries{{0, 0, 3}} << 0.0;
    QTest::newRow("explicit slope kind") << BlockFileWriter::pgmf().pgmfGeneral(1).pgmfProgram({{10.0f, 1.0f}}).bytes()
                                         << 1 << Entries{{0, 0, 1}} << 0.0;
    // Kinds other than 1 keep their number in the profile, but their records are not turned into
    // slopes.
    QTest::newRow("kind 0 has no entries")
        << BlockFileWriter::pgmf().pgmfGeneral(0).pgmfProgram({{10.0f, 1.0f}}).bytes() << 0 << Entries{} << 0.0;
    QTest::newRow("kind 2 has no entries")
        << BlockFileWriter::pgmf().pgmfGeneral(2).pgmfProgram({{10.0f, 1.0f}}).bytes() << 2 << Entries{} << 0.0;
    QTest::newRow("RLV fingerprint") << BlockFileWriter::rlv().pgmfProgram({{10.0f, 1.0f}}).bytes() << 1 << Entries{}
                                     << 0.0;
    // The cut removes the end of the third record only, yet no entries remain: a damaged program
    // is dropped whole, not kept up to the damage.
    QTest::newRow("program cut short") << standardPgmf().chopped(4) << 1 << Entries{} << 0.0;
}

void RlvFileParserTest::slopeProgramBecomesProfile()
{
    QFETCH(QByteArray, pgmf);
    QFETCH(int, kind);
    QFETCH(Entries, entries);
    QFETCH(double, totalDistance);

    const Profile profile = profileOf(pgmf);
    QCOMPARE(profile.kind(), kind);
    QCOMPARE(profileRows(profile), entries);
    // QCOMPARE allows doubles a tiny relative difference, but against 0.0 only an exact zero
    // passes.
    QCOMPARE(profile.totalDistance(), totalDistance);
}

void RlvFileParserTest::damagedProgramRecordsAreRefused_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<Entries>("entries");
    // Counts warnings in the log, not refused records: however many records a program loses, one
    // warning is expected.
    QTest::addColumn<int>("refusals");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The three segments of the plain program, whatever is refused between them.
    const Entries plain{{0, 0, 5}, {100, double(4.9999995f), -2}, {300, double(0.9999995f), 0}};
    QTest::newRow("plain") << Program{{100.0f, 5.0f}, {200.0f, -2.0f}, {50.0f, 0.0f}} << plain << 0;
    // A length of 0 is accepted. The position does not advance, so all three entries start at 0 m
    // and the altitude stays at 0.
    QTest::newRow("lengths of 0") << Program{{0.0f, 5.0f}, {0.0f, -5.0f}, {100.0f, 0.0f}}
                                  << Entries{{0, 0, 5}, {0, 0, -5}, {0, 0, 0}} << 0;
    // A refused record must leave both distance and altitude alone, so the segment after it starts
    // at 100 m just as in the plain program. Adding the NaN once would spoil each later sum.
    QTest::newRow("a length that is no number")
        << Program{{100.0f, 5.0f}, {nan, 1.0f}, {200.0f, -2.0f}, {50.0f, 0.0f}} << plain << 1;
    QTest::newRow("an infinite length") << Program{{100.0f, 5.0f}, {infinity, 0.0f}, {200.0f, -2.0f}, {50.0f, 0.0f}}
                                        << plain << 1;
    QTest::newRow("a negative length") << Program{{100.0f, 5.0f}, {-50.0f, 1.0f}, {200.0f, -2.0f}, {50.0f, 0.0f}}
                                       << plain << 1;
    QTest::newRow("a slope that is no number")
        << Program{{100.0f, 5.0f}, {200.0f, nan}, {200.0f, -2.0f}, {50.0f, 0.0f}} << plain << 1;
    QTest::newRow("an infinite slope") << Program{{100.0f, 5.0f}, {200.0f, -infinity}, {200.0f, -2.0f}, {50.0f, 0.0f}}
                                       << plain << 1;
    // A million metres at 100 % climbs a million metres. Both numbers are finite, so the record
    // has to be refused for the height it would add.
    QTest::newRow("a climb of a million metres")
        << Program{{100.0f, 5.0f}, {1.0e6f, 100.0f}, {200.0f, -2.0f}, {50.0f, 0.0f}} << plain << 1;
    // Two million metres at -50 % is the same height downwards, so the limit has to hold for both
    // signs.
    QTest::newRow("a drop of a million metres")
        << Program{{100.0f, 5.0f}, {2.0e6f, -50.0f}, {200.0f, -2.0f}, {50.0f, 0.0f}} << plain << 1;
    // The first 3.0e38 fits in a float and is kept. The second would bring the distance to 6.0e38,
    // above the largest float of about 3.4e38, and is refused. The last record then starts at
    // 3.0e38, where the 100 m before have vanished in rounding.
    QTest::newRow("lengths beyond a float")
        << Program{{100.0f, 5.0f}, {3.0e38f, 0.0f}, {3.0e38f, 0.0f}, {200.0f, -2.0f}}
        << Entries{{0, 0, 5}, {100, double(4.9999995f), 0}, {double(3.0e38f), double(4.9999995f), -2}} << 1;
    // Four of the seven records go: two for their length, one for its slope and one for climbing
    // 1.0e13 m. The three left are the plain program.
    QTest::newRow("several refused, told once")
        << Program{{nan, 1.0f}, {100.0f, 5.0f}, {infinity, 1.0f}, {100.0f, nan}, {200.0f, -2.0f}, {1.0e9f, 1.0e6f},
                   {50.0f, 0.0f}}
        << plain << 1;
}

void RlvFileParserTest::damagedProgramRecordsAreRefused()
{
    QFETCH(Program, program);
    QFETCH(Entries, entries);
    QFETCH(int, refusals);
    // Must be in place before the profile is read, since the refusal is logged during reading.
    const LogCapture log;
    const Profile profile = profileOf(BlockFileWriter::pgmf().pgmfProgram(program).bytes());
    QCOMPARE(profileRows(profile), entries);
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("refused")), refusals);
}

void RlvFileParserTest::frameRecordsBecomeScaledMapping_data()
{
    QTest::addColumn<QList<QPointF>>("records");
    QTest::addColumn<double>("profileDistance");
    QTest::addColumn<qint64>("frameCount");
    // False where no scale can be worked out; the entries column is then not looked at.
    QTest::addColumn<bool>("mappable");
    QTest::addColumn<Entries>("entries");

    // Unscaled, these records start at 0, 50 and 250 m. Expected rows are distance, frame and
    // metres per frame, and scaling changes the first and the last but never the frame.
    const QList<QPointF> three{{0, 0.5}, {100, 1.0}, {300, 0.25}};
    // Video length 250 + 0.25 x 200 = 300 m; a 600 m profile doubles everything.
    QTest::newRow("video runs past the last record")
        << three << 600.0 << qint64(500) << true << Entries{{0, 0, 1}, {100, 100, 2}, {500, 300, 0.5}};
    // Without a frame count the length is where the last record starts, 250 m. A profile of 500 m
    // gives the factor 2 again, and so the same entries as above.
    QTest::newRow("unknown frame count uses the last distance")
        << three << 500.0 << qint64(-1) << true << Entries{{0, 0, 1}, {100, 100, 2}, {500, 300, 0.5}};
    // A video of 300 frames has nothing after the record at frame 300, so the length is 250 m once
    // more. The profile is as long, and the factor of 1 leaves the records as they were.
    QTest::newRow("frame count not above the last record")
        << three << 250.0 << qint64(300) << true << Entries{{0, 0, 0.5}, {50, 100, 1}, {250, 300, 0.25}};
    // The profile of 999 m has no effect here. The second entry lies at 10 m, 20 frames of 0.5 m
    // after frame 10, which itself counts as 0 m.
    QTest::newRow("two entries are not scaled")
        << QList<QPointF>{{10, 0.5}, {30, 1.0}} << 999.0 << qint64(500) << true << Entries{{0, 10, 0.5}, {10, 30, 1}};
    QTest::newRow("no records") << QList<QPointF>{} << 100.0 << qint64(500) << true << Entries{};
    // The last record starts at 0 m and the frame count is unknown, so the length is 0 and there
    // is nothing to divide the profile's 100 m by.
    QTest::newRow("video of zero length cannot be mapped")
        << QList<QPointF>{{0, 0}, {10, 0}, {20, 0}} << 100.0 << qint64(-1) << false << Entries{};
}

void RlvFileParserTest::frameRecordsBecomeScaledMapping()
{
    QFETCH(QList<QPointF>, records);
    QFETCH(double, profileDistance);
    QFETCH(qint64, frameCount);
    QFETCH(bool, mappable);
    QFETCH(Entries, entries);

    // Accumulating comes first, as scaling needs the distances it works out from the frame gaps.
    const auto scaled = scaleMappingToProfile(accumulateRlvMapping(frameRecords(records)), profileDistance, frameCount);
    QCOMPARE(scaled.has_value(), mappable);
    // An empty optional is the expected answer for some rows and must not be dereferenced.
    if (scaled)
        QCOMPARE(mappingRows(*scaled), entries);
}

void RlvFileParserTest::distanceAtFrameExtrapolates_data()
{
    QTest::addColumn<qint64>("frame");
    QTest::addColumn<double>("distance");
    // Entries at 0 m (frame 10, 0.5 m), 50 m (frame 110, 1 m) and 250 m (frame 310, 0.25 m).
    QTest::newRow("before the first entry") << qint64(0) << -5.0;
    QTest::newRow("at the first entry") << qint64(10) << 0.0;
    // Reckoned from the entry at frame 10: 100 frames of 0.5 m make 50 m, which is also where the
    // next entry starts, so there is no jump.
    QTest::newRow("at an entry belongs to the one before") << qint64(110) << 50.0;
    // 40 frames past frame 110 at 1 m are added to its 50 m.
    QTest::newRow("between entries") << qint64(150) << 90.0;
    // The last rate simply goes on: 250 m plus 100 frames of 0.25 m.
    QTest::newRow("beyond the last") << qint64(410) << 275.0;
}

void RlvFileParserTest::distanceAtFrameExtrapolates()
{
    QFETCH(qint64, frame);
    QFETCH(double, distance);
    const auto mapping = accumulateRlvMapping(frameRecords({{10, 0.5}, {110, 1.0}, {310, 0.25}}));
    QCOMPARE(distanceAtFrame(frame, mapping), std::optional<double>(distance));
    // Without entries there is no rate to extrapolate with, so the answer is no distance instead
    // of 0.
    QCOMPARE(distanceAtFrame(frame, {}), std::nullopt);
}

void RlvFileParserTest::storedVideoNameFindsCandidate_data()
{
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("found");

    const QStringList videos{QStringLiteral("/v/a/other.mp4"), QStringLiteral("/v/b/road.mp4")};
    // The stored name loses its folders and extension, and case is ignored, so Road is compared
    // with road. The extension of the candidate plays no part, which lets a converted video stand
    // for the stored one.
    QTest::newRow("windows path, other case and extension")
        << videos << QStringLiteral("C:\\Tacx\\Videos\\Road.avi") << QStringLiteral("/v/b/road.mp4");
    // The order of the candidates decides, not how closely the spelling matches: road.mp4 has the
    // stored case but comes second.
    QTest::newRow("first of two matches")
        << QStringList{QStringLiteral("/x/Road.avi"), QStringLiteral("/y/road.mp4")} << QStringLiteral("road.avi")
        << QStringLiteral("/x/Road.avi");
    // The stored name gives up only its last extension and stays Road.Ride, while the candidate is
    // cut at its first dot to Road. The two differ even though the files look alike.
    QTest::newRow("dot in the stored name matches nothing")
        << QStringList{QStringLiteral("/v/Road.Ride.mp4")} << QStringLiteral("Road.Ride.avi") << QString();
    QTest::newRow("candidate name cut at its first dot")
        << QStringList{QStringLiteral("/v/road.ride.mp4")} << QStringLiteral("Road.avi")
        << QStringLiteral("/v/road.ride.mp4");
    // Only backslashes separate folders in a stored name, so the C:/Videos/ part stays and no
    // candidate can equal it.
    QTest::newRow("forward slashes are not folders") << videos << QStringLiteral("C:/Videos/road.avi") << QString();
    QTest::newRow("stored name without extension") << videos << QStringLiteral("road") << QStringLiteral("/v/b/road.mp4");
    QTest::newRow("empty stored name") << videos << QString() << QString();
}

void RlvFileParserTest::storedVideoNameFindsCandidate()
{
    QFETCH(QStringList, candidates);
    QFETCH(QString, storedName);
    QFETCH(QString, found);
    std::vector<QUrl> urls;
    for (const QString& path : candidates)
        urls.push_back(QUrl::fromLocalFile(path));
    const RlvFileParser parser({}, urls, FakeVideoReader{});
    // An empty column means no match, for which an empty URL is expected.
    QCOMPARE(parser.findRlvVideoFile(storedName), found.isEmpty() ? QUrl() : QUrl::fromLocalFile(found));
}

void RlvFileParserTest::commandLineGivesMessage_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("imageFolder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("image");

    QTest::newRow("closed message") << QStringLiteral("TEXT(\"Climb starts\")") << QString()
                                    << QStringLiteral("Climb starts") << QString();
    QTest::newRow("unclosed message runs to the end")
        << QStringLiteral("TEXT(\"Climb starts here") << QString() << QStringLiteral("Climb starts here") << QString();
    // The quote that ends the prefix and the bracket right behind it look like a closing pair. It
    // must not count as one, and the text then runs to the end of the line, including the real
    // closing pair.
    QTest::newRow("closing pair right after the prefix")
        << QStringLiteral("TEXT(\")tail\")") << QString() << QStringLiteral(")tail\")") << QString();
    // Everything after the first quote and bracket is dropped, even if another pair follows.
    QTest::newRow("first closing pair ends the text")
        << QStringLiteral("TEXT(\"a\") and \"b\")") << QString() << QStringLiteral("a") << QString();
    // Only the file name of the tag is used: pics/ is dropped and col.jpg is placed in the route's
    // own image folder. The message then has no text.
    QTest::newRow("image message with Img folder")
        << QStringLiteral("TEXT(\"<img src=\"pics/col.jpg\">\")") << QStringLiteral("Img") << QString()
        << QStringLiteral("Img/col.jpg");
    // The path must use the spelling of the folder that exists, because on a case-sensitive file
    // system Img and img are different folders.
    QTest::newRow("image message with img folder")
        << QStringLiteral("TEXT(\"<img src=\"col.jpg\">\")") << QStringLiteral("img") << QString()
        << QStringLiteral("img/col.jpg");
    // With neither folder there, the tag is treated as ordinary text and no image is set.
    QTest::newRow("image message without folder keeps the tag")
        << QStringLiteral("TEXT(\"<img src=\"col.jpg\">\")") << QString() << QStringLiteral("<img src=\"col.jpg\">")
        << QString();
}

void RlvFileParserTest::commandLineGivesMessage()
{
    QFETCH(QString, line);
    QFETCH(QString, imageFolder);
    QFETCH(QString, text);
    QFETCH(QString, image);

    TempEnvironment environment;
    const QDir routeFolder(environment.filePath(QStringLiteral("route")));
    // Rows without an image folder leave the route folder itself uncreated; parsing a line has to
    // cope with that.
    if (!imageFolder.isEmpty())
        QVERIFY(routeFolder.mkpath(imageFolder));
    const RlvCommand command = parseRlvCommand(line, routeFolder);
    QCOMPARE(command.text, text);
    QCOMPARE(command.imageFile, image.isEmpty() ? QString() : routeFolder.filePath(image));
}

void RlvFileParserTest::readsCompleteRoute()
{
    TempEnvironment environment;
    const QString rlv = environment.writeFile(QStringLiteral("routes/Col.rlv"), standardRlv());
    // The second record, 1 m long, is there to end the road: the total is the start of the last
    // entry, 600 m.
    const QString pgmf = environment.writeFile(QStringLiteral("programs/Col.pgmf"),
                                               BlockFileWriter::pgmf().pgmfProgram({{600.0f, 2.0f}, {1.0f, 0.0f}}).bytes());
    // Matches the stored name D:\Rides\Road.avi despite its other folder, case and extension.
    const QString video = environment.writeFile(QStringLiteral("videos/road.mp4"), "video");
    // Three messages for two info boxes, and a line that is no message.
    environment.writeFile(QStringLiteral("videos/Col/EN/CmdList.txt"),
                          "\xEF\xBB\xBFTEXT(\"Bridge\")\nSOUND(\"bell.wav\")\nTEXT(\"Caf\xC3\xA9\")\nTEXT(\"Summit\")\n");

    // 500 frames are 200 beyond the last record, which adds 50 m at 0.25 m and makes the video 300
    // m long. The 600 m profile therefore doubles the mapping.
    FakeVideoReader videoReader{500};
    // The first program is never written to disk. Its base name differs from the route's, so it
    // has to be passed over without spoiling the route.
    const RlvFileParser parser({QUrl::fromLocalFile(environment.filePath(QStringLiteral("programs/Other.pgmf"))),
                                QUrl::fromLocalFile(pgmf)},
                               {QUrl::fromLocalFile(video)}, videoReader);
    const RealLifeVideo route = parser.readRlvFile(QUrl::fromLocalFile(rlv));

    QVERIFY(route.isValid());
    QCOMPARE(route.name(), QStringLiteral("Col"));
    QCOMPARE(route.sourceFile(), QStringLiteral("Col.rlv"));
    QCOMPARE(route.rideType(), 1);
    QCOMPARE(route.information().maxSpeed, 25.0);
    QCOMPARE(route.profile().totalDistance(), 600.0);
    // The reader is asked once, and for the matched candidate instead of the name stored in the
    // file.
    QCOMPARE(*videoReader.asked, QList<QUrl>{QUrl::fromLocalFile(video)});
    QCOMPARE(route.videoInformations().size(), 1u);
    QCOMPARE(route.videoInformations()[0].url(), QUrl::fromLocalFile(video));
    QCOMPARE(route.videoInformations()[0].frameRate(), 25.0);
    QCOMPARE(mappingRows(route.distanceMapping().entries()), (Entries{{0, 0, 1}, {100, 100, 2}, {500, 300, 0.5}}));

    QCOMPARE(route.courses().size(), 1u);
    const velorin::model::Course course = route.courses()[0];
    QCOMPARE(course.name(), QStringLiteral("Sprint"));
    QCOMPARE(course.type(), 2);
    QCOMPARE(course.id(), -1);
    // Course distances are taken as they stand in the file; the factor of 2 applies to the video
    // mapping only.
    QCOMPARE(course.endDistance(), 120.0);
    QVERIFY(course.isPrivate());

    // The shorter list sets the number: two boxes use the first two messages, and Summit is left
    // over.
    QCOMPARE(route.pointsOfInterest().size(), 2u);
    QCOMPARE(route.pointsOfInterest()[0].type(), 4);
    // Frame 50 is placed by the scaled mapping: 50 frames at 1 m.
    QCOMPARE(route.pointsOfInterest()[0].distance(), 50.0);
    // The line starts with a byte order mark in the file, which must be removed for the TEXT
    // prefix to be recognised.
    QCOMPARE(route.pointsOfInterest()[0].text(), QStringLiteral("Bridge"));
    QCOMPARE(route.pointsOfInterest()[0].extra(), 6);
    // Frame 200 is 100 frames past the entry at 100 m, at 2 m each, which gives 300 m.
    QCOMPARE(route.pointsOfInterest()[1].distance(), 300.0);
    // The SOUND line does not use up a box, so the second box gets the second message. The text is
    // read as UTF-8.
    QCOMPARE(route.pointsOfInterest()[1].text(), QStringLiteral("Caf\u00E9"));
    QVERIFY(route.track().isEmpty());
}

void RlvFileParserTest::courseSegmentsOfNoNumberAreLeftOut()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    TempEnvironment environment;
    const LogCapture log;
    // Each of the three bad segments has a different end that is not a finite number. The one from
    // minus to plus infinity must be left out, not held to the ends of the road.
    const RealLifeVideo route = routeWithSegments(environment, {{0.0f, 120.0f, QStringLiteral("Sprint")},
                                                                {nan, 50.0f, QStringLiteral("No start")},
                                                                {-infinity, infinity, QStringLiteral("Everywhere")},
                                                                {100.0f, nan, QStringLiteral("No end")},
                                                                {200.0f, 300.0f, QStringLiteral("Climb")}});
    QVERIFY(route.isValid());
    QCOMPARE(coursesOf(route), (QStringList{QStringLiteral("Sprint 0-120"), QStringLiteral("Climb 200-300")}));
    // Three segments are left out but told in a single warning, as with the slope program.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("refused")), 1);
}

// A course past either end of the slope program's road is held at that end, and one with
// nothing of the road left is none.
void RlvFileParserTest::courseSegmentsKeepToTheRoute()
{
    // The largest finite float passes the check for numbers, so only holding the course to the
    // road can bring it down.
    const float farthest = std::numeric_limits<float>::max();
    TempEnvironment environment;
    const RealLifeVideo route = routeWithSegments(environment, {{0.0f, 120.0f, QStringLiteral("Sprint")},
                                                                {200.0f, farthest, QStringLiteral("Far")},
                                                                {-1e6f, 50.0f, QStringLiteral("Before")},
                                                                {400.0f, farthest, QStringLiteral("Past")},
                                                                {0.0f, 300.0f, QStringLiteral("All")},
                                                                {250.0f, 150.0f, QStringLiteral("Backwards")}});
    QVERIFY(route.isValid());
    // The road ends at 300 m, not 350, because the last program record adds no distance. This is
    // the end that Far is cut to and that Past, starting at 400 m, lies wholly beyond.
    QCOMPARE(route.profile().totalDistance(), 300.0);
    // Courses come ordered by start, and the three that start at 0 by name, whatever their order
    // in the file. Before takes its start of 0 from being held at the beginning of the road, and
    // Backwards is gone because it ends before it starts.
    QCOMPARE(coursesOf(route), (QStringList{QStringLiteral("All 0-300"), QStringLiteral("Before 0-50"), QStringLiteral("Sprint 0-120"),
                                   QStringLiteral("Far 200-300")}));
}

void RlvFileParserTest::unmatchedVideoKeepsRouteWithoutPointsOfInterest()
{
    TempEnvironment environment;
    const QString rlv = environment.writeFile(QStringLiteral("Col.rlv"), standardRlv());
    const QString pgmf = environment.writeFile(QStringLiteral("Col.pgmf"), standardPgmf());
    // A command list in the working folder must not be taken for the route's.
    environment.writeFile(QStringLiteral("Col/EN/CmdList.txt"), "TEXT(\"stray\")\n");
    const QString previous = QDir::currentPath();
    // Makes a relative path such as Col/EN/CmdList.txt lead to the stray list, which is what an
    // empty video folder would produce.
    QDir::setCurrent(environment.root());

    FakeVideoReader videoReader;
    const RlvFileParser parser({QUrl::fromLocalFile(pgmf)}, {}, videoReader);
    const RealLifeVideo route = parser.readRlvFile(QUrl::fromLocalFile(rlv));
    // Put back before the first check, because a failed check returns at once and would leave
    // later tests in a folder that is about to be removed.
    QDir::setCurrent(previous);

    QVERIFY(route.isValid());
    // The lookup that found nothing still reaches the reader, as one request for an empty URL.
    QCOMPARE(*videoReader.asked, QList<QUrl>{QUrl()});
    QVERIFY(route.videoInformations()[0].url().isEmpty());
    // The route has info boxes and frame records, so only the absence of a video folder keeps the
    // points of interest away.
    QVERIFY(route.pointsOfInterest().empty());
}

void RlvFileParserTest::pgmfIsFoundByExactBaseName()
{
    TempEnvironment environment;
    const QString rlv = environment.writeFile(QStringLiteral("Col.rlv"), standardRlv());
    // Differs from the route's base name in case alone. Programs are matched exactly, unlike
    // videos, where case is ignored.
    const QString pgmf = environment.writeFile(QStringLiteral("col.pgmf"), standardPgmf());
    const RlvFileParser parser({QUrl::fromLocalFile(pgmf)}, {}, FakeVideoReader{});
    // Has to be announced before the call that logs it. Qt Test fails the test if the message does
    // not come, so this also checks that it is logged.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^No pgmf file found for")));
    QVERIFY(!parser.readRlvFile(QUrl::fromLocalFile(rlv)).isValid());

    // Of two programs with the same base name, the first one listed counts.
    const QString good = environment.writeFile(QStringLiteral("a/Col.pgmf"), standardPgmf());
    const QString bad = environment.writeFile(QStringLiteral("b/Col.pgmf"), "not a program");
    QVERIFY(RlvFileParser({QUrl::fromLocalFile(good), QUrl::fromLocalFile(bad)}, {}, FakeVideoReader{})
                .readRlvFile(QUrl::fromLocalFile(rlv))
                .isValid());
    // The choice is made by name before the contents are read. A damaged first program makes the
    // route invalid, and the intact one behind it is not tried.
    QVERIFY(!RlvFileParser({QUrl::fromLocalFile(bad), QUrl::fromLocalFile(good)}, {}, FakeVideoReader{})
                 .readRlvFile(QUrl::fromLocalFile(rlv))
                 .isValid());
}

void RlvFileParserTest::pointsOfInterestNeedFrameRecords()
{
    TempEnvironment environment;
    // The language folder is written in lower case here and in upper case in the other tests; both
    // must be found.
    environment.writeFile(QStringLiteral("videos/Col/en/CmdList.txt"), "TEXT(\"one\")\nTEXT(\"two\")\n");
    const QString videoFolder = environment.filePath(QStringLiteral("videos"));
    const auto mapping = accumulateRlvMapping(frameRecords({{0, 1.0}, {100, 2.0}}));

    // The control case: two boxes, two messages and a mapping give two points. The next two checks
    // each take one of these away.
    QCOMPARE(readRlvPointsOfInterest({{10}, {150}}, mapping, videoFolder, QStringLiteral("Col")).size(), 2u);
    // Without a mapping a box's frame cannot be turned into a distance, so the messages alone give
    // nothing.
    QVERIFY(readRlvPointsOfInterest({{10}, {150}}, {}, videoFolder, QStringLiteral("Col")).empty());
    QVERIFY(readRlvPointsOfInterest({{10}}, mapping, videoFolder, QStringLiteral("Other")).empty());
}

void RlvFileParserTest::hostileFilesGiveInvalidRoutes_data()
{
    QTest::addColumn<QByteArray>("rlv");
    QTest::addColumn<QByteArray>("pgmf");

    // These two together give a valid route, so a row that replaces one of them fails because of
    // the replacement.
    const QByteArray rlv = standardRlv();
    const QByteArray pgmf = standardPgmf();
    QTest::newRow("empty RLV") << QByteArray() << pgmf;
    QTest::newRow("empty PGMF") << rlv << QByteArray();
    QTest::newRow("RLV with PGMF fingerprint") << BlockFileWriter(1000).rlvFrames({{0, 1}, {1, 1}}).bytes() << pgmf;
    QTest::newRow("PGMF with RLV fingerprint") << rlv << BlockFileWriter(2000).pgmfProgram({{10, 1}}).bytes();
    // Leaves the file header and half of the first block header.
    QTest::newRow("RLV cut in a header") << rlv.left(8 + 6) << pgmf;
    // The sum is the file header, the general block's header and record, the frame block's header
    // and 12 bytes of frame records: one whole record of 8 bytes and half of the next.
    QTest::newRow("RLV cut in the frame records") << rlv.left(8 + 12 + 534 + 12 + 12) << pgmf;
    // Even one byte short at the end of the last segment record makes the whole route invalid,
    // although all the earlier blocks were complete.
    QTest::newRow("RLV cut at the end") << rlv.chopped(1) << pgmf;
    QTest::newRow("PGMF cut in a record") << rlv << pgmf.chopped(5);
    QTest::newRow("negative block count") << BlockFileWriter::rlv().declaredBlockCount(-7).bytes() << pgmf;
    QTest::newRow("huge block count")
        << BlockFileWriter::rlv().rlvFrames({{0, 1}, {1, 1}}).declaredBlockCount(0x7fffffff).bytes() << pgmf;
    QTest::newRow("negative frame count")
        << BlockFileWriter::rlv().rlvGeneral(QStringLiteral("a.avi"), 25).block(2020, -1, 8, {}).bytes() << pgmf;
    // 0x20000000 records of 8 bytes make exactly 2 to the power of 32, whose low 32 bits are all
    // zero. The size must be worked out in a wider type to be seen as larger than the 64 bytes
    // present.
    QTest::newRow("huge frame count")
        << BlockFileWriter::rlv().block(2020, 0x20000000, 8, QByteArray(64, '\1')).bytes() << pgmf;
    QTest::newRow("negative info box count") << BlockFileWriter::rlv().block(2030, INT32_MIN, 8, {}).bytes() << pgmf;
    QTest::newRow("huge segment count") << BlockFileWriter::rlv().block(2040, 0x01000000, 596, {}).bytes() << pgmf;
    // A general block is read as one record whatever positive count it gives, but a negative count
    // is still damage.
    QTest::newRow("negative general count")
        << BlockFileWriter::rlv().rlvGeneral(QStringLiteral("a.avi"), 25, -1).bytes() << pgmf;
    // The product is about 4.6e18, which still fits in a signed 64-bit number, and has to be
    // compared with the bytes left before anything is skipped.
    QTest::newRow("unknown block larger than the file")
        << BlockFileWriter::rlv().block(4242, 0x7fffffff, 0x7fffffff, {}).bytes() << pgmf;
    QTest::newRow("huge program count") << rlv << BlockFileWriter::pgmf().block(1020, 0x7ffffff0, 12, {}).bytes();
    QTest::newRow("negative program count") << rlv << BlockFileWriter::pgmf().block(1020, -3, 12, {}).bytes();
    // From here on the files are intact block by block. This one fails later, when the mapping has
    // no length to scale.
    QTest::newRow("frame records of a zero-length video")
        << BlockFileWriter::rlv().rlvFrames({{0, 0}, {10, 0}, {20, 0}}).bytes() << pgmf;
    // Intact as well, but with no frame records there is no mapping to tie the video to the road,
    // so no route can be built.
    QTest::newRow("info boxes without frame records")
        << BlockFileWriter::rlv().rlvGeneral(QStringLiteral("a.avi"), 25).rlvInfoBoxes({1, 2, 3}).bytes() << pgmf;
}

void RlvFileParserTest::hostileFilesGiveInvalidRoutes()
{
    QFETCH(QByteArray, rlv);
    QFETCH(QByteArray, pgmf);
    TempEnvironment environment;
    const QString video = environment.writeFile(QStringLiteral("a.avi"), "video");
    environment.writeFile(QStringLiteral("a/EN/CmdList.txt"), "TEXT(\"x\")\nTEXT(\"y\")\n");
    const QString rlvPath = environment.writeFile(QStringLiteral("a.rlv"), rlv);
    // Shares the base name a with the route, so the program is found and an invalid route comes
    // from the contents, not from a failed lookup.
    const QString pgmfPath = environment.writeFile(QStringLiteral("a.pgmf"), pgmf);
    const RlvFileParser parser({QUrl::fromLocalFile(pgmfPath)}, {QUrl::fromLocalFile(video)}, FakeVideoReader{});
    QVERIFY(!parser.readRlvFile(QUrl::fromLocalFile(rlvPath)).isValid());
}

QTEST_GUILESS_MAIN(RlvFileParserTest)
#include "tst_rlvfileparser.moc"
