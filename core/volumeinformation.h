#pragma once

#include <QString>

#include <optional>

namespace velorin::util {

// The storage volumes of the machine: which volume holds a path and how much room the
// user still has on it. Paths that do not exist yet are answered for the nearest
// folder above them that does, so a folder about to be created can be asked about.
class VolumeInformation {
public:
    virtual ~VolumeInformation() = default;

    // The root path of the volume that holds the path; empty when it cannot be found.
    virtual QString volumeRoot(const QString& path) const = 0;
    // Bytes available to the user on that volume; nothing when the volume cannot be asked.
    virtual std::optional<qint64> bytesAvailable(const QString& path) const = 0;

    // Two paths lie on one volume when both volumes are known and have the same root.
    bool sameVolume(const QString& first, const QString& second) const;
};

// The machine's own volumes, asked through the file system. Safe from any thread.
const VolumeInformation& systemVolumes();

} // namespace velorin::util
