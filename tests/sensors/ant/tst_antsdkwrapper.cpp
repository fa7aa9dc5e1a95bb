/*
 * Drives the ANT stick wrapper through opening, key setting, loss, closing and message traffic,
 * with a fake library in place of the hardware and a clock that moves only when a test advances
 * it. A usual test calls initialize(), advances 1500 ms so that the key request goes out, and
 * calls settle() so that the library's answer reaches the wrapper. It then compares the recorded
 * library calls, the emitted states and the captured log with exact expectations. Advancing the
 * clock fires time-outs and settle() delivers reports, so the order of the two decides what the
 * wrapper has seen at each check.
 */
#include "antstickfixture.h"

#include "sensors/ant/antnetworkkey.h"
#include "sensors/ant/antprotocol.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::AntSdkWrapper;
using velorin::ant::ChannelId;
using velorin::ant::NullAntLibrary;
using velorin::test::AntStickFixture;
using velorin::test::FakeAntLibrary;
using velorin::test::LogCapture;
using State = AntSdkWrapper::State;

namespace {

// Takes the first argument of each recorded stateChanged emission, in order, so that a test can
// compare the whole history at once and catch a repeated or additional state.
QList<State> states(const QSignalSpy& spy)
{
    QList<State> states;
    for (const QList<QVariant>& arguments : spy)
        states.append(arguments.at(0).value<State>());
    return states;
}

// What requests() holds after one successful opening. A close comes before init even on the first
// attempt, and the reset is last because the key may follow only after its delay. The description
// query shows up in calls() but not in requests(), so it is missing here.
const QStringList openingRequests{
    "close",
    "init 0 57600",
    "assignResponseFunction",
    "assignChannelEventFunction 0",
    "assignChannelEventFunction 1",
    "assignChannelEventFunction 2",
    "assignChannelEventFunction 3",
    "assignChannelEventFunction 4",
    "assignChannelEventFunction 5",
    "assignChannelEventFunction 6",
    "assignChannelEventFunction 7",
    "resetSystem",
};

} // namespace

// Qt Test runs the private slots as test functions and takes a slot ending in _data as the table
// for the function of the same name. Each test builds its own objects, so none depends on what an
// earlier one left behind.
class AntSdkWrapperTest : public QObject {
    Q_OBJECT

private slots:
    void opensResetsAndSetsTheKeyAfterTheResetDelay();
    void keyNeverAppearsInAnyLog();
    void unansweredKeyClosesForANewStart();
    void rejectedKeyOpensTheStickAgain();
    void lostStickWarnsOnceAndClosesForANewStart();
    void noStickChangesNothing();
    void nullLibraryFindsNoStick();
    void missingKeyOpensNothingAndWarnsOnce();
    void networkKeyText_data();
    void networkKeyText();
    void closeAndFinishIsIdempotent();
    void closeDropsAPendingKeyRequest();
    void watchRunsAfterAReopenFromTheStateSignal();
    void broadcastArrivesOnTheWrapperThreadWithItsSender();
    void receivedFramesGoToTheFrameLog();
    void acknowledgedSendCarriesTwelveBytes();
    void reportsBecomeSignals_data();
    void reportsBecomeSignals();
    void unknownReportsAreOnlyLogged();
    void wrapperGoneWhileTheStickFloodsReports();
};

