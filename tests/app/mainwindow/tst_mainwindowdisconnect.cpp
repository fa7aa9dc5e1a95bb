// A disconnect through the whole program: the application state's upload retries, clients and
// the settings host's Integrations pane as the program makes them, Strava and TrainingPeaks
// on a fake authorization server and the three services' uploads on the fake web service. A
// rider's ride waits for one service; the rider disconnects that service at each stage of the
// ride's upload, and afterwards nothing goes to it, nothing connects it again, and the ride
// waits as it did. A try the watchdog gives up ends its transfer.
#include "app/mainwindow.h"

#include "core/appidentity.h"
#include "core/networkaccessmanager.h"
#include "dadozarev/settings/integrationspanebackend.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "tests/app/mainwindow/mainwindowrig.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/support/fakeoauthserver.h"

#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using velorin::maingui::MainWindow;
using velorin::network::ThirdPartyUploader;
using velorin::test::FakeOAuthServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::MainWindowRig;

namespace {

constexpr int waitMs = 10000;
const QString refreshToken = QStringLiteral("riderRefresh4D1");
const QString accessToken = QStringLiteral("riderAccess6F2");
const QString intervalsKey = QStringLiteral("riderIntervals8H3");
const QString stravaUploads = QStringLiteral("/strava/uploads");
const QString trainingPeaksUploads = QStringLiteral("/trainingpeaks/file");

struct Service {
    QString name;
    UploadTarget target;
    QString uploadPath;
};

Service serviceNamed(const QString& name)
{
    if (name == QLatin1String("Strava"))
        return {name, UploadTarget::STRAVA, stravaUploads};
    if (name == QLatin1String("TrainingPeaks"))
        return {name, UploadTarget::TRAINING_PEAKS, trainingPeaksUploads};
    return {name, UploadTarget::INTERVALS_ICU, QString::fromLatin1(MainWindowRig::intervalsIcuUploads)};
}

HttpReply tokenAnswer()
{
    return FakeOAuthServer::tokenAnswer({{QStringLiteral("refresh_token"), refreshToken},
                                         {QStringLiteral("access_token"), accessToken},
                                         {QStringLiteral("expires_at"), qint64(4102444800)},
                                         {QStringLiteral("expires_in"), 21600}});
}

// The program on the rig's servers, its rider connected to all three services, and a ride of
// theirs waiting for one of them.
class DisconnectRig {
public:
    explicit DisconnectRig(const Service& service)
        : service(service)
    {
        velorin::appstate::ApplicationStateOptions options = rig.stateOptions();
        options.strava = {strava.authorizeUrl(), strava.tokenUrl(), rig.api.url(stravaUploads)};
        options.trainingPeaks = {trainingPeaks.authorizeUrl(), trainingPeaks.tokenUrl(),
                                 rig.api.url(trainingPeaksUploads)};
        rig.buildState(options);
        strava.setTokenReply(tokenAnswer());
        trainingPeaks.setTokenReply(tokenAnswer());
    }

    // The ride, stored as a save leaves it, with its FIT file or (withFit false) only its TCX
    // file, whose FIT data a retry makes anew; its upload waits for the service alone.
    [[nodiscard]] bool storeWaitingRide(bool withFit)
    {
        velorin::ride::ActivityDatabase& database = *rig.state->activityDatabase();
        RideInformation information(QStringLiteral("route.vlrt"), QStringLiteral("Col du Test"), QString(),
                                    RideTypeWeb);
        information.id = 88;
        const RealLifeVideo route(information, {}, {}, {}, Profile(), {}, {}, {});
        const ActivityFile ride = velorin::test::recordedRide(QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC), 60);
        stored = database.saveActivity(route, velorin::model::Course::named(QStringLiteral("Summit"), 6200.0), ride,
                                       QString(), velorin::model::ActivityMetaData(), accountId,
                                       QStringLiteral("Rider"), 70.0);
        if (stored.id() <= 0)
            return false;
        const bool written = withFit
            ? writeFile(velorin::util::RideSaver::fitPathFor(stored.activityFilePath()),
                        ThirdPartyUploader::activityToFitBytes(ride))
            : velorin::util::RideSaver::writeTcxFile(stored.activityFilePath(),
                                                     velorin::util::RideSaver::activityToTcxBytes(ride));
        return written && database.saveActivityUploadStatus(stored.id(), service.target, UploadStatus::INITIAL);
    }

