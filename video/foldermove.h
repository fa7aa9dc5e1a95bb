#pragma once

#include "core/volumeinformation.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class PreDownloadSettings;
class QFile;

namespace velorin::video {

// One ride folder to move: its folder under the old download root and the same
// folder under the new one.
struct FolderMove {
    QString source;
    QString destination;

    friend bool operator==(const FolderMove&, const FolderMove&) = default;
};

// What a move has promised and done so far, kept on disk so that a crash or power cut
// in the middle never strands rides where the program no longer looks. Every entry's
// way and whether its destination existed are recorded before the first folder is
// touched; an entry is marked done once its folder has arrived and been verified.
struct FolderMoveJournal {
    enum class Stage {
        Moving,    // folders are on their way; the old root is still the one in use
        Moved,     // every folder has arrived; the old copies wait for the new root to be stored
        Committed, // the new root is in use; only the old copies are left to remove
    };
    enum class Way { Rename, Copy };

    struct Entry {
        QString folder; // the ride folder's name, the same under both roots
        Way way = Way::Rename;
        bool destinationExisted = false;
        bool done = false;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    QString oldRoot;
    QString newRoot;
    Stage stage = Stage::Moving;
    std::vector<Entry> entries;

    QString source(const Entry& entry) const;
    QString destination(const Entry& entry) const;

    QByteArray toJson() const;
    // Nothing when the text is no journal, or when it names a folder that is not a plain
    // ride folder name: a damaged journal must never steer a removal outside the roots.
    static std::optional<FolderMoveJournal> fromJson(const QByteArray& json);

    friend bool operator==(const FolderMoveJournal&, const FolderMoveJournal&) = default;
};

// Where the journal of a move lives: beside the program's settings.
QString folderMoveJournalPath();

// Called after every step of a move, a commit or a rollback that changed the disk; when
// it answers false the work stops on the spot, as a crash would stop it. Only tests set it.
using FolderMoveStepHook = std::function<bool()>;

struct FolderMoveSetup {
    QString journalPath;
    const util::VolumeInformation* volumes = &util::systemVolumes();
    FolderMoveStepHook afterStep;
};

// Writes the whole of one open file into another, by the kernel where it can (the bytes
// never pass through this process), else in blocks of 1 MiB. False when it could not.
bool copyFileBytes(QFile& in, QFile& out);

// Copies a folder with everything in it, hidden files included, into the destination,
// merging with what is there already. A file already at the destination is kept only
// when its size and content hash match the source's; every copied file is read back
// and compared before it counts. False when anything could not be copied.
bool copyFolderRecursively(const QString& source, const QString& destination);

// The worker of a download folder move, run on a pool thread. Moves each ride folder
// under the new root, by a rename on the same volume and by a verified copy across
// volumes. Returns an empty text once every folder is under the new root: the old
// copies stay until recoverFolderMove runs after the caller has stored the new root.
// Otherwise it returns the message for the rider, with everything put back.
QString moveDownloadFolders(const QString& oldRoot, const QList<FolderMove>& moves, const QString& newRoot,
                            const FolderMoveSetup& setup);

enum class FolderMoveRecovery {
    NothingToDo, // no journal
    RolledBack,  // the move had not been committed: every ride is back under the old root
    Completed,   // the new root is in use and the old copies are gone
    Refused,     // the journal is damaged or belongs to neither root now in use; nothing touched
    Unfinished,  // a step failed; the journal stays for the next try
};

// Settles a move that a journal describes: the root in the settings decides. When the
// new root has been stored (or the journal says it was), the move is completed and the
// settings name the new root; otherwise the move is rolled back and they name the old
// one. The caller runs it right after storing the new root, and once at start-up for a
// move that a crash interrupted. Running it again does nothing.
FolderMoveRecovery recoverFolderMove(const QString& journalPath, PreDownloadSettings& settings,
                                     const FolderMoveStepHook& afterStep = {});

} // namespace velorin::video
