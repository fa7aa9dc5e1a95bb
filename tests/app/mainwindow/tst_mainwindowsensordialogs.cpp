/*
 * Runs the main window on a test rig and takes the sensor dialogs (scan, create and edit) from
 * opening to closing. Each test first calls openProgram, which stores one configuration, opens the
 * window and feeds in a trainer broadcast, and then asks for a dialog through the Sensors pane.
 * Over the shell that call returns only when the card has closed, so a RiderScript step set up
 * beforehand does the checking and closing. A dialog in a window of its own lets the call return
 * at once, and the test inspects it directly.
 */
#include "app/mainwindow.h"

#include "app/uiregistrations.h"
#include "dadozarev/settings/sensorspanebackend.h"
#include "dadozarev/settingshost/preferencesqmlwindow.h"
#include "sensors/ant/antsdkwrapper.h"
#include "sensors/sensorconfiguration.h"
#include "tests/app/mainwindow/mainwindowrig.h"
#include "tests/sensors/ant/antpagefixtures.h"
#include "tests/sensors/ant/antstickfixture.h"
#include "tests/support/dialogpages.h"
#include "tests/support/logcapture.h"
#include "tests/support/riderscript.h"

#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

using velorin::maingui::MainWindow;
using velorin::test::LogCapture;
using velorin::test::MainWindowRig;
using velorin::test::bleScanWindowTitle;
using velorin::test::createConfigurationTitle;
using velorin::test::editConfigurationTitle;
using velorin::test::namedItem;
using velorin::test::pageModel;

namespace {

// Stored in "Home" by openProgram and looked for again in the edit card's heart-rate pick, so both
// places must use this one constant.
const QString strapAddress = QStringLiteral("C0:FF:EE:00:01:20");
// Must fit in 16 bits, as openProgram narrows it to std::uint16_t for the channel id; the saved
// configuration is later compared with the full number.
constexpr int antTrainerNumber = 4711;

// Any page name other than "BleScanDialog" gives the configuration backend, which the create and
// edit rows share.
const char* backendClass(const QString& page)
{
    return page == QLatin1String("BleScanDialog") ? "velorin::dadozarev::BleScanDialogBackend"
                                                   : "velorin::dadozarev::AddSensorConfigDialogBackend";
}

// A shell that loads but holds no "overlayContent": no dialog can be a card over it.
constexpr char shellWithoutOverlay[] = "import QtQuick\n"
                                       "Window {\n"
                                       "    signal closeRequested()\n"
                                       "    width: 1280; height: 800; visible: true\n"
                                       "}\n";

} // namespace

// The sensor dialogs as the rider reaches them in the program: the main window's settings
// host opens the real pages over the program's shell, or in windows of their own when the shell
// cannot hold a card; the pages read the program's ANT+ stack (on the scripted stick) and
// Bluetooth radio (the fake one), and what the rider saves reaches the Sensors pane.
class MainWindowSensorDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheSensorDialogsAsCardsOverTheShell_data();
    void showsTheSensorDialogsAsCardsOverTheShell();
    void aConfigurationSavedOnTheCardReachesTheSensorsPane();
    void opensTheSensorDialogsInWindowsWhenTheShellHoldsNoCard_data();
    void opensTheSensorDialogsInWindowsWhenTheShellHoldsNoCard();

private:
    // The program on the rig, its stick in and having heard an FE-C trainer, a configuration
    // "Home" with a heart-rate strap stored; false when the stick did not come up.
    static bool openProgram(MainWindowRig& rig, const QUrl& shell = {});
    // Asks for the dialog as the Sensors pane's buttons do.
    static void request(MainWindow& window, const QString& dialog);
};

// Qt Test calls this by its name once, before the first test. The graphics API comes first because
// Qt Quick takes the choice only before its first window sets up its scene.
void MainWindowSensorDialogsTest::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // What the program's entry registers before the first page.
    velorin::maingui::registerUiSingletons();
    velorin::maingui::registerRideViewTypes();
    velorin::maingui::registerFonts();
}

