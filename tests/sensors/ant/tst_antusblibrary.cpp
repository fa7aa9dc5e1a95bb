/*
 * Runs the ANT library, and the wrapper or the whole dispatch on top of it, against a simulated
 * USB stick. Commands go down and are compared as raw bytes at the stick; broadcasts and outcomes
 * come up and are caught with signal spies. Time is simulated too: settle() lets pending traffic
 * finish, and pass() moves the clock so that delays, liveness requests and reopening take place.
 * Tests of single messages use the wrapper fixture, which needs bringUp() first, while tests of
 * start, recovery and logging use the dispatch fixture and its start().
 */
#include "antpagefixtures.h"
#include "antusbstickfixture.h"

#include "sensors/ant/antprotocol.h"
#include "tests/support/logcapture.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::AntSdkWrapper;
using velorin::ant::AntUsbTransport;
using velorin::ant::ChannelId;
using velorin::test::LogCapture;
using velorin::test::UsbDispatchFixture;
using velorin::test::UsbStickEnvironment;
using State = AntSdkWrapper::State;

namespace {

// The two bytes of the device number differ, so a swapped byte order would show: it has to go out
// as 34 12.
const ChannelId trainer(0x1234, 17, 5);
const AntBroadcastMessage trainerPage = velorin::test::trainerDataPage(trainer, 200);

// The wrapper alone on the driver.
struct UsbWrapperFixture : UsbStickEnvironment {
    // The library, the log and the clock belong to the base class, so they exist before the
    // wrapper is built and outlive it.
    AntSdkWrapper wrapper{library, velorin::test::dummyNetworkKey(), sensorLog, clock};

    // Opens the stick and the scanning channel as the scanning channel handler sets it up.
    [[nodiscard]] bool bringUp()
    {
        // The wrapper becomes Ready only once the delay after the reset has passed, so the clock
        // has to move before any channel command is given.
        if (!wrapper.initialize() || !stick.settle() || !pass(AntSdkWrapper::resetDelayMs)
            || wrapper.state() != State::Ready)
            return false;
        // The order matters: a channel has to be assigned before it can take an id or a frequency,
        // and scanning is opened last, with everything set. The empty ChannelId matches any
        // device.
        wrapper.assignChannel(0, 0);
        wrapper.setChannelId(0, ChannelId());
        wrapper.setChannelFrequency(0);
        wrapper.setExtendedMessagesEnabled();
        wrapper.openRxScanMode();
        return stick.settle() && stick.isScanning();
    }
};

// What is done to the stick in the recovery test; the rows of its data table say whether the stick
// counts as lost afterwards.
enum class Trouble { Unplug, Freeze, FailingReads, OneStall, RepeatedStalls };

} // namespace

class AntUsbLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void fullStartWritesTheseBytes();
    void broadcastsReachTheWrapper_data();
    void broadcastsReachTheWrapper();
    void acknowledgedDataOutcomes_data();
    void acknowledgedDataOutcomes();
    void lostStickIsOpenedAgain_data();
    void lostStickIsOpenedAgain();
    void noStickNoAccessNoThreads();
    void keyStaysOutOfEveryLog();
};

void AntUsbLibraryTest::fullStartWritesTheseBytes()
{
    UsbDispatchFixture fixture;
    QVERIFY(fixture.start());
    // A message is the sync byte a4, the length of its content, the message id, the content and a
    // checksum, the XOR of everything before it. For the reset: a4 ^ 01 ^ 4a ^ 00 = ef. The list
    // is exact, so an additional command or another order fails.
    const QList<QByteArray> expected{
        QByteArray::fromHex("a4014a00ef"),                 // reset
        QByteArray::fromHex("a40946011f2e3d4c5b6a79886a"), // network key for network 1
        QByteArray::fromHex("a4014c00e9"),                 // close channel 0
        QByteArray::fromHex("a40342000001e4"),             // assign channel 0, receive, network 1
        QByteArray::fromHex("a405510000000000f0"),         // channel id: anyone
        QByteArray::fromHex("a402450039da"),               // RF channel 57
        QByteArray::fromHex("a402660001c1"),               // extended messages on
        QByteArray::fromHex("a4015b00fe"),                 // continuous scan mode
    };
    QCOMPARE(fixture.stick.writes(), expected);
    QCOMPARE(fixture.stick.networkKey(), velorin::test::dummyNetworkKey());
    QVERIFY(fixture.dispatch->isAntAdapterPresent());

    // Then the stick is asked for its capabilities every few seconds, and answers.
    fixture.stick.clearWrites();
    // Three intervals give three requests. The start's own messages were cleared just before, so
    // they do not count here.
    QVERIFY(fixture.pass(3 * velorin::ant::AntUsbLibrary::livenessIntervalMs));
    QCOMPARE(fixture.stick.writes(), QList<QByteArray>(3, QByteArray::fromHex("a4024d0054bf")));
    QVERIFY(!fixture.library.isGone());
}

