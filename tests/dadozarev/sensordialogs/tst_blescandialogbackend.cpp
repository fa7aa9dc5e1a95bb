/*
 * Drives the Bluetooth test dialog's backend against a fake radio, permission and clock, and
 * checks what the dialog would show: status text, button states, device list and live values. A
 * test prepares the fake radio and peripherals first, then opens the backend, scans, selects,
 * connects and feeds in raw notifications. Time moves only when a test advances the fake clock, so
 * scan ends, reconnections and delayed answers happen at exact points. Expected texts are compared
 * word for word, so a changed message in the backend needs the same change here.
 */
#include "dadozarev/sensordialogs/blescandialogbackend.h"

#include "sensors/ble/bledevicediscovery.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/sensorconfiguration.h"
#include "tests/support/bluetoothhome.h"
#include "tests/support/logcapture.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace velorin;
using dadozarev::BleScanDialogBackend;
using test::FakePeripheral;
using test::SensorProfile;
namespace uuids = velorin::ble::uuids;

namespace {

// Stands for a value with no reading; after a link is lost or ended, all seven values must go back
// to it.
const QString dash = QStringLiteral("\u2014");
// A service that no sensor mode matches, so a device with only this one is listed under "show all"
// alone and has no inferable type.
const QBluetoothUuid batteryService(quint16(0x180f));

// The Bluetooth diagnostic on the fake radio, in a private home.
struct Bench : test::BluetoothHome {
    // Destroyed before the inherited radio, permission, log and clock, because derived members go
    // before the base; the backend can therefore still use them in its destructor.
    std::unique_ptr<BleScanDialogBackend> backend;

    // Opening reads the adapters and logs them at once, so whatever a test wants the backend to
    // find at start must be set before this call. The returned reference is valid until the next
    // open() or a reset of the pointer.
    BleScanDialogBackend& open()
    {
        backend = std::make_unique<BleScanDialogBackend>(nullptr, radio, permission, frameLog, clock);
        return *backend;
    }

    // The services given here are only the advertised ones, which drive the scan filter and the
    // inferred type. What a connected client can read or subscribe to is added separately, through
    // addProfileServices or addService.
    FakePeripheral& device(const QString& name, const QString& address, const QList<QBluetoothUuid>& services)
    {
        return radio.addPeripheral(name, address, services);
    }

    // A heart-rate strap in range.
    FakePeripheral& strap()
    {
        return test::addProfileServices(device("Strap", "C0:FF:EE:00:00:01", {uuids::heartRateService}),
                                        SensorProfile::HeartRate);
    }

    // Opens the dialog in the mode, finds the device and lets a test connection to it
    // come up.
    BleScanDialogBackend& openConnected(const FakePeripheral& peripheral, int mode)
    {
        // The mode is set before the scan because it decides which devices are listed. Firing only
        // the timers already due brings up a link that is accepted at once; with a peripheral that
        // ignores or refuses connections this returns without a link, which some tests rely on.
        open();
        backend->setMode(mode);
        select(peripheral);
        backend->connectToCurrent();
        clock.fireDueTimers();
        return *backend;
    }

    // Scans until the device has been found and the scan has ended, and selects it.
    void select(const FakePeripheral& peripheral)
    {
        // A failed QCOMPARE in this helper returns from the helper only, so the calling test goes
        // on and may report further failures that follow from the first.
        backend->startScan();
        // A result of 1 means the report was delivered, not that the device was listed: devices
        // the filter drops also give 1 in modesFilterTheScan.
        QCOMPARE(radio.advertise(peripheral.info()), 1);
        clock.advanceMs(BleScanDialogBackend::scanMs);
        // Picks the newest entry. With an empty list this is 0 - 1 = -1, the index for no
        // selection.
        backend->setCurrentDeviceIndex(int(backend->devices().size()) - 1);
    }

    // The seven value texts in the dialog's order.
    QStringList metrics() const
    {
        // Expected lists in the tests are matched by position, so this order must stay in step
        // with them: heart rate, power, cadence, speed, wheel rpm, distance, elapsed time.
        return {backend->bpmValue(),      backend->powerValue(),    backend->cadenceValue(),
                backend->speedValue(),    backend->wheelRpmValue(), backend->distanceValue(),
                backend->elapsedValue()};
    }

    QStringList displayTexts() const
    {
        QStringList texts;
        for (const QVariant& entry : backend->devices())
            texts.append(entry.toMap().value(QStringLiteral("displayText")).toString());
        return texts;
    }

    // Subscribing writes to a descriptor of the same characteristic, so entries with a descriptor
    // are left out and only real commands to the trainer remain, in the order they were sent.
    QList<QByteArray> controlPointWrites(const FakePeripheral& trainer) const
    {
        QList<QByteArray> values;
        for (const FakePeripheral::Write& write : trainer.writes()) {
            if (write.characteristic == uuids::fitnessMachineControlPoint && write.descriptor.isNull())
                values.append(write.value);
        }
        return values;
    }
};

// Stores a group with two sensors and makes it the active one. Call it after the Bench exists, so
// that it is written to the private home, and before open(). Only the power entry carries a
// Bluetooth address, so a match has to come from that entry and not from the numbered heart-rate
// one.
void selectConfiguration(const QString& address, const QString& name)
{
    sensor::SensorConfigurations sensors;
    sensors.insert(ant::AntSensorType::HeartRate, sensor::SensorConfiguration(ant::AntSensorType::HeartRate, 1201, {}));
    sensors.insert(ant::AntSensorType::Power, sensor::SensorConfiguration(ant::AntSensorType::Power, address, name));
    sensor::addNamedSensorConfigurationGroup(sensor::SensorConfigurationGroup(QStringLiteral("Ride"), sensors, 1));
    // Adding the group is not enough: the name given here must equal the group's name for it to
    // become the selected configuration.
    sensor::saveSelectedConfigurationGroup(QStringLiteral("Ride"));
}

// A category built on the spot takes its state from the filter rules in force at that moment, so
// this sees the current rules without needing the category object the application logs with.
bool debugEnabled(const char* category)
{
    return QLoggingCategory(category).isDebugEnabled();
}

} // namespace

