#pragma once

#include "sensors/ble/blesensorbase.h"
#include "sensors/ble/measurements.h"

#include <optional>

namespace velorin::ble {

// A speed sensor, a cadence sensor or both in one: wheel and crank revolutions per
// minute. A cadence sensor sends nothing while the crank stands still, so the
// cadence falls to 0 on a timer three seconds after the last computed cadence.
class BleCyclingSpeedCadenceSensor : public BleSensorBase {
    Q_OBJECT

public:
    static constexpr std::int64_t coastingMs = 3000;

    explicit BleCyclingSpeedCadenceSensor(QObject* parent = nullptr, BleFactory& factory = BleFactory::platform(),
                                          sensor::SensorLogger& frameLog = sensor::SensorLogger::instance(),
                                          const util::time::Clock& clock = util::time::currentClock());

    void parseMeasurement(const QByteArray& payload) override;
    QString profileTag() const override;

signals:
    void cadenceRpmUpdated(int rpm);
    void wheelRpmUpdated(int rpm);

protected:
    void resetState() override;

private:
    void onCoasting();

    std::optional<RevolutionSample> m_previousWheel;
    std::optional<RevolutionSample> m_previousCrank;
    util::time::Timer* m_coastTimer;
};

} // namespace velorin::ble
