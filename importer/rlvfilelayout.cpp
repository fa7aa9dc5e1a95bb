/*
 * Turns the bytes of an RLV or PGMF file into plain records without judging the values in them.
 * readRlvBlocks and readPgmfBlocks run the same loop, readBlocks, with their own file fingerprint,
 * header reader and block handler. The loop reads a block header, and the handler then consumes
 * that block's bytes and stores the records in the caller's content. Everything shares one reader
 * and its position, so calls must follow the order of the file. A failed read is noticed through
 * the reader's ok(), which the loop turns into Damaged.
 */
#include "importer/rlvfilelayout.h"

namespace velorin::importer {

using namespace rlvlayout;

namespace {

template <typename Record, typename Decode>
std::vector<Record> readRecords(BoundedBinaryReader& reader, qint32 count, int recordSize, Decode decode)
{
    // The bytes of the whole block are fetched before memory for the records is reserved, so a
    // count the data cannot hold fails here and yields an empty list.
    const QByteArray bytes = reader.readRecords(count, recordSize);
    std::vector<Record> records;
    if (!reader.ok())
        return records;
    records.reserve(std::size_t(count));
    // Three records of 8 bytes are decoded from offsets 0, 8 and 16.
    for (qsizetype offset = 0; offset < bytes.size(); offset += recordSize)
        records.push_back(decode(RecordView(bytes.constData() + offset, recordSize)));
    return records;
}

// The general blocks hold one record whatever their count says; a later block
// header follows right after it.
template <typename Decode>
auto readSingleRecord(BoundedBinaryReader& reader, int recordSize, Decode decode)
{
    const QByteArray bytes = reader.readBytes(recordSize);
    // The decoder runs on failure too, because it alone knows the record type to return. It must
    // test its flag before touching the view, which is empty here.
    if (!reader.ok())
        return decode(RecordView(nullptr, 0), false);
    return decode(RecordView(bytes.constData(), recordSize), true);
}

template <typename ReadHeader, typename HandleBlock>
BlockFileResult readBlocks(BoundedBinaryReader& reader, int fileFingerprint, ReadHeader readHeader,
                           HandleBlock handleBlock)
{
    const BlockFileHeader fileHeader = readBlockFileHeader(reader);
    if (!reader.ok())
        return BlockFileResult::Damaged;
    // Tested only after ok(), so a file too short for its header counts as damaged, not as one of
    // another kind.
    if (fileHeader.fingerprint != fileFingerprint)
        return BlockFileResult::WrongFingerprint;
    if (fileHeader.blockCount < 0)
        return BlockFileResult::Damaged;
    for (qint32 i = 0; i < fileHeader.blockCount; ++i) {
        const BlockHeader header = readHeader(reader);
        if (!reader.ok())
            return BlockFileResult::Damaged;
        // Tested before the count: once the fingerprint ends the list, the other header fields
        // mean nothing and must not make the file count as damaged.
        if (header.fingerprint < 0 || header.fingerprint > highestBlockFingerprint)
            break;
        if (header.count < 0)
            return BlockFileResult::Damaged;
        // The handler has to leave the reader at the end of the block, since the next header is
        // read from wherever it stops.
        handleBlock(header);
        if (!reader.ok())
            return BlockFileResult::Damaged;
    }
    return BlockFileResult::Read;
}

// The caller reads the fingerprint, as its signedness differs between the formats; the remaining 2
// + 4 + 4 bytes are the same in both.
BlockHeader readBlockHeaderAfterFingerprint(BoundedBinaryReader& reader, int fingerprint)
{
    BlockHeader header;
    header.fingerprint = fingerprint;
    // Two bytes that are not kept, read only to reach the count.
    reader.readInt16();
    header.count = reader.readInt32();
    header.recordSize = reader.readInt32();
    return header;
}

} // namespace

QString fixedUtf16ToString(const char* field, qsizetype fieldLength)
{
    std::u16string units;
    // A 66-byte field gives at most 33 units; an odd last byte would be ignored.
    for (qsizetype offset = 0; offset + 1 < fieldLength; offset += 2) {
        const char16_t unit = qFromLittleEndian<char16_t>(field + offset);
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    if (!units.empty() && units.front() == 0xFEFF) {
        units.erase(units.begin());
    } else if (!units.empty() && units.front() == 0xFFFE) {
        // The mark came out reversed, so the field is stored high byte first. An "A" stored as 00
        // 41 was read as 0x4100 and is swapped to 0x0041. The zero that ends the text is the same
        // in either order, so the loop above stopped at the right place.
        units.erase(units.begin());
        for (char16_t& unit : units)
            unit = char16_t((unit >> 8) | (unit << 8));
    }
    return QString::fromUtf16(units.data(), qsizetype(units.size()));
}

BlockFileHeader readBlockFileHeader(BoundedBinaryReader& reader)
{
    BlockFileHeader header;
    header.fingerprint = reader.readInt16();
    reader.readInt16();
    header.blockCount = reader.readInt32();
    return header;
}

BlockHeader readRlvBlockHeader(BoundedBinaryReader& reader)
{
    const int fingerprint = reader.readInt16();
    return readBlockHeaderAfterFingerprint(reader, fingerprint);
}

// Bytes FF FF give 65535 here and -1 in an RLV header; readBlocks ends the list on either.
BlockHeader readPgmfBlockHeader(BoundedBinaryReader& reader)
{
    const int fingerprint = reader.readUInt16();
    return readBlockHeaderAfterFingerprint(reader, fingerprint);
}

// For blocks with an unknown fingerprint, the only ones whose length is taken from the header's
// recordSize. Failing the reader is what makes readBlocks report Damaged, as the handlers ignore
// the returned value.
bool skipBlock(BoundedBinaryReader& reader, const BlockHeader& header)
{
    if (header.count < 0 || header.recordSize < 0) {
        reader.fail();
        return false;
    }
    // Widened before multiplying: 100000 records of 50000 bytes are 5000000000, more than 32 bits
    // hold.
    return reader.skip(qint64(header.count) * qint64(header.recordSize));
}

RlvGeneralRecord readRlvGeneralBlock(BoundedBinaryReader& reader)
{
    return readSingleRecord(reader, rlvGeneralRecordSize, [](RecordView record, bool complete) {
        RlvGeneralRecord general;
        if (complete) {
            general.videoName = fixedUtf16ToString(record.bytesAt(0), rlvVideoNameFieldSize);
            general.frameRate = record.float32At(522);
        }
        return general;
    });
}

std::vector<RlvFrameDistanceRecord> readRlvFrameDistanceMapping(BoundedBinaryReader& reader, qint32 count)
{
    return readRecords<RlvFrameDistanceRecord>(reader, count, rlvFrameDistanceRecordSize, [](RecordView record) {
        return RlvFrameDistanceRecord{record.uint32At(0), record.float32At(4)};
    });
}

std::vector<RlvInfoBox> readRlvInfoBoxes(BoundedBinaryReader& reader, qint32 count)
{
    // Only the first four of a record's eight bytes are kept.
    return readRecords<RlvInfoBox>(reader, count, rlvInfoBoxRecordSize,
                                   [](RecordView record) { return RlvInfoBox{record.int32At(0)}; });
}

std::vector<RlvCourseSegmentRecord> readRlvCourseSegments(BoundedBinaryReader& reader, qint32 count)
{
    return readRecords<RlvCourseSegmentRecord>(reader, count, rlvCourseSegmentRecordSize, [](RecordView record) {
        return RlvCourseSegmentRecord{record.float32At(0), record.float32At(4),
                                      fixedUtf16ToString(record.bytesAt(8), rlvSegmentNameFieldSize)};
    });
}

PgmfGeneralRecord readPgmfGeneralBlock(BoundedBinaryReader& reader)
{
    return readSingleRecord(reader, pgmfGeneralRecordSize, [](RecordView record, bool complete) {
        PgmfGeneralRecord general;
        // If the read failed, the kind keeps its default, the slope program.
        if (complete)
            general.programKind = record.int32At(38);
        return general;
    });
}

std::vector<PgmfProgramRecord> readPgmfProgram(BoundedBinaryReader& reader, qint32 count)
{
    return readRecords<PgmfProgramRecord>(reader, count, pgmfProgramRecordSize, [](RecordView record) {
        return PgmfProgramRecord{record.float32At(0), record.float32At(4)};
    });
}

// Content is filled as the blocks come, so after Damaged it may hold the blocks read before the
// failure; after WrongFingerprint it is untouched.
BlockFileResult readRlvBlocks(BoundedBinaryReader& reader, RlvFileContent& content)
{
    return readBlocks(reader, rlvFileFingerprint, readRlvBlockHeader, [&](const BlockHeader& header) {
        switch (header.fingerprint) {
        case rlvGeneralBlock:
            content.general = readRlvGeneralBlock(reader);
            break;
        case rlvFrameDistanceBlock:
            content.frameDistances = readRlvFrameDistanceMapping(reader, header.count);
            break;
        case rlvInfoBoxBlock:
            content.infoBoxes = readRlvInfoBoxes(reader, header.count);
            break;
        case rlvCourseSegmentBlock:
            content.courseSegments = readRlvCourseSegments(reader, header.count);
            break;
        default:
            skipBlock(reader, header);
        }
    });
}

// The kind and the program are stored independently, so their blocks may come in either order; the
// caller weighs the kind once all are read.
BlockFileResult readPgmfBlocks(BoundedBinaryReader& reader, PgmfFileContent& content)
{
    return readBlocks(reader, pgmfFileFingerprint, readPgmfBlockHeader, [&](const BlockHeader& header) {
        switch (header.fingerprint) {
        case pgmfGeneralBlock:
            content.programKind = readPgmfGeneralBlock(reader).programKind;
            break;
        case pgmfProgramBlock:
            content.program = readPgmfProgram(reader, header.count);
            break;
        default:
            skipBlock(reader, header);
        }
    });
}

} // namespace velorin::importer
