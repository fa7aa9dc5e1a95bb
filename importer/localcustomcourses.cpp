#include "importer/localcustomcourses.h"

#include <QSettings>

namespace velorin::importer {

std::vector<model::Course> localCustomCoursesFor(const RealLifeVideo& route)
{
    static const QString endSuffix = QStringLiteral("_end");
    QSettings store;
    store.beginGroup(QStringLiteral("%1.custom_courses").arg(route.name()));
    std::vector<model::Course> courses;
    const QStringList keys = store.childKeys();
    for (const QString& key : keys) {
        if (key.endsWith(endSuffix))
            continue;
        const int start = int(store.value(key).toDouble());
        const QVariant end = store.value(key + endSuffix);
        const int endDistance = end.isValid() ? int(end.toDouble()) : int(route.totalDistance());
        courses.push_back(model::Course::localCustom(key, start, endDistance));
    }
    return courses;
}

} // namespace velorin::importer
