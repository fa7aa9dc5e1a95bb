/*
 * Hosts the settings page: builds the pane backends once, hands them to QML, and turns their
 * request signals into dialogs, confirmations and folder pickers whose answers go back to the
 * pane. ensurePaneBackends() does the wiring. openDialog() is the common path for QML dialogs: it
 * tries a card in the shell, which blocks, and otherwise opens a window, which returns at once;
 * either way the closing steps carry on the work. Message boxes and pickers handle events while
 * they wait, so pane pointers are tested again afterwards. m_wizardWindowOpen keeps dialogs
 * started from the wizard's window out of the blocked shell.
 */
#include "dadozarev/settingshost/preferencesqmlwindow.h"

#include "core/autoupdater.h"
#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/shelloverlay.h"
#include "core/velorinsettings.h"
#include "dadozarev/common/dialogwindow.h"
#include "dadozarev/common/linkopener.h"
#include "dadozarev/onboarding/firstrunwizardbackend.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/sensordialogs/addsensorconfigdialogbackend.h"
#include "dadozarev/sensordialogs/blescandialogbackend.h"
#include "dadozarev/settings/accountpanebackend.h"
#include "dadozarev/settings/downloadtestdialogbackend.h"
#include "dadozarev/settings/generalpanebackend.h"
#include "dadozarev/settings/integrationspanebackend.h"
#include "dadozarev/settings/rideexperiencepanebackend.h"
#include "dadozarev/settings/riderprofilepanebackend.h"
#include "dadozarev/settings/sensorspanebackend.h"
#include "dadozarev/settings/trainerpanebackend.h"
#include "dadozarev/settings/videospanebackend.h"
#include "importer/ridemanager.h"
#include "sensors/ble/blefactory.h"
#include "sensors/ble/bluetoothpermission.h"
#include "sensors/sensorlogger.h"
#include "services/upload/stravaapiclient.h"
#include "services/upload/trainingpeaksclient.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace velorin::dadozarev {

namespace {

// The titles in these tables are only marked for translation, since the tables are built at
// program start, before a translator can be installed; windowTitle() translates them when a window
// opens. With a geometry key a window's place is stored on closing and read back at the next
// opening; a null key means neither happens.
const DialogWindowSpec bleScanWindow{
    "BleScanDialog.qml",
    QT_TRANSLATE_NOOP("PreferencesQmlWindow", "BLE Sensor Diagnostic — does not save to ride configuration"),
    {600, 600}, {620, 720}, "geometry/BleScanDialog", {400, 300}, true};
const DialogWindowSpec createConfigurationWindow{
    "AddSensorConfigDialog.qml", QT_TRANSLATE_NOOP("PreferencesQmlWindow", "Create New Sensor Configuration"),
    {520, 540}, {560, 640}, nullptr, {}, false};
// The same document as for a new configuration, under another title. The backend learns which of
// the two it serves from the configuration name it is given, empty for a new one.
const DialogWindowSpec editConfigurationWindow{
    "AddSensorConfigDialog.qml", QT_TRANSLATE_NOOP("PreferencesQmlWindow", "Edit Sensor Configuration"),
    {520, 540}, {560, 640}, nullptr, {}, false};
const DialogWindowSpec downloadTestWindow{
    "DownloadTestDialog.qml", QT_TRANSLATE_NOOP("PreferencesQmlWindow", "Video Settings Test"),
    {480, 600}, {520, 700}, "geometry/DownloadTestDialog", {480, 600}, true};
const DialogWindowSpec signInWindow{
    "LoginDialog.qml", QT_TRANSLATE_NOOP("PreferencesQmlWindow", "Log in"), {460, 400}, {480, 440}, nullptr, {}, true,
    true};
const DialogWindowSpec wizardWindow{
    "FirstRunWizard.qml", QT_TRANSLATE_NOOP("PreferencesQmlWindow", "Velorinox — First Run Setup"),
    {560, 480}, {640, 560}, nullptr, {}, true};

// The context has to be the same text as in the tables above, or the lookup finds no translation
// and the title stays in English.
QString windowTitle(const DialogWindowSpec& table)
{
    return QCoreApplication::translate("PreferencesQmlWindow", table.title);
}

// The first name the ride-file folder's write test tries.
constexpr char probeName[] = "testfile";

QString firstHomeLocation()
{
    // value(0) gives an empty string when the platform names no home folder, where first() would
    // fail on an empty list.
    return QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0);
}

