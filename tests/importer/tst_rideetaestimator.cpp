/*
 * Checks ride time estimates against a plain second-by-second reference ride, then checks how the
 * rider's profile, the memo and the background replies feed into them. The static estimate
 * functions are compared with referenceSeconds, which finds slope and rolling resistance by
 * scanning the route from its start. The later tests then use those static functions as the
 * yardstick for cachedEstimateSeconds and estimateAsync, which take power and weights from the
 * account handler. The init and cleanup slots build and drop the whole chain of settings, client,
 * handler and estimator around each test row, and setRider swaps in a profile without a sign-in.
 */
#include "importer/rideetaestimator.h"

#include "core/velorinsettings.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/generatedroute.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

using velorin::config::UserSimulationSettings;
using velorin::model::Course;
using velorin::network::VelorinApiClient;
using velorin::services::ApiUserProfile;
using velorin::services::CredentialStore;
using velorin::services::FullUserProfile;
using velorin::services::ProfileSettings;
using velorin::services::SavedUserProfile;
using velorin::services::VelorinAccountHandler;
using velorin::test::generatedRollingRoute;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::util::RideEtaEstimationReply;
using velorin::util::RideEtaEstimator;
using Parameters = RideEtaEstimator::RideTimeCalculationParameters;
using std::chrono::milliseconds;
using std::chrono::seconds;

// QTest keeps the values of a data row by meta type, so the column of Parameters below relies on
// this declaration. It has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Parameters)

namespace {

// Upper limit for a background estimate to arrive. The wait ends as soon as the signal is there,
// so a large value costs time only when a test fails.
constexpr int waitMs = 20000;

// The slope at a distance found by a plain scan, unlike the estimator's cursor lookups.
double scannedSlope(const RealLifeVideo& route, double distance)
{
    // Needs at least one entry, sorted by distance. A distance before the first entry gets the
    // first slope.
    const std::vector<ProfileEntry>& entries = route.profile().entries().entries();
    double slope = entries.front().slope;
    for (const ProfileEntry& entry : entries) {
        // An entry counts from its own distance on: with entries at 0 and 3000, a distance of
        // 2999.9 takes the first slope and exactly 3000 takes the second.
        if (entry.distance > distance)
            break;
        slope = entry.slope;
    }
    return slope;
}

velorin::model::crr scannedCrr(const RealLifeVideo& route, double distance)
{
    const std::vector<RoadSurfaceSection>& sections = route.roadSurfaceSections();
    // A route without surface sections rolls at 0.004 all the way; the "no road surfaces" row
    // holds the estimator to the same fallback.
    if (sections.empty())
        return velorin::model::crr(0.004);
    velorin::model::crr found = sections.front().rollingResistance;
    for (const RoadSurfaceSection& section : sections) {
        // Same rule as for the slope: a section starts at its startDistance inclusive and holds
        // until the next one begins.
        if (section.startDistance > distance)
            break;
        found = section.rollingResistance;
    }
    return found;
}

// The rider's ride second by second: how many seconds until the course's end is reached.
qint64 referenceSeconds(const RealLifeVideo& route, const Course& course, const Parameters& parameters, double power)
{
    // Counts whole steps, so the second in which the end is crossed counts in full, and a course
    // whose start is its end gives 0. There is no upper limit here, so call it just for rides that
    // are sure to finish.
    qint64 seconds = 0;
    double speed = 0.0;
    for (double distance = course.startDistance(); distance < course.endDistance(); ++seconds) {
        // One step of 1000 ms. Slope and rolling resistance are those at the start of the step,
        // and the speed reached is carried into the next one. Power under 25 W is raised to 25 W,
        // the floor that the estimator must share for the counts to match.
        const auto step = velorin::model::cyclingPhysicsStep(
            1000, speed, parameters.riderWeight + parameters.bikeWeight, std::max(25.0, power),
            scannedSlope(route, distance), scannedCrr(route, distance), route.bikeKind(), parameters.maximumSpeed);
        distance += step.distance;
        speed = step.speed;
    }
    return seconds;
}

RealLifeVideo flatRouteWithoutSurfaces(double length)
{
    // Two entries with slope 0 make a level profile that ends at the given length. The surface
    // list stays empty, which leads scannedCrr to its fallback value.
    RideInformation information(QStringLiteral("flat.vlrt"), QStringLiteral("Flat"), QString(), RideTypeGpx);
    return RealLifeVideo(information, {}, {}, {},
                         Profile(1, {ProfileEntry(0.0, 0.0, 10.0), ProfileEntry(length, 0.0, 10.0)}), {}, {}, {});
}

} // namespace

class RideEtaEstimatorTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void walkRidesTheCourseSecondBySecond_data();
    void walkRidesTheCourseSecondBySecond();
    void workoutPowerIsAskedEachSecondWithAFloor();
    void walkEndsAtTheLongestRide_data();
    void walkEndsAtTheLongestRide();
    void riderPowerAndWeights_data();
    void riderPowerAndWeights();
    void memoIsKeptUntilClearedOrSignedIn();
    void memoKeepsNamesakesApart();
    void aSignOutEmptiesTheMemo();
    void deletedReplyNeverEmits();

private:
    // Replaces the profile in the handler directly. The FTP travels in the API part, weights and
    // correction in the saved part. The memo is not emptied by this, which
    // memoIsKeptUntilClearedOrSignedIn depends on.
    void setRider(int ftp, const UserSimulationSettings& settings)
    {
        const ApiUserProfile api(42, QStringLiteral("Rider"), {}, true, false, {}, 1, ftp, 1, false, 3, false);
        const SavedUserProfile saved(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, settings);
        m_handler->replaceUserProfile(FullUserProfile(api, saved));
    }
    // Takes ownership of the reply and deletes it. The spy is attached after estimateAsync has
    // returned, so this works because finished arrives later, through the event loop. A reply that
    // does not finish in time gives -1 s.
    seconds asyncResult(RideEtaEstimationReply* reply)
    {
        QSignalSpy finished(reply, &RideEtaEstimationReply::finished);
        // The QTest macros leave the enclosing function with a bare return, which does not compile
        // in a function that returns a value. The lambda gives them a void function to leave;
        // after a failure the code below still runs.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitMs); }();
        // Letting the pool run dry and handling the pending events gives a second finished signal
        // the chance to show up before the count is compared with 1.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        const seconds result = finished.isEmpty() ? seconds(-1) : finished.first().first().value<seconds>();
        [&] {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(reply->estimate(), result);
        }();
        delete reply;
        return result;
    }

    // Declared in the order of dependence: later members hold references or pointers to earlier
    // ones. The cleanup slot resets them in the reverse order.
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<VelorinSettings> m_settings;
    std::unique_ptr<CredentialStore> m_credentials;
    std::unique_ptr<ProfileSettings> m_profiles;
    std::unique_ptr<VelorinApiClient> m_client;
    std::unique_ptr<VelorinAccountHandler> m_handler;
    std::unique_ptr<RideEtaEstimator> m_estimator;
};

void RideEtaEstimatorTest::init()
{
    // Comes first, so that the settings and the credential store's default folder are looked up
    // with the temporary environment in place.
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_clock = std::make_unique<ManualClock>();
    m_settings = std::make_unique<VelorinSettings>();
    m_credentials = std::make_unique<CredentialStore>(CredentialStore::defaultFolder());
    m_profiles = std::make_unique<ProfileSettings>(*m_credentials);
    // Client and handler need each other. The lambda reads m_handler when it is called, not when
    // it is made, so it must not be called before the next statement has filled m_handler.
    m_client = std::make_unique<VelorinApiClient>(
        false, *m_settings, [this]() -> const FullUserProfile& { return m_handler->userProfile(); }, nullptr,
        *m_clock, QStringLiteral("K3yForTest5Only9"));
    m_handler = std::make_unique<VelorinAccountHandler>(*m_client, *m_profiles, *m_settings,
                                                        velorin::services::SignInHandlerFactory{}, nullptr, *m_clock);
    m_estimator = std::make_unique<RideEtaEstimator>(m_handler.get());
}

void RideEtaEstimatorTest::cleanup()
{
    // Background estimates may still be running in the global pool, so they are waited for before
    // the objects they came from go away.
    QThreadPool::globalInstance()->waitForDone();
    m_estimator.reset();
    m_handler.reset();
    m_client.reset();
    m_profiles.reset();
    m_credentials.reset();
    m_settings.reset();
    m_clock.reset();
    m_environment.reset();
}

