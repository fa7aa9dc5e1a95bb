#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// Pictures made by the tests, as a server would send them.
namespace velorin::test {

// An image of one colour, encoded in Qt's writer format ("PNG", "JPEG", "BMP", ...).
QByteArray encodedPicture(const QSize& size, const char* format, const QColor& colour = Qt::darkGreen);

// A valid PNG of one pixel whose header (with a correct checksum) claims width x height.
QByteArray pngHeaderClaiming(quint32 width, quint32 height);

} // namespace velorin::test
