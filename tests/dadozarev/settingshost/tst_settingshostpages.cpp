/*
 * Drives the settings host's dialogs on their real QML pages and backends, with a fake Bluetooth
 * radio, a scripted ANT stick and a manual clock beneath them. init() builds that world for each
 * row, and a test then makes the host either over a CardShell, which yields cards, or over no
 * shell, which yields windows. Card tests queue a lambda in shell.actions before asking for the
 * dialog; it runs on the open card before the request returns, so it must also close the card.
 * Window tests get control back at once and look the window up by its title. One test opens
 * nothing and instead compares the fakes used elsewhere with the real backends. cleanup() takes
 * everything down in dependency order and fails the row if a QML document logged a warning.
 */
#include "dadozarev/settingshost/preferencesqmlwindow.h"

#include "app/frameworksetup.h"
#include "app/uiregistrations.h"
#include "dadozarev/onboarding/firstrunwizardbackend.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"
#include "dadozarev/sensordialogs/addsensorconfigdialogbackend.h"
#include "dadozarev/sensordialogs/blescandialogbackend.h"
#include "dadozarev/settings/accountpanebackend.h"
#include "dadozarev/settings/sensorspanebackend.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/sensorconfiguration.h"
#include "tests/dadozarev/settingshost/settingshostrig.h"
#include "tests/sensors/ant/antpagefixtures.h"
#include "tests/sensors/ant/antstickfixture.h"
#include "tests/support/dialogpages.h"
#include "tests/support/logcapture.h"
#include "tests/support/metamembers.h"
#include "tests/support/onboardingfakes.h"
#include "tests/support/sensordialogfakes.h"

#include <QApplication>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <memory>

using velorin::dadozarev::AddSensorConfigDialogBackend;
using velorin::dadozarev::BleScanDialogBackend;
using velorin::dadozarev::PreferencesQmlWindow;
using velorin::test::CardShell;
using velorin::test::SettingsHostRig;
using velorin::test::bleScanWindowTitle;
using velorin::test::createConfigurationTitle;
using velorin::test::editConfigurationTitle;
using velorin::test::invokablesOf;
using velorin::test::namedItem;
using velorin::test::pageModel;
using velorin::test::propertiesOf;
using velorin::test::runDeferredDeletes;
namespace uuids = velorin::ble::uuids;

namespace {

// The trainer is advertised only by the test that stores a new configuration. The strap below
// serves twice: as the heart rate sensor of the saved group "Home" and as the device the scan card
// finds.
const QString trainerAddress = QStringLiteral("C0:FF:EE:00:00:17");
const QString strapAddress = QStringLiteral("C0:FF:EE:00:01:20");
// Cast to std::uint16_t when the channel id is built, so it has to stay within 0 to 65535.
constexpr int antTrainerNumber = 4711;

// Emits the button's clicked signal through the meta-object instead of sending mouse events, so
// neither position nor visibility matters. A signal invoked this way would also fire on a disabled
// button, which is why isEnabled() is checked first. A failed check leaves only this function: the
// failure is recorded and the calling test runs on.
void click(QQuickItem* button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

} // namespace

// The settings host's three sensor dialog launchers on the real pages, as cards over a shell
// and in windows of their own: the page's frame, its backend, and what the rider does on it
// reaching the backend, over the fake radio and the scripted ANT stick.
class SettingsHostPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, but init() and cleanup() around each test and, for a test
    // with a _data slot of the same name, around each of its rows. No row therefore sees the host
    // or the stick of the row before.
    void initTestCase();
    void init();
    void cleanup();

    void theFakesOfThePageTestsSpeakTheBackends_data();
    void theFakesOfThePageTestsSpeakTheBackends();
    void showsTheRealPagesAsCards_data();
    void showsTheRealPagesAsCards();
    void showsTheSignInAndTheWizardAsCards_data();
    void showsTheSignInAndTheWizardAsCards();
    void opensTheRealPagesInWindows_data();
    void opensTheRealPagesInWindows();
    void aNewConfigurationMadeOnTheCardIsStored();
    void theScanCardListsWhatTheScanFinds();
    void theScanWindowGoesOnToANewConfiguration();

private:
    // Asks for the dialog as the sensors pane does.
    void request(const QString& dialog);
    void startDispatch();
    // Pass a shell to get cards, or null to get windows. The rig owns the host, so the reference
    // is good until cleanup() resets m_rig->host.
    PreferencesQmlWindow& makeHost(CardShell* shell);

