/*
 * Runs whole ride saves against a fake HTTP server, scripted upload clients and an activity
 * database, then checks files, rows, signals and uploads. A save splits into jobs on the global
 * thread pool and a record sent to the maker's server; the uploads to the outside services need
 * the results of both. The tests force an order by blocking the pool or holding the server's
 * reply, and wait for signals in the event loop. init() builds rig, database, clients and
 * uploaders anew for each test, and cleanup() takes them down in reverse once the pool is idle.
 * Savers and signal spies are locals of the test, so they are gone before cleanup() runs.
 */
#include "core/usersimulationsettings.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/vlnxuploader.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/services/upload/uploadrig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

using velorin::network::ThirdPartyUploader;
using velorin::network::VlNxUploader;
using velorin::test::ActivityStore;
using velorin::test::HttpReply;
using velorin::test::recordedRide;
using velorin::test::ScriptedAnswer;
using velorin::test::ScriptedUploadClient;
using velorin::test::UploadRig;
using velorin::util::RideSaver;

// Saves run on the thread pool and talk to the fake services for real; on a loaded machine
// under the sanitizers they can take far longer than usual, and a wait ends as soon as its
// signal arrives.
constexpr int savingBound = 60000;

namespace {

// A fixed UTC start keeps the rides independent of the machine's clock and time zone. The test
// with two savers starts its second ride 3600 seconds later.
const QDateTime rideStart(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);
const QString metaDataPath = QStringLiteral("/api/user/ride/save");

// The maker's answer to a saved record. The id given here comes back later as
// velorinoxActivityId() of the summary and inside the paths of the requests that follow.
HttpReply savedWithId(int id)
{
    return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), id}}));
}

// Tests call this again after the save to look up the ride's row, so a ride saved under another
// name has to be looked up with that same name.
RealLifeVideo route(const QString& name = QStringLiteral("Col du Test"))
{
    RideInformation info(QStringLiteral("route.vlrt"), name, QString(), RideTypeWeb);
    // rideCompleted reports this id, and the completion test compares against 88.
    info.id = 88;
    return RealLifeVideo(info, {}, {}, {}, Profile(), {}, {}, {});
}

// The whole route over 300 m: the recorded ride below covers it.
RideStartModel startModel(int courseType, const QString& name = QStringLiteral("Col du Test"))
{
    // The course runs from 0 to 300 m whatever its type, so a test can change courseType alone and
    // see what the type decides.
    return RideStartModel(route(name), velorin::model::Course(31, QStringLiteral("Summit"), courseType, 0.0, 300.0, false),
                          {}, false, 0, false);
}

// A file that cannot be opened gives an empty array, just like an empty file. Callers therefore
// check for non-empty bytes before comparing them with what was uploaded.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the global pool's only thread busy, so the saver's jobs wait until release().
class PoolBlocker {
public:
    // The old thread limit is read in the initializer list, before the body lowers it, so that the
    // destructor can put it back.
    PoolBlocker()
        : m_maxThreads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        // This job holds the single thread by waiting on a semaphore that starts with no permits.
        // Jobs started afterwards queue behind it.
        QThreadPool::globalInstance()->start([this]() { m_gate.acquire(); });
    }
    // The order matters: waiting before the release would block forever, since the waiting job
    // needs the permit to end. The wait also protects m_gate, which that job uses through this,
    // and lets the jobs queued behind it finish before the limit goes back up.
    ~PoolBlocker()
    {
        release();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_maxThreads);
    }
    void release()
    {
        // The flag makes repeated calls harmless: the semaphore gets one permit for its one
        // waiting job, however often release() runs.
        if (!m_released)
            m_gate.release();
        m_released = true;
    }

private:
    QSemaphore m_gate;
    // The pool is shared by the whole process, so a limit left at 1 would carry over into the
    // following tests.
    int m_maxThreads;
    bool m_released = false;
};

// Construct it after the saver and before saveRide(): a spy records only what is emitted once it
// is connected, and rideCompleted is already expected when saveRide() returns. Declared after the
// saver, it is also destroyed first.
struct SaverWatch {
    explicit SaverWatch(RideSaver& saver)
        : finished(&saver, &RideSaver::finished), localSaved(&saver, &RideSaver::localSaveFinished),
          localFailed(&saver, &RideSaver::localSaveFailed), velorinFinished(&saver, &RideSaver::velorinUploadFinished),
          velorinProgress(&saver, &RideSaver::velorinUploadProgress),
          stravaFinished(&saver, &RideSaver::stravaUploadFinished),
          deferred(&saver, &RideSaver::thirdPartyUploadsDeferred), completed(&saver, &RideSaver::rideCompleted),
          stored(&saver, &RideSaver::activityStored)
    {
    }
    QSignalSpy finished;
    QSignalSpy localSaved;
    QSignalSpy localFailed;
    QSignalSpy velorinFinished;
    QSignalSpy velorinProgress;
    QSignalSpy stravaFinished;
    QSignalSpy deferred;
    QSignalSpy completed;
    QSignalSpy stored;
};

} // namespace

class RideSaverTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesAndUploadsInEitherOrder_data();
    void savesAndUploadsInEitherOrder();
    void tcxBesideFitOnRequest_data();
    void tcxBesideFitOnRequest();
    void servicesReceiveTheFileOnDisk();
    void deferredUploadsGoToTheMergedQueue();
    void stravaWithoutAccountCountsAsDone();
    void uploadsOfARiderWhoLeftDuringTheSaveStayPending_data();
    void uploadsOfARiderWhoLeftDuringTheSaveStayPending();
    void programEndAfterARiderSwitchKeepsTheRidesRows();
    void completedOnlyForAWholeRouteRiddenToTheEnd_data();
    void completedOnlyForAWholeRouteRiddenToTheEnd();
    void twoSaversKeepTheirOwnResults_data();
    void twoSaversKeepTheirOwnResults();
    void uncreatableFolderFailsTheLocalSaveOnly();
    void fitPathKeepsDots_data();
    void fitPathKeepsDots();
    void aVeryLongRouteNameIsSavedUnderItsStoredPath_data();
    void aVeryLongRouteNameIsSavedUnderItsStoredPath();

private:
    std::unique_ptr<RideSaver> makeSaver(bool includeWarmingUp = true,
                                         RideSaver::TcxEncoder encodeTcx = &RideSaver::activityToTcxBytes);
    void routeMaker(int serverId);

    // The uploaders and savers receive raw pointers to these objects, so this fixture owns them
    // all. The declaration order follows the dependencies: what is used stands above what uses it.
    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<ActivityStore> m_store;
    std::unique_ptr<ScriptedUploadClient> m_stravaClient;
    std::unique_ptr<ScriptedUploadClient> m_trainingPeaksClient;
    std::unique_ptr<ScriptedUploadClient> m_intervalsIcuClient;
    std::unique_ptr<ThirdPartyUploader> m_strava;
    std::unique_ptr<ThirdPartyUploader> m_trainingPeaks;
    std::unique_ptr<ThirdPartyUploader> m_intervalsIcu;
    std::unique_ptr<VlNxUploader> m_maker;
    // Unlike the pointers above, this object is not rebuilt by init(); one instance serves all
    // tests of the run.
    velorin::config::UserSimulationSettings m_riderSettings;
};

void RideSaverTest::init()
{
    m_rig = std::make_unique<UploadRig>();
    // The rider is signed in before any saver exists, so a save starts with an owner for the ride
    // unless the test changes that.
    m_rig->signIn(UploadRig::rider());
    // The rides folder lies below the rig's own root, which is also where the activity store
    // lives.
    m_rig->settings->setTcxSaveFolder(m_rig->environment.root() + QStringLiteral("/Rides"));
    m_store = std::make_unique<ActivityStore>(m_rig->environment.root());
    // The scripted clients get just a target and a clock. They know nothing of the rig's accounts,
    // so a test that changes the rider has to set their state by hand.
    m_stravaClient = std::make_unique<ScriptedUploadClient>(UploadTarget::STRAVA, m_rig->clock);
    m_trainingPeaksClient = std::make_unique<ScriptedUploadClient>(UploadTarget::TRAINING_PEAKS, m_rig->clock);
    m_intervalsIcuClient = std::make_unique<ScriptedUploadClient>(UploadTarget::INTERVALS_ICU, m_rig->clock);
    velorin::ride::ActivityDatabase* database = m_store->database.get();
    m_strava = std::make_unique<ThirdPartyUploader>(m_stravaClient.get(), database, nullptr, m_rig->clock);
    m_trainingPeaks = std::make_unique<ThirdPartyUploader>(m_trainingPeaksClient.get(), database, nullptr, m_rig->clock);
    m_intervalsIcu = std::make_unique<ThirdPartyUploader>(m_intervalsIcuClient.get(), database, nullptr, m_rig->clock);
    m_maker = std::make_unique<VlNxUploader>(database, m_rig->apiClient.get());
}

void RideSaverTest::cleanup()
{
    // Jobs still on the pool may use the database or the settings, so they must end before
    // anything below is destroyed.
    QThreadPool::globalInstance()->waitForDone();
    // Users go before what they use: the uploaders hold pointers to the clients and the database,
    // and the maker's uploader holds one to the rig's API client.
    m_maker.reset();
    m_intervalsIcu.reset();
    m_trainingPeaks.reset();
    m_strava.reset();
    m_intervalsIcuClient.reset();
    m_trainingPeaksClient.reset();
    m_stravaClient.reset();
    m_store.reset();
    m_rig.reset();
}

