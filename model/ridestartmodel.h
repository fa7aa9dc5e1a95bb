#pragma once

#include "model/activitysummary.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "model/workout.h"

#include <QMetaType>

#include <cstdint>
#include <vector>

// What the start screen hands to a ride: the route, the part of it to ride, the recorded
// rides to race against, the coach pacer, whether a loop is ridden lap after lap, the
// workout and the training session the ride belongs to. A default course (type 0) means no
// course: the rider starts at 0 and rides to the route's end.
class RideStartModel {
public:
    RideStartModel() = default;
    RideStartModel(RealLifeVideo realLifeVideo, velorin::model::Course course, std::vector<ActivitySummary> competitors,
                   bool usePacer, std::int32_t pacerPower, bool multipleLaps, velorin::model::Workout workout);
    // A workout ride. The trainer follows the workout's targets, so a coach pacer riding the
    // route's gradient would only pull the rider off the plan: there is none.
    RideStartModel(RealLifeVideo realLifeVideo, velorin::model::Course course, std::vector<ActivitySummary> competitors,
                   bool multipleLaps, velorin::model::Workout workout);
    // A ride without a workout.
    RideStartModel(RealLifeVideo realLifeVideo, velorin::model::Course course, std::vector<ActivitySummary> competitors,
                   bool usePacer, std::int32_t pacerPower, bool multipleLaps);

    const RealLifeVideo& realLifeVideo() const { return m_realLifeVideo; }
    const velorin::model::Course& course() const { return m_course; }
    // In the order the rider chose them.
    const std::vector<ActivitySummary>& competitors() const { return m_competitors; }
    bool usePacer() const { return m_usePacer; }
    std::int32_t pacerPower() const { return m_pacerPower; }
    // A loop ridden lap after lap: the distance wraps at the route's end and the ride never
    // ends by distance.
    bool isLapRide() const { return m_multipleLaps; }
    const velorin::model::Workout& workout() const { return m_workout; }
    // A workout without intervals is no workout.
    bool hasWorkout() const { return !m_workout.isEmpty(); }
    // 0 when the ride belongs to no training session.
    std::int32_t trainingSessionId() const { return m_trainingSessionId; }
    // A negative id names no session and is stored as 0.
    void setTrainingSessionId(std::int32_t id);

private:
    RealLifeVideo m_realLifeVideo;
    velorin::model::Course m_course;
    std::vector<ActivitySummary> m_competitors;
    bool m_usePacer = false;
    std::int32_t m_pacerPower = 0;
    bool m_multipleLaps = false;
    velorin::model::Workout m_workout;
    std::int32_t m_trainingSessionId = 0;
};

Q_DECLARE_METATYPE(RideStartModel)
