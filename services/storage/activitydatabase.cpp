/*
 * Stores finished rides and the state of their uploads in the SQL database and reads them back as
 * ActivitySummary objects. A save finds or makes the rider row and the ride row first, because the
 * activity row refers to both by row id; metrics and meta data then hang on the new activity's id.
 * Row ids above 0 mean success and 0 means failure, and the saves decide on that between commit
 * and rollback. Summary reads share one select whose column positions are fixed by an enum, and
 * matching against a course happens afterwards in memory. The constructor fills an empty activity
 * table from the legacy list, which needs a database that is already open.
 */
#include "services/storage/activitydatabase.h"

#include "core/appidentity.h"
#include "core/databasemanager.h"
#include "core/errorreporting.h"
#include "core/logging.h"
#include "importer/ridefilewriter.h"
#include "model/activityfile.h"
#include "model/course.h"
#include "model/fuzzycompare.h"
#include "model/reallifevideo.h"
#include "services/storage/activityqueries.h"
#include "services/storage/legacyactivitylist.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace velorin::ride {

namespace {

// Columns of the summary select, in its order.
enum SummaryColumn {
    // Counting starts at 0, the index QSqlQuery::value() uses for the first column, and each name
    // below is one higher. A column added to the summary select has to be added here at the same
    // place, or the names after it read their neighbour's value without any error.
    ActivityIdColumn,
    // NULL for an activity without a server id; activitySummaryFromQuery() turns that into 0.
    ActivityServiceIdColumn,
    DurationColumn,
    CourseIdColumn,
    CourseNameColumn,
    // NULL for a ride that followed no workout, which reads back as a null QString.
    WorkoutNameColumn,
    StartTimeColumn,
    StartDistanceColumn,
    EndDistanceColumn,
    FilePathColumn,
    CompletionTypeColumn,
    RideCatalogueIdColumn,
    // Has the opposite sense of the summary's ride kind: 1 here is kind 0, a local route, and 0
    // here is kind 1, a catalogue ride.
    IsLocalRideColumn,
    RideNameColumn,
    // NULL for a rider without an account; it reads back as -1, the same value saveRideSummary()
    // passes for "no account".
    RiderAccountIdColumn,
    RiderNameColumn,
    AveragePowerColumn,
    AverageCadenceColumn,
    AverageHeartRateColumn,
    MaximumPowerColumn,
    MaximumCadenceColumn,
    MaximumHeartRateColumn,
    ElevationGainColumn,
    ElevationLossColumn,
    RiderWeightColumn,
};

// Server ids of 0 or less mean "none" and are stored as NULL.
QVariant idOrNull(int id)
{
    // A typed null variant binds as SQL NULL, so 57 is stored as 57 while 0 and -1 both become
    // NULL. The rider lookup depends on it: its "vlnx_id IS NULL" finds riders without an account,
    // which a stored 0 would hide.
    return id > 0 ? QVariant(id) : QVariant(QMetaType::fromType<int>());
}

// Columns declared NOT NULL take a missing text as an empty one, so that a ride without,
// say, a course name is stored instead of rolled back.
QString textOrEmpty(const QString& text)
{
    // A null QString would bind as SQL NULL, and "name = NULL" is never true in SQL. Lookups
    // therefore pass their names through here as the inserts do, so that a nameless rider or route
    // finds its existing row again.
    return text.isNull() ? QStringLiteral("") : text;
}

QString errorText(const QSqlQuery& query)
{
    return query.lastError().text();
}

// Makes a name unique by its account: the name "Rider" under account 57 becomes "Rider (57)". Both
// arguments go into one arg() call, which replaces the markers in a single pass, so a "%2" inside
// a rider's name is not taken for the second marker.
QString riderNameUnderAccount(const QString& name, int accountId)
{
    return QStringLiteral("%1 (%2)").arg(name, QString::number(accountId));
}

} // namespace

QString ActivityDatabase::defaultFolder()
{
    return config::documentsFolder();
}

// defaultFolder() is evaluated before the members of the object exist, so it must not depend on
// them.
ActivityDatabase::ActivityDatabase(util::DatabaseManager* databaseManager, QObject* parent)
    : ActivityDatabase(databaseManager, defaultFolder(), parent)
{
}

// The folder is made before the migration check because the legacy list is looked for in it. A
// folder that cannot be created is only logged and construction goes on, since the database does
// not depend on it.
ActivityDatabase::ActivityDatabase(util::DatabaseManager* databaseManager, const QString& folder, QObject* parent)
    : QObject(parent)
    , m_databaseManager(databaseManager)
    , m_folder(folder)
{
    const QDir dir(m_folder);
    if (!dir.exists() && !QDir().mkpath(m_folder))
        qCDebug(lcRide) << "Unable to create directory" << dir.absolutePath();
    // With a null manager or a closed database the check gives false, so nothing is migrated and
    // the object can still be used: its methods then return their empty or failed results.
    if (needToMigrateActivitiesToDb())
        migrateLegacyActivities();
}

// The methods that run SQL on their own pass through here first, and it is also their null check
// for the manager. The operation name only serves the log line. isRiderNameTaken() does not call
// it and relies on its caller having done so.
bool ActivityDatabase::isOpen(const char* operation) const
{
    if (m_databaseManager && m_databaseManager->database().isOpen())
        return true;
    qCWarning(lcRide, "%s DB not open!", operation);
    return false;
}

