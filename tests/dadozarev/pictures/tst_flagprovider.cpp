/*
 * Tests the flag source against a fake image host: it looks in memory, then in its folder on disk,
 * then asks the host and tells of an arrival by a signal. Most tests build a source on the rig,
 * ask for a country, wait for the signal and then look at the requests and the files. A second
 * source on the same folder plays the next run of the program, with an empty memory. One test
 * starts this same executable again as a child that is killed while writing, which is why there is
 * a main() of its own.
 */
#include "dadozarev/pictures/flagprovider.h"
#include "tests/dadozarev/pictures/imagehostrig.h"
#include "tests/support/childprocess.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using velorin::test::ChildProcess;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::ImageHostRig;
using velorin::test::LogCapture;
using velorin::test::encodedPicture;
using velorin::util::FlagProvider;

namespace {

const QString utilCategory = QStringLiteral("velorinox.util");
const QString flagsPath = QStringLiteral("/Images/Flags/");

// A missing file and an empty one both give an empty array, so callers compare the result with the
// bytes they expect.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder (of the name pattern), by its path relative to it.
QStringList filesBelow(const QString& folder, const QString& pattern = QStringLiteral("*"))
{
    QStringList files;
    // Hidden files count as well, so a temporary file left behind under a dotted name does not go
    // unnoticed.
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // A directory iterator promises no order; sorting makes the list comparable.
    files.sort();
    return files;
}

// True only if the signal for this key comes after the ask. Where no signal follows, it returns
// false after five seconds, so it also shows that something failed.
bool waitForFlag(FlagProvider& provider, const QString& key)
{
    return velorin::test::askAndWaitForLoaded(provider, &FlagProvider::flagLoaded, key, &FlagProvider::flagPixmap);
}

// A photograph-sized JPEG, so that a write cut off halfway leaves a file that still decodes.
QByteArray largeJpegFlag()
{
    return encodedPicture(QSize(640, 480), "JPEG", Qt::red);
}

// Downloads a flag into the folder while the disk takes only half of it; the process ends
// at the write that crosses the limit, as a kill halfway through the write would end it.
int downloadUntilTheWriteIsKilled(const QString& folder)
{
    // The signal expected here would by default leave a core file behind.
    ChildProcess::disableCoreDumps();
    ImageHostRig rig;
    // Set before the server is asked, as the rig's fallback reads the flag at each request.
    rig.flag = largeJpegFlag();
    if (!rig.listen())
        return 2;
    FlagProvider provider(folder, rig.host(), rig.clock);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. It holds for each file on its own and not for sockets, so
    // the download passes and the write to disk does not.
    limit.rlim_cur = rlim_t(rig.flag.size() / 2);
    // An ignored signal stays ignored in a child process. The write would then merely return an
    // error, and the process would live on.
    std::signal(SIGXFSZ, SIG_DFL);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    // Both ways of getting this far are failures for the parent, which expects a death by signal:
    // 0 if the flag was announced after all, 3 if nothing came. A 2 above means that the setup
    // failed.
    return waitForFlag(provider, QStringLiteral("Italy")) ? 0 : 3;
}

} // namespace

// A flag source on the fake image host, with its cache in a private home.
class FlagProviderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void downloadsOnceAndKeepsTheFlag_data();
    void downloadsOnceAndKeepsTheFlag();
    void freshInstanceServesTheDiskFileWithoutARequest();
    void unreadableDiskFileIsFetchedAgain_data();
    void unreadableDiskFileIsFetchedAgain();
    void flagCutShortOnDiskIsFetchedAgain_data();
    void flagCutShortOnDiskIsFetchedAgain();
    void writeKilledHalfwayLeavesNoShortFlag();
    void failedFlagIsNeitherKeptNorAskedAgain_data();
    void failedFlagIsNeitherKeptNorAskedAgain();
    void emptyKeySendsNothing();
    void countryStaysOneNameInsideTheFolder_data();
    void countryStaysOneNameInsideTheFolder();
    void countriesFetchedApartKeepTheirOwnFiles_data();
    void countriesFetchedApartKeepTheirOwnFiles();
    void flagIsShownWithoutADiskCacheFolder();
    void memoryStaysInBudgetLeastRecentlyUsedFirst();

