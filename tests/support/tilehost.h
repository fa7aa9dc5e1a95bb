#pragma once

#include "core/networkaccessmanager.h"
#include "tests/support/fakehttpserver.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;

namespace velorin::test {

class PageHarness;

// The map-tile service on 127.0.0.1 for page tests: generated tiles (or refusals of the key)
// under a tile loader of its own on the test's engine, and the requests it was sent. Made
// before the engine; setEngine() installs the first loader. It also gives the installation a
// service key (`key`), the one the maps put into their tile addresses. Each loader fetches
// under a path of its own: what a test counts and reads is its own loader's requests, never
// those a loader of an earlier test still had on the way.
class TileHost : public QObject {
    Q_OBJECT

public:
    static constexpr char key[] = "SecretTileKey42";

    explicit TileHost(PageHarness& harness, QObject* parent = nullptr);

    void setEngine(QQmlEngine* engine);

    Q_INVOKABLE bool listening() const { return m_listening; }
    // A loader on the service, with an empty memory and its own cache folder; without a
    // service address when it cannot fetch.
    Q_INVOKABLE void serve(bool canFetch);
    // The cache root of the loader installed last.
    Q_INVOKABLE QString cacheRoot() const { return m_cacheRoot; }
    // The service refuses the key on that many of the current loader's next requests.
    Q_INVOKABLE void refuse(int requests) { m_refusals = requests; }
    Q_INVOKABLE int requestCount() const { return int(currentRequests().size()); }
    // The key each tile request carried.
    Q_INVOKABLE QStringList keys() const;
    Q_INVOKABLE QStringList paths() const;
    Q_INVOKABLE void clear() { m_server.clearRequests(); }

private:
    QList<HttpRequestRecord> currentRequests() const;

    PageHarness& m_harness;
    network::NetworkAccessManager m_network;
    FakeHttpServer m_server;
    QQmlEngine* m_engine = nullptr;
    QString m_cacheRoot;
    // The path the loader installed last fetches under.
    QString m_loaderPath;
    bool m_listening = false;
    int m_refusals = 0;
    int m_loaders = 0;
};

} // namespace velorin::test
