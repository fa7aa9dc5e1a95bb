/*
 * Drives BleTacxFecSensor against a scripted peripheral on a test clock, checking its control
 * writes, readings, log lines and signals. Fixture builds the device's services, and the signal
 * spies record what the trainer reports. A test brings the link up, asks for control, clears the
 * writes that this caused, then issues a command or moves the clock and compares the pages written
 * with the expected bytes. The order matters, because a page left over from taking control would
 * spoil later counts. The later tests drop the link or end the ride to show what the sensor
 * remembers and what it forgets.
 */
#include "sensors/ant/fecpages.h"
#include "sensors/ble/blelink.h"
#include "sensors/ble/bletacxfecsensor.h"
#include "tests/sensors/ble/blefixture.h"
#include "tests/support/logcapture.h"

#include <QTest>

using namespace velorin;
using namespace velorin::test;
using ble::BleTacxFecSensor;
namespace uuids = velorin::ble::uuids;

namespace {

const QString category = QStringLiteral("velorinox.ble");

using Properties = QLowEnergyCharacteristic::PropertyTypes;
// Typed as the flag set rather than the bare enum value, because a QTest row must stream exactly
// the type its column was declared with.
constexpr Properties writable = QLowEnergyCharacteristic::Write;
constexpr Properties notifies = QLowEnergyCharacteristic::Notify;

// The FE-C characteristic as a trainer offers it; none when it has no properties.
QList<ble::GattCharacteristic> fecCharacteristic(const QBluetoothUuid& uuid, Properties properties)
{
    // An empty list adds nothing when the two characteristics are joined, so the service is
    // offered without this one.
    if (properties == Properties())
        return {};
    // The configuration descriptor is present whatever the properties are, so the sensor's choice
    // in these tests depends on the properties alone.
    return {FakePeripheral::characteristic(uuid, properties, {uuids::clientCharacteristicConfiguration})};
}

// The base is constructed before these members, so trainer already exists when the spies attach to
// it. They also go away before it does.
struct Fixture : BleTrainerFixture<BleTacxFecSensor> {
    QSignalSpy powerSpy{&trainer, &BleTacxFecSensor::instantaneousPowerUpdated};
    QSignalSpy cadenceSpy{&trainer, &BleTacxFecSensor::cadenceRpmUpdated};

    // The usual trainer: fec2 takes commands, fec3 notifies, and a Cycling Power service.
    explicit Fixture(Properties fec2 = writable, Properties fec3 = notifies, bool cyclingPower = true)
    {
        // Both characteristics sit in one service, fec2 ahead of fec3. With Properties() for
        // either, the service is still there but holds only the other.
        device.addService(uuids::tacxFecService(),
                          fecCharacteristic(uuids::tacxFec2Characteristic(), fec2)
                              + fecCharacteristic(uuids::tacxFec3Characteristic(), fec3));
        if (cyclingPower)
            device.addService(uuids::cyclingPowerService, {FakePeripheral::notifying(uuids::cyclingPowerMeasurement)});
    }

    // The pages written so far, unwrapped, whichever characteristic took them.
    QList<QByteArray> pages() const
    {
        // A message is 13 bytes: four of header, the eight of the page, and a checksum. For a4 09
        // 4f 00 31 ff ff ff ff ff 20 03 0f, mid(4, 8) leaves 31 ff ff ff ff ff 20 03. Asking the
        // trainer for its write characteristic lets this work when fec3 takes the commands.
        QList<QByteArray> written;
        for (const QByteArray& message : writesTo(trainer.writeCharacteristicUuid()))
            written.append(message.mid(4, 8));
        return written;
    }

    // True only when notify answers exactly 1, so a measurement sent without its subscription in
    // place fails the calling test instead of passing unseen.
    bool power(const char* payload)
    {
        return device.notify(uuids::cyclingPowerMeasurement, hex(payload)) == 1;
    }

