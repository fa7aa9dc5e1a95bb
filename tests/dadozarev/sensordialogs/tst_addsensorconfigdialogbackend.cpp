/*
 * Tests the backend of the sensor configuration dialog without its page, by setting the properties
 * a page would set and reading back its option lists, texts and signals. Devices reach the dialog
 * along two paths: ANT+ pages sent through the dispatch on a scripted stick, and Bluetooth reports
 * from a fake radio whose scan runs on a fake clock. Rig owns both with the rider's profile and
 * opens the dialog on them, so whatever the dialog is to find at opening has to be heard or stored
 * before open(). What Save does is read from the settings store, partly through the loaders and
 * partly as raw keys, since a key that was not written must be told from one that holds 0. Several
 * tests compare the complete list of stored groups and so count on a store that holds no others
 * when they begin.
 */
#include "dadozarev/sensordialogs/addsensorconfigdialogbackend.h"

#include "sensors/ble/gattuuids.h"
#include "sensors/sensorconfiguration.h"
#include "services/userprofile.h"
#include "tests/sensors/ant/antpagefixtures.h"
#include "tests/sensors/ant/antstickfixture.h"
#include "tests/support/fakebluetooth.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace velorin;
using ant::AntSensorType;
using ant::ChannelId;
using dadozarev::AddSensorConfigDialogBackend;
using dadozarev::SensorRole;
using sensor::SensorConfiguration;
using sensor::SensorConfigurationGroup;
namespace uuids = velorin::ble::uuids;

// Lets a group travel in a QVariant, which the "group" column of editOpensTheStoredConfiguration
// needs for addColumn and QFETCH. The macro has to stand outside every namespace, hence its place
// above the anonymous one.
Q_DECLARE_METATYPE(velorin::sensor::SensorConfigurationGroup)

namespace {

// Indexed by the numeric value of SensorRole in listing(), so the order here has to follow that
// enum and there must be one name for each role.
const QStringList roleNames{"trainer", "power", "cadence", "speed", "heart"};
// The two addresses have to differ: a second report with the same address counts as the same
// device, and its name and services are then ignored.
const QString trainerAddress = QStringLiteral("C0:FF:EE:00:00:17");
const QString strapAddress = QStringLiteral("C0:FF:EE:00:01:20");

// Only the right to ride fixed power varies between tests. It decides whether the dialog may fall
// back to the "fixed" mode, whether it shows fixed-power groups and whether it warns of a missing
// stick.
services::FullUserProfile riderProfile(bool fixedPowerAllowed)
{
    const services::ApiUserProfile account(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 250, 1,
                                           fixedPowerAllowed, 0, false);
    return services::FullUserProfile(account, services::SavedUserProfile());
}

QBluetoothUuid fecService()
{
    // This service id is kept as text, unlike the others in uuids, so it is converted here before
    // it can stand in a list of QBluetoothUuid.
    return QBluetoothUuid(QString::fromLatin1(ble::fecServiceUuid));
}

QBluetoothDeviceInfo bleDevice(const QString& name, const QString& address, const QList<QBluetoothUuid>& services)
{
    return test::FakeBluetooth::lowEnergyDevice(name, address, services);
}

// A device the platform names by a UUID instead of an address.
QBluetoothDeviceInfo uuidDevice(const QString& name, const QBluetoothUuid& id, const QList<QBluetoothUuid>& services)
{
    // This constructor sets the device UUID and leaves the address null, which is what makes the
    // backend fall back to the UUID as the device's id. The 0 is the class of device.
    QBluetoothDeviceInfo info(id, name, 0);
    // The constructor does not mark the device as low energy, so that is set by hand to make it
    // resemble the devices from bleDevice().
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setServiceUuids(services);
    return info;
}

// A broadcast that makes the dispatch hear a device of the type.
ant::AntBroadcastMessage broadcastOf(int type, int deviceNumber)
{
    // The casts narrow to the widths of a channel id: a device number has to fit 16 bits and a
    // type 8 bits, or it would wrap to another device. The rows stay well within, for example
    // number 1201 of type 120.
    const ChannelId channel(std::uint16_t(deviceNumber), std::uint8_t(type), 1);
    // The rows write types as numbers: 11 gives a power option, 17 a trainer, 120 heart rate, 122
    // cadence, 123 speed and 121 cadence and speed together.
    switch (AntSensorType(type)) {
    case AntSensorType::HeartRate:
        return test::heartBeatPage(channel, 1, 62);
    case AntSensorType::SmartTrainer:
        return test::trainerDataPage(channel, 150);
    case AntSensorType::Power:
        return test::antPage(channel, {0x10, 1, 0xff, 90, 0, 0, 150, 0});
    default:
        // Types 121, 122 and 123 end here. Their measured values play no part in these tests,
        // which look at the number and the type of the device alone.
        return test::antPage(channel, {0, 0xff, 0xff, 0xff, 0, 0, 0, 0});
    }
}

// The whole ANT+ stack on the scripted stick, the fake Bluetooth radio and the rider,
// and the dialog opened on them.
struct Rig : test::AntDispatchEnvironment {
    // Runs on the clock of the base class, which is constructed before it, so one advanceMs()
    // moves the time of the Bluetooth scan as well.
    test::FakeBluetooth radio{clock};
    test::FakeBluetoothPermission permission;
    services::FullUserProfile profile;
    // Declared last and therefore destroyed first, while the radio, the permission, the profile
    // and the dispatch it was opened on still exist.
    std::unique_ptr<AddSensorConfigDialogBackend> backend;

    // Starts nothing. A test that needs the stick calls start() before open(), and one that wants
    // a dialog without ANT+ passes false to open().
    explicit Rig(bool fixedPowerAllowed = false)
        : profile(riderProfile(fixedPowerAllowed))
    {
    }

    // An empty editName opens the dialog for a new configuration, any other name opens the stored
    // one. Opening again replaces the former dialog, so a reference from an earlier call must not
    // be used afterwards.
    AddSensorConfigDialogBackend& open(const QString& editName = {}, bool withDispatch = true)
    {
        // A null dispatch stands for a computer without ANT+: the stick then reads "Not Found",
        // and Bluetooth alone can bring devices.
        backend = std::make_unique<AddSensorConfigDialogBackend>(withDispatch ? &*dispatch : nullptr, profile,
                                                                 editName, nullptr, radio, permission);
        return *backend;
    }

    // "open", "hear <type> <number>", "product <type> <number> <manufacturer>",
    // "announce <type> <number>" (the dispatch's signal alone).
    [[nodiscard]] bool run(const QStringList& steps)
    {
        // The steps run in order and the first broadcast that is not heard ends the run with
        // false, so a row's later expectations are never compared on a half-played script.
        for (const QString& step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            const QString& verb = words.first();
            if (verb == QLatin1String("open")) {
                open();
                continue;
            }
            // Every verb other than "open" has to carry a type and a number, since at() asserts on
            // a missing word.
            const int type = words.at(1).toInt();
            const int number = words.at(2).toInt();
            if (verb == QLatin1String("hear") && !hear(broadcastOf(type, number)))
                return false;
            // The second number of the page is always 2875, which is why the tests that compare
            // saved devices expect ProductInformation(89, 2875) after a "product ... 89" step.
            if (verb == QLatin1String("product")
                && !hear(test::manufacturerPage(ChannelId(std::uint16_t(number), std::uint8_t(type), 1),
                                                words.at(3).toInt(), 2875))) {
                return false;
            }
            // Emits the signal without any broadcast behind it, so a row can tell what the dialog
            // does on the signal itself from what it does once the dispatch has really heard a
            // device.
            if (verb == QLatin1String("announce"))
                emit dispatch->sensorFound(number, AntSensorType(type));
        }
        return true;
    }

