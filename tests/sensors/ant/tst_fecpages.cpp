/*
 * Checks the byte layout of trainer pages in both directions: values built into pages to send, and
 * received pages decoded into structs. A table row for sending holds a deferred builder call and
 * the expected bytes as text; a row for receiving holds a message made from hex text and the
 * struct it must decode to. Qt Test runs a _data slot first, then the slot of the same name once
 * for each row. The slots share no state beyond the constants at the top, so each can run alone.
 */
#include "sensors/ant/antcommonpages.h"
#include "sensors/ant/fecpages.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <functional>
#include <limits>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::ChannelId;
using velorin::ant::FeCCapabilities;
using velorin::ant::FeCTrainerData;
using velorin::model::RoadSurface;
using velorin::model::crr;
using velorin::test::LogCapture;

namespace {

const ChannelId trainer(3333, 17, 5);
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
// Finite, but infinite once scaled into any field's units.
constexpr double huge = std::numeric_limits<double>::max();

using PageBuilder = std::function<QByteArray()>;

// The text must not hold more bytes than the payload, because std::copy does not check the room at
// its destination. Shorter text leaves the remaining bytes zero, since the payload starts
// value-initialised.
AntBroadcastMessage page(const char* hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    AntBroadcastMessage::Payload payload{};
    std::copy(bytes.begin(), bytes.end(), payload.begin());
    return {trainer, payload};
}

} // namespace

// addColumn() and QFETCH carry these types through the meta-type system. The macro has to stand at
// global scope and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(PageBuilder)
Q_DECLARE_METATYPE(velorin::ant::FeCTrainerData)
Q_DECLARE_METATYPE(velorin::ant::FeCCapabilities)

class FeCPagesTest : public QObject {
    Q_OBJECT

private slots:
    void encodedPages_data();
    void encodedPages();
    void trainerData_data();
    void trainerData();
    void capabilities_data();
    void capabilities();
    void generalDataTellsATrainer();
    void manufacturerInformation();
};

