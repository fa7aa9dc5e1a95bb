/*
 * Drives one send channel through its life: a queued page makes it assign its channel and set the
 * target's id, a received broadcast is the cue to send the head of the queue, and a completion,
 * failure or time-out takes that page off and frees the channel for the next. The tests check the
 * requests reaching the simulated library, the channel's state and the two result signals.
 * Confirmations arrive during settle(), while time-outs and page ages follow the manual clock, so
 * each test decides exactly when either happens.
 */
#include "antstickfixture.h"

#include "sensors/ant/antprotocol.h"
#include "sensors/ant/continuousscanningsendchannel.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::ChannelId;
using velorin::ant::ContinuousScanningSendChannel;
using velorin::ant::ExtendedAcknowledgedMessage;
using velorin::test::AntStickFixture;
using velorin::test::LogCapture;
using State = ContinuousScanningSendChannel::State;

namespace {

const ChannelId trainer(4660, 17, 5);
const ChannelId powerMeter(1101, 11, 5);
const QByteArray pageA = QByteArray::fromHex("33ffffffff204e50");
const QByteArray pageB = QByteArray::fromHex("46ffffffffff0301");

// The cue comes from a device that is no target in these tests and has no payload: the channel
// takes any broadcast as its cue, not just one from the device it sends to.
const AntBroadcastMessage cue(ChannelId(9, 120, 1), {});

// Builds the text under which the library records a send, the target's id and the page as one hex
// string, so comparing it checks channel, receiver and content together.
QString sendOf(int channel, const ChannelId& target, const QByteArray& page)
{
    return QStringLiteral("sendExtendedAcknowledgedData %1 %2")
        .arg(channel)
        .arg(QString::fromLatin1((target.toBytes() + page).toHex()));
}

// A ready stick with a send channel on channel 1, requests cleared.
struct SendFixture : AntStickFixture {
    // The channel is declared before the spies because they connect to it as they are built.
    ContinuousScanningSendChannel channel{1, &wrapper, clock};
    QSignalSpy transmitted{&channel, &ContinuousScanningSendChannel::acknowledgedMessageTransmitted};
    QSignalSpy failed{&channel, &ContinuousScanningSendChannel::acknowledgedMessageFailed};

    [[nodiscard]] bool up()
    {
        if (!bringUp())
            return false;
        // Drops the requests of the stick's own start, so that the tests can compare complete
        // lists.
        library.clearCalls();
        return true;
    }

    // Queues a page and lets the stick confirm what the channel asks for.
    [[nodiscard]] bool queue(const ChannelId& target, const QByteArray& page)
    {
        channel.sendAcknowledgedMessage(target, page);
        return library.settle();
    }

    [[nodiscard]] bool giveCue()
    {
        channel.onBroadcastMessageReceived(cue);
        return library.settle();
    }

    // Keeps just the sends, in their order, and leaves out set-up requests such as assignChannel.
    QStringList sends() const { return library.requests().filter("sendExtendedAcknowledgedData"); }
};

ExtendedAcknowledgedMessage messageOf(const QSignalSpy& spy, int index)
{
    // Both result signals carry a channel id as argument 0 and the message as argument 1.
    return spy.at(index).at(1).value<ExtendedAcknowledgedMessage>();
}

} // namespace

class ContinuousScanningSendChannelTest : public QObject {
    Q_OBJECT

private slots:
    void firstPageSetsUpAndGoesOutAtTheNextCue();
    void cuesBeforeReadyOrWhileAwaitingSendNothing();
    void resultSwitchesToTheNextHeadsDevice_data();
    void resultSwitchesToTheNextHeadsDevice();
    void timeoutFailsThePage();
    void oldPagesAreDroppedSilently();
    void longQueueIsReportedNotCut();
    void otherChannelsResultsAndLateResultsChangeNothing();
    void resetForgetsEverythingAndSetsUpAnew();
    void closeSendsNoMore();
};

