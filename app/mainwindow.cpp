/*
 * Builds the program's backends, hands them to a QML shell by name, and runs single rides and
 * queued rides inside that shell. The constructor sets up the sensor hubs and the shared services
 * first, because the backends made in launchShell draw on them; the shell document is loaded last,
 * when the names it looks up exist. A start request ends in startRunInShell, which creates the
 * ride context and shows its scene; the context's stop signal clears the scene and posts
 * tearDownRide, which deletes the context and moves a queue on. The guarded pointer to the ride
 * context doubles as the sign that a ride is running, so starts, quitting and sensor reloads
 * consult it.
 */
#include "app/mainwindow.h"

#include "app/applinks.h"
#include "app/logfile.h"
#include "app/quitguard.h"
#include "app/startupnotices.h"
#include "app/timednetworkfactory.h"
#include "core/appidentity.h"
#include "core/appstate/applicationstate.h"
#include "core/autoupdater.h"
#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/networkaccessmanager.h"
#include "core/rendererdiagnostics.h"
#include "core/shelloverlay.h"
#include "core/windowstatesizes.h"
#include "dadozarev/catalogue/catalogbackend.h"
#include "dadozarev/catalogue/catalogbackends.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/challenges/challengesbackend.h"
#include "dadozarev/common/dialogwindow.h"
#include "dadozarev/common/linkopener.h"
#include "dadozarev/endofride/endrundialogbackend.h"
#include "dadozarev/home/homebackend.h"
#include "dadozarev/maps/tileloader.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "dadozarev/ridestart/ridedetailsbackend.h"
#include "dadozarev/ridestart/ridestartdialogs.h"
#include "dadozarev/settings/aboutdialogbackend.h"
#include "dadozarev/shell/shellstatusbackend.h"
#include "dadozarev/training/trainingbackend.h"
#include "importer/ridemanager.h"
#include "importer/webrideimporter.h"
#include "model/activitysummary.h"
#include "ride/quickvideowidget.h"
#include "ride/ridequeue.h"
#include "ride/run.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ant/antnetworkkey.h"
#include "sensors/ble/blelivesensorhub.h"
#include "services/upload/queuesavetally.h"
#include "services/upload/queueuploadmerger.h"
#include "services/upload/ridesaver.h"
#include "services/upload/uploadmanager.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "video/predownloadmanager.h"
#include "video/videoplayer.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

// The logos, the splash image and the symbols live in the program's resource bundle.
static void registerImageResources()
{
    // The macro declares an external function, so it must be used outside any namespace. That is
    // why this helper stands at global scope although its caller is inside velorin::maingui.
    Q_INIT_RESOURCE(app_images);
}

