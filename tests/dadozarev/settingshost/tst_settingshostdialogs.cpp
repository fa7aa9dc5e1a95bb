/*
 * Drives a preferences host through the dialogs it launches (BLE scan, create and edit sensor
 * configuration, video settings test, sign-in, first-run wizard) and checks where they appear, how
 * they end and what the host refreshes afterwards. A rig made afresh for each run holds the
 * settings, the rider's account, the recorded message boxes and the host. A test asks for a dialog
 * as its pane or the program would, and the host shows it either as a card in a given shell or in
 * a top-level window. A card runs inside the request, so the test queues its actions beforehand,
 * while a window is still open when the request returns and is looked up by title. Document base
 * and stored settings have to be in place before the dialog is asked for, and deferred deletes
 * must run before a backend or window counts as gone.
 */
#include "dadozarev/settingshost/preferencesqmlwindow.h"

#include "app/uiregistrations.h"
#include "core/velorinsettings.h"
#include "dadozarev/common/dialogplacement.h"
#include "dadozarev/onboarding/firstrunwizardbackend.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/sensordialogs/addsensorconfigdialogbackend.h"
#include "dadozarev/sensordialogs/blescandialogbackend.h"
#include "dadozarev/settings/accountpanebackend.h"
#include "dadozarev/settings/downloadtestdialogbackend.h"
#include "dadozarev/settings/sensorspanebackend.h"
#include "dadozarev/settings/videospanebackend.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/sensorconfiguration.h"
#include "services/velorinapiclient.h"
#include "tests/dadozarev/settingshost/settingshostrig.h"
#include "tests/sensors/ant/antstickfixture.h"
#include "tests/support/logcapture.h"
#include "tests/support/undeletablefile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using velorin::dadozarev::AddSensorConfigDialogBackend;
using velorin::dadozarev::BleScanDialogBackend;
using velorin::dadozarev::DialogPlacement;
using velorin::dadozarev::DialogPlacementInput;
using velorin::dadozarev::DownloadTestDialogBackend;
using velorin::dadozarev::FirstRunWizardBackend;
using velorin::dadozarev::LoginDialogBackend;
using velorin::dadozarev::PreferencesQmlWindow;
using velorin::test::askToClose;
using velorin::test::CardShell;
using velorin::test::LogCapture;
using velorin::test::runDeferredDeletes;
using velorin::test::SettingsHostRig;
using Box = MessageDialogs::OpenBox;

namespace {

// The titles are also the keys by which the tests find an open window, and for create and edit the
// value compared with the page's own title property. A changed title in the host has to be changed
// here too.
const QString bleScanTitle = QStringLiteral("BLE Sensor Diagnostic — does not save to ride configuration");
const QString createTitle = QStringLiteral("Create New Sensor Configuration");
const QString editTitle = QStringLiteral("Edit Sensor Configuration");
const QString testTitle = QStringLiteral("Video Settings Test");
const QString signInTitle = QStringLiteral("Log in");
const QString wizardTitle = QStringLiteral("Velorinox — First Run Setup");

// What a test watches of the host's closing steps, in order.
struct Steps : QObject {
    // The pane backends must exist already, as the account pane is dereferenced here. Each
    // connection has this object as its context, so all of them end with it; the host lives on
    // until cleanup() and may still emit then.
    Steps(PreferencesQmlWindow& host, velorin::services::VelorinAccountHandler& account)
    {
        connect(&host, &PreferencesQmlWindow::createConfigurationDialogClosed, this,
                [this] { seen.append(QStringLiteral("create closed")); });
        connect(&host, &PreferencesQmlWindow::downloadTestDialogClosed, this,
                [this] { seen.append(QStringLiteral("test closed")); });
        // The sensors pane takes the sensor configuration up again through the account.
        connect(&account, &velorin::services::VelorinAccountHandler::userAntProfileChanged, this,
                [this] { seen.append(QStringLiteral("sensors taken up")); });
        connect(host.accountPane(), &velorin::dadozarev::AccountPaneBackend::profileChanged, this,
                [this] { seen.append(QStringLiteral("account refreshed")); });
    }
    // Tests compare the whole list, so an extra or repeated step fails just like a missing one or
    // a wrong order.
    QStringList seen;
};

} // namespace

// Tests differ mainly in how they make the host: makeHost(&shell) gives it a shell for cards,
// makeHost() leaves it to open windows. Locals such as a CardShell or a QWindow are destroyed when
// the test function returns, before cleanup() destroys the host.
class SettingsHostDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each data row, so rows
    // share no rig. A slot ending in _data fills the table for the slot of the same name without
    // the ending.
    void initTestCase();
    void init();
    void cleanup();

    void placesDialogWindows_data();
    void placesDialogWindows();
    void showsEachDialogAsACard_data();
    void showsEachDialogAsACard();
    void opensEachDialogInAWindowOfItsOwn_data();
    void opensEachDialogInAWindowOfItsOwn();
    void usesTheStoredGeometryOrCentres_data();
    void usesTheStoredGeometryOrCentres();
    void theScanGoesOnToCreateOnlyThroughItsSaveRequest_data();
    void theScanGoesOnToCreateOnlyThroughItsSaveRequest();
    void createClosedIsToldAlsoWhenThePaneWent();
    void aRequestOfAPaneThatWentOrWithoutANameOpensNothing();
    void theWizardsOwnWindowKeepsCreateAndTestOutOfTheShell();
    void onboardingFollowsTheWizard_data();
    void onboardingFollowsTheWizard();
    void bringToFrontRaisesTheRightWindow_data();
    void bringToFrontRaisesTheRightWindow();
    void signInMessagesAreEscaped_data();
    void signInMessagesAreEscaped();
    void warnsOnceWhenNoAntStickIsFound();
    void aSensorConfigurationThatCannotBeWrittenWarnsWhereItWasSaved_data();
    void aSensorConfigurationThatCannotBeWrittenWarnsWhereItWasSaved();
    void aDialogWhosePageDoesNotLoadIsLoggedAndLeftOut();

private:
    // The video settings test opens on the program's own page (and so the host's other
    // dialogs with it); without it, they open on the stand-ins. Before the host is made.
    void useDocumentsFor(const QString& dialog);
    // Asks for the dialog as its pane (or the program) does.
    void request(const QString& dialog);
    // Valid only after makeHost() has been called on the rig in the current test.
    PreferencesQmlWindow& host() { return *m_rig->host; }
    // Asks the settings at the moment of the call, so it can be used while the wizard is open and
    // again after it ended.
    bool onboarded() { return m_rig->settings().onboardingCompleted(); }

    // Replaced in init() and released in cleanup(). Its host is a separate member that a test may
    // reset earlier, when something the host was given lives only as long as the test function.
    std::unique_ptr<SettingsHostRig> m_rig;
};

