/*
 * Writes named byte arrays as a deflated zip archive, front to back without seeking, to a file it
 * opens or a device it is given. Each added file goes out at once as local header and data and is
 * noted in a list; closing turns that list into the central directory and the end record, without
 * which the archive cannot be read. m_offset counts the bytes written and supplies the positions
 * the directory records. The first error stays in m_status and turns later writes into no-ops. The
 * conversions to and from MS-DOS times are here too.
 */
#include "core/zipwriter.h"

#include "core/clock.h"
#include "core/compression.h"
#include "core/zipformat.h"

#include <QtEndian>

namespace velorin::util {

namespace zip {

// 2024-03-15 13:45:31 becomes time 13<<11 | 45<<5 | 15 = 28079 and date 44<<9 | 3<<5 | 15 = 22639;
// the halved seconds read back as 30.
DosDateTime toDosDateTime(const QDateTime& localDateTime)
{
    const QDate date = localDateTime.date();
    const QTime time = localDateTime.time();
    // An invalid date-time gets the 1980 date as well.
    if (!localDateTime.isValid() || date.year() < 1980)
        return {0, quint16((0 << 9) | (1 << 5) | 1)};
    // The year has seven bits, so later years are held at 2107 instead of spilling out of the
    // field.
    const int year = qMin(date.year(), 1980 + 127);
    return {quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2)),
            quint16(((year - 1980) << 9) | (date.month() << 5) | date.day())};
}

// Fields that are both zero mean month 0 and day 0, so a default DosDateTime comes back invalid.
QDateTime fromDosDateTime(DosDateTime dos)
{
    const QDate date(1980 + (dos.date >> 9), (dos.date >> 5) & 0x0F, dos.date & 0x1F);
    const QTime time(dos.time >> 11, (dos.time >> 5) & 0x3F, (dos.time & 0x1F) * 2);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::LocalTime);
}

} // namespace zip

namespace {

using zip::put16;
using zip::put32;

// Decides whether an entry needs the UTF-8 flag; ASCII names have the same bytes either way.
bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

// m_device is set here only on success; otherwise the error status stops addFile() and write()
// before they use it.
ZipWriter::ZipWriter(const QString& filePath)
    : m_file(filePath)
{
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_device = &m_file;
        return;
    }
    m_status = m_file.error() == QFileDevice::PermissionsError ? Status::FilePermissionsError
                                                                 : Status::FileOpenError;
}

// The device must already be open for writing and must outlive the writer's close(), which writes
// to it but does not close it.
ZipWriter::ZipWriter(QIODevice* device)
    : m_device(device)
{
    if (!m_device || !m_device->isWritable())
        m_status = Status::FileOpenError;
}

ZipWriter::~ZipWriter()
{
    // Errors met here can no longer be asked for; a caller who needs the outcome closes first and
    // then looks at the status.
    close();
}

bool ZipWriter::write(const QByteArray& bytes)
{
    if (m_status != Status::NoError)
        return false;
    // Keeps positions and sizes within 32 bits, so the narrowing casts in close() lose nothing.
    if (m_offset + quint64(bytes.size()) > zip::maximumOffset) {
        m_status = Status::FileError;
        return false;
    }
    if (m_device->write(bytes) != bytes.size()) {
        m_status = Status::FileWriteError;
        return false;
    }
    m_offset += quint64(bytes.size());
    return true;
}

void ZipWriter::addFile(const QString& name, const QByteArray& data, const QDateTime& modified)
{
    if (m_status != Status::NoError)
        return;
    // An entry added after closing would land behind the end record, so it counts as an error.
    if (m_closed || m_entries.size() >= zip::maximumEntries) {
        m_status = Status::FileError;
        return;
    }
    const QDateTime when = modified.isValid() ? modified : time::toDateTime(time::now());
    const zip::DosDateTime dos = zip::toDosDateTime(when.toLocalTime());
    const QByteArray compressed = deflateRaw(data);

    Entry entry;
    entry.name = name.toUtf8();
    entry.flags = isAscii(name) ? 0 : zip::flagUtf8Name;
    entry.dosTime = dos.time;
    entry.dosDate = dos.date;
    entry.crc = crc32(data);
    entry.compressedSize = quint64(compressed.size());
    entry.size = quint64(data.size());
    // Taken before the header is written, so it points at the local header, where a reader expects
    // it.
    entry.offset = m_offset;
    // The name is measured in UTF-8 bytes, not characters, as its length field is 16 bits wide.
    if (entry.size > zip::maximumOffset || entry.name.size() > 0xFFFF) {
        m_status = Status::FileError;
        return;
    }

    // CRC and both sizes are known by now, so the header is final and no data descriptor is
    // needed.
    QByteArray header;
    put32(header, zip::localHeaderSignature);
    put16(header, zip::versionNeeded);
    put16(header, entry.flags);
    put16(header, zip::methodDeflated);
    put16(header, entry.dosTime);
    put16(header, entry.dosDate);
    put32(header, entry.crc);
    put32(header, quint32(entry.compressedSize));
    put32(header, quint32(entry.size));
    put16(header, quint16(entry.name.size()));
    put16(header, 0);
    header += entry.name;
    // Noted only once both parts are out, so the directory never lists a half-written entry.
    if (write(header) && write(compressed))
        m_entries.append(entry);
}

void ZipWriter::close()
{
    if (m_closed)
        return;
    // Set before any writing, so a second call, such as the destructor's, does nothing even after
    // a failure.
    m_closed = true;
    if (m_status == Status::NoError) {
        const quint64 directoryOffset = m_offset;
        QByteArray directory;
        for (const Entry& entry : std::as_const(m_entries)) {
            put32(directory, zip::centralHeaderSignature);
            // Made by Unix, so the permission bits below mean what they say.
            put16(directory, quint16((3 << 8) | zip::versionNeeded));
            put16(directory, zip::versionNeeded);
            put16(directory, entry.flags);
            put16(directory, zip::methodDeflated);
            put16(directory, entry.dosTime);
            put16(directory, entry.dosDate);
            put32(directory, entry.crc);
            put32(directory, quint32(entry.compressedSize));
            put32(directory, quint32(entry.size));
            put16(directory, quint16(entry.name.size()));
            put16(directory, 0);   // extra field
            put16(directory, 0);   // comment
            put16(directory, 0);   // disk
            put16(directory, 0);   // internal attributes
            // Octal 0100644 is a regular file with rw-r--r--; Unix modes occupy the upper 16 bits.
            put32(directory, quint32(0100644) << 16);
            put32(directory, quint32(entry.offset));
            directory += entry.name;
        }
        QByteArray end;
        put32(end, zip::endOfCentralDirectorySignature);
        put16(end, 0);
        put16(end, 0);
        // Entries on this disk and in total, equal because there is one disk.
        put16(end, quint16(m_entries.size()));
        put16(end, quint16(m_entries.size()));
        put32(end, quint32(directory.size()));
        put32(end, quint32(directoryOffset));
        put16(end, 0);
        if (write(directory))
            write(end);
    }
    if (m_file.isOpen()) {
        // Buffered bytes may fail only now, on a full disk for instance; an earlier error is kept.
        if (!m_file.flush() && m_status == Status::NoError)
            m_status = Status::FileWriteError;
        m_file.close();
        if (m_file.error() != QFileDevice::NoError && m_status == Status::NoError)
            m_status = Status::FileWriteError;
    }
}

} // namespace velorin::util
