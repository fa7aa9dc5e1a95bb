/*
 * Runs a whole ApplicationState in-process, with a fake HTTP server, a fake live server, a
 * hand-driven clock and a temporary folder standing in for the outside world. init() brings those
 * up before each test and cleanup() takes them down after it. In between, a test prepares routes
 * or files, calls build() and usually signIn(), then acts on the state's services or emits their
 * signals directly. Results are read back from signal spies, captured log lines and the requests
 * the fake servers recorded. Files the state should find at its start must be written before
 * build().
 */
#include "core/appstate/applicationstate.h"

#include "core/autoupdater.h"
#include "core/buildversion.h"
#include "core/databasemanager.h"
#include "core/errorreporting.h"
#include "core/velorinsettings.h"
#include "core/versionmanager.h"
#include "core/webendpoints.h"
#include "importer/customcoursemanager.h"
#include "importer/rideetaestimator.h"
#include "importer/ridemanager.h"
#include "importer/webrideimporter.h"
#include "importer/workoutmanager.h"
#include "model/course.h"
#include "services/livesessionmanager.h"
#include "services/storage/activityautosavemanager.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/uploadmanager.h"
#include "services/upload/vlnxuploader.h"
#include "services/userloginresult.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/services/storage/autosavefixture.h"
#include "tests/support/accountfixture.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakeliveserver.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "video/predownloadmanager.h"
#include "video/thumbnailer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace velorin;
using velorin::appstate::ApplicationState;
using velorin::test::AccountFixture;
using velorin::test::HttpReply;

namespace {

// Names the same category as the filter rule in init(), which turns on its debug lines. The two
// must agree, or tests that look for debug output in a LogCapture would not find it.
const QString utilCategory = QStringLiteral("velorinox.util");

// An empty array still gives a well-formed object, {"servers": []}. That lets a test tell a
// successful reply without servers from a failed request.
QByteArray serversBody(const QJsonArray& servers)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("servers"), servers}}).toJson();
}

QJsonObject server(int region, const QString& name, const QString& url)
{
    return {{QStringLiteral("RegionID"), region},
            {QStringLiteral("LocationName"), name},
            {QStringLiteral("LocationURL"), url}};
}

// Counts the children a watched object gains and whether a condition held as each came.
class ChildWatch : public QObject {
public:
    // Only children added after this constructor are counted, so a test creates the watch after
    // build() to leave out the services made there. Event filters work only within one thread, so
    // the watch must live in the watched object's thread.
    ChildWatch(QObject* watched, std::function<bool()> condition)
        : m_condition(std::move(condition))
    {
        watched->installEventFilter(this);
    }
    // Qt sends ChildAdded synchronously while the parent is being set, so the condition is
    // evaluated at the very moment the child arrives. What it reads is the state of the program
    // then, not at the end of the test.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            ++children;
            // Equals children only if the condition held at each arrival. Two children with the
            // condition true for just one of them give children 2 and inOrder 1.
            inOrder += m_condition() ? 1 : 0;
        }
        // Returning false lets the event travel on to the watched object, so watching does not
        // change its behaviour.
        return false;
    }
    int children = 0;
    int inOrder = 0;

private:
    std::function<bool()> m_condition;
};

} // namespace

// Qt Test runs the private slots as tests, apart from init(), cleanup() and the slots ending in
// _data, which supply the rows for the test of the same name. Helpers belong in the plain private
// section, where they are not picked up as tests.
class ApplicationStateTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsEveryServiceAndTearsDownInOrder();
    void handsOutTheRecordsOfTheRideAndTheStartUp();
    void dataFolderThatCannotBeMadeIsEmpty();
    void reloadsTheCatalogueOnlyForADifferentRider();
    void aFirstSignInAfterAStartWithoutOneLoadsTheCatalogue_data();
    void aFirstSignInAfterAStartWithoutOneLoadsTheCatalogue();
    void aSignOutTakesTheRidersMarksOffTheCatalogue_data();
    void aSignOutTakesTheRidersMarksOffTheCatalogue();
    void asksForTheLegacyWorkoutsOfANewRider();
    void theLegacyWorkoutsGoWithARiderWhoSignsOut_data();
    void theLegacyWorkoutsGoWithARiderWhoSignsOut();
    void aTokenRefreshLeavesThePreDownloadsAlone();
    void sendsEventsAndErrorsToTheServiceFromAnyThread();
    void eventsAndErrorsAfterASignOutNameNoRider();
    void theLiveServerHearsNoMoreOfARiderWhoLeft_data();
    void theLiveServerHearsNoMoreOfARiderWhoLeft();
    void runsTheStartUpTasksAfterTheReadyHandler();
    void reemitsARestoredAutoSave();
    void reportsFailedUploadsOfASaver_data();
    void reportsFailedUploadsOfASaver();
    void aDestroyedSaverReportsNothing();
    void aSaversRideIsLeftToItUntilItEnds_data();
    void aSaversRideIsLeftToItUntilItEnds();
    void answersWithLoadedServersFromTheEventLoop();
    void anEmptyServerListAsksAgain();
    void fallsBackToTheFirstServer();

private:
    // Kept apart from init() so that a test can first lay out files or routes which the state
    // meets while it is being constructed or started.
    void build();
    // North America listed before Europe; no server for Australia.
    void routeTwoServers();
    // True only if the login completed within five seconds and the profile now carries riderId.
    // Wrap it in QVERIFY, since a false result does not stop the test by itself.
    bool signIn(int riderId, bool sharesRides = false);
    QString savePath() const { return m_env->documents() + QStringLiteral("/Velo-Rin/activity-autosave.dat"); }

    std::unique_ptr<test::TempEnvironment> m_env;
    std::unique_ptr<test::FakeHttpServer> m_api;
    std::unique_ptr<test::FakeLiveServer> m_live;
    std::unique_ptr<test::ManualClock> m_clock;
    // Borrows the clock and talks to both servers, so it must be destroyed before them. Being
    // declared last, it would also go first if the members were destroyed implicitly.
    std::unique_ptr<ApplicationState> m_state;
};

