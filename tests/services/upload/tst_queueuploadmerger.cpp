/*
 * Runs the queue upload merger through whole queues and checks which activities reach the outside
 * services and what state the rows in the database end in. One half drives the merger directly
 * against scripted clients. The other half puts real savers, upload retries and HTTP fakes around
 * it. In both, a queue is armed with its runs, segments are marked in flight, and each save is
 * handed over with the arming it belongs to; the merger then joins neighbours and sends them under
 * the first segment's activity id. FIT encoding happens on the global thread pool, so a test has
 * to drain the pool and the event loop before it looks at what was sent.
 */
#include "core/usersimulationsettings.h"
#include "services/upload/mergecontiguousactivities.h"
#include "services/upload/queueuploadmerger.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/uploadmanager.h"
#include "services/upload/vlnxuploader.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/services/upload/uploadrig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThreadPool>

#include <algorithm>

using velorin::model::ActivitySample;
using velorin::network::ThirdPartyUploader;
using velorin::network::VlNxUploader;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::ScriptedUploadClient;
using velorin::test::UploaderRig;
using velorin::util::QueueUploadMerger;
using velorin::util::RideSaver;
using velorin::util::UploadManager;

using Gaps = std::vector<double>;
using Groups = std::vector<std::vector<int>>;
// QTest columns and QFETCH carry their values by meta type, so both vector types have to be
// declared before the data functions can use them.
Q_DECLARE_METATYPE(Gaps)
Q_DECLARE_METATYPE(Groups)

namespace {

// A fixed UTC start keeps the times independent of the machine's clock and time zone. Segment i
// starts i * 600 s later and lasts 240 s, so segment 0 ends at 07:34 and segment 1 starts at
// 07:40.
const QDateTime queueStart(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);
const QGeoCoordinate home(46.5, 6.6);
// Marks a segment recorded without any position.
constexpr double noPosition = -1.0;
// Saves run on the pool and talk to the fake services for real.
constexpr int savingBound = 60000;

// One queue segment of a kilometre ridden east, starting where it is placed.
ActivityFile segmentFile(int index, const QGeoCoordinate& from, bool withPosition = true,
                         const QDateTime& start = queueStart)
{
    ActivityFile file(QStringLiteral("segment %1").arg(index), {}, start.addSecs(index * 600), true);
    // Five samples give four steps of 250 m and 60 s: the last one lies at 1000 m and 240 s.
    // storeQueue counts on that 1000 m when it places the next segment.
    for (int i = 0; i <= 4; ++i) {
        ActivitySample sample = ActivitySample::atTime(i * 60000)
                                    .setType(ActivitySample::RIDING)
                                    .setDistanceTravelled(i * 250.0)
                                    .setPower(200);
        // Without a position the sample still has its distance and power, so the segment is a
        // normal ride whose place on the road can't be measured.
        if (withPosition)
            sample.setGeoPosition(GeoPosition(i * 250.0, 90.0, from.atDistanceAndAzimuth(i * 250.0, 90.0)));
        file.addSample(sample);
    }
    return file;
}

// The two vectors run in parallel: files[i] and summaries[i] are the same segment, and i is also
// the index given to the merger.
struct Queue {
    std::vector<ActivityFile> files;
    std::vector<ActivitySummary> summaries;
};

// The three outside services and their uploaders; intervals.icu is not connected, so it
// accepts from inside the upload call.
class MergerRig : public UploaderRig {
public:
    MergerRig()
        : stravaClient(UploadTarget::STRAVA, clock), trainingPeaksClient(UploadTarget::TRAINING_PEAKS, clock),
          intervalsClient(UploadTarget::INTERVALS_ICU, clock),
          strava(&stravaClient, database, nullptr, clock),
          trainingPeaks(&trainingPeaksClient, database, nullptr, clock),
          intervals(&intervalsClient, database, nullptr, clock),
          merger(&strava, &trainingPeaks, &intervals)
    {
        intervalsClient.configured = false;
    }

    // Segments one after another; gaps[i] is the distance between the end of segment i
    // and the start of segment i + 1 (noPosition: segment i + 1 has no position at all).
    Queue storeQueue(const Gaps& gaps, const QDateTime& ridden = queueStart)
    {
        Queue queue;
        QGeoCoordinate start = home;
        // One segment more than there are gaps, hence the <=. For gaps {10, 40} the three segments
        // start 0, 1010 and 2050 m east of home.
        for (std::size_t index = 0; index <= gaps.size(); ++index) {
            const bool withPosition = index == 0 || gaps[index - 1] != noPosition;
            const ActivityFile file = segmentFile(int(index), start, withPosition, ridden);
            queue.files.push_back(file);
            queue.summaries.push_back(storeActivity(file));
            // noPosition is a marker and must not enter the sum as -1 m, so 100 m stands in for
            // it. The last segment has no gap after it either; the start computed from its 100 m
            // is not used.
            const double gap = index < gaps.size() && gaps[index] != noPosition ? gaps[index] : 100.0;
            start = start.atDistanceAndAzimuth(1000.0 + gap, 90.0);
        }
        return queue;
    }

