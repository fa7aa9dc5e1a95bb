/*
 * Tests BleFitnessMachineSensor over a fake link in both directions: bike data coming in, control
 * point requests going out, and the state of control that depends on the answers. The Fixture
 * builds a device with the characteristics a test picks and records the trainer's signals in one
 * list, so their order is checked along with their values. A test links up, plays the device's
 * side with notify() or respond(), then reads signals, writes and logs. Control is a handshake: a
 * request is written, and only the device's success response grants it. It is lost with the link
 * and requested again on the next one while the ride lasts.
 */
#include "sensors/ble/blefitnessmachinesensor.h"
#include "sensors/ble/blelink.h"
#include "tests/sensors/ble/blefixture.h"
#include "tests/support/logcapture.h"

#include <QTest>

using namespace velorin;
using namespace velorin::test;
using ble::BleFitnessMachineSensor;
namespace uuids = velorin::ble::uuids;

namespace {

const QString category = QStringLiteral("velorinox.ble");

// Which characteristics the trainer's Fitness Machine service offers.
enum Parts { BikeData = 1, Status = 2, ControlPoint = 4, AllParts = 7, NoService = 8, BikeDataWithoutCccd = 16 };

// A trainer with a device whose service is put together from the Parts bits. The signals are
// connected in the constructor, before any link exists, so nothing the trainer emits while linking
// is missed.
struct Fixture : BleTrainerFixture<BleFitnessMachineSensor> {
    // Everything the trainer did, in order: value signals and control signals.
    QStringList events;

    // The bits combine: BikeData | Status is 1 + 2 = 3 and leaves out the control point. With
    // NoService the service is not added at all, whatever the other bits say.
    explicit Fixture(int parts = AllParts)
    {
        QList<ble::GattCharacteristic> characteristics;
        if (parts & BikeData)
            characteristics.append(FakePeripheral::notifying(uuids::indoorBikeData));
        // Allows notifications by its properties but has no configuration descriptor, so there is
        // nothing the sensor could write to switch them on.
        if (parts & BikeDataWithoutCccd)
            characteristics.append(FakePeripheral::characteristic(uuids::indoorBikeData, QLowEnergyCharacteristic::Notify));
        if (parts & Status) {
            // Status is indicated, not notified, which is why its subscription is written as 0200
            // where Indoor Bike Data gets 0100.
            characteristics.append(FakePeripheral::characteristic(uuids::fitnessMachineStatus,
                                                                  QLowEnergyCharacteristic::Indicate,
                                                                  {uuids::clientCharacteristicConfiguration}));
        }
        if (parts & ControlPoint) {
            // Write is 0x08 and Indicate is 0x20; together they give the props=0x28 that the
            // connection test looks for in the log.
            characteristics.append(FakePeripheral::characteristic(
                uuids::fitnessMachineControlPoint, QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::Indicate,
                {uuids::clientCharacteristicConfiguration}));
        }
        if (!(parts & NoService))
            device.addService(uuids::fitnessMachineService, characteristics);

        // Makes one slot per signal that appends the name and the value. The inner lambda copies
        // the name, because the parameter is gone when the signal fires. Its auto parameter takes
        // numbers and strings alike, so 25.0 km/h becomes "speed 25" and a denial becomes "denied"
        // plus its reason.
        auto record = [this](const QString& name) {
            return [this, name](auto value) { events.append(QStringLiteral("%1 %2").arg(name).arg(value)); };
        };
        QObject::connect(&trainer, &BleFitnessMachineSensor::speedKmhUpdated, record(QStringLiteral("speed")));
        QObject::connect(&trainer, &BleFitnessMachineSensor::cadenceRpmUpdated, record(QStringLiteral("cadence")));
        QObject::connect(&trainer, &BleFitnessMachineSensor::totalDistanceMetresUpdated,
                         record(QStringLiteral("distance")));
        QObject::connect(&trainer, &BleFitnessMachineSensor::instantaneousPowerUpdated,
                         record(QStringLiteral("power")));
        QObject::connect(&trainer, &BleFitnessMachineSensor::heartRateBpmUpdated, record(QStringLiteral("hr")));
        QObject::connect(&trainer, &BleFitnessMachineSensor::elapsedTimeUpdated, record(QStringLiteral("elapsed")));
        QObject::connect(&trainer, &BleFitnessMachineSensor::controlDenied, record(QStringLiteral("denied")));
        // Has its own slot so that the flag is recorded in words; controlGranted below needs one
        // because it carries no value.
        QObject::connect(&trainer, &BleFitnessMachineSensor::controlProblemChanged, [this](bool problem) {
            events.append(problem ? QStringLiteral("problem") : QStringLiteral("no problem"));
        });
        QObject::connect(&trainer, &BleFitnessMachineSensor::controlGranted,
                         [this] { events.append(QStringLiteral("granted")); });
    }

