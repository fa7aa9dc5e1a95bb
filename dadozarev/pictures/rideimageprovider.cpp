/*
 * Serves route thumbnails from memory, then disk, then the network, and builds the slugs and paths
 * of route pages. A request that reaches the network leaves its address in the pending set until
 * handleFetched takes it out, and from there it ends either in the memory cache with a signal or
 * in the failed set. Memory, pending and failed entries are keyed by the address the page asked
 * with, while the download and the file name use its thumbnail form. Hits, fetches and failures go
 * through one counter helper that starts the statistics timer.
 */
#include "dadozarev/pictures/rideimageprovider.h"

#include "core/wholesavefile.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "dadozarev/common/programinstance.h"
#include "dadozarev/pictures/picturefetcher.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace velorin::util {

namespace {

// Kinds we write and can read back with the bounded decoder; a cache file of another kind
// would be refused on every later read and fetched again.
bool isCacheableSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

// Through a save file: a disk that fills up or a kill halfway leaves no short picture under
// the final name, which the next run would read back, grey where the data ends, and never
// fetch again.
bool saveWhole(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The format is named explicitly because a buffer has no file name to take it from. Encoding
    // comes first, so a picture that cannot be encoded never opens the target file.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, QFileInfo(path).suffix().toLatin1().constData()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && util::commitWhole(file);
}

QImage cappedToMaximumHeight(const QImage& image)
{
    // Smaller pictures are not enlarged. A taller one keeps its proportions: 800 by 640 becomes
    // 400 by 320.
    if (image.height() <= RideImageProvider::maximumHeight)
        return image;
    return image.scaledToHeight(RideImageProvider::maximumHeight, Qt::SmoothTransformation);
}

} // namespace

RideImageProvider* RideImageProvider::instance()
{
    return ProgramInstance<RideImageProvider>::get([] { return new RideImageProvider(defaultDiskCacheFolder()); });
}

RideImageProvider::RideImageProvider(QString diskCacheFolder, const time::Clock& clock, QObject* parent)
    : QObject(parent)
    , m_disk(std::move(diskCacheFolder), QStringLiteral("RideImageProvider"))
    , m_fetcher(new PictureFetcher(maximumBodyBytes, clock, this))
    , m_statisticsTimer(clock.createTimer(this))
{
    m_statisticsTimer->setSingleShot(true);
    m_statisticsTimer->setInterval(time::fromMilliseconds(statisticsQuietMs));
    connect(m_statisticsTimer, &time::Timer::timeout, this, &RideImageProvider::writeStatistics);
}

RideImageProvider::~RideImageProvider() = default;

QString RideImageProvider::defaultDiskCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails/vlnx-thumb");
}

QUrl RideImageProvider::thumbnailUrl(const QUrl& url)
{
    // An address without the lowres part comes back with its path unchanged, so both forms of an
    // address share one cache file.
    return QUrl(url.toString().replace(QStringLiteral("/Images/lowres/"), QStringLiteral("/Images/thumb/")));
}

QString RideImageProvider::diskPathFor(const QUrl& url)
{
    return m_disk.pathForUrl(thumbnailUrl(url));
}

QPixmap RideImageProvider::imagePixmap(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty() || m_failed.contains(url))
        return {};
    if (const QPixmap cached = m_memory.find(url); !cached.isNull()) {
        countEvent(m_memoryHits);
        return cached;
    }

    // A name that could reach outside the folder has no file: its picture is still shown.
    const QString diskPath = diskPathFor(url);
    if (!diskPath.isEmpty() && QFile::exists(diskPath)) {
        const DecodedPicture stored = PictureDiskCache::read(diskPath, memoryBudgetBytes);
        if (!stored.image.isNull()) {
            // A file already in the folder may be taller than the limit, so it is capped again on
            // its way into memory; the file itself stays as it is.
            const QPixmap pixmap = QPixmap::fromImage(cappedToMaximumHeight(stored.image));
            m_memory.insert(url, pixmap);
            countEvent(m_diskHits);
            return pixmap;
        }
        qCDebug(lcUtil) << "RideImageProvider: corrupt disk cache entry, refetching" << diskPath;
    }

    // Several cards may ask for the same picture while it downloads; one request and one signal
    // serve them all.
    if (m_pending.contains(url))
        return {};
    m_pending.insert(url);
    // The address is captured by value, since the callback runs after this call has returned and
    // the caller's reference may be gone.
    m_fetcher->fetch(thumbnailUrl(url), [this, url, diskPath](const FetchedPicture& fetched) {
        handleFetched(url, diskPath, fetched);
    });
    return {};
}

