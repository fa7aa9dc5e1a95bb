#pragma once

#include "core/browseropener.h"
#include "core/clock.h"
#include "core/velorinsettings.h"
#include "dadozarev/common/backendservices.h"
#include "dadozarev/endofride/endrundialogbackend.h"
#include "dadozarev/queue/queuesummarydialogbackend.h"
#include "dadozarev/ridescreen/rideviewbackendfactory.h"
#include "dadozarev/settingshost/preferencesqmlwindow.h"
#include "dadozarev/shell/shelloverlayhost.h"
#include "model/activitymetrics.h"
#include "model/ridestartmodel.h"
#include "ride/ridecontext.h"
#include "ride/ridequeueentry.h"
#include "sensors/ant/antlibrary.h"

#include <QList>
#include <QNetworkInformation>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEvent;
class QQmlApplicationEngine;
class QQmlNetworkAccessManagerFactory;

namespace velorin::appstate {
class ApplicationState;
}
namespace velorin::ant {
class ContinuousScanningAntCentralDispatch;
}
namespace velorin::dadozarev {
class CatalogBackends;
class ChallengesBackend;
class HomeBackend;
class QueueBuilderBackend;
class RideDetailsBackend;
class ShellStatusBackend;
class TrainingBackend;
class VideoDetailsBackend;
}
namespace velorin::ble {
class BleFactory;
class BleLiveSensorHub;
class BluetoothPermission;
}
namespace velorin::ride {
class EndRunDialog;
class QuickVideoWidget;
class RideQueue;
}
namespace velorin::util {
class QueueSaveTally;
class QueueUploadMerger;
class RideSaver;
}

namespace velorin::maingui {

class QuitGuard;

// The modal "Queue complete" window: the queue's totals, how many of its segments could not
// be saved, and the rides to rate. It returns once closed, with (ride id, stars) for each
// ride rated with one star or more.
using QueueSummaryDialog = std::function<void(int segments, int unsavedSegments, double distanceMeters,
    double elevationGainMeters, qint64 durationSeconds, double workKilojoules, QWidget* parent,
    const QList<dadozarev::QueueSummaryRide>& rides, const dadozarev::QueueFavouriteCallback& favouriteChanged,
    QList<QPair<int, int>>& ratings)>;

// What the main window stands on besides the application state. The program leaves every
// field at its default; tests hand in their fakes.
struct MainWindowParts {
    // Null: the program's own.
    ant::AntLibrary* antLibrary = nullptr;
    // Unset: the key of the build settings.
    std::optional<ant::AntNetworkKey> antNetworkKey;
    ble::BleFactory* bleFactory = nullptr;
    ble::BluetoothPermission* bluetoothPermission = nullptr;
    const util::time::Clock* clock = nullptr;
    // The end-of-ride dialog every ride ends with. Null: the program's own windows.
    ride::EndRunDialog* endRunDialog = nullptr;
    // Where the program's end-of-ride windows find their pages. Default: the UI module's.
    dadozarev::EndRunDialogPages endRunPages;
    // Empty: the program's ride view on the application state's services.
    ride::RideContext::VideoWidgetMaker makeVideoWidget;
    // Empty: the program's summary window.
    QueueSummaryDialog runQueueSummaryDialog;
    // Empty: "qrc:/qt/qml/velorinox/dadozarev/MainWindowShell.qml".
    QUrl shellDocument;
    // Where the maps' tiles come from. Empty: the host of the build settings.
    QUrl mapTileHost;
    // The shell's engine, made beforehand with the shell's documents compiled (the start-up's
    // ShellPreload); the main window owns it. Null: the main window makes its own.
    QQmlApplicationEngine* shellEngine = nullptr;
    // Returns the platform's reachability object, or null when it has none. Empty: the
    // framework's default back end is loaded.
    std::function<QNetworkInformation*()> networkInformation;
    // Where pages, folders and outside links open. Empty: the desktop's browser.
    network::BrowserOpener openBrowser;
    // Where the settings dialogs' documents are. Empty: the UI module's.
    QString settingsDialogDocuments;
    // The folder pickers of the settings. Empty: the platform's folder dialog.
    dadozarev::FolderPicker pickFolder;
};

// The host of the program's user interface once the start-up has reported ready. The
// widget itself is never shown: the shell document, loaded into an engine this window
// owns, is the visible window. The main window owns what the shell needs for the run
// (the sensor hubs, the engine), starts and ends rides and ride queues, guards the quit,
// handles the program's own links and shows the start-up notices. Its dialogs have it as
// their parent.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr char shellDocumentUrl[] = "qrc:/qt/qml/velorinox/dadozarev/MainWindowShell.qml";
    // The shell's page numbers.
    static constexpr int ridesPage = 0;

