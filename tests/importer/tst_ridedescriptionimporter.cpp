/*
 * Runs the ride description importer against a local fake web server, with a clock that the tests
 * move by hand. Each test starts with a new environment, server and network manager from init,
 * prepares a cache file, a freshness mark or a server reply, and then calls makeImporter. The
 * importer does its work once the event loop runs, which happens inside verifyReadyOnce; after
 * that the tests compare the descriptions, the requests the server saw, the cache file and the
 * mark. The last test needs no network and measures the memory used to unpack an archive.
 */
#include "importer/ridedescriptionimporter.h"

#include "core/networkaccessmanager.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/heaphighwater.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/zipfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::importer::RideDescriptionImporter;
using velorin::network::NetworkAccessManager;
using velorin::test::FakeHttpServer;
using velorin::test::HeapHighWater;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::makeZipArchive;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;

namespace {

const QString archivePath = QStringLiteral("/desc_data.zip");
const QString importerCategory = QStringLiteral("velorinox.importer");
// A limit in real time for waiting on the event loop. It is apart from the manual clock, which
// governs timeouts and the age of the mark.
constexpr int waitMs = 10000;

// Both values are JSON values, so a test can pass an id that is text or a fraction. An undefined
// text leaves the key out altogether, which is a different case from an empty text.
QJsonObject element(const QJsonValue& id, const QJsonValue& text)
{
    QJsonObject object{{QStringLiteral("rideID"), id}};
    if (!text.isUndefined())
        object.insert(QStringLiteral("rideDescription"), text);
    return object;
}

QByteArray json(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The ids 5 and 6 appear in none of the archives served here, so finding their texts proves that
// they came from the cache file.
const QJsonArray cachedArray{element(5, QStringLiteral("cached five")), element(6, QStringLiteral("cached six"))};

// Writes only the keys it has a value for. An undefined list or an empty tag or date leaves its
// key out, so a test can make cache files with any part absent.
QByteArray cacheFile(const QJsonValue& descriptions, const QString& etag, const QString& lastModified)
{
    QJsonObject object;
    if (!descriptions.isUndefined())
        object.insert(QStringLiteral("descriptions"), descriptions);
    if (!etag.isEmpty())
        object.insert(QStringLiteral("etag"), etag);
    if (!lastModified.isEmpty())
        object.insert(QStringLiteral("lastModified"), lastModified);
    return QJsonDocument(object).toJson();
}

QByteArray archiveOf(const QJsonArray& array)
{
    return makeZipArchive({{"desc.json", json(array)}});
}

} // namespace

class RideDescriptionImporterTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newArchiveFillsMapCacheAndMark();
    void freshnessMarkDecidesTheRequest_data();
    void freshnessMarkDecidesTheRequest();
    void conditionalHeadersFollowTheCache_data();
    void conditionalHeadersFollowTheCache();
    void failedAttemptsAreRetriedThenReady_data();
    void failedAttemptsAreRetriedThenReady();
    void timedOutAttemptsCountAsFailures();
    void laterAttemptSucceeds();
    void cacheKeepsOnlyWhatWasTaken();
    void unpacksOnlyTheEntryItReads_data();
    void unpacksOnlyTheEntryItReads();

private:
    // Replaces the spy along with the importer, so a second importer within one test is again
    // expected to announce itself exactly once. The spy is connected after construction and
    // catches the signal because the importer does not become ready before the event loop runs.
    std::unique_ptr<RideDescriptionImporter> makeImporter()
    {
        auto importer = std::make_unique<RideDescriptionImporter>(
            m_manager.get(), m_cacheDir, m_server->url(archivePath), nullptr, m_clock);
        m_ready = std::make_unique<QSignalSpy>(importer.get(), &RideDescriptionImporter::descriptionsReadyChanged);
        return importer;
    }
    // The importer's folder does not exist in a new environment, and opening a file does not
    // create it. The content reaches the disk when the file object ends with this function, before
    // any importer is made.
    void writeCache(const QByteArray& content)
    {
        QDir().mkpath(m_cacheDir);
        QFile file(cachePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString cachePath() const { return m_cacheDir + QStringLiteral("/rideDescriptions.json"); }
    // Gives an empty object if the file is absent or unreadable, so that a comparison fails
    // instead of the test breaking off.
    QJsonObject cacheObject() const
    {
        QFile file(cachePath());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
    // The age counts back from the manual clock. A negative age gives a time ahead of it: -10
    // stores now plus 10 seconds.
    void setMark(qint64 ageSeconds)
    {
        QSettings().setValue(QLatin1String(RideDescriptionImporter::freshnessKey),
                             velorin::util::time::toDateTime(m_clock.now()).addSecs(-ageSeconds));
    }
    // Returns an invalid time if no mark is stored, which lets a test compare before and after in
    // that case too.
    QDateTime mark() const
    {
        return QSettings().value(QLatin1String(RideDescriptionImporter::freshnessKey)).toDateTime();
    }
    // Ready, announced once, and nothing more happens afterwards.
    void verifyReadyOnce()
    {
        // No test moves the clock during this wait, so whatever leads to readiness here, retries
        // after failures included, must not depend on the clock advancing.
        QTRY_COMPARE_WITH_TIMEOUT(m_ready->size(), 1, waitMs);
        QCOMPARE(m_ready->first().first().toBool(), true);
        // Kept before the clock moves on, because the tests compare the stored mark with the
        // moment of readiness and not with the time after this method.
        m_readyAt = velorin::util::time::toDateTime(m_clock.now());
        const int requests = m_server->requestCount();
        // Four timeouts' worth of clock time would set off a timer still pending, and the short
        // real wait lets a late signal or request arrive. The clock stays advanced, so a mark
        // written before this has aged by that much for the next importer.
        m_clock.advanceMs(RideDescriptionImporter::requestTimeoutMs * 4);
        QTest::qWait(50);
        QCOMPARE(m_ready->size(), 1);
        QCOMPARE(m_server->requestCount(), requests);
    }

    // The clock is not set back between tests, so expected times are worked out from its current
    // value and not from fixed dates.
    ManualClock m_clock;
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<NetworkAccessManager> m_manager;
    std::unique_ptr<QSignalSpy> m_ready;
    QString m_cacheDir;
    QDateTime m_readyAt;
};

// The environment comes first because the cache folder lies in it. The manager gets the same clock
// as the importer, so moving the clock acts on both.
void RideDescriptionImporterTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    m_manager = std::make_unique<NetworkAccessManager>(nullptr, m_clock);
    m_cacheDir = m_environment->cacheHome() + QStringLiteral("/Velorinox");
}

// Takes things down in the reverse order of their use. The importers are locals of the tests and
// are gone by now, which matters because they hold a plain pointer to the manager.
void RideDescriptionImporterTest::cleanup()
{
    m_ready.reset();
    m_manager.reset();
    m_server.reset();
    m_environment.reset();
}

// Follows one archive through the whole chain: choice of the entry, filter on its elements, map,
// cache file, mark, and a second importer that lives on the cache.
void RideDescriptionImporterTest::newArchiveFillsMapCacheAndMark()
{
    // Only whole positive numbers count as ids, so 0, -4, 2.5 and the text "8" are dropped. Rides
    // 12 and 9 stay with an empty text, as one has none and the other has a number. Ride 3 occurs
    // twice and the later one wins.
    const QJsonArray wanted{element(3, QStringLiteral("first")),
                            element(0, QStringLiteral("zero")),
                            element(-4, QStringLiteral("negative")),
                            element(QStringLiteral("8"), QStringLiteral("id as text")),
                            element(2.5, QStringLiteral("fraction")),
                            element(12, QJsonValue::Undefined),
                            element(9, 42),
                            QJsonValue(QStringLiteral("not an object")),
                            element(3, QStringLiteral("second three wins"))};
    // The entry to read is the lowest name ending in ".json". "b.json" comes first in the archive
    // but not by name. "A.JSON" would sort before "a.json" and spoil the attempt if the ending
    // were matched without regard to case.
    const QByteArray archive = makeZipArchive({{"b.json", json({element(3, QStringLiteral("from b"))})},
                                               {"notes.txt", "[]"},
                                               {"A.JSON", "not even json"},
                                               {"a.json", json(wanted)}});
    m_server->route("GET", archivePath,
                    HttpReply::file(archive, "application/zip")
                        .withHeader("ETag", "\"v7\"")
                        .withHeader("Last-Modified", "Tue, 01 Dec 2026 10:00:00 GMT"));

    auto importer = makeImporter();
    QCOMPARE(m_server->requestCount(), 0);   // nothing before the event loop runs
    QVERIFY(!importer->descriptionsReady());
    verifyReadyOnce();

    QVERIFY(importer->descriptionsReady());
    QCOMPARE(m_server->requestCount(), 1);
    // Without a cache there is nothing to compare with, so the first request must go out without
    // conditions.
    QVERIFY(!m_server->requests().first().hasHeader("If-None-Match"));
    QVERIFY(!m_server->requests().first().hasHeader("If-Modified-Since"));
    QCOMPARE(importer->descriptionFor(3), QStringLiteral("second three wins"));
    QCOMPARE(importer->descriptionFor(12), QString());
    QCOMPARE(importer->descriptionFor(9), QString());
    for (const int skipped : {0, -4, 8})
        QCOMPARE(importer->descriptionFor(skipped), QString());
    QCOMPARE(importer->descriptionFor(77), QString());

    const QJsonObject cache = cacheObject();
    QCOMPARE(cache.value(QStringLiteral("etag")).toString(), QStringLiteral("\"v7\""));
    QCOMPARE(cache.value(QStringLiteral("lastModified")).toString(), QStringLiteral("Tue, 01 Dec 2026 10:00:00 GMT"));
    // The cache keeps what the program took of the archive, one entry a ride, in the form the
    // archive gives it.
    const QJsonArray kept{element(3, QStringLiteral("second three wins")), element(9, QString()),
                          element(12, QString())};
    // The kept list is in order of ride id, 3, 9, 12, although the archive has 12 before 9. The
    // number 42 given for ride 9 is stored as an empty text.
    QCOMPARE(cache.value(QStringLiteral("descriptions")).toArray(), kept);
    QCOMPARE(mark(), m_readyAt);

    // The next run starts from the cache file alone.
    m_server->clearRoutes();
    // The mark is now four request timeouts and 10 seconds old. That sum has to stay below an
    // hour, or the next importer would ask the server again and the count below would be 2.
    m_clock.advanceMs(10000);
    auto next = makeImporter();
    verifyReadyOnce();
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(next->descriptionFor(3), QStringLiteral("second three wins"));
}

// The limit is one hour: 3599 seconds is still fresh and 3600 is not. A mark ahead of the clock
// does not count as fresh, so setting the clock back cannot keep the check away for long.
void RideDescriptionImporterTest::freshnessMarkDecidesTheRequest_data()
{
    QTest::addColumn<qint64>("markAgeSeconds");
    QTest::addColumn<bool>("requested");

    QTest::newRow("10 s old") << qint64(10) << false;
    QTest::newRow("just under an hour") << qint64(3599) << false;
    QTest::newRow("an hour old") << qint64(3600) << true;
    QTest::newRow("in the future") << qint64(-10) << true;
    // This number is a signal to the test not to write any mark, and is not used as an age.
    QTest::newRow("no mark") << qint64(-1000000) << true;
}

// The server replies 304, which has no body, so the texts have to come from the cache file whether
// or not a request is made. The request count and the log message tell the two paths apart.
void RideDescriptionImporterTest::freshnessMarkDecidesTheRequest()
{
    QFETCH(qint64, markAgeSeconds);
    QFETCH(bool, requested);

    writeCache(cacheFile(cachedArray, QStringLiteral("\"e1\""), QStringLiteral("Mon, 30 Nov 2026 08:00:00 GMT")));
    if (markAgeSeconds != -1000000)
        setMark(markAgeSeconds);
    const QDateTime markBefore = mark();
    m_server->route("GET", archivePath, HttpReply::withStatus(304));

    // Capturing starts before the importer exists, so its first messages are included.
    LogCapture logs;
    auto importer = makeImporter();
    verifyReadyOnce();
    QCOMPARE(m_server->requestCount(), requested ? 1 : 0);
    QCOMPARE(importer->descriptionFor(5), QStringLiteral("cached five"));
    QCOMPARE(importer->descriptionFor(6), QStringLiteral("cached six"));
    if (requested) {
        const HttpRequestRecord request = m_server->requests().first();
        QCOMPARE(request.header("If-None-Match"), QByteArray("\"e1\""));
        QCOMPARE(request.header("If-Modified-Since"), QByteArray("Mon, 30 Nov 2026 08:00:00 GMT"));
        // A 304 is a successful check: the mark moves to now.
        QCOMPARE(mark(), m_readyAt);
        QVERIFY(logs.contains(QtDebugMsg, importerCategory, QStringLiteral("not changed")));
    } else {
        QCOMPARE(mark(), markBefore);
        QVERIFY(logs.contains(QtDebugMsg, importerCategory, QStringLiteral("skipping network freshness check")));
    }
}

// The last two columns are the headers expected if a request goes out; an empty value stands for a
// header that is absent.
void RideDescriptionImporterTest::conditionalHeadersFollowTheCache_data()
{
    QTest::addColumn<QByteArray>("cache");
    QTest::addColumn<QByteArray>("ifNoneMatch");
    QTest::addColumn<QByteArray>("ifModifiedSince");

    // An empty list is not fresh, whatever the mark says, but its tag still goes out.
    QTest::newRow("empty list with a tag")
        << cacheFile(QJsonArray(), QStringLiteral("\"e2\""), {}) << QByteArray("\"e2\"") << QByteArray();
    // This list has entries and the test sets a mark 10 seconds old, so no request is due and the
    // row checks just that.
    QTest::newRow("list without tag or date") << cacheFile(cachedArray, {}, {}) << QByteArray() << QByteArray();
    // Without a "descriptions" array nothing of the file is taken.
    QTest::newRow("tag without a list")
        << cacheFile(QJsonValue::Undefined, QStringLiteral("\"e3\""), QStringLiteral("date")) << QByteArray()
        << QByteArray();
    QTest::newRow("not JSON") << QByteArray("{\"descriptions\": [") << QByteArray() << QByteArray();
}

// The mark is always fresh here, so a request shows that the cache gave no descriptions. Sending a
// tag without having the list would be of no use: a 304 would confirm content that the importer
// does not hold.
void RideDescriptionImporterTest::conditionalHeadersFollowTheCache()
{
    QFETCH(QByteArray, cache);
    QFETCH(QByteArray, ifNoneMatch);
    QFETCH(QByteArray, ifModifiedSince);

    writeCache(cache);
    setMark(10);
    m_server->route("GET", archivePath, HttpReply::withStatus(304));
    auto importer = makeImporter();
    verifyReadyOnce();
    // Works out the expected count from the cache text itself. Broken JSON parses to an empty
    // document, a missing key gives an empty array, and both lead to one request just as an empty
    // list does.
    QCOMPARE(m_server->requestCount(), QJsonDocument::fromJson(cache)["descriptions"].toArray().isEmpty() ? 1 : 0);
    if (m_server->requestCount() == 1) {
        QCOMPARE(m_server->requests().first().header("If-None-Match"), ifNoneMatch);
        QCOMPARE(m_server->requests().first().header("If-Modified-Since"), ifModifiedSince);
        QCOMPARE(importer->descriptionFor(5), QString());
    }
}

// Covers failures of the reply itself and of its content. Each row must end the same way, with the
// attempts used up and the cached state untouched.
void RideDescriptionImporterTest::failedAttemptsAreRetriedThenReady_data()
{
    QTest::addColumn<HttpReply>("reply");

    // The body is an archive that could be read, so the attempt fails by its status alone.
    QTest::newRow("server error") << HttpReply::withStatus(500, archiveOf({element(1, QStringLiteral("x"))}));
    QTest::newRow("not found") << HttpReply::withStatus(404);
    QTest::newRow("body is no archive") << HttpReply::file("<html>maintenance</html>");
    QTest::newRow("archive without json")
        << HttpReply::file(makeZipArchive({{"desc.txt", json({element(1, QStringLiteral("x"))})}}));
    QTest::newRow("entry is an object")
        << HttpReply::file(makeZipArchive({{"desc.json", "{\"rideID\": 1}"}}));
    // "a.json" is the entry chosen and it is broken. The attempt then fails as a whole, and the
    // readable "b.json" is not taken in its place.
    QTest::newRow("lowest entry is broken")
        << HttpReply::file(makeZipArchive({{"b.json", json({element(1, QStringLiteral("x"))})}, {"a.json", "[{"}}));
}

void RideDescriptionImporterTest::failedAttemptsAreRetriedThenReady()
{
    QFETCH(HttpReply, reply);

    writeCache(cacheFile(cachedArray, QStringLiteral("\"e1\""), {}));
    // Two hours is past the limit of one hour, so the importer does ask the server.
    setMark(7200);
    const QDateTime markBefore = mark();
    m_server->route("GET", archivePath, reply);

    LogCapture logs;
    auto importer = makeImporter();
    verifyReadyOnce();
    QCOMPARE(m_server->requestCount(), 3);
    // Retries go out without the freshness test but with the same conditions.
    for (const HttpRequestRecord& request : m_server->requests())
        QCOMPARE(request.header("If-None-Match"), QByteArray("\"e1\""));
    // The warning comes once for the whole series and not once per attempt.
    QCOMPARE(logs.count(QtWarningMsg, importerCategory, QStringLiteral("Unable to get ride descriptions in 3 attempts")),
             1);
    // What the cache gave is kept, the cache file and the mark stay as they were.
    QCOMPARE(importer->descriptionFor(5), QStringLiteral("cached five"));
    QCOMPARE(cacheObject().value(QStringLiteral("etag")).toString(), QStringLiteral("\"e1\""));
    QCOMPARE(mark(), markBefore);
}

// The server takes the request and never answers, so only the clock can end an attempt. There is
// no cache either, and the importer must still become ready, just without descriptions.
void RideDescriptionImporterTest::timedOutAttemptsCountAsFailures()
{
    HttpReply hang;
    hang.hang = true;
    m_server->route("GET", archivePath, hang);
    auto importer = makeImporter();
    for (int attempt = 1; attempt <= RideDescriptionImporter::attempts; ++attempt) {
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), attempt, waitMs);
        QVERIFY(m_ready->isEmpty());
        // Stops one millisecond short of the timeout and gives the event loop real time to act.
        // The count must not move yet; the last millisecond then ends the attempt and leads to the
        // next request, or to readiness after the final one.
        m_clock.advanceMs(RideDescriptionImporter::requestTimeoutMs - 1);
        QTest::qWait(20);
        QCOMPARE(m_server->requestCount(), attempt);
        m_clock.advanceMs(1);
    }
    verifyReadyOnce();
    QCOMPARE(importer->descriptionFor(5), QString());
}