    // What the pages say, up to their end.
    std::unique_ptr<velorin::test::LogCapture> m_logs;
    // The members below build on the ones above: the dispatch is made from references to the
    // library, the logger, the settings and the rig's clock. Keep this order, since members are
    // destroyed from the last to the first.
    std::unique_ptr<SettingsHostRig> m_rig;
    std::unique_ptr<velorin::test::FakeAntLibrary> m_library;
    std::unique_ptr<velorin::sensor::SensorLogger> m_sensorLog;
    std::unique_ptr<SensorConfigurationSettings> m_sensorSettings;
    std::unique_ptr<velorin::ant::ContinuousScanningAntCentralDispatch> m_dispatch;
};

void SettingsHostPagesTest::initTestCase()
{
    // Software rendering needs no GPU, so the pages also draw on a machine without one. Qt honours
    // the choice only if it is made before the first Quick window, hence here and not in a test.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // What the program's entry registers before the first page.
    velorin::maingui::registerUiSingletons();
    velorin::maingui::registerRideViewTypes();
    velorin::maingui::registerFonts();
}

void SettingsHostPagesTest::init()
{
    // Capturing starts before anything else is built, so that nothing a document says while it is
    // being made is missed.
    m_logs = std::make_unique<velorin::test::LogCapture>();
    m_rig = std::make_unique<SettingsHostRig>();
    QVERIFY(m_rig->home.isValid());
    // The program's own documents.
    m_rig->documentBase.clear();
    m_rig->home.putRider(velorin::test::PaneHome::accountOf(7), QStringLiteral("rider@example.org"));
    // One saved group with a single sensor. It is stored before a test makes the host, because the
    // "edit" request asks for a group by the name "Home" and the page must find it.
    velorin::sensor::SensorConfigurations sensors;
    sensors.insert(velorin::ant::AntSensorType::HeartRate,
                   velorin::sensor::SensorConfiguration(velorin::ant::AntSensorType::HeartRate, strapAddress,
                                                        QStringLiteral("Strap")));
    velorin::sensor::addNamedSensorConfigurationGroup(
        velorin::sensor::SensorConfigurationGroup(QStringLiteral("Home"), sensors, 1));
    // Comes last, as it takes the clock from the rig.
    startDispatch();
}

void SettingsHostPagesTest::cleanup()
{
    // The host goes first because it was given a raw pointer to the dispatch. Running the deferred
    // deletions straight after lets objects that were only marked for deletion go while the
    // dispatch still exists.
    m_rig->host.reset();
    runDeferredDeletes();
    // The dispatch goes before the settings, logger and library it was built on, and the rig after
    // all of them, since it holds their clock.
    m_dispatch.reset();
    m_sensorSettings.reset();
    m_sensorLog.reset();
    m_library.reset();
    m_rig.reset();
    runDeferredDeletes();
    // The second round of deferred deletions has run by now, so a top-level window still listed
    // here was left behind by the test.
    QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
    // Not a word from the documents, from their making to their end.
    QStringList pageWarnings;
    for (const QString& line : m_logs->warnings()) {
        // Only lines that mention a QML document count. Warnings from elsewhere, such as the
        // platform plugin, do not fail a row.
        if (line.contains(QLatin1String(".qml")))
            pageWarnings.append(line);
    }
    // The lines are already copied, so the capture ends here, ahead of the comparison: a failing
    // QCOMPARE returns at once and would leave it in place.
    m_logs.reset();
    QCOMPARE(pageWarnings, QStringList());
}

