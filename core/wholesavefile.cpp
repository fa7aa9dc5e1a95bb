#include "core/wholesavefile.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace velorin::util {

bool commitWhole(QSaveFile& file)
{
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool saveImageWhole(const QImage& image, const QString& path, const QByteArray& format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    return writer.write(image) && commitWhole(file);
}

} // namespace velorin::util
