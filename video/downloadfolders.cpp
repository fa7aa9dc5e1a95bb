#include "video/downloadfolders.h"

#include "core/wholesavefile.h"

#include "core/appidentity.h"
#include "core/logging.h"
#include "core/numbertext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace velorin::video {

namespace {

QString ownersFilePath(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(config::ownersFileName);
}

// Whether the file's last byte is a line feed; an empty or missing file counts as ended.
bool endsWithLineFeed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return true;
    if (!file.seek(file.size() - 1))
        return true;
    char last = 0;
    return file.getChar(&last) && last == '\n';
}

} // namespace

QSet<int> parseFolderOwners(const QByteArray& content)
{
    QSet<int> owners;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (const std::optional<int> id = util::wholeNumberFromText<int>(line.trimmed(), 1))
            owners.insert(*id);
    }
    return owners;
}

QSet<int> readFolderOwners(const QString& folder)
{
    QFile file(ownersFilePath(folder));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return parseFolderOwners(file.readAll());
}

bool addFolderOwner(const QString& folder, int accountId)
{
    if (accountId <= 0)
        return false;
    if (readFolderOwners(folder).contains(accountId))
        return true;
    if (!QDir().mkpath(folder))
        return false;
    const QString path = ownersFilePath(folder);
    // A file cut short after its last digits would otherwise glue the new id onto
    // them and turn two owners into one unknown number.
    const bool needsLineFeed = !endsWithLineFeed(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QByteArray line = QByteArray::number(accountId) + '\n';
    if (needsLineFeed)
        line.prepend('\n');
    return file.write(line) == line.size();
}

bool removeFolderOwner(const QString& folder, int accountId)
{
    QSet<int> owners = readFolderOwners(folder);
    if (!owners.remove(accountId))
        return true;
    QList<int> kept(owners.begin(), owners.end());
    std::sort(kept.begin(), kept.end());
    QByteArray content;
    for (int owner : kept)
        content += QByteArray::number(owner) + '\n';
    // Whole or not at all: a file cut short would lose the owners still using the folder.
    QSaveFile file(ownersFilePath(folder));
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(content) == content.size() && util::commitWhole(file);
}

bool hasSegmentFiles(const QString& folder)
{
    QDirIterator files(folder, {QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System);
    return files.hasNext();
}

qint64 folderSize(const QString& folder)
{
    qint64 total = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

DownloadCleanupResult removeDownloadFolders(const QStringList& folders)
{
    DownloadCleanupResult result;
    for (const QString& folder : folders) {
        const qint64 size = folderSize(folder);
        // A path that is no folder (or no longer one) cannot be what the pass measured.
        const bool removed = QFileInfo(folder).isDir() && QDir(folder).removeRecursively();
        if (removed) {
            result.bytesFreed += size;
            result.removedFolders.append(folder);
            qCInfo(lcUtil) << "Download cleanup: removed" << folder << size << "bytes";
        } else {
            result.failedFolders.append(folder);
            qCWarning(lcUtil) << "Download cleanup: could not remove" << folder;
        }
    }
    return result;
}

} // namespace velorin::video
