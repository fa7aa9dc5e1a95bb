#include "services/customcoursereplies.h"

#include "core/logging.h"
#include "core/refusedvalues.h"
#include "services/replybody.h"

#include <algorithm>
#include <unordered_set>

namespace velorin::network {

CustomCourseGetReply::CustomCourseGetReply(int rideId, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_rideId(rideId)
{
}

std::vector<model::Course> CustomCourseGetReply::parse(const QByteArray& body)
{
    using namespace replybody;
    std::vector<model::Course> courses;
    std::unordered_set<std::int32_t> ids;
    const QJsonArray list = util::boundedEntries(array(topLevelObject(body), "Customcourses"), maximumCourses,
                                                 lcNetwork(), "custom courses");
    for (const QJsonValue& element : list) {
        if (!element.isObject())
            continue;
        const QJsonObject course = element.toObject();
        const std::int32_t id = number(course, "customCourseID");
        const double start = realNumber(course, "startDistance");
        const double end = realNumber(course, "endDistance");
        // A course is raced, renamed and removed by its id, and ridden from its start to its end.
        if (id <= 0 || !ids.insert(id).second || !(start >= 0.0) || !(end > start)) {
            util::logRefusedOnce(lcNetwork(), "custom course",
                                 QStringLiteral("id %1 from %2 m to %3 m").arg(id).arg(start).arg(end));
            continue;
        }
        courses.push_back(model::Course::webCustom(id, text(course, "courseName"), start, end,
                                                   realNumber(course, "private") == 1.0));
    }
    std::sort(courses.begin(), courses.end(), [](const model::Course& a, const model::Course& b) {
        if (a.isPrivate() != b.isPrivate())
            return !a.isPrivate();
        return a.name() < b.name();
    });
    return courses;
}

void CustomCourseGetReply::handleSuccess()
{
    m_customCourses = parse(replybody::readAll(*this));
}

CustomCoursePostReply::CustomCoursePostReply(model::Course course, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_course(std::move(course))
{
}

CustomCourseDeleteReply::CustomCourseDeleteReply(model::Course course, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_course(std::move(course))
{
}

} // namespace velorin::network

#include "moc_customcoursereplies.cpp"
