/*
 * Runs the uploader against a test server and an activity store, and checks the requests sent, the
 * ride's upload row and the signals. An upload posts the ride's record first; the id in the answer
 * then names the paths for posting the file and fetching the statistics, which run side by side.
 * The row goes from INITIAL to PREPARED when the record is saved and to OK when the file is
 * accepted. A request gets up to three tries within a run, and the third failed run turns the row
 * to FAIL. Server, store and uploader are made anew before a test, which sets its routes, starts
 * the upload and waits for a closing signal.
 */
#include "services/upload/vlnxuploader.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/services/upload/uploadrig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>

using velorin::network::VlNxUploader;
using velorin::test::ActivityStore;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::recordedRide;
using velorin::test::UploadRig;

using Statuses = QList<int>;

namespace {

const QDateTime rideStart(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);
const QString metaDataPath = QStringLiteral("/api/user/ride/save");
// The id 4711 is part of this path and the next, so these routes are hit only when the uploader
// uses the id from the record's answer or from the summary.
const QString fitPath = QStringLiteral("/api/activity/4711/fit");
const QString statsPath = QStringLiteral("/api/user/activity/4711/stats");

HttpReply savedWithId(int id)
{
    return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), id}}));
}

// Answers with the statuses in turn, then with the last one.
velorin::test::HttpHandler inTurn(const Statuses& statuses, std::function<HttpReply()> success, int* count)
{
    // The counter belongs to the caller and is written through the pointer, so it has to live as
    // long as requests can arrive.
    return [statuses, success, count](const HttpRequestRecord&) {
        // With {500, 503, 200} the index runs 0, 1, 2 and then stays at 2; with {500} it is 0 for
        // every call. The list must not be empty, since the index would then be -1.
        const int status = statuses.at(qMin(int(*count), int(statuses.size()) - 1));
        ++*count;
        return status == 200 ? success() : HttpReply::withStatus(status);
    };
}

// Holds the first answer until released and gives the later ones at once.
velorin::test::HttpHandler firstHeld(HttpReply reply, bool hold)
{
    // Kept behind a shared pointer because a handler can be copied: the copies must count the same
    // answers, or each could hold a first one of its own.
    auto answered = std::make_shared<int>(0);
    return [reply, hold, answered](const HttpRequestRecord&) {
        HttpReply answer = reply;
        // With hold set, the first call reads 0 and is held, and later calls read 1, 2 and so on
        // and are not. Without hold the && stops before the counter, and nothing is held.
        answer.held = hold && (*answered)++ == 0;
        return answer;
    };
}

// Records the uploader's signals from its construction on. It has to be made before uploadActivity
// is called, because a ride that does not qualify gets its signals inside that very call.
struct Watch {
    explicit Watch(VlNxUploader& uploader)
        : metaDataFinished(&uploader, &VlNxUploader::metaDataUploadFinished),
          metaDataFailed(&uploader, &VlNxUploader::metaDataUploadFailed),
          finished(&uploader, &VlNxUploader::activityUploadFinished),
          failed(&uploader, &VlNxUploader::activityUploadFailed),
          givenUp(&uploader, &VlNxUploader::activityUploadGivenUp),
          progress(&uploader, &VlNxUploader::uploadProgress)
    {
    }

    QSignalSpy metaDataFinished;
    QSignalSpy metaDataFailed;
    QSignalSpy finished;
    QSignalSpy failed;
    QSignalSpy givenUp;
    QSignalSpy progress;
};

// A recorded emission is a list of arguments, and the summary comes first in the signals read this
// way. The index is not checked, so a caller first makes sure that the signal has arrived.
ActivitySummary summaryAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<ActivitySummary>();
}

// The client's running transfer to that path, or null.
QNetworkReply* runningTransfer(const QObject& apiClient, const QString& path)
{
    // The search is recursive, so it also reaches replies that are children of an access manager
    // below the client.
    for (QNetworkReply* transfer : apiClient.findChildren<QNetworkReply*>()) {
        // A finished reply stays in the object tree until it is deleted, so the path alone could
        // pick one that is already over.
        if (transfer->isRunning() && transfer->url().path() == path)
            return transfer;
    }
    return nullptr;
}

} // namespace

class VlNxUploaderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainRoad();
    void ridesThatDoNotQualifySendNothing_data();
    void ridesThatDoNotQualifySendNothing();
    void metaDataTriesAndRuns_data();
    void metaDataTriesAndRuns();
    void anAnswerWithoutAnActivityIdSendsNoFile_data();
    void anAnswerWithoutAnActivityIdSendsNoFile();
    void statsFailingStillFinishTheMetaData_data();
    void statsFailingStillFinishTheMetaData();
    void statsTransferGoneStillFinishesTheMetaData();
    void progressOfOddTotals_data();
    void progressOfOddTotals();
    void storedServerIdSendsOnlyTheFile();
    void unsavedActivityGetsNoRows();
    void nothingGoesOutWhileNobodyIsSignedIn_data();
    void nothingGoesOutWhileNobodyIsSignedIn();
    void noTryGoesOutForAnotherRider_data();
    void noTryGoesOutForAnotherRider();

private:
    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<ActivityStore> m_store;
    std::unique_ptr<VlNxUploader> m_uploader;
};

// Qt Test calls this before every test function and again for every data row, so no upload row,
// request or session carries over from one row to the next.
void VlNxUploaderTest::init()
{
    m_rig = std::make_unique<UploadRig>();
    // Uploads go out only for a signed-in rider, so this is the starting point; tests about a
    // missing or different rider change the session themselves.
    m_rig->signIn(UploadRig::rider());
    m_store = std::make_unique<ActivityStore>(m_rig->environment.root());
    m_uploader = std::make_unique<VlNxUploader>(m_store->database.get(), m_rig->apiClient.get());
}

void VlNxUploaderTest::cleanup()
{
    // The uploader was given raw pointers to the store's database and the rig's client, and the
    // store was built on the rig's environment. Each is therefore destroyed before what it depends
    // on, in the reverse of the order in init.
    m_uploader.reset();
    m_store.reset();
    m_rig.reset();
}

void VlNxUploaderTest::mainRoad()
{
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    QString rowAtFileUpload;
    m_rig->server.route("POST", metaDataPath, savedWithId(4711));
    m_rig->server.route("POST", fitPath, [&](const HttpRequestRecord&) {
        // The row has to be read while the file request is being answered. Once the upload has
        // finished it says OK, and the state in between can no longer be seen.
        rowAtFileUpload = m_store->row(summary.id(), UploadTarget::VELORINOX).first;
        return HttpReply::withStatus(200);
    });
    m_rig->server.route("GET", statsPath,
                        HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("averagePower"), 212}})));

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    // The file and the statistics are on their way at the same time and either may end first, so
    // both closing signals are awaited.
    QTRY_VERIFY_WITH_TIMEOUT(!watch.finished.isEmpty() && !watch.metaDataFinished.isEmpty(), 10000);

    const QJsonObject body = QJsonDocument::fromJson(m_rig->server.requests("POST", metaDataPath).first().body).object();
    QCOMPARE(body.value(QStringLiteral("rideID")).toInt(), 88);
    QCOMPARE(body.value(QStringLiteral("rideTimeSec")).toInt(), 30);
    QCOMPARE(body.value(QStringLiteral("avgPwr")).toInt(), 200);
    QCOMPARE(m_rig->server.requests("POST", fitPath).size(), 1);
    // The body is compared byte for byte with a second encoding of the same samples, so
    // saveFitToBytes must give the same bytes whenever it gets the same samples. The samples have
    // to be the rebased ones.
    QCOMPARE(m_rig->server.requests("POST", fitPath).first().body,
             VlNxUploader::saveFitToBytes(ride.ridingSamplesRebased()));
    QCOMPARE(rowAtFileUpload, QStringLiteral("PREPARED"));
    // The second value is the number of failed runs, which a clean upload leaves at 0.
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX), qMakePair(QStringLiteral("OK"), 0));
    // The id is written to the database as well as passed along in the signals. A later run can
    // then start with the file instead of creating the record again.
    QCOMPARE(m_store->database->findById(summary.id()).velorinoxActivityId(), 4711);
    const ActivitySummary withStats = summaryAt(watch.metaDataFinished, 0);
    QCOMPARE(withStats.velorinoxActivityId(), 4711);
    QCOMPARE(withStats.stats().value(QStringLiteral("averagePower")).toInt(), 212);
    QCOMPARE(summaryAt(watch.finished, 0).velorinoxActivityId(), 4711);
    // The whole file went out; a transfer's closing report of no bytes at all reads 0.
    QList<int> progress;
    for (const QList<QVariant>& report : std::as_const(watch.progress))
        progress.append(report.at(0).toInt());
    QVERIFY2(progress.contains(100), qPrintable(QString::number(progress.size())));
    QVERIFY(std::all_of(progress.begin(), progress.end(), [](int value) { return value >= 0 && value <= 100; }));
    QVERIFY(watch.failed.isEmpty() && watch.metaDataFailed.isEmpty());
    QCOMPARE(m_rig->leakedSecrets({velorin::test::dummyApiHeaderKey}), QStringList());
}