// Qt Test calls this before each test function and again for each data row, so rows share no
// servers, clock or folder. The API address is put in the environment here, before build() creates
// the API client.
void ApplicationStateTest::init()
{
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.util.debug=true"));
    m_env = std::make_unique<test::TempEnvironment>();
    QVERIFY(m_env->isValid());
    m_api = std::make_unique<test::FakeHttpServer>();
    QVERIFY(m_api->listen());
    m_live = std::make_unique<test::FakeLiveServer>();
    QVERIFY(m_live->listen());
    m_clock = std::make_unique<test::ManualClock>();
    qputenv(network::VelorinApiClient::overrideVariable, m_api->url(QStringLiteral("/")).toString().toUtf8());
    network::detail::resetApiBaseOverride();
    // Everything the services ask for on their own gets a plain "not found".
    m_api->setFallback([](const test::HttpRequestRecord&) { return HttpReply::withStatus(404); });
}

void ApplicationStateTest::cleanup()
{
    // The state goes before everything it uses: it holds the clock as a plain pointer and its
    // services talk to both servers. It also goes before the database connection is removed, so
    // that no service is left using the connection.
    m_state.reset();
    // One database connection per run in the program; each test here is a run of its own.
    util::DatabaseManager::removeConnection();
    util::detail::resetErrorPipeline();
    // The variable belongs to the process, not to the fixture. Left set, it would go on pointing
    // at a server that is about to be destroyed.
    qunsetenv(network::VelorinApiClient::overrideVariable);
    network::detail::resetApiBaseOverride();
    m_live.reset();
    m_api.reset();
    m_clock.reset();
    m_env.reset();
}

// Points the live link, the release feed and the clock at the fixture; the API address comes from
// the variable set in init(). The sign-in handler factory stays empty because signIn() goes
// straight to the account handler.
void ApplicationStateTest::build()
{
    appstate::ApplicationStateOptions options;
    options.signInHandlers = services::SignInHandlerFactory{};
    options.liveEndpoint = m_live->url();
    options.releaseFeed = m_api->url(QStringLiteral("/feed/appcast.xml"));
    options.apiKey = QString::fromLatin1(AccountFixture::apiKey);
    // Handed over as a plain pointer: m_clock keeps ownership and must outlive the state.
    options.clock = m_clock.get();
    // Assigning to m_state constructs the new state before destroying an old one. Call build()
    // once per test, or two states would briefly share the same folder and servers.
    m_state = std::make_unique<ApplicationState>(false, nullptr, options);
}

void ApplicationStateTest::routeTwoServers()
{
    // Region 2 comes first on purpose. A fallback to the first entry then gives Virginia, while a
    // fallback to the lowest region number would give Frankfurt, so the tests can tell the two
    // apart.
    m_api->route("GET", QString::fromLatin1(network::apipath::downloadServers),
                 HttpReply::json(serversBody({server(2, QStringLiteral("Virginia"), QStringLiteral("https://na.example.org")),
                                              server(1, QStringLiteral("Frankfurt"), QStringLiteral("https://eu.example.org"))})));
}

// Routes a reply describing this rider, then verifies a profile and waits for the login to
// complete. The route stays in place afterwards, so a later refresh of the same sign-in is
// answered with the same rider.
bool ApplicationStateTest::signIn(int riderId, bool sharesRides)
{
    // An account that may pre-download, so the pre-download manager acts on the sign-in.
    QJsonObject body = QJsonDocument::fromJson(AccountFixture::userBody(riderId)).object();
    // Qt's JSON values are copies. The changed user has to be put back into the array and the
    // array back into the body, or the edits would never reach the reply.
    QJsonArray users = body.value(QStringLiteral("user")).toArray();
    QJsonObject user = users.first().toObject();
    user.insert(QString::fromLatin1(network::accountkey::downloadLimit), 5);
    user.insert(QString::fromLatin1(network::accountkey::activitySharing), sharesRides ? 1 : 0);
    users.replace(0, user);
    body.insert(QStringLiteral("user"), users);
    m_api->route("POST", QString::fromLatin1(AccountFixture::userPath), HttpReply::json(QJsonDocument(body)));
    QSignalSpy completed(m_state->accountHandler(), &services::VelorinAccountHandler::userLoginCompleted);
    // The returned result is owned here and lives until the wait below has ended.
    std::unique_ptr<services::UserLoginResult> result(m_state->accountHandler()->verifyUserProfile(
        QStringLiteral("rider%1@example.org").arg(riderId), QStringLiteral("subject-%1").arg(riderId)));
    // wait() reacts only to a signal emitted after it has begun, so this relies on the login
    // completing from the event loop and not inside verifyUserProfile(). The id check catches a
    // login that completes with another rider's profile.
    return completed.wait(5000) && m_state->userProfile().userId() == riderId;
}

