/*
 * Builds every long-lived service of the program in one constructor, each from those made before
 * it, and joins them by signals so that one sign-in or sign-out reaches the live link, the upload
 * retries, the pre-downloads and the catalogue in a fixed order. Where two services need each
 * other, one gets a callback that looks the other up when it is called. Most services are QObject
 * children of the state and a few are held by smart pointers, so the destructor takes both kinds
 * down in an order of its own. After start-up the state also tracks the running ride savers,
 * reloads data when the rider changes and keeps the list of download servers.
 */
#include "core/appstate/applicationstate.h"

#include "core/appidentity.h"
#include "core/autoupdater.h"
#include "core/buildversion.h"
#include "core/databasemanager.h"
#include "core/errorreporting.h"
#include "core/feedautoupdater.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/usersimulationsettings.h"
#include "core/velorinsettings.h"
#include "core/versionmanager.h"
#include "core/volumeinformation.h"
#include "core/webendpoints.h"
#include "importer/customcoursemanager.h"
#include "importer/rideetaestimator.h"
#include "importer/ridemanager.h"
#include "importer/webrideimporter.h"
#include "importer/workoutapi.h"
#include "importer/workoutmanager.h"
#include "services/cataloguereplies.h"
#include "services/credentialstore.h"
#include "services/desktopsigninhandlers.h"
#include "services/livesessionmanager.h"
#include "services/profilesettings.h"
#include "services/storage/activityautosavemanager.h"
#include "services/storage/activitydatabase.h"
#include "services/storage/autosaverecoverer.h"
#include "services/storage/ridecachereset.h"
#include "services/upload/intervalsicuclient.h"
#include "services/upload/ridesaver.h"
#include "services/upload/stravaapiclient.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/trainingpeaksclient.h"
#include "services/upload/uploadmanager.h"
#include "services/upload/vlnxuploader.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "services/vlnxliveclientimpl.h"
#include "video/predownloadjob.h"
#include "video/predownloadmanager.h"
#include "video/thumbnailer.h"
#include "video/videoprober.h"
#include "video/videourlchooser.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QMetaObject>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace velorin::appstate {

