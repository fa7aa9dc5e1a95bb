/*
 * Shows and edits the rider's choice of sensor configuration, reading the store anew for each
 * property. Most readouts start from selectedGroup(), where an empty name means that there is no
 * group to show. Changes made here go to the store first, then to the account handler and the
 * page, and a failed save is reported last. Creating, editing, scanning and deleting begin as
 * request signals that the page answers; a deletion comes back through
 * confirmDeleteConfiguration(). Both the account handler and the settings may be null, and the
 * methods that use them check for that.
 */
#include "dadozarev/settings/sensorspanebackend.h"

#include "core/velorinsettings.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/sensorconfiguration.h"
#include "services/velorinaccounthandler.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace velorin::dadozarev {

namespace {

const QString defaultChannelGroup = QStringLiteral("default");

} // namespace

SensorsPaneBackend::SensorsPaneBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    if (services::VelorinAccountHandler* account = m_services.accountHandler) {
        // Another rider, or nobody, may have other groups (fixed power or not), and every
        // change of the sensor profile, this pane's own included, may change the readout.
        const auto reread = [this] {
            // Only signals belong in this handler. Calling notifyAntProfileChange() here would
            // answer each profile change with another notice. The ANT channel group is left out
            // because it comes from the settings, not from the account.
            emit configurationsChanged();
            emit currentConfigurationChanged();
        };
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this, reread);
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this, reread);
        connect(account, &services::VelorinAccountHandler::userAntProfileChanged, this, reread);
    }
}

bool SensorsPaneBackend::fixedPowerAllowed() const
{
    // Without an account handler the answer is false, so the groups are then loaded as for a rider
    // without fixed power.
    return m_services.accountHandler && m_services.accountHandler->userProfile().fixedPowerAllowed();
}

sensor::SensorConfigurationGroup SensorsPaneBackend::selectedGroup() const
{
    return sensor::loadSelectedSensorConfigurationGroup(fixedPowerAllowed());
}

bool SensorsPaneBackend::showsSelectedGroup() const
{
    return !selectedGroup().name().isEmpty();
}

QStringList SensorsPaneBackend::availableConfigurations() const
{
    return sensor::loadSensorConfigurationGroups(fixedPowerAllowed()).keys();
}

QString SensorsPaneBackend::currentConfigurationName() const
{
    return selectedGroup().name();
}

bool SensorsPaneBackend::editDeleteEnabled() const
{
    // Depends on the list, not on the selection. Groups may exist while none is selected, for
    // instance after the selected one was deleted, so editConfiguration() and
    // deleteConfiguration() check the name themselves.
    return !availableConfigurations().isEmpty();
}

QVariantList SensorsPaneBackend::antChannelGroupOptions() const
{
    const auto option = [](const QString& id, const QString& name) {
        // The id is what gets stored and compared, so it must stay untranslated; only displayName
        // follows the language.
        return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("displayName"), name}};
    };
    return {option(defaultChannelGroup, tr("Default")), option(QStringLiteral("alt1"), tr("Alternative 1")),
            option(QStringLiteral("alt2"), tr("Alternative 2"))};
}

QString SensorsPaneBackend::antChannelGroup() const
{
    if (!m_services.settings)
        return defaultChannelGroup;
    const QString stored = m_services.settings->sensorConfiguration().antChannelSegment();
    // An empty stored value counts as the default group. Choosing "default" while nothing is
    // stored is therefore no change, and setAntChannelGroup() returns without writing.
    return stored.isEmpty() ? defaultChannelGroup : stored;
}

QString SensorsPaneBackend::sensorLabel(ant::AntSensorType kind) const
{
    const sensor::SensorConfigurationGroup group = selectedGroup();
    // Tested before value(), which would return a default-made sensor for a missing kind and so
    // produce a label for a sensor that is not there.
    if (!group.sensors().contains(kind))
        return QStringLiteral("-");
    const sensor::SensorConfiguration sensor = group.sensors().value(kind);
    if (sensor.isBluetooth()) {
        // The two-argument arg() fills both markers in one pass, so a device name that itself
        // contains "%2" is not altered by the address.
        return sensor.bleName().isEmpty()
            ? QStringLiteral("[BLE] %1").arg(sensor.bleAddress())
            : QStringLiteral("[BLE] %1, %2").arg(sensor.bleName(), sensor.bleAddress());
    }
    // arg() fills the lowest-numbered marker present, so the number lands in %2 although there is
    // no %1. The text is looked up in the "SettingsDialog" context, not in this class's own;
    // changing either string would lose its translation.
    const QString antText = QCoreApplication::translate("SettingsDialog", "[ANT+] %2").arg(sensor.deviceNumber());
    const QString product = sensor.manufacturerName();
    return product.isEmpty() ? antText : product + QStringLiteral(", ") + antText;
}

QString SensorsPaneBackend::heartRateSensorLabel() const
{
    return sensorLabel(ant::AntSensorType::HeartRate);
}

QString SensorsPaneBackend::cadenceSensorLabel() const
{
    return sensorLabel(ant::AntSensorType::Cadence);
}

QString SensorsPaneBackend::speedSensorLabel() const
{
    return sensorLabel(ant::AntSensorType::Speed);
}

QString SensorsPaneBackend::powerSensorLabel() const
{
    return sensorLabel(ant::AntSensorType::Power);
}

QString SensorsPaneBackend::smartTrainerSensorLabel() const
{
    return sensorLabel(ant::AntSensorType::SmartTrainer);
}

