#include "sensors/ble/bletacxfecsensor.h"

#include "core/logging.h"
#include "sensors/ant/antserialmessage.h"
#include "sensors/ant/fecpages.h"
#include "sensors/ble/blelink.h"
#include "sensors/ble/bletext.h"
#include "sensors/ble/gatt.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/ble/measurements.h"

namespace velorin::ble {

namespace {

bool canWrite(const GattCharacteristic& characteristic)
{
    return characteristic.isValid()
        && (characteristic.properties
            & (QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::WriteNoResponse));
}

bool canNotify(const GattCharacteristic& characteristic)
{
    return characteristic.isValid()
        && (characteristic.properties & (QLowEnergyCharacteristic::Notify | QLowEnergyCharacteristic::Indicate));
}

} // namespace

BleTacxFecSensor::BleTacxFecSensor(QObject* parent, BleFactory& factory, sensor::SensorLogger& frameLog,
                                   const util::time::Clock& clock)
    : BleTrainer(QStringLiteral("Tacx-FEC"), uuids::tacxFecService(), parent, factory, frameLog, clock)
    , m_keepAliveTimer(clock.createTimer(this))
{
    m_keepAliveTimer->setInterval(util::time::fromMilliseconds(keepAliveMs));
    connect(m_keepAliveTimer, &util::time::Timer::timeout, this, &BleTacxFecSensor::resendCurrentCommand);
    connect(&link(), &BleLink::serviceDiscovered, this, &BleTacxFecSensor::onServiceDiscovered);
    connect(&link(), &BleLink::serviceDiscoveryFinished, this, &BleTacxFecSensor::onServiceDiscoveryFinished);
    // A new link's first crank sample is never set against one of the old link.
    connect(&link(), &BleLink::linkReleased, this, [this] { m_cadence.reset(); });
}

QByteArray BleTacxFecSensor::wrapFecPage(const QByteArray& page)
{
    return ant::protocol::acknowledgedDataMessageFor(fecChannel, page);
}

void BleTacxFecSensor::releaseControl()
{
    m_controlActive = false;
    m_keepAliveTimer->stop();
}

GattService* BleTacxFecSensor::fecService() const
{
    return link().service(uuids::tacxFecService());
}

GattService* BleTacxFecSensor::powerService() const
{
    return link().service(uuids::cyclingPowerService);
}

void BleTacxFecSensor::onServiceDiscovered(const QBluetoothUuid& uuid)
{
    if (uuid == uuids::tacxFecService()) {
        qCDebug(lcBle).noquote() << logPrefix() << "FE-C control service matched, opening";
        GattService* opened = link().openService(uuid);
        if (!opened) {
            emit error(tr("Failed to open the Tacx FE-C service."));
            return;
        }
        connect(opened, &GattService::stateChanged, this, &BleTacxFecSensor::onFecServiceStateChanged);
        connect(opened, &GattService::characteristicChanged, this, &BleTacxFecSensor::onCharacteristicChanged);
        connect(opened, &GattService::characteristicWritten, this, &BleTacxFecSensor::onCharacteristicWritten);
        connect(opened, &GattService::errorOccurred, this, &BleTacxFecSensor::onFecServiceError);
        link().discoverDetails(opened);
    } else if (uuid == uuids::cyclingPowerService) {
        qCDebug(lcBle).noquote() << logPrefix() << "Cycling Power service matched, opening for power/cadence";
        GattService* opened = link().openService(uuid);
        if (!opened) {
            qCWarning(lcBle).noquote() << logPrefix()
                                       << QStringLiteral("failed to open Cycling Power service \u2014 no power from "
                                                         "trainer");
            return;
        }
        connect(opened, &GattService::stateChanged, this, &BleTacxFecSensor::onPowerServiceStateChanged);
        connect(opened, &GattService::characteristicChanged, this, &BleTacxFecSensor::onCharacteristicChanged);
        connect(opened, &GattService::errorOccurred, this, [this](QLowEnergyService::ServiceError serviceError) {
            qCWarning(lcBle).noquote() << logPrefix() << "power service error" << text::enumName(serviceError);
        });
        link().discoverDetails(opened);
    }
}

void BleTacxFecSensor::onServiceDiscoveryFinished()
{
    // A trainer without the service stays linked, uncontrolled, until it goes away.
    if (!fecService())
        reportMissingControlService(tr("Device does not expose the Tacx FE-C service (6e40fec1)."));
}

void BleTacxFecSensor::onFecServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qCDebug(lcBle).noquote() << logPrefix() << "service state ->" << text::enumName(state);
    GattService* ready = fecService();
    if (state != QLowEnergyService::RemoteServiceDiscovered || !ready)
        return;