private:
    // An empty folder name means the rig's usual cache folder. Sources made one after another this
    // way share their files but not their memory.
    std::unique_ptr<FlagProvider> makeProvider(const QString& folder = {});
    QString cacheFolder() const { return m_rig->cacheFolder(QStringLiteral("flags")); }

    std::unique_ptr<ImageHostRig> m_rig;
};

void FlagProviderTest::init()
{
    m_rig = std::make_unique<ImageHostRig>();
    // Must come before makeProvider(), which passes the server's address on to the source.
    QVERIFY(m_rig->listen());
}

void FlagProviderTest::cleanup()
{
    m_rig.reset();
}

std::unique_ptr<FlagProvider> FlagProviderTest::makeProvider(const QString& folder)
{
    return std::make_unique<FlagProvider>(folder.isEmpty() ? cacheFolder() : folder, m_rig->host(), m_rig->clock);
}

void FlagProviderTest::downloadsOnceAndKeepsTheFlag_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("one word") << "Italy" << "Italy.png";
    // In file name and address alike, spaces become underscores and an apostrophe is dropped.
    QTest::newRow("spaces") << "United States" << "United_States.png";
    QTest::newRow("apostrophe") << "Cote d'Ivoire" << "Cote_dIvoire.png";
}

void FlagProviderTest::downloadsOnceAndKeepsTheFlag()
{
    QFETCH(QString, key);
    QFETCH(QString, fileName);
    auto provider = makeProvider();
    QSignalSpy loaded(provider.get(), &FlagProvider::flagLoaded);

    QVERIFY(provider->flagPixmap(key).isNull());
    // The second ask comes while the first download is still under way. It must join that one: one
    // request and one signal are expected below.
    QVERIFY(provider->flagPixmap(key).isNull());
    QVERIFY(loaded.wait(5000));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toString(), key);
    QCOMPARE(m_rig->server.requestCount(), 1);
    const HttpRequestRecord request = m_rig->server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, flagsPath + fileName);
    // Plain requests: nothing of the web API's headers.
    QVERIFY(!request.hasHeader("x-velorinox-api-key"));
    QVERIFY(!request.hasHeader("authorization"));

    // The bytes go to disk as they came; the flag is then served from memory.
    const QString file = cacheFolder() + QLatin1Char('/') + fileName;
    QCOMPARE(readFile(file), m_rig->flag);
    // With the file gone, only the memory can answer the next ask.
    QVERIFY(QFile::remove(file));
    const QPixmap flag = provider->flagPixmap(key);
    QCOMPARE(flag.size(), QSize(64, 48));
    QCOMPARE(flag.toImage().pixelColor(5, 5), QColor(Qt::red));
    // Fetching another flag takes a full round trip, so a stray request for the first one would
    // have time to show. The count is then 2, one for each flag, and not 3.
    QVERIFY(waitForFlag(*provider, QStringLiteral("Control")));
    QCOMPARE(m_rig->server.requestCount(), 2);
}

void FlagProviderTest::freshInstanceServesTheDiskFileWithoutARequest()
{
    {
        // This source is destroyed at the end of the block, and its memory with it; what the next
        // one knows can come only from the folder.
        auto first = makeProvider();
        QVERIFY(waitForFlag(*first, QStringLiteral("Italy")));
    }
    auto fresh = makeProvider();
    QCOMPARE(fresh->flagPixmap(QStringLiteral("Italy")).size(), QSize(64, 48));
    QVERIFY(waitForFlag(*fresh, QStringLiteral("Control")));
    QCOMPARE(m_rig->server.requestCount(), 2);
}

void FlagProviderTest::unreadableDiskFileIsFetchedAgain_data()
{
    // The rows hold what may lie under a flag's name without being a flag. In each case the file
    // must be replaced, not merely passed over.
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("no picture") << QByteArray("<html>gateway error</html>");
    // A PNG's signature and header take 33 bytes, so 40 bytes still announce a size of 64 x 48 but
    // hold no pixels.
    QTest::newRow("cut short") << encodedPicture(QSize(64, 48), "PNG").left(40);
    // One byte more than is accepted from the host: the same limit holds for a file on disk.
    QTest::newRow("over the body limit") << QByteArray(FlagProvider::maximumBodyBytes + 1, 'x');
}