void AntSdkWrapperTest::opensResetsAndSetsTheKeyAfterTheResetDelay()
{
    AntStickFixture stick;
    QSignalSpy stateSpy(&stick.wrapper, &AntSdkWrapper::stateChanged);
    LogCapture log;

    QVERIFY(stick.wrapper.initialize());
    // initialize() returns with the stick open but not usable: Ready needs both the reset delay
    // and a confirmed key.
    QCOMPARE(stick.wrapper.state(), State::WaitingForNetworkKey);
    QVERIFY(!stick.wrapper.isClosed());
    QCOMPARE(stick.library.requests(), openingRequests);
    // The stick's description is read once it is open, before the callbacks go in.
    QCOMPARE(stick.library.calls().indexOf("getDeviceUsbInfo 0"), 2);
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: Dongle detected ANT USBStick2 1234567890"));

    QVERIFY(stick.library.settle());
    // Pins the reset delay from both sides: at 1499 ms no key request has gone out, and the next
    // millisecond sends exactly one.
    stick.clock.advanceMs(1499);
    QVERIFY(!stick.library.calls().contains("setNetworkKey 1"));
    stick.clock.advanceMs(1);
    QCOMPARE(stick.library.requests().mid(openingRequests.size()), QStringList{"setNetworkKey 1"});
    QCOMPARE(stick.library.networkKey(), velorin::test::dummyNetworkKey());

    QVERIFY(stick.library.settle());
    QCOMPARE(stick.wrapper.state(), State::Ready);
    QCOMPARE(states(stateSpy), (QList<State>{State::WaitingForNetworkKey, State::Ready}));

    // The confirmed key stops its time-out; the stick's watch goes on quietly.
    stick.clock.advanceMs(10'000);
    QCOMPARE(stick.wrapper.state(), State::Ready);
    QCOMPARE(stateSpy.size(), 2);
    // One read comes from the opening and five from the watch. The clock has moved 11,500 ms since
    // the opening, and a look every 2000 ms falls at 2000, 4000, 6000, 8000 and 10,000.
    QCOMPARE(stick.library.calls().count("getDeviceUsbInfo 0"), 1 + 5);
}

void AntSdkWrapperTest::keyNeverAppearsInAnyLog()
{
    // Created outside the inner block so that it also captures what the fixture logs while it is
    // built and torn down.
    LogCapture log;
    QString frameLog;
    {
        AntStickFixture stick;
        QVERIFY(stick.bringUp());
        stick.library.injectBroadcast(0, ChannelId(4660, 120, 1), {0x50, 1, 2, 3, 4, 5, 6, 7});
        stick.wrapper.sendAcknowledgedMessage(1, ChannelId(4660, 17, 5), QByteArray::fromHex("31ffffffffff2003"));
        // Refusing the key on a second opening brings the error path into the captured logs as
        // well as the successful one.
        stick.library.setNetworkKeyAnswer(FakeAntLibrary::KeyAnswer::Reject);
        stick.wrapper.closeAndReinitialize();
        QVERIFY(stick.wrapper.initialize());
        stick.clock.advanceMs(1500);
        QVERIFY(stick.library.settle());
        QVERIFY(stick.library.settle());
        // The frame log is read through the fixture, so its text has to be copied before the block
        // ends.
        frameLog = stick.sensorLogText();
        QVERIFY(!stick.library.calls().join(' ').contains(velorin::test::dummyNetworkKeyHex, Qt::CaseInsensitive));
    }
    // Guards the searches below: with an empty log they would succeed without having examined
    // anything.
    QVERIFY(!frameLog.isEmpty());
    const QByteArray key = QByteArray::fromHex(velorin::test::dummyNetworkKeyHex);
    // The ways a byte array is commonly printed: bytes 1f 2e would show as 1f2e, 1f 2e or 1f:2e.
    // The searches ignore case, which covers upper-case output too.
    const QStringList forms{QString::fromLatin1(key.toHex()), QString::fromLatin1(key.toHex(' ')),
                            QString::fromLatin1(key.toHex(':'))};
    QVERIFY(!log.entries().isEmpty());
    for (const QString& form : forms) {
        QVERIFY2(!frameLog.contains(form, Qt::CaseInsensitive), qPrintable(form));
        for (const LogCapture::Entry& entry : log.entries())
            QVERIFY2(!entry.message.contains(form, Qt::CaseInsensitive), qPrintable(entry.message));
    }
}

void AntSdkWrapperTest::unansweredKeyClosesForANewStart()
{
    AntStickFixture stick;
    // Silent means the request is sent but no answer follows, so only the wrapper's own time-out
    // can end the wait.
    stick.library.setNetworkKeyAnswer(FakeAntLibrary::KeyAnswer::Silent);
    QSignalSpy stateSpy(&stick.wrapper, &AntSdkWrapper::stateChanged);
    LogCapture log;

    QVERIFY(stick.wrapper.initialize());
    stick.clock.advanceMs(1500);
    QVERIFY(stick.library.settle());
    stick.library.clearCalls();
    // The time-out runs for 2000 ms from the key request, not from the opening: the request went
    // out at 1500 ms, so the wrapper gives up at 3500 ms.
    stick.clock.advanceMs(1999);
    QCOMPARE(stick.wrapper.state(), State::WaitingForNetworkKey);
    stick.clock.advanceMs(1);
    QCOMPARE(stick.wrapper.state(), State::NotInitialized);
    QVERIFY(stick.wrapper.isClosed());
    // Just a close, with no init after it. Unlike a rejected key, an unanswered one leaves the
    // reopening to the owner.
    QCOMPARE(stick.library.requests(), QStringList{"close"});
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant",
                         "ANT: No response received from setting network key. Resetting ANT."));
    QCOMPARE(states(stateSpy), (QList<State>{State::WaitingForNetworkKey, State::NotInitialized}));

    // Closed, nothing more happens until the owner starts over.
    stick.library.clearCalls();
    stick.clock.advanceMs(10'000);
    QCOMPARE(stick.library.calls(), QStringList());
}

