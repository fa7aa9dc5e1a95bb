/*
 * Drives an AntPowerMessageHandler with timed pages and checks the cadence, power, pedal balance
 * and calibration offset it signals. Small builders write the four kinds of power page and the
 * calibration page from plain numbers, and tables of steps and expected lines cover most cases.
 * Most values come from the difference between two pages of one kind, so a row usually starts with
 * a page that gives nothing and serves as the base. The rows also fix which kind of page wins when
 * a meter sends several. Calibration and the two special cases have test functions of their own.
 */
#include "antpagefixtures.h"

#include "sensors/ant/antpowermessagehandler.h"
#include "tests/support/logcapture.h"

#include <QTest>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::AntPowerMessageHandler;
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

const ChannelId meter(4321, 11, 5);

// Page 0x10: event count, pedal power, cadence, accumulated power, power.
AntBroadcastMessage powerOnly(int events, int pedalPower, int cadence, int power, ChannelId channelId = meter)
{
    // The accumulated power stays at 0x1234 in all these pages, so the power the rows expect must
    // come from bytes 6 and 7.
    return antPage(channelId, {0x10, events, pedalPower, cadence, 0x34, 0x12, lowByte(power), highByte(power)});
}

// Pages 0x11 and 0x12: event count, revolution ticks, cadence, period in 1/2048 s,
// torque in 1/32 N·m.
AntBroadcastMessage torquePage(int page, int events, int cadence, int period, int torque)
{
    // The revolution ticks simply follow the event count. Period and torque are running 16-bit
    // totals, so the rows give totals and the handler works with their differences.
    return antPage(meter, {page, events, events, cadence, lowByte(period), highByte(period), lowByte(torque),
                           highByte(torque)});
}

AntBroadcastMessage wheelTorque(int events, int cadence, int period, int torque)
{
    return torquePage(0x11, events, cadence, period, torque);
}

AntBroadcastMessage crankTorque(int events, int cadence, int period, int torque)
{
    return torquePage(0x12, events, cadence, period, torque);
}

// Page 0x20, high byte first: event count, slope in 1/10 N·m/Hz, time stamp in
// 1/2000 s, torque ticks.
AntBroadcastMessage ctf(int events, int slope, int timeStamp, int torqueTicks)
{
    // The byte order is the reverse of the other power pages: a time stamp of 3000 (0x0BB8) goes
    // out as 0B B8.
    return antPage(meter, {0x20, events, highByte(slope), lowByte(slope), highByte(timeStamp), lowByte(timeStamp),
                           highByte(torqueTicks), lowByte(torqueTicks)});
}

// Calibration page, CTF-defined message, zero offset (high byte first).
AntBroadcastMessage ctfZeroOffset(int offset, int calibrationId = 0x10, int ctfMessage = 0x01)
{
    // The two defaults mark a real zero offset. Rows pass other values to build messages that look
    // alike but must be ignored.
    return antPage(meter, {0x01, calibrationId, ctfMessage, 0xff, 0xff, 0xff, highByte(offset), lowByte(offset)});
}

PageSteps offsets(std::int64_t afterMs, std::initializer_list<int> values)
{
    // The delay stands before each page, the first one included, so five pages 1000 ms apart end
    // at 5000 ms.
    PageSteps steps;
    for (const int value : values)
        steps.append({afterMs, ctfZeroOffset(value)});
    return steps;
}

// Two CTF pages half a second apart with one crank revolution: 120 rpm, and with a
// slope of 20 N·m/Hz 350 torque ticks are 700 Hz, 10 N·m above the default offset.
PageSteps ctfRevolution(int torqueTicks = 350, std::int64_t firstAfterMs = 0)
{
    // 1000 time ticks are 0.5 s, and 350 / 0.5 = 700 Hz. Less the default offset of 500 Hz and
    // divided by 20 this is 10 N·m, and at 120 rpm (12.57 rad/s) it is 125.7 W, reported as 126.
    return {{firstAfterMs, ctf(7, 200, 3000, 1000)}, {500, ctf(8, 200, 4000, 1000 + torqueTicks)}};
}

} // namespace

