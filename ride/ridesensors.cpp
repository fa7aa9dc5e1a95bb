/*
 * Merges the readings of up to two sensor hubs into single streams of power, cadence, heart rate
 * and related values for the ride. A reading must come from a configured device and, wheel speed
 * aside, lie within a plausible range; power and cadence must then also win against other kinds of
 * sensor that report the same quantity. Time stamps taken on the way serve two purposes: handing a
 * quantity over from a silent source, and resetting values once a sensor is lost. The constructor
 * connects the hubs, but the timers run only after initialize().
 */
#include "ride/ridesensors.h"

#include "core/logging.h"
#include "model/virtualpower.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/isensorhub.h"

#include <QDebug>
#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace velorin::ride {

using ant::AntSensorType;

namespace {

// Marks a quantity that no sensor has claimed yet. This works only as long as no reporting kind
// has the enum's zero value.
constexpr AntSensorType noSource{};

// Readings are judged as unsigned numbers, so every negative value is out of range.
bool inRange(int value, unsigned low, unsigned high)
{
    // For example, -1 becomes 4294967295, above every upper bound used here. Both bounds are
    // inclusive, so a heart rate of 256 still passes.
    const auto unsignedValue = static_cast<std::uint32_t>(value);
    return unsignedValue >= low && unsignedValue <= high;
}

void logIllegal(const char* quantity, int value)
{
    qCDebug(lcRide).noquote() << QStringLiteral("Illegal %1 value [%2] received, ignoring..")
                                     .arg(QLatin1String(quantity))
                                     .arg(value);
}

} // namespace

