/*
 * Passes connection requests to a single BleLink and turns that link's signals into the trainer's
 * own. Control ends through the derived class's releaseControl when an attempt starts, when the
 * link is lost and when a disconnect is asked for. Command results take another path: accepted,
 * refused and denied commands share one RefusalTracker, and controlProblemChanged is emitted only
 * when the tracker's answer is true, so a derived class can report every single result without
 * flooding the rider or the log.
 */
#include "sensors/ble/bletrainer.h"

#include "core/logging.h"
#include "sensors/ble/blelink.h"
#include "sensors/ble/bletext.h"
#include "sensors/ble/gatt.h"
#include "sensors/ble/gattuuids.h"

namespace velorin::ble {

BleTrainer::BleTrainer(const QString& tag, const QBluetoothUuid& controlService, QObject* parent,
                       BleFactory& factory, sensor::SensorLogger& frameLog, const util::time::Clock& clock)
    : BleTrainerControl(parent)
    , m_frameLog(frameLog)
    , m_clock(clock)
    , m_refusals(clock)
{
    BleLinkSettings settings;
    // The tag is captured by value, because the link keeps this function beyond the constructor,
    // when the reference parameter may be gone.
    settings.tag = [tag] { return tag; };
    settings.service = controlService;
    // Every value is read up front: the control characteristics' properties decide
    // how commands are written.
    settings.discoveryMode = QLowEnergyService::FullDiscovery;
    settings.attemptLimit = 0;
    m_link = new BleLink(std::move(settings), factory, this, clock);

    // releaseControl is pure virtual here, so no attempt may start before the derived constructor
    // has run.
    connect(m_link, &BleLink::attemptStarting, this, [this] { releaseControl(); });
    connect(m_link, &BleLink::controllerErrorOccurred, this, &BleTrainer::error);
    connect(m_link, &BleLink::linkLost, this, [this] {
        // Control goes first, so a slot called directly by disconnected() already finds the
        // trainer uncontrolled.
        releaseControl();
        emit disconnected();
    });
}

void BleTrainer::connectToDevice(const QBluetoothDeviceInfo& device)
{
    m_link->connectToDevice(device);
}

void BleTrainer::disconnectFromDevice()
{
    m_link->disconnectFromDevice();
    // A requested disconnect is not announced by disconnected(), so control is given up here
    // rather than left to the linkLost handler.
    releaseControl();
}

bool BleTrainer::tryRescue(const QBluetoothDeviceInfo& device)
{
    return m_link->tryRescue(device);
}

bool BleTrainer::isLinkUp() const
{
    return m_link->isLinkUp();
}

bool BleTrainer::isConnectingOrConnected() const
{
    return m_link->isConnectingOrConnected();
}

bool BleTrainer::lacksService() const
{
    return m_link->lacksService();
}

QString BleTrainer::logPrefix() const
{
    return m_link->logPrefix();
}

void BleTrainer::reportError(const QString& message)
{
    // The prefix goes only into the log; listeners of error() get the bare message.
    qCWarning(lcBle).noquote() << logPrefix() << message;
    emit error(message);
}

void BleTrainer::reportMissingControlService(const QString& message)
{
    reportError(message);
    // The error above goes out on every call, whereas this warning is emitted only if the tracker
    // raises it.
    controlRefused(message);
}

void BleTrainer::commandAccepted(const QString& command)
{
    if (!m_refusals.accept())
        return;
    // With the command "gradient" the line ends in "again ( gradient )"; without one nothing is
    // added.
    const QString which = command.isEmpty() ? QString() : QStringLiteral(" ( %1 )").arg(command);
    qCInfo(lcBle).noquote() << logPrefix() << QStringLiteral("trainer accepting resistance commands again") + which;
    emit controlProblemChanged(false);
}

void BleTrainer::commandRefused(const QString& refused, const QString& command)
{
    // Single refusals end here silently; the log and the warning wait until the tracker says the
    // streak has lasted long enough.
    if (!m_refusals.refuse())
        return;
    const QString last = command.isEmpty() ? QString() : QStringLiteral(" (last: %1 )").arg(command);
    qCWarning(lcBle).noquote() << logPrefix() << m_refusals.refusals() << refused << "refused in a row over"
                               << m_refusals.streakElapsedMs()
                               << QStringLiteral("ms") + last + QStringLiteral(" -> rider warned: resistance is not being applied");
    emit controlProblemChanged(true);
}

void BleTrainer::controlRefused(const QString& reason)
{
    if (!m_refusals.raise())
        return;
    // The prefix is streamed as a char pointer because QDebug puts quotes around a QString unless
    // noquote is set; the reason does get them.
    qCWarning(lcBle).nospace() << logPrefix().toUtf8().constData() << " trainer DENIED control ( " << reason
                               << " ) -> rider warned: resistance is not being applied";
    emit controlProblemChanged(true);
}

bool BleTrainer::enableCccd(GattService& service, const GattCharacteristic& characteristic, const QByteArray& value)
{
    if (!characteristic.hasDescriptor(uuids::clientCharacteristicConfiguration)) {
        qCWarning(lcBle).noquote() << logPrefix() << "CCCD missing for" << characteristic.uuid;
        return false;
    }
    service.writeDescriptor(characteristic.uuid, uuids::clientCharacteristicConfiguration, value);
    // True means only that the write was handed to the service, not that the trainer has confirmed
    // it.
    return true;
}

void BleTrainer::logCharacteristicWritten(const QBluetoothUuid& characteristic, const QByteArray& value) const
{
    // One arg call with three values fills the placeholders in a single pass, so a "%" inside a
    // value is never taken for another placeholder.
    qCDebug(lcBle).noquote() << QStringLiteral("%1 char written uuid=%2 value=%3")
                                    .arg(logPrefix(), text::uuid(characteristic), text::hexPairs(value));
}

} // namespace velorin::ble

#include "moc_bletrainer.cpp"
