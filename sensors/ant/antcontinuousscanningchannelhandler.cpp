/*
 * Sets up the scanning channel as a state machine: m_step names the request that is waiting for
 * its confirmation, and each confirmation from the wrapper makes advance() issue the next one.
 * Both initialize() and close() start with a close request, and m_step tells onChannelClosed()
 * whether the answer was expected. An unexpected close is reported first and then leads back to
 * initialize() through a timer.
 */
#include "sensors/ant/antcontinuousscanningchannelhandler.h"

#include "core/logging.h"
#include "sensors/ant/antsdkwrapper.h"

namespace velorin::ant {

AntContinuousScanningChannelHandler::AntContinuousScanningChannelHandler(std::uint8_t channelNumber,
                                                                         AntSdkWrapper* sdkWrapper,
                                                                         const util::time::Clock& clock,
                                                                         QObject* parent)
    : QObject(parent)
    , m_channelNumber(channelNumber)
    , m_sdkWrapper(sdkWrapper)
    , m_reinitializeTimer(clock.createTimer(this))
{
    m_reinitializeTimer->setSingleShot(true);
    m_reinitializeTimer->setInterval(util::time::fromMilliseconds(reinitializeDelayMs));
    connect(m_reinitializeTimer, &util::time::Timer::timeout, this, &AntContinuousScanningChannelHandler::initialize);

    connect(sdkWrapper, &AntSdkWrapper::channelClosed, this, &AntContinuousScanningChannelHandler::onChannelClosed);
    connect(sdkWrapper, &AntSdkWrapper::channelAssigned, this, &AntContinuousScanningChannelHandler::onChannelAssigned);
    connect(sdkWrapper, &AntSdkWrapper::channelIdSet, this, &AntContinuousScanningChannelHandler::onChannelIdSet);
    connect(sdkWrapper, &AntSdkWrapper::channelFrequencySet, this,
            &AntContinuousScanningChannelHandler::onChannelFrequencySet);
    connect(sdkWrapper, &AntSdkWrapper::extendedMessagesEnabled, this,
            &AntContinuousScanningChannelHandler::onExtendedMessagesEnabled);
    connect(sdkWrapper, &AntSdkWrapper::continuousScanningChannelOpened, this,
            &AntContinuousScanningChannelHandler::advance);
}

void AntContinuousScanningChannelHandler::initialize()
{
    // A start replaces a set-up still waiting to run after a premature close.
    m_reinitializeTimer->stop();
    qCDebug(lcAnt) << "ANT: Initializing scanning channel";
    // The chain always begins with a close: the stick answers it also for a channel
    // that was never open, and that answer starts the rest.
    m_step = ScanningStep::ClosingChannel;
    // The step is set before the request, here and in advance(), so an answer that arrives during
    // the call already finds the right step.
    m_sdkWrapper->closeChannel(m_channelNumber);
}

void AntContinuousScanningChannelHandler::close()
{
    // Closed for good: a set-up still pending must not reopen the channel at shutdown.
    m_reinitializeTimer->stop();
    qCDebug(lcAnt) << "ANT: Closing continuous scanning channel";
    // With this step the coming confirmation counts as expected, so it neither emits
    // closedPrematurely() nor starts the timer.
    m_step = ScanningStep::Closed;
    m_sdkWrapper->closeChannel(m_channelNumber);
}

void AntContinuousScanningChannelHandler::onChannelClosed(int channelNumber)
{
    if (channelNumber != m_channelNumber)
        return;
    // While ClosingChannel is current the close is the answer that starts the chain, and after
    // close() it is merely logged. At any other step the channel was lost.
    if (m_step == ScanningStep::ClosingChannel || m_step == ScanningStep::Closed) {
        advance();
        return;
    }
    qCWarning(lcAnt) << "ANT: Continuous scanning channel closed prematurely. Will reinitialize the channel.";
    // Reported before the new set-up begins, so listeners can drop what they know of the devices
    // first. m_step keeps its old value until the timer runs initialize().
    emit closedPrematurely();
    m_reinitializeTimer->start();
}

void AntContinuousScanningChannelHandler::onChannelAssigned(int channelNumber)
{
    if (channelNumber == m_channelNumber)
        advance();
}

void AntContinuousScanningChannelHandler::onChannelIdSet(int channelNumber)
{
    if (channelNumber == m_channelNumber)
        advance();
}

void AntContinuousScanningChannelHandler::onChannelFrequencySet(int channelNumber)
{
    if (channelNumber == m_channelNumber)
        advance();
}

// This confirmation carries no channel number, so unlike the others it cannot be checked against
// m_channelNumber.
void AntContinuousScanningChannelHandler::onExtendedMessagesEnabled()
{
    advance();
}

// Moves on from the request just confirmed. If m_step is AssigningChannel, for example, the
// assignment is done, so the step becomes SettingChannelId and the id is requested. The kind of
// confirmation is not compared with the step, so the chain relies on one request being outstanding
// at a time.
void AntContinuousScanningChannelHandler::advance()
{
    switch (m_step) {
    case ScanningStep::Idle:
        m_step = ScanningStep::ClosingChannel;
        break;
    case ScanningStep::ClosingChannel:
        m_step = ScanningStep::AssigningChannel;
        m_sdkWrapper->assignChannel(m_channelNumber, receiveChannelType);
        break;
    case ScanningStep::AssigningChannel:
        m_step = ScanningStep::SettingChannelId;
        // All zeros: any device number, device type and transmission type.
        m_sdkWrapper->setChannelId(m_channelNumber, ChannelId());
        break;
    case ScanningStep::SettingChannelId:
        m_step = ScanningStep::SettingFrequency;
        m_sdkWrapper->setChannelFrequency(m_channelNumber);
        break;
    case ScanningStep::SettingFrequency:
        m_step = ScanningStep::EnablingExtendedMessages;
        m_sdkWrapper->setExtendedMessagesEnabled();
        break;
    case ScanningStep::EnablingExtendedMessages:
        // Extended messages are enabled before this step because with a wildcard id they are what
        // tells the sender of each broadcast.
        m_step = ScanningStep::OpeningScanMode;
        m_sdkWrapper->openRxScanMode();
        break;
    case ScanningStep::OpeningScanMode:
        m_step = ScanningStep::Scanning;
        qCDebug(lcAnt) << "ANT: now scanning";
        emit scanningStarted();
        break;
    case ScanningStep::Closed:
        qCDebug(lcAnt) << "ANT: Channel closed and finished";
        break;
    // Nothing is outstanding while scanning, so a late confirmation changes nothing.
    case ScanningStep::Scanning:
        qCDebug(lcAnt) << "ANT: unhandledmessage channel event";
        break;
    }
}

} // namespace velorin::ant

#include "moc_antcontinuousscanningchannelhandler.cpp"
