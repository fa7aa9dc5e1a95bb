#include "core/customcoursesettings.h"

CustomCourseSettings::CustomCourseSettings(VelorinSettings* owner)
    : m_owner(owner)
{
}

namespace {

// Riders' lists and local routes' courses share the spelling of their groups.
QString customCourseGroup(const QString& owner)
{
    return QStringLiteral("%1.custom_courses").arg(owner);
}

const QString endSuffix = QStringLiteral("_end");

} // namespace

QString CustomCourseSettings::riderGroup(const QString& riderId)
{
    return customCourseGroup(riderId);
}

QString CustomCourseSettings::routeGroup(const QString& routeName)
{
    return customCourseGroup(routeName);
}

QString CustomCourseSettings::endKey(const QString& courseKey)
{
    return courseKey + endSuffix;
}

bool CustomCourseSettings::isEndKey(const QString& key)
{
    return key.endsWith(endSuffix);
}
