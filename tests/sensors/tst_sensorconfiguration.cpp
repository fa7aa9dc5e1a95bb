/*
 * Checks sensor configurations and named groups of them, first as plain values and then on their
 * way through QSettings. init() sets up a fresh TempEnvironment before each test and each data
 * row, and cleanup() drops it, so the QSettings objects opened in between share one store that
 * starts empty. Most tests save with addNamedSensorConfigurationGroup, read back with the load
 * functions and compare whole groups; others read or write raw keys to pin the stored layout. The
 * last test makes the store's folder read-only to see what each write reports.
 */
#include "sensors/sensorconfiguration.h"

#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/undeletablefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

using namespace velorin::sensor;
using velorin::ant::AntSensorType;
using velorin::ant::ProductInformation;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;

// Lets a group serve as a test data column. The macro must stand at global scope, before the first
// use in addColumn or QFETCH.
Q_DECLARE_METATYPE(SensorConfigurationGroup)

namespace {

// Ends with a slash, so a group key can be appended directly, as in prefix + "Road/sensors/size".
const QString prefix = QStringLiteral("Sensor_Configuration/configurations/");

// A text address selects the Bluetooth constructor and a device number the ANT+ one. No product
// information is passed here, since the configuration takes the manufacturer from the name.
SensorConfiguration bleSensor(AntSensorType type, const QString& address, const QString& name = {},
                              BleTrainerProtocol protocol = BleTrainerProtocol::Ftms)
{
    return SensorConfiguration(type, address, name, std::int32_t(protocol));
}

SensorConfiguration antSensor(AntSensorType type, int deviceNumber, int vendor = 0, int model = 0)
{
    return SensorConfiguration(type, deviceNumber, ProductInformation(vendor, model));
}

// Sensors are keyed by type, so two of one type in the list leave only the later. The raw settings
// used further down are 0 for fixed power, 1 for direct power and 2 for virtual power.
SensorConfigurationGroup group(const QString& name, const QList<SensorConfiguration>& sensors,
                               SimulationSetting setting = SimulationSetting::DirectPower)
{
    SensorConfigurations map;
    for (const SensorConfiguration& sensor : sensors)
        map.insert(sensor.sensorType(), sensor);
    return SensorConfigurationGroup(name, map, std::int32_t(setting));
}

// One sensor for each of five types, across both radios, and none for SpeedAndCadence. Other tests
// rely on the count of five, on that gap and on the trainer's 89/2875, so a change here reaches
// them.
SensorConfigurationGroup fullGroup(const QString& name)
{
    return group(name, {antSensor(AntSensorType::SmartTrainer, 4711, 89, 2875),
                        bleSensor(AntSensorType::Power, "C0:FF:EE:00:00:11", "KICKR CORE 1234"),
                        antSensor(AntSensorType::Cadence, 812),
                        bleSensor(AntSensorType::Speed, "{5d3c0f1e-6b8a-4c1f-9a52-0e7b3f1c2d44}", "Speed"),
                        bleSensor(AntSensorType::HeartRate, "C0:FF:EE:00:00:12", "")});
}

// One array entry of a group written as an older version or a hand-edited store has it.
void writeEntry(QSettings& store, const QString& groupKey, int number, const QVariantMap& values)
{
    // Numbers begin at 1, as in arrays written by QSettings. The caller has to store sensors/size
    // itself, because this adds only the values.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(prefix + groupKey + "/sensors/" + QString::number(number) + "/" + it.key(), it.value());
}

} // namespace

class SensorConfigurationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void configurationRules();
    void manufacturerFromBleName_data();
    void manufacturerFromBleName();
    void roundTrip_data();
    void roundTrip();
    void namesDifferingInCase();
    void storedLayoutAndLog();
    void storedEdgeCases();
    void rewritingAGroup();
    void selection();
    void fixedPowerPermission();
    void groupWithoutNameRefused();
    void aStoreThatTakesNoFileIsReported_data();
    void aStoreThatTakesNoFileIsReported();

private:
    std::unique_ptr<TempEnvironment> m_environment;
};

void SensorConfigurationTest::init()
{
    // Replacing the environment for each row keeps the round-trip rows from finding groups that an
    // earlier row stored.
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
}

void SensorConfigurationTest::cleanup()
{
    m_environment.reset();
}

