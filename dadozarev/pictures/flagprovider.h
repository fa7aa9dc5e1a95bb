#pragma once

#include "core/clock.h"
#include "dadozarev/pictures/picturediskcache.h"
#include "dadozarev/pictures/picturememorycache.h"

#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QUrl>

namespace velorin::util {

class PictureFetcher;
struct FetchedPicture;

// The small country flags beside a web route's country on the route cards, the details
// pane and the home page. A request answers at once from memory or the disk cache, or
// else starts a download from the maker's static image host and returns a null picture;
// flagLoaded then tells the pages to ask again. A flag that failed is not asked for again
// during the run, so the pages show none.
class FlagProvider : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 memoryBudgetBytes = 8 * 1024 * 1024;
    static constexpr qint64 maximumBodyBytes = 1024 * 1024;

    // The program's one instance, on the disk cache folder of the platform and the static
    // image host of the build settings. Made on first use, on the application's thread.
    static FlagProvider* instance();

    // The disk cache is made in diskCacheFolder when first needed; flags come from
    // imageHost (scheme, host and port) followed by "/Images/Flags/".
    FlagProvider(QString diskCacheFolder, QUrl imageHost, const time::Clock& clock = time::currentClock(),
                 QObject* parent = nullptr);
    ~FlagProvider() override;

    // The flag of the country text, exactly as a route gives it; null while it is being
    // downloaded, after a failure and for an empty key.
    QPixmap flagPixmap(const QString& key);

    // "Cote d'Ivoire" is Cote_dIvoire.png: apostrophes go and spaces become underscores, as in
    // the name the flag is fetched under. A name that could not stand for one file in the
    // folder ("/", "\\", "..") is replaced by the SHA-1 of that name, in hexadecimal.
    static QString fileNameFor(const QString& key);
    // The address the key's flag is downloaded from on the image host; the name is one
    // path segment, so a "/" in a country stays inside it.
    static QUrl urlFor(const QUrl& imageHost, const QString& key);

    static QString defaultDiskCacheFolder();
    QString diskCacheFolder() const { return m_disk.folder(); }
    qint64 memoryCacheBytes() const { return m_memory.bytes(); }

signals:
    void flagLoaded(const QString& country);

private:
    void handleFetched(const QString& key, const QString& diskPath, const FetchedPicture& fetched);

    QUrl m_imageHost;
    PictureDiskCache m_disk;
    PictureMemoryCache<QString> m_memory{memoryBudgetBytes};
    QSet<QString> m_pending;
    QSet<QString> m_failed;
    PictureFetcher* m_fetcher;
};

namespace detail {
// Puts a provider on these settings in the place of the program's instance, for tests that
// go through instance() (the page image providers do); the earlier one is deleted.
FlagProvider* resetFlagProvider(const QString& diskCacheFolder, const QUrl& imageHost, const time::Clock& clock);
} // namespace detail

} // namespace velorin::util
