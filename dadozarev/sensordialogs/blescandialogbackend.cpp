/*
 * Drives a Bluetooth LE test dialog: it scans, lists what it hears, connects to the picked device
 * and turns its live readings into display texts. At most one test sensor exists at a time, and
 * createTestSensor and destroyTestSensors keep it so. A specific mode makes its sensor as soon as
 * the mode is set; the mode for every fitness sensor waits for connectToCurrent, which reads the
 * type from the advertised services. Sensor signals flow through wireConnection and setMetric into
 * members that the signals emitted here tell the view to read again. Link state goes through
 * setConnectedState, which also governs the connect button, the trainer panel and the blanking of
 * old readings.
 */
#include "dadozarev/sensordialogs/blescandialogbackend.h"

#include "core/logging.h"
#include "sensors/ble/blecyclingpowersensor.h"
#include "sensors/ble/blecyclingspeedcadencesensor.h"
#include "sensors/ble/bledevicediscovery.h"
#include "sensors/ble/blefitnessmachinesensor.h"
#include "sensors/ble/bleheartratesensor.h"
#include "sensors/ble/bletext.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/sensorconfiguration.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QSysInfo>
#include <QVariantMap>

#include <type_traits>

namespace velorin::dadozarev {

namespace {

// Shown for a reading that has not arrived, so that it cannot be mistaken for a measured 0.
const QString noValue = QStringLiteral("\u2014");

} // namespace

BleScanDialogBackend::BleScanDialogBackend(QObject* parent, ble::BleFactory& factory,
                                           ble::BluetoothPermission& permission, sensor::SensorLogger& frameLog,
                                           const util::time::Clock& clock)
    : QObject(parent)
    , m_factory(factory)
    , m_frameLog(frameLog)
    , m_clock(clock)
    , m_discovery(new ble::BleDeviceDiscovery(this, factory, permission))
    , m_bpm(noValue)
    , m_power(noValue)
    , m_cadence(noValue)
    , m_speed(noValue)
    , m_wheelRpm(noValue)
    , m_distance(noValue)
    , m_elapsed(noValue)
{
    // Assigned directly rather than through setStatusText, so the initial text is neither logged
    // nor signalled.
    m_statusText = tr("Idle.");

    // Kept for the destructor, which puts these rules in force again. The filter applies to the
    // whole program, so the Bluetooth logging switched on next would otherwise go on after the
    // dialog has closed.
    m_savedLoggingRules = qEnvironmentVariable("QT_LOGGING_RULES");
    QLoggingCategory::setFilterRules(bluetoothLoggingRules());
    logEnvironment();

    connect(m_discovery, &ble::BleDeviceDiscovery::deviceDiscovered, this, &BleScanDialogBackend::onDeviceDiscovered);
    connect(m_discovery, &ble::BleDeviceDiscovery::scanFinished, this, &BleScanDialogBackend::onScanFinished);
    connect(m_discovery, &ble::BleDeviceDiscovery::scanError, this, &BleScanDialogBackend::onScanError);

    // Starts without a test sensor, as this mode makes one only on connecting. The filter set next
    // is taken from m_mode, so the initial value of m_mode has to agree with the mode passed here.
    recreateSensorForMode(FitnessSensors);
    applyServiceFilter();
}

BleScanDialogBackend::~BleScanDialogBackend()
{
    qCDebug(lcGui) << "=== BLE test dialog closed ===";
    // The variable separates its rules with semicolons, the filter with line feeds.
    QLoggingCategory::setFilterRules(QString(m_savedLoggingRules).replace(QLatin1Char(';'), QLatin1Char('\n')));
    // The logging rules are already back at this point, so what the teardown logs follows them.
    // Dropping the sensor here ends the test link with the dialog and cuts its signals before the
    // members they write to are gone.
    destroyTestSensors();
}

QString BleScanDialogBackend::bluetoothLoggingRules()
{
    QStringList rules{QStringLiteral("qt.bluetooth=true"), QStringLiteral("qt.bluetooth.windows=true"),
                      QStringLiteral("qt.bluetooth.winrt=true")};
#if defined(Q_OS_LINUX)
    // The stack of this platform logs under its own category.
    rules.append(QStringLiteral("qt.bluetooth.bluez=true"));
#endif
    // The filter takes one rule per line, hence the line feeds.
    return rules.join(QLatin1Char('\n'));
}

void BleScanDialogBackend::logEnvironment() const
{
    qCDebug(lcGui) << "=== BLE test dialog opened ===";
    qCDebug(lcGui).noquote() << "OS:" << QSysInfo::prettyProductName() << "kernel" << QSysInfo::kernelVersion();
    const QList<QBluetoothHostInfo> adapters = m_discovery->localAdapters();
    qCDebug(lcGui) << "BT adapters present:" << adapters.size();
    // The host mode is asked for the first adapter only, and first() needs a list that is not
    // empty.
    if (!adapters.isEmpty()) {
        qCDebug(lcGui).noquote() << "Adapter host mode:"
                                 << ble::text::enumName(m_discovery->adapterHostMode(adapters.first().address()));
    }
}

QList<QBluetoothUuid> BleScanDialogBackend::serviceFilter(int mode)
{
    namespace uuids = ble::uuids;
    // One service for each specific mode, all four for the mode that takes every fitness sensor. A
    // device advertising only heart rate is thus looked for in that mode and in the heart rate
    // mode, but not in the power mode.
    switch (mode) {
    case FitnessSensors:
        return {uuids::heartRateService, uuids::cyclingPowerService, uuids::cyclingSpeedCadenceService,
                uuids::fitnessMachineService};
    case HeartRate:
        return {uuids::heartRateService};
    case Power:
        return {uuids::cyclingPowerService};
    case SpeedCadence:
        return {uuids::cyclingSpeedCadenceService};
    case FitnessMachine:
        return {uuids::fitnessMachineService};
    default:
        // An unknown mode gives the empty list, the same value applyServiceFilter passes when all
        // devices are to be shown.
        return {};
    }
}

int BleScanDialogBackend::inferSensorType(const QBluetoothDeviceInfo& device)
{
    // A trainer also advertises the power service: the trainer's own service wins.
    const QList<QBluetoothUuid> services = device.serviceUuids();
    if (services.contains(ble::uuids::fitnessMachineService))
        return FitnessMachine;
    // Power comes before speed and cadence: a device advertising both is tested as a power meter,
    // which yields watts and cadence but no wheel revolutions.
    if (services.contains(ble::uuids::cyclingPowerService))
        return Power;
    if (services.contains(ble::uuids::heartRateService))
        return HeartRate;
    if (services.contains(ble::uuids::cyclingSpeedCadenceService))
        return SpeedCadence;
    // No known service was advertised. connectToCurrent takes 0 as undetermined and asks the rider
    // to pick a type, so 0 must not become the value of a specific sensor type.
    return 0;
}

QString BleScanDialogBackend::deviceKey(const QBluetoothDeviceInfo& device)
{
    // The device UUID wins where there is one, because platforms that hide addresses identify a
    // device by it alone. The result serves both to list a device once and to compare it with the
    // stored bleAddress, so its form must stay that of the stored text.
    return device.deviceUuid().isNull() ? device.address().toString() : device.deviceUuid().toString();
}

QVariantList BleScanDialogBackend::modeOptions() const
{
    // The position of an entry is the mode itself: setMode stores the chosen index unchanged and
    // serviceFilter switches on it. Reordering these texts without the mode values would scan for
    // the wrong service.
    return {tr("Fitness Sensors"), tr("Heart Rate"), tr("Power"), tr("Speed & Cadence"), tr("Smart Trainer (FTMS)")};
}

QVariantList BleScanDialogBackend::devices() const
{
    QVariantList entries;
    entries.reserve(m_devices.size());
    // Entries keep the order of m_devices, since the index the view hands back is used directly to
    // look up the device there.
    for (const QBluetoothDeviceInfo& device : m_devices) {
        const QString name = device.name().isEmpty() ? tr("(unnamed)") : device.name();
        const QString address = device.address().toString();
        QVariantMap entry;
        // A device without an address shows its name alone, or the placeholder for an unnamed one,
        // instead of a meaningless null address.
        entry.insert(QStringLiteral("displayText"),
                     device.address().isNull() ? name : QStringLiteral("%1  \u2014  %2").arg(name, address));
        entry.insert(QStringLiteral("address"), address);
        entries.append(entry);
    }
    return entries;
}

void BleScanDialogBackend::setMode(int modeIndex)
{
    if (modeIndex == m_mode)
        return;
    m_mode = modeIndex;
    emit currentModeChanged();
    // Changing the mode drops the current test sensor, and any link it holds, even if the new mode
    // makes no sensor yet. The filter is updated afterwards, but no scan is started here, unlike
    // in setShowAll.
    recreateSensorForMode(m_mode);
    applyServiceFilter();
}

void BleScanDialogBackend::setShowAll(bool show)
{
    if (show == m_showAll)
        return;
    m_showAll = show;
    applyServiceFilter();
    emit showAllChanged();
    // The listed devices were found under the previous filter, so a fresh scan replaces them.
    // While a scan is running, none is started on top of it.
    if (m_scanButtonEnabled && !m_discovery->isScanning())
        startScan();
}

void BleScanDialogBackend::setCurrentDeviceIndex(int index)
{
    if (index == m_currentDeviceIndex)
        return;
    m_currentDeviceIndex = index;
    // A selection alone does not allow connecting while a test link is up; it has to be ended
    // first. An index of -1 means that nothing is selected. The upper bound is checked in
    // connectToCurrent.
    m_connectButtonEnabled = index >= 0 && !m_connected;
    emit currentDeviceIndexChanged();
    emit uiStateChanged();
}

void BleScanDialogBackend::applyServiceFilter()
{
    m_discovery->setServiceFilter(m_showAll ? QList<QBluetoothUuid>() : serviceFilter(m_mode));
}

void BleScanDialogBackend::startScan()
{
    // The list and the keys that guard it against duplicates must be emptied together; with keys
    // left over, devices heard before would never be listed again.
    m_devices.clear();
    m_deviceRows.clear();
    m_currentDeviceIndex = -1;
    emit devicesChanged();
    emit currentDeviceIndexChanged();
    setStatusText(tr("Scanning…"));
    // Stays off until onScanFinished or onScanError turns it on again, one of which has to follow
    // each scan.
    m_scanButtonEnabled = false;
    // The selection went with the list: nothing is there to test until the rider picks again.
    m_connectButtonEnabled = false;
    emit uiStateChanged();
    m_discovery->startScan(scanMs);
}

void BleScanDialogBackend::onDeviceDiscovered(const QBluetoothDeviceInfo& device)
{
    // A device is listed once per scan, as its first report describes it.
    const QString key = deviceKey(device);
    if (m_deviceRows.contains(key))
        return;
    // The row is the size before appending, so the first device gets 0 and the third gets 2.
    // Inserting the key and appending the device belong together.
    m_deviceRows.insert(key, int(m_devices.size()));
    m_devices.append(device);
    emit devicesChanged();
}

void BleScanDialogBackend::onScanFinished()
{
    setStatusText(tr("Scan finished — %n device(s).", nullptr, int(m_devices.size())));
    m_scanButtonEnabled = true;
    emit uiStateChanged();
}

void BleScanDialogBackend::onScanError(const QString& message)
{
    // Devices found before the error stay listed and can still be connected to.
    setStatusText(tr("Scan error: %1").arg(message));
    m_scanButtonEnabled = true;
    emit uiStateChanged();
}

void BleScanDialogBackend::recreateSensorForMode(int mode)
{
    // Relies on the specific modes being consecutive values from HeartRate to FitnessMachine; a
    // new sensor mode has to lie within this range to get its sensor here.
    if (mode >= HeartRate && mode <= FitnessMachine) {
        createTestSensor(mode);
        return;
    }
    // The mode that takes every fitness sensor makes its sensor when the device is known.
    destroyTestSensors();
    setConnectedState(false);
    m_ftmsVisible = false;
    emit ftmsStateChanged();
}

// Gives each kind of sensor the same handling of connection, loss and error. The lambdas hold the
// bare sensor pointer, which is sound because destroyTestSensors cuts these connections before the
// sensor is deleted.
template <typename Sensor>
void BleScanDialogBackend::wireConnection(Sensor* sensor, const QString& connectedText)
{
    connect(sensor, &Sensor::connected, this, [this, sensor, connectedText] {
        // The check is made at compile time, so the other sensor classes need no takesCommands().
        if constexpr (std::is_same_v<Sensor, ble::BleFitnessMachineSensor>) {
            // Its live values come all the same; the panel's commands would have nowhere to go.
            setStatusText(sensor->takesCommands() ? connectedText
                                                  : tr("Connected — this trainer has no FTMS Control Point, so it "
                                                       "takes no target power, grade or stop."));
        } else {
            setStatusText(connectedText);
        }
        setConnectedState(true);
    });
    connect(sensor, &Sensor::disconnected, this, [this] {
        setStatusText(tr("Disconnected."));
        setConnectedState(false);
    });
    connect(sensor, &Sensor::error, this, [this](const QString& message) {
        // An error counts as not connected, which blanks the readings and lets the rider connect
        // again. m_testLinkWanted is left as it is, here and on a lost connection.
        setStatusText(tr("Sensor error: %1").arg(message));
        setConnectedState(false);
    });
}

void BleScanDialogBackend::createTestSensor(int type)
{
    // The order matters: once the old sensor is gone, setConnectedState finds no trainer and
    // leaves the panel alone, so the visibility set next comes from the new type only. The signal
    // after it also reports the panel flags that destroyTestSensors clears without signalling.
    destroyTestSensors();
    setConnectedState(false);
    m_ftmsVisible = type == FitnessMachine;
    emit ftmsStateChanged();

    const auto number = [](auto value) { return QString::number(value); };
    switch (type) {
    case HeartRate:
        m_heartRateSensor = new ble::BleHeartRateSensor(this, m_factory, m_frameLog, m_clock);
        connect(m_heartRateSensor, &ble::BleHeartRateSensor::heartRateUpdated, this,
                [this, number](int bpm) { setMetric(m_bpm, number(bpm)); });
        wireConnection(m_heartRateSensor, tr("Connected — waiting for HR notifications…"));
        break;
    case Power:
        m_powerSensor = new ble::BleCyclingPowerSensor(this, m_factory, m_frameLog, m_clock);
        connect(m_powerSensor, &ble::BleCyclingPowerSensor::powerWattsUpdated, this,
                [this, number](int watts) { setMetric(m_power, number(watts)); });
        connect(m_powerSensor, &ble::BleCyclingPowerSensor::cadenceRpmUpdated, this,
                [this, number](int rpm) { setMetric(m_cadence, number(rpm)); });
        wireConnection(m_powerSensor, tr("Connected — waiting for power notifications…"));
        break;
    // Cadence goes into the same text that a power meter or trainer fills. They can share it
    // because only one test sensor exists at a time.
    case SpeedCadence:
        m_speedCadenceSensor = new ble::BleCyclingSpeedCadenceSensor(this, m_factory, m_frameLog, m_clock);
        connect(m_speedCadenceSensor, &ble::BleCyclingSpeedCadenceSensor::cadenceRpmUpdated, this,
                [this, number](int rpm) { setMetric(m_cadence, number(rpm)); });
        connect(m_speedCadenceSensor, &ble::BleCyclingSpeedCadenceSensor::wheelRpmUpdated, this,
                [this, number](int rpm) { setMetric(m_wheelRpm, number(rpm)); });
        wireConnection(m_speedCadenceSensor, tr("Connected — waiting for CSC notifications…"));
        break;
    case FitnessMachine: {
        auto* trainer = new ble::BleFitnessMachineSensor(this, m_factory, m_frameLog, m_clock);
        m_fitnessMachineSensor = trainer;
        connect(trainer, &ble::BleFitnessMachineSensor::instantaneousPowerUpdated, this,
                [this, number](int watts) { setMetric(m_power, number(watts)); });
        connect(trainer, &ble::BleFitnessMachineSensor::cadenceRpmUpdated, this,
                [this, number](int rpm) { setMetric(m_cadence, number(rpm)); });
        connect(trainer, &ble::BleFitnessMachineSensor::speedKmhUpdated, this,
                // Written as the trainer reports it, the same in every language.
                [this](double kmh) { setMetric(m_speed, QString::number(kmh, 'f', 1)); });
        connect(trainer, &ble::BleFitnessMachineSensor::heartRateBpmUpdated, this,
                [this, number](int bpm) { setMetric(m_bpm, number(bpm)); });
        connect(trainer, &ble::BleFitnessMachineSensor::totalDistanceMetresUpdated, this,
                [this, number](unsigned metres) { setMetric(m_distance, number(metres)); });
        connect(trainer, &ble::BleFitnessMachineSensor::elapsedTimeUpdated, this,
                [this, number](int seconds) { setMetric(m_elapsed, number(seconds)); });
        wireConnection(trainer, tr("Connected — subscribing to FTMS characteristics…"));
        // Subscribed once the trainer has confirmed it; a trainer without a Control Point
        // keeps saying what it cannot take.
        connect(trainer, &ble::BleFitnessMachineSensor::subscribed, this, [this, trainer] {
            if (trainer->takesCommands())
                setStatusText(tr("Connected — subscribed to FTMS characteristics."));
        });
        connect(trainer, &ble::BleFitnessMachineSensor::subscriptionFailed, this, [this] {
            setStatusText(tr("Connected — but the trainer refused the subscription to its FTMS characteristics, so "
                             "its values may not arrive."));
        });
        connect(trainer, &ble::BleFitnessMachineSensor::controlGranted, this, [this] {
            // The only place that sets the flag. A denial, any change of the link state and the
            // dropping of the trainer clear it, so every new link has to ask again.
            m_controlGranted = true;
            setStatusText(tr("Trainer control granted — ERG / SIM commands will now take effect."));
        });
        connect(trainer, &ble::BleFitnessMachineSensor::controlDenied, this, [this](const QString& reason) {
            m_controlGranted = false;
            setStatusText(tr("Trainer control denied: %1").arg(reason));
        });
        break;
    }
    default:
        break;
    }
}

void BleScanDialogBackend::destroyTestSensors()
{
    // Takes the member pointer by reference in order to null it, which is what the other methods
    // test before using a sensor. Deletion is deferred because the call may come from a handler of
    // one of the sensor's own signals.
    const auto destroy = [this](auto*& sensor) {
        if (!sensor)
            return;
        // Whatever the sensor still says on its way out is no news of the next one.
        sensor->disconnect(this);
        sensor->disconnectFromDevice();
        sensor->deleteLater();
        sensor = nullptr;
    };
    destroy(m_heartRateSensor);
    destroy(m_powerSensor);
    destroy(m_speedCadenceSensor);
    destroy(m_fitnessMachineSensor);
    m_testLinkWanted = false;
    // The trainer panel's state was that of the trainer just dropped.
    m_ftmsEnabled = false;
    m_controlGranted = false;
}

void BleScanDialogBackend::setConnectedState(bool connected)
{
    m_connected = connected;
    // Needs a selection as well: if a new scan has emptied the list while the link was up, the
    // index is -1 and the button stays off after the link ends.
    m_connectButtonEnabled = !connected && m_currentDeviceIndex >= 0;
    // Only a trainer has a panel to update. createTestSensor calls this before the new sensor
    // exists, so this part is skipped there.
    if (m_fitnessMachineSensor) {
        // A new link must be granted control again.
        m_ftmsVisible = true;
        // A trainer without a Control Point takes none of the panel's commands.
        m_ftmsEnabled = connected && m_fitnessMachineSensor->takesCommands();
        m_controlGranted = false;
        emit ftmsStateChanged();
    }
    // Readings are blanked when there is no link, so old values do not pass for live ones. A
    // connection that comes up leaves them alone.
    if (!connected)
        resetMetrics();
    emit uiStateChanged();
}

void BleScanDialogBackend::resetMetrics()
{
    for (QString* metric : {&m_bpm, &m_power, &m_cadence, &m_speed, &m_wheelRpm, &m_distance, &m_elapsed})
        *metric = noValue;
    emit metricsChanged();
}

void BleScanDialogBackend::setMetric(QString& metric, const QString& text)
{
    // The reference must be to one of this object's metric members, as the view learns of the
    // change through the one signal they all share.
    metric = text;
    emit metricsChanged();
}

void BleScanDialogBackend::setStatusText(const QString& text)
{
    // Repeating the current text is neither logged nor signalled.
    if (text == m_statusText)
        return;
    m_statusText = text;
    qCDebug(lcGui).noquote() << "BLE-test:" << text;
    emit statusTextChanged();
}

bool BleScanDialogBackend::isInActiveConfiguration(const QString& key) const
{
    if (key.isEmpty())
        return false;
    // Loaded at each connection attempt rather than kept, so the answer does not rest on what was
    // selected when the dialog opened.
    const sensor::SensorConfigurationGroup group = sensor::loadSelectedSensorConfigurationGroup();
    for (const sensor::SensorConfiguration& configured : group.sensors()) {
        // Case is ignored because the same address or UUID may be stored in upper case and
        // reported in lower case. Only Bluetooth sensors carry an address to compare.
        if (configured.isValid() && configured.isBluetooth()
            && configured.bleAddress().compare(key, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void BleScanDialogBackend::connectToCurrent()
{
    if (m_currentDeviceIndex < 0 || m_currentDeviceIndex >= m_devices.size())
        return;
    // A copy, so the device stays valid even if a handler of the signals emitted below starts a
    // scan and clears the list.
    const QBluetoothDeviceInfo device = m_devices.at(m_currentDeviceIndex);

    // Bluetooth LE lets a device keep one connection: the ride's sensors hold it.
    if (isInActiveConfiguration(deviceKey(device))) {
        const QString name = device.name().isEmpty() ? tr("This device") : device.name();
        setStatusText(tr("“%1” is already connected through your active Sensor Configuration, and Bluetooth LE "
                         "allows only one connection per device. To test it here, switch to a configuration "
                         "without it in Settings → Sensors, then reopen this dialog.")
                          .arg(name));
        return;
    }

    // With a specific mode the advertised services are not consulted, so a device that
    // inferSensorType cannot place can still be tested. Its sensor already exists from setMode and
    // is reused.
    int type = m_mode;
    if (m_mode == FitnessSensors) {
        type = inferSensorType(device);
        if (type == 0) {
            setStatusText(tr("Cannot determine sensor type for selected device. Pick a specific Type instead."));
            return;
        }
        createTestSensor(type);
    }

    setStatusText(tr("Connecting to %1…").arg(device.name()));
    // Must come after createTestSensor, which turns the button on again for the selected device,
    // and before the connection is started, so that an error reported at once can still enable it.
    m_connectButtonEnabled = false;

    const auto connectWith = [this, &device](auto* sensor) {
        if (!sensor)
            return;
        sensor->connectToDevice(device);
        // The sensor keeps trying until the test is ended, whatever it reports meanwhile.
        m_testLinkWanted = true;
    };
    switch (type) {
    case HeartRate:
        connectWith(m_heartRateSensor);
        break;
    case Power:
        connectWith(m_powerSensor);
        break;
    case SpeedCadence:
        connectWith(m_speedCadenceSensor);
        break;
    case FitnessMachine:
        connectWith(m_fitnessMachineSensor);
        break;
    default:
        break;
    }
    emit uiStateChanged();
}

void BleScanDialogBackend::disconnectFromCurrent()
{
    // The sensor is kept, unlike in destroyTestSensors, so a specific mode can connect again with
    // the same object. At most one of the four pointers is set.
    if (m_heartRateSensor)
        m_heartRateSensor->disconnectFromDevice();
    if (m_powerSensor)
        m_powerSensor->disconnectFromDevice();
    if (m_speedCadenceSensor)
        m_speedCadenceSensor->disconnectFromDevice();
    if (m_fitnessMachineSensor)
        m_fitnessMachineSensor->disconnectFromDevice();
    m_testLinkWanted = false;
    // An asked-for disconnect is not signalled by the sensors.
    setStatusText(tr("Disconnected."));
    // Has to be called here, since no signal will bring the state back; without it the button
    // would stay off and the last readings would remain on display.
    setConnectedState(false);
}

void BleScanDialogBackend::saveToConfiguration()
{
    qCDebug(lcGui) << "BleScanDialog: user requested Save to Sensor Configuration -- closing with chain into "
                      "AddSensorConfig";
    emit saveToConfigurationRequested();
}

void BleScanDialogBackend::cancelDialog()
{
    emit shouldClose();
}

void BleScanDialogBackend::requestControl()
{
    // Returns without a result: the answer arrives through controlGranted or controlDenied, and
    // until a grant setTargetPower and setGrade send nothing.
    if (m_fitnessMachineSensor)
        m_fitnessMachineSensor->requestControl();
}

void BleScanDialogBackend::setTargetPower(int watts)
{
    if (!m_fitnessMachineSensor)
        return;
    // Without the grant the command is not sent, and the status text tells the rider what to do
    // first.
    if (!m_controlGranted) {
        setStatusText(tr("Press “Request Control” first — the trainer must grant control before ERG target power "
                         "takes effect."));
        return;
    }
    m_fitnessMachineSensor->setTargetPower(watts);
}

void BleScanDialogBackend::setGrade(double percent)
{
    if (!m_fitnessMachineSensor)
        return;
    if (!m_controlGranted) {
        setStatusText(tr("Press “Request Control” first — the trainer must grant control before SIM grade takes "
                         "effect."));
        return;
    }
    m_fitnessMachineSensor->setSimulationParameters(percent);
}

void BleScanDialogBackend::stopTrainer()
{
    // Stopping is passed on without the check for granted control that power and grade go through.
    if (m_fitnessMachineSensor)
        m_fitnessMachineSensor->stop();
}

} // namespace velorin::dadozarev

#include "moc_blescandialogbackend.cpp"
