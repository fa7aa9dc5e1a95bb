#pragma once

#include "model/workout.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

// The workouts of the service's training library and training plans: one JSON object
// each, its "steps" giving the intervals. Powers are fractions of FTP throughout.
namespace velorin::importer {

// The workout of one object, a library workout by "Velorinox". Steps that cannot be
// ridden are skipped, each with one line appended to warnings (when given) in step
// order; an object without a usable step gives the empty workout.
model::Workout readJsonWorkout(const QJsonObject& workout, QStringList* warnings = nullptr);

// The intervals of the steps, in riding order.
QList<model::Interval> readJsonWorkoutSteps(const QJsonArray& steps, QStringList* warnings = nullptr);

// The texts of one step, offsets from the start of the step, ordered by offset (cues
// due at the same moment keep their order).
QList<model::WorkoutMessage> readJsonWorkoutCues(const QJsonObject& step);

} // namespace velorin::importer
