/*
 * Checks which tiles a map requests, and when, by reading the requests that reach the fixture's
 * server. A test shows a map, waits for it to settle, changes the camera, source, loader or server
 * answer, and then compares request counts and tiles. An unchanged count proves that memory or the
 * disk cache supplied the tiles, and installLoader separates the two by starting with empty
 * memory. The fixture's clock is moved by hand for retry delays and cache ages, while qWait lets
 * real time pass for requests that should not come.
 */
#include "dadozarev/maps/tileloader.h"
#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/maps/tilestore.h"
#include "tests/dadozarev/maps/tilemapfixture.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPolygonF>
#include <QSignalSpy>
#include <QTest>

using velorin::dadozarev::TileId;
using velorin::dadozarev::TileLoader;
using velorin::dadozarev::TileMapItem;
using velorin::dadozarev::TileStore;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::mapDocument;
using velorin::test::TileMapFixture;
using velorin::test::tileOfRequest;

namespace {

// The shared centre of the views here. At level 14 this longitude falls in column 8531.
constexpr double latitude = 46.52;
constexpr double longitude = 7.45;

// The tiles of a level that share some area with the ground the view shows, worked out from
// the four corners the view sees (below the far limit of a steep view) and the polygon
// arithmetic of the framework.
QSet<TileId> tilesUnder(const TileMapItem& map, int level)
{
    QPolygonF ground;
    const double scale = std::exp2(level);
    // Above farEdge the view fetches no ground, so the upper corners move down to it. A negative
    // value means that the limit is above the view, and the item's own top edge is used.
    const double top = std::max(0.0, map.camera().farEdge());
    for (const QPointF& corner : {QPointF(0.0, top), QPointF(map.width(), top), QPointF(map.width(), map.height()),
                                  QPointF(0.0, map.height())}) {
        const QGeoCoordinate coordinate = map.toCoordinate(corner);
        const double s = std::sin(coordinate.latitude() * std::numbers::pi / 180.0);
        // Web Mercator written out here rather than taken from the map's own toMercator, so that
        // an error there cannot hide itself. For longitude 7.45 at level 14 the x is 187.45 / 360
        // * 16384, about 8531.06, which is inside column 8531.
        ground.append(QPointF((coordinate.longitude() + 180.0) / 360.0 * scale,
                              (0.5 - std::log((1.0 + s) / (1.0 - s)) / (4.0 * std::numbers::pi)) * scale));
    }
    const QRectF box = ground.boundingRect();
    QSet<TileId> tiles;
    // The bounding box is widened by one tile on each side and the polygon test then drops what it
    // does not touch. A turned view needs that test, since its box has corners the view never
    // shows. Columns are not wrapped at the 180th meridian, so this suits views well away from it.
    for (int y = int(box.top()) - 1; y <= int(box.bottom()) + 1; ++y) {
        for (int x = int(box.left()) - 1; x <= int(box.right()) + 1; ++x) {
            if (ground.intersects(QPolygonF(QRectF(x, y, 1.0, 1.0))))
                tiles.insert({level, x, y});
        }
    }
    return tiles;
}

// Paths are relative to the folder and sorted, because QDirIterator promises no order; two cache
// folders with the same tiles then give equal lists. A folder that does not exist gives an empty
// list.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// Adds up the sizes of the files at any depth, whatever they are, so anything else stored beside
// the tiles counts towards the limit too.
qint64 bytesBelow(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += QFileInfo(it.next()).size();
    return bytes;
}

} // namespace

// The tiles a map asks for and where they come from: only the visible ones, from memory and
// the disk cache when they can, a few at a time; and what a failing service does to the map.
class TileMapTilesTest : public QObject {
    Q_OBJECT

private slots:
    void asksForExactlyTheVisibleTiles_data();
    void asksForExactlyTheVisibleTiles();
    void asksForNothingWithoutSizeOrWhileHidden();
    void panningBackAsksForNothing();
    void newMapOnTheSameFolderUsesTheCache();
    void cacheStaysUnderItsSize();
    void newKeyUsesTheCacheAndNoKeyIsKept();
    void corruptCacheFileIsFetchedAgain();
    void staleTilesAreWithdrawnAndFewAreInFlight();
    void refusedKeyStopsTheMap_data();
    void refusedKeyStopsTheMap();
    void failedViewIsAnErrorUntilATileComes();
    void failedTileIsRetriedAtALaterCameraChange();
};

