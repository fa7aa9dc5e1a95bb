#include "app/mainwindow.h"

#include "core/appidentity.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "importer/ridemanager.h"
#include "importer/webrideimporter.h"

#include "model/activitymetrics.h"
#include "ride/ridecontext.h"
#include "ride/ridequeueentry.h"
#include "ride/run.h"
#include "sensors/sensorconfiguration.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/upload/uploadmanager.h"
#include "services/velorinapiclient.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/support/childprocess.h"
#include "tests/support/logcapture.h"
#include "tests/support/riderscript.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <csignal>
#include <cstdio>

using velorin::dadozarev::QueueSummaryRide;
using velorin::model::Course;
using velorin::ride::RideContext;
using velorin::test::HttpReply;
using velorin::test::ChildProcess;
using velorin::test::HttpRequestRecord;

namespace {

const QString rideCategory = QStringLiteral("velorinox.ride");
const QString utilCategory = QStringLiteral("velorinox.util");
const QGeoCoordinate home(45.0, 6.0);
constexpr double legLength = 3000.0;

// A local route heading east from its start, so that one leg ends where the next one
// placed 3 km further east begins. A loop goes out east and comes back to its start: two
// loops join as ridden even by a rider who never moves.
RealLifeVideo leg(const QString& name, const QGeoCoordinate& start, bool loop = false)
{
    const std::vector<GeoPosition> track = loop
        ? std::vector<GeoPosition> {GeoPosition(0.0, 90.0, start),
              GeoPosition(legLength / 2, 270.0, start.atDistanceAndAzimuth(legLength / 2, 90.0)),
              GeoPosition(legLength, 270.0, start)}
        : std::vector<GeoPosition> {GeoPosition(0.0, 90.0, start),
              GeoPosition(legLength, 90.0, start.atDistanceAndAzimuth(legLength, 90.0))};
    const Profile profile(1, {ProfileEntry(0.0, 1.0, 100.0), ProfileEntry(legLength, 0.0, 130.0)});
    return RealLifeVideo(RideInformation(name + QStringLiteral(".gpx"), name, QString(), RideTypeGpx),
        {VideoInformation::fromUrl(QUrl::fromLocalFile(QStringLiteral("/videos/") + name + QStringLiteral(".mp4")))},
        {}, {DistanceMappingEntry(0.0, 0, 0.5)}, profile, {}, track, {});
}

// A queue written as letters, one per entry; a dash joins an entry to the one before, a
// blank leaves 20 km between them: "a b-c" is three rides of which the last two join.
std::vector<RideQueueEntry> queueOf(const QString& layout)
{
    std::vector<RideQueueEntry> entries;
    QGeoCoordinate start = home;
    for (const QString& chain : layout.split(QLatin1Char(' '))) {
        for (const QString& name : chain.split(QLatin1Char('-'))) {
            entries.push_back({leg(name, start), Course::named(name, legLength)});
            start = start.atDistanceAndAzimuth(legLength, 90.0);
        }
        start = start.atDistanceAndAzimuth(20000.0, 0.0);
    }
    return entries;
}

// What the summary window was shown, once per call.
struct SummaryShown {
    int segments = 0;
    int unsaved = 0;
    double distance = 0.0;
    double elevationGain = 0.0;
    qint64 duration = 0;
    double work = 0.0;
    QList<QueueSummaryRide> rides;
};

// A main window whose rides run on fake sensors, a fake ride view and a manual clock.
class QueueRig : public velorin::test::RideRig {
public:
    // With the program's own summary window, or one that records what it was shown.
    explicit QueueRig(bool realSummary = false)
    {
        velorin::maingui::MainWindowParts made = rideParts();
        made.makeVideoWidget = [this, make = made.makeVideoWidget](Run& run, velorin::model::ActivityMetrics& metrics,
                                   const RideStartModel& model, bool embeddedInShell) {
            started.append(model.realLifeVideo().name());
            return make(run, metrics, model, embeddedInShell);
        };
        if (!realSummary) made.runQueueSummaryDialog = [this](int segments, int unsaved, double distance,
                                         double elevationGain, qint64 duration, double work, QWidget* parent,
                                         const QList<QueueSummaryRide>& rides,
                                         const velorin::dadozarev::QueueFavouriteCallback& favouriteChanged,
                                         QList<QPair<int, int>>& ratings) {
            QCOMPARE(parent, static_cast<QWidget*>(window.get()));
            summaries.append({segments, unsaved, distance, elevationGain, duration, work, rides});
            builderCountAtSummary = window->queueBuilder()->count();
            for (const auto& [rideId, favourite] : favouritesWanted)
                favouriteChanged(rideId, favourite);
            ratings = ratingsGiven;
            if (whileSummaryShows)
                whileSummaryShows();
        };
        answer = [this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            if (box.title == QStringLiteral("Rides that join up"))
                return int(mergeAnswer);
            if (box.title == QStringLiteral("Stop the queue?"))
                return stopChoice;
            return std::nullopt;
        };
        openWindow(false, std::move(made));
        // The start-up notices have had their turn before the rider queues anything.
        QCoreApplication::processEvents();
        boxes.clear();
    }

    // The rider's answer to the merge question, and to the queue's stop prompt.
    void answerMergeWith(QMessageBox::StandardButton button) { mergeAnswer = button; }

    // The rider queues the rides in the builder and presses its Start.
    void start(const QString& layout) { start(queueOf(layout)); }
    void start(const std::vector<RideQueueEntry>& entries)
    {
        velorin::dadozarev::QueueBuilderBackend* builder = window->queueBuilder();
        // A second start while a queue runs finds the builder as the rider left it.
        if (!window->rideContext())
            builder->clear();
        for (const RideQueueEntry& entry : entries)
            builder->addRide(entry.rlv);
        builder->startQueue();
    }

