/*
 * Runs the GPX parser over small documents, most of them built in memory, and checks the route it
 * returns and the warnings it logs. The parser takes a list of candidate videos and a function
 * that reads a video's details; a fake of that function supplies the frame rate and records which
 * URLs it was asked for. For most documents parseText() joins the pieces by writing the text to a
 * temporary folder and parsing it beside a candidate of the same base name. Expected warnings have
 * to be registered before the parse, because QtTest matches messages as they are logged.
 */
#include "importer/gpxfileparser.h"

#include "tests/support/tempenvironment.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using velorin::importer::GpxFileParser;
using velorin::model::Course;
using velorin::model::RoadSurface;
using velorin::test::TempEnvironment;

namespace {

// Stands in for the reader of real video files: remembers what it was asked and answers
// with the given frame rate.
struct FakeVideoReader {
    double frameRate = 30.0;
    // Filled in the order of asking; an empty list shows that the parser gave up before it needed
    // a video's details.
    QList<QUrl> asked;

    // The returned function points back to this object, so the fake has to outlive the parser that
    // holds it. The frame rate is looked up at each call, so a test may set it any time before the
    // parse.
    velorin::importer::VideoInformationFunction function()
    {
        return [this](const QUrl& url) {
            asked.append(url);
            return VideoInformation::fromUrlRateAndSize(url, frameRate, 1000);
        };
    }
};

// Fixed notation with seven decimals writes the 0.0001 degree steps of evenTrack() in full, for
// example 45.0001000. The inner text goes in unescaped, so it may hold child elements.
QByteArray trackPoint(double lat, double lon, const QByteArray& inner)
{
    return "<trkpt lat=\"" + QByteArray::number(lat, 'f', 7) + "\" lon=\"" + QByteArray::number(lon, 'f', 7) + "\">"
        + inner + "</trkpt>";
}

// The body is inserted as it stands, which lets tests pass elements in an odd order or with
// unusual names.
QByteArray gpxWith(const QByteArray& body)
{
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">" + body + "</gpx>\n";
}

// n points a second apart, 10 m/s each, altitudes 100, 101, ...
QByteArray evenTrack(int n, int firstSecond = 0)
{
    QByteArray points;
    for (int i = 0; i < n; ++i) {
        // Times count from 08:00:00 UTC, and Qt::ISODate ends a UTC time with Z. The second point
        // reads 2024-06-01T08:00:01Z; other tests search for these texts to replace them, so a
        // change of form here would leave their replacements without effect.
        const QByteArray time = QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC)
                                    .addSecs(firstSecond + i)
                                    .toString(Qt::ISODate)
                                    .toLatin1();
        points += trackPoint(45.0 + i * 0.0001, 6.0, "<ele>" + QByteArray::number(100 + i) + "</ele><time>" + time
                                                          + "</time><speed>10</speed>");
    }
    return "<trk><trkseg>" + points + "</trkseg></trk>";
}

// Looks for infinities and NaN in the mapping, the profile and the track. Empty lists pass, so a
// refused route that carries nothing counts as finite.
bool allFinite(const RealLifeVideo& route)
{
    for (const auto& entry : route.distanceMapping())
        if (!std::isfinite(entry.distance) || !std::isfinite(entry.metresPerFrame))
            return false;
    for (const auto& entry : route.profile().entries())
        if (!std::isfinite(entry.distance) || !std::isfinite(entry.slope) || !std::isfinite(entry.altitude))
            return false;
    for (const auto& position : route.track())
        if (!std::isfinite(position.distance()) || !std::isfinite(position.altitude()))
            return false;
    return true;
}

} // namespace

class GpxFileParserTest : public QObject {
    Q_OBJECT

private slots:
    void readsRouteWithItsVideo();
    void matchesVideoByBaseName_data();
    void matchesVideoByBaseName();
    void missingVideoGivesInvalidRouteWithoutOpeningTheFile();
    void unreadableFileGivesInvalidRoute();
    void documentStructure_data();
    void documentStructure();
    void surfaceSections_data();
    void surfaceSections();
    void badInputGivesInvalidRouteAndLogLine_data();
    void badInputGivesInvalidRouteAndLogLine();
    void noUsableFramesGivesInvalidRoute_data();
    void noUsableFramesGivesInvalidRoute();
    void bogusEarlyTimeStampIsRefusedQuickly();

private:
    RealLifeVideo parseText(const QByteArray& gpx, FakeVideoReader& videos);

