#include "sensors/ant/continuousscanningsendchannel.h"

#include "core/logging.h"
#include "sensors/ant/antsdkwrapper.h"

namespace velorin::ant {

ContinuousScanningSendChannel::ContinuousScanningSendChannel(std::uint8_t channelNumber, AntSdkWrapper* sdkWrapper,
                                                             const util::time::Clock& clock,
                                                             std::int64_t maximumMessageAgeMs, QObject* parent)
    : QObject(parent)
    , m_channelNumber(channelNumber)
    , m_sdkWrapper(sdkWrapper)
    , m_clock(clock)
    , m_sendTimer(clock.createTimer(this))
    , m_maximumMessageAgeMs(maximumMessageAgeMs)
{
    m_sendTimer->setSingleShot(true);
    m_sendTimer->setInterval(util::time::fromMilliseconds(sendTimeoutMs));
    connect(m_sendTimer, &util::time::Timer::timeout, this, &ContinuousScanningSendChannel::onSendTimeout);

    connect(sdkWrapper, &AntSdkWrapper::channelAssigned, this, &ContinuousScanningSendChannel::onChannelAssigned);
    connect(sdkWrapper, &AntSdkWrapper::channelIdSet, this, &ContinuousScanningSendChannel::onChannelIdSet);
    connect(sdkWrapper, &AntSdkWrapper::transmissionCompleted, this,
            &ContinuousScanningSendChannel::onTransmissionCompleted);
    connect(sdkWrapper, &AntSdkWrapper::transmissionFailed, this, &ContinuousScanningSendChannel::onTransmissionFailed);
}

void ContinuousScanningSendChannel::sendAcknowledgedMessage(ChannelId channelId, QByteArray byteArray)
{
    // Age is measured on the steady clock: a wall clock set back or forward must
    // neither keep stale commands nor drop fresh ones.
    m_queue.push_back({m_clock.steadyNow(), ExtendedAcknowledgedMessage(channelId, std::move(byteArray))});
    if (m_queue.size() > std::size_t(queueWarningSize))
        qCWarning(lcAnt, "ANT: ContinuousScanningSendChannel, size of queue is %d", int(m_queue.size()));
    if (!m_channelId.isValid() && m_state == State::Idle) {
        m_channelId = channelId;
        initialize();
    }
}

void ContinuousScanningSendChannel::initialize()
{
    qCDebug(lcAnt).noquote() << QStringLiteral("initializing ContinuousScanningSendChannel (channel #%1)")
                                    .arg(m_channelNumber);
    m_sdkWrapper->assignChannel(m_channelNumber, sendChannelType);
    m_state = State::AssigningChannel;
}

void ContinuousScanningSendChannel::onChannelAssigned(int channelNumber)
{
    onConfirmation(channelNumber);
}

void ContinuousScanningSendChannel::onChannelIdSet(int channelNumber)
{
    onConfirmation(channelNumber);
}

void ContinuousScanningSendChannel::onConfirmation(int channelNumber)
{
    if (channelNumber != m_channelNumber)
        return;
    switch (m_state) {
    case State::AssigningChannel:
        switchChannelId(m_channelId);
        break;
    case State::SettingChannelId:
        qCDebug(lcAnt).noquote() << "Sending channel" << m_channelNumber << "ready to send to channel id"
                                 << m_channelId.toString();
        m_state = State::Ready;
        break;
    case State::Ready:
        break;
    case State::Closed:
        qCDebug(lcAnt) << "Channel closed and finished";
        break;
    case State::Idle:
    case State::AwaitingAcknowledgement:
        qCDebug(lcAnt) << "State = " << int(m_state);
        break;
    }
}

void ContinuousScanningSendChannel::switchChannelId(const ChannelId& target)
{
    if (m_state != State::AssigningChannel && m_state != State::Ready)
        return;
    qCDebug(lcAnt).noquote() << "Changing channel id to" << target.toString();
    m_channelId = target;
    m_sdkWrapper->setChannelId(m_channelNumber, target);
    m_state = State::SettingChannelId;
}

void ContinuousScanningSendChannel::onBroadcastMessageReceived(const AntBroadcastMessage&)
{
    if (m_state != State::Ready)
        return;
    const util::time::DurationType oldest
        = m_clock.steadyNow() - util::time::fromMilliseconds(m_maximumMessageAgeMs);
    while (!m_queue.empty() && m_queue.front().queuedAt < oldest) {
        qCDebug(lcAnt).noquote() << "Remove head of send queue for send channel" << m_channelNumber
                                 << "after timeout, channel id for message was"
                                 << m_queue.front().message.channelId().toString();
        m_queue.pop_front();
    }
    if (m_queue.empty())
        return;
    const ExtendedAcknowledgedMessage& head = m_queue.front().message;
    if (head.channelId() != m_channelId) {
        switchChannelId(head.channelId());
        return;
    }
    m_sdkWrapper->sendAcknowledgedMessage(m_channelNumber, m_channelId, head.bytes());
    m_state = State::AwaitingAcknowledgement;
    m_sendTimer->start();
}

void ContinuousScanningSendChannel::onTransmissionCompleted(int channelNumber)
{
    if (channelNumber != m_channelNumber)
        return;
    m_sendTimer->stop();
    if (!awaitsResult())
        return;
    // Emitted while the page is still the head, so a receiver that queues a page
    // from here finds the queue as it was.
    emit acknowledgedMessageTransmitted(m_channelId,
                                        ExtendedAcknowledgedMessage(m_channelId, m_queue.front().message.bytes()));
    if (!awaitsResult())
        return;
    m_state = State::Ready;
    m_queue.pop_front();
    followNewHead();
}

void ContinuousScanningSendChannel::onTransmissionFailed(int channelNumber)
{
    if (channelNumber == m_channelNumber)
        fail();
}

void ContinuousScanningSendChannel::onSendTimeout()
{
    qCDebug(lcAnt).noquote() << "sending message to channel" << m_channelId.toString() << "failed with timeout.";
    fail();
}

bool ContinuousScanningSendChannel::awaitsResult() const
{
    // A result that comes while no page is out (a late acknowledgement, one for a
    // page sent before a reset) says nothing about the page now at the head.
    return m_state == State::AwaitingAcknowledgement && !m_queue.empty();
}

void ContinuousScanningSendChannel::fail()
{
    if (!awaitsResult())
        return;
    qCDebug(lcAnt).noquote() << "Message to" << m_channelId.toString() << "was not acknowledged.";
    m_sendTimer->stop();
    m_state = State::Ready;
    const QByteArray bytes = m_queue.front().message.bytes();
    m_queue.pop_front();
    followNewHead();
    emit acknowledgedMessageFailed(m_channelId, ExtendedAcknowledgedMessage(m_channelId, bytes));
}

void ContinuousScanningSendChannel::followNewHead()
{
    if (!m_queue.empty() && m_queue.front().message.channelId() != m_channelId)
        switchChannelId(m_queue.front().message.channelId());
}

void ContinuousScanningSendChannel::close()
{
    qCDebug(lcAnt).noquote() << QStringLiteral("Closing send channel (channel #%1)").arg(m_channelNumber);
    m_sendTimer->stop();
    m_state = State::Closed;
    m_sdkWrapper->closeChannel(m_channelNumber);
}

void ContinuousScanningSendChannel::reset()
{
    qCDebug(lcAnt).noquote() << QStringLiteral("Resetting ContinuousScanningSendChannel (channel #%1)")
                                    .arg(m_channelNumber);
    m_state = State::Idle;
    m_sendTimer->stop();
    m_channelId = ChannelId();
    m_queue.clear();
}

} // namespace velorin::ant

#include "moc_continuousscanningsendchannel.cpp"