// Checks who owns what first, then the order of destruction. Services parented to the state and
// those without a parent are checked separately, because Qt's parent-child ownership covers only
// the first group.
void ApplicationStateTest::buildsEveryServiceAndTearsDownInOrder()
{
    build();
    QList<QObject*> services;
    services << m_state->apiClient() << m_state->accountHandler() << m_state->activityAutoSaveManager()
             << m_state->customCourseManager() << m_state->workoutManager() << m_state->activityDatabase()
             << m_state->uploadManager() << m_state->webRideImporter() << m_state->rideManager()
             << m_state->preDownloadManager() << m_state->thumbnailer();
    for (QObject* service : services) {
        QVERIFY(service);
        QCOMPARE(service->parent(), m_state.get());
    }
    QVERIFY(m_state->settings() && m_state->networkAccessManager() && m_state->autoUpdater());
    QVERIFY(m_state->stravaApiClient() && m_state->trainingPeaksClient() && m_state->intervalsIcuClient());
    QVERIFY(m_state->stravaUploader() && m_state->trainingPeaksUploader() && m_state->intervalsIcuUploader());
    // With no parent, these two are not deleted by Qt along with the state's children, so the
    // state has to manage their lifetime itself.
    QVERIFY(m_state->liveSessionManager() && !m_state->liveSessionManager()->parent());
    QVERIFY(m_state->rideEtaEstimator() && !m_state->rideEtaEstimator()->parent());
    QCOMPARE(ApplicationState::dataDirectory().filePath(), m_env->documents() + QStringLiteral("/Velo-Rin"));
    QVERIFY(QFileInfo(m_env->documents() + QStringLiteral("/Velo-Rin")).isDir());
    // The running version is on record.
    const auto* versions = m_state->findChild<util::VersionManager*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(versions);
    QCOMPARE(versions->storedVersion().toString(), BuildVersion::current().toString());
    // The live link was asked to connect while nobody had signed in yet.
    QTRY_VERIFY_WITH_TIMEOUT(!m_live->handshakes().isEmpty(), 5000);

    // Filled by the lambdas below, which hold it by reference. The state must therefore be reset
    // inside this function, while the list still exists.
    QStringList gone;
    const auto watch = [&gone](QObject* object, const QString& name) {
        QObject::connect(object, &QObject::destroyed, [&gone, name]() { gone.append(name); });
    };
    // The watches are set in a different order from the one expected below, so the recorded list
    // can only reflect the order of destruction.
    watch(m_state->autoUpdater(), QStringLiteral("updater"));
    watch(m_state->apiClient(), QStringLiteral("api"));
    watch(m_state->accountHandler(), QStringLiteral("account"));
    watch(m_state->uploadManager(), QStringLiteral("uploads"));
    watch(m_state->rideManager(), QStringLiteral("rides"));
    watch(m_state->thumbnailer(), QStringLiteral("thumbnails"));
    watch(m_state->liveSessionManager(), QStringLiteral("live sessions"));
    m_state.reset();
    // Newest first: nothing outlives a service it calls.
    QCOMPARE(gone, (QStringList{QStringLiteral("updater"), QStringLiteral("thumbnails"), QStringLiteral("rides"),
                                QStringLiteral("uploads"), QStringLiteral("account"), QStringLiteral("api"),
                                QStringLiteral("live sessions")}));
}

void ApplicationStateTest::handsOutTheRecordsOfTheRideAndTheStartUp()
{
    build();
    ride::RideServices ride = m_state->rideServices();
    QCOMPARE(ride.settings, m_state->settings());
    QCOMPARE(ride.accountHandler, m_state->accountHandler());
    QCOMPARE(ride.apiClient, m_state->apiClient());
    QCOMPARE(ride.autoSaveManager, m_state->activityAutoSaveManager());
    // The saver comes without a parent, so the caller owns it and may hold it in a unique_ptr
    // without a second deletion by a parent.
    std::unique_ptr<util::RideSaver> saver(ride.createRideSaver());
    QVERIFY(saver);
    QVERIFY(!saver->parent());

    const maingui::StartupServices startup = m_state->startupServices();
    QCOMPARE(startup.accountHandler, m_state->accountHandler());
    QCOMPARE(startup.webRideImporter, m_state->webRideImporter());
    QCOMPARE(startup.rideManager, m_state->rideManager());
}

// Calls the static dataDirectory() without building a state. A plain file occupies the folder's
// path, so the folder cannot be created, and the answer is an empty path plus exactly one warning.
void ApplicationStateTest::dataFolderThatCannotBeMadeIsEmpty()
{
    QVERIFY(QDir().mkpath(m_env->documents()));
    // writeFile() is given the path relative to the environment's root, hence the conversion from
    // the absolute documents path.
    m_env->writeFile(QDir(m_env->root()).relativeFilePath(m_env->documents() + QStringLiteral("/Velo-Rin")), "a file");
    test::LogCapture log;
    QVERIFY(ApplicationState::dataDirectory().filePath().isEmpty());
    QCOMPARE(log.count(QtWarningMsg, utilCategory, QStringLiteral("Unable to create Velorinox directory")), 1);
}

// Follows riders 7, 7, 8, 8 through one state. The sign-ins of rider 7 fall within the start-up
// and cause no reload, the change to 8 causes exactly one, and 8 again causes none.
void ApplicationStateTest::reloadsTheCatalogueOnlyForADifferentRider()
{
    build();
    test::LogCapture log;
    QSignalSpy reloads(m_state->rideManager(), &util::RideManager::webImportStarted);
    // When the catalogue reload starts, the upload retries have already looked for work
    // and the pre-download manager has scheduled its list request.
    QStringList linesAtReload;
    // Runs inside the emission of webImportStarted. Advancing the manual clock there fires timers
    // that are already due, so a pre-download line in the snapshot proves its request had been
    // scheduled before the reload began.
    connect(m_state->rideManager(), &util::RideManager::webImportStarted, this, [&]() {
        m_clock->advanceMs(100);
        linesAtReload = log.messages(utilCategory);
    });

    QVERIFY(signIn(7));
    QVERIFY(signIn(7));
    QCOMPARE(reloads.count(), 0);
    // Lets timers left by rider 7 run out before the log is cleared. Their lines could otherwise
    // be taken for rider 8's in the checks below.
    m_clock->advanceMs(1000);
    log.clear();

    QVERIFY(signIn(8));
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(log.count(QtInfoMsg, utilCategory, QString::fromLatin1(ApplicationState::riderChangedText)), 1);
    QVERIFY(linesAtReload.contains(QStringLiteral("No unfinished uploads")));
    QVERIFY(linesAtReload.contains(QStringLiteral("Requesting current Predownloads from API")));
    // The live server hears who rides now.
    QTRY_VERIFY_WITH_TIMEOUT(m_live->textMessages().join(QLatin1Char('\n')).contains(QStringLiteral("\"userId\":8")), 5000);

    QVERIFY(signIn(8));
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(log.count(QtInfoMsg, utilCategory, QString::fromLatin1(ApplicationState::riderChangedText)), 1);
    // The key is a real option of this state, so no captured line of any category may contain it.
    for (const test::LogCapture::Entry& entry : log.entries())
        QVERIFY2(!entry.message.contains(QLatin1String(AccountFixture::apiKey)), qPrintable(entry.message));
}

