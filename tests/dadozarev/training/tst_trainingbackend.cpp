// The training backend on the fake web service with a manual clock: the plan view, the load
// policy and the rider's plan, the catalogue and the workouts list, the plan and session
// actions, and the workout that waits for a road.
#include "dadozarev/training/trainingbackend.h"

#include "app/translations.h"
#include "core/messagedialogs.h"
#include "core/networkaccessmanager.h"
#include "core/networkreply.h"
#include "core/webendpoints.h"
#include "importer/workoutapi.h"
#include "importer/workoutmanager.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/support/logcapture.h"
#include "tests/support/messageboxrecorder.h"
#include "tests/support/pagehome.h"
#include "tests/support/signalorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using velorin::dadozarev::TrainingBackend;
using velorin::dadozarev::TrainingWorkoutRow;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::MessageBoxRecorder;
using velorin::test::PageHome;
using velorin::test::PaneHome;
using velorin::test::SignalOrder;
using velorin::util::WorkoutManager;
namespace apipath = velorin::network::apipath;

namespace {

// Upper bound in real time for one wait. The waits end as soon as their condition holds, so the
// five seconds are spent in full by a failing test alone. Plan ages and the request time-out run
// on the rig's manual clock instead and are not touched by this figure.
constexpr int waitMs = 5000;
// The account that signIn() takes by default. The tests on a change of account use 43 for the
// other rider, so the two numbers must stay different, or those tests would sign the same rider in
// again and see no change.
constexpr int riderId = 42;
// Log category in which the tests look for the lines about requests and actions. The lines about a
// chosen ride are looked for under velorinox.gui instead.
const QString network = QStringLiteral("velorinox.network");
// The bare path, without a query. The request for the rider's plan carries today=2026-12-15, yet
// it is routed and counted under this string, since the fake service matches on the path and keeps
// the query apart in its record.
const QString myPlanPath = QString::fromLatin1(apipath::training);
const QString cataloguePath = QString::fromLatin1(apipath::trainingPlans);
const QString libraryPath = QString::fromLatin1(apipath::trainingWorkouts);

// Puts the id in the place of the template's %1. With the skip template and 15 the result is
// /api/user/training/sessions/15/skip, to which the backend adds the today query when it sends.
QString path(const char* pathTemplate, int id)
{
    return QString::fromLatin1(pathTemplate).arg(id);
}

// An error in the text is not reported: fromJson() then gives a null document and object() an
// empty object. A slip in one of the raw literals therefore shows up later, as an expectation that
// fails on missing data.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A workout of one steady step. Power is a fraction of the rider's FTP: the default 0.6 is drawn
// as 150 W at an FTP of 250 and as 180 W at 300, the two figures the FTP tests look for.
QJsonObject entry(int id, const QString& name, int seconds = 600, double power = 0.6)
{
    return QJsonObject{{"workoutID", id},
                       {"name", name},
                       {"typeName", "Tempo"},
                       {"steps", QJsonArray{QJsonObject{{"type", "steady"}, {"durationSec", seconds}, {"power", power}}}}};
}

// The rider's plan: sessions 11 (planned today), 12 (done), 13 (planned, workout 9 not sent)
// and 14 (planned, its workout without steps), in category 2.
QJsonObject riderPlan(const QString& name = QStringLiteral("Base builder"))
{
    // The dates belong to the rig's clock, which stands on 15 December: sessions 11 and 15 fall on
    // that day and 12 on the day before. The isToday flag of session 11 stays true in later
    // replies too, so when the clock moves on a day and session 13 comes next, that follows from
    // the clock and not from the flag.
    QJsonObject training = json(R"({"userPlanID": 5, "planID": 31, "slug": "base-builder", "category": 2, "level": 1,
        "weeks": 6, "currentWeek": 1, "startDate": "2026-12-14", "endDate": "2027-01-24", "missedPolicy": "keep",
        "trainingDays": [2, 4, 6], "progress": {"total": 18, "completed": 1},
        "sessions": [
          {"userSessionID": 11, "workoutID": 1, "week": 1, "status": "planned", "date": "2026-12-15", "isToday": true},
          {"userSessionID": 12, "workoutID": 2, "week": 1, "status": "completed", "activityID": 3, "date": "2026-12-14"},
          {"userSessionID": 13, "workoutID": 9, "week": 1, "status": "planned", "date": "2026-12-17"},
          {"userSessionID": 14, "workoutID": 4, "week": 1, "status": "planned", "date": "2026-12-19"},
          {"userSessionID": 15, "workoutID": 2, "week": 1, "status": "skipped", "date": "2026-12-15"}]})");
    // The name is set apart from the literal so that two replies with the same sessions can be
    // told apart, as in the tests where one rider's late answer arrives after another rider's
    // plan.
    training.insert("name", name);
    return QJsonObject{{"training", training},
                       {"workouts", QJsonArray{entry(1, "Sweet spot 2x20", 2400), entry(2, "Recovery spin", 1800, 0.5),
                                               QJsonObject{{"workoutID", 4}, {"name", "No steps"}}}}};
}

// A plan for the plan view. Its schedule has two sessions in the first week and one in the second,
// while sessionsPerWeekMax says 3 by default. The refusal of a start speaks of 3 rides, so the
// number of days needed follows that field and not a count of the schedule.
QJsonObject planDetail(const QString& name, int ridesPerWeek = 3)
{
    QJsonObject plan = json(R"({"planID": 31, "slug": "base-builder", "category": 2, "level": 1, "weeks": 2,
        "schedule": [{"week": 1, "sessions": [{"workoutID": 1, "role": 1}, {"workoutID": 2, "role": 3}]},
                     {"week": 2, "sessions": [{"workoutID": 1}]}]})");
    plan.insert("name", name);
    plan.insert("sessionsPerWeekMax", ridesPerWeek);
    return QJsonObject{{"plan", plan}, {"workouts", QJsonArray{entry(1, "Sweet spot 2x20", 2400), entry(2, "Spin")}}};
}

// Two categories but a single plan, which is in category 2. The backend is expected to list one
// category, so category 3, which has no plan, checks that empty ones are left out.
QJsonObject catalogue()
{
    return json(R"({"plans": [{"planID": 31, "slug": "base-builder", "name": "Base builder", "category": 2}],
                    "categories": [{"id": 2, "name": "All-round fitness"}, {"id": 3, "name": "Threshold"}]})");
}

// A reply the service keeps back until releaseHeldReplies(). It lets a test put something between
// request and answer, such as another plan or another rider. Tests wait for heldReplyCount() to
// reach 1 or for seen() first, so that the request has really arrived before they go on.
HttpReply held(const QJsonObject& body)
{
    HttpReply reply = HttpReply::json(QJsonDocument(body));
    reply.held = true;
    return reply;
}

// A reply that does not come by itself. The request ends when the test calls abandonTransfer() or
// when the manual clock reaches the request time-out. It is not counted on as a held reply, so
// tests wait for it with seen().
HttpReply hung()
{
    HttpReply reply;
    reply.hang = true;
    return reply;
}

// An absent or malformed body gives an empty object, just as "{}" does. Where that difference
// matters, as for the session actions, the raw body has to be looked at as well.
QJsonObject bodyOf(const HttpRequestRecord& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Joins key and name of each row, as in "w:7=Seven", so that one comparison checks the number of
// rows, their order, their keys and their names. A variant that held another type would come out
// as a default row instead of raising an error.
QStringList keysOf(const QVariantList& rows)
{
    QStringList keys;
    for (const QVariant& row : rows)
        keys.append(row.value<TrainingWorkoutRow>().key + "=" + row.value<TrainingWorkoutRow>().name);
    return keys;
}

} // namespace

// The backend on the program's services: a page's home (the account and the web-API client
// on the fake service, the browser recorded), the workout library on the same service with the
// rider's own files scripted, English of the United States, and the clock standing at noon on
// Tuesday 15 December 2026.
class TrainingRig {
public:
    // The order of the steps matters: the clock and the fallback are set first, the manager is
    // built on the home's network, account and clock, and the backend comes last because it is
    // handed the finished services at construction.
    TrainingRig()
    {
        // Noon leaves twelve hours on either side, so the steps of five and thirty minutes that
        // the age tests take do not cross midnight and the date stays the fifteenth. The one test
        // that needs another day moves the clock by 24 hours.
        home.standAtNoonOn(QDate(2026, 12, 15));
        // A path without a route answers 404. A test can thus show a page that asks for the plan,
        // the catalogue and the library while routing just the one it looks at; the other loads
        // fail and settle instead of hanging.
        api().setFallback([](const HttpRequestRecord&) { return HttpReply::withStatus(404); });
        // The last argument is called when the manager reads the rider's files and returns what
        // ownFiles holds at that moment, so a test changes the folder by changing that map and
        // loading again. The manager shares the rig's manual clock, which is why a test can age
        // the library without waiting.
        workouts = std::make_unique<WorkoutManager>(
            QFileInfo(home.environment.documents() + QStringLiteral("/Velo-Rin")), home.environment.cacheHome(),
            std::make_unique<velorin::network::WorkoutApiImpl>(home.network, home.account.client()), nullptr,
            home.clock, [this](const QString&) { return ownFiles; });
        // The home's services come with their own manager entry, which is replaced by the rig's
        // before the backend is built. It is a plain pointer: the rig keeps ownership and has to
        // keep the manager alive as long as the backend.
        services = home.services();
        services.workoutManager = workouts.get();
        backend = std::make_unique<TrainingBackend>(services);
    }

    // The backend goes first because its services point at the manager, then the manager, whose
    // callback reads ownFiles and which works on the home's network and clock. The members are
    // declared in an order that gives the same sequence, and a change to that order has to keep
    // it.
    ~TrainingRig()
    {
        backend.reset();
        workouts.reset();
    }

    velorin::test::FakeHttpServer& api() { return home.account.api(); }

    // The rider of that account and FTP, signed in without a word to the backend.
    void signIn(int id = riderId, int ftp = 250)
    {
        // The backend finds this rider at its next trigger, such as setHomeActive(true). Called
        // again with another FTP it changes the rider's figures in the same quiet way. Tests that
        // need the backend to react to the sign-in itself call home.signIn() instead.
        home.putRider(PaneHome::accountOf(id, ftp), QStringLiteral("rider%1@example.org").arg(id));
    }

    // Counts what has arrived since the rig was built, whatever was answered. The figures add up
    // over a test, so after a first load the next one is awaited as request number 2.
    int requests(const QByteArray& method, const QString& where)
    {
        return int(api().requests(method, where).size());
    }
    // The requests of the training pages, whatever else the home's services ask for.
    QList<HttpRequestRecord> trainingRequests()
    {
        QList<HttpRequestRecord> training = api().requests();
        training.removeIf([](const HttpRequestRecord& request) {
            return !request.path.startsWith(QLatin1String("/api/training"))
                && !request.path.startsWith(QLatin1String("/api/user/training"));
        });
        return training;
    }
    int trainingRequestCount() { return int(trainingRequests().size()); }

    // Waits (real time, bounded) until the service has seen that many requests of the kind.
    bool seen(const QByteArray& method, const QString& where, int count)
    {
        // The count is a lower bound, so one request too many still passes here; a test that needs
        // an exact number compares requests() once things have settled. A request that was seen
        // has arrived but may not be answered yet, hence the settle() that often follows.
        return QTest::qWaitFor([&] { return requests(method, where) >= count; }, waitMs);
    }

    // Returns at once when nothing is under way, so a test that expects a load first makes sure
    // that it has started. The load of the plan view is awaited through planLoading() instead.
    bool settle() { return QTest::qWaitFor([this] { return !backend->loading() && !backend->busy(); }, waitMs); }

    // The rider's plan of the reply, on the home page.
    bool loadRiderPlan(const QJsonObject& body = riderPlan())
    {
        // The route has to stand before setHomeActive(), which sends the request. With a reply
        // that is not accepted, loaded() stays false and the wait runs out and returns false.
        // Afterwards the home page remains the active one, so later events such as a saved ride
        // can load the plan again.
        api().route("GET", myPlanPath, HttpReply::json(QJsonDocument(body)));
        signIn();
        backend->setHomeActive(true);
        return QTest::qWaitFor([this] { return backend->loaded() && !backend->loading(); }, waitMs);
    }