namespace {

QString cacheFolder()
{
    // Asked afresh each time: tests and the platform may move it during a run.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

// The pipeline reports from any thread and outlives the state; the client only ever
// works on the GUI thread and may already be gone.
using ClientDelivery = void (*)(network::VelorinApiClient& client, const QJsonObject& object);

// Wraps one client call in a function that can stay installed after the state is gone. It holds
// guarded pointers rather than the state itself, so a report that arrives after the client was
// deleted is dropped.
std::function<void(const QJsonObject&)> deliverToClient(QPointer<network::VelorinApiClient> client,
                                                        QPointer<services::VelorinAccountHandler> account,
                                                        ClientDelivery deliver)
{
    return [client, account, deliver](const QJsonObject& object) {
        QCoreApplication* application = QCoreApplication::instance();
        // Everything is captured by copy because the call may run long after the reporting thread
        // has moved on. The client is tested inside it, at delivery, since it can be deleted
        // between the posting and the run.
        const auto run = [client, account, deliver, object]() {
            if (!client)
                return;
            // Named after the rider signed in as it leaves: a sign-out is not announced, so the
            // id stamped when it was made may be of a rider who has gone.
            QJsonObject stamped = object;
            // Insert replaces a userID already in the object. While the account handler is alive
            // its current profile gives the id; once the handler is gone the report carries -1.
            stamped.insert(QStringLiteral("userID"), account ? account->userProfile().userId() : -1);
            deliver(*client, stamped);
        };
        // On the application's thread, or with no application object and so no event loop to post
        // to, the call runs at once. From any other thread it is posted to the application object,
        // so the report is delivered on a later turn of the loop.
        if (!application || QThread::currentThread() == application->thread())
            run();
        else
            QMetaObject::invokeMethod(application, run, Qt::QueuedConnection);
    };
}

} // namespace

// The order of the steps is the dependency order and also sets the order of the children, which
// the destructor walks backwards. A new service therefore belongs after all those it is given. The
// clock is kept by reference, so one passed in the options has to outlive the state. The reported
// rider id starts at -1, before anyone has signed in.
ApplicationState::ApplicationState(bool staging, QObject* parent, ApplicationStateOptions options)
    : QObject(parent)
    , m_clock(options.clock ? *options.clock : util::time::currentClock())
    , m_reportedRiderId(std::make_shared<std::atomic<int>>(-1))
{
    // The rider's credentials for other services live beside the settings file.
    m_credentials = new services::CredentialStore(services::CredentialStore::defaultFolder(), this);
    // Takes the credential store by reference, so the store has to exist first, and is deleted
    // after it.
    m_profileSettings = new services::ProfileSettings(*m_credentials, this);
    m_settings = std::make_shared<VelorinSettings>();
    m_networkAccessManager = new network::NetworkAccessManager(this, m_clock);

    const QString clientId = m_settings->clientId();
    if (options.liveEndpoint.isEmpty())
        m_liveClient.reset(network::createLiveClient(clientId));
    else
        m_liveClient = std::make_unique<network::VlNxLiveClientImpl>(options.liveEndpoint, clientId, nullptr, m_clock);
    // The account handler is made below; the live link is heard of on a later turn.
    m_liveSessionManager = std::make_unique<network::LiveSessionManager>(
        m_liveClient.get(), nullptr, m_clock,
        [this]() { return m_accountHandler ? userProfile().userId() : std::int32_t(-1); });

    // The API client needs the profile and the account handler needs the API client. This callback
    // breaks the circle by reading m_accountHandler only when called. It has no null test, so
    // nothing may call it before the handler is made a few lines down.
    const auto profile = [this]() -> const services::FullUserProfile& { return userProfile(); };
    m_apiClient = options.apiKey.isEmpty()
        ? new network::VelorinApiClient(staging, *m_settings, profile, this, m_clock)
        : new network::VelorinApiClient(staging, *m_settings, profile, this, m_clock, options.apiKey);
    m_accountHandler = new services::VelorinAccountHandler(
        *m_apiClient, *m_profileSettings, *m_settings,
        options.signInHandlers ? *options.signInHandlers : services::desktopSignInHandlers(), this, m_clock);
    // Asking for the data directory also creates it, so building the state touches the disk. If
    // the folder can't be made, the manager is given an empty QFileInfo.
    m_autoSaveManager = new ride::ActivityAutoSaveManager(dataDirectory(), this, m_clock);

    const QUrl releaseFeed = options.releaseFeed.isEmpty() ? network::updateFeedUrl() : options.releaseFeed;
    // The access level is asked for through a callback, so a check made after a sign-in sees that
    // rider's level and not the one at construction.
    m_autoUpdater = util::createAutoUpdater(
        releaseFeed, *m_networkAccessManager, [this]() { return userProfile().accessLevel(); }, m_clock);

    m_customCourseManager = new util::CustomCourseManager(m_settings.get(), m_apiClient, this);
    m_databaseManager = new util::DatabaseManager(this);
    m_rideEtaEstimator = std::make_unique<util::RideEtaEstimator>(m_accountHandler);
    m_workoutManager = new util::WorkoutManager(dataDirectory(), cacheFolder(),
                                                network::createWorkoutApi(*m_networkAccessManager, *m_apiClient),
                                                this, m_clock);
    m_activityDatabase = new ride::ActivityDatabase(m_databaseManager, this);
    // Works on its own copy of the build's client settings and replaces just the two addresses;
    // the rest of the configuration stays as the build has it.
    const auto configFor = [](network::OAuthClientConfig config, const ApplicationStateOptions::OutsideService& at) {
        config.authorizeUrl = at.authorizeUrl;
        config.tokenUrl = at.tokenUrl;
        return config;
    };
    // With the option set, the addresses come from it and an empty openBrowser falls back to the
    // system browser. Without it, the shorter constructor is left to use its defaults. The
    // TrainingPeaks client below follows the same pattern.
    m_stravaClient = options.strava
        ? new network::StravaApiClient(
              m_networkAccessManager, m_accountHandler,
              configFor(network::OAuthClientConfig::fromSettings(network::stravaOAuthClientSettings()), *options.strava),
              options.strava->uploadUrl, QString::fromUtf8(build::website), this,
              options.strava->openBrowser ? options.strava->openBrowser : network::systemBrowser(), m_clock)
        : new network::StravaApiClient(m_networkAccessManager, m_accountHandler, this);
    m_trainingPeaksClient = options.trainingPeaks
        ? new network::TrainingPeaksClient(
              m_networkAccessManager, m_accountHandler,
              configFor(network::OAuthClientConfig::fromSettings(network::trainingPeaksOAuthClientSettings()),
                        *options.trainingPeaks),
              options.trainingPeaks->uploadUrl, this,
              options.trainingPeaks->openBrowser ? options.trainingPeaks->openBrowser : network::systemBrowser(),
              m_clock)
        : new network::TrainingPeaksClient(m_networkAccessManager, m_accountHandler, this);
    m_intervalsIcuClient = options.intervalsIcuBaseUrl.isEmpty()
        ? new network::IntervalsIcuClient(m_networkAccessManager, m_accountHandler, this)
        : new network::IntervalsIcuClient(m_networkAccessManager, m_accountHandler, options.intervalsIcuBaseUrl, this,
                                          m_clock);

    // This uploader and the three below are the ones handed to every ride saver made in
    // createRideSaver.
    m_velorinoxUploader = new network::VlNxUploader(m_activityDatabase, m_apiClient, this);
    m_stravaUploader = new network::ThirdPartyUploader(m_stravaClient, m_activityDatabase, this, m_clock);
    m_trainingPeaksUploader = new network::ThirdPartyUploader(m_trainingPeaksClient, m_activityDatabase, this, m_clock);
    m_intervalsIcuUploader = new network::ThirdPartyUploader(m_intervalsIcuClient, m_activityDatabase, this, m_clock);
    // The retries of unfinished uploads run beside a ride's own uploads: they have uploaders of their own.
    m_uploadManager = new util::UploadManager(
        m_activityDatabase, std::make_unique<network::VlNxUploader>(m_activityDatabase, m_apiClient),
        std::make_unique<network::ThirdPartyUploader>(m_stravaClient, m_activityDatabase, nullptr, m_clock),
        std::make_unique<network::ThirdPartyUploader>(m_trainingPeaksClient, m_activityDatabase, nullptr, m_clock),
        std::make_unique<network::ThirdPartyUploader>(m_intervalsIcuClient, m_activityDatabase, nullptr, m_clock),
        this, [this]() { return userProfile().userId(); });

    m_webRideImporter = new importer::WebRideImporter(*m_accountHandler, *m_apiClient, *m_settings,
                                                      m_networkAccessManager, cacheFolder(), options.webRides, this, m_clock);
    m_rideManager = new util::RideManager(cacheFolder(), m_webRideImporter, m_settings.get(),
                                          m_liveSessionManager.get(), &video::probeVideoFile, this);

    // The callbacks below hold the ride manager's plain pointer. That holds good because the
    // pre-download manager is made later and so is deleted before the ride manager.
    util::RideManager* rides = m_rideManager;
    video::PreDownloadManager::WebRides webRides{[rides](int rideId) { return rides->findWebRide(rideId); },
                                                 [rides]() { return rides->webRides(); }};
    // Each download asks the manager itself whether a ride is already on disk.
    auto chooserFactory = [this]() -> std::unique_ptr<network::AbstractVideoUrlChooser> {
        // m_preDownloadManager is still null while this factory is being handed to that manager's
        // constructor. It is read through the state at each call, so the factory must not run
        // until the assignment below is done.
        return std::make_unique<network::VideoUrlChooser>(m_apiClient, m_preDownloadManager, m_settings.get(),
                                                          nullptr, m_clock);
    };
    m_preDownloadManager = new video::PreDownloadManager(
        *m_apiClient, profile, std::move(webRides), *m_settings,
        video::preDownloaderFactory(std::move(chooserFactory), m_networkAccessManager, util::systemVolumes(), m_clock),
        this, m_clock);
    connect(m_rideManager, &util::RideManager::webRidesChanged, m_preDownloadManager,
            &video::PreDownloadManager::onWebRidesChanged);

    // The thumbnailer gets a plain pointer to this one chooser, so the destructor frees the
    // chooser only after the children, the thumbnailer among them, are deleted.
    m_thumbnailChooser = std::make_unique<network::VideoUrlChooser>(m_apiClient, m_preDownloadManager,
                                                                    m_settings.get(), nullptr, m_clock);
    m_thumbnailer = new Thumbnailer(m_networkAccessManager, m_thumbnailChooser.get(), cacheFolder(), this, m_clock);

    // Has to come after the API client and the account handler are made: the guarded pointers are
    // taken from the members at this moment, and null ones would stay null, dropping every report.
    installErrorPipeline();

    connect(m_autoUpdater.get(), &util::AutoUpdater::shutdownRequested, this, []() { QCoreApplication::quit(); });
    // On one sign-in these run in the order made: the live link, the upload retries, the
    // pre-downloads, and only then the catalogue reload for a different rider.
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoginCompleted, m_liveSessionManager.get(),
            &network::LiveSessionManager::onUserProfileChanged);
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoginCompleted, m_uploadManager,
            &util::UploadManager::onUserAccountChanged);
    // A sign-out is account 0 to the retries: nothing of the rider who left is retried or
    // counted as waiting.
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoggedOut, m_uploadManager,
            [this] { m_uploadManager->onUserAccountChanged(services::FullUserProfile()); });
    m_liveClient->connectToHost();
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoginCompleted, m_preDownloadManager,
            &video::PreDownloadManager::onUserLoggedIn);
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoggedOut, m_preDownloadManager,
            &video::PreDownloadManager::onUserLoggedOut);
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoginCompleted, this,
            &ApplicationState::onUserLoginCompleted);
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoggedOut, this,
            &ApplicationState::onUserLoggedOut);

    // Kept in no member: as a child of the state it lives until the destructor deletes the
    // children.
    auto* versionManager = new util::VersionManager(m_databaseManager, this);
    ride::clearRideCacheOnVersionChange(*versionManager, BuildVersion::current(), cacheFolder());
}

