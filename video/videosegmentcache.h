#pragma once

#include "core/volumeinformation.h"
#include "model/videoinformation.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>

namespace velorin::video {

// The disk cache of streamed route-video segments: one encrypted file per segment
// under the per-user cache folder "videoSegmentCache", plus one sidecar document
// per video with its size and segment hashes. Its total size stays under a budget
// derived from the disk's free space; the least recently used segments go first.
// Every operation on the folder holds the lock file "lock" (shared with other cache
// objects and processes) and is skipped when it cannot take it in time: the ride
// then goes on from the network.
//
// Created without a parent, handed its video, then moved to a thread of its own;
// all slots run there.
class VideoSegmentCache : public QObject {
    Q_OBJECT
public:
    static constexpr int lockWaitMs = 5000;
    static constexpr int longestReadablePath = 240;
    static constexpr qint64 freeSpaceReserve = 2147483648LL;
    static constexpr qint64 smallestBudget = 536870912LL;
    static constexpr qint64 largestBudget = 8589934592LL;
    static constexpr qint64 largestSidecar = 8388608LL;
    static constexpr int mostOperationsPerLockHold = 16;

    // The volumes are asked from the cache's thread, so they must outlive the cache.
    explicit VideoSegmentCache(const util::VolumeInformation& volumes = util::systemVolumes(),
                               QObject* parent = nullptr);
    ~VideoSegmentCache() override;

    void setVideoInformation(const VideoInformation& videoInformation);
    // How long an operation waits for the lock file before it is skipped. This is a real
    // wait that blocks the cache's thread, not a clock timer: the lock is held by another
    // cache or process that no clock of ours moves, and every operation has its answer
    // before it returns. The bound keeps a stuck holder from stalling the ride for longer.
    void setLockWait(int milliseconds) { m_lockWaitMs = milliseconds; }
    // Lets a run of queued operations share one hold of the lock file, given back once
    // nothing more waits in this thread's queue or after mostOperationsPerLockHold
    // operations. Taking the lock creates and syncs a file, which costs more than reading
    // a segment, and a read-ahead queues segments by the dozen. Only for a cache with a
    // thread of its own: on a shared thread another cache would wait for a lock whose
    // release can only run after it.
    void setHoldsLockAcrossQueuedWork(bool holds) { m_holdsLockAcrossQueuedWork = holds; }
    // Gives a lock held across queued work back now (before this cache's thread ends).
    void releaseHeldLock();

    // The per-user cache location (or the temporary folder when there is none).
    static QString cacheRoot();
    static QString cacheFolder();
    // The URL's path as a relative file path that cannot leave the cache folder:
    // "/" and the kept parts, each reduced to letters, digits, space, "-", "." and "_".
    // The files of a video take this readable form only where it is the decoded path
    // itself; where the reduction changed anything, two addresses could share it, and
    // they take the hashed form instead.
    static QString readableUrlPath(const QUrl& url);
    static QString urlPathHash(const QUrl& url);
    static QString sidecarPath(const QUrl& videoUrl);
    // The stored sidecar document of a video; empty when there is none or it is
    // refused. Touches no member and takes no lock, so any thread may call it.
    static QByteArray loadVideoMetadata(const QUrl& videoUrl);

    // Where a segment of a video lives; creates its folder. Empty when the folder
    // cannot be created.
    QString segmentFilePath(const QUrl& videoUrl, int segmentNumber);

    qint64 totalBytes() const { return m_totalBytes; }
    qint64 budgetBytes() const { return m_budgetBytes; }
    // Booked segment files, least recently used first.
    QStringList bookedPaths() const;

public slots:
    void initialize();
    void requestSegment(int segmentNumber);
    // Several segments at once, each answered as requestSegment answers, in the order
    // given; their files are read, decrypted and verified side by side, which a single
    // segment's digest, taken in one sequential sweep, cannot be.
    void requestSegments(const QList<int>& segmentNumbers);
    void storeSegment(int segmentNumber, const QByteArray& bytes);
    void saveToDiskCache(const VideoInformation& videoInformation, int segmentNumber, const QByteArray& bytes);
    void storeVideoMetadata(const QByteArray& document);

signals:
    // The answer to one requestSegment: the decrypted segment, or empty bytes when
    // it is not available from the disk; with the SHA-1 of the bytes, computed as they
    // were verified, so that a check against a hash list needs no second pass.
    void segmentReady(int segmentNumber, const QByteArray& bytes, const QByteArray& sha1);

protected:
    bool event(QEvent* event) override;

private:
    class CacheLockGuard;
    struct LoadedSegment {
        QByteArray bytes;
        QByteArray sha1;
    };

    bool takeLock();
    void giveBackLock();

    LoadedSegment loadFromDiskCache(const VideoInformation& videoInformation, int segmentNumber);
    static LoadedSegment readSegmentFile(const QString& path, const QByteArray& key, bool inParts);
    void noteLoaded(const QString& path, int segmentNumber, const QUrl& videoUrl);
    void book(const QString& path, qint64 size);
    void moveToMostRecent(const QString& path);
    void evictToBudget();
    void computeBudget();

    QDir m_dir;
    QLockFile m_lockFile;
    std::deque<QString> m_lruPaths;
    QHash<QString, qint64> m_fileSizes;
    qint64 m_totalBytes = 0;
    qint64 m_budgetBytes = 0;
    VideoInformation m_videoInformation;
    const util::VolumeInformation* m_volumes;
    int m_lockWaitMs = lockWaitMs;
    bool m_holdsLockAcrossQueuedWork = false;
    bool m_lockHeld = false;
    int m_operationsUnderHold = 0;
    bool m_releaseQueued = false;
};

} // namespace velorin::video