    RideContext* context() const { return window->rideContext(); }

    // The badge the ride view shows over the segment being ridden.
    QString badge() const
    {
        const auto* control
            = qvariant_cast<QObject*>(window->engine()->rootContext()->contextProperty(QStringLiteral("rideGuiControl")));
        return control ? control->property("queueBadgeText").toString() : QString();
    }

    // Rides the current segment a while (pedalling at that power, or not at all) and stops
    // it with one of the prompt's answers (1 save and continue, 2 save and end, 3 discard
    // and end), then lets the main window take it down and start what comes next.
    void rideAndStop(int choice, int seconds = 5, int watts = 0)
    {
        RideContext* ride = context();
        QVERIFY(ride);
        if (watts > 0) {
            pedal(seconds, watts);
        } else {
            ride->run()->simulation()->setVideoReady();
            for (int second = 0; second < seconds; ++second)
                clock.advanceMs(1000);
        }
        stopChoice = choice;
        QPointer<RideContext> guard(ride);
        ride->askStopQueue();
        QTRY_VERIFY(guard.isNull());
    }

    // The segment ends as the ride context reports it, with the figures the test gives.
    void endSegment(bool endQueue = false)
    {
        QPointer<RideContext> ride(context());
        QVERIFY(ride);
        emit ride->segmentEnded(endQueue);
        emit ride->rideStopped();
        QTRY_VERIFY(ride.isNull());
    }

    // The crash-safe copies of rides in the program's data folder.
    static QStringList autoSaveCopies()
    {
        return QDir(velorin::appstate::ApplicationState::dataDirectory().absoluteFilePath())
            .entryList({QStringLiteral("activity-autosave*")}, QDir::Files | QDir::Hidden);
    }

    // The program starts anew on the same home and restores what it finds: the names of
    // the files it restored.
    QStringList restoredAtNextStart()
    {
        endProgram();
        buildState();
        QSignalSpy restored(state.get(), &velorin::appstate::ApplicationState::autoSaveFileSavedToTcx);
        state->onStartupReady();
        QCoreApplication::sendPostedEvents(state.get(), QEvent::MetaCall);
        QStringList names;
        for (const QList<QVariant>& signal : restored)
            names.append(QFileInfo(signal.first().toString()).fileName());
        return names;
    }

    QStringList rideLog(const QString& fragment) const
    {
        QStringList lines;
        for (const auto& entry : logs.matching(QtInfoMsg, rideCategory, fragment))
            lines.append(entry.message);
        return lines;
    }

    velorin::test::LogCapture logs;
    QStringList started;
    QList<SummaryShown> summaries;
    QList<QPair<int, int>> ratingsGiven;
    // What happens elsewhere while the summary waits for the rider.
    std::function<void()> whileSummaryShows;
    // The hearts the rider sets in the summary.
    QList<QPair<int, bool>> favouritesWanted;
    int builderCountAtSummary = -1;
    QMessageBox::StandardButton mergeAnswer = QMessageBox::No;
    int stopChoice = 0;
};

} // namespace

class MainWindowQueueTest : public QObject {
    Q_OBJECT

private slots:
    void lessThanTwoEntriesStartNothing();
    void mergeQuestion_data();
    void mergeQuestion();
    void segmentsInsideAJoinedRunAreDeferred_data();
    void segmentsInsideAJoinedRunAreDeferred();
    void endingMidQueueEndsAfterTheSegment();
    void skipMovesPastTheNextSegment();
    void summaryTotalsAndRatings();
    void ratingsGoOnlyForTheRiderWhoRode_data();
    void ratingsGoOnlyForTheRiderWhoRode();
    void queueWithoutTotalsShowsNoSummary();
    void figuresAddUpForTheNextSegment();
    void refusedSegmentEndsTheQueue();
    void startDuringTheQuestionIsDropped();
    void queueThatCannotStartLeavesNothingOpen();
    void aQuitRightAfterTheLastSegmentLosesNothing();
    void thePaneStartsTheQueueAndItsSummaryRatesTheRide();
    void theSummarySaysSavedOnlyOfWhatWasSaved_data();
    void theSummarySaysSavedOnlyOfWhatWasSaved();
    void theSummaryWaitsForTheSavesAndForARideStartedMeanwhile_data();
    void theSummaryWaitsForTheSavesAndForARideStartedMeanwhile();
    void anEndedQueueLeavesNoCopyToRestore();
    void aKillDuringASegmentRestoresThatSegmentAlone();
};

void MainWindowQueueTest::lessThanTwoEntriesStartNothing()
{
    QueueRig rig;
    rig.start(QStringLiteral("a"));
    QCOMPARE(rig.window->queueBuilder()->count(), 1);
    rig.window->onStartQueueRequested();
    QVERIFY(!rig.context());
    QVERIFY(rig.boxes.isEmpty());
    QVERIFY(rig.rideLog(QStringLiteral("Queue start")).isEmpty());
    QVERIFY(rig.started.isEmpty());
}

void MainWindowQueueTest::mergeQuestion_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("joinText");  // empty: no question
    QTest::addColumn<QString>("startLog");

    const QString oneGroup = QStringLiteral("2 of your rides join end to end, so you will ride them as one continuous route.");
    const QString groups = QStringLiteral(
        "4 of your rides join end to end in several groups, so you will ride each group as one continuous route.");
    QTest::newRow("last two of three, yes")
        << "a b-c" << true << oneGroup
        << "Queue start: 3 segment(s), 1 contiguous run(s) covering 2 segment(s); third-party merge ACCEPTED by the rider";
    QTest::newRow("last two of three, no")
        << "a b-c" << false << oneGroup
        << "Queue start: 3 segment(s), 1 contiguous run(s) covering 2 segment(s); third-party merge off";
    QTest::newRow("two pairs of four")
        << "a-b c-d" << true << groups
        << "Queue start: 4 segment(s), 2 contiguous run(s) covering 4 segment(s); third-party merge ACCEPTED by the rider";
    QTest::newRow("no joins") << "a b c" << true << QString()
                              << "Queue start: 3 segment(s), 0 contiguous run(s) covering 0 segment(s); third-party merge off";
}

