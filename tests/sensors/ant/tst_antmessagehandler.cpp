/*
 * Checks what the ANT message handlers share, using the power and heart-rate handlers as examples:
 * their identity, their requests for the manufacturer page, and the product information they keep.
 * The two differ in that the power meter asks for a page on its first broadcast and the heart-rate
 * monitor does not. The tests play the sensor by passing in broadcast pages, and the send channel
 * by reporting requests as transmitted or failed. They then compare the signalled lines and the
 * log.
 */
#include "antpagefixtures.h"

#include "sensors/ant/antheartratemessagehandler.h"
#include "sensors/ant/antpowermessagehandler.h"
#include "tests/support/logcapture.h"

#include <QTest>

using velorin::ant::AntHeartRateMessageHandler;
using velorin::ant::AntMessageHandler;
using velorin::ant::AntPowerMessageHandler;
using velorin::ant::AntSensorType;
using velorin::ant::ChannelId;
using velorin::ant::ExtendedAcknowledgedMessage;
using velorin::ant::ProductInformation;
using velorin::test::HandlerRecorder;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::antPage;
using velorin::test::manufacturerPage;

namespace {

const ChannelId meter(4321, 11, 5);
// Byte 6 holds the page asked for: 0x50 is page 80 and 0x51 is page 81.
const QString askForPage80 = "send 46 FF FF FF FF 03 50 01";
const QString askForPage81 = "send 46 FF FF FF FF 03 51 01";

ExtendedAcknowledgedMessage acknowledged(ChannelId channelId, QByteArray bytes)
{
    return {channelId, std::move(bytes)};
}

// A data-page request for the page, as the send channel hands it back.
QByteArray requestBytes(int page)
{
    // The template has a 0 in byte 6, the place of the page number; page 81 makes it 0x51.
    QByteArray bytes = QByteArray::fromHex("46ffffffff030001");
    bytes[6] = char(page);
    return bytes;
}

} // namespace

// Each test creates its own handler, because the request count and the product information last as
// long as the handler does.
class AntMessageHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void identityComesFromTheChannelId();
    void oneDataPageRequestPerLife();
    void failedRequestsAskForThePageOf81UpToTheLimit_data();
    void failedRequestsAskForThePageOf81UpToTheLimit();
    void confirmationsOfOtherPagesAreLeftAlone();
    void firstValidProductInformationIsFinal();
};

// All of this is known from construction, before any page has come in; just the product
// information has to wait.
void AntMessageHandlerTest::identityComesFromTheChannelId()
{
    const AntPowerMessageHandler handler(meter);
    QCOMPARE(handler.channelId(), meter);
    QCOMPARE(handler.deviceNumber(), 4321);
    QCOMPARE(handler.deviceType(), AntSensorType::Power);
    QVERIFY(!handler.productInformation().isValid());
}

void AntMessageHandlerTest::oneDataPageRequestPerLife()
{
    ManualClock clock;
    AntPowerMessageHandler handler(meter, nullptr, clock);
    const HandlerRecorder recorder(handler);
    // The loop variable is used as the event count, so these are five new power events and not
    // repeats. The request sent on the first one stays unanswered, yet the others don't ask again.
    for (int page = 0; page < 5; ++page)
        handler.handleBroadcastMessage(antPage(meter, {0x10, page, 0xff, 90, 0, 0, 200, 0}));
    handler.handleBroadcastMessage(manufacturerPage(meter, 1, 2));
    QCOMPARE(recorder.events().filter("send"), QStringList{askForPage80});
}

void AntMessageHandlerTest::failedRequestsAskForThePageOf81UpToTheLimit_data()
{
    QTest::addColumn<bool>("requestedFirst");
    QTest::addColumn<QStringList>("sends");

    // Both rows end at three requests in a handler's life. The one sent on the first broadcast
    // counts, so it leaves two for the failures.
    QTest::newRow("after the first request: two more") << true << QStringList{askForPage80, askForPage81, askForPage81};
    QTest::newRow("without a request before: three")
        << false << QStringList{askForPage81, askForPage81, askForPage81};
}

