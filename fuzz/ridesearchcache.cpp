// The encrypted search cache is read back from the disk, where it may be cut short,
// altered or written by another key. The bytes are read once as a whole file and once
// sealed properly, so the reader behind the seal is reached too; what was sealed must
// come back unchanged, and read straight into the records' walk it must give the rides the
// library's document gives.
#include "core/jsonwalkform.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "tests/importer/webridelines.h"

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
    // The import's own way in, straight from the text into the walk's form, must give the
    // rides that the library's document gives.
    const auto readRides = [](const QByteArray& text) {
        const std::vector<WebRideImporter::Ride> rides = WebRideImporter::parseRides(QJsonDocument::fromJson(text));
        if (std::optional<QByteArray> records = velorin::util::jsonWalkFormOf(text)) {
            const WebRideImporter::CachedSearch cached{std::move(*records), {}};
            if (velorin::test::webRideLines(WebRideImporter::parseRides(cached)) != velorin::test::webRideLines(rides))
                std::abort();
        }
    };
    readRides(WebRideImporter::openSearchCache(bytes, parser));
    if (!bytes.isEmpty()) {
        const QByteArray plain = WebRideImporter::openSearchCache(parser.encrypt(bytes), parser);
        if (plain != bytes)
            std::abort();
        readRides(plain);
    }
    return 0;
}