void RideEtaEstimatorTest::walkRidesTheCourseSecondBySecond_data()
{
    QTest::addColumn<RealLifeVideo>("route");
    QTest::addColumn<Course>("course");
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<double>("power");

    // Parameters are given as rider weight, bike weight and maximum speed.
    const RealLifeVideo rolling = generatedRollingRoute(12000.0);
    QTest::newRow("whole rolling route") << rolling << Course::part(0.0, 12000.0) << Parameters{75.0, 8.0, 25.0}
                                         << 230.0;
    // Starts at 3750, so the estimator has to find the right slope and surface in mid-route
    // instead of beginning with the first entries.
    QTest::newRow("course in the middle") << rolling << Course::part(3750.0, 8200.0) << Parameters{60.0, 7.0, 25.0}
                                          << 180.0;
    // Plenty of power against a low maximum speed, so that the limit shapes the ride.
    QTest::newRow("low speed limit") << rolling << Course::part(0.0, 5000.0) << Parameters{80.0, 9.0, 5.0} << 400.0;
    // 3 W is below the floor, so both walks ride this row at 25 W.
    QTest::newRow("below the power floor") << rolling << Course::part(0.0, 1500.0) << Parameters{80.0, 9.0, 25.0}
                                           << 3.0;
    QTest::newRow("mountain bike")
        << generatedRollingRoute(6000.0, QStringLiteral("MTB"), RideTypeWeb, 1) << Course::part(0.0, 6000.0)
        << Parameters{70.0, 12.0, 25.0} << 200.0;
    QTest::newRow("no road surfaces") << flatRouteWithoutSurfaces(3000.0) << Course::part(0.0, 3000.0)
                                      << Parameters{80.0, 9.0, 25.0} << 200.0;
}

void RideEtaEstimatorTest::walkRidesTheCourseSecondBySecond()
{
    QFETCH(RealLifeVideo, route);
    QFETCH(Course, course);
    QFETCH(Parameters, parameters);
    QFETCH(double, power);

    const seconds estimate = RideEtaEstimator::estimate(route, course, parameters, power);
    // Guards the comparison below: without it, two walks that both gave 0 would pass as equal.
    QVERIFY(estimate.count() > 0);
    // Both sides count whole one-second steps, so they have to match exactly, without a tolerance.
    QCOMPARE(estimate.count(), referenceSeconds(route, course, parameters, power));
    // A course that ends where it starts takes no time.
    QCOMPARE(RideEtaEstimator::estimate(route, Course::part(course.startDistance(), course.startDistance()),
                                        parameters, power),
             seconds(0));
}

void RideEtaEstimatorTest::workoutPowerIsAskedEachSecondWithAFloor()
{
    const RealLifeVideo route = generatedRollingRoute(4000.0);
    const Course course = Course::part(0.0, 4000.0);
    const Parameters parameters{75.0, 8.0, 25.0};

    std::vector<qint64> asked;
    // The callback records each time it is asked for and answers 0 W for the first minute, 250 W
    // afterwards.
    const seconds withRest = RideEtaEstimator::estimateWithPowerProfile(route, course, parameters, [&](milliseconds at) {
        asked.push_back(at.count());
        return at < milliseconds(60000) ? 0.0 : 250.0;
    });
    // One question per step: a ride of N seconds asks at 0, 1000 and so on up to (N - 1) * 1000
    // ms, without a gap or a repeat.
    QCOMPARE(qint64(asked.size()), withRest.count());
    for (std::size_t i = 0; i < asked.size(); ++i)
        QCOMPARE(asked[i], qint64(i) * 1000);
    // An interval at 0 W is ridden at 25 W.
    const seconds atFloor = RideEtaEstimator::estimateWithPowerProfile(
        route, course, parameters, [](milliseconds at) { return at < milliseconds(60000) ? 25.0 : 250.0; });
    QCOMPARE(withRest, atFloor);
    // A constant profile is the constant walk.
    QCOMPARE(RideEtaEstimator::estimateWithPowerProfile(route, course, parameters, [](milliseconds) { return 250.0; }),
             RideEtaEstimator::estimate(route, course, parameters, 250.0));
    // Shows that the first minute counted at all. If the callback's low answers were ignored, the
    // comparisons above could still hold.
    QVERIFY(withRest > RideEtaEstimator::estimate(route, course, parameters, 250.0));
}