std::unique_ptr<RideSaver> RideSaverTest::makeSaver(bool includeWarmingUp, RideSaver::TcxEncoder encodeTcx)
{
    // The three outside uploaders are passed as Strava, TrainingPeaks, Intervals.icu. The first
    // and the last share a type with the middle one, so the compiler would not notice a swap.
    return std::make_unique<RideSaver>(m_rig->accounts.get(), m_store->database.get(), m_maker.get(), m_strava.get(),
                                       m_trainingPeaks.get(), m_intervalsIcu.get(), &m_riderSettings,
                                       includeWarmingUp, nullptr, encodeTcx);
}

// Scripts the maker's side of one successful save: the record, then the FIT file, then the
// statistics. The id answered to the first request is part of the paths of the other two, so with
// 4711 the file goes to /api/activity/4711/fit. Tests that need another answer to the record route
// its path again after this call.
void RideSaverTest::routeMaker(int serverId)
{
    m_rig->server.route("POST", metaDataPath, savedWithId(serverId));
    m_rig->server.route("POST", QStringLiteral("/api/activity/%1/fit").arg(serverId), HttpReply::withStatus(200));
    m_rig->server.route("GET", QStringLiteral("/api/user/activity/%1/stats").arg(serverId),
                        HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("averagePower"), 200}})));
}

void RideSaverTest::savesAndUploadsInEitherOrder_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("makerFails");
    // In this row the pool is blocked; in the two others the server holds its reply. No row
    // combines a failing record with a blocked pool.
    QTest::newRow("maker's record before the TCX job") << QStringLiteral("makerFirst") << false;
    QTest::newRow("TCX job before the maker's record") << QStringLiteral("tcxFirst") << false;
    QTest::newRow("maker's record failing after the TCX job") << QStringLiteral("tcxFirst") << true;
}

