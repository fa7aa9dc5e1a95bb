/*
 * Holds a table of path to size and modification time in memory, filled from a JSON file on first
 * use and written back whole after a change. The public operations take the mutex, call load() and
 * then work on m_entries; load() and save() take no lock of their own and rely on the caller
 * holding it. The file is read at most once per list, so what another process writes to it later
 * is not merged but overwritten by the next save().
 */
#include "video/unreadablevideolist.h"

#include "core/wholesavefile.h"

#include "core/numbertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

UnreadableVideoList::UnreadableVideoList(QString filePath) : m_filePath(std::move(filePath)) {}

UnreadableVideoList& UnreadableVideoList::instance()
{
    static UnreadableVideoList list(defaultFilePath());
    return list;
}

QString UnreadableVideoList::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/cache/unreadable_videos.json");
}

bool UnreadableVideoList::isKnownUnreadable(const QString& path, std::int64_t size, std::int64_t mtime)
{
    QMutexLocker lock(&m_mutex);
    load();
    const auto it = m_entries.constFind(path);
    // Both figures must match: an entry with size 1000 and mtime 5000 no longer counts once the
    // file shows 1000 and 6000. The outdated entry stays until addUnreadable() replaces it or
    // clearUnreadable() removes it.
    return it != m_entries.cend() && it->size == size && it->mtime == mtime;
}

void UnreadableVideoList::addUnreadable(const QString& path, std::int64_t size, std::int64_t mtime)
{
    QMutexLocker lock(&m_mutex);
    load();
    m_entries.insert(path, Entry{size, mtime});
    save();
}

void UnreadableVideoList::clearUnreadable(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    load();
    // Videos that read well usually have no entry, and the file is not rewritten for them.
    if (m_entries.remove(path) > 0)
        save();
}

void UnreadableVideoList::load()
{
    // Once per list, also when the file is missing or damaged: it then starts empty.
    if (m_loaded)
        return;
    m_loaded = true;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Text that does not parse gives a null document and from there empty objects, so the loop
    // simply has nothing to do.
    const QJsonObject entries = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("entries")).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        // A damaged entry (a number no 64-bit integer holds) is dropped: the video is then
        // probed again, which is all an entry saves.
        const auto size = velorin::util::wholeNumber<std::int64_t>(entry.value(QLatin1String("size")).toDouble());
        const auto mtime = velorin::util::wholeNumber<std::int64_t>(entry.value(QLatin1String("mtime")).toDouble());
        if (size && mtime)
            m_entries.insert(it.key(), Entry{*size, *mtime});
    }
}

void UnreadableVideoList::save()
{
    // QSaveFile creates no folders, so a first run needs this before it can open the file.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QJsonObject entries;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        entries.insert(it.key(), QJsonObject{{QLatin1String("size"), qint64(it->size)},
                                             {QLatin1String("mtime"), qint64(it->mtime)}});
    }
    const QJsonObject root{{QLatin1String("version"), 1}, {QLatin1String("entries"), entries}};
    // A list that cannot be written still holds in memory for the rest of the run.
    QSaveFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
        velorin::util::commitWhole(file);
    }
}
