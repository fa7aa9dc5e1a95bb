#pragma once

#include "app/uiregistrations.h"
#include "core/networkaccessmanager.h"
#include "dadozarev/maps/mapcamera.h"
#include "dadozarev/maps/tileloader.h"
#include "dadozarev/maps/tilemapitem.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/generatedtiles.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QQmlEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace velorin::test {

// The tile address the tests' maps use; the key must never reach a file, a log line or an
// error text.
inline constexpr char tileKey[] = "SecretTileKey42";
inline QString tileSourceWithKey(const QString& key = QString::fromLatin1(tileKey))
{
    return QStringLiteral("/maps/streets-v2/256/%z/%x/%y.png?key=") + key;
}

// The tile of a map-tile request path.
inline dadozarev::TileId tileOfRequest(const HttpRequestRecord& request)
{
    const std::optional<TileAddress> address = parseTileAddress(request.path);
    return address ? dadozarev::TileId{address->z, address->x, address->y} : dadozarev::TileId{-1, -1, -1};
}

// Maps on a view, their tiles from generated pictures on a fake server through a loader
// on the manual clock, cached under a private home.
class TileMapFixture {
public:
    TileMapFixture()
        : m_override(clock)
    {
        network.setRecreateOnReplyError(false);
        maingui::registerRideViewTypes();
        server.setFallback([this](const HttpRequestRecord& request) {
            if (answer)
                return answer(request);
            return tileReply(request);
        });
        listening = server.listen();
    }

    ~TileMapFixture()
    {
        // The maps go before the engine and its loader.
        roots.clear();
    }

    static HttpReply tileReply(const HttpRequestRecord& request)
    {
        const std::optional<TileAddress> tile = parseTileAddress(request.path);
        if (!tile)
            return HttpReply::withStatus(404);
        return HttpReply::file(generatedTilePng(tile->z, tile->x, tile->y), "image/png");
    }

    QString cacheRoot() const { return environment.filePath(QStringLiteral("tiles")); }

    // A new loader (with an empty memory) on the view's engine, over the same cache root.
    dadozarev::TileLoader* installLoader()
    {
        auto* loader = new dadozarev::TileLoader(network, server.url(QString()), cacheRoot(), nullptr, clock);
        dadozarev::TileLoader::install(engine, loader);
        return loader;
    }

    // Makes the document (a map, or an item holding one named "map") in the window; the
    // window takes the size of the first one.
    dadozarev::TileMapItem* show(const QByteArray& qml)
    {
        if (!dadozarev::TileLoader::of(&engine))
            installLoader();
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/tilemaptest.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            qWarning() << component.errors();
            return nullptr;
        }
        roots.emplace_back(root);
        root->setParentItem(window.contentItem());
        if (!window.isVisible()) {
            window.resize(qMax(1, int(root->width())), qMax(1, int(root->height())));
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return nullptr;
        }
        auto* map = qobject_cast<dadozarev::TileMapItem*>(root);
        return map ? map : root->findChild<dadozarev::TileMapItem*>(QStringLiteral("map"));
    }

    // Lets the map lay itself out and waits (a few real seconds at most) until no tile of its
    // view is on its way.
    static bool settle(dadozarev::TileMapItem* map)
    {
        if (!QQuickTest::qWaitForPolish(map))
            return false;
        return QTest::qWaitFor([map] { return !map->isLoading(); }, 10000);
    }

    QSet<dadozarev::TileId> requestedTiles() const
    {
        QSet<dadozarev::TileId> tiles;
        for (const HttpRequestRecord& request : server.requests())
            tiles.insert(tileOfRequest(request));
        return tiles;
    }

    TempEnvironment environment;
    ManualClock clock;
    FakeHttpServer server;
    network::NetworkAccessManager network{nullptr, clock};
    QQmlEngine engine;
    QQuickWindow window;
    std::vector<std::unique_ptr<QQuickItem>> roots;
    bool listening = false;
    // Set to answer the tile requests otherwise.
    std::function<HttpReply(const HttpRequestRecord&)> answer;

private:
    util::time::ClockOverride m_override;
};

// A map document: size, camera and tile source.
inline QByteArray mapDocument(int width, int height, double latitude, double longitude, double zoom, double bearing,
                              double tilt, const QString& extra = QString())
{
    return QStringLiteral(R"(
import QtQuick
import QtPositioning
import velorinox 1.0
TileMap {
    width: %1; height: %2
    center: QtPositioning.coordinate(%3, %4)
    zoomLevel: %5; bearing: %6; tilt: %7
    tileSource: "%8"
    %9
})")
        .arg(width)
        .arg(height)
        .arg(latitude, 0, 'f', 6)
        .arg(longitude, 0, 'f', 6)
        .arg(zoom, 0, 'f', 4)
        .arg(bearing)
        .arg(tilt)
        .arg(tileSourceWithKey(), extra)
        .toUtf8();
}

} // namespace velorin::test