void SettingsHostDialogsTest::initTestCase()
{
    // Qt wants the graphics API chosen before the first QQuickWindow is constructed, hence here
    // and not in init(). The software renderer needs no GPU on the machine that runs the tests.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // What the program's entry registers before the first page, for the real one.
    velorin::maingui::registerUiSingletons();
}

void SettingsHostDialogsTest::init()
{
    m_rig = std::make_unique<SettingsHostRig>();
    QVERIFY(m_rig->home.isValid());
    // The account and the group named Home are the starting state that tests build on:
    // request("edit") asks for Home, and the deletion test expects it to be the one group left.
    m_rig->home.putRider(velorin::test::PaneHome::accountOf(7), QStringLiteral("rider@example.org"));
    velorin::sensor::addNamedSensorConfigurationGroup(
        velorin::sensor::SensorConfigurationGroup(QStringLiteral("Home"), {}, 1));
}

void SettingsHostDialogsTest::cleanup()
{
    // Destroying the host may leave objects waiting for deleteLater(), and those still count as
    // top-level windows. The deferred deletes therefore have to run before the window list is
    // checked.
    m_rig.reset();
    runDeferredDeletes();
    // No dialog window outlives its host.
    QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
}

void SettingsHostDialogsTest::useDocumentsFor(const QString& dialog)
{
    // Any other dialog name leaves the rig's base as it is, so callers can pass the name of their
    // data row without a check of their own.
    if (dialog == QLatin1String("test"))
        m_rig->documentBase.clear();
}

// The names are those used in the data tables. With a shell the call returns after the card has
// ended; without one it returns with the window open. All but the wizard go through a pane, so
// ensurePaneBackends() has to come first.
void SettingsHostDialogsTest::request(const QString& dialog)
{
    if (dialog == QLatin1String("scan"))
        host().sensorsPane()->runBleScan();
    else if (dialog == QLatin1String("create"))
        host().sensorsPane()->createConfiguration();
    else if (dialog == QLatin1String("edit"))
        emit host().sensorsPane()->editConfigurationRequested(QStringLiteral("Home"));
    else if (dialog == QLatin1String("test"))
        host().videosPane()->runDownloadTest();
    else if (dialog == QLatin1String("sign-in"))
        host().accountPane()->requestSignIn();
    else
        host().launchSetupWizard();
}

void SettingsHostDialogsTest::placesDialogWindows_data()
{
    // An invalid QVariant stands for "nothing" in the stored, geometry and topLeft columns. A row
    // fills geometry or topLeft but not both, and the last row fills neither.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QSize>("bounds");
    QTest::addColumn<bool>("hostWindow");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<QVariant>("geometry");   // the stored rectangle used, or nothing
    QTest::addColumn<QVariant>("topLeft");    // the corner centred to, or nothing

    // The smallest stored size still accepted for each dialog. These are not the windows' own
    // minimum sizes: the scan window's minimum is 600 x 600, yet a stored 400 x 300 is taken.
    const QSize scan(400, 300);
    const QSize test(480, 600);
    // A window of 620 x 720 on a host at 100, 100 of 1000 x 800 (centre 599, 499) and a
    // screen of 1920 x 1080 beside a second one at 1920, 0 of 1280 x 1024.
    const QPoint onHost(599 - 310, 499 - 360);
    const QPoint onScreen(959 - 310, 539 - 360);
    const QVariant none;
    // A host window is given as well, so the row also shows that a usable stored rectangle goes
    // before centring on the host.
    QTest::newRow("stored and on a screen") << QVariant(QRect(40, 50, 620, 720)) << scan << true << true
                                            << QVariant(QRect(40, 50, 620, 720)) << none;
    // Exactly 400 x 300, so the lower limit itself is accepted. It lies wholly on the second
    // screen, which shows that the stored rectangle is held against all available areas and not
    // just the primary one.
    QTest::newRow("on the second screen") << QVariant(QRect(2000, 100, 400, 300)) << scan << true << true
                                          << QVariant(QRect(2000, 100, 400, 300)) << none;
    // One pixel below the limit in one direction is enough to refuse the rectangle, whatever the
    // other side measures.
    QTest::newRow("399 wide") << QVariant(QRect(40, 50, 399, 720)) << scan << true << true << none
                              << QVariant(onHost);
    QTest::newRow("299 high") << QVariant(QRect(40, 50, 620, 299)) << scan << true << true << none
                              << QVariant(onHost);
    // The same kind of rectangle is judged by the larger bounds of the test dialog: 479 would pass
    // the scan's 400 but not 480. The next row sits exactly on 480 x 600 and is taken.
    QTest::newRow("test: 479 wide") << QVariant(QRect(40, 50, 479, 720)) << test << true << true << none
                                    << QVariant(onHost);
    QTest::newRow("test: 480 x 600") << QVariant(QRect(40, 50, 480, 600)) << test << true << true
                                     << QVariant(QRect(40, 50, 480, 600)) << none;
    // The screen it was left on was unplugged.
    QTest::newRow("off every screen") << QVariant(QRect(3300, 50, 620, 720)) << scan << true << true << none
                                      << QVariant(onHost);
    // From x = -501 a width of 620 reaches to 119, one pixel short of the 120 that must be
    // visible.
    QTest::newRow("119 wide on a screen") << QVariant(QRect(-501, 50, 620, 720)) << scan << true << true << none
                                          << QVariant(onHost);
    // The visible part is -500 + 620 = 120 wide and 1080 - 1020 = 60 high. Both limits are met
    // exactly, so the rectangle is used although most of the window lies outside.
    QTest::newRow("120 x 60 on a screen") << QVariant(QRect(-500, 1020, 620, 720)) << scan << true << true
                                          << QVariant(QRect(-500, 1020, 620, 720)) << none;
    // The full width is visible here, but only -661 + 720 = 59 rows of pixels are, one short of
    // 60. Width and height are required separately.
    QTest::newRow("59 high on a screen") << QVariant(QRect(40, -661, 620, 720)) << scan << true << true << none
                                         << QVariant(onHost);
    // Text that spells a rectangle is still a string variant. It must not be read as geometry, and
    // the dialog is centred as if nothing had been stored.
    QTest::newRow("not a rectangle") << QVariant(QStringLiteral("@Rect(40 50 620 720)")) << scan << true << true
                                     << none << QVariant(onHost);
    // This variant is valid and holds a rectangle, but an empty one, so a check for a missing
    // value alone would let it through.
    QTest::newRow("invalid rectangle") << QVariant(QRect()) << scan << true << true << none << QVariant(onHost);
    // Without a host window the primary screen's area is the next choice, which gives the corner
    // 649, 179.
    QTest::newRow("no host: the screen") << none << scan << false << true << none << QVariant(onScreen);
    // With neither a host nor a primary area the result is empty: no geometry and no corner. The
    // two available areas are still passed in, but serve only to judge a stored rectangle.
    QTest::newRow("no host, no screen for it") << none << scan << false << false << none << none;
}