void ContinuousScanningSendChannelTest::firstPageSetsUpAndGoesOutAtTheNextCue()
{
    SendFixture stick;
    QVERIFY(stick.up());
    LogCapture log;

    QVERIFY(stick.queue(trainer, pageA));
    // Assigning comes first and the id second, each step waiting for the stick's confirmation.
    // Queueing alone sends nothing, even with the channel Ready.
    QCOMPARE(stick.library.requests(), (QStringList{"assignChannel 1 0 1", "setChannelId 1 4660 17 5"}));
    QCOMPARE(stick.channel.state(), State::Ready);
    QCOMPARE(stick.channel.channelId(), trainer);
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "Sending channel 1 ready to send to channel id"));
    QVERIFY(stick.sends().isEmpty());

    QVERIFY(stick.giveCue());
    QCOMPARE(stick.sends(), QStringList{sendOf(1, trainer, pageA)});
    QCOMPARE(stick.channel.state(), State::AwaitingAcknowledgement);

    stick.library.completeTransmission(1);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.transmitted.size(), 1);
    QCOMPARE(stick.transmitted.at(0).at(0).value<ChannelId>(), trainer);
    QCOMPARE(messageOf(stick.transmitted, 0), ExtendedAcknowledgedMessage(trainer, pageA));
    QCOMPARE(stick.channel.state(), State::Ready);
    // The page leaves the queue with its result and not when it is sent; while it awaits its
    // acknowledgement it still counts as queued.
    QCOMPARE(stick.channel.queuedMessageCount(), 0);
}

void ContinuousScanningSendChannelTest::cuesBeforeReadyOrWhileAwaitingSendNothing()
{
    SendFixture stick;
    QVERIFY(stick.up());
    // Holds back the confirmations, so that the channel can be watched in each set-up state;
    // releaseAnswer() lets one through at a time.
    stick.library.setAnswersAutomatically(false);

    stick.channel.sendAcknowledgedMessage(trainer, pageA);
    stick.channel.sendAcknowledgedMessage(trainer, pageB);
    // The set-up has only been asked for, so this cue passes without effect. It is not remembered
    // either: once the channel is ready, nothing is sent until a new cue comes.
    QVERIFY(stick.giveCue());
    QCOMPARE(stick.channel.state(), State::AssigningChannel);
    QVERIFY(stick.library.releaseAnswer());
    QVERIFY(stick.giveCue());
    QCOMPARE(stick.channel.state(), State::SettingChannelId);
    QVERIFY(stick.library.releaseAnswer());
    QVERIFY(stick.library.settle());
    QVERIFY(stick.sends().isEmpty());

    // One page per cue, and only once the one before has its outcome.
    QVERIFY(stick.giveCue());
    // The second cue finds page A still without a result, so page B has to stay in the queue.
    QVERIFY(stick.giveCue());
    QCOMPARE(stick.sends(), QStringList{sendOf(1, trainer, pageA)});
}

void ContinuousScanningSendChannelTest::resultSwitchesToTheNextHeadsDevice_data()
{
    QTest::addColumn<bool>("acknowledged");
    QTest::newRow("after a completion") << true;
    QTest::newRow("after a failure") << false;
}

