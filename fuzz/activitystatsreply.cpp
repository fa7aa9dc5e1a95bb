// The body of the maker's statistics answer for an uploaded activity.
#include "services/activityreplies.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonObject stats = velorin::network::ActivityStatsReply::parse(body);
    // What was kept is an object that writes out and reads back as one.
    if (!stats.isEmpty() && !QJsonDocument::fromJson(QJsonDocument(stats).toJson()).isObject())
        __builtin_trap();
    return 0;
}