    // The tests compare the result as well: 1 while the dialog's scan is running, 0 once it has
    // ended.
    int advertise(const QBluetoothDeviceInfo& device) { return radio.advertise(device); }
};

// Every listed option as "<role>: <label>", roles in dialog order.
QStringList listing(const AddSensorConfigDialogBackend& backend)
{
    // Holds devices only, not the entry 0 that each combo shows first ("Searching…" or "Don't
    // use"). The first line of a role is therefore index 1 in the dialog: a trainer listed second
    // is chosen with setSmartTrainerIndex(2).
    QStringList lines;
    for (int role = 0; role < dadozarev::sensorRoleCount; ++role) {
        for (const dadozarev::DeviceOption& option : backend.options(SensorRole(role)))
            lines.append(QStringLiteral("%1: %2").arg(roleNames.at(role), option.label));
    }
    return lines;
}

QStringList storedGroupNames()
{
    // With true the result also holds fixed-power groups that a rider may not use, which the
    // "Studio" rows depend on. The rows give the expected names in sorted order.
    return sensor::loadSensorConfigurationGroups(true).keys();
}

// What the store holds for a group, key by key, as written.
QVariant storedValue(const QString& groupName, const QString& key)
{
    // Goes past the loaders to the raw key, because a key that was never written yields an invalid
    // QVariant here, while a loaded group could only show a number. The name passes through
    // sensorGroupKey() first, since a "/" in it would otherwise be taken by QSettings as a level
    // of its own.
    return QSettings().value(
        QStringLiteral("Sensor_Configuration/configurations/%1/%2").arg(sensor::sensorGroupKey(groupName), key));
}

QString selectedName()
{
    // Gives an empty string when nothing has been selected yet.
    return QSettings().value(QStringLiteral("Sensor_Configuration/selectedConfiguration")).toString();
}

// The setting is 0 for fixed power, 1 for direct and 2 for virtual power. A 0 left for the power
// or the wheel acts as not chosen when the group is edited: the dialog then shows 100 as fixed
// power and leaves the wheel override off.
SensorConfigurationGroup storedGroup(const QString& name, const sensor::SensorConfigurations& sensors, int setting,
                                     int fixedPower = 0, int trainer = 0, int wheel = 0)
{
    SensorConfigurationGroup group(name, sensors, setting);
    group.setFixedPower(fixedPower);
    group.setTrainer(trainer);
    group.setWheelCircumference(wheel);
    return group;
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data,
// if there is one, to fill its rows. A misspelt _data name leaves the test without rows, and
// QFETCH then has nothing to read.
class AddSensorConfigDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithItsDefaults();
    void antDevicesBecomeOptions_data();
    void antDevicesBecomeOptions();
    void bluetoothDevicesBecomeOptions_data();
    void bluetoothDevicesBecomeOptions();
    void oneBluetoothScanOfFifteenSecondsWhileAntGoesOn();
    void modeFollowsTheSelection_data();
    void modeFollowsTheSelection();
    void powerChoicesDeriveFromTheSelection_data();
    void powerChoicesDeriveFromTheSelection();
    void suggestsTheTrainerChosenAsPowerMeter_data();
    void suggestsTheTrainerChosenAsPowerMeter();
    void savesEachModesValues_data();
    void savesEachModesValues();
    void savesTheChosenDevicesAndSelectsTheConfiguration();
    void editOpensTheStoredConfiguration_data();
    void editOpensTheStoredConfiguration();
    void editKeepsOneOptionPerStoredDevice();
    void savingUnderNames_data();
    void savingUnderNames();
    void aNameHeldByAGroupTheRiderMayNotUse_data();
    void aNameHeldByAGroupTheRiderMayNotUse();
    void antStickStatus();
    void radioStatusAgreesWithItsRadio_data();
    void radioStatusAgreesWithItsRadio();
    void searchesOnlyWhileADeviceCanCome_data();
    void searchesOnlyWhileADeviceCanCome();
    void noAntStickWarningOnce_data();
    void noAntStickWarningOnce();
};

void AddSensorConfigDialogBackendTest::startsEmptyWithItsDefaults()
{
    // The rider of this rig may not ride fixed power, yet the mode below still starts as "fixed";
    // it is the control for the power that stays hidden.
    Rig rig;
    QVERIFY(rig.start());
    const AddSensorConfigDialogBackend& dialog = rig.open();

    // With no device known, each list has entry 0 alone. It reads "Searching…" because the stick
    // is present and the Bluetooth scan has just begun.
    for (const QStringList& options : {dialog.smartTrainerOptions(), dialog.powerMeterOptions(),
                                       dialog.cadenceOptions(), dialog.speedOptions(), dialog.heartRateOptions()}) {
        QCOMPARE(options, QStringList{"Searching…"});
    }
    QCOMPARE(dialog.configurationName(), QString());
    QVERIFY(!dialog.saveButtonEnabled());
    QVERIFY(dialog.antUsbStickVisible());
    QCOMPARE(dialog.simulationMode(), "fixed");
    QVERIFY(!dialog.fixedPowerVisible());
    QCOMPARE(dialog.fixedPower(), 100);
    QCOMPARE(dialog.virtualPowerIndex(), 0);
    QVERIFY(!dialog.wheelOverride());
    QCOMPARE(dialog.wheelCircumferenceIndex(), 0);
    // The custom size does not start from the chosen row: row 0 is 2086 mm, while 2096 is the size
    // of row 2. The same 2096 is what gets saved when the row index lies outside the table.
    QCOMPARE(dialog.customWheelSize(), 2096);
    QCOMPARE(dialog.virtualPowerOptions(),
             (QStringList{"Kurt Kinetic Road Machine & Rock 'n' Roll", "Kurt Kinetic Cyclone", "Saris Cycleops Fluid2",
                          "Saris Cycleops Jet Fluid Pro", "Elite Qubo Power Fluid", "Elite Turbo Muin 2013 Model",
                          "Tacx Satori (Non-Smart) level 4", "Tacx Satori (Non-Smart) level 6",
                          "Generic Fluid Trainer", "Generic Magnetic Trainer (Medium resistance)"}));
    // The position in this list is what wheelCircumferenceIndex holds, so a new or moved row
    // changes which circumference an index saves. Index 0 saves 2086 and index 4 saves 2105.
    const QStringList wheels = dialog.wheelCircumferenceOptions();
    QCOMPARE(wheels.size(), 9);
    QCOMPARE(wheels.first(), "20-622 (700x20C) 2086 mm");
    QCOMPARE(wheels.at(2), "23-622 (700x23C) 2096 mm");
    QCOMPARE(wheels.last(), "32-622 (700x32C) 2155 mm");

    // The first device of a role turns its entry 0 into the choice of none.
    QVERIFY(rig.run({"hear 120 1201"}));
    QCOMPARE(dialog.heartRateOptions(), (QStringList{"Don't use", "[ANT+] 1201"}));
    QCOMPARE(dialog.powerMeterOptions(), QStringList{"Searching…"});
}

void AddSensorConfigDialogBackendTest::antDevicesBecomeOptions_data()
{
    // The place of "open" matters: devices heard before it are picked up from the dispatch while
    // the dialog opens, those after it arrive one by one through signals. Both paths have to give
    // the same kind of options.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("options");

    // Number 1201 is heard twice and listed once. The expected lines follow the order of the
    // roles, not the order in which the devices were heard.
    QTest::newRow("one option per number and type")
        << QStringList{"open", "hear 120 1201", "hear 120 1201", "hear 11 500", "hear 122 600", "hear 123 601",
                       "hear 120 1202"}
        << QStringList{"power: [ANT+] 500", "cadence: [ANT+] 600", "speed: [ANT+] 601", "heart: [ANT+] 1201",
                       "heart: [ANT+] 1202"};
    // The manufacturer arrived before the dialog existed, so the label has to come from what the
    // dispatch remembers and not from a signal.
    QTest::newRow("known devices listed at opening")
        << QStringList{"hear 120 1201", "hear 11 500", "product 11 500 89", "open"}
        << QStringList{"power: Tacx - ANT+ Id: 500", "heart: [ANT+] 1201"};
    QTest::newRow("no manufacturer yet leaves the number")
        << QStringList{"hear 11 500", "open"} << QStringList{"power: [ANT+] 500"};
    QTest::newRow("vendor relabels") << QStringList{"open", "hear 11 500", "product 11 500 32"}
                                     << QStringList{"power: Wahoo Fitness - ANT+ Id: 500"};
    // Number 65000 has no name in the table, so the name part of the label stays empty. That
    // accounts for the two spaces after "power:", one from listing() and one from the label.
    QTest::newRow("manufacturer missing from the table")
        << QStringList{"open", "hear 11 500", "product 11 500 65000"} << QStringList{"power:  - ANT+ Id: 500"};
    // A trainer with the same number as a power meter marks that power option as a trainer. The
    // label is built anew at that moment and goes back to the plain number, without the
    // manufacturer it showed before.
    QTest::newRow("trainer after power")
        << QStringList{"open", "hear 11 500", "product 11 500 89", "hear 17 500"}
        << QStringList{"trainer: [ANT+] 500", "power: [ANT+] 500 (Smart Trainer)"};
    // In the other order the power option carries no mark at first: the power meter's arrival does
    // not look back at the trainer already listed.
    QTest::newRow("trainer before power")
        << QStringList{"open", "hear 17 500", "hear 11 500"}
        << QStringList{"trainer: [ANT+] 500", "power: [ANT+] 500"};
    // The product messages build both labels again, and now each number is known under both types,
    // so both get the mark.
    QTest::newRow("trainer before power, then products")
        << QStringList{"open", "hear 17 500", "hear 11 500", "product 11 500 89", "product 17 500 89"}
        << QStringList{"trainer: Tacx - ANT+ Id: 500 (Smart Trainer)", "power: Tacx - ANT+ Id: 500 (Smart Trainer)"};
    // At opening both types are known before any label is made, so the power option is marked
    // although nothing was relabelled.
    QTest::newRow("trainer known at opening")
        << QStringList{"hear 11 500", "hear 17 500", "open"}
        << QStringList{"trainer: [ANT+] 500", "power: [ANT+] 500 (Smart Trainer)"};
    QTest::newRow("combined sensor counts as cadence and speed")
        << QStringList{"open", "hear 121 700"} << QStringList{"cadence: [ANT+] 700", "speed: [ANT+] 700"};
    // Shows that the two options of the row above do not come from the signal for type 121 itself:
    // sent alone, it adds nothing.
    QTest::newRow("combined type alone lists nothing") << QStringList{"open", "announce 121 700"} << QStringList{};
}

void AddSensorConfigDialogBackendTest::antDevicesBecomeOptions()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, options);
    Rig rig;
    QVERIFY(rig.start());

    // Each row opens the dialog itself, so each needs an "open" step; without one rig.backend
    // would still be null when it is read below.
    QVERIFY(rig.run(steps));
    QCOMPARE(listing(*rig.backend), options);
}

