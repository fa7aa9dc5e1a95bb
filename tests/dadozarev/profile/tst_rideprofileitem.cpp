/*
 * Checks RideProfileItem, a Qt Quick item that draws a route's height profile, mainly by comparing
 * its pixels with a picture that ProfilePainter draws into a plain image. Tests of the visible
 * result put the item in a Scene, set a generated route and options, grab the window and compare
 * it with the reference laid over the scene colour. Others call paint(), imageKey(),
 * paintedTexts() or tooltipForX() on an item without a window. The items share one static picture
 * cache with a limit in bytes, and the application palette and the stored units also shape the
 * pictures. So init() resets cache and palette, while tests that compare ruler labels choose their
 * units first through UnitHome.
 */
#include "dadozarev/profile/rideprofileitem.h"

#include "dadozarev/profile/profilepainter.h"
#include "tests/support/generatedroute.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/unithome.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using velorin::dadozarev::ProfilePainter;
using velorin::dadozarev::RideProfileItem;
using velorin::test::PaintRecorder;
using velorin::test::UnitHome;
using velorin::test::routeWithProfile;

namespace {

// Put into the application palette by setPalette(), so the background a pixel check expects is
// known whatever the platform's theme is.
const QColor base(255, 255, 255);
const QColor text(0, 0, 0);
// The window's own colour, which the painter never makes: wherever the item leaves its
// picture transparent, the grab shows this.
const QColor sceneColour(12, 34, 56);
// Must stay below sceneColour: globals in one source file are initialised in the order they are
// declared.
const QRgb sceneRgb = sceneColour.rgba();

// A picture as the window shows it over its own colour.
QImage overTheScene(const QImage& picture, QSize windowSize)
{
    // The same format as Scene::grab() converts to, because two QImages of different formats do
    // not compare equal.
    QImage shown(windowSize, QImage::Format_ARGB32_Premultiplied);
    shown.fill(sceneColour);
    QPainter painter(&shown);
    // A null picture draws nothing, so passing QImage() yields the empty window that an item
    // without a route must show.
    painter.drawImage(0, 0, picture);
    return shown;
}

// Four kilometres: +2 %, flat, +6 %, -12 %; 40 m to 160 m.
std::vector<ProfileEntry> fourStretches()
{
    // Each entry holds a start distance, the slope from there on and the altitude there, so the
    // altitudes must agree with the slopes: 6 % over 1000 m lifts 100 m to 160 m, then -12 % drops
    // it to 40 m. The last entry only closes the route at 4000 m.
    return {ProfileEntry(0.0, 2.0, 80.0), ProfileEntry(1000.0, 0.0, 100.0), ProfileEntry(2000.0, 6.0, 100.0),
            ProfileEntry(3000.0, -12.0, 160.0), ProfileEntry(4000.0, 0.0, 40.0)};
}

void setPalette(const QColor& baseColour)
{
    // Starts from the current palette so that the other colour roles keep their values.
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Base, baseColour);
    palette.setColor(QPalette::Text, text);
    QGuiApplication::setPalette(palette);
}

