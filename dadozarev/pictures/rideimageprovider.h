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

// The route pictures of the route cards, the home page and the details pane: small
// thumbnails at most maximumHeight pixels high, answered at once from memory or the disk
// cache, or else downloaded in the background (the "/Images/thumb/" form of the address)
// while the request returns a null picture; imageLoaded then tells the pages to ask again.
// A picture that failed is not asked for again during the run.
class RideImageProvider : public QObject {
    Q_OBJECT
public:
    static constexpr int maximumHeight = 320;
    static constexpr qint64 memoryBudgetBytes = 64 * 1024 * 1024;
    static constexpr qint64 maximumBodyBytes = 8 * 1024 * 1024;
    static constexpr qint64 statisticsQuietMs = 3000;

    // The program's one instance, on the disk cache folder of the platform. Made on first
    // use, on the application's thread.
    static RideImageProvider* instance();

    explicit RideImageProvider(QString diskCacheFolder, const time::Clock& clock = time::currentClock(),
                               QObject* parent = nullptr);
    ~RideImageProvider() override;

    // The picture of a route's image address, at most maximumHeight pixels high; null while
    // it is being downloaded, after a failure and for an empty or invalid address.
    QPixmap imagePixmap(const QUrl& url);

    // The address with every "/Images/lowres/" replaced by "/Images/thumb/".
    static QUrl thumbnailUrl(const QUrl& url);
    // The cache file of the address (named after its thumbnail's file name); empty when the
    // name could reach outside the folder or there is no folder.
    QString diskPathFor(const QUrl& url);

    static QString defaultDiskCacheFolder();
    QString diskCacheFolder() const { return m_disk.folder(); }
    qint64 memoryCacheBytes() const { return m_memory.bytes(); }

signals:
    void imageLoaded(const QUrl& imageUrl);

private:
    void handleFetched(const QUrl& key, const QString& diskPath, const FetchedPicture& fetched);
    void fail(const QUrl& key);
    void countEvent(int& counter);
    void writeStatistics();

    PictureDiskCache m_disk;
    PictureMemoryCache<QUrl> m_memory{memoryBudgetBytes};
    QSet<QUrl> m_pending;
    QSet<QUrl> m_failed;
    PictureFetcher* m_fetcher;
    time::Timer* m_statisticsTimer;
    int m_memoryHits = 0;
    int m_diskHits = 0;
    int m_fetched = 0;
    int m_failures = 0;
};

// The path of a route's page on the maker's web site: "/ride/<id>/<slug>", or "/ride/<id>"
// when the route's country and name leave no slug.
QString rideWebPath(int rideId, const QString& country, const QString& name);
// Country and name as one word of letters, digits and underscores: the "Part n" of a route
// split into parts goes, accents go, white space and hyphens become underscores, other
// punctuation goes.
QString rideSlug(const QString& country, const QString& name);

namespace detail {
// Puts a provider on these settings in the place of the program's instance, for tests that
// go through instance() (the page image providers do); the earlier one is deleted.
RideImageProvider* resetRideImageProvider(const QString& diskCacheFolder, const time::Clock& clock);
} // namespace detail

} // namespace velorin::util
