/*
 * Drives the heart rate sensor against a fake radio, a fake peripheral and a hand-moved clock, to
 * pin down when it connects, retries, gives up, accepts a rescue and lets go. A test first sets
 * how the peripheral will answer, then starts the sensor or breaks its link, moves the clock, and
 * reads signal spies, captured log lines and the fakes' counters. The order matters, because an
 * attempt is judged by the peripheral's setting when it starts, and because clock steps add up.
 * Back-off is mostly read from the log, so log wording is part of what these tests fix.
 */
#include "sensors/ble/bleheartratesensor.h"
#include "sensors/ble/blelink.h"
#include "tests/sensors/ble/blefixture.h"
#include "tests/support/logcapture.h"

#include <QTest>

using namespace velorin;
using namespace velorin::test;
using ble::BleHeartRateSensor;
using ble::BleLink;

namespace {

using Fixture = BleSensorFixture<BleHeartRateSensor>;

// Log checks look under this category, so a line logged under another one does not count as found.
const QString category = QStringLiteral("velorinox.ble");

// The delays of the sensor's "auto-reconnect" lines, in order.
QList<int> reconnectDelays(const LogCapture& log)
{
    // The tag picks out this sensor's lines. The test:: prefix names the shared helper, which has
    // the same name as this wrapper.
    return test::reconnectDelays(log, QStringLiteral("HR"));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each as a test of its own. No
// state is kept in the class: each test builds its own log capture, clock, radio and sensor, so
// the order of the tests does not matter.
class BleSensorBaseTest : public QObject {
    Q_OBJECT

private slots:
    void connectsOpensAndSubscribes();
    void attemptsBackOffUntilNotResponding();
    void healthyLinkResetsTheBackOff();
    void shortLinkKeepsTheCount();
    void respondingAgainThenShortLinkGivesTheVerdictAgain();
    void adapterLossDropsTheLinkAndReconnects();
    void adapterMissingWhileConnectingIsRetriedByTimeOut();
    void controllerErrorIsReportedAndRetriedByTimeOut();
    void lateErrorOfReplacedControllerIsOnlyLogged();
    void slowDiscoveryIsNotCutByTheConnectTimeOut();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row. Rename both together, or the test loses its rows and QFETCH has nothing to fetch.
    void missingPartsGiveErrorWithoutRetry_data();
    void missingPartsGiveErrorWithoutRetry();
    void trainerControlNoticeComesOnce_data();
    void trainerControlNoticeComesOnce();
    void tryRescueAnswers();
    void tryRescueWhileConnectingKeepsTheDevice();
    void tryRescueRefusesNotRespondingSensor();
    void disconnectFromDeviceIsSilent();
    void listenerMayReconnectFromDisconnected();
};

// Walks one undisturbed connect from the first request to the subscription, checking it from three
// sides: the signals, the log and what reached the peripheral.
void BleSensorBaseTest::connectsOpensAndSubscribes()
{
    LogCapture log;
    Fixture f(QStringLiteral("Polar H10"));
    QVERIFY(f.linkUp());

    QCOMPARE(f.connectedSpy.count(), 1);
    QCOMPARE(f.errorSpy.count(), 0);
    // The first connect is attempt 0. A retry carries the number of failures counted so far, so
    // attempt 1 is the first one after a failure.
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-HR: connecting (attempt 0) name=Polar H10 address=C0:FF:EE:00:00:01 "
                                        "expecting service={0000180d-0000-1000-8000-00805f9b34fb}")));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-HR: controller state -> ConnectingState")));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-HR: service state -> RemoteServiceDiscovered")));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-HR:   char uuid={00002a37-0000-1000-8000-00805f9b34fb} props=0x12")));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-HR: descriptor written uuid={00002902-0000-1000-8000-00805f9b34fb} "
                                        "value=0x0100")));

    // Subscribing must cost exactly one write, to the configuration descriptor of the measurement
    // characteristic. The bytes 01 00 are a little-endian 1, which turns notifications on.
    const QList<FakePeripheral::Write> writes = f.device.writes();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes[0].characteristic, ble::uuids::heartRateMeasurement);
    QCOMPARE(writes[0].descriptor, ble::uuids::clientCharacteristicConfiguration);
    QCOMPARE(writes[0].value, QByteArray::fromHex("0100"));

    // The sensors only subscribe: values and descriptors are not read first.
    auto* service = dynamic_cast<FakeGattService*>(f.sensor.findChild<ble::GattService*>());
    // The service is reached through the sensor's QObject children, so it must stay in that tree.
    // The cast to the fake is needed to read the discovery mode, and a null here would mean that
    // no fake service was opened.
    QVERIFY(service);
    QCOMPARE(service->discoveryMode(), QLowEnergyService::SkipValueDiscovery);
    QVERIFY(f.sensor.isLinkUp());
    QVERIFY(f.sensor.isConnectingOrConnected());
}