// An item in a window of its own, as a page shows it; grabbing renders the scene now.
struct Scene {
    // The content item becomes the new item's parent and deletes it together with the window, so
    // the raw pointer must not be used after the Scene is gone. References are built at 400 x 200
    // pixels, which holds for a device pixel ratio of 1.
    explicit Scene(QSizeF size)
    {
        window.resize(400, 200);
        window.setColor(sceneColour);
        item = new RideProfileItem(window.contentItem());
        item->setSize(size);
    }
    QImage grab() { return window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

    QQuickWindow window;
    RideProfileItem* item;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is no test
// itself: it supplies the rows with which the slot of the same name is run, once per row.
class RideProfileItemTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaults();
    void drawsTheProfileAtItsSize_data();
    void drawsTheProfileAtItsSize();
    void invalidRouteLeavesItTransparent();
    void aRecycledItemShowsItsNextRoute();
    void localRoutesOfOneFileNameAreToldApart();
    void roundedWidths_data();
    void roundedWidths();
    void highlightForcesTheMarkers_data();
    void highlightForcesTheMarkers();
    void paintedTextsAreThePicturesLabels_data();
    void paintedTextsAreThePicturesLabels();
    void imageKey();
    void equalSettingsShareOneEntry();
    void themeColourRepaintsFromTheCache();
    void labelsFollowAChangeOfUnits();
    void pictureLargerThanTheCacheIsNotKept();
    void windowsOnTwoRenderThreadsShareTheCache();
    void settersNotifyOnlyOnChange();
    void tooltips_data();
    void tooltips();
    void routesWithoutLengthOrClimb_data();
    void routesWithoutLengthOrClimb();
};

void RideProfileItemTest::initTestCase()
{
    // 96 x 1024 x 1024 bytes. The number is written out, so changing the limit in the item makes
    // this check fail.
    QCOMPARE(RideProfileItem::imageCache().maxCost(), qsizetype(100663296));
}

// Runs before each test function and again for each data row, so the checks on the number of
// cached pictures count from zero. It leaves the cache's limit alone: a test that lowers it has to
// put it back.
void RideProfileItemTest::init()
{
    setPalette(base);
    RideProfileItem::imageCache().clear();
}

void RideProfileItemTest::defaults()
{
    RideProfileItem item;
    QVERIFY(!item.rlv().isValid());
    QCOMPARE(item.showMarkers(), false);
    QCOMPARE(item.highlightStartDistance(), -1.0);
    QCOMPARE(item.highlightEndDistance(), -1.0);
    QVERIFY(!item.highlightColor().isValid());
    QVERIFY(!item.themeColor().isValid());
    QCOMPARE(item.transparentBackground(), false);
    QVERIFY(item.antialiasing());
    // The item's painter is its QObject child, which lets the test see that
    // setTransparentBackground() passes the inverted flag on at once, without waiting for a paint.
    auto* painter = item.findChild<ProfilePainter*>();
    QVERIFY(painter);
    QCOMPARE(painter->drawBackground(), true);
    item.setTransparentBackground(true);
    QCOMPARE(painter->drawBackground(), false);
}

void RideProfileItemTest::drawsTheProfileAtItsSize_data()
{
    QTest::addColumn<bool>("markers");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("card") << false << false;
    QTest::newRow("card, transparent") << false << true;
    QTest::newRow("markers") << true << false;
    QTest::newRow("markers, transparent") << true << true;
}

void RideProfileItemTest::drawsTheProfileAtItsSize()
{
    QFETCH(bool, markers);
    QFETCH(bool, transparent);
    // false selects kilometres and metres. It has to stand before the grab and the reference,
    // since both write their ruler labels in the stored units.
    const UnitHome home(false);
    Scene scene(QSizeF(300, 120));
    scene.item->setRlv(routeWithProfile(fourStretches()));
    scene.item->setShowMarkers(markers);
    scene.item->setTransparentBackground(transparent);
    const QImage shown = scene.grab();

    // The same picture the painter makes in an image of the item's size.
    QImage expected(300, 120, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds undefined pixels, so without this fill the parts the painter
    // leaves alone would differ at random.
    expected.fill(Qt::transparent);
    {
        ProfilePainter painter;
        painter.setDrawBackground(!transparent);
        QPainter onImage(&expected);
        if (markers)
            painter.paintFullProfile(&onImage, Profile(1, fourStretches()), QRectF(0, 0, 300, 120));
        else
            painter.paintProfileOnly(&onImage, Profile(1, fourStretches()), QRectF(0, 0, 300, 120));
    }
    // Covers the whole window. The single pixels below do not rely on the reference, so they also
    // catch an error that item and reference would share.
    QCOMPARE(shown, overTheScene(expected, QSize(400, 200)));
    // Nothing outside the item.
    QCOMPARE(shown.pixel(350, 60), sceneRgb);
    QCOMPARE(shown.pixel(100, 150), sceneRgb);
    // Stretch colours where the painter puts them; above the silhouette the background or nothing.
    QCOMPARE(shown.pixel(100, 118), ProfilePainter::slopeColor(0.0).rgba());
    // 300 pixels stand for 4000 m, so x = 260 is at about 3467 m, in the -12 % stretch, and x =
    // 100 above at about 1333 m, in the flat one. Row 118 lies just above the item's bottom edge,
    // inside the silhouette.
    QCOMPARE(shown.pixel(260, 118), ProfilePainter::slopeColor(-12.0).rgba());
    if (transparent)
        QCOMPARE(shown.pixel(120, 40), sceneRgb);
    else
        QCOMPARE(shown.pixelColor(120, 40), base);
}

void RideProfileItemTest::invalidRouteLeavesItTransparent()
{
    Scene scene(QSizeF(300, 120));
    // Asking for markers must not bring out rulers or a background while there is no valid route.
    // The key is then empty and nothing is cached under it.
    scene.item->setShowMarkers(true);
    QCOMPARE(scene.grab(), overTheScene(QImage(), QSize(400, 200)));
    QCOMPARE(scene.item->imageKey(), QString());
    QCOMPARE(RideProfileItem::imageCache().size(), 0);
}

// As a card of the list is re-used: each route it is handed is shown, a route seen before
// comes back from the cache, and no route leaves nothing of the last one.
void RideProfileItemTest::aRecycledItemShowsItsNextRoute()
{
    // 8 % over 2000 m is a rise of 160 m, from 100 m to 260 m.
    const std::vector<ProfileEntry> climb{ProfileEntry(0.0, 8.0, 100.0), ProfileEntry(2000.0, 0.0, 260.0)};
    const auto picture = [](const std::vector<ProfileEntry>& entries) {
        QImage image(300, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        ProfilePainter painter;
        QPainter onImage(&image);
        painter.paintProfileOnly(&onImage, Profile(1, entries), QRectF(0, 0, 300, 120));
        return overTheScene(image, QSize(400, 200));
    };
    Scene scene(QSizeF(300, 120));
    scene.item->setRlv(routeWithProfile(fourStretches(), 1));
    QCOMPARE(scene.grab(), picture(fourStretches()));
    scene.item->setRlv(routeWithProfile(climb, 2));
    QCOMPARE(scene.grab(), picture(climb));
    scene.item->setRlv(routeWithProfile(fourStretches(), 1));
    QCOMPARE(scene.grab(), picture(fourStretches()));
    // Three grabs but two entries: the third route is a new object with the id, name and profile
    // of the first, so it has to lead to the same key.
    QCOMPARE(RideProfileItem::imageCache().size(), 2);
    // A default-built route is invalid, which is how a card is emptied.
    scene.item->setRlv(RealLifeVideo());
    QCOMPARE(scene.grab(), overTheScene(QImage(), QSize(400, 200)));
}

// Local routes have no id, and the readers keep only the file's name: two folders may each
// hold a "route.rlv" of its own.
void RideProfileItemTest::localRoutesOfOneFileNameAreToldApart()
{
    const std::vector<ProfileEntry> climb{ProfileEntry(0.0, 8.0, 100.0), ProfileEntry(2000.0, 0.0, 260.0)};
    // Both routes have id 0 and the same name and differ only in their profiles, so id and name
    // alone would give them one key and the second item would show the first one's picture.
    const RealLifeVideo first = routeWithProfile(fourStretches(), 0, QStringLiteral("route.rlv"));
    const RealLifeVideo second = routeWithProfile(climb, 0, QStringLiteral("route.rlv"));
    const auto picture = [](const std::vector<ProfileEntry>& entries) {
        QImage image(300, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        ProfilePainter painter;
        QPainter onImage(&image);
        painter.paintProfileOnly(&onImage, Profile(1, entries), QRectF(0, 0, 300, 120));
        return overTheScene(image, QSize(400, 200));
    };

    Scene one(QSizeF(300, 120));
    Scene other(QSizeF(300, 120));
    one.item->setRlv(first);
    other.item->setRlv(second);
    QCOMPARE(one.grab(), picture(fourStretches()));
    QCOMPARE(other.grab(), picture(climb));
    QCOMPARE(RideProfileItem::imageCache().size(), 2);

    // An item showing the first takes the second when it is handed it.
    QSignalSpy rlvChanged(one.item, &RideProfileItem::rlvChanged);
    one.item->setRlv(second);
    QCOMPARE(rlvChanged.count(), 1);
    QCOMPARE(one.grab(), picture(climb));
    // At the right edge the two profiles give different texts, 40 m after 4 km against 260 m after
    // 2 km, so equal tooltips show that the item's profile was replaced along with its picture.
    QCOMPARE(one.item->tooltipForX(300.0), other.item->tooltipForX(300.0));
    // The same local route again, as a recycled card gets it, changes nothing.
    one.item->setRlv(routeWithProfile(climb, 0, QStringLiteral("route.rlv")));
    // The route is a freshly built object, so it has to be recognised by its content rather than
    // by its identity.
    QCOMPARE(rlvChanged.count(), 1);
    QCOMPARE(one.item->imageKey(), other.item->imageKey());
}

void RideProfileItemTest::roundedWidths_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("drawn");
    QTest::newRow("0.4 rounds to nothing") << 0.4 << 0;
    QTest::newRow("0.5 rounds to one pixel") << 0.5 << 1;
    QTest::newRow("2.5 rounds up") << 2.5 << 3;
}

// Paints straight into an image four pixels wide, wider than any row draws, so a picture one
// column too wide would show. With width 2.5, columns 0 to 2 of the bottom row must be opaque and
// column 3 must stay transparent.
void RideProfileItemTest::roundedWidths()
{
    QFETCH(double, width);
    QFETCH(int, drawn);
    RideProfileItem item;
    item.setSize(QSizeF(width, 50));
    item.setRlv(routeWithProfile(fourStretches()));
    QImage image(4, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    for (int x = 0; x < 4; ++x)
        QCOMPARE(qAlpha(image.pixel(x, 49)) == 255, x < drawn);
    // A picture of zero width must not take up an entry.
    QCOMPARE(RideProfileItem::imageCache().size(), drawn > 0 ? 1 : 0);
    // 7 and profile.vlrt are the id and file name routeWithProfile() gives when none are passed.
    // The key holds the rounded width, so widths that round alike share a picture.
    if (drawn > 0)
        QVERIFY(item.imageKey().startsWith(QStringLiteral("7|profile.vlrt|%1x50|").arg(drawn)));
}

// The rows set out when a highlight counts: the start must not be negative, the end must lie
// beyond the start and the colour must be valid. If one of these fails, the bare silhouette is
// expected.
void RideProfileItemTest::highlightForcesTheMarkers_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("first 500 m") << 0.0 << 500.0 << QColor(Qt::red) << true;
    QTest::newRow("default start never highlights") << -1.0 << 500.0 << QColor(Qt::red) << false;
    QTest::newRow("start 0 and end 0") << 0.0 << 0.0 << QColor(Qt::red) << false;
    QTest::newRow("end before start") << 2000.0 << 1000.0 << QColor(Qt::red) << false;
    QTest::newRow("no colour") << 0.0 << 500.0 << QColor() << false;
}

void RideProfileItemTest::highlightForcesTheMarkers()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QColor, colour);
    QFETCH(bool, highlighted);
    const UnitHome home(false);
    Scene scene(QSizeF(400, 200));
    scene.item->setRlv(routeWithProfile(fourStretches()));
    scene.item->setHighlightStartDistance(start);
    scene.item->setHighlightEndDistance(end);
    scene.item->setHighlightColor(colour);
    // The highlight brings in the markers for painting only; the property keeps the value its user
    // gave it.
    QCOMPARE(scene.item->showMarkers(), false);
    const QImage shown = scene.grab();

    QImage expected(400, 200, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        ProfilePainter painter;
        QPainter onImage(&expected);
        if (highlighted)
            painter.paintFullProfileWithHighlight(&onImage, Profile(1, fourStretches()), start, end,
                                                  QRectF(0, 0, 400, 200), QBrush(colour));
        else
            painter.paintProfileOnly(&onImage, Profile(1, fourStretches()), QRectF(0, 0, 400, 200));
    }
    QCOMPARE(shown, overTheScene(expected, QSize(400, 200)));
}

// The test sets the start to 0 and a valid colour in each row, so the end alone decides about the
// highlight: 500 gives one, -1 gives none.
void RideProfileItemTest::paintedTextsAreThePicturesLabels_data()
{
    QTest::addColumn<bool>("markers");
    QTest::addColumn<double>("highlightEnd");
    QTest::addColumn<bool>("listed");
    QTest::newRow("markers") << true << -1.0 << true;
    QTest::newRow("a course highlighted") << false << 500.0 << true;
    QTest::newRow("a card's bare silhouette") << false << -1.0 << false;
}

// The fit check reads the labels where the picture has them: each one's letters inside the item.
void RideProfileItemTest::paintedTextsAreThePicturesLabels()
{
    QFETCH(bool, markers);
    QFETCH(double, highlightEnd);
    QFETCH(bool, listed);
    const UnitHome home(false);
    RideProfileItem item;
    item.setSize(QSizeF(300, 120));
    item.setRlv(routeWithProfile(fourStretches()));
    item.setShowMarkers(markers);
    item.setHighlightStartDistance(0.0);
    item.setHighlightEndDistance(highlightEnd);
    item.setHighlightColor(Qt::red);
    // Read without painting the item first, so the list may not depend on an earlier paint() call.
    const QVariantList texts = item.paintedTexts();
    if (!listed) {
        QVERIFY(texts.isEmpty());
        return;
    }
    PaintRecorder recorder(QSize(300, 120));
    QPainter painter(&recorder);
    // Drawn without a highlight even for the highlighted row, so a highlight may neither add
    // labels nor move them.
    ProfilePainter().paintFullProfile(&painter, Profile(1, fourStretches()), QRectF(0, 0, 300, 120));
    // A label may be drawn with a leading blank that the list trims away, which moves its box
    // right by up to this width. The font has to be read before end(), while the painter is still
    // active.
    const double blank = QFontMetricsF(painter.font(), &recorder).horizontalAdvance(QLatin1Char(' '));
    painter.end();
    QCOMPARE(texts.size(), qsizetype(recorder.texts().size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QVariantMap text = texts[i].toMap();
        // Paired by index, so paintedTexts() must list the labels in the order the painter draws
        // them.
        const PaintRecorder::Text& drawn = recorder.texts()[std::size_t(i)];
        QCOMPARE(text.value("text").toString(), drawn.text.trimmed());
        const QRectF box(text.value("x").toReal(), text.value("y").toReal(), text.value("width").toReal(),
                         text.value("height").toReal());
        QVERIFY2(box.x() >= drawn.position.x() - 0.5 && box.x() <= drawn.position.x() + blank + 0.5,
                 qPrintable(QStringLiteral("%1 at %2, drawn at %3").arg(text.value("text").toString()).arg(box.x()).arg(drawn.position.x())));
        QVERIFY(box.top() <= drawn.position.y() && box.bottom() >= drawn.position.y());
        QVERIFY(QRectF(0, 0, 300, 120).contains(box));
    }
}

void RideProfileItemTest::imageKey()
{
    RideProfileItem item;
    item.setSize(QSizeF(299.6, 80.2));
    item.setRlv(routeWithProfile(fourStretches(), 12, QStringLiteral("N")));
    const UnitHome home(false);
    // The palette's cache key differs from run to run, so it is read here instead of being written
    // out. As part of the image key it keeps pictures in old colours from being used after a
    // palette change.
    const QString palette = QString::number(QGuiApplication::palette().cacheKey()) + QStringLiteral("|0");
    // The size is rounded, 299.6 x 80.2 to 300 x 80, unset distances stand as -1.0 and an unset
    // colour as 0.
    QCOMPARE(item.imageKey(), QStringLiteral("12|N|300x80|0|-1.0|-1.0|0|") + palette);

    item.setShowMarkers(true);
    item.setTransparentBackground(true);
    item.setHighlightStartDistance(120.04);
    item.setHighlightEndDistance(1500.0);
    item.setHighlightColor(QColor(1, 2, 3, 4));
    // Distances are kept to one decimal, so 120.04 becomes 120.0 and starts closer than that may
    // share a picture. The colour is its ARGB value in decimal with alpha included: 1, 2, 3, 4
    // gives 67174915.
    QCOMPARE(item.imageKey(), QStringLiteral("12|N|300x80|1t|120.0|1500.0|%1|").arg(qRgba(1, 2, 3, 4)) + palette);

    // A control file's address may hold placeholders of its own; the key keeps it as it is.
    item.setRlv(routeWithProfile(fourStretches(), 12, QStringLiteral("https://cdn.invalid/a%20b%1.vlrt")));
    // QString::arg() would take both %20 and %1 in this name as places for later values, so the
    // name must not pass through arg() as part of a pattern.
    QVERIFY(item.imageKey().startsWith(QStringLiteral("12|https://cdn.invalid/a%20b%1.vlrt|300x80|1t|")));
}

void RideProfileItemTest::equalSettingsShareOneEntry()
{
    Scene first(QSizeF(200, 60));
    Scene second(QSizeF(200, 60));
    first.item->setRlv(routeWithProfile(fourStretches()));
    // Another copy of the same route, as a recycled card gets it.
    second.item->setRlv(routeWithProfile(fourStretches()));
    // The second item's grab must leave the count at 1, which shows that the key depends on route
    // and settings and not on the item or its window.
    const QImage a = first.grab();
    QCOMPARE(RideProfileItem::imageCache().size(), 1);
    const QImage b = second.grab();
    QCOMPARE(RideProfileItem::imageCache().size(), 1);
    QCOMPARE(a, b);

    // One more pixel is another picture.
    second.item->setWidth(201);
    second.grab();
    QCOMPARE(RideProfileItem::imageCache().size(), 2);
}

void RideProfileItemTest::themeColourRepaintsFromTheCache()
{
    Scene scene(QSizeF(300, 120));
    scene.item->setRlv(routeWithProfile(fourStretches()));
    // This grab also fills the cache; object(firstKey) below would return null without it.
    QCOMPARE(scene.grab().pixelColor(120, 40), base);
    const QString firstKey = scene.item->imageKey();
    // A QImage's cacheKey() changes when the image is replaced or altered, so an equal value later
    // shows that the entry was not rebuilt.
    const qint64 picture = RideProfileItem::imageCache().object(firstKey)->cacheKey();

    // Only the theme colour changed: the same picture, taken from the cache.
    QSignalSpy themeChanged(scene.item, &RideProfileItem::themeColorChanged);
    scene.item->setThemeColor(QColor(10, 20, 30));
    QCOMPARE(themeChanged.count(), 1);
    QCOMPARE(scene.grab().pixelColor(120, 40), base);
    QCOMPARE(RideProfileItem::imageCache().size(), 1);
    QCOMPARE(RideProfileItem::imageCache().object(firstKey)->cacheKey(), picture);

    // A new palette, then the bound colour follows it: rebuilt in the new colours.
    const QColor dark(30, 30, 40);
    // The palette is changed before the theme colour, so the repaint that follows finds the new
    // colours. The theme colour itself is not in the key; the palette is.
    setPalette(dark);
    scene.item->setThemeColor(dark);
    QCOMPARE(scene.grab().pixelColor(120, 40), dark);
    QVERIFY(scene.item->imageKey() != firstKey);
    // The picture in the old colours stays in the cache under its own key.
    QCOMPARE(RideProfileItem::imageCache().size(), 2);
}

// The rider switches to miles in the settings: a route shown before with its rulers in
// kilometres shows them in miles the next time, not the picture kept from before.
void RideProfileItemTest::labelsFollowAChangeOfUnits()
{
    const UnitHome home(false);
    {
        Scene before(QSizeF(300, 120));
        before.item->setRlv(routeWithProfile(fourStretches()));
        before.item->setShowMarkers(true);
        before.grab();
    }
    // Changes the units after the first picture was cached and leaves the cache as it is, so the
    // second item finds the old picture if the key does not tell the units apart. The reference
    // below is painted after the switch and thus in miles.
    velorin::test::storeUnitSystem(true);
    Scene after(QSizeF(300, 120));
    after.item->setRlv(routeWithProfile(fourStretches()));
    after.item->setShowMarkers(true);
    const QImage shown = after.grab();

    QImage expected(300, 120, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter onImage(&expected);
        ProfilePainter().paintFullProfile(&onImage, Profile(1, fourStretches()), QRectF(0, 0, 300, 120));
    }
    QCOMPARE(shown, overTheScene(expected, QSize(400, 200)));
}

void RideProfileItemTest::pictureLargerThanTheCacheIsNotKept()
{
    QCache<QString, QImage>& cache = RideProfileItem::imageCache();
    Scene scene(QSizeF(300, 120));
    scene.item->setRlv(routeWithProfile(fourStretches()));
    // A limit just below this picture's size stands in for a picture of more than 96 MiB.
    cache.setMaxCost(300 * 120 * 4 - 1);
    const QImage shown = scene.grab();
    // Put back before the first check, because a failing QCOMPARE leaves the function at once and
    // later tests would run with the small limit.
    cache.setMaxCost(RideProfileItem::imageCacheLimit);
    QCOMPARE(shown.pixel(100, 118), ProfilePainter::slopeColor(0.0).rgba());
    QCOMPARE(cache.size(), 0);

    // At the limit it is kept.
    cache.setMaxCost(300 * 120 * 4);
    // Another setting at the same size gives a new picture that again costs 144000 bytes, now
    // exactly the limit.
    scene.item->setShowMarkers(true);
    scene.grab();
    cache.setMaxCost(RideProfileItem::imageCacheLimit);
    QCOMPARE(cache.size(), 1);
}

void RideProfileItemTest::windowsOnTwoRenderThreadsShareTheCache()
{
    // Two windows' render threads paint their items at once, into a cache small enough that
    // every picture pushes another out.
    QCache<QString, QImage>& cache = RideProfileItem::imageCache();
    // One 8 x 8 picture costs 256 bytes, so the limit of 2560 holds ten of the forty. The ids 100
    // to 139 give each item a key of its own.
    cache.setMaxCost(10 * 8 * 8 * 4);
    std::vector<std::unique_ptr<RideProfileItem>> items;
    for (int i = 0; i < 40; ++i) {
        items.push_back(std::make_unique<RideProfileItem>());
        items.back()->setSize(QSizeF(8, 8));
        items.back()->setRlv(routeWithProfile(fourStretches(), 100 + i));
    }
    // Runs on both threads, each with its own image and painter; the items and the cache are what
    // they share. It returns a flag so that the Qt Test checks stay in the test function.
    const auto paintAll = [&items](int offset) {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        bool allDrawn = true;
        for (int round = 0; round < 50; ++round) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                image.fill(Qt::transparent);
                QPainter painter(&image);
                items[(i + std::size_t(offset)) % items.size()]->paint(&painter);
                painter.end();
                // The middle of the bottom row is opaque only if the picture was drawn, and the
                // image was cleared just before, so an earlier picture cannot pass for this one.
                allDrawn = allDrawn && qAlpha(image.pixel(4, 7)) == 255;
            }
        }
        return allDrawn;
    };
    bool otherDrawn = false;
    // Starting at item 20 puts this thread half the list away from the other, so they begin on
    // different pictures.
    std::unique_ptr<QThread> other(QThread::create([&] { otherDrawn = paintAll(20); }));
    other->start();
    const bool drawn = paintAll(0);
    // Must come before the limit is raised and before otherDrawn is read, since the other thread
    // may use both until it has finished.
    QVERIFY(other->wait(60000));
    cache.setMaxCost(RideProfileItem::imageCacheLimit);
    QVERIFY(drawn);
    QVERIFY(otherDrawn);
    QVERIFY(cache.size() <= 10);
}

