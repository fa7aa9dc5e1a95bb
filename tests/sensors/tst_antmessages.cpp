/*
 * Checks the value types that carry ANT traffic: ChannelId, with its comparison, text and byte
 * form, and two message classes that join an id to payload bytes. Ids are built as device number,
 * device type, transmission type, and the device number decides whether an id, and with it a
 * broadcast message, is valid. Everything is built in memory, so no radio takes part and no test
 * depends on another.
 */
#include "sensors/antmessages.h"

#include <QTest>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::ChannelId;
using velorin::ant::ExtendedAcknowledgedMessage;

class AntMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void channelIdEqualityIgnoresNothingOrderingIgnoresTransmissionType_data();
    void channelIdEqualityIgnoresNothingOrderingIgnoresTransmissionType();
    void channelIdValidNeedsDeviceNumber_data();
    void channelIdValidNeedsDeviceNumber();
    void channelIdText_data();
    void channelIdText();
    void channelIdAirBytes();
    void broadcastReadsPageFields_data();
    void broadcastReadsPageFields();
    void broadcastValidityFollowsSender();
    void acknowledgedPageNumber_data();
    void acknowledgedPageNumber();
};

void AntMessagesTest::channelIdEqualityIgnoresNothingOrderingIgnoresTransmissionType_data()
{
    QTest::addColumn<ChannelId>("left");
    QTest::addColumn<ChannelId>("right");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    QTest::newRow("same id") << ChannelId(4660, 120, 1) << ChannelId(4660, 120, 1) << true << false << false;
    // These ids are unequal, yet neither is less than the other. A map ordered by < therefore
    // treats them as one key, while == keeps them apart.
    QTest::newRow("transmission type differs") << ChannelId(4660, 120, 1) << ChannelId(4660, 120, 5) << false << false
                                               << false;
    QTest::newRow("device type decides") << ChannelId(4660, 17, 5) << ChannelId(4660, 120, 1) << false << true << false;
    // The larger number wins although its device type, 11, is below 120: the type only breaks ties
    // between equal numbers.
    QTest::newRow("device number first") << ChannelId(4661, 11, 1) << ChannelId(4660, 120, 1) << false << false << true;
    QTest::newRow("empty against empty") << ChannelId() << ChannelId(0, 0, 0) << true << false << false;
    // 255 against 256. Comparing the low bytes first, 0xff against 0x00, would turn the order
    // round.
    QTest::newRow("high byte of number counts") << ChannelId(0x00ff, 120, 1) << ChannelId(0x0100, 120, 1) << false
                                                << true << false;
}

void AntMessagesTest::channelIdEqualityIgnoresNothingOrderingIgnoresTransmissionType()
{
    QFETCH(ChannelId, left);
    QFETCH(ChannelId, right);
    QFETCH(bool, equal);
    QFETCH(bool, less);
    QFETCH(bool, greater);

    QCOMPARE(left == right, equal);
    QCOMPARE(left != right, !equal);
    QCOMPARE(left < right, less);
    QCOMPARE(left > right, greater);
    // Swapping the operands must mirror the result; an ordering that breaks this would upset
    // sorted containers.
    QCOMPARE(right < left, greater);
}

void AntMessagesTest::channelIdValidNeedsDeviceNumber_data()
{
    QTest::addColumn<ChannelId>("id");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << ChannelId() << false;
    QTest::newRow("type without number") << ChannelId(0, 17, 5) << false;
    // A number is enough: device type 0 and transmission type 0 do not make an id invalid.
    QTest::newRow("number alone") << ChannelId(1, 0, 0) << true;
    QTest::newRow("largest number") << ChannelId(65535, 120, 1) << true;
}

void AntMessagesTest::channelIdValidNeedsDeviceNumber()
{
    QFETCH(ChannelId, id);
    QFETCH(bool, valid);
    QCOMPARE(id.isValid(), valid);
}

void AntMessagesTest::channelIdText_data()
{
    // The transmission type does not appear in the text, so ids differing only in that field print
    // alike.
    QTest::addColumn<ChannelId>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("heart rate") << ChannelId(4660, 120, 1) << "ChanneldId{ deviceNumber: 4660, deviceType: HeartRate }";
    QTest::newRow("trainer") << ChannelId(65535, 17, 5)
                             << "ChanneldId{ deviceNumber: 65535, deviceType: ANT+ Smart Trainer }";
    // A type without a known name leaves the name empty, hence the two spaces before the brace.
    QTest::newRow("unknown type") << ChannelId(7, 99, 0) << "ChanneldId{ deviceNumber: 7, deviceType:  }";
    QTest::newRow("wildcard") << ChannelId() << "ChanneldId{ deviceNumber: 0, deviceType:  }";
}