    // The library and the rider's own files as the manager reads them.
    bool loadLibrary(const QJsonArray& entries)
    {
        // Goes straight to the manager, past the backend, as another user of the library would,
        // and adds one request to the library's count. The spy is set up before the fetch so that
        // no signal is missed. The result is true when the manager reports success in the signal's
        // first argument.
        api().route("GET", libraryPath, HttpReply::json(QJsonDocument(QJsonObject{{"workouts", entries}})));
        QSignalSpy finished(workouts.get(), &WorkoutManager::trainingLibraryFinished);
        workouts->fetchTrainingLibrary(false);
        return finished.wait(waitMs) && finished.first().first().toBool();
    }
    bool loadOwnFiles(const WorkoutManager::WorkoutMap& files)
    {
        // The new map stands for the whole folder: a path that is missing from it counts as a file
        // that has gone. It is put in place before the load starts, since the manager's callback
        // reads it during the load, and the wait ends with the one signal for the finished load.
        ownFiles = files;
        QSignalSpy imported(workouts.get(), &WorkoutManager::localWorkoutsImported);
        workouts->loadLocalWorkoutsInBackground();
        return imported.wait(waitMs);
    }

    // Declared first and so destroyed last: the account, the network and the clock that the
    // manager and the backend work with live in it.
    PageHome home;
    // Fixes the language of names and dates while the rig lives, so labels such as "Thu 17 Dec" do
    // not depend on the machine's settings.
    velorin::test::DefaultLocale english{QLocale::English};
    // The rider's folder as a map from file path to workout. Changing it has no effect by itself;
    // the manager sees the change at its next load.
    WorkoutManager::WorkoutMap ownFiles;
    std::unique_ptr<WorkoutManager> workouts;
    velorin::dadozarev::BackendServices services;
    std::unique_ptr<TrainingBackend> backend;
};

// The tests share no state but the installed catalogue: a fresh rig is made for each test function
// and each data row, so request counts begin at zero and the clock at noon. Qt Test runs the
// private slots in the order of their declaration and takes the rows of a test from the slot with
// the same name and _data.
class TrainingBackendTest : public QObject {
    Q_OBJECT

private slots:
    // The counted texts take their English forms from the program's catalogue, as in the program.
    void initTestCase()
    {
        velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    }
    void init();
    void cleanup();

    // The plan view.
    void openPlanEncodesTheSlug();
    void anEmptySlugChangesNothing();
    void aSecondOpenVoidsTheFirst();
    void closingWhileLoadingDropsTheReply();
    void planReplies_data();
    void planReplies();
    void aLostPlanReplyFails();
    void categoryNameOnlyWhenTheCatalogueCameFirst();
    void openingAPlanClearsTheActionError();

    // The rider's plan and the load policy.
    void pagesAndSignInDecideWhatLoads();
    void thePlanIsAskedForAgainWhenOldOrStale();
    void anotherFtpAsksForThePlanAgain();
    void aFailureIsNoStaleness();
    void aReplyWithoutTrainingFailsEvenWith200();
    void aRiderOnNoPlan();
    void todayComesFromTheClock();
    void aRiderChangeResetsAndIgnoresTheOldReply();
    void aRiderWhoLeavesTakesTheirPlanAlong_data();
    void aRiderWhoLeavesTakesTheirPlanAlong();
    void theCatalogueOnlyWithTheTrainingPage();
    void theLibraryIsFetchedOrTakenByAgeAndGeneration();
    void dateHelpersOnAFixedDate();

    // Catalogue and workouts list.
    void theCatalogueFillsTheRidersCategoryLater();
    void workoutsListLibraryThenOwnInTheRidersOrder();
    void aFailedLibraryKeepsTheList();
    void rowsFollowTheFtpTheCacheAndTheFiles();

    // Actions.
    void actionGuards();
    void tooFewDaysIsRefusedWithoutARequest();
    void everyDayOfTheWeekStartsAnyPlan_data();
    void everyDayOfTheWeekStartsAnyPlan();
    void startPlanBody();
    void saveSettingsBody_data();
    void saveSettingsBody();
    void sessionActionPaths();
    void actionOutcomes_data();
    void actionOutcomes();
    void aLostActionReply();
    void anActionAnsweredForTheRiderWhoLeftChangesNothing_data();
    void anActionAnsweredForTheRiderWhoLeftChangesNothing();
    void outdoorsAsksFirst_data();
    void outdoorsAsksFirst();
    void outdoorsAnsweredAfterTheAccountChangedSendsNothing_data();
    void outdoorsAnsweredAfterTheAccountChangedSendsNothing();
    void aStartClosesThePlan();
    void anAnswerActsOnlyOnTheViewItWasAskedFrom_data();
    void anAnswerActsOnlyOnTheViewItWasAskedFrom();

    // The pending ride.
    void rideSessionRules();
    void rideWorkoutKeys();
    void aLoadOfTheFolderBuildsTheRowsOnce();
    void anOwnWorkoutKeepsItsKeyAsTheFolderChanges_data();
    void anOwnWorkoutKeepsItsKeyAsTheFolderChanges();
    void takeAndCancel();

private:
    // Set during a test and null between tests, from init() to cleanup().
    std::unique_ptr<TrainingRig> m_rig;
};

void TrainingBackendTest::init()
{
    // If the home could not be set up, the check below fails and Qt Test does not run the test
    // function, so the tests themselves can use m_rig without looking.
    m_rig = std::make_unique<TrainingRig>();
    QVERIFY(m_rig->home.isValid());
}

void TrainingBackendTest::cleanup()
{
    // Releasing the rig here matters for the order: the assignment in init() builds the new rig
    // before it drops the old one, so without this line two homes and two backends would exist
    // side by side for a moment.
    m_rig.reset();
}

// ---- The plan view

void TrainingBackendTest::openPlanEncodesTheSlug()
{
    TrainingBackend& backend = *m_rig->backend;
    // Records the names of the backend's signals in the order they are sent. take() hands over the
    // list and starts an empty one, so each call shows what happened since the last.
    SignalOrder order(&backend);
    backend.openPlan(QStringLiteral("base builder/2~ä"));
    // Both signals come from within openPlan(), before a reply can arrive: the view is open and
    // loading at once. Nobody is signed in here, so the plan view can be used without an account.
    QCOMPARE(order.take(), (QStringList{"planChanged", "stateChanged"}));
    QVERIFY(backend.planOpen());
    QVERIFY(backend.planLoading());
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->trainingRequestCount(), 1, waitMs);
    const HttpRequestRecord request = m_rig->trainingRequests().last();
    // The slug must stay a single path segment. The space becomes %20 and the slash %2F, which
    // would otherwise split the path; ä goes out as the two bytes of its UTF-8 form, %C3%A4, and
    // the tilde needs no encoding.
    QCOMPARE(request.target, QByteArray("/api/training/plans/base%20builder%2F2~%C3%A4"));
}

void TrainingBackendTest::anEmptySlugChangesNothing()
{
    TrainingBackend& backend = *m_rig->backend;
    // With no plan open this start is ignored and leaves no message, so the error checked further
    // down comes from the second start.
    backend.startPlan({}, {}, {});
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/x"), HttpReply::json(QJsonDocument(planDetail("X", 4))));
    backend.openPlan(QStringLiteral("x"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    // Plan X needs 4 training days and one is given, so the start is refused on the spot and
    // leaves an error. That error, the plan shown and the request count are the three things the
    // empty slug must leave alone.
    backend.startPlan(QStringLiteral("2026-12-21"), {1}, QStringLiteral("keep"));
    QVERIFY(!backend.actionError().isEmpty());

    SignalOrder order(&backend);
    backend.openPlan(QString());
    QVERIFY(order.take().isEmpty());
    QVERIFY(!backend.actionError().isEmpty());
    QCOMPARE(backend.plan().value("name").toString(), QStringLiteral("X"));
    // The one request is the opening of X. Neither the refused start nor the empty slug has
    // reached the service.
    QCOMPARE(m_rig->trainingRequestCount(), 1);
}

void TrainingBackendTest::aSecondOpenVoidsTheFirst()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/a"), held(planDetail("Plan A")));
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/b"), HttpReply::json(QJsonDocument(planDetail("Plan B"))));
    backend.openPlan(QStringLiteral("a"));
    // Plan A's request must have arrived before B is opened. Otherwise the first open might be
    // dropped before it was sent and the test would not show what happens to its late answer.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->api().heldReplyCount(), 1, waitMs);
    backend.openPlan(QStringLiteral("b"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    QCOMPARE(backend.plan().value("name").toString(), QStringLiteral("Plan B"));

    QSignalSpy changed(&backend, &TrainingBackend::planChanged);
    m_rig->api().releaseHeldReplies();
    // That nothing happens cannot be awaited by a signal, so the released reply gets a short
    // stretch of real time to come in. The spy was created after plan B had been shown, so it
    // would count a change made by A's answer alone.
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(backend.plan().value("name").toString(), QStringLiteral("Plan B"));
    QCOMPARE(backend.planWeeks().size(), 2);
}

void TrainingBackendTest::closingWhileLoadingDropsTheReply()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/a"), held(planDetail("Plan A")));
    backend.openPlan(QStringLiteral("a"));
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->api().heldReplyCount(), 1, waitMs);
    // Closing takes effect at once and does not wait for the answer on its way: the view is
    // neither loading nor open when the call returns. The answer released afterwards must not fill
    // it again.
    backend.closePlan();
    QVERIFY(!backend.planLoading());
    QVERIFY(!backend.planOpen());

    QSignalSpy changed(&backend, &TrainingBackend::planChanged);
    m_rig->api().releaseHeldReplies();
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
    QVERIFY(backend.plan().isEmpty());
}

void TrainingBackendTest::planReplies_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<QString>("warning");
    QTest::newRow("plan") << HttpReply::json(QJsonDocument(planDetail("Shown"))) << false << 2 << QString();
    // A named plan with an empty schedule is a good answer: the plan is shown, with no weeks.
    QTest::newRow("empty schedule") << HttpReply::json(QByteArray(R"({"plan": {"name": "Soon", "schedule": []}})"))
                                    << false << 0 << QString();
    // An empty plan object is a failure here, although the status is 200. The rider's own plan is
    // read differently: there an empty training object is a valid answer and means that the rider
    // is on no plan.
    QTest::newRow("empty plan") << HttpReply::json(QByteArray(R"({"plan": {}})")) << true << 0
                                << "Training: plan failed -- 200";
    QTest::newRow("no plan") << HttpReply::json(QByteArray(R"({"workouts": []})")) << true << 0
                             << "Training: plan failed -- 200";
    QTest::newRow("no json") << HttpReply::text("<html>") << true << 0 << "Training: plan failed -- 200";
    // The body is a complete plan, so this row shows that the status decides: with a 500 the plan
    // is not shown, however good the body looks.
    QTest::newRow("server error") << HttpReply::json(QJsonDocument(planDetail("Shown")), 500) << true << 0
                                  << "Training: plan failed -- 500";
}

void TrainingBackendTest::planReplies()
{
    QFETCH(HttpReply, reply);
    QFETCH(bool, failed);
    QFETCH(int, weeks);
    QFETCH(QString, warning);
    LogCapture logs;
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/p"), reply);
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    // The view stays open after a failure as well, with planFailed() set and an empty plan, so
    // that the page has a place to show the failure.
    QVERIFY(backend.planOpen());
    QCOMPARE(backend.planFailed(), failed);
    QCOMPARE(backend.plan().isEmpty(), failed);
    QCOMPARE(backend.planWeeks().size(), weeks);
    if (!warning.isEmpty())
        QVERIFY(logs.contains(QtWarningMsg, network, warning));
}

void TrainingBackendTest::aLostPlanReplyFails()
{
    TrainingBackend& backend = *m_rig->backend;
    const QString where = QStringLiteral("/api/training/plans/p");
    m_rig->api().route("GET", where, hung());
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(m_rig->seen("GET", where, 1));
    // Ends the request that hangs. The outcome is checked right after, without a wait, so the
    // backend has dealt with the loss by the time this call returns.
    QVERIFY(m_rig->home.abandonTransfer());
    QVERIFY(!backend.planLoading());
    QVERIFY(backend.planFailed());

    // The time-out of ten seconds ends a reply that never comes the same way.
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(m_rig->seen("GET", where, 2));
    m_rig->home.clock.advanceMs(TrainingBackend::requestTimeoutMs - 1);
    QTest::qWait(20);
    // One millisecond before the limit the request is still waited for, and the next step reaches
    // it exactly. With ten seconds that means still loading at 9999 ms and failed at 10000 ms.
    QVERIFY(backend.planLoading());
    m_rig->home.clock.advanceMs(1);
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    QVERIFY(backend.planFailed());
}