void FlagProviderTest::unreadableDiskFileIsFetchedAgain()
{
    QFETCH(QByteArray, stored);
    const QString file = m_rig->environment.writeFile(QStringLiteral("cache/flags/Italy.png"), stored);
    auto provider = makeProvider();
    LogCapture logs;
    QSignalSpy loaded(provider.get(), &FlagProvider::flagLoaded);

    // The bad file is noticed during this call, which therefore returns nothing and starts the
    // download; the log entry is there as soon as it returns.
    QVERIFY(provider->flagPixmap(QStringLiteral("Italy")).isNull());
    QVERIFY(logs.contains(QtDebugMsg, utilCategory, QStringLiteral("FlagProvider: corrupt disk cache entry, refetching")));
    QVERIFY(loaded.wait(5000));
    QCOMPARE(readFile(file), m_rig->flag);
    QCOMPARE(provider->flagPixmap(QStringLiteral("Italy")).size(), QSize(64, 48));
}

void FlagProviderTest::flagCutShortOnDiskIsFetchedAgain_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("whole");
    // Large enough that a decoder can make a picture from the part that is left; a decoder's
    // success alone therefore does not tell a whole file from a cut one.
    const QByteArray jpeg = largeJpegFlag();
    const QByteArray png = encodedPicture(QSize(640, 480), "PNG", Qt::red);
    // The whole files are the counter-check: a test for completeness that is too strict would
    // fetch these again too.
    QTest::newRow("whole JPEG") << jpeg << true;
    QTest::newRow("JPEG cut at 90 %") << jpeg.left(jpeg.size() * 9 / 10) << false;
    QTest::newRow("JPEG cut at 60 %") << jpeg.left(jpeg.size() * 6 / 10) << false;
    QTest::newRow("JPEG cut at 30 %") << jpeg.left(jpeg.size() * 3 / 10) << false;
    QTest::newRow("whole PNG") << png << true;
    QTest::newRow("PNG cut at 90 %") << png.left(png.size() * 9 / 10) << false;
}

void FlagProviderTest::flagCutShortOnDiskIsFetchedAgain()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, whole);
    const QString file = m_rig->environment.writeFile(QStringLiteral("cache/flags/Italy.png"), stored);
    auto provider = makeProvider();
    const QPixmap fromDisk = provider->flagPixmap(QStringLiteral("Italy"));
    if (whole) {
        // Stored flags are 640 x 480 and the host's are 64 x 48, so the size tells where a flag
        // came from.
        QCOMPARE(fromDisk.size(), QSize(640, 480));
        QCOMPARE(m_rig->server.requestCount(), 0);
        return;
    }
    // Never the grey remains of a flag: nothing until the whole one is in.
    QVERIFY(fromDisk.isNull());
    QVERIFY(waitForFlag(*provider, QStringLiteral("Italy")));
    QCOMPARE(m_rig->server.requestCount(), 1);
    QCOMPARE(readFile(file), m_rig->flag);
    QCOMPARE(provider->flagPixmap(QStringLiteral("Italy")).size(), QSize(64, 48));
}

void FlagProviderTest::writeKilledHalfwayLeavesNoShortFlag()
{
    // The child gets this test's folder but runs a host of its own, so the requests counted here
    // are not touched.
    ChildProcess child(QStringLiteral("download"));
    QVERIFY2(child.run({cacheFolder()}), qPrintable(child.description()));
    // For a process ended by a signal, QProcess gives the signal's number as the exit code on
    // Unix. Checking it shows that the child died at the write and not of something else before
    // it.
    QVERIFY2(child.crashed() && child.exitCode() == SIGXFSZ, qPrintable(child.description()));
    // Under the flag's name there is the whole flag or nothing.
    const QString file = cacheFolder() + QStringLiteral("/Italy.png");
    QVERIFY2(!QFileInfo::exists(file) || readFile(file) == largeJpegFlag(),
             qPrintable(QStringLiteral("%1 bytes of %2").arg(QFileInfo(file).size()).arg(largeJpegFlag().size())));
    // The next run fetches it again.
    auto provider = makeProvider();
    // An empty answer shows that this source took nothing the child left behind for a flag.
    QVERIFY(provider->flagPixmap(QStringLiteral("Italy")).isNull());
    QVERIFY(waitForFlag(*provider, QStringLiteral("Italy")));
    QCOMPARE(readFile(file), m_rig->flag);
}

