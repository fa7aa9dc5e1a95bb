/*
 * Checks the route value class through its public calls only, with each test building its own
 * routes and sharing nothing with the others. Two helpers supply the routes: one takes mapping,
 * length and track for the distance lookups, the other takes name, description and ride type for
 * comparisons. Two kinds of change are told apart throughout: setters and course calls write to
 * data that copies share, while the with... calls return a route with separate data. The lookup
 * tests turn a distance into a frame, altitude, slope or position and pin down the results at the
 * edges of the lists.
 */
#include "model/reallifevideo.h"

#include <QTest>

#include <algorithm>
#include <limits>

using velorin::model::Course;
using velorin::model::RoadSurface;

namespace {

// The last profile entry sets the route's length: its distance is what totalDistance() returns and
// where frame lookups are cut off. The profile is therefore built from the totalDistance argument,
// while the mapping and the track may end earlier or later.
RealLifeVideo routeWith(std::vector<DistanceMappingEntry> mapping, double totalDistance,
                        std::vector<GeoPosition> track = {})
{
    return RealLifeVideo(RideInformation("alp.rlv", "Alp", "A climb", RideTypeTacx),
                         {VideoInformation::fromUrl(QUrl::fromLocalFile("/videos/alp.avi"))}, {},
                         std::move(mapping),
                         Profile(1, {ProfileEntry(0.0, 1.0, 100.0), ProfileEntry(totalDistance, 0.0, 120.0)}), {},
                         std::move(track), {});
}

// The source file, video and mapping stay fixed, so two routes from here differ only in the
// arguments passed. The profile is empty, which leaves the route valid, since validity depends on
// name, video and mapping.
RealLifeVideo validRoute(const QString& name = "Alp", const QString& description = "A climb", int rideType = 1)
{
    return RealLifeVideo(RideInformation("alp.rlv", name, description, rideType),
                         {VideoInformation::fromVideoFile(9, 1920, "h264", 30.0, 8000, 1000, 100)}, {},
                         {DistanceMappingEntry(0.0, 0, 0.1)}, Profile(), {}, {}, {});
}

} // namespace

// QtTest runs the private slots as test functions. A slot ending in _data is not a test itself: it
// fills the table for the slot of the same name, which then runs once per row.
class RealLifeVideoTest : public QObject {
    Q_OBJECT

private slots:
    void defaultRouteIsEmptyButUsable();
    void fullConstructorFillsTheRoute();
    void validityNeedsNameVideoAndMapping_data();
    void validityNeedsNameVideoAndMapping();
    void equality();
    void webRidesOfOneNameAreTwoRides_data();
    void webRidesOfOneNameAreTwoRides();
    void orderIgnoresCase();
    void flagsAreSharedByEveryCopy();
    void withOperationsMakeSeparateRoutes();
    void courseListStaysSortedAndShared();
    void webCustomCoursesReplaceOnlyWebCourses();
    void frameForDistance_data();
    void frameForDistance();
    void zeroMetresPerFrameHoldsTheFrame();
    void frameBeyondAnyIntegerIsTheLargestFrame();
    void emptyMappingGivesFrameZero();
    void geoPositionAlongTheTrack();
    void geoPositionUsesTheNextBearing();
    void has4kVideo_data();
    void has4kVideo();
    void videoInformationForUnknownIdIsDefault();
    void difficultyLevel_data();
    void difficultyLevel();
    void rideTypeNames();
};

