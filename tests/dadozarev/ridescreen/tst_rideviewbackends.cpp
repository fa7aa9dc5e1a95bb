/*
 * Tests the objects behind the ride screen: the factory that makes them, the control with its
 * timed banner and debug values, the route object and the rider's FTP. Values go in through
 * setters, some of them called on the abstract interface, and come out through getters, Qt
 * properties and change signals counted by a QSignalSpy. The counts matter as much as the values,
 * since some setters announce repeated values and others stay silent. The helpers route() and
 * rider() build the input, and each test makes its own objects, so the tests depend on no order.
 */
#include "dadozarev/ridescreen/debugitemobject.h"
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/rideviewbackendfactory.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "dadozarev/ridescreen/userwrapper.h"
#include "services/userprofile.h"

#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using velorin::config::UserSimulationSettings;
using velorin::dadozarev::DebugItemObject;
using velorin::dadozarev::RaceCompetitors;
using velorin::dadozarev::RideGuiControl;
using velorin::dadozarev::RideViewBackendFactory;
using velorin::dadozarev::RideWrapper;
using velorin::dadozarev::UserWrapper;
using velorin::model::Course;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::ride::WorkoutIntervalListModel;
using velorin::services::ApiUserProfile;
using velorin::services::FullUserProfile;
using velorin::services::SavedUserProfile;

namespace {

const QGeoCoordinate start(46.0, 7.0);

// A 2000 m route whose figures agree: a slope of 1.0 over 2000 m adds 20 m, taking the height from
// 500 to 520. Without a track it still has its profile but no coordinates. The courses may be
// empty too, so a test can leave out either.
RealLifeVideo route(int rideType, std::vector<Course> courses, bool withTrack)
{
    std::vector<GeoPosition> track;
    if (withTrack)
        track = {GeoPosition(0.0, 90.0, start), GeoPosition(2000.0, 90.0, start.atDistanceAndAzimuth(2000.0, 90.0))};
    const Profile profile(1, {ProfileEntry(0.0, 1.0, 500.0), ProfileEntry(2000.0, 0.0, 520.0)});
    return RealLifeVideo(RideInformation(QStringLiteral("col.rlv"), QStringLiteral("Col"), QString(), rideType),
                         {VideoInformation::fromUrl(QUrl::fromLocalFile(QStringLiteral("/videos/col.mp4")))},
                         std::move(courses), {DistanceMappingEntry(0.0, 0, 0.5)}, profile, {}, track, {});
}

// Keeps two FTP figures apart, the account's and the rider's own, with a switch between them, so
// that a test can tell which one was used.
FullUserProfile rider(int accountFtp, bool ownFtpOn, int ownFtp)
{
    const ApiUserProfile account(12, QStringLiteral("rider"), {}, true, false, {}, 1, accountFtp, 0, false, 0, true);
    const SavedUserProfile saved(QStringLiteral("r@example.org"), QStringLiteral("sub"), QString(), QImage(),
                                 UserSimulationSettings().withUseUserSuppliedFtp(ownFtpOn).withUserSuppliedFtp(ownFtp));
    return FullUserProfile(account, saved);
}

} // namespace

class RideViewBackendsTest : public QObject {
    Q_OBJECT

private slots:
    void factoryMakesThePagesBackends();
    void controlTimesItsBannersOnTheFactorysClock();
    void debugValuesAnnounceTextsAlwaysAndFiguresOnChange();
    void routeStartsAtItsBeginningOnItsFirstCourse();
    void routeWithoutTrackOrCourses();
    void freshRideHasNoWorkoutAndFacesNorth();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // renaming one means renaming both.
    void positionFollowsTheDistance_data();
    void positionFollowsTheDistance();
    void bearingChangesBeyondRoundingOnly();
    void workoutReplacesTheIntervalModel_data();
    void workoutReplacesTheIntervalModel();
    void riderFtp_data();
    void riderFtp();
};

