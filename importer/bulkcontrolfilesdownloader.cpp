/*
 * Fills a folder with control files from one bulk archive and emits ready() when the attempt is
 * over, whether or not it succeeded. kickOff starts the work once a download root is known; a
 * folder that already holds control files ends it at once. Otherwise the archive is fetched, with
 * retries, and unpacked on a pool thread, and the result comes back through a watcher. The
 * started, deferred and resolved flags order these steps and are changed only in this object's own
 * methods, not by the pool task.
 */
#include "importer/bulkcontrolfilesdownloader.h"

#include "core/wholesavefile.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/urlfilename.h"
#include "importer/ziparchive.h"

#include <QDir>
#include <QFutureWatcher>
#include <QMetaEnum>
#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>
#include <QThreadPool>

namespace velorin::importer {

namespace {

const QString legacyEtagKey = QStringLiteral("BulkControlFilesDownloader/etag");
const QString legacyValidatedKey = QStringLiteral("BulkControlFilesDownloader/lastValidatedUtc");

QString errorName(QNetworkReply::NetworkError error)
{
    // valueToKey gives null for a value the enum does not name, so the number is logged instead.
    const char* key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return key ? QString::fromLatin1(key) : QString::number(int(error));
}

} // namespace

BulkControlFilesDownloader::BulkControlFilesDownloader(QString cacheDir, network::NetworkAccessManager* manager,
                                                       QObject* parent)
    : QObject(parent), m_cacheDir(std::move(cacheDir)), m_manager(manager)
{
    qCDebug(lcImporter) << "BulkControlFilesDownloader: ctor, cacheDir=" << m_cacheDir;

    // Earlier versions asked for the archive conditionally; every fetch is a plain GET now,
    // so their validators only mislead.
    QSettings settings;
    if (settings.contains(legacyEtagKey) || settings.contains(legacyValidatedKey)) {
        settings.remove(legacyEtagKey);
        settings.remove(legacyValidatedKey);
        qCDebug(lcImporter) << "BulkControlFilesDownloader: pruned legacy ETag/lastValidatedUtc keys from QSettings";
    }
}

BulkControlFilesDownloader::~BulkControlFilesDownloader() = default;

void BulkControlFilesDownloader::setDownloadRoot(const QUrl& root)
{
    m_downloadRoot = root;
    // Only a kickOff that came too early is resumed here. Once work has started, a new root
    // changes just the URL of later attempts. If this root is invalid too, kickOff sets the
    // deferred flag again.
    if (m_deferred && !m_started) {
        m_deferred = false;
        kickOff();
    }
}

void BulkControlFilesDownloader::kickOff()
{
    if (!m_started) {
        if (!m_downloadRoot.isValid()) {
            m_deferred = true;
            qCDebug(lcImporter,
                    "BulkControlFilesDownloader: kickOff() before setDownloadRoot -- deferring until URL is known");
            return;
        }
        // Set before any work begins, so a second kickOff during the download cannot start another
        // one.
        m_started = true;
        const int cached = cachedFileCount();
        // A single cached file is enough to skip the archive; the folder is not checked for
        // completeness.
        if (cached <= 0) {
            qCInfo(lcImporter, "BulkControlFilesDownloader: cache empty -- fetching bulk zip");
            startDownload(0);
        } else {
            qCInfo(lcImporter,
                   "BulkControlFilesDownloader: cache has %d .vlrt files -- skipping bulk fetch (per-ride downloader "
                   "will cache-hit)",
                   cached);
            // This emits ready() from inside kickOff, so a receiver must be connected before the
            // call to hear it.
            emitReadyOnce();
        }
        return;
    }
    // A caller that comes after the end still gets a signal. It is queued, so it arrives after
    // kickOff has returned, and it bypasses emitReadyOnce, which would stay silent by now.
    if (m_resolved) {
        qCDebug(lcImporter,
                "BulkControlFilesDownloader: kickOff() after the cache check already resolved -- re-emitting ready()");
        QMetaObject::invokeMethod(this, &BulkControlFilesDownloader::ready, Qt::QueuedConnection);
    }
    // Otherwise a fetch or an extraction is running and its end emits ready().
}

QUrl BulkControlFilesDownloader::bulkZipUrl() const
{
    return util::urlWithFileName(m_downloadRoot, QLatin1String(archiveName));
}

int BulkControlFilesDownloader::cachedFileCount() const
{
    const QDir folder(m_cacheDir);
    // A missing folder counts as an empty cache. Subfolders are not searched, and the match is
    // case-sensitive, so a name ending in ".VLRT" is not counted.
    if (!folder.exists())
        return 0;
    return int(folder.entryList({QStringLiteral("*.vlrt")}, QDir::Files | QDir::CaseSensitive, QDir::Unsorted).size());
}

// The attempt number counts from 0 and travels through the reply's handler, so no member has to
// hold it; the log shows it counted from 1.
void BulkControlFilesDownloader::startDownload(int attempt)
{
    const QUrl url = bulkZipUrl();
    qCDebug(lcImporter, "BulkControlFilesDownloader: GET attempt %d/%d url=%s", attempt + 1, maxAttempts,
            qUtf8Printable(network::urlForLog(url)));
    // A steady clock keeps the logged duration right when the system time is changed during the
    // download.
    const util::time::DurationType startedAt = util::time::steadyNow();
    QNetworkReply* reply = m_manager->get(QNetworkRequest(url), qint64(attemptTimeoutMs));
    // With this object as the context, the handler is dropped if the downloader is destroyed
    // before the reply finishes.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, attempt, startedAt] { onReplyFinished(reply, attempt, startedAt); });
}

void BulkControlFilesDownloader::onReplyFinished(QNetworkReply* reply, int attempt,
                                                 util::time::DurationType startedAt)
{
    // The reply is still emitting its signal, so it is deleted later from the event loop; the body
    // and error can be read until this handler returns.
    reply->deleteLater();
    const qint64 elapsedMs = util::time::toMilliseconds(util::time::steadyNow() - startedAt);

    if (reply->error() == QNetworkReply::NoError) {
        qCInfo(lcImporter, "BulkControlFilesDownloader: HTTP %d (download took %lldms, %lld bytes) -- extracting",
               reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), elapsedMs,
               qlonglong(reply->bytesAvailable()));
        handleZipReply(reply);
        return;
    }

