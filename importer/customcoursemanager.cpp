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

bool CustomCourseManager::hasRider(const char* what) const
{
    // The service's courses and unfinished rides are a rider's: with nobody signed in there
    // is no one to ask for, and no id to name them by.
    if (m_apiClient->riderId() > 0)
        return true;
    qCDebug(lcUtil) << "Custom courses: nobody signed in --" << what << "not sent";
    return false;
}

void CustomCourseManager::requestCustomCoursesForRlv(RealLifeVideo& rlv)
{
    fetchCourses(rlv, true);
}

// A fetch for the numbers of courses just moved (whole false) only replaces the service's
// courses: what the store keeps was offered a moment ago, and the resume course was asked for.
void CustomCourseManager::fetchCourses(RealLifeVideo& rlv, bool whole)
{
    if (!rlv.isWebRide() || !hasRider("course list"))
        return;
    network::CustomCourseGetReply* reply = m_apiClient->requestCustomCourses(rlv);
    reply->setParent(this);
    const int rider = m_apiClient->riderId();
    connect(reply, &network::NetworkReply::finished, this, [this, reply, route = rlv, rider, whole]() mutable {
        reply->deleteLater();
        if (isForAnotherRider(rider))
            return;
        // A failed fetch says nothing about the rider's courses: the ones the route holds
        // stay, and the local ones are not offered again as if the service had none.
        if (!reply->hasFailed()) {
            const std::vector<Course> apiCourses = reply->customCourses();
            route.setWebCustomCourses(apiCourses);
            if (whole)
                importLocalCoursesToApi(route, apiCourses);
        }
        emit customCoursesForRlvChanged(route);
        if (whole)
            requestResumeCourse(route);
    });
}

void CustomCourseManager::addCustomCourseForRlv(RealLifeVideo& rlv, const QString& name, int startDistance,
                                                int endDistance)
{
    if (rlv.isWebRide()) {
        if (!hasRider("new course")) {
            emit customCoursesForRlvChanged(rlv);
            return;
        }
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
    if (course.isWebCustom() && course.id() <= 0) {
        // Saved a moment ago, the course has no number of the service yet: a removal would
        // name no course there, and the next list would bring it back. It stays until the
        // service's list numbers it.
        qCWarning(lcUtil) << "Custom course not yet numbered by the service, not removed";
    } else if (course.isWebCustom() && hasRider("removal")) {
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
        const int rider = m_apiClient->riderId();
        connect(reply, &network::NetworkReply::finished, this,
                [this, reply, route = rlv, local, moved, copy, rider]() mutable {
            reply->deleteLater();
            m_copiesUnderWay.remove(copy);
            if (reply->isSuccessStatus()) {
                importer::removeLocalCustomCourse(m_settings->customCourses(), route, local);
                // The course is the rider's who sent it; the route's list, shared by every
                // rider, shows it only while that rider is signed in. It is shown at once,
                // and its number comes with the service's list.
                if (!isForAnotherRider(rider)) {
                    route.addCourse(moved);
                    m_numbersOwed.insert(route.name());
                }
            }
            emit customCoursesForRlvChanged(route);
            fetchOwedNumbers(route);
        });
        // A copy whose transfer went away unanswered is no longer under way; the course
        // stays in the store for the next fetch.
        connect(reply, &network::NetworkReply::abandoned, this, [this, reply, route = rlv, copy]() mutable {
            reply->deleteLater();
            m_copiesUnderWay.remove(copy);
            fetchOwedNumbers(route);
        });
    }
}

// Once the last copy of a route's local courses has ended, the service's list is asked for
// the numbers of those it took: a course is never removed by a number it does not have.
void CustomCourseManager::fetchOwedNumbers(RealLifeVideo& rlv)
{
    const QString name = rlv.name();
    const bool copying = std::any_of(m_copiesUnderWay.cbegin(), m_copiesUnderWay.cend(),
                                     [&name](const std::pair<QString, QString>& copy) { return copy.first == name; });
    if (copying || !m_numbersOwed.remove(name))
        return;
    fetchCourses(rlv, false);
}

void CustomCourseManager::requestResumeCourse(RealLifeVideo& rlv)
{
    if (!hasRider("unfinished-ride check"))
        return;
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
