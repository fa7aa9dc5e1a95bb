#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QtEndian>
#include <QtGlobal>

// The pieces of the zip format (PKWARE APPNOTE) that the writer and the reader share.
namespace velorin::util::zip {

inline constexpr quint32 localHeaderSignature = 0x04034b50;
inline constexpr quint32 centralHeaderSignature = 0x02014b50;
inline constexpr quint32 endOfCentralDirectorySignature = 0x06054b50;
inline constexpr quint32 zip64EndOfCentralDirectoryLocatorSignature = 0x07064b50;

inline constexpr quint16 methodStored = 0;
inline constexpr quint16 methodDeflated = 8;
// General-purpose flag: the entry's name is UTF-8.
inline constexpr quint16 flagUtf8Name = 0x0800;
// General-purpose flag: the entry is encrypted.
inline constexpr quint16 flagEncrypted = 0x0001;
// General-purpose flag: sizes and CRC follow the data in a descriptor.
inline constexpr quint16 flagDataDescriptor = 0x0008;
// Version 2.0: deflate and folders.
inline constexpr quint16 versionNeeded = 20;

inline constexpr int localHeaderSize = 30;
inline constexpr int centralHeaderSize = 46;
inline constexpr int endOfCentralDirectorySize = 22;
inline constexpr int zip64EndOfCentralDirectoryLocatorSize = 20;
// The end record closes the archive, followed only by a comment of at most this length.
inline constexpr int maximumCommentSize = 0xFFFF;

// The classic format counts in 32 bits (and entries in 16); beyond that zip64 would
// be needed.
inline constexpr quint64 maximumOffset = 0xFFFFFFFFu;
inline constexpr int maximumEntries = 0xFFFF;

// Appends a field in the format's byte order.
inline void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

inline void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

struct DosDateTime {
    quint16 time = 0;
    quint16 date = 0;
};

// MS-DOS time and date of a local date-time, to two seconds. Dates before 1980
// (which DOS cannot hold) become 1980-01-01 00:00.
DosDateTime toDosDateTime(const QDateTime& localDateTime);
// The local date-time of MS-DOS time and date fields; invalid for nonsense fields.
QDateTime fromDosDateTime(DosDateTime dos);

} // namespace velorin::util::zip
