/*
 * Exercises RideImageProvider, which answers a picture address from memory, disk or the network,
 * and the functions that build a ride's slug and web path. A first ask for a picture not yet held
 * returns a null pixmap; once the event loop has run and imageLoaded has been emitted, the next
 * ask returns the picture. Timeouts and statistics are driven by advancing the rig's clock, which
 * the provider shares. A second provider on the same cache folder plays the part of a later
 * program run. The fake server's request count tells a cached picture from a fetched one.
 */
#include "dadozarev/pictures/rideimageprovider.h"
#include "tests/dadozarev/pictures/imagehostrig.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/logcapture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <memory>

using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::ImageHostRig;
using velorin::test::LogCapture;
using velorin::test::encodedPicture;
using velorin::util::RideImageProvider;

namespace {

const QString utilCategory = QStringLiteral("velorinox.util");

// The middle of the picture is near that colour (JPEG shifts it a little).
bool isMostly(const QPixmap& pixmap, Qt::GlobalColor colour)
{
    // A null pixmap converts to a null image, which has no pixel to read, so it counts as not
    // matching.
    if (pixmap.isNull())
        return false;
    const QColor seen = pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
    const QColor wanted(colour);
    // The limit is strict and holds for each channel on its own: against Qt::red (255, 0, 0) a red
    // value of 216 passes and 215 fails.
    return std::abs(seen.red() - wanted.red()) < 40 && std::abs(seen.green() - wanted.green()) < 40
        && std::abs(seen.blue() - wanted.blue()) < 40;
}

bool waitForPicture(RideImageProvider& provider, const QUrl& url)
{
    return velorin::test::askAndWaitForLoaded(provider, &RideImageProvider::imageLoaded, url,
                                              &RideImageProvider::imagePixmap);
}

} // namespace

// A route picture source on the fake image host, with its cache in a private home.
class RideImageProviderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row where a
    // _data() function supplies rows, so no cache file or request count carries over.
    void init();
    void cleanup();

    void fetchesTheThumbnailUnderTheAskedAddress();
    void failedAddressIsNotAskedAgain_data();
    void failedAddressIsNotAskedAgain();
    void capsPicturesAtTheMaximumHeight_data();
    void capsPicturesAtTheMaximumHeight();
    void writesStatisticsAfterThreeQuietSeconds();
    void tricklingServerHoldsBackNoOtherAddress();
    void memoryStaysInBudgetEvictedPicturesComeFromDisk();
    void addressesThatEndAlikeKeepTheirOwnPictures();
    void aCacheNamedByTheLastSegmentIsDroppedOnce();
    void aPictureCutShortOnSavingIsFetchedAgainNextRun();
    void rideSlugAndWebPath_data();
    void rideSlugAndWebPath();

private:
    std::unique_ptr<RideImageProvider> makeProvider();
    QString cacheFolder() const { return m_rig->cacheFolder(QStringLiteral("vlnx-thumb")); }
    // Tests ask under /Images/lowres/, but the provider requests /Images/thumb/ instead. Routes
    // for these pictures are therefore registered under the thumb path.
    QUrl lowres(const QString& name) const { return m_rig->server.url(QStringLiteral("/Images/lowres/") + name); }
    void serveColoured(const QString& path, Qt::GlobalColor colour)
    {
        m_rig->server.route("GET", path, HttpReply::file(encodedPicture(QSize(300, 200), "JPEG", colour), "image/jpeg"));
    }

    // Must outlive every provider, since each is built on its clock. Providers are locals of the
    // test functions and so are gone before cleanup() resets the rig.
    std::unique_ptr<ImageHostRig> m_rig;
};

void RideImageProviderTest::init()
{
    m_rig = std::make_unique<ImageHostRig>();
    QVERIFY(m_rig->listen());
}

void RideImageProviderTest::cleanup()
{
    m_rig.reset();
}

// Each call gives a provider with empty memory on the same cache folder, so whatever a second one
// returns without a request was read from disk.
std::unique_ptr<RideImageProvider> RideImageProviderTest::makeProvider()
{
    return std::make_unique<RideImageProvider>(cacheFolder(), m_rig->clock);
}

