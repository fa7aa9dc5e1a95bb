/*
 * Runs ProgressiveDownloadIODevice against a local HTTP server, a temporary environment and a
 * clock that moves only when a test advances it. The server's two routes answer from m_content and
 * m_hashDocument unless an override supplies another reply, and they count requests, so a test can
 * tell bytes from the server from bytes already on disk. A test sets the content, makes and opens
 * a device, waits in real time for signals, requests or log lines, and only then moves the clock.
 * Reads that may block go through ThreadReader; a read on the device's own thread fails at once
 * when its segment is not in memory. Log lines, log events and reports are captured throughout,
 * both to check their wording and to prove in cleanup that no URL signature or key got into them.
 */
#include "core/errorreporting.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/video/segmentfixtures.h"
#include "video/progressivedownloadiodevice.h"
#include "video/videosegmentcache.h"
#include "video/videosegmentdownloader.h"
#include "video/videosegmenthashchecker.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::test::hashDocument;
using velorin::test::requestedSegment;
using velorin::test::segmentHashes;
using velorin::test::videoBytes;
using velorin::video::ProgressiveDownloadIODevice;
using velorin::video::VideoSegmentCache;
using velorin::video::VideoSegmentHashChecker;
namespace util = velorin::util;

namespace {

// Also the segment size the device logs as segSize, so segment n starts at n * mebibyte, and a
// size of 3 * mebibyte + 500 means four segments, the last of 500 bytes.
constexpr qint64 mebibyte = 1048576;
constexpr int videoFileId = 4711;
// Handed to the device with each video; cleanup searches everything that was logged or reported
// for its hexadecimal form.
const QByteArray videoKey = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f00112233445566778899aabbccddeeff");
const QString videoCategory = QStringLiteral("velorinox.video");
const QString networkCategory = QStringLiteral("velorinox.network");
const QString dash = QStringLiteral("\u2014");

// Reads a stretch of the device on a thread of its own, as the media framework's
// demuxer does, in reads of a fixed size.
class ThreadReader {
public:
    // The thread starts in the initialiser list and takes the arguments by value, so they may be
    // temporaries. A failed seek leaves -2 in m_lastResult, which keeps it apart from the 0 of the
    // end of the file and the -1 of a failed read.
    ThreadReader(QIODevice* device, qint64 from, qint64 length, qint64 chunk)
        : m_device(device)
        , m_thread([=, this] {
            if (!device->seek(from)) {
                m_lastResult = -2;
            } else {
                QByteArray buffer(chunk, Qt::Uninitialized);
                while (m_bytes.size() < length) {
                    // Never asks for more than is still wanted, so bytes() ends exactly at the
                    // length even when the chunk is larger: 100 bytes wanted with a chunk of 32768
                    // asks for 100. A read may return less than asked, and the loop goes on.
                    const qint64 read = device->read(buffer.data(), std::min(chunk, length - m_bytes.size()));
                    m_lastResult = read;
                    if (read <= 0)
                        break;
                    m_bytes.append(buffer.constData(), read);
                }
            }
            // Set last. Whoever sees true in this atomic also sees the finished m_bytes and
            // m_lastResult, which have no lock of their own; that is why they may be read only
            // once isDone() holds.
            m_done = true;
        })
    {
    }
    // A reader still waiting when a test gives up is woken by closing the device.
    ~ThreadReader()
    {
        // The join has to happen on every path, since destroying a std::thread that is still
        // joinable ends the program, and a reader blocked in read() would keep the join waiting.
        // The device must outlive the reader, so tests declare the reader after it.
        if (!m_done)
            m_device->close();
        m_thread.join();
    }

    bool isDone() const { return m_done; }
    // Only once done.
    QByteArray bytes() const { return m_bytes; }
    // Tells why the loop ended: a positive count means the wanted length was reached, 0 the end of
    // the file, -1 a failed or interrupted read and -2 a failed seek.
    qint64 lastResult() const { return m_lastResult; }

private:
    QIODevice* m_device;
    QByteArray m_bytes;
    qint64 m_lastResult = 0;
    std::atomic<bool> m_done{false};
    // Must stay the last member. Members are initialised in the order of their declaration, and
    // the thread writes the ones above it as soon as it runs.
    std::thread m_thread;
};

} // namespace

class ProgressiveDownloadIODeviceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once for the whole class, but init and cleanup around each data row. The
    // server and its routes therefore live through all tests, while clock, log, counters and
    // environment are new for each row.
    void initTestCase();
    void init();
    void cleanup();

    void opensOnlyForReadingAKnownSize_data();
    void opensOnlyForReadingAKnownSize();
    void sizesItsWindowsByBitRate_data();
    void sizesItsWindowsByBitRate();
    void settlesTheSizeOnceWhateverTheProbeSays_data();
    void settlesTheSizeOnceWhateverTheProbeSays();
    void unprobedSizeReachesTheEndOfTheLastSegment_data();
    void unprobedSizeReachesTheEndOfTheLastSegment();
    void readsTheWholeFileByteIdentical_data();
    void readsTheWholeFileByteIdentical();
    void readsStopAtTheEndsTheyMeet();
    void tracksThePlayhead_data();
    void tracksThePlayhead();
    void keepsAFarReadUntilItIsConfirmed();
    void closeWakesABlockedReader();
    void fetchesOnlyWhatIsReadOncePlaybackFinished();
    void failedHoleAheadIsReportedOnce_data();
    void failedHoleAheadIsReportedOnce();
    void statusLineDescribesTheWindow_data();
    void statusLineDescribesTheWindow();
    void readerWaitsAreLoggedByLength_data();
    void readerWaitsAreLoggedByLength();
    void stalledFillIsReportedThenUnstuck();
    void fetchFailuresAreCountedAndRetried_data();
    void fetchFailuresAreCountedAndRetried();
    void exhaustedSegmentsAreRearmedThreeTimes();
    void badDiskCopyIsFetchedAgain_data();
    void badDiskCopyIsFetchedAgain();
    void storesSizeAndHashesOnceBothAreIn_data();
    void storesSizeAndHashesOnceBothAreIn();
    void startsFromAConsistentStoredCopy_data();
    void startsFromAConsistentStoredCopy();
    void ignoresAnInconsistentStoredCopy_data();
    void ignoresAnInconsistentStoredCopy();
    void segmentsFromTheServerAreCheckedAgainstItsHashes_data();
    void segmentsFromTheServerAreCheckedAgainstItsHashes();
    void aChangedVideoIsReadFromOneCopyOnly_data();
    void aChangedVideoIsReadFromOneCopyOnly();

private:
    // The query carries the marker text that cleanup looks for, so any log line or report with the
    // full address in it fails the test that caused it.
    QUrl videoUrl() const { return m_server.url(QStringLiteral("/videos/ride.mp4?Signature=s3cr3t&Expires=1")); }
    QUrl hashesUrl() const { return m_server.url(QStringLiteral("/hashes/ride.json?Signature=s3cr3t")); }
    QString loggedUrl() const
    {
        // The address as the device's log lines show it: without the query and in double quotes.
        // The port is the one the server is listening on, so it is asked for at each call.
        return QStringLiteral("\"http://127.0.0.1:%1/videos/ride.mp4\"").arg(m_server.port());
    }
    // The catalogue size is a parameter of its own because several tests give the device a size
    // that differs from the content the server holds.
    VideoInformation videoInformation(qint64 catalogueSize, qint64 bitRate = 0, bool withHashes = true) const
    {
        return VideoInformation(videoUrl(), withHashes ? hashesUrl() : QUrl(), 1, QStringLiteral("Test CDN"), 25.0,
                                QStringLiteral("h264"), videoFileId, -1, bitRate, catalogueSize, 100, videoKey,
                                false, 1920);
    }
    // Serves the content and its hash list; the overrides change single answers.
    void serve(const QByteArray& content)
    {
        // The routes read both fields at the moment of a request, so this has to come before the
        // device opens. Setting m_hashDocument again afterwards, as the short hash list does,
        // changes the list but not the video.
        m_content = content;
        m_hashDocument = hashDocument(segmentHashes(content));
    }
    std::unique_ptr<ProgressiveDownloadIODevice> makeDevice(qint64 catalogueSize, qint64 bitRate = 0,
                                                           bool withHashes = true)
    {
        auto device = std::make_unique<ProgressiveDownloadIODevice>(
            videoInformation(catalogueSize, bitRate, withHashes), nullptr, *m_clock);
        // The spies are attached before the caller can open the device, so no early signal is
        // missed. Each new device gets new spies: when a test makes a second one, the counts start
        // at zero and say nothing about the first.
        m_sourceReady = std::make_unique<QSignalSpy>(device.get(), &ProgressiveDownloadIODevice::sourceReady);
        m_readFailed = std::make_unique<QSignalSpy>(device.get(), &ProgressiveDownloadIODevice::readFailed);
        m_streamStats = std::make_unique<QSignalSpy>(device.get(), &ProgressiveDownloadIODevice::streamStats);
        m_initialBuffer = std::make_unique<QSignalSpy>(device.get(), &ProgressiveDownloadIODevice::initialBufferReady);
        return device;
    }
    // A device on the served content, opened and ready for the media framework.
    std::unique_ptr<ProgressiveDownloadIODevice> openReadyDevice(qint64 bitRate = 0)
    {
        // The catalogue size is taken from m_content, so serve() must have run before; with empty
        // content the size would be 0 and open would fail.
        auto device = makeDevice(m_content.size(), bitRate);
        // QVERIFY leaves a function with a plain return and cannot be used in one that returns a
        // value, so a failure comes back as a null pointer and each caller verifies it.
        if (!device->open(QIODevice::ReadOnly))
            return {};
        // The limit is real time and events are processed while waiting, but the manual clock
        // stands still. A device whose readiness hangs on a time-out or a retry never gets ready
        // here; such tests open it themselves and advance the clock.
        if (!QTest::qWaitFor([&] { return m_sourceReady->size() > 0; }, 20000))
            return {};
        return device;
    }
    // Holds every segment request and the size probe until released is set.
    void holdSegmentsUntil(const bool& released)
    {
        // The flag is captured by reference and looked at on every request, so it has to live as
        // long as requests can come. Setting it only affects later requests; those already held go
        // out with releaseHeldReplies(), so a test needs both steps, the flag first.
        m_segmentOverride = [this, &released](int, int) -> std::optional<HttpReply> {
            if (released)
                return std::nullopt;
            HttpReply reply = HttpReply::file(m_content);
            reply.held = true;
            return reply;
        };
    }
    int requestsFor(int segment) const { return m_requests.value(segment, 0); }
    int segmentRequests() const
    {
        int total = 0;
        // Key -1 counts the size probes, which are no segment requests, so negative keys add
        // nothing.
        for (auto it = m_requests.cbegin(); it != m_requests.cend(); ++it)
            total += it.key() >= 0 ? it.value() : 0;
        return total;
    }
    // Writes segments and the stored size + hashes into the disk cache, as an earlier
    // ride would have left them.
    void prepareDiskCache(const QByteArray& content, const QList<int>& segments, const QByteArray& document)
    {
        // A cache object of its own, gone before the device under test is made; the two meet only
        // in the files on disk. An empty document means that no size and hashes are stored.
        VideoSegmentCache cache;
        cache.setVideoInformation(videoInformation(content.size()));
        cache.initialize();
        // mid() stops at the end of the content, so a short last segment is stored with its real
        // length.
        for (const int segment : segments)
            cache.storeSegment(segment, content.mid(segment * mebibyte, mebibyte));
        if (!document.isEmpty())
            cache.storeVideoMetadata(document);
    }
    QByteArray diskSegment(int segment)
    {
        VideoSegmentCache cache;
        cache.setVideoInformation(videoInformation(m_content.size()));
        // Relies on the signal being emitted while requestSegment() runs, since nothing waits for
        // it here. If it did not come, value() yields an empty list and the result is an empty
        // array, which fails the caller's comparison.
        QSignalSpy ready(&cache, &VideoSegmentCache::segmentReady);
        cache.requestSegment(segment);
        return ready.value(0).value(1).toByteArray();
    }
    // The log events come from the device's threads, so they are read under the lock.
    QList<QJsonObject> logEntries() const
    {
        QMutexLocker lock(&m_logEntriesMutex);
        return m_logEntries;
    }
    QStringList logEntryMessages() const
    {
        QStringList messages;
        for (const QJsonObject& entry : logEntries())
            messages.append(entry.value(QStringLiteral("logEntry")).toString());
        return messages;
    }
    // Messages of one severity in the video category that contain the fragment. Tests compare the
    // whole list, so an additional line fails them just as a missing one does.
    QStringList lines(QtMsgType type, const QString& fragment) const
    {
        QStringList found;
        for (const LogCapture::Entry& entry : m_log->matching(type, videoCategory, fragment))
            found.append(entry.message);
        return found;
    }
    // Runs the clock a second at a time until the condition holds; false after the limit.
    // Each second waits first for every reply the server sent to reach the device: on a
    // loaded machine a megabyte takes longer than a slice, and a clock run past replies
    // still on their way fails what would have passed.
    bool advanceUntil(const std::function<bool()>& condition, int limitSeconds = 120)
    {
        // Each round waits up to 50 ms of real time for the condition, then for outstanding
        // replies, and only then moves the clock by one second. The bound is inclusive: a limit of
        // 10 allows eleven steps.
        for (int second = 0; second <= limitSeconds; ++second) {
            if (QTest::qWaitFor(condition, 50))
                return true;
            // A reply that never comes is not this wait's to judge: the condition below is.
            (void)QTest::qWaitFor(
                [this] {
                    // Compares the arrivals the device's side has logged with the replies the
                    // server has sent. Both start together, since init sets the counter to 0 and
                    // opens a new log; a test that clears the log before calling this would leave
                    // the count behind and spend the full 20 s in every round.
                    return m_log->count(QtDebugMsg, networkCategory, QStringLiteral(" received after"))
                        >= m_repliesSent;
                },
                20000);
            // Asked again before the clock moves, because the replies just waited for may have
            // fulfilled it, and one more second could set off a time-out or retry the test does
            // not expect.
            if (condition())
                return true;
            m_clock->advanceMs(1000);
        }
        return condition();
    }

    FakeHttpServer m_server;
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<ManualClock> m_clock;
    // Refers to *m_clock, so it is set up after the clock and taken down before it.
    std::optional<util::time::ClockOverride> m_clockOverride;
    std::unique_ptr<LogCapture> m_log;
    QList<QJsonObject> m_reports;
    mutable QMutex m_logEntriesMutex;
    QList<QJsonObject> m_logEntries;
    QByteArray m_content;
    QByteArray m_hashDocument;
    // Requests per segment since init, with the size probe under -1. The route raises the count
    // before it asks for an override, so the first attempt has number 1.
    QHash<int, int> m_requests;
    int m_repliesSent = 0;
    // Answers for single requests (segment -1 is the size probe); nothing means normal.
    std::function<std::optional<HttpReply>(int segment, int attempt)> m_segmentOverride;
    // Works like the segment override, but the attempt counts requests for the hash list and there
    // is no segment.
    std::function<std::optional<HttpReply>(int attempt)> m_hashOverride;
    int m_hashRequests = 0;
    std::unique_ptr<QSignalSpy> m_sourceReady;
    std::unique_ptr<QSignalSpy> m_readFailed;
    std::unique_ptr<QSignalSpy> m_streamStats;
    std::unique_ptr<QSignalSpy> m_initialBuffer;
};

