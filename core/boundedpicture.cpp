#include "core/boundedpicture.h"

#include <QBuffer>
#include <QImageReader>

namespace velorin::util {

DecodedPicture decodePicture(const QByteArray& bytes, qint64 maximumPixels)
{
    if (bytes.isEmpty())
        return {{}, QStringLiteral("no bytes")};
    QByteArray copy = bytes;   // QBuffer wants a mutable array; this shares the data
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "gif")
        return {{}, format.isEmpty() ? QStringLiteral("not a picture") : QStringLiteral("unsupported kind %1").arg(QString::fromLatin1(format))};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {{}, QStringLiteral("no size in the header")};
    const qint64 pixels = qint64(size.width()) * qint64(size.height());
    if (pixels > maximumPixels)
        return {{}, QStringLiteral("%1 x %2 pixels is too large").arg(size.width()).arg(size.height())};
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {{}, reader.errorString().isEmpty() ? QStringLiteral("undecodable") : reader.errorString()};
    return {image, {}};
}

} // namespace velorin::util
