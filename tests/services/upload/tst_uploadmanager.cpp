/*
 * Tests how the upload manager recovers unfinished uploads, using its own uploaders, the real
 * service clients, a fake server and a real database. A test seeds rides and their upload rows,
 * builds the manager, starts a run through an account change or finishFailedUploads(), and waits
 * for uploadsFinished. It then judges the run by the server's request log, the rows, the log lines
 * and the signals. uploadOrder() tells rides apart by comparing the FIT bytes received with the
 * files on disk, so each seeded ride needs a file of its own content. The manager works on clients
 * and a database owned by the fixture and must be gone before them.
 */
#include "importer/fitfilewriter.h"
#include "importer/tcxfilereader.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/uploadmanager.h"
#include "services/upload/vlnxuploader.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/services/upload/uploadrig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>

#include <map>
#include <memory>

using velorin::network::ThirdPartyUploader;
using velorin::network::VlNxUploader;
using velorin::util::RideSaver;
using velorin::util::UploadManager;
using namespace velorin::test;

namespace {

// The first seeded ride starts here and each further one an hour later.
const QDateTime firstStart(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);
const QString metaDataPath = QStringLiteral("/api/user/ride/save");
// The maker's service numbers the activities it takes from here on.
constexpr int firstServerId = 5001;

// A file that cannot be opened gives the same empty result as an empty one, so callers check for
// empty bytes before they trust a match.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The service's name for a request of an upload, empty for any other request.
QString serviceOf(const HttpRequestRecord& request)
{
    // One upload to the maker takes two requests, the record first and the content second, and
    // each gets its own label. Token requests and the like fall through to the empty name.
    if (request.path == metaDataPath)
        return QStringLiteral("maker record");
    if (request.method == "POST" && request.path.startsWith(QLatin1String("/api/activity/")))
        return QStringLiteral("maker content");
    if (request.path == stravaUploadPath)
        return QStringLiteral("Strava");
    if (request.path == trainingPeaksUploadPath)
        return QStringLiteral("TrainingPeaks");
    if (request.path == intervalsIcuUploadPath)
        return QStringLiteral("Intervals.icu");
    return {};
}

// A ride along a line of latitude: every sample somewhere else, as when riding a route.
ActivityFile movingRide(const QDateTime& start, int samples)
{
    ActivityFile file = recordedRide(start, samples);
    // This is a copy: the new positions reach the file only through setSegments() below.
    std::vector<ActivitySegment> segments = file.segments();
    const QGeoCoordinate from(47.0, 8.0);
    for (ActivitySegment& segment : segments) {
        // Each position follows from the sample's distance: a sample at 100 m lies 100 m due east
        // (azimuth 90) of the starting point.
        for (velorin::model::ActivitySample& sample : segment.samples)
            sample.setGeoPosition(GeoPosition(sample.distanceTravelled(), 90.0,
                                              from.atDistanceAndAzimuth(sample.distanceTravelled(), 90.0)));
    }
    file.setSegments(std::move(segments));
    return file;
}

// A ride of three laps 10 s a sample: standing at its start, riding 800 m in 40 s, and
// standing at its end. With coordinates along a line of latitude, or none at all as on a
// route that has no track; a rider standing still covers no distance either way.
ActivityFile rideWithStops(const QDateTime& start, bool withCoordinates)
{
    ActivityFile file(QStringLiteral("ride"), QStringLiteral("Summit"), start, true);
    const QGeoCoordinate from(47.0, 8.0);
    // Takes seconds and metres, while atTime() is given milliseconds: second 30 becomes 30000.
    const auto add = [&](int second, double distance) {
        velorin::model::ActivitySample sample = velorin::model::ActivitySample::atTime(second * 1000);
        sample.setType(velorin::model::ActivitySample::RIDING).setDistanceTravelled(distance).setPower(180);
        if (withCoordinates)
            sample.setGeoPosition(GeoPosition(distance, 90.0, from.atDistanceAndAzimuth(distance, 90.0)));
        file.addSample(sample);
    };
    // First lap: samples at 0, 10 and 20 s, all at 0 m.
    for (int second = 0; second <= 20; second += 10)
        add(second, 0.0);
    // The new lap has to be opened before its first sample is added, or the sample at 30 s would
    // still belong to the standing lap.
    file.startNewSegment(ActivitySegment::LOCATION);
    // Second lap: 30 s gives (30 - 30) * 20 = 0 m and 70 s gives (70 - 30) * 20 = 800 m, so it
    // spans 40 s, the riding time expected by makerGetsTheRiddenPartOfAStoredRide().
    for (int second = 30; second <= 70; second += 10)
        add(second, (second - 30) * 20.0);
    file.startNewSegment(ActivitySegment::LOCATION);
    // Third lap: samples at 80, 90 and 100 s, all still at 800 m.
    for (int second = 80; second <= 100; second += 10)
        add(second, 800.0);
    return file;
}

// The FIT file of a ride as an earlier release wrote it: an older profile version in the
// header, the same ride. A fresh encoding of what it holds differs from it, so only the
// file itself can match what a service received.
QByteArray fromAnEarlierRelease(QByteArray fit)
{
    using velorin::importer::FitFileWriter;
    // The profile version takes bytes 2 and 3 of a FIT header, low byte first, so these two lines
    // write 0x082d.
    fit[2] = char(0x2d);
    fit[3] = char(0x08);
    // Stores a checksum low byte first: 0x1234 becomes 0x34 followed by 0x12.
    const auto putCrc = [&fit](qsizetype at, std::uint16_t crc) {
        fit[at] = char(crc & 0xff);
        fit[at + 1] = char(crc >> 8);
    };
    // The header's checksum covers its first 12 bytes and sits at 12 and 13. The file's checksum,
    // in the last two bytes, covers everything before it, the header's checksum included, so it
    // must be computed second.
    putCrc(12, FitFileWriter::crc16(fit, 0, 12));
    putCrc(fit.size() - 2, FitFileWriter::crc16(fit, 0, fit.size() - 2));
    return fit;
}

// The index picks the emission, one per run, and the signal's first argument holds the rides
// reported. The spy must already have recorded that many emissions.
std::vector<int> idsOf(const QSignalSpy& finished, int index = 0)
{
    std::vector<int> ids;
    for (const ActivitySummary& summary : finished.at(index).at(0).value<std::vector<ActivitySummary>>())
        ids.push_back(summary.id());
    return ids;
}

} // namespace