// Returns a summary in every case, so the caller can show the ride even when it was not stored.
// Only a stored activity has its row id set through withId(); after a closed database or a
// rollback the summary comes back as it was built.
ActivitySummary ActivityDatabase::saveActivity(const RealLifeVideo& route, const model::Course& course,
                                               const ActivityFile& activity, const QString& workoutName,
                                               const model::ActivityMetaData& metaData, int riderAccountId,
                                               const QString& riderName, double riderWeight)
{
    const ActivitySummary summary =
        buildActivitySummary(route, course, activity, workoutName, riderName, riderWeight);
    if (!isOpen("saveActivity"))
        return summary;

    // Rider, ride and activity belong to one transaction: if the activity insert fails, a rider or
    // ride row made just before goes with it.
    m_databaseManager->transaction();
    const int riderRowId = saveRiderToDatabase(riderAccountId, riderName);
    // Both ids start at 0 and are filled in order, each step only after the one before succeeded.
    // The error report below thus shows where the save stopped: rider=4 ride=0 activity=0 means
    // that the ride row failed and the activity was not tried.
    int rideRowId = 0;
    int activityId = 0;
    if (riderRowId > 0) {
        rideRowId = saveRide(route);
        if (rideRowId > 0)
            activityId = saveActivityToDatabase(riderRowId, rideRowId, summary, course);
    }
    if (activityId <= 0) {
        m_databaseManager->rollback();
        util::reportError(util::ErrorCategory::Database,
                          QStringLiteral("Unable to save activity for ride '%1': rider=%2 ride=%3 activity=%4 -- "
                                         "rolled back, the ride is NOT in the local database")
                              .arg(route.name(), QString::number(riderRowId), QString::number(rideRowId),
                                   QString::number(activityId)),
                          Q_FUNC_INFO, __LINE__, 1);
        return summary;
    }
    // Without its meta data row the activity is still worth keeping: a retried upload
    // then sends default meta data.
    saveActivityMetaData(activityId, metaData);
    m_databaseManager->commit();
    return summary.withId(activityId);
}

// Files a ride whose TCX path is already known. It differs from saveActivity() in that it takes
// the path as given instead of deriving it, records no workout, links no account and writes no
// meta data row.
ActivitySummary ActivityDatabase::saveRideSummary(const RealLifeVideo& route, const model::Course& course,
                                                  const ActivityFile& activity, const QString& riderName,
                                                  double riderWeight, const QString& tcxPath)
{
    util::logEntry(QStringLiteral("Saving ride summary of a TCX file for ride %1").arg(route.name()), 0, route.id(),
                   0);
    const ActivitySummary summary =
        createSummary(route, course, activity, tcxPath, QString(), riderName, riderWeight);
    if (!isOpen("saveRideSummary"))
        return summary;

    m_databaseManager->transaction();
    // The -1 stands for "no account": the lookup by account is skipped and the rider is searched
    // by name.
    const int riderRowId = saveRiderToDatabase(-1, riderName);
    // Runs even when the rider step gave 0; the rollback below then takes back whatever this step
    // inserted.
    const int rideRowId = saveRide(route);
    // An activity row without its rider or route would never be read again.
    if (riderRowId <= 0 || rideRowId <= 0) {
        m_databaseManager->rollback();
        qCWarning(lcRide) << "Unable to save ride summary for ride" << route.name() << "rider=" << riderRowId
                          << "ride=" << rideRowId << "-- rolled back";
        return summary;
    }
    const int activityId = saveActivityToDatabase(riderRowId, rideRowId, summary, course);
    m_databaseManager->commit();
    return summary.withId(activityId);
}

// Finds or makes the rider's row and returns its id, or 0 on failure. The account is tried first,
// so a rider who changed the name keeps the row and with it the rides already stored; then the
// name; then a new row is inserted. It opens no transaction, so a caller that needs the rider and
// the ride stored together has to open one around both.
int ActivityDatabase::saveRiderToDatabase(int accountId, const QString& name)
{
    if (!isOpen("saveRiderToDatabase"))
        return 0;
    qCDebug(lcRide) << "Saving rider to database";
    QSqlDatabase& database = m_databaseManager->database();

    // Account ids start at 1; a caller without an account passes less and goes straight to the
    // lookup by name.
    if (accountId >= 1) {
        QSqlQuery byAccount(database);
        byAccount.prepare(QStringLiteral("SELECT id, name FROM rider WHERE vlnx_id = :accountId"));
        byAccount.bindValue(QStringLiteral(":accountId"), accountId);
        if (!byAccount.exec()) {
            qCWarning(lcRide) << "Unable to look up rider by account id" << errorText(byAccount);
            return 0;
        }
        if (byAccount.next()) {
            const int riderRowId = byAccount.value(0).toInt();
            const QString storedName = byAccount.value(1).toString();
            // QString counts null and empty as equal, so a missing name matches a stored empty one
            // and causes no update.
            if (storedName == name)
                return riderRowId;
            // Names are unique among all riders. A name another rider holds is kept
            // apart by the account, so the ride is stored all the same.
            const QString newName =
                isRiderNameTaken(name, riderRowId) ? riderNameUnderAccount(name, accountId) : textOrEmpty(name);
            // Catches a rider already stored under the longer form. If another row holds "Rider"
            // and account 57 is stored as "Rider (57)", the first comparison fails at each save,
            // but the new name comes out as "Rider (57)" again and no update is needed.
            if (storedName == newName)
                return riderRowId;
            QSqlQuery rename(database);
            rename.prepare(QStringLiteral("UPDATE rider SET name = :name WHERE id = :id"));
            rename.bindValue(QStringLiteral(":name"), newName);
            rename.bindValue(QStringLiteral(":id"), riderRowId);
            // A failed rename gives 0 like any other failure here, so saveActivity() rolls back
            // instead of storing the ride under the old name.
            if (!rename.exec()) {
                qCWarning(lcRide) << "Unable to update rider name" << errorText(rename);
                return 0;
            }
            qCInfo(lcRide) << "Rider" << accountId << "renamed to" << newName;
            return riderRowId;
        }
    }

    // Reached without an account or with an account that no row carries yet. The condition on
    // vlnx_id leaves out riders of the same name who belong to another account, so their row is
    // not handed out for this one.
    QSqlQuery byName(database);
    byName.prepare(QStringLiteral("SELECT id, vlnx_id FROM rider WHERE name = :name"
                                  " AND (vlnx_id IS NULL OR vlnx_id = :accountId)"));
    byName.bindValue(QStringLiteral(":name"), textOrEmpty(name));
    byName.bindValue(QStringLiteral(":accountId"), accountId);
    if (!byName.exec()) {
        qCWarning(lcRide) << "Unable to get id for rider" << name;
        return 0;
    }
    if (byName.next()) {
        const int riderRowId = byName.value(0).toInt();
        qCDebug(lcRide) << "Rider" << name << "is already in database";
        qCDebug(lcRide) << "VLNX_ID" << byName.value(1);
        // A rider stored earlier without an account is taken over by the account now given. With
        // row 3 holding "Rider" and NULL, a save for account 57 writes 57 into row 3 and returns
        // 3: the earlier rides stay with the rider, and the next save finds the row by account.
        // Without an account the row is returned unchanged.
        if (byName.isNull(1) && accountId >= 1) {
            QSqlQuery adopt(database);
            adopt.prepare(QStringLiteral("UPDATE rider SET vlnx_id = :accountId WHERE id = :id"));
            adopt.bindValue(QStringLiteral(":accountId"), accountId);
            adopt.bindValue(QStringLiteral(":id"), riderRowId);
            if (!adopt.exec()) {
                qCWarning(lcRide) << "Unable to update rider" << errorText(adopt);
                return 0;
            }
        }
        return riderRowId;
    }

    qCDebug(lcRide) << "Rider" << name << "not in database yet";
    // A taken name here belongs to a rider of another account, since the lookup above would have
    // returned a row without one. The 0 excepts no row, because row ids are above 0. A rider
    // without an account has no number to add and keeps the plain name.
    const QString storedName =
        accountId >= 1 && isRiderNameTaken(name, 0) ? riderNameUnderAccount(name, accountId) : textOrEmpty(name);
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO rider (vlnx_id, name) VALUES (:accountId, :name)"));
    // Storing NULL rather than 0 or -1 is what lets a later save with an account take this row
    // over.
    insert.bindValue(QStringLiteral(":accountId"), idOrNull(accountId));
    insert.bindValue(QStringLiteral(":name"), storedName);
    if (!insert.exec()) {
        qCWarning(lcRide) << "Error executing query" << errorText(insert);
        return 0;
    }
    // If the driver reports no id, the invalid variant converts to 0, which callers already treat
    // as a failure.
    return insert.lastInsertId().toInt();
}

