/*
 * Runs the uploader over the real client of each outside service against a fake HTTP server and
 * checks what a fault or a change of rider leaves behind: the requests sent, the signal emitted,
 * and the status and attempt count in the ride's row. Before upload() is called, a test needs the
 * server's route, a client and uploader, signal spies and a stored ride. The watchdog follows the
 * rig's clock, which the tests move by hand, while the waits for signals and requests run in real
 * time. The rig, the sign-in fake and the store are shared through the fixture and built anew for
 * each data row.
 */
#include "core/networkaccessmanager.h"
#include "services/upload/thirdpartyuploader.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/services/upload/uploadrig.h"

#include <QNetworkReply>
#include <QSignalSpy>

#include <memory>

using velorin::network::ThirdPartyUploader;
using velorin::network::UploadClient;
using namespace velorin::test;

namespace {

// Fixed and in UTC, so the recorded ride does not depend on the machine's date or time zone.
const QDateTime rideStart(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);

// The hang flag is read twice: by the server, and by serviceFaults(), which moves the clock for
// such an answer.
HttpReply hangingReply()
{
    HttpReply reply;
    reply.hang = true;
    return reply;
}

// A label other than the first two maps to Intervals.icu, so a further service needs a branch of
// its own here.
UploadTarget targetNamed(const QString& service)
{
    if (service == QLatin1String("Strava"))
        return UploadTarget::STRAVA;
    return service == QLatin1String("TrainingPeaks") ? UploadTarget::TRAINING_PEAKS : UploadTarget::INTERVALS_ICU;
}

// Retry-After is given in whole seconds: busyReply(900) asks the client to stay away for 15
// minutes.
HttpReply busyReply(int seconds)
{
    HttpReply reply = HttpReply::withStatus(429);
    reply.headers.append({QByteArray("Retry-After"), QByteArray::number(seconds)});
    return reply;
}

} // namespace

// The uploader with each real client, the services being fakes on 127.0.0.1.
class UploaderOnServicesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void serviceFaults_data();
    void serviceFaults();
    void withoutASignedInRiderTheRideStaysPending_data();
    void withoutASignedInRiderTheRideStaysPending();
    void anotherRiderSignedInMeanwhileGetsNothing_data();
    void anotherRiderSignedInMeanwhileGetsNothing();
    void aGivenUpTryEndsItsTransfer_data();
    void aGivenUpTryEndsItsTransfer();

private:
    // Built first and reset last: the sign-in fake works on its server, and the store lies in its
    // environment's folder.
    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<FakeOAuthServer> m_oauth;
    std::unique_ptr<ActivityStore> m_store;
};

// QTest calls this before each data row, so request logs, routes and database rows never carry
// over from one row to the next.
void UploaderOnServicesTest::init()
{
    m_rig = std::make_unique<UploadRig>();
    m_oauth = std::make_unique<FakeOAuthServer>(m_rig->server);
    // Needs both the rig and the sign-in fake, and gives every client made later its credentials.
    signInToAllServices(*m_rig, *m_oauth);
    m_store = std::make_unique<ActivityStore>(m_rig->environment.root());
}

void UploaderOnServicesTest::cleanup()
{
    m_store.reset();
    m_oauth.reset();
    // The search needs the rig, so it runs before the rig is reset, and its result is kept. The
    // check itself comes last because QVERIFY2 returns on failure and would skip whatever teardown
    // stood after it.
    const QStringList leaked =
        m_rig->leakedSecrets({dummyClientSecret, dummyRefreshToken, dummyAccessToken, dummyApiKey});
    m_rig.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
}

void UploaderOnServicesTest::serviceFaults_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<HttpReply>("answer");
    // The network layer sends a request once more on its own when the connection it reused
    // was closed, and a client's own transfer time-out may end a hanging try before the
    // watchdog does: the requests the service sees lie in a range.
    QTest::addColumn<int>("expectedRequests");
    // Upper end of the range; expectedRequests is its lower end.
    QTest::addColumn<int>("mostRequests");
    QTest::addColumn<int>("expectedAttempts");

    for (const QString& service : {QStringLiteral("Strava"), QStringLiteral("TrainingPeaks"),
                                   QStringLiteral("Intervals.icu")}) {
        // One upload() makes three tries against a refusing service, yet the row counts them as a
        // single attempt: attempts count uploads, not requests.
        QTest::addRow("%s refuses", qPrintable(service)) << service << HttpReply::withStatus(500) << 3 << 3 << 1;
        QTest::addRow("%s hangs", qPrintable(service)) << service << hangingReply() << 1 << 3 << 1;
        // Three tries, each of which the network layer may send once more, give 3 to 6 requests.
        QTest::addRow("%s drops", qPrintable(service)) << service << droppedReply() << 3 << 6 << 1;
        // A wait this long ends the upload after its first request and is not held against the
        // ride: the attempt count stays 0.
        QTest::addRow("%s asks for a long wait", qPrintable(service)) << service << busyReply(900) << 1 << 1 << 0;
    }
}

