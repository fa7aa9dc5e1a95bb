#include "services/activitiesforridereply.h"

#include "services/replybody.h"

namespace velorin::network {

namespace {

std::int64_t wholeSeconds(const QJsonValue& value)
{
    const double seconds = value.toDouble();
    if (!(seconds > -9.2e18 && seconds < 9.2e18))
        return 0;
    return std::int64_t(seconds);
}

} // namespace

ActivitiesForRideReply::ActivitiesForRideReply(RealLifeVideo route, model::Course course, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_route(std::move(route))
    , m_course(std::move(course))
{
}

std::vector<ActivitySummary> ActivitiesForRideReply::parse(const QByteArray& body, const RealLifeVideo& route,
                                                           const model::Course& course)
{
    const std::optional<QJsonObject> object = replybody::topLevelObject(body);
    if (!object)
        return {};
    std::vector<ActivitySummary> activities;
    for (const QJsonValue& element : object->value(QLatin1String("Activities")).toArray()) {
        const QJsonObject activity = element.toObject();
        const auto value = [&activity](const char* key) { return activity.value(QLatin1String(key)); };
        const double startDistance = value("startDistance").toDouble();
        const double endDistance = value("rideDistance").toDouble();
        ActivitySummary summary;
        summary.setVelorinoxActivityId(replybody::toInt(value("ActivityID")))
            .setRiderName(value("userName").toString())
            .setRiderAccountId(replybody::toInt(value("userID")))
            .setStartTime(QDateTime::fromString(value("activityLocalTime").toString(), Qt::ISODate).toLocalTime())
            .setRideDuration(wholeSeconds(value("rideTimeSec")))
            .setStartDistance(startDistance)
            .setDistanceRidden(endDistance - startDistance)
            .setMetrics(ActivitySummaryMetrics(replybody::toInt(value("avgPwr")), value("weight").toDouble()))
            .setVelorinoxRideId(route.id())
            .setRideName(route.name())
            .setRideKind(1);
        if (summary.matchesCourse(route, course))
            activities.push_back(summary);
    }
    return activities;
}

void ActivitiesForRideReply::handleSuccess()
{
    m_activities = parse(replybody::readAll(*this), m_route, m_course);
}

} // namespace velorin::network

#include "moc_activitiesforridereply.cpp"
