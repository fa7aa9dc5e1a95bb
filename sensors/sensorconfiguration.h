#pragma once

#include "core/sensortables.h"
#include "sensors/productinformation.h"

#include <QMap>
#include <QString>

#include <cstdint>

namespace velorin::sensor {

enum class SensorSource : std::int32_t { Ant = 0, Ble = 1 };
enum class BleTrainerProtocol : std::int32_t { Ftms = 0, TacxFec = 1 };
// How a ride obtains its power.
enum class SimulationSetting : std::int32_t { FixedPower = 0, DirectPower = 1, VirtualPower = 2 };

// One sensor the rider configured for a role, reached over ANT+ by its device number
// or over Bluetooth LE by its address.
class SensorConfiguration {
public:
    // No sensor: never valid.
    SensorConfiguration();
    SensorConfiguration(ant::AntSensorType sensorType, std::int32_t deviceNumber,
                        const ant::ProductInformation& productInformation);
    // The maker is guessed from the advertised name; Bluetooth carries no model number.
    SensorConfiguration(ant::AntSensorType sensorType, const QString& bleAddress, const QString& bleName,
                        std::int32_t bleProtocol = std::int32_t(BleTrainerProtocol::Ftms));

    std::int32_t source() const { return m_source; }
    ant::AntSensorType sensorType() const { return m_sensorType; }
    std::int32_t deviceNumber() const { return m_deviceNumber; }
    const ant::ProductInformation& productInformation() const { return m_productInformation; }
    QString manufacturerName() const { return m_productInformation.manufacturerName(); }
    const QString& bleAddress() const { return m_bleAddress; }
    const QString& bleName() const { return m_bleName; }
    std::int32_t bleProtocol() const { return m_bleProtocol; }

    bool isBluetooth() const { return m_source == std::int32_t(SensorSource::Ble); }
    // Something its users can connect to: a role, and an address or device number.
    bool isValid() const;

    friend bool operator==(const SensorConfiguration&, const SensorConfiguration&) = default;

private:
    std::int32_t m_source = std::int32_t(SensorSource::Ant);
    ant::AntSensorType m_sensorType{};
    std::int32_t m_deviceNumber = 0;
    ant::ProductInformation m_productInformation;
    QString m_bleAddress;
    QString m_bleName;
    std::int32_t m_bleProtocol = 0;
};

using SensorConfigurations = QMap<ant::AntSensorType, SensorConfiguration>;

// A named set of sensors, one per role, with the way the ride obtains power. A null
// name stands for no group.
class SensorConfigurationGroup {
public:
    SensorConfigurationGroup() = default;
    SensorConfigurationGroup(const QString& name, const SensorConfigurations& sensors,
                             std::int32_t simulationSetting);

    const QString& name() const { return m_name; }
    const SensorConfigurations& sensors() const { return m_sensors; }
    std::int32_t simulationSetting() const { return m_simulationSetting; }
    std::int32_t fixedPower() const { return m_fixedPower; }
    std::int32_t trainer() const { return m_trainer; }
    std::int32_t wheelCircumference() const { return m_wheelCircumference; }
    void setFixedPower(std::int32_t watts) { m_fixedPower = watts; }
    void setTrainer(std::int32_t trainer) { m_trainer = trainer; }
    void setWheelCircumference(std::int32_t millimetres) { m_wheelCircumference = millimetres; }

    // The configuration of that role, or the empty one.
    SensorConfiguration sensor(ant::AntSensorType sensorType) const;
    // Whether the role is held by the sensor of that device number; asked for every reading,
    // so it builds no configuration on the way.
    bool holdsDevice(ant::AntSensorType sensorType, std::int32_t deviceNumber) const;
    // A combined speed-and-cadence sensor counts as a cadence source.
    bool hasCadenceSensor() const;
    // The trainer's maker and model for the saved activity; none without a trainer.
    ant::ProductInformation trainerProductInformation() const;

    friend bool operator==(const SensorConfigurationGroup&, const SensorConfigurationGroup&) = default;

private:
    QString m_name;
    SensorConfigurations m_sensors;
    std::int32_t m_simulationSetting = std::int32_t(SimulationSetting::DirectPower);
    std::int32_t m_fixedPower = 0;
    std::int32_t m_trainer = 0;
    std::int32_t m_wheelCircumference = 0;
};

// The stored groups live in the application's settings store under
// "Sensor_Configuration". Every call opens its own handle; nothing is cached.
// Callers that cannot ride with a fixed power pass fixedPowerPermitted false: such
// groups are then left out, and a selection naming one reads as no selection.
QMap<QString, SensorConfigurationGroup> loadSensorConfigurationGroups(bool fixedPowerPermitted = true);
SensorConfigurationGroup loadSelectedSensorConfigurationGroup(bool fixedPowerPermitted = true);
// Writes the group under its name, over a stored one of that name. A group without a
// name is refused with a warning. The writes and the removal answer whether what they did
// reached the store's file: when it did not, it holds until the program ends and goes to the
// file with the next write that can reach it, and the caller tells the rider.
bool addNamedSensorConfigurationGroup(const SensorConfigurationGroup& group);
bool saveSelectedConfigurationGroup(const QString& name);
bool removeSensorConfigurationGroup(const QString& name);

// The ANT+ manufacturer a Bluetooth device name suggests, 0 when none.
std::int32_t manufacturerIdFromBleName(const QString& bleName);

// The settings child-group name of a group name and back. The store takes "/" and "\"
// as group separators, so both are escaped, and "%" with them to keep it reversible.
QString sensorGroupKey(const QString& name);
QString sensorGroupName(const QString& key);

} // namespace velorin::sensor