    // Brings a fresh fixture to the state most command tests start from: link up, control held, no
    // writes and no grants on record. A later grantedSpy count therefore covers regained control
    // only. The result must be checked, since a failed link returns early with control never
    // requested.
    [[nodiscard]] bool controlled()
    {
        if (!linkUp())
            return false;
        trainer.requestControl();
        clock.fireDueTimers();
        device.clearWrites();
        grantedSpy.clear();
        return trainer.isControlActive();
    }
};

// Expected page for a grade when the sensor uses the default rolling resistance. With a grade of 0
// it is also the page expected when no command was given, and after stop().
QByteArray trackPage(double grade)
{
    return ant::buildTrackResistancePage(grade, model::defaultCrr());
}

} // namespace

// Qt Test runs the private slots in order, and a slot ending in _data fills the rows for the slot
// it is named after. Each test builds its own Fixture, once per row, so no link, clock or spy
// state passes from one to the next.
class BleTacxFecSensorTest : public QObject {
    Q_OBJECT

private slots:
    void chooseWriteAndNotifyCharacteristics_data();
    void chooseWriteAndNotifyCharacteristics();
    void missingFecServiceIsAnError();
    void trainerWithoutCyclingPowerIsReady();
    void powerAndCadence_data();
    void powerAndCadence();
    void coastingGivesCadenceZeroOnce();
    void newLinkStartsTheCrankAfresh();
    void notificationsGoToTheFrameLog();
    void takingControlSendsWeightsWindAndCommand_data();
    void takingControlSendsWeightsWindAndCommand();
    void targetPowerMessageIsRepeatedEverySecond();
    void commandsBeforeControlAreKept();
    void requestBeforeReadyTakesControlWhenReady();
    void controlIsTakenAgainAfterReconnection();
    void roadSurfaceOnlyUnderControl();
    void stopFlattensAndEndsTheRepeat();
    void stopWhileTheLinkIsDownLeavesNoTargetForItsReturn();
    void controlIsTakenForTheRideOnly_data();
    void controlIsTakenForTheRideOnly();
    void refusalStreakRaisesAndNextAcceptanceClears();
    void weightsGivenBeforeReadyGoFirst();
};

// Rows pair the properties of fec2 and fec3 with the characteristic expected for each role. The
// names of the two do not fix their roles: the properties do, and the order counts only when both
// would serve.
void BleTacxFecSensorTest::chooseWriteAndNotifyCharacteristics_data()
{
    QTest::addColumn<Properties>("fec2");
    QTest::addColumn<Properties>("fec3");
    QTest::addColumn<QString>("write"); // empty: none
    QTest::addColumn<QString>("notify");
    QTest::addColumn<int>("mode");

    const QString fec2 = uuids::tacxFec2Characteristic().toString();
    const QString fec3 = uuids::tacxFec3Characteristic().toString();
    // Held as int because the mode column is int, and the recorded write mode is cast to int
    // before it is compared.
    const int withResponse = QLowEnergyService::WriteWithResponse;
    const int withoutResponse = QLowEnergyService::WriteWithoutResponse;
    QTest::newRow("fec2 writes, fec3 notifies") << writable << notifies << fec2 << fec3 << withResponse;
    QTest::newRow("fec2 notifies, fec3 writes") << notifies << writable << fec3 << fec2 << withResponse;
    // With both able to do both, the roles are still split: fec2 is taken for writing and fec3 for
    // notifications.
    QTest::newRow("both do both") << (writable | notifies) << (writable | notifies) << fec2 << fec3 << withResponse;
    QTest::newRow("write without response, indicate")
        << Properties(QLowEnergyCharacteristic::WriteNoResponse) << Properties(QLowEnergyCharacteristic::Indicate)
        << fec2 << fec3 << withoutResponse;
    // With fec2 absent, one characteristic has to fill both roles.
    QTest::newRow("fec3 alone writes and notifies") << Properties() << (writable | notifies) << fec3 << fec3
                                                    << withResponse;
    // Having nothing to subscribe to does not block control. The trainer still becomes ready, and
    // only the command status is lost, which the log warns of.
    QTest::newRow("nothing notifies") << writable << Properties(QLowEnergyCharacteristic::Read) << fec2 << QString()
                                      << withResponse;
    // The mode of this row is never compared, since the test returns early when no write
    // characteristic is expected.
    QTest::newRow("nothing writable") << notifies << Properties(QLowEnergyCharacteristic::Read) << QString() << fec2
                                      << 0;
}

