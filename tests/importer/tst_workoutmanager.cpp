/*
 * Runs the workout manager against a fake HTTP server, a clock the test moves by hand and files in
 * the fixture's documents folder, then compares the workouts it holds, its signals, its log lines
 * and the requests that reached the server. The work is asynchronous, so scan and loadLibrary
 * start it and wait for the closing signal. Held replies keep a request in flight until the test
 * releases it, which sets up the races. A fixed short wait precedes checks that something did not
 * happen, because an immediate check would pass too early.
 */
#include "importer/workoutmanager.h"

#include "tests/importer/workoutfixtures.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QNetworkReply>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <memory>

using velorin::model::Workout;
using velorin::network::WorkoutApi;
using velorin::test::describeIntervals;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::WorkoutServiceFixture;
using velorin::util::WorkoutItemModel;
using velorin::util::WorkoutManager;

namespace {

const QString util = QStringLiteral("velorinox.util");
const QString libraryPath = QStringLiteral("/api/training/workouts");
// The last part is the rider's id: the test that signs in rider 43 serves that list at
// /api/workout/43.
const QString listPath = QStringLiteral("/api/workout/42");
// An upper bound, not a delay: the waits end as soon as their condition holds.
constexpr int waitMs = 10000;

// Name and tags go into the XML unescaped, so tags takes ready-made tag elements.
QByteArray zwo(const QByteArray& name, int seconds, const QByteArray& tags = {})
{
    return "<workout_file><name>" + name + "</name><tags>" + tags + "</tags><workout><SteadyState Duration=\""
        + QByteArray::number(seconds) + "\" Power=\"0.8\"/></workout></workout_file>";
}

// Two points of 80 at minutes 0 and 1 make one steady minute. The units decide whether that reads
// as 80 W or as 0.8.
QByteArray erg(const QByteArray& units)
{
    return "[COURSE HEADER]\nMINUTES " + units + "\n[END COURSE HEADER]\n[COURSE DATA]\n0 80\n1 80\n[END COURSE DATA]\n";
}

// One training-library element with a steady step.
QJsonObject element(int id, const QString& name, int seconds = 600)
{
    // The duration stands both in the element and in its step. A test that varies the outer value
    // leaves the step at 600 seconds.
    return QJsonObject{{"workoutID", id},
                       {"name", name},
                       {"durationSec", seconds},
                       {"steps", QJsonArray{QJsonObject{{"type", "steady"}, {"durationSec", seconds}, {"power", 0.7}}}}};
}

HttpReply library(const QJsonArray& workouts)
{
    return HttpReply::json(QJsonDocument(QJsonObject{{"workouts", workouts}}));
}

// The legacy list of the workouts of these ids.
HttpReply legacyList(std::initializer_list<int> ids)
{
    // These entries name no WorkoutFile, so the manager asks for each at /api/workout/<id>/data.
    QJsonArray workouts;
    for (const int id : ids)
        workouts.append(QJsonObject{{"workoutID", id}});
    return HttpReply::json(QJsonDocument(QJsonObject{{"Workouts", workouts}}));
}

// A legacy workout of that name, a minute's free ride, held until released when asked.
HttpReply legacyWorkout(const QByteArray& name, bool held = false)
{
    HttpReply reply = HttpReply::json(
        QByteArray(R"({"name":")" + name + R"(","workout":[{"type":"FREE_RIDE","onDuration":60}]})"));
    reply.held = held;
    return reply;
}

// Leaves the request open, so that a test finds the transfer still running.
HttpReply hung()
{
    HttpReply reply;
    reply.hang = true;
    return reply;
}

// Every signal of the library as one line, in the order they came.
class SignalLog : public QObject {
public:
    explicit SignalLog(WorkoutManager& manager)
    {
        // Signals sent before the log was made are not in it, so a test creates it at the point
        // from which it wants to compare. Passing this as the context ends the connections with
        // the log.
        connect(&manager, &WorkoutManager::workoutAdded, this,
                [this](const QString& id, const Workout& w) { lines << "added " + id + " " + w.name(); });
        connect(&manager, &WorkoutManager::workoutChanged, this,
                [this](const QString& id, const Workout& w) { lines << "changed " + id + " " + w.name(); });
        connect(&manager, &WorkoutManager::workoutRemoved, this, [this](const QString& id) { lines << "removed " + id; });
        connect(&manager, &WorkoutManager::localWorkoutsImported, this, [this] { lines << "imported"; });
        connect(&manager, &WorkoutManager::trainingLibraryFinished, this,
                [this](bool ok) { lines << (ok ? "library ok" : "library failed"); });
    }

    QStringList lines;
};

} // namespace

class WorkoutManagerTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around each test function and around each of its data rows, so
    // every row starts with a new server and new folders.
    void init();
    void cleanup();

    void trainingLibraryReplies_data();
    void trainingLibraryReplies();
    void aLibraryIsReadUpToItsBound_data();
    void aLibraryIsReadUpToItsBound();
    void abandonedRequestCountsAsUnavailable();
    void legacyListOnlyWhileNoCopyIsHeld();
    void oneTrainingLibraryRequestAtATime();
    void libraryElementsByWorkoutId();
    void legacyWorkoutsOneAtATimeInOrder();
    void legacyWorkoutsFollowTheSignedInRider();
    void aLibraryAfterTheLegacyListListsEachWorkoutOnce_data();
    void aLibraryAfterTheLegacyListListsEachWorkoutOnce();
    void localFilesAreScanned();
    void scanSignalsAdditionsChangesAndRemovals();
    void staleScanResultIsDropped();
    void libraryJsonForWorkout_data();
    void libraryJsonForWorkout();
    void allTagsOnceInLowerCase();
    void itemModelFollowsTheLibrary();
    void unusableFoldersLeaveOnlyServiceWorkouts();

private:
    // The default reader reads the real folder. staleScanResultIsDropped passes its own to control
    // when each scan ends.
    std::unique_ptr<WorkoutManager> makeManager(WorkoutManager::FolderReader reader = &WorkoutManager::readLocalWorkoutFiles);
    QString workoutsFolder() const { return m_service->environment.documents() + QStringLiteral("/Velo-Rin/Workouts"); }
    QString writeWorkout(const QString& name, const QByteArray& content);
    // Starts a scan and waits until the library reports it merged.
    bool scan(WorkoutManager& manager);
    bool loadLibrary(WorkoutManager& manager, const HttpReply& reply, bool allowLegacyFallback = true);

    std::unique_ptr<WorkoutServiceFixture> m_service;
    // Points into m_service and does not own the server. It is set between init and cleanup.
    FakeHttpServer* m_server = nullptr;
};

void WorkoutManagerTest::init()
{
    m_service = std::make_unique<WorkoutServiceFixture>();
    m_server = &m_service->server;
    // Port 0 means the server is not listening. Failing here is clearer than timeouts in each
    // test.
    QVERIFY(m_server->port() != 0);
}

void WorkoutManagerTest::cleanup()
{
    // Managers are locals of the test functions, so they are gone before the fixture they work
    // with.
    m_server = nullptr;
    m_service.reset();
}

std::unique_ptr<WorkoutManager> WorkoutManagerTest::makeManager(WorkoutManager::FolderReader reader)
{
    // The manager gets the parent folder and adds "Workouts" itself, which is why workoutsFolder()
    // above has one level more than the path passed here.
    return std::make_unique<WorkoutManager>(QFileInfo(m_service->environment.documents() + QStringLiteral("/Velo-Rin")),
                                            m_service->environment.cacheHome(), m_service->makeApi(), nullptr,
                                            m_service->clock, std::move(reader));
}

QString WorkoutManagerTest::writeWorkout(const QString& name, const QByteArray& content)
{
    // Makes missing parent folders, so a name such as "sub/deep.zwo" works. The returned path is
    // also the id under which the manager holds the workout. A failed write logs a warning and
    // does not end the test.
    const QString path = workoutsFolder() + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

bool WorkoutManagerTest::scan(WorkoutManager& manager)
{
    // The spy must exist before the scan starts. wait() counts from its own call, so the signal
    // has to come through the event loop; one sent during the call above it would be missed.
    QSignalSpy imported(&manager, &WorkoutManager::localWorkoutsImported);
    manager.loadLocalWorkoutsInBackground();
    return imported.wait(waitMs);
}

bool WorkoutManagerTest::loadLibrary(WorkoutManager& manager, const HttpReply& reply, bool allowLegacyFallback)
{
    // The new reply replaces the one from an earlier call, so a test can load several libraries in
    // turn. The result tells that the fetch ended, not that it succeeded.
    m_server->route("GET", libraryPath, reply);
    QSignalSpy finished(&manager, &WorkoutManager::trainingLibraryFinished);
    manager.fetchTrainingLibrary(allowLegacyFallback);
    return finished.wait(waitMs);
}

void WorkoutManagerTest::trainingLibraryReplies_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QStringList>("ids");

    const QString fallingBack = QStringLiteral("-- falling back to the legacy workout list");
    // Workout 4 has no steps and is left out, so two of the three elements are loaded.
    QTest::newRow("good") << library({element(3, "Tempo"), QJsonObject{{"workoutID", 4}, {"name", "No steps"}},
                                      element(5, "Threshold")})
                          << true << "Training library: loaded 2 workouts (shared: chooser, Training, ride setup)"
                          << QStringList{"training:3", "training:5"};
    // Neither an object without steps nor a bare number is usable, yet the array is not empty, so
    // this counts as a library with 0 workouts.
    QTest::newRow("none usable is still good")
        << library({QJsonObject{{"workoutID", 4}}, 7}) << true
        << "Training library: loaded 0 workouts (shared: chooser, Training, ride setup)" << QStringList{};
    // An empty array counts as a failure, unlike an array without usable entries. The log shows
    // 200 because the status was fine and the content was not.
    QTest::newRow("empty array") << library({}) << false << "Training library unavailable ( 200 ) " + fallingBack
                                 << QStringList{};
    QTest::newRow("no array") << HttpReply::json(QByteArray(R"({"workouts":{"a":1}})")) << false
                              << "Training library unavailable ( 200 ) " + fallingBack << QStringList{};
    // The body holds a non-empty array, but the status decides first.
    QTest::newRow("server error") << HttpReply::withStatus(503, R"({"workouts":[1]})") << false
                                  << "Training library unavailable ( 503 ) " + fallingBack << QStringList{};
    QTest::newRow("not json") << HttpReply::text("<html/>") << false
                              << "Training library unavailable ( 200 ) " + fallingBack << QStringList{};
}

