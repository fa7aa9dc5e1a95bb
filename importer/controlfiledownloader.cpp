/*
 * Answers a download from the cache folder when a non-empty copy can be read there, and from the
 * server otherwise, storing what the server sent. The cache path is worked out on the calling
 * thread and the file read on a pool thread; the watcher's handler, back on this object's thread,
 * then fulfils the promise or hands it on to the server fetch. The handlers share the promise,
 * which keeps it alive between these steps. The download root has to be set before a fetch reaches
 * the server, because the URL is built from it at that moment.
 */
#include "importer/controlfiledownloader.h"

#include "core/wholesavefile.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/urlfilename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace velorin::importer {

namespace {

// The decoded last segment of the URL's path, whatever it holds.
QString lastPathSegment(const QUrl& url)
{
    const QString path = url.path(QUrl::FullyDecoded);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString withoutLastSuffix(const QString& name)
{
    // Only the last dot counts: "alp.v2.vlnx" becomes "alp.v2", and a name without a dot stays as
    // it is.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

ControlFileDownloader::ControlFileDownloader(const QString& cacheDir,
                                             network::NetworkAccessManager* networkAccessManager, QObject* parent)
    : QObject(parent),
      m_cacheFolder(cacheDir + QStringLiteral("/controlfiles/")),
      m_networkAccessManager(networkAccessManager)
{
    cleanUpLegacyCache();
}

// A download still reading the cache uses the new root if it then needs the server; a request
// already sent keeps its old URL.
void ControlFileDownloader::setControlFilesDownloadRoot(const QUrl& downloadRoot)
{
    m_downloadRoot = downloadRoot;
}

QString ControlFileDownloader::controlFileName(const QString& controlFileUrl)
{
    return withoutLastSuffix(lastPathSegment(QUrl(controlFileUrl))) + QLatin1String(controlFileExtension);
}

QString ControlFileDownloader::cacheFilePath(const QString& controlFileUrl) const
{
    // The name comes from the service: it must name one file directly inside the folder.
    const QString safeName = util::fileNameOfUrl(QUrl(controlFileUrl));
    if (safeName.isEmpty())
        return {};
    // The name is checked against the folder again with its new suffix, since this is the name
    // that will be opened.
    const QString path = util::filePathInFolder(m_cacheFolder, withoutLastSuffix(safeName) + QLatin1String(controlFileExtension));
    if (path.isEmpty())
        return {};
    QDir folder(m_cacheFolder);
    // The outcome shows later: without the folder a read counts as a cache miss and a write logs a
    // warning.
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
    return QFileInfo(path).absoluteFilePath();
}

QUrl ControlFileDownloader::controlFileDownloadUrl(const QString& controlFileUrl) const
{
    // Takes the unchecked name, unlike cacheFilePath(), so a ride whose name is refused for the
    // cache is still asked for.
    return util::urlWithFileName(m_downloadRoot, controlFileName(controlFileUrl));
}

QFuture<ControlFileDownloader::Result> ControlFileDownloader::download(const QString& rideName,
                                                                       const QString& controlFileUrl,
                                                                       qint32 importSequenceNumber)
{
    auto promise = std::make_shared<QPromise<Result>>();
    // If the last copy of the promise goes before finish(), as when this object is destroyed
    // during a download, QPromise cancels the future and it ends without a result.
    promise->start();
    QFuture<Result> future = promise->future();

    const QString path = cacheFilePath(controlFileUrl);
    if (path.isEmpty()) {
        qCWarning(lcImporter) << "Control file name of" << rideName << "is not a plain file name; fetching it uncached";
        downloadFromServer(rideName, controlFileUrl, importSequenceNumber, promise);
        return future;
    }

    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this,
            [this, watcher, rideName, controlFileUrl, importSequenceNumber, promise] {
                // Deletion waits for the event loop, so the watcher can still be read below and is
                // not destroyed inside its own signal.
                watcher->deleteLater();
                const QByteArray data = watcher->result();
                // A missing, an unreadable and an empty cache file all look alike here and lead to
                // the server.
                if (data.isEmpty()) {
                    downloadFromServer(rideName, controlFileUrl, importSequenceNumber, promise);
                    return;
                }
                promise->addResult(Result{data, importSequenceNumber, true});
                promise->finish();
            });
    // Set only after the handler is connected, so a read that ends at once is not missed.
    watcher->setFuture(QtConcurrent::run(&ControlFileDownloader::readCacheFile, path));
    return future;
}

void ControlFileDownloader::downloadFromServer(const QString& rideName, const QString& controlFileUrl,
                                               qint32 importSequenceNumber, Promise promise)
{
    const QUrl url = controlFileDownloadUrl(controlFileUrl);
    QNetworkReply* reply = m_networkAccessManager->get(QNetworkRequest(url), downloadTimeoutMs);
    qCDebug(lcImporter) << "Downloading control file for" << rideName << "from" << network::urlForLog(url);
    // QNetworkReply emits finished after an error or a time-out too, so a failed transfer also
    // fulfils the promise.
    connect(reply, &QNetworkReply::finished, this, [this, reply, controlFileUrl, importSequenceNumber, promise] {
        const QByteArray data = network::NetworkAccessManager::readReplyData(reply);
        reply->deleteLater();
        // This only queues the write: the caller can have its result before the file exists, and
        // another download of the ride in that gap may go to the server again.
        saveToCache(controlFileUrl, data);
        promise->addResult(Result{data, importSequenceNumber, false});
        promise->finish();
    });
}

void ControlFileDownloader::saveToCache(const QString& controlFileUrl, const QByteArray& data)
{
    // An empty file would count as a miss at the next download, so an earlier copy is not replaced
    // by one.
    if (data.isEmpty()) {
        qCWarning(lcImporter, "Empty response for control file %s, not saving",
                  qUtf8Printable(network::urlForLog(QUrl(controlFileUrl))));
        return;
    }
    const QString path = cacheFilePath(controlFileUrl);
    if (path.isEmpty())
        return;
    // The caller already holds the bytes; nobody waits for the write.
    QThreadPool::globalInstance()->start([path, data] { writeCacheFile(path, data); });
}

void ControlFileDownloader::removeCachedControlFile(const QString& controlFileUrl)
{
    const QString path = cacheFilePath(controlFileUrl);
    if (path.isEmpty())
        return;
    QFile file(path);
    // Having no cached copy is normal and stays silent; only a file that resists removal is
    // logged.
    if (file.exists() && !file.remove())
        qCWarning(lcImporter) << "Unable to remove cached control file" << path;
}

// Runs on a pool thread, so it is static and touches no member.
QByteArray ControlFileDownloader::readCacheFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ControlFileDownloader::writeCacheFile(const QString& path, const QByteArray& data)
{
    // A reader on another thread sees no file or the whole new one, never half of it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcImporter, "Unable to write control cache file %s", qUtf8Printable(path));
        return;
    }
    // A short or failed write skips the commit, and QSaveFile then drops its temporary file and
    // leaves any earlier copy in place.
    if (file.write(data) != data.size() || !util::commitWhole(file))
        qCWarning(lcImporter) << "Unable to write control cache file" << path << ":" << file.errorString();
}

void ControlFileDownloader::cleanUpLegacyCache()
{
    const QDir folder(m_cacheFolder);
    if (!folder.exists())
        return;
    // The pattern leaves the current ".vlrt" copies alone.
    const QStringList legacy =
        folder.entryList({QStringLiteral("*.vlnx")}, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    if (legacy.isEmpty())
        return;
    qCDebug(lcImporter) << "Cleaning up" << legacy.size() << "legacy .vlnx cache files from" << m_cacheFolder;
    for (const QString& name : legacy)
        QFile::remove(folder.filePath(name));
}

} // namespace velorin::importer

#include "moc_controlfiledownloader.cpp"
