#include "core/networkaccessmanager.h"
#include "dadozarev/apikeys.h"
#include "dadozarev/rideguicontrol.h"
#include "dadozarev/tileloader.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/generatedtiles.h"
#include "tests/support/pagetest.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QSettings>
#include <QVariant>

namespace {

// The workout's beeps as the overlay asks for them, counted: the test machines have no audio
// device. It stands in under the beep player's own name.
class CountingBeepPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int lows READ lows NOTIFY beeped)
    Q_PROPERTY(int highs READ highs NOTIFY beeped)
    Q_PROPERTY(bool everActive READ everActive NOTIFY activeChanged)

public:
    using QObject::QObject;

    bool active() const { return m_active; }
    void setActive(bool active)
    {
        if (active == m_active)
            return;
        m_active = active;
        m_everActive = m_everActive || active;
        emit activeChanged();
    }
    int lows() const { return m_lows; }
    int highs() const { return m_highs; }
    bool everActive() const { return m_everActive; }

    Q_INVOKABLE void playLow()
    {
        ++m_lows;
        emit beeped();
    }
    Q_INVOKABLE void playHigh()
    {
        ++m_highs;
        emit beeped();
    }

signals:
    void activeChanged();
    void beeped();

private:
    bool m_active = false;
    bool m_everActive = false;
    int m_lows = 0;
    int m_highs = 0;
};

// The rider's settings as the overlays read them at creation.
class OverlayRig : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // An absent value removes the key.
    Q_INVOKABLE void setSetting(const QString& key, const QVariant& value)
    {
        QSettings store;
        if (value.isValid() && !value.isNull())
            store.setValue(key, value);
        else
            store.remove(key);
        store.sync();
    }
};

// The map-tile service on 127.0.0.1 with generated tiles, under a loader of its own.
class TileHost : public QObject {
    Q_OBJECT

public:
    explicit TileHost(velorin::test::PageHarness& harness, QObject* parent = nullptr)
        : QObject(parent)
        , m_harness(harness)
        , m_network(nullptr, harness.clock())
    {
        m_network.setRecreateOnReplyError(false);
        m_server.setFallback([this](const velorin::test::HttpRequestRecord& request) {
            if (m_refusals > 0) {
                --m_refusals;
                return velorin::test::HttpReply::withStatus(401);
            }
            const auto tile = velorin::test::parseTileAddress(request.path);
            if (!tile)
                return velorin::test::HttpReply::withStatus(404);
            return velorin::test::HttpReply::file(velorin::test::generatedTilePng(tile->z, tile->x, tile->y),
                                                  "image/png");
        });
        m_listening = m_server.listen();
    }

    void setEngine(QQmlEngine* engine)
    {
        m_engine = engine;
        serve(true);
    }

    Q_INVOKABLE bool listening() const { return m_listening; }
    // A loader on the service, with an empty memory and its own cache folder; without a
    // service address when it cannot fetch.
    Q_INVOKABLE void serve(bool canFetch)
    {
        if (!m_engine)
            return;
        const QString root = m_harness.environment().filePath(QStringLiteral("tiles%1").arg(++m_loaders));
        velorin::dadozarev::TileLoader::install(
            *m_engine, new velorin::dadozarev::TileLoader(m_network, canFetch ? m_server.url(QString()) : QUrl(),
                                                          root, nullptr, m_harness.clock()));
    }
    // The service refuses the key on that many of the next requests.
    Q_INVOKABLE void refuse(int requests) { m_refusals = requests; }
    Q_INVOKABLE int requestCount() const { return int(m_server.requests().size()); }
    // The key each tile request carried.
    Q_INVOKABLE QStringList keys() const
    {
        QStringList keys;
        for (const auto& request : m_server.requests())
            keys.append(request.query.queryItemValue(QStringLiteral("key")));
        return keys;
    }
    Q_INVOKABLE QStringList paths() const
    {
        QStringList paths;
        for (const auto& request : m_server.requests())
            paths.append(request.path);
        return paths;
    }
    Q_INVOKABLE void clear() { m_server.clearRequests(); }

private:
    velorin::test::PageHarness& m_harness;
    velorin::network::NetworkAccessManager m_network;
    velorin::test::FakeHttpServer m_server;
    QQmlEngine* m_engine = nullptr;
    bool m_listening = false;
    int m_refusals = 0;
    int m_loaders = 0;
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_overlays, [](velorin::test::PageHarness& harness) {
    auto* rig = new OverlayRig(QCoreApplication::instance());
    qmlRegisterSingletonInstance("velorinox.test.overlays", 1, 0, "OverlayRig", rig);
    auto* tiles = new TileHost(harness, QCoreApplication::instance());
    harness.addEngineSetup([tiles](QQmlEngine& engine) { tiles->setEngine(&engine); });
    qmlRegisterSingletonInstance("velorinox.test.overlays", 1, 0, "TileHost", tiles);
    // The ride view's controller, which the live map takes from its context.
    harness.addFake(QStringLiteral("rideGuiControl"),
                    [](QObject* parent) { return new velorin::dadozarev::RideGuiControl(parent); });
    // The map-tile service's key of the installation.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, harness.environment().filePath(QStringLiteral("system")));
    QSettings installation(QSettings::SystemScope, QCoreApplication::organizationName(), QCoreApplication::applicationName());
    installation.setValue(QLatin1String(velorin::dadozarev::ApiKeys::keyKey), QStringLiteral("SecretTileKey42"));
    installation.sync();
    // Registered after the program's types, so it takes the name over.
    qmlRegisterType<CountingBeepPlayer>("velorinox", 1, 0, "WorkoutBeepPlayer");
})

#include "main.moc"
