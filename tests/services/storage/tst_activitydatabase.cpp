/*
 * Runs ActivityDatabase against a real SQL database and checks its answers together with the raw
 * rows, log lines and error reports it leaves behind. Before every test, and every data row of
 * one, the fixture builds a new environment and connection, so row counts start from zero and the
 * tests can run in isolation. A typical test saves rides through the class, reads them back
 * through its query methods and then looks into the tables with plain SQL. Later tests break
 * something on purpose, such as a refused insert, a renamed table or a closed connection, and
 * check what the caller gets back. The ActivityDatabase objects hold a raw pointer to the
 * fixture's manager, so they live inside the test function and are gone before cleanup runs.
 */
#include "core/databasemanager.h"
#include "core/errorreporting.h"
#include "importer/ridefilewriter.h"
#include "model/activityfile.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "services/storage/activitydatabase.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

using velorin::ant::ProductInformation;
using velorin::model::ActivityMetaData;
using velorin::model::ActivitySample;
using velorin::model::Course;
using velorin::ride::ActivityDatabase;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;
using velorin::util::DatabaseManager;
namespace util = velorin::util;

using DatabaseCall = std::function<bool(ActivityDatabase&)>;
// Qt Test keeps table columns as QVariant values, so the function type has to be known to the meta
// type system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(DatabaseCall)

namespace {

// Fixed and in UTC, so the stored text and the file name derived from it do not depend on the
// clock or time zone of the machine. Tests move it by days to get further rides that differ in
// their start.
const QDateTime rideStart(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);

// Builds a route that is known by its id. Apart from the ride information it is empty, with no
// track, profile or courses, because the tests here look only at how the ride is filed and found.
RealLifeVideo catalogueRoute(int id, const QString& name)
{
    // The constructor takes no id, so it is set on the information before the route is built from
    // it.
    RideInformation info(QStringLiteral("route.vlrt"), name, QString(), RideTypeWeb);
    info.id = id;
    return RealLifeVideo(info, {}, {}, {}, Profile(), {}, {}, {});
}

// Builds a route from a file and leaves the id unset. The file name can be varied while the name
// stays the same, which lets a test show that the file plays no part in finding the route again.
RealLifeVideo localRoute(const QString& name, const QString& file = QStringLiteral("route.gpx"))
{
    return RealLifeVideo(RideInformation(file, name, QString(), RideTypeGpx), {}, {}, {}, Profile(), {}, {}, {});
}

// Two riding samples: from the start on the route to the start plus the distance ridden.
ActivityFile recording(const QDateTime& start, double startOnTrack, double ridden, qint64 durationMs,
                       const QString& courseName = QStringLiteral("Summit"))
{
    // The course name goes into the recording itself. It is separate from the Course handed to the
    // save methods, so the two can differ.
    ActivityFile file(QStringLiteral("ride"), courseName, start, true);
    // The two samples are chosen to give plain results: the maxima are 240 W, 95 rpm and 150 bpm,
    // and the climb is 160 - 100 = 60 m.
    file.addSample(ActivitySample::atTime(0).setType(ActivitySample::RIDING).setDistanceOnTrack(startOnTrack)
                       .setPower(180).setCadence(85).setHeartRate(130).setAltitude(100.0));
    file.addSample(ActivitySample::atTime(durationMs).setType(ActivitySample::RIDING)
                       .setDistanceOnTrack(startOnTrack + ridden).setDistanceTravelled(ridden).setPower(240)
                       .setCadence(95).setHeartRate(150).setAltitude(160.0));
    return file;
}

// Runs from 1200 m to 6200 m. A recording that starts at 1200 and covers 5000 m ends exactly at
// 6200, which makes it a full ride.
const Course summit(31, QStringLiteral("Summit"), Course::RoutePart, 1200.0, 6200.0, false);

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. A slot ending in
// _data fills the table for the slot of the same name, which then runs once per row, with init and
// cleanup around each run.
class ActivityDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesAndReadsBackThroughEveryRead();
    void storesRideSummariesOfLocalRoutesWithoutAccount();
    void localRouteIsFiledApartFromACatalogueTwin_data();
    void localRouteIsFiledApartFromACatalogueTwin();
    void catalogueRideIsFoundByItsIdUnderANewName_data();
    void catalogueRideIsFoundByItsIdUnderANewName();
    void renamesAndAdoptsRiders();
    void keepsOneNameUnderTwoAccountsApart();
    void failedSaveIsRolledBackAndReported_data();
    void failedSaveIsRolledBackAndReported();
    void rideSummaryWithoutItsRiderIsRolledBack();
    void keepsUploadRows();
    void findsUnfinishedUploadsInOrder();
    void failingUnfinishedUploadQueryIsReported();
    void importsTheLegacyListOnceIntoAnEmptyTable();
    void closedConnectionGivesNeutralResults_data();
    void closedConnectionGivesNeutralResults();

private:
    // The folder handed to ActivityDatabase. The constructor looks here for the legacy list
    // activitydb.json.
    QString folder() const { return m_env->documents() + QStringLiteral("/Velo-Rin"); }
    QVariant scalar(const QString& sql) const;
    void execute(const QString& sql) const;
    ActivitySummary save(ActivityDatabase& database, int accountId, const QString& riderName,
                         const QDateTime& start = rideStart) const;

    // Declared before the manager, so that it is also destroyed after it if cleanup has not
    // already released both.
    std::unique_ptr<TempEnvironment> m_env;
    std::unique_ptr<DatabaseManager> m_manager;
    // Error reports caught by the sink that init installs. Tests compare its size, so a report
    // more than expected fails them too.
    QList<QJsonObject> m_reports;
};