void RideImageProviderTest::fetchesTheThumbnailUnderTheAskedAddress()
{
    auto provider = makeProvider();
    QSignalSpy loaded(provider.get(), &RideImageProvider::imageLoaded);
    const QUrl asked = m_rig->server.url(QStringLiteral("/Images/lowres/stelvio.jpg?sv=2024&sig=secret-signature"));

    // Both asks come before the event loop runs, so the second meets a fetch still under way. It
    // must join that fetch: one signal and one request are expected for the two.
    QVERIFY(provider->imagePixmap(asked).isNull());
    QVERIFY(provider->imagePixmap(asked).isNull());
    QVERIFY(loaded.wait(5000));
    QCOMPARE(loaded.count(), 1);
    // The signal carries the address as it was asked, not the rewritten thumb address, so a caller
    // can match it to its own request.
    QCOMPARE(loaded.first().first().toUrl(), asked);
    QCOMPARE(m_rig->server.requestCount(), 1);
    const HttpRequestRecord request = m_rig->server.requests().first();
    QCOMPARE(request.path, QStringLiteral("/Images/thumb/stelvio.jpg"));
    // The rewrite touches only the path; the query must reach the host unchanged.
    QCOMPARE(request.query.queryItemValue(QStringLiteral("sig")), QStringLiteral("secret-signature"));
    QVERIFY(!request.hasHeader("x-velorinox-api-key"));

    QCOMPARE(QFileInfo(provider->diskPathFor(asked)).absolutePath(), QDir(cacheFolder()).absolutePath());
    QCOMPARE(QFileInfo(provider->diskPathFor(asked)).suffix(), QStringLiteral("jpg"));
    QCOMPARE(QImage(provider->diskPathFor(asked)).size(), QSize(300, 200));
    QCOMPARE(provider->imagePixmap(asked).size(), QSize(300, 200));
    // Fetching another picture keeps the event loop running, so a stray second request for the
    // first one would have had time to show up in the count of 2.
    QVERIFY(waitForPicture(*provider, lowres(QStringLiteral("control.jpg"))));
    QCOMPARE(m_rig->server.requestCount(), 2);
}

void RideImageProviderTest::failedAddressIsNotAskedAgain_data()
{
    QTest::addColumn<QString>("address");   // %1: the fake server
    // Requests the address itself may cost. Rows with 0 are refused before anything reaches the
    // network.
    QTest::addColumn<int>("requests");

    QTest::newRow("error status") << "%1/Images/lowres/missing.jpg?sig=secret-signature" << 1;
    QTest::newRow("no picture") << "%1/Images/other/page.jpg" << 1;
    QTest::newRow("file") << "file:///etc/passwd" << 0;
    QTest::newRow("resource") << "qrc:/qt/qml/velorinox/dadozarev/MainWindowShell.qml" << 0;
    // The same server by another name: plain http to a host that is not the service's.
    QTest::newRow("plain http elsewhere") << "http://localhost:%port/Images/thumb/stelvio.jpg" << 0;
}