// The manager with its own uploaders over the real service clients, the services being
// fakes on 127.0.0.1, and a real activity database whose rides lie in the rides folder.
class UploadManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void retriesOneActivityAndTargetAtATime();
    void retrySendsTheStoredFile_data();
    void retrySendsTheStoredFile();
    void failedTargetLeavesTheActivityOutOfTheReport();
    void unreadableFileFailsWithoutAnAttempt_data();
    void unreadableFileFailsWithoutAnAttempt();
    void secondStartWhileActiveChangesNothing();
    void anActivityBeingSavedIsLeftToItsSaver();
    void nothingToRetry_data();
    void nothingToRetry();
    void givenUpUploadsAreReportedInTheirRun();
    void makerGetsTheRiddenPartOfAStoredRide_data();
    void makerGetsTheRiddenPartOfAStoredRide();
    void aRidersRideGoesNoFurtherOnceTheRiderLeft_data();
    void aRidersRideGoesNoFurtherOnceTheRiderLeft();

private:
    // Activities 1..count of the signed-in rider, each with its FIT file on disk.
    void seedActivities(int count, const QStringList& names = {});
    // The defaults describe an upload that is still open and has not failed yet.
    void seedRow(int activityId, UploadTarget target, const QString& status = QStringLiteral("INITIAL"),
                 int attempts = 0);
    void makeManager();
    void signInAndRetry();
    // The uploads the services saw, in order: service and, for the outside services, the
    // activity whose FIT file they received.
    QStringList uploadOrder() const;
    // Works only for rides entered in m_activities; map::at() throws for any other id.
    QString fitPath(int activityId) const;
    int uploadRequests() const;

    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<FakeOAuthServer> m_oauth;
    std::unique_ptr<ActivityStore> m_store;
    std::unique_ptr<velorin::network::UploadClient> m_stravaClient;
    std::unique_ptr<velorin::network::UploadClient> m_trainingPeaksClient;
    std::unique_ptr<velorin::network::UploadClient> m_intervalsIcuClient;
    // Declared after the clients and the store, so it is destroyed before them even without
    // cleanup().
    std::unique_ptr<UploadManager> m_manager;
    // Keyed by database id. uploadOrder() searches these rides for the owner of a received file.
    std::map<int, ActivitySummary> m_activities;
    int m_nextServerId = firstServerId;
};

