/*
 * Checks the link behaviour that the fitness machine and FE-C trainers have in common: retrying,
 * rescue, loss of the adapter and slow discovery. Each check is a function template over the
 * trainer type, run on a fixture whose device offers just enough for that trainer. Every test slot
 * reads the row's tag and picks the matching instantiation. Time moves only through the fixture's
 * clock, so waits of minutes take no real time and the delays can be checked exactly.
 */
#include "sensors/ble/blefitnessmachinesensor.h"
#include "sensors/ble/blelink.h"
#include "sensors/ble/bletacxfecsensor.h"
#include "tests/sensors/ble/blefixture.h"
#include "tests/support/logcapture.h"

#include <QTest>

using namespace velorin;
using namespace velorin::test;
using ble::BleFitnessMachineSensor;
using ble::BleLink;
using ble::BleTacxFecSensor;
namespace uuids = velorin::ble::uuids;

namespace {

const QString category = QStringLiteral("velorinox.ble");

// A trainer whose device offers what the trainer needs to become ready.
template <typename Trainer>
struct Fixture : BleTrainerFixture<Trainer> {
    // Members of the base are reached through this-> because the base depends on the template
    // parameter. The FE-C device has a single writable characteristic and nothing that notifies,
    // which is enough to become ready.
    Fixture()
    {
        if constexpr (std::is_same_v<Trainer, BleFitnessMachineSensor>) {
            this->device.addService(uuids::fitnessMachineService, {FakePeripheral::notifying(uuids::indoorBikeData)});
        } else {
            this->device.addService(uuids::tacxFecService(),
                                    {FakePeripheral::characteristic(uuids::tacxFec2Characteristic(),
                                                                    QLowEnergyCharacteristic::Write)});
        }
    }
};

// QVERIFY and QCOMPARE leave only the function they stand in, so a failure here returns to the
// slot. Each slot makes the call its last step, so nothing runs on after a failed check.
template <typename Trainer>
void checkBackOffNeverGivesUp(const QString& tag)
{
    LogCapture log;
    Fixture<Trainer> f;
    // Attempts get no answer, so each one ends by timing out.
    f.device.ignoreConnections();
    f.trainer.connectToDevice(f.device.info());

    // Beyond the attempt limit of the other sensors: a trainer is retried for ever.
    const QList<int> delays{2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000};
    for (int delay : delays)
        f.failOneAttempt(delay);
    QCOMPARE(reconnectDelays(log, tag), delays);
    QVERIFY(log.contains(QtInfoMsg, category, QStringLiteral("BLE-%1: auto-reconnect attempt 1 in 2000 ms").arg(tag)));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-%1: connecting (attempt 1) name=").arg(tag)));
    QCOMPARE(log.count(QtWarningMsg, category,
                       QStringLiteral("BLE-%1: connect timed out after 12000 ms \u2014 aborting and retrying").arg(tag)),
             delays.size());
    // The first attempt plus one after each of the 13 delays makes 14. The last is still open, so
    // there are only 13 time-outs in the log.
    QCOMPARE(f.device.connectAttempts(), delays.size() + 1);
    QVERIFY(!log.contains(QtWarningMsg, category, QStringLiteral("not responding")));
    // No link was ever up, so its loss is never reported, however many attempts fail.
    QCOMPARE(f.disconnectedSpy.count(), 0);

    // The trainer turns up: the next attempt links, and a link of 10 s or more starts
    // the back-off over.
    f.device.acceptConnections();
    // Long enough for the open attempt to time out, the 30 s delay to pass and the following
    // attempt to link.
    f.clock.advanceMs(BleLink::connectTimeoutMs + 30000);
    QVERIFY(f.trainer.isLinkUp());
    QCOMPARE(f.connectedSpy.count(), 1);
    f.clock.advanceMs(BleLink::healthyLinkMs);
    f.device.dropLink();
    QCOMPARE(f.disconnectedSpy.count(), 1);
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-%1: auto-reconnect attempt 1 in 2000 ms (link lasted 10000 ms)").arg(tag)));
}

template <typename Trainer>
void checkTryRescue()
{
    Fixture<Trainer> f;
    // Not meant to be connected: nothing to rescue.
    QVERIFY(!f.trainer.tryRescue(f.device.info()));
    QCOMPARE(f.device.connectAttempts(), 0);

    // While an attempt is under way the device is kept for the next one.
    f.device.ignoreConnections();
    f.trainer.connectToDevice(f.device.info());
    QVERIFY(!f.trainer.tryRescue(f.device.info()));
    QCOMPARE(f.device.connectAttempts(), 1);

    // Waiting to reconnect: the rescue connects at once instead of after the back-off.
    f.clock.advanceMs(BleLink::connectTimeoutMs);
    QVERIFY(!f.trainer.isConnectingOrConnected());
    f.device.acceptConnections();
    QVERIFY(f.trainer.tryRescue(f.device.info()));
    // The second attempt is counted before the clock has moved, so it came from the rescue and not
    // from the back-off timer.
    QCOMPARE(f.device.connectAttempts(), 2);
    f.clock.fireDueTimers();
    QVERIFY(f.trainer.isLinkUp());

    // A ready link needs no rescue.
    QVERIFY(!f.trainer.tryRescue(f.device.info()));
    QCOMPARE(f.device.connectAttempts(), 2);
}

template <typename Trainer>
void checkAdapterLossAndSilentDisconnect(const QString& tag)
{
    LogCapture log;
    Fixture<Trainer> f;
    QVERIFY(f.linkUp());

    f.radio.removeAdapter();
    QCOMPARE(f.errorSpy.count(), 1);
    QCOMPARE(f.disconnectedSpy.count(), 1);
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-%1: Bluetooth adapter lost -- dropping the link, will reconnect").arg(tag)));
    // No time passes between removal and return, so the adapter is back before the first reconnect
    // attempt falls due.
    f.radio.restoreAdapter();
    f.clock.advanceMs(BleLink::firstBackoffMs);
    QVERIFY(f.trainer.isLinkUp());

    f.trainer.disconnectFromDevice();
    // A minute covers the longest delay of the back-off, so a reconnection still pending would
    // have shown by now.
    f.clock.advanceMs(60000);
    QCOMPARE(f.disconnectedSpy.count(), 1);
    QVERIFY(!f.device.isConnected());
    QVERIFY(!f.trainer.isConnectingOrConnected());
}

template <typename Trainer>
void checkSlowDiscoveryIsNotCut()
{
    Fixture<Trainer> f;
    f.device.setServiceDiscoveryDelay(BleLink::connectTimeoutMs * 2);
    f.trainer.connectToDevice(f.device.info());
    f.clock.advanceMs(BleLink::connectTimeoutMs * 2);
    QVERIFY(f.trainer.isLinkUp());
    QCOMPARE(f.device.connectAttempts(), 1);
}

} // namespace