void ProgressiveDownloadIODeviceTest::initTestCase()
{
    QVERIFY(m_server.listen());
    connect(&m_server, &FakeHttpServer::replySent, this, [this] { ++m_repliesSent; });
    m_server.route("GET", QStringLiteral("/videos/ride.mp4"), [this](const HttpRequestRecord& request) {
        // Comes out as -1 for the one-byte range request that asks for the file's size, and as the
        // segment number for the others.
        const int segment = requestedSegment(request);
        const int attempt = ++m_requests[segment];
        if (m_segmentOverride) {
            if (std::optional<HttpReply> reply = m_segmentOverride(segment, attempt))
                return *reply;
        }
        // The entity tag stays the same whatever m_content holds, so it does not tell a changed
        // video from the old one. In the tests of a changed video the difference shows in the size
        // and the hash list.
        return HttpReply::file(m_content).withHeader("ETag", "\"v1\"");
    });
    m_server.route("GET", QStringLiteral("/hashes/ride.json"), [this](const HttpRequestRecord&) {
        const int attempt = ++m_hashRequests;
        if (m_hashOverride) {
            if (std::optional<HttpReply> reply = m_hashOverride(attempt))
                return *reply;
        }
        return HttpReply::json(m_hashDocument);
    });
}

void ProgressiveDownloadIODeviceTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_server.clearRequests();
    m_requests.clear();
    m_repliesSent = 0;
    m_hashRequests = 0;
    // Overrides often capture locals of a test function by reference. They are dropped before the
    // next row so that no request reaches a lambda whose variables are gone.
    m_segmentOverride = nullptr;
    m_hashOverride = nullptr;
    m_content.clear();
    m_hashDocument.clear();
    util::detail::resetErrorPipeline();
    m_reports.clear();
    m_logEntries.clear();
    util::setErrorReportSink([this](const QJsonObject& report) { m_reports.append(report); });
    // This sink locks the mutex because entries arrive from the device's threads while the test
    // thread reads them through logEntries().
    util::addLogEntrySink(5, [this](const QJsonObject& entry) {
        QMutexLocker lock(&m_logEntriesMutex);
        m_logEntries.append(entry);
    });
    // The clock comes first because the override keeps a reference to it; cleanup goes the other
    // way round. makeDevice passes the same clock to the device, so everything timed moves
    // together.
    m_clock = std::make_unique<ManualClock>();
    m_clockOverride.emplace(*m_clock);
    m_log = std::make_unique<LogCapture>();
}

void ProgressiveDownloadIODeviceTest::cleanup()
{
    m_sourceReady.reset();
    m_readFailed.reset();
    m_streamStats.reset();
    m_initialBuffer.reset();
    // Replies a test left held are let go and the connections closed, so that nothing of this row
    // can arrive in the next one on the shared server.
    m_server.releaseHeldReplies();
    m_server.closeAllConnections();
    // Neither the signature of a URL nor the video's key reaches a log line, a report
    // or a log event.
    const QString keyText = QString::fromLatin1(videoKey.toHex());
    // Gathers all three outputs, log lines of every category, error reports and log events, so
    // that one loop can search them after each row, whatever the row was about.
    QStringList everything;
    for (const LogCapture::Entry& entry : m_log->entries())
        everything.append(entry.message);
    for (const QJsonObject& report : std::as_const(m_reports))
        everything.append(QString::fromUtf8(QJsonDocument(report).toJson()));
    for (const QJsonObject& entry : logEntries())
        everything.append(QString::fromUtf8(QJsonDocument(entry).toJson()));
    for (const QString& text : std::as_const(everything)) {
        QVERIFY2(!text.contains(QStringLiteral("s3cr3t")), qPrintable(text));
        // toHex() writes lower case, and a log might print the same bytes in upper case, hence the
        // comparison without case.
        QVERIFY2(!text.contains(keyText, Qt::CaseInsensitive), qPrintable(text));
    }
    m_log.reset();
    m_clockOverride.reset();
    m_clock.reset();
    util::detail::resetErrorPipeline();
    m_environment.reset();
}

void ProgressiveDownloadIODeviceTest::opensOnlyForReadingAKnownSize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("catalogueSize");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("warns");
    // The size is a valid one here, so the refusal comes from the mode alone, and no warning about
    // the size is logged.
    QTest::newRow("write-only") << int(QIODevice::WriteOnly) << 10 * mebibyte
                                << "ProgressiveDownloadIODevice is read-only" << false;
    QTest::newRow("size 0") << int(QIODevice::ReadOnly) << qint64(0)
                            << "Video file size unknown; cannot open progressive device" << true;
    QTest::newRow("negative size") << int(QIODevice::ReadOnly) << qint64(-5)
                                   << "Video file size unknown; cannot open progressive device" << true;
    // 2^63 - 1 bytes would be 2^43 segments of 1 MiB, far more than an int can number, so the size
    // counts as unknown instead of being cut to a wrong count.
    QTest::newRow("size beyond any segment number") << int(QIODevice::ReadOnly) << std::numeric_limits<qint64>::max()
                                                    << "Video file size unknown; cannot open progressive device" << true;
}

void ProgressiveDownloadIODeviceTest::opensOnlyForReadingAKnownSize()
{
    QFETCH(int, mode);
    QFETCH(qint64, catalogueSize);
    QFETCH(QString, error);
    QFETCH(bool, warns);
    auto device = makeDevice(catalogueSize);
    QVERIFY(!device->open(QIODevice::OpenMode(mode)));
    QCOMPARE(device->errorString(), error);
    QCOMPARE(lines(QtWarningMsg, QStringLiteral("ProgressiveDownloadIODevice: fileSize/segmentSize invalid for ") + loggedUrl())
                 .size(),
             warns ? 1 : 0);
    // A failed open must leave nothing running: ten seconds on the clock and a short real wait
    // bring neither a request nor a sourceReady.
    m_clock->advanceMs(10000);
    QTest::qWait(50);
    QCOMPARE(m_server.requestCount(), 0);
    QCOMPARE(m_sourceReady->size(), 0);
}

void ProgressiveDownloadIODeviceTest::sizesItsWindowsByBitRate_data()
{
    QTest::addColumn<qint64>("bitRate");
    QTest::addColumn<qint64>("catalogueSize");
    QTest::addColumn<int>("ideal");
    QTest::addColumn<int>("initial");
    QTest::addColumn<qint64>("effectiveRate");
    // 2000 segments, more than any window in these rows, so the file's length does not limit them;
    // only the five-segment row is about that limit.
    const qint64 long_ = 2000 * mebibyte;
    // Without a usable bit rate 3000 kbit/s is assumed. The ideal windows grow by 22 segments per
    // 1000 kbit/s, so 3000 gives 66 and 8000 gives 176. The initial window is a quarter of the
    // ideal one, rounded down: 66 / 4 is 16.
    QTest::newRow("no bit rate") << qint64(0) << long_ << 66 << 16 << qint64(3000);
    QTest::newRow("negative bit rate") << qint64(-1) << long_ << 66 << 16 << qint64(3000);
    QTest::newRow("8000 kbit/s") << qint64(8000) << long_ << 176 << 44 << qint64(8000);
    QTest::newRow("15000 kbit/s") << qint64(15000) << long_ << 330 << 82 << qint64(15000);
    // 20000 kbit/s would come to 440 segments, but the ideal window ends at 401, and a quarter of
    // that is 100.
    QTest::newRow("20000 kbit/s meets the cap") << qint64(20000) << long_ << 401 << 100 << qint64(20000);
    // The other end of the scale: the ideal window is at least 1 and the initial one at least 8,
    // so here the initial window is the larger of the two.
    QTest::newRow("1 kbit/s") << qint64(1) << long_ << 1 << 8 << qint64(1);
    // Half the largest 64-bit number overflows as soon as it is multiplied by more than 2. The
    // result still has to be the cap, not a negative or tiny window.
    QTest::newRow("beyond 64 bits when multiplied") << std::numeric_limits<qint64>::max() / 2 << long_ << 401 << 100
                                                    << std::numeric_limits<qint64>::max() / 2;
    // 10 bytes short of 5 MiB still needs five segments, and both windows shrink to that number
    // although 3000 kbit/s alone gives 66 and 16.
    QTest::newRow("five segments") << qint64(3000) << 5 * mebibyte - 10 << 5 << 5 << qint64(3000);
}

void ProgressiveDownloadIODeviceTest::sizesItsWindowsByBitRate()
{
    QFETCH(qint64, bitRate);
    QFETCH(qint64, catalogueSize);
    QFETCH(int, ideal);
    QFETCH(int, initial);
    QFETCH(qint64, effectiveRate);
    // No request gets an answer, so the windows and the size checked below come from the catalogue
    // values at open and not from anything the server said.
    m_segmentOverride = [](int, int) {
        HttpReply reply;
        reply.hang = true;
        return reply;
    };
    auto device = makeDevice(catalogueSize, bitRate);
    QVERIFY(device->open(QIODevice::ReadOnly));
    QCOMPARE(device->idealWindow(), ideal);
    QCOMPARE(device->initialWindow(), initial);
    QCOMPARE(device->size(), catalogueSize);
    QCOMPARE(lines(QtInfoMsg, QStringLiteral("ProgressiveDownloadIODevice: total=%1 segSize=1048576 segCount=%2 "
                                             "ideal=%3 initial=%4 (effKbps=%5)")
                                  .arg(catalogueSize)
                                  .arg(ProgressiveDownloadIODevice::segmentCountFor(catalogueSize))
                                  .arg(ideal)
                                  .arg(initial)
                                  .arg(effectiveRate))
                 .size(),
             1);
}