// The excepted row is the rider's own, so that keeping one's name does not count as a clash; a
// rider without a row yet passes 0. Call it only after isOpen() has succeeded, because it uses the
// manager unchecked.
bool ActivityDatabase::isRiderNameTaken(const QString& name, int exceptRiderRowId) const
{
    QSqlQuery query(m_databaseManager->database());
    query.prepare(QStringLiteral("SELECT 1 FROM rider WHERE name = :name AND id <> :id"));
    query.bindValue(QStringLiteral(":name"), textOrEmpty(name));
    query.bindValue(QStringLiteral(":id"), exceptRiderRowId);
    // When the check itself fails the plain name is tried, and a clash shows in the insert.
    return query.exec() && query.next();
}

// Finds or makes the row of a route and returns its id, or 0 on failure. A row that exists is
// returned as it stands; neither its name nor its catalogue id is updated from the arguments.
int ActivityDatabase::saveRideToDatabase(const QString& name, int catalogueId, bool isWebRide)
{
    if (!isOpen("saveRideToDatabase"))
        return 0;
    QSqlDatabase& database = m_databaseManager->database();
    QSqlQuery lookup(database);
    // A catalogue ride is identified by its id alone, so it keeps its row when the catalogue gives
    // it another name. A local route has no such id to go by and is found by its name among the
    // local rows.
    if (isWebRide) {
        lookup.prepare(QStringLiteral("SELECT id FROM ride WHERE vlnx_id = :catalogueId"));
        lookup.bindValue(QStringLiteral(":catalogueId"), catalogueId);
    } else {
        // Names are not unique: a catalogue ride of the same name is another route, and a
        // local ride filed under it would read back as the catalogue's.
        lookup.prepare(QStringLiteral("SELECT id FROM ride WHERE name = :name AND local_ride = 1"));
        lookup.bindValue(QStringLiteral(":name"), textOrEmpty(name));
    }
    if (!lookup.exec()) {
        qCWarning(lcRide) << "Unable to get id for ride" << catalogueId << name;
        return 0;
    }
    if (lookup.next()) {
        qCDebug(lcRide) << "Ride" << name << "is already in database";
        return lookup.value(0).toInt();
    }

    qCDebug(lcRide) << "Ride" << name << "not in database yet";
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO ride (vlnx_id, local_ride, name) VALUES (:catalogueId, :localRide, :name)"));
    insert.bindValue(QStringLiteral(":catalogueId"), idOrNull(catalogueId));
    // Must agree with the "local_ride = 1" of the lookup above; otherwise each save of a local
    // route would miss its row and insert another.
    insert.bindValue(QStringLiteral(":localRide"), isWebRide ? 0 : 1);
    insert.bindValue(QStringLiteral(":name"), textOrEmpty(name));
    if (!insert.exec()) {
        qCWarning(lcRide) << "Error executing query" << errorText(insert);
        return 0;
    }
    return insert.lastInsertId().toInt();
}

int ActivityDatabase::saveRide(const RealLifeVideo& route)
{
    return saveRideToDatabase(route.name(), route.id(), route.isWebRide());
}