void FeCPagesTest::encodedPages_data()
{
    using namespace velorin::ant;
    QTest::addColumn<PageBuilder>("build");
    QTest::addColumn<QByteArray>("hex");

    // The builders capture by value because they run in encodedPages(), after this function and
    // the parameters of these lambdas are gone.
    const auto targetPower = [](double watts) { return PageBuilder([=] { return buildTargetPowerPage(watts); }); };
    const auto wind = [](double area) { return PageBuilder([=] { return buildWindResistancePage(area); }); };
    const auto track = [](double slope, double coefficient) {
        return PageBuilder([=] { return buildTrackResistancePage(slope, crr(coefficient)); });
    };
    const auto user = [](double rider, double bicycle) {
        return PageBuilder([=] { return buildUserConfigurationPage(rider, bicycle); });
    };
    const auto surface = [](RoadSurface roadSurface) {
        return PageBuilder([=] { return buildRoadSurfacePage(roadSurface); });
    };

    // 0x46 is page 70, the request itself; byte 6 holds the page asked for, 0x36 = 54.
    QTest::newRow("request for page 54") << PageBuilder([] { return buildDataPageRequest(54); })
                                         << QByteArray("46 FF FF FF FF 03 36 01");

    // Power goes out in quarter watts, low byte first: 200 W is 800 = 0x0320, so 20 03.
    QTest::newRow("target power 200 W") << targetPower(200) << QByteArray("31 FF FF FF FF FF 20 03");
    // 100.1 W is 400.4 quarter watts, which becomes 400 = 0x0190.
    QTest::newRow("target power rounds quarter watts") << targetPower(100.1) << QByteArray("31 FF FF FF FF FF 90 01");
    // 16383.75 W is exactly 65535 quarter watts, the most that two bytes hold; larger powers stay
    // there instead of wrapping round.
    QTest::newRow("target power at the field's top") << targetPower(16383.75) << QByteArray("31 FF FF FF FF FF FF FF");
    QTest::newRow("target power above the field") << targetPower(20000) << QByteArray("31 FF FF FF FF FF FF FF");
    QTest::newRow("negative target power is 0") << targetPower(-50) << QByteArray("31 FF FF FF FF FF 00 00");
    QTest::newRow("target power not a number") << targetPower(notANumber) << QByteArray("31 FF FF FF FF FF 00 00");
    // Infinity gives 0 but a huge finite value gives the top. The check for a finite number
    // therefore has to see the watts before they are scaled, because huge times four is infinite
    // as well.
    QTest::newRow("target power infinite") << targetPower(infinity) << QByteArray("31 FF FF FF FF FF 00 00");
    QTest::newRow("huge target power is the top") << targetPower(huge) << QByteArray("31 FF FF FF FF FF FF FF");

    // Only byte 5 depends on the area: 0x33 is 51 here, and 0x23 in the next row is 35. Bytes 6
    // and 7 stay 7F 64 throughout.
    QTest::newRow("frontal area 0.58") << wind(0.58) << QByteArray("32 FF FF FF FF 33 7F 64");
    QTest::newRow("frontal area truncated") << wind(0.4) << QByteArray("32 FF FF FF FF 23 7F 64");
    QTest::newRow("frontal area above the field") << wind(5.0) << QByteArray("32 FF FF FF FF FF 7F 64");
    QTest::newRow("negative frontal area") << wind(-0.5) << QByteArray("32 FF FF FF FF 00 7F 64");
    QTest::newRow("frontal area not a number") << wind(notANumber) << QByteArray("32 FF FF FF FF 00 7F 64");
    QTest::newRow("huge frontal area is the top") << wind(huge) << QByteArray("32 FF FF FF FF FF 7F 64");

    // Slope is sent in steps of 0.01 % counted from -200 %, so that it is never negative on the
    // wire: 0 % is 20000 = 0x4E20. Rolling resistance counts steps of 0.00005: 0.004 is 80 = 0x50.
    QTest::newRow("slope 0, rolling resistance 0.004") << track(0, 0.004) << QByteArray("33 FF FF FF FF 20 4E 50");
    QTest::newRow("slope 5.5 %") << track(5.5, 0.004) << QByteArray("33 FF FF FF FF 46 50 50");
    // (-1.234 + 200) * 100 is 19876.6, rounded to 19877 = 0x4DA5.
    QTest::newRow("slope rounds to 0.01 %") << track(-1.234, 0.004) << QByteArray("33 FF FF FF FF A5 4D 50");
    // The slope is limited by its own range and not by the width of the field: 200 % is 40000 =
    // 0x9C40, well below 0xFFFF.
    QTest::newRow("slope 300 is 200") << track(300, 0.004) << QByteArray("33 FF FF FF FF 40 9C 50");
    QTest::newRow("slope -250 is -200") << track(-250, 0.004) << QByteArray("33 FF FF FF FF 00 00 50");
    // A slope that is not finite becomes level ground, 0x4E20, and not the raw value 0, which
    // would mean -200 %.
    QTest::newRow("slope not a number is 0 %") << track(notANumber, 0.004) << QByteArray("33 FF FF FF FF 20 4E 50");
    QTest::newRow("slope infinite is 0 %") << track(-infinity, 0.004) << QByteArray("33 FF FF FF FF 20 4E 50");
    // 255 steps of 0.00005 make 0.01275, the largest coefficient one byte can carry.
    QTest::newRow("rolling resistance at the field's top") << track(0, 0.01275) << QByteArray("33 FF FF FF FF 20 4E FF");
    QTest::newRow("rolling resistance 0.025 is the top") << track(0, 0.025) << QByteArray("33 FF FF FF FF 20 4E FF");
    QTest::newRow("negative rolling resistance is 0") << track(0, -0.001) << QByteArray("33 FF FF FF FF 20 4E 00");
    QTest::newRow("rolling resistance not a number") << track(0, notANumber) << QByteArray("33 FF FF FF FF 20 4E 00");
    QTest::newRow("huge rolling resistance is the top") << track(huge, huge) << QByteArray("33 FF FF FF FF 40 9C FF");

    // Rider weight is in 0.01 kg, low byte first: 7500 = 0x1D4C. Bicycle weight is twelve bits in
    // 0.05 kg: 8 kg is 160 = 0x0A0, whose low digit fills the high nibble of byte 4 and whose rest
    // is byte 5. The low nibble of byte 4 stays F.
    QTest::newRow("rider 75 kg, bicycle 8 kg") << user(75, 8) << QByteArray("37 4C 1D FF 0F 0A 46 00");
    // 9.15 kg is 183 = 0x0B7: the 7 goes into byte 4 as 7F, and 0B follows. This row would show
    // swapped nibbles, which 8 kg with its low digit of 0 hardly does.
    QTest::newRow("bicycle weight in both nibbles") << user(82.5, 9.15) << QByteArray("37 3A 20 FF 7F 0B 46 00");
    // The fields end at 65535 steps (655.35 kg) for the rider and 4095 steps (204.75 kg) for the
    // bicycle.
    QTest::newRow("weights above their fields") << user(700, 300) << QByteArray("37 FF FF FF FF FF 46 00");
    QTest::newRow("negative weights are 0") << user(-1, -1) << QByteArray("37 00 00 FF 0F 00 46 00");
    QTest::newRow("weights not numbers") << user(notANumber, infinity) << QByteArray("37 00 00 FF 0F 00 46 00");
    QTest::newRow("huge weights are the top") << user(huge, huge) << QByteArray("37 FF FF FF FF FF 46 00");

    // Byte 5 tells the surface. Byte 6 is FF for asphalt but 0x63 = 99 in the two rows below.
    QTest::newRow("asphalt") << surface(RoadSurface::ASPHALT) << QByteArray("FC 00 00 00 00 00 FF 00");
    QTest::newRow("hard cobblestones") << surface(RoadSurface::COBBLESTONES_HARD) << QByteArray("FC 00 00 00 00 03 63 00");
    QTest::newRow("wooden boards") << surface(RoadSurface::WOODEN_BOARDS) << QByteArray("FC 00 00 00 00 09 63 00");
}