// Whether a file can be made in the folder. The probe takes a name nothing has yet, so a
// file of the rider's that happens to be called like it is never touched.
bool canWriteIn(const QString& folder)
{
    const QDir dir(folder);
    QString name = QString::fromLatin1(probeName);
    // Tries "testfile", then "testfile-1" up to "testfile-1000". If all 1001 names are taken, the
    // folder counts as not writable.
    for (int attempt = 1; dir.exists(name); ++attempt) {
        if (attempt > 1000)
            return false;
        name = QStringLiteral("%1-%2").arg(QLatin1String(probeName)).arg(attempt);
    }
    // Creating a real file also catches read-only mounts and access rules that permission bits do
    // not show. NewOnly makes the open fail if the name came into use after the check above, so an
    // existing file is neither opened nor removed.
    QFile probe(dir.absoluteFilePath(name));
    if (!probe.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// A link to a page of the maker's site, its address as its text.
QString siteLink(const QString& path)
{
    // Escaped because the address lands in an attribute as well as in the text; the one arg() call
    // fills both places. The result is markup, so callers insert it without escaping it again.
    const QString address = network::siteUrl(path).toHtmlEscaped();
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(address);
}

// Taking the pointer as a plain QObject* stores it under a type that QVariant and QML already
// know, whatever the backend's own class.
QVariant objectValue(QObject* object)
{
    return QVariant::fromValue(object);
}

bool accepted(int answer, QMessageBox::StandardButton button)
{
    return answer == int(button);
}

} // namespace

// The fallback for pickFolder() when the host's parts bring no picker. A cancelled dialog gives an
// empty string, which the callers take as no choice.
FolderPicker platformFolderPicker()
{
    return [](const QString& caption, const QString& startFolder) {
        return QFileDialog::getExistingDirectory(nullptr, caption, startFolder, QFileDialog::ShowDirsOnly);
    };
}

// A stored folder may since have been deleted or sit on a drive that is gone; the picker then
// starts at home. A path that names a file fails isDir() and is treated the same way.
QString existingFolderOrHome(const QString& path)
{
    if (!path.isEmpty() && QFileInfo(path).isDir())
        return path;
    return firstHomeLocation();
}

// Builds no panes. Until ensurePaneBackends() has run, the pane accessors return null and the
// handlers that need a pane return early.
PreferencesQmlWindow::PreferencesQmlWindow(const BackendServices& services,
                                           ant::ContinuousScanningAntCentralDispatch* antDispatch, QObject* parent,
                                           PreferencesHostParts parts)
    : QObject(parent)
    , m_services(services)
    , m_antDispatch(antDispatch)
    , m_parts(std::move(parts))
{
}

PreferencesQmlWindow::~PreferencesQmlWindow()
{
    // A window still open shows backends that go with this host: it goes first, and
    // without its closing steps, which would reach into the panes on their way out.
    for (const QPointer<QQuickView>& window : m_windows) {
        // Windows that finished earlier were deleted by finish() and leave a null entry here.
        if (window) {
            // Deleting a visible window hides it, and visibleChanged would then run finish() from
            // openDialogWindow(). Cutting the window's signals to this host prevents that.
            disconnect(window, nullptr, this, nullptr);
            // Deleted at once rather than with deleteLater(): the pane backends are children of
            // this host and go as soon as its destructor is done.
            delete window.data();
        }
    }
}

// ---- the panes

void PreferencesQmlWindow::ensurePaneBackends()
{
    // The rider pane stands for all of them.
    if (m_rider)
        return;

    // Built first because the general pane's unit-system signal is connected to it below. Like the
    // other panes it is a child of this host, which frees it.
    m_rider = new RiderProfilePaneBackend(m_services, this);

    m_general = new GeneralPaneBackend(m_services, this);
    connect(m_general, &GeneralPaneBackend::pickTcxFolderRequested, this,
            &PreferencesQmlWindow::chooseRideFileDirectory);
    connect(m_general, &GeneralPaneBackend::languageChangeRequiresRestart, this,
            &PreferencesQmlWindow::handleLanguageChangeRequiresRestart);
    connect(m_general, &GeneralPaneBackend::uploadFinished, this, &PreferencesQmlWindow::handleUploadFinished);
    connect(m_general, &GeneralPaneBackend::runSetupWizardRequested, this,
            &PreferencesQmlWindow::handleRunSetupWizardRequested);
    // Goes straight from pane to pane, without a handler in the host: a change of units makes the
    // rider pane refresh what depends on them.
    connect(m_general, &GeneralPaneBackend::unitSystemChanged, m_rider.data(),
            &RiderProfilePaneBackend::refreshUnitDependent);

    m_account = new AccountPaneBackend(m_services, this);
    connect(m_account, &AccountPaneBackend::signInDialogRequested, this,
            &PreferencesQmlWindow::handleSignInDialogRequested);
    connect(m_account, &AccountPaneBackend::signOutConfirmRequested, this,
            &PreferencesQmlWindow::handleSignOutConfirmRequested);
    connect(m_account, &AccountPaneBackend::userSwitchFailed, this, &PreferencesQmlWindow::handleUserSwitchFailed);

    // The pane only asks. The picker, the test dialog and the notice are run by the handlers here,
    // and a chosen path returns to the pane through its slots.
    m_videos = new VideosPaneBackend(m_services, this);
    connect(m_videos, &VideosPaneBackend::requestAddVideoFolder, this,
            &PreferencesQmlWindow::handleAddVideoFolderRequested);
    connect(m_videos, &VideosPaneBackend::requestPickDownloadLocation, this,
            &PreferencesQmlWindow::handlePickDownloadLocationRequested);
    connect(m_videos, &VideosPaneBackend::requestDownloadTest, this,
            &PreferencesQmlWindow::handleDownloadTestRequested);
    connect(m_videos, &VideosPaneBackend::videoFolderAlreadyExists, this,
            &PreferencesQmlWindow::handleVideoFolderAlreadyExists);

    // The host answers no requests from these two, so they are built without connections.
    m_trainer = new TrainerPaneBackend(m_services, this);
    m_rideExperience = new RideExperiencePaneBackend(m_services, this);

    m_integrations = new IntegrationsPaneBackend(m_services, this);
    connect(m_integrations, &IntegrationsPaneBackend::requestStravaConnect, this,
            &PreferencesQmlWindow::handleStravaConnectRequested);
    connect(m_integrations, &IntegrationsPaneBackend::requestStravaDisconnectConfirm, this,
            &PreferencesQmlWindow::handleStravaDisconnectConfirmRequested);
    connect(m_integrations, &IntegrationsPaneBackend::requestTrainingPeaksConnect, this,
            &PreferencesQmlWindow::handleTrainingPeaksConnectRequested);
    connect(m_integrations, &IntegrationsPaneBackend::requestTrainingPeaksDisconnectConfirm, this,
            &PreferencesQmlWindow::handleTrainingPeaksDisconnectConfirmRequested);
    connect(m_integrations, &IntegrationsPaneBackend::requestIntervalsIcuDisconnectConfirm, this,
            &PreferencesQmlWindow::handleIntervalsIcuDisconnectConfirmRequested);

    m_sensors = new SensorsPaneBackend(m_services, this);
    connect(m_sensors, &SensorsPaneBackend::createConfigurationRequested, this,
            &PreferencesQmlWindow::handleCreateConfigurationRequested);
    connect(m_sensors, &SensorsPaneBackend::editConfigurationRequested, this,
            &PreferencesQmlWindow::handleEditConfigurationRequested);
    connect(m_sensors, &SensorsPaneBackend::deleteConfigurationConfirmRequested, this,
            &PreferencesQmlWindow::handleDeleteConfigurationConfirmRequested);
    connect(m_sensors, &SensorsPaneBackend::bleScanRequested, this, &PreferencesQmlWindow::handleBleScanRequested);
    connect(m_sensors, &SensorsPaneBackend::configurationSaveFailed, this,
            &PreferencesQmlWindow::showSensorConfigurationNotSaved);
    connect(m_sensors, &SensorsPaneBackend::antChannelGroupRestartRequired, this,
            &PreferencesQmlWindow::handleAntChannelGroupRestartRequired);
}

// This accessor and those below give null until the panes have been built.
RiderProfilePaneBackend* PreferencesQmlWindow::riderPane() const { return m_rider; }
GeneralPaneBackend* PreferencesQmlWindow::generalPane() const { return m_general; }
AccountPaneBackend* PreferencesQmlWindow::accountPane() const { return m_account; }
VideosPaneBackend* PreferencesQmlWindow::videosPane() const { return m_videos; }
TrainerPaneBackend* PreferencesQmlWindow::trainerPane() const { return m_trainer; }
RideExperiencePaneBackend* PreferencesQmlWindow::rideExperiencePane() const { return m_rideExperience; }
IntegrationsPaneBackend* PreferencesQmlWindow::integrationsPane() const { return m_integrations; }
SensorsPaneBackend* PreferencesQmlWindow::sensorsPane() const { return m_sensors; }

void PreferencesQmlWindow::bindToShellContext(QQmlContext* context)
{
    // Done before the context is tested, so a call with a null context still builds and wires the
    // panes.
    ensurePaneBackends();
    if (!context)
        return;
    // The QML documents look the backends up by these names, so a name changed here has to change
    // there too. A binding that runs before its name is set finds nothing.
    context->setContextProperty(QStringLiteral("rider"), m_rider.data());
    context->setContextProperty(QStringLiteral("general"), m_general.data());
    context->setContextProperty(QStringLiteral("account"), m_account.data());
    context->setContextProperty(QStringLiteral("videos"), m_videos.data());
    context->setContextProperty(QStringLiteral("trainer"), m_trainer.data());
    context->setContextProperty(QStringLiteral("rideExperience"), m_rideExperience.data());
    context->setContextProperty(QStringLiteral("integrations"), m_integrations.data());
    context->setContextProperty(QStringLiteral("sensors"), m_sensors.data());
    context->setContextProperty(QStringLiteral("settingsHost"), this);
}

void PreferencesQmlWindow::refreshPanes()
{
    // The light form, which refreshes what the sensor pane displays and leaves the running sensors
    // alone.
    refreshPanes(false);
}

// Panes not built yet are skipped, so this may be called before the page has ever been bound. With
// full set, the sensor configuration is taken up again as well, as after the setup wizard.
void PreferencesQmlWindow::refreshPanes(bool full)
{
    if (m_rider)
        m_rider->refreshAll();
    // Its unit-system notice reaches the rider pane as well.
    if (m_general)
        m_general->refresh();
    if (m_account)
        m_account->refreshAll();
    if (m_videos)
        m_videos->refreshAll();
    if (m_trainer)
        m_trainer->refreshAll();
    if (m_rideExperience)
        m_rideExperience->refreshAll();
    if (m_integrations)
        m_integrations->refreshAll();
    if (m_sensors) {
        // Taking the sensor configuration up again restarts the sensors: only after a
        // dialog that may have changed it, not each time the page shows.
        if (full)
            m_sensors->refreshAll();
        else
            m_sensors->refreshDisplay();
    }
}

void PreferencesQmlWindow::checkForUpdates()
{
    if (m_services.autoUpdater)
        m_services.autoUpdater->checkForUpdates();
}

void PreferencesQmlWindow::flushSettings()
{
    // True counts as success here and ends the call silently; only a false answer leads to the
    // warning with the store's location.
    if (!m_services.settings || m_services.settings->logSyncDiagnostics())
        return;
    const QString text = MessageDialogs::textWithOutsideParts(
        tr("Your settings could not be saved to %1.\n\nThey apply until Velorinox closes. Make sure that "
           "this file and its folder can be written, then open and leave the settings again to save them."),
        {m_services.settings->storeLocation()});
    MessageDialogs::warning(nullptr, tr("Settings not saved"), text, QMessageBox::Ok);
}

void PreferencesQmlWindow::setHostWindow(QWindow* window)
{
    m_hostWindow = window;
}

// ---- opening a dialog

QString PreferencesQmlWindow::documentUrl(const char* document) const
{
    // Base and file name are joined without a separator, so the base has to end in a slash:
    // "qrc:/pages/" and "LoginDialog.qml" give "qrc:/pages/LoginDialog.qml".
    const QString base = m_parts.documentBase.isEmpty() ? QString::fromLatin1(moduleDocumentBase)
                                                        : m_parts.documentBase;
    return base + QLatin1String(document);
}

ble::BleFactory& PreferencesQmlWindow::bleFactory() const
{
    // A factory handed over in the host's parts wins over the platform's; the permission object
    // below is chosen by the same rule.
    return m_parts.bleFactory ? *m_parts.bleFactory : ble::BleFactory::platform();
}

ble::BluetoothPermission& PreferencesQmlWindow::bluetoothPermission() const
{
    return m_parts.bluetoothPermission ? *m_parts.bluetoothPermission : ble::BluetoothPermission::platform();
}

QString PreferencesQmlWindow::pickFolder(const QString& caption, const QString& startFolder) const
{
    // Blocks until the rider has answered. Callers must treat an empty result as a cancel and test
    // their pane again before using the path.
    return m_parts.pickFolder ? m_parts.pickFolder(caption, startFolder)
                              : platformFolderPicker()(caption, startFolder);
}

void PreferencesQmlWindow::raiseHostWindow() const
{
    // Raising alone may leave the keyboard with another window, hence the activation request as
    // well. Without a host window nothing happens.
    if (m_hostWindow) {
        m_hostWindow->raise();
        m_hostWindow->requestActivate();
    }
}

// Shows a dialog as a card in the shell if it can, else in a window of its own. On return a card
// has closed and its closing steps have run, while a window has only just opened. Work that has to
// follow the dialog therefore belongs in closingSteps, not after this call. beforeShow is run for
// windows alone.
void PreferencesQmlWindow::openDialog(const DialogWindowSpec& table, bool skipShell, QObject* backend,
                                      const ContextProperties& properties, const Wiring& wire,
                                      const ClosingSteps& closingSteps, const BeforeShow& beforeShow)
{
    if (!skipShell && m_parts.cardHost) {
        // Both lambdas refer to this method's own parameters, which holds only while the call is
        // running; neither may be kept for later.
        const bool shown = m_parts.cardHost->runModalInShell(
            documentUrl(table.document), ui::OverlaySizing::Card,
            [&properties](QQmlContext* context) {
                for (const auto& [name, value] : properties)
                    context->setContextProperty(name, value);
            },
            [this, &wire](QObject* guard, std::function<void()> close) {
                // The guard serves as both receivers, so the connections made by wire last no
                // longer than the guard does.
                wire(DialogLinks{guard, guard, std::move(close), [this] { raiseHostWindow(); }});
            });
        if (shown) {
            // deleteLater() acts only once control is back in the event loop, so a signal of the
            // backend that is still being handled can finish first. Had no card been shown, the
            // same backend would go on to the window below.
            backend->deleteLater();
            closingSteps(true);
            return;
        }
    }
    openDialogWindow(table, backend, properties, wire, closingSteps, beforeShow);
}

// Opens the dialog and returns while it is still up; modality, not waiting, keeps the rider in it.
// What is needed later is therefore copied into the lambdas instead of referenced. finish() is the
// common way out, for a window that was closed and for a page that failed to load.
void PreferencesQmlWindow::openDialogWindow(const DialogWindowSpec& table, QObject* backend,
                                            const ContextProperties& properties, const Wiring& wire,
                                            const ClosingSteps& closingSteps, const BeforeShow& beforeShow)
{
    auto* view = new QQuickView;
    // Entries of windows already gone are dropped here, or the list would grow with each dialog
    // opened.
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                   [](const QPointer<QQuickView>& window) { return window.isNull(); }),
                    m_windows.end());
    // The list holds weak pointers so that the destructor can find a window still open. In the
    // normal course finish() deletes the window.
    m_windows.emplace_back(view);
    view->setTitle(windowTitle(table));
    view->setFlags(Qt::Dialog);
    view->setModality(Qt::ApplicationModal);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setMinimumSize(table.minimum);
    view->resize(table.initial);
    // Has to follow resize(), because the placement is worked out from view->size().
    placeWindow(view, table);
    // Set before the page loads, so that its bindings find the names on their first evaluation.
    for (const auto& [name, value] : properties)
        view->rootContext()->setContextProperty(name, value);

    // A weak pointer, so that a close or raise request arriving after the window has gone does
    // nothing.
    const QPointer<QQuickView> window(view);
    // Here the two receivers differ: connections tied to the window end with it, and those tied to
    // this host end when the backend that sends the signals is deleted.
    wire(DialogLinks{view, this,
                     [window] {
                         if (window)
                             window->close();
                     },
                     [window] {
                         if (window) {
                             window->raise();
                             window->requestActivate();
                         }
                     }});

    // The steps run once, however often the window is told to close.
    auto finished = std::make_shared<bool>(false);
    const QPointer<QObject> dialogBackend(backend);
    // Only the pointer is copied. It refers to a string literal in one of the tables above, which
    // outlives the window.
    const char* geometryKey = table.geometryKey;
    const auto finish = [window, dialogBackend, geometryKey, closingSteps, finished](bool shown) {
        if (*finished)
            return;
        *finished = true;
        // The window is hidden by now, but geometry() still tells where it was. A window that was
        // never shown stores nothing, so a failed load does not overwrite the place remembered
        // from before.
        if (shown && geometryKey && window)
            QSettings().setValue(QLatin1String(geometryKey), window->geometry());
        // The page goes before the backend it shows, as a card does: left without it, the page
        // would turn to its stand-in while that goes with the page.
        if (window)
            window->deleteLater();
        // The backend has this host as its parent and would otherwise stay until the host goes,
        // one more for each dialog opened.
        if (dialogBackend)
            dialogBackend->deleteLater();
        // Run for a failed load too, with false, so that the caller can undo what it prepared for
        // the dialog.
        closingSteps(shown);
    };
    // Closed by the page or by the window's own close box alike, the window hides.
    connect(view, &QWindow::visibleChanged, this, [finish](bool visible) {
        // show() sends this signal as well, with visible true; only the hiding ends the dialog.
        if (!visible)
            finish(true);
    });

    const QUrl source(documentUrl(table.document), QUrl::TolerantMode);
    view->setSource(source);
    // Without a root object the window would be empty, and being application-modal it would block
    // the rest of the program for nothing.
    if (view->status() != QQuickView::Ready || !view->rootObject()) {
        QStringList errors;
        for (const QQmlError& error : view->errors())
            errors.append(error.toString());
        qCWarning(lcGui).noquote() << "Settings dialog" << source.toString()
                                   << "could not be loaded -- not shown:" << errors.join(QStringLiteral("; "));
        // The window was never visible, so no hiding will come to end the dialog; it is ended from
        // here.
        finish(false);
        return;
    }
    // Placed after the status check because it works on a page that has loaded.
    if (table.followsPageHeight)
        keepPageHeightInWindow(*view);
    // Past the point where loading can fail, so a window that never opens leaves no trace of what
    // this step sets. launchSetupWizard() relies on that.
    if (beforeShow)
        beforeShow();
    view->show();
}