    // QtTest runs all test functions on one object, so this folder and the files in it last for
    // the whole run. Each parseText() call writes to the same path.
    TempEnvironment m_environment;
};

// Route and candidate share the base name Track, which gets the parser past its video lookup, and
// the expected warnings name [Track.gpx] for the same reason. The mp4 is not created; the fake
// reader answers for it.
RealLifeVideo GpxFileParserTest::parseText(const QByteArray& gpx, FakeVideoReader& videos)
{
    const QString path = m_environment.writeFile(QStringLiteral("routes/Track.gpx"), gpx);
    GpxFileParser parser({QUrl::fromLocalFile(m_environment.filePath(QStringLiteral("videos/Track.mp4")))},
                         videos.function());
    return parser.parse(QUrl::fromLocalFile(path));
}

void GpxFileParserTest::readsRouteWithItsVideo()
{
    FakeVideoReader videos;
    const QUrl video = QUrl::fromLocalFile(QStringLiteral("/videos/ClimbTest.mp4"));
    // The candidate that does not match stands first, so a parser that simply took the first one
    // would fail the check on videos.asked.
    GpxFileParser parser({QUrl::fromLocalFile(QStringLiteral("/videos/Other.mp4")), video}, videos.function());

    const RealLifeVideo route = parser.parse(QUrl::fromLocalFile(QFINDTESTDATA("gpx/ClimbTest.gpx")));

    QVERIFY(route.isValid());
    QCOMPARE(route.name(), QStringLiteral("ClimbTest"));
    QCOMPARE(route.sourceFile(), QStringLiteral("ClimbTest.gpx"));
    QCOMPARE(route.rideType(), 4);
    QCOMPARE(route.description(), QString());
    QCOMPARE(route.id(), 0);
    QCOMPARE(route.bikeKind(), 0);
    // One question in all: the other candidate is passed over by its name, without asking for its
    // details.
    QCOMPARE(videos.asked, QList<QUrl>{video});
    QCOMPARE(route.videoInformations().size(), std::size_t(1));
    QCOMPARE(route.videoInformations().front().url(), video);

    QCOMPARE(route.courses().size(), std::size_t(1));
    const Course course = route.courses().front();
    QCOMPARE(course.name(), QStringLiteral("Complete Distance"));
    QCOMPARE(course.type(), 1);
    QCOMPARE(course.startDistance(), 0.0);
    QCOMPARE(course.endDistance(), 30.0);

    // Four points 1 s and 10 m apart at 30 frames per second: 1/3 m per frame throughout.
    const std::vector<DistanceMappingEntry> mapping{
        {0.0, 0, 10.0 / 30}, {10.0, 30, 10.0 / 30}, {20.0, 60, 10.0 / 30}, {30.0, 90, 10.0 / 30}};
    QCOMPARE(route.distanceMapping().entries(), mapping);
    // The distance 15 m lies 5 m past frame 30, and at 1/3 m per frame that is 15 frames more: 30
    // + 15 = 45.
    QCOMPARE(route.frameForDistance(15.0), std::int64_t(45));

    // Altitudes 100..103 smoothed to 101, 101.5, 101.5, 102; the slopes 5, 0, 5, 5 averaged
    // to 10/3, 3.75, 3.75, 10/3 and the altitudes derived again from them.
    const auto& profile = route.profile().entries().entries();
    QCOMPARE(route.profileKind(), 1);
    QCOMPARE(profile.size(), std::size_t(4));
    // Each mean takes in up to two neighbours on either side, cut short at the ends. The first
    // slope is (5 + 0 + 5) / 3 = 10/3 and the second (5 + 0 + 5 + 5) / 4 = 3.75. The raw altitudes
    // are smoothed in the same way: (100 + 101 + 102) / 3 = 101.
    const double slopes[] = {10.0 / 3, 3.75, 3.75, 10.0 / 3};
    // Each altitude adds the rise over the 10 m before it, at the slope of the entry where that
    // stretch begins: 101 + 10 * (10/3) / 100 = 101.333, then 10 * 3.75 / 100 = 0.375 more for
    // each of the last two.
    const double altitudes[] = {101.0, 101.0 + 1.0 / 3, 101.0 + 1.0 / 3 + 0.375, 101.0 + 1.0 / 3 + 0.75};
    for (std::size_t i = 0; i < profile.size(); ++i) {
        QCOMPARE(profile[i].distance, 10.0 * double(i));
        QCOMPARE(profile[i].slope, slopes[i]);
        // An absolute tolerance, because these altitudes are running sums that gather rounding
        // errors, while QCOMPARE allows doubles to differ by only about one part in 10^12.
        QVERIFY2(std::abs(profile[i].altitude - altitudes[i]) < 1e-9, qPrintable(QString::number(profile[i].altitude)));
    }

    const auto& track = route.track().entries();
    QCOMPARE(track.size(), std::size_t(4));
    // The track keeps the smoothed altitudes, while the profile holds those derived again from the
    // slopes. The two part from the second point on: 101.5 here against 101.333 there.
    const double smoothed[] = {101.0, 101.5, 101.5, 102.0};
    for (std::size_t i = 0; i < track.size(); ++i) {
        // The expected latitudes lie about 11.1 m apart, so these steps of 10 m cannot be the
        // distance between the coordinates.
        QCOMPARE(track[i].distance(), 10.0 * double(i));
        QCOMPARE(track[i].bearing(), -1.0);
        QCOMPARE(track[i].latitude(), 45.0 + 0.0001 * double(i));
        QCOMPARE(track[i].altitude(), smoothed[i]);
    }

    // Speed limits are in metres per second: 64 / 3.6 is 64 km/h, about 17.8 m/s.
    const std::vector<RoadSurfaceSection> sections{
        {0.0, RoadSurface::ASPHALT, velorin::model::crr(0.004), 64.0 / 3.6},
        {15.0, RoadSurface::GRAVEL, velorin::model::crr(0.025), 15.0},
        {25.0, RoadSurface::COBBLESTONES_HARD, velorin::model::crr(0.007), 12.5}};
    QCOMPARE(route.roadSurfaceSections().size(), sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        QCOMPARE(route.roadSurfaceSections()[i], sections[i]);
        // Compared by itself, so that the check does not depend on which fields the equality of
        // two sections covers.
        QCOMPARE(route.roadSurfaceSections()[i].speedLimit, sections[i].speedLimit);
    }
}