    // An indication of the control point, answered by the trainer.
    bool respond(const char* hex)
    {
        // A result of 1 means the sensor is subscribed and got the bytes. A response is three
        // bytes: 80, the request it answers, and the result. 800005 is logged as op 0, result 5.
        return device.notify(uuids::fitnessMachineControlPoint, QByteArray::fromHex(hex)) == 1;
    }

    // Contains only values written to the characteristic itself; the subscription writes go to
    // descriptors and are left out.
    QList<QByteArray> requests() const { return writesTo(uuids::fitnessMachineControlPoint); }

    // Links up, asks for control and lets the trainer grant it.
    [[nodiscard]] bool controlled()
    {
        // Stops here when the link fails, so a test that checks the result does not go on with a
        // dead link.
        if (!linkUp())
            return false;
        trainer.requestControl();
        const bool granted = respond("800001");
        // Runs what is already due before the lists are cleared, so that nothing left over from
        // the handshake shows up in the test's own records.
        clock.fireDueTimers();
        events.clear();
        device.clearWrites();
        return granted && trainer.isControlGranted();
    }
};

} // namespace

// Every test builds its own Fixture and so starts with a fresh trainer, device and clock; the
// order of the slots does not matter.
class BleFitnessMachineSensorTest : public QObject {
    Q_OBJECT

private slots:
    void indoorBikeData_data();
    void indoorBikeData();
    void connectsAndSubscribesEveryCharacteristic();
    void missingPartsWarnOrFail_data();
    void missingPartsWarnOrFail();
    void subscriptionsAreToldOnceAnswered_data();
    void subscriptionsAreToldOnceAnswered();
    void serviceThatCannotBeOpenedGivesTwoErrors();
    void statusIndicationIsOnlyLogged();
    void controlPointRequests_data();
    void controlPointRequests();
    void requestsWithoutServiceOrControlPointAreDropped();
    void powerWithoutControlWarnsAndIsWrittenAnyway();
    void controlResponses_data();
    void controlResponses();
    void refusedControlRaisesTheProblemAtOnce();
    void refusalStreakRaisesAfterTenSeconds();
    void otherResponsesChangeNothing();
    void writeErrorsCountAsRefusals();
    void controlIsRequestedAgainOnEveryNewLink();
    void controlIsRequestedForTheRideOnly_data();
    void controlIsRequestedForTheRideOnly();
};