void WorkoutManagerTest::trainingLibraryReplies()
{
    QFETCH(HttpReply, reply);
    QFETCH(bool, ok);
    QFETCH(QString, logLine);
    QFETCH(QStringList, ids);

    LogCapture logs;
    auto manager = makeManager();
    // An age of -1 means that no library has been loaded yet.
    QCOMPARE(manager->trainingLibraryAgeMs(), -1);
    // loadLibrary has a spy of its own. This one shows that the signal came exactly once and
    // carries its argument.
    QSignalSpy finished(manager.get(), &WorkoutManager::trainingLibraryFinished);
    QVERIFY(loadLibrary(*manager, reply));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), ok);
    // The list is searched for a whole message, so spaces and brackets have to match too.
    QVERIFY2(logs.messages(util).contains(logLine), qPrintable(logs.messages(util).join('\n')));
    QStringList held;
    for (const auto& [id, workout] : manager->workouts())
        held.append(id);
    QCOMPARE(held, ids);
    // The generation counts successful loads, so a failed one leaves it at 0.
    QCOMPARE(manager->trainingLibraryGeneration(), ok ? 1 : 0);
    QCOMPARE(manager->trainingLibrary().isEmpty(), !ok);
    QVERIFY(!manager->isTrainingLibraryLoading());

    // The clock moves only by this call, so the age is exactly 1500. A failed load does not start
    // the age.
    m_service->clock.advanceMs(1500);
    QCOMPARE(manager->trainingLibraryAgeMs(), ok ? 1500 : -1);
    // Without a library ever had, the rider's own list is asked for instead.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests("GET", listPath).size(), ok ? 0 : 1, waitMs);
    for (const auto& [id, workout] : manager->workouts())
        QVERIFY(workout.isLibraryWorkout());
}

void WorkoutManagerTest::aLibraryIsReadUpToItsBound_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("at the bound") << int(WorkoutManager::maximumLibraryEntries);
    // Surplus entries are cut off and the rest is kept: both rows expect exactly the maximum.
    QTest::newRow("beyond it") << int(WorkoutManager::maximumLibraryEntries) + 1;
}

void WorkoutManagerTest::aLibraryIsReadUpToItsBound()
{
    QFETCH(int, count);
    QJsonArray workouts;
    // Each id differs, since equal ids would share one entry and make the map smaller than the
    // library.
    for (int id = 1; id <= count; ++id)
        workouts.append(element(id, QStringLiteral("Tempo %1").arg(id)));
    auto manager = makeManager();
    QVERIFY(loadLibrary(*manager, library(workouts)));
    QCOMPARE(manager->trainingLibrary().size(), WorkoutManager::maximumLibraryEntries);
    QCOMPARE(qsizetype(manager->workouts().size()), WorkoutManager::maximumLibraryEntries);
}

void WorkoutManagerTest::abandonedRequestCountsAsUnavailable()
{
    LogCapture logs;
    auto manager = makeManager();
    m_server->route("GET", libraryPath, hung());
    QSignalSpy finished(manager.get(), &WorkoutManager::trainingLibraryFinished);
    manager->refreshTrainingLibrary();
    // The request must have reached the server before its transfer is deleted; otherwise there
    // might be none to find.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, waitMs);
    QVERIFY(manager->isTrainingLibraryLoading());

    const QList<QNetworkReply*> transfers = m_service->apiClient->findChildren<QNetworkReply*>();
    QCOMPARE(transfers.size(), 1);
    // The transfer disappears in mid-flight. The manager still has to report the end, because a
    // loading flag left set would block later requests.
    delete transfers.first();

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitMs);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!manager->isTrainingLibraryLoading());
    // The status is 0 because no HTTP answer came. The message speaks of a last copy even though
    // none is held, since a refresh has no fallback.
    QVERIFY(logs.messages(QtWarningMsg, util).contains("Training library unavailable ( 0 ) -- keeping the last copy"));
}