void AntSdkWrapperTest::rejectedKeyOpensTheStickAgain()
{
    AntStickFixture stick;
    stick.library.setNetworkKeyAnswer(FakeAntLibrary::KeyAnswer::Reject);
    QSignalSpy stateSpy(&stick.wrapper, &AntSdkWrapper::stateChanged);
    LogCapture log;

    QVERIFY(stick.wrapper.initialize());
    QVERIFY(stick.library.settle());
    stick.library.clearCalls();
    stick.clock.advanceMs(1500);
    // Delivers the rejection. The wrapper reacts to it by closing and opening the stick again,
    // without a call from the owner.
    QVERIFY(stick.library.settle());
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: Error setting network key"));
    // The second opening is a complete one, starting with its own close and ending with a reset,
    // so the reset delay starts afresh as well.
    QCOMPARE(stick.library.requests(), QStringList{"setNetworkKey 1"} + openingRequests);
    QCOMPARE(stick.wrapper.state(), State::WaitingForNetworkKey);

    // The key time-out of the rejected attempt is gone: the new attempt gets its own.
    stick.library.setNetworkKeyAnswer(FakeAntLibrary::KeyAnswer::Accept);
    stick.clock.advanceMs(1500);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.wrapper.state(), State::Ready);
    // Two openings, yet WaitingForNetworkKey appears once: the wrapper stays in that state while
    // it reopens, and an unchanged state is not signalled.
    QCOMPARE(states(stateSpy), (QList<State>{State::WaitingForNetworkKey, State::Ready}));
}

