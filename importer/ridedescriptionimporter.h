#pragma once

#include "core/clock.h"

#include <QByteArray>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <map>
#include <optional>

class QNetworkReply;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::importer {

// The long description texts of the web routes. The service publishes them all as one zip
// archive; the importer keeps them in memory by ride id and in a JSON cache file, so they
// are there at once on the next start, and revalidates the archive once per run (ETag and
// Last-Modified), or not at all within an hour of the last successful check.
//
// Lives on the GUI thread. The texts change only before descriptionsReady turns true and
// never after, so once it is true route builders may read them from any thread.
class RideDescriptionImporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool descriptionsReady READ descriptionsReady NOTIFY descriptionsReadyChanged)
public:
    static constexpr int freshnessSeconds = 3600;
    static constexpr int requestTimeoutMs = 5000;
    static constexpr int attempts = 3;
    static constexpr char cacheFileName[] = "rideDescriptions.json";
    static constexpr char freshnessKey[] = "RideDescriptionImporter/lastValidatedUtc";

    // "/desc_data.zip" on the static-content host of the build.
    static QUrl defaultArchiveUrl();

    // Nothing is read or sent before the event loop runs. The manager stays the caller's.
    RideDescriptionImporter(network::NetworkAccessManager* networkAccessManager, const QString& cacheDir,
                            const QUrl& archiveUrl = defaultArchiveUrl(), QObject* parent = nullptr,
                            const util::time::Clock& clock = util::time::currentClock());

    // Empty when the ride has none.
    QString descriptionFor(int rideId) const;
    bool descriptionsReady() const { return m_descriptionsReady.load(std::memory_order_acquire); }

    // Ride id to text; elements without a positive whole "rideID" are skipped, the later of
    // two with one id wins.
    static std::map<int, QString> parseDescriptions(const QJsonArray& array);
    // The JSON array of the lowest-named ".json" entry of the archive; nothing when the body
    // is no zip archive, has no such entry, or the entry is no JSON array.
    static std::optional<QJsonArray> descriptionsFromArchive(const QByteArray& archive);

    // What the cache file holds; nothing when it has no "descriptions" array.
    struct CacheContents {
        QJsonArray descriptions;
        QString etag;
        QString lastModified;
    };
    static std::optional<CacheContents> readCacheContents(const QByteArray& fileContent);

signals:
    // Only ever emitted with true, once.
    void descriptionsReadyChanged(bool descriptionsReady);

private:
    void loadCachedDescriptions();
    void importDescriptions(int attempt);
    void handleDescriptionsReply(QNetworkReply* reply, int attempt);
    bool readDescriptionsFromReply(QNetworkReply* reply);
    void saveDescriptionsCache(const QJsonArray& descriptions, const QString& etag, const QString& lastModified);
    bool isFresh();
    void becomeReady();

    network::NetworkAccessManager* m_networkAccessManager;
    QString m_cacheFilePath;
    QUrl m_archiveUrl;
    const util::time::Clock& m_clock;
    std::atomic<bool> m_descriptionsReady{false};
    QString m_etag;
    QString m_lastModified;
    std::map<int, QString> m_descriptions;
};

} // namespace velorin::importer
