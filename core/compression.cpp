/*
 * Wraps zlib for raw deflate streams and builds gzip members from them. Compressing and inflating
 * run the same kind of loop: hand zlib the next piece of input once the last is used up, offer the
 * free tail of the output buffer, count what was written and grow the buffer when it is full. No
 * state outlives a call.
 */
#include "core/compression.h"

#include <zlib.h>

#include <limits>

namespace velorin::util {

namespace {

// zlib counts in uInt; feed larger buffers in pieces.
constexpr qsizetype maximumChunk = std::numeric_limits<uInt>::max() / 2;

// Shifting the value keeps the byte order the same on every processor: 0x12345678 goes out as 78
// 56 34 12.
void appendLittleEndian32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

quint32 crc32(QByteArrayView data, quint32 previous)
{
    uLong crc = previous;
    const auto* bytes = reinterpret_cast<const Bytef*>(data.data());
    qsizetype remaining = data.size();
    // Empty data skips the loop and gives previous back; zlib answers a null buffer with its start
    // value 0, which would lose the running sum.
    while (remaining > 0) {
        const qsizetype chunk = qMin(remaining, maximumChunk);
        crc = ::crc32(crc, bytes, uInt(chunk));
        bytes += chunk;
        remaining -= chunk;
    }
    return quint32(crc);
}

QByteArray deflateRaw(QByteArrayView data, int level)
{
    z_stream stream{};
    // Negative window bits: a raw stream, without zlib's header and Adler-32.
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    // The bound covers one piece of input at most; for longer data the doubling below makes the
    // room.
    out.resize(qsizetype(deflateBound(&stream, uLong(qMin(data.size(), maximumChunk)))) + 64);
    stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(data.data()));
    qsizetype inputLeft = data.size();
    qsizetype written = 0;
    int result = Z_OK;
    do {
        if (stream.avail_in == 0 && inputLeft > 0) {
            const qsizetype chunk = qMin(inputLeft, maximumChunk);
            stream.avail_in = uInt(chunk);
            inputLeft -= chunk;
        }
        if (written == out.size())
            out.resize(out.size() * 2);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        stream.avail_out = uInt(qMin(out.size() - written, maximumChunk));
        const uInt before = stream.avail_out;
        // Z_FINISH has to wait for the last piece, as zlib accepts no further input after it.
        // Z_BUF_ERROR only means that it needs more room or input, so the loop goes on.
        result = deflate(&stream, inputLeft > 0 ? Z_NO_FLUSH : Z_FINISH);
        written += before - stream.avail_out;
    } while (result == Z_OK || result == Z_BUF_ERROR);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return {};
    out.truncate(written);
    return out;
}

std::optional<QByteArray> inflateRaw(QByteArrayView data, qsizetype maximumSize)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    // Starts at four times the input, within 256 bytes and the limit. With 100 bytes in and a
    // limit of 1000, the buffer grows 400, 800, 1001.
    out.resize(qBound<qsizetype>(256, data.size() * 4, qMax<qsizetype>(256, maximumSize)));
    stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(data.data()));
    qsizetype inputLeft = data.size();
    qsizetype written = 0;
    int result = Z_OK;
    for (;;) {
        if (stream.avail_in == 0 && inputLeft > 0) {
            const qsizetype chunk = qMin(inputLeft, maximumChunk);
            stream.avail_in = uInt(chunk);
            inputLeft -= chunk;
        }
        if (written == out.size()) {
            if (out.size() >= maximumSize + 1)
                break;
            // One byte beyond the limit tells an exact fit from an overflow.
            out.resize(qMin(out.size() * 2, maximumSize + 1));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        stream.avail_out = uInt(qMin(out.size() - written, maximumChunk));
        const uInt availableIn = stream.avail_in;
        const uInt availableOut = stream.avail_out;
        result = inflate(&stream, Z_NO_FLUSH);
        written += availableOut - stream.avail_out;
        if (result == Z_STREAM_END || (result != Z_OK && result != Z_BUF_ERROR))
            break;
        // No progress with all input given: the stream is truncated.
        if (availableIn == stream.avail_in && availableOut == stream.avail_out && inputLeft == 0)
            break;
    }
    inflateEnd(&stream);
    // A stream can end properly in the one extra byte, or within the 256-byte minimum when the
    // limit is smaller, and still be too long, so its end alone is not enough.
    if (result != Z_STREAM_END || written > maximumSize)
        return std::nullopt;
    out.truncate(written);
    return out;
}

QByteArray gzipCompress(QByteArrayView data)
{
    static constexpr char header[] = {'\x1f', '\x8b', '\x08', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00', '\x0b'};
    QByteArray out(header, sizeof header);
    out += deflateRaw(data);
    appendLittleEndian32(out, crc32(data));
    // ISIZE is the length modulo 2^32.
    appendLittleEndian32(out, quint32(quint64(data.size()) & 0xFFFFFFFFu));
    return out;
}

} // namespace velorin::util