// A start that ends with nobody signed in (offline) loads no catalogue; the first sign-in
// after it does. A sign-in during the start-up leaves the loading to the start-up.
void ApplicationStateTest::aFirstSignInAfterAStartWithoutOneLoadsTheCatalogue_data()
{
    QTest::addColumn<bool>("startupOver");
    QTest::newRow("after the start-up") << true;
    QTest::newRow("during the start-up") << false;
}

void ApplicationStateTest::aFirstSignInAfterAStartWithoutOneLoadsTheCatalogue()
{
    QFETCH(bool, startupOver);
    build();
    test::LogCapture log;
    QSignalSpy reloads(m_state->rideManager(), &util::RideManager::webImportStarted);
    // Ends the start-up while nobody is signed in. In the other row it is never called, so the
    // sign-in counts as part of the start-up and loads nothing itself.
    if (startupOver)
        m_state->onStartupReady();
    QVERIFY(signIn(7));
    QCOMPARE(reloads.count(), startupOver ? 1 : 0);
    // This text is separate from riderChangedText: here a rider arrives where there was none,
    // whereas that one marks a switch from one rider to another.
    QCOMPARE(log.count(QtInfoMsg, utilCategory, QString::fromLatin1(ApplicationState::firstRiderText)),
             startupOver ? 1 : 0);
    // The same rider again loads nothing more.
    QVERIFY(signIn(7));
    QCOMPARE(reloads.count(), startupOver ? 1 : 0);
}

void ApplicationStateTest::aSignOutTakesTheRidersMarksOffTheCatalogue_data()
{
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("signs out") << true;
    QTest::newRow("signs in again") << false;
}

// The routes stay, their rider's marks and own courses go with the rider; whoever signs in
// next, the same rider too, has the catalogue loaded again with theirs.
void ApplicationStateTest::aSignOutTakesTheRidersMarksOffTheCatalogue()
{
    QFETCH(bool, signsOut);
    build();
    QVERIFY(signIn(7));
    test::CatalogueRouteSpec spec = test::catalogueSpec(5, QStringLiteral("Route 5"));
    spec.favorite = true;
    spec.scheduled = true;
    spec.completed = true;
    RealLifeVideo route = test::catalogueRoute(spec);
    route.addCourse(model::Course::named(spec.name, spec.length));
    // Together with the named course and the resume course this makes three courses, two of them
    // the rider's own. A sign-out has to leave just the named one.
    route.setWebCustomCourses({model::Course::webCustom(71, QStringLiteral("Own climb"), 1000.0, 2000.0, true)});
    route.setResumeCourse(model::Course::resumeUnfinishedRide(3000.0, spec.length));
    // Emitting the importer's signal puts the route into the ride manager without any download.
    emit m_state->webRideImporter()->allRlvsImported({route});
    QCOMPARE(m_state->rideManager()->webRides().size(), std::size_t(1));
    QSignalSpy reloads(m_state->rideManager(), &util::RideManager::webImportStarted);

    if (signsOut)
        m_state->accountHandler()->logout();
    else
        QVERIFY(signIn(7));
    const RealLifeVideo shown = m_state->rideManager()->findWebRide(5);
    QVERIFY(shown.isValid());
    QCOMPARE(shown.isFavorite(), !signsOut);
    QCOMPARE(shown.scheduled(), !signsOut);
    QCOMPARE(shown.alreadyCompleted(), !signsOut);
    // Signed out: the web custom course and the resume course are gone, 3 - 2 = 1. Signed in again
    // as the same rider: all 3 remain.
    QCOMPARE(int(shown.courses().size()), signsOut ? 1 : 3);
    // Taking the marks off is done on the routes already held; neither a sign-out nor a repeated
    // sign-in starts a reload.
    QCOMPARE(reloads.count(), 0);

    if (!signsOut)
        return;
    // The same rider as before the sign-out, yet a reload is due, because the marks and own
    // courses removed above have to come back.
    QVERIFY(signIn(7));
    QCOMPARE(reloads.count(), 1);
}

void ApplicationStateTest::asksForTheLegacyWorkoutsOfANewRider()
{
    build();
    QVERIFY(signIn(7));
    // No training library to be had: the library falls back to the rider's own list.
    QSignalSpy libraryEnded(m_state->workoutManager(), &util::WorkoutManager::trainingLibraryFinished);
    // The library request gets the fixture's 404, which leads to the rider's own list. Only after
    // that is the legacy list in use, so that a change of rider has something to ask for again.
    m_state->workoutManager()->fetchTrainingLibrary(true);
    QVERIFY(libraryEnded.wait(5000));
    QTRY_COMPARE_WITH_TIMEOUT(m_api->requests("GET", QStringLiteral("/api/workout/7")).size(), 1, 5000);

    QVERIFY(signIn(7));
    QVERIFY(signIn(8));
    QTRY_COMPARE_WITH_TIMEOUT(m_api->requests("GET", QStringLiteral("/api/workout/8")).size(), 1, 5000);
    // Checked once rider 8's request has arrived. The count for rider 7 is still one, so the
    // repeated sign-in of 7 asked for nothing.
    QCOMPARE(m_api->requests("GET", QStringLiteral("/api/workout/7")).size(), 1);
}

void ApplicationStateTest::theLegacyWorkoutsGoWithARiderWhoSignsOut_data()
{
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("signs out") << true;
    QTest::newRow("signs in again") << false;
}