ApplicationState::~ApplicationState()
{
    m_downloadServers.clear();
    // The updater was given the network access manager by reference and the estimator points at
    // the account handler. Both of those are children, so these two have to go before the loop
    // below.
    m_autoUpdater.reset();
    m_liveClient.reset();
    m_rideEtaEstimator.reset();
    // Each service is built from those before it, so the children go newest first: a
    // service never outlives one it calls. Going oldest first, the web-API client would
    // take its pending replies with it while the workout library, still there, answers
    // their end by calling the client.
    const QObjectList children = this->children();
    // A copy is needed because each deletion changes the live child list. The guarded pointers
    // cover a child that is deleted along with another: its entry turns null and deleting null
    // does nothing. Children made in the order A, B, C are deleted as C, B, A.
    std::vector<QPointer<QObject>> newestFirst(children.rbegin(), children.rend());
    for (const QPointer<QObject>& child : newestFirst)
        delete child.data();
    // The thumbnails' chooser and the live sessions were used by children that are gone now.
    m_thumbnailChooser.reset();
    m_liveSessionManager.reset();
    // Released last because many services were given the settings by reference or plain pointer.
    m_settings.reset();
}

void ApplicationState::installErrorPipeline()
{
    const QPointer<network::VelorinApiClient> client(m_apiClient);
    const QPointer<services::VelorinAccountHandler> account(m_accountHandler);
    util::addLogEntrySink(0, deliverToClient(client, account,
                                             [](network::VelorinApiClient& api, const QJsonObject& event) {
                                                 api.logEvent(event);
                                             }));
    // The provider shares ownership of the atomic, so it can still be called from any thread after
    // the state is gone. The number is stored at sign-in and left alone at sign-out, which is why
    // deliverToClient stamps the id again as a report leaves.
    util::setUserProfileProvider([riderId = m_reportedRiderId]() { return riderId->load(); });
    util::setErrorReportSink(deliverToClient(client, account,
                                             [](network::VelorinApiClient& api, const QJsonObject& report) {
                                                 api.logError(report);
                                             }));
}

