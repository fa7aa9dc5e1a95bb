#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures from outside (flags, route photos, map tiles) are decoded only when they are of a
// kind Qt reads itself and their header promises a bounded number of pixels: a small file
// that declares a huge image would otherwise make the decoder allocate gigabytes before it
// notices anything wrong.
namespace velorin::util {

// Sixteen million pixels: a 4K photograph fits twice over, a hostile header does not.
inline constexpr qint64 maximumPicturePixels = 16'000'000;

struct DecodedPicture {
    QImage image;      // null when refused
    QString refusal;   // why it was refused; empty when decoded
};

// Decodes PNG, JPEG or GIF bytes (the kind is read from the bytes, never from a name). Refused:
// empty input, another kind, a header without a size or with more than maximumPixels pixels,
// and bytes that do not decode.
DecodedPicture decodePicture(const QByteArray& bytes, qint64 maximumPixels = maximumPicturePixels);

} // namespace velorin::util
