#pragma once

#include "core/clock.h"
#include "model/videoinformation.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class QThread;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::video {

class VideoSegmentCache;
class VideoSegmentDownloadReply;
class VideoSegmentDownloader;
class VideoSegmentHashChecker;

// A streamed route video as one random-access, read-only file for the media
// framework. The file is fetched in 1 MiB segments: from the on-disk segment cache
// when it holds a good copy, otherwise from the content server with a range request;
// every segment is checked against the video's SHA-1 list before a reader sees it,
// and a segment from the server is written back to the cache. A window of about
// three minutes of video is read ahead of the reader.
//
// Threads: the device object belongs to the thread that made it (the player's GUI
// thread) and emits its signals there; its requests, timers and handlers run on a
// thread of its own, "segment-fetch", the disk cache on "segment-cache-io" and the
// digests on the pool "segment-hash". The media framework reads on its demuxer thread
// and blocks there in 250 ms slices until a segment arrives. Since a seek on the GUI
// thread waits for a demuxer that is blocked in such a read, nothing that delivers a
// segment may need the GUI thread. The media framework also reads a little on the GUI
// thread while the source is being set: sourceReady comes only once segment 0 and the
// last segment (where an MP4 index may sit) are in memory, and a read on the device's
// own thread that finds its segment missing fails at once instead of waiting.
class ProgressiveDownloadIODevice : public QIODevice {
    Q_OBJECT
public:
    static constexpr int tickIntervalMs = 1000;
    static constexpr int sizeProbeTimeoutMs = 5000;
    static constexpr int readWaitSliceMs = 250;
    static constexpr int retryDelayMs = 1000;
    static constexpr int httpErrorLimit = 20;
    static constexpr int validationFailureLimit = 10;
    static constexpr int rearmLimit = 3;
    static constexpr int evictionMargin = 24;
    static constexpr int farReadConfirmSpan = 24;
    static constexpr qint64 unstickAfterMs = 60000;
    static constexpr qint64 wedgedAfterMs = 5000;
    static constexpr qint64 starvedAfterMs = 3000;
    static constexpr int holeWarningSpan = 10;
    static constexpr qint64 statusIntervalMs = 30000;
    static constexpr qint64 defaultBitRateKbps = 3000;
    static constexpr qint64 windowBytesPerKbps = 23040;   // 180 s of video, 1024 bits to the kilobit
    static constexpr qint64 windowCapBytes = 419430400;   // 400 MiB
    static constexpr int initialWindowPercent = 25;
    static constexpr int smallestInitialWindow = 8;
    static constexpr int mostConcurrentDownloads = 4;

    ProgressiveDownloadIODevice(const VideoInformation& videoInformation, QObject* parent = nullptr,
                                const util::time::Clock& clock = util::time::currentClock());
    ~ProgressiveDownloadIODevice() override;

    bool isSequential() const override { return false; }
    bool open(OpenMode mode) override;
    void close() override;
    qint64 size() const override { return _fileSize.load(); }

    // Requests the missing segments of the window from this segment on; callable from
    // any thread, it runs on the fetch thread.
    Q_INVOKABLE void ensureReadAhead(int fromSegment);
    // The media has played to its end: from now on only segments that are read are
    // fetched, so the rewind at the end does not refill a whole window.
    void markPlaybackFinished();
    // 1 to 4 segment requests at once.
    void setMaxConcurrentDownloads(int count);
    int currentSegment() const;
    qint64 bytesBufferedAhead() const;

    int idealWindow() const;
    int initialWindow() const;
    // Failed fetches of a segment since it was last accepted from the server (HTTP
    // errors and bad bytes together).
    int failedAttempts(int segment) const;
    // The object that hosts the device's requests, timers and handlers on its fetch
    // thread; for diagnostics and tests, which must touch it on that thread only.
    QObject* fetchContext() const { return m_fetchContext; }
    qint64 segmentSize() const { return _segmentSize; }