    link().logCharacteristics(*ready);
    const GattCharacteristic fec2 = ready->characteristic(uuids::tacxFec2Characteristic());
    const GattCharacteristic fec3 = ready->characteristic(uuids::tacxFec3Characteristic());
    // Trainers differ in which of the two takes commands and which reports.
    const GattCharacteristic write = canWrite(fec2) ? fec2 : canWrite(fec3) ? fec3 : GattCharacteristic();
    const GattCharacteristic notify = canNotify(fec3) ? fec3 : canNotify(fec2) ? fec2 : GattCharacteristic();
    if (!write.isValid()) {
        reportMissingControlService(tr("No writable Tacx FE-C control characteristic (fec2/fec3)."));
        return;
    }

    m_writeCharacteristicUuid = write.uuid;
    qCInfo(lcBle).noquote() << QStringLiteral("%1 control write -> %2 ; notify <- %3")
                                   .arg(logPrefix(), text::uuid(write.uuid),
                                        notify.isValid() ? text::uuid(notify.uuid) : QStringLiteral("(none)"));
    if (notify.isValid()) {
        qCDebug(lcBle).noquote() << logPrefix() << "enabling FE-C command-status notifications";
        enableCccd(*ready, notify, uuids::enableNotifications());
    } else {
        qCWarning(lcBle).noquote() << logPrefix()
                                   << QStringLiteral("no notify characteristic \u2014 command status unavailable");
    }
    emit connected();

    if (m_controlRequested && fecService() == ready) {
        qCInfo(lcBle).noquote() << logPrefix() << "(re)starting control after service discovery";
        takeControl();
    }
}

void BleTacxFecSensor::onPowerServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qCDebug(lcBle).noquote() << logPrefix() << "power service state ->" << text::enumName(state);
    GattService* ready = powerService();
    if (state != QLowEnergyService::RemoteServiceDiscovered || !ready)
        return;

    const GattCharacteristic measurement = ready->characteristic(uuids::cyclingPowerMeasurement);
    if (!measurement.isValid()) {
        qCWarning(lcBle).noquote()
            << logPrefix()
            << QStringLiteral("Cycling Power Measurement (0x2A63) missing \u2014 no power from trainer");
        return;
    }
    qCDebug(lcBle).noquote() << logPrefix() << "enabling Cycling Power Measurement notifications";
    enableCccd(*ready, measurement, uuids::enableNotifications());
}

void BleTacxFecSensor::onCharacteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    qCDebug(lcBle).noquote() << QStringLiteral("%1 notify char=%2 payload=%3")
                                    .arg(logPrefix(), text::uuid(characteristic), text::hexPairs(value));
    const bool isPower = characteristic == uuids::cyclingPowerMeasurement;
    frameLog().logBleFrame(false, isPower ? uuids::cyclingPowerService : uuids::tacxFecService(), characteristic,
                           sensor::SensorLogger::FrameKind::STEADY_STATE, value);
    // The trainer's own FE-C pages are only logged: power and cadence come from the
    // standard measurement.
    if (isPower)
        parseCyclingPowerMeasurement(value);
}

void BleTacxFecSensor::parseCyclingPowerMeasurement(const QByteArray& value)
{
    const std::optional<CyclingPowerMeasurement> measurement = ble::parseCyclingPowerMeasurement(value);
    if (!measurement)
        return;
    // A negative reading or one beyond any rider is a glitch of the trainer, not power.
    if (measurement->powerWatts >= 0 && measurement->powerWatts <= powerBoundWatts)
        emit instantaneousPowerUpdated(measurement->powerWatts);
    if (!measurement->crank)
        return;

    const CrankCadence::Update update = m_cadence.add(*measurement->crank, clock().steadyNow());
    if (update.cadence && *update.cadence <= cadenceBoundRpm)
        emit cadenceRpmUpdated(*update.cadence);
    if (update.coasting) {
        qCInfo(lcBle).noquote() << logPrefix() << "crank unchanged for" << CrankCadence::coastingMs
                                << "ms -> cadence 0 (coasting)";
        emit cadenceRpmUpdated(0);
    }
}

void BleTacxFecSensor::requestControl()
{
    m_controlRequested = true;
    takeControl();
}

