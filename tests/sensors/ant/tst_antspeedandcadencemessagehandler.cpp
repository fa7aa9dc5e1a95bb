/*
 * Feeds the speed and cadence handler hand-built pages at chosen times and checks the events it
 * gives out. A rate needs two pages: the difference in revolutions times 61440, the ticks of
 * 1/1024 s in a minute, divided by the difference in event time, so a sensor's first page only
 * primes. The data table pairs page sequences with expected event texts, and one test body runs
 * them all. Two more tests read the log, where a dropped value or a wrong device type shows up.
 */
#include "antpagefixtures.h"

#include "sensors/ant/antspeedandcadencemessagehandler.h"
#include "tests/support/logcapture.h"

#include <QTest>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::AntSpeedAndCadenceMessageHandler;
using velorin::ant::ChannelId;
using velorin::test::HandlerRecorder;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::PageSteps;
using velorin::test::antPage;
using velorin::test::highByte;
using velorin::test::lowByte;
using velorin::test::recordedEvents;

namespace {

constexpr int deviceNumber = 777;
const ChannelId combinedSensor(deviceNumber, 121, 1);
const ChannelId cadenceSensor(deviceNumber, 122, 1);
const ChannelId speedSensor(deviceNumber, 123, 1);

// Cadence-only and speed-only sensors: page number (bit 7 the toggle) and background
// data in bytes 0-3, event time in 1/1024 s and revolutions in bytes 4-7.
AntBroadcastMessage revolutionPage(ChannelId sensor, int eventTime, int revolutions, int page = 0x80,
                                   int background1 = 0xff)
{
    // Each value goes out as two bytes, low byte first, so only its lower 16 bits survive: a
    // revolution count of 65537 is sent as 1, just as a sensor's counter would roll over.
    return antPage(sensor, {page, background1, 0xff, 0xff, lowByte(eventTime), highByte(eventTime),
                            lowByte(revolutions), highByte(revolutions)});
}

// The default 0x80 is page 0 with the toggle bit set; 0x00 is the same page with the bit cleared.
AntBroadcastMessage cadencePage(int eventTime, int revolutions, int page = 0x80)
{
    return revolutionPage(cadenceSensor, eventTime, revolutions, page);
}

AntBroadcastMessage speedPage(int eventTime, int revolutions, int page = 0x80)
{
    return revolutionPage(speedSensor, eventTime, revolutions, page);
}

// Combined sensor: no page number, crank event in bytes 0-3, wheel event in 4-7.
AntBroadcastMessage combinedPage(int cadenceTime, int crankRevolutions, int speedTime, int wheelRevolutions)
{
    return antPage(combinedSensor, {lowByte(cadenceTime), highByte(cadenceTime), lowByte(crankRevolutions),
                                    highByte(crankRevolutions), lowByte(speedTime), highByte(speedTime),
                                    lowByte(wheelRevolutions), highByte(wheelRevolutions)});
}

} // namespace

// The class is declared in a .cpp file, so its moc output has to be included at the end of this
// file or the test would not link.
class AntSpeedAndCadenceMessageHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void pageSequences_data();
    void pageSequences();
    void tooHighCadenceIsLogged();
    void otherDeviceTypeIsWarnedAboutAndKept();
};

