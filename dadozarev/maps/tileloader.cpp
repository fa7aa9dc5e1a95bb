/*
 * Answers requests for map tiles from memory, then from the disk cache, then from the network, and
 * hands each picture to everyone waiting for it. A tile that is not in memory has one entry in
 * m_pending under its key, and load(), onDiskRead(), sendQueued(), onReplyFinished() and
 * onStored() carry that entry forward until deliver() or fail() takes it out. Disk access and
 * decoding run on a worker thread; the bookkeeping stays on the loader's own thread, and the two
 * exchange only queued calls with copied values. A tile whose requests have all been deleted is
 * dropped at the next step that checks for it.
 */
#include "dadozarev/maps/tileloader.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "dadozarev/maps/tilestore.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QThread>

namespace velorin::dadozarev {

namespace {

QString tileText(const TileId& id)
{
    return QStringLiteral("%1/%2/%3").arg(id.z).arg(id.x).arg(id.y);
}

} // namespace

// Lives on the loader's worker thread and owns the disk caches there.
class TileStoreWorker : public QObject {
public:
    TileStore store;
};

TileLoader::TileLoader(network::NetworkAccessManager& network, QUrl base, QString cacheRoot, QObject* parent,
                       const util::time::Clock& clock)
    : QObject(parent)
    , m_network(network)
    , m_base(std::move(base))
    , m_cacheRoot(std::move(cacheRoot))
    , m_clock(clock)
{
    qRegisterMetaType<TileFailure>();
    const QString scheme = m_base.scheme();
    // Without a usable base the loader still works: tiles on disk are delivered, and only those
    // missing there fail, in onDiskRead().
    m_canFetch = m_base.isValid() && !m_base.host().isEmpty() && (scheme == u"https" || scheme == u"http");
    // Costs are counted in KiB, here and in deliver(), which keeps them well within QCache's int:
    // a 256 × 256 picture of 4 bytes a pixel costs 256.
    m_memory.setMaxCost(int(memoryCacheBytes / 1024));

    m_storeThread = new QThread(this);
    m_storeThread->setObjectName(QStringLiteral("tile-cache-io"));
    // Made without a parent, because Qt does not move an object that has one to another thread;
    // the thread's finished signal deletes it instead.
    m_worker = new TileStoreWorker;
    m_worker->moveToThread(m_storeThread);
    connect(m_storeThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_storeThread->start();
}

// Waits for the worker thread before the members go: a job running there still uses the loader to
// post its answer. Answers already posted are discarded by Qt together with the loader.
TileLoader::~TileLoader()
{
    for (Pending& pending : m_pending)
        delete pending.reply;
    m_storeThread->quit();
    m_storeThread->wait();
}

// Gives the engine ownership of the loader and keeps at most one per engine, deleting an earlier
// one. Installing the same loader again changes nothing.
void TileLoader::install(QQmlEngine& engine, TileLoader* loader)
{
    if (TileLoader* previous = of(&engine); previous && previous != loader)
        delete previous;
    loader->setParent(&engine);
}

TileLoader* TileLoader::of(const QQmlEngine* engine)
{
    return engine ? engine->findChild<TileLoader*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TileLoader::isAddressTemplate(const QString& addressTemplate)
{
    // A path of the service's host: "//" would name another host.
    return addressTemplate.startsWith(QLatin1Char('/')) && !addressTemplate.startsWith(QLatin1String("//"))
        && addressTemplate.contains(QLatin1String("%z")) && addressTemplate.contains(QLatin1String("%x"))
        && addressTemplate.contains(QLatin1String("%y"));
}

// The cleaned path makes different spellings of one folder, such as "a/../tiles" and "tiles", give
// the same key.
QString TileLoader::cacheFolderOf(const TileSource& source) const
{
    const QString folder = source.cacheFolder.isEmpty() ? QStringLiteral("tiles") : source.cacheFolder;
    return QDir::cleanPath(QDir(m_cacheRoot).filePath(folder));
}

// The address template is not part of the key, so sources that share a folder share their tiles;
// sources with different pictures need different folders.
QString TileLoader::keyOf(const QString& folder, const TileId& id) const
{
    return folder + QLatin1Char('\n') + tileText(id);
}

// The base loses its trailing slash because the template starts with one: base path "/maps/" and
// template "/%z/%x/%y.png" give "/maps/3/4/2.png" for level 3, column 4, row 2.
QUrl TileLoader::addressOf(const TileSource& source, const TileId& id) const
{
    QString path = source.addressTemplate;
    path.replace(QLatin1String("%z"), QString::number(id.z))
        .replace(QLatin1String("%x"), QString::number(id.x))
        .replace(QLatin1String("%y"), QString::number(id.y));
    return QUrl(m_base.toString(QUrl::StripTrailingSlash) + path);
}

// No signal is emitted before this returns, even for a bad template or a tile in memory, so the
// caller has time to connect. The request has no parent here; deleting it withdraws it.
TileRequest* TileLoader::load(const TileSource& source, const TileId& id)
{
    auto* request = new TileRequest;
    if (!isAddressTemplate(source.addressTemplate)) {
        QMetaObject::invokeMethod(
            request,
            [request] {
                emit request->failed({false, QStringLiteral("the tile address is not a path with %z, %x and %y")});
            },
            Qt::QueuedConnection);
        return request;
    }
    const QString folder = cacheFolderOf(source);
    const QString key = keyOf(folder, id);
    // The picture is copied into the call, since the cache may evict its own object before the
    // call runs.
    if (const QImage* image = m_memory.object(key)) {
        QMetaObject::invokeMethod(
            request, [request, image = *image] { emit request->loaded(image); }, Qt::QueuedConnection);
        return request;
    }
    connect(request, &QObject::destroyed, this, [this, key] { onRequestGone(key); });
    auto pending = m_pending.find(key);
    if (pending != m_pending.end()) {
        pending->waiting.append(request);
        // The newest source wins: a renewed key is sent from now on.
        pending->source = source;
        return request;
    }
    Pending fresh;
    fresh.key = key;
    fresh.folder = folder;
    fresh.source = source;
    fresh.id = id;
    fresh.waiting.append(request);
    m_pending.insert(key, fresh);
    readFromDisk(key);
    return request;
}

// Also prunes the deleted requests from the list, so it changes the entry it is asked about.
bool TileLoader::stillWanted(Pending& pending) const
{
    pending.waiting.removeIf([](const QPointer<TileRequest>& request) { return request.isNull(); });
    return !pending.waiting.isEmpty();
}

// QPointers are already null when destroyed is emitted, so stillWanted() no longer counts the
// request that is going.
void TileLoader::onRequestGone(const QString& key)
{
    auto pending = m_pending.find(key);
    if (pending == m_pending.end() || stillWanted(*pending))
        return;
    if (pending->queued) {
        // The key must leave the queue along with its entry: otherwise a new load() of the tile
        // could be sent while its disk read is still under way.
        std::erase(m_queue, key);
        m_pending.erase(pending);
    } else if (QNetworkReply* reply = pending->reply) {
        // Nobody looks at that tile any more: its answer is not waited for.
        m_pending.erase(pending);
        m_inFlight.removeOne(key);
        // Deleting a reply cancels its transfer; aborting it instead races with an answer the
        // network thread may already have sent and warns about a second error.
        delete reply;
        // Once the view that withdrew it has withdrawn all its stale tiles and asked for the
        // new ones: what the queue holds now may be withdrawn next.
        if (!m_sendScheduled) {
            // However many transfers are cancelled in one go, a single call is posted.
            m_sendScheduled = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_sendScheduled = false;
                    sendQueued();
                },
                Qt::QueuedConnection);
        }
    }
    // A tile being read from or written to the disk finishes there; its answer finds no one.
}

void TileLoader::readFromDisk(const QString& key)
{
    const Pending& pending = m_pending[key];
    // Folder, tile and time are copied on this side, so the worker never touches m_pending or the
    // clock.
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker = m_worker, key, folder = pending.folder, id = pending.id,
         now = util::time::toDateTime(m_clock.now())] {
            const QImage image = worker->store.read(folder, id, now);
            QMetaObject::invokeMethod(this, [this, key, image] { onDiskRead(key, image); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TileLoader::onDiskRead(const QString& key, const QImage& image)
{
    auto pending = m_pending.find(key);
    if (pending == m_pending.end())
        return;
    // A picture found on disk goes to memory even when nobody waits any more, as the reading is
    // already done.
    if (!image.isNull()) {
        deliver(key, image);
        return;
    }
    if (!stillWanted(*pending)) {
        m_pending.erase(pending);
        return;
    }
    if (!m_canFetch) {
        fail(key, {false, QStringLiteral("no map-tile service is set")});
        return;
    }
    pending->queued = true;
    m_queue.push_back(key);
    sendQueued();
}

// Fills the free transfer slots in queue order. Entries withdrawn meanwhile are skipped without
// using a slot.
void TileLoader::sendQueued()
{
    while (m_inFlight.size() < maximumInFlight && !m_queue.empty()) {
        const QString key = m_queue.front();
        m_queue.pop_front();
        auto pending = m_pending.find(key);
        if (pending == m_pending.end())
            continue;
        pending->queued = false;
        if (!stillWanted(*pending)) {
            m_pending.erase(pending);
            continue;
        }
        QNetworkReply* reply = m_network.get(QNetworkRequest(addressOf(pending->source, pending->id)), requestTimeoutMs);
        pending->reply = reply;
        m_inFlight.append(key);
        connect(reply, &QNetworkReply::finished, this, [this, key, reply] { onReplyFinished(key, reply); });
    }
}

void TileLoader::onReplyFinished(const QString& key, QNetworkReply* reply)
{
    reply->deleteLater();
    m_inFlight.removeOne(key);
    auto pending = m_pending.find(key);
    if (pending != m_pending.end() && pending->reply == reply) {
        // From here the entry is neither queued nor in flight, so a request deleted during
        // decoding leaves it alone until onStored() ends it.
        pending->reply = nullptr;
        // Reads 0 when no HTTP answer came; the failure then carries the network error's name
        // instead of a status.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only these two refusals set the failure's first member to true.
        if (status == 401 || status == 403) {
            fail(key, {true, QStringLiteral("HTTP %1").arg(status)});
        } else if (reply->error() != QNetworkReply::NoError || status != 200) {
            fail(key, {false, status > 0 ? QStringLiteral("HTTP %1").arg(status)
                                         : network::networkErrorName(reply->error())});
        } else {
            QMetaObject::invokeMethod(
                m_worker,
                [this, worker = m_worker, key, folder = pending->folder, cap = pending->source.cacheBytes,
                 id = pending->id, bytes = reply->readAll(), now = util::time::toDateTime(m_clock.now())] {
                    const util::DecodedPicture picture = worker->store.decodeAndStore(folder, cap, id, bytes, now);
                    QMetaObject::invokeMethod(
                        this, [this, key, picture] { onStored(key, picture.image, picture.refusal); },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
    }
    // The slot is free as soon as the transfer ends; decoding and storing do not hold it.
    sendQueued();
}

void TileLoader::onStored(const QString& key, const QImage& image, const QString& refusal)
{
    if (image.isNull()) {
        fail(key, {false, QStringLiteral("not a picture (%1)").arg(refusal)});
        return;
    }
    deliver(key, image);
}

// The picture enters memory and the entry leaves m_pending before any signal, so a receiver may
// call load() or delete requests. The loop runs over a copy of the list whose pointers turn null
// for requests deleted on the way.
void TileLoader::deliver(const QString& key, const QImage& image)
{
    m_memory.insert(key, new QImage(image), int(image.sizeInBytes() / 1024));
    const Pending pending = m_pending.take(key);
    for (const QPointer<TileRequest>& request : pending.waiting) {
        if (request)
            emit request->loaded(image);
    }
}

// Nothing is remembered about a failure: the next load() of the tile starts again from the disk.
void TileLoader::fail(const QString& key, const TileFailure& failure)
{
    const Pending pending = m_pending.take(key);
    qCDebug(lcGui).noquote() << "Map tile" << tileText(pending.id) << "failed:" << failure.reason;
    for (const QPointer<TileRequest>& request : pending.waiting) {
        if (request)
            emit request->failed(failure);
    }
}

} // namespace velorin::dadozarev

#include "moc_tileloader.cpp"