// The legacy list is the rider's own: gone with a sign-out, with its download still on the
// way, and asked for afresh when they are back.
void ApplicationStateTest::theLegacyWorkoutsGoWithARiderWhoSignsOut()
{
    QFETCH(bool, signsOut);
    build();
    const QString list = QStringLiteral("/api/workout/7");
    m_api->route("GET", list,
                 HttpReply::json(QJsonDocument(QJsonObject{
                     {"Workouts", QJsonArray{QJsonObject{{"workoutID", 5}}, QJsonObject{{"workoutID", 6}}}}})));
    m_api->route("GET", QStringLiteral("/api/workout/5/data"),
                 HttpReply::json(QByteArray(R"({"name":"Five","workout":[{"type":"FREE_RIDE","onDuration":60}]})")));
    HttpReply six = HttpReply::json(QByteArray(R"({"name":"Six","workout":[{"type":"FREE_RIDE","onDuration":60}]})"));
    // The server takes the request but withholds the answer, which keeps the download of workout 6
    // under way until releaseHeldReplies().
    six.held = true;
    m_api->route("GET", QStringLiteral("/api/workout/6/data"), six);
    QVERIFY(signIn(7));
    util::WorkoutManager& workouts = *m_state->workoutManager();
    QSignalSpy libraryEnded(&workouts, &util::WorkoutManager::trainingLibraryFinished);
    workouts.fetchTrainingLibrary(true);
    QVERIFY(libraryEnded.wait(5000));
    QTRY_VERIFY_WITH_TIMEOUT(workouts.workouts().contains(QStringLiteral("5")), 5000);
    // Makes sure the request for workout 6 has really reached the server before the sign-out.
    // Without this wait the test might sign out before there was a download to interrupt.
    QTRY_COMPARE_WITH_TIMEOUT(m_api->heldReplyCount(), 1, 5000);

    if (signsOut)
        m_state->accountHandler()->logout();
    else
        QVERIFY(signIn(7));
    m_api->releaseHeldReplies();
    // A late answer that is properly ignored gives no signal to wait for, so the event loop simply
    // gets some real time in which a wrongly accepted workout 6 could turn up.
    QTest::qWait(100);
    // After a sign-out workout 5, already loaded, is gone and workout 6, answered late, is not
    // added. After a repeated sign-in both are there, from the one list request counted below.
    QCOMPARE(workouts.workouts().contains(QStringLiteral("5")), !signsOut);
    QCOMPARE(workouts.workouts().contains(QStringLiteral("6")), !signsOut);
    QCOMPARE(m_api->requests("GET", list).size(), 1);

    if (!signsOut)
        return;
    // The sign-in alone brings the list back; fetchTrainingLibrary() is not called a second time.
    QVERIFY(signIn(7));
    QTRY_VERIFY_WITH_TIMEOUT(workouts.workouts().contains(QStringLiteral("5")), 5000);
    QCOMPARE(m_api->requests("GET", list).size(), 2);
}

void ApplicationStateTest::aTokenRefreshLeavesThePreDownloadsAlone()
{
    build();
    // The rider's token has run out: the service refuses the download list, and the sign-in
    // is refreshed.
    const QString list = QString::fromLatin1(network::apipath::preDownloads).arg(7);
    m_api->route("GET", list, HttpReply::withStatus(401));
    // Created before the sign-in so that it counts both completions: the first from signIn(), the
    // second from the refresh that the 401 sets off.
    QSignalSpy completed(m_state->accountHandler(), &services::VelorinAccountHandler::userLoginCompleted);
    QVERIFY(signIn(7));
    // The list request waits on the manual clock. Until the clock is advanced nothing is sent, no
    // 401 comes back and no refresh starts.
    m_clock->advanceMs(100);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, 5000);
    QCOMPARE(m_api->requests("POST", QString::fromLatin1(AccountFixture::userPath)).size(), 2);
    // The pre-downloads carry on as they were: nothing is ended or asked for again.
    m_clock->advanceMs(100);
    QTest::qWait(50);
    // Still the one request that was refused. Had the refresh been treated as a new sign-in,
    // advancing the clock would have sent a second.
    QCOMPARE(m_api->requests("GET", list).size(), 1);

    // After a sign-out the rider's next sign-in starts afresh.
    m_state->accountHandler()->logout();
    QVERIFY(signIn(7));
    m_clock->advanceMs(100);
    QTRY_COMPARE_WITH_TIMEOUT(m_api->requests("GET", list).size(), 2, 5000);
}

// The second argument of logEntry() decides here: entries with 0 go to the service, the one with 1
// stays local. Three entries are logged, so two event requests are expected, plus one for the
// reported error.
void ApplicationStateTest::sendsEventsAndErrorsToTheServiceFromAnyThread()
{
    build();
    QVERIFY(signIn(31));
    const QString eventPath = QString::fromLatin1(network::apipath::logEvent);
    const QString errorPath = QString::fromLatin1(network::apipath::logError);
    m_api->route("POST", eventPath, HttpReply::json(QByteArray("{}")));
    m_api->route("POST", errorPath, HttpReply::json(QByteArray("{}")));
    util::logEntry(QStringLiteral("App event for the service"), 0, 0, 0);
    util::logEntry(QStringLiteral("Detail kept local"), 1, 0, 0);
    std::unique_ptr<QThread> worker(QThread::create([]() {
        util::logEntry(QStringLiteral("Event from a worker"), 0, 0, 0);
        util::reportError(util::ErrorCategory::Logic, QStringLiteral("Worker went wrong"), nullptr, 0, 1);
    }));
    worker->start();
    // Blocks this thread, so its event loop does not run meanwhile. Logging from a worker must
    // therefore not wait for the main thread, or the worker could not finish. The thread must also
    // have ended before its QThread object is destroyed.
    QVERIFY(worker->wait(5000));

    QTRY_COMPARE_WITH_TIMEOUT(m_api->requests("POST", eventPath).size(), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_api->requests("POST", errorPath).size(), 1, 5000);
    QByteArray events;
    for (const test::HttpRequestRecord& request : m_api->requests("POST", eventPath))
        events += request.body;
    QVERIFY(events.contains("App event for the service"));
    QVERIFY(events.contains("Event from a worker"));
    QVERIFY(!events.contains("Detail kept local"));
    const QByteArray error = m_api->requests("POST", errorPath).first().body;
    QVERIFY(error.contains("Worker went wrong"));
    // The report names the signed-in rider.
    QVERIFY(error.contains("31"));
}

