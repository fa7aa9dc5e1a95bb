/*
 * Exercises a disk cache for encrypted video segments on real files in a temporary environment,
 * with the free disk space faked. makeCache() hands a test a cache already pointed at rideUrl but
 * not yet initialized, so the test can first lay out files or take the lock. Apart from the thread
 * test, the calls are direct, so the segmentReady answers can be read as soon as a request
 * returns. Caches made in the same test keep separate books but share one folder, which is how the
 * tests look at one cache's files through another. cleanup() ends each run by searching the
 * captured warnings for secrets.
 */
#include "tests/support/fakevolumes.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"
#include "tests/video/segmentfixtures.h"
#include "video/cryptfileiodevice.h"
#include "video/videosegmentcache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <QThread>

using velorin::test::videoBytes;
using velorin::video::VideoSegmentCache;

namespace {

constexpr qint64 mebibyte = 1048576;
constexpr qint64 gibibyte = 1024 * mebibyte;
// The 64 hex digits make a 32-byte key. cleanup() searches the log for this hex form.
const QByteArray videoKey = QByteArray::fromHex("5f4e3d2c1b0a99887766554433221100ffeeddccbbaa99887766554433221100");
// The %20 shows that file names use the decoded path, and the query carries the signature that
// cleanup() looks for in the log.
const QUrl rideUrl(QStringLiteral("https://cdn1.example.org/videos/17/ride%201080.mp4?Signature=s3cr3t&Expires=9"));

std::optional<velorin::test::LogCapture> logCapture;

// Warning and critical lines written since the test began.
QStringList capturedWarnings()
{
    QStringList lines;
    // The optional is empty until init() has filled it, so a run that stopped early in init()
    // gives no lines instead of reading an empty optional.
    if (logCapture) {
        for (const auto& entry : logCapture->entries()) {
            if (entry.type != QtDebugMsg && entry.type != QtInfoMsg)
                lines.append(entry.message);
        }
    }
    return lines;
}

VideoInformation video(const QUrl& url, const QByteArray& key = videoKey)
{
    return VideoInformation(url, QUrl(), 0, QString(), 25.0, QStringLiteral("h264"), 1, -1, 0, 0, 100, key, false,
                            1920);
}

// A file the size of a booked segment without the disk space: only its length counts.
void writeSparse(const QString& path, qint64 size, const QDateTime& modified)
{
    QFile file(path);
    // A QVERIFY that fails in a helper returns from the helper alone: the failure is recorded, but
    // the calling test runs on.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
    // The time is set after resize(), which would otherwise move it to now. initialize() takes the
    // order of use from these times, so they decide which file is evicted first.
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

void setModified(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    // ReadWrite keeps the content; WriteOnly would truncate the file, and the segment could no
    // longer be read back.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

class VideoSegmentCacheTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every test function and every data row, so
    // rows start with a fresh environment and a fresh log.
    void init();
    void cleanup();
    void storesAndLoadsSegments();
    void missIsEmptyAndMakesTheFolders();
    void batchAnswersEverySegmentInOrder();
    void fileNamesStayInsideTheFolder_data();
    void fileNamesStayInsideTheFolder();
    void longPathsTakeTheHashedName();
    void addressesThatDifferKeepTheirFilesApart_data();
    void addressesThatDifferKeepTheirFilesApart();
    void budgetFollowsFreeSpace_data();
    void budgetFollowsFreeSpace();
    void evictsLeastRecentlyUsedFirst();
    void restoringASegmentCountsItOnce();
    void failedWriteLeavesNothing();
    void lockHeldElsewhereSkipsEveryOperation();
    void lockHeldAcrossQueuedWorkGoesBack();
    void sidecarIsStoredBesideTheSegments();
    void sidecarLargerThan8MiBIsRefused();
    void runsOnItsOwnThread();

private:
    // An empty optional stands for a volume whose free space cannot be read. The default of 100
    // GiB gives the largest budget, so eviction plays no part in tests that don't ask for it.
    VideoSegmentCache* makeCache(std::optional<qint64> freeBytes = 100 * gibibyte);

    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    // The pointers keep every FakeVolumes at a fixed address when the vector grows, since the
    // caches are constructed from references to them.
    std::vector<std::unique_ptr<velorin::test::FakeVolumes>> m_volumes;
    // Declared last so that it is destroyed first, before the volumes and the environment the
    // caches work on.
    std::vector<std::unique_ptr<VideoSegmentCache>> m_caches;
};

void VideoSegmentCacheTest::init()
{
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    QVERIFY(m_environment->isValid());
    logCapture.emplace();
}

void VideoSegmentCacheTest::cleanup()
{
    // The caches go first: what they log while closing is still captured, and their folder still
    // exists.
    m_caches.clear();
    // The URL's signature and the video key never reach the log.
    const QStringList warnings = capturedWarnings();
    // The capture ends before the checks, because a failing QVERIFY2 returns at once and would
    // leave it running into the next test.
    logCapture.reset();
    for (const QString& line : warnings) {
        QVERIFY2(!line.contains(QLatin1String("s3cr3t")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String(videoKey.toHex()), Qt::CaseInsensitive), qPrintable(line));
    }
    m_environment.reset();
}

// The returned pointer is borrowed: m_caches owns the cache until cleanup() clears it. The caller
// decides when to call initialize(), because that is when existing files are booked and the budget
// is set.
VideoSegmentCache* VideoSegmentCacheTest::makeCache(std::optional<qint64> freeBytes)
{
    m_volumes.push_back(std::make_unique<velorin::test::FakeVolumes>());
    m_volumes.back()->setBytesAvailable(QStringLiteral("/"), freeBytes);
    m_caches.push_back(std::make_unique<VideoSegmentCache>(*m_volumes.back()));
    VideoSegmentCache* cache = m_caches.back().get();
    cache->setVideoInformation(video(rideUrl));
    return cache;
}

void VideoSegmentCacheTest::storesAndLoadsSegments()
{
    VideoSegmentCache* cache = makeCache();
    cache->initialize();
    QSignalSpy ready(cache, &VideoSegmentCache::segmentReady);
    const QByteArray segment = videoBytes(mebibyte, 7);
    cache->storeSegment(7, segment);

    const QString file = VideoSegmentCache::cacheFolder() + "/videos/17/ride 1080.mp4_7.cache";
    QVERIFY(QFileInfo::exists(file));
    // The books count the length of the encrypted file, not the 1 MiB of video that went in.
    QCOMPARE(cache->totalBytes(), QFileInfo(file).size());
    QCOMPARE(cache->bookedPaths(), QStringList{file});
    // What lies on disk is the encrypted envelope, not the video.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains(segment.left(64)));

    cache->requestSegment(7);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toInt(), 7);
    QVERIFY(ready.at(0).at(1).toByteArray() == segment);

    // Another content server or a fresh signature is the same video.
    VideoSegmentCache* other = makeCache();
    // Scheme, host and query all differ from rideUrl, but the path is the same, and the path alone
    // names the file.
    other->setVideoInformation(video(QUrl("http://cdn2.example.org/videos/17/ride%201080.mp4?Signature=other")));
    QSignalSpy otherReady(other, &VideoSegmentCache::segmentReady);
    // This cache was never initialized, so its books don't know the file: a request looks on the
    // disk and doesn't depend on the booking.
    other->requestSegment(7);
    QVERIFY(otherReady.at(0).at(1).toByteArray() == segment);

    // Under another key the same file is a miss.
    other->setVideoInformation(video(rideUrl, QByteArray(32, 'x')));
    other->requestSegment(7);
    // The wrong key gives an ordinary empty answer, the second signal on this spy, and not
    // silence.
    QCOMPARE(otherReady.at(1).at(1).toByteArray(), QByteArray());
}

void VideoSegmentCacheTest::missIsEmptyAndMakesTheFolders()
{
    VideoSegmentCache* cache = makeCache();
    cache->initialize();
    QSignalSpy ready(cache, &VideoSegmentCache::segmentReady);
    cache->requestSegment(3);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toInt(), 3);
    // A miss is answered with empty bytes, so whoever asked is never left waiting.
    QCOMPARE(ready.at(0).at(1).toByteArray(), QByteArray());
    QVERIFY(QFileInfo(VideoSegmentCache::cacheFolder() + "/videos/17").isDir());
    QCOMPARE(cache->totalBytes(), 0);
}

