#pragma once

#include "model/reallifevideo.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace velorin::importer {

// The parsed-route cache: one file per route below "<cacheRoot>/rlv", so the next import
// rebuilds a route from it instead of reading the route file and probing its video again.
// A local route's file name carries a hash of the route file's full path, because riders
// keep routes of the same name in different folders. Files of another program version,
// damaged files and files older than their local route file are passed over, and so is a
// local route's file when its route file, one of its videos or another file it was built
// from has changed in size or time since it was written (the file keeps them all after the
// route's parts).
//
// Called from the importers' worker threads, several routes at a time; each call touches
// only its own route's file and every write replaces the file whole.

// Creates the "rlv" folder when it is missing.
QString rlvCacheFilePath(const QString& cacheRoot, const QUrl& routeUrl);

// The cached route, or the default route (not valid) when nothing usable is stored.
RealLifeVideo loadRlvCache(const QString& cacheRoot, const QUrl& routeUrl);

// Positions and road surfaces are stored for local routes only: a service route's track
// stays inside its encrypted control file. otherSourceFiles are the local files besides the
// route file and its videos that the route was built from (an RLV route's program). False
// when the file could not be written; an earlier file of the route is then left as it was.
bool saveRlvCache(const QString& cacheRoot, const QUrl& routeUrl, const RealLifeVideo& route,
                  const QStringList& otherSourceFiles = {});

// Removes every cache file; true when there was at least one.
bool clearRlvCache(const QString& cacheRoot);

} // namespace velorin::importer
