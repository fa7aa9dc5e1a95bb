/*
 * Moves ride folders to a new download root in two phases tied together by a JSON journal.
 * moveDownloadFolders checks access and room, writes the journal, then renames or copies each
 * folder and ends at stage Moved with copied originals still in place. After the caller has stored
 * the new root, recoverFolderMove compares the setting with the journal and either removes the old
 * copies or rolls the folders back. Both phases pass through Steps, whose hook can halt the work
 * midway and leave the journal for a later recovery.
 */
#include "video/foldermove.h"

#include "core/wholesavefile.h"

#include "core/logging.h"
#include "core/velorinsettings.h"
#include "video/downloadfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <xxhash.h>
// The library's plain hash keeps to the instructions every processor of its kind has; its
// dispatching one picks the widest the processor offers at run time (the same digest). On
// x86 that halves the time the check of a copy takes.
#if (defined(__x86_64__) || defined(__i386__)) && __has_include(<xxh_x86dispatch.h>)
#include <xxh_x86dispatch.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace velorin::video {

namespace {

constexpr qint64 freeSpaceMargin = 209715200; // 200 MiB
constexpr qint64 copyChunk = 1 << 20;
// A journal file above this size is refused without being read into memory.
constexpr qint64 largestJournal = 16 * 1024 * 1024;
// removePartialCopies finds cut-off files by this suffix alone, so changing it would leave behind
// those written under the old one.
constexpr char partialCopySuffix[] = ".velorinox-copying";

// Gives the free functions here a tr() that looks texts up in the PreDownloadManager translation
// context.
struct MoveTexts {
    Q_DECLARE_TR_FUNCTIONS(PreDownloadManager)
};

// Roots are compared as plain strings, so both sides need this form: "/rides/" and "/rides/x/.."
// both become "/rides". Symbolic links are not resolved.
QString cleanRoot(const QString& root)
{
    return QDir::cleanPath(root);
}

// A ride folder is named by its video file id; nothing else ever moves.
bool isRideFolderName(const QString& name)
{
    // An empty name has to fail here: the loop below would accept it, and joined to a root it
    // would mean the root itself.
    if (name.isEmpty() || name.size() > 10)
        return false;
    // Plain ASCII digits leave no room for a slash or "..", so a name that passes cannot lead out
    // of the root it is joined to.
    for (const QChar character : name) {
        if (character < u'0' || character > u'9')
            return false;
    }
    return true;
}

bool liesInside(const QString& folder, const QString& path)
{
    const QString cleanedFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString cleanedPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps siblings apart: "/rides/123" starts with "/rides/12" but does not lie
    // inside it.
    return cleanedPath == cleanedFolder || cleanedPath.startsWith(cleanedFolder + QLatin1Char('/'));
}

using Digest = XXH128_hash_t;

// The length and content hash of a file. The file is mapped where it can be, so the
// hash reads the page cache in place instead of copying it out first.
std::optional<std::pair<qint64, Digest>> fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    // An empty file cannot be mapped and takes the streaming path, which yields length 0 and the
    // hash of no data. Both paths give the same digest for the same bytes, so a mapped file can be
    // compared with a streamed one.
    if (size > 0) {
        if (const uchar* mapped = file.map(0, size)) {
            const Digest digest = XXH3_128bits(mapped, size_t(size));
            file.unmap(const_cast<uchar*>(mapped));
            return std::make_pair(size, digest);
        }
    }
    XXH3_state_t* state = XXH3_createState();
    XXH3_128bits_reset(state);
    QByteArray buffer(copyChunk, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        // A negative count is a read error and gives no digest at all, while 0 is the normal end
        // of the file.
        if (got < 0) {
            XXH3_freeState(state);
            return std::nullopt;
        }
        if (got == 0)
            break;
        XXH3_128bits_update(state, buffer.constData(), size_t(got));
        total += got;
    }
    const Digest digest = XXH3_128bits_digest(state);
    XXH3_freeState(state);
    return std::make_pair(total, digest);
}

bool sameDigest(const Digest& a, const Digest& b)
{
    return XXH128_isEqual(a, b) != 0;
}

bool sameFileContent(const QString& first, const QString& second)
{
    // Different sizes settle the answer without hashing either file. Two missing files both have
    // size 0 here, but then yield no digest and so count as different.
    if (QFileInfo(first).size() != QFileInfo(second).size())
        return false;
    const auto a = fileDigest(first);
    const auto b = fileDigest(second);
    return a && b && a->first == b->first && sameDigest(a->second, b->second);
}