// Once the rider has signed out, what the program tells the service is nobody's: neither the
// events nor the error reports are filed under the account that left.
void ApplicationStateTest::eventsAndErrorsAfterASignOutNameNoRider()
{
    build();
    QVERIFY(signIn(31));
    const QString eventPath = QString::fromLatin1(network::apipath::logEvent);
    const QString errorPath = QString::fromLatin1(network::apipath::logError);
    m_api->route("POST", eventPath, HttpReply::json(QByteArray("{}")));
    m_api->route("POST", errorPath, HttpReply::json(QByteArray("{}")));
    // Everything reported from here on happens with nobody signed in, once from this thread and
    // once from a worker.
    m_state->accountHandler()->logout();

    util::logEntry(QStringLiteral("Ride ended after the sign-out"), 0, 12, 0);
    std::unique_ptr<QThread> worker(QThread::create([]() {
        util::reportError(util::ErrorCategory::Logic, QStringLiteral("Went wrong after the sign-out"), nullptr, 0, 1);
    }));
    worker->start();
    QVERIFY(worker->wait(5000));

    QTRY_COMPARE_WITH_TIMEOUT(m_api->requests("POST", eventPath).size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_api->requests("POST", errorPath).size(), 1, 5000);
    for (const QString& path : {eventPath, errorPath}) {
        const QJsonObject sent = QJsonDocument::fromJson(m_api->requests("POST", path).first().body).object();
        // The default of 0 makes a missing userID fail as well; only an explicit -1 passes.
        QCOMPARE(sent.value(QStringLiteral("userID")).toInt(0), -1);
    }
}

void ApplicationStateTest::theLiveServerHearsNoMoreOfARiderWhoLeft_data()
{
    QTest::addColumn<bool>("inThePane");
    QTest::newRow("signed out in the account pane") << true;
    QTest::newRow("profile reset by the start-up") << false;
}

// Sign-outs are not announced, yet the live server must not go on showing the rider who
// left: not at a ride pressed afterwards, nor at every reconnection of the link.
void ApplicationStateTest::theLiveServerHearsNoMoreOfARiderWhoLeft()
{
    QFETCH(bool, inThePane);
    const auto heard = [this](const QString& fragment) {
        return m_live->textMessages().join(QLatin1Char('\n')).contains(fragment);
    };
    build();
    // Rider 31 shares rides, so the live server has been told about them and there is something to
    // withdraw when they leave.
    QVERIFY(signIn(31, true));
    // The announcement must have arrived before the messages are cleared below. Arriving later, it
    // would be mistaken for one sent after the sign-out.
    QTRY_VERIFY_WITH_TIMEOUT(heard(QStringLiteral("\"userId\":31")), 5000);
    if (inThePane)
        m_state->accountHandler()->logout();
    else
        m_state->accountHandler()->resetUserProfile();
    m_live->clearTextMessages();
    // Unwraps the envelope and keeps payloads of one kind. For example
    // {"type":"live","payload":{"type":"session","userId":32}} is found under "session", while a
    // time request is skipped because its outer type differs.
    const auto liveMessages = [this](const QString& type) {
        QList<QJsonObject> found;
        for (const QString& text : m_live->textMessages()) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            const QJsonObject payload = message.value(QStringLiteral("payload")).toObject();
            if (message.value(QStringLiteral("type")).toString() == QLatin1String("live")
                && payload.value(QStringLiteral("type")).toString() == type)
                found << payload;
        }
        return found;
    };

    // A ride started and ended after the rider has left. Neither step may reach the server, as the
    // last two checks confirm.
    m_state->liveSessionManager()->setActivityStarted(5, 70.0);
    m_state->liveSessionManager()->setCurrentActivityEnded();
    const int connections = m_live->connectionCount();
    m_live->closeClients(QWebSocketProtocol::CloseCodeGoingAway);
    // Reconnecting waits on the manual clock while the sockets need real time, so each round gives
    // both: 250 ms of clock and 20 ms of event loop. At most 100 rounds amount to 25 seconds of
    // clock in about two real seconds.
    for (int i = 0; i < 100 && m_live->connectionCount() == connections; ++i) {
        m_clock->advanceMs(250);
        QTest::qWait(20);
    }
    QCOMPARE(m_live->connectionCount(), connections + 1);
    // The link tells the manager it is up before it asks the server's time.
    QTRY_VERIFY_WITH_TIMEOUT(heard(QStringLiteral("time-request")), 5000);
    // The next rider's sign-in is heard after anything the reconnection sent.
    QVERIFY(signIn(32));
    QTRY_VERIFY_WITH_TIMEOUT(heard(QStringLiteral("\"userId\":32")), 5000);

    QList<int> announced;
    for (const QJsonObject& session : liveMessages(QStringLiteral("session")))
        announced << session.value(QStringLiteral("userId")).toInt();
    // Looks for rider 31 only, not for an empty list, because the sign-in of rider 32 rightly
    // announces a session.
    QCOMPARE(announced.count(31), 0);
    QCOMPARE(liveMessages(QStringLiteral("activityStarted")).size(), 0);
    QCOMPARE(liveMessages(QStringLiteral("activityEnded")).size(), 0);
}

