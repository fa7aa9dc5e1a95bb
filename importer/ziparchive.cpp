/*
 * Picks entries of a zip archive by the ending of their paths and hands them out unpacked.
 * forEachZipEntry first walks the directory to settle the selection and its declared total, then
 * unpacks in path order. zipToEntryMap collects what it hands over, and zipToFileMap turns the
 * missing values into empty bytes.
 */
#include "importer/ziparchive.h"

#include "core/logging.h"
#include "core/refusedvalues.h"
#include "core/zipreader.h"

#include <QIODevice>

namespace velorin::importer {

bool forEachZipEntry(QByteArray archive, const QString& suffix, const ZipEntryBounds& bounds,
                     const ZipEntryTaker& take)
{
    const util::ZipReader reader(std::move(archive));
    // Only the directory is read here; an entry left without its record is one not unpacked.
    std::map<QString, const util::ZipReader::Entry*> selected;
    quint64 declared = 0;
    for (const util::ZipReader::Entry& entry : reader.entries()) {
        if (!entry.path.endsWith(suffix, Qt::CaseSensitive) || selected.count(entry.path) > 0)
            continue;
        // Tested after suffix and duplicates, so neither uses up a place: with a bound of 2 and
        // matching paths b, b, c, a, the selection is b and c, and a ends the loop.
        if (qsizetype(selected.size()) == bounds.maximumEntries) {
            util::logRefusedOnce(lcImporter(), "archive entries",
                                 QStringLiteral("more than %1, the rest left out").arg(bounds.maximumEntries));
            break;
        }
        if (entry.size > bounds.maximumEntryBytes) {
            util::logRefusedOnce(lcImporter(), "archive entry",
                                 QStringLiteral("%1 declares %2 bytes").arg(entry.path).arg(entry.size));
            // The null keeps the path taken: a later entry of the same path is passed over, and
            // take gets the path with nothing. It counts toward maximumEntries but adds nothing to
            // declared.
            selected.emplace(entry.path, nullptr);
            continue;
        }
        // The reader gives no entry other than its declared size, so the sum bounds what the
        // entries unpack to; 65,535 of 32-bit sizes stay far inside 64 bits.
        declared += entry.size;
        selected.emplace(entry.path, &entry);
    }
    if (declared > bounds.maximumTotalBytes) {
        util::logRefusedOnce(lcImporter(), "archive",
                             QStringLiteral("its entries declare %1 bytes, more than %2 in all")
                                 .arg(declared)
                                 .arg(bounds.maximumTotalBytes));
        return false;
    }
    for (const auto& [path, entry] : selected) {
        if (!take(path, entry ? reader.read(*entry) : std::nullopt))
            break;
    }
    // Also true when take stopped early or nothing was selected.
    return true;
}

std::map<QString, std::optional<QByteArray>> zipToEntryMap(QIODevice& device, const QString& suffix)
{
    std::map<QString, std::optional<QByteArray>> entries;
    // The default bounds set no lower limit on the total than quint64 can hold, so the result is
    // never false here.
    forEachZipEntry(device.readAll(), suffix, {}, [&entries](const QString& path, std::optional<QByteArray> bytes) {
        entries.emplace(path, std::move(bytes));
        return true;
    });
    return entries;
}

std::map<QString, QByteArray> zipToFileMap(QIODevice& device, const QString& suffix)
{
    std::map<QString, QByteArray> files;
    for (auto& [path, bytes] : zipToEntryMap(device, suffix))
        files.emplace(path, bytes.value_or(QByteArray()));
    return files;
}

} // namespace velorin::importer
