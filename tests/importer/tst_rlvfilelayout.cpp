/*
 * Builds small RLV and PGMF files in memory and checks what the block readers make of them. Bytes
 * from BlockFileWriter go through readRlv or readPgmf, which open them as a buffer, put a bounded
 * reader over it and return a BlockFileResult, with the records left in a content struct that the
 * test owns. Intact files are checked by their records, damaged ones by the result alone. The
 * fixed UTF-16 decoding is called directly, with no file around it.
 */
#include "importer/rlvfilelayout.h"

#include "blockfilewriter.h"

#include <QBuffer>
#include <QTest>

using namespace velorin::importer;

namespace {

// The caller picks the file kind by picking the helper; nothing here detects it from the bytes.
// That is how a PGMF file can be handed to the RLV reader to get WrongFingerprint.
BlockFileResult readRlv(const QByteArray& bytes, RlvFileContent& content)
{
    QBuffer buffer;
    // The data must be set before open(), because QBuffer does not accept new contents while it is
    // open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BoundedBinaryReader reader(buffer);
    return readRlvBlocks(reader, content);
}

BlockFileResult readPgmf(const QByteArray& bytes, PgmfFileContent& content)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BoundedBinaryReader reader(buffer);
    return readPgmfBlocks(reader, content);
}

// Takes raw 16-bit units instead of a QString, so a row can place zeros and byte order marks
// exactly where it needs them.
QByteArray units(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    for (quint16 value : values)
        BlockFileWriter::appendUInt16(bytes, value);
    return bytes;
}

} // namespace

// Qt Test runs the private slots in the order declared here and pairs each test with the slot of
// the same name ending in _data. A renamed test therefore needs its data slot renamed too.
class RlvFileLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void decodesFixedUtf16Fields_data();
    void decodesFixedUtf16Fields();
    void readsEveryRlvRecordKind();
    void laterBlocksReplaceEarlierOnes();
    void generalBlockReadsOneRecordWhateverItsCount();
    void blockFingerprintOutOfRangeEndsTheList_data();
    void blockFingerprintOutOfRangeEndsTheList();
    void readsPgmfProgramAndKind();
    void damagedFilesAreRecognised_data();
    void damagedFilesAreRecognised();
};

void RlvFileLayoutTest::decodesFixedUtf16Fields_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    // The x after the zero unit must not appear: whatever follows the first zero is left over
    // space in the field.
    QTest::newRow("ends at the zero unit") << units({'R', 'o', 0, 'x'}) << "Ro";
    QTest::newRow("starts with a zero unit") << units({0, 'a', 'b'}) << "";
    QTest::newRow("full field without a zero") << units({'a', 'b', 'c'}) << "abc";
    // The + binds tighter than <<, so the single byte joins the field. Five bytes give two whole
    // units and one byte that forms none.
    QTest::newRow("odd trailing byte ignored") << units({'a', 'b'}) + QByteArray(1, 'c') << "ab";
    QTest::newRow("little-endian mark dropped") << units({0xFEFF, 'h', 'i'}) << "hi";
    // A first unit of 0xFFFE says the bytes of each unit are the other way round: 0x6800 becomes
    // 0x0068, an h, and 0x6900 becomes 0x0069, an i.
    QTest::newRow("big-endian mark swaps the units") << units({0xFFFE, 0x6800, 0x6900}) << "hi";
    QTest::newRow("non-latin text") << units({0x00DF, 0x6B65}) << QString::fromUtf16(u"\u00DF\u6B65");

    // 261 units of two bytes take up all 522 bytes, so there is no zero to stop at and the field
    // size alone must end the text.
    QByteArray full = BlockFileWriter::utf16Field(QString(261, QLatin1Char('z')), 522);
    QTest::newRow("261 units fill the name field") << full << QString(261, QLatin1Char('z'));
}

void RlvFileLayoutTest::decodesFixedUtf16Fields()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QCOMPARE(fixedUtf16ToString(field.constData(), field.size()), text);
}