void TileMapTilesTest::asksForExactlyTheVisibleTiles_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<double>("tilt");

    // Fractional zooms show that the level is rounded down: 14.3 asks for level 14, and 15.6 below
    // for level 15, not 16.
    QTest::newRow("flat") << 14.3 << 0.0 << 0.0;
    QTest::newRow("flat, turned") << 14.3 << 33.0 << 0.0;
    QTest::newRow("tilted") << 15.0 << 0.0 << 60.0;
    QTest::newRow("tilted, turned") << 15.6 << 130.0 << 60.0;
    // Near the horizon, ground beyond the far limit is not fetched.
    QTest::newRow("steep") << 15.0 << 250.0 << 80.0;
}

void TileMapTilesTest::asksForExactlyTheVisibleTiles()
{
    QFETCH(double, zoom);
    QFETCH(double, bearing);
    QFETCH(double, tilt);
    TileMapFixture fixture;
    QVERIFY(fixture.listening);
    TileMapItem* map = fixture.show(mapDocument(640, 480, latitude, longitude, zoom, bearing, tilt));
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));

    const int level = int(zoom);
    const QSet<TileId> expected = tilesUnder(*map, level);
    // Guards the comparison that follows: an empty or tiny expected set would prove little.
    QVERIFY(expected.size() >= 4);
    // Sets say nothing about repeats, so the number of requests is compared as well; a tile
    // fetched twice would leave the sets equal but raise the count.
    QCOMPARE(fixture.requestedTiles(), expected);
    // Each once, the tile under the middle first, every address with the map's own path.
    QCOMPARE(fixture.server.requestCount(), expected.size());
    // toMercator gives fractions of the map's side, and times 2^level their whole part is the
    // tile. At level 15, longitude 7.45 is 0.52069 * 32768, about 17062.1, so column 17062.
    const auto middle = velorin::dadozarev::toMercator(map->center());
    const TileId first = tileOfRequest(fixture.server.requests().first());
    QCOMPARE(first, (TileId{level, int(middle.x * (1 << level)), int(middle.y * (1 << level))}));
    for (const HttpRequestRecord& request : fixture.server.requests())
        QCOMPARE(request.query.queryItemValue(QStringLiteral("key")), QString::fromLatin1(velorin::test::tileKey));
    QCOMPARE(map->error(), TileMapItem::NoError);
}

void TileMapTilesTest::asksForNothingWithoutSizeOrWhileHidden()
{
    TileMapFixture fixture;
    // Three states in turn must stay silent: no size at all, a height without a width, and a full
    // 400 by 300 while hidden. The map is hidden before it gets its width, as otherwise it would
    // be visible with a real size for a moment.
    TileMapItem* map = fixture.show(mapDocument(0, 0, latitude, longitude, 14.0, 0.0, 60.0));
    QVERIFY(map);
    QVERIFY(QQuickTest::qWaitForPolish(map));
    map->setHeight(300.0);
    QVERIFY(QQuickTest::qWaitForPolish(map));
    map->setVisible(false);
    map->setWidth(400.0);
    QVERIFY(QQuickTest::qWaitForPolish(map));
    // Time for a request that should not be on its way to arrive anyway.
    QTest::qWait(200);
    QCOMPARE(fixture.server.requestCount(), 0);
    QVERIFY(!map->isLoading());

    // The same map now has to load, which shows that the silence before came from its state and
    // not from a broken setup.
    map->setVisible(true);
    QVERIFY(TileMapFixture::settle(map));
    QVERIFY(fixture.server.requestCount() > 0);
}