void SensorConfigurationTest::configurationRules()
{
    // A configuration needs a type other than 0 together with a non-empty address for Bluetooth or
    // a device number above 0 for ANT+.
    QVERIFY(!SensorConfiguration().isValid());
    // 0 is also the number for ANT+, so the source alone cannot show that a configuration is
    // empty; isValid() has to be asked.
    QCOMPARE(SensorConfiguration().source(), 0);
    QVERIFY(!antSensor(AntSensorType(0), 5).isValid());
    QVERIFY(!bleSensor(AntSensorType(0), "AA:BB:CC:DD:EE:FF").isValid());
    QVERIFY(!bleSensor(AntSensorType::Power, "").isValid());
    QVERIFY(!antSensor(AntSensorType::Power, 0).isValid());
    QVERIFY(antSensor(AntSensorType::Power, 1).isValid());
    QVERIFY(bleSensor(AntSensorType::Power, "AA:BB:CC:DD:EE:FF").isValid());

    const SensorConfiguration ant = antSensor(AntSensorType::SmartTrainer, 4711, 89, 2875);
    QCOMPARE(ant.source(), int(SensorSource::Ant));
    QCOMPARE(ant.manufacturerName(), QStringLiteral("Tacx"));
    QVERIFY(ant.bleAddress().isEmpty());
    QCOMPARE(ant.bleProtocol(), 0);

    const SensorConfiguration ble = bleSensor(AntSensorType::SmartTrainer, "AA:BB", "Tacx Neo 2T", BleTrainerProtocol::TacxFec);
    QCOMPARE(ble.source(), int(SensorSource::Ble));
    QCOMPARE(ble.deviceNumber(), 0);
    // The manufacturer comes from the start of the Bluetooth name, "Tacx" giving 89. The name says
    // nothing usable about the model, which stays 0.
    QCOMPARE(ble.productInformation(), ProductInformation(89, 0));
    QCOMPARE(ble.bleProtocol(), 1);

    // A combined speed-and-cadence sensor is a cadence source, a speed sensor is not.
    QVERIFY(group("a", {antSensor(AntSensorType::SpeedAndCadence, 3)}).hasCadenceSensor());
    QVERIFY(group("a", {antSensor(AntSensorType::Cadence, 3)}).hasCadenceSensor());
    QVERIFY(!group("a", {antSensor(AntSensorType::Speed, 3)}).hasCadenceSensor());

    QCOMPARE(fullGroup("a").trainerProductInformation(), ProductInformation(89, 2875));
    // The group has a sensor with product information, but it is a power meter; only the trainer
    // entry is considered.
    const ProductInformation none = group("a", {antSensor(AntSensorType::Power, 3, 1, 7)}).trainerProductInformation();
    QCOMPARE(none.manufacturerId(), 0);
    QCOMPARE(none.modelNumber(), 0);
    QVERIFY(none.manufacturerName().isEmpty());
    // Asking for a type the group lacks returns an invalid configuration, so callers test
    // isValid() rather than catch a failure.
    QVERIFY(!fullGroup("a").sensor(AntSensorType::SpeedAndCadence).isValid());

    const SensorConfigurationGroup defaultGroup;
    // The null name is how the load functions say that no group was found, and later tests check
    // for it with isNull().
    QVERIFY(defaultGroup.name().isNull());
    QCOMPARE(defaultGroup.simulationSetting(), 1);
}

void SensorConfigurationTest::manufacturerFromBleName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("manufacturer");

    // Upper and lower case make no difference: this row, "BKOOL" and "garmin" all match.
    QTest::newRow("KICKR in capitals") << "KICKR CORE 1234" << 32;
    QTest::newRow("Wahoo") << "Wahoo TICKR" << 32;
    QTest::newRow("Tacx") << "Tacx Neo 2T" << 89;
    QTest::newRow("Elite") << "ELITE DIRETO" << 86;
    QTest::newRow("CycleOps is Saris") << "CycleOps Hammer" << 9;
    QTest::newRow("Hammer is Saris") << "Hammer H3" << 9;
    QTest::newRow("Stages") << "Stages 123" << 69;
    QTest::newRow("Wattbike") << "Wattbike Atom" << 73;
    QTest::newRow("Bkool") << "BKOOL Smart Air" << 67;
    QTest::newRow("Zwift") << "Zwift Hub" << 260;
    QTest::newRow("Garmin") << "garmin HRM" << 1;
    // The name is matched from its first character, so a brand further along does not count.
    QTest::newRow("only at the start") << "My Tacx" << 0;
    QTest::newRow("empty") << "" << 0;
}

