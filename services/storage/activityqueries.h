#pragma once

namespace velorin::ride::queries {

// A stored activity with its route, its rider and its figures, in the column order the
// activity database reads. Inner joins: an activity without any of the three is never
// returned.
inline constexpr char activitySummarySelect[] =
    "SELECT activity.id AS activity_id, activity.vlnx_id, activity.ride_duration_seconds, activity.course_id,"
    " activity.course_name, activity.workout_name, activity.start_time AS activity_start_time,"
    " activity.start_distance AS activity_start_distance, activity.end_distance AS activity_end_distance,"
    " activity.activity_file_path, activity.completion_type, ride.vlnx_id AS vlnx_ride_id,"
    " ride.local_ride AS is_local_ride, ride.name AS ride_name, rider.vlnx_id AS rider_id,"
    " rider.name AS rider_name, activity_metrics.avg_power, activity_metrics.avg_cadence,"
    " activity_metrics.avg_heart_rate, activity_metrics.max_power, activity_metrics.max_cadence,"
    " activity_metrics.max_heart_rate, activity_metrics.elevation_gain, activity_metrics.elevation_loss,"
    " activity_metrics.rider_weight"
    " FROM activity"
    " INNER JOIN ride ON ride.id = activity.ride_id"
    " INNER JOIN rider ON rider.id = activity.rider_id"
    " INNER JOIN activity_metrics ON activity_metrics.activity_id = activity.id";

// The activities of a catalogue ride, whatever name the service gives it now.
inline constexpr char activitiesOfCatalogueRideCondition[] = " WHERE ride.vlnx_id = :rideId";

// The activities of a local route, found by its name among the local rows only: a catalogue
// ride may carry the same name.
inline constexpr char activitiesOfLocalRouteCondition[] =
    " WHERE ride.local_ride = 1 AND ride.name = :rideName AND (ride.vlnx_id IS NULL OR ride.vlnx_id = :rideId)";

inline constexpr char activityByIdCondition[] = " WHERE activity.id = :activityId";

} // namespace velorin::ride::queries
