/*
 * Sends broadcast pages from several made-up devices to one AntMessageDemuxer and checks what it
 * signals and logs. A fixture turns the demultiplexer's signals into lines of text in one shared
 * list, so that a test can check the order across different signals. The tests cover how devices
 * are announced, which handler gets the outcome of an acknowledged message, how trainer commands
 * find their trainer, and what is left after a reset. Most tests first send a broadcast to make a
 * device known, then empty the list and look at the step that matters.
 */
#include "antpagefixtures.h"

#include "sensors/ant/antmessagedemuxer.h"
#include "sensors/ant/fecpages.h"
#include "sensors/ant/fectrainermessagehandler.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::AntMessageDemuxer;
using velorin::ant::AntSensorType;
using velorin::ant::ChannelId;
using velorin::ant::ExtendedAcknowledgedMessage;
using velorin::ant::FeCTrainerMessageHandler;
using velorin::ant::ProductInformation;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::antPage;
using velorin::test::heartBeatPage;
using velorin::test::manufacturerPage;
using velorin::test::trainerDataPage;

namespace {

// One beat at 60 bpm; each call is a new beat.
AntBroadcastMessage heartBeat(std::uint16_t deviceNumber, int beat)
{
    // The fixed type 120 and transmission type 1 mean that calls with one device number reach the
    // same handler. Two beats in a row, such as 1 and 2, lie 1000 ms apart.
    return heartBeatPage(ChannelId(deviceNumber, 120, 1), beat, 60);
}

AntBroadcastMessage powerOnly(std::uint16_t deviceNumber, int watts)
{
    // The power goes low byte first: 250 W is FA 00. The 0xff in byte 2 means that no pedal power
    // is given, so no balance line appears among the events.
    return antPage(ChannelId(deviceNumber, 11, 5), {0x10, 1, 0xff, 90, 0, 0, watts & 0xff, watts >> 8});
}

AntBroadcastMessage anyPage(ChannelId channelId)
{
    // The content is meant to carry no news; these pages serve tests that look at the channel id
    // alone.
    return antPage(channelId, {0x01, 0, 0, 0, 0, 0, 0, 0});
}

// Everything the demultiplexer signalled, as lines of text in order.
struct DemuxerFixture {
    // Members are built in the order they are declared and destroyed in reverse, so the clock has
    // to stand before the demuxer, which is given it at construction.
    ManualClock clock;
    AntMessageDemuxer demuxer{nullptr, clock};
    QStringList events;

    DemuxerFixture()
    {
        // Makes one slot for all signals that carry a device, a type and a value. The name is
        // copied as a pointer, which is fine for the string literals passed below. A line reads
        // like "power 1101 11 250": name, device number, type, value.
        const auto values = [this](const char* name) {
            return [this, name](int device, AntSensorType type, int value) {
                events << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(name)).arg(device).arg(int(type)).arg(value);
            };
        };
        // The slots run directly inside the emit, as all of this lives in one thread, so the lines
        // stand in the order of the signals. They capture this, so the fixture must stay where it
        // was built.
        QObject::connect(&demuxer, &AntMessageDemuxer::heartRateReceived, &demuxer, values("heartRate"));
        QObject::connect(&demuxer, &AntMessageDemuxer::rrIntervalReceived, &demuxer, values("rr"));
        QObject::connect(&demuxer, &AntMessageDemuxer::powerReceived, &demuxer, values("power"));
        QObject::connect(&demuxer, &AntMessageDemuxer::cadenceReceived, &demuxer, values("cadence"));
        QObject::connect(&demuxer, &AntMessageDemuxer::pedalBalanceReceived, &demuxer, values("balance"));
        QObject::connect(&demuxer, &AntMessageDemuxer::wheelSpeedReceived, &demuxer, values("wheel"));
        QObject::connect(&demuxer, &AntMessageDemuxer::sensorFound, &demuxer, [this](int device, AntSensorType type) {
            events << QStringLiteral("found %1 %2").arg(device).arg(int(type));
        });
        QObject::connect(&demuxer, &AntMessageDemuxer::sensorOfUnknownTypeFound, &demuxer, [this](int device, int type) {
            events << QStringLiteral("unknown %1 %2").arg(device).arg(type);
        });
        // Of the product information just the manufacturer id is written, next to the device
        // number; the tests here can't tell two product numbers apart.
        QObject::connect(&demuxer, &AntMessageDemuxer::productInformationReceived, &demuxer,
                         [this](ChannelId channelId, const ProductInformation& information) {
                             events << QStringLiteral("product %1 %2").arg(channelId.deviceNumber()).arg(information.manufacturerId());
                         });
        // Keeps the first byte, which is the page number, in lower-case hex: a data page request
        // shows as 46 and a wind resistance page as 32.
        QObject::connect(&demuxer, &AntMessageDemuxer::sendAcknowledgedMessage, &demuxer,
                         [this](ChannelId channelId, const QByteArray& bytes) {
                             events << QStringLiteral("send %1 %2").arg(channelId.toString(), QString::fromLatin1(bytes.left(1).toHex()));
                         });
    }