void RealLifeVideoTest::defaultRouteIsEmptyButUsable()
{
    const RealLifeVideo route;
    QVERIFY(!route.isValid());
    // QCOMPARE allows doubles a small relative error, which shrinks to nothing at zero, so this
    // passes only for an exact 0.0.
    QCOMPARE(route.totalDistance(), 0.0);
    QCOMPARE(route.maxSpeed(), 25.0);
    QCOMPARE(route.id(), 0);
    QCOMPARE(route.profileKind(), 1);
    // A failed QCOMPARE leaves the test function, so front() below is never called on an empty
    // list.
    QCOMPARE(route.roadSurfaceSections().size(), std::size_t(1));
    const RoadSurfaceSection& section = route.roadSurfaceSections().front();
    QCOMPARE(section.startDistance, 0.0);
    QCOMPARE(section.surface, RoadSurface::ASPHALT);
    QCOMPARE(section.rollingResistance.value(), 0.004);
    QCOMPARE(section.speedLimit, 17.77777777777778);
    // With no mapping and a length of 0, distances before, at and far past the route all have to
    // give frame 0 rather than fail.
    for (double d : {-10.0, 0.0, 50.0, 1e6})
        QCOMPARE(route.frameForDistance(d), std::int64_t(0));
    QVERIFY(!route.geoPositionAt(10.0).isValid());
    QCOMPARE(route.altitudeAt(10.0), 0.0);
    // Each default route has a data object of its own.
    RealLifeVideo other;
    // Setters write to the shared data. If default routes were handed one common object, this call
    // would mark the other one as a favourite too.
    other.setFavorite(true);
    QVERIFY(!route.isFavorite());
}

void RealLifeVideoTest::fullConstructorFillsTheRoute()
{
    const RideInformation info(42, "https://example.invalid/ride.vlrt", "Stelvio", "Hairpins", "Italy",
                               QDate(2024, 5, 1), QUrl("https://example.invalid/thumb.jpg"), 900, 5400, true,
                               77, 4.5f, true, false, RideTypeWeb, QUrl("https://example.invalid/demo.mp4"), true,
                               false, 2, 20.0);
    const std::vector<RoadSurfaceSection> sections = {
        RoadSurfaceSection(0.0, RoadSurface::ASPHALT, velorin::model::crr(0.004), 17.77777777777778),
        RoadSurfaceSection(500.0, RoadSurface::GRAVEL, velorin::model::crr(0.018), 15.0)};
    const RealLifeVideo route(info, {VideoInformation::fromVideoFile(3, 3840, "hevc", 30.0, 20000, 1, 100)},
                              {Course::localCustom("mine", 10.0, 20.0), Course::named("Whole", 1000.0)},
                              {DistanceMappingEntry(0.0, 0, 0.5)},
                              Profile(1, {ProfileEntry(0.0, 2.0, 500.0), ProfileEntry(1000.0, 0.0, 520.0)}),
                              {velorin::model::PointOfInterest(0, 100.0, "Climb", "", 10)},
                              {GeoPosition(0.0, -1.0, QGeoCoordinate(46.5, 10.4))}, sections);
    QVERIFY(route.isValid());
    QVERIFY(route.isWebRide());
    QCOMPARE(route.id(), 42);
    QCOMPARE(route.country(), QStringLiteral("Italy"));
    QCOMPARE(route.bikeKind(), 2);
    QCOMPARE(route.maxSpeed(), 20.0);
    // The score 900 lies above 720 and not above 1080, which gives level 2.
    QCOMPARE(route.difficultyLevel(), 2);
    QCOMPARE(route.totalDistance(), 1000.0);
    QCOMPARE(route.rating(), 4.5f);
    QCOMPARE(route.roadSurfaceSections(), sections);
    QCOMPARE(route.pointsOfInterest().size(), std::size_t(1));
    QCOMPARE(route.track().size(), std::size_t(1));
    // Courses come sorted whatever order the reader gave them in.
    QCOMPARE(route.courses().front().type(), 1);
    // Halfway between 500 m at the start and 520 m at the end: 500 + 20 * 500 / 1000 = 510. The
    // slope of 2 percent over 500 m gives the same 10 m of climb.
    QCOMPARE(route.altitudeAt(500.0), 510.0);
    QCOMPARE(route.slopeAt(500.0), 2.0);

    // The gadget properties read the same data for the UI pages.
    const QVariant asVariant = QVariant::fromValue(route);
    const QMetaObject& meta = RealLifeVideo::staticMetaObject;
    // The pointer handed to readOnGadget is the route stored inside asVariant, so the variant has
    // to outlive these reads. An unknown property name yields an invalid QVariant, which converts
    // to an empty string, false or 0. The values expected below are all different from those, so a
    // renamed or missing property fails the test.
    const auto property = [&](const char* name) {
        return meta.property(meta.indexOfProperty(name)).readOnGadget(asVariant.constData());
    };
    QCOMPARE(property("name").toString(), QStringLiteral("Stelvio"));
    QCOMPARE(property("has4kVideo").toBool(), true);
    QCOMPARE(property("valid").toBool(), true);
    QCOMPARE(property("totalDistance").toDouble(), 1000.0);
}