void RideProfileItemTest::settersNotifyOnlyOnChange()
{
    RideProfileItem item;
    QSignalSpy rlvChanged(&item, &RideProfileItem::rlvChanged);
    QSignalSpy highlightChanged(&item, &RideProfileItem::highlightChanged);
    QSignalSpy markersChanged(&item, &RideProfileItem::showMarkersChanged);
    QSignalSpy backgroundChanged(&item, &RideProfileItem::transparentBackgroundChanged);

    item.setRlv(routeWithProfile(fourStretches()));
    QCOMPARE(rlvChanged.count(), 1);
    // A separate route object with the same id, file and validity: nothing happens.
    item.setRlv(routeWithProfile({ProfileEntry(0.0, 0.0, 5.0), ProfileEntry(10.0, 0.0, 5.0)}));
    QCOMPARE(rlvChanged.count(), 1);
    // The rejected route is 10 m long, so 4000 shows that the item kept its first one. With an id
    // other than 0 the profile is not compared, unlike for the local routes with id 0.
    QCOMPARE(item.rlv().totalDistance(), 4000.0);
    item.setRlv(routeWithProfile(fourStretches(), 8));
    QCOMPARE(rlvChanged.count(), 2);
    item.setRlv(RealLifeVideo());
    QCOMPARE(rlvChanged.count(), 3);

    item.setHighlightStartDistance(-1.0);
    // A difference of 1e-14 counts as rounding noise, not as a change.
    item.setHighlightEndDistance(-1.0 + 1e-14);
    QCOMPARE(highlightChanged.count(), 0);
    item.setHighlightStartDistance(0.0);
    item.setHighlightEndDistance(500.0);
    item.setHighlightColor(Qt::red);
    item.setHighlightColor(QColor(255, 0, 0));
    // Start, end and colour share this signal, one emission each. The second red is the same
    // colour as Qt::red and adds none.
    QCOMPARE(highlightChanged.count(), 3);

    item.setShowMarkers(false);
    item.setShowMarkers(true);
    item.setTransparentBackground(false);
    item.setTransparentBackground(true);
    // Setting false first repeats the default, so only the change to true is counted.
    QCOMPARE(markersChanged.count(), 1);
    QCOMPARE(backgroundChanged.count(), 1);
}

