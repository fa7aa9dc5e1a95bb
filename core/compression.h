#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// zlib's deflate, inflate and CRC-32 as the program's archives need them: gzip
// members for the rotated logs, zip entries for the log bundle and the control-file
// archive. Qt's qCompress is no help here: it wraps its output in a length prefix and
// a zlib header and turns empty input into four zero bytes.
namespace velorin::util {

// CRC-32 (the zip and gzip one) of the data, continuing from previous.
quint32 crc32(QByteArrayView data, quint32 previous = 0);

// A raw deflate stream (no zlib or gzip wrapping) of the data; level -1 is zlib's
// default. Empty input gives a valid stream of its own.
QByteArray deflateRaw(QByteArrayView data, int level = -1);

// Inflates a raw deflate stream. Nothing when the stream is corrupt, truncated or
// would grow beyond maximumSize bytes (so a crafted archive cannot exhaust memory).
// Bytes after the end of the stream are ignored.
std::optional<QByteArray> inflateRaw(QByteArrayView data, qsizetype maximumSize);

// One gzip member: the ten header bytes 1F 8B 08 00 00000000 00 0B (no name, time 0,
// operating system 11), the raw deflate data at the default level, then the CRC-32
// and the length of the data, each four bytes little-endian.
QByteArray gzipCompress(QByteArrayView data);

} // namespace velorin::util