void RealLifeVideoTest::validityNeedsNameVideoAndMapping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withVideo");
    QTest::addColumn<bool>("withMapping");
    QTest::addColumn<bool>("valid");
    QTest::newRow("complete") << QStringLiteral("A") << true << true << true;
    // QStringLiteral("") is empty but not null, while QString() is null. Validity asks whether a
    // name was set at all, so a check with isEmpty() would break this row.
    QTest::newRow("empty but set name") << QStringLiteral("") << true << true << true;
    QTest::newRow("null name") << QString() << true << true << false;
    QTest::newRow("no video") << QStringLiteral("A") << false << true << false;
    QTest::newRow("no mapping") << QStringLiteral("A") << true << false << false;
}

void RealLifeVideoTest::validityNeedsNameVideoAndMapping()
{
    QFETCH(QString, name);
    QFETCH(bool, withVideo);
    QFETCH(bool, withMapping);
    QFETCH(bool, valid);
    RideInformation info;
    info.name = name;
    std::vector<VideoInformation> videos;
    if (withVideo)
        videos.push_back(VideoInformation::fromUrl(QUrl("https://cdn.invalid/a.mp4")));
    std::vector<DistanceMappingEntry> mapping;
    if (withMapping)
        mapping.emplace_back(0.0, 0, 1.0);
    // The profile is empty in all rows, the valid one included: a length of 0 does not make a
    // route invalid.
    QCOMPARE(RealLifeVideo(info, videos, {}, mapping, Profile(), {}, {}, {}).isValid(), valid);
}

void RealLifeVideoTest::equality()
{
    // An invalid route equals nothing, not even its own copy or itself.
    const RealLifeVideo invalid;
    const RealLifeVideo invalidCopy = invalid;
    // As with NaN, == is false here even for one and the same object. Searching a list for an
    // invalid route by equality therefore finds nothing, and QCOMPARE on two of them would fail.
    QVERIFY(!(invalid == invalid));
    QVERIFY(invalid != invalidCopy);
    QVERIFY(invalid != RealLifeVideo());

    const RealLifeVideo route = validRoute();
    const RealLifeVideo copy = route;
    QVERIFY(route == copy);

    // Different data objects of local routes: the route file, its video's place, name,
    // description and ride type decide, nothing else (a video read again keeps its place).
    RideInformation otherId = route.information();
    // For a local route the id plays no part in equality, unlike for a web ride, where it decides.
    otherId.id = 99;
    const RealLifeVideo rebuilt = route.withInformation(otherId).withVideoInformations(
        {VideoInformation::fromUrlAndDetails(route.videoInformations().front().url(), 25.0, "hevc", 750, 4096)});
    QVERIFY(route == rebuilt);
    // Equality respects case although the sort order ignores it.
    QVERIFY(route != validRoute("alp"));
    QVERIFY(route != validRoute("Alp", "Another"));
    QVERIFY(route != validRoute("Alp", "A climb", RideTypeGpx));
    RideInformation otherFile = route.information();
    otherFile.sourceFile = QStringLiteral("alp-2.rlv");
    QVERIFY(route != route.withInformation(otherFile));
    // A file of the same name in another folder: its video lies elsewhere.
    const auto inFolder = [&route](const QString& folder) {
        return route.withVideoInformations({VideoInformation::fromUrl(QUrl::fromLocalFile(folder + "/alp.avi"))});
    };
    QVERIFY(inFolder("/rides") == inFolder("/rides"));
    QVERIFY(inFolder("/rides") != inFolder("/more rides"));
    QVERIFY(route != invalid);
}

