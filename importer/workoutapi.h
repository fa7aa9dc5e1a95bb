#pragma once

#include "importer/workoutreplies.h"
#include "services/jsonreplies.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace velorin::network {

class NetworkAccessManager;
class VelorinApiClient;

// The workout library's door to the service. Every call returns a new reply that the
// caller owns and deletes once it has finished.
class WorkoutApi {
public:
    virtual ~WorkoutApi() = default;

    // The signed-in rider's own list of workouts.
    virtual WorkoutListReply* listWorkouts() = 0;
    // A ZWO file, through a cache in cacheFolder: a copy the server reports unchanged,
    // or one that cannot be fetched, is still served.
    virtual ZwoWorkoutReply* fetchZwoFile(const QUrl& url, const QString& cacheFolder) = 0;
    virtual WorkoutReply* fetchWorkout(std::int32_t workoutId) = 0;
    // The training library: an object whose "workouts" array holds the workouts.
    virtual JsonReply* fetchTrainingLibrary() = 0;
};

class WorkoutApiImpl : public QObject, public WorkoutApi {
    Q_OBJECT
public:
    static constexpr int serviceTimeoutMs = 10000;
    static constexpr int zwoTimeoutMs = 5000;

    // Both clients are borrowed and must outlive this one.
    WorkoutApiImpl(NetworkAccessManager& networkAccessManager, VelorinApiClient& apiClient);

    WorkoutListReply* listWorkouts() override;
    ZwoWorkoutReply* fetchZwoFile(const QUrl& url, const QString& cacheFolder) override;
    WorkoutReply* fetchWorkout(std::int32_t workoutId) override;
    JsonReply* fetchTrainingLibrary() override;

    // Where the copy of the URL's file lives: directly inside the cache folder, named
    // after the URL's last path segment. Empty (no cache for that URL) when the folder
    // is empty or the name could reach anywhere else.
    static QString cacheFilePath(const QUrl& url, const QString& cacheFolder);
    // The modification time of the cached copy; invalid when there is none.
    static QDateTime cachedFileTime(const QUrl& url, const QString& cacheFolder);
    static QByteArray readCachedFile(const QUrl& url, const QString& cacheFolder);
    // Replaces the cached copy as a whole; a write that fails leaves the old copy.
    static void storeInCache(const QUrl& url, const QString& cacheFolder, const QByteArray& bytes);
    // The "If-Modified-Since" text of a time: "Thu, 05 Mar 2026 14:07:09 GMT".
    static QByteArray httpDate(const QDateTime& time);

private:
    NetworkAccessManager& m_networkAccessManager;
    VelorinApiClient& m_apiClient;
};

std::unique_ptr<WorkoutApi> createWorkoutApi(NetworkAccessManager& networkAccessManager,
                                             VelorinApiClient& apiClient);

} // namespace velorin::network
