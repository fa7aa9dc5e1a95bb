#pragma once

// The program on the main window rig's servers with Strava and TrainingPeaks on a fake
// authorization server and the three outside services' uploads on the fake web service, a
// rider who connected all three, and a ride of theirs that waits for one of them.

#include "core/appidentity.h"
#include "core/networkaccessmanager.h"
#include "dadozarev/settings/integrationspanebackend.h"
#include "dadozarev/settingshost/preferencesqmlwindow.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "tests/app/mainwindow/mainwindowrig.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/support/fakeoauthserver.h"

#include <QFile>
#include <QNetworkReply>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace velorin::test {

struct OutsideService {
    QString name;
    UploadTarget target;
    QString uploadPath;

    static constexpr char stravaUploads[] = "/strava/uploads";
    static constexpr char trainingPeaksUploads[] = "/trainingpeaks/file";

    static OutsideService named(const QString& name)
    {
        if (name == QLatin1String("Strava"))
            return {name, UploadTarget::STRAVA, QString::fromLatin1(stravaUploads)};
        if (name == QLatin1String("TrainingPeaks"))
            return {name, UploadTarget::TRAINING_PEAKS, QString::fromLatin1(trainingPeaksUploads)};
        return {name, UploadTarget::INTERVALS_ICU, QString::fromLatin1(MainWindowRig::intervalsIcuUploads)};
    }
};

class OutsideServicesRig {
public:
    static constexpr int accountId = 7;
    static constexpr int otherAccountId = 8;
    inline static const QString refreshToken = QStringLiteral("riderRefresh4D1");
    inline static const QString accessToken = QStringLiteral("riderAccess6F2");
    inline static const QString intervalsKey = QStringLiteral("riderIntervals8H3");

    explicit OutsideServicesRig(const OutsideService& service)
        : service(service)
    {
        appstate::ApplicationStateOptions options = rig.stateOptions();
        const network::BrowserOpener opener = browser.opener();
        options.strava = {strava.authorizeUrl(), strava.tokenUrl(),
                          rig.api.url(QString::fromLatin1(OutsideService::stravaUploads)), opener};
        options.trainingPeaks = {trainingPeaks.authorizeUrl(), trainingPeaks.tokenUrl(),
                                 rig.api.url(QString::fromLatin1(OutsideService::trainingPeaksUploads)), opener};
        rig.buildState(options);
        strava.setTokenReply(tokenAnswer());
        trainingPeaks.setTokenReply(tokenAnswer());
    }

    static HttpReply tokenAnswer()
    {
        return FakeOAuthServer::tokenAnswer({{QStringLiteral("refresh_token"), refreshToken},
                                             {QStringLiteral("access_token"), accessToken},
                                             {QStringLiteral("expires_at"), qint64(4102444800)},
                                             {QStringLiteral("expires_in"), 21600}});
    }

    maingui::MainWindow& openWindow()
    {
        window = &rig.openWindow();
        return *window;
    }