void VideoSegmentCacheTest::batchAnswersEverySegmentInOrder()
{
    VideoSegmentCache* cache = makeCache();
    cache->initialize();
    // Sizes on both sides of what a single read splits into parts; 2 is never stored and
    // 3 is damaged on disk.
    const QList<qint64> sizes{mebibyte, 700, 300000, 2 * mebibyte + 5};
    // Index 2 is stored as segment 4, which leaves a gap at 2. The seeds follow the index: segment
    // 4 holds the 300000 bytes made with seed 42, and segment 3 the 2 MiB + 5 bytes made with seed
    // 43.
    for (int segment = 0; segment < 4; ++segment)
        cache->storeSegment(segment == 2 ? 4 : segment, videoBytes(sizes[segment], 40 + segment));
    const QString folder = VideoSegmentCache::cacheFolder() + "/videos/17/ride 1080.mp4_";
    {
        QFile damaged(folder + "3.cache");
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        // Four bytes in the middle are overwritten in place. The file keeps its length, so the
        // damage shows in the content alone.
        QVERIFY(damaged.seek(damaged.size() / 2));
        QVERIFY(damaged.write("XXXX") == 4);
    }
    QSignalSpy ready(cache, &VideoSegmentCache::segmentReady);
    // Segment 4 is asked for twice and must be answered twice. The books start as 0, 1, 4, 3 in
    // the order stored. Reading 4, 0, 1 and 4 again moves each of them to the end, which gives 3,
    // 0, 1, 4: the damaged segment 3 stays booked but does not move, and the missing 2 never
    // enters.
    cache->requestSegments({4, 3, 0, 2, 1, 4});

    const QList<int> answered{4, 3, 0, 2, 1, 4};
    const QList<QByteArray> expected{videoBytes(300000, 42), {}, videoBytes(mebibyte, 40), {}, videoBytes(700, 41),
                                     videoBytes(300000, 42)};
    QCOMPARE(ready.count(), answered.size());
    for (int i = 0; i < answered.size(); ++i) {
        QCOMPARE(ready.at(i).at(0).toInt(), answered[i]);
        QVERIFY2(ready.at(i).at(1).toByteArray() == expected[i], qPrintable(QString::number(i)));
        // The digest handed on is the one of the bytes handed on.
        const QByteArray digest = expected[i].isEmpty() ? QByteArray()
                                                        : QCryptographicHash::hash(expected[i], QCryptographicHash::Sha1);
        // The third signal argument is the SHA-1 of the decrypted bytes, and it is empty when the
        // answer is empty.
        QCOMPARE(ready.at(i).at(2).toByteArray(), digest);
    }
    // What was read became the most recently used, in the order answered.
    QCOMPARE(cache->bookedPaths(),
             QStringList({folder + "3.cache", folder + "0.cache", folder + "1.cache", folder + "4.cache"}));
}