void ContinuousScanningSendChannelTest::resultSwitchesToTheNextHeadsDevice()
{
    QFETCH(bool, acknowledged);
    SendFixture stick;
    QVERIFY(stick.up());
    QVERIFY(stick.queue(trainer, pageA));
    // The channel keeps the trainer's id for now, because the trainer's page is at the head of the
    // queue.
    QVERIFY(stick.queue(powerMeter, pageB));
    QVERIFY(stick.giveCue());
    stick.library.clearCalls();

    if (acknowledged)
        stick.library.completeTransmission(1);
    else
        stick.library.failTransmission(1);
    // A failure moves the queue on just as a completion does: page A is not tried again, and page
    // B becomes the head. The channel is already assigned, so only its id has to change.
    QVERIFY(stick.library.settle());
    // The switch follows the result at once; the page waits for the next cue.
    QCOMPARE(stick.library.requests(), QStringList{"setChannelId 1 1101 11 5"});
    QCOMPARE(stick.transmitted.size(), acknowledged ? 1 : 0);
    QCOMPARE(stick.failed.size(), acknowledged ? 0 : 1);
    if (!acknowledged) {
        // Reported with the channel's id of the time: the failed page's target.
        QCOMPARE(stick.failed.at(0).at(0).value<ChannelId>(), powerMeter);
        // Argument 0 already holds the power meter, the next head's device, while page A was
        // addressed to the trainer, so it is the message that tells which page failed.
        QCOMPARE(messageOf(stick.failed, 0).bytes(), pageA);
    }

    QVERIFY(stick.giveCue());
    QCOMPARE(stick.sends(), QStringList{sendOf(1, powerMeter, pageB)});
}

void ContinuousScanningSendChannelTest::timeoutFailsThePage()
{
    SendFixture stick;
    QVERIFY(stick.up());
    QVERIFY(stick.queue(trainer, pageA));
    QVERIFY(stick.giveCue());
    LogCapture log;

    // The time-out comes at exactly sendTimeoutMs: 1 ms earlier nothing is reported yet.
    stick.clock.advanceMs(ContinuousScanningSendChannel::sendTimeoutMs - 1);
    QCOMPARE(stick.failed.size(), 0);
    stick.clock.advanceMs(1);
    QCOMPARE(stick.failed.size(), 1);
    QCOMPARE(messageOf(stick.failed, 0), ExtendedAcknowledgedMessage(trainer, pageA));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "failed with timeout."));
    QCOMPARE(stick.channel.state(), State::Ready);

    // A late completion of the timed-out page says nothing about anything queued now.
    QVERIFY(stick.queue(trainer, pageB));
    // Page B is queued but not sent, so the channel is Ready and awaits no result. If the
    // completion were taken for the head of the queue, page B would be reported as transmitted
    // without ever having gone out.
    stick.library.completeTransmission(1);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.transmitted.size(), 0);
    QCOMPARE(stick.channel.queuedMessageCount(), 1);
}

void ContinuousScanningSendChannelTest::oldPagesAreDroppedSilently()
{
    SendFixture stick;
    QVERIFY(stick.up());
    QVERIFY(stick.queue(trainer, pageA));
    // Puts 1 ms between the two pages, so that a single advance of the clock takes page A over the
    // age limit and page B just up to it.
    stick.clock.advanceMs(1);
    QVERIFY(stick.queue(trainer, pageB));
    LogCapture log;

    stick.clock.advanceMs(ContinuousScanningSendChannel::defaultMaximumMessageAgeMs);
    QVERIFY(stick.giveCue());
    // Page A waited 5001 ms, page B exactly 5000 ms.
    QCOMPARE(stick.sends(), QStringList{sendOf(1, trainer, pageB)});
    // Dropping an old page costs no cue, as the same cue sends the next one. It leaves a debug
    // line but no failed signal, so whoever queued the page is not told.
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant", "Remove head of send queue for send channel 1"), 1);
    QCOMPARE(stick.failed.size(), 0);
}

void ContinuousScanningSendChannelTest::longQueueIsReportedNotCut()
{
    SendFixture stick;
    QVERIFY(stick.up());
    LogCapture log;
    // Filling the queue to queueWarningSize, 10 pages, is still silent; the 11th page brings the
    // first warning, and each further one another.
    for (int page = 0; page < ContinuousScanningSendChannel::queueWarningSize; ++page)
        stick.channel.sendAcknowledgedMessage(trainer, pageA);
    QVERIFY(!log.contains(QtWarningMsg, "velorinox.ant", "size of queue"));
    stick.channel.sendAcknowledgedMessage(trainer, pageA);
    stick.channel.sendAcknowledgedMessage(trainer, pageA);
    QCOMPARE(log.messages(QtWarningMsg, "velorinox.ant"),
             (QStringList{"ANT: ContinuousScanningSendChannel, size of queue is 11",
                          "ANT: ContinuousScanningSendChannel, size of queue is 12"}));
    // The warning is all that happens: no page is refused or thrown away for the length of the
    // queue.
    QCOMPARE(stick.channel.queuedMessageCount(), 12);
}

