/*
 * Tests how the handler sets up, keeps and closes an ANT scanning channel, driving it against a
 * stick library and a clock that the test controls. The library records the handler's requests and
 * can hold back its answers, so a test can step through the set-up, inject responses or channel
 * events, and then compare the handler's step, its signals, the log and the requests. After
 * releasing or injecting something, a test calls settle() before it looks at the outcome. Clearing
 * the recorded calls marks the point from which requests are compared.
 */
#include "antstickfixture.h"

#include "sensors/ant/antcontinuousscanningchannelhandler.h"
#include "sensors/ant/antprotocol.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

using velorin::ant::AntContinuousScanningChannelHandler;
using velorin::ant::AntSdkWrapper;
using velorin::test::AntStickFixture;
using velorin::test::LogCapture;
using Step = AntContinuousScanningChannelHandler::ScanningStep;

namespace {

constexpr std::uint8_t channelClosedEvent = velorin::ant::protocol::eventChannelClosed;

// The stick up, its answers held back so each request can be looked at before the
// next is allowed.
struct ScanningFixture : AntStickFixture {
    // The handler works on channel 0, and takes the wrapper and clock from the base class, which
    // is constructed first. It must stay declared above the two spies, since members are built in
    // declaration order and both spies connect to it.
    AntContinuousScanningChannelHandler handler{0, &wrapper, clock};
    QSignalSpy startedSpy{&handler, &AntContinuousScanningChannelHandler::scanningStarted};
    QSignalSpy prematureSpy{&handler, &AntContinuousScanningChannelHandler::closedPrematurely};

    // Reaches Scanning in one go, for tests that start from a running scan; here the answers come
    // without being released one by one. It returns a bool because QVERIFY leaves a function
    // without a value, so the caller has to wrap this call in QVERIFY.
    [[nodiscard]] bool scan()
    {
        if (!bringUp())
            return false;
        handler.initialize();
        return library.settle() && handler.step() == Step::Scanning;
    }
};

// The order matters, as the lists are compared element by element. The close comes first even on a
// channel that was never opened, and the number of answers given so far is the index of the
// request now waiting.
const QStringList setUpRequests{
    "closeChannel 0",
    "assignChannel 0 0 1",
    "setChannelId 0 0 0 0",
    "setChannelRfFrequency 0 57",
    "enableExtendedMessages 1",
    "openRxScanMode",
};

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the test
// it is named after. Every test builds its own fixture, so none relies on what another left
// behind.
class AntContinuousScanningChannelHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void setUpRequestsFollowEachConfirmation();
    void prematureCloseReportsOnceAndSetsUpAgain_data();
    void prematureCloseReportsOnceAndSetsUpAgain();
    void requestedCloseIsNoFault();
    void closeCancelsAPendingSetUp();
    void otherChannelsChangeNothing();
    void confirmationsWhileScanningAreOnlyLogged();
};

void AntContinuousScanningChannelHandlerTest::setUpRequestsFollowEachConfirmation()
{
    ScanningFixture stick;
    QVERIFY(stick.bringUp());
    stick.library.setAnswersAutomatically(false);
    // Drops the requests made during bring-up, so that the list compared below starts with the
    // handler's own first request.
    stick.library.clearCalls();
    LogCapture log;

    QCOMPARE(stick.handler.step(), Step::Idle);
    stick.handler.initialize();
    QCOMPARE(stick.handler.step(), Step::ClosingChannel);
    // With made = 1 only "closeChannel 0" may have been requested; releasing its answer lets
    // "assignChannel 0 0 1" follow for made = 2. A handler that sent a request ahead of its
    // confirmation would make the list too long. The signal count stays 0 even once the scan mode
    // is requested, because only the sixth answer starts the scan.
    for (qsizetype made = 1; made <= setUpRequests.size(); ++made) {
        QVERIFY(stick.library.settle());
        QCOMPARE(stick.library.requests(), setUpRequests.mid(0, made));
        QCOMPARE(stick.startedSpy.size(), 0);
        QVERIFY(stick.library.releaseAnswer());
    }
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.library.requests(), setUpRequests);
    QCOMPARE(stick.handler.step(), Step::Scanning);
    QCOMPARE(stick.startedSpy.size(), 1);
    QCOMPARE(stick.prematureSpy.size(), 0);
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: now scanning"));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: Initializing scanning channel"));
}

void AntContinuousScanningChannelHandlerTest::prematureCloseReportsOnceAndSetsUpAgain_data()
{
    QTest::addColumn<int>("answersBeforeClose");

    // The number counts released answers: after 1 the close is confirmed and the assignment waits,
    // after 3 the frequency waits, and after 6 no request is left unanswered.
    QTest::newRow("while assigning") << 1;
    QTest::newRow("while setting the frequency") << 3;
    QTest::newRow("while scanning") << 6;
}

