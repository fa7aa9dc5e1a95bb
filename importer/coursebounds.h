#pragma once

#include "model/course.h"

#include <vector>

namespace velorin::importer {

// The courses a route file gave, as they lie on its route of that length: a start or an end
// past either end of the route is held at that end, and a course that is no number at either
// end, or has no stretch of the route (an end before its start, less than a metre, or all of
// it off the road), is no course. A file may give any number a
// double holds (an end at 1e308 m on a road of 30 km); each kind is logged once. A route of
// no length that is a number (an empty profile) holds its courses to nothing but numbers.
std::vector<model::Course> coursesOnTheRoute(std::vector<model::Course> courses, double routeLength);

} // namespace velorin::importer
