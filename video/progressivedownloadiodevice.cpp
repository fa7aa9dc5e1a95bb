/*
 * Serves a remote video as a read-only, seekable device whose bytes come from fixed-size segments
 * held in memory. A read copies out of _memory or waits there, while the fetch thread chooses
 * segments, asks the disk cache on a third thread, turns to the content server for what the disk
 * lacks, and checks bodies against the hash list before memory takes them. _mutex guards the state
 * that the reader shares with the fetch thread. Read-ahead begins once size and hashes are both
 * settled, and sourceReady follows when the first and last segments have arrived or failed.
 * Closing stops the fetch thread before the cache thread, since the former hands the latter its
 * writes.
 */
#include "video/progressivedownloadiodevice.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "video/cryptfileiodevice.h"
#include "video/videosegmentcache.h"
#include "video/videosegmentdownloader.h"
#include "video/videosegmenthashchecker.h"

#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace velorin::video {

// ---------------------------------------------------------------------------
// Construction, opening and sizing

ProgressiveDownloadIODevice::ProgressiveDownloadIODevice(const VideoInformation& videoInformation, QObject* parent,
                                                         const util::time::Clock& clock)
    : QIODevice(parent)
    , m_clock(clock)
    , _videoInformation(videoInformation)
    , _cache(new VideoSegmentCache())
    , _fileSize(videoInformation.fileSize())
    , _segmentSize(VideoSegmentDownloader::segmentSize())
{
    // At most two hash jobs run at a time; further ones wait in the pool's queue until
    // shutDownOnFetchThread clears it.
    _hashPool.setMaxThreadCount(2);
    _hashPool.setObjectName(QStringLiteral("segment-hash"));
    _cache->setVideoInformation(_videoInformation);
    _cache->setHoldsLockAcrossQueuedWork(true);
    _cacheThread = new QThread(this);
    _cacheThread->setObjectName(QStringLiteral("segment-cache-io"));
    // An object with a parent cannot be moved to another thread, so the cache has none and the
    // destructor deletes it by hand. The same holds for m_fetchContext below.
    _cache->moveToThread(_cacheThread);

    m_fetchThread = new QThread(this);
    m_fetchThread->setObjectName(QStringLiteral("segment-fetch"));
    m_fetchContext = new QObject;
    m_fetchContext->setObjectName(QStringLiteral("segment-fetch-context"));
    m_fetchContext->moveToThread(m_fetchThread);

    // With m_fetchContext as the receiver, the handler runs on the fetch thread, although the
    // signal comes from the cache's thread and the lambda works on the device.
    connect(_cache, &VideoSegmentCache::segmentReady, m_fetchContext,
            [this](int segment, const QByteArray& bytes, const QByteArray& sha1) { onSegmentReady(segment, bytes, sha1); },
            Qt::QueuedConnection);
    _cacheThread->start();
    VideoSegmentCache* cache = _cache;
    // Queued before any request can be, so the cache is initialized by the time the first batch of
    // segments reaches it.
    QMetaObject::invokeMethod(cache, [cache] { cache->initialize(); }, Qt::QueuedConnection);
    m_fetchThread->start();
    // The network objects are set up by the first work item of the fetch thread. open() queues its
    // start behind it, so startOnFetchThread can count on finding them.
    runOnFetchThread([this] { setUpOnFetchThread(); });
}

ProgressiveDownloadIODevice::~ProgressiveDownloadIODevice()
{
    // Needed even when the device was never opened: both threads run from the constructor on, and
    // Qt aborts the program when a running QThread is destroyed.
    close();
    // Their threads have stopped, so nothing runs in them any more.
    delete _cache;
    _cache = nullptr;
    delete m_fetchContext;
    m_fetchContext = nullptr;
}

// The work is queued even when the caller is already on the fetch thread, so it never runs inside
// the caller, and items run in the order they were posted.
void ProgressiveDownloadIODevice::runOnFetchThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(m_fetchContext, std::move(work), Qt::QueuedConnection);
}

// Whether the device is closing is checked when the signal is due, not when it is posted, so
// emissions still queued at close() are dropped. The lock is released before the emission because
// a slot may call methods that take _mutex themselves.
void ProgressiveDownloadIODevice::emitOnDeviceThread(std::function<void()> emission)
{
    QMetaObject::invokeMethod(this, [this, emission = std::move(emission)] {
        {
            QMutexLocker lock(&_mutex);
            if (_closing)
                return;
        }
        emission();
    }, Qt::QueuedConnection);
}

bool ProgressiveDownloadIODevice::isOnFetchThread() const
{
    return QThread::currentThread() == m_fetchThread;
}

// These objects are created here rather than in the constructor so that they belong to the fetch
// thread, where their replies and signals are handled.
void ProgressiveDownloadIODevice::setUpOnFetchThread()
{
    _network = new network::NetworkAccessManager(m_fetchContext, m_clock);
    // A rebuilt connection pool would destroy the segment requests in flight; the
    // device retries its own failures instead.
    _network->setRecreateOnReplyError(false);
    _downloader = new VideoSegmentDownloader(_network, m_fetchContext);
    _hashChecker = new VideoSegmentHashChecker(_network, m_fetchContext, m_clock);
}

// Picks one of two starts. Without a hash file the size probe alone decides when read-ahead
// begins; with one, the size and hashes stored on disk are tried first, and onStoredMetadataLoaded
// falls back to the server when they are of no use.
void ProgressiveDownloadIODevice::startOnFetchThread()
{
    if (_closing)
        return;
    if (_videoInformation.hashFileUrl().isEmpty()) {
        startSizeProbe();
        // There is no list to wait for. The pass queued next does nothing while the size is open;
        // settleSize then starts read-ahead itself.
        _hashesReady = true;
        queueEnsureReadAhead(0);
    } else {
        const QUrl url = _videoInformation.url();
        auto* watcher = new QFutureWatcher<QByteArray>(m_fetchContext);
        connect(watcher, &QFutureWatcher<QByteArray>::finished, m_fetchContext, [this, watcher] {
            watcher->deleteLater();
            // deleteLater only marks the watcher for deletion on a later turn of the event loop,
            // so its result can still be read here.
            onStoredMetadataLoaded(watcher->result());
        });
        // The stored document is read on the pool, which keeps file access off the fetch thread.
        // The job holds a copy of the address and does not touch the device.
        watcher->setFuture(QtConcurrent::run(&_hashPool, [url] { return VideoSegmentCache::loadVideoMetadata(url); }));
    }
    _tickTimer = m_clock.createTimer(m_fetchContext);
    _tickTimer->setInterval(util::time::fromMilliseconds(tickIntervalMs));
    connect(_tickTimer, &util::time::Timer::timeout, m_fetchContext, [this] { onTick(); });
    _tickTimer->start();
}

// The objects are destroyed on the thread they belong to, from the work item that close() queues
// and waits for. The final quit() ends the event loop and with it that wait.
void ProgressiveDownloadIODevice::shutDownOnFetchThread()
{
    if (_tickTimer)
        _tickTimer->stop();
    // Drops hash jobs that have not begun. One already running works on its own copies of the
    // bytes and the expected hash, so it may outlast its watcher.
    _hashPool.clear();
    // The replies go with their downloader before the client that carries them.
    delete _downloader;
    delete _confirmHashChecker;
    delete _hashChecker;
    delete _network;
    _downloader = nullptr;
    _confirmHashChecker = nullptr;
    _hashChecker = nullptr;
    _network = nullptr;
    _tickTimer = nullptr;
    qDeleteAll(m_fetchContext->children());
    QThread::currentThread()->quit();
}

// Rounds up: with segments of 100 bytes, 200 bytes make 2 segments and 201 make 3. Dividing first
// avoids the overflow that adding to a very large size could cause. A size of zero or less has no
// segments.
qint64 ProgressiveDownloadIODevice::segmentCountFor(qint64 size)
{
    const qint64 segment = VideoSegmentDownloader::segmentSize();
    if (size <= 0)
        return 0;
    return size / segment + (size % segment != 0 ? 1 : 0);
}