void PreferencesQmlWindow::placeWindow(QQuickView* view, const DialogWindowSpec& table) const
{
    // Gathers what placeDialog() decides from, then applies its answer: a whole geometry, or a
    // position that keeps the size already set. If it gives neither, the place is left to the
    // window system.
    DialogPlacementInput input;
    if (table.geometryKey) {
        // On the first opening nothing is stored under the key and the value is an invalid
        // QVariant, which is passed on as it is.
        input.stored = QSettings().value(QLatin1String(table.geometryKey));
        input.bounds = table.geometryBounds;
    }
    input.windowSize = view->size();
    if (m_hostWindow)
        input.hostGeometry = m_hostWindow->geometry();
    if (table.centreOnScreen) {
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            input.primaryArea = primary->availableGeometry();
    }
    // availableGeometry() leaves out task bars and docks. The list is read anew for each dialog,
    // so it reflects the screens connected now and not those of the last time.
    for (const QScreen* screen : QGuiApplication::screens())
        input.availableAreas.append(screen->availableGeometry());

    const DialogPlacement placement = placeDialog(input);
    if (placement.geometry)
        view->setGeometry(*placement.geometry);
    else if (placement.topLeft)
        view->setPosition(*placement.topLeft);
}

// ---- the dialogs

void PreferencesQmlWindow::handleBleScanRequested()
{
    if (!m_sensors)
        return;
    auto* backend = new BleScanDialogBackend(this, bleFactory(), bluetoothPermission(),
                                             sensor::SensorLogger::instance(), m_services.clockOrCurrent());
    // Set when the scan asks to go on to a new configuration; it outlives a window's
    // launcher call until the window's closing steps have read it.
    auto chain = std::make_shared<bool>(false);
    openDialog(
        bleScanWindow, false, backend, {{QStringLiteral("bleScan"), objectValue(backend)}},
        [backend, chain](const DialogLinks& links) {
            connect(backend, &BleScanDialogBackend::shouldClose, links.closeReceiver, links.close);
            connect(backend, &BleScanDialogBackend::saveToConfigurationRequested, links.receiver,
                    [chain, close = links.close] {
                        *chain = true;
                        // Has to come after the flag is set: closing a window runs the closing
                        // steps within this call, and they read the flag.
                        close();
                    });
        },
        [this, chain](bool) {
            // The dialog for the new configuration starts only once the scan has closed. As a card
            // it is over when this call returns; as a window it is still open during the refresh
            // below, and its own closing steps refresh the sensors again.
            if (*chain)
                handleCreateConfigurationRequested();
            if (m_sensors)
                m_sensors->refreshAll();
        });
}