void FlagProviderTest::failedFlagIsNeitherKeptNorAskedAgain_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<QString>("logged");

    // The last column is the part of the log message that names the reason, so each row must fail
    // for its own cause and not by accident for another.
    QTest::newRow("error status") << HttpReply::withStatus(404) << false << "fetch failed:";
    QTest::newRow("no picture") << HttpReply::text("<html>moved</html>", "text/html") << false << "decoded empty image";
    // A sound picture, but a BMP: being decodable is not enough to be taken as a flag.
    QTest::newRow("another kind of picture") << HttpReply::file(encodedPicture(QSize(8, 8), "BMP")) << false
                                             << "decoded empty image";
    QTest::newRow("body over the limit") << HttpReply::file(QByteArray(FlagProvider::maximumBodyBytes + 1, 'x'))
                                         << false << "body over 1048576 bytes";
    // Sent in chunks with no length announced and never finished: the limit holds while the
    // bytes come, not only once they are all there.
    HttpReply chunked = HttpReply::file(QByteArray(2 * FlagProvider::maximumBodyBytes, 'x'));
    chunked.chunked = true;
    // The server stops after 1048576 + 65536 = 1114112 bytes, past the limit but short of the
    // 2097152 it would have to send. A check made only at the end of the body would never run.
    chunked.stallAfterBytes = FlagProvider::maximumBodyBytes + 64 * 1024;
    QTest::newRow("chunked body over the limit") << chunked << false << "body over 1048576 bytes";
    // 5000 x 4000 are twenty million pixels, claimed by a header of a few bytes; the size must be
    // refused before memory is set aside for it.
    QTest::newRow("header over sixteen million pixels")
        << HttpReply::file(velorin::test::pngHeaderClaiming(5000, 4000), "image/png") << false << "too large";
    HttpReply hanging;
    hanging.hang = true;
    QTest::newRow("no answer") << hanging << true << "no answer within 30 s";
}

