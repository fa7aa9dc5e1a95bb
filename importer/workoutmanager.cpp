/*
 * Keeps one map of workouts by id, filled from the service's training library, from a rider's
 * legacy list that stands in when the library cannot be had, and from workout files in a local
 * folder. Requests to the service end in a finished or an abandoned signal, while folder scans run
 * on a thread pool and are merged once they are done. Generation counters tell late results from
 * current ones. New and changed workouts go through storeWorkout, whose signals keep the item
 * models in step with the map.
 */
#include "importer/workoutmanager.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "core/refusedvalues.h"
#include "importer/ergmrcworkoutreader.h"
#include "importer/jsonworkoutfields.h"
#include "importer/trainingworkoutreader.h"
#include "importer/zwoworkoutreader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace velorin::util {

namespace {

// The largest difference, itself included, at which a library entry and a workout of the same name
// count as the same.
constexpr std::int64_t durationMatchSeconds = 60;
constexpr qint64 maximumBufferedFileBytes = 4 * 1024 * 1024;

// The prefix keeps library ids apart from the bare numbers of the legacy list: number 42 is
// "training:42" here and "42" there.
QString trainingId(const QJsonObject& element)
{
    return QStringLiteral("training:%1").arg(importer::jsonworkout::wholeNumber(element, "workoutID"));
}

} // namespace

// Returns the path only when the folder exists or could be made. An empty result means there is no
// folder, and scanning and watching then leave it out.
QString ensureWorkoutsFolder(const QString& parentFolder)
{
    // Without a parent the path would land at the root of the file system.
    if (!parentFolder.isEmpty()) {
        const QString path = QDir::cleanPath(QDir(parentFolder).absolutePath() + QStringLiteral("/Workouts"));
        if (QFileInfo(path).isDir() || QDir().mkpath(path))
            return path;
    }
    qCWarning(lcUtil) << "Unable to create Velorinox Workouts directory";
    return {};
}

WorkoutManager::WorkoutManager(const QFileInfo& dataFolder, const QString& cacheLocation,
                               std::unique_ptr<network::WorkoutApi> api, QObject* parent, const time::Clock& clock,
                               FolderReader folderReader)
    : QObject(parent)
    , m_api(std::move(api))
    , m_clock(clock)
    , m_folderReader(std::move(folderReader))
    , m_workoutsFolder(ensureWorkoutsFolder(dataFolder.filePath().isEmpty() ? QString() : dataFolder.absoluteFilePath()))
    , m_workoutCacheFolder(ensureWorkoutsFolder(cacheLocation))
{
    // Needs the workouts folder set by the initialisers above. Nothing is loaded yet: that starts
    // with fetchWorkouts or a change in the folder.
    watchWorkoutsFolder();
}

WorkoutManager::~WorkoutManager() = default;

void WorkoutManager::fetchWorkouts()
{
    // Only this first load may fall back to the legacy list; a later refresh passes false and
    // keeps what is there.
    fetchTrainingLibrary(true);
    loadLocalWorkoutsInBackground();
}

void WorkoutManager::onRiderChanged()
{
    // Dropping comes first because it raises the generation. A list requested before it would
    // carry the old generation and be thrown away on arrival.
    dropLegacyWorkouts();
    if (m_legacyListAsked && m_trainingLibrary.isEmpty())
        fetchLegacyWorkoutList();
}

void WorkoutManager::onRiderSignedOut()
{
    dropLegacyWorkouts();
}

void WorkoutManager::dropLegacyWorkouts()
{
    // Replies still on their way hold the old value and are discarded when they arrive.
    ++m_legacyGeneration;
    m_legacyQueue.clear();
    // The member is emptied before any signal goes out, so the loop runs over a local set that a
    // slot cannot alter.
    const std::set<QString> previous = std::exchange(m_legacyIds, {});
    for (const QString& id : previous) {
        if (m_workouts.erase(id) > 0)
            emit workoutRemoved(id);
    }
}

void WorkoutManager::refreshTrainingLibrary()
{
    fetchTrainingLibrary(false);
}

void WorkoutManager::fetchTrainingLibrary(bool allowLegacyFallback)
{
    // A call that returns here loses its fallback flag as well: the open request keeps the one it
    // was started with.
    if (isTrainingLibraryLoading())
        return;
    network::JsonReply* reply = m_api->fetchTrainingLibrary();
    // The transfers are the manager's until they end: one still open goes with the manager.
    reply->setParent(this);
    m_trainingLibraryReply = reply;
    connect(reply, &network::NetworkReply::finished, this,
            [this, reply, allowLegacyFallback] { onTrainingLibraryReply(reply, allowLegacyFallback); });
    connect(reply, &network::NetworkReply::abandoned, this, [this, reply, allowLegacyFallback] {
        // An abandoned request brings no answer to read, so status 0 is reported.
        reply->deleteLater();
        m_trainingLibraryReply.clear();
        onTrainingLibraryUnavailable(0, allowLegacyFallback);
    });
}

