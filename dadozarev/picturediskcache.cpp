/*
 * Keeps pictures in one folder on disk: a name or an address goes through pathFor to an absolute
 * path, and read decodes the file at such a path. An empty path means that there is no folder or
 * that the name was refused.
 */
#include "dadozarev/picturediskcache.h"

#include "core/logging.h"
#include "core/urlfilename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velorin::util {

PictureDiskCache::PictureDiskCache(QString folder, QString owner)
    : m_folder(std::move(folder))
    , m_owner(std::move(owner))
{
}

bool PictureDiskCache::ensureFolder()
{
    if (m_checked)
        return m_available;
    // Set before the attempt, so a folder that cannot be made is tried and logged once for this
    // object.
    m_checked = true;
    const QString absolute = QFileInfo(m_folder).absoluteFilePath();
    m_available = !m_folder.isEmpty() && QDir().mkpath(absolute) && QFileInfo(absolute).isDir();
    if (!m_available)
        qCCritical(lcUtil, "%s: failed to create disk cache dir %s", qUtf8Printable(m_owner), qUtf8Printable(absolute));
    return m_available;
}

QString PictureDiskCache::pathFor(const QString& fileName)
{
    if (!ensureFolder())
        return {};
    const QString path = filePathInFolder(m_folder, fileName);
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

QString PictureDiskCache::pathForUrl(const QUrl& url)
{
    return pathFor(fileNameOfUrl(url));
}

DecodedPicture PictureDiskCache::read(const QString& path, qint64 maximumBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > maximumBytes)
        return {{}, QStringLiteral("file over %1 bytes").arg(maximumBytes)};
    // Bounded here too, in case the file grows after its size was tested.
    return decodePicture(file.read(maximumBytes));
}

} // namespace velorin::util