void VideoSegmentCacheTest::fileNamesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("url");
    // The path below cacheFolder(). Every row ends in _4.cache because the test asks for segment
    // 4.
    QTest::addColumn<QString>("relativeName");
    // A path the readable form would have to change (parts dropped, characters replaced,
    // ends stripped) is named by its hash: the changed form could stand for another address.
    const auto hashed = [](const char* url) { return VideoSegmentCache::urlPathHash(QUrl(url)) + "_4.cache"; };
    QTest::newRow("plain") << "https://h/videos/17/ride%201080.mp4" << "videos/17/ride 1080.mp4_4.cache";
    QTest::newRow("dot-dot parts") << "https://h/a/../../../etc/passwd" << hashed("https://h/a/../../../etc/passwd");
    // Decoding turns %2E%2E into two dots and %2F into a slash, so the decoded path used as it
    // stands would climb out of the folder.
    QTest::newRow("encoded dot-dot parts") << "https://h/a/%2E%2E/%2e%2e/%2E%2E%2Fb.mp4"
                                           << hashed("https://h/a/%2E%2E/%2e%2e/%2E%2E%2Fb.mp4");
    QTest::newRow("backslashes and colons") << "https://h/a%5C..%5Cb:c.mp4" << hashed("https://h/a%5C..%5Cb:c.mp4");
    QTest::newRow("characters outside ASCII") << "https://h/v/%C3%A9t%C3%A9%F0%9F%9A%B2.mp4"
                                              << hashed("https://h/v/%C3%A9t%C3%A9%F0%9F%9A%B2.mp4");
    QTest::newRow("trailing dots and spaces") << "https://h/dir.%20.%20/name.mp4%20.."
                                              << hashed("https://h/dir.%20.%20/name.mp4%20..");
    // A dot in front is harmless in a file name and needs no change, unlike the trailing dots of
    // the row above, so the readable name stays.
    QTest::newRow("leading dot kept") << "https://h/.hidden/x.mp4" << ".hidden/x.mp4_4.cache";
    // The slashes and dots after the question mark belong to the query and must not leak into the
    // file name.
    QTest::newRow("query plays no part") << "https://h/a.mp4?x=/../../b" << "a.mp4_4.cache";
    const QString hashOfDots = VideoSegmentCache::urlPathHash(QUrl("https://h/../.."));
    QTest::newRow("nothing readable left takes the hashed name") << "https://h/../.." << hashOfDots + "_4.cache";
    const QString hashOfRoot = VideoSegmentCache::urlPathHash(QUrl("https://h/"));
    QTest::newRow("bare host") << "https://h/" << hashOfRoot + "_4.cache";
}

