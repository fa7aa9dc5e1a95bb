/*
 * Drives BleDeviceDiscovery with a fake radio, a fake permission and a manual clock, so a scan of
 * many seconds runs at once and its time-out can be checked to the millisecond. A test starts a
 * scan, plays the outside world (advertisements, a permission answer, a scanner error, passing
 * time) and then reads the signal spies and the captured log. The scanner is started only once the
 * permission is granted. From there a scan ends by time-out, by stopScan() or by an error, and the
 * tests pin down which signal each ending gives.
 */
#include "sensors/ble/bledevicediscovery.h"
#include "sensors/ble/gattuuids.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QSignalSpy>
#include <QTest>

using namespace velorin;
using namespace velorin::test;
using ble::BleDeviceDiscovery;
using Status = ble::BluetoothPermission::Status;

namespace {

// Log checks match on this category as well as on level and text, so a message moved to another
// category fails them.
const QString category = QStringLiteral("velorinox.ble");
const QString permissionText = QStringLiteral(
    "Bluetooth permission denied. Open System Settings > Privacy & Security > Bluetooth, enable Velorinox, then "
    "try again.");

// Holds one discovery object with its fakes and spies. The members depend on each other from top
// to bottom: they are built in the order of their declaration and destroyed in reverse, so the
// spies and the discovery go before the radio, the permission and the clock they refer to.
struct DiscoveryFixture {
    explicit DiscoveryFixture(Status status = Status::Granted)
        : permission(status)
    {
    }

    ManualClock clock;
    FakeBluetooth radio{clock};
    FakeBluetoothPermission permission;
    BleDeviceDiscovery discovery{nullptr, radio, permission};
    // Must stay below discovery: the radio has a last scanner to give only after the discovery
    // object has been built, and the reference is bound once.
    FakeDeviceScanner& scanner = *radio.lastScanner();
    QSignalSpy discovered{&discovery, &BleDeviceDiscovery::deviceDiscovered};
    QSignalSpy finished{&discovery, &BleDeviceDiscovery::scanFinished};
    QSignalSpy errors{&discovery, &BleDeviceDiscovery::scanError};
};

// Builds a device that speaks only classic Bluetooth, the kind a low-energy scan has to leave out.
// A caller can widen it afterwards by setting other core configurations.
QBluetoothDeviceInfo classicDevice(const QString& name, const QString& address)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    return info;
}

} // namespace

// Qt Test runs the private slots as tests; filterRules_data is not a test itself but fills the
// table from which filterRules runs once per row.
class BleDeviceDiscoveryTest : public QObject {
    Q_OBJECT

private slots:
    void listsAdaptersWhenCreated();
    void grantedScanReportsDevicesUntilItsTimeOut();
    void filterRules_data();
    void filterRules();
    void filterSetDuringScanAppliesToLaterReports();
    void classicOnlyDeviceIsLoggedNotReported();
    void undeterminedPermissionThenGranted();
    void undeterminedPermissionThenDenied();
    void permissionDeniedByThePlatform();
    void timeOutIsSetPerScan();
    void stopScanCancels();
    void scannerErrorEndsTheScan();
    void answerAfterDiscoveryIsGoneIsDropped();
};

void BleDeviceDiscoveryTest::listsAdaptersWhenCreated()
{
    // The capture has to exist before the fixture, because the adapter lines are logged while the
    // discovery object is being constructed.
    LogCapture log;
    DiscoveryFixture f;
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-scan: local adapters found: 1")));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-scan:   adapter address= \"00:1A:7D:DA:71:13\" name= \"hci0\"")));
    // No scan has been started yet, so this time-out is in place from construction on.
    QCOMPARE(f.scanner.lowEnergyDiscoveryTimeout(), 15000);

    ManualClock clock;
    FakeBluetooth radio(clock);
    // The adapters are emptied before the discovery object is built, since the list is logged at
    // that moment. The count of 0 shows that a machine without an adapter is accepted at this
    // stage; the error comes only with a scan.
    radio.setAdapters({});
    BleDeviceDiscovery bare(nullptr, radio, f.permission);
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-scan: local adapters found: 0")));
}