void TrainingBackendTest::categoryNameOnlyWhenTheCatalogueCameFirst()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/base-builder"),
                       HttpReply::json(QJsonDocument(planDetail("Base builder"))));
    m_rig->api().route("GET", cataloguePath, HttpReply::json(QJsonDocument(catalogue())));
    backend.openPlan(QStringLiteral("base-builder"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    // The plan carries category number 2, but no catalogue has been loaded to turn it into a name,
    // so the name is empty.
    QCOMPARE(backend.plan().value("categoryName").toString(), QString());

    // The catalogue arrives: the plan shown keeps its empty name until it is opened again.
    m_rig->signIn();
    backend.setActive(true);
    QVERIFY(QTest::qWaitFor([&] { return !backend.categories().isEmpty(); }, waitMs));
    QCOMPARE(backend.plan().value("categoryName").toString(), QString());
    // Opening the plan again builds its record anew, now with a catalogue in which category 2 is
    // "All-round fitness". The rider's own plan behaves differently and takes the name as soon as
    // the catalogue arrives.
    backend.openPlan(QStringLiteral("base-builder"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    QCOMPARE(backend.plan().value("categoryName").toString(), QStringLiteral("All-round fitness"));
}

void TrainingBackendTest::openingAPlanClearsTheActionError()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    // No days at all are fewer than the 3 that the week ahead needs, so the settings are refused
    // without a request and an error is left for openPlan() to clear.
    backend.saveSettings(QStringLiteral("keep"), {});
    QVERIFY(!backend.actionError().isEmpty());
    SignalOrder order(&backend);
    backend.openPlan(QStringLiteral("other"));
    QVERIFY(backend.actionError().isEmpty());
    // The cleared error brings no signal of its own; the same two signals as for an ordinary
    // opening are enough for the page to read it again.
    QCOMPARE(order.take(), (QStringList{"planChanged", "stateChanged"}));
}

// ---- The rider's plan and the load policy

void TrainingBackendTest::pagesAndSignInDecideWhatLoads()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", myPlanPath, HttpReply::json(QJsonDocument(riderPlan())));
    // Signed out: nothing, whatever page shows.
    backend.setActive(true);
    backend.setHomeActive(true);
    QTest::qWait(50);
    QCOMPARE(m_rig->trainingRequestCount(), 0);
    QVERIFY(!backend.loading());

    // Signed in, no page on screen: nothing either.
    backend.setActive(false);
    backend.setHomeActive(false);
    m_rig->signIn();
    // An explicit refresh is held back too while no page is shown, even with a rider signed in.
    backend.refresh();
    QTest::qWait(50);
    QCOMPARE(m_rig->trainingRequestCount(), 0);

    // The home page asks for the rider's plan alone.
    backend.setHomeActive(true);
    // The load has begun when the call returns, so the page can show it as loading without an
    // intermediate state.
    QVERIFY(backend.loading());
    QVERIFY(m_rig->settle());
    QCOMPARE(m_rig->requests("GET", myPlanPath), 1);
    // The count over the training paths equals the count of the plan requests, so neither the
    // catalogue nor the library was asked for.
    QCOMPARE(m_rig->trainingRequestCount(), 1);
    QVERIFY(backend.loaded());
    QCOMPARE(backend.myPlan().value("name").toString(), QStringLiteral("Base builder"));
}

void TrainingBackendTest::thePlanIsAskedForAgainWhenOldOrStale()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    QCOMPARE(m_rig->requests("GET", myPlanPath), 1);

    // Five minutes are good for it; a trigger just after asks again.
    m_rig->home.clock.advanceMs(TrainingBackend::planMaxAgeMs);
    backend.setHomeActive(true);
    // The clock stands exactly at the age limit and the plan still counts as fresh. One more
    // millisecond makes it old, so the limit itself belongs to the fresh side.
    QVERIFY(!backend.loading());
    m_rig->home.clock.advanceMs(1);
    backend.setHomeActive(true);
    QVERIFY(m_rig->seen("GET", myPlanPath, 2));
    QVERIFY(m_rig->settle());

    // A saved ride makes it stale at once.
    m_rig->home.saveActivity();
    // No call to the backend stands between the saved ride and this request: while a page is
    // shown, the save by itself starts the load.
    QVERIFY(m_rig->seen("GET", myPlanPath, 3));
    QVERIFY(m_rig->settle());
    // So does the page's refresh.
    backend.refresh();
    QVERIFY(m_rig->seen("GET", myPlanPath, 4));
    QVERIFY(m_rig->settle());
    // The refresh has started the age anew, so the same trigger that asked a moment ago finds a
    // fresh plan and sends nothing.
    backend.setHomeActive(true);
    QVERIFY(!backend.loading());
    QCOMPARE(m_rig->requests("GET", myPlanPath), 4);
}

void TrainingBackendTest::anotherFtpAsksForThePlanAgain()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    // Today's steady 60 % at an FTP of 250.
    QCOMPARE(backend.nextSession().value("maxPower").toInt(), 150);

    // The rider gives an FTP of their own and is back within the plan's five minutes: its
    // sessions' watts are drawn for the FTP the page now shows beside them.
    m_rig->signIn(riderId, 300);
    // The clock has not moved since the first load, so the plan's age gives no reason to ask
    // again; the FTP changed from 250 to 300 does. The new rows show 0.6 of 300, which is 180 W.
    backend.setHomeActive(true);
    QVERIFY(m_rig->seen("GET", myPlanPath, 2));
    QVERIFY(m_rig->settle());
    QCOMPARE(backend.nextSession().value("maxPower").toInt(), 180);
    // The same FTP again asks for nothing.
    backend.setHomeActive(true);
    QVERIFY(!backend.loading());
    QCOMPARE(m_rig->requests("GET", myPlanPath), 2);
}

void TrainingBackendTest::aFailureIsNoStaleness()
{
    LogCapture logs;
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", myPlanPath, HttpReply::withStatus(503));
    m_rig->signIn();
    backend.setHomeActive(true);
    QVERIFY(m_rig->settle());
    QVERIFY(backend.failed());
    // failed() and loaded() are separate answers: here nothing has been accepted, so the page has
    // a failure to show and no plan.
    QVERIFY(!backend.loaded());
    QVERIFY(logs.contains(QtWarningMsg, network, "Training: my plan failed -- 503"));
    // Nothing accepted yet: every trigger tries again.
    backend.setHomeActive(true);
    QVERIFY(m_rig->seen("GET", myPlanPath, 2));
    QVERIFY(m_rig->settle());

    m_rig->api().route("GET", myPlanPath, HttpReply::json(QJsonDocument(riderPlan())));
    backend.setHomeActive(true);
    QVERIFY(m_rig->seen("GET", myPlanPath, 3));
    QVERIFY(m_rig->settle());
    QVERIFY(backend.loaded());
    QVERIFY(!backend.failed());

    // A later failure keeps the plan on screen, and leaves it good for its five minutes.
    m_rig->api().route("GET", myPlanPath, HttpReply::withStatus(500));
    backend.refresh();
    QVERIFY(m_rig->seen("GET", myPlanPath, 4));
    QVERIFY(m_rig->settle());
    QCOMPARE(backend.myPlan().value("name").toString(), QStringLiteral("Base builder"));
    // With a plan on screen the failed refresh is not reported through failed(), which speaks of a
    // page that has nothing to show.
    QVERIFY(!backend.failed());
    backend.setHomeActive(true);
    // The failed attempt neither renewed the plan's age nor ended it. The age still counts from
    // the last accepted reply, so nothing is asked for now, and the next request comes once five
    // minutes have passed since then.
    QVERIFY(!backend.loading());
    m_rig->home.clock.advanceMs(TrainingBackend::planMaxAgeMs + 1);
    backend.setHomeActive(true);
    QVERIFY(backend.loading());
    QVERIFY(m_rig->seen("GET", myPlanPath, 5));
    QVERIFY(m_rig->settle());
}

void TrainingBackendTest::aReplyWithoutTrainingFailsEvenWith200()
{
    LogCapture logs;
    TrainingBackend& backend = *m_rig->backend;
    QSignalSpy planChanged(&backend, &TrainingBackend::myPlanChanged);
    // The training key is missing altogether. That is a failure, whereas the key with an empty
    // object is an accepted answer.
    m_rig->api().route("GET", myPlanPath, HttpReply::json(QByteArray(R"({"workouts": []})")));
    m_rig->signIn();
    backend.setHomeActive(true);
    QVERIFY(m_rig->seen("GET", myPlanPath, 1));
    QVERIFY(m_rig->settle());
    QVERIFY(backend.failed());
    // What the page shows has not changed, so the signal for the plan is not sent; the failure is
    // told through the state alone.
    QCOMPARE(planChanged.count(), 0);
    QVERIFY(logs.contains(QtWarningMsg, network, "Training: my plan failed -- 200"));

    // A lost reply fails the same way, without a line.
    logs.clear();
    m_rig->api().route("GET", myPlanPath, hung());
    backend.setHomeActive(true);
    QVERIFY(m_rig->seen("GET", myPlanPath, 2));
    QVERIFY(m_rig->home.abandonTransfer());
    QVERIFY(!backend.loading());
    QVERIFY(backend.failed());
    QVERIFY(!logs.contains(QtWarningMsg, network, "Training: my plan failed"));
}

void TrainingBackendTest::aRiderOnNoPlan()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan(riderPlan()));
    QVERIFY(!backend.myPlan().isEmpty());
    QSignalSpy planChanged(&backend, &TrainingBackend::myPlanChanged);
    // The rider has left their plan. The empty training object replaces the plan on screen, unlike
    // a failed reply, which would leave it there, and loaded() stays true because the question was
    // answered.
    m_rig->api().route("GET", myPlanPath, HttpReply::json(QByteArray(R"({"training": {}, "workouts": []})")));
    backend.refresh();
    QVERIFY(QTest::qWaitFor([&] { return planChanged.count() == 1; }, waitMs));
    QVERIFY(backend.loaded());
    QVERIFY(backend.myPlan().isEmpty());
    QVERIFY(backend.schedule().isEmpty());
    QVERIFY(backend.nextSession().isEmpty());
}

void TrainingBackendTest::todayComesFromTheClock()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    QCOMPARE(m_rig->api().requests("GET", myPlanPath).last().query.queryItemValue("today"),
             QStringLiteral("2026-12-15"));
    // Of the sessions still planned, 11 is dated today and so comes first. The skipped session of
    // the same day is passed over.
    QCOMPARE(backend.nextSession().value("userSessionID").toInt(), 11);
    // The days needed follow the sessions still ahead in a week: 11, 13 and 14 are planned for the
    // fifteenth or later, which makes 3. The completed and the skipped session do not count. A day
    // later 11 lies in the past and 2 are left.
    QCOMPARE(backend.myPlan().value("minDays").toInt(), 3);
    // A function and not a stored map, since the schedule is asked for again after the reload.
    // Index 4 of the first week is session 15, which was skipped today.
    const auto skipped = [&backend] {
        return backend.schedule().at(0).toMap().value("sessions").toList().at(4).toMap();
    };
    QVERIFY(skipped().value("canUnskip").toBool());

    // A day later: today's session is yesterday's, the skip is past undoing.
    m_rig->home.clock.advanceMs(24 * 3600 * 1000);
    // The day that has passed also makes the plan older than its five minutes, so this trigger
    // asks for it again, now with the new date in the query.
    backend.setHomeActive(true);
    QVERIFY(m_rig->seen("GET", myPlanPath, 2));
    QVERIFY(m_rig->settle());
    QCOMPARE(m_rig->api().requests("GET", myPlanPath).last().query.queryItemValue("today"),
             QStringLiteral("2026-12-16"));
    QCOMPARE(backend.nextSession().value("userSessionID").toInt(), 13);
    QCOMPARE(backend.myPlan().value("minDays").toInt(), 2);
    QVERIFY(!skipped().value("canUnskip").toBool());
}

