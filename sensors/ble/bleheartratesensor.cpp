/*
 * Names the heart-rate service and characteristic to the shared sensor base and turns each decoded
 * payload into signals.
 */
#include "sensors/ble/bleheartratesensor.h"

#include "sensors/ble/gattuuids.h"
#include "sensors/ble/measurements.h"

namespace velorin::ble {

BleHeartRateSensor::BleHeartRateSensor(QObject* parent, BleFactory& factory, sensor::SensorLogger& frameLog,
                                       const util::time::Clock& clock)
    : BleSensorBase(uuids::heartRateService, uuids::heartRateMeasurement, parent, factory, frameLog, clock)
{
}

QString BleHeartRateSensor::profileTag() const
{
    return QStringLiteral("HR");
}

void BleHeartRateSensor::parseMeasurement(const QByteArray& payload)
{
    const std::optional<HeartRateMeasurement> measurement = parseHeartRateMeasurement(payload);
    // A payload the parser rejects emits nothing, not even a zero.
    if (!measurement)
        return;
    emit heartRateUpdated(measurement->heartRate);
    // The intervals follow the heart rate in the order the parser lists them; with none, no
    // interval signal is sent.
    for (const int rrMs : measurement->rrIntervalsMs)
        emit rrIntervalUpdated(rrMs);
}

} // namespace velorin::ble

#include "moc_bleheartratesensor.cpp"