void VlNxUploaderTest::ridesThatDoNotQualifySendNothing_data()
{
    QTest::addColumn<int>("rideKind");
    QTest::addColumn<int>("samples");

    // Each row breaks a single condition. Four samples make a ride of 30 s, which is long enough,
    // but kind 0 is not uploaded; the other row has the right kind and is too short.
    QTest::newRow("local ride") << 0 << 4;
    QTest::newRow("catalogue ride of 5 s") << 1 << 1;
}

void VlNxUploaderTest::ridesThatDoNotQualifySendNothing()
{
    QFETCH(int, rideKind);
    QFETCH(int, samples);
    Watch watch(*m_uploader);
    ActivityFile ride = recordedRide(rideStart, samples);
    // The second sample, at 5000 ms, is what gives the one-sample ride its length of 5 s.
    if (samples == 1)
        ride.addSample(velorin::model::ActivitySample::atTime(5000).setDistanceTravelled(20.0));
    ActivitySummary summary = m_store->storeActivity(ride);
    // Changed only on the summary handed to the uploader, after the ride has been stored.
    summary.setRideKind(rideKind);
    m_store->database->saveActivityUploadStatus(summary.id(), UploadTarget::VELORINOX, UploadStatus::INITIAL);
    // Both signals write to one list, because two separate spies would not show which came first.
    QList<QByteArray> order;
    connect(m_uploader.get(), &VlNxUploader::metaDataUploadFinished, this, [&] { order.append("metadata"); });
    connect(m_uploader.get(), &VlNxUploader::activityUploadFinished, this,
            [&](const ActivitySummary&, bool uploadPerformed) { order.append(uploadPerformed ? "activity sent" : "activity"); });

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);

    // Done, and said to be done without anything sent.
    QCOMPARE(order, (QList<QByteArray>{"metadata", "activity"}));
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX).first, QStringLiteral("OK"));
    // A request that never comes cannot be waited for, so a wrongly sent one gets a moment to
    // reach the server before the count.
    QTest::qWait(50);
    QCOMPARE(m_rig->server.requestCount(), 0);
}