// The program's ANT+ stack on the scripted stick, which is in and has heard an FE-C trainer.
void SettingsHostPagesTest::startDispatch()
{
    // The same clock drives the stick, the logger and the dialogs, so a test moves time by hand
    // and waits for nothing real.
    velorin::test::ManualClock& clock = m_rig->home.clock;
    m_library = std::make_unique<velorin::test::FakeAntLibrary>();
    m_sensorLog = std::make_unique<velorin::sensor::SensorLogger>(clock);
    m_sensorSettings = std::make_unique<SensorConfigurationSettings>();
    m_dispatch = std::make_unique<velorin::ant::ContinuousScanningAntCentralDispatch>(
        *m_sensorSettings, *m_library, velorin::test::dummyNetworkKey(), *m_sensorLog, clock);
    m_dispatch->initialize();
    QVERIFY(m_library->settle());
    // The wait after the stick's reset is on the manual clock. Moving it by exactly resetDelayMs
    // and settling again brings the adapter up, which is checked before anything is injected.
    clock.advanceMs(velorin::ant::AntSdkWrapper::resetDelayMs);
    QVERIFY(m_library->settle());
    QVERIFY(m_dispatch->isAntAdapterPresent());
    const velorin::ant::ChannelId trainer(std::uint16_t(antTrainerNumber),
                                          std::uint8_t(velorin::ant::AntSensorType::SmartTrainer), 1);
    const velorin::ant::AntBroadcastMessage page = velorin::test::trainerDataPage(trainer, 150);
    // Injected before any host exists, so the trainer is already known when a page opens. The card
    // test relies on this when it counts the entries of the trainer list.
    m_library->injectBroadcast(0, page.channelId(), page.payload());
    QVERIFY(m_library->settle());
}

PreferencesQmlWindow& SettingsHostPagesTest::makeHost(CardShell* shell)
{
    PreferencesQmlWindow& host = m_rig->makeHost(shell, m_rig->services(), m_dispatch.get());
    // Creates the pane backends up front, because the tests reach straight for sensorsPane() and
    // accountPane() without opening a pane.
    host.ensurePaneBackends();
    return host;
}

void SettingsHostPagesTest::request(const QString& dialog)
{
    // "scan" and "create" call the pane's own methods, while any other text means "edit", which is
    // raised as the pane's signal with the name of the group that init() stored.
    if (dialog == QLatin1String("scan"))
        m_rig->host->sensorsPane()->runBleScan();
    else if (dialog == QLatin1String("create"))
        m_rig->host->sensorsPane()->createConfiguration();
    else
        emit m_rig->host->sensorsPane()->editConfigurationRequested(QStringLiteral("Home"));
}

// The page tests run the pages on fakes: these must offer what the backends offer, so a page
// that reads or calls a member the backend lacks fails there too.
void SettingsHostPagesTest::theFakesOfThePageTestsSpeakTheBackends_data()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("addSensorConfig") << "addSensorConfig";
    QTest::newRow("bleScan") << "bleScan";
    QTest::newRow("loginDialog") << "loginDialog";
    QTest::newRow("tac") << "tac";
    QTest::newRow("wizard") << "wizard";
}

void SettingsHostPagesTest::theFakesOfThePageTestsSpeakTheBackends()
{
    // The names in the rows and in this chain must match: a name not listed ends in the last
    // branch and would compare the wizard.
    QFETCH(QString, backend);
    std::unique_ptr<velorin::test::FakeDialogBackend> fake;
    const QMetaObject* real = nullptr;
    const QMetaObject* fakeType = nullptr;
    if (backend == QLatin1String("addSensorConfig")) {
        fake = std::make_unique<velorin::test::FakeAddSensorConfig>();
        real = &AddSensorConfigDialogBackend::staticMetaObject;
        fakeType = &velorin::test::FakeAddSensorConfig::staticMetaObject;
    } else if (backend == QLatin1String("bleScan")) {
        fake = std::make_unique<velorin::test::FakeBleScan>();
        real = &BleScanDialogBackend::staticMetaObject;
        fakeType = &velorin::test::FakeBleScan::staticMetaObject;
    } else if (backend == QLatin1String("loginDialog")) {
        fake = std::make_unique<velorin::test::FakeLoginDialog>();
        real = &velorin::dadozarev::LoginDialogBackend::staticMetaObject;
        fakeType = &velorin::test::FakeLoginDialog::staticMetaObject;
    } else if (backend == QLatin1String("tac")) {
        fake = std::make_unique<velorin::test::FakeTerms>();
        real = &velorin::dadozarev::TermsAndConditionsDialogBackend::staticMetaObject;
        fakeType = &velorin::test::FakeTerms::staticMetaObject;
    } else {
        fake = std::make_unique<velorin::test::FakeWizard>();
        real = &velorin::dadozarev::FirstRunWizardBackend::staticMetaObject;
        fakeType = &velorin::test::FakeWizard::staticMetaObject;
    }
    // A fake's properties are keys it holds at run time, so an instance is needed to list them,
    // while invokables are read from the static meta-objects. Both comparisons are for equality
    // and so work in both directions: a property added to a backend but not to its fake fails
    // here, and so does one that only the fake has.
    const QStringList keys = fake->keys();
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()), propertiesOf(*real));
    QCOMPARE(invokablesOf(*fakeType), invokablesOf(*real));
}

