#pragma once

#include "core/volumeinformation.h"

#include <QString>

#include <map>
#include <optional>

namespace velorin::test {

// Volumes made up over one real file system: each added folder counts as the root of a
// volume of its own with the free space the test sets, so a test can move across
// "volumes" and run out of room without a second disk or a full one. A path belongs to
// the volume with the longest root above it; paths under no added root belong to a
// volume "/" that has plenty of room unless the test says otherwise.
class FakeVolumes final : public util::VolumeInformation {
public:
    static constexpr qint64 plentyOfRoom = qint64(1) << 50;

    void addVolume(const QString& root, std::optional<qint64> bytesAvailable = plentyOfRoom);
    void setBytesAvailable(const QString& root, std::optional<qint64> bytesAvailable);

    QString volumeRoot(const QString& path) const override;
    std::optional<qint64> bytesAvailable(const QString& path) const override;

private:
    std::map<QString, std::optional<qint64>> m_volumes{{QStringLiteral("/"), plentyOfRoom}};
};

} // namespace velorin::test