void GpxFileParserTest::matchesVideoByBaseName_data()
{
    QTest::addColumn<QString>("gpxName");
    QTest::addColumn<QStringList>("videoNames");
    QTest::addColumn<int>("matched");  // index into videoNames, -1 none

    // Both names are cut at their first dot, not their last: "Alpe.d.Huez.gpx" becomes "Alpe", as
    // does "Alpe.mp4".
    QTest::newRow("cut at the first dot") << "Alpe.d.Huez.gpx" << QStringList{"Alpe.mp4"} << 0;
    QTest::newRow("video name cut too") << "Alpe.gpx" << QStringList{"Alpe.d.Huez.avi"} << 0;
    QTest::newRow("letter case counts") << "route.gpx" << QStringList{"Route.mp4"} << -1;
    // Two candidates have the base name Ride. The earlier one wins by its place in the list,
    // whatever its suffix.
    QTest::newRow("first of several") << "Ride.gpx" << QStringList{"Other.mp4", "Ride.avi", "Ride.mp4"} << 1;
    // A URL may carry a space as %20, so the comparison has to use decoded names on both sides.
    QTest::newRow("decoded names") << "Col du Galibier.gpx" << QStringList{"Col du Galibier.mp4"} << 0;
    QTest::newRow("no candidates") << "Ride.gpx" << QStringList{} << -1;
}