void WorkoutManagerTest::legacyListOnlyWhileNoCopyIsHeld()
{
    LogCapture logs;
    auto manager = makeManager();
    QVERIFY(loadLibrary(*manager, library({element(1, "Kept")})));

    // A failure after a good library keeps the copy, from either entry point.
    QVERIFY(loadLibrary(*manager, HttpReply::withStatus(500), true));
    // An empty array with status 200 fails as the 500 does, so both leave the first copy in place.
    QVERIFY(loadLibrary(*manager, library({}), false));
    QCOMPARE(logs.messages(QtWarningMsg, util),
             QStringList({"Training library unavailable ( 500 ) -- keeping the last copy",
                          "Training library unavailable ( 200 ) -- keeping the last copy"}));
    // Still 1 after two failures: only the first load counted.
    QCOMPARE(manager->trainingLibraryGeneration(), 1);
    QVERIFY(manager->workouts().contains(QStringLiteral("training:1")));

    // A refresh never falls back, even with no copy held.
    auto fresh = makeManager();
    logs.clear();
    QVERIFY(loadLibrary(*fresh, HttpReply::withStatus(500), false));
    QCOMPARE(logs.messages(QtWarningMsg, util),
             QStringList({"Training library unavailable ( 500 ) -- keeping the last copy"}));
    // Gives an unwanted request time to arrive. Counted at once, it could be missed.
    QTest::qWait(50);
    QCOMPARE(m_server->requests("GET", listPath).size(), 0);
}

void WorkoutManagerTest::oneTrainingLibraryRequestAtATime()
{
    auto manager = makeManager();
    // The held reply keeps the first request open while the next calls come in.
    HttpReply held = library({element(1, "Only")});
    held.held = true;
    m_server->route("GET", libraryPath, held);
    QSignalSpy imported(manager.get(), &WorkoutManager::localWorkoutsImported);
    QSignalSpy finished(manager.get(), &WorkoutManager::trainingLibraryFinished);

    // Three calls share one library request. Each fetchWorkouts also starts a scan of the local
    // files, and the scans are not merged: hence two imported signals below.
    manager->fetchWorkouts();
    manager->fetchWorkouts();
    manager->refreshTrainingLibrary();
    QVERIFY(manager->isTrainingLibraryLoading());
    QTRY_COMPARE_WITH_TIMEOUT(imported.size(), 2, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, waitMs);

    m_server->releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitMs);
    QVERIFY(!manager->isTrainingLibraryLoading());
    // Leaves time for a second request that might have been queued behind the first.
    QTest::qWait(50);
    QCOMPARE(m_server->requests("GET", libraryPath).size(), 1);
}

void WorkoutManagerTest::libraryElementsByWorkoutId()
{
    auto manager = makeManager();
    SignalLog log(*manager);
    QJsonObject first = element(0, "First");
    // An element without a workoutID and one with the text "9" both get id 0. The second therefore
    // replaces the first, and the log shows "added" and then "changed" for training:0.
    first.remove("workoutID");
    QJsonObject second = element(0, "Second");
    second["workoutID"] = "9";
    QVERIFY(loadLibrary(*manager, library({first, second, element(7, "Seven")})));
    QCOMPARE(log.lines, QStringList({"added training:0 First", "changed training:0 Second", "added training:7 Seven",
                                     "library ok"}));

    // The same library again changes nothing; a workout missing from a later one stays.
    const QJsonArray distinct{element(7, "Seven"), element(9, "Nine")};
    QVERIFY(loadLibrary(*manager, library(distinct)));
    // Loading the distinct list the first time added training:9, so the log is cleared before the
    // same list is loaded again.
    log.lines.clear();
    QVERIFY(loadLibrary(*manager, library(distinct)));
    QVERIFY(loadLibrary(*manager, library({element(8, "Eight")})));
    QCOMPARE(log.lines, QStringList({"library ok", "added training:8 Eight", "library ok"}));
    // The ids 0, 7, 9 and 8 have come in over four loads and all stay. The generation counts each
    // load, even the one that changed nothing, while trainingLibrary() holds the last reply alone:
    // one element.
    QCOMPARE(manager->workouts().size(), std::size_t(4));
    QCOMPARE(manager->trainingLibraryGeneration(), 4);
    QCOMPARE(manager->trainingLibrary().size(), 1);
}