// The tables hold whole sequences rather than single pages, as the result depends on the pages
// before and on the time between them.
class AntPowerMessageHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void pageSequences_data();
    void pageSequences();
    void ctfCalibration_data();
    void ctfCalibration();
    void asksForTheManufacturerOnce();
    void pageWithoutASenderIsOnlyLogged();
};

void AntPowerMessageHandlerTest::pageSequences_data()
{
    QTest::addColumn<PageSteps>("steps");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("first power-only page fills its record") << PageSteps{{0, powerOnly(1, 0xff, 90, 200)}}
                                                            << QStringList{};
    QTest::newRow("power-only page: cadence, then power")
        << PageSteps{{0, powerOnly(1, 0xff, 90, 200)}, {250, powerOnly(2, 0xff, 91, 210)}}
        << QStringList{"cadence 11 91", "power 11 210"};
    // The event count decides whether a page is new. The changed cadence and power on the second
    // page must not be reported, or a repeat could show up as a stop.
    QTest::newRow("repeated event count: not even 0 W")
        << PageSteps{{0, powerOnly(1, 0xff, 90, 200)}, {250, powerOnly(1, 0xff, 0, 0)}} << QStringList{};
    QTest::newRow("event count rolls over")
        << PageSteps{{0, powerOnly(255, 0xff, 90, 200)}, {250, powerOnly(0, 0xff, 90, 201)}}
        << QStringList{"cadence 11 90", "power 11 201"};
    // A cadence of 0xff means there is none, so just the power is sent. 65535 is the highest power
    // the two bytes can hold.
    QTest::newRow("cadence not available")
        << PageSteps{{0, powerOnly(1, 0xff, 0xff, 200)}, {250, powerOnly(2, 0xff, 0xff, 65535)}}
        << QStringList{"power 11 65535"};
    // At 15001 ms the old page is too old to compare with, so the second page becomes a new base
    // and the third is the first to report. The row below shows that exactly 15000 ms is still in
    // time.
    QTest::newRow("first page after 15 s without it primes again")
        << PageSteps{{0, powerOnly(1, 0xff, 90, 200)}, {15001, powerOnly(2, 0xff, 90, 200)},
                     {250, powerOnly(3, 0xff, 90, 220)}}
        << QStringList{"cadence 11 90", "power 11 220"};
    QTest::newRow("a page 15 s old still counts")
        << PageSteps{{0, powerOnly(1, 0xff, 90, 200)}, {15000, powerOnly(2, 0xff, 90, 210)}}
        << QStringList{"cadence 11 90", "power 11 210"};

    // 320 / 32 = 10 N·m over 2048 / 2048 = 1 s for one turn gives 2π · 10 = 62.8 W. The wheel's 60
    // rpm must not be sent as cadence, as it says nothing about the crank.
    QTest::newRow("wheel torque: 10 N·m at 60 rpm")
        << PageSteps{{0, wheelTorque(1, 0xff, 0, 0)}, {250, wheelTorque(2, 0xff, 2048, 320)}}
        << QStringList{"power 11 63"};
    // Two events with twice the period and twice the torque give the same 63 W, so a missed page
    // does no harm to the power.
    QTest::newRow("wheel torque sends its cadence byte")
        << PageSteps{{0, wheelTorque(1, 85, 0, 0)}, {250, wheelTorque(3, 86, 4096, 640)}}
        << QStringList{"cadence 11 86", "power 11 63"};
    QTest::newRow("wheel torque repeated event count")
        << PageSteps{{0, wheelTorque(1, 85, 0, 0)}, {250, wheelTorque(1, 85, 2048, 320)}} << QStringList{};
    // The cadence byte, when there is one, wins over the 60 rpm that the period would give.
    QTest::newRow("crank torque: cadence byte first")
        << PageSteps{{0, crankTorque(1, 90, 0, 0)}, {250, crankTorque(2, 90, 2048, 320)}}
        << QStringList{"cadence 11 90", "power 11 63"};
    // Without the cadence byte, one crank turn in 2048 / 2048 s gives 60 rpm.
    QTest::newRow("crank torque: cadence from the crank period")
        << PageSteps{{0, crankTorque(1, 0xff, 0, 0)}, {250, crankTorque(2, 0xff, 2048, 320)}}
        << QStringList{"cadence 11 60", "power 11 63"};
    // All three counters wrap: one event, 1536 period ticks (0.75 s) and 336 torque units (10.5
    // N·m). That is 80 rpm and 2π · 10.5 / 0.75 = 88 W.
    QTest::newRow("crank torque: counters roll over")
        << PageSteps{{0, crankTorque(255, 0xff, 65000, 65500)}, {250, crankTorque(0, 0xff, 1000, 300)}}
        << QStringList{"cadence 11 80", "power 11 88"};
    // The second page would mean a division by 0, so even its cadence byte is not sent. It still
    // becomes the base: the third page is measured from torque 320, not from 0, which gives 63 W
    // and not twice that.
    QTest::newRow("crank torque: unchanged period gives nothing")
        << PageSteps{{0, crankTorque(1, 90, 1000, 0)}, {250, crankTorque(2, 90, 1000, 320)},
                     {250, crankTorque(3, 90, 3048, 640)}}
        << QStringList{"cadence 11 90", "power 11 63"};
    QTest::newRow("wheel torque: unchanged period gives nothing")
        << PageSteps{{0, wheelTorque(1, 0xff, 5, 0)}, {250, wheelTorque(2, 0xff, 5, 320)}} << QStringList{};
    // One period tick is the shortest turn, 60 · 2048 = 122880 rpm. 65535 / 32 N·m at 2048 turns a
    // second comes to 4194240, and times 6.28318 to 26353165, which is well within a 32-bit int.
    QTest::newRow("torque page: the steepest power still fits")
        << PageSteps{{0, crankTorque(1, 0xff, 0, 0)}, {250, crankTorque(2, 0xff, 1, 65535)}}
        << QStringList{"cadence 11 122880", "power 11 26353165"};

    // Once a torque page has come, the power-only page loses its cadence and power, but its pedal
    // balance is still sent, as torque pages carry none.
    QTest::newRow("torque pages take over from the power-only page")
        << PageSteps{{0, powerOnly(1, 0xb4, 90, 200)}, {0, crankTorque(1, 90, 0, 0)},
                     {250, powerOnly(2, 0xb4, 90, 210)}, {0, crankTorque(2, 90, 2048, 320)}}
        << QStringList{"pedalBalance 11 48", "cadence 11 90", "power 11 63"};
    // The torque page takes over although it is the first of its kind and has no values of its own
    // to give yet.
    QTest::newRow("a wheel torque page also takes over")
        << PageSteps{{0, wheelTorque(1, 90, 0, 0)}, {250, powerOnly(1, 0xb4, 90, 200)},
                     {250, powerOnly(2, 0xb4, 90, 210)}}
        << QStringList{"pedalBalance 11 48"};
    // At exactly 15000 ms the power-only page is still held back, and 1 ms later it reports. The
    // silent page was kept as a base all the same, so there is no second start-up.
    QTest::newRow("power-only page again 15 s after the last torque page")
        << PageSteps{{0, crankTorque(1, 90, 0, 0)}, {0, powerOnly(1, 0xff, 90, 200)},
                     {15000, powerOnly(2, 0xff, 90, 210)}, {1, powerOnly(3, 0xff, 92, 220)}}
        << QStringList{"cadence 11 92", "power 11 220"};

    // 0xb4 is the top bit plus 52: the right pedal gives 52 %, and the balance is the left share,
    // 100 - 52 = 48. It is sent once, with the new event, and before the power.
    QTest::newRow("pedal power of the right pedal")
        << PageSteps{{0, powerOnly(1, 0xb4, 0xff, 200)}, {250, powerOnly(2, 0xb4, 0xff, 200)}}
        << QStringList{"pedalBalance 11 48", "power 11 200"};
    QTest::newRow("right pedal 0 %")
        << PageSteps{{0, powerOnly(1, 0x80, 0xff, 200)}, {250, powerOnly(2, 0x80, 0xff, 200)}}
        << QStringList{"pedalBalance 11 100", "power 11 200"};
    QTest::newRow("right pedal 100 %")
        << PageSteps{{0, powerOnly(1, 0xe4, 0xff, 200)}, {250, powerOnly(2, 0xe4, 0xff, 200)}}
        << QStringList{"pedalBalance 11 0", "power 11 200"};
    // 0xe5 is the top bit plus 101, which is no percentage, so the balance is dropped and the
    // power kept.
    QTest::newRow("pedal power above 100 %")
        << PageSteps{{0, powerOnly(1, 0xe5, 0xff, 200)}, {250, powerOnly(2, 0xe5, 0xff, 200)}}
        << QStringList{"power 11 200"};
    // The same 52, but without the top bit it isn't known which pedal it belongs to.
    QTest::newRow("pedal power without the right-pedal bit")
        << PageSteps{{0, powerOnly(1, 0x34, 0xff, 200)}, {250, powerOnly(2, 0x34, 0xff, 200)}}
        << QStringList{"power 11 200"};
    QTest::newRow("pedal power not used")
        << PageSteps{{0, powerOnly(1, 0xff, 0xff, 200)}, {250, powerOnly(2, 0xff, 0xff, 200)}}
        << QStringList{"power 11 200"};
    QTest::newRow("pedal power on a repeated page")
        << PageSteps{{0, powerOnly(1, 0xb4, 0xff, 200)}, {250, powerOnly(1, 0xb4, 0xff, 200)}} << QStringList{};

    QTest::newRow("ctf: power, then cadence") << ctfRevolution() << QStringList{"power 11 126", "cadence 11 120"};
    // 200 ticks in 0.5 s are 400 Hz, below the offset of 500 Hz. The negative torque is reported
    // as 0 W, while the cadence doesn't depend on it.
    QTest::newRow("ctf: below the offset is 0 W") << ctfRevolution(200)
                                                  << QStringList{"power 11 0", "cadence 11 120"};
    QTest::newRow("ctf: unchanged torque ticks are 0 Hz") << ctfRevolution(0)
                                                          << QStringList{"power 11 0", "cadence 11 120"};
    // From 65000 to 464 are 1000 time ticks, and from 65500 to 314 are 350 torque ticks, the same
    // as in the plain case.
    QTest::newRow("ctf: counters roll over")
        << PageSteps{{0, ctf(255, 200, 65000, 65500)}, {500, ctf(0, 200, 464, 314)}}
        << QStringList{"power 11 126", "cadence 11 120"};
    QTest::newRow("ctf: repeated event count")
        << PageSteps{{0, ctf(7, 200, 3000, 1000)}, {500, ctf(7, 200, 4000, 1350)}} << QStringList{};
    // The second page has no time to divide by, but it becomes the base: from 1350 to 1700 are
    // again 350 ticks in 0.5 s.
    QTest::newRow("ctf: unchanged time stamp gives nothing")
        << PageSteps{{0, ctf(7, 200, 3000, 1000)}, {500, ctf(8, 200, 3000, 1350)}, {500, ctf(9, 200, 4000, 1700)}}
        << QStringList{"power 11 126", "cadence 11 120"};
    // The slope is a divisor. With 0 the page is skipped as a whole, cadence included.
    QTest::newRow("ctf: slope 0 gives nothing")
        << PageSteps{{0, ctf(7, 0, 3000, 1000)}, {500, ctf(8, 0, 4000, 1350)}} << QStringList{};
    // One tick is 0.5 ms, so 65535 torque ticks are about 131 MHz, and a slope of 0.1 turns this
    // into a power beyond 10^13 W. The cadence of 60 · 2000 = 120000 rpm still fits and is sent.
    QTest::newRow("ctf: power beyond int is dropped, cadence kept")
        << PageSteps{{0, ctf(1, 1, 0, 0)}, {250, ctf(2, 1, 1, 65535)}} << QStringList{"cadence 11 120000"};
    QTest::newRow("ctf: a power-only page silences it")
        << PageSteps{{0, powerOnly(1, 0xff, 90, 200)}, {0, ctf(7, 200, 3000, 1000)}, {500, ctf(8, 200, 4000, 1350)}}
        << QStringList{};
    // The limit works as it does for torque pages: silent at exactly 15000 ms, back 1 ms later,
    // with the silent page as the base.
    QTest::newRow("ctf: again 15 s after the last power-only page")
        << PageSteps{{0, powerOnly(1, 0xff, 90, 200)}, {0, ctf(7, 200, 3000, 1000)}, {15000, ctf(8, 200, 4000, 1350)},
                     {1, ctf(9, 200, 5000, 1700)}}
        << QStringList{"power 11 126", "cadence 11 120"};

    QTest::newRow("other pages and ignored calibration messages")
        << PageSteps{{0, antPage(meter, {0x13, 1, 2, 3, 4, 5, 6, 7})},
                     {0, antPage(meter, {0x51, 0xff, 0xff, 1, 2, 0, 0, 0})}, {0, ctfZeroOffset(500, 0x12)},
                     {0, ctfZeroOffset(500, 0x10, 0x02)}}
        << QStringList{};
    // The manufacturer page needs no second page, whereas the single power page just sets a base.
    QTest::newRow("manufacturer page")
        << PageSteps{{0, velorin::test::manufacturerPage(meter, 1, 3122)}, {0, powerOnly(1, 0xff, 90, 200)}}
        << QStringList{"product 1 3122"};
}