    // The stored size-and-hashes document: {"hashes": [...], "size": n}, compact.
    static QByteArray sizeAndHashesDocument(qint64 size, const QStringList& hashes);
    // Its "size"; 0 when the document is not an object or has no integer size.
    static qint64 storedDocumentSize(const QByteArray& document);
    // Segments of 1 MiB for a size; 0 for a size of 0 or less.
    static qint64 segmentCountFor(qint64 size);
    // Sizes beyond this many segments cannot be addressed and count as unknown.
    static constexpr qint64 largestSegmentCount = 0x7fffffff;

signals:
    void sourceReady();
    // From the thread that read, or from the device's thread; at most once.
    void readFailed(qint64 pos, const QString& reason);
    void initialBufferReady();
    void downloadBufferFilledPercentageChanged(int percentage);
    void streamStats(int kbPerSecond, qint64 bytesBufferedAhead);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    // Threads.
    void runOnFetchThread(std::function<void()> work);
    void emitOnDeviceThread(std::function<void()> emission);
    bool isOnFetchThread() const;
    void setUpOnFetchThread();
    void startOnFetchThread();
    void shutDownOnFetchThread();
    // Opening and sizing.
    void sizeWindows();
    void startFromContentServer();
    void startSizeProbe();
    void settleSize(qint64 trueSize);
    void countSegmentsByTheHashes();
    void maybeEmitSourceReady();
    // Reads and read-ahead.
    void trackPlayheadLocked(int segment);
    void queueEnsureReadAhead(int fromSegment);
    void ensureReadAheadNow(int fromSegment);
    void emitFillIfChanged(int fill);
    void onTick();
    void reportReadFailure(qint64 pos, const QString& reason);
    // Segment fetch, check and storage.
    void requestFromCache(const QList<int>& segments);
    void onSegmentReady(int segment, const QByteArray& bytes, const QByteArray& sha1);
    void fetchFromCdn(int segment);
    void onCdnReplyFinished(VideoSegmentDownloadReply* reply);
    void onCdnReplyAbandoned(int segment, VideoSegmentDownloadReply* reply);
    // The segment asked for past a whole last one is not there: the file ends before it.
    void endBefore(int segment);
    void onValidationFailure(int segment, const QString& reason);
    // One more failed fetch of a segment, counted.
    struct FailedFetch {
        int count = 0;
        bool permanent = false;
        // The first failure, every tenth and the last are logged.
        bool isWorthLogging() const { return permanent || count == 1 || count % 10 == 0; }
    };
    // Counts a failed fetch and takes the segment out of flight. At the limit, or at once
    // when asked, the segment is failed for good and its waiting readers wake; otherwise
    // the count is kept once endFailedFetch has armed the retry.
    FailedFetch countFailedFetch(int segment, int limit, bool givesUpAtOnce = false);
    void endFailedFetch(int segment, const FailedFetch& failure);
    void scheduleRetry(int segment, int failedAttempts = 0);
    void verifySegmentAsync(int segment, const QByteArray& bytes, int kbps, bool fromDisk);
    void onSegmentChecked(int segment, const QByteArray& bytes, int kbps, bool fromDisk, bool matches);
    void acceptSegment(int segment, const QByteArray& bytes, int kbps, bool fromDisk);
    void rearmAfterRecovery();
    void clearAttempts(int segment);
    // Stored size and hashes.
    void onStoredMetadataLoaded(const QByteArray& document);
    void confirmStoredMetadata();
    void compareStoredWithCdn();
    void offerForStoring();
    void storeSizeAndHashes(qint64 size, const QStringList& hashes);

    // Under _mutex.
    qint64 nowMs() const;
    int segmentCountLocked() const;
    qint64 expectedSizeLocked(int segment) const;
    bool isAcceptableSizeLocked(int segment, qint64 length) const;
    int windowSpanLocked() const;
    int firstHoleLocked() const;
    int contiguousLocked() const;
    int windowCachedLocked() const;
    void recomputeFillLocked();
    void addInFlightLocked(int segment);
    void clearInFlightLocked(int segment);
    bool startupSegmentsSettledLocked() const;
    QString statusLineLocked() const;
    static QString segmentSetText(const QSet<int>& segments);

    const util::time::Clock& m_clock;
    VideoInformation _videoInformation;
    QThread* m_fetchThread = nullptr;
    QObject* m_fetchContext = nullptr;
    network::NetworkAccessManager* _network = nullptr;
    VideoSegmentDownloader* _downloader = nullptr;
    VideoSegmentHashChecker* _hashChecker = nullptr;
    VideoSegmentCache* _cache;
    QThread* _cacheThread = nullptr;
    QThreadPool _hashPool;
    util::time::Timer* _tickTimer = nullptr;
    std::atomic<qint64> _fileSize;
    qint64 _segmentSize;
    bool _hashesReady = false;
    bool _sizeSettled = false;
    // Settled with the catalogue's size, which is in whole kilobytes, rounded down.
    bool _sizeIsCatalogues = false;
    // The segment asked for once past a whole last one; -1 until then.
    int _segmentPastTheEnd = -1;
    bool _sourceReadyEmitted = false;
    qint64 _probedSize = 0;
    bool _metadataStored = false;
    qint64 _storedSize = 0;
    QStringList _storedHashes;
    VideoSegmentHashChecker* _confirmHashChecker = nullptr;
    qint64 _cdnSize = 0;
    bool _cdnSizeDone = false;
    bool _cdnHashesDone = false;
    bool _storedCompared = false;
    int _idealWindow = 0;
    int _initialWindow = 0;

    mutable QMutex _mutex;
    QWaitCondition _segmentArrived;
    QHash<int, QByteArray> _memory;
    QSet<int> _inFlight;
    QHash<int, qint64> _lastActivity;
    QSet<int> _failed;
    // Every segment the reader has been handed bytes of.
    QSet<int> _served;
    // The video changed on the server under bytes the reader already holds: nothing more is
    // fetched or handed out, and the stream is to start again from the server's new copy.
    bool _restartRequired = false;
    QSet<int> _errorExhausted;
    QHash<int, int> _rearmCount;
    int _playhead = 0;
    int _evictionAnchor = 0;
    int _farCandidate = -1;
    int _fillPercent = 0;
    int _lastEmittedFill = -1;
    bool _initialBufferReady = false;
    bool _readFailedReported = false;
    std::atomic<bool> _closing{false};
    bool _demandOnly = false;
    int _maxConcurrent = mostConcurrentDownloads;
    qint64 _reads = 0;
    qint64 _bytesRead = 0;
    qint64 _waitSlices = 0;
    int _blockedOn = -1;
    int _lastServedSegment = -1;
    qint64 _blockedSinceMs = 0;
    qint64 _lastStatusMs = 0;
    QHash<int, int> _attempts;
    QList<int> _cacheRequests;
    bool _cacheRequestsQueued = false;
};

} // namespace velorin::video