void TrainingBackendTest::aRiderChangeResetsAndIgnoresTheOldReply()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    // Rider 42's next answer is slow; rider 43 signs in meanwhile.
    m_rig->api().route("GET", myPlanPath, held(riderPlan(QStringLiteral("Old rider's plan"))));
    backend.refresh();
    // Rider 42's request has to be at the service before the route changes below, or it would be
    // answered with the plan meant for rider 43.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->api().heldReplyCount(), 1, waitMs);

    m_rig->api().route("GET", myPlanPath, HttpReply::json(QJsonDocument(riderPlan(QStringLiteral("New rider's plan")))));
    SignalOrder order(&backend);
    m_rig->home.signIn(43);
    // The reset comes before anything else: the old plan is gone before the new rider's load can
    // report. Just the first two signals are compared, because those of the new load may follow.
    QCOMPARE(order.take().mid(0, 2), (QStringList{"myPlanChanged", "stateChanged"}));
    // The third request: the first load, the refresh whose answer is held back, and the one for
    // rider 43.
    QVERIFY(m_rig->seen("GET", myPlanPath, 3));
    QVERIFY(QTest::qWaitFor([&] { return backend.myPlan().value("name") == QStringLiteral("New rider's plan"); },
                            waitMs));

    QSignalSpy planChanged(&backend, &TrainingBackend::myPlanChanged);
    m_rig->api().releaseHeldReplies();
    QTest::qWait(50);
    QCOMPARE(planChanged.count(), 0);
    QCOMPARE(backend.myPlan().value("name").toString(), QStringLiteral("New rider's plan"));

    // The same rider signing in again keeps what is shown.
    m_rig->home.signIn(43);
    // An account signal for the rider already shown is no change of rider, so there is no reset.
    // The check follows at once and thus does not depend on a reload.
    QVERIFY(!backend.myPlan().isEmpty());
}

void TrainingBackendTest::aRiderWhoLeavesTakesTheirPlanAlong_data()
{
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("signs out") << true;
    QTest::newRow("another rider signs in") << false;
}

// Gone, the rider's plan, today's session and the session waiting for a road go with them,
// and their plan's answer still on its way changes nothing; a sign-out asks for no plan.
void TrainingBackendTest::aRiderWhoLeavesTakesTheirPlanAlong()
{
    QFETCH(bool, signsOut);
    TrainingBackend& backend = *m_rig->backend;
    m_rig->home.signIn(riderId);
    QVERIFY(m_rig->loadRiderPlan());
    // Puts today's session in waiting, so that there is a pending ride to lose.
    QVERIFY(backend.rideSession(11));
    m_rig->api().route("GET", myPlanPath, held(riderPlan(QStringLiteral("Old rider's plan"))));
    backend.refresh();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->api().heldReplyCount(), 1, waitMs);
    // The next rider is on no plan.
    m_rig->api().route("GET", myPlanPath, HttpReply::json(QJsonDocument(QJsonObject{{"training", QJsonObject{}}})));
    // Taken before the account changes, so that the last check can tell a plan request caused by
    // the change from those sent earlier.
    const int asked = m_rig->requests("GET", myPlanPath);

    if (signsOut)
        m_rig->home.account.handler().logout();
    else
        m_rig->home.signIn(43);
    QVERIFY(m_rig->settle());
    m_rig->api().releaseHeldReplies();
    // The replies are children of the backend until they are dealt with. Waiting until none is
    // left makes sure that the old answer has been received and dropped, which a fixed pause could
    // not promise.
    QTRY_VERIFY_WITH_TIMEOUT(backend.findChildren<velorin::network::NetworkReply*>().isEmpty(), waitMs);

    QVERIFY(backend.myPlan().isEmpty());
    QVERIFY(backend.schedule().isEmpty());
    QVERIFY(backend.nextSession().isEmpty());
    QVERIFY(backend.pendingTitle().isEmpty());
    QVERIFY(!backend.takePendingWorkout());
    QVERIFY(!backend.rideSession(11));
    QVERIFY(!backend.failed());
    // A sign-out adds no request, since there is no rider to ask for. Another rider's sign-in adds
    // exactly one, as the home page is still shown.
    QCOMPARE(m_rig->requests("GET", myPlanPath), asked + (signsOut ? 0 : 1));
}

void TrainingBackendTest::theCatalogueOnlyWithTheTrainingPage()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", cataloguePath, HttpReply::json(QJsonDocument(catalogue())));
    QVERIFY(m_rig->loadRiderPlan());
    QCOMPARE(m_rig->requests("GET", cataloguePath), 0);
    QCOMPARE(m_rig->requests("GET", libraryPath), 0);

    backend.setActive(true);
    QVERIFY(m_rig->seen("GET", cataloguePath, 1));
    QVERIFY(m_rig->settle());
    // The catalogue names two categories and one is listed, the one that has a plan.
    QCOMPARE(backend.categories().size(), 1);
    // Thirty minutes are good for the catalogue.
    m_rig->home.clock.advanceMs(TrainingBackend::catalogueMaxAgeMs);
    // At exactly thirty minutes the catalogue still counts as fresh, as the rider's plan does at
    // exactly five. The extra millisecond below makes it old.
    backend.setActive(true);
    QVERIFY(m_rig->settle());
    QCOMPARE(m_rig->requests("GET", cataloguePath), 1);
    m_rig->home.clock.advanceMs(1);
    backend.setActive(true);
    QVERIFY(m_rig->seen("GET", cataloguePath, 2));
    QVERIFY(m_rig->settle());

    // A failed catalogue keeps the categories and is asked for at the next chance.
    m_rig->api().route("GET", cataloguePath, HttpReply::json(QByteArray(R"({"categories": []})")));
    // The route above now answers without a plans list. That counts as a failed catalogue in spite
    // of its status, so the one category stays.
    backend.refresh();
    QVERIFY(m_rig->seen("GET", cataloguePath, 3));
    QVERIFY(m_rig->settle());
    QCOMPARE(backend.categories().size(), 1);
    // The catalogue was accepted moments ago by the clock, and yet it is asked for again. A
    // failure here cancels the remaining age, while a failed refresh of the rider's plan leaves
    // that plan good for its five minutes.
    backend.setActive(true);
    QVERIFY(m_rig->seen("GET", cataloguePath, 4));
    QVERIFY(m_rig->settle());
}

void TrainingBackendTest::theLibraryIsFetchedOrTakenByAgeAndGeneration()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", libraryPath,
                       HttpReply::json(QJsonDocument(QJsonObject{{"workouts", QJsonArray{entry(7, "Seven")}}})));
    m_rig->signIn();
    // Never loaded: the training page asks for it, and takes it when it comes.
    backend.setActive(true);
    QVERIFY(m_rig->seen("GET", libraryPath, 1));
    QVERIFY(QTest::qWaitFor([&] { return backend.workouts().size() == 1; }, waitMs));
    QCOMPARE(keysOf(backend.workouts()), QStringList{"w:7=Seven"});

    // Younger than thirty minutes: not asked for again.
    m_rig->home.clock.advanceMs(TrainingBackend::libraryMaxAgeMs - 1);
    backend.setActive(true);
    QVERIFY(m_rig->settle());
    QCOMPARE(m_rig->requests("GET", libraryPath), 1);
    // With this step the library is exactly thirty minutes old, and that is already too old. The
    // limit lies on the other side from those of the plan and the catalogue, which are still fresh
    // at their exact age.
    m_rig->home.clock.advanceMs(1);
    backend.setActive(true);
    QVERIFY(m_rig->seen("GET", libraryPath, 2));
    QVERIFY(m_rig->settle());

    // Loaded by someone else while the page is away: taken by its generation when it returns.
    backend.setActive(false);
    QVERIFY(m_rig->loadLibrary(QJsonArray{entry(7, "Seven"), entry(8, "Eight")}));
    // The manager has two workouts by now, but a page that is not shown keeps its old list.
    QCOMPARE(backend.workouts().size(), 1);
    backend.setActive(true);
    // The rows are there as soon as the call returns, without a wait, because the manager already
    // holds the entries.
    QCOMPARE(keysOf(backend.workouts()), (QStringList{"w:7=Seven", "w:8=Eight"}));
    QVERIFY(m_rig->settle());
    // Two requests came from the page and one from loadLibrary(). Taking over what the manager
    // holds has added none.
    QCOMPARE(m_rig->requests("GET", libraryPath), 3);

    // The page's refresh asks again whatever its age.
    backend.refresh();
    QVERIFY(m_rig->seen("GET", libraryPath, 4));
    QVERIFY(m_rig->settle());
}

void TrainingBackendTest::dateHelpersOnAFixedDate()
{
    // The helpers work from the clock alone: no rider is signed in and nothing has been loaded.
    const TrainingBackend& backend = *m_rig->backend;
    QCOMPARE(backend.dateLabel(0), QStringLiteral("Today, 15 Dec"));
    QCOMPARE(backend.dateLabel(1), QStringLiteral("Tomorrow, 16 Dec"));
    QCOMPARE(backend.dateLabel(2), QStringLiteral("Thu 17 Dec"));
    QCOMPARE(backend.dateLabel(-1), QStringLiteral("Mon 14 Dec"));
    // 15 December plus 17 days is 1 January. The label leaves the year out even though it has
    // changed, and the ISO form below carries it.
    QCOMPARE(backend.dateLabel(17), QStringLiteral("Fri 1 Jan"));
    QCOMPARE(backend.isoDate(-1), QStringLiteral("2026-12-14"));
    QCOMPARE(backend.isoDate(17), QStringLiteral("2027-01-01"));
    QCOMPARE(backend.dayNames(), (QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
}

// ---- Catalogue and workouts list

void TrainingBackendTest::theCatalogueFillsTheRidersCategoryLater()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    QCOMPARE(backend.myPlan().value("categoryName").toString(), QString());
    m_rig->api().route("GET", cataloguePath, HttpReply::json(QJsonDocument(catalogue())));
    SignalOrder order(&backend);
    backend.setActive(true);
    QVERIFY(QTest::qWaitFor([&] { return !backend.categories().isEmpty(); }, waitMs));
    // The plan was loaded before the catalogue and is announced again once its category has a
    // name. The check looks for the signal anywhere in the list, as the loads started with the
    // page send signals of their own.
    QVERIFY(order.take().contains("myPlanChanged"));
    QCOMPARE(backend.myPlan().value("categoryName").toString(), QStringLiteral("All-round fitness"));
}

void TrainingBackendTest::workoutsListLibraryThenOwnInTheRidersOrder()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->signIn();
    // Workout 8 has no steps and must not be listed. The other two are sent in an order that is
    // neither by id nor by name, which shows that library rows keep the order of the service.
    QVERIFY(m_rig->loadLibrary(QJsonArray{entry(7, "Zone two"), json(R"({"workoutID": 8, "name": "No steps"})"),
                                          entry(5, "Anaerobic")}));
    const auto own = [](const QString& name, int seconds) {
        return Workout::ownWorkout(name, {}, {}, {}, {Interval::steadyPower(seconds, 0.7, 1, 0)});
    };
    QSignalSpy changed(&backend, &TrainingBackend::workoutsChanged);
    // In C order "C" would come before "b".
    QVERIFY(m_rig->loadOwnFiles({{"/w/b.zwo", own("b", 60)},
                                 {"/w/a.zwo", own("A", 60)},
                                 {"/w/c.zwo", own("C", 60)},
                                 {"/w/empty.zwo", Workout::ownWorkout("Empty", {}, {}, {}, {})}}));
    // The list is rebuilt while no page is shown, as the rows of the rider's own files follow the
    // manager's signals and not the page.
    QVERIFY(changed.count() >= 1);
    backend.setActive(true);
    const QVariantList rows = backend.workouts();
    // The library comes first in its own order, then the rider's files sorted by name without
    // regard to case: A, b, C. The two workouts without intervals are missing, and an empty file
    // uses up no key number.
    QCOMPARE(keysOf(rows), (QStringList{"w:7=Zone two", "w:5=Anaerobic", "mine:0=A", "mine:1=b", "mine:2=C"}));
    const TrainingWorkoutRow mine = rows.at(2).value<TrainingWorkoutRow>();
    QCOMPARE(mine.source, QStringLiteral("mine"));
    // Type and training stress text are left empty for the rider's own files, while a library row
    // carries the type name from its entry.
    QCOMPARE(mine.typeName, QString());
    QCOMPARE(mine.tssText, QString());
    QCOMPARE(rows.at(0).value<TrainingWorkoutRow>().typeName, QStringLiteral("Tempo"));
    // A page reads a row by the keys a map of it would have, the pane's and the training
    // page's own, its points too, and turns it into the same JSON.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("training"), &backend);
    QQmlComponent page(&engine);
    page.setData("import QtQml\nQtObject {\n"
                 "    property string keys: Object.keys(JSON.parse(JSON.stringify(training.workouts[0]))).sort().join(',')\n"
                 "    property string figures: [training.workouts[0].workoutID, training.workouts[0]['key'],\n"
                 "                              training.workouts[0].typeName, training.workouts[2].name,\n"
                 "                              training.workouts[2].workoutID].join('|')\n"
                 "    property string point: JSON.stringify(training.workouts[0].samples[1])\n"
                 "}",
                 QUrl(QStringLiteral("qrc:/page.qml")));
    // Declared after the engine and the component, so that the object made from them is destroyed
    // before either.
    std::unique_ptr<QObject> reader(page.create());
    QVERIFY2(reader, qPrintable(page.errorString()));
    QCOMPARE(reader->property("keys").toString(),
             QStringLiteral("author,description,durationSec,durationText,graphSeconds,ifText,key,maxPower,name,samples,"
                            "source,summary,tags,tss,tssText,typeName,workoutID"));
    // Row 2 is the rider's own workout A. It has no id from the service, so its workoutID reads 0,
    // and a page has to identify rows by their key.
    QCOMPARE(reader->property("figures").toString(), QStringLiteral("7|w:7|Tempo|A|0"));
    QCOMPARE(reader->property("point").toString(), QStringLiteral("{\"t\":600,\"p\":150}"));

    // An own file that changes is listed again at once, whatever page shows.
    backend.setActive(false);
    changed.clear();
    // The manager's signal is sent by hand, so its own map still holds the file. The point is that
    // one such signal makes the backend announce its list once, with no page shown.
    emit m_rig->workouts->workoutRemoved(QStringLiteral("/w/b.zwo"));
    QCOMPARE(changed.count(), 1);
}

