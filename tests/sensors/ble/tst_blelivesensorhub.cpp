/*
 * Drives a BleLiveSensorHub against a fake radio, a fake permission and a manual clock, and checks
 * what it builds, connects, relays, scans for and counts. The usual path is to script the fake
 * peripherals, store a group with select(), call start(), then move the clock and compare signals,
 * log lines, timers and stored counts. The hub is handed no group: it takes the selected one from
 * the settings, so select() has to come before start() or reload(). Simulated time passes when a
 * test advances it, which makes each interval exact. The failed-session counts live in the
 * settings too, so they outlast a rebuild of the hub.
 */
#include "sensors/ble/blelivesensorhub.h"

#include "core/appidentity.h"
#include "core/velorinsettings.h"
#include "sensors/ble/blecyclingpowersensor.h"
#include "sensors/ble/blecyclingspeedcadencesensor.h"
#include "sensors/ble/bledevicediscovery.h"
#include "sensors/ble/blefitnessmachinesensor.h"
#include "sensors/ble/bleheartratesensor.h"
#include "sensors/ble/bletacxfecsensor.h"
#include "tests/support/bluetoothhome.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velorin;
using ant::AntSensorType;
using ble::BleLiveSensorHub;
using sensor::SensorConfiguration;
using sensor::SensorConfigurationGroup;
using test::FakePeripheral;
using test::SensorProfile;

// The data-driven tests keep whole groups in their tables; addColumn() and QFETCH handle a column
// by its meta-type, which this declares. It has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(SensorConfigurationGroup)

namespace {

// Written in upper case, the form QBluetoothAddress::toString() gives, so that connectOrder() can
// be compared with these strings directly. Tests of case-insensitive matching lower them on
// purpose.
const QString trainerAddress = QStringLiteral("C0:FF:EE:00:00:17");
const QString powerAddress = QStringLiteral("C0:FF:EE:00:00:11");
const QString cadenceAddress = QStringLiteral("C0:FF:EE:00:00:22");
const QString speedAddress = QStringLiteral("C0:FF:EE:00:00:23");
const QString strapAddress = QStringLiteral("C0:FF:EE:00:00:78");
// The braced form stands for a device known by UUID and not by hardware address;
// deviceInfoFromStored() tells the two apart.
const QString uuidAddress = QStringLiteral("{5D3C0F1E-6B8A-4C1F-9A52-0E7B3F1C2D44}");

// For a trainer, protocol 0 gives the FTMS sensor and 1 the Tacx FE-C one; the data rows show that
// another value, such as 7, ends up as FTMS. An empty address gives a configuration the hub passes
// over.
SensorConfiguration bleSensor(AntSensorType kind, const QString& address, const QString& name = {}, int protocol = 0)
{
    return SensorConfiguration(kind, address, name, protocol);
}

// Sensors are stored under their type, so a list should name each type once. The simulation
// setting matters for a cadence sensor at the trainer's address: with 1 the trainer's own
// connection serves it, with 2 it gets a CSC connection.
SensorConfigurationGroup makeGroup(const QList<SensorConfiguration>& sensors, int simulation = 1,
                                   const QString& name = QStringLiteral("Road"))
{
    sensor::SensorConfigurations map;
    for (const SensorConfiguration& configuration : sensors)
        map.insert(configuration.sensorType(), configuration);
    return SensorConfigurationGroup(name, map, simulation);
}

// The order of this list decides nothing, as the group is a map. connectSteps() reports these as
// HR, Power, CSC, trainer, while the links are attempted as trainer, power, cadence, strap.
SensorConfigurationGroup fourSensors(int trainerProtocol = 0)
{
    return makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress, "KICKR CORE", trainerProtocol),
                      bleSensor(AntSensorType::Power, powerAddress, "Stages P"),
                      bleSensor(AntSensorType::Cadence, cadenceAddress, "Cadence"),
                      bleSensor(AntSensorType::HeartRate, strapAddress, "Strap")});
}

// Stores the group and makes it the current one. Calling it again under the same name, "Road" by
// default, replaces the sensors, which is how a test changes the set-up before a reload(). A
// running hub takes no notice until then.
void select(const SensorConfigurationGroup& group)
{
    sensor::addNamedSensorConfigurationGroup(group);
    sensor::saveSelectedConfigurationGroup(group.name());
}

// A fresh QSettings sees what other instances in this process have written to the same store, so
// the count is current without a sync.
int failedSessions(const QString& address)
{
    return SensorHealthSettings::failedSessions(QSettings(), address);
}

// Stands in for earlier sessions, so that a test can begin next to the limit: with 9 stored a
// sensor is not yet listed as stale, and one more failed session makes it 10, which is.
void setFailedSessions(const QString& address, int count)
{
    QSettings store;
    SensorHealthSettings::setFailedSessions(store, address, count);
}

// The radio, clock, permission and frame log come from the base, so they exist before the
// peripherals below are added and outlive the hub that refers to them. The log is declared before
// the hub and so also catches what the hub writes while it is destroyed.
struct HubFixture : test::BluetoothHome {
    test::LogCapture log;
    std::unique_ptr<BleLiveSensorHub> hub;
    // One entry for each relayed signal, as "what device type value": "power 0 17 250" is 250 W
    // from device 0 in the smart trainer's role.
    QStringList readings;

    // A device of each role at its own address, linking as soon as it is asked.
    FakePeripheral& trainer = profile(radio.addPeripheral("KICKR CORE", trainerAddress), SensorProfile::FitnessMachine);
    FakePeripheral& powerMeter = profile(radio.addPeripheral("Stages P", powerAddress), SensorProfile::CyclingPower);
    FakePeripheral& cadenceSensor = profile(radio.addPeripheral("Cadence", cadenceAddress), SensorProfile::SpeedCadence);
    // Offers the same profile as the cadence sensor. What makes it the speed sensor is the kind it
    // is configured as, not its services.
    FakePeripheral& speedSensor = profile(radio.addPeripheral("Speed", speedAddress), SensorProfile::SpeedCadence);
    FakePeripheral& strap = profile(radio.addPeripheral("Strap", strapAddress), SensorProfile::HeartRate);

    // Returns the peripheral so that a member initialiser can add a device and equip it in one
    // expression. A second profile may be added to the same device, as powerDeviceIsTrainer()
    // does.
    static FakePeripheral& profile(FakePeripheral& peripheral, SensorProfile kind)
    {
        return test::addProfileServices(peripheral, kind);
    }

    // Builds the hub from the group selected at this moment. The sensor objects exist and the
    // first connection attempt has been made when this returns, without the clock moving; later
    // steps need clock time. The recorders are attached after construction, so they see what is
    // relayed from here on.
    BleLiveSensorHub& start()
    {
        hub = std::make_unique<BleLiveSensorHub>(nullptr, radio, permission, frameLog, clock);
        // Makes one slot for each signal, since all six carry device, type and value. The label is
        // kept as a bare pointer, which is enough for string literals. Using the hub as context
        // object ends the connections together with it.
        const auto record = [this](const char* what) {
            return [this, what](int device, AntSensorType type, int value) {
                readings.append(QStringLiteral("%1 %2 %3 %4").arg(what).arg(device).arg(int(type)).arg(value));
            };
        };
        QObject::connect(hub.get(), &BleLiveSensorHub::heartRateReceived, hub.get(), record("hr"));
        QObject::connect(hub.get(), &BleLiveSensorHub::powerReceived, hub.get(), record("power"));
        QObject::connect(hub.get(), &BleLiveSensorHub::cadenceReceived, hub.get(), record("cadence"));
        QObject::connect(hub.get(), &BleLiveSensorHub::pedalBalanceReceived, hub.get(), record("balance"));
        QObject::connect(hub.get(), &BleLiveSensorHub::wheelSpeedReceived, hub.get(), record("wheel"));
        QObject::connect(hub.get(), &BleLiveSensorHub::rrIntervalReceived, hub.get(), record("rr"));
        return *hub;
    }

