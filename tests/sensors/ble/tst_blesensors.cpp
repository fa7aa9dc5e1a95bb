/*
 * Feeds hand-built notification payloads to the heart rate, power and speed/cadence sensors and
 * checks the values they signal and the lines they log. A test builds a fixture around one sensor,
 * attaches its spies, brings the link up, then sends payloads and compares the spied values in
 * order. Crank and wheel rates come from the difference between two samples, so an expected value
 * depends on the sample before it. Event times count 1024 ticks to the second. Coasting limits are
 * reached by advancing the fixture's clock, not by waiting.
 */
#include "sensors/ble/blecyclingpowersensor.h"
#include "sensors/ble/blecyclingspeedcadencesensor.h"
#include "sensors/ble/bleheartratesensor.h"
#include "sensors/ble/blelink.h"
#include "tests/sensors/ble/blefixture.h"
#include "tests/support/logcapture.h"

#include <QTest>

using namespace velorin;
using namespace velorin::test;
using ble::BleCyclingPowerSensor;
using ble::BleCyclingSpeedCadenceSensor;
using ble::BleHeartRateSensor;

namespace {

const QString category = QStringLiteral("velorinox.ble");

// Flags with only bit 1 set, then the running crank count and the time of the last crank event, 16
// bits each.
QByteArray crankOnly(int revolutions, int eventTime)
{
    return QByteArray(1, char(0x02)) + littleEndian(revolutions, 2) + littleEndian(eventTime, 2);
}

// The wheel count has 32 bits where the crank count has 16. The event time is still 16 bits, so it
// wraps every 64 seconds.
QByteArray wheelOnly(quint32 revolutions, int eventTime)
{
    return QByteArray(1, char(0x01)) + littleEndian(revolutions, 4) + littleEndian(eventTime, 2);
}

} // namespace

class BleSensorsTest : public QObject {
    Q_OBJECT

private slots:
    void heartRateStrapReportsRateAndRrIntervals();
    void notificationsGoToTheFrameLog();
    void powerMeterReportsPowerBalanceAndCadence();
    void powerCrankCountersRollOver();
    void powerCadenceThatDoesNotFitIsDropped();
    void powerCoastsOnlyWhileNotificationsArrive();
    void firstSampleOfNewLinkIsOnlyStored();
    void speedSensorReportsWheelRpm();
    void cadenceSensorCoastsByItsTimer();
    void cadenceCoastTimerStopsWithANewAttempt();
};

void BleSensorsTest::heartRateStrapReportsRateAndRrIntervals()
{
    BleSensorFixture<BleHeartRateSensor> f;
    QSignalSpy rates(&f.sensor, &BleHeartRateSensor::heartRateUpdated);
    QSignalSpy intervals(&f.sensor, &BleHeartRateSensor::rrIntervalUpdated);
    QVERIFY(f.linkUp());

    // Flag 0x10 announces RR intervals after the rate byte 0x3c, which is 60. The intervals are
    // little-endian in 1/1024 s: 0x0400 is 1024 ticks or 1000 ms, 0x0200 is 512 ticks or 500 ms.
    QVERIFY(f.notify("103c00040002"));
    QVERIFY(f.notify("0048"));
    // Flag 0x01 promises a 16-bit rate but no bytes follow, so neither spy may gain an entry.
    QVERIFY(f.notify("01"));
    QCOMPARE(intsOf(rates), (QList<int>{60, 72}));
    QCOMPARE(intsOf(intervals), (QList<int>{1000, 500}));
}

