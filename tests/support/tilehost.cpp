#include "tests/support/tilehost.h"

#include "dadozarev/apikeys.h"
#include "dadozarev/tileloader.h"
#include "tests/support/generatedtiles.h"
#include "tests/support/pageharness.h"

#include <QCoreApplication>
#include <QSettings>

namespace velorin::test {

TileHost::TileHost(PageHarness& harness, QObject* parent)
    : QObject(parent)
    , m_harness(harness)
    , m_network(nullptr, harness.clock())
{
    m_network.setRecreateOnReplyError(false);
    m_server.setFallback([this](const HttpRequestRecord& request) {
        if (m_refusals > 0) {
            --m_refusals;
            return HttpReply::withStatus(401);
        }
        const auto tile = parseTileAddress(request.path);
        if (!tile)
            return HttpReply::withStatus(404);
        return HttpReply::file(generatedTilePng(tile->z, tile->x, tile->y), "image/png");
    });
    m_listening = m_server.listen();
    // The map-tile service's key of the installation.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       harness.environment().filePath(QStringLiteral("system")));
    QSettings installation(QSettings::SystemScope, QCoreApplication::organizationName(),
                           QCoreApplication::applicationName());
    installation.setValue(QLatin1String(dadozarev::ApiKeys::keyKey), QLatin1String(key));
    installation.sync();
}

void TileHost::setEngine(QQmlEngine* engine)
{
    m_engine = engine;
    serve(true);
}

void TileHost::serve(bool canFetch)
{
    if (!m_engine)
        return;
    m_cacheRoot = m_harness.environment().filePath(QStringLiteral("tiles%1").arg(++m_loaders));
    dadozarev::TileLoader::install(*m_engine, new dadozarev::TileLoader(m_network, canFetch ? m_server.url(QString()) : QUrl(),
                                                                        m_cacheRoot, nullptr, m_harness.clock()));
}

QStringList TileHost::keys() const
{
    QStringList keys;
    for (const auto& request : m_server.requests())
        keys.append(request.query.queryItemValue(QStringLiteral("key")));
    return keys;
}

QStringList TileHost::paths() const
{
    QStringList paths;
    for (const auto& request : m_server.requests())
        paths.append(request.path);
    return paths;
}

} // namespace velorin::test
