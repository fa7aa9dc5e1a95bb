/*
 * Lists directory trees by running the system's find and sort, tells two listings apart with comm,
 * and watches through fanotify which process writes which file. A listing lives on disk as sorted,
 * NUL-ended records, so the comparison rests on both files still being there and in the same byte
 * order. WriteWatch fills a set of process and path pairs from a thread of its own, under a mutex
 * that the queries take too. The changes found between two listings can then be narrowed by folder
 * with changesOutside() or by process with madeBy().
 */
#include "tests/support/disklisting.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velorin::test {

namespace {

// find's -path reads a pattern.
QString asPattern(const QString& path)
{
    // Puts a backslash before each special character, so "/tmp/a[1]" becomes "/tmp/a\[1\]" and
    // matches that one folder instead of "/tmp/a1".
    QString pattern;
    for (const QChar c : path) {
        if (c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('*') || c == QLatin1Char('?')
            || c == QLatin1Char('\\'))
            pattern.append(QLatin1Char('\\'));
        pattern.append(c);
    }
    return pattern;
}

// One entry of a listing: "<kind> <size> <time> <path>", the path last as it may hold blanks.
struct Entry {
    // Kept as the raw bytes find wrote, so names that are no valid text still compare exactly.
    QByteArray path;
    // What stands before the path, such as "f 12 1700.5": its first letter is the kind, which
    // changeOf() reads.
    QByteArray state;
};

// Cuts at the third blank: "f 12 1700.5 /tmp/a b" gives the path "/tmp/a b" and the state "f 12
// 1700.5". A record with fewer blanks gives an empty entry, which entriesIn() skips.
Entry entryOf(const QByteArray& record)
{
    qsizetype blanks = 0;
    for (qsizetype i = 0; i < record.size(); ++i) {
        if (record[i] == ' ' && ++blanks == 3)
            return {record.mid(i + 1), record.left(i)};
    }
    return {};
}

// Runs one of the system's tools to its end; false when it could not.
bool runTool(const QString& tool, const QStringList& arguments, const QString& output = {})
{
    // True means that the tool started and was not ended by a signal. Its exit code is not looked
    // at, since find also reports entries that vanished under it with a code other than zero.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sorted and compared byte by byte, whatever the names hold.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // Redirections take effect at the start of the process, so they are set before it.
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    // Entries that go while find lists, and the reasons, are no fault of the listing.
    process.setStandardErrorFile(QProcess::nullDevice());
    // The wait for the end has no time limit, as listing a whole disk can take long.
    process.start(tool, arguments);
    return process.waitForStarted() && process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
}

// The entries of a file of NUL-ended records.
QList<Entry> entriesIn(const QString& file)
{
    QFile listing(file);
    QList<Entry> entries;
    if (!listing.open(QIODevice::ReadOnly))
        return entries;
    // The NUL after the last record leaves an empty piece at the end of the split, which yields no
    // path and is dropped.
    for (const QByteArray& record : listing.readAll().split('\0')) {
        if (const Entry entry = entryOf(record); !entry.path.isEmpty())
            entries.append(entry);
    }
    return entries;
}

// Counts the NUL that ends each record, reading 4 MiB at a time so that a large listing is never
// held in memory whole.
qsizetype recordsIn(const QString& file)
{
    QFile listing(file);
    if (!listing.open(QIODevice::ReadOnly))
        return 0;
    qsizetype records = 0;
    while (!listing.atEnd()) {
        const QByteArray chunk = listing.read(1 << 22);
        records += std::count(chunk.begin(), chunk.end(), '\0');
    }
    return records;
}

// Only a file can be told as changed: its record carries size and time, while the other kinds have
// zeros there. An empty state falls to "new entry", as at(0) must not be asked of it.
QString changeOf(const QByteArray& state, bool wasThere)
{
    switch (state.isEmpty() ? '?' : state.at(0)) {
    case 'f':
        return wasThere ? QStringLiteral("changed file") : QStringLiteral("new file");
    case 'd':
        return QStringLiteral("new folder");
    default:
        return QStringLiteral("new entry");
    }
}

// The slash is added before comparing so that "/tmp/ab" does not count as below "/tmp/a"; a folder
// that already ends in one, such as "/", keeps it single.
bool isBelow(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

// The find expression built here reads: roots, -xdev, the left-out folders pruned, or else one of
// three prints by kind. Each print ends its record with NUL, the one byte besides the slash that
// no file name can hold, so names with line breaks stay whole.
std::optional<DiskListing> DiskListing::take(const QStringList& roots, const QStringList& leftOut, const QString& file,
                                             QString* error)
{
    // find takes its starting points before the first expression, so the roots lead.
    QStringList arguments = roots;
    arguments << QStringLiteral("-xdev");
    if (!leftOut.isEmpty()) {
        arguments << QStringLiteral("(");
        for (qsizetype i = 0; i < leftOut.size(); ++i) {
            if (i > 0)
                arguments << QStringLiteral("-o");
            arguments << QStringLiteral("-path") << asPattern(leftOut[i]);
        }
        // -prune is true, so the "or" after it skips the prints: a left-out folder is neither
        // entered nor listed itself. The parentheses make -prune apply to each of the paths and
        // not just the last.
        arguments << QStringLiteral(")") << QStringLiteral("-prune") << QStringLiteral("-o");
    }
    // A folder's size and time follow its entries, which are listed themselves.
    arguments << QStringLiteral("(") << QStringLiteral("-type") << QStringLiteral("d") << QStringLiteral("-printf")
              << QStringLiteral("d 0 0 %p\\0") << QStringLiteral(")") << QStringLiteral("-o") << QStringLiteral("(")
              << QStringLiteral("-type") << QStringLiteral("f") << QStringLiteral("-printf")
              << QStringLiteral("f %s %T@ %p\\0") << QStringLiteral(")") << QStringLiteral("-o")
              << QStringLiteral("-printf") << QStringLiteral("%y 0 0 %p\\0");
    // Sorted by the whole record, so two listings are compared line by line by the system's tools.
    const QString unsorted = file + QStringLiteral(".unsorted");
    // sort runs only after find succeeded; -z keeps the NUL-ended records intact.
    const bool ran = runTool(QStringLiteral("find"), arguments, unsorted)
        && runTool(QStringLiteral("sort"), {QStringLiteral("-z"), QStringLiteral("-o"), file, unsorted});
    QFile::remove(unsorted);
    DiskListing listing;
    listing.m_file = file;
    listing.m_entries = ran ? recordsIn(file) : 0;
    // A root that exists lists at least itself, so no records at all is taken as a failure.
    if (listing.m_entries == 0) {
        if (error)
            *error = QStringLiteral("find listed nothing below %1").arg(roots.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    return listing;
}

QList<DiskListing::Change> DiskListing::changesSince(const DiskListing& earlier) const
{
    // The records of this listing the earlier one lacks (entries new or changed), and the
    // earlier one's this one lacks (entries changed or gone).
    const QString added = m_file + QStringLiteral(".added");
    const QString dropped = m_file + QStringLiteral(".dropped");
    // -13 keeps the records found only in the second file, -23 those found only in the first.
    runTool(QStringLiteral("comm"), {QStringLiteral("-z"), QStringLiteral("-13"), earlier.m_file, m_file}, added);
    runTool(QStringLiteral("comm"), {QStringLiteral("-z"), QStringLiteral("-23"), earlier.m_file, m_file}, dropped);
    QSet<QByteArray> before;
    for (const Entry& entry : entriesIn(dropped))
        before.insert(entry.path);
    QList<Change> changes;
    for (const Entry& entry : entriesIn(added)) {
        const bool wasThere = before.contains(entry.path);
        // A folder that was there, with changed entries, has those entries among the changes.
        if (wasThere && entry.state.startsWith('d'))
            continue;
        changes.append({QString::fromLocal8Bit(entry.path), changeOf(entry.state, wasThere)});
    }
    QFile::remove(added);
    QFile::remove(dropped);
    // The records came ordered by kind, size and time first, so path order has to be made here.
    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.path < b.path; });
    return changes;
}

// With the folder "/home/u/.cfg/app", a new folder "/home/u/.cfg" is left out of the result, but a
// new file "/home/u/.cfg/x" stays in it. No folders at all means that each change lies outside.
QList<DiskListing::Change> changesOutside(const QList<DiskListing::Change>& changes, const QStringList& folders)
{
    QList<DiskListing::Change> outside;
    for (const DiskListing::Change& change : changes) {
        // A folder on the way to one of them is made to reach it.
        const bool folder = change.what == QLatin1String("new folder");
        if (std::none_of(folders.begin(), folders.end(), [&](const QString& own) {
                return isBelow(change.path, own) || (folder && isBelow(own, change.path));
            }))
            outside.append(change);
    }
    return outside;
}

// Either ends active, with the reader thread running, or with m_fd at -1, no thread and the reason
// in m_whyInactive. The destructor and madeBy() rely on that.
WriteWatch::WriteWatch(const QStringList& roots)
{
    // Nonblocking, so read() goes back to its poll when the queue is empty; the unlimited queue
    // keeps a burst of writes from overflowing it.
    m_fd = fanotify_init(FAN_CLASS_NOTIF | FAN_CLOEXEC | FAN_NONBLOCK | FAN_UNLIMITED_QUEUE, O_RDONLY | O_LARGEFILE | O_CLOEXEC);
    if (m_fd < 0) {
        m_whyInactive = QStringLiteral("fanotify: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    for (const QString& root : roots) {
        if (fanotify_mark(m_fd, FAN_MARK_ADD | FAN_MARK_FILESYSTEM, FAN_CLOSE_WRITE, AT_FDCWD,
                          QFile::encodeName(root).constData())
            != 0) {
            // The reason is taken before close(), which may set errno anew.
            m_whyInactive = QStringLiteral("fanotify on %1: %2").arg(root, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(m_fd);
            m_fd = -1;
            return;
        }
    }
    // Made before the thread starts, because read() polls it from its first round.
    m_stop = eventfd(0, EFD_CLOEXEC);
    m_reader = std::thread([this] { read(); });
}

WriteWatch::~WriteWatch()
{
    if (m_fd < 0)
        return;
    // An eventfd takes writes of eight bytes, hence the 64-bit value.
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stop, &one, sizeof one);
    // The descriptors are closed after the thread has ended, as it polls both until then.
    m_reader.join();
    ::close(m_stop);
    ::close(m_fd);
}

void WriteWatch::read()
{
    // The kernel fills this with event records that are read in place, so it needs their
    // alignment.
    alignas(fanotify_event_metadata) char buffer[64 * 1024];
    pollfd waits[2] = {{m_fd, POLLIN, 0}, {m_stop, POLLIN, 0}};
    for (;;) {
        // An interrupted poll goes on to the read, which returns at once when nothing is queued.
        if (::poll(waits, 2, -1) < 0 && errno != EINTR)
            return;
        if (waits[1].revents & POLLIN)
            return;
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length <= 0)
            continue;
        ssize_t left = length;
        for (auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer); FAN_EVENT_OK(event, left);
             event = FAN_EVENT_NEXT(event, left)) {
            // Events that concern no file, such as a queue overflow, carry no descriptor.
            if (event->fd < 0)
                continue;
            char path[4096];
            // The event brings an open descriptor instead of a path; its link under /proc names
            // the file. Each descriptor has to be closed here, or a long run would use them all
            // up.
            const QByteArray link = "/proc/self/fd/" + QByteArray::number(event->fd);
            const ssize_t size = ::readlink(link.constData(), path, sizeof path - 1);
            ::close(event->fd);
            if (size <= 0)
                continue;
            // readlink() adds no terminating zero, so the length is passed along. For a file
            // already removed the kernel appends " (deleted)", ten characters that are cut off
            // again.
            QString written = QFile::decodeName(QByteArray(path, size));
            if (written.endsWith(QLatin1String(" (deleted)")))
                written.chop(10);
            const std::lock_guard lock(m_mutex);
            // A set, so a file the process writes many times is kept once.
            m_written.insert({qint64(event->pid), written});
        }
    }
}

// Returns a copy made under the lock, so the caller can go through it while the reader adds more.
QSet<QString> WriteWatch::writtenBy(qint64 pid) const
{
    const std::lock_guard lock(m_mutex);
    QSet<QString> paths;
    for (const auto& [writer, path] : m_written) {
        if (writer == pid)
            paths.insert(path);
    }
    return paths;
}

QList<DiskListing::Change> WriteWatch::madeBy(qint64 pid, const QList<DiskListing::Change>& changes) const
{
    if (!isActive())
        return changes;
    const QSet<QString> written = writtenBy(pid);
    QList<DiskListing::Change> made;
    for (const DiskListing::Change& change : changes) {
        // A new folder counts when a written file lies below it; one that stayed empty has no
        // write to show for it.
        const bool folder = change.what == QLatin1String("new folder");
        // A file saved whole is written under a name of its own beside it, then renamed.
        const QString savedAs = change.path + QLatin1Char('.');
        // For "/a/conf" a write to "/a/conf.Xy12" counts, as the temporary name before the rename;
        // "/a/conf.d/x" does not, since a slash follows the dot.
        const bool wrote = std::any_of(written.begin(), written.end(), [&](const QString& path) {
            return path == change.path || (folder ? isBelow(path, change.path)
                                                  : path.startsWith(savedAs) && !path.mid(savedAs.size()).contains(QLatin1Char('/')));
        });
        if (wrote)
            made.append(change);
    }
    return made;
}

} // namespace velorin::test
