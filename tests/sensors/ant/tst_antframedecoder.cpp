/*
 * Tests the two stages that turn bytes from the stick into reports: SerialFrameDecoder cuts a byte
 * stream into frames, and stickReportOf() maps one frame to a kind, channel, code and buffer, or
 * to nothing if the frame is too short. The decoder is fed with append() and then drained with
 * next() until it returns no frame. Its results and its count of discarded bytes must not depend
 * on how the stream was split into reads.
 */
#include "sensors/ant/antframedecoder.h"
#include "sensors/ant/antprotocol.h"
#include "sensors/ant/antserialmessage.h"
#include "sensors/ant/antstickreport.h"

#include <QTest>

using velorin::ant::protocol::SerialFrame;
using velorin::ant::protocol::SerialFrameDecoder;
using velorin::ant::protocol::StickReport;
using velorin::ant::protocol::stickReportOf;
using Kind = StickReport::Kind;

// Lets a SerialFrame be a column of a test data table; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(SerialFrame)

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The frames as "id:content" texts, so a table row reads as the messages it expects.
QStringList texts(const QList<SerialFrame>& frames)
{
    QStringList list;
    // The id is written in hex without padding and the content with two digits per byte, so id
    // 0x0a with no content reads "a:".
    for (const SerialFrame& frame : frames)
        list.append(QString::number(frame.messageId, 16) + ':' + QString::fromLatin1(frame.content.view().toByteArray().toHex()));
    return list;
}

// Feeds the bytes in reads of the given size (0: all at once), collecting every frame.
QList<SerialFrame> decode(const QByteArray& bytes, int readSize, SerialFrameDecoder& decoder)
{
    // The decoder belongs to the caller, who can ask it afterwards for its discarded bytes and for
    // any frame left over.
    QList<SerialFrame> frames;
    // The lower bound of 1 keeps the step above zero even for an empty array.
    const qsizetype step = readSize > 0 ? readSize : std::max<qsizetype>(bytes.size(), 1);
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        decoder.append(bytes.mid(at, step));
        // One read can complete several frames or none, so the decoder is drained after each
        // append; with a single if, merged reads would leave frames behind.
        while (const auto frame = decoder.next())
            frames.append(*frame);
    }
    return frames;
}

// A broadcast page from device 0x1234, type 120, transmission type 1.
const char* flaggedBroadcastContent = "00" "0401020304050607" "80" "34127801";

} // namespace

class AntFrameDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesWhateverTheReadsAre_data();
    void decodesWhateverTheReadsAre();
    void roundTripsEveryLength();
    void reportsForTheCallbacks_data();
    void reportsForTheCallbacks();
};

void AntFrameDecoderTest::decodesWhateverTheReadsAre_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // Counts the bytes that end up in no frame. In the row with a sync byte inside a bad message
    // these are a4 03 a4: the first a4 fails its checksum, 03 is skipped, and the second a4 is
    // followed by a4 as its length, which is refused too.
    QTest::addColumn<qint64>("discarded");

    // A message is the sync byte a4, the content length, the id, the content and a checksum, which
    // is the XOR of all bytes before it: a4 ^ 01 ^ 6f ^ 20 = ea.
    const QByteArray reset = hex("a4016f20ea");
    const QByteArray response = hex("a40340004200a5");
    const QByteArray broadcast = velorin::ant::protocol::serialMessage(0x4e, hex(flaggedBroadcastContent));
    const QStringList both{"6f:20", "40:004200"};

    QTest::newRow("two messages") << reset + response << both << qint64(0);
    QTest::newRow("broadcast with sender") << broadcast << QStringList{QStringLiteral("4e:") + flaggedBroadcastContent}
                                           << qint64(0);
    // Three bytes ahead of the first message and one between the two make 4.
    QTest::newRow("garbage before and between") << hex("0001ff") + reset + hex("55") + response << both << qint64(4);
    // The bad message's sync byte is dropped; its other bytes hold no sync byte, so
    // they are skipped too, and the next message is found.
    QTest::newRow("wrong checksum") << hex("a4016f20eb") + response << QStringList{"40:004200"} << qint64(5);
    // A length of ff has to be refused at once. A decoder that waited for 255 bytes of content
    // would never return the good message behind it.
    QTest::newRow("impossible length") << hex("a4ff") + reset << QStringList{"6f:20"} << qint64(2);
    // A sync byte inside a bad message's content starts the search over there.
    QTest::newRow("sync inside a bad message") << hex("a403a4") + reset << QStringList{"6f:20"} << qint64(3);
    QTest::newRow("only garbage") << hex("00112233") << QStringList{} << qint64(4);
    // A length of 0 is valid: the checksum follows the id directly, and a4 ^ 00 ^ 0a = ae.
    QTest::newRow("empty content") << hex("a4000aae") << QStringList{"a:"} << qint64(0);
}

void AntFrameDecoderTest::decodesWhateverTheReadsAre()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(qint64, discarded);
    // Split reads (every size down to one byte) and merged ones give the same messages.
    for (const int readSize : {0, 1, 2, 3, 5, 7, 64}) {
        // A new decoder for each read size, so that the discarded count starts from zero.
        SerialFrameDecoder decoder;
        QCOMPARE(texts(decode(bytes, readSize, decoder)), expected);
        QCOMPARE(decoder.discardedBytes(), discarded);
        QCOMPARE(decoder.next(), std::nullopt);
    }
}