// Copies into a side file, compares it with the original (size and content hash) and
// puts it in place only when it matches: a file under its final name is always whole.
bool copyVerifiedFile(const QString& source, const QString& target)
{
    const QString partial = target + QLatin1String(partialCopySuffix);
    // An interrupted run may have left a side file under this name.
    QFile::remove(partial);
    bool ok = false;
    {
        // The inner scope closes both files before the copy is hashed. They are opened unbuffered
        // because copyFileBytes works on the descriptors beneath the QFile objects.
        QFile in(source);
        QFile out(partial);
        ok = in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
            && out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) && copyFileBytes(in, out);
    }
    if (ok) {
        const auto original = fileDigest(source);
        const auto copy = fileDigest(partial);
        // The last condition compares the hashed length with the source's present size, so a
        // source that grew or shrank in the meantime fails the check.
        ok = original && copy && original->first == copy->first && sameDigest(original->second, copy->second)
            && original->first == QFileInfo(source).size();
        if (!ok)
            qCWarning(lcUtil) << "Download folder move: the copy of" << source << "does not match the original";
    }
    if (ok) {
        // QFile::rename does not replace an existing file, so the old target has to go first. This
        // happens only after the side file has been verified.
        QFile::remove(target);
        ok = QFile::rename(partial, target);
    }
    if (!ok)
        QFile::remove(partial);
    return ok;
}

// The result and the stopped flag are read together: when the hook halts the copy, this returns
// true with stopped set, so a caller must look at stopped before it takes true for a complete
// copy.
bool copyFolder(const QString& source, const QString& destination, const FolderMoveStepHook& afterStep,
                bool& stopped)
{
    // A destination inside the source would turn up among the entries being copied, and the
    // recursion would keep descending into its own output.
    if (liesInside(source, destination)) {
        qCWarning(lcUtil) << "Download folder move: cannot copy" << source << "into itself";
        return false;
    }
    if (!QDir().mkpath(destination))
        return false;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        // Tested before isDir(), which follows links and would report a link to a folder as a
        // folder.
        if (entry.isSymLink()) {
            qCInfo(lcUtil) << "Download folder move: not following the link" << entry.absoluteFilePath();
            continue;
        }
        if (entry.isDir()) {
            const bool copied = copyFolder(entry.absoluteFilePath(), target, afterStep, stopped);
            if (stopped)
                return true;
            if (!copied)
                return false;
            continue;
        }
        // An identical file is kept and does not count as a step, so repeating an interrupted copy
        // only does the work that is left.
        const QFileInfo existing(target);
        if (existing.exists() && existing.isFile() && sameFileContent(entry.absoluteFilePath(), target))
            continue;
        // A folder standing where a file should go fails the copy instead of being removed.
        if (existing.exists() && !existing.isFile())
            return false;
        if (!copyVerifiedFile(entry.absoluteFilePath(), target))
            return false;
        if (afterStep && !afterStep()) {
            stopped = true;
            return true;
        }
    }
    return true;
}

// Pushes what has been written below the folder onto the disk, so the journal never
// says a copy has arrived before its bytes have.
void flushVolume(const QString& folder)
{
    // syncfs flushes the whole file system that holds the descriptor, so opening the folder itself
    // is enough.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::syncfs(descriptor);
    ::close(descriptor);
}

// QSaveFile collects the text in a temporary file and swaps it in on commit, so a write that fails
// before then leaves the previous journal readable. It does not create folders, hence the mkpath.
bool writeJournal(const QString& path, const FolderMoveJournal& journal)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(journal.toJson());
    return util::commitWhole(file);
}

QString gigabytes(qint64 bytes)
{
    // Decimal gigabytes with one digit: 1,234,567,890 bytes become "1.2".
    return QString::number(double(bytes) / 1e9, 'f', 1);
}