void UploaderOnServicesTest::serviceFaults()
{
    QFETCH(QString, service);
    QFETCH(HttpReply, answer);
    QFETCH(int, expectedRequests);
    QFETCH(int, mostRequests);
    QFETCH(int, expectedAttempts);

    const UploadTarget target = targetNamed(service);
    // Declared before the uploader, which gets a plain pointer to it, so the client is destroyed
    // after the uploader.
    const std::unique_ptr<UploadClient> client = serviceClient(*m_rig, *m_oauth, target);
    const QString path = uploadPathOf(target);
    // An unconfigured client would end the upload without a request, and the fault under test
    // would never be met.
    QVERIFY(client->isConfigured());
    m_rig->server.route("POST", path, answer);
    ThirdPartyUploader uploader(client.get(), m_store->database.get(), nullptr, m_rig->clock);
    QCOMPARE(uploader.name(), service);
    QSignalSpy failed(&uploader, &ThirdPartyUploader::activityUploadFailed);
    QSignalSpy finished(&uploader, &ThirdPartyUploader::activityUploadFinished);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);

    uploader.upload(summary, QStringLiteral("Up the col"), ride);
    // Goes on as soon as the upload has failed or the least number of requests has come in. For a
    // hanging service that is the first request, at which point the try is under way and the
    // watchdog can be tested.
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty() || m_rig->server.requests("POST", path).size() >= expectedRequests,
                             10000);
    if (answer.hang) {
        // Shows that the hanging try does not fail by itself in the meantime; the jump of the
        // clock by the watchdog's span is what ends it.
        QTest::qWait(100);
        QVERIFY(failed.isEmpty());
        m_rig->clock.advanceMs(ThirdPartyUploader::watchdogMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 10000);
    // Leaves time for a second failure signal or a surplus request to turn up before they are
    // counted.
    QTest::qWait(100);

    QCOMPARE(failed.size(), 1);
    QVERIFY(finished.isEmpty());
    const int requests = int(m_rig->server.requests("POST", path).size());
    QVERIFY2(requests >= expectedRequests && requests <= mostRequests, qPrintable(QString::number(requests)));
    // The status stays INITIAL after a failure, so the ride can still be taken up later.
    QCOMPARE(m_store->row(summary.id(), client->target()), qMakePair(QStringLiteral("INITIAL"), expectedAttempts));
}

void UploaderOnServicesTest::withoutASignedInRiderTheRideStaysPending_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("signedOut");
    QTest::addColumn<QString>("rowAfter");
    for (const QString& service : {QStringLiteral("Strava"), QStringLiteral("TrainingPeaks"),
                                   QStringLiteral("Intervals.icu")}) {
        QTest::addRow("%s, rider signed out", qPrintable(service)) << service << true << QStringLiteral("INITIAL");
        // A rider who never connected the service: nothing to send, ever.
        QTest::addRow("%s, not connected", qPrintable(service)) << service << false << QStringLiteral("OK");
    }
}

// Signed out, no client holds a token or key, which says nothing of whether the ride's own
// rider connected the service: the ride waits for that rider's next sign-in.
void UploaderOnServicesTest::withoutASignedInRiderTheRideStaysPending()
{
    QFETCH(QString, service);
    QFETCH(bool, signedOut);
    QFETCH(QString, rowAfter);
    const UploadTarget target = targetNamed(service);
    const std::unique_ptr<UploadClient> client = serviceClient(*m_rig, *m_oauth, target);
    ThirdPartyUploader uploader(client.get(), m_store->database.get(), nullptr, m_rig->clock);
    QSignalSpy finished(&uploader, &ThirdPartyUploader::activityUploadFinished);
    QSignalSpy failed(&uploader, &ThirdPartyUploader::activityUploadFailed);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    // Starting from INITIAL, the OK expected for a rider without a connection has to be written by
    // upload().
    m_store->database->saveActivityUploadStatus(summary.id(), target, UploadStatus::INITIAL);
    // Both branches leave the client unconfigured, as the check below confirms. What differs is
    // whether a rider is signed in, and the uploader must tell the two apart.
    if (signedOut)
        m_rig->accounts->logout();
    else
        m_rig->signIn(UploadRig::rider());
    QVERIFY(!client->isConfigured());

    uploader.upload(summary, QStringLiteral("Up the col"), ride);
    QTest::qWait(100);

    QCOMPARE(m_store->row(summary.id(), target).first, rowAfter);
    // With a rider signed in but not connected the upload counts as finished; with nobody signed
    // in it counts as failed. Neither sends a request.
    QCOMPARE(finished.size(), signedOut ? 0 : 1);
    QCOMPARE(failed.size(), signedOut ? 1 : 0);
    QVERIFY(m_rig->server.requests("POST", uploadPathOf(target)).isEmpty());
}

void UploaderOnServicesTest::anotherRiderSignedInMeanwhileGetsNothing_data()
{
    QTest::addColumn<QString>("service");
    for (const QString& service : {QStringLiteral("Strava"), QStringLiteral("TrainingPeaks"),
                                   QStringLiteral("Intervals.icu")})
        QTest::addRow("%s", qPrintable(service)) << service;
}

