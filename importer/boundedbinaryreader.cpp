/*
 * Reads integers and byte blocks from a device and remembers the first failure. Each read checks
 * the shared flag before touching the device, and nothing here sets it back, so a group of reads
 * can be checked once at its end.
 */
#include "importer/boundedbinaryreader.h"

#include <QIODevice>

namespace velorin::importer {

BoundedBinaryReader::BoundedBinaryReader(QIODevice& device) : m_device(device) {}

qint64 BoundedBinaryReader::bytesLeft() const
{
    // A sequential device has no usable size or position, so only the bytes that have already
    // arrived count.
    if (m_device.isSequential())
        return m_device.bytesAvailable();
    return qMax<qint64>(0, m_device.size() - m_device.pos());
}

template <typename T>
T BoundedBinaryReader::readValue()
{
    // A short read may have consumed some bytes, but the failed flag stops later reads from going
    // on at the wrong offset.
    char buffer[sizeof(T)];
    if (!m_ok || m_device.read(buffer, qint64(sizeof(T))) != qint64(sizeof(T))) {
        m_ok = false;
        return T{};
    }
    return qFromLittleEndian<T>(buffer);
}

qint16 BoundedBinaryReader::readInt16() { return readValue<qint16>(); }
quint16 BoundedBinaryReader::readUInt16() { return readValue<quint16>(); }
qint32 BoundedBinaryReader::readInt32() { return readValue<qint32>(); }

QByteArray BoundedBinaryReader::readBytes(qint64 size)
{
    // Checking the size first means a forged length fails before a buffer is allocated for it.
    if (!m_ok || size < 0 || size > bytesLeft()) {
        m_ok = false;
        return {};
    }
    QByteArray bytes = m_device.read(size);
    if (bytes.size() != size) {
        m_ok = false;
        return {};
    }
    return bytes;
}

QByteArray BoundedBinaryReader::readRecords(qint64 count, qint64 recordSize)
{
    // Both factors are at most 2^31, so the product cannot overflow 64 bits; the
    // check against the bytes left keeps a forged count from reserving gigabytes.
    if (!m_ok || count < 0 || recordSize < 0 || count > INT32_MAX || recordSize > INT32_MAX) {
        m_ok = false;
        return {};
    }
    return readBytes(count * recordSize);
}

bool BoundedBinaryReader::skip(qint64 size)
{
    if (!m_ok || size < 0 || size > bytesLeft()) {
        m_ok = false;
        return false;
    }
    // A sequential device cannot seek, so its bytes are read and discarded instead.
    if (m_device.isSequential()) {
        if (m_device.skip(size) != size)
            m_ok = false;
    } else if (!m_device.seek(m_device.pos() + size)) {
        m_ok = false;
    }
    return m_ok;
}

} // namespace velorin::importer
