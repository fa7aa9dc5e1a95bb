/*
 * Checks ControlFileDownloader against a local HTTP server and a temporary cache folder: a
 * download is answered from the folder when a non-empty file lies there, and is otherwise fetched
 * from the signed root and stored. init() builds the fixtures for each test, makeDownloader() puts
 * the object under test on top of them, and resultOf() waits for both the answer and the
 * background write, so that folder checks see the final state. Time comes from a manual clock,
 * which lets the timeout be stepped to the millisecond. cleanup() also searches the captured log
 * for the signature.
 */
#include "importer/controlfiledownloader.h"

#include "core/networkaccessmanager.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/filelisting.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <memory>

using velorin::importer::ControlFileDownloader;
using velorin::network::NetworkAccessManager;
using velorin::test::FakeHttpServer;
using velorin::test::fileContent;
using velorin::test::filesBelow;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::test::writeFileAt;

namespace {

const QString importerCategory = QStringLiteral("velorinox.importer");
// makeDownloader() puts this into the query of the root, and cleanup() repeats its value as a
// literal to search the log; change both together.
const QString signature = QStringLiteral("sig=S3cretSignature77");
const QString rideUrl = QStringLiteral("https://service.example/rides/abc.def.bin");
const QString requestPath = QStringLiteral("/root/abc.def.vlrt");
constexpr int waitMs = 10000;

} // namespace

class ControlFileDownloaderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missIsFetchedCachedAndThenServedFromTheFolder();
    void cachedFileDecidesHitOrMiss_data();
    void cachedFileDecidesHitOrMiss();
    void failedFetchGivesEmptyDataAndWritesNothing_data();
    void failedFetchGivesEmptyDataAndWritesNothing();
    void namesAndDownloadUrls_data();
    void namesAndDownloadUrls();
    void refusedNameIsFetchedButNeverCached();
    void onlyLegacyFilesAreCleanedUp();
    void removingCachedFiles();

private:
    // A null root leaves the downloader without a download root; an empty one is still set and
    // gives a URL with only a query. The manager stays owned by the fixture, so the downloader
    // must be gone before cleanup() resets it, as a local of the test is.
    std::unique_ptr<ControlFileDownloader> makeDownloader(const QString& root = QStringLiteral("/root"))
    {
        auto downloader = std::make_unique<ControlFileDownloader>(m_cacheDir, m_manager.get());
        if (!root.isNull())
            downloader->setControlFilesDownloadRoot(m_server->url(root + QLatin1Char('?') + signature));
        return downloader;
    }
    ControlFileDownloader::Result resultOf(QFuture<ControlFileDownloader::Result> future)
    {
        // QTRY_VERIFY_WITH_TIMEOUT returns without a value when it fails, which a function
        // returning Result cannot do; the lambda takes that return, and control goes on below
        // either way.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), waitMs); }();
        // The cache write is not awaited by the downloader; the test waits for it.
        QThreadPool::globalInstance()->waitForDone();
        // result() would block on an unfinished future, so after a timeout the caller gets a
        // default Result and fails in its own checks.
        return future.isFinished() && future.resultCount() == 1 ? future.result() : ControlFileDownloader::Result{};
    }
    QString folder() const { return m_cacheDir + QStringLiteral("/controlfiles"); }
    void writeCached(const QString& name, const QByteArray& content)
    {
        writeFileAt(folder() + QLatin1Char('/') + name, content);
    }

    // Not rebuilt by init(): the time carries over from test to test, so it is moved by relative
    // steps.
    ManualClock m_clock;
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<NetworkAccessManager> m_manager;
    std::unique_ptr<LogCapture> m_logs;
    QString m_cacheDir;
};

void ControlFileDownloaderTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_logs = std::make_unique<LogCapture>();
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    m_manager = std::make_unique<NetworkAccessManager>(nullptr, m_clock);
    m_cacheDir = m_environment->cacheHome() + QStringLiteral("/Velorinox");
}

void ControlFileDownloaderTest::cleanup()
{
    // A cache write may still run in the pool; it has to end before the temporary folder goes.
    QThreadPool::globalInstance()->waitForDone();
    m_manager.reset();
    m_server.reset();
    // The signed query of the store never reaches a log line.
    for (const LogCapture::Entry& entry : m_logs->entries())
        QVERIFY2(!entry.message.contains(QStringLiteral("S3cretSignature77")), qPrintable(entry.message));
    // Released only after the manager and the server, so the search above also covers what they
    // log while being destroyed.
    m_logs.reset();
    m_environment.reset();
}

