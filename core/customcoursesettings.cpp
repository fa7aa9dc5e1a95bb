#include "core/customcoursesettings.h"

CustomCourseSettings::CustomCourseSettings(VelorinSettings* owner)
    : m_owner(owner)
{
}

QString CustomCourseSettings::riderGroup(const QString& riderId)
{
    return QStringLiteral("%1.custom_courses").arg(riderId);
}