// Qt Test calls each private slot, running it once per row where a matching _data slot exists. A
// test that opens a dialog builds its own Bench, so devices, clock and settings do not carry over.
// Logging rules, the default locale and one environment variable are shared by the whole process,
// which is why they are put back explicitly.
class BleScanDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void startsIdleAndLogsTheRadio_data();
    void startsIdleAndLogsTheRadio();
    void modesFilterTheScan_data();
    void modesFilterTheScan();
    void showAllScansAtOnceOnlyWhenIdle();
    void scanListsEachDeviceOnce();
    void scanErrors_data();
    void scanErrors();
    void inferredSensorType_data();
    void inferredSensorType();
    void connectsATestSensorOfTheType_data();
    void connectsATestSensorOfTheType();
    void refusesToConnect_data();
    void refusesToConnect();
    void linkLossAndErrorsFallBackToNotConnected();
    void aTestLinkThatFailsCanBeEnded_data();
    void aTestLinkThatFailsCanBeEnded();
    void disconnectKeepsTheSensorForTheNextConnect();
    void trainerControlNeedsTheGrant();
    void trainerCommandsNeedAFitnessMachine();
    void theTrainerPanelNeedsAControlPoint_data();
    void theTrainerPanelNeedsAControlPoint();
    void subscribedOnlyOnceTheTrainerConfirms_data();
    void subscribedOnlyOnceTheTrainerConfirms();
    void loggingRulesWhileOpen_data();
    void loggingRulesWhileOpen();
};

// Runs after every row, not just after every test function. The backend changes the process-wide
// logging rules, and without this reset they would leak into the next row.
void BleScanDialogBackendTest::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

void BleScanDialogBackendTest::startsIdleAndLogsTheRadio_data()
{
    // radioLines holds the log lines expected after the two opening lines. Without an adapter
    // there is no host mode to report, so that row has a single line.
    QTest::addColumn<bool>("adapter");
    QTest::addColumn<QStringList>("radioLines");

    QTest::newRow("one adapter") << true << QStringList{"BT adapters present: 1", "Adapter host mode: HostPoweredOff"};
    QTest::newRow("no adapter") << false << QStringList{"BT adapters present: 0"};
}

void BleScanDialogBackendTest::startsIdleAndLogsTheRadio()
{
    QFETCH(bool, adapter);
    QFETCH(QStringList, radioLines);
    Bench bench;
    if (adapter)
        bench.radio.setAdapterHostMode(QBluetoothLocalDevice::HostPoweredOff);
    else
        bench.radio.setAdapters({});
    // Capturing starts before open() because the lines under test are written while the backend is
    // being constructed.
    test::LogCapture log;

    BleScanDialogBackend& dialog = bench.open();
    QCOMPARE(dialog.statusText(), "Idle.");
    QCOMPARE(bench.metrics(), QStringList(7, dash));
    QVERIFY(dialog.devices().isEmpty());
    // -1 means that no device is selected, which is also why connecting is not yet offered.
    QCOMPARE(dialog.currentDeviceIndex(), -1);
    QCOMPARE(dialog.currentMode(), int(BleScanDialogBackend::FitnessSensors));
    QVERIFY(!dialog.showAll());
    QVERIFY(dialog.scanButtonEnabled());
    QVERIFY(!dialog.connectButtonEnabled());
    QVERIFY(!dialog.disconnectButtonEnabled());
    QVERIFY(!dialog.ftmsControlVisible());
    QVERIFY(!dialog.ftmsControlEnabled());
    // The position of a name is the mode number the data rows use: 0 is any fitness sensor, 1
    // heart rate, 2 power, 3 speed and cadence, 4 smart trainer.
    QCOMPARE(dialog.modeOptions(), (QVariantList{"Fitness Sensors", "Heart Rate", "Power", "Speed & Cadence",
                                                 "Smart Trainer (FTMS)"}));
    // Nothing scans until the rider asks.
    QCOMPARE(bench.radio.lastScanner()->startCount(), 0);

    const QStringList lines = log.messages(QtDebugMsg, QStringLiteral("velorinox.gui"));
    QCOMPARE(lines.value(0), "=== BLE test dialog opened ===");
    // The system name and kernel differ from machine to machine, so only the form of the line is
    // checked.
    QVERIFY2(lines.value(1).startsWith("OS: ") && lines.value(1).contains(" kernel "), qPrintable(lines.value(1)));
    // One line more than expected is taken on purpose. With one expected line, mid(2, 2) would
    // also pick up a surplus second line and make the comparison fail.
    QCOMPARE(lines.mid(2, radioLines.size() + 1), radioLines);
}

void BleScanDialogBackendTest::modesFilterTheScan_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("fitness sensors") << 0 << false << QStringList{"Strap", "Pedals", "Cadence", "Trainer"};
    QTest::newRow("heart rate") << 1 << false << QStringList{"Strap"};
    QTest::newRow("power") << 2 << false << QStringList{"Pedals"};
    QTest::newRow("speed and cadence") << 3 << false << QStringList{"Cadence"};
    QTest::newRow("fitness machine") << 4 << false << QStringList{"Trainer"};
    // Mode 1 alone would list only the strap. Showing all overrides the mode and also lets in the
    // device with no fitness service.
    QTest::newRow("show all") << 1 << true << QStringList{"Strap", "Pedals", "Cadence", "Trainer", "Scale"};
}

void BleScanDialogBackendTest::modesFilterTheScan()
{
    QFETCH(int, mode);
    QFETCH(bool, showAll);
    QFETCH(QStringList, listed);
    Bench bench;
    // All five devices are advertised in every row, and the expected names follow this order
    // because the list keeps the order of discovery.
    const QList<FakePeripheral*> devices{
        &bench.device("Strap", "C0:FF:EE:00:00:01", {uuids::heartRateService}),
        &bench.device("Pedals", "C0:FF:EE:00:00:02", {uuids::cyclingPowerService}),
        &bench.device("Cadence", "C0:FF:EE:00:00:03", {uuids::cyclingSpeedCadenceService}),
        &bench.device("Trainer", "C0:FF:EE:00:00:04", {uuids::fitnessMachineService}),
        &bench.device("Scale", "C0:FF:EE:00:00:05", {batteryService})};
    BleScanDialogBackend& dialog = bench.open();

    dialog.setMode(mode);
    dialog.setShowAll(showAll);
    // Switching "show all" on while idle already starts a scan. Calling startScan() only in the
    // other rows makes one start the right count for all of them.
    if (!showAll)
        dialog.startScan();
    for (const FakePeripheral* device : devices)
        QCOMPARE(bench.radio.advertise(device->info()), 1);
    QStringList names;
    for (const QString& text : bench.displayTexts())
        names.append(text.section(QStringLiteral("  "), 0, 0));
    QCOMPARE(names, listed);
    QCOMPARE(bench.radio.lastScanner()->startCount(), 1);
    // The scan length in milliseconds is handed to the scanner too; the tests advance the clock by
    // the same 15000 to reach the end of a scan.
    QCOMPARE(bench.radio.lastScanner()->lastStartTimeoutMs(), 15000);
}

