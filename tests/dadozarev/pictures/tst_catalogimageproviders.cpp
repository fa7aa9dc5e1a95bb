#include "dadozarev/pictures/catalogimageproviders.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "tests/dadozarev/pictures/imagehostrig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <memory>

using velorin::dadozarev::FlagQmlProvider;
using velorin::dadozarev::HeroImageQmlProvider;
using velorin::dadozarev::MapPinQmlProvider;
using velorin::dadozarev::RideImageQmlProvider;
using velorin::test::HttpRequestRecord;
using velorin::test::ImageHostRig;
using velorin::util::FlagProvider;
using velorin::util::RideImageProvider;

namespace {

bool near(int value, int expected, int tolerance) { return std::abs(value - expected) <= tolerance; }

// Writes all four channels out, as a failed pin check may be about the alpha alone.
QString describe(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}

} // namespace

// The page image providers over the program's two picture sources, which the tests put on
// the fake image host and a private cache.
class CatalogImageProvidersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawsPins_data();
    void drawsPins();
    void fitsPicturesIntoTheRequestedBox_data();
    void fitsPicturesIntoTheRequestedBox();
    void heroServesEachPictureByItsAddress();
    void ridesIdIsDecodedWhole();
    void imageThreadWaitsForTheGuiThreadOnlyWithinTheBound_data();
    void imageThreadWaitsForTheGuiThreadOnlyWithinTheBound();
    void sceneShowsTheFlagOnceItHasArrived();
    void registersTheProvidersOnTheEngine();

private:
    // Made anew for each data row, so the request count starts at zero and the cache folders start
    // empty.
    std::unique_ptr<ImageHostRig> m_rig;
};

void CatalogImageProvidersTest::init()
{
    // The order matters: the rig must exist and listen before host() is read for the flag source.
    // The route source needs no host, as its keys are whole addresses.
    m_rig = std::make_unique<ImageHostRig>();
    QVERIFY(m_rig->listen());
    velorin::util::detail::resetFlagProvider(m_rig->cacheFolder(QStringLiteral("flags")), m_rig->host(), m_rig->clock);
    velorin::util::detail::resetRideImageProvider(m_rig->cacheFolder(QStringLiteral("thumbs")), m_rig->clock);
}

void CatalogImageProvidersTest::cleanup()
{
    // The program's sources must not outlive the clock they were handed.
    velorin::util::detail::resetFlagProvider({}, {}, velorin::util::time::systemClock());
    // Both sources are switched over before the rig is destroyed, because its clock and server go
    // with it.
    velorin::util::detail::resetRideImageProvider({}, velorin::util::time::systemClock());
    m_rig.reset();
}

void CatalogImageProvidersTest::drawsPins_data()
{
    // An id is a colour in hexadecimal digits, optionally followed by a slash and a second part.
    // Only the second part sel selects the pin; any other leaves it plain.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<bool>("selected");

    QTest::newRow("default size") << "2fb344" << QSize() << QSize(44, 68) << false;
    QTest::newRow("selected") << "2fb344/sel" << QSize() << QSize(44, 68) << true;
    QTest::newRow("another second part") << "2fb344/x" << QSize() << QSize(44, 68) << false;
    QTest::newRow("requested size") << "2fb344" << QSize(62, 96) << QSize(62, 96) << false;
    QTest::newRow("requested size, selected") << "2fb344/sel" << QSize(62, 96) << QSize(62, 96) << true;
    // One missing side is enough to drop the whole request: 62 x 0 gives the default 44 x 68, not
    // a width of 62 with a height worked out from it.
    QTest::newRow("no height falls back") << "2fb344" << QSize(62, 0) << QSize(44, 68) << false;
}

