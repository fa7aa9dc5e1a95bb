/*
 * Keeps the rider's own courses of a route in the settings store, as a start key and an end key in
 * a group named after the route. Reading opens a store of its own and skips entries it cannot
 * read, while adding and removing work on the caller's store and change the route's course list
 * along with it. All three derive group and key names through CustomCourseSettings, so what one
 * writes the others find.
 */
#include "importer/localcustomcourses.h"

#include "core/customcoursesettings.h"
#include "core/logging.h"
#include "core/numbertext.h"

#include <QSettings>

#include <optional>

namespace velorin::importer {

namespace {

// A distance of the store in whole metres, cut toward zero. The store is a text file the
// rider can edit, so "nan", "inf" and numbers no int holds are refused, not converted.
std::optional<int> wholeMetres(const QVariant& value)
{
    const std::optional<double> metres = util::numberFromText(value.toString());
    return metres ? util::wholeNumber<int>(*metres) : std::nullopt;
}

} // namespace

std::vector<model::Course> localCustomCoursesFor(const RealLifeVideo& route)
{
    QSettings store;
    store.beginGroup(CustomCourseSettings::routeGroup(route.name()));
    std::vector<model::Course> courses;
    const QStringList keys = store.childKeys();
    for (const QString& key : keys) {
        if (CustomCourseSettings::isEndKey(key))
            continue;
        const std::optional<int> start = wholeMetres(store.value(key));
        const QVariant end = store.value(CustomCourseSettings::endKey(key));
        // A missing end key stands for the whole route, so on a route of 25310.7 m the course ends
        // at 25310; an end that is present but unreadable stays empty and is refused below.
        const std::optional<int> endDistance =
            end.isValid() ? wholeMetres(end) : util::wholeNumber<int>(route.totalDistance());
        if (!start || !endDistance) {
            qCWarning(lcImporter) << "Custom course" << key << "of" << route.name()
                                  << "has no readable start or end distance, leaving it out";
            continue;
        }
        courses.push_back(model::Course::localCustom(CustomCourseSettings::courseName(key), *start, *endDistance));
    }
    return courses;
}

void addLocalCustomCourse(CustomCourseSettings& settings, RealLifeVideo& route, const model::Course& course)
{
    QSettings& store = settings.store();
    const QString key = CustomCourseSettings::courseKey(course.name());
    store.beginGroup(CustomCourseSettings::routeGroup(route.name()));
    store.setValue(key, course.startDistance());
    store.setValue(CustomCourseSettings::endKey(key), course.endDistance());
    // The store belongs to the caller's settings and outlives this call, so the group is closed
    // again; left open, later keys would land inside it.
    store.endGroup();
    route.addCourse(course);
}

void removeLocalCustomCourse(CustomCourseSettings& settings, RealLifeVideo& route, const model::Course& course)
{
    if (!course.isLocalCustom())
        return;
    qCDebug(lcConfig) << "removing local course" << course.name() << "for rlv" << route.name();
    route.removeCourse(course);
    QSettings& store = settings.store();
    const QString key = CustomCourseSettings::courseKey(course.name());
    store.beginGroup(CustomCourseSettings::routeGroup(route.name()));
    store.remove(key);
    store.remove(CustomCourseSettings::endKey(key));
    store.endGroup();
}

} // namespace velorin::importer