// Usable only once the constructor has made the account handler, as the pointer isn't tested here.
// The live session manager is built earlier, so its callback makes that test itself.
const services::FullUserProfile& ApplicationState::userProfile() const
{
    return m_accountHandler->userProfile();
}

const config::UserSimulationSettings& ApplicationState::userSimulationSettings() const
{
    return userProfile().savedUserProfile().userSimulationSettings();
}

ride::RideServices ApplicationState::rideServices()
{
    // The factory gives up ownership as it returns, so whoever calls it has to delete the saver.
    return {m_settings.get(), m_accountHandler, m_apiClient, m_autoSaveManager,
            [this]() { return createRideSaver().release(); }, {}};
}

maingui::StartupServices ApplicationState::startupServices() const
{
    return {m_accountHandler, m_webRideImporter, m_rideManager};
}

QFileInfo ApplicationState::dataDirectory()
{
    const QString path = config::documentsFolder() + QLatin1Char('/');
    if (!QDir().mkpath(path)) {
        qCWarning(lcUtil) << "Unable to create Velorinox directory";
        return {};
    }
    // Cleaning the path drops the slash added above: "/docs/" becomes "/docs". With the slash left
    // on, QFileInfo would report an empty file name for the folder.
    return QFileInfo(QDir::cleanPath(path));
}