void UploadManagerTest::init()
{
    m_rig = std::make_unique<UploadRig>();
    m_oauth = std::make_unique<FakeOAuthServer>(m_rig->server);
    signInToAllServices(*m_rig, *m_oauth);
    m_rig->settings->setTcxSaveFolder(m_rig->environment.root() + QStringLiteral("/Rides"));
    m_store = std::make_unique<ActivityStore>(m_rig->environment.root());

    m_nextServerId = firstServerId;
    // Numbers go out in order of arrival, 5001 to the first record and 5002 to the next, so a test
    // can check that the number sent was stored with the ride. The handler reads the fixture's
    // counter, which is set back above for each test.
    m_rig->server.route("POST", metaDataPath, [this](const HttpRequestRecord&) {
        return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), m_nextServerId++}}));
    });
    // Activity paths are matched by prefix and answered with an empty object. The 404 for the rest
    // makes an unplanned request show up as an error instead of passing for a success.
    m_rig->server.setFallback([](const HttpRequestRecord& request) {
        if (request.path.startsWith(QLatin1String("/api/activity/")) || request.path.startsWith(QLatin1String("/api/user/activity/")))
            return HttpReply::json(QJsonDocument(QJsonObject{}));
        return HttpReply::withStatus(404);
    });
    // By default every service accepts. A test that wants a fault or a held reply routes the same
    // path again before it starts the run.
    m_rig->server.route("POST", stravaUploadPath, HttpReply::withStatus(201));
    m_rig->server.route("POST", trainingPeaksUploadPath, HttpReply::withStatus(200));
    m_rig->server.route("POST", intervalsIcuUploadPath, HttpReply::withStatus(201));

    // Made after the sign-in, and kept in the fixture because the uploaders take plain pointers to
    // them.
    m_stravaClient = serviceClient(*m_rig, *m_oauth, UploadTarget::STRAVA);
    m_trainingPeaksClient = serviceClient(*m_rig, *m_oauth, UploadTarget::TRAINING_PEAKS);
    m_intervalsIcuClient = serviceClient(*m_rig, *m_oauth, UploadTarget::INTERVALS_ICU);
}

void UploadManagerTest::cleanup()
{
    // The manager goes first, as its uploaders still point to the clients and the database.
    m_manager.reset();
    // Lets work left in the global pool run out before the clients, the database and the rig are
    // taken down.
    QThreadPool::globalInstance()->waitForDone();
    m_intervalsIcuClient.reset();
    m_trainingPeaksClient.reset();
    m_stravaClient.reset();
    m_activities.clear();
    m_store.reset();
    m_oauth.reset();
    // Searched while the rig exists but checked after its reset, since a failing QVERIFY2 returns
    // at once.
    const QStringList leaked =
        m_rig->leakedSecrets({dummyClientSecret, dummyRefreshToken, dummyAccessToken, dummyApiKey});
    m_rig.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
}

// Meant for one call on a fresh database, as tests address rides by number. If names are given,
// there must be at least count of them.
void UploadManagerTest::seedActivities(int count, const QStringList& names)
{
    for (int i = 0; i < count; ++i) {
        // Start and length both depend on i, so no two files are alike: ride 1 has 4 samples from
        // 7:30, ride 9 has 12 samples from 15:30.
        const ActivityFile ride = movingRide(firstStart.addSecs(3600 * i), 4 + i);
        const ActivitySummary summary = names.isEmpty()
            ? m_store->storeActivity(ride)
            : m_store->storeActivity(ride, names.at(i), 100 + i);
        // Pins the ids to 1..count, on which the seeded rows and the expected orders rely.
        QCOMPARE(summary.id(), i + 1);
        // Written in the older form on purpose: were a retry to encode the ride anew, its bytes
        // would match no file and uploadOrder() would show a question mark.
        QVERIFY(RideSaver::writeFitFile(RideSaver::fitPathFor(summary.activityFilePath()),
                                        fromAnEarlierRelease(RideSaver::activityToFitBytes(ride))));
        m_activities[summary.id()] = summary;
    }
}

void UploadManagerTest::seedRow(int activityId, UploadTarget target, const QString& status, int attempts)
{
    // Writes the row directly, so that a test can start from any mix of status and attempts. A row
    // that clashes on a unique key is replaced instead of making the insert fail.
    QSqlQuery query(m_store->manager->database());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO activity_upload (activity_id, target, status, attempts)"
                                 " VALUES (?, ?, ?, ?)"));
    query.addBindValue(activityId);
    query.addBindValue(uploadTargetToString(target));
    query.addBindValue(status);
    query.addBindValue(attempts);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

// The manager takes ownership of the uploaders, while the database, the API client and the service
// clients stay with the fixture. The last argument looks up the user id afresh at each call, so a
// run can notice that the rider has changed or left.
void UploadManagerTest::makeManager()
{
    velorin::ride::ActivityDatabase* database = m_store->database.get();
    m_manager = std::make_unique<UploadManager>(
        database, std::make_unique<VlNxUploader>(database, m_rig->apiClient.get()),
        std::make_unique<ThirdPartyUploader>(m_stravaClient.get(), database, nullptr, m_rig->clock),
        std::make_unique<ThirdPartyUploader>(m_trainingPeaksClient.get(), database, nullptr, m_rig->clock),
        std::make_unique<ThirdPartyUploader>(m_intervalsIcuClient.get(), database, nullptr, m_rig->clock), nullptr,
        [accounts = m_rig->accounts.get()]() { return accounts->userProfile().userId(); });
}

// Passes on the profile now signed in, so after a change of account it starts a run for the new
// rider.
void UploadManagerTest::signInAndRetry()
{
    m_manager->onUserAccountChanged(m_rig->accounts->userProfile());
}