void AntSdkWrapperTest::lostStickWarnsOnceAndClosesForANewStart()
{
    AntStickFixture stick;
    QVERIFY(stick.bringUp());
    QSignalSpy stateSpy(&stick.wrapper, &AntSdkWrapper::stateChanged);
    LogCapture log;

    stick.library.unplug();
    // One full watch period, so at least one look at the stick falls within it, wherever in the
    // period the stick was pulled.
    stick.clock.advanceMs(2000);
    QCOMPARE(stick.wrapper.state(), State::NotInitialized);
    QCOMPARE(states(stateSpy), QList<State>{State::NotInitialized});
    stick.library.clearCalls();
    // Ten watch periods. A watch still running would add calls to the list and could repeat the
    // warning.
    stick.clock.advanceMs(20'000);
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", "ANT Dongle disconnected"), 1);
    QCOMPARE(stick.library.calls(), QStringList()); // no watch while closed

    // A failed opening emits no state, which is why the history below goes straight from
    // NotInitialized to WaitingForNetworkKey.
    QVERIFY(!stick.wrapper.initialize());
    stick.library.replug();
    QVERIFY(stick.bringUp());
    QCOMPARE(states(stateSpy), (QList<State>{State::NotInitialized, State::WaitingForNetworkKey, State::Ready}));
}

void AntSdkWrapperTest::noStickChangesNothing()
{
    AntStickFixture stick;
    stick.library.unplug();
    QSignalSpy stateSpy(&stick.wrapper, &AntSdkWrapper::stateChanged);

    QVERIFY(!stick.wrapper.initialize());
    QCOMPARE(stick.wrapper.state(), State::NotInitialized);
    // After a failed init the wrapper stops: it reads no description, installs no callbacks and
    // requests no reset. The unchanged call count after 10,000 ms shows that it does not retry by
    // itself either.
    QCOMPARE(stick.library.calls(), (QStringList{"close", "init 0 57600"}));
    stick.clock.advanceMs(10'000);
    QCOMPARE(stateSpy.size(), 0);
    QCOMPARE(stick.library.calls().size(), 2);
}

void AntSdkWrapperTest::nullLibraryFindsNoStick()
{
    velorin::test::ManualClock clock;
    velorin::sensor::SensorLogger sensorLog(clock);
    NullAntLibrary library;
    AntSdkWrapper wrapper(library, velorin::test::dummyNetworkKey(), sensorLog, clock);
    QSignalSpy stateSpy(&wrapper, &AntSdkWrapper::stateChanged);
    QVERIFY(!wrapper.initialize());
    QVERIFY(!wrapper.initialize());
    // Finishing a wrapper that never opened a stick is a no-op: the state stays NotInitialized
    // rather than becoming Finished, and no signal is emitted.
    wrapper.closeAndFinish();
    QCOMPARE(wrapper.state(), State::NotInitialized);
    QCOMPARE(stateSpy.size(), 0);
}

void AntSdkWrapperTest::missingKeyOpensNothingAndWarnsOnce()
{
    velorin::test::ManualClock clock;
    velorin::sensor::SensorLogger sensorLog(clock);
    FakeAntLibrary library;
    LogCapture log;
    AntSdkWrapper wrapper(library, std::nullopt, sensorLog, clock);
    // An owner may retry endlessly, so the warning must come once and not per attempt. Without a
    // key not even the initial close reaches the library.
    for (int attempt = 0; attempt < 5; ++attempt)
        QVERIFY(!wrapper.initialize());
    QCOMPARE(library.calls(), QStringList());
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", "antNetworkKey"), 1);
    QCOMPARE(wrapper.state(), State::NotInitialized);
}

// An empty key column means that the text must be refused. A valid text is exactly 16 hexadecimal
// digits, two for each of the 8 key bytes, in either case.
void AntSdkWrapperTest::networkKeyText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("lower case") << QByteArray("1f2e3d4c5b6a7988") << QByteArray::fromHex("1f2e3d4c5b6a7988");
    QTest::newRow("upper case") << QByteArray("00FFA0B1C2D3E4F5") << QByteArray::fromHex("00ffa0b1c2d3e4f5");
    QTest::newRow("empty") << QByteArray("") << QByteArray();
    QTest::newRow("15 digits") << QByteArray("1f2e3d4c5b6a798") << QByteArray();
    QTest::newRow("17 digits") << QByteArray("1f2e3d4c5b6a79881") << QByteArray();
    // This row and the two after it are 16 characters long, so a length check alone would let them
    // through. QByteArray::fromHex skips characters that are not hexadecimal digits, so the parser
    // must look at each character itself.
    QTest::newRow("not hexadecimal") << QByteArray("1f2e3d4c5b6a79g8") << QByteArray();
    QTest::newRow("blank inside") << QByteArray("1f2e3d4c 5b6a798") << QByteArray();
    QTest::newRow("prefix") << QByteArray("0x1f2e3d4c5b6a79") << QByteArray();
}

void AntSdkWrapperTest::networkKeyText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);

    const auto parsed = velorin::ant::parseAntNetworkKey(text);
    QCOMPARE(parsed.has_value(), !key.isEmpty());
    if (parsed)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(parsed->data()), 8), key);
}

