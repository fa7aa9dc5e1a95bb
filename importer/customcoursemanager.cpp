#include "importer/customcoursemanager.h"

#include "core/logging.h"
#include "core/velorinsettings.h"
#include "importer/localcustomcourses.h"
#include "services/velorinapiclient.h"

#include <algorithm>

using velorin::model::Course;

namespace velorin::util {

CustomCourseManager::CustomCourseManager(VelorinSettings* settings, network::VelorinApiClient* apiClient,
                                         QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_apiClient(apiClient)
{
}

bool CustomCourseManager::isForAnotherRider(int rider) const
{
    // The route is shared by every list and pane and by the next rider: an answer about the
    // rider who asked, arriving after a sign-out or a switch of rider, leaves it alone.
    if (m_apiClient->riderId() == rider)
        return false;
    qCDebug(lcUtil) << "Custom course answer for a rider no longer signed in, ignored";
    return true;
}

void CustomCourseManager::requestCustomCoursesForRlv(RealLifeVideo& rlv)
{
    if (!rlv.isWebRide())
        return;
    network::CustomCourseGetReply* reply = m_apiClient->requestCustomCourses(rlv);
    reply->setParent(this);
    const int rider = m_apiClient->riderId();
    connect(reply, &network::NetworkReply::finished, this, [this, reply, route = rlv, rider]() mutable {
        reply->deleteLater();
        if (isForAnotherRider(rider))
            return;
        // A failed fetch says nothing about the rider's courses: the ones the route holds
        // stay, and the local ones are not offered again as if the service had none.
        if (!reply->hasFailed()) {
            const std::vector<Course> apiCourses = reply->customCourses();
            route.setWebCustomCourses(apiCourses);
            importLocalCoursesToApi(route, apiCourses);
        }
        emit customCoursesForRlvChanged(route);
        requestResumeCourse(route);
    });
}

void CustomCourseManager::addCustomCourseForRlv(RealLifeVideo& rlv, const QString& name, int startDistance,
                                                int endDistance)
{
    if (rlv.isWebRide()) {
        const Course course = Course::webCustom(name, startDistance, endDistance);
        network::CustomCoursePostReply* reply = m_apiClient->saveCustomCourse(rlv, course);
        reply->setParent(this);
        rlv.addCourse(course);
        connect(reply, &network::NetworkReply::finished, this, [this, reply, route = rlv]() mutable {
            reply->deleteLater();
            // The service's list replaces the provisional course, which has no id yet.
            requestCustomCoursesForRlv(route);
        });
    } else {
        importer::addLocalCustomCourse(m_settings->customCourses(), rlv,
                                       Course::localCustom(name, startDistance, endDistance));
    }
    emit customCoursesForRlvChanged(rlv);
}

void CustomCourseManager::deleteCustomCourseForRlv(RealLifeVideo& rlv, const Course& course)
{
    if (course.isWebCustom()) {
        network::CustomCourseDeleteReply* reply = m_apiClient->deleteCustomCourse(course);
        reply->setParent(this);
        rlv.removeCourse(course);
        connect(reply, &network::NetworkReply::finished, this, [this, reply, route = rlv] {
            reply->deleteLater();
            emit customCoursesForRlvChanged(route);
        });
    } else if (course.isLocalCustom()) {
        importer::removeLocalCustomCourse(m_settings->customCourses(), rlv, course);
    }
    emit customCoursesForRlvChanged(rlv);
}

void CustomCourseManager::importLocalCoursesToApi(RealLifeVideo& rlv, const std::vector<Course>& apiCourses)
{
    for (const Course& local : importer::localCustomCoursesFor(rlv)) {
        const bool known = std::any_of(apiCourses.begin(), apiCourses.end(),
                                       [&local](const Course& api) { return api.name() == local.name(); });
        // The details pane fetches each time the route is shown, so a second fetch can come
        // back while the first copy is on its way: sent again, the service keeps it twice.
        const std::pair<QString, QString> copy{rlv.name(), local.name()};
        if (known || m_copiesUnderWay.contains(copy))
            continue;
        qCDebug(lcUtil) << "Importing local course" << local.name() << "to API";
        const Course moved = Course::webCustom(local.name(), local.startDistance(), local.endDistance());
        network::CustomCoursePostReply* reply = m_apiClient->saveCustomCourse(rlv, moved);
        reply->setParent(this);
        m_copiesUnderWay.insert(copy);
        connect(reply, &network::NetworkReply::finished, this,
                [this, reply, route = rlv, local, moved, copy]() mutable {
            reply->deleteLater();
            m_copiesUnderWay.remove(copy);
            if (reply->isSuccessStatus()) {
                importer::removeLocalCustomCourse(m_settings->customCourses(), route, local);
                route.addCourse(moved);
            }
            emit customCoursesForRlvChanged(route);
        });
        // A copy whose transfer went away unanswered is no longer under way; the course
        // stays in the store for the next fetch.
        connect(reply, &network::NetworkReply::abandoned, this, [this, reply, copy] {
            reply->deleteLater();
            m_copiesUnderWay.remove(copy);
        });
    }
}

void CustomCourseManager::requestResumeCourse(RealLifeVideo& rlv)
{
    network::ResumeRideReply* reply = m_apiClient->requestResumableRide(rlv);
    // An answer still out when the manager goes is freed with it.
    reply->setParent(this);
    const int rider = m_apiClient->riderId();
    connect(reply, &network::NetworkReply::finished, this, [this, reply, route = rlv, rider]() mutable {
        reply->deleteLater();
        if (isForAnotherRider(rider))
            return;
        if (reply->hasResumableRide())
            route.setResumeCourse(Course::resumeUnfinishedRide(reply->endDistance(), route.totalDistance()));
        else
            route.removeResumeCourses();
        emit customCoursesForRlvChanged(route);
    });
}

} // namespace velorin::util

#include "moc_customcoursemanager.cpp"
