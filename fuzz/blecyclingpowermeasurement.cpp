// Cycling Power Measurement notifications arrive from any power meter in range.
#include "fuzz/blenotifications.h"
#include "sensors/ble/blecyclingpowersensor.h"
#include "sensors/ble/measurements.h"

using namespace velorin;

// Drives one power sensor through the input's notifications while its signal handlers check the
// range of each emitted value. The parser's own result is checked before the same payload reaches
// the sensor, so a parser failure stops the run first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::feedNotifications<ble::BleCyclingPowerSensor>(
        data, size,
        [](ble::BleCyclingPowerSensor& sensor) {
            QObject::connect(&sensor, &ble::BleCyclingPowerSensor::powerWattsUpdated,
                             [](int watts) { fuzz::require(watts >= -32768 && watts <= 32767); });
            QObject::connect(&sensor, &ble::BleCyclingPowerSensor::cadenceRpmUpdated,
                             [](int rpm) { fuzz::require(rpm >= 0); });
            QObject::connect(&sensor, &ble::BleCyclingPowerSensor::pedalBalanceUpdated,
                             [](int leftPercent) { fuzz::require(leftPercent >= 0 && leftPercent <= 100); });
        },
        [](const QByteArray& payload) {
            const auto measurement = ble::parseCyclingPowerMeasurement(payload);
            // Length alone decides acceptance: three bytes must give no measurement, four must
            // give one, even if the flags announce fields that are cut off.
            fuzz::require(measurement.has_value() == (payload.size() >= 4));
        });
    return 0;
}
