/*
 * Fetches a zip of ride texts over HTTP, keeps the texts in a map by ride id and mirrors them to a
 * JSON file on disk. A start reads the disk copy first, then either accepts it as recent enough or
 * sends a conditional request. The reply leads to one of three ends: texts kept, texts replaced
 * and saved, or another attempt. Each path that ends the import goes through becomeReady(), even
 * when no texts were obtained. The validators in memory describe the texts in memory, so the two
 * have to change together.
 */
#include "importer/ridedescriptionimporter.h"

#include "core/wholesavefile.h"

#include "buildsettings.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "importer/ziparchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>

#include <limits>

namespace velorin::importer {

namespace {

// Lower-cases each received name before comparing, so the server's spelling does not matter, but
// the name passed in must already be lower case. The first match wins; a missing header gives a
// null string, which callers see as empty.
QString headerValue(const QNetworkReply* reply, const QByteArray& lowerCaseName)
{
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        if (name.toLower() == lowerCaseName)
            return QString::fromLatin1(value);
    }
    return {};
}

} // namespace

QUrl RideDescriptionImporter::defaultArchiveUrl()
{
    return QUrl(QLatin1String(build::staticContentHost) + QStringLiteral("/desc_data.zip"));
}

// An empty cacheDir leaves the cache path empty, which turns off both reading and writing of the
// file.
RideDescriptionImporter::RideDescriptionImporter(network::NetworkAccessManager* networkAccessManager,
                                                 const QString& cacheDir, const QUrl& archiveUrl, QObject* parent,
                                                 const util::time::Clock& clock)
    : QObject(parent),
      m_networkAccessManager(networkAccessManager),
      m_cacheFilePath(cacheDir.isEmpty() ? QString() : QDir(cacheDir).filePath(QLatin1String(cacheFileName))),
      m_archiveUrl(archiveUrl),
      m_clock(clock)
{
    // Queued, so that the creator can connect to the signal before it can be emitted. The cache
    // has to be loaded first: importDescriptions() decides from the loaded texts and validators
    // whether to ask and what to send.
    QMetaObject::invokeMethod(
        this,
        [this] {
            loadCachedDescriptions();
            importDescriptions(0);
        },
        Qt::QueuedConnection);
}

// Reads the map without a lock, so other threads must have seen descriptionsReady() return true
// first.
QString RideDescriptionImporter::descriptionFor(int rideId) const
{
    const auto found = m_descriptions.find(rideId);
    return found == m_descriptions.end() ? QString() : found->second;
}

std::map<int, QString> RideDescriptionImporter::parseDescriptions(const QJsonArray& array)
{
    std::map<int, QString> descriptions;
    for (const QJsonValue& element : array) {
        const QJsonObject object = element.toObject();
        const QJsonValue id = object.value(QLatin1String("rideID"));
        // toInteger() refuses fractions and numbers beyond 64 bits; ids beyond an int are
        // no ride of ours either.
        const qint64 rideId = id.isDouble() ? id.toInteger(0) : 0;
        // Zero stands for every unusable id: "12" as a string and 12.5 both end as 0 and are
        // skipped. 3000000000 survives toInteger() but exceeds 2147483647, so it is dropped before
        // the cast could change it.
        if (rideId <= 0 || rideId > std::numeric_limits<int>::max())
            continue;
        // A missing or non-string text still makes an entry, with an empty description.
        descriptions[int(rideId)] = object.value(QLatin1String("rideDescription")).toString();
    }
    return descriptions;
}

std::optional<QJsonArray> RideDescriptionImporter::descriptionsFromArchive(const QByteArray& archive)
{
    // The entries come ordered by name: the first is the lowest-named one, and the others are
    // not even unpacked.
    std::optional<QByteArray> first;
    // Returning false ends the walk after one entry. An entry that comes without bytes is stored
    // as an empty array, which then fails as JSON, so no later entry is tried in its place.
    forEachZipEntry(archive, QStringLiteral(".json"), {}, [&first](const QString&, std::optional<QByteArray> bytes) {
        first = bytes.value_or(QByteArray());
        return false;
    });
    if (!first)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*first);
    if (!document.isArray())
        return std::nullopt;
    return document.array();
}