void TrainingBackendTest::aFailedLibraryKeepsTheList()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->signIn();
    m_rig->api().route("GET", libraryPath,
                       HttpReply::json(QJsonDocument(QJsonObject{{"workouts", QJsonArray{entry(7, "Seven")}}})));
    backend.setActive(true);
    QVERIFY(QTest::qWaitFor([&] { return backend.workouts().size() == 1; }, waitMs));

    m_rig->api().route("GET", libraryPath, HttpReply::withStatus(500));
    QSignalSpy state(&backend, &TrainingBackend::stateChanged);
    QSignalSpy changed(&backend, &TrainingBackend::workoutsChanged);
    QSignalSpy finished(m_rig->workouts.get(), &WorkoutManager::trainingLibraryFinished);
    // The fetch goes through the manager, as the backend listens to its result whoever asked. A
    // failure is told through stateChanged, and the list is neither emptied nor announced again.
    m_rig->workouts->fetchTrainingLibrary(false);
    QVERIFY(finished.wait(waitMs));
    QVERIFY(state.count() >= 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(keysOf(backend.workouts()), QStringList{"w:7=Seven"});
}

void TrainingBackendTest::rowsFollowTheFtpTheCacheAndTheFiles()
{
    TrainingBackend& backend = *m_rig->backend;
    const auto own = [](const QString& name, int seconds, double power) {
        return Workout::ownWorkout(name, {}, {}, {}, {Interval::steadyPower(seconds, power, 1, 0)});
    };
    // Each row as it would be built afresh from what it stands for; an own file's key numbers
    // count from 0 in the order the files first came.
    const auto expected = [&](const QJsonObject& libraryEntry, const Workout& cached,
                              const QList<Workout>& mine, int ftp, const QList<int>& keyNumbers = {}) {
        // The cache holds a single workout under id 7, so the library entry passed in has to carry
        // that id. The record is dereferenced without a check below, which relies on the entry
        // giving one.
        TrainingBackend::WorkoutCache cache;
        cache.emplace(7, cached);
        QVariantList rows{QVariant::fromValue(*TrainingBackend::libraryWorkoutRecord(libraryEntry, cache, ftp))};
        for (qsizetype i = 0; i < mine.size(); ++i) {
            // value() falls back to the position when no numbers are given. With {1, 0} the first
            // row expects the key mine:1 and the second mine:0.
            const QString key = QStringLiteral("mine:%1").arg(keyNumbers.value(i, int(i)));
            rows.append(QVariant::fromValue(TrainingBackend::workoutRecord(mine.at(i), key, "mine", {}, {}, ftp)));
        }
        return rows;
    };
    const QJsonObject seven = entry(7, "Seven", 600, 0.6);
    m_rig->signIn(riderId, 250);
    m_rig->api().route("GET", libraryPath, HttpReply::json(QJsonDocument(QJsonObject{{"workouts", QJsonArray{seven}}})));
    QVERIFY(m_rig->loadOwnFiles({{"/w/b.zwo", own("B", 60, 0.5)}}));
    backend.setActive(true);
    QVERIFY(QTest::qWaitFor([&] { return backend.workouts().size() == 2; }, waitMs));
    QCOMPARE(backend.workouts(), expected(seven, TrainingBackend::workoutFromJson(seven), {own("B", 60, 0.5)}, 250));

    // Another FTP: every graph again, while a list handed out before keeps its own.
    const QVariantList before = backend.workouts();
    m_rig->signIn(riderId, 300);
    backend.setActive(true);
    QCOMPARE(backend.workouts(), expected(seven, TrainingBackend::workoutFromJson(seven), {own("B", 60, 0.5)}, 300));
    // The list handed out earlier is a value: its graphs still show the watts for 250 after the
    // backend has drawn its own rows for 300.
    QCOMPARE(before, expected(seven, TrainingBackend::workoutFromJson(seven), {own("B", 60, 0.5)}, 250));
    // Rows that nothing else holds any more are drawn again in place, those of the old list
    // still not.
    m_rig->signIn(riderId, 250);
    backend.setActive(true);
    QCOMPARE(backend.workouts(), expected(seven, TrainingBackend::workoutFromJson(seven), {own("B", 60, 0.5)}, 250));
    m_rig->signIn(riderId, 300);
    backend.setActive(true);
    QCOMPARE(backend.workouts(), expected(seven, TrainingBackend::workoutFromJson(seven), {own("B", 60, 0.5)}, 300));
    QCOMPARE(before, expected(seven, TrainingBackend::workoutFromJson(seven), {own("B", 60, 0.5)}, 250));

    // A plan's reply brings its own copy of workout 7: the library's row shows it.
    const QJsonObject sevenOfThePlan = entry(7, "Seven of the plan", 900, 1.0);
    // The insert below replaces the plan's workouts, so the reply brings workout 7 alone, with
    // another name, length and power than the library's entry has.
    QJsonObject detail = planDetail("P");
    detail.insert("workouts", QJsonArray{sevenOfThePlan});
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/p"), HttpReply::json(QJsonDocument(detail)));
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    backend.setActive(true);
    // The entry from the library is the same as before; what differs is the workout kept under id
    // 7, where the plan's copy has taken over. The row now shows 900 seconds at 1.0, which is 300
    // W at this FTP.
    QCOMPARE(backend.workouts(),
             expected(seven, TrainingBackend::workoutFromJson(sevenOfThePlan), {own("B", 60, 0.5)}, 300));

    // A file that comes first in the order comes before the others under a key of its own; a
    // changed file is read anew.
    QVERIFY(m_rig->loadOwnFiles({{"/w/a.zwo", own("A", 30, 0.9)}, {"/w/b.zwo", own("B", 60, 0.5)}}));
    // A is listed first by name but arrived second, so it gets the next number and the key mine:1.
    // B keeps mine:0 although it has moved down a row.
    QCOMPARE(backend.workouts(), expected(seven, TrainingBackend::workoutFromJson(sevenOfThePlan),
                                          {own("A", 30, 0.9), own("B", 60, 0.5)}, 300, {1, 0}));
    QVERIFY(m_rig->loadOwnFiles({{"/w/a.zwo", own("A", 30, 0.9)}, {"/w/b.zwo", own("B", 120, 0.8)}}));
    QCOMPARE(backend.workouts(), expected(seven, TrainingBackend::workoutFromJson(sevenOfThePlan),
                                          {own("A", 30, 0.9), own("B", 120, 0.8)}, 300, {1, 0}));
    // With A gone, B is the first row again and its key is still mine:0, so here position and
    // number happen to agree.
    QVERIFY(m_rig->loadOwnFiles({{"/w/b.zwo", own("B", 120, 0.8)}}));
    QCOMPARE(backend.workouts(),
             expected(seven, TrainingBackend::workoutFromJson(sevenOfThePlan), {own("B", 120, 0.8)}, 300));
    // The key leads to the file that holds it now, read in its latest form.
    QVERIFY(backend.rideWorkout(QStringLiteral("mine:0")));
    QCOMPARE(backend.pendingTitle(), QStringLiteral("B"));
}

// A load of the rider's folder builds the rows once, when it is merged whole: built again for
// each workout it brings, the page laid its list and its open description out once per file, on
// the GUI thread, for seconds with a folder of hostile files.
void TrainingBackendTest::aLoadOfTheFolderBuildsTheRowsOnce()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->signIn();
    backend.setActive(true);
    WorkoutManager::WorkoutMap files;
    // The number is padded to two digits, as in /w/07.zwo, so that the paths of the forty files
    // sort in the order of their numbers.
    for (int i = 0; i < 40; ++i)
        files.emplace(QStringLiteral("/w/%1.zwo").arg(i, 2, 10, QLatin1Char('0')),
                      Workout::ownWorkout(QStringLiteral("W%1").arg(i), {}, {}, {}, {Interval::steadyPower(60, 0.7, 1, 0)}));
    // The spy starts after the page has been shown, so that the signals of the page's own loads up
    // to here are left out of the count.
    QSignalSpy changed(&backend, &TrainingBackend::workoutsChanged);
    QVERIFY(m_rig->loadOwnFiles(files));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(backend.workouts().size(), qsizetype(40));
    // The next load, with one file gone and one changed: once again.
    files.erase(QStringLiteral("/w/00.zwo"));
    files.insert_or_assign(QStringLiteral("/w/01.zwo"),
                           Workout::ownWorkout(QStringLiteral("Renamed"), {}, {}, {}, {Interval::steadyPower(60, 0.7, 1, 0)}));
    changed.clear();
    QVERIFY(m_rig->loadOwnFiles(files));
    QCOMPARE(changed.size(), 1);
    // Forty files less the one erased. The renamed workout replaces the one under its path and
    // adds no row.
    QCOMPARE(backend.workouts().size(), qsizetype(39));
}

void TrainingBackendTest::anOwnWorkoutKeepsItsKeyAsTheFolderChanges_data()
{
    const auto own = [](const QString& name) {
        return Workout::ownWorkout(name, {}, {}, {}, {Interval::steadyPower(60, 0.7, 1, 0)});
    };
    QTest::addColumn<WorkoutManager::WorkoutMap>("before");
    QTest::addColumn<WorkoutManager::WorkoutMap>("after");
    // C starts as the second row and ends as the third, so a key built from the position would
    // change from mine:1 to mine:2.
    QTest::newRow("a file comes before it")
        << WorkoutManager::WorkoutMap{{"/w/a.zwo", own("A")}, {"/w/c.zwo", own("C")}}
        << WorkoutManager::WorkoutMap{{"/w/a.zwo", own("A")}, {"/w/b.zwo", own("B")}, {"/w/c.zwo", own("C")}};
    // The opposite direction: C moves from the third row to the second and must not take over the
    // key that B had.
    QTest::newRow("a file before it goes")
        << WorkoutManager::WorkoutMap{{"/w/a.zwo", own("A")}, {"/w/b.zwo", own("B")}, {"/w/c.zwo", own("C")}}
        << WorkoutManager::WorkoutMap{{"/w/b.zwo", own("B")}, {"/w/c.zwo", own("C")}};
    // The path stays and the workout's name changes from A to D, so the file moves from before C
    // to after it. No file comes or goes here; the sorting by name alone shifts the rows.
    QTest::newRow("a file before it renamed after it")
        << WorkoutManager::WorkoutMap{{"/w/a.zwo", own("A")}, {"/w/c.zwo", own("C")}}
        << WorkoutManager::WorkoutMap{{"/w/a.zwo", own("D")}, {"/w/c.zwo", own("C")}};
}

