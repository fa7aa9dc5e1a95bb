/*
 * Joins the ANT+ objects into one hub: broadcasts come in from the SDK wrapper, pass through the
 * demuxer and leave as hub signals, while trainer commands go into the demuxer and come back as
 * acknowledged pages for one of two send channels. The wrapper's state drives the set-up: a lost
 * stick leads to repeated attempts to open one, and a ready stick gets its send channels reset and
 * its scanning channel opened. m_pairedChannelId decides which send channel carries a page. Once
 * close() has run, initialize() does nothing more.
 */
#include "sensors/ant/antcentraldispatch.h"

#include "core/logging.h"
#include "core/velorinsettings.h"
#include "sensors/ant/antcontinuousscanningchannelhandler.h"
#include "sensors/ant/antmessagedemuxer.h"
#include "sensors/ant/antsdkwrapper.h"
#include "sensors/ant/continuousscanningsendchannel.h"

namespace velorin::ant {

AbstractAntCentralDispatch::AbstractAntCentralDispatch(QObject* parent)
    : AntTrainerControl(parent)
{
}

// The scanning handler and both send channels are given the wrapper's pointer, so the wrapper must
// be built first. Members are initialised in the order the class declares them, so m_sdkWrapper
// has to stay declared ahead of those three. This constructor only wires things up; looking for a
// stick begins with initialize().
ContinuousScanningAntCentralDispatch::ContinuousScanningAntCentralDispatch(const SensorConfigurationSettings& settings,
                                                                           AntLibrary& library,
                                                                           std::optional<AntNetworkKey> networkKey,
                                                                           sensor::SensorLogger& sensorLog,
                                                                           const util::time::Clock& clock,
                                                                           QObject* parent)
    : AbstractAntCentralDispatch(parent)
    , m_sdkWrapper(new AntSdkWrapper(library, networkKey, sensorLog, clock, this))
    , m_scanningChannelHandler(
          new AntContinuousScanningChannelHandler(settings.scanningChannelNumber(), m_sdkWrapper, clock, this))
    , m_sendChannel(new ContinuousScanningSendChannel(settings.sendChannelNumber(), m_sdkWrapper, clock,
                                                      ContinuousScanningSendChannel::defaultMaximumMessageAgeMs, this))
    , m_secondSendChannel(new ContinuousScanningSendChannel(settings.secondSendChannelNumber(), m_sdkWrapper, clock,
                                                            ContinuousScanningSendChannel::defaultMaximumMessageAgeMs,
                                                            this))
    , m_demuxer(new AntMessageDemuxer(this, clock))
    , m_readingGate(lcAnt)
    , m_retryTimer(clock.createTimer(this))
{
    // Single shot, because initialize() starts the timer again itself after a failed attempt. A
    // repeating timer would go on calling it after a stick has been found.
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(util::time::fromMilliseconds(initializeRetryMs));
    connect(m_retryTimer, &util::time::Timer::timeout, this, &ContinuousScanningAntCentralDispatch::initialize);

    connect(m_sdkWrapper, &AntSdkWrapper::stateChanged, this,
            &ContinuousScanningAntCentralDispatch::onAntSdkWrapperStateChanged);
    connect(m_sdkWrapper, &AntSdkWrapper::broadcastMessageReceived, this,
            &ContinuousScanningAntCentralDispatch::onBroadcastMessageReceived);
    // Both channels report to the same demuxer, so the outcome of a page reaches it whichever
    // channel carried the page.
    for (ContinuousScanningSendChannel* channel : {m_sendChannel, m_secondSendChannel}) {
        connect(channel, &ContinuousScanningSendChannel::acknowledgedMessageTransmitted, m_demuxer,
                &AntMessageDemuxer::onAcknowledgedMessageTransmitted);
        connect(channel, &ContinuousScanningSendChannel::acknowledgedMessageFailed, m_demuxer,
                &AntMessageDemuxer::onAcknowledgedMessageFailed);
    }
    connect(m_demuxer, &AntMessageDemuxer::sendAcknowledgedMessage, this,
            &ContinuousScanningAntCentralDispatch::onExtendedAcknowledgedMessageToSend);
    connect(m_demuxer, &AntMessageDemuxer::productInformationReceived, this,
            &ContinuousScanningAntCentralDispatch::productInformationReceived);
    // The devices' readings as the Bluetooth hub passes them: within the same bounds.
    const auto relayWithin = [this](auto received, sensor::Reading reading, auto relayed) {
        // The lambda outlives this constructor, so it holds its own copies of the reading kind and
        // the signal pointer. A value the gate does not admit is dropped here, and no hub signal
        // is emitted for it.
        connect(m_demuxer, received, this, [this, reading, relayed](int deviceNumber, AntSensorType type, int value) {
            if (m_readingGate.admits(reading, value))
                emit(this->*relayed)(deviceNumber, type, value);
        });
    };
    relayWithin(&AntMessageDemuxer::heartRateReceived, sensor::Reading::HeartRate, &ISensorHub::heartRateReceived);
    relayWithin(&AntMessageDemuxer::powerReceived, sensor::Reading::Power, &ISensorHub::powerReceived);
    relayWithin(&AntMessageDemuxer::cadenceReceived, sensor::Reading::Cadence, &ISensorHub::cadenceReceived);
    relayWithin(&AntMessageDemuxer::pedalBalanceReceived, sensor::Reading::PedalBalance,
                &ISensorHub::pedalBalanceReceived);
    // These two kinds go straight to the hub signals, without passing the reading gate.
    connect(m_demuxer, &AntMessageDemuxer::rrIntervalReceived, this, &ISensorHub::rrIntervalReceived);
    connect(m_demuxer, &AntMessageDemuxer::wheelSpeedReceived, this, &ISensorHub::wheelSpeedReceived);
    connect(m_demuxer, &AntMessageDemuxer::sensorFound, this, &ContinuousScanningAntCentralDispatch::onSensorFound);
    connect(m_scanningChannelHandler, &AntContinuousScanningChannelHandler::closedPrematurely, this,
            &ContinuousScanningAntCentralDispatch::onScanningChannelClosedPrematurely);
}

ContinuousScanningAntCentralDispatch::~ContinuousScanningAntCentralDispatch()
{
    // The wrapper goes first among the children, so no report of the stick reaches a
    // channel or handler that is already gone.
    m_retryTimer->stop();
    // A deleted QObject child takes itself off its parent's list, so the base destructor does not
    // delete the wrapper a second time.
    delete m_sdkWrapper;
}

std::uint8_t ContinuousScanningAntCentralDispatch::sendChannelNumber() const
{
    return m_sendChannel->channelNumber();
}

std::uint8_t ContinuousScanningAntCentralDispatch::secondSendChannelNumber() const
{
    return m_secondSendChannel->channelNumber();
}

// Makes one attempt to open a stick and, if that fails, arms the timer that calls this again. A
// single call therefore keeps trying about once a second until a stick answers or close() is
// called.
void ContinuousScanningAntCentralDispatch::initialize()
{
    if (m_closed)
        return;
    // Only the first attempt is logged, or a missing stick would fill the log every second. On
    // that attempt the count is 0 here and 1 at the check below, so both lines appear; from the
    // second attempt on neither does.
    if (m_initializationAttempts++ == 0)
        qCDebug(lcAnt) << "Initializing ANT system";
    if (m_sdkWrapper->initialize())
        return;
    if (m_initializationAttempts == 1)
        qCDebug(lcAnt) << "ANT dongle not found. Retrying every" << initializeRetryMs << "ms in the background.";
    m_retryTimer->start();
}

void ContinuousScanningAntCentralDispatch::onAntSdkWrapperStateChanged()
{
    switch (m_sdkWrapper->state()) {
    case AntSdkWrapper::State::NotInitialized:
        // The stick is gone or was closed: whatever the send channels were set up for
        // or still wait on belongs to it.
        resetSendChannels();
        // After close() this call returns at once, so a stick closed on purpose is not opened
        // again. The signal comes after the attempt, so a listener that asks isAntAdapterPresent()
        // sees the state the attempt left behind.
        initialize();
        emit antAdapterPresentChanged();
        break;
    case AntSdkWrapper::State::WaitingForNetworkKey:
        qCDebug(lcAnt) << "ANT: Waiting for ANT connection to be ready";
        break;
    case AntSdkWrapper::State::Ready:
        // A stick opened anew knows none of the channels: the send channels must be
        // set up again by their next page, like the scanning channel here.
        resetSendChannels();
        openScanningChannel();
        emit antAdapterPresentChanged();
        break;
    case AntSdkWrapper::State::Finished:
        qCDebug(lcAnt) << "ANT: ANT connection closed and finished";
        emit antAdapterPresentChanged();
        break;
    }
}

void ContinuousScanningAntCentralDispatch::resetSendChannels()
{
    m_sendChannel->reset();
    m_secondSendChannel->reset();
}

// The stick counts as present while it still waits for its network key, which is before the
// channels are set up.
bool ContinuousScanningAntCentralDispatch::isAntAdapterPresent() const
{
    const AntSdkWrapper::State state = m_sdkWrapper->state();
    return state == AntSdkWrapper::State::WaitingForNetworkKey || state == AntSdkWrapper::State::Ready;
}

// Only starts the handler's chain of requests. The result true means that the set-up has begun,
// not that the channel is scanning yet.
bool ContinuousScanningAntCentralDispatch::openScanningChannel()
{
    m_scanningChannelHandler->initialize();
    return true;
}

// Closes the three channels but leaves the wrapper and m_closed as they are, so unlike close() it
// does not end the search for a stick.
void ContinuousScanningAntCentralDispatch::closeAllChannels()
{
    m_scanningChannelHandler->close();
    m_sendChannel->close();
    m_secondSendChannel->close();
}

void ContinuousScanningAntCentralDispatch::close()
{
    // Shut down for good: a retry still pending must not open a stick afterwards.
    m_closed = true;
    m_retryTimer->stop();
    // m_closed is already set at this point, so a state change reported during this call cannot
    // start a new attempt through initialize().
    m_sdkWrapper->closeAndFinish();
}

void ContinuousScanningAntCentralDispatch::onBroadcastMessageReceived(const AntBroadcastMessage& message)
{
    // The demuxer comes first, so a page requested while this broadcast is being decoded is
    // already with its send channel when the same broadcast cues that channel.
    m_demuxer->onBroadcastMessageReceived(message);
    m_sendChannel->onBroadcastMessageReceived(message);
    if (message.channelId() == m_pairedChannelId)
        m_secondSendChannel->onBroadcastMessageReceived(message);
}

// Pages for the paired trainer have a channel to themselves, so they do not queue behind pages for
// other devices. All other pages share the first channel, as do the trainer's own while it is not
// paired.
void ContinuousScanningAntCentralDispatch::onExtendedAcknowledgedMessageToSend(ChannelId channelId, QByteArray bytes)
{
    if (channelId == m_pairedChannelId)
        m_secondSendChannel->sendAcknowledgedMessage(channelId, std::move(bytes));
    else
        m_sendChannel->sendAcknowledgedMessage(channelId, std::move(bytes));
}

void ContinuousScanningAntCentralDispatch::onScanningChannelClosedPrematurely()
{
    qCWarning(lcAnt) << "ANT: resetting all sensor info in MessageDemuxer since AntContinuousScanningChannelHandler "
                        "reported 'closedPrematurely'";
    m_demuxer->reset();
    // Every page still queued was asked for by a handler just forgotten.
    resetSendChannels();
    // The trainer gets a new handler, which the next trainer command pairs.
    m_pairedChannelId = ChannelId();
    // Marks every trainer that has been given weights since the program started. The weights
    // themselves stay in the map, and onSensorFound() hands them over once the trainer is heard
    // again.
    for (auto it = m_forwardedWeights.cbegin(); it != m_forwardedWeights.cend(); ++it)
        m_weightsToHandOver.insert(it.key());
}

void ContinuousScanningAntCentralDispatch::onSensorFound(int deviceNumber, AntSensorType sensorType)
{
    if (sensorType == AntSensorType::SmartTrainer) {
        // Narrowed to 16 bits to match the keys under which setWeight() stores the weights.
        const auto device = std::uint16_t(deviceNumber);
        // erase() returns the number of entries it removed, so the weights go out once per reset:
        // if the same trainer is reported again, the result is 0 and nothing is sent.
        if (m_weightsToHandOver.erase(device) != 0) {
            const Weights weights = m_forwardedWeights.value(device);
            m_demuxer->setFeCWeight(deviceNumber, weights.cyclist, weights.bike);
        }
    }
    // Emitted after the hand-over, so a slot that answers with a trainer command runs when the
    // weights have already been passed on.
    emit sensorFound(deviceNumber, sensorType);
}

void ContinuousScanningAntCentralDispatch::pairWithDevice(int deviceNumber)
{
    qCDebug(lcAnt) << "Pairing with FE-C device with device number" << deviceNumber;
    // Set before the pairing is tried, so pages the demuxer sends while pairing already take the
    // second send channel. A failure clears it below, which lets the next trainer command try
    // again.
    m_pairedChannelId = m_demuxer->feCChannelId(deviceNumber);
    if (m_demuxer->pairWithFeCDevice(deviceNumber))
        return;
    qCDebug(lcAnt) << "Pairing with FE-C device with device number" << deviceNumber << "failed";
    m_pairedChannelId = ChannelId();
    emit feCDevicePairingFailure(deviceNumber);
}

void ContinuousScanningAntCentralDispatch::unpairFromDevice(int deviceNumber)
{
    if (!m_pairedChannelId.isValid())
        return;
    qCDebug(lcAnt) << "Unpairing from FE-C device with device number" << deviceNumber;
    m_demuxer->unpairFromFeCDevice(deviceNumber);
}

// Lets a trainer command pair on demand. While pairing fails the id stays empty, so each further
// command makes a new attempt and reports a new failure; the command itself is passed to the
// demuxer either way.
void ContinuousScanningAntCentralDispatch::pairIfNothingPaired(int deviceNumber)
{
    if (!m_pairedChannelId.isValid())
        pairWithDevice(deviceNumber);
}

void ContinuousScanningAntCentralDispatch::setWeight(int deviceNumber, double cyclistWeightInKilograms,
                                                     double bikeWeightInKilograms)
{
    pairIfNothingPaired(deviceNumber);
    // Stored whether or not the pairing succeeded, and replacing any earlier weights, so a later
    // hand-over uses the latest pair.
    m_forwardedWeights.insert(std::uint16_t(deviceNumber), {cyclistWeightInKilograms, bikeWeightInKilograms});
    // The new weights are sent on the next line, so a hand-over still pending would only repeat
    // them.
    m_weightsToHandOver.erase(std::uint16_t(deviceNumber));
    m_demuxer->setFeCWeight(deviceNumber, cyclistWeightInKilograms, bikeWeightInKilograms);
}

void ContinuousScanningAntCentralDispatch::setSlope(int deviceNumber, double slopeInPercent,
                                                    model::crr rollingResistanceCoefficient, double frontalArea)
{
    pairIfNothingPaired(deviceNumber);
    m_demuxer->setFeCSlope(deviceNumber, slopeInPercent, rollingResistanceCoefficient, frontalArea);
}

void ContinuousScanningAntCentralDispatch::setRoadSurface(int deviceNumber, model::RoadSurface roadSurface)
{
    pairIfNothingPaired(deviceNumber);
    m_demuxer->setFeCRoadSurface(deviceNumber, roadSurface);
}

void ContinuousScanningAntCentralDispatch::setTargetPower(int deviceNumber, double powerInWatts)
{
    pairIfNothingPaired(deviceNumber);
    m_demuxer->setFeCTargetPower(deviceNumber, powerInWatts);
}

// Returns false without announcing anything unless the stick is ready, so the caller can tell that
// its request had no effect.
bool ContinuousScanningAntCentralDispatch::reannounceKnownSensors()
{
    if (m_sdkWrapper->state() != AntSdkWrapper::State::Ready)
        return false;
    m_demuxer->reannounceKnownSensors();
    return true;
}

bool ContinuousScanningAntCentralDispatch::hasFeCDevice(int deviceNumber) const
{
    return m_demuxer->hasFeCDevice(deviceNumber);
}

} // namespace velorin::ant

#include "moc_antcentraldispatch.cpp"
