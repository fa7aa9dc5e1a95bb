/*
 * Tests each course for finite ends, holds the ends within the route, then drops what is left too
 * short. Kept courses stay in their order; those already within the route are moved over
 * untouched, and the others are rebuilt with new ends.
 */
#include "importer/coursebounds.h"

#include "core/logging.h"
#include "core/refusedvalues.h"

#include <algorithm>
#include <cmath>

namespace velorin::importer {

namespace {

constexpr double shortestCourseMetres = 1.0;

} // namespace

std::vector<model::Course> coursesOnTheRoute(std::vector<model::Course> courses, double routeLength)
{
    // A negative or NaN length must not reach std::clamp below, which needs an upper bound no
    // lower than 0.
    const bool lengthKnown = std::isfinite(routeLength) && routeLength > 0.0;
    std::vector<model::Course> kept;
    kept.reserve(courses.size());
    for (model::Course& course : courses) {
        const double start = course.startDistance();
        const double end = course.endDistance();
        // This has to come first: comparisons with NaN are false, so such a course would pass the
        // length test below and be kept.
        if (!std::isfinite(start) || !std::isfinite(end)) {
            util::logRefusedOnce(lcImporter(), "course of a route file",
                                 QStringLiteral("from %1 m to %2 m, no number").arg(start).arg(end));
            continue;
        }
        if (!lengthKnown) {
            kept.push_back(std::move(course));
            continue;
        }
        // On a route of 30000 m, a course from -50 to 40000 becomes 0 to 30000. One from 31000 to
        // 32000 becomes 30000 to 30000 and is dropped below, as is one from 500 to 200, whose
        // length is -300.
        const double heldStart = std::clamp(start, 0.0, routeLength);
        const double heldEnd = std::clamp(end, 0.0, routeLength);
        // Less than a metre (4.9e-324 m, say) is ridden in the ride's first step, which ends
        // the ride as it starts; a route shorter than that keeps a course of all of it.
        if (heldEnd - heldStart < std::min(shortestCourseMetres, routeLength)) {
            util::logRefusedOnce(lcImporter(), "course of a route file",
                                 QStringLiteral("from %1 m to %2 m, no stretch of a route of %3 m")
                                     .arg(start)
                                     .arg(end)
                                     .arg(routeLength));
            continue;
        }
        // Exact comparison works here, because std::clamp returns a value within its bounds
        // unchanged.
        if (heldStart == start && heldEnd == end) {
            kept.push_back(std::move(course));
            continue;
        }
        util::logRefusedOnce(lcImporter(), "course end beyond its route",
                             QStringLiteral("from %1 m to %2 m, held at %3 m to %4 m")
                                 .arg(start)
                                 .arg(end)
                                 .arg(heldStart)
                                 .arg(heldEnd));
        kept.push_back(model::Course(course.id(), course.name(), course.type(), heldStart, heldEnd, course.isPrivate()));
    }
    return kept;
}

} // namespace velorin::importer
