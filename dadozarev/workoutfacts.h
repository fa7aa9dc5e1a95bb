#pragma once

#include "model/workout.h"

#include <QStringList>
#include <QVariantList>

#include <cstdint>

namespace velorin::dadozarev {

// The workout's tags as the pages show and filter them: trimmed, lower-cased, each once, the
// empty ones left out, in the workout's order.
QStringList cleanedWorkoutTags(const model::Workout& workout);

// A workout's power graph as the pages draw it: maps {"t": seconds from the start, "p": the
// target in watts, cut toward zero}, and the largest "p" (0 without points).
struct WorkoutPowerGraph {
    QVariantList samples;
    int maximumPower = 0;
    // The last "t"; 0 without points.
    std::int64_t seconds = 0;
};

// Most points of a graph taken second by second: a day of them. A workout file may claim
// years, and a point a second of that would not fit in memory.
inline constexpr std::int64_t maximumPerSecondSamples = 86401;

// The target at every second from 0 to the duration, both ends included. Past a day the
// points are spread evenly instead, the end still the last one.
WorkoutPowerGraph perSecondPowerGraph(const model::Workout& workout, int ftp);

// Two points per interval, at its start and at the last millisecond inside it, for a list
// of many workouts; intervals without a duration are skipped and take no time.
WorkoutPowerGraph intervalBoundsPowerGraph(const model::Workout& workout, int ftp);

} // namespace velorin::dadozarev