    // The saver's part: the outside rows pending, then the segment handed over.
    void save(const Queue& queue, int index) { saveFor(merger.arming(), queue, index); }

    // The same, for the arming the segment was deferred in.
    void saveFor(int arming, const Queue& queue, int index)
    {
        // Strava and TrainingPeaks get their pending rows before the merger hears of the segment,
        // because a flush may start inside onSegmentSaved. intervals.icu is left out here, so its
        // row for a carried segment stays empty.
        strava.deferToMergedQueue(queue.summaries[index]);
        trainingPeaks.deferToMergedQueue(queue.summaries[index]);
        merger.onSegmentSaved(arming, index, queue.summaries[index], QStringLiteral("description %1").arg(index),
                              queue.files[index]);
    }

    void settle()
    {
        // Draining once is not enough: a finished encoding is picked up by the event loop, and
        // handling it can put new work on the pool. Twenty alternating rounds let such chains run
        // out. Nothing here reports work that is still left; the checks after the call have to
        // show it.
        for (int turn = 0; turn < 20; ++turn) {
            QThreadPool::globalInstance()->waitForDone(5000);
            QCoreApplication::processEvents();
        }
    }

    // Sorted: uploads start as their FIT encodings finish on the pool, in any order.
    static std::vector<int> sentIds(const ScriptedUploadClient& client)
    {
        std::vector<int> ids;
        for (const ActivitySummary& summary : client.sentSummaries)
            ids.push_back(summary.id());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The order of these members matters. The uploaders take pointers to the clients and the
    // merger takes pointers to the uploaders, so each has to be built after what it points to and
    // destroyed before it.
    ScriptedUploadClient stravaClient;
    ScriptedUploadClient trainingPeaksClient;
    ScriptedUploadClient intervalsClient;
    ThirdPartyUploader strava;
    ThirdPartyUploader trainingPeaks;
    ThirdPartyUploader intervals;
    QueueUploadMerger merger;
};

const QString metaDataPath = QStringLiteral("/api/user/ride/save");

// A queue as the program wires it: the services are fakes on 127.0.0.1 behind the real
// clients; the savers and the merger share one set of uploaders and the retries have their
// own; every sign-in starts the retries, and each saver holds its ride at them while it works.
class WiredQueue {
public:
    WiredQueue()
    {
        using namespace velorin::test;
        signInToAllServices(rig, oauth);
        rig.settings->setTcxSaveFolder(rig.environment.root() + QStringLiteral("/Rides"));
        // Each saved ride gets a server id of its own, counting up from 5001, so two segments of
        // one queue never share one.
        rig.server.route("POST", metaDataPath, [this](const HttpRequestRecord&) {
            return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), m_nextServerId++}}));
        });
        // Answers the requests that have no route of their own: the two activity prefixes get an
        // empty JSON object, and the rest get 404.
        rig.server.setFallback([](const HttpRequestRecord& request) {
            if (request.path.startsWith(QLatin1String("/api/activity/"))
                || request.path.startsWith(QLatin1String("/api/user/activity/")))
                return HttpReply::json(QJsonDocument(QJsonObject{}));
            return HttpReply::withStatus(404);
        });
        velorin::ride::ActivityDatabase* database = store.database.get();
        for (const UploadTarget target : targets) {
            // Status and hold are read when a request arrives, not when the route is set up, so a
            // test can change stravaStatus or holdServices between two rides. The other two
            // services answer 201 throughout.
            rig.server.route("POST", uploadPathOf(target), [this, target](const HttpRequestRecord&) {
                HttpReply reply = HttpReply::withStatus(target == UploadTarget::STRAVA ? stravaStatus : 201);
                reply.held = holdServices;
                return reply;
            });
            // The loop follows targets, so position 0 is Strava, 1 TrainingPeaks and 2
            // intervals.icu in both clients and shared. The constructor calls below and ride()
            // pick them by that position.
            clients.push_back(serviceClient(rig, oauth, target));
            shared.push_back(std::make_unique<ThirdPartyUploader>(clients.back().get(), database, nullptr, rig.clock));
        }
        maker = std::make_unique<VlNxUploader>(database, rig.apiClient.get());
        // The retries get uploaders of their own but use the same clients, so their requests
        // arrive at the same routes as the merger's. That is how received() can notice an activity
        // sent by both.
        retries = std::make_unique<UploadManager>(
            database, std::make_unique<VlNxUploader>(database, rig.apiClient.get()),
            std::make_unique<ThirdPartyUploader>(clients[0].get(), database, nullptr, rig.clock),
            std::make_unique<ThirdPartyUploader>(clients[1].get(), database, nullptr, rig.clock),
            std::make_unique<ThirdPartyUploader>(clients[2].get(), database, nullptr, rig.clock));
        // The callback names the signed-in rider at the moment it is called. The line break keeps
        // the two parts apart: without it, "ab" with "c" and "a" with "bc" would give the same
        // name.
        merger = std::make_unique<QueueUploadMerger>(shared[0].get(), shared[1].get(), shared[2].get(), retries.get(),
                                                     nullptr, [this] {
                                                         const auto& saved = rig.accounts->userProfile().savedUserProfile();
                                                         return saved.email() + QLatin1Char('\n') + saved.subject();
                                                     });
        QObject::connect(rig.accounts.get(), &velorin::services::VelorinAccountHandler::userLoginCompleted,
                         retries.get(), &UploadManager::onUserAccountChanged);
    }

    ~WiredQueue()
    {
        // Pool jobs end first, while everything they may use still exists. The savers go next:
        // riderSettings is declared after them and would otherwise be destroyed before them,
        // although they hold a pointer to it. The merger goes before the retries because it was
        // given a pointer to them.
        QThreadPool::globalInstance()->waitForDone();
        savers.clear();
        merger.reset();
        retries.reset();
    }

    // A sign-in, or a token refresh, which the account handler reports alike.
    void signIn() { emit rig.accounts->userLoginCompleted(rig.accounts->userProfile()); }

    // The segment ridden and saved, its outside uploads deferred as the main window defers
    // them; its activity id.
    int ride(int index, const ActivityFile& file)
    {
        savers.push_back(std::make_unique<RideSaver>(rig.accounts.get(), store.database.get(), maker.get(),
                                                     shared[0].get(), shared[1].get(), shared[2].get(),
                                                     &riderSettings, true));
        RideSaver* saver = savers.back().get();
        // The hold and the in-flight mark are both set before saveRide, so a sign-in or the end of
        // the queue that falls into the save already finds the segment accounted for.
        retries->holdWhileSaving(saver);
        merger->markInFlight(index);
        saver->setDeferThirdPartyUploads(true);
        QueueUploadMerger* forward = merger.get();
        // The arming is captured when the ride starts, not when the report comes in. A save that
        // finishes after the merger was armed again therefore still carries its old number. Naming
        // the merger as context ends the connection when the merger is destroyed.
        QObject::connect(saver, &RideSaver::thirdPartyUploadsDeferred, forward,
                         [forward, index, arming = merger->arming()](const ActivitySummary& summary,
                                                                     const QString& description,
                                                                     const ActivityFile& activityFile) {
                             forward->onSegmentSaved(arming, index, summary, description, activityFile);
                         });
        // The spies have to listen before saveRide is called, or a signal emitted early would be
        // missed.
        QSignalSpy finished(saver, &RideSaver::finished);
        QSignalSpy stored(saver, &RideSaver::activityStored);
        RideInformation info(QStringLiteral("route.vlrt"), QStringLiteral("Col du Test"), QString(), RideTypeWeb);
        info.id = 88;
        const RealLifeVideo route(info, {}, {}, {}, Profile(), {}, {}, {});
        const RideStartModel start(route, velorin::model::Course(31, QStringLiteral("Summit"),
                                                                 velorin::model::Course::RoutePart, 0.0, 1000.0, false),
                                   {}, false, 0, false);
        saver->saveRide(file, start, velorin::model::ActivityMetaData());
        // On a timeout the QTRY macro leaves with a plain return, which a function returning int
        // does not allow. Inside the lambda it leaves only the lambda: the failure is recorded and
        // ride() goes on to its own return.
        [&]() { QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, savingBound); }();
        // 0 means that no activity was reported as stored.
        return stored.isEmpty() ? 0 : stored.first().first().toInt();
    }

    // Counts the POSTs on the service's upload path, no matter whether the merger's uploaders or
    // those of the retries sent them.
    int received(UploadTarget target) const
    {
        return int(rig.server.requests("POST", velorin::test::uploadPathOf(target)).size());
    }

    static constexpr UploadTarget targets[] = {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS,
                                               UploadTarget::INTERVALS_ICU};
    // The rig comes first because oauth uses its server and the store its folder; being first, it
    // is also destroyed last.
    velorin::test::UploadRig rig;
    velorin::test::FakeOAuthServer oauth{rig.server};
    velorin::test::ActivityStore store{rig.environment.root()};
    // While this is set, upload requests are received but their replies stay back until
    // releaseHeldReplies() is called.
    bool holdServices = false;
    int stravaStatus = 201;
    std::vector<std::unique_ptr<velorin::network::UploadClient>> clients;
    std::vector<std::unique_ptr<ThirdPartyUploader>> shared;
    std::unique_ptr<VlNxUploader> maker;
    std::unique_ptr<UploadManager> retries;
    std::unique_ptr<QueueUploadMerger> merger;
    std::vector<std::unique_ptr<RideSaver>> savers;
    velorin::config::UserSimulationSettings riderSettings;