void RideProfileItemTest::tooltips_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("start") << false << 0.0 << "Distance  0.00km, Altitude 80m, Slope   2.0%";
    // 250 of 400 pixels is 2500 m, 500 m into the 6 % stretch that starts at 100 m: 100 + 30 = 130
    // m.
    QTest::newRow("middle of the climb") << false << 250.0 << "Distance  2.50km, Altitude 130m, Slope   6.0%";
    // The full width still belongs to the item and gives the last entry, while 401 gives no text.
    QTest::newRow("full width") << false << 400.0 << "Distance  4.00km, Altitude 40m, Slope   0.0%";
    QTest::newRow("past the right edge") << false << 401.0 << "";
    QTest::newRow("left of the item") << false << -1.0 << "";
    // Every ordered comparison with NaN is false, so a test for x < 0 or x > width alone would let
    // it through.
    QTest::newRow("not a number") << false << qQNaN() << "";
    QTest::newRow("start, imperial") << true << 0.0 << "Distance  0.00mi, Altitude 262ft, Slope   2.0%";
    // 4000 m is 2.485 miles and 40 m is 131.2 feet, both rounded for display.
    QTest::newRow("full width, imperial") << true << 400.0 << "Distance  2.49mi, Altitude 131ft, Slope   0.0%";
}