    // The addresses the hub connected to, in the order of their first attempt.
    QStringList connectOrder() const
    {
        QStringList order;
        // A sensor that tries again is listed once, at its first attempt. A controller that no
        // longer has a peripheral shows up as "?", so it makes a comparison fail where leaving it
        // out would hide it.
        for (const test::FakeGattController* controller : radio.controllers()) {
            const QString address = controller && controller->peripheral()
                ? controller->peripheral()->info().address().toString()
                : QStringLiteral("?");
            if (!order.contains(address))
                order.append(address);
        }
        return order;
    }

    // Follows connectSteps(), which is not the order in which the hub connects; use connectOrder()
    // for that, and don't index this list with currentStep().
    QStringList stepNames() const
    {
        QStringList names;
        for (const ble::ConnectStep& step : hub->connectSteps())
            names.append(step.name);
        return names;
    }

    // Names the sensor objects the hub holds, in a fixed order of its own, so the expected lists
    // in the data rows must keep to hr, power, csc, speed, ftms, tacx.
    QStringList sensorObjects() const
    {
        QStringList objects;
        if (hub->heartRateSensor())
            objects << "hr";
        if (hub->powerMeter())
            objects << "power";
        if (hub->speedCadenceSensor())
            objects << "csc";
        if (hub->speedSensor())
            objects << "speed";
        if (hub->fitnessMachineSensor())
            objects << "ftms";
        if (hub->tacxFecSensor())
            objects << "tacx";
        return objects;
    }

    // Ends the current session and starts another from the selected group. Failed-session counts
    // are settled here, for the sensors of the session that ends.
    void reload()
    {
        hub->reloadSensors();
        // No event loop runs between the steps of a test, so objects handed to deleteLater() would
        // linger and might still act on the clock or the radio. This carries out their deletion at
        // once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Counts the starts of the newest scanner and gives 0 while there is none. The count carries
    // on across reload(), from 12 to 13 in the test of fruitless scans, so callers can compare it
    // before and after a rebuild.
    int scansStarted() const
    {
        const test::FakeDeviceScanner* scanner = radio.lastScanner();
        return scanner ? scanner->startCount() : 0;
    }

    // Compares the interval a timer was set to, not the time it has left, and can't tell whose
    // timer it is: another single-shot timer of the same length would match as well.
    bool timerRunsWith(std::int64_t milliseconds) const
    {
        for (const auto& timer : clock.runningTimers()) {
            if (timer.singleShot && timer.interval == util::time::fromMilliseconds(milliseconds))
                return true;
        }
        return false;
    }

    // Returns the ride category's messages of one level that contain the fragment, in the order
    // they were logged. Tests compare the whole list, which catches a repeated line as well as a
    // wrong one.
    QStringList rideLines(QtMsgType type, const QString& fragment) const
    {
        QStringList lines;
        for (const auto& entry : log.matching(type, QStringLiteral("velorinox.ride"), fragment))
            lines.append(entry.message);
        return lines;
    }

    // Moves the clock in one-second steps until the condition holds; false after the limit.
    bool advanceUntil(const std::function<bool()>& condition, std::int64_t limitMs)
    {
        // The condition is tested before the first step, so one that already holds costs no time.
        // Both ends of the range count: a limit of 60000 allows 61 steps. The moment found may be
        // up to a second late, which matters to callers that measure gaps.
        for (std::int64_t waited = 0; waited <= limitMs; waited += 1000) {
            if (condition())
                return true;
            clock.advanceMs(1000);
        }
        return condition();
    }
};

} // namespace

// QTest runs the private slots in the order they are declared and feeds a slot from the one of the
// same name ending in _data. Q_OBJECT in a .cpp file is why the generated .moc is included at the
// bottom.
class BleLiveSensorHubTest : public QObject {
    Q_OBJECT

private slots:
    void storedDeviceInfo();
    void sensorObjectsPerConfiguration_data();
    void sensorObjectsPerConfiguration();
    void relays_data();
    void relays();
    void connectSequence();
    void stepCapAndLateSettles();
    void fallbackAndNotRespondingNames();
    void powerDeviceIsTrainer();
    void rescueFindsMissingSensor_data();
    void rescueFindsMissingSensor();
    void busyRecheckWhileConnecting();
    void aLinkWithoutItsServiceIsNoLongerConnecting_data();
    void aLinkWithoutItsServiceIsNoLongerConnecting();
    void fruitlessScansSlowDownAndSurviveRebuild();
    void scanErrorEndsCycle();
    void rebuildIgnoresTheStoppedScan();
    void noBluetoothSensors();
    void sessionOutcomes();
    void sessionEndingBeforeASensorsTurn();
    void staleSensorsListedAndWarned();
    void removingStaleSensor();
    void aRemovedSensorStaysForgotten_data();
    void aRemovedSensorStaysForgotten();
};

// A stored identifier must become either an address or a UUID with the other left null, and be
// marked as a low-energy device in both cases, even when the stored name is empty.
void BleLiveSensorHubTest::storedDeviceInfo()
{
    const QBluetoothDeviceInfo byAddress = ble::deviceInfoFromStored(powerAddress, "Stages P");
    QCOMPARE(byAddress.address().toString(), powerAddress);
    QVERIFY(byAddress.deviceUuid().isNull());
    QCOMPARE(byAddress.name(), QStringLiteral("Stages P"));
    QCOMPARE(byAddress.coreConfigurations(), QBluetoothDeviceInfo::LowEnergyCoreConfiguration);

    const QBluetoothDeviceInfo byUuid = ble::deviceInfoFromStored(uuidAddress, "");
    QVERIFY(byUuid.address().isNull());
    QCOMPARE(byUuid.deviceUuid(), QBluetoothUuid(uuidAddress));
    QCOMPARE(byUuid.coreConfigurations(), QBluetoothDeviceInfo::LowEnergyCoreConfiguration);

    // Three ways to have no Bluetooth sensor: heart rate is an ANT+ device with a number, cadence
    // is Bluetooth with an empty address, and a trainer is not in the group at all. Each has to
    // give an invalid configuration.
    const SensorConfigurationGroup group = makeGroup(
        {bleSensor(AntSensorType::Power, powerAddress), SensorConfiguration(AntSensorType::HeartRate, 5, {}),
         bleSensor(AntSensorType::Cadence, "")});
    QCOMPARE(ble::bleConfiguration(group, AntSensorType::Power), group.sensor(AntSensorType::Power));
    QVERIFY(!ble::bleConfiguration(group, AntSensorType::HeartRate).isValid());
    QVERIFY(!ble::bleConfiguration(group, AntSensorType::Cadence).isValid());
    QVERIFY(!ble::bleConfiguration(group, AntSensorType::SmartTrainer).isValid());
}