void WorkoutManager::onTrainingLibraryReply(network::JsonReply* reply, bool allowLegacyFallback)
{
    reply->deleteLater();
    m_trainingLibraryReply.clear();

    // Stays empty on a transfer error, an unsuccessful status or a missing or empty "workouts"
    // array, so all of these take the unavailable path and leave the previous library in place.
    QJsonArray library;
    if (reply->reply() && reply->reply()->error() == QNetworkReply::NoError && reply->isSuccessStatus())
        library = util::boundedEntries(reply->json().value(QLatin1String("workouts")).toArray(), maximumLibraryEntries,
                                       lcImporter(), "training library entries");
    if (library.isEmpty()) {
        onTrainingLibraryUnavailable(reply->statusCode(), allowLegacyFallback);
        return;
    }

    // The legacy list stood in for the library: its copies, stored under their bare ids, would
    // stand beside the library's own, and its downloads still on the way are no longer wanted.
    dropLegacyWorkouts();
    m_trainingLibrary = library;
    m_trainingLibraryLoadedAt = m_clock.steadyNow();
    ++m_trainingLibraryGeneration;
    int loaded = 0;
    for (const QJsonValue& value : library) {
        const QJsonObject element = value.toObject();
        const model::Workout workout = importer::readJsonWorkout(element);
        if (workout.isEmpty())
            continue;
        // The id depends only on the entry, so loading the library again updates the workout in
        // place instead of adding a second one.
        storeWorkout(trainingId(element), workout);
        ++loaded;
    }
    qCInfo(lcUtil).noquote() << "Training library: loaded" << loaded
                             << "workouts (shared: chooser, Training, ride setup)";
    emit trainingLibraryFinished(true);
}

void WorkoutManager::onTrainingLibraryUnavailable(int statusCode, bool allowLegacyFallback)
{
    // With a library copy from an earlier load there is nothing to stand in for, even when the
    // caller allows the fallback.
    const bool fallBack = allowLegacyFallback && m_trainingLibrary.isEmpty();
    qCWarning(lcUtil).noquote() << "Training library unavailable (" << statusCode << ")"
                                << (fallBack ? "-- falling back to the legacy workout list" : "-- keeping the last copy");
    if (fallBack)
        fetchLegacyWorkoutList();
    // Goes out as soon as the legacy list has been requested, not when its workouts have arrived.
    emit trainingLibraryFinished(false);
}

void WorkoutManager::fetchLegacyWorkoutList()
{
    // Remembered so that a change of rider can ask for the new rider's list.
    m_legacyListAsked = true;
    network::WorkoutListReply* reply = m_api->listWorkouts();
    reply->setParent(this);
    // The generation is captured at the time of the request. If it was 3 then and a sign-out has
    // raised it to 4, the reply is deleted unread.
    connect(reply, &network::NetworkReply::finished, this, [this, reply, generation = m_legacyGeneration] {
        if (generation != m_legacyGeneration) {
            reply->deleteLater();
            return;
        }
        onLegacyWorkoutList(reply);
    });
    connect(reply, &network::NetworkReply::abandoned, reply, &QObject::deleteLater);
}

void WorkoutManager::onLegacyWorkoutList(network::WorkoutListReply* reply)
{
    reply->deleteLater();
    const QList<network::WorkoutListReply::Entry> entries = reply->workouts();
    m_legacyQueue.clear();
    for (const network::WorkoutListReply::Entry& entry : entries)
        m_legacyQueue.enqueue(entry);
    fetchNextLegacyWorkout();
}

