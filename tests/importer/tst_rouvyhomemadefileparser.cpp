/*
 * Feeds small XML courses to RouvyHomeMadeFileParser and checks the routes that come out, with a
 * fake reader answering for the video. Whole-file tests go through Fixture, which writes the XML
 * to disk, offers the parser a single known video and returns the parsed route. The mapping and
 * profile tables leave XML out and hand numbers straight to buildDistanceMapping and buildProfile.
 * Both results are compared as rows of three numbers: a row's last value holds from its point to
 * the next, and the final row repeats the value before it.
 */
#include "importer/rouvyhomemadefileparser.h"

#include "routerows.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace velorin::importer;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;
using Parser = RouvyHomeMadeFileParser;

namespace {

using Rows = RouteRows;

// The good course that other tests damage piece by piece. It carries details that must not matter:
// an unused namespace, an Unknown element whose height of 999 must not reach the profile, and a
// video name in other letter case than the file on disk. The video points end at 250 m and the
// altitude points at 300 m, so a test can tell which list a length came from.
const QByteArray courseFile = R"(<?xml version="1.0" encoding="utf-8"?>
<RouvyCourse xmlns:r="urn:example">
  <Info><Name>Col de Test</Name></Info>
  <Description>Up and down</Description>
  <Video>Col.MP4</Video>
  <AltitudePoints>
    <AltitudePoint Distance="0" Alt="100" Lat="45.1" Lng="6.1"/>
    <Unknown Distance="50" Alt="999"/>
    <AltitudePoint Distance="100" Alt="105" Lat="45.2" Lng="6.2"/>
    <AltitudePoint Distance="300" Alt="101" Lat="45.3" Lng="6.3"/>
  </AltitudePoints>
  <VideoPoints>
    <VideoPoint Distance="0" VideoTime="0"/>
    <VideoPoint Distance="100" VideoTime="10"/>
    <VideoPoint Distance="250" VideoTime="20"/>
  </VideoPoints>
</RouvyCourse>
)";

// Stands in for the code that opens a video file: it answers at once with a chosen frame rate and
// notes each URL it was asked about.
struct FakeVideoReader {
    double frameRate = 25.0;
    // Shared between copies, because the reader is passed by value: what a copy inside the parser
    // records is still visible through the test's own object.
    std::shared_ptr<QList<QUrl>> asked = std::make_shared<QList<QUrl>>();

    // An empty URL, which means no video was found, gets frame rate 0. Any other URL gets
    // frameRate, so a test can make mapping impossible just by naming a video that doesn't match.
    VideoInformation operator()(const QUrl& url) const
    {
        asked->append(url);
        return VideoInformation::fromUrlAndDetails(url, url.isEmpty() ? 0.0 : frameRate,
                                                   QStringLiteral("h264"), 500, 1000);
    }
};

// Holds the files and the list of videos for one test. The video lies in folder v and the course
// in folder routes, so the parser has to find the video in the list by its file name, not beside
// the course.
class Fixture {
public:
    Fixture() { m_videos.push_back(QUrl::fromLocalFile(m_environment.writeFile(QStringLiteral("v/col.mp4"), "v"))); }

    // Writes the content as routes/Col.xml and parses it. The fixed file name is what
    // readsCourseFile expects back from sourceFile(). Tests that don't look at the reader's record
    // can leave the reader out and get 25 frames per second.
    RealLifeVideo parse(const QByteArray& content, FakeVideoReader reader = {})
    {
        const QString path = m_environment.writeFile(QStringLiteral("routes/Col.xml"), content);
        return Parser(m_videos, reader).parse(QUrl::fromLocalFile(path));
    }

    // The list is filled in the constructor and not changed afterwards, so front() has an element
    // to return.
    QUrl video() const { return m_videos.front(); }

private:
    TempEnvironment m_environment;
    std::vector<QUrl> m_videos;
};

} // namespace

// Qt Test runs the private slots and pairs each one with the slot of the same name ending in
// _data, which fills its table. Renaming one of a pair means renaming the other.
class RouvyHomeMadeFileParserTest : public QObject {
    Q_OBJECT

private slots:
    void readsCourseFile();
    void namesIgnoreLetterCase_data();
    void namesIgnoreLetterCase();
    void videoPointsBecomeMapping_data();
    void videoPointsBecomeMapping();
    void altitudePointsBecomeProfile_data();
    void altitudePointsBecomeProfile();
    void unusableFilesGiveInvalidRoutes_data();
    void unusableFilesGiveInvalidRoutes();
    void toleratesOddContent();
};