// Each row gives a group, the names connectSteps() must have and the objects the hub must own. The
// two lists differ in length from the group where one connection serves several roles or a sensor
// is not used.
void BleLiveSensorHubTest::sensorObjectsPerConfiguration_data()
{
    QTest::addColumn<SensorConfigurationGroup>("group");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("objects");

    const auto trainer = bleSensor(AntSensorType::SmartTrainer, trainerAddress, "KICKR");
    const QString trainerLower = trainerAddress.toLower();

    // A default-made group has a null name, by which the test knows to select nothing; the hub
    // then starts with no group stored.
    QTest::newRow("no group") << SensorConfigurationGroup() << QStringList() << QStringList();
    QTest::newRow("ANT+ only") << makeGroup({SensorConfiguration(AntSensorType::Power, 12, {}),
                                             SensorConfiguration(AntSensorType::HeartRate, 13, {})})
                               << QStringList() << QStringList();
    QTest::newRow("four devices") << fourSensors() << QStringList{"HR", "Power", "CSC", "FTMS trainer"}
                                  << QStringList{"hr", "power", "csc", "ftms"};
    QTest::newRow("FE-C trainer") << makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress, "Tacx", 1)})
                                  << QStringList{"Tacx FE-C trainer"} << QStringList{"tacx"};
    QTest::newRow("unknown protocol is FTMS") << makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress, "T", 7)})
                                              << QStringList{"FTMS trainer"} << QStringList{"ftms"};
    // The power meter is stored in lower case and the trainer in upper case, yet they count as one
    // device. A comparison that minded case would open a second link to the trainer.
    QTest::newRow("power meter is the trainer")
        << makeGroup({trainer, bleSensor(AntSensorType::Power, trainerLower)}) << QStringList{"FTMS trainer"}
        << QStringList{"ftms"};
    QTest::newRow("cadence on the trainer, direct power")
        << makeGroup({trainer, bleSensor(AntSensorType::Cadence, trainerLower)}) << QStringList{"FTMS trainer"}
        << QStringList{"ftms"};
    // The same pair as the row before, but with simulation setting 2: now the cadence sensor keeps
    // a connection of its own although its address is the trainer's.
    QTest::newRow("cadence on the trainer, virtual power")
        << makeGroup({trainer, bleSensor(AntSensorType::Cadence, trainerLower)}, 2) << QStringList{"CSC", "FTMS trainer"}
        << QStringList{"csc", "ftms"};
    // These three rows fix who reads speed. With two addresses the speed sensor gets its own
    // object beside the CSC one; with one shared address, in whatever letter case, a single CSC
    // object does both; with no cadence sensor the CSC object serves the speed sensor alone.
    QTest::newRow("cadence and a speed sensor of its own")
        << makeGroup({bleSensor(AntSensorType::Cadence, cadenceAddress), bleSensor(AntSensorType::Speed, speedAddress)})
        << QStringList{"CSC", "Speed"} << QStringList{"csc", "speed"};
    QTest::newRow("cadence and speed on one device")
        << makeGroup({bleSensor(AntSensorType::Cadence, cadenceAddress), bleSensor(AntSensorType::Speed, cadenceAddress.toLower())})
        << QStringList{"CSC"} << QStringList{"csc"};
    QTest::newRow("speed only") << makeGroup({bleSensor(AntSensorType::Speed, speedAddress)}) << QStringList{"CSC"}
                                << QStringList{"csc"};
    // A sensor stored as the combined kind gets no step and no object, even with a valid address.
    QTest::newRow("combined kind is not used") << makeGroup({bleSensor(AntSensorType::SpeedAndCadence, cadenceAddress)})
                                               << QStringList() << QStringList();
    QTest::newRow("Bluetooth without address") << makeGroup({bleSensor(AntSensorType::HeartRate, "")}) << QStringList()
                                               << QStringList();
}

void BleLiveSensorHubTest::sensorObjectsPerConfiguration()
{
    QFETCH(SensorConfigurationGroup, group);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, objects);

    HubFixture f;
    if (!group.name().isNull())
        select(group);
    f.start();
    QCOMPARE(f.stepNames(), steps);
    QCOMPARE(f.sensorObjects(), objects);
    // isNotResponding is a callable that may be empty. Trainer steps leave it empty, as a trainer
    // is never given up on; the others supply one. The test for "trainer" at the end of the name
    // covers both the FTMS and the FE-C step.
    for (const ble::ConnectStep& step : f.hub->connectSteps()) {
        QVERIFY(!step.address.isEmpty());
        QCOMPARE(bool(step.isNotResponding), !step.name.endsWith("trainer"));
    }
    // Sharing power is announced once. The rows where cadence shares the trainer must not log this
    // line.
    const bool shares = QTest::currentDataTag() == QByteArrayLiteral("power meter is the trainer");
    QCOMPARE(f.rideLines(QtInfoMsg, "POWER shares the trainer device").size(), shares ? 1 : 0);
    if (shares) {
        QCOMPARE(f.rideLines(QtInfoMsg, "POWER").first(),
                 "BleLiveSensorHub: POWER shares the trainer device \"" + trainerAddress.toLower()
                     + "\" -- sourcing power/cadence from the single FTMS connection (no 2nd BLE link)");
    }
}

// The number after the device is the role a reading is relayed for: 17 trainer, 11 power meter,
// 120 heart rate, 122 cadence, 123 speed. In the "shared" set-up the trainer is also the power
// meter, so one reading goes out twice, first as 17 and then as 11. Values at a limit pass and the
// next one is dropped: of 0, 2048, 2049 and -1 watts the first two are relayed, which makes four
// entries.
void BleLiveSensorHubTest::relays_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("expected");

    // Power comes from the trainer, heart rate from a strap.
    QTest::newRow("trainer power twice, in range") << "shared" << "trainer power" << QList<int>{0, 2048, 2049, -1}
                                                   << QStringList{"power 0 17 0", "power 0 11 0", "power 0 17 2048",
                                                                  "power 0 11 2048"};
    QTest::newRow("trainer cadence twice") << "shared" << "trainer cadence" << QList<int>{256, 257}
                                           << QStringList{"cadence 0 17 256", "cadence 0 11 256"};
    // A configured strap silences the trainer's heart rate, whether or not the strap has delivered
    // anything. The ANT+ row further down shows that the strap needn't be a Bluetooth one.
    QTest::newRow("trainer heart rate under a strap") << "shared" << "trainer hr" << QList<int>{120} << QStringList();
    QTest::newRow("strap") << "shared" << "hr" << QList<int>{256, 257, -1} << QStringList{"hr 0 120 256"};
    // RR intervals pass without the upper limit that heart rate has: 70000 comes out unchanged.
    QTest::newRow("RR intervals") << "shared" << "rr" << QList<int>{812, 70000} << QStringList{"rr 0 120 812", "rr 0 120 70000"};
    QTest::newRow("trainer power once beside a power meter") << "separate" << "trainer power" << QList<int>{300}
                                                             << QStringList{"power 0 17 300"};
    // With no heart-rate sensor configured the trainer's value is relayed under role 120, as
    // though a strap had sent it.
    QTest::newRow("trainer heart rate without a strap") << "separate" << "trainer hr" << QList<int>{256, 257}
                                                        << QStringList{"hr 0 120 256"};
    QTest::newRow("trainer heart rate under an ANT+ strap") << "ant strap" << "trainer hr" << QList<int>{90}
                                                            << QStringList();
    QTest::newRow("power meter") << "separate" << "power" << QList<int>{2048, 2049} << QStringList{"power 0 11 2048"};
    QTest::newRow("power meter cadence") << "separate" << "power cadence" << QList<int>{256, 257}
                                         << QStringList{"cadence 0 11 256"};
    // Balance is a percentage, so both 0 and 100 are valid and 101 is dropped.
    QTest::newRow("pedal balance") << "separate" << "balance" << QList<int>{0, 100, 101}
                                   << QStringList{"balance 0 11 0", "balance 0 11 100"};
    QTest::newRow("cadence sensor") << "separate" << "csc cadence" << QList<int>{256, 257} << QStringList{"cadence 0 122 256"};
    QTest::newRow("wheel speed, any value") << "separate" << "csc wheel" << QList<int>{0, 5000}
                                            << QStringList{"wheel 0 123 0", "wheel 0 123 5000"};
    QTest::newRow("FE-C trainer power") << "tacx" << "tacx power" << QList<int>{250} << QStringList{"power 0 17 250"};
    QTest::newRow("FE-C trainer heart rate is not relayed") << "tacx" << "tacx hr" << QList<int>{100} << QStringList();
    // With separate devices each measure has one source: wheel readings come from the speed sensor
    // and cadence from the cadence sensor. The two rows after this one check that the other halves
    // are dropped, so that no value is relayed twice.
    QTest::newRow("speed sensor of its own gives the wheel") << "two devices" << "speed wheel" << QList<int>{300}
                                                             << QStringList{"wheel 0 123 300"};
    QTest::newRow("its cadence is left to the cadence sensor") << "two devices" << "speed cadence" << QList<int>{90}
                                                               << QStringList();
    QTest::newRow("the cadence sensor's wheel is left to the speed sensor")
        << "two devices" << "csc wheel" << QList<int>{300} << QStringList();
}

