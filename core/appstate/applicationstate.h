#pragma once

#include "app/startupsequence.h"
#include "core/browseropener.h"
#include "core/clock.h"
#include "core/downloadtestserver.h"
#include "importer/webrideimporter.h"
#include "ride/rideservices.h"
#include "services/signinflows.h"

#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Thumbnailer;
class VelorinSettings;

namespace velorin::config {
class UserSimulationSettings;
}
namespace velorin::services {
class CredentialStore;
class FullUserProfile;
class ProfileSettings;
class VelorinAccountHandler;
}
namespace velorin::network {
class IntervalsIcuClient;
class LiveSessionManager;
class NetworkAccessManager;
class StravaApiClient;
class ThirdPartyUploader;
class TrainingPeaksClient;
class VelorinApiClient;
class VideoUrlChooser;
class VlNxLiveClientImpl;
class VlNxUploader;
class WorkoutApi;
}
namespace velorin::importer {
class WebRideImporter;
}
namespace velorin::ride {
class ActivityAutoSaveManager;
class ActivityDatabase;
}
namespace velorin::video {
class PreDownloadManager;
}
namespace velorin::util {
class AutoUpdater;
class CustomCourseManager;
class DatabaseManager;
class RideEtaEstimator;
class RideManager;
class RideSaver;
class UploadManager;
class WorkoutManager;
}

namespace velorin::appstate {

// One video download server of the maker's content network, as the web service lists it.
using DownloadServer = model::DownloadTestServer;

// Where the state's outside links go. The program leaves everything at its default: the
// build's live server, release feed, API key and the desktop sign-in flows. Tests point the
// links at servers of their own on the loopback.
struct ApplicationStateOptions {
    // Empty: the desktop flows.
    std::optional<services::SignInHandlerFactory> signInHandlers;
    QUrl liveEndpoint;
    QUrl releaseFeed;
    QString apiKey;
    // Empty: the service's own address. Else its API base ("<host>/api/v1").
    QString intervalsIcuBaseUrl;
    // Where Strava's or TrainingPeaks' sign-in, token and upload addresses are; none: the
    // service's own.
    struct OutsideService {
        QUrl authorizeUrl;
        QUrl tokenUrl;
        QUrl uploadUrl;
        // Opens the sign-in page; empty: the desktop's browser.
        network::BrowserOpener openBrowser;
    };
    std::optional<OutsideService> strava;
    std::optional<OutsideService> trainingPeaks;
    const util::time::Clock* clock = nullptr;
    // The description archive and the keys of the catalogue's files. Default: the build's.
    importer::WebRideImporterOptions webRides;
};

// The program's services, built once in dependency order and wired to each other. Every
// manager, window and backend reaches them through the accessors (or the small records
// handed out below); none of them owns one.
class ApplicationState : public QObject {
    Q_OBJECT
public:
    static constexpr char riderChangedText[] =
        "ApplicationState: a different rider signed in -- reloading the ride catalogue";
    static constexpr char firstRiderText[] =
        "ApplicationState: a rider signed in after a start without one -- loading the ride catalogue";

    explicit ApplicationState(bool staging, QObject* parent = nullptr, ApplicationStateOptions options = {});
    ~ApplicationState() override;
    ApplicationState(const ApplicationState&) = delete;
    ApplicationState& operator=(const ApplicationState&) = delete;

    VelorinSettings* settings() const { return m_settings.get(); }
    network::NetworkAccessManager* networkAccessManager() const { return m_networkAccessManager; }
    network::LiveSessionManager* liveSessionManager() const { return m_liveSessionManager.get(); }
    network::VelorinApiClient* apiClient() const { return m_apiClient; }
    services::VelorinAccountHandler* accountHandler() const { return m_accountHandler; }
    ride::ActivityAutoSaveManager* activityAutoSaveManager() const { return m_autoSaveManager; }
    util::AutoUpdater* autoUpdater() const { return m_autoUpdater.get(); }
    util::CustomCourseManager* customCourseManager() const { return m_customCourseManager; }
    util::RideEtaEstimator* rideEtaEstimator() const { return m_rideEtaEstimator.get(); }
    util::WorkoutManager* workoutManager() const { return m_workoutManager; }
    ride::ActivityDatabase* activityDatabase() const { return m_activityDatabase; }
    network::StravaApiClient* stravaApiClient() const { return m_stravaClient; }
    network::TrainingPeaksClient* trainingPeaksClient() const { return m_trainingPeaksClient; }
    network::IntervalsIcuClient* intervalsIcuClient() const { return m_intervalsIcuClient; }
    // The uploaders every ride saver shares; the main window hands them to the queue merger.
    network::ThirdPartyUploader* stravaUploader() const { return m_stravaUploader; }
    network::ThirdPartyUploader* trainingPeaksUploader() const { return m_trainingPeaksUploader; }
    network::ThirdPartyUploader* intervalsIcuUploader() const { return m_intervalsIcuUploader; }
    util::UploadManager* uploadManager() const { return m_uploadManager; }
    importer::WebRideImporter* webRideImporter() const { return m_webRideImporter; }
    util::RideManager* rideManager() const { return m_rideManager; }
    video::PreDownloadManager* preDownloadManager() const { return m_preDownloadManager; }
    Thumbnailer* thumbnailer() const { return m_thumbnailer; }