void TrainingBackendTest::anOwnWorkoutKeepsItsKeyAsTheFolderChanges()
{
    QFETCH(WorkoutManager::WorkoutMap, before);
    QFETCH(WorkoutManager::WorkoutMap, after);
    TrainingBackend& backend = *m_rig->backend;
    m_rig->signIn();
    QVERIFY(m_rig->loadOwnFiles(before));
    backend.setActive(true);
    // Gives an empty string when no row has the name. Two missing rows would then compare as
    // equal, which is why the key is checked for being empty before it is used.
    const auto keyOf = [&](const QString& name) {
        for (const QVariant& row : backend.workouts()) {
            if (row.value<TrainingWorkoutRow>().name == name)
                return row.value<TrainingWorkoutRow>().key;
        }
        return QString();
    };
    // The pane holds the key of the rider's choice across every change of its rows.
    const QString selected = keyOf(QStringLiteral("C"));
    QVERIFY(!selected.isEmpty());

    QVERIFY(m_rig->loadOwnFiles(after));
    QCOMPARE(keyOf(QStringLiteral("C")), selected);
    // A key that stays the same is not enough: it must still lead to C when the rider starts the
    // ride.
    QVERIFY(backend.rideWorkout(selected));
    QCOMPARE(backend.pendingTitle(), QStringLiteral("C"));
}

// ---- Actions

void TrainingBackendTest::actionGuards()
{
    TrainingBackend& backend = *m_rig->backend;
    // No plan in the view, no plan of the rider: nothing to start or change.
    m_rig->signIn();
    backend.startPlan(QStringLiteral("2026-12-21"), {1, 2, 3}, QStringLiteral("keep"));
    backend.saveSettings(QStringLiteral("keep"), {1, 2, 3});
    QCOMPARE(m_rig->trainingRequestCount(), 0);
    // Both calls are ignored without a message. An error is meant for a choice the rider can
    // correct, such as too few days, and here there is no plan to choose for.
    QVERIFY(backend.actionError().isEmpty());

    QVERIFY(m_rig->loadRiderPlan());
    const int before = m_rig->trainingRequestCount();
    // Ids of zero and below name no session, so they are turned away before a request is made and,
    // for the outdoor ride, before the rider is asked.
    backend.skipSession(0);
    backend.unskipSession(-3);
    backend.completeOutdoors(0, QStringLiteral("Spin"));
    QVERIFY(!backend.busy());
    QCOMPARE(m_rig->trainingRequestCount(), before);

    // One at a time: busy until the first answers.
    m_rig->api().route("POST", path(apipath::trainingSessionSkip, 11), held(QJsonObject{}));
    backend.skipSession(11);
    QVERIFY(backend.busy());
    // These three arrive while the skip of session 11 is unanswered. They are dropped and not
    // queued: the count below grows by the one request that was first.
    backend.skipSession(13);
    backend.stopPlan();
    backend.saveSettings(QStringLiteral("skip"), {1, 2, 3});
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->api().heldReplyCount(), 1, waitMs);
    QTest::qWait(50);
    QCOMPARE(m_rig->trainingRequestCount(), before + 1);
    m_rig->api().releaseHeldReplies();
    QVERIFY(QTest::qWaitFor([&] { return !backend.busy(); }, waitMs));
}

void TrainingBackendTest::tooFewDaysIsRefusedWithoutARequest()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/p"), HttpReply::json(QJsonDocument(planDetail("P", 3))));
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    SignalOrder order(&backend);
    backend.startPlan(QStringLiteral("2026-12-21"), {2, 6}, QStringLiteral("keep"));
    QCOMPARE(backend.actionError(), QStringLiteral("Pick at least 3 training days -- the busiest week has 3 rides."));
    QCOMPARE(order.take(), QStringList{"stateChanged"});

    QVERIFY(m_rig->loadRiderPlan());
    const int before = m_rig->trainingRequestCount();
    // Settings are measured against the sessions left in the rider's own plan, of which the week
    // ahead has three. The start above is measured against the busiest week of the plan in the
    // view, so the two messages differ in their second half.
    backend.saveSettings(QStringLiteral("keep"), {2, 4});
    QCOMPARE(backend.actionError(), QStringLiteral("Pick at least 3 training days -- a week ahead has 3 rides."));
    QVERIFY(!backend.busy());
    QCOMPARE(m_rig->trainingRequestCount(), before);
    QCOMPARE(m_rig->requests("POST", QString::fromLatin1(apipath::trainingStart)), 0);

    backend.clearActionError();
    QVERIFY(backend.actionError().isEmpty());
    // Loading the rider's plan has put signals in the list as well, so just the last one is
    // compared.
    QCOMPARE(order.take().last(), QStringLiteral("stateChanged"));
    // There is nothing left to clear, so the second call sends no signal and does not make the
    // page read its state for nothing.
    backend.clearActionError();
    QVERIFY(order.take().isEmpty());
}

void TrainingBackendTest::everyDayOfTheWeekStartsAnyPlan_data()
{
    QTest::addColumn<int>("ridesPerWeek");
    QTest::addColumn<QVariantList>("days");
    QTest::addColumn<bool>("sent");

    const QVariantList week{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("seven rides, seven days") << 7 << week << true;
    QTest::newRow("seven rides, six days") << 7 << QVariantList{1, 2, 3, 4, 5, 6} << false;
    // The picker offers no more than a week's days.
    QTest::newRow("nine rides, seven days") << 9 << week << true;
    // The nine rides are limited to the seven days of a week before the comparison. Six days are
    // still one short of that and are refused.
    QTest::newRow("nine rides, six days") << 9 << QVariantList{1, 2, 3, 4, 5, 6} << false;
}

void TrainingBackendTest::everyDayOfTheWeekStartsAnyPlan()
{
    QFETCH(int, ridesPerWeek);
    QFETCH(QVariantList, days);
    QFETCH(bool, sent);
    TrainingBackend& backend = *m_rig->backend;
    m_rig->signIn();
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/p"),
                       HttpReply::json(QJsonDocument(planDetail("P", ridesPerWeek))));
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    const QString startPath = QString::fromLatin1(apipath::trainingStart);
    m_rig->api().route("POST", startPath, HttpReply::json(QByteArray("{}")));
    backend.startPlan(QStringLiteral("2026-12-21"), days, QStringLiteral("keep"));
    // Both outcomes are known when startPlan() returns: either the request is under way and there
    // is no error, or there is an error and the backend is not busy.
    QCOMPARE(backend.actionError().isEmpty(), sent);
    QCOMPARE(backend.busy(), sent);
    if (sent)
        QVERIFY(m_rig->seen("POST", startPath, 1));
    else
        QCOMPARE(m_rig->requests("POST", startPath), 0);
}

void TrainingBackendTest::startPlanBody()
{
    TrainingBackend& backend = *m_rig->backend;
    m_rig->signIn();
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/p"), HttpReply::json(QJsonDocument(planDetail("P", 3))));
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    const QString startPath = QString::fromLatin1(apipath::trainingStart);
    m_rig->api().route("POST", startPath, HttpReply::json(QByteArray("{}")));
    // In the rider's order, duplicates and all.
    backend.startPlan(QStringLiteral("2026-12-21"), {6, 2, 4, 4}, QStringLiteral("keep"));
    QVERIFY(backend.busy());
    QVERIFY(m_rig->seen("POST", startPath, 1));
    const HttpRequestRecord request = m_rig->api().requests("POST", startPath).first();
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    // The whole object is compared, so a field too many fails as well as one too few. The plan's
    // number comes from the reply in the view and today from the manual clock; the caller gives
    // the other three.
    QCOMPARE(bodyOf(request), (QJsonObject{{"planID", 31},
                                           {"startDate", "2026-12-21"},
                                           {"trainingDays", QJsonArray{6, 2, 4, 4}},
                                           {"missedPolicy", "keep"},
                                           {"today", "2026-12-15"}}));
}

void TrainingBackendTest::saveSettingsBody_data()
{
    QTest::addColumn<QString>("policy");
    QTest::addColumn<QString>("sent");
    QTest::newRow("keep") << "keep" << "keep";
    QTest::newRow("skip") << "skip" << "skip";
    // The comparison is exact, capitals included. Whatever is not precisely "keep" goes out as
    // "skip", so the service does not see an unknown policy.
    QTest::newRow("capital K") << "Keep" << "skip";
    QTest::newRow("anything else") << "later" << "skip";
}

void TrainingBackendTest::saveSettingsBody()
{
    QFETCH(QString, policy);
    QFETCH(QString, sent);
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    const QString settingsPath = QString::fromLatin1(apipath::trainingSettings);
    m_rig->api().route("PUT", settingsPath, HttpReply::json(QByteArray("{}")));
    // Three equal days are three days.
    backend.saveSettings(policy, {1, 1, 1});
    QVERIFY(m_rig->seen("PUT", settingsPath, 1));
    QCOMPARE(bodyOf(m_rig->api().requests("PUT", settingsPath).first()),
             (QJsonObject{{"missedPolicy", sent}, {"trainingDays", QJsonArray{1, 1, 1}}, {"today", "2026-12-15"}}));
}

void TrainingBackendTest::sessionActionPaths()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    MessageBoxRecorder boxes;
    // The answer for the box that completeOutdoors() opens; 1 is the value of its "Mark as done"
    // button.
    boxes.answers = {1};
    const QStringList paths{path(apipath::trainingSessionSkip, 15), path(apipath::trainingSessionUnskip, 15),
                            path(apipath::trainingSessionOutdoors, 15), QString::fromLatin1(apipath::trainingStop)};
    for (const QString& where : paths)
        m_rig->api().route("POST", where, HttpReply::json(QByteArray("{}")));
    // The target as sent, with an empty object as the body.
    const auto sent = [this](const QString& where) {
        // Waiting until the backend has settled is needed between the actions, as one that is
        // started while another is busy would be dropped.
        if (!m_rig->seen("POST", where, 1) || !m_rig->settle())
            return QString();
        // When the body is an empty object the target is returned for the comparison. Otherwise
        // the body itself is, so that a failing check shows what was sent. Looking for the brace
        // tells "{}" from no body at all.
        const HttpRequestRecord request = m_rig->api().requests("POST", where).last();
        return bodyOf(request).isEmpty() && request.body.startsWith('{') ? QString::fromLatin1(request.target)
                                                                         : QString::fromUtf8(request.body);
    };
    // Session 15 is already skipped in the plan, and the request still goes out. For skipping and
    // undoing, the backend looks at the id and leaves the session's status to the service.
    backend.skipSession(15);
    QCOMPARE(sent(paths.at(0)), QStringLiteral("/api/user/training/sessions/15/skip?today=2026-12-15"));
    backend.unskipSession(15);
    QCOMPARE(sent(paths.at(1)), QStringLiteral("/api/user/training/sessions/15/unskip?today=2026-12-15"));
    backend.completeOutdoors(15, QStringLiteral("Spin"));
    QCOMPARE(sent(paths.at(2)), QStringLiteral("/api/user/training/sessions/15/outdoors?today=2026-12-15"));
    backend.stopPlan();
    // Stopping concerns the plan as a whole and is sent without a date, unlike the three actions
    // on a session.
    QCOMPARE(sent(paths.at(3)), QStringLiteral("/api/user/training/stop"));
}

void TrainingBackendTest::actionOutcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("reloads");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("done") << 200 << QString() << true << "Training: skip OK";
    QTest::newRow("no content") << 204 << QString() << true << "Training: skip OK";
    // A 404 or a 409 says that the rider's plan is not what the page shows, so the plan is loaded
    // again along with the message. A 400 or a 500 says nothing about the plan and leaves it as it
    // is.
    QTest::newRow("gone") << 404 << "That session can't be changed any more." << true << "Training: skip failed -- 404";
    QTest::newRow("already on a plan") << 409 << "You're already on a plan -- see My plan." << true
                                       << "Training: skip failed -- 409";
    QTest::newRow("bad choice") << 400 << "That didn't work -- check your choices and try again." << false
                                << "Training: skip failed -- 400";
    QTest::newRow("server error") << 500 << "Couldn't reach Velorinox -- please try again." << false
                                  << "Training: skip failed -- 500";
}