    // Returns the lines so far and leaves the list empty, so the next take() shows just what came
    // after. Calling it without using the result throws the lines away.
    QStringList take() { return std::exchange(events, {}); }
    // Keeps the announcements, whether the type is known or not, and leaves the list as it is.
    QStringList found() const { return events.filter(QRegularExpression("^(found|unknown)")); }
};

} // namespace

// Each test builds its own fixture, so no device known in one test is known in the next.
class AntMessageDemuxerTest : public QObject {
    Q_OBJECT

private slots:
    void firstMessageAnnouncesBeforeItsValues();
    void announcementsByDeviceType_data();
    void announcementsByDeviceType();
    void familiesShareOrSplitDeviceNumbers();
    void outcomesReachTheHandlerOfTheWholeChannelId();
    void trainerCommandsByLow16Bits();
    void reannouncesEveryKnownDevice();
    void resetForgetsAndSilencesEveryHandler();
};

// Whoever listens must learn of a sensor before its first value arrives. The second beat must not
// announce the device again, and it is the first that can give an interval, since that takes two
// beats.
void AntMessageDemuxerTest::firstMessageAnnouncesBeforeItsValues()
{
    DemuxerFixture fixture;
    LogCapture log;
    fixture.demuxer.onBroadcastMessageReceived(heartBeat(1201, 1));
    fixture.demuxer.onBroadcastMessageReceived(heartBeat(1201, 2));
    QCOMPARE(fixture.take(), (QStringList{"found 1201 120", "heartRate 1201 120 60", "heartRate 1201 120 60",
                                          "rr 1201 120 1000"}));
    // Two messages came in, but the detection is logged once.
    QCOMPARE(log.messages(QtDebugMsg, "velorinox.ant").filter("Detected"),
             QStringList{"Detected ANT+ HR monitor with device number 1201"});

    // Just the first line is checked, because a power meter's first page brings more than the
    // announcement: its handler also asks for the manufacturer page.
    fixture.demuxer.onBroadcastMessageReceived(powerOnly(1101, 250));
    QCOMPARE(fixture.take().first(), "found 1101 11");
}

void AntMessageDemuxerTest::announcementsByDeviceType_data()
{
    // The type is an int here and is cast to the 8-bit field of the channel id in the test.
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QString>("logged");
    QTest::newRow("power meter") << 11 << QStringList{"found 77 11"} << "Detected ANT+ Power meter with device number 77";
    QTest::newRow("trainer") << 17 << QStringList{"found 77 17"} << "Detected ANT+ Smart trainer with device number 77";
    // One combined sensor is announced twice, as cadence (122) and as speed (123), but logged
    // once. Its own type 121 never shows up in the announcement.
    QTest::newRow("combined speed and cadence")
        << 121 << QStringList{"found 77 122", "found 77 123"} << "Detected ANT+ Speed/Cadence with device number 77";
    QTest::newRow("cadence") << 122 << QStringList{"found 77 122"} << "Detected ANT+ Speed/Cadence with device number 77";
    QTest::newRow("speed") << 123 << QStringList{"found 77 123"} << "Detected ANT+ Speed/Cadence with device number 77";
    // 139 is 128 + 11. The top bit must not be masked off, or the device would pass for a power
    // meter.
    QTest::newRow("power meter with the top bit set")
        << 139 << QStringList{"unknown 77 139"} << "Broadcast message from unknown sensor type \"139\" sensor id 77";
    QTest::newRow("unknown type") << 42 << QStringList{"unknown 77 42"}
                                  << "Broadcast message from unknown sensor type \"42\" sensor id 77";
}

void AntMessageDemuxerTest::announcementsByDeviceType()
{
    QFETCH(int, deviceType);
    QFETCH(QStringList, announced);
    QFETCH(QString, logged);
    DemuxerFixture fixture;
    // The capture has to exist before the first message, since the lines checked below are logged
    // when the device is first seen.
    LogCapture log;
    // Several messages, also under another transmission type: one announcement.
    for (int transmissionType : {1, 5, 1})
        fixture.demuxer.onBroadcastMessageReceived(anyPage(ChannelId(77, std::uint8_t(deviceType), std::uint8_t(transmissionType))));
    // The transmission types 1, 5 and 1 give two different channel ids, but still one device. The
    // filter drops other lines the handlers may signal, such as page requests.
    QCOMPARE(fixture.found(), announced);
    QCOMPARE(log.messages(QtDebugMsg, "velorinox.ant").filter(QRegularExpression("^(Detected|Broadcast message)")),
             QStringList{logged});

    // After a reset the device is new again, whatever its type.
    fixture.take();
    // The list was emptied just before, so the announcements found below can come from nothing but
    // the message after the reset.
    fixture.demuxer.reset();
    fixture.demuxer.onBroadcastMessageReceived(anyPage(ChannelId(77, std::uint8_t(deviceType), 1)));
    QCOMPARE(fixture.found(), announced);
}