void ProgressiveDownloadIODeviceTest::settlesTheSizeOnceWhateverTheProbeSays_data()
{
    QTest::addColumn<qint64>("delta");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("report");
    // 3146228 bytes. In each row delta is the file's size minus the catalogue's, so a positive
    // delta means that the catalogue is too small.
    const qint64 size = 3 * mebibyte + 500;
    QTest::newRow("equal") << qint64(0) << "answer" << int(QtInfoMsg) << "" << "";
    // A size cut to whole kilobytes loses at most 999 bytes, so a difference up to that is
    // expected and only gets an information line.
    QTest::newRow("999 bytes above: kilobyte truncation")
        << qint64(999) << "answer" << int(QtInfoMsg)
        << QStringLiteral("ProgressiveDownloadIODevice: true size %1 (catalogue %2, +999 %3 expected kilobyte "
                          "truncation)")
               .arg(size)
               .arg(size - 999)
               .arg(dash)
        << "";
    // The smallest difference that cutting to kilobytes cannot explain; it brings a warning and a
    // log event.
    QTest::newRow("1000 bytes above") << qint64(1000) << "answer" << int(QtWarningMsg)
                                      << QStringLiteral("catalogue size is WRONG for ")
                                      << QStringLiteral("Video size mismatch: catalogue %1, file %2, delta +1000")
                                             .arg(size - 1000)
                                             .arg(size);
    // Cutting never makes a size larger, so a catalogue even one byte too big is wrong.
    QTest::newRow("1 byte below") << qint64(-1) << "answer" << int(QtWarningMsg)
                                  << QStringLiteral("catalogue size is WRONG for ")
                                  << QStringLiteral("Video size mismatch: catalogue %1, file %2, delta -1")
                                         .arg(size + 1)
                                         .arg(size);
    QTest::newRow("no Content-Range") << qint64(0) << "no range" << int(QtWarningMsg)
                                      << QStringLiteral("could not determine the true file size; using the "
                                                        "catalogue value %1")
                                             .arg(size)
                                      << "";
    QTest::newRow("abandoned") << qint64(0) << "abandoned" << int(QtWarningMsg)
                               << QStringLiteral("ProgressiveDownloadIODevice: size probe abandoned %1 keeping the "
                                                 "catalogue size")
                                      .arg(dash)
                               << "";
    QTest::newRow("hanging") << qint64(0) << "hang" << int(QtWarningMsg)
                             << QStringLiteral("ProgressiveDownloadIODevice: size probe timed out after 5000 ms %1 "
                                               "keeping the catalogue size")
                                    .arg(dash)
                             << "";
    // The same time-out as for the hanging probe, but the held answer is released after
    // sourceReady, to show what a late size may still change and what not.
    QTest::newRow("answer after the time-out") << qint64(0) << "late" << int(QtWarningMsg)
                                               << QStringLiteral("size probe timed out after 5000 ms") << "";
}

void ProgressiveDownloadIODeviceTest::settlesTheSizeOnceWhateverTheProbeSays()
{
    QFETCH(qint64, delta);
    QFETCH(QString, probe);
    QFETCH(int, type);
    QFETCH(QString, line);
    QFETCH(QString, report);
    serve(videoBytes(3 * mebibyte + 500, 3));
    const qint64 trueSize = m_content.size();
    const qint64 catalogueSize = trueSize - delta;
    m_segmentOverride = [&](int segment, int) -> std::optional<HttpReply> {
        if (segment != -1 || probe == "answer")
            return std::nullopt;
        // Status 200 without a Content-Range header, so the reply does not tell how long the file
        // is.
        HttpReply reply = HttpReply::withStatus(200, "x");
        if (probe == "no range")
            return reply;
        reply = HttpReply::file(m_content);
        // The abandoned probe hangs too, so that its transfer is still running when the test
        // deletes it.
        reply.hang = probe == "hang" || probe == "abandoned";
        reply.held = probe == "late";
        return reply;
    };
    auto device = makeDevice(catalogueSize);
    QVERIFY(device->open(QIODevice::ReadOnly));
    QTRY_COMPARE(requestsFor(-1), 1);
    if (probe == "abandoned") {
        // The transfer goes away under the device, on the thread it belongs to.
        QObject* context = device->fetchContext();
        bool deleted = false;
        // The server having counted the request does not prove that the reply is found at the
        // first look, so there are up to 100 tries, 20 ms apart.
        for (int attempt = 0; attempt < 100 && !deleted; ++attempt) {
            // The blocking call runs the lambda on the context's thread, where the replies belong,
            // and returns only when it has finished, so deleted and the other captured locals can
            // be used without a lock.
            QMetaObject::invokeMethod(context, [&] {
                for (QNetworkReply* reply : context->findChildren<QNetworkReply*>()) {
                    // The range of a single byte picks out the size probe among the segment
                    // requests running beside it.
                    if (reply->isRunning() && reply->request().rawHeader("Range") == "bytes=0-0") {
                        delete reply;
                        deleted = true;
                        return;
                    }
                }
            }, Qt::BlockingQueuedConnection);
            if (!deleted)
                QTest::qWait(20);
        }
        QVERIFY(deleted);
    } else if (probe == "hang" || probe == "late") {
        QTest::qWait(50);
        QCOMPARE(m_sourceReady->size(), 0);
        // Stops one millisecond short of the limit to pin it: at 4999 ms there is no time-out line
        // yet, and the next millisecond brings it.
        m_clock->advanceMs(4999);
        QVERIFY(lines(QtWarningMsg, QStringLiteral("timed out")).isEmpty());
        m_clock->advanceMs(1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_sourceReady->size(), 1, 20000);
    const bool probed = probe == "answer";
    // Only a probe answered in time changes the size; in all other rows the catalogue value stays.
    QCOMPARE(device->size(), probed ? trueSize : catalogueSize);
    if (!line.isEmpty())
        QCOMPARE(m_log->count(QtMsgType(type), videoCategory, line), 1);
    if (probed && delta == 0) {
        QVERIFY(lines(QtInfoMsg, QStringLiteral("true size")).isEmpty());
        QVERIFY(lines(QtWarningMsg, QStringLiteral("WRONG")).isEmpty());
    }
    if (report.isEmpty()) {
        QVERIFY(logEntryMessages().filter(QStringLiteral("mismatch")).isEmpty());
    } else {
        QCOMPARE(logEntryMessages(), QStringList{report});
        QCOMPARE(logEntries().first().value(QStringLiteral("videoFileID")).toInt(), videoFileId);
        QVERIFY(!logEntries().first().contains(QStringLiteral("rideID")));
        QCOMPARE(lines(QtWarningMsg, QStringLiteral("catalogue size is WRONG for ")).value(0),
                 QStringLiteral("ProgressiveDownloadIODevice: catalogue size is WRONG for %1 %2 \"%3\". Using the "
                                "file's own value.")
                     .arg(loggedUrl(), dash, report));
    }

    // The first bytes and the last are served on the device's own thread, as the
    // media framework reads them while the source is being set.
    char first[16];
    QCOMPARE(device->read(first, 16), qint64(16));
    QCOMPARE(QByteArray(first, 16), m_content.left(16));
    // Ten bytes are left from here, so a read of 16 returns 10. Reads on the device's own thread
    // do not wait, so this also shows that the first and the last segment are in memory by the
    // time sourceReady comes.
    QVERIFY(device->seek(device->size() - 10));
    QCOMPARE(device->read(first, 16), qint64(10));
    QCOMPARE(m_readFailed->size(), 0);

    if (probe == "late") {
        m_server.releaseHeldReplies();
        // The late answer still counts for the size kept for the next ride.
        QTRY_COMPARE(ProgressiveDownloadIODevice::storedDocumentSize(VideoSegmentCache::loadVideoMetadata(videoUrl())),
                     trueSize);
        // The size the source was handed over with does not move any more, even when the true one
        // becomes known.
        QCOMPARE(device->size(), catalogueSize);
    }
    // Neither the probe's time-out nor a late answer may announce the source a second time.
    m_clock->advanceMs(10000);
    QTest::qWait(50);
    QCOMPARE(m_sourceReady->size(), 1);
}

void ProgressiveDownloadIODeviceTest::unprobedSizeReachesTheEndOfTheLastSegment_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<qint64>("trueSize");
    QTest::addColumn<bool>("hashes");
    // 3147228 bytes become a catalogue size of 3147000. The 228 bytes cut off lie inside the
    // fourth segment, which the catalogue size reaches anyway.
    QTest::newRow("probe timed out") << "hang" << 3 * mebibyte + 1500 << true;
    QTest::newRow("probe without Content-Range") << "no range" << 3 * mebibyte + 1500 << true;
    // Rounded down, the size falls short of the segment that holds the last bytes.
    QTest::newRow("probe timed out, rounded below a segment") << "hang" << 3 * mebibyte + 200 << true;
    // 3145928 bytes become 3145000, below the 3145728 of three full segments. By the catalogue
    // there are three segments, while the file has a fourth of 200 bytes.
    QTest::newRow("probe without Content-Range, rounded below a segment") << "no range" << 3 * mebibyte + 200 << true;
    QTest::newRow("no hash list, rounded below a segment") << "no range" << 3 * mebibyte + 200 << false;
    // 3145728 bytes become 3145000, and three segments are right this time. Without a hash list
    // only asking for a fourth segment can show that none follows.
    QTest::newRow("no hash list, ends with a whole segment") << "no range" << 3 * mebibyte << false;
}

// The catalogue gives sizes in whole kilobytes, rounded down; a file whose index lies in
// its last bytes does not open when they are cut off.
void ProgressiveDownloadIODeviceTest::unprobedSizeReachesTheEndOfTheLastSegment()
{
    QFETCH(QString, probe);
    QFETCH(qint64, trueSize);
    QFETCH(bool, hashes);
    serve(videoBytes(trueSize, 5));
    if (!hashes)
        m_hashOverride = [](int) -> std::optional<HttpReply> { return HttpReply::withStatus(404); };
    // Integer division cuts the size down to a multiple of 1000, as in the catalogue.
    const qint64 catalogueSize = trueSize / 1000 * 1000;
    m_segmentOverride = [&](int segment, int) -> std::optional<HttpReply> {
        if (segment != -1)
            return std::nullopt;
        HttpReply reply = HttpReply::withStatus(200, "x");
        reply.hang = probe == "hang";
        return reply;
    };
    auto device = makeDevice(catalogueSize);
    QVERIFY(device->open(QIODevice::ReadOnly));
    QTRY_COMPARE(requestsFor(-1), 1);
    if (probe == "hang") {
        QTest::qWait(50);
        m_clock->advanceMs(5000);
    }
    // The missing hash list is asked for again on the clock, until its tries run out.
    if (!hashes)
        QVERIFY(advanceUntil([&] { return m_hashRequests == VideoSegmentHashChecker::maximumAttempts; }, 10));
    QTRY_COMPARE_WITH_TIMEOUT(m_sourceReady->size(), 1, 20000);
    QCOMPARE(device->size(), trueSize);
    // A read ends at the end of its segment, so the tail is read from the last one only.
    const qint64 length = std::min<qint64>(1000, trueSize % mebibyte == 0 ? mebibyte : trueSize % mebibyte);
    // length is at most 1000, which this array must hold: the last segment has 1500 bytes in the
    // first rows, giving 1000, then 200, giving 200, and a whole mebibyte in the last row, giving
    // 1000.
    char tail[1000];
    QVERIFY(device->seek(trueSize - length));
    QCOMPARE(device->read(tail, length), length);
    QVERIFY(QByteArray(tail, length) == m_content.right(length));
    QCOMPARE(m_readFailed->size(), 0);
    // The segment after the third is asked for once, also where a refusal ends the file.
    QCOMPARE(requestsFor(3), 1);
}

