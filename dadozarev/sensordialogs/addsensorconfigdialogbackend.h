#pragma once

#include "core/sensortables.h"
#include "sensors/antmessages.h"
#include "sensors/ble/blefactory.h"
#include "sensors/ble/bluetoothpermission.h"
#include "sensors/productinformation.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace velorin::ant {
class ContinuousScanningAntCentralDispatch;
}

namespace velorin::ble {
class BleDeviceDiscovery;
}

namespace velorin::services {
class FullUserProfile;
}

namespace velorin::dadozarev {

// The five rows of the dialog, in the order the page shows them. A role's sensor kind
// is the ANT+ device type stored for it.
enum class SensorRole : int { SmartTrainer = 0, PowerMeter = 1, Cadence = 2, Speed = 3, HeartRate = 4 };
inline constexpr int sensorRoleCount = 5;

// One device the rider can choose for a role, heard over ANT+ or found by the
// Bluetooth scan (or taken from the configuration being edited).
struct DeviceOption {
    // 0 ANT+, 1 Bluetooth LE, as a stored sensor's source.
    int source = 0;
    // ANT+ only.
    int deviceNumber = 0;
    // Bluetooth only: the address, or the device UUID in braces where the platform
    // hides addresses.
    QString bleAddress;
    // Bluetooth only: the advertised name as received, possibly empty.
    QString bleName;
    // Bluetooth only: 0 the standard service (a trainer's fitness machine service),
    // 1 FE-C over Bluetooth.
    int bleProtocol = 0;
    QString label;

    friend bool operator==(const DeviceOption&, const DeviceOption&) = default;
};

// The dialog that creates a sensor configuration, or edits the one named at
// construction: one device per role from what ANT+ and one Bluetooth scan hear while
// it is open, and how the ride gets the rider's power (fixed, from a power source, or
// virtual from wheel speed). Saving writes the configuration and selects it. Device
// lists only grow while the dialog is open; an entry keeps its place, only its label
// may still improve.
class AddSensorConfigDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString configurationName READ configurationName WRITE setConfigurationName NOTIFY
                   configurationNameChanged)
    Q_PROPERTY(bool saveButtonEnabled READ saveButtonEnabled NOTIFY saveButtonEnabledChanged)
    // Why the name cannot be saved under although it is not empty; empty otherwise.
    Q_PROPERTY(QString nameTakenText READ nameTakenText NOTIFY saveButtonEnabledChanged)
    Q_PROPERTY(bool antUsbStickVisible READ antUsbStickVisible CONSTANT)
    Q_PROPERTY(QString antUsbStickStatusText READ antUsbStickStatusText NOTIFY antStickChanged)
    // Whether the computer has a Bluetooth adapter to scan with, as the stick's status says it.
    Q_PROPERTY(QString bluetoothAdapterStatusText READ bluetoothAdapterStatusText CONSTANT)
    // What the rider is told while neither radio is there to find a sensor; empty otherwise.
    Q_PROPERTY(QString noRadioText READ noRadioText NOTIFY antStickChanged)
    Q_PROPERTY(QStringList smartTrainerOptions READ smartTrainerOptions NOTIFY combosChanged)
    Q_PROPERTY(QStringList powerMeterOptions READ powerMeterOptions NOTIFY combosChanged)
    Q_PROPERTY(QStringList cadenceOptions READ cadenceOptions NOTIFY combosChanged)
    Q_PROPERTY(QStringList speedOptions READ speedOptions NOTIFY combosChanged)
    Q_PROPERTY(QStringList heartRateOptions READ heartRateOptions NOTIFY combosChanged)
    Q_PROPERTY(int smartTrainerIndex READ smartTrainerIndex WRITE setSmartTrainerIndex NOTIFY combosChanged)
    Q_PROPERTY(int powerMeterIndex READ powerMeterIndex WRITE setPowerMeterIndex NOTIFY combosChanged)
    Q_PROPERTY(int cadenceIndex READ cadenceIndex WRITE setCadenceIndex NOTIFY combosChanged)
    Q_PROPERTY(int speedIndex READ speedIndex WRITE setSpeedIndex NOTIFY combosChanged)
    Q_PROPERTY(int heartRateIndex READ heartRateIndex WRITE setHeartRateIndex NOTIFY combosChanged)
    Q_PROPERTY(QString trainerSuggestionName READ trainerSuggestionName NOTIFY combosChanged)
    Q_PROPERTY(bool fixedPowerVisible READ fixedPowerVisible CONSTANT)
    Q_PROPERTY(QString simulationMode READ simulationMode WRITE setSimulationMode NOTIFY simulationChanged)
    Q_PROPERTY(bool directPowerEnabled READ directPowerEnabled NOTIFY simulationChanged)
    Q_PROPERTY(bool virtualPowerEnabled READ virtualPowerEnabled NOTIFY simulationChanged)
    Q_PROPERTY(QString virtualPowerTooltip READ virtualPowerTooltip NOTIFY simulationChanged)
    Q_PROPERTY(int fixedPower READ fixedPower WRITE setFixedPower NOTIFY fixedPowerChanged)
    Q_PROPERTY(QStringList virtualPowerOptions READ virtualPowerOptions CONSTANT)
    Q_PROPERTY(int virtualPowerIndex READ virtualPowerIndex WRITE setVirtualPowerIndex NOTIFY
                   virtualPowerIndexChanged)
    Q_PROPERTY(bool wheelOverride READ wheelOverride WRITE setWheelOverride NOTIFY wheelChanged)
    Q_PROPERTY(QStringList wheelCircumferenceOptions READ wheelCircumferenceOptions CONSTANT)
    Q_PROPERTY(int wheelCircumferenceIndex READ wheelCircumferenceIndex WRITE setWheelCircumferenceIndex NOTIFY
                   wheelChanged)
    Q_PROPERTY(int customWheelSize READ customWheelSize WRITE setCustomWheelSize NOTIFY wheelChanged)
    Q_PROPERTY(bool wheelControlsVisible READ wheelControlsVisible NOTIFY simulationChanged)
    Q_PROPERTY(bool wheelOverrideEnabled READ wheelOverrideEnabled NOTIFY simulationChanged)