// Follows a device that never answers through the whole back-off, up to the verdict and beyond it.
// The delay doubles from 2000 ms and is capped: 2000, 4000, 8000, 16000, then 30000 where doubling
// would give 32000.
void BleSensorBaseTest::attemptsBackOffUntilNotResponding()
{
    LogCapture log;
    Fixture f(QStringLiteral("Strap"));
    f.device.ignoreConnections();
    f.sensor.connectToDevice(f.device.info());

    // Ten delays belong to ten failures. Each pass takes the clock through one connect time-out
    // and the delay after it, so when the loop ends the eleventh attempt, logged as attempt 10, is
    // already running.
    const QList<int> normal{2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000, 30000, 30000};
    for (int i = 0; i < normal.size(); ++i)
        f.failOneAttempt(normal[i]);
    QCOMPARE(reconnectDelays(log), normal);
    QVERIFY(log.contains(QtInfoMsg, category, QStringLiteral("BLE-HR: auto-reconnect attempt 1 in 2000 ms")));
    // The text need only be part of a log line, which goes on with the address. The closing
    // bracket keeps attempt 1 from also matching attempt 10.
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-HR: connecting (attempt 1) name=Strap")));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-HR: connecting (attempt 10) name=Strap")));
    QCOMPARE(log.count(QtWarningMsg, category,
                       QStringLiteral("BLE-HR: connect timed out after 12000 ms \u2014 aborting and retrying")),
             10);
    // Ten failures are still within the limit. Checking this just before the next time-out fixes
    // the verdict to the eleventh failure and not an earlier one.
    QCOMPARE(f.notRespondingSpy.count(), 0);
    QVERIFY(!f.sensor.isNotResponding());

    // The eleventh failure gives the verdict and the slow retry.
    f.clock.advanceMs(BleLink::connectTimeoutMs);
    // Only the time-out has passed here, not the delay after it, so the verdict comes at the
    // moment of failure and not when the next attempt starts.
    QCOMPARE(f.notRespondingSpy.count(), 1);
    QVERIFY(f.sensor.isNotResponding());
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-HR: Strap has not connected once in 10 attempts -- not responding; "
                                        "retrying every 300 s, no more rescue scans for it")));
    QCOMPARE(reconnectDelays(log).last(), 300000);

    // The twelfth keeps the slow delay without a second verdict.
    f.failOneAttempt(300000);
    // The clock is now inside the second slow wait, so the count of attempts stays at 12: the
    // first connect, ten normal retries and one slow retry.
    f.clock.advanceMs(BleLink::connectTimeoutMs);
    QCOMPARE(f.notRespondingSpy.count(), 1);
    QCOMPARE(log.count(QtWarningMsg, category, QStringLiteral("not responding;")), 1);
    QCOMPARE(reconnectDelays(log).mid(10), (QList<int>{300000, 300000}));
    QCOMPARE(f.device.connectAttempts(), 12);
    // The link was never up, so no number of failed attempts may emit disconnected.
    QCOMPARE(f.disconnectedSpy.count(), 0);

    // A new connectToDevice starts over.
    f.sensor.connectToDevice(f.device.info());
    QVERIFY(!f.sensor.isNotResponding());
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-HR: connecting (attempt 0) name=Strap")));
}