private:
    int m_nextServerId = 5001;
};

} // namespace

// QTest calls init() and cleanup() around every test function and every data row, so no test sees
// rows, logs or an armed queue left by another.
class QueueUploadMergerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void candidatesComeFromRunsOfTwoOrMore();
    void runOfThreeGoesOutOnceAndIsMarkedMerged();
    void groupsFollowTheRoad_data();
    void groupsFollowTheRoad();
    void lateSegmentGoesInALaterFlush();
    void queueEndWaitsForTheSegmentInFlight();
    void busyUntilTheMergedUploadIsAnswered_data();
    void busyUntilTheMergedUploadIsAnswered();
    void joinedPairReachesEachServiceOnceThroughSignIns_data();
    void joinedPairReachesEachServiceOnceThroughSignIns();
    void segmentOfAnEarlierQueueStaysOutOfTheNext();
    void segmentsOfADroppedQueueGoToTheRetries();
    void aQueueOfARiderWhoLeftIsNotSentWithTheNextRidersAccounts();

private:
    std::unique_ptr<MergerRig> m_rig;
};

void QueueUploadMergerTest::init()
{
    m_rig = std::make_unique<MergerRig>();
}

void QueueUploadMergerTest::cleanup()
{
    // Encodings still running on the pool finish before the rig and its uploaders are destroyed.
    QThreadPool::globalInstance()->waitForDone();
    m_rig.reset();
}