// Either hub may be null. The fixed-power timer exists only in fixed-power mode and the power
// curve is set only in virtual-power mode, so code that uses them must check the mode first.
Sensors::Sensors(sensor::ISensorHub* antHub, ble::BleLiveSensorHub* bleHub, sensor::SensorConfigurationGroup group,
                 QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_clock(clock)
    , m_group(std::move(group))
    , m_bleHub(bleHub)
{
    connectHub(antHub);
    connectHub(bleHub);
    logConfiguration();
    if (isFixedPower()) {
        m_fixedPower = m_group.fixedPower();
        m_fixedPowerTimer = m_clock.createTimer(this, util::time::TimerPrecision::Precise);
        m_fixedPowerTimer->setInterval(util::time::fromMilliseconds(fixedPowerIntervalMs));
        connect(m_fixedPowerTimer, &util::time::Timer::timeout, this, &Sensors::sendPowerUpdate);
    }
    if (isVirtualPower())
        m_powerCurve = model::virtualPowerFunctionForTrainer(model::VirtualPowerTrainer(m_group.trainer()));
}

// Both hubs feed the same slots, and the slots cannot tell which hub a reading came from; kind and
// device number are all they go by.
void Sensors::connectHub(sensor::ISensorHub* hub)
{
    if (!hub)
        return;
    using sensor::ISensorHub;
    connect(hub, &ISensorHub::heartRateReceived, this, &Sensors::onHeartRateReceived);
    connect(hub, &ISensorHub::powerReceived, this, &Sensors::onPowerReceived);
    connect(hub, &ISensorHub::cadenceReceived, this, &Sensors::onCadenceReceived);
    connect(hub, &ISensorHub::pedalBalanceReceived, this, &Sensors::onPedalBalanceReceived);
    connect(hub, &ISensorHub::wheelSpeedReceived, this, &Sensors::onWheelSpeedReceived);
    connect(hub, &ISensorHub::rrIntervalReceived, this, &Sensors::onRrIntervalReceived);
}

void Sensors::logConfiguration() const
{
    qCDebug(lcRide) << "----- BEGIN Sensor configuration -----";
    for (const sensor::SensorConfiguration& configuration : m_group.sensors())
        qCDebug(lcRide) << "Using sensor with device number" << configuration.deviceNumber() << "as"
                        << ant::antSensorTypeName(configuration.sensorType());
    if (isVirtualPower())
        qCDebug(lcRide) << "Using Virtual Power, with power curve from"
                        << model::virtualPowerTrainerName(model::VirtualPowerTrainer(m_group.trainer()))
                        << "and wheel size" << m_group.wheelCircumference() << "mm";
    qCDebug(lcRide) << "----- END Sensor configuration -----";
}

// Null without a Bluetooth hub. The hub is asked anew on each call, so the answer can change
// during a ride.
ble::BleFitnessMachineSensor* Sensors::bleFitnessMachineSensor() const
{
    return m_bleHub ? m_bleHub->fitnessMachineSensor() : nullptr;
}

ble::BleTacxFecSensor* Sensors::bleTacxFecSensor() const
{
    return m_bleHub ? m_bleHub->tacxFecSensor() : nullptr;
}

bool Sensors::isFixedPower() const
{
    return m_group.simulationSetting() == std::int32_t(sensor::SimulationSetting::FixedPower);
}

bool Sensors::isVirtualPower() const
{
    return m_group.simulationSetting() == std::int32_t(sensor::SimulationSetting::VirtualPower);
}

// Kind and number must match together: a device that reports under a second kind is ignored there
// unless that pair is configured too.
bool Sensors::isFromConfiguredSensor(int deviceNumber, AntSensorType sensorType) const
{
    return m_group.holdsDevice(sensorType, deviceNumber);
}

// May be called again: the timers are simply restarted. In fixed-power mode the first values are
// queued, so they go out once control is back in the event loop, without waiting for a full
// interval. The started flag has to be set before that, because sendPowerUpdate does nothing
// without it.
void Sensors::initialize()
{
    if (isFixedPower()) {
        m_fixedPowerStarted = true;
        m_fixedPowerTimer->start();
        QMetaObject::invokeMethod(this, &Sensors::sendPowerUpdate, Qt::QueuedConnection);
    }
    // Created once, since a second timer or connection would run each check twice.
    if (!m_lostSensorTimer) {
        m_lostSensorTimer = m_clock.createTimer(this, util::time::TimerPrecision::Coarse);
        m_lostSensorTimer->setInterval(util::time::fromMilliseconds(lostSensorCheckIntervalMs));
        connect(m_lostSensorTimer, &util::time::Timer::timeout, this, &Sensors::checkForLostSensors);
    }
    m_lostSensorTimer->start();
}

void Sensors::increaseFixedPower()
{
    stepFixedPower(fixedPowerStep);
}

void Sensors::decreaseFixedPower()
{
    stepFixedPower(-fixedPowerStep);
}

// Before sending has started, the first step only starts it at the configured power, and later
// steps change the value. The result stops at zero: 5 W and a step of -10 give 0. The new values
// are sent at once instead of at the next timer tick.
void Sensors::stepFixedPower(int step)
{
    if (isFixedPower()) {
        if (m_fixedPowerStarted)
            m_fixedPower = std::max(0, m_fixedPower + step);
        m_fixedPowerStarted = true;
        sendPowerUpdate();
    }
    m_fixedPowerStarted = true;
}

// Cadence and heart rate are derived from the power by integer division: 200 W gives 66 rpm and
// 100 bpm.
void Sensors::sendPowerUpdate()
{
    if (!isFixedPower() || !m_fixedPowerStarted)
        return;
    emit powerWattsMeasured(m_fixedPower);
    emit cadenceRpmMeasured(m_fixedPower / 3);
    emit heartRateBpmMeasured(m_fixedPower / 2);
}

void Sensors::onHeartRateReceived(int deviceNumber, AntSensorType sensorType, int heartRateBpm)
{
    if (!isFromConfiguredSensor(deviceNumber, sensorType))
        return;
    // An out-of-range value is dropped before the stamp is taken, so it does not keep a sensor
    // from counting as lost. Heart rate has no choice of source: any configured sensor's valid
    // reading is passed on.
    if (!inRange(heartRateBpm, 0, 256)) {
        logIllegal("heart rate", heartRateBpm);
        return;
    }
    m_lastSeen[sensorType] = m_clock.steadyNow();
    emit heartRateBpmMeasured(heartRateBpm);
}

// Frees a quantity whose source has gone quiet, but only when another kind reports it; with no
// rival the source is kept. The caller must go on to choose a new source, as this one is merely
// cleared.
void Sensors::releaseSilentSource(AntSensorType& source, const Stamps& stamps, AntSensorType reporter,
                                  const char* quantity)
{
    if (source == noSource || source == reporter)
        return;
    const auto stamp = stamps.find(source);
    if (stamp == stamps.end())
        return;
    // Whole seconds, rounded down, so the release comes one full second past the limit: were the
    // limit 5, 5.9 s would keep the source and 6.0 s release it.
    const std::int64_t silentSeconds = util::time::toMilliseconds(m_clock.steadyNow() - stamp->second) / 1000;
    if (silentSeconds <= sourceSilentSeconds)
        return;
    qCDebug(lcRide) << quantity << int(source) << "silent for" << (sourceSilentSeconds + 1)
                    << "s -- releasing it to" << int(reporter);
    source = noSource;
}

void Sensors::onCadenceReceived(int deviceNumber, AntSensorType sensorType, int cadenceRpm)
{
    if (!isFromConfiguredSensor(deviceNumber, sensorType))
        return;
    if (!inRange(cadenceRpm, 0, 256)) {
        logIllegal("cadence", cadenceRpm);
        return;
    }
    const util::time::DurationType now = m_clock.steadyNow();
    m_lastSeen[sensorType] = now;
    // Kept apart from the general stamp because a power meter may go on sending power without
    // cadence; it then still counts as present but can lose the cadence to another sensor.
    m_cadenceSourceLastSeen[sensorType] = now;
    // Must run before the choice below, where a silent source of higher rank would otherwise keep
    // the others out.
    releaseSilentSource(m_cadenceSource, m_cadenceSourceLastSeen, sensorType, "Cadence source");

    // A trainer also announces itself as a power meter or cadence sensor under its own
    // device number; its idle zeroes must not take the cadence from a real sensor.
    const bool trainerExtraProfile = cadenceRpm == 0
        && (sensorType == AntSensorType::Cadence || sensorType == AntSensorType::Power)
        && deviceNumber == m_group.sensor(AntSensorType::SmartTrainer).deviceNumber();
    // A dedicated cadence sensor outranks a power meter, which outranks the trainer. If the
    // trainer holds the cadence and the power meter reports 85, the meter takes over and the
    // trainer's next reading is not passed on. An extra profile's zero cannot claim the cadence,
    // but it is still passed on if its kind already holds it.
    if (!trainerExtraProfile) {
        switch (sensorType) {
        case AntSensorType::Cadence:
            m_cadenceSource = sensorType;
            break;
        case AntSensorType::Power:
            if (m_cadenceSource != AntSensorType::Cadence)
                m_cadenceSource = sensorType;
            break;
        case AntSensorType::SmartTrainer:
            if (m_cadenceSource == noSource)
                m_cadenceSource = sensorType;
            break;
        default:
            break;
        }
    }
    if (sensorType == m_cadenceSource)
        emit cadenceRpmMeasured(cadenceRpm);
}

void Sensors::onPowerReceived(int deviceNumber, AntSensorType sensorType, int powerWatts)
{
    if (!isFromConfiguredSensor(deviceNumber, sensorType))
        return;
    if (!inRange(powerWatts, 0, 2048)) {
        logIllegal("power", powerWatts);
        return;
    }
    const util::time::DurationType now = m_clock.steadyNow();
    m_lastSeen[sensorType] = now;
    m_powerSourceLastSeen[sensorType] = now;
    releaseSilentSource(m_powerSource, m_powerSourceLastSeen, sensorType, "Power source");
    // Once a power meter is the source it stays so until released for silence. Without one, the
    // latest reporter takes over, so its reading is passed on at once.
    if (m_powerSource != AntSensorType::Power)
        m_powerSource = sensorType;
    if (sensorType == m_powerSource)
        emit powerWattsMeasured(powerWatts);
}

void Sensors::onPedalBalanceReceived(int deviceNumber, AntSensorType sensorType, int leftPercent)
{
    if (!isFromConfiguredSensor(deviceNumber, sensorType))
        return;
    if (!inRange(leftPercent, 0, 100)) {
        logIllegal("pedal balance", leftPercent);
        return;
    }
    // The balance should belong to the power being shown, so it is taken from the kind that
    // supplies the power, or from any kind while there is no source.
    if (m_powerSource == noSource || m_powerSource == sensorType)
        emit pedalBalanceMeasured(leftPercent);
}

void Sensors::onRrIntervalReceived(int deviceNumber, AntSensorType sensorType, int rrMs)
{
    // The limits correspond to 240 down to 30 beats per minute (60000 / 250 and 60000 / 2000).
    // Values outside them are dropped without a log line, and no stamp is taken.
    if (isFromConfiguredSensor(deviceNumber, sensorType) && inRange(rrMs, 250, 2000))
        emit rrIntervalMeasured(rrMs);
}

void Sensors::onWheelSpeedReceived(int deviceNumber, AntSensorType sensorType, int wheelSpeedRpm)
{
    if (!isFromConfiguredSensor(deviceNumber, sensorType))
        return;
    // Stamped in every mode, so a speed sensor's loss is noticed even when its reading is not
    // turned into power.
    m_lastSeen[sensorType] = m_clock.steadyNow();
    if (!isVirtualPower())
        return;
    // Millimetres per turn become metres per second: 2100 mm at 300 rpm is 2.1 * 300 / 60 = 10.5
    // m/s. The factor 0.001 makes the whole product floating point, so the division by 60 drops
    // nothing.
    const double metresPerSecond = m_group.wheelCircumference() * 0.001 * wheelSpeedRpm / 60;
    const double curvePower = m_powerCurve(metresPerSecond, 0.0);
    // Truncated toward zero, so (-1, 2049) is the range 0..2048; a wild or undefined
    // curve value is never converted to an integer.
    if (curvePower > -1.0 && curvePower < 2049.0) {
        emit powerWattsMeasured(int(curvePower));
        return;
    }
    // Printed as a floating-point number without decimals, so even a huge or undefined value can
    // be logged without converting it to an integer.
    qCDebug(lcRide).noquote() << QStringLiteral("Illegal power value [%1] after virtual power calculation, ignoring..")
                                     .arg(QString::number(std::trunc(curvePower), 'f', 0));
}

// Looks only at kinds that have reported at least once; a configured sensor that never spoke is
// not reported as lost. The set of lost kinds limits the log to one line per change, while the
// reset is repeated on each check for as long as the silence lasts.
void Sensors::checkForLostSensors()
{
    const util::time::DurationType now = m_clock.steadyNow();
    for (const auto& [kind, stamp] : m_lastSeen) {
        const bool lost = util::time::toMilliseconds(now - stamp) > lostAfterMs;
        if (!lost) {
            if (m_lostKinds.erase(kind) > 0)
                qCDebug(lcRide) << "Sensor back" << ant::antSensorTypeName(kind);
            continue;
        }
        if (m_lostKinds.insert(kind).second)
            qCDebug(lcRide) << "Lost sensor" << ant::antSensorTypeName(kind);
        resetValuesOfLostKind(kind);
    }
}

// Sends the zero before the lost signal, so listeners have the reset value by the time they hear
// of the loss. The chosen sources are left as they are; another kind's next reading may release
// them.
void Sensors::resetValuesOfLostKind(AntSensorType kind)
{
    const auto losePower = [this] {
        emit powerWattsMeasured(0);
        emit powerLost();
    };
    const auto loseCadence = [this] {
        emit cadenceRpmMeasured(0);
        emit cadenceLost();
    };
    switch (kind) {
    case AntSensorType::Power:
        losePower();
        // The cadence is kept here only if a dedicated cadence sensor is its source.
        if (m_cadenceSource != AntSensorType::Cadence)
            loseCadence();
        break;
    case AntSensorType::SmartTrainer:
        // A lost trainer resets just the quantities it currently supplies. With a power meter and
        // a cadence sensor as the sources, its loss changes nothing for the rider.
        if (m_powerSource == AntSensorType::SmartTrainer)
            losePower();
        if (m_cadenceSource == AntSensorType::SmartTrainer)
            loseCadence();
        break;
    case AntSensorType::HeartRate:
        emit heartRateBpmMeasured(0);
        break;
    case AntSensorType::Cadence:
        loseCadence();
        break;
    case AntSensorType::Speed:
        // Wheel speed is what the power is calculated from in this mode; in other modes a lost
        // speed sensor resets nothing.
        if (isVirtualPower())
            losePower();
        break;
    default:
        break;
    }
}

} // namespace velorin::ride

#include "moc_ridesensors.cpp"
