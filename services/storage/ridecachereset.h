#pragma once

#include <QString>

class BuildVersion;

namespace velorin::util {
class VersionManager;
}

namespace velorin::ride {

// Records the running version and, when another version ran last, empties the parsed-
// route cache below the cache folder: its files are in the format of the build that
// wrote them. True when cache files were found and removed.
bool clearRideCacheOnVersionChange(util::VersionManager& versionManager, const BuildVersion& running,
                                   const QString& cacheFolder);

} // namespace velorin::ride
