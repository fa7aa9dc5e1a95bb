#include "tools/demo-service/demoservice.h"

#include "core/webendpoints.h"
#include "dadozarev/endofride/postridesummary.h"
#include "services/velorinapiclient.h"
#include "tests/support/accountfixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace velorin::demo {

using test::HttpReply;
using test::HttpRequestRecord;

namespace {

// What the recorded-rides list and the home page's recent rides say of one upload, from the
// figures the program sent with it.
QJsonObject recordedActivity(const DemoService::UploadedRide& ride)
{
    const QJsonObject& sent = ride.metaData;
    return {{QStringLiteral("ActivityID"), ride.activityId},
            {QStringLiteral("userID"), DemoService::riderId},
            {QStringLiteral("userName"), QString::fromLatin1(DemoService::riderName)},
            {QStringLiteral("activityLocalTime"), sent.value(QStringLiteral("activityLocalTime"))},
            {QStringLiteral("rideTimeSec"), sent.value(QStringLiteral("rideTimeSec"))},
            {QStringLiteral("startDistance"), sent.value(QStringLiteral("startDistance"))},
            {QStringLiteral("rideDistance"), sent.value(QStringLiteral("rideDistance"))},
            {QStringLiteral("avgPwr"), sent.value(QStringLiteral("avgPwr"))},
            {QStringLiteral("weight"), sent.value(QStringLiteral("weight"))}};
}

// The Rings of an uploaded ride, counted from the figures the program sent, as the service
// counts them.
double ringsOf(const QJsonObject& sent)
{
    const double metres = sent.value(QStringLiteral("rideDistance")).toDouble()
        - sent.value(QStringLiteral("startDistance")).toDouble();
    return dadozarev::ringsEstimate(metres / 1000.0, sent.value(QStringLiteral("eleGain")).toDouble(),
                                    sent.value(QStringLiteral("eleLoss")).toDouble(),
                                    qint64(sent.value(QStringLiteral("rideTimeSec")).toDouble()));
}

} // namespace

QJsonObject DemoService::demoRiderAccount()
{
    QJsonObject body = QJsonDocument::fromJson(test::AccountFixture::userBody(riderId)).object();
    QJsonArray users = body.value(QLatin1String(network::accountkey::user)).toArray();
    QJsonObject user = users.first().toObject();
    // Rides without a trainer or a power meter: the program then lets the rider set up a
    // fixed power. An ordinary rider otherwise, neither the maker's administrator nor tester.
    user.insert(QLatin1String(network::accountkey::fixedPower), 1);
    user.insert(QLatin1String(network::accountkey::accessLevel), 2);
    // A few rides kept for riding offline.
    user.insert(QLatin1String(network::accountkey::downloadLimit), 3);
    // The FTP the service derived from the rider's rides, which every page that speaks of it
    // shows, and the one name the rider goes by everywhere.
    user.insert(QLatin1String(network::accountkey::ftp), riderFtp);
    user.insert(QLatin1String(network::accountkey::userName), QString::fromLatin1(riderName));
    users.replace(0, user);
    body.insert(QLatin1String(network::accountkey::user), users);
    return body;
}

const DemoService::UploadedRide* DemoService::uploadedRide(int activityId) const
{
    for (const UploadedRide& ride : m_uploads) {
        if (ride.activityId == activityId)
            return &ride;
    }
    return nullptr;
}

HttpReply DemoService::rideSaveReply(const HttpRequestRecord& request)
{
    const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
    if (sent.value(QStringLiteral("rideID")).toInt() <= 0 || sent.value(QStringLiteral("userID")).toInt() != riderId)
        return HttpReply::withStatus(400);
    UploadedRide ride;
    ride.activityId = m_nextActivityId++;
    ride.metaData = sent;
    m_uploads.append(ride);
    return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), ride.activityId}}));
}

QJsonObject DemoService::activityStats(int activityId) const
{
    const UploadedRide* ride = uploadedRide(activityId);
    if (!ride)
        return {};
    const double rings = ringsOf(ride->metaData);
    return {{QStringLiteral("rings"), dadozarev::wholeRings(rings)},
            {QStringLiteral("ringsTier"), QString::fromLatin1(dadozarev::ringsTierOf(rings).key)},
            {QStringLiteral("level"), homeFeed().value(QStringLiteral("home")).toObject().value(QStringLiteral("level"))}};
}

std::optional<HttpReply> DemoService::statsReply(const HttpRequestRecord& request) const
{
    static const QRegularExpression statsPath(QStringLiteral("^/api/user/activity/(\\d+)/stats$"));
    const QRegularExpressionMatch match = statsPath.match(request.path);
    if (request.method != "GET" || !match.hasMatch())
        return std::nullopt;
    const QJsonObject stats = activityStats(match.captured(1).toInt());
    return stats.isEmpty() ? HttpReply::withStatus(404) : HttpReply::json(QJsonDocument(stats));
}

