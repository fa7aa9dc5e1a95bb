/*
 * Runs a trainer's Fitness Machine service over the shared link. When the link reports the service
 * it is opened and its details discovered, then the subscriptions are written and incoming bike
 * data becomes signals. Commands go the other way as small byte requests to the control point, and
 * the trainer's verdict arrives later as an indication, not as a return value. Two flags track
 * control: the granted one is cleared by releaseControl, while the wanted one outlives a lost link
 * and makes the sensor ask again once the service is ready.
 */
#include "sensors/ble/blefitnessmachinesensor.h"

#include "core/logging.h"
#include "sensors/ble/blelink.h"
#include "sensors/ble/bletext.h"
#include "sensors/ble/gatt.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/ble/measurements.h"

#include <cmath>
#include <cstdint>

namespace velorin::ble {

namespace {

// A request starts with its opcode. A response starts with 0x80, followed by the opcode it answers
// and a result code.
constexpr std::uint8_t requestControlOpcode = 0x00;
constexpr std::uint8_t setTargetPowerOpcode = 0x05;
constexpr std::uint8_t stopOrPauseOpcode = 0x08;
constexpr std::uint8_t setSimulationOpcode = 0x11;
constexpr std::uint8_t responseCode = 0x80;
constexpr std::uint8_t successResult = 0x01;
// Stop and pause share one opcode, so this parameter tells the trainer which is meant.
constexpr std::uint8_t stopParameter = 0x01;

// Appends the low 16 bits, low byte first, negatives in two's complement: 250 becomes FA 00 and
// -250 becomes 06 FF. A value outside the range wraps, so 70000 is sent as 4464.
void appendInt16(QByteArray& bytes, std::int64_t value)
{
    const auto low16 = std::uint16_t(value & 0xffff);
    bytes.append(char(low16 & 0xff)).append(char(low16 >> 8));
}

} // namespace

BleFitnessMachineSensor::BleFitnessMachineSensor(QObject* parent, BleFactory& factory,
                                                 sensor::SensorLogger& frameLog, const util::time::Clock& clock)
    : BleTrainer(QStringLiteral("FTMS"), uuids::fitnessMachineService, parent, factory, frameLog, clock)
{
    // The link outlasts its single connections, so these two are made once; the connections to a
    // service object are made anew each time one is opened.
    connect(&link(), &BleLink::serviceDiscovered, this, &BleFitnessMachineSensor::onServiceDiscovered);
    connect(&link(), &BleLink::serviceDiscoveryFinished, this, &BleFitnessMachineSensor::onServiceDiscoveryFinished);
}

QString BleFitnessMachineSensor::resultText(int resultCode)
{
    switch (resultCode) {
    case 0x01:
        return tr("success");
    case 0x02:
        return tr("op not supported");
    case 0x03:
        return tr("invalid parameter");
    case 0x04:
        return tr("operation failed");
    case 0x05:
        return tr("control not permitted");
    default:
        // The number is shown in decimal: code 0x0A reads as unknown result 10.
        return tr("unknown result %1").arg(resultCode);
    }
}

void BleFitnessMachineSensor::releaseControl()
{
    // The wish for control is left alone on purpose, since it is what brings control back on the
    // next link.
    m_controlGranted = false;
    // What the last link was still to confirm belongs to it.
    m_subscriptionsPending = 0;
}

// Looked up on each use and not stored, because the link deletes its service objects when it is
// torn down. Null while the service is not open.
GattService* BleFitnessMachineSensor::service() const
{
    return link().service(uuids::fitnessMachineService);
}

// Called for each service the link reports; the others are passed over without being opened.
void BleFitnessMachineSensor::onServiceDiscovered(const QBluetoothUuid& uuid)
{
    if (uuid != uuids::fitnessMachineService)
        return;
    qCDebug(lcBle).noquote() << logPrefix() << "FTMS service matched, opening";
    GattService* opened = link().openService(uuid);
    if (!opened) {
        emit error(tr("Failed to open Fitness Machine Service."));
        return;
    }
    // All handlers are attached before discoverDetails is called, so the state change that
    // triggers the subscriptions cannot be missed.
    connect(opened, &GattService::stateChanged, this, &BleFitnessMachineSensor::onServiceStateChanged);
    connect(opened, &GattService::characteristicChanged, this, &BleFitnessMachineSensor::onCharacteristicChanged);
    link().logDescriptorWrites(*opened);
    // The service object is captured so that a confirmation can later be matched against the
    // service in use at that time.
    connect(opened, &GattService::descriptorWritten, this,
            [this, opened](const QBluetoothUuid&, const QBluetoothUuid& descriptor, const QByteArray&) {
                onDescriptorWritten(opened, descriptor);
            });
    connect(opened, &GattService::characteristicWritten, this, &BleFitnessMachineSensor::logCharacteristicWritten);
    connect(opened, &GattService::errorOccurred, this, &BleFitnessMachineSensor::onServiceError);
    link().discoverDetails(opened);
}

void BleFitnessMachineSensor::onServiceDiscoveryFinished()
{
    // Without the service the trainer stays linked without data until it goes away:
    // reconnecting would only find the same services again.
    if (!service())
        reportMissingControlService(tr("Device does not expose Fitness Machine Service (0x1826)."));
}

void BleFitnessMachineSensor::onServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qCDebug(lcBle).noquote() << logPrefix() << "service state ->" << text::enumName(state);
    GattService* ready = service();
    // The characteristics are known only in this state, so earlier states are merely logged.
    if (state != QLowEnergyService::RemoteServiceDiscovered || !ready)
        return;