QString UploadManagerTest::fitPath(int activityId) const
{
    return RideSaver::fitPathFor(m_activities.at(activityId).activityFilePath());
}

QStringList UploadManagerTest::uploadOrder() const
{
    QStringList order;
    for (const HttpRequestRecord& request : m_rig->server.requests()) {
        const QString service = serviceOf(request);
        if (service.isEmpty())
            continue;
        // Maker requests are listed without a ride number, because only the outside services'
        // requests are matched against FIT files.
        if (service.startsWith(QLatin1String("maker"))) {
            order.append(service);
            continue;
        }
        const QByteArray sent = receivedFitBytes(request);
        // Stays a question mark if the bytes received equal no stored file, so that a changed or
        // newly encoded file fails the comparison of orders visibly.
        QString of = QStringLiteral("?");
        for (const auto& [id, summary] : m_activities) {
            // Without the check for emptiness, a request that carried no FIT file would match a
            // ride whose file is missing.
            if (!sent.isEmpty() && sent == fileBytes(fitPath(id)))
                of = QString::number(id);
        }
        order.append(service + QLatin1Char(' ') + of);
    }
    return order;
}

// Counts requests, not uploads: a ride sent to the maker adds 2, one sent to an outside service
// adds 1.
int UploadManagerTest::uploadRequests() const
{
    int count = 0;
    for (const HttpRequestRecord& request : m_rig->server.requests())
        count += serviceOf(request).isEmpty() ? 0 : 1;
    return count;
}

void UploadManagerTest::retriesOneActivityAndTargetAtATime()
{
    // More rides than rows: those without an open row must cause no request.
    seedActivities(9);
    seedRow(7, UploadTarget::VELORINOX);
    seedRow(7, UploadTarget::STRAVA);
    // Ended rows of either activity, and of others, are never taken up.
    seedRow(7, UploadTarget::TRAINING_PEAKS, QStringLiteral("FAIL"), 3);
    seedRow(3, UploadTarget::STRAVA, QStringLiteral("OK"));
    seedRow(5, UploadTarget::TRAINING_PEAKS, QStringLiteral("MERGED"));
    seedRow(8, UploadTarget::INTERVALS_ICU, QStringLiteral("FAIL"), 1);
    seedRow(9, UploadTarget::INTERVALS_ICU);
    makeManager();
    // Open rows in the database do not count by themselves; the answer turns true once a run has
    // started.
    QVERIFY(!m_manager->hasUnfinishedUploads());
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);
    QSignalSpy active(m_manager.get(), &UploadManager::recoveryActiveChanged);
    QSignalSpy givenUp(m_manager.get(), &UploadManager::uploadsGivenUp);

    signInAndRetry();
    // Checked with no wait after the start, so the manager has to announce the run before the call
    // returns.
    QCOMPARE(active.size(), 1);
    QVERIFY(m_manager->recoveryActive());
    QVERIFY(m_manager->hasUnfinishedUploads());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);

    // Ride 7 is finished with both of its targets before ride 9 begins, and the maker comes before
    // the outside services. The lone Strava entry also shows that the row already OK for ride 3
    // was left alone.
    QCOMPARE(uploadOrder(), (QStringList{QStringLiteral("maker record"), QStringLiteral("maker content"),
                                         QStringLiteral("Strava 7"), QStringLiteral("Intervals.icu 9")}));
    QCOMPARE(idsOf(finished), (std::vector<int>{7, 9}));
    // One change to active and one back, so there was exactly one run.
    QCOMPARE(active.size(), 2);
    QCOMPARE(active.at(1).at(0).toBool(), false);
    QVERIFY(!m_manager->recoveryActive());
    QVERIFY(givenUp.isEmpty());
    QCOMPARE(m_store->row(7, UploadTarget::VELORINOX).first, QStringLiteral("OK"));
    // The number from the maker's answer is stored with the ride; as the first record of this test
    // it is 5001.
    QCOMPARE(m_store->database->findById(7).velorinoxActivityId(), firstServerId);
    QCOMPARE(m_store->row(7, UploadTarget::STRAVA).first, QStringLiteral("OK"));
    QCOMPARE(m_store->row(7, UploadTarget::TRAINING_PEAKS).first, QStringLiteral("FAIL"));
    QCOMPARE(m_store->row(9, UploadTarget::INTERVALS_ICU).first, QStringLiteral("OK"));
    QVERIFY(!m_manager->hasUnfinishedUploads());
}

void UploadManagerTest::retrySendsTheStoredFile_data()
{
    QTest::addColumn<bool>("fitOnDisk");
    QTest::newRow("FIT file on disk") << true;
    QTest::newRow("only the TCX file") << false;
}