void SensorConfigurationTest::manufacturerFromBleName()
{
    QFETCH(QString, name);
    QFETCH(int, manufacturer);
    QCOMPARE(manufacturerIdFromBleName(name), manufacturer);
    const SensorConfiguration configuration = bleSensor(AntSensorType::Power, "AA:BB", name);
    QCOMPARE(configuration.productInformation().manufacturerId(), manufacturer);
    // The name is empty exactly when the id is 0, so an id returned for a brand must also have an
    // entry in the vendor table.
    QCOMPARE(configuration.manufacturerName().isEmpty(), manufacturer == 0);
}

void SensorConfigurationTest::roundTrip_data()
{
    QTest::addColumn<SensorConfigurationGroup>("group");

    QTest::newRow("direct power, both radios") << fullGroup("Road bike");
    SensorConfigurationGroup fixed = group("Fixed", {bleSensor(AntSensorType::HeartRate, "AA:BB")},
                                           SimulationSetting::FixedPower);
    // The power is set after construction, as the constructor takes only name, sensors and
    // setting.
    fixed.setFixedPower(175);
    QTest::newRow("fixed power") << fixed;
    SensorConfigurationGroup virtualPower
        = group("Rollers", {bleSensor(AntSensorType::Speed, "AA:CC", "Wahoo SPEED")}, SimulationSetting::VirtualPower);
    virtualPower.setTrainer(301);
    virtualPower.setWheelCircumference(2105);
    QTest::newRow("virtual power") << virtualPower;
    QTest::newRow("no sensors") << group("Empty", {});
    QTest::newRow("a BLE FE-C trainer")
        << group("Neo", {bleSensor(AntSensorType::SmartTrainer, "aa:bb:cc:dd:ee:ff", "Tacx Neo", BleTrainerProtocol::TacxFec)});
    // QSettings treats both kinds of slash as key separators, so an unescaped name here would
    // split into nested groups.
    QTest::newRow("slash") << fullGroup("Indoor/Outdoor");
    QTest::newRow("backslash") << fullGroup("C:\\bike");
    QTest::newRow("percent") << fullGroup("100% effort");
    // If the percent sign were not escaped as well, decoding would turn this name into a/b\% and
    // the group would come back under another name.
    QTest::newRow("looks like an escape") << fullGroup("a%2Fb%5c%25");
    // QSettings drops leading, trailing and doubled slashes from keys, so without escaping this
    // name would shrink to x.
    QTest::newRow("leading and trailing slashes") << fullGroup("/x//");
}

void SensorConfigurationTest::roundTrip()
{
    // The fetched variable hides the helper group() for the rest of this method.
    QFETCH(SensorConfigurationGroup, group);

    addNamedSensorConfigurationGroup(group);
    const QMap<QString, SensorConfigurationGroup> loaded = loadSensorConfigurationGroups();
    QCOMPARE(loaded.keys(), QStringList{group.name()});
    QCOMPARE(loaded.value(group.name()), group);

    saveSelectedConfigurationGroup(group.name());
    QCOMPARE(loadSelectedSensorConfigurationGroup(), group);
    // The selection is stored as a value, not as part of a key, so the name goes in unescaped even
    // when it holds slashes.
    QCOMPARE(QSettings().value("Sensor_Configuration/selectedConfiguration").toString(), group.name());

    removeSensorConfigurationGroup(group.name());
    QVERIFY(loadSensorConfigurationGroups().isEmpty());
    QVERIFY(loadSelectedSensorConfigurationGroup().name().isNull());
    // An empty load result alone could hide leftover keys, so the raw store is checked for child
    // groups too.
    QSettings store;
    store.beginGroup(prefix);
    QVERIFY(store.childGroups().isEmpty());
}