    link().logCharacteristics(*ready);
    const GattCharacteristic bikeData = ready->characteristic(uuids::indoorBikeData);
    const GattCharacteristic status = ready->characteristic(uuids::fitnessMachineStatus);
    const GattCharacteristic controlPoint = ready->characteristic(uuids::fitnessMachineControlPoint);
    // Bike data is the one characteristic the sensor cannot do without: if it is missing, nothing
    // is subscribed and connected is not emitted. The other two are optional and only reduce what
    // the sensor can do.
    if (!bikeData.isValid()) {
        reportError(tr("Indoor Bike Data characteristic (0x2AD2) missing."));
        return;
    }

    qCDebug(lcBle).noquote() << logPrefix() << "enabling Indoor Bike Data notifications";
    // Counts the subscriptions whose confirmation is awaited, starting from zero for each link.
    // With all three written the count is 3; without a status characteristic it is 2.
    m_subscriptionsPending = 0;
    const bool bikeDataSubscribing = enableCccd(*ready, bikeData, uuids::enableNotifications());
    m_subscriptionsPending += int(bikeDataSubscribing);
    if (status.isValid()) {
        qCDebug(lcBle).noquote() << logPrefix() << "enabling Status indications";
        m_subscriptionsPending += int(enableCccd(*ready, status, uuids::enableIndications()));
    } else {
        qCWarning(lcBle).noquote()
            << logPrefix()
            << QStringLiteral("Status characteristic (0x2ADA) missing \u2014 control state feedback will be limited");
    }
    if (controlPoint.isValid()) {
        qCDebug(lcBle).noquote() << logPrefix() << "enabling Control Point indications";
        m_subscriptionsPending += int(enableCccd(*ready, controlPoint, uuids::enableIndications()));
    } else {
        qCWarning(lcBle).noquote()
            << logPrefix()
            << QStringLiteral("Control Point characteristic (0x2AD9) missing \u2014 ERG/SIM control disabled");
        // The trainer gives its data but takes no resistance: the rider is told so.
        controlRefused(QStringLiteral("no Control Point characteristic (0x2AD9)"));
    }
    // The descriptor writes are queued: the link is up, the subscriptions are told once
    // the trainer has answered them.
    emit connected();
    // With bike data not subscribed the whole set counts as failed. Clearing the count keeps later
    // confirmations of the other subscriptions from emitting subscribed after all.
    if (!bikeDataSubscribing) {
        m_subscriptionsPending = 0;
        emit subscriptionFailed();
    }

    // Listeners to the signals above may have dropped the link or started another, so the service
    // is looked up again and compared before anything is written to it.
    if (m_controlWanted && controlPoint.isValid() && service() == ready) {
        qCInfo(lcBle).noquote() << logPrefix() << "re-requesting control after reconnect";
        requestControl();
    }
}

// Frames are logged raw before they are parsed, so the log also holds those the parser can make
// nothing of. Status messages are logged and go no further.
void BleFitnessMachineSensor::onCharacteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    qCDebug(lcBle).noquote() << QStringLiteral("%1 notify/indicate char=%2 payload=%3")
                                    .arg(logPrefix(), text::uuid(characteristic), text::hexPairs(value));
    frameLog().logBleFrame(false, uuids::fitnessMachineService, characteristic,
                           sensor::SensorLogger::FrameKind::STEADY_STATE, value);
    if (characteristic == uuids::indoorBikeData)
        parseIndoorBikeData(value);
    else if (characteristic == uuids::fitnessMachineControlPoint)
        handleControlPointResponse(value);
}