void RlvFileLayoutTest::readsEveryRlvRecordKind()
{
    // The block 2999 is of no known kind. Its 3 records of 5 bytes must be skipped as exactly 15
    // bytes, or the frame block behind it would be read from the wrong place.
    const QByteArray file = BlockFileWriter::rlv()
                                .rlvGeneral(QStringLiteral("C:\\Videos\\Road.avi"), 29.97f)
                                .block(2999, 3, 5, QByteArray(15, 'x'))
                                .rlvFrames({{0, 0.5f}, {100, 1.0f}})
                                .rlvInfoBoxes({12, 340})
                                .rlvSegments({{10.0f, 250.5f, QStringLiteral("Climb")}})
                                .bytes();
    RlvFileContent content;
    QCOMPARE(readRlv(file, content), BlockFileResult::Read);
    // A failed QVERIFY leaves the test, so general is not dereferenced below unless it was set.
    QVERIFY(content.general);
    QCOMPARE(content.general->videoName, QStringLiteral("C:\\Videos\\Road.avi"));
    QCOMPARE(content.general->frameRate, 29.97f);
    QCOMPARE(content.frameDistances.size(), 2u);
    QCOMPARE(content.frameDistances[1].frame, 100u);
    QCOMPARE(content.frameDistances[1].metresPerFrame, 1.0f);
    QCOMPARE(content.infoBoxes.size(), 2u);
    QCOMPARE(content.infoBoxes[1].frame, 340);
    QCOMPARE(content.courseSegments.size(), 1u);
    QCOMPARE(content.courseSegments[0].startDistance, 10.0f);
    QCOMPARE(content.courseSegments[0].endDistance, 250.5f);
    QCOMPARE(content.courseSegments[0].name, QStringLiteral("Climb"));
}

void RlvFileLayoutTest::laterBlocksReplaceEarlierOnes()
{
    // The second frame list is shorter than the first on purpose: a reader that appended would end
    // with four records, and one that overwrote in place with three.
    const QByteArray file = BlockFileWriter::rlv()
                                .rlvGeneral(QStringLiteral("first.avi"), 25.0f)
                                .rlvFrames({{0, 1.0f}, {5, 2.0f}, {9, 3.0f}})
                                .rlvGeneral(QStringLiteral("second.avi"), 30.0f)
                                .rlvFrames({{7, 4.0f}})
                                .bytes();
    RlvFileContent content;
    QCOMPARE(readRlv(file, content), BlockFileResult::Read);
    QCOMPARE(content.general->videoName, QStringLiteral("second.avi"));
    QCOMPARE(content.frameDistances.size(), 1u);
    QCOMPARE(content.frameDistances[0].frame, 7u);
}

void RlvFileLayoutTest::generalBlockReadsOneRecordWhateverItsCount()
{
    // With a count of 2 the bytes after the first record are the next block header.
    QByteArray frames;
    BlockFileWriter::appendUInt32(frames, 42);
    BlockFileWriter::appendFloat(frames, 0.75f);
    // The general block declares two records but holds one. Reading a second would swallow the
    // header of the 2020 block, and frame 42 would not be found.
    const QByteArray file = BlockFileWriter::rlv()
                                .rlvGeneral(QStringLiteral("road.avi"), 25.0f, 2)
                                .block(2020, 1, 8, frames)
                                .bytes();
    RlvFileContent content;
    QCOMPARE(readRlv(file, content), BlockFileResult::Read);
    QCOMPARE(content.frameDistances.size(), 1u);
    QCOMPARE(content.frameDistances[0].frame, 42u);
}

void RlvFileLayoutTest::blockFingerprintOutOfRangeEndsTheList_data()
{
    QTest::addColumn<qint16>("fingerprint");
    QTest::newRow("above 10000") << qint16(20000);
    QTest::newRow("negative") << qint16(-5);
}

void RlvFileLayoutTest::blockFingerprintOutOfRangeEndsTheList()
{
    QFETCH(qint16, fingerprint);
    // The block in the middle is well formed apart from its fingerprint, so only the range check
    // can stop the reader there. The two frame records after it must stay unread.
    const QByteArray file = BlockFileWriter::rlv()
                                .rlvFrames({{0, 1.0f}})
                                .block(fingerprint, 1, 8, QByteArray(8, '\0'))
                                .rlvFrames({{0, 1.0f}, {1, 1.0f}})
                                .bytes();
    RlvFileContent content;
    // Ending the list early is still a successful read, not damage; what came before it is kept.
    QCOMPARE(readRlv(file, content), BlockFileResult::Read);
    QCOMPARE(content.frameDistances.size(), 1u);
}

void RlvFileLayoutTest::readsPgmfProgramAndKind()
{
    PgmfFileContent withoutGeneral;
    QCOMPARE(readPgmf(BlockFileWriter::pgmf().pgmfProgram({{100.0f, 5.0f}}).bytes(), withoutGeneral),
             BlockFileResult::Read);
    // A file without a general block counts as kind 1.
    QCOMPARE(withoutGeneral.programKind, 1);
    QCOMPARE(withoutGeneral.program.size(), 1u);
    QCOMPARE(withoutGeneral.program[0].length, 100.0f);
    QCOMPARE(withoutGeneral.program[0].slope, 5.0f);

    // PGMF block fingerprints are unsigned: 40000 is above 10000 and ends the list.
    PgmfFileContent content;
    QCOMPARE(readPgmf(BlockFileWriter::pgmf()
                          .pgmfGeneral(2)
                          .pgmfProgram({{10.0f, 1.0f}, {20.0f, -1.0f}})
                          .block(qint16(quint16(40000)), 0, 0, {})
                          .pgmfProgram({})
                          .bytes(),
                      content),
             BlockFileResult::Read);
    QCOMPARE(content.programKind, 2);
    // The 16 bits of 40000 would be -25536 if taken as signed. The empty program behind that block
    // is not reached, so the two records stay.
    QCOMPARE(content.program.size(), 2u);
}

