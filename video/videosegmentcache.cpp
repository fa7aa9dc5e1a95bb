/*
 * Serves and stores encrypted segment files and keeps their total size within a budget. initialize
 * books the files on disk, sets the budget and evicts; until it has run the budget is 0, so a save
 * would evict what it just wrote. A request turns URL and segment number into a path, decrypts
 * that file and answers through segmentReady, with empty bytes on failure. A save writes the file,
 * books its size, then evicts from the old end. The path queue, the size table and the total must
 * change together. Loads, saves and evictions run under CacheLockGuard, which can keep the lock
 * file across queued calls.
 */
#include "video/videosegmentcache.h"

#include "core/wholesavefile.h"

#include "core/appidentity.h"
#include "core/logging.h"
#include "core/namedthreadpool.h"
#include "video/cryptfileiodevice.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace velorin::video {

namespace {

constexpr qint64 mebibyte = 1048576;

// The threads that read a batch of segment files side by side; a stream has up to four
// segments in flight, and a few streams at once share them.
QThreadPool& segmentLoadPool()
{
    static util::NamedThreadPool pool(QStringLiteral("segment-load"), 4);
    return pool;
}

bool isReadableCharacter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9')
        || code == u' ' || code == u'-' || code == u'.' || code == u'_';
}

// Whether a built path names something strictly below the folder. The cleaning
// rules already keep ".." out; this is the last word on where a URL may write.
bool liesInside(const QString& folder, const QString& path)
{
    // The slash belongs to the prefix: without it a sibling such as "/cache2/x" would pass as
    // lying inside "/cache".
    const QString prefix = QDir::cleanPath(folder) + QLatin1Char('/');
    const QString cleaned = QDir::cleanPath(path);
    return cleaned.startsWith(prefix) && cleaned.size() > prefix.size();
}

// Whether the readable form stands for this path alone: it is the decoded path itself, so
// no character became "_", no part was dropped or cut short, and no encoded "/" split a
// part. Any of those would give two addresses one name.
bool readableFormIsFaithful(const QUrl& url, const QString& readable)
{
    // "/a/b.mp4" passes. "/a//b.mp4" fails the comparison because its empty part was dropped, and
    // "/a%2Fb.mp4" fails the second test although it decodes to "/a/b.mp4".
    return readable == url.path(QUrl::FullyDecoded)
        && !url.path(QUrl::FullyEncoded).contains(QLatin1String("%2F"), Qt::CaseInsensitive);
}

// Hashed names lie directly in the cache folder, so their length does not grow with the URL, and
// the segment number keeps the files of one video apart.
QString hashedSegmentPath(const QString& folder, const QUrl& videoUrl, int segmentNumber)
{
    return QStringLiteral("%1/%2_%3%4")
        .arg(folder, VideoSegmentCache::urlPathHash(videoUrl))
        .arg(segmentNumber)
        .arg(QLatin1String(config::segmentFileSuffix));
}

} // namespace

// Scope of one locked operation. Callers must test locked() and skip their work when it is false;
// the destructor gives back only a lock that was really taken.
class VideoSegmentCache::CacheLockGuard {
public:
    explicit CacheLockGuard(VideoSegmentCache& cache)
        : m_cache(cache)
        , m_locked(cache.takeLock())
    {
    }
    ~CacheLockGuard()
    {
        if (m_locked)
            m_cache.giveBackLock();
    }
    // A copy would give the same lock back a second time and count wrongly against the hold.
    CacheLockGuard(const CacheLockGuard&) = delete;
    CacheLockGuard& operator=(const CacheLockGuard&) = delete;

    bool locked() const { return m_locked; }

private:
    VideoSegmentCache& m_cache;
    bool m_locked;
};