void TrainingBackendTest::actionOutcomes()
{
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(bool, reloads);
    QFETCH(QString, logLine);
    LogCapture logs;
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    m_rig->api().route("POST", path(apipath::trainingSessionSkip, 11), HttpReply::withStatus(status));
    // Whether the reload goes out with the answer: the page is told once the action is over.
    std::optional<bool> reloadWithTheAnswer;
    // Remembers the first signal after which the backend is no longer busy. The one sent when the
    // skip starts is passed over because busy() is true then, and later ones find the value
    // already set. The function refers to local variables, so it is disconnected below before the
    // test goes on.
    connect(&backend, &TrainingBackend::stateChanged, this, [&] {
        if (!backend.busy() && !reloadWithTheAnswer)
            reloadWithTheAnswer = backend.loading();
    });
    backend.skipSession(11);
    QVERIFY(m_rig->seen("POST", path(apipath::trainingSessionSkip, 11), 1));
    QVERIFY(QTest::qWaitFor([&] { return !backend.busy(); }, waitMs));
    disconnect(&backend, &TrainingBackend::stateChanged, this, nullptr);
    QCOMPARE(backend.actionError(), error);
    // A status below 300 is logged as information, the others as warnings.
    QVERIFY(logs.contains(status < 300 ? QtInfoMsg : QtWarningMsg, network, logLine));
    QCOMPARE(reloadWithTheAnswer, std::optional<bool>(reloads));
    if (reloads)
        QVERIFY(m_rig->seen("GET", myPlanPath, 2));
    QVERIFY(m_rig->settle());
    // Checked a second time after the reload: a plan that loads well must not wipe out the message
    // of the action before the rider has read it.
    QCOMPARE(backend.actionError(), error);
}

void TrainingBackendTest::aLostActionReply()
{
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    const QString skipPath = path(apipath::trainingSessionSkip, 11);
    m_rig->api().route("POST", skipPath, hung());
    backend.skipSession(11);
    QVERIFY(m_rig->seen("POST", skipPath, 1));
    QVERIFY(m_rig->home.abandonTransfer());
    QVERIFY(!backend.busy());
    QCOMPARE(backend.actionError(), QStringLiteral("Couldn't reach Velorinox -- please try again."));
    // A lost answer is handled like a server error: the rider may try again, and the plan is not
    // asked for.
    QVERIFY(!backend.loading());
}

void TrainingBackendTest::anActionAnsweredForTheRiderWhoLeftChangesNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("started") << 200;
    QTest::newRow("already on a plan") << 409;
    QTest::newRow("server error") << 500;
    QTest::newRow("lost") << 0;
}

