#pragma once

#include "core/networkreply.h"
#include "model/activitysummary.h"
#include "model/course.h"
#include "model/reallifevideo.h"

#include <vector>

namespace velorin::network {

// The stored activities of a route or custom course, as competitors and result rows.
// Only the activities that rode the requested course stay in the list.
class ActivitiesForRideReply : public NetworkReply {
    Q_OBJECT
public:
    ActivitiesForRideReply(RealLifeVideo route, model::Course course, QNetworkReply* reply);

    std::vector<ActivitySummary> activities() const { return m_activities; }
    RealLifeVideo realLifeVideo() const { return m_route; }

    // The most recorded rides of an answer that are read: the start page's table lists them all.
    static constexpr qsizetype maximumActivities = 1000;

    static std::vector<ActivitySummary> parse(const QByteArray& body, const RealLifeVideo& route,
                                              const model::Course& course);

protected:
    void handleSuccess() override;

private:
    RealLifeVideo m_route;
    model::Course m_course;
    std::vector<ActivitySummary> m_activities;
};

} // namespace velorin::network