void GpxFileParserTest::matchesVideoByBaseName()
{
    QFETCH(QString, gpxName);
    QFETCH(QStringList, videoNames);
    QFETCH(int, matched);

    // Only the route file is written. Whether a candidate video exists on disk plays no part in
    // the match.
    const QString path = m_environment.writeFile(QStringLiteral("routes/") + gpxName, gpxWith(evenTrack(3)));
    std::vector<QUrl> candidates;
    for (const QString& name : videoNames)
        candidates.push_back(QUrl::fromLocalFile(m_environment.filePath(QStringLiteral("videos/") + name)));
    FakeVideoReader videos;
    GpxFileParser parser(candidates, videos.function());

    // Registered just for the rows without a match, because QtTest also fails a test when a
    // message it was told to expect does not come.
    if (matched < 0)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("No video file found for GPX file [%1]").arg(gpxName)));
    const RealLifeVideo route = parser.parse(QUrl::fromLocalFile(path));

    QCOMPARE(route.isValid(), matched >= 0);
    if (matched >= 0)
        QCOMPARE(videos.asked, QList<QUrl>{candidates[std::size_t(matched)]});
    else
        QVERIFY(videos.asked.isEmpty());
}

void GpxFileParserTest::missingVideoGivesInvalidRouteWithoutOpeningTheFile()
{
    FakeVideoReader videos;
    GpxFileParser parser({QUrl::fromLocalFile(QStringLiteral("/videos/Other.mp4"))}, videos.function());

    // The route file does not even exist: only the missing video is reported.
    QTest::ignoreMessage(QtWarningMsg, "No video file found for GPX file [Lost.gpx]");
    // Turns a failed attempt to open the route file into a test failure, which pins the order of
    // work: first the video lookup, then the file.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot open")));
    QVERIFY(!parser.parse(QUrl::fromLocalFile(QStringLiteral("/nowhere/Lost.gpx"))).isValid());

    // A web address goes the same way as a local path, and the warning names the last part of its
    // path.
    QTest::ignoreMessage(QtWarningMsg, "No video file found for GPX file [Other.gpx]");
    QVERIFY(!parser.parse(QUrl(QStringLiteral("https://example.org/Other.gpx"))).isValid());
    QVERIFY(videos.asked.isEmpty());
}

void GpxFileParserTest::unreadableFileGivesInvalidRoute()
{
    FakeVideoReader videos;
    const QString path = m_environment.filePath(QStringLiteral("routes/Missing.gpx"));
    // The candidate matches by base name, so the parser gets past the video lookup and reaches the
    // step that opens the file.
    GpxFileParser parser({QUrl::fromLocalFile(QStringLiteral("/videos/Missing.mp4"))}, videos.function());

    // A plain text given to ignoreMessage() has to match the whole message, here including the
    // full path and the system's own error text.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("GPX parse failed -- cannot open \"%1\" : \"No such file or directory\"").arg(path)));
    QVERIFY(!parser.parse(QUrl::fromLocalFile(path)).isValid());
}