void BleFitnessMachineSensorTest::indoorBikeData_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("events");

    // Values are little-endian. The flags 4400 read as 0x0044, cadence and power present. c409 is
    // 0x09c4 = 2500 hundredths, 25 km/h; b500 is 181 half steps, 90.5, rounded to 91; fa00 is 250
    // W.
    QTest::newRow("speed, cadence, power") << hex("4400c409b500fa00")
                                           << QStringList{"speed 25", "cadence 91", "power 250"};
    // Fields that are complete before the cut are still reported; the half-received power is
    // dropped, not guessed.
    QTest::newRow("cut inside power") << hex("4400c409b500fa") << QStringList{"speed 25", "cadence 91"};
    // Bit 0 works the other way round from the rest: set, it means that the speed is absent.
    QTest::newRow("more data alone") << hex("0100") << QStringList{};
    // Two bytes of flags are needed before any field can be read.
    QTest::newRow("one byte") << hex("44") << QStringList{};
    QTest::newRow("speed cut") << hex("4400c4") << QStringList{};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    // f6ff is 0xfff6, which is -10 as a signed value; read as unsigned it would be 65526 W.
    QTest::newRow("negative power") << hex("4100f6ff") << QStringList{"power -10"};
    // The raw value 1 is half a revolution per minute and is rounded up to 1, not down to 0.
    QTest::newRow("cadence half step rounds up") << hex("05000100") << QStringList{"cadence 1"};
    // The distance takes three bytes: 102700 is 0x002710 = 10000 m. Reading two or four would
    // shift every field behind it.
    QTest::newRow("24-bit distance") << hex("1100102700") << QStringList{"distance 10000"};
    // The top value 0xffffff stays positive: the distance is unsigned.
    QTest::newRow("largest distance") << hex("1100ffffff") << QStringList{"distance 16777215"};
    // Every field from average speed to elapsed time, each with its own width: the
    // skipped ones hold 0xee so a misread shows.
    QTest::newRow("every field")
        << hex("fe1f" "e803" "eeee" "b400" "eeee" "393000" "eeee" "2c01" "eeee" "eeeeeeeeee" "8c" "ee" "3d00" "eeee")
        << QStringList{"speed 10", "cadence 90", "distance 12345", "power 300", "hr 140", "elapsed 61"};
    // The flags 0x0fff also announce heart rate and elapsed time, but the energy field before them
    // has four of its five bytes. Decoding has to stop there, since nothing behind a cut field can
    // be located.
    QTest::newRow("every field, cut inside energy")
        << hex("ff0f" "eeee" "b400" "eeee" "393000" "eeee" "2c01" "eeee" "eeeeeeee")
        << QStringList{"cadence 90", "distance 12345", "power 300"};
    // The flags 0x0a01 leave out speed and everything up to heart rate: 48 is 72 bpm, and 1027 is
    // 0x2710 = 10000 s.
    QTest::newRow("heart rate and elapsed only") << hex("010a" "48" "1027") << QStringList{"hr 72", "elapsed 10000"};
}

void BleFitnessMachineSensorTest::indoorBikeData()
{
    QFETCH(QByteArray, value);
    QFETCH(QStringList, events);
    Fixture f;
    QVERIFY(f.linkUp());

    // Even an empty or cut value has to reach the sensor, so an empty event list comes from the
    // decoding and not from a lost notification.
    QCOMPARE(f.device.notify(uuids::indoorBikeData, value), 1);
    QCOMPARE(f.events, events);
}

void BleFitnessMachineSensorTest::connectsAndSubscribesEveryCharacteristic()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.linkUp());

    QCOMPARE(f.connectedSpy.count(), 1);
    QCOMPARE(f.errorSpy.count(), 0);
    QVERIFY(f.device.isSubscribed(uuids::indoorBikeData));
    QVERIFY(f.device.isSubscribed(uuids::fitnessMachineStatus));
    QVERIFY(f.device.isSubscribed(uuids::fitnessMachineControlPoint));
    // Control has not been requested yet, so the writes so far are subscriptions only.
    QList<QByteArray> cccds;
    for (const FakePeripheral::Write& write : f.device.writes())
        cccds.append(write.value);
    // One write for each characteristic: 0100 switches on notifications for Indoor Bike Data, and
    // 0200 switches on indications for Status and Control Point.
    QCOMPARE(cccds, (QList<QByteArray>{hex("0100"), hex("0200"), hex("0200")}));

    // The service is found through the trainer's QObject children, so this relies on it being
    // parented below the trainer. The cast reaches the fake's record of how discovery was started.
    auto* service = dynamic_cast<FakeGattService*>(f.trainer.findChild<ble::GattService*>());
    QVERIFY(service);
    QCOMPARE(service->discoveryMode(), QLowEnergyService::FullDiscovery);
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-FTMS: connecting (attempt 0) name=Test trainer address=C0:FF:EE:00:00:01")));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-FTMS: FTMS service matched, opening")));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-FTMS:   char uuid={00002ad9-0000-1000-8000-00805f9b34fb} props=0x28")));
    QVERIFY(log.contains(QtDebugMsg, category, QStringLiteral("BLE-FTMS: enabling Control Point indications")));
}