void CatalogImageProvidersTest::drawsPins()
{
    QFETCH(QString, id);
    QFETCH(QSize, requested);
    QFETCH(QSize, drawn);
    QFETCH(bool, selected);
    MapPinQmlProvider provider;
    QSize reported;
    const QImage pin = provider.requestImage(id, &reported, requested);
    QCOMPARE(reported, drawn);
    QCOMPARE(pin.size(), drawn);

    // The geometry is worked out again here from the drawn size, so one set of checks serves both
    // sizes. At 44 x 68 the stroke is 3.08 wide, the head's radius 19.96 and the tip lies at y =
    // 65.96.
    const double w = drawn.width();
    // The floor of 1.5 counts only for pins narrower than about 21.4 pixels; both sizes tested
    // here lie above it.
    const double stroke = std::max(0.07 * w, 1.5);
    // Half the stroke and half a pixel are taken off, so the plain outline ends 0.5 pixels inside
    // the image's edge.
    const double r = 0.5 * w - 0.5 * stroke - 0.5;
    const int cx = int(0.5 * w);
    const int cy = int(0.5 * stroke + r + 0.5);
    const double tipY = drawn.height() - 0.5 * stroke - 0.5;
    const auto colourAt = [&pin](int x, int y) { return pin.pixelColor(x, y); };

    // Transparent around the pin.
    QCOMPARE(colourAt(0, 0).alpha(), 0);
    QCOMPARE(colourAt(drawn.width() - 1, drawn.height() - 1).alpha(), 0);
    QCOMPARE(colourAt(0, drawn.height() - 1).alpha(), 0);
    // Filled head and tail.
    QCOMPARE(colourAt(cx, cy + int(0.6 * r)), QColor(0x2f, 0xb3, 0x44));
    // This point lies 70 % of the way from the head's centre to the tip, well below the head: near
    // y = 52 for the default size.
    QCOMPARE(colourAt(cx, int(cy + 0.7 * (tipY - cy))), QColor(0x2f, 0xb3, 0x44));
    // The white dot in the head.
    const QColor dot = colourAt(cx, cy);
    // Only near-white is asked for, but it must be fully opaque, so the pin's colour cannot shine
    // through the dot.
    QVERIFY2(dot.red() > 225 && dot.green() > 225 && dot.blue() > 225 && dot.alpha() == 255, qPrintable(describe(dot)));
    // Straight below the dot the pin's own colour must be back. For a radius of 19.96 this is 7 +
    // 2 = 9 pixels under the centre, which bounds the dot's size.
    QCOMPARE(colourAt(cx, cy + int(0.36 * r) + 2), QColor(0x2f, 0xb3, 0x44));

    // The outline on the head's left edge: its outer half, just inside the image edge, in
    // the outline's own colour; the selected outline is 1.4 times as wide, so it also
    // covers the first column whole.
    const QColor outline = colourAt(1, cy);
    // At width 44 the plain outline starts at x = 22 - 19.96 - 1.54 = 0.5 and covers half of
    // column 0. The selected one is 4.31 wide and starts just left of 0, so it fills the column.
    const QColor edge = colourAt(0, cy);
    if (selected) {
        QVERIFY2(outline.red() == 255 && outline.green() == 255 && outline.blue() == 255 && near(outline.alpha(), 235, 2),
                 qPrintable(describe(outline)));
        QVERIFY2(near(edge.alpha(), 235, 2), qPrintable(describe(edge)));
    } else {
        QVERIFY2(near(outline.red(), 53, 2) && near(outline.green(), 56, 2) && near(outline.blue(), 57, 2)
                     && near(outline.alpha(), 176, 2),
                 qPrintable(describe(outline)));
        // Half of the outline's alpha of 176 is 88; the wide tolerance leaves room for how the
        // rasteriser weighs a partly covered pixel.
        QVERIFY2(near(edge.alpha(), 88, 20), qPrintable(describe(edge)));
    }
}

void CatalogImageProvidersTest::fitsPicturesIntoTheRequestedBox_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("returned");
    // The smaller of the two ratios decides: 32/64 = 0.5 against 32/48 = 0.67, so 64 x 48 becomes
    // 32 x 24.
    QTest::newRow("smaller box") << QSize(32, 32) << QSize(32, 24);
    // Here the height decides with 24/48 = 0.5, although the width would leave room for more.
    QTest::newRow("wider box") << QSize(200, 24) << QSize(32, 24);
    QTest::newRow("own size") << QSize(64, 48) << QSize(64, 48);
    QTest::newRow("no size") << QSize() << QSize(64, 48);
    // A box with a zero side counts as no box, so the picture keeps its own size.
    QTest::newRow("no width") << QSize(0, 30) << QSize(64, 48);
}