void ProgressiveDownloadIODeviceTest::readsTheWholeFileByteIdentical_data()
{
    QTest::addColumn<qint64>("chunk");
    QTest::newRow("32 KiB reads") << qint64(32768);
    // Each read asks for 7 bytes more than a segment holds and gets 1048576, since a read ends
    // with its segment; the next one starts at the following segment.
    QTest::newRow("reads straddling segments") << qint64(mebibyte + 7);
}

void ProgressiveDownloadIODeviceTest::readsTheWholeFileByteIdentical()
{
    QFETCH(qint64, chunk);
    // Eight segments, the last of 12345 bytes, so a short last segment is read as well.
    serve(videoBytes(7 * mebibyte + 12345, 7));
    const QByteArray digest = QCryptographicHash::hash(m_content, QCryptographicHash::Sha1);
    {
        auto device = openReadyDevice();
        QVERIFY(device);
        // Asks for 100 bytes more than there are, so that the loop ends on a read returning 0 and
        // not because the length is reached.
        ThreadReader reader(device.get(), 0, m_content.size() + 100, chunk);
        QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 30000);
        QCOMPARE(reader.lastResult(), qint64(0));   // the end of the file, not a failure
        QCOMPARE(QCryptographicHash::hash(reader.bytes(), QCryptographicHash::Sha1), digest);
        // The fetch thread reports the initial buffer by a queued call, which may arrive
        // after the reader, served from memory, has already reached the end.
        QTRY_COMPARE(m_initialBuffer->size(), 1);
        QCOMPARE(m_readFailed->size(), 0);
    }
    // One range request per segment, and the one-byte probe.
    for (int segment = 0; segment < 8; ++segment)
        QCOMPARE(requestsFor(segment), 1);
    QCOMPARE(requestsFor(-1), 1);
    QCOMPARE(m_hashRequests, 1);

    // A second ride on the same video reads the cache and the stored size and hashes.
    const int before = segmentRequests();
    // The first device went with its block, so what it kept is on disk. The new device has its own
    // spies, which is why streamStats can be checked for 0, while the request counts run on and
    // are compared with the value from before.
    auto device = openReadyDevice();
    QVERIFY(device);
    ThreadReader reader(device.get(), 0, m_content.size(), chunk);
    QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 30000);
    QCOMPARE(QCryptographicHash::hash(reader.bytes(), QCryptographicHash::Sha1), digest);
    QCOMPARE(segmentRequests(), before);
    QCOMPARE(m_streamStats->size(), 0);   // nothing came from a content server
    QCOMPARE(m_log->count(QtInfoMsg, videoCategory, QStringLiteral("starting from the stored size")), 1);
}

void ProgressiveDownloadIODeviceTest::readsStopAtTheEndsTheyMeet()
{
    serve(videoBytes(2 * mebibyte + 300, 11));
    auto device = openReadyDevice();
    QVERIFY(device);
    // Counts whole segments: the last one has only 300 bytes, yet the three together count as 3
    // MiB.
    QTRY_COMPARE(device->bytesBufferedAhead(), 3 * mebibyte);
    char buffer[5000];
    QCOMPARE(device->read(buffer, 0), qint64(0));
    // 1000 bytes before the end of segment 0. A read of 5000 stops at the boundary with 1000, and
    // the next one delivers the full 5000 from segment 1.
    QVERIFY(device->seek(mebibyte - 1000));
    QCOMPARE(device->read(buffer, 5000), qint64(1000));
    QCOMPARE(QByteArray(buffer, 1000), m_content.mid(mebibyte - 1000, 1000));
    QCOMPARE(device->read(buffer, 5000), qint64(5000));
    QCOMPARE(QByteArray(buffer, 5000), m_content.mid(mebibyte, 5000));
    QVERIFY(device->seek(device->size()));
    QCOMPARE(device->read(buffer, 5000), qint64(0));
    QVERIFY(device->atEnd());
    QVERIFY(!device->isSequential());
    QCOMPARE(device->write("x", 1), qint64(-1));
    QCOMPARE(m_readFailed->size(), 0);
}

void ProgressiveDownloadIODeviceTest::tracksThePlayhead_data()
{
    QTest::addColumn<QList<int>>("reads");
    QTest::addColumn<QList<int>>("playheads");
    // The window is 66 segments. From 10 to 70 is 60 ahead and from 70 to 5 is 65 back, so both
    // reads move the playhead at once.
    QTest::newRow("within the window") << QList<int>{10, 70, 5} << QList<int>{10, 70, 5};
    // 200 lies 190 segments from the playhead and only becomes a candidate. 210 is near the
    // candidate, which confirms the jump, and the playhead goes to 210.
    QTest::newRow("a far read waits for a second one near it") << QList<int>{10, 200, 210} << QList<int>{10, 10, 210};
    QTest::newRow("a second far read elsewhere only replaces the candidate")
        << QList<int>{10, 200, 300, 310} << QList<int>{10, 10, 10, 310};
    // Segment 399 is the last of the 400. Read while the playhead is near the start, it does not
    // move the playhead, not even the second time.
    QTest::newRow("the end read early is no seek") << QList<int>{0, 399, 1, 399} << QList<int>{0, 0, 1, 1};
    // 350 and 360 confirm a jump, and 399 is then only 39 segments ahead of the playhead, so it
    // counts as an ordinary read.
    QTest::newRow("the end read once the playhead is far on")
        << QList<int>{0, 350, 360, 399} << QList<int>{0, 0, 360, 399};
}

void ProgressiveDownloadIODeviceTest::tracksThePlayhead()
{
    QFETCH(QList<int>, reads);
    QFETCH(QList<int>, playheads);
    // With the hash list outstanding and no content served, no segment gets into memory, so the
    // test sees the playhead's rules alone.
    m_hashOverride = [](int) {
        HttpReply reply;
        reply.hang = true;
        return reply;
    };
    auto device = makeDevice(400 * mebibyte);
    QVERIFY(device->open(QIODevice::ReadOnly));
    QCOMPARE(device->idealWindow(), 66);
    for (qsizetype i = 0; i < reads.size(); ++i) {
        QVERIFY(device->seek(reads.at(i) * mebibyte + 17));
        char byte;
        // Nothing is in memory, so a read on the device's own thread fails at once.
        QCOMPARE(device->read(&byte, 1), qint64(-1));
        QCOMPARE(device->currentSegment(), playheads.at(i));
    }
    // Every read failed, but the signal comes for the first one only.
    QCOMPARE(m_readFailed->size(), 1);
    QVERIFY(m_readFailed->first().at(1).toString().contains(QStringLiteral("not in memory")));
}

void ProgressiveDownloadIODeviceTest::keepsAFarReadUntilItIsConfirmed()
{
    serve(videoBytes(40 * mebibyte, 59));
    // A bit rate of 1 kbit/s gives an ideal window of one segment, so nearly every seek is a far
    // one and little is read ahead.
    auto device = openReadyDevice(1);
    QVERIFY(device);
    QCOMPARE(device->idealWindow(), 1);
    // A seek near the end, confirmed by its second read, then a tick: the eviction line
    // now stands 24 segments behind segment 38.
    for (const qint64 pos : {38 * mebibyte + 10, 38 * mebibyte + 20}) {
        // Each position is read by a reader of its own; the first read makes segment 38 the
        // candidate and the second confirms it.
        ThreadReader reader(device.get(), pos, 10, 10);
        QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 10000);
        QCOMPARE(reader.bytes(), m_content.mid(pos, 10));
    }
    QCOMPARE(device->currentSegment(), 38);
    // The eviction line moves to 38 - 24 = 14. Segment 2, read next, lies behind it and would go
    // at once if the line alone decided.
    m_clock->advanceMs(1000);

    // A seek far back: its first read is served by a fetch, and the segment stays until
    // the second read confirms the jump, even with the eviction line still far ahead.
    ThreadReader farBack(device.get(), 2 * mebibyte, 100, 100);
    QTRY_VERIFY_WITH_TIMEOUT(farBack.isDone(), 10000);
    QCOMPARE(farBack.bytes(), m_content.mid(2 * mebibyte, 100));
    QCOMPARE(device->currentSegment(), 38);
    // Real time for an eviction to happen if one were coming; without it the read below might pass
    // just by being quick.
    QTest::qWait(50);
    char bytes[100];
    QVERIFY(device->seek(2 * mebibyte + 100));
    // Read on the device's own thread, where a segment not in memory fails at once. Getting 100
    // bytes proves that segment 2 was kept, and as the second read near that place it moves the
    // playhead from 38 to 2.
    QCOMPARE(device->read(bytes, 100), qint64(100));
    QCOMPARE(QByteArray(bytes, 100), m_content.mid(2 * mebibyte + 100, 100));
    QCOMPARE(device->currentSegment(), 2);
    QCOMPARE(requestsFor(2), 1);
    QCOMPARE(m_readFailed->size(), 0);
}

void ProgressiveDownloadIODeviceTest::closeWakesABlockedReader()
{
    // While the hash list is outstanding, segment 0 is not requested, which the expected line
    // shows as inFlight=NO(!). The reader thus has nothing that could wake it but the close.
    m_hashOverride = [](int) {
        HttpReply reply;
        reply.hang = true;
        return reply;
    };
    serve(videoBytes(3 * mebibyte, 5));
    auto device = makeDevice(m_content.size());
    QVERIFY(device->open(QIODevice::ReadOnly));
    ThreadReader reader(device.get(), 0, 100, 100);
    QTRY_VERIFY(m_log->contains(QtDebugMsg, videoCategory,
                                QStringLiteral("DIAG-READ BLOCKED seg=0 pos=0 inFlight=NO(!) %1 waiting for this "
                                               "segment")
                                    .arg(dash)));
    // Shows that the reader really stays blocked and does not give up by itself after a short
    // wait.
    QTest::qWait(300);
    QVERIFY(!reader.isDone());
    device->close();
    QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 2000);
    // A read ended by close returns -1 like a failed one, but readFailed stays silent, since the
    // video itself is not at fault.
    QCOMPARE(reader.lastResult(), qint64(-1));
    QCOMPARE(m_readFailed->size(), 0);
}

void ProgressiveDownloadIODeviceTest::fetchesOnlyWhatIsReadOncePlaybackFinished()
{
    serve(videoBytes(30 * mebibyte, 13));
    auto device = openReadyDevice();
    QVERIFY(device);
    {
        // Reading to the end brings the playhead to the last segment, 29, the state in which
        // playback finishes.
        ThreadReader reader(device.get(), 0, m_content.size(), 65536);
        QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 30000);
        QCOMPARE(reader.bytes().size(), m_content.size());
    }
    QCOMPARE(device->currentSegment(), 29);
    // The tick moves the eviction line to the playhead; segments over 24 behind go.
    m_clock->advanceMs(1000);
    m_clock->advanceMs(1000);
    // 29 - 24 = 5 is the oldest segment kept, and 5 to 29 are 25 segments.
    QTRY_VERIFY(m_log->contains(QtInfoMsg, videoCategory, QStringLiteral("mem=[5..29]#25")));

    device->markPlaybackFinished();
    // Called twice on purpose: the log line below must appear just once.
    device->markPlaybackFinished();
    QCOMPARE(m_log->count(QtInfoMsg, videoCategory,
                          QStringLiteral("ProgressiveDownloadIODevice: playback finished %1 read-ahead is now "
                                         "demand-only (the end-of-media rewind will not refill the window)")
                              .arg(dash)),
             1);
    // The rewind at the end reads the start again: only that segment comes back.
    ThreadReader rewind(device.get(), 0, 10, 10);
    QTRY_VERIFY_WITH_TIMEOUT(rewind.isDone(), 10000);
    QCOMPARE(rewind.bytes(), m_content.left(10));
    // Drops the earlier status lines, so that the ones checked next describe the state after the
    // rewind.
    m_log->clear();
    m_clock->advanceMs(1000);
    m_clock->advanceMs(1000);
    QTRY_VERIFY(m_log->contains(QtInfoMsg, videoCategory, QStringLiteral("DIAG-DEV cur=0 ")));
    // The range runs from 0 to 29 but holds 26 segments: the 25 from before and segment 0.
    // Segments 1 to 4 are still missing, so the rewind did not fill the window again.
    QVERIFY2(m_log->contains(QtInfoMsg, videoCategory, QStringLiteral("mem=[0..29]#26")),
             qPrintable(lines(QtInfoMsg, QStringLiteral("DIAG-DEV")).join('\n')));
    // Segment 0 was needed twice but requested once, so its second copy did not come from the
    // server.
    for (int segment = 0; segment < 30; ++segment)
        QCOMPARE(requestsFor(segment), 1);
}