void BleFitnessMachineSensorTest::missingPartsWarnOrFail_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("error");
    // The rider is warned that the trainer applies no resistance.
    QTest::addColumn<bool>("controlProblem");

    // Still usable as a sensor: bike data arrives and connected is emitted. Only the rider has to
    // know that no resistance can be set.
    QTest::newRow("no control point")
        << (BikeData | Status) << true
        << QStringLiteral("BLE-FTMS: Control Point characteristic (0x2AD9) missing \u2014 ERG/SIM control disabled")
        << QString() << true;
    // Status is optional and does not affect control, so a log line is enough.
    QTest::newRow("no status") << (BikeData | ControlPoint) << true
                               << QStringLiteral("BLE-FTMS: Status characteristic (0x2ADA) missing \u2014 control "
                                                 "state feedback will be limited")
                               << QString() << false;
    // Without bike data the trainer is never announced as connected and an error is given, but the
    // control problem stays off because the control point is there.
    QTest::newRow("no indoor bike data")
        << (Status | ControlPoint) << false
        << QStringLiteral("BLE-FTMS: Indoor Bike Data characteristic (0x2AD2) missing.")
        << QStringLiteral("Indoor Bike Data characteristic (0x2AD2) missing.") << false;
    // The cast is needed because the column was declared as int and Qt Test checks the type of
    // each value; the combinations with | are int already.
    QTest::newRow("no service") << int(NoService) << false
                                << QStringLiteral("BLE-FTMS: Device does not expose Fitness Machine Service (0x1826).")
                                << QStringLiteral("Device does not expose Fitness Machine Service (0x1826).") << true;
}

void BleFitnessMachineSensorTest::missingPartsWarnOrFail()
{
    QFETCH(int, parts);
    QFETCH(bool, ready);
    QFETCH(QString, warning);
    QFETCH(QString, error);
    LogCapture log;
    Fixture f(parts);
    // Gives the device a service of another kind, so the row tests a device that lacks the right
    // service and not one that has none.
    if (parts & NoService)
        f.device.addService(uuids::heartRateService, {FakePeripheral::notifying(uuids::heartRateMeasurement)});

    // Takes the steps of linkUp() one by one, because the rows differ in whether the trainer
    // becomes ready.
    f.trainer.connectToDevice(f.device.info());
    f.clock.fireDueTimers();
    QVERIFY(log.contains(QtWarningMsg, category, warning));
    QCOMPARE(f.connectedSpy.count(), ready ? 1 : 0);
    QCOMPARE(f.errorSpy.count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(f.errorSpy.at(0).at(0).toString(), error);
    // QTEST compares with the named column directly, so the expected value needs no QFETCH.
    QTEST(f.trainer.controlProblem(), "controlProblem");

    // A trainer that lacks a part is kept linked, not retried.
    f.clock.advanceMs(120000);
    QVERIFY(f.device.isConnected());
    // Two minutes would leave ample time for another attempt. Connecting again could not add a
    // missing characteristic, so there has to be exactly one.
    QCOMPARE(f.device.connectAttempts(), 1);
}

void BleFitnessMachineSensorTest::subscriptionsAreToldOnceAnswered_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<QBluetoothUuid>("refused");
    QTest::addColumn<QStringList>("told");
    // A null UUID means that no write is refused.
    QTest::newRow("every one confirmed") << int(AllParts) << QBluetoothUuid() << QStringList{"subscribed"};
    // Parts the device does not offer are not waited for; confirming the ones it has is enough.
    QTest::newRow("without Status or Control Point") << int(BikeData) << QBluetoothUuid() << QStringList{"subscribed"};
    // One refused write makes the whole outcome a failure, and "subscribed" must not follow for
    // the others.
    QTest::newRow("Status refused") << int(AllParts) << QBluetoothUuid(uuids::fitnessMachineStatus)
                                    << QStringList{"failed"};
    QTest::newRow("Indoor Bike Data refused") << int(AllParts) << QBluetoothUuid(uuids::indoorBikeData)
                                              << QStringList{"failed"};
    // Nothing to write: its values cannot come.
    QTest::newRow("Indoor Bike Data without its descriptor")
        << (BikeDataWithoutCccd | Status | ControlPoint) << QBluetoothUuid() << QStringList{"failed"};
}