void RideImageProvider::handleFetched(const QUrl& key, const QString& diskPath, const FetchedPicture& fetched)
{
    // Removed whatever the outcome; an address left here would return null on every later miss
    // without a new download.
    m_pending.remove(key);
    if (fetched.outcome == FetchedPicture::Outcome::FetchFailed) {
        qCDebug(lcUtil) << "RideImageProvider:" << network::urlForLog(key) << "fetch failed:" << fetched.reason;
        fail(key);
        return;
    }
    if (fetched.outcome == FetchedPicture::Outcome::Undecodable) {
        qCDebug(lcUtil) << "RideImageProvider:" << network::urlForLog(key) << "decoded empty image" << fetched.reason;
        fail(key);
        return;
    }

    const QImage image = cappedToMaximumHeight(fetched.image);
    // A picture that cannot be saved is still shown from memory; once evicted there, it is
    // downloaded again.
    if (diskPath.isEmpty() || !isCacheableSuffix(diskPath) || !saveWhole(image, diskPath))
        qCDebug(lcUtil) << "RideImageProvider: failed to save disk cache for" << network::urlForLog(key) << "to"
                        << diskPath;

    // Inserted before the signal, so a slot that calls imagePixmap at once finds the picture in
    // memory.
    m_memory.insert(key, QPixmap::fromImage(image));
    countEvent(m_fetched);
    emit imageLoaded(key);
}

void RideImageProvider::fail(const QUrl& key)
{
    // No signal follows a failure, and nothing takes an address out of this set.
    m_failed.insert(key);
    countEvent(m_failures);
}

void RideImageProvider::countEvent(int& counter)
{
    ++counter;
    m_statisticsTimer->start();
}

void RideImageProvider::writeStatistics()
{
    const int total = m_memoryHits + m_diskHits + m_fetched + m_failures;
    if (total == 0)
        return;
    if (m_failures == 0)
        qCDebug(lcUtil, "RideImageProvider: %d thumbnails -- %d memory, %d disk, %d fetched, 0 failed", total,
                m_memoryHits, m_diskHits, m_fetched);
    else
        qCWarning(lcUtil, "RideImageProvider: %d thumbnails -- %d memory, %d disk, %d fetched, %d FAILED", total,
                  m_memoryHits, m_diskHits, m_fetched, m_failures);
    // Each log line therefore counts only the events since the one before.
    m_memoryHits = 0;
    m_diskHits = 0;
    m_fetched = 0;
    m_failures = 0;
}

// For example, "France" and "Col d'Été - Part 2" give "France_Col_dEte": the part number goes, the
// accents and the apostrophe are dropped, and the underscore left at the end is cut.
QString rideSlug(const QString& country, const QString& name)
{
    QString text = country.isEmpty() ? name : country + QLatin1Char(' ') + name;
    if (text.trimmed().isEmpty())
        return {};
    // The word boundary keeps a name such as "Rampart 2" whole.
    static const QRegularExpression partNumber(QStringLiteral("\\bPart\\s+\\d+,?\\s*"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression underscores(QStringLiteral("_+"));
    text.remove(partNumber);
    // Must precede the loop: it splits an accented letter into its base letter and a mark, which
    // the loop can then skip.
    text = text.normalized(QString::NormalizationForm_D);

    QString slug;
    bool afterSeparator = false;
    // Whole code points, so that a letter stored as a surrogate pair is classified as one
    // character.
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
            continue;   // the accents split off above; not counted as the previous character
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Punctuation_Connector:
            slug += QString::fromUcs4(&c, 1);
            afterSeparator = false;
            continue;
        default:
            break;
        }
        const bool separator = QChar::isSpace(c) || c == U'-';
        if (separator && !afterSeparator)
            slug += QLatin1Char('_');
        afterSeparator = separator;
    }

    // Doubles still arise when dropped punctuation stands between blanks: "A & B" gives "A__B"
    // here, then "A_B".
    slug.replace(underscores, QStringLiteral("_"));
    while (slug.startsWith(QLatin1Char('_')))
        slug.remove(0, 1);
    while (slug.endsWith(QLatin1Char('_')))
        slug.chop(1);
    return slug;
}

QString rideWebPath(int rideId, const QString& country, const QString& name)
{
    const QString slug = rideSlug(country, name);
    // A name that is nothing but "Part 3", without a country, ends up here.
    if (slug.isEmpty())
        return QStringLiteral("/ride/%1").arg(rideId);
    return QStringLiteral("/ride/%1/%2").arg(rideId).arg(slug);
}

namespace detail {

RideImageProvider* resetRideImageProvider(const QString& diskCacheFolder, const time::Clock& clock)
{
    auto* provider = new RideImageProvider(diskCacheFolder, clock);
    // Pointers kept from earlier instance() calls are no longer valid after this.
    ProgramInstance<RideImageProvider>::replace(provider);
    return provider;
}

} // namespace detail

} // namespace velorin::util

#include "moc_rideimageprovider.cpp"