void SettingsHostDialogsTest::placesDialogWindows()
{
    QFETCH(QVariant, stored);
    QFETCH(QSize, bounds);
    QFETCH(bool, hostWindow);
    QFETCH(bool, onScreen);
    QFETCH(QVariant, geometry);
    QFETCH(QVariant, topLeft);
    DialogPlacementInput input;
    input.stored = stored;
    input.bounds = bounds;
    input.windowSize = QSize(620, 720);
    // The optional fields stay unset when the row says so; unset, not an empty rectangle, is how
    // placeDialog() is told that there is no host or no primary screen.
    if (hostWindow)
        input.hostGeometry = QRect(100, 100, 1000, 800);
    if (onScreen)
        input.primaryArea = QRect(0, 0, 1920, 1080);
    input.availableAreas = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

    DialogPlacement expected;
    if (geometry.isValid())
        expected.geometry = geometry.toRect();
    if (topLeft.isValid())
        expected.topLeft = topLeft.toPoint();
    // Compares both optional parts at once, so a placement that sets a corner next to the expected
    // geometry fails too.
    QCOMPARE(velorin::dadozarev::placeDialog(input), expected);
}

void SettingsHostDialogsTest::showsEachDialogAsACard_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");   // what the sensor dialogs' page is given
    // The expected order matters: the sensors are taken up again before the host tells that the
    // create dialog closed. Edit uses the same page as create but must not report "create closed".
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("scan") << "scan" << "BleScanDialog" << QString() << QStringList{"sensors taken up"};
    QTest::newRow("create") << "create" << "AddSensorConfigDialog" << createTitle
                            << QStringList{"sensors taken up", "create closed"};
    QTest::newRow("edit") << "edit" << "AddSensorConfigDialog" << editTitle << QStringList{"sensors taken up"};
    QTest::newRow("test") << "test" << "DownloadTestDialog" << QString() << QStringList{"test closed"};
    QTest::newRow("sign-in") << "sign-in" << "LoginDialog" << QString() << QStringList{"account refreshed"};
    QTest::newRow("wizard") << "wizard" << "FirstRunWizard" << QString()
                            << QStringList{"account refreshed", "sensors taken up"};
}

void SettingsHostDialogsTest::showsEachDialogAsACard()
{
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QStringList, steps);
    CardShell shell;
    // Has to come before makeHost() so that the test dialog's host works from the right documents.
    useDocumentsFor(dialog);
    PreferencesQmlWindow& host = m_rig->makeHost(&shell);
    host.ensurePaneBackends();
    // Connected after the pane backends were made and before the request, so nothing from building
    // the panes is counted and nothing from the dialog is missed.
    Steps watched(host, m_rig->home.account.handler());
    QPointer<QObject> backend;
    // Runs while the card is open, inside request(). The lambda's references stay valid because
    // request() is called from this same function.
    shell.actions.append([&](QQuickItem* card) {
        backend = card->property("backend").value<QObject*>();
        QVERIFY(backend);
        // The host owns the backend, not the page, so the backend can outlast the card until its
        // deferred delete.
        QCOMPARE(backend->parent(), &host);
        if (!title.isEmpty())
            QCOMPARE(card->property("title").toString(), title);
        // The card's own size, not the stand-in's 560 x 640.
        QCOMPARE(card->size(), QSizeF(card->implicitWidth(), card->implicitHeight()));
        // Comes last in the action: it ends the card, and all that concerns the open page has to
        // be checked before.
        askToClose(backend);
    });

    request(dialog);

    QCOMPARE(shell.opened, QStringList{page});
    // The card has left the overlay by the time the request returns, but its backend is still
    // there. Only the deferred deletes take the backend, which the QPointer then shows by turning
    // null.
    QVERIFY(shell.overlay.childItems().isEmpty());
    QCOMPARE(watched.seen, steps);
    QVERIFY(backend);
    runDeferredDeletes();
    QVERIFY(!backend);
    // A dialog shown in the shell must not open as a window too. The title looked for is the
    // create dialog's in all rows, so the check tells most in the create row.
    QVERIFY(!velorin::test::openQuickWindow(createTitle));
}

void SettingsHostDialogsTest::opensEachDialogInAWindowOfItsOwn_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    // The minimum and initial sizes are those of the top-level window. The closing steps are the
    // same as in the card table, since the way a dialog is shown must not change what the host
    // refreshes.
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("initial");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("scan") << "scan" << "BleScanDialog" << bleScanTitle << QSize(600, 600) << QSize(620, 720)
                          << QStringList{"sensors taken up"};
    QTest::newRow("create") << "create" << "AddSensorConfigDialog" << createTitle << QSize(520, 540)
                            << QSize(560, 640) << QStringList{"sensors taken up", "create closed"};
    QTest::newRow("edit") << "edit" << "AddSensorConfigDialog" << editTitle << QSize(520, 540) << QSize(560, 640)
                          << QStringList{"sensors taken up"};
    QTest::newRow("test") << "test" << "DownloadTestDialog" << testTitle << QSize(480, 600) << QSize(520, 700)
                          << QStringList{"test closed"};
    QTest::newRow("sign-in") << "sign-in" << "LoginDialog" << signInTitle << QSize(460, 400) << QSize(480, 440)
                             << QStringList{"account refreshed"};
    QTest::newRow("wizard") << "wizard" << "FirstRunWizard" << wizardTitle << QSize(560, 480) << QSize(640, 560)
                            << QStringList{"account refreshed", "sensors taken up"};
}

