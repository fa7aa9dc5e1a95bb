#include "dadozarev/pictures/flagprovider.h"

#include "buildsettings.h"
#include "core/logging.h"
#include "core/urlfilename.h"
#include "dadozarev/common/programinstance.h"
#include "dadozarev/pictures/picturefetcher.h"
#include "core/wholesavefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace velorin::util {

namespace {

// The name the maker's image host gives a country's flag, without its suffix.
QString flagName(const QString& key)
{
    QString name = key;
    name.remove(QLatin1Char('\''));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

} // namespace

FlagProvider* FlagProvider::instance()
{
    return ProgramInstance<FlagProvider>::get([] {
        return new FlagProvider(defaultDiskCacheFolder(), QUrl(QString::fromLatin1(build::staticContentHost)));
    });
}

FlagProvider::FlagProvider(QString diskCacheFolder, QUrl imageHost, const time::Clock& clock, QObject* parent)
    : QObject(parent)
    , m_imageHost(std::move(imageHost))
    , m_disk(std::move(diskCacheFolder), QStringLiteral("FlagProvider"))
    , m_fetcher(new PictureFetcher(maximumBodyBytes, clock, this))
{
}

FlagProvider::~FlagProvider() = default;

QString FlagProvider::defaultDiskCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails/flags");
}

QString FlagProvider::fileNameFor(const QString& key)
{
    const QString name = flagName(key);
    const QString readable = name + QStringLiteral(".png");
    if (isSafeFileName(readable))
        return readable;
    // Made safe, the name could be another country's ("a/b" and "a_b"): the hash of the name
    // the flag is fetched under stands for that address alone.
    return QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex())
        + QStringLiteral(".png");
}

QUrl FlagProvider::urlFor(const QUrl& imageHost, const QString& key)
{
    const QString host = imageHost.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
    const QByteArray segment = QUrl::toPercentEncoding(flagName(key) + QStringLiteral(".png"));
    return QUrl(host + QStringLiteral("/Images/Flags/") + QString::fromLatin1(segment));
}

QPixmap FlagProvider::flagPixmap(const QString& key)
{
    if (key.isEmpty() || m_failed.contains(key))
        return {};
    if (const QPixmap cached = m_memory.find(key); !cached.isNull())
        return cached;

    // A name that could reach outside the folder has no file: its flag is still shown.
    const QString diskPath = m_disk.pathFor(fileNameFor(key));
    if (!diskPath.isEmpty() && QFile::exists(diskPath)) {
        const DecodedPicture stored = PictureDiskCache::read(diskPath, maximumBodyBytes);
        if (!stored.image.isNull()) {
            const QPixmap pixmap = QPixmap::fromImage(stored.image);
            m_memory.insert(key, pixmap);
            return pixmap;
        }
        qCDebug(lcUtil) << "FlagProvider: corrupt disk cache entry, refetching" << diskPath;
    }

    if (m_pending.contains(key))
        return {};
    m_pending.insert(key);
    m_fetcher->fetch(urlFor(m_imageHost, key), [this, key, diskPath](const FetchedPicture& fetched) {
        handleFetched(key, diskPath, fetched);
    });
    return {};
}

void FlagProvider::handleFetched(const QString& key, const QString& diskPath, const FetchedPicture& fetched)
{
    m_pending.remove(key);
    if (fetched.outcome != FetchedPicture::Outcome::Decoded) {
        if (fetched.outcome == FetchedPicture::Outcome::FetchFailed)
            qCDebug(lcUtil) << "FlagProvider:" << key << "fetch failed:" << fetched.reason;
        else
            qCDebug(lcUtil) << "FlagProvider:" << key << "decoded empty image" << fetched.reason;
        m_failed.insert(key);
        return;
    }

    if (diskPath.isEmpty()) {
        qCDebug(lcUtil) << "FlagProvider: no disk cache for" << key;
    } else {
        // Through a save file: a kill or a full disk halfway leaves no short flag under its
        // name, which a later run would show grey where the data ends and keep for good.
        QSaveFile file(diskPath);
        const bool saved = file.open(QIODevice::WriteOnly) && file.write(fetched.bytes) == fetched.bytes.size()
            && commitWhole(file);
        if (!saved)
            qCDebug(lcUtil) << "FlagProvider: failed to save disk cache for" << key << "to" << diskPath << ":"
                            << file.errorString();
    }

    m_memory.insert(key, QPixmap::fromImage(fetched.image));
    emit flagLoaded(key);
}

namespace detail {

FlagProvider* resetFlagProvider(const QString& diskCacheFolder, const QUrl& imageHost, const time::Clock& clock)
{
    auto* provider = new FlagProvider(diskCacheFolder, imageHost, clock);
    ProgramInstance<FlagProvider>::replace(provider);
    return provider;
}

} // namespace detail

} // namespace velorin::util

#include "moc_flagprovider.cpp"