void BleTacxFecSensorTest::chooseWriteAndNotifyCharacteristics()
{
    QFETCH(Properties, fec2);
    QFETCH(Properties, fec3);
    QFETCH(QString, write);
    QFETCH(QString, notify);
    QFETCH(int, mode);
    LogCapture log;
    Fixture f(fec2, fec3);
    f.trainer.connectToDevice(f.device.info());
    f.clock.fireDueTimers();

    // Without a writable characteristic the sensor reports one error and never signals connected,
    // although the link itself stays open.
    if (write.isEmpty()) {
        QCOMPARE(f.connectedSpy.count(), 0);
        QCOMPARE(f.errorSpy.count(), 1);
        QCOMPARE(f.errorSpy.at(0).at(0).toString(),
                 QStringLiteral("No writable Tacx FE-C control characteristic (fec2/fec3)."));
        QVERIFY(f.trainer.writeCharacteristicUuid().isNull());
        // Linked, not retried, never under control, and the rider is warned of it.
        QVERIFY(f.trainer.controlProblem());
        f.trainer.requestControl();
        // A minute is far longer than the first reconnect delay, so a retry would show up as a
        // second connect attempt.
        f.clock.advanceMs(60000);
        QVERIFY(f.device.isConnected());
        QCOMPARE(f.grantedSpy.count(), 0);
        QCOMPARE(f.device.connectAttempts(), 1);
        return;
    }
    QVERIFY(!f.trainer.controlProblem());
    QCOMPARE(f.connectedSpy.count(), 1);
    QCOMPARE(f.trainer.writeCharacteristicUuid().toString(), write);
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-Tacx-FEC: control write -> %1 ; notify <- %2")
                             .arg(write, notify.isEmpty() ? QStringLiteral("(none)") : notify)));
    if (notify.isEmpty()) {
        QVERIFY(log.contains(QtWarningMsg, category,
                             QStringLiteral("BLE-Tacx-FEC: no notify characteristic \u2014 command status unavailable")));
    } else {
        QVERIFY(f.device.isSubscribed(QBluetoothUuid(QUuid(notify))));
    }

    f.trainer.requestControl();
    // Checked first because constLast() must not be called on an empty list. The last write is
    // enough, as the row decides the mode and target for the writes of taking control.
    QVERIFY(!f.device.writes().isEmpty());
    QCOMPARE(int(f.device.writes().constLast().mode), mode);
    QCOMPARE(f.device.writes().constLast().characteristic.toString(), write);
}

// The service is announced but its object cannot be opened. That gives two errors in a fixed
// order, first the failed opening and then the service counted as not exposed, and the link is
// kept.
void BleTacxFecSensorTest::missingFecServiceIsAnError()
{
    Fixture f;
    f.device.refuseServiceObject(uuids::tacxFecService());
    f.trainer.connectToDevice(f.device.info());
    f.clock.fireDueTimers();

    QCOMPARE(f.errorSpy.count(), 2);
    QCOMPARE(f.errorSpy.at(0).at(0).toString(), QStringLiteral("Failed to open the Tacx FE-C service."));
    QCOMPARE(f.errorSpy.at(1).at(0).toString(),
             QStringLiteral("Device does not expose the Tacx FE-C service (6e40fec1)."));
    QCOMPARE(f.connectedSpy.count(), 0);
    QVERIFY(f.device.isConnected());
    // A trainer that cannot be controlled at all warns the rider at once.
    QVERIFY(f.trainer.controlProblem());
}

// Cycling Power supplies readings only, so its absence is no error. The FE-C notification is still
// delivered but yields neither power nor cadence.
void BleTacxFecSensorTest::trainerWithoutCyclingPowerIsReady()
{
    Fixture f(writable, notifies, false);
    QVERIFY(f.linkUp());
    QCOMPARE(f.connectedSpy.count(), 1);
    QCOMPARE(f.errorSpy.count(), 0);
    QCOMPARE(f.device.notify(uuids::tacxFec3Characteristic(), hex("a4094e0019")), 1);
    QCOMPARE(f.powerSpy.count() + f.cadenceSpy.count(), 0);
}