    const services::FullUserProfile& userProfile() const;
    const config::UserSimulationSettings& userSimulationSettings() const;

    // What a ride and the start-up sequence use of the services.
    ride::RideServices rideServices();
    maingui::StartupServices startupServices() const;

    // The "Velo-Rin" folder in the documents folder, made when missing; empty information
    // (with a warning) when it cannot be made.
    static QFileInfo dataDirectory();

    // A saver for one finished ride; the caller owns it. An upload that went wrong is told
    // to the upload manager once the saver has finished.
    std::unique_ptr<util::RideSaver> createRideSaver();
    // Whether a saver made here has not yet finished its ride.
    bool ridesBeingSaved() const;
    // The program is about to end under the running savers: what they have not sent yet
    // is left to the upload retries of the next start.
    void leaveUnsentUploadsToRetries();

    // Calls done on the context's thread, always from the event loop: true once the list
    // holds servers, false when the service listed none or could not be reached.
    void requestDownloadServers(QObject* context, std::function<void(bool)> done);
    // The region's server, else the first one; an empty server while the list is empty.
    DownloadServer downloadServer(int regionId) const;
    DownloadServer selectedDownloadServer() const;

signals:
    void autoSaveFileSavedToTcx(const QString& filePath);
    // The last ride being saved has finished (or its saver went away).
    void ridesSaved();

public slots:
    void onStartupReady();

private:
    void installErrorPipeline();
    void onUserLoginCompleted(const services::FullUserProfile& profile);
    void onUserLoggedOut();
    void checkForUpdates();
    void checkAutoSaves();
    void loadWorkouts();
    void forgetSaver(const util::RideSaver* saver);

    const util::time::Clock& m_clock;
    services::CredentialStore* m_credentials = nullptr;
    services::ProfileSettings* m_profileSettings = nullptr;
    std::shared_ptr<VelorinSettings> m_settings;
    network::NetworkAccessManager* m_networkAccessManager = nullptr;
    std::unique_ptr<network::VlNxLiveClientImpl> m_liveClient;
    std::unique_ptr<network::LiveSessionManager> m_liveSessionManager;
    network::VelorinApiClient* m_apiClient = nullptr;
    services::VelorinAccountHandler* m_accountHandler = nullptr;
    ride::ActivityAutoSaveManager* m_autoSaveManager = nullptr;
    std::unique_ptr<util::AutoUpdater> m_autoUpdater;
    util::CustomCourseManager* m_customCourseManager = nullptr;
    util::DatabaseManager* m_databaseManager = nullptr;
    std::unique_ptr<util::RideEtaEstimator> m_rideEtaEstimator;
    util::WorkoutManager* m_workoutManager = nullptr;
    ride::ActivityDatabase* m_activityDatabase = nullptr;
    network::StravaApiClient* m_stravaClient = nullptr;
    network::TrainingPeaksClient* m_trainingPeaksClient = nullptr;
    network::IntervalsIcuClient* m_intervalsIcuClient = nullptr;
    network::VlNxUploader* m_velorinoxUploader = nullptr;
    network::ThirdPartyUploader* m_stravaUploader = nullptr;
    network::ThirdPartyUploader* m_trainingPeaksUploader = nullptr;
    network::ThirdPartyUploader* m_intervalsIcuUploader = nullptr;
    util::UploadManager* m_uploadManager = nullptr;
    importer::WebRideImporter* m_webRideImporter = nullptr;
    util::RideManager* m_rideManager = nullptr;
    video::PreDownloadManager* m_preDownloadManager = nullptr;
    std::unique_ptr<network::VideoUrlChooser> m_thumbnailChooser;
    Thumbnailer* m_thumbnailer = nullptr;
    std::vector<DownloadServer> m_downloadServers;
    std::vector<QPointer<util::RideSaver>> m_runningSavers;
    int m_lastRiderId = 0;
    // A rider signed out since the last sign-in: whoever signs in next, the same rider too,
    // finds nothing of theirs loaded (the catalogue is loaded again, and the legacy workouts).
    bool m_riderLeft = false;
    // The start-up is over: it loads the catalogue only for a rider signed in by then.
    bool m_startupOver = false;
    // Read by the error pipeline from any thread; the profile itself is the GUI thread's.
    std::shared_ptr<std::atomic<int>> m_reportedRiderId;
};

} // namespace velorin::appstate