void SensorConfigurationTest::namesDifferingInCase()
{
    SensorConfigurationGroup upper = fullGroup("Road");
    SensorConfigurationGroup lower = group("road", {antSensor(AntSensorType::HeartRate, 9)});
    addNamedSensorConfigurationGroup(upper);
    addNamedSensorConfigurationGroup(lower);

    const auto loaded = loadSensorConfigurationGroups();
    // QMap sorts by character code, which puts "R" before "r".
    QCOMPARE(loaded.keys(), (QStringList{"Road", "road"}));
    QCOMPARE(loaded.value("Road"), upper);
    QCOMPARE(loaded.value("road"), lower);

    saveSelectedConfigurationGroup("road");
    QCOMPARE(loadSelectedSensorConfigurationGroup(), lower);
    // Selection needs the exact spelling: "ROAD" matches neither stored name.
    saveSelectedConfigurationGroup("ROAD");
    QVERIFY(loadSelectedSensorConfigurationGroup().name().isNull());

    removeSensorConfigurationGroup("road");
    QCOMPARE(loadSensorConfigurationGroups().keys(), QStringList{"Road"});
}

void SensorConfigurationTest::storedLayoutAndLog()
{
    LogCapture log;
    SensorConfigurationGroup fixed = fullGroup("Road");
    fixed = SensorConfigurationGroup("Road", fixed.sensors(), 0);
    fixed.setFixedPower(150);
    // The setting is fixed power, so this value has no use in the group. It gives the check on the
    // trainer key below something to detect.
    fixed.setTrainer(300);
    addNamedSensorConfigurationGroup(fixed);
    // Selecting a name that no group has is accepted, stored and logged like any other.
    saveSelectedConfigurationGroup("Nowhere");

    QCOMPARE(log.messages(QtInfoMsg, "default"),
             (QStringList{"SENSORCFG: addNamedSensorConfigurationGroup name= Road sensors= 5 simSetting= 0 "
                          "fixedPower= 150 settingsStatus= QSettings::NoError",
                          "SENSORCFG: saveSelectedConfigurationGroup name= Nowhere settingsStatus= QSettings::NoError"}));

    const QSettings store;
    const QString road = prefix + "Road/";
    QCOMPARE(store.value(road + "sensors/size").toInt(), 5);
    // Entries in ascending kind order, numbered from 1; the kind as an unsigned byte.
    const QVariant firstKind = store.value(road + "sensors/1/sensorType");
    // The type is checked on its own because toInt() would give 11 for a plain int as well.
    QCOMPARE(firstKind.metaType(), QMetaType::fromType<uchar>());
    // Types sort by number: 11 power, 17 trainer, 120 heart rate, 122 cadence, 123 speed. That
    // places the Bluetooth power meter in entry 1 and the ANT+ trainer in entry 2.
    QCOMPARE(firstKind.toInt(), 11);
    QCOMPARE(store.value(road + "sensors/1/source").toInt(), 1);
    QCOMPARE(store.value(road + "sensors/1/bleName").toString(), QStringLiteral("KICKR CORE 1234"));
    // Each entry holds only the keys of its own radio: no vendor for Bluetooth, and no address for
    // ANT+ further down.
    QVERIFY(!store.contains(road + "sensors/1/vendorId"));
    QCOMPARE(store.value(road + "sensors/2/sensorType").toInt(), 17);
    QCOMPARE(store.value(road + "sensors/2/deviceNumber").toInt(), 4711);
    QCOMPARE(store.value(road + "sensors/2/vendorId").toInt(), 89);
    QCOMPARE(store.value(road + "sensors/2/modelId").toInt(), 2875);
    QVERIFY(!store.contains(road + "sensors/2/bleAddress"));
    QCOMPARE(store.value(road + "sensors/5/sensorType").toInt(), 123);
    QCOMPARE(store.value(road + "simulationSetting").toInt(), 0);
    QCOMPARE(store.value(road + "fixedPower").toInt(), 150);
    // The curve belongs to virtual power only.
    QVERIFY(!store.contains(road + "trainer"));
    QVERIFY(!store.contains(road + "wheelCircumference"));

    // Names with separators stay one child group.
    addNamedSensorConfigurationGroup(group("Indoor/Outdoor\\x%", {}));
    // The slash becomes %2F, the backslash %5C and the percent sign %25, while the log line keeps
    // the plain name.
    QCOMPARE(QSettings().value(prefix + "Indoor%2FOutdoor%5Cx%25/simulationSetting").toInt(), 1);
    QVERIFY(log.messages(QtInfoMsg, "default").last().contains("name= Indoor/Outdoor\\x% sensors= 0"));
}