void VideoSegmentCacheTest::fileNamesStayInsideTheFolder()
{
    QFETCH(QString, url);
    QFETCH(QString, relativeName);
    VideoSegmentCache* cache = makeCache();
    const QString folder = VideoSegmentCache::cacheFolder();
    const QString path = cache->segmentFilePath(QUrl(url), 4);
    QCOMPARE(path, folder + QLatin1Char('/') + relativeName);
    // cleanPath() resolves any dot-dot parts first. Without it, a path such as folder/../x would
    // pass the prefix check although it lies outside.
    QVERIFY(QDir::cleanPath(path).startsWith(folder + QLatin1Char('/')));
    const QString sidecar = VideoSegmentCache::sidecarPath(QUrl(url));
    QVERIFY(QDir::cleanPath(sidecar).startsWith(folder + QLatin1Char('/')));
    QVERIFY(sidecar.endsWith(QLatin1String(".meta.json")));
}

void VideoSegmentCacheTest::longPathsTakeTheHashedName()
{
    VideoSegmentCache* cache = makeCache();
    const QString folder = VideoSegmentCache::cacheFolder();
    // Pick a file name that makes segment 9's readable path exactly 240 characters.
    const int nameLength = 240 - int(folder.size()) - int(QStringLiteral("/_9.cache").size());
    // A very long temporary folder would leave no room for a useful name, so the test stops here
    // instead of failing further down for an unclear reason.
    QVERIFY(nameLength > 20);
    const QString name = QString(nameLength - 4, QLatin1Char('n')) + QStringLiteral(".mp4");
    const QUrl url(QStringLiteral("https://h/") + name);
    const QString hash = VideoSegmentCache::urlPathHash(url);
    QCOMPARE(hash.size(), 40);

    const QString readable = cache->segmentFilePath(url, 9);
    // The limit is inclusive: 240 characters still give the readable name.
    QCOMPARE(readable.size(), 240);
    QCOMPARE(readable, folder + "/" + name + "_9.cache");
    // One digit more is one character too long.
    QCOMPARE(cache->segmentFilePath(url, 10), folder + "/" + hash + "_10.cache");

    cache->initialize();
    cache->setVideoInformation(video(url));
    QSignalSpy ready(cache, &VideoSegmentCache::segmentReady);
    const QByteArray segment = videoBytes(5000, 3);
    // Storing and requesting must arrive at the same hashed name, or the segment would be written
    // and never found again.
    cache->storeSegment(10, segment);
    QVERIFY(QFileInfo::exists(folder + "/" + hash + "_10.cache"));
    cache->requestSegment(10);
    QVERIFY(ready.at(0).at(1).toByteArray() == segment);

    // The sidecar decides on its own length: ".meta.json" is longer than "_9.cache".
    QCOMPARE(VideoSegmentCache::sidecarPath(url), folder + "/" + hash + ".meta.json");
}

void VideoSegmentCacheTest::addressesThatDifferKeepTheirFilesApart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // A rule that replaced the hyphen with an underscore would merge these two.
    QTest::newRow("ASCII names that differ") << "/v/Cote-1.mp4" << "/v/Cote_1.mp4";
    QTest::newRow("accents") << "/v/C%C3%B4te.mp4" << "/v/C%C3%B6te.mp4";
    QTest::newRow("straight and typographic apostrophe") << "/v/Col%20d'Izoard.mp4" << "/v/Col%20d%E2%80%99Izoard.mp4";
    QTest::newRow("round and square brackets") << "/v/ride(1).mp4" << "/v/ride%5B1%5D.mp4";
    // Both paths decode to /v/a/b.mp4, so a name taken from the decoded path alone would give them
    // one file.
    QTest::newRow("an encoded slash") << "/v/a%2Fb.mp4" << "/v/a/b.mp4";
    QTest::newRow("a trailing dot") << "/v/ride.mp4." << "/v/ride.mp4";
    // Dropping the empty part between the slashes would turn the first path into the second.
    QTest::newRow("an empty part") << "/v//ride.mp4" << "/v/ride.mp4";
}