void RouvyHomeMadeFileParserTest::readsCourseFile()
{
    Fixture fixture;
    FakeVideoReader reader;
    const RealLifeVideo route = fixture.parse(courseFile, reader);

    QVERIFY(route.isValid());
    QCOMPARE(route.name(), QStringLiteral("Col de Test"));
    QCOMPARE(route.description(), QStringLiteral("Up and down"));
    QCOMPARE(route.sourceFile(), QStringLiteral("Col.xml"));
    QCOMPARE(route.rideType(), 3);
    // One question, and it already carries the full URL from the list: Col.MP4 was matched to
    // v/col.mp4 before the reader was called.
    QCOMPARE(*reader.asked, QList<QUrl>{fixture.video()});
    QCOMPARE(route.videoInformations().size(), 1u);
    QCOMPARE(route.videoInformations()[0].url(), fixture.video());

    // The third number is the slope in percent to the next point: (105 - 100) / 100 m gives 5,
    // (101 - 105) / 200 m gives -2. The last point has no successor and takes over -2.
    QCOMPARE(profileRows(route.profile()), (Rows{{0, 100, 5}, {100, 105, -2}, {300, 101, -2}}));
    QCOMPARE(route.profile().kind(), 1);
    // Rows are distance, frame and metres per frame. At 25 frames per second 10 s is frame 250, so
    // the first stretch is 100 m / 250 frames = 0.4 and the second 150 m / 250 frames = 0.6.
    QCOMPARE(mappingRows(route.distanceMapping().entries()), (Rows{{0, 0, 0.4}, {100, 250, 0.6}, {250, 500, 0.6}}));

    // The track is built from the same altitude points, again without the Unknown element. Its
    // positions carry no height: the 105 m of the second point shows up in the profile only, and
    // the bearing stays at -1.
    QCOMPARE(route.track().size(), 3u);
    const GeoPosition& second = route.track().entries()[1];
    QCOMPARE(second.distance(), 100.0);
    QCOMPARE(second.bearing(), -1.0);
    QCOMPARE(second.latitude(), 45.2);
    QCOMPARE(second.longitude(), 6.2);
    QVERIFY(std::isnan(second.altitude()));

    QCOMPARE(route.courses().size(), 1u);
    QCOMPARE(route.courses()[0].name(), QStringLiteral("Complete Distance"));
    QCOMPARE(route.courses()[0].type(), 1);
    // The course ends at the last altitude point, 300 m, not at the last video point, 250 m.
    QCOMPARE(route.courses()[0].endDistance(), 300.0);
    QVERIFY(route.pointsOfInterest().empty());
}

void RouvyHomeMadeFileParserTest::namesIgnoreLetterCase_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("mapped");

    // The VideoPoints tags themselves keep their usual spelling in this row; only the names around
    // and inside them change case.
    QTest::newRow("upper-case elements and attributes") << QByteArray(R"(<C><NAME>n</NAME><VIDEO>col.mp4</VIDEO>
        <VideoPoints><VIDEOPOINT DISTANCE="0" VIDEOTIME="0"/><VIDEOPOINT DISTANCE="10" VIDEOTIME="1"/></VideoPoints></C>)")
                                                        << true;
    // A namespace prefix is ignored on elements and attributes alike, and prefixed and plain
    // attributes may be mixed within one element.
    QTest::newRow("prefixed names") << QByteArray(R"(<r:C xmlns:r="urn:x"><r:name>n</r:name><r:video>col.mp4</r:video>
        <r:VideoPoints><r:videoPoint r:distance="0" videotime="0"/><r:videoPoint distance="10" videotime="1"/></r:VideoPoints></r:C>)")
                                    << true;
    // The end of a list is matched exactly, so a lower-case list runs to the end of the
    // document and swallows the video points after it.
    QTest::newRow("lower-case list never ends") << QByteArray(R"(<C><Name>n</Name><Video>col.mp4</Video>
        <altitudepoints><AltitudePoint Distance="0" Alt="1"/></altitudepoints>
        <VideoPoints><VideoPoint Distance="0" VideoTime="0"/><VideoPoint Distance="10" VideoTime="1"/></VideoPoints></C>)")
                                                << false;
}

