#pragma once

#include "core/clock.h"
#include "importer/workoutapi.h"
#include "importer/workoutitemmodel.h"
#include "model/workout.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class QFileSystemWatcher;

namespace velorin::util {

// The one workout library of the program: the rider's own workout files side by side
// with the workouts of the service, by id. Local files are read in the background and
// followed as the folder changes; the service's training library is fetched on request,
// and the rider's older per-account list only while no training library was ever had.
class WorkoutManager : public QObject {
    Q_OBJECT
public:
    using WorkoutMap = std::map<QString, model::Workout>;
    // The most workouts of the service's training library that are read: many times what
    // the service offers, and what the library's page can list.
    static constexpr qsizetype maximumLibraryEntries = 5000;
    // Reads the workouts of a folder; runs on the shared thread pool.
    using FolderReader = std::function<WorkoutMap(const QString& folder)>;

    WorkoutManager(const QFileInfo& dataFolder, const QString& cacheLocation, std::unique_ptr<network::WorkoutApi> api,
                   QObject* parent = nullptr, const time::Clock& clock = time::currentClock(),
                   FolderReader folderReader = &WorkoutManager::readLocalWorkoutFiles);
    ~WorkoutManager() override;

    void refreshTrainingLibrary();
    void fetchTrainingLibrary(bool allowLegacyFallback);
    void loadLocalWorkoutsInBackground();

    bool isTrainingLibraryLoading() const { return !m_trainingLibraryReply.isNull(); }
    // Milliseconds since the last good training library; -1 before the first.
    std::int64_t trainingLibraryAgeMs() const;
    std::int32_t trainingLibraryGeneration() const { return m_trainingLibraryGeneration; }
    const QJsonArray& trainingLibrary() const { return m_trainingLibrary; }

    // A table of the workouts as they are now that follows the library's changes; the
    // caller owns it.
    std::unique_ptr<WorkoutItemModel> createItemModel() const;
    // Every tag of every workout, lower-cased, once each.
    std::set<QString> allTags() const;
    QList<model::Workout> allWorkouts() const;
    const WorkoutMap& workouts() const { return m_workouts; }
    // A load of the folder is being merged: its workouts are told one by one, and
    // localWorkoutsImported follows once it is merged whole, for a listener that rebuilds
    // everything once rather than for each of them.
    bool mergingLocalWorkouts() const { return m_mergingLocalWorkouts; }
    QString workoutsFolder() const { return m_workoutsFolder; }
    // The training library's entry that describes the workout: the same name and a
    // duration within a minute (or none given); an empty object when there is none.
    QJsonObject libraryJsonForWorkout(const model::Workout& workout) const;

    // The workouts of the ZWO, ERG and MRC files at the top of the folder, by path. A
    // file without a name is named after its base name; a file that gives no workout
    // is left out with a warning.
    static WorkoutMap readLocalWorkoutFiles(const QString& folder);
    // The workout of one file's bytes, read by the reader its suffix names; the empty
    // workout for another suffix.
    static model::Workout readWorkoutFile(const QString& fileName, QIODevice& device);

public slots:
    void fetchWorkouts();
    // Another rider signed in: the legacy workouts listed so far were the previous rider's.
    void onRiderChanged();
    // The rider signed out: their legacy workouts go, and nothing is asked for anyone.
    void onRiderSignedOut();

signals:
    void trainingLibraryFinished(bool ok);
    void localWorkoutsImported();
    void workoutAdded(const QString& id, const velorin::model::Workout& workout);
    void workoutRemoved(const QString& id);
    void workoutChanged(const QString& id, const velorin::model::Workout& workout);

private:
    void onTrainingLibraryReply(network::JsonReply* reply, bool allowLegacyFallback);
    void onTrainingLibraryUnavailable(int statusCode, bool allowLegacyFallback);
    void fetchLegacyWorkoutList();
    void onLegacyWorkoutList(network::WorkoutListReply* reply);
    void fetchNextLegacyWorkout();
    // The legacy workouts listed and those still on their way are dropped.
    void dropLegacyWorkouts();
    void storeWorkout(const QString& id, const model::Workout& workout);
    void onLocalWorkoutsLoaded(const WorkoutMap& scanned, std::uint64_t generation);
    void mergeLocalWorkouts(const WorkoutMap& scanned);
    void watchWorkoutsFolder();

    std::unique_ptr<network::WorkoutApi> m_api;
    const time::Clock& m_clock;
    FolderReader m_folderReader;
    QString m_workoutsFolder;
    QString m_workoutCacheFolder;
    QFileSystemWatcher* m_folderWatcher = nullptr;
    QQueue<network::WorkoutListReply::Entry> m_legacyQueue;
    // The legacy list belongs to the rider signed in when it was asked for: the ids it
    // brought, whether it was ever asked for, and a count that a change of rider moves on
    // so that the previous rider's answers still on their way change nothing.
    std::set<QString> m_legacyIds;
    bool m_legacyListAsked = false;
    std::uint64_t m_legacyGeneration = 0;
    WorkoutMap m_workouts;
    QJsonArray m_trainingLibrary;
    std::optional<time::DurationType> m_trainingLibraryLoadedAt;
    std::int32_t m_trainingLibraryGeneration = 0;
    QPointer<network::JsonReply> m_trainingLibraryReply;
    // Scans may overlap and finish in any order; a result older than the one merged
    // last would bring back files deleted since.
    std::uint64_t m_scansStarted = 0;
    std::uint64_t m_lastMergedScan = 0;
    bool m_mergingLocalWorkouts = false;
};

// The "Workouts" folder in the folder, created when missing; its clean absolute path,
// or empty (with a warning) when it cannot be made.
QString ensureWorkoutsFolder(const QString& parentFolder);

} // namespace velorin::util