void VideoSegmentCacheTest::addressesThatDifferKeepTheirFilesApart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QUrl firstUrl(QStringLiteral("https://cdn1.example.org") + first);
    const QUrl secondUrl(QStringLiteral("https://cdn1.example.org") + second);
    QVERIFY(firstUrl.isValid() && secondUrl.isValid());
    // Guards the rows themselves: if QUrl normalized both addresses to the same path, the checks
    // below would prove nothing.
    QVERIFY(firstUrl.path(QUrl::FullyEncoded) != secondUrl.path(QUrl::FullyEncoded));

    VideoSegmentCache* firstCache = makeCache();
    firstCache->setVideoInformation(video(firstUrl));
    firstCache->initialize();
    firstCache->storeSegment(4, videoBytes(5000, 4));
    firstCache->storeVideoMetadata(QByteArrayLiteral("{\"hashes\":[\"first\"],\"size\":5000}"));

    // The second cache works in the same folder as the first, so any clash of names would show up
    // as a hit.
    VideoSegmentCache* secondCache = makeCache();
    secondCache->setVideoInformation(video(secondUrl));
    QVERIFY(secondCache->segmentFilePath(secondUrl, 4) != firstCache->segmentFilePath(firstUrl, 4));
    QVERIFY(VideoSegmentCache::sidecarPath(secondUrl) != VideoSegmentCache::sidecarPath(firstUrl));
    // The second video finds nothing of the first: neither its segment nor its size and hashes.
    QSignalSpy ready(secondCache, &VideoSegmentCache::segmentReady);
    secondCache->requestSegment(4);
    // The one signal must be there before at(0) is read, and it tells an answered miss from no
    // answer.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(1).toByteArray(), QByteArray());
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(secondUrl), QByteArray());

    // What the first stored is still its own.
    QSignalSpy firstReady(firstCache, &VideoSegmentCache::segmentReady);
    firstCache->requestSegment(4);
    QVERIFY(firstReady.at(0).at(1).toByteArray() == videoBytes(5000, 4));
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(firstUrl), QByteArrayLiteral("{\"hashes\":[\"first\"],\"size\":5000}"));
}

void VideoSegmentCacheTest::budgetFollowsFreeSpace_data()
{
    // The rows follow one sum: free bytes plus booked bytes less 2 GiB, held between 512 MiB and 8
    // GiB. With 3 GiB free and nothing booked that is 1 GiB; with 10 GiB free and 1 GiB booked it
    // is 9 GiB, lowered to 8.
    QTest::addColumn<qint64>("booked");
    QTest::addColumn<std::optional<qint64>>("freeBytes");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<qint64>("kept");
    QTest::newRow("lowered to the largest")
        << gibibyte << std::optional<qint64>(10 * gibibyte) << 8 * gibibyte << gibibyte;
    QTest::newRow("raised to the smallest")
        << qint64(0) << std::optional<qint64>(2 * gibibyte) << 512 * mebibyte << qint64(0);
    QTest::newRow("free space less the reserve")
        << qint64(0) << std::optional<qint64>(3 * gibibyte) << gibibyte << qint64(0);
    // 2 GiB free + 1.5 GiB booked - 2 GiB = 1.5 GiB. Without counting its own files the cache
    // would get 512 MiB and throw away what it holds.
    QTest::newRow("what it holds counts as usable")
        << 1536 * mebibyte << std::optional<qint64>(2 * gibibyte) << 1536 * mebibyte << 1536 * mebibyte;
    // 0 + 1 - 2 GiB is negative, so the budget rises to 512 MiB. The single 1 GiB file doesn't fit
    // in that and goes, which leaves nothing.
    QTest::newRow("smallest budget still trims a larger holding")
        << gibibyte << std::optional<qint64>(0) << 512 * mebibyte << qint64(0);
    QTest::newRow("free space unreadable") << gibibyte << std::optional<qint64>() << 8 * gibibyte << gibibyte;
    // A negative figure is handled like an unreadable one and gives the largest budget; taken as a
    // number it would give the smallest.
    QTest::newRow("free space negative") << qint64(0) << std::optional<qint64>(-1) << 8 * gibibyte << qint64(0);
}

void VideoSegmentCacheTest::budgetFollowsFreeSpace()
{
    QFETCH(qint64, booked);
    QFETCH(std::optional<qint64>, freeBytes);
    QFETCH(qint64, budget);
    QFETCH(qint64, kept);
    // The file has to be there before initialize(), which books what it finds and trims to the
    // budget in the same call.
    if (booked > 0)
        writeSparse(VideoSegmentCache::cacheFolder() + "/videos/old.mp4_0.cache", booked,
                    QDateTime::currentDateTimeUtc());
    VideoSegmentCache* cache = makeCache(freeBytes);
    cache->initialize();
    QCOMPARE(cache->budgetBytes(), budget);
    QCOMPARE(cache->totalBytes(), kept);
    // Eviction must remove the file itself and not just its entry in the books.
    QCOMPARE(QFileInfo::exists(VideoSegmentCache::cacheFolder() + "/videos/old.mp4_0.cache"), kept > 0);
}