void PreferencesQmlWindow::handleCreateConfigurationRequested()
{
    if (!m_sensors)
        return;
    // The empty name is what tells openSensorConfiguration() that a new configuration is wanted.
    openSensorConfiguration(QString());
}

void PreferencesQmlWindow::handleEditConfigurationRequested(const QString& configurationName)
{
    // An empty name would open the dialog for a new configuration instead, so it is refused here.
    if (!m_sensors || configurationName.isEmpty())
        return;
    openSensorConfiguration(configurationName);
}

void PreferencesQmlWindow::openSensorConfiguration(const QString& configurationName)
{
    const bool create = configurationName.isEmpty();
    const DialogWindowSpec& table = create ? createConfigurationWindow : editConfigurationWindow;
    auto* backend = new AddSensorConfigDialogBackend(m_antDispatch, m_services.accountHandler->userProfile(),
                                                     configurationName, this, bleFactory(), bluetoothPermission());
    // Over the wizard's own window the shell is blocked: a card there could not be reached.
    openDialog(
        table, create && m_wizardWindowOpen, backend,
        {{QStringLiteral("addSensorConfig"), objectValue(backend)},
         {QStringLiteral("addSensorConfigTitle"), windowTitle(table)}},
        [this, backend](const DialogLinks& links) {
            connect(backend, &AddSensorConfigDialogBackend::shouldClose, links.closeReceiver, links.close);
            connect(backend, &AddSensorConfigDialogBackend::noAntStickWarningRequested, links.receiver,
                    &PreferencesQmlWindow::showNoAntStickWarning);
            connect(backend, &AddSensorConfigDialogBackend::configurationSaveFailed, links.receiver,
                    [this] { showSensorConfigurationNotSaved(); });
        },
        [this, create](bool) {
            // Whether the dialog was shown, cancelled or saved is not looked at: the sensors are
            // refreshed in each case.
            if (m_sensors)
                m_sensors->refreshAll();
            // launchSetupWizard() connects this signal to the wizard's sensor summary. The wizard
            // only starts new configurations, so an edit has no need to send it.
            if (create)
                emit createConfigurationDialogClosed();
        });
}