void BleSensorsTest::notificationsGoToTheFrameLog()
{
    LogCapture log;
    // The strap also sends its sensor location, unasked.
    const QBluetoothUuid location(quint16(0x2a38));
    BleSensorFixture<BleHeartRateSensor> f(
        QStringLiteral("Strap"), {FakePeripheral::characteristic(location, QLowEnergyCharacteristic::Notify)});
    QSignalSpy rates(&f.sensor, &BleHeartRateSensor::heartRateUpdated);
    QVERIFY(f.linkUp());

    QCOMPARE(f.device.notify(location, QByteArray::fromHex("01"), FakePeripheral::Delivery::Unsolicited), 1);
    QVERIFY(f.notify("0048"));
    // An empty payload is still delivered and logged as [], but gives no heart rate.
    QCOMPARE(f.device.notify(f.sensor.measurementUuid(), QByteArray()), 1);
    QCOMPARE(intsOf(rates), QList<int>{72});

    const QString frames = f.frameLogText();
    QVERIFY2(frames.contains(QStringLiteral("BLE  IN   180D:2A38       [01]")), qPrintable(frames));
    QVERIFY2(frames.contains(QStringLiteral("BLE  IN   180D:2A37       [00 48]")), qPrintable(frames));
    QVERIFY2(frames.contains(QStringLiteral("BLE  IN   180D:2A37       []")), qPrintable(frames));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-HR: notify char={00002a37-0000-1000-8000-00805f9b34fb} payload=00 48")));
}

void BleSensorsTest::powerMeterReportsPowerBalanceAndCadence()
{
    BleSensorFixture<BleCyclingPowerSensor> f;
    QSignalSpy power(&f.sensor, &BleCyclingPowerSensor::powerWattsUpdated);
    QSignalSpy balance(&f.sensor, &BleCyclingPowerSensor::pedalBalanceUpdated);
    QSignalSpy cadence(&f.sensor, &BleCyclingPowerSensor::cadenceRpmUpdated);
    QVERIFY(f.linkUp());

    // Flags 0x0021 announce balance and crank data. Power 0x00fa is 250 W, and balance 0x65 is 101
    // half-percent steps, 50.5 %, reported as 51. The crank stands at 10 revolutions, tick 1024.
    QVERIFY(f.notify("2100fa0065" "0a00" "0004"));
    // Power is signed, so 0xffff is -1. Balance 0xc9 would be 100.5 %, which is out of range and
    // not reported. The crank part still counts: one revolution in 1024 ticks is 60 rpm.
    QVERIFY(f.notify("2100ffffc9" "0b00" "0008"));
    // Flags alone, with no room for the power field, must give no signal.
    QVERIFY(f.notify("0000"));
    QCOMPARE(intsOf(power), (QList<int>{250, -1}));
    QCOMPARE(intsOf(balance), QList<int>{51});
    // The first crank sample only sets the starting point.
    QCOMPARE(intsOf(cadence), QList<int>{60});
}

void BleSensorsTest::powerCrankCountersRollOver()
{
    BleSensorFixture<BleCyclingPowerSensor> f;
    QSignalSpy cadence(&f.sensor, &BleCyclingPowerSensor::cadenceRpmUpdated);
    QVERIFY(f.linkUp());

    // Differences are taken modulo 65536. From 65535 to 1 is 2 revolutions in 1024 ticks, 120 rpm.
    // Next comes 1 revolution in 62976 ticks, 61.5 s, which rounds to 1 rpm. Last, 65000 to 464
    // wraps to 1000 ticks, 61.44 rpm, reported as 61.
    QVERIFY(f.send(powerWithCrank(65535, 1000)));
    QVERIFY(f.send(powerWithCrank(1, 2024)));
    QVERIFY(f.send(powerWithCrank(2, 65000)));
    QVERIFY(f.send(powerWithCrank(3, 464)));
    QCOMPARE(intsOf(cadence), (QList<int>{120, 1, 61}));
}