void AntPowerMessageHandlerTest::pageSequences()
{
    QFETCH(PageSteps, steps);
    QFETCH(QStringList, events);

    // Requests are ignored here because the meter asks for its manufacturer on the first
    // broadcast, which would add the same line to nearly all the rows.
    QCOMPARE(recordedEvents<AntPowerMessageHandler>(meter, steps, HandlerRecorder::Requests::Ignored), events);
}

void AntPowerMessageHandlerTest::ctfCalibration_data()
{
    QTest::addColumn<PageSteps>("steps");
    QTest::addColumn<QStringList>("events");

    // The 3 s limit is for the gap between neighbouring pages, not for all five: these take almost
    // 12 s from first to last.
    QTest::newRow("five steady offsets within 3 s") << offsets(2999, {500, 501, 499, 500, 500})
                                                    << QStringList{"ctfOffset 500"};
    // The sum is 2603, the mean 520.6, and the offset 521.
    QTest::newRow("mean rounds to the nearest") << offsets(1000, {520, 521, 521, 521, 520})
                                                << QStringList{"ctfOffset 521"};
    QTest::newRow("four offsets are no calibration") << offsets(1000, {510, 510, 510, 510}) << QStringList{};
    QTest::newRow("more than 3 s apart never collect five") << offsets(3001, {510, 510, 510, 510, 510, 510})
                                                            << QStringList{};
    // With 530 among the first five the mean is 506 and the spread is too wide. The sixth page
    // pushes it out and leaves five times 500.
    QTest::newRow("a scattered offset slides out of the window")
        << offsets(1000, {530, 500, 500, 500, 500, 500}) << QStringList{"ctfOffset 500"};
    // The mean is 500, and the deviation is the square root of (64 + 4 · 4) / 5 = 16, so exactly
    // 4, which is already refused.
    QTest::newRow("deviation of 4 Hz is too much") << offsets(1000, {492, 502, 502, 502, 502}) << QStringList{};
    // The first offset is accepted at 5000 ms. The ten pages after it come from 6000 to 15000 ms,
    // so even the last one, exactly 10 s later, is still in the quiet time.
    QTest::newRow("the next 10 s are quiet")
        << offsets(1000, {510, 510, 510, 510, 510}) + offsets(1000, {530, 530, 530, 530, 530, 530, 530, 530, 530, 530})
        << QStringList{"ctfOffset 510"};
    // With 2001 ms between pages, the second run passes the 10 s mark at its fifth page, at 15005
    // ms, and yields one more offset by its end at 25010 ms.
    QTest::newRow("a new calibration after 10 s")
        << offsets(1000, {510, 510, 510, 510, 510}) + offsets(2001, {530, 530, 530, 530, 530, 530, 530, 530, 530, 530})
        << QStringList{"ctfOffset 510", "ctfOffset 530"};
    // 350 ticks in 0.5 s are 700 Hz, 10 N·m above 500 Hz but only 5 N·m above 600 Hz.
    QTest::newRow("the accepted offset is used")
        << offsets(1000, {600, 600, 600, 600, 600}) + ctfRevolution(350, 1000)
        << QStringList{"ctfOffset 600", "power 11 63", "cadence 11 120"};
}