void BleDeviceDiscoveryTest::grantedScanReportsDevicesUntilItsTimeOut()
{
    LogCapture log;
    DiscoveryFixture f;
    // 12000 differs from the 15000 the scanner holds after construction, so the log line and the
    // finish time below prove that the argument is used.
    f.discovery.startScan(12000);

    QVERIFY(f.discovery.isScanning());
    QCOMPARE(f.scanner.startCount(), 1);
    QCOMPARE(f.scanner.lastMethods(),
             QBluetoothDeviceDiscoveryAgent::DiscoveryMethods(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-scan: Bluetooth permission granted, starting LowEnergyMethod, timeout "
                                        "12000 ms")));

    const QBluetoothDeviceInfo strap = FakeBluetooth::lowEnergyDevice(QStringLiteral("Strap"),
                                                                      QStringLiteral("C0:FF:EE:00:00:01"),
                                                                      {ble::uuids::heartRateService});
    QCOMPARE(f.radio.advertise(strap), 1);
    QCOMPARE(f.radio.advertise(strap), 1);
    // Every report is passed on; de-duplicating is the listener's business.
    QCOMPARE(f.discovered.count(), 2);
    // The device travels as a QVariant in the spy, so it is unpacked before its address can be
    // compared.
    QCOMPARE(f.discovered.at(0).at(0).value<QBluetoothDeviceInfo>().address(), strap.address());
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-scan: device discovered name= Strap address= C0:FF:EE:00:00:01 rssi= -60 "
                                        "LE= true advertisedServices=[ {0000180d-0000-1000-8000-00805f9b34fb} ] "
                                        "passesFilter= true")));

    // 11999 + 1 = 12000: nothing may finish one millisecond early, and the very next one ends the
    // scan.
    f.clock.advanceMs(11999);
    QCOMPARE(f.finished.count(), 0);
    f.clock.advanceMs(1);
    QCOMPARE(f.finished.count(), 1);
    QVERIFY(!f.discovery.isScanning());
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-scan: finished normally")));
    QCOMPARE(f.errors.count(), 0);
}

void BleDeviceDiscoveryTest::filterRules_data()
{
    QTest::addColumn<QList<QBluetoothUuid>>("filter");
    QTest::addColumn<QList<QBluetoothUuid>>("advertised");
    QTest::addColumn<bool>("reported");

    const QBluetoothUuid hr = ble::uuids::heartRateService;
    const QBluetoothUuid power = ble::uuids::cyclingPowerService;
    // QBluetoothUuid widens the 16-bit value to a full UUID. No row filters for this service, so a
    // device offering it alone gets through only when the filter is empty.
    const QBluetoothUuid battery(quint16(0x180f));
    using Uuids = QList<QBluetoothUuid>;
    QTest::newRow("no filter, no services") << Uuids{} << Uuids{} << true;
    QTest::newRow("no filter, any service") << Uuids{} << Uuids{battery} << true;
    QTest::newRow("filter matched") << Uuids{hr} << Uuids{hr} << true;
    // One shared service is enough: {hr, power} and {battery, power} have only power in common.
    // The filter does not ask for every listed service.
    QTest::newRow("filter matched by one of several") << Uuids{hr, power} << Uuids{battery, power} << true;
    QTest::newRow("filter missed") << Uuids{hr} << Uuids{power} << false;
    // A set filter also drops devices that advertise no services at all, because nothing can
    // match. A sensor that leaves its services out of its advertisement is therefore not reported
    // while a filter is set.
    QTest::newRow("filter, no services") << Uuids{hr} << Uuids{} << false;
}

void BleDeviceDiscoveryTest::filterRules()
{
    QFETCH(QList<QBluetoothUuid>, filter);
    QFETCH(QList<QBluetoothUuid>, advertised);
    QFETCH(bool, reported);

    DiscoveryFixture f;
    f.discovery.setServiceFilter(filter);
    f.discovery.startScan(15000);
    f.radio.advertise(FakeBluetooth::lowEnergyDevice(QStringLiteral("Sensor"), QStringLiteral("C0:FF:EE:00:00:02"),
                                                     advertised));
    QCOMPARE(f.discovered.count(), reported ? 1 : 0);
}