// Emits the sensors' own signals in place of a radio packet, so it tests the relaying alone and
// needs neither a link nor clock time. A row must pair its source with a set-up that creates that
// sensor, since the accessors give null for one that isn't there.
void BleLiveSensorHubTest::relays()
{
    QFETCH(QString, setup);
    QFETCH(QString, source);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, expected);

    HubFixture f;
    const auto trainer = bleSensor(AntSensorType::SmartTrainer, trainerAddress, "KICKR");
    if (setup == "shared")
        select(makeGroup({trainer, bleSensor(AntSensorType::Power, trainerAddress.toLower()),
                          bleSensor(AntSensorType::HeartRate, strapAddress)}));
    else if (setup == "separate")
        select(makeGroup({trainer, bleSensor(AntSensorType::Power, powerAddress), bleSensor(AntSensorType::Cadence, cadenceAddress)}));
    else if (setup == "ant strap")
        select(makeGroup({trainer, SensorConfiguration(AntSensorType::HeartRate, 4242, {})}));
    else if (setup == "tacx")
        select(makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress, "Tacx", 1)}));
    else
        select(makeGroup({bleSensor(AntSensorType::Cadence, cadenceAddress), bleSensor(AntSensorType::Speed, speedAddress)}));
    BleLiveSensorHub& hub = f.start();

    for (const int value : values) {
        if (source == "trainer power")
            emit hub.fitnessMachineSensor()->instantaneousPowerUpdated(value);
        else if (source == "trainer cadence")
            emit hub.fitnessMachineSensor()->cadenceRpmUpdated(value);
        else if (source == "trainer hr")
            emit hub.fitnessMachineSensor()->heartRateBpmUpdated(value);
        else if (source == "hr")
            emit hub.heartRateSensor()->heartRateUpdated(value);
        else if (source == "rr")
            emit hub.heartRateSensor()->rrIntervalUpdated(value);
        else if (source == "power")
            emit hub.powerMeter()->powerWattsUpdated(value);
        else if (source == "power cadence")
            emit hub.powerMeter()->cadenceRpmUpdated(value);
        else if (source == "balance")
            emit hub.powerMeter()->pedalBalanceUpdated(value);
        else if (source == "csc cadence")
            emit hub.speedCadenceSensor()->cadenceRpmUpdated(value);
        else if (source == "csc wheel")
            emit hub.speedCadenceSensor()->wheelRpmUpdated(value);
        else if (source == "speed wheel")
            emit hub.speedSensor()->wheelRpmUpdated(value);
        else if (source == "speed cadence")
            emit hub.speedSensor()->cadenceRpmUpdated(value);
        else if (source == "tacx power")
            emit hub.tacxFecSensor()->instantaneousPowerUpdated(value);
        else if (source == "tacx hr")
            emit hub.tacxFecSensor()->heartRateBpmUpdated(value);
        else
            QFAIL("unknown source");
    }
    // The whole list is compared, so an extra or doubled reading fails as surely as a missing one.
    // The slots run directly within emit, which is why nothing has to be waited for.
    QCOMPARE(f.readings, expected);
}

// Checks that links are made strictly one after another. Each device takes 2 s to accept, so
// before each advance the list must hold exactly the sensors whose turn has begun; an early start
// of the next one would show.
void BleLiveSensorHubTest::connectSequence()
{
    HubFixture f;
    for (FakePeripheral* device : {&f.trainer, &f.powerMeter, &f.cadenceSensor, &f.strap})
        device->acceptConnections(2000);
    select(fourSensors());
    BleLiveSensorHub& hub = f.start();

    QStringList expectedOrder;
    for (const QString& address : {trainerAddress, powerAddress, cadenceAddress, strapAddress}) {
        expectedOrder.append(address);
        QCOMPARE(f.connectOrder(), expectedOrder);
        f.clock.advanceMs(2000);
    }
    // Four steps are numbered 0 to 3, so 4 means the sequence has run past its last step.
    QCOMPARE(hub.currentStep(), 4);
    for (const ble::ConnectStep& step : hub.connectSteps())
        QVERIFY2(step.isLinkUp(), qPrintable(step.name));
    QCOMPARE(f.rideLines(QtDebugMsg, "connecting BLE"),
             (QStringList{"BleLiveSensorHub: connecting BLE FTMS to \"" + trainerAddress + "\"",
                          "BleLiveSensorHub: connecting BLE Power to \"" + powerAddress + "\"",
                          "BleLiveSensorHub: connecting BLE CSC to \"" + cadenceAddress + "\"",
                          "BleLiveSensorHub: connecting BLE HR to \"" + strapAddress + "\""}));
    QVERIFY(f.rideLines(QtDebugMsg, "did not settle").isEmpty());

    // Nothing missing: the first check ends the cycle without a scan.
    QVERIFY(f.timerRunsWith(BleLiveSensorHub::firstRescueDelayMs));
    // The check made after the sequence finds each sensor linked. That neither timer is running
    // afterwards proves the cycle is over and not merely waiting for another look.
    f.clock.advanceMs(BleLiveSensorHub::firstRescueDelayMs);
    QVERIFY(!f.timerRunsWith(BleLiveSensorHub::firstRescueDelayMs));
    QVERIFY(!f.timerRunsWith(BleLiveSensorHub::busyRecheckMs));
    QVERIFY(f.radio.scanners().isEmpty());
}

// Covers the ways a step can end: the trainer's by reaching the cap, the power meter's by an error
// after 1 s, the cadence sensor's by a link after 5 s.
void BleLiveSensorHubTest::stepCapAndLateSettles()
{
    HubFixture f;
    f.trainer.ignoreConnections();
    f.powerMeter.failConnections(QLowEnergyController::UnknownRemoteDeviceError, "gone", 1000);
    f.cadenceSensor.acceptConnections(5000);
    f.strap.acceptConnections(5000);
    select(fourSensors());
    BleLiveSensorHub& hub = f.start();

    // A trainer that is switched off holds its step for the cap, then the power meter starts.
    f.clock.advanceMs(BleLiveSensorHub::stepCapMs - 1);
    // One millisecond before the cap the trainer is still the only device asked; the next
    // millisecond lets the power meter start. This pins the cap exactly.
    QCOMPARE(f.connectOrder(), QStringList{trainerAddress});
    f.clock.advanceMs(1);
    QCOMPARE(f.connectOrder(), (QStringList{trainerAddress, powerAddress}));
    QCOMPARE(f.rideLines(QtDebugMsg, "did not settle"),
             QStringList{"BleLiveSensorHub: connect step 0 did not settle within the cap -- moving to the next sensor"});
    QCOMPARE(hub.currentStep(), 1);

    // The power meter's error settles its step at once.
    f.clock.advanceMs(1000);
    QCOMPARE(hub.currentStep(), 2);
    QCOMPARE(f.connectOrder().size(), 3);

    // Late word of earlier steps changes nothing.
    emit hub.powerMeter()->connected();
    // Steps 0 and 1 are over and the cadence sensor holds step 2. If signals of earlier sensors
    // were taken for the current one, the sequence would jump ahead and start the strap too soon.
    emit hub.fitnessMachineSensor()->connected();
    emit hub.fitnessMachineSensor()->error("late");
    QCOMPARE(hub.currentStep(), 2);
    // The cadence sensor links 5 s after its turn began and step 3 starts. The strap needs 5 s as
    // well, so the count stops at 3 with four devices asked.
    f.clock.advanceMs(5000);
    QCOMPARE(hub.currentStep(), 3);
    QCOMPARE(f.connectOrder().size(), 4);
    // The trainer keeps trying on its own.
    QVERIFY(f.trainer.connectAttempts() >= 2);
}