void RideViewBackendsTest::factoryMakesThePagesBackends()
{
    velorin::test::TempEnvironment environment;
    VelorinSettings settings;
    const RideViewBackendFactory factory;
    const std::unique_ptr<velorin::ride::RideViewControl> control = factory.createControl(settings);
    QVERIFY(qobject_cast<RideGuiControl*>(control.get()));
    // The debug values are the control's own object, the one the scene reads.
    QCOMPARE(control->debugValues(), control->property("debugItemObject").value<DebugItemObject*>());
    // As a child of the control the debug object dies with it; a caller must neither delete it nor
    // keep it longer.
    QCOMPARE(control->debugValues()->parent(), control.get());
    QVERIFY(qobject_cast<RideWrapper*>(factory.createRoute().get()));
    QVERIFY(qobject_cast<RaceCompetitors*>(factory.createRace().get()));

    QObject view;
    const FullUserProfile profile = rider(230, false, 0);
    QObject* user = factory.createUser(&profile, &view);
    QCOMPARE(user->parent(), &view);
    QCOMPARE(user->property("ftp").toInt(), 230);
    QObject* nobody = factory.createUser(nullptr, &view);
    // With no profile the user falls back on the FTP of a default FullUserProfile.
    QCOMPARE(nobody->property("ftp").toInt(), FullUserProfile().ftp());
}

// The ride screen's banners keep the time of the program's clock, the one the factory is
// given, not the system's.
void RideViewBackendsTest::controlTimesItsBannersOnTheFactorysClock()
{
    velorin::test::TempEnvironment environment;
    VelorinSettings settings;
    velorin::test::ManualClock clock;
    const RideViewBackendFactory factory(clock);
    const std::unique_ptr<velorin::ride::RideViewControl> made = factory.createControl(settings);
    auto* control = qobject_cast<RideGuiControl*>(made.get());
    QVERIFY(control);
    // Shown for 2000 ms: at 1999 the text still stands, at exactly 2000 it is gone, so the end of
    // the span is not part of it. Nothing waits here, only the manual clock moves.
    control->showTopMessage(QStringLiteral("Map size: Medium"), 2000);
    clock.advanceMs(1999);
    QCOMPARE(control->topMessageText(), QStringLiteral("Map size: Medium"));
    clock.advanceMs(1);
    QCOMPARE(control->topMessageText(), QString());
}

void RideViewBackendsTest::debugValuesAnnounceTextsAlwaysAndFiguresOnChange()
{
    DebugItemObject debug;
    QCOMPARE(debug.codec(), QStringLiteral("unknown 1920x1080"));
    QCOMPARE(debug.roadSurface(), QStringLiteral("UNKNOWN"));
    velorin::ride::RideViewDebugValues& face = debug;
    QSignalSpy codec(&debug, &DebugItemObject::codecChanged);
    QSignalSpy server(&debug, &DebugItemObject::serverNameChanged);
    QSignalSpy buffer(&debug, &DebugItemObject::downloadBufferChanged);
    QSignalSpy rate(&debug, &DebugItemObject::frameRateChanged);
    QSignalSpy surface(&debug, &DebugItemObject::roadSurfaceChanged);
    // The second round repeats the same values. The codec and the server name are announced both
    // times, giving 2, while the buffer, the frame rate and also the road surface, though a text,
    // are announced only when they differ, giving 1.
    for (int i = 0; i < 2; ++i) {
        face.setCodec(QStringLiteral("h264 3840x2160"));
        face.setServerName(QStringLiteral("eu-1"));
        face.setDownloadBuffer(80);
        face.setFrameRate(30);
        face.setRoadSurface(QStringLiteral("GRAVEL"));
    }
    QCOMPARE(codec.size(), 2);
    QCOMPARE(server.size(), 2);
    QCOMPARE(buffer.size(), 1);
    QCOMPARE(rate.size(), 1);
    QCOMPARE(surface.size(), 1);
    QCOMPARE(debug.downloadBuffer(), 80);
    QCOMPARE(debug.property("serverName").toString(), QStringLiteral("eu-1"));
}

