/*
 * Runs the service prober against a fake radio and a manual clock, and checks that a probe ends in
 * one probed or failed signal unless a newer probe replaces it. A test sets up how a fake device
 * answers, calls probe() and then moves the clock, since connecting, discovery and the time-out
 * all run on it. The spies hold the device as first argument and the service list or failure
 * reason as second. Several tests also check that the connection is given up: the controller must
 * be told to disconnect and then be deleted.
 */
#include "sensors/ble/bleserviceprober.h"
#include "sensors/ble/gattuuids.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace velorin;
using namespace velorin::test;
using ble::BleServiceProber;

namespace {

const QString category = QStringLiteral("velorinox.ble");
const QBluetoothUuid battery(quint16(0x180f));

// Members are built in this order and destroyed in reverse. The clock must come first because the
// radio and the prober refer to it, and the spies come last because they attach to the prober.
struct ProberFixture {
    ManualClock clock;
    FakeBluetooth radio{clock};
    BleServiceProber prober{nullptr, radio, clock};
    QSignalSpy probed{&prober, &BleServiceProber::probed};
    QSignalSpy failed{&prober, &BleServiceProber::failed};

    FakePeripheral& addDevice(const QString& name, const QString& address)
    {
        return radio.addPeripheral(name, address);
    }

    // Every controller the prober made was told to disconnect and is gone once
    // deferred deletes have run.
    bool everyControllerReleased() const
    {
        // The tests run no event loop of their own, so deferred deletes stay queued until they are
        // sent here. The list is read afterwards, when a deleted controller shows up as a null
        // entry.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<FakeGattController*> controllers = radio.controllers();
        return std::all_of(controllers.cbegin(), controllers.cend(), [](FakeGattController* c) { return !c; });
    }
};

} // namespace

class BleServiceProberTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheServices();
    void deviceWithoutServicesGivesAnEmptyList();
    void timeOutCountsFromTheStartOfTheProbe();
    void unreachableDeviceFails_data();
    void unreachableDeviceFails();
    void secondProbeDropsTheFirstSilently();
    void receiverMayProbeAgainFromItsSlot();
    void errorAfterTheProbeIsNotReported();
};

void BleServiceProberTest::listsTheServices()
{
    LogCapture log;
    ProberFixture f;
    FakePeripheral& device = f.addDevice(QStringLiteral("KICKR"), QStringLiteral("C0:FF:EE:00:00:10"));
    device.addService(ble::uuids::fitnessMachineService, {}).addService(battery, {});
    f.prober.probe(device.info());
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-probe: connecting to KICKR (C0:FF:EE:00:00:10)")));
    // probe() only starts the connection. Connecting and discovery have no delay set here, so
    // firing the due timers carries the probe to its end without moving time.
    f.clock.fireDueTimers();

    QCOMPARE(f.probed.count(), 1);
    QCOMPARE(f.failed.count(), 0);
    // QBluetoothDeviceInfo travels through the signal as a QVariant, so the address is compared to
    // show that the result belongs to the probed device.
    QCOMPARE(f.probed.at(0).at(0).value<QBluetoothDeviceInfo>().address(), device.info().address());
    QCOMPARE(f.probed.at(0).at(1).value<QList<QBluetoothUuid>>(),
             (QList<QBluetoothUuid>{ble::uuids::fitnessMachineService, battery}));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-probe: connected, discovering services")));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-probe: discovered services for KICKR = [ "
                                        "{00001826-0000-1000-8000-00805f9b34fb},{0000180f-0000-1000-8000-00805f9b34fb} ]")));
    // A successful probe also has to hang up by itself, exactly once, so that the device is free
    // for another connection.
    QCOMPARE(f.radio.controllers().at(0)->disconnectRequests(), 1);
    QVERIFY(!device.isConnected());
    QVERIFY(f.everyControllerReleased());

    // Twice the time-out passes to show that the finished probe's timer reports nothing more.
    f.clock.advanceMs(BleServiceProber::probeTimeoutMs * 2);
    QCOMPARE(f.probed.count() + f.failed.count(), 1);
}