// Decides what to load again by comparing the new rider with the last one. Suppose rider 7 signs
// in during start-up: no import is begun here, since start-up loads the catalogue. A repeated
// sign-in of 7 changes nothing. If 9 then signs in, or 7 signs out and back in, the catalogue is
// imported again. If the first sign-in comes only after start-up, the second branch imports it.
void ApplicationState::onUserLoginCompleted(const services::FullUserProfile& profile)
{
    const int riderId = profile.userId();
    m_reportedRiderId->store(riderId);
    // An m_lastRiderId of 0 means that nobody has signed in during this run, so a first rider
    // isn't taken for a changed one.
    if (m_riderLeft || (m_lastRiderId != 0 && m_lastRiderId != riderId)) {
        qCInfo(lcUtil).noquote() << riderChangedText;
        m_rideManager->importWebRides();
    } else if (m_lastRiderId == 0 && m_startupOver) {
        // Started with nobody signed in (offline), the catalogue was never had.
        qCInfo(lcUtil).noquote() << firstRiderText;
        m_rideManager->importWebRides();
    }
    // A legacy workout list asked for before the first sign-in was nobody's.
    if (m_lastRiderId != riderId || m_riderLeft)
        m_workoutManager->onRiderChanged();
    // Updated last, because both tests above compare against the previous rider.
    m_lastRiderId = riderId;
    m_riderLeft = false;
}

// m_lastRiderId is left as it was; the flag alone makes the next sign-in count as a new one, even
// for the same rider. This slot is connected in the constructor, so it runs ahead of slots
// connected to the same signal later.
void ApplicationState::onUserLoggedOut()
{
    // Before the pages hear of it: they show the routes as they are left.
    m_riderLeft = true;
    m_rideManager->forgetRiderMarks();
    m_workoutManager->onRiderSignedOut();
}