void MainWindowQueueTest::mergeQuestion()
{
    QFETCH(QString, layout);
    QFETCH(bool, yes);
    QFETCH(QString, joinText);
    QFETCH(QString, startLog);
    QueueRig rig;
    rig.answerMergeWith(yes ? QMessageBox::Yes : QMessageBox::No);
    rig.root()->setProperty("trainingPick", true);
    rig.start(layout);

    if (joinText.isEmpty()) {
        QVERIFY(rig.boxes.isEmpty());
    } else {
        QCOMPARE(rig.boxTitles(), QStringList {QStringLiteral("Rides that join up")});
        const MessageDialogs::OpenBox& box = rig.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Rides that join up"));
        QCOMPARE(box.text,
            joinText
                + QStringLiteral("\n\nSave each group to Strava, TrainingPeaks and intervals.icu as a SINGLE activity?"
                                 "\n\nEither way, every ride is saved to Velorinox on its own, so your results and "
                                 "leaderboard places are unchanged."));
        QStringList buttons;
        for (const QVariant& button : box.buttons) {
            const QVariantMap map = button.toMap();
            buttons << map.value(QStringLiteral("text")).toString()
                    + (map.value(QStringLiteral("isDefault")).toBool() ? QStringLiteral("*") : QString());
        }
        QCOMPARE(buttons, (QStringList {QStringLiteral("Yes"), QStringLiteral("No*")}));
    }
    QCOMPARE(rig.rideLog(QStringLiteral("Queue start")), QStringList {startLog});
    // The first segment rides without a workout.
    QVERIFY(rig.context());
    QCOMPARE(rig.started, QStringList {QStringLiteral("a")});
    QCOMPARE(rig.root()->property("trainingPick").toBool(), false);
    // A second start while the queue runs is ignored.
    rig.start(QStringLiteral("x y"));
    QCOMPARE(rig.started.size(), 1);
    QCOMPARE(rig.rideLog(QStringLiteral("Queue start")).size(), 1);
}

void MainWindowQueueTest::segmentsInsideAJoinedRunAreDeferred_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("decisions");
    QTest::newRow("consent") << true
                             << QStringList {QStringLiteral("Queue merge: NOT deferring segment 0 -- it is not inside a run of 2+"),
                                    QStringLiteral("Queue merge: deferring third-party uploads for segment 1"),
                                    QStringLiteral("Queue merge: deferring third-party uploads for segment 2")};
    const QString off = QStringLiteral("Queue merge: NOT deferring -- saver=true queue=true consented=false");
    QTest::newRow("no consent") << false << QStringList {off, off, off};
}

void MainWindowQueueTest::segmentsInsideAJoinedRunAreDeferred()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, decisions);
    QueueRig rig;
    rig.answerMergeWith(yes ? QMessageBox::Yes : QMessageBox::No);
    rig.start(QStringLiteral("a b-c"));
    QCOMPARE(rig.logs.count(QtInfoMsg, utilCategory, QStringLiteral("Queue merge: armed with runs [0] [1,2]")),
        yes ? 1 : 0);
    rig.rideAndStop(1);
    rig.rideAndStop(1);
    rig.rideAndStop(2);
    QCOMPARE(rig.started, (QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QCOMPARE(rig.rideLog(QStringLiteral("Queue merge:")), decisions);
    QVERIFY(!rig.context());
    if (yes) {
        // The deferred segments reach the merger once saved; the first one never does.
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.logs.contains(QtInfoMsg, utilCategory, QStringLiteral("Queue merge: collected segment 2")), 10000);
        QVERIFY(rig.logs.contains(QtInfoMsg, utilCategory, QStringLiteral("Queue merge: collected segment 1")));
        QVERIFY(!rig.logs.contains(QtInfoMsg, utilCategory, QStringLiteral("Queue merge: collected segment 0")));
    }
}