void VlNxUploaderTest::metaDataTriesAndRuns_data()
{
    QTest::addColumn<Statuses>("statuses");
    QTest::addColumn<int>("fileStatus");
    QTest::addColumn<int>("earlierFailedRuns");
    QTest::addColumn<QString>("expectedStatus");
    QTest::addColumn<int>("expectedAttempts");
    QTest::addColumn<bool>("expectedGivenUp");

    // The attempts column counts failed runs and not tries: two refusals followed by a success
    // within one run leave it at 0.
    QTest::newRow("third try saves") << Statuses{500, 503, 200} << 200 << 0 << "OK" << 0 << false;
    // The single 500 is repeated for all three tries, which together make one failed run. No
    // record was saved, so the row stays at INITIAL.
    QTest::newRow("first failed run") << Statuses{500} << 200 << 0 << "INITIAL" << 1 << false;
    // Two earlier failed runs and this one make 3, the count at which the row becomes FAIL and the
    // upload is given up.
    QTest::newRow("third failed run") << Statuses{500} << 200 << 2 << "FAIL" << 3 << true;
    // The record was saved before the file was refused, so the row stays at PREPARED and does not
    // fall back to INITIAL.
    QTest::newRow("file refused three times") << Statuses{200} << 500 << 0 << "PREPARED" << 1 << false;
    // Failed runs add up whichever step they failed at: the limit of 3 holds for the file as it
    // does for the record.
    QTest::newRow("file refused in the third run") << Statuses{200} << 500 << 2 << "FAIL" << 3 << true;
}

void VlNxUploaderTest::metaDataTriesAndRuns()
{
    QFETCH(Statuses, statuses);
    QFETCH(int, fileStatus);
    QFETCH(int, earlierFailedRuns);
    QFETCH(QString, expectedStatus);
    QFETCH(int, expectedAttempts);
    QFETCH(bool, expectedGivenUp);
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    m_store->database->saveActivityUploadStatus(summary.id(), UploadTarget::VELORINOX, UploadStatus::INITIAL);
    // Raises the count to where that many failed runs would have left it, without going through
    // them.
    for (int run = 0; run < earlierFailedRuns; ++run)
        m_store->database->incrementUploadAttempts(summary.id(), UploadTarget::VELORINOX);
    int metaDataRequests = 0;
    m_rig->server.route("POST", metaDataPath, inTurn(statuses, [] { return savedWithId(4711); }, &metaDataRequests));
    m_rig->server.route("POST", fitPath, HttpReply::withStatus(fileStatus));
    m_rig->server.route("GET", statsPath, HttpReply::json(QByteArray("{}")));

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    // The end of a run is one of these three signals. metaDataUploadFinished is not among them,
    // since the file may still be on its way when it comes.
    QTRY_VERIFY_WITH_TIMEOUT(!watch.finished.isEmpty() || !watch.failed.isEmpty() || !watch.metaDataFailed.isEmpty(),
                             10000);

    const bool metaDataSaved = statuses.contains(200);
    // The && binds before the ?:, so only {200} gives 1. {500, 503, 200} needs all three tries to
    // succeed, and {500} uses up all three without success.
    QCOMPARE(metaDataRequests, statuses.size() == 1 && metaDataSaved ? 1 : 3);
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX), qMakePair(expectedStatus, expectedAttempts));
    QCOMPARE(watch.metaDataFailed.size(), metaDataSaved ? 0 : 1);
    // The two failure signals tell the steps apart: metaDataUploadFailed means that no record was
    // saved, activityUploadFailed that the record was saved but the file was not.
    QCOMPARE(watch.failed.size(), metaDataSaved && fileStatus != 200 ? 1 : 0);
    QCOMPARE(watch.finished.size(), metaDataSaved && fileStatus == 200 ? 1 : 0);
    // Without a saved record the file is not sent at all. An accepted file goes out once, a
    // refused one three times.
    QCOMPARE(m_rig->server.requests("POST", fitPath).size(), !metaDataSaved ? 0 : fileStatus == 200 ? 1 : 3);
    // Giving up is announced in addition to the failure signal, and only by the run that reaches
    // the limit.
    QCOMPARE(watch.givenUp.size(), expectedGivenUp ? 1 : 0);
    if (expectedGivenUp) {
        QCOMPARE(watch.givenUp.at(0).at(1).toString(), QStringLiteral("Velorinox"));
        QCOMPARE(watch.givenUp.at(0).at(2).toBool(), true);
    }
}

