#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace velorin::util {

// Reads a zip archive held in memory: the counterpart of ZipWriter, for archives the
// service sends (all control files in one, the ride descriptions). Stored and deflated
// entries of the classic format; each extracted entry is checked against its size and
// CRC-32, so a damaged archive never passes off wrong bytes as an entry.
//
// The reader keeps no state beyond the archive and its directory and may be used from any
// one thread. What it cannot read it says in one warning of the "velorinox.util" category.
class ZipReader {
public:
    enum class Status {
        NoError = 0,
        NotZipArchive = 1,         // no end-of-directory record: an HTML page, a truncated file
        UnsupportedArchive = 2,    // zip64 or split over several disks
        CorruptDirectory = 3,      // the directory is cut short or points outside the archive
    };

    struct Entry {
        QString path;              // as the archive records it, folders included
        quint16 versionNeeded = 0;
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint64 localHeaderOffset = 0;

        bool isDirectory() const { return path.endsWith(QLatin1Char('/')); }
    };

    // An entry whose declared size is above this is not extracted, whatever it holds: a few
    // kilobytes of deflate data can claim gigabytes.
    static constexpr quint64 maximumEntrySize = 512ull * 1024 * 1024;

    explicit ZipReader(QByteArray archive);

    Status status() const { return m_status; }
    // The entries in the order of the central directory; those before a damaged directory
    // record when the directory is cut short.
    const QList<Entry>& entries() const { return m_entries; }

    // The entry's uncompressed bytes; nothing when it cannot be extracted (encrypted, another
    // compression method, a zip version above 2.0, data outside the archive, corrupt deflate
    // data, or a size or CRC-32 that does not match).
    std::optional<QByteArray> read(const Entry& entry) const;

private:
    void readDirectory();

    QByteArray m_archive;
    QList<Entry> m_entries;
    Status m_status = Status::NoError;
};

} // namespace velorin::util

Q_DECLARE_METATYPE(velorin::util::ZipReader::Status)