void RideImageProviderTest::failedAddressIsNotAskedAgain()
{
    QFETCH(QString, address);
    QFETCH(int, requests);
    m_rig->server.route("GET", QStringLiteral("/Images/other/page.jpg"), HttpReply::text("<html></html>", "text/html"));
    m_rig->server.route("GET", QStringLiteral("/Images/thumb/missing.jpg"), HttpReply::withStatus(404));
    // The port is filled in first because the address with %port has no %1 and skips the arg()
    // call below.
    address.replace(QLatin1String("%port"), QString::number(m_rig->server.port()));
    const QUrl url(address.contains(QLatin1String("%1")) ? address.arg(m_rig->server.url(QString()).toString()) : address);
    auto provider = makeProvider();
    QSignalSpy loaded(provider.get(), &RideImageProvider::imageLoaded);
    LogCapture logs;

    QVERIFY(provider->imagePixmap(url).isNull());
    // The failure is logged without the query. Waiting for this line makes sure the failure has
    // been recorded before the address is asked again.
    QTRY_VERIFY(logs.contains(QtDebugMsg, utilCategory,
                              QStringLiteral("RideImageProvider: \"%1\"").arg(url.toString(QUrl::RemoveQuery))));
    QVERIFY(provider->imagePixmap(url).isNull());
    QVERIFY(waitForPicture(*provider, lowres(QStringLiteral("control.jpg"))));
    // Only the control picture emits imageLoaded; a failure emits nothing, so a caller can't wait
    // for that signal to learn of one.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(m_rig->server.requestCount(), requests + 1);
    // The control picture's file is the only one in the folder, so a failed address leaves nothing
    // there that a later run could take for a picture.
    QCOMPARE(QDir(cacheFolder()).entryList(QDir::Files),
             QStringList{QFileInfo(provider->diskPathFor(lowres(QStringLiteral("control.jpg")))).fileName()});

    m_rig->clock.advanceMs(RideImageProvider::statisticsQuietMs);
    // The two are the failed address and the control picture; the repeated ask of the failed
    // address adds nothing. Refused addresses count as failed too, although they cost no request.
    // A failure raises the summary from debug to warning level.
    QCOMPARE(logs.messages(QtWarningMsg, utilCategory),
             QStringList{QStringLiteral("RideImageProvider: 2 thumbnails -- 0 memory, 0 disk, 1 fetched, 1 FAILED")});
    for (const auto& entry : logs.entries())
        QVERIFY2(!entry.message.contains(QLatin1String("secret")), qPrintable(entry.message));
}

void RideImageProviderTest::capsPicturesAtTheMaximumHeight_data()
{
    QTest::addColumn<QSize>("served");
    QTest::addColumn<QSize>("kept");
    // The height is cut to 320 and the width follows in proportion: 1920 * 320 / 1080 = 568.9,
    // rounded to 569. Pictures at or below 320 keep their size and are not enlarged.
    QTest::newRow("high photograph") << QSize(1920, 1080) << QSize(569, 320);
    QTest::newRow("small picture") << QSize(300, 200) << QSize(300, 200);
    QTest::newRow("exactly the maximum") << QSize(100, 320) << QSize(100, 320);
}

void RideImageProviderTest::capsPicturesAtTheMaximumHeight()
{
    QFETCH(QSize, served);
    QFETCH(QSize, kept);
    m_rig->thumbnail = encodedPicture(served, "JPEG");
    const QUrl url = lowres(QStringLiteral("photo.jpg"));
    {
        auto provider = makeProvider();
        QVERIFY(waitForPicture(*provider, url));
        QCOMPARE(provider->imagePixmap(url).size(), kept);
        QCOMPARE(QImage(provider->diskPathFor(url)).size(), kept);
    }
    // What a later run reads from disk is capped as well.
    auto later = makeProvider();
    // Puts the picture back at its served size under the name the provider will look up, so the
    // cap has to be applied on reading and not only on saving.
    QFile stored(later->diskPathFor(url));
    QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(encodedPicture(served, "JPEG"));
    stored.close();
    // A picture on disk is returned by the first ask itself, with no null pixmap and no signal to
    // wait for.
    QCOMPARE(later->imagePixmap(url).size(), kept);
    QCOMPARE(m_rig->server.requestCount(), 1);
}