// A name of blanks counts as no name and is replaced by a wording of the hub's own. The cadence
// sensor has no name either, but it links and so must not be reported.
void BleLiveSensorHubTest::fallbackAndNotRespondingNames()
{
    HubFixture f;
    f.strap.failConnections(QLowEnergyController::UnknownRemoteDeviceError, "no answer");
    f.powerMeter.failConnections(QLowEnergyController::UnknownRemoteDeviceError, "no answer");
    select(makeGroup({bleSensor(AntSensorType::HeartRate, strapAddress, "   "), bleSensor(AntSensorType::Power, powerAddress, "Stages P"),
                      bleSensor(AntSensorType::Cadence, cadenceAddress, "")}));
    BleLiveSensorHub& hub = f.start();
    QSignalSpy notResponding(&hub, &BleLiveSensorHub::sensorNotResponding);

    QVERIFY(f.advanceUntil([&] { return notResponding.size() == 2; }, 15 * 60 * 1000));
    // The two sensors may give up in either order, so the signals are sorted before comparing.
    // notRespondingSensorNames() has a fixed order, strap before power meter, and is compared as
    // it stands.
    QStringList names{notResponding.at(0).at(0).toString(), notResponding.at(1).at(0).toString()};
    names.sort();
    QCOMPARE(names, (QStringList{"Stages P", "Your heart-rate strap"}));
    QCOMPARE(hub.notRespondingSensorNames(), (QStringList{"Your heart-rate strap", "Stages P"}));

    // Sensors given up on are not missing: the next check ends the cycle without scanning.
    const int scans = f.scansStarted();
    f.clock.advanceMs(10 * 60 * 1000);
    QCOMPARE(f.scansStarted(), scans);
    // Ten further minutes bring no second signal: a sensor is reported once when it is given up
    // on.
    QCOMPARE(notResponding.size(), 2);
}

void BleLiveSensorHubTest::powerDeviceIsTrainer()
{
    HubFixture f;
    // Adds the trainer service to a device that already offers cycling power, which makes it a
    // trainer configured as a power meter.
    test::addProfileServices(f.powerMeter, SensorProfile::FitnessMachine);
    select(makeGroup({bleSensor(AntSensorType::Power, powerAddress, "KICKR POWER")}));
    BleLiveSensorHub& hub = f.start();
    QSignalSpy trainerSpy(&hub, &BleLiveSensorHub::powerDeviceIsTrainer);
    // The answer depends on the services found after linking, so the name is still empty here. The
    // spy is attached in time for the same reason.
    QVERIFY(hub.powerDeviceTrainerName().isEmpty());
    // A fake device with no delay set answers through timers that are due at once, so this links
    // it and finds its services without moving the clock.
    f.clock.fireDueTimers();
    QCOMPARE(trainerSpy.size(), 1);
    QCOMPARE(trainerSpy.at(0).at(0).toString(), QStringLiteral("KICKR POWER"));
    QCOMPARE(hub.powerDeviceTrainerName(), QStringLiteral("KICKR POWER"));

    // Power from the trainer itself: no power meter to name.
    select(makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress), bleSensor(AntSensorType::Power, trainerAddress)}));
    // The rebuild has to drop the name found for the previous group, or the rider would go on
    // being told about a device that is now set up as the trainer.
    f.reload();
    f.clock.fireDueTimers();
    QVERIFY(hub.powerDeviceTrainerName().isEmpty());
}

void BleLiveSensorHubTest::rescueFindsMissingSensor_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("byUuid");

    // The stored form differs from the advertised one in letter case alone. The scan has to match
    // the two, and the log quotes the stored form.
    QTest::newRow("address in other letter case") << powerAddress.toLower() << false;
    QTest::newRow("braced UUID in other letter case") << uuidAddress.toLower() << true;
}

void BleLiveSensorHubTest::rescueFindsMissingSensor()
{
    QFETCH(QString, stored);
    QFETCH(bool, byUuid);

    HubFixture f;
    QBluetoothDeviceInfo advertised = f.powerMeter.info();
    FakePeripheral* device = &f.powerMeter;
    // On this row the sensor is a second peripheral that has a UUID and no address, and both the
    // advertisement and the stored configuration use that UUID.
    if (byUuid) {
        advertised = QBluetoothDeviceInfo(QBluetoothUuid(uuidAddress), "Stages P", 0);
        advertised.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        device = &test::addProfileServices(f.radio.addPeripheral(advertised), SensorProfile::CyclingPower);
    }
    // The device stays silent at first, so connecting by the stored identifier fails and the hub
    // has to fall back on scanning. The strap links as usual, which is why Power alone is listed
    // as missing.
    device->ignoreConnections();
    select(makeGroup({bleSensor(AntSensorType::Power, stored, "Stages P"), bleSensor(AntSensorType::HeartRate, strapAddress)}));
    BleLiveSensorHub& hub = f.start();

    QVERIFY(f.advanceUntil([&] { return f.radio.lastScanner() && f.radio.lastScanner()->isActive(); }, 300000));
    QCOMPARE(f.radio.lastScanner()->lastStartTimeoutMs(), BleLiveSensorHub::rescueScanMs);
    QCOMPARE(f.rideLines(QtInfoMsg, "still missing"),
             QStringList{"BleLiveSensorHub: rescue scan -- still missing Power ; connecting by stored address has not "
                         "worked, looking for them advertising"});

    // A device of nobody's is ignored.
    f.radio.advertise(f.cadenceSensor.info());
    QVERIFY(f.rideLines(QtInfoMsg, "rescue scan found").isEmpty());

    // Must come before the advertisement: the hub reconnects as soon as it sees the device, and
    // that attempt is the one meant to succeed.
    device->acceptConnections();
    f.radio.advertise(advertised);
    // The same device seen again while the first find is still connecting. The hub takes the newer
    // info but leaves the attempt alone; restarting at each advertisement could keep it from ever
    // finishing.
    f.radio.advertise(advertised);
    QCOMPARE(f.rideLines(QtInfoMsg, "rescue scan found"),
             (QStringList{"BleLiveSensorHub: rescue scan found Power at " + stored
                              + " -- reconnecting with the DISCOVERED device info",
                          "BleLiveSensorHub: rescue scan found Power at " + stored
                              + " -- already connecting, took the discovered info and left it alone"}));
    // A scan that found its sensor doesn't count as a try, neither now nor when it ends below.
    QCOMPARE(hub.rescueTries(), 0);
    f.clock.fireDueTimers();
    // Index 1 is Power because connectSteps() puts the strap first.
    QVERIFY(hub.connectSteps().at(1).isLinkUp());

    // The scan ends with nothing missing: the cycle is over.
    f.clock.advanceMs(BleLiveSensorHub::rescueScanMs);
    QCOMPARE(hub.rescueTries(), 0);
    const int scans = f.scansStarted();
    f.clock.advanceMs(10 * 60 * 1000);
    QCOMPARE(f.scansStarted(), scans);
}

void BleLiveSensorHubTest::busyRecheckWhileConnecting()
{
    HubFixture f;
    // Linked, but its services never come: connecting for ever.
    f.trainer.setServiceDiscoveryDelay(-1);
    // The trainer is the only sensor, so the sequence ends when its step reaches the cap. The
    // first check is due one delay after that.
    select(makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress)}));
    f.start();
    f.clock.advanceMs(BleLiveSensorHub::stepCapMs);
    QVERIFY(f.timerRunsWith(BleLiveSensorHub::firstRescueDelayMs));
    f.clock.advanceMs(BleLiveSensorHub::firstRescueDelayMs);
    // A sensor in the middle of connecting puts the scan off: the hub sets a short recheck
    // instead, and is still doing so a minute later. No scanner may have been made by then.
    QVERIFY(f.timerRunsWith(BleLiveSensorHub::busyRecheckMs));
    f.clock.advanceMs(60000);
    QVERIFY(f.timerRunsWith(BleLiveSensorHub::busyRecheckMs));
    QVERIFY(f.radio.scanners().isEmpty());
}

