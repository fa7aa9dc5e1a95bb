/*
 * Builds a block-structured binary file in memory for tests to feed to a reader. Chained calls
 * each encode one block, header included, into a list kept in call order, and bytes() puts the
 * file header in front and any loose tail bytes behind. The typed block methods encode their
 * records and hand them to block(), which checks nothing. All numbers pass through one
 * little-endian append, so the output is the same on any host.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <optional>
#include <utility>
#include <vector>

// Writes RLV route files and PGMF slope programs from their block layout, so the
// tests can make exactly the file they need, damaged ones included. Every value is
// written as given: counts and sizes may lie about the records that follow.
class BlockFileWriter {
public:
    static BlockFileWriter rlv() { return BlockFileWriter(2000); }
    static BlockFileWriter pgmf() { return BlockFileWriter(1000); }
    explicit BlockFileWriter(qint16 fileFingerprint) : m_fingerprint(fileFingerprint) {}

    // A raw block: header and record bytes exactly as given.
    BlockFileWriter& block(qint16 fingerprint, qint32 count, qint32 recordSize, const QByteArray& records)
    {
        // The block header takes 12 bytes: 2 for the fingerprint, 2 zero, 4 for the count and 4
        // for the record size.
        QByteArray bytes;
        appendInt16(bytes, fingerprint);
        appendInt16(bytes, 0);
        appendInt32(bytes, count);
        appendInt32(bytes, recordSize);
        bytes += records;
        m_blocks.push_back(bytes);
        return *this;
    }

    // Trailing bytes after the blocks, e.g. half a block header.
    BlockFileWriter& raw(const QByteArray& bytes)
    {
        // Kept apart from the blocks, so these bytes land at the end of the file even when block()
        // is called later, and they don't add to the block count.
        m_tail += bytes;
        return *this;
    }

    BlockFileWriter& declaredBlockCount(qint32 count)
    {
        m_declaredBlockCount = count;
        return *this;
    }

    // A count other than 1 changes only the header: with 3 the block claims 1602 bytes of records
    // but still holds a single one of 534.
    BlockFileWriter& rlvGeneral(const QString& videoName, float frameRate, qint32 count = 1)
    {
        return block(2010, count, 534, rlvGeneralRecord(videoName, frameRate));
    }

    BlockFileWriter& rlvFrames(const std::vector<std::pair<quint32, float>>& frames)
    {
        QByteArray records;
        for (const auto& [frame, metresPerFrame] : frames) {
            appendUInt32(records, frame);
            appendFloat(records, metresPerFrame);
        }
        return block(2020, qint32(frames.size()), 8, records);
    }

    BlockFileWriter& rlvInfoBoxes(const std::vector<qint32>& frames)
    {
        QByteArray records;
        for (qint32 frame : frames) {
            appendInt32(records, frame);
            appendInt32(records, 0);
        }
        return block(2030, qint32(frames.size()), 8, records);
    }

    struct Segment {
        float start;
        float end;
        QString name;
    };
    BlockFileWriter& rlvSegments(const std::vector<Segment>& segments)
    {
        QByteArray records;
        for (const Segment& segment : segments) {
            appendFloat(records, segment.start);
            appendFloat(records, segment.end);
            // The record size passed below must match these fields: 4 + 4 + 66 + 522 = 596 bytes.
            records += utf16Field(segment.name, 66);
            records += QByteArray(522, '\0');
        }
        return block(2040, qint32(segments.size()), 596, records);
    }

    BlockFileWriter& pgmfGeneral(qint32 programKind)
    {
        // 38 zero bytes put the program kind at offset 38; with its 4 bytes and 28 more zeros the
        // record comes to 70.
        QByteArray record(38, '\0');
        appendInt32(record, programKind);
        record += QByteArray(28, '\0');
        return block(1010, 1, 70, record);
    }

    BlockFileWriter& pgmfProgram(const std::vector<std::pair<float, float>>& lengthsAndSlopes)
    {
        QByteArray records;
        for (const auto& [length, slope] : lengthsAndSlopes) {
            appendFloat(records, length);
            appendFloat(records, slope);
            appendInt32(records, 0);
        }
        return block(1020, qint32(lengthsAndSlopes.size()), 12, records);
    }

    QByteArray bytes() const
    {
        QByteArray bytes;
        appendInt16(bytes, m_fingerprint);
        appendInt16(bytes, 0);
        // Without a declared count the header gives the real number of blocks; a declared 0 is
        // still written as 0.
        appendInt32(bytes, m_declaredBlockCount.value_or(qint32(m_blocks.size())));
        for (const QByteArray& block : m_blocks)
            bytes += block;
        return bytes + m_tail;
    }

    // Public and separate from rlvGeneral() so that a test can alter or shorten the record and
    // pass it to block() itself. The frame rate sits at offset 522, right after the name field.
    static QByteArray rlvGeneralRecord(const QString& videoName, float frameRate)
    {
        QByteArray record = utf16Field(videoName, 522);
        appendFloat(record, frameRate);
        record += QByteArray(8, '\0');
        return record;
    }

    // The text's units, low byte first, padded with zeros or cut to the field.
    static QByteArray utf16Field(const QString& text, int fieldLength)
    {
        QByteArray field;
        for (QChar c : text)
            appendUInt16(field, c.unicode());
        // In a 66-byte field a 3-unit name leaves 60 zero bytes, while a 40-unit name is cut to 33
        // units with no terminating zero.
        field.resize(fieldLength, '\0');
        return field;
    }

    static void appendUInt16(QByteArray& bytes, quint16 value) { append(bytes, value); }
    static void appendInt16(QByteArray& bytes, qint16 value) { append(bytes, value); }
    static void appendInt32(QByteArray& bytes, qint32 value) { append(bytes, value); }
    static void appendUInt32(QByteArray& bytes, quint32 value) { append(bytes, value); }
    static void appendFloat(QByteArray& bytes, float value) { append(bytes, value); }

private:
    // The width written is that of T, so callers use the named wrappers, which fix the type; a
    // plain int literal passed here would always take 4 bytes.
    template <typename T>
    static void append(QByteArray& bytes, T value)
    {
        char buffer[sizeof(T)];
        qToLittleEndian(value, buffer);
        bytes.append(buffer, qsizetype(sizeof(T)));
    }

    qint16 m_fingerprint;
    std::optional<qint32> m_declaredBlockCount;
    std::vector<QByteArray> m_blocks;
    QByteArray m_tail;
};
