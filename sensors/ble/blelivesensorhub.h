#pragma once

#include "core/clock.h"
#include "sensors/ble/blefactory.h"
#include "sensors/ble/bluetoothpermission.h"
#include "sensors/isensorhub.h"
#include "sensors/readingbounds.h"
#include "sensors/sensorconfiguration.h"
#include "sensors/sensorlogger.h"

#include <QBluetoothDeviceInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace velorin::ble {

class BleCyclingPowerSensor;
class BleCyclingSpeedCadenceSensor;
class BleDeviceDiscovery;
class BleFitnessMachineSensor;
class BleHeartRateSensor;
class BleSensorBase;
class BleTacxFecSensor;

// One sensor the hub connects, as the sequence, the rescue scans and the stale count
// see it. The functions read the hub's sensor at call time and answer false once it
// is gone.
struct ConnectStep {
    // Short tag for log lines: "HR", "Power", "CSC", "Speed", "Tacx FE-C trainer", "FTMS trainer".
    QString name;
    // The stored address text, unchanged.
    QString address;
    std::function<bool()> isLinkUp;
    // Offers a freshly discovered device; true when the sensor started connecting with it.
    std::function<bool(const QBluetoothDeviceInfo&)> tryRescue;
    // Empty for the trainers, which are never given up on.
    std::function<bool()> isNotResponding;
    // Linked to a device without the sensor's service: found, so nothing to look for.
    std::function<bool()> lacksService;
    // Index of this sensor's turn in the connect sequence, -1 until its turn came.
    int turn = -1;

    // Without a link, not linked to a device that lacks its service and not given up on:
    // what a rescue scan looks for.
    bool isMissing() const;
};

// A configured Bluetooth sensor that keeps failing to connect while others connect.
struct StaleBleSensor {
    ant::AntSensorType kind{};
    QString kindName;
    QString bleName;
    QString bleAddress;
    int failedSessions = 0;
};

// What a removal of a stale sensor did.
enum class StaleSensorRemoval {
    NothingRemoved,   // no selected group, or no sensor of that kind in it
    Removed,
    RemovedNotSaved,  // removed until the program ends: the store's file took nothing of it
};

// The group's Bluetooth configuration of that kind, or an empty, invalid one.
sensor::SensorConfiguration bleConfiguration(const sensor::SensorConfigurationGroup& group, ant::AntSensorType kind);
// The device to connect to from what was stored: a UUID text (platforms that hide
// addresses) or a Bluetooth address.
QBluetoothDeviceInfo deviceInfoFromStored(const QString& address, const QString& name);
// The advertised name, or the friendly fallback the hub gave the sensor.
QString sensorDisplayName(const BleSensorBase* sensor);
// "Power meter", "Smart trainer", ... translated; "Sensor" for an unknown kind.
QString staleSensorKindName(ant::AntSensorType kind);

// The Bluetooth sensors of the selected configuration group as one stream of readings
// on the sensor-hub signals, beside the ANT+ hub. The sensors connect one at a time,
// trainer first; sensors still missing afterwards are looked for by rescue scans; at
// every rebuild the sensors that did not connect while others did are counted, so that
// a sensor the rider no longer uses can be offered for removal.
class BleLiveSensorHub : public sensor::ISensorHub {
    Q_OBJECT

public:
    static constexpr std::int64_t stepCapMs = 13000;
    static constexpr std::int64_t firstRescueDelayMs = 30000;
    static constexpr std::int64_t busyRecheckMs = 5000;
    static constexpr int rescueScanMs = 12000;
    static constexpr std::int64_t rescueIntervalMs = 30000;
    static constexpr std::int64_t slowRescueIntervalMs = 120000;
    // Scans in a row without finding a missing sensor before the cycle slows down.
    static constexpr int fruitlessScansBeforeSlowing = 10;
    static constexpr int staleSessionThreshold = 10;

    // Connects at once to the selected group's sensors.
    explicit BleLiveSensorHub(QObject* parent = nullptr, BleFactory& factory = BleFactory::platform(),
                              BluetoothPermission& permission = BluetoothPermission::platform(),
                              sensor::SensorLogger& frameLog = sensor::SensorLogger::instance(),
                              const util::time::Clock& clock = util::time::currentClock());
    ~BleLiveSensorHub() override;

    // Ends the session of the current sensors and builds them anew from the selected
    // group. Called when the rider's sensor profile changes, never during a ride.
    void reloadSensors();

