// The previous-activities lists of the catalogue and the competitor choice read a route's
// activities on the GUI thread. Measured against the same SELECT stepped bare through one
// prepared query, so what shows is the cost of turning rows into summaries.
#include "bench/benchmain.h"
#include "core/databasemanager.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "services/storage/activitydatabase.h"
#include "services/storage/activityqueries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using velorin::model::Course;
using velorin::ride::ActivityDatabase;
using velorin::util::DatabaseManager;

namespace {

// Together with activitiesPerRoute this fixes the table at 200 × 50 = 10,000 activities. The loops
// in fill() and the row checks in the benchmarks use the same constants, so a change here carries
// through.
constexpr int routeCount = 200;
constexpr int activitiesPerRoute = 50;
// Half of each route's activities ride the whole course, half only a part of it.
constexpr int courseActivitiesPerRoute = activitiesPerRoute / 2;
constexpr double courseLength = 10000.0;

// Builds a catalogue route from its index alone, so fill() and routes() agree on ids and names
// without sharing an object. Index 7 gives the name "Route 007" and the id 8.
RealLifeVideo route(int index)
{
    RideInformation info(QStringLiteral("route.vlrt"), QStringLiteral("Route %1").arg(index, 3, 10, QLatin1Char('0')),
                         QString(), RideTypeWeb);
    info.id = index + 1;
    return RealLifeVideo(info, {}, {}, {}, Profile(), {}, {}, {});
}

// Runs a prepared query and prints the database's own error text on failure. Callers pass the
// false straight up, and it ends as isValid() being false.
bool execute(QSqlQuery& query)
{
    if (query.exec())
        return true;
    qWarning("bench setup: %s", qPrintable(query.lastError().text()));
    return false;
}

// 10,000 activities of one rider on 200 routes, written in one transaction.
class StoredRides {
public:
    StoredRides()
    {
        m_manager = std::make_unique<DatabaseManager>(m_folder.filePath(QStringLiteral("velorinox.db")));
        m_database = std::make_unique<ActivityDatabase>(m_manager.get(), m_folder.path());
        // The order of the test matters: fill() runs only once the connection is known to be open.
        // A failure is kept in m_valid rather than thrown, so each benchmark can skip itself with
        // a message.
        m_valid = m_manager->database().isOpen() && fill();
    }

    bool isValid() const { return m_valid; }
    ActivityDatabase& database() { return *m_database; }
    QSqlDatabase& connection() { return m_manager->database(); }

private:
    // Writes the rider, the rides and the activities with their metrics. The first failed insert
    // returns before the commit, so the object is then reported as not valid.
    bool fill()
    {
        QSqlDatabase& db = m_manager->database();
        db.transaction();
        QSqlQuery rider(db);
        rider.prepare(QStringLiteral("INSERT INTO rider (vlnx_id, name) VALUES (7, 'Ann')"));
        if (!execute(rider))
            return false;
        // The key is taken from the insert itself, because the 7 in the statement is the vlnx_id
        // column and not the value that activity.rider_id is given.
        const QVariant riderId = rider.lastInsertId();
        QSqlQuery ride(db);
        // The statements are prepared once and only rebound in the loops, which spares parsing the
        // SQL again for 10,000 activities.
        ride.prepare(QStringLiteral("INSERT INTO ride (vlnx_id, local_ride, name) VALUES (:id, 0, :name)"));
        QSqlQuery activity(db);
        activity.prepare(QStringLiteral(
            "INSERT INTO activity (rider_id, ride_id, course_id, course_name, workout_name, start_time,"
            " ride_duration_seconds, start_distance, end_distance, completion_type, activity_file_path)"
            " VALUES (:rider, :ride, 31, 'Whole', NULL, :start, 1800, :from, :to, 'FULL_RIDE', :path)"));
        QSqlQuery metrics(db);
        metrics.prepare(QStringLiteral(
            "INSERT INTO activity_metrics (activity_id, avg_cadence, max_cadence, avg_heart_rate, max_heart_rate,"
            " avg_power, max_power, rider_weight, elevation_gain, elevation_loss)"
            " VALUES (:activity, 88, 110, 140, 170, 210, 600, 72.5, 420.5, 415.25)"));
        const QDateTime first(QDate(2024, 1, 1), QTime(7, 0), Qt::UTC);
        // Routes interleaved, as riders ride them: no route's rows sit together in the table.
        for (int n = 0; n < activitiesPerRoute; ++n) {
            for (int r = 0; r < routeCount; ++r) {
                // The ride rows are written during the first pass only, each just before the first
                // activity that refers to it. Later passes add activities to the rides already
                // there.
                if (n == 0) {
                    ride.bindValue(QStringLiteral(":id"), route(r).id());
                    ride.bindValue(QStringLiteral(":name"), route(r).name());
                    if (!execute(ride))
                        return false;
                }
                // For n from 0 to 24 the activity covers 0 to 10,000, and for n from 25 to 49 it
                // covers 2,500 to 6,000. Both halves carry course id 31, so the id alone cannot
                // tell them apart.
                const bool whole = n < courseActivitiesPerRoute;
                activity.bindValue(QStringLiteral(":rider"), riderId);
                activity.bindValue(QStringLiteral(":ride"), r + 1);
                // Each activity gets its own hour. With n = 1 and r = 0 the offset is 200 hours,
                // which gives 9 January 2024 at 15:00 UTC.
                activity.bindValue(QStringLiteral(":start"), first.addSecs(3600LL * (n * routeCount + r)).toString(Qt::ISODate));
                activity.bindValue(QStringLiteral(":from"), whole ? 0.0 : 2500.0);
                activity.bindValue(QStringLiteral(":to"), whole ? courseLength : 6000.0);
                activity.bindValue(QStringLiteral(":path"), QStringLiteral("/rides/ride-%1-%2.tcx").arg(r).arg(n));
                if (!execute(activity))
                    return false;
                // Must follow the activity insert directly, since lastInsertId() is what ties the
                // metrics row to its activity.
                metrics.bindValue(QStringLiteral(":activity"), activity.lastInsertId());
                if (!execute(metrics))
                    return false;
            }
        }
        return db.commit();
    }