// Speed and cadence sensors form one family: once 500 is known as a speed sensor (123), a page
// from 500 as a cadence sensor (122) announces nothing. Heart rate (120) and power (11) keep their
// own device numbers, so 500 is new for both.
void AntMessageDemuxerTest::familiesShareOrSplitDeviceNumbers()
{
    DemuxerFixture fixture;
    const std::uint16_t device = 500;
    fixture.demuxer.onBroadcastMessageReceived(anyPage(ChannelId(device, 123, 1)));
    fixture.demuxer.onBroadcastMessageReceived(anyPage(ChannelId(device, 122, 1)));
    fixture.demuxer.onBroadcastMessageReceived(heartBeat(device, 1));
    fixture.demuxer.onBroadcastMessageReceived(powerOnly(device, 100));
    QCOMPARE(fixture.found(), (QStringList{"found 500 123", "found 500 120", "found 500 11"}));
}

void AntMessageDemuxerTest::outcomesReachTheHandlerOfTheWholeChannelId()
{
    DemuxerFixture fixture;
    const ChannelId trainer(3333, 17, 5);
    // The broadcast creates the trainer's handler. Without it the confirmation below would belong
    // to an unknown channel.
    fixture.demuxer.onBroadcastMessageReceived(trainerDataPage(trainer, 200));
    fixture.take();
    LogCapture log;

    // A confirmed user configuration makes the trainer's handler send the wind resistance.
    const ExtendedAcknowledgedMessage userConfiguration(trainer, velorin::ant::buildUserConfigurationPage(75, 8));
    // The page 32 that follows proves that the confirmation got through to the handler, as nothing
    // else in this step could send it.
    fixture.demuxer.onAcknowledgedMessageTransmitted(trainer, userConfiguration);
    QCOMPARE(fixture.take(), QStringList{"send " + trainer.toString() + " 32"});

    // Device number and type are the same as the trainer's, and just the transmission type
    // differs. That is enough to make it another channel: nothing is sent, and both outcomes are
    // logged as unknown.
    const ChannelId otherTransmission(3333, 17, 1);
    fixture.demuxer.onAcknowledgedMessageTransmitted(otherTransmission, userConfiguration);
    fixture.demuxer.onAcknowledgedMessageFailed(otherTransmission, userConfiguration);
    QCOMPARE(fixture.take(), QStringList());
    QCOMPARE(log.messages(QtDebugMsg, "velorinox.ant").filter("unknown channel"),
             (QStringList{"Received acknowledged message transmission confirmation for unknown channel \""
                              + otherTransmission.toString() + "\"",
                          "Received acknowledged message failure for unknown channel \"" + otherTransmission.toString()
                              + "\""}));
}

// Trainers are looked up by the low 16 bits of the number asked for, since a channel id holds no
// more: 70000 - 65536 = 4464. The heart-rate monitor 900 is there to show that another kind of
// device with the right number is no match.
void AntMessageDemuxerTest::trainerCommandsByLow16Bits()
{
    DemuxerFixture fixture;
    const ChannelId trainer(4464, 17, 5);
    fixture.demuxer.onBroadcastMessageReceived(trainerDataPage(trainer, 200));
    fixture.demuxer.onBroadcastMessageReceived(heartBeat(900, 1));
    fixture.take();
    LogCapture log;

    QVERIFY(fixture.demuxer.hasFeCDevice(70000));
    QCOMPARE(fixture.demuxer.feCChannelId(70000), trainer);
    QVERIFY(fixture.demuxer.pairWithFeCDevice(70000));
    // Pairing makes the handler send a data page request (46) to the channel id the trainer really
    // has, not to 70000.
    QCOMPARE(fixture.take(), QStringList{"send " + trainer.toString() + " 46"});
    fixture.demuxer.setFeCSlope(4464, 3, velorin::model::crr(0.004), 0.4);
    QCOMPARE(fixture.take(), QStringList{"send " + trainer.toString() + " 32"});

    // A device number that only a heart-rate monitor uses has no trainer.
    QVERIFY(!fixture.demuxer.hasFeCDevice(900));
    // With no trainer to name, the answer is a default channel id.
    QCOMPARE(fixture.demuxer.feCChannelId(900), ChannelId());
    QVERIFY(!fixture.demuxer.pairWithFeCDevice(900));
    // 66436 - 65536 = 900, so this is the heart-rate monitor's number again, but the log shows the
    // number as it was passed in.
    QVERIFY(!fixture.demuxer.unpairFromFeCDevice(66436));
    fixture.demuxer.setFeCTargetPower(900, 200);
    fixture.demuxer.setFeCWeight(900, 80, 9);
    fixture.demuxer.setFeCRoadSurface(900, velorin::model::RoadSurface::ICE);
    QCOMPARE(fixture.take(), QStringList());
    // Five lines for the five commands: pair, unpair, target power, weight and road surface. The
    // two queries, hasFeCDevice and feCChannelId, log nothing when they find no trainer.
    QCOMPARE(log.messages(QtDebugMsg, "velorinox.ant").filter("non-existing"),
             (QStringList{"request for non-existing FE-C handler with device number 900",
                          "request for non-existing FE-C handler with device number 66436",
                          "request for non-existing FE-C handler with device number 900",
                          "request for non-existing FE-C handler with device number 900",
                          "request for non-existing FE-C handler with device number 900"}));
}

