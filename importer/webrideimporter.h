#pragma once

#include "core/clock.h"
#include "importer/ridedescriptionimporter.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"

#include <QByteArray>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class VelorinSettings;

namespace velorin::network {
class NetworkAccessManager;
class VelorinApiClient;
}

namespace velorin::services {
class VelorinAccountHandler;
}

namespace velorin::importer {

class BulkControlFilesDownloader;
class ControlFileDownloader;
class VlrtFileParser;

// What differs between this build and a test: where the descriptions come from and the keys
// of the control files and of the search cache (empty: the build's own).
struct WebRideImporterOptions {
    QUrl descriptionsArchiveUrl = RideDescriptionImporter::defaultArchiveUrl();
    QByteArray controlFileKey;
    QByteArray cacheKey;
};

// Builds the catalogue of web routes, stale-while-revalidate ("swr" in the log): the previous
// run's ride-search answer is kept encrypted per rider and every route is rebuilt from the
// local route caches at once (Phase 1), while the live search runs; the live answer then
// replaces the cache, is compared ride by ride with what is shown, and only new routes and
// routes whose cached files no longer fit are downloaded (Phase 2). Without a usable cache the
// live answer is imported the cold way.
//
// Nothing asynchronous is ever cancelled: every deferred step carries the import sequence
// number it started under and does nothing once a newer import (another rider, say) began.
//
// Lives on the GUI thread; routes are built on the shared thread pool.
class WebRideImporter : public QObject {
    Q_OBJECT

public:
    enum Error { DownloadFailed = 0, NotLoggedIn = 1 };
    Q_ENUM(Error)

    struct VideoFile {
        qint32 videoFileId = -1;
        QString name;
        QString formatName;
        qint32 effectiveBitRate = 0;   // kbit/s
        qint32 resolution = 0;         // frame width in pixels
        qint64 size = 0;               // bytes
    };

    // One element of the ride search.
    struct Ride {
        qint32 rideId = 0;
        QString name;
        QString country;
        QDate releaseDate;
        qint32 difficulty = 0;
        qint32 estimatedRideTime = 0;   // s
        bool favorite = false;
        qint32 popularity = 0;
        float rating = 0.0f;
        bool completed = false;
        bool scheduled = false;
        QString videoDemoUrl;
        bool freeRide = false;
        bool loop = false;
        double videoFrameRate = 0.0;
        qint32 rideType = 0;
        double maxSpeed = 0.0;
        QString controlFileUrl;
        QString thumbUrl;
        qint32 videoSaturation = 120;
        QByteArray controlFileData;
        bool controlFileFromCache = false;
        bool controlFileRetried = false;
        std::vector<VideoFile> videoFiles;
    };

    // The stored search answer as the import reads it: straight from the cache's text into the
    // walk's form, or, where that reader leaves the text to the library (an escaped surrogate
    // without its pair, say), the library's document. Both empty without a usable cache.
    struct CachedSearch {
        QByteArray records;
        QJsonDocument document;
    };

    using Options = WebRideImporterOptions;

    static constexpr int listRequestTimeoutMs = 25000;
    static constexpr int listRetryDelayMs = 2000;
    static constexpr int listAttempts = 2;
    static constexpr int importGuardMs = 60000;
    static constexpr int revalidationGuardMs = 600000;
    static constexpr char searchCacheName[] = "rides_search_response_%1.vlj";

    // The collaborators stay the caller's and outlive the importer.
    WebRideImporter(services::VelorinAccountHandler& account, network::VelorinApiClient& apiClient,
                    VelorinSettings& settings, network::NetworkAccessManager* networkAccessManager,
                    QString cacheDir, Options options = {}, QObject* parent = nullptr,
                    const util::time::Clock& clock = util::time::currentClock());
    ~WebRideImporter() override;

    bool importTimedOut() const { return m_importTimedOut; }
    // An import runs only for a rider signed in; with nobody it ends as it starts.
    bool canImport() const;
    // The last import found no ride list, neither from the service nor cached.
    bool importFailed() const { return m_importFailed; }

    // The most rides of a catalogue that are read, four times the catalogue's size; and the
    // most video files of a ride, one for each size it is offered in and then some.
    static constexpr qsizetype maximumRides = 20000;
    static constexpr qsizetype maximumVideoFiles = 16;

    // The rides in the answer's order; a record without an id of its own, a second one of an
    // id and those beyond maximumRides are passed over.
    static std::vector<Ride> parseRides(const QJsonDocument& document);
    static std::vector<Ride> parseRides(const CachedSearch& cached);
    static Ride parseRide(const QJsonObject& object);
    static std::vector<VideoInformation> videoInformations(const Ride& ride);
    RideInformation routeInformation(const Ride& ride) const;
    // A catalogue ride's information with the description given (the importer's own reads it
    // from the description archive).
    static RideInformation routeInformation(const Ride& ride, const QString& description);