// Each row is a series of raw measurements with the power and cadence values expected from the
// whole series. Cadence needs two samples with crank data, because it comes from the difference
// between them.
void BleTacxFecSensorTest::powerAndCadence_data()
{
    QTest::addColumn<QList<QByteArray>>("values");
    QTest::addColumn<QList<int>>("power");
    QTest::addColumn<QList<int>>("cadence");

    // Fields are low byte first: fa00 is 250 W, the revolutions go from 16 to 17 and the event
    // time from 1024 to 2048. Event time counts 1/1024 s, so one revolution in 1024 ticks is 60
    // rpm.
    QTest::newRow("one revolution in a second")
        << QList<QByteArray>{hex("2000fa0010000004"), hex("2000fa0011000008")} << QList<int>{250, 250}
        << QList<int>{60};
    // The values are 4001, -10, 4000 and 0 W. Those outside 0 to 4000 are dropped, not clamped, so
    // two remain. No crank data is flagged, hence no cadence.
    QTest::newRow("power bounds") << QList<QByteArray>{hex("0000a10f"), hex("0000f6ff"), hex("0000a00f"), hex("00000000")}
                                  << QList<int>{4000, 0} << QList<int>{};
    QTest::newRow("too short") << QList<QByteArray>{hex("0000fa")} << QList<int>{} << QList<int>{};
    // Balance and wheel data before the crank: its fields at bytes 11 to 14.
    QTest::newRow("crank after balance and wheel")
        << QList<QByteArray>{hex("3100c80064" "000000000000" "10000004"), hex("3100c80064" "000000000000" "11000008")}
        << QList<int>{200, 200} << QList<int>{60};
    // One byte short of a full crank field. The power before it is still used, and only the
    // cadence is left out.
    QTest::newRow("crank cut short")
        << QList<QByteArray>{hex("3100c80064" "000000000000" "100000"), hex("3100c80064" "000000000000" "110000")}
        << QList<int>{200, 200} << QList<int>{};
    // One revolution in 200 ticks is 60 * 1024 / 200, about 307 rpm. The reading is discarded
    // while the power of both samples is kept.
    QTest::newRow("307 rpm is dropped") << QList<QByteArray>{powerWithCrank(1, 0), powerWithCrank(2, 200)}
                                        << QList<int>{250, 250} << QList<int>{};
    // Both counters are 16 bits wide and wrap between the samples: revolutions from 65535 to 0, a
    // step of 1, and time from 65000 to 488, a step of 1024. Differences taken modulo 65536 give
    // 60 rpm.
    QTest::newRow("counters roll over") << QList<QByteArray>{powerWithCrank(65535, 65000), powerWithCrank(0, 65000 + 1024 - 65536)}
                                        << QList<int>{250, 250} << QList<int>{60};
    // Time moves on by 1000 ticks with no new revolution, which is a true cadence of 0 and is
    // reported at once.
    QTest::newRow("event time without revolution") << QList<QByteArray>{powerWithCrank(5, 1000), powerWithCrank(5, 2000)}
                                                   << QList<int>{250, 250} << QList<int>{0};
    // A time step of zero would be a division by zero, so no cadence comes from this pair.
    QTest::newRow("revolution without event time") << QList<QByteArray>{powerWithCrank(5, 1000), powerWithCrank(6, 1000)}
                                                   << QList<int>{250, 250} << QList<int>{};
}

void BleTacxFecSensorTest::powerAndCadence()
{
    QFETCH(QList<QByteArray>, values);
    QFETCH(QList<int>, power);
    QFETCH(QList<int>, cadence);
    Fixture f;
    QVERIFY(f.linkUp());
    QVERIFY(f.device.isSubscribed(uuids::cyclingPowerMeasurement));

    // Whole lists are compared afterwards, so a surplus signal fails a row just as a missing or
    // wrong one does.
    for (const QByteArray& value : values)
        QCOMPARE(f.device.notify(uuids::cyclingPowerMeasurement, value), 1);
    QCOMPARE(intsOf(f.powerSpy), power);
    QCOMPARE(intsOf(f.cadenceSpy), cadence);
}