void RideEtaEstimatorTest::walkEndsAtTheLongestRide_data()
{
    QTest::addColumn<RealLifeVideo>("route");
    QTest::addColumn<bool>("longest");
    // Staying under 48 hours over 100 km takes an average of just 0.58 m/s, so this row must end
    // by reaching the end of the course.
    QTest::newRow("a ride of some hours") << flatRouteWithoutSurfaces(100000.0) << false;
    // To finish within 48 hours this would take nearly 5800 m/s, so the limit must end the walk.
    QTest::newRow("10^9 m") << flatRouteWithoutSurfaces(1e9) << true;
    QTest::newRow("to the end of a double") << flatRouteWithoutSurfaces(1e308) << true;
    // As long as the first row's route, but with a slope of 1e6 at the start. Here it is the
    // slope, not the length, that brings the walk to the limit.
    RideInformation information(QStringLiteral("wall.vlrt"), QStringLiteral("Wall"), QString(), RideTypeGpx);
    QTest::newRow("a wall") << RealLifeVideo(information, {}, {}, {},
                                             Profile(1, {ProfileEntry(0.0, 1e6, 10.0), ProfileEntry(100000.0, 0.0, 10.0)}),
                                             {}, {}, {})
                            << true;
}

void RideEtaEstimatorTest::walkEndsAtTheLongestRide()
{
    QFETCH(RealLifeVideo, route);
    QFETCH(bool, longest);
    // The catalogue walks every route on the GUI thread: a damaged one of 10^9 m would take
    // ten million steps and more. Beyond 48 hours no filmed ride goes.
    const seconds longestRide = std::chrono::duration_cast<seconds>(std::chrono::hours(48));
    const Course course = Course::part(0.0, route.totalDistance());
    const Parameters parameters{80.0, 9.0, 25.0};
    QElapsedTimer timer;
    timer.start();
    const seconds estimate = RideEtaEstimator::estimate(route, course, parameters, 200.0);
    const seconds withWorkout =
        RideEtaEstimator::estimateWithPowerProfile(route, course, parameters, [](milliseconds) { return 200.0; });
    // The ten seconds cover both walks together, about 345600 steps at the most.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    // Both entry points must stop at the same limit, not just the one with constant power.
    QCOMPARE(withWorkout, estimate);
    // referenceSeconds has no limit of its own, so it is used only for the row that reaches the
    // end of its course.
    if (longest) {
        QCOMPARE(estimate, longestRide);
    } else {
        QVERIFY(estimate < longestRide);
        QCOMPARE(estimate.count(), referenceSeconds(route, course, parameters, 200.0));
    }
}

void RideEtaEstimatorTest::riderPowerAndWeights_data()
{
    QTest::addColumn<int>("ftp");
    QTest::addColumn<UserSimulationSettings>("settings");
    // For an FTP of 251 and a correction of 10 %: 251 raised gives 276.1, cut to 276, and 80 % of
    // that is 220.8 W.
    QTest::addColumn<double>("memoPower");
    // With the same rider, 80 % of 251 is 200.8, cut to 200; raised by 10 % it is 220 W.
    QTest::addColumn<double>("backgroundPower");
    QTest::addColumn<bool>("defaults");

    const UserSimulationSettings light = UserSimulationSettings().withUserWeight(62.0).withRoadBikeWeight(7.1);
    QTest::newRow("FTP 250, no correction") << 250 << light << 200.0 << 200.0 << false;
    // The memo path raises the FTP, cuts it to whole watts, then takes 80 %; the background path
    // is handed 80 % cut to whole watts and cuts again after raising it.
    QTest::newRow("FTP 251, 10 % correction") << 251 << light.withPowerForElevationCorrection(10) << 220.8 << 220.0
                                              << false;
    // The rider's own 300 replaces the account's 180: 80 % gives 240 W, where the account's figure
    // would give 144 W.
    QTest::newRow("rider's own FTP") << 180 << light.withUseUserSuppliedFtp(true).withUserSuppliedFtp(300) << 240.0
                                     << 240.0 << false;
    // Without an FTP the 50 % correction is not applied and the rider's weights are ignored too:
    // the estimate falls back to 220 W, 80 and 9.
    QTest::newRow("no FTP") << 0 << light.withPowerForElevationCorrection(50) << 220.0 << 220.0 << true;
}