void VlNxUploaderTest::anAnswerWithoutAnActivityIdSendsNoFile_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("an id") << QByteArray(R"({"ActivityID":4711})") << true;
    QTest::newRow("none") << QByteArray("{}") << false;
    // 0 and -1 are numbers, but not ids that a ride can have, so they count as no id at all.
    QTest::newRow("0") << QByteArray(R"({"ActivityID":0})") << false;
    QTest::newRow("-1") << QByteArray(R"({"ActivityID":-1})") << false;
    // The text is not converted to a number, although its digits would make a valid id.
    QTest::newRow("a text") << QByteArray(R"({"ActivityID":"4711"})") << false;
}

void VlNxUploaderTest::anAnswerWithoutAnActivityIdSendsNoFile()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, sent);
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    m_rig->server.route("POST", metaDataPath, HttpReply::json(answer));
    // Accepts requests to paths without a route of their own. A file sent under a wrong id, say to
    // /api/activity/0/fit, would thus be accepted and show up in the count below.
    m_rig->server.setFallback([](const HttpRequestRecord&) { return HttpReply::withStatus(200); });
    m_rig->server.route("GET", statsPath, HttpReply::json(QByteArray("{}")));

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    QTRY_VERIFY_WITH_TIMEOUT(!watch.finished.isEmpty() || !watch.failed.isEmpty() || !watch.metaDataFailed.isEmpty(),
                             10000);
    // A placeholder names no ride of the service's: the file would go to another's, or nowhere.
    int files = 0;
    // Matched by the end of the path, because a file sent by mistake could carry whatever id was
    // read from the answer.
    for (const HttpRequestRecord& request : m_rig->server.requests())
        files += request.path.endsWith(QLatin1String("/fit")) ? 1 : 0;
    QCOMPARE(files, sent ? 1 : 0);
    QCOMPARE(watch.finished.size(), sent ? 1 : 0);
    // An answer without a usable id is a failed record even though the server accepted the
    // request.
    QCOMPARE(watch.metaDataFailed.size(), sent ? 0 : 1);
}

void VlNxUploaderTest::statsFailingStillFinishTheMetaData_data()
{
    QTest::addColumn<HttpReply>("statsAnswer");

    // The statistics are an extra: whether they are refused or the answer is lost, the upload has
    // to end as a success.
    QTest::newRow("refused") << HttpReply::withStatus(500);
    QTest::newRow("dropped") << velorin::test::droppedReply();
}

void VlNxUploaderTest::statsFailingStillFinishTheMetaData()
{
    QFETCH(HttpReply, statsAnswer);
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    m_rig->server.route("POST", metaDataPath, savedWithId(4711));
    m_rig->server.route("POST", fitPath, HttpReply::withStatus(200));
    m_rig->server.route("GET", statsPath, statsAnswer);

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    // Waits for both signals, since the failed fetch may be noticed before or after the file is
    // through.
    QTRY_VERIFY_WITH_TIMEOUT(!watch.finished.isEmpty() && !watch.metaDataFinished.isEmpty(), 10000);

    QCOMPARE(watch.metaDataFinished.size(), 1);
    // The summary still arrives with its server id, only without statistics, so a receiver has to
    // cope with an empty set.
    QVERIFY(summaryAt(watch.metaDataFinished, 0).stats().isEmpty());
    QCOMPARE(summaryAt(watch.metaDataFinished, 0).velorinoxActivityId(), 4711);
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX).first, QStringLiteral("OK"));
}

