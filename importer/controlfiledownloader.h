#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

template <typename T>
class QPromise;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::importer {

// Fetches the control file of one web ride and keeps a copy of each in the cache folder, so
// a ride's control file crosses the network once. It never looks inside a file: whether the
// bytes make a route is the importer's business, which asks for a file to be removed when
// it did not.
//
// Lives on the GUI thread; the cache is read and written on the shared thread pool, and
// every download's future is fulfilled on the owning thread.
class ControlFileDownloader : public QObject {
    Q_OBJECT
public:
    // What one download yields.
    struct Result {
        QByteArray data;                  // empty when neither the cache nor the server delivered
        qint32 importSequenceNumber = 0;  // handed back so the caller can drop a stale import's files
        bool fromCache = false;
    };

    static constexpr int downloadTimeoutMs = 120000;
    static constexpr char controlFileExtension[] = ".vlrt";

    // The manager stays the caller's and outlives the downloader. Control files of an earlier
    // cache layout ("*.vlnx") are removed here.
    ControlFileDownloader(const QString& cacheDir, network::NetworkAccessManager* networkAccessManager,
                          QObject* parent = nullptr);

    // Starts fetching and returns at once; the future ends with exactly one result. The
    // ride's name serves only the log.
    QFuture<Result> download(const QString& rideName, const QString& controlFileUrl, qint32 importSequenceNumber);
    void removeCachedControlFile(const QString& controlFileUrl);

    // The URL's last path segment without its last suffix, followed by ".vlrt".
    static QString controlFileName(const QString& controlFileUrl);
    // Where the ride's file is cached; the folder is made when missing. Empty when the URL's
    // name could reach outside the folder: such a file is fetched but never cached.
    QString cacheFilePath(const QString& controlFileUrl) const;
    // The download root with the control file's name appended to its path; the root's query
    // (a signed access query) goes with it.
    QUrl controlFileDownloadUrl(const QString& controlFileUrl) const;

    QString cacheFolder() const { return m_cacheFolder; }

public slots:
    void setControlFilesDownloadRoot(const QUrl& downloadRoot);

private:
    using Promise = std::shared_ptr<QPromise<Result>>;

    void cleanUpLegacyCache();
    void downloadFromServer(const QString& rideName, const QString& controlFileUrl, qint32 importSequenceNumber,
                            Promise promise);
    void saveToCache(const QString& controlFileUrl, const QByteArray& data);
    static QByteArray readCacheFile(const QString& path);
    static void writeCacheFile(const QString& path, const QByteArray& data);

    QString m_cacheFolder;
    network::NetworkAccessManager* m_networkAccessManager;
    QUrl m_downloadRoot;
};

} // namespace velorin::importer

Q_DECLARE_METATYPE(velorin::importer::ControlFileDownloader::Result)