void RideEtaEstimatorTest::riderPowerAndWeights()
{
    QFETCH(int, ftp);
    QFETCH(UserSimulationSettings, settings);
    QFETCH(double, memoPower);
    QFETCH(double, backgroundPower);
    QFETCH(bool, defaults);

    setRider(ftp, settings);
    const RealLifeVideo route = generatedRollingRoute(20000.0);
    const Parameters riders = defaults ? Parameters{80.0, 9.0, route.maxSpeed()}
                                       : Parameters{settings.userWeight(), settings.bikeWeight(0), route.maxSpeed()};
    const Course whole = Course::part(0.0, route.totalDistance());
    const Course climb = Course::part(2000.0, 9000.0);
    // The rows differ enough that a wrong rounding or weight shows.
    QVERIFY(RideEtaEstimator::estimate(route, whole, riders, 220.8)
            != RideEtaEstimator::estimate(route, whole, riders, 220.0));
    QVERIFY(RideEtaEstimator::estimate(route, whole, riders, memoPower)
            != RideEtaEstimator::estimate(route, whole, {riders.riderWeight + 1.0, riders.bikeWeight, riders.maximumSpeed},
                                          memoPower));

    // The memo takes no course and answers for the whole route, while the background path below is
    // asked for a part of it.
    QCOMPARE(qint64(m_estimator->cachedEstimateSeconds(route)),
             RideEtaEstimator::estimate(route, whole, riders, memoPower).count());
    QCOMPARE(asyncResult(m_estimator->estimateAsync(route, climb)),
             RideEtaEstimator::estimate(route, climb, riders, backgroundPower));
    // An explicit base power is raised by the correction; none at all falls back to the defaults.
    const int correction = settings.powerForElevationCorrection();
    // With an explicit base power the weights come from the settings in each row, even in the one
    // without an FTP.
    const Parameters fromSettings{settings.userWeight(), settings.bikeWeight(0), route.maxSpeed()};
    // 150 W becomes 165 W with a correction of 10 % and 225 W with 50 %; the result is cut to
    // whole watts.
    QCOMPARE(asyncResult(m_estimator->estimateAsync(route, climb, 150)),
             RideEtaEstimator::estimate(route, climb, fromSettings, int((correction * 0.01 + 1.0) * 150)));
    // Passing 0 is not the same as leaving the argument out: 0 gives the defaults even for a rider
    // with an FTP, while the call without it uses the rider's profile.
    QCOMPARE(asyncResult(m_estimator->estimateAsync(route, climb, 0)),
             RideEtaEstimator::estimate(route, climb, Parameters{80.0, 9.0, route.maxSpeed()}, 220.0));
}

void RideEtaEstimatorTest::memoIsKeptUntilClearedOrSignedIn()
{
    QSignalSpy cleared(m_estimator.get(), &RideEtaEstimator::cleared);
    const UserSimulationSettings settings = UserSimulationSettings().withUserWeight(70.0);
    setRider(250, settings);
    const RealLifeVideo route = generatedRollingRoute(15000.0, QStringLiteral("Memo"));
    // Built again from the same ride: another handle, an equal route.
    const RealLifeVideo sameRide = generatedRollingRoute(15000.0, QStringLiteral("Memo"));
    // Ridden at 80 % of the FTP of 250, which is 200 W. This fills the memo.
    const int first = m_estimator->cachedEstimateSeconds(route);

    // Changed settings do not reach the memo on their own.
    const int revision0 = m_estimator->memoRevision();
    setRider(150, settings);
    QCOMPARE(m_estimator->cachedEstimateSeconds(route), first);
    QCOMPARE(m_estimator->cachedEstimateSeconds(sameRide), first);
    QCOMPARE(m_estimator->memoRevision(), revision0);
    // What a fresh estimate gives for the new FTP: 80 % of 150 is 120 W. It must differ from the
    // first time, or a stale memo could not be told from a new one.
    const int slower = int(RideEtaEstimator::estimate(route, Course::part(0.0, route.totalDistance()),
                                                      {70.0, settings.bikeWeight(0), route.maxSpeed()}, 120.0)
                               .count());
    QVERIFY(slower > first);

    int revision = m_estimator->memoRevision();
    // The memo and its revision change inside the call, while the cleared signal follows from the
    // event loop. A listener that asks after the signal therefore gets new times.
    m_estimator->clear();
    QCOMPARE(cleared.size(), 0);   // not inside the call
    QVERIFY(m_estimator->memoRevision() != revision);
    revision = m_estimator->memoRevision();
    QCOMPARE(m_estimator->cachedEstimateSeconds(route), slower);
    QTRY_COMPARE(cleared.size(), 1);

    // A completed sign-in empties the memo without a word.
    setRider(250, settings);
    // Emitted by hand in place of a real sign-in. The revision is checked right after it, so the
    // estimator has to react before control returns to the event loop.
    emit m_handler->userLoginCompleted(m_handler->userProfile());
    QVERIFY(m_estimator->memoRevision() != revision);
    QCOMPARE(m_estimator->cachedEstimateSeconds(sameRide), first);
    // Gives a queued cleared signal time to arrive; the count has to stay at the 1 from the
    // clear() above.
    QTest::qWait(20);
    QCOMPARE(cleared.size(), 1);
}