namespace {

// Posted below every queued call, so it runs once this thread's queue holds no other work.
const QEvent::Type releaseLockEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

// Takes the lock file for one operation, or joins a hold that an earlier queued operation left
// open. Joining costs no file access and only raises the count that giveBackLock compares with the
// limit.
bool VideoSegmentCache::takeLock()
{
    if (m_lockHeld) {
        ++m_operationsUnderHold;
        return true;
    }
    if (!m_lockFile.tryLock(m_lockWaitMs)) {
        qCWarning(lcVideo) << "VideoSegmentCache: could not take the cache lock within" << m_lockWaitMs
                           << "ms (error" << int(m_lockFile.error()) << ") -- skipping this cache operation";
        return false;
    }
    if (m_holdsLockAcrossQueuedWork) {
        m_lockHeld = true;
        m_operationsUnderHold = 1;
        // One release event at a time is enough. If the limit ends a hold early, its event is
        // still queued and will end the next hold instead.
        if (!m_releaseQueued) {
            m_releaseQueued = true;
            QCoreApplication::postEvent(this, new QEvent(releaseLockEvent), Qt::LowEventPriority);
        }
    }
    return true;
}

void VideoSegmentCache::giveBackLock()
{
    // With a limit of 16, operations 1 to 15 leave the lock in place and the 16th falls through
    // and unlocks. Without a shared hold m_lockHeld is false and each operation unlocks here.
    if (m_lockHeld && m_operationsUnderHold < mostOperationsPerLockHold)
        return;
    m_lockHeld = false;
    m_lockFile.unlock();
}

// Does nothing when no hold is open, which happens when the operation limit has already unlocked
// the file before the release event arrives.
void VideoSegmentCache::releaseHeldLock()
{
    if (!m_lockHeld)
        return;
    m_lockHeld = false;
    m_lockFile.unlock();
}

bool VideoSegmentCache::event(QEvent* event)
{
    if (event->type() != releaseLockEvent)
        return QObject::event(event);
    // Cleared so that the next hold posts a release event of its own; left set, that hold would
    // wait for the operation limit.
    m_releaseQueued = false;
    releaseHeldLock();
    return true;
}

VideoSegmentCache::VideoSegmentCache(const util::VolumeInformation& volumes, QObject* parent)
    : QObject(parent)
    , m_dir(cacheFolder())
    , m_lockFile(QDir(cacheFolder()).absoluteFilePath(QLatin1String(config::segmentCacheLockFileName)))
    , m_volumes(&volumes)
{
    // The host invokes saveToDiskCache by name across threads.
    qRegisterMetaType<VideoInformation>();
    // The lock file is created inside this folder, so the folder has to exist before the first
    // takeLock.
    if (!m_dir.exists())
        m_dir.mkpath(QStringLiteral("."));
}

VideoSegmentCache::~VideoSegmentCache() = default;

// The slots read this member without any mutex, so it must be set before the cache moves to its
// thread, or on that thread.
void VideoSegmentCache::setVideoInformation(const VideoInformation& videoInformation)
{
    m_videoInformation = videoInformation;
}

QString VideoSegmentCache::cacheRoot()
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : root;
}

QString VideoSegmentCache::cacheFolder()
{
    return QStringLiteral("%1/%2").arg(cacheRoot(), QLatin1String(config::segmentCacheFolderName));
}

QString VideoSegmentCache::readableUrlPath(const QUrl& url)
{
    QString readable;
    const QStringList parts = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QString cleaned = part;
        for (QChar& character : cleaned) {
            if (!isReadableCharacter(character))
                character = QLatin1Char('_');
        }
        // This empties "." and "..", which are then dropped below. It also matters on Windows,
        // where trailing dots and spaces are stripped from names, so two spellings would meet in
        // one file.
        while (!cleaned.isEmpty() && (cleaned.back() == QLatin1Char('.') || cleaned.back() == QLatin1Char(' ')))
            cleaned.chop(1);
        if (!cleaned.isEmpty())
            readable += QLatin1Char('/') + cleaned;
    }
    return readable;
}