void AntSpeedAndCadenceMessageHandlerTest::pageSequences_data()
{
    // The first number of a step is the time in ms since the step before, not since the start of
    // the sequence.
    QTest::addColumn<ChannelId>("sensor");
    QTest::addColumn<PageSteps>("steps");
    QTest::addColumn<QStringList>("events");

    // Byte 6 of the request holds the number of the page wanted, here 02.
    const QString askForPage2 = "send 46 FF FF FF FF 03 02 01";

    QTest::newRow("cadence: first page asks for page 2 and primes")
        << cadenceSensor << PageSteps{{0, cadencePage(1000, 10)}} << QStringList{askForPage2};
    // 2 revolutions in 2048 ticks: 2 * 61440 / 2048 = 60.
    QTest::newRow("cadence: two revolutions in 2 s")
        << cadenceSensor << PageSteps{{0, cadencePage(0, 10)}, {2000, cadencePage(2048, 12)}}
        << QStringList{askForPage2, "cadence 122 60"};
    // The toggle bit differs between the two pages, but event time and revolutions do not, so
    // there is no new crank event to compute from.
    QTest::newRow("cadence: resting crank gives nothing")
        << cadenceSensor << PageSteps{{0, cadencePage(1000, 10)}, {250, cadencePage(1000, 10, 0x00)}}
        << QStringList{askForPage2};
    // 61440 / 1000 is 61.44.
    QTest::newRow("cadence: truncated toward zero")
        << cadenceSensor << PageSteps{{0, cadencePage(0, 10)}, {1000, cadencePage(1000, 11)}}
        << QStringList{askForPage2, "cadence 122 61"};
    // 61440 / 241 is 254.9, the last step below the limit with one revolution; one tick less gives
    // exactly 256, which the next row expects to be dropped.
    QTest::newRow("cadence: just under 256 rpm")
        << cadenceSensor << PageSteps{{0, cadencePage(0, 10)}, {250, cadencePage(241, 11)}}
        << QStringList{askForPage2, "cadence 122 254"};
    QTest::newRow("cadence: 256 rpm is dropped")
        << cadenceSensor << PageSteps{{0, cadencePage(0, 10)}, {250, cadencePage(240, 11)}}
        << QStringList{askForPage2};
    // Both differences are taken modulo 65536: 1000 - 65000 becomes 1536 ticks and 1 - 65535
    // becomes 2 revolutions, so 2 * 61440 / 1536 = 80.
    QTest::newRow("cadence: counters roll over")
        << cadenceSensor << PageSteps{{0, cadencePage(65000, 65535)}, {1500, cadencePage(1000, 1)}}
        << QStringList{askForPage2, "cadence 122 80"};
    // The 16-bit event time rolls over every 64 s, so after a longer gap the difference would be
    // ambiguous. Exactly 64000 ms is still accepted; the next row goes 1 ms beyond.
    QTest::newRow("cadence: 64 s of silence still counts")
        << cadenceSensor << PageSteps{{0, cadencePage(0, 10)}, {64000, cadencePage(2048, 12)}}
        << QStringList{askForPage2, "cadence 122 60"};
    // The page after the gap becomes the new base without giving a value; the one cadence comes
    // from the third page, 2 revolutions in 2048 ticks after it.
    QTest::newRow("cadence: primes again after more than 64 s")
        << cadenceSensor
        << PageSteps{{0, cadencePage(0, 10)}, {64001, cadencePage(2048, 12)}, {2000, cadencePage(4096, 14)}}
        << QStringList{askForPage2, "cadence 122 60"};
    // Had page 81 replaced the base, its bytes 4-7 would have been read as event time and
    // revolutions, and the last page would not give 60.
    QTest::newRow("cadence: common pages are not kept")
        << cadenceSensor
        << PageSteps{{0, cadencePage(0, 10)}, {500, velorin::test::manufacturerPage(cadenceSensor, 89, 1234)},
                     {500, antPage(cadenceSensor, {81, 0xff, 1, 2, 3, 4, 5, 6})}, {1000, cadencePage(2048, 12)}}
        << QStringList{askForPage2, "product 89 1234", "cadence 122 60"};
    // Byte 1 of page 2 is the manufacturer. The page still carries event time and revolutions, so
    // it primes and counts like page 0. The second one names 89, yet no second product event is
    // expected.
    QTest::newRow("cadence: background page 2 names the manufacturer")
        << cadenceSensor
        << PageSteps{{0, revolutionPage(cadenceSensor, 0, 10, 0x82, 1)},
                     {2000, revolutionPage(cadenceSensor, 2048, 12, 0x02, 89)}}
        << QStringList{askForPage2, "product 1 0", "cadence 122 60"};

    QTest::newRow("speed: wheel revolutions per minute")
        << speedSensor << PageSteps{{0, speedPage(0, 100)}, {1000, speedPage(1024, 103)}}
        << QStringList{askForPage2, "wheelSpeed 123 180"};
    // 61440 / 10 = 6144, far above the 256 at which a cadence is dropped.
    QTest::newRow("speed: no upper limit")
        << speedSensor << PageSteps{{0, speedPage(0, 100)}, {250, speedPage(10, 101)}}
        << QStringList{askForPage2, "wheelSpeed 123 6144"};
    // 65535 * 61440 is about 4.03 billion, more than an int holds. The dropped page still becomes
    // the base: from 65535 to 65537, sent as 1, are 2 revolutions in 1024 ticks, hence 120.
    QTest::newRow("speed: beyond int is dropped")
        << speedSensor << PageSteps{{0, speedPage(0, 0)}, {250, speedPage(1, 65535)}, {250, speedPage(1025, 65537)}}
        << QStringList{askForPage2, "wheelSpeed 123 120"};
    QTest::newRow("speed: coasting gives nothing")
        << speedSensor << PageSteps{{0, speedPage(500, 100)}, {250, speedPage(500, 100)}}
        << QStringList{askForPage2};

    QTest::newRow("combined: cadence as 122, speed as 123, no page request")
        << combinedSensor << PageSteps{{0, combinedPage(0, 10, 0, 100)}, {1000, combinedPage(1024, 11, 1024, 103)}}
        << QStringList{"cadence 122 60", "wheelSpeed 123 180"};
    // The low byte of 0x1050 is 0x50, or 80, a common page's number on the other sensors. Crank
    // times are 1024 ticks apart, so each step gives 60; the wheel event stands still in the last
    // step and gives nothing.
    QTest::newRow("combined: byte 0 is never a page number")
        << combinedSensor
        << PageSteps{{0, combinedPage(0x1050, 10, 0, 100)}, {1000, combinedPage(0x1450, 11, 1024, 103)},
                     {1000, combinedPage(0x1850, 12, 1024, 103)}}
        << QStringList{"cadence 122 60", "wheelSpeed 123 180", "cadence 122 60"};
    QTest::newRow("combined: each half on its own")
        << combinedSensor << PageSteps{{0, combinedPage(0, 10, 0, 100)}, {1000, combinedPage(0, 10, 1024, 103)}}
        << QStringList{"wheelSpeed 123 180"};
}