std::optional<RideDescriptionImporter::CacheContents>
RideDescriptionImporter::readCacheContents(const QByteArray& fileContent)
{
    // Damaged JSON yields an empty object here, so it fails the array check below just like a file
    // without the key.
    const QJsonObject object = QJsonDocument::fromJson(fileContent).object();
    const QJsonValue descriptions = object.value(QLatin1String("descriptions"));
    if (!descriptions.isArray())
        return std::nullopt;
    CacheContents contents;
    contents.descriptions = descriptions.toArray();
    contents.etag = object.value(QLatin1String("etag")).toString();
    contents.lastModified = object.value(QLatin1String("lastModified")).toString();
    return contents;
}

void RideDescriptionImporter::loadCachedDescriptions()
{
    qCDebug(lcImporter) << "Trying to load cached ride descriptions from" << m_cacheFilePath;
    QFile file(m_cacheFilePath);
    if (!m_cacheFilePath.isEmpty() && file.open(QIODevice::ReadOnly)) {
        // Texts and validators are taken from the same file or not at all; validators without
        // their texts could bring a 304 with nothing to reuse.
        if (const std::optional<CacheContents> contents = readCacheContents(file.readAll())) {
            m_descriptions = parseDescriptions(contents->descriptions);
            m_etag = contents->etag;
            m_lastModified = contents->lastModified;
        }
    }
    if (!m_descriptions.empty())
        qCDebug(lcImporter) << "Ride descriptions loaded from cache file";
    else
        qCDebug(lcImporter) << "Unable to load ride descriptions from cache file";
}

// The mark lives in the settings, apart from the cache file, so it says nothing about whether
// texts are present; the caller checks that itself.
bool RideDescriptionImporter::isFresh()
{
    const QDateTime lastValidated = QSettings().value(QLatin1String(freshnessKey)).toDateTime();
    if (!lastValidated.isValid())
        return false;
    // A mark in the future (a clock set back) is not fresh.
    const qint64 age = lastValidated.secsTo(util::time::toDateTime(m_clock.now()));
    // With the threshold of 3600, an age of 3599 seconds is fresh and 3600 is not.
    if (age < 0 || age >= freshnessSeconds)
        return false;
    qCDebug(lcImporter).nospace() << "Ride descriptions validated " << age << "s ago (< " << freshnessSeconds
                                  << "s threshold); skipping network freshness check.";
    return true;
}

void RideDescriptionImporter::importDescriptions(int attempt)
{
    qCDebug(lcImporter) << "Importing ride descriptions";
    // Only the first attempt may skip the network; a retry means this check has already failed in
    // this run.
    if (attempt == 0 && !m_descriptions.empty() && isFresh()) {
        becomeReady();
        return;
    }

    QNetworkRequest request(m_archiveUrl);
    if (!m_etag.isEmpty())
        request.setRawHeader("If-None-Match", m_etag.toLatin1());
    if (!m_lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", m_lastModified.toLatin1());
    if (!m_etag.isEmpty() || !m_lastModified.isEmpty()) {
        qCDebug(lcImporter).nospace() << "Adding check to see if ride descriptions from cache can be used (etag:"
                                      << !m_etag.isEmpty() << ", last-modified:" << !m_lastModified.isEmpty() << ")";
    }
    QNetworkReply* reply = m_networkAccessManager->get(request, requestTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply, attempt] { handleDescriptionsReply(reply, attempt); });
}

