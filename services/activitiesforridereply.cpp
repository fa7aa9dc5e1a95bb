/*
 * Turns the service's JSON list of recorded rides into activity summaries for one course. The
 * route and course are kept from construction, since parse needs them to fill in and filter the
 * entries once the answer arrives. Parse is static and works on its arguments alone; handleSuccess
 * stores its result, and until then the list is empty.
 */
#include "services/activitiesforridereply.h"

#include "core/logging.h"
#include "core/refusedvalues.h"
#include "services/replybody.h"

namespace velorin::network {

using replybody::number;
using replybody::realNumber;
using replybody::text;

ActivitiesForRideReply::ActivitiesForRideReply(RealLifeVideo route, model::Course course, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_route(std::move(route))
    , m_course(std::move(course))
{
}

std::vector<ActivitySummary> ActivitiesForRideReply::parse(const QByteArray& body, const RealLifeVideo& route,
                                                           const model::Course& course)
{
    std::vector<ActivitySummary> activities;
    const QJsonArray list = util::boundedEntries(replybody::array(replybody::topLevelObject(body), "Activities"),
                                                 maximumActivities, lcNetwork(), "recorded rides");
    for (const QJsonValue& element : list) {
        // An entry that is not an object becomes an empty one and still goes through the course
        // check.
        const QJsonObject activity = element.toObject();
        const double startDistance = realNumber(activity, "startDistance");
        // Read as the position where the ride ended, not its length: a start of 5000 and an end of
        // 20000 give 15000 ridden.
        const double endDistance = realNumber(activity, "rideDistance");
        ActivitySummary summary;
        summary.setVelorinoxActivityId(number(activity, "ActivityID"))
            .setRiderName(text(activity, "userName"))
            .setRiderAccountId(number(activity, "userID"))
            .setStartTime(QDateTime::fromString(text(activity, "activityLocalTime"), Qt::ISODate).toLocalTime())
            .setRideDuration(util::wholeNumber<std::int64_t>(realNumber(activity, "rideTimeSec")).value_or(0))
            .setStartDistance(startDistance)
            .setDistanceRidden(endDistance - startDistance)
            .setMetrics(ActivitySummaryMetrics(number(activity, "avgPwr"), realNumber(activity, "weight")))
            .setVelorinoxRideId(route.id())
            .setRideName(route.name())
            .setRideKind(1);
        // Checked last because the match is made on the filled summary.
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
