#pragma once

// What a process wrote where, found by listing the disk before and after it ran.
//
// A listing holds every entry below its roots, each root on its own file system (mounts below
// it are not entered), but the folders left out: a file by its size and modification time, a
// folder, a link or another entry by its kind. The system's find writes it, sorted, into a file
// of its own, since a whole disk holds hundreds of thousands of entries; two listings are set
// against each other entry by entry.
//
// On a machine where others write too, a change is not yet the walk's: a WriteWatch, where the
// system lets this process watch the whole file system (fanotify, an administrator's right),
// names the process of every file written, so that a change can be told to be the walk's (a
// file it wrote, or a folder below which it wrote one) or another's. Without it, every change
// counts, and the listings need a quiet disk.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace velorin::test {

class DiskListing {
public:
    struct Change {
        QString path;
        // "new file", "changed file", "new folder", "new entry".
        QString what;

        friend bool operator==(const Change&, const Change&) = default;
    };

    // Lists the roots into the file; empty, with the reason in error, when the listing could
    // not be made.
    static std::optional<DiskListing> take(const QStringList& roots, const QStringList& leftOut, const QString& file,
                                           QString* error = nullptr);

    // What is new or changed in this listing against the earlier one, in path order; an entry
    // gone since is none (a process that deletes writes nothing).
    QList<Change> changesSince(const DiskListing& earlier) const;

    QString file() const { return m_file; }
    qsizetype entries() const { return m_entries; }

private:
    QString m_file;
    qsizetype m_entries = 0;
};

// The changes that lie outside every one of the folders (a folder itself is inside, and so is a
// new folder on the way to one).
QList<DiskListing::Change> changesOutside(const QList<DiskListing::Change>& changes, const QStringList& folders);

class WriteWatch {
public:
    // Watches the file systems of the roots from now on, where it may.
    explicit WriteWatch(const QStringList& roots);
    ~WriteWatch();
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    // False where the system does not let this process watch (or the kernel has no fanotify),
    // and why.
    bool isActive() const { return m_fd >= 0; }
    QString whyInactive() const { return m_whyInactive; }

    // The files the process wrote (closed after writing) so far, as their paths were then.
    QSet<QString> writtenBy(qint64 pid) const;
    // Of the changes, those the process made: files it wrote and folders below which it wrote
    // one. Without the watch, all of them.
    QList<DiskListing::Change> madeBy(qint64 pid, const QList<DiskListing::Change>& changes) const;

private:
    void read();

    int m_fd = -1;
    int m_stop = -1;
    QString m_whyInactive;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    QSet<QPair<qint64, QString>> m_written;
};

} // namespace velorin::test