void ApplicationState::onStartupReady()
{
    // From here on a first sign-in has to import the catalogue itself, as start-up will no longer
    // do it.
    m_startupOver = true;
    // Posted calls, run in this order once the ready handler has returned.
    QMetaObject::invokeMethod(this, &ApplicationState::checkForUpdates, Qt::QueuedConnection);
    // The state is the receiver of these posted calls, so any still waiting when it is destroyed
    // are discarded with it.
    QMetaObject::invokeMethod(this, &ApplicationState::checkAutoSaves, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &ApplicationState::loadWorkouts, Qt::QueuedConnection);
}

void ApplicationState::checkForUpdates()
{
    qCDebug(lcUtil) << "Checking for updates";
    m_autoUpdater->checkForUpdatesInBackground();
}

void ApplicationState::checkAutoSaves()
{
    qCDebug(lcUtil) << "Checking for auto saves";
    auto* recoverer = new util::AutoSaveRecoverer(m_autoSaveManager, this);
    // Connected before the check starts, so a file saved during the call itself is announced too.
    connect(recoverer, &util::AutoSaveRecoverer::autoSaveFileSavedToTcx, this,
            &ApplicationState::autoSaveFileSavedToTcx);
    recoverer->checkAutoSave();
}

void ApplicationState::loadWorkouts()
{
    m_workoutManager->fetchWorkouts();
}

// Makes the saver and ties it to the rest of the state: its upload result goes to the upload
// manager, a completed ride to the ride manager, and the saver itself onto the list of running
// ones. The saver has no parent, so its life is in the caller's hands and the state only watches
// it.
std::unique_ptr<util::RideSaver> ApplicationState::createRideSaver()
{
    // The ride belongs to the rider who rode it: the saver reads a copy of that rider's
    // settings, which a sign-in during the save cannot change under it.
    auto riderSettings = std::make_shared<config::UserSimulationSettings>(userSimulationSettings());
    // The saver gets only a plain pointer to the settings copy. What keeps the copy alive is the
    // empty handler connected below: its capture lasts as long as the connection, and destroyed is
    // emitted after the saver's own destructor body has run. Removing that handler would leave the
    // saver with a dangling pointer.
    auto saver = std::make_unique<util::RideSaver>(
        m_accountHandler, m_activityDatabase, m_velorinoxUploader, m_stravaUploader, m_trainingPeaksUploader,
        m_intervalsIcuUploader, riderSettings.get(), m_settings->includeWarmingUpAndCoolingDownInTcx());
    // Kept for as long as the saver lives, whoever outlives whom.
    connect(saver.get(), &QObject::destroyed, [riderSettings]() {});

    // Shared by the two handlers below, which both run after this function has returned.
    auto deferred = std::make_shared<bool>(false);
    connect(saver.get(), &util::RideSaver::thirdPartyUploadsDeferred, this, [deferred]() { *deferred = true; });
    connect(saver.get(), &util::RideSaver::finished, this,
            [this, guarded = QPointer<util::RideSaver>(saver.get()), deferred]() {
                if (!guarded)
                    return;
                // A deferred Strava upload counts as settled, since it didn't fail. With the
                // Velorinox upload done and Strava deferred, nothing is reported; with Strava
                // neither done nor deferred, or the Velorinox upload not done, the upload manager
                // is told.
                const bool stravaSettled = guarded->stravaUploadSucceeded() || *deferred;
                if (!guarded->velorinoxUploadSucceeded() || !stravaSettled)
                    m_uploadManager->setUploadFailed();
            });
    connect(saver.get(), &util::RideSaver::rideCompleted, m_rideManager, &util::RideManager::markRideAsCompleted);

    m_runningSavers.emplace_back(saver.get());
    // Connected after the handler that reports failed uploads, so the upload manager already knows
    // of a failure when ridesSaved goes out. The plain pointer is used for comparison only and is
    // not dereferenced.
    connect(saver.get(), &util::RideSaver::finished, this,
            [this, watched = saver.get()]() { forgetSaver(watched); });
    // Gone without finishing: the pointer is cleared by then and goes in the sweep.
    connect(saver.get(), &QObject::destroyed, this, [this]() { forgetSaver(nullptr); });
    // Until the saver is done with its ride, the upload retries leave the ride to it.
    m_uploadManager->holdWhileSaving(saver.get());
    return saver;
}