void RideSaverTest::savesAndUploadsInEitherOrder()
{
    QFETCH(QString, order);
    QFETCH(bool, makerFails);
    routeMaker(4711);
    // With the TCX job first, the first try of the record is held until the local save has begun.
    int tries = 0;
    // Replaces the record's answer set by routeMaker(); the paths for the file and the statistics
    // stay as they were.
    m_rig->server.route("POST", metaDataPath, [&](const velorin::test::HttpRequestRecord&) {
        HttpReply record = makerFails ? HttpReply::withStatus(500) : savedWithId(4711);
        // The counter moves only in the tcxFirst rows. The first try sees 0 and is held; a later
        // try sees 1 or more and is answered at once. That matters when the record fails, because
        // held replies are released just once below and a held retry would stay unanswered.
        record.held = order == QLatin1String("tcxFirst") && tries++ == 0;
        return record;
    });
    // Only the makerFirst row waits on this spy, to know that the record is through while the pool
    // is still blocked.
    QSignalSpy metaDataEnded(m_maker.get(), makerFails ? &VlNxUploader::metaDataUploadFailed
                                                       : &VlNxUploader::metaDataUploadFinished);

    auto saver = makeSaver();
    SaverWatch watch(*saver);
    const ActivityFile ride = recordedRide(rideStart, 4);
    {
        // The inner scope sets the blocker's lifetime: leaving it frees the pool and waits for the
        // queued jobs. In the tcxFirst rows the pointer stays null and the pool runs freely.
        std::unique_ptr<PoolBlocker> blocker;
        if (order == QLatin1String("makerFirst"))
            blocker = std::make_unique<PoolBlocker>();
        saver->saveRide(ride, startModel(velorin::model::Course::RoutePart), velorin::model::ActivityMetaData());
        if (blocker) {
            QTRY_COMPARE_WITH_TIMEOUT(metaDataEnded.size(), 1, savingBound);
            // The record is done but the file's bytes are not ready, so nothing may have gone to
            // Strava yet.
            QVERIFY(m_stravaClient->sentBytes.isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(watch.localSaved.size(), 1, savingBound);
            // The opposite case: the file is on disk but the maker has not answered. The uploads
            // wait for that answer because their summary is to carry the maker's id.
            QVERIFY(m_stravaClient->sentBytes.isEmpty());
            m_rig->server.releaseHeldReplies();
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);

    // The ride's row is announced once, with its id.
    const ActivitySummary summary = m_store->database->findActivitySummariesForRide(route()).back();
    QCOMPARE(watch.stored.size(), 1);
    QCOMPARE(watch.stored.first().first().toInt(), summary.id());
    const QString tcxPath = summary.activityFilePath();
    // The row stores the path with the TCX suffix even when only a FIT file is written; the FIT
    // path is derived from it.
    const QByteArray onDisk = fileBytes(RideSaver::fitPathFor(tcxPath));
    QVERIFY(!onDisk.isEmpty());
    // This test does not ask for a TCX file, so the stored path itself names no file.
    QVERIFY(!QFile::exists(tcxPath));
    for (ScriptedUploadClient* client : {m_stravaClient.get(), m_trainingPeaksClient.get(), m_intervalsIcuClient.get()}) {
        QCOMPARE(client->sentBytes.size(), 1);
        QVERIFY(client->sentBytes.first() == onDisk);
        // A failed record does not stop the outside uploads. They go out with id 0 in place of
        // 4711.
        QCOMPARE(client->sentSummaries.front().velorinoxActivityId(), makerFails ? 0 : 4711);
    }
    QCOMPARE(saver->velorinoxUploadSucceeded(), !makerFails);
    QCOMPARE(watch.velorinFinished.size(), makerFails ? 0 : 1);
    // The progress ends at 100 after a failure too, so a display bound to it does not stop
    // halfway.
    QCOMPARE(watch.velorinProgress.last().at(0).toInt(), 100);
    QVERIFY(saver->stravaUploadSucceeded());
    QVERIFY(saver->trainingPeaksUploadSucceeded());
    QVERIFY(saver->intervalsIcuUploadSucceeded());
    QVERIFY(!saver->hasNoSamples());
}

void RideSaverTest::tcxBesideFitOnRequest_data()
{
    QTest::addColumn<bool>("withTcx");
    // False swaps in an encoder that returns no bytes. Crossed with withTcx, this gives four rows,
    // and a TCX file is expected in just one of them.
    QTest::addColumn<bool>("tcxConverts");
    QTest::newRow("FIT only") << false << true;
    QTest::newRow("FIT and TCX") << true << true;
    // The TCX conversion failed or gave nothing: the uploads and the FIT file go on
    // without it, and no empty TCX file is written.
    QTest::newRow("FIT only, no TCX document") << false << false;
    QTest::newRow("FIT and TCX, no TCX document") << true << false;
}

void RideSaverTest::tcxBesideFitOnRequest()
{
    QFETCH(bool, withTcx);
    QFETCH(bool, tcxConverts);
    routeMaker(4711);
    m_rig->settings->setSaveTcxAlongsideFit(withTcx);
    // The plus turns the captureless lambda into a plain function pointer. Its empty result stands
    // for a conversion that gave no document.
    auto saver = tcxConverts ? makeSaver() : makeSaver(true, +[](const ActivityFile&) { return QByteArray(); });
    SaverWatch watch(*saver);
    saver->saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart),
                    velorin::model::ActivityMetaData());
    // The row can be read as soon as saveRide() returns, so the path is known before the wait
    // below for the save to finish.
    const QString tcxPath = m_store->database->findActivitySummariesForRide(route()).back().activityFilePath();
    // The local save is told done only once the TCX file it names is there.
    bool tcxThereWhenSaved = false;
    connect(saver.get(), &RideSaver::localSaveFinished, this, [&] { tcxThereWhenSaved = QFile::exists(tcxPath); });
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);
    // The checks below include that a file does not exist, which means something only once no job
    // can still write it.
    QThreadPool::globalInstance()->waitForDone();

    // The log names what was requested, not what came out: with TCX on and no document it still
    // says (+TCX), and a second message reports the missing file.
    QVERIFY(velorin::test::logCount(m_rig->logs, withTcx ? QStringLiteral("(+TCX)") : QStringLiteral("(FIT only)")) == 1);
    QCOMPARE(QFile::exists(tcxPath), withTcx && tcxConverts);
    QCOMPARE(velorin::test::logCount(m_rig->logs, QStringLiteral("No TCX document for this ride. TCX not saved")),
             withTcx && !tcxConverts ? 1 : 0);
    if (QFile::exists(tcxPath)) {
        const QByteArray tcx = fileBytes(tcxPath);
        QVERIFY(tcx.startsWith("<?xml"));
        QVERIFY(tcx.contains("<Trackpoint>"));
    }
    QCOMPARE(watch.localSaved.size(), 1);
    // The signal's argument tells whether a TCX file was written, not whether the save worked. It
    // is false in three of the four rows although the FIT file is saved in all of them.
    QCOMPARE(watch.localSaved.first().first().toBool(), withTcx && tcxConverts);
    QCOMPARE(tcxThereWhenSaved, withTcx && tcxConverts);
    const QByteArray onDisk = fileBytes(RideSaver::fitPathFor(tcxPath));
    QVERIFY(!onDisk.isEmpty());
    for (ScriptedUploadClient* client : {m_stravaClient.get(), m_trainingPeaksClient.get(), m_intervalsIcuClient.get()}) {
        // The uploads take the FIT bytes, so neither the TCX setting nor a failed conversion
        // changes what is sent.
        QCOMPARE(client->sentBytes.size(), 1);
        QVERIFY(client->sentBytes.first() == onDisk);
    }
}

