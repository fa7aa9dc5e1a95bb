/*
 * Gathers the choices for a ride into one value. The two shorter constructors delegate to the full
 * one, so the members are filled in a single place. The training session is no constructor
 * argument: it stays 0 until setTrainingSessionId() is called.
 */
#include "model/ridestartmodel.h"

#include <algorithm>
#include <utility>

RideStartModel::RideStartModel(RealLifeVideo realLifeVideo, velorin::model::Course course,
                               std::vector<ActivitySummary> competitors, bool usePacer, std::int32_t pacerPower,
                               bool multipleLaps, velorin::model::Workout workout)
    : m_realLifeVideo(std::move(realLifeVideo)), m_course(std::move(course)), m_competitors(std::move(competitors)),
      m_usePacer(usePacer), m_pacerPower(pacerPower), m_multipleLaps(multipleLaps), m_workout(std::move(workout))
{
}

// The pacer is passed on as switched off with a power of 0, so usePacer() is false for a ride
// built here.
RideStartModel::RideStartModel(RealLifeVideo realLifeVideo, velorin::model::Course course,
                               std::vector<ActivitySummary> competitors, bool multipleLaps,
                               velorin::model::Workout workout)
    : RideStartModel(std::move(realLifeVideo), std::move(course), std::move(competitors), false, 0, multipleLaps,
                     std::move(workout))
{
}

// Passes on an empty workout, which hasWorkout() reports as none.
RideStartModel::RideStartModel(RealLifeVideo realLifeVideo, velorin::model::Course course,
                               std::vector<ActivitySummary> competitors, bool usePacer, std::int32_t pacerPower,
                               bool multipleLaps)
    : RideStartModel(std::move(realLifeVideo), std::move(course), std::move(competitors), usePacer, pacerPower,
                     multipleLaps, velorin::model::Workout())
{
}

void RideStartModel::setTrainingSessionId(std::int32_t id)
{
    // An id of -1 becomes 0, while 42 stays 42.
    m_trainingSessionId = std::max(id, 0);
}
