/*
 * Tests the download of the bulk archive of control files against a fake HTTP server, from the
 * cache check through the attempts to the files on disk. Most tests route a reply on the server,
 * build a downloader with makeDownloader, watch its ready signal, call kickOff and then compare
 * requests, log lines and files. Two kinds of time are in play: waits for sockets and extraction
 * use real time, while the time-outs of the attempts run on a manual clock that moves only when a
 * test advances it. The file names and the writing are also tested directly through static
 * functions, without a server.
 */
#include "importer/bulkcontrolfilesdownloader.h"

#include "core/networkaccessmanager.h"
#include "core/refusedvalues.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/filelisting.h"
#include "tests/support/heaphighwater.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/zipfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using velorin::importer::BulkControlFilesDownloader;
using velorin::network::NetworkAccessManager;
using velorin::test::FakeHttpServer;
using velorin::test::fileContent;
using velorin::test::filesBelow;
using velorin::test::HeapHighWater;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::makeZipArchive;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::test::writeFileAt;
using velorin::test::ZipFixtureEntry;

namespace {

// The logging category the expected messages belong to; LogCapture is asked for category, level
// and text together.
const QString importer = QStringLiteral("velorinox.importer");
// The path the server sees: the "/files" root that makeDownloader sets, plus the archive's file
// name. Change one and the other has to follow.
const QString archivePath = QStringLiteral("/files/all_controlfiles_vlrt.zip");
// Real time, as an upper limit for a slow machine. QTRY_COMPARE_WITH_TIMEOUT returns as soon as
// the value fits, so a passing test does not wait this long.
constexpr int waitMs = 10000;

} // namespace

class BulkControlFilesDownloaderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and, where a function has a _data
    // partner, around each of its rows. Every row thus gets its own server, cache folder and
    // request count.
    void init();
    void cleanup();

    void fetchesOnceIntoAnEmptyFolder();
    void skipsTheFetchWhenControlFilesAreCached();
    void givesUpAfterThreeFailures_data();
    void givesUpAfterThreeFailures();
    void recoversOnALaterAttempt();
    void bodyThatIsNoArchiveWritesNothing();
    void entryThatCannotBeExtractedIsNotWritten();
    void anEntryLargerThanAControlFileIsNotWritten();
    void anArchiveLargerThanACatalogueIsRefusedWhole_data();
    void anArchiveLargerThanACatalogueIsRefusedWhole();
    void unpacksOneControlFileAtATime_data();
    void unpacksOneControlFileAtATime();
    void namesNeverLeaveTheFolder_data();
    void namesNeverLeaveTheFolder();
    void writeFailureSkipsOnlyThatEntry();
    void kickOffBeforeTheRootIsDeferred();
    void kickOffWhileRunningAndAfterwards();
    void archiveUrlFollowsTheRoot_data();
    void archiveUrlFollowsTheRoot();
    void prunesLegacyValidators();

private:
    // Nothing is left to happen: no attempt runs (each keeps its time-out on the clock),
    // and nothing starts when far more time than every attempt's limit has passed.
    void settle()
    {
        // Lets events that are already queued run first, so a retry or a signal that was merely
        // pending shows up before the timers are counted.
        QCoreApplication::processEvents();
        QCOMPARE(m_clock.activeTimerCount(), 0);
        // Goes past the limits of all attempts together. Were a timer still to be started by the
        // events, the second count would find it.
        m_clock.advanceMs(BulkControlFilesDownloader::maxAttempts * BulkControlFilesDownloader::attemptTimeoutMs);
        QCoreApplication::processEvents();
        QCOMPARE(m_clock.activeTimerCount(), 0);
    }

    // One clock for the whole run: init does not replace it, so its time goes on from test to
    // test. Tests therefore advance it by intervals and do not rely on an absolute time.
    ManualClock m_clock;
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<NetworkAccessManager> m_manager;
    // Ends with a slash, so tests append a file name directly.
    QString m_folder;

    // Without a root the downloader knows no address yet, which is the state
    // kickOffBeforeTheRootIsDeferred needs. The manager is handed over as a bare pointer, so the
    // downloader must be gone before cleanup resets it; as a local of the test it is.
    std::unique_ptr<BulkControlFilesDownloader> makeDownloader(bool withRoot = true)
    {
        auto downloader = std::make_unique<BulkControlFilesDownloader>(m_folder, m_manager.get());
        if (withRoot)
            downloader->setDownloadRoot(m_server->url(QStringLiteral("/files")));
        return downloader;
    }
};

void BulkControlFilesDownloaderTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    // The manager gets the manual clock, which is what lets a test run out a time-out of minutes
    // in an instant.
    m_manager = std::make_unique<NetworkAccessManager>(nullptr, m_clock);
    // Set after the environment exists, since the path lies in its cache folder.
    m_folder = m_environment->cacheHome() + QStringLiteral("/Velorinox/controlfiles/");
}

void BulkControlFilesDownloaderTest::cleanup()
{
    // An extraction left running must not write into the next test's folders.
    QThreadPool::globalInstance()->waitForDone();
    // Taken down in the reverse order of init: the manager with its connections before the server,
    // and the folders last.
    m_manager.reset();
    m_server.reset();
    m_environment.reset();
}

// The ordinary case with five entries: three are written, ".vlrt" has no name and is the one
// counted as skipped, and notes.txt is passed over without being counted.
void BulkControlFilesDownloaderTest::fetchesOnceIntoAnEmptyFolder()
{
    const QByteArray a = QByteArray("sealed control file a").repeated(10);
    m_server->route("GET", archivePath,
                    HttpReply::file(makeZipArchive({{"a.vlrt", a},
                                                    {"sub/b.vlrt", "sealed b", 0},
                                                    {"notes.txt", "not a control file"},
                                                    {".vlrt", "no name"},
                                                    {"x.y.vlrt", "two dots"}}),
                                    "application/zip"));
    LogCapture log;
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    // With a fetch ahead, ready must not come from inside kickOff; compare the cached case in the
    // next test, where it does.
    QCOMPARE(ready.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);

    // b.vlrt lies beside the others although the archive has it under "sub": folders of the
    // archive are not recreated. The extra parentheses keep the macro from splitting the list at
    // its commas.
    QCOMPARE(filesBelow(m_folder), (QStringList{"a.vlrt", "b.vlrt", "x.y.vlrt"}));
    QCOMPARE(fileContent(m_folder + "a.vlrt"), a);
    QCOMPARE(fileContent(m_folder + "b.vlrt"), QByteArray("sealed b"));

    const auto requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, QByteArray("GET"));
    QCOMPARE(requests[0].path, archivePath);
    // A plain GET: no validators of an earlier copy.
    QVERIFY(!requests[0].hasHeader("if-none-match"));
    QVERIFY(!requests[0].hasHeader("if-modified-since"));

    QVERIFY(log.contains(QtInfoMsg, importer, "BulkControlFilesDownloader: cache empty -- fetching bulk zip"));
    QVERIFY(log.contains(QtDebugMsg, importer, "BulkControlFilesDownloader: GET attempt 1/3 url=http://127.0.0.1:"));
    QVERIFY(log.contains(QtInfoMsg, importer, "BulkControlFilesDownloader: HTTP 200 (download took"));
    QVERIFY(log.contains(QtInfoMsg, importer, "BulkControlFilesDownloader: extracted 3 .vlrt files to"));
    QCOMPARE(log.count(QtWarningMsg, importer, "BulkControlFilesDownloader: skipped 1 entries"), 1);
    QVERIFY(log.contains(QtDebugMsg, importer, "BulkControlFilesDownloader: first archive entry = \".vlrt\""));

    // Nothing more happens afterwards.
    settle();
    QCOMPARE(ready.count(), 1);
    QCOMPARE(m_server->requestCount(), 1);
}