void ProgressiveDownloadIODeviceTest::failedHoleAheadIsReportedOnce_data()
{
    QTest::addColumn<int>("hole");
    QTest::addColumn<bool>("reportedByTheTick");
    // Ten segments ahead is the farthest at which the periodic tick reports a segment that cannot
    // be had; one segment further on, the device waits until the reader gets there.
    QTest::newRow("10 segments ahead") << 10 << true;
    QTest::newRow("11 segments ahead") << 11 << false;
}

void ProgressiveDownloadIODeviceTest::failedHoleAheadIsReportedOnce()
{
    QFETCH(int, hole);
    QFETCH(bool, reportedByTheTick);
    serve(videoBytes(20 * mebibyte, 17));
    m_segmentOverride = [hole](int segment, int) -> std::optional<HttpReply> {
        if (segment == hole)
            return HttpReply::withStatus(404);
        return std::nullopt;
    };
    auto device = openReadyDevice();
    QVERIFY(device);
    // The count of buffered bytes ends at the first missing segment, so it is hole * 1 MiB
    // although segments behind the hole arrive too.
    QTRY_COMPARE(device->bytesBufferedAhead(), hole * mebibyte);
    QTRY_COMPARE(device->failedAttempts(hole), 1);
    // The 404 is final at the first attempt, yet the failure alone sends no signal; it takes the
    // tick or a read.
    QCOMPARE(m_readFailed->size(), 0);
    m_clock->advanceMs(1000);
    if (reportedByTheTick) {
        QTRY_COMPARE(m_readFailed->size(), 1);
        // The position is the first byte of the missing segment, not that of the playhead.
        QCOMPARE(m_readFailed->first().at(0).toLongLong(), hole * mebibyte);
        QCOMPARE(m_readFailed->first().at(1).toString(),
                 QStringLiteral("segment %1 permanently unavailable, %1 segment(s) ahead of the playhead").arg(hole));
    } else {
        QTest::qWait(50);
        QCOMPARE(m_readFailed->size(), 0);
    }
    // The reader meets the hole itself: the read fails, the signal still comes once.
    QVERIFY(device->seek(hole * mebibyte + 5));
    char byte;
    QCOMPARE(device->read(&byte, 1), qint64(-1));
    // Another tick after the failed read, to show that the tick does not report again what the
    // read has met, and the other way round.
    m_clock->advanceMs(1000);
    QTest::qWait(50);
    QCOMPARE(m_readFailed->size(), 1);
    if (!reportedByTheTick)
        QCOMPARE(m_readFailed->first().at(1).toString(), QStringLiteral("segment %1 permanently unavailable").arg(hole));
    QCOMPARE(m_log->count(QtWarningMsg, videoCategory,
                          QStringLiteral("ProgressiveDownloadIODevice: readFailed \u2192 VideoPlayer P1a fallback. "
                                         "pos= %1 reason:")
                              .arg(m_readFailed->first().at(0).toLongLong())),
             1);
}

void ProgressiveDownloadIODeviceTest::statusLineDescribesTheWindow_data()
{
    QTest::addColumn<bool>("segmentsArrive");
    QTest::addColumn<QString>("line");
    // hole=-1 says that no segment of the window is missing, and mem=[0..2]#3 gives the lowest and
    // highest segment in memory and how many there are.
    QTest::newRow("everything in memory")
        << true
        << "DIAG-DEV cur=0 hole=-1 contig=3 windowCached=3/3 fill=100pct inflight={} ages=[] failed={} "
           "mem=[0..2]#3 reads=0 bytes=0 waitSlices=0 blockedOn=-1 blockedMs=0";
    // Each age is 2 s because the test moves the clock by two seconds after the requests went out.
    // An empty memory shows as [-1..-1]#0.
    QTest::newRow("nothing arrived")
        << false
        << "DIAG-DEV cur=0 hole=0 contig=0 windowCached=0/3 fill=0pct inflight={0,1,2} ages=[0:2s,1:2s,2:2s] "
           "failed={} mem=[-1..-1]#0 reads=0 bytes=0 waitSlices=0 blockedOn=-1 blockedMs=0";
}

void ProgressiveDownloadIODeviceTest::statusLineDescribesTheWindow()
{
    QFETCH(bool, segmentsArrive);
    QFETCH(QString, line);
    serve(videoBytes(3 * mebibyte, 19));
    if (!segmentsArrive) {
        m_segmentOverride = [](int segment, int) -> std::optional<HttpReply> {
            // The size probe is answered as usual, so only the segments are missing.
            if (segment < 0)
                return std::nullopt;
            HttpReply reply;
            reply.hang = true;
            return reply;
        };
    }
    auto device = makeDevice(m_content.size());
    QVERIFY(device->open(QIODevice::ReadOnly));
    if (segmentsArrive)
        QTRY_COMPARE(device->bytesBufferedAhead(), 3 * mebibyte);
    else
        QTRY_COMPARE(requestsFor(2), 1);
    // Cleared once the wanted state is reached, and the last of the new lines is compared, so
    // nothing from the start-up is mistaken for the result.
    m_log->clear();
    m_clock->advanceMs(1000);
    m_clock->advanceMs(1000);
    const QStringList status = lines(QtInfoMsg, QStringLiteral("DIAG-DEV"));
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last(), line);
}

void ProgressiveDownloadIODeviceTest::readerWaitsAreLoggedByLength_data()
{
    QTest::addColumn<bool>("initialBufferFirst");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("ending");
    // The limit is 3000 ms and counts only after the initial buffer: 2999 is still information,
    // 3000 a warning, and the 5000 of the third row stay information because playback has not had
    // its buffer yet.
    QTest::newRow("2999 ms after the initial buffer") << true << 2999 << int(QtInfoMsg) << "serving 100 bytes";
    QTest::newRow("3000 ms after the initial buffer")
        << true << 3000 << int(QtWarningMsg) << "the decoder was starved for this long";
    QTest::newRow("any wait before the initial buffer") << false << 5000 << int(QtInfoMsg) << "serving 100 bytes";
}

void ProgressiveDownloadIODeviceTest::readerWaitsAreLoggedByLength()
{
    QFETCH(bool, initialBufferFirst);
    QFETCH(int, waitMs);
    QFETCH(int, type);
    QFETCH(QString, ending);
    serve(videoBytes(12 * mebibyte, 23));
    // The segment the reader will wait for: 10 when the initial buffer is to be complete first,
    // otherwise 1, which keeps that buffer from filling.
    const int waitedFor = initialBufferFirst ? 10 : 1;
    m_segmentOverride = [&](int segment, int) -> std::optional<HttpReply> {
        // In the first case segments 0 to 8 and 11 are answered and 9 and 10 held; in the second
        // only 0 and 11 are. The first and the last segment must come in both, or openReadyDevice
        // would never see sourceReady.
        if (segment <= 0 || segment == 11 || (initialBufferFirst && segment < 9))
            return std::nullopt;
        HttpReply reply = HttpReply::file(m_content);
        reply.held = true;
        return reply;
    };
    auto device = openReadyDevice();
    QVERIFY(device);
    QTRY_COMPARE(requestsFor(waitedFor), 1);
    QTRY_COMPARE(m_initialBuffer->size(), initialBufferFirst ? 1 : 0);
    ThreadReader reader(device.get(), waitedFor * mebibyte, 100, 100);
    // The reader has to be blocked before the clock moves. Advanced earlier, the clock would add
    // nothing to the wait, and the logged length would not be waitMs.
    QTRY_VERIFY(m_log->contains(QtDebugMsg, videoCategory,
                                QStringLiteral("DIAG-READ BLOCKED seg=%1 pos=%2 inFlight=yes").arg(waitedFor).arg(waitedFor * mebibyte)));
    m_clock->advanceMs(waitMs);
    m_server.releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 10000);
    QCOMPARE(reader.bytes(), m_content.mid(waitedFor * mebibyte, 100));
    QCOMPARE(lines(QtMsgType(type), QStringLiteral("DIAG-READ unblocked")),
             QStringList{QStringLiteral("DIAG-READ unblocked seg=%1 after %2ms %3 %4")
                             .arg(waitedFor)
                             .arg(waitMs)
                             .arg(dash, ending)});
}

