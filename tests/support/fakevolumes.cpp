/*
 * Volumes live in one map keyed by cleaned absolute root, and queries clean their path the same
 * way, so both sides compare as plain strings.
 */
#include "tests/support/fakevolumes.h"

#include <QDir>
#include <QFileInfo>

namespace velorin::test {

namespace {

QString cleaned(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool liesUnder(const QString& root, const QString& path)
{
    // The added slash keeps "/a/bc" out of root "/a/b"; "/" needs its own case, since "//" would
    // match no cleaned path.
    return root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

void FakeVolumes::addVolume(const QString& root, std::optional<qint64> bytesAvailable)
{
    m_volumes[cleaned(root)] = bytesAvailable;
}

void FakeVolumes::setBytesAvailable(const QString& root, std::optional<qint64> bytesAvailable)
{
    // A root not added before becomes a volume here.
    m_volumes[cleaned(root)] = bytesAvailable;
}

QString FakeVolumes::volumeRoot(const QString& path) const
{
    const QString target = cleaned(path);
    QString best;
    for (const auto& [root, bytes] : m_volumes) {
        if (liesUnder(root, target) && root.size() > best.size())
            best = root;
    }
    return best;
}

std::optional<qint64> FakeVolumes::bytesAvailable(const QString& path) const
{
    const auto found = m_volumes.find(volumeRoot(path));
    // A volume stored without a figure also gives nullopt.
    return found == m_volumes.end() ? std::nullopt : found->second;
}

} // namespace velorin::test