void BleFitnessMachineSensorTest::subscriptionsAreToldOnceAnswered()
{
    QFETCH(int, parts);
    QFETCH(QBluetoothUuid, refused);
    QFETCH(QStringList, told);
    Fixture f(parts);
    // Holds back the answers to writes, so the state between linking up and being subscribed can
    // be seen.
    f.device.setWriteAnswerDelay(300);
    if (!refused.isNull())
        f.device.refuseWrites(refused);
    // Separate from the fixture's own list: it holds nothing but the two subscription outcomes.
    QStringList events;
    QObject::connect(&f.trainer, &BleFitnessMachineSensor::subscribed, [&events] { events << "subscribed"; });
    QObject::connect(&f.trainer, &BleFitnessMachineSensor::subscriptionFailed, [&events] { events << "failed"; });

    // The second round comes after a dropped link. The outcome belongs to a link, so it has to be
    // told again and not remembered from the first.
    for (int link = 0; link < 2; ++link) {
        events.clear();
        if (link == 0)
            QVERIFY(f.linkUp());
        else
            QVERIFY(f.linkLostAndBack(false));
        // connected comes while the answers are still outstanding; it does not mean that values
        // will arrive.
        QCOMPARE(f.connectedSpy.count(), link + 1);
        // False only in the row without the descriptor, whose parts are 16 + 2 + 4 = 22 with bit 1
        // clear. There the failure is certain at once and is told without waiting for the other
        // answers.
        const bool answerNeeded = parts & BikeData;
        QCOMPARE(events, answerNeeded ? QStringList() : told);
        f.clock.advanceMs(300);
        QCOMPARE(events, told);
        // A trainer that answers nothing more says nothing more.
        f.clock.advanceMs(1000);
        QCOMPARE(events, told);
    }
}

void BleFitnessMachineSensorTest::serviceThatCannotBeOpenedGivesTwoErrors()
{
    Fixture f;
    // The device still lists the service, but creating an object for it fails.
    f.device.refuseServiceObject(uuids::fitnessMachineService);
    f.trainer.connectToDevice(f.device.info());
    f.clock.fireDueTimers();

    // The failed opening is reported first. The trainer is then left without a service, which
    // gives the same error as a device that does not offer one, so listeners must cope with two
    // errors for one connect.
    QCOMPARE(f.errorSpy.count(), 2);
    QCOMPARE(f.errorSpy.at(0).at(0).toString(), QStringLiteral("Failed to open Fitness Machine Service."));
    QCOMPARE(f.errorSpy.at(1).at(0).toString(),
             QStringLiteral("Device does not expose Fitness Machine Service (0x1826)."));
    QCOMPARE(f.connectedSpy.count(), 0);
}

void BleFitnessMachineSensorTest::statusIndicationIsOnlyLogged()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.linkUp());

    QCOMPARE(f.device.notify(uuids::fitnessMachineStatus, hex("0401")), 1);
    // The indication arrived, yet no signal follows: status messages change neither the values nor
    // the state of control.
    QVERIFY(f.events.isEmpty());
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-FTMS: notify/indicate char={00002ada-0000-1000-8000-00805f9b34fb} "
                                        "payload=04 01")));
    // The frame log shortens the UUIDs to service:characteristic and gives the payload as spaced
    // hex bytes.
    QVERIFY(frameLogText().contains(QStringLiteral("  BLE  IN   1826:2ADA       [04 01]")));
}

void BleFitnessMachineSensorTest::controlPointRequests_data()
{
    QTest::addColumn<QString>("operation");
    // One double column serves every operation; requestControl and stop ignore it.
    QTest::addColumn<double>("argument");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("request control") << "requestControl" << 0.0 << hex("00");
    QTest::newRow("target power 250 W") << "setTargetPower" << 250.0 << hex("05fa00");
    // -10 is sent as 0xfff6 in two's complement, low byte first.
    QTest::newRow("target power below 0 as sint16") << "setTargetPower" << -10.0 << hex("05f6ff");
    // 70000 is 0x11170. Only 0x1170 fits into the field, so the request asks for 4464 W; the value
    // is cut, not limited to the largest one.
    QTest::newRow("target power beyond 16 bits: low bits") << "setTargetPower" << 70000.0 << hex("057011");
    // The grade is sent in hundredths of a percent: 2.5 gives 250 = 0x00fa. The bytes around it
    // are the same for every grade.
    QTest::newRow("grade 2.5 %") << "setSimulationParameters" << 2.5 << hex("110000fa003233");
    QTest::newRow("grade -1.5 %") << "setSimulationParameters" << -1.5 << hex("1100006aff3233");
    // -0.019 % is -1.9 hundredths and is cut to -1 = 0xffff. Rounding would give -2, written as
    // feff.
    QTest::newRow("grade truncated toward zero") << "setSimulationParameters" << -0.019 << hex("110000ffff3233");
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the
    // conversion; a grade of 0 is sent.
    QTest::newRow("grade that is no number: flat") << "setSimulationParameters" << qQNaN() << hex("11000000003233");
    QTest::newRow("stop") << "stop" << 0.0 << hex("0801");
}

