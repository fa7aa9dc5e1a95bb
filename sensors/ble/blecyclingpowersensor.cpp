/*
 * Turns each cycling power notification into signals: power first, then pedal balance if present,
 * then a cadence worked out from the crank data. The cadence needs state kept from one
 * notification to the next, which resetState clears.
 */
#include "sensors/ble/blecyclingpowersensor.h"

#include "core/logging.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/ble/measurements.h"

namespace velorin::ble {

BleCyclingPowerSensor::BleCyclingPowerSensor(QObject* parent, BleFactory& factory, sensor::SensorLogger& frameLog,
                                             const util::time::Clock& clock)
    : BleSensorBase(uuids::cyclingPowerService, uuids::cyclingPowerMeasurement, parent, factory, frameLog, clock)
{
}

QString BleCyclingPowerSensor::profileTag() const
{
    return QStringLiteral("Power");
}

void BleCyclingPowerSensor::resetState()
{
    m_cadence.reset();
}

void BleCyclingPowerSensor::parseMeasurement(const QByteArray& payload)
{
    const std::optional<CyclingPowerMeasurement> measurement = parseCyclingPowerMeasurement(payload);
    // An unreadable payload emits nothing and leaves the cadence state untouched.
    if (!measurement)
        return;
    emit powerWattsUpdated(measurement->powerWatts);
    if (measurement->pedalBalanceLeftPercent)
        emit pedalBalanceUpdated(*measurement->pedalBalanceLeftPercent);
    if (!measurement->crank)
        return;

    // The time of arrival goes in with the sample, so an unchanged crank can be noticed.
    const CrankCadence::Update update = m_cadence.add(*measurement->crank, clock().steadyNow());
    if (update.cadence)
        emit cadenceRpmUpdated(*update.cadence);
    // Checked only when a notification with crank data arrives; no timer runs here.
    if (update.coasting) {
        qCInfo(lcBle).noquote() << logPrefix() << "crank unchanged for" << CrankCadence::coastingMs
                                << "ms -> cadence 0 (coasting)";
        emit cadenceRpmUpdated(0);
    }
}

} // namespace velorin::ble

#include "moc_blecyclingpowersensor.cpp"