// The order matters: the configuration is stored before the window opens, and the trainer is heard
// only after the stick has come up. A caller must check the result, since on false the trainer may
// never have been heard.
bool MainWindowSensorDialogsTest::openProgram(MainWindowRig& rig, const QUrl& shell)
{
    rig.buildState();
    rig.settings().setOnboardingCompleted(true);
    velorin::sensor::SensorConfigurations sensors;
    sensors.insert(velorin::ant::AntSensorType::HeartRate,
                   velorin::sensor::SensorConfiguration(velorin::ant::AntSensorType::HeartRate, strapAddress,
                                                        QStringLiteral("Strap")));
    velorin::sensor::addNamedSensorConfigurationGroup(
        velorin::sensor::SensorConfigurationGroup(QStringLiteral("Home"), sensors, 1));
    velorin::maingui::MainWindowParts parts = rig.parts();
    parts.antNetworkKey = velorin::test::dummyNetworkKey();
    // The default empty URL is passed on as it is; only the test for separate windows names a
    // document here.
    parts.shellDocument = shell;
    rig.openWindow(false, std::move(parts));
    QCoreApplication::processEvents();
    if (!rig.ant.settle())
        return false;
    // The stick's reset delay is passed on the rig's clock instead of being waited for. The settle
    // before it lets the work already under way finish, and the one after it the work that the
    // delay held back.
    rig.clock.advanceMs(velorin::ant::AntSdkWrapper::resetDelayMs);
    if (!rig.ant.settle())
        return false;
    const velorin::ant::ChannelId trainer(std::uint16_t(antTrainerNumber),
                                          std::uint8_t(velorin::ant::AntSensorType::SmartTrainer), 1);
    const velorin::ant::AntBroadcastMessage page = velorin::test::trainerDataPage(trainer, 150);
    // The broadcast is settled before returning, so a dialog opened next already has the trainer
    // to offer: its pick then counts 2 entries, with the trainer at index 1.
    rig.ant.injectBroadcast(0, page.channelId(), page.payload());
    return rig.ant.settle();
}

// Every name other than "scan" and "create" means edit. With a card this returns after the card
// has closed; with a separate window it returns while the window is still open.
void MainWindowSensorDialogsTest::request(MainWindow& window, const QString& dialog)
{
    velorin::dadozarev::SensorsPaneBackend* pane = window.settingsHost()->sensorsPane();
    if (dialog == QLatin1String("scan")) {
        pane->runBleScan();
    } else if (dialog == QLatin1String("create")) {
        pane->createConfiguration();
    } else {
        // editConfiguration takes no name, so the configuration to edit has to be made the current
        // one first.
        pane->setCurrentConfigurationName(QStringLiteral("Home"));
        pane->editConfiguration();
    }
}

void MainWindowSensorDialogsTest::showsTheSensorDialogsAsCardsOverTheShell_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    // The title here is the text of the card's own label, and an empty name skips the checks on
    // the name field and the stored strap.
    QTest::newRow("scan") << "scan" << "BleScanDialog" << "BLE Sensor Diagnostic" << QString();
    QTest::newRow("create") << "create" << "AddSensorConfigDialog" << createConfigurationTitle << QString();
    QTest::newRow("edit") << "edit" << "AddSensorConfigDialog" << editConfigurationTitle << "Home";
}

