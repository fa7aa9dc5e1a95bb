// CSC Measurement notifications arrive from any speed or cadence sensor in range.
#include "fuzz/blenotifications.h"
#include "sensors/ble/blecyclingspeedcadencesensor.h"
#include "sensors/ble/measurements.h"

using namespace velorin;

// Replays the input as notifications to one sensor that lives through the whole run, with handlers
// that abort on a negative rpm. Every payload, empty ones included, goes to the bare parser first,
// and a non-empty one then goes to the sensor.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::feedNotifications<ble::BleCyclingSpeedCadenceSensor>(
        data, size,
        [](ble::BleCyclingSpeedCadenceSensor& sensor) {
            QObject::connect(&sensor, &ble::BleCyclingSpeedCadenceSensor::cadenceRpmUpdated,
                             [](int rpm) { fuzz::require(rpm >= 0); });
            QObject::connect(&sensor, &ble::BleCyclingSpeedCadenceSensor::wheelRpmUpdated,
                             [](int rpm) { fuzz::require(rpm >= 0); });
        },
        [](const QByteArray& payload) {
            // A payload the parser refuses passes; crank revolutions, when present, must fit 16
            // bits.
            if (const auto measurement = ble::parseCscMeasurement(payload))
                fuzz::require(!measurement->crank || measurement->crank->revolutions <= 0xffff);
        });
    return 0;
}