// Through the real clients: what each service unpacks is the ride's FIT file byte for byte.
void RideSaverTest::servicesReceiveTheFileOnDisk()
{
    routeMaker(4711);
    velorin::test::FakeOAuthServer oauth(m_rig->server);
    velorin::test::signInToAllServices(*m_rig, oauth);
    // Declared before the uploaders, which keep raw pointers to these clients, and so destroyed
    // after them. Growing the vector moves the owning pointers, not the clients, so the raw
    // pointers stay valid.
    std::vector<std::unique_ptr<velorin::network::UploadClient>> clients;
    std::vector<std::unique_ptr<ThirdPartyUploader>> uploaders;
    // The order of this list fixes the indexes 0, 1 and 2 used for the saver's constructor below.
    // Another order would hand a service's uploader to the wrong role.
    for (UploadTarget target : {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS, UploadTarget::INTERVALS_ICU}) {
        m_rig->server.route("POST", velorin::test::uploadPathOf(target), HttpReply::withStatus(201));
        clients.push_back(velorin::test::serviceClient(*m_rig, oauth, target));
        uploaders.push_back(std::make_unique<ThirdPartyUploader>(clients.back().get(), m_store->database.get(),
                                                                 nullptr, m_rig->clock));
    }
    RideSaver saver(m_rig->accounts.get(), m_store->database.get(), m_maker.get(), uploaders[0].get(),
                    uploaders[1].get(), uploaders[2].get(), &m_riderSettings, true);
    SaverWatch watch(saver);
    saver.saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart),
                   velorin::model::ActivityMetaData());
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);

    const QString tcxPath = m_store->database->findActivitySummariesForRide(route()).back().activityFilePath();
    const QByteArray onDisk = fileBytes(RideSaver::fitPathFor(tcxPath));
    QVERIFY(!onDisk.isEmpty());
    for (UploadTarget target : {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS, UploadTarget::INTERVALS_ICU}) {
        const QList<velorin::test::HttpRequestRecord> requests =
            m_rig->server.requests("POST", velorin::test::uploadPathOf(target));
        // One request per service: a second one would mean the same ride was sent twice.
        QCOMPARE(requests.size(), 1);
        QVERIFY2(velorin::test::receivedFitBytes(requests.first()) == onDisk,
                 qPrintable(uploadTargetToString(target)));
    }
    QVERIFY(saver.stravaUploadSucceeded());
    QVERIFY(saver.trainingPeaksUploadSucceeded());
    QVERIFY(saver.intervalsIcuUploadSucceeded());
    // Jobs may still be running after finished, so the pool is emptied before the search for the
    // dummy credentials; otherwise late output could be missed.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(m_rig->leakedSecrets({velorin::test::dummyClientSecret, velorin::test::dummyRefreshToken,
                                  velorin::test::dummyAccessToken, velorin::test::dummyApiKey})
                .isEmpty());
}

void RideSaverTest::deferredUploadsGoToTheMergedQueue()
{
    routeMaker(4711);
    auto saver = makeSaver();
    // Set before saveRide(), so the choice is in place when the save reaches the uploads. The
    // saver then emits the summary instead of starting them itself.
    saver->setDeferThirdPartyUploads(true);
    SaverWatch watch(*saver);
    saver->saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart),
                    velorin::model::ActivityMetaData());
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);

    QCOMPARE(watch.deferred.size(), 1);
    const ActivitySummary summary = watch.deferred.first().at(0).value<ActivitySummary>();
    // The handover comes after the maker's answer, so whoever takes the summary already has the
    // id.
    QCOMPARE(summary.velorinoxActivityId(), 4711);
    QVERIFY(m_stravaClient->sentBytes.isEmpty());
    QVERIFY(m_trainingPeaksClient->sentBytes.isEmpty());
    QVERIFY(m_intervalsIcuClient->sentBytes.isEmpty());
    for (UploadTarget target : {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS, UploadTarget::INTERVALS_ICU})
        QCOMPARE(m_store->row(summary.id(), target).first, QStringLiteral("INITIAL"));
    QVERIFY(!saver->stravaUploadSucceeded());
}

void RideSaverTest::stravaWithoutAccountCountsAsDone()
{
    routeMaker(4711);
    // The change is made before the save, so the client has no account when the uploads start.
    m_stravaClient->configured = false;
    auto saver = makeSaver();
    SaverWatch watch(*saver);
    saver->saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart),
                    velorin::model::ActivityMetaData());
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);
    QCOMPARE(watch.stravaFinished.size(), 1);
    // The signal and the getter answer different questions: the signal says false since nothing
    // was uploaded, while the getter says true since nothing is left to do.
    QCOMPARE(watch.stravaFinished.first().at(0).toBool(), false);
    QVERIFY(saver->stravaUploadSucceeded());
    QVERIFY(m_stravaClient->sentBytes.isEmpty());
}