void ProgressiveDownloadIODeviceTest::stalledFillIsReportedThenUnstuck()
{
    serve(videoBytes(12 * mebibyte, 29));
    // Outlives the device, whose close waits for the thread that waits for it.
    QSemaphore diskBack;
    auto device = makeDevice(m_content.size());
    // A disk that stops answering: every segment request waits in the cache's queue.
    QThread* cacheThread = device->findChild<QThread*>(QStringLiteral("segment-cache-io"));
    QVERIFY(cacheThread);
    // A check that fails before the disk is back still gives it back, or the device's close
    // would wait for ever.
    const auto diskBackOnReturn = qScopeGuard([&diskBack] { diskBack.release(); });
    // An object that lives on the cache's thread. The queued call therefore runs there and blocks
    // that thread's event loop at acquire(), so requests to the cache pile up behind it. It
    // deletes itself on the same thread once the semaphore is released.
    auto* stall = new QObject;
    stall->moveToThread(cacheThread);
    QMetaObject::invokeMethod(stall, [&diskBack, stall] {
        diskBack.acquire();
        stall->deleteLater();
    }, Qt::QueuedConnection);

    QSignalSpy fill(device.get(), &ProgressiveDownloadIODevice::downloadBufferFilledPercentageChanged);
    QVERIFY(device->open(QIODevice::ReadOnly));
    // The first fill figure comes with the first requests to the cache.
    QTRY_VERIFY_WITH_TIMEOUT(!fill.isEmpty(), 10000);
    m_clock->advanceMs(1000);
    // Compares only the first eight fields, up to ages. The four requests are for segments 0, 1
    // and 2 and for the last one, 11.
    QCOMPARE(lines(QtInfoMsg, QStringLiteral("DIAG-DEV")).value(0).section(QLatin1Char(' '), 0, 7),
             QStringLiteral("DIAG-DEV cur=0 hole=0 contig=0 windowCached=0/12 fill=0pct inflight={0,1,2,11} "
                            "ages=[0:1s,1:1s,2:1s,11:1s]"));
    m_log->clear();
    // The requests are now 4 s old, not yet enough for the warning.
    m_clock->advanceMs(3000);
    QVERIFY(lines(QtWarningMsg, QStringLiteral("DIAG-FILL")).isEmpty());
    m_clock->advanceMs(2000);
    const QStringList wedged = lines(QtWarningMsg, QStringLiteral("DIAG-FILL"));
    // The ages have gone from 4 to 6 s, with one warning at 5 s and one at 6 s; the last gives
    // 6000 ms for all four.
    QCOMPARE(wedged.size(), 2);
    const QString last = wedged.last();
    QVERIFY2(last.startsWith(QStringLiteral("DIAG-FILL ensureReadAhead(0) kicked NOTHING and every one of 4 slots is "
                                            "STALE (youngest 6000ms) %1 the fill is wedged. inflight=\"{0,1,2,11}\" "
                                            "ages=[\"")
                                 .arg(dash)),
             qPrintable(last));
    for (const char* age : {"0:6000ms", "1:6000ms", "2:6000ms", "11:6000ms"})
        QVERIFY2(last.contains(age), qPrintable(last));
    QVERIFY2(last.endsWith(QStringLiteral("\"] firstHole=0")), qPrintable(last));
    // All four requests still wait for the disk, so the server has not been asked for anything.
    QCOMPARE(segmentRequests(), 0);

    // A minute without a byte: the requests start over through the cache.
    m_clock->advanceMs(54000);
    // The ages stand at exactly 60 s, and the rule is more than 60 s; the next second brings one
    // line for each of the four requests.
    QVERIFY(lines(QtWarningMsg, QStringLiteral("un-sticking")).isEmpty());
    m_clock->advanceMs(1000);
    const QStringList unstuck = lines(QtWarningMsg, QStringLiteral("un-sticking"));
    QCOMPARE(unstuck.size(), 4);
    QCOMPARE(unstuck.first(), QStringLiteral("ProgressiveDownloadIODevice: segment 0 in-flight with NO BYTES for > 60 s "
                                             "%1 un-sticking and re-fetching")
                                  .arg(dash));
    // Lets the cache's thread go on. The guard above releases once more when the function returns,
    // which only leaves one permit over.
    diskBack.release();
    QTRY_COMPARE_WITH_TIMEOUT(m_sourceReady->size(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(device->bytesBufferedAhead(), 12 * mebibyte, 20000);
}

void ProgressiveDownloadIODeviceTest::fetchFailuresAreCountedAndRetried_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("permanent");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("report");
    QTest::newRow("404") << 3 << "404" << 1 << true
                         << QStringList{"DIAG-SEG 3 cdn-ERR status=404 attempt=1 PERMANENT"} << "";
    QTest::newRow("403") << 3 << "403" << 1 << true
                         << QStringList{"DIAG-SEG 3 cdn-ERR status=403 attempt=1 PERMANENT"} << "";
    // HTTP errors of this kind are retried up to 20 times. Warnings come for attempts 1, 10 and 20
    // only, so the list has three lines for 20 failures.
    QTest::newRow("503 until the limit")
        << 3 << "503" << 20 << true
        << QStringList{"DIAG-SEG 3 cdn-ERR status=503 attempt=1 transient -> retry in 1s",
                       "DIAG-SEG 3 cdn-ERR status=503 attempt=10 transient -> retry in 1s",
                       "DIAG-SEG 3 cdn-ERR status=503 attempt=20 PERMANENT (HTTP error retries exhausted)"}
        << "";
    // Without an HTTP status there is no limit. Eleven failures go past the 10 at which bad bytes
    // become final, and the segment is still fetched afterwards.
    QTest::newRow("dropped connections are never permanent")
        << 3 << "drop" << 11 << false
        << QStringList{"DIAG-SEG 3 cdn-ERR status=0 attempt=1 transient -> retry in 1s",
                       "DIAG-SEG 3 cdn-ERR status=0 attempt=10 transient -> retry in 1s"}
        << "";
    QTest::newRow("time-outs are never permanent")
        << 3 << "hang" << 11 << false
        << QStringList{"DIAG-SEG 3 cdn-ERR status=0 attempt=1 transient -> retry in 1s",
                       "DIAG-SEG 3 cdn-ERR status=0 attempt=10 transient -> retry in 1s"}
        << "";
    // Bytes of the wrong length are given up after 10 attempts, half as many as HTTP errors get,
    // and this also sends a log event.
    QTest::newRow("short body")
        << 3 << "short" << 10 << true
        << QStringList{"DIAG-SEG 3 cdn-\"BADSIZE bytes=1000 expected=1048576\" attempt=1 -> retry in 1s",
                       "DIAG-SEG 3 cdn-\"BADSIZE bytes=1000 expected=1048576\" attempt=10 PERMANENT (validation "
                       "retries exhausted)"}
        << "Video segment 3 failed validation after 10 attempts: BADSIZE bytes=1000 expected=1048576";
    // The content is 9 MiB and 5 bytes, so segment 9 is complete with 5 bytes; the server sends 4.
    // The expected length is the segment's own, not always 1 MiB.
    QTest::newRow("short last segment")
        << 9 << "short" << 10 << true
        << QStringList{"DIAG-SEG 9 cdn-\"BADSIZE bytes=4 expected=5\" attempt=1 -> retry in 1s",
                       "DIAG-SEG 9 cdn-\"BADSIZE bytes=4 expected=5\" attempt=10 PERMANENT (validation retries "
                       "exhausted)"}
        << "Video segment 9 failed validation after 10 attempts: BADSIZE bytes=4 expected=5";
    QTest::newRow("wrong digest")
        << 3 << "digest" << 10 << true
        << QStringList{"DIAG-SEG 3 cdn-\"BADHASH bytes=1048576\" attempt=1 -> retry in 1s",
                       "DIAG-SEG 3 cdn-\"BADHASH bytes=1048576\" attempt=10 PERMANENT (validation retries exhausted)"}
        << "Video segment 3 failed validation after 10 attempts: BADHASH bytes=1048576";
    // Nine attempts end with 503 and the tenth brings a wrong digest. The shared count is then 10,
    // so the first bad body is already the last attempt.
    QTest::newRow("errors and bad bytes share one count")
        << 3 << "503 then digest" << 10 << true
        << QStringList{"DIAG-SEG 3 cdn-ERR status=503 attempt=1 transient -> retry in 1s",
                       "DIAG-SEG 3 cdn-\"BADHASH bytes=1048576\" attempt=10 PERMANENT (validation retries exhausted)"}
        << "Video segment 3 failed validation after 10 attempts: BADHASH bytes=1048576";
}

void ProgressiveDownloadIODeviceTest::fetchFailuresAreCountedAndRetried()
{
    QFETCH(int, segment);
    QFETCH(QString, kind);
    QFETCH(int, failures);
    QFETCH(bool, permanent);
    QFETCH(QStringList, warnings);
    QFETCH(QString, report);
    serve(videoBytes(9 * mebibyte + 5, 31));
    // The network layer may send a request again on its own when a connection drops,
    // so a dropped attempt is counted by the device, not by the server.
    ProgressiveDownloadIODevice* fetching = nullptr;
    // Decides per request whether this attempt still fails. Everything captured by reference stays
    // in the test function, which outlives the device.
    m_segmentOverride = [&](int requested, int attempt) -> std::optional<HttpReply> {
        if (requested != segment)
            return std::nullopt;
        // Dropped connections end by the device's own count of failures, all other kinds by the
        // number of requests the server has seen. fetching is null until the device exists, hence
        // the check.
        if (kind == "drop" ? fetching && fetching->failedAttempts(segment) >= failures : attempt > failures)
            return std::nullopt;
        HttpReply reply = HttpReply::withStatus(503);
        if (kind == "404" || kind == "403")
            reply = HttpReply::withStatus(kind.toInt());
        else if (kind == "drop")
            reply.drop = true;
        else if (kind == "hang")
            reply.hang = true;
        else if (kind == "short")
            reply = HttpReply::withStatus(206, m_content.mid(segment * mebibyte, requested == 9 ? 4 : 1000));
        else if (kind == "digest" || (kind == "503 then digest" && attempt == failures)) {
            QByteArray wrong = m_content.mid(segment * mebibyte, mebibyte);
            // One byte differs and the length stays right, so the size check passes and only the
            // digest can find it.
            wrong[100] = char(wrong[100] ^ 0x55);
            reply = HttpReply::withStatus(206, wrong);
        }
        return reply;
    };
    auto device = makeDevice(m_content.size());
    fetching = device.get();
    QVERIFY(device->open(QIODevice::ReadOnly));
    const bool exactRequests = kind != "drop";
    if (kind == "hang") {
        // Every other segment must have arrived before the clock jumps 30 s: on a slow machine
        // a request still in flight would time out with the hanging one and count as failed.
        const int segmentCount = int(ProgressiveDownloadIODevice::segmentCountFor(m_content.size()));
        // Each segment that arrives reports streamStats once, so of the ten segments nine reports
        // mean that only the hanging one is open.
        QTRY_COMPARE_WITH_TIMEOUT(m_streamStats->size(), segmentCount - 1, 10000);
    }
    for (int attempt = 1; attempt <= failures; ++attempt) {
        if (kind == "hang") {
            // Each request gives up after its 30 s on the device's clock.
            QTRY_COMPARE_WITH_TIMEOUT(requestsFor(segment), attempt, 10000);
            // One millisecond before the limit the count must still be the old one; the last
            // millisecond raises it.
            m_clock->advanceMs(29999);
            QTest::qWait(20);
            QCOMPARE(device->failedAttempts(segment), attempt - 1);
            m_clock->advanceMs(1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(device->failedAttempts(segment), attempt, 10000);
        const int seen = requestsFor(segment);
        if (exactRequests)
            QCOMPARE(seen, attempt);
        // After the final failure no retry is due, so the loop must not wait for another request.
        if (attempt == failures && permanent)
            break;
        // The delay is measured exactly on the first retry only: nothing after 999 ms, the request
        // after 1000. The later rounds just step over it.
        if (attempt == 1) {
            // A retry waits one second.
            m_clock->advanceMs(999);
            QTest::qWait(30);
            QCOMPARE(requestsFor(segment), seen);
            m_clock->advanceMs(1);
        } else {
            // The count has already gone up, so the retry is due one second from now on a clock
            // that has not moved since.
            m_clock->advanceMs(1000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(requestsFor(segment) > seen, 10000);
    }
    QCOMPARE(lines(QtWarningMsg, QStringLiteral("DIAG-SEG %1 cdn-").arg(segment)), warnings);
    // The count is raised before the report goes out on the device's thread.
    QTRY_COMPARE_WITH_TIMEOUT(logEntryMessages().filter(QStringLiteral("failed validation")),
                              report.isEmpty() ? QStringList() : QStringList{report}, 10000);
    if (!report.isEmpty())
        QCOMPARE(logEntries().last().value(QStringLiteral("videoFileID")).toInt(), videoFileId);
    if (permanent) {
        // Five seconds would be enough for several retries, so an unchanged number of requests
        // shows that the segment has been given up.
        m_clock->advanceMs(5000);
        QTest::qWait(50);
        QCOMPARE(requestsFor(segment), failures);   // no retry after the last
        QVERIFY(device->seek(segment * mebibyte));
        char byte;
        QCOMPARE(device->read(&byte, 1), qint64(-1));
        QCOMPARE(m_readFailed->size(), 1);
        // Only the start of the message is fixed: when the tick reported the segment first, the
        // text goes on with the distance to the playhead, and when the read met it first, it does
        // not.
        QVERIFY(m_readFailed->first().at(1).toString().startsWith(
            QStringLiteral("segment %1 permanently unavailable").arg(segment)));
    } else {
        // The nine full segments and the 5-byte one count as ten. A success also sets the
        // segment's failure count back to 0.
        QTRY_COMPARE_WITH_TIMEOUT(device->bytesBufferedAhead(), 10 * mebibyte, 10000);
        QCOMPARE(device->failedAttempts(segment), 0);
    }
    if (kind.startsWith(QLatin1String("50")) || kind == "404" || kind == "403" || kind == "drop" || kind == "hang") {
        // A first value of 0 marks a reply without a measurable rate. For 20 failures with 503
        // that makes 20 + 1 = 21; with the digest row it is 9 + 1 = 10, since its tenth reply did
        // bring a megabyte.
        int failedStats = 0;
        for (const QList<QVariant>& stats : std::as_const(*m_streamStats))
            failedStats += stats.at(0).toInt() == 0 ? 1 : 0;
        // Every failed reply reports a rate of 0, and so does the 5-byte last segment.
        QCOMPARE(failedStats, (kind == "503 then digest" ? failures - 1 : failures) + 1);
    }
}

void ProgressiveDownloadIODeviceTest::exhaustedSegmentsAreRearmedThreeTimes()
{
    serve(videoBytes(16 * mebibyte, 37));
    m_segmentOverride = [](int segment, int) -> std::optional<HttpReply> {
        if (segment == 1)
            return HttpReply::withStatus(503);
        return std::nullopt;
    };
    // The window of one segment leaves it to the test which segments are fetched later: it asks
    // for them through ensureReadAhead.
    auto device = makeDevice(m_content.size(), 1);
    QVERIFY(device->open(QIODevice::ReadOnly));
    QCOMPARE(device->idealWindow(), 1);
    // Four rounds of 20 attempts. The first three end with the segment being armed again, the
    // fourth must not.
    for (int round = 1; round <= 4; ++round) {
        for (int attempt = 1; attempt <= 20; ++attempt) {
            QTRY_COMPARE_WITH_TIMEOUT(device->failedAttempts(1), attempt, 10000);
            if (attempt < 20) {
                m_clock->advanceMs(1000);
                // Requests add up over the rounds while failedAttempts starts again: in round 2,
                // after attempt 5, request 20 + 5 + 1 = 26 is due.
                QTRY_COMPARE_WITH_TIMEOUT(requestsFor(1), (round - 1) * 20 + attempt + 1, 10000);
            }
        }
        QCOMPARE(lines(QtWarningMsg, QStringLiteral("DIAG-SEG 1 cdn-ERR status=503 attempt=20 PERMANENT (HTTP error "
                                                    "retries exhausted)"))
                     .size(),
                 round);
        // Another segment from the origin: the segment gets its chances again, three times.
        const int fresh = 2 + round * 2;
        // Segments 4, 6, 8 and 10, a new one in each round, because it takes a success from the
        // server to arm the failed segment again.
        device->ensureReadAhead(fresh);
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(fresh), 1, 10000);
        // Gives a fourth re-arming time to show itself; the comparison below would otherwise be
        // true the moment round 4 reaches it.
        QTest::qWait(100);
        QTRY_COMPARE(lines(QtWarningMsg, QStringLiteral("DIAG-SEG re-armed {1} -- the origin answers again after "
                                                        "their HTTP errors"))
                         .size(),
                     std::min(round, 3));
        // Being armed again does not fetch the segment; asking for read-ahead from 1 does. In the
        // last round the same call must lead to nothing.
        device->ensureReadAhead(1);
        if (round < 4) {
            // The first request of the next round fails here already, which is why that round's
            // loop starts by waiting for a count of 1.
            QTRY_COMPARE_WITH_TIMEOUT(requestsFor(1), round * 20 + 1, 10000);
            QTRY_COMPARE(lines(QtWarningMsg, QStringLiteral("DIAG-SEG 1 cdn-ERR status=503 attempt=1 transient")).size(),
                         round + 1);
        }
    }
    m_clock->advanceMs(5000);
    QTest::qWait(50);
    // 4 * 20 requests, and none more after five further seconds.
    QCOMPARE(requestsFor(1), 80);
}

void ProgressiveDownloadIODeviceTest::badDiskCopyIsFetchedAgain_data()
{
    QTest::addColumn<bool>("rightSize");
    QTest::newRow("wrong digest") << true;
    QTest::newRow("wrong size") << false;
}

void ProgressiveDownloadIODeviceTest::badDiskCopyIsFetchedAgain()
{
    QFETCH(bool, rightSize);
    serve(videoBytes(4 * mebibyte, 41));
    // Either a full segment with one bit changed, which only its digest gives away, or half a
    // segment, which already has the wrong size.
    QByteArray bad = m_content.mid(2 * mebibyte, rightSize ? mebibyte : mebibyte / 2);
    bad[7] = char(bad[7] ^ 1);
    // Segment 2 is left out here and written with the bad bytes below. The stored size and hashes
    // are the right ones, so the device starts from them and has something to check the disk copy
    // against.
    prepareDiskCache(m_content, {0, 1, 3}, ProgressiveDownloadIODevice::sizeAndHashesDocument(m_content.size(), segmentHashes(m_content)));
    {
        VideoSegmentCache cache;
        cache.setVideoInformation(videoInformation(m_content.size()));
        cache.initialize();
        cache.storeSegment(2, bad);
    }
    {
        auto device = openReadyDevice();
        QVERIFY(device);
        ThreadReader reader(device.get(), 0, m_content.size(), 32768);
        QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 20000);
        QCOMPARE(reader.bytes(), m_content);
        // One request in all: the three good segments came from disk and only the bad one from the
        // server.
        QCOMPARE(segmentRequests(), 1);
        QCOMPARE(requestsFor(2), 1);
        // The line about the digest belongs to the full-size copy; a copy of the wrong size is
        // replaced without it.
        QCOMPARE(lines(QtWarningMsg, QStringLiteral("disk-BADHASH")),
                 rightSize ? QStringList{"DIAG-SEG 2 disk-BADHASH bytes=1048576 -> re-fetching from CDN"} : QStringList());
        // A bad copy on disk is not a failed fetch and uses up none of the segment's attempts.
        QCOMPARE(device->failedAttempts(2), 0);
    }
    // The server's copy replaced the bad one on disk.
    QCOMPARE(diskSegment(2), m_content.mid(2 * mebibyte, mebibyte));
}

void ProgressiveDownloadIODeviceTest::storesSizeAndHashesOnceBothAreIn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("warning");
    QTest::newRow("probe and hash list") << "" << true << "";
    QTest::newRow("the probe fails") << "probe fails" << false << "";
    // 3146228 bytes need four segments, so a list of three cannot belong to the file and is not
    // stored with its size.
    QTest::newRow("a hash short") << "short list" << false
                                  << "-- 3 hashes for 4 segments of 3146228 bytes";
    QTest::newRow("no hash list") << "no list" << false << "";
}

void ProgressiveDownloadIODeviceTest::storesSizeAndHashesOnceBothAreIn()
{
    QFETCH(QString, kind);
    QFETCH(bool, stored);
    QFETCH(QString, warning);
    serve(videoBytes(3 * mebibyte + 500, 43));
    const QStringList hashes = segmentHashes(m_content);
    if (kind == "short list")
        m_hashDocument = hashDocument(hashes.mid(0, 3));
    if (kind == "probe fails") {
        // Status 500 leaves the true size unknown. The video still plays by its catalogue size,
        // but an unconfirmed size is not stored.
        m_segmentOverride = [](int segment, int) -> std::optional<HttpReply> {
            if (segment == -1)
                return HttpReply::withStatus(500);
            return std::nullopt;
        };
    }
    if (kind == "no list")
        m_hashOverride = [](int) { return HttpReply::withStatus(404); };
    {
        auto device = makeDevice(m_content.size());
        QVERIFY(device->open(QIODevice::ReadOnly));
        // The clock has to run here: a missing hash list is asked for again after a delay, and
        // sourceReady comes only when the tries are over.
        QVERIFY(advanceUntil([&] { return m_sourceReady->size() == 1; }, 10));
        ThreadReader reader(device.get(), 0, m_content.size(), 32768);
        QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 20000);
        QCOMPARE(reader.bytes(), m_content);
        if (!warning.isEmpty()) {
            QCOMPARE(lines(QtWarningMsg, QStringLiteral("not storing")),
                     QStringList{QStringLiteral("ProgressiveDownloadIODevice: not storing size + hashes for %1 ")
                                     .arg(loggedUrl())
                                 + warning});
        }
    }
    // Read after the block, when the device and its threads are gone, so nothing can still be
    // about to write the document.
    const QByteArray document = VideoSegmentCache::loadVideoMetadata(videoUrl());
    if (stored)
        QCOMPARE(document, ProgressiveDownloadIODevice::sizeAndHashesDocument(m_content.size(), hashes));
    else
        QVERIFY(document.isEmpty());
    if (kind == "no list") {
        // Three tries for the list, and a single error report for all of them.
        QCOMPARE(m_hashRequests, 3);
        QCOMPARE(m_reports.size(), 1);
    } else {
        QVERIFY(m_reports.isEmpty());
    }
}

void ProgressiveDownloadIODeviceTest::startsFromAConsistentStoredCopy_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("change");
    QTest::newRow("the server agrees") << "same" << int(QtInfoMsg)
                                       << "ProgressiveDownloadIODevice: the CDN confirms the stored size + hashes for "
                                       << "";
    // The additional byte makes an eleventh segment. The first ten hashes are equal, so the first
    // difference is segment 10, which the stored list does not have.
    QTest::newRow("the video grew")
        << "grown" << int(QtWarningMsg) << ""
        << "Video changed since its size + hashes were stored: size 10485760 -> 10485761, 10 -> 11 hashes, first "
           "difference at segment 10";
    QTest::newRow("a segment changed")
        << "segment 3" << int(QtWarningMsg) << ""
        << "Video changed since its size + hashes were stored: size 10485760 -> 10485760, 10 -> 10 hashes, first "
           "difference at segment 3";
    // %1 is replaced by the logged address in the test. A server that gives its size but no hashes
    // cannot disprove the stored copy, which is therefore kept.
    QTest::newRow("the hash list cannot be had")
        << "no list" << int(QtInfoMsg)
        << "ProgressiveDownloadIODevice: could not confirm the stored size + hashes for %1 (CDN size 10485760, 0 "
           "hashes) -- keeping them"
        << "";
}