// A link that lasts healthyLinkMs clears the failure count, so the next loss starts again at 2000
// ms. It also covers the second form of the verdict, for a device that has linked before.
void BleSensorBaseTest::healthyLinkResetsTheBackOff()
{
    LogCapture log;
    Fixture f(QStringLiteral("Strap"));
    // Two failed attempts before the link comes up.
    f.device.ignoreConnections();
    // The third attempt starts while the device still ignores connections, so it fails too.
    // Accepting takes effect with the fourth, which is why the clock must pass a full time-out and
    // then the 8000 ms delay.
    f.sensor.connectToDevice(f.device.info());
    f.failOneAttempt(2000);
    f.failOneAttempt(4000);
    f.device.acceptConnections();
    f.clock.advanceMs(BleLink::connectTimeoutMs + 8000);
    QVERIFY(f.sensor.isLinkUp());
    // Drops the lines of the earlier failures, so that the delays read below begin with the loss
    // of the link.
    log.clear();

    // The link came up at the very end of the previous step, so it lasts exactly 10000 ms, the
    // shortest time that counts as healthy. The device must ignore connections before the drop, or
    // the first retry would link again.
    f.clock.advanceMs(BleLink::healthyLinkMs);
    f.device.ignoreConnections();
    f.device.dropLink();

    QCOMPARE(f.disconnectedSpy.count(), 1);
    QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-HR: disconnected")));
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-HR: auto-reconnect attempt 1 in 2000 ms (link lasted 10000 ms)")));

    // The loss and the next nine failed attempts get the normal back-off ...
    const QList<int> normal{2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000, 30000, 30000};
    // The loss itself used up the first delay without a connect time-out, so that delay is passed
    // by hand and the loop starts at index 1.
    f.clock.advanceMs(2000);
    for (int i = 1; i < normal.size(); ++i)
        f.failOneAttempt(normal[i]);
    QCOMPARE(reconnectDelays(log), normal);
    QCOMPARE(f.notRespondingSpy.count(), 0);

    // ... the tenth failed reconnection gives the verdict for a device that linked before.
    f.clock.advanceMs(BleLink::connectTimeoutMs);
    // The loss counts as the first failure and the ten failed reconnections follow it, so the
    // verdict falls on the eleventh, as it does for a device that never linked. The slow retry is
    // shorter here: 120 s instead of 300 s.
    QCOMPARE(f.notRespondingSpy.count(), 1);
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-HR: Strap has not reconnected since its last link in 10 attempts -- "
                                        "not responding; retrying every 120 s")));
    QCOMPARE(reconnectDelays(log).last(), 120000);
}

// The other side of the healthy-link limit: one millisecond less and the earlier failures still
// count.
void BleSensorBaseTest::shortLinkKeepsTheCount()
{
    LogCapture log;
    Fixture f;
    f.device.ignoreConnections();
    f.sensor.connectToDevice(f.device.info());
    f.failOneAttempt(2000);
    f.failOneAttempt(4000);
    f.device.acceptConnections();
    f.clock.advanceMs(BleLink::connectTimeoutMs);
    f.clock.advanceMs(8000);
    QVERIFY(f.sensor.isLinkUp());

    f.clock.advanceMs(9999);
    f.device.dropLink();
    // Three failed attempts plus this loss make four, and the fourth delay is 2000 doubled three
    // times, 16000 ms. Had the count been cleared, the line would read attempt 1 in 2000 ms.
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-HR: auto-reconnect attempt 4 in 16000 ms (link lasted 9999 ms)")));
}

