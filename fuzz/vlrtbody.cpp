// The body of a control file, as it comes out of an authenticated envelope. The
// envelope only proves who sealed it, so the decoder must still take any bytes.
#include "importer/vlrtfileparser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView body(reinterpret_cast<const char*>(data), qsizetype(size));
    RideInformation information;
    information.bikeKind = size > 0 ? data[0] % 4 : 0;
    const auto decoded = velorin::importer::VlrtFileParser::parseBody(body, information);
    if (decoded && !decoded->trackPoints.empty()) {
        const std::vector<VideoInformation> videos{
            VideoInformation::fromUrlRateAndSize(QUrl(QStringLiteral("file:///Route.mp4")), 30.0, 0)};
        const RealLifeVideo route =
            velorin::importer::track::buildRealLifeVideo(information, decoded->trackPoints, decoded->surfaceSections, videos);
        if (route.isValid())
            route.frameForDistance(route.totalDistance() / 2);
    }
    return 0;
}