// Inserts the activity together with its metrics and returns the activity's row id, or 0. Both row
// ids must be above 0, which each caller checks beforehand. It does not look for an existing copy:
// calling it twice with the same summary inserts twice.
int ActivityDatabase::saveActivityToDatabase(int riderRowId, int rideRowId, const ActivitySummary& summary,
                                             const model::Course& course)
{
    if (!isOpen("saveActivityToDatabase"))
        return 0;
    QSqlQuery insert(m_databaseManager->database());
    insert.prepare(QStringLiteral(
        "INSERT INTO activity (vlnx_id, rider_id, ride_id, course_id, course_name, workout_name, start_time,"
        " ride_duration_seconds, start_distance, end_distance, completion_type, activity_file_path)"
        " VALUES (:serviceId, :riderId, :rideId, :courseId, :courseName, :workoutName, :startTime,"
        " :duration, :startDistance, :endDistance, :completionType, :filePath)"));
    insert.bindValue(QStringLiteral(":serviceId"), idOrNull(summary.velorinoxActivityId()));
    insert.bindValue(QStringLiteral(":riderId"), riderRowId);
    insert.bindValue(QStringLiteral(":rideId"), rideRowId);
    // The id comes from the course and the name from the summary. For a legacy activity the course
    // is a default one, so there only the name tells which course was ridden.
    insert.bindValue(QStringLiteral(":courseId"), course.id());
    insert.bindValue(QStringLiteral(":courseName"), textOrEmpty(summary.courseName()));
    // A null workout name binds as NULL: the ride followed no workout.
    insert.bindValue(QStringLiteral(":workoutName"), summary.workoutName());
    // Kept as ISO text, which activitySummaryFromQuery() parses with the same format; change both
    // together. An invalid time gives no text and is then stored as an empty one, as the column
    // takes no NULL.
    insert.bindValue(QStringLiteral(":startTime"), textOrEmpty(summary.startTime().toString(Qt::ISODate)));
    insert.bindValue(QStringLiteral(":duration"), qint64(summary.rideDuration()));
    insert.bindValue(QStringLiteral(":startDistance"), summary.startDistance());
    insert.bindValue(QStringLiteral(":endDistance"), summary.endDistance());
    // The text is a storage format: rows already written hold it, so completionTypeFromString()
    // must go on accepting it if the wording changes.
    insert.bindValue(QStringLiteral(":completionType"),
                     ActivitySummary::completionTypeToString(summary.completionType()));
    insert.bindValue(QStringLiteral(":filePath"), summary.activityFilePath());
    if (!insert.exec()) {
        qCWarning(lcRide) << "Unable to insert activity" << errorText(insert);
        return 0;
    }
    const int activityId = insert.lastInsertId().toInt();
    // A failure here is logged and does not undo the activity, whose id is returned either way.
    saveActivityMetricsToDatabase(activityId, summary.metrics());
    return activityId;
}

// Runs inside the transaction its caller may have open and returns the metrics row's id, or 0.
// Values are bound by name, so the order of the lines below is free; reading them back in
// metricsFromQuery() goes by position instead.
int ActivityDatabase::saveActivityMetricsToDatabase(int activityId, const ActivitySummaryMetrics& metrics)
{
    if (!isOpen("saveActivityMetricsToDatabase"))
        return 0;
    QSqlQuery insert(m_databaseManager->database());
    insert.prepare(QStringLiteral(
        "INSERT INTO activity_metrics (activity_id, avg_cadence, max_cadence, avg_heart_rate, max_heart_rate,"
        " avg_power, max_power, rider_weight, elevation_gain, elevation_loss)"
        " VALUES (:activityId, :avgCadence, :maxCadence, :avgHeartRate, :maxHeartRate, :avgPower, :maxPower,"
        " :riderWeight, :elevationGain, :elevationLoss)"));
    insert.bindValue(QStringLiteral(":activityId"), activityId);
    insert.bindValue(QStringLiteral(":avgCadence"), metrics.averageCadence());
    insert.bindValue(QStringLiteral(":maxCadence"), metrics.maximumCadence());
    insert.bindValue(QStringLiteral(":avgHeartRate"), metrics.averageHeartRate());
    insert.bindValue(QStringLiteral(":maxHeartRate"), metrics.maximumHeartRate());
    insert.bindValue(QStringLiteral(":avgPower"), metrics.averagePower());
    insert.bindValue(QStringLiteral(":maxPower"), metrics.maximumPower());
    insert.bindValue(QStringLiteral(":riderWeight"), metrics.riderWeight());
    insert.bindValue(QStringLiteral(":elevationGain"), metrics.elevationGain());
    insert.bindValue(QStringLiteral(":elevationLoss"), metrics.elevationLoss());
    if (!insert.exec()) {
        qCWarning(lcRide) << "Unable to insert activity metrics" << errorText(insert);
        return 0;
    }
    return insert.lastInsertId().toInt();
}

// Writes only what has a column in activity_meta_data. The rider and course ids that
// ActivityMetaData can carry are not among them: fetchMetaDataForActivity() gets those from the
// rider and activity rows, so they are stored in one place.
int ActivityDatabase::saveActivityMetaData(int activityId, const model::ActivityMetaData& metaData)
{
    if (!isOpen("saveActivityMetaData"))
        return 0;
    QSqlQuery insert(m_databaseManager->database());
    insert.prepare(QStringLiteral(
        "INSERT INTO activity_meta_data (activity_id, favorite, rating, virtual_power, fixed_power,"
        " elevation_correction_percentage, trainer_vendor_id, trainer_model_id, video_codec, resolution,"
        " server_id, training_session_id)"
        " VALUES (:activityId, :favorite, :rating, :virtualPower, :fixedPower, :elevationCorrection,"
        " :trainerVendor, :trainerModel, :videoCodec, :resolution, :serverId, :trainingSessionId)"));
    insert.bindValue(QStringLiteral(":activityId"), activityId);
    insert.bindValue(QStringLiteral(":favorite"), metaData.favorite());
    insert.bindValue(QStringLiteral(":rating"), metaData.rating());
    insert.bindValue(QStringLiteral(":virtualPower"), metaData.virtualPower());
    insert.bindValue(QStringLiteral(":fixedPower"), metaData.fixedPower());
    insert.bindValue(QStringLiteral(":elevationCorrection"), metaData.elevationCorrectionPercentage());
    // The trainer is stored as two numbers, from which fetchMetaDataForActivity() rebuilds the
    // ProductInformation in the same order, vendor before model.
    insert.bindValue(QStringLiteral(":trainerVendor"), metaData.trainer().manufacturerId());
    insert.bindValue(QStringLiteral(":trainerModel"), metaData.trainer().modelNumber());
    insert.bindValue(QStringLiteral(":videoCodec"), textOrEmpty(metaData.videoCodec()));
    insert.bindValue(QStringLiteral(":resolution"), metaData.resolution());
    insert.bindValue(QStringLiteral(":serverId"), metaData.serverId());
    insert.bindValue(QStringLiteral(":trainingSessionId"), metaData.trainingSessionId());
    if (!insert.exec()) {
        qCWarning(lcRide) << "Unable to insert activity meta data" << errorText(insert);
        return 0;
    }
    return insert.lastInsertId().toInt();
}