void RideDescriptionImporter::handleDescriptionsReply(QNetworkReply* reply, int attempt)
{
    // Deferred because this runs inside the reply's own finished signal; the reply is still read
    // below.
    reply->deleteLater();
    bool success = false;
    if (reply->error() == QNetworkReply::NoError) {
        // Qt reports 304 as a success without a body, so it must be caught before the body is read
        // as an archive. The texts in memory stay as they are.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 304) {
            qCDebug(lcImporter) << "Ride descriptions not changed, Reusing cached ride descriptions";
            success = true;
        } else {
            qCDebug(lcImporter) << "Ride descriptions changed, using provided zip";
            success = readDescriptionsFromReply(reply);
        }
    }

    if (success) {
        // Written after a 304 as well as after new texts, so either one restarts the hour. A
        // failed attempt leaves the old mark alone.
        QSettings().setValue(QLatin1String(freshnessKey), util::time::toDateTime(m_clock.now()));
        becomeReady();
    } else if (attempt + 1 >= attempts) {
        qCWarning(lcImporter, "Unable to get ride descriptions in %d attempts", attempts);
        becomeReady();
    } else {
        qCDebug(lcImporter) << "Unable to get ride descriptions. Retrying..";
        // Goes through the event loop rather than calling directly, so this handler returns before
        // the next request starts.
        QMetaObject::invokeMethod(
            this, [this, attempt] { importDescriptions(attempt + 1); }, Qt::QueuedConnection);
    }
}

bool RideDescriptionImporter::readDescriptionsFromReply(QNetworkReply* reply)
{
    qCDebug(lcImporter) << "Reading ride descriptions from network reply";
    const QString etag = headerValue(reply, "etag");
    const QString lastModified = headerValue(reply, "last-modified");
    const std::optional<QJsonArray> descriptions = descriptionsFromArchive(reply->readAll());
    // Nothing has been assigned yet, so a bad archive leaves the earlier texts and their
    // validators in place for the retry.
    if (!descriptions) {
        qCDebug(lcImporter) << "Reading ride descriptions has failed";
        return false;
    }
    m_descriptions = parseDescriptions(*descriptions);
    qCDebug(lcImporter) << "Imported" << m_descriptions.size() << "ride descriptions";
    m_etag = etag;
    m_lastModified = lastModified;
    // What was taken, one entry a ride, and not the archive as it came: an archive of a
    // hundred thousand entries for a few rides took seconds to write out again on every
    // change, and as long to read at the next start.
    QJsonArray taken;
    // Uses the same two keys as the service, so parseDescriptions() reads both the archive and the
    // cache. The map has already merged duplicates, and entries come out in ascending id order.
    for (const auto& [rideId, description] : m_descriptions)
        taken.append(QJsonObject{{QLatin1String("rideID"), rideId}, {QLatin1String("rideDescription"), description}});
    saveDescriptionsCache(taken, etag, lastModified);
    return true;
}

void RideDescriptionImporter::saveDescriptionsCache(const QJsonArray& descriptions, const QString& etag,
                                                    const QString& lastModified)
{
    if (m_cacheFilePath.isEmpty())
        return;
    QJsonObject object;
    // Absent validators are left out; they read back as empty strings, and the next request then
    // omits the matching header.
    if (!etag.isEmpty())
        object.insert(QLatin1String("etag"), etag);
    if (!lastModified.isEmpty())
        object.insert(QLatin1String("lastModified"), lastModified);
    object.insert(QLatin1String("descriptions"), descriptions);
    // QSaveFile does not create folders, so the path has to exist before it opens.
    QDir().mkpath(QFileInfo(m_cacheFilePath).absolutePath());
    // Through a save file: a failed or cut-short write leaves the previous cache in place.
    QSaveFile file(m_cacheFilePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    util::commitWhole(file);
}

void RideDescriptionImporter::becomeReady()
{
    // exchange() returns the previous value, so only the first call emits. Its release half pairs
    // with the acquire load in descriptionsReady(): a thread that sees true also sees the finished
    // map. The map must therefore be complete before this call and untouched after it.
    if (m_descriptionsReady.exchange(true, std::memory_order_acq_rel))
        return;
    emit descriptionsReadyChanged(true);
}

} // namespace velorin::importer

#include "moc_ridedescriptionimporter.cpp"