// Linking ends the not-responding state at once, but does not clear the count behind it. A device
// that links briefly and drops again therefore goes straight back to the slow retry.
void BleSensorBaseTest::respondingAgainThenShortLinkGivesTheVerdictAgain()
{
    LogCapture log;
    Fixture f(QStringLiteral("Strap"));
    f.device.ignoreConnections();
    f.sensor.connectToDevice(f.device.info());
    for (int delay : {2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000, 30000, 30000})
        f.failOneAttempt(delay);
    f.clock.advanceMs(BleLink::connectTimeoutMs);
    QCOMPARE(f.notRespondingSpy.count(), 1);

    // Back in range: the slow retry links it, and it is responding again.
    f.device.acceptConnections();
    f.clock.advanceMs(300000);
    QVERIFY(f.sensor.isLinkUp());
    QVERIFY(!f.sensor.isNotResponding());
    QVERIFY(log.contains(QtInfoMsg, category, QStringLiteral("BLE-HR: responding again")));
    QCOMPARE(f.connectedSpy.count(), 1);

    // A link shorter than 10 s keeps the old count: slow at once, and a new verdict.
    f.clock.advanceMs(5000);
    f.device.dropLink();
    // The count was already past the limit, so this one loss gives the second verdict with no
    // further failed attempt. Because the device has now linked once, the wording changes and the
    // delay is 120000 ms, not 300000.
    QCOMPARE(f.notRespondingSpy.count(), 2);
    QCOMPARE(log.count(QtWarningMsg, category,
                       QStringLiteral("Strap has not reconnected since its last link in 10 attempts")),
             1);
    QCOMPARE(reconnectDelays(log).last(), 120000);
}

// Losing the adapter under a live link is treated as a lost link: it is reported, dropped and
// retried.
void BleSensorBaseTest::adapterLossDropsTheLinkAndReconnects()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.linkUp());
    // One list takes both signals, because two separate spies could not show that the error comes
    // before disconnected.
    QList<QString> events;
    connect(&f.sensor, &BleHeartRateSensor::error, this, [&events](const QString& m) { events << "error:" + m; });
    connect(&f.sensor, &BleHeartRateSensor::disconnected, this, [&events] { events << "disconnected"; });

    f.radio.removeAdapter();
    QCOMPARE(events, (QList<QString>{QStringLiteral("error:Cannot find local Bluetooth adapter"),
                                     QStringLiteral("disconnected")}));
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-HR: controller error InvalidBluetoothAdapterError (Cannot find local "
                                        "Bluetooth adapter)")));
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-HR: Bluetooth adapter lost -- dropping the link, will reconnect")));
    // While it waits for the reconnect timer the sensor counts as neither connecting nor
    // connected. Rescue depends on this state.
    QVERIFY(!f.sensor.isConnectingOrConnected());
    QCOMPARE(reconnectDelays(log), QList<int>{2000});

    f.radio.restoreAdapter();
    // The adapter must be back before the 2000 ms run out, so that the first retry finds it.
    f.clock.advanceMs(2000);
    QVERIFY(f.sensor.isLinkUp());
    QCOMPARE(f.connectedSpy.count(), 2);
    QCOMPARE(f.disconnectedSpy.count(), 1);
}

// Without a link to lose, a missing adapter gives an error but no disconnected signal and no
// immediate retry. The attempt stays open until its time-out, which then schedules the next one.
void BleSensorBaseTest::adapterMissingWhileConnectingIsRetriedByTimeOut()
{
    LogCapture log;
    Fixture f;
    f.radio.removeAdapter();
    f.sensor.connectToDevice(f.device.info());

    QCOMPARE(f.errorSpy.count(), 1);
    QCOMPARE(f.disconnectedSpy.count(), 0);
    QVERIFY(!log.contains(QtWarningMsg, category, QStringLiteral("adapter lost")));
    QVERIFY(f.sensor.isConnectingOrConnected());

    f.clock.advanceMs(BleLink::connectTimeoutMs);
    QCOMPARE(reconnectDelays(log), QList<int>{2000});
    f.radio.restoreAdapter();
    f.clock.advanceMs(2000);
    QVERIFY(f.sensor.isLinkUp());
}