// A trainer that repeats the same crank sample gives no time step to compute from, so the sensor
// has to judge by the clock how long the crank has stood still.
void BleTacxFecSensorTest::coastingGivesCadenceZeroOnce()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.linkUp());

    QVERIFY(f.device.notify(uuids::cyclingPowerMeasurement, powerWithCrank(10, 1024)) == 1);
    // The repeats arrive at 0, 1000, 2000, 3000 and 4000 ms, with one more at 5000. The one at
    // 3000 ms gives the zero, and the two after it must not give another.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(f.device.notify(uuids::cyclingPowerMeasurement, powerWithCrank(10, 1024)) == 1);
        f.clock.advanceMs(1000);
    }
    QVERIFY(f.device.notify(uuids::cyclingPowerMeasurement, powerWithCrank(10, 1024)) == 1);
    QCOMPARE(intsOf(f.cadenceSpy), QList<int>{0});
    QCOMPARE(log.count(QtInfoMsg, category, QStringLiteral("BLE-Tacx-FEC: crank unchanged for 3000 ms -> cadence 0 "
                                                           "(coasting)")),
             1);

    // The next turn is measured from the sample held during the coasting: revolution 10 to 11,
    // time 1024 to 2048, so 60 rpm.
    QVERIFY(f.device.notify(uuids::cyclingPowerMeasurement, powerWithCrank(11, 2048)) == 1);
    QCOMPARE(intsOf(f.cadenceSpy), (QList<int>{0, 60}));
}

void BleTacxFecSensorTest::newLinkStartsTheCrankAfresh()
{
    Fixture f;
    QVERIFY(f.linkUp());
    QVERIFY(f.power("2000fa0010000004"));

    f.device.dropLink();
    f.clock.advanceMs(ble::BleLink::firstBackoffMs);
    QVERIFY(f.trainer.isLinkUp());
    // Without the reset this sample would give 60 rpm against the old link's.
    QVERIFY(f.power("2000fa0011000008"));
    // Only this second sample of the new link has a partner: 17 to 19 revolutions over 2048 to
    // 3072 ticks is 120 rpm.
    QVERIFY(f.power("2000fa001300000c"));
    QCOMPARE(intsOf(f.cadenceSpy), QList<int>{120});
}

void BleTacxFecSensorTest::notificationsGoToTheFrameLog()
{
    LogCapture log;
    // The roles are swapped on purpose, so the characteristic written to differs from the one
    // shown in the frame log.
    Fixture f(notifies, writable);
    QVERIFY(f.controlled());

    QCOMPARE(f.device.notify(uuids::tacxFec2Characteristic(), hex("a4094e0019")), 1);
    QVERIFY(f.power("0000c800"));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-Tacx-FEC: notify char={6e40fec2-b5a3-f393-e0a9-e50e24dcca9e} "
                                        "payload=a4 09 4e 00 19")));
    f.trainer.setTargetPower(200);
    const QString text = frameLogText();
    QVERIFY(text.contains(QStringLiteral("  BLE  IN   6E40FEC1:6E40FEC2       [a4 09 4e 00 19]")));
    QVERIFY(text.contains(QStringLiteral("  BLE  IN   1818:2A63       [00 00 c8 00]")));
    // Written to fec3, logged under fec2.
    QVERIFY(text.contains(QStringLiteral("  BLE  OUT  6E40FEC1:6E40FEC2  CMD  [a4 09 4f 00 31 ff ff ff ff ff 20 03 0f]")));
}

// The weights page is expected only when a rider weight was given. In it 4c1d is 75.0 kg in
// hundredths, 7500 or 0x1d4c, low byte first.
void BleTacxFecSensorTest::takingControlSendsWeightsWindAndCommand_data()
{
    QTest::addColumn<double>("riderKg");
    QTest::addColumn<QList<QByteArray>>("pages");

    const QByteArray wind = hex("32ffffffff337f64");
    QTest::newRow("no rider weight") << 0.0 << QList<QByteArray>{wind, trackPage(0)};
    QTest::newRow("rider weight given") << 75.0 << QList<QByteArray>{hex("374c1dff0f0a4600"), wind, trackPage(0)};
}