namespace velorin::maingui {

namespace {

// The texts belong to the main window's context of the catalogue.
struct MainWindowTexts {
    // The tr() that the window class inherits looks texts up under its namespace-qualified name.
    // This struct's tr() uses the plain context name MainWindow, so texts translated under that
    // name are found only through it.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// Has a side effect besides reading: the migration runs before the value is read, so the shell
// gets the start screen as it stands after it.
QString shellStartScreen(VelorinSettings& settings)
{
    settings.migrateStartScreen();
    return settings.startScreen();
}

} // namespace

// Passes empty parts, which makes the other constructor fall back to the program's own clock, ANT
// library, Bluetooth factory, dialogs and shell document.
MainWindow::MainWindow(appstate::ApplicationState& appState, QWidget* parent, bool windowed)
    : MainWindow(appState, parent, windowed, MainWindowParts {})
{ }

// Members are initialized in the order of their declaration, not of this list. The parts must be
// declared before the clock, which reads them, and the clock before the ride view backends. The
// parameter is moved from here, so the body has to read m_parts.
MainWindow::MainWindow(appstate::ApplicationState& appState, QWidget* parent, bool windowed, MainWindowParts parts)
    : QWidget(parent, Qt::Window)
    , m_appState(appState)
    , m_windowed(windowed)
    , m_parts(std::move(parts))
    , m_clock(m_parts.clock ? *m_parts.clock : util::time::currentClock())
    , m_rideViewBackends(m_clock)
{
    // A part that was supplied wins; otherwise the program's own library and key are used. Both
    // hubs are needed by the shell status below and by the ride contexts later, and they share one
    // sensor logger and one clock.
    m_antDispatch = new ant::ContinuousScanningAntCentralDispatch(m_sensorSettings,
        m_parts.antLibrary ? *m_parts.antLibrary : ant::programAntLibrary(),
        m_parts.antNetworkKey ? m_parts.antNetworkKey : ant::antNetworkKeyFromBuildSettings(),
        sensor::SensorLogger::instance(), m_clock, this);
    m_bleHub = new ble::BleLiveSensorHub(this, m_parts.bleFactory ? *m_parts.bleFactory : ble::BleFactory::platform(),
        m_parts.bluetoothPermission ? *m_parts.bluetoothPermission : ble::BluetoothPermission::platform(),
        sensor::SensorLogger::instance(), m_clock);
    // Must come before the end-of-ride dialog and the shell status, which are both constructed
    // with these services.
    fillBackendServices();
    if (!m_parts.endRunDialog) {
        // A heart the rider changes at a ride's end reaches the catalogue's cards and filter.
        QPointer<MainWindow> self(this);
        // The catalogue backends do not exist yet at this point, since launchShell makes them. The
        // callback therefore looks them up when it is called, and the guarded pointer covers a
        // dialog that reports after the window has gone.
        m_programEndRunDialog = std::make_unique<dadozarev::QmlEndRunDialog>(m_backendServices, m_parts.endRunPages,
            [self](int rideId, bool favourite) {
                if (self && self->m_catalogBackends)
                    self->m_catalogBackends->onRideFlagSetRequested(rideId, false, favourite);
            });
        // The part is a plain pointer and the unique pointer keeps the ownership. From here on the
        // part is never null, which lets startRunInShell dereference it without a check.
        m_parts.endRunDialog = m_programEndRunDialog.get();
    }
    m_shellStatus = new dadozarev::ShellStatusBackend(m_backendServices, m_antDispatch, m_bleHub, this);

    registerImageResources();
    util::logEntry("App started", 1, 0, 0);

    connect(m_appState.accountHandler(), &services::VelorinAccountHandler::userAntProfileChanged, this,
        &MainWindow::onUserAntProfileChanged);
    m_antDispatch->initialize();

    connect(m_shellStatus, &dadozarev::ShellStatusBackend::retryUploadsResult, this,
        [this](const QString& title, const QString& message, bool isError) {
            if (isError)
                MessageDialogs::warning(this, title, message, QMessageBox::Ok);
            else
                MessageDialogs::information(this, title, message, QMessageBox::Ok);
        });
    connect(&m_appState, &appstate::ApplicationState::autoSaveFileSavedToTcx, this,
        &MainWindow::onAutoSaveFileSavedToTcx);
    connect(m_appState.uploadManager(), &util::UploadManager::uploadsFinished, this,
        &MainWindow::onRetriedUploadsFinished);
    connect(m_appState.uploadManager(), &util::UploadManager::uploadsGivenUp, this, &MainWindow::onUploadsGivenUp);
    connect(m_appState.webRideImporter(), &importer::WebRideImporter::error, this,
        [this](importer::WebRideImporter::Error theError) { webRidesImportFailed(int(theError)); });

    // The first run's wizard comes before the notices, once the shell is up.
    if (!m_appState.settings()->onboardingCompleted())
        QMetaObject::invokeMethod(this, &MainWindow::runFirstRunWizard, Qt::QueuedConnection);
    // Calls posted to one object are delivered in posting order: the wizard if it is due, this
    // warning, the sensor offer, and then initialize, which launchShell posts once the shell has
    // loaded. A new start-up notice takes its place in that row by where it is posted.
    QMetaObject::invokeMethod(this, &MainWindow::maybeWarnAboutCloudSyncedDataFolder, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &MainWindow::maybeOfferToRemoveStaleSensors, Qt::QueuedConnection);

    // Stays last: it makes the backends from the filled services and puts the shell status into
    // the QML context, so everything above has to be in place.
    launchShell();
}

// First withdraws what was registered outside the window: the link handlers, the event filter and
// the overlay host. Then it deletes the engine, the settings host, the upload merger, the queue
// and the ride context explicitly. Child objects not deleted here go in the QObject destructor,
// after the data members, so they must not reach back into those while dying.
MainWindow::~MainWindow()
{
    // The ride savers still at work go with this window's children, after this body: what
    // they report on the way is for a main window no longer there.
    disconnect(&m_appState, &appstate::ApplicationState::ridesSaved, this, nullptr);
    // One flag covers both registrations, because launchShell makes them together. After a failed
    // shell load it is still false and neither is undone.
    if (m_urlHandlerInstalled) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(appLinkScheme));
        dadozarev::LinkOpener::uninstall();
    }
    if (m_filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // Clears the global host only while it is still this window's, so that a host registered by
    // someone else in the meantime stays in place.
    if (ui::shellOverlayHost() == &m_overlayHost)
        ui::setShellOverlayHost(nullptr);
    // The shell and everything it shows go first.
    delete m_engine;
    // With the pointer null, shellRoot() answers null, and late callers that set shell properties
    // do nothing. The network factory is a member and is destroyed after this body, so it outlives
    // the engine, which does not own it.
    m_engine = nullptr;
    util::logEntry("App closed", 1, 0, 0);
    delete m_settingsHost;
    m_settingsHost = nullptr;
    m_queueTotals.ridesToRate.clear();
    delete m_queueUploadMerger;
    m_queueUploadMerger = nullptr;
    // Deleting the object empties its guarded pointer by itself, so no assignment follows.
    // Deleting a null pointer is harmless when no queue or ride exists.
    delete m_rideQueue.data();
    delete m_rideContext.data();
}

// Null before the document is loaded, after a failed load, and once the destructor has dropped the
// engine. Callers have to test the result each time rather than keep it.
QObject* MainWindow::shellRoot() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return m_engine->rootObjects().first();
}