// A controller error during connecting is passed on to listeners but does not itself schedule a
// retry. The running connect time-out does that, so a quick failure cannot shorten the back-off.
void BleSensorBaseTest::controllerErrorIsReportedAndRetriedByTimeOut()
{
    LogCapture log;
    Fixture f;
    f.device.failConnections(QLowEnergyController::UnknownRemoteDeviceError, QStringLiteral("Remote device not found"),
                             300);
    f.sensor.connectToDevice(f.device.info());
    f.clock.advanceMs(300);

    QCOMPARE(f.errorSpy.count(), 1);
    QCOMPARE(f.errorSpy.at(0).at(0).toString(), QStringLiteral("Remote device not found"));
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-HR: controller error UnknownRemoteDeviceError (Remote device not found)")));
    QCOMPARE(f.device.connectAttempts(), 1);

    // The time-out runs from the start of the attempt, not from the error. After 300 ms and
    // another 11699 ms the clock stands at 11999 and nothing is scheduled. One more millisecond
    // ends the attempt, and 2000 ms later the second begins.
    f.clock.advanceMs(BleLink::connectTimeoutMs - 300 - 1);
    QCOMPARE(reconnectDelays(log), QList<int>{});
    f.clock.advanceMs(1 + 2000);
    QCOMPARE(f.device.connectAttempts(), 2);
    QCOMPARE(f.disconnectedSpy.count(), 0);
}

// A timed-out attempt leaves its controller behind, and that controller can still report an error
// later. The sensor must tell it from the current one, or an old failure would reach listeners as
// a new one.
void BleSensorBaseTest::lateErrorOfReplacedControllerIsOnlyLogged()
{
    LogCapture log;
    Fixture f;
    f.device.ignoreConnections();
    f.sensor.connectToDevice(f.device.info());
    f.failOneAttempt(2000);
    QCOMPARE(f.radio.controllerCount(), 2);
    // Controllers are listed in the order they were made, so index 0 is the one from the attempt
    // that timed out. Its single disconnect request shows that the sensor let go of it.
    FakeGattController* abandoned = f.radio.controllers().at(0);
    QVERIFY(abandoned);
    QCOMPARE(abandoned->disconnectRequests(), 1);

    abandoned->raiseError(QLowEnergyController::ConnectionError, QStringLiteral("Connection refused"));
    QCOMPARE(f.errorSpy.count(), 0);
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-HR: late error from an abandoned connect ConnectionError "
                                        "(Connection refused) -- ignored")));
    QVERIFY(!log.contains(QtWarningMsg, category, QStringLiteral("BLE-HR: controller error")));
    // The current attempt goes on undisturbed.
    QVERIFY(f.sensor.isConnectingOrConnected());
    f.device.acceptConnections();
    // The second attempt began while connections were ignored, so it still times out. The third
    // starts 4000 ms later and links.
    f.clock.advanceMs(BleLink::connectTimeoutMs + 4000);
    QVERIFY(f.sensor.isLinkUp());
}

// The connect time-out covers reaching the device, not the discovery that follows. Connecting at
// 11000 ms is just inside the 12000 ms limit, and with discovery never finishing the clock then
// runs far past it.
void BleSensorBaseTest::slowDiscoveryIsNotCutByTheConnectTimeOut()
{
    LogCapture log;
    Fixture f;
    f.device.acceptConnections(11000);
    f.device.setServiceDiscoveryDelay(-1);
    f.sensor.connectToDevice(f.device.info());
    f.clock.advanceMs(60000);

    QVERIFY(f.device.isConnected());
    // This is the state in between: the device is connected and the sensor still busy, but the
    // link does not count as up until discovery and the steps after it are done.
    QVERIFY(f.sensor.isConnectingOrConnected());
    QVERIFY(!f.sensor.isLinkUp());
    QVERIFY(!log.contains(QtWarningMsg, category, QStringLiteral("connect timed out")));
    QCOMPARE(f.device.connectAttempts(), 1);
}

