/*
 * Answers questions about one queued ride, a route with a course on it, and groups neighbouring
 * rides that join on the ground. Joining is judged by the coordinates where one course ends and
 * the next starts, so the two may lie on different routes.
 */
#include "ride/ridequeueentry.h"

bool RideQueueEntry::isValid() const
{
    return rlv.isValid() && course.type() != velorin::model::Course::NoCourse;
}

QString RideQueueEntry::displayName() const
{
    if (!rlv.isValid())
        return QString();
    const QString routeName = rlv.name();
    // Type 1 is the whole route, whose course name only repeats the route's.
    if (course.type() > velorin::model::Course::WholeRoute && !course.name().isEmpty() && course.name() != routeName)
        return QStringLiteral("%1 \u2014 %2").arg(routeName, course.name());
    return routeName;
}

double RideQueueEntry::elevationGain() const
{
    if (!rlv.isValid())
        return 0.0;
    return rlv.profile().elevationGainBetween(course.startDistance(), course.endDistance());
}

bool RideQueueEntry::continuesInto(const RideQueueEntry& next, double maximumGapMeters) const
{
    if (!isValid() || !next.isValid())
        return false;
    const QGeoCoordinate end = rlv.geoPositionAt(course.endDistance()).coordinate();
    const QGeoCoordinate start = next.rlv.geoPositionAt(next.course.startDistance()).coordinate();
    // Without both positions the gap cannot be measured, so the rides count as separate.
    if (!end.isValid() || !start.isValid())
        return false;
    return end.distanceTo(start) <= maximumGapMeters;
}

std::vector<std::vector<int>> groupContiguousQueueEntries(const std::vector<RideQueueEntry>& entries,
                                                          double maximumGapMeters)
{
    std::vector<std::vector<int>> groups;
    for (int i = 0; i < int(entries.size()); ++i) {
        // Only direct neighbours are compared, in queue order. If 0 runs into 1 but 1 does not
        // reach 2, the result is {0, 1}, {2}. Index 0 always opens a group, so back() has one to
        // return.
        if (i > 0 && entries[i - 1].continuesInto(entries[i], maximumGapMeters))
            groups.back().push_back(i);
        else
            groups.push_back({i});
    }
    return groups;
}