void FeCPagesTest::encodedPages()
{
    QFETCH(PageBuilder, build);
    QFETCH(QByteArray, hex);
    // The expected text has to be upper-case pairs separated by single spaces, as this conversion
    // yields them.
    QCOMPARE(build().toHex(' ').toUpper(), hex);
}

void FeCPagesTest::trainerData_data()
{
    QTest::addColumn<AntBroadcastMessage>("message");
    QTest::addColumn<FeCTrainerData>("data");
    QTest::addColumn<bool>("hasPower");
    QTest::addColumn<bool>("hasCadence");

    // All bits set means no value: 0xfff for the twelve-bit power, 0xff for the cadence.
    QTest::newRow("no power") << page("1907ffffffff0f00") << FeCTrainerData{7, 0xff, 0xfff, false, false, false} << false
                              << false;
    // Byte 5 is the low part of the power and the low nibble of byte 6 the high part: 2c and 21
    // give 0x12c = 300. The high nibble, here 2, holds the status bits and sets the second flag.
    QTest::newRow("300 W, resistance calibration")
        << page("19085aa00f2c2100") << FeCTrainerData{8, 90, 300, false, true, false} << true << true;
    // A cadence of 0 is a real reading, so hasCadence() is true. Status nibble 4 sets the third
    // flag.
    QTest::newRow("300 W, user configuration")
        << page("19090000002c4100") << FeCTrainerData{9, 0, 300, false, false, true} << true << true;
    // 0xffe, or 4094 W, is the highest power that still counts as present, one below the marker
    // for none.
    QTest::newRow("power calibration, top power")
        << page("190aff0000fe1f00") << FeCTrainerData{10, 0xff, 0xffe, true, false, false} << true << false;
    // 7e splits into status 7, which sets all three flags, and power digit e, giving 0xeff.
    QTest::newRow("all status bits, byte 7 not read")
        << page("190b5a0000ff7ef0") << FeCTrainerData{11, 90, 0xeff, true, true, true} << true << true;
}

void FeCPagesTest::trainerData()
{
    QFETCH(AntBroadcastMessage, message);
    QFETCH(FeCTrainerData, data);
    QFETCH(bool, hasPower);
    QFETCH(bool, hasCadence);

    const FeCTrainerData decoded = velorin::ant::decodeTrainerData(message);
    QCOMPARE(decoded, data);
    QCOMPARE(decoded.hasPower(), hasPower);
    QCOMPARE(decoded.hasCadence(), hasCadence);
}

void FeCPagesTest::capabilities_data()
{
    QTest::addColumn<AntBroadcastMessage>("message");
    QTest::addColumn<FeCCapabilities>("capabilities");

    // Bytes 5 and 6 are the resistance, low byte first: d0 07 is 0x07d0 = 2000. Simulation mode is
    // bit 2 of byte 7.
    QTest::newRow("simulation mode, 2000 N") << page("36ffffffffd00707") << FeCCapabilities{2000, true};
    // fb has every bit set except bit 2, so a decoder that looked at any other bit would report
    // simulation mode here.
    QTest::newRow("no simulation mode") << page("36ffffffff2c01fb") << FeCCapabilities{300, false};
}

void FeCPagesTest::capabilities()
{
    QFETCH(AntBroadcastMessage, message);
    QFETCH(FeCCapabilities, capabilities);
    QCOMPARE(velorin::ant::decodeCapabilities(message), capabilities);
}

void FeCPagesTest::generalDataTellsATrainer()
{
    LogCapture log;
    // The equipment type is the low five bits of byte 1: 0x59 & 0x1f is 25. The upper bits must be
    // masked off, or the type would read 89.
    const auto trainerPage = velorin::ant::decodeGeneralFeData(page("1059ff0000000024"));
    QCOMPARE(trainerPage.equipmentType, 25);
    QVERIFY(trainerPage.isTrainer());
    QVERIFY(log.entries().isEmpty());

    const auto treadmill = velorin::ant::decodeGeneralFeData(page("1013ff0000000024"));
    QCOMPARE(treadmill.equipmentType, 19);
    QVERIFY(!treadmill.isTrainer());
    // Decoding and the isTrainer() call together leave exactly one line in the log.
    QCOMPARE(log.count(QtDebugMsg, "velorinox.ant", "This is not a stationary bike trainer! 19"), 1);
}

void FeCPagesTest::manufacturerInformation()
{
    // Byte 3 gives 3, bytes 4 and 5 give 0x0059 = 89, and bytes 6 and 7 give 0xab38, both pairs
    // low byte first.
    const auto information = velorin::ant::decodeManufacturerInformation(page("50ffff03590038ab"));
    QCOMPARE(information, (velorin::ant::ManufacturerInformation{3, 89, 0xab38}));
}

// A core application is enough here. The .moc include below is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(FeCPagesTest)
#include "tst_fecpages.moc"