void BleFitnessMachineSensor::onServiceError(QLowEnergyService::ServiceError serviceError)
{
    qCWarning(lcBle).noquote() << logPrefix() << "service error" << text::enumName(serviceError);
    // The error does not name the characteristic, but this class writes none except the control
    // point, so it counts as a refused command.
    if (serviceError == QLowEnergyService::CharacteristicWriteError)
        recordCommandResult(false, QStringLiteral("control point write failed"));
    // The only descriptors written are the subscriptions.
    if (serviceError == QLowEnergyService::DescriptorWriteError && m_subscriptionsPending > 0) {
        // One refusal fails the whole set. Clearing the count means a second refusal, or a late
        // confirmation, causes no further signal.
        m_subscriptionsPending = 0;
        emit subscriptionFailed();
    }
}

// Counts down only for the configuration descriptor of the current service, and only while
// something is pending. A late signal from an earlier link's service is ignored. With three
// pending, the third confirmation emits subscribed.
void BleFitnessMachineSensor::onDescriptorWritten(GattService* written, const QBluetoothUuid& descriptor)
{
    if (written != service() || descriptor != uuids::clientCharacteristicConfiguration || m_subscriptionsPending <= 0)
        return;
    if (--m_subscriptionsPending == 0)
        emit subscribed();
}

void BleFitnessMachineSensor::parseIndoorBikeData(const QByteArray& value)
{
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function that does the decoding. Fields absent from the notification come back empty and
    // cause no signal, so listeners never take a missing value for zero.
    const IndoorBikeData data = ble::parseIndoorBikeData(value);
    if (data.speedKmh)
        emit speedKmhUpdated(*data.speedKmh);
    if (data.cadenceRpm)
        emit cadenceRpmUpdated(*data.cadenceRpm);
    if (data.totalDistanceMetres)
        emit totalDistanceMetresUpdated(*data.totalDistanceMetres);
    if (data.powerWatts)
        emit instantaneousPowerUpdated(*data.powerWatts);
    if (data.heartRateBpm)
        emit heartRateBpmUpdated(*data.heartRateBpm);
    if (data.elapsedSeconds)
        emit elapsedTimeUpdated(*data.elapsedSeconds);
}

void BleFitnessMachineSensor::requestControl()
{
    // Wanted from now on, so a request that cannot be written yet is made as soon as
    // the service is ready.
    m_controlWanted = true;
    // The request is the opcode alone. Control is not held when this returns, only once
    // handleControlPointResponse sees the grant.
    writeControlPoint(QByteArray(1, char(requestControlOpcode)));
}

void BleFitnessMachineSensor::setTargetPower(int watts)
{
    // Missing control only causes a warning. The request is still sent, and the trainer's response
    // decides whether it counts as accepted.
    if (!m_controlGranted) {
        qCWarning(lcBle).noquote() << logPrefix()
                                   << QStringLiteral("setTargetPower called without control \u2014 call "
                                                     "requestControl() first");
    }
    QByteArray request(1, char(setTargetPowerOpcode));
    // A target of 250 W is sent as 05 FA 00.
    appendInt16(request, watts);
    writeControlPoint(request);
}

// The request holds wind speed, grade, rolling resistance and wind resistance in this order. A
// grade of 2.5 percent becomes 250 and is sent as 11 00 00 FA 00 32 33.
void BleFitnessMachineSensor::setSimulationParameters(double gradePercent)
{
    if (!m_controlGranted) {
        qCWarning(lcBle).noquote() << logPrefix()
                                   << QStringLiteral("setSimulationParameters called without control \u2014 call "
                                                     "requestControl() first");
    }
    // Hundredths of a percent, truncated toward zero. A grade that is no number, or
    // beyond any integer, is sent flat rather than as whatever the conversion makes.
    const double hundredths = std::trunc(gradePercent * 100.0);
    // The bound lies well inside the 64-bit range, because converting a double beyond that range
    // is undefined. A grade of -1.239 becomes -123. Only grades within about 327 percent either
    // way fit the 16 bits that are sent.
    const std::int64_t grade = std::isfinite(hundredths) && std::abs(hundredths) < 1e15 ? std::int64_t(hundredths) : 0;
    QByteArray request(1, char(setSimulationOpcode));
    appendInt16(request, 0); // wind speed
    appendInt16(request, grade);
    // Each coefficient takes a single byte, so the constants must stay whole numbers that fit one:
    // 50 is sent as 32 and 51 as 33.
    request.append(char(rollingResistanceUnits)).append(char(windResistanceUnits));
    writeControlPoint(request);
}