void BleServiceProberTest::deviceWithoutServicesGivesAnEmptyList()
{
    ProberFixture f;
    FakePeripheral& device = f.addDevice(QStringLiteral("Bare"), QStringLiteral("C0:FF:EE:00:00:11"));
    f.prober.probe(device.info());
    f.clock.fireDueTimers();

    QCOMPARE(f.probed.count(), 1);
    // Finding no services is a result, not an error: probed is sent with an empty list.
    QVERIFY(f.probed.at(0).at(1).value<QList<QBluetoothUuid>>().isEmpty());
}

void BleServiceProberTest::timeOutCountsFromTheStartOfTheProbe()
{
    LogCapture log;
    ProberFixture f;
    FakePeripheral& device = f.addDevice(QStringLiteral("Slow"), QStringLiteral("C0:FF:EE:00:00:12"));
    device.addService(battery, {});
    // Each step alone fits into the 6000 ms limit, but together they need 7000 ms. If the limit
    // started again on connecting, the probe would succeed and this test would fail.
    device.acceptConnections(5000);
    device.setServiceDiscoveryDelay(2000);
    f.prober.probe(device.info());

    f.clock.advanceMs(5999);
    // One millisecond before the limit the device is connected and discovery is still running, so
    // the time-out has to end a live connection.
    QVERIFY(device.isConnected());
    QCOMPARE(f.failed.count(), 0);
    f.clock.advanceMs(1);
    QCOMPARE(f.failed.count(), 1);
    QCOMPARE(f.failed.at(0).at(1).toString(), QStringLiteral("probe timeout"));
    QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-probe: timed out after 6000 ms for Slow")));
    QVERIFY(!device.isConnected());

    // This passes the 7000 ms mark where discovery would have finished. Neither a late result nor
    // a second failure may follow.
    f.clock.advanceMs(10000);
    QCOMPARE(f.probed.count(), 0);
    QCOMPARE(f.failed.count(), 1);
    QVERIFY(f.everyControllerReleased());
}

// Qt Test runs unreachableDeviceFails() once per row added here. A refusal is reported after its
// own 800 ms, while a device that never answers is reported only at the 6000 ms time-out.
void BleServiceProberTest::unreachableDeviceFails_data()
{
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("afterMs");
    QTest::newRow("refuses") << true << QStringLiteral("Remote device not found") << 800;
    QTest::newRow("never answers") << false << QStringLiteral("probe timeout") << 6000;
}

void BleServiceProberTest::unreachableDeviceFails()
{
    QFETCH(bool, refuses);
    QFETCH(QString, reason);
    QFETCH(int, afterMs);

    LogCapture log;
    ProberFixture f;
    FakePeripheral& device = f.addDevice(QStringLiteral("Gone"), QStringLiteral("C0:FF:EE:00:00:13"));
    // In the refusing row the reason is the error text the fake device gives, and the prober must
    // pass it on unchanged. In the other row it is the prober's own time-out text.
    if (refuses)
        device.failConnections(QLowEnergyController::UnknownRemoteDeviceError, reason, afterMs);
    else
        device.ignoreConnections();
    f.prober.probe(device.info());

    // Checking one millisecond before and then exactly at the expected time catches a failure that
    // comes early as well as one that comes late.
    f.clock.advanceMs(afterMs - 1);
    QCOMPARE(f.failed.count(), 0);
    f.clock.advanceMs(1);
    QCOMPARE(f.failed.count(), 1);
    QCOMPARE(f.failed.at(0).at(0).value<QBluetoothDeviceInfo>().name(), QStringLiteral("Gone"));
    QCOMPARE(f.failed.at(0).at(1).toString(), reason);
    if (refuses) {
        QVERIFY(log.contains(QtWarningMsg, category,
                             QStringLiteral("BLE-probe: controller error UnknownRemoteDeviceError ( Remote device not "
                                            "found )")));
    }
    // Told to disconnect even though it never connected.
    QCOMPARE(f.radio.controllers().at(0)->disconnectRequests(), 1);
    QVERIFY(f.everyControllerReleased());
    // For the refusing row this goes well past 6000 ms, so it also shows that the error stopped
    // the time-out and the failure is not reported twice.
    f.clock.advanceMs(10000);
    QCOMPARE(f.failed.count(), 1);
    QCOMPARE(f.probed.count(), 0);
}