// Runs before each test and each data row. The sink is in place before the manager is built, so a
// report raised while the database is being opened is caught as well. The manager gets no path, so
// the environment has to be there first. If the last check fails, Qt Test skips the test function
// instead of running it on a closed database.
void ActivityDatabaseTest::init()
{
    util::detail::resetErrorPipeline();
    m_reports.clear();
    util::setErrorReportSink([this](const QJsonObject& report) { m_reports.append(report); });
    m_env = std::make_unique<TempEnvironment>();
    m_manager = std::make_unique<DatabaseManager>();
    QVERIFY(m_manager->database().isOpen());
}

// Takes things down in the reverse order. The manager goes first because Qt wants no QSqlDatabase
// object in use when its connection is removed, and the environment goes last, when the connection
// is closed.
void ActivityDatabaseTest::cleanup()
{
    m_manager.reset();
    DatabaseManager::removeConnection();
    m_env.reset();
    util::detail::resetErrorPipeline();
}

// Returns the first column of the first row. A failed query or an empty result gives an invalid
// QVariant, while a NULL column gives one that is null. isNull() is true for both, so a test that
// wants to see that a row is absent asks isValid() instead.
QVariant ActivityDatabaseTest::scalar(const QString& sql) const
{
    QSqlQuery query(m_manager->database());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

// A failing statement marks the test as failed and shows the database's own error text. QVERIFY2
// returns from this helper only, so the calling test still runs on to its next line.
void ActivityDatabaseTest::execute(const QString& sql) const
{
    QSqlQuery query(m_manager->database());
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

// Saves the same full ride of catalogue route 88 on the summit course each time. Only the account,
// the rider's name and the start vary, so any difference between two saves in a test comes from
// one of these. The result has id 0 if the save failed.
ActivitySummary ActivityDatabaseTest::save(ActivityDatabase& database, int accountId, const QString& riderName,
                                           const QDateTime& start) const
{
    return database.saveActivity(catalogueRoute(88, QStringLiteral("Col du Test")), summit,
                                 recording(start, 1200.0, 5000.0, 900500), QString(), ActivityMetaData(), accountId,
                                 riderName, 70.0);
}

// Follows one ride with all its details through the save and then through each way of reading it:
// by id, by route, by course, by the duplicate check and by its meta data.
void ActivityDatabaseTest::savesAndReadsBackThroughEveryRead()
{
    ActivityDatabase database(m_manager.get(), folder());
    const RealLifeVideo route = catalogueRoute(88, QStringLiteral("Col du Test"));
    const ActivityFile ride = recording(rideStart, 1200.0, 5000.0, 900500);
    // Rider 7 and course 31 match the account and the course of the save below. The workout
    // seconds are set as well, so that the comparison further down can show that they do not come
    // back.
    ActivityMetaData metaData;
    metaData.setRiderId(7).setCourseId(31).setFavorite(true).setRating(4).setVirtualPower(true)
        .setElevationCorrectionPercentage(60).setTrainer(ProductInformation(89, 2875)).setVideoCodec("h264")
        .setResolution(3840).setServerId(2).setTrainingSessionId(555).setWorkoutSeconds(1800);

    const ActivitySummary saved = database.saveActivity(route, summit, ride, QStringLiteral("Sweet spot"), metaData,
                                                        7, QStringLiteral("Ann"), 72.0);
    QVERIFY(saved.id() > 0);
    QCOMPARE(saved.rideKind(), 1);
    QCOMPARE(saved.velorinoxRideId(), 88);
    QCOMPARE(saved.completionType(), ActivitySummary::FULL_RIDE);
    // The recording lasts 900500 ms. The summary holds whole seconds, so the half second is
    // dropped and 900 remains.
    QCOMPARE(saved.rideDuration(), qint64(900));
    QCOMPARE(saved.startDistance(), 1200.0);
    QCOMPARE(saved.distanceRidden(), 5000.0);
    // saveActivity is given no path. It derives the name from the ride name and the start, and has
    // to agree with the writer that creates the file.
    QCOMPARE(saved.activityFilePath(), velorin::importer::RideFileWriter::tcxFileName("Col du Test", rideStart));
    // Worked out from the recording: 1200 m at the start plus 5000 m ridden gives 6200.
    QCOMPARE(scalar("SELECT end_distance FROM activity").toDouble(), 6200.0);
    // Reads the raw text to pin down the stored format: ISO 8601 in UTC with a trailing Z. Rows
    // already written depend on it, so a change of format needs a migration.
    QCOMPARE(scalar("SELECT start_time FROM activity").toString(), QStringLiteral("2026-05-02T07:30:00Z"));
    QCOMPARE(scalar("SELECT completion_type FROM activity").toString(), QStringLiteral("FULL_RIDE"));
    QCOMPARE(scalar("SELECT course_id FROM activity").toInt(), 31);

    const ActivitySummary found = database.findById(saved.id());
    // The summary returned by the save has to equal the one built from the row, so a caller can
    // use either without reading again.
    QCOMPARE(found, saved);
    QCOMPARE(found.riderAccountId(), 7);
    QCOMPARE(found.workoutName(), QStringLiteral("Sweet spot"));
    // Averages are compared with those of the recording, not with fixed numbers. How samples are
    // weighted is the recording's business; the database only has to keep the result.
    QCOMPARE(found.metrics().averagePower(), ride.averagePower());
    QCOMPARE(found.metrics().maximumPower(), 240);
    QCOMPARE(found.metrics().maximumCadence(), 95);
    QCOMPARE(found.metrics().maximumHeartRate(), 150);
    QCOMPARE(found.metrics().averageCadence(), ride.averageCadence());
    QCOMPARE(found.metrics().averageHeartRate(), ride.averageHeartRate());
    QCOMPARE(found.metrics().elevationGain(), 60.0);
    QCOMPARE(found.metrics().riderWeight(), 72.0);
    // Uses the 72 kg passed to the save.
    QCOMPARE(found.metrics().averageWattsPerKg(), ride.averagePower() / 72.0);

    const std::vector<ActivitySummary> forRide = database.findActivitySummariesForRide(route);
    QCOMPARE(forRide.size(), std::size_t(1));
    QCOMPARE(forRide.front(), saved);
    QCOMPARE(database.findActivitySummariesForCourse(route, summit).size(), std::size_t(1));
    // The same route with another stretch, 0 to 1000 m, finds nothing, so a course lookup compares
    // more than the route.
    QVERIFY(database.findActivitySummariesForCourse(route, Course::part(0.0, 1000.0)).empty());
    // The name is the same but the id is 89, and for a catalogue route the id decides.
    QVERIFY(database.findActivitySummariesForRide(catalogueRoute(89, QStringLiteral("Col du Test"))).empty());

    // The duplicate check goes by start and distance. One second later or half a metre further,
    // 5000.5 against 5000, already counts as another ride.
    QVERIFY(database.hasActivity(route, summit, ride));
    QVERIFY(!database.hasActivity(route, summit, recording(rideStart.addSecs(1), 1200.0, 5000.0, 900500)));
    QVERIFY(!database.hasActivity(route, summit, recording(rideStart, 1200.0, 5000.5, 900500)));

    ActivityMetaData expected = metaData;
    expected.setWorkoutSeconds(0);  // not stored
    const ActivityMetaData fetched = database.fetchMetaDataForActivity(saved.id());
    QCOMPARE(fetched, expected);
    // Only two numbers were given for the trainer. The manufacturer's name is looked up from them
    // and shows that they came back intact.
    QCOMPARE(fetched.trainer().manufacturerName(), QStringLiteral("Tacx"));

    LogCapture log;
    // An unknown id is no error: findById gives a summary without a valid duration, and the meta
    // data come back with their defaults and a warning in the log. Callers have to check the
    // duration before using the summary.
    QVERIFY(!database.findById(saved.id() + 1).isDurationValid());
    QCOMPARE(database.fetchMetaDataForActivity(saved.id() + 1), ActivityMetaData());
    QVERIFY(log.contains(QtWarningMsg, "velorinox.ride", "No meta data found for activity"));
}

// Covers the second way in, saveRideSummary, which takes a finished file path and a rider name but
// no account and no meta data.
void ActivityDatabaseTest::storesRideSummariesOfLocalRoutesWithoutAccount()
{
    ActivityDatabase database(m_manager.get(), folder());
    const RealLifeVideo route = localRoute(QStringLiteral("Harbour loop"));
    const Course whole = Course::named(QStringLiteral("Whole"), 8000.0);
    // The recording has no course name although the course is called Whole. The stored name comes
    // out empty, so it is taken from the recording.
    const ActivityFile ride = recording(rideStart, 0.0, 3000.0, 600000, QString());

    // The weight is 0, meaning there is none to divide by. The watts per kilogram must then be 0
    // and not infinite.
    const ActivitySummary saved = database.saveRideSummary(route, whole, ride, QStringLiteral("Bob"), 0.0,
                                                           QStringLiteral("/imports/bob.tcx"));
    QVERIFY(saved.id() > 0);
    const ActivitySummary found = database.findById(saved.id());
    QCOMPARE(found, saved);
    // Missing ids read back differently: a rider without an account gives -1, a local ride gives
    // 0. In the table the ride's id is NULL, and local_ride marks the row as local.
    QCOMPARE(found.riderAccountId(), -1);
    QCOMPARE(found.rideKind(), 0);
    QCOMPARE(found.velorinoxRideId(), 0);
    QVERIFY(!found.hasWorkout());
    QVERIFY(found.courseName().isEmpty());
    QCOMPARE(found.completionType(), ActivitySummary::NOT_FINISHED);
    QCOMPARE(found.activityFilePath(), QStringLiteral("/imports/bob.tcx"));
    QCOMPARE(found.metrics().averageWattsPerKg(), 0.0);
    QVERIFY(scalar("SELECT workout_name FROM activity").isNull());
    QVERIFY(scalar("SELECT vlnx_id FROM ride").isNull());
    QCOMPARE(scalar("SELECT local_ride FROM ride").toInt(), 1);
    // Unlike saveActivity, this path leaves the meta data table empty, and it creates no upload
    // rows.
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity_meta_data").toInt(), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity_upload").toInt(), 0);

    // A local route is found again by its name alone; a catalogue route by its id alone.
    database.saveRideSummary(localRoute(QStringLiteral("Harbour loop"), QStringLiteral("elsewhere.gpx")), whole,
                             recording(rideStart.addDays(1), 0.0, 3000.0, 600000), QStringLiteral("Bob"), 0.0,
                             QStringLiteral("/imports/bob2.tcx"));
    save(database, 7, QStringLiteral("Ann"));
    database.saveActivity(catalogueRoute(88, QStringLiteral("Col du Test (new name)")), summit,
                          recording(rideStart.addDays(2), 1200.0, 5000.0, 900500), QString(), ActivityMetaData(), 7,
                          QStringLiteral("Ann"), 70.0);
    // Four activities share two ride rows: Harbour loop, saved from two different files, and
    // catalogue ride 88, saved under two different names.
    QCOMPARE(scalar("SELECT COUNT(*) FROM ride").toInt(), 2);
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity").toInt(), 4);
    QCOMPARE(database.findActivitySummariesForRide(route).size(), std::size_t(2));
}