void RideViewBackendsTest::routeStartsAtItsBeginningOnItsFirstCourse()
{
    RideWrapper wrapper;
    QCOMPARE(wrapper.course().id(), -1);
    QVERIFY(!wrapper.riderPosition().isValid());
    QSignalSpy web(&wrapper, &RideWrapper::isWebRideChanged);
    QSignalSpy course(&wrapper, &RideWrapper::courseChanged);
    velorin::ride::RideViewRoute& face = wrapper;
    face.setRlv(route(RideTypeWeb, {Course::named(QStringLiteral("Whole"), 2000.0),
                                    Course::part(QStringLiteral("Climb"), 500.0, 2000.0)},
                      true));
    QVERIFY(wrapper.isWebRide());
    QCOMPARE(web.last().at(0).toBool(), true);
    QVERIFY(wrapper.trackAvailable());
    // setRlv alone puts the rider at the start; no setDistance has been called.
    QCOMPARE(wrapper.riderPosition(), start);
    QCOMPARE(wrapper.course().name(), QStringLiteral("Whole"));
    QCOMPARE(wrapper.getCoordinates().size(), 2);
    QCOMPARE(wrapper.getCoordinates().at(1).value<QGeoCoordinate>(), start.atDistanceAndAzimuth(2000.0, 90.0));

    const Course climb = Course::part(QStringLiteral("Climb"), 500.0, 2000.0);
    face.setCourse(climb);
    face.setCourse(climb);
    // Three announcements: one when setRlv picked the first course, Whole, and one for each of the
    // two setCourse calls, although the second changes nothing.
    QCOMPARE(course.size(), 3);
    QCOMPARE(wrapper.course().startDistance(), 500.0);
    QSignalSpy loop(&wrapper, &RideWrapper::loopRideChanged);
    face.setLoopRide(true);
    face.setLoopRide(true);
    QCOMPARE(loop.size(), 2);
    QVERIFY(wrapper.loopRide());
}

void RideViewBackendsTest::routeWithoutTrackOrCourses()
{
    RideWrapper wrapper;
    const Course chosen = Course::part(QStringLiteral("Mine"), 100.0, 900.0);
    // Chosen before the route arrives. A route with courses makes its first one current, but this
    // one has none, so the choice must survive setRlv.
    wrapper.setCourse(chosen);
    wrapper.setRlv(route(RideTypeTacx, {}, false));
    QVERIFY(!wrapper.isWebRide());
    QVERIFY(!wrapper.trackAvailable());
    QVERIFY(wrapper.getCoordinates().isEmpty());
    QCOMPARE(wrapper.course().name(), QStringLiteral("Mine"));
}

void RideViewBackendsTest::freshRideHasNoWorkoutAndFacesNorth()
{
    RideWrapper wrapper;
    QVERIFY(!wrapper.property("workoutAvailable").toBool());
    QCOMPARE(wrapper.property("riderBearing").toDouble(), 0.0);
    QVERIFY(!wrapper.property("riderPosition").value<QGeoCoordinate>().isValid());
    QVERIFY(!wrapper.rlv().isValid());
    auto* intervals = wrapper.property("workoutIntervalModel").value<WorkoutIntervalListModel*>();
    QVERIFY(intervals);
    QCOMPARE(intervals->parent(), &wrapper);
    QCOMPARE(intervals->rowCount(), 0);
}

void RideViewBackendsTest::positionFollowsTheDistance_data()
{
    QTest::addColumn<QList<double>>("distances");
    QTest::addColumn<QList<bool>>("moved");
    QTest::newRow("once per metre") << QList<double>{0.5, 1.4, 1.6} << QList<bool>{true, false, true};
    QTest::newRow("exactly one metre is not beyond") << QList<double>{-0.1, 0.0, 0.01, 1.01, 1.02}
                                                     << QList<bool>{false, false, true, false, true};
    // After 1500 the short distances of a new lap are silent, and so is 1500.5; 1501.5 is the
    // first one more than a metre past 1500.
    QTest::newRow("a new lap waits for the furthest distance")
        << QList<double>{1500.0, 20.0, 900.0, 1500.5, 1501.5} << QList<bool>{true, false, false, false, true};
}

void RideViewBackendsTest::positionFollowsTheDistance()
{
    QFETCH(QList<double>, distances);
    QFETCH(QList<bool>, moved);
    const RealLifeVideo rlv = route(RideTypeWeb, {}, true);
    RideWrapper wrapper;
    wrapper.setRlv(rlv);
    QSignalSpy position(&wrapper, &RideWrapper::riderPositionChanged);
    QGeoCoordinate expected = start;
    int moves = 0;
    for (int i = 0; i < distances.size(); ++i) {
        wrapper.setDistance(distances.at(i));
        if (moved.at(i)) {
            expected = rlv.geoPositionAt(distances.at(i)).coordinate();
            ++moves;
        }
        // Checked after each step, silent ones too: between announcements riderPosition must keep
        // the last announced place and not follow the distance unannounced.
        QCOMPARE(position.size(), moves);
        QCOMPARE(wrapper.riderPosition(), expected);
    }
}