void RlvFileLayoutTest::damagedFilesAreRecognised_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<BlockFileResult>("result");
    QTest::addColumn<bool>("asPgmf");

    // The file is 36 bytes long: 8 for the file header, 12 for the block header and two frame
    // records of 8. The cuts below are measured against this.
    const QByteArray good = BlockFileWriter::rlv().rlvFrames({{0, 1.0f}, {10, 2.0f}}).bytes();
    QTest::newRow("intact") << good << BlockFileResult::Read << false;
    QTest::newRow("PGMF fingerprint") << BlockFileWriter::pgmf().rlvFrames({{0, 1.0f}}).bytes()
                                      << BlockFileResult::WrongFingerprint << false;
    QTest::newRow("empty") << QByteArray() << BlockFileResult::Damaged << false;
    QTest::newRow("half a file header") << good.left(5) << BlockFileResult::Damaged << false;
    // Only 7 of the 12 bytes of the block header are left.
    QTest::newRow("half a block header") << good.left(8 + 7) << BlockFileResult::Damaged << false;
    QTest::newRow("cut inside a record") << good.chopped(3) << BlockFileResult::Damaged << false;
    QTest::newRow("negative block count")
        << BlockFileWriter::rlv().declaredBlockCount(-1).bytes() << BlockFileResult::Damaged << false;
    // One block is there and a million are declared, so the reader runs out of data at the second
    // header.
    QTest::newRow("more blocks declared than present")
        << BlockFileWriter::rlv().rlvFrames({{0, 1.0f}}).declaredBlockCount(1000000).bytes()
        << BlockFileResult::Damaged << false;
    QTest::newRow("negative record count")
        << BlockFileWriter::rlv().block(2020, -1, 8, QByteArray(8, '\0')).bytes() << BlockFileResult::Damaged << false;
    QTest::newRow("huge record count")
        << BlockFileWriter::rlv().block(2020, 0x7fffffff, 8, QByteArray(16, '\0')).bytes()
        << BlockFileResult::Damaged << false;
    // 0x10000000 records of 8 bytes come to 2147483648, one more than a signed 32-bit number can
    // hold.
    QTest::newRow("huge info box count")
        << BlockFileWriter::rlv().block(2030, 0x10000000, 8, QByteArray(16, '\0')).bytes()
        << BlockFileResult::Damaged << false;
    // Three segments need 1788 bytes and only 596 follow, so the first record is whole and the
    // second is absent.
    QTest::newRow("huge segment count")
        << BlockFileWriter::rlv().block(2040, 3, 596, QByteArray(596, '\0')).bytes() << BlockFileResult::Damaged << false;
    QTest::newRow("general record cut short")
        << BlockFileWriter::rlv().block(2010, 1, 534, QByteArray(100, '\0')).bytes() << BlockFileResult::Damaged << false;
    QTest::newRow("skipped block past the end")
        << BlockFileWriter::rlv().block(2500, 1000, 1000, QByteArray(10, '\0')).bytes() << BlockFileResult::Damaged << false;
    // The size works out at -8 bytes; skipping must not move the reader backwards.
    QTest::newRow("skipped block with a negative size")
        << BlockFileWriter::rlv().block(2500, 2, -4, QByteArray()).bytes() << BlockFileResult::Damaged << false;
    // 0x10000 times 0x10001 is 4295032832, of which 32 bits would keep just 65536. No bytes follow
    // the header at all.
    QTest::newRow("skipped block whose size product wraps in 32 bits")
        << BlockFileWriter::rlv().block(2500, 0x10000, 0x10001, QByteArray()).bytes() << BlockFileResult::Damaged << false;
    QTest::newRow("PGMF program count beyond the data")
        << BlockFileWriter::pgmf().block(1020, 100, 12, QByteArray(24, '\0')).bytes() << BlockFileResult::Damaged << true;
}

// Only the result is compared; what content holds after a damaged file is left open.
void RlvFileLayoutTest::damagedFilesAreRecognised()
{
    QFETCH(QByteArray, file);
    QFETCH(BlockFileResult, result);
    QFETCH(bool, asPgmf);
    if (asPgmf) {
        PgmfFileContent content;
        QCOMPARE(readPgmf(file, content), result);
    } else {
        RlvFileContent content;
        QCOMPARE(readRlv(file, content), result);
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(RlvFileLayoutTest)
#include "tst_rlvfilelayout.moc"