void SettingsHostPagesTest::showsTheRealPagesAsCards_data()
{
    // An empty name in a row means that the name field is not checked; only "edit" starts with a
    // name, that of the saved group.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("scan") << "scan" << "BleScanDialog" << "BLE Sensor Diagnostic" << QString();
    QTest::newRow("create") << "create" << "AddSensorConfigDialog" << createConfigurationTitle << QString();
    QTest::newRow("edit") << "edit" << "AddSensorConfigDialog" << editConfigurationTitle << "Home";
}

void SettingsHostPagesTest::showsTheRealPagesAsCards()
{
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, name);
    CardShell shell;
    shell.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell.window));
    makeHost(&shell);
    bool checked = false;
    // Runs inside request(), while the card is open. A failed check returns from the lambda alone,
    // so the flag is set as its last step: a lambda that stopped early or never ran is caught by
    // the check after the request.
    shell.actions.append([&](QQuickItem* card) {
        QCOMPARE(card->objectName(), page);
        QObject* backend = pageModel(card);
        QVERIFY(backend);
        // The host is the backend's parent, so the backend cannot outlive the host that cleanup()
        // resets.
        QCOMPARE(backend->parent(), m_rig->host.get());
        QCOMPARE(backend->metaObject()->className(),
                 dialog == QLatin1String("scan") ? "velorin::dadozarev::BleScanDialogBackend"
                                                 : "velorin::dadozarev::AddSensorConfigDialogBackend");
        // A card of its own size in the 1280 x 800 shell: rounded, framed, inset.
        QVERIFY(card->property("asCard").toBool());
        QCOMPARE(card->property("radius").toReal(), 22.0);
        QCOMPARE(card->width(), card->implicitWidth());
        // The height follows the content up to 752, which is 48 less than the shell's 800. Content
        // of 600 gives a card of 600, content of 900 one of 752.
        QCOMPARE(card->height(), std::min(card->implicitHeight(), 752.0));
        QCOMPARE(namedItem(card, "cardPane")->x(), 1.0);
        QCOMPARE(namedItem(card, "titleLabel")->property("text").toString(), title);
        if (!name.isEmpty())
            QCOMPARE(namedItem(card, "nameField")->property("text").toString(), name);
        if (page == QLatin1String("AddSensorConfigDialog")) {
            QCOMPARE(namedItem(card, "antStickStatus")->property("text").toString(), QStringLiteral("Found"));
            // The trainer the stick heard before the dialog opened.
            QQuickItem* trainers = namedItem(namedItem(card, "smartTrainerPick"), "pickCombo");
            // Entry 0 stands for no sensor and entry 1 is the injected trainer, which makes two.
            QCOMPARE(trainers->property("count").toInt(), 2);
        }
        // The host gave it the focus: Esc ends it through its backend.
        QVERIFY(card->hasActiveFocus());
        // The key is sent to the window, not to the card, so it arrives only because the card
        // holds the focus.
        QTest::keyClick(&shell.window, Qt::Key_Escape);
        checked = true;
    });

    request(dialog);

    QVERIFY(checked);
    // Compares the whole list, so a second card opened along the way would fail as well.
    QCOMPARE(shell.opened, QStringList{page});
    QVERIFY(shell.overlay.childItems().isEmpty());
}

// The account pane's sign-in and the set-up wizard on their real pages, as cards over the
// shell: framed, focused, and ended by their own buttons through the backend.
void SettingsHostPagesTest::showsTheSignInAndTheWizardAsCards_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::newRow("sign-in") << "LoginDialog" << "cancel";
    QTest::newRow("wizard") << "FirstRunWizard" << "cancelButton";
}