void RealLifeVideoTest::webRidesOfOneNameAreTwoRides_data()
{
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("secondId");
    QTest::addColumn<bool>("equal");
    QTest::newRow("two rides of the catalogue") << 14 << 15 << false;
    QTest::newRow("one ride read again") << 14 << 14 << true;
}

void RealLifeVideoTest::webRidesOfOneNameAreTwoRides()
{
    QFETCH(int, firstId);
    QFETCH(int, secondId);
    QFETCH(bool, equal);
    // One title, no description: what tells two catalogue rides apart is their id.
    const auto webRide = [](int id) {
        RideInformation information = validRoute("Alpe d'Huez", QString(), RideTypeWeb).information();
        information.id = id;
        return validRoute().withInformation(information);
    };
    const RealLifeVideo first = webRide(firstId);
    const RealLifeVideo second = webRide(secondId);
    QCOMPARE(first == second, equal);
    QCOMPARE(first != second, !equal);
    QVERIFY(first == first);
}

void RealLifeVideoTest::orderIgnoresCase()
{
    // By plain character codes 'B' (66) comes before 'a' (97) and the order would be reversed.
    QVERIFY(validRoute("alpe") < validRoute("Brocken"));
    QVERIFY(!(validRoute("Brocken") < validRoute("alpe")));
    // Neither of the two is less than the other, yet they are not equal by ==. A std::set or
    // std::map ordered by < would take them for one key.
    QVERIFY(!(validRoute("ALPE") < validRoute("alpe")));
    QVERIFY(!(validRoute("alpe") < validRoute("ALPE")));
}

void RealLifeVideoTest::flagsAreSharedByEveryCopy()
{
    RealLifeVideo route = validRoute();
    const RealLifeVideo copy = route;
    // Taken before the flags are set, so its own data starts with all three false and must stay
    // that way.
    const RealLifeVideo separate = route.withInformation(route.information());

    route.setFavorite(true);
    route.setAlreadyCompleted(true);
    route.setScheduled(true);
    QVERIFY(copy.isFavorite());
    QVERIFY(copy.alreadyCompleted());
    QVERIFY(copy.scheduled());
    QVERIFY(!separate.isFavorite());
    QVERIFY(!separate.alreadyCompleted());
    QVERIFY(!separate.scheduled());

    // The copy is const and offers no setters, but a writable copy of it still refers to the same
    // data, so the write below reaches the first route as well.
    RealLifeVideo copyToWrite = copy;
    copyToWrite.setFavorite(false);
    QVERIFY(!route.isFavorite());

    // The route's information carries the flags as they are now, not as the route was built.
    QVERIFY(!copy.information().isFavorite);
    QVERIFY(copy.information().alreadyCompleted);
    QVERIFY(copy.information().scheduled);
    // information() gives a snapshot: editing it leaves the route alone. At this point it holds
    // favourite false, completed true and scheduled true; with two of them flipped, the rebuilt
    // route must start with true, true and false, while the first route keeps its values.
    RideInformation flagged = route.information();
    flagged.isFavorite = true;
    flagged.scheduled = false;
    const RealLifeVideo rebuilt = route.withInformation(flagged);
    QVERIFY(rebuilt.isFavorite());
    QVERIFY(!rebuilt.scheduled());
    QVERIFY(rebuilt.alreadyCompleted());
    QVERIFY(!route.isFavorite());
    QVERIFY(route.scheduled());
}

