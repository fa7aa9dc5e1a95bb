/*
 * Answers volume questions through QStorageInfo, after replacing a path that does not exist with
 * its nearest existing ancestor. The shared comparison of two paths builds on the virtual root
 * lookup, so another implementation of the interface gets it as well.
 */
#include "core/volumeinformation.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace velorin::util {

namespace {

// The path itself, or the closest folder above it that exists.
QString nearestExisting(const QString& path)
{
    // Cleaning drops trailing slashes and ".." parts, so every step below really climbs one
    // folder.
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!current.isEmpty() && !QFileInfo::exists(current)) {
        const QString parent = QFileInfo(current).path();
        // A root is its own parent; without this check a root that does not exist would loop
        // forever.
        if (parent == current)
            return {};
        current = parent;
    }
    return current;
}

class SystemVolumes final : public VolumeInformation {
public:
    QString volumeRoot(const QString& path) const override
    {
        const QStorageInfo storage(nearestExisting(path));
        return storage.isValid() ? storage.rootPath() : QString();
    }

    std::optional<qint64> bytesAvailable(const QString& path) const override
    {
        const QStorageInfo storage(nearestExisting(path));
        // Zero passes as a real answer, a full volume; a negative count means unknown.
        if (!storage.isValid() || storage.bytesAvailable() < 0)
            return std::nullopt;
        return storage.bytesAvailable();
    }
};

} // namespace

bool VolumeInformation::sameVolume(const QString& first, const QString& second) const
{
    const QString firstRoot = volumeRoot(first);
    // Without the check for empty, two paths with unknown volumes would compare as equal.
    return !firstRoot.isEmpty() && firstRoot == volumeRoot(second);
}

const VolumeInformation& systemVolumes()
{
    static const SystemVolumes volumes;
    return volumes;
}

} // namespace velorin::util