void WorkoutManagerTest::legacyWorkoutsOneAtATimeInOrder()
{
    auto manager = makeManager();
    SignalLog log(*manager);
    // Workout 5 names a file of its own and is fetched from there; the others come from their data
    // path.
    m_server->route("GET", listPath,
                    HttpReply::json(QJsonDocument(QJsonObject{
                        {"Workouts", QJsonArray{QJsonObject{{"workoutID", 5}, {"WorkoutFile", m_server->url("/files/five.zwo").toString()}},
                                                QJsonObject{{"workoutID", 6}},
                                                QJsonObject{{"workoutID", 7}},
                                                QJsonObject{{"workoutID", 8}}}}})));
    HttpReply five = HttpReply::file(zwo("Five", 300));
    // Each download is held, so a second one started too early shows up in the request count.
    five.held = true;
    m_server->route("GET", "/files/five.zwo", five);
    HttpReply six = HttpReply::json(QByteArray(
        R"({"name":"Six","workout":[{"type":"STEADY_STATE","onDuration":120,"startPowerRelative":0.6}]})"));
    six.held = true;
    m_server->route("GET", "/api/workout/6/data", six);
    // A failed download is skipped and the queue goes on to workout 8.
    HttpReply seven = HttpReply::withStatus(500);
    seven.held = true;
    m_server->route("GET", "/api/workout/7/data", seven);
    m_server->route("GET", "/api/workout/8/data", legacyWorkout("Eight", true));

    QVERIFY(loadLibrary(*manager, HttpReply::withStatus(404)));
    const QStringList order{libraryPath, listPath, "/files/five.zwo", "/api/workout/6/data", "/api/workout/7/data",
                            "/api/workout/8/data"};
    // Starts at 2 because the library and the list are answered at once. In step 2 exactly three
    // requests may have arrived, and after the short wait still three; releasing the reply lets
    // the fourth start.
    for (qsizetype step = 2; step < order.size(); ++step) {
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), int(step) + 1, waitMs);
        QTest::qWait(20);
        QCOMPARE(m_server->requestCount(), int(step) + 1);
        m_server->releaseHeldReplies();
    }
    QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 4, waitMs);
    QStringList paths;
    for (const HttpRequestRecord& request : m_server->requests())
        paths.append(request.path);
    QCOMPARE(paths, order);
    // Legacy ids are the bare number, without the "training:" prefix of the library. Workout 7 has
    // no line, since a failed download sends no signal.
    QCOMPARE(log.lines, QStringList({"library failed", "added 5 Five", "added 6 Six", "added 8 Eight"}));
    QVERIFY(manager->workouts().at("5").isLibraryWorkout());
    QVERIFY(manager->workouts().at("6").isLibraryWorkout());
    const QString cache = m_service->environment.cacheHome() + "/Workouts";
    // Only workout 5 came as a file, so the cache holds that one file; the JSON workouts leave
    // none.
    QCOMPARE(QDir(cache).entryList(QDir::Files),
             QStringList{QFileInfo(velorin::network::WorkoutApiImpl::cacheFilePath(m_server->url("/files/five.zwo"), cache))
                             .fileName()});

    // Library workouts survive a scan of an empty folder.
    QVERIFY(scan(*manager));
    // Workouts 5, 6 and 8 have no local file, yet the scan does not take them for deleted.
    QCOMPARE(manager->workouts().size(), std::size_t(3));
}

// The legacy list is the signed-in rider's own: another rider sees none of the previous
// one's workouts, not even one whose download was still on its way.
void WorkoutManagerTest::legacyWorkoutsFollowTheSignedInRider()
{
    auto manager = makeManager();
    SignalLog log(*manager);
    m_server->route("GET", listPath, legacyList({5, 6}));
    m_server->route("GET", "/api/workout/5/data", legacyWorkout("Five"));
    // Held, so this download is still open when the rider changes.
    m_server->route("GET", "/api/workout/6/data", legacyWorkout("Six", true));
    m_server->route("GET", "/api/workout/43", legacyList({9}));
    m_server->route("GET", "/api/workout/9/data", legacyWorkout("Nine"));

    QVERIFY(loadLibrary(*manager, HttpReply::withStatus(404)));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->heldReplyCount(), 1, waitMs);
    // Downloads run one after the other, so workout 5 is in the library by the time the request
    // for 6 is held.
    QCOMPARE(log.lines, QStringList({"library failed", "added 5 Five"}));

    // The profile is replaced before the manager is told, so the list it then asks for is rider
    // 43's.
    m_service->profile = velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(43, QStringLiteral("Other"), {}, true, false, {}, 1, 250, 1, false, 3, false),
        velorin::services::SavedUserProfile(QStringLiteral("other@example.org"), QStringLiteral("sub-2"), {}, {}, {}));
    manager->onRiderChanged();
    QTRY_VERIFY_WITH_TIMEOUT(manager->workouts().contains(QStringLiteral("9")), waitMs);
    // The late answer for workout 6 comes when rider 43's list is already loaded. It must be
    // dropped, as the id belongs to the previous rider.
    m_server->releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests("GET", "/api/workout/6/data").size(), 1, waitMs);
    QTest::qWait(100);

    // Workout 5 is removed before 9 is added, and 6 never appears.
    QCOMPARE(log.lines, QStringList({"library failed", "added 5 Five", "removed 5", "added 9 Nine"}));
    QCOMPARE(manager->workouts().size(), std::size_t(1));
}

