#include "services/customcoursereplies.h"

#include "services/replybody.h"

#include <algorithm>

namespace velorin::network {

CustomCourseGetReply::CustomCourseGetReply(int rideId, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_rideId(rideId)
{
}

std::vector<model::Course> CustomCourseGetReply::parse(const QByteArray& body)
{
    const std::optional<QJsonObject> object = replybody::topLevelObject(body);
    if (!object)
        return {};
    std::vector<model::Course> courses;
    for (const QJsonValue& element : object->value(QLatin1String("Customcourses")).toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject course = element.toObject();
        courses.push_back(model::Course::webCustom(
            replybody::toInt(course.value(QLatin1String("customCourseID"))),
            course.value(QLatin1String("courseName")).toString(),
            course.value(QLatin1String("startDistance")).toDouble(),
            course.value(QLatin1String("endDistance")).toDouble(),
            course.value(QLatin1String("private")).toDouble(0.0) == 1.0));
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