void SettingsHostDialogsTest::opensEachDialogInAWindowOfItsOwn()
{
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QSize, minimum);
    QFETCH(QSize, initial);
    QFETCH(QStringList, steps);
    useDocumentsFor(dialog);
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    Steps watched(host, m_rig->home.account.handler());

    request(dialog);

    // The launcher returned with the window open.
    QQuickView* window = velorin::test::openQuickWindow(title);
    QVERIFY(window);
    // No step may be seen yet: the refreshes belong to the end of the dialog, not to the return of
    // the launcher.
    QVERIFY(watched.seen.isEmpty());
    QCOMPARE(window->rootObject()->objectName(), page);
    if (dialog == QLatin1String("sign-in")) {
        // As wide as given, and as high as its page, at least the given heights: its buttons are
        // never cut off, nor can the rider make it lower.
        const int pageHeight = int(std::ceil(window->rootObject()->implicitHeight()));
        QCOMPARE(window->minimumWidth(), minimum.width());
        QCOMPARE(window->width(), initial.width());
        QCOMPARE(window->minimumHeight(), std::max(minimum.height(), pageHeight));
        QCOMPARE(window->height(), window->minimumHeight());
    } else {
        QCOMPARE(window->minimumSize(), minimum);
        QCOMPARE(window->size(), initial);
    }
    QCOMPARE(window->modality(), Qt::ApplicationModal);
    QVERIFY(window->flags().testFlag(Qt::Dialog));
    QCOMPARE(window->resizeMode(), QQuickView::SizeRootObjectToView);
    // QWindow::parent() is the window it is embedded in and hides QObject::parent(), the owner, so
    // the second check needs the cast. Both must be null: the dialog is a top-level window that
    // the host does not own through the object tree.
    QVERIFY(!window->parent());
    QVERIFY(!static_cast<QObject*>(window)->parent());
    QPointer<QObject> backend = window->rootObject()->property("backend").value<QObject*>();
    QVERIFY(backend);
    QCOMPARE(backend->parent(), &host);
    // Create and edit share one page, so the title is what tells them apart and must reach the
    // page as well as the window frame.
    if (dialog == QLatin1String("create") || dialog == QLatin1String("edit"))
        QCOMPARE(window->rootObject()->property("title").toString(), title);
    QCOMPARE(host.isWizardWindowOpen(), dialog == QLatin1String("wizard"));

    // The steps and the wizard flag are checked before any deferred delete runs, so both have to
    // change during the closing itself and not when the window is destroyed.
    askToClose(backend);
    QCOMPARE(watched.seen, steps);
    QVERIFY(!host.isWizardWindowOpen());
    // The raw pointer may still be used here because a closed window is deleted only by the
    // deferred deletes on the next line. After those, both QPointers must be null.
    const QPointer<QQuickView> closed(window);
    runDeferredDeletes();
    QVERIFY(!closed);
    QVERIFY(!backend);
}

void SettingsHostDialogsTest::usesTheStoredGeometryOrCentres_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QVariant>("stored");
    // When a stored rectangle is not used, hostWindow decides where the window goes: centred on
    // the host window if true, otherwise on the primary screen.
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("hostWindow");
    // The scan rectangle is 620 x 600, not less than the window's own minimum of 600 x 600, so the
    // window can take it unchanged.
    QTest::newRow("scan: stored") << "scan" << QVariant(QRect(20, 10, 620, 600)) << true << false;
    QTest::newRow("scan: too small") << "scan" << QVariant(QRect(20, 10, 399, 600)) << false << true;
    QTest::newRow("scan: off every screen") << "scan" << QVariant(QRect(5000, 10, 620, 600)) << false << false;
    // Has a host window too, so the stored place must win over centring, here through a real
    // window and not just in the calculation.
    QTest::newRow("test: stored") << "test" << QVariant(QRect(10, 10, 480, 600)) << true << true;
    // One pixel short of the 600 that the test dialog asks for, and there is no host window, so
    // the primary screen is used.
    QTest::newRow("test: too small") << "test" << QVariant(QRect(10, 10, 480, 599)) << false << false;
    QTest::newRow("sign-in: none kept") << "sign-in" << QVariant() << false << true;
    // Without a host window there is no expected position for the create dialog, and none is
    // compared below.
    QTest::newRow("create: only on the host") << "create" << QVariant() << false << false;
}

void SettingsHostDialogsTest::usesTheStoredGeometryOrCentres()
{
    QFETCH(QString, dialog);
    QFETCH(QVariant, stored);
    QFETCH(bool, used);
    QFETCH(bool, hostWindow);
    const bool scan = dialog == QLatin1String("scan");
    // Sign-in and create rows also get the test dialog's key here, but it goes unused: they have
    // no stored value to write, and keeps is false for them.
    const QString key = scan ? QStringLiteral("geometry/BleScanDialog") : QStringLiteral("geometry/DownloadTestDialog");
    const bool keeps = scan || dialog == QLatin1String("test");
    // Written before the dialog is asked for, through a default QSettings, which is the store that
    // the reading at the end of the test opens as well.
    if (stored.isValid())
        QSettings().setValue(key, stored);
    useDocumentsFor(dialog);
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    // Not shown: its geometry is all that centring needs.
    QWindow shellWindow;
    shellWindow.setGeometry(100, 80, 1000, 700);
    if (hostWindow)
        host.setHostWindow(&shellWindow);

    request(dialog);
    const QString title = scan                                   ? bleScanTitle
                          : dialog == QLatin1String("test")      ? testTitle
                          : dialog == QLatin1String("create")    ? createTitle
                                                                 : signInTitle;
    QQuickView* window = velorin::test::openQuickWindow(title);
    QVERIFY(window);
    // Taken from the open window and not from a table, since centring depends on the real size and
    // the sign-in window's height follows its page.
    const QSize size = window->size();
    if (used) {
        QCOMPARE(window->geometry(), stored.toRect());
    } else if (hostWindow) {
        QCOMPARE(window->position(), velorin::dadozarev::centredTopLeft(shellWindow.geometry(), size));
    } else if (dialog != QLatin1String("create")) {
        QCOMPARE(window->position(),
                 velorin::dadozarev::centredTopLeft(QGuiApplication::primaryScreen()->availableGeometry(), size));
    }

    // What the rider leaves is what the next opening takes.
    // Clear of the top edge, where the platform would push a frame down onto the screen.
    const QRect left(10, 10, 650, 600);
    window->setGeometry(left);
    // The geometry is expected in the settings as soon as close() returns, without any deferred
    // delete.
    window->close();
    QSettings settings;
    settings.beginGroup(QStringLiteral("geometry"));
    // "geometry/" has 9 characters, so mid(9) leaves the name inside the group, such as
    // BleScanDialog. Dialogs that keep no geometry must leave the whole group empty, not just
    // their own key.
    if (keeps)
        QCOMPARE(settings.value(key.mid(9)).toRect(), left);
    else
        QVERIFY(settings.childKeys().isEmpty());
}