void UploadManagerTest::retrySendsTheStoredFile()
{
    QFETCH(bool, fitOnDisk);
    seedActivities(1);
    const ActivitySummary summary = m_activities.at(1);
    QByteArray expected = fileBytes(fitPath(1));
    if (fitOnDisk) {
        // Proves the premise of this row: the stored file is readable, with all 4 samples, and a
        // fresh encoding differs from it. Without that difference, the comparison at the end could
        // not tell a sent file from a new encoding.
        const ActivityFile onDisk = velorin::importer::readActivityFile(summary);
        QCOMPARE(onDisk.allSamples().size(), std::size_t(4));
        QVERIFY(ThirdPartyUploader::activityToFitBytes(onDisk) != expected);
    } else {
        // An older ride kept as TCX only: its samples are encoded anew.
        const ActivityFile ride = movingRide(firstStart, 4);
        QVERIFY(RideSaver::writeTcxFile(summary.activityFilePath(), RideSaver::activityToTcxBytes(ride)));
        // With the FIT file gone, the TCX file is the only source left for the ride.
        QVERIFY(QFile::remove(fitPath(1)));
        // Built from the TCX file as read back, not from the ride in memory, because the upload
        // has only that file to start from.
        expected = ThirdPartyUploader::activityToFitBytes(velorin::importer::readTcxActivity(summary));
        // Decoding the expected bytes shows that they hold the 4 samples, so the test cannot pass
        // on an empty ride.
        QCOMPARE(velorin::importer::fitActivityFromBytes(expected, {}, 0.0, {}, {}).allSamples().size(), std::size_t(4));
    }
    QVERIFY(!expected.isEmpty());
    for (UploadTarget target : {UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS, UploadTarget::INTERVALS_ICU})
        seedRow(1, target);
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);

    signInAndRetry();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);

    QCOMPARE(idsOf(finished), std::vector<int>{1});
    // All three services must get the same bytes, each in a single request.
    for (const QString& path : {stravaUploadPath, trainingPeaksUploadPath, intervalsIcuUploadPath}) {
        const QList<HttpRequestRecord> requests = m_rig->server.requests("POST", path);
        QCOMPARE(requests.size(), 1);
        QVERIFY2(receivedFitBytes(requests.first()) == expected, qPrintable(path));
    }
}

void UploadManagerTest::failedTargetLeavesTheActivityOutOfTheReport()
{
    seedActivities(9);
    seedRow(7, UploadTarget::VELORINOX);
    seedRow(7, UploadTarget::STRAVA);
    seedRow(9, UploadTarget::INTERVALS_ICU);
    // Takes the place of the accepting route from init(); the other services go on accepting.
    m_rig->server.route("POST", metaDataPath, HttpReply::withStatus(500));
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);

    signInAndRetry();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);

    // Three tries of the record in this run, and the activity is not taken up again although
    // its maker row is still unfinished.
    QCOMPARE(uploadOrder(), (QStringList{QStringLiteral("maker record"), QStringLiteral("maker record"),
                                         QStringLiteral("maker record"), QStringLiteral("Strava 7"),
                                         QStringLiteral("Intervals.icu 9")}));
    // Ride 7 is missing although Strava took it: a ride is reported only if all its uploads in the
    // run succeeded.
    QCOMPARE(idsOf(finished), std::vector<int>{9});
    // The three requests of the run count as one attempt.
    QCOMPARE(m_store->row(7, UploadTarget::VELORINOX), qMakePair(QStringLiteral("INITIAL"), 1));
    QCOMPARE(m_store->row(7, UploadTarget::STRAVA).first, QStringLiteral("OK"));
    QCOMPARE(logCount(m_rig->logs, QStringLiteral("Upload to Velorinox failed for activity 7 for ride \"Col du Test\" -- "
                                            "continuing with its other uploads and the next ride")),
             1);
    // Still true after the run, unlike in the test where all open uploads succeeded, because the
    // maker's row is open.
    QVERIFY(m_manager->hasUnfinishedUploads());
}

void UploadManagerTest::unreadableFileFailsWithoutAnAttempt_data()
{
    QTest::addColumn<QByteArray>("fitContent");
    // Empty content tells the test to write no file at all; the second row leaves a file that
    // exists but is no FIT file.
    QTest::newRow("no file at all") << QByteArray();
    QTest::newRow("a FIT file without samples") << QByteArray(64, 'x');
}