void FlagProviderTest::failedFlagIsNeitherKeptNorAskedAgain()
{
    QFETCH(HttpReply, reply);
    QFETCH(bool, hangs);
    QFETCH(QString, logged);
    const QString failedPath = flagsPath + QStringLiteral("Atlantis.png");
    // A route set on the server comes before the rig's fallback, so this one country fails while
    // the others still get their flag.
    m_rig->server.route("GET", failedPath, reply);
    auto provider = makeProvider();
    QSignalSpy loaded(provider.get(), &FlagProvider::flagLoaded);
    LogCapture logs;
    // Looks for the country and the reason separately, so the wording between them is left open.
    const auto failureLogged = [&] {
        return logs.contains(QtDebugMsg, utilCategory, QStringLiteral("FlagProvider: \"Atlantis\" ")) &&
            logs.contains(QtDebugMsg, utilCategory, logged);
    };

    QVERIFY(provider->flagPixmap(QStringLiteral("Atlantis")).isNull());
    if (hangs) {
        // The request must have reached the server before the clock moves, otherwise the time
        // could pass before the wait for an answer has begun.
        QTRY_COMPARE(m_rig->server.requestCount(), 1);
        // The clock stands still unless the test moves it: at 29999 ms nothing may have happened,
        // and one more millisecond completes the 30 s.
        m_rig->clock.advanceMs(29999);
        QVERIFY(!failureLogged());
        m_rig->clock.advanceMs(1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(failureLogged(), 5000);

    // Nothing kept, nothing announced, nothing asked again.
    QVERIFY(provider->flagPixmap(QStringLiteral("Atlantis")).isNull());
    QVERIFY(waitForFlag(*provider, QStringLiteral("Italy")));
    // The single signal belongs to Italy; the failed flag sent none, neither after the first ask
    // nor after the second.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(m_rig->server.requests("GET", failedPath).count(), 1);
    // The list includes hidden files, so not even a part of the failed download may be left.
    QCOMPARE(filesBelow(cacheFolder()), QStringList{QStringLiteral("Italy.png")});
}

void FlagProviderTest::emptyKeySendsNothing()
{
    auto provider = makeProvider();
    QVERIFY(provider->flagPixmap(QString()).isNull());
    QVERIFY(waitForFlag(*provider, QStringLiteral("Italy")));
    // The only request is the one for Italy, so the empty name did not turn into a fetch of a file
    // named just .png.
    QCOMPARE(m_rig->server.requestCount(), 1);
}

void FlagProviderTest::countryStaysOneNameInsideTheFolder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("requested");   // the request target as sent
    QTest::addColumn<QString>("fileName");   // empty: a name of forty hexadecimal digits

    QTest::newRow("apostrophe and spaces") << "People's Republic of Nowhere"
                                           << QByteArray("/Images/Flags/Peoples_Republic_of_Nowhere.png")
                                           << "Peoples_Republic_of_Nowhere.png";
    // A slash is escaped in the request, so it stays part of one name there, while on disk the
    // whole name is replaced by hexadecimal digits.
    QTest::newRow("slash") << "Trinidad/Tobago" << QByteArray("/Images/Flags/Trinidad%2FTobago.png") << "";
    QTest::newRow("backslash") << "North\\South" << QByteArray("/Images/Flags/North%5CSouth.png") << "";
    // The name and its ending make ...png, which is harmless in the address; on disk such a name
    // is still replaced.
    QTest::newRow("dot dot") << ".." << QByteArray("/Images/Flags/...png") << "";
    QTest::newRow("climbing out") << "../../outside" << QByteArray("/Images/Flags/..%2F..%2Foutside.png") << "";
    // Unescaped, the question mark would begin a query and the number sign a fragment, and the
    // host would see only A. In a file name both may stay.
    QTest::newRow("query and fragment") << "A?b#c" << QByteArray("/Images/Flags/A%3Fb%23c.png") << "A?b#c.png";
    QTest::newRow("ends in a dot") << "St." << QByteArray("/Images/Flags/St..png") << "";
}

void FlagProviderTest::countryStaysOneNameInsideTheFolder()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, requested);
    QFETCH(QString, fileName);
    auto provider = makeProvider();

    QVERIFY(waitForFlag(*provider, key));
    QCOMPARE(m_rig->server.requestCount(), 1);
    const HttpRequestRecord request = m_rig->server.requests().first();
    QCOMPARE(request.target, requested);
    // Searches the whole private home and not only the cache folder: taken literally,
    // ../../outside would leave its file two levels up, where this list would show it.
    const QStringList written = filesBelow(m_rig->environment.root(), QStringLiteral("*png"));
    QCOMPARE(written.size(), 1);
    if (fileName.isEmpty())
        QVERIFY2(QRegularExpression(QStringLiteral("^cache/flags/[0-9a-f]{40}\\.png$")).match(written.first()).hasMatch(),
                 qPrintable(written.first()));
    else
        QCOMPARE(written.first(), QStringLiteral("cache/flags/") + fileName);
    QCOMPARE(provider->flagPixmap(key).size(), QSize(64, 48));
    // The next run finds it there.
    auto fresh = makeProvider();
    // The same country must lead to the same file name in every run, or its flag would be fetched
    // each time.
    QCOMPARE(fresh->flagPixmap(key).size(), QSize(64, 48));
    QCOMPARE(m_rig->server.requestCount(), 1);
}

void FlagProviderTest::countriesFetchedApartKeepTheirOwnFiles_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("two plain names") << "Italy" << "Spain";
    // If a slash merely became an underscore, both countries would share Trinidad_Tobago.png, and
    // after a restart one would show the other's flag.
    QTest::newRow("a slash and an underscore") << "Trinidad/Tobago" << "Trinidad_Tobago";
    QTest::newRow("a backslash and an underscore") << "North\\South" << "North_South";
    QTest::newRow("two dots and two underscores") << "A..B" << "A__B";
}