void RideImageProviderTest::writesStatisticsAfterThreeQuietSeconds()
{
    auto provider = makeProvider();
    LogCapture logs;
    const QUrl url = lowres(QStringLiteral("a.jpg"));

    // Addresses that cannot be asked are not counted.
    QVERIFY(provider->imagePixmap(QUrl()).isNull());
    // Neither the empty nor the malformed address may enter the counters; otherwise the total
    // below would exceed 4.
    QVERIFY(provider->imagePixmap(QUrl(QStringLiteral("http://[invalid"), QUrl::StrictMode)).isNull());
    QVERIFY(waitForPicture(*provider, url));
    provider->imagePixmap(url);
    // Each ask restarts the quiet period. The two steps of 2000 ms add up to more than 3000, yet
    // nothing is written, because an ask falls between them.
    m_rig->clock.advanceMs(2000);
    provider->imagePixmap(url);
    m_rig->clock.advanceMs(2000);
    provider->imagePixmap(url);
    // One millisecond short of the period after the last ask; the next step completes it and
    // brings the summary of one fetch and three memory hits.
    m_rig->clock.advanceMs(2999);
    QVERIFY(logs.messages(QtDebugMsg, utilCategory).filter(QStringLiteral("thumbnails")).isEmpty());
    m_rig->clock.advanceMs(1);
    QCOMPARE(logs.messages(QtDebugMsg, utilCategory).filter(QStringLiteral("thumbnails")),
             QStringList{QStringLiteral("RideImageProvider: 4 thumbnails -- 3 memory, 0 disk, 1 fetched, 0 failed")});

    // The counters start again.
    logs.clear();
    provider->imagePixmap(url);
    m_rig->clock.advanceMs(RideImageProvider::statisticsQuietMs);
    QCOMPARE(logs.messages(QtDebugMsg, utilCategory),
             QStringList{QStringLiteral("RideImageProvider: 1 thumbnails -- 1 memory, 0 disk, 0 fetched, 0 failed")});
    logs.clear();
    // With no ask since the last summary there is nothing to report, so a long silence must not
    // produce a line of zeros.
    m_rig->clock.advanceMs(60000);
    QVERIFY(logs.messages(utilCategory).isEmpty());
}

void RideImageProviderTest::tricklingServerHoldsBackNoOtherAddress()
{
    HttpReply slow = HttpReply::file(m_rig->thumbnail, "image/jpeg");
    // Sends the body in small pieces, so the reply stays open while the eight fast pictures are
    // fetched.
    slow.trickleIntervalMs = 200;
    m_rig->server.route("GET", QStringLiteral("/Images/thumb/slow.jpg"), slow);
    auto provider = makeProvider();
    LogCapture logs;
    const QUrl slowUrl = lowres(QStringLiteral("slow.jpg"));

    QVERIFY(provider->imagePixmap(slowUrl).isNull());
    for (int i = 0; i < 8; ++i)
        QVERIFY(waitForPicture(*provider, lowres(QStringLiteral("fast%1.jpg").arg(i))));
    // The slow picture is still under way, so asking again returns null and must not send a second
    // request.
    QVERIFY(provider->imagePixmap(slowUrl).isNull());
    QCOMPARE(m_rig->server.requests("GET", QStringLiteral("/Images/thumb/slow.jpg")).count(), 1);

    // Bytes that keep coming do not keep the reply open past its time.
    m_rig->clock.advanceMs(30000);
    QTRY_VERIFY(logs.contains(QtDebugMsg, utilCategory, QStringLiteral("no answer within 30 s")));
    QVERIFY(provider->imagePixmap(slowUrl).isNull());
    // The bytes received before the timeout must not end up as a cache file.
    QVERIFY(!QFile::exists(provider->diskPathFor(slowUrl)));
}

void RideImageProviderTest::memoryStaysInBudgetEvictedPicturesComeFromDisk()
{
    // 614 400 pixel bytes a picture: about a hundred fit into the budget.
    m_rig->thumbnail = encodedPicture(QSize(480, 320), "JPEG", Qt::darkRed);
    auto provider = makeProvider();
    const auto url = [this](int i) { return lowres(QStringLiteral("route%1.jpg").arg(i)); };
    for (int i = 0; i < 500; ++i) {
        QVERIFY(waitForPicture(*provider, url(i)));
        // Checked after every picture, so the budget may not be exceeded even for a while between
        // additions.
        QVERIFY2(provider->memoryCacheBytes() <= RideImageProvider::memoryBudgetBytes,
                 qPrintable(QString::number(provider->memoryCacheBytes())));
        // The first picture is asked for all along, so it stays.
        QVERIFY(!provider->imagePixmap(url(0)).isNull());
    }
    QCOMPARE(m_rig->server.requestCount(), 500);

    // Flushes the counts of the loop above, so the next summary covers just the three asks that
    // follow. The log capture starts afterwards and doesn't see the flushed line.
    m_rig->clock.advanceMs(RideImageProvider::statisticsQuietMs);
    LogCapture logs;
    QVERIFY(!provider->imagePixmap(url(0)).isNull());
    QVERIFY(!provider->imagePixmap(url(1)).isNull());
    QVERIFY(!provider->imagePixmap(url(2)).isNull());
    m_rig->clock.advanceMs(RideImageProvider::statisticsQuietMs);
    // Picture 0 was asked for in every round and is still in memory. Pictures 1 and 2 were last
    // used some 500 pictures ago, so they were evicted and come from disk.
    QCOMPARE(logs.messages(QtDebugMsg, utilCategory),
             QStringList{QStringLiteral("RideImageProvider: 3 thumbnails -- 1 memory, 2 disk, 0 fetched, 0 failed")});
    QCOMPARE(m_rig->server.requestCount(), 500);
}