void ContinuousScanningSendChannelTest::otherChannelsResultsAndLateResultsChangeNothing()
{
    SendFixture stick;
    QVERIFY(stick.up());
    // A result with nothing queued is dropped.
    stick.library.completeTransmission(1);
    stick.library.failTransmission(1);
    QVERIFY(stick.library.settle());

    QVERIFY(stick.queue(trainer, pageA));
    QVERIFY(stick.giveCue());
    stick.library.completeTransmission(2);
    stick.library.failTransmission(3);
    // The stick confirming another channel's set-up is no business of this one.
    stick.library.injectResponse(2, velorin::ant::protocol::channelResponseMessage, QByteArray::fromHex("024200"));
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.channel.state(), State::AwaitingAcknowledgement);
    QCOMPARE(stick.transmitted.size() + stick.failed.size(), 0);
    QCOMPARE(stick.channel.queuedMessageCount(), 1);
}

void ContinuousScanningSendChannelTest::resetForgetsEverythingAndSetsUpAnew()
{
    SendFixture stick;
    QVERIFY(stick.up());
    QVERIFY(stick.queue(trainer, pageA));
    QVERIFY(stick.queue(trainer, pageB));
    QVERIFY(stick.giveCue());

    // Reset while page A is out and page B waits: both are forgotten, without a result signal for
    // either.
    stick.channel.reset();
    QCOMPARE(stick.channel.state(), State::Idle);
    QCOMPARE(stick.channel.channelId(), ChannelId());
    QCOMPARE(stick.channel.queuedMessageCount(), 0);
    // No time-out of the page that was out: it belonged to the channel as it was.
    stick.clock.advanceMs(ContinuousScanningSendChannel::sendTimeoutMs * 2);
    QCOMPARE(stick.failed.size(), 0);

    stick.library.clearCalls();
    QVERIFY(stick.queue(powerMeter, pageB));
    // The channel is assigned anew and not merely given another id, since after a reset the
    // stick's earlier set-up no longer counts.
    QCOMPARE(stick.library.requests(), (QStringList{"assignChannel 1 0 1", "setChannelId 1 1101 11 5"}));
    QVERIFY(stick.giveCue());
    QCOMPARE(stick.sends(), QStringList{sendOf(1, powerMeter, pageB)});
}

void ContinuousScanningSendChannelTest::closeSendsNoMore()
{
    SendFixture stick;
    QVERIFY(stick.up());
    QVERIFY(stick.queue(trainer, pageA));
    QVERIFY(stick.giveCue());
    stick.library.clearCalls();

    // Closed while page A still awaits its result, so everything that could follow a send is tried
    // below: a new page, the time-out, a failure and a cue.
    stick.channel.close();
    QVERIFY(stick.channel.isClosed());
    QVERIFY(stick.queue(trainer, pageB));
    stick.clock.advanceMs(ContinuousScanningSendChannel::sendTimeoutMs);
    stick.library.failTransmission(1);
    QVERIFY(stick.library.settle());
    QVERIFY(stick.giveCue());
    // The close request is the only one. Page B leads neither to a new set-up nor to a send.
    QCOMPARE(stick.library.requests(), QStringList{"closeChannel 1"});
    QVERIFY(stick.channel.isClosed());
    // Unlike a reset, closing keeps the queue: page A stays without a result, and page B is still
    // added behind it.
    QCOMPARE(stick.channel.queuedMessageCount(), 2);
    QCOMPARE(stick.failed.size(), 0);
}

QTEST_GUILESS_MAIN(ContinuousScanningSendChannelTest)
#include "tst_continuousscanningsendchannel.moc"