// Hashes the encoded path, so "/a%2Fb" and "/a/b" get different names. Host and query are left
// out: URLs that differ only there share their files.
QString VideoSegmentCache::urlPathHash(const QUrl& url)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(url.path(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Follows the same choice between readable and hashed names as segmentFilePath, but creates no
// folder, so a lookup leaves the disk unchanged.
QString VideoSegmentCache::sidecarPath(const QUrl& videoUrl)
{
    const QString folder = cacheFolder();
    const QString readablePath = readableUrlPath(videoUrl);
    const QString readable = folder + readablePath + QLatin1String(config::segmentMetadataSuffix);
    if (readable.size() <= longestReadablePath && liesInside(folder, readable)
        && readableFormIsFaithful(videoUrl, readablePath))
        return readable;
    return QStringLiteral("%1/%2%3").arg(folder, urlPathHash(videoUrl), QLatin1String(config::segmentMetadataSuffix));
}

// The same URL and number must lead to the same path on every call, since saving and loading both
// find the file through here.
QString VideoSegmentCache::segmentFilePath(const QUrl& videoUrl, int segmentNumber)
{
    const QString folder = m_dir.path();
    const QString readablePath = readableUrlPath(videoUrl);
    // The readable path can be filled in first because its cleaning turned any "%" into "_"; no
    // later arg can mistake part of it for a placeholder.
    const QString relative = QStringLiteral("%1_%2%3")
                                 .arg(readablePath)
                                 .arg(segmentNumber)
                                 .arg(QLatin1String(config::segmentFileSuffix));
    QString path = folder + relative;
    // The limit covers the whole path, folder included, and is tested per segment. If segment 9
    // comes to exactly 240 characters it stays readable, while segment 10 has 241 and is hashed.
    if (path.size() > longestReadablePath) {
        qCDebug(lcVideo) << "Cache path too long for the readable layout, hashing instead:" << relative.size()
                         << "chars";
        path = hashedSegmentPath(folder, videoUrl, segmentNumber);
    } else if (!liesInside(folder, path)) {
        // A URL without a usable path would name a file beside the folder.
        qCWarning(lcVideo) << "Cache path of" << videoUrl.path(QUrl::FullyDecoded)
                           << "would leave the cache folder, hashing instead";
        path = hashedSegmentPath(folder, videoUrl, segmentNumber);
    } else if (!readableFormIsFaithful(videoUrl, readablePath)) {
        path = hashedSegmentPath(folder, videoUrl, segmentNumber);
    }
    // Readable paths can have several levels below the cache folder, so the parent is created
    // here, before a writer opens the file.
    const QString parent = QFileInfo(path).path();
    if (QFileInfo::exists(parent))
        return path;
    qCDebug(lcVideo) << "Creating cache directory" << parent;
    if (QDir().mkpath(parent))
        return path;
    qCWarning(lcVideo, "Unable to create directory %s", parent.toLocal8Bit().constData());
    // readSegmentFile and saveToDiskCache both test for this empty path and treat the segment as
    // unavailable.
    return {};
}

QStringList VideoSegmentCache::bookedPaths() const
{
    return QStringList(m_lruPaths.begin(), m_lruPaths.end());
}

// Rebuilds the books from the disk, so it can run again without counting files twice. Booking
// comes before computeBudget, which needs the total, and the budget before evictToBudget.
void VideoSegmentCache::initialize()
{
    m_lruPaths.clear();
    m_fileSizes.clear();
    m_totalBytes = 0;

    // Hidden entries count too: a video whose name starts with a dot must not
    // leave files that no later run ever evicts.
    QFileInfoList found;
    QDirIterator walk(m_dir.path(), {QStringLiteral("*%1").arg(QLatin1String(config::segmentFileSuffix))},
                      QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        found.append(walk.fileInfo());
    }
    // Oldest first, because eviction takes from the front. The order of use is kept in memory
    // only, so after a restart the modification time stands in for it.
    std::sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() < b.lastModified();
    });
    for (const QFileInfo& file : std::as_const(found)) {
        // A path booked twice would add its size twice and sit in the queue twice, while the size
        // table could hold it only once.
        if (!m_fileSizes.contains(file.filePath()))
            book(file.filePath(), file.size());
    }

    computeBudget();
    evictToBudget();

    // Taken only now because evictToBudget locks for itself, and a QLockFile must not be locked
    // again by its holder.
    CacheLockGuard guard(*this);
    if (!guard.locked())
        return;
    const QString legacy = QStringLiteral("%1/%2").arg(cacheRoot(), QLatin1String(config::oldVideoCacheFolderName));
    if (QFileInfo::exists(legacy)) {
        qCDebug(lcVideo) << "Removing old video cache directory" << legacy;
        QDir(legacy).removeRecursively();
    }
}