// Two starts in a row. The first finds only things that do not count and fetches; the second finds
// the file the first one wrote and stays off the network.
void BulkControlFilesDownloaderTest::skipsTheFetchWhenControlFilesAreCached()
{
    m_server->route("GET", archivePath, HttpReply::file(makeZipArchive({{"a.vlrt", "a"}})));

    // Other files, and control files in a folder below, do not count.
    writeFileAt(m_folder + "readme.txt", "text");
    writeFileAt(m_folder + "old/k.vlrt", "k");
    // A folder with the right extension: the count has to look at the kind of entry, not just at
    // its name.
    QDir().mkpath(m_folder + "folder.vlrt");
    {
        auto downloader = makeDownloader();
        // Zero in spite of three candidates: a text file, a control file one level down and the
        // folder.
        QCOMPARE(downloader->cachedFileCount(), 0);
        QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
        downloader->kickOff();
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
        QCOMPARE(m_server->requestCount(), 1);
    }

    LogCapture log;
    auto downloader = makeDownloader();
    // Only a.vlrt from the first round counts; the three others are still there.
    QCOMPARE(downloader->cachedFileCount(), 1);
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    QCOMPARE(ready.count(), 1);   // before kickOff returned
    QVERIFY(log.contains(QtInfoMsg, importer,
                         "BulkControlFilesDownloader: cache has 1 .vlrt files -- skipping bulk fetch (per-ride "
                         "downloader will cache-hit)"));
    settle();
    // Still the one request of the first round, since the server counts on across both
    // downloaders.
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(ready.count(), 1);
}

// Two rows fail by themselves through the status, two have to be ended by the time-out. The error
// column is the name of the network error as the log prints it, and it also tells the test which
// kind a row is.
void BulkControlFilesDownloaderTest::givesUpAfterThreeFailures_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<QString>("error");
    QTest::newRow("server error") << HttpReply::withStatus(500, "boom") << "InternalServerError";
    QTest::newRow("not found") << HttpReply::withStatus(404) << "ContentNotFoundError";
    HttpReply hang;
    hang.hang = true;
    QTest::newRow("time-out") << hang << "OperationCanceledError";
    // Bytes arrive all the time here, so a limit that started afresh with each piece would not run
    // out. The row passes only if the limit covers the attempt as a whole.
    HttpReply trickle = HttpReply::file(QByteArray(4096, 'x'));
    trickle.trickleIntervalMs = 5;
    QTest::newRow("bytes keep coming, but too slowly") << trickle << "OperationCanceledError";
}

void BulkControlFilesDownloaderTest::givesUpAfterThreeFailures()
{
    QFETCH(HttpReply, reply);
    QFETCH(QString, error);
    m_server->route("GET", archivePath, reply);
    LogCapture log;
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    // A slow answer ends only when the attempt's two minutes are up.
    if (error == QLatin1String("OperationCanceledError")) {
        for (int attempt = 1; attempt <= BulkControlFilesDownloader::maxAttempts; ++attempt) {
            // The request must have reached the server before the clock moves; otherwise the time
            // could pass before this attempt's time-out is set.
            QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), attempt, waitMs);
            // Stops one millisecond short and expects no new warning, then takes the last one.
            // This pins the limit from both sides: in the second round the count is still 1 before
            // the final millisecond.
            m_clock.advanceMs(BulkControlFilesDownloader::attemptTimeoutMs - 1);
            QCoreApplication::processEvents();
            QCOMPARE(log.count(QtWarningMsg, importer, "BulkControlFilesDownloader: network error"), attempt - 1);
            m_clock.advanceMs(1);
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);

    QCOMPARE(m_server->requestCount(), 3);
    for (int attempt = 1; attempt <= 3; ++attempt)
        QCOMPARE(log.count(QtDebugMsg, importer, QStringLiteral("BulkControlFilesDownloader: GET attempt %1/3 url=").arg(attempt)), 1);
    // The opening bracket after the name keeps a longer error name with the same beginning from
    // matching.
    QCOMPARE(log.count(QtWarningMsg, importer, "BulkControlFilesDownloader: network error " + error + " ("), 3);
    QCOMPARE(log.count(QtWarningMsg, importer,
                       "BulkControlFilesDownloader: giving up after 3 attempts -- per-ride downloads will run as "
                       "fallback"),
             1);
    // Searched from the cache root, not just the control file folder, so a stray temporary file
    // elsewhere in the cache would be found too.
    QVERIFY(filesBelow(m_environment->cacheHome()).isEmpty());
    settle();
    QCOMPARE(ready.count(), 1);
    QCOMPARE(m_server->requestCount(), 3);
}

