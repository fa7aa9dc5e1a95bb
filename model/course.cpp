#include "model/course.h"

#include "model/fuzzycompare.h"

#include <QCoreApplication>

#include <cmath>

namespace velorin::model {

Course::Course(int id, QString name, int type, double startDistance, double endDistance, bool isPrivate)
    : m_id(id), m_name(std::move(name)), m_type(type), m_startDistance(startDistance),
      m_endDistance(endDistance), m_isPrivate(isPrivate)
{
}

namespace {

// The whole route's name as the catalogues hold it: wholeRouteName.
const char* const wholeRouteSource = QT_TRANSLATE_NOOP("Course", "Complete Distance");

} // namespace

QString Course::shownName() const
{
    if (m_type == WholeRoute && m_name == QLatin1String(wholeRouteName))
        return QCoreApplication::translate("Course", wholeRouteSource);
    return m_name;
}

Course Course::named(const QString& name, double endDistance)
{
    return Course(-1, name, WholeRoute, 0.0, endDistance, true);
}

Course Course::part(double startDistance, double endDistance)
{
    return Course(-1, QString(), RoutePart, startDistance, endDistance, true);
}

Course Course::part(const QString& name, double startDistance, double endDistance)
{
    return Course(-1, name, RoutePart, startDistance, endDistance, true);
}

Course Course::localCustom(const QString& name, double startDistance, double endDistance)
{
    return Course(-1, name, LocalCustom, startDistance, endDistance, true);
}

Course Course::webCustom(const QString& name, double startDistance, double endDistance)
{
    return Course(-1, name, WebCustom, startDistance, endDistance, true);
}

Course Course::webCustom(int id, const QString& name, double startDistance, double endDistance,
                         bool isPrivate)
{
    return Course(id, name, WebCustom, startDistance, endDistance, isPrivate);
}

Course Course::resumeUnfinishedRide(double startDistance, double endDistance)
{
    return Course(-1, QCoreApplication::translate("Course", "Resume unfinished ride"),
                  ResumeUnfinishedRide, startDistance, endDistance, false);
}

Course Course::ofType(const QString& name, int type, double startDistance, double endDistance)
{
    return Course(-1, name, type, startDistance, endDistance, true);
}

QJsonObject Course::toJson() const
{
    return QJsonObject{
        {QStringLiteral("courseName"), m_name},
        {QStringLiteral("startDistance"), m_startDistance},
        {QStringLiteral("endDistance"), m_endDistance},
        {QStringLiteral("privateCourse"), 1},
    };
}

namespace {

// Like fuzzyEqual, but every distance equals itself, an unknown one (NaN from a damaged route
// file) or an infinite one included: a course must be found again in a route's list to be
// removed from it.
bool sameDistance(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b || fuzzyEqual(a, b);
}

} // namespace

bool operator==(const Course& a, const Course& b)
{
    return a.m_id == b.m_id && a.m_type == b.m_type && a.m_name == b.m_name
        && sameDistance(a.m_startDistance, b.m_startDistance)
        && sameDistance(a.m_endDistance, b.m_endDistance);
}

bool operator<(const Course& a, const Course& b)
{
    if (a.m_type != b.m_type)
        return a.m_type < b.m_type;
    // A damaged route file can give a start of NaN, which compares false with everything and
    // would leave the sort without a consistent order: such courses go after all others of
    // their type, among themselves by name.
    const bool aUnknown = std::isnan(a.m_startDistance);
    const bool bUnknown = std::isnan(b.m_startDistance);
    if (aUnknown || bUnknown) {
        if (aUnknown != bUnknown)
            return bUnknown;
        return a.m_name < b.m_name;
    }
    if (!fuzzyEqual(a.m_startDistance, b.m_startDistance))
        return a.m_startDistance < b.m_startDistance;
    return a.m_name < b.m_name;
}

} // namespace velorin::model