void RealLifeVideoTest::withOperationsMakeSeparateRoutes()
{
    RealLifeVideo route = routeWith({DistanceMappingEntry(0.0, 0, 1.0)}, 1000.0,
                                    {GeoPosition(0.0, 90.0, QGeoCoordinate(47.0, 8.0))});
    const RealLifeVideo withTrack = route.withTrack(
        {GeoPosition(0.0, 0.0, QGeoCoordinate(48.0, 9.0)), GeoPosition(100.0, 0.0, QGeoCoordinate(48.001, 9.0))}, {});
    QCOMPARE(withTrack.track().size(), std::size_t(2));
    QCOMPARE(route.track().size(), std::size_t(1));
    // An empty section list keeps the sections the route had.
    QCOMPARE(withTrack.roadSurfaceSections(), route.roadSurfaceSections());

    const std::vector<RoadSurfaceSection> gravel = {
        RoadSurfaceSection(0.0, RoadSurface::GRAVEL, velorin::model::crr(0.025), 15.0)};
    QCOMPARE(route.withTrack({}, gravel).roadSurfaceSections(), gravel);
    // The two arguments treat empty lists differently: an empty track replaces the old one,
    // whereas an empty section list means no change.
    QCOMPARE(route.withTrack({}, gravel).track().size(), std::size_t(0));

    // Added after withTrack was made. The course list belongs to the data object, so the addition
    // must not show up in the derived route.
    route.addCourse(Course::localCustom("mine", 1.0, 2.0));
    QVERIFY(!withTrack.hasCourse(Course::localCustom("mine", 1.0, 2.0)));

    const RealLifeVideo withVideos = route.withVideoInformations({});
    QVERIFY(!withVideos.isValid());
    QVERIFY(route.isValid());
}

void RealLifeVideoTest::courseListStaysSortedAndShared()
{
    RealLifeVideo route = validRoute();
    const RealLifeVideo copy = route;
    // Added out of order on purpose: resume, b, Whole, a must end up as Whole, a, b, resume. The
    // checks read the list through the copy, which proves that it is shared as well as sorted.
    route.addCourse(Course::resumeUnfinishedRide(500.0, 1000.0));
    route.addCourse(Course::part("b", 300.0, 400.0));
    route.addCourse(Course::named("Whole", 1000.0));
    route.addCourse(Course::part("a", 100.0, 200.0));

    QCOMPARE(copy.courses().size(), std::size_t(4));
    QCOMPARE(copy.courses()[0].type(), 1);
    QCOMPARE(copy.courses()[1].name(), QStringLiteral("a"));
    QCOMPARE(copy.courses()[2].name(), QStringLiteral("b"));
    QVERIFY(copy.courses()[3].isResume());

    // Setting replaces the resume course already there, so the count stays at 4 and the start
    // moves from 500 to 700. The check by back() relies on resume courses sorting last.
    route.setResumeCourse(Course::resumeUnfinishedRide(700.0, 1000.0));
    QCOMPARE(copy.courses().size(), std::size_t(4));
    QCOMPARE(copy.courses().back().startDistance(), 700.0);

    route.removeCourse(Course::part("b", 300.0, 400.0));
    QVERIFY(!copy.hasCourse(Course::part("b", 300.0, 400.0)));
    // Removing a course that is not in the list does nothing: 4 courses less "b" leave 3.
    route.removeCourse(Course::part("nothing", 1.0, 2.0));
    QCOMPARE(copy.courses().size(), std::size_t(3));

    // A damaged route file's course without a start or an end is still found and removed.
    const Course unknownStart = Course::part("damaged", qQNaN(), 400.0);
    const Course unknownEnd = Course::part("open", 100.0, qQNaN());
    route.addCourse(unknownStart);
    route.addCourse(unknownEnd);
    QVERIFY(copy.hasCourse(unknownStart));
    QVERIFY(copy.hasCourse(unknownEnd));
    route.removeCourse(unknownStart);
    route.removeCourse(unknownEnd);
    QVERIFY(!copy.hasCourse(unknownStart));
    QVERIFY(!copy.hasCourse(unknownEnd));
    QCOMPARE(copy.courses().size(), std::size_t(3));

    // Every resume course goes, also one that slipped in beside the one set; the rest stays.
    route.addCourse(Course::resumeUnfinishedRide(800.0, 1000.0));
    route.removeResumeCourses();
    const std::vector<Course> left = copy.courses();
    QCOMPARE(left.size(), std::size_t(2));
    QVERIFY(std::none_of(left.begin(), left.end(), [](const Course& c) { return c.isResume(); }));
    QCOMPARE(left[1].name(), QStringLiteral("a"));
}

