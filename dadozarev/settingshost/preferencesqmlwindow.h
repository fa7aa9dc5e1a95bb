#pragma once

#include "dadozarev/common/backendservices.h"
#include "dadozarev/common/dialogplacement.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QQmlContext;
class QQuickView;
class QWindow;

namespace velorin::ant {
class ContinuousScanningAntCentralDispatch;
}
namespace velorin::ble {
class BleFactory;
class BluetoothPermission;
}
namespace velorin::network {
class ThirdPartyUploadClient;
}
namespace velorin::ui {
class ShellOverlayHost;
}

namespace velorin::dadozarev {

class AccountPaneBackend;
class GeneralPaneBackend;
class IntegrationsPaneBackend;
class LoginDialogBackend;
class RideExperiencePaneBackend;
class RiderProfilePaneBackend;
class SensorsPaneBackend;
class TrainerPaneBackend;
class VideosPaneBackend;

// Asks the rider for an existing folder, folders only and without a parent window: the
// caption and the folder it starts in. Empty when the rider cancelled.
using FolderPicker = std::function<QString(const QString& caption, const QString& startFolder)>;
// The platform's folder dialog.
FolderPicker platformFolderPicker();

// A folder the picker may start in: the path itself when it names an existing folder,
// else the first of the platform's home locations, else nothing.
QString existingFolderOrHome(const QString& path);

// What the settings host stands on besides the services. The program hands in the shell's
// card host and leaves the rest at their defaults; tests hand in their fakes.
struct PreferencesHostParts {
    // Shows the dialogs as cards over the shell; null: every dialog in a window of its own.
    ui::ShellOverlayHost* cardHost = nullptr;
    // Null: the platform's radio and permission.
    ble::BleFactory* bleFactory = nullptr;
    ble::BluetoothPermission* bluetoothPermission = nullptr;
    // Empty: the platform's folder dialog.
    FolderPicker pickFolder;
    // Where the dialogs' documents are, ending in "/". Empty: the UI module's.
    QString documentBase;
};

// The settings page's host. Despite its name it is no window: it owns the eight settings
// panes' backends, puts them and itself on the shell's context, answers what the panes
// ask for (the sensor, Bluetooth, video test and sign-in dialogs, the first-run wizard,
// confirmations, notices, folder pickers and the Strava and TrainingPeaks connections)
// and calls back into the pane. A dialog shows as a card inside the shell window, or in a
// window of its own when the shell cannot take it; its backend lives for one opening.
class PreferencesQmlWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates CONSTANT)

public:
    static constexpr char moduleDocumentBase[] = "qrc:/qt/qml/velorinox/dadozarev/";

    // The dispatch is not owned and outlives the host; it only goes on to the sensor
    // configuration dialog. No pane backend exists yet.
    PreferencesQmlWindow(const BackendServices& services, ant::ContinuousScanningAntCentralDispatch* antDispatch,
                         QObject* parent = nullptr, PreferencesHostParts parts = {});
    ~PreferencesQmlWindow() override;

    bool canCheckForUpdates() const { return true; }

    // The settings page became visible: every pane announces what it shows again.
    Q_INVOKABLE void refreshPanes();
    // The rider asked for an update check; the updater shows its own windows.
    Q_INVOKABLE void checkForUpdates();
    // The settings page was left: the settings reach the disk now.
    Q_INVOKABLE void flushSettings();

    // Makes the panes if needed and publishes them ("rider", "general", "account",
    // "videos", "trainer", "rideExperience", "integrations", "sensors", a null object for
    // one that is gone) and the host ("settingsHost") on the context.
    void bindToShellContext(QQmlContext* context);
    // Makes and wires the pane backends, once.
    void ensurePaneBackends();
    // Every pane that exists announces its values again; full also makes the sensors
    // pane take the sensor configuration up again.
    void refreshPanes(bool full);
    // The shell's window: the sign-in card raises it, own windows centre on it.
    void setHostWindow(QWindow* window);
    // The first-run wizard. Onboarding reads as not completed while it is open.
    void launchSetupWizard();

    bool isWizardWindowOpen() const { return m_wizardWindowOpen; }

    // The panes, null before they are made and once one has gone.
    RiderProfilePaneBackend* riderPane() const;
    GeneralPaneBackend* generalPane() const;
    AccountPaneBackend* accountPane() const;
    VideosPaneBackend* videosPane() const;
    TrainerPaneBackend* trainerPane() const;
    RideExperiencePaneBackend* rideExperiencePane() const;
    IntegrationsPaneBackend* integrationsPane() const;
    SensorsPaneBackend* sensorsPane() const;

signals:
    // The create-configuration dialog has closed (card or window).
    void createConfigurationDialogClosed();
    // The video settings test has closed (card or window).
    void downloadTestDialogClosed();