void SettingsHostDialogsTest::theScanGoesOnToCreateOnlyThroughItsSaveRequest_data()
{
    QTest::addColumn<bool>("cards");
    QTest::addColumn<bool>("save");
    // Both dialogs refresh the sensors when they end, so saving gives two refreshes in either way
    // of showing. Only the place of "create closed" among them differs, and that is what the rows
    // pin down.
    QTest::addColumn<QStringList>("steps");
    // A card waits: the scan's own refresh follows the create card's end.
    QTest::newRow("cards, save") << true << true
                                 << QStringList{"sensors taken up", "create closed", "sensors taken up"};
    QTest::newRow("cards, closed") << true << false << QStringList{"sensors taken up"};
    // A window does not: the create window is still open when the scan's refresh comes.
    QTest::newRow("windows, save") << false << true
                                   << QStringList{"sensors taken up", "sensors taken up", "create closed"};
    QTest::newRow("windows, closed") << false << false << QStringList{"sensors taken up"};
}

void SettingsHostDialogsTest::theScanGoesOnToCreateOnlyThroughItsSaveRequest()
{
    QFETCH(bool, cards);
    QFETCH(bool, save);
    QFETCH(QStringList, steps);
    CardShell shell;
    PreferencesQmlWindow& host = m_rig->makeHost(cards ? &shell : nullptr);
    host.ensurePaneBackends();
    Steps watched(host, m_rig->home.account.handler());
    // Emitting the save request has to end the scan too: no separate close follows it, and further
    // down the scan window is expected to be gone in both rows.
    const auto finishScan = [save](QObject* backend) {
        if (save)
            emit qobject_cast<BleScanDialogBackend*>(backend)->saveToConfigurationRequested();
        else
            askToClose(backend);
    };

    if (cards) {
        shell.actions.append([&](QQuickItem* card) { finishScan(CardShell::backendOf<BleScanDialogBackend>(card)); });
        // Taken only when the scan leads on to a create card. In the "cards, closed" row this
        // action stays queued, and the list of opened pages shows that no second card came.
        shell.actions.append([&](QQuickItem* card) {
            // The scan is gone by now, its backend on its way out.
            QCOMPARE(shell.overlay.childItems().size(), 1);
            askToClose(CardShell::backendOf<AddSensorConfigDialogBackend>(card));
        });
        request(QStringLiteral("scan"));
        const QStringList opened = save ? QStringList{"BleScanDialog", "AddSensorConfigDialog"}
                                        : QStringList{"BleScanDialog"};
        QCOMPARE(shell.opened, opened);
    } else {
        request(QStringLiteral("scan"));
        QQuickView* scan = velorin::test::openQuickWindow(bleScanTitle);
        QVERIFY(scan);
        finishScan(scan->rootObject()->property("backend").value<QObject*>());
        QVERIFY(!velorin::test::openQuickWindow(bleScanTitle));
        QQuickView* create = velorin::test::openQuickWindow(createTitle);
        // The window must exist when saving was asked for and must not when the scan was just
        // closed, so one comparison covers both rows.
        QCOMPARE(create != nullptr, save);
        if (create)
            create->close();
    }
    QCOMPARE(watched.seen, steps);
}

void SettingsHostDialogsTest::createClosedIsToldAlsoWhenThePaneWent()
{
    CardShell shell;
    PreferencesQmlWindow& host = m_rig->makeHost(&shell);
    host.ensurePaneBackends();
    QSignalSpy closed(&host, &PreferencesQmlWindow::createConfigurationDialogClosed);
    // The pane goes while its own createConfiguration() call is still running, because the card
    // runs inside that call. Whatever follows the dialog must therefore not rely on the pane, and
    // the signal has to come from the host.
    shell.actions.append([&host](QQuickItem* card) {
        delete host.sensorsPane();
        askToClose(CardShell::backendOf<AddSensorConfigDialogBackend>(card));
    });
    host.sensorsPane()->createConfiguration();
    QCOMPARE(closed.size(), 1);
}

void SettingsHostDialogsTest::aRequestOfAPaneThatWentOrWithoutANameOpensNothing()
{
    CardShell shell;
    PreferencesQmlWindow& host = m_rig->makeHost(&shell);
    host.ensurePaneBackends();
    QSignalSpy createClosed(&host, &PreferencesQmlWindow::createConfigurationDialogClosed);
    QSignalSpy testClosed(&host, &PreferencesQmlWindow::downloadTestDialogClosed);
    // An empty name stands for no configuration to edit, so not even an empty editor may open.
    emit host.sensorsPane()->editConfigurationRequested(QString());
    QVERIFY(shell.opened.isEmpty());

    // The wizard's requests go to the launchers of panes that have gone.
    shell.actions.append([&host](QQuickItem* page) {
        auto* wizard = CardShell::backendOf<FirstRunWizardBackend>(page);
        delete host.sensorsPane();
        delete host.videosPane();
        wizard->requestConfigureSensors();
        wizard->requestRunNetworkTest();
        wizard->cancelWizard();
    });
    host.launchSetupWizard();
    QCOMPARE(shell.opened, QStringList{"FirstRunWizard"});
    // A dialog that did not open must not be reported as closed. This is the counterpart of the
    // test above, where the dialog was already open when the pane went.
    QVERIFY(createClosed.isEmpty());
    QVERIFY(testClosed.isEmpty());
    QVERIFY(!velorin::test::openQuickWindow(createTitle));
    QVERIFY(!velorin::test::openQuickWindow(testTitle));
}

