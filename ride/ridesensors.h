#pragma once

#include "core/clock.h"
#include "core/sensortables.h"
#include "sensors/sensorconfiguration.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace velorin::sensor {
class ISensorHub;
}

namespace velorin::ble {
class BleFitnessMachineSensor;
class BleLiveSensorHub;
class BleTacxFecSensor;
} // namespace velorin::ble

namespace velorin::ride {

// The five values one ride consumes, taken from the raw readings of the ANT+ and the
// Bluetooth streams. Only the device configured for a reading's kind counts; cadence and
// power each follow one source device at a time; a fixed or a wheel-speed power stands
// in for a power meter when the group asks for it; a sensor that falls silent is
// reported with zeroes so the ride sees the rider stop, and its power and cadence as lost,
// so the recording shows a gap rather than those zeroes.
class Sensors : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t fixedPowerIntervalMs = 250;
    static constexpr std::int64_t lostSensorCheckIntervalMs = 1000;
    static constexpr std::int64_t lostAfterMs = 10000;
    // A source silent for more whole seconds than this gives way to another kind.
    static constexpr std::int64_t sourceSilentSeconds = 9;
    static constexpr int fixedPowerStep = 5;

    Sensors(sensor::ISensorHub* antHub, ble::BleLiveSensorHub* bleHub, sensor::SensorConfigurationGroup group,
            QObject* parent = nullptr, const util::time::Clock& clock = util::time::currentClock());

    // The Bluetooth trainers of the hub, null without a hub or such a trainer.
    ble::BleFitnessMachineSensor* bleFitnessMachineSensor() const;
    ble::BleTacxFecSensor* bleTacxFecSensor() const;

    int fixedPower() const { return m_fixedPower; }
    ant::AntSensorType cadenceSource() const { return m_cadenceSource; }
    ant::AntSensorType powerSource() const { return m_powerSource; }

signals:
    void heartRateBpmMeasured(int heartRate);
    void powerWattsMeasured(int power);
    void cadenceRpmMeasured(int cadence);
    void pedalBalanceMeasured(int leftPercent);
    void rrIntervalMeasured(int rrMs);
    // Follow the zeroes of a sensor that fell silent, once a second until it is back.
    void powerLost();
    void cadenceLost();

public slots:
    void initialize();
    void increaseFixedPower();
    void decreaseFixedPower();
    void onHeartRateReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int heartRateBpm);
    void onPowerReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int powerWatts);
    void onCadenceReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int cadenceRpm);
    void onPedalBalanceReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int leftPercent);
    void onRrIntervalReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int rrMs);
    void onWheelSpeedReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int wheelSpeedRpm);
    void sendPowerUpdate();
    void checkForLostSensors();

private:
    using Stamps = std::map<ant::AntSensorType, util::time::DurationType>;

    void connectHub(sensor::ISensorHub* hub);
    void logConfiguration() const;
    bool isFromConfiguredSensor(int deviceNumber, ant::AntSensorType sensorType) const;
    bool isFixedPower() const;
    bool isVirtualPower() const;
    void stepFixedPower(int step);
    // Clears the source when another kind reports while it has been silent too long.
    void releaseSilentSource(ant::AntSensorType& source, const Stamps& stamps, ant::AntSensorType reporter,
                             const char* quantity);
    void resetValuesOfLostKind(ant::AntSensorType kind);

    const util::time::Clock& m_clock;
    sensor::SensorConfigurationGroup m_group;
    Stamps m_lastSeen;
    std::set<ant::AntSensorType> m_lostKinds;
    util::time::Timer* m_fixedPowerTimer = nullptr;
    util::time::Timer* m_lostSensorTimer = nullptr;
    std::function<double(double, double)> m_powerCurve;
    int m_fixedPower = 0;
    ant::AntSensorType m_cadenceSource{};
    ant::AntSensorType m_powerSource{};
    Stamps m_cadenceSourceLastSeen;
    Stamps m_powerSourceLastSeen;
    bool m_fixedPowerStarted = false;
    QPointer<ble::BleLiveSensorHub> m_bleHub;
};

} // namespace velorin::ride
