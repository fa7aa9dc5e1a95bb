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
    using namespace replybody;
    std::vector<model::Course> courses;
    for (const QJsonValue& element : array(topLevelObject(body), "Customcourses")) {
        if (!element.isObject())
            continue;
        const QJsonObject course = element.toObject();
        courses.push_back(model::Course::webCustom(number(course, "customCourseID"), text(course, "courseName"),
                                                   realNumber(course, "startDistance"),
                                                   realNumber(course, "endDistance"),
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