void UploadManagerTest::unreadableFileFailsWithoutAnAttempt()
{
    QFETCH(QByteArray, fitContent);
    seedActivities(2, {QStringLiteral("Col du Test"), QStringLiteral("Col bis")});
    QVERIFY(QFile::remove(fitPath(1)));
    if (!fitContent.isEmpty())
        QVERIFY(RideSaver::writeFitFile(fitPath(1), fitContent));
    // Two open rows for the unreadable ride and one for a good ride behind it, to show that the
    // run carries on past the failure.
    seedRow(1, UploadTarget::VELORINOX);
    seedRow(1, UploadTarget::STRAVA);
    seedRow(2, UploadTarget::STRAVA);
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);

    signInAndRetry();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);

    QCOMPARE(uploadOrder(), QStringList{QStringLiteral("Strava 2")});
    QCOMPARE(idsOf(finished), std::vector<int>{2});
    // The status goes straight to FAIL with 0 attempts: nothing was sent, and the row is not kept
    // open for another run.
    QCOMPARE(m_store->row(1, UploadTarget::VELORINOX), qMakePair(QStringLiteral("FAIL"), 0));
    QCOMPARE(m_store->row(1, UploadTarget::STRAVA), qMakePair(QStringLiteral("FAIL"), 0));
    // Logged once per open row of the ride, hence 2, while the failure line below names Strava and
    // appears once.
    QCOMPARE(logCount(m_rig->logs, QStringLiteral("Unable to upload activity [1, Col du Test]. File cannot be read.")), 2);
    QCOMPARE(logCount(m_rig->logs, QStringLiteral("Upload to Strava failed for activity 1")), 1);
}

void UploadManagerTest::secondStartWhileActiveChangesNothing()
{
    seedActivities(1);
    seedRow(1, UploadTarget::VELORINOX);
    // Holding the maker's answer stops the run halfway, so the starts below are sure to meet an
    // active one.
    m_rig->server.route("POST", metaDataPath, [this](const HttpRequestRecord&) {
        HttpReply reply = HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), m_nextServerId++}}));
        reply.held = true;
        return reply;
    });
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);
    QSignalSpy active(m_manager.get(), &UploadManager::recoveryActiveChanged);

    signInAndRetry();
    // Once the record request is in, the run is waiting for its answer.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->server.requests("POST", metaDataPath).size(), 1, 10000);
    // Tries both ways of starting a run; each is turned down with its own log line, which makes 2.
    m_manager->finishFailedUploads();
    signInAndRetry();
    QCOMPARE(logCount(m_rig->logs, QStringLiteral("Upload recovery already active.")), 2);
    QTest::qWait(50);
    m_rig->server.releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    // A start that had been queued instead of dropped would begin after the first run ended, and
    // this wait gives it time to show.
    QTest::qWait(50);

    QCOMPARE(m_rig->server.requests("POST", metaDataPath).size(), 1);
    QCOMPARE(uploadOrder(), (QStringList{QStringLiteral("maker record"), QStringLiteral("maker content")}));
    QCOMPARE(finished.size(), 1);
    // Two changes belong to one run; a second run would have made four.
    QCOMPARE(active.size(), 2);
    QCOMPARE(idsOf(finished), std::vector<int>{1});
}

// A sign-in while a ride is being saved (a token refresh during its uploads) leaves that
// ride to its saver: a retry beside it would send it twice.
void UploadManagerTest::anActivityBeingSavedIsLeftToItsSaver()
{
    seedActivities(2);
    seedRow(1, UploadTarget::VELORINOX);
    seedRow(2, UploadTarget::VELORINOX);
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);
    // Two savers of the first ride.
    m_manager->holdActivity(1);
    // Holds are counted, so the ride stays reserved until it has been released as often as it was
    // held.
    m_manager->holdActivity(1);

    signInAndRetry();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(idsOf(finished, 0), std::vector<int>{2});
    QCOMPARE(uploadOrder(), (QStringList{QStringLiteral("maker record"), QStringLiteral("maker content")}));

    // One of two holds is gone, so the next run must still pass the ride over.
    m_manager->releaseActivity(1);
    signInAndRetry();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    // A run that finds nothing it may take still reports its end, with an empty list.
    QVERIFY(idsOf(finished, 1).empty());
    // Still the record and content of ride 2; the second run added nothing.
    QCOMPARE(uploadRequests(), 2);

    // Once both savers are done the next sign-in takes it up.
    m_manager->releaseActivity(1);
    signInAndRetry();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 10000);
    QCOMPARE(idsOf(finished, 2), std::vector<int>{1});
    // The 2 requests for ride 2 plus 2 for ride 1, which is sent once despite the three sign-ins.
    QCOMPARE(uploadRequests(), 4);
    QCOMPARE(m_store->row(1, UploadTarget::VELORINOX).first, QStringLiteral("OK"));
}

void UploadManagerTest::nothingToRetry_data()
{
    QTest::addColumn<int>("accountId");
    QTest::addColumn<bool>("rowsFinished");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("reports");
    const QString nobody = QStringLiteral("No user logged in, not retrying uploads");
    // The -1 is a marker for the test itself: no account change is made, and the run is asked for
    // directly.
    QTest::newRow("nobody signed in yet") << -1 << false << nobody << 0;
    // An account with id 0 counts as nobody signed in, even though a profile is handed over.
    QTest::newRow("account 0") << 0 << false << nobody << 0;
    // With a rider signed in, an empty report is still sent, so whoever waits for the end of the
    // run is not left waiting.
    QTest::newRow("no unfinished rows") << 7 << true << QStringLiteral("No unfinished uploads") << 1;
}