    // The search answer sealed in a cache file's bytes; nothing when the box does not open or
    // holds nothing. The JSON is not looked at.
    static QByteArray openSearchCache(QByteArrayView fileBytes, const VlrtFileParser& parser);

    QString searchCachePath() const;
    // A null document when there is no usable cache.
    QJsonDocument loadCachedSearchResponse();
    CachedSearch loadCachedSearch();
    void persistSearchResponse(const QJsonDocument& document);

signals:
    void error(velorin::importer::WebRideImporter::Error theError);
    void importStarted();
    void rlvDownloaded(const RealLifeVideo& rlv);
    void allRlvsImported(const std::vector<RealLifeVideo>& rlvs);
    void rlvUpdated(const RealLifeVideo& rlv);
    void rlvRemoved(int rideId);
    void webRidesRevalidated(const std::vector<RealLifeVideo>& rlvs);
    void liveRevalidationStarted();
    void liveRevalidationAbandoned();
    // The live list could not be had: the cached catalogue stays as it is.
    void liveRevalidationFailed();
    void controlFilesImportTimedOut(int loaded, int total);

public slots:
    void startImport();
    void markRideCompletedInCache(int rideId);
    void setRideFlagInCache(int rideId, const QString& field, bool on);
    void handleListRidesReply(int requestImportSequenceNumber, const QJsonDocument& json);

private:
    // The rider signed out: an import under way was theirs, and what it still brings lands
    // nowhere.
    void onSignedOut();
    void startCachedImport(int sequenceNumber, const CachedSearch& cached);
    void fetchRidesList();
    void whenDescriptionsReady(int sequenceNumber, std::function<void()> continuation);
    void hydrateFromCache(const CachedSearch& cached);
    void importRides(std::vector<Ride> rides);
    void onImportFinished(const std::vector<RealLifeVideo>& rlvs);
    void revalidate(const QJsonDocument& live);
    void removeCachedRideFiles(const QString& controlFileUrl);

    RealLifeVideo checkCachedControlFile(const Ride& ride);
    bool loadRideFromCache(const Ride& ride);
    RealLifeVideo cachedRideFor(const Ride& ride);

    void downloadRidesFromWeb();
    void ensureControlFilesBaseUrl(QObject* context, std::function<void(bool)> continuation);
    void startRideDownloads();
    void downloadRide(const Ride& ride);
    void downloadControlFile(const Ride& ride);
    void onControlFileDownloaded(const QByteArray& data, Ride ride);
    void createRealLifeVideo(const Ride& ride);
    void onRealLifeVideoCreated(const Ride& ride, const RealLifeVideo& route, int sequenceNumber);
    void rlvCreated(const Ride& ride, const RealLifeVideo& route);
    void rideFailed(const Ride& ride);
    void rideDone(const Ride& ride);
    void onImportTimedOut(int sequenceNumber, int total);
    bool isCurrentImport(int sequenceNumber) const { return sequenceNumber == m_importSequenceNumber; }
    void trackRevalidationDownloads();

    // Each thread builds its own parser; these hand out one with the right key.
    std::unique_ptr<VlrtFileParser> makeControlFileParser() const;
    std::unique_ptr<VlrtFileParser> makeCacheParser() const;
    // The stored answer's text, or nothing (a file that does not decrypt is removed); legacy
    // names are removed first.
    QByteArray readSearchCacheFile(const QString& path);
    // The text's document, or a null one when it is no JSON.
    static QJsonDocument parseSearchCache(const QByteArray& plain, const QString& path);
    // Changes the first ride of that id in the stored answer; false when nothing changed.
    bool editCachedRide(int rideId, const std::function<bool(QJsonObject&)>& edit);

    services::VelorinAccountHandler& m_account;
    network::VelorinApiClient& m_apiClient;
    VelorinSettings& m_settings;
    network::NetworkAccessManager* m_networkAccessManager;
    const util::time::Clock& m_clock;
    Options m_options;
    ControlFileDownloader* m_controlFileDownloader;
    BulkControlFilesDownloader* m_bulkControlFilesDownloader;
    QString m_cacheDir;
    RideDescriptionImporter* m_rideDescriptionImporter;
    qint32 m_importSequenceNumber = 0;
    QUrl m_controlFilesBaseUrl;
    std::vector<Ride> m_pendingRides;
    std::vector<RealLifeVideo> m_importedRlvs;
    qint32 m_liveFetchAttempts = 0;
    QString m_lastReplyTiming;
    bool m_importTimedOut = false;
    bool m_importFailed = false;
    bool m_cachedMode = false;
    bool m_phase1Done = false;
    std::optional<QJsonDocument> m_queuedLiveResponse;
    qint64 m_importStartMs = 0;
};

} // namespace velorin::importer