// The first request gets a 503 and the second the archive: two requests, one warning, one ready.
// The test does not advance the clock, so the retry must come without waiting for it.
void BulkControlFilesDownloaderTest::recoversOnALaterAttempt()
{
    int served = 0;
    const QByteArray archive = makeZipArchive({{"a.vlrt", "sealed a"}});
    m_server->route("GET", archivePath, [&served, archive](const velorin::test::HttpRequestRecord&) {
        return ++served == 1 ? HttpReply::withStatus(503) : HttpReply::file(archive);
    });
    LogCapture log;
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
    QCOMPARE(m_server->requestCount(), 2);
    QCOMPARE(log.count(QtWarningMsg, importer, "BulkControlFilesDownloader: network error"), 1);
    QVERIFY(log.contains(QtDebugMsg, importer, "BulkControlFilesDownloader: GET attempt 2/3"));
    QCOMPARE(filesBelow(m_folder), QStringList{"a.vlrt"});
}

// A maintenance page comes with a successful status, so to the network layer the attempt went
// well. It is the unpacking that finds nothing, and that is no reason to ask again; ready is
// emitted all the same.
void BulkControlFilesDownloaderTest::bodyThatIsNoArchiveWritesNothing()
{
    m_server->route("GET", archivePath,
                    HttpReply::text("<!DOCTYPE html><html><body>Maintenance</body></html>", "text/html"));
    LogCapture log;
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
    QCOMPARE(m_server->requestCount(), 1);   // no retry
    QVERIFY(log.contains(QtWarningMsg, importer, "BulkControlFilesDownloader: zip extraction wrote 0 files"));
    QVERIFY(filesBelow(m_environment->cacheHome()).isEmpty());
}

// Both entries have proper names but unusable contents, so both count as skipped, nothing is
// written and ready still comes.
void BulkControlFilesDownloaderTest::entryThatCannotBeExtractedIsNotWritten()
{
    ZipFixtureEntry broken{"broken.vlrt", QByteArray("sealed control file").repeated(5)};
    broken.corruptData = true;
    ZipFixtureEntry encrypted{"locked.vlrt", "sealed", 8, 0x0001};
    m_server->route("GET", archivePath, HttpReply::file(makeZipArchive({broken, encrypted})));

    LogCapture log;
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
    QVERIFY(filesBelow(m_environment->cacheHome()).isEmpty());
    QVERIFY(log.contains(QtWarningMsg, importer, "BulkControlFilesDownloader: cannot extract \"broken.vlrt\""));
    QVERIFY(log.contains(QtWarningMsg, importer, "BulkControlFilesDownloader: skipped 2 entries"));
    QVERIFY(log.contains(QtWarningMsg, importer, "BulkControlFilesDownloader: zip extraction wrote 0 files"));

    // The folder still counts as empty, so the next start tries again.
    m_server->clearRoutes();
    m_server->route("GET", archivePath, HttpReply::file(makeZipArchive({{"broken.vlrt", "sealed, intact now"}})));
    // A new downloader stands for the next start of the program. The old one has already resolved
    // its cache check and would only emit ready again.
    auto next = makeDownloader();
    QSignalSpy nextReady(next.get(), &BulkControlFilesDownloader::ready);
    next->kickOff();
    QTRY_COMPARE_WITH_TIMEOUT(nextReady.count(), 1, waitMs);
    QCOMPARE(m_server->requestCount(), 2);
    QCOMPARE(fileContent(m_folder + "broken.vlrt"), QByteArray("sealed, intact now"));
}