// The times were the rider's; nobody signed in rides at the estimate's defaults.
void RideEtaEstimatorTest::aSignOutEmptiesTheMemo()
{
    // Far from the defaults on purpose: 80 % of 400 is 320 W, with a rider of 60 instead of 80.
    setRider(400, UserSimulationSettings().withUserWeight(60.0));
    const RealLifeVideo route = generatedRollingRoute(15000.0, QStringLiteral("Memo"));
    const int riders = m_estimator->cachedEstimateSeconds(route);
    const int nobodys = int(RideEtaEstimator::estimate(route, Course::part(0.0, route.totalDistance()),
                                                       {80.0, 9.0, route.maxSpeed()}, RideEtaEstimator::defaultPower)
                                .count());
    QVERIFY(riders != nobodys);

    const int revision = m_estimator->memoRevision();
    m_handler->logout();
    // Checked without running the event loop, so the memo must be emptied during logout() itself.
    QVERIFY(m_estimator->memoRevision() != revision);
    QCOMPARE(m_estimator->cachedEstimateSeconds(route), nobodys);
}

void RideEtaEstimatorTest::memoKeepsNamesakesApart()
{
    setRider(250, UserSimulationSettings().withUserWeight(70.0));
    // One climb from its two sides: the catalogue's two rides share their name.
    velorin::test::CatalogueRouteSpec shortSide = velorin::test::catalogueSpec(31, QStringLiteral("Col de la Croix"));
    // Different lengths give the two rides different times, which makes a mix-up visible.
    shortSide.length = 8000.0;
    velorin::test::CatalogueRouteSpec longSide = velorin::test::catalogueSpec(32, QStringLiteral("Col de la Croix"));
    longSide.length = 16000.0;
    const RealLifeVideo first = velorin::test::catalogueRoute(shortSide);
    const RealLifeVideo second = velorin::test::catalogueRoute(longSide);
    const int shortTime = m_estimator->cachedEstimateSeconds(first);
    // Asked second, so a memo that went by the name alone would hand back the short side's time
    // here.
    const int longTime = m_estimator->cachedEstimateSeconds(second);
    QVERIFY2(longTime > shortTime, qPrintable(QStringLiteral("%1 s and %2 s").arg(shortTime).arg(longTime)));
    // Each keeps its own time.
    QCOMPARE(m_estimator->cachedEstimateSeconds(first), shortTime);
    // The route is built anew from its spec, so the entry has to be found by what the ride is, not
    // by the object it was stored for.
    QCOMPARE(m_estimator->cachedEstimateSeconds(velorin::test::catalogueRoute(longSide)), longTime);
}

// Deletes a reply while its estimate may still be under way, then drains every place from which a
// late signal could come.
void RideEtaEstimatorTest::deletedReplyNeverEmits()
{
    setRider(250, UserSimulationSettings());
    const RealLifeVideo route = generatedRollingRoute(60000.0);
    int emitted = 0;
    // A long route makes it likelier that the worker is still busy when the reply is deleted.
    RideEtaEstimationReply* reply = m_estimator->estimateAsync(route, Course::part(0.0, route.totalDistance()));
    connect(reply, &RideEtaEstimationReply::finished, this, [&emitted] { ++emitted; });
    delete reply;
    // The order matters: first the worker finishes, then whatever it queued is delivered. Deferred
    // deletions are sent by hand, because processEvents() leaves them out.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(emitted, 0);
    // No reply may be left behind as a child of the estimator.
    QVERIFY(m_estimator->findChildren<RideEtaEstimationReply*>().isEmpty());
}

QTEST_GUILESS_MAIN(RideEtaEstimatorTest)
#include "tst_rideetaestimator.moc"