// Sets how many bytes of segments may stay on disk. It runs once per initialize, so space that
// other programs use up later does not shrink the budget.
void VideoSegmentCache::computeBudget()
{
    const QString folder = m_dir.absolutePath();
    const std::optional<qint64> available = m_volumes->bytesAvailable(folder);
    if (!available || *available < 0) {
        m_budgetBytes = largestBudget;
        qCWarning(lcVideo) << "VideoSegmentCache: could not read free space for" << folder
                           << "-- using the full target budget";
        return;
    }
    // Bytes already held count as usable, since eviction can free them. With 1 GiB held and 4 GiB
    // free, 1 + 4 - 2 GiB of reserve gives 3 GiB. With nothing held and 1 GiB free the result is
    // -1 GiB, which is raised to the 512 MiB minimum.
    m_budgetBytes = std::clamp(m_totalBytes + *available - freeSpaceReserve, smallestBudget, largestBudget);
    qCInfo(lcVideo).noquote().nospace()
        << "VideoSegmentCache: budget " << m_budgetBytes / mebibyte << " MiB" << " (holding "
        << m_totalBytes / mebibyte << " MiB in " << m_fileSizes.size() << " files; " << *available / mebibyte
        << " MiB free on disk)";
}

// Emits exactly one answer per call. A missing file, a failed read and a lock not obtained all
// look the same to the receiver: empty bytes.
void VideoSegmentCache::requestSegment(int segmentNumber)
{
    const LoadedSegment loaded = loadFromDiskCache(m_videoInformation, segmentNumber);
    emit segmentReady(segmentNumber, loaded.bytes, loaded.sha1);
}

void VideoSegmentCache::requestSegments(const QList<int>& segmentNumbers)
{
    // A single segment gains nothing from the pool; requestSegment takes the lock itself and reads
    // with inParts set.
    if (segmentNumbers.size() < 2) {
        for (const int segmentNumber : segmentNumbers)
            requestSegment(segmentNumber);
        return;
    }
    // One guard spans the whole batch. The results are awaited inside this scope, so the lock
    // outlasts the reads on the pool threads.
    CacheLockGuard guard(*this);
    if (!guard.locked()) {
        for (const int segmentNumber : segmentNumbers)
            emit segmentReady(segmentNumber, {}, {});
        return;
    }
    // Under a hold across queued work, each segment counts against the hold's limit, so
    // that batches keep others no longer from the lock than single requests would.
    if (m_lockHeld)
        m_operationsUnderHold += int(segmentNumbers.size()) - 1;
    const QUrl url = m_videoInformation.url();
    const QByteArray key = m_videoInformation.encryptionKey();
    QStringList paths;
    QList<QFuture<LoadedSegment>> loads;
    for (const int segmentNumber : segmentNumbers) {
        const QString path = segmentFilePath(url, segmentNumber);
        paths.append(path);
        // The task works on its own copies of path and key and calls a static function, so pool
        // threads touch no member. Paths and bookkeeping stay on the cache's thread.
        loads.append(QtConcurrent::run(&segmentLoadPool(), [path, key] { return readSegmentFile(path, key, false); }));
    }
    // Each answer goes out as soon as it and those before it are in; the loads still
    // running carry on meanwhile.
    for (qsizetype i = 0; i < loads.size(); ++i) {
        const LoadedSegment loaded = loads[i].result();
        if (!loaded.bytes.isEmpty())
            noteLoaded(paths[i], segmentNumbers[i], url);
        emit segmentReady(segmentNumbers[i], loaded.bytes, loaded.sha1);
    }
}