void RouvyHomeMadeFileParserTest::namesIgnoreLetterCase()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, mapped);
    Fixture fixture;
    const RealLifeVideo route = fixture.parse(content);
    QCOMPARE(route.name(), QStringLiteral("n"));
    QCOMPARE(route.videoInformations()[0].url(), fixture.video());
    // Name and video are checked before this because they stand ahead of the lists and are read
    // even in the row whose list never ends. That row lacks only the mapping, and this alone makes
    // the route invalid.
    QCOMPARE(route.isValid(), mapped);
    if (mapped)
        QCOMPARE(mappingRows(route.distanceMapping().entries()), (Rows{{0, 0, 0.4}, {10, 25, 0.4}}));
}

void RouvyHomeMadeFileParserTest::videoPointsBecomeMapping_data()
{
    QTest::addColumn<Rows>("points"); // {distance, video time}
    QTest::addColumn<double>("frameRate");
    // {distance, frame, metres per frame}
    QTest::addColumn<Rows>("entries");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The frame number is cut to a whole one, but the speed is worked out from the uncut values:
    // 0.03 s is frame 0.9 and becomes 0, 1.01 s is frame 30.3 and becomes 30, while the divisor
    // stays 30.3 - 0.9 = 29.4.
    QTest::newRow("frames truncated") << Rows{{0, 0.03}, {30, 1.01}} << 30.0 << Rows{{0, 0, 30 / 29.4}, {30, 30, 30 / 29.4}};
    // An entry needs a pair of points, so a single point gives none.
    QTest::newRow("one point") << Rows{{0, 0}} << 25.0 << Rows{};
    QTest::newRow("frame rate 0 cannot be mapped") << Rows{{0, 0}, {100, 10}} << 0.0 << Rows{};
    // The pair from 50 m to 60 m spans no frames, so no entry starts at 50 m. The next pair starts
    // at 60 m with 40 m / 100 frames = 0.4; the first keeps 50 m / 100 frames = 0.5.
    QTest::newRow("equal times are skipped")
        << Rows{{0, 0}, {50, 4}, {60, 4}, {100, 8}} << 25.0 << Rows{{0, 0, 0.5}, {60, 100, 0.4}, {100, 200, 0.4}};
    QTest::newRow("only equal times") << Rows{{0, 3}, {50, 3}} << 25.0 << Rows{};
    QTest::newRow("time that is no number spoils both its pairs")
        << Rows{{0, 0}, {50, nan}, {100, 8}, {150, 12}} << 25.0 << Rows{{100, 200, 0.5}, {150, 300, 0.5}};
    // Only the pair that starts before time 0 is lost. The mapping then begins at 50 m instead of
    // at the start of the road.
    QTest::newRow("negative time is skipped")
        << Rows{{0, -2}, {50, 0}, {100, 4}} << 25.0 << Rows{{50, 0, 0.5}, {100, 100, 0.5}};
    // A pair whose metres a frame no double holds has no speed to play the video at.
    QTest::newRow("10^9 m in a hair of a frame") << Rows{{0, 0}, {1e9, 1e-320}, {1e9 + 100, 4}} << 25.0
                                                 << Rows{{1e9, 0, 1}, {1e9 + 100, 100, 1}};
    // From -1e308 to 1e308 the difference overflows to infinity, so the pair is left out. The next
    // pair covers 0 m in 100 frames, and a speed of 0 is accepted.
    QTest::newRow("distances a double's span apart") << Rows{{-1e308, 0}, {1e308, 4}, {1e308, 8}} << 25.0
                                                     << Rows{{1e308, 100, 0}, {1e308, 200, 0}};
}

void RouvyHomeMadeFileParserTest::videoPointsBecomeMapping()
{
    QFETCH(Rows, points);
    QFETCH(double, frameRate);
    QFETCH(Rows, entries);
    std::vector<Parser::VideoPoint> videoPoints;
    for (const auto& p : points)
        videoPoints.push_back({p[0], p[1]});
    const Rows actual = mappingRows(Parser::buildDistanceMapping(videoPoints, frameRate));
    // A failed comparison leaves the function here, so the loop below can't index past the end of
    // the shorter list.
    QCOMPARE(actual.size(), entries.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i][0], entries[i][0]);
        QCOMPARE(actual[i][1], entries[i][1]);
        // Speeds such as 30 / 29.4 have no exact binary form, hence a small tolerance in place of
        // equality.
        QVERIFY2(qAbs(actual[i][2] - entries[i][2]) < 1e-12, qPrintable(QString::number(actual[i][2])));
    }
}