void AddSensorConfigDialogBackendTest::bluetoothDevicesBecomeOptions_data()
{
    QTest::addColumn<QList<QBluetoothDeviceInfo>>("devices");
    QTest::addColumn<QStringList>("options");

    const QBluetoothUuid strapId(QStringLiteral("{6f1d2a3b-0000-4000-8000-00000000abcd}"));
    // The services are advertised in the reverse of the order in which they are offered. Five
    // services give six options, because the speed and cadence service serves two roles, while the
    // trainer role gets one option for each of its two services.
    QTest::newRow("every service, offered in table order")
        << QList<QBluetoothDeviceInfo>{bleDevice("Hub", trainerAddress,
                                                 {fecService(), uuids::fitnessMachineService,
                                                  uuids::cyclingSpeedCadenceService, uuids::cyclingPowerService,
                                                  uuids::heartRateService})}
        << QStringList{"trainer: [BLE] Hub  -  C0:FF:EE:00:00:17",
                       "trainer: [BLE] Hub  -  C0:FF:EE:00:00:17  (Tacx road feel)",
                       "power: [BLE] Hub  -  C0:FF:EE:00:00:17", "cadence: [BLE] Hub  -  C0:FF:EE:00:00:17",
                       "speed: [BLE] Hub  -  C0:FF:EE:00:00:17", "heart: [BLE] Hub  -  C0:FF:EE:00:00:17"};
    QTest::newRow("unnamed device")
        << QList<QBluetoothDeviceInfo>{bleDevice("", strapAddress, {uuids::heartRateService})}
        << QStringList{"heart: [BLE] (unnamed)  -  C0:FF:EE:00:01:20"};
    // The second report has the same address, so neither its name nor its additional power service
    // changes what is listed.
    QTest::newRow("first report decides")
        << QList<QBluetoothDeviceInfo>{bleDevice("", strapAddress, {uuids::heartRateService}),
                                       bleDevice("Strap", strapAddress,
                                                 {uuids::heartRateService, uuids::cyclingPowerService})}
        << QStringList{"heart: [BLE] (unnamed)  -  C0:FF:EE:00:01:20"};
    // The report still reaches the dialog, as the check for 1 in the test demands, but without a
    // service from the table it gives no option.
    QTest::newRow("no known service")
        << QList<QBluetoothDeviceInfo>{bleDevice("Scale", strapAddress, {QBluetoothUuid(quint16(0x181d))})}
        << QStringList{};
    // With no address to show, the label ends after the name. The UUID is still kept in
    // bleAddress, as the test checks.
    QTest::newRow("device known by UUID")
        << QList<QBluetoothDeviceInfo>{uuidDevice("Strap", strapId, {uuids::heartRateService})}
        << QStringList{"heart: [BLE] Strap"};
}

void AddSensorConfigDialogBackendTest::bluetoothDevicesBecomeOptions()
{
    QFETCH(QList<QBluetoothDeviceInfo>, devices);
    QFETCH(QStringList, options);
    Rig rig;
    // Opened without a dispatch, so every option that appears can only have come over Bluetooth.
    AddSensorConfigDialogBackend& dialog = rig.open({}, false);

    for (const QBluetoothDeviceInfo& device : devices)
        QCOMPARE(rig.advertise(device), 1);
    QCOMPARE(listing(dialog), options);
    // Comparing with devices.first() is enough because a row holds either one device or a second
    // report of the same one, which must not change anything. A row without options passes through
    // the inner loop zero times.
    for (int role = 0; role < dadozarev::sensorRoleCount; ++role) {
        for (const dadozarev::DeviceOption& option : dialog.options(SensorRole(role))) {
            // Source 1 marks a Bluetooth option. Such an option has no ANT+ device number, so that
            // field has to stay 0.
            QCOMPARE(option.source, 1);
            QCOMPARE(option.deviceNumber, 0);
            // The name as advertised, empty for the unnamed one; the id as the label shows it.
            QCOMPARE(option.bleName, devices.first().name());
            QCOMPARE(option.bleAddress, devices.first().deviceUuid().isNull()
                                            ? devices.first().address().toString()
                                            : devices.first().deviceUuid().toString());
        }
    }
}

void AddSensorConfigDialogBackendTest::oneBluetoothScanOfFifteenSecondsWhileAntGoesOn()
{
    Rig rig;
    QVERIFY(rig.start());
    const AddSensorConfigDialogBackend& dialog = rig.open();
    test::FakeDeviceScanner* scanner = rig.radio.lastScanner();
    // Stops the test here if opening the dialog made no scanner, as the lines below go through the
    // pointer.
    QVERIFY(scanner);
    QCOMPARE(scanner->startCount(), 1);
    QCOMPARE(scanner->lastStartTimeoutMs(), 15000);
    QCOMPARE(AddSensorConfigDialogBackend::bleServiceFilter(),
             (QList<QBluetoothUuid>{uuids::heartRateService, uuids::cyclingPowerService,
                                    uuids::cyclingSpeedCadenceService, uuids::fitnessMachineService, fecService()}));

    // Tests the limit from both sides: at 14999 ms a report still arrives, and one millisecond
    // later, at exactly 15000, the next one reaches nobody.
    rig.clock.advanceMs(14999);
    QCOMPARE(rig.advertise(bleDevice("Strap", strapAddress, {uuids::heartRateService})), 1);
    rig.clock.advanceMs(1);
    QCOMPARE(rig.advertise(bleDevice("Late", trainerAddress, {uuids::fitnessMachineService})), 0);
    // The stick is not bound to the end of the Bluetooth scan, so a power meter heard afterwards
    // is still listed.
    QVERIFY(rig.run({"hear 11 500"}));
    // Leaves time for a second scan to begin, had the dialog planned one; the start count has to
    // remain 1.
    rig.clock.advanceMs(60000);
    QCOMPARE(scanner->startCount(), 1);
    QCOMPARE(listing(dialog), (QStringList{"power: [ANT+] 500", "heart: [BLE] Strap  -  C0:FF:EE:00:01:20"}));
}