// The ride's file is still being made when another rider, who connected the service too,
// signs in: the ride is not theirs to receive.
void UploaderOnServicesTest::anotherRiderSignedInMeanwhileGetsNothing()
{
    QFETCH(QString, service);
    const UploadTarget target = targetNamed(service);
    const std::unique_ptr<UploadClient> client = serviceClient(*m_rig, *m_oauth, target);
    ThirdPartyUploader uploader(client.get(), m_store->database.get(), nullptr, m_rig->clock);
    QSignalSpy failed(&uploader, &ThirdPartyUploader::activityUploadFailed);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);

    uploader.upload(summary, QStringLiteral("Up the col"), ride);
    // Follows upload() with no wait between them, so the rider changes before the file is ready to
    // go out.
    m_rig->signIn(UploadRig::rider(dummyRefreshToken, dummyRefreshToken, dummyApiKey,
                                   QStringLiteral("other@example.org")), 8);
    // The new rider has working credentials, so the missing request can only be due to the change
    // of rider.
    QVERIFY(client->isConfigured());
    QTRY_COMPARE(failed.size(), 1);
    QTest::qWait(100);

    QVERIFY(m_rig->server.requests("POST", uploadPathOf(target)).isEmpty());
    // Giving up for this reason costs no attempt: the count stays 0.
    QCOMPARE(m_store->row(summary.id(), target), qMakePair(QStringLiteral("INITIAL"), 0));
}

void UploaderOnServicesTest::aGivenUpTryEndsItsTransfer_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("answersInTime");
    // TrainingPeaks' own transfer time-out (20 s) ends each of its tries long before the watchdog.
    for (const QString& service : {QStringLiteral("Strava"), QStringLiteral("Intervals.icu")}) {
        QTest::addRow("%s answers after the watchdog", qPrintable(service)) << service << false;
        QTest::addRow("%s answers in time", qPrintable(service)) << service << true;
    }
}

// The service holds its acceptance past the watchdog: the try is given up, and with it its
// transfer, so the acceptance finds no one to take it and the ride is not taken twice at
// the next start by a service that kept the first.
void UploaderOnServicesTest::aGivenUpTryEndsItsTransfer()
{
    QFETCH(QString, service);
    QFETCH(bool, answersInTime);
    const UploadTarget target = targetNamed(service);
    const std::unique_ptr<UploadClient> client = serviceClient(*m_rig, *m_oauth, target);
    const QString path = uploadPathOf(target);
    HttpReply accepted = HttpReply::withStatus(201, "{}");
    // The server keeps this reply back until releaseHeldReplies() is called.
    accepted.held = true;
    m_rig->server.route("POST", path, accepted);
    ThirdPartyUploader uploader(client.get(), m_store->database.get(), nullptr, m_rig->clock);
    QSignalSpy failed(&uploader, &ThirdPartyUploader::activityUploadFailed);
    QSignalSpy finished(&uploader, &ThirdPartyUploader::activityUploadFinished);
    QSignalSpy answered(&m_rig->server, &FakeHttpServer::replySent);
    const ActivityFile ride = recordedRide(rideStart, 4);
    const ActivitySummary summary = m_store->storeActivity(ride);
    // Replies are children of the access manager. Finished ones may linger there until they are
    // deleted, so only those still running are counted.
    const auto transfersRunning = [this] {
        int running = 0;
        for (const QNetworkReply* transfer : m_rig->networkAccessManager->findChildren<QNetworkReply*>())
            running += transfer->isRunning() ? 1 : 0;
        return running;
    };

    uploader.upload(summary, QStringLiteral("Up the col"), ride);
    // A held reply means that the upload request has arrived and now waits for its answer.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->server.heldReplyCount(), 1, 10000);
    // The spy also counts the token answers sent so far. Subtracting them later leaves the
    // acceptance alone: 1 if it went out, 0 if not.
    const int tokenAnswers = int(answered.size());
    if (!answersInTime) {
        m_rig->clock.advanceMs(ThirdPartyUploader::watchdogMs);
        QTRY_COMPARE(failed.size(), 1);
        QTRY_COMPARE(transfersRunning(), 0);
        // The service's side hears of the closed connection.
        QTest::qWait(200);
    }
    m_rig->server.releaseHeldReplies();
    QTest::qWait(200);

    // Holds in both rows: a try given up by the watchdog is not repeated within the same upload.
    QCOMPARE(m_rig->server.requests("POST", path).size(), 1);
    // The acceptance went out only where the transfer was still there to take it.
    QCOMPARE(int(answered.size()) - tokenAnswers, answersInTime ? 1 : 0);
    QCOMPARE(finished.size(), answersInTime ? 1 : 0);
    QCOMPARE(failed.size(), answersInTime ? 0 : 1);
    // A success leaves the attempt count at 0, while the try given up counts as 1.
    QCOMPARE(m_store->row(summary.id(), target),
             answersInTime ? qMakePair(QStringLiteral("OK"), 0) : qMakePair(QStringLiteral("INITIAL"), 1));
}

// Runs without a window system. The moc file is included because the Q_OBJECT class is declared in
// this source file.
QTEST_GUILESS_MAIN(UploaderOnServicesTest)
#include "tst_uploaderonservices.moc"