void ProgressiveDownloadIODeviceTest::startsFromAConsistentStoredCopy()
{
    QFETCH(QString, server);
    QFETCH(int, type);
    QFETCH(QString, line);
    QFETCH(QString, change);
    const QByteArray stored = videoBytes(10 * mebibyte, 47);
    const QStringList storedHashes = segmentHashes(stored);
    const QByteArray storedDocument = ProgressiveDownloadIODevice::sizeAndHashesDocument(stored.size(), storedHashes);
    // All ten segments are on disk, so the whole ride can run without a segment from the server.
    prepareDiskCache(stored, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, storedDocument);
    QByteArray now = stored;
    if (server == "grown")
        now.append('z');
    if (server == "segment 3")
        now[3 * mebibyte + 9] = char(now[3 * mebibyte + 9] ^ 1);
    serve(now);
    // Nothing the server says arrives before the device is ready.
    bool released = false;
    // The size probe is held as well, as is the hash list below, so sourceReady can only come from
    // the stored size and hashes.
    holdSegmentsUntil(released);
    m_hashOverride = [&](int) {
        HttpReply reply = server == "no list" ? HttpReply::withStatus(404) : HttpReply::json(m_hashDocument);
        reply.held = true;
        return std::optional<HttpReply>(reply);
    };
    auto device = makeDevice(stored.size());
    QVERIFY(device->open(QIODevice::ReadOnly));
    QTRY_COMPARE_WITH_TIMEOUT(m_sourceReady->size(), 1, 20000);
    QCOMPARE(m_log->count(QtInfoMsg, videoCategory,
                          QStringLiteral("ProgressiveDownloadIODevice: starting from the stored size 10485760 and 10 "
                                         "hashes -- not waiting on the CDN, checking it in the background")),
             1);
    // The probe and the hash list are requested all the same, in the background, while no segment
    // is.
    QTRY_COMPARE(requestsFor(-1), 1);
    QTRY_COMPARE(m_hashRequests, 1);
    QCOMPARE(segmentRequests(), 0);
    // Every segment is read from disk before the server's answer: what this ride already
    // holds stays as it is.
    QTRY_COMPARE_WITH_TIMEOUT(device->bytesBufferedAhead(), stored.size(), 20000);

    // Replaced before anything is released: the replies held so far go out as they were built, and
    // later requests for the list must not be held again.
    m_hashOverride = [&](int) -> std::optional<HttpReply> {
        if (server == "no list")
            return HttpReply::withStatus(404);
        return std::nullopt;
    };
    released = true;
    m_server.releaseHeldReplies();
    if (server == "no list") {
        // Waits until the retry's timer runs beside the other one. If the clock moved before the
        // timer was started, that second would be lost and the next request would not come.
        QTRY_COMPARE(m_clock->activeTimerCount(), 2);
        m_clock->advanceMs(1000);
        QTRY_COMPARE(m_hashRequests, 2);
        QTRY_COMPARE(m_clock->activeTimerCount(), 2);
        m_clock->advanceMs(1000);
        QTRY_COMPARE(m_hashRequests, 3);
    }
    if (change.isEmpty()) {
        // Lines with a placeholder get the address put in, the others end with it.
        QTRY_COMPARE(m_log->count(QtMsgType(type), videoCategory, line.contains('%') ? line.arg(loggedUrl()) : line + loggedUrl()),
                     1);
        QVERIFY(lines(QtWarningMsg, QStringLiteral("Video changed")).isEmpty());
        QVERIFY(logEntries().isEmpty());
    } else {
        // The source is handed over with the stored size: a new size cannot be taken up in place.
        const QString outcome = server == "grown"
            ? QStringLiteral("This ride does not go on with the stored copy: its stream starts again from the new one.")
            : QStringLiteral("Nothing this ride read has changed: it reads the new copy from here on.");
        QTRY_COMPARE(lines(QtWarningMsg, QStringLiteral("Video changed")),
                     QStringList{QStringLiteral("ProgressiveDownloadIODevice: \"%1\" (%2). %3")
                                     .arg(change, loggedUrl(), outcome)});
        QTRY_COMPARE(logEntryMessages(), QStringList{change});
        QCOMPARE(logEntries().first().value(QStringLiteral("videoFileID")).toInt(), videoFileId);
    }
    QVERIFY(m_reports.isEmpty());
    // What the server changed and the reader has not had comes from the server; a reader
    // that had the old size reads no further than the stored copy, its stream to start again.
    QCOMPARE(device->size(), stored.size());
    ThreadReader reader(device.get(), 0, stored.size(), 32768);
    QVERIFY(advanceUntil([&] { return reader.isDone(); }, 30));
    // For the grown video the reader gets the old ten segments and nothing of the new one,
    // together with one readFailed; for a changed segment 3 it gets the new content throughout.
    QCOMPARE(reader.bytes(), server == "segment 3" ? now : stored);
    QCOMPARE(segmentRequests(), server == "segment 3" ? 1 : 0);
    QCOMPARE(m_readFailed->size(), server == "grown" ? 1 : 0);
    device.reset();
    // The document on disk follows the server as soon as a change is established, also when this
    // ride stays with the old copy. Without a hash list the stored one remains.
    const QByteArray expected = change.isEmpty()
        ? storedDocument
        : ProgressiveDownloadIODevice::sizeAndHashesDocument(now.size(), segmentHashes(now));
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(videoUrl()), expected);
}