void ApplicationStateTest::runsTheStartUpTasksAfterTheReadyHandler()
{
    build();
    test::LogCapture log;
    QSignalSpy libraryAnswered(m_state->workoutManager(), &util::WorkoutManager::trainingLibraryFinished);
    // The auto-save check makes its recoverer a child of the state: at that moment the
    // update check has run and the workouts have not been asked for yet.
    ChildWatch watch(m_state.get(), [&]() {
        return log.messages(utilCategory).contains(QStringLiteral("Checking for updates"))
            && !m_state->workoutManager()->isTrainingLibraryLoading();
    });
    m_state->onStartupReady();
    // onStartupReady() only schedules the tasks. Directly after it returns nothing has been
    // logged, loaded or created, so the code that called it finishes first.
    QVERIFY(!log.messages(utilCategory).contains(QStringLiteral("Checking for updates")));
    QVERIFY(!log.messages(utilCategory).contains(QStringLiteral("Checking for auto saves")));
    QVERIFY(!m_state->workoutManager()->isTrainingLibraryLoading());
    QCOMPARE(watch.children, 0);

    // The library's answer belongs to the last task, so once it is here the earlier ones have had
    // their turn and the counts below are final.
    QTRY_VERIFY_WITH_TIMEOUT(libraryAnswered.count() > 0, 10000);
    QCOMPARE(watch.children, 1);
    QCOMPARE(watch.inOrder, 1);
    const QStringList lines = log.messages(utilCategory);
    // indexOf() gives -1 for a missing line. inOrder being 1 has already shown that the update
    // line exists, so this passes only if the auto-save line is there too and comes later.
    QVERIFY(lines.indexOf(QStringLiteral("Checking for updates"))
            < lines.indexOf(QStringLiteral("Checking for auto saves")));
    // The background check went to the release feed.
    QTRY_VERIFY_WITH_TIMEOUT(!m_api->requests("GET", QStringLiteral("/feed/appcast.xml")).isEmpty(), 5000);
}

void ApplicationStateTest::reemitsARestoredAutoSave()
{
    // The folder has to be made by hand, because the file must be in place before the state that
    // would create the folder exists.
    QVERIFY(QDir().mkpath(m_env->documents() + QStringLiteral("/Velo-Rin")));
    const QDateTime start(QDate(2026, 3, 14), QTime(18, 5, 9), Qt::UTC);
    QFile file(savePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header and three samples, the last one moved to 600000 ms, which makes the left-over ride
    // ten minutes long.
    file.write(test::AutoSaveBytes()
                   .header(QStringLiteral("Left Over"), QStringLiteral("Whole"), start)
                   .record(test::autoSaveSample(1))
                   .record(test::autoSaveSample(2))
                   .record(test::autoSaveSample(3).setTimeMs(600000).setDistanceTravelled(4000))
                   .data);
    // Flushes the data to disk before the state looks for the file.
    file.close();

    build();
    QSignalSpy restored(m_state.get(), &ApplicationState::autoSaveFileSavedToTcx);
    m_state->onStartupReady();
    // The restoring runs from the event loop, so a listener connected before onStartupReady()
    // cannot miss the signal.
    QCOMPARE(restored.count(), 0);
    QVERIFY(restored.wait(10000));
    const QString tcx = restored.first().first().toString();
    QVERIFY(tcx.endsWith(QStringLiteral(".tcx")));
    QVERIFY(QFileInfo(tcx).size() > 0);
}

void ApplicationStateTest::reportsFailedUploadsOfASaver_data()
{
    QTest::addColumn<bool>("makerOk");
    QTest::addColumn<int>("strava"); // 0 ok, 1 failed, 2 not connected
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<bool>("reported");
    const char* stravaNames[] = {"strava ok", "strava failed", "strava not connected"};
    for (bool makerOk : {true, false}) {
        for (int strava : {0, 1, 2}) {
            for (bool deferred : {false, true}) {
                // A failure at the maker is reported in each case. One at Strava counts only if
                // the third-party uploads were not deferred, and "not connected" is no failure. Of
                // the 12 rows 7 are reported: the 6 with a failed maker and "maker ok, strava
                // failed".
                const bool reported = !makerOk || (strava == 1 && !deferred);
                QTest::addRow("%s, %s%s", makerOk ? "maker ok" : "maker failed", stravaNames[strava],
                              deferred ? ", deferred" : "")
                    << makerOk << strava << deferred << reported;
            }
        }
    }
}

// Plays the uploaders' part by emitting their signals, then ends the saver and counts what the
// upload manager announces. Answers are collected during the save and judged once, when finished()
// comes.
void ApplicationStateTest::reportsFailedUploadsOfASaver()
{
    QFETCH(bool, makerOk);
    QFETCH(int, strava);
    QFETCH(bool, deferred);
    QFETCH(bool, reported);
    build();
    QSignalSpy failed(m_state->uploadManager(), &util::UploadManager::uploadFailed);
    std::unique_ptr<util::RideSaver> saver = m_state->createRideSaver();
    // The saver takes the answers of the shared uploaders for its own (not yet stored) activity.
    const QList<network::VlNxUploader*> makers =
        m_state->findChildren<network::VlNxUploader*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(makers.size(), 1);
    const ActivitySummary own;
    if (makerOk)
        emit makers.first()->activityUploadFinished(own, true);
    else
        emit makers.first()->activityUploadFailed(own);
    // Sent before Strava's answer, so that the state already knows the uploads are deferred when
    // the failure comes in.
    if (deferred)
        emit saver->thirdPartyUploadsDeferred(own, QString(), ActivityFile());
    if (strava == 1)
        emit m_state->stravaUploader()->activityUploadFailed(own);
    else
        emit m_state->stravaUploader()->activityUploadFinished(own, strava == 0);
    QCOMPARE(failed.count(), 0);
    emit saver->finished();
    // At most one report per saver, even in the rows where both the maker and Strava failed.
    QCOMPARE(failed.count(), reported ? 1 : 0);
}

void ApplicationStateTest::aDestroyedSaverReportsNothing()
{
    build();
    QSignalSpy failed(m_state->uploadManager(), &util::UploadManager::uploadFailed);
    std::unique_ptr<util::RideSaver> saver = m_state->createRideSaver();
    emit m_state->stravaUploader()->activityUploadFailed(ActivitySummary());
    // Its end was on its way when the saver went.
    QMetaObject::invokeMethod(saver.get(), "finished", Qt::QueuedConnection);
    saver.reset();
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), 0);
    // The state goes on serving new savers.
    saver = m_state->createRideSaver();
    emit saver->finished();
    // No uploader has answered during this saver's life, and its end is still expected to be
    // announced as a failed upload. A missing answer does not pass for a success.
    QCOMPARE(failed.count(), 1);
}