void RideSaverTest::uploadsOfARiderWhoLeftDuringTheSaveStayPending_data()
{
    // Names what happens to the sign-in between the local save and the maker's answer; the second
    // column tells whether the uploads may still go out.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("uploaded");
    QTest::newRow("the rider signs out") << "signOut" << false;
    QTest::newRow("another rider signs in") << "otherRider" << false;
    // A sign-in that completes late (after an offline start) or a token refresh.
    QTest::newRow("the rider's own sign-in completes") << "sameRider" << true;
}

// The outside services' credentials are those of whoever is signed in when the uploads
// start, after the maker's record: a ride must not go out under someone else's accounts.
void RideSaverTest::uploadsOfARiderWhoLeftDuringTheSaveStayPending()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, uploaded);
    routeMaker(4711);
    // Holding the record opens the gap in which the rider changes. The uploads cannot start before
    // it is released.
    m_rig->server.route("POST", metaDataPath, [](const velorin::test::HttpRequestRecord&) {
        HttpReply record = savedWithId(4711);
        record.held = true;
        return record;
    });
    // The other rider never connected TrainingPeaks; without a rider nothing is connected.
    if (meanwhile == QLatin1String("otherRider"))
        m_trainingPeaksClient->configured = false;
    if (meanwhile == QLatin1String("signOut")) {
        // The clients do not follow the rig's accounts, so they are given here the state that a
        // signed-out rider will leave them in.
        for (ScriptedUploadClient* client : {m_stravaClient.get(), m_trainingPeaksClient.get(), m_intervalsIcuClient.get()}) {
            client->configured = false;
            client->riderSignedIn = false;
        }
    }
    auto saver = makeSaver();
    SaverWatch watch(*saver);
    saver->saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart),
                    velorin::model::ActivityMetaData());
    // Both waits are needed: afterwards the file is saved and the record has reached the server,
    // so the maker's answer is all the uploads still wait for when the rider changes.
    QTRY_COMPARE_WITH_TIMEOUT(watch.localSaved.size(), 1, savingBound);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->server.requests("POST", metaDataPath).size(), 1, savingBound);
    if (meanwhile == QLatin1String("otherRider"))
        m_rig->signIn(UploadRig::rider({}, {}, {}, QStringLiteral("other@example.org")), 8);
    else if (meanwhile == QLatin1String("sameRider"))
        m_rig->signIn(UploadRig::rider(), 9);
    else
        m_rig->accounts->logout();
    // Released only after the account change, so the uploads are decided on with the new sign-in
    // state.
    m_rig->server.releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);

    const ActivitySummary summary = m_store->database->findActivitySummariesForRide(route()).back();
    // With another rider signed in, the Strava and Intervals.icu clients are still configured.
    // That nothing is sent there is due to the change of rider, not to a missing account.
    for (ScriptedUploadClient* client : {m_stravaClient.get(), m_trainingPeaksClient.get(), m_intervalsIcuClient.get()})
        QCOMPARE(client->sentBytes.size(), uploaded ? 1 : 0);
    // INITIAL with 0 means the row was left as created: the upload is neither failed nor dropped
    // and can still be made for the ride's own rider.
    for (UploadTarget target : {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS, UploadTarget::INTERVALS_ICU})
        QCOMPARE(m_store->row(summary.id(), target), qMakePair(uploaded ? QStringLiteral("OK") : QStringLiteral("INITIAL"), 0));
    QCOMPARE(saver->stravaUploadSucceeded(), uploaded);
}

// The program ends while the maker's record is on its way and another rider, who connected
// no service, is signed in: the ride's own rider keeps the pending rows for their uploads.
void RideSaverTest::programEndAfterARiderSwitchKeepsTheRidesRows()
{
    routeMaker(4711);
    m_rig->server.route("POST", metaDataPath, [](const velorin::test::HttpRequestRecord&) {
        HttpReply record = savedWithId(4711);
        record.held = true;
        return record;
    });
    auto saver = makeSaver();
    SaverWatch watch(*saver);
    saver->saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart),
                    velorin::model::ActivityMetaData());
    // The record has to be on its way before the rider changes; otherwise the test would not cover
    // a request in flight.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->server.requests("POST", metaDataPath).size(), 1, savingBound);
    m_rig->signIn(UploadRig::rider({}, {}, {}, QStringLiteral("other@example.org")), 8);
    // The services now look unconnected. Judged by the current rider the rows would seem
    // pointless, yet they belong to the rider who rode.
    for (ScriptedUploadClient* client : {m_stravaClient.get(), m_trainingPeaksClient.get(), m_intervalsIcuClient.get()})
        client->configured = false;

    // Called while the maker's reply is still held, so the outside uploads have not begun and all
    // three rows must survive as they are.
    saver->leaveUnsentUploadsToRetries();

    const ActivitySummary summary = m_store->database->findActivitySummariesForRide(route()).back();
    for (UploadTarget target : {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS, UploadTarget::INTERVALS_ICU})
        QCOMPARE(m_store->row(summary.id(), target), qMakePair(QStringLiteral("INITIAL"), 0));
    // Giving up the uploads does not cancel the local save, which still reports its end.
    QTRY_COMPARE_WITH_TIMEOUT(watch.localSaved.size(), 1, savingBound);
    // The maker's answer lets the saver end, and its request with it.
    m_rig->server.releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);
}