void BleSensorsTest::powerCadenceThatDoesNotFitIsDropped()
{
    BleSensorFixture<BleCyclingPowerSensor> f;
    QSignalSpy power(&f.sensor, &BleCyclingPowerSensor::powerWattsUpdated);
    QSignalSpy cadence(&f.sensor, &BleCyclingPowerSensor::cadenceRpmUpdated);
    QVERIFY(f.linkUp());

    QVERIFY(f.send(powerWithCrank(0, 100)));
    // 65535 revolutions in one tick would be about 4 billion rpm, more than a 32-bit int holds.
    // Only the cadence is dropped; the power of the same notification is still reported.
    QVERIFY(f.send(powerWithCrank(65535, 101)));
    QCOMPARE(power.count(), 2);
    QCOMPARE(cadence.count(), 0);
    // The count goes out as its low 16 bits, 1. The dropped sample has become the new starting
    // point: 65535 to 1 is 2 revolutions in 1024 ticks, 120 rpm. Measured from the first sample it
    // would be 1 revolution in 1025 ticks, about 60.
    QVERIFY(f.send(powerWithCrank(65536 + 1, 1125)));
    QCOMPARE(intsOf(cadence), QList<int>{120});
}

void BleSensorsTest::powerCoastsOnlyWhileNotificationsArrive()
{
    LogCapture log;
    BleSensorFixture<BleCyclingPowerSensor> f;
    QSignalSpy cadence(&f.sensor, &BleCyclingPowerSensor::cadenceRpmUpdated);
    QVERIFY(f.linkUp());

    QVERIFY(f.send(powerWithCrank(10, 1024)));
    QVERIFY(f.send(powerWithCrank(11, 2048)));
    QCOMPARE(intsOf(cadence), QList<int>{60});

    // The meter repeats its last crank event while the rider coasts.
    for (int second = 1; second <= 8; ++second) {
        f.clock.advanceMs(1000);
        QVERIFY(f.send(powerWithCrank(11, 2048)));
    }
    // The repeats past the three-second limit must not add further zeros, so the list holds a
    // single 0 and the log a single line.
    QCOMPARE(intsOf(cadence), (QList<int>{60, 0}));
    QCOMPARE(log.count(QtInfoMsg, category, QStringLiteral("BLE-Power: crank unchanged for 3000 ms -> cadence 0 (coasting)")),
             1);

    // Turning again, then silence: no 0 without notifications.
    QVERIFY(f.send(powerWithCrank(12, 3072)));
    // A minute passes without a notification. This sensor judges coasting when a notification
    // arrives, unlike the speed/cadence sensor, which uses a timer.
    f.clock.advanceMs(60000);
    QCOMPARE(intsOf(cadence), (QList<int>{60, 0, 60}));

    // A new standstill gets its own verdict.
    for (int second = 1; second <= 4; ++second) {
        QVERIFY(f.send(powerWithCrank(12, 3072)));
        f.clock.advanceMs(1000);
    }
    QVERIFY(f.send(powerWithCrank(12, 3072)));
    // Checked only after the loop, so this pins down that the second standstill gives exactly one
    // more 0, not which repeat brings it.
    QCOMPARE(intsOf(cadence), (QList<int>{60, 0, 60, 0}));
}

void BleSensorsTest::firstSampleOfNewLinkIsOnlyStored()
{
    BleSensorFixture<BleCyclingPowerSensor> f;
    QSignalSpy cadence(&f.sensor, &BleCyclingPowerSensor::cadenceRpmUpdated);
    QVERIFY(f.linkUp());
    QVERIFY(f.send(powerWithCrank(10, 1024)));

    f.device.dropLink();
    f.clock.advanceMs(ble::BleLink::firstBackoffMs);
    QVERIFY(f.sensor.isLinkUp());
    // Against the sample from the old link this would be 30 revolutions in 7976 ticks, a false 231
    // rpm. The count and time of an earlier link must therefore not serve as the starting point.
    QVERIFY(f.send(powerWithCrank(40, 9000)));
    QCOMPARE(cadence.count(), 0);
    QVERIFY(f.send(powerWithCrank(41, 10024)));
    QCOMPARE(intsOf(cadence), QList<int>{60});
}