// Opens on the catalogue's size without waiting for the network; the true size may replace it
// later in settleSize. A closed device stays closed, because its threads have ended.
bool ProgressiveDownloadIODevice::open(OpenMode mode)
{
    if (!(mode & QIODevice::ReadOnly)) {
        setErrorString(QStringLiteral("ProgressiveDownloadIODevice is read-only"));
        return false;
    }
    if (_closing || isOpen()) {
        setErrorString(QStringLiteral("ProgressiveDownloadIODevice cannot be opened again"));
        return false;
    }
    // Segment numbers are ints, so a size that would need more than largestSegmentCount of them is
    // turned away like an unknown one.
    if (_fileSize <= 0 || _segmentSize <= 0 || segmentCountFor(_fileSize) > largestSegmentCount) {
        setErrorString(QStringLiteral("Video file size unknown; cannot open progressive device"));
        qCWarning(lcVideo) << "ProgressiveDownloadIODevice: fileSize/segmentSize invalid for"
                           << network::urlForLog(_videoInformation.url());
        return false;
    }
    sizeWindows();
    runOnFetchThread([this] { startOnFetchThread(); });

    // The media framework reads in large blocks of its own; a second buffer in between
    // would only copy every byte once more.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

// Derives the read-ahead window and the smaller start-up window, both in segments, from the bit
// rate and the file size. It has to run again whenever _fileSize changes by whole segments, since
// both are capped by the segment count.
void ProgressiveDownloadIODevice::sizeWindows()
{
    const qint64 rate = _videoInformation.bitRateKbps() > 0 ? _videoInformation.bitRateKbps() : defaultBitRateKbps;
    // Capped before the product, so an absurd rate cannot overflow it.
    const qint64 windowBytes = std::min(std::min(rate, windowCapBytes) * windowBytesPerKbps, windowCapBytes);
    const qint64 count = segmentCountFor(_fileSize);
    int ideal = 0;
    int initial = 0;
    {
        QMutexLocker lock(&_mutex);
        // The extra segment covers the part lost in the division: a window worth 4.6 segments
        // becomes 5. A file of 3 segments cuts that to 3.
        ideal = int(std::min<qint64>(windowBytes / _segmentSize + 1, count));
        // A share of the ideal window, raised to smallestInitialWindow where the share is too
        // small and then cut to the length of the file.
        initial = int(std::min<qint64>(std::max(ideal * initialWindowPercent / 100, smallestInitialWindow), count));
        _idealWindow = ideal;
        _initialWindow = initial;
    }
    qCInfo(lcVideo).nospace() << "ProgressiveDownloadIODevice: total=" << _fileSize.load()
                              << " segSize=" << _segmentSize << " segCount=" << count << " ideal=" << ideal
                              << " initial=" << initial << " (effKbps=" << rate << ")";
}

// The size probe and the hash list are requested side by side and may finish in either order. Each
// handler calls the follow-up steps, and those return at once until the other half is there, so
// the later answer sets them off.
void ProgressiveDownloadIODevice::startFromContentServer()
{
    startSizeProbe();
    connect(_hashChecker, &VideoSegmentHashChecker::segmentHashesDownloaded, m_fetchContext, [this] {
        if (_closing)
            return;
        _hashesReady = true;
        countSegmentsByTheHashes();
        ensureReadAheadNow(0);
        offerForStoring();
    });
    _hashChecker->downloadSegmentHashes(_videoInformation.url(), _videoInformation.hashFileUrl(), QString());
}

// Three things can end the wait for the size: an answer, an abandoned reply or the timeout. Each
// calls settleSize, which heeds the first one only.
void ProgressiveDownloadIODevice::startSizeProbe()
{
    RemoteVideoInformationReply* reply = _downloader->requestRemoteVideoInformation(_videoInformation.url());
    connect(reply, &RemoteVideoInformationReply::finished, m_fetchContext, [this, reply] {
        const RemoteVideoInformation result = reply->remoteVideoInformation();
        reply->deleteLater();
        if (_closing)
            return;
        const bool valid = result.sizeKnown && result.size > 0 && segmentCountFor(result.size) <= largestSegmentCount;
        settleSize(valid ? result.size : 0);
        if (valid) {
            // Reached even when the timeout has already settled the size. The late answer then no
            // longer changes this playback, but it is still good enough to be stored for the next
            // one.
            _probedSize = result.size;
            offerForStoring();
        }
    });
    connect(reply, &RemoteVideoInformationReply::abandoned, m_fetchContext, [this, reply] {
        reply->deleteLater();
        if (_closing)
            return;
        qCWarning(lcVideo) << "ProgressiveDownloadIODevice: size probe abandoned \u2014 keeping the catalogue size";
        settleSize(0);
    });
    // The timer is not cancelled when an answer comes, so it has to check for itself whether the
    // size is still open.
    m_clock.singleShot(util::time::fromMilliseconds(sizeProbeTimeoutMs), m_fetchContext, [this] {
        if (_closing || _sizeSettled)
            return;
        qCWarning(lcVideo) << "ProgressiveDownloadIODevice: size probe timed out after" << sizeProbeTimeoutMs
                           << "ms \u2014 keeping the catalogue size";
        settleSize(0);
    });
}

// Fixes the size for playback, once; later calls change nothing. A trueSize below 1 means that the
// server gave none, and the catalogue's value stays in force with _sizeIsCatalogues set, which
// lets the end of the file be corrected when its last segment arrives.
void ProgressiveDownloadIODevice::settleSize(qint64 trueSize)
{
    if (_sizeSettled)
        return;
    _sizeSettled = true;
    const qint64 catalogueSize = _fileSize;
    if (trueSize < 1) {
        qCWarning(lcVideo) << "ProgressiveDownloadIODevice: could not determine the true file size; using the "
                              "catalogue value"
                           << catalogueSize;
        _sizeIsCatalogues = true;
        countSegmentsByTheHashes();
    } else if (const qint64 delta = trueSize - catalogueSize; delta != 0) {
        // A catalogue that cuts sizes down to whole kilobytes is short by 1 to 999 bytes, so +777
        // is only noted. A delta of +1000 or -5 is logged as a mismatch. The file's own size is
        // used in both cases.
        if (delta >= 1 && delta <= 999) {
            qCInfo(lcVideo).nospace() << "ProgressiveDownloadIODevice: true size " << trueSize << " (catalogue "
                                      << catalogueSize << ", +" << delta
                                      << " \u2014 expected kilobyte truncation)";
        } else {
            // A negative delta brings its own minus sign, so only a positive one is given a sign
            // here: "+1500" or "-1500".
            const QString message = QStringLiteral("Video size mismatch: catalogue %1, file %2, delta %3%4")
                                        .arg(catalogueSize)
                                        .arg(trueSize)
                                        .arg(delta > 0 ? QStringLiteral("+") : QString())
                                        .arg(delta);
            qCWarning(lcVideo).nospace() << "ProgressiveDownloadIODevice: catalogue size is WRONG for "
                                         << network::urlForLog(_videoInformation.url()) << " \u2014 "
                                         << message << ". Using the file's own value.";
            util::logEntry(message, 0, 0, _videoInformation.videoFileId());
        }
        {
            // Methods that run under the lock read _fileSize several times in one calculation.
            // Changing it under the same lock lets them see one value throughout.
            QMutexLocker lock(&_mutex);
            _fileSize = trueSize;
        }
        sizeWindows();
    }
    maybeEmitSourceReady();
    // If the hashes are still on their way, their handler makes this call instead.
    if (_hashesReady)
        ensureReadAheadNow(0);
}

// Called when the size settles and when the hashes arrive, since either can be last. Only a list
// with exactly one hash more than the catalogue's size has segments changes anything.
void ProgressiveDownloadIODevice::countSegmentsByTheHashes()
{
    if (!_sizeIsCatalogues || !_hashesReady)
        return;
    {
        QMutexLocker lock(&_mutex);
        const int count = segmentCountLocked();
        // Rounded down to kilobytes, the catalogue's size can fall short of a segment
        // boundary that the file crosses; the hash list still names that last segment.
        // A size one byte into it makes it the last, which then says where the file ends.
        if (_hashChecker->hashCount() != count + 1)
            return;
        // With 100-byte segments and a catalogue size of 298, count is 3; a list of 4 hashes sets
        // the size to 301. Segment 3 is then expected to have at least 1 byte, so
        // isAcceptableSizeLocked takes any length from 1 to 100, and acceptSegment reads the real
        // end from it.
        _fileSize = qint64(count) * _segmentSize + 1;
    }
    sizeWindows();
}

// A segment that failed for good counts as settled too. Otherwise one that cannot be had would
// hold back sourceReady for ever, and no read would come to report it.
bool ProgressiveDownloadIODevice::startupSegmentsSettledLocked() const
{
    const int last = segmentCountLocked() - 1;
    if (last < 0)
        return true;
    const auto settled = [this](int segment) {
        return (_memory.contains(segment) && !_memory.value(segment).isEmpty()) || _failed.contains(segment);
    };
    return settled(0) && settled(last);
}

// Called after each step that may have met the last open condition, and emits once. The flag has
// further effects: ensureReadAheadNow stops putting the first and last segments in front, and
// compareStoredWithCdn treats the size as handed over.
void ProgressiveDownloadIODevice::maybeEmitSourceReady()
{
    if (_closing || _sourceReadyEmitted || !_sizeSettled || !_hashesReady)
        return;
    {
        QMutexLocker lock(&_mutex);
        if (!startupSegmentsSettledLocked())
            return;
    }
    _sourceReadyEmitted = true;
    emitOnDeviceThread([this] { emit sourceReady(); });
}

// Can be called repeatedly; only the first call stops the threads. Waking the waiters matters as
// much as the flag: a reader blocked in readData then sees _closing and returns -1 instead of
// sleeping out its slice.
void ProgressiveDownloadIODevice::close()
{
    bool wasClosing = false;
    {
        QMutexLocker lock(&_mutex);
        wasClosing = _closing;
        _closing = true;
        _segmentArrived.wakeAll();
    }
    if (!wasClosing) {
        // The fetch thread never waits for this one, so waiting for it here is safe.
        if (m_fetchThread->isRunning()) {
            // The fetch thread goes first because it posts storeSegment calls to the cache. Once
            // it has ended, no further write can join the queue, and the quit posted below is
            // behind all of them.
            runOnFetchThread([this] { shutDownOnFetchThread(); });
            m_fetchThread->wait();
        }
        if (_cacheThread->isRunning()) {
            // Through the cache's own queue, so that segments already handed to it for
            // writing reach the disk before its thread ends.
            // The lock it may hold across a run of reads goes back with it.
            QThread* thread = _cacheThread;
            VideoSegmentCache* cache = _cache;
            QMetaObject::invokeMethod(cache, [cache, thread] {
                cache->releaseHeldLock();
                thread->quit();
            }, Qt::QueuedConnection);
            _cacheThread->wait();
        }
    }
    QIODevice::close();
}

qint64 ProgressiveDownloadIODevice::writeData(const char*, qint64)
{
    // open() only asks for the read bit, so a mode that holds the write bit as well gets past it.
    // Writing is refused here.
    return -1;
}

// ---------------------------------------------------------------------------
// Segment arithmetic and window measures (under _mutex)

qint64 ProgressiveDownloadIODevice::nowMs() const
{
    return util::time::toMilliseconds(m_clock.steadyNow());
}

// As with the other methods whose names end in Locked, the caller holds _mutex. The cap is applied
// before the cast, so the count fits an int.
int ProgressiveDownloadIODevice::segmentCountLocked() const
{
    if (_segmentSize <= 0)
        return 0;
    return int(std::min(segmentCountFor(_fileSize), largestSegmentCount));
}

// Only the last segment may be short. With 100-byte segments, a file of 230 bytes expects 30 for
// segment 2, while one of 200 bytes expects the full 100 for segment 1, where the remainder is 0.
qint64 ProgressiveDownloadIODevice::expectedSizeLocked(int segment) const
{
    if (segment != segmentCountLocked() - 1)
        return _segmentSize;
    const qint64 rest = _fileSize % _segmentSize;
    return rest == 0 ? _segmentSize : rest;
}

// A range rather than one exact size, because a last segment may be longer than a size taken from
// the catalogue suggests. For the other segments both bounds are _segmentSize, so only a full one
// passes.
bool ProgressiveDownloadIODevice::isAcceptableSizeLocked(int segment, qint64 length) const
{
    return length >= expectedSizeLocked(segment) && length <= _segmentSize;
}

// The part of the window that lies inside the file: with 10 segments, the playhead at 8 and a
// window of 5, it is 2.
int ProgressiveDownloadIODevice::windowSpanLocked() const
{
    return std::min(segmentCountLocked() - _playhead, _idealWindow);
}

// Looks at the same inclusive range that ensureReadAheadNow requests, from the playhead up to
// playhead + _idealWindow. An empty entry counts as a hole, and -1 means that the range has none.
int ProgressiveDownloadIODevice::firstHoleLocked() const
{
    const int last = segmentCountLocked() - 1;
    const int end = std::min(_playhead + _idealWindow, last);
    for (int segment = _playhead; segment <= end; ++segment) {
        const auto found = _memory.constFind(segment);
        if (found == _memory.cend() || found->isEmpty())
            return segment;
    }
    return -1;
}

int ProgressiveDownloadIODevice::contiguousLocked() const
{
    const int hole = firstHoleLocked();
    return (hole < 0 ? segmentCountLocked() : hole) - _playhead;
}

// Counts what the window holds regardless of gaps, while contiguousLocked stops at the first hole.
// The status line shows both, and a large difference points to a single missing segment.
int ProgressiveDownloadIODevice::windowCachedLocked() const
{
    const int end = _playhead + windowSpanLocked();
    int cached = 0;
    for (auto it = _memory.cbegin(); it != _memory.cend(); ++it) {
        if (it.key() >= _playhead && it.key() < end && !it->isEmpty())
            ++cached;
    }
    return cached;
}

// Must run after changes to memory, playhead or window for _fillPercent to match them. With
// nothing left ahead of the playhead the buffer counts as full, which also avoids a division by
// zero.
void ProgressiveDownloadIODevice::recomputeFillLocked()
{
    const int span = windowSpanLocked();
    if (span <= 0) {
        _fillPercent = 100;
        return;
    }
    // With the playhead at 4, a window of 10 and the first hole at 9, this is 5 * 100 / 10 = 50.
    // The contiguous run can come out longer than the span, hence the cap.
    _fillPercent = std::min(100, int(double(contiguousLocked()) * 100.0 / double(span)));
}

// _inFlight and _lastActivity change together here and in clearInFlightLocked. onTick finds stuck
// requests through the times, so a segment in flight without one would never be fetched again.
// Adding a segment twice just restarts its time.
void ProgressiveDownloadIODevice::addInFlightLocked(int segment)
{
    _inFlight.insert(segment);
    _lastActivity.insert(segment, nowMs());
}

void ProgressiveDownloadIODevice::clearInFlightLocked(int segment)
{
    _inFlight.remove(segment);
    _lastActivity.remove(segment);
}

// At most twelve numbers are written out: a set of 14 shows its twelve lowest and then "...+2",
// which keeps log lines short.
QString ProgressiveDownloadIODevice::segmentSetText(const QSet<int>& segments)
{
    QList<int> sorted(segments.cbegin(), segments.cend());
    std::sort(sorted.begin(), sorted.end());
    QStringList parts;
    constexpr int shown = 12;
    for (qsizetype i = 0; i < sorted.size() && i < shown; ++i)
        parts.append(QString::number(sorted.at(i)));
    if (sorted.size() > shown)
        parts.append(QStringLiteral("...+%1").arg(sorted.size() - shown));
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

int ProgressiveDownloadIODevice::currentSegment() const
{
    QMutexLocker lock(&_mutex);
    return _playhead;
}

qint64 ProgressiveDownloadIODevice::bytesBufferedAhead() const
{
    QMutexLocker lock(&_mutex);
    // An estimate in whole segments: the one being read counts in full, and so does a short last
    // one.
    return qint64(contiguousLocked()) * _segmentSize;
}

int ProgressiveDownloadIODevice::idealWindow() const
{
    QMutexLocker lock(&_mutex);
    return _idealWindow;
}

int ProgressiveDownloadIODevice::initialWindow() const
{
    QMutexLocker lock(&_mutex);
    return _initialWindow;
}

// ---------------------------------------------------------------------------
// Reads and read-ahead

void ProgressiveDownloadIODevice::queueEnsureReadAhead(int fromSegment)
{
    runOnFetchThread([this, fromSegment] { ensureReadAheadNow(fromSegment); });
}

// Runs the pass at once on the fetch thread and queues it from any other, since the pass uses
// flags that the fetch thread reads and writes without the lock.
void ProgressiveDownloadIODevice::ensureReadAhead(int fromSegment)
{
    if (isOnFetchThread())
        ensureReadAheadNow(fromSegment);
    else
        queueEnsureReadAhead(fromSegment);
}

// Serves at most the rest of one segment per call, so a larger read comes back short and has to be
// continued by the caller. A missing segment blocks the calling thread until it arrives, fails for
// good or the device closes; on the device's own thread the read fails instead. Returns 0 at the
// end of the file and -1 on failure.
qint64 ProgressiveDownloadIODevice::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    const qint64 pos = this->pos();
    if (pos >= _fileSize)
        return 0;
    const int segment = int(pos / _segmentSize);
    const bool ownThread = QThread::currentThread() == thread();

    QMutexLocker lock(&_mutex);
    // Done before the segment is looked up, so that even a read that has to wait moves the window
    // to where it is needed.
    trackPlayheadLocked(segment);
    for (;;) {
        if (_closing)
            return -1;
        if (_failed.contains(segment)) {
            // reportReadFailure takes the same lock, so it has to be released before the call,
            // here and at the other failing exits.
            lock.unlock();
            reportReadFailure(pos, QStringLiteral("segment %1 permanently unavailable").arg(segment));
            return -1;
        }
        const auto found = _memory.constFind(segment);
        if (found != _memory.cend() && !found->isEmpty()) {
            const QByteArray& bytes = *found;
            const qint64 offset = pos % _segmentSize;
            // With 100-byte segments, a read of 80 bytes at position 250 starts at offset 50 of
            // segment 2 and gets the 50 bytes left in it. The file size cuts it further if the
            // file ends sooner.
            const qint64 length = std::min({maxSize, qint64(bytes.size()) - offset, _fileSize - pos});
            if (length > 0) {
                std::memcpy(data, bytes.constData() + offset, size_t(length));
                ++_reads;
                _bytesRead += length;
                // The window moves only when the reader enters another segment; until then
                // arrivals and the tick keep it filled, and a hop to the fetch thread for
                // every read of a segment would only contend for this lock.
                const bool entered = segment != _lastServedSegment;
                // Entering a segment also notes it in _served, which tells compareStoredWithCdn
                // whether the reader already holds bytes of a segment that has since changed.
                _lastServedSegment = segment;
                if (entered)
                    _served.insert(segment);
                if (segment == _blockedOn) {
                    const qint64 waited = nowMs() - _blockedSinceMs;
                    _blockedOn = -1;
                    const bool tail = segment == segmentCountLocked() - 1 && _playhead < _idealWindow;
                    const bool initialBufferReady = _initialBufferReady;
                    lock.unlock();
                    // Only a long wait in running playback is worth a warning. Waits before the
                    // first buffer was full, or for the end of the file while playback is still
                    // near its start, are expected.
                    if (waited < starvedAfterMs || !initialBufferReady || tail) {
                        qCInfo(lcVideo).nospace() << "DIAG-READ unblocked seg=" << segment << " after " << waited
                                                  << "ms \u2014 serving " << length << " bytes";
                    } else {
                        qCWarning(lcVideo).nospace() << "DIAG-READ unblocked seg=" << segment << " after " << waited
                                                     << "ms \u2014 the decoder was starved for this long";
                    }
                }
                if (entered)
                    queueEnsureReadAhead(segment);
                return length;
            }
            qCWarning(lcVideo).nospace() << "ProgressiveDownloadIODevice: segment " << segment
                                         << " cached but unusable at offset " << offset << " (size " << bytes.size()
                                         << ") \u2014 evicting and re-fetching";
            // With the segment gone from memory and from the requests in flight, the next
            // read-ahead pass asks for it again. This read goes on below as if it had never been
            // there.
            _memory.remove(segment);
            clearInFlightLocked(segment);
        }
        // Comes after the look-up, so segments already in memory are still served; only a miss
        // ends the read here.
        if (_restartRequired) {
            // What would come now is the server's new copy, after bytes of the old one: the
            // reader gets nothing more until its stream starts again from the new copy.
            lock.unlock();
            reportReadFailure(pos, QStringLiteral("segment %1 not read: the video changed on the server").arg(segment));
            return -1;
        }
        if (ownThread) {
            // Only this thread can deliver the segment, so waiting here would never end.
            lock.unlock();
            // The segment is requested all the same, so that a later read can find it in memory.
            queueEnsureReadAhead(segment);
            reportReadFailure(pos, QStringLiteral("segment %1 is not in memory for a read on the device's own thread")
                                       .arg(segment));
            return -1;
        }
        // A wait takes two rounds. The first notes the segment and the time and logs without the
        // lock; the loop then looks again, because the segment may have arrived meanwhile. Only
        // the second round sleeps.
        if (segment == _blockedOn) {
            ++_waitSlices;
            queueEnsureReadAhead(segment);
            // wait() releases the lock while it sleeps. It wakes for any arriving segment, a
            // permanent failure or close(), so the loop checks everything afresh. After a slice
            // without news the request is simply repeated.
            _segmentArrived.wait(&_mutex, readWaitSliceMs);
            continue;
        }
        _blockedOn = segment;
        _blockedSinceMs = nowMs();
        const bool inFlight = _inFlight.contains(segment);
        lock.unlock();
        qCDebug(lcVideo).nospace() << "DIAG-READ BLOCKED seg=" << segment << " pos=" << pos
                                   << " inFlight=" << (inFlight ? "yes" : "NO(!)")
                                   << " \u2014 waiting for this segment";
        lock.relock();
    }
}

// Tells playback and seeks from stray reads. With a window of 10 and the playhead at 20, a read of
// segment 28 moves it at once. A read of 200 is only remembered, and the playhead jumps when
// another read lands within farReadConfirmSpan of it. Without this, one look at a distant index
// would move the window and let segments still needed be evicted.
void ProgressiveDownloadIODevice::trackPlayheadLocked(int segment)
{
    if (std::abs(segment - _playhead) <= _idealWindow) {
        _playhead = segment;
        _farCandidate = -1;
    } else if (segment == segmentCountLocked() - 1 && _playhead < _idealWindow) {
        // The end of the file read early (an index at the end): not a seek.
        _farCandidate = segment;
    } else if (_farCandidate >= 0 && std::abs(segment - _farCandidate) <= farReadConfirmSpan) {
        // A second read of the same far segment also confirms it, as the distance is then 0.
        _playhead = segment;
        _farCandidate = -1;
    } else {
        _farCandidate = segment;
    }
}

// One read-ahead pass on the fetch thread: it evicts what lies behind the reader, picks missing
// segments while slots are free and hands them to the cache. It returns at once until size and
// hashes are settled, so callers need not check that themselves.
void ProgressiveDownloadIODevice::ensureReadAheadNow(int fromSegment)
{
    if (_closing || !_hashesReady || !_sizeSettled)
        return;
    QList<int> toRequest;
    bool limitHit = false;
    int fill = 0;
    int maxConcurrent = 0;
    QString wedgedLine;
    {
        QMutexLocker lock(&_mutex);
        const int last = segmentCountLocked() - 1;
        if (last < 0 || _restartRequired)
            return;
        // The number may have been queued before the file size changed and lie past the new end.
        fromSegment = std::clamp(fromSegment, 0, last);
        // The anchor moves with the tick only, so after a jump backwards it still stands
        // far ahead: the reader's own segments (its playhead, a far read not confirmed
        // yet, the one it waits for) must not go before the next tick has caught up.
        const int evictBelow = std::min(_evictionAnchor, _playhead) - evictionMargin;
        for (auto it = _memory.begin(); it != _memory.end();) {
            if (it.key() < evictBelow && it.key() != _farCandidate && it.key() != _blockedOn)
                it = _memory.erase(it);
            else
                ++it;
        }
        // After playback has finished only the wanted segment is requested. Otherwise the range
        // includes its upper end, which makes it one segment longer than the window.
        const int end = _demandOnly ? fromSegment : std::min(fromSegment + _idealWindow, last);
        QList<int> candidates;
        // The source is handed to the media framework only when its first reads, on
        // the GUI thread, can be served from memory: the start and the end go first.
        if (!_sourceReadyEmitted)
            candidates << 0 << last;
        for (int segment = fromSegment; segment <= end; ++segment)
            candidates << segment;
        // The first and last segments may appear twice in the list. The second time they are
        // already in flight and are skipped.
        for (const int segment : std::as_const(candidates)) {
            // Slots are taken by segments being read from disk, downloaded or hashed, and also by
            // those waiting for a retry, since all of them stay in _inFlight.
            if (_inFlight.size() >= _maxConcurrent) {
                limitHit = true;
                break;
            }
            if (_memory.contains(segment) || _inFlight.contains(segment) || _failed.contains(segment))
                continue;
            addInFlightLocked(segment);
            toRequest.append(segment);
        }
        recomputeFillLocked();
        fill = _fillPercent;
        maxConcurrent = _maxConcurrent;
        // Nothing could be requested because all slots are taken. If even the most recently active
        // one has been silent for wedgedAfterMs, none of them is moving: ages of 4000 and 9000 ms
        // give a youngest of 4000. This is only logged; onTick does the re-fetching.
        if (limitHit && toRequest.isEmpty() && !_inFlight.isEmpty()) {
            const qint64 now = nowMs();
            qint64 youngest = -1;
            QString ages;
            for (const int segment : std::as_const(_inFlight)) {
                const qint64 age = _lastActivity.contains(segment) ? now - _lastActivity.value(segment) : 0;
                youngest = youngest < 0 ? age : std::min(youngest, age);
                ages += QStringLiteral("%1:%2ms ").arg(segment).arg(age);
            }
            if (youngest >= wedgedAfterMs) {
                QString line;
                QDebug(&line).nospace() << "DIAG-FILL ensureReadAhead(" << fromSegment << ") kicked NOTHING and every one of "
                                        << _maxConcurrent << " slots is STALE (youngest " << youngest
                                        << "ms) \u2014 the fill is wedged. inflight=" << segmentSetText(_inFlight)
                                        << " ages=[" << ages.trimmed() << "] firstHole=" << firstHoleLocked();
                wedgedLine = line;
            }
        }
    }
    if (!wedgedLine.isEmpty())
        qCWarning(lcVideo).noquote() << wedgedLine;
    emitFillIfChanged(fill);
    requestFromCache(toRequest);
    // A pass that handed out a full set of requests queues another behind the work already
    // waiting. That one skips the segments now in flight.
    if (toRequest.size() >= maxConcurrent)
        queueEnsureReadAhead(fromSegment);
}

// Many passes leave the percentage as it was; only a change is passed on.
void ProgressiveDownloadIODevice::emitFillIfChanged(int fill)
{
    if (fill == _lastEmittedFill)
        return;
    _lastEmittedFill = fill;
    emitOnDeviceThread([this, fill] { emit downloadBufferFilledPercentageChanged(fill); });
}

// The regular pass that keeps things moving when no read or arrival does. It moves the eviction
// anchor, re-requests stuck segments, refills the window, warns of a failed segment ahead and
// writes the status line.
void ProgressiveDownloadIODevice::onTick()
{
    if (_closing || !_hashesReady || !_sizeSettled)
        return;
    QList<int> stuck;
    {
        QMutexLocker lock(&_mutex);
        _evictionAnchor = _playhead;
        const qint64 now = nowMs();
        for (auto it = _lastActivity.begin(); it != _lastActivity.end(); ++it) {
            // Resetting the time gives the new request its own full period before it counts as
            // stuck. Since the segment stays in _inFlight, onSegmentReady accepts the new result
            // and no other pass requests it as well.
            if (now - it.value() > unstickAfterMs) {
                stuck.append(it.key());
                // It stays in flight, fetched afresh from now on.
                it.value() = now;
            }
        }
        std::sort(stuck.begin(), stuck.end());
    }
    for (const int segment : std::as_const(stuck)) {
        qCWarning(lcVideo) << "ProgressiveDownloadIODevice: segment" << segment << "in-flight with NO BYTES for >"
                           << unstickAfterMs / 1000 << "s \u2014 un-sticking and re-fetching";
    }
    requestFromCache(stuck);
    int playhead = 0;
    {
        QMutexLocker lock(&_mutex);
        playhead = _playhead;
    }
    ensureReadAheadNow(playhead);

    qint64 holePos = -1;
    int ahead = 0;
    int hole = -1;
    {
        QMutexLocker lock(&_mutex);
        hole = firstHoleLocked();
        // A failed segment shortly ahead is reported before the reader runs into it, with the
        // position where that segment begins. The tick finds it again each time, but
        // reportReadFailure passes on only the first report.
        if (hole >= 0 && _failed.contains(hole) && hole - _playhead <= holeWarningSpan) {
            holePos = qint64(hole) * _segmentSize;
            ahead = hole - _playhead;
        }
    }
    if (holePos >= 0) {
        reportReadFailure(holePos, QStringLiteral("segment %1 permanently unavailable, %2 segment(s) ahead of the "
                                                  "playhead")
                                       .arg(hole)
                                       .arg(ahead));
    }

    QString status;
    {
        QMutexLocker lock(&_mutex);
        const qint64 now = nowMs();
        // Written at once when the buffer is below half, a read is blocked or nothing was read
        // since the last line, and otherwise every statusIntervalMs. The counters restart with
        // each line, so its figures cover the time since the one before.
        if (_fillPercent < 50 || _blockedOn != -1 || _reads == 0 || now - _lastStatusMs >= statusIntervalMs) {
            status = statusLineLocked();
            _lastStatusMs = now;
            _reads = 0;
            _bytesRead = 0;
            _waitSlices = 0;
        }
    }
    if (!status.isEmpty())
        qCInfo(lcVideo).noquote() << status;
}

QString ProgressiveDownloadIODevice::statusLineLocked() const
{
    const qint64 now = nowMs();
    QList<int> inFlight(_inFlight.cbegin(), _inFlight.cend());
    std::sort(inFlight.begin(), inFlight.end());
    QStringList ages;
    for (const int segment : std::as_const(inFlight)) {
        const qint64 seconds = _lastActivity.contains(segment) ? (now - _lastActivity.value(segment)) / 1000 : 0;
        ages.append(QStringLiteral("%1:%2s").arg(segment).arg(seconds));
    }
    // Both stay -1 when memory is empty, and the line then shows mem=[-1..-1]#0.
    int lowest = -1;
    int highest = -1;
    for (auto it = _memory.cbegin(); it != _memory.cend(); ++it) {
        lowest = lowest < 0 ? it.key() : std::min(lowest, it.key());
        highest = std::max(highest, it.key());
    }
    return QStringLiteral("DIAG-DEV cur=%1 hole=%2 contig=%3 windowCached=%4/%5 fill=%6pct inflight=%7 ages=[%8] "
                          "failed=%9 mem=[%10..%11]#%12 reads=%13 bytes=%14 waitSlices=%15 blockedOn=%16 "
                          "blockedMs=%17")
        .arg(_playhead)
        .arg(firstHoleLocked())
        .arg(contiguousLocked())
        .arg(windowCachedLocked())
        .arg(windowSpanLocked())
        .arg(_fillPercent)
        .arg(segmentSetText(_inFlight), ages.join(QLatin1Char(',')), segmentSetText(_failed))
        .arg(lowest)
        .arg(highest)
        .arg(_memory.size())
        .arg(_reads)
        .arg(_bytesRead)
        .arg(_waitSlices)
        .arg(_blockedOn)
        .arg(_blockedOn != -1 ? now - _blockedSinceMs : 0);
}

// Reports the first failure of this device and drops later ones. It takes _mutex, so it must not
// be called with the lock held. From a read the signal is emitted before that read returns -1.
void ProgressiveDownloadIODevice::reportReadFailure(qint64 pos, const QString& reason)
{
    {
        QMutexLocker lock(&_mutex);
        if (_readFailedReported)
            return;
        _readFailedReported = true;
    }
    qCWarning(lcVideo) << "ProgressiveDownloadIODevice: readFailed \u2192 VideoPlayer P1a fallback."
                       << "pos=" << pos << "reason:" << reason;
    // A read hears of it on its own thread; the tick's finding goes out on the
    // device's thread.
    if (isOnFetchThread())
        emitOnDeviceThread([this, pos, reason] { emit readFailed(pos, reason); });
    else
        emit readFailed(pos, reason);
}

// Narrows later passes to the single segment that is wanted; requests already in flight still
// complete.
void ProgressiveDownloadIODevice::markPlaybackFinished()
{
    {
        QMutexLocker lock(&_mutex);
        if (_demandOnly)
            return;
        _demandOnly = true;
    }
    qCInfo(lcVideo) << "ProgressiveDownloadIODevice: playback finished \u2014 read-ahead is now demand-only (the "
                       "end-of-media rewind will not refill the window)";
}

void ProgressiveDownloadIODevice::setMaxConcurrentDownloads(int count)
{
    int limit = 0;
    {
        QMutexLocker lock(&_mutex);
        // At least one slot stays, as with none no segment could be requested. Lowering the limit
        // cancels nothing: going from 8 to 3 with 6 in flight means that new requests wait until
        // fewer than 3 are left.
        const int clamped = std::clamp(count, 1, mostConcurrentDownloads);
        if (clamped == _maxConcurrent)
            return;
        _maxConcurrent = clamped;
        limit = clamped;
    }
    qCInfo(lcVideo) << "ProgressiveDownloadIODevice: concurrent downloads limited to" << limit;
}

// ---------------------------------------------------------------------------
// Segment fetch, verification and storage

int ProgressiveDownloadIODevice::failedAttempts(int segment) const
{
    QMutexLocker lock(&_mutex);
    return _attempts.value(segment, 0);
}

void ProgressiveDownloadIODevice::clearAttempts(int segment)
{
    QMutexLocker lock(&_mutex);
    _attempts.remove(segment);
}

// The first step of every fetch, retries included: the disk is asked first, and onSegmentReady
// goes on to the server if need be. The caller has already marked the segments as in flight;
// otherwise their results would be dropped.
void ProgressiveDownloadIODevice::requestFromCache(const QList<int>& segments)
{
    if (segments.isEmpty())
        return;
    {
        QMutexLocker lock(&_mutex);
        _cacheRequests.append(segments);
        // A call already waiting in the cache's queue will take these segments along.
        if (_cacheRequestsQueued)
            return;
        _cacheRequestsQueued = true;
    }
    // The requests that gather while the cache thread is busy reach it as one batch,
    // whose files it reads side by side.
    VideoSegmentCache* cache = _cache;
    QMetaObject::invokeMethod(cache, [this, cache] {
        QList<int> batch;
        {
            QMutexLocker lock(&_mutex);
            // The list is taken and the flag cleared under one lock. A segment added before is
            // part of this batch, and one added after posts a new call, so none is left behind.
            batch.swap(_cacheRequests);
            _cacheRequestsQueued = false;
        }
        if (!_closing)
            cache->requestSegments(batch);
    }, Qt::QueuedConnection);
}

// Takes the cache's answer, which is empty when the disk has nothing usable. A result for a
// segment no longer in flight is dropped, for example after readData has discarded that segment.
void ProgressiveDownloadIODevice::onSegmentReady(int segment, const QByteArray& bytes, const QByteArray& sha1)
{
    if (_closing)
        return;
    bool acceptable = false;
    {
        QMutexLocker lock(&_mutex);
        if (!_inFlight.contains(segment)) {
            lock.unlock();
            qCInfo(lcVideo).nospace() << "DIAG-SEG " << segment << " disk-result DROPPED (no longer in _inFlight)";
            return;
        }
        acceptable = isAcceptableSizeLocked(segment, bytes.size());
    }
    if (bytes.isEmpty() || !acceptable) {
        // Nothing usable on disk: the server's copy replaces it once accepted.
        fetchFromCdn(segment);
    } else if (sha1.size() == CryptFileIODevice::digestLength) {
        // The cache hashed these very bytes while it verified its file: its digest is
        // held against the list, which spares a second pass over the segment.
        const QString expected = _hashChecker->hashAt(segment);
        // A segment that the list has no hash for is accepted as it is, just as in
        // verifySegmentAsync. A speed of 0 goes with disk results, which do not count as
        // downloads.
        onSegmentChecked(segment, bytes, 0, true, expected.isEmpty() || QString::fromLatin1(sha1.toHex()) == expected);
    } else {
        verifySegmentAsync(segment, bytes, 0, true);
    }
}

// Leaves _inFlight alone, so the segment keeps the slot it took when the cache was asked.
void ProgressiveDownloadIODevice::fetchFromCdn(int segment)
{
    VideoSegmentDownloadReply* reply = _downloader->downloadSegment(_videoInformation.url(), segment);
    connect(reply, &VideoSegmentDownloadReply::bytesReceived, m_fetchContext, [this, segment] {
        QMutexLocker lock(&_mutex);
        // Each piece received restarts the stuck timer, so a slow download that still moves is
        // left alone. The check avoids a time entry for a segment that is no longer in flight.
        if (_lastActivity.contains(segment))
            _lastActivity.insert(segment, nowMs());
    });
    connect(reply, &VideoSegmentDownloadReply::finished, m_fetchContext, [this, reply] { onCdnReplyFinished(reply); });
    connect(reply, &VideoSegmentDownloadReply::abandoned, m_fetchContext,
            [this, segment, reply] { onCdnReplyAbandoned(segment, reply); });
}

// Sorts the server's answer. A reply for the segment past the supposed end comes first, as a
// refusal is a valid answer there; then come failed requests, bodies of the wrong size and finally
// the hash check.
void ProgressiveDownloadIODevice::onCdnReplyFinished(VideoSegmentDownloadReply* reply)
{
    reply->deleteLater();
    if (_closing)
        return;
    const int segment = reply->segmentNumber();
    // 416 means that the requested range lies outside the file. For the one segment asked for on
    // suspicion that proves the end; for any other it counts as an HTTP error below.
    if (segment == _segmentPastTheEnd && reply->statusCode() == 416) {
        endBefore(segment);
        return;
    }
    if (reply->hasFailed()) {
        const int status = reply->statusCode();
        const bool forbidden = status == 403 || status == 404;
        // Without an answer from the server the retries never run out.
        const int limit = status > 0 ? httpErrorLimit : std::numeric_limits<int>::max();
        const FailedFetch failure = countFailedFetch(segment, limit, forbidden);
        const bool exhausted = failure.count >= limit;
        // Only segments that ran out of retries can be revived by rearmAfterRecovery. Those
        // refused with 403 or 404 stay failed.
        if (exhausted && !forbidden) {
            QMutexLocker lock(&_mutex);
            _errorExhausted.insert(segment);
        }
        if (failure.isWorthLogging()) {
            const char* suffix = !failure.permanent ? " transient -> retry in 1s"
                : exhausted                         ? " PERMANENT (HTTP error retries exhausted)"
                                                    : " PERMANENT";
            qCWarning(lcVideo).nospace() << "DIAG-SEG " << segment << " cdn-ERR status=" << status
                                         << " attempt=" << failure.count << suffix;
        }
        const qint64 ahead = bytesBufferedAhead();
        emitOnDeviceThread([this, ahead] { emit streamStats(0, ahead); });
        endFailedFetch(segment, failure);
        return;
    }
    const QByteArray body = reply->bytes();
    if (segment == _segmentPastTheEnd && body.isEmpty()) {
        endBefore(segment);
        return;
    }
    bool acceptable = false;
    qint64 expected = 0;
    {
        QMutexLocker lock(&_mutex);
        acceptable = isAcceptableSizeLocked(segment, body.size());
        expected = expectedSizeLocked(segment);
    }
    if (!acceptable) {
        onValidationFailure(segment, QStringLiteral("BADSIZE bytes=%1 expected=%2").arg(body.size()).arg(expected));
        return;
    }
    verifySegmentAsync(segment, body, reply->downloadSpeedKbps(), false);
}

// Takes back the extra byte that acceptSegment added to ask for this segment, so the file ends
// exactly on the segment boundary.
void ProgressiveDownloadIODevice::endBefore(int segment)
{
    {
        QMutexLocker lock(&_mutex);
        clearInFlightLocked(segment);
        _fileSize = qint64(segment) * _segmentSize;
    }
    qCInfo(lcVideo) << "ProgressiveDownloadIODevice: nothing follows segment" << segment - 1
                    << "-- the file ends at" << _fileSize.load() << "bytes";
    // The last segment is now the one before, which is already in memory, so the condition on the
    // startup segments may just have been met.
    maybeEmitSourceReady();
}

void ProgressiveDownloadIODevice::onCdnReplyAbandoned(int segment, VideoSegmentDownloadReply* reply)
{
    reply->deleteLater();
    if (_closing)
        return;
    qCWarning(lcVideo).nospace() << "DIAG-SEG " << segment
                                 << " cdn-ABANDONED (reply destroyed before finishing) -> retry in 1s";
    {
        QMutexLocker lock(&_mutex);
        clearInFlightLocked(segment);
    }
    scheduleRetry(segment);
}

// Handles a body that arrived but has the wrong size or hash. It shares one counter with the HTTP
// errors: after two of those, a first bad hash is attempt 3 and is measured against
// validationFailureLimit. A segment that fails for good here is not among those re-armed later.
void ProgressiveDownloadIODevice::onValidationFailure(int segment, const QString& reason)
{
    const FailedFetch failure = countFailedFetch(segment, validationFailureLimit);
    if (failure.isWorthLogging()) {
        qCWarning(lcVideo).nospace() << "DIAG-SEG " << segment << " cdn-" << reason << " attempt=" << failure.count
                                     << (failure.permanent ? " PERMANENT (validation retries exhausted)"
                                                           : " -> retry in 1s");
    }
    if (failure.permanent) {
        util::logEntry(QStringLiteral("Video segment %1 failed validation after %2 attempts: %3")
                           .arg(segment)
                           .arg(failure.count)
                           .arg(reason),
                       0, 0, _videoInformation.videoFileId());
    }
    endFailedFetch(segment, failure);
}

// Frees the slot and works out the number of this attempt. Only a permanent failure is recorded
// here; for a transient one scheduleRetry stores the count. The result must therefore go on to
// endFailedFetch, or the segment would drop out without a retry.
ProgressiveDownloadIODevice::FailedFetch
ProgressiveDownloadIODevice::countFailedFetch(int segment, int limit, bool givesUpAtOnce)
{
    QMutexLocker lock(&_mutex);
    FailedFetch failure;
    failure.count = _attempts.value(segment, 0) + 1;
    failure.permanent = givesUpAtOnce || failure.count >= limit;
    clearInFlightLocked(segment);
    if (failure.permanent) {
        _attempts.insert(segment, failure.count);
        _failed.insert(segment);
        // A reader waiting for this segment finds it in _failed and returns with an error instead
        // of waiting on.
        _segmentArrived.wakeAll();
    }
    return failure;
}

void ProgressiveDownloadIODevice::endFailedFetch(int segment, const FailedFetch& failure)
{
    // A failed first or last segment counts as settled, so giving up may be what lets sourceReady
    // go out.
    if (failure.permanent)
        maybeEmitSourceReady();
    else
        scheduleRetry(segment, failure.count);
}

// The segment is marked as in flight during the delay. It keeps its slot, and read-ahead passes do
// not request it before the retry is due.
void ProgressiveDownloadIODevice::scheduleRetry(int segment, int failedAttempts)
{
    m_clock.singleShot(util::time::fromMilliseconds(retryDelayMs), m_fetchContext, [this, segment] {
        if (!_closing)
            requestFromCache({segment});
    });
    QMutexLocker lock(&_mutex);
    addInFlightLocked(segment);
    // The failed attempt is counted only once its retry is armed: whoever sees the count
    // (the stream's watchers, a test moving the clock) can rely on the retry being due.
    if (failedAttempts > 0)
        _attempts.insert(segment, failedAttempts);
}

// Checks the bytes on the pool, because hashing a segment on the fetch thread would hold up other
// replies. The result returns to the fetch thread through the watcher.
void ProgressiveDownloadIODevice::verifySegmentAsync(int segment, const QByteArray& bytes, int kbps, bool fromDisk)
{
    const QString expected = _hashChecker->hashAt(segment);
    // With no hash for this segment, the size check made before is the only one.
    if (expected.isEmpty()) {
        acceptSegment(segment, bytes, kbps, fromDisk);
        return;
    }
    auto* watcher = new QFutureWatcher<bool>(m_fetchContext);
    connect(watcher, &QFutureWatcher<bool>::finished, m_fetchContext, [=, this] {
        const bool matches = watcher->result();
        watcher->deleteLater();
        if (_closing)
            return;
        // The server's new hash list may have come in meanwhile: the bytes are held
        // against the list in force now.
        if (_hashChecker->hashAt(segment) != expected) {
            verifySegmentAsync(segment, bytes, kbps, fromDisk);
            return;
        }
        onSegmentChecked(segment, bytes, kbps, fromDisk, matches);
    });
    // The job has its own handles on the bytes and the hash and does not use the device.
    // QByteArray shares its data, so the segment is not copied.
    watcher->setFuture(QtConcurrent::run(&_hashPool, [bytes, expected] {
        return VideoSegmentHashChecker::sha1Hex(bytes) == expected;
    }));
}

// A damaged disk copy leads to a download and does not count as a failed attempt. A mismatch in a
// download does count.
void ProgressiveDownloadIODevice::onSegmentChecked(int segment, const QByteArray& bytes, int kbps, bool fromDisk,
                                                   bool matches)
{
    if (matches) {
        acceptSegment(segment, bytes, kbps, fromDisk);
    } else if (fromDisk) {
        qCWarning(lcVideo).nospace() << "DIAG-SEG " << segment << " disk-BADHASH bytes=" << bytes.size()
                                     << " -> re-fetching from CDN";
        fetchFromCdn(segment);
    } else {
        onValidationFailure(segment, QStringLiteral("BADHASH bytes=%1").arg(bytes.size()));
    }
}

// The one place where a segment enters memory. State changes and the waking of the reader happen
// under the lock; signals, the write to disk and the next pass follow after its release.
void ProgressiveDownloadIODevice::acceptSegment(int segment, const QByteArray& bytes, int kbps, bool fromDisk)
{
    int fill = 0;
    bool initialReady = false;
    int playhead = 0;
    qint64 grownTo = 0;
    {
        QMutexLocker lock(&_mutex);
        _memory.insert(segment, bytes);
        clearInFlightLocked(segment);
        // Without a size from the server the file's last bytes would be cut off: the last
        // segment comes whole, and says where the file ends.
        if (_sizeIsCatalogues && segment == segmentCountLocked() - 1) {
            // With 100-byte segments, a segment 3 of 40 bytes ends the file at 340, even if the
            // catalogue said 301.
            const qint64 end = qint64(segment) * _segmentSize + bytes.size();
            if (end > _fileSize) {
                _fileSize = end;
                grownTo = end;
            }
            // Without a hash list to count the segments, a whole last segment may be
            // followed by one the rounding hid: it is asked for once, and a refusal or an
            // empty answer ends the file here.
            if (bytes.size() == _segmentSize && _hashChecker->isEmpty() && _segmentPastTheEnd < 0) {
                // If segment 3 comes with its full 100 bytes, the size becomes 401, which makes
                // segment 4 exist and be requested. A 416 or an empty body sets it back to 400 in
                // endBefore, while a body of 25 bytes passes through here again and makes it 425.
                // Setting _segmentPastTheEnd limits this to one try.
                _segmentPastTheEnd = segment + 1;
                _fileSize = end + 1;
            }
        }
        recomputeFillLocked();
        fill = _fillPercent;
        if (!_initialBufferReady) {
            // Near the end fewer segments are enough: with 10 in the file, the playhead at 8 and
            // an initial window of 5, two will do. The flag is not taken back by a later seek, so
            // the signal goes out once.
            const int need = std::min(segmentCountLocked() - _playhead, _initialWindow);
            if (contiguousLocked() >= need) {
                _initialBufferReady = true;
                initialReady = true;
            }
        }
        playhead = _playhead;
        _segmentArrived.wakeAll();
    }
    if (grownTo > 0)
        qCInfo(lcVideo) << "ProgressiveDownloadIODevice: the last segment ends the file at" << grownTo
                        << "bytes -- reading it to there";
    // Only a download shows that the server is answering, so a disk result neither clears the
    // count of failed attempts nor revives other segments.
    if (!fromDisk) {
        clearAttempts(segment);
        rearmAfterRecovery();
    }
    emitFillIfChanged(fill);
    if (!fromDisk) {
        const qint64 ahead = bytesBufferedAhead();
        emitOnDeviceThread([this, kbps, ahead] { emit streamStats(kbps, ahead); });
    }
    if (initialReady)
        emitOnDeviceThread([this] { emit initialBufferReady(); });
    if (!fromDisk) {
        VideoSegmentCache* cache = _cache;
        // Queued after acceptance, so no body that failed its check reaches the disk. Segments
        // that came from there are not written again.
        QMetaObject::invokeMethod(cache, [cache, segment, bytes] { cache->storeSegment(segment, bytes); },
                                  Qt::QueuedConnection);
    }
    maybeEmitSourceReady();
    // This segment's slot is free again, and the queued pass can give it to the next one.
    queueEnsureReadAhead(playhead);
}

// Gives segments that failed through repeated HTTP errors another chance once a download has
// succeeded. Out of _failed and with their attempts cleared, they are picked up by the next
// read-ahead pass like new ones.
void ProgressiveDownloadIODevice::rearmAfterRecovery()
{
    QList<int> rearmed;
    {
        QMutexLocker lock(&_mutex);
        for (auto it = _errorExhausted.begin(); it != _errorExhausted.end();) {
            // _rearmCount is not reset on success, so a segment is revived at most rearmLimit
            // times. Without that bound, one that keeps failing would be requested again after
            // every good download.
            if (_rearmCount.value(*it, 0) < rearmLimit) {
                _failed.remove(*it);
                rearmed.append(*it);
                it = _errorExhausted.erase(it);
            } else {
                ++it;
            }
        }
        std::sort(rearmed.begin(), rearmed.end());
        for (const int segment : std::as_const(rearmed)) {
            _rearmCount[segment] += 1;
            _attempts.remove(segment);
        }
    }
    if (rearmed.isEmpty())
        return;
    QStringList numbers;
    for (const int segment : std::as_const(rearmed))
        numbers.append(QString::number(segment));
    qCWarning(lcVideo).noquote().nospace() << "DIAG-SEG re-armed {" << numbers.join(QLatin1Char(','))
                                           << "} -- the origin answers again after their HTTP errors";
}

// ---------------------------------------------------------------------------
// Stored size and hashes

QByteArray ProgressiveDownloadIODevice::sizeAndHashesDocument(qint64 size, const QStringList& hashes)
{
    QJsonObject object;
    object.insert(QLatin1String("hashes"), QJsonArray::fromStringList(hashes));
    // Read back by storedDocumentSize under the same key.
    object.insert(QLatin1String("size"), size);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Returns 0 for text that is not a JSON object and for a missing or non-integer size, which the
// caller treats as unusable.
qint64 ProgressiveDownloadIODevice::storedDocumentSize(const QByteArray& document)
{
    const QJsonDocument json = QJsonDocument::fromJson(document);
    if (!json.isObject())
        return 0;
    return json.object().value(QLatin1String("size")).toInteger(0);
}

// Starts playback from the stored size and hashes if they fit together, and has the server confirm
// them afterwards. An empty or unfit document leads to the ordinary start with a probe and a
// download of the list.
void ProgressiveDownloadIODevice::onStoredMetadataLoaded(const QByteArray& document)
{
    if (_closing)
        return;
    if (!document.isEmpty()) {
        const qint64 size = storedDocumentSize(document);
        int count = 0;
        // The hashes are loaded only for a plausible size; otherwise count stays 0 and the
        // document is rejected below.
        if (size > 0 && segmentCountFor(size) <= largestSegmentCount && _hashChecker->loadHashes(document))
            count = _hashChecker->hashCount();
        if (count > 0 && count == segmentCountFor(size)) {
            _storedSize = size;
            _storedHashes = _hashChecker->hashes();
            qCInfo(lcVideo).nospace() << "ProgressiveDownloadIODevice: starting from the stored size " << size
                                      << " and " << count
                                      << " hashes -- not waiting on the CDN, checking it in the background";
            // Set before settleSize, which starts read-ahead only if the hashes are ready.
            _hashesReady = true;
            settleSize(size);
            confirmStoredMetadata();
            return;
        }
        // A list may have been loaded before the document was rejected. Left in place, it would be
        // used to judge segments until the server's list arrives.
        _hashChecker->clear();
        qCWarning(lcVideo).nospace() << "ProgressiveDownloadIODevice: ignoring the stored size + hashes for "
                                     << network::urlForLog(_videoInformation.url()) << " (size " << size << ", "
                                     << count << " hashes) -- asking the CDN";
    }
    startFromContentServer();
}

// Asks the server for size and hashes while playback already runs on the stored ones. The two
// answers come in either order, and compareStoredWithCdn waits for both.
void ProgressiveDownloadIODevice::confirmStoredMetadata()
{
    RemoteVideoInformationReply* reply = _downloader->requestRemoteVideoInformation(_videoInformation.url());
    connect(reply, &RemoteVideoInformationReply::finished, m_fetchContext, [this, reply] {
        const RemoteVideoInformation result = reply->remoteVideoInformation();
        reply->deleteLater();
        _cdnSize = result.sizeKnown && result.size > 0 ? result.size : 0;
        _cdnSizeDone = true;
        compareStoredWithCdn();
    });
    connect(reply, &RemoteVideoInformationReply::abandoned, m_fetchContext, [this, reply] {
        reply->deleteLater();
        _cdnSizeDone = true;
        compareStoredWithCdn();
    });
    // A second checker receives the new list, so that the stored one stays in force for incoming
    // segments until the two have been compared.
    _confirmHashChecker = new VideoSegmentHashChecker(_network, m_fetchContext, m_clock);
    _confirmHashChecker->setReportsMissingHashes(false);
    connect(_confirmHashChecker, &VideoSegmentHashChecker::segmentHashesDownloaded, m_fetchContext, [this] {
        _cdnHashesDone = true;
        compareStoredWithCdn();
    });
    _confirmHashChecker->downloadSegmentHashes(_videoInformation.url(), _videoInformation.hashFileUrl(), QString());
}

// Ends in one of four ways: no full answer, and the stored data stays; no difference; a difference
// the reader has not touched, and the new copy is taken over in place; or one it has, and the
// stream must start again.
void ProgressiveDownloadIODevice::compareStoredWithCdn()
{
    if (_closing || _storedCompared || !_cdnSizeDone || !_cdnHashesDone)
        return;
    _storedCompared = true;
    const QStringList fresh = _confirmHashChecker->hashes();
    const QString url = network::urlForLog(_videoInformation.url());
    if (_cdnSize <= 0 || fresh.isEmpty()) {
        qCInfo(lcVideo).nospace() << "ProgressiveDownloadIODevice: could not confirm the stored size + hashes for "
                                  << url << " (CDN size " << _cdnSize << ", " << fresh.size()
                                  << " hashes) -- keeping them";
        return;
    }
    if (_cdnSize == _storedSize && fresh == _storedHashes) {
        qCInfo(lcVideo) << "ProgressiveDownloadIODevice: the CDN confirms the stored size + hashes for" << url;
        return;
    }
    // For stored hashes a, b, c and new ones a, x, c, d, shorter is 3, first is 1 and changed
    // becomes 1 and 3. Segments that only one of the lists has count as changed.
    const qsizetype shorter = std::min(fresh.size(), _storedHashes.size());
    qsizetype first = 0;
    while (first < shorter && fresh.at(first) == _storedHashes.at(first))
        ++first;
    QList<int> changed;
    for (qsizetype i = first; i < std::max(fresh.size(), _storedHashes.size()); ++i) {
        if (i >= shorter || fresh.at(i) != _storedHashes.at(i))
            changed.append(int(i));
    }
    const QString message = QStringLiteral("Video changed since its size + hashes were stored: size %1 -> %2, %3 -> "
                                           "%4 hashes, first difference at segment %5")
                                .arg(_storedSize)
                                .arg(_cdnSize)
                                .arg(_storedHashes.size())
                                .arg(fresh.size())
                                .arg(first);
    util::logEntry(message, 0, 0, _videoInformation.videoFileId());
    // The server's word wins: the ride reads its new copy whole. Once the reader holds a piece
    // of the old one that the new copy does not have (or the old size, which the media
    // framework takes when the source is handed over), going on would join two videos: its
    // stream starts again instead, from the new copy. So it does when the new list does not
    // fit the new size, which leaves nothing to check the new copy's segments against.
    const bool sizeChanged = _cdnSize != _storedSize;
    int takenAt = -1;
    bool restart = sizeChanged && fresh.size() != segmentCountFor(_cdnSize);
    {
        QMutexLocker lock(&_mutex);
        for (const int segment : std::as_const(changed)) {
            if (_served.contains(segment)) {
                takenAt = segment;
                break;
            }
        }
        // Evaluated only if no changed segment was served. Once sourceReady is out, the old size
        // may already be in use, so a new one cannot be slipped in.
        const bool sizeTaken = takenAt < 0 && sizeChanged && _sourceReadyEmitted;
        restart = restart || takenAt >= 0 || sizeTaken;
        if (restart) {
            // From now on read-ahead passes request nothing more, and a read that misses memory
            // fails.
            _restartRequired = true;
        } else {
            for (const int segment : std::as_const(changed)) {
                // The old bytes go, and so do old failures, since neither says anything about the
                // new copy. The pass queued at the end requests these segments afresh.
                _memory.remove(segment);
                _failed.remove(segment);
                _errorExhausted.remove(segment);
                _attempts.remove(segment);
            }
            if (sizeChanged)
                _fileSize = _cdnSize;
        }
    }
    // Stored in either case, so that the next start begins with the new data. A list that does not
    // fit the size is refused there.
    storeSizeAndHashes(_cdnSize, fresh);
    if (restart) {
        qCWarning(lcVideo).nospace() << "ProgressiveDownloadIODevice: " << message << " (" << url
                                     << "). This ride does not go on with the stored copy: its stream starts again "
                                        "from the new one.";
        QString reason;
        if (takenAt >= 0)
            reason = QStringLiteral("the video changed on the server after segment %1 was read from its stored copy")
                         .arg(takenAt);
        else if (fresh.size() == segmentCountFor(_cdnSize))
            reason = QStringLiteral("the video changed its size on the server after the stored size was handed over");
        else
            reason = QStringLiteral("the video changed on the server, and its new hash list does not fit its new size");
        // takenAt is -1 when no served segment changed, and the position is then 0.
        reportReadFailure(qint64(std::max(takenAt, 0)) * _segmentSize, reason);
        return;
    }
    qCWarning(lcVideo).nospace() << "ProgressiveDownloadIODevice: " << message << " (" << url
                                 << "). Nothing this ride read has changed: it reads the new copy from here on.";
    // The old segments were removed from memory above on this same thread, so no hash result can
    // be handled in between. Checks still running notice the new list in verifySegmentAsync and
    // start over.
    _hashChecker->replaceHashes(fresh);
    if (sizeChanged)
        sizeWindows();
    int playhead = 0;
    {
        QMutexLocker lock(&_mutex);
        playhead = _playhead;
    }
    maybeEmitSourceReady();
    queueEnsureReadAhead(playhead);
}

// Stores what the server reported, once both halves are there. Only a probed size counts; the
// catalogue's value is never stored as if it were confirmed.
void ProgressiveDownloadIODevice::offerForStoring()
{
    if (_metadataStored || _closing || _probedSize <= 0 || _hashChecker->isEmpty())
        return;
    _metadataStored = true;
    storeSizeAndHashes(_probedSize, _hashChecker->hashes());
}

void ProgressiveDownloadIODevice::storeSizeAndHashes(qint64 size, const QStringList& hashes)
{
    if (_closing)
        return;
    // onStoredMetadataLoaded rejects a document whose hash count does not match its size, so such
    // a pair would be useless on disk.
    if (hashes.size() != segmentCountFor(size)) {
        qCWarning(lcVideo).nospace() << "ProgressiveDownloadIODevice: not storing size + hashes for "
                                     << network::urlForLog(_videoInformation.url()) << " -- " << hashes.size()
                                     << " hashes for " << segmentCountFor(size) << " segments of " << size << " bytes";
        return;
    }
    VideoSegmentCache* cache = _cache;
    const QByteArray document = sizeAndHashesDocument(size, hashes);
    // The write is done on the cache's thread, from a document built beforehand, so it needs
    // nothing from the device.
    QMetaObject::invokeMethod(cache, [cache, document] { cache->storeVideoMetadata(document); }, Qt::QueuedConnection);
}

} // namespace velorin::video

#include "moc_progressivedownloadiodevice.cpp"