void RideSaverTest::completedOnlyForAWholeRouteRiddenToTheEnd_data()
{
    QTest::addColumn<int>("courseType");
    // By the route's set-up 4 samples cover the 300 m and 2 stop short of its end. The rows change
    // one condition at a time: enough distance on a whole route completes it, while either one
    // missing does not.
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("completed");
    QTest::newRow("whole route ridden to the end") << int(velorin::model::Course::WholeRoute) << 4 << true;
    QTest::newRow("whole route left early") << int(velorin::model::Course::WholeRoute) << 2 << false;
    QTest::newRow("part of a route ridden to its end") << int(velorin::model::Course::RoutePart) << 4 << false;
}

void RideSaverTest::completedOnlyForAWholeRouteRiddenToTheEnd()
{
    QFETCH(int, courseType);
    QFETCH(int, samples);
    QFETCH(bool, completed);
    routeMaker(4711);
    auto saver = makeSaver();
    SaverWatch watch(*saver);
    bool uploadStartedBefore = false;
    // Looks at the server at the moment of the signal. A request recorded by then would mean that
    // the upload had started before the ride was reported as completed.
    connect(saver.get(), &RideSaver::rideCompleted, this,
            [&]() { uploadStartedBefore = !m_rig->server.requests().isEmpty(); });
    saver->saveRide(recordedRide(rideStart, samples), startModel(courseType), velorin::model::ActivityMetaData());
    // Checked without a wait: the signal has to come from within saveRide(), before control
    // returns to the event loop.
    QCOMPARE(watch.completed.size(), completed ? 1 : 0);
    if (completed)
        QCOMPARE(watch.completed.first().at(0).toInt(), 88);
    QVERIFY(!uploadStartedBefore);
    // Lets the uploads end before the saver goes out of scope.
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);
}

void RideSaverTest::twoSaversKeepTheirOwnResults_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("both rides stored") << true;
    // Both summaries have id 0: only their files tell them apart.
    QTest::newRow("the database refused both rides") << false;
}

void RideSaverTest::twoSaversKeepTheirOwnResults()
{
    QFETCH(bool, stored);
    int saves = 0;
    m_rig->server.route("POST", metaDataPath, [&saves](const velorin::test::HttpRequestRecord&) {
        // The counter is raised before it is added, so the first ride gets 5001 and the second
        // 5002, the two ids routed below.
        return savedWithId(5000 + ++saves);
    });
    for (int id : {5001, 5002}) {
        m_rig->server.route("POST", QStringLiteral("/api/activity/%1/fit").arg(id), HttpReply::withStatus(200));
        m_rig->server.route("GET", QStringLiteral("/api/user/activity/%1/stats").arg(id),
                            HttpReply::json(QJsonDocument(QJsonObject{})));
    }
    if (!stored)
        QSqlQuery(m_store->manager->database()).exec(QStringLiteral("DROP TABLE activity"));
    // The second ride's Strava upload fails for good in this run.
    m_stravaClient->answers = {ScriptedAnswer::ok(), ScriptedAnswer::failure(), ScriptedAnswer::failure(),
                               ScriptedAnswer::failure()};
    auto first = makeSaver();
    // Both savers exist from the start and share the same uploaders, so the first one is still
    // listening while the second ride is uploaded.
    auto second = makeSaver();
    SaverWatch firstWatch(*first);
    SaverWatch secondWatch(*second);
    QSignalSpy firstStravaProgress(first.get(), &RideSaver::stravaUploadProgress);
    first->saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart),
                    velorin::model::ActivityMetaData());
    QTRY_COMPARE_WITH_TIMEOUT(firstWatch.finished.size(), 1, savingBound);
    // An hour later and under another name, so that the two rides are stored in different files.
    second->saveRide(recordedRide(rideStart.addSecs(3600), 4),
                     startModel(velorin::model::Course::RoutePart, QStringLiteral("Col du Second")),
                     velorin::model::ActivityMetaData());
    QTRY_COMPARE_WITH_TIMEOUT(secondWatch.finished.size(), 1, savingBound);

    // Confirms the set-up: with the table dropped the id really is 0.
    QCOMPARE(m_stravaClient->sentSummaries.front().id() != 0, stored);
    QVERIFY(first->stravaUploadSucceeded());
    QVERIFY(!second->stravaUploadSucceeded());
    // Counted again after the second ride has ended. A saver that took the other's signals for its
    // own would show 2 here, or a Strava failure above.
    QCOMPARE(firstWatch.finished.size(), 1);
    QCOMPARE(firstWatch.stravaFinished.size(), 1);
    QCOMPARE(firstWatch.localSaved.size(), 1);
    // Progress is shared: the first saver shows the second ride's Strava tries as well.
    QVERIFY(firstStravaProgress.size() > 2);
}