void VideoSegmentCache::storeSegment(int segmentNumber, const QByteArray& bytes)
{
    saveToDiskCache(m_videoInformation, segmentNumber, bytes);
}

// Returns empty bytes and an empty digest for an empty path or a file that does not open. It is
// static so that it can run on any thread.
VideoSegmentCache::LoadedSegment VideoSegmentCache::readSegmentFile(const QString& path, const QByteArray& key,
                                                                   bool inParts)
{
    LoadedSegment loaded;
    if (path.isEmpty())
        return loaded;
    CryptFileIODevice file(path, key);
    file.setReadsInParts(inParts);
    if (file.open(QIODevice::ReadOnly)) {
        loaded.bytes = file.contents();
        loaded.sha1 = file.contentsDigest();
    }
    return loaded;
}

// Only reorders the queue. A file that another cache object wrote can be loaded without being in
// these books, and it stays unbooked.
void VideoSegmentCache::noteLoaded(const QString& path, int segmentNumber, const QUrl& videoUrl)
{
    moveToMostRecent(path);
    qCDebug(lcVideo) << "Loaded segment" << segmentNumber << "for video" << videoUrl.path(QUrl::FullyDecoded)
                     << "from cache file";
}

VideoSegmentCache::LoadedSegment VideoSegmentCache::loadFromDiskCache(const VideoInformation& videoInformation,
                                                                     int segmentNumber)
{
    CacheLockGuard guard(*this);
    if (!guard.locked())
        return {};
    const QString path = segmentFilePath(videoInformation.url(), segmentNumber);
    const LoadedSegment loaded = readSegmentFile(path, videoInformation.encryptionKey(), true);
    if (!loaded.bytes.isEmpty())
        noteLoaded(path, segmentNumber, videoInformation.url());
    return loaded;
}

// Writes one segment and books it. Failure is only logged, because the cache is optional and the
// ride can go on from the network.
void VideoSegmentCache::saveToDiskCache(const VideoInformation& videoInformation, int segmentNumber,
                                        const QByteArray& bytes)
{
    // Carries the outcome out of the locked scope, so that eviction starts after the guard has
    // gone and can take the lock itself.
    bool booked = false;
    {
        CacheLockGuard guard(*this);
        if (!guard.locked())
            return;
        const QString path = segmentFilePath(videoInformation.url(), segmentNumber);
        CryptFileIODevice file(path, videoInformation.encryptionKey());
        if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
            qCWarning(lcVideo, "Unable to write to cache file %s", path.toLocal8Bit().constData());
            return;
        }
        const qint64 written = file.write(bytes);
        file.close();
        // A full count from write is not enough; the device must also report success after close
        // before the file is booked.
        if (written == bytes.size() && file.lastWriteSucceeded()) {
            // The budget counts what the encrypted file takes on disk, which need not equal
            // bytes.size().
            const qint64 sizeOnDisk = QFileInfo(path).size();
            if (m_fileSizes.contains(path)) {
                // Overwriting swaps the old size for the new one: with a total of 100, an old size
                // of 10 and a new one of 12, the total becomes 102. Calling book here would queue
                // the path twice.
                m_totalBytes -= m_fileSizes.value(path);
                moveToMostRecent(path);
                m_fileSizes.insert(path, sizeOnDisk);
                m_totalBytes += sizeOnDisk;
            } else {
                book(path, sizeOnDisk);
            }
            booked = true;
        } else {
            qCWarning(lcVideo).noquote().nospace()
                << "Cache write FAILED for segment " << segmentNumber << " (" << written << " of " << bytes.size()
                << " bytes) -- removing the partial file. "
                << "Disk full or unwritable? The ride continues from the network.";
            QFile::remove(path);
        }
    }
    if (booked)
        evictToBudget();
}