    MainWindow(appstate::ApplicationState& appState, QWidget* parent, bool windowed);
    MainWindow(appstate::ApplicationState& appState, QWidget* parent, bool windowed, MainWindowParts parts);
    ~MainWindow() override;

    // The application's quit passes here first.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The shell's first root object; null when the shell failed to load.
    QObject* shellRoot() const;
    QQmlApplicationEngine* engine() const { return m_engine; }
    ride::RideContext* rideContext() const { return m_rideContext; }
    ant::ContinuousScanningAntCentralDispatch* antDispatch() const { return m_antDispatch; }
    ble::BleLiveSensorHub* bleHub() const { return m_bleHub; }
    // What the shell's backends are handed.
    const dadozarev::BackendServices& backendServices() const { return m_backendServices; }
    // The catalogue's tabs, details pane and queue builder; null before the shell's launch.
    dadozarev::CatalogBackends* catalogBackends() const { return m_catalogBackends; }
    dadozarev::VideoDetailsBackend* detailsBackend() const;
    dadozarev::QueueBuilderBackend* queueBuilder() const;
    // The ride start page; null before the shell's launch.
    dadozarev::RideDetailsBackend* rideDetails() const { return m_rideDetails; }
    dadozarev::ShellStatusBackend* shellStatus() const { return m_shellStatus; }
    // The settings panes' host; null until the shell's launch or the first-run wizard.
    dadozarev::PreferencesQmlWindow* settingsHost() const { return m_settingsHost; }
    // The home and challenges pages; null before the shell's launch.
    dadozarev::HomeBackend* homeBackend() const { return m_homeBackend; }
    dadozarev::ChallengesBackend* challengesBackend() const { return m_challengesBackend; }
    // The training pages; null before the shell's launch.
    dadozarev::TrainingBackend* trainingBackend() const { return m_trainingBackend; }
    // The in-window cards of the shell; not ready when the shell has no overlay.
    dadozarev::ShellOverlayHost& overlayHost() { return m_overlayHost; }

    // Whether a reachability makes the shell show its offline banner.
    static bool isOffline(QNetworkInformation::Reachability reachability);

public slots:
    void initialize();
    void webRidesImportFailed(int theError);
    void onAutoSaveFileSavedToTcx(const QString& tcxPath);
    void maybeWarnAboutCloudSyncedDataFolder();
    void maybeOfferToRemoveStaleSensors();
    void onRetriedUploadsFinished(const std::vector<ActivitySummary>& summaries);
    void onUploadsGivenUp(const QStringList& descriptions, bool anyThirdParty, bool anyHasFile, bool anyVelorinVr);
    void handleShellCloseRequest();
    void handleAppLink(const QUrl& url);

    // The ride start page's Start with the page's current choices.
    void onRideStartRequested();
    void onUserAntProfileChanged();
    void updateOfflineState();

private:
    void launchShell();
    // The one settings host of the run, made on first need.
    dadozarev::PreferencesQmlWindow* ensureSettingsHost();
    void runFirstRunWizard();
    void installTileLoader();
    void fillBackendServices();
    void createCatalogueBackends();
    void createHomeAndChallengesBackends();
    // The ride start page, made now if the shell's background build has not made it yet.
    void buildRideStartPage();
    // A route the home or challenges page opens: on the start page with its first course.
    void showRideOnStartPage(const RealLifeVideo& rlv);
    // A route with an unfinished ride: selected in the catalogue and shown in its details pane.
    void showRideInRides(const RealLifeVideo& rlv);
    void failShellLaunch();
    void installQuitGuard();
    // A ride is still being saved, or a queue's merged upload still runs.
    bool savesRunning() const;
    // A save or a merged upload has ended: a quit waiting for them may go on.
    void onSaveSettled();
    void setShellProperty(const char* name, const QVariant& value);
    void offerToResumeUnfinishedDownloads();