void AntContinuousScanningChannelHandlerTest::prematureCloseReportsOnceAndSetsUpAgain()
{
    QFETCH(int, answersBeforeClose);

    ScanningFixture stick;
    QVERIFY(stick.bringUp());
    stick.library.setAnswersAutomatically(false);
    stick.handler.initialize();
    for (int i = 0; i < answersBeforeClose; ++i) {
        QVERIFY(stick.library.settle());
        QVERIFY(stick.library.releaseAnswer());
    }
    QVERIFY(stick.library.settle());
    stick.library.setAnswersAutomatically(true);
    // releaseAnswer() tells whether an answer was being held, which is so for 1 and 3 but not for
    // 6.
    QVERIFY(stick.library.releaseAnswer() == (answersBeforeClose < 6));
    QVERIFY(stick.library.settle());
    stick.library.clearCalls();
    // Counted here so that the check further down measures just the one start that the new set-up
    // adds.
    const int startedBefore = int(stick.startedSpy.size());
    LogCapture log;

    stick.library.injectChannelEvent(0, channelClosedEvent);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.prematureSpy.size(), 1);
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant",
                       "ANT: Continuous scanning channel closed prematurely. Will reinitialize the channel."),
             1);

    // Pins the delay to 1000 ms: nothing is requested after 999 ms, and one more millisecond
    // brings the whole set-up, beginning again with the close.
    stick.clock.advanceMs(999);
    QCOMPARE(stick.library.requests(), QStringList());
    stick.clock.advanceMs(1);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.library.requests(), setUpRequests);
    QCOMPARE(stick.handler.step(), Step::Scanning);
    QCOMPARE(stick.startedSpy.size(), startedBefore + 1);
    QCOMPARE(stick.prematureSpy.size(), 1);

    stick.library.clearCalls();
    // A retry timer that kept running after the channel recovered would show up here as further
    // requests.
    stick.clock.advanceMs(10'000);
    QCOMPARE(stick.library.requests(), QStringList());
}

// After a requested close the stick confirms twice, with its answer and with the
// closed event: neither is a fault.
void AntContinuousScanningChannelHandlerTest::requestedCloseIsNoFault()
{
    ScanningFixture stick;
    QVERIFY(stick.scan());
    stick.library.clearCalls();
    LogCapture log;

    stick.handler.close();
    // Checked before settle(), so the handler has to count as closed from the call itself and not
    // from the stick's confirmation.
    QVERIFY(stick.handler.isClosed());
    stick.library.injectChannelEvent(0, channelClosedEvent);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.library.requests(), QStringList{"closeChannel 0"});
    // One line for the answer to the close request and one for the injected event.
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant", "ANT: Channel closed and finished"), 2);
    QCOMPARE(stick.prematureSpy.size(), 0);
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", "prematurely"), 0);
    stick.clock.advanceMs(10'000);
    QCOMPARE(stick.library.requests(), QStringList{"closeChannel 0"});
    QVERIFY(stick.handler.isClosed());

    // A start after a close sets the channel up anew.
    stick.handler.initialize();
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.handler.step(), Step::Scanning);
}

// At shutdown the channel is closed for good: a set-up still waiting after a
// premature close must not reopen it.
void AntContinuousScanningChannelHandlerTest::closeCancelsAPendingSetUp()
{
    ScanningFixture stick;
    QVERIFY(stick.scan());
    stick.library.injectChannelEvent(0, channelClosedEvent);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.prematureSpy.size(), 1);

    stick.handler.close();
    QVERIFY(stick.library.settle());
    stick.library.clearCalls();
    // Well past the 1000 ms after which a premature close is followed by a new set-up, so a timer
    // that survived close() would have fired.
    stick.clock.advanceMs(5000);
    QCOMPARE(stick.library.requests(), QStringList());
    QVERIFY(stick.handler.isClosed());
}

void AntContinuousScanningChannelHandlerTest::otherChannelsChangeNothing()
{
    ScanningFixture stick;
    QVERIFY(stick.bringUp());
    stick.library.setAnswersAutomatically(false);
    stick.handler.initialize();
    QVERIFY(stick.library.settle());
    QVERIFY(stick.library.releaseAnswer()); // close confirmed, assignment requested
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.handler.step(), Step::AssigningChannel);
    stick.library.clearCalls();

    // Each response carries channel 3, a message id and a zero, for example 03 42 00. The handler
    // is waiting for its own assignment to be confirmed, so matching on the message id without the
    // channel number could move it on by mistake.
    for (const std::uint8_t message : {0x42, 0x51, 0x45, 0x4c})
        stick.library.injectResponse(3, 0x40, QByteArray::fromHex("03") + char(message) + '\0');
    stick.library.injectChannelEvent(3, channelClosedEvent);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.handler.step(), Step::AssigningChannel);
    QCOMPARE(stick.library.requests(), QStringList());

    // The answer for channel 0 is still held from before; releasing it shows that the foreign
    // messages did not disturb the set-up.
    stick.library.setAnswersAutomatically(true);
    QVERIFY(stick.library.releaseAnswer());
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.handler.step(), Step::Scanning);
    stick.library.clearCalls();
    stick.library.injectChannelEvent(3, channelClosedEvent);
    stick.library.injectChannelEvent(1, channelClosedEvent);
    QVERIFY(stick.library.settle());
    stick.clock.advanceMs(5000);
    QCOMPARE(stick.handler.step(), Step::Scanning);
    QCOMPARE(stick.prematureSpy.size(), 0);
    QCOMPARE(stick.library.requests(), QStringList());
}

void AntContinuousScanningChannelHandlerTest::confirmationsWhileScanningAreOnlyLogged()
{
    ScanningFixture stick;
    QVERIFY(stick.scan());
    stick.library.clearCalls();
    LogCapture log;

    // Both responses are for channel 0, so here it is the step and not the channel number that
    // keeps them from having an effect. Neither may restart the set-up or emit scanningStarted a
    // second time.
    stick.library.injectResponse(0, 0x40, QByteArray::fromHex("006600"));
    stick.library.injectResponse(0, 0x40, QByteArray::fromHex("004200"));
    QVERIFY(stick.library.settle());
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant", "ANT: unhandledmessage channel event"), 2);
    QCOMPARE(stick.handler.step(), Step::Scanning);
    QCOMPARE(stick.library.requests(), QStringList());
    QCOMPARE(stick.startedSpy.size(), 1);
}

// Runs the tests without a GUI application, so no display is needed. The .moc include has to
// follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(AntContinuousScanningChannelHandlerTest)
#include "tst_antcontinuousscanningchannelhandler.moc"
