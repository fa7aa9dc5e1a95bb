// The maker's statistics object, written into the Strava description.
#include "services/upload/stravaapiclient.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonObject stats = QJsonDocument::fromJson(body).object();
    const QString text = velorin::network::StravaApiClient::description(stats);
    // A few lines, whatever the numbers say.
    if (text.size() > 4096)
        __builtin_trap();
    return 0;
}