void BleScanDialogBackendTest::showAllScansAtOnceOnlyWhenIdle()
{
    Bench bench;
    FakePeripheral& scale = bench.device("Scale", "C0:FF:EE:00:00:05", {batteryService});
    FakePeripheral& strap = bench.device("Strap", "C0:FF:EE:00:00:01", {uuids::heartRateService});
    BleScanDialogBackend& dialog = bench.open();
    test::FakeDeviceScanner* scanner = bench.radio.lastScanner();

    // During a scan the filter changes for what is still to come; the scan goes on.
    dialog.startScan();
    // Arrives while the filter still applies, so it is dropped. The device appears only when it is
    // advertised again after the filter is lifted; dropped reports are not kept for later.
    QCOMPARE(bench.radio.advertise(scale.info()), 1);
    dialog.setShowAll(true);
    QCOMPARE(scanner->startCount(), 1);
    QCOMPARE(bench.radio.advertise(scale.info()), 1);
    QCOMPARE(bench.displayTexts(), QStringList{"Scale  —  C0:FF:EE:00:00:05"});

    // A mode change keeps the list and starts nothing.
    dialog.setMode(BleScanDialogBackend::HeartRate);
    // Still one start, and the scale stays listed although it does not fit the heart-rate mode: a
    // new mode does not filter the entries already there.
    QCOMPARE(scanner->startCount(), 1);
    QCOMPARE(dialog.devices().size(), 1);

    // Lets the first scan run out, because the filter switch restarts scanning only when none is
    // running.
    bench.clock.advanceMs(15000);
    QVERIFY(dialog.scanButtonEnabled());
    QSignalSpy devicesSpy(&dialog, &BleScanDialogBackend::devicesChanged);
    dialog.setShowAll(false);
    QCOMPARE(scanner->startCount(), 2);
    // One signal covers the emptying of the old list, before any device of the new scan has been
    // reported.
    QCOMPARE(devicesSpy.size(), 1);
    QVERIFY(dialog.devices().isEmpty());
    // The heart-rate mode set earlier now takes effect, so of these two reports only the strap's
    // reaches the list.
    QCOMPARE(bench.radio.advertise(scale.info()), 1);
    QCOMPARE(bench.radio.advertise(strap.info()), 1);
    QCOMPARE(bench.displayTexts(), QStringList{"Strap  —  C0:FF:EE:00:00:01"});
}

void BleScanDialogBackendTest::scanListsEachDeviceOnce()
{
    Bench bench;
    FakePeripheral& strap = bench.device("Strap", "C0:FF:EE:00:00:01", {uuids::heartRateService});
    FakePeripheral& unnamed = bench.device("", "C0:FF:EE:00:00:02", {uuids::cyclingPowerService});
    // A device known by a UUID instead of an address, as Apple's platforms report them. It has no
    // address to show, so its display text is the name alone.
    QBluetoothDeviceInfo hidden(QBluetoothUuid(QStringLiteral("{6f1d2a3b-0000-4000-8000-00000000abcd}")),
                                QStringLiteral("Hidden"), 0);
    // Built by hand instead of through the fake radio, so it has to be marked as Low Energy and
    // given a service that passes the default fitness filter.
    hidden.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    hidden.setServiceUuids({uuids::heartRateService});
    BleScanDialogBackend& dialog = bench.open();
    QSignalSpy ui(&dialog, &BleScanDialogBackend::uiStateChanged);

    dialog.startScan();
    QCOMPARE(dialog.statusText(), "Scanning…");
    QVERIFY(!dialog.scanButtonEnabled());
    QCOMPARE(ui.size(), 1);
    // The strap is advertised twice among four reports, yet three entries are expected: a repeated
    // device must not be added again.
    for (const QBluetoothDeviceInfo& info : {strap.info(), unnamed.info(), strap.info(), hidden})
        QCOMPARE(bench.radio.advertise(info), 1);
    QCOMPARE(bench.displayTexts(),
             (QStringList{"Strap  —  C0:FF:EE:00:00:01", "(unnamed)  —  C0:FF:EE:00:00:02", "Hidden"}));
    QCOMPARE(dialog.devices().at(1).toMap().value("address"), "C0:FF:EE:00:00:02");
    // This is how Qt writes out an empty Bluetooth address. Entries without an address all carry
    // the same text here, so it cannot tell such devices apart.
    QCOMPARE(dialog.devices().at(2).toMap().value("address"), "00:00:00:00:00:00");

    // Selecting a device first gives the second scan something to reset; otherwise the index
    // signal checked below would have no change to report.
    dialog.setCurrentDeviceIndex(1);
    QVERIFY(dialog.connectButtonEnabled());
    bench.clock.advanceMs(15000);
    QCOMPARE(dialog.statusText(), "Scan finished — 3 device(s).");
    QVERIFY(dialog.scanButtonEnabled());

    // A new scan starts from nothing, and there is no device to test until the rider
    // picks one again; one that finds nothing says so.
    QSignalSpy index(&dialog, &BleScanDialogBackend::currentDeviceIndexChanged);
    // Drops the signals of the first scan, so the later check counts only those caused by starting
    // the second.
    ui.clear();
    dialog.startScan();
    QCOMPARE(index.size(), 1);
    QCOMPARE(dialog.currentDeviceIndex(), -1);
    QVERIFY(dialog.devices().isEmpty());
    QVERIFY(!dialog.connectButtonEnabled());
    QVERIFY(!ui.isEmpty());
    bench.clock.advanceMs(15000);
    QCOMPARE(dialog.statusText(), "Scan finished — 0 device(s).");
}

void BleScanDialogBackendTest::scanErrors_data()
{
    QTest::addColumn<int>("permission");
    QTest::addColumn<bool>("adapter");
    QTest::addColumn<QString>("status");

    // Both permission rows must end in this same text, whether access was already denied or is
    // denied when asked for.
    const QString refused = QStringLiteral("Scan error: ") + ble::BleDeviceDiscovery::permissionDeniedMessage();
    QTest::newRow("permission denied") << int(ble::BluetoothPermission::Status::Denied) << true << refused;
    QTest::newRow("permission refused when asked")
        << int(ble::BluetoothPermission::Status::Undetermined) << true << refused;
    QTest::newRow("no adapter") << int(ble::BluetoothPermission::Status::Granted) << false
                                << "Scan error: Cannot find local Bluetooth adapter";
}

