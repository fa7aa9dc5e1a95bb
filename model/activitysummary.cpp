#include "model/activitysummary.h"

ActivitySummary& ActivitySummary::setActivityFilePath(const QString& path)
{
    m_activityFilePath = path;
    return *this;
}

ActivitySummary& ActivitySummary::setRideName(const QString& name)
{
    m_rideName = name;
    return *this;
}

ActivitySummary& ActivitySummary::setCourseName(const QString& name)
{
    m_courseName = name;
    return *this;
}

ActivitySummary& ActivitySummary::setStartDistance(double distance)
{
    m_startDistance = distance;
    return *this;
}