QString SensorsPaneBackend::simulationSettingLabel() const
{
    const sensor::SensorConfigurationGroup group = selectedGroup();
    // The stored setting is cast to the enum, so a value that matches no case passes the switch
    // and gives an empty label. With no default branch, compilers can warn when a new enumerator
    // is not handled.
    switch (sensor::SimulationSetting(group.simulationSetting())) {
    case sensor::SimulationSetting::FixedPower:
        return tr("No power measurement. Power fixed to %1 watts.\nRoad Speed is calculated using this power.")
            .arg(group.fixedPower());
    case sensor::SimulationSetting::DirectPower:
        return tr("Power measured using power meter or smart trainer.\nRoad Speed is calculated using this power.");
    case sensor::SimulationSetting::VirtualPower:
        return tr("Power is estimated from your speed sensor and the trainer's power curve.\n"
                  "Road speed is calculated from this power.");
    }
    return {};
}

// The health record reads the stored selection whoever rides: a group this rider may not
// ride (another rider's fixed-power group) is not shown, so neither are its sensors, and
// they are not this rider's to remove.
bool SensorsPaneBackend::hasStaleSensor() const
{
    return showsSelectedGroup() && !ble::BleLiveSensorHub::staleBleSensors().empty();
}

QString SensorsPaneBackend::staleSensorWarning() const
{
    if (!showsSelectedGroup())
        return {};
    // Fetched once, so the emptiness test and front() work on the same list, and the reference
    // below stays valid while this copy lives.
    const std::vector<ble::StaleBleSensor> stale = ble::BleLiveSensorHub::staleBleSensors();
    if (stale.empty())
        return {};
    const ble::StaleBleSensor& first = stale.front();
    const QString device = first.bleName.isEmpty() ? first.bleAddress
                                                   : QStringLiteral("%1 (%2)").arg(first.bleName, first.bleAddress);
    // tr() replaces %n with the number of failed sessions and uses it to choose the plural form;
    // arg() then fills in the sensor kind and the device.
    return tr("%1 — %2 — has not connected for the last %n ride(s), while your other sensors have. "
              "Velorinox keeps looking for it every time you ride.",
              nullptr, first.failedSessions)
        .arg(first.kindName, device);
}

void SensorsPaneBackend::setCurrentConfigurationName(const QString& name)
{
    if (name.isEmpty() || name == currentConfigurationName())
        return;
    // A failed write does not stop the announcements, because the new selection still holds until
    // the program ends. The failure signal comes last, after the page has been told to re-read.
    const bool written = sensor::saveSelectedConfigurationGroup(name);
    notifyAntProfileChange();
    emit currentConfigurationChanged();
    if (!written)
        emit configurationSaveFailed();
}

void SensorsPaneBackend::setAntChannelGroup(const QString& channel)
{
    if (!m_services.settings || channel == antChannelGroup())
        return;
    m_services.settings->sensorConfiguration().setAntChannelSegment(channel);
    emit antChannelGroupChanged();
    // Reached only when the group really changed, so picking the current one again asks for no
    // restart.
    emit antChannelGroupRestartRequired();
}

void SensorsPaneBackend::createConfiguration()
{
    emit createConfigurationRequested();
}

void SensorsPaneBackend::editConfiguration()
{
    const QString name = currentConfigurationName();
    if (!name.isEmpty())
        emit editConfigurationRequested(name);
}

// Deletes nothing yet. The name travels with the request and returns to
// confirmDeleteConfiguration(), so the rider's answer applies to the group named in the question
// even if the selection has changed since.
void SensorsPaneBackend::deleteConfiguration()
{
    const QString name = currentConfigurationName();
    if (!name.isEmpty())
        emit deleteConfigurationConfirmRequested(name);
}

void SensorsPaneBackend::runBleScan()
{
    emit bleScanRequested();
}

void SensorsPaneBackend::removeStaleSensor()
{
    if (!showsSelectedGroup())
        return;
    const std::vector<ble::StaleBleSensor> stale = ble::BleLiveSensorHub::staleBleSensors();
    // front() on an empty vector is undefined, hence the test first. The first entry is also the
    // one that staleSensorWarning() describes.
    const ble::StaleSensorRemoval removal = stale.empty()
        ? ble::StaleSensorRemoval::NothingRemoved
        : ble::BleLiveSensorHub::removeStaleSensorFromConfiguration(stale.front().kind);
    if (removal == ble::StaleSensorRemoval::NothingRemoved)
        return;
    notifyAntProfileChange();
    emit currentConfigurationChanged();
    if (removal == ble::StaleSensorRemoval::RemovedNotSaved)
        emit configurationSaveFailed();
}

void SensorsPaneBackend::confirmDeleteConfiguration(const QString& configurationName)
{
    if (configurationName.isEmpty())
        return;
    // The selection stays as it is: it then names no group, and the pane shows none
    // until the rider chooses another.
    const bool written = sensor::removeSensorConfigurationGroup(configurationName);
    // Runs whether or not the file was written, since the group is gone for this run of the
    // program either way.
    refreshAll();
    if (!written)
        emit configurationSaveFailed();
}

void SensorsPaneBackend::announceAll()
{
    emit configurationsChanged();
    emit currentConfigurationChanged();
    emit antChannelGroupChanged();
}

void SensorsPaneBackend::refreshAll()
{
    announceAll();
    notifyAntProfileChange();
}

// For changes that leave the sensor profile alone: unlike refreshAll(), it sends no notice to the
// account handler.
void SensorsPaneBackend::refreshDisplay()
{
    announceAll();
}

void SensorsPaneBackend::notifyAntProfileChange()
{
    if (m_services.accountHandler)
        m_services.accountHandler->notifyUserProfileAntChange();
}

} // namespace velorin::dadozarev

#include "moc_sensorspanebackend.cpp"
