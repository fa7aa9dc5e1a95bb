/*
 * Gives generated files with extreme values to the route, ride and workout readers, and checks
 * that the numbers they return are finite and within the program's limits and that each step ends
 * in time. initTestCase() writes the files into a temporary folder and searches it; QtTest calls
 * it before the _data() functions, which can therefore make a row for each file. Three tests call
 * a reader directly, while the last one runs the whole import over the same route folder. A
 * refused route file counts as a pass.
 */
#include "importer/reallifevideoimporter.h"
#include "importer/rideetaestimator.h"
#include "importer/tcxfilereader.h"
#include "importer/trackbuilder.h"
#include "importer/workoutmanager.h"
#include "model/readingbounds.h"
#include "core/velorinsettings.h"
#include "tests/importer/blockfilewriter.h"
#include "tests/support/estimatorhome.h"
#include "tests/support/generatedroute.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/tempenvironment.h"
#include "video/videoprober.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using velorin::importer::LocalRouteFiles;
using velorin::test::TempEnvironment;
using velorin::test::EstimatorHome;
namespace hostile = velorin::test::hostile;

namespace {

// Under the sanitizers a million points take some seconds to read; a reader that runs
// much longer than this on one file hangs.
constexpr qint64 readingBoundMs = 60'000;
// The ride-time estimate runs on the GUI thread for every route of the catalogue.
constexpr qint64 estimateBoundMs = 5'000;

// What a video prober tells of a video it can read: 30 frames a second, a minute long.
VideoInformation readableVideo(const QUrl& url)
{
    // The video is not opened: any URL is reported as readable, so no route is refused for want of
    // a usable video. The 1800 frames are 30 a second for 60 seconds.
    return VideoInformation::fromUrlAndDetails(url, 30.0, QStringLiteral("h264"), 1800, 1000);
}

bool isFiniteNumber(double value)
{
    return std::isfinite(value);
}

// Why the route's numbers are not those a ride can go by, or empty when they are.
QString unboundedPart(const RealLifeVideo& route)
{
    const double highest = velorin::importer::track::maximumAltitudeMetres;
    // Starts below every number, so the first entry passes the order check whatever its distance.
    double previous = -std::numeric_limits<double>::infinity();
    for (const ProfileEntry& entry : route.profile().entries().entries()) {
        // This has to come before the comparisons below: NaN compares false with everything, so it
        // would slip past both the altitude limit and the order check.
        if (!isFiniteNumber(entry.distance) || !isFiniteNumber(entry.slope) || !isFiniteNumber(entry.altitude))
            return QStringLiteral("profile entry at %1 m: altitude %2, slope %3")
                .arg(entry.distance)
                .arg(entry.altitude)
                .arg(entry.slope);
        if (std::abs(entry.altitude) > highest)
            return QStringLiteral("profile entry at %1 m lies at %2 m").arg(entry.distance).arg(entry.altitude);
        // Two entries at the same distance are allowed; only a step back is reported.
        if (entry.distance < previous)
            return QStringLiteral("profile runs backwards at %1 m").arg(entry.distance);
        previous = entry.distance;
    }
    for (const DistanceMappingEntry& entry : route.distanceMapping().entries()) {
        if (!isFiniteNumber(entry.distance) || !isFiniteNumber(entry.metresPerFrame))
            return QStringLiteral("mapping at frame %1: %2 m, %3 m a frame")
                .arg(entry.frame)
                .arg(entry.distance)
                .arg(entry.metresPerFrame);
    }
    for (const velorin::model::Course& course : route.courses()) {
        if (!isFiniteNumber(course.startDistance()) || !isFiniteNumber(course.endDistance()))
            return QStringLiteral("course %1 from %2 to %3").arg(course.name()).arg(course.startDistance()).arg(
                course.endDistance());
    }
    for (const velorin::model::PointOfInterest& point : route.pointsOfInterest()) {
        if (!isFiniteNumber(point.distance()))
            return QStringLiteral("point of interest at %1 m").arg(point.distance());
    }
    // Values derived from the whole route are checked as well, since numbers that are each finite
    // can still overflow when they are combined.
    const double climb = route.profile().elevationGainBetween(0.0, route.totalDistance());
    if (!isFiniteNumber(route.totalDistance()) || !isFiniteNumber(climb))
        return QStringLiteral("total distance %1, climb %2").arg(route.totalDistance()).arg(climb);
    return QString();
}

} // namespace