    // Display names of the sensors that have their not-responding verdict.
    QStringList notRespondingSensorNames() const;
    // The power meter's name when it has shown a trainer-control service, else empty.
    QString powerDeviceTrainerName() const;

    BleHeartRateSensor* heartRateSensor() const { return m_heartRateSensor; }
    BleCyclingPowerSensor* powerMeter() const { return m_powerMeter; }
    BleCyclingSpeedCadenceSensor* speedCadenceSensor() const { return m_speedCadenceSensor; }
    // A speed sensor of its own beside a cadence sensor on another device.
    BleCyclingSpeedCadenceSensor* speedSensor() const { return m_speedSensor; }
    BleFitnessMachineSensor* fitnessMachineSensor() const { return m_ftmsTrainer; }
    BleTacxFecSensor* tacxFecSensor() const { return m_tacxTrainer; }

    // The sensors of the current build, in build order: heart rate, power meter,
    // speed/cadence, speed, trainer.
    const QList<ConnectStep>& connectSteps() const { return m_connectSteps; }
    // The connect step in progress; -1 before the first, the number of steps after the last.
    int currentStep() const { return m_currentStep; }
    int rescueTries() const { return m_rescueTries; }

    // Stale sensors of the selected group, in ascending order of kind.
    static std::vector<StaleBleSensor> staleBleSensors();
    // Removes the kind's configuration from the selected group and forgets its health
    // values; nothing when there is no group or no such configuration.
    static StaleSensorRemoval removeStaleSensorFromConfiguration(ant::AntSensorType kind);

signals:
    void sensorNotResponding(const QString& sensorName);
    void powerDeviceIsTrainer(const QString& deviceName);

private:
    using ConnectAction = std::function<void()>;

    void buildConnectionsFromConfig();
    void tearDownConnections();
    void recordSessionOutcome();

    template <typename Sensor>
    ConnectAction wireSensor(Sensor* BleLiveSensorHub::*member, const sensor::SensorConfiguration& configuration,
                             const QString& stepName, const char* connectText);
    template <typename Sensor>
    void armStepSettle(Sensor* sensor);
    void attachFallbackName(BleSensorBase* sensor, const QString& name);
    ConnectAction wireHeartRate(const sensor::SensorConfiguration& configuration);
    ConnectAction wirePowerMeter(const sensor::SensorConfiguration& configuration);
    ConnectAction wireSpeedCadence(BleCyclingSpeedCadenceSensor* BleLiveSensorHub::*member,
                                   const sensor::SensorConfiguration& configuration, const QString& stepName,
                                   const char* connectText);
    template <typename Trainer>
    void relayTrainer(Trainer* trainer);

    void startConnectStep(int index);
    void onConnectStepSettled(int index);
    void onConnectStepCapExpired();
    void onRescueTimer();
    void onRescueDeviceDiscovered(const QBluetoothDeviceInfo& device);
    void onRescueScanFinished();
    void onRescueScanError(const QString& message);
    bool anySensorConnecting() const;
    bool anyStepMissing() const;

    BleFactory& m_factory;
    BluetoothPermission& m_permission;
    sensor::SensorLogger& m_frameLog;
    const util::time::Clock& m_clock;

    QList<ConnectStep> m_connectSteps;
    BleDeviceDiscovery* m_rescueDiscovery = nullptr;
    util::time::Timer* m_rescueTimer;
    bool m_rescueScanRunning = false;
    int m_rescueTries = 0;
    QList<ConnectAction> m_connectActions;
    int m_currentStep = -1;
    util::time::Timer* m_stepCapTimer;
    BleHeartRateSensor* m_heartRateSensor = nullptr;
    BleCyclingPowerSensor* m_powerMeter = nullptr;
    BleCyclingSpeedCadenceSensor* m_speedCadenceSensor = nullptr;
    BleCyclingSpeedCadenceSensor* m_speedSensor = nullptr;
    BleFitnessMachineSensor* m_ftmsTrainer = nullptr;
    BleTacxFecSensor* m_tacxTrainer = nullptr;
    // The configuration group the current sensors were built from.
    QString m_sessionGroupName;
    sensor::ReadingGate m_readingGate;
    bool m_hasHeartRateSensor = false;
    bool m_powerFromTrainer = false;
};

} // namespace velorin::ble