    // Signs the rider in, which starts the retry of the waiting ride.
    void signIn()
    {
        const velorin::services::FullUserProfile profile(
            velorin::services::ApiUserProfile(accountId, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1,
                                              false, 0, false),
            velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-7"),
                                                refreshToken, {}, {})
                .withTrainingPeaksRefreshToken(refreshToken)
                .withIntervalsIcuApiKey(intervalsKey));
        rig.signIn(profile);
    }

    // The rider disconnects the service in Settings, Integrations, and answers its question
    // Yes, all in one turn of the event loop; false when the pane did not take it.
    [[nodiscard]] bool disconnect()
    {
        velorin::dadozarev::IntegrationsPaneBackend* pane = window->settingsHost()->integrationsPane();
        if (service.target == UploadTarget::STRAVA)
            pane->confirmStravaDisconnect();
        else if (service.target == UploadTarget::TRAINING_PEAKS)
            pane->confirmTrainingPeaksDisconnect();
        else
            pane->confirmIntervalsIcuDisconnect();
        requestsAtDisconnect = requestsToService();
        return !connectedOnPane();
    }

    bool connectedOnPane() const
    {
        velorin::dadozarev::IntegrationsPaneBackend* pane = window->settingsHost()->integrationsPane();
        if (service.target == UploadTarget::STRAVA)
            return pane->stravaConnected();
        if (service.target == UploadTarget::TRAINING_PEAKS)
            return pane->trainingPeaksConnected();
        return pane->intervalsIcuConnected();
    }

    // The service's credential in a saved profile.
    QString credentialIn(const velorin::services::SavedUserProfile& saved) const
    {
        if (service.target == UploadTarget::STRAVA)
            return saved.stravaRefreshToken();
        if (service.target == UploadTarget::TRAINING_PEAKS)
            return saved.trainingPeaksRefreshToken();
        return saved.intervalsIcuApiKey();
    }

    FakeOAuthServer& oauth() { return service.target == UploadTarget::STRAVA ? strava : trainingPeaks; }

    // What went to the service: its uploads and, for Strava and TrainingPeaks, its token requests.
    qsizetype requestsToService() const
    {
        qsizetype count = rig.api.requests("POST", service.uploadPath).size();
        if (service.target == UploadTarget::STRAVA)
            count += strava.tokenRequests().size();
        else if (service.target == UploadTarget::TRAINING_PEAKS)
            count += trainingPeaks.tokenRequests().size();
        return count;
    }

    int transfersRunning() const
    {
        int running = 0;
        for (const QNetworkReply* transfer : rig.state->networkAccessManager()->findChildren<QNetworkReply*>())
            running += transfer->isRunning() ? 1 : 0;
        return running;
    }

    // Lets every answer land and the clock run past every retry and watchdog.
    void settle()
    {
        rig.api.releaseHeldReplies();
        for (int step = 0; step < 20; ++step) {
            QTest::qWait(20);
            rig.clock.advanceMs(10000);
        }
        QTest::qWait(100);
    }

    // The ride's row for the service: its status and failed runs.
    QPair<QString, int> row() const
    {
        QSqlQuery query(QSqlDatabase::database(QString::fromLatin1(velorin::config::databaseConnectionName)));
        query.prepare(QStringLiteral("SELECT status, attempts FROM activity_upload WHERE activity_id = ? AND "
                                     "target = ?"));
        query.addBindValue(stored.id());
        query.addBindValue(uploadTargetToString(service.target));
        if (!query.exec() || !query.next())
            return {};
        return {query.value(0).toString(), query.value(1).toInt()};
    }

    static constexpr int accountId = 7;
    Service service;
    MainWindowRig rig;
    FakeOAuthServer strava {rig.api, QStringLiteral("/strava/oauth/authorize"), QStringLiteral("/strava/oauth/token")};
    FakeOAuthServer trainingPeaks {rig.api, QStringLiteral("/trainingpeaks/OAuth/Authorize"),
                                   QStringLiteral("/trainingpeaks/oauth/token")};
    MainWindow* window = nullptr;
    ActivitySummary stored;
    qsizetype requestsAtDisconnect = 0;

private:
    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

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
    DisconnectRig rig(serviceNamed(service));
    QVERIFY(rig.storeWaitingRide(stage != QLatin1String("FIT being made")));
    const QString uploads = rig.service.uploadPath;
    // The service's answers at each stage: the first upload asks for a wait of 5 s, or is
    // refused (a second try would follow), while its answer is held.
    if (stage == QLatin1String("token refresh on its way")) {
        HttpReply held = tokenAnswer();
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
    rig.window = &rig.rig.openWindow();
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
    DisconnectRig rig(serviceNamed(service));
    QVERIFY(rig.storeWaitingRide(true));
    HttpReply accepted = HttpReply::withStatus(201, "{}");
    accepted.held = true;
    rig.rig.api.route("POST", rig.service.uploadPath, accepted);
    QSignalSpy answered(&rig.rig.api, &velorin::test::FakeHttpServer::replySent);
    rig.window = &rig.rig.openWindow();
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