// The limit applies to one entry: the oversized one is left out and its small neighbour is still
// written.
void BulkControlFilesDownloaderTest::anEntryLargerThanAControlFileIsNotWritten()
{
    // A few kilobytes of deflate data that unpack to more than any route's control file.
    const ZipFixtureEntry swollen{"swollen.vlrt", QByteArray(qsizetype(BulkControlFilesDownloader::maximumControlFileBytes) + 1, '\0')};
    m_server->route("GET", archivePath, HttpReply::file(makeZipArchive({swollen, {"plain.vlrt", "sealed"}})));
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
    QCOMPARE(filesBelow(m_folder), QStringList{"plain.vlrt"});
}

// The rows lie on both sides of the total limit. With "plain.vlrt" adding 6 bytes, catalogue - 1
// entries of the largest size stay below it, while catalogue of them reach it and the 6 bytes go
// over. This needs maximumArchiveBytes to be a whole multiple of maximumControlFileBytes.
void BulkControlFilesDownloaderTest::anArchiveLargerThanACatalogueIsRefusedWhole_data()
{
    const int catalogue = int(BulkControlFilesDownloader::maximumArchiveBytes
                              / BulkControlFilesDownloader::maximumControlFileBytes);
    QTest::addColumn<int>("largest");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("all but one control file of the largest size") << catalogue - 1 << QStringList{"plain.vlrt"};
    QTest::newRow("the whole bound of them and one more") << catalogue << QStringList{};
}

// Entries that declare what they do not hold stand for a few kilobytes that unpack to
// gigabytes in all: the archive is refused before anything of it is unpacked or written.
void BulkControlFilesDownloaderTest::anArchiveLargerThanACatalogueIsRefusedWhole()
{
    QFETCH(int, largest);
    QFETCH(QStringList, written);
    QList<ZipFixtureEntry> entries{{"plain.vlrt", "sealed"}};
    for (int i = 0; i < largest; ++i) {
        ZipFixtureEntry swollen{QStringLiteral("swollen-%1.vlrt").arg(i).toLatin1(), "x"};
        // The entry holds a single byte and claims the largest size a control file may have, so
        // the total the downloader refuses is the sum of the declared sizes.
        swollen.declaredSize = quint32(BulkControlFilesDownloader::maximumControlFileBytes);
        entries.append(swollen);
    }
    m_server->route("GET", archivePath, HttpReply::file(makeZipArchive(entries)));
    // Starts the reporting of refusals afresh, so that the count of exactly one warning below does
    // not depend on what ran earlier in the process.
    velorin::util::detail::resetRefusedOnce();
    LogCapture log;
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
    QCOMPARE(filesBelow(m_folder), written);
    QCOMPARE(log.count(QtWarningMsg, importer, "Refused archive from outside"), written.isEmpty() ? 1 : 0);
    // Tells refusal from failure. Within the limit, each entry with a false size is tried and
    // fails, one message apiece; in a refused archive no entry is tried, so there is none.
    QCOMPARE(log.count(QtWarningMsg, "velorinox.util", "zip: cannot extract"), written.isEmpty() ? 0 : largest);
}

// The same memory limit has to hold for both rows. The eight files come to 64 MiB unpacked, twice
// the 32 MiB allowed below, so holding them all at once would fail.
void BulkControlFilesDownloaderTest::unpacksOneControlFileAtATime_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one control file") << 1;
    QTest::newRow("eight control files") << 8;
}

