/*
 * Feeds timed sequences of heart-rate pages to an AntHeartRateMessageHandler and compares the
 * lines of text it signals with the expected ones. A table row pairs its steps, each a delay in ms
 * and a page, with those lines in the order they must come. The page builders put beat time, beat
 * count and heart rate into the last four bytes, so that a row states just what changes from page
 * to page. One test function runs the whole table through recordedEvents.
 */
#include "antpagefixtures.h"

#include "sensors/ant/antheartratemessagehandler.h"

#include <QTest>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::AntHeartRateMessageHandler;
using velorin::ant::ChannelId;
using velorin::test::PageSteps;
using velorin::test::antPage;
using velorin::test::highByte;
using velorin::test::lowByte;
using velorin::test::recordedEvents;

namespace {

const ChannelId monitor(23456, 120, 1);

// Every page of the profile ends in the beat event time, the beat count and the
// computed heart rate; page 4 (with bit 7 as the page toggle) is the common one.
AntBroadcastMessage beatPage(int beatEventTime, int beatCount, int heartRate, int page = 0x84,
                             ChannelId channelId = monitor)
{
    // The beat event time counts in 1/1024 s and goes low byte first: 2024 is 0x07E8 and is sent
    // as E8 07. Bytes 2 and 3 are filler that stays the same from page to page.
    return antPage(channelId, {page, 0xff, 0x12, 0x34, lowByte(beatEventTime), highByte(beatEventTime), beatCount,
                               heartRate});
}

// The legacy manufacturer page: manufacturer id in byte 1, serial number in bytes 2-3.
AntBroadcastMessage manufacturerBackgroundPage(int page, int manufacturerId, int beatEventTime, int beatCount,
                                               int heartRate)
{
    // The serial number is low byte first as well, 0x3039 or 12345. The rows expect "product 89
    // 0", so it must not turn up as a product number.
    return antPage(monitor, {page, manufacturerId, 0x39, 0x30, lowByte(beatEventTime), highByte(beatEventTime),
                             beatCount, heartRate});
}

} // namespace

class AntHeartRateMessageHandlerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: it calls the _data slot once to build the table, then
    // pageSequences once for each row. Both must be renamed together, or QFETCH finds no data.
    void pageSequences_data();
    void pageSequences();
};