// The same downloader is asked twice. The request count staying at 1 proves that the second answer
// came from the folder, and the sequence numbers 7 and 9 show that each result carries the number
// of its own call, not one kept with the file.
void ControlFileDownloaderTest::missIsFetchedCachedAndThenServedFromTheFolder()
{
    m_server->route("GET", requestPath, HttpReply::file("sealed route"));
    auto downloader = makeDownloader();

    const ControlFileDownloader::Result fetched = resultOf(downloader->download(QStringLiteral("Alpe"), rideUrl, 7));
    QCOMPARE(fetched.data, QByteArray("sealed route"));
    QCOMPARE(fetched.importSequenceNumber, 7);
    QVERIFY(!fetched.fromCache);
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(m_server->requests().first().query.toString(), signature);
    QCOMPARE(filesBelow(folder()), QStringList{QStringLiteral("abc.def.vlrt")});
    QCOMPARE(fileContent(folder() + QStringLiteral("/abc.def.vlrt")), QByteArray("sealed route"));
    QVERIFY(m_logs->contains(QtDebugMsg, importerCategory, QStringLiteral("Downloading control file for")));

    const ControlFileDownloader::Result cached = resultOf(downloader->download(QStringLiteral("Alpe"), rideUrl, 9));
    QCOMPARE(cached.data, QByteArray("sealed route"));
    QCOMPARE(cached.importSequenceNumber, 9);
    QVERIFY(cached.fromCache);
    QCOMPARE(m_server->requestCount(), 1);
}

void ControlFileDownloaderTest::cachedFileDecidesHitOrMiss_data()
{
    QTest::addColumn<QByteArray>("cached");
    QTest::addColumn<bool>("hit");

    // What the bulk download left is served as it is; the importer judges the content.
    QTest::newRow("placed by the bulk download") << QByteArray("from the archive") << true;
    // An empty file is no hit: the route is fetched again and the file overwritten.
    QTest::newRow("zero bytes") << QByteArray() << false;
}

void ControlFileDownloaderTest::cachedFileDecidesHitOrMiss()
{
    QFETCH(QByteArray, cached);
    QFETCH(bool, hit);

    writeCached(QStringLiteral("abc.def.vlrt"), cached);
    m_server->route("GET", requestPath, HttpReply::file("fresh"));
    auto downloader = makeDownloader();
    const ControlFileDownloader::Result result = resultOf(downloader->download(QStringLiteral("Alpe"), rideUrl, 3));
    QCOMPARE(result.fromCache, hit);
    QCOMPARE(result.data, hit ? cached : QByteArray("fresh"));
    QCOMPARE(result.importSequenceNumber, 3);
    QCOMPARE(m_server->requestCount(), hit ? 0 : 1);
    QCOMPARE(fileContent(folder() + QStringLiteral("/abc.def.vlrt")), result.data);
}

void ControlFileDownloaderTest::failedFetchGivesEmptyDataAndWritesNothing_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<bool>("rootSet");

    QTest::newRow("not found") << HttpReply::withStatus(404, "no such file") << true;
    HttpReply hang;
    hang.hang = true;
    QTest::newRow("no answer") << hang << true;
    // The reply has a body, so the check for empty data would fail if it were ever delivered.
    QTest::newRow("root not yet known") << HttpReply::file("never asked") << false;
}

void ControlFileDownloaderTest::failedFetchGivesEmptyDataAndWritesNothing()
{
    QFETCH(HttpReply, reply);
    QFETCH(bool, rootSet);

    m_server->route("GET", requestPath, reply);
    auto downloader = makeDownloader(rootSet ? QStringLiteral("/root") : QString());
    QFuture<ControlFileDownloader::Result> future = downloader->download(QStringLiteral("Alpe"), rideUrl, 5);
    if (reply.hang) {
        // The request must have reached the server before the clock moves; otherwise the steps
        // could pass before the timeout starts to count.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, waitMs);
        // One millisecond short of the limit the future must still be open; the short real wait
        // runs the event loop so that an early timeout would show. The last millisecond then ends
        // it.
        m_clock.advanceMs(ControlFileDownloader::downloadTimeoutMs - 1);
        QTest::qWait(20);
        QVERIFY(!future.isFinished());
        m_clock.advanceMs(1);
    }
    const ControlFileDownloader::Result result = resultOf(future);
    QVERIFY(result.data.isEmpty());
    QVERIFY(!result.fromCache);
    QCOMPARE(result.importSequenceNumber, 5);
    QCOMPARE(filesBelow(folder()), QStringList());
    QVERIFY(m_logs->contains(QtWarningMsg, importerCategory,
                             QStringLiteral("Empty response for control file %1, not saving").arg(rideUrl)));
}