// The first row makes the names collide, which is the hard case. The second has distinct names and
// shows that the expected counts are the same without a collision.
void ActivityDatabaseTest::localRouteIsFiledApartFromACatalogueTwin_data()
{
    QTest::addColumn<QString>("localName");
    QTest::newRow("same name as a catalogue ride") << "Col du Test";
    QTest::newRow("another name") << "Harbour loop";
}

// A catalogue ride is stored first, so a lookup by name alone would pick up its row for the local
// route. Both save methods have to avoid that, and the lookups in both directions have to keep the
// two apart.
void ActivityDatabaseTest::localRouteIsFiledApartFromACatalogueTwin()
{
    QFETCH(QString, localName);
    ActivityDatabase database(m_manager.get(), folder());
    const RealLifeVideo catalogue = catalogueRoute(88, QStringLiteral("Col du Test"));
    const RealLifeVideo local = localRoute(localName);
    save(database, 7, QStringLiteral("Ann"));

    const ActivitySummary saved = database.saveActivity(local, summit, recording(rideStart.addDays(1), 1200.0, 5000.0,
                                                                                 900500),
                                                        QString(), ActivityMetaData(), 7, QStringLiteral("Ann"), 70.0);
    QVERIFY(saved.id() > 0);
    // Read back, as a retried upload reads it, the ride is of the local route.
    const ActivitySummary found = database.findById(saved.id());
    // Kind 0 and id 0 mean a local route. Had the ride been filed under the catalogue row, 1 and
    // 88 would come back.
    QCOMPARE(found.rideKind(), 0);
    QCOMPARE(found.velorinoxRideId(), 0);
    QCOMPARE(found.rideName(), localName);
    QCOMPARE(database.findActivitySummariesForRide(local).size(), std::size_t(1));
    QCOMPARE(database.findActivitySummariesForCourse(local, summit).size(), std::size_t(1));
    QCOMPARE(database.findActivitySummariesForRide(catalogue).size(), std::size_t(1));

    database.saveRideSummary(local, summit, recording(rideStart.addDays(2), 1200.0, 5000.0, 900500),
                             QStringLiteral("Bob"), 0.0, QStringLiteral("/imports/bob.tcx"));
    QCOMPARE(database.findActivitySummariesForCourse(local, summit).size(), std::size_t(2));
    QCOMPARE(database.findActivitySummariesForRide(catalogue).size(), std::size_t(1));
    // The second local ride reuses the local row, so there is still one row for each route.
    QCOMPARE(scalar("SELECT COUNT(*) FROM ride").toInt(), 2);
}