// Every reader of the rider's route and workout files on files whose values lie at their
// edges: each file gives a route or workout whose numbers a ride can go by, or none, in
// bounded time, and the next file is read as if nothing had happened.
class HostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void localRoutesAreBoundedOrRefused_data();
    void localRoutesAreBoundedOrRefused();
    void competitorRidesAreBounded_data();
    void competitorRidesAreBounded();
    void workoutsAreBoundedOrRefused();
    void theImportGoesOnPastThem();

private:
    // Holds the generated files and the route cache for all tests; QTemporaryDir deletes the
    // folder when the test object goes.
    QTemporaryDir m_dir;
    QString m_routes;
    QString m_workouts;
    // The paths as the writer reports them, from which the ride test picks its TCX files.
    QStringList m_routeFiles;
    // The same folder as the program's own search sees it, with videos and PGMF files listed
    // apart, as parseRealLiveVideoFile() wants them.
    LocalRouteFiles m_found;
};

void HostileFilesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_routes = m_dir.filePath(QStringLiteral("routes"));
    m_workouts = m_dir.filePath(QStringLiteral("workouts"));
    // Both writers get the same seed from the environment. An unset variable, or one that is not a
    // number, gives 0.
    const quint32 seed = quint32(qEnvironmentVariableIntValue("VELORINOX_HOSTILE_SEED"));
    m_routeFiles = hostile::writeRouteFiles(m_routes, seed);
    QVERIFY(!hostile::writeWorkoutFiles(m_workouts, seed).isEmpty());
    m_found = velorin::importer::findFilesInFolders({m_routes});
    // With nothing found, the route test would have no rows and would check nothing.
    QVERIFY(!m_found.routeFiles.empty());
}

void HostileFilesTest::localRoutesAreBoundedOrRefused_data()
{
    QTest::addColumn<QUrl>("file");
    for (const QUrl& file : m_found.routeFiles)
        QTest::newRow(qPrintable(file.fileName().left(60))) << file;
}