void MainWindowQueueTest::endingMidQueueEndsAfterTheSegment()
{
    QueueRig rig;
    rig.answerMergeWith(QMessageBox::Yes);
    rig.start(QStringLiteral("a-b-c-d"));
    rig.rideAndStop(1);
    rig.rideAndStop(2);
    QCOMPARE(rig.started, (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(!rig.context());
    // The summary comes once the segments' saves have ended.
    QTRY_COMPARE_WITH_TIMEOUT(rig.summaries.size(), 1, 10000);
    QCOMPARE(rig.summaries.first().segments, 2);
    QCOMPARE(rig.root()->property("rideActive").toBool(), false);
    QCOMPARE(rig.root()->property("queueAdvancing").toBool(), false);
    QCOMPARE(rig.root()->property("rideSceneSource").toString(), QString());
    QCOMPARE(rig.root()->property("normalPage").toInt(), 0);
    // The merger heard of the end: once the second save is in, it uploads what it has
    // although the run's last segment never came.
    QTRY_VERIFY_WITH_TIMEOUT(rig.logs.contains(QtInfoMsg, utilCategory, QStringLiteral("Queue merge: collected segment 1")),
        10000);
    QVERIFY(rig.logs.contains(QtInfoMsg, utilCategory, QStringLiteral("Queue merge: segments 0 and 1 are"))
        || rig.logs.contains(QtInfoMsg, utilCategory, QStringLiteral("has nothing to merge with")));
    // A new queue can start.
    rig.start(QStringLiteral("e f"));
    QCOMPARE(rig.started.size(), 3);
}

void MainWindowQueueTest::skipMovesPastTheNextSegment()
{
    QueueRig rig;
    rig.start(QStringLiteral("a b c"));
    QCOMPARE(rig.badge(), QStringLiteral("Segment 1 of 3"));
    emit rig.context()->skipNextRequested();
    rig.rideAndStop(1);
    QCOMPARE(rig.started, (QStringList {QStringLiteral("a"), QStringLiteral("c")}));
    QCOMPARE(rig.badge(), QStringLiteral("Segment 3 of 3"));
    // The skip was for one step only.
    rig.rideAndStop(2);
    QVERIFY(!rig.context());
    QTRY_COMPARE_WITH_TIMEOUT(rig.summaries.size(), 1, 10000);
    QCOMPARE(rig.summaries.first().segments, 2);
}

void MainWindowQueueTest::summaryTotalsAndRatings()
{
    QueueRig rig;
    // Ratings and hearts are a rider's.
    rig.signInWithIntervalsIcu();
    QList<QJsonObject> bodies;
    rig.api.route("POST", QStringLiteral("/api/user/rating/save"), [&bodies](const HttpRequestRecord& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        bodies.append(body);
        return HttpReply::withStatus(body.value(QStringLiteral("rideID")).toInt() == 1013 ? 500 : 200);
    });
    QList<QJsonObject> hearts;
    rig.api.route("POST", QStringLiteral("/api/user/favorite/save"), [&hearts](const HttpRequestRecord& request) {
        hearts.append(QJsonDocument::fromJson(request.body).object());
        return HttpReply::withStatus(200);
    });
    // Lake is a route of the catalogue; Col is not (any more).
    RideInformation lake(QStringLiteral("lake.vlrt"), QStringLiteral("Lake"), QString(), RideTypeWeb);
    lake.id = 1013;
    emit rig.state->webRideImporter()->allRlvsImported({RealLifeVideo(lake,
        {VideoInformation::fromUrl(QUrl(QStringLiteral("https://video.invalid/lake.mp4")))}, {},
        {DistanceMappingEntry(0.0, 0, 0.5)}, Profile(1, {ProfileEntry(0.0, 0.0, 10.0), ProfileEntry(900.0, 0.0, 10.0)}),
        {}, {}, {})});
    rig.ratingsGiven = {{1012, 4}, {1013, 2}};
    // The rider hearts Lake; the one for Col has nowhere to go. Asked again, Lake is so already.
    rig.favouritesWanted = {{1013, true}, {1012, true}, {1013, true}};
    rig.start(QStringLiteral("a b c"));
    QCOMPARE(rig.window->queueBuilder()->count(), 3);

    emit rig.context()->segmentTotals(12000.0, 150.0, 1800, 200);
    emit rig.context()->segmentRide(1012, QStringLiteral("Col"), true);
    rig.endSegment();
    // The same ride again, and rides that cannot be rated.
    emit rig.context()->segmentTotals(5000.0, 50.0, 600, 150);
    emit rig.context()->segmentRide(1012, QStringLiteral("Col"), true);
    emit rig.context()->segmentRide(1014, QStringLiteral("Own route"), false);
    emit rig.context()->segmentRide(0, QStringLiteral("No id"), true);
    rig.endSegment();
    emit rig.context()->segmentRide(1013, QStringLiteral("Lake"), true);
    rig.endSegment();

    QVERIFY(!rig.context());
    QCOMPARE(rig.summaries.size(), 1);
    const SummaryShown& shown = rig.summaries.first();
    QCOMPARE(shown.segments, 2);
    // No save began for the segments told here: neither is saved.
    QCOMPARE(shown.unsaved, 2);
    QCOMPARE(shown.distance, 17000.0);
    QCOMPARE(shown.elevationGain, 200.0);
    QCOMPARE(shown.duration, qint64(2400));
    // 1800 s at 200 W and 600 s at 150 W.
    QCOMPARE(shown.work, 360.0 + 90.0);
    QCOMPARE(shown.rides,
        (QList<QueueSummaryRide> {{1012, QStringLiteral("Col"), false}, {1013, QStringLiteral("Lake"), false}}));
    // The builder was emptied as the queue ended, before the summary.
    QCOMPARE(rig.builderCountAtSummary, 0);
    QCOMPARE(rig.window->queueBuilder()->count(), 0);

    QTRY_COMPARE(bodies.size(), 2);
    // The requests go out together and may arrive in either order.
    std::sort(bodies.begin(), bodies.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QStringLiteral("rideID")).toInt() < b.value(QStringLiteral("rideID")).toInt();
    });
    const int rider = rig.state->apiClient()->riderId();
    QTRY_COMPARE(hearts.size(), 1);
    QCOMPARE(hearts.first(), (QJsonObject {{QStringLiteral("rideID"), 1013}, {QStringLiteral("userID"), rider},
                                 {QStringLiteral("favoriteFlag"), 1}}));
    QVERIFY(rig.state->rideManager()->findWebRide(1013).isFavorite());
    QCOMPARE(bodies[0],
        (QJsonObject {{QStringLiteral("rideID"), 1012}, {QStringLiteral("userID"), rider}, {QStringLiteral("rideRating"), 4}}));
    QCOMPARE(bodies[1],
        (QJsonObject {{QStringLiteral("rideID"), 1013}, {QStringLiteral("userID"), rider}, {QStringLiteral("rideRating"), 2}}));
    QTRY_VERIFY(rig.logs.contains(QtWarningMsg, rideCategory, QStringLiteral("Queue rating: ride 1013 2 stars NOT saved -- 500")));
    QVERIFY(rig.logs.contains(QtInfoMsg, rideCategory, QStringLiteral("Queue rating: ride 1012 rated 4")));
    for (const auto& entry : rig.logs.entries())
        QVERIFY2(!entry.message.contains(QLatin1String(velorin::test::AccountFixture::apiKey)), qPrintable(entry.message));
}