// Rows with the service are the control cases: the outcome for the strap must be the same with and
// without it. The kind is passed as an int and turned back into the enum by the test.
void BleLiveSensorHubTest::aLinkWithoutItsServiceIsNoLongerConnecting_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("offersItsService");
    const int trainer = int(AntSensorType::SmartTrainer);
    const int tacx = int(sensor::BleTrainerProtocol::TacxFec);
    QTest::newRow("FTMS trainer with its service") << trainer << 0 << true;
    QTest::newRow("FTMS trainer without 0x1826") << trainer << 0 << false;
    QTest::newRow("FE-C trainer with its service") << trainer << tacx << true;
    QTest::newRow("FE-C trainer without FE-C") << trainer << tacx << false;
    QTest::newRow("power meter without its service") << int(AntSensorType::Power) << 0 << false;
}

// A device that links but lacks the service it was set up for: the strap that stays away
// is looked for all the same, and the rider's set-up is kept.
void BleLiveSensorHubTest::aLinkWithoutItsServiceIsNoLongerConnecting()
{
    QFETCH(int, kind);
    QFETCH(int, protocol);
    QFETCH(bool, offersItsService);
    HubFixture f;
    const QString address = QStringLiteral("C0:FF:EE:00:00:99");
    FakePeripheral& device = f.radio.addPeripheral("Device", address);
    const bool isTrainer = kind == int(AntSensorType::SmartTrainer);
    if (offersItsService) {
        HubFixture::profile(device, protocol ? SensorProfile::TacxFec : SensorProfile::FitnessMachine);
    } else {
        // It offers something else all the same.
        HubFixture::profile(device, isTrainer ? SensorProfile::CyclingPower : SensorProfile::HeartRate);
    }
    // The strap is what the scan has to look for; without a missing sensor the cycle would end and
    // there would be no scan to observe.
    f.strap.ignoreConnections();
    select(makeGroup({bleSensor(AntSensorType(kind), address, "Device", protocol),
                      bleSensor(AntSensorType::HeartRate, strapAddress, "Strap")}));
    BleLiveSensorHub& hub = f.start();

    // This is the heart of the test. If a linked device without its service counted as still
    // connecting, the hub would go on rechecking as in busyRecheckWhileConnecting() and this wait
    // would run out.
    QVERIFY(f.advanceUntil([&] { return f.radio.lastScanner() && f.radio.lastScanner()->isActive(); }, 300000));
    QCOMPARE(f.rideLines(QtInfoMsg, "still missing"),
             QStringList{"BleLiveSensorHub: rescue scan -- still missing HR ; connecting by stored address has not "
                         "worked, looking for them advertising"});
    // The link is kept and was made once, so the hub neither drops the device nor keeps asking it
    // again. It isn't listed as missing either: the line above names HR alone.
    QVERIFY(device.isConnected());
    QCOMPARE(device.connectAttempts(), 1);
    QVERIFY(sensor::loadSelectedSensorConfigurationGroup().sensor(AntSensorType(kind)).isValid());
    if (isTrainer) {
        // A trainer that cannot be controlled warns the rider.
        const bool problem = protocol ? hub.tacxFecSensor()->controlProblem()
                                      : hub.fitnessMachineSensor()->controlProblem();
        QCOMPARE(problem, !offersItsService);
    }
}

void BleLiveSensorHubTest::fruitlessScansSlowDownAndSurviveRebuild()
{
    HubFixture f;
    // A trainer is never given up on, so it stays missing for as long as it is off.
    f.trainer.ignoreConnections();
    select(makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress), bleSensor(AntSensorType::HeartRate, strapAddress)}));
    BleLiveSensorHub& hub = f.start();
    // Reads the manual clock's steady time, so the gaps measured below are simulated milliseconds
    // and don't depend on how fast the test runs.
    const auto nowMs = [&f] { return util::time::toMilliseconds(f.clock.steadyNow()); };

    const QString slowLine = "BleLiveSensorHub: rescue scan has found nothing in 10 tries; still looking, but every "
                             "120 s from now on";
    std::int64_t scanEnd = 0;
    // Ends each scan without a find and checks the count after it. Scans 2 to 11 follow at the
    // normal interval; the slow-down is announced when the eleventh ends, as the count goes beyond
    // 10.
    for (int scan = 1; scan <= 11; ++scan) {
        QVERIFY(f.advanceUntil([&] { return f.scansStarted() == scan; }, 200000));
        if (scan > 1) {
            // The check comes 30 s after the scan, a little later while the trainer is mid-attempt.
            const std::int64_t gap = nowMs() - scanEnd;
            QVERIFY2(gap >= BleLiveSensorHub::rescueIntervalMs && gap < 60000, qPrintable(QString::number(gap)));
        }
        f.clock.advanceMs(BleLiveSensorHub::rescueScanMs);
        scanEnd = nowMs();
        QCOMPARE(hub.rescueTries(), scan);
        QCOMPARE(f.rideLines(QtInfoMsg, "found nothing").size(), scan == 11 ? 1 : 0);
    }
    QCOMPARE(f.rideLines(QtInfoMsg, "found nothing"), QStringList{slowLine});
    // A second short of the slow interval there must still be 11 scans. The twelfth then has 30 s
    // to appear, which leaves room for a trainer that happens to be in the middle of an attempt.
    f.clock.advanceMs(BleLiveSensorHub::slowRescueIntervalMs - 1000);
    QCOMPARE(f.scansStarted(), 11);
    QVERIFY(f.advanceUntil([&] { return f.scansStarted() == 12; }, 30000));
    f.clock.advanceMs(BleLiveSensorHub::rescueScanMs);
    QCOMPARE(hub.rescueTries(), 12);

    // A rebuild keeps the count: the slow interval from its first scan on, and no second line.
    f.reload();
    QCOMPARE(hub.rescueTries(), 12);
    QVERIFY(f.advanceUntil([&] { return f.scansStarted() == 13; }, 200000));
    f.clock.advanceMs(BleLiveSensorHub::rescueScanMs);
    QCOMPARE(hub.rescueTries(), 13);
    // The first scan after the rebuild is the thirteenth try, so the slow interval applies
    // straight away. Had the count begun again at 0, another scan would have started by now.
    f.clock.advanceMs(BleLiveSensorHub::slowRescueIntervalMs - 1000);
    QCOMPARE(f.scansStarted(), 13);
    QCOMPARE(f.rideLines(QtInfoMsg, "found nothing").size(), 1);
}

// The denied permission comes to light when the rescue scan is started. The error ends the cycle
// for good: half an hour later there is still one "still missing" line, and the failed scan was
// not counted as a try.
void BleLiveSensorHubTest::scanErrorEndsCycle()
{
    HubFixture f;
    f.permission.setStatus(ble::BluetoothPermission::Status::Denied);
    f.trainer.ignoreConnections();
    select(makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress)}));
    BleLiveSensorHub& hub = f.start();

    QVERIFY(f.advanceUntil([&] { return !f.rideLines(QtWarningMsg, "rescue scan error").isEmpty(); }, 300000));
    QCOMPARE(f.rideLines(QtWarningMsg, "rescue scan error"),
             QStringList{"BleLiveSensorHub: rescue scan error: \"" + ble::BleDeviceDiscovery::permissionDeniedMessage()
                         + "\""});
    f.clock.advanceMs(30 * 60 * 1000);
    QCOMPARE(f.rideLines(QtInfoMsg, "still missing").size(), 1);
    QCOMPARE(hub.rescueTries(), 0);
}