void TileMapTilesTest::panningBackAsksForNothing()
{
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, latitude, longitude, 14.0, 0.0, 60.0));
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));
    const QSet<TileId> here = fixture.requestedTiles();
    map->setCenter(QGeoCoordinate(latitude + 0.2, longitude + 0.3));
    QVERIFY(TileMapFixture::settle(map));
    const int afterPanning = fixture.server.requestCount();
    // Makes sure the pan really reached new ground; otherwise returning without requests would
    // mean nothing.
    QVERIFY(afterPanning > here.size());

    map->setCenter(QGeoCoordinate(latitude, longitude));
    QVERIFY(TileMapFixture::settle(map));
    QCOMPARE(fixture.server.requestCount(), afterPanning);
    // No request is not enough: the old view must also be filled again with as many tiles as
    // before.
    QCOMPARE(map->placedTiles().size(), here.size());
}

void TileMapTilesTest::newMapOnTheSameFolderUsesTheCache()
{
    TileMapFixture fixture;
    const QByteArray document = mapDocument(400, 300, latitude, longitude, 14.0, 20.0, 60.0, "cacheFolder: \"streets-v2\"");
    // The same document is shown three times, so the views need the same tiles. This first map is
    // read again after the third is shown and has to stay alive until then.
    TileMapItem* first = fixture.show(document);
    QVERIFY(first);
    QVERIFY(TileMapFixture::settle(first));
    const int fetched = fixture.server.requestCount();
    QVERIFY(fetched > 0);

    // Another map of the same engine: from the loader's memory.
    TileMapItem* second = fixture.show(document);
    QVERIFY(TileMapFixture::settle(second));
    // A new loader, its memory empty: from the disk.
    fixture.installLoader();
    TileMapItem* third = fixture.show(document);
    QVERIFY(TileMapFixture::settle(third));
    QCOMPARE(fixture.server.requestCount(), fetched);
    QCOMPARE(third->placedTiles().size(), first->placedTiles().size());

    // Another folder has its own cache.
    TileMapItem* elsewhere = fixture.show(
        mapDocument(400, 300, latitude, longitude, 14.0, 20.0, 60.0, "cacheFolder: \"outdoor-v2\""));
    QVERIFY(TileMapFixture::settle(elsewhere));
    // The view is unchanged, so an empty cache needs exactly as many requests as the first map
    // did. Fewer would mean that the two folders share tiles.
    QCOMPARE(fixture.server.requestCount(), 2 * fetched);
    QCOMPARE(filesBelow(fixture.cacheRoot() + "/outdoor-v2"), filesBelow(fixture.cacheRoot() + "/streets-v2"));
}

void TileMapTilesTest::cacheStaysUnderItsSize()
{
    TileMapFixture fixture;
    const qint64 tileBytes = velorin::test::generatedTilePng(14, 8531, 5800).size();
    // The limit is given in bytes but measured in tiles: one generated picture stands for the size
    // of the others, so about eight fit. The tiles of a 300 by 200 view have to fit too, or the
    // last loop could not hold.
    const qint64 cap = 8 * tileBytes;
    TileMapItem* map = fixture.show(mapDocument(300, 200, latitude, longitude, 14.0, 0.0, 0.0,
                                                QStringLiteral("cacheFolder: \"small\"; cacheSize: %1").arg(cap)));
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));
    const QString folder = fixture.cacheRoot() + "/small";
    for (int step = 1; step <= 6; ++step) {
        // Puts a second between the views, so that their tiles differ in when they were last used.
        fixture.clock.advanceMs(1000);
        // At level 14 a step of 0.05 degrees is 0.05 / 360 * 16384, about 2.3 columns, so each
        // step needs tiles the one before did not. Six steps cover about 13.7 columns, more than
        // the cache can hold.
        map->setCenter(QGeoCoordinate(latitude, longitude + 0.05 * step));
        QVERIFY(TileMapFixture::settle(map));
        QVERIFY2(bytesBelow(folder) <= cap, qPrintable(QString::number(bytesBelow(folder))));
    }
    // What goes is what was used longest ago: the tiles on show now are all kept.
    const QStringList kept = filesBelow(folder);
    for (const velorin::dadozarev::PlacedTile& tile : map->placedTiles())
        QVERIFY2(kept.contains(TileStore::relativePath(tile.id)), qPrintable(TileStore::relativePath(tile.id)));
    // More tiles were fetched than are left on disk, so files really were removed and the limit
    // was not simply never reached.
    QVERIFY(fixture.server.requestCount() > kept.size());
}

