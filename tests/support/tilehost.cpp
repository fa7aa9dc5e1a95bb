/*
 * Answers tile requests from a local server and records them for the test. Each call of serve()
 * installs a new loader with a numbered path and cache folder, and the server's fallback uses that
 * path to tell the current loader's requests from older ones. The query methods filter the
 * server's record by the same path.
 */
#include "tests/support/tilehost.h"

#include "dadozarev/common/apikeys.h"
#include "dadozarev/maps/tileloader.h"
#include "tests/support/generatedtiles.h"
#include "tests/support/pageharness.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

namespace velorin::test {

TileHost::TileHost(PageHarness& harness, QObject* parent)
    : QObject(parent)
    , m_harness(harness)
    , m_network(nullptr, harness.clock())
{
    m_network.setRecreateOnReplyError(false);
    m_server.setFallback([this](const HttpRequestRecord& request) {
        // Late requests of an earlier loader do not use up a refusal. The slash matters: without
        // it "/loader1" would also match "/loader12/".
        if (m_refusals > 0 && request.path.startsWith(m_loaderPath + QLatin1Char('/'))) {
            --m_refusals;
            return HttpReply::withStatus(401);
        }
        // Any loader's number is stripped, so an earlier loader still gets its tiles.
        static const QRegularExpression loaderPath(QStringLiteral("^/loader\\d+"));
        const auto tile = parseTileAddress(QString(request.path).remove(loaderPath));
        if (!tile)
            return HttpReply::withStatus(404);
        return HttpReply::file(generatedTilePng(tile->z, tile->x, tile->y), "image/png");
    });
    m_listening = m_server.listen();
    // The map-tile service's key of the installation.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       harness.environment().filePath(QStringLiteral("system")));
    // The system scope is redirected into the test's folders first, so the key is not written to
    // the machine's own settings. sync() writes it out at once for other readers.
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
    // The counter goes up before both names are made, so the first loader gets "tiles1" and
    // "/loader1".
    m_cacheRoot = m_harness.environment().filePath(QStringLiteral("tiles%1").arg(++m_loaders));
    m_loaderPath = QStringLiteral("/loader%1").arg(m_loaders);
    dadozarev::TileLoader::install(*m_engine, new dadozarev::TileLoader(m_network, canFetch ? m_server.url(m_loaderPath) : QUrl(),
                                                                        m_cacheRoot, nullptr, m_harness.clock()));
}

QList<HttpRequestRecord> TileHost::currentRequests() const
{
    QList<HttpRequestRecord> current;
    const QString prefix = m_loaderPath + QLatin1Char('/');
    for (const auto& request : m_server.requests()) {
        if (request.path.startsWith(prefix))
            current.append(request);
    }
    return current;
}

// A request without a key adds an empty string, so the list stays in step with requestCount().
QStringList TileHost::keys() const
{
    QStringList keys;
    for (const auto& request : currentRequests())
        keys.append(request.query.queryItemValue(QStringLiteral("key")));
    return keys;
}

QStringList TileHost::paths() const
{
    QStringList paths;
    // Cuts off the loader's prefix but keeps the slash: "/loader2/a" becomes "/a", whichever
    // loader is current.
    for (const auto& request : currentRequests())
        paths.append(request.path.mid(m_loaderPath.size()));
    return paths;
}

} // namespace velorin::test
