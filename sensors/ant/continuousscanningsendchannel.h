#pragma once

#include "core/clock.h"
#include "sensors/antmessages.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <deque>

namespace velorin::ant {

class AntSdkWrapper;

// A page waiting on a send channel, with the steady time it was queued at.
struct QueuedAcknowledgedMessage {
    util::time::DurationType queuedAt{};
    ExtendedAcknowledgedMessage message;
};

// Delivers acknowledged pages to single devices heard on the scanning channel. The
// channel is pointed at the device of the page at the head of its queue and sends
// only when the hub hands it a received broadcast as its cue, one page per cue and
// only once the previous page's outcome is known: the stick fits an acknowledged
// transfer into the radio's rhythm, and a page handed over between two receptions
// would only wait there. Every page ends as transmitted, failed or (after waiting
// too long) silently dropped.
class ContinuousScanningSendChannel : public QObject {
    Q_OBJECT

public:
    // The numbers appear in the log; there is no state 1.
    enum class State {
        Idle = 0,
        AssigningChannel = 2,
        SettingChannelId = 3,
        Ready = 4,
        AwaitingAcknowledgement = 5,
        Closed = 6,
    };
    Q_ENUM(State)

    static constexpr std::int64_t defaultMaximumMessageAgeMs = 5000;
    static constexpr std::int64_t sendTimeoutMs = 1000;
    // More pages than this waiting is worth a warning; none is dropped for size.
    static constexpr int queueWarningSize = 10;
    // Channel type 0: a bidirectional channel, here used to send.
    static constexpr std::uint8_t sendChannelType = 0;

    ContinuousScanningSendChannel(std::uint8_t channelNumber, AntSdkWrapper* sdkWrapper,
                                  const util::time::Clock& clock = util::time::currentClock(),
                                  std::int64_t maximumMessageAgeMs = defaultMaximumMessageAgeMs,
                                  QObject* parent = nullptr);

    std::uint8_t channelNumber() const { return m_channelNumber; }
    const ChannelId& channelId() const { return m_channelId; }
    State state() const { return m_state; }
    bool isClosed() const { return m_state == State::Closed; }
    int queuedMessageCount() const { return int(m_queue.size()); }

signals:
    void acknowledgedMessageTransmitted(velorin::ant::ChannelId channelId,
                                        velorin::ant::ExtendedAcknowledgedMessage message);
    void acknowledgedMessageFailed(velorin::ant::ChannelId channelId,
                                   velorin::ant::ExtendedAcknowledgedMessage message);

public slots:
    void sendAcknowledgedMessage(velorin::ant::ChannelId channelId, QByteArray byteArray);
    void onBroadcastMessageReceived(const velorin::ant::AntBroadcastMessage& message);
    void close();
    // Back to Idle with an empty queue and no target, without a signal: the next page
    // sets the channel up anew. For a stick that forgot the channel's assignment.
    void reset();
    void onSendTimeout();
    void initialize();
    void onChannelAssigned(int channelNumber);
    void onChannelIdSet(int channelNumber);

private:
    void onConfirmation(int channelNumber);
    void switchChannelId(const ChannelId& target);
    void onTransmissionCompleted(int channelNumber);
    void onTransmissionFailed(int channelNumber);
    bool awaitsResult() const;
    void fail();
    void followNewHead();

    const std::uint8_t m_channelNumber;
    ChannelId m_channelId;
    State m_state = State::Idle;
    std::deque<QueuedAcknowledgedMessage> m_queue;
    AntSdkWrapper* m_sdkWrapper;
    const util::time::Clock& m_clock;
    util::time::Timer* m_sendTimer;
    const std::int64_t m_maximumMessageAgeMs;
};

} // namespace velorin::ant