// Adds the one value createSummary() has to be given, the file path, and derives it from the
// route's name and the start time. The same ride thus yields the same path each time.
ActivitySummary ActivityDatabase::buildActivitySummary(const RealLifeVideo& route, const model::Course& course,
                                                       const ActivityFile& activity, const QString& workoutName,
                                                       const QString& riderName, double riderWeight)
{
    // The path names the TCX file whether or not one is written; its readers fall back
    // to the FIT file of the same name.
    const QString filePath = importer::RideFileWriter::tcxFileName(route.name(), activity.startTime());
    return createSummary(route, course, activity, filePath, workoutName, riderName, riderWeight);
}

// Builds the summary without touching the database, which is why isListedForCourse() can use it
// for a ride that is not stored. The course only decides whether the ride was a full one; the
// course name is taken from the activity's description.
ActivitySummary ActivityDatabase::createSummary(const RealLifeVideo& route, const model::Course& course,
                                                const ActivityFile& activity, const QString& filePath,
                                                const QString& workoutName, const QString& riderName,
                                                double riderWeight)
{
    // Laps are tested first, so a ride with laps done counts as such whatever isFullRide() would
    // say. With lapsDone() at 2 the result is MULTIPLE_TRACK_LAPS; at 0 it is FULL_RIDE if the
    // course was covered, and a ride stopped halfway stays NOT_FINISHED.
    ActivitySummary::CompletionType completion = ActivitySummary::NOT_FINISHED;
    if (activity.lapsDone() > 0)
        completion = ActivitySummary::MULTIPLE_TRACK_LAPS;
    else if (activity.isFullRide(course))
        completion = ActivitySummary::FULL_RIDE;

    ActivitySummary summary;
    summary.setVelorinoxRideId(route.id())
        .setRiderName(riderName)
        .setRideName(route.name())
        .setRideKind(route.isWebRide() ? 1 : 0)
        .setCourseName(activity.description())
        .setStartDistance(activity.firstDistanceOnTrack())
        .setCompletionType(completion)
        .setStartTime(activity.startTime())
        .setActivityFilePath(filePath)
        // Only the rider's weight: duration, distance and figures come from the samples.
        .setMetrics(ActivitySummaryMetrics(0, riderWeight))
        .setWorkoutName(workoutName);
    // Comes last because it works on a summary that already carries the start distance and the
    // rider's weight.
    return summaryWithActivityFigures(summary, activity);
}

// An empty list can mean that the route has no activities, that the database is closed or that the
// query failed; only the log tells them apart.
std::vector<ActivitySummary> ActivityDatabase::findActivitySummariesForRide(const RealLifeVideo& route) const
{
    if (!isOpen("findActivitySummariesForRide"))
        return {};
    QSqlQuery query(m_databaseManager->database());
    // The rows are walked once from first to last, so the driver need not keep those already read.
    query.setForwardOnly(true);
    // Only the condition for local routes has a :rideName to bind, since a local route needs its
    // name to be told from others. A catalogue ride is found by its id.
    if (route.isWebRide()) {
        query.prepare(QLatin1String(queries::activitySummarySelect)
                      + QLatin1String(queries::activitiesOfCatalogueRideCondition));
    } else {
        query.prepare(QLatin1String(queries::activitySummarySelect)
                      + QLatin1String(queries::activitiesOfLocalRouteCondition));
        query.bindValue(QStringLiteral(":rideName"), textOrEmpty(route.name()));
    }
    // Shared by both conditions, and placed after the branch because values can be bound only once
    // a statement has been prepared.
    query.bindValue(QStringLiteral(":rideId"), route.id());
    if (!query.exec()) {
        qCWarning(lcRide) << "Unable to find activities for ride" << errorText(query);
        return {};
    }
    std::vector<ActivitySummary> summaries;
    while (query.next())
        summaries.push_back(activitySummaryFromQuery(query));
    return summaries;
}

// Narrows the route's activities down in memory with matchesCourse(), so the cost grows with the
// activities of the route and not with those of the whole table.
std::vector<ActivitySummary> ActivityDatabase::findActivitySummariesForCourse(const RealLifeVideo& route,
                                                                              const model::Course& course) const
{
    std::vector<ActivitySummary> summaries = findActivitySummariesForRide(route);
    std::erase_if(summaries, [&](const ActivitySummary& summary) { return !summary.matchesCourse(route, course); });
    return summaries;
}

// Tells whether a ride would appear in findActivitySummariesForCourse() without storing it: it
// builds the summary a save would build and applies the same matchesCourse(). Path, names and
// weight are left blank, which works as long as matchesCourse() does not look at them.
bool ActivityDatabase::isListedForCourse(const RealLifeVideo& route, const model::Course& course,
                                         const ActivityFile& activity)
{
    return createSummary(route, course, activity, QString(), QString(), QString(), 0.0).matchesCourse(route, course);
}

// Recognises a stored ride by its start time and distance. The distance is compared with a
// tolerance because the table holds start and end, and their difference picks up rounding: 0.3 -
// 0.1 gives 0.19999999999999998 in doubles, not 0.2. A closed database or a failed query gives
// false, the same as "not stored".
bool ActivityDatabase::hasActivity(const RealLifeVideo& route, const model::Course& course,
                                   const ActivityFile& activity) const
{
    const std::vector<ActivitySummary> summaries = findActivitySummariesForCourse(route, course);
    return std::any_of(summaries.begin(), summaries.end(), [&](const ActivitySummary& summary) {
        return summary.startTime() == activity.startTime()
            && model::fuzzyEqual(summary.distanceRidden(), activity.totalDistance());
    });
}