// Downloads run one after another: each finished one calls this again, until the queue is empty.
// An entry with a valid file address is fetched as a ZWO file through the cache, any other by its
// id as JSON.
void WorkoutManager::fetchNextLegacyWorkout()
{
    if (m_legacyQueue.isEmpty())
        return;
    const network::WorkoutListReply::Entry entry = m_legacyQueue.dequeue();
    const QString id = QString::number(entry.workoutId);
    const auto store = [this, id, generation = m_legacyGeneration](network::NetworkReply* reply,
                                                                    const model::Workout& workout) {
        reply->deleteLater();
        // The previous rider's chain ends here; the new rider's list runs its own.
        if (generation != m_legacyGeneration)
            return;
        // A workout that could not be read is skipped without stopping the chain. The id is noted
        // before storing, so that a slot reacting to the new workout by dropping the legacy ones
        // finds it too.
        if (!workout.isEmpty()) {
            m_legacyIds.insert(id);
            storeWorkout(id, workout);
        }
        fetchNextLegacyWorkout();
    };
    network::NetworkReply* reply = nullptr;
    if (entry.workoutFile.isValid()) {
        network::ZwoWorkoutReply* zwo = m_api->fetchZwoFile(entry.workoutFile, m_workoutCacheFolder);
        connect(zwo, &network::NetworkReply::finished, this, [zwo, store] { store(zwo, zwo->workout()); });
        reply = zwo;
    } else {
        network::WorkoutReply* json = m_api->fetchWorkout(entry.workoutId);
        connect(json, &network::NetworkReply::finished, this, [json, store] { store(json, json->workout()); });
        reply = json;
    }
    reply->setParent(this);
    // An abandoned download ends the chain; what is still queued waits for the next list.
    connect(reply, &network::NetworkReply::abandoned, reply, &QObject::deleteLater);
}

// Adds or replaces a workout and emits only when something differs. Each folder scan passes its
// whole result through here, so unchanged files must not disturb the views.
void WorkoutManager::storeWorkout(const QString& id, const model::Workout& workout)
{
    const auto held = m_workouts.find(id);
    if (held == m_workouts.end()) {
        m_workouts.emplace(id, workout);
        // A local workout's id is its file path, so the file can be watched itself; watching the
        // folder reports files that come and go, not edits inside them.
        if (m_folderWatcher && !workout.isLibraryWorkout() && QFileInfo(id).isFile())
            m_folderWatcher->addPath(id);
        emit workoutAdded(id, workout);
        return;
    }
    // Compared before the assignment below, which overwrites the held copy.
    const bool changed = !(held->second == workout);
    held->second = workout;
    if (changed)
        emit workoutChanged(id, workout);
}

void WorkoutManager::loadLocalWorkoutsInBackground()
{
    // Numbered when the scan starts, so the numbers give the order of starting whatever order the
    // scans finish in.
    const std::uint64_t generation = ++m_scansStarted;
    auto* watcher = new QFutureWatcher<WorkoutMap>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        onLocalWorkoutsLoaded(watcher->result(), generation);
    });
    // Set after the connection, so the finished signal cannot be missed. The task gets copies of
    // the reader and the folder path and does not reach into the manager.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), m_folderReader, m_workoutsFolder));
}

void WorkoutManager::onLocalWorkoutsLoaded(const WorkoutMap& scanned, std::uint64_t generation)
{
    // If scan 2 is merged before scan 1 ends, scan 1 is passed over: its older view of the folder
    // could bring back a deleted file. The signal below is sent for it all the same.
    if (generation > m_lastMergedScan) {
        m_lastMergedScan = generation;
        m_mergingLocalWorkouts = true;
        mergeLocalWorkouts(scanned);
        m_mergingLocalWorkouts = false;
    }
    emit localWorkoutsImported();
}

void WorkoutManager::mergeLocalWorkouts(const WorkoutMap& scanned)
{
    // Collected first and erased at the end, since erasing inside the loop would invalidate its
    // iterator. Workouts marked as the library's are left alone, as a folder scan says nothing
    // about them. A renamed file shows up as a new workout followed by the removal of the old one.
    std::set<QString> removed;
    for (const auto& [id, workout] : m_workouts) {
        if (!workout.isLibraryWorkout() && !scanned.contains(id))
            removed.insert(id);
    }
    for (const auto& [id, workout] : scanned)
        storeWorkout(id, workout);
    for (const QString& id : removed) {
        m_workouts.erase(id);
        emit workoutRemoved(id);
    }
}

void WorkoutManager::watchWorkoutsFolder()
{
    // Created even without a folder to watch, in which case it simply has no path yet.
    m_folderWatcher = new QFileSystemWatcher(this);
    if (!m_workoutsFolder.isEmpty())
        m_folderWatcher->addPath(m_workoutsFolder);
    connect(m_folderWatcher, &QFileSystemWatcher::directoryChanged, this,
            &WorkoutManager::loadLocalWorkoutsInBackground);
    connect(m_folderWatcher, &QFileSystemWatcher::fileChanged, this, &WorkoutManager::loadLocalWorkoutsInBackground);
}