void WorkoutManagerTest::aLibraryAfterTheLegacyListListsEachWorkoutOnce_data()
{
    QTest::addColumn<bool>("legacyFirst");
    // The first row lets the library fail and then succeed; the second starts with a good one and
    // never needs the legacy list.
    QTest::newRow("the library after the legacy list") << true;
    QTest::newRow("a good library at once") << false;
}

// The legacy list stands in for a library that failed; once the library comes, its workouts
// are the only ones, also where a legacy download was still on its way.
void WorkoutManagerTest::aLibraryAfterTheLegacyListListsEachWorkoutOnce()
{
    QFETCH(bool, legacyFirst);
    auto manager = makeManager();
    m_server->route("GET", listPath, legacyList({6, 7}));
    m_server->route("GET", "/api/workout/6/data", legacyWorkout("Six"));
    m_server->route("GET", "/api/workout/7/data", legacyWorkout("Seven", true));
    if (legacyFirst) {
        QVERIFY(loadLibrary(*manager, HttpReply::withStatus(500)));
        // At this point workout 6 is listed under its legacy id and the download of 7 is held: one
        // entry to remove and one to refuse.
        QTRY_VERIFY_WITH_TIMEOUT(manager->workouts().contains(QStringLiteral("6")), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldReplyCount(), 1, waitMs);
    }
    // Made before the library loads. In the first row it already shows the legacy workout 6, so
    // the two rows at the end prove that its removal reached the model.
    const std::unique_ptr<WorkoutItemModel> rows = manager->createItemModel();

    QVERIFY(loadLibrary(*manager, library({element(6, "Six"), element(7, "Seven")})));
    // The answer for workout 7 arrives after the library. Adding it would list "7" beside
    // "training:7", the same workout twice.
    m_server->releaseHeldReplies();
    if (legacyFirst)
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requests("GET", "/api/workout/7/data").size() == 1, waitMs);
    QTest::qWait(50);

    QStringList ids;
    QStringList names;
    for (const auto& [id, workout] : manager->workouts()) {
        ids.append(id);
        names.append(workout.name());
    }
    QCOMPARE(ids, (QStringList{"training:6", "training:7"}));
    QCOMPARE(names, (QStringList{"Six", "Seven"}));
    QCOMPARE(rows->rowCount(), 2);
    // A good library at once means that the legacy list is never requested.
    QCOMPARE(m_server->requests("GET", listPath).size(), legacyFirst ? 1 : 0);
}

void WorkoutManagerTest::localFilesAreScanned()
{
    LogCapture logs;
    writeWorkout("a.zwo", zwo("Alpha", 60));
    // The suffix is matched without regard to case, as in b.ERG and c.Mrc. These files carry no
    // name, so the file name is used.
    writeWorkout("b.ERG", erg("WATTS"));
    writeWorkout("c.Mrc", erg("PERCENT"));
    // A name of spaces counts as empty, and the workout is named after its file.
    writeWorkout("d.zwo", zwo("   ", 30));
    // Only the last suffix is cut off, so the name becomes "x.y".
    writeWorkout("x.y.zwo", zwo("", 30));
    // The right suffix but no workout inside: this file is left out with a warning, while
    // notes.txt is passed over silently.
    const QString broken = writeWorkout("broken.zwo", "<workout_file><name>Nothing</name></workout_file>");
    writeWorkout("notes.txt", zwo("Text", 60));
    // Subfolders are not searched.
    writeWorkout("sub/deep.zwo", zwo("Deep", 60));
    // A folder whose name looks like a workout file must not be read as one.
    QDir().mkpath(workoutsFolder() + "/folder.zwo");

    auto manager = makeManager();
    QCOMPARE(manager->workoutsFolder(), workoutsFolder());
    // Making the manager reads no files; they come with the first scan.
    QVERIFY(manager->workouts().empty());
    QVERIFY(scan(*manager));

    QStringList held;
    for (const auto& [id, workout] : manager->workouts()) {
        held.append(QFileInfo(id).fileName() + " " + workout.name());
        QCOMPARE(QFileInfo(id).absolutePath(), workoutsFolder());
        QVERIFY(!workout.isLibraryWorkout());
    }
    QCOMPARE(held, QStringList({"a.zwo Alpha", "b.ERG b", "c.Mrc c", "d.zwo d", "x.y.zwo x.y"}));
    // The same 80 is read as watts in the ERG file and as a fraction, 0.8, in the MRC file.
    QCOMPARE(describeIntervals(manager->workouts().at(workoutsFolder() + "/b.ERG")), QStringList{"steady 60s 80W"});
    QCOMPARE(describeIntervals(manager->workouts().at(workoutsFolder() + "/c.Mrc")), QStringList{"steady 60s 0.8"});
    QCOMPARE(logs.messages(QtWarningMsg, util), QStringList{"Unable to import workout from file [" + broken + "]"});
}