void RideImageProviderTest::addressesThatEndAlikeKeepTheirOwnPictures()
{
    serveColoured(QStringLiteral("/Images/thumb/alps/route.jpg"), Qt::red);
    serveColoured(QStringLiteral("/Images/thumb/dolomites/route.jpg"), Qt::blue);
    const QUrl alps = lowres(QStringLiteral("alps/route.jpg"));
    const QUrl dolomites = lowres(QStringLiteral("dolomites/route.jpg"));
    {
        auto provider = makeProvider();
        QVERIFY(waitForPicture(*provider, alps));
        QVERIFY(waitForPicture(*provider, dolomites));
        // The file name must depend on more than the last path segment, as both addresses end in
        // route.jpg.
        QVERIFY(provider->diskPathFor(alps) != provider->diskPathFor(dolomites));
        QVERIFY(isMostly(provider->imagePixmap(alps), Qt::red));
        QVERIFY(isMostly(provider->imagePixmap(dolomites), Qt::blue));
    }
    // The next run reads both from disk, each its own.
    auto later = makeProvider();
    QVERIFY(isMostly(later->imagePixmap(alps), Qt::red));
    QVERIFY(isMostly(later->imagePixmap(dolomites), Qt::blue));
    QCOMPARE(m_rig->server.requestCount(), 2);
}

void RideImageProviderTest::aCacheNamedByTheLastSegmentIsDroppedOnce()
{
    // An older run kept another ride's picture under the name the address ends in.
    const QString older = m_rig->environment.writeFile(QStringLiteral("cache/vlnx-thumb/route.jpg"),
                                                       encodedPicture(QSize(300, 200), "JPEG", Qt::blue));
    serveColoured(QStringLiteral("/Images/thumb/alps/route.jpg"), Qt::red);
    const QUrl alps = lowres(QStringLiteral("alps/route.jpg"));
    {
        auto provider = makeProvider();
        QVERIFY(waitForPicture(*provider, alps));
        QVERIFY(isMostly(provider->imagePixmap(alps), Qt::red));
        QVERIFY(!QFile::exists(older));
    }
    // Only once: what this run cached stays for the next.
    auto later = makeProvider();
    QVERIFY(isMostly(later->imagePixmap(alps), Qt::red));
    // A single request over both runs shows that the second provider didn't clear the folder
    // again.
    QCOMPARE(m_rig->server.requestCount(), 1);
}

void RideImageProviderTest::aPictureCutShortOnSavingIsFetchedAgainNextRun()
{
    const QByteArray picture = encodedPicture(QSize(300, 200), "JPEG", Qt::red);
    m_rig->server.route("GET", QStringLiteral("/Images/thumb/alps.jpg"), HttpReply::file(picture, "image/jpeg"));
    const QUrl alps = lowres(QStringLiteral("alps.jpg"));
    {
        auto provider = makeProvider();
        // The disk fills up two thirds into the picture's scan, past its headers.
        QByteArray written;
        // Encodes the decoded picture once more to estimate the size of the file the provider will
        // save, which can differ from the served bytes. If that gives 6000 bytes, the limit
        // becomes 4000.
        QBuffer buffer(&written);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && QImage::fromData(picture).save(&buffer, "JPG"));
        velorin::test::FileSizeLimit diskFull(rlim_t(written.size() * 2 / 3));
        QVERIFY(diskFull.isValid());
        // A failed save must not cost the current run its picture: it is still announced and
        // served from memory.
        QVERIFY(waitForPicture(*provider, alps));
        QVERIFY(isMostly(provider->imagePixmap(alps), Qt::red));
    }
    // The next run shows the whole picture, not what the full disk kept of it.
    auto later = makeProvider();
    QPixmap fromDisk = later->imagePixmap(alps);
    // A null pixmap means the damaged file was turned down and a new fetch started. The count of 2
    // at the end requires this path.
    if (fromDisk.isNull()) {
        QVERIFY(waitForPicture(*later, alps));
        fromDisk = later->imagePixmap(alps);
    }
    const QImage shown = fromDisk.toImage();
    QCOMPARE(shown.size(), QSize(300, 200));
    // JPEG rows are stored from top to bottom, so a cut file loses its lower part while the centre
    // may still look right. The strip covers rows 180 to 199, and isMostly() samples its middle,
    // row 190 of the picture.
    QVERIFY2(isMostly(QPixmap::fromImage(shown.copy(0, 180, 300, 20)), Qt::red),
             qPrintable(shown.pixelColor(150, 195).name()));
    QCOMPARE(m_rig->server.requestCount(), 2);
}