void AntPowerMessageHandlerTest::ctfCalibration()
{
    QFETCH(PageSteps, steps);
    QFETCH(QStringList, events);

    ManualClock clock;
    AntPowerMessageHandler handler(meter, nullptr, clock);
    const HandlerRecorder recorder(handler, HandlerRecorder::Requests::Ignored);
    // The offset in use before any calibration; the 126 W of the CTF rows rest on it.
    QCOMPARE(handler.ctfOffset(), 500);
    feed(handler, clock, steps);
    QCOMPARE(recorder.events(), events);
}

void AntPowerMessageHandlerTest::asksForTheManufacturerOnce()
{
    ManualClock clock;
    AntPowerMessageHandler handler(meter, nullptr, clock);
    // Requests are recorded in this test, unlike in the tables. take() empties the recorder, so
    // the second check sees just the later pages.
    HandlerRecorder recorder(handler);
    feed(handler, clock, {{0, powerOnly(1, 0xff, 90, 200)}, {250, powerOnly(2, 0xff, 90, 200)}});
    QCOMPARE(recorder.take(), (QStringList{"send 46 FF FF FF FF 03 50 01", "cadence 11 90", "power 11 200"}));
    // Neither another power page nor the first page of a different kind makes the handler ask
    // again. The crank page itself just sets a base.
    feed(handler, clock, {{250, powerOnly(3, 0xff, 90, 200)}, {0, crankTorque(1, 90, 0, 0)}});
    QCOMPARE(recorder.take(), (QStringList{"cadence 11 90", "power 11 200"}));
}

void AntPowerMessageHandlerTest::pageWithoutASenderIsOnlyLogged()
{
    ManualClock clock;
    AntPowerMessageHandler handler(meter, nullptr, clock);
    const HandlerRecorder recorder(handler, HandlerRecorder::Requests::Ignored);
    LogCapture log;
    // A device number of 0 stands for no sender, although the type and transmission type fit the
    // meter.
    const ChannelId nobody(0, 11, 5);
    feed(handler, clock, {{0, powerOnly(1, 0xff, 90, 200, nobody)}, {250, powerOnly(2, 0xff, 91, 300, nobody)}});
    QCOMPARE(recorder.events(), QStringList{});
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant", "Received an invalid power message with power 300 and cadence 91"),
             1);
    // The pages without a sender were not kept: the next real page only primes.
    feed(handler, clock, {{250, powerOnly(3, 0xff, 92, 210)}});
    // Had the page with event count 2 been kept, this page with count 3 would have sent cadence 92
    // and power 210.
    QCOMPARE(recorder.events(), QStringList{});
}

QTEST_GUILESS_MAIN(AntPowerMessageHandlerTest)
#include "tst_antpowermessagehandler.moc"