void RealLifeVideoTest::webCustomCoursesReplaceOnlyWebCourses()
{
    RealLifeVideo route = validRoute();
    route.addCourse(Course::localCustom("local", 10.0, 20.0));
    route.addCourse(Course::webCustom(1, "old", 5.0, 6.0, true));

    const Course kept = Course::webCustom(2, "kept", 30.0, 40.0, true);
    // The list names one course twice, and the duplicate must be dropped: one local course plus
    // "new" and "kept" make 3.
    route.setWebCustomCourses({kept, Course::webCustom(3, "new", 1.0, 2.0, false), kept});

    QCOMPARE(route.courses().size(), std::size_t(3));
    QVERIFY(route.hasCourse(Course::localCustom("local", 10.0, 20.0)));
    QVERIFY(!route.hasCourse(Course::webCustom(1, "old", 5.0, 6.0, true)));
    // The local course starts at 10 and still comes before "new" at 1, so the kind of course
    // outranks the start. Within the web courses the start decides, not the name, or "kept" would
    // come first.
    QCOMPARE(route.courses()[1].name(), QStringLiteral("new"));
    QCOMPARE(route.courses()[2].name(), QStringLiteral("kept"));
}

void RealLifeVideoTest::frameForDistance_data()
{
    QTest::addColumn<double>("totalDistance");
    QTest::addColumn<double>("distance");
    QTest::addColumn<qint64>("frame");
    QTest::addColumn<double>("metresPerFrame");
    QTest::newRow("first entry") << 1000.0 << 50.0 << qint64(100) << 0.5;
    // The frame is the entry's frame plus the metres since the entry divided by its metres per
    // frame: 200 + (150 - 100) / 0.25 = 400.
    QTest::newRow("second entry") << 1000.0 << 150.0 << qint64(400) << 0.25;
    // 50.3 / 0.5 = 100.6, which is cut to 100, not rounded to 101.
    QTest::newRow("truncated toward zero") << 1000.0 << 50.3 << qint64(100) << 0.5;
    // An entry takes effect only past its own distance. Both entries give frame 200 at 100 m, so
    // the 0.5 is what shows that the first one was used.
    QTest::newRow("on the second entry") << 1000.0 << 100.0 << qint64(200) << 0.5;
    // The distance is first limited to the length of 120: 200 + 20 / 0.25 = 280. Without the limit
    // it would be 400.
    QTest::newRow("beyond the total") << 120.0 << 150.0 << qint64(280) << 0.25;
    // Limited to 0 at the lower end; otherwise -20 / 0.5 would give frame -40.
    QTest::newRow("negative") << 1000.0 << -20.0 << qint64(0) << 0.5;
}

void RealLifeVideoTest::frameForDistance()
{
    QFETCH(double, totalDistance);
    QFETCH(double, distance);
    QFETCH(qint64, frame);
    QFETCH(double, metresPerFrame);
    const RealLifeVideo route =
        routeWith({DistanceMappingEntry(0.0, 0, 0.5), DistanceMappingEntry(100.0, 200, 0.25)}, totalDistance);
    QCOMPARE(route.frameForDistance(distance), frame);
    QCOMPARE(route.metresPerFrameAt(distance), metresPerFrame);
}

void RealLifeVideoTest::zeroMetresPerFrameHoldsTheFrame()
{
    const RealLifeVideo route = routeWith(
        {DistanceMappingEntry(0.0, 10, 0.5), DistanceMappingEntry(100.0, 500, 0.0), DistanceMappingEntry(200.0, 600, 0.5)},
        1000.0);
    // Just past the boundary, since at exactly 100 the first entry still applies and would give 10
    // + 100 / 0.5 = 210. From here the zero entry must hold its frame 500 instead of dividing by
    // zero.
    QCOMPARE(route.frameForDistance(100.0 + 1e-9), std::int64_t(500));
    QCOMPARE(route.frameForDistance(199.0), std::int64_t(500));
    // The video moves on with the next entry: 600 + 10 / 0.5 = 620.
    QCOMPARE(route.frameForDistance(210.0), std::int64_t(620));
    QCOMPARE(route.mappingEntryAt(150.0), DistanceMappingEntry(100.0, 500, 0.0));
}

