// A disconnect through the whole program: the application state's upload retries, clients and
// the settings host's Integrations pane as the program makes them, Strava and TrainingPeaks
// on a fake authorization server and the three services' uploads on the fake web service. A
// rider's ride waits for one service; the rider disconnects that service at each stage of the
// ride's upload, and afterwards nothing goes to it, nothing connects it again, and the ride
// waits as it did. A try the watchdog gives up ends its transfer.
#include "app/mainwindow.h"

#include "tests/app/mainwindow/outsideservicesrig.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::network::ThirdPartyUploader;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::OutsideService;
using velorin::test::OutsideServicesRig;

namespace {

constexpr int waitMs = 10000;

} // namespace

class MainWindowDisconnectTest : public QObject {
    Q_OBJECT

private slots:
    void aDisconnectEndsTheServicesUploads_data();
    void aDisconnectEndsTheServicesUploads();
    void aGivenUpTryEndsItsTransfer_data();
    void aGivenUpTryEndsItsTransfer();
};

void MainWindowDisconnectTest::aDisconnectEndsTheServicesUploads_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("disconnects");
    for (const QString& service : {QStringLiteral("Strava"), QStringLiteral("TrainingPeaks"),
                                   QStringLiteral("Intervals.icu")}) {
        QStringList stages{QStringLiteral("waiting to retry"), QStringLiteral("transfer running"),
                           QStringLiteral("FIT being made")};
        if (service != QLatin1String("Intervals.icu"))
            stages.prepend(QStringLiteral("token refresh on its way"));
        for (const QString& stage : stages) {
            QTest::addRow("%s, %s", qPrintable(service), qPrintable(stage)) << service << stage << true;
            QTest::addRow("%s, %s, staying connected", qPrintable(service), qPrintable(stage))
                << service << stage << false;
        }
    }
}

void MainWindowDisconnectTest::aDisconnectEndsTheServicesUploads()
{
    QFETCH(QString, service);
    QFETCH(QString, stage);
    QFETCH(bool, disconnects);
    OutsideServicesRig rig(OutsideService::named(service));
    QVERIFY(rig.storeWaitingRide(stage != QLatin1String("FIT being made")));
    const QString uploads = rig.service.uploadPath;
    // The service's answers at each stage: the first upload asks for a wait of 5 s, or is
    // refused (a second try would follow), while its answer is held.
    if (stage == QLatin1String("token refresh on its way")) {
        HttpReply held = OutsideServicesRig::tokenAnswer();
        held.held = true;
        rig.oauth().setTokenReply(held);
        rig.rig.api.route("POST", uploads, HttpReply::withStatus(201, "{}"));
    } else if (stage == QLatin1String("waiting to retry")) {
        auto first = std::make_shared<bool>(true);
        rig.rig.api.route("POST", uploads, [first](const HttpRequestRecord&) {
            if (!std::exchange(*first, false))
                return HttpReply::withStatus(201, "{}");
            HttpReply busy = HttpReply::withStatus(429);
            busy.headers.append({QByteArray("Retry-After"), QByteArray("5")});
            return busy;
        });
    } else if (stage == QLatin1String("transfer running")) {
        auto first = std::make_shared<bool>(true);
        rig.rig.api.route("POST", uploads, [first](const HttpRequestRecord&) {
            if (!std::exchange(*first, false))
                return HttpReply::withStatus(201, "{}");
            HttpReply refused = HttpReply::withStatus(503);
            refused.held = true;
            return refused;
        });
    } else {
        rig.rig.api.route("POST", uploads, HttpReply::withStatus(201, "{}"));
    }
    QSignalSpy answered(&rig.rig.api, &velorin::test::FakeHttpServer::replySent);
    rig.openWindow();
    QVERIFY(rig.connectedOnPane() == false);
    rig.signIn();
    QVERIFY(rig.connectedOnPane());
    velorin::util::UploadManager& manager = *rig.rig.state->uploadManager();
    QVERIFY(manager.recoveryActive());
    // The ride's upload reaches its stage.
    if (stage == QLatin1String("token refresh on its way") || stage == QLatin1String("transfer running")) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.rig.api.heldReplyCount(), 1, waitMs);
    } else if (stage == QLatin1String("waiting to retry")) {
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(answered.cbegin(), answered.cend(),
                                             [](const QList<QVariant>& reply) { return reply.at(1).toInt() == 429; }),
                                 waitMs);
        QTest::qWait(50);
        QCOMPARE(rig.rig.api.requests("POST", uploads).size(), 1);
    } else {
        // The FIT data is being made on the pool (its end is heard on a later turn of the
        // event loop): nothing has gone out yet.
        QCOMPARE(rig.rig.api.requests("POST", uploads).size(), 0);
    }
    if (disconnects)
        QVERIFY(rig.disconnect());
    rig.settle();

    QVERIFY(!manager.recoveryActive());
    const QStringList boxes = rig.rig.boxTitles();
    if (!disconnects) {
        // Control: the ride goes to the service once.
        QCOMPARE(rig.rig.api.requests("POST", uploads).size(), stage == QLatin1String("FIT being made")
                     || stage == QLatin1String("token refresh on its way") ? 1 : 2);
        QCOMPARE(rig.row(), qMakePair(QStringLiteral("OK"), 0));
        QVERIFY(rig.connectedOnPane());
        return;
    }
    QCOMPARE(rig.requestsToService(), rig.requestsAtDisconnect);
    QVERIFY(!rig.connectedOnPane());
    QVERIFY(rig.credentialIn(rig.rig.state->accountHandler()->userProfile().savedUserProfile()).isEmpty());
    for (const velorin::services::SavedUserProfile& saved : rig.rig.state->accountHandler()->savedUserProfiles())
        QVERIFY(rig.credentialIn(saved).isEmpty());
    // The ride waits as it did, its failure none of its own, and nobody hears it was uploaded.
    QCOMPARE(rig.row(), qMakePair(QStringLiteral("INITIAL"), 0));
    QVERIFY2(!boxes.contains(QStringLiteral("Uploads completed")), qPrintable(boxes.join(", ")));
    // A later retry sends nothing either.
    manager.finishFailedUploads();
    rig.settle();
    QCOMPARE(rig.requestsToService(), rig.requestsAtDisconnect);
    QVERIFY(!rig.connectedOnPane());
}

