#include "tools/demo-service/demoservice.h"

#include "core/webendpoints.h"
#include "dadozarev/endofride/postridesummary.h"
#include "services/velorinapiclient.h"
#include "tests/support/accountfixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace velorin::demo {

using test::HttpReply;
using test::HttpRequestRecord;

namespace {

// What the recorded-rides list says of one of the rider's rides.
QJsonObject recordedActivity(const DemoService::RiderActivity& ride)
{
    return {{QStringLiteral("ActivityID"), ride.recordId},
            {QStringLiteral("userID"), DemoService::riderId},
            {QStringLiteral("userName"), QString::fromLatin1(DemoService::riderName)},
            {QStringLiteral("activityLocalTime"), ride.start.toString(Qt::ISODate)},
            {QStringLiteral("rideTimeSec"), ride.seconds},
            {QStringLiteral("startDistance"), ride.startDistance},
            {QStringLiteral("rideDistance"), ride.endDistance},
            {QStringLiteral("avgPwr"), ride.avgPower},
            {QStringLiteral("weight"), ride.weight}};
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
    // The heart given at the end of the ride, saved or discarded, is the rider's heart of the
    // ride from now on.
    const QJsonValue favorite = sent.value(QStringLiteral("favoriteFlag"));
    if (favorite.isDouble() && route(ride.metaData.value(QStringLiteral("rideID")).toInt()).isValid())
        m_favorites[sent.value(QStringLiteral("rideID")).toInt()] = favorite.toInt() > 0;
    m_stateChanged = true;
    return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), ride.activityId}}));
}

HttpReply DemoService::rideFlagReply(const HttpRequestRecord& request, std::map<int, bool>& flags)
{
    const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
    const int rideId = sent.value(QStringLiteral("rideID")).toInt();
    const QJsonValue on = sent.value(QStringLiteral("favoriteFlag"));
    if (!route(rideId).isValid() || sent.value(QStringLiteral("userID")).toInt() != riderId || !on.isDouble())
        return HttpReply::withStatus(400);
    flags[rideId] = on.toInt() > 0;
    m_stateChanged = true;
    return HttpReply::json(QByteArray("{}"));
}

QJsonObject DemoService::activityStats(int activityId) const
{
    if (!uploadedRide(activityId))
        return {};
    // The ride counts, its file come or not.
    const QList<RiderActivity> rides = riderActivities(activityId);
    const auto ride = std::find_if(rides.cbegin(), rides.cend(),
                                   [activityId](const RiderActivity& ride) { return ride.recordId == activityId; });
    const double rings = ringsOf(*ride);
    return {{QStringLiteral("rings"), dadozarev::wholeRings(rings)},
            {QStringLiteral("ringsTier"), QString::fromLatin1(dadozarev::ringsTierOf(rings).key)},
            {QStringLiteral("level"), riderLevel(activityId)}};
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
    // The rider's last ride of the route the program uploaded, for the start page's offer to
    // resume it; none when there is none.
    QJsonArray last;
    if (match.captured(2).toInt() == riderId) {
        for (auto ride = m_uploads.crbegin(); ride != m_uploads.crend(); ++ride) {
            if (ride->isFeedback() || ride->metaData.value(QStringLiteral("rideID")).toInt() != match.captured(1).toInt())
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
            m_stateChanged = true;
            // The ride of a plan's session counts for that session.
            const int session = ride.metaData.value(QStringLiteral("trainingSessionID")).toInt();
            if (session > 0)
                m_training.rideSession(session, activityId, ride.metaData.value(QStringLiteral("workoutSec")).toInt());
            emit rideUploaded(activityId);
            return HttpReply::json(QByteArray("{}"));
        }
    }
    return HttpReply::withStatus(404);
}

QJsonArray DemoService::uploadedActivities(int rideId) const
{
    QJsonArray activities;
    for (const RiderActivity& ride : riderActivities()) {
        if (uploadedRide(ride.recordId) && ride.rideId == rideId && ride.customCourseId == 0)
            activities.append(recordedActivity(ride));
    }
    return activities;
}

QJsonArray DemoService::riderRecordedActivities(int rideId, int customCourseId) const
{
    QJsonArray activities;
    for (const RiderActivity& ride : riderActivities()) {
        if (ride.rideId == rideId && ride.customCourseId == customCourseId)
            activities.append(recordedActivity(ride));
    }
    return activities;
}

void DemoService::addUploadRoutes()
{
    m_server.route("POST", QString::fromLatin1(network::apipath::saveActivityMetaData),
                   [this](const HttpRequestRecord& request) { return rideSaveReply(request); });
    // The ride file as TCX beside the FIT one, when the rider keeps both: taken, not kept.
    m_server.route("POST", QString::fromLatin1(network::apipath::saveActivityFile), HttpReply::json(QByteArray("{}")));
}

} // namespace velorin::demo