void BleFitnessMachineSensorTest::controlPointRequests()
{
    QFETCH(QString, operation);
    QFETCH(double, argument);
    QFETCH(QByteArray, request);
    Fixture f;
    // Control is granted and the writes are cleared first, so the list below holds the tested
    // request alone.
    QVERIFY(f.controlled());

    if (operation == QLatin1String("requestControl"))
        f.trainer.requestControl();
    else if (operation == QLatin1String("setTargetPower"))
        f.trainer.setTargetPower(int(argument));
    else if (operation == QLatin1String("setSimulationParameters"))
        f.trainer.setSimulationParameters(argument);
    else
        f.trainer.stop();

    QCOMPARE(f.requests(), QList<QByteArray>{request});
    // Written with response, so that the device's refusal of a write comes back as an error; the
    // refusal count relies on this.
    QCOMPARE(f.device.writes().constLast().mode, QLowEnergyService::WriteWithResponse);
    QVERIFY(frameLogText().contains(QStringLiteral("  BLE  OUT  1826:2AD9  CMD  [%1]")
                                        .arg(QString::fromLatin1(request.toHex(' ')))));
}

void BleFitnessMachineSensorTest::requestsWithoutServiceOrControlPointAreDropped()
{
    LogCapture log;
    Fixture f(BikeData | Status);
    // Not connected yet, so there is no service to write to; the call warns and returns.
    f.trainer.setTargetPower(100);
    QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-FTMS: writeControlPoint with no service")));

    QVERIFY(f.linkUp());
    f.trainer.requestControl();
    f.trainer.setSimulationParameters(3.0);
    f.trainer.stop();
    // One warning for each of the three calls: each is dropped on its own, with nothing queued for
    // later.
    QCOMPARE(log.count(QtWarningMsg, category,
                       QStringLiteral("BLE-FTMS: writeControlPoint but Control Point characteristic not available")),
             3);
    QVERIFY(f.requests().isEmpty());
    // The frame log records requests that were really written, so a dropped one must leave no CMD
    // line.
    QVERIFY(!frameLogText().contains(QStringLiteral("CMD")));
}

void BleFitnessMachineSensorTest::powerWithoutControlWarnsAndIsWrittenAnyway()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.linkUp());

    f.trainer.setTargetPower(150);
    f.trainer.setSimulationParameters(1.0);
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-FTMS: setTargetPower called without control \u2014 call "
                                        "requestControl() first")));
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-FTMS: setSimulationParameters called without control \u2014 call "
                                        "requestControl() first")));
    // The missing control is warned about but does not block the write. 150 W is 0x0096, sent as
    // 9600; 1 % is 100 hundredths, 0x0064, sent as 6400.
    QCOMPARE(f.requests(), (QList<QByteArray>{hex("059600"), hex("11000064003233")}));
}

void BleFitnessMachineSensorTest::controlResponses_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("granted") << hex("800001") << QStringList{"granted"};
    // Only the first three bytes count; the 77 behind them does not spoil the response.
    QTest::newRow("extra bytes ignored") << hex("80000177") << QStringList{"granted"};
    // The denial with its reason comes first, then the problem flag.
    QTest::newRow("op not supported") << hex("800002") << QStringList{"denied op not supported", "problem"};
    QTest::newRow("invalid parameter") << hex("800003") << QStringList{"denied invalid parameter", "problem"};
    QTest::newRow("operation failed") << hex("800004") << QStringList{"denied operation failed", "problem"};
    QTest::newRow("control not permitted") << hex("800005")
                                           << QStringList{"denied control not permitted", "problem"};
    // A result without a text of its own is reported by its number, ff being 255, and counts as a
    // refusal like the others.
    QTest::newRow("unknown result") << hex("8000ff") << QStringList{"denied unknown result 255", "problem"};
}