public:
    // How long the one Bluetooth scan of a dialog runs.
    static constexpr int bleScanMs = 15000;
    static constexpr int defaultFixedPower = 100;
    static constexpr int defaultCustomWheelSize = 2096;
    // Stored for virtual power when neither the custom size nor a table row applies.
    static constexpr int fallbackWheelCircumference = 2096;

    // The dispatch (may be null) and the profile are not owned and outlive the dialog;
    // the profile is read again whenever fixed power matters. An empty edit name
    // creates a configuration.
    AddSensorConfigDialogBackend(ant::ContinuousScanningAntCentralDispatch* dispatch,
                                 const services::FullUserProfile& profile, const QString& editName,
                                 QObject* parent = nullptr, ble::BleFactory& factory = ble::BleFactory::platform(),
                                 ble::BluetoothPermission& permission = ble::BluetoothPermission::platform());

    // -1 for a device type no row takes (a combined speed-and-cadence sensor among them).
    static int roleForSensorType(ant::AntSensorType sensorType);
    static ant::AntSensorType sensorTypeForRole(SensorRole role);
    // The Bluetooth services a scan looks for, in the order a device is offered to
    // the rows.
    static QList<QBluetoothUuid> bleServiceFilter();

    // A role's devices in list order; entry k of its dropdown is option k - 1.
    const QList<DeviceOption>& options(SensorRole role) const;

    QString configurationName() const { return m_configurationName; }
    bool saveButtonEnabled() const;
    QString nameTakenText() const;
    bool antUsbStickVisible() const { return true; }
    QString antUsbStickStatusText() const;
    QString bluetoothAdapterStatusText() const;
    QString noRadioText() const;
    QStringList smartTrainerOptions() const { return optionTexts(SensorRole::SmartTrainer); }
    QStringList powerMeterOptions() const { return optionTexts(SensorRole::PowerMeter); }
    QStringList cadenceOptions() const { return optionTexts(SensorRole::Cadence); }
    QStringList speedOptions() const { return optionTexts(SensorRole::Speed); }
    QStringList heartRateOptions() const { return optionTexts(SensorRole::HeartRate); }
    int smartTrainerIndex() const { return selection(SensorRole::SmartTrainer); }
    int powerMeterIndex() const { return selection(SensorRole::PowerMeter); }
    int cadenceIndex() const { return selection(SensorRole::Cadence); }
    int speedIndex() const { return selection(SensorRole::Speed); }
    int heartRateIndex() const { return selection(SensorRole::HeartRate); }
    QString trainerSuggestionName() const;
    bool fixedPowerVisible() const { return fixedPowerAllowed(); }
    QString simulationMode() const;
    bool directPowerEnabled() const;
    bool virtualPowerEnabled() const;
    QString virtualPowerTooltip() const;
    int fixedPower() const { return m_fixedPower; }
    QStringList virtualPowerOptions() const;
    int virtualPowerIndex() const { return m_virtualPowerIndex; }
    bool wheelOverride() const { return m_wheelOverride; }
    QStringList wheelCircumferenceOptions() const;
    int wheelCircumferenceIndex() const { return m_wheelCircumferenceIndex; }
    int customWheelSize() const { return m_customWheelSize; }
    bool wheelControlsVisible() const { return m_simulationMode == virtualPowerMode; }
    bool wheelOverrideEnabled() const { return m_simulationMode == virtualPowerMode; }

    Q_INVOKABLE void useSuggestedTrainer();
    Q_INVOKABLE void saveConfiguration();
    Q_INVOKABLE void cancelDialog();

