/*
 * Models the configured sensors and keeps them in QSettings as named groups, with one further key
 * for the selected name. Each group lies under "configurations" in a child whose key is the
 * escaped name, so sensorGroupKey and sensorGroupName must stay inverses. Saving writes a numbered
 * array of sensors plus the simulation values; loading reads the groups back, filters them and
 * indexes them by name, and the selected group is a lookup in that map. Each load or save opens
 * its own QSettings object, and the savers sync before they report success.
 */
#include "sensors/sensorconfiguration.h"

#include "core/appidentity.h"

#include <QDebug>
#include <QSettings>
#include <QVariant>

#include <array>
#include <utility>

namespace velorin::sensor {

namespace {

constexpr char configurationsGroup[] = "configurations";
constexpr char sensorsArray[] = "sensors";
constexpr char selectedKey[] = "selectedConfiguration";
// A stored setting that an old version wrote for a mode no longer offered.
constexpr std::int32_t retiredSimulationSetting = 3;

QString statusText(QSettings::Status status)
{
    // QDebug prints the enum by name; the text is complete once the statement ends and the
    // temporary is destroyed.
    QString text;
    QDebug(&text).nospace().noquote() << status;
    return text;
}

SensorConfiguration readConfiguration(const QSettings& store)
{
    // An absent key reads as type 0, which isValid() rejects; the mask keeps the value to the one
    // byte that is written.
    const auto sensorType = ant::AntSensorType(std::uint8_t(store.value("sensorType", 0).toInt() & 0xff));
    const std::int32_t source = store.value("source", 0).toInt();
    if (source == std::int32_t(SensorSource::Ble)) {
        return SensorConfiguration(sensorType, store.value("bleAddress").toString(),
                                   store.value("bleName").toString(), store.value("bleProtocol", 0).toInt());
    }
    return SensorConfiguration(
        sensorType, store.value("deviceNumber", 0).toInt(),
        ant::ProductInformation(store.value("vendorId", 0).toInt(), store.value("modelId", 0).toInt()));
}

void writeConfiguration(QSettings& store, const SensorConfiguration& configuration)
{
    store.setValue("sensorType", QVariant::fromValue(uchar(configuration.sensorType())));
    store.setValue("source", configuration.source());
    if (configuration.isBluetooth()) {
        store.setValue("bleAddress", configuration.bleAddress());
        store.setValue("bleName", configuration.bleName());
        store.setValue("bleProtocol", configuration.bleProtocol());
        // An earlier save may have left an ANT sensor in this array slot, so its keys are cleared.
        store.remove("deviceNumber");
        store.remove("vendorId");
        store.remove("modelId");
    } else {
        store.setValue("deviceNumber", configuration.deviceNumber());
        store.setValue("vendorId", configuration.productInformation().manufacturerId());
        store.setValue("modelId", configuration.productInformation().modelNumber());
        store.remove("bleAddress");
        store.remove("bleName");
    }
}

// The store is inside "configurations"; a dropped group comes back as the default one.
SensorConfigurationGroup readGroup(QSettings& store, const QString& key)
{
    store.beginGroup(key);
    SensorConfigurations sensors;
    const int count = store.beginReadArray(sensorsArray);
    for (int index = 0; index < count; ++index) {
        store.setArrayIndex(index);
        const SensorConfiguration configuration = readConfiguration(store);
        sensors.insert(configuration.sensorType(), configuration);
    }
    store.endArray();
    const std::int32_t simulation = store.value("simulationSetting", 0).toInt();
    SensorConfigurationGroup group(sensorGroupName(key), sensors, simulation);
    if (simulation == std::int32_t(SimulationSetting::FixedPower)) {
        group.setFixedPower(store.value("fixedPower", 0).toInt());
    } else if (simulation == std::int32_t(SimulationSetting::VirtualPower)) {
        group.setTrainer(store.value("trainer", 0).toInt());
        group.setWheelCircumference(store.value("wheelCircumference", 0).toInt());
    } else if (simulation == retiredSimulationSetting) {
        // The default group's null name makes loadSensorConfigurationGroups skip it.
        group = SensorConfigurationGroup();
    }
    store.endGroup();
    return group;
}

// Escapes for the characters the store would read as structure, "%" first so that
// decoding is unambiguous.
constexpr std::array<std::pair<QChar, QLatin1StringView>, 3> escapes{{
    {QLatin1Char('%'), QLatin1StringView("%25")},
    {QLatin1Char('/'), QLatin1StringView("%2F")},
    {QLatin1Char('\\'), QLatin1StringView("%5C")},
}};

} // namespace

SensorConfiguration::SensorConfiguration()
    : m_productInformation(0, 0)
{
}

SensorConfiguration::SensorConfiguration(ant::AntSensorType sensorType, std::int32_t deviceNumber,
                                         const ant::ProductInformation& productInformation)
    : m_source(std::int32_t(SensorSource::Ant))
    , m_sensorType(sensorType)
    , m_deviceNumber(deviceNumber)
    , m_productInformation(productInformation)
{
}

// The manufacturer is inferred from the start of the device name; an unknown name gives 0, which
// makes the product information invalid.
SensorConfiguration::SensorConfiguration(ant::AntSensorType sensorType, const QString& bleAddress,
                                         const QString& bleName, std::int32_t bleProtocol)
    : m_source(std::int32_t(SensorSource::Ble))
    , m_sensorType(sensorType)
    , m_productInformation(manufacturerIdFromBleName(bleName), 0)
    , m_bleAddress(bleAddress)
    , m_bleName(bleName)
    , m_bleProtocol(bleProtocol)
{
}

bool SensorConfiguration::isValid() const
{
    // The zero type means no sensor. Beyond that, a Bluetooth sensor is identified by its address
    // and an ANT one by a non-zero number.
    if (m_sensorType == ant::AntSensorType{})
        return false;
    return isBluetooth() ? !m_bleAddress.isEmpty() : m_deviceNumber != 0;
}

SensorConfigurationGroup::SensorConfigurationGroup(const QString& name, const SensorConfigurations& sensors,
                                                   std::int32_t simulationSetting)
    : m_name(name)
    , m_sensors(sensors)
    , m_simulationSetting(simulationSetting)
{
}

SensorConfiguration SensorConfigurationGroup::sensor(ant::AntSensorType sensorType) const
{
    // A type the group lacks gives a default-constructed configuration.
    return m_sensors.value(sensorType);
}

bool SensorConfigurationGroup::holdsDevice(ant::AntSensorType sensorType, std::int32_t deviceNumber) const
{
    const auto found = m_sensors.constFind(sensorType);
    // The validity check keeps an ANT entry numbered 0 from matching a search for 0.
    return found != m_sensors.cend() && found->isValid() && found->deviceNumber() == deviceNumber;
}

bool SensorConfigurationGroup::hasCadenceSensor() const
{
    return m_sensors.contains(ant::AntSensorType::Cadence) || m_sensors.contains(ant::AntSensorType::SpeedAndCadence);
}

ant::ProductInformation SensorConfigurationGroup::trainerProductInformation() const
{
    // Without a trainer this is the default configuration's information, whose manufacturer is 0.
    return sensor(ant::AntSensorType::SmartTrainer).productInformation();
}

// Replaces each special character with its code: "50/50%" becomes "50%2F50%25". The codes go to
// the output and are not scanned again, so their own "%" is not escaped.
QString sensorGroupKey(const QString& name)
{
    QString key;
    key.reserve(name.size());
    for (const QChar character : name) {
        bool escaped = false;
        for (const auto& [plain, code] : escapes) {
            if (character == plain) {
                key += code;
                escaped = true;
                break;
            }
        }
        if (!escaped)
            key += character;
    }
    return key;
}

// Undoes sensorGroupKey in one pass: "50%2F50%25" gives back "50/50%", and "%252F" gives "%2F"
// because the index jumps past a whole code.
QString sensorGroupName(const QString& key)
{
    QString name;
    name.reserve(key.size());
    qsizetype index = 0;
    while (index < key.size()) {
        bool decoded = false;
        if (key.at(index) == QLatin1Char('%')) {
            for (const auto& [plain, code] : escapes) {
                // Accepts "%2f" as well as "%2F"; near the end mid() returns fewer characters,
                // which match no code.
                if (key.mid(index, code.size()).compare(code, Qt::CaseInsensitive) == 0) {
                    name += plain;
                    index += code.size();
                    decoded = true;
                    break;
                }
            }
        }
        // A "%" that starts no known code is kept as it is, and the index still advances, so the
        // loop ends.
        if (!decoded)
            name += key.at(index++);
    }
    return name;
}

QMap<QString, SensorConfigurationGroup> loadSensorConfigurationGroups(bool fixedPowerPermitted)
{
    QSettings store;
    store.beginGroup(config::sensorConfigurationGroup);
    store.beginGroup(configurationsGroup);
    QMap<QString, SensorConfigurationGroup> groups;
    // childGroups() returns a list of its own, so readGroup may enter and leave groups during the
    // loop.
    for (const QString& key : store.childGroups()) {
        const SensorConfigurationGroup group = readGroup(store, key);
        if (group.name().isNull())
            continue;
        if (!fixedPowerPermitted && group.simulationSetting() == std::int32_t(SimulationSetting::FixedPower))
            continue;
        // The index is the decoded name: keys "a%2fb" and "a%2Fb" would both become "a/b", and the
        // later one read stays.
        groups.insert(group.name(), group);
    }
    return groups;
}

SensorConfigurationGroup loadSelectedSensorConfigurationGroup(bool fixedPowerPermitted)
{
    QString selected;
    {
        QSettings store;
        store.beginGroup(config::sensorConfigurationGroup);
        selected = store.value(selectedKey).toString();
    }
    // An unknown, absent or filtered-out selection gives a default-constructed group.
    return loadSensorConfigurationGroups(fixedPowerPermitted).value(selected);
}

bool addNamedSensorConfigurationGroup(const SensorConfigurationGroup& group)
{
    // An empty key opens no subgroup, so the entries would land beside the other groups.
    if (group.name().isEmpty()) {
        qWarning() << "SENSORCFG: addNamedSensorConfigurationGroup refused a group without a name";
        return false;
    }
    QSettings store;
    store.beginGroup(config::sensorConfigurationGroup);
    store.beginGroup(configurationsGroup);
    // Unescaped, "a/b" would create a group "b" inside "a", and childGroups() would list just "a".
    store.beginGroup(sensorGroupKey(group.name()));
    // Storing the new size hides the higher entries of a longer earlier save: going from 3 sensors
    // to 2 leaves the third unread.
    store.beginWriteArray(sensorsArray, int(group.sensors().size()));
    int index = 0;
    for (const SensorConfiguration& configuration : group.sensors()) {
        store.setArrayIndex(index++);
        writeConfiguration(store, configuration);
    }
    store.endArray();
    store.setValue("simulationSetting", group.simulationSetting());
    // Values of a mode no longer in use may remain in the store; readGroup goes by the setting and
    // ignores them.
    if (group.simulationSetting() == std::int32_t(SimulationSetting::FixedPower)) {
        store.setValue("fixedPower", group.fixedPower());
    } else if (group.simulationSetting() == std::int32_t(SimulationSetting::VirtualPower)) {
        store.setValue("trainer", group.trainer());
        store.setValue("wheelCircumference", group.wheelCircumference());
    }
    store.endGroup();
    store.endGroup();
    store.endGroup();
    // setValue() may change memory alone; sync() writes it out, so that status() below can report
    // a failed write.
    store.sync();
    qInfo().noquote() << "SENSORCFG: addNamedSensorConfigurationGroup name=" << group.name()
                      << "sensors=" << group.sensors().size() << "simSetting=" << group.simulationSetting()
                      << "fixedPower=" << group.fixedPower() << "settingsStatus=" << statusText(store.status());
    // A fresh store object's status is that of this write alone.
    return store.status() == QSettings::NoError;
}

bool saveSelectedConfigurationGroup(const QString& name)
{
    QSettings store;
    store.beginGroup(config::sensorConfigurationGroup);
    // The name is a value here, not a key, so it needs no escaping.
    store.setValue(selectedKey, name);
    store.endGroup();
    store.sync();
    qInfo().noquote() << "SENSORCFG: saveSelectedConfigurationGroup name=" << name
                      << "settingsStatus=" << statusText(store.status());
    return store.status() == QSettings::NoError;
}

bool removeSensorConfigurationGroup(const QString& name)
{
    // An empty child name would remove every group at once.
    if (name.isEmpty()) {
        qWarning() << "SENSORCFG: removeSensorConfigurationGroup refused a group without a name";
        return false;
    }
    QSettings store;
    store.beginGroup(config::sensorConfigurationGroup);
    store.beginGroup(configurationsGroup);
    // Removes the group with everything below it. A name that is not stored changes nothing and is
    // no error; the selection key is left alone.
    store.remove(sensorGroupKey(name));
    store.sync();
    return store.status() == QSettings::NoError;
}

std::int32_t manufacturerIdFromBleName(const QString& bleName)
{
    static const std::array<std::pair<QLatin1StringView, std::int32_t>, 12> prefixes{{
        {QLatin1StringView("wahoo"), 32},
        {QLatin1StringView("kickr"), 32},
        {QLatin1StringView("tacx"), 89},
        {QLatin1StringView("elite"), 86},
        {QLatin1StringView("saris"), 9},
        {QLatin1StringView("cycleops"), 9},
        {QLatin1StringView("hammer"), 9},
        {QLatin1StringView("stages"), 69},
        {QLatin1StringView("wattbike"), 73},
        {QLatin1StringView("bkool"), 67},
        {QLatin1StringView("zwift"), 260},
        {QLatin1StringView("garmin"), 1},
    }};
    // Lowering the name once lets the lower-case prefixes match whatever its case: "HAMMER 01"
    // gives 9, while "My Hammer" gives 0, since the name must start with the prefix.
    const QString lowered = bleName.toLower();
    for (const auto& [prefix, manufacturerId] : prefixes) {
        if (lowered.startsWith(prefix, Qt::CaseSensitive))
            return manufacturerId;
    }
    return 0;
}

} // namespace velorin::sensor
