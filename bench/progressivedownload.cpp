// The streaming device serving a ride from its disk cache, in the 32 KiB reads the media
// framework makes, beside a plain file read of the same bytes in the same run.
#include "core/clock.h"
#include "tests/support/tempenvironment.h"
#include "video/progressivedownloadiodevice.h"
#include "video/videosegmentcache.h"
#include "video/videosegmenthashchecker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

using velorin::util::time::currentClock;
using velorin::util::time::fromMilliseconds;
using velorin::video::ProgressiveDownloadIODevice;
using velorin::video::VideoSegmentCache;
using velorin::video::VideoSegmentHashChecker;

namespace {

// A cheap fold of the bytes read, so that the check of the result costs both readers
// next to nothing.
class Fold {
public:
    void add(const char* data, qint64 length)
    {
        // Reads end on 8-byte boundaries except at the end of the file.
        m_length += length;
        qint64 i = 0;
        for (; i + 8 <= length; i += 8) {
            quint64 word;
            std::memcpy(&word, data + i, 8);
            m_value = (m_value << 5 | m_value >> 59) ^ word;
        }
        for (; i < length; ++i)
            m_value = (m_value << 5 | m_value >> 59) ^ quint64(quint8(data[i]));
    }
    QByteArray result() const { return QByteArray::number(m_value) + '/' + QByteArray::number(m_length); }

private:
    quint64 m_value = 0;
    qint64 m_length = 0;
};

constexpr qint64 mebibyte = 1048576;
constexpr qint64 videoSize = 64 * mebibyte + 4321;
constexpr qint64 readSize = 32768;

// A private home whose segment cache holds a whole video, its stored size and hashes,
// and the same bytes as a plain file.
class CachedVideo {
public:
    CachedVideo()
    {
        m_content.resize(videoSize);
        QRandomGenerator generator(99);
        generator.fillRange(reinterpret_cast<quint32*>(m_content.data()), videoSize / 4);
        Fold fold;
        fold.add(m_content.constData(), m_content.size());
        m_digest = fold.result();
        // Nobody listens there: the background check against the server fails at once.
        m_video = VideoInformation(QUrl(QStringLiteral("http://127.0.0.1:1/videos/bench.mp4")),
                                   QUrl(QStringLiteral("http://127.0.0.1:1/hashes/bench.json")), 1,
                                   QStringLiteral("none"), 25.0, QStringLiteral("h264"), 1, -1, 8000, videoSize, 100,
                                   QByteArray(32, 'b'), false, 1920);
        VideoSegmentCache cache;
        cache.setVideoInformation(m_video);
        cache.initialize();
        QStringList hashes;
        for (qint64 offset = 0; offset < videoSize; offset += mebibyte) {
            const QByteArray segment = m_content.mid(offset, mebibyte);
            cache.storeSegment(int(offset / mebibyte), segment);
            hashes.append(VideoSegmentHashChecker::sha1Hex(segment));
        }
        cache.storeVideoMetadata(ProgressiveDownloadIODevice::sizeAndHashesDocument(videoSize, hashes));
        m_plainPath = m_home.filePath(QStringLiteral("plain/bench.mp4"));
        QFile plain(m_plainPath);
        m_valid = plain.open(QIODevice::WriteOnly) && plain.write(m_content) == videoSize
            && VideoSegmentCache::loadVideoMetadata(m_video.url()).size() > 0;
    }

    bool isValid() const { return m_valid; }
    const VideoInformation& video() const { return m_video; }
    const QString& plainPath() const { return m_plainPath; }
    const QByteArray& digest() const { return m_digest; }

private:
    velorin::test::TempEnvironment m_home;
    QByteArray m_content;
    QByteArray m_digest;
    VideoInformation m_video;
    QString m_plainPath;
    bool m_valid = false;
};

CachedVideo& cachedVideo()
{
    static CachedVideo video;
    return video;
}

// Reads the whole device in 32 KiB reads on a thread of its own, as the demuxer does,
// while this thread runs the device's event loop. The digest of what was read.
QByteArray readThroughDevice(const CachedVideo& video)
{
    ProgressiveDownloadIODevice device(video.video());
    if (!device.open(QIODevice::ReadOnly))
        return {};
    QEventLoop loop;
    QObject::connect(&device, &ProgressiveDownloadIODevice::sourceReady, &loop, &QEventLoop::quit);
    currentClock().singleShot(fromMilliseconds(60000), &loop, [&loop] { loop.quit(); });
    loop.exec();
    Fold digest;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        QByteArray buffer(readSize, Qt::Uninitialized);
        qint64 read = 0;
        while ((read = device.read(buffer.data(), readSize)) > 0)
            digest.add(buffer.constData(), read);
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    while (!done)
        loop.exec();
    reader.join();
    return digest.result();
}

QByteArray readPlainFile(const CachedVideo& video)
{
    QFile file(video.plainPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Fold digest;
    QByteArray buffer(readSize, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = file.read(buffer.data(), readSize)) > 0)
        digest.add(buffer.constData(), read);
    return digest.result();
}

// The disk cache alone, asked for four segments at a time as the device asks when it
// keeps four in flight, the segments kept in memory as the device keeps its window: the
// ceiling the device works under.
QByteArray readThroughCacheAlone(const CachedVideo& video)
{
    VideoSegmentCache cache;
    cache.setVideoInformation(video.video());
    Fold digest;
    QList<QByteArray> kept;
    QObject::connect(&cache, &VideoSegmentCache::segmentReady, [&](int, const QByteArray& bytes) {
        digest.add(bytes.constData(), bytes.size());
        kept.append(bytes);
    });
    const int segmentCount = int((videoSize + mebibyte - 1) / mebibyte);
    for (int first = 0; first < segmentCount; first += 4) {
        QList<int> batch;
        for (int segment = first; segment < std::min(first + 4, segmentCount); ++segment)
            batch.append(segment);
        cache.requestSegments(batch);
    }
    return digest.result();
}

enum class Reader { Device, CacheAlone, PlainFile };

void readVideo(benchmark::State& state, Reader reader)
{
    CachedVideo& video = cachedVideo();
    if (!video.isValid()) {
        state.SkipWithError("cannot prepare the cached video");
        return;
    }
    for (auto _ : state) {
        const QByteArray digest = reader == Reader::Device ? readThroughDevice(video)
            : reader == Reader::CacheAlone                  ? readThroughCacheAlone(video)
                                                            : readPlainFile(video);
        if (digest != video.digest()) {
            state.SkipWithError("the bytes read differ from the video");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * videoSize);
}

} // namespace

// A fresh device per ride: every segment decrypted from the cache and checked
// against its hash before the reader sees it.
static void readThroughStreamingDeviceFromDiskCache(benchmark::State& state)
{
    readVideo(state, Reader::Device);
}
BENCHMARK(readThroughStreamingDeviceFromDiskCache)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the device reads from: every segment decrypted by the cache and checked
// against the digest inside its file, four side by side, and kept.
static void readSegmentsFromDiskCacheAlone(benchmark::State& state)
{
    readVideo(state, Reader::CacheAlone);
}
BENCHMARK(readSegmentsFromDiskCacheAlone)->UseRealTime()->Unit(benchmark::kMillisecond);

// The anchor: the same bytes from a plain file in the same read size.
static void readPlainFileAnchor(benchmark::State& state)
{
    readVideo(state, Reader::PlainFile);
}
BENCHMARK(readPlainFileAnchor)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "velorinox.*.debug=false;velorinox.*.info=false;velorinox.*.warning=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
