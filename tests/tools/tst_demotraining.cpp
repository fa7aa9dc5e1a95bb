// The training pages' backend on the demo service: the demo rider's plan dated from the
// program's today, the catalogue, a plan's weeks, the workout library, and the actions the
// pages send changing what the service answers next.
#include "tools/demo-service/demoservice.h"
#include "tools/demo-service/demotraining.h"

#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "dadozarev/training/trainingbackend.h"
#include "importer/workoutapi.h"
#include "importer/workoutmanager.h"
#include "core/webendpoints.h"
#include "services/activityreplies.h"
#include "services/velorinapiclient.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/tools/demorideraccount.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::TrainingBackend;
using velorin::demo::DemoService;

namespace {

constexpr int waitMs = 10000;

// Sends a ride of the demo rider's as the program uploads it, its figures then its FIT file;
// whether the service took both.
bool uploadRide(velorin::network::VelorinApiClient& client, const QJsonObject& figures)
{
    std::unique_ptr<QNetworkReply> saved(client.postJson(
        client.createRequest(QString::fromLatin1(velorin::network::apipath::saveActivityMetaData)),
        QJsonDocument(figures), 0));
    QSignalSpy savedFinished(saved.get(), &QNetworkReply::finished);
    if (!saved->isFinished() && !savedFinished.wait(waitMs))
        return false;
    const int activityId = velorin::network::SaveActivityMetaDataReply::parse(saved->readAll());
    std::unique_ptr<velorin::network::SaveActivityDataReply> file(client.saveActivityFileFit(activityId, "fit"));
    QSignalSpy fileFinished(file.get(), &velorin::network::NetworkReply::finished);
    return activityId > 0 && (file->isFinished() || fileFinished.wait(waitMs)) && file->isSuccessStatus();
}

QVariantMap sessionOf(const TrainingBackend& backend, int id)
{
    for (const QVariant& week : backend.schedule()) {
        for (const QVariant& session : week.toMap().value("sessions").toList()) {
            if (session.toMap().value("userSessionID").toInt() == id)
                return session.toMap();
        }
    }
    return {};
}

// The training pages' backend on the program's services, the demo service its web service,
// the clock standing at the given local time, in British English.
struct TrainingOnTheDemo {
    struct BritishEnglish {
        BritishEnglish() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
        ~BritishEnglish() { QLocale::setDefault(before); }
        const QLocale before;
    };

    explicit TrainingOnTheDemo(const QDateTime& now)
        : clock(velorin::util::time::fromDateTime(now))
    { }

    bool signIn() { return listening && account.signIn(waitMs); }

    velorin::dadozarev::BackendServices servicesOfTheProgram()
    {
        velorin::dadozarev::BackendServices made;
        made.settings = &settings;
        made.apiClient = &account.client();
        made.accountHandler = &account.handler();
        made.workoutManager = &workouts;
        made.clock = &clock;
        return made;
    }

    velorin::test::TempEnvironment environment;
    const BritishEnglish english;
    velorin::test::ManualClock clock;
    DemoService service;
    const bool listening = service.listen();
    const velorin::test::ApiPointedAt api{service};
    VelorinSettings settings;
    velorin::test::DemoRiderAccount account{settings, clock};
    velorin::network::NetworkAccessManager network{nullptr, clock};
    velorin::util::WorkoutManager workouts{
        QFileInfo(environment.documents() + QStringLiteral("/Velo-Rin")), environment.cacheHome(),
        std::make_unique<velorin::network::WorkoutApiImpl>(network, account.client()), nullptr, clock,
        [](const QString&) { return velorin::util::WorkoutManager::WorkoutMap(); }};
    TrainingBackend backend{servicesOfTheProgram()};
};

} // namespace

class DemoTrainingTest : public QObject {
    Q_OBJECT

private slots:
    void theTrainingPagesFillFromTheDemoService();
    void aSessionsUploadedRideMarksTheSession_data();
    void aSessionsUploadedRideMarksTheSession();
    void aStartedPlanRunsFromItsFirstDay_data();
    void aStartedPlanRunsFromItsFirstDay();
    void aPlanKeptBeforeFirstDaysReadsAsItWas_data();
    void aPlanKeptBeforeFirstDaysReadsAsItWas();
};