void RouvyHomeMadeFileParserTest::altitudePointsBecomeProfile_data()
{
    QTest::addColumn<Rows>("points"); // {distance, altitude}
    QTest::addColumn<Rows>("entries");
    QTest::addColumn<bool>("refused");

    QTest::newRow("one point") << Rows{{0, 100}} << Rows{} << false;
    // (110 - 100) / 200 m gives 5 percent, which the last point repeats.
    QTest::newRow("two points share a slope") << Rows{{0, 100}, {200, 110}} << Rows{{0, 100, 5}, {200, 110, 5}}
                                              << false;
    // An equal distance is not a refusal, so nothing is logged. The climb to the first point at
    // 100 m uses its height of 105 and gives 5; the road then goes on from the second one, 200 m
    // high, and (190 - 200) / 100 m gives -10.
    QTest::newRow("same distance twice is skipped")
        << Rows{{0, 100}, {100, 105}, {100, 200}, {200, 190}} << Rows{{0, 100, 5}, {100, 200, -10}, {200, 190, -10}}
        << false;
    // Heights out of all reason are refused, and the road goes on from the point before.
    QTest::newRow("at the highest height kept")
        << Rows{{0, 100}, {100, 100000}, {200, -100000}}
        << Rows{{0, 100, 99900}, {100, 100000, -200000}, {200, -100000, -200000}} << false;
    QTest::newRow("a million metres up") << Rows{{0, 100}, {100, 1e6}, {200, 110}} << Rows{{0, 100, 5}, {200, 110, 5}}
                                         << true;
    QTest::newRow("a million metres down") << Rows{{0, 100}, {100, -1e6}, {200, 110}}
                                           << Rows{{0, 100, 5}, {200, 110, 5}} << true;
    // Both the first and the last point go, so the profile starts at 100 m instead of 0 and ends
    // at 200 m.
    QTest::newRow("beyond a double's end") << Rows{{0, 1e308}, {100, 100}, {200, 110}, {300, -1e308}}
                                           << Rows{{100, 100, 10}, {200, 110, 10}} << true;
    // So is a point behind the one before it: the profile runs forwards only.
    QTest::newRow("a point behind the one before")
        << Rows{{0, 100}, {200, 110}, {100, 500}, {300, 120}} << Rows{{0, 100, 5}, {200, 110, 10}, {300, 120, 10}}
        << true;
    // One damaged distance far ahead is left out alone: the road goes on behind it to its end.
    QTest::newRow("a point far ahead of the ones after it")
        << Rows{{0, 100}, {100, 105}, {1e9, 110}, {200, 110}, {300, 115}}
        << Rows{{0, 100, 5}, {100, 105, 5}, {200, 110, 5}, {300, 115, 5}} << true;
    // The kept points form the longest run of rising distances: five points through 200, 300 and
    // 400 against four through 1e9 and 2e9. Comparing a point only with the one before it would
    // throw away the good rest of the road here.
    QTest::newRow("two points far ahead in a row")
        << Rows{{0, 100}, {100, 105}, {1e9, 0}, {2e9, 0}, {200, 110}, {300, 115}, {400, 120}}
        << Rows{{0, 100, 5}, {100, 105, 5}, {200, 110, 5}, {300, 115, 5}, {400, 120, 5}} << true;
    QTest::newRow("the last point behind the rest")
        << Rows{{0, 100}, {100, 105}, {200, 110}, {0, 5}} << Rows{{0, 100, 5}, {100, 105, 5}, {200, 110, 5}} << true;
    QTest::newRow("one behind the start among the rest")
        << Rows{{0, 100}, {100, 105}, {0, 5}, {200, 110}, {300, 115}}
        << Rows{{0, 100, 5}, {100, 105, 5}, {200, 110, 5}, {300, 115, 5}} << true;
}

void RouvyHomeMadeFileParserTest::altitudePointsBecomeProfile()
{
    QFETCH(Rows, points);
    QFETCH(Rows, entries);
    QFETCH(bool, refused);
    std::vector<Parser::AltitudePoint> altitudePoints;
    // The fields are distance, latitude, longitude and altitude, so the height from the table goes
    // last.
    for (const auto& p : points)
        altitudePoints.push_back({p[0], 0.0, 0.0, p[1]});
    // Must exist before buildProfile runs, or the warning would not be captured.
    const LogCapture log;
    QCOMPARE(profileRows(Parser::buildProfile(altitudePoints)), entries);
    // The warning comes once per profile, however many points were refused: two points in one row
    // still count as 1.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("refused")), refused ? 1 : 0);
}

