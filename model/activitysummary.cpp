/*
 * Implements the value that describes a stored activity, together with its figures. Setters change
 * a summary in place and can be chained, while the with... methods return a changed copy. A
 * summary can be tested against a route and course, and the closing function takes duration,
 * distance and figures afresh from an activity file. Both metrics constructors get watts per
 * kilogram from one helper.
 */
#include "model/activitysummary.h"

#include "core/logging.h"
#include "model/activityfile.h"
#include "model/course.h"
#include "model/fuzzycompare.h"
#include "model/reallifevideo.h"

#include <QLocale>

#include <cmath>

namespace {

// How far an activity's start and length may stray from a course's and still count
// as a ride of it: the recording starts a sample late and ends a sample short.
constexpr double courseMatchTolerance = 5.0;  // m

// The double weight makes this a floating-point division: 250 W at 80 kg gives 3.125. Testing for
// greater than 0 also turns a NaN weight into 0.
double wattsPerKg(int averagePower, double riderWeight)
{
    return riderWeight > 0.0 ? averagePower / riderWeight : 0.0;
}

// Gives the fewest digits that read back as the same double, with a decimal point whatever the
// user's locale.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// The ratio is computed from the parameters, not the members, so it does not depend on the order
// in which the members are declared.
ActivitySummaryMetrics::ActivitySummaryMetrics(int averagePower, int averageCadence, int averageHeartRate,
                                               int maximumPower, int maximumCadence, int maximumHeartRate,
                                               double elevationGain, double elevationLoss, double riderWeight)
    : m_averagePower(averagePower)
    , m_averageCadence(averageCadence)
    , m_averageHeartRate(averageHeartRate)
    , m_maximumPower(maximumPower)
    , m_maximumCadence(maximumCadence)
    , m_maximumHeartRate(maximumHeartRate)
    , m_elevationGain(elevationGain)
    , m_elevationLoss(elevationLoss)
    , m_riderWeight(riderWeight)
    , m_averageWattsPerKg(wattsPerKg(averagePower, riderWeight))
{
}

// The other figures keep their 0 defaults, which cannot be told from a measured 0.
ActivitySummaryMetrics::ActivitySummaryMetrics(int averagePower, double riderWeight)
    : m_averagePower(averagePower)
    , m_riderWeight(riderWeight)
    , m_averageWattsPerKg(wattsPerKg(averagePower, riderWeight))
{
}

QString ActivitySummary::completionTypeToString(CompletionType type)
{
    // Without a default label a compiler can warn when a new enumerator is left out. UNKNOWN and
    // numbers outside the enum end at the last return.
    switch (type) {
    case NOT_FINISHED:
        return QStringLiteral("NOT_FINISHED");
    case FULL_RIDE:
        return QStringLiteral("FULL_RIDE");
    case MULTIPLE_TRACK_LAPS:
        return QStringLiteral("MULTIPLE_TRACK_LAPS");
    case UNKNOWN:
        break;
    }
    return QStringLiteral("UNKNOWN");
}

// Matching is exact and case-sensitive, so an empty text or "full_ride" also ends in the warning
// and NOT_FINISHED.
ActivitySummary::CompletionType ActivitySummary::completionTypeFromString(const QString& text)
{
    if (text == QLatin1String("NOT_FINISHED"))
        return NOT_FINISHED;
    if (text == QLatin1String("FULL_RIDE"))
        return FULL_RIDE;
    if (text == QLatin1String("MULTIPLE_TRACK_LAPS"))
        return MULTIPLE_TRACK_LAPS;
    qCWarning(lcUtil, "Unknown ActivitySummary::CompletionType %s", qUtf8Printable(text));
    return NOT_FINISHED;
}

ActivitySummary& ActivitySummary::setId(int id)
{
    m_id = id;
    return *this;
}

ActivitySummary& ActivitySummary::setVelorinoxActivityId(int id)
{
    m_velorinoxActivityId = id;
    return *this;
}

ActivitySummary& ActivitySummary::setRideKind(int kind)
{
    m_rideKind = kind;
    return *this;
}

ActivitySummary& ActivitySummary::setRiderAccountId(int id)
{
    m_riderAccountId = id;
    return *this;
}

ActivitySummary& ActivitySummary::setRiderName(const QString& name)
{
    m_riderName = name;
    return *this;
}

ActivitySummary& ActivitySummary::setVelorinoxRideId(int id)
{
    m_velorinoxRideId = id;
    return *this;
}

ActivitySummary& ActivitySummary::setStartTime(const QDateTime& startTime)
{
    m_startTime = startTime;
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

ActivitySummary& ActivitySummary::setDistanceRidden(double distance)
{
    m_distanceRidden = distance;
    return *this;
}

ActivitySummary& ActivitySummary::setCompletionType(CompletionType type)
{
    m_completionType = type;
    return *this;
}

ActivitySummary& ActivitySummary::setRideDuration(std::int64_t seconds)
{
    // Only a default summary may carry a negative duration: it marks "no activity".
    m_rideDuration = seconds < 0 ? 0 : seconds;
    return *this;
}

ActivitySummary& ActivitySummary::setActivityFilePath(const QString& path)
{
    m_activityFilePath = path;
    return *this;
}

ActivitySummary& ActivitySummary::setMetrics(const ActivitySummaryMetrics& metrics)
{
    m_metrics = metrics;
    return *this;
}

// hasWorkout tests for null, not for empty: a non-null empty name counts as a workout, so pass
// QString() for none.
ActivitySummary& ActivitySummary::setWorkoutName(const QString& name)
{
    m_workoutName = name;
    return *this;
}

double ActivitySummary::averageSpeed() const
{
    // Covers the -1 of a default summary as well as 0. Otherwise 9000 m in 1800 s gives 5 m/s.
    if (m_rideDuration <= 0)
        return 0.0;
    return m_distanceRidden / double(m_rideDuration);
}

bool ActivitySummary::matchesCourse(const RealLifeVideo& route, const velorin::model::Course& course) const
{
    const double courseLength = course.endDistance() - course.startDistance();
    // A catalogue ride is the same ride under the new name the service may have given it
    // since; a local route has only its name.
    const bool sameRoute = route.isWebRide() ? m_velorinoxRideId == route.id()
                                             : m_rideName == route.name() && m_velorinoxRideId == route.id();
    // Both limits are strict and the length has no upper one. For a course from 1000 m to 6000 m,
    // a start at 1004 m fits and 1005 m does not; the distance must exceed 4995 m, and 12000 m
    // would match too.
    return sameRoute
        && std::abs(course.startDistance() - m_startDistance) < courseMatchTolerance
        && m_distanceRidden > courseLength - courseMatchTolerance;
}

ActivitySummary ActivitySummary::withId(int id) const
{
    ActivitySummary copy = *this;
    copy.m_id = id;
    return copy;
}

ActivitySummary ActivitySummary::withVelorinoxActivityId(int id) const
{
    ActivitySummary copy = *this;
    copy.m_velorinoxActivityId = id;
    return copy;
}

// Stats have no setter, so this copy is the way to attach them. It still equals the source,
// because equality ignores stats.
ActivitySummary ActivitySummary::withStats(const QJsonObject& stats) const
{
    ActivitySummary copy = *this;
    copy.m_stats = stats;
    return copy;
}

QString ActivitySummary::toString() const
{
    // Each piece fills its own %1 before the pieces are joined, so a name that contains "%1" is
    // not filled by a later argument.
    return QStringLiteral("Ride:{ ") + QStringLiteral("rider: %1").arg(m_riderName)
        + QStringLiteral("id: %1,").arg(m_id) + QStringLiteral("vlnxId: %1,").arg(m_velorinoxActivityId)
        + QStringLiteral("datetime: %1,").arg(m_startTime.toString(Qt::ISODate))
        + QStringLiteral("rideId: %1").arg(m_velorinoxRideId) + QStringLiteral("name: %1,").arg(m_rideName)
        + QStringLiteral("course: %1,").arg(m_courseName)
        + QStringLiteral("start: %1,").arg(shortest(m_startDistance))
        + QStringLiteral("distanceRidden: %1,").arg(shortest(m_distanceRidden))
        + QStringLiteral("path: %1").arg(m_activityFilePath) + QStringLiteral("}");
}

bool operator==(const ActivitySummary& a, const ActivitySummary& b)
{
    using velorin::model::fuzzyEqual;
    // Start times are equal when they mean the same instant, even in different time zones. A field
    // added to the class takes no part until it is listed here.
    return a.m_id == b.m_id && a.m_velorinoxActivityId == b.m_velorinoxActivityId && a.m_rideKind == b.m_rideKind
        && a.m_riderName == b.m_riderName && a.m_startTime == b.m_startTime
        && a.m_velorinoxRideId == b.m_velorinoxRideId && a.m_rideName == b.m_rideName
        && a.m_courseName == b.m_courseName && a.m_workoutName == b.m_workoutName
        && fuzzyEqual(a.m_startDistance, b.m_startDistance) && fuzzyEqual(a.m_distanceRidden, b.m_distanceRidden)
        && a.m_completionType == b.m_completionType && a.m_rideDuration == b.m_rideDuration
        && a.m_activityFilePath == b.m_activityFilePath;
}

ActivitySummary summaryWithActivityFigures(const ActivitySummary& summary, const ActivityFile& activity)
{
    ActivitySummary refreshed = summary;
    // Milliseconds become whole seconds with the rest dropped: 1799900 gives 1799. The setter
    // raises a negative result to 0, so even a default summary comes out with a valid duration.
    refreshed.setRideDuration(activity.duration() / 1000);
    refreshed.setDistanceRidden(activity.totalDistance());
    // The weight is carried over because the constructor needs it to work out watts per kilogram
    // anew from the fresh average power.
    refreshed.setMetrics(ActivitySummaryMetrics(activity.averagePower(), activity.averageCadence(),
                                                activity.averageHeartRate(), activity.maximumPower(),
                                                activity.maximumCadence(), activity.maximumHeartRate(),
                                                activity.totalAscent(), activity.totalDescent(),
                                                summary.metrics().riderWeight()));
    return refreshed;
}