void AddSensorConfigDialogBackendTest::modeFollowsTheSelection_data()
{
    // A step is a role with the index to choose, or "mode" with the text to set.
    QTest::addColumn<bool>("fixedPowerAllowed");
    QTest::addColumn<QStringList>("steps");
    // The mode after each step, with "!" when the page was told to read it again.
    QTest::addColumn<QStringList>("modes");

    // A power meter outranks a speed sensor, and taking it away again leads back to virtual power.
    // With nothing left, the mode returns to "fixed", which this rider may use.
    QTest::newRow("speed, then a power meter, and back")
        << true << QStringList{"speed 1", "power 1", "power 0", "speed 0"}
        << QStringList{"virtual!", "direct!", "virtual!", "fixed!"};
    // After "speed 0" nothing supports virtual power any more, but this rider has no fixed power
    // to fall back on, so "virtual" stays. The signal is sent all the same.
    QTest::newRow("without fixed power the last mode stays")
        << false << QStringList{"speed 1", "speed 0", "cadence 1", "trainer 2", "trainer 0"}
        << QStringList{"virtual!", "virtual!", "virtual!", "direct!", "direct!"};
    // A cadence sensor gives no power and so cannot change the mode, but choosing one still makes
    // the page read it again. Heart rate does not even do that.
    QTest::newRow("nothing to go by and no fixed power")
        << false << QStringList{"cadence 1", "heart 1", "cadence 0"} << QStringList{"fixed!", "fixed", "fixed!"};
    QTest::newRow("heart rate never touches the mode")
        << true << QStringList{"mode virtual", "heart 1"} << QStringList{"virtual!", "virtual"};
    // Setting the same mode twice signals once. A text that is neither "direct" nor "virtual"
    // counts as "fixed", and so does "Direct" with its capital letter.
    QTest::newRow("mode texts compare exactly")
        << true << QStringList{"mode direct", "mode direct", "mode Direct", "mode virtual", "mode anything"}
        << QStringList{"direct!", "direct", "fixed!", "virtual!", "fixed!"};
    // The cadence choice derives the mode anew from the selection and so overwrites the one set by
    // hand, while the heart rate choice before it left that alone.
    QTest::newRow("a mode set by hand stays until the next change")
        << true << QStringList{"mode virtual", "heart 1", "cadence 1"} << QStringList{"virtual!", "virtual", "fixed!"};
}

void AddSensorConfigDialogBackendTest::modeFollowsTheSelection()
{
    QFETCH(bool, fixedPowerAllowed);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, modes);
    Rig rig(fixedPowerAllowed);
    // No device is listed here. The mode follows from whether an index is above 0 and not from the
    // device behind it, so "trainer 2" works on an empty list.
    AddSensorConfigDialogBackend& dialog = rig.open({}, false);
    QCOMPARE(dialog.fixedPowerVisible(), fixedPowerAllowed);
    QSignalSpy simulation(&dialog, &AddSensorConfigDialogBackend::simulationChanged);

    QStringList seen;
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString& what = words.first();
        if (what == QLatin1String("mode")) {
            dialog.setSimulationMode(words.at(1));
        } else {
            const int index = words.at(1).toInt();
            if (what == QLatin1String("trainer"))
                dialog.setSmartTrainerIndex(index);
            else if (what == QLatin1String("power"))
                dialog.setPowerMeterIndex(index);
            else if (what == QLatin1String("cadence"))
                dialog.setCadenceIndex(index);
            else if (what == QLatin1String("speed"))
                dialog.setSpeedIndex(index);
            else
                dialog.setHeartRateIndex(index);
        }
        // Clearing the spy after each step makes the "!" tell of that step alone. Without it, the
        // first signal would mark all the steps that follow.
        seen.append(dialog.simulationMode() + (simulation.isEmpty() ? "" : "!"));
        simulation.clear();
    }
    QCOMPARE(seen, modes);
}

void AddSensorConfigDialogBackendTest::powerChoicesDeriveFromTheSelection_data()
{
    QTest::addColumn<int>("trainer");
    QTest::addColumn<int>("powerMeter");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("virtualPower");
    QTest::addColumn<bool>("wheelControls");

    // Shows that direct and virtual power are not opposites: with nothing chosen, neither is
    // available.
    QTest::newRow("nothing") << 0 << 0 << 0 << false << false << false;
    // Virtual power needs a speed sensor and no source of real power. A trainer or a power meter,
    // as in the next two rows, switches it off and hides the wheel controls with it.
    QTest::newRow("speed") << 0 << 0 << 1 << false << true << true;
    QTest::newRow("speed and trainer") << 1 << 0 << 1 << true << false << false;
    QTest::newRow("speed and power meter") << 0 << 2 << 1 << true << false << false;
}

void AddSensorConfigDialogBackendTest::powerChoicesDeriveFromTheSelection()
{
    QFETCH(int, trainer);
    QFETCH(int, powerMeter);
    QFETCH(int, speed);
    QFETCH(bool, direct);
    QFETCH(bool, virtualPower);
    QFETCH(bool, wheelControls);
    Rig rig;
    AddSensorConfigDialogBackend& dialog = rig.open({}, false);

    dialog.setSmartTrainerIndex(trainer);
    dialog.setPowerMeterIndex(powerMeter);
    dialog.setSpeedIndex(speed);
    // The selection is all that these answers derive from. The lists are empty, and an index of 2
    // counts as chosen just as 1 does.
    QCOMPARE(dialog.directPowerEnabled(), direct);
    QCOMPARE(dialog.virtualPowerEnabled(), virtualPower);
    QCOMPARE(dialog.virtualPowerTooltip(),
             direct ? "No virtual power needed, because a power sensor is paired." : QString());
    QCOMPARE(dialog.wheelControlsVisible(), wheelControls);
    QCOMPARE(dialog.wheelOverrideEnabled(), wheelControls);
}

void AddSensorConfigDialogBackendTest::suggestsTheTrainerChosenAsPowerMeter_data()
{
    QTest::addColumn<bool>("overBluetooth");
    QTest::addColumn<int>("trainer");
    QTest::addColumn<int>("powerMeter");
    QTest::addColumn<QString>("suggestion");

    // The indexes refer to the options the test sets up: power meter 1 is the trainer under its
    // power service, 2 is a separate device and 3 is past the end. Without a Bluetooth name to
    // show, the suggestion reads "This device".
    QTest::newRow("ANT+ trainer") << false << 0 << 1 << "This device";
    QTest::newRow("Bluetooth trainer, name trimmed") << true << 0 << 1 << "KICKR Core";
    QTest::newRow("another power meter") << false << 0 << 2 << "";
    // With a trainer already chosen there is nothing to suggest, even though the power meter
    // chosen is that same device.
    QTest::newRow("trainer chosen already") << false << 1 << 1 << "";
    QTest::newRow("no power meter") << false << 0 << 0 << "";
    QTest::newRow("power meter out of range") << false << 0 << 3 << "";
}