void QueueUploadMergerTest::candidatesComeFromRunsOfTwoOrMore()
{
    m_rig->merger.arm({{0, 1}, {2}, {3, 4, 5}});

    for (const int index : {0, 1, 3, 4, 5})
        QVERIFY2(m_rig->merger.isMergeCandidate(index), qPrintable(QString::number(index)));
    // A run of one has nothing to be joined with, and index 6 is in no run at all; neither is a
    // candidate.
    QVERIFY(!m_rig->merger.isMergeCandidate(2));
    QVERIFY(!m_rig->merger.isMergeCandidate(6));
    QCOMPARE(m_rig->logCount(QStringLiteral("Queue merge: armed with runs [0,1] [2] [3,4,5]")), 1);
}

void QueueUploadMergerTest::runOfThreeGoesOutOnceAndIsMarkedMerged()
{
    const Queue queue = m_rig->storeQueue({10.0, 40.0});
    m_rig->merger.arm({{0, 1, 2}});
    for (const int index : {0, 1, 2})
        m_rig->merger.markInFlight(index);

    m_rig->save(queue, 0);
    m_rig->save(queue, 1);
    QVERIFY(m_rig->stravaClient.sentSummaries.empty());
    m_rig->save(queue, 2);

    // intervals.icu, not connected, accepted from inside the upload call.
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::INTERVALS_ICU), 0);
    // The pending count rises inside the save of the run's last segment, before any encoding has
    // finished, so it can be checked without settle().
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::STRAVA), 1);
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::TRAINING_PEAKS), 1);
    // A new queue before the services answered: the merged upload is still accepted.
    m_rig->merger.arm({{0, 1}});
    m_rig->settle();

    const int carrier = queue.summaries[0].id();
    // One upload for three segments, sent under the id of the first. That segment is the carrier
    // and also gives the description.
    QCOMPARE(m_rig->sentIds(m_rig->stravaClient), std::vector<int>{carrier});
    QCOMPARE(m_rig->sentIds(m_rig->trainingPeaksClient), std::vector<int>{carrier});
    QCOMPARE(m_rig->stravaClient.sentDescriptions, QStringList{QStringLiteral("description 0")});
    // Comparing the bytes with an encoding of the three merged files shows that the whole run was
    // sent and not just the carrier's own kilometre.
    QCOMPARE(m_rig->stravaClient.sentBytes.first(),
             ThirdPartyUploader::activityToFitBytes(velorin::util::mergeContiguousActivities(queue.files)));
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::STRAVA), 0);
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::TRAINING_PEAKS), 0);
    for (const UploadTarget target : {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS}) {
        QCOMPARE(m_rig->row(carrier, target).first, QStringLiteral("OK"));
        QCOMPARE(m_rig->row(queue.summaries[1].id(), target).first, QStringLiteral("MERGED"));
        QCOMPARE(m_rig->row(queue.summaries[2].id(), target).first, QStringLiteral("MERGED"));
    }
    // No row was ever made for intervals.icu, and its acceptance must not create one for a carried
    // segment.
    QCOMPARE(m_rig->row(queue.summaries[1].id(), UploadTarget::INTERVALS_ICU).first, QString());
    QCOMPARE(m_rig->logCount(QStringLiteral("Queue merge: uploading 3 segments as ONE activity named \"Col du Test\" "
                                            "(carrier activity %1)").arg(carrier)),
             1);
    QCOMPARE(m_rig->logCount(QStringLiteral("Queue merge: segments 0 and 1 are 10 m apart as ridden -- joined")), 1);
    // The count leaves out the carrier: three segments, of which two are carried.
    QCOMPARE(m_rig->logCount(QStringLiteral("Queue merge: \"Strava\" accepted the merged activity; 2 segment(s) "
                                            "marked MERGED")),
             1);
}

