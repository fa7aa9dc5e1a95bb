#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <cstdint>

// The local videos that could not be read, kept across runs in "unreadable_videos.json" so a
// broken file costs a lookup on later imports instead of another probe.
// An entry holds the file's size and modification time at the failure: a file that changed
// since is probed again, and a successful read takes it off the list.
//
// Every operation holds the one mutex from start to end, file access included; the readers
// on the importer's threads share the process-wide instance.
class UnreadableVideoList {
public:
    struct Entry {
        std::int64_t size = 0;
        std::int64_t mtime = 0; // ms since the epoch
    };

    explicit UnreadableVideoList(QString filePath);
    UnreadableVideoList(const UnreadableVideoList&) = delete;
    UnreadableVideoList& operator=(const UnreadableVideoList&) = delete;

    // The list of the application-local data folder, made on first use.
    static UnreadableVideoList& instance();
    static QString defaultFilePath();

    bool isKnownUnreadable(const QString& path, std::int64_t size, std::int64_t mtime);
    void addUnreadable(const QString& path, std::int64_t size, std::int64_t mtime);
    void clearUnreadable(const QString& path);

    QString filePath() const { return m_filePath; }

private:
    void load();
    void save();

    const QString m_filePath;
    QMutex m_mutex;
    bool m_loaded = false;
    QHash<QString, Entry> m_entries;
};
