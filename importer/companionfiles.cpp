/*
 * Compares folder paths name by name from the root down and keeps the matching candidate with the
 * longest common run.
 */
#include "importer/companionfiles.h"

#include <QFileInfo>
#include <QStringList>

namespace velorin::importer {

namespace {

QStringList foldersOf(const QUrl& file)
{
    // A URL that is no local file has no folders, so it scores 0 against everything.
    if (!file.isLocalFile())
        return {};
    return QFileInfo(file.toLocalFile()).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

qsizetype leadingFoldersInCommon(const QStringList& a, const QStringList& b)
{
    qsizetype common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common])
        ++common;
    return common;
}

} // namespace

QUrl nearestMatchingFile(const QUrl& routeFile, const std::vector<QUrl>& candidates,
                         const std::function<bool(const QUrl&)>& matches)
{
    const QStringList routeFolders = foldersOf(routeFile);
    QUrl nearest;
    // Below 0, so that a match sharing no folder still beats having none. With the route in
    // /rides/a, a match in /rides/b scores 1 and one in /rides/a scores 2.
    qsizetype nearestCommon = -1;
    for (const QUrl& candidate : candidates) {
        if (!matches(candidate))
            continue;
        const qsizetype common = leadingFoldersInCommon(routeFolders, foldersOf(candidate));
        if (common > nearestCommon) {
            nearest = candidate;
            nearestCommon = common;
        }
    }
    return nearest;
}

} // namespace velorin::importer