void WorkoutManagerTest::scanSignalsAdditionsChangesAndRemovals()
{
    writeWorkout("a.zwo", zwo("Alpha", 60, "<tag name=\"base\"/>"));
    writeWorkout("b.zwo", zwo("Bravo", 60));
    const QString charlie = writeWorkout("c.zwo", zwo("Charlie", 60));
    auto manager = makeManager();
    QVERIFY(scan(*manager));
    // Made after the first scan, so the log holds just the effects of the edits.
    SignalLog log(*manager);

    // All edits before the event loop runs again, so every scan sees all of them.
    writeWorkout("a.zwo", zwo("Alpha", 60, "<tag name=\"hard\"/>"));
    writeWorkout("b.zwo", zwo("Bravo", 90));
    QFile::remove(charlie);
    writeWorkout("d.zwo", zwo("Delta", 60));
    const QString folder = workoutsFolder();
    // The edits may also trigger scans through the folder watcher, so how many "imported" lines
    // follow depends on timing.
    manager->loadLocalWorkoutsInBackground();
    QTRY_VERIFY_WITH_TIMEOUT(log.lines.contains("imported"), waitMs);
    // Scans the watcher starts may follow; they find nothing new.
    QTest::qWait(200);
    // Cuts repeated "imported" lines at the end down to one. A line of any other kind from a later
    // scan stays and fails the comparison.
    while (log.lines.size() > 1 && log.lines.constLast() == "imported" && log.lines.at(log.lines.size() - 2) == "imported")
        log.lines.removeLast();
    // Additions and changes come in path order, then removals, then "imported". a.zwo has no line:
    // a change of tags alone sends no signal.
    QCOMPARE(log.lines, QStringList({"changed " + folder + "/b.zwo Bravo", "added " + folder + "/d.zwo Delta",
                                     "removed " + charlie, "imported"}));
    // The tags-only edit is held all the same.
    QVERIFY(manager->workouts().at(folder + "/a.zwo").hasTag("hard"));
}

void WorkoutManagerTest::staleScanResultIsDropped()
{
    // The path need not exist, because the reader below returns its map without touching the disk.
    const QString id = QStringLiteral("/rider/Workouts/old.zwo");
    const Workout old = Workout::ownWorkout("Old", {}, {}, {}, {velorin::model::Interval::steadyPower(60, 0.5, 1, 0)});
    // The gate and the counter are shared with the copies of the reader, so they stay alive in a
    // scan that is still running when the test returns early.
    auto gate = std::make_shared<QSemaphore>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    // The first scan finds the file; the second is slow and saw it too; the third finds
    // it deleted and finishes first.
    auto reader = [gate, calls, id, old](const QString&) {
        // Scans run in the background and can overlap; the atomic increment gives each its own
        // number.
        const int call = ++*calls;
        if (call == 2)
            gate->acquire();
        return call == 3 ? WorkoutManager::WorkoutMap{} : WorkoutManager::WorkoutMap{{id, old}};
    };
    auto manager = makeManager(reader);
    SignalLog log(*manager);
    QVERIFY(scan(*manager));
    QVERIFY(manager->workouts().contains(id));

    manager->loadLocalWorkoutsInBackground();
    // The second scan must be inside the reader before the third starts, or the two could swap
    // their numbers.
    QTRY_COMPARE_WITH_TIMEOUT(calls->load(), 2, waitMs);
    // This is the third scan. The second still waits at the gate, so the signal seen here cannot
    // be its own.
    QVERIFY(scan(*manager));
    QVERIFY(!manager->workouts().contains(id));
    // The second scan now delivers the deleted file. Its result is older than the one already
    // merged, so it must not bring the file back.
    gate->release();
    QTRY_COMPARE_WITH_TIMEOUT(log.lines.count("imported"), 3, waitMs);
    QVERIFY(!manager->workouts().contains(id));
    // The dropped scan still reports "imported", the third such line, so whoever waits for it is
    // not left waiting.
    QCOMPARE(log.lines, QStringList({"added " + id + " Old", "imported", "removed " + id, "imported", "imported"}));
}

void WorkoutManagerTest::libraryJsonForWorkout_data()
{
    QTest::addColumn<QJsonValue>("durationSec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");

    // The durations may differ by up to 60 seconds, inclusive. Against 3600 seconds, 3660 matches
    // and 3661 does not.
    QTest::newRow("a minute longer") << QJsonValue(3660) << "Hour" << true;
    QTest::newRow("beyond a minute longer") << QJsonValue(3661) << "Hour" << false;
    QTest::newRow("a minute shorter") << QJsonValue(3540.9) << "Hour" << true;
    // 61 seconds short, just outside the tolerance.
    QTest::newRow("beyond a minute shorter") << QJsonValue(3539) << "Hour" << false;
    // Without a duration the name alone decides.
    QTest::newRow("no duration") << QJsonValue() << "Hour" << true;
    QTest::newRow("duration as text") << QJsonValue("3600") << "Hour" << true;
    // Far beyond any integer type. Converting it to one without a range check would be undefined
    // behaviour.
    QTest::newRow("absurd duration") << QJsonValue(1e300) << "Hour" << false;
    // Names are compared with regard to case.
    QTest::newRow("other letter case") << QJsonValue(3600) << "hour" << false;
}