void RealLifeVideoTest::frameBeyondAnyIntegerIsTheLargestFrame()
{
    // A route file may give a tiny metres-per-frame; the frame must not wrap to a negative.
    const RealLifeVideo route =
        routeWith({DistanceMappingEntry(0.0, 0, 1e-300), DistanceMappingEntry(100.0, 200, 0.5)}, 1000.0);
    QCOMPARE(route.frameForDistance(0.0), std::int64_t(0));
    // 50 / 1e-300 is 5e301, far beyond a 64-bit integer. C++ leaves converting such a double
    // undefined, so the value has to be limited before the conversion.
    QCOMPARE(route.frameForDistance(50.0), std::numeric_limits<std::int64_t>::max());
    QCOMPARE(route.frameForDistance(150.0), std::int64_t(300));
}

void RealLifeVideoTest::emptyMappingGivesFrameZero()
{
    const RealLifeVideo route = routeWith({}, 1000.0);
    QCOMPARE(route.mappingEntryAt(50.0), DistanceMappingEntry(0.0, 0, 0.0));
    QCOMPARE(route.frameForDistance(50.0), std::int64_t(0));
    QCOMPARE(route.metresPerFrameAt(50.0), 0.0);
}

void RealLifeVideoTest::geoPositionAlongTheTrack()
{
    const QGeoCoordinate first(47.0, 8.0, 500.0);
    const QGeoCoordinate second(47.002, 8.001, 510.0);
    const RealLifeVideo route = routeWith({DistanceMappingEntry(0.0, 0, 1.0)}, 1000.0,
                                          {GeoPosition(0.0, -1.0, first), GeoPosition(100.0, -1.0, second)});
    const GeoPosition middle = route.geoPositionAt(50.0);
    QCOMPARE(middle.distance(), 50.0);
    QCOMPARE(middle.latitude(), 47.001);
    QCOMPARE(middle.longitude(), 8.0005);
    // Both points have an altitude, 500 and 510, yet none is interpolated: a position between
    // points reports NaN. altitudeAt() reads the profile instead.
    QVERIFY(qIsNaN(middle.altitude()));
    QCOMPARE(middle.bearing(), first.azimuthTo(second));

    // The track may end before the route does. Past its last point that point comes back
    // unchanged, with its own distance of 100 instead of 150 and its missing bearing (-1) not
    // filled in.
    const GeoPosition beyond = route.geoPositionAt(150.0);
    QCOMPARE(beyond.distance(), 100.0);
    QCOMPARE(beyond.coordinate(), second);
    QCOMPARE(beyond.bearing(), -1.0);
}

void RealLifeVideoTest::geoPositionUsesTheNextBearing()
{
    // The bearing of the next point is taken from its own field, or, when it has none, from
    // the azimuth toward the point after it.
    const std::vector<GeoPosition> withBearings = {GeoPosition(0.0, 350.0, QGeoCoordinate(47.0, 8.0)),
                                                   GeoPosition(100.0, 10.0, QGeoCoordinate(47.001, 8.0)),
                                                   GeoPosition(200.0, 10.0, QGeoCoordinate(47.002, 8.0))};
    const RealLifeVideo route = routeWith({DistanceMappingEntry(0.0, 0, 1.0)}, 1000.0, withBearings);
    // The bearing turns the short way through north: from 350 to 10 is +20 degrees, so a quarter
    // of the way gives 355. Plain interpolation would give 265.
    QCOMPARE(route.geoPositionAt(25.0).bearing(), 355.0);
    // 350 + 0.75 * 20 = 365, which has to be brought back below 360, to 5.
    QCOMPARE(route.geoPositionAt(75.0).bearing(), 5.0);

    const QGeoCoordinate a(47.0, 8.0), b(47.001, 8.0), c(47.001, 8.001);
    const RealLifeVideo noBearings = routeWith({DistanceMappingEntry(0.0, 0, 1.0)}, 1000.0,
                                               {GeoPosition(0.0, -1.0, a), GeoPosition(100.0, -1.0, b),
                                                GeoPosition(200.0, -1.0, c)});
    const double from = a.azimuthTo(b);
    const double to = b.azimuthTo(c);
    // The path turns from north to roughly east, less than half a circle and without crossing
    // north, so the plain formula is enough for the expected value.
    QCOMPARE(noBearings.geoPositionAt(50.0).bearing(), from + (to - from) * 0.5);
    // On the last stretch no bearing follows, so the bearing stays the first point's.
    QCOMPARE(noBearings.geoPositionAt(150.0).bearing(), b.azimuthTo(c));
}