void BleLiveSensorHubTest::rebuildIgnoresTheStoppedScan()
{
    HubFixture f;
    f.trainer.ignoreConnections();
    f.powerMeter.acceptConnections(1000);
    select(makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress), bleSensor(AntSensorType::Power, powerAddress)}));
    BleLiveSensorHub& hub = f.start();
    // Waits for a scan that is really running, so that the reload below has something to stop.
    QVERIFY(f.advanceUntil([&] { return f.radio.lastScanner() && f.radio.lastScanner()->isActive(); }, 300000));

    // The stopped scan reports its end after the rebuild; the new sequence is not disturbed.
    f.reload();
    QVERIFY(!f.radio.lastScanner()->isActive());
    QCOMPARE(hub.currentStep(), 0);
    // Lets through what is already due, such as the stopped scan's report, without time passing.
    // Taken for the new sequence's own, that report would raise the try count and set the rescue
    // interval; the checks after this rule out both.
    f.clock.advanceMs(0);
    QCOMPARE(hub.rescueTries(), 0);
    QVERIFY(!f.timerRunsWith(BleLiveSensorHub::rescueIntervalMs));
    // The trainer is silent, so its step holds the new sequence and the cap timer is running,
    // which shows that the sequence survived.
    QVERIFY(f.timerRunsWith(BleLiveSensorHub::stepCapMs));
}

// Nothing is selected before start(). The hub still sets its first check, which finds nothing
// missing and leaves no timer, and it touches neither a controller nor a scanner.
void BleLiveSensorHubTest::noBluetoothSensors()
{
    HubFixture f;
    BleLiveSensorHub& hub = f.start();
    QCOMPARE(hub.currentStep(), 0);
    QVERIFY(f.timerRunsWith(BleLiveSensorHub::firstRescueDelayMs));
    f.clock.advanceMs(BleLiveSensorHub::firstRescueDelayMs);
    QVERIFY(!f.timerRunsWith(BleLiveSensorHub::firstRescueDelayMs));
    QVERIFY(!f.timerRunsWith(BleLiveSensorHub::busyRecheckMs));
    QVERIFY(f.radio.controllers().isEmpty());
    QVERIFY(f.radio.scanners().isEmpty());
}

// A session counts against a sensor when it failed to link while another one did. A session
// without a link says nothing about a single sensor, so it changes no count, not even the 3 stored
// for the strap.
void BleLiveSensorHubTest::sessionOutcomes()
{
    HubFixture f;
    f.powerMeter.ignoreConnections();
    f.trainer.ignoreConnections();
    select(makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress), bleSensor(AntSensorType::Power, powerAddress),
                      bleSensor(AntSensorType::HeartRate, strapAddress)}));
    setFailedSessions(strapAddress, 3);

    // No link at all: nobody's count moves.
    f.strap.ignoreConnections();
    f.start();
    f.clock.advanceMs(40000);
    f.reload();
    QCOMPARE(failedSessions(strapAddress), 3);
    QCOMPARE(failedSessions(powerAddress), 0);
    QVERIFY(f.rideLines(QtInfoMsg, "did not connect").isEmpty());

    // The strap links, the trainer and the power meter do not.
    f.strap.acceptConnections();
    f.reload();
    // The strap connects last, so once it is up the trainer and the power meter have both had
    // their turns and may be counted.
    QVERIFY(f.advanceUntil([&] { return f.hub->heartRateSensor()->isLinkUp(); }, 60000));
    f.reload();
    // One link clears the strap's 3 earlier failures, while the other two go from 0 to 1. The log
    // names Power before the trainer, the order of connectSteps().
    QCOMPARE(failedSessions(strapAddress), 0);
    QCOMPARE(failedSessions(powerAddress), 1);
    QCOMPARE(failedSessions(trainerAddress), 1);
    QCOMPARE(f.rideLines(QtInfoMsg, "did not connect"),
             (QStringList{"BleLiveSensorHub: Power at " + powerAddress
                              + " did not connect in a session where other sensors did -- 1 session(s) in a row",
                          "BleLiveSensorHub: FTMS trainer at " + trainerAddress
                              + " did not connect in a session where other sensors did -- 1 session(s) in a row"}));

    // Destroying the hub records nothing.
    QVERIFY(f.advanceUntil([&] { return f.hub->heartRateSensor()->isLinkUp(); }, 60000));
    // The strap is linked and the other two are not, so a reload() at this point would count
    // another failure. Destruction must not, and the count stays at 1.
    f.hub.reset();
    QCOMPARE(failedSessions(powerAddress), 1);
}

// A rebuild soon after the previous one (another group selected, a sensor dialog closed)
// ends a session in which the later sensors never got their turn to connect.
void BleLiveSensorHubTest::sessionEndingBeforeASensorsTurn()
{
    HubFixture f;
    for (FakePeripheral* device : {&f.trainer, &f.powerMeter, &f.strap})
        device->acceptConnections(2000);
    select(makeGroup({bleSensor(AntSensorType::SmartTrainer, trainerAddress), bleSensor(AntSensorType::Power, powerAddress),
                      bleSensor(AntSensorType::HeartRate, strapAddress)}));
    // One below the limit: a wrongly counted failure would make it 10 and also put the strap on
    // the stale list, which is checked below.
    setFailedSessions(strapAddress, 9);

    // The trainer has linked; the power meter's attempt is under way, the strap not yet asked.
    BleLiveSensorHub& hub = f.start();
    // The trainer needs its 2 s and the session is cut right after. The power meter has started
    // but not finished its turn and the strap hasn't been asked, so neither may be counted.
    f.clock.advanceMs(2000);
    QVERIFY(hub.fitnessMachineSensor()->isLinkUp());
    QCOMPARE(hub.currentStep(), 1);
    f.reload();
    QCOMPARE(failedSessions(powerAddress), 0);
    QCOMPARE(failedSessions(strapAddress), 9);
    QVERIFY(BleLiveSensorHub::staleBleSensors().empty());

    // A sensor whose turn came and went without a link still counts.
    f.strap.ignoreConnections();
    // Trainer and power meter take 2 s each, which brings the strap's turn, step 2. The cap then
    // ends that turn without a link, and the strap goes from 9 to 10.
    f.clock.advanceMs(4000);
    QCOMPARE(hub.currentStep(), 2);
    f.clock.advanceMs(BleLiveSensorHub::stepCapMs);
    QVERIFY(hub.powerMeter()->isLinkUp());
    f.reload();
    QCOMPARE(failedSessions(powerAddress), 0);
    QCOMPARE(failedSessions(strapAddress), 10);
}

