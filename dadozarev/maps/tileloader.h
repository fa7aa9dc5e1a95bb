#pragma once

#include "core/clock.h"
#include "dadozarev/maps/mapcamera.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <deque>

class QNetworkReply;
class QQmlEngine;
class QThread;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::dadozarev {

class TileStoreWorker;

// Where a map's tiles come from and where they are kept. The path and query of the tile's
// address, with %z, %x and %y for level, column and row (the loader puts its base in front),
// and the disk cache: a folder of its own per tile style, relative names below the loader's
// cache root, kept under `cacheBytes`.
struct TileSource {
    QString addressTemplate;
    QString cacheFolder;
    qint64 cacheBytes = 0;
};

// Why a tile did not come.
struct TileFailure {
    // The service refused the address (HTTP 401 or 403): its key is not accepted.
    bool accessDenied = false;
    // For a log line or the map's error text: a status or the network's error name, never the
    // address.
    QString reason;
};

// One tile asked for. The loader answers once, with loaded() or failed(); deleting the request
// before that withdraws it (a tile that scrolled out of view is not fetched).
class TileRequest : public QObject {
    Q_OBJECT
public:
    explicit TileRequest(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void loaded(const QImage& image);
    void failed(const velorin::dadozarev::TileFailure& failure);
};

// The maps' tile fetcher, one per UI engine (install()): each tile comes from memory, from its
// disk cache or from the map-tile service, a few at a time, nearest the middle of a view first.
// Disk work and the decoding of the bytes run on a thread of their own; the decoded pictures
// come back to the GUI thread. The cache files are named by style folder, level, column and
// row only: the query of the address, which carries the service's key, reaches no file name,
// log line or error text.
class TileLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int maximumInFlight = 4;
    // A tile answer that takes longer is given up.
    static constexpr qint64 requestTimeoutMs = 20000;
    // Decoded tiles kept in memory, shared by every map of the engine.
    static constexpr qint64 memoryCacheBytes = 48 * 1024 * 1024;

    // The network manager is not owned and outlives the loader. `base` is the service's
    // scheme and host (the build setting); `cacheRoot` holds the relative cache folders.
    TileLoader(network::NetworkAccessManager& network, QUrl base, QString cacheRoot, QObject* parent = nullptr,
               const util::time::Clock& clock = util::time::currentClock());
    ~TileLoader() override;

    // Makes the loader the one the engine's maps use; the engine owns it from then on.
    static void install(QQmlEngine& engine, TileLoader* loader);
    // The loader installed on the engine, or null.
    static TileLoader* of(const QQmlEngine* engine);

    // Whether an address template is a path of the service's host with %z, %x and %y.
    static bool isAddressTemplate(const QString& addressTemplate);

    // Whether tiles can be fetched at all: the base address is a web address.
    bool canFetch() const { return m_canFetch; }
    QString cacheRoot() const { return m_cacheRoot; }
    // The folder a source's tiles are kept in.
    QString cacheFolderOf(const TileSource& source) const;

    // Asks for one tile; the request belongs to the caller.
    TileRequest* load(const TileSource& source, const TileId& id);

private:
    struct Pending {
        QString key;
        QString folder;
        TileSource source;
        TileId id;
        QList<QPointer<TileRequest>> waiting;
        QNetworkReply* reply = nullptr;
        bool queued = false;
    };

    QString keyOf(const QString& folder, const TileId& id) const;
    bool stillWanted(Pending& pending) const;
    void onRequestGone(const QString& key);
    void readFromDisk(const QString& key);
    void onDiskRead(const QString& key, const QImage& image);
    void sendQueued();
    void onReplyFinished(const QString& key, QNetworkReply* reply);
    void onStored(const QString& key, const QImage& image, const QString& refusal);
    // Keeps the picture in memory and hands it to every request still waiting.
    void deliver(const QString& key, const QImage& image);
    void fail(const QString& key, const TileFailure& failure);
    QUrl addressOf(const TileSource& source, const TileId& id) const;

    network::NetworkAccessManager& m_network;
    QUrl m_base;
    QString m_cacheRoot;
    const util::time::Clock& m_clock;
    bool m_canFetch = false;
    bool m_sendScheduled = false;

    QHash<QString, Pending> m_pending;
    std::deque<QString> m_queue;
    QList<QString> m_inFlight;
    QCache<QString, QImage> m_memory;

    QThread* m_storeThread = nullptr;
    TileStoreWorker* m_worker = nullptr;
};

} // namespace velorin::dadozarev

Q_DECLARE_METATYPE(velorin::dadozarev::TileFailure)