void SensorConfigurationTest::storedEdgeCases()
{
    {
        // The block ends the QSettings object, which writes its values out, before the loader
        // opens the store on its own.
        QSettings store;
        // No simulation setting: fixed power.
        store.setValue(prefix + "NoSetting/fixedPower", 222);
        // A retired setting drops the group.
        store.setValue(prefix + "Retired/simulationSetting", 3);
        // An unknown setting keeps the group and reads no numbers.
        store.setValue(prefix + "Future/simulationSetting", 5);
        store.setValue(prefix + "Future/fixedPower", 80);
        store.setValue(prefix + "Future/trainer", 300);
        // Two entries of one kind: the later one wins; an entry without a source is ANT+;
        // an ANT+ entry without a device number is not valid; a kind above a byte keeps its low 8 bits.
        store.setValue(prefix + "Repeats/simulationSetting", 1);
        store.setValue(prefix + "Repeats/sensors/size", 4);
        writeEntry(store, "Repeats", 1, {{"sensorType", 11}, {"source", 0}, {"deviceNumber", 1}});
        writeEntry(store, "Repeats", 2, {{"sensorType", 11}, {"source", 1}, {"bleAddress", "AA:BB"}, {"bleName", "Stages L"}});
        writeEntry(store, "Repeats", 3, {{"sensorType", 120}, {"vendorId", 1}});
        // 256 + 122 is 378, whose low 8 bits are 122, so this loads as a cadence sensor.
        writeEntry(store, "Repeats", 4, {{"sensorType", 256 + 122}, {"deviceNumber", 77}});
        store.setValue(prefix + "Virtual/simulationSetting", 2);
        store.setValue(prefix + "Virtual/trainer", 99999);
        store.setValue(prefix + "Virtual/wheelCircumference", 2096);
    }

    const auto groups = loadSensorConfigurationGroups();
    // "Retired" is missing although its key is in the store; the rest come in the sort order of
    // the map.
    QCOMPARE(groups.keys(), (QStringList{"Future", "NoSetting", "Repeats", "Virtual"}));

    QCOMPARE(groups["NoSetting"].simulationSetting(), 0);
    QCOMPARE(groups["NoSetting"].fixedPower(), 222);

    const SensorConfigurationGroup future = groups["Future"];
    QCOMPARE(future.simulationSetting(), 5);
    // The store holds 80 and 300 for this group, but under a setting the loader does not know they
    // are not read.
    QCOMPARE(future.fixedPower(), 0);
    QCOMPARE(future.trainer(), 0);
    QCOMPARE(future.wheelCircumference(), 0);

    const SensorConfigurationGroup repeats = groups["Repeats"];
    QCOMPARE(repeats.sensor(AntSensorType::Power), bleSensor(AntSensorType::Power, "AA:BB", "Stages L"));
    // The replacement entry has no vendorId, so 69 comes from the "Stages" at the start of its
    // name.
    QCOMPARE(repeats.sensor(AntSensorType::Power).productInformation().manufacturerId(), 69);
    const SensorConfiguration strap = repeats.sensor(AntSensorType::HeartRate);
    // An entry that is not valid stays in the group with its type and vendor, so code that uses a
    // loaded sensor still has to check isValid().
    QCOMPARE(strap.source(), 0);
    QCOMPARE(strap.sensorType(), AntSensorType::HeartRate);
    QVERIFY(!strap.isValid());
    QCOMPARE(strap.productInformation().manufacturerName(), QStringLiteral("Garmin"));
    QCOMPARE(repeats.sensor(AntSensorType::Cadence).deviceNumber(), 77);

    // 99999 comes back as it was stored: loading does not limit the trainer number to any range.
    QCOMPARE(groups["Virtual"].trainer(), 99999);
    QCOMPARE(groups["Virtual"].wheelCircumference(), 2096);
    QCOMPARE(groups["Virtual"].fixedPower(), 0);

    // The name is in the store but its group is dropped on loading, so selecting it gives the same
    // empty result as an unknown name.
    saveSelectedConfigurationGroup("Retired");
    QVERIFY(loadSelectedSensorConfigurationGroup().name().isNull());
    saveSelectedConfigurationGroup("NoSetting");
    QCOMPARE(loadSelectedSensorConfigurationGroup(), groups["NoSetting"]);
}