void GpxFileParserTest::documentStructure_data()
{
    QTest::addColumn<QByteArray>("gpx");
    QTest::addColumn<QList<double>>("latitudes");
    QTest::addColumn<QList<double>>("altitudes");  // of the raw points, before smoothing: a 1-point track keeps them
    QTest::addColumn<int>("sections");

    const QByteArray timeA = "<time>2024-06-01T08:00:00Z</time>";
    const QByteArray timeB = "<time>2024-06-01T08:00:01Z</time>";
    const QByteArray surfaces = "<vlnx><surface start=\"5\" name=\"ICE\"/></vlnx>";

    QTest::newRow("only the last track counts")
        << gpxWith("<trk>" + trackPoint(10, 1, timeA) + trackPoint(11, 1, timeB) + "</trk><trk>"
                   + trackPoint(20, 1, "<ele>7</ele>" + timeA) + "</trk>")
        << QList<double>{20} << QList<double>{7} << 0;
    QTest::newRow("surfaces inside a track are not read")
        << gpxWith("<trk>" + surfaces + trackPoint(10, 1, timeA) + "</trk>") << QList<double>{10} << QList<double>{0}
        << 0;
    // The first list has two entries and the last has one, so a result of 1 shows that a later
    // list replaces an earlier one; added up they would give 3.
    QTest::newRow("the last surface list counts")
        << gpxWith("<vlnx><surface/><surface/></vlnx><trk>" + trackPoint(10, 1, timeA) + "</trk>" + surfaces)
        << QList<double>{10} << QList<double>{0} << 1;
    // A point without coordinates is not dropped: it stays in the track at latitude 0 and keeps
    // its altitude.
    QTest::newRow("missing coordinates read as 0")
        << gpxWith("<trk><trkpt><ele>3</ele></trkpt></trk>") << QList<double>{0} << QList<double>{3} << 0;
    // Only the values that cannot be read fall back to 0; the point itself is kept.
    QTest::newRow("unreadable numbers read as 0")
        << gpxWith("<trk><trkpt lat=\"north\" lon=\"1\"><ele>high</ele></trkpt></trk>") << QList<double>{0}
        << QList<double>{0} << 0;
    // Attributes are matched without regard to case as well. The row holds a single point because
    // its mixed-case end tag falls under the rule described for the next row.
    QTest::newRow("names in any case and with prefixes")
        << gpxWith("<g:TRK xmlns:g=\"urn:x\"><g:TrkPt LAT=\"12\" Lon=\"1\"><g:ELE>4</g:ELE></g:TrkPt></g:TRK>")
        << QList<double>{12} << QList<double>{4} << 0;
    // The end of a point is recognised only in lower case: an upper-case point reads on to the
    // end of the document and takes the last altitude it meets.
    QTest::newRow("upper-case end tags never close a point")
        << gpxWith("<trk><TRKPT lat=\"10\" lon=\"1\"><ELE>1</ELE></TRKPT><TRKPT lat=\"11\" lon=\"1\"><ELE>2</ELE></TRKPT></trk>")
        << QList<double>{10} << QList<double>{2} << 0;
    // The third point breaks off inside its start tag and adds nothing, while the two complete
    // points before it stay.
    QTest::newRow("cut off in the middle keeps what was read")
        << QByteArray("<gpx><trk>" + trackPoint(10, 1, {}) + trackPoint(11, 1, {}) + "<trkpt lat=\"12\"")
        << QList<double>{10, 11} << QList<double>{0, 0} << 0;
}

void GpxFileParserTest::documentStructure()
{
    QFETCH(QByteArray, gpx);
    QFETCH(QList<double>, latitudes);
    QFETCH(QList<double>, altitudes);
    QFETCH(int, sections);

    FakeVideoReader videos;
    // These warnings mean that the whole track was refused. Every row expects points to come back,
    // so either warning is a failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("unusable|No trackpoints")));
    // None of these tracks has two points with times, so no frames can be assigned and each row
    // has to log this. The track and the surface sections are filled in all the same, which is
    // what lets the test inspect them.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no frame mapping")));
    const RealLifeVideo route = parseText(gpx, videos);

    const auto& track = route.track().entries();
    // The count comes first, since the loop below indexes the track by the number of expected
    // latitudes.
    QCOMPARE(qsizetype(track.size()), latitudes.size());
    for (qsizetype i = 0; i < latitudes.size(); ++i) {
        QCOMPARE(track[std::size_t(i)].latitude(), latitudes[i]);
        if (latitudes.size() == 1)
            QCOMPARE(track[0].altitude(), altitudes[0]);
    }
    // With no surface list read, the route must have the sections of a default-constructed one.
    // Comparing with that holds whatever the default is, even if it is not an empty list.
    if (sections == 0)
        QCOMPARE(route.roadSurfaceSections(), RealLifeVideo().roadSurfaceSections());
    else
        QCOMPARE(qsizetype(route.roadSurfaceSections().size()), qsizetype(sections));
}