// A control file is written before the next one is unpacked: what the archive holds in all
// never stands in memory at once.
void BulkControlFilesDownloaderTest::unpacksOneControlFileAtATime()
{
    QFETCH(int, count);
    constexpr qsizetype size = 8 * 1024 * 1024;
    QList<ZipFixtureEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({QStringLiteral("%1.vlrt").arg(i).toLatin1(), QByteArray(size, char('a' + i))});
    m_server->route("GET", archivePath, HttpReply::file(makeZipArchive(entries)));
    // Frees the fixture's own copies, up to 64 MiB, before the measuring starts.
    entries.clear();
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    // Created after the archive, the downloader and the spy, so that building them does not raise
    // the peak.
    HeapHighWater heap;
    if (!heap.isValid())
        QSKIP("this build has no allocation hooks to count the heap with");
    downloader->kickOff();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
    // Read before the comparisons, since fileContent loads a whole file of 8 MiB back into memory.
    const qint64 peak = heap.peakBytes();

    QCOMPARE(filesBelow(m_folder).size(), count);
    // The last file, filled with its own letter ('h' in the row of eight), shows that the
    // unpacking went through to the end and did not mix up the contents.
    QCOMPARE(fileContent(m_folder + QStringLiteral("%1.vlrt").arg(count - 1)), QByteArray(size, char('a' + count - 1)));
    // Unpacking one takes buffers of up to three times its size; two at once would take more.
    QVERIFY2(peak >= size && peak < 4 * size, qPrintable(QStringLiteral("%1 bytes at most").arg(peak)));
}

// A target that is empty means the entry is refused. In the other rows the last part of the path
// is what remains, with either kind of slash as separator, and the extension is added where it is
// missing.
void BulkControlFilesDownloaderTest::namesNeverLeaveTheFolder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("target");
    QTest::newRow("plain") << "a.vlrt" << "a.vlrt";
    QTest::newRow("in a folder") << "sub/dir/b.vlrt" << "b.vlrt";
    QTest::newRow("two dots") << "x.y.vlrt" << "x.y.vlrt";
    QTest::newRow("climbing up") << "../../escape.vlrt" << "escape.vlrt";
    QTest::newRow("absolute") << "/etc/cron.d/job.vlrt" << "job.vlrt";
    QTest::newRow("backslashes") << "..\\..\\windows.vlrt" << "windows.vlrt";
    QTest::newRow("mixed separators") << "a/b\\..\\c.vlrt" << "c.vlrt";
    QTest::newRow("only the extension") << ".vlrt" << "";
    QTest::newRow("folder only") << "sub/.vlrt" << "";
    // Only the last part, "..vlrt", is kept. It begins with two dots but is an ordinary file name,
    // not the parent folder.
    QTest::newRow("dots") << "../..vlrt" << "..vlrt";
    QTest::newRow("no extension") << "sub/readme" << "readme.vlrt";
    // The length is given because the text would otherwise end at the NUL; the 8 characters are a,
    // NUL, b and ".vlrt".
    QTest::newRow("NUL inside") << QString::fromUtf8("a\0b.vlrt", 8) << "";
}

// Checks the name by itself and then what really lands on disk, calling the static functions
// directly, so neither server nor event loop is involved.
void BulkControlFilesDownloaderTest::namesNeverLeaveTheFolder()
{
    QFETCH(QString, entry);
    QFETCH(QString, target);
    QCOMPARE(BulkControlFilesDownloader::controlFileNameFor(entry), target);

    // Three levels deep on purpose: an entry that climbs up two levels would land in "deep", still
    // inside the environment, where the search from its root finds it.
    const QString folder = m_environment->filePath(QStringLiteral("deep/inside/controlfiles"));
    const int written = BulkControlFilesDownloader::extractControlFiles(folder, {{entry, QByteArray("bytes")}});
    QCOMPARE(written, target.isEmpty() ? 0 : 1);
    // Nothing anywhere in the environment but the one file in the folder.
    const QStringList expected = target.isEmpty() ? QStringList{} : QStringList{"deep/inside/controlfiles/" + target};
    // Filtered by extension, so other files the environment may contain do not disturb the
    // comparison.
    QCOMPARE(filesBelow(m_environment->root()).filter(QStringLiteral(".vlrt")), expected);
}