// Each row breaks the setup one step later than the row before: no service, a service that will
// not open, a service without the measurement characteristic, and a characteristic without its
// descriptor.
void BleSensorBaseTest::missingPartsGiveErrorWithoutRetry_data()
{
    QTest::addColumn<QList<ble::GattCharacteristic>>("characteristics");
    QTest::addColumn<bool>("serviceOffered");
    QTest::addColumn<bool>("serviceOpens");
    QTest::addColumn<QStringList>("errors");

    const QBluetoothUuid hrm = ble::uuids::heartRateMeasurement;
    const QString noService =
        QStringLiteral("Device does not expose service {0000180d-0000-1000-8000-00805f9b34fb}.");
    QTest::newRow("service") << QList<ble::GattCharacteristic>{} << false << true << QStringList{noService};
    // Two errors are expected, in this order: the failed opening first, then the same message as
    // for a service that was not offered.
    QTest::newRow("service object") << QList<ble::GattCharacteristic>{FakePeripheral::notifying(hrm)} << true << false
                                    << QStringList{QStringLiteral("Failed to open service."), noService};
    QTest::newRow("characteristic")
        << QList<ble::GattCharacteristic>{FakePeripheral::notifying(QBluetoothUuid(quint16(0x2a38)))} << true << true
        << QStringList{QStringLiteral("Measurement characteristic {00002a37-0000-1000-8000-00805f9b34fb} missing.")};
    QTest::newRow("descriptor")
        << QList<ble::GattCharacteristic>{FakePeripheral::characteristic(hrm, QLowEnergyCharacteristic::Notify)}
        << true << true << QStringList{QStringLiteral("CCCD descriptor missing.")};
}

// A device that lacks a needed part would lack it on the next attempt too, so the sensor reports
// the error and stays connected instead of retrying. The shared fixture is not used, because the
// services must differ from row to row.
void BleSensorBaseTest::missingPartsGiveErrorWithoutRetry()
{
    QFETCH(QList<ble::GattCharacteristic>, characteristics);
    QFETCH(bool, serviceOffered);
    QFETCH(bool, serviceOpens);
    QFETCH(QStringList, errors);

    LogCapture log;
    ManualClock clock;
    sensor::SensorLogger frameLog(clock);
    FakeBluetooth radio(clock);
    FakePeripheral& device = radio.addPeripheral(QStringLiteral("Odd strap"), sensorAddress);
    // Another service is present in each row, so the device is never without services, even in the
    // row that leaves out the heart rate service.
    device.addService(QBluetoothUuid(quint16(0x180f)), {});
    if (serviceOffered)
        device.addService(ble::uuids::heartRateService, characteristics);
    if (!serviceOpens)
        device.refuseServiceObject(ble::uuids::heartRateService);

    // Declared after the radio, the frame log and the clock it holds on to, so it is destroyed
    // before them.
    BleHeartRateSensor sensor(nullptr, radio, frameLog, clock);
    QSignalSpy errorSpy(&sensor, &BleHeartRateSensor::error);
    QSignalSpy connectedSpy(&sensor, &BleHeartRateSensor::connected);
    sensor.connectToDevice(device.info());
    // Ten minutes is longer than both slow retry delays, so a retry scheduled by mistake would
    // show up in the attempt count.
    clock.advanceMs(10 * 60 * 1000);

    QStringList emitted;
    for (const QList<QVariant>& arguments : errorSpy)
        emitted << arguments.at(0).toString();
    QCOMPARE(emitted, errors);
    for (const QString& error : errors)
        QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-HR: ") + error));
    QCOMPARE(connectedSpy.count(), 0);
    // It keeps its link and does not try again until the device goes.
    QVERIFY(device.isConnected());
    QCOMPARE(device.connectAttempts(), 1);
    QVERIFY(device.writes().isEmpty());
    // Without the service it is as far as it will get: no longer connecting.
    const bool lacking = !serviceOffered || !serviceOpens;
    // True for the first two rows only. With the service open but a characteristic or descriptor
    // missing, the sensor has its service and this must stay false.
    QCOMPARE(sensor.lacksService(), lacking);
    QVERIFY(sensor.isConnectingOrConnected());

    // A new link looks again.
    device.dropLink();
    // The mark belongs to one link: it goes when the link drops and is set again only when the
    // next discovery comes to the same result.
    QVERIFY(!sensor.lacksService());
    clock.advanceMs(2000);
    QCOMPARE(device.connectAttempts(), 2);
    QCOMPARE(sensor.lacksService(), lacking);
}