// Limits at work: 9 is not listed, 10 and more are, and a sensor marked never to remind is left
// out whatever its count. The ANT+ trainer takes no part, so there are four Bluetooth steps.
void BleLiveSensorHubTest::staleSensorsListedAndWarned()
{
    HubFixture f;
    f.powerMeter.ignoreConnections();
    f.strap.ignoreConnections();
    f.speedSensor.ignoreConnections();
    select(makeGroup({bleSensor(AntSensorType::Power, powerAddress, "Stages P"), bleSensor(AntSensorType::Cadence, cadenceAddress, "Cad"),
                      bleSensor(AntSensorType::Speed, speedAddress, "Spd"), bleSensor(AntSensorType::HeartRate, strapAddress, "Strap"),
                      SensorConfiguration(AntSensorType::SmartTrainer, 7, {})}));
    setFailedSessions(powerAddress, 9);
    setFailedSessions(strapAddress, 12);
    setFailedSessions(speedAddress, 10);
    {
        QSettings store;
        SensorHealthSettings::setNeverRemind(store, speedAddress, true);
    }
    // This one is the strap with 12. The power meter has 9, and the speed sensor has 10 but is not
    // to be mentioned.
    QCOMPARE(BleLiveSensorHub::staleBleSensors().size(), std::size_t(1));

    // The power meter fails once more while the cadence sensor links; every sensor has had its turn.
    f.start();
    // Both conditions are needed: the cadence sensor's link makes the session count, and step 4
    // means the other three have had their turns. A reload before that would leave the later ones
    // uncounted.
    QVERIFY(f.advanceUntil([&] { return f.hub->speedCadenceSensor()->isLinkUp() && f.hub->currentStep() == 4; },
                           60000));
    // Drops anything logged so far, so that the warnings compared below are those of the reload
    // alone.
    f.log.clear();
    f.reload();
    QCOMPARE(failedSessions(powerAddress), 10);

    const std::vector<ble::StaleBleSensor> stale = BleLiveSensorHub::staleBleSensors();
    // Power meter before strap, the reverse of connectSteps(). The power meter went from 9 to 10
    // and the strap from 12 to 13; the speed sensor grew to 11 and is still absent.
    QCOMPARE(stale.size(), std::size_t(2));
    QCOMPARE(stale[0].kind, AntSensorType::Power);
    QCOMPARE(stale[0].kindName, QStringLiteral("Power meter"));
    QCOMPARE(stale[0].bleName, QStringLiteral("Stages P"));
    QCOMPARE(stale[0].bleAddress, powerAddress);
    QCOMPARE(stale[0].failedSessions, 10);
    QCOMPARE(stale[1].kind, AntSensorType::HeartRate);
    QCOMPARE(stale[1].failedSessions, 13);
    QCOMPARE(f.rideLines(QtWarningMsg, "STALE SENSOR"),
             (QStringList{"BleLiveSensorHub: STALE SENSOR -- Power meter Stages P at " + powerAddress
                              + " has failed to connect in 10 consecutive sessions where other sensors did",
                          "BleLiveSensorHub: STALE SENSOR -- Heart rate monitor Strap at " + strapAddress
                              + " has failed to connect in 13 consecutive sessions where other sensors did"}));
    // Never remind: not listed while its count grows.
    QCOMPARE(failedSessions(speedAddress), 11);

    QCOMPARE(ble::staleSensorKindName(AntSensorType::SmartTrainer), QStringLiteral("Smart trainer"));
    QCOMPARE(ble::staleSensorKindName(AntSensorType::SpeedAndCadence), QStringLiteral("Speed and cadence sensor"));
    QCOMPARE(ble::staleSensorKindName(AntSensorType::Cadence), QStringLiteral("Cadence sensor"));
    QCOMPARE(ble::staleSensorKindName(AntSensorType::Speed), QStringLiteral("Speed sensor"));
    // A value that matches none of the named kinds gets the general wording.
    QCOMPARE(ble::staleSensorKindName(AntSensorType(5)), QStringLiteral("Sensor"));
}

void BleLiveSensorHubTest::removingStaleSensor()
{
    // The removal is a static function that works on the settings, so no hub or radio is needed
    // here, just an environment to hold the settings. With no group stored there is nothing to
    // remove.
    test::TempEnvironment environment;
    QCOMPARE(BleLiveSensorHub::removeStaleSensorFromConfiguration(AntSensorType::Power), ble::StaleSensorRemoval::NothingRemoved);

    // The name has a slash, which QSettings treats as a separator between groups, so the test
    // shows that such a name survives being stored again. Setting 0 and the fixed power are there
    // to prove that removal leaves the rest of the group alone.
    SensorConfigurationGroup group = makeGroup({bleSensor(AntSensorType::Power, powerAddress, "Stages P"),
                                                bleSensor(AntSensorType::HeartRate, strapAddress, "Strap")},
                                               0, "Indoor/Road");
    group.setFixedPower(180);
    select(group);
    select(makeGroup({bleSensor(AntSensorType::Power, powerAddress)}, 1, "Other"));
    // Storing "Other" also selected it, so the first group has to be selected again. "Other" holds
    // the same power meter and must keep it.
    sensor::saveSelectedConfigurationGroup(group.name());
    setFailedSessions(powerAddress, 14);
    {
        QSettings store;
        SensorHealthSettings::setNeverRemind(store, powerAddress, true);
    }

    test::LogCapture log;
    QCOMPARE(BleLiveSensorHub::removeStaleSensorFromConfiguration(AntSensorType::Power), ble::StaleSensorRemoval::Removed);
    const SensorConfigurationGroup after = sensor::loadSelectedSensorConfigurationGroup();
    QCOMPARE(after.name(), group.name());
    QCOMPARE(after.sensors().keys(), QList<AntSensorType>{AntSensorType::HeartRate});
    QCOMPARE(after.simulationSetting(), 0);
    QCOMPARE(after.fixedPower(), 180);
    QCOMPARE(sensor::loadSensorConfigurationGroups().value("Other").sensors().size(), 1);
    // Health records belong to the address and not to a group, so the count and the never-remind
    // mark go together, even though "Other" still uses the device.
    QCOMPARE(failedSessions(powerAddress), 0);
    QVERIFY(!SensorHealthSettings::neverRemind(QSettings(), powerAddress));
    QCOMPARE(log.messages(QtInfoMsg, "velorinox.config"),
             QStringList{"Removed stale sensor from configuration group Indoor/Road : Power meter at " + powerAddress});

    QCOMPARE(BleLiveSensorHub::removeStaleSensorFromConfiguration(AntSensorType::Power), ble::StaleSensorRemoval::NothingRemoved);
}

// The power meter starts from 10. On the last row the strap links and the power meter doesn't, so
// leaving the group brings it to 11; after a removal it must be 0 whether or not another sensor
// linked.
void BleLiveSensorHubTest::aRemovedSensorStaysForgotten_data()
{
    QTest::addColumn<bool>("strapLinks");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("powerCount");

    QTest::newRow("removed, another sensor linked") << true << "remove" << 0;
    QTest::newRow("removed, nothing linked") << false << "remove" << 0;
    // The session of the group the rider left still counts for its sensors.
    QTest::newRow("another group chosen") << true << "switch" << 11;
}

void BleLiveSensorHubTest::aRemovedSensorStaysForgotten()
{
    QFETCH(bool, strapLinks);
    QFETCH(QString, change);
    QFETCH(int, powerCount);

    HubFixture f;
    f.powerMeter.ignoreConnections();
    if (!strapLinks)
        f.strap.ignoreConnections();
    select(makeGroup({bleSensor(AntSensorType::Power, powerAddress, "Stages P"),
                      bleSensor(AntSensorType::HeartRate, strapAddress, "Strap")}));
    setFailedSessions(powerAddress, 10);
    f.start();
    // When the strap is to stay away this holds at once and no time passes. The 40 s that follow
    // give both sensors their turns on each row.
    QVERIFY(f.advanceUntil([&] { return f.hub->heartRateSensor()->isLinkUp() == strapLinks; }, 60000));
    f.clock.advanceMs(40000);

    // What the start-up prompt's "Remove it" and the sensors pane's Remove do: remove, then rebuild.
    if (change == QLatin1String("remove"))
        QCOMPARE(BleLiveSensorHub::removeStaleSensorFromConfiguration(AntSensorType::Power), ble::StaleSensorRemoval::Removed);
    else
        select(makeGroup({bleSensor(AntSensorType::HeartRate, strapAddress, "Strap")}, 1, "Other"));
    // The session that ends here still includes the power meter. Counted without regard to the
    // removal, it would write a fresh failure for a sensor the rider has just had removed.
    f.reload();
    QCOMPARE(failedSessions(powerAddress), powerCount);
    // Its entry in the settings is gone with the count, not written back as 0.
    const QString countKey = QLatin1String(config::sensorHealthGroup) + QLatin1Char('/')
        + SensorHealthSettings::sensorHealthKey(powerAddress) + QStringLiteral("/failedSessions");
    // A count of 0 reads the same whether the entry is absent or stored as 0, so the key itself is
    // looked up.
    QCOMPARE(QSettings().contains(countKey), powerCount > 0);
    // Holds after the switch too: the power meter has 11 failures, but the list covers the
    // selected group and that one no longer has it.
    QVERIFY(BleLiveSensorHub::staleBleSensors().empty());
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(BleLiveSensorHubTest)
#include "tst_blelivesensorhub.moc"
