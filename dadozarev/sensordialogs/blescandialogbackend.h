#pragma once

#include "core/clock.h"
#include "sensors/ble/blefactory.h"
#include "sensors/ble/bluetoothpermission.h"
#include "sensors/sensorlogger.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velorin::ble {
class BleCyclingPowerSensor;
class BleCyclingSpeedCadenceSensor;
class BleDeviceDiscovery;
class BleFitnessMachineSensor;
class BleHeartRateSensor;
} // namespace velorin::ble

namespace velorin::dadozarev {

// The Bluetooth sensor diagnostic: scans for fitness devices, opens a test connection
// to the chosen one with a sensor client of its kind, shows the values it reports and,
// for a fitness machine trainer, asks for control and sends a target power, a grade or
// a stop. Nothing is stored. While it is open the Bluetooth stack logs in detail.
class BleScanDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(int currentMode READ currentMode WRITE setMode NOTIFY currentModeChanged)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY showAllChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(bool scanButtonEnabled READ scanButtonEnabled NOTIFY uiStateChanged)
    Q_PROPERTY(bool connectButtonEnabled READ connectButtonEnabled NOTIFY uiStateChanged)
    Q_PROPERTY(bool disconnectButtonEnabled READ disconnectButtonEnabled NOTIFY uiStateChanged)
    Q_PROPERTY(QVariantList devices READ devices NOTIFY devicesChanged)
    Q_PROPERTY(int currentDeviceIndex READ currentDeviceIndex WRITE setCurrentDeviceIndex NOTIFY
                   currentDeviceIndexChanged)
    Q_PROPERTY(QString bpmValue READ bpmValue NOTIFY metricsChanged)
    Q_PROPERTY(QString powerValue READ powerValue NOTIFY metricsChanged)
    Q_PROPERTY(QString cadenceValue READ cadenceValue NOTIFY metricsChanged)
    Q_PROPERTY(QString speedValue READ speedValue NOTIFY metricsChanged)
    Q_PROPERTY(QString wheelRpmValue READ wheelRpmValue NOTIFY metricsChanged)
    Q_PROPERTY(QString distanceValue READ distanceValue NOTIFY metricsChanged)
    Q_PROPERTY(QString elapsedValue READ elapsedValue NOTIFY metricsChanged)
    Q_PROPERTY(bool ftmsControlVisible READ ftmsControlVisible NOTIFY ftmsStateChanged)
    Q_PROPERTY(bool ftmsControlEnabled READ ftmsControlEnabled NOTIFY ftmsStateChanged)

public:
    // The kind of sensor to look for and test; 1 to 4 are also the test sensor's type.
    enum Mode { FitnessSensors = 0, HeartRate = 1, Power = 2, SpeedCadence = 3, FitnessMachine = 4 };
    Q_ENUM(Mode)

    static constexpr int scanMs = 15000;

    // The sensors' frame log and clock are the program's unless a test hands in its own.
    explicit BleScanDialogBackend(QObject* parent = nullptr, ble::BleFactory& factory = ble::BleFactory::platform(),
                                  ble::BluetoothPermission& permission = ble::BluetoothPermission::platform(),
                                  sensor::SensorLogger& frameLog = sensor::SensorLogger::instance(),
                                  const util::time::Clock& clock = util::time::currentClock());
    ~BleScanDialogBackend() override;

    // The logging rules in force while the dialog is open.
    static QString bluetoothLoggingRules();
    // The services a mode looks for; every device passes an empty list.
    static QList<QBluetoothUuid> serviceFilter(int mode);
    // The test sensor type for a device in the mode that takes every fitness sensor:
    // by its advertised services, 0 when none is known.
    static int inferSensorType(const QBluetoothDeviceInfo& device);
    // The address text, or the device UUID in braces where the platform hides addresses.
    static QString deviceKey(const QBluetoothDeviceInfo& device);