void BleTacxFecSensorTest::takingControlSendsWeightsWindAndCommand()
{
    QFETCH(double, riderKg);
    QFETCH(QList<QByteArray>, pages);
    Fixture f;
    QVERIFY(f.linkUp());
    if (riderKg > 0)
        f.trainer.setUserConfiguration(riderKg, 8.0);
    QVERIFY(f.pages().isEmpty());

    // controlGranted comes after the wind page and before the current command.
    qsizetype pagesAtGrant = -1;
    QObject::connect(&f.trainer, &BleTacxFecSensor::controlGranted, [&] { pagesAtGrant = f.pages().size(); });
    f.trainer.requestControl();
    QCOMPARE(f.pages(), pages);
    QCOMPARE(pagesAtGrant, pages.size() - 1);
    QVERIFY(f.trainer.isControlActive());

    // Weights given under control go out at once.
    f.device.clearWrites();
    f.trainer.setUserConfiguration(80.0, 9.0);
    QCOMPARE(f.pages(), QList<QByteArray>{ant::buildUserConfigurationPage(80.0, 9.0)});
}

void BleTacxFecSensorTest::targetPowerMessageIsRepeatedEverySecond()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.controlled());

    // 200 W is sent in quarter watts: 800 is 0x0320, written 20 03. The final 0f is the exclusive
    // or of the twelve bytes before it.
    const QByteArray message = hex("a4094f0031ffffffffff20030f");
    f.trainer.setTargetPower(200);
    QCOMPARE(f.writesTo(uuids::tacxFec2Characteristic()), QList<QByteArray>{message});
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-Tacx-FEC: writing FE-C page 0x31 message=a4 09 4f 00 31 ff ff ff ff ff "
                                        "20 03 0f")));
    // The repeat falls due at exactly 1000 ms. One write at the start, one at 1000 ms and three in
    // the next 3000 ms make five.
    f.clock.advanceMs(999);
    QCOMPARE(f.writesTo(uuids::tacxFec2Characteristic()).size(), 1);
    f.clock.advanceMs(1);
    QCOMPARE(f.writesTo(uuids::tacxFec2Characteristic()), (QList<QByteArray>{message, message}));
    f.clock.advanceMs(3000);
    QCOMPARE(f.writesTo(uuids::tacxFec2Characteristic()).size(), 5);
}

void BleTacxFecSensorTest::commandsBeforeControlAreKept()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.linkUp());
    // Three commands in a row, each replacing the one before. Each is answered with a warning and
    // no write, but the last is remembered.
    f.trainer.setSimulationParameters(5.0);
    f.trainer.setTargetPower(180);
    f.trainer.setSimulationParameters(5.0);
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-Tacx-FEC: setSimulationParameters before control \u2014 call "
                                        "requestControl() first")));
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-Tacx-FEC: setTargetPower before control \u2014 call requestControl() "
                                        "first")));
    QVERIFY(f.pages().isEmpty());

    f.trainer.requestControl();
    f.device.clearWrites();
    // Only the repeats are counted here, as the pages of taking control were cleared. Both carry
    // the 5 % grade, so the 180 W target in between is gone.
    f.clock.advanceMs(2000);
    QCOMPARE(f.pages(), (QList<QByteArray>{trackPage(5), trackPage(5)}));
}

void BleTacxFecSensorTest::requestBeforeReadyTakesControlWhenReady()
{
    LogCapture log;
    Fixture f;
    // The request is made before there is any link. It is remembered and carried out once the
    // services are known, with no second call.
    f.trainer.requestControl();
    QCOMPARE(f.grantedSpy.count(), 0);

    QVERIFY(f.linkUp());
    QCOMPARE(f.grantedSpy.count(), 1);
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-Tacx-FEC: (re)starting control after service discovery")));
    QCOMPARE(f.pages(), (QList<QByteArray>{hex("32ffffffff337f64"), trackPage(0)}));
}