void BleDeviceDiscoveryTest::filterSetDuringScanAppliesToLaterReports()
{
    LogCapture log;
    DiscoveryFixture f;
    const QBluetoothDeviceInfo meter = FakeBluetooth::lowEnergyDevice(
        QStringLiteral("Meter"), QStringLiteral("C0:FF:EE:00:00:03"), {ble::uuids::cyclingPowerService});
    f.discovery.startScan(15000);
    f.radio.advertise(meter);
    // The filter changes while the scan runs, without a restart. The meter offers cycling power,
    // which is neither of the two services, so its second report is held back.
    f.discovery.setServiceFilter({ble::uuids::heartRateService, ble::uuids::fitnessMachineService});
    f.radio.advertise(meter);

    // Only the report made before the filter was set is counted.
    QCOMPARE(f.discovered.count(), 1);
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-scan: service filter set to [ {0000180d-0000-1000-8000-00805f9b34fb},"
                                        "{00001826-0000-1000-8000-00805f9b34fb} ]")));
    // The text is just the tail of a device line: contains() accepts a part of the message, and
    // the held-back device is still logged.
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("passesFilter= false")));
}

void BleDeviceDiscoveryTest::classicOnlyDeviceIsLoggedNotReported()
{
    LogCapture log;
    DiscoveryFixture f;
    f.discovery.startScan(15000);
    // No filter is set in this test, so only the missing low-energy support can stop the headset.
    f.radio.advertise(classicDevice(QStringLiteral("Headset"), QStringLiteral("C0:FF:EE:00:00:04")));
    QBluetoothDeviceInfo dual = classicDevice(QStringLiteral("Phone"), QStringLiteral("C0:FF:EE:00:00:05"));
    // A device with both radios counts as low energy and must be reported.
    dual.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration);
    f.radio.advertise(dual);

    QCOMPARE(f.discovered.count(), 1);
    QCOMPARE(f.discovered.at(0).at(0).value<QBluetoothDeviceInfo>().name(), QStringLiteral("Phone"));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-scan: device discovered name= Headset address= C0:FF:EE:00:00:04")));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("LE= false")));
}

void BleDeviceDiscoveryTest::undeterminedPermissionThenGranted()
{
    LogCapture log;
    DiscoveryFixture f(Status::Undetermined);
    f.discovery.startScan(12000);

    QVERIFY(log.contains(QtInfoMsg, category, QStringLiteral("BLE-scan: Bluetooth permission undetermined, requesting...")));
    QCOMPARE(f.permission.requestCount(), 1);
    // While the request is open the scanner stays untouched and isScanning() is false, so a caller
    // cannot take a started scan for granted after startScan() returns.
    QCOMPARE(f.scanner.startCount(), 0);
    QVERIFY(!f.discovery.isScanning());

    // The answer continues the scan within this call: the scanner has started by the next line,
    // with no clock step between. The time-out given to startScan() has to survive the wait for
    // the answer.
    f.permission.answer(Status::Granted);
    QCOMPARE(f.scanner.startCount(), 1);
    QCOMPARE(f.scanner.lastStartTimeoutMs(), 12000);
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-scan: permission just granted, starting LowEnergyMethod, timeout 12000 ms")));
    f.clock.advanceMs(12000);
    QCOMPARE(f.finished.count(), 1);
    QCOMPARE(f.errors.count(), 0);
}

void BleDeviceDiscoveryTest::undeterminedPermissionThenDenied()
{
    LogCapture log;
    DiscoveryFixture f(Status::Undetermined);
    f.discovery.startScan(15000);
    f.permission.answer(Status::Denied);

    QCOMPARE(f.scanner.startCount(), 0);
    QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-scan: permission denied by user")));
    QCOMPARE(f.errors.count(), 1);
    QCOMPARE(f.errors.at(0).at(0).toString(), permissionText);
    // 60000 ms is four times the requested 15000 ms, so a time-out left running would show here. A
    // refused scan ends with scanError alone; a listener that waits for scanFinished would wait
    // forever.
    f.clock.advanceMs(60000);
    QCOMPARE(f.finished.count(), 0);
}

void BleDeviceDiscoveryTest::permissionDeniedByThePlatform()
{
    LogCapture log;
    DiscoveryFixture f(Status::Denied);
    f.discovery.startScan(15000);

    QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-scan: Bluetooth permission denied at OS level")));
    // A permission that is already denied is not asked for again; the error follows directly, with
    // the same text as after a refused request.
    QCOMPARE(f.permission.requestCount(), 0);
    QCOMPARE(f.errors.count(), 1);
    QCOMPARE(f.errors.at(0).at(0).toString(), permissionText);
    QCOMPARE(BleDeviceDiscovery::permissionDeniedMessage(), permissionText);

    // The 0 means that no scan took the advertisement; a running one gives 1.
    QCOMPARE(f.radio.advertise(FakeBluetooth::lowEnergyDevice(QStringLiteral("Strap"),
                                                              QStringLiteral("C0:FF:EE:00:00:01"))),
             0);
    f.clock.advanceMs(60000);
    QCOMPARE(f.discovered.count(), 0);
    QCOMPARE(f.finished.count(), 0);
}