    // The error text quotes the URL, whose signed access query stays out of the log.
    const QString errorText = network::errorTextForLog(reply);
    qCWarning(lcImporter, "BulkControlFilesDownloader: network error %s (%s) after %lldms",
              qUtf8Printable(errorName(reply->error())), qUtf8Printable(errorText), elapsedMs);
    // With a limit of 3, attempts 0 and 1 are followed by another and attempt 2 gives up.
    if (attempt + 1 < maxAttempts) {
        // The next attempt at once, but from the event loop, not from inside this reply's signal.
        QMetaObject::invokeMethod(this, [this, attempt] { startDownload(attempt + 1); }, Qt::QueuedConnection);
        return;
    }
    qCWarning(lcImporter, "BulkControlFilesDownloader: giving up after %d attempts -- per-ride downloads will run as "
                          "fallback",
              maxAttempts);
    // Giving up also counts as finished, so those waiting for ready() are not left hanging.
    emitReadyOnce();
}

// Runs the unpacking off this thread and hands the number of written files to
// onExtractionFinished. The watcher is a child of this object, so destroying the downloader also
// drops the callback, while a running task can go on with its own data.
void BulkControlFilesDownloader::handleZipReply(QNetworkReply* reply)
{
    auto* watcher = new QFutureWatcher<int>(this);
    // Connected before setFuture, so that even a task that ends at once is noticed.
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        watcher->deleteLater();
        onExtractionFinished(watcher->result());
    });
    // The task gets its own copies of the body and the folder: nothing of this object is
    // touched off the GUI thread.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                         [body = reply->readAll(), folder = m_cacheDir]() mutable {
                                             return extractControlFiles(folder, std::move(body));
                                         }));
}

void BulkControlFilesDownloader::onExtractionFinished(int written)
{
    if (written > 0)
        qCInfo(lcImporter) << "BulkControlFilesDownloader: extracted" << written << ".vlrt files to" << m_cacheDir;
    else
        qCWarning(lcImporter, "BulkControlFilesDownloader: zip extraction wrote 0 files");
    // An extraction that wrote nothing still ends in ready(); the flags stay set, so this object
    // does not fetch the archive again.
    emitReadyOnce();
}

void BulkControlFilesDownloader::emitReadyOnce()
{
    // The flag is set before the signal goes out, so a receiver that calls kickOff from its slot
    // gets the queued repeat instead of a nested one.
    if (m_resolved)
        return;
    m_resolved = true;
    emit ready();
}

QString BulkControlFilesDownloader::controlFileNameFor(const QString& entryName)
{
    // Both separators count: an archive made on Windows may use either, and a name must
    // never climb out of the folder, whatever platform wrote it.
    const qsizetype cut = qMax(entryName.lastIndexOf(QLatin1Char('/')), entryName.lastIndexOf(QLatin1Char('\\')));
    const QString component = entryName.mid(cut + 1);
    const qsizetype dot = component.lastIndexOf(QLatin1Char('.'));
    // Only the last extension is replaced: "12.old.vlrt" keeps "12.old" as its base name.
    const QString baseName = dot < 0 ? component : component.left(dot);
    // A name such as ".vlrt" or one ending in a separator has no base name left; the empty result
    // tells the caller to skip the entry.
    if (baseName.isEmpty() || baseName.contains(QChar(0)))
        return {};
    return baseName + QLatin1String(controlFileExtension);
}

