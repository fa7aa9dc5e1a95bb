#pragma once

#include "core/zipreader.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <limits>
#include <map>
#include <optional>

class QIODevice;

namespace velorin::importer {

// What an archive from outside may hand over of the entries it selects.
struct ZipEntryBounds {
    // The selected entries after the first ones are left out.
    qsizetype maximumEntries = std::numeric_limits<qsizetype>::max();
    // An entry that declares more is not unpacked and maps to nothing.
    quint64 maximumEntryBytes = util::ZipReader::maximumEntrySize;
    // An archive whose selected entries (within the bounds above) declare more in all is
    // refused whole.
    quint64 maximumTotalBytes = std::numeric_limits<quint64>::max();
};

// Is handed one selected entry after the other, the bytes of each unpacked only just before
// (nothing for one that cannot be); answers whether to go on with the next.
using ZipEntryTaker = std::function<bool(const QString& path, std::optional<QByteArray> bytes)>;

// The entries of the archive that zipToEntryMap (below) selects, in its order, one at a time:
// no more than one of them stands unpacked in memory, and a caller that needs only the first
// unpacks only that one. The selection is held to the bounds before anything is unpacked;
// each bound that cuts is logged once. False, with nothing handed, for an archive refused
// whole.
bool forEachZipEntry(QByteArray archive, const QString& suffix, const ZipEntryBounds& bounds,
                     const ZipEntryTaker& take);

// The entries of a zip archive whose paths end with suffix (compared with case; an empty
// suffix takes every entry), keyed by their paths inside the archive and so in QString
// order. When the archive lists a path twice the first entry of its directory wins. The
// archive is read from the device's current position to its end; the device stays open
// and the caller's. Entries that are not selected are never decompressed.
//
// An entry that cannot be extracted maps to nothing, with a warning in the log; a device
// without a zip archive gives an empty map.
std::map<QString, std::optional<QByteArray>> zipToEntryMap(QIODevice& device, const QString& suffix);

// The same with an entry that cannot be extracted mapped to empty bytes, for readers that
// treat empty content as unreadable anyway.
std::map<QString, QByteArray> zipToFileMap(QIODevice& device, const QString& suffix);

} // namespace velorin::importer