// The order matters: the network factory and image providers go in before anything is loaded, and
// the context properties are set before load() because the document's bindings look the names up
// as they are first evaluated.
void MainWindow::launchShell()
{
    qCInfo(lcGui) << "[shell] Launching the QML ApplicationWindow shell as the app window";
    // The exchange leaves null in the parts, so an engine passed in has one holder. The engine
    // then becomes a child of this window, though the destructor deletes it earlier than the other
    // children.
    m_engine = m_parts.shellEngine ? std::exchange(m_parts.shellEngine, nullptr) : new QQmlApplicationEngine;
    m_engine->setParent(this);
    m_networkFactory = std::make_unique<TimedNetworkAccessManagerFactory>();
    m_engine->setNetworkAccessManagerFactory(m_networkFactory.get());
    installTileLoader();
    QQmlContext* context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("shellStatus"), m_shellStatus);
    dadozarev::registerImageProviders(m_engine);
    createCatalogueBackends();
    createHomeAndChallengesBackends();
    m_trainingBackend = new dadozarev::TrainingBackend(m_backendServices, this);
    context->setContextProperty(QStringLiteral("trainingBackend"), m_trainingBackend);
    // Also guarantees that the settings host exists, which the setHostWindow call after loading
    // relies on without testing the pointer.
    ensureSettingsHost()->bindToShellContext(context);
    context->setContextProperty(QStringLiteral("aboutInfo"), new AboutDialogBackend(this));
    VelorinSettings& settings = *m_appState.settings();
    // The start screen and the windowed flag are handed over as plain values, a snapshot taken at
    // launch. Later changes of the setting do not travel through these two properties.
    context->setContextProperty(QStringLiteral("shellStartScreen"), shellStartScreen(settings));
    context->setContextProperty(QStringLiteral("shellStartWindowed"), m_windowed);

    m_engine->load(m_parts.shellDocument.isEmpty() ? QUrl(QString::fromLatin1(shellDocumentUrl))
                                                   : m_parts.shellDocument);
    // Relies on a document that loads synchronously, as local and resource URLs do. With a network
    // URL the root object would not be there yet, and a good start would be taken for a failure.
    if (m_engine->rootObjects().isEmpty()) {
        failShellLaunch();
        return;
    }

    // A supplied provider replaces the platform's, even when it returns null. Without any source
    // the shell's offline property is simply left as the document set it.
    if (m_parts.networkInformation)
        m_networkInformation = m_parts.networkInformation();
    else if (QNetworkInformation::loadDefaultBackend())
        m_networkInformation = QNetworkInformation::instance();
    if (m_networkInformation) {
        connect(m_networkInformation, &QNetworkInformation::reachabilityChanged, this,
            &MainWindow::updateOfflineState);
        // The signal reports changes only, so the state at start has to be read once by hand. A
        // program started without a network would otherwise show as online until the next change.
        updateOfflineState();
    }

    QObject* root = shellRoot();
    // On a screen smaller than the window's own size the window takes the screen's; maximized
    // or full screen it takes the screen's area also where no window manager gives it that.
    if (auto* window = qobject_cast<QWindow*>(root)) {
        dadozarev::keepWithinScreen(*window);
        ui::sizeWindowStatesWhereNothingElseDoes(*window);
    }
    // The signal is declared in QML and has no C++ member pointer, so the connection goes by text.
    // A renamed signal or slot still compiles and shows up only as a warning at run time.
    connect(root, SIGNAL(closeRequested()), this, SLOT(handleShellCloseRequest()));
    // The handler is found by name at run time, so handleAppLink must stay an invokable method
    // that takes one QUrl.
    QDesktopServices::setUrlHandler(QString::fromLatin1(appLinkScheme), this, "handleAppLink");
    m_urlHandlerInstalled = true;
    // The pages' links, in the shell and in every dialog window, open with this window's services.
    dadozarev::LinkOpener::install(m_backendServices, [this](const QUrl& url) { handleAppLink(url); });
    m_settingsHost->setHostWindow(qobject_cast<QWindow*>(root));
    if (auto* window = qobject_cast<QQuickWindow*>(root))
        util::installRendererDiagnostics(window, QStringLiteral("shell"));

    // The item is found by its object name, so that name in the QML document is part of the
    // contract. When it is missing the program still starts, but the global overlay host is not
    // set.
    if (auto* overlay = root->findChild<QQuickItem*>(QStringLiteral("overlayContent"))) {
        m_overlayHost.setShell(m_engine, overlay);
        ui::setShellOverlayHost(&m_overlayHost);
    } else {
        qCWarning(lcGui) << "[shell] overlayContent item not found -- in-shell modal dialogs unavailable";
    }

    installQuitGuard();
    QMetaObject::invokeMethod(this, &MainWindow::initialize, Qt::QueuedConnection);
}

// Creates the host on first use and returns the same one afterwards. Both launchShell and the
// first-run wizard come through here, so neither depends on the other having run. The destructor
// resets the pointer after deleting the host.
dadozarev::PreferencesQmlWindow* MainWindow::ensureSettingsHost()
{
    if (!m_settingsHost) {
        dadozarev::PreferencesHostParts parts;
        parts.cardHost = &m_overlayHost;
        parts.bleFactory = m_parts.bleFactory;
        parts.bluetoothPermission = m_parts.bluetoothPermission;
        parts.pickFolder = m_parts.pickFolder;
        parts.documentBase = m_parts.settingsDialogDocuments;
        m_settingsHost = new dadozarev::PreferencesQmlWindow(m_backendServices, m_antDispatch, this, std::move(parts));
    }
    return m_settingsHost;
}

void MainWindow::runFirstRunWizard()
{
    ensureSettingsHost()->launchSetupWizard();
}

// Collects the application state's objects as borrowed pointers; nothing here takes ownership, so
// the application state has to outlive the backends that use them.
void MainWindow::fillBackendServices()
{
    dadozarev::BackendServices& services = m_backendServices;
    services.settings = m_appState.settings();
    services.apiClient = m_appState.apiClient();
    services.accountHandler = m_appState.accountHandler();
    services.liveSessions = m_appState.liveSessionManager();
    services.customCourses = m_appState.customCourseManager();
    services.preDownloads = m_appState.preDownloadManager();
    services.estimator = m_appState.rideEtaEstimator();
    services.thumbnailer = m_appState.thumbnailer();
    services.rideManager = m_appState.rideManager();
    services.webRideImporter = m_appState.webRideImporter();
    services.workoutManager = m_appState.workoutManager();
    services.activityDatabase = m_appState.activityDatabase();
    services.clock = &m_clock;
    services.uploadManager = m_appState.uploadManager();
    services.autoUpdater = m_appState.autoUpdater();
    services.stravaClient = m_appState.stravaApiClient();
    services.trainingPeaksClient = m_appState.trainingPeaksClient();
    services.intervalsIcuClient = m_appState.intervalsIcuClient();
    // The functions below capture the application state and not this window, so a call made late
    // in the window's life does not touch the window's members.
    appstate::ApplicationState* state = &m_appState;
    services.createRideSaver = [state]() { return state->createRideSaver(); };
    services.requestDownloadServers = [state](QObject* context, std::function<void(bool)> done) {
        state->requestDownloadServers(context, std::move(done));
    };
    services.downloadServer = [state](int regionId) { return state->downloadServer(regionId); };
    services.openBrowser = m_parts.openBrowser ? m_parts.openBrowser : network::systemBrowser();
    dadozarev::fillRideStartDialogRunners(services);
}

