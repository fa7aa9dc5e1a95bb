#include "importer/ziparchive.h"

#include "core/logging.h"
#include "core/refusedvalues.h"
#include "core/zipreader.h"

#include <QIODevice>

#include <limits>

namespace velorin::importer {

std::map<QString, std::optional<QByteArray>> zipToEntryMap(QIODevice& device, const QString& suffix)
{
    return zipToEntryMap(device, suffix, std::numeric_limits<qsizetype>::max(), util::ZipReader::maximumEntrySize);
}

std::map<QString, std::optional<QByteArray>> zipToEntryMap(QIODevice& device, const QString& suffix,
                                                           qsizetype maximumEntries, quint64 maximumEntryBytes)
{
    std::map<QString, std::optional<QByteArray>> entries;
    const util::ZipReader reader(device.readAll());
    for (const util::ZipReader::Entry& entry : reader.entries()) {
        if (!entry.path.endsWith(suffix, Qt::CaseSensitive) || entries.count(entry.path) > 0)
            continue;
        if (qsizetype(entries.size()) == maximumEntries) {
            util::logRefusedOnce(lcImporter(), "archive entries",
                                 QStringLiteral("more than %1, the rest left out").arg(maximumEntries));
            break;
        }
        if (entry.size > maximumEntryBytes) {
            util::logRefusedOnce(lcImporter(), "archive entry",
                                 QStringLiteral("%1 declares %2 bytes").arg(entry.path).arg(entry.size));
            entries.emplace(entry.path, std::nullopt);
            continue;
        }
        entries.emplace(entry.path, reader.read(entry));
    }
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