void MainWindowDisconnectTest::aGivenUpTryEndsItsTransfer_data()
{
    QTest::addColumn<QString>("service");
    // TrainingPeaks' own transfer time-out (20 s) ends each of its tries before the watchdog.
    QTest::newRow("Strava") << QStringLiteral("Strava");
    QTest::newRow("Intervals.icu") << QStringLiteral("Intervals.icu");
}

// The service holds its acceptance past the uploader's watchdog: the try is given up and its
// transfer with it, so no acceptance can come for a ride counted as not sent.
void MainWindowDisconnectTest::aGivenUpTryEndsItsTransfer()
{
    QFETCH(QString, service);
    OutsideServicesRig rig(OutsideService::named(service));
    QVERIFY(rig.storeWaitingRide(true));
    HttpReply accepted = HttpReply::withStatus(201, "{}");
    accepted.held = true;
    rig.rig.api.route("POST", rig.service.uploadPath, accepted);
    QSignalSpy answered(&rig.rig.api, &velorin::test::FakeHttpServer::replySent);
    rig.openWindow();
    rig.signIn();
    QTRY_COMPARE_WITH_TIMEOUT(rig.rig.api.heldReplyCount(), 1, waitMs);
    QCOMPARE(rig.transfersRunning(), 1);

    rig.rig.clock.advanceMs(ThirdPartyUploader::watchdogMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig.transfersRunning(), 0, waitMs);
    QTest::qWait(200);
    const qsizetype answersBefore = answered.size();
    rig.rig.api.releaseHeldReplies();
    QTest::qWait(200);

    QCOMPARE(answered.size(), answersBefore);
    QCOMPARE(rig.rig.api.requests("POST", rig.service.uploadPath).size(), 1);
    QCOMPARE(rig.row(), qMakePair(QStringLiteral("INITIAL"), 1));
}

QTEST_MAIN(MainWindowDisconnectTest)
#include "tst_mainwindowdisconnect.moc"