// The first row gives the local route saved in the test the very name the catalogue ride is stored
// under. In the second, the shown name matches no stored catalogue name, so only the id can lead
// to the rides.
void ActivityDatabaseTest::catalogueRideIsFoundByItsIdUnderANewName_data()
{
    QTest::addColumn<QString>("shownName");
    QTest::newRow("the name it was ridden under") << "Col du Test";
    QTest::newRow("renamed at the service") << "Col du Test (new name)";
}

// Three rides are stored, two of the catalogue route and one of a local route with the shown name.
// The expected count is 2: a result of 3 would mean the name was used as well, and 0 that the id
// was not.
void ActivityDatabaseTest::catalogueRideIsFoundByItsIdUnderANewName()
{
    QFETCH(QString, shownName);
    ActivityDatabase database(m_manager.get(), folder());
    save(database, 7, QStringLiteral("Ann"));
    save(database, 7, QStringLiteral("Ann"), rideStart.addDays(1));
    // A local route of the shown name is no ride of the catalogue's.
    database.saveRideSummary(localRoute(shownName), summit, recording(rideStart.addDays(2), 1200.0, 5000.0, 900500),
                             QStringLiteral("Bob"), 0.0, QStringLiteral("/imports/bob.tcx"));

    const RealLifeVideo shown = catalogueRoute(88, shownName);
    QCOMPARE(database.findActivitySummariesForRide(shown).size(), std::size_t(2));
    QCOMPARE(database.findActivitySummariesForCourse(shown, summit).size(), std::size_t(2));
    // The duplicate check has to hold under a new name too, or a ride already stored would look
    // new after a rename.
    QVERIFY(database.hasActivity(shown, summit, recording(rideStart, 1200.0, 5000.0, 900500)));
}

