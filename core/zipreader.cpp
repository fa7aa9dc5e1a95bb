/*
 * Parses a zip archive held in memory and extracts single entries from it. The constructor finds
 * the end record by searching backwards, then walks the central directory once, leaving a list of
 * entries and a status. Extraction takes flags, sizes and CRC from the directory's record and uses
 * the local header only to find where the data starts. It does not consult the status, so entries
 * listed before a damaged record can still be read. Offsets taken from the archive are added up in
 * 64 bits, so sums of its 16- and 32-bit fields cannot wrap.
 */
#include "core/zipreader.h"

#include "core/compression.h"
#include "core/logging.h"
#include "core/zipformat.h"

#include <QtEndian>

namespace velorin::util {

namespace {

// Every read is bounds-checked by the caller first; these only decode.
quint16 get16(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 get32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

bool fits(const QByteArray& bytes, quint64 offset, quint64 length)
{
    // Subtracting instead of adding offset and length keeps a huge length from wrapping round.
    // With 100 bytes, offset 90 and length 10 fit, while length 11 does not.
    return offset <= quint64(bytes.size()) && length <= quint64(bytes.size()) - offset;
}

// Gives read() one exit for all its refusals: the reason is logged with the entry's path and the
// empty result goes straight back to the caller.
std::optional<QByteArray> refuse(const ZipReader::Entry& entry, const QString& reason)
{
    qCWarning(lcUtil, "zip: cannot extract \"%s\": %s", qUtf8Printable(entry.path), qUtf8Printable(reason));
    return std::nullopt;
}

} // namespace

ZipReader::ZipReader(QByteArray archive)
    : m_archive(std::move(archive))
{
    readDirectory();
}

// Each failure sets the status and returns at once; entries appended before that stay in the list.
void ZipReader::readDirectory()
{
    // The end record sits at the very end, before a comment of up to 64 KiB. A comment can
    // hold the signature too, so a record whose comment ends exactly at the end of the
    // archive is preferred to one that merely fits.
    const qsizetype size = m_archive.size();
    qsizetype end = -1;
    // The candidate nearest the end whose comment stops short of it, used when bytes were appended
    // after the archive.
    qsizetype fitting = -1;
    const qsizetype lowest = qMax<qsizetype>(0, size - zip::endOfCentralDirectorySize - zip::maximumCommentSize);
    // Starting a whole record before the end keeps the reads at +0 and +20 in bounds. An archive
    // under 22 bytes gives a negative start, so the loop never runs and it is reported as no zip
    // archive.
    for (qsizetype at = size - zip::endOfCentralDirectorySize; at >= lowest && end < 0; --at) {
        if (get32(m_archive, at) != zip::endOfCentralDirectorySignature)
            continue;
        // In a 1000-byte archive with a 5-byte comment the record lies at 973, and 973 + 22 + 5 =
        // 1000 is an exact match.
        const qsizetype recordEnd = at + zip::endOfCentralDirectorySize + get16(m_archive, at + 20);
        if (recordEnd == size)
            end = at;
        else if (recordEnd < size && fitting < 0)
            fitting = at;
    }
    if (end < 0)
        end = fitting;
    if (end < 0) {
        qCWarning(lcUtil, "zip: not a zip archive (%lld bytes without an end-of-directory record)",
                  qlonglong(size));
        m_status = Status::NotZipArchive;
        return;
    }

    const quint16 disk = get16(m_archive, end + 4);
    const quint16 directoryDisk = get16(m_archive, end + 6);
    const quint16 entryCount = get16(m_archive, end + 10);
    const quint32 directorySize = get32(m_archive, end + 12);
    const quint32 directoryOffset = get32(m_archive, end + 16);
    // The locator stands directly before the end record. The comparison with its size comes first,
    // so nothing is read ahead of the archive's start.
    const bool hasZip64Locator = end >= zip::zip64EndOfCentralDirectoryLocatorSize
        && get32(m_archive, end - zip::zip64EndOfCentralDirectoryLocatorSize)
            == zip::zip64EndOfCentralDirectoryLocatorSignature;
    // A 32-bit field filled with ones means that the real value is in a zip64 record. An entry
    // count of 65535 is not taken as such a mark, since ZipWriter can produce it.
    if (hasZip64Locator || directoryOffset == zip::maximumOffset || directorySize == zip::maximumOffset) {
        qCWarning(lcUtil, "zip: zip64 archives are not supported");
        m_status = Status::UnsupportedArchive;
        return;
    }
    if (disk != 0 || directoryDisk != 0) {
        qCWarning(lcUtil, "zip: archives split over several disks are not supported");
        m_status = Status::UnsupportedArchive;
        return;
    }
    // With the directory ending no later than the end record, a read below directoryEnd is also
    // within the archive, which the loop below relies on.
    if (quint64(directoryOffset) + directorySize > quint64(end)) {
        qCWarning(lcUtil, "zip: the central directory lies outside the archive");
        m_status = Status::CorruptDirectory;
        return;
    }

    const quint64 directoryEnd = quint64(directoryOffset) + directorySize;
    quint64 at = directoryOffset;
    m_entries.reserve(entryCount);
    for (int i = 0; i < entryCount; ++i) {
        // The length test must come first: it guarantees the 46 bytes that the signature and the
        // fixed fields are read from.
        if (at + zip::centralHeaderSize > directoryEnd || get32(m_archive, qsizetype(at)) != zip::centralHeaderSignature) {
            qCWarning(lcUtil, "zip: central directory record %d of %d is damaged", i + 1, int(entryCount));
            m_status = Status::CorruptDirectory;
            return;
        }
        const qsizetype record = qsizetype(at);
        const quint16 nameLength = get16(m_archive, record + 28);
        const quint16 extraLength = get16(m_archive, record + 30);
        const quint16 commentLength = get16(m_archive, record + 32);
        // Name, extra field and comment follow the fixed part, so a record with a 5-byte name and
        // neither of the others is 51 bytes long. Checking the sum before the name is decoded
        // keeps that read inside the directory.
        const quint64 next = at + zip::centralHeaderSize + nameLength + extraLength + commentLength;
        if (next > directoryEnd) {
            qCWarning(lcUtil, "zip: central directory record %d of %d is damaged", i + 1, int(entryCount));
            m_status = Status::CorruptDirectory;
            return;
        }
        Entry entry;
        entry.versionNeeded = get16(m_archive, record + 6);
        entry.flags = get16(m_archive, record + 8);
        entry.method = get16(m_archive, record + 10);
        entry.crc = get32(m_archive, record + 16);
        entry.compressedSize = get32(m_archive, record + 20);
        entry.size = get32(m_archive, record + 24);
        entry.localHeaderOffset = get32(m_archive, record + 42);
        // Without the UTF-8 flag the format means code page 437, but the tools that write
        // archives today put UTF-8 there as well.
        entry.path = QString::fromUtf8(m_archive.constData() + record + zip::centralHeaderSize, nameLength);
        m_entries.append(entry);
        at = next;
    }
}

// The checks run from cheap to costly, and those on offsets precede the reads that depend on them.
// Entries whose sizes follow the data in a descriptor need no special case, because the directory
// has the sizes too.
std::optional<QByteArray> ZipReader::read(const Entry& entry) const
{
    if (entry.flags & zip::flagEncrypted)
        return refuse(entry, QStringLiteral("it is encrypted"));
    // The low byte holds ten times the version: 20 passes as 2.0, while 45 is refused as 4.5. The
    // high byte is ignored.
    if ((entry.versionNeeded & 0xFF) > zip::versionNeeded)
        return refuse(entry, QStringLiteral("it needs zip version %1.%2")
                                 .arg((entry.versionNeeded & 0xFF) / 10)
                                 .arg((entry.versionNeeded & 0xFF) % 10));
    if (entry.method != zip::methodStored && entry.method != zip::methodDeflated)
        return refuse(entry, QStringLiteral("compression method %1 is not supported").arg(entry.method));
    if (entry.size == zip::maximumOffset || entry.compressedSize == zip::maximumOffset
        || entry.localHeaderOffset == zip::maximumOffset)
        return refuse(entry, QStringLiteral("zip64 entries are not supported"));
    // Tested before anything is inflated; an entry of exactly 536870912 bytes still passes.
    if (entry.size > maximumEntrySize)
        return refuse(entry, QStringLiteral("it declares %1 bytes, more than %2").arg(entry.size).arg(maximumEntrySize));

    // The local header repeats the name and may carry an extra field of another length than
    // the directory's; the data starts after both.
    if (!fits(m_archive, entry.localHeaderOffset, zip::localHeaderSize)
        || get32(m_archive, qsizetype(entry.localHeaderOffset)) != zip::localHeaderSignature)
        return refuse(entry, QStringLiteral("its local header is missing"));
    const qsizetype header = qsizetype(entry.localHeaderOffset);
    // For a header at 0 with a 5-byte name and no extra field the data starts at 30 + 5 = 35. Both
    // lengths lie within the 30 bytes checked above.
    const quint64 dataOffset = entry.localHeaderOffset + zip::localHeaderSize + get16(m_archive, header + 26)
        + get16(m_archive, header + 28);
    if (!fits(m_archive, dataOffset, entry.compressedSize))
        return refuse(entry, QStringLiteral("its data lies outside the archive"));
    // Only a view into m_archive, so the compressed bytes are not copied.
    const QByteArrayView data(m_archive.constData() + dataOffset, qsizetype(entry.compressedSize));

    QByteArray bytes;
    if (entry.method == zip::methodStored) {
        if (entry.compressedSize != entry.size)
            return refuse(entry, QStringLiteral("stored with %1 bytes but declared as %2")
                                     .arg(entry.compressedSize)
                                     .arg(entry.size));
        // A copy of its own, so the result stays valid after the reader is gone.
        bytes = data.toByteArray();
    } else {
        std::optional<QByteArray> inflated = inflateRaw(data, qsizetype(entry.size));
        if (!inflated)
            return refuse(entry, QStringLiteral("its deflate data is corrupt or longer than declared"));
        // Catches data that ends early, which would otherwise pass as a shorter entry.
        if (quint64(inflated->size()) != entry.size)
            return refuse(entry, QStringLiteral("it inflates to %1 bytes but was declared as %2")
                                     .arg(inflated->size())
                                     .arg(entry.size));
        bytes = std::move(*inflated);
    }
    if (crc32(bytes) != entry.crc)
        return refuse(entry, QStringLiteral("its CRC-32 does not match"));
    // An empty entry arrives here as an empty array, which callers must tell apart from no value.
    return bytes;
}

} // namespace velorin::util
