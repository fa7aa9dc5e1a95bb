/*
 * Holds the values the details pane shows and records what the pane does. showRide builds a route
 * from a map and passes it to showRoute, which fills the course list and selects the first course;
 * storeIndex then derives the stretch and the remove flag from that course. The list has to be
 * filled before an index is stored, because storeIndex reads the course from it. Only
 * setCurrentCourseIndex records an index change; put and the show methods go around it.
 */
#include "tests/support/fakevideodetailsbackend.h"

#include "model/course.h"
#include "tests/support/generatedcatalogue.h"

#include <QAbstractItemModelTester>
#include <QMetaProperty>

namespace velorin::test {

namespace {

// A missing or unknown kind becomes a route part: a start of 2000 and an end of 5000 alone give a
// private part over that stretch. A "whole" course uses only its name and end.
model::Course courseOf(const QVariantMap& course)
{
    const QString name = course.value(QStringLiteral("name")).toString();
    const QString kind = course.value(QStringLiteral("kind"), QStringLiteral("part")).toString();
    const double start = course.value(QStringLiteral("start"), 0.0).toDouble();
    const double end = course.value(QStringLiteral("end"), 0.0).toDouble();
    const bool isPrivate = course.value(QStringLiteral("private"), true).toBool();
    if (kind == QLatin1String("whole"))
        return model::Course::named(name, end);
    if (kind == QLatin1String("custom"))
        return model::Course(-1, name, model::Course::LocalCustom, start, end, isPrivate);
    if (kind == QLatin1String("webCustom"))
        return model::Course::webCustom(-1, name, start, end, isPrivate);
    if (kind == QLatin1String("resume"))
        return model::Course(-1, name, model::Course::ResumeUnfinishedRide, start, end, isPrivate);
    return model::Course(-1, name, model::Course::RoutePart, start, end, isPrivate);
}

} // namespace

// The tester needs the finished model, so m_courses has to stay declared before m_tester. The
// model is a child of this object and is deleted after the tester.
FakeVideoDetailsBackend::FakeVideoDetailsBackend(QObject* parent)
    : QObject(parent)
    , m_courses(new dadozarev::CourseListModel(this))
    , m_tester(std::make_unique<QAbstractItemModelTester>(m_courses, QAbstractItemModelTester::FailureReportingMode::Warning))
{
}

// Defined here because the header only forward declares the tester, and unique_ptr needs the full
// type to delete it.
FakeVideoDetailsBackend::~FakeVideoDetailsBackend() = default;

void FakeVideoDetailsBackend::setCurrentCourseIndex(int index)
{
    // Choosing the current course again is neither recorded nor signalled.
    if (index == m_currentCourseIndex)
        return;
    recordCall(QStringLiteral("currentCourseIndex=%1").arg(index));
    storeIndex(index);
}

void FakeVideoDetailsBackend::selectRide()
{
    recordCall(QStringLiteral("selectRide()"));
    // The call is recorded even when the ride cannot be selected; only the request is held back.
    if (m_selectRideEnabled)
        emit playRequested(m_rlv, m_currentCourseIndex);
}

void FakeVideoDetailsBackend::storeIndex(int index)
{
    m_currentCourseIndex = index;
    const model::Course course = m_courses->courseAt(index);
    // Relies on the order of the course types: those before RoutePart have no stretch of their own
    // and get -1.0 for both ends, while a part from 2000 to 5000 gives those two values.
    const bool fromStart = course.type() < model::Course::RoutePart;
    m_currentCourseStartDistance = fromStart ? -1.0 : course.startDistance();
    m_currentCourseEndDistance = fromStart ? -1.0 : course.endDistance();
    m_removeCourseEnabled = course.isCustom() && course.isPrivate();
    emit currentCourseIndexChanged();
    emit removeCourseEnabledChanged();
}

void FakeVideoDetailsBackend::showRide(const QVariantMap& ride)
{
    CatalogueRouteSpec spec = catalogueSpec(ride.value(QStringLiteral("id"), 1).toInt(),
                                            ride.value(QStringLiteral("name"), QStringLiteral("Route")).toString());
    spec.country = ride.value(QStringLiteral("country")).toString();
    spec.rideType = ride.value(QStringLiteral("web"), true).toBool() ? RideTypeWeb : RideTypeGpx;
    spec.length = ride.value(QStringLiteral("length"), 10000.0).toDouble();
    spec.elevationGain = ride.value(QStringLiteral("elevationGain"), 100.0).toDouble();
    RealLifeVideo route = catalogueRoute(spec);
    for (const QVariant& course : ride.value(QStringLiteral("courses")).toList())
        route.addCourse(courseOf(course.toMap()));
    showRoute(route);
}

void FakeVideoDetailsBackend::showRoute(const RealLifeVideo& route)
{
    m_rlv = route;
    // Route and list are both new before the first index or route signal, so a handler never pairs
    // the new index with old courses.
    m_courses->setCourses(m_rlv);
    m_currentCourseIndex = -1;
    storeIndex(0);
    emit rlvChanged();
    emit flagsChanged();
}

void FakeVideoDetailsBackend::clearRide()
{
    m_rlv = RealLifeVideo();
    m_courses->setCourses(m_rlv);
    storeIndex(0);
    emit rlvChanged();
    emit flagsChanged();
}

void FakeVideoDetailsBackend::put(const QString& name, const QVariant& value)
{
    // Goes straight to storeIndex, since the property's setter would record the change as one made
    // by the pane.
    if (name == QLatin1String("currentCourseIndex")) {
        if (value.toInt() != m_currentCourseIndex)
            storeIndex(value.toInt());
        return;
    }
    const int index = metaObject()->indexOfProperty(name.toLatin1().constData());
    const QMetaProperty property = metaObject()->property(index);
    // An unknown name has index -1, and properties inherited from QObject lie below the offset, so
    // both are refused. Read-only members and values that do not convert also end in the warning.
    if (index < staticMetaObject.propertyOffset() || !property.isWritable() || !property.write(this, value))
        qWarning() << "The details pane's fake has no member" << name << "to take" << value;
}

void FakeVideoDetailsBackend::putAll(const QVariantMap& values)
{
    // The map runs in key order, not the order written: currentCourseIndex comes before
    // removeCourseEnabled, so a flag given along with an index outlasts the one storeIndex
    // derives.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        put(it.key(), it.value());
}

} // namespace velorin::test

#include "moc_fakevideodetailsbackend.cpp"
