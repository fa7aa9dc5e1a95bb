#include "dadozarev/pictures/picturediskcache.h"

#include "core/logging.h"
#include "core/urlfilename.h"

#include <QCryptographicHash>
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

namespace {

// Present in a folder whose files are named after their whole address.
const QString addressNamesMarker = QStringLiteral(".named-by-address");

} // namespace

QString PictureDiskCache::pathForUrl(const QUrl& url)
{
    if (!ensureFolder())
        return {};
    dropFilesNamedByTheLastSegment();
    const QString suffix = QFileInfo(fileNameOfUrl(url)).suffix().toLower();
    // The query is left out: a host that signs its addresses signs them anew, for one picture.
    const QByteArray address = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toEncoded();
    QString name = QString::fromLatin1(QCryptographicHash::hash(address, QCryptographicHash::Sha1).toHex());
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return pathFor(name);
}

void PictureDiskCache::dropFilesNamedByTheLastSegment()
{
    if (m_namesChecked)
        return;
    m_namesChecked = true;
    QDir folder(m_folder);
    if (folder.exists(addressNamesMarker))
        return;
    // Such a file may hold the picture of another address that ended alike.
    int dropped = 0;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (folder.remove(name))
            ++dropped;
    }
    QFile marker(folder.filePath(addressNamesMarker));
    if (!marker.open(QIODevice::WriteOnly))
        qCWarning(lcUtil, "%s: cannot mark the disk cache dir %s", qUtf8Printable(m_owner), qUtf8Printable(m_folder));
    if (dropped > 0)
        qCInfo(lcUtil, "%s: dropped %d cached pictures named by the end of their address", qUtf8Printable(m_owner),
               dropped);
}

namespace {

// A picture cut off before its end still decodes, grey from where its data stops. The kinds
// we keep mark their end: PNG with its closing chunk, JPEG with its end-of-image marker, GIF
// with its trailer; a file without it was cut short.
bool endsWhole(QByteArray bytes)
{
    static const QByteArray pngEnd = QByteArray::fromHex("49454e44ae426082");
    if (bytes.startsWith(QByteArray::fromHex("89504e47")))
        return bytes.endsWith(pngEnd);
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    if (bytes.startsWith(QByteArray::fromHex("ffd8")))
        return bytes.endsWith(QByteArray::fromHex("ffd9"));
    if (bytes.startsWith("GIF8"))
        return bytes.endsWith(';');
    return true;
}

} // namespace

DecodedPicture PictureDiskCache::read(const QString& path, qint64 maximumBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > maximumBytes)
        return {{}, QStringLiteral("file over %1 bytes").arg(maximumBytes)};
    const QByteArray bytes = file.read(maximumBytes);
    if (!endsWhole(bytes))
        return {{}, QStringLiteral("cut short")};
    return decodePicture(bytes);
}

} // namespace velorin::util