void SettingsHostDialogsTest::theWizardsOwnWindowKeepsCreateAndTestOutOfTheShell()
{
    CardShell shell;
    // The shell is not up when the wizard opens; it is by the time the wizard asks for more.
    shell.host.setShell(nullptr, nullptr);
    useDocumentsFor(QStringLiteral("test"));
    PreferencesQmlWindow& host = m_rig->makeHost(&shell);
    host.launchSetupWizard();
    QQuickView* wizardWindow = velorin::test::openQuickWindow(wizardTitle);
    QVERIFY(wizardWindow);
    QVERIFY(host.isWizardWindowOpen());
    // Opening the wizard alone does not complete the onboarding; the flag is expected only after
    // the window has closed.
    QVERIFY(!onboarded());
    // From here on cards are possible again. That the next two dialogs still open as windows is
    // thus due to the open wizard window and not to a missing shell.
    shell.host.setShell(&shell.engine, &shell.overlay);
    auto* wizard = CardShell::backendOf<FirstRunWizardBackend>(wizardWindow->rootObject());
    QVERIFY(wizard);
    QSignalSpy sensorSummary(wizard, &FirstRunWizardBackend::sensorSummaryChanged);
    QSignalSpy networkSummary(wizard, &FirstRunWizardBackend::networkSummaryChanged);
    QSignalSpy sensorsTakenUp(&m_rig->home.account.handler(),
                              &velorin::services::VelorinAccountHandler::userAntProfileChanged);

    // Neither call waits for its dialog, so both windows are open together and can be closed one
    // at a time to see which summary each one updates.
    wizard->requestConfigureSensors();
    wizard->requestRunNetworkTest();
    QVERIFY(shell.opened.isEmpty());
    QQuickView* create = velorin::test::openQuickWindow(createTitle);
    QQuickView* test = velorin::test::openQuickWindow(testTitle);
    QVERIFY(create);
    QVERIFY(test);
    create->close();
    // Closing the create window renews only the sensor summary. The network summary follows the
    // test window alone, so the two notifications must not be mixed up.
    QCOMPARE(sensorSummary.size(), 1);
    QCOMPARE(networkSummary.size(), 0);
    test->close();
    QCOMPARE(networkSummary.size(), 1);

    // The others still try the shell.
    host.sensorsPane()->runBleScan();
    emit host.sensorsPane()->editConfigurationRequested(QStringLiteral("Home"));
    host.accountPane()->requestSignIn();
    QCOMPARE(shell.opened, (QStringList{"BleScanDialog", "AddSensorConfigDialog", "LoginDialog"}));
    // Not a create dialog: the wizard's summary stays.
    QCOMPARE(sensorSummary.size(), 1);

    // Its close box ends it like its buttons do, and every pane is refreshed in full.
    sensorsTakenUp.clear();
    wizardWindow->close();
    QVERIFY(onboarded());
    QVERIFY(!host.isWizardWindowOpen());
    QCOMPARE(sensorsTakenUp.size(), 1);
    // Runs the pending deletes while the shell still exists; cleanup() would run them only after
    // this function's locals are gone.
    runDeferredDeletes();
}

void SettingsHostDialogsTest::onboardingFollowsTheWizard_data()
{
    QTest::addColumn<bool>("card");
    // "quit" closes the topmost card through the shell and so exists for cards only, while "close
    // box" closes the window and exists for windows only.
    QTest::addColumn<QString>("end");
    QTest::newRow("card, finished") << true << "finish";
    QTest::newRow("card, cancelled") << true << "cancel";
    QTest::newRow("card, closed by a quit") << true << "quit";
    QTest::newRow("window, finished") << false << "finish";
    QTest::newRow("window, close box") << false << "close box";
}

void SettingsHostDialogsTest::onboardingFollowsTheWizard()
{
    QFETCH(bool, card);
    QFETCH(QString, end);
    // Starts from true so that the checks prove two changes: launching the wizard sets the flag
    // back, and each way of ending it sets the flag again. Starting from false, the first would go
    // unnoticed.
    m_rig->settings().setOnboardingCompleted(true);
    CardShell shell;
    PreferencesQmlWindow& host = m_rig->makeHost(card ? &shell : nullptr);
    // The panes exist before the wizard runs, as when the general pane asks for it again.
    host.ensurePaneBackends();
    QSignalSpy sensorsTakenUp(&m_rig->home.account.handler(),
                              &velorin::services::VelorinAccountHandler::userAntProfileChanged);
    // Called while the wizard is up, by the card's queued action or with the window's page. The
    // sensors must not be refreshed before the end, which together with the final count of 1
    // places the single refresh at the end.
    const auto endWizard = [&](QObject* page) {
        QVERIFY(!onboarded());
        QVERIFY(sensorsTakenUp.isEmpty());
        auto* wizard = CardShell::backendOf<FirstRunWizardBackend>(page);
        if (end == QLatin1String("finish"))
            wizard->finishWizard();
        else if (end == QLatin1String("cancel"))
            wizard->cancelWizard();
        else
            QVERIFY(shell.host.closeTop());
    };
    if (card) {
        shell.actions.append([&](QQuickItem* page) { endWizard(page); });
        host.launchSetupWizard();
        QCOMPARE(shell.opened, QStringList{"FirstRunWizard"});
    } else {
        host.launchSetupWizard();
        QQuickView* window = velorin::test::openQuickWindow(wizardTitle);
        QVERIFY(window);
        // Closes the window itself and no backend method, so endWizard() with its three endings is
        // left out and its check of the flag is repeated here.
        if (end == QLatin1String("close box")) {
            QVERIFY(!onboarded());
            window->close();
        } else {
            endWizard(window->rootObject());
        }
    }
    // A cancelled or closed wizard counts as completed like a finished one, so it does not come
    // back by itself.
    QVERIFY(onboarded());
    QCOMPARE(sensorsTakenUp.size(), 1);
}

void SettingsHostDialogsTest::bringToFrontRaisesTheRightWindow_data()
{
    QTest::addColumn<bool>("card");
    QTest::newRow("card: the shell's window") << true;
    QTest::newRow("own window: its own") << false;
}

void SettingsHostDialogsTest::bringToFrontRaisesTheRightWindow()
{
    QFETCH(bool, card);
    CardShell shell;
    PreferencesQmlWindow& host = m_rig->makeHost(card ? &shell : nullptr);
    host.ensurePaneBackends();
    shell.window.show();
    host.setHostWindow(&shell.window);
    // Holds the focus before bringToFront() is emitted, so that a later change of focus can only
    // be the answer to that signal. Focus changes arrive through the event loop, hence
    // QTRY_COMPARE instead of a plain comparison.
    QWindow other;
    other.resize(200, 200);
    other.show();
    other.requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), &other);

    if (card) {
        shell.actions.append([&](QQuickItem* page) {
            // Opening the card may have moved the focus to the shell, so it is handed back to the
            // other window first.
            other.requestActivate();
            QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
            emit CardShell::backendOf<LoginDialogBackend>(page)->bringToFront();
            // A card has no window of its own; the one to raise is the host window set above.
            QTRY_COMPARE(QGuiApplication::focusWindow(), &shell.window);
            askToClose(CardShell::backendOf<LoginDialogBackend>(page));
        });
        host.accountPane()->requestSignIn();
        QCOMPARE(shell.opened, QStringList{"LoginDialog"});
    } else {
        host.accountPane()->requestSignIn();
        QQuickView* window = velorin::test::openQuickWindow(signInTitle);
        QVERIFY(window);
        other.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
        emit CardShell::backendOf<LoginDialogBackend>(window->rootObject())->bringToFront();
        // The host window is set in this row too, but the dialog's own window has to get the
        // focus.
        QTRY_COMPARE(QGuiApplication::focusWindow(), window);
        window->close();
    }
}