void QueueUploadMergerTest::groupsFollowTheRoad_data()
{
    QTest::addColumn<Gaps>("gaps");
    QTest::addColumn<int>("unsavedIndex");
    QTest::addColumn<Groups>("groups");

    QTest::newRow("gap at the limit joins") << Gaps{50.0} << -1 << Groups{{0, 1}};
    QTest::newRow("gap just beyond splits") << Gaps{50.5, 5.0} << -1 << Groups{{0}, {1, 2}};
    // gaps[1] takes the position from segment 2. That leaves two distances unknown, 1 to 2 and 2
    // to 3, so segment 3 stands alone as well, although it was placed 5 m further on.
    QTest::newRow("segment without position stands alone") << Gaps{5.0, noPosition, 5.0} << -1
                                                            << Groups{{0, 1}, {2}, {3}};
    QTest::newRow("segment that was never stored goes alone") << Gaps{5.0, 5.0} << 1 << Groups{{0}, {1}, {2}};
}

void QueueUploadMergerTest::groupsFollowTheRoad()
{
    QFETCH(Gaps, gaps);
    QFETCH(int, unsavedIndex);
    QFETCH(Groups, groups);
    Queue queue = m_rig->storeQueue(gaps);
    const QGeoCoordinate firstEnd = queue.files[0].allSamples().back().geoPosition().coordinate();
    const QGeoCoordinate secondStart = queue.files[1].allSamples().front().geoPosition().coordinate();
    // The limit rows differ by only half a metre, 50.0 against 50.5, so the road has to have the
    // stated gap to well below that before the grouping says anything.
    if (gaps[0] != noPosition)
        QVERIFY(qAbs(firstEnd.distanceTo(secondStart) - gaps[0]) < 1e-6);
    // Id 0 stands for a segment the database never took. It breaks the run on both sides, even
    // though its neighbours are 5 m away.
    if (unsavedIndex >= 0)
        queue.summaries[unsavedIndex] = queue.summaries[unsavedIndex].withId(0);
    std::vector<int> run;
    for (std::size_t index = 0; index < queue.files.size(); ++index)
        run.push_back(int(index));
    // The whole queue is armed as one run, so that any split comes from the road or the missing id
    // and not from the arming.
    m_rig->merger.arm({run});

    for (const int index : run)
        m_rig->save(queue, index);
    // Only groups of two or more wait as merged uploads. For {{0}, {1, 2}} that makes 1, while the
    // uploads sent are 2, one per group.
    int merged = 0;
    std::vector<int> carriers;
    for (const std::vector<int>& group : groups) {
        carriers.push_back(queue.summaries[group.front()].id());
        merged += group.size() > 1 ? 1 : 0;
    }
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::STRAVA), merged);
    m_rig->settle();
    // sentIds() returns sorted ids, and an unstored carrier with id 0 has to move to the front to
    // match.
    std::sort(carriers.begin(), carriers.end());

    QCOMPARE(m_rig->sentIds(m_rig->stravaClient), carriers);
    QCOMPARE(m_rig->sentIds(m_rig->trainingPeaksClient), carriers);
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::STRAVA), 0);
    for (const std::vector<int>& group : groups) {
        const int carrier = queue.summaries[group.front()].id();
        // An unstored segment is still uploaded, under id 0, but there is no activity whose row
        // could be checked.
        if (carrier > 0)
            QCOMPARE(m_rig->row(carrier, UploadTarget::STRAVA).first, QStringLiteral("OK"));
        for (std::size_t member = 1; member < group.size(); ++member)
            QCOMPARE(m_rig->row(queue.summaries[group[member]].id(), UploadTarget::STRAVA).first,
                     QStringLiteral("MERGED"));
    }
}