void AddSensorConfigDialogBackendTest::suggestsTheTrainerChosenAsPowerMeter()
{
    QFETCH(bool, overBluetooth);
    QFETCH(int, trainer);
    QFETCH(int, powerMeter);
    QFETCH(QString, suggestion);
    Rig rig;
    QVERIFY(rig.start());
    AddSensorConfigDialogBackend& dialog = rig.open();
    // A trainer that also sends power, and a power meter of its own.
    if (overBluetooth) {
        // The blanks around the name are deliberate: the suggestion has to come back trimmed. Both
        // services in one report make this device option 1 of the trainers and of the power
        // meters.
        QCOMPARE(rig.advertise(bleDevice("  KICKR Core ", trainerAddress,
                                         {uuids::fitnessMachineService, uuids::cyclingPowerService})),
                 1);
        QCOMPARE(rig.advertise(bleDevice("Pedals", strapAddress, {uuids::cyclingPowerService})), 1);
    } else {
        // Number 500 is heard as a trainer and as a power meter, which makes the two options one
        // device; 501 sends power alone.
        QVERIFY(rig.run({"hear 17 500", "hear 11 500", "hear 11 501"}));
    }
    dialog.setSmartTrainerIndex(trainer);
    dialog.setPowerMeterIndex(powerMeter);
    QCOMPARE(dialog.trainerSuggestionName(), suggestion);

    // Created after the choices above, so it counts only what useSuggestedTrainer() causes.
    QSignalSpy combos(&dialog, &AddSensorConfigDialogBackend::combosChanged);
    // Called in every row, because without a suggestion it must leave both indexes alone and send
    // nothing.
    dialog.useSuggestedTrainer();
    if (suggestion.isEmpty()) {
        QCOMPARE(combos.size(), 0);
        QCOMPARE(dialog.smartTrainerIndex(), trainer);
        QCOMPARE(dialog.powerMeterIndex(), powerMeter);
        return;
    }
    // The trainer is set and the power meter cleared under a single signal, so the page does not
    // read a state with only one of the two changed.
    QCOMPARE(combos.size(), 1);
    QCOMPARE(dialog.smartTrainerIndex(), 1);
    QCOMPARE(dialog.powerMeterIndex(), 0);
    // The mode stays "direct" although the power meter is gone, since the trainer now provides the
    // power.
    QCOMPARE(dialog.simulationMode(), "direct");
    QCOMPARE(dialog.trainerSuggestionName(), QString());
}

void AddSensorConfigDialogBackendTest::savesEachModesValues_data()
{
    QTest::addColumn<bool>("fixedPowerAllowed");
    QTest::addColumn<QVariantMap>("changes");
    // The values stored beside the sensors; an invalid value for a key not written.
    QTest::addColumn<QVariantList>("stored");

    // Setting 0 is written with the untouched start value 100. The keys of virtual power are left
    // out, not written as 0.
    QTest::newRow("nothing chosen: fixed power")
        << true << QVariantMap{} << QVariantList{0, 100, QVariant(), QVariant()};
    QTest::newRow("fixed power set") << true << QVariantMap{{"fixedPower", 250}}
                                     << QVariantList{0, 250, QVariant(), QVariant()};
    // Direct power writes nothing but its setting, even for a rider who may use fixed power.
    QTest::newRow("power meter: direct")
        << true << QVariantMap{{"powerMeterIndex", 1}} << QVariantList{1, QVariant(), QVariant(), QVariant()};
    // Saves the circumference of row 0, which is 2086, and not the 2096 of the custom size,
    // because the override is off. Index 0 of the trainers is stored as 1: the store holds an id,
    // not the position.
    QTest::newRow("speed alone, wheel never touched")
        << false << QVariantMap{{"speedIndex", 1}} << QVariantList{2, QVariant(), 1, 2086};
    // Index 3 is stored as id 101 and wheel row 4 as 2105, so the rows of either table can be told
    // from their stored numbers.
    QTest::newRow("trainer and wheel row")
        << false << QVariantMap{{"speedIndex", 1}, {"virtualPowerIndex", 3}, {"wheelCircumferenceIndex", 4}}
        << QVariantList{2, QVariant(), 101, 2105};
    // The override wins over the chosen row: 2230 is saved although row 4 would give 2105.
    QTest::newRow("custom circumference")
        << false
        << QVariantMap{{"speedIndex", 1}, {"wheelOverride", true}, {"customWheelSize", 2230},
                       {"wheelCircumferenceIndex", 4}}
        << QVariantList{2, QVariant(), 1, 2230};
    // The ten trainers end at index 9 and the nine wheels at index 8, so 10 and 9 are the first
    // values outside. They save trainer 0 and circumference 2096 and do not read past the tables.
    QTest::newRow("indexes past the tables")
        << false << QVariantMap{{"speedIndex", 1}, {"virtualPowerIndex", 10}, {"wheelCircumferenceIndex", 9}}
        << QVariantList{2, QVariant(), 0, 2096};
    QTest::newRow("indexes before the tables")
        << false << QVariantMap{{"speedIndex", 1}, {"virtualPowerIndex", -1}, {"wheelCircumferenceIndex", -1}}
        << QVariantList{2, QVariant(), 0, 2096};
}

void AddSensorConfigDialogBackendTest::savesEachModesValues()
{
    QFETCH(bool, fixedPowerAllowed);
    QFETCH(QVariantMap, changes);
    QFETCH(QVariantList, stored);
    Rig rig(fixedPowerAllowed);
    AddSensorConfigDialogBackend& dialog = rig.open({}, false);
    dialog.setConfigurationName(QStringLiteral("Indoor"));
    // The map hands out its entries sorted by key, so the properties are not set in the order the
    // row writes them. setProperty() returns false for a name the dialog does not declare, which
    // makes a misspelt key fail the row.
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        QVERIFY(dialog.setProperty(change.key().toLatin1().constData(), change.value()));
    QSignalSpy closing(&dialog, &AddSensorConfigDialogBackend::shouldClose);

    dialog.saveConfiguration();
    QCOMPARE(closing.size(), 1);
    QCOMPARE(selectedName(), "Indoor");
    const QStringList keys{"simulationSetting", "fixedPower", "trainer", "wheelCircumference"};
    for (int k = 0; k < keys.size(); ++k) {
        const QVariant value = storedValue(QStringLiteral("Indoor"), keys.at(k));
        // Validity is compared before the number, because an invalid QVariant also converts to 0
        // and a missing key would otherwise pass for a stored 0.
        QVERIFY2(value.isValid() == stored.at(k).isValid(), qPrintable(keys.at(k)));
        if (value.isValid())
            QCOMPARE(value.toInt(), stored.at(k).toInt());
    }
}

void AddSensorConfigDialogBackendTest::savesTheChosenDevicesAndSelectsTheConfiguration()
{
    Rig rig;
    QVERIFY(rig.start());
    AddSensorConfigDialogBackend& dialog = rig.open();
    // The power meter has sent its product and the cadence sensor has not, so one is saved with
    // product information and the other with an empty one.
    QVERIFY(rig.run({"hear 11 500", "product 11 500 89", "hear 122 600"}));
    QCOMPARE(rig.advertise(bleDevice("", strapAddress, {uuids::heartRateService})), 1);
    // The two services make two trainer options for one address. Index 2 below is the second of
    // them, and its service is kept in the saved device as 1.
    QCOMPARE(rig.advertise(bleDevice("Neo", trainerAddress, {uuids::fitnessMachineService, fecService()})), 1);

    dialog.setConfigurationName(QStringLiteral("Turbo"));
    dialog.setSmartTrainerIndex(2);
    dialog.setPowerMeterIndex(1);
    dialog.setCadenceIndex(1);
    dialog.setHeartRateIndex(1);
    // A selection beyond the list stores nothing for its role.
    dialog.setSpeedIndex(4);
    dialog.saveConfiguration();

    // Loading the selected group checks in one go that the group was stored and that saving
    // selected it.
    const SensorConfigurationGroup group = sensor::loadSelectedSensorConfigurationGroup();
    QCOMPARE(group.name(), "Turbo");
    QCOMPARE(group.simulationSetting(), 1);
    sensor::SensorConfigurations expected;
    expected.insert(AntSensorType::SmartTrainer,
                    SensorConfiguration(AntSensorType::SmartTrainer, trainerAddress, QStringLiteral("Neo"), 1));
    expected.insert(AntSensorType::Power,
                    SensorConfiguration(AntSensorType::Power, 500, ant::ProductInformation(89, 2875)));
    expected.insert(AntSensorType::Cadence, SensorConfiguration(AntSensorType::Cadence, 600, {}));
    // The strap advertised no name, and it is stored with an empty one, not with the "(unnamed)"
    // of its label.
    expected.insert(AntSensorType::HeartRate,
                    SensorConfiguration(AntSensorType::HeartRate, strapAddress, QString(), 0));
    // Compares the whole map, so a speed entry made from the index past the list would show up
    // here too.
    QCOMPARE(group.sensors(), expected);
}