void MainWindowSensorDialogsTest::showsTheSensorDialogsAsCardsOverTheShell()
{
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, name);
    MainWindowRig rig;
    // Made before the program opens, so that warnings from loading the shell are captured too.
    LogCapture logs;
    QVERIFY(openProgram(rig));
    MainWindow& window = *rig.window;
    auto* shell = qobject_cast<QQuickWindow*>(rig.root());
    QVERIFY(shell);
    QVERIFY(QTest::qWaitForWindowExposed(shell));
    QQuickItem* overlay = window.overlayHost().overlay();
    QVERIFY(overlay);
    // Starting from an empty overlay makes any child found later the dialog's card, and an empty
    // overlay at the end proof that it went.
    QVERIFY(overlay->childItems().isEmpty());

    // A failed check inside a lambda leaves only that lambda. This flag, set after the last check,
    // tells the outer code whether all of them were passed.
    bool checked = false;
    const auto inspect = [&](QQuickItem* card) {
        QObject* backend = pageModel(card);
        QVERIFY(backend);
        QCOMPARE(backend->metaObject()->className(), backendClass(page));
        QCOMPARE(backend->parent(), window.settingsHost());
        // A card over the program's shell: rounded, with its hairline, inside the overlay.
        QVERIFY(card->property("asCard").toBool());
        QCOMPARE(card->property("radius").toReal(), 22.0);
        QCOMPARE(namedItem(card, "cardPane")->x(), 1.0);
        // Keeps out a card stretched over the whole overlay, while the next check wants it at its
        // natural width, neither squeezed nor widened.
        QVERIFY(card->width() < overlay->width() - 1);
        QCOMPARE(card->width(), card->implicitWidth());
        QCOMPARE(namedItem(card, "titleLabel")->property("text").toString(), title);
        if (!name.isEmpty())
            QCOMPARE(namedItem(card, "nameField")->property("text").toString(), name);
        if (page == QLatin1String("AddSensorConfigDialog")) {
            QCOMPARE(namedItem(card, "antStickStatus")->property("text").toString(), QStringLiteral("Found"));
            // The trainer the program's stick heard before the dialog opened.
            QQuickItem* trainers = namedItem(namedItem(card, "smartTrainerPick"), "pickCombo");
            QCOMPARE(trainers->property("count").toInt(), 2);
            QQuickItem* straps = namedItem(namedItem(card, "heartRatePick"), "pickCombo");
            if (!name.isEmpty())
                QVERIFY(straps->property("currentText").toString().contains(strapAddress));
        }
        // The key below is sent to the shell's window, which hands it to the item with active
        // focus; without focus the card would not get it.
        QVERIFY(card->hasActiveFocus());
        // Esc ends it through its backend.
        QTest::keyClick(shell, Qt::Key_Escape);
        checked = true;
    };
    velorin::test::RiderScript rider;
    // The step answers false as long as no card is up and true once it has dealt with one. It has
    // to be in place before the request, which does not return while the card is open.
    rider.then([&] {
        const QList<QQuickItem*> cards = overlay->childItems();
        if (cards.isEmpty())
            return false;
        QQuickItem* card = cards.constLast();
        // The check macros leave with a plain return, which does not fit a step that returns bool.
        // The inner lambda takes that return and keeps the clean-up below within reach.
        [&] { QCOMPARE(card->objectName(), page); inspect(card); }();
        // A failed check leaves the card open: it is closed so the launcher returns.
        if (!checked)
            window.overlayHost().closeTop();
        return true;
    });

    request(window, dialog);

    // Asked first to tell a card that never came from a card that failed its checks.
    QVERIFY(!rider.timedOut());
    QVERIFY(checked);
    QVERIFY(overlay->childItems().isEmpty());
    QCOMPARE(window.overlayHost().openCards(), 0);
    // No window of its own: the card was enough.
    QVERIFY(!velorin::test::openQuickWindow(bleScanWindowTitle));
    QVERIFY(!velorin::test::openQuickWindow(title));
    // QML errors are logged with the document they come from, such as "Page.qml:12: TypeError", so
    // the file ending picks them out from other warnings.
    for (const QString& line : logs.warnings())
        QVERIFY2(!line.contains(QLatin1String(".qml")), qPrintable(line));
}

// Picked on the card and saved, the trainer the program's stick heard is stored under the
// new name, and the Sensors pane lists the configuration and shows the trainer.
void MainWindowSensorDialogsTest::aConfigurationSavedOnTheCardReachesTheSensorsPane()
{
    MainWindowRig rig;
    QVERIFY(openProgram(rig));
    MainWindow& window = *rig.window;
    auto* shell = qobject_cast<QQuickWindow*>(rig.root());
    QVERIFY(shell);
    shell->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(shell));
    QQuickItem* overlay = window.overlayHost().overlay();
    velorin::dadozarev::SensorsPaneBackend* pane = window.settingsHost()->sensorsPane();
    // Without this, a "Garage" already there would let the later check pass with nothing saved.
    QVERIFY(!pane->availableConfigurations().contains(QStringLiteral("Garage")));

    bool saved = false;
    velorin::test::RiderScript rider;
    rider.then([&] {
        if (overlay->childItems().isEmpty())
            return false;
        QQuickItem* card = overlay->childItems().constLast();
        [&] {
            // Index 1 is the trainer heard by the stick, as the number read back after the save
            // shows. invokeMethod returns false when the item has no such signal, hence the check
            // around it.
            QVERIFY(QMetaObject::invokeMethod(namedItem(card, "smartTrainerPick"), "picked", Q_ARG(int, 1)));
            QVERIFY(namedItem(card, "directRadio")->property("checked").toBool());
            namedItem(card, "nameField")->forceActiveFocus();
            // A QByteArray's range ends at its last letter; looping over a plain literal would
            // also type the terminating zero.
            for (const char key : QByteArrayLiteral("Garage"))
                QTest::keyClick(shell, key);
            QQuickItem* save = namedItem(card, "saveButton");
            QVERIFY(save->isEnabled());
            QVERIFY(QMetaObject::invokeMethod(save, "clicked"));
            saved = true;
        }();
        if (!saved)
            window.overlayHost().closeTop();
        return true;
    });

    pane->createConfiguration();

    QVERIFY(!rider.timedOut());
    QVERIFY(saved);
    QVERIFY(overlay->childItems().isEmpty());
    // Read from the store and not from the pane, so it shows what was really written. A missing
    // name gives a default group, which the comparison of the name catches.
    const velorin::sensor::SensorConfigurationGroup group =
        velorin::sensor::loadSensorConfigurationGroups().value(QStringLiteral("Garage"));
    QCOMPARE(group.name(), QStringLiteral("Garage"));
    const velorin::sensor::SensorConfiguration trainer = group.sensor(velorin::ant::AntSensorType::SmartTrainer);
    QVERIFY(!trainer.isBluetooth());
    QCOMPARE(trainer.deviceNumber(), antTrainerNumber);
    QVERIFY(pane->availableConfigurations().contains(QStringLiteral("Garage")));
    // The label belongs to the pane's current configuration, so "Garage" must be chosen before it
    // is read.
    pane->setCurrentConfigurationName(QStringLiteral("Garage"));
    QVERIFY(pane->smartTrainerSensorLabel().contains(QString::number(antTrainerNumber)));
}