void BleScanDialogBackendTest::scanErrors()
{
    QFETCH(int, permission);
    QFETCH(bool, adapter);
    QFETCH(QString, status);
    Bench bench;
    bench.permission.setStatus(ble::BluetoothPermission::Status(permission));
    if (!adapter)
        bench.radio.removeAdapter();
    BleScanDialogBackend& dialog = bench.open();

    dialog.startScan();
    // Only the undetermined status leaves a request open. Until it is answered the scan counts as
    // running and the button stays disabled; the refusal then has to enable it again.
    if (bench.permission.pendingRequests() > 0) {
        QVERIFY(!dialog.scanButtonEnabled());
        bench.permission.answer(ble::BluetoothPermission::Status::Denied);
    }
    QCOMPARE(dialog.statusText(), status);
    QVERIFY(dialog.scanButtonEnabled());
}

void BleScanDialogBackendTest::inferredSensorType_data()
{
    // Device types are numbered like the modes, and 0 means that no type could be told. The rows
    // fix the precedence: trainer before power, power before heart rate, heart rate before speed
    // and cadence.
    QTest::addColumn<QList<QBluetoothUuid>>("services");
    QTest::addColumn<int>("type");

    // In the rows with two services the winning one is listed last, so simply taking the first
    // known service would fail. Here power comes first, yet the answer is 4.
    QTest::newRow("trainer with power") << QList<QBluetoothUuid>{uuids::cyclingPowerService, uuids::fitnessMachineService}
                                        << 4;
    QTest::newRow("power meter with heart rate")
        << QList<QBluetoothUuid>{uuids::heartRateService, uuids::cyclingPowerService} << 2;
    QTest::newRow("heart rate with speed")
        << QList<QBluetoothUuid>{uuids::cyclingSpeedCadenceService, uuids::heartRateService} << 1;
    QTest::newRow("speed and cadence") << QList<QBluetoothUuid>{uuids::cyclingSpeedCadenceService} << 3;
    QTest::newRow("nothing known") << QList<QBluetoothUuid>{batteryService} << 0;
}

void BleScanDialogBackendTest::inferredSensorType()
{
    QFETCH(QList<QBluetoothUuid>, services);
    QFETCH(int, type);
    const QBluetoothDeviceInfo device = test::FakeBluetooth::lowEnergyDevice("Device", "C0:FF:EE:00:00:01", services);
    QCOMPARE(BleScanDialogBackend::inferSensorType(device), type);
}

void BleScanDialogBackendTest::connectsATestSensorOfTheType_data()
{
    // With mode 0 the sensor type must come from the advertised services; with any other mode the
    // mode itself names it. The profile column decides which services the fake device really
    // offers once connected.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QBluetoothUuid>>("advertised");
    QTest::addColumn<int>("profile");
    // "<characteristic>:<hex payload>"
    QTest::addColumn<QStringList>("notifications");
    QTest::addColumn<QString>("connectedText");
    QTest::addColumn<QStringList>("metrics");
    // The formats of the language chosen; empty: the test's own.
    QTest::addColumn<QString>("formats");

    const QString hr = QStringLiteral("Connected — waiting for HR notifications…");
    const QString power = QStringLiteral("Connected — waiting for power notifications…");
    const QString csc = QStringLiteral("Connected — waiting for CSC notifications…");
    const QString ftms = QStringLiteral("Connected — subscribed to FTMS characteristics.");
    // Speed 32.46 km/h, cadence 90, distance 1204 m, power 250 W, heart rate 140, 61 s.
    const QString bikeData = QStringLiteral("2ad2:540aae0cb400b40400fa008c3d00");
    // The speed of 32.46 is shown with one decimal as 32.5. Wheel rpm stays a dash because this
    // data has no wheel reading.
    const QStringList trainerValues{"140", "250", "90", "32.5", dash, "1204", "61"};
    // Rates come from the difference between two notifications. Wheel turns go from 0 to 10 and
    // crank turns from 0 to 1 while both event times go from 0 to 0x0400 = 1024, and the unit is
    // 1/1024 s, so one second passes: 600 wheel rpm and a cadence of 60.
    const QStringList cscData{"2a5b:0300000000000000000000", "2a5b:030a000000000401000004"};

    // The second byte, 0x48, is 72 beats per minute. One notification is enough, since the rate is
    // sent directly.
    QTest::newRow("heart rate") << 1 << QList<QBluetoothUuid>{uuids::heartRateService} << int(SensorProfile::HeartRate)
                                << QStringList{"2a37:0048"} << hr
                                << QStringList{"72", dash, dash, dash, dash, dash, dash} << QString();
    // Power is in both notifications, 0x00fa = 250 with the low byte first. Cadence needs the
    // second one: one crank turn in 1024/1024 s makes 60.
    QTest::newRow("power") << 2 << QList<QBluetoothUuid>{uuids::cyclingPowerService}
                           << int(SensorProfile::CyclingPower)
                           << QStringList{"2a63:2000fa0000000000", "2a63:2000fa0001000004"} << power
                           << QStringList{dash, "250", "60", dash, dash, dash, dash} << QString();
    QTest::newRow("speed and cadence") << 3 << QList<QBluetoothUuid>{uuids::cyclingSpeedCadenceService}
                                       << int(SensorProfile::SpeedCadence) << cscData << csc
                                       << QStringList{dash, dash, "60", dash, "600", dash, dash} << QString();
    QTest::newRow("fitness machine") << 4 << QList<QBluetoothUuid>{uuids::fitnessMachineService}
                                     << int(SensorProfile::FitnessMachine) << QStringList{bikeData} << ftms
                                     << trainerValues << QString();
    // The advertised power service alone would make this a power meter. The trainer service takes
    // precedence, so the result must equal that of the row with the trainer mode chosen.
    QTest::newRow("trainer told by its services")
        << 0 << QList<QBluetoothUuid>{uuids::cyclingPowerService, uuids::fitnessMachineService}
        << int(SensorProfile::FitnessMachine) << QStringList{bikeData} << ftms << trainerValues << QString();
    QTest::newRow("speed sensor told by its services")
        << 0 << QList<QBluetoothUuid>{uuids::cyclingSpeedCadenceService} << int(SensorProfile::SpeedCadence) << cscData
        << csc << QStringList{dash, dash, "60", dash, "600", dash, dash} << QString();
    // The trainer's own figures read the same whatever the rider's language.
    QTest::newRow("fitness machine, in German") << 4 << QList<QBluetoothUuid>{uuids::fitnessMachineService}
                                                << int(SensorProfile::FitnessMachine) << QStringList{bikeData} << ftms
                                                << trainerValues << "de_DE";
}