void AddSensorConfigDialogBackendTest::editOpensTheStoredConfiguration_data()
{
    QTest::addColumn<bool>("fixedPowerAllowed");
    QTest::addColumn<SensorConfigurationGroup>("group");
    // Lists only the properties that matter to the row; what is left out is not checked, with the
    // exception of the name and the Save button.
    QTest::addColumn<QVariantMap>("opened");
    // What saving it unchanged stores beside the sensors, as in savesEachModesValues.
    QTest::addColumn<QVariantList>("stored");

    sensor::SensorConfigurations speedSensor;
    speedSensor.insert(AntSensorType::Speed, SensorConfiguration(AntSensorType::Speed, 601, {}));
    sensor::SensorConfigurations powerMeter;
    powerMeter.insert(AntSensorType::Power, SensorConfiguration(AntSensorType::Power, 500, {}));

    // Id 200 opens as index 4 of the trainers. The stored 2105 opens as a custom size with the
    // override on, although wheel row 4 has the same circumference, and the row index stays at 0.
    QTest::newRow("virtual power with its circumference")
        << false << storedGroup("Rollers", speedSensor, 2, 0, 200, 2105)
        << QVariantMap{{"simulationMode", "virtual"}, {"speedIndex", 1}, {"wheelOverride", true},
                       {"customWheelSize", 2105}, {"wheelCircumferenceIndex", 0}, {"virtualPowerIndex", 4}}
        << QVariantList{2, QVariant(), 200, 2105};
    // An id that is not in the table opens as index 0, so saving replaces 12345 with the id of
    // that entry, 1. Without a stored circumference the override stays off, and the 2086 of row 0
    // is saved.
    QTest::newRow("trainer not in the table")
        << false << storedGroup("Rollers", speedSensor, 2, 0, 12345, 0)
        << QVariantMap{{"virtualPowerIndex", 0}, {"wheelOverride", false}, {"customWheelSize", 2096}}
        << QVariantList{2, QVariant(), 1, 2086};
    // The stored setting says fixed power, but the power meter decides the mode. The 180 is still
    // shown in the dialog, and saving writes setting 1 and drops it.
    QTest::newRow("fixed power group with a power meter opens direct")
        << true << storedGroup("Pedals", powerMeter, 0, 180)
        << QVariantMap{{"simulationMode", "direct"}, {"powerMeterIndex", 1}, {"fixedPower", 180}}
        << QVariantList{1, QVariant(), QVariant(), QVariant()};
    QTest::newRow("fixed power group without a sensor")
        << true << storedGroup("Spin", {}, 0, 180) << QVariantMap{{"simulationMode", "fixed"}, {"fixedPower", 180}}
        << QVariantList{0, 180, QVariant(), QVariant()};
    QTest::newRow("stored fixed power 0 keeps 100")
        << true << storedGroup("Spin", {}, 0, 0) << QVariantMap{{"fixedPower", 100}}
        << QVariantList{0, 100, QVariant(), QVariant()};
    // It may be another account's: it opens at the start values, and Save leaves it as stored.
    QTest::newRow("fixed power group the rider may not use")
        << false << storedGroup("Spin", {}, 0, 180)
        << QVariantMap{{"configurationName", "Spin"}, {"simulationMode", "fixed"}, {"fixedPower", 100},
                       {"saveButtonEnabled", false}}
        << QVariantList{0, 180, QVariant(), QVariant()};
}

void AddSensorConfigDialogBackendTest::editOpensTheStoredConfiguration()
{
    QFETCH(bool, fixedPowerAllowed);
    QFETCH(SensorConfigurationGroup, group);
    QFETCH(QVariantMap, opened);
    QFETCH(QVariantList, stored);
    Rig rig(fixedPowerAllowed);
    // Has to come before open(), since the dialog looks up the stored group while it is being
    // constructed.
    sensor::addNamedSensorConfigurationGroup(group);

    AddSensorConfigDialogBackend& dialog = rig.open(group.name(), false);
    QCOMPARE(dialog.configurationName(), group.name());
    // The button is expected to be enabled unless the row says otherwise, which the last one does.
    QCOMPARE(dialog.saveButtonEnabled(), opened.value("saveButtonEnabled", true).toBool());
    for (auto value = opened.cbegin(); value != opened.cend(); ++value)
        QCOMPARE(dialog.property(value.key().toLatin1().constData()), value.value());

    // Called even where the button is disabled: the backend itself has to refuse, not just the
    // page. That row then finds the group as it was stored.
    dialog.saveConfiguration();
    const QStringList keys{"simulationSetting", "fixedPower", "trainer", "wheelCircumference"};
    for (int k = 0; k < keys.size(); ++k) {
        const QVariant value = storedValue(group.name(), keys.at(k));
        QVERIFY2(value.isValid() == stored.at(k).isValid(), qPrintable(keys.at(k)));
        if (value.isValid())
            QCOMPARE(value.toInt(), stored.at(k).toInt());
    }
}

void AddSensorConfigDialogBackendTest::editKeepsOneOptionPerStoredDevice()
{
    Rig rig;
    QVERIFY(rig.start());
    sensor::SensorConfigurations sensors;
    sensors.insert(AntSensorType::HeartRate,
                   SensorConfiguration(AntSensorType::HeartRate, strapAddress, QStringLiteral("Strap")));
    sensors.insert(AntSensorType::SmartTrainer,
                   SensorConfiguration(AntSensorType::SmartTrainer, trainerAddress, QStringLiteral("Neo"), 1));
    sensors.insert(AntSensorType::Power,
                   SensorConfiguration(AntSensorType::Power, 500, ant::ProductInformation(89, 2875)));
    sensors.insert(AntSensorType::Cadence, SensorConfiguration(AntSensorType::Cadence, 600, {}));
    sensor::addNamedSensorConfigurationGroup(storedGroup("Home", sensors, 1));
    // Heard before the dialog opens: the power meter, also as a trainer.
    QVERIFY(rig.run({"hear 11 500", "hear 17 500"}));

    // The stored devices are merged with those already heard. Number 500 is in both and appears
    // once, with the manufacturer from the stored device, since no product message was heard, and
    // with the trainer mark from the dispatch.
    AddSensorConfigDialogBackend& dialog = rig.open(QStringLiteral("Home"));
    const QStringList atOpening{"trainer: [ANT+] 500", "trainer: [BLE] Neo  -  C0:FF:EE:00:00:17  (Tacx road feel)",
                                "power: Tacx - ANT+ Id: 500 (Smart Trainer)", "cadence: [ANT+] 600",
                                "heart: [BLE] Strap  -  C0:FF:EE:00:01:20"};
    QCOMPARE(listing(dialog), atOpening);
    // The trainer heard over ANT+ comes first in the list, so the stored one has index 2, not 1.
    QCOMPARE(dialog.smartTrainerIndex(), 2);
    QCOMPARE(dialog.powerMeterIndex(), 1);
    QCOMPARE(dialog.cadenceIndex(), 1);
    QCOMPARE(dialog.heartRateIndex(), 1);
    // A stored device counts like a found one, so entry 0 offers the choice of none although
    // nothing has been heard from the strap yet.
    QCOMPARE(dialog.heartRateOptions().first(), "Don't use");
    QCOMPARE(dialog.simulationMode(), "direct");

    // Found again: no second entry for the same device, service and protocol.
    QCOMPARE(rig.advertise(bleDevice("Strap", strapAddress, {uuids::heartRateService})), 1);
    // The report also carries the fitness machine service, which the stored trainer did not have.
    // It becomes an option of its own and is added at the end, so the chosen index 2 keeps
    // pointing at the stored device.
    QCOMPARE(rig.advertise(bleDevice("Neo", trainerAddress, {uuids::fitnessMachineService, fecService()})), 1);
    QVERIFY(rig.run({"hear 122 600"}));
    QCOMPARE(listing(dialog),
             (QStringList{"trainer: [ANT+] 500", "trainer: [BLE] Neo  -  C0:FF:EE:00:00:17  (Tacx road feel)",
                          "trainer: [BLE] Neo  -  C0:FF:EE:00:00:17", "power: Tacx - ANT+ Id: 500 (Smart Trainer)",
                          "cadence: [ANT+] 600", "heart: [BLE] Strap  -  C0:FF:EE:00:01:20"}));
    QCOMPARE(dialog.heartRateIndex(), 1);

    // Saved unchanged, the devices come back as stored.
    dialog.saveConfiguration();
    // The saved devices equal the stored ones, product information, names and service included,
    // although the radios reported some of them again in between.
    QCOMPARE(sensor::loadSelectedSensorConfigurationGroup().sensors(), sensors);
}

