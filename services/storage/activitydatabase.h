#pragma once

#include "model/activitysummary.h"
#include "services/storage/activitymetadata.h"
#include "services/storage/uploadstate.h"

#include <QObject>
#include <QString>

#include <vector>

class ActivityFile;
class QSqlQuery;
class RealLifeVideo;

namespace velorin::model {
class Course;
}

namespace velorin::util {
class DatabaseManager;
}

namespace velorin::ride {

// The one reader and writer of the activity tables: riders, routes, activities with
// their figures and meta data, and the upload rows that carry each upload's state across
// restarts. It borrows the database manager's connection and keeps no state of its own;
// every operation is complete when it returns. Only the GUI thread calls it.
//
// With the connection closed, every operation logs "<operation> DB not open!" and gives a
// neutral result, so the program runs on without a local ride history.
class ActivityDatabase : public QObject {
    Q_OBJECT

public:
    struct UnfinishedUpload {
        int activityId = 0;
        // True where the activity has no unfinished row for that target.
        bool noPendingVelorinox = false;
        bool noPendingStrava = false;
        bool noPendingTrainingPeaks = false;
        bool noPendingIntervalsIcu = false;

        friend bool operator==(const UnfinishedUpload&, const UnfinishedUpload&) = default;
    };

    // The rider's data folder, where an older release kept its activity list.
    static QString defaultFolder();

    // Imports the older release's activity list while the activity table is empty. The
    // manager outlives this object.
    explicit ActivityDatabase(util::DatabaseManager* databaseManager, QObject* parent = nullptr);
    ActivityDatabase(util::DatabaseManager* databaseManager, const QString& folder, QObject* parent = nullptr);

    std::vector<ActivitySummary> findActivitySummariesForRide(const RealLifeVideo& route) const;
    std::vector<ActivitySummary> findActivitySummariesForCourse(const RealLifeVideo& route,
                                                                const model::Course& course) const;
    // Whether the activity, once stored, is among the rides of the course that
    // findActivitySummariesForCourse lists: stored where the list does not look, it could
    // never be raced against.
    static bool isListedForCourse(const RealLifeVideo& route, const model::Course& course,
                                  const ActivityFile& activity);
    // Whether the activity of that file is stored already: same start time and, to twelve
    // digits, the same distance.
    bool hasActivity(const RealLifeVideo& route, const model::Course& course, const ActivityFile& activity) const;
    // A default summary, whose duration is invalid, when there is no such activity.
    ActivitySummary findById(int activityId) const;
    // Rider and course come from the activity's rows; the workout time is not stored.
    model::ActivityMetaData fetchMetaDataForActivity(int activityId) const;
    // Activities of that account with a row that is neither OK, FAIL nor MERGED, by id.
    std::vector<UnfinishedUpload> findUnfinishedUploads(int accountId) const;

    // FAIL when nothing can be read, and for a MERGED row.
    UploadStatus activityUploadStatusForTarget(int activityId, UploadTarget target) const;
    // The count after the increment; 0 when the row is missing or cannot be changed.
    int incrementUploadAttempts(int activityId, UploadTarget target);
    // Creates the row with no attempts, or changes only the status of an existing one.
    bool saveActivityUploadStatus(int activityId, UploadTarget target, UploadStatus status);
    // False when there is no such row; none is made.
    bool updateActivityUploadStatusIfExists(int activityId, UploadTarget target, UploadStatus status);
    bool saveActivityVelorinVrId(int activityId, int serviceActivityId);
    bool needToMigrateActivitiesToDb() const;

    // The summary a finished ride would be stored with, its file path in the rides folder
    // (made when missing) included. Nothing is written to the database.
    static ActivitySummary buildActivitySummary(const RealLifeVideo& route, const model::Course& course,
                                                const ActivityFile& activity, const QString& workoutName,
                                                const QString& riderName, double riderWeight);

public slots:
    // Stores a finished ride. All of it is stored or none of it: a failure rolls back,
    // is reported, and gives the summary unsaved (id 0).
    ActivitySummary saveActivity(const RealLifeVideo& route, const model::Course& course,
                                 const ActivityFile& activity, const QString& workoutName,
                                 const model::ActivityMetaData& metaData, int riderAccountId,
                                 const QString& riderName, double riderWeight);
    // Stores an activity read from a TCX file, without meta data or upload rows, so that
    // it can be raced against. Id 0 when it could not be stored.
    ActivitySummary saveRideSummary(const RealLifeVideo& route, const model::Course& course,
                                    const ActivityFile& activity, const QString& riderName, double riderWeight,
                                    const QString& tcxPath);

private:
    bool isOpen(const char* operation) const;

    int saveRiderToDatabase(int accountId, const QString& name);
    int saveRideToDatabase(const QString& name, int catalogueId, bool isWebRide);
    int saveRide(const RealLifeVideo& route);
    int saveActivityToDatabase(int riderRowId, int rideRowId, const ActivitySummary& summary,
                               const model::Course& course);
    int saveActivityMetricsToDatabase(int activityId, const ActivitySummaryMetrics& metrics);
    int saveActivityMetaData(int activityId, const model::ActivityMetaData& metaData);
    bool isRiderNameTaken(const QString& name, int exceptRiderRowId) const;

    static ActivitySummary createSummary(const RealLifeVideo& route, const model::Course& course,
                                         const ActivityFile& activity, const QString& filePath,
                                         const QString& workoutName, const QString& riderName, double riderWeight);
    static ActivitySummary activitySummaryFromQuery(const QSqlQuery& query);
    static ActivitySummaryMetrics metricsFromQuery(const QSqlQuery& query);

    void migrateLegacyActivities();
    void saveLegacyActivities(const std::vector<ActivitySummary>& activities);

    util::DatabaseManager* m_databaseManager;
    QString m_folder;
};

} // namespace velorin::ride

Q_DECLARE_METATYPE(velorin::ride::ActivityDatabase::UnfinishedUpload)