void AntUsbLibraryTest::broadcastsReachTheWrapper_data()
{
    QTest::addColumn<int>("readChunkSize");
    QTest::addColumn<QByteArray>("garbage");
    QTest::newRow("whole reads") << 0 << QByteArray();
    QTest::newRow("byte by byte") << 1 << QByteArray();
    // The garbage holds two false sync bytes. The second, a4 03, announces three bytes of content
    // that have to come out of whatever follows.
    QTest::newRow("split reads after garbage") << 5 << QByteArray::fromHex("00a4ff13a4037a");
    // An opened message that announces 0b, 11 bytes, and breaks off after its id, so the parser
    // may take the beginning of the trainer's message as the rest.
    QTest::newRow("merged reads after garbage") << 0 << QByteArray::fromHex("a40b4e");
}

void AntUsbLibraryTest::broadcastsReachTheWrapper()
{
    QFETCH(int, readChunkSize);
    QFETCH(QByteArray, garbage);
    UsbWrapperFixture fixture;
    fixture.stick.setReadChunkSize(readChunkSize);
    QVERIFY(fixture.bringUp());
    QSignalSpy received(&fixture.wrapper, &AntSdkWrapper::broadcastMessageReceived);

    fixture.stick.injectBytes(garbage);
    const ChannelId heartRate(1201, 120, 1);
    const AntBroadcastMessage heartBeat = velorin::test::heartBeatPage(heartRate, 1, 62);
    // The trainer's page goes first, as the one the garbage may swallow. The heart beat after it
    // has to arrive in every row, which shows that the parser has found its way back to a message
    // start.
    fixture.stick.broadcast(trainerPage);
    fixture.stick.broadcast(heartBeat);
    QVERIFY(fixture.stick.settle());

    // Garbage costs at most the message it ran into.
    QVERIFY(received.size() >= 1);
    const auto last = received.last().at(0).value<AntBroadcastMessage>();
    QCOMPARE(last.channelId(), heartRate);
    QCOMPARE(last.payload(), heartBeat.payload());
    // Without garbage nothing may be lost, however the reads are split, and the order has to be
    // kept.
    if (garbage.isEmpty()) {
        QCOMPARE(received.size(), 2);
        QCOMPARE(received.first().at(0).value<AntBroadcastMessage>().channelId(), trainer);
    }
}

void AntUsbLibraryTest::acknowledgedDataOutcomes_data()
{
    QTest::addColumn<bool>("acknowledging");
    QTest::newRow("acknowledged") << true;
    QTest::newRow("not acknowledged") << false;
}