void AntSpeedAndCadenceMessageHandlerTest::pageSequences()
{
    QFETCH(ChannelId, sensor);
    QFETCH(PageSteps, steps);
    QFETCH(QStringList, events);

    // The whole list is compared, so an extra event or a changed order fails as surely as a wrong
    // value.
    QCOMPARE(recordedEvents<AntSpeedAndCadenceMessageHandler>(sensor, steps), events);
}

void AntSpeedAndCadenceMessageHandlerTest::tooHighCadenceIsLogged()
{
    ManualClock clock;
    AntSpeedAndCadenceMessageHandler handler(combinedSensor, nullptr, clock);
    LogCapture log;
    // One crank revolution in 120 ticks is 61440 / 120 = 512. The wheel half does not change.
    feed(handler, clock, {{0, combinedPage(0, 10, 0, 100)}, {250, combinedPage(120, 11, 0, 100)}});
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant", "Cadence value is too high, ignoring. Received value: 512"), 1);
}

void AntSpeedAndCadenceMessageHandlerTest::otherDeviceTypeIsWarnedAboutAndKept()
{
    ManualClock clock;
    AntSpeedAndCadenceMessageHandler handler(cadenceSensor, nullptr, clock);
    // Leaves the request for page 2 out of the events, so the list below holds nothing but the
    // cadence.
    const HandlerRecorder recorder(handler, HandlerRecorder::Requests::Ignored);
    LogCapture log;
    const ChannelId powerMeter(deviceNumber, 11, 1);
    feed(handler, clock,
         {{0, cadencePage(0, 10)}, {1000, revolutionPage(powerMeter, 1024, 11)}, {1000, cadencePage(2048, 12)}});
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", "Wrong sensor type. Only Speed&Cadence, Cadence or Speed is possible!"),
             1);
    // The stray page was kept as the last one: the cadence is from its revolution.
    QCOMPARE(recorder.events(), QStringList{"cadence 122 60"});
}

QTEST_GUILESS_MAIN(AntSpeedAndCadenceMessageHandlerTest)
#include "tst_antspeedandcadencemessagehandler.moc"