// Three entries, two written: the failure in the middle must not stop the one after it, hence
// c.vlrt behind the blocked name.
void BulkControlFilesDownloaderTest::writeFailureSkipsOnlyThatEntry()
{
    QDir().mkpath(m_folder + "blocked.vlrt");   // a folder where the file should go
    // Longer than its replacement "new a", so a file overwritten in place without being cut would
    // show the old tail.
    writeFileAt(m_folder + "a.vlrt", "an older, longer copy of a");
    // Extraction adds and replaces but does not clear the folder; this file has to survive.
    writeFileAt(m_folder + "z.vlrt", "not in the archive");

    LogCapture log;
    const int written = BulkControlFilesDownloader::extractControlFiles(
        m_folder, {{"a.vlrt", QByteArray("new a")}, {"blocked.vlrt", QByteArray("b")}, {"c.vlrt", QByteArray("c")}});
    QCOMPARE(written, 2);
    QCOMPARE(fileContent(m_folder + "a.vlrt"), QByteArray("new a"));
    QCOMPARE(fileContent(m_folder + "c.vlrt"), QByteArray("c"));
    QCOMPARE(fileContent(m_folder + "z.vlrt"), QByteArray("not in the archive"));
    QVERIFY(QFileInfo(m_folder + "blocked.vlrt").isDir());
    QVERIFY(log.contains(QtWarningMsg, importer, "BulkControlFilesDownloader: cannot write"));
    QVERIFY(log.contains(QtWarningMsg, importer, "BulkControlFilesDownloader: skipped 1 entries"));
    // No temporary file of the failed write is left behind.
    QCOMPARE(filesBelow(m_folder), (QStringList{"a.vlrt", "c.vlrt", "z.vlrt"}));
}

// Two calls without a root are remembered as one wish: setting the root then leads to a single
// fetch and a single ready, without another kickOff.
void BulkControlFilesDownloaderTest::kickOffBeforeTheRootIsDeferred()
{
    m_server->route("GET", archivePath, HttpReply::file(makeZipArchive({{"a.vlrt", "a"}})));
    LogCapture log;
    auto downloader = makeDownloader(false);
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    downloader->kickOff();
    QVERIFY(log.contains(QtDebugMsg, importer,
                         "BulkControlFilesDownloader: kickOff() before setDownloadRoot -- deferring until URL is known"));
    // Also shows that no attempt's time-out is running while the downloader waits for its address.
    settle();
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(ready.count(), 0);

    downloader->setDownloadRoot(m_server->url(QStringLiteral("/files")));
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
    QCOMPARE(m_server->requestCount(), 1);

    // A root set again later starts nothing.
    downloader->setDownloadRoot(m_server->url(QStringLiteral("/files")));
    settle();
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(ready.count(), 1);
}

// Covers a kickOff in two states: during a fetch it changes nothing, and after the fetch it emits
// ready again without asking the server.
void BulkControlFilesDownloaderTest::kickOffWhileRunningAndAfterwards()
{
    HttpReply held = HttpReply::file(makeZipArchive({{"a.vlrt", "a"}}));
    // The server keeps the answer back until releaseHeldReplies, so the fetch is certain to be
    // still running when the further calls are made.
    held.held = true;
    m_server->route("GET", archivePath, held);
    auto downloader = makeDownloader();
    QSignalSpy ready(downloader.get(), &BulkControlFilesDownloader::ready);
    downloader->kickOff();
    // Waits until the request has arrived, so the calls below really meet a running attempt.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, waitMs);
    downloader->kickOff();
    downloader->kickOff();
    QCoreApplication::processEvents();
    QCOMPARE(m_clock.activeTimerCount(), 1);   // the one attempt's time-out
    QCOMPARE(ready.count(), 0);

    m_server->releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitMs);
    settle();
    QCOMPARE(ready.count(), 1);
    QCOMPARE(m_server->requestCount(), 1);

    LogCapture log;
    downloader->kickOff();
    // After a finished fetch the repeated signal comes through the event loop, so a caller that
    // connects right after kickOff still gets it. A first kickOff with a filled cache differs and
    // emits before it returns.
    QCOMPARE(ready.count(), 1);   // not from inside kickOff
    QVERIFY(log.contains(QtDebugMsg, importer,
                         "BulkControlFilesDownloader: kickOff() after the cache check already resolved -- "
                         "re-emitting ready()"));
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, waitMs);
    downloader->kickOff();
    // The signal is repeated for each further call, not just once, while the request count stays
    // at 1.
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 3, waitMs);
    QCOMPARE(m_server->requestCount(), 1);
}

