#pragma once

#include "model/course.h"
#include "model/reallifevideo.h"

#include <QMetaType>
#include <QString>

#include <vector>

// One ride of a ride queue: a route and the part of it to ride. An empty entry has an
// invalid route and no course.
struct RideQueueEntry {
    RealLifeVideo rlv;
    velorin::model::Course course;

    // A valid route and a course of some kind.
    bool isValid() const;
    // The route's name, with the course's name after a dash when the course is a named part
    // of the route that is called something else; empty for an invalid route.
    QString displayName() const;
    // Metres climbed over the course; 0 for an invalid route.
    double elevationGain() const;
    // Whether the next ride starts where this one ends, within maximumGapMeters on the
    // ground. Rides that cannot be placed on the map never join.
    bool continuesInto(const RideQueueEntry& next, double maximumGapMeters) const;
};

// The queue split into runs of rides that join end to end, as entry indexes in queue order;
// every index is in exactly one run.
std::vector<std::vector<int>> groupContiguousQueueEntries(const std::vector<RideQueueEntry>& entries,
                                                          double maximumGapMeters);

Q_DECLARE_METATYPE(RideQueueEntry)