void GpxFileParserTest::surfaceSections_data()
{
    QTest::addColumn<QByteArray>("surface");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("crr");
    QTest::addColumn<double>("speedLimit");

    const double road = 64.0 / 3.6;
    QTest::newRow("gravel takes its defaults") << QByteArray("start=\"100\" name=\"gravel\"") << 100.0
                                               << int(RoadSurface::GRAVEL) << 0.025 << 15.0;
    // Every attribute is given here, so none of the defaults for ICE may show through; the names
    // in mixed case must still be found.
    QTest::newRow("given values win") << QByteArray("START=\"7.5\" Name=\"Ice\" CRR=\"0.02\" Max_Speed=\"4\"") << 7.5
                                      << int(RoadSurface::ICE) << 0.02 << 4.0;
    QTest::newRow("unknown surface is asphalt") << QByteArray("start=\"1\" name=\"lava\"") << 1.0
                                                << int(RoadSurface::ASPHALT) << 0.004 << road;
    QTest::newRow("nothing given") << QByteArray() << 0.0 << int(RoadSurface::ASPHALT) << 0.004 << road;
    // Each unreadable value falls back by itself: the start to 0, the resistance to that of
    // BRICK_ROAD and the speed to the road default. "inf" counts as unreadable and is not cut down
    // to the highest limit.
    QTest::newRow("numbers that are not numbers") << QByteArray("start=\"x\" name=\"BRICK_ROAD\" crr=\"low\" max_speed=\"inf\"")
                                                  << 0.0 << int(RoadSurface::BRICK_ROAD) << 0.0055 << road;
    // A cap beyond any descent a rider rides lets the rider cover a route of 600 m in one step.
    QTest::newRow("a cap of 100 km/h") << QByteArray("name=\"asphalt\" max_speed=\"27.5\"") << 0.0
                                       << int(RoadSurface::ASPHALT) << 0.004 << 27.5;
    // A finite limit that is too high is lowered to highestSpeedLimit, unlike "inf" above, which
    // gives way to the surface's default.
    QTest::newRow("a cap of 2^31-1 m/s") << QByteArray("name=\"asphalt\" max_speed=\"2147483647\"") << 0.0
                                         << int(RoadSurface::ASPHALT) << 0.004 << velorin::model::highestSpeedLimit;
    QTest::newRow("a cap of 1e308 m/s") << QByteArray("name=\"gravel\" max_speed=\"1e308\"") << 0.0
                                        << int(RoadSurface::GRAVEL) << 0.025 << velorin::model::highestSpeedLimit;
}

void GpxFileParserTest::surfaceSections()
{
    QFETCH(QByteArray, surface);
    QFETCH(double, start);
    QFETCH(int, kind);
    QFETCH(double, crr);
    QFETCH(double, speedLimit);

    FakeVideoReader videos;
    // The surface element sits inside a further element, so it has to be found at any depth below
    // vlnx and not only as a direct child.
    const RealLifeVideo route = parseText(gpxWith(evenTrack(3) + "<vlnx><s><surface " + surface + "/></s></vlnx>"), videos);

    QVERIFY(route.isValid());
    QCOMPARE(route.roadSurfaceSections().size(), std::size_t(1));
    const RoadSurfaceSection& section = route.roadSurfaceSections().front();
    QCOMPARE(section.startDistance, start);
    QCOMPARE(int(section.surface), kind);
    QCOMPARE(section.rollingResistance.value(), crr);
    QCOMPARE(section.speedLimit, speedLimit);
}

void GpxFileParserTest::badInputGivesInvalidRouteAndLogLine_data()
{
    QTest::addColumn<QByteArray>("gpx");
    QTest::addColumn<QString>("warning");

    const QString noPoints = QStringLiteral("buildRealLifeVideo: No trackpoints found for [Track.gpx]");
    const QString unusable = QStringLiteral("buildRealLifeVideo: unusable track in [Track.gpx]: ");
    const QByteArray time = "<time>2024-06-01T08:00:00Z</time>";

    QTest::newRow("empty file") << QByteArray() << noPoints;
    // The length is passed because the data holds null bytes, at the first of which a constructor
    // given only a C string would stop.
    QTest::newRow("not XML") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << noPoints;
    QTest::newRow("no track") << gpxWith("<wpt lat=\"1\" lon=\"1\"/>") << noPoints;
    QTest::newRow("track without points") << gpxWith("<trk><trkseg/></trk>") << noPoints;
    // No point is complete here, so the answer is the one for a file without points. The cut-off
    // row in documentStructure_data() differs in having two whole points before the break.
    QTest::newRow("cut off inside the first point's tag") << QByteArray("<gpx><trk><trkpt lat=\"1\" lo")
                                                         << noPoints;
    QTest::newRow("latitude off the globe")
        << gpxWith("<trk>" + trackPoint(95, 1, time) + "</trk>") << unusable + "point 0 has no valid coordinate";
    // evenTrack() gives its second point the altitude 101, so the replacement hits that point
    // alone and the warning has to name point 1.
    QTest::newRow("altitude out of all reason")
        << gpxWith(evenTrack(2) + "") .replace("<ele>101</ele>", "<ele>1e300</ele>")
        << unusable + "point 1 lies at an altitude of 1e+300 m";
    // Both points carry the speed 10 and both are changed; the warning names the first of them,
    // point 0.
    QTest::newRow("ground speed out of all reason")
        << gpxWith(evenTrack(2)).replace("<speed>10</speed>", "<speed>5e3</speed>")
        << unusable + "point 0 has a ground speed of 5000 m/s";
}

