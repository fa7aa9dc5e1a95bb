// The encrypted search cache is read back from the disk, where it may be cut short,
// altered or written by another key. The bytes are read once as a whole file and once
// sealed properly, so the reader behind the seal is reached too; what was sealed must
// come back unchanged.
#include "core/jsonwalkform.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using velorin::importer::VlrtFileParser;
using velorin::importer::WebRideImporter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*.warning=false"));
        return true;
    }();
    (void)quiet;
    static const VlrtFileParser parser(QByteArray(VlrtFileParser::keyLength, '\x5a'), {}, {});
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray opened = WebRideImporter::openSearchCache(bytes, parser);
    WebRideImporter::parseRides(QJsonDocument::fromJson(opened));
    // The import's own way in: straight from the text into the walk's form.
    if (std::optional<QByteArray> records = velorin::util::jsonWalkFormOf(opened))
        WebRideImporter::parseRides(WebRideImporter::CachedSearch{std::move(*records), {}});
    if (!bytes.isEmpty()) {
        const QByteArray plain = WebRideImporter::openSearchCache(parser.encrypt(bytes), parser);
        if (plain != bytes)
            std::abort();
        WebRideImporter::parseRides(QJsonDocument::fromJson(plain));
    }
    return 0;
}