void AntHeartRateMessageHandlerTest::pageSequences_data()
{
    QTest::addColumn<PageSteps>("steps");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("first page: heart rate, no interval")
        << PageSteps{{0, beatPage(1000, 5, 60)}} << QStringList{"heartRate 120 60"};
    // The third page differs in heart rate and toggle bit, yet its 61 bpm is not reported: without
    // a new beat time the page counts as a repeat.
    QTest::newRow("repeated beat time: nothing new")
        << PageSteps{{0, beatPage(1000, 5, 60)}, {250, beatPage(1000, 5, 60)}, {250, beatPage(1000, 5, 61, 0x04)}}
        << QStringList{"heartRate 120 60"};
    // 2024 - 1000 = 1024 ticks of 1/1024 s, which is 1000 ms. The heart rate comes before the
    // interval.
    QTest::newRow("one beat: heart rate and interval")
        << PageSteps{{0, beatPage(1000, 5, 60)}, {1000, beatPage(2024, 6, 61)}}
        << QStringList{"heartRate 120 60", "heartRate 120 61", "rr 120 1000"};
    // 819 ticks are 799.8 ms and become 800; the next 820 ticks are 800.8 ms and become 801.
    // Cutting off the fraction would give 799 and 800.
    QTest::newRow("interval rounds to the nearest ms")
        << PageSteps{{0, beatPage(1000, 5, 60)}, {800, beatPage(1819, 6, 75)}, {800, beatPage(2639, 7, 75)}}
        << QStringList{"heartRate 120 60", "heartRate 120 75", "rr 120 800", "heartRate 120 75", "rr 120 801"};
    // The count goes from 5 to 7, so the 2048 ticks cover two beats and can't be split into two
    // intervals.
    QTest::newRow("two beats between pages: no interval")
        << PageSteps{{0, beatPage(1000, 5, 60)}, {2000, beatPage(3048, 7, 60)}}
        << QStringList{"heartRate 120 60", "heartRate 120 60"};
    // The 16-bit time wraps: 500 + 65536 - 65000 = 1036 ticks, or 1011.7 ms, rounded to 1012.
    QTest::newRow("beat time rolls over")
        << PageSteps{{0, beatPage(65000, 5, 59)}, {1000, beatPage(500, 6, 58)}}
        << QStringList{"heartRate 120 59", "heartRate 120 58", "rr 120 1012"};
    // The 8-bit count goes from 255 to 0, which is still a step of one beat.
    QTest::newRow("beat count rolls over")
        << PageSteps{{0, beatPage(1000, 255, 60)}, {1000, beatPage(2024, 0, 60)}}
        << QStringList{"heartRate 120 60", "heartRate 120 60", "rr 120 1000"};
    // A slow heart (30 bpm) with a page or two lost between: still one beat.
    QTest::newRow("one slow beat across lost pages")
        << PageSteps{{0, beatPage(1000, 5, 30)}, {3000, beatPage(3048, 6, 30)}}
        << QStringList{"heartRate 120 30", "heartRate 120 30", "rr 120 2000"};
    // Out of range for half a minute, the strap counted on by 257 beats: a count one on is
    // no single beat, and the times between say nothing of one.
    QTest::newRow("after a silence: no interval")
        << PageSteps{{0, beatPage(1000, 5, 60)}, {30000, beatPage(40000, 6, 62)}}
        << QStringList{"heartRate 120 60", "heartRate 120 62"};
    // 65535 ticks is the largest step 16 bits can show, 63999 ms. The count is one on, but such a
    // long gap must not be passed off as an interval.
    QTest::newRow("after a silence as long as the field holds")
        << PageSteps{{0, beatPage(1000, 5, 60)}, {64000, beatPage(1000 + 65535, 6, 62)}}
        << QStringList{"heartRate 120 60", "heartRate 120 62"};
    QTest::newRow("0 bpm is a heart rate")
        << PageSteps{{0, beatPage(1000, 5, 0)}} << QStringList{"heartRate 120 0"};
    QTest::newRow("any page carries the beat fields")
        << PageSteps{{0, beatPage(1000, 5, 60, 0x00)}, {1000, beatPage(2024, 6, 60, 0x83)}}
        << QStringList{"heartRate 120 60", "heartRate 120 60", "rr 120 1000"};
    QTest::newRow("background page 2 names the manufacturer")
        << PageSteps{{0, manufacturerBackgroundPage(0x82, 89, 1000, 5, 60)}}
        << QStringList{"heartRate 120 60", "product 89 0"};
    QTest::newRow("page 2 without the toggle bit")
        << PageSteps{{0, manufacturerBackgroundPage(0x02, 1, 1000, 5, 60)}}
        << QStringList{"heartRate 120 60", "product 1 0"};
    // The second page still gives its heart rate and interval; just its manufacturer is ignored
    // once one has been taken.
    QTest::newRow("first manufacturer is final")
        << PageSteps{{0, manufacturerBackgroundPage(0x82, 89, 1000, 5, 60)},
                     {1000, manufacturerBackgroundPage(0x02, 1, 2024, 6, 60)}}
        << QStringList{"heartRate 120 60", "product 89 0", "heartRate 120 60", "rr 120 1000"};
    // A 0 doesn't use up the single chance to name the manufacturer, so the 1 on the next page is
    // accepted. The beat values come before the product line.
    QTest::newRow("manufacturer 0 is no manufacturer")
        << PageSteps{{0, manufacturerBackgroundPage(0x82, 0, 1000, 5, 60)},
                     {1000, manufacturerBackgroundPage(0x82, 1, 2024, 6, 60)}}
        << QStringList{"heartRate 120 60", "heartRate 120 60", "rr 120 1000", "product 1 0"};
    // Both pages carry 89 in the same byte as page 2 does. They also share one beat time, so the
    // second adds no heart rate either.
    QTest::newRow("other background pages name nobody")
        << PageSteps{{0, manufacturerBackgroundPage(0x83, 89, 1000, 5, 60)},
                     {0, manufacturerBackgroundPage(0x50, 89, 1000, 5, 60)}}
        << QStringList{"heartRate 120 60"};
    // An empty reading would count as a new beat and report 0 bpm.
    QTest::newRow("page without a sender gives nothing")
        << PageSteps{{0, beatPage(0, 0, 0, 0x84, ChannelId())}, {0, beatPage(1000, 5, 60)},
                     {1000, beatPage(2024, 6, 61, 0x84, ChannelId(0, 120, 1))}, {0, beatPage(2024, 6, 61)}}
        << QStringList{"heartRate 120 60", "heartRate 120 61", "rr 120 1000"};
}

void AntHeartRateMessageHandlerTest::pageSequences()
{
    // QFETCH looks a column up by name and type while the test runs, so both must match the
    // addColumn calls in the _data slot.
    QFETCH(PageSteps, steps);
    QFETCH(QStringList, events);

    // The monitor is never asked for a page.
    QCOMPARE(recordedEvents<AntHeartRateMessageHandler>(monitor, steps), events);
}

// The guiless main creates a QCoreApplication without any GUI. The .moc include below it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AntHeartRateMessageHandlerTest)
#include "tst_antheartratemessagehandler.moc"