void AntFrameDecoderTest::roundTripsEveryLength()
{
    QList<SerialFrame> sent;
    QByteArray stream;
    for (int length = 0; length <= SerialFrameDecoder::maximumContentSize; ++length) {
        QByteArray content;
        // Makes the content depend on both position and length. For length 3 the bytes are 03 28
        // 4d, and the second is then replaced to give 03 a4 4d.
        for (int i = 0; i < length; ++i)
            content.append(char((i * 37 + length) & 0xff));
        // A sync byte in the content must not confuse the decoder.
        if (length > 2)
            content[1] = char(0xa4);
        // The id differs for each length, so a lost or swapped frame shows up in the comparison.
        sent.append({std::uint8_t(0x40 + length), content});
        stream += velorin::ant::protocol::serialMessage(std::uint8_t(0x40 + length), content);
    }
    SerialFrameDecoder decoder;
    // With four bytes around the content, the shortest messages take 4 and 5 bytes and share a
    // read of 13, while those with more than 9 bytes of content span several reads.
    QCOMPARE(decode(stream, 13, decoder), sent);
    QCOMPARE(decoder.discardedBytes(), 0);
}

void AntFrameDecoderTest::reportsForTheCallbacks_data()
{
    QTest::addColumn<SerialFrame>("frame");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("buffer");
    // Marks rows where no report is expected; their remaining columns are fillers that the test
    // does not compare.
    constexpr int none = -1;

    QTest::newRow("channel response") << SerialFrame{0x40, hex("024200")} << int(Kind::Response) << 2 << 0x40
                                      << hex("024200");
    // The second content byte decides: 01 makes it an event whose code is the third byte, here 5.
    // With 42, as in the row above, it is a response and the code is the message id 0x40.
    QTest::newRow("channel event") << SerialFrame{0x40, hex("030105")} << int(Kind::ChannelEvent) << 3 << 5
                                   << hex("030105");
    // The byte after the eight page bytes tells whether a sender follows. With 80 the code becomes
    // 0xa3; with 00, as in the next row, it stays 0x4e although the same four bytes are present.
    QTest::newRow("broadcast with sender") << SerialFrame{0x4e, hex(flaggedBroadcastContent)}
                                           << int(Kind::ChannelEvent) << 0 << 0xa3 << hex(flaggedBroadcastContent);
    QTest::newRow("broadcast, sender not flagged") << SerialFrame{0x4e, hex("00" "0401020304050607" "00" "34127801")}
                                                   << int(Kind::ChannelEvent) << 0 << 0x4e
                                                   << hex("00" "0401020304050607" "00" "34127801");
    QTest::newRow("broadcast without sender") << SerialFrame{0x4e, hex("010401020304050607")}
                                              << int(Kind::ChannelEvent) << 1 << 0x4e << hex("010401020304050607");
    // Here the sender precedes the page, and the report moves it behind the page and inserts the
    // flag 80, so 13 bytes of content become a buffer of 14 in the same layout as a flagged
    // broadcast.
    QTest::newRow("sender in front of the page") << SerialFrame{0x5d, hex("00" "34127801" "0401020304050607")}
                                                 << int(Kind::ChannelEvent) << 0 << 0xa3
                                                 << hex(flaggedBroadcastContent);
    // The channel is 0 and not 0x20: this message's first byte is not a channel number, whereas in
    // the "other message" row the leading 05 is.
    QTest::newRow("start-up") << SerialFrame{0x6f, hex("20")} << int(Kind::Response) << 0 << 0x6f << hex("20");
    QTest::newRow("capabilities") << SerialFrame{0x54, hex("080300ba3600")} << int(Kind::Capabilities) << 0 << 0x54
                                  << hex("080300ba3600");
    QTest::newRow("other message") << SerialFrame{0x52, hex("0503")} << int(Kind::Response) << 5 << 0x52 << hex("0503");
    QTest::newRow("short channel response") << SerialFrame{0x40, hex("0242")} << none << 0 << 0 << QByteArray();
    QTest::newRow("short broadcast") << SerialFrame{0x4e, hex("0004010203")} << none << 0 << 0 << QByteArray();
    QTest::newRow("short older extended data") << SerialFrame{0x5d, hex("0034127801")} << none << 0 << 0
                                               << QByteArray();
}

void AntFrameDecoderTest::reportsForTheCallbacks()
{
    QFETCH(SerialFrame, frame);
    QFETCH(int, kind);
    QFETCH(int, channel);
    QFETCH(int, code);
    QFETCH(QByteArray, buffer);
    const std::optional<StickReport> report = stickReportOf(frame);
    if (kind < 0) {
        QCOMPARE(report, std::nullopt);
        return;
    }
    // Has to come before the comparisons, which dereference the optional.
    QVERIFY(report);
    // The casts are needed because QCOMPARE wants both sides of one type, and the table holds
    // these values as int.
    QCOMPARE(int(report->kind), kind);
    QCOMPARE(int(report->channelNumber), channel);
    QCOMPARE(int(report->code), code);
    QCOMPARE(report->buffer.view().toByteArray(), buffer);
}

QTEST_GUILESS_MAIN(AntFrameDecoderTest)
#include "tst_antframedecoder.moc"