void QueueUploadMergerTest::lateSegmentGoesInALaterFlush()
{
    const Queue queue = m_rig->storeQueue({5.0, 5.0});
    m_rig->merger.arm({{0, 1, 2}});
    for (const int index : {0, 1, 2})
        m_rig->merger.markInFlight(index);

    m_rig->save(queue, 0);
    // Saving the last segment of the run starts the flush even though segment 1 is not there yet.
    // Segment 0 ends at 1000 m and segment 2 starts at 2010 m, so the gap is 1010 m.
    m_rig->save(queue, 2);
    // Segment 1 is still being saved: 0 and 2 lie a kilometre apart and go alone.
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::STRAVA), 0);
    m_rig->settle();
    const std::vector<int> alone{queue.summaries[0].id(), queue.summaries[2].id()};
    QCOMPARE(m_rig->sentIds(m_rig->stravaClient), alone);

    // The run's flush is over, so segment 1 is held when it comes in: the list of sent ids doesn't
    // change until the queue is reported finished.
    m_rig->save(queue, 1);
    m_rig->settle();
    QCOMPARE(m_rig->sentIds(m_rig->stravaClient), alone);
    m_rig->merger.onQueueFinished();
    m_rig->settle();

    QCOMPARE(m_rig->sentIds(m_rig->stravaClient),
             (std::vector<int>{queue.summaries[0].id(), queue.summaries[1].id(), queue.summaries[2].id()}));
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::STRAVA), 0);
}

void QueueUploadMergerTest::queueEndWaitsForTheSegmentInFlight()
{
    const Queue queue = m_rig->storeQueue({5.0, 5.0, 5.0});
    m_rig->merger.arm({{0, 1, 2, 3}});
    // The rider ends the queue during segment 2; segment 3 is never ridden.
    for (const int index : {0, 1, 2})
        m_rig->merger.markInFlight(index);
    m_rig->save(queue, 0);
    m_rig->save(queue, 1);
    m_rig->merger.onQueueFinished();
    m_rig->settle();
    QVERIFY(m_rig->stravaClient.sentSummaries.empty());

    m_rig->save(queue, 2);
    // The end was already reported, so this save completes the wait and flushes 0, 1 and 2
    // together without another call.
    QCOMPARE(m_rig->merger.pendingCount(UploadTarget::STRAVA), 1);
    m_rig->settle();

    QCOMPARE(m_rig->sentIds(m_rig->stravaClient), std::vector<int>{queue.summaries[0].id()});
    QCOMPARE(m_rig->row(queue.summaries[2].id(), UploadTarget::STRAVA).first, QStringLiteral("MERGED"));
}

void QueueUploadMergerTest::busyUntilTheMergedUploadIsAnswered_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Strava takes it") << QStringLiteral("taken");
    QTest::newRow("Strava refuses it") << QStringLiteral("refused");
    QTest::newRow("the program ends first") << QStringLiteral("quit");
}

void QueueUploadMergerTest::busyUntilTheMergedUploadIsAnswered()
{
    QFETCH(QString, ending);
    using velorin::test::ScriptedAnswer;
    const Queue queue = m_rig->storeQueue({5.0});
    const int carrier = queue.summaries[0].id();
    const int carried = queue.summaries[1].id();
    if (ending == QStringLiteral("refused"))
        m_rig->stravaClient.answers = {ScriptedAnswer::failure(), ScriptedAnswer::failure(), ScriptedAnswer::failure()};
    // Strava never answers, so its merged upload is still open when the program ends.
    if (ending == QStringLiteral("quit"))
        m_rig->stravaClient.answers = {ScriptedAnswer::noAnswer()};
    QSignalSpy settled(&m_rig->merger, &QueueUploadMerger::settled);
    m_rig->merger.arm({{0, 1}});
    // Arming alone is no reason to be busy; a held segment or an unanswered upload is.
    QVERIFY(!m_rig->merger.isBusy());
    m_rig->merger.markInFlight(0);
    m_rig->merger.markInFlight(1);
    m_rig->save(queue, 0);
    QVERIFY(m_rig->merger.isBusy());
    m_rig->save(queue, 1);
    QVERIFY(m_rig->merger.isBusy());
    QCOMPARE(settled.size(), 0);

    if (ending == QStringLiteral("quit")) {
        m_rig->merger.leaveHeldUploadsToRetries();
        QVERIFY(!m_rig->merger.isBusy());
        // Two uploads are open, Strava and TrainingPeaks; intervals.icu accepted inside the save
        // call. Both segments have left the held state because the merged upload took them.
        QCOMPARE(m_rig->logCount(QStringLiteral("Queue merge: the program ends with 0 segment(s) held, 0 still being "
                                                "saved and 2 upload(s) unanswered")),
                 1);
        // Both segments stay pending: the next start's retries send each on its own.
        QCOMPARE(m_rig->row(carrier, UploadTarget::STRAVA).first, QStringLiteral("INITIAL"));
        QCOMPARE(m_rig->row(carried, UploadTarget::STRAVA).first, QStringLiteral("INITIAL"));
        return;
    }
    m_rig->settle();
    QVERIFY(!m_rig->merger.isBusy());
    // settled comes once for the whole flush, not once per service or segment.
    QCOMPARE(settled.size(), 1);
    // The services are settled one by one: TrainingPeaks has its carried segment marked MERGED
    // even when Strava refuses.
    QCOMPARE(m_rig->row(carried, UploadTarget::TRAINING_PEAKS).first, QStringLiteral("MERGED"));
    if (ending == QStringLiteral("taken")) {
        QCOMPARE(m_rig->row(carrier, UploadTarget::STRAVA).first, QStringLiteral("OK"));
        QCOMPARE(m_rig->row(carried, UploadTarget::STRAVA).first, QStringLiteral("MERGED"));
    } else {
        // The failed attempt is counted on the carrier, whose id was sent, and not on the carried
        // segment. Both go back to INITIAL, so the retries can send each of them.
        QCOMPARE(m_rig->row(carrier, UploadTarget::STRAVA), qMakePair(QStringLiteral("INITIAL"), 1));
        QCOMPARE(m_rig->row(carried, UploadTarget::STRAVA), qMakePair(QStringLiteral("INITIAL"), 0));
        QCOMPARE(m_rig->logCount(QStringLiteral("Queue merge: \"Strava\" did not take the merged activity; its 2 "
                                                "segment(s) are left to the upload retries")),
                 1);
    }
}