void AddSensorConfigDialogBackendTest::savingUnderNames_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("selected");

    // "Road" and "Gravel" are stored, "Gravel" selected, before each row.
    QTest::newRow("rename removes the former name") << "Road" << "Road bike" << QStringList{"Gravel", "Road bike"}
                                                    << "Road bike";
    QTest::newRow("saved unchanged") << "Road" << "Road" << QStringList{"Gravel", "Road"} << "Road";
    QTest::newRow("a new one over another name replaces it") << "" << "Road" << QStringList{"Gravel", "Road"}
                                                             << "Road";
    // Slashes, a backslash and a percent sign have a meaning in settings keys or in their
    // escaping. The name has to come back letter for letter, from the list of groups and from the
    // selection.
    QTest::newRow("separators in the name") << "Road" << "A/B\\C%2F" << QStringList{"A/B\\C%2F", "Gravel"}
                                            << "A/B\\C%2F";
    // Nothing may change on refusal: both groups remain and "Gravel" stays selected.
    QTest::newRow("empty name refused") << "Road" << "" << QStringList{"Gravel", "Road"} << "Gravel";
}

void AddSensorConfigDialogBackendTest::savingUnderNames()
{
    QFETCH(QString, editName);
    QFETCH(QString, newName);
    QFETCH(QStringList, groups);
    QFETCH(QString, selected);
    Rig rig;
    // Only "Road" gets a sensor, so that the checks at the end can tell a group that was edited
    // from one that was started empty.
    sensor::SensorConfigurations heartRate;
    heartRate.insert(AntSensorType::HeartRate, SensorConfiguration(AntSensorType::HeartRate, 1201, {}));
    sensor::addNamedSensorConfigurationGroup(storedGroup("Road", heartRate, 1));
    sensor::addNamedSensorConfigurationGroup(storedGroup("Gravel", {}, 1));
    sensor::saveSelectedConfigurationGroup(QStringLiteral("Gravel"));

    AddSensorConfigDialogBackend& dialog = rig.open(editName, false);
    QSignalSpy saveButton(&dialog, &AddSensorConfigDialogBackend::saveButtonEnabledChanged);
    dialog.setConfigurationName(newName);
    // The signal follows each change of the name, not just a change of the button: from "Road" to
    // "Road bike" it stays enabled and still signals once. Setting the same name again sends
    // nothing.
    QCOMPARE(saveButton.size(), newName == editName ? 0 : 1);
    QCOMPARE(dialog.saveButtonEnabled(), !newName.isEmpty());
    QSignalSpy closing(&dialog, &AddSensorConfigDialogBackend::shouldClose);
    dialog.saveConfiguration();

    QCOMPARE(closing.size(), newName.isEmpty() ? 0 : 1);
    QCOMPARE(storedGroupNames(), groups);
    QCOMPARE(selectedName(), selected);
    // What the edit loaded went with it under the new name; a new one starts empty.
    if (!newName.isEmpty()) {
        const SensorConfigurationGroup saved = sensor::loadSelectedSensorConfigurationGroup();
        QCOMPARE(saved.name(), newName);
        // A new configuration saved as "Road" replaces the stored one completely. The former
        // sensor has to be gone and not merged in.
        QCOMPARE(saved.sensors(), editName.isEmpty() ? sensor::SensorConfigurations() : heartRate);
    } else {
        // The refused save must not have removed the edited group, as a rename would have done.
        QCOMPARE(sensor::loadSensorConfigurationGroups().value("Road").sensors(), heartRate);
    }
}

void AddSensorConfigDialogBackendTest::aNameHeldByAGroupTheRiderMayNotUse_data()
{
    QTest::addColumn<bool>("fixedPowerAllowed");
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QStringList>("groups");

    // "Studio", a fixed-power group of 180 W, and "Road" are stored, "Road" selected, before
    // each row. Another account on this computer may ride "Studio"; this rider sees no such group.
    QTest::newRow("a new one") << false << "" << QStringList{"Road", "Studio"};
    QTest::newRow("a rename") << false << "Road" << QStringList{"Road", "Studio"};
    // A rider who may ride fixed power sees the group and replaces it, as any other.
    QTest::newRow("a group the rider sees") << true << "Road" << QStringList{"Studio"};
}

void AddSensorConfigDialogBackendTest::aNameHeldByAGroupTheRiderMayNotUse()
{
    QFETCH(bool, fixedPowerAllowed);
    QFETCH(QString, editName);
    QFETCH(QStringList, groups);
    Rig rig(fixedPowerAllowed);
    sensor::addNamedSensorConfigurationGroup(storedGroup("Studio", {}, 0, 180));
    sensor::addNamedSensorConfigurationGroup(storedGroup("Road", {}, 1));
    sensor::saveSelectedConfigurationGroup(QStringLiteral("Road"));

    AddSensorConfigDialogBackend& dialog = rig.open(editName, false);
    dialog.setConfigurationName(QStringLiteral("Studio"));
    // Makes a save that goes through visible: "Studio" would then hold setting 1 and no fixed
    // power, where the untouched group has setting 0 and 180.
    dialog.setSimulationMode(QStringLiteral("direct"));
    QSignalSpy closing(&dialog, &AddSensorConfigDialogBackend::shouldClose);
    dialog.saveConfiguration();

    // Loaded with true, or the group would be missing from the result for the very rider these
    // rows are about.
    const SensorConfigurationGroup studio = sensor::loadSensorConfigurationGroups(true).value("Studio");
    // In the last row the rename of "Road" takes the place of "Studio", so two groups become one.
    // In the others both have to survive, "Road" under its own name.
    QCOMPARE(storedGroupNames(), groups);
    QCOMPARE(studio.fixedPower(), fixedPowerAllowed ? 0 : 180);
    QCOMPARE(studio.simulationSetting(), fixedPowerAllowed ? 1 : 0);
    QCOMPARE(selectedName(), fixedPowerAllowed ? "Studio" : "Road");
    // The dialog stays open, its Save held back, and says why.
    QCOMPARE(closing.size(), fixedPowerAllowed ? 1 : 0);
    QCOMPARE(dialog.saveButtonEnabled(), fixedPowerAllowed);
    QCOMPARE(dialog.nameTakenText().isEmpty(), fixedPowerAllowed);
    if (!fixedPowerAllowed) {
        // Another name has to release the button and clear the text at once, with one signal to
        // make the page read both again.
        QSignalSpy saveButton(&dialog, &AddSensorConfigDialogBackend::saveButtonEnabledChanged);
        dialog.setConfigurationName(QStringLiteral("Studio 2"));
        QCOMPARE(saveButton.size(), 1);
        QVERIFY(dialog.saveButtonEnabled());
        QCOMPARE(dialog.nameTakenText(), QString());
    }
}