void AntMessageHandlerTest::failedRequestsAskForThePageOf81UpToTheLimit()
{
    QFETCH(bool, requestedFirst);
    QFETCH(QStringList, sends);

    // Declared before the handler, so that it is destroyed after it.
    ManualClock clock;
    // The power meter asks on its first broadcast; the heart-rate monitor never asks.
    std::unique_ptr<AntMessageHandler> handler;
    if (requestedFirst)
        handler = std::make_unique<AntPowerMessageHandler>(meter, nullptr, clock);
    else
        handler = std::make_unique<AntHeartRateMessageHandler>(ChannelId(4321, 120, 1), nullptr, clock);
    QStringList events;
    // A QCOMPARE that fails in here leaves the lambda, not the test. The failure is still
    // recorded, and the line missing from events makes the later comparison fail too.
    connect(handler.get(), &AntMessageHandler::sendAcknowledgedMessage, handler.get(),
            [&](ChannelId channelId, const QByteArray& bytes) {
                QCOMPARE(channelId, handler->channelId());
                events << "send " + velorin::test::hexBytes(bytes);
            });
    LogCapture log;
    handler->handleBroadcastMessage(antPage(handler->channelId(), {0x10, 1, 0xff, 90, 0, 0, 200, 0}));
    // The first failure concerns page 80 and the others page 81; both count. Five failures go well
    // past the limit, so the last ones must send nothing.
    for (int failure = 0; failure < 5; ++failure)
        handler->onAcknowledgedMessageFailed(acknowledged(handler->channelId(), requestBytes(failure == 0 ? 80 : 81)));
    QCOMPARE(events, sends);
    // Each failure is logged, also those that no longer lead to a new request.
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant",
                       "Data page request not received by sensor for channel " + handler->channelId().toString()),
             5);
}

void AntMessageHandlerTest::confirmationsOfOtherPagesAreLeftAlone()
{
    ManualClock clock;
    AntHeartRateMessageHandler handler(ChannelId(4321, 120, 1), nullptr, clock);
    const HandlerRecorder recorder(handler);
    LogCapture log;
    // A confirmed request is just logged. It signals nothing, as the answer itself comes as a
    // broadcast page.
    handler.onAcknowledgedMessageTransmitted(acknowledged(handler.channelId(), requestBytes(80)));
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant",
                       "Data page request received by sensor for channel " + handler.channelId().toString()),
             1);
    // No bytes: page number 0.
    handler.onAcknowledgedMessageTransmitted(acknowledged(handler.channelId(), {}));
    handler.onAcknowledgedMessageFailed(acknowledged(handler.channelId(), {}));
    // The first byte is 0x31, not the 0x46 of a data page request, so the failure is none of this
    // code's business: no new request and no log line.
    handler.onAcknowledgedMessageFailed(acknowledged(handler.channelId(), QByteArray::fromHex("31ffffffffff2003")));
    QCOMPARE(recorder.events(), QStringList{});
    QCOMPARE(log.entries().size(), 1);
}

void AntMessageHandlerTest::firstValidProductInformationIsFinal()
{
    ManualClock clock;
    AntPowerMessageHandler handler(meter, nullptr, clock);
    const HandlerRecorder recorder(handler, HandlerRecorder::Requests::Ignored);
    LogCapture log;
    // Manufacturer 0 is not valid and is not kept, so the next page can still set the information.
    // After 1 and 3122 are taken, the page with 89 and 2875 changes nothing and is not logged.
    handler.handleBroadcastMessage(manufacturerPage(meter, 0, 5));
    QVERIFY(!handler.productInformation().isValid());
    handler.handleBroadcastMessage(manufacturerPage(meter, 1, 3122));
    handler.handleBroadcastMessage(manufacturerPage(meter, 89, 2875));
    QCOMPARE(recorder.events(), QStringList{"product 1 3122"});
    QCOMPARE(handler.productInformation(), ProductInformation(1, 3122));
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant",
                       "Received Product information for channel " + meter.toString() + " : "
                           + ProductInformation(1, 3122).toString()),
             1);
}

QTEST_GUILESS_MAIN(AntMessageHandlerTest)
#include "tst_antmessagehandler.moc"