void MainWindowQueueTest::ratingsGoOnlyForTheRiderWhoRode_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("the rider stays") << "nothing";
    QTest::newRow("the rider signs out") << "sign-out";
    QTest::newRow("another rider signs in") << "switch";
}

// The summary waits for the rider in a loop of its own, through which the account can change:
// the stars go out for the rider who rode, and for nobody else, under no one else's id.
void MainWindowQueueTest::ratingsGoOnlyForTheRiderWhoRode()
{
    QFETCH(QString, meanwhile);
    QueueRig rig;
    rig.signInWithIntervalsIcu();
    const int rider = rig.state->apiClient()->riderId();
    QList<QJsonObject> bodies;
    rig.api.route("POST", QStringLiteral("/api/user/rating/save"), [&bodies](const HttpRequestRecord& request) {
        bodies.append(QJsonDocument::fromJson(request.body).object());
        return HttpReply::withStatus(200);
    });
    rig.ratingsGiven = {{1012, 4}};
    rig.whileSummaryShows = [&rig, &meanwhile] {
        if (meanwhile == QLatin1String("sign-out"))
            rig.state->accountHandler()->logout();
        else if (meanwhile == QLatin1String("switch"))
            rig.signIn(velorin::services::FullUserProfile(
                velorin::services::ApiUserProfile(8, QStringLiteral("Next"), {}, true, false, {}, 1, 200, 999, false, 0,
                                                  false),
                velorin::services::SavedUserProfile(QStringLiteral("next@example.org"), QStringLiteral("sub-8"), {}, {},
                                                    {})));
    };
    rig.start(QStringLiteral("a b"));
    emit rig.context()->segmentTotals(12000.0, 150.0, 1800, 200);
    emit rig.context()->segmentRide(1012, QStringLiteral("Col"), true);
    rig.endSegment();
    rig.endSegment();
    QVERIFY(!rig.context());
    QCOMPARE(rig.summaries.size(), 1);

    if (meanwhile == QLatin1String("nothing")) {
        QTRY_COMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value(QStringLiteral("userID")).toInt(), rider);
        return;
    }
    rig.clock.advanceMs(1000);
    QTest::qWait(200);
    QVERIFY(bodies.isEmpty());
    QVERIFY(rig.api.requests("POST", QStringLiteral("/api/user/rating/save")).isEmpty());
}

void MainWindowQueueTest::queueWithoutTotalsShowsNoSummary()
{
    QueueRig rig;
    rig.ratingsGiven = {{1012, 4}};
    rig.start(QStringLiteral("a b c"));
    emit rig.context()->segmentRide(1012, QStringLiteral("Col"), true);
    // Discarded and the queue ended: no figures.
    rig.rideAndStop(3);
    QVERIFY(!rig.context());
    QCOMPARE(rig.started.size(), 1);
    QVERIFY(rig.summaries.isEmpty());
    rig.clock.advanceMs(1000);
    QCoreApplication::processEvents();
    QVERIFY(rig.api.requests("POST", QStringLiteral("/api/user/rating/save")).isEmpty());
    QCOMPARE(rig.root()->property("normalPage").toInt(), 0);
}

void MainWindowQueueTest::figuresAddUpForTheNextSegment()
{
    QueueRig rig;
    rig.start(QStringLiteral("a b c"));
    velorin::model::QueueFigures first;
    first.distanceTravelled = 2900.0;
    first.elevationGain = 30.0;
    first.durationMs = 600000;
    first.distanceToGo = 6000.0;
    first.elevationToGo = 60.0;
    emit rig.context()->segmentFigures(first);
    rig.endSegment();
    velorin::model::QueueFigures second = first;
    second.distanceTravelled = 3000.0;
    second.elevationGain = 25.0;
    second.distanceToGo = 3000.0;
    emit rig.context()->segmentFigures(second);
    rig.endSegment();

    // The third segment starts with the sums of the first two; what is left of the queue
    // is its own, not a sum.
    velorin::model::ActivityMetrics* metrics = rig.context()->activityMetrics();
    QVERIFY(metrics);
    QCOMPARE(metrics->queueDistanceTravelled(), 5900.0);
    QCOMPARE(metrics->queueElevationGain(), 55.0);
}

void MainWindowQueueTest::refusedSegmentEndsTheQueue()
{
    QueueRig rig;
    rig.start(QStringLiteral("a b c"));
    emit rig.context()->segmentTotals(3000.0, 30.0, 600, 180);
    // The second segment finds no sensors and refuses to start.
    velorin::sensor::removeSensorConfigurationGroup(QStringLiteral("Trainer"));
    rig.endSegment();
    QVERIFY(!rig.context());
    QCOMPARE(rig.started, QStringList {QStringLiteral("a")});
    QVERIFY(rig.boxTitles().contains(QStringLiteral("No sensors configured")));
    QCOMPARE(rig.summaries.size(), 1);
    QCOMPARE(rig.summaries.first().segments, 1);
    QCOMPARE(rig.root()->property("normalPage").toInt(), 0);
    QCOMPARE(rig.root()->property("rideActive").toBool(), false);
}

void MainWindowQueueTest::startDuringTheQuestionIsDropped()
{
    QueueRig rig;
    bool nested = false;
    rig.answer = [&rig, &nested](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        // The rider presses Start again while the first question is open.
        if (!nested) {
            nested = true;
            rig.start(QStringLiteral("x-y"));
        }
        return box.title == QStringLiteral("Rides that join up") ? std::optional<int>(int(QMessageBox::Yes))
                                                                  : std::nullopt;
    };
    rig.start(QStringLiteral("a-b"));
    QCOMPARE(rig.started, QStringList {QStringLiteral("x")});
    QCOMPARE(rig.rideLog(QStringLiteral("Queue start")).size(), 1);
    QVERIFY(rig.context());
}