void RideProfileItemTest::tooltips()
{
    QFETCH(bool, imperial);
    QFETCH(double, x);
    const UnitHome home(imperial);
    RideProfileItem item;
    item.setSize(QSizeF(400, 100));
    QCOMPARE(item.tooltipForX(0.0), QString());
    item.setRlv(routeWithProfile(fourStretches()));
    QTEST(item.tooltipForX(x), "tooltip");
}

void RideProfileItemTest::routesWithoutLengthOrClimb_data()
{
    QTest::addColumn<std::vector<ProfileEntry>>("entries");
    QTest::addColumn<QString>("atTheEnd");
    QTest::newRow("flat") << std::vector<ProfileEntry>{ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(1000.0, 0.0, 100.0)}
                          << "Distance  1.00km, Altitude 100m, Slope   0.0%";
    QTest::newRow("one point") << std::vector<ProfileEntry>{ProfileEntry(0.0, 0.0, 100.0)}
                               << "Distance  0.00km, Altitude 100m, Slope   0.0%";
    // With both points at distance 0 the first one answers: 100 m and not 120 m.
    QTest::newRow("no length") << std::vector<ProfileEntry>{ProfileEntry(0.0, 3.0, 100.0), ProfileEntry(0.0, 3.0, 120.0)}
                               << "Distance  0.00km, Altitude 100m, Slope   3.0%";
}

