/*
 * Backs the dialog that puts together a named sensor configuration: one device list and one
 * selection per sensor role, plus the power simulation settings. ANT+ devices arrive from the
 * dispatch and Bluetooth devices from a timed scan, and both end up as options in the lists of the
 * roles they can fill. Changing a selection recalculates the simulation mode, except for heart
 * rate. When an existing configuration is edited, its sensors are placed in the same lists, so
 * devices heard before or after are matched instead of listed twice. Saving turns the chosen
 * options back into a stored group, selects it and closes the dialog.
 */
#include "dadozarev/sensordialogs/addsensorconfigdialogbackend.h"

#include "core/logging.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ble/bledevicediscovery.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/sensorconfiguration.h"
#include "services/userprofile.h"

#include <QMetaObject>

#include <algorithm>

namespace velorin::dadozarev {

namespace {

using ant::AntSensorType;
using sensor::SensorSource;

constexpr int antSource = int(SensorSource::Ant);
constexpr int bleSource = int(SensorSource::Ble);
constexpr int fecOverBleProtocol = int(sensor::BleTrainerProtocol::TacxFec);

// Also serves as a marker: loadAntSensor looks for it at the end of a label to carry it over when
// the vendor name is filled in.
const QString smartTrainerSuffix = QStringLiteral(" (Smart Trainer)");
// A label starting with this has no vendor name yet, which is how loadAntSensor decides whether it
// may replace the text.
const QString unlabelledAntPrefix = QStringLiteral("[ANT+] ");

// The roles double as indexes into the per-role arrays, so each value must stay below
// sensorRoleCount.
constexpr std::array<SensorRole, sensorRoleCount> allRoles{SensorRole::SmartTrainer, SensorRole::PowerMeter,
                                                           SensorRole::Cadence, SensorRole::Speed,
                                                           SensorRole::HeartRate};

// Which row a Bluetooth service fills, in the order a found device is offered to them.
struct BleServiceRow {
    QBluetoothUuid service;
    SensorRole role;
    // Kept in the option and stored with the sensor; it tells apart two trainer entries of one
    // device that differ only in the way it is controlled.
    int protocol;
};

const QList<BleServiceRow>& bleServiceRows()
{
    // Built on the first call, so it does not depend on the order in which static objects of other
    // source files are set up. The speed and cadence service has two rows because one such device
    // can fill either role, and a trainer offering both trainer services is listed once for each.
    static const QList<BleServiceRow> rows{
        {ble::uuids::heartRateService, SensorRole::HeartRate, 0},
        {ble::uuids::cyclingPowerService, SensorRole::PowerMeter, 0},
        {ble::uuids::cyclingSpeedCadenceService, SensorRole::Cadence, 0},
        {ble::uuids::cyclingSpeedCadenceService, SensorRole::Speed, 0},
        {ble::uuids::fitnessMachineService, SensorRole::SmartTrainer, 0},
        {QBluetoothUuid(QString::fromLatin1(ble::fecServiceUuid)), SensorRole::SmartTrainer, fecOverBleProtocol},
    };
    return rows;
}

QString unlabelledAntText(int deviceNumber)
{
    return unlabelledAntPrefix + QString::number(deviceNumber);
}

QString vendorAntText(const QString& vendorName, int deviceNumber)
{
    return QStringLiteral("%1 - ANT+ Id: %2").arg(vendorName).arg(deviceNumber);
}

DeviceOption antOption(int deviceNumber, const QString& label)
{
    // The Bluetooth fields keep their defaults; code that reads an option checks the source to
    // know which identity applies.
    DeviceOption option;
    option.source = antSource;
    option.deviceNumber = deviceNumber;
    option.label = label;
    return option;
}

} // namespace

AddSensorConfigDialogBackend::AddSensorConfigDialogBackend(ant::ContinuousScanningAntCentralDispatch* dispatch,
                                                           const services::FullUserProfile& profile,
                                                           const QString& editName, QObject* parent,
                                                           ble::BleFactory& factory,
                                                           ble::BluetoothPermission& permission)
    : QObject(parent)
    , m_dispatch(dispatch)
    , m_profile(profile)
    , m_editName(editName)
{
    m_firstOptionTexts.fill(tr("Searching…"));

    // Without a dispatch the dialog works with Bluetooth alone, and antStickPresent then reports
    // false.
    if (m_dispatch) {
        connect(m_dispatch, &ant::ContinuousScanningAntCentralDispatch::sensorFound, this,
                &AddSensorConfigDialogBackend::onSensorFound);
        connect(m_dispatch, &ant::ContinuousScanningAntCentralDispatch::productInformationReceived, this,
                &AddSensorConfigDialogBackend::onProductInformationReceived);
        connect(m_dispatch, &ant::ContinuousScanningAntCentralDispatch::antAdapterPresentChanged, this,
                &AddSensorConfigDialogBackend::onAntAdapterPresentChanged);
        // The devices heard before the dialog opened are listed before anything else,
        // so that loading a configuration finds them.
        m_dispatch->reannounceKnownSensors();
        // The opener connects to the warning only once the backend exists: checking on
        // the next turn of the event loop lets a missing stick's warning reach it.
        QMetaObject::invokeMethod(this, &AddSensorConfigDialogBackend::checkNoAntStickWarning,
                                  Qt::QueuedConnection);
    }

    m_discovery = new ble::BleDeviceDiscovery(this, factory, permission);
    connect(m_discovery, &ble::BleDeviceDiscovery::deviceDiscovered, this,
            &AddSensorConfigDialogBackend::onBleDeviceDiscovered);
    // Finishing and failing are treated alike: either way no more Bluetooth devices will come, so
    // empty rows must stop saying that a search is running.
    const auto scanEnded = [this] {
        m_bleScanEnded = true;
        updateSearchTexts();
    };
    connect(m_discovery, &ble::BleDeviceDiscovery::scanFinished, this, scanEnded);
    connect(m_discovery, &ble::BleDeviceDiscovery::scanError, this, scanEnded);
    m_bluetoothAdapterPresent = !m_discovery->localAdapters().isEmpty();
    // The filter is set before the scan starts, so that it covers the scan from its first report.
    m_discovery->setServiceFilter(bleServiceFilter());
    m_discovery->startScan(bleScanMs);
    updateSearchTexts();

    if (fixedPowerAllowed())
        m_simulationMode = fixedPowerMode;

    // Comes last because it searches the lists already filled by the dispatch and may replace the
    // start value of the simulation mode.
    if (!m_editName.isEmpty())
        loadConfiguration();
}

// Reverses sensorTypeForRole by searching it, so the pairs are written down in one place. A sensor
// type that has no row in the dialog gives -1, which callers must check before casting to a role.
int AddSensorConfigDialogBackend::roleForSensorType(AntSensorType sensorType)
{
    for (const SensorRole role : allRoles) {
        if (sensorTypeForRole(role) == sensorType)
            return int(role);
    }
    return -1;
}

AntSensorType AddSensorConfigDialogBackend::sensorTypeForRole(SensorRole role)
{
    switch (role) {
    case SensorRole::SmartTrainer:
        return AntSensorType::SmartTrainer;
    case SensorRole::PowerMeter:
        return AntSensorType::Power;
    case SensorRole::Cadence:
        return AntSensorType::Cadence;
    case SensorRole::Speed:
        return AntSensorType::Speed;
    case SensorRole::HeartRate:
        return AntSensorType::HeartRate;
    }
    return AntSensorType{};
}

QList<QBluetoothUuid> AddSensorConfigDialogBackend::bleServiceFilter()
{
    QList<QBluetoothUuid> services;
    for (const BleServiceRow& row : bleServiceRows()) {
        // The speed and cadence service occurs in two rows but must go into the filter once.
        if (!services.contains(row.service))
            services.append(row.service);
    }
    return services;
}

// Holds devices only, without the leading "Don't use" or "Searching…" text. A selection is
// therefore one higher than the position in this list, and 0 means no device.
const QList<DeviceOption>& AddSensorConfigDialogBackend::options(SensorRole role) const
{
    return m_options.at(std::size_t(role));
}

bool AddSensorConfigDialogBackend::fixedPowerAllowed() const
{
    return m_profile.apiUserProfile().fixedPowerAllowed();
}

bool AddSensorConfigDialogBackend::nameHeldByAHiddenGroup() const
{
    // An empty name or an account with fixed power needs no look at the store. In other cases each
    // call reads it, and saveButtonEnabled and nameTakenText both come through here.
    if (m_configurationName.isEmpty() || fixedPowerAllowed())
        return false;
    // One read of the store: a group hidden from this rider is one of fixed power.
    const auto groups = sensor::loadSensorConfigurationGroups(true);
    const auto held = groups.constFind(m_configurationName);
    return held != groups.cend() && held->simulationSetting() == std::int32_t(sensor::SimulationSetting::FixedPower);
}

bool AddSensorConfigDialogBackend::saveButtonEnabled() const
{
    return !m_configurationName.isEmpty() && !nameHeldByAHiddenGroup();
}

QString AddSensorConfigDialogBackend::nameTakenText() const
{
    return nameHeldByAHiddenGroup() ? tr("This name belongs to a configuration this account can't use. Choose "
                                         "another name.")
                                    : QString();
}

bool AddSensorConfigDialogBackend::antStickPresent() const
{
    return m_dispatch && m_dispatch->isAntAdapterPresent();
}

QString AddSensorConfigDialogBackend::antUsbStickStatusText() const
{
    // The stick and the adapter take different genders in several languages.
    return antStickPresent() ? tr("Found", "ANT+ USB stick") : tr("Not Found", "ANT+ USB stick");
}

QString AddSensorConfigDialogBackend::bluetoothAdapterStatusText() const
{
    return m_bluetoothAdapterPresent ? tr("Found", "Bluetooth adapter") : tr("Not Found", "Bluetooth adapter");
}

QString AddSensorConfigDialogBackend::noRadioText() const
{
    // One radio of either kind is enough to leave the text empty.
    if (antStickPresent() || m_bluetoothAdapterPresent)
        return {};
    return tr("This computer has neither an ANT+ USB stick nor a Bluetooth adapter, so no sensor can be found. "
              "Plug one in and open this dialog again, or ride with Fixed Power.");
}

void AddSensorConfigDialogBackend::updateSearchTexts()
{
    // ANT+ listening has no end while the stick is present, but the Bluetooth scan does. With no
    // stick and an adapter, the rows go from "Searching…" to "Don't use" when the scan ends.
    const bool searching = antStickPresent() || (m_bluetoothAdapterPresent && !m_bleScanEnded);
    const QString text = searching ? tr("Searching…") : tr("Don't use");
    bool changed = false;
    for (const SensorRole role : allRoles) {
        QString& first = m_firstOptionTexts.at(std::size_t(role));
        // Rows that already list a device keep their text, which was set to "Don't use" when the
        // device was added.
        if (options(role).isEmpty() && first != text) {
            first = text;
            changed = true;
        }
    }
    // One signal covers all rows, and none is sent when nothing changed.
    if (changed)
        emit combosChanged();
}

QStringList AddSensorConfigDialogBackend::optionTexts(SensorRole role) const
{
    // The extra first text is what shifts selections by one against the device list.
    QStringList texts{m_firstOptionTexts.at(std::size_t(role))};
    for (const DeviceOption& option : options(role))
        texts.append(option.label);
    return texts;
}

const DeviceOption* AddSensorConfigDialogBackend::chosenOption(SensorRole role) const
{
    const int index = selection(role);
    const QList<DeviceOption>& list = options(role);
    // Selection 1 is the entry at position 0; 0 or a number past the end gives null. The pointer
    // refers into the list itself, so it must not be kept while options may still be added.
    return index >= 1 && index <= list.size() ? &list.at(index - 1) : nullptr;
}

QString AddSensorConfigDialogBackend::trainerSuggestionName() const
{
    const int suggestion = suggestedTrainerIndex();
    if (suggestion == 0)
        return {};
    const QString name = options(SensorRole::SmartTrainer).at(suggestion - 1).bleName.trimmed();
    // ANT+ options carry no Bluetooth name, so a suggestion for one of them uses the general
    // wording.
    return name.isEmpty() ? tr("This device") : name;
}

QString AddSensorConfigDialogBackend::simulationMode() const
{
    // The words returned here must match those that setSimulationMode accepts, otherwise a mode
    // read from the dialog and written back would turn into fixed power.
    switch (m_simulationMode) {
    case directPowerMode:
        return QStringLiteral("direct");
    case virtualPowerMode:
        return QStringLiteral("virtual");
    default:
        return QStringLiteral("fixed");
    }
}

bool AddSensorConfigDialogBackend::directPowerEnabled() const
{
    return selection(SensorRole::SmartTrainer) > 0 || selection(SensorRole::PowerMeter) > 0;
}

bool AddSensorConfigDialogBackend::virtualPowerEnabled() const
{
    // Speed alone is enough for an estimate, but a trainer or power meter takes precedence as it
    // measures power itself.
    return selection(SensorRole::Speed) > 0 && !directPowerEnabled();
}

QString AddSensorConfigDialogBackend::virtualPowerTooltip() const
{
    return directPowerEnabled() ? tr("No virtual power needed, because a power sensor is paired.") : QString();
}

QStringList AddSensorConfigDialogBackend::virtualPowerOptions() const
{
    // The rider's choice is an index into this list, while loading and saving look it up in keys()
    // of the same map. Both must keep the same order.
    return model::virtualPowerTrainerNames().values();
}

QStringList AddSensorConfigDialogBackend::wheelCircumferenceOptions() const
{
    // One text per table row in table order, because saveConfiguration uses the chosen index
    // directly on the table.
    QStringList texts;
    for (const sensor::WheelSize& size : sensor::wheelCircumferenceTable())
        texts.append(QStringLiteral("%1 %2 mm").arg(size.label).arg(size.circumferenceMillimetres));
    return texts;
}

void AddSensorConfigDialogBackend::setConfigurationName(const QString& name)
{
    if (name == m_configurationName)
        return;
    m_configurationName = name;
    emit configurationNameChanged();
    // Whether saving is allowed depends on the name, so it has to be read again after each change.
    emit saveButtonEnabledChanged();
}

void AddSensorConfigDialogBackend::setSelection(SensorRole role, int index)
{
    // Ignoring an unchanged index prevents needless signals and keeps a mode the rider picked by
    // hand from being recalculated.
    if (selection(role) == index)
        return;
    m_selections.at(std::size_t(role)) = index;
    // Heart rate has no part in working out power, so it leaves the mode alone.
    if (role != SensorRole::HeartRate)
        updateSimulationMode();
    emit combosChanged();
}

void AddSensorConfigDialogBackend::setSmartTrainerIndex(int index)
{
    setSelection(SensorRole::SmartTrainer, index);
}

void AddSensorConfigDialogBackend::setPowerMeterIndex(int index)
{
    setSelection(SensorRole::PowerMeter, index);
}

void AddSensorConfigDialogBackend::setCadenceIndex(int index)
{
    setSelection(SensorRole::Cadence, index);
}

void AddSensorConfigDialogBackend::setSpeedIndex(int index)
{
    setSelection(SensorRole::Speed, index);
}

void AddSensorConfigDialogBackend::setHeartRateIndex(int index)
{
    setSelection(SensorRole::HeartRate, index);
}

void AddSensorConfigDialogBackend::setSimulationMode(const QString& mode)
{
    // Any word other than "direct" and "virtual" means fixed power, mirroring the default in
    // simulationMode.
    int value = fixedPowerMode;
    if (mode == QLatin1String("direct"))
        value = directPowerMode;
    else if (mode == QLatin1String("virtual"))
        value = virtualPowerMode;
    if (value == m_simulationMode)
        return;
    m_simulationMode = value;
    emit simulationChanged();
}

void AddSensorConfigDialogBackend::setFixedPower(int watts)
{
    if (watts == m_fixedPower)
        return;
    m_fixedPower = watts;
    emit fixedPowerChanged();
}

void AddSensorConfigDialogBackend::setVirtualPowerIndex(int index)
{
    if (index == m_virtualPowerIndex)
        return;
    m_virtualPowerIndex = index;
    emit virtualPowerIndexChanged();
}

void AddSensorConfigDialogBackend::setWheelOverride(bool override)
{
    if (override == m_wheelOverride)
        return;
    m_wheelOverride = override;
    emit wheelChanged();
}

void AddSensorConfigDialogBackend::setWheelCircumferenceIndex(int index)
{
    if (index == m_wheelCircumferenceIndex)
        return;
    m_wheelCircumferenceIndex = index;
    emit wheelChanged();
}

void AddSensorConfigDialogBackend::setCustomWheelSize(int millimetres)
{
    if (millimetres == m_customWheelSize)
        return;
    m_customWheelSize = millimetres;
    emit wheelChanged();
}

// Picks the best mode the selections allow: direct with a trainer or power meter, else virtual
// with a speed sensor, else fixed if the account may use it. Choosing speed gives virtual, adding
// a trainer gives direct, and removing the trainer gives virtual again. If none applies, the last
// mode stays.
void AddSensorConfigDialogBackend::updateSimulationMode()
{
    if (directPowerEnabled())
        m_simulationMode = directPowerMode;
    else if (selection(SensorRole::Speed) > 0)
        m_simulationMode = virtualPowerMode;
    else if (fixedPowerAllowed())
        m_simulationMode = fixedPowerMode;
    // The derived properties are read again even when the mode stayed.
    emit simulationChanged();
}

// Finds the chosen power meter in the trainer list, for a device that was heard as both. Returns a
// selection, not a list position: if power meter 2 is the device at the head of the trainer list,
// the result is 1. The result is 0 when no power meter is chosen, a trainer already is, or no
// entry matches.
int AddSensorConfigDialogBackend::suggestedTrainerIndex() const
{
    const int powerMeter = selection(SensorRole::PowerMeter);
    const QList<DeviceOption>& powerMeters = options(SensorRole::PowerMeter);
    const QList<DeviceOption>& trainers = options(SensorRole::SmartTrainer);
    if (powerMeter <= 0 || selection(SensorRole::SmartTrainer) != 0 || powerMeter > powerMeters.size()
        || trainers.isEmpty()) {
        return 0;
    }
    const DeviceOption& chosen = powerMeters.at(powerMeter - 1);
    for (qsizetype index = 0; index < trainers.size(); ++index) {
        const DeviceOption& trainer = trainers.at(index);
        if (trainer.source != chosen.source)
            continue;
        // Bluetooth devices are compared by address and ANT+ devices by number, and an empty
        // address or number 0 never matches. The protocol is not compared, so the first of two
        // entries for one trainer is suggested.
        const bool same = chosen.source == bleSource
                              ? !chosen.bleAddress.isEmpty() && trainer.bleAddress == chosen.bleAddress
                              : chosen.deviceNumber != 0 && trainer.deviceNumber == chosen.deviceNumber;
        if (same)
            return int(index) + 1;
    }
    return 0;
}

void AddSensorConfigDialogBackend::useSuggestedTrainer()
{
    // Must be read before the selections change, since the suggestion disappears once a trainer is
    // selected.
    const int suggestion = suggestedTrainerIndex();
    if (suggestion == 0)
        return;
    // Both selections are written directly so that the mode is worked out, and the page told,
    // after the move is complete. Through setSelection, listeners would see the device in both
    // roles for a moment.
    m_selections.at(std::size_t(SensorRole::SmartTrainer)) = suggestion;
    m_selections.at(std::size_t(SensorRole::PowerMeter)) = 0;
    updateSimulationMode();
    emit combosChanged();
}

QString AddSensorConfigDialogBackend::bleLabel(SensorRole role, const DeviceOption& option)
{
    const QString name = option.bleName.isEmpty() ? tr("(unnamed)") : option.bleName;
    // An id in braces is a device UUID, which tells the rider nothing.
    QString label = option.bleAddress.startsWith(QLatin1Char('{'))
                        ? QStringLiteral("[BLE] %1").arg(name)
                        : QStringLiteral("[BLE] %1  -  %2").arg(name, option.bleAddress);
    // Two entries for one trainer would otherwise read the same, as name and address are equal.
    if (role == SensorRole::SmartTrainer && option.bleProtocol == fecOverBleProtocol)
        label += tr("  (Tacx road feel)");
    return label;
}

void AddSensorConfigDialogBackend::appendOption(SensorRole role, const DeviceOption& option)
{
    // Devices are added at the end and the lists are not reordered, because the selections are
    // positions: an insertion further up would make a selection point to another device.
    m_options.at(std::size_t(role)).append(option);
    m_firstOptionTexts.at(std::size_t(role)) = tr("Don't use");
    emit combosChanged();
}

void AddSensorConfigDialogBackend::loadConfiguration()
{
    m_configurationName = m_editName;
    emit configurationNameChanged();
    emit saveButtonEnabledChanged();

    // A group the store leaves out (gone meanwhile, or a fixed-power group the rider may
    // no longer use) opens with every choice at its start value.
    const sensor::SensorConfigurationGroup group
        = sensor::loadSensorConfigurationGroups(fixedPowerAllowed()).value(m_editName);

    for (const SensorRole role : allRoles) {
        // A role the group has no sensor for comes back as an invalid configuration and keeps
        // selection 0.
        const sensor::SensorConfiguration stored = group.sensor(sensorTypeForRole(role));
        if (!stored.isValid())
            continue;
        if (stored.isBluetooth()) {
            DeviceOption option;
            option.source = bleSource;
            option.bleAddress = stored.bleAddress();
            option.bleName = stored.bleName();
            option.bleProtocol = stored.bleProtocol();
            option.label = bleLabel(role, option);
            // Added without a search for an existing entry. When the scan reports the same device
            // later, offerBleDevice recognises it by address and protocol.
            m_options.at(std::size_t(role)).append(option);
            // The size after adding is the selection of the new last entry: 1 for a list that was
            // empty.
            m_selections.at(std::size_t(role)) = int(options(role).size());
            m_firstOptionTexts.at(std::size_t(role)) = tr("Don't use");
            continue;
        }
        m_productInformation.insert(stored.deviceNumber(), stored.productInformation());
        // Counting the stored sensor as heard makes onSensorFound ignore its later announcement,
        // which would otherwise list it a second time.
        QList<int>& heard = m_heardDeviceNumbers[stored.sensorType()];
        if (!heard.contains(stored.deviceNumber()))
            heard.append(stored.deviceNumber());
        loadAntSensor(role, stored.productInformation().manufacturerName(), stored.deviceNumber(),
                      stored.productInformation().manufacturerId());
    }
    // The loop writes lists and selections directly, so a single signal here announces all of
    // them.
    emit combosChanged();
    // Runs after all roles are restored, because the mode follows from the combination of trainer,
    // power meter and speed.
    updateSimulationMode();

    if (fixedPowerAllowed() && group.fixedPower() > 0) {
        m_fixedPower = group.fixedPower();
        emit fixedPowerChanged();
    }
    // A stored circumference returns as a custom size with the override switched on, even if it
    // was first picked from the table, since the group holds just the millimetres.
    if (group.wheelCircumference() > 0) {
        m_wheelOverride = true;
        m_customWheelSize = group.wheelCircumference();
        emit wheelChanged();
    }
    const QList<model::VirtualPowerTrainer> trainers = model::virtualPowerTrainerNames().keys();
    const qsizetype trainer = trainers.indexOf(model::VirtualPowerTrainer(group.trainer()));
    // A trainer that is not among the known ones gives -1 and leaves the index at its start value.
    if (trainer >= 0) {
        m_virtualPowerIndex = int(trainer);
        emit virtualPowerIndexChanged();
    }
}

// Selects a stored ANT+ sensor, reusing the entry if the device was already heard and adding one
// otherwise, so it can be chosen even while it is switched off.
void AddSensorConfigDialogBackend::loadAntSensor(SensorRole role, const QString& vendorName, int deviceNumber,
                                                 int manufacturerId)
{
    QList<DeviceOption>& list = m_options.at(std::size_t(role));
    const QString vendorText = vendorAntText(vendorName, deviceNumber);
    m_firstOptionTexts.at(std::size_t(role)) = tr("Don't use");
    for (qsizetype index = 0; index < list.size(); ++index) {
        DeviceOption& heard = list[index];
        if (heard.source != antSource || heard.deviceNumber != deviceNumber)
            continue;
        // Replaces a label that has no vendor name yet, but only if the stored vendor is known.
        // "[ANT+] 1234 (Smart Trainer)" becomes the vendor name followed by " - ANT+ Id: 1234
        // (Smart Trainer)".
        if (manufacturerId != 0 && heard.label.startsWith(unlabelledAntPrefix))
            heard.label = vendorText + (heard.label.endsWith(smartTrainerSuffix) ? smartTrainerSuffix : QString());
        m_selections.at(std::size_t(role)) = int(index) + 1;
        return;
    }
    list.append(antOption(deviceNumber, manufacturerId != 0 ? vendorText : unlabelledAntText(deviceNumber)));
    m_selections.at(std::size_t(role)) = int(list.size());
}

void AddSensorConfigDialogBackend::saveConfiguration()
{
    // The page offers Save only with a name, but a group without one cannot be stored
    // and read back: nothing is removed or written, and the dialog stays open.
    if (m_configurationName.isEmpty()) {
        qCInfo(lcGui) << "AddSensorConfig: refused to save a configuration without a name";
        return;
    }
    if (nameHeldByAHiddenGroup()) {
        qCInfo(lcGui) << "AddSensorConfig: refused to save over a configuration this account cannot use";
        return;
    }
    // A configuration renamed while editing must not stay under its former name. The removal
    // reaches the file with the writes below, or fails with them, and they tell the rider.
    if (!m_editName.isEmpty())
        sensor::removeSensorConfigurationGroup(m_editName);

    sensor::SensorConfigurations sensors;
    for (const SensorRole role : allRoles) {
        const DeviceOption* option = chosenOption(role);
        // Roles left at "Don't use" are not written, so loading finds no valid sensor for them.
        if (!option)
            continue;
        const AntSensorType kind = sensorTypeForRole(role);
        if (option->source == bleSource) {
            sensors.insert(kind,
                           sensor::SensorConfiguration(kind, option->bleAddress, option->bleName, option->bleProtocol));
        } else {
            // If no product information has come in for this device, value() supplies a default
            // one, and the sensor is saved all the same.
            sensors.insert(kind, sensor::SensorConfiguration(kind, option->deviceNumber,
                                                             m_productInformation.value(option->deviceNumber)));
        }
    }

    sensor::SensorConfigurationGroup group(m_configurationName, sensors, m_simulationMode);
    // Only the settings belonging to the chosen mode go into the group; a fixed power typed in
    // earlier is not stored with a direct or virtual configuration.
    if (m_simulationMode == fixedPowerMode) {
        group.setFixedPower(m_fixedPower);
    } else if (m_simulationMode == virtualPowerMode) {
        const QList<model::VirtualPowerTrainer> trainers = model::virtualPowerTrainerNames().keys();
        if (m_virtualPowerIndex >= 0 && m_virtualPowerIndex < trainers.size())
            group.setTrainer(std::int32_t(trainers.at(m_virtualPowerIndex)));
        const QList<sensor::WheelSize>& wheels = sensor::wheelCircumferenceTable();
        // The rider's own size comes first, then the chosen table row, then the fallback, so a
        // virtual power group is given a circumference even when the index lies outside the table.
        if (m_wheelOverride)
            group.setWheelCircumference(m_customWheelSize);
        else if (m_wheelCircumferenceIndex >= 0 && m_wheelCircumferenceIndex < wheels.size())
            group.setWheelCircumference(wheels.at(m_wheelCircumferenceIndex).circumferenceMillimetres);
        else
            group.setWheelCircumference(fallbackWheelCircumference);
    }
    const bool groupWritten = sensor::addNamedSensorConfigurationGroup(group);
    // Makes the saved configuration the selected one. It is attempted even if writing the group
    // failed, and either failure leads to the same signal.
    const bool selectionWritten = sensor::saveSelectedConfigurationGroup(m_configurationName);
    // Told while the dialog the rider saved in is still there.
    if (!groupWritten || !selectionWritten)
        emit configurationSaveFailed();
    emit shouldClose();
}

void AddSensorConfigDialogBackend::cancelDialog()
{
    emit shouldClose();
}

void AddSensorConfigDialogBackend::onSensorFound(int deviceNumber, AntSensorType sensorType)
{
    // Kept per sensor type, because one device number can be heard under several types and needs
    // an entry for each. Repeated announcements of the same pair end here.
    QList<int>& heard = m_heardDeviceNumbers[sensorType];
    if (heard.contains(deviceNumber))
        return;
    heard.append(deviceNumber);

    const int role = roleForSensorType(sensorType);
    // Types without a row are remembered as heard but not shown.
    if (role < 0)
        return;
    appendOption(SensorRole(role), antOption(deviceNumber, unlabelledAntText(deviceNumber)));

    // A trainer that also sends power pages is heard as a power meter too: its power
    // meter entry says which device it is.
    if (sensorType == AntSensorType::SmartTrainer) {
        // If device 1234 was listed as a power meter first, its entry there changes from "[ANT+]
        // 1234" to "[ANT+] 1234 (Smart Trainer)" once it is heard as a trainer. Positions stay the
        // same, so the selection is unaffected.
        for (DeviceOption& option : m_options.at(std::size_t(SensorRole::PowerMeter))) {
            if (option.source == antSource && option.deviceNumber == deviceNumber)
                option.label = unlabelledAntText(deviceNumber) + smartTrainerSuffix;
        }
        emit combosChanged();
    }
}

void AddSensorConfigDialogBackend::onProductInformationReceived(const ant::ChannelId& channelId,
                                                                const ant::ProductInformation& productInformation)
{
    // Manufacturer 0 counts as unknown, as in loadAntSensor; passing it on would replace a usable
    // label and stored details with nothing.
    if (productInformation.manufacturerId() == 0)
        return;
    const int deviceNumber = channelId.deviceNumber();
    // Stored before the row is looked up, since saveConfiguration takes the details from here by
    // device number, whichever row the device is chosen in.
    m_productInformation.insert(deviceNumber, productInformation);

    const int role = roleForSensorType(AntSensorType(channelId.deviceType()));
    if (role < 0)
        return;
    for (DeviceOption& option : m_options.at(std::size_t(role))) {
        if (option.source != antSource || option.deviceNumber != deviceNumber)
            continue;
        // The new label replaces the whole text, so the trainer suffix has to be worked out again
        // from the devices heard.
        const bool trainer = m_heardDeviceNumbers.value(AntSensorType::SmartTrainer).contains(deviceNumber);
        option.label = vendorAntText(productInformation.manufacturerName(), deviceNumber)
                       + (trainer ? smartTrainerSuffix : QString());
        emit combosChanged();
        // A device number appears at most once per row among the ANT+ options, so the first match
        // is the only one.
        return;
    }
}

void AddSensorConfigDialogBackend::onAntAdapterPresentChanged()
{
    emit antStickChanged();
    // Plugging in a stick after the Bluetooth scan has ended brings rows without devices back to
    // "Searching…".
    updateSearchTexts();
    checkNoAntStickWarning();
}

void AddSensorConfigDialogBackend::checkNoAntStickWarning()
{
    // Reached both from the constructor's queued call and from each change of the stick, so the
    // flag limits the warning to one per dialog. Accounts with fixed power can ride without
    // sensors and do not get it.
    if (m_noAntStickWarningGiven || !m_dispatch || m_dispatch->isAntAdapterPresent() || fixedPowerAllowed())
        return;
    m_noAntStickWarningGiven = true;
    emit noAntStickWarningRequested();
}

void AddSensorConfigDialogBackend::onBleDeviceDiscovered(const QBluetoothDeviceInfo& device)
{
    // Some platforms hide the hardware address and give a device UUID instead, so the UUID is used
    // when there is one. This text is also stored as the sensor's address and compared later, so
    // its form must stay the same.
    const QString id = device.deviceUuid().isNull() ? device.address().toString() : device.deviceUuid().toString();
    // The first report of a device decides for the whole dialog.
    if (m_handledBleIds.contains(id))
        return;
    m_handledBleIds.insert(id);
    offerBleDevice(id, device);
}

void AddSensorConfigDialogBackend::offerBleDevice(const QString& id, const QBluetoothDeviceInfo& device)
{
    const QList<QBluetoothUuid> advertised = device.serviceUuids();
    // A device gets an entry for each row whose service it advertises. One with the power and
    // fitness machine services lands under power meters and under trainers with the same address,
    // which is how suggestedTrainerIndex can link the two.
    for (const BleServiceRow& row : bleServiceRows()) {
        if (!advertised.contains(row.service))
            continue;
        DeviceOption option;
        option.source = bleSource;
        option.bleAddress = id;
        option.bleName = device.name();
        option.bleProtocol = row.protocol;
        option.label = bleLabel(row.role, option);
        // The sensor of the configuration being edited is listed already.
        const QList<DeviceOption>& listed = options(row.role);
        // The protocol is part of the comparison: a trainer stored with one protocol is still
        // offered with the other as a separate entry.
        const bool known = std::any_of(listed.cbegin(), listed.cend(), [&](const DeviceOption& other) {
            return other.source == bleSource && other.bleAddress == id && other.bleProtocol == row.protocol;
        });
        if (!known)
            appendOption(row.role, option);
    }
}

} // namespace velorin::dadozarev

#include "moc_addsensorconfigdialogbackend.cpp"
