#pragma once

#include "model/activitysummary.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace velorin::ride {

// The activity list of an older release, "activitydb.json" in the rider's data folder.
// The file is only ever read: once its rides are in the database it is left alone.

// The rides of the list in the folder, in the file's order. A missing, unreadable, empty,
// oversized or malformed file gives an empty list and a log line.
std::vector<ActivitySummary> readLegacyActivityList(const QString& folder);
// The rides of the list's text: the array "rides" of the top-level object.
std::vector<ActivitySummary> parseLegacyActivityList(const QByteArray& json);
// One ride of the list. A missing key reads as 0 or an empty text; how such a ride ended
// was never recorded.
ActivitySummary legacyActivityFromJson(const QJsonObject& ride);

// A list beyond this holds far more rides than any rider recorded with the old release;
// it is not read, so a damaged or foreign file cannot take the start-up's memory.
constexpr qint64 maximumLegacyListSize = 64 * 1024 * 1024;

} // namespace velorin::ride
