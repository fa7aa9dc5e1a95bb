/*
 * Writes small ride XML documents to a temporary folder, runs the parser on them and compares the
 * resulting route with values worked out by hand. The fixture holds that folder and a list with
 * one video, so a parse goes through a real file and the lookup of its video. Several tests start
 * from one shared document and replace an exact piece of its text. Mapping samples and course
 * bounds are also checked directly through the parser's static functions, without XML. A fixture
 * is built anew for each test or data row that parses, so no state carries over between them.
 */
#include "importer/virtualtrainingfileparser.h"

#include "routerows.h"
#include "tests/support/tempenvironment.h"

#include <QTest>

#include <limits>

using namespace velorin::importer;
using velorin::model::Course;
using velorin::test::TempEnvironment;
using Parser = VirtualTrainingFileParser;

namespace {

using Rows = RouteRows;

// Later tests search for exact pieces of this text, so another attribute order or spacing would
// make their replacements match nothing and leave the document as it is. The values also depend on
// each other: the profile ends at 300 m, which is what makes the segment from 0 to 300 a whole
// route.
const QByteArray rideFile = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<ride>
  <name>Lac Bleu</name>
  <video-file-path>LAC.avi</video-file-path>
  <framerate>29.97</framerate>
  <altitudes>
    <altitude distance="0" height="100"/>
    <altitude distance="100" height="105"/>
    <altitude distance="300" height="101"/>
  </altitudes>
  <segments>
    <segment name="Whole" start="0" end="300"/>
    <segment name="Climb" start="0" end="100"/>
  </segments>
  <mappings>
    <mapping frame="0" distance="0"/>
    <mapping frame="250" distance="100"/>
    <mapping frame="500" distance="250"/>
  </mappings>
  <informations>
    <information distance="120" en="Lake\nview\nahead"/>
    <information distance="10"/>
  </informations>
  <positions>
    <position distance="0" lat="46.5" lon="7.5"/>
    <position distance="300" lat="46.6" lon="7.6"/>
  </positions>
</ride>
)";

class Fixture {
public:
    // The video lies in v/ and the document in routes/, while the document spells it LAC.avi, so a
    // match has to ignore both folder and letter case. The content is five bytes long, the file
    // size the route must report.
    Fixture() { m_videos.push_back(QUrl::fromLocalFile(m_environment.writeFile(QStringLiteral("v/lac.avi"), "12345"))); }

    RealLifeVideo parse(const QByteArray& content)
    {
        const QString path = m_environment.writeFile(QStringLiteral("routes/Lac.xml"), content);
        return Parser(m_videos).parse(QUrl::fromLocalFile(path));
    }

    QUrl video() const { return m_videos.front(); }

private:
    TempEnvironment m_environment;
    std::vector<QUrl> m_videos;
};

} // namespace

// Qt Test runs the private slots in declared order and calls the slot of the same name with _data
// first to fill its table, so a test and its table must be renamed together.
class VirtualTrainingFileParserTest : public QObject {
    Q_OBJECT

private slots:
    void readsRideFile();
    void namesIgnoreLetterCase_data();
    void namesIgnoreLetterCase();
    void mappingSamplesBecomeMapping_data();
    void mappingSamplesBecomeMapping();
    void segmentOverWholeProfileBecomesWholeRoute_data();
    void segmentOverWholeProfileBecomesWholeRoute();
    void unusableFilesGiveInvalidRoutes_data();
    void unusableFilesGiveInvalidRoutes();
    void coursesKeepToTheRoute_data();
    void coursesKeepToTheRoute();
};