void PreferencesQmlWindow::showNoAntStickWarning()
{
    MessageDialogs::warning(nullptr, tr("No ANT USB stick found"),
                            tr("Velorinox was unable to find a ANT USB stick. An ANT USB stick is needed for "
                               "Velorinox to work."),
                            QMessageBox::Ok);
}

void PreferencesQmlWindow::showSensorConfigurationNotSaved()
{
    // Names the file the rider has to look at; without a settings store the default QSettings file
    // is named in its place.
    const QString location = m_services.settings ? m_services.settings->storeLocation() : QSettings().fileName();
    const QString text = MessageDialogs::textWithOutsideParts(
        tr("Your sensor configuration could not be saved to %1.\n\nIt applies until Velorinox closes. Make sure "
           "that this file and its folder can be written, then open and leave the settings again to save it."),
        {location});
    MessageDialogs::warning(nullptr, tr("Sensor configuration not saved"), text, QMessageBox::Ok);
}

void PreferencesQmlWindow::handleDownloadTestRequested()
{
    if (!m_videos)
        return;
    auto* backend = new DownloadTestDialogBackend(m_services, this);
    // Kept out of the shell while the wizard has its own window, for the same reason as a new
    // sensor configuration.
    openDialog(
        downloadTestWindow, m_wizardWindowOpen, backend, {{QStringLiteral("downloadTest"), objectValue(backend)}},
        [this, backend](const DialogLinks& links) {
            connect(backend, &DownloadTestDialogBackend::shouldClose, links.closeReceiver, links.close);
            // Acts when settings are applied and not when the dialog closes, so a dialog closed
            // without applying starts no import.
            connect(backend, &DownloadTestDialogBackend::settingsApplied, links.receiver, [this] {
                // The catalogue's videos follow the region and quality just stored.
                if (m_services.rideManager)
                    m_services.rideManager->importWebRides();
                if (m_videos)
                    m_videos->refreshAfterDownloadTest();
            });
        },
        [this](bool) { emit downloadTestDialogClosed(); });
}