void BleTacxFecSensor::takeControl()
{
    GattService* service = fecService();
    if (!service || m_writeCharacteristicUuid.isNull() || !service->characteristic(m_writeCharacteristicUuid).isValid())
        return;

    m_controlActive = true;
    sendUserConfiguration();
    writeControlPage(ant::buildWindResistancePage(frontalArea));
    emit controlGranted();
    resendCurrentCommand();
    m_keepAliveTimer->start();
}

void BleTacxFecSensor::sendUserConfiguration()
{
    if (m_userWeightKg > 0.0)
        writeControlPage(ant::buildUserConfigurationPage(m_userWeightKg, m_bikeWeightKg));
}

void BleTacxFecSensor::resendCurrentCommand()
{
    if (!m_controlActive)
        return;
    if (m_command == Command::TargetPower)
        writeControlPage(ant::buildTargetPowerPage(m_targetPowerWatts));
    else
        writeControlPage(ant::buildTrackResistancePage(m_gradePercent, model::defaultCrr()));
}

void BleTacxFecSensor::setTargetPower(int watts)
{
    m_command = Command::TargetPower;
    m_targetPowerWatts = watts;
    sendNewCommand(QStringLiteral("setTargetPower"));
}

void BleTacxFecSensor::setSimulationParameters(double gradePercent)
{
    m_command = Command::TrackResistance;
    m_gradePercent = gradePercent;
    sendNewCommand(QStringLiteral("setSimulationParameters"));
}

void BleTacxFecSensor::sendNewCommand(const QString& setter)
{
    if (!m_controlActive) {
        qCWarning(lcBle).noquote() << logPrefix()
                                   << QStringLiteral("%1 before control \u2014 call requestControl() first").arg(setter);
        return;
    }
    resendCurrentCommand();
    m_keepAliveTimer->start();
}

void BleTacxFecSensor::setUserConfiguration(double userWeightKg, double bikeWeightKg)
{
    m_userWeightKg = userWeightKg;
    m_bikeWeightKg = bikeWeightKg;
    if (m_controlActive)
        sendUserConfiguration();
}

void BleTacxFecSensor::setRoadSurface(model::RoadSurface surface)
{
    if (m_controlActive)
        writeControlPage(ant::buildRoadSurfacePage(surface));
}

void BleTacxFecSensor::stop()
{
    // Control is the ride's: a trainer whose link returns after it is left alone, not
    // written to every second. The ride's command ends with it too, so the next ride
    // starts flat, not at the ended ride's target.
    m_controlRequested = false;
    m_command = Command::TrackResistance;
    m_gradePercent = 0.0;
    resendCurrentCommand();
    m_keepAliveTimer->stop();
}

void BleTacxFecSensor::writeControlPage(const QByteArray& page)
{
    GattService* service = fecService();
    if (!service) {
        qCWarning(lcBle).noquote() << logPrefix() << "writeControlPage with no service";
        return;
    }
    const GattCharacteristic target = service->characteristic(m_writeCharacteristicUuid);
    if (!target.isValid()) {
        qCWarning(lcBle).noquote() << logPrefix() << "writeControlPage but FE-C write characteristic not available";
        return;
    }
    const QByteArray message = wrapFecPage(page);
    qCDebug(lcBle).noquote() << QStringLiteral("%1 writing FE-C page 0x%2 message=%3")
                                    .arg(logPrefix(), page.isEmpty() ? QStringLiteral("00") : text::hexDigits(page.left(1)),
                                         text::hexPairs(message));
    // Logged under fec2 whichever characteristic takes it, so one trainer's commands
    // stay one source in the frame log.
    frameLog().logBleFrame(true, uuids::tacxFecService(), uuids::tacxFec2Characteristic(),
                           sensor::SensorLogger::FrameKind::COMMAND, message);
    const QLowEnergyService::WriteMode mode = (target.properties & QLowEnergyCharacteristic::Write)
        ? QLowEnergyService::WriteWithResponse
        : QLowEnergyService::WriteWithoutResponse;
    service->writeCharacteristic(target.uuid, message, mode);
}

void BleTacxFecSensor::onCharacteristicWritten(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    logCharacteristicWritten(characteristic, value);
    if (characteristic != m_writeCharacteristicUuid)
        return;
    commandAccepted();
}

void BleTacxFecSensor::onFecServiceError(QLowEnergyService::ServiceError serviceError)
{
    qCWarning(lcBle).noquote() << logPrefix() << "control service error" << text::enumName(serviceError);
    if (serviceError == QLowEnergyService::CharacteristicWriteError)
        commandRefused(QStringLiteral("FE-C pages"));
}

} // namespace velorin::ble

#include "moc_bletacxfecsensor.cpp"