void BleScanDialogBackendTest::connectsATestSensorOfTheType()
{
    QFETCH(int, mode);
    QFETCH(QList<QBluetoothUuid>, advertised);
    QFETCH(int, profile);
    QFETCH(QStringList, notifications);
    QFETCH(QString, connectedText);
    QFETCH(QStringList, metrics);
    QFETCH(QString, formats);
    // A default-constructed QLocale is a copy of the current default, kept for putting back
    // afterwards.
    const QLocale before;
    // A failed check returns early from the test, so the restoring is tied to leaving the scope; a
    // German default would otherwise reach later rows.
    auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    Bench bench;
    if (!formats.isEmpty())
        QLocale::setDefault(QLocale(formats));
    FakePeripheral& peripheral = bench.device("Sensor", "C0:FF:EE:00:00:01", advertised);
    test::addProfileServices(peripheral, SensorProfile(profile));
    BleScanDialogBackend& dialog = bench.open();
    dialog.setMode(mode);
    bench.select(peripheral);
    QVERIFY(dialog.connectButtonEnabled());

    dialog.connectToCurrent();
    // Read before the timers fire, while the link is still pending. This is the moment at which
    // neither connecting again nor controlling the trainer may be offered.
    QCOMPARE(dialog.statusText(), "Connecting to Sensor…");
    QVERIFY(!dialog.connectButtonEnabled());
    // The trainer panel appears as soon as the sensor type is known, while its controls are
    // enabled only once the link is up.
    QCOMPARE(dialog.ftmsControlVisible(), profile == int(SensorProfile::FitnessMachine));
    QVERIFY(!dialog.ftmsControlEnabled());
    bench.clock.fireDueTimers();
    QCOMPARE(dialog.statusText(), connectedText);
    QVERIFY(dialog.disconnectButtonEnabled());
    QVERIFY(!dialog.connectButtonEnabled());
    QCOMPARE(dialog.ftmsControlEnabled(), profile == int(SensorProfile::FitnessMachine));
    // Inferring a type for the sensor must not alter the mode the rider chose, so mode 0 stays 0.
    QCOMPARE(dialog.currentMode(), mode);

    QSignalSpy metricsSpy(&dialog, &BleScanDialogBackend::metricsChanged);
    for (const QString& notification : notifications) {
        // Splits an entry such as "2a37:0048": the part before the colon is read as a hexadecimal
        // 16-bit UUID, the rest is the payload.
        const QBluetoothUuid characteristic(quint16(notification.section(':', 0, 0).toUShort(nullptr, 16)));
        // Shows that the backend really subscribed to this characteristic, so that a value
        // arriving below is not due to the fake device alone.
        QVERIFY(peripheral.isSubscribed(characteristic));
        QCOMPARE(peripheral.notify(characteristic, QByteArray::fromHex(notification.section(':', 1).toLatin1())), 1);
    }
    QVERIFY(!metricsSpy.isEmpty());
    QCOMPARE(bench.metrics(), metrics);
    QCOMPARE(peripheral.connectAttempts(), 1);
}

void BleScanDialogBackendTest::refusesToConnect_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QBluetoothUuid>>("advertised");
    QTest::addColumn<QString>("configuredAddress");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("status");

    // The placeholder takes the device's name, or "This device" when it has none.
    const QString held = QStringLiteral(
        "“%1” is already connected through your active Sensor Configuration, and Bluetooth LE allows only one "
        "connection per device. To test it here, switch to a configuration without it in Settings → Sensors, then "
        "reopen this dialog.");
    const QList<QBluetoothUuid> power{uuids::cyclingPowerService};
    // The stored address is in lower case and the advertised one in upper case; they must still
    // count as the same device.
    QTest::newRow("held by the active configuration, other letter case")
        << "Pedals" << power << "c0:ff:ee:00:00:0a" << 0 << held.arg("Pedals");
    QTest::newRow("held, unnamed") << "" << power << "C0:FF:EE:00:00:0A" << 0 << held.arg("This device");
    QTest::newRow("no known type") << "Scale" << QList<QBluetoothUuid>{batteryService} << "" << 0
                                   << "Cannot determine sensor type for selected device. Pick a specific Type instead.";
    // The list has one entry, so index 1 is out of range. Connecting then does nothing, and the
    // text left by the finished scan stays.
    QTest::newRow("index past the list") << "Pedals" << power << "" << 1 << "Scan finished — 1 device(s).";
}

void BleScanDialogBackendTest::refusesToConnect()
{
    QFETCH(QString, name);
    QFETCH(QList<QBluetoothUuid>, advertised);
    QFETCH(QString, configuredAddress);
    QFETCH(int, index);
    QFETCH(QString, status);
    Bench bench;
    // Comes after the Bench and before open(), so the configuration lies in the private home and
    // is already active when the dialog opens. An empty address means that no configuration is set
    // up for the row.
    if (!configuredAddress.isEmpty())
        selectConfiguration(configuredAddress, name);
    FakePeripheral& peripheral = bench.device(name, "C0:FF:EE:00:00:0A", advertised);
    test::addProfileServices(peripheral, SensorProfile::CyclingPower);
    BleScanDialogBackend& dialog = bench.open();
    // Starts the scan by itself and lets the device without a fitness service be listed, so every
    // row gets as far as the connection check.
    dialog.setShowAll(true);
    QCOMPARE(bench.radio.advertise(peripheral.info()), 1);
    bench.clock.advanceMs(15000);
    dialog.setCurrentDeviceIndex(index);

    dialog.connectToCurrent();
    QCOMPARE(dialog.statusText(), status);
    // No controller may even have been created, which is stricter than finding no link: the
    // refusal has to come before the radio is touched.
    QCOMPARE(bench.radio.controllerCount(), 0);
    QVERIFY(!dialog.disconnectButtonEnabled());
}