void SettingsHostPagesTest::showsTheSignInAndTheWizardAsCards()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    CardShell shell;
    shell.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell.window));
    makeHost(&shell);
    bool checked = false;
    shell.actions.append([&](QQuickItem* card) {
        QCOMPARE(card->objectName(), page);
        QObject* backend = pageModel(card);
        QVERIFY(backend);
        QCOMPARE(backend->parent(), m_rig->host.get());
        QVERIFY(card->property("asCard").toBool());
        QCOMPARE(card->width(), card->implicitWidth());
        QCOMPARE(card->height(), std::min(card->implicitHeight(), 752.0));
        QVERIFY(card->hasActiveFocus());
        if (page == QLatin1String("FirstRunWizard")) {
            // The rider's units and weights from the account, read by the page.
            QCOMPARE(namedItem(card, "riderWeightSb")->property("value").toInt(),
                     qRound(backend->property("riderWeight").toDouble() * 10));
        }
        // The temporary byte array lives until the end of the full expression, so the pointer is
        // valid throughout the lookup.
        click(namedItem(card, button.toLatin1().constData()));
        checked = true;
    });

    if (page == QLatin1String("LoginDialog"))
        m_rig->host->accountPane()->requestSignIn();
    else
        m_rig->host->launchSetupWizard();

    QVERIFY(checked);
    QCOMPARE(shell.opened, QStringList{page});
    QVERIFY(shell.overlay.childItems().isEmpty());
}

void SettingsHostPagesTest::opensTheRealPagesInWindows_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::newRow("scan") << "scan" << "BleScanDialog" << bleScanWindowTitle << QSize(620, 720);
    QTest::newRow("create") << "create" << "AddSensorConfigDialog" << createConfigurationTitle << QSize(560, 640);
    QTest::newRow("edit") << "edit" << "AddSensorConfigDialog" << editConfigurationTitle << QSize(560, 640);
}

void SettingsHostPagesTest::opensTheRealPagesInWindows()
{
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    QFETCH(QString, window);
    QFETCH(QSize, size);
    makeHost(nullptr);

    request(dialog);

    // Unlike a card, the window is still open when the request returns. It is found by its title,
    // so the title in the row is checked by this lookup too.
    QQuickView* view = velorin::test::openQuickWindow(window);
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QQuickItem* root = view->rootObject();
    QCOMPARE(root->objectName(), page);
    QVERIFY(pageModel(root));
    QCOMPARE(pageModel(root)->parent(), m_rig->host.get());
    // The page fills its window, square and without an edge.
    QCOMPARE(view->size(), size);
    QCOMPARE(root->size(), QSizeF(size));
    QVERIFY(!root->property("asCard").toBool());
    QCOMPARE(root->property("radius").toReal(), 0.0);
    QCOMPARE(namedItem(root, "cardPane")->size(), QSizeF(size));
    if (page == QLatin1String("AddSensorConfigDialog")) {
        // The window is lower than the content: the body scrolls, the buttons stay.
        QQuickItem* scroller = namedItem(root, "cardScroller");
        QVERIFY(scroller->property("contentHeight").toReal() > scroller->height());
        QQuickItem* save = namedItem(root, "saveButton");
        // Maps the lower edge of Save into page coordinates. In a window 640 high it may lie at
        // 616 at most, so the button is in view without scrolling.
        QVERIFY(save->mapToItem(root, QPointF(0, save->height())).y() <= size.height() - 24);
        QCOMPARE(namedItem(root, "titleLabel")->property("text").toString(), window);
    }

    // The window must be active before a key can reach the page. Focus arrives through the event
    // loop, hence the retrying check.
    view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTRY_VERIFY(root->hasActiveFocus());
    // Turns null when the view is deleted, so the checks after Escape can tell a hidden window
    // from one that is gone without touching freed memory.
    const QPointer<QQuickView> closing(view);
    QTest::keyClick(view, Qt::Key_Escape);
    // The key's delivery may already have run the window's deferred deletion.
    QVERIFY(!closing || !closing->isVisible());
    runDeferredDeletes();
    // Once deferred deletions have run, the view must really be gone: closing a window also
    // disposes of it.
    QVERIFY(!closing);
}