void VirtualTrainingFileParserTest::readsRideFile()
{
    Fixture fixture;
    const RealLifeVideo route = fixture.parse(rideFile);

    QVERIFY(route.isValid());
    QCOMPARE(route.name(), QStringLiteral("Lac Bleu"));
    QCOMPARE(route.sourceFile(), QStringLiteral("Lac.xml"));
    QCOMPARE(route.rideType(), 2);
    // A null QString compares equal to an empty one, so it takes both checks to tell that the
    // description was set to an empty text.
    QVERIFY(!route.description().isNull());
    QVERIFY(route.description().isEmpty());

    QCOMPARE(route.videoInformations().size(), 1u);
    const VideoInformation& video = route.videoInformations()[0];
    QCOMPARE(video.url(), fixture.video());
    QCOMPARE(video.frameRate(), 29.97);
    QCOMPARE(video.fileSize(), 5);
    QCOMPARE(video.frameCount(), -1);
    QCOMPARE(video.codecName(), QStringLiteral("UNKNOWN_CODEC"));

    // Rows are distance, frame and metres per frame up to the next row: 100 m / 250 frames = 0.4,
    // then 150 m / 250 frames = 0.6. The last row has no successor and repeats the rate before it.
    QCOMPARE(mappingRows(route.distanceMapping().entries()), (Rows{{0, 0, 0.4}, {100, 250, 0.6}, {250, 500, 0.6}}));
    QCOMPARE(route.profile().totalDistance(), 300.0);
    // The slope belongs to the stretch that starts here: from 105 m down to 101 m over 200 m is -2
    // percent.
    QCOMPARE(route.profile().entries().entries()[1], ProfileEntry(100, -2, 105));

    // Courses come back sorted: the whole route (type 1) before the part.
    QCOMPARE(route.courses().size(), 2u);
    QCOMPARE(route.courses()[0], Course::named(QStringLiteral("Whole"), 300));
    QCOMPARE(route.courses()[1], Course::part(QStringLiteral("Climb"), 0, 100));

    QCOMPARE(route.pointsOfInterest().size(), 2u);
    // Points of interest keep the file's order, so the one at 120 m stays before the one at 10 m.
    // The raw string holds a backslash followed by n, not a line break, and it is this pair of
    // characters that turns into <br>.
    QCOMPARE(route.pointsOfInterest()[0],
             velorin::model::PointOfInterest(3, 120, QString(), QStringLiteral("Lake<br>view<br>ahead"), 6));
    QCOMPARE(route.pointsOfInterest()[1].text(), QString());

    QCOMPARE(route.track().size(), 2u);
    QCOMPARE(route.track().entries()[1], GeoPosition(300, -1, QGeoCoordinate(46.6, 7.6)));
}

void VirtualTrainingFileParserTest::namesIgnoreLetterCase_data()
{
    QTest::addColumn<QByteArray>("content");

    // A list spelt in another case has no end tag that closes it: its items are read up
    // to the end of the document, and a later name inside it is never seen.
    QTest::newRow("upper-case elements and attributes") << QByteArray(R"(<R><NAME>n</NAME><Video-File-Path>lac.AVI</Video-File-Path>
        <MAPPINGS><MAPPING FRAME="0" DISTANCE="0"/><Mapping Frame="25" Distance="10"/></MAPPINGS><name>later</name></R>)");
    // Only the local part of a name counts, for elements and attributes alike: the first mapping
    // has a prefixed frame beside a plain distance, the second has no prefix on either.
    QTest::newRow("prefixed names") << QByteArray(R"(<v:R xmlns:v="urn:x"><v:name>n</v:name><v:video-file-path>lac.avi</v:video-file-path>
        <v:mappings><v:mapping v:frame="0" distance="0"/><v:mapping frame="25" distance="10"/></v:mappings></v:R>)");
}

void VirtualTrainingFileParserTest::namesIgnoreLetterCase()
{
    QFETCH(QByteArray, content);
    Fixture fixture;
    const RealLifeVideo route = fixture.parse(content);
    QVERIFY(route.isValid());
    QCOMPARE(route.name(), QStringLiteral("n"));
    QCOMPARE(route.videoInformations()[0].url(), fixture.video());
    // Both mapping items must have been read for this: 10 m / 25 frames = 0.4, repeated on the
    // last row.
    QCOMPARE(mappingRows(route.distanceMapping().entries()), (Rows{{0, 0, 0.4}, {10, 25, 0.4}}));
}

// The columns change order on the way: samples are frame then distance, entries are distance,
// whole frame, metres per frame. In the first row 20.9 - 10 = 10.9 is cut to 10, so 5 m / 10 =
// 0.5, and 31.2 - 20 = 11.2 is cut to 11, so 7 m / 11.
void VirtualTrainingFileParserTest::mappingSamplesBecomeMapping_data()
{
    QTest::addColumn<Rows>("samples"); // {frame, distance}
    QTest::addColumn<Rows>("entries");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Divisor: the next frame value less this sample's whole frame, truncated.
    QTest::newRow("fractional frames") << Rows{{10.7, 0}, {20.9, 5}, {31.2, 12}}
                                       << Rows{{0, 10, 0.5}, {5, 20, 7.0 / 11.0}, {12, 31, 7.0 / 11.0}};
    // An entry needs a following sample to get its rate, so a lone sample gives no mapping at all.
    QTest::newRow("one sample") << Rows{{0, 0}} << Rows{};
    // From frame 100 to 100.5 the divisor is cut to 0, so the sample at 10 m drops out. The one at
    // 11 m takes over with whole frame 100: 9 m / 100 frames = 0.09.
    QTest::newRow("same whole frame is skipped")
        << Rows{{0, 0}, {100, 10}, {100.5, 11}, {200, 20}} << Rows{{0, 0, 0.1}, {11, 100, 0.09}, {20, 200, 0.09}};
    // 7.9 - 7 is cut to 0, and without one usable pair the last sample is not added either.
    QTest::newRow("only a zero divisor") << Rows{{7, 0}, {7.9, 10}} << Rows{};
    // Both pairs touch the sample that is no number, so neither has a divisor.
    QTest::newRow("frame that is no number") << Rows{{0, 0}, {nan, 5}, {20, 10}} << Rows{};
    // The sample at 1e300 gets no entry. The mapping ends at frame 10, which repeats the rate of
    // the pair before it.
    QTest::newRow("frame beyond any video") << Rows{{0, 0}, {10, 5}, {1e300, 10}} << Rows{{0, 0, 0.5}, {5, 10, 0.5}};
    // A pair whose metres a frame no double holds has no speed to play the video at.
    QTest::newRow("distances a double's span apart") << Rows{{0, -1e308}, {10, 1e308}, {20, 1e308}}
                                                     << Rows{{1e308, 10, 0}, {1e308, 20, 0}};
}