void RouvyHomeMadeFileParserTest::unusableFilesGiveInvalidRoutes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty file") << QByteArray() << QString();
    // The blank in the search text passes over the VideoPoints tag. Twenty characters on, the text
    // breaks off right after the attribute name Distance. The course name was read long before
    // that, yet a file with broken XML gives it up too.
    QTest::newRow("cut in the middle") << courseFile.left(courseFile.indexOf("<VideoPoint ") + 20) << QString();
    QTest::newRow("element inside the name")
        << QByteArray(courseFile).replace("<Name>Col de Test</Name>", "<Name>Col <b>de</b> Test</Name>") << QString();
    // A course with good points but no name is still invalid, and an empty element counts the same
    // as a missing one.
    QTest::newRow("no name") << QByteArray(courseFile).replace("<Name>Col de Test</Name>", "") << QString();
    QTest::newRow("empty name") << QByteArray(courseFile).replace("<Name>Col de Test</Name>", "<Name/>") << QString();
    // One video point forms no pair, so the mapping is empty. The XML is sound, however, and the
    // name survives.
    QTest::newRow("one video point")
        << QByteArray(courseFile).replace(R"(<VideoPoint Distance="100" VideoTime="10"/>)", "")
                                 .replace(R"(<VideoPoint Distance="250" VideoTime="20"/>)", "")
        << QStringLiteral("Col de Test");
    // Without a video the frame rate is 0, so nothing can be mapped.
    QTest::newRow("video with a folder")
        << QByteArray(courseFile).replace("<Video>Col.MP4</Video>", "<Video>v/col.mp4</Video>")
        << QStringLiteral("Col de Test");
    // The video name is compared untrimmed, so the leading blank is enough to miss the file.
    QTest::newRow("video with blanks")
        << QByteArray(courseFile).replace("<Video>Col.MP4</Video>", "<Video> col.mp4</Video>")
        << QStringLiteral("Col de Test");
}

void RouvyHomeMadeFileParserTest::unusableFilesGiveInvalidRoutes()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    Fixture fixture;
    FakeVideoReader reader;
    const RealLifeVideo route = fixture.parse(content, reader);
    QVERIFY(!route.isValid());
    QCOMPARE(route.name(), name);
    // The video's information is read once for every file that reached the XML reader.
    QCOMPARE(reader.asked->size(), 1);
}

// Collects content that is odd but still gives a valid route: repeated and nested elements, text
// where a number belongs, and attributes left out.
void RouvyHomeMadeFileParserTest::toleratesOddContent()
{
    Fixture fixture;
    const RealLifeVideo route = fixture.parse(R"(<C><Name>first</Name><x><y><NAME>second</NAME></y></x>
        <Video>col.mp4</Video>
        <AltitudePoints><AltitudePoint Distance="0" Alt="high"/><AltitudePoint Distance=" 1e2 " Alt="5"/></AltitudePoints>
        <AltitudePoints><AltitudePoint Distance="7" Lat="1"/></AltitudePoints>
        <VideoPoints><VideoPoint Distance="0" VideoTime="0"/><VideoPoint Distance="10" VideoTime="1"/></VideoPoints></C>)");
    QVERIFY(route.isValid());
    // The name is taken at any depth, and a later one replaces an earlier one.
    QCOMPARE(route.name(), QStringLiteral("second"));
    // The later list replaces the earlier one: one point, no profile, a course from 0 to 0.
    QVERIFY(route.profile().entries().isEmpty());
    QCOMPARE(route.track().size(), 1u);
    QCOMPARE(route.track().entries()[0].latitude(), 1.0);
    // The point has no Lng attribute, and a missing number counts as 0.
    QCOMPARE(route.track().entries()[0].longitude(), 0.0);
    // The course takes no length from the lone point at 7 m; with an empty profile it ends at 0.
    QCOMPARE(route.courses()[0].endDistance(), 0.0);

    const auto profile = Parser::buildProfile({{0, 0, 0, QStringLiteral("high").toDouble()}, {100, 0, 0, 5}});
    QCOMPARE(profileRows(profile), (Rows{{0, 0, 5}, {100, 5, 5}}));

    // Only local files are read, and nothing is asked about their video.
    FakeVideoReader reader;
    std::vector<QUrl> videos;
    QVERIFY(!Parser(videos, reader).parse(QUrl(QStringLiteral("https://example.org/Col.xml"))).isValid());
    QVERIFY(reader.asked->isEmpty());
}

// Runs with a QCoreApplication and needs no display. The moc include after it is required because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(RouvyHomeMadeFileParserTest)
#include "tst_rouvyhomemadefileparser.moc"
