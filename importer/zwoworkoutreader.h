#pragma once

#include "model/workout.h"

class QIODevice;

namespace velorin::importer {

// Reads a ZWO workout (XML) from a readable device. Never fails: what it cannot read
// it leaves out, and a document without a workout gives the empty workout. Element
// and attribute names are matched in any letter case. The result is one of the
// rider's own workouts; a downloaded file is turned into a library workout by its
// caller.
model::Workout readZwoWorkout(QIODevice& device);

} // namespace velorin::importer