void RideViewBackendsTest::bearingChangesBeyondRoundingOnly()
{
    // East, then east again but for the last digits, then turning south.
    const QGeoCoordinate bend = start.atDistanceAndAzimuth(1000.0, 90.0);
    // 1e-13 is large enough to make a different double near 90, yet far below the relative
    // tolerance of about 1e-12 in qFuzzyCompare. A plain != would see a change here, a fuzzy
    // comparison does not.
    const RealLifeVideo rlv = route(RideTypeWeb, {}, true)
                                  .withTrack({GeoPosition(0.0, 90.0, start), GeoPosition(1000.0, 90.0 + 1e-13, bend),
                                              GeoPosition(2000.0, 180.0, bend.atDistanceAndAzimuth(1000.0, 180.0)),
                                              GeoPosition(3000.0, 180.0, bend.atDistanceAndAzimuth(2000.0, 180.0))},
                                             {});
    RideWrapper wrapper;
    wrapper.setRlv(rlv);
    QCOMPARE(wrapper.riderBearing(), 0.0);   // the start leaves the bearing alone
    QSignalSpy bearing(&wrapper, &RideWrapper::riderBearingChanged);
    wrapper.setDistance(100.0);
    QCOMPARE(bearing.size(), 1);
    QCOMPARE(wrapper.riderBearing(), 90.0);
    wrapper.setDistance(999.0);
    // The signal count is the telling check: QCOMPARE compares doubles fuzzily itself and would
    // accept the tiny difference.
    QCOMPARE(bearing.size(), 1);
    QCOMPARE(wrapper.riderBearing(), 90.0);
    wrapper.setDistance(1500.0);
    QCOMPARE(bearing.size(), 2);
    QCOMPARE(bearing.last().at(0).toDouble(), rlv.geoPositionAt(1500.0).bearing());
    QVERIFY(wrapper.riderBearing() > 90.5);
}

void RideViewBackendsTest::workoutReplacesTheIntervalModel_data()
{
    QTest::addColumn<Workout>("workout");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << Workout() << false << 0;
    QTest::newRow("two intervals")
        << Workout::ownWorkout(QStringLiteral("Steady"), {}, {}, {},
                               {Interval::steadyPower(60, 200, 0, 0), Interval::slopeInterval(30, 4.0, 0)})
        << true << 2;
}

void RideViewBackendsTest::workoutReplacesTheIntervalModel()
{
    QFETCH(Workout, workout);
    RideWrapper wrapper;
    // A QPointer turns null when its object is deleted, which shows below when the old model goes.
    const QPointer<WorkoutIntervalListModel> old = wrapper.workoutIntervalModel();
    QSignalSpy available(&wrapper, &RideWrapper::workoutAvailableChanged);
    QSignalSpy model(&wrapper, &RideWrapper::workoutIntervalModelChanged);
    wrapper.setWorkout(workout);
    // Announced once even in the empty row, where availability stays false.
    QCOMPARE(available.size(), 1);
    QCOMPARE(model.size(), 1);
    QTEST(wrapper.workoutAvailable(), "available");
    WorkoutIntervalListModel* intervals = wrapper.workoutIntervalModel();
    // The old model is still alive, so the new one cannot have taken its address and the
    // comparison means what it says.
    QVERIFY(intervals != old);
    QCOMPARE(intervals->parent(), &wrapper);
    QTEST(intervals->rowCount(), "rows");
    QCOMPARE(intervals->workout().intervals().size(), workout.intervals().size());
    // A page still holding the old model has until the next turn of the event loop.
    QVERIFY(old);
    // Deferred deletes are asked for by type because a plain sendPostedEvents at this loop level
    // would leave them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
}

void RideViewBackendsTest::riderFtp_data()
{
    QTest::addColumn<bool>("ownFtpOn");
    QTest::addColumn<int>("ftp");
    QTest::newRow("own FTP on") << true << 250;
    QTest::newRow("own FTP off") << false << 220;
}

void RideViewBackendsTest::riderFtp()
{
    QFETCH(bool, ownFtpOn);
    // The own figure is 250 in both rows and the account's 220, so only the switch can explain the
    // different results.
    const UserWrapper user(rider(220, ownFtpOn, 250), nullptr);
    QTEST(user.property("ftp").toInt(), "ftp");
}

QTEST_GUILESS_MAIN(RideViewBackendsTest)
#include "tst_rideviewbackends.moc"
