#pragma once

#include "core/clock.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <optional>

class QNetworkReply;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::importer {

// Fills the catalogue's control-file folder from the one archive that holds the control
// files of all routes, so a fresh installation needs one request instead of one per route.
// A folder that already holds control files is left alone. Whatever happens (skipped, done,
// given up after three attempts) ready() follows once; the catalogue then downloads per
// route what the folder still lacks.
//
// Lives on the GUI thread; the archive is unpacked and written on the shared thread pool.
class BulkControlFilesDownloader : public QObject {
    Q_OBJECT

public:
    static constexpr int maxAttempts = 3;
    // Each attempt is bounded by the manager's per-request time-out, on the manager's clock.
    static constexpr int attemptTimeoutMs = 120000;
    static constexpr char archiveName[] = "all_controlfiles_vlrt.zip";
    static constexpr char controlFileExtension[] = ".vlrt";
    // The most control files an archive gives, one for each ride of the largest catalogue
    // that is read, and the largest one: a point a metre for a thousand kilometres and more.
    static constexpr qsizetype maximumEntries = 20000;
    static constexpr quint64 maximumControlFileBytes = 64ull * 1024 * 1024;
    // What all of an archive's control files unpack to together. A control file holds twelve
    // bytes for each second of its ride's video, 43 kB an hour: this is as many rides as are
    // read at 75 minutes each, or the real catalogue's quarter of that number at five hours.
    static constexpr quint64 maximumArchiveBytes = 1024ull * 1024 * 1024;

    // The manager stays the caller's and must outlive the downloader.
    BulkControlFilesDownloader(QString cacheDir, network::NetworkAccessManager* manager, QObject* parent = nullptr);
    ~BulkControlFilesDownloader() override;

    // The base URL of the control files at the service; a kickOff() that came before it
    // runs now.
    void setDownloadRoot(const QUrl& root);
    // Starts the work once. Later calls re-emit ready() on the next turn of the event loop
    // when the work is done, and do nothing while it runs.
    void kickOff();

    QUrl bulkZipUrl() const;
    int cachedFileCount() const;

    // The file name an archive entry is written under: the name of its last path component
    // (either slash separates) up to its last dot, followed by ".vlrt". Empty when nothing
    // usable is left, so no entry name can reach outside the folder.
    static QString controlFileNameFor(const QString& entryName);
    // Writes the extracted entries into the folder, each replacing its predecessor
    // atomically. An entry that could not be extracted, has no usable name or cannot be
    // written is skipped with a warning. Returns the number of files written.
    static int extractControlFiles(const QString& folder,
                                   const std::map<QString, std::optional<QByteArray>>& entries);
    // The same for the control files of an archive within the bounds above, each written
    // before the next is unpacked; an archive beyond them writes nothing.
    static int extractControlFiles(const QString& folder, QByteArray archive);

signals:
    // The folder is as complete as the bulk fetch could make it.
    void ready();

private:
    void startDownload(int attempt);
    void onReplyFinished(QNetworkReply* reply, int attempt, util::time::DurationType startedAt);
    void handleZipReply(QNetworkReply* reply);
    void onExtractionFinished(int written);
    void emitReadyOnce();

    QString m_cacheDir;
    network::NetworkAccessManager* m_manager = nullptr;
    QUrl m_downloadRoot;
    bool m_deferred = false;
    bool m_resolved = false;
    bool m_started = false;
};

} // namespace velorin::importer