void SensorConfigurationTest::rewritingAGroup()
{
    const SensorConfigurationGroup five = fullGroup("Road");
    addNamedSensorConfigurationGroup(five);

    // Five sensors become three, and the trainer moves from ANT+ to Bluetooth and back.
    SensorConfigurations sensors = five.sensors();
    sensors.remove(AntSensorType::Cadence);
    sensors.remove(AntSensorType::Speed);
    // Inserting under a key that exists replaces the value, so the ANT+ trainer is gone from the
    // map.
    sensors.insert(AntSensorType::SmartTrainer,
                   bleSensor(AntSensorType::SmartTrainer, "AA:BB", "Tacx Neo", BleTrainerProtocol::TacxFec));
    SensorConfigurationGroup virtualPower(five.name(), sensors, 2);
    virtualPower.setTrainer(200);
    virtualPower.setWheelCircumference(2136);
    addNamedSensorConfigurationGroup(virtualPower);
    // The size must fall from 5 to 3, otherwise the old entries 4 and 5 could be read back in.
    QCOMPARE(QSettings().value(prefix + "Road/sensors/size").toInt(), 3);
    QCOMPARE(loadSensorConfigurationGroups().value("Road"), virtualPower);

    sensors.insert(AntSensorType::SmartTrainer, antSensor(AntSensorType::SmartTrainer, 5, 32, 1));
    SensorConfigurationGroup fixed(five.name(), sensors, 0);
    fixed.setFixedPower(90);
    addNamedSensorConfigurationGroup(fixed);

    const QSettings store;
    // The trainer is entry 2 because its number, 17, sorts after the power meter's 11 and before
    // the strap's 120.
    const QString trainerEntry = prefix + "Road/sensors/2/";
    QCOMPARE(store.value(trainerEntry + "sensorType").toInt(), 17);
    // The protocol of the Bluetooth trainer outlives the move back to ANT+, unlike address and
    // name. The comparison with the fixed group below shows that loading ignores it for an ANT+
    // entry.
    QCOMPARE(store.value(trainerEntry + "bleProtocol").toInt(), 1);
    QVERIFY(!store.contains(trainerEntry + "bleAddress"));
    QVERIFY(!store.contains(trainerEntry + "bleName"));
    // Values of the earlier setting stay in the store and are not read.
    QCOMPARE(store.value(prefix + "Road/trainer").toInt(), 200);
    const SensorConfigurationGroup loaded = loadSensorConfigurationGroups().value("Road");
    QCOMPARE(loaded, fixed);
    QCOMPARE(loaded.sensor(AntSensorType::SmartTrainer).source(), 0);
    // 200 is still in the store, but the group now uses fixed power, so its trainer number reads
    // as 0.
    QCOMPARE(loaded.trainer(), 0);
}

void SensorConfigurationTest::selection()
{
    addNamedSensorConfigurationGroup(fullGroup("Road"));
    // Adding a group does not select it; until a selection is saved, the default group comes back.
    const SensorConfigurationGroup none = loadSelectedSensorConfigurationGroup();
    QVERIFY(none.name().isNull());
    QVERIFY(none.sensors().isEmpty());
    QCOMPARE(none.simulationSetting(), 1);

    saveSelectedConfigurationGroup("Road");
    QCOMPARE(loadSelectedSensorConfigurationGroup(), fullGroup("Road"));
    removeSensorConfigurationGroup("Road");
    // The selection stays and names nothing.
    QCOMPARE(QSettings().value("Sensor_Configuration/selectedConfiguration").toString(), QStringLiteral("Road"));
    QVERIFY(loadSelectedSensorConfigurationGroup().name().isNull());
}

void SensorConfigurationTest::fixedPowerPermission()
{
    SensorConfigurationGroup fixed = fullGroup("Fixed");
    fixed = SensorConfigurationGroup("Fixed", fixed.sensors(), 0);
    fixed.setFixedPower(200);
    addNamedSensorConfigurationGroup(fixed);
    addNamedSensorConfigurationGroup(fullGroup("Direct"));

    QCOMPARE(loadSensorConfigurationGroups().keys(), (QStringList{"Direct", "Fixed"}));
    // false leaves out groups that use fixed power; without an argument they are included, as the
    // line above shows.
    QCOMPARE(loadSensorConfigurationGroups(false).keys(), QStringList{"Direct"});

    saveSelectedConfigurationGroup("Fixed");
    QCOMPARE(loadSelectedSensorConfigurationGroup(), fixed);
    QCOMPARE(loadSelectedSensorConfigurationGroup(true), fixed);
    // The refused group is not replaced by another stored one: the caller gets the default group,
    // with a null name.
    QCOMPARE(loadSelectedSensorConfigurationGroup(false), SensorConfigurationGroup());
    saveSelectedConfigurationGroup("Direct");
    QCOMPARE(loadSelectedSensorConfigurationGroup(false), fullGroup("Direct"));
}