void TileMapTilesTest::newKeyUsesTheCacheAndNoKeyIsKept()
{
    // Declared before the fixture, so that messages logged while the fixture and the map are being
    // set up are caught as well.
    LogCapture logs;
    TileMapFixture fixture;
    TileMapItem* map = fixture.show(mapDocument(400, 300, latitude, longitude, 14.0, 0.0, 60.0));
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));
    const int fetched = fixture.server.requestCount();

    // The first change of key keeps the loader and its memory. The second comes after a new
    // loader, with only the disk to draw on. The request count must not move in either case, so a
    // cached tile cannot depend on the key it was fetched with.
    map->setTileSource(velorin::test::tileSourceWithKey(QStringLiteral("RenewedKey7")));
    QVERIFY(TileMapFixture::settle(map));
    fixture.installLoader();
    map->setTileSource(velorin::test::tileSourceWithKey(QStringLiteral("ThirdKey9")));
    QVERIFY(TileMapFixture::settle(map));
    QCOMPARE(fixture.server.requestCount(), fetched);

    // A tile the cache lacks is fetched with the renewed key; failures are logged without it.
    fixture.answer = [](const HttpRequestRecord&) { return HttpReply::withStatus(500); };
    // Far enough north to need tiles that were never cached; only then does a request go out and
    // show which key is in use.
    map->setCenter(QGeoCoordinate(latitude + 0.3, longitude));
    QVERIFY(TileMapFixture::settle(map));
    QCOMPARE(fixture.server.requests().last().query.queryItemValue(QStringLiteral("key")), QStringLiteral("ThirdKey9"));
    QCOMPARE(map->error(), TileMapItem::ConnectionError);
    for (const QString& key : {QString::fromLatin1(velorin::test::tileKey), QStringLiteral("ThirdKey9")}) {
        QVERIFY(!map->errorString().contains(key));
        for (const LogCapture::Entry& entry : logs.entries())
            QVERIFY2(!entry.message.contains(key), qPrintable(entry.message));
        QDirIterator files(fixture.environment.root(), QDir::AllEntries | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        // next() moves the iterator on and returns the path to check; filePath() then names that
        // same entry in the message without moving again.
        while (files.hasNext())
            QVERIFY2(!files.next().contains(key), qPrintable(files.filePath()));
    }
}

void TileMapTilesTest::corruptCacheFileIsFetchedAgain()
{
    TileMapFixture fixture;
    const QByteArray document = mapDocument(400, 300, latitude, longitude, 14.0, 0.0, 0.0, "cacheFolder: \"streets-v2\"");
    TileMapItem* map = fixture.show(document);
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));
    const TileId broken = map->placedTiles().first().id;
    const QString file = fixture.cacheRoot() + "/streets-v2/" + TileStore::relativePath(broken);
    // Truncating leaves nothing of the good picture. The new content begins like a PNG, so a look
    // at the first bytes would accept it and only decoding shows that it is broken. It is closed
    // before the new loader starts, so that the bytes are in the file by then.
    QFile garbage(file);
    QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write("\x89PNG\r\n\x1a\n but nothing after");
    garbage.close();
    fixture.server.clearRequests();

    // The old loader still has the good picture in memory and would never read the damaged file.
    fixture.installLoader();
    TileMapItem* again = fixture.show(document);
    QVERIFY(TileMapFixture::settle(again));
    // One request in all: the other tiles still come from the disk, and the damaged one is neither
    // given up nor asked for repeatedly.
    QCOMPARE(fixture.server.requestCount(), 1);
    QCOMPARE(tileOfRequest(fixture.server.requests().first()), broken);
    QFile repaired(file);
    QVERIFY(repaired.open(QIODevice::ReadOnly));
    // The new picture must also replace the bad file, or each new loader would have to fetch the
    // tile again.
    QCOMPARE(repaired.readAll(), velorin::test::generatedTilePng(broken.z, broken.x, broken.y));
}