void RideImageProviderTest::rideSlugAndWebPath_data()
{
    QTest::addColumn<int>("rideId");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QString>("path");

    QTest::newRow("part without comma") << 7 << "Italy" << "Passo dello Stelvio Part 2" << "Italy_Passo_dello_Stelvio"
                                        << "/ride/7/Italy_Passo_dello_Stelvio";
    // "Part 1," goes together with its comma, and the hyphen and spaces left around it become a
    // single underscore.
    QTest::newRow("part with comma and hyphen")
        << 8 << "France" << "Col du Galibier - Part 1, from Valloire" << "France_Col_du_Galibier_from_Valloire"
        << "/ride/8/France_Col_du_Galibier_from_Valloire";
    QTest::newRow("part in lower case") << 9 << "" << "Alpe part 12,climb" << "Alpe_climb" << "/ride/9/Alpe_climb";
    QTest::newRow("part inside a word stays") << 10 << "" << "Counterpart 3" << "Counterpart_3"
                                              << "/ride/10/Counterpart_3";
    // Accents are dropped from their base letters (Ö to O, é to e), but ß is a letter of its own
    // and stays.
    QTest::newRow("accents") << 11 << "Österreich" << "Großglockner Hochalpenstraße é"
                             << "Osterreich_Großglockner_Hochalpenstraße_e"
                             << "/ride/11/Osterreich_Großglockner_Hochalpenstraße_e";
    QTest::newRow("hyphens and white space collapse") << 12 << "" << "  Tour -- de\t- Suisse  " << "Tour_de_Suisse"
                                                      << "/ride/12/Tour_de_Suisse";
    QTest::newRow("punctuation goes") << 13 << "" << "Mont Ventoux (via Bédoin)!" << "Mont_Ventoux_via_Bedoin"
                                      << "/ride/13/Mont_Ventoux_via_Bedoin";
    QTest::newRow("underscores kept once") << 14 << "" << "_a__b_" << "a_b" << "/ride/14/a_b";
    // When nothing is left for the slug, the path ends at the ride number, without a trailing
    // slash.
    QTest::newRow("punctuation only, empty country") << 123 << "" << "?!. ,;" << "" << "/ride/123";
    QTest::newRow("empty country") << 123 << "" << "Stelvio" << "Stelvio" << "/ride/123/Stelvio";
    QTest::newRow("country and name") << 123 << "Italy" << "Stelvio" << "Italy_Stelvio" << "/ride/123/Italy_Stelvio";
    QTest::newRow("white space only") << 5 << "" << " \t " << "" << "/ride/5";
    QTest::newRow("other scripts") << 6 << "日本" << "富士山 ヒルクライム" << "日本_富士山_ヒルクライム"
                                   << "/ride/6/日本_富士山_ヒルクライム";
}

void RideImageProviderTest::rideSlugAndWebPath()
{
    QFETCH(int, rideId);
    QFETCH(QString, country);
    QFETCH(QString, name);
    QFETCH(QString, slug);
    QFETCH(QString, path);
    QCOMPARE(velorin::util::rideSlug(country, name), slug);
    QCOMPARE(velorin::util::rideWebPath(rideId, country, name), path);
}

QTEST_MAIN(RideImageProviderTest)
#include "tst_rideimageprovider.moc"