void TrainingBackendTest::anActionAnsweredForTheRiderWhoLeftChangesNothing()
{
    QFETCH(int, status);
    TrainingBackend& backend = *m_rig->backend;
    m_rig->home.signIn(riderId);
    const QString startPath = QString::fromLatin1(apipath::trainingStart);
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/p"), HttpReply::json(QJsonDocument(planDetail("P", 3))));
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/q"), HttpReply::json(QJsonDocument(planDetail("Q", 3))));
    HttpReply answer = status == 0 ? hung() : HttpReply::withStatus(status);
    // A reply is either held or hung. The status 0 stands for the lost one, which has nothing to
    // release and is ended by abandonTransfer() below.
    answer.held = status != 0;
    m_rig->api().route("POST", startPath, answer);
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    backend.startPlan(QStringLiteral("2026-12-21"), {2, 4, 6}, QStringLiteral("skip"));
    QVERIFY(m_rig->seen("POST", startPath, 1));

    // Rider 42's start is still on its way when rider 43 signs in and opens a plan.
    m_rig->home.signIn(43);
    // The change of rider ends the busy state at once although the request is still open, so rider
    // 43 does not have to wait for rider 42's answer before acting.
    QVERIFY(!backend.busy());
    backend.openPlan(QStringLiteral("q"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    QSignalSpy started(&backend, &TrainingBackend::planStarted);
    if (status == 0)
        QVERIFY(m_rig->home.abandonTransfer());
    else
        m_rig->api().releaseHeldReplies();
    // Waits until the old answer has been dealt with. Without this the checks below could pass
    // merely because it had not come in yet.
    QTRY_VERIFY_WITH_TIMEOUT(backend.findChildren<velorin::network::NetworkReply*>().isEmpty(), waitMs);
    QVERIFY(backend.planOpen());
    QCOMPARE(backend.plan().value("name").toString(), QStringLiteral("Q"));
    QVERIFY(started.isEmpty());
    QVERIFY(backend.actionError().isEmpty());
    // No page is shown in this test, so rider 43's sign-in loads no plan by itself. A request here
    // would come from the old answer.
    QCOMPARE(m_rig->requests("GET", myPlanPath), 0);
    QVERIFY(!backend.busy());
}

void TrainingBackendTest::outdoorsAsksFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<int>>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sent");
    QTest::newRow("marked") << "Recovery spin" << std::optional<int>(1) << "Mark <b>Recovery spin</b> as done?" << true;
    QTest::newRow("cancelled") << "Recovery spin" << std::optional<int>(0) << "Mark <b>Recovery spin</b> as done?"
                               << false;
    // An empty value is a box that goes away without an answer, and -1 is the value used for
    // escape. Both count as a no, as Cancel does: the request is sent for the answer 1 alone.
    QTest::newRow("closed") << "Recovery spin" << std::optional<int>() << "Mark <b>Recovery spin</b> as done?" << false;
    QTest::newRow("escape") << "Recovery spin" << std::optional<int>(-1) << "Mark <b>Recovery spin</b> as done?"
                            << false;
    QTest::newRow("no name") << QString() << std::optional<int>(1) << "Mark <b>this workout</b> as done?" << true;
    // The box shows rich text with the name in bold, so the name is escaped before it is put in.
    // "<i>2 < 3</i> & more" appears as those very characters and does not turn into italics.
    QTest::newRow("markup in the name") << "<i>2 < 3</i> & more" << std::optional<int>(1)
                                        << "Mark <b>&lt;i&gt;2 &lt; 3&lt;/i&gt; &amp; more</b> as done?" << true;
}

void TrainingBackendTest::outdoorsAsksFirst()
{
    QFETCH(QString, name);
    QFETCH(std::optional<int>, answer);
    QFETCH(QString, text);
    QFETCH(bool, sent);
    TrainingBackend& backend = *m_rig->backend;
    QVERIFY(m_rig->loadRiderPlan());
    const QString outdoorsPath = path(apipath::trainingSessionOutdoors, 13);
    m_rig->api().route("POST", outdoorsPath, HttpReply::json(QByteArray("{}")));
    MessageBoxRecorder boxes;
    boxes.answers = {answer};
    // The call returns after the recorder has given the answer, so the box and the busy state can
    // be looked at without a wait.
    backend.completeOutdoors(13, name);
    QCOMPARE(boxes.shown.size(), 1);
    const MessageDialogs::OpenBox& box = boxes.shown.first();
    QCOMPARE(int(box.icon), int(velorin::ui::Icon::Question));
    QCOMPARE(box.title, QStringLiteral("Done outdoors?"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.informativeText, QStringLiteral("Use this only if you rode the workout away from Velorinox. It counts "
                                                 "as completed and can't be undone."));
    // Escape gives 0, the same value as the Cancel button, and so ends without a request.
    QCOMPARE(box.escapeValue, 0);
    QStringList buttons;
    for (const QVariant& button : box.buttons) {
        // Puts each button in a short form of text, value and a star for the default one, so that
        // one comparison covers the order, the values and which button answers to Enter.
        const QVariantMap map = button.toMap();
        buttons.append(map.value("text").toString() + "=" + map.value("value").toString()
                       + (map.value("isDefault").toBool() ? "*" : ""));
    }
    QCOMPARE(buttons, (QStringList{"Mark as done=1*", "Cancel=0"}));
    QCOMPARE(backend.busy(), sent);
    if (sent)
        QVERIFY(m_rig->seen("POST", outdoorsPath, 1));
    QVERIFY(m_rig->settle());
    QCOMPARE(m_rig->requests("POST", outdoorsPath), sent ? 1 : 0);
}

void TrainingBackendTest::outdoorsAnsweredAfterTheAccountChangedSendsNothing_data()
{
    QTest::addColumn<QList<int>>("whileAsked");
    QTest::addColumn<int>("sent");
    // Each number a rider who signs in while the box waits, 0 a sign-out.
    QTest::newRow("the same rider again") << QList<int>{riderId} << 1;
    QTest::newRow("another rider") << QList<int>{43} << 0;
    QTest::newRow("signed out") << QList<int>{0} << 0;
    // The same rider is back when the answer is given, and it still does not count. The sign-out
    // in between ended the question, so comparing the rider's id before and after would not be
    // enough.
    QTest::newRow("signed out and back in") << QList<int>{0, riderId} << 0;
}

// The session asked about is the rider's who was asked: after a change of account the
// rider's Yes is no longer theirs to give.
void TrainingBackendTest::outdoorsAnsweredAfterTheAccountChangedSendsNothing()
{
    QFETCH(QList<int>, whileAsked);
    QFETCH(int, sent);
    TrainingBackend& backend = *m_rig->backend;
    m_rig->home.signIn(riderId);
    QVERIFY(m_rig->loadRiderPlan());
    const QString outdoorsPath = path(apipath::trainingSessionOutdoors, 13);
    m_rig->api().route("POST", outdoorsPath, HttpReply::json(QByteArray("{}")));
    MessageBoxRecorder boxes;
    boxes.answers = {1};
    // Runs while the box is open, before the recorder gives its answer. It takes the place of
    // account events that arrive while the rider is still thinking.
    boxes.whileOpen = [&](const MessageDialogs::OpenBox&) {
        for (const int rider : whileAsked) {
            if (rider == 0)
                m_rig->home.account.handler().logout();
            else
                m_rig->home.signIn(rider);
        }
    };
    backend.completeOutdoors(13, QStringLiteral("Recovery spin"));
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(backend.busy(), sent > 0);
    if (sent > 0)
        QVERIFY(m_rig->seen("POST", outdoorsPath, sent));
    QVERIFY(m_rig->settle());
    QCOMPARE(m_rig->requests("POST", outdoorsPath), sent);
}

void TrainingBackendTest::aStartClosesThePlan()
{
    TrainingBackend& backend = *m_rig->backend;
    // The rider begins on no plan. That is an accepted answer, so loadRiderPlan() succeeds, and
    // the plan that appears later can come from the start alone.
    QVERIFY(m_rig->loadRiderPlan(QJsonObject{{"training", QJsonObject{}}}));
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/p"), HttpReply::json(QJsonDocument(planDetail("P", 3))));
    backend.openPlan(QStringLiteral("p"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    m_rig->api().route("POST", QString::fromLatin1(apipath::trainingStart), HttpReply::json(QByteArray("{}")));
    // The new answer has to be in place before the start is sent, since a successful start asks
    // for the rider's plan straight away.
    m_rig->api().route("GET", myPlanPath, HttpReply::json(QJsonDocument(riderPlan())));
    QSignalSpy started(&backend, &TrainingBackend::planStarted);
    backend.startPlan(QStringLiteral("2026-12-21"), {2, 4, 6}, QStringLiteral("skip"));
    QVERIFY(started.wait(waitMs));
    // The view is already closed when planStarted has been received, so a page that reacts to it
    // by showing My plan does not find the old plan still open.
    QVERIFY(!backend.planOpen());
    QVERIFY(backend.plan().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return !backend.myPlan().isEmpty(); }, waitMs));
    QCOMPARE(m_rig->requests("GET", myPlanPath), 2);
}

// The answer to an action belongs to the view it was asked from: a start answered after the
// rider closed its plan or opened another neither closes what is open now, nor jumps to My
// plan, nor leaves its error on the other plan's Start card; what it says of the rider's plan
// still has the plan asked for again.
void TrainingBackendTest::anAnswerActsOnlyOnTheViewItWasAskedFrom_data()
{
    QTest::addColumn<QString>("action");
    // 0: the reply is lost on the way.
    QTest::addColumn<int>("status");
    // What the rider does while the answer is on its way: "stays", "closes" the plan, opens
    // "another" plan, or opens another and "comes back" from it.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("shownPlan");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("reloads");

    const QString badChoice = QStringLiteral("That didn't work -- check your choices and try again.");
    const QString unreachable = QStringLiteral("Couldn't reach Velorinox -- please try again.");
    QTest::newRow("started, its plan still open") << "start" << 200 << "stays" << QString() << true << QString() << true;
    QTest::newRow("started, its plan closed") << "start" << 200 << "closes" << QString() << false << QString() << true;
    QTest::newRow("started, another plan open") << "start" << 200 << "another" << "Q" << false << QString() << true;
    QTest::newRow("refused, its plan still open") << "start" << 400 << "stays" << "P" << false << badChoice << false;
    // With the plan closed and no other open, there is no foreign Start card to put the message
    // on, so it is kept and shown.
    QTest::newRow("refused, its plan closed") << "start" << 400 << "closes" << QString() << false << badChoice << false;
    QTest::newRow("refused, another plan open") << "start" << 400 << "another" << "Q" << false << QString() << false;
    // The message is dropped because plan Q is open, but the reload still takes place: a 409 tells
    // something about the rider's plan that holds whatever view is open.
    QTest::newRow("already on a plan, another plan open")
        << "start" << 409 << "another" << "Q" << false << QString() << true;
    QTest::newRow("lost, its plan still open") << "start" << 0 << "stays" << "P" << false << unreachable << false;
    QTest::newRow("lost, another plan open") << "start" << 0 << "another" << "Q" << false << QString() << false;
    QTest::newRow("a skip refused, a plan opened") << "skip" << 500 << "another" << "Q" << false << QString() << false;
    // The skip was asked for with no plan open. Plan Q has been opened and closed in the meantime,
    // so the rider is back at the view the skip came from and gets its message.
    QTest::newRow("a skip refused, back from a plan")
        << "skip" << 500 << "comes back" << QString() << false << unreachable << false;
}

void TrainingBackendTest::anAnswerActsOnlyOnTheViewItWasAskedFrom()
{
    QFETCH(QString, action);
    QFETCH(int, status);
    QFETCH(QString, meanwhile);
    QFETCH(QString, shownPlan);
    QFETCH(bool, started);
    QFETCH(QString, error);
    QFETCH(bool, reloads);
    TrainingBackend& backend = *m_rig->backend;
    m_rig->home.signIn(riderId);
    m_rig->api().route("GET", myPlanPath, HttpReply::json(QJsonDocument(riderPlan())));
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/p"), HttpReply::json(QJsonDocument(planDetail("P", 3))));
    m_rig->api().route("GET", QStringLiteral("/api/training/plans/q"), HttpReply::json(QJsonDocument(planDetail("Q", 3))));
    const QString actionPath = action == QLatin1String("start") ? QString::fromLatin1(apipath::trainingStart)
                                                               : path(apipath::trainingSessionSkip, 11);
    HttpReply answer = status == 0 ? hung() : HttpReply::withStatus(status);
    answer.held = status != 0;
    m_rig->api().route("POST", actionPath, answer);
    // Waits until the plan is loaded, so that the later checks on its name do not meet a view that
    // is still empty.
    const auto openAndLoad = [&](const QString& slug) {
        backend.openPlan(slug);
        return QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs);
    };

    if (action == QLatin1String("start")) {
        QVERIFY(openAndLoad(QStringLiteral("p")));
        backend.startPlan(QStringLiteral("2026-12-21"), {2, 4, 6}, QStringLiteral("skip"));
    } else {
        backend.skipSession(11);
    }
    QVERIFY(m_rig->seen("POST", actionPath, 1));
    QVERIFY(backend.busy());
    // The plan is closed before another is opened, so "another" and "comes back" start from the
    // same point as "closes". For a skip no plan is open and the call has nothing to close.
    if (meanwhile != QLatin1String("stays"))
        backend.closePlan();
    if (meanwhile == QLatin1String("another") || meanwhile == QLatin1String("comes back"))
        QVERIFY(openAndLoad(QStringLiteral("q")));
    if (meanwhile == QLatin1String("comes back"))
        backend.closePlan();

    QSignalSpy planStarted(&backend, &TrainingBackend::planStarted);
    if (status == 0)
        QVERIFY(m_rig->home.abandonTransfer());
    else
        m_rig->api().releaseHeldReplies();
    QVERIFY(m_rig->settle());
    QCOMPARE(backend.planOpen(), !shownPlan.isEmpty());
    QCOMPARE(backend.plan().value("name").toString(), shownPlan);
    QCOMPARE(planStarted.size(), started ? 1 : 0);
    QCOMPARE(backend.actionError(), error);
    // Neither page was made active in this test, so the sign-in loads nothing and the one plan
    // request is the reload that the answer itself asked for.
    QCOMPARE(m_rig->requests("GET", myPlanPath), reloads ? 1 : 0);
}

// ---- The pending ride

void TrainingBackendTest::rideSessionRules()
{
    LogCapture logs;
    TrainingBackend& backend = *m_rig->backend;
    m_rig->home.signIn(riderId);
    QVERIFY(m_rig->loadRiderPlan());
    SignalOrder order(&backend);
    QVERIFY(!backend.rideSession(99));   // no such session
    QVERIFY(!backend.rideSession(12));   // done already
    QVERIFY(!backend.rideSession(15));   // skipped
    QVERIFY(!backend.rideSession(13));   // its workout was not sent
    QVERIFY(!backend.rideSession(14));   // its workout has no intervals
    // The five refusals above leave no trace: no signal and no title, so the page is not sent
    // looking for a road.
    QVERIFY(order.take().isEmpty());
    QVERIFY(backend.pendingTitle().isEmpty());

    QVERIFY(backend.rideSession(11));
    // The choice is stored and announced before the page is asked for a road, so whoever reacts to
    // rideWorkoutRequested can already read the title or take the workout.
    QCOMPARE(order.take(), (QStringList{"pendingChanged", "rideWorkoutRequested"}));
    QCOMPARE(backend.pendingTitle(), QStringLiteral("Sweet spot 2x20"));
    QVERIFY(logs.contains(QtInfoMsg, QStringLiteral("velorinox.gui"), "Training: Ride it -- session 11 Sweet spot 2x20"));
    // A refused choice leaves the waiting one as it was.
    QVERIFY(!backend.rideSession(12));
    QCOMPARE(backend.pendingTitle(), QStringLiteral("Sweet spot 2x20"));

    // The wait survives a reload of the plan and the same rider signing in again.
    backend.refresh();
    QVERIFY(m_rig->settle());
    m_rig->home.signIn(riderId);
    QVERIFY(m_rig->settle());
    Workout workout;
    int sessionId = -1;
    // Taking hands over both the workout and its session. The id lets the ride be counted for the
    // session in the plan; a workout chosen outside a plan gives 0 instead.
    QVERIFY(backend.takePendingWorkout(&workout, &sessionId));
    QCOMPARE(workout.name(), QStringLiteral("Sweet spot 2x20"));
    QCOMPARE(workout.duration(), std::int64_t(2400));
    QCOMPARE(sessionId, 11);

    // The session is of this rider's plan: another rider's road is not recorded against it.
    QVERIFY(backend.rideSession(11));
    order.take();
    m_rig->home.signIn(43);
    // The pending ride is dropped with the change of account, even though the plan that rider 43
    // receives here also has a session 11.
    QVERIFY(order.take().contains(QStringLiteral("pendingChanged")));
    QVERIFY(backend.pendingTitle().isEmpty());
    QVERIFY(!backend.takePendingWorkout());
}

void TrainingBackendTest::rideWorkoutKeys()
{
    LogCapture logs;
    TrainingBackend& backend = *m_rig->backend;
    m_rig->signIn();
    m_rig->api().route("GET", libraryPath,
                       HttpReply::json(QJsonDocument(QJsonObject{
                           {"workouts", QJsonArray{entry(7, "Seven"), QJsonObject{{"workoutID", 6}, {"name", "Empty"}},
                                                   entry(0, "Without an id")}}})));
    QVERIFY(m_rig->loadOwnFiles({{"/w/a.zwo", Workout::ownWorkout("Mine A", {}, {}, {}, {Interval::steadyPower(60, 0.7, 1, 0)})},
                                 {"/w/b.zwo", Workout::ownWorkout("Mine B", {}, {}, {}, {Interval::steadyPower(90, 0.7, 1, 0)})},
                                 {"/w/c.zwo", Workout::ownWorkout("Mine C", {}, {}, {}, {Interval::steadyPower(30, 0.7, 1, 0)})}}));
    backend.setActive(true);
    // Two library rows and three files. Workout 6 has no steps and is left out, while the entry
    // with the id 0 is listed like the others.
    QVERIFY(QTest::qWaitFor([&] { return backend.workouts().size() == 5; }, waitMs));

    // The three files have the keys mine:0 to mine:2, so 3, 7 and -1 find nothing. Workout 6 was
    // not listed and 99 is unknown. The prefix is compared with its case and has to be there.
    // "mine:" without a number is refused and not read as mine:0.
    for (const char* refused : {"mine:7", "mine:3", "mine:-1", "mine:", "w:6", "w:99", "x:7", "W:7", "", "7"})
        QVERIFY2(!backend.rideWorkout(QString::fromLatin1(refused)), refused);
    QVERIFY(backend.pendingTitle().isEmpty());

    SignalOrder order(&backend);
    QVERIFY(backend.rideWorkout(QStringLiteral("mine:1")));
    QCOMPARE(order.take(), (QStringList{"pendingChanged", "rideWorkoutRequested"}));
    QCOMPARE(backend.pendingTitle(), QStringLiteral("Mine B"));
    QVERIFY(logs.contains(QtInfoMsg, QStringLiteral("velorinox.gui"), "Training: Ride it -- workout mine:1 Mine B"));
    QVERIFY(backend.rideWorkout(QStringLiteral("w:7")));
    QCOMPARE(backend.pendingTitle(), QStringLiteral("Seven"));
    // A key that is no number names the id 0.
    QVERIFY(backend.rideWorkout(QStringLiteral("w:abc")));
    QCOMPARE(backend.pendingTitle(), QStringLiteral("Without an id"));
    // A workout of no plan waits on for the next rider.
    m_rig->home.signIn(43);
    Workout workout;
    int sessionId = -1;
    QVERIFY(backend.takePendingWorkout(&workout, &sessionId));
    // 0 says that the workout belongs to no session. That is also why the change of rider left it
    // waiting, whereas a session of a plan is dropped.
    QCOMPARE(sessionId, 0);
    QCOMPARE(workout.name(), QStringLiteral("Without an id"));
}

void TrainingBackendTest::takeAndCancel()
{
    TrainingBackend& backend = *m_rig->backend;
    Workout workout = Workout::ownWorkout("Untouched", {}, {}, {}, {Interval::steadyPower(5, 1.0, 1, 0)});
    // The name and the number are marks that no plan or file here uses. They show that a take with
    // nothing waiting returns false and leaves both variables as they were.
    int sessionId = 77;
    SignalOrder order(&backend);
    QVERIFY(!backend.takePendingWorkout(&workout, &sessionId));
    QCOMPARE(workout.name(), QStringLiteral("Untouched"));
    QCOMPARE(sessionId, 77);
    // Nothing is waiting, so there is nothing to announce and no signal is sent.
    backend.cancelPendingRide();
    QVERIFY(order.take().isEmpty());

    QVERIFY(m_rig->loadRiderPlan());
    QVERIFY(backend.rideSession(11));
    order.take();
    backend.cancelPendingRide();
    QCOMPARE(order.take(), QStringList{"pendingChanged"});
    QVERIFY(backend.pendingTitle().isEmpty());
    QVERIFY(!backend.takePendingWorkout());

    QVERIFY(backend.rideSession(11));
    // Both arguments may be left out. The ride still counts as taken: the title is empty
    // afterwards and a second take gets nothing.
    QVERIFY(backend.takePendingWorkout());
    QVERIFY(backend.pendingTitle().isEmpty());
    QVERIFY(!backend.takePendingWorkout(&workout, &sessionId));
    QCOMPARE(workout.name(), QStringLiteral("Untouched"));
}

// The test class with Q_OBJECT is defined in a source file and not in a header, so the moc output
// has to be included below it. Without that line its meta-object code would be missing.
QTEST_MAIN(TrainingBackendTest)
#include "tst_trainingbackend.moc"
