#include "core/wholesavefile.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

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

SaveOutcome saveWholeAside(const QString& path, const QByteArray& bytes, const QString& temporarySuffix,
                           QString* errorText)
{
    const QString temporary = path + temporarySuffix;
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (errorText)
            *errorText = file.errorString();
        return SaveOutcome::NotOpened;
    }
    // On disk before the rename, or a power cut could leave the name over an empty file.
    bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    QString error = file.errorString();
    if (written) {
        // rename replaces a file of the name in one step: a reader sees the old one or the new.
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0)
            return SaveOutcome::Saved;
        error = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (errorText)
        *errorText = error;
    QFile::remove(temporary);
    return SaveOutcome::NotWritten;
}

} // namespace velorin::util