void CatalogImageProvidersTest::fitsPicturesIntoTheRequestedBox()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, returned);
    // With the file in the cache folder the first ask is answered at once, with no signal to wait
    // for. The request count of 0 at the end confirms that it came from there.
    m_rig->environment.writeFile(QStringLiteral("cache/flags/Italy.png"), m_rig->flag);
    FlagQmlProvider provider;
    QSize reported;
    const QPixmap flag = provider.requestPixmap(QStringLiteral("Italy"), &reported, requested);
    QCOMPARE(flag.size(), returned);
    // The reported size is the picture's own, even when the returned pixmap has been scaled down.
    QCOMPARE(reported, QSize(64, 48));
    QCOMPARE(flag.toImage().pixelColor(flag.width() / 2, flag.height() / 2), QColor(Qt::red));
    QCOMPARE(m_rig->server.requestCount(), 0);
}

void CatalogImageProvidersTest::heroServesEachPictureByItsAddress()
{
    HeroImageQmlProvider provider;
    // Starts at a size the provider would not report, to show that an ask without a picture sets
    // it to 0 x 0 and does not leave it alone.
    QSize reported(5, 5);
    QVERIFY(provider.requestPixmap(QStringLiteral("1"), &reported, QSize()).isNull());
    QCOMPARE(reported, QSize(0, 0));

    // The details pane shows one route, then the start page another, through the one provider.
    QPixmap pane(10, 10);
    pane.fill(Qt::red);
    QPixmap startPage(20, 10);
    startPage.fill(Qt::blue);
    // Both pictures are painted before they are handed over: painting a QPixmap changes its
    // cacheKey, and the addresses asked for below are made from these keys.
    provider.setPixmap(pane);
    provider.setPixmap(startPage);
    // The pane's page, loading its address again, gets the pane's picture.
    const QPixmap forPane = provider.requestPixmap(QString::number(pane.cacheKey()), &reported, QSize());
    QCOMPARE(forPane.toImage().pixelColor(3, 3), QColor(Qt::red));
    QCOMPARE(reported, QSize(10, 10));
    // Both keys must still work after both pictures were set; a provider that kept only the last
    // one would show blue in the pane.
    const QPixmap forStartPage = provider.requestPixmap(QString::number(startPage.cacheKey()), &reported, QSize());
    QCOMPARE(forStartPage.toImage().pixelColor(3, 3), QColor(Qt::blue));
    QCOMPARE(reported, QSize(20, 10));
    // An address of none of them: the last picture set.
    QCOMPARE(provider.requestPixmap(QString(), &reported, QSize(10, 10)).size(), QSize(10, 5));
    // The fallback is scaled like any other answer: 20 x 10 in a box of 10 x 10 gives 10 x 5,
    // while the reported size stays 20 x 10.
    QCOMPARE(reported, QSize(20, 10));
}

void CatalogImageProvidersTest::ridesIdIsDecodedWhole()
{
    // The address has escapes of its own and a query. In the id %20 becomes %2520 and the question
    // mark %3F, so decoding once gives back the very same address.
    const QUrl picture = m_rig->server.url(QStringLiteral("/Images/lowres/col%20du%20galibier.jpg?sv=1&sig=a%2Bb"));
    // As the pages form it: the whole address percent-encoded (encodeURIComponent).
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(picture.toString(QUrl::FullyEncoded)));
    RideImageQmlProvider provider;
    // Watches the same program-wide source that init() has just reset and that the provider asks.
    // The spy must stand before the first ask, or the signal could be missed.
    QSignalSpy loaded(RideImageProvider::instance(), &RideImageProvider::imageLoaded);
    QSize reported;

    QVERIFY(provider.requestPixmap(id, &reported, QSize()).isNull());
    QVERIFY(loaded.wait(5000));
    // The signal carries the address that was asked for, with lowres in it, and not the thumbnail
    // address that was fetched; pages can therefore compare it with their own.
    QCOMPARE(loaded.first().first().toUrl(), picture);
    const HttpRequestRecord request = m_rig->server.requests().value(0);
    QCOMPARE(request.path, QStringLiteral("/Images/thumb/col du galibier.jpg"));
    QCOMPARE(request.query.queryItemValue(QStringLiteral("sv")), QStringLiteral("1"));
    // The query has to reach the host unharmed: the escaped plus in sig must still read as a plus
    // there, not as a space.
    QCOMPARE(request.query.queryItemValue(QStringLiteral("sig"), QUrl::FullyDecoded), QStringLiteral("a+b"));
    QCOMPARE(provider.requestPixmap(id, &reported, QSize()).size(), QSize(300, 200));
    QCOMPARE(reported, QSize(300, 200));
    // Still one request: the second ask was answered from what the first had fetched.
    QCOMPARE(m_rig->server.requestCount(), 1);
}