public slots:
    void setConfigurationName(const QString& name);
    void setSmartTrainerIndex(int index);
    void setPowerMeterIndex(int index);
    void setCadenceIndex(int index);
    void setSpeedIndex(int index);
    void setHeartRateIndex(int index);
    void setSimulationMode(const QString& mode);
    void setFixedPower(int watts);
    void setVirtualPowerIndex(int index);
    void setWheelOverride(bool override);
    void setWheelCircumferenceIndex(int index);
    void setCustomWheelSize(int millimetres);

signals:
    void configurationNameChanged();
    void saveButtonEnabledChanged();
    void antStickChanged();
    void combosChanged();
    void simulationChanged();
    void fixedPowerChanged();
    void virtualPowerIndexChanged();
    void wheelChanged();
    void shouldClose();
    void noAntStickWarningRequested();
    // A save kept the configuration only until the program ends: the store's file took none.
    void configurationSaveFailed();

private:
    static constexpr int fixedPowerMode = 0;
    static constexpr int directPowerMode = 1;
    static constexpr int virtualPowerMode = 2;

    bool fixedPowerAllowed() const;
    // The groups are the computer's, not the account's: a fixed-power group this rider may
    // not ride may be another account's, and is neither shown nor replaced here.
    bool nameHeldByAHiddenGroup() const;
    QStringList optionTexts(SensorRole role) const;
    int selection(SensorRole role) const { return m_selections.at(std::size_t(role)); }
    void setSelection(SensorRole role, int index);
    // The chosen option of the role, or null for none or a selection out of range.
    const DeviceOption* chosenOption(SensorRole role) const;
    static QString bleLabel(SensorRole role, const DeviceOption& option);
    void appendOption(SensorRole role, const DeviceOption& option);
    bool antStickPresent() const;
    // A role without a device says "Searching…" only while a device can still come: an ANT+
    // stick listens, or the Bluetooth scan runs on an adapter. Otherwise its first entry is
    // the choice of none.
    void updateSearchTexts();
    void updateSimulationMode();
    // The smart-trainer dropdown entry of the device chosen as power meter, or 0.
    int suggestedTrainerIndex() const;
    void loadConfiguration();
    void loadAntSensor(SensorRole role, const QString& vendorName, int deviceNumber, int manufacturerId);

    void onSensorFound(int deviceNumber, ant::AntSensorType sensorType);
    void onProductInformationReceived(const ant::ChannelId& channelId,
                                      const ant::ProductInformation& productInformation);
    void onAntAdapterPresentChanged();
    void checkNoAntStickWarning();
    void onBleDeviceDiscovered(const QBluetoothDeviceInfo& device);
    void offerBleDevice(const QString& id, const QBluetoothDeviceInfo& device);

    ant::ContinuousScanningAntCentralDispatch* m_dispatch;
    const services::FullUserProfile& m_profile;
    const QString m_editName;
    ble::BleDeviceDiscovery* m_discovery = nullptr;

    std::array<QList<DeviceOption>, sensorRoleCount> m_options;
    std::array<QString, sensorRoleCount> m_firstOptionTexts;
    std::array<int, sensorRoleCount> m_selections{};
    QMap<int, ant::ProductInformation> m_productInformation;
    QMap<ant::AntSensorType, QList<int>> m_heardDeviceNumbers;
    QSet<QString> m_handledBleIds;
    bool m_noAntStickWarningGiven = false;
    bool m_bluetoothAdapterPresent = false;
    bool m_bleScanEnded = false;

    QString m_configurationName;
    int m_simulationMode = fixedPowerMode;
    int m_fixedPower = defaultFixedPower;
    int m_virtualPowerIndex = 0;
    bool m_wheelOverride = false;
    int m_wheelCircumferenceIndex = 0;
    int m_customWheelSize = defaultCustomWheelSize;
};

} // namespace velorin::dadozarev