// Either of the two services alone must be enough to raise the notice.
void BleSensorBaseTest::trainerControlNoticeComesOnce_data()
{
    QTest::addColumn<QBluetoothUuid>("trainerService");
    QTest::newRow("fitness machine") << ble::uuids::fitnessMachineService;
    QTest::newRow("FE-C over Bluetooth") << ble::uuids::tacxFecService();
}

// The notice is given once in the sensor's life with this device, not once per link.
void BleSensorBaseTest::trainerControlNoticeComesOnce()
{
    QFETCH(QBluetoothUuid, trainerService);

    LogCapture log;
    Fixture f(QStringLiteral("KICKR"));
    f.device.addService(trainerService, {});
    QSignalSpy noticeSpy(&f.sensor, &BleHeartRateSensor::trainerControlServiceSeen);
    QVERIFY(!f.sensor.hasSeenTrainerControl());

    QVERIFY(f.linkUp());
    QCOMPARE(noticeSpy.count(), 1);
    QVERIFY(f.sensor.hasSeenTrainerControl());
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-HR: KICKR also offers trainer control (%1)").arg(trainerService.toString())));

    // Links twice more, first through the automatic reconnect and then through a fresh
    // connectToDevice, since either path could wrongly clear the mark.
    f.device.dropLink();
    f.clock.advanceMs(2000);
    QVERIFY(f.sensor.isLinkUp());
    f.sensor.connectToDevice(f.device.info());
    f.clock.fireDueTimers();
    QVERIFY(f.sensor.isLinkUp());
    QCOMPARE(noticeSpy.count(), 1);
    QCOMPARE(log.count(QtInfoMsg, category, QStringLiteral("also offers trainer control")), 1);
}

// A rescue is taken up, and answered with true, only while the sensor waits between attempts. The
// controller count shows whether a call really started a connect.
void BleSensorBaseTest::tryRescueAnswers()
{
    Fixture f;
    const QBluetoothDeviceInfo info = f.device.info();

    // Inactive.
    QVERIFY(!f.sensor.tryRescue(info));
    QCOMPARE(f.radio.controllerCount(), 0);

    // Streaming.
    QVERIFY(f.linkUp());
    QVERIFY(!f.sensor.tryRescue(info));
    QCOMPARE(f.radio.controllerCount(), 1);

    // Waiting to reconnect: it connects at once, without touching the count.
    f.device.ignoreConnections();
    f.device.dropLink();
    QVERIFY(!f.sensor.isConnectingOrConnected());
    f.device.acceptConnections();
    QVERIFY(f.sensor.tryRescue(info));
    QCOMPARE(f.radio.controllerCount(), 2);
    f.clock.fireDueTimers();
    QVERIFY(f.sensor.isLinkUp());
    // The reconnect timer of the lost link was stopped.
    f.clock.advanceMs(2000);
    // The lost link had a retry due after 2000 ms. If the rescue had left that timer running, a
    // third controller would appear here.
    QCOMPARE(f.radio.controllerCount(), 2);

    // Inactive again.
    f.sensor.disconnectFromDevice();
    QVERIFY(!f.sensor.tryRescue(info));
    QCOMPARE(f.radio.controllerCount(), 2);
}