void DemoTrainingTest::theTrainingPagesFillFromTheDemoService()
{
    // Wednesday 11 March 2026, noon.
    TrainingOnTheDemo rig(QDateTime(QDate(2026, 3, 11), QTime(12, 0)));
    QVERIFY(rig.signIn());
    TrainingBackend& backend = rig.backend;

    // The training page: the rider's plan, the catalogue and the library.
    backend.setActive(true);
    QVERIFY(QTest::qWaitFor([&] { return backend.loaded() && !backend.loading() && backend.workouts().size() == 7; },
                            waitMs));
    const QVariantMap myPlan = backend.myPlan();
    QCOMPARE(myPlan.value("name").toString(), QStringLiteral("Base builder"));
    QCOMPARE(myPlan.value("categoryName").toString(), QStringLiteral("All-round fitness"));
    QCOMPARE(myPlan.value("startText").toString(), QStringLiteral("2 Mar"));
    QCOMPARE(myPlan.value("currentWeek").toInt(), 2);
    QCOMPARE(myPlan.value("minDays").toInt(), 3);
    QCOMPARE(backend.schedule().size(), 6);
    // Tuesday, Thursday and Saturday since the Monday before last: what lies before today is
    // done or missed, Thursday's session is next.
    QCOMPARE(sessionOf(backend, 12).value("statusText").toString(), QStringLiteral("Done"));
    QCOMPARE(sessionOf(backend, 14).value("status").toString(), QStringLiteral("missed"));
    QCOMPARE(sessionOf(backend, 22).value("dateIso").toString(), QStringLiteral("2026-03-10"));
    const QVariantMap next = backend.nextSession();
    QCOMPARE(next.value("userSessionID").toInt(), 24);
    QCOMPARE(next.value("dateText").toString(), QStringLiteral("Thu 12 Mar"));
    QVERIFY(next.value("samples").toList().size() >= 4);
    QVERIFY(next.value("canRide").toBool());

    // The catalogue shows the categories that have plans.
    QStringList categories;
    for (const QVariant& category : backend.categories())
        categories.append(category.toMap().value("name").toString());
    QCOMPARE(categories, (QStringList{"Getting started", "All-round fitness", "Threshold", "Climbing"}));
    for (const QVariant& row : backend.workouts())
        QVERIFY(row.value<velorin::dadozarev::TrainingWorkoutRow>().key.startsWith("w:"));

    // A plan of the catalogue opened, week by week.
    backend.openPlan(QStringLiteral("threshold-lift"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    QVERIFY(!backend.planFailed());
    QCOMPARE(backend.planWeeks().size(), 8);
    QCOMPARE(backend.plan().value("ridesPerWeek").toInt(), 4);
    QCOMPARE(backend.plan().value("categoryName").toString(), QStringLiteral("Threshold"));
    // The climbing plan's page is Markdown.
    backend.openPlan(QStringLiteral("mountain-ready"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    QCOMPARE(backend.plan().value("categoryName").toString(), QStringLiteral("Climbing"));
    QCOMPARE(backend.plan().value("levelName").toString(), QStringLiteral("Advanced"));
    QVERIFY(backend.plan().value("description").toString().startsWith(QStringLiteral("**Five weeks**")));
    QCOMPARE(backend.planWeeks().size(), 5);
    backend.closePlan();

    // Next session's workout rides, with its session.
    QVERIFY(backend.rideSession(24));
    velorin::model::Workout workout;
    int sessionId = 0;
    QVERIFY(backend.takePendingWorkout(&workout, &sessionId));
    QCOMPARE(sessionId, 24);
    QVERIFY(!workout.isEmpty());

    // Skipped, then taken back; a session done already cannot be skipped.
    const auto actedOn = [&](int id, const QString& status) {
        return QTest::qWaitFor(
            [&] { return !backend.busy() && !backend.loading() && sessionOf(backend, id).value("status") == status; },
            waitMs);
    };
    backend.skipSession(24);
    QVERIFY(actedOn(24, QStringLiteral("skipped")));
    QVERIFY(sessionOf(backend, 24).value("canUnskip").toBool());
    QCOMPARE(backend.nextSession().value("userSessionID").toInt(), 26);
    backend.unskipSession(24);
    QVERIFY(actedOn(24, QStringLiteral("planned")));
    backend.skipSession(12);
    QVERIFY(QTest::qWaitFor([&] { return !backend.busy() && !backend.loading(); }, waitMs));
    QCOMPARE(backend.actionError(), QStringLiteral("That session can't be changed any more."));

    // Fewer days than a week ahead has rides is refused here; the service takes the rest.
    backend.saveSettings(QStringLiteral("skip"), {1, 3, 5});
    QVERIFY(QTest::qWaitFor([&] { return !backend.busy() && !backend.loading(); }, waitMs));
    QVERIFY(backend.actionError().isEmpty());
    QCOMPARE(backend.myPlan().value("missedPolicy").toString(), QStringLiteral("skip"));
    QCOMPARE(backend.myPlan().value("trainingDays").toList(), (QVariantList{1, 3, 5}));

    // Leaving the plan, then starting another from the catalogue.
    backend.stopPlan();
    QVERIFY(QTest::qWaitFor([&] { return !backend.busy() && !backend.loading() && backend.myPlan().isEmpty(); },
                            waitMs));
    backend.openPlan(QStringLiteral("first-steps"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    QSignalSpy started(&backend, &TrainingBackend::planStarted);
    backend.startPlan(QStringLiteral("2026-03-16"), backend.plan().value("defaultDays").toList(), QStringLiteral("keep"));
    QVERIFY(started.wait(waitMs));
    QVERIFY(QTest::qWaitFor([&] { return !backend.loading() && !backend.myPlan().isEmpty(); }, waitMs));
    QCOMPARE(backend.myPlan().value("name").toString(), QStringLiteral("First steps"));
    QCOMPARE(backend.myPlan().value("startText").toString(), QStringLiteral("16 Mar"));
    QCOMPARE(backend.nextSession().value("dateIso").toString(), QStringLiteral("2026-03-18"));
    // A second start finds the rider on a plan.
    backend.openPlan(QStringLiteral("first-steps"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    backend.startPlan(QStringLiteral("2026-03-16"), {3, 6}, QStringLiteral("keep"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.busy() && !backend.loading(); }, waitMs));
    QCOMPARE(backend.actionError(), QStringLiteral("You're already on a plan -- see My plan."));
}

void DemoTrainingTest::aSessionsUploadedRideMarksTheSession_data()
{
    QTest::addColumn<int>("workoutShare");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<int>("completion");
    QTest::newRow("the whole workout") << 100 << QStringLiteral("completed") << QStringLiteral("Done") << 100;
    QTest::newRow("most of it") << 85 << QStringLiteral("completed") << QStringLiteral("Done") << 85;
    QTest::newRow("half of it") << 50 << QStringLiteral("planned") << QStringLiteral("Planned") << 50;
}

// The rider rides the next session's workout and the ride is uploaded with the session: the
// training page, on screen, asks again and shows the session done, or how much was ridden.
void DemoTrainingTest::aSessionsUploadedRideMarksTheSession()
{
    QFETCH(int, workoutShare);
    QFETCH(QString, status);
    QFETCH(QString, statusText);
    QFETCH(int, completion);
    // Thursday 12 March 2026, a session's day, in the morning.
    TrainingOnTheDemo rig(QDateTime(QDate(2026, 3, 12), QTime(8, 0)));
    QVERIFY(rig.signIn());
    TrainingBackend& backend = rig.backend;
    backend.setActive(true);
    QVERIFY(QTest::qWaitFor([&] { return backend.loaded() && !backend.loading(); }, waitMs));
    const QVariantMap today = backend.nextSession();
    QVERIFY(today.value("isToday").toBool());
    const int session = today.value("userSessionID").toInt();
    QCOMPARE(sessionOf(backend, session).value("status").toString(), QStringLiteral("planned"));

    const int workoutSeconds = today.value("durationSec").toInt();
    QVERIFY(workoutSeconds > 0);
    QVERIFY(uploadRide(rig.account.client(),
                       QJsonObject{{"userID", DemoService::riderId},
                                   {"rideID", DemoService::rideId},
                                   {"customCourseID", 0},
                                   {"activityLocalTime", QStringLiteral("2026-03-12T08:00:00")},
                                   {"rideTimeSec", workoutSeconds},
                                   {"startDistance", 0},
                                   {"rideDistance", 2000},
                                   {"fullRide", 1},
                                   {"trainingSessionID", session},
                                   {"workoutSec", workoutSeconds * workoutShare / 100}}));
    QVERIFY(QTest::qWaitFor(
        [&] { return !backend.loading() && sessionOf(backend, session).value("status").toString() == status; },
        waitMs));
    const QVariantMap ridden = sessionOf(backend, session);
    QCOMPARE(ridden.value("statusText").toString(), statusText);
    QCOMPARE(ridden.value("completionPct").toInt(), completion);
    QVERIFY(!ridden.value("outdoors").toBool());
}

void DemoTrainingTest::aStartedPlanRunsFromItsFirstDay_data()
{
    QTest::addColumn<QDate>("firstDay");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<QString>("firstSession");
    QTest::addColumn<int>("missed");
    // Started today, a Friday, on Wednesdays and Saturdays: the first week runs to Thursday.
    QTest::newRow("today, a Friday") << QDate(2027, 1, 1) << QStringLiteral("1 Jan") << QStringLiteral("28 Jan 2027")
                                     << QStringLiteral("2027-01-02") << 0;
    // Begun on the Monday before: Wednesday's session went by without a ride of it.
    QTest::newRow("the Monday before") << QDate(2026, 12, 28) << QStringLiteral("28 Dec")
                                       << QStringLiteral("24 Jan 2027") << QStringLiteral("2026-12-30") << 1;
}

// A plan the rider starts: its header's dates, its weeks and its sessions' days agree, and no
// session counts as done that no ride of the plan did.
void DemoTrainingTest::aStartedPlanRunsFromItsFirstDay()
{
    QFETCH(QDate, firstDay);
    QFETCH(QString, startText);
    QFETCH(QString, endText);
    QFETCH(QString, firstSession);
    QFETCH(int, missed);
    // Friday 1 January 2027, noon.
    TrainingOnTheDemo rig(QDateTime(QDate(2027, 1, 1), QTime(12, 0)));
    QVERIFY(rig.signIn());
    TrainingBackend& backend = rig.backend;
    backend.setActive(true);
    QVERIFY(QTest::qWaitFor([&] { return backend.loaded() && !backend.loading() && !backend.myPlan().isEmpty(); },
                            waitMs));
    backend.stopPlan();
    QVERIFY(QTest::qWaitFor([&] { return !backend.busy() && !backend.loading() && backend.myPlan().isEmpty(); },
                            waitMs));
    backend.openPlan(QStringLiteral("first-steps"));
    QVERIFY(QTest::qWaitFor([&] { return !backend.planLoading(); }, waitMs));
    QSignalSpy started(&backend, &TrainingBackend::planStarted);
    backend.startPlan(firstDay.toString(Qt::ISODate), {3, 6}, QStringLiteral("keep"));
    QVERIFY(started.wait(waitMs));
    QVERIFY(QTest::qWaitFor([&] { return !backend.loading() && !backend.myPlan().isEmpty(); }, waitMs));

    const QVariantMap plan = backend.myPlan();
    QCOMPARE(plan.value("startText").toString(), startText);
    QCOMPARE(plan.value("endText").toString(), endText);
    QCOMPARE(plan.value("currentWeek").toInt(), 1);
    QCOMPARE(plan.value("total").toInt(), 8);
    QCOMPARE(plan.value("done").toInt(), 0);
    QCOMPARE(plan.value("missed").toInt(), missed);
    const QVariantList weeks = backend.schedule();
    QCOMPARE(weeks.size(), 4);
    QCOMPARE(weeks.first().toMap().value("sessions").toList().first().toMap().value("dateIso").toString(),
             firstSession);
    for (const QVariant& week : weeks) {
        const int number = week.toMap().value("week").toInt();
        const QDate from = firstDay.addDays(7 * (number - 1));
        for (const QVariant& session : week.toMap().value("sessions").toList()) {
            const QDate day = QDate::fromString(session.toMap().value("dateIso").toString(), Qt::ISODate);
            QVERIFY2(day >= from && day < from.addDays(7), qPrintable(day.toString(Qt::ISODate)));
            QVERIFY(session.toMap().value("status").toString() != QLatin1String("completed"));
        }
    }
}

void DemoTrainingTest::aPlanKeptBeforeFirstDaysReadsAsItWas_data()
{
    QTest::addColumn<int>("userPlanId");
    QTest::addColumn<QString>("pastStatus");
    // The demo's own plan tells of the rides before it knew the rider; one the rider started
    // counts none that no ride of it did.
    QTest::newRow("the demo's own") << 501 << QStringLiteral("completed");
    QTest::newRow("one the rider started") << 502 << QStringLiteral("missed");
}

// A state the service kept before plans began on the rider's day names the Monday the weeks ran
// from: the plan reads as it did, from that Monday.
void DemoTrainingTest::aPlanKeptBeforeFirstDaysReadsAsItWas()
{
    QFETCH(int, userPlanId);
    QFETCH(QString, pastStatus);
    velorin::demo::DemoTraining training;
    const QJsonObject kept{
        {"defaultEnrolmentMade", true},
        {"userPlanID", userPlanId},
        {"enrolment", QJsonObject{{"slug", "first-steps"}, {"monday", "2026-12-28"}, {"days", QJsonArray{3, 6}},
                                  {"missedPolicy", "keep"}}},
        {"sessionStates", QJsonObject()},
        {"sessionRides", QJsonObject()}};
    QVERIFY(training.restore(kept));
    const QJsonObject plan = training.riderPlan(QDate(2027, 1, 1)).value("training").toObject();
    QCOMPARE(plan.value("startDate").toString(), QStringLiteral("2026-12-28"));
    const QJsonObject first = plan.value("sessions").toArray().first().toObject();
    QCOMPARE(first.value("date").toString(), QStringLiteral("2026-12-30"));
    QCOMPARE(first.value("status").toString(), pastStatus);
}

QTEST_GUILESS_MAIN(DemoTrainingTest)
#include "tst_demotraining.moc"