void MainWindowQueueTest::queueThatCannotStartLeavesNothingOpen()
{
    // Without a sensor configuration no segment can be ridden.
    velorin::test::RideRig rig;
    velorin::sensor::removeSensorConfigurationGroup(QStringLiteral("Trainer"));
    rig.openWindow();
    QCoreApplication::processEvents();
    velorin::test::LogCapture logs;
    velorin::dadozarev::QueueBuilderBackend* builder = rig.window->queueBuilder();
    for (const RideQueueEntry& entry : queueOf(QStringLiteral("a b")))
        builder->addRide(entry.rlv);
    builder->startQueue();
    QVERIFY(!rig.window->rideContext());
    // The queue that never rode is over: a later one is heard, not refused as if one ran.
    for (const RideQueueEntry& entry : queueOf(QStringLiteral("c d")))
        builder->addRide(entry.rlv);
    builder->startQueue();
    QVERIFY(!rig.window->rideContext());
    int starts = 0;
    for (const auto& entry : logs.matching(QtInfoMsg, rideCategory, QStringLiteral("Queue start")))
        starts += entry.message.isEmpty() ? 0 : 1;
    QCOMPARE(starts, 2);
    QCOMPARE(rig.root()->property("rideActive").toBool(), false);
}


void MainWindowQueueTest::aQuitRightAfterTheLastSegmentLosesNothing()
{
    QueueRig rig;
    rig.signInWithIntervalsIcu();
    HttpReply accepted = HttpReply::withStatus(201);
    accepted.held = true;
    const QString uploads = QString::fromLatin1(QueueRig::intervalsIcuUploads);
    rig.api.route("POST", uploads, accepted);
    rig.answerMergeWith(QMessageBox::Yes);
    rig.start({{leg(QStringLiteral("a"), home, true), Course::named(QStringLiteral("a"), legLength)},
        {leg(QStringLiteral("b"), home, true), Course::named(QStringLiteral("b"), legLength)}});
    // A few seconds each, so the ride ends within the join's 50 m of the next one's start.
    rig.rideAndStop(1, 3, 150);
    rig.rideAndStop(2, 3, 150);
    QVERIFY(!rig.context());

    // The quit comes while the last segment is saved and the merged upload still runs.
    QEvent quit(QEvent::Quit);
    QVERIFY(QCoreApplication::sendEvent(qApp, &quit));
    QTRY_COMPARE(rig.api.heldReplyCount(), 1);
    QVERIFY(rig.logs.contains(QtInfoMsg, QStringLiteral("velorinox.gui"),
        QStringLiteral("MainWindow: a ride is still being saved -- the quit waits for it")));
    rig.api.releaseHeldReplies();
    QCOMPARE(QueueRig::runUntilQuit(), 0);
    // The summary came as the saves ended.
    QCOMPARE(rig.summaries.size(), 1);
    QVERIFY(rig.logs.contains(QtInfoMsg, utilCategory,
        QStringLiteral("Queue merge: \"Intervals.icu\" accepted the merged activity; 1 segment(s) marked MERGED")));

    // The next start has nothing left to send: the two segments went out once, as one.
    rig.api.route("POST", uploads, HttpReply::withStatus(201));
    QVERIFY(rig.startAgain());
    velorin::ride::ActivityDatabase* database = rig.state->activityDatabase();
    QCOMPARE(database->activityUploadStatusForTarget(1, UploadTarget::INTERVALS_ICU), UploadStatus::OK);
    QVERIFY(!rig.state->uploadManager()->hasUnfinishedUploads());
    QCOMPARE(rig.api.requests("POST", uploads).size(), 1);
}