void HostileFilesTest::localRoutesAreBoundedOrRefused()
{
    QFETCH(QUrl, file);
    EstimatorHome home;
    QVERIFY(home.isValid());
    // All rows share this folder, so the cached routes of different files lie side by side and
    // must not be mistaken for one another.
    const QString cache = m_dir.filePath(QStringLiteral("cache"));

    QElapsedTimer timer;
    timer.start();
    const RealLifeVideo route = velorin::importer::parseRealLiveVideoFile(file, m_found.videoFiles, m_found.pgmfFiles,
                                                                          cache, readableVideo);
    // Measured before the validity check, so a file that is refused has to be refused in time as
    // well.
    QVERIFY2(timer.elapsed() < readingBoundMs, qPrintable(QString::number(timer.elapsed())));
    // Being refused is an accepted outcome; the checks below apply to routes the reader vouches
    // for.
    if (!route.isValid())
        return;
    const QString unbounded = unboundedPart(route);
    QVERIFY2(unbounded.isEmpty(), qPrintable(unbounded));

    // Read again, from the parsed-route cache: the same route.
    const RealLifeVideo again = velorin::importer::parseRealLiveVideoFile(file, m_found.videoFiles, m_found.pgmfFiles,
                                                                          cache, readableVideo);
    // A route that was accepted once has to survive being stored and loaded. A value that the
    // cache could not hold would show here as an invalid or different route.
    QVERIFY(again.isValid());
    QCOMPARE(again.profile().entries().size(), route.profile().entries().size());
    QCOMPARE(again.totalDistance(), route.totalDistance());

    // The ride time the catalogue shows and sorts by.
    timer.restart();
    const int seconds = home.estimator.cachedEstimateSeconds(route);
    QVERIFY2(timer.elapsed() < estimateBoundMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(seconds >= 0, qPrintable(QString::number(seconds)));
}

void HostileFilesTest::competitorRidesAreBounded_data()
{
    QTest::addColumn<QString>("file");
    // std::as_const keeps the loop from calling the non-const begin(), which would copy the list
    // if its data were shared.
    for (const QString& file : std::as_const(m_routeFiles)) {
        if (file.endsWith(QLatin1String(".tcx")))
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }
}

void HostileFilesTest::competitorRidesAreBounded()
{
    QFETCH(QString, file);
    QElapsedTimer timer;
    timer.start();
    const velorin::importer::RideFileSamples ride = velorin::importer::readTcxRideFile(file, 1000.0);
    QVERIFY2(timer.elapsed() < readingBoundMs, qPrintable(QString::number(timer.elapsed())));
    // The lowest possible value lets the first sample pass the order check at the end of the loop,
    // even with a negative time.
    std::int64_t previous = std::numeric_limits<std::int64_t>::min();
    // A ride without samples passes, since a file that cannot be used may give none.
    for (const velorin::model::ActivitySample& sample : ride.samples) {
        const QString where = QStringLiteral("sample at %1 ms").arg(sample.timeMs());
        QVERIFY2(isFiniteNumber(sample.distanceTravelled()) && isFiniteNumber(sample.distanceOnTrack()), qPrintable(where));
        QVERIFY2(isFiniteNumber(sample.altitude()) && isFiniteNumber(sample.speed()), qPrintable(where));
        // Heights and distances a ride has: a competitor 10^9 m on would stand first in the ranking.
        QVERIFY2(std::abs(sample.altitude()) <= velorin::importer::track::maximumAltitudeMetres, qPrintable(where));
        // The upper limit is the way covered at the highest ground speed over the longest allowed
        // track; the division by 1000 turns that span from milliseconds into seconds.
        QVERIFY2(sample.distanceTravelled() >= 0.0
                     && sample.distanceTravelled() <= velorin::importer::track::maximumGroundSpeed
                             * double(velorin::importer::track::maximumTrackSpanMilliseconds) / 1000.0,
                 qPrintable(where));
        // Readings as a rider gives them, or none.
        using velorin::model::Reading;
        using velorin::model::withinReadingBound;
        // Heart rate has no exception for -1, unlike cadence and power below: even a missing heart
        // rate has to lie within its bound.
        QVERIFY2(withinReadingBound(Reading::HeartRate, sample.heartRate()), qPrintable(where));
        QVERIFY2(sample.cadence() == -1 || withinReadingBound(Reading::Cadence, sample.cadence()), qPrintable(where));
        QVERIFY2(sample.power() == -1 || withinReadingBound(Reading::Power, sample.power()), qPrintable(where));
        QVERIFY2(sample.speed() >= 0.0 && sample.speed() <= velorin::importer::track::maximumGroundSpeed,
                 qPrintable(where));
        // Samples may share a time but may not go back in time.
        QVERIFY2(sample.timeMs() >= previous, qPrintable(where));
        previous = sample.timeMs();
    }
}

void HostileFilesTest::workoutsAreBoundedOrRefused()
{
    QElapsedTimer timer;
    timer.start();
    const velorin::util::WorkoutManager::WorkoutMap workouts =
        velorin::util::WorkoutManager::readLocalWorkoutFiles(m_workouts);
    QVERIFY2(timer.elapsed() < readingBoundMs, qPrintable(QString::number(timer.elapsed())));
    // Some files may be refused but not all of them, or the loop below would check nothing.
    QVERIFY(!workouts.empty());
    // One route made in advance serves every workout, so the estimates below differ only through
    // the workouts.
    const RealLifeVideo route = velorin::test::generatedRollingRoute(10000.0);
    for (const auto& [path, workout] : workouts) {
        const QString name = QFileInfo(path).fileName();
        QVERIFY2(workout.intervals().size() <= velorin::model::maximumWorkoutIntervals,
                 qPrintable(QStringLiteral("%1: %2 intervals").arg(name).arg(workout.intervals().size())));
        // Messages are held to the same maximum number as intervals.
        QVERIFY2(workout.messages().size() <= velorin::model::maximumWorkoutIntervals, qPrintable(name));
        QVERIFY2(workout.duration() >= 0 && workout.duration() <= velorin::model::longestWorkoutSeconds,
                 qPrintable(QStringLiteral("%1: %2 s").arg(name).arg(workout.duration())));
        // A file may write 1e308 for a target: what is read is a target a rider can be asked
        // for, and so is every target the pages draw and the trainer is sent.
        for (const velorin::model::Interval& interval : workout.intervals()) {
            // A target is either a share of FTP or a number of watts, and the two have different
            // ceilings, so the limit is chosen for each interval.
            const double highest = interval.powerRelativeToFtp() != 0 ? velorin::model::highestTargetShareOfFtp
                                                                      : velorin::model::highestTargetWatts;
            const QString what = QStringLiteral("%1: %2 to %3, slope %4, cadence %5")
                                     .arg(name)
                                     .arg(interval.startPower())
                                     .arg(interval.endPower())
                                     .arg(interval.slope())
                                     .arg(interval.cadence());
            QVERIFY2(interval.startPower() >= 0.0 && interval.startPower() <= highest, qPrintable(what));
            QVERIFY2(interval.endPower() >= 0.0 && interval.endPower() <= highest, qPrintable(what));
            // A slope may be negative, for a descent, so its size is compared and not its sign.
            QVERIFY2(std::abs(interval.slope()) <= velorin::model::steepestTargetSlope, qPrintable(what));
            QVERIFY2(interval.cadence() <= velorin::model::highestTargetCadence, qPrintable(what));
        }
        // Shares become watts only through an FTP. The highest FTP is the hardest case: even then
        // the result must keep to the limit in watts.
        const double highest = workout.maximumTargetPower(velorin::model::highestFtp);
        QVERIFY2(highest >= 0.0 && highest <= velorin::model::highestTargetWatts, qPrintable(name));
        // The start, the middle and the very end of the workout in milliseconds. The duration is
        // in seconds, so for 600 s these are 0, 300000 and 600000.
        for (const std::int64_t at : {std::int64_t(0), workout.duration() * 500, workout.duration() * 1000})
            QVERIFY2(!std::isnan(workout.effortAt(at, 250)), qPrintable(name));

        // The ride time the workout chooser tells for a route ridden with the workout.
        timer.restart();
        // The power is taken from the workout at each elapsed time, in the milliseconds effortAt()
        // works with. The workout is captured by reference, which holds because it outlives this
        // call.
        const std::chrono::seconds estimate = velorin::util::RideEtaEstimator::estimateWithPowerProfile(
            route, velorin::model::Course::part(0.0, route.totalDistance()), {72.0, 8.0, route.maxSpeed()},
            [&workout](std::chrono::milliseconds elapsed) { return workout.effortAt(elapsed.count(), 250); });
        QVERIFY2(timer.elapsed() < estimateBoundMs, qPrintable(name));
        QVERIFY2(estimate.count() >= 0, qPrintable(name));
    }
}

void HostileFilesTest::theImportGoesOnPastThem()
{
    // As the program imports the rider's folders, with its own video prober, which reads the
    // videos beside the files as no video: a plain route beside them still arrives.
    TempEnvironment environment;
    QVERIFY(environment.isValid());
    environment.writeFile(QStringLiteral("plain/Plain.rlv"), BlockFileWriter::rlv()
                                                                 .rlvGeneral(QStringLiteral("Plain.avi"), 25.0f)
                                                                 .rlvFrames({{0, 1.0f}, {100, 1.0f}, {200, 1.0f}})
                                                                 .bytes());
    environment.writeFile(QStringLiteral("plain/Plain.pgmf"),
                          BlockFileWriter::pgmf().pgmfProgram({{300.0f, 2.0f}, {10.0f, 0.0f}}).bytes());
    VelorinSettings settings;
    // The folder with the extreme files is registered ahead of the plain one, and a single import
    // run has to cope with both.
    QVERIFY(settings.addVideoFolder(m_routes));
    QVERIFY(settings.addVideoFolder(environment.filePath(QStringLiteral("plain"))));
    RealLifeVideoImporter importer(environment.cacheHome(), &settings, velorin::video::probeVideoFile);
    // Attached before the import starts, so that no finishing signal can be missed.
    QSignalSpy finished(&importer, &RealLifeVideoImporter::importFinished);
    QElapsedTimer timer;
    timer.start();
    importer.importRealLiveVideoFilesFromDir();
    // Waits up to 180 seconds, since this is the whole folder and not one file. wait() needs the
    // signal to come while it is waiting, so the import has to finish through the event loop and
    // not inside the call above.
    QVERIFY(finished.wait(int(readingBoundMs) * 3));
    const RealLifeVideoList routes = finished.front().front().value<RealLifeVideoList>();
    QStringList names;
    for (const RealLifeVideo& route : routes) {
        names.append(route.name());
        // Every route the import hands over is checked, including those from the extreme files.
        const QString unbounded = unboundedPart(route);
        QVERIFY2(unbounded.isEmpty(), qPrintable(route.name() + QStringLiteral(": ") + unbounded));
    }
    // The message lists the names that did arrive, which tells an import that gave nothing from
    // one that lost only the plain route.
    QVERIFY2(names.contains(QStringLiteral("Plain")), qPrintable(names.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