// Gives a default summary for an unknown id as well as for a closed database or a failed query.
ActivitySummary ActivityDatabase::findById(int activityId) const
{
    if (!isOpen("findById"))
        return ActivitySummary();
    QSqlQuery query(m_databaseManager->database());
    query.setForwardOnly(true);
    query.prepare(QLatin1String(queries::activitySummarySelect) + QLatin1String(queries::activityByIdCondition));
    query.bindValue(QStringLiteral(":activityId"), activityId);
    if (!query.exec()) {
        qCWarning(lcRide) << "Unable to get activity by id" << activityId << errorText(query);
        return ActivitySummary();
    }
    if (!query.next())
        return ActivitySummary();
    return activitySummaryFromQuery(query);
}

// Expects a query made from the summary select and already moved onto a row by next(). NULLs
// become the values the rest of the program uses for "none": 0 for the service and catalogue ids,
// -1 for the rider's account and a null string for the workout.
ActivitySummary ActivityDatabase::activitySummaryFromQuery(const QSqlQuery& query)
{
    // Needed twice, because the table stores where the ride ended and not how far it went: a start
    // of 1000 and an end of 6000 give a ridden distance of 5000.
    const double startDistance = query.value(StartDistanceColumn).toDouble();
    ActivitySummary summary;
    summary.setId(query.value(ActivityIdColumn).toInt())
        .setVelorinoxActivityId(query.isNull(ActivityServiceIdColumn) ? 0 : query.value(ActivityServiceIdColumn).toInt())
        .setStartTime(QDateTime::fromString(query.value(StartTimeColumn).toString(), Qt::ISODate))
        .setStartDistance(startDistance)
        .setDistanceRidden(query.value(EndDistanceColumn).toDouble() - startDistance)
        .setRideKind(query.value(IsLocalRideColumn).toBool() ? 0 : 1)
        .setVelorinoxRideId(query.isNull(RideCatalogueIdColumn) ? 0 : query.value(RideCatalogueIdColumn).toInt())
        .setRideName(query.value(RideNameColumn).toString())
        .setCourseName(query.value(CourseNameColumn).toString())
        .setWorkoutName(query.isNull(WorkoutNameColumn) ? QString() : query.value(WorkoutNameColumn).toString())
        .setActivityFilePath(query.value(FilePathColumn).toString())
        .setRiderAccountId(query.isNull(RiderAccountIdColumn) ? -1 : query.value(RiderAccountIdColumn).toInt())
        .setRiderName(query.value(RiderNameColumn).toString())
        .setRideDuration(query.value(DurationColumn).toLongLong())
        .setCompletionType(ActivitySummary::completionTypeFromString(query.value(CompletionTypeColumn).toString()))
        .setMetrics(metricsFromQuery(query));
    return summary;
}

// The constructor takes nine plain numbers by position: the three averages, the three maxima,
// gain, loss and weight. Two swapped arguments would still compile, so check the order against the
// constructor when changing it. A NULL column converts to 0.
ActivitySummaryMetrics ActivityDatabase::metricsFromQuery(const QSqlQuery& query)
{
    return ActivitySummaryMetrics(query.value(AveragePowerColumn).toInt(), query.value(AverageCadenceColumn).toInt(),
                                  query.value(AverageHeartRateColumn).toInt(), query.value(MaximumPowerColumn).toInt(),
                                  query.value(MaximumCadenceColumn).toInt(),
                                  query.value(MaximumHeartRateColumn).toInt(),
                                  query.value(ElevationGainColumn).toDouble(),
                                  query.value(ElevationLossColumn).toDouble(), query.value(RiderWeightColumn).toDouble());
}

// Returns default meta data when the database is closed, the query fails or the activity has no
// row, and a retried upload then goes out with those defaults. The inner joins also require the
// activity and its rider to exist.
model::ActivityMetaData ActivityDatabase::fetchMetaDataForActivity(int activityId) const
{
    if (!isOpen("fetchMetaDataForActivity"))
        return {};
    QSqlQuery query(m_databaseManager->database());
    query.setForwardOnly(true);
    // The values are read below by position, 0 for the rating up to 12 for the training session,
    // so a new column belongs at the end of the list or all the later numbers must move with it.
    query.prepare(QStringLiteral(
        "SELECT activity_meta_data.rating, rider.vlnx_id AS rider_id, activity.course_id,"
        " activity_meta_data.favorite, activity_meta_data.server_id, activity_meta_data.fixed_power,"
        " activity_meta_data.virtual_power, activity_meta_data.trainer_vendor_id,"
        " activity_meta_data.trainer_model_id, activity_meta_data.elevation_correction_percentage,"
        " activity_meta_data.video_codec, activity_meta_data.resolution, activity_meta_data.training_session_id"
        " FROM activity_meta_data"
        " INNER JOIN activity ON activity.id = activity_meta_data.activity_id"
        " INNER JOIN rider ON rider.id = activity.rider_id"
        " WHERE activity_meta_data.activity_id = :activityId"));
    query.bindValue(QStringLiteral(":activityId"), activityId);
    if (!query.exec()) {
        qCWarning(lcRide) << "Unable to get activity meta data for activity" << activityId << errorText(query);
        return {};
    }
    if (!query.next()) {
        qCWarning(lcRide) << "No meta data found for activity" << activityId;
        return {};
    }
    // Position 1 is the rider's account and not the local row id; it is NULL for a rider without
    // one and becomes 0 here, while the summaries use -1 for the same case.
    model::ActivityMetaData metaData;
    metaData.setRating(query.value(0).toInt())
        .setRiderId(query.isNull(1) ? 0 : query.value(1).toInt())
        .setCourseId(query.value(2).toInt())
        .setFavorite(query.value(3).toBool())
        .setServerId(query.value(4).toInt())
        .setFixedPower(query.value(5).toBool())
        .setVirtualPower(query.value(6).toBool())
        .setTrainer(ant::ProductInformation(query.value(7).toInt(), query.value(8).toInt()))
        .setElevationCorrectionPercentage(query.value(9).toInt())
        .setVideoCodec(query.value(10).toString())
        .setResolution(query.value(11).toInt())
        .setTrainingSessionId(query.value(12).toInt());
    return metaData;
}