private:
    // What a dialog's signals reach. In a card: the card's guard for all of them and the
    // card's close function. In an own window: the window for closing and raising, the
    // host for the rest.
    struct DialogLinks {
        QObject* closeReceiver = nullptr;
        QObject* receiver = nullptr;
        std::function<void()> close;
        std::function<void()> raise;
    };
    using ContextProperties = QList<QPair<QString, QVariant>>;
    using Wiring = std::function<void(const DialogLinks& links)>;
    // Runs after the dialog has closed; shown is false when its document never loaded.
    using ClosingSteps = std::function<void(bool shown)>;

    // Runs in an own window between loading its document and showing it.
    using BeforeShow = std::function<void()>;

    // The card first, unless skipShell; a window of its own when the shell declines.
    void openDialog(const DialogWindowSpec& table, bool skipShell, QObject* backend, const ContextProperties& properties,
                    const Wiring& wire, const ClosingSteps& closingSteps, const BeforeShow& beforeShow = {});
    void openDialogWindow(const DialogWindowSpec& table, QObject* backend, const ContextProperties& properties,
                          const Wiring& wire, const ClosingSteps& closingSteps, const BeforeShow& beforeShow);
    void placeWindow(QQuickView* view, const DialogWindowSpec& table) const;
    QString documentUrl(const char* document) const;
    void raiseHostWindow() const;
    ble::BleFactory& bleFactory() const;
    ble::BluetoothPermission& bluetoothPermission() const;
    QString pickFolder(const QString& caption, const QString& startFolder) const;

    // The dialogs.
    void handleBleScanRequested();
    void handleCreateConfigurationRequested();
    void handleEditConfigurationRequested(const QString& configurationName);
    void openSensorConfiguration(const QString& configurationName);
    void handleDownloadTestRequested();
    void handleSignInDialogRequested();
    void handleRunSetupWizardRequested() { launchSetupWizard(); }
    void connectSignInMessages(LoginDialogBackend* backend);
    static void showNoAntStickWarning();
    void showSensorConfigurationNotSaved();

    // Confirmations, notices and pickers.
    void handleDeleteConfigurationConfirmRequested(const QString& configurationName);
    void handleSignOutConfirmRequested(const QString& email);
    void handleUserSwitchFailed();
    void handleStravaConnectRequested();
    void handleTrainingPeaksConnectRequested();
    void handleStravaDisconnectConfirmRequested();
    void handleTrainingPeaksDisconnectConfirmRequested();
    void handleIntervalsIcuDisconnectConfirmRequested();
    // A question whose Yes calls the integrations pane back.
    void askIntegrationsQuestion(const QString& title, const QString& text, bool (IntegrationsPaneBackend::*confirm)());
    void handleLanguageChangeRequiresRestart();
    void handleUploadFinished(bool success, const QString& summary);
    void chooseRideFileDirectory();
    void handlePickDownloadLocationRequested();
    void handleVideoFolderAlreadyExists();
    void handleAddVideoFolderRequested();
    void handleAntChannelGroupRestartRequired();

    // One outcome of a connection request: the two single-shot connections of it.
    struct PendingAuthorization {
        QMetaObject::Connection succeeded;
        QMetaObject::Connection failed;
        QMetaObject::Connection unopened;
        // The consent page's address on show for the rider to open by hand, if any.
        QUrl consent;
    };
    // The request's answer came: nothing more is heard of it, and its address goes from show.
    static void endAuthorization(PendingAuthorization& pending);
    void connectService(network::ThirdPartyUploadClient* client, PendingAuthorization& pending,
                        const QString& failureTitle, const QString& successTitle, const QString& successText);

    BackendServices m_services;
    QPointer<QWindow> m_hostWindow;
    bool m_wizardWindowOpen = false;
    QPointer<RiderProfilePaneBackend> m_rider;
    QPointer<GeneralPaneBackend> m_general;
    QPointer<AccountPaneBackend> m_account;
    QPointer<VideosPaneBackend> m_videos;
    QPointer<TrainerPaneBackend> m_trainer;
    QPointer<RideExperiencePaneBackend> m_rideExperience;
    QPointer<IntegrationsPaneBackend> m_integrations;
    QPointer<SensorsPaneBackend> m_sensors;
    ant::ContinuousScanningAntCentralDispatch* m_antDispatch;

    PreferencesHostParts m_parts;
    // The dialogs open in windows of their own: they go with the host, whose children
    // their pages show.
    std::vector<QPointer<QQuickView>> m_windows;
    PendingAuthorization m_stravaAuthorization;
    PendingAuthorization m_trainingPeaksAuthorization;
};

} // namespace velorin::dadozarev