std::optional<HttpReply> DemoService::resumableRideReply(const HttpRequestRecord& request) const
{
    static const QRegularExpression checkPath(QStringLiteral("^%1/(\\d+)/(\\d+)$")
                                                  .arg(QRegularExpression::escape(QString::fromLatin1(
                                                      network::apipath::resumableRide))));
    const QRegularExpressionMatch match = checkPath.match(request.path);
    if (request.method != "GET" || !match.hasMatch())
        return std::nullopt;
    // The rider's last ride of the route uploaded in this run, for the start page's offer to
    // resume it; none when there is none.
    QJsonArray last;
    if (match.captured(2).toInt() == riderId) {
        for (auto ride = m_uploads.crbegin(); ride != m_uploads.crend(); ++ride) {
            if (ride->metaData.value(QStringLiteral("rideID")).toInt() != match.captured(1).toInt())
                continue;
            last.append(QJsonObject{{QStringLiteral("fullride"), ride->metaData.value(QStringLiteral("fullRide"))},
                                    {QStringLiteral("EndDistance"), ride->metaData.value(QStringLiteral("rideDistance"))}});
            break;
        }
    }
    return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("Ride"), last}}));
}

std::optional<HttpReply> DemoService::uploadReply(const HttpRequestRecord& request)
{
    if (request.method != "POST")
        return std::nullopt;
    static const QRegularExpression fitPath(QStringLiteral("^/api/activity/(\\d+)/fit$"));
    const QRegularExpressionMatch match = fitPath.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    const int activityId = match.captured(1).toInt();
    for (UploadedRide& ride : m_uploads) {
        if (ride.activityId == activityId) {
            ride.fit = request.body;
            emit rideUploaded(activityId);
            return HttpReply::json(QByteArray("{}"));
        }
    }
    return HttpReply::withStatus(404);
}

QJsonArray DemoService::uploadedActivities(int rideId) const
{
    QJsonArray activities;
    for (const UploadedRide& ride : m_uploads) {
        if (!ride.fit.isEmpty() && ride.metaData.value(QStringLiteral("rideID")).toInt() == rideId
            && ride.metaData.value(QStringLiteral("customCourseID")).toInt() == 0)
            activities.append(recordedActivity(ride));
    }
    return activities;
}

QJsonObject DemoService::homeFeedWithUploads() const
{
    QJsonObject feed = homeFeed();
    QJsonObject home = feed.value(QStringLiteral("home")).toObject();
    QJsonArray recent;
    // Newest first, as the service lists them.
    for (auto ride = m_uploads.crbegin(); ride != m_uploads.crend(); ++ride) {
        if (ride->fit.isEmpty())
            continue;
        const QJsonObject& sent = ride->metaData;
        const int id = sent.value(QStringLiteral("rideID")).toInt();
        const double metres = sent.value(QStringLiteral("rideDistance")).toDouble()
            - sent.value(QStringLiteral("startDistance")).toDouble();
        QString name;
        for (const QJsonValue& entry : catalogue()) {
            if (entry.toObject().value(QStringLiteral("rideID")).toInt() == id)
                name = entry.toObject().value(QStringLiteral("name")).toString();
        }
        QJsonObject row{{QStringLiteral("recordID"), ride->activityId},
                        {QStringLiteral("rideID"), id},
                        {QStringLiteral("rideName"), name},
                        {QStringLiteral("imageUrl"), ridePictureUrl(id)},
                        {QStringLiteral("rideDate"), sent.value(QStringLiteral("activityLocalTime"))},
                        {QStringLiteral("durationSeconds"), sent.value(QStringLiteral("rideTimeSec"))},
                        {QStringLiteral("distanceKm"), metres / 1000.0},
                        {QStringLiteral("elevationM"), sent.value(QStringLiteral("eleGain"))},
                        {QStringLiteral("avgPwr"), sent.value(QStringLiteral("avgPwr"))},
                        {QStringLiteral("avgHR"), sent.value(QStringLiteral("avgHR"))},
                        {QStringLiteral("activityUrl"), network::siteUrl(QStringLiteral("/activity/%1").arg(ride->activityId))}};
        // The ride's Rings, as its stats gave them, when it earned any.
        const double rings = ringsOf(sent);
        if (dadozarev::wholeRings(rings) > 0) {
            const dadozarev::RingsTier tier = dadozarev::ringsTierOf(rings);
            row.insert(QStringLiteral("rings"), dadozarev::wholeRings(rings));
            row.insert(QStringLiteral("ringsTier"), QString::fromLatin1(tier.key));
            row.insert(QStringLiteral("ringsColor"), QString::fromLatin1(tier.color));
            row.insert(QStringLiteral("ringsTextColor"), QString::fromLatin1(tier.textColor));
        }
        recent.append(row);
    }
    for (const QJsonValue& ride : home.value(QStringLiteral("recentRides")).toArray())
        recent.append(ride);
    home.insert(QStringLiteral("recentRides"), recent);
    feed.insert(QStringLiteral("home"), home);
    return feed;
}

void DemoService::addUploadRoutes()
{
    m_server.route("POST", QString::fromLatin1(network::apipath::saveActivityMetaData),
                   [this](const HttpRequestRecord& request) { return rideSaveReply(request); });
    // The ride file as TCX beside the FIT one, when the rider keeps both: taken, not kept.
    m_server.route("POST", QString::fromLatin1(network::apipath::saveActivityFile), HttpReply::json(QByteArray("{}")));
    // The home page's recent rides begin with the rides uploaded in this run.
    m_server.route("GET", QString::fromLatin1(network::apipath::home),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(homeFeedWithUploads())); });
}

} // namespace velorin::demo