void CatalogImageProvidersTest::imageThreadWaitsForTheGuiThreadOnlyWithinTheBound_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("guiThreadBusy");
    QTest::addColumn<bool>("onDisk");
    // With the GUI thread free the picture must be on disk, as the test expects it from the first
    // ask. With the GUI thread busy both cases count, since the late call ends differently in
    // each.
    QTest::newRow("flag, gui thread answers") << true << false << true;
    QTest::newRow("flag, gui thread busy, downloaded") << true << true << false;
    QTest::newRow("flag, gui thread busy, on disk") << true << true << true;
    QTest::newRow("route picture, gui thread answers") << false << false << true;
    QTest::newRow("route picture, gui thread busy, downloaded") << false << true << false;
    QTest::newRow("route picture, gui thread busy, on disk") << false << true << true;
}

void CatalogImageProvidersTest::imageThreadWaitsForTheGuiThreadOnlyWithinTheBound()
{
    QFETCH(bool, flag);
    QFETCH(bool, guiThreadBusy);
    QFETCH(bool, onDisk);
    // Long enough to measure and short enough to keep the test quick; it is handed to the provider
    // in place of its default.
    const std::chrono::milliseconds bound(300);
    const QString country = QStringLiteral("Italy");
    const QUrl picture = m_rig->server.url(QStringLiteral("/Images/lowres/alps.jpg"));
    if (onDisk && flag)
        m_rig->environment.writeFile(QStringLiteral("cache/flags/Italy.png"), m_rig->flag);
    if (onDisk && !flag) {
        // The source itself names the file for this address, so the test need not know how route
        // pictures are named on disk.
        QFile stored(RideImageProvider::instance()->diskPathFor(picture));
        QVERIFY(stored.open(QIODevice::WriteOnly) && stored.write(m_rig->thumbnail) == m_rig->thumbnail.size());
    }
    std::unique_ptr<QQuickImageProvider> provider;
    std::unique_ptr<QSignalSpy> loaded;
    QString id;
    if (flag) {
        // Either provider is held by the common base class, so the thread below runs the same code
        // for flags and route pictures. The spy is set up before the thread starts, so no signal
        // can slip by.
        provider = std::make_unique<FlagQmlProvider>(bound);
        loaded = std::make_unique<QSignalSpy>(FlagProvider::instance(), &FlagProvider::flagLoaded);
        id = country;
    } else {
        provider = std::make_unique<RideImageQmlProvider>(bound);
        loaded = std::make_unique<QSignalSpy>(RideImageProvider::instance(), &RideImageProvider::imageLoaded);
        id = QString::fromLatin1(QUrl::toPercentEncoding(picture.toString(QUrl::FullyEncoded)));
    }
    const QSize size = flag ? QSize(64, 48) : QSize(300, 200);
    QPixmap shown;
    qint64 waitedMs = -1;
    // Declared last and so destroyed first: the function it runs works on the locals above by
    // reference. Its results are read only after the thread has finished.
    std::unique_ptr<QThread> imageThread(QThread::create([&] {
        QElapsedTimer waited;
        waited.start();
        shown = provider->requestPixmap(id, nullptr, QSize());
        waitedMs = waited.elapsed();
    }));
    imageThread->start();

    if (!guiThreadBusy) {
        // This wait keeps running the event loop, so the GUI thread can serve the call that the
        // image thread is waiting for.
        QTRY_VERIFY_WITH_TIMEOUT(imageThread->isFinished(), 5000);
        QCOMPARE(shown.size(), size);
        QCOMPARE(m_rig->server.requestCount(), 0);
        return;
    }
    // The GUI thread is blocked here and runs no events until the image thread is done.
    QVERIFY(imageThread->wait(5000));
    QVERIFY(shown.isNull());
    // At least 300 ms shows that the image thread did wait for an answer, and less than 1500 ms
    // that it gave up near the bound and not at some longer timeout.
    QVERIFY2(waitedMs >= bound.count() && waitedMs < 1500, qPrintable(QString::number(waitedMs)));
    // Back on the GUI thread the late call still runs, its answer unclaimed. Whether it
    // found the picture at hand or had to download it, the pages hear that it is there,
    // and get it when they ask again.
    QVERIFY(loaded->wait(5000));
    QCOMPARE(loaded->size(), 1);
    if (flag)
        QCOMPARE(loaded->first().first().toString(), country);
    else
        QCOMPARE(loaded->first().first().toUrl(), picture);
    // A picture found on disk costs no request even when its answer came too late; otherwise the
    // one download belongs to the late call.
    QCOMPARE(m_rig->server.requestCount(), onDisk ? 0 : 1);
    // Asked from the GUI thread this time, so the answer comes directly, without a wait between
    // threads.
    QCOMPARE(provider->requestPixmap(id, nullptr, QSize()).size(), size);
}