void BleFitnessMachineSensor::stop()
{
    // Control is the ride's: a trainer that comes back after it stays free for its own
    // buttons and for other programs.
    m_controlWanted = false;
    // Sends 08 01. The wish for control is already dropped by now, so that holds even if the
    // request cannot be written.
    QByteArray request(1, char(stopOrPauseOpcode));
    request.append(char(stopParameter));
    writeControlPoint(request);
}

// False both when the service is not open and when it has no valid Control Point.
bool BleFitnessMachineSensor::takesCommands() const
{
    const GattService* target = service();
    return target && target->characteristic(uuids::fitnessMachineControlPoint).isValid();
}

// The single way out for commands. A request that cannot be written is dropped, not queued: a
// control request is repeated when the service is ready, but a target power or grade has to be
// sent again by the caller.
void BleFitnessMachineSensor::writeControlPoint(const QByteArray& request)
{
    GattService* target = service();
    // Checked apart from takesCommands so that the log tells a missing service from a missing
    // characteristic.
    if (!target) {
        qCWarning(lcBle).noquote() << logPrefix() << "writeControlPoint with no service";
        return;
    }
    if (!takesCommands()) {
        qCWarning(lcBle).noquote() << logPrefix()
                                   << "writeControlPoint but Control Point characteristic not available";
        return;
    }
    qCDebug(lcBle).noquote() << QStringLiteral("%1 writing Control Point opcode=0x%2 payload=%3")
                                    .arg(logPrefix(), text::hexDigits(request.left(1)), text::hexPairs(request));
    frameLog().logBleFrame(true, uuids::fitnessMachineService, uuids::fitnessMachineControlPoint,
                           sensor::SensorLogger::FrameKind::COMMAND, request);
    // Writing with response lets Qt report a failed write, which reaches onServiceError. Whether
    // the trainer carries the command out is told separately by its indication.
    target->writeCharacteristic(uuids::fitnessMachineControlPoint, request, QLowEnergyService::WriteWithResponse);
}

void BleFitnessMachineSensor::handleControlPointResponse(const QByteArray& value)
{
    // Three bytes are needed before the opcode and the result can be read. For example, 80 05 01
    // says that the target power was accepted.
    if (value.size() < 3 || std::uint8_t(value[0]) != responseCode)
        return;
    const auto opcode = std::uint8_t(value[1]);
    const auto result = std::uint8_t(value[2]);
    const QString text = resultText(result);
    qCDebug(lcBle).nospace() << logPrefix().toUtf8().constData() << " control response \u2014 op "
                             << QString::number(opcode, 16).toUtf8().constData() << " result "
                             << QString::number(result, 16).toUtf8().constData() << " ( " << text << " )";

    // The echoed opcode tells which command is being answered. Responses to other opcodes, such as
    // stop, are logged above and change nothing.
    switch (opcode) {
    case requestControlOpcode:
        if (result == successResult) {
            m_controlGranted = true;
            recordCommandResult(true, QStringLiteral("control granted"));
            emit controlGranted();
            return;
        }
        // The flag is cleared before the signal, so a listener that asks isControlGranted already
        // gets the new answer.
        m_controlGranted = false;
        emit controlDenied(text);
        // A trainer that will not be controlled at all applies no resistance from
        // now on: the rider hears of it at once, not after a streak.
        controlRefused(text);
        return;
    case setTargetPowerOpcode:
        recordCommandResult(result == successResult, QStringLiteral("set target power"));
        return;
    case setSimulationOpcode:
        recordCommandResult(result == successResult, QStringLiteral("set simulation"));
        return;
    default:
        return;
    }
}

// Passes the outcome to the trainer base class. Refused powers, refused grades and failed writes
// share one group name, and the label tells them apart.
void BleFitnessMachineSensor::recordCommandResult(bool accepted, const QString& label)
{
    if (accepted)
        commandAccepted(label);
    else
        commandRefused(QStringLiteral("resistance commands"), label);
}

} // namespace velorin::ble

#include "moc_blefitnessmachinesensor.cpp"