void QueueUploadMergerTest::joinedPairReachesEachServiceOnceThroughSignIns_data()
{
    QTest::addColumn<bool>("stravaTakesIt");
    QTest::newRow("every service takes the merged activity") << true;
    // Then the retries send each segment to Strava on its own.
    QTest::newRow("Strava refuses it") << false;
}

// Sign-ins start the upload retries (a token refresh is one too): one while the queue is
// ridden, one while the merged activity waits for its answers, one after.
void QueueUploadMergerTest::joinedPairReachesEachServiceOnceThroughSignIns()
{
    QFETCH(bool, stravaTakesIt);
    m_rig.reset();
    WiredQueue queue;
    const ActivityFile first = segmentFile(0, home);
    // The first segment ends 1000 m east of home, so a start at 1010 m leaves a gap of 10 m and
    // the pair is joined.
    const ActivityFile second = segmentFile(1, home.atDistanceAndAzimuth(1010.0, 90.0));
    queue.merger->arm({{0, 1}});

    const int carrier = queue.ride(0, first);
    // Segment 0 is stored and pending but held by the merger. If the retries sent it now, the
    // services would get it a second time with the merged activity.
    queue.signIn();
    QTRY_VERIFY_WITH_TIMEOUT(!queue.retries->recoveryActive(), savingBound);
    queue.holdServices = true;
    queue.stravaStatus = stravaTakesIt ? 201 : 500;
    const int carried = queue.ride(1, second);
    // Three held replies mean that the merged activity has reached each service and none has
    // answered, which is the moment the second sign-in has to hit.
    QTRY_COMPARE_WITH_TIMEOUT(queue.rig.server.heldReplyCount(), 3, savingBound);
    queue.signIn();
    QTest::qWait(100);
    // The hold is lifted before the replies are released, so that later requests, such as retries
    // after a refusal, are answered at once.
    queue.holdServices = false;
    queue.rig.server.releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(!queue.merger->isBusy() && !queue.retries->recoveryActive(), savingBound);
    // Strava accepts again before the last sign-in, so a refused pair can still go out.
    queue.stravaStatus = 201;
    queue.signIn();
    QTRY_VERIFY_WITH_TIMEOUT(!queue.retries->recoveryActive(), savingBound);
    QTest::qWait(100);

    for (const UploadTarget target : WiredQueue::targets) {
        // A refused merged upload is followed by single ones, so neither the count of one nor
        // MERGED applies to Strava here.
        if (target == UploadTarget::STRAVA && !stravaTakesIt)
            continue;
        QVERIFY2(queue.received(target) == 1, qPrintable(QStringLiteral("%1 received %2 activities")
                                                             .arg(uploadTargetToString(target))
                                                             .arg(queue.received(target))));
        QCOMPARE(queue.store.row(carried, target).first, QStringLiteral("MERGED"));
    }
    if (!stravaTakesIt) {
        QCOMPARE(queue.store.row(carrier, UploadTarget::STRAVA).first, QStringLiteral("OK"));
        QCOMPARE(queue.store.row(carried, UploadTarget::STRAVA).first, QStringLiteral("OK"));
    }
}