void CatalogImageProvidersTest::sceneShowsTheFlagOnceItHasArrived()
{
    // The scene empties the source before setting it again, because giving an Image the address it
    // already has changes nothing. Its cache is off, so that the second load asks the provider
    // again.
    const QString document = m_rig->environment.writeFile(QStringLiteral("FlagScene.qml"), R"(
import QtQuick
Rectangle {
    width: 80; height: 60; color: "black"
    Image {
        id: flag
        objectName: "flag"
        asynchronous: true
        cache: false
        source: "image://flags/Italy"
    }
    Connections {
        target: flagSource
        function onFlagLoaded(country) {
            flag.source = ""
            flag.source = "image://flags/" + country
        }
    }
}
)");
    QQuickView view;
    // Providers and context property come before setSource(), since the scene asks for the flag
    // and connects to flagSource while it loads.
    velorin::dadozarev::registerImageProviders(view.engine());
    view.rootContext()->setContextProperty(QStringLiteral("flagSource"), FlagProvider::instance());
    view.setSource(QUrl::fromLocalFile(document));
    QCOMPARE(view.status(), QQuickView::Ready);
    view.show();
    auto* flag = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("flag"));
    QVERIFY(flag);

    QTRY_COMPARE_WITH_TIMEOUT(flag->property("status").toInt(), 1 /* Image.Ready */, 5000);
    QCOMPARE(flag->property("sourceSize").toSize(), QSize(64, 48));
    // The reload after the signal is a second ask but not a second request: by then the source has
    // the flag.
    QCOMPARE(m_rig->server.requestCount(), 1);
    // Ready means that the picture is loaded, not that a frame with it has been drawn, so the grab
    // is repeated until it shows.
    QTRY_COMPARE_WITH_TIMEOUT(view.grabWindow().pixelColor(20, 20), QColor(Qt::red), 5000);
    // The Image lies at the origin in its own size of 64 x 48, so this point is outside it and
    // shows the rectangle behind.
    QCOMPARE(view.grabWindow().pixelColor(70, 55), QColor(Qt::black));
}

void CatalogImageProvidersTest::registersTheProvidersOnTheEngine()
{
    QQmlEngine engine;
    // Without an engine both functions do nothing, and the hero one returns null in place of a
    // provider.
    velorin::dadozarev::registerImageProviders(nullptr);
    QCOMPARE(velorin::dadozarev::registerHeroImageProvider(nullptr), nullptr);

    velorin::dadozarev::registerImageProviders(&engine);
    QVERIFY(dynamic_cast<RideImageQmlProvider*>(engine.imageProvider(QStringLiteral("rides"))));
    QVERIFY(dynamic_cast<FlagQmlProvider*>(engine.imageProvider(QStringLiteral("flags"))));
    QVERIFY(dynamic_cast<MapPinQmlProvider*>(engine.imageProvider(QStringLiteral("mappin"))));
    // The hero provider is registered by a call of its own, because its caller needs the pointer
    // to set pictures on it.
    QVERIFY(!engine.imageProvider(QStringLiteral("hero")));
    HeroImageQmlProvider* hero = velorin::dadozarev::registerHeroImageProvider(&engine);
    QVERIFY(hero);
    // The engine owns the provider and the returned pointer only borrows it, so it must not be
    // deleted or used once the engine is gone.
    QCOMPARE(engine.imageProvider(QStringLiteral("hero")), hero);
}

QTEST_MAIN(CatalogImageProvidersTest)
#include "tst_catalogimageproviders.moc"