void GpxFileParserTest::badInputGivesInvalidRouteAndLogLine()
{
    QFETCH(QByteArray, gpx);
    QFETCH(QString, warning);

    FakeVideoReader videos;
    // The warning is as much a part of the result as the invalid route: the test fails if the
    // exact text is not logged.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    const RealLifeVideo route = parseText(gpx, videos);
    QVERIFY(!route.isValid());
}

void GpxFileParserTest::noUsableFramesGivesInvalidRoute_data()
{
    QTest::addColumn<QByteArray>("gpx");
    QTest::addColumn<double>("frameRate");

    // At 0 frames per second every point would fall on the same frame, and metres per frame would
    // mean a division by zero.
    QTest::newRow("frame rate 0") << gpxWith(evenTrack(3)) << 0.0;
    // Every ordered comparison with NaN is false, so a check such as "rate <= 0" alone would let
    // this value through.
    QTest::newRow("frame rate not a number") << gpxWith(evenTrack(3)) << std::nan("");
    // The points lie apart but carry no times, so there is no duration to turn into frames.
    QTest::newRow("no times") << gpxWith("<trk>" + trackPoint(1, 1, {}) + trackPoint(1.001, 1, {}) + "</trk>") << 30.0;
    // The replacements put all three points at 08:00:00: distance is covered in no time, which
    // leaves no frames to spread it over.
    QTest::newRow("all at one moment")
        << gpxWith(evenTrack(3)).replace("08:00:01", "08:00:00").replace("08:00:02", "08:00:00") << 30.0;
}

void GpxFileParserTest::noUsableFramesGivesInvalidRoute()
{
    QFETCH(QByteArray, gpx);
    QFETCH(double, frameRate);

    FakeVideoReader videos;
    videos.frameRate = frameRate;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^buildRealLifeVideo: no frame mapping for \\[Track.gpx\\]")));
    const RealLifeVideo route = parseText(gpx, videos);

    QVERIFY(!route.isValid());
    QVERIFY(route.distanceMapping().isEmpty());
    // A refused route may still be looked at by its caller, so no infinity or NaN from a division
    // by zero may remain in it.
    QVERIFY(allFinite(route));
}

void GpxFileParserTest::bogusEarlyTimeStampIsRefusedQuickly()
{
    // A GPS device that has no fix yet may stamp its first point 1970. Filling that gap with a
    // point a second would need a billion and a half points.
    QByteArray gpx = gpxWith(evenTrack(3));
    // Only the first point's time changes. The gap is therefore found at the second point, which
    // the warning calls point 1.
    gpx.replace("2024-06-01T08:00:00Z", "1970-01-01T00:00:00Z");
    FakeVideoReader videos;
    // The gap has to be refused before it is filled. There is no timer here: a parser that filled
    // it first would show itself by a very long run or by running out of memory.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unusable track in \\[Track.gpx\\]: point 1 lies more than 48 hours")));
    QVERIFY(!parseText(gpx, videos).isValid());
}

QTEST_GUILESS_MAIN(GpxFileParserTest)
#include "tst_gpxfileparser.moc"