// Each data slot hands over to trainers(), so every test runs once for each kind of trainer.
class BleTrainerLinkTest : public QObject {
    Q_OBJECT

private slots:
    void backOffNeverGivesUp_data() { trainers(); }
    void backOffNeverGivesUp();
    void tryRescueAnswers_data() { trainers(); }
    void tryRescueAnswers();
    void adapterLossAndSilentDisconnect_data() { trainers(); }
    void adapterLossAndSilentDisconnect();
    void slowDiscoveryIsNotCutByTheConnectTimeOut_data() { trainers(); }
    void slowDiscoveryIsNotCutByTheConnectTimeOut();

private:
    // The tag selects the trainer type and is also the text after "BLE-" in the expected log
    // lines, so it must match what the sensor logs.
    static void trainers()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("fitness machine") << QStringLiteral("FTMS");
        QTest::newRow("FE-C over Bluetooth") << QStringLiteral("Tacx-FEC");
    }
    // QFETCH reads the current data row, so this works only when called from a running test that
    // has the tag column.
    static bool isFitnessMachine()
    {
        QFETCH(QString, tag);
        return tag == QLatin1String("FTMS");
    }
};

void BleTrainerLinkTest::backOffNeverGivesUp()
{
    QFETCH(QString, tag);
    if (isFitnessMachine())
        checkBackOffNeverGivesUp<BleFitnessMachineSensor>(tag);
    else
        checkBackOffNeverGivesUp<BleTacxFecSensor>(tag);
}

void BleTrainerLinkTest::tryRescueAnswers()
{
    if (isFitnessMachine())
        checkTryRescue<BleFitnessMachineSensor>();
    else
        checkTryRescue<BleTacxFecSensor>();
}

void BleTrainerLinkTest::adapterLossAndSilentDisconnect()
{
    QFETCH(QString, tag);
    if (isFitnessMachine())
        checkAdapterLossAndSilentDisconnect<BleFitnessMachineSensor>(tag);
    else
        checkAdapterLossAndSilentDisconnect<BleTacxFecSensor>(tag);
}

void BleTrainerLinkTest::slowDiscoveryIsNotCutByTheConnectTimeOut()
{
    if (isFitnessMachine())
        checkSlowDiscoveryIsNotCut<BleFitnessMachineSensor>();
    else
        checkSlowDiscoveryIsNotCut<BleTacxFecSensor>();
}

QTEST_GUILESS_MAIN(BleTrainerLinkTest)
#include "tst_bletrainerlink.moc"
