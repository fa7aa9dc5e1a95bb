#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

class QIODevice;

namespace velorin::importer {

// The entries of a zip archive whose paths end with suffix (compared with case; an empty
// suffix takes every entry), keyed by their paths inside the archive and so in QString
// order. When the archive lists a path twice the first entry of its directory wins. The
// archive is read from the device's current position to its end; the device stays open
// and the caller's. Entries that are not selected are never decompressed.
//
// An entry that cannot be extracted maps to nothing, with a warning in the log; a device
// without a zip archive gives an empty map.
std::map<QString, std::optional<QByteArray>> zipToEntryMap(QIODevice& device, const QString& suffix);
// The same within bounds for an archive from outside: the selected entries after the first
// maximumEntries are left out, one that declares more than maximumEntryBytes maps to
// nothing; each is logged once.
std::map<QString, std::optional<QByteArray>> zipToEntryMap(QIODevice& device, const QString& suffix,
                                                           qsizetype maximumEntries, quint64 maximumEntryBytes);

// The same with an entry that cannot be extracted mapped to empty bytes, for readers that
// treat empty content as unreadable anyway.
std::map<QString, QByteArray> zipToFileMap(QIODevice& device, const QString& suffix);

} // namespace velorin::importer