void VlNxUploaderTest::statsTransferGoneStillFinishesTheMetaData()
{
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    m_rig->server.route("POST", metaDataPath, savedWithId(4711));
    m_rig->server.route("POST", fitPath, HttpReply::withStatus(200));
    HttpReply held = HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("averagePower"), 212}}));
    // Holding the answer keeps this transfer running while the file goes through, so that there is
    // still something to delete.
    held.held = true;
    m_rig->server.route("GET", statsPath, held);

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    QTRY_VERIFY_WITH_TIMEOUT(!watch.finished.isEmpty() && !m_rig->server.requests("GET", statsPath).isEmpty(), 10000);
    // The file has been accepted, yet the signal for the record is still out: it waits for the
    // statistics to end one way or the other.
    QVERIFY(watch.metaDataFinished.isEmpty());

    // The transfer goes without an answer, as it does with the access manager that made it.
    QNetworkReply* transfer = runningTransfer(*m_rig->apiClient, statsPath);
    QVERIFY(transfer);
    // The uploader gets neither a status nor a body from a deleted transfer. If it waited for an
    // answer alone, metaDataUploadFinished would never come.
    delete transfer;
    QTRY_VERIFY_WITH_TIMEOUT(!watch.metaDataFinished.isEmpty(), 5000);
    // The server answers only now, when the transfer is gone. The short wait gives a second
    // metaDataUploadFinished the chance to appear, and the count of 1 rules it out.
    m_rig->server.releaseHeldReplies();
    QTest::qWait(50);

    QCOMPARE(watch.metaDataFinished.size(), 1);
    QVERIFY(summaryAt(watch.metaDataFinished, 0).stats().isEmpty());
    QCOMPARE(summaryAt(watch.metaDataFinished, 0).velorinoxActivityId(), 4711);
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX), qMakePair(QStringLiteral("OK"), 0));
    QVERIFY(watch.failed.isEmpty() && watch.metaDataFailed.isEmpty());
}

void VlNxUploaderTest::progressOfOddTotals_data()
{
    QTest::addColumn<qlonglong>("sent");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<int>("expected");

    // A percentage needs a positive total. Dividing by 0 is not possible, so this report has to be
    // read as 0.
    QTest::newRow("closing report of nothing") << 0LL << 0LL << 0;
    // Qt gives -1 as the total when the size is unknown. Calculated blindly, 150 * 100 / -1 would
    // be reported as -15000 percent.
    QTest::newRow("unknown total") << 150LL << -1LL << 0;
    QTest::newRow("half") << 150LL << 300LL << 50;
}

void VlNxUploaderTest::progressOfOddTotals()
{
    QFETCH(qlonglong, sent);
    QFETCH(qlonglong, total);
    QFETCH(int, expected);
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    // With the id already in the summary the uploader skips the record, so the file is the first
    // request and no other route is needed.
    const ActivitySummary summary = m_store->storeActivity(ride).withVelorinoxActivityId(4711);
    HttpReply held = HttpReply::withStatus(200);
    // The transfer must still be running when the report is emitted on it by hand.
    held.held = true;
    m_rig->server.route("POST", fitPath, held);

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->server.requests("POST", fitPath).isEmpty(), 10000);
    QNetworkReply* transfer = runningTransfer(*m_rig->apiClient, fitPath);
    QVERIFY(transfer);
    // Drops the reports of the real transfer, so that the one emitted next is the only one
    // counted.
    watch.progress.clear();
    // The result is compared right after this line, so the report has to pass through to the
    // uploader's own signal without a turn of the event loop.
    emit transfer->uploadProgress(sent, total);

    QCOMPARE(watch.progress.size(), 1);
    QCOMPARE(watch.progress.at(0).at(0).toInt(), expected);
    // Lets the upload run to its end while the uploader still exists, instead of tearing
    // everything down around an open transfer.
    m_rig->server.releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(!watch.finished.isEmpty(), 10000);
}