void VirtualTrainingFileParserTest::mappingSamplesBecomeMapping()
{
    QFETCH(Rows, samples);
    QFETCH(Rows, entries);
    std::vector<Parser::MappingSample> mappingSamples;
    for (const auto& s : samples)
        mappingSamples.push_back({s[0], s[1]});
    const Rows actual = mappingRows(Parser::buildDistanceMapping(mappingSamples));
    // A failed QCOMPARE leaves the function, so the loop below cannot index past the shorter list.
    QCOMPARE(actual.size(), entries.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i][0], entries[i][0]);
        QCOMPARE(actual[i][1], entries[i][1]);
        QVERIFY2(qAbs(actual[i][2] - entries[i][2]) < 1e-12, qPrintable(QString::number(actual[i][2])));
    }
}

void VirtualTrainingFileParserTest::segmentOverWholeProfileBecomesWholeRoute_data()
{
    QTest::addColumn<double>("totalDistance");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("type");

    QTest::newRow("from 0 to the total") << 1234.5 << 0.0 << 1234.5 << 1;
    // The tolerance is relative to the total. This row and the next place it between 1e-13 and
    // 1e-11 of the length, which for 1234.5 m is far less than a micrometre.
    QTest::newRow("within the tolerance") << 1234.5 << 0.0 << 1234.5 * (1 + 1e-13) << 1;
    QTest::newRow("beyond the tolerance") << 1234.5 << 0.0 << 1234.5 * (1 + 1e-11) << 2;
    QTest::newRow("starting after 0") << 1234.5 << 0.5 << 1234.5 << 2;
    // With a total of 0 a relative tolerance shrinks to nothing, so plain equality must still
    // count as the whole route.
    QTest::newRow("empty profile, segment from 0 to 0") << 0.0 << 0.0 << 0.0 << 1;
}

void VirtualTrainingFileParserTest::segmentOverWholeProfileBecomesWholeRoute()
{
    QFETCH(double, totalDistance);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, type);
    // Only the type may change here: name, start and end must come back as they were given, even
    // where the end lies slightly past the total.
    const auto courses = Parser::adjustCourses(totalDistance, {Course::part(QStringLiteral("S"), start, end)});
    QCOMPARE(courses.size(), 1u);
    QCOMPARE(courses[0].type(), type);
    QCOMPARE(courses[0].name(), QStringLiteral("S"));
    QCOMPARE(courses[0].startDistance(), start);
    QCOMPARE(courses[0].endDistance(), end);
}

void VirtualTrainingFileParserTest::coursesKeepToTheRoute_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    // The course "Climb" as the route has it; none when it was refused.
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("keptStart");
    QTest::addColumn<double>("keptEnd");

    QTest::newRow("on the route") << QByteArray("20") << QByteArray("100") << true << 20.0 << 100.0;
    QTest::newRow("to the route's end") << QByteArray("20") << QByteArray("300") << true << 20.0 << 300.0;
    QTest::newRow("ending far past the route") << QByteArray("20") << QByteArray("1e308") << true << 20.0 << 300.0;
    QTest::newRow("ending at 2^53 m") << QByteArray("100") << QByteArray("9007199254740992") << true << 100.0 << 300.0;
    QTest::newRow("starting before the route") << QByteArray("-2147483648") << QByteArray("100") << true << 0.0
                                               << 100.0;
    // The least length kept lies above 0.1 m and at or below 1 m, as this row and the one for a
    // tenth of a metre show.
    QTest::newRow("a metre") << QByteArray("20") << QByteArray("21") << true << 20.0 << 21.0;
    // The end is greater than the start here, so a check for that order alone would let this
    // course through.
    QTest::newRow("the least length a double holds") << QByteArray("0") << QByteArray("4.9e-324") << false << 0.0
                                                      << 0.0;
    QTest::newRow("a tenth of a metre") << QByteArray("20") << QByteArray("20.1") << false << 0.0 << 0.0;
    // Held at the route's end, both bounds become 300 and no stretch is left. The next row does
    // the same at 0.
    QTest::newRow("wholly past the route") << QByteArray("400") << QByteArray("1e308") << false << 0.0 << 0.0;
    QTest::newRow("wholly before the route") << QByteArray("-1e308") << QByteArray("-1") << false << 0.0 << 0.0;
    // What is no number reads as 0.
    QTest::newRow("a start that is no number") << QByteArray("NaN") << QByteArray("100") << true << 0.0 << 100.0;
    // An infinite end reads as 0 and is not held at 300, so the course would run from 20 back to
    // 0.
    QTest::newRow("an endless end, before the start") << QByteArray("20") << QByteArray("inf") << false << 0.0 << 0.0;
    // Bounds in the wrong order are refused, not swapped.
    QTest::newRow("an end before the start") << QByteArray("200") << QByteArray("100") << false << 0.0 << 0.0;
}