std::int64_t WorkoutManager::trainingLibraryAgeMs() const
{
    // -1 means that no library has been loaded, so callers must test for it before using the
    // result as an age.
    if (!m_trainingLibraryLoadedAt)
        return -1;
    return time::toMilliseconds(m_clock.steadyNow() - *m_trainingLibraryLoadedAt);
}

std::unique_ptr<WorkoutItemModel> WorkoutManager::createItemModel() const
{
    // The copy and the connections are made in one go, so a change signalled on this thread cannot
    // fall between them. The caller owns the model, and the connections end with it.
    auto model = std::make_unique<WorkoutItemModel>(m_workouts);
    connect(this, &WorkoutManager::workoutAdded, model.get(), &WorkoutItemModel::onWorkoutAdded);
    connect(this, &WorkoutManager::workoutRemoved, model.get(), &WorkoutItemModel::onWorkoutRemoved);
    connect(this, &WorkoutManager::workoutChanged, model.get(), &WorkoutItemModel::onWorkoutChanged);
    return model;
}

std::set<QString> WorkoutManager::allTags() const
{
    std::set<QString> tags;
    for (const auto& [id, workout] : m_workouts) {
        for (const QString& tag : workout.tags())
            tags.insert(tag.toLower());
    }
    return tags;
}

QList<model::Workout> WorkoutManager::allWorkouts() const
{
    QList<model::Workout> workouts;
    workouts.reserve(qsizetype(m_workouts.size()));
    for (const auto& [id, workout] : m_workouts)
        workouts.append(workout);
    return workouts;
}

// Finds the library's JSON for a workout by exact name and near duration; the first match in
// library order wins. For a workout of 3600 seconds, an entry of 3660 matches and one of 3661 does
// not. An entry whose duration is not a number matches by name alone.
QJsonObject WorkoutManager::libraryJsonForWorkout(const model::Workout& workout) const
{
    if (workout.isEmpty() || workout.name().isEmpty())
        return {};
    for (const QJsonValue& value : m_trainingLibrary) {
        const QJsonObject element = value.toObject();
        if (element.value(QLatin1String("name")).toString() != workout.name())
            continue;
        const QJsonValue seconds = element.value(QLatin1String("durationSec"));
        if (!seconds.isDouble())
            return element;
        const std::optional<std::int64_t> whole = wholeNumber<std::int64_t>(seconds.toDouble());
        if (whole && std::abs(*whole - workout.duration()) <= durationMatchSeconds)
            return element;
    }
    return {};
}

// Chooses the reader by the file's ending in either case. Any other ending gives an empty workout,
// which the folder scan treats as unreadable.
model::Workout WorkoutManager::readWorkoutFile(const QString& fileName, QIODevice& device)
{
    const QString name = fileName.toLower();
    if (name.endsWith(QLatin1String(".zwo")))
        return importer::readZwoWorkout(device);
    if (name.endsWith(QLatin1String(".erg")) || name.endsWith(QLatin1String(".mrc")))
        return importer::readErgMrcWorkout(device);
    return {};
}

// Works from its argument alone and touches no member. A file skipped here is absent from the
// result, and merging that result removes a local workout held under its path.
WorkoutManager::WorkoutMap WorkoutManager::readLocalWorkoutFiles(const QString& folder)
{
    WorkoutMap workouts;
    if (folder.isEmpty())
        return workouts;
    const QDir dir(folder);
    // Files only: a folder named like a workout file is no workout.
    const QStringList names = dir.entryList({QStringLiteral("*.zwo"), QStringLiteral("*.erg"), QStringLiteral("*.mrc")},
                                            QDir::Files);
    for (const QString& fileName : names) {
        const QString path = folder + QLatin1Char('/') + fileName;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Workout files are small: one read and parsing from memory is faster than the
        // readers' many small reads from the file. A file beyond any workout is read
        // as a stream rather than held whole.
        model::Workout workout;
        if (file.size() <= maximumBufferedFileBytes) {
            QBuffer buffer;
            buffer.setData(file.readAll());
            buffer.open(QIODevice::ReadOnly);
            workout = readWorkoutFile(fileName, buffer);
        } else {
            workout = readWorkoutFile(fileName, file);
        }
        if (workout.isEmpty()) {
            qCWarning(lcUtil, "Unable to import workout from file [%s]", qPrintable(path));
            continue;
        }
        // A nameless workout takes its file's name up to the last dot: "Ramp 1.2.zwo" becomes
        // "Ramp 1.2".
        if (workout.name().trimmed().isEmpty())
            workout = workout.withName(QFileInfo(fileName).completeBaseName());
        workouts.emplace(path, std::move(workout));
    }
    return workouts;
}

} // namespace velorin::util

#include "moc_workoutmanager.cpp"