void MainWindow::createCatalogueBackends()
{
    m_catalogBackends = new dadozarev::CatalogBackends(m_backendServices, this);
    // The details pane and the start page show the hero picture through the engine's
    // provider, which the engine owns; they only hold guarded pointers to it.
    dadozarev::HeroImageQmlProvider* hero = dadozarev::registerHeroImageProvider(m_engine);
    // One provider serves both the details pane and the start page, so it has to be registered
    // with the engine before either is given it.
    m_catalogBackends->detailsBackend()->setHeroImageProvider(hero);
    m_rideDetails = new dadozarev::RideDetailsBackend(m_backendServices, this);
    m_rideDetails->setHeroImageProvider(hero);
    QQmlContext* context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("webBackend"), m_catalogBackends->webBackend());
    context->setContextProperty(QStringLiteral("localBackend"), m_catalogBackends->localBackend());
    context->setContextProperty(QStringLiteral("detailsBackend"), m_catalogBackends->detailsBackend());
    context->setContextProperty(QStringLiteral("queueBuilderBackend"), m_catalogBackends->queueBuilderBackend());
    context->setContextProperty(QStringLiteral("backend"), m_rideDetails);

    // The pane's Select ride prepares the start page with the pane's route and course; the
    // arguments of the signal are not needed, the pane is asked as it is now.
    dadozarev::VideoDetailsBackend* details = m_catalogBackends->detailsBackend();
    // The page is asked for first, then the route, then the course that belongs to it, and last a
    // pending workout. The connection is made before launchShell has created the training backend,
    // so the backend is tested when the signal arrives, not here.
    connect(details, &dadozarev::VideoDetailsBackend::playRequested, this, [this, details]() {
        buildRideStartPage();
        m_rideDetails->setRlv(RealLifeVideo(details->rlv()));
        m_rideDetails->setCourse(details->currentCourse());
        // The road was picked for a workout of the training pages, maybe a plan session's.
        model::Workout workout;
        int trainingSessionId = 0;
        // The two variables are used only when the call returns true. Otherwise no workout is set
        // from here and the start page keeps what the backend has for the route.
        if (m_trainingBackend && m_trainingBackend->takePendingWorkout(&workout, &trainingSessionId))
            m_rideDetails->setWorkout(workout, trainingSessionId);
    });
    connect(m_rideDetails, &dadozarev::RideDetailsBackend::startRequested, this, &MainWindow::onRideStartRequested);

    // A saved ride may leave a course to resume on the route shown.
    if (network::VelorinApiClient* api = m_appState.apiClient()) {
        // The details backend is the receiver, so the connection ends with it and needs no
        // clean-up here.
        connect(api, &network::VelorinApiClient::activitySaved, m_catalogBackends->detailsBackend(),
                &dadozarev::VideoDetailsBackend::refreshCourses);
    }
    connect(m_catalogBackends->queueBuilderBackend(), &dadozarev::QueueBuilderBackend::startQueueRequested, this,
            &MainWindow::onStartQueueRequested);
}

void MainWindow::createHomeAndChallengesBackends()
{
    m_homeBackend = new dadozarev::HomeBackend(m_backendServices, util::RideImageProvider::instance(),
                                               util::FlagProvider::instance(), this);
    m_challengesBackend = new dadozarev::ChallengesBackend(m_backendServices, this);
    QQmlContext* context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("homeBackend"), m_homeBackend);
    context->setContextProperty(QStringLiteral("challengesBackend"), m_challengesBackend);
    connect(m_homeBackend, &dadozarev::HomeBackend::openRideRequested, this, &MainWindow::showRideOnStartPage);
    connect(m_homeBackend, &dadozarev::HomeBackend::openRideInRidesRequested, this, &MainWindow::showRideInRides);
    connect(m_challengesBackend, &dadozarev::ChallengesBackend::openRideRequested, this,
            &MainWindow::showRideOnStartPage);
}

void MainWindow::buildRideStartPage()
{
    // The shell builds the page in the background; what the backend tells it from here on
    // must find it there.
    if (QObject* root = shellRoot())
        QMetaObject::invokeMethod(root, "buildRideStart");
}

void MainWindow::showRideOnStartPage(const RealLifeVideo& rlv)
{
    buildRideStartPage();
    m_rideDetails->setRlv(rlv);
    const std::vector<model::Course> courses = rlv.courses();
    // The first course is the default for a ride opened from the home or challenges page. A route
    // without courses skips the call, because front() on an empty vector is undefined.
    if (!courses.empty())
        m_rideDetails->setCourse(courses.front());
}

void MainWindow::showRideInRides(const RealLifeVideo& rlv)
{
    dadozarev::VideoDetailsBackend* details = m_catalogBackends->detailsBackend();
    // The pane already on this route only reads its courses again, which now hold the
    // unfinished ride.
    const bool alreadyShown = details->rlv() == rlv;
    // The comparison above has to be made before this selection and before setRlv, since both may
    // change what the pane shows. For a newly shown route setRlv is enough; the extra refresh is
    // for the unchanged one.
    m_catalogBackends->webBackend()->selectRide(rlv.id());
    details->setRlv(rlv);
    if (alreadyShown)
        details->refreshCourses();
}

// Null until launchShell has created the catalogue backends, so callers outside the launch have to
// test it, as with queueBuilder below.
dadozarev::VideoDetailsBackend* MainWindow::detailsBackend() const
{
    return m_catalogBackends ? m_catalogBackends->detailsBackend() : nullptr;
}