void VideoSegmentCacheTest::evictsLeastRecentlyUsedFirst()
{
    const QString folder = VideoSegmentCache::cacheFolder();
    // A day in the past keeps the times set here older than anything written during the test.
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-1);
    // Written before this run: A oldest, then the real segment 0 of the ride, C and D.
    writeSparse(folder + "/old/a.mp4_0.cache", mebibyte, base);
    {
        // The ride's segment is stored by a real cache because it is read back later. The other
        // files are never read, so their length is enough.
        VideoSegmentCache* writer = makeCache();
        writer->initialize();
        writer->storeSegment(0, videoBytes(1000, 1));
    }
    const QString segmentZero = folder + "/videos/17/ride 1080.mp4_0.cache";
    // Storing stamped the file with the current time, which would make it the newest; this puts it
    // second.
    setModified(segmentZero, base.addSecs(60));
    writeSparse(folder + "/old/c.mp4_0.cache", 200 * mebibyte, base.addSecs(120));
    writeSparse(folder + "/old/d.mp4_0.cache", 308 * mebibyte, base.addSecs(180));
    // Things in the folder that are not segments are never counted nor removed.
    m_environment->writeFile(QDir(m_environment->root()).relativeFilePath(folder + "/notes.txt"), "keep");
    // A folder whose name ends like a segment's must be passed over by the scan.
    QVERIFY(QDir().mkpath(folder + "/dir.cache"));

    // No free space: the budget is the smallest, 512 MiB.
    VideoSegmentCache* cache = makeCache(0);
    cache->initialize();
    QCOMPARE(cache->budgetBytes(), 512 * mebibyte);
    QCOMPARE(cache->bookedPaths(),
             QStringList({folder + "/old/a.mp4_0.cache", segmentZero, folder + "/old/c.mp4_0.cache",
                          folder + "/old/d.mp4_0.cache"}));

    // Reading segment 0 makes it the most recently used.
    QSignalSpy ready(cache, &VideoSegmentCache::segmentReady);
    // The order of use becomes A, C, D, segment 0. Without this read, segment 0 would be evicted
    // before C.
    cache->requestSegment(0);
    QCOMPARE(ready.at(0).at(1).toByteArray().size(), 1000);

    // 4 MiB more goes over: A goes, still over, so C goes next, and not segment 0.
    cache->storeSegment(1, videoBytes(4 * mebibyte, 2));
    const QString segmentOne = folder + "/videos/17/ride 1080.mp4_1.cache";
    QCOMPARE(cache->bookedPaths(), QStringList({folder + "/old/d.mp4_0.cache", segmentZero, segmentOne}));
    QVERIFY(!QFileInfo::exists(folder + "/old/a.mp4_0.cache"));
    QVERIFY(!QFileInfo::exists(folder + "/old/c.mp4_0.cache"));
    QVERIFY(QFileInfo::exists(segmentZero));
    QVERIFY(QFileInfo::exists(segmentOne));
    QVERIFY(QFileInfo::exists(folder + "/notes.txt"));
    QVERIFY(QFileInfo(folder + "/dir.cache").isDir());
    // The running total must still match the files on disk after adding and evicting.
    QCOMPARE(cache->totalBytes(),
             QFileInfo(folder + "/old/d.mp4_0.cache").size() + QFileInfo(segmentZero).size()
                 + QFileInfo(segmentOne).size());
    QVERIFY(cache->totalBytes() <= cache->budgetBytes());
}

void VideoSegmentCacheTest::restoringASegmentCountsItOnce()
{
    VideoSegmentCache* cache = makeCache();
    cache->initialize();
    cache->storeSegment(0, videoBytes(3000, 1));
    cache->storeSegment(1, videoBytes(2000, 2));
    // The second store of segment 0 replaces its entry: the old size leaves the total, the new one
    // enters, and the order changes from 0, 1 to 1, 0.
    cache->storeSegment(0, videoBytes(5000, 3));
    const QString folder = VideoSegmentCache::cacheFolder() + "/videos/17/";
    QCOMPARE(cache->bookedPaths(), QStringList({folder + "ride 1080.mp4_1.cache", folder + "ride 1080.mp4_0.cache"}));
    QCOMPARE(cache->totalBytes(),
             QFileInfo(folder + "ride 1080.mp4_0.cache").size() + QFileInfo(folder + "ride 1080.mp4_1.cache").size());
}

void VideoSegmentCacheTest::failedWriteLeavesNothing()
{
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full on this system");
    VideoSegmentCache* cache = makeCache();
    cache->initialize();
    // This store also creates the video's folder, which the link below needs, and gives the books
    // a total that must not change.
    cache->storeSegment(0, videoBytes(1000, 1));
    const qint64 before = cache->totalBytes();
    // A full disk under the segment's name.
    const QString path = cache->segmentFilePath(rideUrl, 1);
    // /dev/full can be opened, but every write to it fails as on a full disk, so the failure comes
    // during the write and not at opening.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    cache->storeSegment(1, videoBytes(mebibyte, 2));
    // exists() follows links and would call a dangling one absent, so the link itself is checked
    // too.
    QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
    QCOMPARE(cache->totalBytes(), before);
    QCOMPARE(cache->bookedPaths().size(), 1);
    QVERIFY(capturedWarnings().join('\n').contains(QLatin1String("Cache write FAILED for segment 1")));
}