    void startRunInShell(const RideStartModel& startModel, bool queueSegment, const QString& badgeText);
    void connectSegmentSignals(ride::RideContext* context);
    void onRideStopped();
    void tearDownRide();
    ride::QuickVideoWidget* makeProgramVideoWidget(
        Run& run, model::ActivityMetrics& metrics, const RideStartModel& startModel, bool embeddedInShell);

    SensorConfigurationSettings m_sensorSettings;
    ant::ContinuousScanningAntCentralDispatch* m_antDispatch = nullptr;
    ble::BleLiveSensorHub* m_bleHub = nullptr;
    bool m_initialized = false;
    dadozarev::ShellStatusBackend* m_shellStatus = nullptr;
    // Outlives the engine, which only borrows it.
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_networkFactory;
    QQmlApplicationEngine* m_engine = nullptr;
    QPointer<ride::RideContext> m_rideContext;
    bool m_sensorProfileChangePending = false;
    QPointer<ride::RideQueue> m_rideQueue;
    util::QueueUploadMerger* m_queueUploadMerger = nullptr;
    bool m_queueActive = false;
    bool m_endQueueRequested = false;
    bool m_skipNextRequested = false;
    // What the segments of the running queue reported, for its summary.
    struct QueueTotals {
        int segments = 0;
        double distance = 0.0;        // m
        double elevationGain = 0.0;   // m
        qint64 duration = 0;          // s
        double work = 0.0;            // kJ
        QList<dadozarev::QueueSummaryRide> ridesToRate;
    };
    QueueTotals m_queueTotals;
    // How the saves of the running queue's segments come out.
    QPointer<util::QueueSaveTally> m_queueSaves;
    // Summaries of ended queues whose saves have ended while another ride ran.
    QList<std::function<void()>> m_queueSummariesDue;
    // Deleted explicitly, after the shell that shows its panes.
    dadozarev::PreferencesQmlWindow* m_settingsHost = nullptr;
    model::QueueFigures m_queueFigures;
    bool m_queueTotalsShown = false;
    appstate::ApplicationState& m_appState;
    bool m_windowed = false;

    MainWindowParts m_parts;
    // The end-of-ride windows rides end with when the parts bring no dialog of their own.
    std::unique_ptr<ride::EndRunDialog> m_programEndRunDialog;
    const util::time::Clock& m_clock;
    dadozarev::RideViewBackendFactory m_rideViewBackends;
    dadozarev::BackendServices m_backendServices;
    dadozarev::CatalogBackends* m_catalogBackends = nullptr;
    dadozarev::RideDetailsBackend* m_rideDetails = nullptr;
    dadozarev::HomeBackend* m_homeBackend = nullptr;
    dadozarev::ChallengesBackend* m_challengesBackend = nullptr;
    dadozarev::TrainingBackend* m_trainingBackend = nullptr;
    // Installed as the program's shell host from the shell's launch until the engine goes.
    dadozarev::ShellOverlayHost m_overlayHost;
    QuitGuard* m_quitGuard = nullptr;
    // The reachability the shell's offline banner follows, chosen once at the shell's launch.
    QPointer<QNetworkInformation> m_networkInformation;
    bool m_urlHandlerInstalled = false;
    bool m_filterInstalled = false;

    // Ride queues.
public slots:
    // The queue builder's Start: its entries become the queue.
    void onStartQueueRequested();

private:
    void startNextQueueSegment();
    void planQueueUploadMerge(util::RideSaver* saver);
    void onQueueCompleted();
    // The summary of an ended queue, once its segments' saves have ended and no ride runs.
    void showQueueSummaryWhenFree(std::function<void()> show);
    // Once the ride that held them back is gone, whether it ended or never started.
    void showQueueSummariesDue();
    void showQueueSummary(const QueueTotals& queue, int unsavedSegments);
    void saveQueueRating(int rideId, int stars, int rater);
    util::QueueUploadMerger* queueUploadMerger();
};

} // namespace velorin::maingui
