/*
 * Lets the version manager record the running version and clears the cache only when it reports a
 * change, so a start with an unchanged version keeps its cached files.
 */
#include "services/storage/ridecachereset.h"

#include "core/logging.h"
#include "core/versionmanager.h"
#include "importer/reallifevideocache.h"

namespace velorin::ride {

bool clearRideCacheOnVersionChange(util::VersionManager& versionManager, const BuildVersion& running,
                                   const QString& cacheFolder)
{
    if (!versionManager.updateStoredVersion(running)) {
        qCDebug(lcUtil) << "No version update.";
        return false;
    }
    qCDebug(lcUtil) << "Version update noticed, emptying rides cache.";
    return importer::clearRlvCache(cacheFolder);
}

} // namespace velorin::ride
