#pragma once

#include "model/workout.h"

#include <QHash>
#include <QMetaType>
#include <QStringList>
#include <QVariantList>

#include <cstdint>

namespace velorin::dadozarev {

// The workout's tags as the pages show and filter them: trimmed, lower-cased, each once, the
// empty ones left out, in the workout's order. Tags cleaned before can be kept in known, for
// a list of many workouts that share their tags.
QStringList cleanedWorkoutTags(const model::Workout& workout, QHash<QString, QString>* known = nullptr);

// One point of a power graph as a page reads it, by the same names and in the same JSON as a
// point given as a map: "t" seconds from the start and "p" the target in watts. A list of a
// thousand workouts holds tens of thousands of them; as plain values in one list they cost
// no allocation each.
struct WorkoutPowerPoint {
    Q_GADGET
    Q_PROPERTY(qint64 t MEMBER t CONSTANT)
    Q_PROPERTY(int p MEMBER p CONSTANT)

public:
    qint64 t = 0;
    int p = 0;

    friend bool operator==(const WorkoutPowerPoint&, const WorkoutPowerPoint&) = default;
};

// A workout's power graph as the pages draw it: points {"t": seconds from the start, "p": the
// target in watts, cut toward zero}, and the largest "p" (0 without points).
template <typename Points>
struct WorkoutPowerGraph {
    Points samples;
    int maximumPower = 0;
    // The last "t"; 0 without points.
    std::int64_t seconds = 0;
};

// Most points of a graph taken second by second: a day of them. A workout file may claim
// years, and a point a second of that would not fit in memory.
inline constexpr std::int64_t maximumPerSecondSamples = 86401;

// The target at every second from 0 to the duration, both ends included, as maps. Past a day
// the points are spread evenly instead, the end still the last one.
WorkoutPowerGraph<QVariantList> perSecondPowerGraph(const model::Workout& workout, int ftp);

// Two points per interval, at its start and at the last millisecond inside it, for a list
// of many workouts; intervals without a duration are skipped and take no time.
WorkoutPowerGraph<QList<WorkoutPowerPoint>> intervalBoundsPowerGraph(const model::Workout& workout, int ftp);

} // namespace velorin::dadozarev

Q_DECLARE_METATYPE(velorin::dadozarev::WorkoutPowerPoint)
