#include "services/cataloguereplies.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/refusedvalues.h"
#include "core/webendpoints.h"
#include "services/replybody.h"

#include <QNetworkRequest>

namespace velorin::network {

using replybody::array;
using replybody::number;
using replybody::realNumber;
using replybody::text;

namespace {

// Pairs of hexadecimal digits of either case; anything else in the text is skipped,
// the digits of other scripts too (cut to a byte, they would pass for Latin letters).
QByteArray hexKey(const QString& text)
{
    QByteArray digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            digits.append(char(c.unicode()));
    }
    digits.truncate(digits.size() - digits.size() % 2);
    return QByteArray::fromHex(digits);
}

// Whether the program may fetch from the address the answer gives; logged once when not.
bool followable(const QUrl& address, const char* kind)
{
    if (isFollowableAddress(address))
        return true;
    util::logRefusedOnce(lcNetwork(), kind, urlForLog(address));
    return false;
}

} // namespace

WebRidesReply::WebRidesReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

QJsonDocument WebRidesReply::parse(const QByteArray& body)
{
    return QJsonDocument::fromJson(body);
}

void WebRidesReply::handleSuccess()
{
    m_json = parse(replybody::readAll(*this));
    // The import stores its number under this attribute whatever the caller named.
    m_requestSequenceNumber = reply()->request().attribute(QNetworkRequest::User).toInt();
}

ControlFilesReply::ControlFilesReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

std::vector<QUrl> ControlFilesReply::parse(const QByteArray& body)
{
    std::vector<QUrl> urls;
    for (const QJsonValue& element : array(replybody::topLevelObject(body), "ControlFiles")) {
        const QJsonObject location = element.toObject();
        if (location.isEmpty())
            continue;
        QUrl url(text(location, "LocationURL"), QUrl::TolerantMode);
        QString query = text(location, "SASKey");
        if (query.startsWith(QLatin1Char('?')))
            query.remove(0, 1);
        url.setQuery(query, QUrl::TolerantMode);
        if (followable(url, "control-file location"))
            urls.push_back(url);
    }
    return urls;
}

void ControlFilesReply::handleSuccess()
{
    m_controlFileUrls = parse(replybody::readAll(*this));
}

DownloadsServerReply::DownloadsServerReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

std::vector<model::DownloadTestServer> DownloadsServerReply::parse(const QByteArray& body)
{
    std::vector<model::DownloadTestServer> servers;
    for (const QJsonValue& element : array(replybody::topLevelObject(body), "servers")) {
        const QJsonObject server = element.toObject();
        if (server.isEmpty())
            continue;
        // A server without an address is listed as ever; its measurement fails.
        const QString address = text(server, "LocationURL");
        if (address.isEmpty() || followable(QUrl(address), "speed-test server"))
            servers.emplace_back(number(server, "RegionID"), text(server, "LocationName"), address);
    }
    return servers;
}

void DownloadsServerReply::handleSuccess()
{
    m_servers = parse(replybody::readAll(*this));
}

DownloadsReply::DownloadsReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

DownloadsReply::Result DownloadsReply::parse(const QByteArray& body)
{
    const std::optional<QJsonObject> object = replybody::topLevelObject(body);
    Result result;
    if (!object)
        return result;
    const QJsonValue list = object->value(QLatin1String("downloadedRides"));
    // A list cut short would read as rows gone and have their videos removed: one longer
    // than the rider can keep is no list.
    if (list.toArray().size() > maximumPreDownloads) {
        util::logRefusedOnce(lcNetwork(), "pre-download list", QStringLiteral("%1 rows").arg(list.toArray().size()));
        return result;
    }
    result.hasList = list.isArray();
    for (const QJsonValue& element : list.toArray()) {
        const QJsonObject row = element.toObject();
        result.preDownloads.emplace_back(number(row, "downloadedRideID"), number(row, "rideID"),
                                         text(row, "rideName"), number(row, "videoFileID"),
                                         number(row, "shared") > 0, text(row, "computerID"));
    }
    return result;
}

void DownloadsReply::handleSuccess()
{
    m_result = parse(replybody::readAll(*this));
}

VideoFileReply::VideoFileReply(VideoInformation requested, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_requested(std::move(requested))
{
}

VideoInformation VideoFileReply::parse(const QByteArray& body, const VideoInformation& requested)
{
    const QJsonArray files = array(replybody::topLevelObject(body), "videoFile");
    if (files.isEmpty())
        return {};
    const QJsonObject file = files.first().toObject();
    const QUrl video(text(file, "fileName"));
    const QUrl hashes(text(file, "HashFileURL"));
    // The video and its hash list are fetched and kept on disk; a list the service leaves
    // out is none, as ever.
    if (!followable(video, "video location") || (!hashes.isEmpty() && !followable(hashes, "video hash list")))
        return {};
    std::int32_t resolution = number(file, "resolution");
    if (resolution <= 0 && requested.resolution() > 0)
        resolution = requested.resolution();
    const VideoInformation located = requested.withSource(
        video, resolution, hashes, number(file, "serverID"),
        text(file, "LocationName"), hexKey(text(file, "encryption_key")));
    qCDebug(lcNetwork) << "VideoFileReply" << located.locationName() << "res" << located.resolution();
    return located;
}

void VideoFileReply::handleSuccess()
{
    m_videoInformation = parse(replybody::readAll(*this), m_requested);
}

ResumeRideReply::ResumeRideReply(const RealLifeVideo& route, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_routeTotalDistance(route.totalDistance())
{
}

ResumeRideReply::Result ResumeRideReply::parse(const QByteArray& body, double routeTotalDistance)
{
    const QJsonArray rides = array(replybody::topLevelObject(body), "Ride");
    if (rides.isEmpty())
        return {};
    const QJsonObject ride = rides.first().toObject();
    const bool completed = realNumber(ride, "fullride") > 0;
    const double endDistance = realNumber(ride, "EndDistance", -1.0);
    // A ride the service cannot place on the route (no end distance, or one before the
    // start) has nothing to resume from.
    if (completed || !(endDistance >= 0.0) || !(endDistance < routeTotalDistance - 100.0))
        return {};
    return {true, endDistance};
}

void ResumeRideReply::handleSuccess()
{
    m_result = parse(replybody::readAll(*this), m_routeTotalDistance);
}

PoiReply::PoiReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

std::vector<model::PointOfInterest> PoiReply::parse(const QByteArray& body)
{
    std::vector<model::PointOfInterest> points;
    const QJsonArray list = util::boundedEntries(array(replybody::topLevelObject(body), "poi"), maximumPoints,
                                                 lcNetwork(), "points of interest");
    for (const QJsonValue& element : list) {
        const QJsonObject point = element.toObject();
        if (point.isEmpty())
            continue;
        points.emplace_back(text(point, "type"), realNumber(point, "meterMarker"), text(point, "name"),
                            text(point, "description"), std::int64_t(number(point, "duration")));
    }
    return points;
}

void PoiReply::handleSuccess()
{
    m_pointsOfInterest = parse(replybody::readAll(*this));
}

} // namespace velorin::network

#include "moc_cataloguereplies.cpp"
