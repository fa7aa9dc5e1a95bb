/*
 * Builds the session's Bluetooth sensors from the selected configuration group, connects them one
 * after another and passes their readings on as hub signals. A reload first records how the last
 * session went and tears it down. It then wires the sensors and starts a sequence in which each
 * step ends with a connection, an error or a time cap. After the last step a timer starts rescue
 * scans, which look for sensors that are still missing and hand the discovered device back to
 * them. Failed sessions are counted per address in the settings, and a sensor with enough of them
 * is reported as stale and can be removed from its group. The connect steps, the current step
 * index and the sensor pointers are shared by all these parts, so their order in build and
 * tear-down matters.
 */
#include "sensors/ble/blelivesensorhub.h"

#include "core/logging.h"
#include "core/velorinsettings.h"
#include "sensors/ble/blecyclingpowersensor.h"
#include "sensors/ble/blecyclingspeedcadencesensor.h"
#include "sensors/ble/bledevicediscovery.h"
#include "sensors/ble/blefitnessmachinesensor.h"
#include "sensors/ble/bleheartratesensor.h"
#include "sensors/ble/bletacxfecsensor.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QCoreApplication>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <type_traits>

namespace velorin::ble {

using ant::AntSensorType;
using sensor::SensorConfiguration;
using sensor::SensorConfigurationGroup;

namespace {

// The dynamic property that attachFallbackName sets and sensorDisplayName reads; both must use the
// same key.
constexpr char fallbackNameProperty[] = "velorinFallbackName";

// Ignores case, so "aa:bb:cc:dd:ee:ff" and "AA:BB:CC:DD:EE:FF" count as one device. Two empty
// addresses also compare equal, so pass configurations that are known to be Bluetooth ones.
bool sameAddress(const SensorConfiguration& one, const SensorConfiguration& other)
{
    return one.bleAddress().compare(other.bleAddress(), Qt::CaseInsensitive) == 0;
}

} // namespace

// Decides who gets rescue scans: a step whose link is down, unless its sensor has been judged not
// responding or its device lacks the needed service. An unset isNotResponding or lacksService
// counts as "no", while an unset isLinkUp means the step is never missing.
bool ConnectStep::isMissing() const
{
    return isLinkUp && !isLinkUp() && (!isNotResponding || !isNotResponding()) && (!lacksService || !lacksService());
}

// Returns an invalid configuration both when the group has no sensor of this kind and when it has
// one on another transport, so callers need to test only isValid().
SensorConfiguration bleConfiguration(const SensorConfigurationGroup& group, AntSensorType kind)
{
    const SensorConfiguration configuration = group.sensor(kind);
    if (configuration.isValid() && configuration.isBluetooth())
        return configuration;
    return SensorConfiguration();
}

// Rebuilds a device from what the settings hold, without a scan. The stored address is either a
// UUID, as on Apple platforms where the hardware address is hidden, or a hardware address such as
// "AA:BB:CC:DD:EE:FF".
QBluetoothDeviceInfo deviceInfoFromStored(const QString& address, const QString& name)
{
    // A hardware address does not parse as a UUID and gives a null one, which is what selects the
    // other constructor below.
    const QBluetoothUuid uuid(address);
    QBluetoothDeviceInfo device = uuid.isNull() ? QBluetoothDeviceInfo(QBluetoothAddress(address), name, 0)
                                                : QBluetoothDeviceInfo(uuid, name, 0);
    // An info put together by hand does not say which kind of Bluetooth the device speaks, so it
    // is marked as low energy here.
    device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return device;
}

// Prefers the name the device carries. A name of blanks counts as none and gives way to the
// fallback from attachFallbackName; a sensor without that property yields an empty string.
QString sensorDisplayName(const BleSensorBase* sensor)
{
    const QString advertised = sensor->device().name().trimmed();
    return advertised.isEmpty() ? sensor->property(fallbackNameProperty).toString() : advertised;
}

QString staleSensorKindName(AntSensorType kind)
{
    switch (kind) {
    case AntSensorType::Power:
        return QCoreApplication::translate("StaleSensors", "Power meter");
    case AntSensorType::SmartTrainer:
        return QCoreApplication::translate("StaleSensors", "Smart trainer");
    case AntSensorType::HeartRate:
        return QCoreApplication::translate("StaleSensors", "Heart rate monitor");
    case AntSensorType::SpeedAndCadence:
        return QCoreApplication::translate("StaleSensors", "Speed and cadence sensor");
    case AntSensorType::Cadence:
        return QCoreApplication::translate("StaleSensors", "Cadence sensor");
    case AntSensorType::Speed:
        return QCoreApplication::translate("StaleSensors", "Speed sensor");
    }
    // Reached for a value outside the cases above. The switch has no default, so a compiler can
    // still warn when a new enumerator is left out.
    return QCoreApplication::translate("StaleSensors", "Sensor");
}

BleLiveSensorHub::BleLiveSensorHub(QObject* parent, BleFactory& factory, BluetoothPermission& permission,
                                   sensor::SensorLogger& frameLog, const util::time::Clock& clock)
    : ISensorHub(parent)
    , m_factory(factory)
    , m_permission(permission)
    , m_frameLog(frameLog)
    , m_clock(clock)
    , m_rescueTimer(clock.createTimer(this))
    , m_stepCapTimer(clock.createTimer(this))
    , m_readingGate(lcBle)
{
    m_rescueTimer->setSingleShot(true);
    m_stepCapTimer->setSingleShot(true);
    connect(m_stepCapTimer, &util::time::Timer::timeout, this, &BleLiveSensorHub::onConnectStepCapExpired);
    connect(m_rescueTimer, &util::time::Timer::timeout, this, &BleLiveSensorHub::onRescueTimer);
    // Comes last because it starts connecting at once and needs both timers created and wired. The
    // tear-down inside it finds no steps on this first call and so records no session.
    reloadSensors();
}

// The sensors go with the hub's children; the last session of a run is not recorded.
BleLiveSensorHub::~BleLiveSensorHub() = default;

void BleLiveSensorHub::reloadSensors()
{
    // The tear-down records the outcome of the session that ends here, so the stale list read
    // below already includes it.
    tearDownConnections();
    buildConnectionsFromConfig();
    for (const StaleBleSensor& stale : staleBleSensors()) {
        qCWarning(lcRide).noquote() << "BleLiveSensorHub: STALE SENSOR --" << stale.kindName << stale.bleName << "at"
                                    << stale.bleAddress << "has failed to connect in" << stale.failedSessions
                                    << "consecutive sessions where other sensors did";
    }
}

QStringList BleLiveSensorHub::notRespondingSensorNames() const
{
    QStringList names;
    // Trainers are not in this list; it covers the sensors that have a not-responding verdict and
    // a fallback name.
    for (const BleSensorBase* sensor : std::initializer_list<const BleSensorBase*>{
             m_heartRateSensor, m_powerMeter, m_speedCadenceSensor, m_speedSensor}) {
        if (sensor && sensor->isNotResponding())
            names.append(sensorDisplayName(sensor));
    }
    return names;
}

// A null string means there is no power meter of its own or it has not shown a trainer control
// service. This lets a caller ask later for what powerDeviceIsTrainer announced.
QString BleLiveSensorHub::powerDeviceTrainerName() const
{
    return m_powerMeter && m_powerMeter->hasSeenTrainerControl() ? sensorDisplayName(m_powerMeter) : QString();
}

// ---- build and tear-down

void BleLiveSensorHub::buildConnectionsFromConfig()
{
    const SensorConfigurationGroup group = sensor::loadSelectedSensorConfigurationGroup();
    // Kept for recordSessionOutcome: by the time the session ends, the rider may have selected
    // another group.
    m_sessionGroupName = group.name();
    const SensorConfiguration heartRate = bleConfiguration(group, AntSensorType::HeartRate);
    const SensorConfiguration power = bleConfiguration(group, AntSensorType::Power);
    const SensorConfiguration cadence = bleConfiguration(group, AntSensorType::Cadence);
    const SensorConfiguration speed = bleConfiguration(group, AntSensorType::Speed);
    const SensorConfiguration trainer = bleConfiguration(group, AntSensorType::SmartTrainer);
    const bool virtualPower = group.simulationSetting() == std::int32_t(sensor::SimulationSetting::VirtualPower);

    // True for a heart-rate sensor on another transport as well. It keeps the trainer's heart rate
    // from being passed on beside that of a dedicated sensor.
    m_hasHeartRateSensor = heartRate.isValid() || group.sensor(AntSensorType::HeartRate).isValid();

    ConnectAction heartRateAction;
    if (heartRate.isValid())
        heartRateAction = wireHeartRate(heartRate);

    ConnectAction powerAction;
    if (power.isValid()) {
        if (trainer.isValid() && sameAddress(power, trainer)) {
            // No power sensor is created in this case; relayTrainer sends each admitted power and
            // cadence reading a second time under the Power type instead.
            m_powerFromTrainer = true;
            qCInfo(lcRide) << "BleLiveSensorHub: POWER shares the trainer device" << power.bleAddress()
                           << "-- sourcing power/cadence from the single FTMS connection (no 2nd BLE link)";
        } else {
            powerAction = wirePowerMeter(power);
        }
    }

    // A speed/cadence sensor on the trainer's own device would be a second link for
    // readings the trainer gives anyway; with virtual power its wheel speed is the point.
    const auto sharesTrainer = [&](const SensorConfiguration& configuration) {
        if (!trainer.isValid() || !sameAddress(configuration, trainer) || virtualPower)
            return false;
        qCInfo(lcRide) << "BleLiveSensorHub: CADENCE/SPEED shares the trainer device" << configuration.bleAddress()
                       << "-- sourcing cadence from the single trainer connection (no 2nd BLE link)";
        return true;
    };
    QList<ConnectAction> speedCadenceActions;
    // The cadence entry goes first and the speed entry is used when there is none. If both name
    // the same address, this one sensor delivers both readings and the condition for a second
    // sensor below fails.
    const SensorConfiguration speedCadence = cadence.isValid() ? cadence : speed;
    if (speedCadence.isValid() && !sharesTrainer(speedCadence)) {
        speedCadenceActions.append(wireSpeedCadence(&BleLiveSensorHub::m_speedCadenceSensor, speedCadence,
                                                    QStringLiteral("CSC"), "BleLiveSensorHub: connecting BLE CSC to"));
    }
    // A speed sensor of its own beside the cadence sensor: without it, wheel speed (and
    // with it virtual power) would never arrive.
    if (cadence.isValid() && speed.isValid() && !sameAddress(cadence, speed) && !sharesTrainer(speed)) {
        speedCadenceActions.append(wireSpeedCadence(&BleLiveSensorHub::m_speedSensor, speed, QStringLiteral("Speed"),
                                                    "BleLiveSensorHub: connecting BLE Speed to"));
    }

    ConnectAction trainerAction;
    if (trainer.isValid()) {
        // The protocol picks one of two trainer classes, so at most one of the two trainer members
        // is set in a build.
        if (trainer.bleProtocol() == std::int32_t(sensor::BleTrainerProtocol::TacxFec)) {
            trainerAction = wireSensor(&BleLiveSensorHub::m_tacxTrainer, trainer, QStringLiteral("Tacx FE-C trainer"),
                                       "BleLiveSensorHub: connecting BLE Tacx FE-C to");
            relayTrainer(m_tacxTrainer);
        } else {
            trainerAction = wireSensor(&BleLiveSensorHub::m_ftmsTrainer, trainer, QStringLiteral("FTMS trainer"),
                                       "BleLiveSensorHub: connecting BLE FTMS to");
            relayTrainer(m_ftmsTrainer);
            // The dedicated sensor is checked before the gate, so trainer readings that would be
            // dropped anyway never reach it.
            connect(m_ftmsTrainer, &BleTrainer::heartRateBpmUpdated, this, [this](int bpm) {
                if (!m_hasHeartRateSensor && m_readingGate.admits(sensor::Reading::HeartRate, bpm))
                    emit heartRateReceived(0, AntSensorType::HeartRate, bpm);
            });
        }
    }

    m_connectActions.clear();
    // This is the connect order: trainer, power, speed/cadence, heart rate. Empty actions, from
    // sensors that are not configured or share the trainer, are left out so that the positions in
    // the list are the turns of the sequence.
    for (const ConnectAction& action : QList<ConnectAction>{trainerAction, powerAction} + speedCadenceActions
                                           + QList<ConnectAction>{heartRateAction}) {
        if (action)
            m_connectActions.append(action);
    }
    m_currentStep = -1;
    startConnectStep(0);
}

// Creates the sensor and its step, and returns the action that connects it later. Nothing connects
// here, so callers can attach their signal handlers before the action runs.
template <typename Sensor>
BleLiveSensorHub::ConnectAction BleLiveSensorHub::wireSensor(Sensor* BleLiveSensorHub::*member,
                                                              const SensorConfiguration& configuration,
                                                              const QString& stepName, const char* connectText)
{
    this->*member = new Sensor(this, m_factory, m_frameLog, m_clock);
    const QBluetoothDeviceInfo device = deviceInfoFromStored(configuration.bleAddress(), configuration.bleName());
    const QString address = configuration.bleAddress();

    ConnectStep step;
    step.name = stepName;
    step.address = address;
    // The callbacks hold the pointer to the member rather than the sensor, and look it up on each
    // call. After a tear-down has set the member to null they answer false instead of touching a
    // sensor that is being deleted.
    step.isLinkUp = [this, member] { return this->*member && (this->*member)->isLinkUp(); };
    step.tryRescue = [this, member](const QBluetoothDeviceInfo& found) {
        return this->*member && (this->*member)->tryRescue(found);
    };
    step.lacksService = [this, member] { return this->*member && (this->*member)->lacksService(); };
    // A sensor class without this base leaves the callback empty, and ConnectStep::isMissing then
    // treats the sensor as one that may still answer.
    if constexpr (std::is_base_of_v<BleSensorBase, Sensor>)
        step.isNotResponding = [this, member] { return this->*member && (this->*member)->isNotResponding(); };
    // Taken before the append, so it is the index of the step added on the next line.
    const qsizetype stepIndex = m_connectSteps.size();
    m_connectSteps.append(step);

    return [this, member, device, address, connectText, stepIndex] {
        Sensor* sensor = this->*member;
        if (!sensor)
            return;
        // Steps are stored in wiring order but run in connect order. With a strap and a trainer,
        // the strap is step 0 and the trainer step 1, yet the trainer runs first: its step gets
        // turn 0 and the strap's gets turn 1.
        m_connectSteps[stepIndex].turn = m_currentStep;
        // Must come before connectToDevice, or an error reported during that call would be missed
        // and the step would wait for its cap.
        armStepSettle(sensor);
        qCDebug(lcRide) << connectText << address;
        sensor->connectToDevice(device);
    };
}

BleLiveSensorHub::ConnectAction BleLiveSensorHub::wireHeartRate(const SensorConfiguration& configuration)
{
    // Has to come first, since it creates the sensor that the connections below use.
    ConnectAction action = wireSensor(&BleLiveSensorHub::m_heartRateSensor, configuration, QStringLiteral("HR"),
                                      "BleLiveSensorHub: connecting BLE HR to");
    connect(m_heartRateSensor, &BleHeartRateSensor::heartRateUpdated, this, [this](int bpm) {
        if (m_readingGate.admits(sensor::Reading::HeartRate, bpm))
            emit heartRateReceived(0, AntSensorType::HeartRate, bpm);
    });
    // Beat intervals are passed on without asking the reading gate, unlike the heart rate.
    connect(m_heartRateSensor, &BleHeartRateSensor::rrIntervalUpdated, this,
            [this](int rrMs) { emit rrIntervalReceived(0, AntSensorType::HeartRate, rrMs); });
    attachFallbackName(m_heartRateSensor, tr("Your heart-rate strap"));
    return action;
}

BleLiveSensorHub::ConnectAction BleLiveSensorHub::wirePowerMeter(const SensorConfiguration& configuration)
{
    ConnectAction action = wireSensor(&BleLiveSensorHub::m_powerMeter, configuration, QStringLiteral("Power"),
                                      "BleLiveSensorHub: connecting BLE Power to");
    connect(m_powerMeter, &BleCyclingPowerSensor::powerWattsUpdated, this, [this](int watts) {
        if (m_readingGate.admits(sensor::Reading::Power, watts))
            emit powerReceived(0, AntSensorType::Power, watts);
    });
    connect(m_powerMeter, &BleCyclingPowerSensor::cadenceRpmUpdated, this, [this](int rpm) {
        if (m_readingGate.admits(sensor::Reading::Cadence, rpm))
            emit cadenceReceived(0, AntSensorType::Power, rpm);
    });
    connect(m_powerMeter, &BleCyclingPowerSensor::pedalBalanceUpdated, this, [this](int leftPercent) {
        if (m_readingGate.admits(sensor::Reading::PedalBalance, leftPercent))
            emit pedalBalanceReceived(0, AntSensorType::Power, leftPercent);
    });
    attachFallbackName(m_powerMeter, tr("Your power meter"));
    connect(m_powerMeter, &BleSensorBase::trainerControlServiceSeen, this, [this] {
        // A sensor that has been released but not yet deleted may still report; by then the member
        // is null and nothing is sent.
        if (m_powerMeter)
            emit powerDeviceIsTrainer(sensorDisplayName(m_powerMeter));
    });
    return action;
}

BleLiveSensorHub::ConnectAction
BleLiveSensorHub::wireSpeedCadence(BleCyclingSpeedCadenceSensor* BleLiveSensorHub::*member,
                                   const SensorConfiguration& configuration, const QString& stepName,
                                   const char* connectText)
{
    ConnectAction action = wireSensor(member, configuration, stepName, connectText);
    BleCyclingSpeedCadenceSensor* sensor = this->*member;
    // With a speed sensor of its own, the cadence sensor gives cadence only and the
    // speed sensor wheel speed only, so no reading arrives twice.
    const bool cadenceSource = member == &BleLiveSensorHub::m_speedCadenceSensor;
    connect(sensor, &BleCyclingSpeedCadenceSensor::cadenceRpmUpdated, this, [this, cadenceSource](int rpm) {
        if (cadenceSource && m_readingGate.admits(sensor::Reading::Cadence, rpm))
            emit cadenceReceived(0, AntSensorType::Cadence, rpm);
    });
    connect(sensor, &BleCyclingSpeedCadenceSensor::wheelRpmUpdated, this, [this, cadenceSource](int rpm) {
        // m_speedSensor is tested for each reading and not at wiring time, because it is wired
        // after the cadence sensor and would still be null here.
        if (!cadenceSource || !m_speedSensor)
            emit wheelSpeedReceived(0, AntSensorType::Speed, rpm);
    });
    attachFallbackName(sensor, tr("Your speed / cadence sensor"));
    return action;
}

// Serves both trainer classes through their common signals. The gate is asked once per reading,
// ahead of both emits, so the copy for the Power type is not judged as a second reading.
template <typename Trainer>
void BleLiveSensorHub::relayTrainer(Trainer* trainer)
{
    connect(trainer, &BleTrainer::instantaneousPowerUpdated, this, [this](int watts) {
        if (!m_readingGate.admits(sensor::Reading::Power, watts))
            return;
        emit powerReceived(0, AntSensorType::SmartTrainer, watts);
        // When the power entry shares the trainer's device, a reading of 210 W goes out twice: as
        // SmartTrainer for the trainer and as Power for the meter that has no link of its own.
        if (m_powerFromTrainer)
            emit powerReceived(0, AntSensorType::Power, watts);
    });
    connect(trainer, &BleTrainer::cadenceRpmUpdated, this, [this](int rpm) {
        if (!m_readingGate.admits(sensor::Reading::Cadence, rpm))
            return;
        emit cadenceReceived(0, AntSensorType::SmartTrainer, rpm);
        if (m_powerFromTrainer)
            emit cadenceReceived(0, AntSensorType::Power, rpm);
    });
}

void BleLiveSensorHub::attachFallbackName(BleSensorBase* sensor, const QString& name)
{
    sensor->setProperty(fallbackNameProperty, name);
    // The name is looked up when the signal arrives, not now. The captured sensor is the sender
    // itself, so it still exists whenever the handler runs.
    connect(sensor, &BleSensorBase::notResponding, this,
            [this, sensor] { emit sensorNotResponding(sensorDisplayName(sensor)); });
}

void BleLiveSensorHub::tearDownConnections()
{
    // Must run before anything below: it asks the steps for their link state and compares their
    // turns with m_currentStep, and both are cleared here.
    recordSessionOutcome();

    m_stepCapTimer->stop();
    m_connectActions.clear();
    // No step has index -1, so a settle report arriving between tear-down and the next build
    // matches nothing and is ignored.
    m_currentStep = -1;
    m_rescueTimer->stop();
    if (m_rescueDiscovery)
        m_rescueDiscovery->stopScan();
    // Stopping a scan can still bring late results or an end report; the rescue handlers drop them
    // while this flag is false.
    m_rescueScanRunning = false;
    m_connectSteps.clear();

    // Takes the pointer by reference so that the member itself becomes null, which the step
    // callbacks rely on. Deletion is deferred because a rebuild may be started from within one of
    // the sensor's own signals.
    const auto release = [](auto*& sensor) {
        if (!sensor)
            return;
        sensor->disconnectFromDevice();
        sensor->deleteLater();
        sensor = nullptr;
    };
    release(m_heartRateSensor);
    release(m_powerMeter);
    release(m_speedCadenceSensor);
    release(m_speedSensor);
    release(m_ftmsTrainer);
    release(m_tacxTrainer);
    m_hasHeartRateSensor = false;
    m_powerFromTrainer = false;
}

// ---- connect sequence

void BleLiveSensorHub::startConnectStep(int index)
{
    // Set before the action runs, since the action copies it into the step's turn and into the
    // settle handlers. An index past the end stays as it is and marks every turn as over.
    m_currentStep = index;
    if (index >= 0 && index < m_connectActions.size()) {
        // A copy: the action may lead to a rebuild that clears the list.
        const ConnectAction action = m_connectActions.at(index);
        action();
        // The action may settle the step at once, and the next step has then already started its
        // own cap. Starting the timer again from here would restart the cap for the wrong step.
        if (m_currentStep == index)
            m_stepCapTimer->start(util::time::fromMilliseconds(stepCapMs));
        return;
    }
    // Reached when the sequence is through, or at once when nothing was wired; onRescueTimer then
    // finds no steps and returns.
    m_rescueTimer->start(util::time::fromMilliseconds(firstRescueDelayMs));
}

// An error settles a step just as a connection does: the sequence only waits its turn, and
// retrying is left to the sensor.
template <typename Sensor>
void BleLiveSensorHub::armStepSettle(Sensor* sensor)
{
    const int index = m_currentStep;
    connect(sensor, &Sensor::connected, this, [this, index] { onConnectStepSettled(index); },
            Qt::SingleShotConnection);
    connect(sensor, &Sensor::error, this, [this, index] { onConnectStepSettled(index); }, Qt::SingleShotConnection);
}

void BleLiveSensorHub::onConnectStepSettled(int index)
{
    // Both handlers carry the index of their own step. If step 1 fails and moves the sequence to
    // step 2, a later connection of that sensor still reports index 1 and must not end step 2
    // early.
    if (index != m_currentStep)
        return;
    m_stepCapTimer->stop();
    startConnectStep(m_currentStep + 1);
}

void BleLiveSensorHub::onConnectStepCapExpired()
{
    qCDebug(lcRide) << "BleLiveSensorHub: connect step" << m_currentStep
                    << "did not settle within the cap -- moving to the next sensor";
    // The slow sensor is not stopped. Its settle report may still come, but its index is behind
    // the current one by then.
    startConnectStep(m_currentStep + 1);
}

// ---- rescue scans

bool BleLiveSensorHub::anySensorConnecting() const
{
    // A device linked without the sensor's service is as far as it will get: waiting for it
    // would hold the rescue scans back for the whole run.
    const auto connecting = [](const auto* sensor) {
        return sensor && sensor->isConnectingOrConnected() && !sensor->isLinkUp() && !sensor->lacksService();
    };
    return connecting(m_heartRateSensor) || connecting(m_powerMeter) || connecting(m_speedCadenceSensor)
        || connecting(m_speedSensor) || connecting(m_ftmsTrainer) || connecting(m_tacxTrainer);
}

bool BleLiveSensorHub::anyStepMissing() const
{
    return std::any_of(m_connectSteps.cbegin(), m_connectSteps.cend(),
                       [](const ConnectStep& step) { return step.isMissing(); });
}

void BleLiveSensorHub::onRescueTimer()
{
    if (m_rescueScanRunning || m_connectSteps.isEmpty())
        return;
    // No scan starts while the sequence runs or a connection is being made; the timer looks again
    // after a short wait instead.
    if ((m_currentStep >= 0 && m_currentStep < m_connectActions.size()) || anySensorConnecting()) {
        m_rescueTimer->start(util::time::fromMilliseconds(busyRecheckMs));
        return;
    }
    // Ends the chain of scans, as the timer is not armed again. The next build starts it anew at
    // the end of its connect sequence.
    if (!anyStepMissing()) {
        m_rescueTimer->stop();
        return;
    }
    QStringList missing;
    for (const ConnectStep& step : std::as_const(m_connectSteps)) {
        if (step.isMissing())
            missing.append(step.name);
    }
    qCInfo(lcRide).noquote() << "BleLiveSensorHub: rescue scan -- still missing" << missing.join(QStringLiteral(", "))
                             << "; connecting by stored address has not worked, looking for them advertising";
    // Created on first need and kept across rebuilds, which only stop its scan. Its signals are
    // therefore connected once, and a found device is not reported twice.
    if (!m_rescueDiscovery) {
        m_rescueDiscovery = new BleDeviceDiscovery(this, m_factory, m_permission);
        connect(m_rescueDiscovery, &BleDeviceDiscovery::deviceDiscovered, this,
                &BleLiveSensorHub::onRescueDeviceDiscovered);
        connect(m_rescueDiscovery, &BleDeviceDiscovery::scanFinished, this, &BleLiveSensorHub::onRescueScanFinished);
        connect(m_rescueDiscovery, &BleDeviceDiscovery::scanError, this, &BleLiveSensorHub::onRescueScanError);
    }
    // Raised before the scan starts, so that a result or error reported from within startScan is
    // not dropped as a late one.
    m_rescueScanRunning = true;
    m_rescueDiscovery->startScan(rescueScanMs);
}

void BleLiveSensorHub::onRescueDeviceDiscovered(const QBluetoothDeviceInfo& device)
{
    // A scan stopped by a rebuild may still report; its devices are for sensors that are gone.
    if (!m_rescueScanRunning)
        return;
    const QString address = device.address().toString();
    const QString uuid = device.deviceUuid().toString(QUuid::WithBraces);
    // Works on a copy, because a rescue may lead to a rebuild that clears the list. The loop goes
    // on after a match, since one device can serve several steps, such as power and heart rate at
    // one address.
    for (const ConnectStep& step : QList<ConnectStep>(m_connectSteps)) {
        if (!step.isMissing() || !step.tryRescue || step.address.isEmpty())
            continue;
        // Which identifier a device carries depends on the platform, so both are tried. The UUID
        // is compared in its form with braces, and the stored one has to be in that form to match.
        if (step.address.compare(address, Qt::CaseInsensitive) != 0
            && step.address.compare(uuid, Qt::CaseInsensitive) != 0) {
            continue;
        }
        // A device that was seen makes the search worthwhile again: the count restarts, and the
        // end of this scan raises it to 1, which keeps the short interval.
        m_rescueTries = 0;
        const bool reconnecting = step.tryRescue(device);
        qCInfo(lcRide).noquote() << "BleLiveSensorHub: rescue scan found" << step.name << "at" << step.address
                                 << (reconnecting ? "-- reconnecting with the DISCOVERED device info"
                                                  : "-- already connecting, took the discovered info and left it alone");
    }
}

void BleLiveSensorHub::onRescueScanFinished()
{
    // The end of a scan that a rebuild stopped belongs to the old sensors.
    if (!m_rescueScanRunning)
        return;
    m_rescueScanRunning = false;
    if (!anyStepMissing())
        return;
    ++m_rescueTries;
    // Tested for equality so that the line appears once as the count climbs past the limit. With a
    // limit of 3, scans 1 to 3 are followed by the short interval, and the fourth logs this and
    // switches to the slow one.
    if (m_rescueTries == fruitlessScansBeforeSlowing + 1) {
        qCInfo(lcRide).noquote() << "BleLiveSensorHub: rescue scan has found nothing in" << fruitlessScansBeforeSlowing
                                 << "tries; still looking, but every" << slowRescueIntervalMs / 1000
                                 << "s from now on";
    }
    m_rescueTimer->start(util::time::fromMilliseconds(
        m_rescueTries <= fruitlessScansBeforeSlowing ? rescueIntervalMs : slowRescueIntervalMs));
}

void BleLiveSensorHub::onRescueScanError(const QString& message)
{
    if (!m_rescueScanRunning)
        return;
    qCWarning(lcRide) << "BleLiveSensorHub: rescue scan error:" << message;
    m_rescueScanRunning = false;
}

// ---- stale sensors

void BleLiveSensorHub::recordSessionOutcome()
{
    if (m_connectSteps.isEmpty())
        return;
    const bool anyLinked = std::any_of(m_connectSteps.cbegin(), m_connectSteps.cend(),
                                       [](const ConnectStep& step) { return step.isLinkUp && step.isLinkUp(); });
    // With no link at all the cause may lie outside the sensors, such as Bluetooth being off, so
    // the session counts against none of them.
    if (!anyLinked)
        return;
    // A sensor taken out of the session's group since the build (a stale one the rider
    // removed) stays forgotten: counting this session for it would bring its count and its
    // entry back. The group of a session the rider left for another one still holds its
    // sensors, and they are counted as ever.
    const QMap<QString, SensorConfigurationGroup> groups = sensor::loadSensorConfigurationGroups();
    const auto sessionGroup = groups.constFind(m_sessionGroupName);
    const auto leftTheGroup = [&](const QString& address) {
        // A group that has since been deleted or renamed gives no evidence that the sensor was
        // removed, so its sensors are still counted.
        if (sessionGroup == groups.constEnd())
            return false;
        const sensor::SensorConfigurations& sensors = sessionGroup->sensors();
        return std::none_of(sensors.cbegin(), sensors.cend(), [&](const SensorConfiguration& configuration) {
            return configuration.bleAddress().compare(address, Qt::CaseInsensitive) == 0;
        });
    };
    QSettings store;
    for (const ConnectStep& step : std::as_const(m_connectSteps)) {
        if (step.address.isEmpty() || !step.isLinkUp || leftTheGroup(step.address))
            continue;
        if (step.isLinkUp()) {
            // Spares a write to the settings when the count is already zero.
            if (SensorHealthSettings::failedSessions(store, step.address) != 0)
                SensorHealthSettings::setFailedSessions(store, step.address, 0);
            continue;
        }
        // A session that ended before this sensor's turn was over says nothing about it:
        // a rebuild soon after the last one would otherwise count every sensor still
        // waiting in the sequence, and make a working one look stale.
        if (step.turn < 0 || step.turn >= m_currentStep)
            continue;
        // The count is of sessions in a row: a sensor at 2 goes to 3 here, while one session with
        // its link up at the end sets it back to 0.
        const int failed = SensorHealthSettings::failedSessions(store, step.address) + 1;
        SensorHealthSettings::setFailedSessions(store, step.address, failed);
        qCInfo(lcRide).noquote() << "BleLiveSensorHub:" << step.name << "at" << step.address
                                 << "did not connect in a session where other sensors did --" << failed
                                 << "session(s) in a row";
    }
}

std::vector<StaleBleSensor> BleLiveSensorHub::staleBleSensors()
{
    const SensorConfigurationGroup group = sensor::loadSelectedSensorConfigurationGroup();
    // A null name means no group is selected.
    if (group.name().isNull())
        return {};
    const QSettings store;
    std::vector<StaleBleSensor> stale;
    for (const SensorConfiguration& configuration : group.sensors()) {
        const QString address = configuration.bleAddress();
        // Sensors without a Bluetooth address have no count to look up, and those the rider chose
        // not to be reminded of are left out whatever their count.
        if (address.isEmpty() || SensorHealthSettings::neverRemind(store, address))
            continue;
        const int failed = SensorHealthSettings::failedSessions(store, address);
        if (failed >= staleSessionThreshold) {
            stale.push_back({configuration.sensorType(), staleSensorKindName(configuration.sensorType()),
                             configuration.bleName(), address, failed});
        }
    }
    return stale;
}

// Changes the stored group, not the running session: an existing sensor object stays until the
// next reload. That reload's recordSessionOutcome finds the address gone from the group and leaves
// its count alone.
StaleSensorRemoval BleLiveSensorHub::removeStaleSensorFromConfiguration(AntSensorType kind)
{
    const SensorConfigurationGroup group = sensor::loadSelectedSensorConfigurationGroup();
    if (group.name().isNull() || !group.sensors().contains(kind))
        return StaleSensorRemoval::NothingRemoved;
    // Read before the entry is removed, as it is the key of the failure count that is cleared
    // below.
    const QString address = group.sensor(kind).bleAddress();

    sensor::SensorConfigurations sensors = group.sensors();
    sensors.remove(kind);
    // The group is built anew and its other values are copied one by one, so a value added to
    // SensorConfigurationGroup must be copied here too or the removal would lose it.
    SensorConfigurationGroup kept(group.name(), sensors, group.simulationSetting());
    kept.setFixedPower(group.fixedPower());
    kept.setTrainer(group.trainer());
    kept.setWheelCircumference(group.wheelCircumference());
    const bool written = sensor::addNamedSensorConfigurationGroup(kept);

    {
        // The count is cleared even if the group could not be written, so a sensor that is still
        // stored starts again from zero. The block closes the settings object before the result is
        // logged.
        QSettings store;
        SensorHealthSettings::clearFailedSessions(store, address);
    }
    qCInfo(lcConfig).noquote() << "Removed stale sensor from configuration group" << group.name() << ":"
                               << staleSensorKindName(kind) << "at" << address;
    return written ? StaleSensorRemoval::Removed : StaleSensorRemoval::RemovedNotSaved;
}

} // namespace velorin::ble

#include "moc_blelivesensorhub.cpp"