void SensorConfigurationTest::groupWithoutNameRefused()
{
    addNamedSensorConfigurationGroup(fullGroup("Road"));
    // Capturing starts after "Road" has been stored, so that write's info line does not reach the
    // check that expects none.
    LogCapture log;
    QVERIFY(!addNamedSensorConfigurationGroup(fullGroup("")));
    QVERIFY(!addNamedSensorConfigurationGroup(SensorConfigurationGroup()));
    removeSensorConfigurationGroup("");

    // One warning for each refusal: two adds, for an empty and a null name, and one removal.
    QCOMPARE(log.messages(QtWarningMsg, "default").size(), 3);
    QVERIFY(log.messages(QtInfoMsg, "default").isEmpty());
    QCOMPARE(loadSensorConfigurationGroups().keys(), QStringList{"Road"});
    // A single size key shows that nothing was written for a group without a name.
    QVERIFY(QSettings().allKeys().filter("sensors/size").size() == 1);
}

void SensorConfigurationTest::aStoreThatTakesNoFileIsReported_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("a folder that takes the file") << true;
    QTest::newRow("a folder that takes no file") << false;
}

// Each write says whether it reached the store's file, so that its caller can tell the rider;
// what was written holds while the program runs, and a later write that can reach the file
// takes it there.
void SensorConfigurationTest::aStoreThatTakesNoFileIsReported()
{
    QFETCH(bool, folderWritable);
    // These writes happen while the folder still takes files, so the later removal of "Spare" has
    // something to remove on disk.
    QVERIFY(saveSelectedConfigurationGroup("Before"));
    QVERIFY(addNamedSensorConfigurationGroup(fullGroup("Spare")));
    const QString file = QSettings().fileName();
    velorin::test::OptionalReadOnlyFolder readOnly(QFileInfo(file).absolutePath(), !folderWritable);
    // Some accounts, such as root, can write in spite of the folder's permissions; the refusal
    // cannot be produced there, so the row is skipped.
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");
    LogCapture log;
    const SensorConfigurationGroup road = fullGroup("Road");

    QCOMPARE(addNamedSensorConfigurationGroup(road), folderWritable);
    QCOMPARE(saveSelectedConfigurationGroup("Road"), folderWritable);
    QCOMPARE(removeSensorConfigurationGroup("Spare"), folderWritable);
    const QString status = folderWritable ? "QSettings::NoError" : "QSettings::AccessError";
    // Three writes but two info lines: adding and selecting each log a status, removing does not.
    QCOMPARE(log.messages(QtInfoMsg, "default").size(), 2);
    for (const QString& line : log.messages(QtInfoMsg, "default"))
        QVERIFY2(line.endsWith("settingsStatus= " + status), qPrintable(line));
    // Both rows expect the same here, because a value that failed to reach the file is still held
    // in memory by QSettings.
    QCOMPARE(loadSelectedSensorConfigurationGroup(), road);
    QVERIFY(!loadSensorConfigurationGroups().contains("Spare"));
    // Reads the file itself, since a QSettings object would also show values that never reached
    // it. In the INI text the parts of a key below the section are joined by backslashes.
    const auto stored = [&file] {
        QFile written(file);
        if (!written.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = written.readAll();
        return text.contains("selectedConfiguration=Road") && text.contains("configurations\\Road\\sensors\\size=5")
            && !text.contains("configurations\\Spare\\");
    };
    QCOMPARE(stored(), folderWritable);

    readOnly.reset();
    // The name is the one already selected, yet the write matters: in the read-only row it carries
    // the pending group and the removal of "Spare" to the file as well.
    QVERIFY(saveSelectedConfigurationGroup("Road"));
    QVERIFY(stored());
}

QTEST_GUILESS_MAIN(SensorConfigurationTest)
#include "tst_sensorconfiguration.moc"
