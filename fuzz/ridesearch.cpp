// The ride search answer comes from the web service and is read into ride records; any
// JSON at all may arrive.
#include "importer/webrideimporter.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

using velorin::importer::WebRideImporter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const WebRideImporter::Ride& ride : WebRideImporter::parseRides(QJsonDocument::fromJson(bytes)))
        WebRideImporter::videoInformations(ride);
    return 0;
}