void BleFitnessMachineSensorTest::controlResponses()
{
    QFETCH(QByteArray, response);
    QFETCH(QStringList, events);
    Fixture f;
    QVERIFY(f.linkUp());
    f.trainer.requestControl();

    QCOMPARE(f.device.notify(uuids::fitnessMachineControlPoint, response), 1);
    QCOMPARE(f.events, events);
    // Any result other than success leaves control ungranted.
    QCOMPARE(f.trainer.isControlGranted(), events == QStringList{"granted"});
    QCOMPARE(f.trainer.controlProblem(), events.contains("problem"));
}

void BleFitnessMachineSensorTest::refusedControlRaisesTheProblemAtOnce()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.linkUp());
    f.trainer.requestControl();

    // A refusal of the control request itself raises the problem at once. Refused resistance
    // commands, by contrast, must go on for ten seconds.
    QVERIFY(f.respond("800005"));
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-FTMS: trainer DENIED control ( \"control not permitted\" ) -> rider "
                                        "warned: resistance is not being applied")));
    QVERIFY(log.contains(QtDebugMsg, category,
                         QStringLiteral("BLE-FTMS: control response \u2014 op 0 result 5 ( \"control not permitted\" )")));
    // A second refusal does not warn again.
    QVERIFY(f.respond("800005"));
    // Each refusal is told as "denied", but "problem" appears once, because that signal marks a
    // change of state.
    QCOMPARE(f.events, (QStringList{"denied control not permitted", "problem", "denied control not permitted"}));

    // Granted control clears the problem before it is announced.
    QVERIFY(f.respond("800001"));
    QCOMPARE(f.events.mid(3), (QStringList{"no problem", "granted"}));
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-FTMS: trainer accepting resistance commands again ( control granted )")));
}

void BleFitnessMachineSensorTest::refusalStreakRaisesAfterTenSeconds()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.controlled());

    // Refuses op 05, the target power, with result 3. This starts the streak at 0 ms; no "denied"
    // is recorded, as that is kept for the control request.
    QVERIFY(f.respond("800503"));
    f.clock.advanceMs(4000);
    QVERIFY(f.respond("800503"));
    // Brings the streak to 4000 + 5999 = 9999 ms, so the third refusal falls just short of the
    // limit.
    f.clock.advanceMs(5999);
    QVERIFY(f.respond("800503"));
    QVERIFY(!f.trainer.controlProblem());
    f.clock.advanceMs(1);
    // The fourth refusal comes exactly 10000 ms after the first and raises the problem. The log
    // line gives the same count and span.
    QVERIFY(f.respond("800503"));
    QCOMPARE(f.events, QStringList{"problem"});
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-FTMS: 4 resistance commands refused in a row over 10000 ms (last: set "
                                        "target power ) -> rider warned: resistance is not being applied")));
    // Further refusals stay silent while the problem stands.
    QVERIFY(f.respond("800503"));
    QCOMPARE(f.events, QStringList{"problem"});

    // An accepted simulation command clears the problem although target power was refused: the two
    // kinds share one streak.
    QVERIFY(f.respond("801101"));
    QCOMPARE(f.events, (QStringList{"problem", "no problem"}));
    QVERIFY(log.contains(QtInfoMsg, category,
                         QStringLiteral("BLE-FTMS: trainer accepting resistance commands again ( set simulation )")));

    // An accepted command also starts a fresh streak: three more refusals within 10 s
    // raise nothing.
    QVERIFY(f.respond("801104"));
    // The new streak spans 9999 ms, just under the limit. Had the first refusal of the old one
    // still counted, the span would be far over 10000 ms and the problem would be back.
    f.clock.advanceMs(9999);
    QVERIFY(f.respond("801104"));
    QVERIFY(f.respond("801104"));
    QVERIFY(!f.trainer.controlProblem());
}

void BleFitnessMachineSensorTest::otherResponsesChangeNothing()
{
    Fixture f;
    QVERIFY(f.controlled());

    // In turn: too short, a first byte other than 80, a success for stop, which is no resistance
    // command, short with a wrong first byte, and empty. Each one is delivered, so the sensor
    // itself has to ignore it.
    for (const char* response : {"8005", "810501", "800801", "0005", ""})
        QVERIFY(f.respond(response));
    QVERIFY(f.events.isEmpty());
    QVERIFY(f.trainer.isControlGranted());
}