void ControlFileDownloaderTest::namesAndDownloadUrls_data()
{
    QTest::addColumn<QString>("controlFileUrl");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("several dots") << rideUrl << "/root" << "abc.def.vlrt" << "/root/abc.def.vlrt";
    QTest::newRow("no suffix") << "https://service.example/rides/plain" << "/root" << "plain.vlrt"
                               << "/root/plain.vlrt";
    // The name is percent-decoded, and the slash ending the root is not doubled: /root/ and Col du
    // Tour.vlrt join to /root/Col du Tour.vlrt.
    QTest::newRow("encoded space") << "https://service.example/rides/Col%20du%20Tour.bin" << "/root/"
                                   << "Col du Tour.vlrt" << "/root/Col du Tour.vlrt";
    QTest::newRow("root without path") << rideUrl << "" << "abc.def.vlrt" << "/abc.def.vlrt";
}

void ControlFileDownloaderTest::namesAndDownloadUrls()
{
    QFETCH(QString, controlFileUrl);
    QFETCH(QString, root);
    QFETCH(QString, name);
    QFETCH(QString, path);

    QCOMPARE(ControlFileDownloader::controlFileName(controlFileUrl), name);
    auto downloader = makeDownloader(root);
    const QUrl url = downloader->controlFileDownloadUrl(controlFileUrl);
    QCOMPARE(url.path(QUrl::FullyDecoded), path);
    QCOMPARE(url.query(), signature);
    QCOMPARE(url.port(), int(m_server->port()));
    QCOMPARE(downloader->cacheFilePath(controlFileUrl), QDir(folder()).absoluteFilePath(name));
}

void ControlFileDownloaderTest::refusedNameIsFetchedButNeverCached()
{
    // The name decodes to "../../escape.bin": as a file name it would leave the folder.
    const QString hostile = QStringLiteral("https://service.example/rides/..%2F..%2Fescape.bin");
    // The download uses only the last segment of the decoded name, with its suffix replaced:
    // ../../escape.bin is asked for as escape.vlrt.
    m_server->route("GET", QStringLiteral("/root/escape.vlrt"), HttpReply::file("payload"));
    auto downloader = makeDownloader();
    QCOMPARE(downloader->cacheFilePath(hostile), QString());
    for (int round = 1; round <= 2; ++round) {
        const ControlFileDownloader::Result result = resultOf(downloader->download(QStringLiteral("Odd"), hostile, round));
        QCOMPARE(result.data, QByteArray("payload"));
        QVERIFY(!result.fromCache);
        QCOMPARE(m_server->requestCount(), round);
    }
    // Searched from the root of the environment, because ../../ leads from controlfiles up to the
    // cache home, outside folder().
    const QStringList written = filesBelow(m_environment->root());
    QVERIFY2(std::none_of(written.begin(), written.end(),
                          [](const QString& path) { return path.endsWith(QLatin1String(".vlrt")); }),
             qPrintable(written.join(QLatin1Char(' '))));
}

void ControlFileDownloaderTest::onlyLegacyFilesAreCleanedUp()
{
    {
        // Construction does the clean-up, and must not create the folder when there is nothing to
        // clean.
        auto downloader = makeDownloader();
        QVERIFY(!QDir(folder()).exists());
    }
    // The suffix is matched with its case: the two .vlnx files go, upper.VLNX stays.
    for (const char* name : {"old.vlnx", "older.vlnx", "keep.vlrt", "notes.txt", "upper.VLNX"})
        writeCached(QString::fromLatin1(name), "x");
    auto downloader = makeDownloader();
    QCOMPARE(filesBelow(folder()),
             (QStringList{QStringLiteral("keep.vlrt"), QStringLiteral("notes.txt"), QStringLiteral("upper.VLNX")}));
}

void ControlFileDownloaderTest::removingCachedFiles()
{
    writeCached(QStringLiteral("abc.def.vlrt"), "unreadable");
    writeCached(QStringLiteral("other.vlrt"), "kept");
    auto downloader = makeDownloader();
    downloader->removeCachedControlFile(rideUrl);
    QCOMPARE(filesBelow(folder()), QStringList{QStringLiteral("other.vlrt")});

    // Cleared so that the last check covers just the two calls below: a file already gone and a
    // refused name are both passed over silently.
    m_logs->clear();
    downloader->removeCachedControlFile(rideUrl);
    // This decodes to ../other.bin. If removal took the last segment, as the download does,
    // other.vlrt would be lost.
    downloader->removeCachedControlFile(QStringLiteral("https://service.example/rides/..%2Fother.bin"));
    QCOMPARE(filesBelow(folder()), QStringList{QStringLiteral("other.vlrt")});
    QVERIFY(m_logs->messages(importerCategory).isEmpty());
}

QTEST_GUILESS_MAIN(ControlFileDownloaderTest)
#include "tst_controlfiledownloader.moc"