void AntSdkWrapperTest::closeAndFinishIsIdempotent()
{
    AntStickFixture stick;
    QSignalSpy stateSpy(&stick.wrapper, &AntSdkWrapper::stateChanged);

    // No stick was ever found: nothing to close.
    stick.wrapper.closeAndFinish();
    stick.wrapper.closeAndReinitialize();
    QCOMPARE(stick.wrapper.state(), State::NotInitialized);
    QCOMPARE(stick.library.calls(), QStringList());
    QCOMPARE(stateSpy.size(), 0);

    QVERIFY(stick.bringUp());
    stick.library.clearCalls();
    stateSpy.clear();
    LogCapture log;
    // From an open stick the same call does close the library and ends in Finished.
    stick.wrapper.closeAndFinish();
    QCOMPARE(stick.wrapper.state(), State::Finished);
    QVERIFY(stick.wrapper.isClosed());
    QCOMPARE(stick.library.requests(), QStringList{"close"});
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: Closed ANT SDK"));

    stick.wrapper.closeAndFinish();
    // Finished is final for both close calls: closeAndReinitialize() does not lead back to
    // NotInitialized, and the library sees no second close.
    stick.wrapper.closeAndReinitialize();
    stick.clock.advanceMs(10'000);
    QCOMPARE(states(stateSpy), QList<State>{State::Finished});
    QCOMPARE(stick.library.calls(), QStringList{"close"});
}

// A key request still waiting for the reset delay belongs to the stick just closed.
void AntSdkWrapperTest::closeDropsAPendingKeyRequest()
{
    AntStickFixture stick;
    QVERIFY(stick.wrapper.initialize());
    // Stops 500 ms short of the reset delay, so the key request is still pending when the wrapper
    // closes.
    stick.clock.advanceMs(1000);
    stick.wrapper.closeAndFinish();
    stick.library.clearCalls();
    stick.clock.advanceMs(10'000);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.library.calls(), QStringList());
    QCOMPARE(stick.wrapper.state(), State::Finished);
}

// The owner opens the stick again from inside the state signal, as its retry loop
// does: the new stick must be watched like the first.
void AntSdkWrapperTest::watchRunsAfterAReopenFromTheStateSignal()
{
    AntStickFixture stick;
    QVERIFY(stick.bringUp());
    int reopened = 0;
    // Sender and receiver share a thread, so this runs inside the emission, before the closing
    // call has returned. Whatever the wrapper did to its timers after emitting would hit the stick
    // just opened. The nested initialize() emits WaitingForNetworkKey, which the condition
    // ignores, so there is no endless recursion.
    connect(&stick.wrapper, &AntSdkWrapper::stateChanged, this, [&](State state) {
        if (state == State::NotInitialized && stick.wrapper.initialize())
            ++reopened;
    });
    LogCapture log;

    stick.library.unplug();
    stick.clock.advanceMs(2000);
    QCOMPARE(reopened, 0); // still unplugged
    stick.library.replug();
    stick.wrapper.initialize();
    stick.clock.advanceMs(1500);
    QVERIFY(stick.library.settle());
    QCOMPARE(stick.wrapper.state(), State::Ready);

    // The key goes unanswered: the wrapper closes and its owner reopens at once.
    stick.library.setNetworkKeyAnswer(FakeAntLibrary::KeyAnswer::Silent);
    stick.wrapper.closeAndReinitialize();
    // The reopening has already happened when closeAndReinitialize() returns, because the slot ran
    // within it.
    QCOMPARE(reopened, 1);
    QCOMPARE(stick.wrapper.state(), State::WaitingForNetworkKey);
    stick.library.unplug();
    stick.clock.advanceMs(1000);
    QCOMPARE(stick.wrapper.state(), State::WaitingForNetworkKey);
    // Completes 2000 ms since the reopening. The key request is due at 1500 ms and its time-out no
    // earlier than 3500 ms, so only the watch can have closed the wrapper here.
    stick.clock.advanceMs(1000);
    QCOMPARE(stick.wrapper.state(), State::NotInitialized);
    // One warning for each of the two losses; the failed attempts to reopen from the slot add
    // none.
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", "ANT Dongle disconnected"), 2);
}

void AntSdkWrapperTest::broadcastArrivesOnTheWrapperThreadWithItsSender()
{
    AntStickFixture stick;
    QVERIFY(stick.bringUp());
    QList<AntBroadcastMessage> received;
    QList<QThread*> threads;
    connect(&stick.wrapper, &AntSdkWrapper::broadcastMessageReceived, this,
            [&](const AntBroadcastMessage& message) {
                received.append(message);
                threads.append(QThread::currentThread());
            });

    stick.library.injectBroadcast(0, ChannelId(0x1234, 120, 1), {0x10, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07});
    QVERIFY(received.isEmpty()); // posted from the library's thread, not called from it
    QVERIFY(stick.library.settle());
    QCOMPARE(received.size(), 1);
    // The slot records the thread it runs on, which must be the one that owns the wrapper, since
    // the library reports from a thread of its own.
    QCOMPARE(threads.front(), QThread::currentThread());
    const AntBroadcastMessage& message = received.front();
    QCOMPARE(message.channelId(), ChannelId(4660, 120, 1));
    QCOMPARE(message.channelId().transmissionType(), 1);
    QCOMPARE(message.payloadBytes(), QByteArray::fromHex("1001020304050607"));
    // Reads two bytes from index 1, low byte first: 01 02 becomes 0x0201, which is 513. The other
    // order would give 258.
    QCOMPARE(message.ushortAt(1), 513);
}

void AntSdkWrapperTest::receivedFramesGoToTheFrameLog()
{
    AntStickFixture stick;
    QVERIFY(stick.bringUp());
    // Pages 80 to 82 are 0x50 to 0x52 and carry the MFR tag. Pages 79 and 83 sit just outside that
    // range and check its limits.
    for (const std::uint8_t page : {80, 81, 82, 16, 79, 83})
        stick.library.injectBroadcast(0, ChannelId(0x1234, 120, 1), {page, 1, 2, 3, 4, 5, 6, 7});
    QVERIFY(stick.library.settle());

    const QString text = stick.sensorLogText();
    // The frame is the channel, eight payload bytes, a byte 80 and then the sender: device number
    // 0x1234 with the low byte first as 34 12, device type 120 as 78, transmission type 01.
    for (const char* page : {"50", "51", "52"})
        QVERIFY2(text.contains(QStringLiteral("  ANT  IN   ch=0      MFR  [00 %1 01 02 03 04 05 06 07 80 34 12 78 01]\n")
                                   .arg(QLatin1String(page))),
                 qPrintable(text));
    for (const char* page : {"10", "4f", "53"})
        QVERIFY2(text.contains(QStringLiteral("  ANT  IN   ch=0           [00 %1 01 02 03 04 05 06 07 80 34 12 78 01]\n")
                                   .arg(QLatin1String(page))),
                 qPrintable(text));
}

void AntSdkWrapperTest::acknowledgedSendCarriesTwelveBytes()
{
    AntStickFixture stick;
    QVERIFY(stick.bringUp());
    stick.library.clearCalls();

    // The twelve bytes are a four-byte channel id and eight bytes of payload. Device 4660 is
    // 0x1234 and gives 34 12, followed by type 17 as 11 and transmission type 05.
    stick.wrapper.sendAcknowledgedMessage(1, ChannelId(4660, 17, 5), QByteArray::fromHex("31ffffffffff2003"));
    // A short payload is filled with zeros for the library: 30 ff gains six zero bytes. The frame
    // log shows it without the filling.
    stick.wrapper.sendAcknowledgedMessage(2, ChannelId(7, 17, 5), QByteArray::fromHex("30ff"));
    QCOMPARE(stick.library.requests(), (QStringList{"sendExtendedAcknowledgedData 1 3412110531ffffffffff2003",
                                                    "sendExtendedAcknowledgedData 2 0700110530ff000000000000"}));
    const QString text = stick.sensorLogText();
    QVERIFY2(text.contains("  ANT  OUT  ch=1      CMD  [34 12 11 05 31 ff ff ff ff ff 20 03]\n"), qPrintable(text));
    QVERIFY2(text.contains("  ANT  OUT  ch=2      CMD  [07 00 11 05 30 ff]\n"), qPrintable(text));
}

// isResponse selects the path the report takes, as an answer to a request or as a channel event,
// and code is the number it carries. An empty signal column means that no signal may follow.
// channelClosed is expected from both paths.
void AntSdkWrapperTest::reportsBecomeSignals_data()
{
    QTest::addColumn<bool>("isResponse");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("assign") << true << 0x42 << QByteArray(SIGNAL(channelAssigned(int)));
    QTest::newRow("frequency") << true << 0x45 << QByteArray(SIGNAL(channelFrequencySet(int)));
    QTest::newRow("close response") << true << 0x4c << QByteArray(SIGNAL(channelClosed(int)));
    QTest::newRow("channel id") << true << 0x51 << QByteArray(SIGNAL(channelIdSet(int)));
    QTest::newRow("scan mode") << true << 0x5b << QByteArray(SIGNAL(continuousScanningChannelOpened()));
    QTest::newRow("extended messages") << true << 0x66 << QByteArray(SIGNAL(extendedMessagesEnabled()));
    QTest::newRow("broadcast sent") << false << 3 << QByteArray();
    QTest::newRow("acknowledged") << false << 5 << QByteArray(SIGNAL(transmissionCompleted(int)));
    QTest::newRow("not acknowledged") << false << 6 << QByteArray(SIGNAL(transmissionFailed(int)));
    QTest::newRow("channel closed") << false << 7 << QByteArray(SIGNAL(channelClosed(int)));
}

// Every report yields its one signal and no other; an error code in a response
// confirms the step all the same.
void AntSdkWrapperTest::reportsBecomeSignals()
{
    QFETCH(bool, isResponse);
    QFETCH(int, code);
    QFETCH(QByteArray, signal);

    AntStickFixture stick;
    QVERIFY(stick.bringUp());
    // The names are compared as bytes with the table's column, so both must spell a signature
    // identically. stateChanged and broadcastMessageReceived match no row and are watched only to
    // show that they stay silent.
    const QList<QByteArray> signalNames{
        SIGNAL(stateChanged(velorin::ant::AntSdkWrapper::State)),
        SIGNAL(channelClosed(int)),
        SIGNAL(channelAssigned(int)),
        SIGNAL(channelIdSet(int)),
        SIGNAL(channelFrequencySet(int)),
        SIGNAL(extendedMessagesEnabled()),
        SIGNAL(continuousScanningChannelOpened()),
        SIGNAL(broadcastMessageReceived(velorin::ant::AntBroadcastMessage)),
        SIGNAL(transmissionCompleted(int)),
        SIGNAL(transmissionFailed(int)),
    };
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QByteArray& name : signalNames) {
        spies.push_back(std::make_unique<QSignalSpy>(&stick.wrapper, name.constData()));
        // A misspelt signature would give a spy that never records anything, and every row
        // expecting no emission from it would pass unnoticed.
        QVERIFY2(spies.back()->isValid(), name.constData());
    }

    // A response carries the channel, the code it answers and a result: the assign row sends 05 42
    // followed by an error code, and channelAssigned(5) is still expected.
    if (isResponse)
        stick.library.injectResponse(5, 0x40, QByteArray::fromHex("05") + char(code) + char(velorin::ant::protocol::channelInWrongState));
    else
        stick.library.injectChannelEvent(5, std::uint8_t(code));
    QVERIFY(stick.library.settle());

    for (int i = 0; i < signalNames.size(); ++i) {
        const bool expected = signalNames.at(i) == signal;
        QCOMPARE(spies.at(std::size_t(i))->size(), expected ? 1 : 0);
        // Signals without parameters record an empty argument list, so the channel number is
        // compared only where there is one.
        if (expected && !spies.at(std::size_t(i))->front().isEmpty())
            QCOMPARE(spies.at(std::size_t(i))->front().at(0).toInt(), 5);
    }
}

void AntSdkWrapperTest::unknownReportsAreOnlyLogged()
{
    AntStickFixture stick;
    QVERIFY(stick.bringUp());
    QSignalSpy closedSpy(&stick.wrapper, &AntSdkWrapper::channelClosed);
    QSignalSpy broadcastSpy(&stick.wrapper, &AntSdkWrapper::broadcastMessageReceived);
    QSignalSpy stateSpy(&stick.wrapper, &AntSdkWrapper::stateChanged);
    LogCapture log;

    stick.library.injectResponse(2, 0x40, QByteArray::fromHex("024a00"));  // answer to an unknown request
    stick.library.injectResponse(0, 0x6f, QByteArray::fromHex("20"));      // start-up message
    stick.library.injectChannelEvent(3, 0x4e, QByteArray::fromHex("03aabbccdd")); // broadcast without extended data
    stick.library.injectChannelEvent(3, 0x08);                            // another channel event
    QVERIFY(stick.library.settle());

    // Responses are logged in hexadecimal and events in decimal, which is why event 0x4e appears
    // as 78 below.
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: Response 0x2 0x4a"));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: Other response"));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "Other event 3 78 03aabbccdd00"));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "Other event 3 8 03000000"));
    QCOMPARE(closedSpy.size() + broadcastSpy.size() + stateSpy.size(), 0);
    // An unfamiliar report is normal traffic: it may leave debug lines but must not raise a
    // warning.
    for (const LogCapture::Entry& entry : log.entries())
        QVERIFY2(entry.type == QtDebugMsg, qPrintable(entry.message));
    QCOMPARE(stick.wrapper.state(), State::Ready);
}