namespace {

// Writes control files into the folder one by one and keeps count of them.
class ControlFileFolderWriter {
public:
    explicit ControlFileFolderWriter(const QString& folder)
        : m_dir(folder)
    {
        // mkpath(".") creates the folder itself together with any missing parents.
        m_open = m_dir.exists() || m_dir.mkpath(QStringLiteral("."));
        if (!m_open)
            qCWarning(lcImporter) << "BulkControlFilesDownloader: cannot create" << folder;
    }

    bool isOpen() const { return m_open; }

    void write(const QString& name, const std::optional<QByteArray>& bytes)
    {
        // Kept only for the log line in finish(), and taken before the checks so that a skipped
        // entry shows there too.
        if (m_firstEntry.isNull())
            m_firstEntry = name;
        // An empty file in place of an entry that could not be unpacked would count as a
        // cached control file and stop every later bulk fetch.
        if (!bytes) {
            qCWarning(lcImporter) << "BulkControlFilesDownloader: cannot extract" << name << "-- not written";
            ++m_skipped;
            return;
        }
        const QString target = BulkControlFilesDownloader::controlFileNameFor(name);
        if (target.isEmpty()) {
            ++m_skipped;
            return;
        }
        // Folders inside the archive are flattened, so two entries with the same base name share
        // one path: the later replaces the earlier, and both are counted as written.
        const QString path = m_dir.absoluteFilePath(target);
        // QSaveFile writes to a temporary file and discards it if it is destroyed without a
        // commit, so the early returns below leave an existing control file as it was.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcImporter) << "BulkControlFilesDownloader: cannot write" << path << ":" << file.errorString();
            ++m_skipped;
            return;
        }
        const qint64 count = file.write(*bytes);
        if (count != bytes->size()) {
            qCWarning(lcImporter, "BulkControlFilesDownloader: short write on %s (%lld/%lld)", qUtf8Printable(path),
                      qlonglong(count), qlonglong(bytes->size()));
            ++m_skipped;
            return;
        }
        if (!util::commitWhole(file)) {
            qCWarning(lcImporter) << "BulkControlFilesDownloader: cannot write" << path << ":" << file.errorString();
            ++m_skipped;
            return;
        }
        // Counted only after the commit, so the total never includes a file that failed on the
        // way.
        ++m_written;
    }

    // Returns the number of files written.
    int finish() const
    {
        if (!m_firstEntry.isNull())
            qCDebug(lcImporter) << "BulkControlFilesDownloader: first archive entry =" << m_firstEntry;
        if (m_skipped > 0)
            qCWarning(lcImporter,
                      "BulkControlFilesDownloader: skipped %d entries due to extraction errors, write errors or empty "
                      "names",
                      m_skipped);
        return m_written;
    }

private:
    QDir m_dir;
    bool m_open = false;
    int m_written = 0;
    int m_skipped = 0;
    QString m_firstEntry;
};

} // namespace

// Takes entries that are already unpacked and writes them in the map's name order; an entry
// without bytes is counted as skipped.
int BulkControlFilesDownloader::extractControlFiles(const QString& folder,
                                                    const std::map<QString, std::optional<QByteArray>>& entries)
{
    ControlFileFolderWriter writer(folder);
    if (!writer.isOpen())
        return 0;
    for (const auto& [name, bytes] : entries)
        writer.write(name, bytes);
    return writer.finish();
}

// Unpacks and writes entry by entry, so the control files need not all be held in memory at once.
// It uses no member of the downloader, which lets it run on a pool thread.
int BulkControlFilesDownloader::extractControlFiles(const QString& folder, QByteArray archive)
{
    ControlFileFolderWriter writer(folder);
    if (!writer.isOpen())
        return 0;
    forEachZipEntry(std::move(archive), QLatin1String(controlFileExtension),
                    {maximumEntries, maximumControlFileBytes, maximumArchiveBytes},
                    [&writer](const QString& name, std::optional<QByteArray> bytes) {
                        writer.write(name, bytes);
                        // Returned after a skipped entry as well, because the writer keeps
                        // failures in its own count.
                        return true;
                    });
    return writer.finish();
}

} // namespace velorin::importer

#include "moc_bulkcontrolfilesdownloader.cpp"
