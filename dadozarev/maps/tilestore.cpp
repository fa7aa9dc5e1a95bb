#include "dadozarev/maps/tilestore.h"

#include "core/wholesavefile.h"

#include "core/logging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace velorin::dadozarev {

namespace {

constexpr char suffix[] = ".tile";

// A trimmed folder keeps a tenth of its room free, so that it is not trimmed again for
// every tile that follows.
constexpr qint64 trimTargetPercent = 90;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A file's modification time is its last use, which outlasts the run.
void markUsed(const QString& path, const QDateTime& now)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(now, QFileDevice::FileModificationTime);
}

} // namespace

QString TileStore::relativePath(const TileId& id)
{
    return QStringLiteral("%1/%2/%3%4").arg(id.z).arg(id.x).arg(id.y).arg(QLatin1String(suffix));
}

TileStore::Folder& TileStore::folderOf(const QString& path)
{
    auto found = m_folders.find(path);
    if (found != m_folders.end())
        return *found;
    // First use in this run: what earlier runs left there counts against the folder's room.
    Folder folder;
    QDirIterator files(path, {QStringLiteral("*") + QLatin1String(suffix)}, QDir::Files, QDirIterator::Subdirectories);
    const QDir root(path);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        const Entry entry{info.size(), info.lastModified().toMSecsSinceEpoch()};
        folder.files.insert(root.relativeFilePath(info.filePath()), entry);
        folder.bytes += entry.bytes;
    }
    return *m_folders.insert(path, folder);
}

void TileStore::forget(Folder& folder, const QString& relative)
{
    const auto entry = folder.files.constFind(relative);
    if (entry == folder.files.cend())
        return;
    folder.bytes -= entry->bytes;
    folder.files.erase(entry);
}

QImage TileStore::read(const QString& path, const TileId& id, const QDateTime& now)
{
    Folder& folder = folderOf(path);
    const QString relative = relativePath(id);
    if (!folder.files.contains(relative))
        return {};
    const QString file = QDir(path).filePath(relative);
    const util::DecodedPicture picture = util::decodePicture(readAll(file), maximumTilePixels);
    if (picture.image.isNull()) {
        qCInfo(lcGui).noquote() << "Map tile cache: dropping unreadable tile" << relative << "(" << picture.refusal
                                   << ")";
        QFile::remove(file);
        forget(folder, relative);
        return {};
    }
    // Keeps the tile from being the next one dropped, also in the next run.
    markUsed(file, now);
    folder.files[relative].lastUse = now.toMSecsSinceEpoch();
    return picture.image;
}

util::DecodedPicture TileStore::decodeAndStore(const QString& path, qint64 capBytes, const TileId& id,
                                               const QByteArray& bytes, const QDateTime& now)
{
    util::DecodedPicture picture = util::decodePicture(bytes, maximumTilePixels);
    if (picture.image.isNull())
        return picture;
    Folder& folder = folderOf(path);
    const QString relative = relativePath(id);
    const QString file = QDir(path).filePath(relative);
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !util::commitWhole(out)) {
        // The tile still shows; it is fetched again next time.
        qCWarning(lcGui).noquote() << "Map tile cache: cannot write" << relative << "in" << path << ":"
                                   << out.errorString();
        return picture;
    }
    markUsed(file, now);
    forget(folder, relative);
    folder.files.insert(relative, {bytes.size(), now.toMSecsSinceEpoch()});
    folder.bytes += bytes.size();
    if (capBytes > 0 && folder.bytes > capBytes)
        trim(path, folder, capBytes);
    return picture;
}

void TileStore::trim(const QString& path, Folder& folder, qint64 capBytes)
{
    struct Candidate {
        QString relative;
        qint64 lastUse;
    };
    std::vector<Candidate> byAge;
    byAge.reserve(size_t(folder.files.size()));
    for (auto entry = folder.files.cbegin(); entry != folder.files.cend(); ++entry)
        byAge.push_back({entry.key(), entry->lastUse});
    // Ties (files of one second in an earlier run) fall back to the name, so a trim is the
    // same on every machine.
    std::sort(byAge.begin(), byAge.end(), [](const Candidate& a, const Candidate& b) {
        return a.lastUse != b.lastUse ? a.lastUse < b.lastUse : a.relative < b.relative;
    });
    const qint64 target = capBytes * trimTargetPercent / 100;
    const QDir root(path);
    for (const Candidate& candidate : byAge) {
        if (folder.bytes <= target)
            break;
        QFile::remove(root.filePath(candidate.relative));
        forget(folder, candidate.relative);
    }
}

} // namespace velorin::dadozarev