void BleDeviceDiscoveryTest::timeOutIsSetPerScan()
{
    DiscoveryFixture f;
    f.discovery.startScan(12000);
    QCOMPARE(f.scanner.lastStartTimeoutMs(), 12000);
    // Lets the first scan run out, so the second starts from rest and brings the count from 1 to
    // 2.
    f.clock.advanceMs(12000);
    f.discovery.startScan(15000);
    QCOMPARE(f.scanner.lastStartTimeoutMs(), 15000);
    // Had the 12000 ms of the first scan been kept, the second would have finished already and the
    // count would be 2 here.
    f.clock.advanceMs(14999);
    QCOMPARE(f.finished.count(), 1);
    f.clock.advanceMs(1);
    QCOMPARE(f.finished.count(), 2);
}

void BleDeviceDiscoveryTest::stopScanCancels()
{
    LogCapture log;
    DiscoveryFixture f;
    f.discovery.startScan(15000);
    f.clock.advanceMs(3000);
    f.discovery.stopScan();
    // isScanning() turns false within stopScan(), before the cancellation has been reported; that
    // report is checked after the due timers have run.
    QVERIFY(!f.discovery.isScanning());
    f.clock.fireDueTimers();

    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-scan: canceled")));
    // Cancelling also emits scanFinished, so a listener cannot tell it from a time-out by the
    // signal; only the log line differs.
    QCOMPARE(f.finished.count(), 1);
    // Runs far past the 12000 ms that were left of the scan: the old time-out must not report a
    // second finish.
    f.clock.advanceMs(60000);
    QCOMPARE(f.finished.count(), 1);
    QVERIFY(!log.contains(QtDebugMsg, category, QStringLiteral("finished normally")));
}

void BleDeviceDiscoveryTest::scannerErrorEndsTheScan()
{
    LogCapture log;
    DiscoveryFixture f;
    f.discovery.startScan(15000);
    f.scanner.fail(QBluetoothDeviceDiscoveryAgent::PoweredOffError, QStringLiteral("Device is powered off"));

    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-scan: error \"PoweredOffError\" : \"Device is powered off\"")));
    QCOMPARE(f.errors.count(), 1);
    QCOMPARE(f.errors.at(0).at(0).toString(), QStringLiteral("Device is powered off"));

    // Without an adapter the scan cannot start at all.
    f.radio.removeAdapter();
    // An earlier error does not block a new scan. This one fails on the missing adapter and adds
    // its own error, which makes two.
    f.discovery.startScan(15000);
    QCOMPARE(f.errors.count(), 2);
    QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-scan: error \"InvalidBluetoothAdapterError\"")));
    f.clock.advanceMs(60000);
    // As with a refused permission, a failed scan gives scanError without scanFinished.
    QCOMPARE(f.finished.count(), 0);
}

void BleDeviceDiscoveryTest::answerAfterDiscoveryIsGoneIsDropped()
{
    ManualClock clock;
    FakeBluetooth radio(clock);
    FakeBluetoothPermission permission(Status::Undetermined);
    // Built by hand instead of through the fixture, whose discovery member could not be deleted
    // early. Without a parent the test owns the object, and the permission outlives it.
    auto* discovery = new BleDeviceDiscovery(nullptr, radio, permission);
    discovery->startScan(15000);
    QCOMPARE(permission.pendingRequests(), 1);
    // Deleted while its request is still waiting in the permission object.
    delete discovery;

    // The answer would start a scan on a living object. Here it has to find its receiver gone and
    // touch nothing; the request still counts as answered.
    permission.answer(Status::Granted);
    QCOMPARE(permission.pendingRequests(), 0);
}

// Runs the tests with a core application and no GUI. The .moc file included below holds the
// meta-object code, needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BleDeviceDiscoveryTest)
#include "tst_bledevicediscovery.moc"