dadozarev::QueueBuilderBackend* MainWindow::queueBuilder() const
{
    return m_catalogBackends ? m_catalogBackends->queueBuilderBackend() : nullptr;
}

void MainWindow::installTileLoader()
{
    // The maps of the shell's pages and of the ride scene, which runs in this engine too. The
    // loader retries its own failures, so one failed tile must not reset the others' requests.
    auto* tileNetwork = new network::NetworkAccessManager(nullptr, m_clock);
    tileNetwork->setRecreateOnReplyError(false);
    const QString cacheRoot = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                  .filePath(QStringLiteral("mapTiles"));
    const QUrl host = m_parts.mapTileHost.isEmpty() ? QUrl(QString::fromUtf8(build::mapTileHost)) : m_parts.mapTileHost;
    auto* loader = new dadozarev::TileLoader(*tileNetwork, host, cacheRoot, nullptr, m_clock);
    // The loader takes the network manager in its constructor, so the manager is made first
    // without a parent and tied to the loader afterwards. From then on the two are destroyed
    // together.
    tileNetwork->setParent(loader);
    dadozarev::TileLoader::install(*m_engine, loader);
}

// Reached from inside the constructor, with no shell to show the message in, so the box has no
// parent. It names the log file because the QML warnings that tell the cause are written there.
void MainWindow::failShellLaunch()
{
    const QString logPath = logFilePath();
    qCCritical(lcGui).noquote() << "[shell] QML shell FAILED TO LOAD -- no window can be shown."
                                << "See the QQmlApplicationEngine warnings above for the failing type."
                                << "Log:" << QDir::toNativeSeparators(logPath);
    MessageDialogs::critical(nullptr, MainWindowTexts::tr("Velorinox cannot start"),
        MessageDialogs::textWithOutsideParts(
            MainWindowTexts::tr("Velorinox could not load its interface, so no window can be opened.\n\nThis is usually caused "
                       "by a damaged installation. Reinstalling Velorinox normally fixes it.\n\nIf it keeps happening, "
                       "please send us this file and we will look into it:\n\n%1"),
            {QDir::toNativeSeparators(logPath)}),
        QMessageBox::Ok);
    // A direct quit has no effect while no event loop is running, which may still be so inside the
    // constructor. The posted call waits until the loop runs.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

// Gives the guard its view of the program as functions, each of which reads the state when it is
// called. Rides, downloads and the upload merger come and go after this point, so values stored
// now would be out of date at quitting time.
void MainWindow::installQuitGuard()
{
    QuitGuard::Hooks hooks;
    hooks.closeTopModal = [this]() { return m_overlayHost.closeTop(); };
    hooks.rideActive = [this]() { return !m_rideContext.isNull(); };
    hooks.askStopRide = [this]() {
        if (m_rideContext)
            m_rideContext->askStopQueue();
    };
    hooks.downloadsRunning = [this]() {
        video::PreDownloadManager* downloads = m_appState.preDownloadManager();
        // A missing download manager counts as no downloads running, so it never keeps the program
        // open.
        return downloads && downloads->hasDownloadsInProgress();
    };
    hooks.downloadingRideNamesHtml = [this]() {
        video::PreDownloadManager* downloads = m_appState.preDownloadManager();
        return downloads ? downloads->downloadingRideNames(true) : QString();
    };
    hooks.abortAllDownloads = [this]() {
        if (video::PreDownloadManager* downloads = m_appState.preDownloadManager())
            downloads->abortAllDownloads();
    };
    // The channels are closed before the dispatch itself, while it can still serve them.
    hooks.releaseAntStick = [this]() {
        m_antDispatch->closeAllChannels();
        m_antDispatch->close();
    };
    hooks.savesRunning = [this]() { return savesRunning(); };
    // Held uploads can sit in two places, the queue's merger and the application state. Both have
    // to pass them on, or those of the other would be left behind at the end.
    hooks.handOverHeldUploads = [this]() {
        if (m_queueUploadMerger)
            m_queueUploadMerger->leaveHeldUploadsToRetries();
        m_appState.leaveUnsentUploadsToRetries();
    };
    m_quitGuard = new QuitGuard(std::move(hooks), this, this, m_clock);
    connect(&m_appState, &appstate::ApplicationState::ridesSaved, this, &MainWindow::onSaveSettled);
    // Installed on the application object because quit events are delivered there, not to this
    // window. The flag tells the destructor that there is a filter to remove.
    QCoreApplication::instance()->installEventFilter(this);
    m_filterInstalled = true;
}

bool MainWindow::savesRunning() const
{
    return m_appState.ridesBeingSaved() || (m_queueUploadMerger && m_queueUploadMerger->isBusy());
}

// One finished save does not settle the matter: the upload merger may still be busy, or another
// ride may be saving. The guard hears of it only when both are idle.
void MainWindow::onSaveSettled()
{
    if (m_quitGuard && !savesRunning())
        m_quitGuard->onSavesFinished();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The guard holds the re-entry flag while its question is open.
    if (event->type() == QEvent::Quit && m_quitGuard)
        return m_quitGuard->eventFilter(watched, event);
    return QWidget::eventFilter(watched, event);
}

void MainWindow::handleShellCloseRequest()
{
    if (m_quitGuard)
        m_quitGuard->handleShellCloseRequest();
}

void MainWindow::handleAppLink(const QUrl& url)
{
    maingui::handleAppLink(shellRoot(), url);
}

// Site and Local mean a network without the internet, so they count as offline. Unknown counts as
// online: a platform that cannot tell must not put the shell into its offline state.
bool MainWindow::isOffline(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return true;
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return false;
}

void MainWindow::updateOfflineState()
{
    if (!m_networkInformation || !shellRoot())
        return;
    setShellProperty("offline", isOffline(m_networkInformation->reachability()));
}

// Qt accepts a name the QML root does not declare and stores it as a dynamic property, so a
// misspelled name fails without an error. The names here must match the document's.
void MainWindow::setShellProperty(const char* name, const QVariant& value)
{
    if (QObject* root = shellRoot())
        root->setProperty(name, value);
}

void MainWindow::initialize()
{
    if (m_initialized)
        return;
    offerToResumeUnfinishedDownloads();
    m_initialized = true;
}

// Notices -----------------------------------------------------------------------------

void MainWindow::webRidesImportFailed(int theError)
{
    // Whether a ride is running is read now, for this notice. The ride manager is fetched inside
    // the callback, when a new import is actually asked for.
    showWebRidesImportFailed(this, theError, !m_rideContext.isNull(), this, [this]() {
        if (util::RideManager* rides = m_appState.rideManager())
            rides->importWebRides();
    });
}

void MainWindow::onAutoSaveFileSavedToTcx(const QString& tcxPath)
{
    // Our own folder: no outside link, so it skips the link check; when nothing can open it,
    // the window's notice tells where it is.
    showRecoveredRide(this, tcxPath, [](const QUrl& folder) { dadozarev::LinkOpener::openLink(folder); });
}

void MainWindow::maybeWarnAboutCloudSyncedDataFolder()
{
    PreDownloadSettings downloads;
    // The namespace must be written out: the plain name would find this member function, which
    // takes no arguments, and hide the free one.
    maingui::maybeWarnAboutCloudSyncedDataFolder(this, *m_appState.settings(), downloads.downloadFolder(),
        config::documentsFolder());
}

void MainWindow::maybeOfferToRemoveStaleSensors()
{
    // The last function sends the change through onUserAntProfileChanged, so removing sensors
    // during a ride gets the same delay as any other profile change.
    maingui::maybeOfferToRemoveStaleSensors(this, ble::BleLiveSensorHub::staleBleSensors(),
        &ble::BleLiveSensorHub::removeStaleSensorFromConfiguration, [this]() { onUserAntProfileChanged(); });
}

void MainWindow::onRetriedUploadsFinished(const std::vector<ActivitySummary>& summaries)
{
    showRetriedUploadsFinished(this, QList<ActivitySummary>(summaries.begin(), summaries.end()));
}

void MainWindow::onUploadsGivenUp(
    const QStringList& descriptions, bool anyThirdParty, bool anyHasFile, bool anyVelorinVr)
{
    showUploadsGivenUp(this, descriptions, anyThirdParty, anyHasFile, anyVelorinVr);
}

void MainWindow::offerToResumeUnfinishedDownloads()
{
    video::PreDownloadManager* downloads = m_appState.preDownloadManager();
    util::RideManager* rides = m_appState.rideManager();
    // Both managers are needed, one to list the unfinished downloads and one to turn their ride
    // numbers into rides. Without either there is nothing to offer.
    if (!downloads || !rides)
        return;
    maingui::offerToResumeUnfinishedDownloads(this, downloads->incompletePreDownloads(),
        [rides](int rideId) { return rides->findWebRide(rideId); },
        [downloads](const RealLifeVideo& ride) { downloads->startPreDownload(ride); });
}

// Rides --------------------------------------------------------------------------------

void MainWindow::onRideStartRequested()
{
    // The ride context stays set from a ride's stop until the posted teardown has deleted it, so a
    // quick second start in that gap is refused too. Between two segments of a queue the context
    // may be gone, and the queue flag then does the refusing.
    if (!m_engine || !m_rideDetails || m_rideContext || m_queueActive)
        return;
    startRunInShell(m_rideDetails->rideStartModel(), false, QString());
}

// Sensors are not reloaded under a running ride. The change is noted, and several changes during
// one ride collapse into one reload, done by tearDownRide or by a start that failed. Clearing the
// flag before reloading means that a change arriving later is noted afresh.
void MainWindow::onUserAntProfileChanged()
{
    if (m_rideContext) {
        if (!m_sensorProfileChangePending)
            qCInfo(lcGui) << "sensor profile changed during a ride -- reloading sensors when the ride ends";
        m_sensorProfileChangePending = true;
        return;
    }
    m_sensorProfileChangePending = false;
    m_antDispatch->reannounceKnownSensors();
    m_bleHub->reloadSensors();
}

ride::QuickVideoWidget* MainWindow::makeProgramVideoWidget(
    Run& run, model::ActivityMetrics& metrics, const RideStartModel& startModel, bool embeddedInShell)
{
    // The run's actuators are dereferenced here, so the run must already have them when the widget
    // is made.
    return new ride::QuickVideoWidget(m_appState.rideServices(), m_rideViewBackends, m_appState.preDownloadManager(),
        m_appState.activityDatabase(), *run.actuators(), metrics, startModel, run.workoutPlayer(), embeddedInShell,
        nullptr, m_clock);
}

// Starts a single ride or one queue segment. A start that fails has to undo what was done before
// it: the updater's hold, the ride context, and for a segment the queue itself. The shell's
// properties are touched only after start() has returned a view, so a refused start leaves the
// current page alone.
void MainWindow::startRunInShell(const RideStartModel& startModel, bool queueSegment, const QString& badgeText)
{
    QObject* root = shellRoot();
    // The constructor always provides an end-of-ride dialog, the program's own when the parts
    // bring none; only a shell that is gone stops the start.
    if (!root) {
        // A queue whose segment cannot start is over; left open it would refuse every later start.
        if (queueSegment)
            onQueueCompleted();
        return;
    }
    util::AutoUpdater* updater = m_appState.autoUpdater();
    // The updater must not shut the program down under a ride.
    if (updater)
        updater->setRideInProgress(true);

    ride::RideContext::VideoWidgetMaker makeVideoWidget = m_parts.makeVideoWidget;
    if (!makeVideoWidget) {
        makeVideoWidget = [this](Run& run, model::ActivityMetrics& metrics, const RideStartModel& model,
                              bool embeddedInShell) {
            return makeProgramVideoWidget(run, metrics, model, embeddedInShell);
        };
    }
    // Makes sure that at most one ride context exists. The new one uses the same two sensor hubs.
    delete m_rideContext.data();
    ride::RideServices rideServices = m_appState.rideServices();
    // What the save window said at its end stays a while in the shell.
    rideServices.announce = [shellStatus = QPointer<dadozarev::ShellStatusBackend>(m_shellStatus)](
                                const QStringList& lines) {
        if (shellStatus)
            shellStatus->showNotice(lines);
    };
    m_rideContext = new ride::RideContext(startModel, m_antDispatch, m_bleHub, m_appState.liveSessionManager(),
        rideServices, *m_parts.endRunDialog, std::move(makeVideoWidget), this, true, m_clock);
    ride::RideContext* context = m_rideContext;

    if (queueSegment) {
        ride::RideContext::QueueSegment segment;
        // The index counts from zero. With three rides in the queue, index 1 gives 2 < 3 and a
        // next segment; index 2 gives 3 < 3 and none.
        segment.hasNextSegment = m_rideQueue && m_rideQueue->currentIndex() + 1 < m_rideQueue->count();
        if (m_rideQueue) {
            segment.segmentNumber = m_rideQueue->humanCurrentPosition();
            segment.segmentCount = m_rideQueue->count();
            segment.nextSegmentName = m_rideQueue->nextRideName();
            // Starts from what the finished segments added up to. The two to-go fields are then
            // overwritten from the queue, because the remaining way is a current value and not a
            // sum.
            segment.totals = m_queueFigures;
            segment.totals.distanceToGo = m_rideQueue->remainingDistanceMeters();
            segment.totals.elevationToGo = m_rideQueue->remainingElevationMeters();
            segment.totalsValid = true;
        }
        context->setQueueSegment(segment);
        // Connected before start(), so that nothing the context reports while starting is missed.
        connectSegmentSignals(context);
    }

    ride::QuickVideoWidget* view = context->start();
    if (!view) {
        // The ride context has told the rider why; the shell stays as it was.
        delete m_rideContext.data();
        if (updater)
            updater->setRideInProgress(false);
        if (queueSegment)
            onQueueCompleted();
        // Works because the context has been deleted above. While it was still set, the call would
        // merely note the change again instead of reloading the sensors.
        if (m_sensorProfileChangePending)
            onUserAntProfileChanged();
        // A save that ended while the start's box waited has made a summary due, and no
        // ride's end will bring it.
        showQueueSummariesDue();
        return;
    }

    view->setQueueBadgeText(badgeText);
    if (queueSegment) {
        if (m_rideQueue)
            view->setQueueSegment(m_rideQueue->humanCurrentPosition(), m_rideQueue->count());
        view->setQueueTotalsShown(m_queueTotalsShown);
        // The rider's choice carries over from segment to segment.
        connect(view, &ride::QuickVideoWidget::queueTotalsShownChanged, this,
            [this](bool shown) { m_queueTotalsShown = shown; });
    }
    // The bindings of the ride scene look their names up in the root context as it loads, so this
    // has to come before the scene's source is set on the next line.
    view->bindRideContext(m_engine->rootContext());
    root->setProperty("rideSceneSource", ride::QuickVideoWidget::rideSceneUrl().toString());
    // Later segments keep whatever the rider chose.
    if (!queueSegment || !m_rideQueue || m_rideQueue->currentIndex() <= 0)
        root->setProperty("rideFullScreen", true);
    root->setProperty("rideActive", true);
    if (video::PreDownloadManager* downloads = m_appState.preDownloadManager())
        downloads->setRideActive(true);
    // Ends the state between two segments that onRideStopped had set to true.
    root->setProperty("queueAdvancing", false);
    connect(view, &ride::QuickVideoWidget::toggleFullscreen, this, [this]() {
        // The root is looked up again on each signal and not captured, because the shell may be
        // gone when the view still sends one.
        if (QObject* shell = shellRoot())
            shell->setProperty("rideFullScreen", !shell->property("rideFullScreen").toBool());
    });
    connect(context, &ride::RideContext::rideStopped, this, &MainWindow::onRideStopped);
}

void MainWindow::connectSegmentSignals(ride::RideContext* context)
{
    connect(context, &ride::RideContext::segmentFigures, this, [this](const model::QueueFigures& figures) {
        // The last two fields are what is left of the queue, never summed.
        m_queueFigures.distanceTravelled += figures.distanceTravelled;
        // Each sum is added up beside its own time and no average is formed here. Averages of
        // segments of different length could not simply be added or averaged again.
        m_queueFigures.elevationGain += figures.elevationGain;
        m_queueFigures.durationMs += figures.durationMs;
        m_queueFigures.powerSum += figures.powerSum;
        m_queueFigures.powerTimeMs += figures.powerTimeMs;
        m_queueFigures.heartRateSum += figures.heartRateSum;
        m_queueFigures.heartRateTimeMs += figures.heartRateTimeMs;
        m_queueFigures.cadenceSum += figures.cadenceSum;
        m_queueFigures.cadenceTimeMs += figures.cadenceTimeMs;
        m_queueFigures.balanceSum += figures.balanceSum;
        m_queueFigures.balanceTimeMs += figures.balanceTimeMs;
    });
    connect(context, &ride::RideContext::skipNextRequested, this, [this]() { m_skipNextRequested = true; });
    // Overwritten by each segment's end, so a value from an earlier segment does not linger. It
    // has to arrive before the ride stops, because onRideStopped and tearDownRide decide by it.
    connect(context, &ride::RideContext::segmentEnded, this,
        [this](bool endQueueRequested) { m_endQueueRequested = endQueueRequested; });
    // The ride context announces a segment's saver before it tells the segment's totals.
    auto saveBegun = std::make_shared<bool>(false);
    // The flag is shared with the saver's connection below and is new for each segment's context.
    // If no saver was announced by the time the totals come, the segment is counted as unsaved, so
    // the tally does not miss it.
    connect(context, &ride::RideContext::segmentTotals, this,
        [this, saveBegun](double distanceMeters, double elevationGainMeters, qint64 durationSeconds, int averagePower) {
            if (!*saveBegun && m_queueSaves)
                m_queueSaves->countUnsaved();
            ++m_queueTotals.segments;
            m_queueTotals.distance += distanceMeters;
            m_queueTotals.elevationGain += elevationGainMeters;
            m_queueTotals.duration += durationSeconds;
            // Average power times seconds, divided by 1000, gives kilojoules for power in watts:
            // 200 W over 1800 s adds 360.
            m_queueTotals.work += double(averagePower) * double(durationSeconds) / 1000.0;
        });
    connect(context, &ride::RideContext::segmentRide, this, [this](int rideId, const QString& rideName, bool rateable) {
        QList<dadozarev::QueueSummaryRide>& rides = m_queueTotals.ridesToRate;
        const bool known = std::any_of(rides.cbegin(), rides.cend(),
            [rideId](const dadozarev::QueueSummaryRide& ride) { return ride.rideId == rideId; });
        // A ride queued twice is listed once: the numbers 7, 9, 7 leave two entries, in the order
        // they were first ridden. Numbers of zero or below are left out.
        if (rateable && rideId > 0 && !known)
            rides.append({ rideId, rideName, false });
    });
    connect(context, &ride::RideContext::activitySaverCreated, this, [this, saveBegun](util::RideSaver* saver) {
        // A null saver leaves the flag false, so the segment's totals count it as unsaved. The
        // upload merge is planned with the null as well, so that call has to accept it.
        if (saver) {
            *saveBegun = true;
            if (m_queueSaves)
                m_queueSaves->watch(saver);
        }
        planQueueUploadMerge(saver);
    });
}

// Advancing means that another segment follows: with three rides, index 0 or 1 advances and index
// 2 does not, nor does any index once the rider has asked to end the queue. The context that sent
// the signal is still alive here and is deleted later, from the event loop.
void MainWindow::onRideStopped()
{
    const bool advancing = m_queueActive && !m_endQueueRequested && m_rideQueue
        && m_rideQueue->currentIndex() + 1 < m_rideQueue->count();
    if (QObject* root = shellRoot()) {
        // Set before rideActive turns false, so that whatever in the shell reacts to that change
        // can already tell a pause between segments from the end of the ride.
        root->setProperty("queueAdvancing", advancing);
        root->setProperty("rideActive", false);
        if (!advancing) {
            // Between two segments the download manager stays in its ride state, and is released
            // when no further segment follows.
            if (video::PreDownloadManager* downloads = m_appState.preDownloadManager())
                downloads->setRideActive(false);
        }
        // The shell unloads the scene.
        root->setProperty("rideSceneSource", QString());
        // A queue ends on the rides page, a single ride on the page it was started from. While
        // advancing the page is left alone, since the next segment's scene follows.
        if (!advancing)
            root->setProperty("normalPage", m_queueActive ? ridesPage : root->property("originPage").toInt());
    }
    // Never inside the ride context's own signal.
    QMetaObject::invokeMethod(this, &MainWindow::tearDownRide, Qt::QueuedConnection);
}

// The context is deleted first, so that the next segment, a waiting sensor change and the
// summaries find no ride running. The updater is released here even within a queue;
// startRunInShell holds it again for the next segment.
void MainWindow::tearDownRide()
{
    // The steady clock does not jump when the system time is set, so the logged duration stays
    // meaningful.
    const util::time::DurationType start = m_clock.steadyNow();
    qCInfo(lcGui) << "RIDE TEARDOWN: deferred RideContext.reset() begin";
    delete m_rideContext.data();
    if (util::AutoUpdater* updater = m_appState.autoUpdater())
        updater->setRideInProgress(false);
    qCInfo(lcGui) << "RIDE TEARDOWN: deferred RideContext.reset() done in"
                  << util::time::toMilliseconds(m_clock.steadyNow() - start) << "ms";

    QPointer<MainWindow> self(this);
    if (m_queueActive && m_rideQueue) {
        if (m_endQueueRequested) {
            m_rideQueue->end();
        } else {
            // Moving on leaves the finished segment, and a requested skip then passes over one
            // more. The check between them matters when the last segment asked for a skip: the
            // queue is complete after the first step and there is nothing left to pass over.
            m_rideQueue->advance();
            if (m_skipNextRequested && !m_rideQueue->isComplete())
                m_rideQueue->skip();
        }
        // Cleared whichever way the queue went, so that one request skips one segment and does not
        // carry over to the next.
        m_skipNextRequested = false;
        if (!m_rideQueue->isComplete())
            startNextQueueSegment();
        else
            onQueueCompleted();
    }
    // The next segment's refusal and the queue's summary wait in loops of their own, through
    // which the program may have ended.
    if (!self)
        return;

    // If the next segment has already started, a ride context exists again and the change stays
    // pending. In a queue the reload therefore waits until no segment follows, or until a segment
    // fails to start.
    if (!m_rideContext && m_sensorProfileChangePending) {
        qCInfo(lcGui) << "ride ended -- applying the sensor profile change made during it";
        onUserAntProfileChanged();
    }
    showQueueSummariesDue();
}

} // namespace velorin::maingui

#include "moc_mainwindow.cpp"