// A file's course lies on its route: what it gives past either end is held at that end, and
// a course with no stretch of the route (or none that is a number) is no course.
void VirtualTrainingFileParserTest::coursesKeepToTheRoute()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    QFETCH(bool, kept);
    QFETCH(double, keptStart);
    QFETCH(double, keptEnd);
    Fixture fixture;
    // Replacing works in place, so it is done on a copy of the shared document. The segment over
    // the whole route stays in, which gives every row one course that must survive.
    const RealLifeVideo route = fixture.parse(QByteArray(rideFile).replace(
        R"(<segment name="Climb" start="0" end="100"/>)", "<segment name=\"Climb\" start=\"" + start + "\" end=\"" + end + "\"/>"));
    QVERIFY(route.isValid());
    QCOMPARE(route.profile().totalDistance(), 300.0);
    const auto courses = route.courses();
    QCOMPARE(courses.front(), Course::named(QStringLiteral("Whole"), 300));
    // For a refused course the two expected bounds are only fillers and are not looked at.
    if (!kept) {
        QCOMPARE(courses.size(), 1u);
        return;
    }
    QCOMPARE(courses.size(), 2u);
    QCOMPARE(courses.back(), Course::part(QStringLiteral("Climb"), keptStart, keptEnd));
}

void VirtualTrainingFileParserTest::unusableFilesGiveInvalidRoutes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("videoFound");

    QTest::newRow("empty file") << QByteArray() << QString() << false;
    // The name stands before the cut, yet none is expected: a document that breaks off gives up
    // what was already read.
    QTest::newRow("cut in the middle") << rideFile.left(rideFile.indexOf("<mapping frame=\"250\"")) << QString() << false;
    QTest::newRow("element inside the frame rate")
        << QByteArray(rideFile).replace("<framerate>29.97</framerate>", "<framerate><i>29</i></framerate>") << QString()
        << false;
    // Here the XML is sound, so name and video are kept. A single mapping sample gives no mapping,
    // and that alone makes the route invalid.
    QTest::newRow("one mapping")
        << QByteArray(rideFile).replace(R"(<mapping frame="250" distance="100"/>)", "")
                               .replace(R"(<mapping frame="500" distance="250"/>)", "")
        << QStringLiteral("Lac Bleu") << true;
    // The frames become 0, 0 and 0.5, so every divisor is cut to 0.
    QTest::newRow("mappings that never advance")
        << QByteArray(rideFile).replace(R"(frame="250")", R"(frame="0")").replace(R"(frame="500")", R"(frame="0.5")")
        << QStringLiteral("Lac Bleu") << true;
    // Name is read because letter case does not count, but Video is not the element that holds the
    // path here, so no file is looked up.
    QTest::newRow("course file of the other format")
        << QByteArray(R"(<C><Name>Other</Name><Video>lac.avi</Video><VideoPoints><VideoPoint Distance="0" VideoTime="0"/>
           <VideoPoint Distance="10" VideoTime="1"/></VideoPoints></C>)")
        << QStringLiteral("Other") << false;
}

void VirtualTrainingFileParserTest::unusableFilesGiveInvalidRoutes()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(bool, videoFound);
    Fixture fixture;
    const RealLifeVideo route = fixture.parse(content);
    QVERIFY(!route.isValid());
    QCOMPARE(route.name(), name);
    // Rows without a name expect nothing from the video list, so it is not indexed for them. With
    // a name there is an entry even when no video matched, and its URL is then empty.
    if (!name.isNull())
        QCOMPARE(route.videoInformations()[0].url(), videoFound ? fixture.video() : QUrl());
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(VirtualTrainingFileParserTest)
#include "tst_virtualtrainingfileparser.moc"
