#pragma once

#include "model/workout.h"

#include <QList>

namespace velorin::importer {

// The intervals a workout document gave, as a rider can ride them. Every target is held to
// what a rider can be asked for (the bounds of model/interval.h): a power beyond its bound or
// below 0 is held at it, a slope beyond its bound too, and a cadence beyond any crank's is no
// cadence target. The intervals from the one that would carry the workout beyond
// model::longestWorkoutSeconds on are left out. A file may give each of these as any number
// it holds (1e308 of the FTP, a year of seconds); each kind is logged once. Messages stay.
QList<model::Interval> boundedIntervals(QList<model::Interval> intervals);

} // namespace velorin::importer