// The archive's name is added to the path, with exactly one slash between them whether or not the
// root ends in one. The .invalid domain is reserved and does not resolve, so no real host could be
// reached.
void BulkControlFilesDownloaderTest::archiveUrlFollowsTheRoot_data()
{
    QTest::addColumn<QUrl>("root");
    QTest::addColumn<QUrl>("archive");
    QTest::newRow("no slash") << QUrl("https://cdn.invalid/files")
                              << QUrl("https://cdn.invalid/files/all_controlfiles_vlrt.zip");
    QTest::newRow("slash") << QUrl("https://cdn.invalid/files/")
                           << QUrl("https://cdn.invalid/files/all_controlfiles_vlrt.zip");
    QTest::newRow("host only") << QUrl("https://cdn.invalid") << QUrl("https://cdn.invalid/all_controlfiles_vlrt.zip");
    // The name has to go in front of the query; appended to the whole address as text it would
    // become part of the last parameter.
    QTest::newRow("query kept") << QUrl("https://cdn.invalid/v/x?sig=abc&exp=1")
                                << QUrl("https://cdn.invalid/v/x/all_controlfiles_vlrt.zip?sig=abc&exp=1");
    // The escaped space must come out as it went in, neither decoded nor escaped a second time.
    QTest::newRow("encoded path") << QUrl("https://cdn.invalid/control%20files")
                                  << QUrl("https://cdn.invalid/control%20files/all_controlfiles_vlrt.zip");
}

void BulkControlFilesDownloaderTest::archiveUrlFollowsTheRoot()
{
    QFETCH(QUrl, root);
    QFETCH(QUrl, archive);
    // No kickOff follows, so the address is worked out from the root alone and nothing is
    // requested.
    BulkControlFilesDownloader downloader(m_folder, m_manager.get());
    downloader.setDownloadRoot(root);
    QCOMPARE(downloader.bulkZipUrl(), archive);
}

// The clean-up of old settings happens in the constructor, so creating the object is all the test
// has to do.
void BulkControlFilesDownloaderTest::prunesLegacyValidators()
{
    {
        // The inner block ends this object before the downloader is created, so the values are
        // handed over by then. The unrelated key is there to show that only the two named ones are
        // removed.
        QSettings settings;
        settings.setValue("BulkControlFilesDownloader/etag", "\"abc\"");
        settings.setValue("BulkControlFilesDownloader/lastValidatedUtc", "2026-01-01T00:00:00Z");
        settings.setValue("other/key", 1);
    }
    LogCapture log;
    BulkControlFilesDownloader downloader(m_folder, m_manager.get());
    QSettings settings;
    QVERIFY(!settings.contains("BulkControlFilesDownloader/etag"));
    QVERIFY(!settings.contains("BulkControlFilesDownloader/lastValidatedUtc"));
    QVERIFY(settings.contains("other/key"));
    QVERIFY(log.contains(QtDebugMsg, importer,
                         "BulkControlFilesDownloader: pruned legacy ETag/lastValidatedUtc keys from QSettings"));

    log.clear();
    // With the keys gone, a second downloader finds nothing to remove and must not log the message
    // again.
    BulkControlFilesDownloader again(m_folder, m_manager.get());
    QVERIFY(!log.contains(QtDebugMsg, importer, "pruned legacy"));
}

// Supplies a main with a QCoreApplication, which is enough for sockets, timers and signals and
// needs no display. The moc file is included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(BulkControlFilesDownloaderTest)
#include "tst_bulkcontrolfilesdownloader.moc"