void VideoSegmentCacheTest::lockHeldElsewhereSkipsEveryOperation()
{
    const QString root = VideoSegmentCache::cacheRoot();
    QVERIFY(QDir().mkpath(root + "/videoCache/old"));
    VideoSegmentCache* cache = makeCache();
    // A short wait keeps the test quick, and the number comes back in the warning compared below.
    cache->setLockWait(50);
    QLockFile other(VideoSegmentCache::cacheFolder() + "/lock");
    // A second QLockFile on the same path is refused even within one process, so this stands in
    // for another running instance.
    QVERIFY(other.tryLock(0));

    cache->initialize();
    // Without the lock, initialize() must not touch the old folder either; it is removed further
    // down, once the lock is free.
    QVERIFY(QFileInfo::exists(root + "/videoCache/old"));
    QSignalSpy ready(cache, &VideoSegmentCache::segmentReady);
    cache->storeSegment(2, videoBytes(1000, 1));
    cache->storeVideoMetadata(R"({"hashes":["ab"],"size":5})");
    cache->requestSegment(2);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(1).toByteArray(), QByteArray());
    // A batch is one operation: one wait, and every segment in it answered empty.
    cache->requestSegments({2, 3});
    QCOMPARE(ready.count(), 3);
    QCOMPARE(ready.at(1).at(0).toInt(), 2);
    QCOMPARE(ready.at(2).at(0).toInt(), 3);
    QCOMPARE(ready.at(2).at(1).toByteArray(), QByteArray());
    QCOMPARE(cache->totalBytes(), 0);
    QVERIFY(!QFileInfo::exists(VideoSegmentCache::cacheFolder() + "/videos/17/ride 1080.mp4_2.cache"));
    // Reading a sidecar is a static call on the file alone. It finds none, because the store above
    // was skipped.
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(rideUrl), QByteArray());
    const QString expected = QStringLiteral(
        "VideoSegmentCache: could not take the cache lock within 50 ms (error %1 ) -- skipping this cache operation")
                                 .arg(int(QLockFile::LockFailedError));
    // One warning each for initialize(), storeSegment(), storeVideoMetadata(), requestSegment()
    // and the batch makes five. The batch has two segments but waits once, and loading the
    // metadata adds none.
    QCOMPARE(capturedWarnings().filter(expected).size(), 5);

    other.unlock();
    // A skipped initialize() does no lasting harm: the same cache can be initialized again and
    // then works as usual.
    cache->initialize();
    QVERIFY(!QFileInfo::exists(root + "/videoCache"));
    cache->storeSegment(2, videoBytes(1000, 1));
    cache->requestSegment(2);
    // Index 3 is the first answer after the three empty ones given while the lock was held
    // elsewhere.
    QCOMPARE(ready.at(3).at(1).toByteArray(), videoBytes(1000, 1));
}

void VideoSegmentCacheTest::lockHeldAcrossQueuedWorkGoesBack()
{
    VideoSegmentCache* cache = makeCache();
    cache->initialize();
    // The segments are stored before the lock is held across calls, so the stores don't count
    // against the hold tested below.
    for (int segment = 0; segment < 16; ++segment)
        cache->storeSegment(segment, videoBytes(1000, segment));
    cache->setHoldsLockAcrossQueuedWork(true);
    QLockFile other(VideoSegmentCache::cacheFolder() + "/lock");
    QSignalSpy ready(cache, &VideoSegmentCache::segmentReady);

    // A short run keeps the lock until this thread's queue holds nothing more for it.
    cache->requestSegments({0, 1, 2});
    cache->requestSegment(3);
    // Four segments have been read and both calls have returned, but the lock is still taken.
    QVERIFY(!other.tryLock(0));
    // The release waits in the cache's event queue. No event loop runs here, so the queue is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(cache);
    QVERIFY(other.tryLock(0));
    other.unlock();

    // Every segment of a batch counts against the hold: sixteen use it up at once.
    QList<int> sixteen;
    for (int segment = 0; segment < 16; ++segment)
        sixteen.append(segment);
    cache->requestSegments(sixteen);
    QCOMPARE(ready.count(), 4 + 16);
    QCOMPARE(ready.last().at(1).toByteArray(), videoBytes(1000, 15));
    // No posted event was delivered since the batch, so the lock must have been given back inside
    // the call itself.
    QVERIFY(other.tryLock(0));
    other.unlock();
}

