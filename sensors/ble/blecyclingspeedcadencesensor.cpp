/*
 * Computes wheel and crank rpm from the difference between two successive samples of cumulative
 * counters. parseMeasurement keeps the latest sample of each kind, so the first one after a reset
 * is only a baseline and emits nothing. Crank movement also starts a single-shot timer that
 * reports cadence 0 when it runs out.
 */
#include "sensors/ble/blecyclingspeedcadencesensor.h"

#include "core/logging.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/rollingcounter.h"

#include <utility>

namespace velorin::ble {

BleCyclingSpeedCadenceSensor::BleCyclingSpeedCadenceSensor(QObject* parent, BleFactory& factory,
                                                           sensor::SensorLogger& frameLog,
                                                           const util::time::Clock& clock)
    : BleSensorBase(uuids::cyclingSpeedCadenceService, uuids::cscMeasurement, parent, factory, frameLog, clock)
    , m_coastTimer(clock.createTimer(this))
{
    m_coastTimer->setSingleShot(true);
    m_coastTimer->setInterval(util::time::fromMilliseconds(coastingMs));
    connect(m_coastTimer, &util::time::Timer::timeout, this, &BleCyclingSpeedCadenceSensor::onCoasting);
}

QString BleCyclingSpeedCadenceSensor::profileTag() const
{
    return QStringLiteral("CSC");
}

void BleCyclingSpeedCadenceSensor::resetState()
{
    m_previousWheel.reset();
    m_previousCrank.reset();
    // A timer left running would still emit a cadence of 0 after the reset.
    m_coastTimer->stop();
}

void BleCyclingSpeedCadenceSensor::parseMeasurement(const QByteArray& payload)
{
    const std::optional<CscMeasurement> measurement = parseCscMeasurement(payload);
    if (!measurement)
        return;

    // A standing wheel or crank whose event time moved gives 0 rpm; one whose event
    // time stood still gives nothing.
    if (measurement->wheel) {
        // The new sample is stored whatever comes of the calculation, so the next step is measured
        // from the newest sample.
        const std::optional<RevolutionSample> previous = std::exchange(m_previousWheel, measurement->wheel);
        if (previous) {
            const std::uint32_t revolutionStep =
                sensor::rollingDifference(measurement->wheel->revolutions, previous->revolutions);
            const std::uint16_t timeStep =
                sensor::rollingDifference(measurement->wheel->eventTime, previous->eventTime);
            if (const std::optional<int> rpm = revolutionsPerMinute(revolutionStep, timeStep))
                emit wheelRpmUpdated(*rpm);
        }
    }

    if (!measurement->crank)
        return;
    const std::optional<RevolutionSample> previous = std::exchange(m_previousCrank, measurement->crank);
    if (!previous)
        return;
    // The crank counter wraps at 16 bits but is held in the same wider field as the wheel's, so
    // the type is forced here. From 65535 to 1 the step is 2; in 32 bits it would be 4294901762.
    const std::uint16_t revolutionStep =
        sensor::rollingDifference<std::uint16_t>(measurement->crank->revolutions, previous->revolutions);
    const std::uint16_t timeStep = sensor::rollingDifference(measurement->crank->eventTime, previous->eventTime);
    if (const std::optional<int> rpm = revolutionsPerMinute(revolutionStep, timeStep))
        emit cadenceRpmUpdated(*rpm);
    // Only a crank that moved starts the wait. Samples repeating the same count do not extend it,
    // so a sensor that keeps sending while the crank stands still also gets its 0.
    if (revolutionStep != 0)
        m_coastTimer->start();
}

void BleCyclingSpeedCadenceSensor::onCoasting()
{
    qCDebug(lcBle).noquote() << logPrefix() << "no crank revolution for" << coastingMs
                             << "ms -> cadence 0 (coasting)";
    emit cadenceRpmUpdated(0);
}

} // namespace velorin::ble

#include "moc_blecyclingspeedcadencesensor.cpp"