void BleTacxFecSensorTest::controlIsTakenAgainAfterReconnection()
{
    Fixture f;
    QVERIFY(f.controlled());
    f.trainer.setTargetPower(220);

    f.device.dropLink();
    QVERIFY(!f.trainer.isControlActive());
    QCOMPARE(f.disconnectedSpy.count(), 1);
    // From here the recorded pages can only come from a repeat that kept running or from the new
    // link.
    f.device.clearWrites();
    // Nothing is repeated while the link is down.
    f.clock.advanceMs(ble::BleLink::firstBackoffMs - 1);
    QVERIFY(f.pages().isEmpty());

    f.clock.advanceMs(1);
    QVERIFY(f.trainer.isControlActive());
    // controlled() cleared the earlier grant, so this one is from the reconnection. The 220 W
    // target follows the wind page in place of a flat track.
    QCOMPARE(f.grantedSpy.count(), 1);
    QCOMPARE(f.pages(), (QList<QByteArray>{hex("32ffffffff337f64"), ant::buildTargetPowerPage(220)}));

    // After a disconnect and a new connect, too, with no new request.
    f.trainer.disconnectFromDevice();
    // Disconnecting on request gives up control but not the wish for it, so the next linkUp()
    // grants it again. It also emits no disconnected signal, which is why that count stays at 1.
    QVERIFY(!f.trainer.isControlActive());
    f.device.clearWrites();
    f.clock.advanceMs(5000);
    QVERIFY(f.pages().isEmpty());
    QVERIFY(f.linkUp());
    QCOMPARE(f.grantedSpy.count(), 2);
    QCOMPARE(f.disconnectedSpy.count(), 1);
}

void BleTacxFecSensorTest::roadSurfaceOnlyUnderControl()
{
    Fixture f;
    QVERIFY(f.linkUp());
    // Unlike grade or target power, a surface set before control is dropped, and taking control
    // later does not send it.
    f.trainer.setRoadSurface(model::RoadSurface::COBBLESTONES_HARD);
    QVERIFY(f.pages().isEmpty());
    f.trainer.requestControl();
    QVERIFY(!f.pages().contains(ant::buildRoadSurfacePage(model::RoadSurface::COBBLESTONES_HARD)));

    f.device.clearWrites();
    f.trainer.setRoadSurface(model::RoadSurface::COBBLESTONES_HARD);
    QCOMPARE(f.pages(), QList<QByteArray>{hex("fc00000000036300")});
}

void BleTacxFecSensorTest::stopFlattensAndEndsTheRepeat()
{
    Fixture f;
    QVERIFY(f.linkUp());
    // A stop before control has been requested must not prevent the request that follows from
    // succeeding.
    f.trainer.stop();
    f.trainer.requestControl();
    f.trainer.setSimulationParameters(4.0);
    f.device.clearWrites();

    f.trainer.stop();
    // The flat page is sent once and not repeated, while control is kept so that the next command
    // works without a new request.
    QCOMPARE(f.pages(), QList<QByteArray>{trackPage(0)});
    f.clock.advanceMs(5000);
    QCOMPARE(f.pages().size(), 1);
    QVERIFY(f.trainer.isControlActive());

    f.trainer.setTargetPower(150);
    QCOMPARE(f.pages().constLast(), ant::buildTargetPowerPage(150));
    f.clock.advanceMs(1000);
    // Three pages in all: the flat one, the 150 W target at once, and its first repeat, which
    // shows that a command starts the repeat again after a stop.
    QCOMPARE(f.pages().size(), 3);

    // Not under control: nothing is written, and the repeat stays off.
    f.trainer.disconnectFromDevice();
    f.device.clearWrites();
    f.trainer.stop();
    f.clock.advanceMs(5000);
    // Looks at the writes to the whole device, not only at pages on the write characteristic.
    QVERIFY(f.device.writes().isEmpty());
}

void BleTacxFecSensorTest::stopWhileTheLinkIsDownLeavesNoTargetForItsReturn()
{
    Fixture f;
    QVERIFY(f.controlled());
    f.trainer.setTargetPower(250);

    // The ride ends while the trainer is away; it comes back afterwards, to nobody's ride.
    f.device.dropLink();
    // With no link there is nothing to flatten, but stop() must still withdraw both the remembered
    // target and the request for control.
    f.trainer.stop();
    f.device.clearWrites();
    f.clock.advanceMs(ble::BleLink::firstBackoffMs);
    QVERIFY(f.trainer.isLinkUp());
    f.clock.advanceMs(3000);
    // Tested ahead of the wider check for no pages at all, so that a target applied again fails
    // with its own message.
    QVERIFY2(!f.pages().contains(ant::buildTargetPowerPage(250)), "the ended ride's target power was applied again");
    QVERIFY(!f.trainer.isControlActive());
    QVERIFY(f.pages().isEmpty());
}

