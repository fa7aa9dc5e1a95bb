#pragma once

#include "model/course.h"
#include "model/reallifevideo.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <vector>

class VelorinSettings;

namespace velorin::network {
class VelorinApiClient;
}

namespace velorin::util {

// Keeps a route's custom courses in step with where they live: the service for web
// routes, the settings store (a list per route name) for local routes. Every change is
// made in the route's shared course list, so every holder of the route sees it. Fetching
// a web route's courses also moves the courses still stored locally under its name to
// the service, and sets or removes its "resume unfinished ride" course.
//
// Lives on the GUI thread. Each request's handler keeps its own copy of the route handle,
// so the route stays alive until its reply has been handled.
class CustomCourseManager : public QObject {
    Q_OBJECT
public:
    // Neither is owned; both outlive the manager.
    CustomCourseManager(VelorinSettings* settings, network::VelorinApiClient* apiClient, QObject* parent = nullptr);

    // Moves the local courses of the route's name that the service list lacks (by exact
    // name) to the service; each leaves the store only once the service took it, and the
    // route's list is fetched again once the last copy is in, for the service's numbers of
    // them. A course whose copy is still on its way is not sent again.
    void importLocalCoursesToApi(RealLifeVideo& rlv, const std::vector<velorin::model::Course>& apiCourses);
    void requestResumeCourse(RealLifeVideo& rlv);

signals:
    // The course list of the route changed or was confirmed.
    void customCoursesForRlvChanged(RealLifeVideo rlv);

public slots:
    // Web routes only; for any other route nothing is sent and nothing emitted. Nothing of
    // the service's is asked, saved or removed while nobody is signed in.
    void requestCustomCoursesForRlv(RealLifeVideo& rlv);
    void addCustomCourseForRlv(RealLifeVideo& rlv, const QString& name, int startDistance, int endDistance);
    // A course of the service that it has not numbered yet (just saved) is not removed.
    void deleteCustomCourseForRlv(RealLifeVideo& rlv, const velorin::model::Course& course);

private:
    bool isForAnotherRider(int rider) const;
    // False, with a debug line naming what was not sent, while nobody is signed in.
    bool hasRider(const char* what) const;
    void fetchCourses(RealLifeVideo& rlv, bool whole);
    void fetchOwedNumbers(RealLifeVideo& rlv);

    VelorinSettings* m_settings;
    network::VelorinApiClient* m_apiClient;
    // The route name and course name of each copy to the service under way.
    QSet<std::pair<QString, QString>> m_copiesUnderWay;
    // The route names whose moved courses still wait for the service's numbers.
    QSet<QString> m_numbersOwed;
};

} // namespace velorin::util