void TileMapTilesTest::staleTilesAreWithdrawnAndFewAreInFlight()
{
    TileMapFixture fixture;
    fixture.answer = [](const HttpRequestRecord& request) {
        HttpReply reply = TileMapFixture::tileReply(request);
        // A held reply keeps its request open, so the number in flight stays where it is until the
        // test releases the replies.
        reply.held = true;
        return reply;
    };
    TileMapItem* map = fixture.show(mapDocument(400, 300, latitude, longitude, 14.0, 0.0, 60.0));
    QVERIFY(map);
    QVERIFY(QQuickTest::qWaitForPolish(map));
    QTRY_COMPARE(fixture.server.heldReplyCount(), TileLoader::maximumInFlight);
    // Reaching the limit does not show that it holds. The wait gives one request too many the time
    // to arrive.
    QTest::qWait(200);
    QCOMPARE(fixture.server.requestCount(), TileLoader::maximumInFlight);
    const QSet<TileId> first = fixture.requestedTiles();

    // Far away: the tiles on their way are not waited for, and none of the old view is asked
    // for any more.
    map->setCenter(QGeoCoordinate(latitude + 1.0, longitude + 1.0));
    QVERIFY(QQuickTest::qWaitForPolish(map));
    // The replies to the first batch are still held, so a second full batch can only go out if the
    // withdrawn requests have given up their places.
    QTRY_COMPARE(fixture.server.requestCount(), 2 * TileLoader::maximumInFlight);
    // With no answer set, the fixture serves ordinary tiles again, so the rest of the new view can
    // load once the held replies are released.
    fixture.answer = nullptr;
    fixture.server.releaseHeldReplies();
    QVERIFY(TileMapFixture::settle(map));
    QSet<TileId> later = fixture.requestedTiles();
    later.subtract(first);
    // Each request after the first batch must be for a different tile that was not in that batch.
    // With a limit of 4 and 15 requests in all, say, 11 new tiles are expected; a repeat or a
    // leftover from the old view would give fewer.
    QCOMPARE(later.size(), fixture.server.requestCount() - TileLoader::maximumInFlight);
    for (const velorin::dadozarev::PlacedTile& tile : map->placedTiles())
        QVERIFY(!first.contains(tile.id));
    QCOMPARE(map->error(), TileMapItem::NoError);
}

void TileMapTilesTest::refusedKeyStopsTheMap_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("401") << 401;
    QTest::newRow("403") << 403;
}

void TileMapTilesTest::refusedKeyStopsTheMap()
{
    QFETCH(int, status);
    TileMapFixture fixture;
    fixture.answer = [status](const HttpRequestRecord&) { return HttpReply::withStatus(status); };
    TileMapItem* map = fixture.show(mapDocument(400, 300, latitude, longitude, 14.0, 0.0, 0.0));
    QVERIFY(map);
    QTRY_COMPARE(map->error(), TileMapItem::AccessDeniedError);
    // Created only after the error has been set, so it counts later changes alone: more refusals
    // must not report the error again.
    QSignalSpy errors(map, &TileMapItem::errorChanged);
    QVERIFY(map->errorString().contains(QString::number(status)));
    QVERIFY(!map->errorString().contains(QString::fromLatin1(velorin::test::tileKey)));
    QVERIFY(TileMapFixture::settle(map));
    const int asked = fixture.server.requestCount();
    // Requests already out when the first refusal arrives cannot be taken back, so up to one full
    // batch is allowed.
    QVERIFY(asked <= TileLoader::maximumInFlight);

    // Nothing more is asked for with that key, whatever the camera does.
    fixture.clock.advanceMs(TileMapItem::retryDelayMs * 2);
    map->setCenter(QGeoCoordinate(latitude + 0.1, longitude));
    QVERIFY(TileMapFixture::settle(map));
    QTest::qWait(100);
    QCOMPARE(fixture.server.requestCount(), asked);
    QCOMPARE(errors.size(), 0);

    // A new source is tried again.
    fixture.answer = nullptr;
    map->setTileSource(velorin::test::tileSourceWithKey(QStringLiteral("NewKey")));
    // Checked without waiting: setting the source clears the error at once, before any tile has
    // come.
    QCOMPARE(map->error(), TileMapItem::NoError);
    QVERIFY(TileMapFixture::settle(map));
    QVERIFY(fixture.server.requestCount() > asked);
    QCOMPARE(map->error(), TileMapItem::NoError);
}