void VideoSegmentCache::storeVideoMetadata(const QByteArray& document)
{
    CacheLockGuard guard(*this);
    if (!guard.locked())
        return;
    // The sidecar is not booked, so storing it changes neither the total nor the eviction queue.
    const QString path = sidecarPath(m_videoInformation.url());
    const QString folder = QFileInfo(path).path();
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder)) {
        qCWarning(lcVideo, "Unable to create directory %s", folder.toLocal8Bit().constData());
        return;
    }
    // The save file replaces the old document only once the new one is complete,
    // so a reader on another thread sees one or the other, whole.
    QSaveFile file(path);
    // The steps stop at the first failure, so a short write is never committed; an uncommitted
    // QSaveFile drops its temporary file and leaves the old document in place.
    const bool stored = file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && util::commitWhole(file);
    if (stored)
        qCDebug(lcVideo) << "VideoSegmentCache: stored size + hashes at" << path;
    else
        qCWarning(lcVideo) << "VideoSegmentCache: could not store the size + hashes at" << path << "--"
                           << file.errorString();
}

// Works without the lock because storeVideoMetadata replaces the document in one step. No sidecar
// is the normal case for a new video and is not logged.
QByteArray VideoSegmentCache::loadVideoMetadata(const QUrl& videoUrl)
{
    const QString path = sidecarPath(videoUrl);
    QFile file(path);
    if (!file.exists())
        return {};
    // The size is tested before opening, and the read has the same bound, so a file that grows in
    // between still cannot fill memory.
    if (file.size() <= largestSidecar && file.open(QIODevice::ReadOnly))
        return file.read(largestSidecar);
    qCWarning(lcVideo) << "VideoSegmentCache: ignoring the stored size + hashes at" << path << "(size" << file.size()
                       << "," << file.errorString() << ")";
    return {};
}

// Only for a path not yet booked; it adds to the queue and the total without looking for an
// earlier entry.
void VideoSegmentCache::book(const QString& path, qint64 size)
{
    m_lruPaths.push_back(path);
    m_fileSizes.insert(path, size);
    m_totalBytes += size;
}

// Searches the queue from the front, so the cost grows with the number of booked files. Sizes and
// total stay as they are.
void VideoSegmentCache::moveToMostRecent(const QString& path)
{
    if (m_lruPaths.size() < 2)
        return;
    const auto found = std::find(m_lruPaths.begin(), m_lruPaths.end(), path);
    // An unknown path must not be added here, as it would have no entry in the size table; the
    // last path is already in place.
    if (found == m_lruPaths.end() || std::next(found) == m_lruPaths.end())
        return;
    m_lruPaths.erase(found);
    m_lruPaths.push_back(path);
}

// Removes the least recently used files until the total is no larger than the budget; a total
// equal to the budget evicts nothing.
void VideoSegmentCache::evictToBudget()
{
    while (m_budgetBytes < m_totalBytes && !m_lruPaths.empty()) {
        // Locked anew for each file, and under a shared hold each file counts as one operation. If
        // the lock is not obtained, eviction stops and the total stays above the budget until a
        // later save or initialize tries again.
        CacheLockGuard guard(*this);
        if (!guard.locked())
            return;
        const QString path = m_lruPaths.front();
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qCDebug(lcVideo) << "Could not remove cache file" << path;
        // The entry leaves the books even if its file was already gone or could not be removed, so
        // every pass shortens the queue and the loop ends. A file left behind is booked again by
        // the next initialize.
        m_totalBytes -= m_fileSizes.take(path);
        m_lruPaths.pop_front();
    }
}

} // namespace velorin::video

#include "moc_videosegmentcache.cpp"