    // The ride, stored as a save leaves it, with its FIT file or (withFit false) only its TCX
    // file, whose FIT data a retry makes anew; its upload waits for the service alone.
    [[nodiscard]] bool storeWaitingRide(bool withFit = true)
    {
        ride::ActivityDatabase& database = *rig.state->activityDatabase();
        RideInformation information(QStringLiteral("route.vlrt"), QStringLiteral("Col du Test"), QString(),
                                    RideTypeWeb);
        information.id = 88;
        const RealLifeVideo route(information, {}, {}, {}, Profile(), {}, {}, {});
        const ActivityFile ride = recordedRide(QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC), 60);
        stored = database.saveActivity(route, model::Course::named(QStringLiteral("Summit"), 6200.0), ride, QString(),
                                       model::ActivityMetaData(), accountId, QStringLiteral("Rider"), 70.0);
        if (stored.id() <= 0)
            return false;
        const bool written = withFit
            ? writeFile(util::RideSaver::fitPathFor(stored.activityFilePath()),
                        network::ThirdPartyUploader::activityToFitBytes(ride))
            : util::RideSaver::writeTcxFile(stored.activityFilePath(), util::RideSaver::activityToTcxBytes(ride));
        return written && database.saveActivityUploadStatus(stored.id(), service.target, UploadStatus::INITIAL);
    }

    // The rider with all three services connected, or (connected false) none of them.
    static services::FullUserProfile rider(bool connected = true, int id = accountId,
                                           const QString& email = QStringLiteral("rider@example.org"))
    {
        const QString token = connected ? refreshToken : QString();
        return services::FullUserProfile(
            services::ApiUserProfile(id, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1, false, 0, false),
            services::SavedUserProfile(email, QStringLiteral("sub-%1").arg(id), token, {}, {})
                .withTrainingPeaksRefreshToken(token)
                .withIntervalsIcuApiKey(connected ? intervalsKey : QString()));
    }

    // Signs the rider in, which starts the retry of a waiting ride.
    void signIn(bool connected = true) { rig.signIn(rider(connected)); }
    // Another rider, with nothing waiting and no service connected, signs in.
    void signInAnotherRider()
    {
        rig.signIn(rider(false, otherAccountId, QStringLiteral("other@example.org")));
    }

    dadozarev::IntegrationsPaneBackend& integrations() const { return *window->settingsHost()->integrationsPane(); }

    // The rider disconnects the service in Settings, Integrations, and answers its question
    // Yes, all in one turn of the event loop; false when the pane did not take it.
    [[nodiscard]] bool disconnect()
    {
        if (service.target == UploadTarget::STRAVA)
            integrations().confirmStravaDisconnect();
        else if (service.target == UploadTarget::TRAINING_PEAKS)
            integrations().confirmTrainingPeaksDisconnect();
        else
            integrations().confirmIntervalsIcuDisconnect();
        requestsAtDisconnect = requestsToService();
        return !connectedOnPane();
    }

    bool connectedOnPane() const
    {
        if (service.target == UploadTarget::STRAVA)
            return integrations().stravaConnected();
        if (service.target == UploadTarget::TRAINING_PEAKS)
            return integrations().trainingPeaksConnected();
        return integrations().intervalsIcuConnected();
    }

    // The service's credential in a saved profile.
    QString credentialIn(const services::SavedUserProfile& saved) const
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

    // The transfers to the local stand-ins of the services (uploads and tokens alike) that still run.
    int transfersToTheServicesRunning() const
    {
        return transfersRunningTo([](const QUrl& url) { return url.host() == QLatin1String("127.0.0.1"); });
    }

    // The uploads to the service whose transfer still runs.
    int transfersRunning() const
    {
        return transfersRunningTo([this](const QUrl& url) { return url.path() == service.uploadPath; });
    }

    template<typename Where> int transfersRunningTo(Where where) const
    {
        int running = 0;
        for (const QNetworkReply* transfer : rig.state->networkAccessManager()->findChildren<QNetworkReply*>())
            running += transfer->isRunning() && where(transfer->url()) ? 1 : 0;
        return running;
    }

    // Lets every answer land and the clock run past every retry and watchdog. The clock moves
    // on only once the answers sent have landed: on a loaded machine an answer can take longer
    // than a step's wait, and a clock run past the transfer's time-out meanwhile would give up
    // on an answer the service did send.
    void settle()
    {
        rig.api.releaseHeldReplies();
        for (int step = 0; step < 20; ++step) {
            QTest::qWait(20);
            QTest::qWaitFor([this] { return transfersToTheServicesRunning() == 0; }, 5000);
            rig.clock.advanceMs(10000);
        }
        QTest::qWait(100);
    }

    // The ride's row for the service: its status and failed runs.
    QPair<QString, int> row() const
    {
        QSqlQuery query(QSqlDatabase::database(QString::fromLatin1(config::databaseConnectionName)));
        query.prepare(QStringLiteral("SELECT status, attempts FROM activity_upload WHERE activity_id = ? AND "
                                     "target = ?"));
        query.addBindValue(stored.id());
        query.addBindValue(uploadTargetToString(service.target));
        if (!query.exec() || !query.next())
            return {};
        return {query.value(0).toString(), query.value(1).toInt()};
    }

    OutsideService service;
    MainWindowRig rig;
    FakeOAuthServer strava{rig.api, QStringLiteral("/strava/oauth/authorize"), QStringLiteral("/strava/oauth/token")};
    FakeOAuthServer trainingPeaks{rig.api, QStringLiteral("/trainingpeaks/OAuth/Authorize"),
                                  QStringLiteral("/trainingpeaks/oauth/token")};
    // The browser of the sign-in pages: it follows the consent to the program's loopback.
    ScriptedBrowser browser;
    maingui::MainWindow* window = nullptr;
    ActivitySummary stored;
    qsizetype requestsAtDisconnect = 0;

private:
    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

} // namespace velorin::test