// While an attempt is running, a rescue is answered with false, yet the device info it brings is
// kept. The attempt in progress goes on with its old data, and the next one uses the new.
void BleSensorBaseTest::tryRescueWhileConnectingKeepsTheDevice()
{
    LogCapture log;
    Fixture f(QStringLiteral("Strap"));
    f.device.ignoreConnections();
    f.sensor.connectToDevice(f.device.info());

    // The rescue scan saw it under a new name: the next attempt uses that.
    QBluetoothDeviceInfo rescued = FakeBluetooth::lowEnergyDevice(QStringLiteral("Strap 2"), sensorAddress);
    QVERIFY(!f.sensor.tryRescue(rescued));
    QCOMPARE(f.radio.controllerCount(), 1);
    QCOMPARE(f.sensor.device().name(), QStringLiteral("Strap 2"));

    f.failOneAttempt(2000);
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-HR: connecting (attempt 1) name=Strap 2")));
}

// The sensor is waiting between attempts, a state in which a rescue would normally be accepted. It
// is the verdict that makes the answer false here.
void BleSensorBaseTest::tryRescueRefusesNotRespondingSensor()
{
    Fixture f;
    f.device.ignoreConnections();
    f.sensor.connectToDevice(f.device.info());
    for (int delay : {2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000, 30000, 30000})
        f.failOneAttempt(delay);
    f.clock.advanceMs(BleLink::connectTimeoutMs);
    QVERIFY(f.sensor.isNotResponding());
    QVERIFY(!f.sensor.isConnectingOrConnected());

    const int made = f.radio.controllerCount();
    QVERIFY(!f.sensor.tryRescue(f.device.info()));
    QCOMPARE(f.radio.controllerCount(), made);
}

// A disconnect asked for by the caller emits neither disconnected nor error, and no retry follows
// it.
void BleSensorBaseTest::disconnectFromDeviceIsSilent()
{
    Fixture f;
    QVERIFY(f.linkUp());
    FakeGattController* controller = f.radio.lastController();

    f.sensor.disconnectFromDevice();
    QCOMPARE(f.disconnectedSpy.count(), 0);
    QCOMPARE(f.errorSpy.count(), 0);
    QCOMPARE(controller->disconnectRequests(), 1);
    QVERIFY(!f.device.isConnected());
    QVERIFY(!f.sensor.isConnectingOrConnected());
    QVERIFY(!f.sensor.isLinkUp());

    // Long enough for a normal or a slow retry to have fired, had one been left scheduled.
    f.clock.advanceMs(10 * 60 * 1000);
    QCOMPARE(f.device.connectAttempts(), 1);
}

// A listener may call connectToDevice from inside the disconnected signal. The sensor must
// therefore finish its own handling of the loss in such a way that nothing after the signal undoes
// the new attempt.
void BleSensorBaseTest::listenerMayReconnectFromDisconnected()
{
    Fixture f;
    QVERIFY(f.linkUp());
    connect(&f.sensor, &BleHeartRateSensor::disconnected, this, [&f] { f.sensor.connectToDevice(f.device.info()); });

    f.device.dropLink();
    // The second controller exists as soon as dropLink returns, so the listener ran during the
    // drop and no delay was involved.
    QCOMPARE(f.radio.controllerCount(), 2);
    f.clock.fireDueTimers();
    QVERIFY(f.sensor.isLinkUp());
    // The listener's fresh attempt was kept, not torn down and rescheduled.
    f.clock.advanceMs(60000);
    QCOMPARE(f.radio.controllerCount(), 2);
}

// Runs the tests with a QCoreApplication and so needs no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(BleSensorBaseTest)
#include "tst_blesensorbase.moc"