void BleTacxFecSensorTest::controlIsTakenForTheRideOnly_data()
{
    addLinkLossRows();
}

// Covers each way of losing the link, with and without the ride having ended. Stop leaves control
// active on a live link, so its effect on the request shows only after the link has been lost and
// is back.
void BleTacxFecSensorTest::controlIsTakenForTheRideOnly()
{
    QFETCH(bool, rideEnds);
    QFETCH(bool, disconnected);
    Fixture f;
    QVERIFY(f.controlled());
    f.trainer.setSimulationParameters(3.0);
    if (rideEnds)
        f.trainer.stop();

    QVERIFY(f.linkLostAndBack(disconnected));
    // Drops the pages sent while regaining control, leaving five repeats in 5000 ms for a ride
    // that goes on.
    f.device.clearWrites();
    f.clock.advanceMs(5000);
    QCOMPARE(f.trainer.isControlActive(), !rideEnds);
    QCOMPARE(f.grantedSpy.count(), rideEnds ? 0 : 1);
    // Under control the ride's command is repeated every second; after the ride nothing
    // is written at all.
    QCOMPARE(f.pages().size(), rideEnds ? 0 : 5);

    // The next ride takes control again.
    f.trainer.requestControl();
    QVERIFY(f.trainer.isControlActive());
    f.device.clearWrites();
    f.clock.advanceMs(1000);
    QCOMPARE(f.pages().size(), 1);
}

void BleTacxFecSensorTest::refusalStreakRaisesAndNextAcceptanceClears()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.controlled());
    f.device.refuseWrites(uuids::tacxFec2Characteristic());
    f.trainer.setTargetPower(200); // refused at once, then every second by the repeat

    // Refusals come at 0, 1000 and so on to 9000 ms, ten in all, which is not yet enough. The
    // eleventh, at 10000 ms, raises the problem.
    f.clock.advanceMs(9000);
    QVERIFY(!f.trainer.controlProblem());
    QCOMPARE(f.problemSpy.count(), 0);
    f.clock.advanceMs(1000);
    QCOMPARE(boolsOf(f.problemSpy), QList<bool>{true});
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-Tacx-FEC: 11 FE-C pages refused in a row over 10000 ms -> rider warned: "
                                        "resistance is not being applied")));
    QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-Tacx-FEC: control service error "
                                                                "CharacteristicWriteError")));

    // The problem survives a new link and clears with the next accepted write.
    f.device.dropLink();
    f.device.refuseWrites(uuids::tacxFec2Characteristic(), false);
    f.clock.advanceMs(ble::BleLink::firstBackoffMs);
    // Regaining control writes pages by itself, and their acceptance clears the problem with no
    // new command from the test. Dropping the link added no signal of its own.
    QCOMPARE(boolsOf(f.problemSpy), (QList<bool>{true, false}));
    QVERIFY(!f.trainer.controlProblem());
    QVERIFY(log.contains(QtInfoMsg, category, QStringLiteral("BLE-Tacx-FEC: trainer accepting resistance commands again")));
}

void BleTacxFecSensorTest::weightsGivenBeforeReadyGoFirst()
{
    Fixture f;
    f.trainer.setUserConfiguration(70.0, 8.0);
    f.trainer.requestControl();
    QVERIFY(!f.trainer.isControlActive());
    QCOMPARE(f.grantedSpy.count(), 0);

    QVERIFY(f.linkUp());
    // The weights are held until the link is ready and then go out ahead of the wind page.
    QCOMPARE(f.pages().constFirst(), ant::buildUserConfigurationPage(70.0, 8.0));
}

// Runs without a GUI application. The moc output is included below because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(BleTacxFecSensorTest)
#include "tst_bletacxfecsensor.moc"