void BleServiceProberTest::secondProbeDropsTheFirstSilently()
{
    ProberFixture f;
    FakePeripheral& first = f.addDevice(QStringLiteral("First"), QStringLiteral("C0:FF:EE:00:00:14"));
    first.acceptConnections(3000);
    FakePeripheral& second = f.addDevice(QStringLiteral("Second"), QStringLiteral("C0:FF:EE:00:00:15"));
    second.addService(battery, {});
    // Counted from the start of the test, the second device connects at 1000 + 5500 = 6500 ms.
    // That is after the first probe's limit of 6000 ms, so a time-out left over from the first
    // probe would show up as a failure.
    second.acceptConnections(5500);

    f.prober.probe(first.info());
    f.clock.advanceMs(1000);
    f.prober.probe(second.info());
    // The replaced probe is told to disconnect at once, although its device would not have
    // accepted before 3000 ms.
    QCOMPARE(f.radio.controllers().at(0)->disconnectRequests(), 1);

    // The second probe's time-out counts from its own start.
    f.clock.advanceMs(5999);
    QCOMPARE(f.probed.count(), 1);
    QCOMPARE(f.failed.count(), 0);
    QCOMPARE(f.probed.at(0).at(0).value<QBluetoothDeviceInfo>().name(), QStringLiteral("Second"));
    // Long enough for anything left of either probe to fire. The first device must not end up
    // connected, and no signal may report that its probe was dropped.
    f.clock.advanceMs(60000);
    QCOMPARE(f.probed.count(), 1);
    QCOMPARE(f.failed.count(), 0);
    QVERIFY(!first.isConnected());
    QVERIFY(f.everyControllerReleased());
}

void BleServiceProberTest::receiverMayProbeAgainFromItsSlot()
{
    ProberFixture f;
    FakePeripheral& refusing = f.addDevice(QStringLiteral("Refusing"), QStringLiteral("C0:FF:EE:00:00:16"));
    refusing.failConnections(QLowEnergyController::ConnectionError, QStringLiteral("Connection refused"));
    FakePeripheral& willing = f.addDevice(QStringLiteral("Willing"), QStringLiteral("C0:FF:EE:00:00:17"));
    // The new probe starts while failed is still being emitted. The prober must therefore be done
    // with the old probe before it emits, or its clean-up would hit the new one. The captured
    // references stay valid because the prober, and with it the connection, ends with this
    // function.
    connect(&f.prober, &BleServiceProber::failed, this,
            [&f, &willing](const QBluetoothDeviceInfo&, const QString&) { f.prober.probe(willing.info()); });

    f.prober.probe(refusing.info());
    // One call covers both probes: the refusal starts the second one, whose timers are due at once
    // and fire in the same run.
    f.clock.fireDueTimers();
    QCOMPARE(f.failed.count(), 1);
    QCOMPARE(f.probed.count(), 1);
    QCOMPARE(f.probed.at(0).at(0).value<QBluetoothDeviceInfo>().name(), QStringLiteral("Willing"));
}

void BleServiceProberTest::errorAfterTheProbeIsNotReported()
{
    ProberFixture f;
    FakePeripheral& device = f.addDevice(QStringLiteral("Done"), QStringLiteral("C0:FF:EE:00:00:18"));
    f.prober.probe(device.info());
    f.clock.fireDueTimers();
    QCOMPARE(f.probed.count(), 1);

    // The controller still exists because its deferred delete has not run. Calling
    // everyControllerReleased() first would delete it and leave nothing to raise the error on.
    FakeGattController* controller = f.radio.controllers().at(0);
    QVERIFY(controller);
    // An error that arrives after the result must not turn a finished probe into a failed one.
    controller->raiseError(QLowEnergyController::RemoteHostClosedError, QStringLiteral("Remote host closed"));
    QCOMPARE(f.failed.count(), 0);
}

QTEST_GUILESS_MAIN(BleServiceProberTest)
#include "tst_bleserviceprober.moc"