    QVariantList modeOptions() const;
    int currentMode() const { return m_mode; }
    bool showAll() const { return m_showAll; }
    QString statusText() const { return m_statusText; }
    bool scanButtonEnabled() const { return m_scanButtonEnabled; }
    bool connectButtonEnabled() const { return m_connectButtonEnabled; }
    // While a test link is wanted: connecting, connected, or trying again after a loss or an
    // error, as the sensor does until the test is ended.
    bool disconnectButtonEnabled() const { return m_testLinkWanted; }
    QVariantList devices() const;
    int currentDeviceIndex() const { return m_currentDeviceIndex; }
    QString bpmValue() const { return m_bpm; }
    QString powerValue() const { return m_power; }
    QString cadenceValue() const { return m_cadence; }
    QString speedValue() const { return m_speed; }
    QString wheelRpmValue() const { return m_wheelRpm; }
    QString distanceValue() const { return m_distance; }
    QString elapsedValue() const { return m_elapsed; }
    bool ftmsControlVisible() const { return m_ftmsVisible; }
    bool ftmsControlEnabled() const { return m_ftmsEnabled; }

    Q_INVOKABLE void startScan();
    Q_INVOKABLE void connectToCurrent();
    Q_INVOKABLE void disconnectFromCurrent();
    Q_INVOKABLE void saveToConfiguration();
    Q_INVOKABLE void cancelDialog();
    Q_INVOKABLE void requestControl();
    Q_INVOKABLE void setTargetPower(int watts);
    Q_INVOKABLE void setGrade(double percent);
    Q_INVOKABLE void stopTrainer();

public slots:
    void setMode(int modeIndex);
    void setShowAll(bool show);
    void setCurrentDeviceIndex(int index);

signals:
    void currentModeChanged();
    void showAllChanged();
    void statusTextChanged();
    void uiStateChanged();
    void devicesChanged();
    void currentDeviceIndexChanged();
    void metricsChanged();
    void ftmsStateChanged();
    void shouldClose();
    void saveToConfigurationRequested();

private:
    void logEnvironment() const;
    void applyServiceFilter();
    void recreateSensorForMode(int mode);
    void createTestSensor(int type);
    void destroyTestSensors();
    void setConnectedState(bool connected);
    void resetMetrics();
    void setMetric(QString& metric, const QString& text);
    void setStatusText(const QString& text);
    bool isInActiveConfiguration(const QString& key) const;
    template <typename Sensor>
    void wireConnection(Sensor* sensor, const QString& connectedText);

    void onDeviceDiscovered(const QBluetoothDeviceInfo& device);
    void onScanFinished();
    void onScanError(const QString& message);

    ble::BleFactory& m_factory;
    sensor::SensorLogger& m_frameLog;
    const util::time::Clock& m_clock;
    ble::BleDeviceDiscovery* m_discovery;
    ble::BleHeartRateSensor* m_heartRateSensor = nullptr;
    ble::BleCyclingPowerSensor* m_powerSensor = nullptr;
    ble::BleCyclingSpeedCadenceSensor* m_speedCadenceSensor = nullptr;
    ble::BleFitnessMachineSensor* m_fitnessMachineSensor = nullptr;

    int m_mode = FitnessSensors;
    bool m_showAll = false;
    QString m_statusText;
    bool m_scanButtonEnabled = true;
    bool m_connectButtonEnabled = false;
    bool m_connected = false;
    bool m_testLinkWanted = false;
    bool m_ftmsVisible = false;
    bool m_ftmsEnabled = false;
    bool m_controlGranted = false;
    QList<QBluetoothDeviceInfo> m_devices;
    QHash<QString, int> m_deviceRows;
    int m_currentDeviceIndex = -1;
    QString m_bpm;
    QString m_power;
    QString m_cadence;
    QString m_speed;
    QString m_wheelRpm;
    QString m_distance;
    QString m_elapsed;
    QString m_savedLoggingRules;
};

} // namespace velorin::dadozarev