void RideProfileItemTest::routesWithoutLengthOrClimb()
{
    QFETCH(std::vector<ProfileEntry>, entries);
    const UnitHome home(false);
    Scene scene(QSizeF(200, 100));
    scene.item->setRlv(routeWithProfile(entries));
    // The highlight brings in the full drawing with markers, so rulers and highlight also have to
    // cope with a length or climb of zero.
    scene.item->setHighlightStartDistance(0.0);
    scene.item->setHighlightEndDistance(500.0);
    scene.item->setHighlightColor(Qt::red);
    const QImage shown = scene.grab();
    // A flat road is a full band under its text band; otherwise the background and markers only.
    const bool band = entries.back().distance > 0.0;
    // Only the flat route has a length above 0. The other two must leave this bottom-row pixel
    // without a slope colour.
    QCOMPARE(shown.pixel(150, 99) == ProfilePainter::slopeColor(0.0).rgba(), band);
    // A zero length divided by itself would appear as nan in the text.
    QCOMPARE(scene.item->tooltipForX(0.0).contains(QStringLiteral("nan")), false);
    QTEST(scene.item->tooltipForX(200.0), "atTheEnd");
}

// Creates the application object that the windows and the palette need. The .moc include has to
// follow because a class with Q_OBJECT is declared in a source file, where its generated code is
// not compiled separately.
QTEST_MAIN(RideProfileItemTest)
#include "tst_rideprofileitem.moc"