void ApplicationStateTest::aSaversRideIsLeftToItUntilItEnds_data()
{
    QTest::addColumn<bool>("saverFinishes");
    QTest::newRow("until it finishes") << true;
    QTest::newRow("until it goes") << false;
}

// The upload retries of a sign-in during a save leave the saver's ride alone.
void ApplicationStateTest::aSaversRideIsLeftToItUntilItEnds()
{
    QFETCH(bool, saverFinishes);
    build();
    QVERIFY(signIn(7));
    RideInformation information(QStringLiteral("route.vlrt"), QStringLiteral("Col"), QString(), RideTypeWeb);
    information.id = 88;
    const RealLifeVideo route(information, {}, {}, {}, Profile(), {}, {}, {});
    ActivityFile ride(QStringLiteral("Col"), QString(), QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC), true);
    // Ten samples, one per second from 0 to 9000 ms, with the distance growing by 8 each time up
    // to 72.
    for (int second = 0; second < 10; ++second)
        ride.addSample(model::ActivitySample::atTime(second * 1000).setDistanceTravelled(second * 8.0).setPower(200));
    ride::ActivityDatabase* database = m_state->activityDatabase();
    const ActivitySummary stored = database->saveActivity(route, model::Course::named(QStringLiteral("Col"), 80.0),
                                                          ride, QString(), model::ActivityMetaData(), 7,
                                                          QStringLiteral("Rider"), 70.0);
    QVERIFY(stored.id() > 0);
    // Marks the upload as still to be done. This is what gives finishFailedUploads() work; without
    // it recovery would stay inactive for the wrong reason.
    database->saveActivityUploadStatus(stored.id(), UploadTarget::VELORINOX, UploadStatus::INITIAL);
    util::UploadManager* uploads = m_state->uploadManager();

    std::unique_ptr<util::RideSaver> saver = m_state->createRideSaver();
    // Tells the state which stored ride the saver is working on. From here until the saver ends,
    // the retries have to pass over this id.
    emit saver->activityStored(stored.id());
    uploads->finishFailedUploads();
    QVERIFY(!uploads->recoveryActive());

    if (saverFinishes)
        emit saver->finished();
    else
        saver.reset();
    // The same call as before with the same stored ride. Only the saver's end lies between them,
    // so the different outcome can come from nothing else.
    uploads->finishFailedUploads();
    QVERIFY(uploads->recoveryActive());
}

void ApplicationStateTest::answersWithLoadedServersFromTheEventLoop()
{
    routeTwoServers();
    build();
    QObject context;
    QList<bool> answers;
    m_state->requestDownloadServers(&context, [&answers](bool ok) { answers.append(ok); });
    QTRY_COMPARE_WITH_TIMEOUT(answers, QList<bool>{true}, 5000);
    QCOMPARE(m_state->downloadServer(1).locationName(), QStringLiteral("Frankfurt"));

    m_state->requestDownloadServers(&context, [&answers](bool ok) { answers.append(ok); });
    // Although the servers are already loaded, the callback does not run inside the call. A caller
    // gets its answer the same way in both cases, from the event loop after the request has
    // returned.
    QCOMPARE(answers.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(answers, (QList<bool>{true, true}));
    // Two questions but one request: the second was answered from the loaded list.
    QCOMPARE(m_api->requests("GET", QString::fromLatin1(network::apipath::downloadServers)).size(), 1);
}

void ApplicationStateTest::anEmptyServerListAsksAgain()
{
    m_api->route("GET", QString::fromLatin1(network::apipath::downloadServers), HttpReply::json(serversBody({})));
    build();
    QObject context;
    QList<bool> answers;
    m_state->requestDownloadServers(&context, [&answers](bool ok) { answers.append(ok); });
    // A successful reply without servers counts as not loaded, and downloadServer() then gives a
    // default-constructed server.
    QTRY_COMPARE_WITH_TIMEOUT(answers, QList<bool>{false}, 5000);
    QCOMPARE(m_state->downloadServer(1), appstate::DownloadServer());

    m_api->route("GET", QString::fromLatin1(network::apipath::downloadServers), HttpReply::withStatus(500));
    m_state->requestDownloadServers(&context, [&answers](bool ok) { answers.append(ok); });
    QTRY_COMPARE_WITH_TIMEOUT(answers, (QList<bool>{false, false}), 5000);
    // The second question went out to the service again, since the empty list was not kept as an
    // answer. A server error gives false just as the empty list did.
    QCOMPARE(m_api->requests("GET", QString::fromLatin1(network::apipath::downloadServers)).size(), 2);
}

void ApplicationStateTest::fallsBackToTheFirstServer()
{
    routeTwoServers();
    build();
    QObject context;
    bool loaded = false;
    m_state->requestDownloadServers(&context, [&loaded](bool ok) { loaded = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(loaded, 5000);
    // Region 3 is not in the list, so the first entry is used, which is region 2.
    QCOMPARE(m_state->downloadServer(3).locationName(), QStringLiteral("Virginia"));
    // No region chosen yet.
    QCOMPARE(m_state->selectedDownloadServer().locationName(), QStringLiteral("Virginia"));
}

// Supplies main() with an application object, which the timers, sockets and queued calls in these
// tests depend on. The moc include after it is needed because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(ApplicationStateTest)
#include "tst_applicationstate.moc"