// The rider's choices on the card reach the backend, which answers through the page: a power
// meter that can also be the trainer is offered as one, its name shown as text; the name
// enables Save; Return does not save; Save stores the configuration.
void SettingsHostPagesTest::aNewConfigurationMadeOnTheCardIsStored()
{
    CardShell shell;
    shell.window.show();
    shell.window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&shell.window));
    makeHost(&shell);
    bool saved = false;
    shell.actions.append([&](QQuickItem* card) {
        // The device offers both the power and the fitness machine service, which is what lets the
        // page suggest it as a trainer. Its name contains markup on purpose, to show how each
        // place on the page treats it.
        QCOMPARE(m_rig->bluetooth.advertise(velorin::test::FakeBluetooth::lowEnergyDevice(
                     QStringLiteral("<b>KICKR</b>"), trainerAddress,
                     {uuids::cyclingPowerService, uuids::fitnessMachineService})),
                 1);
        QQuickItem* direct = namedItem(card, "directRadio");
        QQuickItem* note = namedItem(card, "suggestionNote");
        // Discovery alone changes nothing: until the rider picks a sensor, the direct option is
        // off and disabled and no suggestion shows.
        QVERIFY(!direct->property("checked").toBool());
        QVERIFY(!direct->isEnabled());
        QVERIFY(!note->isVisible());

        // The rider picks it as the power meter.
        QVERIFY(QMetaObject::invokeMethod(namedItem(card, "powerMeterPick"), "picked", Q_ARG(int, 1)));
        QVERIFY(direct->property("checked").toBool());
        QVERIFY(direct->isEnabled());
        QVERIFY(!namedItem(card, "virtualRadio")->isEnabled());
        QVERIFY(note->isVisible());
        // The note is rich text, so the name is escaped inside the page's own bold tags. Left as
        // it is, the name's tags would be taken as formatting and vanish from view.
        QCOMPARE(namedItem(card, "suggestionText")->property("text").toString(),
                 QStringLiteral("<b>&lt;b&gt;KICKR&lt;/b&gt;</b> can also control your resistance. Use it as your "
                                "Smart Trainer?"));
        click(namedItem(card, "useSuggestionButton"));
        QVERIFY(!note->isVisible());
        // The list entry keeps the name exactly as advertised, without the escaping used in the
        // note.
        QCOMPARE(namedItem(namedItem(card, "smartTrainerPick"), "pickCombo")->property("currentText").toString(),
                 QStringLiteral("[BLE] <b>KICKR</b>  -  ") + trainerAddress);
        // Taking the suggestion moves the device instead of copying it: the power meter falls back
        // to entry 0, no sensor. The stored group is checked for the same at the end.
        QCOMPARE(namedItem(namedItem(card, "powerMeterPick"), "pickCombo")->property("currentIndex").toInt(), 0);

        // A name, typed; Return leaves the dialog open.
        QQuickItem* save = namedItem(card, "saveButton");
        QVERIFY(!save->isEnabled());
        // Keys go to the window and from there to the focused item, so the field needs the focus
        // before the typing starts.
        namedItem(card, "nameField")->forceActiveFocus();
        for (const char key : QByteArrayLiteral("Garage"))
            QTest::keyClick(&shell.window, key);
        QVERIFY(save->isEnabled());
        QVERIFY(save->property("accent").toBool());
        QTest::keyClick(&shell.window, Qt::Key_Return);
        // value() returns a default group for a name that is not stored, so an empty name means
        // that Return has saved nothing.
        QVERIFY(velorin::sensor::loadSensorConfigurationGroups().value(QStringLiteral("Garage")).name().isEmpty());
        QCOMPARE(shell.overlay.childItems().size(), 1);
        click(save);
        saved = true;
    });

    m_rig->host->sensorsPane()->createConfiguration();

    QVERIFY(saved);
    QVERIFY(shell.overlay.childItems().isEmpty());
    // Read back from the store after the card has closed, so this checks what was saved and not
    // what the page still held.
    const velorin::sensor::SensorConfigurationGroup group =
        velorin::sensor::loadSensorConfigurationGroups().value(QStringLiteral("Garage"));
    QCOMPARE(group.name(), QStringLiteral("Garage"));
    QCOMPARE(group.sensor(velorin::ant::AntSensorType::SmartTrainer).bleAddress(), trainerAddress);
    QVERIFY(!group.sensor(velorin::ant::AntSensorType::Power).isValid());
}