// Lists, in the order of their ids, the activities of one account that have at least one upload
// still open. Open means any status other than OK, FAIL and MERGED, so a newly added final status
// must join that list or its uploads would be reported again and again. Riders without an account
// have NULL there and match no accountId.
std::vector<ActivityDatabase::UnfinishedUpload> ActivityDatabase::findUnfinishedUploads(int accountId) const
{
    if (!isOpen("findUnfinishedUploads"))
        return {};
    // A target's count is NULL when the activity has no unfinished row for it.
    QSqlQuery query(m_databaseManager->database());
    query.setForwardOnly(true);
    // Turns the rows of an activity into one row with a column for each target. A CASE without
    // ELSE gives NULL, and SUM over nothing but NULLs is NULL too. If activity 12 has a finished
    // velorinox row and an open strava row, WHERE drops the first and the result is 12, NULL, 1,
    // NULL, NULL.
    query.prepare(QStringLiteral(
        "SELECT activity_upload.activity_id,"
        " SUM(CASE WHEN activity_upload.target = :velorinox THEN 1 END),"
        " SUM(CASE WHEN activity_upload.target = :strava THEN 1 END),"
        " SUM(CASE WHEN activity_upload.target = :trainingPeaks THEN 1 END),"
        " SUM(CASE WHEN activity_upload.target = :intervalsIcu THEN 1 END)"
        " FROM activity_upload"
        " INNER JOIN activity ON activity.id = activity_upload.activity_id"
        " INNER JOIN rider ON rider.id = activity.rider_id"
        " WHERE rider.vlnx_id = :accountId AND activity_upload.status NOT IN (:ok, :fail, :merged)"
        " GROUP BY activity_upload.activity_id"
        " ORDER BY activity_upload.activity_id ASC"));
    query.bindValue(QStringLiteral(":velorinox"), uploadTargetToString(UploadTarget::VELORINOX));
    query.bindValue(QStringLiteral(":strava"), uploadTargetToString(UploadTarget::STRAVA));
    query.bindValue(QStringLiteral(":trainingPeaks"), uploadTargetToString(UploadTarget::TRAINING_PEAKS));
    query.bindValue(QStringLiteral(":intervalsIcu"), uploadTargetToString(UploadTarget::INTERVALS_ICU));
    query.bindValue(QStringLiteral(":accountId"), accountId);
    query.bindValue(QStringLiteral(":ok"), uploadStatusToString(UploadStatus::OK));
    query.bindValue(QStringLiteral(":fail"), uploadStatusToString(UploadStatus::FAIL));
    query.bindValue(QStringLiteral(":merged"), uploadStatusToString(UploadStatus::MERGED));
    if (!query.exec()) {
        util::reportError(util::ErrorCategory::Database,
                          QStringLiteral("Unable to execute query to find unfinished uploads: %1").arg(errorText(query)),
                          Q_FUNC_INFO, __LINE__, 1);
        return {};
    }
    std::vector<UnfinishedUpload> uploads;
    while (query.next()) {
        UnfinishedUpload upload;
        upload.activityId = query.value(0).toInt();
        // Only NULL or not matters here, not the count. The flag is true both when the upload to a
        // target is finished and when none was ever recorded, so it does not prove that an upload
        // took place. In the example above noPendingStrava is false and the other three are true.
        upload.noPendingVelorinox = query.isNull(1);
        upload.noPendingStrava = query.isNull(2);
        upload.noPendingTrainingPeaks = query.isNull(3);
        upload.noPendingIntervalsIcu = query.isNull(4);
        uploads.push_back(upload);
    }
    qCDebug(lcRide) << "Nr of unfinished uploads for rider" << accountId << "is" << uploads.size();
    return uploads;
}