void VideoSegmentCacheTest::sidecarIsStoredBesideTheSegments()
{
    // A missing sidecar reads as empty, even before any cache exists.
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(rideUrl), QByteArray());
    VideoSegmentCache* cache = makeCache();
    cache->initialize();
    const QByteArray first = R"({"hashes":["aa","bb"],"size":1048577})";
    cache->storeVideoMetadata(first);
    const QString sidecar = VideoSegmentCache::cacheFolder() + "/videos/17/ride 1080.mp4.meta.json";
    QVERIFY(QFileInfo::exists(sidecar));
    // Reading needs the path alone: another host without a signature finds the same document.
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(QUrl("https://elsewhere/videos/17/ride%201080.mp4")), first);
    const QByteArray second = R"({"hashes":["cc","dd"],"size":1048578})";
    // The second document must replace the first as a whole; nothing is merged or appended.
    cache->storeVideoMetadata(second);
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(rideUrl), second);
    // Sidecars are never booked or evicted as segments.
    cache->initialize();
    QCOMPARE(cache->totalBytes(), 0);
}

void VideoSegmentCacheTest::sidecarLargerThan8MiBIsRefused()
{
    const QString sidecar = VideoSegmentCache::sidecarPath(rideUrl);
    QVERIFY(QDir().mkpath(QFileInfo(sidecar).path()));
    // The loader hands the bytes back without parsing them, so blanks will do for a test about
    // length.
    QByteArray document(8 * mebibyte, ' ');
    {
        QFile file(sidecar);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
    }
    // Exactly 8 MiB is still accepted, without a warning.
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(rideUrl).size(), 8 * mebibyte);
    QCOMPARE(capturedWarnings().size(), 0);
    {
        QFile file(sidecar);
        QVERIFY(file.open(QIODevice::Append));
        file.write(" ");
    }
    // One byte over the limit the whole document is refused, not cut short, and one warning says
    // so.
    QCOMPARE(VideoSegmentCache::loadVideoMetadata(rideUrl), QByteArray());
    QCOMPARE(capturedWarnings().filter("VideoSegmentCache: ignoring the stored size + hashes at").size(), 1);
}

void VideoSegmentCacheTest::runsOnItsOwnThread()
{
    // Hosted the way the streaming device hosts it: moved to "segment-cache-io"
    // and driven only by queued calls by name.
    velorin::test::FakeVolumes volumes;
    // Created without a parent, since an object with a parent cannot be moved to another thread.
    auto* cache = new VideoSegmentCache(volumes);
    // Called directly, which is fine as long as the cache still lives on this thread; after the
    // move it is reached through queued calls.
    cache->setVideoInformation(video(rideUrl));
    QThread thread;
    thread.setObjectName(QStringLiteral("segment-cache-io"));
    cache->moveToThread(&thread);
    // Nobody deletes the cache by hand: it is deleted on its own thread when that thread finishes,
    // before wait() returns.
    QObject::connect(&thread, &QThread::finished, cache, &QObject::deleteLater);
    QList<QPair<int, QByteArray>> answers;
    // With the test object as receiver, the signal is queued to the test's thread. The lambda runs
    // there, so the list needs no lock.
    connect(cache, &VideoSegmentCache::segmentReady, this,
            [&answers](int segment, const QByteArray& bytes) { answers.append({segment, bytes}); });
    thread.start();
    // Queued calls run in the order they were posted: initialize, both stores, then both requests.
    // The requests therefore find their segments without any waiting in between.
    QMetaObject::invokeMethod(cache, "initialize", Qt::QueuedConnection);
    const QByteArray segment = videoBytes(70000, 5);
    QMetaObject::invokeMethod(cache, "storeSegment", Qt::QueuedConnection, Q_ARG(int, 5), Q_ARG(QByteArray, segment));
    // This call names its video itself instead of using the one set before. As it is the same
    // video, requestSegment(6) must find the result.
    QMetaObject::invokeMethod(cache, "saveToDiskCache", Qt::QueuedConnection, Q_ARG(VideoInformation, video(rideUrl)),
                              Q_ARG(int, 6), Q_ARG(QByteArray, segment));
    QMetaObject::invokeMethod(cache, "requestSegment", Qt::QueuedConnection, Q_ARG(int, 5));
    QMetaObject::invokeMethod(cache, "requestSegment", Qt::QueuedConnection, Q_ARG(int, 6));
    // The macro keeps processing events while it waits, and the queued answers depend on that.
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 10000);
    QCOMPARE(answers.at(0).first, 5);
    QVERIFY(answers.at(0).second == segment);
    QCOMPARE(answers.at(1).first, 6);
    QVERIFY(answers.at(1).second == segment);
    thread.quit();
    // The thread must have ended before the QThread and the volumes leave scope; destroying a
    // running QThread aborts the program.
    QVERIFY(thread.wait(10000));
}

// Creates a QCoreApplication without a GUI, enough for the event delivery used above.
QTEST_GUILESS_MAIN(VideoSegmentCacheTest)
#include "tst_videosegmentcache.moc"