// Entries are tested for null as well as counted, because a deleted saver's entry stays in the
// list until forgetSaver sweeps it.
bool ApplicationState::ridesBeingSaved() const
{
    return std::any_of(m_runningSavers.begin(), m_runningSavers.end(),
                       [](const QPointer<util::RideSaver>& saver) { return !saver.isNull(); });
}

// Drops the given saver together with any entries whose saver is gone; null asks for the sweep
// alone. With A and B running, the end of A leaves B and emits nothing, and the end of B empties
// the list and emits ridesSaved.
void ApplicationState::forgetSaver(const util::RideSaver* saver)
{
    // A saver that finishes and is later deleted arrives here twice. With the list already empty,
    // the second call ends here and ridesSaved isn't emitted again.
    if (m_runningSavers.empty())
        return;
    std::erase_if(m_runningSavers, [saver](const QPointer<util::RideSaver>& running) {
        return running.isNull() || running.data() == saver;
    });
    if (m_runningSavers.empty())
        emit ridesSaved();
}

void ApplicationState::leaveUnsentUploadsToRetries()
{
    for (const QPointer<util::RideSaver>& saver : m_runningSavers) {
        if (saver)
            saver->leaveUnsentUploadsToRetries();
    }
}

void ApplicationState::requestDownloadServers(QObject* context, std::function<void(bool)> done)
{
    // A list that holds servers is kept and not requested again. The answer is still posted, so
    // the caller's function doesn't run inside this call. An empty or failed answer is not stored,
    // so the next request asks the service once more.
    if (!m_downloadServers.empty()) {
        QMetaObject::invokeMethod(context, [done = std::move(done)]() { done(true); }, Qt::QueuedConnection);
        return;
    }
    network::DownloadsServerReply* reply = m_apiClient->retrieveDownloadServers();
    // The reply goes even when the caller went away before it finished, or when its
    // transfer was abandoned (then nobody is told).
    connect(reply, &network::NetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &network::NetworkReply::abandoned, reply, &QObject::deleteLater);
    // The context is the receiver, so if it is destroyed first this handler doesn't run: done
    // isn't called and the list isn't stored. The deleteLater connected above takes effect only
    // back in the event loop, which leaves the reply readable here for a context on the same
    // thread.
    connect(reply, &network::NetworkReply::finished, context, [this, reply, done = std::move(done)]() {
        std::vector<DownloadServer> servers = reply->servers();
        // Worked out before the move below, which gives the vector's contents away.
        const bool any = !servers.empty();
        if (any)
            m_downloadServers = std::move(servers);
        done(any);
    });
}

// Returns a copy, so a list that arrives later doesn't change what the caller holds. With servers
// for regions 1 and 2 in that order, asking for 2 gives the second and asking for 5 gives the
// first.
DownloadServer ApplicationState::downloadServer(int regionId) const
{
    if (m_downloadServers.empty())
        return {};
    for (const DownloadServer& server : m_downloadServers) {
        if (static_cast<int>(server.region()) == regionId)
            return server;
    }
    return m_downloadServers.front();
}

DownloadServer ApplicationState::selectedDownloadServer() const
{
    // The region is read from the settings at each call, so a changed choice takes effect without
    // a new request. Until requestDownloadServers has stored a list, the result is an empty
    // server.
    return downloadServer(static_cast<int>(m_settings->downloadRegion()));
}

} // namespace velorin::appstate

#include "moc_applicationstate.cpp"