void ProgressiveDownloadIODeviceTest::ignoresAnInconsistentStoredCopy_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("warning");
    const QStringList ten = segmentHashes(videoBytes(10 * mebibyte, 53));
    // 10485761 bytes need eleven segments, so ten hashes cannot be complete.
    QTest::newRow("size one byte beyond its hashes")
        << ProgressiveDownloadIODevice::sizeAndHashesDocument(10 * mebibyte + 1, ten) << "(size 10485761, 10 hashes)";
    QTest::newRow("not JSON") << QByteArray("{\"hashes\": [") << "(size 0, 0 hashes)";
    QTest::newRow("no hashes") << QByteArray("{\"hashes\":[],\"size\":10485760}") << "(size 10485760, 0 hashes)";
    // The server's hash list has no size in it. The ten hashes are then not counted either, and
    // the warning gives 0 for both.
    QTest::newRow("no size") << hashDocument(ten) << "(size 0, 0 hashes)";
    // A size written as a string is not taken for a number, even with digits only.
    QTest::newRow("size as text") << QByteArray("{\"hashes\":[],\"size\":\"10485760\"}") << "(size 0, 0 hashes)";
    // An empty file counts as no stored copy at all, so there is no warning.
    QTest::newRow("empty file") << QByteArray() << "";
}

void ProgressiveDownloadIODeviceTest::ignoresAnInconsistentStoredCopy()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, warning);
    serve(videoBytes(10 * mebibyte, 53));
    {
        VideoSegmentCache cache;
        cache.setVideoInformation(videoInformation(m_content.size()));
        cache.storeVideoMetadata(document);
    }
    {
        auto device = openReadyDevice();
        QVERIFY(device);
        // One probe and one hash request: the device went the way of a first ride instead of
        // trusting the document.
        QCOMPARE(requestsFor(-1), 1);
        QCOMPARE(m_hashRequests, 1);
        QCOMPARE(lines(QtWarningMsg, QStringLiteral("ignoring the stored size + hashes")),
                 warning.isEmpty() ? QStringList()
                                   : QStringList{QStringLiteral("ProgressiveDownloadIODevice: ignoring the stored size + "
                                                                "hashes for %1 %2 -- asking the CDN")
                                                     .arg(loggedUrl(), warning)});
        QVERIFY(lines(QtInfoMsg, QStringLiteral("starting from the stored size")).isEmpty());
        ThreadReader reader(device.get(), 0, m_content.size(), 32768);
        QTRY_VERIFY_WITH_TIMEOUT(reader.isDone(), 20000);
        QCOMPARE(reader.bytes(), m_content);
    }
    // The useless document has been replaced by a right one, so the next ride can start from it.
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(videoUrl()),
             ProgressiveDownloadIODevice::sizeAndHashesDocument(m_content.size(), segmentHashes(m_content)));
}

void ProgressiveDownloadIODeviceTest::segmentsFromTheServerAreCheckedAgainstItsHashes_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("the server agrees") << false;
    QTest::newRow("the server has a new copy of what is not on disk") << true;
}

void ProgressiveDownloadIODeviceTest::segmentsFromTheServerAreCheckedAgainstItsHashes()
{
    QFETCH(bool, changed);
    // The first half of the video and its last segment are on disk with the stored size and
    // hashes; the server may since have replaced the rest at the same address.
    const QByteArray stored = videoBytes(10 * mebibyte, 59);
    // Segments 5 to 8 are missing on disk and must come from the server.
    prepareDiskCache(stored, {0, 1, 2, 3, 4, 9},
                     ProgressiveDownloadIODevice::sizeAndHashesDocument(stored.size(), segmentHashes(stored)));
    QByteArray now = stored;
    if (changed) {
        // One bit in each of the segments 5 to 8 changes their digests and leaves the video's size
        // as it is.
        for (int segment = 5; segment < 9; ++segment)
            now[segment * mebibyte + 17] = char(now[segment * mebibyte + 17] ^ 1);
    }
    serve(now);
    // The segments come only once the server's size and hashes are in.
    bool released = false;
    // The probe is not held, and the hash list has no override, so the comparison with the stored
    // copy can finish while the segments still wait.
    m_segmentOverride = [&](int segment, int) -> std::optional<HttpReply> {
        if (segment < 0 || released)
            return std::nullopt;
        HttpReply reply = HttpReply::file(m_content);
        reply.held = true;
        return reply;
    };
    auto device = makeDevice(stored.size());
    QVERIFY(device->open(QIODevice::ReadOnly));
    QTRY_COMPARE_WITH_TIMEOUT(m_sourceReady->size(), 1, 20000);
    const QString answered = changed ? QStringLiteral("Video changed") : QStringLiteral("the CDN confirms");
    // This wait gives the test its order: the segments are released only after the device has the
    // server's hashes.
    QTRY_COMPARE_WITH_TIMEOUT(m_log->matching(changed ? QtWarningMsg : QtInfoMsg, videoCategory, answered).size(), 1,
                              20000);
    released = true;
    m_server.releaseHeldReplies();

    ThreadReader reader(device.get(), 0, now.size(), 32768);
    QVERIFY(advanceUntil([&] { return reader.isDone(); }, 30));
    QCOMPARE(reader.bytes().size(), now.size());
    QVERIFY(reader.bytes() == now);
    for (int segment = 5; segment < 9; ++segment) {
        // Fetched once and never counted as failed, although the new bytes do not match the stored
        // hashes: they were checked against the server's.
        QCOMPARE(requestsFor(segment), 1);
        QCOMPARE(device->failedAttempts(segment), 0);
    }
    QVERIFY(lines(QtWarningMsg, QStringLiteral("BADHASH")).isEmpty());
    QCOMPARE(m_readFailed->size(), 0);
    device.reset();
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(videoUrl()),
             ProgressiveDownloadIODevice::sizeAndHashesDocument(now.size(), segmentHashes(now)));
}

void ProgressiveDownloadIODeviceTest::aChangedVideoIsReadFromOneCopyOnly_data()
{
    QTest::addColumn<QList<int>>("onDisk");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<bool>("grown");
    // Segments the reader has read before the server's size and hashes come in.
    QTest::addColumn<int>("readBefore");
    QTest::addColumn<bool>("restarts");
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The control row: five segments are read before the answer and the rest after it, and with
    // nothing changed the stream just goes on.
    QTest::newRow("the server agrees") << all << QList<int>{} << false << 5 << false;
    QTest::newRow("changed where nothing was read yet") << all << QList<int>{3} << false << 0 << false;
    // Segments 0 to 4 have been read and are the same in both copies, so exchanging 7 still gives
    // the reader the new copy whole.
    QTest::newRow("changed past what was read") << all << QList<int>{7} << false << 5 << false;
    // Segment 2 has been read in its old form, so the reader can no longer get the new copy whole.
    // Segments 5 to 8 are not on disk, which means that the old copy cannot be completed either.
    QTest::newRow("changed in what was read, the rest from the server")
        << QList<int>{0, 1, 2, 3, 4, 9} << QList<int>{2, 6} << false << 5 << true;
    // Nothing has been read, but the source already has the old size, and that alone calls for a
    // restart.
    QTest::newRow("grown after the source was handed over") << all << QList<int>{} << true << 0 << true;
}

// A stored copy starts the ride before the server's hash list is in. When the list says the
// video changed, the reader gets the one copy or the other whole, never the start of the old
// one and the rest of the new: what it has not had yet comes from the new copy, and once it
// holds something the new copy does not have, it reads no further and its stream is to start
// again from the new one.
void ProgressiveDownloadIODeviceTest::aChangedVideoIsReadFromOneCopyOnly()
{
    QFETCH(QList<int>, onDisk);
    QFETCH(QList<int>, changed);
    QFETCH(bool, grown);
    QFETCH(int, readBefore);
    QFETCH(bool, restarts);
    const QByteArray stored = videoBytes(10 * mebibyte, 61);
    prepareDiskCache(stored, onDisk,
                     ProgressiveDownloadIODevice::sizeAndHashesDocument(stored.size(), segmentHashes(stored)));
    QByteArray now = stored;
    for (const int segment : std::as_const(changed))
        now[segment * mebibyte + 23] = char(now[segment * mebibyte + 23] ^ 1);
    if (grown)
        now.append('z');
    serve(now);
    bool released = false;
    holdSegmentsUntil(released);
    // Looks at the flag like the segment override does, so one assignment opens both, and
    // releaseHeldReplies() sends what has been waiting.
    m_hashOverride = [&](int) -> std::optional<HttpReply> {
        if (released)
            return std::nullopt;
        HttpReply reply = HttpReply::json(m_hashDocument);
        reply.held = true;
        return reply;
    };
    auto device = makeDevice(stored.size());
    QVERIFY(device->open(QIODevice::ReadOnly));
    QTRY_COMPARE_WITH_TIMEOUT(m_sourceReady->size(), 1, 20000);
    // Only possible when every segment is on disk. In the mixed row segments 5 to 8 are held at
    // the server, and the buffer cannot get that far before the release.
    if (onDisk.size() == 10)
        QTRY_COMPARE_WITH_TIMEOUT(device->bytesBufferedAhead(), stored.size(), 20000);
    QByteArray read;
    if (readBefore > 0) {
        // Reads before the server has said anything, so these bytes have to be the stored copy's.
        ThreadReader first(device.get(), 0, readBefore * mebibyte, 32768);
        QTRY_VERIFY_WITH_TIMEOUT(first.isDone(), 20000);
        read = first.bytes();
        QCOMPARE(read, stored.left(readBefore * mebibyte));
    }

    released = true;
    m_server.releaseHeldReplies();
    const bool same = changed.isEmpty() && !grown;
    // The second part is read only after the device has compared the copies; started earlier, the
    // reader might take more of the old one than readBefore says.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_log->matching(same ? QtInfoMsg : QtWarningMsg, videoCategory,
                        same ? QStringLiteral("the CDN confirms") : QStringLiteral("Video changed")).size(),
        1, 20000);
    // Goes on exactly where the first reader stopped, so the two parts joined are what one
    // continuous reader would have got.
    ThreadReader rest(device.get(), read.size(), now.size() - read.size(), 32768);
    QVERIFY(advanceUntil([&] { return rest.isDone(); }, 30));
    read.append(rest.bytes());

    if (restarts) {
        // How far the reader gets is left open; what counts is that all it got is the beginning of
        // the old copy.
        QVERIFY2(read == stored.left(read.size()), "bytes of the new copy followed the old one's");
        QCOMPARE(m_readFailed->size(), 1);
        QCOMPARE(lines(QtWarningMsg, QStringLiteral("its stream starts again from the new one")).size(), 1);
    } else {
        QCOMPARE(read.size(), now.size());
        QVERIFY(read == now);
        QCOMPARE(m_readFailed->size(), 0);
        // Changed segments were on disk in their old form and had to be fetched once each from the
        // server.
        for (const int segment : std::as_const(changed))
            QCOMPARE(requestsFor(segment), 1);
    }
    device.reset();
    // Whether this ride restarts or not, the new size and hashes are stored, so the next device
    // starts from the new copy.
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(videoUrl()),
             ProgressiveDownloadIODevice::sizeAndHashesDocument(now.size(), segmentHashes(now)));
}

// Creates a QCoreApplication without a GUI. The tests need its event loop for the server, the
// queued signals and the QTRY waits.
QTEST_GUILESS_MAIN(ProgressiveDownloadIODeviceTest)
#include "tst_progressivedownloadiodevice.moc"
