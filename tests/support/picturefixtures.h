#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// Pictures made by the tests, as a server would send them.
namespace velorin::test {

// The image encoded in Qt's writer format ("PNG", "JPEG", "BMP", ...).
QByteArray encodedImage(const QImage& image, const char* format);

// An image of one colour, encoded as above.
QByteArray encodedPicture(const QSize& size, const char* format, const QColor& colour = Qt::darkGreen);

// A valid PNG of one pixel whose header (with a correct checksum) claims width x height.
QByteArray pngHeaderClaiming(quint32 width, quint32 height);

} // namespace velorin::test
