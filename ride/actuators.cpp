/*
 * Turns the ride's slope, rolling resistance, road surface and target power into commands for up
 * to three trainer links. Each setter stores its value, then calls a send method that picks what
 * fits the mode and the pause and passes it to every link present. Because the wanted state is
 * held here, it can be sent again in full when an ANT trainer is found, a Bluetooth trainer grants
 * control, the mode changes or a pause ends. initialize() pairs and requests control before the
 * first values go out, and stop() resets the surface before it lets the trainers go.
 */
#include "ride/actuators.h"

#include "core/logging.h"
#include "model/fuzzycompare.h"
#include "sensors/trainercontrol.h"

#include <QDebug>

#include <algorithm>

namespace velorin::ride {

namespace {

QString trainerName(bool fecOverBluetooth)
{
    return fecOverBluetooth ? QStringLiteral("Tacx FE-C trainer") : QStringLiteral("BLE trainer");
}

} // namespace

// Only stores and connects; nothing is sent to a trainer until initialize() or a setter is called.
Actuators::Actuators(const config::UserSimulationSettings& simulationSettings, sensor::AntTrainerControl* antDispatch,
                     sensor::BleTrainerControl* bleFitnessMachine, sensor::BleTrainerControl* bleTacxFec,
                     const sensor::SensorConfigurationGroup& group, int defaultTargetPower, int bikeKind,
                     QObject* parent)
    : QObject(parent)
    , m_antDispatch(antDispatch)
    , m_bleFitnessMachine(bleFitnessMachine)
    , m_bleTacxFec(bleTacxFec)
    , m_simulationSettings(simulationSettings)
    , m_feCTrainer(group.sensor(ant::AntSensorType::SmartTrainer))
    , m_bikeKind(bikeKind)
    , m_crr(model::rollingResistanceFor(0, model::RoadSurface::ASPHALT))
    , m_targetPower(defaultTargetPower)
{
    if (m_antDispatch)
        connect(m_antDispatch, &sensor::AntTrainerControl::sensorFound, this, &Actuators::onSensorFound);
    connectBleTrainer(bleFitnessMachine, false);
    // Checked once here, so that later a null from fecSettings() can only mean that this trainer
    // is absent or deleted.
    if (bleTacxFec && !dynamic_cast<sensor::FecTrainerSettings*>(bleTacxFec)) {
        qCWarning(lcRide) << "Actuators: the FE-C trainer link takes no weights or road feel, leaving it out";
        m_bleTacxFec = nullptr;
        return;
    }
    connectBleTrainer(bleTacxFec, true);
}

void Actuators::connectBleTrainer(sensor::BleTrainerControl* trainer, bool fecOverBluetooth)
{
    if (!trainer)
        return;
    // The signal doesn't tell which trainer sent it, so the lambda carries the flag. With this as
    // context, the connection ends when either object is destroyed.
    connect(trainer, &sensor::BleTrainerControl::controlGranted, this,
            [this, fecOverBluetooth] { onControlGranted(fecOverBluetooth); });
    connect(trainer, &sensor::BleTrainerControl::controlDenied, this, [fecOverBluetooth](const QString& reason) {
        qCWarning(lcRide) << qUtf8Printable(QStringLiteral("Actuators: %1 control DENIED:").arg(trainerName(fecOverBluetooth)))
                          << reason;
    });
    connect(trainer, &sensor::BleTrainerControl::controlProblemChanged, this, &Actuators::trainerControlProblemChanged);
}

bool Actuators::hasAntTrainer() const
{
    // A dispatcher alone is not enough: the configured smart trainer must also be valid and come
    // from ANT, since the same configuration entry can name a sensor of another source.
    return m_antDispatch && m_feCTrainer.isValid() && m_feCTrainer.source() == std::int32_t(sensor::SensorSource::Ant);
}

sensor::FecTrainerSettings* Actuators::fecSettings() const
{
    // Looked up on each call instead of being kept, because the QPointer turns null when the
    // trainer is deleted while a stored raw pointer would dangle.
    return m_bleTacxFec ? dynamic_cast<sensor::FecTrainerSettings*>(m_bleTacxFec.data()) : nullptr;
}

bool Actuators::hasTrainerControlProblem() const
{
    return (m_bleFitnessMachine && m_bleFitnessMachine->controlProblem())
        || (m_bleTacxFec && m_bleTacxFec->controlProblem());
}

void Actuators::initialize()
{
    if (hasAntTrainer()) {
        m_antDispatch->pairWithDevice(m_feCTrainer.deviceNumber());
        m_antDispatch->setWeight(m_feCTrainer.deviceNumber(), m_simulationSettings.userWeight(),
                                 m_simulationSettings.bikeWeight(m_bikeKind));
    }
    if (m_bleFitnessMachine)
        m_bleFitnessMachine->requestControl();
    if (sensor::FecTrainerSettings* settings = fecSettings()) {
        settings->setUserConfiguration(m_simulationSettings.userWeight(), m_simulationSettings.bikeWeight(m_bikeKind));
        m_bleTacxFec->requestControl();
    }
    // Differs from the initial slope of -1, so it passes the equality check in setSlope() and
    // sends a flat road as the first simulation.
    setSlope(0.0);
    sendRoadFeel();
}

void Actuators::stop()
{
    // Goes first, while the ANT trainer is still paired and can take the return to asphalt.
    clearRoadFeel();
    if (hasAntTrainer())
        m_antDispatch->unpairFromDevice(m_feCTrainer.deviceNumber());
    if (m_bleFitnessMachine)
        m_bleFitnessMachine->stop();
    if (m_bleTacxFec)
        m_bleTacxFec->stop();
}

void Actuators::setSlope(double slopeInPercent)
{
    if (model::fuzzyEqual(slopeInPercent, m_slope))
        return;
    // Kept even in ERG or during a pause, where it isn't sent as such; the return to SIM or the
    // end of the pause then uses the newest slope.
    m_slope = slopeInPercent;
    sendSimulation();
}

void Actuators::setCrr(model::crr crr)
{
    if (model::fuzzyEqual(crr.value(), m_crr.value()))
        return;
    // Only the ANT command carries this value; the Bluetooth trainers just get the same slope
    // again.
    m_crr = crr;
    sendSimulation();
}

void Actuators::setRoadSurface(model::RoadSurface roadSurface)
{
    if (roadSurface == m_roadSurface)
        return;
    m_roadSurface = roadSurface;
    sendRoadFeel();
}

void Actuators::setTargetPower(int powerWatts)
{
    // Outside ERG the request is dropped, not remembered for the next switch to ERG.
    if (m_mode != ActuatorMode::ERG || powerWatts == m_targetPower)
        return;
    // A negative request becomes 0: -20 is stored, sent and announced as 0.
    m_targetPower = std::max(0, powerWatts);
    sendTargetPower();
    emit targetPowerChanged(m_targetPower);
    emit usingVirtualSpeed(false);
}

void Actuators::setPaused(bool paused)
{
    // No check for an unchanged value: each call sends again. A pause sends zero power or zero
    // slope but leaves the stored targets alone, so resuming restores them.
    m_paused = paused;
    if (m_mode == ActuatorMode::ERG)
        sendTargetPower();
    else
        sendSimulation();
}

void Actuators::setMode(ActuatorMode mode)
{
    if (mode == m_mode)
        return;
    // Must be set before the sends below, as each of them tests m_mode and would otherwise do
    // nothing or clear the road feel.
    m_mode = mode;
    if (mode == ActuatorMode::ERG) {
        qCDebug(lcRide) << "Setting trainer mode to ERG";
        sendTargetPower();
        // Road feel belongs to SIM only. The chosen surface stays in m_roadSurface for the way
        // back.
        clearRoadFeel();
    } else {
        qCDebug(lcRide) << "Setting trainer mode to SIM";
        sendSimulation();
        sendRoadFeel();
    }
    emit modeChanged(mode);
}

void Actuators::toggleMode()
{
    setMode(m_mode == ActuatorMode::SIM ? ActuatorMode::ERG : ActuatorMode::SIM);
}

void Actuators::onSensorFound(int deviceNumber, ant::AntSensorType sensorType)
{
    // The dispatcher reports other sensors and other trainers too; only the configured one gets
    // the current state.
    if (sensorType != ant::AntSensorType::SmartTrainer || !hasAntTrainer()
        || deviceNumber != m_feCTrainer.deviceNumber())
        return;
    if (m_mode == ActuatorMode::ERG) {
        sendTargetPower();
    } else {
        sendSimulation();
        sendRoadFeel();
    }
}

void Actuators::onControlGranted(bool fecOverBluetooth)
{
    qCDebug(lcRide).noquote() << QStringLiteral("Actuators: %1 control granted").arg(trainerName(fecOverBluetooth));
    if (m_mode == ActuatorMode::ERG) {
        sendTargetPower();
        return;
    }
    sendSimulation();
    // An FE-C trainer over Bluetooth forgets a surface given before it granted control.
    if (fecOverBluetooth)
        sendRoadFeel();
}

void Actuators::sendSimulation()
{
    if (m_mode == ActuatorMode::ERG)
        return;
    // The setting works as a percentage of the slope: a setting of 50 on a slope of 8 gives 50 * 8
    // * 0.01 = 4.
    const double wanted = m_simulationSettings.difficultySetting() * m_slope * 0.01;
    double sent = std::max(std::min(wanted, m_simulationSettings.maximumUphillForSmartTrainer()),
                           m_simulationSettings.maximumDownhillForSmartTrainer());
    // Tells whether a limit changed the slope: wanted 4 with an uphill limit of 3 sends 3 and
    // emits true. Emitted before the pause sets the slope to 0, so a pause doesn't count as
    // limiting.
    emit usingVirtualSpeed(!model::fuzzyEqual(sent, wanted));
    if (m_paused)
        sent = 0.0;
    if (hasAntTrainer())
        m_antDispatch->setSlope(m_feCTrainer.deviceNumber(), sent, m_crr, model::frontalAreaFor(m_bikeKind));
    if (m_bleFitnessMachine)
        m_bleFitnessMachine->setSimulationParameters(sent);
    if (m_bleTacxFec)
        m_bleTacxFec->setSimulationParameters(sent);
}

void Actuators::sendTargetPower()
{
    if (m_mode != ActuatorMode::ERG)
        return;
    // A pause replaces only the value sent, so targetPower() still reports the real target.
    const int power = m_paused ? 0 : m_targetPower;
    if (hasAntTrainer())
        m_antDispatch->setTargetPower(m_feCTrainer.deviceNumber(), power);
    if (m_bleFitnessMachine)
        m_bleFitnessMachine->setTargetPower(power);
    if (m_bleTacxFec)
        m_bleTacxFec->setTargetPower(power);
}

void Actuators::sendRoadFeel()
{
    if (m_mode == ActuatorMode::ERG || !m_simulationSettings.tacxNeoRoadFeelEnabled()) {
        clearRoadFeel();
        return;
    }
    sendRoadSurface(m_roadSurface);
}

void Actuators::clearRoadFeel()
{
    // Asphalt stands for no road feel; it is sent without touching m_roadSurface.
    sendRoadSurface(model::RoadSurface::ASPHALT);
}

void Actuators::sendRoadSurface(model::RoadSurface roadSurface)
{
    if (hasAntTrainer())
        m_antDispatch->setRoadSurface(m_feCTrainer.deviceNumber(), roadSurface);
    // The plain Bluetooth fitness machine has no part in this, as its interface here is given no
    // surface.
    if (sensor::FecTrainerSettings* settings = fecSettings())
        settings->setRoadSurface(roadSurface);
}

} // namespace velorin::ride

#include "moc_actuators.cpp"