void UploadManagerTest::nothingToRetry()
{
    QFETCH(int, accountId);
    QFETCH(bool, rowsFinished);
    QFETCH(QString, line);
    QFETCH(int, reports);
    seedActivities(1);
    seedRow(1, UploadTarget::STRAVA, rowsFinished ? QStringLiteral("OK") : QStringLiteral("INITIAL"));
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);
    QSignalSpy active(m_manager.get(), &UploadManager::recoveryActiveChanged);
    QSignalSpy failed(m_manager.get(), &UploadManager::uploadFailed);

    if (accountId == -1)
        m_manager->finishFailedUploads();
    else
        m_manager->onUserAccountChanged(velorin::services::FullUserProfile(
            velorin::services::ApiUserProfile(accountId, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1,
                                              false, 0, false),
            UploadRig::rider()));
    // Passes a failure on through uploadFailed without any run, which is why exactly one is
    // expected in all three rows.
    m_manager->setUploadFailed();
    QTest::qWait(50);

    QCOMPARE(logCount(m_rig->logs, line), 1);
    QCOMPARE(finished.size(), reports);
    if (reports > 0)
        QVERIFY(idsOf(finished).empty());
    // None of the three cases may show as an active recovery, not even briefly.
    QVERIFY(active.isEmpty());
    QCOMPARE(failed.size(), 1);
    QVERIFY(!m_manager->hasUnfinishedUploads());
    QCOMPARE(uploadRequests(), 0);
}

void UploadManagerTest::givenUpUploadsAreReportedInTheirRun()
{
    seedActivities(3, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Each at its third failed run; B's Strava upload is the run's last step.
    seedRow(1, UploadTarget::VELORINOX, QStringLiteral("INITIAL"), 2);
    seedRow(2, UploadTarget::STRAVA, QStringLiteral("INITIAL"), 2);
    // The routes refuse before the run starts, so the seeded uploads fail, Intervals.icu included
    // for the second run.
    m_rig->server.route("POST", metaDataPath, HttpReply::withStatus(500));
    m_rig->server.route("POST", stravaUploadPath, HttpReply::withStatus(500));
    m_rig->server.route("POST", intervalsIcuUploadPath, HttpReply::withStatus(500));
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);
    QSignalSpy givenUp(m_manager.get(), &UploadManager::uploadsGivenUp);

    signInAndRetry();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    // Both uploads given up are gathered in one signal for the run, not sent one by one.
    QCOMPARE(givenUp.size(), 1);
    QCOMPARE(givenUp.at(0).at(0).toStringList(), (QStringList{QStringLiteral("A (Velorinox)"), QStringLiteral("B (Strava)")}));
    QCOMPARE(givenUp.at(0).at(1).toBool(), true);
    QCOMPARE(givenUp.at(0).at(2).toBool(), true);
    // True because A's maker upload is among those given up; the second run, which gives up only
    // on Intervals.icu, has false here.
    QCOMPARE(givenUp.at(0).at(3).toBool(), true);
    QCOMPARE(logCount(m_rig->logs, QStringLiteral("Upload recovery gave up on 2 upload(s): \"A (Velorinox); B (Strava)\"")), 1);
    QVERIFY(idsOf(finished).empty());
    // The count was seeded as 2, and this run's failure makes it 3, at which point the row turns
    // from INITIAL to FAIL.
    QCOMPARE(m_store->row(1, UploadTarget::VELORINOX), qMakePair(QStringLiteral("FAIL"), 3));
    QCOMPARE(m_store->row(2, UploadTarget::STRAVA), qMakePair(QStringLiteral("FAIL"), 3));

    // The next run reports only its own: no maker upload given up there.
    seedRow(3, UploadTarget::INTERVALS_ICU, QStringLiteral("INITIAL"), 2);
    // Needs no new account change, as the rider from the first run is still signed in. Rides 1 and
    // 2 are now FAIL and are not tried again.
    m_manager->finishFailedUploads();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QCOMPARE(givenUp.size(), 2);
    QCOMPARE(givenUp.at(1).at(0).toStringList(), QStringList{QStringLiteral("C (Intervals.icu)")});
    QCOMPARE(givenUp.at(1).at(1).toBool(), true);
    QCOMPARE(givenUp.at(1).at(2).toBool(), true);
    QCOMPARE(givenUp.at(1).at(3).toBool(), false);
}

// The moc file holds the list of private slots that QTest runs, so the tests defined below it are
// run as well.
QTEST_GUILESS_MAIN(UploadManagerTest)
#include "tst_uploadmanager.moc"