// Runs the steps of one piece of work and stops it, as a crash would, when the hook says so.
class Steps {
public:
    explicit Steps(const FolderMoveStepHook& hook)
        : m_hook(hook)
    {
    }
    // False when the work must stop here.
    bool done()
    {
        // Once stopped it stays stopped, and the hook is not asked again. An empty hook never
        // stops the work.
        if (m_stopped)
            return false;
        if (m_hook && !m_hook())
            m_stopped = true;
        return !m_stopped;
    }
    bool stopped() const { return m_stopped; }
    // For a halt that copyFolder has already received from the hook itself, so that the hook need
    // not be asked a second time.
    void stop() { m_stopped = true; }
    const FolderMoveStepHook& hook() const { return m_hook; }

private:
    // A reference: the hook has to outlive this object.
    const FolderMoveStepHook& m_hook;
    bool m_stopped = false;
};

// A merged destination keeps what arrived whole; a file cut off on its way goes.
void removePartialCopies(const QString& folder)
{
    QDirIterator files(folder, {QStringLiteral("*") + QLatin1String(partialCopySuffix)},
                       QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext())
        QFile::remove(files.next());
}

// Puts every ride back under the old root. Only what the move itself made is removed,
// and never a copy whose original is missing. False when something could not be put back.
bool rollBack(const FolderMoveJournal& journal, Steps& steps)
{
    bool complete = true;
    // Goes by what is on disk and not by entry.done, because a crash can fall between a rename and
    // the journal write that records it. One failed entry does not keep the others from being put
    // back.
    for (auto entry = journal.entries.rbegin(); entry != journal.entries.rend(); ++entry) {
        const QString source = journal.source(*entry);
        const QString destination = journal.destination(*entry);
        const bool sourceThere = QFileInfo::exists(source);
        const bool destinationThere = QFileInfo::exists(destination);
        if (entry->way == FolderMoveJournal::Way::Rename) {
            // With the source in place the folder never left or is already back; with the
            // destination missing there is nothing to bring back. This makes a repeated rollback
            // harmless.
            if (sourceThere || !destinationThere)
                continue;
            if (!QDir().rename(destination, source)) {
                qCWarning(lcUtil) << "Download folder move: could not put" << destination << "back to" << source;
                complete = false;
                continue;
            }
        } else {
            // The folder was there before the move and may hold files of its own, so it is not
            // removed; only cut-off side files go.
            if (entry->destinationExisted) {
                removePartialCopies(destination);
                continue;
            }
            if (!destinationThere)
                continue;
            // Without its original this copy may be the only one, so it is kept and the rollback
            // counts as incomplete, which keeps the journal.
            if (!sourceThere) {
                qCWarning(lcUtil) << "Download folder move: keeping" << destination << "-- its original is gone";
                complete = false;
                continue;
            }
            if (!QDir(destination).removeRecursively()) {
                complete = false;
                continue;
            }
        }
        if (!steps.done())
            return false;
    }
    return complete;
}

// Removes the old copies of a committed move; a copy stays where its new one is missing.
bool removeOldCopies(const FolderMoveJournal& journal, Steps& steps)
{
    for (const FolderMoveJournal::Entry& entry : journal.entries) {
        const QString source = journal.source(entry);
        // A renamed folder left no old copy behind, and a missing source was already removed by an
        // earlier run.
        if (entry.way != FolderMoveJournal::Way::Copy || !QFileInfo::exists(source))
            continue;
        if (!QFileInfo::exists(journal.destination(entry))) {
            qCWarning(lcUtil) << "Download folder move: keeping" << source << "-- its copy is missing";
            continue;
        }
        // A failed removal is only logged; false is returned solely when the hook halts the work.
        if (!QDir(source).removeRecursively())
            qCWarning(lcUtil) << "Download folder move: could not remove the old folder" << source;
        if (!steps.done())
            return false;
    }
    return true;
}

void storeRoot(PreDownloadSettings& settings, const QString& root)
{
    settings.setDownloadFolder(root);
    // Pushes pending settings to storage at once, because recoverFolderMove goes on to rewrite or
    // remove the journal.
    QSettings().sync();
}

} // namespace

bool copyFileBytes(QFile& in, QFile& out)
{
    const int from = in.handle();
    const int to = out.handle();
    qint64 left = in.size();
    while (left > 0) {
        // Null offsets make the kernel read and advance the positions of both descriptors. Each
        // call asks for at most 64 MiB, so a 100 MiB file takes at least two: 64 and then 36.
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, size_t(std::min(left, copyChunk * 64)), 0);
        // Both an error (-1) and an early end (0) leave bytes outstanding and lead to the plain
        // copy below.
        if (copied <= 0)
            break;
        left -= copied;
    }
    if (left == 0)
        return true;
    // Some file systems refuse a kernel copy: start over the plain way.
    if (!in.seek(0) || !out.resize(0) || !out.seek(0))
        return false;
    QByteArray buffer(copyChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        // A short write counts as a failure, just like a read error.
        if (got < 0 || (got > 0 && out.write(buffer.constData(), got) != got))
            return false;
        if (got == 0)
            return true;
    }
}

