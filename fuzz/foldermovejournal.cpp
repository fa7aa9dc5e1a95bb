// The journal of a download folder move is read at start-up after a crash; a damaged
// one must never steer a rename or a removal outside the two download roots.
#include "video/foldermove.h"

#include <QByteArray>
#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto journal = velorin::video::FolderMoveJournal::fromJson(json);
    if (!journal)
        return 0;
    for (const QString& root : {journal->oldRoot, journal->newRoot}) {
        if (QDir::isRelativePath(root) || QDir::cleanPath(root) != root)
            __builtin_trap();
    }
    for (const auto& entry : journal->entries) {
        if (QDir::cleanPath(journal->source(entry)) != journal->source(entry)
            || QDir::cleanPath(journal->destination(entry)) != journal->destination(entry)
            || entry.folder.contains(QLatin1Char('/')) || entry.folder.isEmpty())
            __builtin_trap();
    }
    if (velorin::video::FolderMoveJournal::fromJson(journal->toJson()) != journal)
        __builtin_trap();
    return 0;
}
