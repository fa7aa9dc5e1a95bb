/*
 * Writes a zip archive byte by byte, so that its headers can disagree with the data they describe.
 * One pass over the entries appends each local header and its data to the archive while collecting
 * the matching central records in a second buffer. That buffer and the end record follow once all
 * offsets are known.
 */
#include "tests/support/zipfixture.h"

#include "core/compression.h"
#include "core/zipformat.h"

namespace velorin::test {

using util::zip::put16;
using util::zip::put32;

QByteArray makeZipArchive(const QList<ZipFixtureEntry>& entries, const QByteArray& comment)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipFixtureEntry& entry : entries) {
        QByteArray stored = entry.method == util::zip::methodDeflated ? util::deflateRaw(entry.data) : entry.data;
        // 0x07 is binary 111: the last-block bit, then block type 3. Empty stored data has no byte
        // to flip and stays as it is.
        if (entry.corruptData && !stored.isEmpty())
            stored[0] = entry.method == util::zip::methodDeflated ? '\x07' : char(stored[0] ^ 0xFF);
        // Taken from the uncorrupted data, so a flipped stored byte no longer matches the recorded
        // CRC.
        const quint32 crc = entry.crc.value_or(util::crc32(entry.data));
        const quint16 flags = entry.flags | (entry.dataDescriptor ? util::zip::flagDataDescriptor : 0);
        const quint32 size = entry.declaredSize.value_or(quint32(entry.data.size()));
        // Must be read before the local header is appended, as the central record points to that
        // header's first byte.
        const quint32 offset = quint32(archive.size());

        put32(archive, util::zip::localHeaderSignature);
        put16(archive, entry.versionNeeded);
        put16(archive, flags);
        put16(archive, entry.method);
        put32(archive, 0);   // time and date
        put32(archive, entry.dataDescriptor ? 0 : crc);
        put32(archive, entry.dataDescriptor ? 0 : quint32(stored.size()));
        put32(archive, entry.dataDescriptor ? 0 : size);
        put16(archive, quint16(entry.name.size()));
        put16(archive, quint16(entry.localExtra.size()));
        archive += entry.name + entry.localExtra + stored;
        if (entry.dataDescriptor) {
            put32(archive, 0x08074b50);
            put32(archive, crc);
            put32(archive, quint32(stored.size()));
            put32(archive, size);
        }

        put32(directory, util::zip::centralHeaderSignature);
        put16(directory, (3 << 8) | 20);
        put16(directory, entry.versionNeeded);
        put16(directory, flags);
        put16(directory, entry.method);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, quint32(stored.size()));
        put32(directory, size);
        put16(directory, quint16(entry.name.size()));
        // No extra field here even when the local header has one, so a reader must find the data
        // by the local header's own lengths.
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += entry.name;
    }
    // Read before the directory is appended: one stored entry named "a" with 5 bytes gives 30 + 1
    // + 5 = 36.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    put32(archive, util::zip::endOfCentralDirectorySignature);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, quint16(entries.size()));
    put16(archive, quint16(entries.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, quint16(comment.size()));
    archive += comment;
    return archive;
}

} // namespace velorin::test