void WorkoutManagerTest::libraryJsonForWorkout()
{
    QFETCH(QJsonValue, durationSec);
    QFETCH(QString, name);
    QFETCH(bool, matches);

    QJsonObject described = element(1, name);
    // element() sets 600 seconds, so the key is removed first; rows with a null value then leave
    // it out.
    described.remove("durationSec");
    if (!durationSec.isUndefined() && !durationSec.isNull())
        described["durationSec"] = durationSec;
    // Marks the element, so the test can tell which one was returned.
    described["typeName"] = "Endurance";
    auto manager = makeManager();
    // The other workout stands first, so the search has to pass over an entry that does not match.
    QVERIFY(loadLibrary(*manager, library({element(2, "Other"), described})));

    const Workout hour = Workout::ownWorkout("Hour", {}, {}, {}, {velorin::model::Interval::steadyPower(3600, 0.5, 1, 0)});
    const QJsonObject found = manager->libraryJsonForWorkout(hour);
    QCOMPARE(found.value("typeName").toString(), matches ? QStringLiteral("Endurance") : QString());
    QCOMPARE(found.isEmpty(), !matches);
    QVERIFY(manager->libraryJsonForWorkout(Workout()).isEmpty());
    // A workout without a name finds nothing, even though its duration is unchanged.
    QVERIFY(manager->libraryJsonForWorkout(hour.withName({})).isEmpty());
}

void WorkoutManagerTest::allTagsOnceInLowerCase()
{
    QJsonObject tagged = element(1, "One");
    // The library gives tags as one text split at commas, the file as separate elements. "Base",
    // "base" and "BASE" end up as one tag.
    tagged["tags"] = "Base, FTP";
    writeWorkout("a.zwo", zwo("A", 60, "<tag name=\"base\"/><tag name=\"Zone 2\"/><tag name=\"BASE\"/>"));
    auto manager = makeManager();
    QVERIFY(manager->allTags().empty());
    QVERIFY(loadLibrary(*manager, library({tagged})));
    QVERIFY(scan(*manager));
    // A tag keeps its inner space: "Zone 2" becomes "zone 2".
    QCOMPARE(manager->allTags(), (std::set<QString>{"base", "ftp", "zone 2"}));
    QCOMPARE(manager->allWorkouts().size(), 2);
    QCOMPARE(manager->allWorkouts().constFirst().name(), QStringLiteral("A"));
}

void WorkoutManagerTest::itemModelFollowsTheLibrary()
{
    auto manager = makeManager();
    QVERIFY(loadLibrary(*manager, library({element(1, "One")})));
    // The new model is filled from the workouts already held, without waiting for a signal.
    std::unique_ptr<WorkoutItemModel> model = manager->createItemModel();
    QCOMPARE(model->rowCount(), 1);
    // The caller's unique_ptr owns the model. With a parent as well, a parent destroyed first
    // would delete it a second time.
    QVERIFY(!model->parent());
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Workout 1 keeps its id and its row and is changed in place; workout 2 is new. That makes one
    // signal of each kind.
    QVERIFY(loadLibrary(*manager, library({element(1, "One, renamed"), element(2, "Two")})));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("One, renamed"));
    QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("Two"));
}

void WorkoutManagerTest::unusableFoldersLeaveOnlyServiceWorkouts()
{
    LogCapture logs;
    // A file where the folders should be: neither can be made.
    m_service->environment.writeFile(QStringLiteral("blocked/Workouts"), "file");
    // The same folder serves as data and cache folder. Each needs a "Workouts" folder below it,
    // where a file now stands, hence the two warnings.
    WorkoutManager manager(QFileInfo(m_service->environment.filePath("blocked")),
                           m_service->environment.filePath("blocked"), m_service->makeApi(), nullptr, m_service->clock);
    QVERIFY(manager.workoutsFolder().isEmpty());
    QCOMPARE(logs.count(QtWarningMsg, util, "Unable to create Velorinox Workouts directory"), 2);
    // Without a folder the scan still ends with its signal, so callers that wait for it go on.
    QVERIFY(scan(manager));
    QVERIFY(manager.workouts().empty());

    // Without a data folder at all nothing is made at the root of the file system.
    WorkoutManager rootless(QFileInfo(), QString(), m_service->makeApi(), nullptr, m_service->clock);
    QVERIFY(rootless.workoutsFolder().isEmpty());
    // Missing folders do not stop the library from the service: its one workout is held.
    QVERIFY(loadLibrary(rootless, library({element(1, "One")})));
    QCOMPARE(rootless.workouts().size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(WorkoutManagerTest)
#include "tst_workoutmanager.moc"