void AntUsbLibraryTest::acknowledgedDataOutcomes()
{
    QFETCH(bool, acknowledging);
    UsbWrapperFixture fixture;
    fixture.stick.setAcknowledging(acknowledging);
    QVERIFY(fixture.bringUp());
    QSignalSpy completed(&fixture.wrapper, &AntSdkWrapper::transmissionCompleted);
    QSignalSpy failed(&fixture.wrapper, &AntSdkWrapper::transmissionFailed);

    // Scanning runs on channel 0; the page is sent on channel 1, which the stick has to know
    // first. The unassigned channel 2 below shows what happens otherwise.
    fixture.wrapper.assignChannel(1, 0);
    fixture.wrapper.setChannelId(1, trainer);
    const QByteArray page = QByteArray::fromHex("3300000000ff6400");
    fixture.wrapper.sendAcknowledgedMessage(1, trainer, page);
    QVERIFY(fixture.stick.settle());
    // The length 0d is 13: one byte for the channel, four for the target's id and eight for the
    // page. The id is the device number with its low byte first, then type 11 and transmission
    // type 05, both hex.
    QCOMPARE(fixture.stick.writes().last(), QByteArray::fromHex("a40d5e0134121105") + page + QByteArray::fromHex("6c"));
    const auto pages = fixture.stick.pages();
    QCOMPARE(pages.size(), std::size_t(1));
    QCOMPARE(pages.front().target, trainer);
    QCOMPARE(pages.front().page, page);
    // The outcome comes with the trainer's next message.
    QCOMPARE(completed.size() + failed.size(), 0);

    fixture.stick.broadcast(trainerPage);
    QVERIFY(fixture.stick.settle());
    QCOMPARE(completed.size(), acknowledging ? 1 : 0);
    QCOMPARE(failed.size(), acknowledging ? 0 : 1);
    // Both signals carry the channel number as their first argument.
    QCOMPARE((acknowledging ? completed : failed).first().at(0).toInt(), 1);

    // A page for a channel the stick never assigned is refused, and nothing is reported for it.
    fixture.wrapper.sendAcknowledgedMessage(2, trainer, page);
    fixture.stick.broadcast(trainerPage);
    QVERIFY(fixture.stick.settle());
    QCOMPARE(fixture.stick.refusedPages().size(), std::size_t(1));
    // The sum stays at the one outcome from before, although the trainer has spoken again.
    QCOMPARE(completed.size() + failed.size(), 1);
}

void AntUsbLibraryTest::lostStickIsOpenedAgain_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<bool>("lost");
    QTest::addColumn<int>("usbResets");
    // Only the frozen stick is expected to need a USB reset. A single stall is cleared without
    // closing the stick, while a run of stalls as long as the error limit counts as a loss, just
    // as failed reads do.
    QTest::newRow("unplugged and plugged in again") << Trouble::Unplug << true << 0;
    QTest::newRow("frozen") << Trouble::Freeze << true << 1;
    QTest::newRow("reads keep failing") << Trouble::FailingReads << true << 0;
    QTest::newRow("one stall") << Trouble::OneStall << false << 0;
    QTest::newRow("stalls keep coming") << Trouble::RepeatedStalls << true << 0;
}

