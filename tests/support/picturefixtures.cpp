/*
 * Encodes images in memory and, for the forged header, starts from a genuine 1x1 PNG, overwrites
 * its dimensions and recomputes the checksum over the result.
 */
#include "tests/support/picturefixtures.h"

#include <QBuffer>

namespace velorin::test {

namespace {

void putBigEndian(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
}

quint32 pngCrc(const QByteArray& bytes)
{
    // CRC-32 as PNG uses it, low bit first: `0u - (crc & 1u)` is all ones or zero, so the
    // polynomial is mixed in only when the bit shifted out was set.
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

} // namespace

QByteArray encodedImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray encodedPicture(const QSize& size, const char* format, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encodedImage(image, format);
}

QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    QByteArray bytes = encodedPicture(QSize(1, 1), "PNG");
    // The IHDR chunk: type at 12, width and height at 16 and 20, its checksum at 29.
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    // Must follow both writes: the 17 bytes from 12 to 28 are the chunk's 4 type bytes and 13 data
    // bytes.
    putBigEndian(bytes, 29, pngCrc(bytes.mid(12, 17)));
    return bytes;
}

} // namespace velorin::test