// Two replies of 503 use up two of the three attempts, and the third brings the archive. Success
// on the last attempt must count in full: description, cache file and mark.
void RideDescriptionImporterTest::laterAttemptSucceeds()
{
    int calls = 0;
    m_server->route("GET", archivePath, [&calls](const HttpRequestRecord&) {
        return ++calls < 3 ? HttpReply::withStatus(503) : HttpReply::file(archiveOf({element(4, QStringLiteral("four"))}));
    });
    auto importer = makeImporter();
    verifyReadyOnce();
    QCOMPARE(calls, 3);
    QCOMPARE(importer->descriptionFor(4), QStringLiteral("four"));
    // No validators came with it: the cache holds the list alone and the next check asks plainly.
    QCOMPARE(cacheObject().keys(), QStringList{QStringLiteral("descriptions")});
    QVERIFY(mark().isValid());
}

// An archive of a hundred thousand entries for the same few rides, and of entries that are no
// ride's, is cached as those few rides: the next start reads them alone, and writing them
// takes no more than they are.
void RideDescriptionImporterTest::cacheKeepsOnlyWhatWasTaken()
{
    // Every third element has an id of zero or below and is dropped. The others spread over the
    // rides 1 to 4 by the remainder of i divided by 4.
    QJsonArray many;
    for (int i = 0; i < 100'000; ++i)
        many.append(element(i % 3 == 0 ? QJsonValue(-i) : QJsonValue(1 + i % 4), QStringLiteral("ride %1").arg(i)));
    m_server->route("GET", archivePath, HttpReply::file(archiveOf(many), "application/zip"));
    auto importer = makeImporter();
    verifyReadyOnce();
    // Ride 1 takes the values of i that 4 divides and 3 does not. The highest multiple of 4 below
    // 100000 is 99996, but 3 divides it too, so the last text is the one from 99992.
    QCOMPARE(importer->descriptionFor(1), QStringLiteral("ride 99992"));
    const QJsonArray cached = cacheObject().value(QStringLiteral("descriptions")).toArray();
    QCOMPARE(cached.size(), 4);
    QCOMPARE(cached.first(), QJsonValue(element(1, QStringLiteral("ride 99992"))));

    m_server->clearRoutes();
    // With the routes gone and the mark still fresh, the second importer has only the four cached
    // entries to work with. Its answers must equal those of the first, which read the whole
    // archive.
    auto next = makeImporter();
    verifyReadyOnce();
    for (int ride = 1; ride <= 4; ++ride)
        QCOMPARE(next->descriptionFor(ride), importer->descriptionFor(ride));
}

// The row without other entries checks the limit on the small archive alone, so a failure in the
// second row only points at the added entries.
void RideDescriptionImporterTest::unpacksOnlyTheEntryItReads_data()
{
    QTest::addColumn<int>("others");
    QTest::newRow("the descriptions alone") << 0;
    QTest::newRow("eight large entries named after them") << 8;
}

// The entries after the lowest-named one are never read, so they are not unpacked either: a
// few kilobytes that unpack to gigabytes in all take nothing.
void RideDescriptionImporterTest::unpacksOnlyTheEntryItReads()
{
    QFETCH(int, others);
    // The size of one added entry is also the memory limit, so unpacking even a single one of them
    // would go over it.
    constexpr qsizetype size = 8 * 1024 * 1024;
    QList<velorin::test::ZipFixtureEntry> entries{{"a.json", json({element(4, QStringLiteral("four"))})}};
    // The names run from "b0.json" to "b7.json", all after "a.json". Spaces pack very well, so the
    // archive stays small while these entries hold 64 MiB unpacked.
    for (int i = 0; i < others; ++i)
        entries.append({QStringLiteral("b%1.json").arg(i).toLatin1(), QByteArray(size, ' ')});
    const QByteArray archive = makeZipArchive(entries);
    // Drops the unpacked fixture before counting starts, so that the figure is about reading the
    // archive and not about building it.
    entries.clear();
    HeapHighWater heap;
    if (!heap.isValid())
        QSKIP("this build has no allocation hooks to count the heap with");
    const std::optional<QJsonArray> descriptions = RideDescriptionImporter::descriptionsFromArchive(archive);
    // Read straight after the call, before the comparisons below use memory of their own.
    const qint64 peak = heap.peakBytes();
    QCOMPARE(descriptions, std::optional<QJsonArray>(QJsonArray{element(4, QStringLiteral("four"))}));
    QVERIFY2(peak < size, qPrintable(QStringLiteral("%1 bytes at most").arg(peak)));
}

// Starts the tests without a graphical application. The event loop that the timers, signals and
// local network traffic need is there all the same.
QTEST_GUILESS_MAIN(RideDescriptionImporterTest)
#include "tst_ridedescriptionimporter.moc"