QString FolderMoveJournal::source(const Entry& entry) const
{
    return QDir(oldRoot).filePath(entry.folder);
}

QString FolderMoveJournal::destination(const Entry& entry) const
{
    return QDir(newRoot).filePath(entry.folder);
}

namespace {

// The order has to match the Stage enum: toJson uses the stage as an index and fromJson turns the
// position back into a stage, so "moved" at position 1 is Stage::Moved. Changing a text makes
// journals already on disk unreadable.
constexpr std::array<const char*, 3> stageNames{"moving", "moved", "committed"};

} // namespace

QByteArray FolderMoveJournal::toJson() const
{
    QJsonArray list;
    for (const Entry& entry : entries) {
        list.append(QJsonObject{
            {QStringLiteral("folder"), entry.folder},
            {QStringLiteral("way"), entry.way == Way::Rename ? QStringLiteral("rename") : QStringLiteral("copy")},
            {QStringLiteral("destinationExisted"), entry.destinationExisted},
            {QStringLiteral("done"), entry.done},
        });
    }
    const QJsonObject document{
        {QStringLiteral("oldRoot"), oldRoot},
        {QStringLiteral("newRoot"), newRoot},
        {QStringLiteral("stage"), QLatin1String(stageNames[std::size_t(stage)])},
        {QStringLiteral("entries"), list},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

// Accepts the journal as a whole or not at all: one bad entry rejects it, since acting on the rest
// would settle only part of the move.
std::optional<FolderMoveJournal> FolderMoveJournal::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    FolderMoveJournal journal;
    journal.oldRoot = object.value(QStringLiteral("oldRoot")).toString();
    journal.newRoot = object.value(QStringLiteral("newRoot")).toString();
    // Both roots as the move wrote them: absolute and already clean.
    for (const QString& root : {journal.oldRoot, journal.newRoot}) {
        // A relative root would depend on the working directory, and an unclean one would not
        // match the cleaned setting that recoverFolderMove compares it with.
        if (root.isEmpty() || QDir::isRelativePath(root) || QDir::cleanPath(root) != root)
            return std::nullopt;
    }
    // With equal roots the old copy and the new one would be the same folder, and removing the old
    // would delete the ride.
    if (journal.oldRoot == journal.newRoot)
        return std::nullopt;
    const QString stage = object.value(QStringLiteral("stage")).toString();
    const auto found = std::find_if(stageNames.begin(), stageNames.end(),
                                    [&stage](const char* name) { return stage == QLatin1String(name); });
    if (found == stageNames.end())
        return std::nullopt;
    journal.stage = Stage(found - stageNames.begin());
    const QJsonValue list = object.value(QStringLiteral("entries"));
    if (!list.isArray())
        return std::nullopt;
    for (const QJsonValue& value : list.toArray()) {
        // A value that is no object becomes an empty one here, and its empty folder name is
        // refused below.
        const QJsonObject item = value.toObject();
        Entry entry;
        entry.folder = item.value(QStringLiteral("folder")).toString();
        const QString way = item.value(QStringLiteral("way")).toString();
        if (!isRideFolderName(entry.folder) || (way != QLatin1String("rename") && way != QLatin1String("copy")))
            return std::nullopt;
        entry.way = way == QLatin1String("rename") ? Way::Rename : Way::Copy;
        entry.destinationExisted = item.value(QStringLiteral("destinationExisted")).toBool();
        entry.done = item.value(QStringLiteral("done")).toBool();
        journal.entries.push_back(entry);
    }
    return journal;
}

QString folderMoveJournalPath()
{
    return QFileInfo(QSettings().fileName()).absolutePath() + QStringLiteral("/download-folder-move.json");
}

bool copyFolderRecursively(const QString& source, const QString& destination)
{
    bool stopped = false;
    // Without a hook nothing can set stopped, so the result alone tells whether the copy is
    // complete.
    return copyFolder(source, destination, {}, stopped);
}

// Nothing is moved until the journal is on disk. When the hook halts the work, the function
// returns without a rollback and leaves journal and folders as they are, for recoverFolderMove to
// settle.
QString moveDownloadFolders(const QString& oldRoot, const QList<FolderMove>& moves, const QString& newRoot,
                            const FolderMoveSetup& setup)
{
    const QString cannotWrite = MoveTexts::tr("The new folder can't be created or written to.");
    const QString copyFailed =
        MoveTexts::tr("Copying the downloaded rides failed, so nothing was changed. Check the new folder and try "
                      "again.");
    Steps steps(setup.afterStep);

    FolderMoveJournal journal;
    journal.oldRoot = cleanRoot(QFileInfo(oldRoot).absoluteFilePath());
    journal.newRoot = cleanRoot(QFileInfo(newRoot).absoluteFilePath());
    if (!QDir().mkpath(journal.newRoot))
        return cannotWrite;
    {
        // mkpath also succeeds for an existing folder that is read-only, so only creating a file
        // shows that it can be written to. The probe removes itself at the end of the block.
        QTemporaryFile probe(journal.newRoot + QStringLiteral("/.velorinox-write-test-XXXXXX"));
        if (!probe.open())
            return cannotWrite;
    }
    // Nothing has to move and no journal is written, yet the folder has been checked for writing
    // by now.
    if (journal.oldRoot == journal.newRoot)
        return {};

    for (const FolderMove& move : moves) {
        const QString name = QFileInfo(move.source).fileName();
        // The journal can only speak of ride folders directly under the two roots.
        if (!isRideFolderName(name) || cleanRoot(QFileInfo(move.source).absolutePath()) != journal.oldRoot
            || QFileInfo(move.destination).fileName() != name
            || cleanRoot(QFileInfo(move.destination).absolutePath()) != journal.newRoot) {
            qCWarning(lcUtil) << "Download folder move: not a ride folder of the old root:" << move.source;
            return copyFailed;
        }
        FolderMoveJournal::Entry entry;
        entry.folder = name;
        entry.destinationExisted = QFileInfo::exists(journal.destination(entry));
        // The new root is asked about, not the destination, which usually does not exist yet.
        const bool sameVolume = setup.volumes->sameVolume(journal.source(entry), journal.newRoot);
        // A rename needs one volume and a free destination. If folder 12 already exists under the
        // new root, it is merged by copying even on the same volume.
        entry.way = sameVolume && !entry.destinationExisted ? FolderMoveJournal::Way::Rename
                                                            : FolderMoveJournal::Way::Copy;
        journal.entries.push_back(entry);
    }

    qint64 toCopy = 0;
    for (const FolderMoveJournal::Entry& entry : journal.entries) {
        if (!setup.volumes->sameVolume(journal.source(entry), journal.newRoot))
            toCopy += folderSize(journal.source(entry));
    }
    if (toCopy > 0) {
        // The margin comes on top of the rides: 5,000,000,000 bytes to copy call for 5,209,715,200
        // bytes free.
        const std::optional<qint64> available = setup.volumes->bytesAvailable(journal.newRoot);
        // When the volume cannot be asked the copy goes ahead: a copy that runs out of
        // room fails and is rolled back like any other.
        if (available && *available < toCopy + freeSpaceMargin) {
            return MoveTexts::tr("Not enough free space in the new folder (%1 GB needed, %2 GB free).")
                .arg(gigabytes(toCopy), gigabytes(*available));
        }
    }

    // Has to succeed before the first folder is touched, as a crash after that can only be undone
    // from this record.
    if (!writeJournal(setup.journalPath, journal))
        return copyFailed;
    if (!steps.done())
        return copyFailed;

    for (FolderMoveJournal::Entry& entry : journal.entries) {
        const QString source = journal.source(entry);
        const QString destination = journal.destination(entry);
        if (entry.way == FolderMoveJournal::Way::Rename && !QDir().rename(source, destination)) {
            // A rename the volume refused after all becomes a copy, recorded first so a
            // rollback knows the destination is the move's own.
            entry.way = FolderMoveJournal::Way::Copy;
            if (!writeJournal(setup.journalPath, journal))
                return copyFailed;
        }
        if (entry.way == FolderMoveJournal::Way::Copy) {
            bool stopped = false;
            const bool copied = copyFolder(source, destination, steps.hook(), stopped);
            // Tested before copied, which is true in this case too.
            if (stopped) {
                steps.stop();
                return copyFailed;
            }
            if (!copied) {
                qCWarning(lcUtil) << "Download folder move: copying" << source << "to" << destination << "failed";
                // The journal goes only when everything is back in place; otherwise it stays so
                // that recoverFolderMove can try again.
                if (rollBack(journal, steps))
                    QFile::remove(setup.journalPath);
                return copyFailed;
            }
        }
        if (!steps.done())
            return copyFailed;
        // Set only after the folder has arrived, and written out before the next one is started.
        entry.done = true;
        if (!writeJournal(setup.journalPath, journal) || !steps.done())
            return copyFailed;
    }

    flushVolume(journal.newRoot);
    // From this stage on, recoverFolderMove may remove the old copies as soon as the settings name
    // the new root, so it is recorded only after the flush.
    journal.stage = FolderMoveJournal::Stage::Moved;
    if (!writeJournal(setup.journalPath, journal))
        return copyFailed;
    // The answer makes no difference here, as no work follows.
    steps.done();
    return {};
}

FolderMoveRecovery recoverFolderMove(const QString& journalPath, PreDownloadSettings& settings,
                                     const FolderMoveStepHook& afterStep)
{
    QFile file(journalPath);
    if (!file.exists())
        return FolderMoveRecovery::NothingToDo;
    std::optional<FolderMoveJournal> journal;
    if (file.open(QIODevice::ReadOnly) && file.size() <= largestJournal)
        journal = FolderMoveJournal::fromJson(file.readAll());
    file.close();
    // An unreadable journal is kept, and no folder is touched on the strength of it.
    if (!journal) {
        qCWarning(lcUtil) << "Download folder move: the journal" << journalPath << "cannot be read -- left alone";
        return FolderMoveRecovery::Refused;
    }
    const QString rootInUse = cleanRoot(settings.downloadFolder());
    if (rootInUse != journal->oldRoot && rootInUse != journal->newRoot) {
        qCWarning(lcUtil) << "Download folder move: the journal" << journalPath
                          << "belongs to neither download folder in use -- left alone";
        return FolderMoveRecovery::Refused;
    }

    Steps steps(afterStep);
    // Moved with the new root in use completes the move; Moved with the old root still in use
    // rolls it back, because the caller never stored the new one. Moving rolls back whichever root
    // is set, as some folders may not have arrived.
    const bool committed = journal->stage == FolderMoveJournal::Stage::Committed
        || (journal->stage == FolderMoveJournal::Stage::Moved && rootInUse == journal->newRoot);
    if (committed) {
        // Reached when the journal says Committed but the settings still name the old root: the
        // old copies may be partly gone, so the setting follows the journal.
        if (rootInUse != journal->newRoot)
            storeRoot(settings, journal->newRoot);
        // Committed has to be on disk before the first old copy is removed. From then on a rerun
        // can only go forward, even if the settings were to name the old root again.
        if (journal->stage != FolderMoveJournal::Stage::Committed) {
            journal->stage = FolderMoveJournal::Stage::Committed;
            if (!writeJournal(journalPath, *journal))
                return FolderMoveRecovery::Unfinished;
            if (!steps.done())
                return FolderMoveRecovery::Unfinished;
        }
        if (!removeOldCopies(*journal, steps))
            return FolderMoveRecovery::Unfinished;
        // Removed last, so that an interruption anywhere above lets the next run pick the work up
        // again.
        QFile::remove(journalPath);
        qCInfo(lcUtil) << "Download folder move: completed, the rides are under" << journal->newRoot;
        return FolderMoveRecovery::Completed;
    }

    // An incomplete rollback leaves both the setting and the journal as they are for the next
    // attempt.
    if (!rollBack(*journal, steps))
        return FolderMoveRecovery::Unfinished;
    // Needed when the new root was stored although the journal never got past Moving.
    if (rootInUse != journal->oldRoot)
        storeRoot(settings, journal->oldRoot);
    QFile::remove(journalPath);
    qCInfo(lcUtil) << "Download folder move: rolled back, the rides stay under" << journal->oldRoot;
    return FolderMoveRecovery::RolledBack;
}

} // namespace velorin::video