void BleScanDialogBackendTest::linkLossAndErrorsFallBackToNotConnected()
{
    Bench bench;
    FakePeripheral& strap = bench.strap();
    BleScanDialogBackend& dialog = bench.openConnected(strap, BleScanDialogBackend::HeartRate);
    QCOMPARE(strap.notify(uuids::heartRateMeasurement, QByteArray::fromHex("0048")), 1);
    QCOMPARE(dialog.bpmValue(), "72");

    // The sensor tries again by itself: the test goes on until the rider ends it.
    strap.dropLink();
    QCOMPARE(dialog.statusText(), "Disconnected.");
    QCOMPARE(bench.metrics(), QStringList(7, dash));
    // After a lost link both buttons are enabled: ending the test stops the retries, and
    // connecting can be asked for at once.
    QVERIFY(dialog.disconnectButtonEnabled());
    QVERIFY(dialog.connectButtonEnabled());

    // Set while the link is down, so the sensor's own next attempt within the following minute
    // meets the error.
    strap.failConnections(QLowEnergyController::ConnectionError, QStringLiteral("refused"));
    bench.clock.advanceMs(60000);
    QCOMPARE(dialog.statusText(), "Sensor error: refused");
    QVERIFY(dialog.disconnectButtonEnabled());
    QCOMPARE(bench.metrics(), QStringList(7, dash));
}

void BleScanDialogBackendTest::aTestLinkThatFailsCanBeEnded_data()
{
    // 0 ignores every attempt, 1 refuses every attempt, 2 links once and then stops answering. The
    // status is the text expected after ten minutes of retries.
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("status");
    QTest::newRow("never answers") << 0 << "Connecting to Strap…";
    QTest::newRow("refuses") << 1 << "Sensor error: refused";
    QTest::newRow("linked, then gone") << 2 << "Disconnected.";
}

void BleScanDialogBackendTest::aTestLinkThatFailsCanBeEnded()
{
    QFETCH(int, failure);
    QFETCH(QString, status);
    Bench bench;
    FakePeripheral& strap = bench.strap();
    if (failure == 0)
        strap.ignoreConnections();
    else if (failure == 1)
        strap.failConnections(QLowEnergyController::ConnectionError, QStringLiteral("refused"));
    BleScanDialogBackend& dialog = bench.openConnected(strap, BleScanDialogBackend::HeartRate);
    // This case needs one successful link first. Ignoring is switched on before the drop, so no
    // retry can succeed in between.
    if (failure == 2) {
        QVERIFY(dialog.disconnectButtonEnabled());
        strap.ignoreConnections();
        strap.dropLink();
    }

    // The link is tried again and again: the rider can end the test all along.
    for (int minute = 0; minute < 10; ++minute) {
        bench.clock.advanceMs(60000);
        QVERIFY2(dialog.disconnectButtonEnabled(), qPrintable(QString::number(minute)));
    }
    QCOMPARE(dialog.statusText(), status);
    // Rules out that the button stayed enabled with nothing going on: beyond the first attempt at
    // least two more must have been made.
    QVERIFY(strap.connectAttempts() > 2);

    dialog.disconnectFromCurrent();
    QCOMPARE(dialog.statusText(), "Disconnected.");
    QVERIFY(!dialog.disconnectButtonEnabled());
    QVERIFY(dialog.connectButtonEnabled());
    const int attempts = strap.connectAttempts();
    // The strap would accept a link from here on, so a retry left over after the disconnect would
    // show up as a further attempt during the next twenty minutes.
    strap.acceptConnections();
    bench.clock.advanceMs(20 * 60000);
    QCOMPARE(strap.connectAttempts(), attempts);
    QCOMPARE(dialog.statusText(), "Disconnected.");
}

void BleScanDialogBackendTest::disconnectKeepsTheSensorForTheNextConnect()
{
    Bench bench;
    FakePeripheral& strap = bench.strap();
    BleScanDialogBackend& dialog = bench.openConnected(strap, BleScanDialogBackend::HeartRate);
    QCOMPARE(strap.notify(uuids::heartRateMeasurement, QByteArray::fromHex("0048")), 1);

    dialog.disconnectFromCurrent();
    QCOMPARE(dialog.statusText(), "Disconnected.");
    QVERIFY(!strap.isConnected());
    QCOMPARE(bench.metrics(), QStringList(7, dash));
    QVERIFY(!dialog.disconnectButtonEnabled());
    QVERIFY(dialog.connectButtonEnabled());
    // No reconnection follows an asked-for disconnect.
    bench.clock.advanceMs(60000);
    QCOMPARE(strap.connectAttempts(), 1);

    // No new scan or selection is made: the device chosen before is still the current one. The
    // count going from one to two shows that exactly one new attempt was made.
    dialog.connectToCurrent();
    bench.clock.fireDueTimers();
    QCOMPARE(dialog.statusText(), "Connected — waiting for HR notifications…");
    QCOMPARE(strap.connectAttempts(), 2);
}