namespace {

// The item of that object name in the tree under the item, visible or not.
QQuickItem* itemNamed(QQuickItem* under, const QString& name)
{
    QList<QQuickItem*> pending{under};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// A click of the rider's mouse in the middle of the item.
void clickOn(QQuickItem* item)
{
    QVERIFY(item && item->window());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

void MainWindowQueueTest::thePaneStartsTheQueueAndItsSummaryRatesTheRide()
{
    QueueRig rig(true);
    rig.signInWithIntervalsIcu();
    QList<QJsonObject> bodies;
    rig.api.route("POST", QStringLiteral("/api/user/rating/save"), [&bodies](const HttpRequestRecord& request) {
        bodies.append(QJsonDocument::fromJson(request.body).object());
        return HttpReply::withStatus(200);
    });
    // The rides page in Build a Queue mode shows the queue pane on the program's queue.
    QObject* root = rig.root();
    root->setProperty("normalPage", 0);
    auto* page = root->findChild<QQuickItem*>(QStringLiteral("catalogPage"));
    QVERIFY(page);
    page->setProperty("buildQueueMode", true);
    QQuickItem* pane = itemNamed(page, QStringLiteral("queueBuilder"));
    QVERIFY(pane && pane->isVisible());
    QCOMPARE(pane->property("q").value<QObject*>(), static_cast<QObject*>(rig.window->queueBuilder()));
    for (const RideQueueEntry& entry : queueOf(QStringLiteral("a b")))
        rig.window->queueBuilder()->addRide(entry.rlv);
    QQuickItem* start = itemNamed(pane, QStringLiteral("startButton"));
    QVERIFY(start);
    QTRY_VERIFY(start->isEnabled());
    QCOMPARE(itemNamed(pane, QStringLiteral("queueList"))->property("count").toInt(), 2);

    // Start Queue rides the first ride.
    QVERIFY(QMetaObject::invokeMethod(start, "clicked"));
    QVERIFY(rig.context());
    QCOMPARE(rig.started, QStringList{QStringLiteral("a")});
    emit rig.context()->segmentTotals(3000.0, 30.0, 600, 180);
    emit rig.context()->segmentRide(1013, QStringLiteral("Lake"), true);
    rig.endSegment();
    QCOMPARE(rig.started.size(), 2);

    // The second one's end opens the summary: the rider gives the ride three stars and closes it.
    bool starsShown = false;
    bool doneHadFocus = false;
    velorin::test::RiderScript rider;
    const auto firstRow = [] {
        QQuickView* view = velorin::test::openQuickWindow(QStringLiteral("Queue complete"));
        QQuickItem* list = view ? itemNamed(view->rootObject(), QStringLiteral("rateList")) : nullptr;
        QQuickItem* row = nullptr;
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
        return row;
    };
    // The rider acts once the window shows its rows where they stand.
    rider.then([&firstRow] {
        QQuickView* view = velorin::test::openQuickWindow(QStringLiteral("Queue complete"));
        QQuickItem* row = firstRow();
        return view && view->isExposed() && row && row->width() > 0 && row->mapToScene(QPointF()).y() > 0;
    });
    // Activated as a window manager does it, Done holds the keyboard's focus.
    rider.atWindow(QStringLiteral("Queue complete"), [](QQuickView* view) { view->requestActivate(); });
    rider.then([&] {
        QQuickView* view = velorin::test::openQuickWindow(QStringLiteral("Queue complete"));
        if (!view || !view->isActive())
            return false;
        doneHadFocus = itemNamed(view->rootObject(), QStringLiteral("doneButton"))->hasActiveFocus();
        clickOn(itemNamed(firstRow(), QStringLiteral("star2")));
        return true;
    });
    // The rows are made again from each list the backend hands out.
    rider.atWindow(QStringLiteral("Queue complete"), [&](QQuickView* view) {
        starsShown = itemNamed(itemNamed(firstRow(), QStringLiteral("star2")), QStringLiteral("starGlyph"))
                         ->property("text").toString() == QStringLiteral("\u2605");
        clickOn(itemNamed(view->rootObject(), QStringLiteral("doneButton")));
    });
    emit rig.context()->segmentTotals(3000.0, 30.0, 600, 180);
    rig.endSegment();
    QVERIFY(!rider.timedOut());
    QVERIFY(rider.isDone());
    QVERIFY(starsShown);
    QVERIFY(doneHadFocus);
    QVERIFY(!velorin::test::openQuickWindow(QStringLiteral("Queue complete")));
    QTRY_COMPARE(bodies.size(), 1);
    QCOMPARE(bodies.first().value(QStringLiteral("rideID")).toInt(), 1013);
    QCOMPARE(bodies.first().value(QStringLiteral("rideRating")).toInt(), 3);
}

void MainWindowQueueTest::theSummarySaysSavedOnlyOfWhatWasSaved_data()
{
    QTest::addColumn<QString>("unwritable");  // the segments whose ride files cannot be written
    QTest::addColumn<QString>("refused");     // the ride history refuses the rides from this segment on
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("all saved") << "" << "" << QStringLiteral("2 rides completed — each saved separately.");
    const QString oneOfTwo = QStringLiteral("1 ride saved separately. 1 ride could not be saved.");
    QTest::newRow("the last not saved") << "b" << "" << oneOfTwo;
    QTest::newRow("the first not saved") << "a" << "" << oneOfTwo;
    QTest::newRow("none saved") << "ab" << "" << QStringLiteral("2 rides could not be saved.");
    // Its file is written, but without its row the ride is not in the history and no upload
    // of it can be retried: the save window tells it failed, and so does the summary.
    QTest::newRow("the last refused by the history") << "" << "b" << oneOfTwo;
}

// The summary opens as the queue ends, while its last segment's file is still being written:
// it tells as saved only the segments whose files were written.
void MainWindowQueueTest::theSummarySaysSavedOnlyOfWhatWasSaved()
{
    QFETCH(QString, unwritable);
    QFETCH(QString, refused);
    QFETCH(QString, subtitle);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("velorinox_en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&english);
    const auto speaksAgain = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    QueueRig rig(true);
    const QString rides = rig.settings().tcxSaveFolder();
    // A file where the rides folder should be: the ride's file cannot be written there.
    const QString blocked = rig.environment.writeFile(QStringLiteral("blocked"), "x") + QStringLiteral("/Rides");
    rig.start(QStringLiteral("a b"));

    QString shown;
    QString ridesTile;
    velorin::test::RiderScript rider;
    rider.atWindow(QStringLiteral("Queue complete"), [&](QQuickView* view) {
        shown = itemNamed(view->rootObject(), QStringLiteral("subtitle"))->property("text").toString();
        ridesTile = itemNamed(itemNamed(view->rootObject(), QStringLiteral("ridesTile")), QStringLiteral("tileValue"))
                        ->property("text")
                        .toString();
        view->close();
    });
    for (const QString& segment : {QStringLiteral("a"), QStringLiteral("b")}) {
        rig.settings().setTcxSaveFolder(unwritable.contains(segment) ? blocked : rides);
        if (segment == refused) {
            QSqlQuery history(QSqlDatabase::database(QString::fromLatin1(velorin::config::databaseConnectionName)));
            QVERIFY(history.exec(QStringLiteral("DROP TABLE activity")));
        }
        rig.rideAndStop(segment == QLatin1String("a") ? 1 : 2, 5, 200);
    }
    QVERIFY(!rig.context());
    QTRY_VERIFY_WITH_TIMEOUT(rider.isDone(), 20000);
    QVERIFY(!rider.timedOut());
    QCOMPARE(shown, subtitle);
    // Ridden they were, saved or not.
    QCOMPARE(ridesTile, QStringLiteral("2"));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.state->ridesBeingSaved(), 10000);
    QCOMPARE(QDir(rides).entryList({QStringLiteral("*.fit")}, QDir::Files).size(), 2 - int(unwritable.size()));
}

void MainWindowQueueTest::theSummaryWaitsForTheSavesAndForARideStartedMeanwhile_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("a queue ridden") << "queue";
    // The start's box waits for the rider in a loop of its own, through which the save ends,
    // and no ride comes whose end would bring the summary.
    QTest::newRow("a queue that finds no sensors") << "refused queue";
    QTest::newRow("a ride that finds no sensors") << "refused ride";
}

// The summary waits for the last segment's file; a ride the rider starts meanwhile keeps the
// screen, and the summary comes once that ride has ended or has failed to start. The next
// queue, told no totals, has no summary of its own.
void MainWindowQueueTest::theSummaryWaitsForTheSavesAndForARideStartedMeanwhile()
{
    QFETCH(QString, meanwhile);
    QueueRig rig;
    rig.start(QStringLiteral("a b"));
    rig.endSegment();
    const std::unique_ptr<velorin::util::RideSaver> saver = rig.state->createRideSaver();
    emit rig.context()->activitySaverCreated(saver.get());
    emit rig.context()->segmentTotals(3000.0, 30.0, 600, 180);
    rig.endSegment();
    QVERIFY(!rig.context());
    rig.clock.advanceMs(1000);
    QCoreApplication::processEvents();
    QVERIFY(rig.summaries.isEmpty());

    qsizetype shownDuringTheRide = -1;
    const auto saveEnds = [&rig, &saver, &shownDuringTheRide] {
        QVERIFY(rig.context());
        emit saver->localSaveFailed();
        QCoreApplication::processEvents();
        shownDuringTheRide = rig.summaries.size();
    };
    if (meanwhile.startsWith(QLatin1String("refused"))) {
        velorin::sensor::removeSensorConfigurationGroup(QStringLiteral("Trainer"));
        rig.answer = [saveEnds, previous = rig.answer](const MessageDialogs::OpenBox& box) {
            if (box.title == QStringLiteral("No sensors configured"))
                saveEnds();
            return previous(box);
        };
    }
    if (meanwhile == QLatin1String("refused ride")) {
        velorin::test::pressStart(*rig.window, QueueRig::localRide());
    } else {
        // The rider rides the next queue.
        rig.start(QStringLiteral("c d"));
    }
    if (meanwhile == QLatin1String("queue")) {
        saveEnds();
        rig.endSegment();
        rig.endSegment();
    }
    QVERIFY(!rig.context());
    QCOMPARE(shownDuringTheRide, 0);
    QCOMPARE(rig.summaries.size(), 1);
    QCOMPARE(rig.summaries.first().segments, 1);
    QCOMPARE(rig.summaries.first().unsaved, 1);
    if (meanwhile.startsWith(QLatin1String("refused")))
        QVERIFY(rig.boxTitles().contains(QStringLiteral("No sensors configured")));
}

void MainWindowQueueTest::anEndedQueueLeavesNoCopyToRestore()
{
    QueueRig rig;
    rig.start(QStringLiteral("a b c"));
    rig.rideAndStop(1, 5, 200);
    rig.rideAndStop(1, 5, 200);
    rig.rideAndStop(3, 5, 200);
    QVERIFY(!rig.context());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.state->ridesBeingSaved(), 10000);
    QCOMPARE(QDir(rig.settings().tcxSaveFolder()).entryList({QStringLiteral("*.fit")}, QDir::Files).size(), 2);

    QCOMPARE(rig.restoredAtNextStart(), QStringList {});
    QCOMPARE(QueueRig::autoSaveCopies(), QStringList {});
}

namespace {

void printLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Rides the first segment of a queue of three and saves it, then rides the second one
// until the process is killed.
int rideQueueUntilKilled()
{
    ChildProcess::disableCoreDumps();
    QueueRig rig;
    rig.start(QStringLiteral("a b c"));
    rig.rideAndStop(1, 5, 200);
    if (!QTest::qWaitFor([&rig] { return !rig.state->ridesBeingSaved(); }, 10000))
        return 3;
    rig.pedal(5);
    printLine("riding b");
    for (;;)
        rig.pedal(1);
}

} // namespace

void MainWindowQueueTest::aKillDuringASegmentRestoresThatSegmentAlone()
{
    velorin::test::TempEnvironment environment;
    ChildProcess ride(QStringLiteral("queue"));
    ride.setEnvironmentVariable(QString::fromLatin1(velorin::test::TempEnvironment::sharedRootVariable),
        environment.root());
    QVERIFY2(ride.start(), qPrintable(ride.description()));
    QCOMPARE(ride.readLine(), QByteArray("riding b"));
    QVERIFY2(ride.kill(SIGKILL), qPrintable(ride.description()));
    QVERIFY(ride.crashed());

    // The next start, on the folders the killed run left.
    ChildProcess start(QStringLiteral("restore"));
    start.setEnvironmentVariable(QString::fromLatin1(velorin::test::TempEnvironment::sharedRootVariable),
        environment.root());
    QVERIFY2(start.run(), qPrintable(start.description()));
    QCOMPARE(start.exitCode(), 0);
    const QList<QByteArray> restored = start.standardOutput().trimmed().split('\n');
    QCOMPARE(restored.size(), 2);
    QVERIFY2(restored[0].startsWith("restored Velorinox-b-"), restored[0].constData());
    QCOMPARE(restored[1], QByteArray("copies left 0"));
}

namespace {

// A fresh start of the program on the folders of the run before it: what it restores,
// and how many crash-safe copies it leaves.
int restoreAtStart()
{
    QueueRig rig;
    for (const QString& name : rig.restoredAtNextStart())
        printLine("restored " + name.toUtf8());
    printLine("copies left " + QByteArray::number(QueueRig::autoSaveCopies().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (const QString mode = ChildProcess::currentMode(); mode == QLatin1String("queue"))
        return rideQueueUntilKilled();
    else if (mode == QLatin1String("restore"))
        return restoreAtStart();
    MainWindowQueueTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowqueue.moc"