void BleSensorsTest::speedSensorReportsWheelRpm()
{
    BleSensorFixture<BleCyclingSpeedCadenceSensor> f;
    QSignalSpy wheel(&f.sensor, &BleCyclingSpeedCadenceSensor::wheelRpmUpdated);
    QSignalSpy cadence(&f.sensor, &BleCyclingSpeedCadenceSensor::cadenceRpmUpdated);
    QVERIFY(f.linkUp());

    QVERIFY(f.send(wheelOnly(0xffffffffu, 1024)));
    QVERIFY(f.send(wheelOnly(0, 2048)));          // rolls over: 1 revolution in 1 s
    QVERIFY(f.send(wheelOnly(0, 2048)));          // same event: nothing
    QVERIFY(f.send(wheelOnly(0, 3072)));          // time moved, wheel did not: 0
    // The sample gives no wheel rpm but is kept as the new starting point. The next one is
    // measured from it: 4 revolutions in 5121 - 3073 = 2048 ticks, 120 rpm.
    QVERIFY(f.send(wheelOnly(100000000, 3073)));  // a jump over one tick does not fit
    QVERIFY(f.send(wheelOnly(100000004, 5121)));  // 4 in 2 s
    // The flags promise a 4-byte count and a 2-byte time, 7 bytes in all with the flags, but only
    // 6 arrive.
    QVERIFY(f.notify("01" "0a000000" "00"));       // too short: ignored
    QCOMPARE(intsOf(wheel), (QList<int>{60, 0, 120}));
    QCOMPARE(cadence.count(), 0);
}

void BleSensorsTest::cadenceSensorCoastsByItsTimer()
{
    LogCapture log;
    BleSensorFixture<BleCyclingSpeedCadenceSensor> f;
    QSignalSpy cadence(&f.sensor, &BleCyclingSpeedCadenceSensor::cadenceRpmUpdated);
    QVERIFY(f.linkUp());

    QVERIFY(f.send(crankOnly(65535, 64000)));
    // The time argument is -512, whose low 16 bits are 65024, so 1024 ticks have passed since
    // 64000. The count wraps from 65535 to 1, which makes 2 revolutions in one second.
    QVERIFY(f.send(crankOnly(1, 64000 + 1024 - 65536)));
    QCOMPARE(intsOf(cadence), QList<int>{120});

    // The crank stops and the sensor goes quiet: one 0, three seconds after the last cadence.
    f.clock.advanceMs(2999);
    QCOMPARE(cadence.count(), 1);
    f.clock.advanceMs(1);
    QCOMPARE(intsOf(cadence), (QList<int>{120, 0}));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-CSC: no crank revolution for 3000 ms -> cadence 0 (coasting)")));
    // The timer fires once per standstill, so a long silence adds nothing.
    f.clock.advanceMs(60000);
    QCOMPARE(cadence.count(), 2);

    // A revolution in the same event time restarts the watch without a cadence.
    QVERIFY(f.send(crankOnly(2, 64000 + 1024 - 65536)));
    QCOMPARE(cadence.count(), 2);
    f.clock.advanceMs(3000);
    QCOMPARE(intsOf(cadence), (QList<int>{120, 0, 0}));

    // The event time moves without a revolution: 0 at once.
    QVERIFY(f.send(crankOnly(2, 2000)));
    QCOMPARE(intsOf(cadence), (QList<int>{120, 0, 0, 0}));
}

void BleSensorsTest::cadenceCoastTimerStopsWithANewAttempt()
{
    BleSensorFixture<BleCyclingSpeedCadenceSensor> f;
    QSignalSpy cadence(&f.sensor, &BleCyclingSpeedCadenceSensor::cadenceRpmUpdated);
    QVERIFY(f.linkUp());
    QVERIFY(f.send(crankOnly(10, 1024)));
    QVERIFY(f.send(crankOnly(11, 2048)));
    QCOMPARE(cadence.count(), 1);

    f.device.dropLink();
    f.clock.advanceMs(ble::BleLink::firstBackoffMs);
    QVERIFY(f.sensor.isLinkUp());
    // The new link receives no sample, so a 0 in these ten seconds could only come from the timer
    // started on the old link.
    f.clock.advanceMs(10000);
    QCOMPARE(intsOf(cadence), QList<int>{60});
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BleSensorsTest)
#include "tst_blesensors.moc"