// The repeat gives the announcements and the product information, but no measured values. With
// nothing known yet it stays silent.
void AntMessageDemuxerTest::reannouncesEveryKnownDevice()
{
    DemuxerFixture fixture;
    fixture.demuxer.reannounceKnownSensors();
    QCOMPARE(fixture.take(), QStringList());

    fixture.demuxer.onBroadcastMessageReceived(heartBeat(10, 1));
    fixture.demuxer.onBroadcastMessageReceived(anyPage(ChannelId(20, 121, 1)));
    fixture.demuxer.onBroadcastMessageReceived(powerOnly(30, 100));
    fixture.demuxer.onBroadcastMessageReceived(manufacturerPage(ChannelId(30, 11, 5), 9, 1));
    // Type 99 is unknown, and device 40 is missing from the repeated announcements below.
    fixture.demuxer.onBroadcastMessageReceived(anyPage(ChannelId(40, 99, 1)));
    fixture.take();

    fixture.demuxer.reannounceKnownSensors();
    // The combined sensor 20 again appears as 122 and 123. Device 10 gets a product line although
    // its manufacturer is still 0, while device 30 shows the 9 from its manufacturer page.
    QCOMPARE(fixture.take(), (QStringList{"found 10 120", "product 10 0", "found 20 122", "found 20 123",
                                          "found 30 11", "product 30 9"}));
}

void AntMessageDemuxerTest::resetForgetsAndSilencesEveryHandler()
{
    DemuxerFixture fixture;
    const ChannelId trainer(3333, 17, 5);
    fixture.demuxer.onBroadcastMessageReceived(trainerDataPage(trainer, 200));
    QVERIFY(fixture.demuxer.pairWithFeCDevice(3333));
    // This step and the later one use the handler's own constants, so the test keeps its meaning
    // when the times change.
    fixture.clock.advanceMs(FeCTrainerMessageHandler::capabilitiesWaitMs);
    // The handler is a child of the demuxer, so findChild reaches it without a public getter. The
    // QPointer below turns null when it is deleted; the plain pointer does not and must not be
    // used after the reset.
    auto* oldHandler = fixture.demuxer.findChild<FeCTrainerMessageHandler*>();
    QVERIFY(oldHandler);
    const QPointer<FeCTrainerMessageHandler> watched(oldHandler);
    fixture.take();

    fixture.demuxer.reset();
    QVERIFY(!fixture.demuxer.hasFeCDevice(3333));
    // The forgotten handler's resend timer would have fired twice by now.
    fixture.clock.advanceMs(3 * FeCTrainerMessageHandler::resendIntervalMs);
    // The old channel id is unknown now, so a late failure must not make anyone send the message
    // again.
    fixture.demuxer.onAcknowledgedMessageFailed(trainer, ExtendedAcknowledgedMessage(trainer, velorin::ant::buildTargetPowerPage(1)));
    QCOMPARE(fixture.take(), QStringList());
    // No event loop runs in this test, so a deletion put off with deleteLater has to be carried
    // out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());

    // The same trainer counts as new: it is announced again, first of all, and gets a working
    // handler. The power line is looked for anywhere after that, as other lines may stand between.
    fixture.demuxer.onBroadcastMessageReceived(trainerDataPage(trainer, 210));
    const QStringList events = fixture.take();
    QCOMPARE(events.first(), "found 3333 17");
    QVERIFY(events.contains("power 3333 17 210"));
    QVERIFY(fixture.demuxer.hasFeCDevice(3333));
}

QTEST_GUILESS_MAIN(AntMessageDemuxerTest)
#include "tst_antmessagedemuxer.moc"