// A rider is looked up by account first. If the account is known, a new name updates the row; if
// only the name is known and has no account yet, the row takes the account.
void ActivityDatabaseTest::renamesAndAdoptsRiders()
{
    ActivityDatabase database(m_manager.get(), folder());
    save(database, 7, QStringLiteral("Ann"));
    LogCapture log;
    const ActivitySummary renamed = save(database, 7, QStringLiteral("Annie"), rideStart.addDays(1));
    QVERIFY(renamed.id() > 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM rider").toInt(), 1);
    QCOMPARE(scalar("SELECT name FROM rider WHERE vlnx_id = 7").toString(), QStringLiteral("Annie"));
    QVERIFY(log.contains(QtInfoMsg, "velorinox.ride", "Rider 7 renamed to \"Annie\""));

    // A rider first stored without an account takes the account when it is seen with one.
    database.saveRideSummary(localRoute(QStringLiteral("Harbour loop")), Course::named("Whole", 8000.0),
                             recording(rideStart, 0.0, 3000.0, 600000), QStringLiteral("Bob"), 0.0,
                             QStringLiteral("/imports/bob.tcx"));
    QVERIFY(scalar("SELECT vlnx_id FROM rider WHERE name = 'Bob'").isNull());
    const ActivitySummary adopted = save(database, 9, QStringLiteral("Bob"), rideStart.addDays(2));
    // Still two riders, Annie and Bob. Adoption filled in Bob's existing row, so his earlier ride
    // without an account stays with him.
    QCOMPARE(scalar("SELECT COUNT(*) FROM rider").toInt(), 2);
    QCOMPARE(scalar("SELECT vlnx_id FROM rider WHERE name = 'Bob'").toInt(), 9);
    QCOMPARE(database.findById(adopted.id()).riderAccountId(), 9);
}

// Rider names have to differ in the table, while two accounts may well carry the same one. The
// later account then gets its number added, so Sam of account 8 is stored as "Sam (8)".
void ActivityDatabaseTest::keepsOneNameUnderTwoAccountsApart()
{
    ActivityDatabase database(m_manager.get(), folder());
    const ActivitySummary first = save(database, 7, QStringLiteral("Sam"));
    const ActivitySummary second = save(database, 8, QStringLiteral("Sam"), rideStart.addDays(1));
    QVERIFY(first.id() > 0);
    QVERIFY(second.id() > 0);
    QCOMPARE(database.findById(first.id()).riderName(), QStringLiteral("Sam"));
    QCOMPARE(database.findById(second.id()).riderName(), QStringLiteral("Sam (8)"));
    QCOMPARE(database.findById(second.id()).riderAccountId(), 8);

    // Found again by the account, under either name.
    QVERIFY(save(database, 8, QStringLiteral("Sam"), rideStart.addDays(2)).id() > 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM rider").toInt(), 2);

    // A rename onto a name another account holds keeps the account in the name as well.
    QVERIFY(save(database, 8, QStringLiteral("Lou"), rideStart.addDays(3)).id() > 0);
    // Account 8 was just renamed to Lou, so account 7 cannot have the plain name and becomes "Lou
    // (7)".
    const ActivitySummary clash = save(database, 7, QStringLiteral("Lou"), rideStart.addDays(4));
    QVERIFY(clash.id() > 0);
    QCOMPARE(database.findById(clash.id()).riderName(), QStringLiteral("Lou (7)"));
    // Once the name is free again the rider gets it back.
    QVERIFY(save(database, 8, QStringLiteral("Max"), rideStart.addDays(5)).id() > 0);
    // Account 8 is now Max and Lou is free. The same name given again by account 7 is compared
    // afresh and stored without the number.
    const ActivitySummary freed = save(database, 7, QStringLiteral("Lou"), rideStart.addDays(6));
    QCOMPARE(database.findById(freed.id()).riderName(), QStringLiteral("Lou"));
    QCOMPARE(scalar("SELECT COUNT(*) FROM rider").toInt(), 2);
    // Seven saves on seven different days give seven activities, while the riders stay at two
    // through all the renames.
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity").toInt(), 7);
}

// The counts in the second column are those in the report, taken before the rollback. They show
// the order of the writes: rider, then ride, then activity. With the ride refused only the rider
// is there; with the activity refused, the rider and the ride are.
void ActivityDatabaseTest::failedSaveIsRolledBackAndReported_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("rows");
    QTest::newRow("route row refused") << "ride" << "rider=1 ride=0 activity=0";
    QTest::newRow("activity row refused") << "activity" << "rider=1 ride=1 activity=0";
}

// A trigger refuses the insert into one table, so the save fails halfway with earlier rows already
// written.
void ActivityDatabaseTest::failedSaveIsRolledBackAndReported()
{
    QFETCH(QString, table);
    QFETCH(QString, rows);
    ActivityDatabase database(m_manager.get(), folder());
    // In SQLite, RAISE(ABORT) undoes only the failing statement and leaves the transaction open
    // with its earlier changes. The rows can therefore only disappear through an explicit rollback
    // by the save.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(table));

    const ActivitySummary unsaved = save(database, 7, QStringLiteral("Ann"));
    // Id 0 tells the caller that nothing was stored. The rest of the summary is still filled in,
    // so the ride can be shown.
    QCOMPARE(unsaved.id(), 0);
    QCOMPARE(unsaved.rideName(), QStringLiteral("Col du Test"));
    // The rider row had been inserted before the failure, so a count of 0 here as well shows that
    // the whole save was undone.
    for (const char* name : {"rider", "ride", "activity", "activity_metrics", "activity_meta_data"})
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(name))).toInt(), 0);

    // Exactly one report per failed save, and its text says that the ride is missing from the
    // database.
    QCOMPARE(m_reports.size(), 1);
    QCOMPARE(m_reports.front().value("errorSource").toString(), QStringLiteral("Database"));
    QCOMPARE(m_reports.front().value("errorState").toInt(), 1);
    QCOMPARE(m_reports.front().value("errorMessage").toString(),
             QStringLiteral("Unable to save activity for ride 'Col du Test': %1 -- rolled back, the ride is NOT in "
                            "the local database")
                 .arg(rows));

    // The connection is usable afterwards: no transaction was left open.
    execute(QStringLiteral("DROP TRIGGER refuse"));
    QVERIFY(save(database, 7, QStringLiteral("Ann")).id() > 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity").toInt(), 1);
}

// Here the rider is what fails. Ann already belongs to account 7, and a summary comes without an
// account, so her row is neither taken over nor doubled and the summary is not saved.
void ActivityDatabaseTest::rideSummaryWithoutItsRiderIsRolledBack()
{
    ActivityDatabase database(m_manager.get(), folder());
    QVERIFY(save(database, 7, QStringLiteral("Ann")).id() > 0);
    // A rider without an account cannot share the name of one with an account.
    LogCapture log;
    const ActivitySummary summary = database.saveRideSummary(
        localRoute(QStringLiteral("Harbour loop")), Course::named("Whole", 8000.0),
        recording(rideStart, 0.0, 3000.0, 600000), QStringLiteral("Ann"), 0.0, QStringLiteral("/imports/ann.tcx"));
    QCOMPARE(summary.id(), 0);
    QVERIFY(log.contains(QtWarningMsg, "velorinox.ride", "Error executing query"));
    QVERIFY(log.contains(QtWarningMsg, "velorinox.ride", "Unable to save ride summary for ride"));
    // All three counts are those of the first save. The route Harbour loop must not be left behind
    // without an activity.
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM ride").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM rider").toInt(), 1);
}

