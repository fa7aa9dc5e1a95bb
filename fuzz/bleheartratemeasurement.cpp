// Heart Rate Measurement notifications arrive from any strap in range.
#include "fuzz/blenotifications.h"
#include "sensors/ble/bleheartratesensor.h"
#include "sensors/ble/measurements.h"

using namespace velorin;

// Feeds one heart rate sensor a sequence of notifications and aborts when an emitted pulse or beat
// interval leaves its range. The parser is also called alone on each payload, before the sensor
// sees it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::feedNotifications<ble::BleHeartRateSensor>(
        data, size,
        [](ble::BleHeartRateSensor& sensor) {
            QObject::connect(&sensor, &ble::BleHeartRateSensor::heartRateUpdated,
                             [](int bpm) { fuzz::require(bpm >= 0 && bpm <= 0xffff); });
            // Intervals travel in 1/1024 s, so the largest, 65535, is about 63999 ms. Zero must
            // not be emitted.
            QObject::connect(&sensor, &ble::BleHeartRateSensor::rrIntervalUpdated,
                             [](int rrMs) { fuzz::require(rrMs > 0 && rrMs <= 64000); });
        },
        [](const QByteArray& payload) {
            // An interval takes two bytes, so five bytes can hold at most two.
            if (const auto measurement = ble::parseHeartRateMeasurement(payload))
                fuzz::require(measurement->rrIntervalsMs.size() <= payload.size() / 2);
        });
    return 0;
}