void BleScanDialogBackendTest::trainerControlNeedsTheGrant()
{
    Bench bench;
    FakePeripheral& trainer = test::addProfileServices(
        bench.device("Trainer", "C0:FF:EE:00:00:04", {uuids::fitnessMachineService}), SensorProfile::FitnessMachine);
    BleScanDialogBackend& dialog = bench.openConnected(trainer, BleScanDialogBackend::FitnessMachine);
    QVERIFY(dialog.ftmsControlVisible());
    QVERIFY(dialog.ftmsControlEnabled());
    // Connecting has already caused writes of its own, so they are cleared to leave only what the
    // calls below send.
    trainer.clearWrites();
    // Plays the trainer's answer to a control request as an indication on the control point.
    // "800001" is taken as a grant and "800005" as a refusal; a false result means that the answer
    // was not delivered.
    const auto respond = [&](const char* hex) {
        return trainer.notify(uuids::fitnessMachineControlPoint, QByteArray::fromHex(hex)) == 1;
    };

    // Before the trainer grants control only the status speaks.
    dialog.setTargetPower(200);
    QCOMPARE(dialog.statusText(), "Press “Request Control” first — the trainer must grant control before ERG target "
                                  "power takes effect.");
    dialog.setGrade(2.5);
    QCOMPARE(dialog.statusText(),
             "Press “Request Control” first — the trainer must grant control before SIM grade takes effect.");
    // Both calls must stop before the radio: a command sent without the grant would show up here.
    QVERIFY(bench.controlPointWrites(trainer).isEmpty());

    dialog.requestControl();
    QVERIFY(respond("800001"));
    QCOMPARE(dialog.statusText(), "Trainer control granted — ERG / SIM commands will now take effect.");
    dialog.setTargetPower(200);
    dialog.setGrade(2.5);
    dialog.stopTrainer();
    // The numbers are sent low byte first: 200 W is 0x00c8, giving "c800", and a grade of 2.5 is
    // sent in hundredths as 250 = 0x00fa, giving "fa00". The list also fixes the order and shows
    // that nothing else was sent.
    QCOMPARE(bench.controlPointWrites(trainer), (QList<QByteArray>{QByteArray::fromHex("00"),
                                                                   QByteArray::fromHex("05c800"),
                                                                   QByteArray::fromHex("110000fa003233"),
                                                                   QByteArray::fromHex("0801")}));

    // A new link must be granted again; the trainer asks on its own, unanswered here.
    trainer.dropLink();
    QVERIFY(!dialog.ftmsControlEnabled());
    bench.clock.advanceMs(60000);
    QCOMPARE(dialog.statusText(), "Connected — subscribed to FTMS characteristics.");
    QVERIFY(dialog.ftmsControlEnabled());
    // Removes the request made by the reconnection itself, so the next check sees only what
    // setTargetPower sends.
    trainer.clearWrites();
    dialog.setTargetPower(150);
    QVERIFY(dialog.statusText().startsWith("Press “Request Control” first"));
    QVERIFY(bench.controlPointWrites(trainer).isEmpty());
    // Stopping needs no grant.
    dialog.stopTrainer();
    QCOMPARE(bench.controlPointWrites(trainer), QList<QByteArray>{QByteArray::fromHex("0801")});

    QVERIFY(respond("800005"));
    QCOMPARE(dialog.statusText(), "Trainer control denied: control not permitted");

    // A grant belongs to the trainer that gave it, not to one made after another type.
    QVERIFY(respond("800001"));
    // Changing the type also gives up the current sensor, which is why the disconnect button is
    // off further down. Going back to the trainer mode shows the panel again but restores neither
    // the link nor the grant.
    dialog.setMode(BleScanDialogBackend::HeartRate);
    QVERIFY(!dialog.ftmsControlVisible());
    dialog.setMode(BleScanDialogBackend::FitnessMachine);
    QVERIFY(dialog.ftmsControlVisible());
    QVERIFY(!dialog.ftmsControlEnabled());
    QVERIFY(!dialog.disconnectButtonEnabled());
    dialog.setTargetPower(150);
    QVERIFY(dialog.statusText().startsWith("Press “Request Control” first"));
}

void BleScanDialogBackendTest::trainerCommandsNeedAFitnessMachine()
{
    Bench bench;
    FakePeripheral& trainer = test::addProfileServices(
        bench.device("Trainer", "C0:FF:EE:00:00:04", {uuids::fitnessMachineService, uuids::heartRateService}),
        SensorProfile::FitnessMachine);
    // The same device now offers both profiles, so it connects as a heart-rate sensor while a
    // trainer control point is there to be written to by mistake.
    test::addProfileServices(trainer, SensorProfile::HeartRate);
    BleScanDialogBackend& dialog = bench.openConnected(trainer, BleScanDialogBackend::HeartRate);
    const QString status = dialog.statusText();
    trainer.clearWrites();

    dialog.requestControl();
    dialog.setTargetPower(200);
    dialog.setGrade(2);
    dialog.stopTrainer();
    // Checks all writes, not just those to the control point. The calls are ignored silently,
    // because the sensor under test is not of the trainer type.
    QVERIFY(trainer.writes().isEmpty());
    QCOMPARE(dialog.statusText(), status);
}

void BleScanDialogBackendTest::theTrainerPanelNeedsAControlPoint_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("controlPoint");
    QTest::addColumn<QString>("connectedText");
    const QString subscribed = QStringLiteral("Connected — subscribed to FTMS characteristics.");
    const QString uncontrolled = QStringLiteral(
        "Connected — this trainer has no FTMS Control Point, so it takes no target power, grade or stop.");
    const int trainer = BleScanDialogBackend::FitnessMachine;
    const int anySensor = BleScanDialogBackend::FitnessSensors;
    QTest::newRow("with its Control Point") << trainer << true << subscribed;
    QTest::newRow("without a Control Point") << trainer << false << uncontrolled;
    // In this row the type is inferred, which must lead to the same explanation as choosing the
    // trainer mode.
    QTest::newRow("without a Control Point, told by its services") << anySensor << false << uncontrolled;
}

// The trainer's buttons are there to act: a trainer that takes no commands gives its live
// values, and the panel says why it stays disabled, on every link to it.
void BleScanDialogBackendTest::theTrainerPanelNeedsAControlPoint()
{
    QFETCH(int, mode);
    QFETCH(bool, controlPoint);
    QFETCH(QString, connectedText);
    Bench bench;
    FakePeripheral& trainer = bench.device("Trainer", "C0:FF:EE:00:00:04", {uuids::fitnessMachineService});
    // The service is put together by hand because the control point has to be optional; the bike
    // data alone is enough for live values.
    QList<ble::GattCharacteristic> characteristics{FakePeripheral::notifying(uuids::indoorBikeData)};
    if (controlPoint) {
        characteristics.append(FakePeripheral::characteristic(
            uuids::fitnessMachineControlPoint, QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::Indicate,
            {uuids::clientCharacteristicConfiguration}));
    }
    trainer.addService(uuids::fitnessMachineService, characteristics);
    BleScanDialogBackend& dialog = bench.openConnected(trainer, mode);

    // The first pass checks the original link, the second the one made by the reconnection after
    // the drop, so neither the text nor the disabled state may depend on the link being the first.
    for (int link = 0; link < 2; ++link) {
        QVERIFY(dialog.disconnectButtonEnabled());
        QVERIFY(dialog.ftmsControlVisible());
        QCOMPARE(dialog.ftmsControlEnabled(), controlPoint);
        QCOMPARE(dialog.statusText(), connectedText);
        // The last two bytes are the power, 0x00fa = 250. It has to arrive with and without a
        // control point.
        QCOMPARE(trainer.notify(uuids::indoorBikeData, QByteArray::fromHex("4100fa00")), 1);
        QCOMPARE(dialog.powerValue(), QStringLiteral("250"));
        trainer.dropLink();
        QVERIFY(!dialog.ftmsControlEnabled());
        bench.clock.advanceMs(60000);
    }
}