// Each activity has at most one upload row per target, holding a status and a count of attempts.
// The steps below build on each other, so their order matters.
void ActivityDatabaseTest::keepsUploadRows()
{
    ActivityDatabase database(m_manager.get(), folder());
    const int id = save(database, 7, QStringLiteral("Ann")).id();
    // Returns the QVariant itself so that a missing row, which is invalid, can be told from a row
    // with 0 attempts.
    const auto attempts = [&](const char* target) {
        return scalar(QStringLiteral("SELECT attempts FROM activity_upload WHERE target = '%1'").arg(QLatin1String(target)));
    };

    QVERIFY(database.saveActivityUploadStatus(id, UploadTarget::STRAVA, UploadStatus::INITIAL));
    QCOMPARE(attempts("Strava").toInt(), 0);
    // The return value is the count after the increment, so the first attempt gives 1.
    QCOMPARE(database.incrementUploadAttempts(id, UploadTarget::STRAVA), 1);
    QCOMPARE(database.incrementUploadAttempts(id, UploadTarget::STRAVA), 2);
    // A status written again keeps the attempts counted so far.
    QVERIFY(database.saveActivityUploadStatus(id, UploadTarget::STRAVA, UploadStatus::PREPARED));
    QCOMPARE(database.activityUploadStatusForTarget(id, UploadTarget::STRAVA), UploadStatus::PREPARED);
    QCOMPARE(database.incrementUploadAttempts(id, UploadTarget::STRAVA), 3);

    // No row exists for this target. Incrementing gives 0 and updating gives false, and neither
    // creates a row. Only saveActivityUploadStatus does that.
    QCOMPARE(database.incrementUploadAttempts(id, UploadTarget::TRAINING_PEAKS), 0);
    QVERIFY(!database.updateActivityUploadStatusIfExists(id, UploadTarget::TRAINING_PEAKS, UploadStatus::OK));
    QVERIFY(!attempts("TrainingPeaks").isValid());
    QCOMPARE(database.activityUploadStatusForTarget(id, UploadTarget::TRAINING_PEAKS), UploadStatus::FAIL);

    QVERIFY(database.updateActivityUploadStatusIfExists(id, UploadTarget::STRAVA, UploadStatus::OK));
    QCOMPARE(database.activityUploadStatusForTarget(id, UploadTarget::STRAVA), UploadStatus::OK);
    // The update changed the status alone; the three attempts counted above are still there.
    QCOMPARE(attempts("Strava").toInt(), 3);

    QVERIFY(database.saveActivityUploadStatus(id, UploadTarget::INTERVALS_ICU, UploadStatus::MERGED));
    // The text in the table is checked directly, because activityUploadStatusForTarget answers
    // FAIL for a merged upload, just as it does for a missing row.
    QCOMPARE(scalar("SELECT status FROM activity_upload WHERE target = 'Intervals.icu'").toString(),
             QStringLiteral("MERGED"));
    QCOMPARE(database.activityUploadStatusForTarget(id, UploadTarget::INTERVALS_ICU), UploadStatus::FAIL);

    // Storing the activity id given by the service is what makes a ride count as uploaded. An
    // activity that does not exist gives false.
    QVERIFY(database.saveActivityVelorinVrId(id, 4711));
    QCOMPARE(database.findById(id).velorinoxActivityId(), 4711);
    QVERIFY(database.findById(id).isUploaded());
    QVERIFY(!database.saveActivityVelorinVrId(id + 1, 4712));
}

// Sets up one activity per case and checks which of them are listed, in what order and with which
// flags.
void ActivityDatabaseTest::findsUnfinishedUploadsInOrder()
{
    ActivityDatabase database(m_manager.get(), folder());
    const int first = save(database, 7, QStringLiteral("Ann")).id();
    const int second = save(database, 7, QStringLiteral("Ann"), rideStart.addDays(1)).id();
    const int third = save(database, 7, QStringLiteral("Ann"), rideStart.addDays(2)).id();
    const int fourth = save(database, 7, QStringLiteral("Ann"), rideStart.addDays(3)).id();
    const int otherRider = save(database, 8, QStringLiteral("Bob"), rideStart.addDays(4)).id();

    // Written in another order than the ids, so the order must come from the query.
    database.saveActivityUploadStatus(third, UploadTarget::STRAVA, UploadStatus::MERGED);
    database.saveActivityUploadStatus(third, UploadTarget::TRAINING_PEAKS, UploadStatus::FAIL);
    // The row is written with plain SQL, so the status goes in as text and the attempts column is
    // left to its default.
    execute(QStringLiteral("INSERT INTO activity_upload (activity_id, target, status) VALUES (%1, 'Intervals.icu', 'RETRY')")
                .arg(third));
    database.saveActivityUploadStatus(second, UploadTarget::VELORINOX, UploadStatus::OK);
    database.saveActivityUploadStatus(second, UploadTarget::STRAVA, UploadStatus::INITIAL);
    // Four open uploads of one activity must give one entry in the result, not four.
    for (UploadTarget target : {UploadTarget::VELORINOX, UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS,
                                UploadTarget::INTERVALS_ICU})
        database.saveActivityUploadStatus(first, target, UploadStatus::PREPARED);
    database.saveActivityUploadStatus(fourth, UploadTarget::VELORINOX, UploadStatus::OK);
    database.saveActivityUploadStatus(fourth, UploadTarget::STRAVA, UploadStatus::MERGED);
    database.saveActivityUploadStatus(otherRider, UploadTarget::VELORINOX, UploadStatus::INITIAL);

    LogCapture log;
    // After the id come the flags for VELORINOX, STRAVA, TRAINING_PEAKS and INTERVALS_ICU; true
    // means nothing is left to do there. OK, MERGED, FAIL and a missing row count as done, while
    // INITIAL, PREPARED and RETRY are open. The second activity has OK, INITIAL and two missing
    // rows, hence true, false, true, true. The fourth has no open target and is left out.
    const std::vector<ActivityDatabase::UnfinishedUpload> expected{
        {first, false, false, false, false},
        {second, true, false, true, true},
        {third, true, true, true, false},
    };
    QVERIFY(database.findUnfinishedUploads(7) == expected);
    // The logged number counts activities, not single uploads: the first one alone has four open.
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "Nr of unfinished uploads for rider 7 is 3"));
    QCOMPARE(database.findUnfinishedUploads(8).size(), std::size_t(1));
    // Rider 9 does not exist, which gives an empty list like a rider with nothing open.
    QVERIFY(database.findUnfinishedUploads(9).empty());
}