void BleFitnessMachineSensorTest::writeErrorsCountAsRefusals()
{
    LogCapture log;
    Fixture f;
    QVERIFY(f.controlled());
    // Set only after the handshake, because the control request goes to the same characteristic
    // and would fail too.
    f.device.refuseWrites(uuids::fitnessMachineControlPoint);

    // Sends three commands at 0, 5000 and 10000 ms. The last round moves the clock by 0, so the
    // third failure falls exactly on the limit.
    for (int second = 0; second <= 10; second += 5) {
        f.trainer.setTargetPower(200);
        f.clock.advanceMs(second == 10 ? 0 : 5000);
    }
    // A write that fails counts like a refusing response, although no indication ever arrives.
    QCOMPARE(f.events, QStringList{"problem"});
    QVERIFY(log.contains(QtWarningMsg, category, QStringLiteral("BLE-FTMS: service error CharacteristicWriteError")));
    QVERIFY(log.contains(QtWarningMsg, category,
                         QStringLiteral("BLE-FTMS: 3 resistance commands refused in a row over 10000 ms (last: "
                                        "control point write failed )")));
}

void BleFitnessMachineSensorTest::controlIsRequestedAgainOnEveryNewLink()
{
    LogCapture log;
    Fixture f;
    // Wanted before the service is ready: nothing can be written yet.
    f.trainer.requestControl();
    // The wish is remembered, not lost: it is written as soon as the link is ready.
    QVERIFY(f.requests().isEmpty());

    QVERIFY(f.linkUp());
    QCOMPARE(f.requests(), QList<QByteArray>{hex("00")});
    // The log line speaks of a reconnect even on the first link, since both go through the same
    // step.
    QCOMPARE(log.count(QtInfoMsg, category, QStringLiteral("BLE-FTMS: re-requesting control after reconnect")), 1);
    QVERIFY(f.respond("800001"));
    QVERIFY(f.trainer.isControlGranted());

    // The link drops: control is gone and is asked for again on the next link.
    f.device.dropLink();
    // Control belongs to the link, so it has to be gone as soon as the link is, before any new
    // connection.
    QVERIFY(!f.trainer.isControlGranted());
    QCOMPARE(f.disconnectedSpy.count(), 1);
    f.clock.advanceMs(ble::BleLink::firstBackoffMs);
    QVERIFY(f.trainer.isLinkUp());
    // The writes are not cleared in this test, so the list grows by one request for each link.
    QCOMPARE(f.requests(), (QList<QByteArray>{hex("00"), hex("00")}));

    // So it is after a disconnect and a new connect.
    QVERIFY(f.respond("800001"));
    f.trainer.disconnectFromDevice();
    QVERIFY(!f.trainer.isControlGranted());
    QVERIFY(f.linkUp());
    QCOMPARE(f.requests(), (QList<QByteArray>{hex("00"), hex("00"), hex("00")}));
    // Still 1: a disconnect that was asked for does not emit disconnected; only the dropped link
    // did.
    QCOMPARE(f.disconnectedSpy.count(), 1);
}

void BleFitnessMachineSensorTest::controlIsRequestedForTheRideOnly_data()
{
    addLinkLossRows();
}

void BleFitnessMachineSensorTest::controlIsRequestedForTheRideOnly()
{
    QFETCH(bool, rideEnds);
    QFETCH(bool, disconnected);
    Fixture f;
    QVERIFY(f.controlled());
    if (rideEnds) {
        // Stopping ends the wish for control as well as the ride. Its own request, 0801, is
        // cleared next so that it does not appear among the requests checked after the link is
        // back.
        f.trainer.stop();
        f.device.clearWrites();
    }

    QVERIFY(f.linkLostAndBack(disconnected));
    // Leaves time for a late request, so an empty list really means that none was made.
    f.clock.advanceMs(5000);
    // During a ride exactly one new request goes out; after it the trainer is left alone, whether
    // the link dropped or was closed on purpose.
    QCOMPARE(f.requests(), rideEnds ? QList<QByteArray>() : QList<QByteArray>{hex("00")});

    // The next ride asks for it again.
    f.device.clearWrites();
    f.trainer.requestControl();
    // With the link up the request is written within the call, so an ended ride does not keep the
    // next one from taking control.
    QCOMPARE(f.requests(), QList<QByteArray>{hex("00")});
}

QTEST_GUILESS_MAIN(BleFitnessMachineSensorTest)
#include "tst_blefitnessmachinesensor.moc"