// The library's thread may be in the middle of a report when the wrapper goes; the
// library closes first, and nothing reaches the wrapper afterwards.
void AntSdkWrapperTest::wrapperGoneWhileTheStickFloodsReports()
{
    velorin::test::ManualClock clock;
    velorin::sensor::SensorLogger sensorLog(clock);
    // Declared before the wrapper, whose destruction closes the library and therefore needs it
    // alive.
    FakeAntLibrary library;
    int received = 0;
    {
        AntSdkWrapper wrapper(library, velorin::test::dummyNetworkKey(), sensorLog, clock);
        QCOMPARE(AntSdkWrapper::instance(), &wrapper);
        connect(&wrapper, &AntSdkWrapper::broadcastMessageReceived, this, [&received] { ++received; });
        QVERIFY(wrapper.initialize());
        for (int i = 0; i < 500; ++i)
            library.injectBroadcast(0, ChannelId(std::uint16_t(i + 1), 120, 1), {0x04});
        // Delivers whatever has been posted so far. How many of the 500 that is depends on the
        // library's thread, so the test sets only an upper limit on the count.
        QCoreApplication::sendPostedEvents();
    }
    QCOMPARE(AntSdkWrapper::instance(), nullptr);
    QVERIFY(!library.isOpen());
    QVERIFY(library.settle());
    // Taken after settle(), so reports left over from the flood have been dealt with and any later
    // increase would have to come from the broadcast injected next.
    const int before = received;
    library.injectBroadcast(0, ChannelId(1, 120, 1), {0x04});
    QVERIFY(library.settle());
    QCOMPARE(received, before);
    QVERIFY(received <= 500);
}

// Runs with a QCoreApplication and no GUI, which is enough for delivering posted events. The moc
// output is included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(AntSdkWrapperTest)
#include "tst_antsdkwrapper.moc"