// FAIL is also the answer for a closed database, a failed query and a target without a row, so it
// does not show that an upload was tried.
UploadStatus ActivityDatabase::activityUploadStatusForTarget(int activityId, UploadTarget target) const
{
    if (!isOpen("activityUploadStatusForTarget"))
        return UploadStatus::FAIL;
    QSqlQuery query(m_databaseManager->database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT status FROM activity_upload WHERE activity_id = :activityId AND target = :target"));
    query.bindValue(QStringLiteral(":activityId"), activityId);
    query.bindValue(QStringLiteral(":target"), uploadTargetToString(target));
    if (!query.exec()) {
        qCWarning(lcRide) << "Unable to get upload status for activity with id" << activityId << errorText(query);
        return UploadStatus::FAIL;
    }
    if (!query.next())
        return UploadStatus::FAIL;
    // A text that matches no known status is treated as FAIL too.
    return uploadStatusFromString(query.value(0).toString()).value_or(UploadStatus::FAIL);
}

// Counts one more attempt and returns the new total. Update and read share a transaction, so the
// number returned is the one just written. It creates no row: without one from
// saveActivityUploadStatus() the update touches nothing, the read finds nothing and the result is
// 0.
int ActivityDatabase::incrementUploadAttempts(int activityId, UploadTarget target)
{
    if (!isOpen("incrementUploadAttempts"))
        return 0;
    QSqlDatabase& database = m_databaseManager->database();
    m_databaseManager->transaction();
    QSqlQuery update(database);
    // The database does the adding, so the count already stored need not be read first: 2 becomes
    // 3 in a single statement.
    update.prepare(QStringLiteral("UPDATE activity_upload SET attempts = attempts + 1"
                                  " WHERE activity_id = :activityId AND target = :target"));
    update.bindValue(QStringLiteral(":activityId"), activityId);
    update.bindValue(QStringLiteral(":target"), uploadTargetToString(target));
    if (!update.exec()) {
        qCWarning(lcRide) << "Unable to increment upload attempts for activity" << activityId << errorText(update);
        // This early way out has to end the transaction as well, or it would stay open for the
        // next operation.
        m_databaseManager->commit();
        return 0;
    }
    QSqlQuery read(database);
    read.prepare(QStringLiteral("SELECT attempts FROM activity_upload WHERE activity_id = :activityId AND target = :target"));
    read.bindValue(QStringLiteral(":activityId"), activityId);
    read.bindValue(QStringLiteral(":target"), uploadTargetToString(target));
    const int attempts = read.exec() && read.next() ? read.value(0).toInt() : 0;
    // The select has stopped on its first row and is still active; finish() releases it so that it
    // does not stay open across the commit.
    read.finish();
    m_databaseManager->commit();
    return attempts;
}

// Sets the status and makes the row if there is none, starting at 0 attempts. Use
// updateActivityUploadStatusIfExists() where a missing row should stay missing.
bool ActivityDatabase::saveActivityUploadStatus(int activityId, UploadTarget target, UploadStatus status)
{
    if (!isOpen("saveActivityUploadStatus"))
        return false;
    m_databaseManager->transaction();
    // The attempts of an existing row are counted across restarts and stay.
    QSqlQuery upsert(m_databaseManager->database());
    // ON CONFLICT needs a unique constraint over activity_id and target in the table. "excluded"
    // is the row that could not be inserted, so only its status is taken over: a row with 3
    // attempts keeps the 3 and not the 0 from VALUES.
    upsert.prepare(QStringLiteral("INSERT INTO activity_upload (activity_id, target, status, attempts)"
                                  " VALUES (:activityId, :target, :status, 0)"
                                  " ON CONFLICT(activity_id, target) DO UPDATE SET status = excluded.status"));
    upsert.bindValue(QStringLiteral(":activityId"), activityId);
    upsert.bindValue(QStringLiteral(":target"), uploadTargetToString(target));
    upsert.bindValue(QStringLiteral(":status"), uploadStatusToString(status));
    const bool executed = upsert.exec();
    if (!executed)
        qCWarning(lcRide) << "Unable to update upload status for activity with id" << activityId << errorText(upsert);
    m_databaseManager->commit();
    // Insert or update, one row is touched, so a count other than 1 is reported as a failure.
    return executed && upsert.numRowsAffected() == 1;
}

// Changes the status only where the upload is already recorded. False can mean an error, but also
// simply that this activity has no row for the target, which is not logged.
bool ActivityDatabase::updateActivityUploadStatusIfExists(int activityId, UploadTarget target, UploadStatus status)
{
    if (!isOpen("updateActivityUploadStatusIfExists"))
        return false;
    m_databaseManager->transaction();
    QSqlQuery update(m_databaseManager->database());
    update.prepare(QStringLiteral("UPDATE activity_upload SET status = :status"
                                  " WHERE activity_id = :activityId AND target = :target"));
    update.bindValue(QStringLiteral(":status"), uploadStatusToString(status));
    update.bindValue(QStringLiteral(":activityId"), activityId);
    update.bindValue(QStringLiteral(":target"), uploadTargetToString(target));
    const bool executed = update.exec();
    if (!executed)
        qCWarning(lcRide) << "Unable to update upload status for activity with id" << activityId << errorText(update);
    m_databaseManager->commit();
    return executed && update.numRowsAffected() >= 1;
}

// Links the local activity to its id on the server, which findById() and the lists then return as
// the velorinoxActivityId. The first argument is the local row id; false also covers an id no
// activity has.
bool ActivityDatabase::saveActivityVelorinVrId(int activityId, int serviceActivityId)
{
    if (!isOpen("saveActivityVelorinVrId"))
        return false;
    m_databaseManager->transaction();
    QSqlQuery update(m_databaseManager->database());
    update.prepare(QStringLiteral("UPDATE activity SET vlnx_id = :serviceId WHERE id = :activityId"));
    update.bindValue(QStringLiteral(":serviceId"), serviceActivityId);
    update.bindValue(QStringLiteral(":activityId"), activityId);
    const bool executed = update.exec();
    if (!executed)
        qCWarning(lcRide) << "Unable to update vlnx id for activity with id" << activityId;
    m_databaseManager->commit();
    return executed && update.numRowsAffected() == 1;
}

// An empty activity table is the only sign looked for, so the legacy list is read again at each
// start until a first activity is stored. A count that fails gives false: the inserts do not look
// for duplicates, and importing into a table that may have rows could store rides twice.
bool ActivityDatabase::needToMigrateActivitiesToDb() const
{
    if (!isOpen("needToMigrateActivitiesToDb"))
        return false;
    QSqlQuery query(m_databaseManager->database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM activity")) || !query.next()) {
        qCWarning(lcRide) << "Unable to count activities" << errorText(query);
        return false;
    }
    return query.value(0).toInt() == 0;
}

void ActivityDatabase::migrateLegacyActivities()
{
    saveLegacyActivities(readLegacyActivityList(m_folder));
}

// Each entry stands alone: one whose rider or route cannot be stored is left out and the loop goes
// on with the next. Riders and routes that recur in the list share a row, because both steps look
// for an existing one first.
void ActivityDatabase::saveLegacyActivities(const std::vector<ActivitySummary>& activities)
{
    for (const ActivitySummary& summary : activities) {
        // The lookup goes by name only; the account can be added later, when saveRiderToDatabase()
        // meets the same name with an account.
        const int riderRowId = saveRiderToDatabase(-1, summary.riderName());
        // The summary's catalogue id decides the kind of route: 44 is looked up as catalogue ride
        // 44, while 0 is looked up by name among the local routes and stored with a NULL id.
        const int rideRowId = saveRideToDatabase(summary.rideName(), summary.velorinoxRideId(),
                                                 summary.velorinoxRideId() > 0);
        // An activity row without its rider or route would never be read again.
        if (riderRowId > 0 && rideRowId > 0)
            saveActivityToDatabase(riderRowId, rideRowId, summary, model::Course());
    }
}

} // namespace velorin::ride

#include "moc_activitydatabase.cpp"