// With the table renamed the connection is open but the query fails. The caller gets the same
// empty list as when nothing is open, so the report is the only sign of the failure.
void ActivityDatabaseTest::failingUnfinishedUploadQueryIsReported()
{
    ActivityDatabase database(m_manager.get(), folder());
    execute(QStringLiteral("ALTER TABLE activity_upload RENAME TO activity_upload_gone"));
    QVERIFY(database.findUnfinishedUploads(7).empty());
    QCOMPARE(m_reports.size(), 1);
    QVERIFY(m_reports.front()
                .value("errorMessage")
                .toString()
                .startsWith(QStringLiteral("Unable to execute query to find unfinished uploads: ")));
    QCOMPARE(m_reports.front().value("errorState").toInt(), 1);
}

// The import runs in the constructor of ActivityDatabase, so each object built here is one chance
// to import: first without a list, then with one, then with rows already present.
void ActivityDatabaseTest::importsTheLegacyListOnceIntoAnEmptyTable()
{
    {
        LogCapture log;
        ActivityDatabase nothingYet(m_manager.get(), folder());
        QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "No legacy activity list to import"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM activity").toInt(), 0);
        // A missing list does not settle the matter. While the table is empty the answer stays
        // true, so a list that turns up later is still imported.
        QVERIFY(nothingYet.needToMigrateActivitiesToDb());
    }
    QFile list(folder() + QStringLiteral("/activitydb.json"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The first ride is from the catalogue with id 88, and the second has id 0 and no metrics.
    // Both name the rider Ann, but only the first gives a rider id.
    list.write(R"({"rides": [
      {"rideId": 88, "riderId": 7, "riderName": "Ann", "startTime": "2019-06-01T07:30:00Z", "rideTime": "15:00",
       "rlvName": "Col du Test", "courseName": "Summit", "startDistance": 1200, "endDistance": 6200,
       "rideFilePath": "/rides/a.tcx", "metrics": {"averagePower": 210, "riderWeight": 70}},
      {"rideId": 0, "riderName": "Ann", "startTime": "2019-06-02T07:30:00Z", "rideTime": "10:00",
       "rlvName": "Harbour loop", "courseName": "Whole", "startDistance": 0, "endDistance": 3000}
    ]})");
    // Closing writes out the buffer; the constructor below opens the file by itself and has to
    // find it complete.
    list.close();

    LogCapture log;
    ActivityDatabase database(m_manager.get(), folder());
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity").toInt(), 2);
    QCOMPARE(scalar("SELECT COUNT(*) FROM rider").toInt(), 1);
    // The rider id 7 in the list is not taken over as an account, so Ann stays open for adoption
    // by a later save with an account.
    QVERIFY(scalar("SELECT vlnx_id FROM rider").isNull());
    // The list has neither a course id nor a completion type, so -1 and UNKNOWN stand in for them.
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity WHERE course_id = -1 AND completion_type = 'UNKNOWN'").toInt(), 2);
    // Id 0 in the list becomes NULL in the table and marks the route as local.
    QVERIFY(scalar("SELECT vlnx_id FROM ride WHERE name = 'Harbour loop'").isNull());
    QCOMPARE(scalar("SELECT local_ride FROM ride WHERE name = 'Harbour loop'").toInt(), 1);
    QCOMPARE(scalar("SELECT local_ride FROM ride WHERE vlnx_id = 88").toInt(), 0);

    const std::vector<ActivitySummary> local = database.findActivitySummariesForRide(localRoute("Harbour loop"));
    QCOMPARE(local.size(), std::size_t(1));
    // UNKNOWN is not among the types the summary can read. It falls back to NOT_FINISHED and
    // leaves a warning each time such a row is read.
    QCOMPARE(local.front().completionType(), ActivitySummary::NOT_FINISHED);
    QVERIFY(log.contains(QtWarningMsg, "velorinox.util", "Unknown ActivitySummary::CompletionType UNKNOWN"));
    // 3000 - 0 = 3000 m, and the ride time "10:00" is minutes and seconds, so 600 s.
    QCOMPARE(local.front().distanceRidden(), 3000.0);
    QCOMPARE(local.front().rideDuration(), qint64(600));
    QCOMPARE(local.front().riderAccountId(), -1);
    const std::vector<ActivitySummary> web =
        database.findActivitySummariesForRide(catalogueRoute(88, QStringLiteral("Col du Test")));
    QCOMPARE(web.size(), std::size_t(1));
    // The list gives no watts per kilogram; they follow from 210 W / 70 kg = 3.0.
    QCOMPARE(web.front().metrics().averageWattsPerKg(), 3.0);
    QCOMPARE(web.front().startTime(), QDateTime(QDate(2019, 6, 1), QTime(7, 30), Qt::UTC));

    // Once the table holds rows the list is not read again; the file stays where it was.
    ActivityDatabase again(m_manager.get(), folder());
    QCOMPARE(scalar("SELECT COUNT(*) FROM activity").toInt(), 2);
    QVERIFY(QFile::exists(folder() + QStringLiteral("/activitydb.json")));
}