void SettingsHostDialogsTest::signInMessagesAreEscaped_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Holds all three characters that need care: < becomes &lt;, > becomes &gt; and & becomes
    // &amp;. Left alone, the address would show up as bold text in the message box.
    const QString email = QStringLiteral("<b>ann</b>&co@example.org");
    const QString escaped = QStringLiteral("&lt;b&gt;ann&lt;/b&gt;&amp;co@example.org");
    const QString site = velorin::network::siteUrl(QString());
    // arg() replaces both places of %1 with the site, so the address linked and the address shown
    // are the same.
    const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(site);
    const QString loginLink = QStringLiteral("<a href=\"%1/login\">%1/login</a>").arg(site);
    QTest::newRow("disabled") << "accountDisabled" << email << "Account Disabled"
                              << "Account with email address " + escaped
                                     + " has no been disbled.<br>Please visit " + link + " for details";
    QTest::newRow("bad address") << "accountBadIp" << email << "Login not successful"
                                 << "Account with email address " + escaped + " cannot login.<br>Please visit " + link
                                        + " for details";
    QTest::newRow("unknown") << "accountUnknown" << email << "Account Unknown"
                             << "Account with email address " + escaped
                                    + " is unknown.<br>Please create an account on " + loginLink;
    // An empty reason leaves out the whole "Details" part, not just its text.
    QTest::newRow("error without a reason") << "errorAuthenticating" << QString() << "Error authenticating"
                                            << "There was an error authenticating.<br>Please check your Internet "
                                               "connection.";
    // The reason holds markup and a literal %1. The markup must come out escaped while the box's
    // own bold "Details:" stays markup, and the %1 must stay as it is and not be taken for a
    // placeholder.
    QTest::newRow("error with a reason")
        << "errorAuthenticating" << QStringLiteral("<i>refused</i> %1") << "Error authenticating"
        << "There was an error authenticating.<br>Please check your Internet connection.<br><br><b>Details:</b> "
           "&lt;i&gt;refused&lt;/i&gt; %1";
}

void SettingsHostDialogsTest::signInMessagesAreEscaped()
{
    QFETCH(QString, signal);
    QFETCH(QString, argument);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The expected links are built with the same function, so they would agree with the message
    // even if it returned nothing useful. Its result is therefore checked on its own.
    QVERIFY(velorin::network::siteUrl(QString()).startsWith(QLatin1String("https://")));
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    host.accountPane()->requestSignIn();
    QQuickView* window = velorin::test::openQuickWindow(signInTitle);
    QVERIFY(window);
    auto* backend = CardShell::backendOf<LoginDialogBackend>(window->rootObject());
    // Raises the backend's signal by the name from the table. invokeMethod() returns false for an
    // unknown name, so a misspelt row fails here and not on a missing box.
    QVERIFY(QMetaObject::invokeMethod(backend, signal.toLatin1().constData(), Q_ARG(QString, argument)));

    QCOMPARE(m_rig->boxes.shown.size(), 1);
    const Box box = m_rig->boxes.shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Information);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    window->close();
}

void SettingsHostDialogsTest::warnsOnceWhenNoAntStickIsFound()
{
    // The program's ANT+ stack on a scripted stick that is not there.
    velorin::test::FakeAntLibrary library;
    // The logger, the settings and the library are declared before the dispatch that is built on
    // them, so they are destroyed after it.
    velorin::sensor::SensorLogger sensorLog{m_rig->home.clock};
    SensorConfigurationSettings sensorSettings;
    velorin::ant::ContinuousScanningAntCentralDispatch dispatch(sensorSettings, library,
                                                                velorin::test::dummyNetworkKey(), sensorLog,
                                                                m_rig->home.clock);
    // Unplugged before initialize(), so the dispatch does not find a stick at any time. The check
    // for the adapter makes sure of this before the host is made.
    library.unplug();
    dispatch.initialize();
    QVERIFY(library.settle());
    QVERIFY(!dispatch.isAntAdapterPresent());
    PreferencesQmlWindow& host = m_rig->makeHost(nullptr, m_rig->services(), &dispatch);
    host.ensurePaneBackends();

    host.sensorsPane()->createConfiguration();
    QQuickView* window = velorin::test::openQuickWindow(createTitle);
    QVERIFY(window);
    // The window is already open at this point and the warning may follow from the event loop, so
    // the test waits for it.
    QTRY_COMPARE(m_rig->boxes.shown.size(), 1);
    const Box box = m_rig->boxes.shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Warning);
    QCOMPARE(box.title, QStringLiteral("No ANT USB stick found"));
    QCOMPARE(box.text, QStringLiteral("Velorinox was unable to find a ANT USB stick. An ANT USB stick is needed for "
                                      "Velorinox to work."));
    window->close();
    // The host was given a pointer to the dispatch, a local of this function. The host has to go
    // first; leaving it to cleanup() would destroy it after the dispatch.
    m_rig->host.reset();
}

void SettingsHostDialogsTest::aSensorConfigurationThatCannotBeWrittenWarnsWhereItWasSaved_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("folderWritable");
    // Four changes in two kinds of folder give eight rows. The writable rows make sure that the
    // warning comes from the failed write and not from the change itself.
    for (const char* change : {"saved in its dialog", "chosen in the pane", "stale sensor removed in the pane",
                               "deleted in the pane"}) {
        QTest::addRow("%s, a folder that takes the file", change) << QString::fromLatin1(change) << true;
        QTest::addRow("%s, a folder that takes no file", change) << QString::fromLatin1(change) << false;
    }
}