void AntUsbLibraryTest::lostStickIsOpenedAgain()
{
    QFETCH(Trouble, trouble);
    QFETCH(bool, lost);
    QFETCH(int, usbResets);
    UsbDispatchFixture fixture;
    QVERIFY(fixture.start());
    // Captured only from here on, so that nothing logged during the start can pass for the loss.
    LogCapture log;
    const int opensBefore = fixture.stick.opens();

    switch (trouble) {
    case Trouble::Unplug:
        fixture.stick.unplug();
        // While the stick is out, the adapter has to be reported as absent; plugging it in again
        // is left until after that check.
        QVERIFY(fixture.pass(5000));
        QVERIFY(!fixture.dispatch->isAntAdapterPresent());
        fixture.stick.replug();
        break;
    case Trouble::Freeze:
        fixture.stick.freeze();
        break;
    case Trouble::FailingReads:
        fixture.stick.failReads(velorin::ant::AntUsbLibrary::ioErrorLimit, AntUsbTransport::Status::Failed);
        break;
    case Trouble::OneStall:
        fixture.stick.failReads(1, AntUsbTransport::Status::Stalled);
        break;
    case Trouble::RepeatedStalls:
        fixture.stick.failReads(velorin::ant::AntUsbLibrary::ioErrorLimit, AntUsbTransport::Status::Stalled);
        break;
    }
    // A frozen stick gives no error and is noticed only by its silence, so the time has to cover
    // both the detection and the new start.
    QVERIFY(fixture.pass(12'000));

    QCOMPARE(log.contains(QtWarningMsg, "velorinox.ant", "ANT Dongle disconnected"), lost);
    // Compared with the count from before the trouble, because the start has already opened the
    // stick once.
    QCOMPARE(fixture.stick.opens() > opensBefore, lost);
    QCOMPARE(fixture.stick.usbResets(), usbResets);
    if (trouble == Trouble::OneStall || trouble == Trouble::RepeatedStalls)
        QVERIFY(fixture.stick.clearedStalls() > 0);
    // The same hub, without a restart, hears the devices again.
    QVERIFY(fixture.dispatch->isAntAdapterPresent());
    QVERIFY(fixture.stick.isScanning());
    // The spy is attached after the recovery, so a device found here was heard through the
    // reopened stick.
    QSignalSpy found(&*fixture.dispatch, &velorin::ant::ContinuousScanningAntCentralDispatch::sensorFound);
    for (int i = 0; i < 2; ++i) {
        fixture.stick.broadcast(trainerPage);
        QVERIFY(fixture.pass(250));
    }
    QVERIFY(!found.isEmpty());
}

void AntUsbLibraryTest::noStickNoAccessNoThreads()
{
    UsbStickEnvironment environment;
    environment.stick.unplug();
    QVERIFY(!environment.library.init(0, 57600));
    AntUsbTransport::UsbId otherIds[] = {{0x0fcf, 0x1004}};
    environment.stick.replug();
    // The stick is plugged in again, so this refusal is due to the ids alone: it does not answer
    // to the one asked for.
    QVERIFY(!environment.stick.open(otherIds, false));
    // Nothing open: nothing is written, no USB information.
    QVERIFY(!environment.library.resetSystem());
    velorin::ant::AntLibrary::UsbString product{};
    velorin::ant::AntLibrary::UsbString serial{};
    QVERIFY(!environment.library.getDeviceUsbInfo(0, product, serial));
    QVERIFY(environment.stick.writes().isEmpty());

    // The same library object that failed without a stick opens it now, so a failed init leaves
    // nothing behind that blocks a later one.
    QVERIFY(environment.library.init(0, 57600));
    QVERIFY(environment.library.getDeviceUsbInfo(0, product, serial));
    QCOMPARE(QByteArray(product.data()), QByteArray("ANT USBStick2"));
    QCOMPARE(QByteArray(serial.data()), QByteArray("123456"));
    environment.library.close();
    QVERIFY(!environment.library.isOpen());
    QVERIFY(!environment.library.getDeviceUsbInfo(0, product, serial));
}

void AntUsbLibraryTest::keyStaysOutOfEveryLog()
{
    // With debug lines on, the log holds the most it can, including the line for the key command
    // that is looked for below.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.ant.debug=true"));
    LogCapture log;
    {
        UsbDispatchFixture fixture;
        QVERIFY(fixture.start());
        fixture.stick.broadcast(trainerPage);
        QVERIFY(fixture.pass(1000));
        // The key did reach the stick and its command was logged with the key withheld. Without
        // these two checks the search below could pass because nothing had been sent or logged at
        // all.
        QVERIFY(fixture.stick.networkKey());
        QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "network key withheld"));

        QStringList lines;
        for (const LogCapture::Entry& entry : log.entries())
            lines.append(entry.message);
        // The sensor log is separate from the Qt log, so its text is searched as well.
        lines.append(fixture.sensorLogText());
        const QByteArray key = QByteArray(velorin::test::dummyNetworkKeyHex);
        for (const QString& line : lines) {
            // Four spellings of the same bytes: joined and separated by spaces, each in lower and
            // upper case, such as abcd, ABCD, ab cd and AB CD.
            for (const QByteArray& form : {key, key.toUpper(), QByteArray::fromHex(key).toHex(' '),
                                           QByteArray::fromHex(key).toHex(' ').toUpper()})
                QVERIFY2(!line.contains(QString::fromLatin1(form)), qPrintable(line));
        }
    }
    // Filter rules apply to the whole process, so the one set above is dropped again.
    QLoggingCategory::setFilterRules(QString());
}

QTEST_GUILESS_MAIN(AntUsbLibraryTest)
#include "tst_antusblibrary.moc"