void RealLifeVideoTest::has4kVideo_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("uhd");
    QTest::newRow("3840") << 3840 << true;
    QTest::newRow("3839") << 3839 << false;
    QTest::newRow("unknown") << -1 << false;
}

void RealLifeVideoTest::has4kVideo()
{
    QFETCH(int, resolution);
    QFETCH(bool, uhd);
    const RealLifeVideo route =
        validRoute().withVideoInformations({VideoInformation::fromVideoFile(1, resolution, "h264", 30.0, 1, 1, 100)});
    QCOMPARE(route.has4kVideo(), uhd);
}

void RealLifeVideoTest::videoInformationForUnknownIdIsDefault()
{
    const RealLifeVideo route = validRoute().withVideoInformations(
        {VideoInformation::fromVideoFile(4, 1280, "h264", 30.0, 1, 1, 100),
         VideoInformation::fromVideoFile(5, 1920, "h264", 30.0, 1, 1, 100)});
    // The match is the second of the two videos, so the lookup must go by id and not by position.
    QCOMPARE(route.videoInformationFor(5).resolution(), 1920);
    // An unknown id is no error: the caller gets a default object with id -1 and has to ask
    // isValid() before using it.
    QCOMPARE(route.videoInformationFor(6).videoFileId(), -1);
    QVERIFY(!route.videoInformationFor(6).isValid());
}

void RealLifeVideoTest::difficultyLevel_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("level");
    QTest::newRow("0") << 0 << 0;
    // A level includes its upper bound: 360 is still level 0 and 361 is level 1. A plain score /
    // 360 would move 360, 720, 1080 and 1440 up one level.
    QTest::newRow("360") << 360 << 0;
    QTest::newRow("361") << 361 << 1;
    QTest::newRow("720") << 720 << 1;
    QTest::newRow("1080") << 1080 << 2;
    QTest::newRow("1440") << 1440 << 3;
    QTest::newRow("1441") << 1441 << 4;
}

void RealLifeVideoTest::difficultyLevel()
{
    QFETCH(int, score);
    QFETCH(int, level);
    RideInformation info;
    info.difficulty = score;
    QCOMPARE(RealLifeVideo().withInformation(info).difficultyLevel(), level);
}

void RealLifeVideoTest::rideTypeNames()
{
    QCOMPARE(rideTypeFromName("Rouvy"), 3);
    // Names are matched with their case, and an unknown name gives 0, a number that has no name
    // itself. Turning an unknown name into a number and back therefore ends in an empty string.
    QCOMPARE(rideTypeFromName("rouvy"), 0);
    QCOMPARE(rideTypeFromName("GPX"), 4);
    QCOMPARE(rideTypeName(5), QStringLiteral("Velo Rin Web"));
    QCOMPARE(rideTypeName(2), QStringLiteral("Cycleops Virtual Training"));
    QCOMPARE(rideTypeName(6), QString());
    QCOMPARE(rideTypeName(-1), QString());
    QCOMPARE(rideTypeName(0), QString());
}

// The guiless variant creates a QCoreApplication, so the test runs without a display. The moc file
// has to be included after it because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(RealLifeVideoTest)
#include "tst_reallifevideo.moc"