void PreferencesQmlWindow::handleSignInDialogRequested()
{
    if (!m_account)
        return;
    auto* backend = new LoginDialogBackend(m_services.accountHandler, this, m_services.clockOrCurrent());
    // Connected to the host, so they are shown whatever form the dialog takes.
    connectSignInMessages(backend);
    openDialog(
        signInWindow, false, backend, {{QStringLiteral("loginDialog"), objectValue(backend)}},
        [backend](const DialogLinks& links) {
            connect(backend, &LoginDialogBackend::shouldClose, links.closeReceiver, links.close);
            connect(backend, &LoginDialogBackend::bringToFront, links.closeReceiver, links.raise);
        },
        [this](bool) {
            // Runs however the dialog ended; the pane is not told whether anyone signed in.
            if (m_account)
                m_account->notifyAfterLoginDialog();
        });
}

void PreferencesQmlWindow::connectSignInMessages(LoginDialogBackend* backend)
{
    // These texts are HTML, so the email is escaped, while the link from siteLink() goes in as it
    // is. Both values are given to one arg() call: with two calls in a row, an email containing
    // "%2" would have the link put into it.
    connect(backend, &LoginDialogBackend::accountDisabled, this, [](const QString& email) {
        MessageDialogs::information(nullptr, tr("Account Disabled"),
                                    tr("Account with email address %1 has no been disbled.<br>Please visit %2 for "
                                       "details")
                                        .arg(email.toHtmlEscaped(), siteLink(QString())),
                                    QMessageBox::Ok);
    });
    connect(backend, &LoginDialogBackend::accountBadIp, this, [](const QString& email) {
        MessageDialogs::information(nullptr, tr("Login not successful"),
                                    tr("Account with email address %1 cannot login.<br>Please visit %2 for details")
                                        .arg(email.toHtmlEscaped(), siteLink(QString())),
                                    QMessageBox::Ok);
    });
    connect(backend, &LoginDialogBackend::accountUnknown, this, [](const QString& email) {
        MessageDialogs::information(nullptr, tr("Account Unknown"),
                                    tr("Account with email address %1 is unknown.<br>Please create an account on %2")
                                        .arg(email.toHtmlEscaped(), siteLink(QStringLiteral("/login"))),
                                    QMessageBox::Ok);
    });
    connect(backend, &LoginDialogBackend::errorAuthenticating, this, [](const QString& reason) {
        // With an empty reason the details part is left out, so the rider does not see a heading
        // with nothing behind it.
        const QString text =
            reason.isEmpty()
                ? tr("There was an error authenticating.<br>Please check your Internet connection.")
                : tr("There was an error authenticating.<br>Please check your Internet connection.<br><br><b>Details:"
                     "</b> %1")
                      .arg(reason.toHtmlEscaped());
        MessageDialogs::information(nullptr, tr("Error authenticating"), text, QMessageBox::Ok);
    });
}

// The stored flag is cleared while the wizard is up, so a program that ends in the middle offers
// it again at the next start. Afterwards the flag is true if the wizard was shown. If its page
// could not load, the earlier value returns: a rider who had finished the setup before keeps true,
// a new one keeps false.
void PreferencesQmlWindow::launchSetupWizard()
{
    VelorinSettings& settings = *m_services.settings;
    const bool completedBefore = settings.onboardingCompleted();
    settings.setOnboardingCompleted(false);
    // The wizard opens the sensor and download test dialogs through this host, and those handlers
    // return at once while their panes are missing.
    ensurePaneBackends();
    auto* backend = new FirstRunWizardBackend(m_services, this);
    // With the wizard's backend as receiver, these connections end when it is deleted, so running
    // the wizard again does not pile them up.
    connect(this, &PreferencesQmlWindow::createConfigurationDialogClosed, backend,
            &FirstRunWizardBackend::refreshSensorSummary);
    connect(this, &PreferencesQmlWindow::downloadTestDialogClosed, backend,
            &FirstRunWizardBackend::refreshNetworkSummary);
    // m_wizardWindowOpen is set through the last argument, which is run only for a window whose
    // page has loaded. If the wizard is a card the flag stays false, and the dialogs it starts may
    // be cards too.
    openDialog(
        wizardWindow, false, backend, {{QStringLiteral("wizard"), objectValue(backend)}},
        [this, backend](const DialogLinks& links) {
            connect(backend, &FirstRunWizardBackend::shouldClose, links.closeReceiver, links.close);
            connect(backend, &FirstRunWizardBackend::configureSensorsRequested, links.receiver,
                    [this] { handleCreateConfigurationRequested(); });
            connect(backend, &FirstRunWizardBackend::runNetworkTestRequested, links.receiver,
                    [this] { handleDownloadTestRequested(); });
        },
        [this, completedBefore](bool shown) {
            // Reset before the outcome is looked at, so that dialogs may go to the shell again
            // after a failed load as well.
            m_wizardWindowOpen = false;
            if (!shown) {
                // The rider never saw it: the next start offers it again, as it would have.
                m_services.settings->setOnboardingCompleted(completedBefore);
                return;
            }
            // Finished or cancelled (the close box too): the wizard does not come back.
            m_services.settings->setOnboardingCompleted(true);
            refreshPanes(true);
        },
        [this] { m_wizardWindowOpen = true; });
}

