#pragma once

#include "core/customcoursesettings.h"
#include "model/course.h"
#include "model/reallifevideo.h"

#include <vector>

namespace velorin::importer {

// The rider's own courses of a local route, kept in the settings store under the group
// "<route name>.custom_courses": a key per course holding its start in metres, and the key
// with "_end" appended holding its end (the route's whole length when missing), each cut
// to whole metres; a course whose distance cannot be read is left out. Read anew
// at every call through a settings object of its own, so the import threads may call it
// at once.
std::vector<model::Course> localCustomCoursesFor(const RealLifeVideo& route);

// Stores the course in the route's list (a course of the same name is overwritten there)
// and adds it to the route's course list, which every holder of the route sees.
void addLocalCustomCourse(CustomCourseSettings& settings, RealLifeVideo& route, const model::Course& course);
// Takes a local custom course out of the route's list and out of the store; any other kind
// of course is left alone.
void removeLocalCustomCourse(CustomCourseSettings& settings, RealLifeVideo& route, const model::Course& course);

} // namespace velorin::importer