// Each row holds a call that returns true if the result is the neutral one, and the method name
// expected in the warning. The lambdas copy the route and the recording because they run only
// after this function has returned.
void ActivityDatabaseTest::closedConnectionGivesNeutralResults_data()
{
    QTest::addColumn<DatabaseCall>("call");
    QTest::addColumn<QString>("warning");
    const RealLifeVideo route = catalogueRoute(88, QStringLiteral("Col du Test"));
    const ActivityFile ride = recording(rideStart, 1200.0, 5000.0, 900500);
    QTest::newRow("saveActivity") << DatabaseCall([=](ActivityDatabase& db) {
        const ActivitySummary summary =
            db.saveActivity(route, summit, ride, QString(), ActivityMetaData(), 7, QStringLiteral("Ann"), 70.0);
        // Even without a database the summary carries the ride's name; only the id 0 shows that it
        // was not stored.
        return summary.id() == 0 && summary.rideName() == QStringLiteral("Col du Test");
    }) << "saveActivity";
    QTest::newRow("saveRideSummary") << DatabaseCall([=](ActivityDatabase& db) {
        return db.saveRideSummary(route, summit, ride, QStringLiteral("Ann"), 70.0, QStringLiteral("/a.tcx")).id() == 0;
    }) << "saveRideSummary";
    QTest::newRow("findActivitySummariesForRide")
        << DatabaseCall([=](ActivityDatabase& db) { return db.findActivitySummariesForRide(route).empty(); })
        << "findActivitySummariesForRide";
    // The expected name is that of findActivitySummariesForRide, since the course lookup and
    // hasActivity below get their rides through it and the warning comes from there.
    QTest::newRow("findActivitySummariesForCourse")
        << DatabaseCall([=](ActivityDatabase& db) { return db.findActivitySummariesForCourse(route, summit).empty(); })
        << "findActivitySummariesForRide";
    QTest::newRow("hasActivity") << DatabaseCall([=](ActivityDatabase& db) {
        return !db.hasActivity(route, summit, ride);
    }) << "findActivitySummariesForRide";
    QTest::newRow("findById") << DatabaseCall([](ActivityDatabase& db) { return !db.findById(1).isDurationValid(); })
                              << "findById";
    QTest::newRow("fetchMetaDataForActivity") << DatabaseCall([](ActivityDatabase& db) {
        return db.fetchMetaDataForActivity(1) == ActivityMetaData();
    }) << "fetchMetaDataForActivity";
    QTest::newRow("findUnfinishedUploads")
        << DatabaseCall([](ActivityDatabase& db) { return db.findUnfinishedUploads(7).empty(); })
        << "findUnfinishedUploads";
    QTest::newRow("activityUploadStatusForTarget") << DatabaseCall([](ActivityDatabase& db) {
        // FAIL is also the answer for a missing row, so it does not prove that an upload was
        // tried.
        return db.activityUploadStatusForTarget(1, UploadTarget::STRAVA) == UploadStatus::FAIL;
    }) << "activityUploadStatusForTarget";
    QTest::newRow("incrementUploadAttempts") << DatabaseCall([](ActivityDatabase& db) {
        return db.incrementUploadAttempts(1, UploadTarget::STRAVA) == 0;
    }) << "incrementUploadAttempts";
    QTest::newRow("saveActivityUploadStatus") << DatabaseCall([](ActivityDatabase& db) {
        return !db.saveActivityUploadStatus(1, UploadTarget::STRAVA, UploadStatus::INITIAL);
    }) << "saveActivityUploadStatus";
    QTest::newRow("updateActivityUploadStatusIfExists") << DatabaseCall([](ActivityDatabase& db) {
        return !db.updateActivityUploadStatusIfExists(1, UploadTarget::STRAVA, UploadStatus::OK);
    }) << "updateActivityUploadStatusIfExists";
    QTest::newRow("saveActivityVelorinVrId")
        << DatabaseCall([](ActivityDatabase& db) { return !db.saveActivityVelorinVrId(1, 4711); })
        << "saveActivityVelorinVrId";
    // False here, although an empty table gives true: without a connection there is nothing to
    // import into.
    QTest::newRow("needToMigrateActivitiesToDb")
        << DatabaseCall([](ActivityDatabase& db) { return !db.needToMigrateActivitiesToDb(); })
        << "needToMigrateActivitiesToDb";
}

// Replaces the fixture's open connection by one that cannot be opened, then makes the call of the
// row on it.
void ActivityDatabaseTest::closedConnectionGivesNeutralResults()
{
    QFETCH(DatabaseCall, call);
    QFETCH(QString, warning);
    m_manager.reset();
    DatabaseManager::removeConnection();
    // SQLite creates a missing file but not a missing folder, so opening fails. The old connection
    // had to be removed first, so that the new manager does not get the open one.
    m_manager = std::make_unique<DatabaseManager>(m_env->root() + QStringLiteral("/no-such-folder/velorinox.db"));
    QVERIFY(!m_manager->database().isOpen());

    std::unique_ptr<ActivityDatabase> database;
    {
        // The constructor asks needToMigrateActivitiesToDb and so logs a warning of its own.
        // Catching it in a separate block keeps it out of the count below, which would otherwise
        // be 2 in the row for that method.
        LogCapture log;
        database = std::make_unique<ActivityDatabase>(m_manager.get(), folder());
        QVERIFY(log.contains(QtWarningMsg, "velorinox.ride", "needToMigrateActivitiesToDb DB not open!"));
    }
    LogCapture log;
    QVERIFY(call(*database));
    // Exactly one warning: a method that calls another one must not add a second.
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ride", warning + QStringLiteral(" DB not open!")), 1);
    // A closed connection is only logged. Error reports are left for statements that fail on an
    // open one.
    QVERIFY(m_reports.isEmpty());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(ActivityDatabaseTest)
#include "tst_activitydatabase.moc"