void VlNxUploaderTest::storedServerIdSendsOnlyTheFile()
{
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride).withVelorinoxActivityId(4711);
    // This is the row an earlier run leaves when it has saved the record but not got the file
    // through.
    m_store->database->saveActivityUploadStatus(summary.id(), UploadTarget::VELORINOX, UploadStatus::PREPARED);
    m_rig->server.route("POST", fitPath, HttpReply::withStatus(200));

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    QTRY_VERIFY_WITH_TIMEOUT(!watch.finished.isEmpty(), 10000);
    QTest::qWait(50);

    // The one request is the file. The record is not posted again, which could create the ride a
    // second time, and the statistics are not fetched either.
    QCOMPARE(m_rig->server.requestCount(), 1);
    QCOMPARE(m_rig->server.requests().first().path, fitPath);
    // This signal belongs to the record step, which did not take place, so a receiver cannot count
    // on it in every successful upload.
    QVERIFY(watch.metaDataFinished.isEmpty());
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX).first, QStringLiteral("OK"));
}

void VlNxUploaderTest::nothingGoesOutWhileNobodyIsSignedIn_data()
{
    QTest::addColumn<bool>("signedOutAfterTheRecord");
    QTest::addColumn<QString>("expectedStatus");
    QTest::newRow("signed out before the upload") << false << "INITIAL";
    QTest::newRow("signed out while the record was on its way") << true << "PREPARED";
}

// Without a rider the service can only refuse: the upload waits for the rider's next
// sign-in and does not count as a failed run against the ride.
void VlNxUploaderTest::nothingGoesOutWhileNobodyIsSignedIn()
{
    QFETCH(bool, signedOutAfterTheRecord);
    QFETCH(QString, expectedStatus);
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    m_rig->server.route("POST", metaDataPath, [signedOutAfterTheRecord](const HttpRequestRecord&) {
        HttpReply record = savedWithId(4711);
        // Holding the answer opens a gap between the request and its answer, and the rider signs
        // out in that gap.
        record.held = signedOutAfterTheRecord;
        return record;
    });
    // An upload that went on without a rider would be refused here, and the request would show in
    // the counts below.
    m_rig->server.route("POST", fitPath, HttpReply::withStatus(401));
    m_rig->server.route("GET", statsPath, HttpReply::withStatus(401));

    if (!signedOutAfterTheRecord)
        m_rig->accounts->logout();
    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    if (signedOutAfterTheRecord) {
        // The record has to have reached the server before the sign-out. Otherwise this row could
        // turn into the other one, where nothing is sent.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->server.heldReplyCount(), 1, 10000);
        m_rig->accounts->logout();
        m_rig->server.releaseHeldReplies();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!watch.failed.isEmpty() || !watch.metaDataFailed.isEmpty() || !watch.finished.isEmpty(),
                             10000);

    QCOMPARE(m_rig->server.requests("POST", metaDataPath).size(), signedOutAfterTheRecord ? 1 : 0);
    QCOMPARE(m_rig->server.requests("POST", fitPath).size(), 0);
    // An answer that comes in after the sign-out is still used: the row moves on to PREPARED, and
    // the record need not be sent again. The count of failed runs stays at 0 in both rows.
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX), qMakePair(expectedStatus, 0));
    // The signal names the step that was stopped: the record when nobody was signed in at the
    // start, the file when the rider left in between.
    QCOMPARE(watch.metaDataFailed.size(), signedOutAfterTheRecord ? 0 : 1);
    QCOMPARE(watch.failed.size(), signedOutAfterTheRecord ? 1 : 0);
    QVERIFY(watch.givenUp.isEmpty());
}

void VlNxUploaderTest::noTryGoesOutForAnotherRider_data()
{
    QTest::addColumn<int>("recordStatus");
    QTest::addColumn<bool>("fileHeld");
    QTest::addColumn<int>("expectedFiles");
    QTest::addColumn<int>("expectedStats");
    QTest::addColumn<QString>("expectedStatus");
    // The first answer, a 500, is held while the rider changes. It would normally call for a
    // second try, which must not go out under the new session.
    QTest::newRow("the record's next try") << 500 << false << 0 << 0 << "INITIAL";
    // Here the record does get saved for its own rider, but the answer arrives after the change,
    // so neither of the two requests that follow it may be sent.
    QTest::newRow("the file and statistics after the record") << 200 << false << 0 << 0 << "PREPARED";
    // The statistics were asked for while the ride's rider was still signed in.
    QTest::newRow("the file's next try") << 200 << true << 1 << 1 << "PREPARED";
}