void RideSaverTest::uncreatableFolderFailsTheLocalSaveOnly()
{
    routeMaker(4711);
    // A file where the rides folder should be.
    const QString blocked = m_rig->environment.root() + QStringLiteral("/blocked");
    // A regular file cannot contain a folder, so creating blocked/Rides fails whatever rights the
    // test runs with.
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_rig->settings->setTcxSaveFolder(blocked + QStringLiteral("/Rides"));
    auto saver = makeSaver();
    SaverWatch watch(*saver);
    saver->saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart),
                    velorin::model::ActivityMetaData());
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);
    // The failure is reported through its own signal and localSaved stays silent, yet finished
    // still arrives, so a caller waiting for it is not left hanging.
    QCOMPARE(watch.localFailed.size(), 1);
    QCOMPARE(watch.localSaved.size(), 0);
    QCOMPARE(velorin::test::logCount(m_rig->logs, QStringLiteral("Unable to create rides folder. FIT cannot be saved")), 1);
    // The upload does not read the file back: its bytes are sent even though nothing could be
    // written.
    QCOMPARE(m_stravaClient->sentBytes.size(), 1);
    QVERIFY(saver->velorinoxUploadSucceeded());
}

void RideSaverTest::fitPathKeepsDots_data()
{
    QTest::addColumn<QString>("tcx");
    QTest::addColumn<QString>("fit");
    QTest::newRow("plain") << "/r/Col_du_Test_2026.tcx" << "/r/Col_du_Test_2026.fit";
    // Only the last suffix may change. Cutting at the first dot would turn this into /r/St.fit,
    // and other rides whose names start alike would share that file.
    QTest::newRow("dots in the name") << "/r/St.Moritz.v2_2026-05-02.tcx" << "/r/St.Moritz.v2_2026-05-02.fit";
}

void RideSaverTest::fitPathKeepsDots()
{
    QFETCH(QString, tcx);
    QFETCH(QString, fit);
    QCOMPARE(RideSaver::fitPathFor(tcx), fit);
}


void RideSaverTest::aVeryLongRouteNameIsSavedUnderItsStoredPath_data()
{
    QTest::addColumn<QString>("name");
    // Common file systems limit a file name to 255 bytes, so 300 is too long in both rows.
    QTest::newRow("300 bytes, Latin") << QString(300, QLatin1Char('a'));
    // These 150 characters take two bytes each in UTF-8, again 300 bytes. A limit counted in
    // characters would let them pass as 150.
    QTest::newRow("300 bytes, Cyrillic") << QString(150, QChar(0x0416));
}

void RideSaverTest::aVeryLongRouteNameIsSavedUnderItsStoredPath()
{
    QFETCH(QString, name);
    routeMaker(4711);
    // With both formats on, the stored TCX path and the FIT path derived from it are each checked
    // against a real file.
    m_rig->settings->setSaveTcxAlongsideFit(true);
    auto saver = makeSaver();
    SaverWatch watch(*saver);
    saver->saveRide(recordedRide(rideStart, 4), startModel(velorin::model::Course::RoutePart, name),
                    velorin::model::ActivityMetaData());
    QTRY_COMPARE_WITH_TIMEOUT(watch.finished.size(), 1, savingBound);
    QThreadPool::globalInstance()->waitForDone();

    QCOMPARE(watch.localSaved.size(), 1);
    const QString tcxPath = m_store->database->findActivitySummariesForRide(route(name)).back().activityFilePath();
    // The path comes from the database row. If the name were shortened only when writing, the row
    // would point to a file that does not exist.
    QVERIFY2(QFile::exists(RideSaver::fitPathFor(tcxPath)), qPrintable(tcxPath));
    QVERIFY2(QFile::exists(tcxPath), qPrintable(tcxPath));
}

// Provides an application object without a GUI, so no display is needed. The timed waits above
// rely on its event loop.
QTEST_GUILESS_MAIN(RideSaverTest)
#include "tst_ridesaver.moc"