void BleScanDialogBackendTest::subscribedOnlyOnceTheTrainerConfirms_data()
{
    QTest::addColumn<QBluetoothUuid>("refused");
    QTest::addColumn<QString>("finalText");
    const QString subscribed = QStringLiteral("Connected — subscribed to FTMS characteristics.");
    const QString refusedText = QStringLiteral(
        "Connected — but the trainer refused the subscription to its FTMS characteristics, so its values may not "
        "arrive.");
    // An empty UUID means that the trainer refuses nothing.
    QTest::newRow("every subscription confirmed") << QBluetoothUuid() << subscribed;
    QTest::newRow("Indoor Bike Data refused") << QBluetoothUuid(uuids::indoorBikeData) << refusedText;
    QTest::newRow("Control Point refused") << QBluetoothUuid(uuids::fitnessMachineControlPoint) << refusedText;
}

// The trainer answers its subscriptions a moment after the link is up: until then the
// dialog says it is subscribing, and a subscription the trainer refused is told, not
// reported as made.
void BleScanDialogBackendTest::subscribedOnlyOnceTheTrainerConfirms()
{
    QFETCH(QBluetoothUuid, refused);
    QFETCH(QString, finalText);
    const QString subscribing = QStringLiteral("Connected — subscribing to FTMS characteristics…");
    Bench bench;
    FakePeripheral& trainer = test::addProfileServices(
        bench.device("Trainer", "C0:FF:EE:00:00:04", {uuids::fitnessMachineService}), SensorProfile::FitnessMachine);
    // Both the delay and the refusal are set before connecting, because the subscriptions are
    // written as soon as the link comes up.
    trainer.setWriteAnswerDelay(400);
    if (!refused.isNull())
        trainer.refuseWrites(refused);
    BleScanDialogBackend& dialog = bench.openConnected(trainer, BleScanDialogBackend::FitnessMachine);

    QVERIFY(dialog.disconnectButtonEnabled());
    QCOMPARE(dialog.statusText(), subscribing);
    // Stops one millisecond short of the 400 ms answer. The next single millisecond must change
    // the text, so a status set early or late fails here.
    bench.clock.advanceMs(399);
    QCOMPARE(dialog.statusText(), subscribing);
    bench.clock.advanceMs(1);
    QCOMPARE(dialog.statusText(), finalText);
    QVERIFY(dialog.disconnectButtonEnabled());

    // A new link subscribes anew and is told the same.
    trainer.dropLink();
    QCOMPARE(dialog.statusText(), QStringLiteral("Disconnected."));
    // One minute is enough for the retry, the new link and the delayed answers together, so the
    // final text is expected directly.
    bench.clock.advanceMs(60000);
    QCOMPARE(dialog.statusText(), finalText);
    QVERIFY(dialog.disconnectButtonEnabled());
}

void BleScanDialogBackendTest::loggingRulesWhileOpen_data()
{
    // An optional keeps a variable that is not set apart from one set to an empty text. The other
    // two columns are the states expected once the dialog has closed.
    QTest::addColumn<std::optional<QByteArray>>("variable");
    QTest::addColumn<bool>("leAfter");
    QTest::addColumn<bool>("bleAfter");

    QTest::newRow("variable unset") << std::optional<QByteArray>() << false << true;
    // The variable separates its rules with a semicolon. Its first rule turns on a category the
    // open dialog keeps off, and its second turns off one that is otherwise on, so both directions
    // are checked after closing.
    QTest::newRow("variable with two rules")
        << std::optional<QByteArray>("qt.bluetooth.le.debug=true;velorinox.ble.debug=false") << true << false;
}

void BleScanDialogBackendTest::loggingRulesWhileOpen()
{
    QFETCH(std::optional<QByteArray>, variable);
    QFETCH(bool, leAfter);
    QFETCH(bool, bleAfter);
    // The test runner may have this variable set, so its value is kept, again distinguishing unset
    // from empty, and put back at the end.
    const std::optional<QByteArray> before
        = qEnvironmentVariableIsSet("QT_LOGGING_RULES") ? std::optional(qgetenv("QT_LOGGING_RULES")) : std::nullopt;
    // Qt reads this variable when the application starts, so changing it here does not alter the
    // rules by itself. Its effect after closing must therefore come from the backend.
    if (variable)
        qputenv("QT_LOGGING_RULES", *variable);
    else
        qunsetenv("QT_LOGGING_RULES");
    Bench bench;
    // Qt keeps debug output off for its own categories by default, which makes the change caused
    // by opening visible.
    QVERIFY(!debugEnabled("qt.bluetooth"));

    bench.open();
    QVERIFY(debugEnabled("qt.bluetooth"));
    QVERIFY(debugEnabled("qt.bluetooth.windows"));
    QVERIFY(debugEnabled("qt.bluetooth.winrt"));
    QVERIFY(debugEnabled("qt.bluetooth.bluez"));
    // Must be off in both rows, even though the second row's variable asks for it: while the
    // dialog is open its own rules win.
    QVERIFY(!debugEnabled("qt.bluetooth.le"));
    // Starts after opening, so the first message captured from this category is the closing one.
    test::LogCapture log;
    // Destroying the backend is what closes the dialog here: it logs the closing line and gives up
    // its logging rules.
    bench.backend.reset();

    QCOMPARE(log.messages(QtDebugMsg, QStringLiteral("velorinox.gui")).value(0), "=== BLE test dialog closed ===");
    QVERIFY(!debugEnabled("qt.bluetooth"));
    QVERIFY(!debugEnabled("qt.bluetooth.bluez"));
    // Unset leaves this at Qt's default, off; with the variable the rider's own rule must be in
    // force again. Clearing all rules on closing would pass the first row and fail the second.
    QCOMPARE(debugEnabled("qt.bluetooth.le"), leAfter);
    QCOMPARE(debugEnabled("velorinox.ble"), bleAfter);
    if (before)
        qputenv("QT_LOGGING_RULES", *before);
    else
        qunsetenv("QT_LOGGING_RULES");
}

// Runs with a core application only, since the backend is tested without any window. The moc
// output is included after the class because a Q_OBJECT class defined in a source file needs it in
// the same file.
QTEST_GUILESS_MAIN(BleScanDialogBackendTest)
#include "tst_blescandialogbackend.moc"