void UploadManagerTest::makerGetsTheRiddenPartOfAStoredRide_data()
{
    QTest::addColumn<ActivityFile>("ride");
    QTest::addColumn<qint64>("ridingSeconds");
    // Read back from its file, a ride carries no phase: laps standing still at its ends are
    // its warm-up and cool-down.
    QTest::newRow("no coordinates, no stop") << recordedRide(firstStart, 8) << qint64(70);
    // The ride lasts 100 s in all, but only the lap from 30 to 70 s counts, with or without
    // coordinates.
    QTest::newRow("no coordinates, standing at both ends") << rideWithStops(firstStart, false) << qint64(40);
    QTest::newRow("coordinates, standing at both ends") << rideWithStops(firstStart, true) << qint64(40);
}

void UploadManagerTest::makerGetsTheRiddenPartOfAStoredRide()
{
    QFETCH(ActivityFile, ride);
    QFETCH(qint64, ridingSeconds);
    const ActivitySummary summary = m_store->storeActivity(ride);
    // fitPath() looks the ride up here, so the entry must be made before the file is written.
    m_activities[summary.id()] = summary;
    QVERIFY(RideSaver::writeFitFile(fitPath(summary.id()), RideSaver::activityToFitBytes(ride)));
    seedRow(summary.id(), UploadTarget::VELORINOX);
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);

    signInAndRetry();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);

    QCOMPARE(uploadOrder(), (QStringList{QStringLiteral("maker record"), QStringLiteral("maker content")}));
    const QJsonObject record = QJsonDocument::fromJson(m_rig->server.requests("POST", metaDataPath).first().body).object();
    // A missing field would read as 0 and fail against either expected time.
    QCOMPARE(record.value(QStringLiteral("rideTimeSec")).toInteger(), ridingSeconds);
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX).first, QStringLiteral("OK"));
    QCOMPARE(idsOf(finished), std::vector<int>{summary.id()});
}

void UploadManagerTest::aRidersRideGoesNoFurtherOnceTheRiderLeft_data()
{
    QTest::addColumn<bool>("anotherRiderSignsIn");
    QTest::newRow("another rider signs in") << true;
    QTest::newRow("the rider signs out") << false;
}

// The outside services' credentials are those of whoever is signed in when a request goes
// out, so a ride's later targets must not follow once its rider has gone.
void UploadManagerTest::aRidersRideGoesNoFurtherOnceTheRiderLeft()
{
    QFETCH(bool, anotherRiderSignsIn);
    seedActivities(1);
    // Strava comes first in a run, so holding its answer stops the run between the ride's two
    // targets.
    seedRow(1, UploadTarget::STRAVA);
    seedRow(1, UploadTarget::TRAINING_PEAKS);
    HttpReply heldStrava = HttpReply::withStatus(201);
    heldStrava.held = true;
    m_rig->server.route("POST", stravaUploadPath, heldStrava);
    makeManager();
    QSignalSpy finished(m_manager.get(), &UploadManager::uploadsFinished);

    signInAndRetry();
    // From here the Strava request is out and the one to TrainingPeaks is not, which is the moment
    // for the rider to go.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->server.heldReplyCount(), 1, 10000);
    if (anotherRiderSignsIn) {
        // The profile is replaced before the manager is told, so its user id lookup and the
        // profile passed on name the same new rider.
        m_rig->accounts->replaceUserProfile(velorin::services::FullUserProfile(
            velorin::services::ApiUserProfile(8, QStringLiteral("Other"), {}, true, false, {}, 1, 200, 1, false, 0,
                                              false),
            UploadRig::rider(dummyRefreshToken, dummyRefreshToken, dummyApiKey, QStringLiteral("other@example.org"))));
        m_manager->onUserAccountChanged(m_rig->accounts->userProfile());
    } else {
        // The manager gets no call on this branch; the user id lookup given in makeManager() lets
        // it see that the rider has gone.
        m_rig->accounts->logout();
    }
    m_rig->server.releaseHeldReplies();
    // An upload already with the service is still recorded as OK: the rider's leaving stops the
    // targets that would follow, not the one under way.
    QTRY_COMPARE_WITH_TIMEOUT(m_store->row(1, UploadTarget::STRAVA).first, QStringLiteral("OK"), 10000);
    // Gives an upload to TrainingPeaks time to appear before its absence is checked.
    QTest::qWait(200);

    QCOMPARE(m_rig->server.requests("POST", trainingPeaksUploadPath).size(), 0);
    // Left for the rider's own next sign-in.
    QCOMPARE(m_store->row(1, UploadTarget::TRAINING_PEAKS).first, QStringLiteral("INITIAL"));
    QVERIFY(!m_manager->recoveryActive());
    // The run ended, and the rider now signed in had a run of their own.
    QCOMPARE(finished.size(), anotherRiderSignsIn ? 2 : 1);
}