// The diagnostic on the real radio: Scan shows what it is doing and lists what it finds, a
// click selects through the backend, and Close ends it.
void SettingsHostPagesTest::theScanCardListsWhatTheScanFinds()
{
    CardShell shell;
    shell.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell.window));
    makeHost(&shell);
    bool scanned = false;
    shell.actions.append([&](QQuickItem* card) {
        QQuickItem* status = namedItem(card, "statusLabel");
        QQuickItem* scan = namedItem(card, "scanButton");
        QCOMPARE(status->property("text").toString(), QStringLiteral("Idle."));
        click(scan);
        // The scan starts only with the click, and Scan is disabled while it runs, so it cannot be
        // started a second time.
        QCOMPARE(status->property("text").toString(), QStringLiteral("Scanning…"));
        QVERIFY(!scan->isEnabled());
        QCOMPARE(m_rig->bluetooth.advertise(velorin::test::FakeBluetooth::lowEnergyDevice(
                     QStringLiteral("Strap"), strapAddress, {uuids::heartRateService})),
                 1);
        auto* list = qobject_cast<QQuickItem*>(namedItem(card, "deviceList"));
        QCOMPARE(list->property("count").toInt(), 1);
        QQuickItem* row = nullptr;
        // A list view creates items only for the rows it shows and gives null for others, so the
        // row is checked before use.
        QVERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0)));
        QVERIFY(row);
        QCOMPARE(row->property("text").toString(), QStringLiteral("Strap  —  ") + strapAddress);
        // Connect depends on a selection: finding a device is not enough, and the click on the row
        // is what enables it.
        QVERIFY(!namedItem(card, "connectButton")->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(row, "clicked"));
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        QVERIFY(row->property("highlighted").toBool());
        QVERIFY(namedItem(card, "connectButton")->isEnabled());
        // The scan runs out.
        m_rig->home.clock.advanceMs(BleScanDialogBackend::scanMs);
        QCOMPARE(status->property("text").toString(), QStringLiteral("Scan finished — 1 device(s)."));
        QVERIFY(scan->isEnabled());
        click(namedItem(card, "closeButton"));
        scanned = true;
    });

    m_rig->host->sensorsPane()->runBleScan();

    QVERIFY(scanned);
    QCOMPARE(shell.opened, QStringList{"BleScanDialog"});
    QVERIFY(shell.overlay.childItems().isEmpty());
}

void SettingsHostPagesTest::theScanWindowGoesOnToANewConfiguration()
{
    makeHost(nullptr);
    m_rig->host->sensorsPane()->runBleScan();
    QQuickView* scan = velorin::test::openQuickWindow(bleScanWindowTitle);
    QVERIFY(scan);
    // No scan has run and no device is selected, yet the button must be enabled, since click()
    // checks that. It closes this window and opens the one for a new configuration in the same
    // step.
    click(namedItem(scan->rootObject(), "saveToConfigurationButton"));
    QVERIFY(!velorin::test::openQuickWindow(bleScanWindowTitle));
    QQuickView* create = velorin::test::openQuickWindow(createConfigurationTitle);
    QVERIFY(create);
    QCOMPARE(create->rootObject()->objectName(), QStringLiteral("AddSensorConfigDialog"));
    // Cancelling must close the second window without bringing the scan back or leaving a window
    // open for cleanup() to find.
    click(namedItem(create->rootObject(), "cancelButton"));
    QVERIFY(!velorin::test::openQuickWindow(createConfigurationTitle));
}

int main(int argc, char** argv)
{
    // Written out instead of using Qt Test's own main macro, which would create the application
    // first: the framework is prepared before QApplication exists. The test object is declared
    // after the application and so is destroyed before it.
    velorin::maingui::prepareFramework();
    QApplication application(argc, argv);
    SettingsHostPagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingshostpages.moc"