void FlagProviderTest::countriesFetchedApartKeepTheirOwnFiles()
{
    QFETCH(QString, first);
    // The routes are built with the source's own urlFor(), and path() turns the escapes back where
    // it can, so the test need not repeat the naming rules.
    QFETCH(QString, second);
    // Each address its own colour.
    m_rig->server.route("GET", QUrl(FlagProvider::urlFor(m_rig->host(), first)).path(),
                        HttpReply::file(encodedPicture(QSize(64, 48), "PNG", Qt::red), "image/png"));
    m_rig->server.route("GET", QUrl(FlagProvider::urlFor(m_rig->host(), second)).path(),
                        HttpReply::file(encodedPicture(QSize(64, 48), "PNG", Qt::blue), "image/png"));
    {
        auto provider = makeProvider();
        QVERIFY(waitForFlag(*provider, first));
        // The second flag is written after the first; with a shared file it would overwrite it,
        // and the red check below would find blue.
        QVERIFY(waitForFlag(*provider, second));
        QCOMPARE(m_rig->server.requestCount(), 2);
    }
    // From disk, each shows the flag fetched for it.
    auto fresh = makeProvider();
    QCOMPARE(fresh->flagPixmap(first).toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(fresh->flagPixmap(second).toImage().pixelColor(5, 5), QColor(Qt::blue));
    QCOMPARE(m_rig->server.requestCount(), 2);
}

void FlagProviderTest::flagIsShownWithoutADiskCacheFolder()
{
    // A plain file stands where the parent folder would have to be, so the folder cannot be
    // created, whatever rights the user has.
    const QString blocker = m_rig->environment.writeFile(QStringLiteral("cache/file"), "not a folder");
    auto provider = makeProvider(blocker + QStringLiteral("/flags"));
    LogCapture logs;
    QVERIFY(waitForFlag(*provider, QStringLiteral("Italy")));
    // Told once, as an error, while the download itself goes on and the signal still comes.
    QCOMPARE(logs.count(QtCriticalMsg, utilCategory, QStringLiteral("FlagProvider: failed to create disk cache dir ")
                                                         + blocker + QStringLiteral("/flags")),
             1);
    // Nothing could be stored on disk, so this answer comes from memory.
    QCOMPARE(provider->flagPixmap(QStringLiteral("Italy")).size(), QSize(64, 48));
}

void FlagProviderTest::memoryStaysInBudgetLeastRecentlyUsedFirst()
{
    // 120 000 pixel bytes a flag: about seventy fit into the budget.
    m_rig->flag = encodedPicture(QSize(200, 150), "PNG", Qt::blue);
    auto provider = makeProvider();
    const auto key = [](int i) { return QStringLiteral("Country %1").arg(i); };
    // 500 flags of 120 000 bytes make 60 million bytes, many times the budget, so most of them
    // have to be dropped on the way.
    for (int i = 0; i < 500; ++i) {
        QVERIFY(waitForFlag(*provider, key(i)));
        // Checked after every arrival, so the budget may not be exceeded even for a while between
        // two flags.
        QVERIFY2(provider->memoryCacheBytes() <= FlagProvider::memoryBudgetBytes,
                 qPrintable(QString::number(provider->memoryCacheBytes())));
        // The first flag is asked for all along, so it stays.
        if (i > 0)
            QVERIFY(!provider->flagPixmap(key(0)).isNull());
    }
    // One request for each country: the repeated asks for the first flag added none.
    QCOMPARE(m_rig->server.requestCount(), 500);

    // Without its file the first flag still comes from memory; the second one, long
    // evicted, has only its file to come from.
    QVERIFY(QFile::remove(cacheFolder() + QStringLiteral("/Country_0.png")));
    QVERIFY(!provider->flagPixmap(key(0)).isNull());
    // Dropped from memory long ago but still on disk, so it comes back without a request; the
    // count of 501 further down relies on that.
    QVERIFY(!provider->flagPixmap(key(2)).isNull());
    QVERIFY(QFile::remove(cacheFolder() + QStringLiteral("/Country_1.png")));
    // In neither memory nor folder, so this ask returns nothing and sends request 501.
    QVERIFY(provider->flagPixmap(key(1)).isNull());
    QTRY_COMPARE(m_rig->server.requestCount(), 501);
    QCOMPARE(m_rig->server.requests().last().path, QStringLiteral("/Images/Flags/Country_1.png"));
}

int main(int argc, char** argv)
{
    // Needed in both modes, since the child works with QPixmap too and needs an event loop for its
    // download.
    QGuiApplication app(argc, argv);
    // Decided before any test runs: in the child the function's result becomes the exit code, and
    // the first argument is the folder that the parent passed.
    if (const QString mode = ChildProcess::currentMode(); mode == QLatin1String("download"))
        return downloadUntilTheWriteIsKilled(app.arguments().value(1));
    FlagProviderTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_flagprovider.moc"
