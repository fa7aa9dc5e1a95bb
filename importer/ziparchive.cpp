#include "importer/ziparchive.h"

#include "core/zipreader.h"

#include <QIODevice>

namespace velorin::importer {

std::map<QString, std::optional<QByteArray>> zipToEntryMap(QIODevice& device, const QString& suffix)
{
    std::map<QString, std::optional<QByteArray>> entries;
    const util::ZipReader reader(device.readAll());
    for (const util::ZipReader::Entry& entry : reader.entries()) {
        if (!entry.path.endsWith(suffix, Qt::CaseSensitive) || entries.count(entry.path) > 0)
            continue;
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