    // Declared first so that it is destroyed last: the database file lives in this folder. For the
    // same reason m_database comes after m_manager, whose raw pointer it was given.
    QTemporaryDir m_folder;
    std::unique_ptr<DatabaseManager> m_manager;
    std::unique_ptr<ActivityDatabase> m_database;
    bool m_valid = false;
};

// Made on first use, gone before the application object and the connection are.
std::unique_ptr<StoredRides> sharedRides;

StoredRides& storedRides()
{
    if (!sharedRides)
        sharedRides = std::make_unique<StoredRides>();
    return *sharedRides;
}

// The list is built on the first call and kept, so later iterations pick a route by index instead
// of constructing one.
const std::vector<RealLifeVideo>& routes()
{
    static const std::vector<RealLifeVideo> all = [] {
        std::vector<RealLifeVideo> list;
        for (int r = 0; r < routeCount; ++r)
            list.push_back(route(r));
        return list;
    }();
    return all;
}

} // namespace

// The anchor: one prepared query, bound and stepped through every row, no value read.
static void bareSelectOfARoute(benchmark::State& state)
{
    // Whichever benchmark runs first pays for filling the database here, ahead of its timed loop.
    // The others reuse the same rows.
    StoredRides& rides = storedRides();
    if (!rides.isValid()) {
        state.SkipWithError("cannot fill the database");
        return;
    }
    QSqlQuery query(rides.connection());
    // Set before the query is prepared. Forward-only stepping lets the driver drop rows already
    // passed instead of caching them.
    query.setForwardOnly(true);
    query.prepare(QLatin1String(velorin::ride::queries::activitySummarySelect)
                  + QLatin1String(velorin::ride::queries::activitiesOfCatalogueRideCondition));
    int r = 0;
    for (auto _ : state) {
        // The index wraps after 200, so successive iterations ask for different routes and not the
        // same rows again.
        const RealLifeVideo& current = routes()[std::size_t(r++ % routeCount)];
        query.bindValue(QStringLiteral(":rideId"), current.id());
        if (!query.exec()) {
            state.SkipWithError("the select failed");
            return;
        }
        int rows = 0;
        while (query.next())
            ++rows;
        // Guards the figure: a condition that matched too few or too many rows would otherwise
        // show up as a change in speed.
        if (rows != activitiesPerRoute) {
            state.SkipWithError("the select found the wrong number of activities");
            return;
        }
    }
    // The total is rows per iteration times iterations, and kIsRate divides it by the measured
    // time. 1,000 iterations in 0.1 s would show 500,000 rows/s.
    state.counters["rows/s"] =
        benchmark::Counter(double(activitiesPerRoute) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(bareSelectOfARoute)->Unit(benchmark::kMicrosecond);

static void findActivitySummariesForRide(benchmark::State& state)
{
    StoredRides& rides = storedRides();
    if (!rides.isValid()) {
        state.SkipWithError("cannot fill the database");
        return;
    }
    int r = 0;
    for (auto _ : state) {
        const std::vector<ActivitySummary> found =
            rides.database().findActivitySummariesForRide(routes()[std::size_t(r++ % routeCount)]);
        // The size is tested first, so front() is not reached on an empty result. The weight of
        // 72.5 is the one fill() stores in activity_metrics, which shows that the metrics were
        // read along with the activity.
        if (found.size() != std::size_t(activitiesPerRoute) || found.front().metrics().riderWeight() != 72.5) {
            state.SkipWithError("the route's activities were not all read");
            return;
        }
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["rows/s"] =
        benchmark::Counter(double(activitiesPerRoute) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(findActivitySummariesForRide)->Unit(benchmark::kMicrosecond);

static void findActivitySummariesForCourse(benchmark::State& state)
{
    StoredRides& rides = storedRides();
    if (!rides.isValid()) {
        state.SkipWithError("cannot fill the database");
        return;
    }
    // Id, name and range repeat what fill() wrote for the whole-course half. The range has to
    // match, as it is the distances that set the 25 wanted activities apart from the 25 partial
    // ones.
    const Course whole(31, QStringLiteral("Whole"), Course::WholeRoute, 0.0, courseLength, false);
    int r = 0;
    for (auto _ : state) {
        const std::vector<ActivitySummary> found =
            rides.database().findActivitySummariesForCourse(routes()[std::size_t(r++ % routeCount)], whole);
        if (found.size() != std::size_t(courseActivitiesPerRoute)) {
            state.SkipWithError("the course's activities were not picked out");
            return;
        }
        benchmark::DoNotOptimize(found.data());
    }
    // The rate counts all 50 stored activities of the route, although 25 are returned, so it rests
    // on the same row count as the other two benchmarks.
    state.counters["rows/s"] =
        benchmark::Counter(double(activitiesPerRoute) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(findActivitySummariesForCourse)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Set before the application object is created, because Qt reads the variable as it starts up
    // its logging. Rules already given by the caller are left alone.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "default.debug=false;velorinox.*.debug=false;velorinox.*.info=false");
    QCoreApplication app(argc, argv);
    const int result = velorin::bench::runBenchmarks(argc, argv);
    // The order matters: the stored rides hold the database objects, so they go first, then the
    // named connection, while the application object still exists.
    sharedRides.reset();
    DatabaseManager::removeConnection();
    return result;
}