void AddSensorConfigDialogBackendTest::antStickStatus()
{
    Rig rig;
    // The first dialog gets no dispatch at all. That has to read the same as a stick that is not
    // plugged in.
    QCOMPARE(rig.open({}, false).antUsbStickStatusText(), "Not Found");

    QVERIFY(rig.start());
    AddSensorConfigDialogBackend& dialog = rig.open();
    QCOMPARE(dialog.antUsbStickStatusText(), "Found");
    // Plugging in and pulling out have to give one signal each, and the text is read after each to
    // see that it has already changed.
    QSignalSpy stick(&dialog, &AddSensorConfigDialogBackend::antStickChanged);
    QVERIFY(rig.pull());
    QCOMPARE(stick.size(), 1);
    QCOMPARE(dialog.antUsbStickStatusText(), "Not Found");
    QVERIFY(rig.plugIn());
    QCOMPARE(stick.size(), 2);
    QCOMPARE(dialog.antUsbStickStatusText(), "Found");
}

void AddSensorConfigDialogBackendTest::radioStatusAgreesWithItsRadio_data()
{
    QTest::addColumn<QString>("language");
    // In English both radios read "Found" or "Not Found", so only a language with different forms
    // for the two can show that each text is translated on its own.
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stickText");
    QTest::addColumn<QString>("adapterText");

    // The stick (chiavetta, llave, clé) and the adapter (adattatore, adaptador, adaptateur)
    // differ in gender.
    QTest::newRow("it, found") << "it" << true << "Trovata" << "Trovato";
    QTest::newRow("it, not found") << "it" << false << "Non trovata" << "Non trovato";
    QTest::newRow("es, found") << "es" << true << "Encontrada" << "Encontrado";
    QTest::newRow("es, not found") << "es" << false << "No encontrada" << "No encontrado";
    QTest::newRow("fr, found") << "fr" << true << QStringLiteral("Trouvée") << QStringLiteral("Trouvé");
}

void AddSensorConfigDialogBackendTest::radioStatusAgreesWithItsRadio()
{
    QFETCH(QString, language);
    QFETCH(bool, present);
    QFETCH(QString, stickText);
    QFETCH(QString, adapterText);

    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("velorinox_") + language, QStringLiteral(":/i18n")));
    // Installed before the dialog is opened, so that its texts are looked up in this catalogue
    // from the start.
    QCoreApplication::installTranslator(&catalogue);
    // The guard also runs when a failing check leaves the function early, so that the tests after
    // this one compare English texts again.
    const auto english = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });

    Rig rig;
    if (present)
        QVERIFY(rig.start());
    else
        rig.radio.setAdapters({});
    // When the radios are to be absent, the dialog gets no dispatch and the fake radio has no
    // adapter, so both texts are tested for the same state.
    const AddSensorConfigDialogBackend& dialog = rig.open({}, present);
    QCOMPARE(dialog.antUsbStickStatusText(), stickText);
    QCOMPARE(dialog.bluetoothAdapterStatusText(), adapterText);
}

void AddSensorConfigDialogBackendTest::searchesOnlyWhileADeviceCanCome_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<bool>("adapter");
    QTest::addColumn<QString>("whileScanning");
    QTest::addColumn<QString>("afterTheScan");
    QTest::addColumn<bool>("noted");

    const QString searching = QStringLiteral("Searching…");
    const QString none = QStringLiteral("Don't use");
    QTest::newRow("stick and adapter") << true << true << searching << searching << false;
    // The stick hears devices for as long as the dialog is open.
    QTest::newRow("stick only") << true << false << searching << searching << false;
    // Bluetooth is the only source here, so the end of its scan is the end of the search and entry
    // 0 changes from "Searching…" to "Don't use".
    QTest::newRow("adapter only") << false << true << searching << none << false;
    // Nothing can come: the rider is told at once.
    QTest::newRow("neither") << false << false << none << none << true;
}

void AddSensorConfigDialogBackendTest::searchesOnlyWhileADeviceCanCome()
{
    QFETCH(bool, stick);
    QFETCH(bool, adapter);
    QFETCH(QString, whileScanning);
    QFETCH(QString, afterTheScan);
    QFETCH(bool, noted);

    Rig rig;
    if (stick)
        QVERIFY(rig.start());
    if (!adapter)
        rig.radio.setAdapters({});
    const AddSensorConfigDialogBackend& dialog = rig.open({}, stick);
    // Reads the lists anew on each call, as the first entry has to change without any device being
    // added.
    const auto firstEntries = [&dialog] {
        return QStringList{dialog.smartTrainerOptions().first(), dialog.powerMeterOptions().first(),
                           dialog.cadenceOptions().first(), dialog.speedOptions().first(),
                           dialog.heartRateOptions().first()};
    };
    QCOMPARE(firstEntries(), QStringList(5, whileScanning));
    QCOMPARE(dialog.bluetoothAdapterStatusText(), adapter ? "Found" : "Not Found");
    QCOMPARE(dialog.antUsbStickStatusText(), stick ? "Found" : "Not Found");
    QCOMPARE(dialog.noRadioText().isEmpty(), !noted);
    // Moves the clock exactly to the end of the scan; from here on only a stick can still bring
    // devices.
    rig.clock.advanceMs(AddSensorConfigDialogBackend::bleScanMs);
    QCOMPARE(firstEntries(), QStringList(5, afterTheScan));

    // Pulled after the scan, the stick leaves nothing to search with; plugged in again, it
    // hears devices again.
    if (!stick)
        return;
    QVERIFY(rig.pull());
    QCOMPARE(firstEntries(), QStringList(5, QStringLiteral("Don't use")));
    // The note is for a computer with no radio at all. With an adapter present it stays away, even
    // though the scan is over and nothing is searching at this moment.
    QCOMPARE(dialog.noRadioText().isEmpty(), adapter);
    QVERIFY(rig.plugIn());
    // The stick alone is enough to search again; the Bluetooth scan remains finished.
    QCOMPARE(firstEntries(), QStringList(5, QStringLiteral("Searching…")));
}

void AddSensorConfigDialogBackendTest::noAntStickWarningOnce_data()
{
    QTest::addColumn<bool>("stickAtOpening");
    QTest::addColumn<bool>("fixedPowerAllowed");
    QTest::addColumn<int>("warnings");

    QTest::newRow("missing at opening") << false << false << 1;
    QTest::newRow("pulled later") << true << false << 1;
    // A rider who may use fixed power can ride without any sensor device, and for that rider the
    // warning must not come at all.
    QTest::newRow("fixed power allowed") << false << true << 0;
}

void AddSensorConfigDialogBackendTest::noAntStickWarningOnce()
{
    QFETCH(bool, stickAtOpening);
    QFETCH(bool, fixedPowerAllowed);
    QFETCH(int, warnings);
    Rig rig(fixedPowerAllowed);
    if (stickAtOpening) {
        QVERIFY(rig.start());
    } else {
        // Unplugged before initialize(), so the dispatch comes up without ever having seen a
        // stick, unlike one that is pulled later.
        rig.library.unplug();
        rig.dispatch->initialize();
    }

    AddSensorConfigDialogBackend& dialog = rig.open();
    QSignalSpy warning(&dialog, &AddSensorConfigDialogBackend::noAntStickWarningRequested);
    // The opener connects after construction; the check at opening reaches it.
    QCoreApplication::processEvents();
    // Gives the warning several chances to repeat: the stick is pulled twice when it was missing
    // at opening and three times when it was there, and one warning has to be the total.
    for (int round = 0; round < 2; ++round) {
        // Applies at most in the first round, when the stick was there at opening. Each round ends
        // with it pulled, and a stick that is out cannot be pulled again.
        if (rig.dispatch->isAntAdapterPresent())
            QVERIFY(rig.pull());
        QVERIFY(rig.plugIn());
        QVERIFY(rig.pull());
    }
    QCOMPARE(warning.size(), warnings);
}

// Runs the tests on a QCoreApplication, as the backend is tested without any window. The moc
// output has to be included below because the class with Q_OBJECT is defined in this source and
// not in a header.
QTEST_GUILESS_MAIN(AddSensorConfigDialogBackendTest)
#include "tst_addsensorconfigdialogbackend.moc"