// ---- confirmations

void PreferencesQmlWindow::handleDeleteConfigurationConfirmRequested(const QString& configurationName)
{
    if (!m_sensors || configurationName.isEmpty())
        return;
    const int answer =
        MessageDialogs::warning(nullptr, tr("Remove Sensor Configuration?"),
                                MessageDialogs::textWithOutsideParts(
                                    tr("Sensor Configuration %1 will be removed.\nAre you sure?"), {configurationName}),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    // The pane is tested a second time because the box handles events while it waits, and the pane
    // may be gone when the answer comes.
    if (accepted(answer, QMessageBox::Ok) && m_sensors)
        m_sensors->confirmDeleteConfiguration(configurationName);
}

void PreferencesQmlWindow::handleSignOutConfirmRequested(const QString& email)
{
    if (!m_account)
        return;
    // Cancel is the default, so pressing Enter without reading does not sign the rider out.
    const int answer = MessageDialogs::question(
        nullptr, tr("Sign Out"),
        MessageDialogs::textWithOutsideParts(
            tr("Sign out from %1?\n\nThis computer then forgets your rider profile: your weights, your trainer "
               "settings and the services you connected. You can sign back in at any time."),
            {email}),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (!accepted(answer, QMessageBox::Yes) || !m_account)
        return;
    // Every pane hears of the sign-out itself and shows nobody's figures, as it does for a
    // sign-in.
    m_account->confirmSignOut();
}

void PreferencesQmlWindow::handleStravaDisconnectConfirmRequested()
{
    askIntegrationsQuestion(tr("Disconnect from Strava"),
                            tr("Disconnect from Strava?<br>Your rides will no longer upload to Strava."),
                            &IntegrationsPaneBackend::confirmStravaDisconnect);
}

void PreferencesQmlWindow::handleTrainingPeaksDisconnectConfirmRequested()
{
    askIntegrationsQuestion(tr("Disconnect from TrainingPeaks"),
                            tr("Disconnect from TrainingPeaks?<br>Your rides will no longer upload to TrainingPeaks."),
                            &IntegrationsPaneBackend::confirmTrainingPeaksDisconnect);
}

void PreferencesQmlWindow::handleIntervalsIcuDisconnectConfirmRequested()
{
    askIntegrationsQuestion(tr("Disconnect from Intervals.icu"),
                            tr("Clear your saved Intervals.icu API key?<br>Rides will not be uploaded to Intervals.icu "
                               "anymore."),
                            &IntegrationsPaneBackend::confirmIntervalsIcuDisconnect);
}

// Asks the same question for each service; confirm is the pane's method that carries out the
// disconnection for the one in question.
void PreferencesQmlWindow::askIntegrationsQuestion(const QString& title, const QString& text,
                                                   bool (IntegrationsPaneBackend::*confirm)())
{
    if (!m_integrations)
        return;
    // No is the default: a disconnection is undone only by a new authorisation.
    const int answer =
        MessageDialogs::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The order of these tests matters: confirm does its work inside the condition, so it may be
    // reached only after a Yes and with the pane still there. True from it ends the matter
    // silently, and false goes on to the warning.
    if (!accepted(answer, QMessageBox::Yes) || !m_integrations || (m_integrations->*confirm)())
        return;
    MessageDialogs::warning(nullptr, title,
                            tr("Velorinox could not remove the connection from this computer, so nothing was "
                               "disconnected. Check that the keyring is unlocked and that Velorinox's settings folder "
                               "can be written, then disconnect again."),
                            QMessageBox::Ok);
}

// ---- notices

void PreferencesQmlWindow::handleLanguageChangeRequiresRestart()
{
    MessageDialogs::information(nullptr, tr("Language change"),
                                tr("The new language will take effect the next time Velorinox starts."),
                                QMessageBox::Ok);
}

void PreferencesQmlWindow::handleUploadFinished(bool success, const QString& summary)
{
    // The summary names folders and files and may carry a server's words.
    const QString text = MessageDialogs::textWithOutsideParts(QStringLiteral("%1"), {summary});
    // A save sends nothing anywhere: its box does not speak of an upload.
    const QString title = m_general && m_general->savedLogsToFile() ? tr("Save Logs") : tr("Upload Logs");
    if (success)
        MessageDialogs::information(nullptr, title, text, QMessageBox::Ok);
    else
        MessageDialogs::warning(nullptr, title, text, QMessageBox::Ok);
}

void PreferencesQmlWindow::handleUserSwitchFailed()
{
    MessageDialogs::warning(nullptr, tr("Velorinox"), tr("Unable to switch user account."), QMessageBox::Ok);
}

void PreferencesQmlWindow::handleVideoFolderAlreadyExists()
{
    // Follows a refusal in tryAddVideoFolder(), which has left the folder list unchanged.
    MessageDialogs::warning(nullptr, tr("Unable to add folder"), tr("Folder is already configured as Video Folder"),
                            QMessageBox::Ok);
}

void PreferencesQmlWindow::handleAntChannelGroupRestartRequired()
{
    MessageDialogs::information(
        nullptr, tr("Restart required"),
        tr("The change of the ANT channel group will only take effect after a restart of the application."),
        QMessageBox::Ok);
}

// ---- connecting Strava and TrainingPeaks

void PreferencesQmlWindow::handleStravaConnectRequested()
{
    // Each service has its own PendingAuthorization, so a sign-in still waiting for one is not
    // ended by a request for the other.
    connectService(m_services.stravaClient, m_stravaAuthorization, tr("Unable to connect to Strava"),
                   tr("Connected to Strava"),
                   tr("Velorinox is now connected to Strava.<br>Rides will be uploaded to Strava after saving."));
}

void PreferencesQmlWindow::handleTrainingPeaksConnectRequested()
{
    connectService(m_services.trainingPeaksClient, m_trainingPeaksAuthorization,
                   tr("Unable to connect to Training Peaks"), tr("Connected to TrainingPeaks"),
                   tr("Velorinox is now connected to TrainingPeaks.<br>Rides will be uploaded to TrainingPeaks after "
                      "saving."));
}

// Starts the sign-in and leaves the result to the client's signals, which may come long after this
// call has returned. The titles and texts are copied into the lambdas for that reason.
void PreferencesQmlWindow::connectService(network::ThirdPartyUploadClient* client, PendingAuthorization& pending,
                                          const QString& failureTitle, const QString& successTitle,
                                          const QString& successText)
{
    if (!m_integrations || !client)
        return;
    // One answer per request: the client reports every authorization through the same
    // signals, so whichever outcome comes first ends both connections, and a new request
    // replaces those of one still waiting.
    endAuthorization(pending);
    // Points to one of this host's members, so it stays valid as long as the connections, which
    // have the host as their context and end with it.
    PendingAuthorization* outcome = &pending;
    pending.failed = connect(client, &network::ThirdPartyUploadClient::authorizationFailed, this,
                             [outcome, failureTitle](const QString& errorMessage) {
                                 // Ended before the box opens: the box handles events, and another
                                 // signal arriving meanwhile would bring up a second one.
                                 endAuthorization(*outcome);
                                 // The client's text may carry the service's own words.
                                 MessageDialogs::warning(
                                     nullptr, failureTitle,
                                     MessageDialogs::textWithOutsideParts(QStringLiteral("%1"), {errorMessage}),
                                     QMessageBox::Ok);
                             });
    pending.succeeded = connect(client, &network::ThirdPartyUploadClient::authorizationSucceeded, this,
                                [this, outcome, successTitle, successText] {
                                    endAuthorization(*outcome);
                                    // The pane takes up the new state before the box opens, so the
                                    // page behind the box is already up to date.
                                    if (m_integrations)
                                        m_integrations->refreshStateAfterAuth();
                                    MessageDialogs::information(nullptr, successTitle, successText, QMessageBox::Ok);
                                });
    // No browser: the sign-in page's address for the rider to open by hand, as every link's.
    pending.unopened = connect(client, &network::ThirdPartyUploadClient::browserOpenFailed, this,
                               [outcome](const QUrl& address) {
                                   // The authorization is not ended here: the rider can still
                                   // complete it by hand, so the other two connections stay. The
                                   // address is kept so that endAuthorization() can withdraw it
                                   // later.
                                   outcome->consent = address;
                                   LinkOpener::reportUnopened(address);
                               });
    // Comes last, so that a signal sent from within this call finds its connection in place.
    client->performAuthorization();
}

void PreferencesQmlWindow::endAuthorization(PendingAuthorization& pending)
{
    // Disconnecting an empty or already ended connection does nothing, so a first request can pass
    // through here like a repeated one.
    disconnect(pending.succeeded);
    disconnect(pending.failed);
    disconnect(pending.unopened);
    LinkOpener::forgetUnopened(pending.consent);
    // Emptied so that the address of one request is not withdrawn again when the next one begins
    // or ends.
    pending.consent = QUrl();
}

// ---- folder pickers

void PreferencesQmlWindow::handleAddVideoFolderRequested()
{
    if (!m_videos)
        return;
    // If the chosen folder is already in the list, the pane reports it by signal and
    // handleVideoFolderAlreadyExists() tells the rider.
    const QString chosen = pickFolder(tr("Open RLV Directory"), firstHomeLocation());
    if (!chosen.isEmpty() && m_videos)
        m_videos->tryAddVideoFolder(chosen);
}

void PreferencesQmlWindow::handlePickDownloadLocationRequested()
{
    if (!m_videos)
        return;
    const QString start = existingFolderOrHome(m_services.settings->preDownload().downloadFolder());
    const QString chosen = pickFolder(tr("Select download location"), start);
    // The pane decides what follows: the present folder is ignored, another one starts a move of
    // the rides, and the progress and result appear on the page instead of in a box.
    if (!chosen.isEmpty() && m_videos)
        m_videos->setDownloadLocation(chosen);
}

void PreferencesQmlWindow::chooseRideFileDirectory()
{
    if (!m_general)
        return;
    const QString start = existingFolderOrHome(m_general->tcxFolder());
    // Asks again until the rider picks a writable folder or cancels; a cancel leaves the stored
    // folder as it was. Each round starts from the same place, not from the folder just refused.
    for (;;) {
        const QString chosen = pickFolder(tr("Choose Ride File Directory"), start);
        if (chosen.isEmpty())
            return;
        // Tested anew in each round, so a rider who has put the permissions right meanwhile can
        // choose the same folder again.
        if (canWriteIn(chosen)) {
            if (m_general)
                m_general->setTcxFolder(chosen);
            return;
        }
        MessageDialogs::warning(
            nullptr, tr("Unable to write in folder"),
            MessageDialogs::textWithOutsideParts(
                tr("Unable to write in folder %1, please choose another folder or adjust permissions."), {chosen}),
            QMessageBox::Ok);
    }
}

} // namespace velorin::dadozarev

#include "moc_preferencesqmlwindow.cpp"
