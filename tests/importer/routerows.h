#pragma once

#include "model/profile.h"

#include <QList>

#include <vector>

// Mapping and profile entries as rows of numbers, so route tests can state them in a
// table: {distance, frame, metres per frame} and {distance, altitude, slope}.
using RouteRows = QList<QList<double>>;

inline RouteRows mappingRows(const std::vector<DistanceMappingEntry>& entries)
{
    RouteRows rows;
    for (const DistanceMappingEntry& e : entries)
        rows.append({e.distance, double(e.frame), e.metresPerFrame});
    return rows;
}

inline RouteRows profileRows(const Profile& profile)
{
    RouteRows rows;
    for (const ProfileEntry& e : profile.entries())
        rows.append({e.distance, e.altitude, e.slope});
    return rows;
}
