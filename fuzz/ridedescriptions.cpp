// The ride descriptions arrive as a zip archive from the static host and are read back
// from the cache file the program wrote; either may be damaged or hostile. The same bytes
// go through both readers.
#include "importer/ridedescriptionimporter.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

using velorin::importer::RideDescriptionImporter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A damaged archive is logged entry by entry; the log is not what is fuzzed.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*.warning=false"));
        return true;
    }();
    (void)quiet;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto archive = RideDescriptionImporter::descriptionsFromArchive(bytes))
        RideDescriptionImporter::parseDescriptions(*archive);
    if (const auto cache = RideDescriptionImporter::readCacheContents(bytes))
        RideDescriptionImporter::parseDescriptions(cache->descriptions);
    return 0;
}