// A segment's save reports only once the maker's service has answered, which can be after
// the next queue began.
void QueueUploadMergerTest::segmentOfAnEarlierQueueStaysOutOfTheNext()
{
    const Queue morning = m_rig->storeQueue({5.0});
    // Noon's queue starts five hours later, at 12:30, on the same road and with the same indices;
    // only the arming tells the two apart.
    const Queue noon = m_rig->storeQueue({5.0}, queueStart.addSecs(5 * 3600));
    m_rig->merger.arm({{0, 1}});
    const int morningArming = m_rig->merger.arming();
    m_rig->merger.markInFlight(0);
    m_rig->merger.markInFlight(1);
    m_rig->save(morning, 0);

    m_rig->merger.arm({{0, 1}});
    m_rig->merger.markInFlight(0);
    m_rig->merger.markInFlight(1);
    m_rig->save(noon, 0);
    // Index 1 is also in flight for noon. Taken by its index alone, the morning's segment would
    // complete noon's run with the wrong ride; the old arming number keeps it out.
    m_rig->saveFor(morningArming, morning, 1);
    m_rig->save(noon, 1);
    m_rig->settle();

    QCOMPARE(m_rig->sentIds(m_rig->stravaClient), std::vector<int>{noon.summaries[0].id()});
    QCOMPARE(m_rig->stravaClient.sentBytes.first(),
             ThirdPartyUploader::activityToFitBytes(velorin::util::mergeContiguousActivities(noon.files)));
    QCOMPARE(m_rig->row(noon.summaries[1].id(), UploadTarget::STRAVA).first, QStringLiteral("MERGED"));
    // The late segment goes to the retries on its own.
    QCOMPARE(m_rig->row(morning.summaries[1].id(), UploadTarget::STRAVA).first, QStringLiteral("INITIAL"));
}

// A new queue armed before the last one's run was complete: what was collected for it is
// no longer held, and the next sign-in sends it on its own.
void QueueUploadMergerTest::segmentsOfADroppedQueueGoToTheRetries()
{
    m_rig.reset();
    WiredQueue queue;
    queue.merger->arm({{0, 1}});
    const int dropped = queue.ride(0, segmentFile(0, home));
    // The same run is armed again. Segment 0 of the first arming must not count as segment 0 of
    // this one.
    queue.merger->arm({{0, 1}});
    queue.signIn();
    QTRY_VERIFY_WITH_TIMEOUT(!queue.retries->recoveryActive(), savingBound);

    for (const UploadTarget target : WiredQueue::targets) {
        // Exactly one: the merger sent nothing for the dropped queue, and the retries sent the
        // segment once.
        QCOMPARE(queue.received(target), 1);
        QCOMPARE(queue.store.row(dropped, target).first, QStringLiteral("OK"));
    }
}

// The merged upload goes out with the credentials of whoever is signed in at the flush:
// once the queue's rider has left, its segments wait for that rider's own sign-in.
void QueueUploadMergerTest::aQueueOfARiderWhoLeftIsNotSentWithTheNextRidersAccounts()
{
    WiredQueue queue;
    // The run has three segments and only two are ridden, so both are still held when the rider
    // changes. With {0, 1} the second save would already have sent them.
    queue.merger->arm({{0, 1, 2}});
    const int first = queue.ride(0, segmentFile(0, home));
    const int second = queue.ride(1, segmentFile(1, home.atDistanceAndAzimuth(1010.0, 90.0)));
    // Another rider, who connected none of the services.
    queue.rig.signIn(velorin::test::UploadRig::rider({}, {}, {}, QStringLiteral("other@example.org")), 8);
    queue.merger->onQueueFinished();
    // Nothing is expected to be sent, so there is no event to wait for; these rounds give a
    // wrongly started upload time to show up.
    for (int turn = 0; turn < 20; ++turn) {
        QThreadPool::globalInstance()->waitForDone(5000);
        QCoreApplication::processEvents();
    }

    for (const UploadTarget target : WiredQueue::targets) {
        QCOMPARE(queue.received(target), 0);
        for (const int activity : {first, second})
            QCOMPARE(queue.store.row(activity, target).first, QStringLiteral("INITIAL"));
    }
    // The segments are no longer held either: a queue that can't be sent must not keep the merger
    // busy.
    QVERIFY(!queue.merger->isBusy());
}

// No window is needed, but the event loop is: signals, timers and the local server run on the core
// application this macro sets up. The moc file is included because the test class is declared in
// this source file and not in a header.
QTEST_GUILESS_MAIN(QueueUploadMergerTest)
#include "tst_queueuploadmerger.moc"