// A try sent after another rider signed in would carry their token: the record would land
// in their account, or the file be refused and count against this ride. The ride waits for
// its own rider instead.
void VlNxUploaderTest::noTryGoesOutForAnotherRider()
{
    QFETCH(int, recordStatus);
    QFETCH(bool, fileHeld);
    QFETCH(int, expectedFiles);
    QFETCH(int, expectedStats);
    QFETCH(QString, expectedStatus);
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    // Exactly one of the two handlers holds its first answer, chosen by fileHeld. Waiting for one
    // held reply therefore stops the upload at the step that the row is about.
    m_rig->server.route("POST", metaDataPath,
                        firstHeld(recordStatus == 200 ? savedWithId(4711) : HttpReply::withStatus(recordStatus),
                                  !fileHeld));
    // The 500 counts only in the last row, where the file is sent once and would be due for
    // another try.
    m_rig->server.route("POST", fitPath, firstHeld(HttpReply::withStatus(500), fileHeld));
    m_rig->server.route("GET", statsPath, HttpReply::json(QByteArray("{}")));

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), summary, ride);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->server.heldReplyCount(), 1, 10000);
    // The new rider signs in without a sign-out in between. Somebody is signed in throughout, so
    // the uploader has to compare whose session it is and not just whether there is one.
    m_rig->signIn(UploadRig::rider({}, {}, {}, QStringLiteral("other@example.org")), 8);
    m_rig->server.releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(!watch.failed.isEmpty() || !watch.metaDataFailed.isEmpty(), 10000);
    QTest::qWait(50);

    QCOMPARE(m_rig->server.requests("POST", metaDataPath).size(), 1);
    QCOMPARE(m_rig->server.requests("POST", fitPath).size(), expectedFiles);
    QCOMPARE(m_rig->server.requests("GET", statsPath).size(), expectedStats);
    // The count of failed runs stays at 0, so a change of rider, however often it happens, does
    // not bring the ride closer to FAIL.
    QCOMPARE(m_store->row(summary.id(), UploadTarget::VELORINOX), qMakePair(expectedStatus, 0));
    QCOMPARE(watch.metaDataFailed.size(), recordStatus == 200 ? 0 : 1);
    QCOMPARE(watch.failed.size(), recordStatus == 200 ? 1 : 0);
    QVERIFY(watch.givenUp.isEmpty());
}

void VlNxUploaderTest::unsavedActivityGetsNoRows()
{
    Watch watch(*m_uploader);
    const ActivityFile ride = recordedRide(rideStart, 4);
    // The ride itself is stored, but the summary handed over carries id 0, which marks it as not
    // saved.
    const ActivitySummary unsaved = m_store->storeActivity(ride).withId(0);
    m_rig->server.route("POST", metaDataPath, HttpReply::withStatus(500));

    m_uploader->uploadActivity(velorin::model::ActivityMetaData(), unsaved, ride);
    QTRY_VERIFY_WITH_TIMEOUT(!watch.metaDataFailed.isEmpty(), 10000);

    // The tries within a run do not depend on the row: the record is still sent three times.
    QCOMPARE(m_rig->server.requests("POST", metaDataPath).size(), 3);
    // With no row there is no count of failed runs to reach the limit, so this upload is not given
    // up, whatever happens.
    QVERIFY(watch.givenUp.isEmpty());
    QSqlQuery rows(m_store->manager->database());
    // Counts the whole table, since a row written by mistake could stand under id 0 as well as
    // under the ride's real id.
    QVERIFY(rows.exec(QStringLiteral("SELECT COUNT(*) FROM activity_upload")) && rows.next());
    QCOMPARE(rows.value(0).toInt(), 0);
}

QTEST_GUILESS_MAIN(VlNxUploaderTest)
#include "tst_vlnxuploader.moc"