void TileMapTilesTest::failedViewIsAnErrorUntilATileComes()
{
    TileMapFixture fixture;
    fixture.answer = [](const HttpRequestRecord&) { return HttpReply::withStatus(503); };
    TileMapItem* map = fixture.show(mapDocument(400, 300, latitude, longitude, 14.0, 0.0, 0.0));
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));
    // Not one tile of the view arrived, and this makes it an error of the map, unlike a single
    // tile that fails.
    QCOMPARE(map->error(), TileMapItem::ConnectionError);
    QVERIFY(map->errorString().contains(QStringLiteral("503")));

    fixture.answer = nullptr;
    fixture.clock.advanceMs(TileMapItem::retryDelayMs);
    // The clock alone starts nothing. The small turn is the camera change that lets the failed
    // tiles be asked for again, once the full delay has passed.
    map->setBearing(1.0);
    QVERIFY(TileMapFixture::settle(map));
    QCOMPARE(map->error(), TileMapItem::NoError);
    QCOMPARE(map->errorString(), QString());
}

void TileMapTilesTest::failedTileIsRetriedAtALaterCameraChange()
{
    TileMapFixture fixture;
    TileId failing{-1, -1, -1};
    fixture.answer = [&failing](const HttpRequestRecord& request) {
        // The z of -1 marks that no tile is chosen yet; the first request picks the one that fails
        // from then on. That is the tile under the middle, so it stays in view through the small
        // zooms below. Its reply claims to be a PNG but cannot be decoded, so it fails as a
        // picture and not as a connection.
        if (failing.z < 0)
            failing = tileOfRequest(request);
        if (tileOfRequest(request) == failing)
            return HttpReply::text("not a picture", "image/png");
        return TileMapFixture::tileReply(request);
    };
    TileMapItem* map = fixture.show(mapDocument(400, 300, latitude, longitude, 14.0, 0.0, 0.0));
    QVERIFY(map);
    QVERIFY(TileMapFixture::settle(map));
    const int fetched = fixture.server.requestCount();
    const auto askedForFailing = [&] {
        int count = 0;
        for (const HttpRequestRecord& request : fixture.server.requests())
            count += tileOfRequest(request) == failing ? 1 : 0;
        return count;
    };
    QCOMPARE(askedForFailing(), 1);
    // A single tile that fails is no error of the map.
    QCOMPARE(map->error(), TileMapItem::NoError);
    QSignalSpy errors(map, &TileMapItem::errorChanged);

    // Not before the delay, and not without a camera change. (Zooming in a little shows less
    // ground, so no tile is added.)
    fixture.clock.advanceMs(TileMapItem::retryDelayMs - 1);
    // The camera changes one millisecond too early, so nothing may be asked for. The clock then
    // reaches the delay without a camera change, and that must stay silent too. Only the zoom to
    // 14.02 meets both conditions.
    map->setZoomLevel(14.01);
    QVERIFY(TileMapFixture::settle(map));
    fixture.clock.advanceMs(1);
    QTest::qWait(100);
    QCOMPARE(fixture.server.requestCount(), fetched);
    map->setZoomLevel(14.02);
    QVERIFY(TileMapFixture::settle(map));
    QCOMPARE(askedForFailing(), 2);
    // The one extra request is the retry, so the tiles that loaded were not fetched again. It
    // fails like the first, and the error still does not change.
    QCOMPARE(fixture.server.requestCount(), fetched + 1);
    QCOMPARE(errors.size(), 0);
}

QTEST_MAIN(TileMapTilesTest)
#include "tst_tilemaptiles.moc"
