#pragma once

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

class QIODevice;

namespace velorin::importer {

// Reads a little-endian binary file whose counts and sizes come from the file itself.
// Nothing read from the file is trusted: a negative count, a count whose records would
// run past the end of the data, and a read that gets fewer bytes than asked for all
// put the reader into its failed state, from which every further read returns zeros
// and nothing is allocated. A caller checks ok() once after a group of reads.
class BoundedBinaryReader {
public:
    explicit BoundedBinaryReader(QIODevice& device);

    bool ok() const { return m_ok; }
    // Bytes between the current position and the end of the data.
    qint64 bytesLeft() const;

    qint16 readInt16();
    quint16 readUInt16();
    qint32 readInt32();

    // Exactly size bytes, or an empty array and the failed state.
    QByteArray readBytes(qint64 size);
    // count records of recordSize bytes each, checked against the bytes left before
    // anything is allocated.
    QByteArray readRecords(qint64 count, qint64 recordSize);
    bool skip(qint64 size);

    void fail() { m_ok = false; }

private:
    template <typename T>
    T readValue();

    QIODevice& m_device;
    bool m_ok = true;
};

// Fixed-size record bytes already read in full; the offsets are those of the layout,
// so every access lies inside the record.
class RecordView {
public:
    RecordView(const char* data, qsizetype size) : m_data(data), m_size(size) {}

    qint32 int32At(qsizetype offset) const { return value<qint32>(offset); }
    quint32 uint32At(qsizetype offset) const { return value<quint32>(offset); }
    float float32At(qsizetype offset) const { return value<float>(offset); }
    const char* bytesAt(qsizetype offset) const { return m_data + offset; }

private:
    template <typename T>
    T value(qsizetype offset) const
    {
        Q_ASSERT(offset >= 0 && offset + qsizetype(sizeof(T)) <= m_size);
        return qFromLittleEndian<T>(m_data + offset);
    }

    const char* m_data;
    qsizetype m_size;
};

} // namespace velorin::importer