void MainWindowSensorDialogsTest::opensTheSensorDialogsInWindowsWhenTheShellHoldsNoCard_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("scan") << "scan" << "BleScanDialog" << bleScanWindowTitle << QSize(620, 720);
    QTest::newRow("create") << "create" << "AddSensorConfigDialog" << createConfigurationTitle << QSize(560, 640);
    QTest::newRow("edit") << "edit" << "AddSensorConfigDialog" << editConfigurationTitle << QSize(560, 640);
}

void MainWindowSensorDialogsTest::opensTheSensorDialogsInWindowsWhenTheShellHoldsNoCard()
{
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    MainWindowRig rig;
    LogCapture logs;
    const QString shell = rig.environment.writeFile(QStringLiteral("PlainShell.qml"), shellWithoutOverlay);
    QVERIFY(openProgram(rig, QUrl::fromLocalFile(shell)));
    MainWindow& window = *rig.window;
    // The shell did load, and only its overlay is missing; otherwise a broken document would look
    // the same as a shell without room for a card.
    QVERIFY(window.shellRoot());
    QVERIFY(!window.overlayHost().isReady());

    request(window, dialog);

    QQuickView* view = velorin::test::openQuickWindow(title);
    QVERIFY(view);
    QVERIFY(view->modality() == Qt::ApplicationModal);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QQuickItem* root = view->rootObject();
    QCOMPARE(root->objectName(), page);
    QObject* backend = pageModel(root);
    QVERIFY(backend);
    QCOMPARE(backend->metaObject()->className(), backendClass(page));
    QCOMPARE(backend->parent(), window.settingsHost());
    // A plain page that fills its window: square, without an edge.
    QCOMPARE(view->size(), size);
    QCOMPARE(root->size(), QSizeF(size));
    QVERIFY(!root->property("asCard").toBool());
    QCOMPARE(root->property("radius").toReal(), 0.0);
    QCOMPARE(namedItem(root, "cardPane")->size(), QSizeF(size));
    if (page == QLatin1String("AddSensorConfigDialog")) {
        QCOMPARE(namedItem(root, "titleLabel")->property("text").toString(), title);
        QCOMPARE(namedItem(root, "antStickStatus")->property("text").toString(), QStringLiteral("Found"));
        QCOMPARE(namedItem(namedItem(root, "smartTrainerPick"), "pickCombo")->property("count").toInt(), 2);
    }

    // Esc ends it: the window goes, and its backend after it.
    view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTRY_VERIFY(root->hasActiveFocus());
    // From the Esc key on, the window, its root item and the backend may be deleted at any time,
    // so only these pointers, which turn null by themselves, may be used.
    const QPointer<QQuickView> closing(view);
    const QPointer<QObject> closingBackend(backend);
    QTest::keyClick(view, Qt::Key_Escape);
    // The key's delivery may already have run the window's deferred deletion.
    QVERIFY(!closing || !closing->isVisible());
    // Deferred deletion needs the event loop, which this check keeps running. The backend is a
    // child of the settings host and not of the window, so its going is checked separately.
    QTRY_VERIFY(!closing && !closingBackend);
    for (const QString& line : logs.warnings())
        QVERIFY2(!line.contains(QLatin1String(".qml")), qPrintable(line));
}

// The test class is declared in a source file and not in a header, so its moc output has to be
// included here, after the class.
QTEST_MAIN(MainWindowSensorDialogsTest)
#include "tst_mainwindowsensordialogs.moc"