// The rider hears that the configuration did not reach the store while the dialog they saved
// it in is still open, or at the pane they changed it in; what they did holds all the same.
void SettingsHostDialogsTest::aSensorConfigurationThatCannotBeWrittenWarnsWhereItWasSaved()
{
    QFETCH(QString, change);
    QFETCH(bool, folderWritable);
    using velorin::ant::AntSensorType;
    using velorin::sensor::SensorConfiguration;
    CardShell shell;
    PreferencesQmlWindow& host = m_rig->makeHost(&shell);
    host.ensurePaneBackends();
    const QString meterAddress = QStringLiteral("AA:00:00:00:00:11");
    velorin::sensor::SensorConfigurations sensors;
    // The power meter is known by its address and the heart rate sensor by a number. Only the
    // meter is made stale below, so removing the stale sensor must leave the heart rate sensor.
    sensors.insert(AntSensorType::Power, SensorConfiguration(AntSensorType::Power, meterAddress, QStringLiteral("Meter")));
    sensors.insert(AntSensorType::HeartRate, SensorConfiguration(AntSensorType::HeartRate, 4711, {}));
    QVERIFY(velorin::sensor::addNamedSensorConfigurationGroup({QStringLiteral("Bike"), sensors, 1}));
    // The pane works on the selected group, so Bike is what gets deleted or loses its sensor,
    // while Home is left to be chosen.
    QVERIFY(velorin::sensor::saveSelectedConfigurationGroup(QStringLiteral("Bike")));
    {
        QSettings health;
        // Puts the count of failed sessions right at the threshold, which is enough for the pane
        // to report a stale sensor.
        SensorHealthSettings::setFailedSessions(health, meterAddress,
                                                velorin::ble::BleLiveSensorHub::staleSessionThreshold);
    }
    const QString file = QSettings().fileName();
    // Comes after all the preparations above, since they have to reach the store themselves. As a
    // local it lasts to the end of the function, so the change under test happens while it is in
    // force.
    const velorin::test::OptionalReadOnlyFolder readOnly(QFileInfo(file).absolutePath(), !folderWritable);
    // Some accounts, such as root, can write despite the folder's permissions. The failure cannot
    // be brought about there, so the row is skipped rather than failed.
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");
    // Counts by title at the moment of each call, so other message boxes do not disturb the
    // result.
    const auto warnings = [this] {
        return std::count_if(m_rig->boxes.shown.cbegin(), m_rig->boxes.shown.cend(), [](const Box& box) {
            return box.title == QStringLiteral("Sensor configuration not saved");
        });
    };

    if (change == QLatin1String("saved in its dialog")) {
        // Stays at -1 if the dialog does not ask to close, which fails the comparison in both
        // kinds of folder. Otherwise it holds the number of warnings already shown at that moment:
        // 1 means the rider was told before the dialog went.
        qsizetype boxesBeforeTheDialogWent = -1;
        shell.actions.append([&](QQuickItem* card) {
            auto* dialog = CardShell::backendOf<AddSensorConfigDialogBackend>(card);
            QObject::connect(dialog, &AddSensorConfigDialogBackend::shouldClose, dialog,
                             [&] { boxesBeforeTheDialogWent = warnings(); });
            dialog->setConfigurationName(QStringLiteral("Road"));
            // No askToClose() follows: a successful or failed save has to end the dialog by
            // itself, or the request below would not return.
            dialog->saveConfiguration();
        });
        host.sensorsPane()->createConfiguration();
        QCOMPARE(shell.opened, QStringList{"AddSensorConfigDialog"});
        QCOMPARE(boxesBeforeTheDialogWent, folderWritable ? 0 : 1);
        // Compared in both kinds of folder: the new group stays selected in the running program
        // even if the file did not take it. The other branches check their change in the same way.
        QCOMPARE(velorin::sensor::loadSelectedSensorConfigurationGroup().name(), QStringLiteral("Road"));
    } else if (change == QLatin1String("chosen in the pane")) {
        host.sensorsPane()->setCurrentConfigurationName(QStringLiteral("Home"));
        QCOMPARE(velorin::sensor::loadSelectedSensorConfigurationGroup().name(), QStringLiteral("Home"));
    } else if (change == QLatin1String("stale sensor removed in the pane")) {
        QVERIFY(host.sensorsPane()->hasStaleSensor());
        host.sensorsPane()->removeStaleSensor();
        QCOMPARE(velorin::sensor::loadSelectedSensorConfigurationGroup().sensors().keys(),
                 QList<AntSensorType>{AntSensorType::HeartRate});
    } else {
        host.sensorsPane()->deleteConfiguration();
        // Home, stored by init(), is the only group left once the selected Bike is deleted.
        QCOMPARE(velorin::sensor::loadSensorConfigurationGroups().keys(), QStringList{"Home"});
    }

    // Also covers the time after the dialog closed: still one warning in all, so the failure is
    // not reported a second time.
    QCOMPARE(warnings(), folderWritable ? 0 : 1);
    if (folderWritable)
        return;
    const Box box = m_rig->boxes.shown.last();
    QCOMPARE(box.title, QStringLiteral("Sensor configuration not saved"));
    QCOMPARE(box.icon, velorin::ui::Icon::Warning);
    // The message has to name the settings file, so that the rider can tell which one could not be
    // written.
    QVERIFY2(box.text.contains(file), qPrintable(box.text));
    QCOMPARE(box.buttons.size(), 1);
}

void SettingsHostDialogsTest::aDialogWhosePageDoesNotLoadIsLoggedAndLeftOut()
{
    // Points to a folder inside the temporary home that is not created here, so no page can be
    // loaded from it. It has to be set before the host is made.
    m_rig->documentBase = QUrl::fromLocalFile(m_rig->home.environment.filePath(QStringLiteral("nothing/"))).toString();
    m_rig->settings().setOnboardingCompleted(false);
    CardShell shell;
    PreferencesQmlWindow& host = m_rig->makeHost(&shell);
    host.ensurePaneBackends();
    LogCapture logs;
    QSignalSpy closed(&host, &PreferencesQmlWindow::createConfigurationDialogClosed);
    // Qt Test fails the test when an announced message does not come, so these lines require the
    // shell's own two warnings as well as keep them out of the output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^runModalInShell: failed to load .*AddSensorConfigDialog.qml")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^runModalInShell: failed to load .*FirstRunWizard.qml")));

    host.sensorsPane()->createConfiguration();
    host.launchSetupWizard();

    QVERIFY(shell.opened.isEmpty());
    QVERIFY(!velorin::test::openQuickWindow(createTitle));
    QVERIFY(!velorin::test::openQuickWindow(wizardTitle));
    // Looks only at the host's logging category. One warning per dialog is expected, in the order
    // of the two requests, so create comes first.
    const QStringList warnings = logs.messages(QtWarningMsg, QStringLiteral("velorinox.gui"));
    QCOMPARE(warnings.size(), 2);
    QVERIFY(warnings.at(0).contains(QLatin1String("AddSensorConfigDialog.qml could not be loaded -- not shown")));
    QVERIFY(warnings.at(1).contains(QLatin1String("FirstRunWizard.qml could not be loaded -- not shown")));
    // The create dialog counts as closed; the wizard that nobody saw comes again.
    QCOMPARE(closed.size(), 1);
    QVERIFY(!onboarded());
    QVERIFY(!host.isWizardWindowOpen());
    // The backends are children of the host, so findChildren() would find any that was made for a
    // page that failed to load and then left behind.
    runDeferredDeletes();
    QVERIFY(host.findChildren<AddSensorConfigDialogBackend*>().isEmpty());
    QVERIFY(host.findChildren<FirstRunWizardBackend*>().isEmpty());
}

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT is
// defined in a .cpp, so its moc output has to be included after it, as the last line does.
QTEST_MAIN(SettingsHostDialogsTest)
#include "tst_settingshostdialogs.moc"