void AntMessagesTest::channelIdText()
{
    QFETCH(ChannelId, id);
    QFETCH(QString, text);
    QCOMPARE(id.toString(), text);
}

void AntMessagesTest::channelIdAirBytes()
{
    const ChannelId id(0x1234, 17, 5);
    // The number goes out low byte first, 0x1234 as 34 12, followed by the type 17 = 0x11 and the
    // transmission type 05.
    QCOMPARE(id.toBytes(), QByteArray::fromHex("34121105"));
    // Four bytes are read and the fifth, 80, is ignored: 0x1234 = 4660 and 0x78 = 120.
    QCOMPARE(ChannelId::fromBytes(QByteArray::fromHex("3412780180")), ChannelId(4660, 120, 1));
    // Too few bytes give an empty id, not one half filled with the number 65535.
    QCOMPARE(ChannelId::fromBytes(QByteArray::fromHex("ffff")), ChannelId());
    // Bytes of 0xff would turn negative if they were widened through a signed char, so the largest
    // values must come back unchanged.
    QCOMPARE(ChannelId::fromBytes(ChannelId(65535, 255, 255).toBytes()), ChannelId(65535, 255, 255));
}

void AntMessagesTest::broadcastReadsPageFields_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("ushort");

    // ushortAt joins the byte at the index with the one after it, low byte first: 10 01 reads as
    // 0x0110.
    QTest::newRow("page number") << 0 << 0x10 << 0x0110;
    QTest::newRow("low byte first") << 1 << 0x01 << 0x0201;
    QTest::newRow("last field") << 6 << 0x06 << 0xff06;
    // Byte 7 exists, but a two-byte field there would need byte 8, so ushortAt gives 0 while
    // byteAt still gives 0xff.
    QTest::newRow("last byte has no field") << 7 << 0xff << 0;
    QTest::newRow("beyond the page") << 8 << 0 << 0;
    // An index outside the page reads as 0 in both methods, so a caller cannot tell it from a real
    // zero.
    QTest::newRow("negative") << -1 << 0 << 0;
}

void AntMessagesTest::broadcastReadsPageFields()
{
    QFETCH(int, index);
    QFETCH(int, byte);
    QFETCH(int, ushort);

    const AntBroadcastMessage message(ChannelId(4660, 120, 1), {0x10, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xff});
    QCOMPARE(message.pageNumber(), 16);
    QCOMPARE(int(message.byteAt(index)), byte);
    QCOMPARE(int(message.ushortAt(index)), ushort);
    QCOMPARE(message.payloadBytes(), QByteArray::fromHex("10010203040506ff"));
}

void AntMessagesTest::broadcastValidityFollowsSender()
{
    // An empty page does not matter for validity, while the next line shows that a filled page
    // cannot make up for device number 0.
    QVERIFY(AntBroadcastMessage(ChannelId(1, 0, 0), {}).isValid());
    QVERIFY(!AntBroadcastMessage(ChannelId(0, 120, 1), {0x10}).isValid());
    QVERIFY(!AntBroadcastMessage().isValid());
    QCOMPARE(AntBroadcastMessage().pageNumber(), 0);
}

void AntMessagesTest::acknowledgedPageNumber_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pageNumber");

    QTest::newRow("no bytes") << QByteArray() << 0;
    QTest::newRow("target power") << QByteArray::fromHex("31ffffffffff2003") << 0x31;
    // The page number keeps all eight bits as an unsigned value: 0xf0 is 240, not -16 and not
    // 0x70.
    QTest::newRow("page above 127") << QByteArray::fromHex("f0") << 0xf0;
}

void AntMessagesTest::acknowledgedPageNumber()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pageNumber);

    // The bytes are kept at the length given; the rows pass none, eight and one.
    const ExtendedAcknowledgedMessage message(ChannelId(4660, 17, 5), bytes);
    QCOMPARE(int(message.pageNumber()), pageNumber);
    QCOMPARE(message.bytes(), bytes);
    QCOMPARE(message.channelId(), ChannelId(4660, 17, 5));
}

QTEST_GUILESS_MAIN(AntMessagesTest)
#include "tst_antmessages.moc"
