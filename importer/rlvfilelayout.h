#pragma once

#include "importer/boundedbinaryreader.h"

#include <QString>
#include <QMetaType>

#include <optional>
#include <vector>

// The block layout of RLV route files and their PGMF slope programs: an 8-byte file
// header, then blocks of a 12-byte header and `count` fixed-size records, all
// little-endian. These are the records as the files hold them; turning them into a
// route is RlvFileParser's business.
namespace velorin::importer {

namespace rlvlayout {
constexpr int rlvFileFingerprint = 2000;
constexpr int pgmfFileFingerprint = 1000;

constexpr int rlvGeneralBlock = 2010;
constexpr int rlvFrameDistanceBlock = 2020;
constexpr int rlvInfoBoxBlock = 2030;
constexpr int rlvCourseSegmentBlock = 2040;
constexpr int pgmfGeneralBlock = 1010;
constexpr int pgmfProgramBlock = 1020;

// Block fingerprints beyond this end the list of blocks.
constexpr int highestBlockFingerprint = 10000;

constexpr int fileHeaderSize = 8;
constexpr int blockHeaderSize = 12;
constexpr int rlvGeneralRecordSize = 534;
constexpr int rlvVideoNameFieldSize = 522;
constexpr int rlvFrameDistanceRecordSize = 8;
constexpr int rlvInfoBoxRecordSize = 8;
constexpr int rlvCourseSegmentRecordSize = 596;
constexpr int rlvSegmentNameFieldSize = 66;
constexpr int pgmfGeneralRecordSize = 70;
constexpr int pgmfProgramRecordSize = 12;

// A PGMF file without a general block holds a slope program.
constexpr qint32 slopeProgramKind = 1;
} // namespace rlvlayout

struct BlockFileHeader {
    int fingerprint = 0;
    qint32 blockCount = 0;
};

struct BlockHeader {
    int fingerprint = 0;
    qint32 count = 0;
    qint32 recordSize = 0;
};

struct RlvGeneralRecord {
    QString videoName;
    float frameRate = 0.0f;
};

struct RlvFrameDistanceRecord {
    quint32 frame = 0;
    float metresPerFrame = 0.0f;
};

struct RlvInfoBox {
    qint32 frame = 0;
};

struct RlvCourseSegmentRecord {
    float startDistance = 0.0f;
    float endDistance = 0.0f;
    QString name;
};

struct PgmfGeneralRecord {
    qint32 programKind = rlvlayout::slopeProgramKind;
};

struct PgmfProgramRecord {
    float length = 0.0f; // metres
    float slope = 0.0f;  // percent
};

// Everything an RLV file holds. When a block kind occurs more than once the last
// one counts.
struct RlvFileContent {
    std::optional<RlvGeneralRecord> general;
    std::vector<RlvFrameDistanceRecord> frameDistances;
    std::vector<RlvInfoBox> infoBoxes;
    std::vector<RlvCourseSegmentRecord> courseSegments;
};

struct PgmfFileContent {
    qint32 programKind = rlvlayout::slopeProgramKind;
    std::vector<PgmfProgramRecord> program;
};

enum class BlockFileResult {
    Read,
    WrongFingerprint,
    // A count or size the data cannot hold, or a file that ends inside a header or
    // a record.
    Damaged,
};

// A text field of 16-bit units, low byte first, ended by a zero unit or the end of
// the field; a leading byte-order mark is honoured and dropped.
QString fixedUtf16ToString(const char* field, qsizetype fieldLength);

BlockFileHeader readBlockFileHeader(BoundedBinaryReader& reader);
// RLV block fingerprints are signed, PGMF ones unsigned; both end at 10000.
BlockHeader readRlvBlockHeader(BoundedBinaryReader& reader);
BlockHeader readPgmfBlockHeader(BoundedBinaryReader& reader);
bool skipBlock(BoundedBinaryReader& reader, const BlockHeader& header);

RlvGeneralRecord readRlvGeneralBlock(BoundedBinaryReader& reader);
// The frame/distance records as stored; accumulateRlvMapping gives them distances.
std::vector<RlvFrameDistanceRecord> readRlvFrameDistanceMapping(BoundedBinaryReader& reader, qint32 count);
std::vector<RlvInfoBox> readRlvInfoBoxes(BoundedBinaryReader& reader, qint32 count);
std::vector<RlvCourseSegmentRecord> readRlvCourseSegments(BoundedBinaryReader& reader, qint32 count);
PgmfGeneralRecord readPgmfGeneralBlock(BoundedBinaryReader& reader);
std::vector<PgmfProgramRecord> readPgmfProgram(BoundedBinaryReader& reader, qint32 count);

// The whole block list of either file, from its current position. Reading stops at a
// block fingerprint outside 0 to 10000 and keeps what was read until then.
BlockFileResult readRlvBlocks(BoundedBinaryReader& reader, RlvFileContent& content);
BlockFileResult readPgmfBlocks(BoundedBinaryReader& reader, PgmfFileContent& content);

} // namespace velorin::importer

Q_DECLARE_METATYPE(velorin::importer::BlockFileResult)
